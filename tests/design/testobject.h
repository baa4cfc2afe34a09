/*
 * Provides a minimal drawable object for the design tests. On screen it fills its whole rect with
 * blue. When printed it draws a blue rectangle with a black outline and its caption, turning pixel
 * bounds into inches through the screen's pixels per inch.
 */
#pragma once
#include "design/graphiccontrol.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QPainter>

// A plain object for the tests: a filled box with a caption, on screen and on paper.
class TTestObject : public TZGraphicControl
{
    Q_OBJECT
public:
    using TZGraphicControl::TZGraphicControl;
    QString caption = QStringLiteral("Hello");
    // Counts AdvanceCounter calls so a test can see stepping happen; ResetCounter puts it back to
    // zero.
    int advanced = 0;

    void AdvanceCounter() override { ++advanced; }
    void ResetCounter() override { advanced = 0; }

    void PrintTo(TReportPage &report, double top, double left) override
    {
        const double ppi = ScreenPixelsPerInch();
        // Pixel bounds divided by ppi become inches offset from the given page origin, e.g. Left
        // 96 at 96 ppi gives x = left + 1.
        const double x = left + Left() / ppi, y = top + Top() / ppi;
        report.SetPen(Qt::black, Qt::SolidLine, TPen::pmCopy, -2); // 2/100 inch
        report.SetBrush(Qt::blue);
        report.Rectangle(x, y, x + Width() / ppi, y + Height() / ppi);
        report.SetFont(QStringLiteral("Arial"), 10, false, false, false, Qt::black);
        report.TextOut(x + 0.05, y + 0.05, caption);
    }

protected:
    void PaintObject(QPainter &painter) override { painter.fillRect(rect(), Qt::blue); }
};
