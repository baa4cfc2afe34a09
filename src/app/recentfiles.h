#pragma once
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class TProfileFile;

// The recent-files list: full paths, most recent first, shown at the foot of the File menu as
// "&1 path" ... and kept in the "MRU" section of the preferences as F0, F1, ...
class TMRUFileList : public QObject
{
    Q_OBJECT
public:
    TMRUFileList(QMenu *fileMenu, QObject *parent = nullptr);

    int Maximum = 5;
    const QStringList &Files() const { return files_; }
    // Moves a path already listed (compared without case) to the top, or puts it there.
    void Add(const QString &path);
    void Remove(const QString &path);
    void Load(const TProfileFile &ini);
    // Throws TProfileWriteError when the preferences cannot be written.
    void Store(TProfileFile &ini) const;

signals:
    // A listed file was chosen; the entry stays until the window adds or removes it.
    void MRUItemClick(const QString &path);

private:
    void Rebuild();

    QMenu *fileMenu_;
    QStringList files_;
    QList<QAction *> items_;
};
