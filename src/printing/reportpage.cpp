#include "printing/reportpage.h"

#include "platform/numeric.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <utility>

namespace {

// Draws a recorded picture so that its bounding box fills the target rectangle.
void DrawStretched(QPainter &painter, const QRect &target, const QPicture &picture)
{
    // The picture's own bounding box is the source, so a picture recorded away from its origin
    // still lands on the target's corner.
    const QRect from = picture.boundingRect();
    // An empty box would divide by zero in the scale below, so nothing is drawn.
    if (from.isEmpty() || target.isEmpty()) return;
    painter.save();
    // The transforms apply in reverse order. Example: from (10,10) sized 100×50 into a target at
    // (0,0) sized 200×100 scales by 2, and picture point (60,35) lands at (100,50).
    painter.translate(target.topLeft());
    painter.scale(qreal(target.width()) / from.width(), qreal(target.height()) / from.height());
    painter.translate(-from.topLeft());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace

TReportPage::TReportPage(QPainter &painter, double dpiX, double dpiY, QPointF printableOffset)
    : painter_(painter), dpiX_(dpiX), dpiY_(dpiY), offset_(printableOffset)
{
    // Width 0 is a one-dot cosmetic pen; black with no brush is the state before any object sets
    // its own.
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(Qt::NoBrush);
}

QPoint TReportPage::InchToDots(double x, double y) const
{
    // Example at 600 dpi with a 0.25-inch left offset: x = 1.0 inch gives 0.75 × 600 = 450 dots.
    return {RoundHalfEven((x - offset_.x()) * dpiX_), RoundHalfEven((y - offset_.y()) * dpiY_)};
}

QRect TReportPage::InchRectToDots(const QRectF &inches) const
{
    return ToDots(inches.left(), inches.top(), inches.right(), inches.bottom());
}

QRect TReportPage::ToDots(double x1, double y1, double x2, double y2) const
{
    // One is taken off the far corner so a shape from x1 to x2 covers exactly their difference in
    // dots; normalized() accepts corners in either order. Example: dots (0,0) to (100,50) give a
    // 100×50 rectangle ending at (99,49).
    return QRect(InchToDots(x1, y1), InchToDots(x2, y2) - QPoint(1, 1)).normalized();
}

int TReportPage::PenWidthDots(int width) const
{
    if (width >= 0) return width;
    // Example: width -1 at 600 dpi is 0.01 inch, 6 dots; the horizontal resolution serves both
    // directions.
    return RoundHalfEven(-width / 100.0 * dpiX_);
}
TReportPage::TStateScope::TStateScope(TReportPage &page) : page_(page), textColor_(page.textColor_)
{
    page_.painter_.save();
}

TReportPage::TStateScope::~TStateScope()
{
    page_.painter_.restore();
    page_.textColor_ = textColor_;
    // Ending the scope also stops an unfinished path recording, so the next object's text paints
    // again.
    page_.recordingPath_ = false;
}

void TReportPage::SetPen(const QColor &color, Qt::PenStyle style, TPen::TPenMode mode, int width)
{
    painter_.setPen(QPen(color, PenWidthDots(width), style));
    // The pen mode becomes a composition mode, which also governs brushes, images and text until
    // the state is restored.
    painter_.setCompositionMode(TPen::ToComposition(mode));
}

void TReportPage::SetBrush(const QColor &color, Qt::BrushStyle style)
{
    painter_.setBrush(QBrush(color, style));
}

void TReportPage::SetBrushBitmap(const QImage &bitmap)
{
    painter_.setBrush(QBrush(bitmap));
}

void TReportPage::SetFont(const QString &name, double sizePoints, bool bold, bool italic, bool underline,
                          const QColor &color)
{
    QFont font(name);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setPointSizeF(sizePoints);
    SetFont(font, color);
}

void TReportPage::SetFont(const QFont &font, const QColor &color)
{
    QFont device = font;
    // Point sizes become device dots at this page's resolution, whatever the painter's device says.
    device.setPixelSize(qMax(1, RoundHalfEven(font.pointSizeF() * dpiY_ / 72.0)));
    painter_.setFont(device);
    textColor_ = color;
}

double TReportPage::FontHeight() const
{
    // The metrics are in dots of the painter's font, so dividing by the vertical resolution gives
    // inches.
    return QFontMetricsF(painter_.font()).height() / dpiY_;
}

void TReportPage::SetTextOpaque(bool opaque, const QColor &background)
{
    painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(background);
}

void TReportPage::MoveTo(double x, double y)
{
    current_ = InchToDots(x, y);
}

void TReportPage::LineTo(double x, double y)
{
    const QPoint to = InchToDots(x, y);
    // The current point moves to the end, so consecutive LineTo calls draw a connected line.
    painter_.drawLine(current_, to);
    current_ = to;
}

void TReportPage::Rectangle(double x1, double y1, double x2, double y2)
{
    painter_.drawRect(ToDots(x1, y1, x2, y2));
}

void TReportPage::RoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight)
{
    // Qt takes radii, half the corner ellipse's size, converted from inches per axis.
    painter_.drawRoundedRect(ToDots(x1, y1, x2, y2), cornerWidth * dpiX_ / 2, cornerHeight * dpiY_ / 2);
}

void TReportPage::Ellipse(double x1, double y1, double x2, double y2)
{
    painter_.drawEllipse(ToDots(x1, y1, x2, y2));
}

void TReportPage::PolygonDots(const QPolygon &dots)
{
    painter_.drawPolygon(dots);
}

void TReportPage::TextOut(double x, double y, const QString &text)
{
    const QPoint at = InchToDots(x, y);
    const QFontMetricsF metrics(painter_.font());
    // drawText places a baseline, so the ascent is added to put the top of the character cell at
    // y.
    const QPointF baseline(at.x(), at.y() + metrics.ascent());
    if (recordingPath_) {
        // While recording, text only adds its outlines to the path for ClipToPath or StrokePath;
        // nothing is painted.
        path_.addText(baseline, painter_.font(), text);
        return;
    }
    const QPen pen = painter_.pen();
    // Text uses its own colour instead of the line pen, and the pen is put back so the next lines
    // keep theirs.
    painter_.setPen(textColor_);
    painter_.drawText(baseline, text);
    painter_.setPen(pen);
}

void TReportPage::BeginPath()
{
    // Each BeginPath starts a fresh path; the finished path stays usable after EndPath until the
    // next BeginPath.
    path_ = QPainterPath();
    recordingPath_ = true;
}

void TReportPage::EndPath()
{
    recordingPath_ = false;
}

void TReportPage::ClipToPath()
{
    // ReplaceClip drops any earlier clip rather than narrowing it.
    painter_.setClipPath(path_, Qt::ReplaceClip);
}

void TReportPage::StrokePath()
{
    painter_.strokePath(path_, painter_.pen());
}

QPainterPath TReportPage::RectRegion(double x1, double y1, double x2, double y2) const
{
    QPainterPath region;
    region.addRect(ToDots(x1, y1, x2, y2));
    return region;
}

QPainterPath TReportPage::RoundRectRegion(double x1, double y1, double x2, double y2, double cornerWidth,
                                          double cornerHeight) const
{
    QPainterPath region;
    region.addRoundedRect(ToDots(x1, y1, x2, y2), cornerWidth * dpiX_ / 2, cornerHeight * dpiY_ / 2);
    return region;
}

QPainterPath TReportPage::EllipseRegion(double x1, double y1, double x2, double y2) const
{
    QPainterPath region;
    region.addEllipse(ToDots(x1, y1, x2, y2));
    return region;
}

QPainterPath TReportPage::PolygonRegionDots(const QPolygon &dots) const
{
    QPainterPath region;
    region.addPolygon(dots);
    // Closed so the region includes the edge back to the first point.
    region.closeSubpath();
    return region;
}

void TReportPage::SelectClip(const QPainterPath &region)
{
    painter_.setClipPath(region, Qt::ReplaceClip);
}

void TReportPage::RemoveClip()
{
    // Turns clipping off completely, including any narrowing made by IntersectClip.
    painter_.setClipping(false);
}

void TReportPage::IntersectClip(const QRectF &inches)
{
    // Intersecting keeps the object's own clip region and narrows it further.
    painter_.setClipRect(InchRectToDots(inches), Qt::IntersectClip);
}

void TReportPage::FillRectDots(const QRect &dots)
{
    painter_.fillRect(dots, painter_.brush());
}

void TReportPage::StretchDraw(const QRectF &inches, const QImage &bitmap, bool photo)
{
    // The document-wide hint is read first and put back after, so dropping it for a photo affects
    // this one image only.
    const bool lossless = painter_.testRenderHint(QPainter::LosslessImageRendering);
    if (photo) painter_.setRenderHint(QPainter::LosslessImageRendering, false);
    painter_.drawImage(InchRectToDots(inches), bitmap);
    painter_.setRenderHint(QPainter::LosslessImageRendering, lossless);
}

void TReportPage::StretchDraw(const QRectF &inches, const QPicture &metafile)
{
    DrawStretched(painter_, InchRectToDots(inches), metafile);
}

void TReportPage::StretchDrawDots(const QRect &dots, const QPicture &metafile)
{
    DrawStretched(painter_, dots, metafile);
}

void TReportPage::DrawInto(const QRectF &inches, const QSizeF &source, const std::function<void(QPainter &)> &draw, bool clip)
{
    const QRect target = InchRectToDots(inches);
    // An empty size would give zero or infinite scale factors.
    if (target.isEmpty() || source.isEmpty()) return;
    painter_.save();
    if (clip) painter_.setClipRect(target, Qt::IntersectClip);
    painter_.translate(target.topLeft());
    // Example: a 200×100-pixel source drawn into a target 1200 by 600 dots scales by 6 each way.
    painter_.scale(target.width() / source.width(), target.height() / source.height());
    draw(painter_);
    painter_.restore();
}

void TReportPage::NoteProblem(const QString &problem)
{
    // Duplicates are dropped, so an object that fails repeatedly is reported once per label.
    if (!problems_.contains(problem)) problems_ << problem;
}

QStringList TReportPage::TakeProblems()
{
    // exchange empties the list, so the next label starts with no problems.
    return std::exchange(problems_, {});
}
