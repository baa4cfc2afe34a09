/*
 * Wraps a TFilePreview of the recorded pages in a dialog with zoom and page buttons. Buttons and
 * the preview's signals are wired in the constructor. The first show restores the window's
 * placement, applies ZoomRequest and opens page 1 at the top left, and done saves the placement
 * again. Mouse presses on the page view are caught by the event filter and turned into zoom steps,
 * and Up and Down scroll the view.
 */
#include "printing/previewform.h"

#include "help/whatsthis.h"

#include "platform/messages.h"

#include "platform/helptopic.h"
#include "platform/numeric.h"
#include "platform/placement.h"
#include "printing/filepreview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

TPreviewForm::TPreviewForm(QList<QPicture> pages, QSizeF pageInches, double pagesDpi, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Preview Labels"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(600, 620);
    auto *column = new QVBoxLayout(this);
    FilePreview1 = new TFilePreview(std::move(pages), pageInches, pagesDpi, this);
    FilePreview1->setObjectName(QStringLiteral("ScrollBox1"));
    FilePreview1->PageView()->setCursor(Qt::CrossCursor); // a magnifier: a click zooms
    // Presses on the page view reach eventFilter first, which turns them into zoom steps.
    FilePreview1->PageView()->installEventFilter(this);
    column->addWidget(FilePreview1, 1);

    auto *bar = new QHBoxLayout;
    // Each button is appended to the bar as it is made, so the order of the calls below is the
    // order on screen.
    auto tool = [this, bar](const QString &text, const QString &hint, const char *name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setToolTip(hint);
        bar->addWidget(button);
        return button;
    };
    sbZoomIn = tool(QStringLiteral("+"), QStringLiteral("Zoom in"), "sbZoomIn");
    sbZoomOut = tool(QStringLiteral("-"), QStringLiteral("Zoom out"), "sbZoomOut");
    sbZoomPageWidth = tool(QStringLiteral("\u2194"), QStringLiteral("Page width"), "sbZoomPageWidth");
    sbZoomPage = tool(QStringLiteral("\u25a1"), QStringLiteral("Whole page"), "sbZoomPage");
    zbZoom100 = tool(QStringLiteral("100%"), QStringLiteral("100 per cent"), "zbZoom100");
    bar->addSpacing(12);
    sbFirstPage = tool(QStringLiteral("|<"), QStringLiteral("First page"), "sbFirstPage");
    sbPrevPage = tool(QStringLiteral("<"), QStringLiteral("Previous page"), "sbPrevPage");
    sbNextPage = tool(QStringLiteral(">"), QStringLiteral("Next page"), "sbNextPage");
    sbLastPAge = tool(QStringLiteral(">|"), QStringLiteral("Last page"), "sbLastPAge");
    bar->addStretch(1);
    CloseButton = new QPushButton(QStringLiteral("Ok"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    bar->addWidget(CloseButton);
    Helpbutton = new QPushButton(QStringLiteral("Help"), this);
    Helpbutton->setObjectName(QStringLiteral("Helpbutton"));
    // Only CloseButton takes Enter; Help must not become the default button when it has focus.
    Helpbutton->setAutoDefault(false);
    ConnectHelp(Helpbutton, this, hcPreview);
    bar->addWidget(Helpbutton);
    AttachWhatsThis(this, QStringLiteral("TPreviewForm"), bar);
    column->addLayout(bar);

    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(sbZoomIn, &QToolButton::clicked, FilePreview1, &TFilePreview::ZoomIn);
    connect(sbZoomOut, &QToolButton::clicked, FilePreview1, &TFilePreview::ZoomOut);
    connect(sbZoomPageWidth, &QToolButton::clicked, this,
            [this] { FilePreview1->SetZoomFactor(FilePreview1->ZoomPageWidthFactor()); });
    connect(sbZoomPage, &QToolButton::clicked, this, [this] { FilePreview1->SetZoomFactor(FilePreview1->ZoomPageFactor()); });
    connect(zbZoom100, &QToolButton::clicked, this, [this] { FilePreview1->SetZoomFactor(100); });
    // The first and last page buttons jump straight to a page number; the middle two step one page
    // at a time.
    connect(sbFirstPage, &QToolButton::clicked, this, [this] { FilePreview1->PrintPage(FilePreview1->FirstPage()); });
    connect(sbPrevPage, &QToolButton::clicked, FilePreview1, &TFilePreview::PrevPage);
    connect(sbNextPage, &QToolButton::clicked, FilePreview1, &TFilePreview::NextPage);
    connect(sbLastPAge, &QToolButton::clicked, this, [this] { FilePreview1->PrintPage(FilePreview1->Pages()); });
    connect(FilePreview1, &TFilePreview::PageChange, this, &TPreviewForm::ShowCaption);
    connect(FilePreview1, &TFilePreview::ZoomChange, this, &TPreviewForm::ShowCaption);
}

void TPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later show events, such as after the window is restored, keep the user's zoom and page
    // instead of resetting them.
    if (!firstActivation_) return;
    firstActivation_ = false;
    RunCommand([this] { RestorePlacement(this); });
    // A ZoomRequest of 100, as set for preview runs, falls through to the last branch and opens at
    // 100 per cent.
    if (ZoomRequest == 1) FilePreview1->SetZoomFactor(FilePreview1->ZoomPageFactor());
    else if (ZoomRequest == 2) FilePreview1->SetZoomFactor(FilePreview1->ZoomPageWidthFactor());
    else FilePreview1->SetZoomFactor(ZoomRequest);
    const bool severalPages = FilePreview1->Pages() >= 2;
    for (QToolButton *button : {sbFirstPage, sbPrevPage, sbNextPage, sbLastPAge}) button->setVisible(severalPages);
    // The preview opens on page 1 scrolled to its top-left corner, whatever zoom was just applied.
    FilePreview1->PrintPage(1);
    FilePreview1->verticalScrollBar()->setValue(0);
    FilePreview1->horizontalScrollBar()->setValue(0);
}

void TPreviewForm::ShowCaption()
{
    // Page numbers count from FirstPage: current page 3 with first page 1, 5 pages and zoom 74.6
    // reads "Preview Page 3 of 5 ( 75% )".
    setWindowTitle(QStringLiteral("Preview Page %1 of %2 ( %3% )")
                       .arg(FilePreview1->CurrentPage() - FilePreview1->FirstPage() + 1)
                       .arg(FilePreview1->Pages())
                       .arg(RoundHalfEven(FilePreview1->ZoomFactor())));
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FilePreview1->PageView() && event->type() == QEvent::MouseButtonPress) {
        // Any button other than the left one zooms out; returning true keeps the press from
        // reaching the page view.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) FilePreview1->ZoomIn();
        else FilePreview1->ZoomOut();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = FilePreview1->verticalScrollBar();
    // Up and Down move the vertical scroll bar one step within its range; other keys go to
    // QDialog, so Escape still closes the window.
    if (event->key() == Qt::Key_Up) bar->setValue(qMax(bar->minimum(), bar->value() - bar->singleStep()));
    else if (event->key() == Qt::Key_Down) bar->setValue(qMin(bar->maximum(), bar->value() + bar->singleStep()));
    else QDialog::keyPressEvent(event);
}

void TPreviewForm::done(int result)
{
    // done runs for OK, Escape and closing the window alike, so the placement is saved however the
    // window ends.
    RunCommand([this] { SavePlacement(this); });
    QDialog::done(result);
}
