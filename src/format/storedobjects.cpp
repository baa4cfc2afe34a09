#include "format/storedobjects.h"

#include "platform/pictureloader.h"

#include <QBuffer>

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

void TPicture::SetImage(const QImage &image)
{
    image_ = image;
    emit Changed();
}

void TPicture::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    if (image_.isNull()) return;
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, "BMP");
    QByteArray data;
    const QByteArray className = "TBitmap";
    data.append(char(className.size()));
    data.append(className);
    const quint32 length = quint32(bmp.size());
    for (int i = 0; i < 4; ++i) data.append(char((length >> (8 * i)) & 0xFF));
    data.append(bmp);
    writer.WriteShortText(path + QStringLiteral("Data"));
    writer.WriteBinary(data);
}

bool TPicture::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry != QStringLiteral("Data")) return false;
    TStreamReader data(reader.ReadBinary());
    const QString className = data.ReadShortText();
    if (className != QStringLiteral("TBitmap")) throw TStreamError(StreamMessages::InvalidValue());
    const QByteArray lengthBytes = data.ReadRaw(4);
    quint32 length = 0;
    for (int i = 0; i < 4; ++i) length |= quint32(quint8(lengthBytes[i])) << (8 * i);
    const QImage image = DecodePicture(data.ReadRaw(qsizetype(length)), "bmp");
    if (image.isNull()) throw TStreamError(StreamMessages::InvalidValue());
    SetImage(image);
    return true;
}
