#pragma once
#include "design/graphiccontrol.h"

#include <QLine>

// A straight line inside the object's bounds: along the top, down the left, or a diagonal.
class TZLineShape : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:LineStyle", "stHorizontal")
    Q_PROPERTY(TLineStyle LineStyle READ LineStyle WRITE SetLineStyle)
    Q_PROPERTY(TPen *Pen READ Pen WRITE SetPen)

public:
    enum TLineStyle { stHorizontal, stVertical, stAngleSlopingUp, stAngleSlopingDown };
    Q_ENUM(TLineStyle)

    Q_INVOKABLE explicit TZLineShape(QWidget *parent = nullptr);

    TLineStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TLineStyle style);
    TPen *Pen() const { return pen_; }
    void SetPen(TPen *pen) { if (pen) pen_->Assign(*pen); }

    int ZoomedPenWidth() const;
    // The line's ends inside the object at the current zoom; the second end is not drawn.
    QLine LinePoints() const;
    // Horizontal lines take the label's width, vertical ones its height.
    void StretchToEdges();

    void PrintTo(TReportPage &report, double top, double left) override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    TLineStyle lineStyle_ = stHorizontal;
    TPen *pen_;
};
