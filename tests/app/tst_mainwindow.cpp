/*
 * Tests the main window as a whole: its starting layout, menus, zoom, keyboard shortcuts, Edit
 * commands, label sizing, save and cancel buttons, tool buttons, default font, hints, saved
 * preferences and printer detection. One scratch folder stands in for the program folder across
 * all tests. Each init deletes the preferences file in it, so every window starts from defaults,
 * and then records messages and opens a fresh window. Helpers find child widgets by object name
 * and read the menus and zoom caption. Cleanup destroys the window and then resets the
 * printer-list and font-chooser hooks that single tests replace. A test that needs a different
 * start, with no printers or a damaged preferences file, resets the window and calls Start itself.
 */
#include "app/mainwindow.h"
#include "objects/shapes/labelshapes.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

class TestMainScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Text of every information message and warning the window shows, in order.
    QStringList messages;
    // Owned here so a test can destroy it and open a new one with Start, for example to check what
    // survives a restart.
    std::unique_ptr<TQXMainScreen> window;

    // Looks up a child of the window by object name. It returns null when there is no such child,
    // and the callers dereference the result.
    template <class T> T *Find(const char *name) { return window->findChild<T *>(QString::fromLatin1(name)); }
    QString Zoom() { return Find<QLabel>("ZoomCaption")->text(); }
    QStringList Captions(const char *menuName)
    {
        QStringList captions;
        // Separators are recorded as "-", so a whole menu can be compared with one string list.
        for (QAction *a : Find<QMenu>(menuName)->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }
    // FormActivate runs after construction. The window is set up by that call, and the tests check
    // its state only after it.
    void Start()
    {
        window = std::make_unique<TQXMainScreen>();
        window->FormActivate();
    }

private slots:
    void init()
    {
        // The folder is a member, so it lives through every test. That is why the preferences file
        // is deleted in init, not left to a new folder.
        OverrideProgramFolder(dir.path());
        QFile::remove(PreferencesPath());
        messages.clear();
        // The question handler is left empty. Only information messages and warnings are recorded.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, [this](const QString &t) { messages << t; }});
        Start();
    }
    void cleanup()
    {
        window.reset();
        SetPrinterListProvider({});
        SetFontChooser({});
    }

    void startsWithTheDefaultLayout()
    {
        QCOMPARE(window->Layout.TemplateName, QStringLiteral("Avery 5160 Address"));
        // The default label is 2.65 x 1.0 in. At 96 pixels per inch that is 254.4 x 96, shown as
        // 254 x 96.
        QCOMPARE(window->LabelPanel->size(), QSize(254, 96));
        QCOMPARE(window->LabelPanel->Shape(), lsRoundRect);
        QCOMPARE(window->AppliedShape, QStringLiteral("RR"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Tessaly"));
        QVERIFY(!window->ChangesMade);
        QVERIFY(!window->Busy);
        QVERIFY(!Find<QPushButton>("SaveButton")->isVisible());
        QVERIFY(!Find<QPushButton>("CancelButton")->isVisible());
        QVERIFY(!Find<QToolButton>("ShowArt")->isEnabled());
        // The caption reads "Default Font:", then the family and size, with a space after "pt".
        // The font test shows further styles added after a comma.
        QCOMPARE(Find<QAction>("mnuDefaultFont")->text(), QStringLiteral("Default Font: Arial, 10 pt "));
        QCOMPARE(Find<QMenu>("mnuChangeLabelLayout")->title(), QStringLiteral("Change Label Layout    (Avery 5160 Address)"));
        QVERIFY(Find<QAction>("mnushowHints")->isChecked());
        QVERIFY(window->PrinterAvailable); // the PDF output is always there
    }

    void menusCarryEveryCommand()
    {
        QCOMPARE(Captions("File1"), QStringList({"&New", "&Open", "&Delete", "-", "Save", "Save &As...", "-",
                                                 "&Print or Preview", "Printer Fine &Tuning", "Printer &Setup", "-", "E&xit"}));
        QCOMPARE(Captions("New1"), QStringList({"From Template", "User Defined Layout"}));
        QCOMPARE(Captions("Edit1"), QStringList({"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "De&lete", "-", "Select &All", "-",
                                                 "Default Font: Arial, 10 pt ", "Change Label Layout    (Avery 5160 Address)"}));
        QCOMPARE(Captions("Help1"), QStringList({"&Contents", "&About", "Frequently Asked Questions", "-", "Show Hints",
                                                 "Configuration Information", "Technical Support", "-",
                                                 "Visit Our Internet Website", "Visit the Bonus Artwork Web Page"}));
        // Save carries Ctrl+S.
        QCOMPARE(Find<QAction>("mnuSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    void zoomStepsThroughElevenFactors()
    {
        auto *up = Find<QToolButton>("ZoomSpinnerUp");
        auto *down = Find<QToolButton>("ZoomSpinnerDown");
        QStringList seen;
        for (int i = 0; i < 6; ++i) {
            QTest::mouseClick(up, Qt::LeftButton);
            seen << Zoom();
        }
        // Five steps up reach 150 %. The sixth click stays at 150 %.
        QCOMPARE(seen, QStringList({"110%", "120%", "130%", "140%", "150%", "150%"}));
        // Each size comes from the full-size label, 254 x 96, however many steps led there.
        QCOMPARE(window->LabelPanel->size(), QSize(381, 144));
        seen.clear();
        for (int i = 0; i < 11; ++i) {
            QTest::mouseClick(down, Qt::LeftButton);
            seen << Zoom();
        }
        // Ten steps down from 150 % reach 50 %, and the eleventh stays there. That makes eleven
        // factors in all: 50 % to 150 % in steps of 10.
        QCOMPARE(seen, QStringList({"140%", "130%", "120%", "110%", "100%", "90%", "80%", "70%", "60%", "50%", "50%"}));
        // 50 % of 254 x 96 gives 127 x 48.
        QCOMPARE(window->LabelPanel->size(), QSize(127, 48));
        QVERIFY(!window->ChangesMade); // zooming is no change to the design
    }

    void keypadPlusAndMinusZoom()
    {
        // Only the keypad plus, sent with KeypadModifier, zooms in one step, to 110 %.
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(Zoom(), QStringLiteral("110%"));
        QTest::keyClick(window.get(), Qt::Key_Plus); // the plus of the main keyboard does not zoom
        QCOMPARE(Zoom(), QStringLiteral("110%"));
        QTest::keyClick(window.get(), Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(window.get(), Qt::Key_Minus, Qt::KeypadModifier);
        // Two steps down from 110 % give 90 %.
        QCOMPARE(Zoom(), QStringLiteral("90%"));
    }

    void clipboardKeysReachThePanelFromAnywhere()
    {
        auto *shape = new TZLabelShapes;
        shape->Loaded();
        window->LabelPanel->AddObject(shape, QRect(10, 10, 30, 30));
        // The shape is selected so that Ctrl+C has something to copy. The keys go to the window,
        // not the panel.
        window->LabelPanel->Handle()->SelectObject(shape);
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->LabelPanel->Objects().size(), 2);
        // The pasted copy lands 15 pixels right and down of the original at (10, 10).
        QCOMPARE(window->LabelPanel->Objects().last()->pos(), QPoint(25, 25));
    }

    void theEditMenuWorksOnTheSelection()
    {
        // Each Edit action must carry the platform's standard key for its command.
        for (const auto &[name, key] : {std::pair{"mnuCut", QKeySequence::Cut}, {"mnuCopy", QKeySequence::Copy},
                                        {"mnuPaste", QKeySequence::Paste}, {"mnuDelete", QKeySequence::Delete},
                                        {"mnuSelectAll", QKeySequence::SelectAll}})
            QCOMPARE(Find<QAction>(name)->shortcut(), QKeySequence(key));
        // Select All is also checked as literal Ctrl+A, which the keystroke below relies on.
        QCOMPARE(Find<QAction>("mnuSelectAll")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        for (const QRect &r : {QRect(10, 10, 30, 30), QRect(60, 10, 30, 30)}) {
            auto *shape = new TZLabelShapes;
            shape->Loaded();
            window->LabelPanel->AddObject(shape, r);
        }
        window->SetChangesMade(false);
        QMenu *edit = Find<QMenu>("Edit1");
        // Emitting aboutToShow makes the window refresh which Edit actions are enabled, without
        // opening the menu.
        emit edit->aboutToShow();
        QVERIFY(!Find<QAction>("mnuCopy")->isEnabled()); // nothing selected
        QVERIFY(!Find<QAction>("mnuDelete")->isEnabled());

        window->activateWindow();
        // Qt delivers a window's action shortcuts only while that window is active, so the test
        // waits for activation before Ctrl+A.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window->LabelPanel->Handle()->SelectedCount(), 2);
        emit edit->aboutToShow();
        QVERIFY(Find<QAction>("mnuCopy")->isEnabled());
        Find<QAction>("mnuCopy")->trigger();
        // Copy writes the selection to the panel's clipboard file. Paste later reads it back, even
        // after the objects are deleted.
        QVERIFY(QFile::exists(window->LabelPanel->ClipboardFile()));
        Find<QAction>("mnuDelete")->trigger();
        QVERIFY(window->LabelPanel->Objects().isEmpty());
        QVERIFY(window->ChangesMade);
        emit edit->aboutToShow();
        QVERIFY(Find<QAction>("mnuPaste")->isEnabled());
        Find<QAction>("mnuPaste")->trigger();
        QCOMPARE(window->LabelPanel->Objects().size(), 2);
        Find<QAction>("mnuSelectAll")->trigger();
        emit edit->aboutToShow();
        Find<QAction>("mnuCut")->trigger();
        QVERIFY(window->LabelPanel->Objects().isEmpty());
    }

    void applyingTheSameSizeTwiceChangesNothing()
    {
        // Counts the panel's LabelChangedEvent signals, so the test can tell whether a call really
        // changed the label.
        QSignalSpy changed(window->LabelPanel, &TZBasePanel::LabelChangedEvent);
        // The arguments are the outline code, the height and the width, in inches. RR at 1.0 x
        // 2.65 is the default label, so nothing is emitted.
        window->SetLabelSizeFromInches(QStringLiteral("RR"), 1.0f, 2.65f);
        QCOMPARE(changed.count(), 0);
        window->SetLabelSizeFromInches(QStringLiteral("EL"), 1.0f, 2.65f);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(window->LabelPanel->Shape(), lsEllipse);
        // An unknown outline code keeps the ellipse, but the size still applies: 2.0 in by 2.0 in
        // at 96 pixels per inch is 192 x 192.
        window->SetLabelSizeFromInches(QStringLiteral("??"), 2.0f, 2.0f); // unknown code: outline kept
        QCOMPARE(window->LabelPanel->Shape(), lsEllipse);
        QCOMPARE(window->LabelPanel->size(), QSize(192, 192));
    }

    void applyingASizeWhileZoomedKeepsTheZoom()
    {
        // Five steps up give 150 % before the size changes.
        for (int i = 0; i < 5; ++i) window->ZoomSpinnerUpClick();
        window->SetLabelSizeFromInches(QStringLiteral("SR"), 1.0f, 2.0f);
        QCOMPARE(window->LabelPanel->size(), QSize(288, 144)); // 192 x 96 at 100 %, shown at 150 %
        QCOMPARE(Zoom(), QStringLiteral("150%"));
    }

    void saveAndCancelButtonsFollowTheDocumentState()
    {
        auto *save = Find<QPushButton>("SaveButton");
        auto *cancel = Find<QPushButton>("CancelButton");
        // A label-change notice marks the document as changed. That shows both buttons, and Save
        // reads Save As because there is no file name yet.
        window->LabelPanel->NotifyLabelChanged();
        QVERIFY(window->ChangesMade);
        QVERIFY(save->isVisible() && cancel->isVisible());
        QCOMPARE(save->text(), QStringLiteral("&Save As"));
        window->CurrentFileName = dir.filePath(QStringLiteral("QX0001.QX"));
        window->SetChangesMade(false);
        // SetButtons is called by hand, because CurrentFileName was assigned straight into the
        // field and the flag cleared by hand.
        window->SetButtons();
        QVERIFY(!save->isVisible() && !cancel->isVisible());
        QCOMPARE(save->text(), QStringLiteral("&Save"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Tessaly - QX0001.QX"));

        // While Busy is set, a change notice leaves ChangesMade false.
        window->Busy = true;
        window->LabelPanel->NotifyLabelChanged();
        QVERIFY(!window->ChangesMade); // notifications while busy are ignored
    }

    void toolButtonsChooseThePanelState()
    {
        QTest::mouseClick(Find<QToolButton>("DrawEllipseButton"), Qt::LeftButton);
        QCOMPARE(window->LabelPanel->PanelState(), psEllipse);
        QVERIFY(!window->LabelPanel->Pointing());
        // The signal is emitted as if an ellipse had just been drawn. The window then returns the
        // panel to pointing and checks the pointer button.
        emit window->LabelPanel->DroppedObjectEvent(QRect(1, 1, 50, 15));
        QCOMPARE(window->LabelPanel->PanelState(), psPointing);
        QVERIFY(Find<QToolButton>("Pointerbutton")->isChecked());
    }

    void togglesDriveGridSnapAndArt()
    {
        QTest::mouseClick(Find<QToolButton>("ShowGrid"), Qt::LeftButton);
        QVERIFY(window->LabelPanel->ShowGrid());
        QTest::mouseClick(Find<QToolButton>("SnapToGrid"), Qt::LeftButton);
        QVERIFY(window->LabelPanel->SnapToGrid());
        // Turning snap on gives a grid step of 4.
        QCOMPARE(window->LabelPanel->Handle()->GridX(), 4);

        window->Layout.ArtName = QStringLiteral("AV5766.BMP");
        // The art name is assigned directly, so SetArtButton must run again to enable the ShowArt
        // button.
        window->SetArtButton();
        auto *art = Find<QToolButton>("ShowArt");
        QVERIFY(art->isEnabled());
        QTest::mouseClick(art, Qt::LeftButton);
        // The first click shows the art as a QImage. The second click leaves the picture empty,
        // held as monostate.
        const QImage *picture = std::get_if<QImage>(&window->LabelPanel->Picture());
        QVERIFY(picture);
        QCOMPARE(picture->pixel(5, 5) & 0xFFFFFF, 0xC0C0C0u); // the folder's band, in silver
        QTest::mouseClick(art, Qt::LeftButton);
        QVERIFY(std::holds_alternative<std::monostate>(window->LabelPanel->Picture()));
    }

    void theDefaultFontCommandSavesAndExplains()
    {
        SetFontChooser([](const QFont &initial) {
            QFont f = initial;
            f.setFamily(QStringLiteral("Liberation Serif"));
            f.setPointSize(12);
            f.setBold(true);
            f.setItalic(true);
            return std::optional<QFont>(f);
        });
        Find<QAction>("mnuDefaultFont")->trigger();
        // Bold and italic are added after the size, each after a comma.
        QCOMPARE(Find<QAction>("mnuDefaultFont")->text(), QStringLiteral("Default Font: Liberation Serif, 12 pt , bold, italic"));
        QCOMPARE(messages, QStringList(QStringLiteral("Note: the default font is used for NEW objects only.\rTo change the "
                                                      "font of an existing object, click it\rwith the RIGHT MOUSE BUTTON and select FONT")));
        TProfileFile ini(PreferencesPath());
        // The chosen font is written to the [Default Font] section of the preferences file at
        // once.
        QCOMPARE(ini.ReadString(QStringLiteral("Default Font"), QStringLiteral("Name"), QString()), QStringLiteral("Liberation Serif"));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Default Font"), QStringLiteral("Size"), 0), 12);

        // Cancelling keeps the font but still saves and explains.
        SetFontChooser([](const QFont &) { return std::optional<QFont>(); });
        Find<QAction>("mnuDefaultFont")->trigger();
        // Cancelling the chooser still shows the note again, making two messages, and the panel
        // keeps the font picked before.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(window->LabelPanel->font().family(), QStringLiteral("Liberation Serif"));
    }

    void hintsCanBeSwitchedOff()
    {
        auto *button = Find<QToolButton>("DrawLabelButton");
        QCOMPARE(button->toolTip(), QStringLiteral("Text tool"));
        Find<QAction>("mnushowHints")->trigger();
        // Switching hints off stores "0" under [Misc] Show Hints.
        QCOMPARE(TProfileFile(PreferencesPath()).ReadString(QStringLiteral("Misc"), QStringLiteral("Show Hints"), QString()),
                 QStringLiteral("0"));
        // The tooltip request is sent straight to the button, so no mouse hover is needed. Any tip
        // left showing is hidden first, so an old one cannot pass the check.
        auto askForTip = [button] {
            QToolTip::hideText();
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(button, &tip);
            return QToolTip::isVisible();
        };
        QVERIFY(!askForTip());
        Find<QAction>("mnushowHints")->trigger();
        QVERIFY(askForTip());
    }

    void preferencesAndPlacementSurviveARestart()
    {
        // These numbers give a stored Right edge of 40 + 640 = 680.
        window->setGeometry(40, 30, 640, 480);
        window->LabelPanel->setFont(QFont(QStringLiteral("Liberation Mono"), 14));
        // Closing the window writes its placement and the panel font to the preferences file.
        window->close();
        TProfileFile ini(PreferencesPath());
        QCOMPARE(ini.ReadInteger(QStringLiteral("TQXMainScreen_Placement"), QStringLiteral("Right"), 0), 680);
        // Start replaces the window, so the old one is destroyed and the new one reads the saved
        // values.
        Start();
        QCOMPARE(window->geometry(), QRect(40, 30, 640, 480));
        QCOMPARE(Find<QAction>("mnuDefaultFont")->text(), QStringLiteral("Default Font: Liberation Mono, 14 pt "));
    }

    void aDamagedPreferencesFileDoesNotStopTheProgram()
    {
        // The window is destroyed first, so it cannot write its own preferences over the damaged
        // file.
        window.reset();
        QFile f(PreferencesPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file holds numbers that cannot be read, positions far off screen, an empty name and
        // bytes that are not text.
        f.write("[Default Font]\nSize=huge\nName=\n[TQXMainScreen_Placement]\nLeft=-99999\nTop=x\nRight=7\nBottom=99999999\n"
                "Maximized=banana\n\x01\x02\xff garbage\n");
        f.close();
        Start();
        QVERIFY(window->isVisible());
        // The whole window fits the screen again (the window frame may shift it by its own width).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(screen.contains(window->geometry().topLeft()));
        QVERIFY(window->width() <= screen.width() && window->height() <= screen.height());
        // A size that cannot be read falls back to 10 points.
        QCOMPARE(window->Preferences.FontSize, 10);
    }

    void withoutPrintersThePrintCommandsAreOff()
    {
        window.reset();
        // The provider must be set before Start, because printers are looked for while the window
        // starts up. An empty list means no printers, not even the PDF output.
        SetPrinterListProvider([] { return TPrinterList{}; });
        Start();
        QVERIFY(!window->PrinterAvailable);
        QVERIFY(!Find<QAction>("mnuPrint")->isEnabled());
        QVERIFY(!Find<QAction>("PrinterFineTuning1")->isEnabled());
        QVERIFY(!Find<QAction>("mnuPrintSetup")->isEnabled());
        QVERIFY(messages.isEmpty()); // the start-up check does not report
    }
};

// Builds the test runner's main(), which creates the application object these widgets need and
// runs each private slot as a test.
QTEST_MAIN(TestMainScreen)
#include "tst_mainwindow.moc"
