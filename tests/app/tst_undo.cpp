/*
 * Applies each kind of design change through the main window's own controls and checks it against
 * the undo history. The design's state is taken as the bytes the label-file writer produces for
 * the panel's objects, the layout and the merge source. These bytes are captured before an action,
 * after it, after undo and after redo. init builds a shown window with one text, one shape and one
 * barcode, then resets the history so every test starts with no steps and no changes. Do turns an
 * action name into mouse, key, menu or dialog input, and the tests call History->Settle before
 * they inspect the history.
 */
#include "app/designhistory.h"
#include "app/mainwindow.h"
#include "design/objectfiler.h"
#include "design/selection.h"
#include "layouts/templatechooser.h"
#include "mergedialogs/datasourcedialog.h"
#include "objects/barcodes/barcodedialog.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/pictures/picturelabel.h"
#include "objects/shapes/labelshapes.h"
#include "objects/text/textdialog.h"
#include "objects/text/textlabel.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Every kind of change to a design, made through the window's own controls, undone and redone:
// the design's bytes come back exactly each way.
class TestUndo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The window is held through a pointer so that cleanup can destroy it before clearing the
    // global hooks.
    std::unique_ptr<TQXMainScreen> window;
    // Non-owning pointers to the objects that init placed on the panel; the tests use them to aim
    // clicks and to find object menus.
    TZPLabel *text = nullptr;
    TZLabelShapes *shape = nullptr;
    TZBarcodeLabel *barcode = nullptr;

    // Serialises the objects, the layout record and the merge source the way a saved file does.
    // Equal bytes therefore mean equal designs, including object order and every stored property.
    QByteArray Bytes() const
    {
        return TZLabelObjectFiler::LabelFileBytes(window->LabelPanel->Objects(), window->Layout.ToRecord(), window->MergeSource);
    }
    QAction *Item(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    QWindow *Screen() const { return window->windowHandle(); }
    // Events are sent to the window handle, so points given in panel coordinates are mapped into
    // window coordinates.
    QPoint At(const QPoint &panelPoint) const { return window->LabelPanel->mapTo(window.get(), panelPoint); }
    // Presses, waits, moves to the midpoint and then to the target, and releases there. The
    // midpoint guarantees at least one intermediate move event.
    void Drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(Screen(), Qt::LeftButton, {}, At(from));
        QTest::qWait(200); // slow enough to count as a drag
        QTest::mouseMove(Screen(), At((from + to) / 2));
        QTest::mouseMove(Screen(), At(to));
        QTest::mouseRelease(Screen(), Qt::LeftButton, {}, At(to));
    }
    void Click(const QPoint &at) { QTest::mouseClick(Screen(), Qt::LeftButton, {}, At(at)); }
    // Clears the selection first, so the selection afterwards is exactly the listed objects.
    void Select(const QList<TZGraphicControl *> &objects)
    {
        window->LabelPanel->Handle()->ClearSelection();
        for (TZGraphicControl *object : objects) window->LabelPanel->Handle()->SelectObject(object);
    }
    // Searches the object's own menu by visible caption and returns null if no item matches.
    QAction *MenuItem(TZGraphicControl *object, const QString &caption)
    {
        for (QAction *item : object->ObjectMenu()->actions())
            if (item->text() == caption) return item;
        return nullptr;
    }

    // Does one user action by its name, as the user would.
    void Do(const QString &action)
    {
        if (action == QStringLiteral("draw a text")) {
            // The driver is installed before the tool is used, so the editor that drawing a label
            // opens is filled with "Drawn" and accepted with no user involved.
            SetDialogDriver([](QDialog &dialog) {
                // The static_cast assumes the text editor is the only dialog that appears in this
                // branch.
                auto &editor = static_cast<TGetLabelText &>(dialog);
                editor.LabelText->setText(QStringLiteral("Drawn"));
                QTest::mouseClick(editor.OkButton, Qt::LeftButton);
            });
            window->findChild<QToolButton *>(QStringLiteral("DrawLabelButton"))->click();
            Drag(QPoint(20, 55), QPoint(120, 85));
        } else if (action == QStringLiteral("delete two")) {
            // Text and shape are selected together, so deleting them forms one step covering two
            // objects.
            Select({text, shape});
            Item("mnuDelete")->trigger();
        } else if (action == QStringLiteral("cut")) {
            Select({barcode});
            Item("mnuCut")->trigger();
        } else if (action == QStringLiteral("paste")) {
            Item("mnuPaste")->trigger();
        } else if (action == QStringLiteral("drag")) {
            // The shape is moved from its centre by 30 right and 40 down.
            Drag(shape->geometry().center(), shape->geometry().center() + QPoint(30, 40));
        } else if (action == QStringLiteral("resize")) {
            Click(shape->geometry().center());
            const QRect grip = TZGraphicControl::SelectionGripRects(shape->geometry(), true)[2]; // bottom right
            Drag(grip.center(), grip.center() + QPoint(20, 10));
        } else if (action == QStringLiteral("nudge")) {
            // The click selects the shape; the arrow keys then go to the panel handle. The data
            // row expects all three presses to make a single Move step.
            Click(shape->geometry().center());
            QTest::qWait(50);
            window->History->Settle(); // the click selected, nothing changed
            QWidget *handle = window->LabelPanel->Handle();
            handle->setFocus(); // where the click leaves the keys
            for (int i = 0; i < 3; ++i) QTest::keyClick(handle, Qt::Key_Right);
        } else if (action == QStringLiteral("edit the text")) {
            SetDialogDriver([](QDialog &dialog) {
                auto &editor = static_cast<TGetLabelText &>(dialog);
                editor.LabelText->setText(QStringLiteral("Edited"));
                QTest::mouseClick(editor.OkButton, Qt::LeftButton);
            });
            MenuItem(text, QStringLiteral("Text"))->trigger();
        } else if (action == QStringLiteral("transparent")) {
            MenuItem(text, QStringLiteral("Transparent"))->trigger();
        } else if (action == QStringLiteral("to the back")) {
            MenuItem(barcode, QStringLiteral("Send To Back"))->trigger();
        } else if (action == QStringLiteral("barcode properties")) {
            SetDialogDriver([](QDialog &dialog) {
                auto &editor = static_cast<TBarcodeProperties &>(dialog);
                // The symbology is chosen by its item data, not by its position in the list.
                editor.SymbologyCombo->setCurrentIndex(editor.SymbologyCombo->findData(QStringLiteral("qr")));
                QTest::mouseClick(editor.OkButton, Qt::LeftButton);
            });
            // A double click on the barcode opens its properties dialog.
            QTest::mouseDClick(Screen(), Qt::LeftButton, {}, At(barcode->geometry().center()));
        } else if (action == QStringLiteral("change layout")) {
            SetDialogDriver([](QDialog &dialog) {
                auto &catalogue = static_cast<TSelectTemplate &>(dialog);
                // The catalogue choice is made by typed text within the full list, and OK accepts
                // whichever template is then current.
                catalogue.rProductType->button(6)->click(); // All
                catalogue.TypeAhead->setText(QStringLiteral("5766"));
                QTest::mouseClick(catalogue.OKButton, Qt::LeftButton);
            });
            window->mnuChangeFromTemplateClick();
        } else if (action == QStringLiteral("attach a list")) {
            QFile list(dir->filePath(QStringLiteral("list.csv")));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("Name\nAda\n");
            list.close();
            // The lambda captures the local file by reference, so it is valid only while this
            // branch runs; AttachDataSourceClick calls it within that time.
            SetFileChooser([&](const TFileRequest &) -> std::optional<QString> { return list.fileName(); });
            SetDialogDriver([](QDialog &dialog) {
                auto &source = static_cast<TDataSourceDialog &>(dialog);
                source.BrowseButton->click();
                source.OkButton->click();
            });
            window->AttachDataSourceClick();
        } else {
            // An unrecognised action name records a failure that names the action.
            QFAIL(qPrintable(QStringLiteral("no action ") + action));
        }
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        OverrideProgramFolder(dir->path());
        // The template data is copied from the build's binary folder into the program folder, so
        // the layout dialog has a catalogue to read.
        QFile::copy(QStringLiteral(TESSALY_BIN_DIR "/QXTPL.dat"), dir->filePath(QStringLiteral("QXTPL.dat")));
        // The second callback always answers true, so any question the window asks is confirmed.
        SetMessageResponder({[](const QString &) {}, [](const QString &, const QString &) { return true; }, {}});
        window = std::make_unique<TQXMainScreen>();
        window->FormActivate();
        window->show();
        // Mouse events sent through the window handle need the window to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto add = [this](TZGraphicControl *object, const QRect &r) {
            object->Loaded();
            window->LabelPanel->AddObject(object, r);
        };
        add(text = new TZPLabel, QRect(10, 5, 100, 25));
        text->SetCaption(QStringLiteral("Hello"));
        add(shape = new TZLabelShapes, QRect(120, 5, 50, 30));
        add(barcode = new TZBarcodeLabel, QRect(180, 5, 60, 40));
        barcode->SetData(QStringLiteral("UNDO"));
        // Adding the three objects must not count as steps. Resetting the history and clearing the
        // changed flag makes this state the baseline.
        window->History->Reset();
        window->SetChangesMade(false);
    }
    void cleanup()
    {
        // The window is destroyed first; the hooks are then cleared so the next test installs its
        // own.
        window.reset();
        SetDialogDriver({});
        SetFileChooser({});
        SetMessageResponder({});
    }

    void everyActionUndoesAndRedoesExactly_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("step");
        // The "step" column is the undo caption expected after "&Undo ".
        QTest::addColumn<int>("shownByUndo"); // the objects undo selects: those the step changed
        // Undoing an addition removes the new object, so nothing is left to select.
        QTest::newRow("a tool and its editor") << "draw a text" << "Add Text" << 0;
        QTest::newRow("delete") << "delete two" << "Delete 2 Objects" << 2;
        QTest::newRow("cut") << "cut" << "Delete Barcode" << 1;
        QTest::newRow("move with the mouse") << "drag" << "Move" << 1;
        QTest::newRow("resize with a handle") << "resize" << "Resize" << 1;
        QTest::newRow("a run of arrow keys") << "nudge" << "Move" << 1;
        QTest::newRow("a dialog") << "edit the text" << "Text Properties" << 1;
        QTest::newRow("an object menu") << "transparent" << "Text Properties" << 1;
        // A change of order or a whole-design change such as layout or list selects no objects on
        // undo.
        QTest::newRow("z-order") << "to the back" << "Change Order" << 0;
        QTest::newRow("barcode dialog") << "barcode properties" << "Barcode Properties" << 1;
        QTest::newRow("layout") << "change layout" << "Change Layout" << 0;
        QTest::newRow("a list") << "attach a list" << "Change Data Source" << 0;
    }
    void everyActionUndoesAndRedoesExactly()
    {
        QFETCH(QString, action);
        QFETCH(QString, step);
        QFETCH(int, shownByUndo);
        const QByteArray before = Bytes();
        Do(action);
        // Settle is called before reading the step count, which must come to exactly one.
        window->History->Settle();
        const QByteArray after = Bytes();
        QVERIFY(after != before);
        QCOMPARE(window->History->Steps(), 1); // one action, one step
        QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("&Undo ") + step);
        QVERIFY(window->ChangesMade);
        Item("mnuUndo")->trigger();
        QCOMPARE(Bytes(), before);
        // Undo returns to the baseline, where the changed flag was cleared, so the flag clears
        // again.
        QVERIFY(!window->ChangesMade); // back where it was saved
        QCOMPARE(window->LabelPanel->Handle()->SelectedCount(), shownByUndo);
        // With the single step undone, there is nothing further to undo.
        QVERIFY(!Item("mnuUndo")->isEnabled());
        QCOMPARE(Item("mnuRedo")->text(), QStringLiteral("&Redo ") + step);
        Item("mnuRedo")->trigger();
        QCOMPARE(Bytes(), after);
        QVERIFY(window->ChangesMade);
    }

    // Paste after a copy: the copy changes nothing, the paste is one step.
    void pasteIsAStepOfItsOwn()
    {
        Select({shape});
        // Copying leaves the design untouched, so the history must stay at zero steps.
        Item("mnuCopy")->trigger();
        window->History->Settle();
        QCOMPARE(window->History->Steps(), 0);
        const QByteArray before = Bytes();
        Do(QStringLiteral("paste"));
        window->History->Settle();
        // Pasting the copied shape is named as adding a shape.
        QCOMPARE(Item("mnuUndo")->text(), QStringLiteral("&Undo Add Shape"));
        const QByteArray after = Bytes();
        // The keyboard shortcuts must reach the same undo and redo as the menu items.
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Bytes(), before);
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Bytes(), after);
    }

    // Saving marks where undo leads back to an unchanged design; opening starts a new history.
    void savingAndOpeningSetWhereTheHistoryStands()
    {
        const QString path = dir->filePath(QStringLiteral("saved.qx"));
        Do(QStringLiteral("transparent"));
        window->History->Settle();
        QVERIFY(window->SaveLabelFile(path));
        // Clearing the flag right after saving marks this history position as the one that matches
        // the file on disk.
        window->SetChangesMade(false);
        Item("mnuUndo")->trigger();
        QVERIFY(window->ChangesMade); // away from what is on disk
        Item("mnuRedo")->trigger();
        QVERIFY(!window->ChangesMade);
        // Opening a file starts a new history: no steps, and both the Undo menu item and the Undo
        // toolbar button are disabled.
        window->OpenLabelFile(path);
        QCOMPARE(window->History->Steps(), 0);
        QVERIFY(!Item("mnuUndo")->isEnabled());
        QVERIFY(!window->findChild<QToolButton *>(QStringLiteral("UndoButton"))->isEnabled());
    }

    // A long history keeps its newest hundred steps; a large picture that does not change is held
    // once for all of them, and pictures that do change stay within the cap on memory.
    void aLongHistoryStaysWithinItsBounds()
    {
        auto *picture = new TZImage;
        picture->Loaded();
        window->LabelPanel->AddObject(picture, QRect(60, 40, 40, 40));
        // At 4 bytes per pixel, 2000 × 1500 is 12,000,000 bytes, well above the 8,000,000 checked
        // for a single stored copy.
        QImage noise(2000, 1500, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        picture->Picture()->SetImage(noise);
        // The reset makes the picture part of the baseline rather than a step.
        window->History->Reset();
        const qsizetype once = window->History->StoredBytes();
        QVERIFY(once > 8'000'000);
        // Objects keep the order in which they were added: index 1 is the shape and index 3 is the
        // picture.
        auto objectAt = [this](int index) { return window->LabelPanel->Objects().at(index); };
        // 120 moves set the shape's left edge to 101 through 220, each settled into its own step.
        for (int i = 1; i <= 120; ++i) {
            objectAt(1)->SetLeft(100 + i);
            window->History->Settle();
        }
        QCOMPARE(window->History->Steps(), TDesignHistory::kMostSteps);
        // The 2,000,000 margin allows for the step records, but not for another copy of a picture
        // of at least 8,000,000 bytes.
        QVERIFY(window->History->StoredBytes() < once + 2'000'000); // the picture once, not 101 times
        // Undoing all 100 kept steps leaves the state after the 20th move, whose left edge is 100
        // + 20 = 120.
        for (int i = 0; i < TDesignHistory::kMostSteps; ++i) window->UndoClick();
        QCOMPARE(objectAt(1)->Left(), 120); // the oldest step kept was the 21st move
        QVERIFY(!window->History->CanUndo());

        for (int i = 0; i < 12; ++i) {
            // Alternates true and false over twelve settled steps.
            qobject_cast<TZImage *>(objectAt(3))->SetReverse(i % 2 == 0); // a new stored form each time
            window->History->Settle();
        }
        // Turning the picture over and back changes a flag, not the picture: its pieces are shared.
        QCOMPARE(window->History->Steps(), 12);
        QVERIFY(window->History->StoredBytes() < once + 2'000'000);

        // Pictures that change all over each take their own memory; the oldest steps go to stay
        // within the cap.
        quint32 seed = 1;
        for (int i = 0; i < 12; ++i) {
            for (int y = 0; y < noise.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
                // Each pixel takes the top 24 bits of a linear congruential generator as its
                // colour, with full alpha. Every new picture therefore differs from the earlier
                // ones at almost every pixel.
                for (int x = 0; x < noise.width(); ++x) line[x] = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
            }
            qobject_cast<TZImage *>(objectAt(3))->Picture()->SetImage(noise);
            window->History->Settle();
        }
        QVERIFY(window->History->StoredBytes() <= TDesignHistory::kMostBytes);
        // Twenty-four steps would mean nothing was dropped; at least five must remain after the
        // cap removes the oldest.
        QVERIFY(window->History->Steps() < 24); // 12 flips and 12 pictures, less what went
        QVERIFY(window->History->Steps() >= 5);
    }
};

// Runs each private slot as a test, with init before and cleanup after each one.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
