#pragma once
#include <QBrush>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;
class QTextDocument;

// A laid-out document as what it draws: its text as glyph runs, each in its colour, and the
// highlighted stretches behind them. Taken once from a document that stays the same, it draws
// label after label without the text being shaped again, which the document's own drawing does
// every time.
struct TDocumentGlyphs
{
    struct TRun
    {
        QGlyphRun glyphs;
        QBrush brush;
    };
    struct THighlight
    {
        QRectF rect;
        QBrush brush;
    };
    struct TRule // an underline, overline or line struck through
    {
        QLineF line;
        QPen pen;
    };
    QSizeF page; // the first page of the document it holds, laid out at the page's width
    QList<THighlight> highlights;
    QList<TRun> runs;
    QList<TRule> rules;
};

// What the document, laid out at the page's width, draws on its first page (the lines that begin
// on it); nothing for a document holding what only its own drawing knows (lists, tables,
// pictures, paragraph backgrounds). Unformatted text takes the default brush.
std::optional<TDocumentGlyphs> DocumentGlyphs(QTextDocument &document, QSizeF page, const QBrush &defaultText);

// Draws the glyphs with the document's top left at (0, 0).
void DrawDocumentGlyphs(QPainter &painter, const TDocumentGlyphs &glyphs);
