/*
 * Checks TReportPage, which draws on a QPainter at a given number of dots per inch, against raster
 * images and a PDF. The tests cover converting inch coordinates to dots from an offset corner,
 * reading pen widths as dots or as negative hundredths of an inch, placing a panel's objects at
 * the label's place on a sheet, keeping one object's pen mode from reaching the next, and writing
 * text into a PDF where pdftotext finds it again. Each test builds its own painter and page. The
 * program folder is pointed at a temporary directory once, before any test runs.
 */
#include "design/testobject.h"
#include "design/toolpanel.h"
#include "objects/shapes/labelshapes.h"
#include "objects/text/textlabel.h"
#include "platform/programfolder.h"
#include "printing/reportpage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The temporary directory lives as long as the test object, so the redirected program folder stays
// in place through every test and is removed when the run ends.
class TestReportPage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // QtTest calls initTestCase once before the first test, so anything the code stores in its
    // program folder lands in the temporary directory.
    void initTestCase() { OverrideProgramFolder(dir.path()); }

    void convertsInchesToDotsFromThePhysicalCorner()
    {
        QImage sheet(850, 1100, QImage::Format_RGB32);
        QPainter painter(&sheet);
        // The last argument is the printable area's offset from the paper's corner, in inches: at
        // 100 dpi, InchToDots(1, 1) gives (100 - 25, 100 - 50) = (75, 50), and the rectangle's 2 x
        // 0.5 in size becomes 200 x 50 dots at that shifted corner.
        TReportPage page(painter, 100, 100, QPointF(0.25, 0.5));
        QCOMPARE(page.InchToDots(1.0, 1.0), QPoint(75, 50));
        QCOMPARE(page.InchRectToDots(QRectF(1.0, 1.0, 2.0, 0.5)), QRect(75, 50, 200, 50));
    }

    void penWidthsAreDotsOrHundredthsOfAnInch_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dots");
        // A positive width is taken as dots and zero stays zero, Qt's thinnest pen; a negative
        // width counts hundredths of an inch, so -2 at 600 dpi gives 2 / 100 x 600 = 12 dots.
        QTest::newRow("dots") << 3 << 3;
        QTest::newRow("thinnest") << 0 << 0;
        QTest::newRow("2/100 inch at 600 dpi") << -2 << 12;
        QTest::newRow("1/100 inch at 600 dpi") << -1 << 6;
    }
    void penWidthsAreDotsOrHundredthsOfAnInch()
    {
        QFETCH(int, width);
        QFETCH(int, dots);
        QImage sheet(10, 10, QImage::Format_RGB32);
        QPainter painter(&sheet);
        TReportPage page(painter, 600, 600);
        page.SetPen(Qt::black, Qt::SolidLine, TPen::pmCopy, width);
        QCOMPARE(painter.pen().width(), dots);
    }

    void objectsPrintAtTheLabelsPlaceOnTheSheet()
    {
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *object = new TTestObject;
        panel.AddObject(object, QRect(48, 24, 96, 48)); // 0.5 x 0.25 in, 1 x 0.5 in at 96 ppi

        QImage sheet(850, 1100, QImage::Format_RGB32); // letter at 100 dpi
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            TReportPage page(painter, 100, 100);
            panel.PrintAll(page, 1.0, 2.0); // the label's corner at 2 in across, 1 in down
        }
        // The box spans 2.5 .. 3.5 in across and 1.25 .. 1.75 in down.
        QCOMPARE(QColor(sheet.pixel(300, 150)), QColor(Qt::blue));
        // The three white probes sit 0.05 in outside the box's left, right and top edges (250, 350
        // and 125 dots), and the black probe lies on the left edge, where the outline is drawn.
        QCOMPARE(QColor(sheet.pixel(245, 150)), QColor(Qt::white));
        QCOMPARE(QColor(sheet.pixel(355, 150)), QColor(Qt::white));
        QCOMPARE(QColor(sheet.pixel(300, 120)), QColor(Qt::white));
        QCOMPARE(QColor(sheet.pixel(250, 150)), QColor(Qt::black)); // the 2/100 in outline
    }

    void aPenModeStaysWithItsObject()
    {
        // An XOR outline first, then a text label: the label's black text must not be XOR-ed away.
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *shape = new TZLabelShapes;
        shape->Loaded();
        panel.AddObject(shape, QRect(5, 5, 30, 30));
        // The XOR mode is set on the shape alone; the label drawn after it must still use an
        // ordinary pen.
        shape->Pen()->SetMode(TPen::pmXor);
        shape->SetTransparent(true);
        auto *label = new TZPLabel;
        label->Loaded();
        panel.AddObject(label, QRect(96, 24, 142, 33));
        label->SetCaption(QStringLiteral("MMMM"));

        QImage sheet(850, 1100, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            TReportPage page(painter, 100, 100);
            panel.PrintAll(page, 0, 0);
        }
        // At 100 dpi the label's place of 96, 24 and 142 x 33 pixels at 96 ppi covers about
        // 100..248 dots across and 25..59 down, so the scan stays inside the text's cell and clear
        // of the outline near the corner.
        int dark = 0;
        for (int y = 25; y < 60; ++y)
            for (int x = 100; x < 240; ++x) dark += qGray(sheet.pixel(x, y)) < 100;
        // More than 50 pixels with grey below 100 means the caption's letters reached the sheet;
        // the count is shown when the check fails.
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }

    void pdfOutputKeepsTextAsTextAtItsPlace()
    {
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        {
            // The writer and the painter end with this block, which finishes the PDF before
            // pdftotext reads it.
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            // Zero margins and the same 1200 dpi on the writer and on the page keep inch
            // coordinates measured from the paper's own corner.
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(1200);
            QPainter painter(&writer);
            TReportPage page(painter, 1200, 1200);
            page.SetFont(QStringLiteral("Arial"), 12, false, false, false, Qt::black);
            page.TextOut(1.0, 2.0, QStringLiteral("Tessaly"));
            // 12 points is 12 / 72 ≈ 0.167 in, so a height in inches for this font lies between
            // 0.15 and 0.2.
            QVERIFY(page.FontHeight() > 0.15 && page.FontHeight() < 0.2);
        }
        QProcess pdftotext;
        // With -bbox, pdftotext writes each word as HTML with its box in points from the page's
        // top left, and "-" sends that to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression word(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Tessaly<"));
        const QRegularExpressionMatch m = word.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        // In points: 1 in = 72 pt across; the cell's top 2 in = 144 pt down.
        QVERIFY(qAbs(m.captured(1).toDouble() - 72.0) < 1.5);
        // The vertical tolerance is wider because the word's box starts a little below the top of
        // its text cell.
        QVERIFY(qAbs(m.captured(2).toDouble() - 144.0) < 3.0);
    }
};

// QTEST_MAIN builds main, which runs the private slots in the order they are declared.
QTEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
