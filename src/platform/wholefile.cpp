#include "platform/wholefile.h"

#include <QSaveFile>

bool WriteAll(QSaveFile &file, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) return false;
        at += written;
    }
    return true;
}

bool CommitWhole(QSaveFile &file, QString *reason)
{
    // A write that failed earlier is told, with its reason, by the commit, which then discards
    // the file; but a flush that fails while committing goes unnoticed, so the buffer goes first.
    if (file.error() == QFileDevice::NoError && !file.flush()) {
        if (reason) *reason = file.errorString();
        file.cancelWriting(); // the unfinished file goes with the save file
        return false;
    }
    if (file.commit()) return true;
    if (reason) *reason = file.errorString();
    return false;
}

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason) *reason = file.errorString();
        return false;
    }
    if (!WriteAll(file, bytes) && file.error() == QFileDevice::NoError) {
        if (reason) *reason = QStringLiteral("the file took only part of what was written");
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file, reason);
}
