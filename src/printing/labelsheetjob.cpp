/*
 * Turns a label layout and a choice of sheet positions into printed pages. ApplyFineTuning moves
 * margins and pitches by whole 1/32-inch steps before a run. PrintLabelSheets then walks the
 * sheets position by position, row after row, printing the panel at each selected position and
 * advancing its counters. ClosingMessage picks the text shown when the run ends.
 */
#include "printing/labelsheetjob.h"

#include "design/zbasepnl.h"
#include "printing/reportprinter.h"

LabelLayout ApplyFineTuning(LabelLayout l, int topNudge, int leftNudge, int verticalSpacing, int horizontalSpacing)
{
    // Each step is 0.03125 inch, so a nudge of -3 moves the top margin up by 0.09375 inch.
    l.TopMargin += topNudge * 0.03125;
    l.LeftMargin += leftNudge * 0.03125;
    l.VerticalPitch += verticalSpacing * 0.03125;
    l.HorizontalPitch += horizontalSpacing * 0.03125;
    return l;
}

void PrintLabelSheets(TReportPrinter &report, TZBasePanel &panel, const TSheetJob &job,
                      const std::function<void()> &afterEach)
{
    const LabelLayout &l = job.layout;
    const int sheets = job.preview ? 1 : job.sheets;
    // column starts at -1 so the first increment lands on position 0. With 3 across and 2 down the
    // walk is positions 0 to 5, then column 3 wraps to row 2, which ends the sheet.
    int column = -1, row = 0, sheet = 0;
    for (;;) {
        if (++column >= l.NumberAcross) {
            column = 0;
            ++row;
        }
        if (row >= l.NumberDown) {
            if (++sheet >= sheets) break;
            row = 0;
            column = 0;
            report.NewPage();
        }
        const int position = row * l.NumberAcross + column;
        // value() gives false for an index past the end of the list, so such positions are skipped
        // like unselected ones.
        if (!job.selected.value(position)) continue;
        const QPointF corner = LabelPosition(l, column, row);
        TReportPage &page = report.Page();
        page.SetBrush(Qt::black, Qt::NoBrush);
        page.SetPen(Qt::black, Qt::SolidLine, TPen::pmCopy, -1);
        page.SetFont(QStringLiteral("Arial"), 8);
        panel.PrintAll(page, corner.y(), corner.x());
        panel.AdvanceAllCounters();
        report.StatusFormat = QStringLiteral("Printed label %1 on page %2").arg(position + 1).arg(sheet + 1);
        report.UpdateStatus();
        if (afterEach) afterEach();
    }
}

QString ClosingMessage(bool aborted, bool preview, bool complexObjects)
{
    if (aborted) return preview ? QStringLiteral("\rLabel Preview Canceled!") : QStringLiteral("\rLabel Print Canceled!");
    if (complexObjects) {
        return preview ? QStringLiteral("Label preview ready to view!\r\rNote: This label contains complex shapes or "
                                        "text.\rPlease be patient while the label previewer\rprepares the viewing page")
                       : QStringLiteral("Print job completed and sent to printer!\r\rNote: this label contains complex "
                                        "shapes or text.\rPlease be patient while the printer produces its\routput...");
    }
    return preview ? QStringLiteral("\rLabel Preview Ready!") : QStringLiteral("Label Print Completed!");
}
