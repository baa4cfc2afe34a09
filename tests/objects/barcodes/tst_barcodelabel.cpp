/*
 * Qt Test cases for the barcode label object, checked mostly from the outside: each symbol is
 * printed to a PDF, a label region is rasterised at kDpi, and ZXing decodes it independently. init
 * and cleanup give every test its own fresh panel and register the object classes. Add places and
 * sets up a barcode, Pdf names output files in a temporary directory, and LabelDots turns a sheet
 * position into the pixel rectangle to read. Further tests drive the properties dialog through the
 * dialog driver, check problem reporting on screen and in print, and round-trip the stored bytes.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamdump.h"
#include "merge/currentrecord.h"
#include "objects/barcodes/barcodedialog.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/barcodes/symbologies.h"
#include "objects/printsheet.h"
#include "objects/text/counterlabel.h"
#include "platform/dialogrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <ZXing/ReadBarcode.h>

namespace {

// Resolution used both to rasterise PDF pages and to convert layout inches into pixel rectangles,
// so the two always agree.
constexpr int kDpi = 300;

// What an independent reader finds in a picture: "format text" for each symbol.
QStringList Decoded(const QImage &picture)
{
    // ZXing's Lum view expects one byte per pixel, so any input format is first made 8-bit grey.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    // The stride comes from bytesPerLine because QImage rows can be padded past width bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // Keeps Codabar's start and stop letters in the text, which is why the Codabar row expects
    // "A40156B" with its A and B.
    hints.setReturnCodabarStartEnd(true);
    QStringList found;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints))
        found << QString::fromStdString(ZXing::ToString(result.format())) + u' ' + QString::fromStdString(result.text());
    // Sorting makes the result independent of the order in which the reader reports several
    // symbols.
    found.sort();
    return found;
}

// The label at a position of the default sheet (3 across) in dots at kDpi.
QRect LabelDots(int position)
{
    // Example for position 4 on a 3-across sheet: column 4 % 3 = 1 and row 4 / 3 = 1, so it is one
    // pitch right and one pitch down from the margins. The layout values are in inches and are
    // multiplied by kDpi.
    const LabelLayout l = DefaultLayout().ToRecord();
    const double left = l.LeftMargin + (position % l.NumberAcross) * l.HorizontalPitch;
    const double top = l.TopMargin + (position / l.NumberAcross) * l.VerticalPitch;
    return QRect(qRound(left * kDpi), qRound(top * kDpi), qRound(l.LabelWidth * kDpi), qRound(l.LabelHeight * kDpi));
}

// Any pixel whose grey value is below the midpoint counts as a bar.
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

} // namespace

// Per-test fixture: the temporary directory lives for the whole run, but the panel is rebuilt for
// each test.
class TestBarcodeLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Created in init and destroyed in cleanup, so objects added in one test never reach the next.
    std::unique_ptr<TZTessalyPanel32> panel;

    // The default rectangle, 230 by 80 panel pixels at (10, 8), fits inside the 254 by 96 panel.
    // Loaded is called before the object joins the panel, and the symbology is set before the
    // data.
    TZBarcodeLabel *Add(const QString &symbology, const QString &data, const QRect &r = QRect(10, 8, 230, 80))
    {
        auto *barcode = new TZBarcodeLabel;
        barcode->Loaded();
        panel->AddObject(barcode, r);
        barcode->SetSymbology(symbology);
        barcode->SetData(data);
        return barcode;
    }
    // Each test reuses its own file name, so a rerun overwrites the earlier PDF.
    QString Pdf(const QString &name) { return dir.filePath(name + QStringLiteral(".pdf")); }

private slots:
    void init()
    {
        RegisterLabelObjectClasses();
        panel = std::make_unique<TZTessalyPanel32>();
        // The tests treat panel pixels as 1/96 inch, as in the conversions with 96.0 further down.
        panel->resize(254, 96);
    }
    void cleanup() { panel.reset(); }

    // Every symbology the reader knows, printed to PDF and read back from a 300 dpi picture.
    void printedSymbolsReadBack_data()
    {
        // Each row gives the symbology key, the data typed in, the rotation in degrees, and the
        // "format text" line the reader must return.
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("read");
        QTest::newRow("Code 128") << "code128" << "Tessaly-42 ok" << 0 << "Code128 Tessaly-42 ok";
        QTest::newRow("Code 128 turned") << "code128" << "ABC123" << 90 << "Code128 ABC123";
        // The brackets around the application identifiers are only input notation; the decoded
        // text carries the digits without them.
        QTest::newRow("GS1-128") << "gs1-128" << "(01)09501101530003(10)AB12" << 0 << "Code128 010950110153000310AB12";
        // Here and in the EAN-8, UPC, ITF-14 and DataBar rows one digit fewer is given than is
        // read back. The object adds the check digit, for example 12 digits in and 13 out for
        // EAN-13.
        QTest::newRow("EAN-13") << "ean13" << "400638133393" << 0 << "EAN-13 4006381333931";
        QTest::newRow("EAN-8") << "ean8" << "1234567" << 0 << "EAN-8 12345670";
        QTest::newRow("UPC-A") << "upca" << "01234567890" << 180 << "UPC-A 012345678905";
        QTest::newRow("UPC-E") << "upce" << "123456" << 0 << "UPC-E 01234565";
        QTest::newRow("ITF-14") << "itf14" << "1234567890123" << 0 << "ITF 12345678901231";
        QTest::newRow("Interleaved 2 of 5") << "itf" << "12345678" << 0 << "ITF 12345678";
        QTest::newRow("Code 39") << "code39" << "L-39" << 270 << "Code39 L-39";
        QTest::newRow("Codabar") << "codabar" << "A40156B" << 0 << "Codabar A40156B";
        QTest::newRow("Code 93") << "code93" << "CODE 93" << 0 << "Code93 CODE 93";
        // Non-ASCII data must reach the reader unchanged.
        QTest::newRow("QR Code") << "qr" << "https://example.org/ä?id=7" << 0 << "QRCode https://example.org/ä?id=7";
        QTest::newRow("QR Code turned") << "qr" << "turned" << 90 << "QRCode turned";
        QTest::newRow("Micro QR Code") << "microqr" << "12345" << 0 << "MicroQRCode 12345";
        QTest::newRow("Data Matrix") << "datamatrix" << "Lot 42/7" << 0 << "DataMatrix Lot 42/7";
        QTest::newRow("PDF417") << "pdf417" << "PDF417 on a label" << 0 << "PDF417 PDF417 on a label";
        QTest::newRow("Aztec Code") << "aztec" << "Aztec 1" << 0 << "Aztec Aztec 1";
        QTest::newRow("MaxiCode") << "maxicode" << "MAXICODE 123" << 0 << "MaxiCode MAXICODE 123";
        QTest::newRow("DataBar") << "databar" << "0950110153000" << 0 << "DataBar 09501101530003";
        QTest::newRow("DataBar Expanded") << "databar-expanded" << "(01)09501101530003(10)ABC" << 0
                                          << "DataBarExpanded (01)09501101530003(10)ABC";
        // Kinds built on the same symbols, read as those.
        QTest::newRow("Code 39 Extended") << "code39-extended" << "Ab-1" << 0 << "Code39 A+B-1"; // read as it is coded: +B is a small b
        QTest::newRow("LOGMARS") << "logmars" << "LOG-1" << 0 << "Code39 LOG-1";
        // These rows are read as the base symbology the reader knows, so the expected text is what
        // that base symbol carries, not the data as typed.
        QTest::newRow("Code 32") << "code32" << "12345678" << 0 << "Code39 3PRM8N";
        QTest::newRow("Pharmazentralnummer") << "pzn" << "123456" << 0 << "Code39 -01234562";
        QTest::newRow("HIBC Code 39") << "hibc-39" << "A123BJC5D6E71" << 0 << "Code39 +A123BJC5D6E71G";
        QTest::newRow("HIBC Code 128") << "hibc-128" << "A123BJC5D6E71" << 0 << "Code128 +A123BJC5D6E71G";
        QTest::newRow("EAN-14") << "ean14" << "1234567890123" << 0 << "Code128 0112345678901231";
        QTest::newRow("NVE-18") << "nve18" << "12345678901234567" << 0 << "Code128 00123456789012345675";
        QTest::newRow("ISBN") << "isbn" << "9789295055124" << 0 << "EAN-13 9789295055124";
        QTest::newRow("HIBC Data Matrix") << "hibc-datamatrix" << "A123BJC5D6E71" << 0 << "DataMatrix +A123BJC5D6E71G";
        QTest::newRow("HIBC QR Code") << "hibc-qr" << "A123BJC5D6E71" << 0 << "QRCode +A123BJC5D6E71G";
        QTest::newRow("HIBC PDF417") << "hibc-pdf417" << "A123BJC5D6E71" << 0 << "PDF417 +A123BJC5D6E71G";
        QTest::newRow("HIBC Aztec Code") << "hibc-aztec" << "A123BJC5D6E71" << 0 << "Aztec +A123BJC5D6E71G";
        QTest::newRow("Compact PDF417") << "pdf417-compact" << "compact" << 0 << "PDF417 compact";
    }
    void printedSymbolsReadBack()
    {
        QFETCH(QString, symbology);
        QFETCH(QString, data);
        QFETCH(int, angle);
        QFETCH(QString, read);
        // Catches a misspelt key in the table before anything is drawn.
        QVERIFY(FindSymbology(symbology));
        // Two-dimensional square symbols and turned linear ones get a tall 84 by 92 box. The
        // others get the wide 230 by 80 box, so each symbol has room in the direction it grows.
        const bool square = symbology == QStringLiteral("qr") || symbology == QStringLiteral("microqr") ||
                            symbology == QStringLiteral("datamatrix") || symbology == QStringLiteral("aztec") ||
                            symbology == QStringLiteral("maxicode");
        const QRect box = square || angle == 90 || angle == 270 ? QRect(60, 2, 84, 92) : QRect(10, 8, 230, 80);
        TZBarcodeLabel *barcode = Add(symbology, data, box);
        barcode->SetAngle(angle);
        // The problem text goes into the failure message, so a symbol that cannot be built fails
        // here rather than as an unreadable picture.
        QVERIFY2(barcode->Symbol()->problem.isEmpty(), qPrintable(barcode->Symbol()->problem));
        const QString pdf = Pdf(QStringLiteral("symbol"));
        // Only sheet position 4 is printed, which places the label off the page corner and tests
        // the offset worked out in LabelDots.
        QVERIFY(PrintPositions(*panel, pdf, {4}));
        // A PDF with no embedded images proves the bars went out as vector paths.
        QVERIFY2(PdfImages(pdf).isEmpty(), "bars are drawn as vectors, not as a picture");
        QCOMPARE(Decoded(PageRegion(pdf, kDpi, LabelDots(4))), QStringList{read});
    }

    // Error correction, a fixed version and a check digit change the symbol, which still reads.
    void optionsChangeTheSymbolThatStillReads_data()
    {
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("checkDigit");
        // A modules value of 0 means the row does not check the symbol width.
        QTest::addColumn<double>("modules"); // across, quiet zones included
        QTest::addColumn<QString>("read");
        QTest::newRow("QR Code, H, version 5") << "qr" << 4 << 5 << false << 45.0 << "QRCode L-39";
        QTest::newRow("Data Matrix 32 x 32") << "datamatrix" << 0 << 10 << false << 34.0 << "DataMatrix L-39";
        QTest::newRow("Code 39 with its check digit") << "code39" << 0 << 0 << true << 0.0 << "Code39 L-39Q"; // 21+36+3+9 = 69, mod 43 = 26: Q
    }
    void optionsChangeTheSymbolThatStillReads()
    {
        QFETCH(QString, symbology);
        QFETCH(int, level);
        QFETCH(int, size);
        QFETCH(bool, checkDigit);
        QFETCH(double, modules);
        QFETCH(QString, read);
        TZBarcodeLabel *barcode = Add(symbology, QStringLiteral("L-39"), QRect(10, 4, 220, 88));
        barcode->SetErrorCorrection(level);
        barcode->SetSymbolSize(size);
        barcode->SetCheckDigit(checkDigit);
        QVERIFY2(barcode->Symbol()->problem.isEmpty(), qPrintable(barcode->Symbol()->problem));
        // The symbol's size is measured in modules, so this compares module counts, not pixels.
        if (modules > 0) QCOMPARE(barcode->Symbol()->size.width(), modules);
        const QString pdf = Pdf(QStringLiteral("options"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        QCOMPARE(Decoded(PageRegion(pdf, kDpi, LabelDots(0))), QStringList{read});
    }

    // The tool draws a barcode and opens its dialog, which shows only the options the chosen
    // symbology has and says why data does not fit; a double-click opens it again, and Cancel
    // there changes nothing.
    void theToolDrawsABarcodeThatItsDialogSetsUp()
    {
        // The driver draws with the barcode tool. The callback below stands in for the user while
        // the modal dialog is open.
        TPanelDriver driver;
        QStringList seen;
        SetDialogDriver([&](QDialog &opened) {
            auto &dialog = static_cast<TBarcodeProperties &>(opened);
            auto shown = [&](QWidget *control) { return control->isVisibleTo(&dialog); };
            // Choosing by item data keeps the test independent of the order and wording of the
            // combo entries.
            dialog.SymbologyCombo->setCurrentIndex(dialog.SymbologyCombo->findData(QStringLiteral("ean13")));
            dialog.DataEdit->clear();
            // Typing "12a" for EAN-13 must fill the problem label. The first expected entry in
            // seen is that message.
            QTest::keyClicks(dialog.DataEdit, QStringLiteral("12a"));
            seen << dialog.ProblemLabel->text();
            QVERIFY(shown(dialog.ShowTextCheck) && !shown(dialog.CheckDigitCheck) && !shown(dialog.ErrorCorrectionCombo));
            dialog.SymbologyCombo->setCurrentIndex(dialog.SymbologyCombo->findData(QStringLiteral("code39")));
            QVERIFY(shown(dialog.CheckDigitCheck) && !shown(dialog.SizeCombo));
            // After switching to Code 39 the same "12a" is acceptable, so the label is empty,
            // which is the second expected entry.
            seen << dialog.ProblemLabel->text();
            dialog.SymbologyCombo->setCurrentIndex(dialog.SymbologyCombo->findData(QStringLiteral("qr")));
            QVERIFY(!shown(dialog.ShowTextCheck) && shown(dialog.ErrorCorrectionCombo) && shown(dialog.SizeCombo));
            QCOMPARE(dialog.ErrorCorrectionCombo->count(), 5); // automatic, L, M, Q, H
            QCOMPARE(dialog.SizeCombo->count(), 41);
            dialog.DataEdit->setText(QStringLiteral("Hello"));
            // Index 4 is the last of the five entries, the highest level. It is stored as the
            // value 4 that the test checks after OK.
            dialog.ErrorCorrectionCombo->setCurrentIndex(4);
            dialog.AngleCombo->setCurrentIndex(dialog.AngleCombo->findData(90));
            // Choosing a fixed module width is what turns fit-to-object off, as checked after the
            // dialog closes.
            QTest::mouseClick(dialog.ModuleButton, Qt::LeftButton);
            // 0.5 in the spin box is stored as 500, so the dialog value is in millimetres and the
            // stored value in thousandths of one.
            dialog.ModuleWidthSpin->setValue(0.5);
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        // Draw returns only after the dialog callback above has pressed OK, so every check below
        // sees the values accepted there.
        auto *barcode = qobject_cast<TZBarcodeLabel *>(driver.Draw(psBarcode, QRect(10, 10, 80, 80)));
        QVERIFY(barcode);
        QCOMPARE(seen, QStringList({QStringLiteral("EAN-13 takes 12 or 13 digits"), QString()}));
        QCOMPARE(barcode->Symbology(), QStringLiteral("qr"));
        QCOMPARE(barcode->Data(), QStringLiteral("Hello"));
        QCOMPARE(barcode->ErrorCorrection(), 4);
        QCOMPARE(barcode->Angle(), 90);
        QVERIFY(!barcode->FitToObject());
        QCOMPARE(barcode->ModuleWidth(), 500);
        // After drawing one object the panel must be back in the pointing state, not left in the
        // tool.
        QCOMPARE(driver.panel->PanelState(), psPointing);

        SetDialogDriver([&](QDialog &opened) {
            auto &dialog = static_cast<TBarcodeProperties &>(opened);
            seen << dialog.DataEdit->text();
            dialog.DataEdit->setText(QStringLiteral("changed"));
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        });
        // driver.At maps the object's centre into window coordinates, so the double-click lands on
        // the barcode and reopens its dialog.
        QTest::mouseDClick(driver.Window(), Qt::LeftButton, {}, driver.At(barcode->geometry().center()));
        // The reopened dialog must show the data stored earlier, and Cancel must leave it
        // unchanged even though the field was edited.
        QCOMPARE(seen.last(), QStringLiteral("Hello"));
        QCOMPARE(barcode->Data(), QStringLiteral("Hello"));
        // Clears the driver so no later dialog is answered by this test's callback.
        SetDialogDriver({});
    }

    // The human-readable text prints as text in the object's font, along the bottom of the box.
    void theTextUnderTheBarsPrintsInItsFont()
    {
        TZBarcodeLabel *barcode = Add(QStringLiteral("code128"), QStringLiteral("TEXT-42"));
        barcode->Font()->SetSize(10);
        const QString pdf = Pdf(QStringLiteral("text"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        // pdftotext with -bbox writes each word with its box in PDF points, which the regular
        // expression below reads.
        const QString html = CommandOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral("yMin=\"([\\d.]+)\"[^>]*yMax=\"([\\d.]+)\">TEXT-42<"));
        const QRegularExpressionMatch m = word.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        const double top = m.captured(1).toDouble(), bottom = m.captured(2).toDouble();
        // The default box ends at panel y 8 + 80 = 88, that is 88/96 inch below the top margin.
        // Multiplying by 72 turns inches into points.
        const double boxBottom = (DefaultLayout().ToRecord().TopMargin + 88 / 96.0) * 72; // in points
        // The text's bottom may overshoot the box bottom by at most 1 point, and its top must lie
        // within 20 points above it.
        QVERIFY2(bottom <= boxBottom + 1 && top > boxBottom - 20, qPrintable(html));
        // A line printed at 10 points should measure a little over 10 points high, hence the 8 to
        // 15 window.
        QVERIFY2(bottom - top > 8 && bottom - top < 15, qPrintable(html)); // a 10-point line
        // The printed text must not spoil the bars; the symbol still decodes.
        QCOMPARE(Decoded(PageRegion(pdf, kDpi, LabelDots(0))), QStringList{QStringLiteral("Code128 TEXT-42")});
    }

    // A fixed module width is kept on paper: at 300 dpi the printed bars span their modules
    // within 1 %, whatever size the object has.
    void fixedModuleWidthIsKeptOnPaper()
    {
        TZBarcodeLabel *barcode = Add(QStringLiteral("code128"), QStringLiteral("MODULE-0123"), QRect(4, 4, 246, 60));
        barcode->SetShowText(false);
        barcode->SetFitToObject(false);
        barcode->SetModuleWidth(250); // 0.25 mm
        // Bar positions are in modules. first starts at the full width so that any bar's left edge
        // replaces it.
        const std::shared_ptr<const TBarcodeSymbol> symbol = barcode->Symbol();
        double first = symbol->size.width(), last = 0;
        for (const TBarcodeSymbol::TBar &bar : symbol->bars) {
            first = qMin(first, bar.rect.left());
            last = qMax(last, bar.rect.right());
        }
        const QString pdf = Pdf(QStringLiteral("module"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        const QImage page = PageRegion(pdf, kDpi, LabelDots(0));
        // The scan row lies 30 panel pixels into the object: (4 + 30) / 96 inch × 300 = 106.25,
        // rounded to pixel row 106.
        const int row = qRound((4 + 30) / 96.0 * kDpi);
        int left = -1, right = -1;
        // The first and last dark pixels on that row bound the printed bars. right is one past the
        // last dark pixel, so right - left is a width.
        for (int x = 0; x < page.width(); ++x) {
            if (!IsDark(page.pixel(x, row))) continue;
            if (left < 0) left = x;
            right = x + 1;
        }
        QVERIFY(left >= 0);
        // Printed span in inches divided by the span in modules gives inches per module.
        const double printedModule = (right - left) / double(kDpi) / (last - first);
        // 250 thousandths of a millimetre is 0.25 mm. Dividing by 25400 gives about 0.00984 inch.
        const double nominal = 250 / 25400.0;
        QVERIFY2(qAbs(printedModule - nominal) / nominal < 0.01,
                 qPrintable(QStringLiteral("module %1 in, nominal %2 in").arg(printedModule).arg(nominal)));
        QCOMPARE(Decoded(page), QStringList{QStringLiteral("Code128 MODULE-0123")});
    }

    // Data the symbology cannot take: the object says why on screen; printing goes on, leaves
    // that barcode out and names its label.
    void badDataIsSaidOnScreenAndLeftOutOfPrint_data()
    {
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("data");
        // The problem column is the exact message the object must give for that data.
        QTest::addColumn<QString>("problem");
        QTest::newRow("letters in an EAN") << "ean13" << "40063813339a" << "EAN-13 takes 12 or 13 digits";
        QTest::newRow("wrong length") << "upce" << "12345" << "UPC-E takes 6, 7 or 8 digits";
        QTest::newRow("wrong check digit") << "ean13" << "4006381333932" << "EAN-13: Invalid check digit '2', expecting '1'";
        QTest::newRow("too long") << "microqr" << QString(200, u'7') << "Micro QR Code: Input data too long";
        QTest::newRow("empty") << "qr" << "" << "QR Code: no data to encode";
        QTest::newRow("GS1 without brackets") << "gs1-128" << "0109501101530003"
                                              << "GS1-128: Data does not start with an AI. GS1 data is written with its "
                                                 "application identifiers in brackets, as in (01)09501101530003(10)ABC.";
        QTest::newRow("unknown symbology") << "code-from-the-future" << "1" << "Unknown symbology \"code-from-the-future\"";
    }
    void badDataIsSaidOnScreenAndLeftOutOfPrint()
    {
        QFETCH(QString, symbology);
        QFETCH(QString, data);
        QFETCH(QString, problem);
        TZBarcodeLabel *barcode = Add(symbology, data);
        QCOMPARE(barcode->Problem(), problem);
        // A rendering of the object on screen must contain strongly red pixels, which show the
        // problem is drawn inside the box.
        const QImage screen = barcode->grab().toImage();
        bool red = false;
        for (int y = 0; y < screen.height() && !red; ++y)
            for (int x = 0; x < screen.width() && !red; ++x) red = qRed(screen.pixel(x, y)) > 200 && qGreen(screen.pixel(x, y)) < 80;
        QVERIFY2(red, "the problem is written in the object's box");

        // A good barcode is put under the bad one in the same rectangle. Any part of the bad one
        // that printed would lie over it and spoil the reading.
        Add(QStringLiteral("code128"), QStringLiteral("GOOD"), QRect(10, 8, 230, 80))->lower();
        barcode->setGeometry(10, 8, 230, 80);
        const LabelLayout layout = DefaultLayout().ToRecord();
        QList<bool> chosen(layout.LabelsPerPage(), false);
        // Only positions 1 and 2 are printed. They are reported 1-based, as labels 2 and 3 on
        // sheet 1.
        chosen[1] = chosen[2] = true;
        const QString pdf = Pdf(QStringLiteral("bad"));
        // The printer is built by hand instead of using PrintPositions, so the problem list
        // returned by PrintLabelSheets can be captured.
        TReportPrinter report(PdfOutputName(), pdf);
        PrepareOutput(report, layout);
        panel->SetPrinting(true);
        QStringList problems;
        QVERIFY(report.Execute({}, [&](TReportPrinter &r) {
            problems = PrintLabelSheets(r, *panel, MakeSheetJob(layout, {}, chosen, 1, false));
        }));
        panel->SetPrinting(false);
        QCOMPARE(problems, QStringList({QStringLiteral("Label 2 on sheet 1: ") + problem,
                                        QStringLiteral("Label 3 on sheet 1: ") + problem}));
        // The good barcode under it prints and reads; nothing of the bad one lies over it.
        QCOMPARE(Decoded(PageRegion(pdf, kDpi, LabelDots(1))), QStringList{QStringLiteral("Code128 GOOD")});
    }

    // At a fixed module width a symbol larger than its object would print cut off: it is a
    // problem like bad data, and a narrower module mends it.
    void aFixedModuleTooWideForItsObjectIsAProblem()
    {
        TZBarcodeLabel *code128 = Add(QStringLiteral("code128"), QStringLiteral("TESTCODE-42"), QRect(10, 8, 230, 80));
        code128->SetFitToObject(false);
        code128->SetModuleWidth(800);
        // The object is 230 panel pixels wide, 230 / 96 × 25.4 ≈ 60.9 mm, the width named in the
        // message.
        QVERIFY2(code128->Problem().startsWith(QStringLiteral("Code 128 at 0.800 mm a module is ")), qPrintable(code128->Problem()));
        QVERIFY(code128->Problem().endsWith(QStringLiteral(" mm wide, more than the object's 60.9 mm")));
        code128->SetModuleWidth(300);
        QCOMPARE(code128->Problem(), QString());
        // At 90 degrees the symbol runs along the 80-pixel side: 80 / 96 × 25.4 ≈ 21.2 mm.
        code128->SetAngle(90); // now across the object's 80 pixels
        QVERIFY(code128->Problem().endsWith(QStringLiteral("more than the object's 21.2 mm")));

        TZBarcodeLabel *qr = Add(QStringLiteral("qr"), QStringLiteral("square"), QRect(10, 8, 230, 80));
        qr->SetFitToObject(false);
        // A square symbol can also be too high. The object's 80-pixel height, 21.2 mm, is the
        // limit here.
        qr->SetModuleWidth(1000); // 29 modules: 29 mm, higher than 21.2 mm
        QVERIFY(qr->Problem().endsWith(QStringLiteral("mm high, more than the object's 21.2 mm")));
    }

    // Data made of fields waits for a record: the design shows a grey stand-in instead of an error,
    // and the symbol once a record is shown.
    void fieldsShowAStandInUntilARecordIsShown()
    {
        TZBarcodeLabel *barcode = Add(QStringLiteral("ean13"), QStringLiteral("${GTIN}"));
        // "${GTIN}" names a field, so with no current record the object waits instead of reporting
        // bad data.
        QVERIFY(barcode->AwaitsFields());
        auto redPixels = [&] {
            const QImage picture = barcode->grab().toImage();
            int red = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    red += qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 80;
            return red;
        };
        QCOMPARE(redPixels(), 0);
        TMergeRecord record({QStringLiteral("GTIN")});
        record.values = {QStringLiteral("400638133393")};
        // While this scope exists the record is the current one, so the field resolves to its
        // value and the EAN-13 data becomes valid.
        TMergeScope showing(record);
        QVERIFY(!barcode->AwaitsFields());
        QCOMPARE(barcode->Problem(), QString());
        QCOMPARE(barcode->MergedData(), QStringLiteral("400638133393"));
    }

    // Fields of a list and the design's counter number combine into one code on each label.
    void fieldsAndCounterNumberChangeFromLabelToLabel()
    {
        auto *counter = new TZCounterLabel;
        counter->Loaded();
        panel->AddObject(counter, QRect(200, 70, 40, 20));
        // With 41 as the starting number and four leading zeros, the first label shows 0041.
        counter->SetStartingnumber(41);
        counter->SetLeadingZeros(4);
        // In the data "$${#}" prints as the literal "${#}", as the expected texts below show,
        // while "${#}" takes the counter number.
        Add(QStringLiteral("qr"), QStringLiteral("${Part};${Lot};${#};$${#}"), QRect(10, 6, 84, 84));
        TMergeRecord record({QStringLiteral("Part"), QStringLiteral("Lot")});
        const QList<QStringList> values = {{QStringLiteral("P-1"), QStringLiteral("L7")},
                                           {QStringLiteral("P-2"), QStringLiteral("L8")},
                                           {QStringLiteral("P-3"), QString()}};
        int next = 0;
        const LabelLayout layout = DefaultLayout().ToRecord();
        QList<bool> chosen(layout.LabelsPerPage(), true);
        TSheetJob job = MakeSheetJob(layout, {}, chosen, 1, false);
        // Supplies the three value rows in turn to the shared record, then returns false.
        job.nextRecord = [&] {
            if (next >= values.size()) return false;
            record.values = values[next++];
            return true;
        };
        const QString pdf = Pdf(QStringLiteral("merged"));
        TReportPrinter report(PdfOutputName(), pdf);
        PrepareOutput(report, layout);
        panel->SetPrinting(true);
        // Counters are reset before printing so that numbering starts again at 41.
        panel->ResetAllCounters();
        {
            // The record is made current only around printing, and the nextRecord callback changes
            // its values from label to label.
            TMergeScope merging(record);
            QVERIFY(report.Execute({}, [&](TReportPrinter &r) { PrintLabelSheets(r, *panel, job); }));
        }
        panel->SetPrinting(false);
        const QStringList expected = {QStringLiteral("QRCode P-1;L7;0041;${#}"), QStringLiteral("QRCode P-2;L8;0042;${#}"),
                                      QStringLiteral("QRCode P-3;;0043;${#}")};
        for (int position = 0; position < 3; ++position)
            QCOMPARE(Decoded(PageRegion(pdf, kDpi, LabelDots(position))), QStringList{expected[position]});
    }

    // Stored like every kind: its own properties after the base's, defaults left out, and a
    // symbology this version does not know kept as it was read.
    void storedAndReadBackUnchanged()
    {
        TZBarcodeLabel *barcode = Add(QStringLiteral("code-from-the-future"), QStringLiteral("${Part}"));
        barcode->SetAngle(90);
        barcode->SetModuleWidth(500);
        barcode->SetFitToObject(false);
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({barcode});
        TStreamReader dumped(bytes);
        const QString dump = DumpObjectList(dumped).simplified();
        // The symbology must come after "Height", one of the base object's properties, because an
        // object's own properties are written after the base's.
        const qsizetype symbology = dump.indexOf(QStringLiteral("\"Symbology\": \"code-from-the-future\""));
        QVERIFY2(symbology > dump.indexOf(QStringLiteral("\"Height\"")), qPrintable(dump));
        QVERIFY2(dump.indexOf(QStringLiteral("\"Data\": \"${Part}\"")) > symbology, qPrintable(dump));
        QVERIFY2(dump.contains(QStringLiteral("\"Angle\": 90")), qPrintable(dump));
        QVERIFY(dump.contains(QStringLiteral("\"ModuleWidth\": 500")));
        // ShowText and ErrorCorrection were never changed, so as defaults they must not appear in
        // the stream.
        QVERIFY(!dump.contains(QStringLiteral("ShowText")));
        QVERIFY(!dump.contains(QStringLiteral("ErrorCorrection")));

        // Reading into a separate panel keeps the read object apart from the original.
        TZTessalyPanel32 other;
        TStreamReader reader(bytes);
        TZLabelObjectFiler filer;
        const QList<TZGraphicControl *> read = filer.ReadObjectList(reader, &other, other);
        QCOMPARE(read.size(), 1);
        read[0]->setObjectName(barcode->objectName()); // the reader names what it reads
        // Byte-for-byte equality shows that reading and writing again loses nothing, including the
        // unknown symbology.
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes(read), bytes);
        QCOMPARE(qobject_cast<TZBarcodeLabel *>(read[0])->Symbol()->problem,
                 QStringLiteral("Unknown symbology \"code-from-the-future\""));
    }
};

// Supplies main, which creates the application object that the widget-based tests need.
QTEST_MAIN(TestBarcodeLabel)
#include "tst_barcodelabel.moc"
