#pragma once
#include "printing/reportpage.h"

#include <QPicture>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QLabel;
class QPrinter;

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
    const QPrinter &Device() const { return *printer_; }
    // Standard paper by its number (1 Letter, 9 A4, 11 A5); other numbers leave the paper alone.
    void SetPaper(int paperNumber);
    void SetLandscape(bool landscape);

    // Runs a job: starts the document, calls beforePrint and then print once each, finishes it.
    // Returns false when the job was aborted. Device failures throw std::runtime_error.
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

    std::unique_ptr<QPrinter> printer_; // paper and orientation are kept here for previews too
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
