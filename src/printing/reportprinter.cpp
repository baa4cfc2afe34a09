/*
 * Drives one output per job: a system print queue, a PDF file written through TWholeFile, or a
 * list of recorded QPicture pages for preview. Execute brackets a job with BeginDocument and
 * EndDocument, which create and tear down the painter and the TReportPage that objects draw on;
 * NewPage and Page are only valid between them. Abort only sets a flag; CheckAbort, called from
 * Page, NewPage and Execute, turns it into TReportAbort, which Execute catches to discard the
 * document.
 */
#include "printing/reportprinter.h"

#include "platform/printers.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {
// The PDF output's resolution, as fine as a printer's high resolution.
constexpr int kPdfDotsPerInch = 1200;
} // namespace

TReportPrinter::TReportPrinter(const QString &printerName, const QString &pdfPath)
    : layout_(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch),
      options_(ChosenPrinterOptions(printerName).value_or(TPrinterOptions{}))
{
    // Coordinates start at the sheet's physical corner.
    layout_.setMode(QPageLayout::FullPageMode);
    // The PDF output never builds a QPrinter; its file name is used only when the document begins.
    if (printerName == PdfOutputName()) {
        pdfPath_ = pdfPath;
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPrinterName(printerName);
        // The set-up dialog's choices go onto the QPrinter; with none chosen, default
        // TPrinterOptions are applied.
        options_.ApplyTo(*printer_);
    }
}

TReportPrinter::TReportPrinter(TPreviewOutput preview)
    : layout_(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch), preview_(true),
      previewDpi_(preview.dotsPerInch)
{
    layout_.setMode(QPageLayout::FullPageMode);
}

TReportPrinter::~TReportPrinter() = default;

QSizeF TReportPrinter::PageInches() const
{
    return layout_.fullRect(QPageLayout::Inch).size();
}

void TReportPrinter::StartPicturePage()
{
    currentPage_ = std::make_unique<QPicture>();
    painter_ = std::make_unique<QPainter>(currentPage_.get());
    // No printable offset: the picture's origin is the sheet's corner.
    page_ = std::make_unique<TReportPage>(*painter_, previewDpi_, previewDpi_);
}

void TReportPrinter::EndPicturePage()
{
    page_.reset();
    // The page goes first because it refers to the painter, and the painter must end before the
    // picture is complete.
    painter_->end();
    painter_.reset();
    const QSizeF inches = PageInches();
    // Every recorded page gets the whole sheet as its box, whatever was drawn. Example: Letter at
    // 96 dpi is 816 × 1056.
    currentPage_->setBoundingRect(QRect(0, 0, qRound(inches.width() * previewDpi_), qRound(inches.height() * previewDpi_)));
    pages_ << *currentPage_;
    currentPage_.reset();
}

void TReportPrinter::SetPaper(int paperNumber)
{
    switch (paperNumber) {
    // Any other number leaves the current paper, so an unknown one keeps Letter or the last size
    // set.
    case 1: layout_.setPageSize(QPageSize(QPageSize::Letter)); break;
    case 9: layout_.setPageSize(QPageSize(QPageSize::A4)); break;
    case 11: layout_.setPageSize(QPageSize(QPageSize::A5)); break;
    default: break;
    }
}

void TReportPrinter::SetLandscape(bool landscape)
{
    layout_.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TReportPrinter::CheckAbort()
{
    // aborted_ stays set after the throw so callers can still read Aborted() once the run has
    // ended.
    if (abortRequested_) {
        aborted_ = true;
        throw TReportAbort();
    }
}

void TReportPrinter::BeginDocument()
{
    pageNumber_ = 1;
    // Each preview run starts with an empty page list and its first page already open.
    if (preview_) {
        pages_.clear();
        StartPicturePage();
        return;
    }
    if (printer_) {
        // Paper size and orientation are copied from layout_ here, so SetPaper and SetLandscape
        // must come before Execute.
        printer_->setDocName(Title); // the job's name in the spooler
        printer_->setPageSize(layout_.pageSize());
        printer_->setPageOrientation(layout_.orientation());
        printer_->setFullPage(true);
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0));
        device_ = printer_.get();
    } else {
        // Written beside the target and put in its place only when whole, so a full disk or a
        // stopped job never leaves a truncated PDF behind.
        pdfFile_ = std::make_unique<TWholeFile>(pdfPath_);
        // BeginDocument runs outside Execute's try block, so a failure here cleans up for itself
        // and EndDocument is never called.
        if (QString reason; !pdfFile_->Open(&reason)) {
            pdfFile_.reset();
            throw std::runtime_error(QStringLiteral("Cannot create file %1: %2").arg(pdfPath_, reason).toStdString());
        }
        pdfWriter_ = std::make_unique<QPdfWriter>(pdfFile_->Device());
        pdfWriter_->setPageLayout(layout_);
        pdfWriter_->setResolution(kPdfDotsPerInch);
        pdfWriter_->setTitle(Title);
        pdfWriter_->setCreator(QCoreApplication::applicationName());
        device_ = pdfWriter_.get();
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) {
        painter_.reset();
        pdfWriter_.reset();
        pdfFile_.reset();
        throw std::runtime_error(printer_ ? QStringLiteral("The printer %1 cannot print").arg(printer_->printerName()).toStdString()
                                          : QStringLiteral("Cannot create file %1").arg(pdfPath_).toStdString());
    }
    // Pictures go to the page as their own pixels: the PDF output would otherwise JPEG them,
    // smearing the colours of clip art and small bitmaps.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    // The horizontal resolution is used for both axes.
    const double dpi = device_->logicalDpiX();
    page_ = std::make_unique<TReportPage>(*painter_, dpi, dpi);
}

void TReportPrinter::EndDocument(bool complete)
{
    if (preview_) {
        EndPicturePage();
        // An incomplete preview keeps no pages.
        if (!complete) pages_.clear();
        return;
    }
    // An incomplete print is aborted on the printer rather than sent as it stands.
    if (!complete && printer_) printer_->abort();
    page_.reset();
    // The painter ends before the writer is destroyed, so the PDF is finished into the file's
    // device before Commit.
    painter_->end();
    painter_.reset();
    pdfWriter_.reset();
    device_ = nullptr;
    if (!pdfFile_) return;
    // Moved out first so pdfFile_ is already empty even if Commit throws.
    const std::unique_ptr<TWholeFile> file = std::move(pdfFile_);
    if (!complete) {
        file->Cancel();
    } else if (QString reason; !file->Commit(&reason)) {
        throw std::runtime_error(QStringLiteral("Cannot write file %1: %2").arg(pdfPath_, reason).toStdString());
    }
}

bool TReportPrinter::Execute(const std::function<void(TReportPrinter &)> &beforePrint,
                             const std::function<void(TReportPrinter &)> &print)
{
    // abortRequested_ is not reset, so an Abort asked for before Execute makes the first
    // CheckAbort throw.
    aborted_ = false; // an abort asked for before the run still ends it
    BeginDocument();
    try {
        if (beforePrint) beforePrint(*this);
        CheckAbort();
        if (print) print(*this);
        CheckAbort();
    } catch (const TReportAbort &) {
        aborted_ = true;
        EndDocument(false);
        return false;
    } catch (...) {
        EndDocument(false);
        throw;
    }
    EndDocument(true);
    return true;
}

void TReportPrinter::NewPage()
{
    CheckAbort();
    if (preview_) {
        EndPicturePage();
        StartPicturePage();
    } else if (!device_->newPage()) {
        throw std::runtime_error("The printer could not start a new page");
    }
    ++pageNumber_;
}

TReportPage &TReportPrinter::Page()
{
    CheckAbort();
    return *page_;
}

QString TReportPrinter::StatusLine() const
{
    QString line = StatusFormat;
    // Example: "Printing Page %p\n%0\n%1" on page 3 with StatusText {"Sheet 1"} gives "Printing
    // Page 3\nSheet 1\n"; value() fills a missing line with nothing.
    line.replace(QStringLiteral("%p"), QString::number(pageNumber_));
    line.replace(QStringLiteral("%0"), StatusText.value(0));
    line.replace(QStringLiteral("%1"), StatusText.value(1));
    return line;
}

void TReportPrinter::UpdateStatus()
{
    // Without a label the status is only formatted on demand, so a run with no window prints
    // silently.
    if (StatusLabel) StatusLabel->setText(StatusLine());
}
