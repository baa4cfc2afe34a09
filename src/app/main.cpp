#include "app/preferences.h"
#include "app/qxmainscreen.h"
#include "app/version.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // A second start brings the running copy to the front and ends.
    TJustOne guard(TJustOne::DefaultName());
    if (!guard.Acquire()) return 0;

    MigrateOldPreferences(WritableFolder());
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(kProgramVersion);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TQXMainScreen mainScreen;
    QObject::connect(&guard, &TJustOne::ActivationRequested, &mainScreen, [&mainScreen] { BringToFront(&mainScreen); });
    QApplication::restoreOverrideCursor();
    mainScreen.FormActivate();
    return app.exec();
}
