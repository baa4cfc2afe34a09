#pragma once
#include "layouts/labellayout.h"

#include <QList>
#include <QString>
#include <functional>

class TZBasePanel;
class TReportPrinter;

// What one print or preview run prints: the layout with the fine-tuning offsets already applied,
// which positions of the sheet (row x NumberAcross + column), and how many sheets.
struct TSheetJob
{
    LabelLayout layout;
    QList<bool> selected; // one flag a position, sized to the layout
    int sheets = 1;
    bool preview = false;
    // A run from a list: before each label it makes the next record current, and the run ends
    // when it says there is none, on as many sheets as that takes (sheets is not used; a preview
    // shows up to kMostPreviewSheets).
    std::function<bool()> nextRecord;
    // Positions before this one on the first sheet stay empty: a sheet partly used before.
    int firstPosition = 0;
    // Said after the closing message of the run, such as the fields the list lacks.
    std::function<QStringList()> remarks;
};

// A preview of a run from a list shows its first sheets, up to this many.
constexpr int kMostPreviewSheets = 50;

// The sheets a run from a list of `labels` fills, from firstPosition on the chosen positions.
qint64 SheetsForLabels(qint64 labels, const QList<bool> &selected, int firstPosition);

// The printer's fine-tuning offsets, in 1/32 inch.
struct TFineTuning
{
    qint32 topMargin = 0;
    qint32 leftMargin = 0;
    qint32 verticalSpacing = 0;
    qint32 horizontalSpacing = 0;
};

// The layout as printed: margins and pitches moved by the four offsets.
LabelLayout ApplyFineTuning(LabelLayout layout, const TFineTuning &nudge);

// A run as the print dialog and tessaly-cli both set it up: the fine-tuned layout and the chosen
// positions and sheets. A preview shows one sheet.
TSheetJob MakeSheetJob(const LabelLayout &layout, const TFineTuning &nudge, QList<bool> selected, int sheets,
                       bool preview);
// Gives the output the paper and orientation of the layout's paper code.
void PrepareOutput(TReportPrinter &report, const LabelLayout &layout);

// Every selected position of every sheet gets the label: the sheet loop shared by the print
// dialog and tessaly-cli. After each label the counters advance, the status line is updated and
// afterEach runs (the window lets pending events through there). The panel must be at zoom 1.
// Returns what objects could not print, each with its label named (the first few of them).
QStringList PrintLabelSheets(TReportPrinter &report, TZBasePanel &panel, const TSheetJob &job,
                      const std::function<void()> &afterEach = {});

// The closing message of a run.
QString ClosingMessage(bool aborted, bool preview, bool complexObjects);
