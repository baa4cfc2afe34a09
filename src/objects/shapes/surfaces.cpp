#include "objects/shapes/surfaces.h"

#include "platform/numeric.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// The size the picture is built at, and the scale from the object's pixels to it.
QSize BuildSize(QSize size, double *scale)
{
    *scale = 1.0;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= kMostSurfacePixels) return size;
    *scale = std::sqrt(double(kMostSurfacePixels) / double(pixels));
    return QSize(qMax(1, int(size.width() * *scale)), qMax(1, int(size.height() * *scale)));
}
} // namespace

QImage GradientBands(QSize size, const QColor &first, const QColor &last, Qt::Orientation across)
{
    if (size.width() < 1 || size.height() < 1) return {};
    double scale;
    const QSize built = BuildSize(size, &scale);
    QImage bands(built, QImage::Format_RGB32);
    QPainter painter(&bands);
    const int dR = last.red() - first.red(), dG = last.green() - first.green(), dB = last.blue() - first.blue();
    const int w = built.width(), h = built.height();
    for (int i = 0; i < 256; ++i) {
        const QColor color(first.red() + MulDiv(i, dR, 255), first.green() + MulDiv(i, dG, 255),
                           first.blue() + MulDiv(i, dB, 255));
        const QRect band = across == Qt::Horizontal
                               ? QRect(QPoint(MulDiv(i, w, 256), 0), QPoint(MulDiv(i + 1, w, 256) - 1, h - 1))
                               : QRect(QPoint(0, MulDiv(i, h, 256)), QPoint(w - 1, MulDiv(i + 1, h, 256) - 1));
        if (!band.isEmpty()) painter.fillRect(band, color);
    }
    return bands;
}

QImage DirectedGradient(QSize size, int direction, const QColor &from, const QColor &to)
{
    const bool upOrLeft = direction == 0 || direction == 2;
    return GradientBands(size, upOrLeft ? to : from, upOrLeft ? from : to, direction >= 2 ? Qt::Horizontal : Qt::Vertical);
}

QImage TextureTiles(QSize size, const QImage &texture, float zoom)
{
    if (size.width() < 1 || size.height() < 1 || texture.width() < 1 || texture.height() < 1) return {};
    double scale;
    const QSize built = BuildSize(size, &scale);
    const QSize tile(qMax(1, Trunc(texture.width() * static_cast<long double>(zoom))),
                     qMax(1, Trunc(texture.height() * static_cast<long double>(zoom))));
    QImage tiles(built, QImage::Format_ARGB32_Premultiplied);
    tiles.fill(Qt::transparent);
    QPainter painter(&tiles);
    painter.scale(scale, scale);
    // Of a tile larger than the object only the part over the object shows; scaling just that
    // keeps a large texture at a large zoom from taking gigabytes.
    const QSize shown = tile.boundedTo(size);
    const QRect source(0, 0, qMin(texture.width(), int(std::ceil(shown.width() * double(texture.width()) / tile.width()))),
                       qMin(texture.height(), int(std::ceil(shown.height() * double(texture.height()) / tile.height()))));
    const QImage part = source.size() == texture.size() ? texture : texture.copy(source);
    const QSize partTile(qMax(1, int(std::lround(source.width() * double(tile.width()) / texture.width()))),
                         qMax(1, int(std::lround(source.height() * double(tile.height()) / texture.height()))));
    // One brush fill lays every tile, however small the tiles and large the object.
    const QBrush brush(part.size() == partTile ? part : part.scaled(partTile, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.fillRect(QRect(QPoint(0, 0), size), brush);
    return tiles;
}

QBrush SurfaceBrush(QSize objectSize, const QImage &surface)
{
    QBrush brush(surface);
    brush.setTransform(QTransform::fromScale(qreal(objectSize.width()) / surface.width(), qreal(objectSize.height()) / surface.height()));
    return brush;
}

void DrawSurfaceThrough(QPainter &painter, const QPainterPath &outline, QSize objectSize, const QImage &surface)
{
    if (surface.isNull()) return;
    // Drawn through a clip rather than filled with the picture as a brush: a PDF writes a brush
    // picture as a pattern object of its own for every label, three times the bytes of a clip.
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.drawImage(QRect(QPoint(0, 0), objectSize), surface);
    painter.restore();
}
