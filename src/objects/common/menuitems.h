#pragma once
#include "platform/canvasobjects.h"
#include "platform/commondialogs.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QString>
#include <functional>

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

// The items of the special-effect texts' menus: "Font", "Transparent" and "Border" (check items,
// which it returns for PopupOpening to check), "Background Color" (which also makes the object
// opaque) and "Properties".
struct TFrameItems
{
    QAction *transparent;
    QAction *border;
};
template <class T> TFrameItems AddEffectTextItems(QMenu *menu, T *object)
{
    menu->addSeparator();
    menu->addAction(QStringLiteral("Font"), object, [object] { object->ChooseFont(); });
    QAction *transparent = menu->addAction(QStringLiteral("Transparent"), object, [object] {
        object->SetControlTransparent(!object->ControlTransparent());
        object->NotifyChanged();
    });
    transparent->setCheckable(true);
    menu->addAction(QStringLiteral("Background Color"), object, [object] {
        if (const auto colour = ChooseColor(ToQColor(object->BGColor()))) {
            object->SetBGColor(FromQColor(*colour));
            object->SetControlTransparent(false);
        }
    });
    QAction *border = menu->addAction(QStringLiteral("Border"), object, [object] {
        object->SetBorderStyle(object->BorderStyle() == T::bsSingle ? T::bsNone : T::bsSingle);
    });
    border->setCheckable(true);
    menu->addAction(QStringLiteral("Properties"), object, [object] { object->ShowProperties(); });
    return {transparent, border};
}
