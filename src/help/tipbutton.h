#pragma once
#include <QPushButton>

// The quick tips' buttons: a caption that wraps over as many lines as it needs, underlined while
// the mouse is over it.
class TVexelButton : public QPushButton
{
    Q_OBJECT
public:
    TVexelButton(const QString &caption, QWidget *parent);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
