/*
 * Draws one straight line in one of four styles inside the object's bounds, with a pen of its own.
 * Painting scales the pen width by the zoom and takes the ends from LinePoints, while printing
 * maps the unzoomed bounds to inches on a report page and picks the ends itself. Pen changes
 * repaint the line, and the context menu edits the style, colour and thickness.
 */
#include "objects/shapes/lineshape.h"

#include "design/designpanel.h"
#include "objects/common/menuitems.h"
#include "platform/commondialogs.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QMenu>
#include <QPainter>

TZLineShape::TZLineShape(QWidget *parent) : TZGraphicControl(parent), pen_(new TPen(this))
{
    resize(10, 10);
    // qOverload<> picks the QWidget::update that takes no arguments, so each pen change repaints
    // the whole object.
    connect(pen_, &TPen::Changed, this, qOverload<>(&QWidget::update));
}

void TZLineShape::SetLineStyle(TLineStyle style)
{
    SetStored(lineStyle_, style, RepaintOnly);
}

int TZLineShape::ZoomedPenWidth() const
{
    // At zoom 1 the stored width is used as it is; otherwise it is scaled and rounded, so width 2
    // at zoom 1.5 gives 3.
    if (ZoomFactor() == 1.0f) return pen_->Width();
    return RoundHalfEven(static_cast<long double>(pen_->Width()) * ZoomFactor());
}

QLine TZLineShape::LinePoints() const
{
    // h insets the ends by half the pen so a thick line stays inside the bounds: on a
    // 40-pixel-wide object a pen of 1 runs from (0,0) to (40,0), and a pen of 4 from (2,2) to
    // (39,2).
    const int p = ZoomedPenWidth(), h = p / 2;
    switch (lineStyle_) {
    case stHorizontal: return QLine(h, h, Width() + h - p + 1, h);
    case stVertical: return QLine(h, h, h, h + Height() - p + 1);
    case stAngleSlopingUp: return QLine(Width(), 0, 0, Height());
    case stAngleSlopingDown: return QLine(0, 0, Width(), Height());
    }
    return QLine();
}

void TZLineShape::PaintObject(QPainter &painter)
{
    // A width of 0 still draws the thinnest line.
    QPen pen = pen_->ToQPen(ZoomedPenWidth());
    // Flat caps stop the stroke at these ends instead of half a pen width past them.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setCompositionMode(TPen::ToComposition(pen_->Mode()));
    painter.drawLine(LinePoints());
}

void TZLineShape::PrintTo(TReportPage &report, double top, double left)
{
    const double ppi = ScreenPixelsPerInch();
    const int p = pen_->Width(), h = p / 2;
    report.SetPen(ToQColor(pen_->Color()), TPen::ToQtStyle(pen_->Style()), TPen::pmCopy, -p);
    const double x1 = left + Left() / ppi, x2 = left + (Left() + Width()) / ppi;
    // Pixels are divided by pixels per inch and added to the page offsets: at 96 ppi, Left() 48
    // and Width() 96 with left 1.0 give x1 1.5 and x2 2.5. Only y is shifted by half the pen.
    const double y1 = top + (Top() + h) / ppi, y2 = top + (Top() + Height() + h) / ppi;
    switch (lineStyle_) {
    case stHorizontal: report.MoveTo(x1, y1); report.LineTo(x2, y1); break;
    case stVertical: report.MoveTo(x1, y1); report.LineTo(x1, y2); break;
    case stAngleSlopingUp: report.MoveTo(x1, y2); report.LineTo(x2, y1); break;
    case stAngleSlopingDown: report.MoveTo(x1, y1); report.LineTo(x2, y2); break;
    }
}

void TZLineShape::StretchToEdges()
{
    const TZBasePanel *panel = Panel();
    if (!panel) return;
    // Diagonal lines keep their bounds; only the repaint happens.
    if (lineStyle_ == stHorizontal) SetBounds(0, Top(), panel->width(), Height());
    else if (lineStyle_ == stVertical) SetBounds(Left(), 0, Width(), panel->height());
    update();
}

void TZLineShape::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    AddChoiceMenu(menu, QStringLiteral("Style"),
                  {{QStringLiteral("Horizontal"), stHorizontal}, {QStringLiteral("Vertical"), stVertical},
                   {QStringLiteral("Angled Sloping Up"), stAngleSlopingUp},
                   {QStringLiteral("Angled Sloping Down"), stAngleSlopingDown}},
                  [this] { return int(lineStyle_); },
                  [this](int style) {
                      NotifyChanged();
                      SetLineStyle(TLineStyle(style));
                  });
    menu->addAction(QStringLiteral("Color"), this, [this] {
        if (const auto colour = ChooseColor(ToQColor(pen_->Color()))) {
            NotifyChanged();
            pen_->SetColor(FromQColor(*colour));
            update();
        }
    });
    AddLineThicknessMenu(menu, pen_, [this] { NotifyChanged(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Stretch To Edges"), this, &TZLineShape::StretchToEdges);
}
