#include "mergedialogs/openedlist.h"

#include <QFileInfo>

TOpenedList::TOpenedList(const QString &path, const TDelimitedOptions &options) : file_(path)
{
    // A folder, a device or a pipe is refused before it is opened: reading one could block or
    // never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) openProblem_ = QStringLiteral("it is not a file");
    else if (!file_.open(QIODevice::ReadOnly)) openProblem_ = file_.errorString();
    else reader_ = std::make_unique<TDelimitedTextReader>(file_, options);
}

QString TOpenedList::Problem() const
{
    if (!reader_) return openProblem_;
    if (!reader_->Error().isEmpty()) return reader_->Error();
    if (file_.error() != QFileDevice::NoError) return file_.errorString();
    if (reader_->FieldNames().isEmpty()) return QStringLiteral("it is empty");
    return {};
}

QString CannotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The list %1 cannot be read: %2").arg(QFileInfo(path).fileName(), reason);
}
