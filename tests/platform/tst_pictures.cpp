#include "platform/pcxfile.h"
#include "platform/pictureloader.h"
#include "platform/tgafile.h"

#include <QtTest>

// Our decoders for the picture formats Qt does not read, on small files made here.
namespace {

// The picture every file below holds: red, green / blue, white.
const QRgb kExpected[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 255)}};

QByteArray Le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

// A TGA header: type, colour map (first, length, bits), size, bits a pixel, descriptor.
QByteArray TgaHeader(int type, int mapLength, int mapBits, int w, int h, int bits, int descriptor)
{
    return QByteArray(1, '\0') + char(mapLength ? 1 : 0) + char(type) + Le16(0) + Le16(mapLength) + char(mapBits) +
           Le16(0) + Le16(0) + Le16(w) + Le16(h) + char(bits) + char(descriptor);
}

QByteArray Bgr(QRgb c)
{
    return QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c));
}

// Rows bottom to top, as TGA stores them by default.
QByteArray BottomUpBgr()
{
    return Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]) + Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]);
}

QByteArray Pcx(int bits, int planes, int bytesPerLine, const QByteArray &palette16, const QByteArray &body)
{
    QByteArray h(128, '\0');
    h[0] = 0x0A;
    h[1] = 5;
    h[2] = 1;
    h[3] = char(bits);
    h.replace(8, 2, Le16(1));  // xmax
    h.replace(10, 2, Le16(1)); // ymax
    h.replace(16, palette16.size(), palette16);
    h[65] = char(planes);
    h.replace(66, 2, Le16(bytesPerLine));
    return h + body;
}

QByteArray Rgb(QRgb c)
{
    return QByteArray(1, char(qRed(c))) + char(qGreen(c)) + char(qBlue(c));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void decodersGiveTheFilesPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("file");
        const QByteArray bgr = BottomUpBgr();
        QTest::newRow("TGA true colour") << QByteArray("tga") << TgaHeader(2, 0, 0, 2, 2, 24, 0) + bgr;
        // Run-length: a raw packet of two pixels, then the two top pixels the same way.
        QTest::newRow("TGA run-length 24 bit")
            << QByteArray("tga") << TgaHeader(10, 0, 0, 2, 2, 24, 0) + char(1) + bgr.left(6) + char(1) + bgr.mid(6);
        QByteArray topDown = Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]) + Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]);
        QTest::newRow("TGA top to bottom") << QByteArray("tga") << TgaHeader(2, 0, 0, 2, 2, 24, 0x20) + topDown;
        QByteArray map = Bgr(kExpected[0][0]) + Bgr(kExpected[0][1]) + Bgr(kExpected[1][0]) + Bgr(kExpected[1][1]);
        QTest::newRow("TGA colour-mapped 8 bit") << QByteArray("tga") << TgaHeader(1, 4, 24, 2, 2, 8, 0) + map + QByteArray("\x02\x03\x00\x01", 4);
        auto five = [](QRgb c) { return Le16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)); };
        QTest::newRow("TGA 16 bit") << QByteArray("tga")
                                    << TgaHeader(2, 0, 0, 2, 2, 16, 0) + five(kExpected[1][0]) + five(kExpected[1][1]) +
                                           five(kExpected[0][0]) + five(kExpected[0][1]);
        QTest::newRow("PCX 24 bit in three planes")
            << QByteArray("pcx")
            << Pcx(8, 3, 2, {}, // bytes of 0xC0 and above come as runs: C1 FF is one FF
                   QByteArray("\xc1\xff\x00" "\x00\xc1\xff" "\x00\x00", 8) +
                       QByteArray("\x00\xc1\xff" "\x00\xc1\xff" "\xc2\xff", 8));
        QByteArray palette256 = QByteArray(1, 0x0C) + Rgb(kExpected[0][0]) + Rgb(kExpected[0][1]) + Rgb(kExpected[1][0]) +
                                Rgb(kExpected[1][1]) + QByteArray(768 - 12, '\0');
        QTest::newRow("PCX 256 colours") << QByteArray("pcx") << Pcx(8, 1, 2, {}, QByteArray("\x00\x01\x02\x03", 4) + palette256);
        QByteArray palette16 = Rgb(kExpected[0][0]) + Rgb(kExpected[0][1]) + Rgb(kExpected[1][0]) + Rgb(kExpected[1][1]);
        QTest::newRow("PCX 16 colours packed") << QByteArray("pcx") << Pcx(4, 1, 2, palette16, QByteArray("\x01\x00\x23\x00", 4));
        // Four planes of one bit: index = plane bits. Row 0: 0, 1; row 1: 2, 3.
        QTest::newRow("PCX 16 colours in planes")
            << QByteArray("pcx") << Pcx(1, 4, 2, palette16, QByteArray("\x40\x00\x00\x00\x00\x00\x00\x00" "\x40\x00\xc1\xc0\x00\x00\x00\x00\x00", 17));
    }
    void decodersGiveTheFilesPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, file);
        const QImage image = DecodePicture(file, format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(2, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) QCOMPARE(QColor(image.pixel(x, y)), QColor(kExpected[y][x]));
    }

    // A ".RLE" file: a BMP whose 8-bit pixels are run-length encoded, read by Qt's BMP reader.
    void runLengthBitmapsAreRead()
    {
        const QByteArray palette = QByteArray("\x00\x00\xff\x00" "\x00\xff\x00\x00" "\xff\x00\x00\x00" "\xff\xff\xff\x00", 16);
        // Rows bottom up: (blue, white), end of line, (red, green), end of bitmap.
        const QByteArray pixels("\x01\x02\x01\x03\x00\x00\x01\x00\x01\x01\x00\x01", 12);
        QByteArray info = QByteArray::fromHex("28000000" "02000000" "02000000" "0100" "0800" "01000000") +
                          QByteArray(4, '\0') + QByteArray(8, '\0') + QByteArray::fromHex("04000000") + QByteArray(4, '\0');
        info.replace(20, 4, QByteArray(1, char(pixels.size())) + QByteArray(3, '\0'));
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
        QTest::newRow("TGA cut short") << QByteArray("tga") << TgaHeader(10, 0, 0, 2, 2, 24, 0) + char(0x81) + QByteArray("\x01", 1);
        QTest::newRow("TGA of 65535 x 65535") << QByteArray("tga") << TgaHeader(10, 0, 0, 65535, 65535, 24, 0) + char(0xFF) + Bgr(0);
        QTest::newRow("TGA unknown type") << QByteArray("tga") << TgaHeader(32, 0, 0, 2, 2, 24, 0) + BottomUpBgr();
        QTest::newRow("PCX without palette") << QByteArray("pcx") << Pcx(8, 1, 2, {}, QByteArray("\x00\x01\x02\x03", 4));
        QTest::newRow("PCX cut short") << QByteArray("pcx") << Pcx(8, 3, 2, {}, QByteArray("\xff\x00", 2));
        QByteArray huge = Pcx(8, 3, 2, {}, {});
        huge.replace(8, 2, Le16(65535));
        huge.replace(10, 2, Le16(65535));
        QTest::newRow("PCX of 65536 x 65536") << QByteArray("pcx") << huge + QByteArray(4, '\xff');
    }
    void damagedAndHugeFilesGiveNoPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, file);
        QVERIFY(DecodePicture(file, format).isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
