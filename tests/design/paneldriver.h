#pragma once
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"

#include <QtTest>

// A design panel in a window of its own, worked with real mouse and key events that Qt routes to
// whatever lies under the pointer (the panel, an object or the selection handle).
class TPanelDriver
{
public:
    TPanelDriver()
    {
        host.resize(400, 200);
        panel = new TZTessalyPanel32(&host);
        panel->setGeometry(10, 10, 254, 96);
        panel->SetObjectKinds(LabelObjectKinds());
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
    }

    QWindow *Window() { return host.windowHandle(); }
    QPoint At(const QPoint &panelPoint) const { return panelPoint + panel->pos(); }

    void Press(const QPoint &p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(Window(), b, mods, At(p));
    }
    void Move(const QPoint &p) { QTest::mouseMove(Window(), At(p)); }
    void Release(const QPoint &p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(Window(), b, mods, At(p));
    }
    // A drag slow enough to count as one (the handle takes quick clicks for clicks).
    void Drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers mods = {})
    {
        Press(from, mods);
        QTest::qWait(200);
        Move((from + to) / 2);
        Move(to);
        Release(to, mods);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Window(), key, mods); }

    TZGraphicControl *Draw(TLPanelState tool, const QRect &r)
    {
        panel->SetPanelState(tool);
        Drag(r.topLeft(), r.topLeft() + QPoint(r.width(), r.height()));
        return panel->Objects().isEmpty() ? nullptr : panel->Objects().last();
    }

    QWidget host;
    TZTessalyPanel32 *panel = nullptr;
};
