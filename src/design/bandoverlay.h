#pragma once
#include <QWidget>

// The dotted frames drawn over the label while the mouse or the arrow keys move something: the
// rubber band, the drag frame and the nudge frame. It lies over the whole panel and lets every
// click through.
class TZBandOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit TZBandOverlay(QWidget *panel);
    // Shows the frame (left, top, right, bottom inclusive), or hides it for an empty rectangle.
    void ShowFrame(const QRect &frame);
    void HideFrame() { ShowFrame(QRect()); }
    QRect Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect frame_;
};
