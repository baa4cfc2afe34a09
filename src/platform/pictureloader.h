#pragma once
#include "platform/graphic.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// The program's one reader of pictures from outside: files the user loads, pictures stored in
// label files, textures. Pictures larger than this many pixels are refused before any of them is
// decoded, so a hostile file cannot make the program allocate gigabytes; a phone's 50-megapixel
// photo is well inside.
constexpr qint64 kMostPicturePixels = 100'000'000;

// The picture in a file: a bitmap (a JPEG, PNG or GIF keeping its file's bytes), or a drawing
// that stays vectors (SVG, WMF); an empty graphic when the file cannot be read, is damaged or is
// too large, and then the reason in error, for the user. The format comes from the content, the
// extension only hinting at it.
TGraphic LoadPictureFile(const QString &path, QString *error = nullptr);
// A bitmap from bytes in memory, with an optional format hint ("bmp", "jpg" ...).
QImage DecodePicture(const QByteArray &bytes, const QByteArray &formatHint = {});

// The file patterns the loader offers, each in lower and upper case ("*.bmp", "*.BMP" ...).
QStringList PictureFilePatterns();
