/*
 * Checks what a user sees through real widgets and a real child process. The areas covered are
 * object context menus, dialog sizes when first shown, the colour drop-down's custom entry, the
 * report when no browser opens a page, and command-line options given while another copy holds the
 * single-instance guard. initTestCase points TMPDIR and the program folder at one temporary folder
 * for the whole run, so the program started by RunProgram looks for the guard in the same place as
 * this process. Messages are collected for each test, and the dialog, colour and message hooks are
 * cleared after each one.
 */
#include "app/mainwindow.h"
#include "app/weblink.h"
#include "objects/common/objectkinds.h"
#include "objects/effects/circletext.h"
#include "objects/effects/circletextdialog.h"
#include "objects/effects/displaytext.h"
#include "objects/effects/displaytextdialog.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/supershape.h"
#include "objects/shapes/supershapedialog.h"
#include "objects/text/counterdialog.h"
#include "objects/text/texteffectsdialog.h"
#include "objects/text/textlabel.h"
#include "platform/canvasobjects.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/programfolder.h"
#include "platform/singleinstance.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// What a user expects of the window and its dialogs, tried through the real widgets.
class TestWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList messages;

    // Starts the program with the arguments while this process holds the single-instance guard,
    // as a running copy would.
    struct TRun
    {
        // Remains -1 when the program could not be started, because RunProgram then returns a
        // default TRun.
        int exitCode = -1;
        QString output;
    };
    TRun RunProgram(const QStringList &arguments, bool display = true)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without a display, the program is told to use xcb while DISPLAY and WAYLAND_DISPLAY are
        // removed, so it has no display it could open.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TESSALY_EXE), arguments);
        if (!program.waitForStarted()) return {};
        // Waited for with the event loop running, so that this process's guard can answer it.
        QElapsedTimer waited;
        waited.start();
        while (program.state() != QProcess::NotRunning && waited.elapsed() < 15000) QTest::qWait(20);
        // Only standard output is captured; standard error is not read.
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
    }

    // A folder holding an xdg-open that ends with the status given, first on the search path.
    void FakeOpener(const QString &folder, int status)
    {
        QDir().mkpath(folder);
        QFile script(folder + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script ignores its arguments and exits with the given status.
        script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toUtf8());
        script.close();
        // The owner execute bit lets a PATH lookup run the script.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        // Set before any guard is created, so that both this process and the program it starts
        // inherit it.
        qputenv("TMPDIR", dir.path().toLocal8Bit()); // the guard's socket, for this process and the program
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }
    void init()
    {
        messages.clear();
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, [this](const QString &t) { messages << t; }});
    }
    void cleanup()
    {
        SetMessageResponder({});
        SetDialogDriver({});
        SetColorChooser({});
    }

    void aRightClickOnAnObjectShowsItsMenuOnly()
    {
        TQXMainScreen window;
        window.FormActivate();
        auto *shape = new TZLabelShapes;
        shape->Loaded();
        window.LabelPanel->AddObject(shape, QRect(20, 20, 60, 40));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList menus;
        bool looked = false;
        // The timer fires while QTRY_VERIFY waits. It records each active popup's items joined
        // with '|' and closes it, repeating while another popup is active, so a second menu would
        // also be counted.
        QTimer::singleShot(300, this, [&] {
            while (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                QStringList items;
                for (QAction *item : menu->actions()) items << item->text();
                menus << items.join(u'|');
                menu->close();
            }
            looked = true;
        });
        // Through the window system, which also sends the context-menu event a right-click makes.
        const QPoint at = shape->mapTo(&window, shape->rect().center());
        QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(looked);
        QCOMPARE(menus.size(), 1);
        QVERIFY2(!menus[0].contains(QStringLiteral("What's this?")), qPrintable(menus[0]));
        QVERIFY2(menus[0].contains(QStringLiteral("Delete")), qPrintable(menus[0]));
    }

    void dialogsOpenAtTheSizeOfTheirContent()
    {
        TZPLabel label;
        TRuzerUvevo shape;
        TZRivadErur display;
        TZPRoruveVeze circle;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<TGetCounter>());
        dialogs.push_back(std::make_unique<TZFont3DEffects>(&label));
        dialogs.push_back(std::make_unique<TRuzerUvevoProperties>(shape));
        dialogs.push_back(std::make_unique<TRivadErurProperties>(display));
        dialogs.push_back(std::make_unique<TRoruveVezeProperties>(circle));
        for (const auto &dialog : dialogs) {
            QSize opened;
            // The driver records the size the dialog has when shown and then rejects it, so
            // ExecDialog returns without user input.
            SetDialogDriver([&](QDialog &shown) {
                opened = shown.size();
                shown.reject();
            });
            ExecDialog(*dialog);
            const QSize content = dialog->sizeHint();
            const char *name = dialog->metaObject()->className();
            // The size must be valid and must not be exactly 640 by 480.
            QVERIFY2(opened.isValid() && opened != QSize(640, 480), name);
            // As large as the content needs, and no larger than the window system's own fitting.
            QVERIFY2(opened.width() >= dialog->minimumSizeHint().width() && opened.height() >= dialog->minimumSizeHint().height(), name);
            // The upper bound is never below 200 by 100. For example, content of 150 × 80 allows
            // up to 200 × 100, while content of 300 × 250 allows up to 300 × 250.
            QVERIFY2(opened.width() <= qMax(content.width(), 200) && opened.height() <= qMax(content.height(), 100),
                     qPrintable(QStringLiteral("%1: %2 x %3 for content of %4 x %5").arg(QString::fromLatin1(name))
                                    .arg(opened.width()).arg(opened.height()).arg(content.width()).arg(content.height())));
        }
    }

    void colourDropDownsOfferTheColourDialog()
    {
        TColorCombo combo;
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QCOMPARE(combo.count(), 17); // the sixteen named colours and "Custom…"
        QCOMPARE(combo.itemText(16), QStringLiteral("Custom\u2026"));
        combo.SetColor(clNavy);
        QSignalSpy changed(&combo, &TColorCombo::ColorChanged);

        // An empty optional makes the hook answer as a cancelled dialog.
        std::optional<QColor> answer = QColor(0x12, 0x34, 0x56);
        QColor offered;
        SetColorChooser([&](const QColor &initial) {
            offered = initial;
            return answer;
        });
        combo.setFocus();
        // Moving to the last item opens the chooser with the current colour.
        QTest::keyClick(&combo, Qt::Key_End); // the last item: "Custom…"
        QCOMPARE(offered, ToQColor(clNavy));
        QCOMPARE(combo.Color(), FromQColor(*answer));
        QCOMPARE(combo.currentText(), QStringLiteral("Custom"));
        // After a custom pick, a "Custom" entry holding the colour is added before "Custom…",
        // which moves to index 17.
        QCOMPARE(combo.count(), 18);
        QCOMPARE(combo.itemText(17), QStringLiteral("Custom\u2026"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toInt(), FromQColor(*answer));

        // Cancelled, the colour stays and nothing changes.
        answer.reset();
        QTest::keyClick(&combo, Qt::Key_End);
        QCOMPARE(combo.Color(), FromQColor(QColor(0x12, 0x34, 0x56)));
        // Cancelling leaves the earlier custom entry at index 16 selected, and no signal is
        // emitted.
        QCOMPARE(combo.currentIndex(), 16);
        QCOMPARE(changed.count(), 1);

        // A named colour picked in the dialog selects its name.
        answer = ToQColor(clRed);
        QTest::keyClick(&combo, Qt::Key_End);
        QCOMPARE(combo.Color(), qint32(clRed));
        QCOMPARE(combo.currentText(), QStringLiteral("Red"));
        // A named colour selects the existing entry, so no new entry is added and the count stays
        // at 18.
        QCOMPARE(combo.count(), 18);
    }

    void aWebPageNoBrowserCouldOpenIsReported()
    {
        // The original PATH is kept so it can be restored at the end.
        const QByteArray path = qgetenv("PATH");
        const QString failing = dir.filePath(QStringLiteral("failing")), working = dir.filePath(QStringLiteral("working"));
        FakeOpener(failing, 3);
        FakeOpener(working, 0);
        TBrowserOpener opener;
        const QUrl page(QStringLiteral("https://tessaly.example.org/"));
        const QString said = QStringLiteral("No web browser could be started to show https://tessaly.example.org/.");

        qputenv("PATH", (working + u':').toLocal8Bit() + path);
        opener.Open(page);
        // While the opener runs, it holds a QProcess child; the child disappears once the process
        // ends.
        QVERIFY(!opener.findChildren<QProcess *>().isEmpty());
        QTRY_VERIFY(opener.findChildren<QProcess *>().isEmpty()); // it ran and ended
        QVERIFY(messages.isEmpty());

        // The failing script comes first on PATH, and its exit status of 3 produces the message.
        qputenv("PATH", (failing + u':').toLocal8Bit() + path);
        opener.Open(page);
        QTRY_COMPARE(messages, QStringList{said});

        messages.clear();
        // PATH holds only a missing folder, so xdg-open cannot be found and the same message is
        // expected.
        qputenv("PATH", dir.filePath(QStringLiteral("nowhere")).toLocal8Bit()); // no opener at all
        opener.Open(page);
        QTRY_COMPARE(messages, QStringList{said});
        qputenv("PATH", path);
    }

    void helpAndVersionAnswerWithoutTheRunningCopy()
    {
        // Acquire succeeds only if no other holder exists; from here on, this process plays the
        // running copy.
        TJustOne running(QStringLiteral("tessaly-") + QString::number(getuid()));
        QVERIFY(running.Acquire());
        QSignalSpy handed(&running, &TJustOne::OpenRequested);
        QSignalSpy raised(&running, &TJustOne::ActivationRequested);

        // On a terminal without a display too.
        const TRun help = RunProgram({QStringLiteral("--help")}, false);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.output.contains(QStringLiteral("Usage:")) && help.output.contains(QStringLiteral("FILE.qx")),
                 qPrintable(help.output));
        const TRun version = RunProgram({QStringLiteral("--version")}, false);
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.output.trimmed(), QStringLiteral("Tessaly 3.2e"));
        // An unknown option is given with a display, and the exit code must be nonzero.
        const TRun wrong = RunProgram({QStringLiteral("--no-such-option")});
        QVERIFY(wrong.exitCode != 0);
        const TRun shortOption = RunProgram({QStringLiteral("-v")}, false);
        QCOMPARE(shortOption.output.trimmed(), QStringLiteral("Tessaly 3.2e"));
        // The short wait lets any late request reach this process before the signals are counted.
        QTest::qWait(200);
        QCOMPARE(handed.count(), 0); // the options reached nobody
        QCOMPARE(raised.count(), 0);

        // A file still goes to the running copy, past the window system's own options.
        const TRun file = RunProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), dir.filePath(QStringLiteral("a.qx"))});
        QCOMPARE(file.exitCode, 0);
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), dir.filePath(QStringLiteral("a.qx")));
    }
};

// Runs each private slot as a test; initTestCase runs once before all of them.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
