#pragma once
#include <QByteArray>
#include <QImage>

// PC Paintbrush (PCX) pictures, run-length encoded: 1 bit (black and white), 4 bits (16 colours,
// packed or in four planes), 8 bits (256 colours with the palette at the end) and 24 bits (three
// planes). A null image for anything damaged, unknown or larger than mostPixels.
QImage DecodePcx(const QByteArray &bytes, qint64 mostPixels);
