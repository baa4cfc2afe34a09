/*
 * Describes a sheet run and walks it. ApplyFineTuning and MakeSheetJob fix the layout and sheet
 * count, PrepareOutput sets paper and orientation on the printer before Execute, and
 * PrintLabelSheets, run inside Execute, steps position by position over the sheets, printing each
 * chosen position through the design panel, collecting problems and advancing counters.
 * SheetsForLabels counts the sheets a list needs, and ClosingMessage words the end of a run.
 */
#include "printing/sheetjob.h"

#include "design/designpanel.h"
#include "printing/reportprinter.h"

LabelLayout ApplyFineTuning(LabelLayout l, const TFineTuning &nudge)
{
    // Each fine-tuning step is 1/32 inch; example: topMargin 3 moves every row down 0.09375 inch.
    l.TopMargin += nudge.topMargin * 0.03125;
    l.LeftMargin += nudge.leftMargin * 0.03125;
    l.VerticalPitch += nudge.verticalSpacing * 0.03125;
    l.HorizontalPitch += nudge.horizontalSpacing * 0.03125;
    return l;
}

TSheetJob MakeSheetJob(const LabelLayout &layout, const TFineTuning &nudge, QList<bool> selected, int sheets,
                       bool preview)
{
    TSheetJob job;
    job.layout = ApplyFineTuning(layout, nudge);
    job.selected = std::move(selected);
    // A preview always covers one sheet; a print of zero or fewer sheets still prints one.
    job.sheets = preview ? 1 : qMax(1, sheets);
    job.preview = preview;
    return job;
}

void PrepareOutput(TReportPrinter &report, const LabelLayout &layout)
{
    const std::optional<TPaperSize> paper = FindPaperSize(layout.PaperSize);
    if (paper) report.SetPaper(paper->paperNumber);
    // Orientation is set every time, so an unknown paper name resets it to portrait.
    report.SetLandscape(paper && paper->landscape);
}

namespace {
// The labels whose problems a run names one by one; the rest are counted.
constexpr qint64 kMostLabelProblems = 10;
} // namespace

QStringList PrintLabelSheets(TReportPrinter &report, TZBasePanel &panel, const TSheetJob &job,
                             const std::function<void()> &afterEach)
{
    const LabelLayout &l = job.layout;
    const bool fromList = bool(job.nextRecord);
    QStringList problems;
    qint64 labelsWithProblems = 0;
    // A list run with no chosen position or no first record prints nothing; this call loads the
    // first record, and each later one comes after a label.
    if (fromList && (!job.selected.contains(true) || !job.nextRecord())) return problems;
    // A list preview stops at kMostPreviewSheets; a list print has no sheet limit and ends when
    // the records run out.
    const int sheets = job.preview ? (fromList ? kMostPreviewSheets : 1) : job.sheets;
    // column starts at -1 so the first increment lands on position 0.
    int column = -1, row = 0, sheet = 0;
    for (;;) {
        if (++column >= l.NumberAcross) {
            column = 0;
            ++row;
        }
        if (row >= l.NumberDown) {
            // Example: with 2 sheets, after the last row of sheet 0 the counter becomes 1 and a
            // new page starts; after sheet 1 it becomes 2 and the loop ends. A list print never
            // stops here.
            if (++sheet >= sheets && !(fromList && !job.preview)) break;
            row = 0;
            column = 0;
            report.NewPage();
        }
        const int position = row * l.NumberAcross + column;
        // firstPosition skips positions on the first sheet only; value() reads positions beyond
        // the list as unchosen. Example: firstPosition 3 skips positions 0 to 2 of sheet 1.
        if (!job.selected.value(position) || (sheet == 0 && position < job.firstPosition)) continue;
        const QPointF corner = LabelPosition(l, column, row);
        // Page() checks for an abort before each label.
        TReportPage &page = report.Page();
        page.SetBrush(Qt::black, Qt::NoBrush);
        // Each label starts from the same state: a 0.01-inch black pen, no fill, 8-point Arial.
        page.SetPen(Qt::black, Qt::SolidLine, TPen::pmCopy, -1);
        page.SetFont(QStringLiteral("Arial"), 8);
        panel.PrintAll(page, corner.y(), corner.x());
        if (const QStringList left = page.TakeProblems(); !left.isEmpty()) {
            // Problems are listed for the first ten labels that have any; later ones are only
            // counted for the closing line.
            if (++labelsWithProblems <= kMostLabelProblems)
                for (const QString &problem : left)
                    problems << QStringLiteral("Label %1 on sheet %2: %3").arg(position + 1).arg(sheet + 1).arg(problem);
        }
        // Counters advance once per printed label, after it has printed.
        panel.AdvanceAllCounters();
        report.StatusFormat = QStringLiteral("Printed label %1 on page %2").arg(position + 1).arg(sheet + 1);
        report.UpdateStatus();
        if (afterEach) afterEach();
        // The next record is fetched only after a label printed, so the loop ends right after the
        // last record's label.
        if (fromList && !job.nextRecord()) break;
    }
    if (labelsWithProblems > kMostLabelProblems)
        problems << QStringLiteral("... and %1 more labels like these").arg(labelsWithProblems - kMostLabelProblems);
    return problems;
}

qint64 SheetsForLabels(qint64 labels, const QList<bool> &selected, int firstPosition)
{
    // The capacity of every sheet after the first.
    const qint64 perSheet = selected.count(true);
    if (labels <= 0 || perSheet == 0) return 0;
    qint64 onFirst = 0;
    // The chosen positions from firstPosition on, the first sheet's capacity.
    for (int position = qMax(0, firstPosition); position < selected.size(); ++position) onFirst += selected[position];
    if (labels <= onFirst) return 1;
    // Example: a 6-position sheet with all chosen, firstPosition 4 leaving 2 on the first sheet,
    // and 15 labels: 1 + (13 + 5) / 6 = 4 sheets.
    return 1 + (labels - onFirst + perSheet - 1) / perSheet;
}

QString ClosingMessage(bool aborted, bool preview, bool complexObjects)
{
    // '\r' separates lines here; the status window turns each into a line break.
    if (aborted) return preview ? QStringLiteral("\rLabel Preview Canceled!") : QStringLiteral("\rLabel Print Canceled!");
    if (complexObjects) {
        return preview ? QStringLiteral("Label preview ready to view!\r\rNote: This label contains complex shapes or "
                                        "text.\rPlease be patient while the label previewer\rprepares the viewing page")
                       : QStringLiteral("Print job completed and sent to printer!\r\rNote: this label contains complex "
                                        "shapes or text.\rPlease be patient while the printer produces its\routput...");
    }
    return preview ? QStringLiteral("\rLabel Preview Ready!") : QStringLiteral("Label Print Completed!");
}
