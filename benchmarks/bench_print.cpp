// Prints N sheets (default 100) of the default layout to the PDF output, every position filled
// with a label of one design: "mixed" (the default) holds a text label, a rectangle, an ellipse
// and a line; "text" one text label; "counter" one counter label; "multiline" a word-wrapped
// address of three lines; "symbol" one symbol of a missing Windows symbol font; "picture" a
// 300 x 300 colour picture; "photo" a 24-megapixel JPEG photo; "shapes" a gradient star, a textured rounded rectangle and a shadowed
// triangle; "display" a gradient display text with a shadow and an outline, "displaytexture" the
// same with a texture; "texts" the gradient display text and a full circle of text; "rich" a rich text label of
// three paragraphs in two fonts. Printed from a list of a label a record: "listaddress" the
// three-line address with a field on each line, "listpicture" a picture object whose picture is
// one of ten files named by a field, "listbarcodes" a QR code of two fields and a Code 128
// symbol of a third; "barcodes" the same two codes with typed data. Reports labels per second, peak
// memory and the PDF's size. Run it with 10, 100 and 1000 to see that memory does not grow with
// the sheet count. A third argument keeps the PDF under that name, to look at or compare.
#include "design/toolpanel.h"
#include "merge/listrun.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/effects/circletext.h"
#include "objects/effects/displaytext.h"
#include "objects/pictures/picturelabel.h"
#include "objects/richtext/richlabel.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/shapes/supershape.h"
#include "objects/text/counterlabel.h"
#include "objects/text/multilinelabel.h"
#include "objects/text/symbollabel.h"
#include "objects/text/textlabel.h"
#include "platform/pictureloader.h"
#include "platform/printers.h"
#include "platform/programfolder.h"
#include "printing/reportprinter.h"
#include "printing/sheetjob.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {
QImage TextureTile()
{
    QImage tile(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tile.setPixel(x, y, qRgb(150 + (x * 3) % 60, 110 + (y * 5) % 50, 60 + (x ^ y) % 40));
    return tile;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int sheets = argc > 1 ? qMax(1, atoi(argv[1])) : 100;
    QTemporaryDir dir;
    OverrideProgramFolder(dir.path());

    TZTessalyPanel32 panel;
    panel.resize(254, 96);
    auto add = [&panel](TZGraphicControl *object, const QRect &r) {
        object->Loaded();
        panel.AddObject(object, r);
        return object;
    };
    const QByteArray design = argc > 2 ? QByteArray(argv[2]) : QByteArray("mixed");
    if (design == "counter") {
        auto *counter = static_cast<TZCounterLabel *>(add(new TZCounterLabel, QRect(8, 8, 160, 33)));
        counter->SetTextBefore(QStringLiteral("Ticket "));
        counter->SetStartingnumber(1000);
    } else if (design == "multiline") {
        auto *address = static_cast<TZMultiLineLabel *>(add(new TZMultiLineLabel, QRect(8, 8, 160, 60)));
        address->SetLines({QStringLiteral("Mrs Henrietta Worthington-Smythe"), QStringLiteral("The Old Rectory"),
                           QStringLiteral("Little Snoring NR21 0AA")});
        address->SetWordWrap(true);
    } else if (design == "picture") {
        QImage photo(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) photo.setPixel(x, y, qRgb(x * 255 / 299, y * 255 / 299, (x ^ y) & 255));
        static_cast<TZImage *>(add(new TZImage, QRect(8, 8, 80, 80)))->Picture()->SetImage(photo);
    } else if (design == "photo") {
        // A 24-megapixel photo as its JPEG file brings it, on a 1.25 x 0.83 inch object.
        QImage photo(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 24 + y / 40) & 0xFF, (x * y / 997) & 0xFF, ((x ^ y) * 7 + (x * x + y) % 23) & 0xFF);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG", 90);
        std::printf("photo: %.1f MB JPEG\n", jpeg.size() / 1048576.0);
        static_cast<TZImage *>(add(new TZImage, QRect(8, 8, 120, 80)))
            ->Picture()
            ->SetGraphic(TGraphic::FromEncoded(DecodePicture(jpeg, "jpeg"), jpeg, "jpeg"));
    } else if (design == "shapes") {
        add(new TRuzerUvevo, QRect(8, 8, 70, 70)); // a gradient star
        auto *textured = static_cast<TRuzerUvevo *>(add(new TRuzerUvevo, QRect(90, 10, 80, 60)));
        textured->SetShape(TRuzerUvevo::zstRoundRect);
        textured->SetSurfaceType(TRuzerUvevo::stBrushImage);
        textured->Image()->SetImage(TextureTile());
        auto *triangle = static_cast<TRuzerUvevo *>(add(new TRuzerUvevo, QRect(180, 10, 60, 60)));
        triangle->SetShape(TRuzerUvevo::zstTriangleUp);
        triangle->SetSurfaceType(TRuzerUvevo::stBrushPattern);
        triangle->SetBackColor(clYellow);
        triangle->SetShadowOrient(TRuzerUvevo::soLowerRight);
    } else if (design == "display" || design == "displaytexture") {
        auto *display = static_cast<TZRivadErur *>(add(new TZRivadErur, QRect(8, 4, 150, 80)));
        display->SetCaption(QStringLiteral("Sale!"));
        display->SetShadowDepth(3);
        if (design == "displaytexture") {
            display->SetSurfaceType(TZRivadErur::stBrushImage);
            display->Image()->SetImage(TextureTile());
            display->SetOutlineWidth(2);
        }
    } else if (design == "texts") {
        auto *display = static_cast<TZRivadErur *>(add(new TZRivadErur, QRect(8, 4, 150, 80)));
        display->SetCaption(QStringLiteral("Sale!"));
        display->SetShadowDepth(3);
        add(new TZPRoruveVeze, QRect(165, 4, 84, 84)); // "ABC DEF GHI JKL" on a full circle
    } else if (design == "rich") {
        static_cast<TZPRichBaseLabel *>(add(new TZPRichBaseLabel, QRect(4, 4, 240, 88)))
            ->RTFText()
            ->SetRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                     "{\\colortbl ;\\red200\\green0\\blue0;}\\pard\\qc\\f0\\fs28\\b Tessaly\\b0  \\cf1 Rich\\cf0  Text\\par"
                     "\\pard\\f1\\fs20 The quick brown fox jumps over the lazy dog, \\i twice\\i0 , and then \\ul once "
                     "more\\ulnone  for good measure.\\par\\pard\\qr\\fs16 Right aligned line}");
    } else if (design == "listaddress") {
        auto *address = static_cast<TZMultiLineLabel *>(add(new TZMultiLineLabel, QRect(8, 8, 160, 60)));
        address->SetLines({QStringLiteral("${Name}"), QStringLiteral("${Street}"), QStringLiteral("${Town}")});
        address->SetWordWrap(true);
    } else if (design == "listpicture") {
        static_cast<TZImage *>(add(new TZImage, QRect(8, 8, 80, 80)))->SetPicturePath(QStringLiteral("${Photo}"));
    } else if (design == "barcodes" || design == "listbarcodes") {
        const bool fromList = design == "listbarcodes";
        auto *qr = static_cast<TZBarcodeLabel *>(add(new TZBarcodeLabel, QRect(8, 8, 80, 80)));
        qr->SetSymbology(QStringLiteral("qr"));
        qr->SetData(fromList ? QStringLiteral("${Name};${Town}") : QStringLiteral("https://example.org/item/1234567"));
        auto *code128 = static_cast<TZBarcodeLabel *>(add(new TZBarcodeLabel, QRect(96, 8, 150, 80)));
        code128->SetData(fromList ? QStringLiteral("${Photo}") : QStringLiteral("TESSALY-000123"));
    } else if (design == "symbol") {
        static_cast<TZSymbolLabel *>(add(new TZSymbolLabel, QRect(8, 8, 40, 40)))->SetCaption(QStringLiteral("J"));
    } else {
        static_cast<TZPLabel *>(add(new TZPLabel, QRect(8, 8, 160, 33)))->SetCaption(QStringLiteral("Tessaly Label"));
    }
    if (design == "mixed") {
        add(new TZLabelShapes, QRect(180, 10, 60, 30));
        auto *ellipse = new TZLabelShapes;
        ellipse->SetShape(TZLabelShapes::stEllipse);
        add(ellipse, QRect(180, 50, 60, 30));
        static_cast<TZLineShape *>(add(new TZLineShape, QRect(8, 60, 160, 15)))->SetLineStyle(TZLineShape::stHorizontal);
    }

    TSheetJob job;
    job.layout = DefaultLayout().ToRecord();
    job.selected = QList<bool>(job.layout.LabelsPerPage(), true);
    job.sheets = sheets;
    // A list of as many records as the sheets hold, written before the clock starts.
    TMergeSource source;
    std::optional<TListRun> list;
    std::optional<TMergeScope> merging;
    if (design.startsWith("list")) {
        source.path = dir.filePath(QStringLiteral("list.csv"));
        QFile file(source.path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write("Name;Street;Town;Photo\r\n");
        for (int picture = 0; picture < 10; ++picture) {
            QImage photo(300, 300, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(picture * 36, 200, 220));
            photo.save(dir.filePath(QStringLiteral("photo%1.png").arg(picture)));
        }
        for (int i = 0; i < sheets * job.layout.LabelsPerPage(); ++i)
            file.write(QStringLiteral("\"Mrs Henrietta Worthington-Smythe %1\";The Old Rectory;Little Snoring NR21 0AA;photo%2.png\r\n")
                           .arg(i)
                           .arg(i % 10)
                           .toUtf8());
        file.close();
        list.emplace(source);
        if (!list->Problem().isEmpty()) return 1;
        merging.emplace(list->Record());
        job.nextRecord = [&] { return list->Next(); };
    }
    const QString pdf = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath(QStringLiteral("bench.pdf"));
    TReportPrinter report(PdfOutputName(), pdf);
    report.SetPaper(1);
    panel.SetPrinting(true);

    QElapsedTimer clock;
    clock.start();
    report.Execute({}, [&](TReportPrinter &r) { PrintLabelSheets(r, panel, job); });
    const double seconds = clock.nsecsElapsed() / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const int labels = sheets * job.layout.LabelsPerPage();
    std::printf("sheets: %d, labels: %d%s\n", sheets, labels, list ? " (a record each)" : "");
    if (list)
        for (const QString &note : list->Notes()) std::printf("note: %s\n", qPrintable(note));
    std::printf("time: %.2f s, %.0f labels per second\n", seconds, labels / seconds);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    std::printf("PDF: %.1f KB, %.1f KB per sheet\n", QFileInfo(pdf).size() / 1024.0, QFileInfo(pdf).size() / 1024.0 / sheets);
    return 0;
}
