/*
 * Keeps, for the one font last used, each text's measured width and, from its second drawing on,
 * its shaped glyph runs, so that a text drawn many times is shaped only once. Width, Draw and
 * ShapedBounds all reach a text's entry through Entry, and ShapedBounds has an answer only after
 * Draw has shaped that text. InkOverhang stands apart and turns a text's outer bearings into
 * margins.
 */
#include "objects/common/shapedtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

TShapedTexts::TText &TShapedTexts::Entry(const QString &text, const QFont &font)
{
    // Every cached width and run belongs to the font that made it, so a new font empties the whole
    // cache.
    if (font != font_) {
        texts_.clear();
        font_ = font;
    }
    if (TText *known = texts_.object(text)) return *known;
    auto *entry = new TText;
    texts_.insert(text, entry);
    return *entry;
}

int TShapedTexts::Width(const QString &text, const QFont &font)
{
    TText &entry = Entry(text, font);
    if (entry.width < 0) entry.width = QFontMetrics(font).horizontalAdvance(text);
    return entry.width;
}

void TShapedTexts::Draw(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font)
{
    TText &entry = Entry(text, font);
    // The count reaches 2 just once, so shaping happens on the second drawing and never again; the
    // first drawing goes out as plain text.
    if (++entry.drawings == 2) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        entry.ascent = line.isValid() ? line.ascent() : 0;
        entry.runs = layout.glyphRuns();
    }
    if (entry.drawings < 2) {
        painter.drawText(baseline, text);
        return;
    }
    // The runs are placed from the top of their line, the baseline one ascent below it.
    const QPointF origin = baseline - QPointF(0, entry.ascent);
    for (const QGlyphRun &run : entry.runs) painter.drawGlyphRun(origin, run);
}

std::optional<QRectF> TShapedTexts::ShapedBounds(const QPointF &baseline, const QString &text, const QFont &font)
{
    const TText &entry = Entry(text, font);
    if (entry.drawings < 2) return std::nullopt;
    QRectF bounds;
    for (const QGlyphRun &run : entry.runs) bounds |= run.boundingRect();
    return bounds.translated(baseline - QPointF(0, entry.ascent));
}

QMarginsF InkOverhang(const QFontMetricsF &metrics, const QString &text)
{
    // Only an overhanging bearing counts: a left bearing of -2 gives a left margin of 2, while a
    // bearing of 3 gives 0.
    if (text.isEmpty()) return {};
    return {-qMin<qreal>(0, metrics.leftBearing(text.front())), 0, -qMin<qreal>(0, metrics.rightBearing(text.back())), 0};
}
