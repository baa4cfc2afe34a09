#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

// The pictures that fill special-effect shapes and text: built once at the object's size, then
// drawn through the shape's clip. Both are at most this many pixels; a larger object gets a
// picture of the same proportions at a lower resolution, drawn stretched.
constexpr qint64 kMostSurfacePixels = 4'000'000;

// A linear gradient in exactly 256 bands of solid colour, band 0 `first` at the top (or at the
// left when `across` is horizontal) and band 255 `last`; each pixel row (or column) belongs to
// one band.
QImage GradientBands(QSize size, const QColor &first, const QColor &last, Qt::Orientation across);

// A picture covered with copies of the texture laid from its top-left corner, each tile the
// texture at `zoom` (truncated, at least one pixel).
QImage TextureTiles(QSize size, const QImage &texture, float zoom);
