#pragma once
#include "design/selection.h"
#include "design/zoomedgeometry.h"
#include "layouts/labellayout.h"

#include <QImage>
#include <QPicture>
#include <QWidget>
#include <variant>

class QMenu;
class TZBandOverlay;
class TZGraphicControl;
class TReportPage;
struct TMergeRecord;

// A background picture of the panel: a bitmap, a recorded drawing, or nothing.
using TPanelPicture = std::variant<std::monostate, QImage, QPicture>;

// The picture of one label on which the objects are placed. It paints the label's outline,
// background pictures and grid, holds the selection, and runs the commands that act on the
// selection or on every object.
class TZBasePanel : public QWidget
{
    Q_OBJECT
public:
    enum TObjectCommand { CutCommand = 0, CopyCommand = 1, PasteCommand = 2, DeleteCommand = 3 };

    explicit TZBasePanel(QWidget *parent = nullptr);
    ~TZBasePanel() override;

    bool Pointing() const { return pointing_; }
    void SetPointing(bool pointing) { pointing_ = pointing; }
    bool DrawOutline() const { return drawOutline_; }
    void SetDrawOutline(bool draw);
    const TPanelPicture &Picture() const { return picture_; }
    void SetPicture(const TPanelPicture &picture);
    const TPanelPicture &ColorPicture() const { return colorPicture_; }
    void SetColorPicture(const TPanelPicture &picture);
    bool Printing() const { return printing_; }
    void SetPrinting(bool printing) { printing_ = printing; }
    // The record whose values the objects show in place of their fields ("Show merged data");
    // none: the fields as typed.
    TMergeRecord *ShownRecord() const { return shownRecord_; }
    void ShowRecord(TMergeRecord *record);
    TLabelShapeType Shape() const { return shape_; }
    void SetShape(TLabelShapeType shape);
    TGridSize GridSize() const { return gridSize_; }
    void SetGridSize(TGridSize size);
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show);
    bool SnapToGrid() const { return snapToGrid_; }
    void SetSnapToGrid(bool snap);
    bool Previewing() const { return previewing_; }
    void SetPreviewing(bool previewing) { previewing_ = previewing; }

    // The object whose components' names new objects must not repeat (the main window); the
    // panel itself when none is set.
    QObject *Owner() const;
    void SetOwner(QObject *owner) { owner_ = owner; }

    TZHandle *Handle() const { return handle_; }
    TZBandOverlay *BandOverlay() const { return overlay_; }
    QMenu *PanelMenu() const { return panelMenu_; }
    const QString &ClipboardFile() const { return clipboardFile_; }
    const QString &TempFile() const { return tempFile_; }
    // The panel that owns the scratch files deletes them when it goes; other panels (the print
    // dialog's hidden copy) leave them to it.
    void SetOwnsScratchFiles(bool owns) { ownsScratchFiles_ = owns; }

    float ZoomFactor() const { return zoomFactor_; }
    // Rescales the panel and every object; raises no label-changed notification.
    void SetZoom(float newZoom);

    // The label objects on the panel in child order (back to front).
    QList<TZGraphicControl *> Objects() const;
    // Makes a newly created object a child, named "Special" + N, at the rectangle's place.
    void AddObject(TZGraphicControl *object, const QRect &rect);
    // The first prefix + N (N = 1 ... 1000) that no component of the owner has; empty if none is free.
    QString MakeUniqueName(const QString &prefix) const;
    // Gives every object the panel's zoom factor (after objects arrived from a stream).
    void AttachAllObjects();

    void NotifyLabelChanged();
    // Wraps the selection again once the current chain of bounds changes has finished.
    void PostRepositionHandles();
    // Puts back the cursor of the current tool after the pointer left an object.
    virtual void RestoreToolCursor();

    // Cut, copy, paste and delete, through the object clipboard file. Errors reach the user.
    void ObjectCommand(TZGraphicControl *object, TObjectCommand command);
    void SelectionCommand(TObjectCommand command);
    void ClearAllObjects();
    // Moves objects that lie beyond the right or bottom edge back onto the label.
    void PullObjectsInside();
    // Moves, and if need be narrows, an object so that it lies wholly on the label.
    void KeepOnLabel(TZGraphicControl *object);
    // Frees objects that lie outside the label or have no size.
    void RemoveOutsideObjects();
    void AdvanceAllCounters();
    void ResetAllCounters();
    void PrintAll(TReportPage &report, double top, double left);

    // The label's outline for the current shape and size, as an area to clip to.
    QPainterPath LabelRegion() const;

    // Creates the object of the current drawing tool in the rectangle (panel pixels).
    virtual void CreateObjectInRect(const QRect &band);
    // Selects the objects that meet the band; with Shift the band toggles them.
    void SelectInRect(const QRect &band, Qt::KeyboardModifiers modifiers);

    // Mouse and keyboard steps in panel coordinates, also reached from the objects and the handle.
    void ObjectMouseDown(TZGraphicControl *object, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                         const QPoint &objectPoint);
    void PanelMouseDown(const QPoint &point, Qt::MouseButton button);
    void PanelMouseMove(const QPoint &point);
    void PanelMouseUp(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // A press or release the handle does not use, given to the object under the point or the panel.
    void DispatchMouseDown(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void DispatchMouseUp(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The handle's own press, after it took what it needs.
    void HandleMouseDown(const QPoint &point, Qt::KeyboardModifiers modifiers);
    // A double-click on an object (or, with none given, on the handle).
    void DoubleClickAt(const QPoint &point, TZGraphicControl *object);
    // The clipboard keys and Delete; true when the key was one of them.
    bool KeyDown(QKeyEvent *event);
    // The topmost object under a panel point, or null.
    TZGraphicControl *ObjectAt(const QPoint &point) const;
    bool RubberBanding() const { return rubberBanding_; }

signals:
    void LabelChangedEvent(QObject *sender);
    void DroppedObjectEvent(const QRect &r);
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Reads the object clipboard onto the panel, keeping the copies on the label.
    void PasteObjects();
    void BuildPanelMenu();
    void EnablePanelMenu();

    bool pointing_ = true;
    bool drawOutline_ = false;
    TPanelPicture picture_;
    TPanelPicture colorPicture_;
    bool printing_ = false;
    TMergeRecord *shownRecord_ = nullptr;
    TLabelShapeType shape_ = lsRoundRect;
    TGridSize gridSize_ = gs4x4;
    bool showGrid_ = false;
    bool snapToGrid_ = false;
    bool previewing_ = false;
    bool zooming_ = false;
    float zoomFactor_ = 1.0f;
    TZoomedGeometry zoomedSize_; // the panel's size at zoom 1, kept exact across zoom changes
    QObject *owner_ = nullptr;
    TZHandle *handle_ = nullptr;
    TZBandOverlay *overlay_ = nullptr;
    bool rubberBanding_ = false;
    QPoint bandStart_, bandEnd_;
    QMenu *panelMenu_ = nullptr;
    QString clipboardFile_;
    QString tempFile_;
    bool ownsScratchFiles_ = false;
    qint64 lastPasteTick_ = 0;
};

// Switches the panel to zoom 1.0 for the guard's lifetime and back afterwards, whatever happens
// in between: stored coordinates are those of 100 %, so saving and printing work there.
class TZoomOneGuard
{
public:
    explicit TZoomOneGuard(TZBasePanel &panel) : panel_(panel), zoom_(panel.ZoomFactor())
    {
        if (zoom_ != 1.0f) panel_.SetZoom(1.0f);
    }
    ~TZoomOneGuard()
    {
        if (zoom_ != 1.0f) panel_.SetZoom(zoom_);
    }
    TZoomOneGuard(const TZoomOneGuard &) = delete;
    TZoomOneGuard &operator=(const TZoomOneGuard &) = delete;

private:
    TZBasePanel &panel_;
    float zoom_;
};
