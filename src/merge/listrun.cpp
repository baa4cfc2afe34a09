/*
 * Opens a list in three steps, the file or standard input, then the reader, then the feed, and
 * stops at the first that fails, with problem_ naming the list. The members after a failed step
 * stay null, so Next and CountLabels test problem_ before using feed_. Problems found before the
 * run are kept in problem_, while a bad record met during Next is thrown.
 */
#include "merge/listrun.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

TListRun::TListRun(const TMergeSource &source) : source_(source)
{
    const bool standardInput = source.path == QStringLiteral("-");
    // The comma expression sets the file name before opening it.
    if (!(standardInput ? file_.open(stdin, QIODevice::ReadOnly)
                        : (file_.setFileName(source.path), file_.open(QIODevice::ReadOnly)))) {
        problem_ = QStringLiteral("Cannot open the list %1: %2").arg(ListName(), file_.errorString());
        return;
    }
    // ReaderDelimiter gives 0 for a delimiter it does not know, and the reader then detects one.
    reader_ = std::make_unique<TDelimitedTextReader>(file_, TDelimitedOptions{ReaderDelimiter(source), source.firstRowNames});
    if (!reader_->Error().isEmpty()) {
        problem_ = QStringLiteral("Cannot read the list %1: %2").arg(ListName(), reader_->Error());
        return;
    }
    feed_ = std::make_unique<TRecordFeed>(*reader_, source);
    // Paths in the list's fields start from the list's folder; for standard input, from the
    // current directory.
    feed_->Record().folder = standardInput ? QDir::currentPath() : QFileInfo(source.path).absolutePath();
    // feed_ is kept even when it reports a problem, so Notes can still read its record.
    if (!feed_->Problem().isEmpty()) problem_ = QStringLiteral("Cannot print from %1: %2").arg(ListName(), feed_->Problem());
}

TListRun::~TListRun() = default;

QString TListRun::ListName() const
{
    return source_.path == QStringLiteral("-") ? QStringLiteral("standard input") : source_.path;
}

bool TListRun::Next()
{
    if (!problem_.isEmpty()) return false;
    if (feed_->Next()) return true;
    // An empty Error marks the normal end of the list; anything else stops the run with a
    // TListError.
    if (!feed_->Error().isEmpty())
        throw TListError(QStringLiteral("Cannot read the list %1: %2").arg(ListName(), feed_->Error()).toStdString());
    return false;
}

QStringList TListRun::Notes() const
{
    QStringList notes;
    if (!feed_) return notes;
    // Each unknown field gets its own note, ahead of the record's other notes.
    for (const QString &name : feed_->Record().unknown)
        notes << QStringLiteral("The list %1 has no field \"%2\": printed as typed").arg(ListName(), name);
    return notes + feed_->Record().notes;
}

std::optional<qint64> TListRun::CountLabels()
{
    if (!problem_.isEmpty()) return std::nullopt;
    const qint64 labels = feed_->CountLabels();
    // A negative count means a bad record; setting problem_ makes later Next calls return false.
    if (labels < 0) problem_ = QStringLiteral("Cannot read the list %1: %2").arg(ListName(), feed_->Error());
    return labels < 0 ? std::nullopt : std::optional<qint64>(labels);
}
