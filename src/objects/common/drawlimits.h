#pragma once
#include <QtGlobal>

// Bounds on what text and offsets read from a file may cost to lay out, draw and print, so that
// a damaged or hostile file costs time and memory in proportion to what can be seen. They only
// limit the drawing: the object keeps, and saves, what the file held.

// One line of a text label, counter or display text is measured and drawn up to this many
// characters; no label shows more on a line.
constexpr qsizetype kMostCharactersDrawn = 2000;

// The most characters that could show in a width of pixels: each character is taken to be at
// least a quarter of a pixel wide.
inline qsizetype MostCharactersIn(int width)
{
    return 4 * qsizetype(qMax(width, 0)) + 64;
}

// Shadow and highlight depths and outline widths are drawn within this many pixels, so that no
// coordinate can overflow; no real label comes near it.
constexpr int kMostDrawnOffset = 1 << 16;

inline int BoundedOffset(qint64 value)
{
    return int(qBound(qint64(-kMostDrawnOffset), value, qint64(kMostDrawnOffset)));
}
