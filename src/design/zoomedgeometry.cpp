/*
 * Converts a geometry between zooms through its remembered zoom-1 values.
 */
#include "design/zoomedgeometry.h"

#include "platform/numeric.h"

QRect TZoomedGeometry::Rescale(const QRect &current, float currentZoom, float newZoom)
{
    auto unzoomed = [&](int now, int zoomedBefore, int unzoomedBefore) {
        // Example: a width of 22 at zoom 1, shown as 33 at zoom 1.5, stays 22 while it still reads
        // 33; resized to 35 it becomes 35 / 1.5 = 23.33, rounded to 23.
        if (known_ && now == zoomedBefore) return unzoomedBefore;
        return RoundHalfEven(static_cast<long double>(now) / currentZoom);
    };
    unzoomed_ = QRect(unzoomed(current.x(), zoomed_.x(), unzoomed_.x()), unzoomed(current.y(), zoomed_.y(), unzoomed_.y()),
                      unzoomed(current.width(), zoomed_.width(), unzoomed_.width()),
                      unzoomed(current.height(), zoomed_.height(), unzoomed_.height()));
    auto zoomed = [newZoom](int value) { return RoundHalfEven(static_cast<long double>(value) * newZoom); };
    zoomed_ = QRect(zoomed(unzoomed_.x()), zoomed(unzoomed_.y()), zoomed(unzoomed_.width()), zoomed(unzoomed_.height()));
    known_ = true;
    return zoomed_;
}
