#include "printing/printpreparation.h"

#include "help/whatsthis.h"
#include "platform/helptopic.h"

#include "design/toolpanel.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "printing/previewform.h"
#include "printing/printersetup.h"
#include "printing/printstatus.h"
#include "printing/reportprinter.h"
#include "printing/sheetjob.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// --- TSheetPicture

TSheetPicture::TSheetPicture(const TLayoutFields &layout, QList<bool> &selected, QWidget *parent)
    : QWidget(parent), layout_(layout), selected_(selected), scale_(0.2 * ScreenPixelsPerInch())
{
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(SheetSize());
}

int TSheetPicture::T(double inches) const
{
    return static_cast<int>(inches * scale_);
}

QSize TSheetPicture::SheetSize() const
{
    return QSize(T(layout_.PageWidth) + 20, T(layout_.PageHeight) + 20);
}

QList<QRect> TSheetPicture::Positions() const
{
    QList<QRect> positions;
    for (int row = 0; row < layout_.NumberDown; ++row) {
        for (int col = 0; col < layout_.NumberAcross; ++col) {
            int left = T(layout_.LeftMargin) + col * T(layout_.HorizontalPitch) + 10;
            if (layout_.HorizontalGutter > 0 && col + 1 > layout_.NumberAcross / 2) left += T(layout_.HorizontalGutter);
            int top = T(layout_.TopMargin) + row * T(layout_.VerticalPitch) + 10;
            if (layout_.VerticalGutter > 0 && row + 1 > layout_.NumberDown / 2) top += T(layout_.VerticalGutter);
            positions << QRect(left, top, T(layout_.LabelWidth), T(layout_.LabelHeight));
        }
    }
    return positions;
}

void TSheetPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(10, 10, T(layout_.PageWidth), T(layout_.PageHeight));
    const QList<QRect> positions = Positions();
    for (int i = 0; i < positions.size(); ++i) {
        p.setBrush(selected_.value(i) ? QColor(255, 128, 128) : QColor(Qt::white));
        p.drawRect(positions[i].adjusted(0, 0, -1, -1));
    }
}

void TSheetPicture::mousePressEvent(QMouseEvent *event)
{
    // In each row the first position under the pointer flips.
    const QPoint at = event->position().toPoint();
    const QList<QRect> positions = Positions();
    for (int row = 0; row < layout_.NumberDown; ++row) {
        for (int col = 0; col < layout_.NumberAcross; ++col) {
            const int i = row * layout_.NumberAcross + col;
            if (positions[i].contains(at)) {
                selected_[i] = !selected_[i];
                break;
            }
        }
    }
    update();
}

// --- TLabelPrintPrep

TLabelPrintPrep::TLabelPrintPrep(const TLayoutFields &layout, const TFineTuning &fineTuning, QWidget *parent)
    : QDialog(parent), layout_(layout), fineTuning_(fineTuning)
{
    setWindowTitle(QStringLiteral("Labels Print"));
    // One flag a position of this layout, however many there are.
    Selected = QList<bool>(qMax(0, layout_.NumberAcross) * qMax(0, layout_.NumberDown), true);

    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("Panel3"));
    hidden->hide();
    LabelPanel = new TZTessalyPanel32(hidden);
    LabelPanel->SetOwner(this);
    // The label's own size: what runs past it is clipped on paper, as on the screen.
    LabelPanel->resize(LabelSizeInPixels(layout_.LabelHeight, layout_.LabelWidth, ScreenPixelsPerInch()));

    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral(" Select Labels To Print"), this));
    PaintBox1 = new TSheetPicture(layout_, Selected, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    column->addWidget(PaintBox1, 0, Qt::AlignHCenter);
    auto *choice = new QHBoxLayout;
    SelectAll = new QPushButton(QStringLiteral("&All"), this);
    SelectAll->setObjectName(QStringLiteral("SelectAll"));
    Selectnone = new QPushButton(QStringLiteral("&None"), this);
    Selectnone->setObjectName(QStringLiteral("Selectnone"));
    choice->addWidget(SelectAll);
    choice->addWidget(Selectnone);
    column->addLayout(choice);

    auto *grid = new QGridLayout;
    PrinterCombo = new QComboBox(this);
    PrinterCombo->setObjectName(QStringLiteral("PrinterCombo"));
    const TPrinterList printers = InstalledPrinters();
    PrinterCombo->addItems(printers.names);
    PrinterCombo->setCurrentIndex(qMax(0, printers.names.indexOf(SelectedPrinter())));
    connect(PrinterCombo, &QComboBox::activated, this, [this] { SetSelectedPrinter(PrinterCombo->currentText()); });
    auto *printerLabel = new QLabel(QStringLiteral("P&rinter"), this);
    printerLabel->setBuddy(PrinterCombo);
    grid->addWidget(printerLabel, 0, 0);
    grid->addWidget(PrinterCombo, 0, 1);
    sNumberOfPagesToPrint = new QSpinBox(this);
    sNumberOfPagesToPrint->setObjectName(QStringLiteral("sNumberOfPagesToPrint"));
    sNumberOfPagesToPrint->setRange(1, 9999);
    auto *sheetsLabel = new QLabel(QStringLiteral("# of &Pages to print"), this);
    sheetsLabel->setBuddy(sNumberOfPagesToPrint);
    grid->addWidget(sheetsLabel, 1, 0);
    grid->addWidget(sNumberOfPagesToPrint, 1, 1);
    LabelsPerPageCaption = new QLabel(QStringLiteral("(%1 labels per page)").arg(Selected.size()), this);
    LabelsPerPageCaption->setObjectName(QStringLiteral("LabelsPerPageCaption"));
    grid->addWidget(LabelsPerPageCaption, 2, 1);
    column->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    PrintNow = new QPushButton(QStringLiteral("&Print"), this);
    PrintNow->setObjectName(QStringLiteral("PrintNow"));
    Previewbutton = new QPushButton(QStringLiteral("Pre&view"), this);
    Previewbutton->setObjectName(QStringLiteral("Previewbutton"));
    PrinterSetupButton = new QPushButton(QStringLiteral("&Setup"), this);
    PrinterSetupButton->setObjectName(QStringLiteral("PrinterSetupButton"));
    OKButton = new QPushButton(QStringLiteral("&Cancel"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Helpbutton"));
    ConnectHelp(help, this, hcPrintPreparation);
    for (QPushButton *b : {PrintNow, Previewbutton, PrinterSetupButton, OKButton, help}) buttons->addWidget(b);
    AttachWhatsThis(this, QStringLiteral("TLabelPrintPrep"), buttons);
    column->addLayout(buttons);

    connect(SelectAll, &QPushButton::clicked, this, [this] {
        Selected.fill(true);
        PaintBox1->update();
    });
    connect(Selectnone, &QPushButton::clicked, this, [this] {
        Selected.fill(false);
        PaintBox1->update();
    });
    connect(PrintNow, &QPushButton::clicked, this, [this] { DoPrint(false); });
    connect(Previewbutton, &QPushButton::clicked, this, [this] { DoPrint(true); });
    connect(PrinterSetupButton, &QPushButton::clicked, this, [this] {
        ShowPrinterSetup(this);
        PrinterCombo->setCurrentIndex(qMax(0, PrinterCombo->findText(SelectedPrinter())));
    });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TLabelPrintPrep::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    sNumberOfPagesToPrint->setValue(1);
}

QString TLabelPrintPrep::ProposedPdfFile() const
{
    if (!DesignFile.isEmpty()) {
        const QFileInfo design(DesignFile);
        return design.dir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    }
    if (!PdfFile.isEmpty()) return PdfFile;
    return QDir(LabelFilesFolder()).filePath(QStringLiteral("labels.pdf"));
}

bool TLabelPrintPrep::AnyChecked() const
{
    return Selected.contains(true);
}

bool TLabelPrintPrep::DoPrint(bool preview)
{
    if (!AnyChecked()) {
        ShowInfo(QStringLiteral("Need at least one label selected"));
        return false;
    }
    const QString printer = PrinterCombo->currentText();
    QString pdfPath;
    if (!preview && printer == PdfOutputName()) {
        TFileRequest request;
        request.save = true;
        request.title = QStringLiteral("Print to PDF File");
        const QFileInfo proposed(ProposedPdfFile());
        request.folder = proposed.absolutePath();
        request.proposedName = proposed.fileName();
        request.filter = QStringLiteral("PDF File (*.pdf)");
        request.defaultSuffix = QStringLiteral("pdf");
        const std::optional<QString> chosen = ChooseFile(request);
        if (!chosen) return false;
        pdfPath = PdfFile = *chosen;
    }
    const LabelLayout record = layout_.ToRecord();
    const TSheetJob job = MakeSheetJob(record, fineTuning_, Selected, sNumberOfPagesToPrint->value(), preview);

    std::unique_ptr<TReportPrinter> output =
        preview ? std::make_unique<TReportPrinter>(TReportPrinter::TPreviewOutput{})
                : std::make_unique<TReportPrinter>(printer, pdfPath);
    TReportPrinter &report = *output;
    PrepareOutput(report, record);
    LabelPanel->SetPrinting(true);
    LabelPanel->SetPreviewing(preview);
    LabelPanel->ResetAllCounters();
    TLabelPrinter status(report, *LabelPanel, job, this);
    ExecDialog(status);
    LabelPanel->SetPrinting(false);
    if (!status.Failure().isEmpty()) {
        ShowInfo(QStringLiteral("An error was encountered trying Print/Preview.\r (possibly Printer Driver related)"));
        return false;
    }
    if (report.Aborted()) return false;
    if (preview) {
        TPreviewForm previewForm(report.Pages(), report.PageInches(), report.PreviewDpi(), this);
        previewForm.ZoomRequest = 100;
        ExecDialog(previewForm);
    }
    return true;
}
