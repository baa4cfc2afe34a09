#include "platform/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

TWholeFile::TWholeFile(const QString &path) : path_(path)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) direct_ = std::make_unique<QFile>(path);
    else saved_ = std::make_unique<QSaveFile>(path);
}

TWholeFile::~TWholeFile() = default; // an uncommitted save file is thrown away

QFileDevice &TWholeFile::File() const
{
    return direct_ ? static_cast<QFileDevice &>(*direct_) : *saved_;
}

QIODevice *TWholeFile::Device() const
{
    return &File();
}

bool TWholeFile::Open(QString *reason)
{
    if (File().open(QIODevice::WriteOnly)) return true;
    if (reason) *reason = File().errorString();
    return false;
}

bool TWholeFile::Commit(QString *reason)
{
    QFileDevice &file = File();
    // A write that failed earlier is told, with its reason, by the save file's commit, which then
    // discards the file; but a flush that fails while committing goes unnoticed, so it goes first.
    if ((direct_ || file.error() == QFileDevice::NoError) && !file.flush()) {
        if (reason) *reason = file.errorString();
        Cancel();
        return false;
    }
    if (direct_) {
        if (file.error() == QFileDevice::NoError) return true;
        if (reason) *reason = file.errorString();
        return false;
    }
    if (saved_->commit()) return true;
    if (reason) *reason = saved_->errorString();
    return false;
}

void TWholeFile::Cancel()
{
    if (saved_) saved_->cancelWriting();
}

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    TWholeFile file(path);
    if (!file.Open(reason)) return false;
    // A short write is no error to the file, so writing goes on until all is written or one fails.
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.Device()->write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) {
            if (reason) *reason = file.Device()->errorString();
            file.Cancel();
            return false;
        }
        at += written;
    }
    return file.Commit(reason);
}
