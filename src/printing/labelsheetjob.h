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
};

// The layout as printed: margins and pitches moved by the four offsets, in 1/32 inch.
LabelLayout ApplyFineTuning(LabelLayout layout, int topNudge, int leftNudge, int verticalSpacing, int horizontalSpacing);

// Every selected position of every sheet gets the label: the sheet loop shared by the print
// dialog and tessaly-cli. After each label the counters advance, the status line is updated and
// afterEach runs (the window lets pending events through there). The panel must be at zoom 1.
void PrintLabelSheets(TReportPrinter &report, TZBasePanel &panel, const TSheetJob &job,
                      const std::function<void()> &afterEach = {});

// The closing message of a run.
QString ClosingMessage(bool aborted, bool preview, bool complexObjects);
