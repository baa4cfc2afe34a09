#pragma once
#include "printing/sheetjob.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TReportPrinter;
class TZBasePanel;

// The status window of one print run: it runs the job when first shown, reports each label,
// lets the user cancel, and ends with a closing message and an "Ok" button.
class TLabelPrinter : public QDialog
{
    Q_OBJECT
public:
    TLabelPrinter(TReportPrinter &report, TZBasePanel &panel, TSheetJob job, QWidget *parent = nullptr);

    QLabel *RStatusLabel;
    QPushButton *CancelButton;
    bool Finished() const { return finished_; }
    // A failure of the printer inside the run, for the caller to report.
    QString Failure() const { return failure_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RunJob();
    void CancelButtonClick();

    TReportPrinter &report_;
    TZBasePanel &panel_;
    TSheetJob job_;
    bool started_ = false;
    bool finished_ = false;
    bool closeWhenDone_ = false; // cancelled or stopped: the window goes once the job has ended
    QString failure_;
    QStringList labelProblems_; // what objects could not print, with their labels
};
