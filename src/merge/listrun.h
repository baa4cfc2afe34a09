#pragma once
#include "merge/recordfeed.h"

#include <QFile>
#include <memory>
#include <stdexcept>

// A bad record met while printing: the run stops with this message.
class TListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A print run's list, opened: the file (or standard input), its reader and the feed of records.
// The window, tessaly-cli and the sheet count all start a run from a list through it, so each
// says the same about a list it cannot use.
class TListRun
{
public:
    // source.path: absolute, or "-" for standard input.
    explicit TListRun(const TMergeSource &source);
    ~TListRun();

    // Why the run cannot start (the list cannot be opened or read, bad records or copies);
    // empty when it can.
    const QString &Problem() const { return problem_; }
    // The next label's record into Record(); false at the end. A bad record throws TListError,
    // whose message names the list and the line.
    bool Next();
    TMergeRecord &Record() { return feed_->Record(); } // once the run can start
    QStringList FieldNames() const { return reader_ ? reader_->FieldNames() : QStringList(); }
    // "standard input", or the file's path.
    QString ListName() const;
    // For the print status, a line each: the fields the design used that the list lacks, and
    // values that could not be used (a picture file that cannot be read).
    QStringList Notes() const;
    // How many labels the run prints, reading the whole list; nothing when it cannot (Problem()
    // then says why).
    std::optional<qint64> CountLabels();

private:
    TMergeSource source_;
    QFile file_;
    std::unique_ptr<TDelimitedTextReader> reader_;
    std::unique_ptr<TRecordFeed> feed_;
    QString problem_;
};

