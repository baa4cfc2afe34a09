#pragma once
#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class TZGraphicControl;

enum TGridSize { gs4x4, gs8x8 };

// The selection of the design panel: the ordered list of selected objects, and a transparent
// child of the panel kept over their bounding box, on which the grips are painted.
class TZHandle : public QWidget
{
    Q_OBJECT
public:
    explicit TZHandle(QWidget *panel);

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
    int SelectedCount() const { return selection_.size(); }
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPointer<TZGraphicControl>> selection_;
    QColor color_ = Qt::black;
    QColor secondaryColor_ = QColor(0x80, 0x80, 0x80);
    bool locked_ = false;
    int gridX_ = 1, gridY_ = 1;
    int storedGridX_ = 8, storedGridY_ = 8;
};
