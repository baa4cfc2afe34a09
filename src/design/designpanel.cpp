/*
 * The label design panel: label objects are child widgets, found by scanning children(), and the
 * panel paints the label behind them into an offscreen image. Mouse input on the empty label
 * becomes a rubber band, drawn by overlay_, that either selects objects in pointing mode or is
 * handed on as the rectangle of a new object. The selection lives in handle_, which every command
 * consults and which must drop an object before it is deleted. Cut and copy write objects to a
 * scratch clipboard file through TZLabelObjectFiler, and paste reads them back from it.
 * LabelChangedEvent is raised for each edit except while a zoom is in progress.
 */
#include "design/designpanel.h"

#include "design/bandoverlay.h"
#include "design/cursors.h"
#include "design/graphiccontrol.h"
#include "design/objectfiler.h"
#include "format/streamvalues.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "platform/numeric.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCornerEllipse = 24; // the rounded outline's corner ellipse, the same at every zoom

// An 8 x 8 cell of the grid: green dots on white, so that AND-ing it darkens only the dots.
QImage GridCell(TGridSize size)
{
    // Tiled over the label, one dot per cell gives a dot every 8 pixels; gs4x4 adds three more
    // dots, so they fall every 4 pixels, the same spacing the handle is given for snapping.
    QImage cell(8, 8, QImage::Format_RGB32);
    cell.fill(Qt::white);
    const QRgb green = qRgb(0, 0x80, 0);
    cell.setPixel(2, 2, green);
    if (size == gs4x4) {
        cell.setPixel(6, 2, green);
        cell.setPixel(2, 6, green);
        cell.setPixel(6, 6, green);
    }
    return cell;
}

} // namespace

TZBasePanel::TZBasePanel(QWidget *parent) : QWidget(parent)
{
    // The paint covers the whole area, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Click focus lets the panel receive the copy, paste, cut and delete keys handled by KeyDown
    // once it has been clicked.
    setFocusPolicy(Qt::ClickFocus);
    overlay_ = new TZBandOverlay(this);
    // handle_ holds the selection and its frame; several commands raise it again so it stays above
    // the objects.
    handle_ = new TZHandle(this);
    // The destructor removes these two files only when ownsScratchFiles_ is set.
    clipboardFile_ = WritableFolder() + QStringLiteral("Clipbrd.tmp");
    tempFile_ = WritableFolder() + QStringLiteral("TempFile.tmp");
    BuildPanelMenu();
}

TZBasePanel::~TZBasePanel()
{
    if (!ownsScratchFiles_) return;
    QFile::remove(clipboardFile_);
    QFile::remove(tempFile_);
}

QObject *TZBasePanel::Owner() const
{
    // Without an owner the panel itself is the scope in which unique names are chosen and loaded
    // objects are placed.
    return owner_ ? owner_ : const_cast<TZBasePanel *>(this);
}

void TZBasePanel::SetDrawOutline(bool draw)
{
    drawOutline_ = draw;
    update();
}

void TZBasePanel::ShowRecord(TMergeRecord *record)
{
    shownRecord_ = record;
    // Only the pointer is stored; every object is repainted afterwards.
    for (TZGraphicControl *object : Objects()) object->update();
}

void TZBasePanel::SetPicture(const TPanelPicture &picture)
{
    picture_ = picture;
    update();
}

void TZBasePanel::SetColorPicture(const TPanelPicture &picture)
{
    colorPicture_ = picture;
    update();
}

void TZBasePanel::SetShape(TLabelShapeType shape)
{
    if (shape == shape_) return;
    shape_ = shape;
    update();
}

void TZBasePanel::SetGridSize(TGridSize size)
{
    if (size == gridSize_) return;
    gridSize_ = size;
    // The grid spacing is handed to the handle in pixels: 4 for gs4x4, otherwise 8.
    handle_->SetGrid(size == gs4x4 ? 4 : 8);
    update();
}

void TZBasePanel::SetShowGrid(bool show)
{
    if (show == showGrid_) return;
    showGrid_ = show;
    update();
}

void TZBasePanel::SetSnapToGrid(bool snap)
{
    snapToGrid_ = snap;
    // The spacing is sent again on enabling, so snapping uses the current grid size.
    if (snap) handle_->SetGrid(gridSize_ == gs4x4 ? 4 : 8);
    handle_->SetSnapToGrid(snap);
}

QList<TZGraphicControl *> TZBasePanel::Objects() const
{
    QList<TZGraphicControl *> objects;
    // Only TZGraphicControl children count, in the children list order, which later loops walk
    // backwards so the widget stacked on top is met first.
    for (QObject *child : children())
        if (auto *object = qobject_cast<TZGraphicControl *>(child)) objects << object;
    return objects;
}

void TZBasePanel::SetZoom(float newZoom)
{
    if (newZoom == zoomFactor_) return;
    zooming_ = true;
    // A zero factor is replaced by 1 so the rescale starts from a usable factor; for example,
    // going from 1.0 to 2.0 resizes the panel from its current rect by both factors, then every
    // object receives 2.0.
    if (zoomFactor_ * 10 == 0) zoomFactor_ = 1.0f;
    resize(zoomedSize_.Rescale(rect(), zoomFactor_, newZoom).size());
    zoomFactor_ = newZoom;
    for (TZGraphicControl *object : Objects()) object->SetZoom(newZoom);
    // Pending resize and repaint events are handled while zooming_ is still set, so any
    // NotifyLabelChanged they cause emits nothing.
    QCoreApplication::processEvents();
    zooming_ = false;
}

void TZBasePanel::AddObject(TZGraphicControl *object, const QRect &rect)
{
    // The object is hidden while being reparented and sized, and shown only once it has its bounds
    // and zoom.
    object->hide();
    object->setParent(this);
    object->setObjectName(MakeUniqueName(QStringLiteral("Special")));
    // The size is at least 10 x 15, so a band of 3 x 4 pixels still yields a 10 x 15 object.
    object->SetBounds(rect.left(), rect.top(), qMax(rect.width(), 10), qMax(rect.height(), 15));
    object->AdoptZoomFactor(zoomFactor_);
    object->show();
    // Raising the handle keeps the selection frame above the object just added.
    handle_->raise();
    NotifyLabelChanged();
    QCoreApplication::processEvents();
}

QString TZBasePanel::MakeUniqueName(const QString &prefix) const
{
    // Names in use are gathered from the owner, all its descendants and the panel's objects; the
    // first free one from prefix1 to prefix1000 is returned, e.g. Special3 when Special1 and
    // Special2 are taken, and an empty string when all 1000 are used.
    const QObject *owner = Owner();
    QSet<QString> used;
    used.insert(owner->objectName());
    for (const QObject *component : owner->findChildren<QObject *>()) used.insert(component->objectName());
    for (const TZGraphicControl *object : Objects()) used.insert(object->objectName());
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!used.contains(name)) return name;
    }
    return QString();
}

void TZBasePanel::AttachAllObjects()
{
    // Gives every object the panel's current zoom factor, as freshly loaded objects need.
    for (TZGraphicControl *object : Objects()) object->AdoptZoomFactor(zoomFactor_);
}

void TZBasePanel::NotifyLabelChanged()
{
    if (!zooming_) emit LabelChangedEvent(this);
}

void TZBasePanel::PostRepositionHandles()
{
    // Queued, so the frame is repositioned only after control returns to the event loop and
    // pending moves and resizes have been handled.
    QMetaObject::invokeMethod(this, [this] { handle_->RepositionFrame(); }, Qt::QueuedConnection);
}

void TZBasePanel::RestoreToolCursor()
{
    // pointing_ marks selection mode, with the arrow; otherwise the drawing tool cursor is shown.
    if (pointing_) setCursor(Qt::ArrowCursor);
    else setCursor(DrawingToolCursor());
}

void TZBasePanel::ObjectCommand(TZGraphicControl *object, TObjectCommand command)
{
    // An object that is part of the selection acts for the whole selection.
    if (handle_->IndexOfSelected(object) >= 0) {
        SelectionCommand(command);
        return;
    }
    try {
        TZLabelObjectFiler filer;
        switch (command) {
        case PasteCommand:
            PasteObjects();
            return;
        case CutCommand:
        case CopyCommand:
            // If saving throws, the catch below is reached before the cut deletes anything, so a
            // failed cut keeps the object.
            filer.SaveObjectToFile(*object, clipboardFile_);
            if (command == CopyCommand) return;
            [[fallthrough]];
        case DeleteCommand:
            NotifyLabelChanged();
            // The handle drops the object before it is deleted, so the selection never points at a
            // destroyed widget.
            handle_->DeselectObject(object);
            delete object;
            return;
        }
    } catch (const TStreamError &error) {
        ShowError(error.Message());
    }
}

void TZBasePanel::SelectionCommand(TObjectCommand command)
{
    try {
        TZLabelObjectFiler filer;
        if (command == PasteCommand) {
            // A second paste within a second is taken for a repeated key and ignored.
            const qint64 now = TickCount();
            if (lastPasteTick_ == 0) lastPasteTick_ = now;
            else if (now - lastPasteTick_ < 1000) return;
            PasteObjects();
            QCoreApplication::processEvents();
            lastPasteTick_ = TickCount();
            return;
        }
        // Delete saves nothing; a failed save returns in the catch, so cut deletes nothing then.
        if (command == CutCommand || command == CopyCommand) filer.SaveSelectionToFile(*handle_, clipboardFile_);
    } catch (const TStreamError &error) {
        ShowError(error.Message());
        return;
    }
    // Deletion runs from the last selected object back, each one deselected before being deleted;
    // an empty selection does nothing.
    if (command != CutCommand && command != DeleteCommand) return;
    const QList<TZGraphicControl *> selected = handle_->Selection();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        handle_->DeselectObject(*it);
        delete *it;
        NotifyLabelChanged();
    }
}

void TZBasePanel::PasteObjects()
{
    // The list taken before loading is how the newly pasted objects are told apart afterwards.
    const QList<TZGraphicControl *> before = Objects();
    TZLabelObjectFiler().LoadObjectsFromFile(Owner(), *this, clipboardFile_);
    AttachAllObjects();
    // A copy lands a little lower and to the right: one of an object near the edge would lie off
    // the label, unseen, and go at the next save.
    for (TZGraphicControl *object : Objects())
        if (!before.contains(object)) KeepOnLabel(object);
    NotifyLabelChanged();
}

void TZBasePanel::KeepOnLabel(TZGraphicControl *object)
{
    // Size is clamped to the panel first, then position, so a 30 x 20 object at (190, 50) on a 200
    // x 100 label moves to (170, 50), and one wider than the label shrinks to its width at left 0.
    const int w = qMin(object->Width(), width()), h = qMin(object->Height(), height());
    const int left = qBound(0, object->Left(), width() - w), top = qBound(0, object->Top(), height() - h);
    // SetBounds is called only when something changed.
    if (QRect(left, top, w, h) != object->geometry()) object->SetBounds(left, top, w, h);
}

void TZBasePanel::ClearAllObjects()
{
    // The selection is cleared first so the handle keeps no pointer to a deleted object.
    handle_->ClearSelection();
    const QList<TZGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) delete *it;
}

void TZBasePanel::PullObjectsInside()
{
    handle_->ClearSelection();
    const QList<TZGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        TZGraphicControl *object = *it;
        // Only position changes: on a 200 x 100 label an object at left 250 moves to 180, and one
        // at top 95 to 90, leaving at least 20 by 10 pixels on the label.
        if (object->Top() > height() - 10) object->SetTop(height() - 10);
        if (object->Left() > width() - 20) object->SetLeft(width() - 20);
    }
}

void TZBasePanel::RemoveOutsideObjects()
{
    handle_->ClearSelection();
    const QList<TZGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const TZGraphicControl *object = *it;
        // Deleted are objects starting within 10 pixels of the right or bottom edge or beyond, and
        // any with zero or negative width or height.
        if (object->Top() > height() - 10 || object->Left() > width() - 10 || object->Width() < 1 ||
            object->Height() < 1)
            delete object;
    }
}

void TZBasePanel::AdvanceAllCounters()
{
    for (TZGraphicControl *object : Objects()) object->AdvanceCounter();
}

void TZBasePanel::ResetAllCounters()
{
    for (TZGraphicControl *object : Objects()) object->ResetCounter();
}

void TZBasePanel::PrintAll(TReportPage &report, double top, double left)
{
    const double ppi = ScreenPixelsPerInch();
    // The label's pixel size is turned into the units of top and left by screen pixels per inch,
    // e.g. 384 x 192 pixels at 96 ppi gives 4 x 2.
    const QRectF label(left, top, width() / ppi, height() / ppi);
    for (TZGraphicControl *object : Objects()) {
        const TReportPage::TStateScope scope(report);
        // The screen shows an object only inside the label; on paper the rest would land on the
        // neighbouring labels. Objects within the label need no clip (and the page stays lean).
        if (!rect().contains(object->geometry())) report.IntersectClip(label);
        object->PrintTo(report, top, left);
    }
}

QPainterPath TZBasePanel::LabelRegion() const
{
    // The extent is one pixel larger than the widget each way, so the clip covers the last row and
    // column; the corner radius stays 12 pixels whatever the zoom.
    const QRectF extent(0, 0, width() + 1, height() + 1);
    QPainterPath region;
    switch (shape_) {
    case lsRectangle: region.addRect(extent); break;
    case lsRoundRect: region.addRoundedRect(extent, kCornerEllipse / 2.0, kCornerEllipse / 2.0); break;
    case lsEllipse: region.addEllipse(extent); break;
    }
    return region;
}

void TZBasePanel::paintEvent(QPaintEvent *)
{
    // Everything is drawn into a white image first and copied to the widget in one step, which the
    // opaque-paint attribute relies on.
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        const QPainterPath region = LabelRegion();
        const QRect label(0, 0, width(), height());

        // Only the QImage alternative of picture_ is drawn, stretched to the label and clipped to
        // its shape; colorPicture_ goes over it.
        if (const QImage *art = std::get_if<QImage>(&picture_)) {
            p.setClipPath(region);
            p.drawImage(label, *art);
        }
        if (const QImage *bitmap = std::get_if<QImage>(&colorPicture_)) {
            p.setClipPath(region);
            p.drawImage(label, *bitmap);
        } else if (const QPicture *drawing = std::get_if<QPicture>(&colorPicture_)) {
            p.setClipPath(region);
            const QRect from = drawing->boundingRect();
            // An empty bounding rect is skipped, as the scale would divide by zero.
            if (!from.isEmpty()) {
                p.save();
                p.translate(label.topLeft());
                // The bounding rect is mapped onto the label: a rect of (10, 10, 100, 50) on a 200
                // x 100 label is scaled by 2 both ways and its corner (10, 10) lands at (0, 0).
                p.scale(qreal(label.width()) / from.width(), qreal(label.height()) / from.height());
                p.translate(-from.topLeft());
                p.drawPicture(0, 0, *drawing);
                p.restore();
            }
        }
        // Clipping is switched off so the outline is not cut by the label shape.
        p.setClipping(false);

        if (drawOutline_) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            // A one-pixel pen on the last row and column of the label, as the outline lies inside.
            const QRect outline(0, 0, width() - 1, height() - 1);
            switch (shape_) {
            case lsRectangle: p.drawRect(outline); break;
            case lsRoundRect: p.drawRoundedRect(outline, kCornerEllipse / 2.0, kCornerEllipse / 2.0); break;
            case lsEllipse: p.drawEllipse(outline); break;
            }
        }

        if (showGrid_) {
            p.setClipPath(region);
            // AND-ing with the cell leaves pixels under white unchanged and darkens those under
            // the green dots; it comes last so the dots also show over pictures and the outline.
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.fillRect(label, QBrush(GridCell(gridSize_)));
        }
    }
    QPainter(this).drawImage(0, 0, canvas);
}

void TZBasePanel::BuildPanelMenu()
{
    panelMenu_ = new QMenu(this);
    connect(panelMenu_, &QMenu::aboutToShow, this, &TZBasePanel::EnablePanelMenu);
    auto add = [this](const QString &caption, auto action, const char *rule) {
        // Each action carries an enableRule property that EnablePanelMenu reads each time the menu
        // is about to show.
        QAction *item = panelMenu_->addAction(caption, this, action);
        item->setProperty("enableRule", rule);
        return item;
    };
    auto alignAll = [this](auto align) {
        // Wrapped alignments do nothing on an empty selection, raise the change notice before
        // moving anything, then repaint.
        return [this, align] {
            if (handle_->SelectedCount() == 0) return;
            NotifyLabelChanged();
            align(handle_->Selection());
            update();
        };
    };

    add(QStringLiteral("Bring To Front"), [this] {
        if (handle_->SelectedCount() == 0) return;
        for (TZGraphicControl *object : handle_->Selection()) object->raise();
        // The handle is raised again after the objects so the selection frame stays on top.
        handle_->raise();
        NotifyLabelChanged();
    }, "selection");
    add(QStringLiteral("Send To Back"), [this] {
        if (handle_->SelectedCount() == 0) return;
        for (TZGraphicControl *object : handle_->Selection()) object->lower();
        handle_->raise();
        // The selection is cleared after sending to back.
        handle_->ClearSelection();
        NotifyLabelChanged();
    }, "selection");
    panelMenu_->addSeparator();
    add(QStringLiteral("Cut"), [this] { SelectionCommand(CutCommand); }, "selection");
    add(QStringLiteral("Copy"), [this] { SelectionCommand(CopyCommand); }, "selection");
    add(QStringLiteral("Paste"), [this] { SelectionCommand(PasteCommand); }, "clipboard");
    panelMenu_->addSeparator();
    add(QStringLiteral("Delete"), [this] { SelectionCommand(DeleteCommand); }, "selection");
    panelMenu_->addSeparator();
    add(QStringLiteral("Align Left"), alignAll([this](const QList<TZGraphicControl *> &sel) {
        // The start value of width() is an upper bound for the smallest left edge of objects on
        // the label.
        int m = width();
        for (auto *o : sel) m = qMin(m, o->Left());
        for (auto *o : sel) o->SetLeft(m);
    }), "selection");
    add(QStringLiteral("Align Right"), alignAll([](const QList<TZGraphicControl *> &sel) {
        int m = 0;
        // Right edges are matched: objects at left 10 width 30 and left 50 width 20 give m = 70,
        // so their lefts become 40 and 50.
        for (auto *o : sel) m = qMax(m, o->Left() + o->Width());
        for (auto *o : sel) o->SetLeft(m - o->Width());
    }), "selection");
    add(QStringLiteral("Align Tops"), alignAll([this](const QList<TZGraphicControl *> &sel) {
        int m = height();
        for (auto *o : sel) m = qMin(m, o->Top());
        for (auto *o : sel) o->SetTop(m);
    }), "selection");
    add(QStringLiteral("Align Bottoms"), alignAll([](const QList<TZGraphicControl *> &sel) {
        int m = 0;
        // The lowest bottom edge wins, and each top becomes that edge less the object's height.
        for (auto *o : sel) m = qMax(m, o->Top() + o->Height());
        for (auto *o : sel) o->SetTop(m - o->Height());
    }), "selection");
    panelMenu_->addSeparator();
    add(QStringLiteral("Center Vertically"), [this] {
        // Centering repaints but raises no change notice.
        for (TZGraphicControl *object : handle_->Selection()) object->CenterVertically();
        update();
    }, "selection");
    add(QStringLiteral("Center Horizontally"), [this] {
        for (TZGraphicControl *object : handle_->Selection()) object->CenterHorizontally();
        update();
    }, "selection");
    panelMenu_->addSeparator();
    add(QStringLiteral("Lock All"), [this] {
        // Only objects whose locked state differs are touched.
        for (TZGraphicControl *object : Objects())
            if (!object->Locked()) object->SetLocked(true);
    }, "objects");
    add(QStringLiteral("Unlock All"), [this] {
        for (TZGraphicControl *object : Objects())
            if (object->Locked()) object->SetLocked(false);
    }, "objects");
    panelMenu_->addSeparator();
    add(QStringLiteral("Mark All Selectable"), [this] {
        for (TZGraphicControl *object : Objects()) object->SetUnselectable(false);
    }, "always");
    add(QStringLiteral("Mark All Unselectable"), [this] {
        for (TZGraphicControl *object : Objects()) object->SetUnselectable(true);
    }, "always");
    add(QStringLiteral("Select All"), [this] {
        // Selection is rebuilt from every object after clearing.
        handle_->ClearSelection();
        for (TZGraphicControl *object : Objects()) handle_->SelectObject(object);
    }, "always");
    panelMenu_->addSeparator();
    add(QStringLiteral("Font"), [this] {
        if (handle_->SelectedCount() == 0) return;
        // The dialog starts from the panel's font; an empty result, when no font is chosen, leaves
        // the objects unchanged.
        if (const std::optional<QFont> chosen = ChooseFont(font())) {
            for (TZGraphicControl *object : handle_->Selection()) object->ApplyFont(*chosen);
        }
        update();
    }, "selection");
}

void TZBasePanel::EnablePanelMenu()
{
    const bool selection = handle_->SelectedCount() > 0;
    const bool objects = !Objects().isEmpty();
    for (QAction *item : panelMenu_->actions()) {
        // Actions without a rule, such as separators, keep their state; Paste is enabled only
        // while the clipboard file exists.
        const QByteArray rule = item->property("enableRule").toByteArray();
        if (rule == "selection") item->setEnabled(selection);
        else if (rule == "objects") item->setEnabled(objects);
        else if (rule == "always") item->setEnabled(true);
        else if (rule == "clipboard") item->setEnabled(QFile::exists(clipboardFile_));
    }
}

// --- Mouse and keyboard

void TZBasePanel::CreateObjectInRect(const QRect &) {}

TZGraphicControl *TZBasePanel::ObjectAt(const QPoint &point) const
{
    const QList<TZGraphicControl *> objects = Objects();
    // Walked from the last child so the topmost visible object containing the point wins.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(point)) return *it;
    return nullptr;
}

void TZBasePanel::SelectInRect(const QRect &band, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    // With Shift the old selection is kept as the starting list, and objects the band meets are
    // toggled; without Shift the band's hits become the new selection.
    QList<TZGraphicControl *> list = shift ? handle_->Selection() : QList<TZGraphicControl *>();
    handle_->ClearSelection();
    // The band and the bounds are (left, top, right, bottom) with right and bottom outside.
    const int l = band.left(), t = band.top(), r = band.left() + band.width(), b = band.top() + band.height();
    const QList<TZGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const QRect o = (*it)->geometry();
        // Edges are half-open, so merely touching does not count: a band with right 10 misses an
        // object whose left is 10.
        const bool meets = l < o.left() + o.width() && o.left() < r && t < o.top() + o.height() && o.top() < b;
        if (!meets) continue;
        if (list.contains(*it) && shift) list.removeAll(*it);
        else list.append(*it);
    }
    for (TZGraphicControl *object : list) handle_->SelectObject(object);
    handle_->update();
}

void TZBasePanel::PanelMouseDown(const QPoint &point, Qt::MouseButton button)
{
    // Start and end are set together, so a press released without moving gives an empty band.
    bandStart_ = bandEnd_ = point;
    // Right and middle presses open the panel menu and start no band.
    if (button == Qt::RightButton || button == Qt::MiddleButton) {
        panelMenu_->popup(mapToGlobal(point));
    } else if (button == Qt::LeftButton) {
        rubberBanding_ = true;
        setCursor(HandPointCursor());
    }
}

void TZBasePanel::PanelMouseMove(const QPoint &point)
{
    if (!rubberBanding_) return;
    setCursor(HandPointCursor());
    bandEnd_ = point;
    // Normalized so a drag up or to the left still shows a proper frame.
    overlay_->ShowFrame(QRect(bandStart_, bandEnd_).normalized());
}

void TZBasePanel::PanelMouseUp(const QPoint &point, Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    if (!rubberBanding_) return;
    bandEnd_ = point;
    const QPoint topLeft(qMin(bandStart_.x(), bandEnd_.x()), qMin(bandStart_.y(), bandEnd_.y()));
    const QPoint bottomRight(qMax(bandStart_.x(), bandEnd_.x()), qMax(bandStart_.y(), bandEnd_.y()));
    // A click without movement gives a 0 x 0 band at x = 5, which meets only objects with left
    // below 5 and right above 5, so it selects what lies under the point.
    const QRect band(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    overlay_->HideFrame();
    rubberBanding_ = false;
    if (pointing_) {
        SelectInRect(band, modifiers);
        setCursor(Qt::ArrowCursor);
    } else {
        // In drawing mode the band goes to CreateObjectInRect, which does nothing in this class,
        // and is then emitted for listeners to create the object.
        CreateObjectInRect(band);
        emit DroppedObjectEvent(band);
    }
}

void TZBasePanel::ObjectMouseDown(TZGraphicControl *object, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  const QPoint &objectPoint)
{
    // In drawing mode, or on an unselectable object, the press is treated as a press on the label
    // at the point's panel coordinates.
    if (!pointing_ || object->Unselectable()) {
        PanelMouseDown(objectPoint + object->pos(), button);
        return;
    }
    // Shift adds the object to the selection; a plain press replaces the selection with it.
    if (!(modifiers & Qt::ShiftModifier)) handle_->ClearSelection();
    handle_->SelectObject(object);
    handle_->update();
    // The object menu opens only for a right click that leaves exactly one object selected.
    if (handle_->SelectedCount() == 1 && button == Qt::RightButton) {
        handle_->ReleaseCapture(); // no drag follows a menu
        object->ShowObjectMenuAt(object->mapToGlobal(objectPoint));
    }
}

void TZBasePanel::DispatchMouseDown(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Objects receive the point in their own coordinates.
    if (TZGraphicControl *object = ObjectAt(point)) ObjectMouseDown(object, button, modifiers, point - object->pos());
    else PanelMouseDown(point, button);
}

void TZBasePanel::DispatchMouseUp(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Releases always go to the panel, which ignores them unless a band is in progress.
    PanelMouseUp(point, button, modifiers);
}

void TZBasePanel::HandleMouseDown(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    // In drawing mode a press on the handle starts a band like a left click on the label.
    if (!pointing_) {
        PanelMouseDown(point, Qt::LeftButton);
        return;
    }
    // A plain press here changes nothing.
    if (!(modifiers & Qt::ShiftModifier)) return;
    // Shift-click on the selection drops the objects under the point.
    const QList<TZGraphicControl *> before = handle_->Selection();
    handle_->ClearSelection();
    for (TZGraphicControl *object : before)
        if (!object->geometry().contains(point)) handle_->SelectObject(object);
}

void TZBasePanel::DoubleClickAt(const QPoint &point, TZGraphicControl *object)
{
    // A double click is ignored while more than one object is selected; an object's own edit
    // callback is preferred to its menu.
    if (handle_->SelectedCount() > 1) return;
    if (!object) object = handle_->ObjectAtPoint(point);
    if (!object) return;
    if (object->OnEditObject) object->OnEditObject(this);
    else object->ShowObjectMenuAt(mapToGlobal(point));
}

bool TZBasePanel::KeyDown(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && event->key() == Qt::Key_C) SelectionCommand(CopyCommand);
    else if (control && event->key() == Qt::Key_V) SelectionCommand(PasteCommand);
    else if (control && event->key() == Qt::Key_X) SelectionCommand(CutCommand);
    else if (event->key() == Qt::Key_Delete && !control) SelectionCommand(DeleteCommand);
    else return false;
    // Handled keys are accepted and reported, so keyPressEvent does not pass them to the base
    // class.
    event->accept();
    return true;
}

void TZBasePanel::mousePressEvent(QMouseEvent *event)
{
    PanelMouseDown(event->position().toPoint(), event->button());
}

void TZBasePanel::mouseMoveEvent(QMouseEvent *event)
{
    PanelMouseMove(event->position().toPoint());
}

void TZBasePanel::mouseReleaseEvent(QMouseEvent *event)
{
    PanelMouseUp(event->position().toPoint(), event->button(), event->modifiers());
}

void TZBasePanel::mouseDoubleClickEvent(QMouseEvent *)
{
    // A double click on the empty label only raises DblClick; object double clicks go through
    // DoubleClickAt.
    emit DblClick();
}

void TZBasePanel::keyPressEvent(QKeyEvent *event)
{
    if (!KeyDown(event)) QWidget::keyPressEvent(event);
}
