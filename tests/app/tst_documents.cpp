/*
 * Tests the main window's document handling: opening, Save and Save As, cancelling, closing,
 * deleting, zooming, the recent-files list and an unwritable preferences file. Each test gets a
 * fresh temporary directory as the program folder and a new main window. Scripted replies stand in
 * for the user. Informational texts are recorded as they are. Questions are recorded as
 * "caption:text" and answered from answers in turn, with No once the list is empty. File dialogs
 * are recorded as "dialog:title:name" and answered with chosenFile, where an empty value counts as
 * cancelled.
 */
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "design/objectfiler.h"
#include "objects/shapes/labelshapes.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <limits>

class TestDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QStringList messages;
    QList<bool> answers;             // the answers to the next questions, in turn
    std::optional<QString> chosenFile; // what the next file dialog returns
    std::unique_ptr<TQXMainScreen> window;

    QString Path(const QString &name) const { return dir->filePath(name); }
    // FormActivate is where the window reopens the most recent file and writes its placement to
    // the preferences, as the tests below rely on.
    void Start()
    {
        window = std::make_unique<TQXMainScreen>();
        window->FormActivate();
    }
    // The shape goes onto the label panel at r. The returned pointer is only for the test's own
    // later calls.
    TZLabelShapes *AddShape(const QRect &r)
    {
        auto *shape = new TZLabelShapes;
        shape->Loaded();
        window->LabelPanel->AddObject(shape, r);
        return shape;
    }
    // A file that can't be opened reads as empty.
    static QByteArray Read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        // A new directory each time keeps files and the preferences file of one test away from the
        // next.
        dir = std::make_unique<QTemporaryDir>();
        OverrideProgramFolder(dir->path());
        messages.clear();
        answers.clear();
        chosenFile.reset();
        SetMessageResponder({[this](const QString &t) { messages << t; },
                             [this](const QString &t, const QString &c) {
                                 messages << c + u':' + t;
                                 return answers.isEmpty() ? false : answers.takeFirst();
                             },
                             [this](const QString &t) { messages << t; }});
        SetFileChooser([this](const TFileRequest &request) {
            messages << QStringLiteral("dialog:") + request.title + u':' + request.proposedName;
            return chosenFile;
        });
        // The window starts after the responders are set, so its startup messages are recorded
        // too.
        Start();
    }
    void cleanup()
    {
        // The window goes first, while the recording responders are still installed.
        window.reset();
        SetFileChooser({});
        SetMessageResponder({});
    }

    void aFileHandedOverOpensAfterSaveChanges()
    {
        AddShape(QRect(10, 10, 40, 30));
        QVERIFY(window->SaveLabelFile(Path(QStringLiteral("given.qx"))));
        AddShape(QRect(50, 10, 40, 30));
        window->SetChangesMade(true);
        // The No discards the unsaved second shape, so the file opens with its one object.
        answers << false; // "Save changes?" No
        window->OpenRequestedFile(Path(QStringLiteral("given.qx")));
        QVERIFY(messages.contains(QStringLiteral("Save:Save changes?")));
        QCOMPARE(window->CurrentFileName, Path(QStringLiteral("given.qx")));
        QCOMPARE(window->LabelPanel->Objects().size(), 1);

        messages.clear();
        window->OpenRequestedFile(Path(QStringLiteral("missing.qx")));
        QCOMPARE(messages, QStringList{QStringLiteral("Unable to open ") + Path(QStringLiteral("missing.qx"))});
        QFile text(Path(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();
        messages.clear();
        // An empty .txt file is refused with only the QX message, and the open design stays.
        window->OpenRequestedFile(Path(QStringLiteral("notes.txt")));
        QCOMPARE(messages, QStringList{QStringLiteral("Must be a QX (Tessaly) file")});
        QCOMPARE(window->CurrentFileName, Path(QStringLiteral("given.qx"))); // the design stays
    }

    void saveAsProposesTheFirstFreeNumber()
    {
        // Names are checked in the temporary directory, which serves as the program folder. The
        // first free name is QX0001.QX, and once that file exists the proposal moves on to
        // QX0002.QX.
        QCOMPARE(window->ProposedFileName(), QStringLiteral("QX0001.QX"));
        QFile(Path(QStringLiteral("QX0001.QX"))).open(QIODevice::WriteOnly);
        QCOMPARE(window->ProposedFileName(), QStringLiteral("QX0002.QX"));
    }

    void aSavedDesignComesBackAtTheNextStart()
    {
        AddShape(QRect(10, 10, 40, 30));
        QVERIFY(window->ChangesMade);
        // Setting chosenFile makes the Save As dialog answer without a user.
        chosenFile = Path(QStringLiteral("design.qx"));
        QVERIFY(window->mnuSaveAsClick());
        QVERIFY(!window->ChangesMade);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tessaly - design.qx"));
        const QByteArray saved = Read(*chosenFile);
        window->close();

        // The previous window saved design.qx and put it in the recent files, so this activation
        // opens it again.
        Start(); // reopens the most recent file
        QCOMPARE(window->CurrentFileName, *chosenFile);
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
        QCOMPARE(window->LabelPanel->Objects().first()->geometry(), QRect(10, 10, 40, 30));
        QVERIFY(!window->ChangesMade);
        // Save writes to the same file without a dialog.
        window->mnuSaveClick();
        // Objects read get fresh names; everything else is written back as it was.
        QByteArray expected = saved;
        // The only difference allowed is the object's stored name, together with the byte in front
        // of it.
        expected.replace(QByteArray("\x08Special1"), QByteArray("\x0a" "Component0"));
        QCOMPARE(Read(*chosenFile), expected);
    }

    void savingWritesTheFullSizeCoordinatesAndKeepsTheZoom()
    {
        AddShape(QRect(10, 10, 40, 30));
        for (int i = 0; i < 5; ++i) window->ZoomSpinnerUpClick();
        chosenFile = Path(QStringLiteral("zoomed.qx"));
        QVERIFY(window->mnuSaveAsClick());
        // After five zoom steps, the file must still hold "Left" followed by bytes ending in 10,
        // the shape's left edge at full size.
        QVERIFY(Read(*chosenFile).contains(QByteArray("\x04Left\x02\x0a", 7)));
        QCOMPARE(window->LabelPanel->ZoomFactor() > 1.4f, true);
    }

    void zoomingBackAndForthChangesNothing()
    {
        // Odd values round differently at every zoom: these drifted a few pixels each cycle.
        AddShape(QRect(13, 46, 96, 37));
        AddShape(QRect(101, 7, 35, 59));
        const QString before = Path(QStringLiteral("before.qx")), after = Path(QStringLiteral("after.qx"));
        QVERIFY(window->SaveLabelFile(before));
        const QSize label = window->LabelPanel->size();
        // In each cycle, down 5, up 10 and down 5 brings the zoom back to where it started. After
        // three cycles the file must be byte for byte the same as before, and the label the same
        // size at zoom 1.0.
        for (int cycle = 0; cycle < 3; ++cycle) {
            for (int i = 0; i < 5; ++i) window->ZoomSpinnerDownClick();
            for (int i = 0; i < 10; ++i) window->ZoomSpinnerUpClick();
            for (int i = 0; i < 5; ++i) window->ZoomSpinnerDownClick();
        }
        QVERIFY(window->SaveLabelFile(after));
        QCOMPARE(Read(after), Read(before));
        window->LabelPanel->SetZoom(1.0f);
        QCOMPARE(window->LabelPanel->size(), label);
    }

    void aMoveWhileZoomedIsKeptAtFullSize()
    {
        TZLabelShapes *shape = AddShape(QRect(13, 47, 96, 37));
        window->LabelPanel->SetZoom(0.5f);
        // At zoom 0.5 a screen left of 30 is stored as 60 at full size. The top 47, width 96 and
        // height 37 would have rounded when halved (23.5 and 18.5), but they must come back
        // unchanged.
        shape->SetLeft(30); // the other values stay as they were at full size
        window->LabelPanel->SetZoom(1.0f);
        QCOMPARE(shape->geometry(), QRect(60, 47, 96, 37));
    }

    void onlyQxFilesAreOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("upper") << "A.QX" << true;
        QTest::newRow("mixed") << "b.Qx" << true;
        QTest::newRow("text") << "c.txt" << false;
    }
    // For .QX names in any case, the chosen name becomes the current file. Only the other
    // extension gets the QX message.
    void onlyQxFilesAreOpened()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        chosenFile = Path(name);
        window->Open1Click();
        QCOMPARE(window->CurrentFileName == *chosenFile, opened);
        QCOMPARE(messages.contains(QStringLiteral("Must be a QX (Tessaly) file")), !opened);
    }

    void cancelDropsObjectsOrReloadsTheFile()
    {
        window->Layout.LabelShape = QStringLiteral("EL");
        AddShape(QRect(10, 10, 40, 30));
        // The one question Cancel asks is answered Yes. An untitled design loses its objects but
        // keeps its layout.
        answers = {true};
        window->CancelButtonClick();
        QVERIFY(window->LabelPanel->Objects().isEmpty());
        QCOMPARE(window->Layout.LabelShape, QStringLiteral("EL")); // an untitled design keeps its layout

        AddShape(QRect(10, 10, 40, 30));
        chosenFile = Path(QStringLiteral("kept.qx"));
        QVERIFY(window->mnuSaveAsClick());
        AddShape(QRect(60, 10, 40, 30));
        answers = {true};
        // With a saved file, Cancel reloads it: one object and no changes.
        window->CancelButtonClick();
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
        QVERIFY(!window->ChangesMade);
    }

    void cancellingTheSaveDialogKeepsTheChanges()
    {
        AddShape(QRect(10, 10, 40, 30));
        answers = {true};            // "Save changes?" Yes
        chosenFile.reset();          // ... then the save dialog is cancelled
        window->Open1Click();
        QVERIFY(window->ChangesMade);
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
        // The open stops once its Save dialog is cancelled, before the open dialog is ever shown.
        QVERIFY(!messages.contains(QStringLiteral("dialog:Open Label File:")));
    }

    void theCloseBoxAsksToo()
    {
        AddShape(QRect(10, 10, 40, 30));
        answers = {true};
        chosenFile.reset();
        // close() returns false when the window ignores the close.
        QVERIFY(!window->close()); // Yes, then the save dialog cancelled: the window stays
        QVERIFY(messages.contains(QStringLiteral("Save:Save changes?")));
        answers = {false};
        QVERIFY(window->close()); // No: closes without saving
    }

    void aFailedSaveReportsTheFileAndKeepsTheChangesAndZoom()
    {
        AddShape(QRect(10, 10, 40, 30));
        for (int i = 0; i < 5; ++i) window->ZoomSpinnerUpClick();
        const float zoom = window->LabelPanel->ZoomFactor();
        const QString path = Path(QStringLiteral("a-folder.qx"));
        QDir().mkpath(path); // nothing can be written where a folder stands
        // Setting the name directly makes Save write there without a dialog.
        window->CurrentFileName = path;
        window->mnuSaveClick();
        QVERIFY(window->ChangesMade);
        QCOMPARE(window->LabelPanel->ZoomFactor(), zoom);
        QVERIFY(messages.last().startsWith(QStringLiteral("Unable to save ") + path));
    }

    void aFailedSaveKeepsTheOldFile()
    {
        AddShape(QRect(10, 10, 40, 30));
        const QString path = Path(QStringLiteral("keep.qx"));
        chosenFile = path;
        QVERIFY(window->mnuSaveAsClick());
        const QByteArray before = Read(path);
        AddShape(QRect(60, 10, 40, 30));
        for (int i = 0; i < 5; ++i) window->ZoomSpinnerUpClick();
        const float zoom = window->LabelPanel->ZoomFactor();
        // The directory is made read-only so no file can be created in it. A process that can
        // still write there, such as root, skips the test.
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(dir->path()).isWritable()) QSKIP("running as a user who can write anywhere");
        window->mnuSaveClick();
        // Permissions are restored before the checks, because a failing QCOMPARE returns at once
        // and the temporary directory must still be removable.
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The old file's bytes must be unchanged after the failed save.
        QCOMPARE(Read(path), before);
        QVERIFY(window->ChangesMade);
        QCOMPARE(window->LabelPanel->ZoomFactor(), zoom);
        QVERIFY(messages.last().startsWith(QStringLiteral("Unable to save ") + path));
    }

    // A file whose name is not UTF-8 (a byte 0xFF) reaches the dialog's answer with a replacement
    // character; saving over it must not write a second file under the replaced name.
    void aNameTheFileSystemCannotCarryIsRefusedNotRewritten()
    {
        AddShape(QRect(10, 10, 40, 30));
        // The literal is split so that "b" is not read as a third hex digit of \xff. fopen takes
        // the raw bytes, so the file exists under the name that can't be decoded.
        const QByteArray raw = QFile::encodeName(dir->path()) + "/a\xff" "b.qx";
        std::FILE *existing = std::fopen(raw.constData(), "w");
        QVERIFY(existing);
        std::fclose(existing);
        chosenFile = QFile::decodeName(raw);
        QVERIFY(chosenFile->contains(QChar::ReplacementCharacter));
        // Save As is refused: it returns false, writes no file and keeps the changes.
        QVERIFY(!window->mnuSaveAsClick());
        QVERIFY(!QFile::exists(*chosenFile)); // nothing written under the replaced name
        QVERIFY(window->ChangesMade);
        // QVERIFY2 prints the actual message if the check fails.
        QVERIFY2(messages.last().contains(QStringLiteral("is not text in the file system's encoding")), qPrintable(messages.last()));
        // A file that truly holds the character in its name is an ordinary file.
        chosenFile = Path(QStringLiteral("a\uFFFDb.qx"));
        QFile real(*chosenFile);
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        QVERIFY(window->mnuSaveAsClick());
        QVERIFY(QFileInfo(*chosenFile).size() > 0);
    }

    // The data source is kept with the design; one that has gone is named, and the design
    // opens as itself, keeping the source for when the list is back.
    void aDesignsDataSourceIsKeptAndAMissingOneIsNamed()
    {
        AddShape(QRect(10, 10, 40, 30));
        window->MergeSource.path = Path(QStringLiteral("addresses.csv"));
        window->MergeSource.copies = 2;
        const QString path = Path(QStringLiteral("merged.qx"));
        chosenFile = path;
        QVERIFY(window->mnuSaveAsClick());
        // The source is cleared in memory, so the values checked after opening come from the file.
        window->MergeSource = {};
        messages.clear();
        window->OpenLabelFile(path);
        // Exactly one message names the missing source, and the design still opens under its own
        // name.
        QCOMPARE(messages, QStringList{QStringLiteral("The data source %1 cannot be found; the design keeps its fields.")
                                           .arg(Path(QStringLiteral("addresses.csv")))});
        QCOMPARE(window->CurrentFileName, path);
        QCOMPARE(window->MergeSource.copies, 2);
        // Saved again, the layout and the source after it are written as they were.
        auto afterObjects = [&] { return Read(path).mid(Read(path).indexOf(QByteArray("Avery 5160"))); };
        const QByteArray saved = afterObjects();
        QVERIFY(saved.contains("addresses.csv"));
        window->mnuSaveClick();
        QCOMPARE(afterObjects(), saved);
    }

    void aDamagedFileOpensAsAnUntitledDesignAndStaysUntouched()
    {
        AddShape(QRect(10, 10, 40, 30));
        AddShape(QRect(60, 10, 40, 30));
        chosenFile = Path(QStringLiteral("whole.qx"));
        QVERIFY(window->mnuSaveAsClick());
        QByteArray damaged = Read(*chosenFile);
        // Cutting the last 40 bytes makes the file fail to read.
        damaged.chop(40); // the layout list is cut short
        const QString path = Path(QStringLiteral("damaged.qx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        f.close();

        window->OpenLabelFile(path);
        QCOMPARE(messages.last(), QStringLiteral("Unable to open ") + path +
                                      QStringLiteral(". Possibly corrupted, posibly not a Tessaly file"));
        // The design becomes untitled, keeps the two objects already on screen and leaves the
        // damaged file untouched. The first recent file is still whole.qx.
        QVERIFY(window->CurrentFileName.isEmpty());
        QCOMPARE(window->LabelPanel->Objects().size(), 2);
        QCOMPARE(Read(path), damaged);
        QCOMPARE(window->MRUList()->Files().first(), *chosenFile);
    }

    void aLayoutLargerThanAnyLabelIsNotApplied()
    {
        AddShape(QRect(10, 10, 40, 30));
        const QString path = Path(QStringLiteral("huge.qx"));
        LabelLayout layout = window->Layout.ToRecord();
        layout.TemplateName = QStringLiteral("Banner");
        layout.LabelWidth = std::numeric_limits<float>::infinity();
        // The filer is used directly, so the window's own checks don't stop the layout with an
        // infinite width from being written.
        TZLabelObjectFiler().SaveToFile(*window->LabelPanel, path, layout);
        const QByteArray bytes = Read(path);
        const QSize label = window->LabelPanel->size();

        window->OpenLabelFile(path);
        // The message has two lines joined by "\r", and the second one states the size limits.
        QCOMPARE(messages.last(), QStringLiteral("Unable to open ") + path +
                                      QStringLiteral(". Possibly corrupted, posibly not a Tessaly file\r"
                                                     "The layout Banner cannot be used: the label is larger than any label stock "
                                                     "(at most 100 inches a side and 1,000 square inches)."));
        // The label keeps its size, the design becomes untitled with its one object, and the file
        // is untouched.
        QCOMPARE(window->LabelPanel->size(), label);
        QVERIFY(window->CurrentFileName.isEmpty());
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
        QCOMPARE(Read(path), bytes);
    }

    void recentFilesKeepFiveMostRecentFirst()
    {
        TMRUFileList *mru = window->MRUList();
        // Six files are added and five are kept, newest first, so /a.qx drops out.
        for (const char *name : {"/a.qx", "/b.qx", "/c.qx", "/d.qx", "/e.qx", "/f.qx"}) mru->Add(QString::fromLatin1(name));
        QCOMPARE(mru->Files(), QStringList({"/f.qx", "/e.qx", "/d.qx", "/c.qx", "/b.qx"}));
        // A match that differs only in case moves the entry to the top but keeps its stored
        // spelling, /c.qx.
        mru->Add(QStringLiteral("/C.QX")); // the same file, whatever the case: moved to the top
        QCOMPARE(mru->Files(), QStringList({"/c.qx", "/f.qx", "/e.qx", "/d.qx", "/b.qx"}));
        TProfileFile ini(PreferencesPath());
        mru->Store(ini);
        // Store writes the list to the MRU section, with the newest entry first as F0.
        QCOMPARE(ini.ReadSectionValues(QStringLiteral("MRU")).first(), QStringLiteral("F0=/c.qx"));
        QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
        // Menu entries are numbered with an accelerator, and the oldest entry comes last.
        QCOMPARE(file->actions().last()->text(), QStringLiteral("&5 /b.qx"));
    }

    void aRecentFileThatIsGoneIsReportedAndDropped()
    {
        TMRUFileList *mru = window->MRUList();
        mru->Add(Path(QStringLiteral("gone.qx")));
        QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
        // The last File menu action is the recent entry. QTRY_VERIFY spins the event loop, so the
        // open may run after trigger() returns.
        file->actions().last()->trigger();
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last(), Path(QStringLiteral("gone.qx")) + QStringLiteral(" no longer exists"));
        // The missing file is reported and removed from the list.
        QVERIFY(mru->Files().isEmpty());
    }

    void aCopyPastedNearTheEdgeStaysOnTheLabel()
    {
        TZLabelShapes *shape = AddShape(QRect(200, 81, 40, 12));
        window->LabelPanel->Handle()->SelectObject(shape);
        window->LabelPanel->SelectionCommand(TZBasePanel::CopyCommand);
        window->LabelPanel->SelectionCommand(TZBasePanel::PasteCommand);
        const QList<TZGraphicControl *> objects = window->LabelPanel->Objects();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.last()->geometry(), QRect(214, 81, 40, 15)); // moved back onto the label
        // Saving and reopening brings back both the original and the pasted copy.
        const QString path = Path(QStringLiteral("pasted.qx"));
        QVERIFY(window->SaveLabelFile(path));
        window->OpenLabelFile(path);
        QCOMPARE(window->LabelPanel->Objects().size(), 2);
    }

    void aFileNameCannotAddSettings()
    {
        // A name that would write "[Printer]" and "TopMarginNudge=999" lines into the preferences.
        AddShape(QRect(10, 10, 40, 30));
        // A name with newlines in it saves and opens as the current file. It is kept out of the
        // recent files, and TopMarginNudge in the Printer section still reads as the default 0.
        const QString crafted = Path(QStringLiteral("a\n[Printer]\nTopMarginNudge=999\n.qx"));
        QVERIFY(window->SaveLabelFile(crafted));
        window->OpenLabelFile(crafted);
        QCOMPARE(window->CurrentFileName, crafted);
        QVERIFY(!window->MRUList()->Files().contains(crafted));
        QCOMPARE(TProfileFile(PreferencesPath()).ReadInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 0), 0);
    }

    void anUnwritablePreferencesFileIsReportedOnce()
    {
        // The window is destroyed first, so a folder can take the preferences file's place before
        // the next start.
        window.reset();
        // A folder where QX.INI should be: nobody, root included, can write the file.
        QFile::remove(PreferencesPath());
        QVERIFY(QDir().mkpath(PreferencesPath()));
        const QString unable = QStringLiteral("Unable to write to ") + PreferencesPath();
        messages.clear();
        Start();
        // The start reports the problem exactly once, and the window still shows.
        QCOMPARE(messages, QStringList{unable}); // the placement written back at the first activation
        QVERIFY(window->isVisible());
        QCOMPARE(window->LabelPanel->size(), QSize(254, 96));

        AddShape(QRect(10, 10, 40, 30));
        chosenFile = Path(QStringLiteral("saved anyway.qx"));
        QVERIFY(window->mnuSaveAsClick());
        QVERIFY(QFile::exists(*chosenFile));
        QCOMPARE(window->CurrentFileName, *chosenFile);
        // The recent files are written after a successful save, and that failure is not reported a
        // second time.
        QCOMPARE(messages.count(unable), 1); // the recent files could not be stored either: the same cause

        window->OpenLabelFile(*chosenFile);
        QCOMPARE(messages.count(unable), 1);
        QCOMPARE(window->LabelPanel->Objects().size(), 1); // the design is open all the same
        QCOMPARE(window->CurrentFileName, *chosenFile);

        // Once the file can be written again, a new failure is told again.
        QDir(PreferencesPath()).removeRecursively();
        // With the folder gone, this open writes the preferences file again. A new failure after
        // that is reported again, bringing the count to two.
        window->OpenLabelFile(*chosenFile); // stores the recent files
        QVERIFY(QFileInfo(PreferencesPath()).isFile());
        QFile::remove(PreferencesPath());
        QVERIFY(QDir().mkpath(PreferencesPath()));
        window->OpenLabelFile(*chosenFile);
        QCOMPARE(messages.count(unable), 2);
        QDir(PreferencesPath()).removeRecursively();
    }

    void aRecentFileStaysWhenItsOpenIsStopped()
    {
        AddShape(QRect(10, 10, 40, 30));
        chosenFile = Path(QStringLiteral("kept.qx"));
        QVERIFY(window->mnuSaveAsClick());
        // Nothing has changed, so Cancel asks nothing and keeps the file.
        window->CancelButtonClick(); // no question answered: nothing cancelled
        window->CurrentFileName.clear();
        AddShape(QRect(60, 10, 40, 30)); // an untitled design with changes
        chosenFile.reset();              // and the save dialog is left without saving
        answers = {true};
        QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
        // Yes to "Save changes?" is followed by a cancelled save dialog, so the open stops. The
        // recent entry and menu item stay, and both objects remain.
        file->actions().last()->trigger();
        QTRY_VERIFY(messages.contains(QStringLiteral("Save:Save changes?")));
        QCOMPARE(window->MRUList()->Files(), QStringList{Path(QStringLiteral("kept.qx"))});
        QCOMPARE(file->actions().last()->text(), QStringLiteral("&1 ") + Path(QStringLiteral("kept.qx")));
        QCOMPARE(window->LabelPanel->Objects().size(), 2);
    }

    void aStartWhoseLastFileWasDeletedBeginsEmpty()
    {
        AddShape(QRect(10, 10, 40, 30));
        chosenFile = Path(QStringLiteral("deleted.qx"));
        QVERIFY(window->mnuSaveAsClick());
        window->close();
        // The most recent file is deleted after closing. The next start begins empty with the
        // default template, yet the list still names the file.
        QFile::remove(*chosenFile);
        Start();
        QVERIFY(window->CurrentFileName.isEmpty());
        QVERIFY(window->LabelPanel->Objects().isEmpty());
        QCOMPARE(window->Layout.TemplateName, QStringLiteral("Avery 5160 Address"));
        QCOMPARE(window->MRUList()->Files(), QStringList{*chosenFile}); // kept until the list is next stored
    }

    void deleteAsksAndLeavesTheDesignAlone()
    {
        AddShape(QRect(10, 10, 40, 30));
        chosenFile = Path(QStringLiteral("todelete.qx"));
        QVERIFY(window->mnuSaveAsClick());
        answers = {true};
        // Delete asks "CONFIRM:Delete <path>?". After Yes the file is gone, while the design stays
        // open with its name and its object.
        window->Delete1Click();
        QVERIFY(messages.contains(QStringLiteral("CONFIRM:Delete ") + *chosenFile + u'?'));
        QVERIFY(!QFile::exists(*chosenFile));
        QCOMPARE(window->CurrentFileName, *chosenFile);
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
