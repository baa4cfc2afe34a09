#pragma once
#include <QDialog>
#include "platform/graphic.h"

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QTreeView;
class TPictureFiles;

// The picture chooser: folders, the picture files of the highlighted folder, and a preview of
// the highlighted file (or why it cannot be read). It opens in the folder the last picture was
// taken from, else in the current folder; the home folder and the stock art beside the program
// are a click away.
class TZImageBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit TZImageBrowser(QWidget *parent = nullptr);

    TPictureFiles *Files;
    QTreeView *DirectoryListBox1;
    QListView *FileListBox1;
    QScrollArea *PreviewBox;
    QLabel *Image1;
    QCheckBox *CBStretch;
    QCheckBox *CBAutoSize;
    QPushButton *HomeButton;
    QPushButton *StockArtButton;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // Shows a folder's pictures.
    void OpenFolder(const QString &folder);
    // Highlights a file: the preview loads it.
    void SelectFile(const QString &path);
    QString FileName() const { return fileName_; }
    // The highlighted file's picture; empty when it could not be read, and then why.
    TGraphic Picture() const { return picture_; }
    QString PictureError() const { return error_; }
    // The file names the list shows in the open folder, in order.
    QStringList ListedFiles() const;

private:
    void FileListBox1Change(const QString &path);
    void ShowPreview();

    QString fileName_;
    TGraphic picture_;
    QString error_;
};
