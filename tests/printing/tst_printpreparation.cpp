/*
 * Tests the print preparation dialog and the print runs started from it or from the main window:
 * the sheet picture and its clickable positions, printing to the PDF output, previews, lists with
 * copies taken from a column, barcodes that cannot be made, damaged layouts and the hand-over
 * files. No dialog waits for a person: each test sets a dialog driver that is handed every modal
 * dialog and clicks through it, a file chooser that answers with pdfPath, and a message responder
 * that collects texts. Each test gets a fresh temporary program folder, and cleanup resets all
 * four hooks. Results are read back from the PDF as text, page counts or pixels.
 */
#include "app/mainwindow.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/printsheet.h"
#include "objects/shapes/labelshapes.h"
#include "objects/text/textlabel.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "printing/filepreview.h"
#include "printing/previewform.h"
#include "printing/printpreparation.h"
#include "printing/printstatus.h"
#include "printing/reportprinter.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

class TestPrintPrep : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Texts given to the first and third slots of the message responder, in order; init clears it.
    QStringList messages;
    // The answer the file chooser gives to every request. init does not reset it, so a test that
    // prints to the PDF output sets it first.
    std::optional<QString> pdfPath;
    // The status window's text as DriveToPdf read it after the run finished.
    QString lastStatus;

    // Drives both dialogs of a print run: the preparation picks the PDF output and prints; the
    // status window is left to finish and closed with its "Ok".
    void DriveToPdf()
    {
        // The driver is called with each modal dialog in turn, and qobject_cast tells the
        // preparation dialog from the status window.
        SetDialogDriver([this](QDialog &dialog) {
            if (auto *prep = qobject_cast<TLabelPrintPrep *>(&dialog)) {
                prep->PrinterCombo->setCurrentText(PdfOutputName());
                QTest::mouseClick(prep->PrintNow, Qt::LeftButton);
                // Rejecting after the PrintNow click only closes the preparation dialog; the tests
                // that use this still find a finished run and a written PDF.
                prep->reject();
            } else if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                // Reading the label before the run ends would miss its final text; 20 seconds
                // bounds the wait.
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                lastStatus = status->RStatusLabel->text();
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            }
        });
    }
    // Hand-over files are numbered QX<n>.TMP in the program folder, as
    // handOverFilesTakeTheFirstFreeNumber shows; an empty list after a run means the run removed
    // its file.
    QStringList HandOverFiles() const { return QDir(dir->path()).entryList({QStringLiteral("QX*.TMP")}); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        OverrideProgramFolder(dir->path());
        messages.clear();
        // The second slot is left empty; only the first and third are collected.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, [this](const QString &t) { messages << t; }});
        // The request's folder and proposed name are ignored here; tests that check them set their
        // own chooser.
        SetFileChooser([this](const TFileRequest &) { return pdfPath; });
    }
    void cleanup()
    {
        // Empty functions put each hook back, so later tests get no clicks, printers or answers
        // from this one.
        SetPrinterListProvider({});
        SetDialogDriver({});
        SetFileChooser({});
        SetMessageResponder({});
    }

    void theSheetPictureIsAFifthOfTheSheet()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        // The default sheet is 8.5 inches wide, drawn at 19.2 pixels per inch with 10 pixels of
        // margin on each side: trunc(163.2) + 20 = 183.
        QCOMPARE(prep.PaintBox1->SheetSize().width(), 183); // trunc(8.5 x 19.2) + 20
        const QList<QRect> positions = prep.PaintBox1->Positions();
        QCOMPARE(positions.size(), 30);
        // The first label sits 0.188 in across and 0.5 in down: int(3.6096) + 10 = 13 and int(9.6)
        // + 10 = 19.
        QCOMPARE(positions.first().topLeft(), QPoint(int(0.188f * 19.2) + 10, int(0.5f * 19.2) + 10));
        QCOMPARE(prep.LabelsPerPageCaption->text(), QStringLiteral("(30 labels per page)"));
    }

    void clicksToggleAndNoneRefusesToPrint()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        prep.show();
        const QRect first = prep.PaintBox1->Positions().first();
        // A click on the centre of position 1 clears its flag and leaves position 2 selected.
        QTest::mouseClick(prep.PaintBox1, Qt::LeftButton, {}, first.center());
        QVERIFY(!prep.Selected[0]);
        QVERIFY(prep.Selected[1]);
        QTest::mouseClick(prep.Selectnone, Qt::LeftButton);
        QVERIFY(!prep.AnyChecked());
        // With nothing selected DoPrint refuses before any output and gives exactly one message.
        QVERIFY(!prep.DoPrint(false));
        QCOMPARE(messages, QStringList{QStringLiteral("Need at least one label selected")});
        QTest::mouseClick(prep.SelectAll, Qt::LeftButton);
        QVERIFY(prep.AnyChecked());
    }

    void largeSheetsGetFlagsForEveryPosition()
    {
        TLayoutFields layout = DefaultLayout();
        layout.NumberAcross = 30;
        // Selected and the picture each get one entry per position, 30 x 40, with nothing capped.
        layout.NumberDown = 40; // 1,200 positions
        TLabelPrintPrep prep(layout, {0, 0, 0, 0});
        QCOMPARE(prep.Selected.size(), 1200);
        QCOMPARE(prep.PaintBox1->Positions().size(), 1200);
    }

    void printingFromTheWindowFillsThePdfAndRemovesTheHandOverFile()
    {
        TQXMainScreen window;
        window.FormActivate();
        auto *label = new TZPLabel;
        label->Loaded();
        window.LabelPanel->AddObject(label, QRect(10, 10, 142, 33));
        label->SetCaption(QStringLiteral("Printed"));
        pdfPath = dir->filePath(QStringLiteral("out.pdf"));
        DriveToPdf();
        // The window's print command opens the preparation dialog, where DriveToPdf picks the PDF
        // output and prints one sheet.
        window.mnuPrintClick();
        QCOMPARE(lastStatus, QStringLiteral("Label Print Completed!"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {*pdfPath, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        // The single text label repeats on all 30 positions of the default sheet, so its caption
        // appears 30 times.
        QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardOutput()).count(QStringLiteral("Printed")), 30);
        QVERIFY(HandOverFiles().isEmpty());
        // Printing does not add to the window's panel, whatever copies it makes for the sheet.
        QCOMPARE(window.LabelPanel->Objects().size(), 1); // the design itself is untouched
    }

    void everythingOnTheLabelIsPrinted()
    {
        // A black block in the label's lower right corner, where only the label's own size
        // lets it through the clip that keeps objects on their label.
        TQXMainScreen window;
        window.FormActivate();
        auto *block = new TZLabelShapes;
        block->Loaded();
        // The block covers x 180 to 240 and y 60 to 90 in the label's own pixels.
        window.LabelPanel->AddObject(block, QRect(180, 60, 60, 30));
        block->Brush()->SetColor(clBlack);
        pdfPath = dir->filePath(QStringLiteral("corner.pdf"));
        DriveToPdf();
        window.mnuPrintClick();
        QCOMPARE(lastStatus, QStringLiteral("Label Print Completed!"));
        // At 96 dpi the first label's corner is at (0.188, 0.5) inches.
        const QImage page = PageAt96Dpi(*pdfPath);
        // 0.188 x 96 rounds to 18, and the label's top is 0.5 x 96 = 48, so (228, 123) is the
        // block's centre at (210, 75) within the first label.
        QVERIFY(qGray(page.pixel(qRound(0.188 * 96) + 210, 48 + 75)) < 128);
    }

    void aPdfIsOfferedBesideTheDesignAndThePrinterIsRemembered()
    {
        // Two printers, with Office as the default and the PDF output last.
        SetPrinterListProvider([] { return TPrinterList{{QStringLiteral("Office"), PdfOutputName()}, QStringLiteral("Office")}; });
        SetSelectedPrinter(QStringLiteral("Office"));
        QList<TFileRequest> requests;
        SetFileChooser([&](const TFileRequest &request) {
            requests << request;
            return std::optional<QString>(dir->filePath(QStringLiteral("out.pdf")));
        });
        QStringList offeredPrinters;
        SetDialogDriver([&](QDialog &dialog) {
            if (auto *prep = qobject_cast<TLabelPrintPrep *>(&dialog)) {
                // Records which printer the dialog offers before the test moves to the PDF output.
                offeredPrinters << prep->PrinterCombo->currentText();
                prep->PrinterCombo->setFocus();
                QTest::keyClick(prep->PrinterCombo, Qt::Key_End); // the PDF output, last in the list
                QTest::mouseClick(prep->PrintNow, Qt::LeftButton);
                prep->reject();
            } else if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            }
        });
        QDir(dir->path()).mkdir(QStringLiteral("designs"));
        const QString design = dir->filePath(QStringLiteral("designs/Party invitations.qx"));
        {
            TQXMainScreen window;
            window.FormActivate();
            // Saving gives the design a folder and a name that the PDF request is built from.
            QVERIFY(window.SaveLabelFile(design));
            window.CurrentFileName = design;
            window.mnuPrintClick();
        }
        // One print run to the PDF output asks for a file exactly once.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(QDir(requests[0].folder), QDir(dir->filePath(QStringLiteral("designs"))));
        // The proposed name is the design's base name with .pdf in place of .qx, in the design's
        // own folder.
        QCOMPARE(requests[0].proposedName, QStringLiteral("Party invitations.pdf"));
        QVERIFY(QFile::exists(dir->filePath(QStringLiteral("out.pdf"))));
        const TProfileFile ini(PreferencesPath());
        // Both the printer chosen and the PDF file are saved in the Printer section of the
        // preferences.
        QCOMPARE(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("Name"), QString()), PdfOutputName());
        QCOMPARE(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), QString()),
                 dir->filePath(QStringLiteral("out.pdf")));

        // The next start prints on the PDF output again and offers the last file for an untitled design.
        SetSelectedPrinter(QStringLiteral("Office"));
        {
            TQXMainScreen window;
            window.FormActivate();
            window.mnuPrintClick();
        }
        // The second run offers the PDF output saved by the first, even though Office was selected
        // again before it.
        QCOMPARE(offeredPrinters, QStringList({"Office", PdfOutputName()}));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(QDir(requests[1].folder), QDir(dir->path()));
        // With no design file, the request falls back to the folder and name of the last PDF
        // written.
        QCOMPARE(requests[1].proposedName, QStringLiteral("out.pdf"));
    }

    void aFailedPrintIsReportedAndCleansUp()
    {
        TQXMainScreen window;
        window.FormActivate();
        // The folder does not exist, so writing the PDF fails.
        pdfPath = dir->filePath(QStringLiteral("no/such/folder/out.pdf"));
        DriveToPdf();
        window.mnuPrintClick();
        QVERIFY(messages.contains(QStringLiteral("An error was encountered trying Print/Preview.\r (possibly Printer Driver related)")));
        // The hand-over file is removed on failure as well as on success.
        QVERIFY(HandOverFiles().isEmpty());
    }

    // A settings folder where nothing can be written (here a file stands where the folders
    // would be, which stops root too) is named as such, not blamed on the printer.
    void anUnwritableHandOverFileIsNamedNotBlamedOnThePrinter()
    {
        TQXMainScreen window;
        window.FormActivate();
        const QString blocked = dir->filePath(QStringLiteral("a-file"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // XDG_DATA_HOME decides the user's data folder, so it is pointed at the file along with
        // the program folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
        OverrideProgramFolder(blocked);
        // Any dialog that still opens is closed at once.
        SetDialogDriver([](QDialog &dialog) { dialog.reject(); });
        messages.clear();
        window.mnuPrintClick();
        OverrideProgramFolder(dir->path());
        // Restoring both before the check keeps a failing QCOMPARE, which returns from the test,
        // from leaving the environment changed for the tests after it.
        dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
        // The name is the data folder plus Tessaly, with 0 as the first free number.
        QCOMPARE(messages, QStringList{QStringLiteral("Unable to write to ") + blocked + QStringLiteral("/Tessaly/QX0.TMP")});
    }

    void aPreviewShowsOneSheetAndZoomsByClicks()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        auto *label = new TZPLabel;
        label->Loaded();
        prep.LabelPanel->AddObject(label, QRect(10, 10, 142, 33));
        QStringList captions;
        bool pageButtonsShown = true;
        int pages = 0;
        SetDialogDriver([&](QDialog &dialog) {
            if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            } else if (auto *preview = qobject_cast<TPreviewForm *>(&dialog)) {
                captions << preview->windowTitle();
                pageButtonsShown = preview->sbNextPage->isVisible();
                pages = preview->FilePreview1->Pages();
                // A left click zooms in by 10 percent and a right click zooms back out, as the
                // three captions show.
                QTest::mouseClick(preview->FilePreview1->PageView(), Qt::LeftButton);
                captions << preview->windowTitle();
                QTest::mouseClick(preview->FilePreview1->PageView(), Qt::RightButton);
                captions << preview->windowTitle();
                QTest::mouseClick(preview->CloseButton, Qt::LeftButton);
            }
        });
        // Five pages are asked for, yet without a list the preview holds one sheet and hides its
        // page buttons.
        prep.sNumberOfPagesToPrint->setValue(5);
        QVERIFY(prep.DoPrint(true));
        QCOMPARE(pages, 1);
        QVERIFY(!pageButtonsShown);
        QCOMPARE(captions, QStringList({"Preview Page 1 of 1 ( 100% )", "Preview Page 1 of 1 ( 110% )",
                                        "Preview Page 1 of 1 ( 100% )"}));
    }

    // A design of one text label "${Name} ${Missing}" printed from a list of `count` names, the
    // n-th with n % 3 copies in its Qty column.
    QString NamesList(int count, const QString &badLine = {})
    {
        QString text = QStringLiteral("Name,Qty\n");
        // N1 gets 1 copy, N2 gets 2, N3 gets 0, and so on in turns of three.
        for (int n = 1; n <= count; ++n) text += QStringLiteral("N%1,%2\n").arg(n).arg(n % 3);
        text += badLine;
        const QString path = dir->filePath(QStringLiteral("names.csv"));
        QFile file(path);
        // An empty path tells the caller the list could not be written.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return {};
        return path;
    }
    static TMergeSource ListSource(const QString &path)
    {
        // Only the path is set; the copies column and other fields keep their defaults.
        TMergeSource source;
        source.path = path;
        return source;
    }
    void AddFieldLabel(TZBasePanel &panel)
    {
        auto *label = new TZPLabel;
        label->Loaded();
        panel.AddObject(label, QRect(10, 10, 200, 33));
        label->SetCaption(QStringLiteral("${Name} ${Missing}"));
    }

    // Printing goes on past a barcode that cannot be made; the status names its labels, the
    // first ten of them one by one.
    void theStatusNamesTheLabelsWhoseBarcodeWasLeftOut()
    {
        TQXMainScreen window;
        window.FormActivate();
        auto *barcode = new TZBarcodeLabel;
        barcode->Loaded();
        window.LabelPanel->AddObject(barcode, QRect(10, 10, 200, 60));
        barcode->SetSymbology(QStringLiteral("ean13"));
        // EAN-13 needs 12 or 13 digits, so "123" fails on every one of the 30 labels.
        barcode->SetData(QStringLiteral("123"));
        pdfPath = dir->filePath(QStringLiteral("barcodes.pdf"));
        DriveToPdf();
        window.mnuPrintClick();
        QStringList expected{QStringLiteral("Label Print Completed!")};
        // Ten labels are named one by one and the other 20 are counted in one line.
        for (int label = 1; label <= 10; ++label)
            expected << QStringLiteral("Label %1 on sheet 1: EAN-13 takes 12 or 13 digits").arg(label);
        expected << QStringLiteral("... and 20 more labels like these");
        QCOMPARE(lastStatus.split(u'\n'), expected);
        // The run still writes the PDF, leaving out only the barcode.
        QVERIFY(QFileInfo(*pdfPath).size() > 0);
    }

    void theWindowPrintsFromItsListWithCopiesFromAColumn()
    {
        TQXMainScreen window;
        window.FormActivate();
        AddFieldLabel(*window.LabelPanel);
        window.MergeSource.path = NamesList(40);
        // Clearing the flag here means ChangesMade at the end can only come from the preparation
        // dialog.
        window.SetChangesMade(false);
        pdfPath = dir->filePath(QStringLiteral("list.pdf"));
        QString caption;
        bool pagesShown = true;
        SetDialogDriver([&](QDialog &dialog) {
            if (auto *prep = qobject_cast<TLabelPrintPrep *>(&dialog)) {
                // With a list the number of sheets follows from the list, so the page count spin
                // box is hidden.
                pagesShown = prep->sNumberOfPagesToPrint->isVisibleTo(prep);
                prep->PrinterCombo->setCurrentText(PdfOutputName());
                prep->sStartPosition->setValue(29); // two positions left on the first sheet
                QTest::mouseClick(prep->CopiesFromField, Qt::LeftButton);
                prep->CopiesField->setCurrentText(QStringLiteral("Qty"));
                // The caption reads "Counting" while the copies are being added up; QTRY waits
                // until the count is done.
                QTRY_VERIFY(!prep->ListCaption->text().startsWith(QStringLiteral("Counting")));
                caption = prep->ListCaption->text();
                QTest::mouseClick(prep->PrintNow, Qt::LeftButton);
                prep->reject();
            } else if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                lastStatus = status->RStatusLabel->text();
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            }
        });
        window.mnuPrintClick();
        QVERIFY(!pagesShown);
        // 40 names: 13 with no copies, 14 with one, 13 with two; 40 labels after the 2 on the
        // first sheet fill 38 / 30 -> two more sheets.
        QCOMPARE(caption, QStringLiteral("40 labels on 3 sheets"));
        // An unknown field is printed as typed, and the status names the list it was missing from.
        QCOMPARE(lastStatus, QStringLiteral("Label Print Completed!\nThe list %1 has no field \"Missing\": printed as typed")
                                 .arg(window.MergeSource.path));
        const QString text = CommandOutput(QStringLiteral("pdftotext"), {*pdfPath, QStringLiteral("-")});
        QCOMPARE(text.count(QStringLiteral("N1 ${Missing}")), 1);
        QCOMPARE(text.count(QStringLiteral("N2 ${Missing}")), 2);
        // N3 has 0 copies in its Qty column, so it is not printed at all.
        QCOMPARE(text.count(QStringLiteral("N3 ${Missing}")), 0);
        QCOMPARE(text.count(QStringLiteral("${Missing}")), 40);
        QVERIFY(CommandOutput(QStringLiteral("pdfinfo"), {*pdfPath}).contains(QRegularExpression(QStringLiteral("Pages: +3\n"))));
        // The copies chosen are the design's.
        QCOMPARE(window.MergeSource.copiesColumn, QStringLiteral("Qty"));
        // Choosing a copies column changes the design, so it is marked as changed.
        QVERIFY(window.ChangesMade);
    }

    void aPreviewFromAListPagesThroughItsSheets()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        AddFieldLabel(*prep.LabelPanel);
        // 70 names give 24 with one copy, 23 with two and 23 with none: 70 labels, or 3 sheets of
        // 30.
        prep.SetSource(ListSource(NamesList(70)));
        int pages = 0;
        bool pageButtonsShown = false;
        SetDialogDriver([&](QDialog &dialog) {
            if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            } else if (auto *preview = qobject_cast<TPreviewForm *>(&dialog)) {
                pages = preview->FilePreview1->Pages();
                pageButtonsShown = preview->sbNextPage->isVisible();
                QTest::mouseClick(preview->CloseButton, Qt::LeftButton);
            }
        });
        QCOMPARE(prep.ListCaption->text(), QStringLiteral("70 labels on 3 sheets"));
        // Starting past the last label selected would print a blank first sheet: refused.
        prep.sStartPosition->setValue(30);
        // Clearing position 30 leaves nothing selected from the start position on.
        prep.Selected[29] = false;
        QVERIFY(!prep.DoPrint(true));
        QCOMPARE(messages, QStringList{"No label is selected from label 30 on: select one, or start at an earlier label."});
        // The refusal comes before any run, so no preview is opened.
        QCOMPARE(pages, 0);
        prep.sStartPosition->setValue(1);
        prep.Selected[29] = true;
        QVERIFY(prep.DoPrint(true));
        // Starting at 1 prints all three sheets, and the page buttons show for more than one.
        QCOMPARE(pages, 3);
        QVERIFY(pageButtonsShown);
    }

    void aBadRecordStopsThePrintAndNamesItsLine()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        AddFieldLabel(*prep.LabelPanel);
        prep.SetSource(ListSource(NamesList(5, QStringLiteral("\"N6,1\n"))));
        // The list is read when it is set, so its fault shows in the caption before any print.
        QVERIFY(prep.ListCaption->text().contains(QStringLiteral("line 7")));
        pdfPath = dir->filePath(QStringLiteral("bad.pdf"));
        DriveToPdf();
        // DoPrint is called directly, without the dialog being run, so the printer is chosen here.
        prep.PrinterCombo->setCurrentText(PdfOutputName());
        QVERIFY(!prep.DoPrint(false));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("line 7")), qPrintable(messages[0]));
        // The bad record stops the run before any PDF is written.
        QVERIFY(!QFile::exists(*pdfPath));
    }

    void stoppingAPreviewShowsNoPreview()
    {
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        QString closing;
        bool previewShown = false;
        SetDialogDriver([&](QDialog &dialog) {
            if (auto *status = qobject_cast<TLabelPrinter *>(&dialog)) {
                // While running, the status window's button reads Stop.
                QCOMPARE(status->CancelButton->text(), QStringLiteral("Stop"));
                QTest::mouseClick(status->CancelButton, Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(status->Finished(), 20000);
                closing = status->RStatusLabel->text();
            } else if (qobject_cast<TPreviewForm *>(&dialog)) {
                previewShown = true;
            }
        });
        QVERIFY(!prep.DoPrint(true));
        // Stopping during a preview leaves a status text that starts with a line break.
        QCOMPARE(closing, QStringLiteral("\nLabel Preview Canceled!"));
        QVERIFY(!previewShown);
    }

    void printerSetupChoosesThePrinterForLaterRuns()
    {
        TQXMainScreen window;
        window.FormActivate();
        SetSelectedPrinter(PdfOutputName());
        bool shown = false;
        SetDialogDriver([&](QDialog &dialog) {
            auto *setup = qobject_cast<QPrintDialog *>(&dialog);
            shown = setup != nullptr;
            if (setup) { // the dialog's own controls
                // Qt's own print dialog names its copies spin box "copies".
                setup->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(3);
            }
            dialog.accept();
        });
        window.mnuPrintSetupClick();
        QVERIFY(shown);
        // Whatever the dialog chose is what later runs use, options and all.
        QVERIFY(InstalledPrinters().names.contains(SelectedPrinter()));
        TLabelPrintPrep prep(DefaultLayout(), {0, 0, 0, 0});
        QCOMPARE(prep.PrinterCombo->currentText(), SelectedPrinter());
        TReportPrinter job(SelectedPrinter(), dir->filePath(QStringLiteral("job.pdf")));
        // The options chosen in the dialog, 3 copies here, go with the printer to later print
        // jobs.
        QCOMPARE(job.Options().copies, 3);
        SetSelectedPrinter(QStringLiteral("another printer"));
        // A printer that was never set up in the dialog has no chosen options.
        QVERIFY(!ChosenPrinterOptions(QStringLiteral("another printer")));
    }

    void printingLeavesTheObjectClipboardAlone()
    {
        TQXMainScreen window;
        window.FormActivate();
        auto *label = new TZPLabel;
        label->Loaded();
        window.LabelPanel->AddObject(label, QRect(10, 10, 142, 33));
        window.LabelPanel->Handle()->SelectObject(label);
        // Cutting puts the label on the object clipboard and takes it off the panel.
        window.LabelPanel->SelectionCommand(TZBasePanel::CutCommand);
        QVERIFY(window.LabelPanel->Objects().isEmpty());
        SetDialogDriver([](QDialog &dialog) { dialog.reject(); });
        window.mnuPrintClick();
        // Pasting after the print run brings the label back, so printing did not replace the
        // clipboard.
        window.LabelPanel->SelectionCommand(TZBasePanel::PasteCommand);
        QCOMPARE(window.LabelPanel->Objects().size(), 1);
    }

    void aDamagedLayoutIsRefusedBeforePrinting()
    {
        TQXMainScreen window;
        window.FormActivate();
        window.Layout.NumberAcross = 100000;
        window.Layout.NumberDown = 100000; // their product overflows 32 bits
        bool prepShown = false;
        SetDialogDriver([&](QDialog &dialog) {
            prepShown = true;
            dialog.reject();
        });
        window.mnuPrintClick();
        // The layout check comes before the preparation dialog opens, and gives exactly one
        // message.
        QVERIFY(!prepShown);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.last().contains(QStringLiteral("cannot be printed: the sheet has too many labels")),
                 qPrintable(messages.last()));
    }

    void handOverFilesTakeTheFirstFreeNumber()
    {
        TQXMainScreen window;
        // The window is not activated here; only the file name is checked, and QX0 being taken
        // moves it to QX1.
        QFile(dir->filePath(QStringLiteral("QX0.TMP"))).open(QIODevice::WriteOnly);
        QCOMPARE(window.HandOverFileName(), dir->filePath(QStringLiteral("QX1.TMP")));
    }
};

QTEST_MAIN(TestPrintPrep)
#include "tst_printpreparation.moc"
