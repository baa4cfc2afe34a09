/*
 * Keeps the design panel's selection as QPointers, so destroyed objects drop out of Selection().
 * This transparent widget sits over their bounding box with a margin of two to three pixels and
 * paints each object's grips. A press either starts a drag or passes to the panel. Moves show the
 * rectangle from DraggedRect as a frame on the panel's band overlay, and the release applies it
 * through SetHandleBounds, which moves every unlocked object by the handle's change. Arrow keys
 * move or size a separate inclusive frame the same way, applied on key release.
 */
#include "design/selection.h"

#include "design/bandoverlay.h"
#include "design/cursors.h"
#include "design/designpanel.h"
#include "design/graphiccontrol.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace {
constexpr qint64 kDragDelayMs = 10;   // movement sooner than this after the press is not a drag
constexpr qint64 kClickTimeMs = 150;  // a release sooner than this after the press is a click
constexpr int kMinimumSize = 5;
constexpr int kNear = 8;              // how close the pointer must be to a grip

// SX and SY: a value snapped down to the pitch (division truncating toward zero).
int Snap(int value, int pitch)
{
    // With pitch 8, 13 snaps to 8 and -3 snaps to 0, so negative values move toward zero rather
    // than down.
    return pitch * (value / pitch);
}
} // namespace

// Starts small, hidden and disabled until the first SelectObject; mouse tracking lets moves
// without a button update the grip cursor.
TZHandle::TZHandle(TZBasePanel *panel) : QWidget(panel)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(24, 24);
    setEnabled(false);
    hide();
}

TZBasePanel *TZHandle::Panel() const
{
    return static_cast<TZBasePanel *>(parentWidget());
}

void TZHandle::SetGrid(int pitch)
{
    // The remembered pitch always changes, but the effective one only while snapping is on. With
    // snapping off, SetGrid(4) leaves the pitch at 1 until SetSnapToGrid(true).
    storedGridX_ = storedGridY_ = pitch;
    if (SnapToGrid()) gridX_ = gridY_ = pitch;
}

void TZHandle::SetSnapToGrid(bool snap)
{
    // SnapToGrid is derived from the effective pitches, so a remembered pitch of 1 leaves snapping
    // off even after this call.
    if (snap) {
        gridX_ = storedGridX_;
        gridY_ = storedGridY_;
    } else {
        gridX_ = gridY_ = 1;
    }
}

void TZHandle::SetBoundsQuietly(const QRect &bounds)
{
    // Unlike SetHandleBounds, this moves only the widget and leaves the objects alone.
    setGeometry(bounds);
    update();
}

void TZHandle::SelectObject(TZGraphicControl *object)
{
    if (object && object->Unselectable()) return;
    // Recorded even for an object already selected, so a press on it can still turn into a drag
    // after kDragDelayMs.
    mouseDownTick_ = TickCount();
    if (!object || IndexOfSelected(object) >= 0) return;
    setCursor(HandGrabCursor());
    const QRect o = object->geometry();
    // The handle reaches 2 pixels before and 3 after the objects. An object at (10,20) of size
    // 30x40 gives (8,18,35,45); adding one at (50,10) of size 20x20 grows the handle to
    // (8,8,65,55).
    if (SelectedCount() > 0) {
        const int left = qMin(x(), o.left() - 2);
        const int top = qMin(y(), o.top() - 2);
        const int right = qMax(x() + width() - 3, o.left() + o.width());
        const int bottom = qMax(y() + height() - 3, o.top() + o.height());
        SetBoundsQuietly(QRect(left, top, right - left + 3, bottom - top + 3));
    } else {
        Panel()->BandOverlay()->HideFrame();
        setEnabled(true);
        show();
        SetBoundsQuietly(QRect(o.left() - 2, o.top() - 2, o.width() + 5, o.height() + 5));
    }
    // Appended after the bounds change, so Selection() keeps the order of selection and
    // SelectedObject(0) is the first one chosen.
    selection_.append(object);
    gripZone_ = 0;
    raise();
    captured_ = true;
    // Focus, which the arrow keys need, is taken only when the widget can accept it.
    if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    Panel()->update();
}

void TZHandle::DeselectObject(const TZGraphicControl *object)
{
    const int index = IndexOfSelected(object);
    if (index < 0) return;
    selection_.removeAt(index);
    const QList<TZGraphicControl *> rest = Selection();
    // The box is rebuilt from the remaining objects with the same margins that SelectObject uses.
    if (!rest.isEmpty()) {
        const QRect first = rest.first()->geometry();
        int left = first.left() - 2, top = first.top() - 2;
        int w = first.width() + 3, h = first.height() + 3;
        for (const TZGraphicControl *o : rest) {
            const QRect r = o->geometry();
            const int right = qMax(left + w - 3, r.left() + r.width());
            const int bottom = qMax(top + h - 3, r.top() + r.height());
            left = qMin(left, r.left() - 2);
            top = qMin(top, r.top() - 2);
            w = right - left + 3;
            h = bottom - top + 3;
        }
        SetBoundsQuietly(QRect(left, top, w, h));
    } else {
        locked_ = false;
        setEnabled(false);
        hide();
        Panel()->BandOverlay()->HideFrame();
    }
    Panel()->update();
}

void TZHandle::ClearSelection()
{
    selection_.clear();
    locked_ = false;
    captured_ = false;
    dragging_ = false;
    hide();
    resize(24, 24);
    setEnabled(false);
    // Unlike the other methods, this one tolerates a panel without a band overlay.
    if (Panel()->BandOverlay()) Panel()->BandOverlay()->HideFrame();
    Panel()->update();
}

int TZHandle::SelectedCount() const
{
    return Selection().size();
}

TZGraphicControl *TZHandle::SelectedObject(int index) const
{
    const QList<TZGraphicControl *> list = Selection();
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

int TZHandle::IndexOfSelected(const TZGraphicControl *object) const
{
    // The index is into Selection(), so entries for destroyed objects are not counted; a null
    // object gives -1.
    return object ? Selection().indexOf(const_cast<TZGraphicControl *>(object)) : -1;
}

QList<TZGraphicControl *> TZHandle::Selection() const
{
    QList<TZGraphicControl *> list;
    for (const auto &object : selection_)
        if (object) list << object.data();
    return list;
}

TZGraphicControl *TZHandle::ObjectAtPoint(const QPoint &panelPoint) const
{
    for (TZGraphicControl *object : Selection())
        if (object->geometry().adjusted(-2, -2, 2, 2).contains(panelPoint)) return object;
    return nullptr;
}

void TZHandle::RepositionFrame()
{
    const QList<TZGraphicControl *> objects = Selection();
    if (objects.isEmpty()) return;
    // One object at (10,20) of size 30x40 gives handle bounds (8,18,36,46).
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TZGraphicControl *o : objects) {
        left = qMin(left, o->Left());
        top = qMin(top, o->Top());
        right = qMax(right, o->Left() + o->Width());
        bottom = qMax(bottom, o->Top() + o->Height());
    }
    raise();
    SetBoundsQuietly(QRect(left - 2, top - 2, right - left + 6, bottom - top + 6));
    Panel()->update();
}

void TZHandle::BringSelectionToFront()
{
    if (Selection().isEmpty() || locked_) return;
    for (TZGraphicControl *object : Selection()) object->raise();
    // The handle is raised after the objects, whichever way they moved, so it stays above them to
    // take the mouse.
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TZHandle::SendSelectionToBack()
{
    if (Selection().isEmpty() || locked_) return;
    for (TZGraphicControl *object : Selection()) object->lower();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TZHandle::SetHandleBounds(const QRect &bounds)
{
    inSetBounds_ = true;
    const QRect old = geometry();
    // Each object shifts by the handle's move and grows by the handle's change in size, not in
    // proportion. Widening the handle from 35 to 45 makes every unlocked selected object 10 pixels
    // wider.
    for (TZGraphicControl *object : Selection()) {
        if (object->Locked()) continue;
        const QRect o = object->geometry();
        // Never smaller than a pixel, however far a grip is pulled.
        object->SetBounds(bounds.left() + o.left() - old.left(), bounds.top() + o.top() - old.top(),
                          qMax(1, bounds.width() + o.width() - old.width()),
                          qMax(1, bounds.height() + o.height() - old.height()));
    }
    SetBoundsQuietly(bounds);
    inSetBounds_ = false;
}

int TZHandle::GripZoneAt(const QPoint &p, const QSize &size)
{
    // Later tests override earlier ones, so on a small handle a mid-edge grip wins over a corner.
    // On a 20x20 handle, (3,3) is zone 1 but (5,2) is zone 5, because 5 lies within 6 of the
    // middle at 10. Zones 1 to 4 are the top-left, top-right, bottom-left and bottom-right
    // corners; zones 5 to 8 are the top, left, bottom and right edges.
    const int right = size.width(), bottom = size.height();
    auto near = [](int a, int b) { return qAbs(a - b) < kNear; };
    const bool middleX = qAbs(p.x() - static_cast<int>(right * 0.5)) < 6;
    const bool middleY = qAbs(p.y() - static_cast<int>(bottom * 0.5)) < 6;
    int zone = 0;
    if (near(p.x(), 0) && near(p.y(), 0)) zone = 1;
    if (near(p.x(), right) && near(p.y(), bottom)) zone = 4;
    if (near(p.x(), right) && near(p.y(), 0)) zone = 2;
    if (near(p.x(), 0) && near(p.y(), bottom)) zone = 3;
    if (middleX && near(p.y(), 0)) zone = 5;
    if (middleX && near(p.y(), bottom)) zone = 7;
    if (middleY && near(p.x(), 0)) zone = 6;
    if (middleY && near(p.x(), right)) zone = 8;
    return zone;
}

QRect TZHandle::DraggedRect(const QPoint &point, int zone) const
{
    const int dx = point.x() - dragOrigin_.x(), dy = point.y() - dragOrigin_.y();
    const int L = x(), T = y(), W = width(), H = height();
    // Positions snap as absolute panel coordinates, and sizes snap and then lose a pixel. With
    // pitch 8, L 16, W 35 and dx 10, the new left is 24 and the new width is 39.
    const int sl = Snap(L + dx, gridX_), st = Snap(T + dy, gridY_);
    const int sw = Snap(W + dx, gridX_) - 1, sh = Snap(H + dy, gridY_) - 1;
    int left = L, top = T, w = W, h = H;
    switch (zone) {
    case 0: left = sl; top = st; break;
    // Dragging the left or top edge keeps the opposite edge fixed by recomputing the width from
    // the moved left: L 16, W 35 and left 8 give a width of 43.
    case 1: left = sl; top = st; w = W + L - left; h = H + T - top; break;
    case 2: top = st; w = sw; h = H + T - top; break;
    case 3: left = sl; w = W + L - left; h = sh; break;
    case 4: w = sw; h = sh; break;
    case 5: top = st; h = H + T - top; break;
    case 6: left = sl; w = W + L - left; break;
    case 7: h = sh; break;
    case 8: w = sw; break;
    default: break;
    }
    return QRect(left, top, qMax(w, kMinimumSize), qMax(h, kMinimumSize));
}

QPoint TZHandle::Clamped(const QPoint &point) const
{
    const QWidget *panel = parentWidget();
    // The point may range from the panel's left or top edge to its right or bottom edge, so a drag
    // stops at the panel border.
    return QPoint(qBound(-x(), point.x(), panel->width() - x()), qBound(-y(), point.y(), panel->height() - y()));
}

void TZHandle::ShowDragFrame(const QRect &r)
{
    // The frame is drawn around the objects' box, 2 pixels in at the top left and 3 at the bottom
    // right, with inclusive corners.
    Panel()->BandOverlay()->ShowFrame(QRect(QPoint(r.left() + 2, r.top() + 2),
                                            QPoint(r.left() + r.width() - 3, r.top() + r.height() - 3)));
}

void TZHandle::MouseDownAt(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    TZBasePanel *panel = Panel();
    const QPoint panelPoint = point + pos();
    // With a drawing tool chosen, the handle does not get in the way: the press goes to the panel
    // in panel coordinates.
    if (!panel->Pointing()) {
        unsetCursor();
        panel->DispatchMouseDown(panelPoint, button, modifiers);
        return;
    }
    if (button == Qt::LeftButton) {
        mouseDownTick_ = TickCount();
        captured_ = true;
        // With any selection, the press begins a drag at once unless the handle is locked, and the
        // panel still handles the press either way.
        if (PointOnSelection(panelPoint) || SelectedCount() > 0) {
            if (!locked_) {
                dragOrigin_ = point;
                dragging_ = true;
            }
            panel->HandleMouseDown(panelPoint, modifiers);
        }
    } else if (button == Qt::RightButton) {
        TZGraphicControl *object = ObjectAtPoint(panelPoint);
        // The object menu appears only for a single selected object under the pointer; anything
        // else opens the panel menu.
        if (object && SelectedCount() == 1) object->ShowObjectMenuAt(mapToGlobal(point));
        else panel->PanelMenu()->popup(mapToGlobal(point));
    } else {
        unsetCursor();
        panel->DispatchMouseDown(panelPoint, button, modifiers);
    }
}

void TZHandle::MouseMoveAt(const QPoint &point, Qt::MouseButtons buttons)
{
    if (!Panel()->Pointing()) {
        setCursor(DrawingToolCursor());
        return;
    }
    // The press of a double-click must not leave a drag behind, so the first move after it cancels
    // one.
    if (ignoreClick_) {
        ignoreClick_ = false;
        dragging_ = false;
    }
    // A drag not begun at the press starts, from the current point, once more than kDragDelayMs
    // have passed since it; this move shows no frame.
    if ((buttons & Qt::LeftButton) && !dragging_ && mouseDownTick_ > 0) {
        if (TickCount() - mouseDownTick_ > kDragDelayMs && !locked_) {
            dragOrigin_ = point;
            dragging_ = true;
        }
        return;
    }
    if (!(buttons & Qt::LeftButton)) captured_ = false;
    if (!dragging_) {
        setCursor(HandGrabCursor());
        gripZone_ = 0;
        // Grips work only for a single selection. The cursor table is indexed by zone, and zone 0
        // keeps the hand cursor.
        if (SelectedCount() == 1) {
            gripZone_ = GripZoneAt(point, size());
            static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                                     Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                     Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::SizeHorCursor};
            if (gripZone_ > 0) setCursor(shapes[gripZone_]);
        }
        return;
    }
    ShowDragFrame(DraggedRect(Clamped(point), gripZone_));
}

void TZHandle::MouseUpAt(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    TZBasePanel *panel = Panel();
    // A release within kClickTimeMs of the press counts as a click: the origin becomes the release
    // point, so the comparison below finds no movement unless the point was clamped.
    if (dragging_ && TickCount() - mouseDownTick_ < kClickTimeMs) dragOrigin_ = point;
    mouseDownTick_ = 0;
    captured_ = false;
    if (!dragging_ || button != Qt::LeftButton) {
        panel->DispatchMouseUp(point + pos(), button, modifiers);
        return;
    }
    const QPoint clamped = Clamped(point);
    if (clamped != dragOrigin_) SetHandleBounds(DraggedRect(clamped, gripZone_));
    panel->BandOverlay()->HideFrame();
    setFocus(Qt::MouseFocusReason);
    dragging_ = false;
    unsetCursor();
    panel->update();
    update();
}

void TZHandle::mousePressEvent(QMouseEvent *event)
{
    MouseDownAt(event->position().toPoint(), event->button(), event->modifiers());
}

void TZHandle::mouseMoveEvent(QMouseEvent *event)
{
    MouseMoveAt(event->position().toPoint(), event->buttons());
}

void TZHandle::mouseReleaseEvent(QMouseEvent *event)
{
    MouseUpAt(event->position().toPoint(), event->button(), event->modifiers());
}

void TZHandle::mouseDoubleClickEvent(QMouseEvent *event)
{
    ignoreClick_ = true;
    Panel()->DoubleClickAt(event->position().toPoint() + pos(), nullptr);
}

void TZHandle::leaveEvent(QEvent *event)
{
    if (!dragging_) Panel()->RestoreToolCursor();
    QWidget::leaveEvent(event);
}

void TZHandle::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // The first arrow press takes the frame from the handle bounds minus their margins. Later
        // presses, repeats included, move only the frame, and the objects change on release.
        if (!keyFrameActive_) {
            keyFrame_ = QRect(QPoint(x() + 2, y() + 2), QPoint(x() + width() - 3, y() + height() - 3));
            keyFrameActive_ = true;
        }
        const QWidget *panel = parentWidget();
        const int w = keyFrame_.right() - keyFrame_.left() + 1;
        const int h = keyFrame_.bottom() - keyFrame_.top() + 1;
        // Shift sizes instead of moving, but only for a single selection, by moving the right or
        // bottom edge; shrinking stops at 10 pixels.
        const bool resize = (event->modifiers() & Qt::ShiftModifier) && SelectedCount() == 1;
        switch (key) {
        case Qt::Key_Left:
            if (resize) { if (w > 10) keyFrame_.setRight(keyFrame_.right() - 1); }
            else if (keyFrame_.left() > 0) keyFrame_.translate(-1, 0);
            break;
        case Qt::Key_Up:
            if (resize) { if (h > 10) keyFrame_.setBottom(keyFrame_.bottom() - 1); }
            else if (keyFrame_.top() > 0) keyFrame_.translate(0, -1);
            break;
        case Qt::Key_Right:
            // Growing or moving right or down stops at the panel's edge. In a panel 100 wide, a
            // frame whose right edge is 99 still moves to 100 and then stops.
            if (panel->width() >= w + keyFrame_.left()) {
                if (resize) keyFrame_.setRight(keyFrame_.right() + 1);
                else keyFrame_.translate(1, 0);
            }
            break;
        case Qt::Key_Down:
            if (panel->height() >= h + keyFrame_.top()) {
                if (resize) keyFrame_.setBottom(keyFrame_.bottom() + 1);
                else keyFrame_.translate(0, 1);
            }
            break;
        }
        Panel()->BandOverlay()->ShowFrame(keyFrame_);
        event->accept();
    }
    Panel()->KeyDown(event);
}

void TZHandle::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are skipped, so holding a key keeps adding steps; the real release
    // applies the frame.
    if (keyFrameActive_ && !event->isAutoRepeat()) {
        Panel()->BandOverlay()->HideFrame();
        keyFrameActive_ = false;
        SetHandleBounds(QRect(keyFrame_.left() - 2, keyFrame_.top() - 2, keyFrame_.right() - keyFrame_.left() + 5,
                              keyFrame_.bottom() - keyFrame_.top() + 5));
        update();
        Panel()->update();
    }
    QWidget::keyReleaseEvent(event);
}

void TZHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The grips are drawn in the panel's coordinates; this widget lies over them.
    painter.translate(-pos());
    for (const TZGraphicControl *object : Selection()) object->DrawSelectionGrips(painter);
}
