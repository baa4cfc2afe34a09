/*
 * Decodes a PCX picture held in memory into a 32-bit RGB image. The 128-byte header gives the
 * depth, the plane count and the bounds. The planes of each row are run-length unpacked into one
 * line buffer. Each pixel is then taken from the header's 16-colour palette, from the 256-colour
 * palette at the file's end, or from separate red, green and blue planes. Malformed, unknown or
 * oversized input gives a null image.
 */
#include "platform/pcxfile.h"

#include <QList>
#include <QtEndian>

namespace {

int Word(const QByteArray &b, int at)
{
    // Only header offsets are read this way, and the 128-byte check in DecodePcx keeps them inside
    // the array.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

QList<QRgb> HeaderPalette(const QByteArray &b)
{
    QList<QRgb> palette;
    // Sixteen RGB triples, taken from header bytes 16 to 63.
    for (int i = 0; i < 16; ++i) palette << qRgb(uchar(b[16 + 3 * i]), uchar(b[17 + 3 * i]), uchar(b[18 + 3 * i]));
    return palette;
}

} // namespace

QImage DecodePcx(const QByteArray &b, qint64 mostPixels)
{
    if (b.size() < 128 || uchar(b[0]) != 0x0A || uchar(b[2]) != 1) return {};
    const int bits = uchar(b[3]), planes = uchar(b[65]), bytesPerLine = Word(b, 66);
    // The bounds are inclusive, so xmin 0 and xmax 639 give a width of 640.
    const int width = Word(b, 8) - Word(b, 4) + 1, height = Word(b, 10) - Word(b, 6) + 1;
    if (width <= 0 || height <= 0 || qint64(width) * height > mostPixels) return {};
    enum { mono, planar16, packed16, indexed256, rgb } kind;
    if (bits == 1 && planes == 1) kind = mono;
    else if (bits == 1 && planes == 4) kind = planar16;
    else if (bits == 4 && planes == 1) kind = packed16;
    else if (bits == 8 && planes == 1) kind = indexed256;
    else if (bits == 8 && planes == 3) kind = rgb;
    else return {};
    // A line must hold all the bits of a row, or the pixel reads below would run past it: a width
    // of 640 at 1 bit needs at least 80 bytes per line.
    if (bytesPerLine * 8 < width * bits) return {};

    QList<QRgb> palette = HeaderPalette(b);
    if (kind == indexed256) {
        // The 256 colours follow a 0x0C marker in the file's last 769 bytes.
        if (b.size() < 128 + 769 || uchar(b[b.size() - 769]) != 0x0C) return {};
        palette.clear();
        for (int i = 0; i < 256; ++i) {
            const qsizetype at = b.size() - 768 + 3 * i;
            palette << qRgb(uchar(b[at]), uchar(b[at + 1]), uchar(b[at + 2]));
        }
    }

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const qsizetype lineBytes = qsizetype(bytesPerLine) * planes;
    QByteArray line(lineBytes, '\0');
    qsizetype at = 128;
    for (int row = 0; row < height; ++row) {
        // A line of all its planes, runs unpacked: 11xxxxxx gives the count of the next byte.
        for (qsizetype filled = 0; filled < lineBytes;) {
            if (at >= b.size()) return {};
            const uchar c = uchar(b[at++]);
            if ((c & 0xC0) == 0xC0) {
                if (at >= b.size()) return {};
                const uchar value = uchar(b[at++]);
                // A run is cut at the end of the line, so a count that crosses into the next row
                // loses its excess. For example, a count of 63 with 10 bytes left fills only 10.
                const qsizetype run = qMin<qsizetype>(c & 0x3F, lineBytes - filled);
                std::fill_n(line.data() + filled, run, char(value));
                filled += run;
            } else {
                line[filled++] = char(c);
            }
        }
        const auto *p = reinterpret_cast<const uchar *>(line.constData());
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < width; ++x) {
            switch (kind) {
            // The leftmost pixel is the top bit of its byte, so x 10 reads bit 5 of byte 1.
            case mono: out[x] = (p[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); break;
            case planar16: {
                int index = 0;
                for (int plane = 0; plane < 4; ++plane)
                    index |= ((p[plane * bytesPerLine + x / 8] >> (7 - x % 8)) & 1) << plane;
                out[x] = palette[index];
                break;
            }
            case packed16: out[x] = palette[(p[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]; break;
            case indexed256: out[x] = palette[p[x]]; break;
            case rgb: out[x] = qRgb(p[x], p[bytesPerLine + x], p[2 * bytesPerLine + x]); break;
            }
        }
    }
    return image;
}
