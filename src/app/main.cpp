#include "app/mainwindow.h"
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
    // The name comes first: the per-user folder that stands in for a read-only program folder
    // is named after it, and the migration below must look where later reads and writes go.
    QCoreApplication::setApplicationName(kProgramTitle);
    QCoreApplication::setApplicationVersion(kProgramVersion);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Design labels and print them on sheets of label stock."));
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // -platform is not -p -l -a ...
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("FILE.qx"), QStringLiteral("The label file to open."),
                                  QStringLiteral("[FILE.qx]"));
    // --help and --version answer and end before the window system is needed, so that they work
    // on a terminal without a display, and before a running copy could take them for a file.
    {
        QCoreApplication terminal(argc, argv);
        options.parse(QCoreApplication::arguments()); // other mistakes are told below
        if (options.isSet(help)) options.showHelp();
        if (options.isSet(version)) options.showVersion();
    }

    TApplication app(argc, argv);
    // Now without the window system's own options (-platform and the like).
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
