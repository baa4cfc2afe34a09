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

// A program folder of its own (a build, or a copied program folder): it holds the catalogue.
bool OwnProgramFolder()
{
    return !Override().isEmpty() || QFileInfo::exists(ProgramFolder() + QStringLiteral("QXTPL.dat"));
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

QString DataFolder()
{
    const QString program = ProgramFolder();
    if (OwnProgramFolder()) return program;
    const QString installed = WithSeparator(QDir::cleanPath(program + QStringLiteral("../share/tessaly")));
    return QFileInfo(installed).isDir() ? installed : program;
}

namespace {

// The writable folder, made when asked to.
QString FindWritableFolder(bool make)
{
    // An installed program shares its folder (bin/) with others: its files go to the user's own.
    const QString program = ProgramFolder();
    if (OwnProgramFolder() && QFileInfo(program).isWritable()) return program;
    // Named here rather than after the running executable, so the window and tessaly-cli share
    // one preferences file (and so the same fine-tuning).
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tessaly");
    if (make) QDir().mkpath(user);
    return WithSeparator(user);
}

} // namespace

QString WritableFolder()
{
    return FindWritableFolder(true);
}

QString LabelFilesFolder()
{
    const QString program = ProgramFolder();
    if (OwnProgramFolder() && QFileInfo(program).isWritable()) return program;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Tessaly");
    QDir().mkpath(documents);
    return WithSeparator(documents);
}

QString PreferencesPath()
{
    return WritableFolder() + QStringLiteral("QX.INI");
}

QString PreferencesPathToRead()
{
    return FindWritableFolder(false) + QStringLiteral("QX.INI");
}
