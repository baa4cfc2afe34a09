/*
 * Keeps the panel's selection as an ordered list of guarded object pointers and shows it as a
 * transparent overlay fitted around the selected objects, on which their grips are painted.
 * Selecting and deselecting refit the overlay and show or hide it. Entries whose objects were
 * destroyed stay listed but are skipped by Selection(), so SelectedCount() can exceed the size of
 * that list.
 */
#include "design/zhandle.h"

#include "design/zgraphc.h"

#include <QPainter>

TZHandle::TZHandle(QWidget *panel) : QWidget(panel)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Dragging and resizing with the mouse arrive with the selection tool; until then clicks
    // go through to the panel and the objects.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(24, 24);
    setEnabled(false);
    hide();
}

void TZHandle::SetGrid(int pitch)
{
    storedGridX_ = storedGridY_ = pitch;
    // While snapping is off the pitch is only remembered: SetGrid(4) leaves GridX() at 1 until
    // SetSnapToGrid(true) makes it 4. With snapping on, SetGrid(1) makes SnapToGrid() report
    // false.
    if (SnapToGrid()) gridX_ = gridY_ = pitch;
}

void TZHandle::SetSnapToGrid(bool snap)
{
    if (snap) {
        gridX_ = storedGridX_;
        gridY_ = storedGridY_;
    } else {
        gridX_ = gridY_ = 1;
    }
}

void TZHandle::SelectObject(TZGraphicControl *object)
{
    // Null, unselectable and already selected objects are ignored, so each object is listed once.
    if (!object || object->Unselectable() || IndexOfSelected(object) >= 0) return;
    selection_.append(object);
    RepositionFrame();
    setEnabled(true);
    show();
}

void TZHandle::DeselectObject(const TZGraphicControl *object)
{
    const int index = IndexOfSelected(object);
    if (index < 0) return;
    selection_.removeAt(index);
    if (!selection_.isEmpty()) {
        RepositionFrame();
    } else {
        // Removing the last object also unlocks the selection and hides the overlay.
        locked_ = false;
        setEnabled(false);
        hide();
    }
    if (parentWidget()) parentWidget()->update();
}

void TZHandle::ClearSelection()
{
    selection_.clear();
    locked_ = false;
    hide();
    resize(24, 24);
    setEnabled(false);
}

TZGraphicControl *TZHandle::SelectedObject(int index) const
{
    return index >= 0 && index < selection_.size() ? selection_[index].data() : nullptr;
}

int TZHandle::IndexOfSelected(const TZGraphicControl *object) const
{
    for (int i = 0; i < selection_.size(); ++i)
        if (selection_[i] == object) return i;
    return -1;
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
    QRect box = objects.first()->geometry();
    // Example: objects at (10,10) 20x20 and (40,5) 10x10 give a box at (10,5) 40x25, so the
    // overlay goes to (8,3) 46x31.
    for (const TZGraphicControl *object : objects) box = box.united(object->geometry());
    raise();
    setGeometry(box.left() - 2, box.top() - 2, box.width() + 6, box.height() + 6);
    update();
}

void TZHandle::BringSelectionToFront()
{
    if (selection_.isEmpty() || locked_) return;
    for (TZGraphicControl *object : Selection()) object->raise();
    // Raising the objects puts them over the overlay, so the overlay is raised after them.
    raise();
}

void TZHandle::SendSelectionToBack()
{
    if (selection_.isEmpty() || locked_) return;
    for (TZGraphicControl *object : Selection()) object->lower();
    raise();
}

void TZHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The grips are drawn in the panel's coordinates; this widget lies over them.
    painter.translate(-pos());
    for (const TZGraphicControl *object : Selection()) object->DrawSelectionGrips(painter);
}
