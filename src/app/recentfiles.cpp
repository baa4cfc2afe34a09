/*
 * Keeps the recent-files list in files_ and mirrors it into the File menu. Every change that
 * alters the list ends in Rebuild, which deletes the actions it added last time and appends a
 * separator and one numbered action per path. Load and Store move the list to and from the
 * preferences; a menu click reaches the window only through MRUItemClick.
 */
#include "app/recentfiles.h"

#include "platform/profilefile.h"

#include <QMenu>

namespace {
const QString kSection = QStringLiteral("MRU");
}

TMRUFileList::TMRUFileList(QMenu *fileMenu, QObject *parent) : QObject(parent), fileMenu_(fileMenu) {}

void TMRUFileList::Add(const QString &path)
{
    if (!TProfileFile::Storable(path)) return; // a name the preferences cannot hold is not listed
    for (int i = 0; i < files_.size(); ++i) {
        if (files_[i].compare(path, Qt::CaseInsensitive) == 0) {
            files_.move(i, 0);
            Rebuild();
            return;
        }
    }
    files_.prepend(path);
    while (files_.size() > Maximum) files_.removeLast();
    Rebuild();
}

void TMRUFileList::Remove(const QString &path)
{
    if (files_.removeAll(path) > 0) Rebuild();
}

void TMRUFileList::Load(const TProfileFile &ini)
{
    files_.clear();
    // Each line is "F0=path"; everything after the first "=" is kept, so a path holding "=" stays
    // whole.
    for (const QString &line : ini.ReadSectionValues(kSection)) files_ << line.section(u'=', 1);
    Rebuild();
}

void TMRUFileList::Store(TProfileFile &ini) const
{
    // Erasing first keeps a shorter list from leaving stale F-keys behind.
    ini.EraseSection(kSection);
    for (int i = 0; i < files_.size(); ++i) ini.WriteString(kSection, QStringLiteral("F%1").arg(i), files_[i]);
}

void TMRUFileList::Rebuild()
{
    // Deleting an action also takes it out of the menu, so old entries never pile up.
    qDeleteAll(items_);
    items_.clear();
    // With no paths, not even the separator is shown.
    if (files_.isEmpty()) return;
    items_ << fileMenu_->addSeparator();
    for (int i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        QAction *item = fileMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        connect(item, &QAction::triggered, this, [this, path] {
            // The handler may rebuild the menu, so it runs once the click is over.
            QMetaObject::invokeMethod(this, [this, path] { emit MRUItemClick(path); }, Qt::QueuedConnection);
        });
        items_ << item;
    }
}
