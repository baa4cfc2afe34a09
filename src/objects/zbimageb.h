#pragma once
#include <QDialog>
#include <QImage>
#include <functional>

class QPushButton;
class QScrollArea;
class TPictureFiles;

// The texture chooser: folders, the texture files of the open folder, and an example object that
// shows the highlighted texture as its surface. The caller supplies the example and how it
// takes a texture.
class TZBrushImageBrowser : public QDialog
{
    Q_OBJECT
public:
    TZBrushImageBrowser(QWidget *example, std::function<void(const QImage &)> showTexture, QWidget *parent = nullptr);

    TPictureFiles *Files;
    QScrollArea *ExampleBox;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // Opens at the remembered file when it still exists, else in the texture folder.
    void StartAt(const QString &rememberedFile);
    QString FileName() const { return fileName_; }
    // The highlighted file's texture; null when it could not be read.
    const QImage &Texture() const { return texture_; }

private:
    void FileListBox1Change(const QString &path);

    std::function<void(const QImage &)> showTexture_;
    QString fileName_;
    QImage texture_;
};

// The textures beside the program: its "bmbrush" folder, else its "Textures" folder, else the
// program folder itself.
QString TextureFolder();

// A texture file as a bitmap (drawings and icons are drawn onto one); null when it cannot be read.
QImage LoadTexture(const QString &path);
