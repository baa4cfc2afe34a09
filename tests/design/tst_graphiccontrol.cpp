/*
 * Checks TZGraphicControl behaviour on a panel that is never shown: change notifications, zoom
 * rounding, selection grip geometry and painting, the object context menu, and an object placed
 * outside any panel. init creates a fresh 254 x 96 panel for each test and cleanup deletes it.
 * Place calls Loaded on an object before handing it to the panel with its bounds. initTestCase
 * points the program folder at a temporary directory that lives as long as the test object.
 */
#include "design/testobject.h"
#include "design/toolpanel.h"
#include "platform/programfolder.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestGraphicControl : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated by init and deleted by cleanup, so no test sees another test's objects in
    // Objects().
    TZTessalyPanel32 *panel = nullptr;

    TTestObject *Place(const QRect &r)
    {
        auto *object = new TTestObject;
        object->Loaded();
        panel->AddObject(object, r);
        return object;
    }

private slots:
    void initTestCase() { OverrideProgramFolder(dir.path()); }
    void init()
    {
        panel = new TZTessalyPanel32;
        // The centring checks below depend on this size: 96 / 2 - 21 / 2 = 38 and 254 / 2 - 51 / 2
        // = 102.
        panel->resize(254, 96);
    }
    void cleanup() { delete panel; }

    // Setting a flag to the value it already has emits no LabelChangedEvent. Each real change
    // emits exactly one, and repeating a value emits none.
    void flagsNotifyOnlyWhenTheyChange()
    {
        TTestObject *object = Place(QRect(10, 10, 50, 20));
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        object->SetLocked(false);
        object->SetUnselectable(false);
        QCOMPARE(changed.count(), 0);
        object->SetLocked(true);
        QCOMPARE(changed.count(), 1);
        object->SetUnselectable(true);
        QCOMPARE(changed.count(), 2);
        object->SetUnselectable(true);
        QCOMPARE(changed.count(), 2);
    }

    // Between BeginLoading and EndLoading, bounds and flag changes take effect but raise no
    // LabelChangedEvent. The object menu exists once loading has ended.
    void loadingRaisesNoNotification()
    {
        auto *object = new TTestObject(panel);
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        object->BeginLoading();
        object->SetBounds(5, 5, 40, 20);
        object->SetLocked(true);
        object->EndLoading();
        QCOMPARE(changed.count(), 0);
        QVERIFY(object->Locked());
        QVERIFY(object->ObjectMenu());
    }

    // The first SetBounds on an object only records its bounds. The second, one pixel further
    // right, counts as a change. The identical third does not.
    void theFirstBoundsCheckRecordsWithoutNotifying()
    {
        auto *object = new TTestObject(panel);
        QSignalSpy changed(panel, &TZBasePanel::LabelChangedEvent);
        object->SetBounds(5, 5, 40, 20);
        QCOMPARE(changed.count(), 0);
        object->SetBounds(6, 5, 40, 20);
        QCOMPARE(changed.count(), 1);
        object->SetBounds(6, 5, 40, 20);
        QCOMPARE(changed.count(), 1);
    }

    // Halves go to the even neighbour, so 16.5 and 4.5 round down while 37.5 rounds up. Repeating
    // the same factor leaves the bounds alone instead of scaling them twice. Going back to 1.0
    // lands on the original rect here.
    void zoomRescalesBoundsRoundingToEven()
    {
        TTestObject *object = Place(QRect(11, 3, 25, 15));
        object->SetZoom(1.5f);
        // 11 x 1.5 = 16.5 -> 16, 3 x 1.5 = 4.5 -> 4, 25 x 1.5 = 37.5 -> 38, 15 x 1.5 = 22.5 -> 22
        QCOMPARE(object->geometry(), QRect(16, 4, 38, 22));
        object->SetZoom(1.5f);
        QCOMPARE(object->geometry(), QRect(16, 4, 38, 22));
        object->SetZoom(1.0f);
        // 16 / 1.5 = 10.67 -> 11, 4 / 1.5 -> 3, 38 / 1.5 = 25.3 -> 25, 22 / 1.5 = 14.67 -> 15
        QCOMPARE(object->geometry(), QRect(11, 3, 25, 15));
        QCOMPARE(object->ZoomFactor(), 1.0f);
    }

    // Grip order is checked by index: 0 is the top-left corner, 2 the bottom-right, 4 the top
    // middle and 6 the left middle. Each grip is a 5 x 5 square, so a middle grip starts 2 pixels
    // before its centre, e.g. 35 - 2 = 33. With several objects only the four corners remain.
    void gripsAreEightForOneAndFourCornersForMany()
    {
        const QRect bounds(10, 20, 50, 30);
        const QList<QRect> one = TZGraphicControl::SelectionGripRects(bounds, true);
        QCOMPARE(one.size(), 8);
        QCOMPARE(one[0], QRect(8, 18, 5, 5));   // top-left corner of R = (8, 18, 62, 52)
        QCOMPARE(one[2], QRect(57, 47, 5, 5));  // bottom-right
        QCOMPARE(one[4], QRect(33, 18, 5, 5));  // top middle: cx = 8 + trunc(54 * 0.5) = 35
        QCOMPARE(one[6], QRect(8, 33, 5, 5));   // left middle: cy = 18 + trunc(34 * 0.5) = 35
        QCOMPARE(TZGraphicControl::SelectionGripRects(bounds, false).size(), 4);
    }

    // With a at (20, 20), its frame starts at 18, so (18, 18) is on the top-left grip. (39, 18)
    // falls on the top-middle grip, which spans 38 to 42 since cx = 18 + trunc(44 * 0.5) = 40. The
    // second SelectObject adds b to the selection, which the grey corners show.
    void gripsArePaintedBlackForOneAndGreyForSeveral()
    {
        TTestObject *a = Place(QRect(20, 20, 40, 30));
        TTestObject *b = Place(QRect(120, 20, 40, 30));
        panel->Handle()->SelectObject(a);
        QImage shot = panel->grab().toImage();
        QCOMPARE(QColor(shot.pixel(18, 18)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(39, 18)), QColor(Qt::black)); // a side-middle grip
        panel->Handle()->SelectObject(b);
        shot = panel->grab().toImage();
        QCOMPARE(QColor(shot.pixel(18, 18)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(QColor(shot.pixel(39, 18)), QColor(Qt::white)); // no side grips for several
    }

    void theObjectMenuHasTheCommonCommands()
    {
        TTestObject *object = Place(QRect(10, 10, 50, 20));
        QStringList captions;
        // Separators are recorded as "-" so the expected list shows where the groups split.
        for (QAction *a : object->ObjectMenu()->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, QStringList({"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-",
                                        "Locked", "Unselectable", "-", "Center Vertically", "Center Horizontally"}));
    }

    void menuCommandsActOnTheObject()
    {
        TTestObject *object = Place(QRect(10, 10, 51, 21));
        TTestObject *other = Place(QRect(100, 10, 20, 20));
        // Looks the action up by its text and triggers it. A caption that is not in the menu fails
        // the test, with the caption as the message.
        auto trigger = [&](const QString &caption) {
            for (QAction *a : object->ObjectMenu()->actions())
                if (a->text() == caption) return a->trigger();
            QFAIL(qPrintable(caption));
        };
        panel->Handle()->SelectObject(object);
        trigger(QStringLiteral("Locked"));
        QVERIFY(object->Locked());
        // PopupOpening refreshes the check marks. Index 7 is Locked in the menu order checked
        // above.
        object->PopupOpening();
        QVERIFY(object->ObjectMenu()->actions()[7]->isChecked());
        trigger(QStringLiteral("Center Vertically"));
        // Both centring commands use integer halves of the panel size and the object size.
        QCOMPARE(object->Top(), 96 / 2 - 21 / 2);
        trigger(QStringLiteral("Center Horizontally"));
        QCOMPARE(object->Left(), 254 / 2 - 51 / 2);
        // Making the selected object unselectable also drops it from the handle's selection.
        trigger(QStringLiteral("Unselectable"));
        QCOMPARE(panel->Handle()->SelectedCount(), 0);
        trigger(QStringLiteral("Bring To Front"));
        // Bring To Front moves the object to the end of Objects(), and Send To Back moves it to
        // the start.
        QCOMPARE(panel->Objects().last(), object);
        trigger(QStringLiteral("Send To Back"));
        QCOMPARE(panel->Objects().first(), object);
        // Delete clicked in the object's own open menu: the object goes once the click is over.
        QPointer<TTestObject> gone = object;
        QMenu *menu = object->ObjectMenu();
        QAction *deleteItem = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Delete")) deleteItem = a;
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(deleteItem).center());
        QTRY_VERIFY(!gone);
        QCOMPARE(panel->Objects(), QList<TZGraphicControl *>{other});
    }

    // The object's parent is a plain QWidget rather than a panel. Bounds changes, flags and
    // centring all run without panel work, and CenterVertically leaves Top at 2.
    void anObjectWithoutAPanelSkipsPanelWork()
    {
        QWidget plain;
        TTestObject object(&plain);
        object.SetBounds(1, 1, 10, 10);
        object.SetBounds(2, 2, 10, 10);
        object.SetUnselectable(true);
        object.CenterVertically();
        QCOMPARE(object.Top(), 2);
    }
};

// Because the Q_OBJECT class is declared in this .cpp, the generated .moc file has to be included
// here.
QTEST_MAIN(TestGraphicControl)
#include "tst_graphiccontrol.moc"
