#pragma once
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// A submenu of numbered check items ("1 Point" ... "10 Point", "20 %" ...); each carries its
// number, and a click hands the number on.
QList<QAction *> AddNumberSubmenu(QMenu *menu, const QString &caption, const QList<int> &numbers,
                                  const QString &suffix, std::function<void(int)> choose);
// The "Line Thickness" submenu, "1 Point" ... "10 Point": a click sets the pen's width and
// then reports the change.
class TPen;
QList<QAction *> AddLineThicknessMenu(QMenu *menu, TPen *pen, std::function<void()> changed);

// Checks the item whose number equals value, and no other.
void CheckNumber(const QList<QAction *> &items, int value);
