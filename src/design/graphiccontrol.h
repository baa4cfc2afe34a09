#pragma once
#include "design/zoomedgeometry.h"
#include "platform/canvasobjects.h"

#include <QWidget>
#include <functional>

class QMenu;
class QAction;
class TZBasePanel;
class TReportPage;

// The base of every object that can be placed on a label. Objects are child widgets of the
// design panel; their bounds are panel pixels at the current zoom, and at zoom 1.0 a stored
// coordinate divided by the screen's pixels per inch gives inches on the label.
class TZGraphicControl : public QWidget
{
    Q_OBJECT
    // Stored properties in file order; subclasses declare theirs after these.
    Q_CLASSINFO("default:Tag", "0")
    Q_CLASSINFO("default:Cursor", "0")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName STORED false)
    Q_PROPERTY(qint32 Tag READ Tag WRITE SetTag)
    Q_PROPERTY(qint32 Left READ Left WRITE SetLeft)
    Q_PROPERTY(qint32 Top READ Top WRITE SetTop)
    Q_PROPERTY(qint32 Width READ Width WRITE SetWidth)
    Q_PROPERTY(qint32 Height READ Height WRITE SetHeight)
    Q_PROPERTY(TCursor Cursor READ CursorNumber WRITE SetCursorNumber)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(bool Unselectable READ Unselectable WRITE SetUnselectable)

public:
    Q_INVOKABLE explicit TZGraphicControl(QWidget *parent = nullptr);
    ~TZGraphicControl() override;

    qint32 Tag() const { return tag_; }
    void SetTag(qint32 tag) { tag_ = tag; }
    qint32 Left() const { return x(); }
    qint32 Top() const { return y(); }
    qint32 Width() const { return width(); }
    qint32 Height() const { return height(); }
    void SetLeft(qint32 left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(qint32 top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(qint32 width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(qint32 height) { SetBounds(Left(), Top(), Width(), height); }
    TCursor CursorNumber() const { return cursorNumber_; }
    void SetCursorNumber(TCursor cursor) { cursorNumber_ = cursor; }
    QString Hint() const { return hint_; }
    void SetHint(const QString &hint) { hint_ = hint; }
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool Unselectable() const { return unselectable_; }
    void SetUnselectable(bool unselectable);

    // The bounds setter: every change of position or size goes through here, so the object can
    // notice it (CheckBoundsChanged) unless it is being loaded.
    void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return geometry(); }

    // While loading (reading from a stream) bounds and flag changes raise no notifications.
    // EndLoading runs the loaded notification.
    void BeginLoading() { loading_ = true; }
    void EndLoading();
    bool IsLoading() const { return loading_; }
    // The loaded notification: from here on the object has its menu (BuildMenuItems).
    virtual void Loaded();

    float ZoomFactor() const { return zoomFactor_; }
    // Rescales the bounds to the new zoom from their zoom-1 values (each rounded to even).
    void SetZoom(float newZoom);
    // Takes the zoom of the panel the object joins, without rescaling.
    void AdoptZoomFactor(float zoom);

    // The design panel this object lives on, or null on any other container.
    TZBasePanel *Panel() const;

    // The document's modified signal, passed to the panel unless it is printing.
    void NotifyChanged();
    void CenterVertically();
    void CenterHorizontally();
    void ShowObjectMenuAt(const QPoint &globalPos);
    // Puts a copy with every stored property 25 pixels lower, and selects it if this was selected.
    TZGraphicControl *Clone();
    // The object menu, once the object is loaded (made when first asked for: most objects of a
    // large design never show theirs).
    QMenu *ObjectMenu();

    // Paints this object's selection grips; the painter works in the panel's coordinates.
    void DrawSelectionGrips(QPainter &panelPainter) const;
    // The grip squares around bounds: four corners, and the four side middles for a single selection.
    static QList<QRect> SelectionGripRects(const QRect &bounds, bool single);

    // Called when the bounds may have changed: notifies once per real change.
    virtual void CheckBoundsChanged();
    // Refreshes the menu's check marks before it opens.
    virtual void PopupOpening();
    virtual void ApplyFont(const QFont &font);
    virtual void AdvanceCounter();
    virtual void ResetCounter();
    // The object's editor, run once right after a drawing tool created the object.
    virtual void EditAfterCreate() {}
    // True for the special-effect objects whose printing takes long enough to warn about.
    virtual bool IsComplexObject() const { return false; }
    // Prints the object on a report page whose label has its top-left corner at (left, top)
    // inches. The base prints the object's own drawing routine stretched into its inch rectangle,
    // so text stays text and lines stay lines.
    virtual void PrintTo(TReportPage &report, double top, double left);
    // Where the object lies on the page, in inches, for a label whose corner is at (left, top).
    QRectF InchRect(double top, double left) const;

    // A double-click calls this instead of opening the object menu when it is set.
    std::function<void(TZBasePanel *)> OnEditObject;

protected:
    // The one rule of the setters of stored values: a value that differs is stored and the
    // object repainted; changes the user sees as edits also mark the design changed. True when
    // the value changed, so the setter can do its own follow-up work.
    enum TChangeNotice { RepaintOnly, RepaintAndNotify };
    template <class T, class V> bool SetStored(T &field, const V &value, TChangeNotice notice)
    {
        if (field == value) return false;
        field = value;
        update();
        if (notice == RepaintAndNotify) NotifyChanged();
        return true;
    }

    // Draws the object at the current zoom. Every object has this one routine.
    virtual void PaintObject(QPainter &painter);
    // Creates the object menu's own items; subclasses append theirs after the base's.
    virtual void BuildMenuItems(QMenu *menu);
    void paintEvent(QPaintEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    QAction *LockedMenuItem = nullptr;

private:
    qint32 tag_ = 0;
    qint32 cursorNumber_ = 0;
    QString hint_;
    bool InBoundsCheck = false;
    float zoomFactor_ = 1.0f;
    TZoomedGeometry zoomedGeometry_;
    QRect SavedBounds; // all zero until the first bounds check
    bool locked_ = false;
    bool unselectable_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    QMenu *objectMenu_ = nullptr;
};
