/*
 * Drives the main window's merge features the way a user would, through menus, dialogs and the
 * record bar. Each test gets a fresh temporary folder as the program folder and a message
 * responder that collects text. File choosers and dialog drivers are installed per test so that
 * modal dialogs fill themselves in and close. The tests attach a list, choose records by search,
 * save and reopen, step through merged values and insert fields into text and counter editors.
 * Rendering is checked by comparing a grabbed image of a field label with a label typed with the
 * expected value.
 */
#include "app/mainwindow.h"
#include "app/recordbar.h"
#include "merge/currentrecord.h"
#include "mergedialogs/datasourcedialog.h"
#include "mergedialogs/recordchooser.h"
#include "objects/text/counterdialog.h"
#include "objects/text/textdialog.h"
#include "objects/text/textlabel.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The Merge menu, "Show merged data" and "Insert field", driven through the window.
class TestMergeWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Text passed to the responder's first and third callbacks, in order. A test that expects
    // nothing to go wrong checks that this list is empty.
    QStringList messages;

    // Writes the bytes to a file in the test folder and returns its full path. If the open or the
    // full write fails, it returns an empty string, so a failed write shows up later as a
    // mismatched path.
    QString WriteList(const QString &name, const QByteArray &text)
    {
        QFile file(dir->filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
        return file.fileName();
    }
    // Builds a merge source that sets only the path; every other member keeps its default value.
    static TMergeSource Source(const QString &path)
    {
        TMergeSource source;
        source.path = path;
        return source;
    }
    // Creates a text label, marks it loaded, places it on the panel at r and only then sets its
    // caption. The label is returned so that tests can grab its image or read its caption.
    static TZPLabel *AddText(TZBasePanel &panel, const QString &text, const QRect &r)
    {
        auto *label = new TZPLabel;
        label->Loaded();
        panel.AddObject(label, r);
        label->SetCaption(text);
        return label;
    }
    // Looks an action up by its object name, not its caption. findChild returns null when no child
    // has that name.
    static QAction *MenuItem(TQXMainScreen &window, const char *name)
    {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    }
    // Triggers each menu action whose text equals the name. If two actions share the name, both
    // fire; if none matches, nothing happens.
    static void PickField(QToolButton *button, const QString &name)
    {
        for (QAction *action : button->menu()->actions())
            if (action->text() == name) action->trigger();
    }

private slots:
    void init()
    {
        // A new folder for each test keeps files and settings written by one test away from the
        // next.
        dir = std::make_unique<QTemporaryDir>();
        OverrideProgramFolder(dir->path());
        messages.clear();
        // The middle callback is left empty; only the first and third record text.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, [this](const QString &t) { messages << t; }});
    }
    void cleanup()
    {
        // The design field names are global, so they are cleared here; otherwise fields attached
        // in one test would still be offered in the next.
        SetMessageResponder({});
        SetDesignFieldNames({});
    }

    // The label showing a record looks as a label typed with its values does.
    // Attach through the menu, choose records by a search, save, open: the design keeps both.
    void attachAndChooseRecordsThroughTheMenu()
    {
        TQXMainScreen window;
        window.FormActivate();
        const QString list = WriteList(QStringLiteral("people.csv"), "Name;City\nAda;Oslo\nBea;Rome\nCy;Oslo\n");
        // A save request gets badges.qx in the test folder and any other request gets the list. As
        // a result, Browse in the data source dialog picks people.csv.
        SetFileChooser([&](const TFileRequest &request) -> std::optional<QString> {
            if (request.save) return dir->filePath(QStringLiteral("badges.qx"));
            return list;
        });
        // The driver runs in place of the user for each dialog shown; each branch recognises its
        // dialog by type.
        SetDialogDriver([](QDialog &dialog) {
            if (auto *source = qobject_cast<TDataSourceDialog *>(&dialog)) {
                source->BrowseButton->click();
                source->OkButton->click();
            } else if (auto *chooser = qobject_cast<TRecordChooser *>(&dialog)) {
                // Worked through: "oslo" shows Ada and Cy and None clears them; the cleared search
                // shows all three and All selects them; "rome" shows Bea and None clears her. That
                // leaves records 1 and 3.
                QTest::keyClicks(chooser->FindEdit, QStringLiteral("oslo"));
                chooser->NoneButton->click(); // of those shown ...
                chooser->FindEdit->clear();
                chooser->AllButton->click(); // ... then every record ...
                QTest::keyClicks(chooser->FindEdit, QStringLiteral("rome"));
                chooser->NoneButton->click(); // ... but Rome's
                chooser->OkButton->click();
            }
        });
        MenuItem(window, "mnuAttachDataSource")->trigger();
        QCOMPARE(window.MergeSource.path, list);
        // The header row, split on semicolons in this file, becomes the field names that the
        // editors offer.
        QCOMPARE(DesignFieldNames(), QStringList({"Name", "City"}));
        QVERIFY(window.ChangesMade);
        MenuItem(window, "mnuChooseRecords")->trigger();
        // Records are numbered from one in file order: Ada is 1, Bea is 2 and Cy is 3.
        QCOMPARE(window.MergeSource.records, QStringLiteral("1,3"));
        QVERIFY(window.mnuSaveAsClick());

        // The source is cleared before opening, so the path and records that follow can only have
        // come from the saved file.
        window.SetMergeSource({});
        window.OpenLabelFile(dir->filePath(QStringLiteral("badges.qx")));
        QCOMPARE(window.MergeSource.path, list);
        QCOMPARE(window.MergeSource.records, QStringLiteral("1,3"));
        QVERIFY(messages.isEmpty());
        SetDialogDriver({});
        SetFileChooser({});
    }

    void showMergedDataStepsThroughTheRecords()
    {
        TQXMainScreen window;
        window.FormActivate();
        // The field label holds the placeholder; the typed label holds record 1's value as plain
        // text, and its image is what the field must look like.
        TZPLabel *field = AddText(*window.LabelPanel, QStringLiteral("${Name}"), QRect(10, 10, 150, 30));
        TZPLabel *typed = AddText(*window.LabelPanel, QStringLiteral("Ada"), QRect(10, 50, 150, 30));
        window.SetMergeSource(Source(WriteList(QStringLiteral("names.csv"), "Name\nAda\nBea\nCy\n")));
        // The changed flag is cleared after the source is set, so the later check shows that
        // showing merged data does not raise it.
        window.SetChangesMade(false);
        QAction *show = MenuItem(window, "mnuShowMergedData");
        QVERIFY(show->isEnabled());
        // The placeholder's image before showing, kept to prove that hiding the values restores
        // the drawing exactly.
        const QImage asTyped = field->grab().toImage();
        show->trigger();
        QVERIFY(window.RecordBar->isVisibleTo(&window));
        QCOMPARE(window.RecordBar->RecordCaption->text(), QStringLiteral("Record 1 of 3"));
        QCOMPARE(field->grab().toImage(), typed->grab().toImage());
        QVERIFY(!window.RecordBar->PreviousRecord->isEnabled());
        QVERIFY(!window.ChangesMade); // showing values changes nothing of the design

        window.RecordBar->LastRecord->click();
        QCOMPARE(window.RecordBar->RecordCaption->text(), QStringLiteral("Record 3 of 3"));
        QVERIFY(!window.RecordBar->NextRecord->isEnabled());
        // The typed label is given record 3's value so that the same image comparison applies.
        typed->SetCaption(QStringLiteral("Cy"));
        QCOMPARE(field->grab().toImage(), typed->grab().toImage());
        window.RecordBar->PreviousRecord->click(); // back: read again from the start
        QCOMPARE(window.RecordBar->RecordCaption->text(), QStringLiteral("Record 2 of 3"));
        typed->SetCaption(QStringLiteral("Bea"));
        QCOMPARE(field->grab().toImage(), typed->grab().toImage());

        // Triggering the same action a second time turns the view off.
        show->trigger();
        QVERIFY(!window.RecordBar->isVisibleTo(&window));
        QCOMPARE(field->grab().toImage(), asTyped);
        // Only the drawing changed while values were shown; the stored caption still holds the
        // placeholder.
        QCOMPARE(field->Caption(), QStringLiteral("${Name}"));
    }

    void aListThatCannotBeReadSaysWhyAndKeepsTheFields()
    {
        TQXMainScreen window;
        window.FormActivate();
        // gone.csv is never written, so opening the list fails.
        window.SetMergeSource(Source(dir->filePath(QStringLiteral("gone.csv"))));
        MenuItem(window, "mnuShowMergedData")->trigger();
        QVERIFY(window.RecordBar->RecordCaption->text().startsWith(QStringLiteral("Cannot open the list")));
        QCOMPARE(window.LabelPanel->ShownRecord(), nullptr);
        // A list that could not be read contributes no field names.
        QVERIFY(DesignFieldNames().isEmpty());
    }

    void detachingDropsTheSourceAndItsView()
    {
        TQXMainScreen window;
        window.FormActivate();
        window.SetMergeSource(Source(WriteList(QStringLiteral("names.csv"), "Name\nAda\n")));
        MenuItem(window, "mnuShowMergedData")->trigger();
        QVERIFY(window.LabelPanel->ShownRecord());
        MenuItem(window, "mnuDetachDataSource")->trigger();
        QVERIFY(window.MergeSource.IsEmpty());
        // Detaching counts as a design change, unlike showing values.
        QVERIFY(window.ChangesMade);
        QCOMPARE(window.LabelPanel->ShownRecord(), nullptr);
        // With no source, each of these actions has nothing to act on; QVERIFY2 names whichever
        // one stayed enabled.
        for (const char *item : {"mnuDetachDataSource", "mnuChooseRecords", "mnuShowMergedData"})
            QVERIFY2(!MenuItem(window, item)->isEnabled(), item);
        QVERIFY(DesignFieldNames().isEmpty());
    }

    // The field goes where the caret was; a field name holding "}" goes in by its column.
    void insertFieldWritesWhereTheUserTypes()
    {
        TQXMainScreen window;
        window.FormActivate();
        // This list is comma-separated, and two of its headers contain braces.
        window.SetMergeSource(Source(WriteList(QStringLiteral("names.csv"), "Name,Size {cm},Odd}name\nAda,3,x\n")));
        TGetLabelText text;
        auto *insert = text.findChild<QToolButton *>(QStringLiteral("InsertField"));
        QVERIFY(insert);
        text.LabelText->setText(QStringLiteral("Dear !"));
        // Position 5 falls between "Dear " and "!", so the field lands there and gives "Dear
        // ${Name}!".
        text.LabelText->setCursorPosition(5);
        PickField(insert, QStringLiteral("Name"));
        QCOMPARE(text.LabelText->text(), QStringLiteral("Dear ${Name}!"));

        TGetCounter counter;
        counter.show();
        QVERIFY(QTest::qWaitForWindowActive(&counter));
        insert = counter.findChild<QToolButton *>(QStringLiteral("InsertField"));
        const int start = counter.StartingNumber->value();
        PickField(insert, QStringLiteral("Size {cm}")); // nowhere typed yet: the first text box
        // Columns count from one: "Size {cm}" is the second header, so it becomes ${2}.
        QCOMPARE(counter.TextBefore->text(), QStringLiteral("${2}"));
        // The last text box to take focus is remembered; focusing the number box afterwards does
        // not change the target, so the field goes into TextAfter.
        counter.TextAfter->setFocus();
        counter.StartingNumber->setFocus(); // a number box takes no field
        PickField(insert, QStringLiteral("Odd}name"));
        QCOMPARE(counter.TextAfter->text(), QStringLiteral("${3}"));
        QCOMPARE(counter.StartingNumber->value(), start);
    }

    void editorsOfferNoFieldsWithoutAList()
    {
        // No source is set and cleanup cleared the field names, so the editor is built without an
        // InsertField button at all.
        TQXMainScreen window;
        window.FormActivate();
        TGetLabelText text;
        QVERIFY(!text.findChild<QToolButton *>(QStringLiteral("InsertField")));
    }
};

// QTEST_MAIN creates the application and runs each private slot, calling init before it and
// cleanup after it.
QTEST_MAIN(TestMergeWindow)
#include "tst_mergewindow.moc"
