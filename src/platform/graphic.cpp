#include "platform/graphic.h"

#include "platform/wmfplayer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

TGraphic TGraphic::FromImage(const QImage &image)
{
    TGraphic graphic;
    if (image.isNull()) return graphic;
    graphic.kind_ = gkBitmap;
    graphic.image_ = image;
    return graphic;
}

TGraphic TGraphic::FromEncoded(const QImage &image, const QByteArray &bytes, const QByteArray &format)
{
    TGraphic graphic = FromImage(image);
    if (graphic.IsEmpty() || bytes.isEmpty()) return graphic;
    graphic.bytes_ = bytes;
    graphic.encoding_ = format;
    return graphic;
}

bool TGraphic::HasTransparency() const
{
    if (kind_ != gkBitmap || !image_.hasAlphaChannel()) return false;
    // Pictures with alpha are mostly read as 32-bit ARGB: those are scanned as they are.
    const bool argb32 = image_.format() == QImage::Format_ARGB32 || image_.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = argb32 ? image_ : image_.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}

namespace {

// The renderer would read any file, device or address an image element names (a design that
// came by mail could show the reader's files, or wait for ever on /dev/stdin). A drawing stored
// in a design draws only what it carries: images by reference are left out, and a document type
// (whose entities could reach outside) makes it no drawing at all.
// True for an image address that carries its picture itself, as a bitmap. A drawing inside
// one would be drawn by a renderer of its own, which reads whatever its images name.
bool CarriedPicture(QStringView address)
{
    address = address.trimmed();
    if (!address.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive)) return false;
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0) return false;
    const QStringView header = address.mid(5, comma - 5);
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    QByteArray bytes = header.endsWith(QStringLiteral(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(payload)
                                                                                       : QByteArray::fromPercentEncoding(payload);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return !format.isEmpty() && !format.startsWith("svg");
}

QByteArray SelfContainedSvg(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    QByteArray kept;
    QXmlStreamWriter writer(&kept);
    int skipping = 0; // the depth inside an element left out
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::DTD: return QByteArray();
        case QXmlStreamReader::StartElement: {
            if (skipping > 0) {
                ++skipping;
                continue;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            QStringView target = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
            if (target.isEmpty()) target = attributes.value(QStringLiteral("href"));
            if (reader.name() == QStringLiteral("image") && !CarriedPicture(target)) {
                skipping = 1;
                continue;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (skipping > 0) {
                --skipping;
                continue;
            }
            break;
        default:
            if (skipping > 0) continue;
            break;
        }
        writer.writeCurrentToken(reader);
    }
    return kept;
}

} // namespace

std::optional<TGraphic> TGraphic::FromSvg(const QByteArray &bytes)
{
    auto renderer = std::make_shared<QSvgRenderer>(SelfContainedSvg(bytes));
    const QSize size = renderer->defaultSize();
    if (!renderer->isValid() || size.isEmpty() || size.width() > 100000 || size.height() > 100000) return std::nullopt;
    TGraphic graphic;
    graphic.kind_ = gkSvg;
    graphic.bytes_ = bytes;
    graphic.renderer_ = std::move(renderer);
    return graphic;
}

std::optional<TGraphic> TGraphic::FromWmf(const QByteArray &bytes)
{
    std::optional<TWindowsMetafile> metafile = TWindowsMetafile::Parse(bytes);
    if (!metafile) return std::nullopt;
    TGraphic graphic;
    graphic.kind_ = gkMetafile;
    graphic.bytes_ = bytes;
    graphic.metafile_ = std::make_shared<TWindowsMetafile>(std::move(*metafile));
    return graphic;
}

QSize TGraphic::NaturalSize() const
{
    switch (kind_) {
    case gkBitmap: return image_.size();
    case gkSvg: return renderer_->defaultSize();
    case gkMetafile: return metafile_->NaturalSize();
    default: return {};
    }
}

void TGraphic::Draw(QPainter &painter, const QRectF &target) const
{
    switch (kind_) {
    case gkBitmap: painter.drawImage(target, image_); break;
    case gkSvg: renderer_->render(&painter, target); break;
    case gkMetafile: metafile_->Play(painter, target); break;
    default: break;
    }
}
