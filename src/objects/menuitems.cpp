#include "objects/menuitems.h"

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
        QObject::connect(item, &QAction::triggered, menu, [choose, n] { choose(n); });
        items << item;
    }
    return items;
}

void CheckNumber(const QList<QAction *> &items, int value)
{
    for (QAction *item : items) item->setChecked(item->data().toInt() == value);
}
