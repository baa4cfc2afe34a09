#include "format/storedobjects.h"

#include "platform/pictureloader.h"

#include <QBuffer>
#include <QtEndian>

void TStrings::SetLines(const QStringList &lines)
{
    if (lines == lines_) return;
    lines_ = lines;
    emit Changed();
}

void TStrings::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (lines_.isEmpty()) return;
    writer.WriteShortText(path + QStringLiteral("Strings"));
    writer.WriteListBegin();
    for (const QString &line : lines_) writer.WriteString(line);
    writer.WriteListEnd();
}

bool TStrings::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Strings")) return false;
    QStringList lines;
    reader.ReadListBegin();
    while (!reader.EndOfList()) lines << reader.ReadString();
    SetLines(lines);
    return true;
}

namespace {
const QString kBitmapClass = QStringLiteral("TBitmap");
const QString kSvgClass = QStringLiteral("TSvgGraphic");
const QString kMetafileClass = QStringLiteral("TMetafile");

// The compressed bitmaps: each kept as its file, under the class name of its format.
struct TEncodedClass
{
    const char *format;
    const char *className;
};
constexpr TEncodedClass kEncodedClasses[] = {{"jpeg", "TJPEGImage"}, {"png", "TPngImage"}, {"gif", "TGifImage"}};


QByteArray WithLength(const QByteArray &bytes)
{
    char length[4];
    qToLittleEndian(quint32(bytes.size()), length);
    return QByteArray(length, 4) + bytes;
}

// The picture as a file of the format: "BMP", or "PNG" for one with transparent pixels.
QByteArray ImageFile(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bytes after a 4-byte length; a length past the data's end is a stream error.
QByteArray ReadWithLength(TStreamReader &data)
{
    const quint32 length = qFromLittleEndian<quint32>(data.ReadRaw(4).constData());
    return data.ReadRaw(qsizetype(length));
}
} // namespace

void TPicture::SetGraphic(const TGraphic &graphic)
{
    graphic_ = graphic;
    unreadable_.clear();
    emit Changed();
}

void TPicture::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (graphic_.IsEmpty() && !unreadable_.isEmpty()) {
        writer.WriteShortText(path + QStringLiteral("Data"));
        writer.WriteBinary(unreadable_);
    }
    if (graphic_.IsEmpty()) return;
    QString name = graphic_.Kind() == TGraphic::gkMetafile ? kMetafileClass : kSvgClass;
    QByteArray bytes = graphic_.Bytes();
    if (graphic_.IsBitmap()) {
        // A bitmap keeps the compressed file it came from; one with transparent pixels that has
        // none becomes a PNG, since a BMP would lose them; any other is a BMP, as it always was.
        const QByteArray encoding = graphic_.Encoding();
        if (encoding.isEmpty() && graphic_.HasTransparency()) {
            name = QStringLiteral("TPngImage");
            bytes = ImageFile(graphic_.Image(), "PNG");
        } else if (encoding.isEmpty()) {
            name = kBitmapClass;
            bytes = ImageFile(graphic_.Image(), "BMP");
        } else {
            for (const TEncodedClass &encoded : kEncodedClasses)
                if (encoding == encoded.format) name = QLatin1String(encoded.className);
        }
    }
    const QByteArray className = name.toLatin1();
    QByteArray data;
    data.append(char(className.size()));
    data.append(className);
    data.append(WithLength(bytes));
    writer.WriteShortText(path + QStringLiteral("Data"));
    writer.WriteBinary(data);
}

bool TPicture::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Data")) return false;
    const QByteArray stored = reader.ReadBinary();
    TStreamReader data(stored);
    const QString className = data.ReadShortText();
    const QByteArray bytes = ReadWithLength(data);
    std::optional<TGraphic> graphic;
    QString why;
    if (className == kBitmapClass) {
        const QImage image = DecodePicture(bytes, "bmp", &why);
        if (!image.isNull()) graphic = TGraphic::FromImage(image);
    } else if (className == kSvgClass) {
        graphic = TGraphic::FromSvg(bytes);
    } else if (className == kMetafileClass) {
        graphic = TGraphic::FromWmf(bytes);
    } else {
        for (const TEncodedClass &encoded : kEncodedClasses) {
            if (className != QLatin1String(encoded.className)) continue;
            const QImage image = DecodePicture(bytes, encoded.format, &why);
            if (!image.isNull()) graphic = TGraphic::FromEncoded(image, bytes, encoded.format);
        }
    }
    SetGraphic(graphic.value_or(TGraphic()));
    // The entry was read whole, so the stream goes on; the picture shows nothing, and is kept.
    if (!graphic) {
        unreadable_ = stored;
        reader.NoteDamage(why);
    }
    return true;
}

void TBitmap::SetImage(const QImage &image)
{
    unreadable_.clear();
    image_ = image;
    emit Changed();
}

void TBitmap::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (image_.isNull() && unreadable_.isEmpty()) return;
    writer.WriteShortText(path + QStringLiteral("Data"));
    writer.WriteBinary(image_.isNull() ? unreadable_ : WithLength(ImageFile(image_, "BMP")));
}

bool TBitmap::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Data")) return false;
    const QByteArray stored = reader.ReadBinary();
    QImage image;
    QString why;
    try {
        TStreamReader data(stored);
        image = DecodePicture(ReadWithLength(data), "bmp", &why);
    } catch (const TStreamError &) {
        // a length longer than the entry: the bitmap is damaged, the stream around it is not
    }
    SetImage(image);
    if (image.isNull()) {
        unreadable_ = stored;
        reader.NoteDamage(why);
    }
    return true;
}

void TRtfText::SetRtf(const QByteArray &rtf)
{
    if (rtf == rtf_) return;
    rtf_ = rtf;
    emit Changed();
}

void TRtfText::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (rtf_.isEmpty()) return;
    writer.WriteShortText(path + QStringLiteral("Data"));
    writer.WriteBinary(rtf_);
}

bool TRtfText::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Data")) return false;
    SetRtf(reader.ReadBinary());
    return true;
}
