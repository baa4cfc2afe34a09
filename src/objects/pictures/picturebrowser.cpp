/*
 * Shows the "Load Image File" dialog: the shared folder and file browser on the left, and a
 * preview with Stretch and AutoSize options on the right. Highlighting a file loads it into
 * picture_ and redraws the preview from it, and OK records the file's folder under "Pictures" so
 * the next browser opens there. The public widget pointers are aliases of the ones that Files
 * owns.
 */
#include "objects/pictures/picturebrowser.h"

#include "help/whatsthis.h"
#include "objects/pictures/picturefiles.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/pictureloader.h"
#include "platform/programfolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QString StockArtFolder()
{
    // The stock art folder is DataFolder() with "stockart" appended directly, with no separator
    // added here.
    return DataFolder() + QStringLiteral("stockart");
}
} // namespace

TZImageBrowser::TZImageBrowser(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load Image File "));
    resize(620, 400);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);

    Files = new TPictureFiles(PictureFilePatterns(), this);
    DirectoryListBox1 = Files->DirectoryListBox1;
    FileListBox1 = Files->FileListBox1;
    HomeButton = Files->HomeButton;
    StockArtButton = Files->AddPlace(QStringLiteral("S&tock art"), QStringLiteral("StockArtButton"), StockArtFolder());
    row->addWidget(Files, 4);

    auto *right = new QVBoxLayout;
    PreviewBox = new QScrollArea(this);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    // Image1 is created without a parent; setWidget hands it to the scroll area, which then owns
    // it.
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setWordWrap(true);
    PreviewBox->setWidget(Image1);
    PreviewBox->setWidgetResizable(true);
    right->addWidget(PreviewBox, 1);
    auto *options = new QGroupBox(QStringLiteral(" Options "), this);
    auto *optionRow = new QHBoxLayout(options);
    CBStretch = new QCheckBox(QStringLiteral("Stretch"), options);
    CBStretch->setObjectName(QStringLiteral("CBStretch"));
    CBStretch->setToolTip(QStringLiteral("Stretch image to max display size"));
    CBAutoSize = new QCheckBox(QStringLiteral("AutoSize"), options);
    CBAutoSize->setObjectName(QStringLiteral("CBAutoSize"));
    CBAutoSize->setToolTip(QStringLiteral("AutoSize TImage"));
    optionRow->addWidget(CBStretch);
    optionRow->addWidget(CBAutoSize);
    right->addWidget(options);
    row->addLayout(right, 3);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcClipArt);

    AttachWhatsThis(this, QStringLiteral("TZImageBrowser"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // The folder is recorded only when some file was highlighted; OK with nothing highlighted
        // just accepts.
        if (!fileName_.isEmpty()) RememberFolder(QStringLiteral("Pictures"), QFileInfo(fileName_).absolutePath());
        accept();
    });

    // The two choices exclude each other.
    connect(CBStretch, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CBAutoSize->setChecked(false);
        ShowPreview();
    });
    connect(CBAutoSize, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CBStretch->setChecked(false);
        ShowPreview();
    });
    connect(Files, &TPictureFiles::FileHighlighted, this, &TZImageBrowser::FileListBox1Change);
    // Where the last picture came from, else the current folder.
    const QString remembered = RememberedFolder(QStringLiteral("Pictures"));
    OpenFolder(remembered.isEmpty() ? QDir::currentPath() : remembered);
}

void TZImageBrowser::OpenFolder(const QString &folder)
{
    Files->OpenFolder(folder);
}

void TZImageBrowser::SelectFile(const QString &path)
{
    Files->SelectFile(path);
}

QStringList TZImageBrowser::ListedFiles() const
{
    return Files->ListedFiles();
}

void TZImageBrowser::FileListBox1Change(const QString &path)
{
    fileName_ = path;
    // LoadPictureFile fills error_ when loading fails, and ShowPreview shows that text instead of
    // a picture.
    picture_ = LoadPictureFile(path, &error_);
    // Only a failed .bmp also raises an error box. Other failed files report through the preview
    // text alone.
    if (picture_.IsEmpty() && path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        ShowError(QStringLiteral("Error loading file!"));
    ShowPreview();
}

void TZImageBrowser::ShowPreview()
{
    if (picture_.IsEmpty()) {
        Image1->setText(error_); // why the file shows nothing
        return;
    }
    // The preview fills the box unless AutoSize asks for the picture's own size.
    const QSize natural = picture_.NaturalSize();
    // Without AutoSize, the picture is scaled up or down to fit the viewport while keeping its
    // aspect ratio: a 200×100 picture in a 400×300 viewport is drawn at 400×200. With AutoSize it
    // stays 200×100. Stretch is not read here; it only clears AutoSize.
    const QSize size = CBAutoSize->isChecked() ? natural : natural.scaled(PreviewBox->viewport()->size(), Qt::KeepAspectRatio);
    // expandedTo keeps the pixmap at least 1×1, so a zero-sized viewport or picture still yields a
    // valid pixmap.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    // The pixmap is filled with transparent first, so any part the picture does not paint stays
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture_.Draw(painter, QRectF(QPointF(0, 0), size));
    // The painter is ended before the pixmap is handed to the label, so the label gets the
    // finished drawing.
    painter.end();
    Image1->setPixmap(pixmap);
}
