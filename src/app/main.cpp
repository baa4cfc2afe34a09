#include "platform/preferences.h"
#include "app/qxmainscreen.h"
#include "app/version.h"
#include "platform/application.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"


int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The name comes first: the per-user folder that stands in for a read-only program folder
    // is named after it, and the migration below must look where later reads and writes go.
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(kProgramVersion);

    // A second start brings the running copy to the front and ends.
    TJustOne guard(TJustOne::DefaultName());
    if (!guard.Acquire()) return 0;

    MigrateOldPreferences(WritableFolder());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TQXMainScreen mainScreen;
    QObject::connect(&guard, &TJustOne::ActivationRequested, &mainScreen, [&mainScreen] { BringToFront(&mainScreen); });
    QApplication::restoreOverrideCursor();
    mainScreen.FormActivate();
    return app.exec();
}
