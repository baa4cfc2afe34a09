#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QMenu;
class TPen;

// One choice of a submenu: its caption and the value it stands for.
using TChoice = QPair<QString, int>;

// A submenu of exclusive choices. Each time it opens it checks the choice of the current value
// (and none when no choice has it); a click hands the chosen value on.
QMenu *AddChoiceMenu(QMenu *menu, const QString &caption, const QList<TChoice> &choices,
                     std::function<int()> current, std::function<void(int)> choose);

// Numbered choices captioned with a suffix: "1 Point" ... "10 Point", "20 %" ...
QList<TChoice> NumberedChoices(const QList<int> &numbers, const QString &suffix);

// The "Line Thickness" submenu, "1 Point" ... "10 Point": a click sets the pen's width and then
// reports the change.
QMenu *AddLineThicknessMenu(QMenu *menu, TPen *pen, std::function<void()> changed);
