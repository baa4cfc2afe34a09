/*
 * Browses the file system for a picture. A folder tree drives a file list that shows only picture
 * files, and choosing a file loads it with LoadPictureFile and draws a preview whose size follows
 * the AutoSize option. OpenFolder keeps the tree and the list on the same folder, and SelectFile
 * opens a file's folder and highlights the file, loading it once. fileName_ and picture_ hold the
 * current choice for the preview and for the dialog's users.
 */
#include "objects/zimageb.h"

#include "platform/dialogbuttons.h"
#include "platform/messages.h"
#include "platform/pictureloader.h"
#include "platform/programfolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QString StockArtFolder()
{
    // ProgramFolder's result is joined without a separator, so it is expected to end with one.
    return ProgramFolder() + QStringLiteral("stockart");
}
} // namespace

TZImageBrowser::TZImageBrowser(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load Image File "));
    resize(620, 400);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);

    auto *browse = new QVBoxLayout;
    folders_ = new QFileSystemModel(this);
    // Only folders appear in the tree, without the "." and ".." entries.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Watching from the root lets OpenFolder look up any folder by its path.
    folders_->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(folders_);
    // Only the name column stays visible; the size, type and date columns are hidden.
    for (int c = 1; c < folders_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    HomeButton = new QPushButton(QStringLiteral("&Home folder"), this);
    HomeButton->setObjectName(QStringLiteral("HomeButton"));
    StockArtButton = new QPushButton(QStringLiteral("S&tock art"), this);
    StockArtButton->setObjectName(QStringLiteral("StockArtButton"));
    // The button is enabled only if the stock art folder exists at the moment the dialog is built.
    StockArtButton->setEnabled(QFileInfo(StockArtFolder()).isDir());
    browse->addWidget(DirectoryListBox1, 1);
    auto *places = new QHBoxLayout;
    places->addWidget(HomeButton);
    places->addWidget(StockArtButton);
    browse->addLayout(places);
    row->addLayout(browse, 2);

    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files);
    files_->setNameFilters(PictureFilePatterns());
    files_->setNameFilterDisables(false); // files of other kinds are left out, not greyed
    FileListBox1 = new QListView(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setModel(files_);
    row->addWidget(FileListBox1, 2);

    auto *right = new QVBoxLayout;
    PreviewBox = new QScrollArea(this);
    // The label has no parent here; setWidget gives its ownership to the scroll area.
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    PreviewBox->setWidget(Image1);
    // A resizable widget lets the label fill the viewport, so the centred picture sits in the
    // middle of the box.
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

    const TDialogButtons buttons = AddDialogButtons(this, column);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    // The two choices exclude each other.
    connect(CBStretch, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CBAutoSize->setChecked(false);
        ShowPreview();
    });
    connect(CBAutoSize, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CBStretch->setChecked(false);
        ShowPreview();
    });
    // Picking a folder in the tree shows its files. OpenFolder's own setCurrentIndex fires this
    // again, and its equality check ends that loop.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { OpenFolder(folders_->filePath(index)); });
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { FileListBox1Change(files_->filePath(index)); });
    connect(HomeButton, &QPushButton::clicked, this, [this] { OpenFolder(QDir::homePath()); });
    connect(StockArtButton, &QPushButton::clicked, this, [this] { OpenFolder(StockArtFolder()); });
    // The dialog first shows the process's current working folder.
    OpenFolder(QDir::currentPath());
}

void TZImageBrowser::OpenFolder(const QString &folder)
{
    // setRootPath returns the folder's index in the file model, and making it the list's root
    // lists that folder's files.
    FileListBox1->setRootIndex(files_->setRootPath(folder));
    const QModelIndex at = folders_->index(folder);
    if (at.isValid() && DirectoryListBox1->currentIndex() != at) {
        DirectoryListBox1->setCurrentIndex(at);
        DirectoryListBox1->scrollTo(at);
    }
}

void TZImageBrowser::SelectFile(const QString &path)
{
    OpenFolder(QFileInfo(path).absolutePath());
    const QModelIndex at = files_->index(path);
    // Making the file current fires currentChanged, which loads it. The file model fills in
    // asynchronously, so the index may not exist yet; the next line then loads the file directly,
    // and the fileName_ check stops a second load.
    if (at.isValid() && FileListBox1->currentIndex() != at) FileListBox1->setCurrentIndex(at); // loads it
    if (fileName_ != path) FileListBox1Change(path);
}

// Gives the names in the list's current folder, sorted case-insensitively. Only entries the model
// has already read are counted.
QStringList TZImageBrowser::ListedFiles() const
{
    QStringList names;
    const QModelIndex root = FileListBox1->rootIndex();
    for (int row = 0; row < files_->rowCount(root); ++row) names << files_->fileName(files_->index(row, 0, root));
    names.sort(Qt::CaseInsensitive);
    return names;
}

void TZImageBrowser::FileListBox1Change(const QString &path)
{
    fileName_ = path;
    picture_ = LoadPictureFile(path);
    // An error is shown only for a .bmp file that fails to load; other failures simply leave the
    // preview empty.
    if (picture_.IsEmpty() && path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        ShowError(QStringLiteral("Error loading file!"));
    ShowPreview();
}

void TZImageBrowser::ShowPreview()
{
    // With nothing loaded, the preview is cleared.
    if (picture_.IsEmpty()) {
        Image1->clear();
        return;
    }
    // The preview fills the box unless AutoSize asks for the picture's own size.
    const QSize natural = picture_.NaturalSize();
    // For example, a 400x300 picture in a 200x200 viewport is scaled to 200x150. With AutoSize
    // checked it stays 400x300.
    const QSize size = CBAutoSize->isChecked() ? natural : natural.scaled(PreviewBox->viewport()->size(), Qt::KeepAspectRatio);
    // expandedTo keeps the pixmap at least 1x1 when scaling rounds a side down to zero.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    // The transparent fill lets the picture's own transparent parts show the box behind them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture_.Draw(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    Image1->setPixmap(pixmap);
}
