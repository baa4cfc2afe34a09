/*
 * Tests the main window's layout commands: changing to a user-defined size, picking a catalogue
 * template and starting a new design. Each test gets a fresh temporary program folder holding the
 * template catalogue, and a fresh window. Dialogs, file choosers and message boxes never wait for
 * a person. Test-installed callbacks fill in the dialog, choose the file or answer yes or no from
 * a queue, and every message text is recorded. The cleanup step destroys the window before it
 * removes those callbacks, so nothing in the window's teardown can reach a dialog that has no
 * driver.
 */
#include "app/mainwindow.h"
#include "layouts/templatechooser.h"
#include "layouts/templatefile.h"
#include "layouts/userlayoutdialog.h"
#include "objects/shapes/labelshapes.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TestLayoutCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Created in init and destroyed in cleanup, so no design, layout or dirty flag carries over
    // from one test to the next.
    std::unique_ptr<TQXMainScreen> window;
    // Records the text of every message, question and warning the window shows, in order.
    QStringList messages;
    // Answers for the window's yes/no questions, taken from the front; once the queue is empty
    // every further question is answered no.
    QList<bool> answers;

    // Adds a plain shape to the label at rectangle r and hands it back, so the test can check
    // later how the window moved it.
    TZLabelShapes *AddShape(const QRect &r)
    {
        auto *shape = new TZLabelShapes;
        // Loaded() runs before AddObject, the same order the other tests here use for a new shape.
        shape->Loaded();
        window->LabelPanel->AddObject(shape, r);
        return shape;
    }
    // Answers the user-defined layout dialog with a small label, in millimetres or inches.
    static void SmallLabel(QDialog &dialog, bool millimetres)
    {
        // The dialog passed in is the user-defined layout editor, so the cast reaches its fields.
        // With millimetres the unit is switched first, so the values that follow are read as
        // millimetres.
        auto &editor = static_cast<TUserEditLabelLayout &>(dialog);
        if (millimetres) editor.MMButton->click();
        // Either unit gives the same label: 25.4 mm is 1.0 in and 12.7 mm is 0.5 in. The pitches
        // differ a little, since 30 mm is about 1.181 in, not 1.2.
        editor.elblwidth->setValue(millimetres ? 25.4 : 1.0);
        editor.elblHeight->setValue(millimetres ? 12.7 : 0.5);
        editor.eHorizPitch->setValue(millimetres ? 30 : 1.2);
        editor.eVertPitch->setValue(millimetres ? 15 : 0.6);
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Points the program folder at the scratch folder, so preferences are written there and
        // the real ones are never touched.
        OverrideProgramFolder(dir->path());
        // The template catalogue is copied from the build next to the overridden program folder,
        // because the template tests read it from there.
        QFile::copy(QStringLiteral(TESSALY_BIN_DIR "/QXTPL.dat"), dir->filePath(QStringLiteral("QXTPL.dat")));
        messages.clear();
        answers.clear();
        // There are three callbacks: information, the yes/no question and the warning. All three
        // log the text, and only the question returns a value.
        SetMessageResponder({[this](const QString &t) { messages << t; },
                             [this](const QString &t, const QString &) {
                                 messages << t;
                                 return answers.isEmpty() ? false : answers.takeFirst();
                             },
                             [this](const QString &t) { messages << t; }});
        window = std::make_unique<TQXMainScreen>();
        window->FormActivate();
    }
    void cleanup()
    {
        // The window is destroyed first, while the drivers are still installed. Empty drivers are
        // then restored for the next test.
        window.reset();
        SetDialogDriver({});
        SetFileChooser({});
        SetMessageResponder({});
    }

    void aSmallerLayoutPullsObjectsInsideAndSavingDropsTheRest()
    {
        TZLabelShapes *right = AddShape(QRect(200, 10, 40, 30));
        TZLabelShapes *wide = AddShape(QRect(5, 60, 30, 30));
        // The dirty flag is cleared after the shapes are added, so the later ChangesMade check
        // proves the layout change set it.
        window->SetChangesMade(false);
        SetDialogDriver([](QDialog &dialog) { SmallLabel(dialog, false); });
        // A 1.0 x 0.5 in label at 100 % zoom is 96 x 48 pixels. That is 96 pixels per inch.
        window->mnuChangeUserDefinedLayoutClick();
        QCOMPARE(window->LabelPanel->size(), QSize(96, 48));
        // The shape at x 200, 40 wide, lies wholly off the 96-wide label. It must end at x 76,
        // spanning 76 to 116, which keeps part of it on the label.
        QCOMPARE(right->pos(), QPoint(96 - 20, 10));
        // The shape at y 60, 30 high, lies below the 48-high label. It must end at y 38, spanning
        // 38 to 68.
        QCOMPARE(wide->pos(), QPoint(5, 48 - 10));
        QVERIFY(window->ChangesMade);
        QCOMPARE(window->Layout.TemplateName, QStringLiteral("USER DEFINED"));
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("mnuChangeLabelLayout"))->title(),
                 QStringLiteral("Change Label Layout    (User Defined)"));

        // Both still touch the label, so a save keeps them; one moved off it is dropped.
        wide->SetBounds(5, 60, 30, 30);
        // The file chooser answers at once with a path in the scratch folder, so Save As goes
        // ahead without a dialog.
        SetFileChooser([this](const TFileRequest &) { return std::optional<QString>(dir->filePath(QStringLiteral("s.qx"))); });
        QVERIFY(window->mnuSaveAsClick());
        // Only the shape that still touches the label survives the save. The other was moved back
        // to y 60, wholly below the label's 48-pixel height.
        QCOMPARE(window->LabelPanel->Objects().size(), 1);
    }

    void theUnitChoiceIsRemembered()
    {
        SetDialogDriver([](QDialog &dialog) { SmallLabel(dialog, true); });
        window->mnuChangeUserDefinedLayoutClick();
        // 25.4 mm typed in millimetre mode is stored in inches as 1.0.
        QCOMPARE(window->Layout.LabelWidth, 1.0f);
        QCOMPARE(window->Layout.VerticalPitch, 0.591f); // 15 mm, rounded to three decimals of an inch
        // The millimetre choice is written to the preferences file, under [User] UseMM.
        QVERIFY(TProfileFile(PreferencesPath()).ReadBool(QStringLiteral("User"), QStringLiteral("UseMM"), false));
        bool startedInMillimetres = false;
        SetDialogDriver([&](QDialog &dialog) {
            // The second opening only records whether the millimetre button starts checked, then
            // cancels, so the layout is left alone.
            startedInMillimetres = static_cast<TUserEditLabelLayout &>(dialog).MMButton->isChecked();
            dialog.reject();
        });
        window->mnuChangeUserDefinedLayoutClick();
        QVERIFY(startedInMillimetres);
    }

    void aTemplateReplacesTheLayoutAndShowsItsArt()
    {
        SetDialogDriver([](QDialog &dialog) {
            auto &catalogue = static_cast<TSelectTemplate &>(dialog);
            // Button 6 of the product-type group is the "All" filter. Without it the typed number
            // might not be listed.
            catalogue.rProductType->button(6)->click(); // All
            catalogue.TypeAhead->setText(QStringLiteral("5766"));
            QTest::mouseClick(catalogue.OKButton, Qt::LeftButton);
        });
        window->mnuChangeFromTemplateClick();
        QCOMPARE(window->Layout.TemplateName, QStringLiteral("Avery 5766 File Folder"));
        QCOMPARE(window->Layout.ArtName, QStringLiteral("AV5766.BMP"));
        // Choosing a template with art puts an image into the label panel's picture.
        QVERIFY(std::holds_alternative<QImage>(window->LabelPanel->Picture()));
        QVERIFY(window->ChangesMade);
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("mnuChangeLabelLayout"))->title(),
                 QStringLiteral("Change Label Layout    (Avery 5766 File Folder)"));
    }

    void newAsksBeforeDroppingTheDesign()
    {
        AddShape(QRect(10, 10, 40, 30));
        // Save changes? Yes. The file chooser then returns no path, so the save fails and the new
        // design is abandoned before its dialog opens.
        answers = {true};             // Save changes? Yes ...
        SetFileChooser([](const TFileRequest &) { return std::optional<QString>(); }); // ... and the save is cancelled
        bool dialogShown = false;
        SetDialogDriver([&](QDialog &dialog) {
            dialogShown = true;
            dialog.reject();
        });
        window->mnuNewFromTemplateClick();
        QVERIFY(!dialogShown);
        QCOMPARE(window->LabelPanel->Objects().size(), 1);

        answers = {false};           // No: the design may go
        SetDialogDriver([](QDialog &dialog) { SmallLabel(dialog, false); });
        window->mnuNewUserDefinedLayoutClick();
        QVERIFY(window->LabelPanel->Objects().isEmpty());
        // The new user-defined design counts as changed, has no file name yet, and holds no
        // objects.
        QVERIFY(window->ChangesMade);
        QVERIFY(window->CurrentFileName.isEmpty());
    }

    void aTemplateForABlankDesignLeavesItUnchanged()
    {
        // This driver filters the catalogue to all product types, types 5766 and confirms, as the
        // template test above does.
        auto pick5766 = [](QDialog &dialog) {
            auto &catalogue = static_cast<TSelectTemplate &>(dialog);
            catalogue.rProductType->button(6)->click(); // All
            catalogue.TypeAhead->setText(QStringLiteral("5766"));
            QTest::mouseClick(catalogue.OKButton, Qt::LeftButton);
        };
        SetDialogDriver(pick5766);
        QVERIFY(!window->ChangesMade);
        // The menu action is triggered, not the click handler called directly, so the action's own
        // connection is covered too.
        window->findChild<QAction *>(QStringLiteral("mnuNewFromTemplate"))->trigger();
        QCOMPARE(window->Layout.TemplateName, QStringLiteral("Avery 5766 File Folder"));
        QVERIFY(!window->ChangesMade);
        // A design that is still unchanged keeps the save button hidden.
        QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("SaveButton"))->isVisible());
        QVERIFY(messages.isEmpty()); // nothing to save, so nothing asked

        // A design that held objects is marked changed as before.
        AddShape(QRect(10, 10, 40, 30));
        // Clearing the flag first shows that it is the dropped objects that mark the new template
        // design as changed.
        window->SetChangesMade(false);
        window->findChild<QAction *>(QStringLiteral("mnuNewFromTemplate"))->trigger();
        QVERIFY(window->LabelPanel->Objects().isEmpty());
        QVERIFY(window->ChangesMade);
    }
};

// Builds the test runner's main(). It creates the application object these widgets need and runs
// each private slot as a test.
QTEST_MAIN(TestLayoutCommands)
#include "tst_layoutcommands.moc"
