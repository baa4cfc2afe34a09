#pragma once
#include "merge/mergesource.h"
#include "merge/recordbrowser.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;
class TZBasePanel;

// "Show merged data": the bar that steps the design panel through the records of its list.
// While it shows a list the panel draws each object with the values of the record shown.
class TRecordBar : public QWidget
{
    Q_OBJECT
public:
    TRecordBar(TZBasePanel &panel, QWidget *parent = nullptr);
    ~TRecordBar() override;

    // Shows the first record of the list (source.path absolute); an empty source, or one that
    // cannot be read, leaves the fields as typed.
    void Open(const TMergeSource &source);
    void Close();
    void Step(qint64 number); // shows that record, within the list

    QToolButton *FirstRecord, *PreviousRecord, *NextRecord, *LastRecord;
    QLabel *RecordCaption; // "Record 3 of 120", or why the list cannot be shown

private:
    void ShowState();

    QPointer<TZBasePanel> panel_; // the window may take it down first
    std::unique_ptr<TRecordBrowser> browser_;
};
