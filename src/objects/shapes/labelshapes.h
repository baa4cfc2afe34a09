#pragma once
#include "design/graphiccontrol.h"

// A rectangle, rounded rectangle or ellipse filling the object's bounds, with a pen and a brush.
class TZLabelShapes : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:RoundPerc", "25")
    Q_CLASSINFO("default:Shape", "stRectangle")
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(qint32 RoundPerc READ RoundPerc WRITE SetRoundPerc)
    Q_PROPERTY(TShapeType Shape READ Shape WRITE SetShape)

public:
    enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
    Q_ENUM(TShapeType)

    Q_INVOKABLE explicit TZLabelShapes(QWidget *parent = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TBrush *Brush() const { return brush_; }
    void SetBrush(TBrush *brush) { if (brush) brush_->Assign(*brush); }
    TPen *Pen() const { return pen_; }
    void SetPen(TPen *pen) { if (pen) pen_->Assign(*pen); }
    qint32 RoundPerc() const { return roundPerc_; }
    void SetRoundPerc(qint32 percent);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    // The pen width drawn at the current zoom.
    int ZoomedPenWidth() const;
    // The figure's rectangle (left, top, right, bottom) inside the object, allowing for the pen.
    QRect FigureRect() const;
    // The corner ellipse's width and height of rounded shapes, in pixels.
    int CornerSize() const;

    void Loaded() override;
    void PopupOpening() override;
    void PrintTo(TReportPage &report, double top, double left) override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    bool IsRounded() const { return shape_ == stRoundRect || shape_ == stRoundSquare; }
    bool IsEllipse() const { return shape_ == stEllipse || shape_ == stCircle; }

    bool transparent_ = false;
    TBrush *brush_;
    TPen *pen_;
    qint32 roundPerc_ = 25;
    TShapeType shape_ = stRectangle;
    bool roundedWhenLoaded_ = false; // the menu offers rounding to shapes that were rounded then
    QAction *transparentItem_ = nullptr;
};
