/*
 * Builds the linked folder tree, file list and path box that the picture browsers share, and
 * stores in the preferences file the last folder each browser took a file from. OpenFolder sets
 * folder_, the path box text and the list's root, then brings the tree into line. A click in the
 * tree calls OpenFolder, and a click in the list emits FileHighlighted. The tree model reads
 * folders in the background, so ShowFolderInTree runs again on each directoryLoaded until the open
 * folder can be shown.
 */
#include "objects/pictures/picturefiles.h"

#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TPictureFiles::TPictureFiles(const QStringList &patterns, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PathBox = new QLineEdit(this);
    PathBox->setObjectName(QStringLiteral("PathBox"));
    PathBox->setToolTip(QStringLiteral("Type a folder and press Enter"));
    column->addWidget(PathBox);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto *browse = new QVBoxLayout;
    folders_ = new QFileSystemModel(this);
    // The tree model holds directories only, without "." and "..". Rooting it at the file system
    // root lets it index any path below.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(folders_);
    // Column 0 holds the names; the size, type and date columns are hidden.
    for (int c = 1; c < folders_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    browse->addWidget(DirectoryListBox1, 1);
    places_ = new QHBoxLayout;
    browse->addLayout(places_);
    row->addLayout(browse, 1);
    // AddPlace adds its button to places_, so it can only be called once that layout exists.
    HomeButton = AddPlace(QStringLiteral("&Home folder"), QStringLiteral("HomeButton"), QDir::homePath());

    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files);
    files_->setNameFilters(patterns);
    // Only plain files are listed, and their names must match one of the patterns.
    files_->setNameFilterDisables(false); // files of other kinds are left out, not greyed
    FileListBox1 = new QListView(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setModel(files_);
    row->addWidget(FileListBox1, 1);

    // The filter sees Enter before the line edit and the dialog do.
    PathBox->installEventFilter(this);
    // The tree reads folders in the background: once the open folder's branch has arrived, show it.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] { ShowFolderInTree(); });
    // A new current folder in the tree opens it. OpenFolder then calls ShowFolderInTree, which
    // leaves an index that is already current alone, so the two do not call each other in a loop.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { OpenFolder(folders_->filePath(index)); });
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { emit FileHighlighted(files_->filePath(index)); });
}

QPushButton *TPictureFiles::AddPlace(const QString &caption, const QString &objectName, const QString &folder)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setEnabled(QFileInfo(folder).isDir());
    places_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, folder] { OpenFolder(folder); });
    return button;
}

bool TPictureFiles::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the path box opens the place typed; it must not reach the dialog's Ok button.
    if (watched == PathBox && event->type() == QEvent::KeyPress) {
        // The cast holds because the event type is KeyPress.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PathEntered();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPictureFiles::PathEntered()
{
    // Surrounding spaces, doubled separators, "." and ".." are removed first: "
    // /home/me/../me/pics/ " becomes "/home/me/pics". A relative path is made absolute from the
    // current folder.
    const QFileInfo typed(QDir::cleanPath(PathBox->text().trimmed()));
    if (typed.isDir()) OpenFolder(typed.absoluteFilePath());
    else if (typed.isFile()) SelectFile(typed.absoluteFilePath());
    else PathBox->setText(QDir::toNativeSeparators(folder_)); // no such place: back to the open folder
}

void TPictureFiles::OpenFolder(const QString &folder)
{
    folder_ = folder;
    PathBox->setText(QDir::toNativeSeparators(folder));
    // setRootPath returns the folder's index. The list uses it as its root, so it shows that
    // folder's children.
    FileListBox1->setRootIndex(files_->setRootPath(folder));
    ShowFolderInTree();
}

void TPictureFiles::ShowFolderInTree()
{
    // Until the tree has a valid index for folder_, nothing happens here; a later directoryLoaded
    // signal retries.
    const QModelIndex at = folders_->index(folder_);
    if (!at.isValid()) return;
    // Setting the same index again would emit currentChanged and reopen the folder.
    if (DirectoryListBox1->currentIndex() != at) DirectoryListBox1->setCurrentIndex(at);
    DirectoryListBox1->scrollTo(at);
}

void TPictureFiles::SelectFile(const QString &path)
{
    // The file's folder is opened first, so that the list can hold the file.
    OpenFolder(QFileInfo(path).absolutePath());
    const QModelIndex at = files_->index(path);
    // A file that is already current also takes the else branch, so it is announced again.
    if (at.isValid() && FileListBox1->currentIndex() != at) FileListBox1->setCurrentIndex(at);
    else emit FileHighlighted(path); // not listed yet: the folder is still being read
}

QStringList TPictureFiles::ListedFiles() const
{
    QStringList names;
    const QModelIndex root = FileListBox1->rootIndex();
    // Only the rows the model holds at this moment are counted. Right after OpenFolder, this can
    // be fewer than the folder holds.
    for (int row = 0; row < files_->rowCount(root); ++row) names << files_->fileName(files_->index(row, 0, root));
    // The order does not depend on the view: "b.png", "A.png" becomes "A.png", "b.png".
    names.sort(Qt::CaseInsensitive);
    return names;
}

namespace {
const QString kFoldersSection = QStringLiteral("Folders");
}

QString RememberedFolder(const QString &browser)
{
    // The key is the browser's name in the Folders section, with an empty default.
    const QString folder = TProfileFile(PreferencesPath()).ReadString(kFoldersSection, browser, QString());
    // A folder that was removed, or a path that is not a directory, gives an empty result, so
    // callers use their own default.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(const QString &browser, const QString &folder)
{
    // An empty folder is never written, so the folder remembered before it stays.
    if (folder.isEmpty()) return;
    try {
        TProfileFile(PreferencesPath()).WriteString(kFoldersSection, browser, folder);
    } catch (const TProfileWriteError &) {
        // Only a convenience: the browser opens in its usual place next time.
    }
}
