#pragma once
#include "richtext/documentglyphs.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <memory>
#include <optional>

class QPainter;
class QTextDocument;
class QWidget;

// Lays out and paints rich text for the label objects of one window. Every window that owns
// label objects carries one, named MASTERWPRICHTEXT, which all its objects draw through. It keeps
// the documents it read last, so that repainting and printing a sheet reads each RTF once.
class TRichTextEngine : public QObject
{
    Q_OBJECT
public:
    explicit TRichTextEngine(QObject *window);
    ~TRichTextEngine() override;

    // The engine of the object's window, made there the first time it is asked for.
    static TRichTextEngine *Master(QWidget *object);

    // The document an RTF text reads as.
    QTextDocument &Load(const QByteArray &rtf);

    // Paints the first page of the document: the page is pageTwips (wide and high, in twips, no
    // margins) at 100 %, shown at zoomPercent from (0, 0); nothing is drawn outside it. Lines
    // break where they break at 100 %, so every zoom and every printer shows the same lines.
    // A document read here is drawn from the glyphs it was shaped into the first time (see
    // TDocumentGlyphs); another (a label's merged copy) is shaped as it is drawn.
    void PaintFirstPage(QPainter &painter, QTextDocument &document, QSize pageTwips, int zoomPercent);

    // A length in twips as pixels at 100 %.
    static double TwipsToPixels(int twips);

private:
    // What the document draws, kept for the documents read here; null where only its own
    // drawing will do.
    const TDocumentGlyphs *GlyphsOf(QTextDocument &document, QSizeF page);

    struct TCached
    {
        QByteArray rtf;
        std::shared_ptr<QTextDocument> document;
        std::optional<TDocumentGlyphs> glyphs; // of the page glyphs->page
        bool drawsItself = false;
    };
    QList<TCached> cache_; // most recent first
    std::optional<TDocumentGlyphs> passing_; // of a document not read here
};
