#pragma once
#include <QRect>

// Zoom-1 values of a geometry that is shown at a zoom. Each zoom change derives the zoomed values
// from the zoom-1 ones, so zooming back and forth never moves or shrinks anything; a value that
// changed since the last zoom (a move, a resize, a fit to text) is carried back to zoom 1 first.
class TZoomedGeometry
{
public:
    // The geometry at newZoom for one that is now current at currentZoom.
    QRect Rescale(const QRect &current, float currentZoom, float newZoom);
    // Forgets the zoom-1 values: the current geometry is taken as it stands at the next zoom.
    void Forget() { known_ = false; }

private:
    bool known_ = false;
    QRect zoomed_; // what the last Rescale returned
    QRect unzoomed_;
};
