/*
 * Provides the texture picker: the file patterns and starting folder for textures, loading any
 * supported picture as a bitmap, and BrowseTexture, which runs the dialog. The dialog pairs a
 * TPictureFiles with an example widget supplied by the caller. Each highlighted file is loaded
 * into texture_ and handed to the showTexture callback, which paints the example. StartAt picks
 * the first folder or file before the dialog runs, and Ok remembers the chosen file's folder under
 * "Textures".
 */
#include "objects/pictures/texturebrowser.h"

#include "help/whatsthis.h"
#include "objects/pictures/picturefiles.h"
#include "platform/dialogbuttons.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/pictureloader.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QStringList TexturePatterns()
{
    QStringList patterns;
    // Each pattern is given in both upper and lower case, "*.BMP" and "*.bmp", so names of either
    // case match.
    for (const QString &pattern : QStringLiteral("*.BMP;*.DIB;*.JPG;*.JPEG;*.JIF;*.PNG;*.GIF;*.PCX;*.RLE;*.TGA;*.ICO").split(u';'))
        patterns << pattern << pattern.toLower();
    return patterns;
}
} // namespace

QString TextureFolder()
{
    // The first of these data subfolders that exists is used; if neither exists, the program
    // folder is used.
    for (const QString &name : {QStringLiteral("bmbrush"), QStringLiteral("Textures")}) {
        const QString folder = DataFolder() + name;
        if (QFileInfo(folder).isDir()) return folder;
    }
    return ProgramFolder();
}

QImage LoadTexture(const QString &path, QString *error)
{
    const TGraphic graphic = LoadPictureFile(path, error);
    // A bitmap is returned as it is. A drawing is rendered at its natural size onto a transparent
    // background.
    if (graphic.IsEmpty() || graphic.IsBitmap()) return graphic.Image();
    const QSize size = graphic.NaturalSize();
    // A drawing without a natural size gives a null image.
    if (size.isEmpty()) return {};
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    graphic.Draw(painter, QRectF(QPointF(0, 0), size));
    return bitmap;
}

TZBrushImageBrowser::TZBrushImageBrowser(QWidget *example, std::function<void(const QImage &)> showTexture, QWidget *parent)
    : QDialog(parent), showTexture_(std::move(showTexture))
{
    setWindowTitle(QStringLiteral("Load Texture Image"));
    resize(620, 360);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    Files = new TPictureFiles(TexturePatterns(), this);
    Files->AddPlace(QStringLiteral("&Textures"), QStringLiteral("TexturesButton"), TextureFolder());
    row->addWidget(Files, 2);

    ExampleBox = new QScrollArea(this);
    ExampleBox->setObjectName(QStringLiteral("ExampleBox"));
    ExampleBox->setBackgroundRole(QPalette::Base);
    QPalette white = ExampleBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    ExampleBox->setPalette(white);
    // The example is moved into a canvas that leaves 10 pixels on each side. The scroll area
    // scrolls when the example is larger than the view. The dialog now owns the example through
    // the canvas.
    example->setObjectName(QStringLiteral("ExampleRuzerUvevo"));
    example->move(10, 10);
    auto *canvas = new QWidget;
    canvas->setMinimumSize(example->width() + 20, example->height() + 20);
    example->setParent(canvas);
    ExampleBox->setWidget(canvas);
    auto *right = new QVBoxLayout;
    right->addWidget(ExampleBox, 1);
    PreviewMessage = new QLabel(this);
    PreviewMessage->setObjectName(QStringLiteral("PreviewMessage"));
    PreviewMessage->setWordWrap(true);
    right->addWidget(PreviewMessage);
    row->addLayout(right, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcTextures);

    AttachWhatsThis(this, QStringLiteral("TZBrushImageBrowser"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Only when a file is highlighted is its folder remembered.
        if (!fileName_.isEmpty()) RememberFolder(QStringLiteral("Textures"), QFileInfo(fileName_).absolutePath());
        accept();
    });
    connect(Files, &TPictureFiles::FileHighlighted, this, &TZBrushImageBrowser::FileListBox1Change);
}

void TZBrushImageBrowser::StartAt(const QString &rememberedFile)
{
    const QString folder = RememberedFolder(QStringLiteral("Textures"));
    // A remembered file that is still a file wins. Otherwise the remembered folder is used, and
    // failing that the texture folder.
    if (!rememberedFile.isEmpty() && QFileInfo(rememberedFile).isFile()) Files->SelectFile(rememberedFile);
    else Files->OpenFolder(folder.isEmpty() ? TextureFolder() : folder);
}

void TZBrushImageBrowser::FileListBox1Change(const QString &path)
{
    fileName_ = path;
    QString error;
    // When the file cannot be read, texture_ is null and error says why.
    texture_ = LoadTexture(path, &error);
    PreviewMessage->setText(error); // why the example shows no texture
    const QString extension = QFileInfo(path).suffix().toUpper();
    // Only the BMP and WMF extensions raise the error box; for other kinds, the message label
    // alone explains the failure.
    if (texture_.isNull() && (extension == QStringLiteral("BMP") || extension == QStringLiteral("WMF")))
        ShowError(QStringLiteral("Error loading file!"));
    // A null image is passed on as well, so the example stops showing the previous texture.
    showTexture_(texture_);
    // Focus returns to the list so the keyboard can keep browsing. Before the dialog is shown, as
    // during StartAt, the focus is left alone.
    if (Files->FileListBox1->isEnabled() && isVisible()) Files->FileListBox1->setFocus();
}

std::optional<TChosenTexture> BrowseTexture(QWidget *example, std::function<void(const QImage &)> showTexture,
                                            const QString &rememberedFile, QWidget *parent)
{
    // The working folder is saved here and restored after the dialog, whatever the dialog did to
    // it.
    const QString current = QDir::currentPath();
    TZBrushImageBrowser browser(example, std::move(showTexture), parent);
    browser.StartAt(rememberedFile);
    std::optional<TChosenTexture> chosen;
    // Ok with no texture to take (no file highlighted, or one that could not be read) keeps the
    // one the sample has.
    if (ExecDialog(browser) == QDialog::Accepted && !browser.Texture().isNull())
        chosen = TChosenTexture{browser.Texture(), browser.FileName()};
    QDir::setCurrent(current);
    return chosen;
}
