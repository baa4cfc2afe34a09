/*
 * Builds submenus of numbered, checkable items that store their number as action data. CheckNumber
 * sets the checks from that data, because the items are checkable but not grouped, and nothing
 * here checks them on a click.
 */
#include "objects/menuitems.h"

#include "platform/canvasobjects.h"

#include <QMenu>

QList<QAction *> AddNumberSubmenu(QMenu *menu, const QString &caption, const QList<int> &numbers,
                                  const QString &suffix, std::function<void(int)> choose)
{
    QMenu *sub = menu->addMenu(caption);
    QList<QAction *> items;
    for (const int n : numbers) {
        QAction *item = sub->addAction(QString::number(n) + suffix);
        item->setCheckable(true);
        item->setData(n);
        // The lambda captures choose and n by copy. The connection uses the parent menu as its
        // context, so it ends when that menu is destroyed.
        QObject::connect(item, &QAction::triggered, menu, [choose, n] { choose(n); });
        items << item;
    }
    return items;
}

void CheckNumber(const QList<QAction *> &items, int value)
{
    // Every item whose data equals value is checked and all others are cleared. A value with no
    // item clears them all.
    for (QAction *item : items) item->setChecked(item->data().toInt() == value);
}

QList<QAction *> AddLineThicknessMenu(QMenu *menu, TPen *pen, std::function<void()> changed)
{
    return AddNumberSubmenu(menu, QStringLiteral("Line Thickness"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            QStringLiteral(" Point"), [pen, changed](int width) {
                                pen->SetWidth(width);
                                changed();
                            });
}
