/*
 * Draws one configurable shape in three layers: the shadow, then the surface clipped to the
 * shape's region, then the outline. ShapeRects turns the outline width and the zoomed shadow depth
 * into a shape rectangle and a shadow rectangle, and ShapeRegion, ShapePolygon and DrawShape build
 * the geometry from those rectangles. Gradient and texture pictures are cached in surface_, which
 * the colour, direction, surface type and texture setters invalidate. Several setters ignore
 * out-of-range values and some adjust other fields, so CopyPropertiesFrom replays them in a fixed
 * order. ShowProperties uses it to take back the dialog's edited sample.
 */
#include "objects/shapes/supershape.h"

#include "objects/common/drawlimits.h"
#include "objects/shapes/supershapedialog.h"
#include "platform/dialogrunner.h"
#include "platform/numeric.h"

#include <QMenu>
#include <QPainter>
#include <cmath>

TRuzerUvevo::TRuzerUvevo(QWidget *parent) : TZGraphicControl(parent), image_(new TBitmap(this))
{
    resize(25, 25);
    connect(image_, &TBitmap::Changed, this, &TRuzerUvevo::SurfaceChanged);
}

void TRuzerUvevo::SurfaceChanged()
{
    surface_.Invalidate();
    update();
}

void TRuzerUvevo::SetBackColor(TColor color)
{
    // SetStored reports whether the value changed; the cached surface is dropped only then.
    if (SetStored(backColor_, color, RepaintOnly)) surface_.Invalidate();
}

void TRuzerUvevo::SetFillDirection(TFillDirection direction)
{
    if (SetStored(fillDirection_, direction, RepaintOnly)) surface_.Invalidate();
}

void TRuzerUvevo::SetGradientToColor(TColor color)
{
    if (SetStored(gradientToColor_, color, RepaintOnly)) surface_.Invalidate();
}

void TRuzerUvevo::SetInVectorPercent(qint32 percent)
{
    // Out-of-range values are ignored, so 120 leaves the old percent. The cache stays because the
    // percent only moves star vertices.
    if (percent >= 0 && percent <= 100) SetStored(inVectorPercent_, percent, RepaintOnly);
}

void TRuzerUvevo::SetShadowDepth(qint32 depth)
{
    // While loading, any depth is taken. Otherwise the limits are integer halves of the current
    // size, so a 25 × 25 object accepts 12 and refuses 13.
    if (!IsLoading() && (depth < 0 || depth > Width() / 2 || depth > Height() / 2)) return;
    SetStored(shadowDepth_, depth, RepaintOnly);
}

void TRuzerUvevo::SetShadowOrient(TShadowOrient orient)
{
    if (orient >= soNone && orient <= soLowerLeft) SetStored(shadowOrient_, orient, RepaintOnly);
}

void TRuzerUvevo::SetShape(TZPShapeType shape)
{
    if (!SetStored(shape_, shape, RepaintOnly) || shape != zstStar) return;
    // These fields are written directly, without the setters' checks; ten vectors make five
    // points.
    if (inVectorPercent_ == 0) inVectorPercent_ = 50;
    if (vectors_ < 10) vectors_ = 10;
    startingAngle_ = 90;
}

void TRuzerUvevo::SetStartingAngle(qint32 degrees)
{
    if (degrees >= 0 && degrees <= 359) SetStored(startingAngle_, degrees, RepaintOnly);
}

void TRuzerUvevo::SetSurfaceType(TSurfaceType surface)
{
    if (!SetStored(surfaceType_, surface, RepaintOnly)) return;
    surface_.Invalidate();
    if (surface != stBrushImage) image_->Clear();
    if (surface == stBrushTransparent) {
        shadowOrient_ = soNone;
        pattern_ = TBrush::bsClear;
        // With no surface and no shadow, a clear outline would leave nothing visible, so the
        // outline becomes solid.
        if (outlineStyle_ == TPen::psClear) outlineStyle_ = TPen::psSolid;
    }
}

void TRuzerUvevo::SetVectors(qint32 vectors)
{
    // The dialog sends twice its point count, from 10 to 40.
    if (vectors >= 3 && vectors <= 60) SetStored(vectors_, vectors, RepaintOnly);
}

void TRuzerUvevo::CopyPropertiesFrom(const TRuzerUvevo &other)
{
    // The shape and the surface first: choosing them adjusts other settings (a star's points and
    // depth, a transparent surface's shadow), which are then taken as the other object has them.
    SetShape(other.shape_);
    SetSurfaceType(other.surfaceType_);
    SetBackColor(other.backColor_);
    SetFillDirection(other.fillDirection_);
    SetForeColor(other.foreColor_);
    SetGradientToColor(other.gradientToColor_);
    SetImage(other.image_);
    SetInVectorPercent(other.inVectorPercent_);
    SetOutlineColor(other.outlineColor_);
    SetOutlineStyle(other.outlineStyle_);
    SetOutlineWidth(other.outlineWidth_);
    SetPattern(other.pattern_);
    SetRoundPerc(other.roundPerc_);
    SetShadowColor(other.shadowColor_);
    // In CopyFrom this runs before the size is copied, so the depth is checked against this
    // object's current size.
    SetShadowDepth(other.shadowDepth_);
    SetShadowOrient(other.shadowOrient_);
    SetStartingAngle(other.startingAngle_);
    SetVectors(other.vectors_);
}

void TRuzerUvevo::CopyFrom(const TRuzerUvevo &other)
{
    CopyPropertiesFrom(other);
    SetWidth(other.Width());
    SetHeight(other.Height());
}

void TRuzerUvevo::ShowProperties()
{
    TRuzerUvevoProperties dialog(*this);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    CopyPropertiesFrom(*dialog.Sample);
    SetLastBitmapFileNameandPath(dialog.TexturePath());
    NotifyChanged();
}

TRuzerUvevo::TShapeRects TRuzerUvevo::ShapeRects() const
{
    const float z = ZoomFactor();
    // The depth is scaled by the zoom and truncated; the outline width is not scaled.
    const int sd = BoundedOffset(z == 1.0f ? shadowDepth_ : Trunc(shadowDepth_ * static_cast<long double>(z)));
    const int w = BoundedOffset(outlineWidth_), o = w / 2;
    // r and b are exclusive edges, and box turns them into QRect's inclusive corners. With w 1 and
    // sd 5 on a 25 × 25 object, o is 0 and r and b are 25, so soLowerRight gives a shape from
    // (0,0) to (19,19) and a shadow from (5,5) to (24,24).
    const int r = Width() - w + 1, b = Height() - w + 1;
    auto box = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); };
    if (shape_ == zstDiamond && shadowOrient_ != soNone) {
        // A diamond's shadow only falls sideways.
        if (shadowOrient_ == soLowerRight || shadowOrient_ == soUpperRight)
            return {box(o, o, r - sd, b), box(o + sd, o, r, b)};
        return {box(o + sd, o, r, b), box(o, o, r - sd, b)};
    }
    switch (shadowOrient_) {
    case soLowerRight: return {box(o, o, r - sd, b - sd), box(o + sd, o + sd, r, b)};
    case soUpperRight: return {box(o, o + sd, r - sd, b), box(o + sd, o, r, b - sd)};
    case soUpperLeft: return {box(o + sd, o + sd, r, b), box(o, o, r - sd, b - sd)};
    case soLowerLeft: return {box(o + sd, o, r, b - sd), box(o, o + sd, r - sd, b)};
    case soNone: break;
    }
    // Without a shadow, the shape takes the whole inset rectangle and the shadow rectangle is
    // null.
    return {box(o, o, r, b), QRect()};
}

bool TRuzerUvevo::IsPolygonal() const
{
    return shape_ != zstRectangle && shape_ != zstRoundRect && shape_ != zstEllipse;
}

QPolygon TRuzerUvevo::ShapePolygon(const QRect &rect) const
{
    // Right and bottom lie outside the rectangle, so its width and height are right - left and
    // bottom - top.
    const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    switch (shape_) {
    case zstDiamond: return QPolygon({{l + w / 2, t}, {l + w - 1, t + h / 2}, {l + w / 2, t + h - 1}, {l, t + h / 2}});
    case zstTriangleLeft: return QPolygon({{l + w - 1, t}, {l + w - 1, t + h - 1}, {l, t + h / 2}});
    case zstTriangleRight: return QPolygon({{l, t}, {l + w - 1, t + h / 2}, {l, t + h - 1}});
    case zstTriangleUp: return QPolygon({{l + w / 2, t}, {l, t + h - 1}, {l + w - 1, t + h - 1}});
    case zstTriangleDown: return QPolygon({{l, t}, {l + w / 2, t + h - 1}, {l + w - 1, t}});
    default: break;
    }
    // A star alternates outer and inner vertices; a polygon has them all on the circle. The first
    // vertex lies StartingAngle degrees anticlockwise from the right, and the rest follow clockwise.
    const int cx = l + w / 2, cy = t + h / 2;
    // The outer radius keeps a 4-pixel margin inside the smaller half-side, so a 96 × 96 rectangle
    // gives 44.
    const int outer = qMin(w / 2, h / 2) - 4;
    // A star's inner radius is the outer radius less the percent, so 50% of 44 gives 22; for the
    // other shapes inner equals outer.
    const long double inner = outer * (100 - (shape_ == zstStar ? inVectorPercent_ : 0)) * 0.01L;
    const long double pi = std::acos(-1.0L);
    QPolygon points;
    for (int m = 0; m < vectors_; ++m) {
        // Screen y grows downward. With StartingAngle 90, vertex 0 sits at -90°, straight above
        // the centre; with ten vectors, vertex 1 sits at -54°, up and to the right.
        const long double theta = (360.0L / vectors_ * m - startingAngle_) * pi / 180;
        const long double radius = m % 2 == 0 ? outer : inner;
        points << QPoint(RoundHalfEven(radius * std::cos(theta)) + cx, RoundHalfEven(radius * std::sin(theta)) + cy);
    }
    return points;
}

int TRuzerUvevo::CornerSize() const
{
    // 25% of a 96-pixel side gives 24, which ShapeRegion and DrawShape halve into corner radii of
    // 12.
    return Trunc(qMax(Width(), Height()) * static_cast<long double>(roundPerc_) * 0.01L);
}

QPainterPath TRuzerUvevo::ShapeRegion(const QRect &rect) const
{
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    // The fill covers the whole rectangle, one pixel wider and taller than the figure DrawShape
    // outlines.
    const QRectF area(rect.left(), rect.top(), rect.width(), rect.height());
    if (shape_ == zstRectangle) region.addRect(area);
    else if (shape_ == zstRoundRect) region.addRoundedRect(area, CornerSize() / 2.0, CornerSize() / 2.0);
    else if (shape_ == zstEllipse) region.addEllipse(area);
    else {
        region.addPolygon(ShapePolygon(rect));
        region.closeSubpath();
    }
    return region;
}

void TRuzerUvevo::DrawShape(QPainter &painter, const QRect &rect) const
{
    // The outline runs along the inside of the rectangle, whose right and bottom lie outside.
    const QRectF figure(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
    if (shape_ == zstRectangle) painter.drawRect(figure);
    else if (shape_ == zstRoundRect) painter.drawRoundedRect(figure, CornerSize() / 2.0, CornerSize() / 2.0);
    else if (shape_ == zstEllipse) painter.drawEllipse(figure);
    else painter.drawPolygon(ShapePolygon(rect), Qt::WindingFill);
}

const QImage &TRuzerUvevo::SurfaceBitmap() const
{
    // A gradient runs from BackColor to GradientToColor in FillDirection; transparent and solid
    // surfaces get an empty image.
    return surface_.Get(size(), ZoomFactor(), [this] {
        if (surfaceType_ == stGradientFill)
            return DirectedGradient(size(), fillDirection_, ToQColor(backColor_), ToQColor(gradientToColor_));
        if (surfaceType_ == stBrushImage) return TextureTiles(size(), image_->Image(), ZoomFactor());
        return QImage();
    });
}

void TRuzerUvevo::PaintObject(QPainter &painter)
{
    const TShapeRects rects = ShapeRects();
    // The shadow is drawn first so the shape covers it where they overlap; it has a 1-pixel black
    // edge around the shadow colour.
    if (shadowOrient_ != soNone) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(ToQColor(shadowColor_));
        DrawShape(painter, rects.shadow);
    }
    // stBrushPattern, listed as Solid in the dialog, fills the shape with the background colour.
    if (surfaceType_ == stBrushPattern) {
        painter.fillPath(ShapeRegion(rects.shape), ToQColor(backColor_));
    } else if (surfaceType_ != stBrushTransparent) {
        DrawSurfaceThrough(painter, ShapeRegion(rects.shape), size(), SurfaceBitmap());
    }
    if (outlineStyle_ != TPen::psClear) {
        // The width is clamped to 0..kMostDrawnOffset, and miter joins keep the corners of stars
        // and triangles sharp.
        QPen pen(ToQColor(outlineColor_), qBound(0, outlineWidth_, kMostDrawnOffset), TPen::ToQtStyle(outlineStyle_));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        DrawShape(painter, rects.shape);
    }
}

void TRuzerUvevo::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Properties"), this, [this] { ShowProperties(); });
}
