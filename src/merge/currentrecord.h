#pragma once
#include "merge/fieldtemplate.h"

#include <QStringList>

// One label's record in a run from a list: while it is current, its values stand for the fields
// of every text drawn. Without one (the design panel, a run without a list) texts are drawn as
// typed.
struct TMergeRecord
{
    explicit TMergeRecord(const QStringList &names) : fields(names) {}
    TFieldIndex fields;
    QStringList values;
    bool dropEmptyLines = true; // multi-line text closes up over lines left empty by their fields
    QStringList unknown;        // names texts used that the list lacks, each once
    QString folder;             // the list's, where paths in its fields start from
    QStringList notes;          // what else went wrong with its values, each once
};

// Makes the record current on this thread for as long as it lives.
class TMergeScope
{
public:
    explicit TMergeScope(TMergeRecord &record);
    ~TMergeScope();
    TMergeScope(const TMergeScope &) = delete;
    TMergeScope &operator=(const TMergeScope &) = delete;

private:
    TMergeRecord *outer_;
};

// Whether a record is current.
bool MergingRecord();
// The text with the current record's values in place of its fields; the text itself without one.
QString MergedText(const QString &text);
// The text merged as the path of a file: relative paths start from the list's folder. Empty when
// its fields are all empty: the record has no file.
QString MergedPath(const QString &text);
// Keeps a note on the current record's values for the print status, once.
void NoteOnce(const QString &note);
// The lines merged; a line that had fields and is left empty by them is dropped when the record
// says so, so that an address without its second line closes up.
QStringList MergedLines(const QStringList &lines);

// The field names of the list attached to the design being edited, which the text editors offer
// to insert; empty without one.
QStringList DesignFieldNames();
void SetDesignFieldNames(const QStringList &names);
