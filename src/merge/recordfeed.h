#pragma once
#include "merge/currentrecord.h"
#include "merge/delimitedtext.h"
#include "merge/mergesource.h"

#include <QList>
#include <QPair>
#include <optional>

// The records of a run from a list, one label at a time: the chosen records in the list's order,
// each as many times as its copies (a number, or a column of the record).
class TRecordFeed
{
public:
    // reader: settled (its Error() empty). The record numbers and copies come from the source.
    TRecordFeed(TDelimitedTextReader &reader, const TMergeSource &source);

    // The source's records or copies cannot be used: why. Checked before the first Next.
    const QString &Problem() const { return problem_; }
    // Puts the next label's values into Record(); false at the end of the list or on a bad record
    // (Error() then says which line).
    bool Next();
    TMergeRecord &Record() { return record_; }
    const TMergeRecord &Record() const { return record_; }
    // Reads on to the end and says how many labels are left; -1 on a bad record (Error()).
    qint64 CountLabels();
    const QString &Error() const { return error_; }

private:
    bool Chosen(qint64 number) const;

    TDelimitedTextReader &reader_;
    TMergeRecord record_;
    QList<QPair<qint64, qint64>> ranges_; // record numbers from 1; empty: every record
    qint64 lastChosen_ = -1;              // the list is not read past it; -1: to its end
    int copies_ = 1;
    int copiesColumn_ = -1;
    qint64 number_ = 0;  // of the record read last
    int labelsLeft_ = 0; // copies of it still to print
    QString problem_, error_;
};

// Most labels one record may ask for.
constexpr int kMostCopies = 10'000;

// "1-50,60": record numbers from 1 and ranges of them; nothing with the reason when malformed.
std::optional<QList<QPair<qint64, qint64>>> ParseRecordRanges(const QString &list, QString *problem);
// The records chosen (the first is record 1) as ParseRecordRanges reads them, runs of three or
// more as ranges: "1-50,60". Empty when none is chosen, which to ParseRecordRanges means all, so
// a caller that means all says so with the empty text itself and refuses none.
QString RecordRangesText(const QList<bool> &chosen);
