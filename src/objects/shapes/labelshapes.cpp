/*
 * Draws and prints a rectangle, rounded rectangle or ellipse filling the object, with a TPen
 * outline and a TBrush fill that the object creates as its children. Painting scales the pen width
 * with the zoom and insets the figure by half of it, while PrintTo sends the same figure to the
 * report page in inches. Setting Transparent switches the brush between clear and solid. The
 * context menu edits colours, line thickness and transparency, and offers rounding only to a shape
 * that was rounded when loaded.
 */
#include "objects/shapes/labelshapes.h"

#include "objects/common/menuitems.h"
#include "platform/commondialogs.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QMenu>
#include <QPainter>

TZLabelShapes::TZLabelShapes(QWidget *parent)
    : TZGraphicControl(parent), brush_(new TBrush(this)), pen_(new TPen(this))
{
    resize(25, 25);
    connect(brush_, &TBrush::Changed, this, qOverload<>(&QWidget::update));
    connect(pen_, &TPen::Changed, this, qOverload<>(&QWidget::update));
}

void TZLabelShapes::SetTransparent(bool transparent)
{
    // The brush style is only changed when the stored value actually changed.
    if (SetStored(transparent_, transparent, RepaintOnly)) brush_->SetStyle(transparent ? TBrush::bsClear : TBrush::bsSolid);
}

void TZLabelShapes::SetRoundPerc(qint32 percent)
{
    SetStored(roundPerc_, percent, RepaintOnly);
}

void TZLabelShapes::SetShape(TShapeType shape)
{
    SetStored(shape_, shape, RepaintOnly);
}

int TZLabelShapes::ZoomedPenWidth() const
{
    const int width = pen_->Width();
    // At zoom 1 the width is used as it is, with no rounding.
    if (ZoomFactor() == 1.0f) return width;
    const int zoomed = RoundHalfEven(static_cast<long double>(width) * ZoomFactor());
    // A pen that rounds to nothing stays one pixel wide: width 1 at zoom 0.4 gives 0.4, rounded to
    // 0, so 1 is drawn; a width of 0 stays 0. Rounding is half to even, so width 1 at zoom 2.5
    // gives 2.
    return zoomed <= 0 && width > 0 ? 1 : zoomed;
}

QRect TZLabelShapes::FigureRect() const
{
    const int p = ZoomedPenWidth(), h = p / 2;
    // As (left, top, right, bottom), right and bottom lying outside the figure.
    return QRect(h, h, Width() - p + 1, Height() - p + 1);
}

int TZLabelShapes::CornerSize() const
{
    // A percentage of the longer side, truncated: 25 % of a 100 by 40 object gives 25 pixels;
    // painting uses half of it as each corner's radius.
    return Trunc(roundPerc_ * 0.01L * qMax(Width(), Height()));
}

void TZLabelShapes::PaintObject(QPainter &painter)
{
    const int p = ZoomedPenWidth();
    // Painting uses a pen at least one pixel wide even when the zoomed width is 0.
    painter.setPen(pen_->ToQPen(qMax(p, 1)));
    painter.setBrush(brush_->ToQBrush());
    painter.setCompositionMode(TPen::ToComposition(pen_->Mode()));
    // The outline runs along the inside of the figure's rectangle, whose right and bottom lie outside.
    const QRect r = FigureRect();
    // One pixel narrower and shorter than FigureRect, so the 23 by 23 rectangle of the example
    // above becomes a figure from 1 to 23.
    const QRectF figure(r.left(), r.top(), r.width() - 1, r.height() - 1);
    if (IsRounded()) painter.drawRoundedRect(figure, CornerSize() / 2.0, CornerSize() / 2.0);
    else if (IsEllipse()) painter.drawEllipse(figure);
    else painter.drawRect(figure);
}

void TZLabelShapes::PrintTo(TReportPage &report, double top, double left)
{
    const double ppi = ScreenPixelsPerInch();
    report.SetPen(ToQColor(pen_->Color()), TPen::ToQtStyle(pen_->Style()), pen_->Mode(),
                  -Trunc(pen_->Width() / ppi * 100));
    report.SetBrush(ToQColor(brush_->Color()), brush_->ToQBrush().style());
    const QRectF inches = InchRect(top, left);
    const double x1 = inches.left(), y1 = inches.top(), x2 = inches.right(), y2 = inches.bottom();
    if (IsRounded()) {
        // The corner is a percentage of the wider side's length in inches, the height when they
        // are equal: 25 % of a 2-inch width gives 0.5.
        const double corner = roundPerc_ * 0.01 * (Height() < Width() ? x2 - x1 : y2 - y1);
        report.RoundRect(x1, y1, x2, y2, corner, corner);
    } else if (IsEllipse()) {
        report.Ellipse(x1, y1, x2, y2);
    } else {
        report.Rectangle(x1, y1, x2, y2);
    }
}

void TZLabelShapes::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Background Color"), this, [this] {
        if (const auto colour = ChooseColor(ToQColor(brush_->Color()))) {
            brush_->SetColor(FromQColor(*colour));
            // The design is told of the change before SetTransparent, which only repaints.
            NotifyChanged();
            SetTransparent(false);
            update();
        }
    });
    menu->addAction(QStringLiteral("Line Color"), this, [this] {
        if (const auto colour = ChooseColor(ToQColor(pen_->Color()))) {
            pen_->SetColor(FromQColor(*colour));
            NotifyChanged();
            update();
        }
    });
    AddLineThicknessMenu(menu, pen_, [this] { NotifyChanged(); });
    menu->addSeparator();
    transparentItem_ = menu->addAction(QStringLiteral("Transparent"), this, [this] {
        SetTransparent(!transparent_);
        NotifyChanged();
    });
    transparentItem_->setCheckable(true);
    // Rounding is offered only to shapes that were rounded at load, as recorded by Loaded.
    if (roundedWhenLoaded_) {
        menu->addSeparator();
        AddChoiceMenu(menu, QStringLiteral("Degree of Rounding"),
                      NumberedChoices({20, 30, 40, 50, 60, 70, 80}, QStringLiteral(" %")),
                      [this] { return roundPerc_; },
                      [this](int percent) {
                          SetRoundPerc(percent);
                          NotifyChanged();
                      });
    }
}

void TZLabelShapes::Loaded()
{
    // Recorded before the base class's loading runs, from the shape as it was read.
    roundedWhenLoaded_ = IsRounded();
    TZGraphicControl::Loaded();
}

void TZLabelShapes::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    // The action is null until the menu has been built.
    if (transparentItem_) transparentItem_->setChecked(transparent_);
}
