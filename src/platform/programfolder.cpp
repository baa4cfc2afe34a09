#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString &Override()
{
    static QString folder;
    return folder;
}

QString WithSeparator(QString folder)
{
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

} // namespace

void OverrideProgramFolder(const QString &folder)
{
    Override() = folder.isEmpty() ? QString() : WithSeparator(folder);
}

QString ProgramFolder()
{
    if (!Override().isEmpty()) return Override();
    return WithSeparator(QCoreApplication::applicationDirPath());
}

QString WritableFolder()
{
    const QString program = ProgramFolder();
    if (QFileInfo(program).isWritable()) return program;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return WithSeparator(user);
}

QString PreferencesPath()
{
    return WritableFolder() + QStringLiteral("QX.INI");
}
