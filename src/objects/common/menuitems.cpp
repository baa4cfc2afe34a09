/*
 * Builds check-item submenus whose checks follow a live value. The current callback is read each
 * time the menu opens, and a click passes the item's value to the choose callback.
 */
#include "objects/common/menuitems.h"

#include "platform/canvasobjects.h"

#include <QActionGroup>
#include <QMenu>

QMenu *AddChoiceMenu(QMenu *menu, const QString &caption, const QList<TChoice> &choices,
                     std::function<int()> current, std::function<void(int)> choose)
{
    QMenu *sub = menu->addMenu(caption);
    auto *group = new QActionGroup(sub);
    // Exclusive but allowed to have no check, for values no choice stands for.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto &[text, value] : choices) {
        QAction *item = group->addAction(sub->addAction(text));
        item->setCheckable(true);
        item->setData(value);
        // The init-capture copies this item's value into its own handler.
        QObject::connect(item, &QAction::triggered, sub, [choose, value = value] { choose(value); });
    }
    QObject::connect(sub, &QMenu::aboutToShow, group, [group, current] {
        const int value = current();
        // A value that no choice has, such as a pen width of 12 in the thickness menu, leaves
        // every item unchecked.
        for (QAction *item : group->actions()) item->setChecked(item->data().toInt() == value);
    });
    return sub;
}

QList<TChoice> NumberedChoices(const QList<int> &numbers, const QString &suffix)
{
    QList<TChoice> choices;
    // For {20, 50} and " %" this gives "20 %" and "50 %".
    for (const int n : numbers) choices << TChoice{QString::number(n) + suffix, n};
    return choices;
}

QMenu *AddLineThicknessMenu(QMenu *menu, TPen *pen, std::function<void()> changed)
{
    return AddChoiceMenu(menu, QStringLiteral("Line Thickness"), NumberedChoices({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral(" Point")),
                         [pen] { return pen->Width(); },
                         [pen, changed](int width) {
                             pen->SetWidth(width);
                             changed();
                         });
}
