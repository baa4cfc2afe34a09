#include "design/bandoverlay.h"

#include <QPainter>

TZBandOverlay::TZBandOverlay(QWidget *panel) : QWidget(panel)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void TZBandOverlay::ShowFrame(const QRect &frame)
{
    frame_ = frame;
    if (frame_.isNull()) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void TZBandOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A white dotted pen inverting what lies below, so the frame shows on any background.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame_.normalized());
}
