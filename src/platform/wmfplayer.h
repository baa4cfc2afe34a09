#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRect>
#include <optional>

class QPainter;
class QRectF;

// A Windows metafile (WMF), placeable or plain, kept as its bytes and played onto a painter as
// vectors: pens, brushes, fonts, lines, polygons, rectangles, ellipses, arcs, text, stretched
// bitmaps and the window-to-viewport mapping. Records it does not know are skipped.
class TWindowsMetafile
{
public:
    // The metafile in the bytes, its headers and every record's length checked; nothing when
    // they are not one.
    static std::optional<TWindowsMetafile> Parse(const QByteArray &bytes);

    const QByteArray &Bytes() const { return bytes_; }
    // The drawing's own size in screen pixels (96 a inch).
    QSize NaturalSize() const { return naturalSize_; }
    // Plays the whole drawing stretched into the target rectangle.
    void Play(QPainter &painter, const QRectF &target) const;

private:
    QByteArray bytes_;
    QHash<qsizetype, QImage> bitmaps_; // each bitmap record's picture, by where the record starts
    qsizetype firstRecord_ = 0;
    QRect frame_;       // the logical rectangle the drawing covers
    QSize naturalSize_;
};
