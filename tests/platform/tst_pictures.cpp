/*
 * Builds tiny picture files byte by byte in memory and checks what DecodePicture and TGraphic make
 * of them against one fixed 2 x 2 pattern. Helpers in the anonymous namespace write little-endian
 * words and assemble TGA, PCX and metafile headers, and the data functions combine them into one
 * row per format variant. Further cases check that damaged or oversized files give a null image,
 * that metafile save and restore records land where expected without leaking into the caller's
 * painter, and that SVG drawings show only images embedded in themselves and are refused when they
 * carry a document type.
 */
#include "platform/graphic.h"
#include "platform/pcxfile.h"
#include "platform/pictureloader.h"
#include "platform/tgafile.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Our decoders for the picture formats Qt does not read, on small files made here.
namespace {

// The picture every file below holds: red, green / blue, white.
const QRgb kExpected[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 255)}};

QByteArray Le16(int v)
{
    // Writes the low 16 bits low byte first, so negatives come out in two's complement: -2 gives
    // FE FF.
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

// A TGA header: type, colour map (first, length, bits), size, bits a pixel, descriptor.
QByteArray TgaHeader(int type, int mapLength, int mapBits, int w, int h, int bits, int descriptor)
{
    // Byte 0 is the ID length, zero so data follows the 18-byte header directly. Byte 1 flags a
    // colour map whenever a length is given.
    return QByteArray(1, '\0') + char(mapLength ? 1 : 0) + char(type) + Le16(0) + Le16(mapLength) + char(mapBits) +
           Le16(0) + Le16(0) + Le16(w) + Le16(h) + char(bits) + char(descriptor);
}

QByteArray Bgr(QRgb c)
{
    // TGA and BMP store true-colour pixels blue first.
    return QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c));
}

// Rows bottom to top, as TGA stores them by default.
QByteArray BottomUpBgr()
{
    return Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]) + Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]);
}

QByteArray Pcx(int bits, int planes, int bytesPerLine, const QByteArray &palette16, const QByteArray &body)
{
    // A 128-byte PCX header for a 2 x 2 picture: xmin and ymin stay zero, and xmax and ymax are
    // set to 1 below.
    QByteArray h(128, '\0');
    // Manufacturer byte 0x0A, version 5, encoding 1 (run-length).
    h[0] = 0x0A;
    h[1] = 5;
    h[2] = 1;
    h[3] = char(bits);
    h.replace(8, 2, Le16(1));  // xmax
    h.replace(10, 2, Le16(1)); // ymax
    // palette16 fills the 48-byte header palette at offset 16. An empty one leaves it zero.
    h.replace(16, palette16.size(), palette16);
    h[65] = char(planes);
    h.replace(66, 2, Le16(bytesPerLine));
    return h + body;
}

QByteArray Rgb(QRgb c)
{
    // PCX palettes store red first, the reverse of Bgr.
    return QByteArray(1, char(qRed(c))) + char(qGreen(c)) + char(qBlue(c));
}

// A metafile record: its size in words, its function, its parameter words.
QByteArray WmfRecord(int function, const QList<int> &params = {})
{
    // The size counts 16-bit words, including the three-word prefix of a 32-bit size and the
    // function: two parameters give 5.
    QByteArray record = Le16(3 + int(params.size())) + Le16(0) + Le16(function);
    for (const int p : params) record += Le16(p);
    return record;
}

// A plain metafile of 10 x 10 units with room for four objects, the records given, and its end.
QByteArray Wmf(const QByteArray &records)
{
    // 0x020B and 0x020C set the window origin to 0,0 and its extent to 10,10. Function 0 is the
    // end record.
    const QByteArray body = WmfRecord(0x020B, {0, 0}) + WmfRecord(0x020C, {10, 10}) + records + WmfRecord(0);
    // The header's size field counts the whole file in words, the 18 header bytes plus every
    // record.
    const int words = int(18 + body.size()) / 2;
    // Header: memory type 1, header of 9 words, version 0x0300, the 32-bit size in two words, 4
    // objects, maximum record size left zero, no parameters.
    return Le16(1) + Le16(9) + Le16(0x0300) + Le16(words) + Le16(words >> 16) + Le16(4) + Le16(0) + Le16(0) + Le16(0) +
           body;
}

} // namespace

// scratch is a member rather than a local, so the PNG written by the SVG data function still
// exists when its rows run.
class TestPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void decodersGiveTheFilesPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("file");
        const QByteArray bgr = BottomUpBgr();
        // Type 2 is uncompressed true colour. Descriptor 0 means the rows are stored bottom to
        // top.
        QTest::newRow("TGA true colour") << QByteArray("tga") << TgaHeader(2, 0, 0, 2, 2, 24, 0) + bgr;
        // Run-length: a raw packet of two pixels, then the two top pixels the same way.
        QTest::newRow("TGA run-length 24 bit")
            << QByteArray("tga") << TgaHeader(10, 0, 0, 2, 2, 24, 0) + char(1) + bgr.left(6) + char(1) + bgr.mid(6);
        QByteArray topDown = Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]) + Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]);
        // Descriptor bit 0x20 marks rows stored top to bottom, so the pixels go in picture order.
        QTest::newRow("TGA top to bottom") << QByteArray("tga") << TgaHeader(2, 0, 0, 2, 2, 24, 0x20) + topDown;
        QByteArray map = Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]) + Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]);
        // Type 1 carries a map of four 24-bit entries in picture order. The indices 2, 3 then 0, 1
        // name the bottom row first.
        QTest::newRow("TGA colour-mapped 8 bit") << QByteArray("tga") << TgaHeader(1, 4, 24, 2, 2, 8, 0) + map + QByteArray("\x02\x03\x00\x01", 4);
        // Keeps the top five bits of each channel, red highest: red 255 becomes 31 << 10 = 0x7C00.
        auto five = [](QRgb c) { return Le16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)); };
        QTest::newRow("TGA 16 bit") << QByteArray("tga")
                                    << TgaHeader(2, 0, 0, 2, 2, 16, 0) + five(kExpected[1][0]) + five(kExpected[1][1]) +
                                           five(kExpected[0][0]) + five(kExpected[0][1]);
        // A bitmap stored top to bottom gives its height as negative: 14 + 40 header bytes, rows of
        // two pixels padded to eight bytes.
        QByteArray bmp = QByteArray("BM") + Le16(70) + Le16(0) + Le16(0) + Le16(0) + Le16(54) + Le16(0) + Le16(40) + Le16(0) +
                         Le16(2) + Le16(0) + Le16(-2) + Le16(-1) + Le16(1) + Le16(24) + QByteArray(24, '\0');
        // Each row of two pixels is 6 bytes padded to 8, so 54 header bytes plus 16 give the file
        // size of 70. The height's high word of -1 completes -2 as a 32-bit value.
        bmp += Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]) + QByteArray(2, '\0') + Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]) +
               QByteArray(2, '\0');
        QTest::newRow("BMP top to bottom") << QByteArray("bmp") << bmp;
        // Each row holds a red, then a green, then a blue plane of two bytes. Decoded, row 0 is FF
        // 00, 00 FF, 00 00 (red, green) and row 1 is 00 FF, 00 FF, FF FF (blue, white). C2 FF
        // gives two FF bytes.
        QTest::newRow("PCX 24 bit in three planes")
            << QByteArray("pcx")
            << Pcx(8, 3, 2, {}, // bytes of 0xC0 and above come as runs: C1 FF is one FF
                   QByteArray("\xc1\xff\x00" "\x00\xc1\xff" "\x00\x00", 8) +
                       QByteArray("\x00\xc1\xff" "\x00\xc1\xff" "\xc2\xff", 8));
        // The 256-colour palette sits after the pixels, behind a 0x0C marker: 768 bytes with four
        // entries used and the rest zero.
        QByteArray palette256 = QByteArray(1, 0x0C) + Rgb(kExpected[0][0]) + Rgb(kExpected[0][1]) + Rgb(kExpected[1][0]) +
                                Rgb(kExpected[1][1]) + QByteArray(768 - 12, '\0');
        // The pixel bytes 00 to 03 are below 0xC0, so they are literal values rather than run
        // counts.
        QTest::newRow("PCX 256 colours") << QByteArray("pcx") << Pcx(8, 1, 2, {}, QByteArray("\x00\x01\x02\x03", 4) + palette256);
        QByteArray palette16 = Rgb(kExpected[0][0]) + Rgb(kExpected[0][1]) + Rgb(kExpected[1][0]) + Rgb(kExpected[1][1]);
        // Two pixels to a byte, high nibble first: 0x01 gives indices 0 and 1, and 0x23 gives 2
        // and 3. Each row's second byte is padding, since bytesPerLine is 2.
        QTest::newRow("PCX 16 colours packed") << QByteArray("pcx") << Pcx(4, 1, 2, palette16, QByteArray("\x01\x00\x23\x00", 4));
        // Four planes of one bit: index = plane bits. Row 0: 0, 1; row 1: 2, 3.
        QTest::newRow("PCX 16 colours in planes")
            << QByteArray("pcx") << Pcx(1, 4, 2, palette16, QByteArray("\x40\x00\x00\x00\x00\x00\x00\x00" "\x40\x00\xc1\xc0\x00\x00\x00\x00\x00", 17));
    }
    void decodersGiveTheFilesPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, file);
        // Pixels are compared as QColor, so decoders that return different QImage formats still
        // match.
        const QImage image = DecodePicture(file, format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(2, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) QCOMPARE(QColor(image.pixel(x, y)), QColor(kExpected[y][x]));
    }

    // A ".RLE" file: a BMP whose 8-bit pixels are run-length encoded, read by Qt's BMP reader.
    void runLengthBitmapsAreRead()
    {
        // BMP palette entries are blue, green, red, reserved: red, green, blue and white as
        // indices 0 to 3.
        const QByteArray palette = QByteArray("\x00\x00\xff\x00" "\x00\xff\x00\x00" "\xff\x00\x00\x00" "\xff\xff\xff\x00", 16);
        // Rows bottom up: (blue, white), end of line, (red, green), end of bitmap.
        const QByteArray pixels("\x01\x02\x01\x03\x00\x00\x01\x00\x01\x01\x00\x01", 12);
        // Info header: size 40, width 2, height 2 (bottom up), 1 plane, 8 bits, compression 1
        // (8-bit run-length), then image size, resolution, 4 colours used and 0 important.
        QByteArray info = QByteArray::fromHex("28000000" "02000000" "02000000" "0100" "0800" "01000000") +
                          QByteArray(4, '\0') + QByteArray(8, '\0') + QByteArray::fromHex("04000000") + QByteArray(4, '\0');
        // The image size at offset 20 becomes the 12 encoded bytes.
        info.replace(20, 4, QByteArray(1, char(pixels.size())) + QByteArray(3, '\0'));
        // 14 file-header bytes, 40 info bytes and a 16-byte palette put the pixels at 70.
        const int offset = 14 + 40 + 16;
        const QByteArray file = QByteArray("BM") + Le16(offset + pixels.size()) + Le16(0) + Le16(0) + Le16(0) +
                                Le16(offset) + Le16(0) + info + palette + pixels;
        const QImage image = DecodePicture(file, "bmp");
        QVERIFY(!image.isNull());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) QCOMPARE(QColor(image.pixel(x, y)), QColor(kExpected[y][x]));
    }

    void damagedAndHugeFilesGiveNoPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("file");
        // 0x81 opens a run of two pixels that needs three colour bytes, but only one follows.
        QTest::newRow("TGA cut short") << QByteArray("tga") << TgaHeader(10, 0, 0, 2, 2, 24, 0) + char(0x81) + QByteArray("\x01", 1);
        // 65535 x 65535 is about 4.3 billion pixels, while the file holds one 128-pixel run. The
        // test expects no picture for a size this large.
        QTest::newRow("TGA of 65535 x 65535") << QByteArray("tga") << TgaHeader(10, 0, 0, 65535, 65535, 24, 0) + char(0xFF) + Bgr(0);
        // Type 32 is none of the image types the other rows use.
        QTest::newRow("TGA unknown type") << QByteArray("tga") << TgaHeader(32, 0, 0, 2, 2, 24, 0) + BottomUpBgr();
        // An 8-bit single-plane file that ends without the 0x0C marker and its 768-byte palette.
        QTest::newRow("PCX without palette") << QByteArray("pcx") << Pcx(8, 1, 2, {}, QByteArray("\x00\x01\x02\x03", 4));
        // The whole body is one run packet: 0xFF repeats the next byte 63 times, and nothing
        // follows it.
        QTest::newRow("PCX cut short") << QByteArray("pcx") << Pcx(8, 3, 2, {}, QByteArray("\xff\x00", 2));
        QByteArray huge = Pcx(8, 3, 2, {}, {});
        // PCX sizes are max - min + 1, so xmax and ymax of 65535 make 65536 x 65536.
        huge.replace(8, 2, Le16(65535));
        huge.replace(10, 2, Le16(65535));
        // Four 0xFF bytes are two packets, each repeating 0xFF 63 times.
        QTest::newRow("PCX of 65536 x 65536") << QByteArray("pcx") << huge + QByteArray(4, '\xff');
    }
    void damagedAndHugeFilesGiveNoPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, file);
        QVERIFY(DecodePicture(file, format).isNull());
    }

    // Objects 0 red brush, 1 blue brush, 2 no pen; then: save, red, save, blue, the RestoreDC
    // asked for, a rectangle over everything.
    void restoringTheDrawingStateGoesBackAsAsked_data()
    {
        QTest::addColumn<int>("restore");
        QTest::addColumn<QColor>("filled");
        // Negative values count back from the latest save. -1 undoes the blue brush, giving red.
        // -2 reaches the state before any save, where the rectangle comes out white.
        QTest::newRow("one back") << -1 << QColor(Qt::red);
        QTest::newRow("two back") << -2 << QColor(Qt::white);
        // Going back further than the two saves gives the same white as the first save.
        QTest::newRow("more than were saved") << -5 << QColor(Qt::white);
        // Positive values name a save by its number: save 1 was made before red was selected, save
        // 2 after.
        QTest::newRow("to the first save") << 1 << QColor(Qt::white);
        QTest::newRow("to the second save") << 2 << QColor(Qt::red);
    }
    void restoringTheDrawingStateGoesBackAsAsked()
    {
        QFETCH(int, restore);
        QFETCH(QColor, filled);
        // 0x02FC creates brushes: style 0 with a two-word colour, where a low word of 0x00FF is
        // red and a high word of 0x00FF is blue. 0x02FA creates a pen of style 5, none. Objects
        // take indexes 0, 1 and 2 in creation order. 0x012D selects, 0x001E saves, 0x0127
        // restores, and 0x041B draws a rectangle from bottom, right, top, left.
        const QByteArray records = WmfRecord(0x02FC, {0, 0x00FF, 0, 0}) + WmfRecord(0x02FC, {0, 0, 0x00FF, 0}) +
                                   WmfRecord(0x02FA, {5, 0, 0, 0, 0}) + WmfRecord(0x012D, {2}) + WmfRecord(0x001E) +
                                   WmfRecord(0x012D, {0}) + WmfRecord(0x001E) + WmfRecord(0x012D, {1}) +
                                   WmfRecord(0x0127, {restore}) + WmfRecord(0x041B, {10, 10, 0, 0});
        const std::optional<TGraphic> wmf = TGraphic::FromWmf(Wmf(records));
        QVERIFY(wmf);
        QImage canvas(10, 10, QImage::Format_RGB32);
        // Gray marks pixels the drawing left untouched, distinct from both expected colours.
        canvas.fill(Qt::gray);
        QPainter painter(&canvas);
        wmf->Draw(painter, QRectF(0, 0, 10, 10));
        painter.end();
        QCOMPARE(QColor(canvas.pixel(5, 5)), filled);
    }

    // Saves never restored (a handful, or a flood of them) end with the drawing: what is drawn
    // after it is neither clipped to it nor moved.
    void whatAMetafileSavedEndsWithIt_data()
    {
        QTest::addColumn<int>("saves");
        QTest::newRow("three") << 3;
        // A flood of saves, none ever restored, must still leave the caller's painter as it was.
        QTest::newRow("three hundred thousand") << 300'000;
    }
    void whatAMetafileSavedEndsWithIt()
    {
        QFETCH(int, saves);
        // The red brush is created and selected before the saves, so the rectangle is filled red.
        QByteArray records = WmfRecord(0x02FC, {0, 0x00FF, 0, 0}) + WmfRecord(0x012D, {0});
        records += WmfRecord(0x001E).repeated(saves);
        records += WmfRecord(0x041B, {10, 10, 0, 0});
        const std::optional<TGraphic> wmf = TGraphic::FromWmf(Wmf(records));
        QVERIFY(wmf);
        QImage canvas(40, 40, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The caller's own brush is set before Draw so it can be checked afterwards.
        painter.setBrush(Qt::blue);
        wmf->Draw(painter, QRectF(0, 0, 10, 10));
        QVERIFY(!painter.hasClipping());
        QVERIFY(painter.transform().isIdentity());
        QCOMPARE(painter.brush().color(), QColor(Qt::blue));
        // Green at 20,20 lies outside the 10 x 10 target, so it shows only if no clip from the
        // drawing remains.
        painter.fillRect(20, 20, 10, 10, Qt::green);
        painter.end();
        QCOMPARE(QColor(canvas.pixel(5, 5)), QColor(Qt::red));
        QCOMPARE(QColor(canvas.pixel(25, 25)), QColor(Qt::green));
    }

    void anSvgDrawsOnlyWhatItCarries_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("drawn");
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The same red picture goes to a file in scratch and, below, into PNG bytes in memory for
        // a data URL.
        const QString file = scratch.filePath(QStringLiteral("red.png"));
        red.save(file);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        auto image = [](const QString &href) {
            return QStringLiteral("<image x=\"0\" y=\"0\" width=\"10\" height=\"10\" xlink:href=\"%1\"/>").arg(href);
        };
        // References outside the drawing (a path, a file URL, a device, or one nested in groups)
        // are not drawn.
        QTest::newRow("a local file") << image(file) << false;
        QTest::newRow("a file address") << image(QStringLiteral("file://") + file) << false;
        QTest::newRow("a device that never ends") << image(QStringLiteral("/dev/stdin")) << false;
        QTest::newRow("inside a group") << QStringLiteral("<g><g>%1</g></g>").arg(image(file)) << false;
        // A nested SVG that points at the local file. Embedding it is not enough, whether it is
        // labelled SVG or passed off as PNG.
        const QByteArray inner = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                                "width=\"10\" height=\"10\">%1</svg>").arg(image(file)).toUtf8();
        QTest::newRow("a drawing carried in the drawing")
            << image(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(inner.toBase64())) << false;
        QTest::newRow("a drawing carried as if a bitmap")
            << image(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(inner.toBase64())) << false;
        // Only real bitmap bytes carried inside the drawing are drawn.
        QTest::newRow("carried in the drawing") << image(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())) << true;
    }
    void anSvgDrawsOnlyWhatItCarries()
    {
        QFETCH(QString, image);
        QFETCH(bool, drawn);
        // Green fills the right half of a 20 x 10 drawing, and the image under test covers the
        // left half.
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                              "width=\"20\" height=\"10\"><rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" "
                                              "fill=\"#00ff00\"/>%1</svg>").arg(image).toUtf8();
        const std::optional<TGraphic> graphic = TGraphic::FromSvg(svg);
        QVERIFY(graphic);
        // Bytes hands back the SVG exactly as given.
        QCOMPARE(graphic->Bytes(), svg); // stored as it came
        QImage canvas(20, 10, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        graphic->Draw(painter, QRectF(0, 0, 20, 10));
        painter.end();
        QCOMPARE(QColor(canvas.pixel(15, 5)), QColor(Qt::green)); // the rest of the drawing is there
        // The left half turns red only when the image was drawn.
        QCOMPARE(QColor(canvas.pixel(5, 5)) == QColor(Qt::red), drawn);
    }

    void anSvgWithADocumentTypeIsNoDrawing()
    {
        // A document type declaration, here one declaring an external entity, makes FromSvg return
        // no graphic at all.
        const QByteArray svg = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><text>&secret;</text></svg>";
        QVERIFY(!TGraphic::FromSvg(svg));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
