#include "printing/reportprinter.h"

#include "platform/printers.h"

#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

TReportPrinter::TReportPrinter(const QString &printerName, const QString &pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (printerName == PdfOutputName()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath);
    } else {
        printer_->setPrinterName(printerName);
    }
    if (const std::optional<TPrinterOptions> options = ChosenPrinterOptions(printerName)) options->ApplyTo(*printer_);
    // Coordinates start at the sheet's physical corner.
    printer_->setFullPage(true);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0));
}

TReportPrinter::TReportPrinter(TPreviewOutput preview)
    : printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)), preview_(true), previewDpi_(preview.dotsPerInch)
{
    printer_->setFullPage(true);
}

TReportPrinter::~TReportPrinter() = default;

QSizeF TReportPrinter::PageInches() const
{
    return printer_->pageLayout().fullRect(QPageLayout::Inch).size();
}

void TReportPrinter::StartPicturePage()
{
    currentPage_ = std::make_unique<QPicture>();
    painter_ = std::make_unique<QPainter>(currentPage_.get());
    page_ = std::make_unique<TReportPage>(*painter_, previewDpi_, previewDpi_);
}

void TReportPrinter::EndPicturePage()
{
    page_.reset();
    painter_->end();
    painter_.reset();
    const QSizeF inches = PageInches();
    currentPage_->setBoundingRect(QRect(0, 0, qRound(inches.width() * previewDpi_), qRound(inches.height() * previewDpi_)));
    pages_ << *currentPage_;
    currentPage_.reset();
}

void TReportPrinter::SetPaper(int paperNumber)
{
    switch (paperNumber) {
    case 1: printer_->setPageSize(QPageSize(QPageSize::Letter)); break;
    case 9: printer_->setPageSize(QPageSize(QPageSize::A4)); break;
    case 11: printer_->setPageSize(QPageSize(QPageSize::A5)); break;
    default: break;
    }
}

void TReportPrinter::SetLandscape(bool landscape)
{
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TReportPrinter::CheckAbort()
{
    if (abortRequested_) {
        aborted_ = true;
        throw TReportAbort();
    }
}

void TReportPrinter::BeginDocument()
{
    pageNumber_ = 1;
    if (preview_) {
        pages_.clear();
        StartPicturePage();
        return;
    }
    printer_->setDocName(Title); // the job's name in the spooler, the PDF's title
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        throw std::runtime_error(printer_->outputFormat() == QPrinter::PdfFormat
                                     ? QStringLiteral("Cannot create file %1").arg(printer_->outputFileName()).toStdString()
                                     : QStringLiteral("The printer %1 cannot print").arg(printer_->printerName()).toStdString());
    }
    // Pictures go to the page as their own pixels: the PDF output would otherwise JPEG them,
    // smearing the colours of clip art and small bitmaps.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    const double dpi = printer_->resolution();
    page_ = std::make_unique<TReportPage>(*painter_, dpi, dpi);
}

void TReportPrinter::EndDocument(bool complete)
{
    if (preview_) {
        EndPicturePage();
        if (!complete) pages_.clear();
        return;
    }
    if (!complete) printer_->abort();
    page_.reset();
    painter_->end();
    painter_.reset();
}

bool TReportPrinter::Execute(const std::function<void(TReportPrinter &)> &beforePrint,
                             const std::function<void(TReportPrinter &)> &print)
{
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
    } else if (!printer_->newPage()) {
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
    line.replace(QStringLiteral("%p"), QString::number(pageNumber_));
    line.replace(QStringLiteral("%0"), StatusText.value(0));
    line.replace(QStringLiteral("%1"), StatusText.value(1));
    return line;
}

void TReportPrinter::UpdateStatus()
{
    if (StatusLabel) StatusLabel->setText(StatusLine());
}
