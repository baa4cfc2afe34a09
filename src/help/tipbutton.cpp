/*
 * A flat push button with a pointing-hand cursor whose caption wraps to the width it is given. It
 * reports the wrapped caption's height so a layout can grow it by as many lines as it needs, and
 * it is underlined while hovered.
 */
#include "help/tipbutton.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int kPadding = 4;
} // namespace

TVexelButton::TVexelButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width on, a layout asks heightForWidth for each width it offers instead of
    // fixing one height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TVexelButton::heightForWidth(int width) const
{
    // The 10000-pixel height only bounds the measurement; the width left after padding both sides
    // (never below 1) decides the wrapping, e.g. 200 leaves 192.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - 2 * kPadding), 10000), Qt::TextWordWrap, this->text());
    return text.height() + 2 * kPadding;
}

QSize TVexelButton::sizeHint() const
{
    const int width = 200;
    return QSize(width, heightForWidth(width));
}

void TVexelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = this->font();
    const bool over = underMouse() && isEnabled();
    font.setUnderline(over);
    painter.setFont(font);
    painter.setPen(palette().color(over ? QPalette::Link : QPalette::WindowText));
    if (hasFocus()) painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
}
