#include "platform/pictureloader.h"

#include "platform/pcxfile.h"
#include "platform/tgafile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The extensions the program reads pictures from, and the reader each is a hint for.
struct TPictureKind
{
    const char *extension;
    const char *format;
};
constexpr TPictureKind kKinds[] = {
    {"bmp", "bmp"}, {"dib", "bmp"}, {"rle", "bmp"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jif", "jpeg"},
    {"gif", "gif"}, {"png", "png"}, {"ico", "ico"}, {"tga", "tga"}, {"pcx", "pcx"}, {"svg", "svg"}, {"wmf", "wmf"},
};

QByteArray FormatForExtension(const QString &extension)
{
    for (const TPictureKind &kind : kKinds)
        if (extension.compare(QLatin1String(kind.extension), Qt::CaseInsensitive) == 0) return kind.format;
    return {};
}

QImage Read(QIODevice &device, const QByteArray &formatHint)
{
    // Qt reads no PCX, and of TGA only some uncompressed files: both are decoded here, from the
    // whole file in memory, which the largest picture allowed bounds.
    if ((formatHint == "pcx" || formatHint == "tga") && device.size() > 8 * kMostPicturePixels) return {};
    if (formatHint == "pcx") return DecodePcx(device.readAll(), kMostPicturePixels);
    if (formatHint == "tga") return DecodeTga(device.readAll(), kMostPicturePixels);
    QImageReader reader(&device, formatHint);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMostPicturePixels) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

} // namespace

TGraphic LoadPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = FormatForExtension(QFileInfo(path).suffix());
    if (format == "svg" || format == "wmf") {
        if (file.size() > 64 * 1024 * 1024) return {};
        const QByteArray bytes = file.readAll();
        return (format == "svg" ? TGraphic::FromSvg(bytes) : TGraphic::FromWmf(bytes)).value_or(TGraphic());
    }
    return TGraphic::FromImage(Read(file, format));
}

QImage DecodePicture(const QByteArray &bytes, const QByteArray &formatHint)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer, formatHint);
}

QStringList PictureFilePatterns()
{
    QStringList patterns;
    for (const TPictureKind &kind : kKinds) {
        const QString extension = QLatin1String(kind.extension);
        patterns << QStringLiteral("*.") + extension << QStringLiteral("*.") + extension.toUpper();
    }
    return patterns;
}
