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
} // namespace

void TPicture::SetGraphic(const TGraphic &graphic)
{
    graphic_ = graphic;
    emit Changed();
}

void TPicture::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (graphic_.IsEmpty()) return;
    QByteArray bytes;
    if (graphic_.IsBitmap()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        graphic_.Image().save(&buffer, "BMP");
    } else {
        bytes = graphic_.Bytes();
    }
    const QString &name = graphic_.IsBitmap() ? kBitmapClass
                          : graphic_.Kind() == TGraphic::gkMetafile ? kMetafileClass
                                                                     : kSvgClass;
    const QByteArray className = name.toLatin1();
    QByteArray data;
    data.append(char(className.size()));
    data.append(className);
    char length[4];
    qToLittleEndian(quint32(bytes.size()), length);
    data.append(length, 4);
    data.append(bytes);
    writer.WriteShortText(path + QStringLiteral("Data"));
    writer.WriteBinary(data);
}

bool TPicture::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Data")) return false;
    TStreamReader data(reader.ReadBinary());
    const QString className = data.ReadShortText();
    const quint32 length = qFromLittleEndian<quint32>(data.ReadRaw(4).constData());
    const QByteArray bytes = data.ReadRaw(qsizetype(length));
    std::optional<TGraphic> graphic;
    if (className == kBitmapClass) {
        const QImage image = DecodePicture(bytes, "bmp");
        if (!image.isNull()) graphic = TGraphic::FromImage(image);
    } else if (className == kSvgClass) {
        graphic = TGraphic::FromSvg(bytes);
    } else if (className == kMetafileClass) {
        graphic = TGraphic::FromWmf(bytes);
    }
    // The entry was read whole, so the stream goes on; the picture stays empty.
    if (!graphic) reader.NoteDamage();
    SetGraphic(graphic.value_or(TGraphic()));
    return true;
}
