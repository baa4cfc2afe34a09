/*
 * Opens the list, counts its records once and rewinds, so that Show can read forward to any record
 * number; going back rewinds and reads from the start again. A failure at any step leaves its
 * reason in problem_, and every later Show refuses.
 */
#include "merge/recordbrowser.h"

#include <QFileInfo>

TRecordBrowser::TRecordBrowser(const TMergeSource &source) : file_(source.path)
{
    if (!file_.open(QIODevice::ReadOnly)) {
        problem_ = QStringLiteral("Cannot open the list %1: %2").arg(source.path, file_.errorString());
        return;
    }
    reader_ = std::make_unique<TDelimitedTextReader>(file_, TDelimitedOptions{ReaderDelimiter(source), source.firstRowNames});
    // Counting reads the whole list, so the reader must be rewound before the first record can be
    // read.
    count_ = reader_->Error().isEmpty() ? reader_->CountRemaining() : -1;
    if (count_ < 0 || !reader_->Rewind()) {
        problem_ = QStringLiteral("Cannot read the list %1: %2").arg(source.path, reader_->Error());
        count_ = 0;
        return;
    }
    record_.emplace(reader_->FieldNames());
    record_->dropEmptyLines = source.dropEmptyLines;
    record_->folder = QFileInfo(source.path).absolutePath();
}

bool TRecordBrowser::Show(qint64 number)
{
    if (!problem_.isEmpty() || number < 1 || number > count_) return false;
    if (number == current_) return true;
    if (number < current_) {
        if (!reader_->Rewind()) {
            problem_ = QStringLiteral("Cannot read the list again: %1").arg(reader_->Error());
            return false;
        }
        current_ = 0;
    }
    while (current_ < number) {
        if (!reader_->ReadRecord(record_->values)) {
            // A clean end before the counted record means the file now holds fewer records than
            // when it was counted.
            problem_ = reader_->Error().isEmpty() ? QStringLiteral("The list has changed since it was opened")
                                                  : reader_->Error();
            return false;
        }
        ++current_;
    }
    return true;
}
