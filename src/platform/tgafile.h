#pragma once
#include <QByteArray>
#include <QImage>

// Truevision TGA pictures: colour-mapped, true-colour and grey, uncompressed or run-length
// encoded, 8, 15, 16, 24 and 32 bits a pixel. A null image for anything damaged, unknown or
// larger than mostPixels.
QImage DecodeTga(const QByteArray &bytes, qint64 mostPixels);
