#pragma once
#include "platform/printers.h"
#include "printing/reportpage.h"

#include <QPageLayout>
#include <QPicture>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QLabel;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class TWholeFile;

// Thrown by the engine's next operation after Abort: it ends the job without a message.
class TReportAbort : public std::exception
{
};

// Prints pages on a system print queue or into a PDF file, with drawing in inches on the
// physical sheet (TReportPage).
class TReportPrinter
{
public:
    // printerName: a system queue, or PdfOutputName() for the built-in PDF output into pdfPath.
    TReportPrinter(const QString &printerName, const QString &pdfPath = QString());
    // The file-output kind: every page is recorded as a picture for the preview, at this resolution.
    struct TPreviewOutput
    {
        double dotsPerInch = 96;
    };
    explicit TReportPrinter(TPreviewOutput preview);
    ~TReportPrinter();

    QString Title = QStringLiteral("Corvane"); // the document's name
    const QPageLayout &PageLayout() const { return layout_; }
    // What the printer set-up dialog chose for this printer (copies, duplex, ...).
    const TPrinterOptions &Options() const { return options_; }
    // Standard paper by its number (1 Letter, 9 A4, 11 A5); other numbers leave the paper alone.
    void SetPaper(int paperNumber);
    void SetLandscape(bool landscape);

    // Runs a job: starts the document, calls beforePrint and then print once each, finishes it.
    // Returns false when the job was aborted. Device failures throw std::runtime_error; a PDF file
    // appears only when it was written whole, and a failed write says why.
    bool Execute(const std::function<void(TReportPrinter &)> &beforePrint,
                 const std::function<void(TReportPrinter &)> &print);
    void NewPage();
    TReportPage &Page();
    int PageNumber() const { return pageNumber_; }

    // Status: "%p" is the page number, "%0" and "%1" the lines of the status text.
    QLabel *StatusLabel = nullptr;
    QString StatusFormat = QStringLiteral("Printing Page %p");
    QStringList StatusText;
    QString StatusLine() const;
    void UpdateStatus();

    // The pages a preview run recorded, and the page size in inches.
    const QList<QPicture> &Pages() const { return pages_; }
    QSizeF PageInches() const;
    double PreviewDpi() const { return previewDpi_; }

    // After Abort the next operation throws TReportAbort; Aborted stays readable afterwards.
    void Abort() { abortRequested_ = true; }
    bool Aborted() const { return aborted_; }

private:
    void CheckAbort();

    void BeginDocument();
    void EndDocument(bool complete); // an incomplete document is thrown away
    void StartPicturePage();
    void EndPicturePage();

    QPageLayout layout_; // the paper, its orientation, no margins
    TPrinterOptions options_;
    std::unique_ptr<QPrinter> printer_;  // a system queue; made only for one, so a PDF or a preview never asks the spooler
    QString pdfPath_;                    // the PDF output's file
    std::unique_ptr<TWholeFile> pdfFile_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QPagedPaintDevice *device_ = nullptr; // the printer or the PDF writer while a document runs
    bool preview_ = false;
    double previewDpi_ = 96;
    QList<QPicture> pages_;
    std::unique_ptr<QPicture> currentPage_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TReportPage> page_;
    int pageNumber_ = 0;
    bool abortRequested_ = false;
    bool aborted_ = false;
};
