#pragma once
#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QMarginsF>
#include <optional>

class QFontMetricsF;
class QPainter;

// How far a text's ink reaches past its advance: its first letter's negative left bearing and its
// last letter's negative right bearing (an italic's lean, a j's tail), as left and right margins.
QMarginsF InkOverhang(const QFontMetricsF &metrics, const QString &text);

// Texts drawn again and again (a label printed on every position of many sheets) are shaped by
// the font once, on their second drawing, and from then on drawn from their glyphs; a text seen
// once (a counter's next number, a record's line) is drawn as any text, at no extra cost. Either
// way it stays text on paper and in PDF.
class TShapedTexts
{
public:
    // The width of the text as the font's metrics measure it.
    int Width(const QString &text, const QFont &font);
    // Draws the text in the font (which the painter must have) with its baseline at the point,
    // where drawText would put it.
    void Draw(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font);
    // Where the text drawn with its baseline at the point lies (its advance across, its line's
    // height down), once it has been shaped; nothing before.
    std::optional<QRectF> ShapedBounds(const QPointF &baseline, const QString &text, const QFont &font);

private:
    struct TText
    {
        int width = -1; // not measured yet
        int drawings = 0;
        qreal ascent = 0; // of the shaped text, which a fallback font can raise above the font's
        QList<QGlyphRun> runs;
    };
    TText &Entry(const QString &text, const QFont &font);

    QCache<QString, TText> texts_{64};
    QFont font_;
};
