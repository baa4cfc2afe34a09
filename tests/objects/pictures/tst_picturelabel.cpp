/*
 * Qt Test suite for the picture label object, TZImage. It checks how a picture draws on screen,
 * how it is written and read back through TZLabelObjectFiler, how it prints to PDF and to the
 * preview, and how the picture browser and the loaders treat good, oversized and damaged files.
 * The helpers at the top build test pictures and files in one temporary folder, which is also made
 * the program folder. Each test gets a fresh panel from init, and cleanup resets the dialog driver
 * and the message responder, so scripted dialogs and captured messages never carry over between
 * tests. Many pixel checks assume position 1 of the default layout at 96 dpi, with objects placed
 * 10 pixels in from its corner.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "merge/currentrecord.h"
#include "objects/pictures/picturebrowser.h"
#include "objects/pictures/picturefiles.h"
#include "objects/pictures/picturelabel.h"
#include "objects/printsheet.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/pictureloader.h"
#include "platform/programfolder.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Each private slot is one test case. They share the temporary folder, the current panel and the
// captured messages.
class TestImage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Created in init and destroyed in cleanup, so objects added by one test never appear in the
    // next.
    std::unique_ptr<TZTessalyPanel32> panel;
    // Collects every text sent to the message responder's third handler; init clears it, and tests
    // compare it to the exact messages expected.
    QStringList messages;

    // Calls Loaded before the object joins the panel, and sets the picture only after it is
    // placed. The default 105 x 105 box at (10, 10) is what the flip test's pixel (100, 100)
    // relies on. An empty QImage leaves the object without a picture.
    TZImage *Add(const QImage &picture = {}, const QRect &r = QRect(10, 10, 105, 105))
    {
        auto *image = new TZImage;
        image->Loaded();
        panel->AddObject(image, r);
        image->Picture()->SetImage(picture);
        return image;
    }
    // Four coloured quarters, so that mirrors show.
    static QImage Quarters(int w, int h)
    {
        // RGB32 lets a read-back picture converted to RGB32 compare equal to a fresh Quarters of
        // the same size.
        QImage image(w, h, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(0, 0, w / 2, h / 2, Qt::red);
        // The right and bottom parts take w - w / 2, so odd sizes are fully painted: for w = 31
        // the left part is 15 columns and the right part 16.
        p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
        p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
        p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
        return image;
    }
    QString Save(const QImage &image, const QString &name)
    {
        const QString path = dir.filePath(name);
        // The encoder is chosen from the suffix, ignoring case. Anything other than .bmp is
        // written as PNG, so "good.PNG" becomes a PNG.
        image.save(path, QFileInfo(name).suffix().toLatin1().toLower() == "bmp" ? "BMP" : "PNG");
        return path;
    }
    // Writes the bytes exactly as given, for files Qt is not asked to encode, such as the
    // hand-built TGA and GIF. The file closes when QFile goes out of scope, and neither open nor
    // write is checked.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // Left half fully transparent (black underneath), right half opaque red.
    static QImage HalfTransparent()
    {
        // ARGB32 keeps the alpha channel. The fill sets every pixel to alpha 0, and the loop then
        // makes columns 10 to 19 opaque.
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 0, 0));
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x) image.setPixel(x, y, qRgba(255, 0, 0, 255));
        return image;
    }
    // An object record from its picture on (the name before it changes on reading).
    static QByteArray PictureEntry(const QByteArray &record)
    {
        // Only the bytes from "Picture.Data" onward are compared, so differences earlier in a
        // record do not count.
        return record.mid(record.indexOf("Picture.Data"));
    }
    // Reads a written object list into the given panel, with owner as the parent. It returns null
    // when the first object is missing or is not a TZImage, because value(0) gives a null pointer
    // and qobject_cast of null is null.
    static TZImage *ReadBack(const QByteArray &written, QWidget &owner, TZTessalyPanel32 &panel)
    {
        TStreamReader reader(written);
        return qobject_cast<TZImage *>(TZLabelObjectFiler().ReadObjectList(reader, &owner, panel).value(0));
    }
    // The first sheet's position 1 as the preview records it, on white paper at 96 dpi.
    static QImage PreviewPage(TZTessalyPanel32 &panel)
    {
        // One flag per label position on the sheet; only the first is set, so only position 1
        // prints.
        const LabelLayout layout = DefaultLayout().ToRecord();
        QList<bool> first(layout.LabelsPerPage(), false);
        first[0] = true;
        // Preview output at 96 dpi records each page as a picture. It is then played onto an 816 x
        // 1056 canvas, which is 8.5 x 11 inches at that resolution.
        TReportPrinter report(TReportPrinter::TPreviewOutput{96});
        PrepareOutput(report, layout);
        report.Execute({}, [&](TReportPrinter &r) { PrintLabelSheets(r, panel, MakeSheetJob(layout, {}, first, 1, true)); });
        QImage page(816, 1056, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // When no page was produced, the blank white page is returned, so the colour checks fail
        // instead of crashing.
        if (!report.Pages().isEmpty()) painter.drawPicture(0, 0, report.Pages().first());
        return page;
    }
    static bool Near(QRgb a, QColor b)
    {
        // Each channel may differ by up to 11, which allows for small colour changes from scaling
        // and rendering.
        return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
    }

    // Prints positions 0 to count - 1 to a PDF named after the count; for example, 30 writes
    // pictures30.pdf. The result of PrintPositions is not checked here.
    QString PrintFirstPositions(int count)
    {
        QList<int> positions;
        for (int i = 0; i < count; ++i) positions << i;
        const QString pdf = dir.filePath(QStringLiteral("pictures%1.pdf").arg(count));
        PrintPositions(*panel, pdf, positions);
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // With the program folder pointing at the temporary folder, the stock art test can create
        // a stockart folder there.
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }
    void init()
    {
        panel = std::make_unique<TZTessalyPanel32>();
        // The transparency test gives its reopened panel the same 254 x 96 size.
        panel->resize(254, 96);
        messages.clear();
        // Only the third handler is given; the first two are left empty.
        SetMessageResponder({{}, {}, [this](const QString &t) { messages << t; }});
    }
    void cleanup()
    {
        panel.reset();
        // Clearing the driver stops a scripted dialog from one test answering a dialog in another.
        SetDialogDriver({});
        SetMessageResponder({});
    }

    void autoSizeFollowsThePictureAtTheZoom()
    {
        // At zoom 1.5 the auto size of a 200 x 100 picture becomes 300 x 150.
        panel->SetZoom(1.5f);
        TZImage *image = Add(Quarters(200, 100));
        image->SetAutoSize(true);
        QCOMPARE(image->size(), QSize(300, 150));
        QVERIFY(!image->Stretch());
        // Stretch and auto size exclude each other: setting one clears the other.
        image->SetStretch(true);
        QVERIFY(!image->AutoSize());
        image->SetBounds(0, 0, 40, 40);
        QCOMPARE(image->size(), QSize(40, 40)); // stretched pictures take any size
        // Once stretch is cleared, the size follows the picture at the zoom again, even though
        // auto size was cleared when stretch was set.
        image->SetStretch(false);
        QCOMPARE(image->size(), QSize(300, 150));
    }

    void flipAndReverseTurnThePictureHalfRound()
    {
        TZImage *image = Add(Quarters(20, 20));
        // Flip and reverse together put the original bottom-right yellow quarter at the top left.
        image->SetFlip(true);
        image->SetReverse(true);
        QCOMPARE(QColor(image->grab().toImage().pixel(2, 2)), QColor(Qt::yellow));
        QCOMPARE(QColor(image->grab().toImage().pixel(100, 100)), QColor(Qt::red)); // stretched to 105 pixels
        // With only reverse left, the top left shows the original top-right green, so reverse
        // mirrors left to right and flip top to bottom.
        image->SetFlip(false);
        QCOMPARE(QColor(image->grab().toImage().pixel(2, 2)), QColor(Qt::green));
    }

    // "Picture From List..." offers the list's fields; the path is stored only when set, and a
    // record being shown draws its own picture.
    void aPicturePathTakesEachRecordsPicture()
    {
        TZImage *image = Add(Quarters(20, 20), QRect(10, 10, 20, 20));
        // The bytes before any path is set; clearing the path at the end must reproduce them
        // exactly.
        const QByteArray plain = TZLabelObjectFiler::ObjectListBytes(panel->Objects());
        SetDesignFieldNames({QStringLiteral("Name"), QStringLiteral("Photo")});
        QStringList offered;
        // The driver answers the input dialog in place of a user. It records the offered field
        // references and types a path that contains one.
        SetDialogDriver([&](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            QVERIFY(input);
            offered = input->comboBoxItems();
            input->setTextValue(QStringLiteral("photos/${Photo}"));
            input->accept();
        });
        image->ChoosePicturePath();
        // Cleared straight away so later tests see no design fields.
        SetDesignFieldNames({});
        QVERIFY(offered.contains(QStringLiteral("${Photo}")));
        QCOMPARE(image->PicturePath(), QStringLiteral("photos/${Photo}"));
        QVERIFY(TZLabelObjectFiler::ObjectListBytes(panel->Objects()).contains("PicturePath"));

        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("photos")));
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(dir.filePath(QStringLiteral("photos/b.png"))));
        // The record's folder is the base for the relative path, so photos/${Photo} with Photo =
        // b.png finds photos/b.png in the temporary folder.
        TMergeRecord record({QStringLiteral("Name"), QStringLiteral("Photo")});
        record.values = QStringList{QStringLiteral("Ada"), QStringLiteral("b.png")};
        record.folder = dir.path();
        panel->ShowRecord(&record);
        QCOMPARE(QColor(image->grab().toImage().pixel(10, 10)), QColor(Qt::blue));
        // With no record shown, the object draws its stored picture again.
        panel->ShowRecord(nullptr);
        QCOMPARE(QColor(image->grab().toImage().pixel(2, 2)), QColor(Qt::red));

        image->SetPicturePath({});
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes(panel->Objects()), plain);
    }

    void withoutAPictureItShowsAFrameAndPrintsNothing()
    {
        TZImage *image = Add();
        QImage shown(image->size(), QImage::Format_RGB32);
        // The grey fill shows whether render paints the whole object. The edge at (0, 50) must
        // come out as the black frame and the inside at (50, 50) as white.
        shown.fill(Qt::gray);
        image->render(&shown);
        QCOMPARE(QColor(shown.pixel(0, 50)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(50, 50)), QColor(Qt::white));
        QVERIFY(PdfImages(PrintFirstPositions(1)).isEmpty());
    }

    void aSheetHoldsEachPictureOnceAtItsFullSizeAndColours()
    {
        // Two pictures are placed on each of the 30 positions. pdfimages must list each image
        // once, in the order the objects were added.
        Add(Quarters(300, 300), QRect(100, 10, 60, 60));
        Add(Quarters(2, 2), QRect(10, 10, 60, 60)); // a JPEG of four pixels would blur them grey
        const QString pdf = PrintFirstPositions(30);
        QCOMPARE(PdfImages(pdf), QStringList({QStringLiteral("300 300"), QStringLiteral("2 2")}));
        // Their own pixels, not a JPEG of them: the page shows the quarters' colours.
        const QImage page = PageAt96Dpi(pdf);
        // 0.188 × 96 = 18.05, which rounds to 18, and 48 is half an inch. Each quarter of the 2 x
        // 2 picture covers 30 of the 60 pixels, so offsets 15 and 45 fall in the middle of each
        // quarter.
        const QPoint corner(qRound(0.188 * 96) + 10, 48 + 10); // position 1, the object 10 px in
        auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
        };
        QVERIFY(near(page.pixel(corner + QPoint(15, 15)), qRgb(255, 0, 0)));
        QVERIFY(near(page.pixel(corner + QPoint(45, 15)), qRgb(0, 255, 0)));
        QVERIFY(near(page.pixel(corner + QPoint(15, 45)), qRgb(0, 0, 255)));
        QVERIFY(near(page.pixel(corner + QPoint(45, 45)), qRgb(255, 255, 0)));
    }

    void thePictureIsStoredAsABitmapAndComesBack()
    {
        TZImage *image = Add(Quarters(31, 17));
        image->SetFlip(true);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        // Names are stored with a length byte first: 0x0c is 12, the length of "Picture.Data", and
        // 0x07 is 7, the length of "TBitmap".
        QVERIFY(written.contains(QByteArray("\x0cPicture.Data")));
        QVERIFY(written.contains(QByteArray("\x07TBitmap")));
        QWidget owner;
        // A separate panel, so the objects read do not mix with those on the test panel.
        TZTessalyPanel32 other(&owner);
        TStreamReader reader(written);
        const auto read = TZLabelObjectFiler().ReadObjectList(reader, &owner, other);
        auto *back = qobject_cast<TZImage *>(read.value(0));
        QVERIFY(back);
        // Converted because the picture read back may come in another format; the pixels must
        // match exactly.
        QCOMPARE(back->Picture()->Image().convertToFormat(QImage::Format_RGB32), Quarters(31, 17));
        QVERIFY(back->Flip());
    }

    void todaysBitmapsAreWrittenBackByteForByte()
    {
        TZImage *image = Add(Quarters(31, 17));
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TZImage *back = ReadBack(written, owner, other);
        QVERIFY(back);
        // A bitmap that was read back and is written again must give the same picture bytes as the
        // first writing.
        QCOMPARE(PictureEntry(TZLabelObjectFiler::ObjectListBytes({back})), PictureEntry(written));
    }

    // A picture with transparent pixels looks the same on screen, in the preview, on paper and
    // after the file is read again (what a clone does too).
    void transparentPixelsStayTransparentEverywhere_data()
    {
        QTest::addColumn<QString>("path");
        // The same half-transparent picture reaches the loader as PNG, as ICO through Qt's ICO
        // writer, and as a hand-built TGA.
        QTest::newRow("PNG") << Save(HalfTransparent(), QStringLiteral("half.png"));
        const QString ico = dir.filePath(QStringLiteral("half.ico"));
        HalfTransparent().save(ico, "ICO");
        QTest::newRow("ICO") << ico;
        // A 32-bit TGA, rows top down, eight bits of alpha.
        QByteArray tga = QByteArray::fromHex("000002" "0000000000" "00000000" "1400" "1400" "20" "28");
        // Pixels are appended in blue, green, red, alpha order, 400 in all for 20 x 20, top row
        // first.
        const QImage picture = HalfTransparent();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const QRgb c = picture.pixel(x, y);
                tga += char(qBlue(c));
                tga += char(qGreen(c));
                tga += char(qRed(c));
                tga += char(qAlpha(c));
            }
        QTest::newRow("TGA") << WriteFile(QStringLiteral("half.tga"), tga);
    }
    void transparentPixelsStayTransparentEverywhere()
    {
        QFETCH(QString, path);
        const TGraphic graphic = LoadPictureFile(path);
        // The loader must detect the alpha channel for all three formats before the object is
        // given the picture.
        QVERIFY(graphic.HasTransparency());
        TZImage *image = Add({}, QRect(10, 10, 60, 60));
        image->Picture()->SetGraphic(graphic);

        QImage screen(60, 60, QImage::Format_RGB32);
        screen.fill(Qt::white);
        // The 20-pixel picture fills the 60-pixel object, so x 10 lies in the transparent half and
        // must show the white below, and x 50 is red.
        image->render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(QColor(screen.pixel(10, 30)), QColor(Qt::white));
        QCOMPARE(QColor(screen.pixel(50, 30)), QColor(Qt::red));

        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        // 0x09 is 9, the length of "TPngImage": a transparent picture is stored as PNG, even when
        // it came from ICO or TGA.
        QVERIFY(written.contains(QByteArray("\x09TPngImage")));
        QWidget owner;
        TZTessalyPanel32 reopened(&owner);
        reopened.resize(254, 96);
        TZImage *back = ReadBack(written, owner, reopened);
        QVERIFY(back);
        // The picture read back keeps alpha 0 on the left and opaque red on the right, at the
        // picture's own 20 x 20 coordinates.
        QCOMPARE(qAlpha(back->Picture()->Image().pixel(2, 10)), 0);
        QCOMPARE(back->Picture()->Image().pixel(15, 10), qRgba(255, 0, 0, 255));

        // Position 1's corner is at (0.188, 0.5) in: 18 and 48 pixels; the object 10 px in.
        const QPoint left(18 + 10 + 10, 48 + 10 + 30), right(18 + 10 + 50, 48 + 10 + 30);
        // The same two points are checked on three pages: the printed PDF, the preview of the test
        // panel and the preview of the panel read back.
        for (const QImage &page : {PageAt96Dpi(PrintFirstPositions(1)), PreviewPage(*panel), PreviewPage(reopened)}) {
            QVERIFY(Near(page.pixel(left), Qt::white));
            QVERIFY(Near(page.pixel(right), Qt::red));
        }
        const QString pdf = dir.filePath(QStringLiteral("reopened.pdf"));
        // The panel read back is also printed to its own PDF, and the same points are checked on
        // that page.
        QVERIFY(PrintPositions(reopened, pdf, {0}));
        QVERIFY(Near(PageAt96Dpi(pdf).pixel(left), Qt::white));
        QVERIFY(Near(PageAt96Dpi(pdf).pixel(right), Qt::red));
    }

    // JPEG, PNG and GIF pictures are stored as their own files, and come back as those.
    void compressedPicturesKeepTheirFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("className");
        QTest::newRow("JPEG") << QStringLiteral("photo.jpg") << QByteArray("TJPEGImage");
        QTest::newRow("PNG") << QStringLiteral("art.png") << QByteArray("TPngImage");
        QTest::newRow("GIF") << QStringLiteral("dot.gif") << QByteArray("TGifImage");
    }
    void compressedPicturesKeepTheirFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, className);
        QString path = dir.filePath(name);
        if (name.endsWith(QStringLiteral(".gif"))) // Qt writes no GIF: a red one of 2 x 2
            WriteFile(name, QByteArray::fromBase64("R0lGODlhAgACAPABAP8AAP///yH5BAAAAAAALAAAAAACAAIAAAIChF8AOw=="));
        else
            QVERIFY(Quarters(64, 48).save(path, name.endsWith(QStringLiteral(".jpg")) ? "JPEG" : "PNG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // IsBitmap is true even though each file keeps its encoded form.
        const TGraphic graphic = LoadPictureFile(path);
        QVERIFY(graphic.IsBitmap());
        TZImage *image = Add();
        image->Picture()->SetGraphic(graphic);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        // The file must appear whole after the class name with its length byte and a four-byte
        // little-endian length. For "TPngImage" that is the byte 9, the name, the length and then
        // the bytes.
        char length[4];
        qToLittleEndian(quint32(bytes.size()), length);
        QVERIFY(written.contains(char(className.size()) + className + QByteArray(length, 4) + bytes));
        // Less than 200 bytes beyond the file itself, so no decoded copy is stored next to it.
        QVERIFY(written.size() < bytes.size() + 200);
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TZImage *back = ReadBack(written, owner, other);
        QVERIFY(back);
        // The bytes read back equal the original file, and the decoded size matches the loaded
        // graphic's.
        QCOMPARE(back->Picture()->Graphic().Bytes(), bytes);
        QCOMPARE(back->Picture()->Image().size(), graphic.Image().size());
        QCOMPARE(PictureEntry(TZLabelObjectFiler::ObjectListBytes({back})), PictureEntry(written));
    }

    // A photo goes to paper once for the whole sheet, as a JPEG of no more than 600 dpi at its
    // printed size, and the PDF stays near the photo's own size.
    void aPhotoSheetHoldsThePhotoOnceAtMost600Dpi_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.09 x 0.73 inches") << QSize(105, 70);
        // 750 x 500 dots at 600 dpi, a size that each label's position, added in floating point,
        // could round either way.
        QTest::newRow("1.25 x 0.83 inches") << QSize(120, 80);
    }
    void aPhotoSheetHoldsThePhotoOnceAtMost600Dpi()
    {
        QFETCH(QSize, size);
        // Every pixel gets a different value from a formula of x and y, so the JPEG does not
        // shrink to almost nothing.
        QImage photo(3000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) line[x] = qRgb((x * 7 + y) & 0xFF, (y * 3 + x / 5) & 0xFF, ((x ^ y) * 13) & 0xFF);
        }
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(photo.save(path, "JPEG", 90));
        const TGraphic graphic = LoadPictureFile(path);
        // A JPEG loaded from disk is treated as a photo.
        QVERIFY(graphic.IsPhoto());
        TZImage *image = Add({}, QRect(QPoint(10, 10), size));
        image->Picture()->SetGraphic(graphic);
        const QString pdf = PrintFirstPositions(30);
        // The first two lines of pdfimages -list are headers and are dropped. In each row, field 2
        // is the type, 8 the encoding, 10 the object number, and 12 and 13 the pixels per inch.
        const QStringList lines = CommandOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n').mid(2);
        QStringList objects;
        for (const QString &line : lines) {
            const QStringList fields = line.simplified().split(u' ');
            if (fields.size() < 14 || fields[2] != QStringLiteral("image")) continue;
            QCOMPARE(fields[8], QStringLiteral("jpeg"));
            // 601 rather than 600 allows for rounding in the printed ppi values.
            QVERIFY(fields[12].toDouble() <= 601 && fields[13].toDouble() <= 601); // x and y pixels an inch
            // Counting distinct object numbers: one means all 30 positions share a single image.
            if (!objects.contains(fields[10])) objects << fields[10];
        }
        QCOMPARE(objects.size(), 1);
        // The whole 30-label PDF must stay under twice the size of the JPEG file.
        QVERIFY(QFileInfo(pdf).size() < 2 * QFileInfo(path).size());
    }

    void anSvgStaysADrawingOnScreenInTheFileAndOnPaper()
    {
        // The suffix is in capitals, and the kind must still come out as SVG.
        const QString path = dir.filePath(QStringLiteral("mark.SVG"));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                  "<rect x='0' y='0' width='40' height='20' fill='#0000ff'/></svg>");
        svg.close();
        const TGraphic graphic = LoadPictureFile(path);
        QCOMPARE(graphic.Kind(), TGraphic::gkSvg);
        TZImage *image = Add();
        image->Picture()->SetGraphic(graphic);
        image->SetAutoSize(true);
        // Auto size takes the drawing's 40 x 20 width and height.
        QCOMPARE(image->size(), QSize(40, 20));
        image->ObjectMenu(); // made when first asked for
        // Flip and Reverse must be disabled for an SVG once the menu is about to open.
        image->PopupOpening();
        for (QAction *item : image->ObjectMenu()->actions())
            if (item->text() == QStringLiteral("Flip") || item->text() == QStringLiteral("Reverse")) QVERIFY(!item->isEnabled());

        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        // 0x0b is 11, the length of "TSvgGraphic".
        QVERIFY(written.contains(QByteArray("\x0bTSvgGraphic")));
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TStreamReader reader(written);
        auto *back = qobject_cast<TZImage *>(TZLabelObjectFiler().ReadObjectList(reader, &owner, other).value(0));
        QVERIFY(back);
        QCOMPARE(back->Picture()->Graphic().Kind(), TGraphic::gkSvg);

        // On paper: no bitmap at all, and blue where the drawing is.
        const QString pdf = PrintFirstPositions(1);
        QVERIFY(PdfImages(pdf).isEmpty());
        const QImage page = PageAt96Dpi(pdf);
        // Position 1's corner is at (0.188, 0.5) in; the object 10 px in and down from it.
        QCOMPARE(QColor(page.pixel(qRound(0.188 * 96) + 10 + 20, 48 + 10 + 10)), QColor(Qt::blue));
    }

    // A small placeable metafile: a red rectangle over the left half and the word "Hi".
    // A metafile of 1000 x 500 units: a red rectangle and a text, or, with a bitmap, that bitmap
    // stretched over the whole drawing.
    static QByteArray Metafile(const QImage &bitmap = {})
    {
        // A 16-bit value, low byte first.
        auto word = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
        // Builds one record: a 32-bit size in 16-bit words, counting the three header words, then
        // the function and its parameters. The body is padded to an even length; for example, one
        // parameter gives a size of 4 words.
        auto record = [&](int function, const QList<int> &params, const QByteArray &extra = {}) {
            QByteArray body;
            for (const int p : params) body += word(p);
            body += extra;
            if (body.size() % 2) body += '\0';
            const int words = 3 + int(body.size() / 2);
            return word(words) + word(words >> 16) + word(function) + body;
        };
        QByteArray records;
        records += record(0x02FC, {0, 0x00FF, 0x0000, 0});              // a solid red brush
        records += record(0x012D, {0});                                  // select it
        records += record(0x02FA, {5, 0, 0, 0, 0});                      // a null pen
        records += record(0x012D, {1});
        records += record(0x041B, {500, 500, 0, 0});                     // rectangle left 0 top 0 right 500 bottom 500
        QByteArray face("Arial");
        face.resize(32, '\0');
        records += record(0x02FB, {-200, 0, 0, 0, 400, 0, 0, 0, 0}, face); // a 200-unit font
        records += record(0x012D, {2});
        records += record(0x0521, {2}, QByteArray("Hi") + word(100) + word(600)); // at x 600, y 100
        if (!bitmap.isNull()) {
            // StretchDIBits: the raster operation, the colour use, the source and destination
            // boxes (last parameter first), then a 24-bit DIB bottom row first.
            const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
            // Each pair of words forms one 32-bit field. The 24 zero bytes fill the rest of the
            // 40-byte info header.
            QByteArray dib = word(40) + word(0) + word(rgb.width()) + word(0) + word(rgb.height()) + word(0) + word(1) +
                             word(24) + QByteArray(24, '\0');
            // Rows are padded to a multiple of 4 bytes: width 40 gives 120 bytes with no padding,
            // and width 5 gives 15 bytes padded to 16.
            const int stride = (rgb.width() * 3 + 3) & ~3;
            for (int y = rgb.height() - 1; y >= 0; --y) {
                QByteArray row;
                for (int x = 0; x < rgb.width(); ++x) {
                    const QRgb c = rgb.pixel(x, y);
                    row += char(qBlue(c)) + QByteArray(1, char(qGreen(c))) + char(qRed(c));
                }
                // Pads each row with zeros up to the stride.
                dib += row.leftJustified(stride, '\0');
            }
            records += record(0x0F43, {0x0020, 0x00CC, 0, rgb.height(), rgb.width(), 0, 0, 500, 1000, 0, 0}, dib);
        }
        // The end record is 3 words, or 6 bytes, and it is what the broken copy in the playback
        // test lacks.
        records += record(0x0000, {});
        const QByteArray placeable = word(0xCDD7) + word(0x9AC6) + word(0) + word(0) + word(0) + word(1000) + word(500) +
                                     word(1000) + word(0) + word(0) + word(0);
        // The size counts the 18-byte header and the records, in 16-bit words, and leaves out the
        // placeable header.
        const int total = int(18 + records.size()) / 2;
        const QByteArray header = word(1) + word(9) + word(0x0300) + word(total) + word(total >> 16) + word(3) + word(0) +
                                  word(0) + word(0);
        return placeable + header + records;
    }

    void aMetafileIsPlayedAsVectors()
    {
        const QString path = dir.filePath(QStringLiteral("drawing.WMF"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Metafile());
        file.close();
        const TGraphic graphic = LoadPictureFile(path);
        QCOMPARE(graphic.Kind(), TGraphic::gkMetafile);
        // 1000 units at 1000 an inch is 1 inch, which is 96 pixels; 500 units is 48.
        QCOMPARE(graphic.NaturalSize(), QSize(96, 48)); // 1000 x 500 units at 1000 a inch
        QImage shown(96, 48, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            graphic.Draw(painter, QRectF(0, 0, 96, 48));
        }
        // (20, 20) lies inside the red rectangle over the left half. (90, 44) lies past it and
        // past the text, so it stays white.
        QCOMPARE(QColor(shown.pixel(20, 20)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(90, 44)), QColor(Qt::white));

        TZImage *image = Add();
        image->Picture()->SetGraphic(graphic);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({image});
        QVERIFY(written.contains(QByteArray("\x09TMetafile")));
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TStreamReader reader(written);
        auto *back = qobject_cast<TZImage *>(TZLabelObjectFiler().ReadObjectList(reader, &owner, other).value(0));
        QVERIFY(back);
        // The stored bytes are exactly the metafile as written.
        QCOMPARE(back->Picture()->Graphic().Bytes(), Metafile());

        const QString pdf = PrintFirstPositions(1);
        QVERIFY(PdfImages(pdf).isEmpty()); // vectors and text, no bitmap
        // The text stays text in the PDF, so pdftotext can extract "Hi".
        QVERIFY(CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Hi")));

        QByteArray broken = Metafile();
        // Removing the last 6 bytes drops the end record, and FromWmf then returns no graphic.
        broken.chop(6); // no end record
        QVERIFY(!TGraphic::FromWmf(broken));
    }

    void aMetafilesBitmapIsDecodedOnceAndHeldOnceBySheet()
    {
        // Blue with a yellow 20 x 20 top-left quarter, so the stretched playback shows where each
        // part lands.
        QImage quarters(40, 40, QImage::Format_RGB32);
        quarters.fill(Qt::blue);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) quarters.setPixel(x, y, qRgb(255, 255, 0));
        const std::optional<TGraphic> graphic = TGraphic::FromWmf(Metafile(quarters));
        QVERIFY(graphic);
        QImage shown(96, 48, QImage::Format_RGB32);
        {
            QPainter painter(&shown);
            graphic->Draw(painter, QRectF(0, 0, 96, 48));
        }
        // Stretched over 96 x 48, (10, 10) falls in the yellow quarter and (80, 40) in the blue.
        QVERIFY(Near(shown.pixel(10, 10), Qt::yellow));
        QVERIFY(Near(shown.pixel(80, 40), Qt::blue));
        Add()->Picture()->SetGraphic(*graphic);
        // Thirty labels, one picture in the file: every playback draws the same decoded bitmap.
        QCOMPARE(PdfImages(PrintFirstPositions(30)), QStringList({QStringLiteral("40 40")}));
    }

    void aDamagedPictureInAFileLeavesThePictureEmptyAndTheRestRead()
    {
        TZImage *image = Add(Quarters(8, 8));
        // A second object after the damaged one shows that reading carries on past the damage.
        auto *after = new TZImage;
        after->Loaded();
        panel->AddObject(after, QRect(120, 10, 50, 50));
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.TemplateName = QStringLiteral("Damaged picture");
        QByteArray file = TZLabelObjectFiler::LabelFileBytes({image, after}, layout);
        // Finds the BMP signature that follows the "TBitmap" class name.
        const qsizetype bmp = file.indexOf("BM", file.indexOf("TBitmap"));
        QVERIFY(bmp > 0);
        // Offset 14 is just past the 14-byte BMP file header, in the size field of the info
        // header.
        file[bmp + 14] = char(0x7F); // the bitmap's header says nonsense
        const QString path = dir.filePath(QStringLiteral("damaged.qx"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        QWidget owner;
        TZTessalyPanel32 other(&owner);
        LabelLayout read;
        // LoadFromFile throws TStreamDamage only after everything is read, so the panel and the
        // layout are filled when the checks below run.
        QVERIFY_THROWS_EXCEPTION(TStreamDamage, TZLabelObjectFiler().LoadFromFile(&owner, other, read, path));
        QCOMPARE(other.Objects().size(), 2); // everything was read
        QVERIFY(static_cast<TZImage *>(other.Objects()[0])->Picture()->IsEmpty());
        QCOMPARE(read.TemplateName, QStringLiteral("Damaged picture"));
        // Saving again writes the damaged picture back as it came.
        const QByteArray rewritten = TZLabelObjectFiler::LabelFileBytes(other.Objects(), read);
        // The stored entry: the 7-character class name, the four-byte length and 0xF6 bytes of
        // BMP. It must reappear unchanged in the rewritten file.
        const QByteArray stored = file.mid(file.indexOf("TBitmap"), 7 + 4 + 0xF6); // name, length, the BMP
        QVERIFY(rewritten.contains(stored));
    }

    // Four 64-megapixel pictures in a small file: three fit the design's 200 megapixels, the
    // fourth is not decoded, the reader says why, and saving writes all four back unchanged.
    void aDesignsPicturesTogetherHaveALimitAndTheRestIsKept()
    {
        // 8000 x 8000 is 64 megapixels. Three pictures make 192, within the 200-megapixel limit,
        // and a fourth would make 256. A flat grey keeps the PNG small.
        QImage grey(8000, 8000, QImage::Format_Grayscale8);
        grey.fill(128);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(grey.save(&buffer, "PNG"));
        QList<TZGraphicControl *> written;
        for (int i = 0; i < 4; ++i) {
            TZImage *image = Add({}, QRect(10 + 20 * i, 10, 15, 15));
            // Each graphic holds both the decoded image and the encoded PNG bytes.
            image->Picture()->SetGraphic(TGraphic::FromEncoded(grey, png, "png"));
            written << image;
        }
        // Drops the test's own decoded pixels before the objects are written and read.
        grey = QImage();
        const QByteArray file = TZLabelObjectFiler::ObjectListBytes(written);
        QVERIFY(file.size() < 2'000'000);

        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TStreamReader reader(file);
        // Here the damage does not throw; it is recorded on the reader and checked below.
        TZLabelObjectFiler().ReadObjectList(reader, &owner, other);
        QVERIFY(reader.Damaged());
        QVERIFY2(reader.Damage().contains(QStringLiteral("200 megapixels together")), qPrintable(reader.Damage()));
        QCOMPARE(other.Objects().size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Only the fourth picture, i == 3, is left undecoded.
            QCOMPARE(static_cast<TZImage *>(other.Objects()[i])->Picture()->IsEmpty(), i == 3);
            // Every picture, the undecoded one included, is written back as it was read.
            QCOMPARE(PictureEntry(TZLabelObjectFiler::ObjectListBytes({other.Objects()[i]})),
                     PictureEntry(TZLabelObjectFiler::ObjectListBytes({written[i]})));
        }
    }

    void hugeOrDamagedPicturesAreRefused()
    {
        // A BMP header claiming 20000 x 20000 pixels: refused before anything is decoded.
        QByteArray header = QByteArray::fromHex("424d") + QByteArray(12, '\0');
        header.replace(10, 4, QByteArray::fromHex("36000000"));
        QByteArray info = QByteArray::fromHex("28000000" "204e0000" "204e0000" "0100" "1800" "00000000");
        info += QByteArray(20, '\0');
        // DecodePicture returns a null image for the oversized header and for bytes that are no
        // picture, but not for the small PNG, which is given no format name.
        QVERIFY(DecodePicture(header + info, "bmp").isNull());
        QVERIFY(DecodePicture(QByteArray("not a picture at all"), "jpeg").isNull());
        QVERIFY(!DecodePicture(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")).isNull());
    }

    void theBrowserListsPicturesWhateverTheCaseOfTheirNames()
    {
        QTemporaryDir folder;
        // The suffixes mix upper and lower case. The files are empty, and notes.txt must be left
        // out of the list.
        for (const char *name : {"a.bmp", "B.BMP", "c.Png", "d.JPG", "notes.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        TZImageBrowser browser;
        browser.OpenFolder(folder.path());
        // QTRY_COMPARE retries until the list matches, since the browser may fill it later in the
        // event loop.
        QTRY_COMPARE(browser.ListedFiles(), QStringList({"a.bmp", "B.BMP", "c.Png", "d.JPG"}));
        QVERIFY(!browser.StockArtButton->isEnabled()); // this program folder has no stock art

        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("stockart")));
        Save(Quarters(4, 4), QStringLiteral("stockart/AV5160.png"));
        // A browser made after the stockart folder exists enables its stock art button, and
        // clicking it lists that folder.
        TZImageBrowser withArt;
        QVERIFY(withArt.StockArtButton->isEnabled());
        QTest::mouseClick(withArt.StockArtButton, Qt::LeftButton);
        QTRY_COMPARE(withArt.ListedFiles(), QStringList{QStringLiteral("AV5160.png")});

        // The browser's check boxes exclude each other in the same way as the object's stretch and
        // auto size.
        browser.CBAutoSize->setChecked(true);
        QVERIFY(!browser.CBStretch->isChecked());
        browser.CBStretch->setChecked(true);
        QVERIFY(!browser.CBAutoSize->isChecked());
    }

    // A typed folder opens (Enter does not close the browser), a damaged file says why in the
    // preview, and the folder of the picture taken is where the browser opens next time.
    void theBrowserTakesATypedFolderAndRemembersTheLastOne()
    {
        QTemporaryDir folder;
        QVERIFY(Quarters(4, 4).save(folder.filePath(QStringLiteral("a.png")), "PNG"));
        QFile bad(folder.filePath(QStringLiteral("b.png")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The file starts with the PNG signature but stops soon after it.
        bad.write("\x89PNG but no more");
        bad.close();
        TZImageBrowser browser;
        int accepted = 0;
        // Counts acceptances, to show that Return in the path box opens the folder without
        // accepting the dialog.
        connect(&browser, &QDialog::accepted, this, [&] { ++accepted; });
        browser.Files->PathBox->setText(folder.path());
        QTest::keyClick(browser.Files->PathBox, Qt::Key_Return);
        QTRY_COMPARE(browser.ListedFiles(), QStringList({"a.png", "b.png"}));
        QCOMPARE(accepted, 0);

        browser.SelectFile(folder.filePath(QStringLiteral("b.png")));
        // The preview label shows the reason when a damaged file is selected, and it is empty
        // again for a good one.
        QVERIFY(browser.Image1->text().startsWith(QStringLiteral("The picture cannot be read")));
        browser.SelectFile(folder.filePath(QStringLiteral("a.png")));
        QVERIFY(browser.Image1->text().isEmpty());
        QTest::mouseClick(browser.OkButton, Qt::LeftButton);
        QCOMPARE(accepted, 1);
        // A new browser opens at the folder of the picture last taken, and the path box shows it
        // with native separators.
        TZImageBrowser next;
        QCOMPARE(next.Files->Folder(), folder.path());
        QCOMPARE(next.Files->PathBox->text(), QDir::toNativeSeparators(folder.path()));
    }

    // A phone's photo (35 megapixels here) loads; a picture above the limit is refused with the
    // reason, and the object keeps its picture.
    void aLargePhotoLoadsAndATooLargeOneIsRefusedKeepingThePicture()
    {
        {
            // 7000 x 5000 is 35 megapixels, under the 100-megapixel limit. The scope frees the
            // pixels once the file is saved.
            QImage photo(7000, 5000, QImage::Format_RGB888);
            photo.fill(QColor(30, 120, 200));
            QVERIFY(photo.save(dir.filePath(QStringLiteral("big.jpg")), "JPEG", 50));
        }
        const TGraphic big = LoadPictureFile(dir.filePath(QStringLiteral("big.jpg")));
        QCOMPARE(big.NaturalSize(), QSize(7000, 5000));

        // A small JPEG whose frame header claims 12000 x 9000 pixels.
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(Quarters(16, 16).save(&buffer, "JPEG"));
        }
        const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        QVERIFY(frame > 0);
        // In the SOF0 frame header, height and width follow the marker, the 2-byte length and the
        // 1-byte precision, big-endian. 12000 × 9000 is 108 megapixels, over the limit.
        jpeg.replace(frame + 5, 4, QByteArray::fromHex("2328" "2ee0")); // height 9000, width 12000
        const QString huge = WriteFile(QStringLiteral("huge.jpg"), jpeg);
        QString error;
        // Loading returns an empty graphic and fills error with the reason.
        QVERIFY(LoadPictureFile(huge, &error).IsEmpty());
        const QString why = QStringLiteral("The picture is 12000 \u00d7 9000 pixels; the largest is 100 megapixels.");
        QCOMPARE(error, why);

        TZImage *image = Add(Quarters(40, 20));
        // The scripted browser selects the huge file, checks the reason shown in the preview and
        // presses OK anyway.
        SetDialogDriver([&](QDialog &dialog) {
            auto &browser = static_cast<TZImageBrowser &>(dialog);
            browser.SelectFile(huge);
            QCOMPARE(browser.Image1->text(), why);
            QTest::mouseClick(browser.OkButton, Qt::LeftButton);
        });
        image->LoadImageFromDisk();
        // The object keeps its old picture, and exactly one message is sent, with the reason after
        // a fixed prefix.
        QCOMPARE(image->Picture()->Image(), Quarters(40, 20));
        QCOMPARE(messages, QStringList{QStringLiteral("Error loading file!\n\n") + why});
    }

    void theToolLoadsAPictureAndADamagedOneSaysSo()
    {
        const QString good = Save(Quarters(40, 20), QStringLiteral("good.PNG"));
        const QString bad = dir.filePath(QStringLiteral("bad.bmp"));
        QFile damaged(bad);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("BM this is not a bitmap");
        damaged.close();

        // With the panel in the image state, a press and release at (20, 20) creates an image
        // object. The scripted browser supplies the picture, with auto size checked.
        TPanelDriver driver;
        QString chosen = good;
        SetDialogDriver([&](QDialog &dialog) {
            auto &browser = static_cast<TZImageBrowser &>(dialog);
            browser.SelectFile(chosen);
            browser.CBAutoSize->setChecked(true);
            QTest::mouseClick(browser.OkButton, Qt::LeftButton);
        });
        driver.panel->SetPanelState(psImage);
        driver.Press(QPoint(20, 20));
        driver.Release(QPoint(20, 20));
        auto *image = qobject_cast<TZImage *>(driver.panel->Objects().value(0));
        QVERIFY(image);
        // Auto size gives the 40 x 20 picture its own size.
        QCOMPARE(image->size(), QSize(40, 20));
        QVERIFY(image->AutoSize());

        // The browser says so when the bitmap is highlighted, the command with the reason, and
        // the picture stays.
        chosen = bad;
        // The same dialog driver now selects the damaged bitmap.
        image->LoadImageFromDisk();
        QCOMPARE(image->Picture()->Image().size(), QSize(40, 20));
        // Two messages: the plain one from the browser when the file is selected, then the one
        // from the command with the reason.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], QStringLiteral("Error loading file!"));
        QVERIFY(messages[1].startsWith(QStringLiteral("Error loading file!\n\nThe picture cannot be read: ")));
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The moc include is
// needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestImage)
#include "tst_picturelabel.moc"
