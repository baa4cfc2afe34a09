#pragma once
#include <QWidget>

class QFileSystemModel;
class QListView;
class QPushButton;
class QTreeView;

// The folder tree and the file list of the picture browsers, linked: choosing a folder lists its
// files that match the patterns, highlighting a file announces it. Buttons below the tree jump
// to places such as the home folder.
class TPictureFiles : public QWidget
{
    Q_OBJECT
public:
    TPictureFiles(const QStringList &patterns, QWidget *parent = nullptr);

    QTreeView *DirectoryListBox1;
    QListView *FileListBox1;
    QPushButton *HomeButton;

    // A button that opens the folder; disabled when the folder does not exist.
    QPushButton *AddPlace(const QString &caption, const QString &objectName, const QString &folder);

    void OpenFolder(const QString &folder);
    // Shows the file's folder and highlights the file.
    void SelectFile(const QString &path);
    // The file names listed in the open folder, sorted without regard to case.
    QStringList ListedFiles() const;

signals:
    void FileHighlighted(const QString &path);

private:
    void ShowFolderInTree();

    QString folder_;
    QFileSystemModel *folders_;
    QFileSystemModel *files_;
    QLayout *places_;
};
