#pragma once
#include <QWidget>

class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

// The folder tree and the file list of the picture browsers, linked: choosing a folder lists its
// files that match the patterns, highlighting a file announces it. A path box above them shows
// the open folder and takes a typed one (or a file); buttons below the tree jump to places such
// as the home folder.
class TPictureFiles : public QWidget
{
    Q_OBJECT
public:
    TPictureFiles(const QStringList &patterns, QWidget *parent = nullptr);

    QLineEdit *PathBox;
    QTreeView *DirectoryListBox1;
    QListView *FileListBox1;
    QPushButton *HomeButton;

    // A button that opens the folder; disabled when the folder does not exist.
    QPushButton *AddPlace(const QString &caption, const QString &objectName, const QString &folder);

    void OpenFolder(const QString &folder);
    const QString &Folder() const { return folder_; }
    // Shows the file's folder and highlights the file.
    void SelectFile(const QString &path);
    // The file names listed in the open folder, sorted without regard to case.
    QStringList ListedFiles() const;

signals:
    void FileHighlighted(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowFolderInTree();
    void PathEntered();

    QString folder_;
    QFileSystemModel *folders_;
    QFileSystemModel *files_;
    QLayout *places_;
};

// The folder a browser ("Pictures", "Textures") last took a file from, kept in QX.INI; empty when
// there is none or it is gone.
QString RememberedFolder(const QString &browser);
void RememberFolder(const QString &browser, const QString &folder);
