#pragma once
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;
class QPainterPath;

// The pictures that fill special-effect shapes and text: built once at the object's size, then
// drawn through the shape's clip. Both are at most this many pixels; a larger object gets a
// picture of the same proportions at a lower resolution, drawn stretched.
constexpr qint64 kMostSurfacePixels = 4'000'000;

// A linear gradient in exactly 256 bands of solid colour, band 0 `first` at the top (or at the
// left when `across` is horizontal) and band 255 `last`; each pixel row (or column) belongs to
// one band.
QImage GradientBands(QSize size, const QColor &first, const QColor &last, Qt::Orientation across);

// The gradient of a stored fill direction (0 up, 1 down, 2 left, 3 right): up and left run from
// `to` at the top or left to `from`, down and right from `from` to `to`.
QImage DirectedGradient(QSize size, int direction, const QColor &from, const QColor &to);

// A picture covered with copies of the texture laid from its top-left corner, each tile the
// texture at `zoom` (truncated, at least one pixel).
QImage TextureTiles(QSize size, const QImage &texture, float zoom);

// A brush that lays an object's surface picture over the whole object, whatever size the picture
// was built at.
QBrush SurfaceBrush(QSize objectSize, const QImage &surface);

// Draws an object's surface picture over the whole object, cut out by the outline.
void DrawSurfaceThrough(QPainter &painter, const QPainterPath &outline, QSize objectSize, const QImage &surface);

// An object's surface picture, built when first asked for and kept until the object's size or
// zoom changes or the object says its colours, direction or texture did.
class TSurfaceCache
{
public:
    void Invalidate() { dirty_ = true; }
    template <class Build> const QImage &Get(QSize size, float zoom, Build build)
    {
        if (dirty_ || size != size_ || zoom != zoom_) {
            image_ = build();
            dirty_ = false;
            size_ = size;
            zoom_ = zoom;
        }
        return image_;
    }

private:
    QImage image_;
    bool dirty_ = true;
    QSize size_;
    float zoom_ = 0;
};
