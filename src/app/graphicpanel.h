#pragma once
#include <QWidget>

// A decorative bar painted like a raised panel: an outer bevel and the face colour.
class TGraphicPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphicPanel(QWidget *parent = nullptr);
    bool Lowered() const { return lowered_; }
    void SetLowered(bool lowered) { lowered_ = lowered; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool lowered_ = false;
};
