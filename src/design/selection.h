#pragma once
#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class TZGraphicControl;
class TZBasePanel;

enum TGridSize { gs4x4, gs8x8 };

// The selection of the design panel: the ordered list of selected objects, and a transparent
// child of the panel kept over their bounding box. Dragging inside it moves the selection,
// dragging a grip of a single selection resizes it, and the arrow keys nudge it.
class TZHandle : public QWidget
{
    Q_OBJECT
public:
    explicit TZHandle(TZBasePanel *panel);

    QColor Color() const { return color_; }
    void SetColor(const QColor &c) { color_ = c; update(); }
    QColor SecondaryColor() const { return secondaryColor_; }
    void SetSecondaryColor(const QColor &c) { secondaryColor_ = c; update(); }
    bool Locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

    // Effective snapping pitches (1 = no snapping) and the remembered ones.
    int GridX() const { return gridX_; }
    int GridY() const { return gridY_; }
    void SetGrid(int pitch);
    bool SnapToGrid() const { return gridX_ > 1 || gridY_ > 1; }
    void SetSnapToGrid(bool snap);

    void SelectObject(TZGraphicControl *object);
    void DeselectObject(const TZGraphicControl *object);
    void ClearSelection();
    int SelectedCount() const;
    TZGraphicControl *SelectedObject(int index) const;
    int IndexOfSelected(const TZGraphicControl *object) const;
    QList<TZGraphicControl *> Selection() const;
    // The first selected object whose bounds grown by 2 pixels contain the panel point.
    TZGraphicControl *ObjectAtPoint(const QPoint &panelPoint) const;
    bool PointOnSelection(const QPoint &panelPoint) const { return ObjectAtPoint(panelPoint) != nullptr; }

    // Wraps the selection again after objects moved or changed size.
    void RepositionFrame();
    void BringSelectionToFront();
    void SendSelectionToBack();
    // Moves and resizes every selected object that is not locked by the handle's own change.
    void SetHandleBounds(const QRect &bounds);

    // The part of the handle under the pointer: 0 moves, 1 ... 8 are the grips.
    int GripZone() const { return gripZone_; }
    static int GripZoneAt(const QPoint &point, const QSize &size);
    // The handle's bounds after a drag from DragOrigin to point in the given zone.
    QRect DraggedRect(const QPoint &point, int zone) const;
    bool Dragging() const { return dragging_; }
    // After a selection by a press on an object the handle follows the mouse until the release.
    bool Captured() const { return captured_; }
    void ReleaseCapture() { captured_ = false; }

    // Mouse and key steps, in handle coordinates; objects forward to them while captured.
    void MouseDownAt(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MouseMoveAt(const QPoint &point, Qt::MouseButtons buttons);
    void MouseUpAt(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    TZBasePanel *Panel() const;
    QPoint Clamped(const QPoint &point) const;
    void ShowDragFrame(const QRect &handleRect);
    void SetBoundsQuietly(const QRect &bounds);

    QList<QPointer<TZGraphicControl>> selection_;
    QColor color_ = Qt::black;
    QColor secondaryColor_ = QColor(0x80, 0x80, 0x80);
    bool locked_ = false;
    int gridX_ = 1, gridY_ = 1;
    int storedGridX_ = 8, storedGridY_ = 8;
    qint64 mouseDownTick_ = 0;
    QPoint dragOrigin_;
    bool dragging_ = false;
    bool captured_ = false;
    int gripZone_ = 0;
    QRect keyFrame_; // left, top, right, bottom inclusive
    bool keyFrameActive_ = false;
    bool ignoreClick_ = false;
    bool inSetBounds_ = false;
};
