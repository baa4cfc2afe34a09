#pragma once
#include "platform/graphic.h"

#include <QImage>
#include <QSizeF>

// A picture as a picture object draws it: a bitmap mirrored as the object asks and, for paper,
// made no finer than a most dpi at its printed size. Each form is made once and kept, so that
// every label shares one image and a PDF holds it once.
class TShownPicture
{
public:
    TShownPicture() = default;
    explicit TShownPicture(TGraphic graphic) : graphic_(std::move(graphic)) {}

    const TGraphic &Graphic() const { return graphic_; }
    void SetGraphic(TGraphic graphic);
    // The bitmap mirrored top to bottom (flip) and left to right (reverse).
    const QImage &Shown(bool flip, bool reverse) const;
    // The shown bitmap for paper: scaled down, once, where it holds more pixels than mostDpi at
    // the printed size can show.
    const QImage &Printed(bool flip, bool reverse, QSizeF inches, double mostDpi) const;
    // What keeping it costs: the bitmap's pixels, at least 1.
    qint64 Cost() const;

private:
    TGraphic graphic_;
    mutable QImage shown_, printed_;
    mutable bool shownFlip_ = false, shownReverse_ = false, shownMade_ = false;
    mutable qint64 printedFrom_ = 0;
};
