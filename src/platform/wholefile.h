#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QFile;
class QFileDevice;
class QIODevice;
class QSaveFile;

// Writes a file that appears only when written whole. A save file alone takes a short write or a
// failed last flush (a full disk) for success; this reports every failed write, with its reason,
// and then leaves the old file as it was. A target that exists and is no regular file (a pipe,
// /dev/stdout) is written straight through, every write still checked.
class TWholeFile
{
public:
    explicit TWholeFile(const QString &path);
    ~TWholeFile();

    // False, with the reason, when the file cannot be made.
    bool Open(QString *reason = nullptr);
    QIODevice *Device() const;
    // Puts the file in place; false, with the reason, when any write failed.
    bool Commit(QString *reason = nullptr);
    // Forgets what was written: the old file stays.
    void Cancel();

private:
    QFileDevice &File() const;

    QString path_;
    std::unique_ptr<QSaveFile> saved_;
    std::unique_ptr<QFile> direct_;
};

// Writes bytes into the named file whole; false, with the reason, when it failed.
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
