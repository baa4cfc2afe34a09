#include "app/qxmainscreen.h"
#include "app/version.h"
#include "platform/application.h"
#include "platform/preferences.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"

#include <QFileInfo>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The name comes first: the per-user folder that stands in for a read-only program folder
    // is named after it, and the migration below must look where later reads and writes go.
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(kProgramVersion);

    // "tessaly FILE.qx" opens that file; a second start hands it to the running copy, brings
    // that copy to the front and ends.
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString fileToOpen = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
    TJustOne guard(TJustOne::DefaultName());
    if (!guard.Acquire(fileToOpen)) return 0;

    MigrateOldPreferences(WritableFolder());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TQXMainScreen mainScreen;
    QObject::connect(&guard, &TJustOne::ActivationRequested, &mainScreen, [&mainScreen] { BringToFront(&mainScreen); });
    QObject::connect(&guard, &TJustOne::OpenRequested, &mainScreen, &TQXMainScreen::OpenRequestedFile, Qt::QueuedConnection);
    QApplication::restoreOverrideCursor();
    mainScreen.FormActivate();
    if (!fileToOpen.isEmpty()) mainScreen.OpenRequestedFile(fileToOpen);
    return app.exec();
}
