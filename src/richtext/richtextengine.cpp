/*
 * Reads RTF into text documents and paints a document's first page at a given zoom, for all label
 * objects of one window. Load keeps the 16 most recently used documents, most recent first, each
 * with the glyphs taken from it. PaintFirstPage fixes the wrap width to the page, then draws those
 * glyphs through GlyphsOf, or lets the document's layout draw itself when there are none.
 */
#include "richtext/richtextengine.h"

#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int kCachedDocuments = 16;
constexpr double kTwipsPerPixel = 15; // 1440 twips an inch, 96 pixels an inch
} // namespace

TRichTextEngine::TRichTextEngine(QObject *window) : QObject(window)
{
    setObjectName(QStringLiteral("MASTERWPRICHTEXT"));
}

TRichTextEngine::~TRichTextEngine() = default;

TRichTextEngine *TRichTextEngine::Master(QWidget *object)
{
    QWidget *window = object->window();
    for (QObject *child : window->children())
        if (auto *engine = qobject_cast<TRichTextEngine *>(child);
            engine && engine->objectName().toUpper() == QStringLiteral("MASTERWPRICHTEXT"))
            return engine;
    // Parented to the window, so the window deletes it.
    return new TRichTextEngine(window);
}

QTextDocument &TRichTextEngine::Load(const QByteArray &rtf)
{
    for (qsizetype i = 0; i < cache_.size(); ++i) {
        if (cache_[i].rtf != rtf) continue;
        // Moving a hit to the front makes the removal below drop the least recently used document.
        if (i > 0) cache_.move(i, 0);
        return *cache_.first().document;
    }
    auto document = std::make_shared<QTextDocument>();
    document->setDocumentMargin(0);
    ReadRtf(rtf, *document);
    cache_.prepend({rtf, document});
    if (cache_.size() > kCachedDocuments) cache_.removeLast();
    return *document;
}

double TRichTextEngine::TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

const TDocumentGlyphs *TRichTextEngine::GlyphsOf(QTextDocument &document, QSizeF page)
{
    const auto cached = std::find_if(cache_.begin(), cache_.end(), [&](const TCached &c) { return c.document.get() == &document; });
    if (cached == cache_.end()) {
        // A document not in the cache is shaped again on every call, and each call overwrites the
        // glyphs the last one returned.
        passing_ = DocumentGlyphs(document, page, Qt::black);
        return passing_ ? &*passing_ : nullptr;
    }
    // A document DocumentGlyphs refused once is not tried again.
    if (cached->drawsItself) return nullptr;
    // Glyphs laid out for another page size are taken again.
    if (!cached->glyphs || cached->glyphs->page != page) {
        cached->glyphs = DocumentGlyphs(document, page, Qt::black);
        cached->drawsItself = !cached->glyphs;
    }
    return cached->glyphs ? &*cached->glyphs : nullptr;
}

void TRichTextEngine::PaintFirstPage(QPainter &painter, QTextDocument &document, QSize pageTwips, int zoomPercent)
{
    const QSizeF page(TwipsToPixels(pageTwips.width()), TwipsToPixels(pageTwips.height()));
    // For example, 1440 × 720 twips is 96 × 48 pixels; a zero side draws nothing.
    if (page.isEmpty() || zoomPercent <= 0) return;
    if (document.textWidth() != page.width()) document.setTextWidth(page.width()); // word wrap at the page's width
    painter.save();
    // 150 % scales by 1.5, so lines break as at 100 %.
    painter.scale(zoomPercent / 100.0, zoomPercent / 100.0);
    const QRectF firstPage(QPointF(0, 0), page);
    painter.setClipRect(firstPage, Qt::IntersectClip);
    if (const TDocumentGlyphs *glyphs = GlyphsOf(document, page)) {
        DrawDocumentGlyphs(painter, *glyphs);
    } else {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = firstPage;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
    }
    painter.restore();
}
