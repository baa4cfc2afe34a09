/*
 * Keeps a graphic together with display and print forms of its bitmap, each made only when first
 * asked for. Shown keeps the mirrored image for one flip and reverse pair. Printed builds on Shown
 * and keeps a reduced copy keyed by the source image's cacheKey and the target size. SetGraphic
 * drops both forms.
 */
#include "objects/pictures/shownpicture.h"

#include <QtMath>

void TShownPicture::SetGraphic(TGraphic graphic)
{
    graphic_ = std::move(graphic);
    shownMade_ = false;
    shown_ = printed_ = QImage();
}

const QImage &TShownPicture::Shown(bool flip, bool reverse) const
{
    if (!shownMade_ || flip != shownFlip_ || reverse != shownReverse_) {
        const QImage &image = graphic_.Image();
        // When there is no mirroring, the result is the graphic's own image.
        shown_ = flip || reverse ? image.mirrored(reverse, flip) : image;
        shownFlip_ = flip;
        shownReverse_ = reverse;
        shownMade_ = true;
    }
    return shown_;
}

const QImage &TShownPicture::Printed(bool flip, bool reverse, QSizeF inches, double mostDpi) const
{
    const QImage &shown = Shown(flip, reverse);
    // For example, 2x1 inches at 600 dpi caps the bitmap at 1200x600. A 3000x1000 bitmap becomes
    // 1200x600, and its proportions may change.
    const QSize most(qMax(1, qCeil(inches.width() * mostDpi)), qMax(1, qCeil(inches.height() * mostDpi)));
    const QSize size = shown.size().boundedTo(most);
    if (size == shown.size()) return shown;
    if (printedFrom_ != shown.cacheKey() || printed_.size() != size) {
        printed_ = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        printedFrom_ = shown.cacheKey();
    }
    return printed_;
}

qint64 TShownPicture::Cost() const
{
    const QSize size = graphic_.Image().size();
    // The product is taken in 64 bits, and an empty image costs 1.
    return qMax<qint64>(1, qint64(size.width()) * size.height());
}
