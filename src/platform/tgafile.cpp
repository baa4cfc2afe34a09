/*
 * Decodes TGA images held in memory into a QImage. ReadHeader takes the 18-byte header; DecodeTga
 * rejects kinds and depths it does not handle, and images over the pixel limit, then reads an
 * optional colour map. PixelBytes yields the raw pixel bytes in file order, expanding run-length
 * packets, and the main loop turns each pixel into a colour and places it by the descriptor's
 * orientation bits. Truncated or unsupported input gives a null image.
 */
#include "platform/tgafile.h"

#include <QList>
#include <QtEndian>
#include <optional>

namespace {

// The run-length bit is added to a base kind, so types 9, 10 and 11 are the compressed forms of 1,
// 2 and 3.
enum TTgaType { ttColourMapped = 1, ttTrueColour = 2, ttGrey = 3, ttRle = 8 };

struct TTgaHeader
{
    int idLength, colourMapType, imageType;
    int mapFirst, mapLength, mapEntryBits;
    int width, height, pixelBits, descriptor;
};

int Word(const QByteArray &b, int at)
{
    // Two bytes, low byte first.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

std::optional<TTgaHeader> ReadHeader(const QByteArray &b)
{
    // Anything shorter than the fixed header is rejected.
    if (b.size() < 18) return std::nullopt;
    return TTgaHeader{uchar(b[0]), uchar(b[1]), uchar(b[2]), Word(b, 3), Word(b, 5), uchar(b[7]),
                      Word(b, 12), Word(b, 14), uchar(b[16]), uchar(b[17])};
}

// One pixel of 15 or 16 bits: x RRRRR GGGGG BBBBB, low byte first.
QRgb FromFiveBits(int v)
{
    const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    // Scales 0..31 to 0..255: 31 gives 255, and 16 gives 16*255/31 = 131; the top bit is ignored.
    return qRgb(r * 255 / 31, g * 255 / 31, b * 255 / 31);
}

QRgb ColourOf(const uchar *p, int bits)
{
    switch (bits) {
    case 15:
    case 16: return FromFiveBits(p[0] | (p[1] << 8));
    case 24: return qRgb(p[2], p[1], p[0]);
    case 32: return qRgba(p[2], p[1], p[0], p[3]);
    // Any other width gives 0, transparent black, which DecodeTga turns opaque for images without
    // alpha.
    default: return 0;
    }
}

// Reads the pixel values (bytes of one pixel each) in file order, unpacking runs.
std::optional<QByteArray> PixelBytes(const QByteArray &b, qsizetype at, qsizetype count, int pixelBytes, bool rle)
{
    const qsizetype wanted = count * pixelBytes;
    if (!rle) {
        // Uncompressed data must hold every pixel; bytes after them are ignored.
        if (b.size() - at < wanted) return std::nullopt;
        return b.mid(at, wanted);
    }
    QByteArray out;
    out.reserve(wanted);
    while (out.size() < wanted) {
        if (at >= b.size()) return std::nullopt;
        const uchar packet = uchar(b[at++]);
        // The low seven bits count 1 to 128 pixels: 0x83, high bit set, repeats the next pixel 4
        // times, and 0x03 copies the next 4 pixels as they stand.
        const int n = (packet & 0x7F) + 1;
        if (packet & 0x80) {
            if (b.size() - at < pixelBytes) return std::nullopt;
            const QByteArray pixel = b.mid(at, pixelBytes);
            at += pixelBytes;
            // A run is cut at the wanted size, so a run that overshoots the image adds nothing
            // more.
            for (int i = 0; i < n && out.size() < wanted; ++i) out += pixel;
        } else {
            // A raw packet is copied only up to the wanted size, though at still skips past the
            // whole packet.
            const qsizetype bytes = qMin<qsizetype>(qsizetype(n) * pixelBytes, wanted - out.size());
            if (b.size() - at < bytes) return std::nullopt;
            out += b.mid(at, bytes);
            at += qsizetype(n) * pixelBytes;
        }
    }
    return out;
}

} // namespace

QImage DecodeTga(const QByteArray &b, qint64 mostPixels)
{
    const std::optional<TTgaHeader> header = ReadHeader(b);
    if (!header) return {};
    const TTgaHeader &h = *header;
    const int kind = h.imageType & ~ttRle;
    const bool rle = h.imageType & ttRle;
    if (kind != ttColourMapped && kind != ttTrueColour && kind != ttGrey) return {};
    // Width and height are 16-bit, so their product fits a qint64 for the mostPixels check.
    if (h.width <= 0 || h.height <= 0 || qint64(h.width) * h.height > mostPixels) return {};
    const bool grey = kind == ttGrey, mapped = kind == ttColourMapped;
    // Grey and colour-mapped images take only one byte per pixel.
    if ((grey || mapped) && h.pixelBits != 8) return {};
    if (kind == ttTrueColour && h.pixelBits != 15 && h.pixelBits != 16 && h.pixelBits != 24 && h.pixelBits != 32) return {};

    qsizetype at = 18 + h.idLength;
    QList<QRgb> map;
    // The map is read and stepped over for true-colour images too, where the pixels do not use it.
    if (h.colourMapType == 1) {
        const int entryBytes = (h.mapEntryBits + 7) / 8;
        // Only entries of 2 to 4 bytes are taken; 15-bit entries are read as 16-bit five-bit
        // colours.
        if (entryBytes < 2 || entryBytes > 4 || h.mapEntryBits == 8) return {};
        const qsizetype size = qsizetype(h.mapLength) * entryBytes;
        if (b.size() - at < size) return {};
        for (int i = 0; i < h.mapLength; ++i)
            map << ColourOf(reinterpret_cast<const uchar *>(b.constData()) + at + i * entryBytes,
                            h.mapEntryBits == 15 ? 16 : h.mapEntryBits);
        at += size;
    }
    // A mapped image needs a non-empty map, so one whose colourMapType is not 1 fails.
    if (mapped && map.isEmpty()) return {};

    const int pixelBytes = (h.pixelBits + 7) / 8;
    const std::optional<QByteArray> pixels = PixelBytes(b, at, qsizetype(h.width) * h.height, pixelBytes, rle);
    if (!pixels) return {};
    // Only a descriptor that counts alpha bits makes the fourth byte transparency.
    const bool alpha = kind == ttTrueColour && h.pixelBits == 32 && (h.descriptor & 0x0F) != 0;
    // Without alpha the format is RGB32, and every pixel is made opaque below.
    QImage image(h.width, h.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    // Rows run bottom to top unless the descriptor says otherwise; columns right to left likewise.
    const bool topDown = h.descriptor & 0x20, rightToLeft = h.descriptor & 0x10;
    const auto *p = reinterpret_cast<const uchar *>(pixels->constData());
    for (int row = 0; row < h.height; ++row) {
        // Unless topDown, file row 0 is the bottom row: with height 4 it lands on scanline 3.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(topDown ? row : h.height - 1 - row));
        for (int col = 0; col < h.width; ++col, p += pixelBytes) {
            QRgb colour;
            if (grey) colour = qRgb(p[0], p[0], p[0]);
            else if (mapped) {
                // mapFirst is the index of the first stored entry, so a byte below it or past the
                // map's end gives black.
                const int index = p[0] - h.mapFirst;
                colour = index >= 0 && index < map.size() ? map[index] : qRgb(0, 0, 0);
            } else colour = ColourOf(p, h.pixelBits);
            // Sets the alpha byte, so a fourth byte not counted as alpha never makes a pixel
            // transparent.
            if (!alpha) colour |= 0xFF000000u;
            line[rightToLeft ? h.width - 1 - col : col] = colour;
        }
    }
    return image;
}
