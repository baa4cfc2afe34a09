// The main window's Merge menu: the list a design prints from, which records of it, and the
// design shown with a record's values.
#include "app/mainwindow.h"
#include "app/recordbar.h"
#include "merge/currentrecord.h"
#include "merge/listrun.h"
#include "mergedialogs/datasourcedialog.h"
#include "mergedialogs/recordchooser.h"

#include <QAction>

void TQXMainScreen::SetMergeSource(const TMergeSource &source)
{
    MergeSource = source;
    // The editors offer the fields of a list that can be read; one that cannot keeps the design's
    // fields as typed until it is found again.
    SetDesignFieldNames(source.IsEmpty() ? QStringList() : TListRun(source).FieldNames());
    const bool attached = !source.IsEmpty();
    mnuDetachDataSource->setEnabled(attached);
    mnuChooseRecords->setEnabled(attached);
    mnuShowMergedData->setEnabled(attached);
    if (!attached) mnuShowMergedData->setChecked(false);
    else if (mnuShowMergedData->isChecked()) RecordBar->Open(source);
}

void TQXMainScreen::AttachDataSourceClick()
{
    const std::optional<TMergeSource> chosen = ChooseDataSource(MergeSource, this);
    if (!chosen || *chosen == MergeSource) return;
    SetMergeSource(*chosen);
    SetChangesMade(true);
}

void TQXMainScreen::DetachDataSourceClick()
{
    if (MergeSource.IsEmpty()) return;
    SetMergeSource({});
    SetChangesMade(true);
}

void TQXMainScreen::ChooseRecordsClick()
{
    if (MergeSource.IsEmpty()) return;
    const std::optional<QString> records = ChooseRecords(MergeSource, this);
    if (!records || *records == MergeSource.records) return;
    TMergeSource source = MergeSource;
    source.records = *records;
    SetMergeSource(source);
    SetChangesMade(true);
}

void TQXMainScreen::ShowMergedDataClick(bool show)
{
    if (show) RecordBar->Open(MergeSource);
    else RecordBar->Close();
}
