#pragma once
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;
class TWindowsMetafile;

// A picture as the program keeps it: a bitmap, or a vector drawing (a Windows metafile or SVG)
// kept as its own bytes and drawn as vectors on screen and paper alike.
class TGraphic
{
public:
    enum TKind { gkNone, gkBitmap, gkMetafile, gkSvg };

    TGraphic() = default;
    static TGraphic FromImage(const QImage &image);
    // A bitmap decoded from a compressed file (format "jpeg", "png" or "gif") that keeps the
    // file's bytes, so that it is stored as it came.
    static TGraphic FromEncoded(const QImage &image, const QByteArray &bytes, const QByteArray &format);
    // An SVG drawing; nothing when the bytes are not one, or it is absurdly large.
    static std::optional<TGraphic> FromSvg(const QByteArray &bytes);
    // A Windows metafile; nothing when the bytes are not one.
    static std::optional<TGraphic> FromWmf(const QByteArray &bytes);

    TKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == gkNone; }
    bool IsBitmap() const { return kind_ == gkBitmap; }
    const QImage &Image() const { return image_; }
    // A drawing's bytes; a bitmap's compressed file, empty when it has none.
    const QByteArray &Bytes() const { return bytes_; }
    // The compressed form of a bitmap's bytes ("jpeg", "png", "gif"), empty when it has none.
    const QByteArray &Encoding() const { return encoding_; }
    // A bitmap that came as a JPEG: a photo, which paper may hold as a JPEG again.
    bool IsPhoto() const { return kind_ == gkBitmap && encoding_ == "jpeg"; }
    // A bitmap with pixels that are not fully opaque.
    bool HasTransparency() const;
    // The picture's own size in pixels.
    QSize NaturalSize() const;
    // Draws the whole picture stretched into the target rectangle.
    void Draw(QPainter &painter, const QRectF &target) const;

private:
    TKind kind_ = gkNone;
    QImage image_;
    QByteArray bytes_;
    QByteArray encoding_;
    std::shared_ptr<QSvgRenderer> renderer_;
    std::shared_ptr<TWindowsMetafile> metafile_;
};
