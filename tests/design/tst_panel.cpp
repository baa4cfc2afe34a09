/*
 * Qt Test cases for the design panel TZTessalyPanel32, driven directly and through its panel menu:
 * placing and naming objects, zoom, pulling in and removing objects beyond the label, clearing,
 * counters, outline and grid painting, alignment and lock commands, tool state and the panel's
 * scratch files. init builds a fresh 254x96 panel with its outline drawn before each test, and
 * cleanup deletes it. initTestCase points the program folder at a temporary directory, so scratch
 * files land there. Place adds a loaded test object at a rectangle and MenuItem finds a menu
 * action by its caption. OpenPanelMenu has to run before enabled states are read, because the
 * tests re-run it after every change.
 */
#include "design/testobject.h"
#include "design/toolpanel.h"
#include "platform/programfolder.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Made by init and deleted by cleanup for every test; a test that deletes the panel itself
    // sets this to nullptr, so the delete in cleanup does nothing.
    TZTessalyPanel32 *panel = nullptr;

    // Loaded runs before AddObject, the order every test here uses for a new object; the panel
    // receives the rectangle and the object is returned for checks.
    TTestObject *Place(const QRect &r)
    {
        auto *object = new TTestObject;
        object->Loaded();
        panel->AddObject(object, r);
        return object;
    }
    // Compares the whole caption exactly and returns nullptr when no action matches, so the
    // captions used in these tests must match the menu's texts.
    QAction *MenuItem(const QString &caption)
    {
        for (QAction *a : panel->PanelMenu()->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }
    // Emits aboutToShow without opening the menu, so whatever updates the actions sees the panel
    // as it is now; tests call it again after each change before reading isEnabled.
    void OpenPanelMenu() { emit panel->PanelMenu()->aboutToShow(); }

private slots:
    // Set once for the whole run, so ClipboardFile and TempFile of every panel resolve inside dir.
    void initTestCase() { OverrideProgramFolder(dir.path()); }
    void init()
    {
        panel = new TZTessalyPanel32;
        // The painting, zoom and edge tests take their pixel coordinates from this size: midpoints
        // 127 and 48, last column 253 and last row 95.
        panel->resize(254, 96);
        panel->SetDrawOutline(true);
    }
    void cleanup() { delete panel; }

    void newObjectsAreNamedSpecialSkippingUsedNumbers()
    {
        QObject owner;
        panel->setParent(nullptr);
        // SetOwner makes the owner's children count as names in use. With Special2 taken, the
        // first object gets Special1 and the second skips to Special3.
        panel->SetOwner(&owner);
        auto *taken = new QObject(&owner);
        taken->setObjectName(QStringLiteral("Special2"));
        QCOMPARE(Place(QRect(0, 0, 30, 20))->objectName(), QStringLiteral("Special1"));
        QCOMPARE(Place(QRect(0, 0, 30, 20))->objectName(), QStringLiteral("Special3"));
        // owner is a local that is destroyed when the test returns, so the panel is unhooked from
        // it first.
        panel->SetOwner(nullptr);
    }

    void addedObjectsKeepAMinimumSize()
    {
        TTestObject *object = Place(QRect(5, 5, 3, 4));
        // Asking for 3x4 yields 10x15, so width and height are each raised to a minimum.
        QCOMPARE(object->size(), QSize(10, 15));
    }

    void zoomRescalesPanelAndObjectsWithoutChangeNotification()
    {
        TTestObject *object = Place(QRect(10, 10, 50, 20));
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        // A zoom of 1.5 scales the 254x96 panel to 381x144 and the object at (10,10,50,20) to
        // (15,15,75,30); the object also reports the factor.
        panel->SetZoom(1.5f);
        QCOMPARE(panel->size(), QSize(381, 144));
        QCOMPARE(object->geometry(), QRect(15, 15, 75, 30));
        QCOMPARE(object->ZoomFactor(), 1.5f);
        // Going back to 1.0 must restore the exact starting sizes, with no rounding left over.
        panel->SetZoom(1.0f);
        QCOMPARE(panel->size(), QSize(254, 96));
        QCOMPARE(object->geometry(), QRect(10, 10, 50, 20));
        // Zooming in either direction is not reported as a label change.
        QCOMPARE(changed.count(), 0);
    }

    void pullInsideBringsObjectsBackNearTheEdges()
    {
        TTestObject *below = Place(QRect(10, 200, 30, 20));
        TTestObject *right = Place(QRect(400, 10, 30, 20));
        TTestObject *inside = Place(QRect(200, 80, 30, 20));
        // The object below (top 200) ends at top 86, ten pixels above the 96-pixel bottom. The
        // object to the right (left 400) ends at left 234, twenty pixels in from the 254-pixel
        // width. The object already inside does not move.
        panel->PullObjectsInside();
        QCOMPARE(below->pos(), QPoint(10, 86));
        QCOMPARE(right->pos(), QPoint(234, 10));
        QCOMPARE(inside->pos(), QPoint(200, 80));
    }

    void removeOutsideFreesObjectsOffTheLabel()
    {
        // A QPointer turns null when its object is deleted, which is how removal is checked below.
        QPointer<TTestObject> below = Place(QRect(10, 87, 30, 20));
        QPointer<TTestObject> right = Place(QRect(245, 10, 30, 20));
        // The edge object sits at 244,86, the furthest position kept here; below at top 87 and
        // right at left 245 lie one pixel further out and are removed.
        QPointer<TTestObject> edge = Place(QRect(244, 86, 30, 20));
        QPointer<TTestObject> flat = Place(QRect(10, 10, 30, 20));
        // Width 0 is set after placing; such an object counts as outside even though it lies
        // within the panel.
        flat->SetBounds(10, 10, 0, 20);
        panel->Handle()->SelectObject(edge);
        panel->RemoveOutsideObjects();
        QVERIFY(!below && !right && !flat);
        QVERIFY(edge);
        // The edge object survives, yet the selection it was in is emptied.
        QCOMPARE(panel->Handle()->SelectedCount(), 0);
    }

    void clearAllObjectsEmptiesThePanel()
    {
        Place(QRect(1, 1, 20, 20));
        panel->Handle()->SelectObject(Place(QRect(30, 1, 20, 20)));
        // Clearing drops the selection as well as the objects.
        panel->ClearAllObjects();
        QVERIFY(panel->Objects().isEmpty());
        QCOMPARE(panel->Handle()->SelectedCount(), 0);
    }

    void countersFanOutToEveryObject()
    {
        TTestObject *a = Place(QRect(1, 1, 20, 20));
        TTestObject *b = Place(QRect(30, 1, 20, 20));
        // Two advances over two objects give 2 + 2 = 4; the reset brings both counts back to 0.
        panel->AdvanceAllCounters();
        panel->AdvanceAllCounters();
        QCOMPARE(a->advanced + b->advanced, 4);
        panel->ResetAllCounters();
        QCOMPARE(a->advanced + b->advanced, 0);
    }

    void paintsTheRoundedOutline()
    {
        // Pixels 127,0 and 127,95 are the middle of the top and bottom rows, and 253,48 is the
        // middle of the last column; the inside pixel 127,48 stays unpainted, and the corner turns
        // black once the shape is rectangular.
        const QImage shot = panel->grab().toImage();
        QCOMPARE(QColor(shot.pixel(127, 0)), QColor(Qt::black));  // top edge
        QCOMPARE(QColor(shot.pixel(127, 95)), QColor(Qt::black)); // bottom edge
        QCOMPARE(QColor(shot.pixel(253, 48)), QColor(Qt::black)); // right edge
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::white));    // the corner is rounded off
        QCOMPARE(QColor(shot.pixel(127, 48)), QColor(Qt::white));
        panel->SetShape(lsRectangle);
        QCOMPARE(QColor(panel->grab().toImage().pixel(0, 0)), QColor(Qt::black));
    }

    void gridDotsFollowTheGridSize()
    {
        // With the default grid size, dots fall at x 42 and 46 but not at 43; after gs8x8 the dot
        // at 42 stays and 46 goes, and hiding the grid clears 42 too.
        panel->SetShowGrid(true);
        QImage shot = panel->grab().toImage();
        const QColor green(0, 0x80, 0);
        QCOMPARE(QColor(shot.pixel(42, 42)), green);
        QCOMPARE(QColor(shot.pixel(46, 42)), green);
        QCOMPARE(QColor(shot.pixel(43, 42)), QColor(Qt::white));
        panel->SetGridSize(gs8x8);
        shot = panel->grab().toImage();
        QCOMPARE(QColor(shot.pixel(42, 42)), green);
        QCOMPARE(QColor(shot.pixel(46, 42)), QColor(Qt::white));
        panel->SetShowGrid(false);
        QCOMPARE(QColor(panel->grab().toImage().pixel(42, 42)), QColor(Qt::white));
    }

    void theGridDarkensOnlyItsDotsOfTheArt()
    {
        QImage art(254, 96, QImage::Format_RGB32);
        art.fill(QColor(192, 192, 192));
        // Over a silver picture, a dot pixel becomes the bitwise AND of both colours, (192&0,
        // 192&128, 192&0) = (0,128,0), while pixels between dots keep the picture's colour.
        panel->SetPicture(art);
        panel->SetShowGrid(true);
        const QImage shot = panel->grab().toImage();
        QCOMPARE(QColor(shot.pixel(42, 42)), QColor(0, 0x80, 0));       // silver AND green
        QCOMPARE(QColor(shot.pixel(43, 42)), QColor(192, 192, 192));
    }

    void panelMenuFollowsTheSelection()
    {
        // With no objects, Delete and Lock All are disabled but Select All is not; one object
        // enables Lock All, while Align Left waits for a selection.
        OpenPanelMenu();
        QVERIFY(!MenuItem(QStringLiteral("Delete"))->isEnabled());
        QVERIFY(!MenuItem(QStringLiteral("Lock All"))->isEnabled());
        QVERIFY(MenuItem(QStringLiteral("Select All"))->isEnabled());
        TTestObject *object = Place(QRect(1, 1, 20, 20));
        OpenPanelMenu();
        QVERIFY(MenuItem(QStringLiteral("Lock All"))->isEnabled());
        QVERIFY(!MenuItem(QStringLiteral("Align Left"))->isEnabled());
        panel->Handle()->SelectObject(object);
        OpenPanelMenu();
        QVERIFY(MenuItem(QStringLiteral("Align Left"))->isEnabled());
        QVERIFY(!MenuItem(QStringLiteral("Paste"))->isEnabled());
    }

    void alignRightLinesUpTheRightEdges()
    {
        TTestObject *a = Place(QRect(10, 5, 30, 20));
        TTestObject *b = Place(QRect(50, 30, 60, 20));
        TTestObject *c = Place(QRect(20, 60, 40, 20));
        MenuItem(QStringLiteral("Select All"))->trigger();
        QCOMPARE(panel->Handle()->SelectedCount(), 3);
        // The spy is attached after Select All, so its count covers just the align command.
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        MenuItem(QStringLiteral("Align Right"))->trigger();
        QVERIFY(changed.count() >= 1);
        // Right edges 40, 110 and 60 all move to the largest, 110; tops 5, 30 and 60 then all move
        // to the smallest, 5.
        for (TTestObject *o : {a, b, c}) QCOMPARE(o->Left() + o->Width(), 110);
        MenuItem(QStringLiteral("Align Tops"))->trigger();
        for (TTestObject *o : {a, b, c}) QCOMPARE(o->Top(), 5);
    }

    void lockAndSelectabilityCommandsCoverEveryObject()
    {
        TTestObject *a = Place(QRect(10, 5, 30, 20));
        TTestObject *b = Place(QRect(50, 30, 60, 20));
        MenuItem(QStringLiteral("Lock All"))->trigger();
        QVERIFY(a->Locked() && b->Locked());
        MenuItem(QStringLiteral("Unlock All"))->trigger();
        QVERIFY(!a->Locked() && !b->Locked());
        MenuItem(QStringLiteral("Select All"))->trigger();
        // Marking all objects unselectable also clears the current selection, and Select All then
        // selects nothing until they are marked selectable again.
        MenuItem(QStringLiteral("Mark All Unselectable"))->trigger();
        QCOMPARE(panel->Handle()->SelectedCount(), 0);
        MenuItem(QStringLiteral("Select All"))->trigger();
        QCOMPARE(panel->Handle()->SelectedCount(), 0);
        MenuItem(QStringLiteral("Mark All Selectable"))->trigger();
        MenuItem(QStringLiteral("Select All"))->trigger();
        QCOMPARE(panel->Handle()->SelectedCount(), 2);
        MenuItem(QStringLiteral("Delete"))->trigger();
        QVERIFY(panel->Objects().isEmpty());
    }

    void toolStateSwitchesPointing()
    {
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        // A tool other than pointing turns Pointing off and shows the drag-move cursor; switching
        // state is not a label change.
        panel->SetPanelState(psRectangle);
        QVERIFY(!panel->Pointing());
        QCOMPARE(panel->cursor().shape(), Qt::DragMoveCursor);
        panel->SetPanelState(psPointing);
        QVERIFY(panel->Pointing());
        QCOMPARE(panel->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(changed.count(), 0);
    }

    void theClipboardFilesGoWithThePanelThatOwnsThem()
    {
        TZTessalyPanel32 *other = new TZTessalyPanel32;
        // panel is told it owns the scratch files and other is not, so deleting other must leave
        // the files in place.
        panel->SetOwnsScratchFiles(true);
        // The files are created empty just so their existence can be checked.
        QFile clip(panel->ClipboardFile()), temp(panel->TempFile());
        QVERIFY(clip.open(QIODevice::WriteOnly));
        QVERIFY(temp.open(QIODevice::WriteOnly));
        clip.close();
        temp.close();
        // The clipboard path resolves inside the overridden program folder.
        QCOMPARE(panel->ClipboardFile(), dir.filePath(QStringLiteral("Clipbrd.tmp")));
        delete other; // a second panel leaves them alone
        QVERIFY(QFile::exists(clip.fileName()));
        QVERIFY(QFile::exists(temp.fileName()));
        delete panel;
        // Nulled so that cleanup does not delete the panel a second time.
        panel = nullptr;
        QVERIFY(!QFile::exists(clip.fileName()));
        QVERIFY(!QFile::exists(temp.fileName()));
    }
};

// QTEST_MAIN provides main for TestPanel, and the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
