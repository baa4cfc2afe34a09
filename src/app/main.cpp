#include "app/qxmainscreen.h"
#include "app/version.h"
#include "app/weblink.h"
#include "platform/application.h"
#include "platform/preferences.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"

#include <QCommandLineParser>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The name comes first: the per-user folder that stands in for a read-only program folder
    // is named after it, and the migration below must look where later reads and writes go.
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(kProgramVersion);

    // --help and --version answer here and end, before a running copy could take them for a file.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Design labels and print them on sheets of label stock."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("FILE.qx"), QStringLiteral("The label file to open."),
                                  QStringLiteral("[FILE.qx]"));
    options.process(app);

    // "tessaly FILE.qx" opens that file; a second start hands it to the running copy, brings
    // that copy to the front and ends.
    const QStringList arguments = options.positionalArguments();
    const QString fileToOpen = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
    TJustOne guard(TJustOne::DefaultName());
    if (!guard.Acquire(fileToOpen)) return 0;

    MigrateOldPreferences(WritableFolder());
    InstallBrowserOpener();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TQXMainScreen mainScreen;
    QObject::connect(&guard, &TJustOne::ActivationRequested, &mainScreen, [&mainScreen] { BringToFront(&mainScreen); });
    QObject::connect(&guard, &TJustOne::OpenRequested, &mainScreen, &TQXMainScreen::OpenRequestedFile, Qt::QueuedConnection);
    QApplication::restoreOverrideCursor();
    mainScreen.FormActivate();
    if (!fileToOpen.isEmpty()) mainScreen.OpenRequestedFile(fileToOpen);
    return app.exec();
}
