#include "platform/pictureloader.h"

#include "platform/pcxfile.h"
#include "platform/tgafile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <limits>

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

// Most bytes a decoded picture may take: the largest picture at four bytes a pixel.
constexpr int kMostPictureMegabytes = int((4 * kMostPicturePixels + (1 << 20) - 1) >> 20);
// Most bytes of a picture file read whole into memory.
constexpr qint64 kMostPictureFileBytes = 8 * kMostPicturePixels;

thread_local TPictureBudget *currentBudget = nullptr;

QString TooLarge(QSize size)
{
    return QStringLiteral("The picture is %1 \u00d7 %2 pixels; the largest is %3 megapixels.")
        .arg(size.width())
        .arg(size.height())
        .arg(kMostPicturePixels / 1'000'000);
}

QString OverBudget()
{
    return QStringLiteral("The pictures of this design pass %1 megapixels together; those beyond are not shown, and are "
                          "kept unchanged when it is saved.")
        .arg(kMostDesignPixels / 1'000'000);
}

// The picture in the bytes, and the format its content turned out to be; a null image and the
// reason when it cannot be had.
QImage Read(const QByteArray &bytes, const QByteArray &formatHint, QByteArray *format, QString *error)
{
    // Qt reads no PCX, and of TGA only some uncompressed files: both are decoded here.
    if (formatHint == "pcx" || formatHint == "tga") {
        const qint64 most = std::min(kMostPicturePixels, TPictureBudget::Left());
        const QImage image = formatHint == "pcx" ? DecodePcx(bytes, most) : DecodeTga(bytes, most);
        if (image.isNull() && most < kMostPicturePixels)
            *error = OverBudget();
        else if (image.isNull())
            *error = QStringLiteral("The picture cannot be read: the file is damaged, of a kind not supported, or larger "
                                    "than %1 megapixels.")
                         .arg(kMostPicturePixels / 1'000'000);
        TPictureBudget::Spend(qint64(image.width()) * image.height());
        *format = formatHint;
        return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatHint);
    reader.setDecideFormatFromContent(true);
    // Qt's own limit (128 MB in Qt 6.4) would refuse a colour photo above 32 megapixels; ours
    // counts pixels instead.
    reader.setAllocationLimit(kMostPictureMegabytes);
    QSize size = reader.size();
    if (size.height() < 0) size.setHeight(-size.height()); // a bitmap stored top to bottom
    const qint64 pixels = qint64(size.width()) * size.height();
    QImage image;
    if (size.isValid() && pixels > kMostPicturePixels) {
        *error = TooLarge(size);
    } else if (size.isValid() && pixels > TPictureBudget::Left()) {
        *error = OverBudget();
    } else if (!size.isValid() || !reader.read(&image)) {
        *error = QStringLiteral("The picture cannot be read: %1.").arg(reader.errorString());
        image = QImage();
    }
    TPictureBudget::Spend(qint64(image.width()) * image.height());
    *format = reader.format();
    return image;
}

} // namespace

TPictureBudget::TPictureBudget(qint64 pixels) : left_(pixels), outer_(currentBudget)
{
    currentBudget = this;
}

TPictureBudget::~TPictureBudget()
{
    currentBudget = outer_;
}

qint64 TPictureBudget::Left()
{
    return currentBudget ? currentBudget->left_ : std::numeric_limits<qint64>::max();
}

void TPictureBudget::Spend(qint64 pixels)
{
    if (currentBudget) currentBudget->left_ -= std::min(pixels, currentBudget->left_);
}

TGraphic LoadPictureFile(const QString &path, QString *error)
{
    QString unused;
    QString &why = error ? *error : unused;
    why.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("The file cannot be opened: %1.").arg(file.errorString());
        return {};
    }
    const QByteArray hint = FormatForExtension(QFileInfo(path).suffix());
    if (hint == "svg" || hint == "wmf") {
        std::optional<TGraphic> drawing;
        if (file.size() <= 64 * 1024 * 1024) {
            const QByteArray bytes = file.readAll();
            drawing = hint == "svg" ? TGraphic::FromSvg(bytes) : TGraphic::FromWmf(bytes);
        }
        if (!drawing) why = QStringLiteral("The drawing cannot be read: the file is damaged or too large.");
        return drawing.value_or(TGraphic());
    }
    if (file.size() > kMostPictureFileBytes) {
        why = QStringLiteral("The file is too large for a picture of at most %1 megapixels.").arg(kMostPicturePixels / 1'000'000);
        return {};
    }
    const QByteArray bytes = file.readAll();
    QByteArray format;
    const QImage image = Read(bytes, hint, &format, &why);
    // Compressed pictures keep their file, which is far smaller than their pixels.
    if (format == "jpeg" || format == "png" || format == "gif") return TGraphic::FromEncoded(image, bytes, format);
    return TGraphic::FromImage(image);
}

QImage DecodePicture(const QByteArray &bytes, const QByteArray &formatHint, QString *error)
{
    QByteArray format;
    QString unused;
    return Read(bytes, formatHint, &format, error ? error : &unused);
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
