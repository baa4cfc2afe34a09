#pragma once
#include "merge/currentrecord.h"
#include "merge/delimitedtext.h"
#include "merge/mergesource.h"

#include <QFile>
#include <memory>
#include <optional>

// The records of a list one at a time, to show on the design: any record by its number, read
// forward from the one shown last, or from the start when going back, so a long list is never
// held whole.
class TRecordBrowser
{
public:
    // source.path: absolute. Counts the records; Problem() says when the list cannot be used.
    explicit TRecordBrowser(const TMergeSource &source);
    const QString &Problem() const { return problem_; }
    qint64 Count() const { return count_; }
    qint64 Current() const { return current_; } // the record in Record(), from 1; 0 before any
    // Reads record `number` (from 1) into Record(); false, with Problem(), when it cannot.
    bool Show(qint64 number);
    TMergeRecord &Record() { return *record_; } // once there is no problem

private:
    QFile file_;
    std::unique_ptr<TDelimitedTextReader> reader_;
    std::optional<TMergeRecord> record_;
    qint64 count_ = 0, current_ = 0;
    QString problem_;
};
