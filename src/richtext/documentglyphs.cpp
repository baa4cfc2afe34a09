#include "richtext/documentglyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <cmath>

namespace {
bool OnlyParagraphsOfText(QTextDocument &document)
{
    if (!document.rootFrame()->childFrames().isEmpty()) return false; // tables and frames
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() || block.blockFormat().hasProperty(QTextFormat::BackgroundBrush)) return false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) return false;
    }
    return true;
}
} // namespace

std::optional<TDocumentGlyphs> DocumentGlyphs(QTextDocument &document, QSizeF page, const QBrush &defaultText)
{
    if (!OnlyParagraphsOfText(document)) return std::nullopt;
    if (document.textWidth() != page.width()) document.setTextWidth(page.width());
    TDocumentGlyphs glyphs;
    glyphs.page = page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Asking where a paragraph lies lays the document out as far as it, and no further.
        if (document.documentLayout()->blockBoundingRect(block).top() >= page.height()) break;
        const QTextLayout *layout = block.layout();
        const QPointF origin = layout->position();
        // Line by line, and in each line the fragments it holds: a paragraph of a great many
        // lines or fragments costs no more than its lines on the page.
        QTextBlock::iterator fragments = block.begin();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (origin.y() + line.y() >= page.height()) break;
            const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
            auto startOf = [&](const QTextFragment &f) { return f.position() - block.position(); };
            while (!fragments.atEnd() && startOf(fragments.fragment()) + fragments.fragment().length() <= lineStart) ++fragments;
            for (QTextBlock::iterator it = fragments; !it.atEnd() && startOf(it.fragment()) < lineEnd; ++it) {
                const QTextFragment fragment = it.fragment();
                const int start = qMax(startOf(fragment), lineStart), end = qMin(startOf(fragment) + fragment.length(), lineEnd);
                if (start >= end) continue;
                const QTextCharFormat format = fragment.charFormat();
                const QBrush brush = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground() : defaultText;
                const qreal from = line.cursorToX(start), to = line.cursorToX(end); // to < from right to left
                const qreal x1 = qMin(from, to), x2 = qMax(from, to);
                if (format.hasProperty(QTextFormat::BackgroundBrush)) // widened to whole pixels, as the document fills it
                    glyphs.highlights.append({QRectF(x1, line.y(), x2 - x1, line.height()).translated(origin).toAlignedRect(), format.background()});
                // The rules, placed and as thick as the font has them, as the document draws them.
                const bool underlined = format.fontUnderline(), struck = format.fontStrikeOut(), overlined = format.fontOverline();
                if (underlined || struck || overlined) {
                    const QFontMetricsF metrics(format.font());
                    QPen pen(underlined && format.underlineColor().isValid() ? QBrush(format.underlineColor()) : brush, metrics.lineWidth());
                    pen.setCapStyle(Qt::FlatCap);
                    const qreal baseline = origin.y() + line.y() + line.ascent();
                    const QLineF rule(std::floor(origin.x() + x1), baseline, std::floor(origin.x() + x2), baseline);
                    if (underlined) glyphs.rules.append({rule.translated(0, std::ceil(metrics.underlinePos()) + 0.5), pen});
                    pen.setBrush(brush);
                    if (struck) glyphs.rules.append({rule.translated(0, -metrics.ascent() / 3), pen});
                    if (overlined) glyphs.rules.append({rule.translated(0, -metrics.ascent()), pen});
                }
                for (QGlyphRun run : line.glyphRuns(start, end - start)) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF &p : positions) p += origin;
                    run.setPositions(positions);
                    // The rules above stand for the runs' own marks, which can fall on the wrong
                    // stretch of a line.
                    run.setUnderline(false);
                    run.setStrikeOut(false);
                    run.setOverline(false);
                    glyphs.runs.append({run, brush});
                }
            }
        }
    }
    return glyphs;
}

void DrawDocumentGlyphs(QPainter &painter, const TDocumentGlyphs &glyphs)
{
    for (const TDocumentGlyphs::THighlight &highlight : glyphs.highlights) painter.fillRect(highlight.rect, highlight.brush);
    for (const TDocumentGlyphs::TRun &run : glyphs.runs) {
        const QPen pen(run.brush, 1);
        if (painter.pen() != pen) painter.setPen(pen); // set only where it changes: a PDF writes each
        painter.drawGlyphRun(QPointF(0, 0), run.glyphs);
    }
    for (const TDocumentGlyphs::TRule &rule : glyphs.rules) {
        painter.setPen(rule.pen);
        painter.drawLine(rule.line);
    }
}
