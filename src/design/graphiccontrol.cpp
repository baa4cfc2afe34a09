/*
 * Implements the base label object, a child widget of the design panel that paints itself, passes
 * its mouse events on to the panel or to the panel's handle in panel coordinates, raises
 * label-changed notifications when its bounds or flags change, builds its menu on first use and
 * clones itself through the object filer. Bounds changes run from SetBounds into
 * CheckBoundsChanged, which compares them with SavedBounds, notifies the panel and posts a rewrap
 * of the selection. The loading_ flag holds back these notifications until EndLoading, which also
 * calls Loaded so that ObjectMenu can build the menu. Printing reuses PaintObject, stretched into
 * the object's inch rectangle.
 */
#include "design/graphiccontrol.h"

#include "design/cursors.h"
#include "design/designpanel.h"
#include "design/objectfiler.h"
#include "design/selection.h"
#include "format/streamvalues.h"
#include "merge/currentrecord.h"
#include "platform/messages.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

TZGraphicControl::TZGraphicControl(QWidget *parent) : QWidget(parent)
{
    // Objects paint only their own shape; the label shows through the rest.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

TZGraphicControl::~TZGraphicControl()
{
    // Takes the object out of the panel's selection before it goes, but only when it sits on a
    // design panel.
    if (TZBasePanel *panel = Panel()) panel->Handle()->DeselectObject(this);
}

TZBasePanel *TZGraphicControl::Panel() const
{
    return qobject_cast<TZBasePanel *>(parentWidget());
}

void TZGraphicControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    // While loading, no check runs, so SavedBounds stays null; the first check after loading only
    // records the bounds and does not notify.
    if (!loading_) CheckBoundsChanged();
}

void TZGraphicControl::EndLoading()
{
    loading_ = false;
    Loaded();
}

void TZGraphicControl::Loaded()
{
    loaded_ = true;
}

QMenu *TZGraphicControl::ObjectMenu()
{
    // Before Loaded has run, this returns null and ShowObjectMenuAt shows nothing.
    if (!objectMenu_ && loaded_) {
        objectMenu_ = new QMenu(this);
        connect(objectMenu_, &QMenu::aboutToShow, this, [this] { PopupOpening(); });
        BuildMenuItems(objectMenu_);
    }
    return objectMenu_;
}

void TZGraphicControl::BuildMenuItems(QMenu *menu)
{
    menu->addAction(QStringLiteral("Bring To Front"), this, [this] {
        NotifyChanged();
        raise();
        // The handle is raised again so it stays above the object that was just brought forward.
        if (TZBasePanel *panel = Panel()) panel->Handle()->raise();
    });
    menu->addAction(QStringLiteral("Send To Back"), this, [this] {
        NotifyChanged();
        lower();
        if (TZBasePanel *panel = Panel()) panel->Handle()->ClearSelection();
    });
    // The menu is this object's child: a command that may free the object runs once the menu's
    // click is over, and not at all if the object is gone by then.
    auto command = [this](TZBasePanel::TObjectCommand which) {
        QMetaObject::invokeMethod(this, [this, which] {
            // Copy leaves the design unchanged, so it marks nothing as modified.
            if (which != TZBasePanel::CopyCommand) NotifyChanged();
            if (TZBasePanel *panel = Panel()) panel->ObjectCommand(this, which);
        }, Qt::QueuedConnection);
    };
    menu->addAction(QStringLiteral("Cut"), this, [command] { command(TZBasePanel::CutCommand); });
    menu->addAction(QStringLiteral("Copy"), this, [command] { command(TZBasePanel::CopyCommand); });
    menu->addAction(QStringLiteral("Delete"), this, [command] { command(TZBasePanel::DeleteCommand); });
    menu->addAction(QStringLiteral("Clone"), this, [this] { Clone(); });
    menu->addSeparator();
    // The action is kept so that SetLocked and PopupOpening can keep its check mark in step with
    // locked_.
    LockedMenuItem = menu->addAction(QStringLiteral("Locked"), this, [this] {
        SetLocked(!Locked());
    });
    LockedMenuItem->setCheckable(true);
    // This item only sets the flag; nothing in this menu clears it.
    menu->addAction(QStringLiteral("Unselectable"), this, [this] { SetUnselectable(true); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Center Vertically"), this, [this] { CenterVertically(); });
    menu->addAction(QStringLiteral("Center Horizontally"), this, [this] { CenterHorizontally(); });
}

void TZGraphicControl::SetLocked(bool locked)
{
    // An equal value returns at once, so setting the same value again raises no notification.
    if (locked == locked_) return;
    locked_ = locked;
    // During loading the flag is stored without touching the check mark or notifying.
    if (loading_) return;
    if (LockedMenuItem) LockedMenuItem->setChecked(locked_);
    NotifyChanged();
}

void TZGraphicControl::SetUnselectable(bool unselectable)
{
    if (unselectable == unselectable_) return;
    unselectable_ = unselectable;
    if (loading_) return;
    NotifyChanged();
    // An object that becomes unselectable also leaves the current selection.
    if (unselectable_)
        if (TZBasePanel *panel = Panel()) panel->Handle()->DeselectObject(this);
}

void TZGraphicControl::SetZoom(float newZoom)
{
    if (newZoom == zoomFactor_) return;
    // Rescale needs the old factor, so zoomFactor_ is updated only after the new geometry is set.
    setGeometry(zoomedGeometry_.Rescale(geometry(), zoomFactor_, newZoom));
    zoomFactor_ = newZoom;
    CheckBoundsChanged();
}

void TZGraphicControl::AdoptZoomFactor(float zoom)
{
    zoomFactor_ = zoom;
    // Only the factor changes and the geometry stays as it is; zoomedGeometry_ is reset instead of
    // being rescaled.
    zoomedGeometry_.Forget();
}

void TZGraphicControl::CheckBoundsChanged()
{
    // Guards against re-entry, because NotifyChanged or the handle reposition may move this object
    // again and call back here.
    if (InBoundsCheck) return;
    InBoundsCheck = true;
    const QRect current = geometry();
    if (SavedBounds.isNull()) SavedBounds = current; // the first check records without notifying
    if (current != SavedBounds) {
        NotifyChanged();
        SavedBounds = current;
        if (TZBasePanel *panel = Panel()) panel->PostRepositionHandles();
    }
    InBoundsCheck = false;
}

void TZGraphicControl::NotifyChanged()
{
    if (loading_) return; // what a stream sets is no change to the design
    TZBasePanel *panel = Panel();
    // While the panel prints, changes to objects do not mark the label as modified.
    if (panel && !panel->Printing()) panel->NotifyLabelChanged();
}

void TZGraphicControl::CenterVertically()
{
    TZBasePanel *panel = Panel();
    if (!panel) return;
    // Integer division: a panel height of 300 and an object height of 51 give 150 - 25 = 125.
    SetTop(panel->height() / 2 - Height() / 2);
    NotifyChanged();
    // Pending events, such as the posted handle reposition, are handled before the panel repaint
    // is queued.
    QCoreApplication::processEvents();
    panel->update();
}

void TZGraphicControl::CenterHorizontally()
{
    TZBasePanel *panel = Panel();
    if (!panel) return;
    SetLeft(panel->width() / 2 - Width() / 2);
    NotifyChanged();
    QCoreApplication::processEvents();
    panel->update();
}

void TZGraphicControl::ShowObjectMenuAt(const QPoint &globalPos)
{
    if (QMenu *menu = ObjectMenu()) menu->popup(globalPos);
}

QList<QRect> TZGraphicControl::SelectionGripRects(const QRect &bounds, bool single)
{
    // R is the bounds grown by 2 pixels, as (left, top, right, bottom) with right = left + width + 4.
    const int l = bounds.left() - 2, t = bounds.top() - 2;
    // For bounds (10, 20, 30 wide, 40 high): l = 8, t = 18, r = 42, b = 62.
    const int r = bounds.left() + bounds.width() + 2, b = bounds.top() + bounds.height() + 2;
    // The right and bottom arguments are exclusive while QRect's corners are inclusive, so each
    // square comes out 5 by 5 pixels.
    auto square = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); };
    QList<QRect> grips = {square(l, t, l + 5, t + 5), square(r - 5, t, r, t + 5),
                          square(r - 5, b - 5, r, b), square(l, b - 5, l + 5, b)};
    if (single) {
        // With l = 8 and r = 42, cx = 8 + 17 = 25, so the top middle grip spans x 23 to 27.
        const int cx = l + Trunc((r - l) * 0.5L);
        const int cy = t + Trunc((b - t) * 0.5L);
        grips << square(cx - 2, t, cx + 3, t + 5) << square(cx - 2, b - 5, cx + 3, b)
              << square(l, cy - 2, l + 5, cy + 3) << square(r - 5, cy - 2, r, cy + 3);
    }
    return grips;
}

void TZGraphicControl::DrawSelectionGrips(QPainter &panelPainter) const
{
    const TZBasePanel *panel = Panel();
    if (!panel) return;
    const TZHandle *handle = panel->Handle();
    if (handle->IndexOfSelected(this) < 0) return;
    const bool single = handle->SelectedCount() == 1;
    // One selected object gets the handle's main colour; in a multiple selection each object gets
    // the secondary colour.
    const QColor colour = single ? handle->Color() : handle->SecondaryColor();
    for (const QRect &grip : SelectionGripRects(geometry(), single)) panelPainter.fillRect(grip, colour);
}

void TZGraphicControl::PopupOpening()
{
    if (LockedMenuItem) LockedMenuItem->setChecked(locked_);
}

void TZGraphicControl::ApplyFont(const QFont &) {}
void TZGraphicControl::AdvanceCounter() {}
void TZGraphicControl::ResetCounter() {}
QRectF TZGraphicControl::InchRect(double top, double left) const
{
    const double ppi = ScreenPixelsPerInch();
    // At 96 pixels per inch, Left 48 gives left + 0.5 inches; the stored coordinates are those of
    // zoom 1.0.
    return QRectF(QPointF(left + Left() / ppi, top + Top() / ppi),
                  QPointF(left + (Left() + Width()) / ppi, top + (Top() + Height()) / ppi));
}

void TZGraphicControl::PrintTo(TReportPage &report, double top, double left)
{
    // The drawing is made at the object's pixel size and stretched by the report into the inch
    // rectangle.
    report.DrawInto(InchRect(top, left), QSizeF(Width(), Height()), [this](QPainter &painter) { PaintObject(painter); });
}
void TZGraphicControl::PaintObject(QPainter &) {}

void TZGraphicControl::paintEvent(QPaintEvent *)
{
    // The merge scope lasts for the whole paint, so PaintObject draws the shown record's values;
    // with no record, no scope is made.
    std::optional<TMergeScope> merging;
    if (const TZBasePanel *panel = Panel(); panel && panel->ShownRecord()) merging.emplace(*panel->ShownRecord());
    QPainter painter(this);
    PaintObject(painter);
}

void TZGraphicControl::leaveEvent(QEvent *event)
{
    if (TZBasePanel *panel = Panel()) panel->RestoreToolCursor();
    QWidget::leaveEvent(event);
}

void TZGraphicControl::mousePressEvent(QMouseEvent *event)
{
    if (TZBasePanel *panel = Panel())
        panel->ObjectMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TZGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    TZBasePanel *panel = Panel();
    if (!panel) return;
    // Event positions are relative to the object; adding pos() turns them into panel coordinates.
    const QPoint point = event->position().toPoint() + pos();
    TZHandle *handle = panel->Handle();
    // While the handle has captured the mouse during a drag, moves go to the handle in its own
    // coordinates.
    if (handle->Captured()) {
        handle->MouseMoveAt(point - handle->pos(), event->buttons());
        return;
    }
    if (panel->Pointing()) setCursor(HandPointCursor());
    else unsetCursor();
    panel->PanelMouseMove(point);
}

void TZGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    TZBasePanel *panel = Panel();
    if (!panel) return;
    const QPoint point = event->position().toPoint() + pos();
    TZHandle *handle = panel->Handle();
    // The release ends the handle's capture if it has one; otherwise the panel handles it.
    if (handle->Captured()) handle->MouseUpAt(point - handle->pos(), event->button(), event->modifiers());
    else panel->PanelMouseUp(point, event->button(), event->modifiers());
}

void TZGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (TZBasePanel *panel = Panel()) panel->DoubleClickAt(event->position().toPoint() + pos(), this);
}

TZGraphicControl *TZGraphicControl::Clone()
{
    TZBasePanel *panel = Panel();
    if (!panel) return nullptr;
    TZLabelObjectFiler filer;
    try {
        filer.CloneObject(*this, panel->Owner(), *panel);
    } catch (const TStreamError &error) {
        ShowError(error.Message());
        return nullptr;
    }
    // Pending events are handled before the panel's objects are listed.
    QCoreApplication::processEvents();
    // The copy is the last child of this object's class.
    TZGraphicControl *copy = nullptr;
    const QList<TZGraphicControl *> objects = panel->Objects();
    for (auto it = objects.rbegin(); it != objects.rend() && !copy; ++it)
        if ((*it) != this && (*it)->metaObject()->inherits(metaObject())) copy = *it;
    if (!copy) return nullptr;
    copy->SetTop(Top() + 25);
    copy->raise();
    TZHandle *handle = panel->Handle();
    if (handle->IndexOfSelected(this) >= 0) {
        handle->DeselectObject(this);
        handle->SelectObject(copy);
        // Stops the handle's capture so it is not left dragging after the selection swap.
        handle->ReleaseCapture();
    }
    // Gives the new copy the panel's zoom factor.
    panel->AttachAllObjects();
    // Keeps the handle above the copy that was raised earlier.
    handle->raise();
    NotifyChanged();
    return copy;
}
