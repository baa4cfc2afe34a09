/*
 * Paints the face in the palette's Button colour, then a one-pixel bevel: Light on top and left
 * and Dark on bottom and right, swapped while lowered_ is set.
 */
#include "app/graphicpanel.h"

#include <QPainter>

TGraphicPanel::TGraphicPanel(QWidget *parent) : QWidget(parent) {}

void TGraphicPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const QRect r = rect();
    p.fillRect(r, pal.color(QPalette::Button));
    const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
    const QColor topLeft = lowered_ ? dark : light, bottomRight = lowered_ ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
