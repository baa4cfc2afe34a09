#pragma once
#include <QByteArray>
#include <QString>

class QSaveFile;

// A save file puts its file in place only when committed, but on its own it takes a short write
// or a failed last flush (a full disk) for success. These report every failed write and then
// leave nothing behind, the file's old contents included.

// Writes all the bytes, however many writes that takes; false when one fails.
bool WriteAll(QSaveFile &file, const QByteArray &bytes);
// Flushes what is buffered and puts the file in place; false, with the reason, when any write failed.
bool CommitWhole(QSaveFile &file, QString *reason = nullptr);
// Writes bytes into a file of that name through a save file; false, with the reason, when it failed.
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
