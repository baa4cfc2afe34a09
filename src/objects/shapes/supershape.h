#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"
#include "objects/shapes/surfaces.h"

#include <QPainterPath>
#include <QPolygon>

// The multi-purpose shape: rectangle, rounded rectangle, ellipse, diamond, star, regular polygon
// or a triangle, filled with nothing, a solid colour, a tiled texture or a 256-band gradient,
// with an optional drop shadow and an outline. Geometry is in pixels at the current zoom.
class TRuzerUvevo : public TZGraphicControl
{
    Q_OBJECT
    // No declared defaults: every property is always written.
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(TFillDirection FillDirection READ FillDirection WRITE SetFillDirection)
    Q_PROPERTY(TColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(TColor GradientToColor READ GradientToColor WRITE SetGradientToColor)
    Q_PROPERTY(TBitmap *Image READ Image WRITE SetImage)
    Q_PROPERTY(qint32 InVectorPercent READ InVectorPercent WRITE SetInVectorPercent)
    Q_PROPERTY(TColor OutlineColor READ OutlineColor WRITE SetOutlineColor)
    Q_PROPERTY(TPen::TPenStyle OutlineStyle READ OutlineStyle WRITE SetOutlineStyle)
    Q_PROPERTY(qint32 OutlineWidth READ OutlineWidth WRITE SetOutlineWidth)
    Q_PROPERTY(TBrush::TBrushStyle Pattern READ Pattern WRITE SetPattern)
    Q_PROPERTY(qint32 RoundPerc READ RoundPerc WRITE SetRoundPerc)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(qint32 ShadowDepth READ ShadowDepth WRITE SetShadowDepth)
    Q_PROPERTY(TShadowOrient ShadowOrient READ ShadowOrient WRITE SetShadowOrient)
    Q_PROPERTY(TZPShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(qint32 StartingAngle READ StartingAngle WRITE SetStartingAngle)
    Q_PROPERTY(TSurfaceType SurfaceType READ SurfaceType WRITE SetSurfaceType)
    Q_PROPERTY(qint32 Vectors READ Vectors WRITE SetVectors)
    Q_PROPERTY(QString LastBitmapFileNameandPath READ LastBitmapFileNameandPath WRITE SetLastBitmapFileNameandPath)

public:
    enum TZPShapeType {
        zstRectangle, zstRoundRect, zstEllipse, zstDiamond, zstStar,
        zstTriangleLeft, zstTriangleRight, zstTriangleUp, zstTriangleDown, zstPolyGon
    };
    Q_ENUM(TZPShapeType)
    enum TSurfaceType { stBrushTransparent, stBrushPattern, stBrushImage, stGradientFill };
    Q_ENUM(TSurfaceType)
    enum TFillDirection { gdUp, gdDown, gdLeft, gdRight };
    Q_ENUM(TFillDirection)
    enum TShadowOrient { soNone, soLowerRight, soUpperRight, soUpperLeft, soLowerLeft };
    Q_ENUM(TShadowOrient)

    Q_INVOKABLE explicit TRuzerUvevo(QWidget *parent = nullptr);

    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TFillDirection FillDirection() const { return fillDirection_; }
    void SetFillDirection(TFillDirection direction);
    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor color) { SetStored(foreColor_, color, RepaintOnly); }
    TColor GradientToColor() const { return gradientToColor_; }
    void SetGradientToColor(TColor color);
    TBitmap *Image() const { return image_; }
    // Copies the bitmap; null empties the texture.
    void SetImage(TBitmap *bitmap) { image_->SetImage(bitmap ? bitmap->Image() : QImage()); }
    qint32 InVectorPercent() const { return inVectorPercent_; }
    void SetInVectorPercent(qint32 percent); // 0..100
    TColor OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(TColor color) { SetStored(outlineColor_, color, RepaintOnly); }
    TPen::TPenStyle OutlineStyle() const { return outlineStyle_; }
    void SetOutlineStyle(TPen::TPenStyle style) { SetStored(outlineStyle_, style, RepaintOnly); }
    qint32 OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(qint32 width) { SetStored(outlineWidth_, width, RepaintOnly); }
    TBrush::TBrushStyle Pattern() const { return pattern_; }
    void SetPattern(TBrush::TBrushStyle pattern) { SetStored(pattern_, pattern, RepaintOnly); }
    qint32 RoundPerc() const { return roundPerc_; }
    void SetRoundPerc(qint32 percent) { SetStored(roundPerc_, percent, RepaintOnly); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color) { SetStored(shadowColor_, color, RepaintOnly); }
    qint32 ShadowDepth() const { return shadowDepth_; }
    // An edit is refused when the depth is negative or more than half the object's width or
    // height; a file's value is taken as it stands.
    void SetShadowDepth(qint32 depth);
    TShadowOrient ShadowOrient() const { return shadowOrient_; }
    void SetShadowOrient(TShadowOrient orient);
    TZPShapeType Shape() const { return shape_; }
    // A star starts from a visible star: inner depth 50 if none, ten vectors at least, point up.
    void SetShape(TZPShapeType shape);
    qint32 StartingAngle() const { return startingAngle_; }
    void SetStartingAngle(qint32 degrees); // 0..359
    TSurfaceType SurfaceType() const { return surfaceType_; }
    // Any surface but a texture forgets the texture; a transparent shape has no shadow and always
    // an outline.
    void SetSurfaceType(TSurfaceType surface);
    qint32 Vectors() const { return vectors_; }
    void SetVectors(qint32 vectors); // 3..60
    QString LastBitmapFileNameandPath() const { return lastBitmapPath_; }
    void SetLastBitmapFileNameandPath(const QString &path) { lastBitmapPath_ = path; }

    // Every stored property but the size and the texture path, through the setters in stored
    // order; CopyFrom then takes the size as well.
    void CopyPropertiesFrom(const TRuzerUvevo &other);
    void CopyFrom(const TRuzerUvevo &other);
    // The properties dialog; OK copies its sample back and marks the design changed.
    void ShowProperties();
    void EditAfterCreate() override { ShowProperties(); }

    // The shape's rectangle and the shadow's, as (left, top, right, bottom) with right and bottom
    // outside, inset by the outline and moved apart by the shadow.
    struct TShapeRects
    {
        QRect shape, shadow;
    };
    TShapeRects ShapeRects() const;
    // The outline of a polygonal shape (diamond, triangle, star, polygon) on a rectangle given as
    // (left, top, right, bottom).
    QPolygon ShapePolygon(const QRect &rect) const;
    // The corner ellipse's width and height of the rounded rectangle.
    int CornerSize() const;
    // The area the surface fills.
    QPainterPath ShapeRegion(const QRect &rect) const;
    // The object-sized picture of a gradient or texture surface; null for the other surfaces.
    const QImage &SurfaceBitmap() const;

    bool IsComplexObject() const override { return true; }

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    bool IsPolygonal() const;
    void DrawShape(QPainter &painter, const QRect &rect) const;
    void SurfaceChanged();

    TColor backColor_ = clRed;
    TFillDirection fillDirection_ = gdUp;
    TColor foreColor_ = clBlack;
    TColor gradientToColor_ = clBlue;
    TBitmap *image_;
    qint32 inVectorPercent_ = 50;
    TColor outlineColor_ = clBlack;
    TPen::TPenStyle outlineStyle_ = TPen::psSolid;
    qint32 outlineWidth_ = 1;
    TBrush::TBrushStyle pattern_ = TBrush::bsClear;
    qint32 roundPerc_ = 25;
    TColor shadowColor_ = clBlack;
    qint32 shadowDepth_ = 5;
    TShadowOrient shadowOrient_ = soNone;
    TZPShapeType shape_ = zstStar;
    qint32 startingAngle_ = 90;
    TSurfaceType surfaceType_ = stGradientFill;
    qint32 vectors_ = 10;
    QString lastBitmapPath_;

    // Built when first drawn after a change of size, zoom, colours, direction or texture; the
    // same image then serves every paint and every printed label.
    mutable TSurfaceCache surface_;
};
