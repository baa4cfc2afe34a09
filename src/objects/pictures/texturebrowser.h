#pragma once
#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QLabel;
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
    QLabel *PreviewMessage; // why the highlighted file gives no texture
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // Opens at the remembered file when it still exists, else in the folder the last texture
    // came from, else in the texture folder.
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

// The textures that come with the program: the data folder's "bmbrush" folder, else its
// "Textures" folder, else the program folder itself.
QString TextureFolder();

// A texture file as a bitmap (drawings and icons are drawn onto one); null when it cannot be
// read, and then why in error.
QImage LoadTexture(const QString &path, QString *error = nullptr);

// A texture chosen in the browser, and its file.
struct TChosenTexture
{
    QImage texture;
    QString fileName;
};

// Runs the browser over an example copied from the sample (a shape or text with a texture
// surface), opening at the remembered file; nothing when the user cancels or takes Ok with no
// readable texture highlighted. The current folder is the same afterwards.
std::optional<TChosenTexture> BrowseTexture(QWidget *example, std::function<void(const QImage &)> showTexture,
                                            const QString &rememberedFile, QWidget *parent);
template <class T>
std::optional<TChosenTexture> BrowseTexture(const T &sample, const QString &rememberedFile, QWidget *parent)
{
    auto *example = new T;
    example->CopyFrom(sample);
    return BrowseTexture(example, [example](const QImage &texture) { example->Image()->SetImage(texture); },
                         rememberedFile, parent);
}
