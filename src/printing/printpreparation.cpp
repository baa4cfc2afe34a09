/*
 * Builds the dialog where the user picks which positions of a label sheet to print, the printer,
 * and either a number of sheets or the options of a merge list, then runs the print or preview.
 * TSheetPicture draws the sheet at a fifth of its size and flips positions in the Selected list it
 * holds by reference, so the dialog and the picture always see the same flags. With a list set by
 * SetSource, option changes update source_ and a short timer recounts the list's labels. DoPrint
 * turns the layout, fine-tuning and flags into a sheet job. It runs that job through a status
 * dialog on a report printer and opens the preview form for preview runs.
 */
#include "printing/printpreparation.h"

#include "help/whatsthis.h"
#include "platform/helptopic.h"

#include "design/toolpanel.h"
#include "merge/listrun.h"
#include "platform/commondialogs.h"
#include "platform/counted.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

// --- TSheetPicture

TSheetPicture::TSheetPicture(const TLayoutFields &layout, QList<bool> &selected, QWidget *parent)
    : QWidget(parent), layout_(layout), selected_(selected), scale_(0.2 * ScreenPixelsPerInch())
{
    // At 96 screen pixels per inch the scale is 19.2 pixels per inch, so an 8.5 by 11 inch page
    // draws 163 by 211 pixels, and the fixed size adds a 10-pixel border on each side.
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
            // Each length is converted on its own, so positions drift from the exact pitch. At
            // 19.2 pixels per inch a 2.75-inch pitch is 52 pixels, and the fourth column starts
            // 156 pixels over rather than 158.
            int left = T(layout_.LeftMargin) + col * T(layout_.HorizontalPitch) + 10;
            // The gutter shifts the second half: with 4 across, columns 2 and 3 move; with 3
            // across, columns 1 and 2 move, since 3/2 is 1.
            if (layout_.HorizontalGutter > 0 && col + 1 > layout_.NumberAcross / 2) left += T(layout_.HorizontalGutter);
            int top = T(layout_.TopMargin) + row * T(layout_.VerticalPitch) + 10;
            if (layout_.VerticalGutter > 0 && row + 1 > layout_.NumberDown / 2) top += T(layout_.VerticalGutter);
            // Rectangles are listed row by row, so index row x NumberAcross + column matches the
            // flags in Selected and the positions PrintLabelSheets walks.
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
        // Selected positions fill pink; an index past the end of the flags reads as false and
        // stays white.
        p.setBrush(selected_.value(i) ? QColor(255, 128, 128) : QColor(Qt::white));
        // Shrunk by one pixel because a 1-pixel pen draws a rectangle one pixel wider and taller
        // than its size.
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
                // selected_ is the dialog's Selected, so this flip changes what prints; Changed
                // lets the dialog recount a list.
                selected_[i] = !selected_[i];
                emit Changed();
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

    // The label panel lives on a hidden widget: it renders labels for printing without appearing
    // in the dialog.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("Panel3"));
    hidden->hide();
    LabelPanel = new TZTessalyPanel32(hidden);
    LabelPanel->SetOwner(this);
    // The label's own size: what runs past it is clipped on paper, as on the screen.
    LabelPanel->resize(LabelSizeInPixels(layout_.LabelHeight, layout_.LabelWidth, ScreenPixelsPerInch()));

    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral(" Select Labels To Print"), this));
    // The picture keeps a reference to Selected, which is why Selected is sized first.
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
    // A stored printer that is no longer installed gives index -1, so the first printer is shown
    // instead.
    PrinterCombo->setCurrentIndex(qMax(0, printers.names.indexOf(SelectedPrinter())));
    // activated fires only on a user's choice, so setting the index in code does not store a
    // selection.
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
    // Remembered so SetSource can hide the sheet-count row while a list is set.
    pagesRow_[0] = sheetsLabel;
    pagesRow_[1] = sNumberOfPagesToPrint;
    // Counts every position of the sheet, selected or not.
    LabelsPerPageCaption = new QLabel(QStringLiteral("(%1 labels per page)").arg(Selected.size()), this);
    LabelsPerPageCaption->setObjectName(QStringLiteral("LabelsPerPageCaption"));
    grid->addWidget(LabelsPerPageCaption, 2, 1);
    column->addLayout(grid);
    ListGroup = BuildListGroup();
    column->addWidget(ListGroup);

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

    // The buttons emit the picture's Changed just as a click does, so a list recount follows.
    connect(SelectAll, &QPushButton::clicked, this, [this] {
        Selected.fill(true);
        PaintBox1->update();
        emit PaintBox1->Changed();
    });
    connect(Selectnone, &QPushButton::clicked, this, [this] {
        Selected.fill(false);
        PaintBox1->update();
        emit PaintBox1->Changed();
    });
    connect(PrintNow, &QPushButton::clicked, this, [this] { DoPrint(false); });
    connect(Previewbutton, &QPushButton::clicked, this, [this] { DoPrint(true); });
    connect(PrinterSetupButton, &QPushButton::clicked, this, [this] {
        // The return value is ignored: after OK or Cancel the combo is set to whatever printer is
        // now selected, or to the first entry when that name is not listed.
        ShowPrinterSetup(this);
        PrinterCombo->setCurrentIndex(qMax(0, PrinterCombo->findText(SelectedPrinter())));
    });
    // OKButton is labelled Cancel and closes the dialog without printing.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *TLabelPrintPrep::BuildListGroup()
{
    auto *group = new QGroupBox(QStringLiteral("From the list"), this);
    group->setObjectName(QStringLiteral("ListGroup"));
    auto *grid = new QGridLayout(group);
    sStartPosition = new QSpinBox(group);
    sStartPosition->setObjectName(QStringLiteral("sStartPosition"));
    // One start value per position, and at least 1 even for a sheet with no positions.
    sStartPosition->setRange(1, qMax(1, int(Selected.size())));
    auto *startLabel = new QLabel(QStringLiteral("S&tart at label"), group);
    startLabel->setBuddy(sStartPosition);
    grid->addWidget(startLabel, 0, 0);
    grid->addWidget(sStartPosition, 0, 1);
    CopiesNumber = new QRadioButton(QStringLiteral("C&opies of each record"), group);
    CopiesNumber->setObjectName(QStringLiteral("CopiesNumber"));
    sCopies = new QSpinBox(group);
    sCopies->setObjectName(QStringLiteral("sCopies"));
    sCopies->setRange(1, kMostCopies);
    CopiesFromField = new QRadioButton(QStringLiteral("Copies from &field"), group);
    CopiesFromField->setObjectName(QStringLiteral("CopiesFromField"));
    CopiesField = new QComboBox(group);
    CopiesField->setObjectName(QStringLiteral("CopiesField"));
    grid->addWidget(CopiesNumber, 1, 0);
    grid->addWidget(sCopies, 1, 1);
    grid->addWidget(CopiesFromField, 2, 0);
    grid->addWidget(CopiesField, 2, 1);
    ListCaption = new QLabel(group);
    ListCaption->setObjectName(QStringLiteral("ListCaption"));
    ListCaption->setWordWrap(true);
    grid->addWidget(ListCaption, 3, 0, 1, 2);
    group->hide();

    // Counting reads the whole list: once the user has paused, not at every step of a spin box.
    countLater_ = new QTimer(this);
    countLater_->setSingleShot(true);
    // start() on a running timer restarts it, so a quick run of spin clicks triggers one count,
    // 150 ms after the last click.
    countLater_->setInterval(150);
    connect(countLater_, &QTimer::timeout, this, &TLabelPrintPrep::CountListLabels);
    auto changed = [this] { ReadListOptions(); };
    connect(sStartPosition, &QSpinBox::valueChanged, this, changed);
    connect(sCopies, &QSpinBox::valueChanged, this, changed);
    connect(CopiesNumber, &QRadioButton::toggled, this, changed);
    connect(CopiesField, &QComboBox::currentIndexChanged, this, changed);
    // PaintBox1 must exist before this is called, as the constructor ensures.
    connect(PaintBox1, &TSheetPicture::Changed, this, changed);
    return group;
}

void TLabelPrintPrep::SetSource(const TMergeSource &source)
{
    source_ = source;
    // Without a list the sheet count shows; with one the list group shows instead.
    for (QWidget *widget : pagesRow_) widget->setVisible(source.IsEmpty());
    ListGroup->setVisible(!source.IsEmpty());
    if (source.IsEmpty()) return;
    // Blocked so that filling these widgets does not call ReadListOptions. That call would rewrite
    // source_ from half-filled widgets and start the timer; instead the count runs once at the
    // end.
    const QSignalBlocker blockers[] = {QSignalBlocker(sCopies), QSignalBlocker(CopiesNumber), QSignalBlocker(CopiesField)};
    CopiesField->clear();
    CopiesField->addItems(TListRun(source).FieldNames());
    const int column = CopiesField->findText(source.copiesColumn);
    // A copies column the list lacks gives -1: the combo shows its first field, but fixed copies
    // are checked.
    CopiesField->setCurrentIndex(qMax(0, column));
    CopiesFromField->setEnabled(CopiesField->count() > 0);
    CopiesField->setEnabled(CopiesField->count() > 0);
    (column >= 0 ? CopiesFromField : CopiesNumber)->setChecked(true);
    // Out-of-range copies are clamped, so 0 becomes 1.
    sCopies->setValue(qBound(1, source.copies, kMostCopies));
    // What the dialog shows is what prints: a copies field the list no longer has is dropped.
    source_.copies = sCopies->value();
    source_.copiesColumn = column >= 0 ? source.copiesColumn : QString();
    // Counted at once rather than through the timer, so the caption is filled without waiting.
    CountListLabels();
}

void TLabelPrintPrep::ReadListOptions()
{
    if (source_.IsEmpty()) return;
    source_.copies = sCopies->value();
    source_.copiesColumn = CopiesFromField->isChecked() ? CopiesField->currentText() : QString();
    ListCaption->setText(QStringLiteral("Counting the labels..."));
    countLater_->start();
}

void TLabelPrintPrep::CountListLabels()
{
    // Stopped so that a direct call, as from SetSource, cancels a count still pending.
    countLater_->stop();
    TListRun list(source_);
    const std::optional<qint64> labels = list.CountLabels();
    if (!labels) {
        ListCaption->setText(list.Problem());
        return;
    }
    // The start spin box counts from 1; SheetsForLabels counts from 0.
    const qint64 sheets = SheetsForLabels(*labels, Selected, sStartPosition->value() - 1);
    ListCaption->setText(QStringLiteral("%1 on %2").arg(Counted(*labels, "label", "labels"), Counted(sheets, "sheet", "sheets")));
}

void TLabelPrintPrep::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The sheet count goes back to 1 every time the dialog is shown.
    sNumberOfPagesToPrint->setValue(1);
}

QString TLabelPrintPrep::ProposedPdfFile() const
{
    // The design's folder comes first: a design file shelf.v2.lbl proposes shelf.v2.pdf beside it.
    // Failing that comes the last PDF chosen, then labels.pdf in the label files folder.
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
    // Only a real print to the PDF entry asks for a file; previews never write one.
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
        // Remembered so the next proposal offers it when there is no design file.
        pdfPath = PdfFile = *chosen;
    }
    if (!source_.IsEmpty() && !Selected.mid(sStartPosition->value() - 1).contains(true)) {
        // A first sheet with nothing to fill would go through the printer blank.
        ShowInfo(QStringLiteral("No label is selected from label %1 on: select one, or start at an earlier label.")
                     .arg(sStartPosition->value()));
        return false;
    }
    const LabelLayout record = layout_.ToRecord();
    TSheetJob job = MakeSheetJob(record, fineTuning_, Selected, sNumberOfPagesToPrint->value(), preview);
    std::optional<TListRun> list;
    std::optional<TMergeScope> merging;
    QString listFailure;
    if (!source_.IsEmpty()) {
        list.emplace(source_);
        if (!list->Problem().isEmpty()) {
            ShowInfo(list->Problem());
            return false;
        }
        merging.emplace(list->Record());
        // These lambdas capture list and listFailure by reference, so the job must not be used
        // after this call returns.
        job.nextRecord = [&] {
            try {
                return list->Next();
            } catch (const TListError &error) {
                // The list's own message is kept for the report below; rethrowing still fails the
                // run.
                listFailure = QString::fromStdString(error.what());
                throw;
            }
        };
        job.firstPosition = sStartPosition->value() - 1;
        job.remarks = [&] { return list->Notes(); };
    }

    // A preview records pages for the preview form; a print goes to the named printer, with
    // pdfPath set only for the PDF entry.
    std::unique_ptr<TReportPrinter> output =
        preview ? std::make_unique<TReportPrinter>(TReportPrinter::TPreviewOutput{})
                : std::make_unique<TReportPrinter>(printer, pdfPath);
    TReportPrinter &report = *output;
    PrepareOutput(report, record);
    LabelPanel->SetPrinting(true);
    LabelPanel->SetPreviewing(preview);
    // Counters restart so each run numbers from the beginning, whatever earlier runs advanced.
    LabelPanel->ResetAllCounters();
    TLabelPrinter status(report, *LabelPanel, job, this);
    ExecDialog(status);
    // Printing mode ends before any result is checked, so it is also cleared after a failure or an
    // abort.
    LabelPanel->SetPrinting(false);
    if (!status.Failure().isEmpty()) {
        // A list error is reported in its own words; any other failure gets the generic driver
        // message.
        ShowInfo(!listFailure.isEmpty() ? listFailure
                                        : QStringLiteral("An error was encountered trying Print/Preview.\r (possibly Printer Driver related)"));
        return false;
    }
    if (report.Aborted()) return false;
    if (preview) {
        TPreviewForm previewForm(report.Pages(), report.PageInches(), report.PreviewDpi(), this);
        // Preview runs open at 100 per cent rather than the whole-page default.
        previewForm.ZoomRequest = 100;
        ExecDialog(previewForm);
    }
    return true;
}
