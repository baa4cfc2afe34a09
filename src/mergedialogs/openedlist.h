#pragma once
#include "merge/delimitedtext.h"

#include <QFile>
#include <memory>

// A list opened for the dialogs that show it: its reader, or why it cannot be read.
class TOpenedList
{
public:
    TOpenedList(const QString &path, const TDelimitedOptions &options);

    // Null when the file could not be opened.
    TDelimitedTextReader *Reader() { return reader_.get(); }
    // Why the list cannot be read, as far as it has been read; empty while all is well.
    QString Problem() const;

private:
    QFile file_;
    std::unique_ptr<TDelimitedTextReader> reader_;
    QString openProblem_;
};

// "The list NAME cannot be read: REASON".
QString CannotReadMessage(const QString &path, const QString &reason);
