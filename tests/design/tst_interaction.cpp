/*
 * Works a design panel in its own window through TPanelDriver, using real mouse and key events.
 * The tests cover band and click selection, drawing tools, dragging, snapping, grip resizing,
 * locked and unselectable objects, and keyboard nudging and resizing. init builds a new driver,
 * and with it a new window, for each test. cleanup destroys it and clears any dialog driver, so a
 * dialog answer set by one test never reaches the next. Objects are TZLabelShapes boxes placed
 * with Box, and the selection is always read back from the panel's handle.
 */
#include "design/paneldriver.h"
#include "objects/common/baselabel.h"
#include "objects/shapes/labelshapes.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class TestInteraction : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Held by pointer so that each test's window is built in init and torn down in cleanup, before
    // the next test starts.
    std::unique_ptr<TPanelDriver> d;

    TZGraphicControl *Box(const QRect &r)
    {
        auto *object = new TZLabelShapes;
        object->Loaded();
        d->panel->AddObject(object, r);
        return object;
    }
    QList<TZGraphicControl *> Selected() { return d->panel->Handle()->Selection(); }
    // Sorting makes the comparison independent of the order in which objects joined the selection.
    QStringList SelectedNames()
    {
        QStringList names;
        for (const TZGraphicControl *o : Selected()) names << o->objectName();
        names.sort();
        return names;
    }

private slots:
    void initTestCase() { OverrideProgramFolder(dir.path()); }
    void init() { d = std::make_unique<TPanelDriver>(); }
    void cleanup()
    {
        d.reset();
        // An empty driver clears the callback installed by the text-tool test.
        SetDialogDriver({});
    }

    // Each row draws the band in a different direction, so the selection must not depend on which
    // corner the press started from.
    void aBandSelectsWhatItMeetsInAnyDirection_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("left to right") << QPoint(5, 5) << QPoint(70, 40);
        QTest::newRow("right to left") << QPoint(70, 5) << QPoint(5, 40);
        QTest::newRow("bottom to top") << QPoint(95, 45) << QPoint(5, 5);
    }
    // Every row's band covers a fully and only part of b, and stops short of the third box at x
    // 150. Both a and b are selected, so touching an object is enough.
    void aBandSelectsWhatItMeetsInAnyDirection()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));   // inside the band
        TZGraphicControl *b = Box(QRect(60, 30, 30, 30));   // reaches into it
        Box(QRect(150, 20, 30, 30));                        // outside
        d->Press(from);
        d->Move(to);
        d->Release(to);
        QCOMPARE(SelectedNames(), QStringList({a->objectName(), b->objectName()}));
    }

    // The shift band from (5, 70) to (100, 10) covers both boxes. Shift toggles each one, so a,
    // which was selected, is dropped and b is added.
    void shiftBandToggles()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        TZGraphicControl *b = Box(QRect(60, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Press(QPoint(5, 70), Qt::ShiftModifier);
        d->Move(QPoint(100, 10));
        d->Release(QPoint(100, 10), Qt::ShiftModifier);
        QCOMPARE(Selected(), QList<TZGraphicControl *>{b});
    }

    // A plain click replaces the selection with the clicked object. The handle frame starts 2
    // pixels above and left of it. Shift-click then adds b.
    void clickingAnObjectSelectsItAndShiftAddsMore()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        TZGraphicControl *b = Box(QRect(100, 20, 30, 30));
        d->Press(QPoint(30, 30));
        d->Release(QPoint(30, 30));
        QCOMPARE(Selected(), QList<TZGraphicControl *>{a});
        QCOMPARE(d->panel->Handle()->geometry(), QRect(18, 18, 35, 35));
        d->Press(QPoint(110, 30), Qt::ShiftModifier);
        d->Release(QPoint(110, 30), Qt::ShiftModifier);
        QCOMPARE(Selected(), QList<TZGraphicControl *>({a, b}));
        // The frame grows to cover the second object without moving the first.
        QCOMPARE(a->pos(), QPoint(20, 20));
        QCOMPARE(d->panel->Handle()->geometry().right(), 132);
    }

    // Without a drag, a shape tool still creates a 50 x 15 object whose top-left corner is the
    // click point.
    void aToolClickGivesTheMinimumSize()
    {
        d->panel->SetPanelState(psRectangle);
        d->Press(QPoint(30, 40));
        d->Release(QPoint(30, 40));
        QCOMPARE(d->panel->Objects().size(), 1);
        QCOMPARE(d->panel->Objects().first()->geometry(), QRect(30, 40, 50, 15));
        QCOMPARE(d->panel->PanelState(), psRectangle); // shape tools stay chosen
    }

    // The dialog driver answers the text dialog in place of a user, filling the LabelText edit and
    // clicking OK. The label tool places one label and then goes back to pointing, unlike shape
    // tools.
    void theTextToolAsksForTheTextAndReturnsToPointing()
    {
        SetDialogDriver([](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("LabelText"))->setText(QStringLiteral("Hello label"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OkButton")), Qt::LeftButton);
        });
        d->panel->SetPanelState(psLabel);
        d->Press(QPoint(10, 10));
        d->Release(QPoint(10, 10));
        QCOMPARE(d->panel->PanelState(), psPointing);
        auto *label = qobject_cast<TZBaseLabel *>(d->panel->Objects().first());
        QVERIFY(label);
        QCOMPARE(label->Caption(), QStringLiteral("Hello label"));
        QVERIFY(label->Width() > 50); // grown to fit the text
    }

    // Without the pause that Drag adds, a press and a (5, 4) move count as a click, so the object
    // stays put.
    void aQuickClickDoesNotMove()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Press(QPoint(30, 30));
        d->Move(QPoint(35, 34));
        d->Release(QPoint(35, 34));
        QCOMPARE(a->pos(), QPoint(20, 20));
    }

    // The drag is (17, 5), so a moves from (20, 20) to (37, 25) with its size unchanged.
    void aDragMovesTheSelection()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Drag(QPoint(30, 30), QPoint(47, 35));
        QCOMPARE(a->geometry(), QRect(37, 25, 30, 30));
    }

    // The handle frame snaps to a multiple of 4. The object keeps its 2-pixel inset from the
    // frame, e.g. a frame at 24 puts the object at 26.
    void snappingPutsTheFrameOnTheGrid()
    {
        d->panel->SetSnapToGrid(true);
        TZGraphicControl *a = Box(QRect(21, 21, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Drag(QPoint(30, 30), QPoint(37, 30));
        QCOMPARE(d->panel->Handle()->x() % 4, 0);
        QCOMPARE(a->x(), d->panel->Handle()->x() + 2);
    }

    // The target point is 2 pixels inside the frame's bottom-right corner. With one object,
    // hovering there reports grip zone 4, and dragging it grows a while its top-left stays. With
    // two objects selected the zone is 0, so the same drag moves both: b goes from 120 to 110 and
    // a keeps its size.
    void aCornerGripResizesOneObjectButMovesSeveral()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 40, 30));
        d->panel->Handle()->SelectObject(a);
        const QRect frame = d->panel->Handle()->geometry();
        const QPoint corner = frame.topLeft() + QPoint(frame.width() - 2, frame.height() - 2);
        d->Move(corner); // hovering finds the bottom-right grip
        QCOMPARE(d->panel->Handle()->GripZone(), 4);
        d->Drag(corner, corner + QPoint(20, 10));
        QCOMPARE(a->pos(), QPoint(20, 20));
        QVERIFY(a->width() > 40 && a->height() > 30);

        TZGraphicControl *b = Box(QRect(120, 20, 30, 30));
        d->panel->Handle()->SelectObject(b);
        const QRect both = d->panel->Handle()->geometry();
        const QPoint corner2 = both.topLeft() + QPoint(both.width() - 2, both.height() - 2);
        const QSize sizeA = a->size();
        d->Move(corner2);
        QCOMPARE(d->panel->Handle()->GripZone(), 0);
        d->Drag(corner2, corner2 + QPoint(-10, 0));
        QCOMPARE(a->size(), sizeA);
        QCOMPARE(b->pos(), QPoint(110, 20));
    }

    // Both objects are selected and dragged 15 pixels down. Only the unlocked b moves, from y 20
    // to 35.
    void aLockedObjectStaysWhileTheOthersMove()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        TZGraphicControl *b = Box(QRect(60, 20, 30, 30));
        a->SetLocked(true);
        d->panel->Handle()->SelectObject(a);
        d->panel->Handle()->SelectObject(b);
        d->Drag(QPoint(70, 30), QPoint(70, 45));
        QCOMPARE(a->pos(), QPoint(20, 20));
        QCOMPARE(b->pos(), QPoint(60, 35));
    }

    // The bottom-right grip is pulled 90 pixels up and left, well past the top-left corner. The
    // object must still be at least 1 x 1 and still overlap the panel.
    void gripsNeverMakeAnObjectVanish()
    {
        TZGraphicControl *a = Box(QRect(100, 40, 30, 30));
        d->panel->Handle()->SelectObject(a);
        const QRect frame = d->panel->Handle()->geometry();
        const QPoint corner = frame.topLeft() + QPoint(frame.width() - 2, frame.height() - 2);
        d->Move(corner);
        d->Drag(corner, corner - QPoint(90, 90)); // far past the opposite corner
        QVERIFY(a->width() >= 1 && a->height() >= 1);
        QVERIFY(d->panel->rect().intersects(a->geometry()));
    }

    // A plain arrow key moves the selection by 1 pixel. Shift with an arrow key changes the size
    // by 1 instead.
    void arrowsNudgeAndShiftArrowsResize()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Key(Qt::Key_Right);
        d->Key(Qt::Key_Down);
        QCOMPARE(a->pos(), QPoint(21, 21));
        d->Key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(a->size(), QSize(31, 30));
    }

    // Thirty Shift+Left presses would shrink the 34-pixel key frame far below 10, but it stops at
    // 10. A further press leaves the object's width unchanged, and that width ends below the
    // starting 30.
    void shiftLeftStopsAtATenPixelFrame()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        // Narrow the key frame (the handle less 2 pixels on each side) down to 10 pixels.
        for (int i = 0; i < 30; ++i) d->Key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(d->panel->Handle()->width() - 4, 10);
        const int narrowest = a->width();
        d->Key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(a->width(), narrowest);
        QVERIFY(narrowest < 30);
    }

    // Delete removes only the selected object and leaves the selection empty.
    void deleteRemovesTheSelection()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        Box(QRect(60, 20, 30, 30));
        d->panel->Handle()->SelectObject(a);
        d->Key(Qt::Key_Delete);
        QCOMPARE(d->panel->Objects().size(), 1);
        QCOMPARE(d->panel->Handle()->SelectedCount(), 0);
    }

    // Pressing on an unselectable object starts a rubber band instead of selecting it. Releasing
    // without a move then selects nothing.
    void anUnselectableObjectStartsABandInstead()
    {
        TZGraphicControl *a = Box(QRect(20, 20, 30, 30));
        a->SetUnselectable(true);
        d->Press(QPoint(30, 30));
        QVERIFY(d->panel->RubberBanding());
        d->Release(QPoint(30, 30));
        QCOMPARE(d->panel->Handle()->SelectedCount(), 0);
    }
};

// Creates the application and runs each private slot as a test. init and cleanup wrap every test.
QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
