/*
 * Prints label sheets through TReportPrinter into PDF files in a temporary directory, then reads
 * them back with pdftotext and pdfinfo to see where every copy of a label's text landed. The
 * checks cover layout rows and columns, gutters, fine-tuning nudges, chosen positions repeated
 * over sheets, previews, paper size, clipping to the label, the document title, closing messages,
 * aborts and output that cannot be written. init gives every test a fresh panel holding one text
 * label captioned "Mark", and cleanup destroys it. Print resets the panel's counters, runs
 * PrintLabelSheets inside Execute and returns the PDF's path. Words then turns pdftotext's boxes
 * into inch positions.
 */
#include "design/toolpanel.h"
#include "objects/printsheet.h"
#include "objects/shapes/labelshapes.h"
#include "objects/text/textlabel.h"
#include "platform/printers.h"
#include "platform/programfolder.h"
#include "printing/reportprinter.h"
#include "printing/sheetjob.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSheetPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated by init before every test and destroyed by cleanup after it, so objects one test
    // adds, such as the black block, never reach another test.
    std::unique_ptr<TZTessalyPanel32> panel;

    // A word box's top left corner, in inches from the page's top left, got from pdftotext's
    // points by dividing by 72.
    struct TWord
    {
        double x, y; // inches
    };
    // Where each copy of a word landed in the PDF, in reading order.
    QList<TWord> Words(const QString &pdf, const QString &word)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // If the tool fails, its output is empty and the list comes back empty, which the callers'
        // counts then catch.
        pdftotext.waitForFinished();
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The third group is the word's whole text; only exact matches count, so a longer word
        // that contains it is left out.
        static const QRegularExpression box(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)<"));
        QList<TWord> words;
        for (auto it = box.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(3) == word) words << TWord{m.captured(1).toDouble() / 72, m.captured(2).toDouble() / 72};
        }
        return words;
    }
    QString Print(const TSheetJob &job, QString *lastStatus = nullptr)
    {
        // A random number in each name keeps tests that print twice, such as the fine-tuning one,
        // from writing over their own earlier output.
        const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(QRandomGenerator::global()->generate()));
        TReportPrinter report(PdfOutputName(), pdf);
        report.SetPaper(1);
        QLabel status;
        // The label receives the status texts during printing; its text afterwards is the last one
        // shown, which the chosen-positions test compares.
        report.StatusLabel = &status;
        // Counters start afresh for every print, so two prints of one job begin from the same
        // state.
        panel->ResetAllCounters();
        // Execute runs the callback with the printer; PrintLabelSheets draws the panel at each
        // chosen position of the job.
        report.Execute({}, [&](TReportPrinter &r) { PrintLabelSheets(r, *panel, job); });
        if (lastStatus) *lastStatus = status.text();
        return pdf;
    }
    static TSheetJob AllOf(const LabelLayout &layout, int sheets = 1)
    {
        TSheetJob job;
        job.layout = layout;
        // One flag per position on a sheet, all set, so every position is printed on every sheet.
        job.selected = QList<bool>(layout.LabelsPerPage(), true);
        job.sheets = sheets;
        return job;
    }

private slots:
    void initTestCase() { OverrideProgramFolder(dir.path()); }
    void init()
    {
        panel = std::make_unique<TZTessalyPanel32>();
        panel->resize(254, 96);
        auto *label = new TZPLabel;
        label->Loaded();
        panel->AddObject(label, QRect(48, 24, 142, 33)); // half an inch in, a quarter down
        label->SetCaption(QStringLiteral("Mark"));
    }
    void cleanup() { panel.reset(); }

    void everyLabelLandsWhereTheLayoutPutsIt()
    {
        const LabelLayout layout = DefaultLayout().ToRecord();
        const QList<TWord> words = Words(Print(AllOf(layout)), QStringLiteral("Mark"));
        // The default layout holds 30 labels, three across and ten down.
        QCOMPARE(words.size(), 30);
        // Column 2 of row 9 is the 30th label; its corner is at 0.188 + 2 x 2.765, 0.5 + 9 x 1.01.
        const TWord first = words.first(), last = words.last();
        // The float casts round the expected values the way single-precision numbers are rounded;
        // the last label's text sits at 0.188 + 5.53 + 0.5 = 6.218 in across.
        QVERIFY(qAbs(last.x - (double(0.188f) + 2 * double(2.765f) + 0.5)) < 0.01);
        QVERIFY(qAbs(first.x - (double(0.188f) + 0.5)) < 0.01);
        // Rows step by 1.01 in, so the tenth row's text lies 9 x 1.01 = 9.09 in below the first
        // row's.
        QVERIFY(qAbs((last.y - first.y) - 9 * double(1.01f)) < 0.01);
        QVERIFY(qAbs(first.y - (0.5 + 0.25)) < 0.05); // the text's own top lies a little below its cell
    }

    void whatRunsPastTheLabelIsNotPrinted()
    {
        // A black block from the middle of the label to well past its right and bottom edges:
        // the screen shows only the part on the label, and so must paper.
        auto *block = new TZLabelShapes;
        block->Loaded();
        // At 96 ppi the block starts at the label's centre, 127 x 48 pixels, and spans 400 x 200
        // pixels, far past the 254 x 96 pixel label.
        panel->AddObject(block, QRect(127, 48, 400, 200));
        block->Brush()->SetColor(clBlack);
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.NumberAcross = 2;
        // Two by two labels keep the sheet small while still giving a gap to the right and one
        // below.
        layout.NumberDown = 2;
        const QString pdf = Print(AllOf(layout));
        // At 96 dpi a label is 254 x 96 pixels; the first one's corner is at (0.188, 0.5) inches.
        const QImage page = PageRegion(pdf, 96, QRect(0, 0, 816, 400));
        const QPoint corner(qRound(0.188 * 96), 48);
        // Probes are taken from the first label's corner, about (18, 48) pixels, and count as dark
        // when their grey is below 128.
        auto dark = [&](int x, int y) { return qGray(page.pixel(corner + QPoint(x, y))) < 128; };
        QVERIFY(dark(200, 80));                      // the block inside the first label
        QVERIFY(!dark(258, 80));                     // the gap between the labels stays clear
        QVERIFY(!dark(200, 100));                    // and so does the gap below
        // The second column starts 2.765 x 96 ≈ 265 pixels across, so its own block begins near
        // 392.
        QVERIFY(!dark(qRound(2.765 * 96) + 20, 20)); // the second label's own area left of its block
        QVERIFY(dark(qRound(2.765 * 96) + 200, 80)); // its own block is there
    }

    void guttersMoveTheRightHalf()
    {
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.NumberAcross = 2;
        layout.NumberDown = 1;
        layout.HorizontalGutter = 0.125;
        const QList<TWord> words = Words(Print(AllOf(layout)), QStringLiteral("Mark"));
        QCOMPARE(words.size(), 2);
        // With the gutter, the second column starts 2.765 + 0.125 = 2.89 in to the right of the
        // first.
        QVERIFY(qAbs((words[1].x - words[0].x) - (double(2.765f) + 0.125)) < 0.01);
    }

    void fineTuningMovesTheLabels_data()
    {
        QTest::addColumn<QList<int>>("nudge");
        QTest::addColumn<double>("dxLast");
        QTest::addColumn<double>("dyLast");
        // Nudges are in 32nds of an inch, in the order top, left, vertical, horizontal; the
        // vertical and horizontal ones grow with the row or column index, so the last label, at
        // row 9 and column 2, moves by 9 x 1 and by 2 x 2 steps.
        QTest::newRow("top +2") << QList<int>{2, 0, 0, 0} << 0.0 << 2 / 32.0;
        QTest::newRow("left -3") << QList<int>{0, -3, 0, 0} << -3 / 32.0 << 0.0;
        QTest::newRow("vertical +1: tenth row by 9/32") << QList<int>{0, 0, 1, 0} << 0.0 << 9 / 32.0;
        QTest::newRow("horizontal +2: third column by 4/32") << QList<int>{0, 0, 0, 2} << 4 / 32.0 << 0.0;
    }
    void fineTuningMovesTheLabels()
    {
        QFETCH(QList<int>, nudge);
        QFETCH(double, dxLast);
        QFETCH(double, dyLast);
        const LabelLayout layout = DefaultLayout().ToRecord();
        // The two prints differ only in the nudges, and only the last label's word is compared.
        const TWord plain = Words(Print(AllOf(layout)), QStringLiteral("Mark")).last();
        const TWord moved = Words(Print(AllOf(ApplyFineTuning(layout, {nudge[0], nudge[1], nudge[2], nudge[3]}))),
                                  QStringLiteral("Mark")).last();
        QVERIFY(qAbs((moved.x - plain.x) - dxLast) < 0.01);
        QVERIFY(qAbs((moved.y - plain.y) - dyLast) < 0.01);
    }

    void chosenPositionsRepeatOnEverySheet()
    {
        TSheetJob job = AllOf(DefaultLayout().ToRecord(), 2);
        job.selected.fill(false);
        // Only the first and last positions are chosen, over two sheets, giving 2 x 2 = 4 words.
        job.selected[0] = job.selected[29] = true;
        QString status;
        const QList<TWord> words = Words(Print(job, &status), QStringLiteral("Mark"));
        QCOMPARE(words.size(), 4);
        // The status names the last label printed, counted from one: position 29 is label 30, on
        // the second sheet.
        QCOMPARE(status, QStringLiteral("Printed label 30 on page 2"));
    }

    void aPreviewRunsOneSheet()
    {
        TSheetJob job = AllOf(DefaultLayout().ToRecord(), 5);
        // A preview prints one sheet whatever the sheet count, so 30 words appear and not 150.
        job.preview = true;
        QCOMPARE(Words(Print(job), QStringLiteral("Mark")).size(), 30);
    }

    void theOutputTakesThePaperOfTheLayout_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        // A trailing L in the paper code selects landscape on the same paper size.
        QTest::newRow("Letter") << QStringLiteral("LTR") << int(QPageSize::Letter) << false;
        QTest::newRow("Letter landscape") << QStringLiteral("LTRL") << int(QPageSize::Letter) << true;
        QTest::newRow("A4 landscape") << QStringLiteral("A4L") << int(QPageSize::A4) << true;
        QTest::newRow("A5") << QStringLiteral("A5") << int(QPageSize::A5) << false;
    }
    void theOutputTakesThePaperOfTheLayout()
    {
        QFETCH(QString, code);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.PaperSize = code;
        TReportPrinter report(PdfOutputName(), dir.filePath(QStringLiteral("paper.pdf")));
        // PrepareOutput sets paper and orientation from the layout without printing, so the page
        // layout can be read straight back.
        PrepareOutput(report, layout);
        QCOMPARE(int(report.PageLayout().pageSize().id()), paper);
        QCOMPARE(report.PageLayout().orientation() == QPageLayout::Landscape, landscape);
    }

    void theDocumentIsNamedForTheSpooler()
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {Print(AllOf(DefaultLayout().ToRecord()))});
        QVERIFY(info.waitForFinished());
        // pdfinfo lists the title after "Title:" and padding spaces; the title must carry the
        // program's document name.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Title: +Corvane"))));
    }

    void closingMessages()
    {
        // The cancelled-preview text starts with a carriage return; for the third combination only
        // the opening words are fixed.
        QCOMPARE(ClosingMessage(true, true, false), QStringLiteral("\rLabel Preview Canceled!"));
        QCOMPARE(ClosingMessage(false, false, false), QStringLiteral("Label Print Completed!"));
        QVERIFY(ClosingMessage(false, false, true).startsWith(QStringLiteral("Print job completed and sent to printer!")));
    }

    void anAbortEndsTheJobQuietly()
    {
        const QString pdf = dir.filePath(QStringLiteral("aborted.pdf"));
        TReportPrinter report(PdfOutputName(), pdf);
        int labels = 0;
        const bool finished = report.Execute({}, [&](TReportPrinter &r) {
            PrintLabelSheets(r, *panel, AllOf(DefaultLayout().ToRecord(), 3), [&] {
                // The callback runs once per printed label; aborting at the fifth must stop the
                // job, where three full sheets would otherwise give 90 calls.
                if (++labels == 5) r.Abort();
            });
        });
        QVERIFY(!finished);
        QVERIFY(report.Aborted());
        // Exactly five calls means no label was printed after the abort.
        QCOMPARE(labels, 5);
    }

    void aPdfThatCannotBeWrittenIsAnError()
    {
        TReportPrinter report(PdfOutputName(), dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
        // The folder does not exist inside the temporary directory, so the PDF cannot be opened;
        // Execute must throw std::runtime_error, and the callback is left empty.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, report.Execute({}, {}));
    }
};

QTEST_MAIN(TestSheetPrinting)
#include "tst_sheetprinting.moc"
