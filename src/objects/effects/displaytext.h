#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"
#include "objects/common/shapedtext.h"
#include "objects/shapes/surfaces.h"

#include <QFont>
#include <QPainterPath>

class QAction;

// One line of display text whose letters are shapes: filled with the font colour, a tiled
// texture or a 256-band gradient, outlined, and backed by a flat drop shadow. Geometry is in
// pixels at the current zoom.
class TZRivadErur : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:ShadowDepth", "0")
    Q_CLASSINFO("default:ShadowOrientation", "sdDownRight")
    Q_CLASSINFO("default:Shadowcolor", "clGray")
    Q_CLASSINFO("stored:Caption", "even when empty")
    Q_PROPERTY(qint32 ShadowDepth READ ShadowDepth WRITE SetShadowDepth)
    Q_PROPERTY(TShadowOrientation ShadowOrientation READ ShadowOrientation WRITE SetShadowOrientation)
    Q_PROPERTY(TColor Shadowcolor READ Shadowcolor WRITE SetShadowcolor)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool ControlTransparent READ ControlTransparent WRITE SetControlTransparent)
    Q_PROPERTY(TColor BGColor READ BGColor WRITE SetBGColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(TFillDirection FillDirection READ FillDirection WRITE SetFillDirection)
    Q_PROPERTY(TColor GradientToColor READ GradientToColor WRITE SetGradientToColor)
    Q_PROPERTY(TColor GradientFromColor READ GradientFromColor WRITE SetGradientFromColor)
    Q_PROPERTY(TBitmap *Image READ Image WRITE SetImage)
    Q_PROPERTY(TColor OutlineColor READ OutlineColor WRITE SetOutlineColor)
    Q_PROPERTY(TPen::TPenStyle OutlineStyle READ OutlineStyle WRITE SetOutlineStyle)
    Q_PROPERTY(qint32 OutlineWidth READ OutlineWidth WRITE SetOutlineWidth)
    Q_PROPERTY(TSurfaceType SurfaceType READ SurfaceType WRITE SetSurfaceType)
    Q_PROPERTY(QString LastBitmapFileNameandPath READ LastBitmapFileNameandPath WRITE SetLastBitmapFileNameandPath)

public:
    enum TShadowOrientation { sdNone, sdRight, sdLeft, sdDownRight, sdDownLeft, sdDown };
    Q_ENUM(TShadowOrientation)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)
    enum TFillDirection { gdUp, gdDown, gdLeft, gdRight };
    Q_ENUM(TFillDirection)
    enum TSurfaceType { stNormal, stBrushTransparent, stBrushImage, stGradientFill };
    Q_ENUM(TSurfaceType)

    Q_INVOKABLE explicit TZRivadErur(QWidget *parent = nullptr);

    qint32 ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(qint32 depth);
    TShadowOrientation ShadowOrientation() const { return shadowOrientation_; }
    void SetShadowOrientation(TShadowOrientation orientation);
    TColor Shadowcolor() const { return shadowColor_; }
    void SetShadowcolor(TColor color) { SetStored(shadowColor_, color, RepaintOnly); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool ControlTransparent() const { return transparent_; }
    void SetControlTransparent(bool transparent);
    TColor BGColor() const { return bgColor_; }
    void SetBGColor(TColor color) { SetStored(bgColor_, color, RepaintAndNotify); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    TFont *Font() const { return font_; }
    void SetFont(TFont *font) { if (font) font_->Assign(*font); }
    TFillDirection FillDirection() const { return fillDirection_; }
    void SetFillDirection(TFillDirection direction);
    TColor GradientToColor() const { return gradientToColor_; }
    void SetGradientToColor(TColor color);
    TColor GradientFromColor() const { return gradientFromColor_; }
    void SetGradientFromColor(TColor color);
    TBitmap *Image() const { return image_; }
    // Copies the bitmap; null empties the texture.
    void SetImage(TBitmap *bitmap) { image_->SetImage(bitmap ? bitmap->Image() : QImage()); }
    TColor OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(TColor color) { SetStored(outlineColor_, color, RepaintOnly); }
    TPen::TPenStyle OutlineStyle() const { return outlineStyle_; }
    void SetOutlineStyle(TPen::TPenStyle style) { SetStored(outlineStyle_, style, RepaintOnly); }
    qint32 OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(qint32 width) { SetStored(outlineWidth_, width, RepaintOnly); }
    TSurfaceType SurfaceType() const { return surfaceType_; }
    // Any surface but a texture forgets the texture; a transparent one always keeps an outline.
    void SetSurfaceType(TSurfaceType surface);
    QString LastBitmapFileNameandPath() const { return lastBitmapPath_; }
    void SetLastBitmapFileNameandPath(const QString &path) { lastBitmapPath_ = path; }

    // The shadow's offset from the text in pixels at zoom 1.
    QPoint ShadowOffset() const;
    // Where the text and its shadow stand (their top-left corners), laid out first if needed.
    QPoint TextPosition();
    QPoint ShadowPosition();
    // The caption as shown: cut at the end until it fits the object's width.
    QString DisplayedCaption();
    // The object-sized gradient or texture picture; null for the other surfaces.
    const QImage &SurfaceBitmap() const;

    void CopyFrom(const TZRivadErur &other);
    // Sizes the object to its text and shadow; true when the text then fits.
    bool FitToText();
    void ChooseFont();
    void ApplyFont(const QFont &font) override;
    void ShowProperties();
    // A new object takes the size of its text: the tool's click leaves it too narrow to show any.
    void EditAfterCreate() override;

    void CheckBoundsChanged() override;
    void PopupOpening() override;
    void PrintTo(TReportPage &report, double top, double left) override;
    bool IsComplexObject() const override { return true; }

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    struct TDrawnText
    {
        QString text;
        QFont font;
    };
    // The font at the current zoom, and the text drawn for s in it (a missing Windows symbol
    // font's character through its stand-in).
    QFont ZoomedFont() const;
    TDrawnText Drawn(const QString &text) const;
    // The caption up to the characters drawn on a line.
    QString DrawnCaption() const;
    static QPointF Baseline(const TDrawnText &drawn, QPoint topLeft);
    // The letters' outline with its top left at a point, in whole sixteenths of a pixel (see
    // PaintObject); kept while the text, its font and the point stay the same.
    const QPainterPath &LettersOutline(const TDrawnText &drawn, QPoint topLeft);
    void DrawLetters(QPainter &painter, const TDrawnText &drawn, QPoint topLeft, const QBrush &fill);
    void Layout();
    void LayoutChanged();

    qint32 shadowDepth_ = 0;
    TShadowOrientation shadowOrientation_ = sdDownRight;
    TColor shadowColor_ = clGray;
    TBorderStyle borderStyle_ = bsNone;
    bool transparent_ = true;
    TColor bgColor_ = clWhite;
    QString caption_ = QStringLiteral("Text");
    TFont *font_;
    TFillDirection fillDirection_ = gdRight;
    TColor gradientToColor_ = clYellow;
    TColor gradientFromColor_ = clBlue;
    TBitmap *image_;
    TColor outlineColor_ = clBlack;
    TPen::TPenStyle outlineStyle_ = TPen::psSolid;
    qint32 outlineWidth_ = 1;
    TSurfaceType surfaceType_ = stGradientFill;
    QString lastBitmapPath_;

    bool layoutDirty_ = true;
    bool inLayout_ = false;
    QPoint textPosition_, shadowPosition_;
    mutable TSurfaceCache surface_;
    TShapedTexts shapedLetters_;
    struct TOutline
    {
        QString text;
        QFont font;
        QPoint topLeft;
        QPainterPath path;
    } outline_;
    QAction *borderItem_ = nullptr, *transparentItem_ = nullptr;
};
