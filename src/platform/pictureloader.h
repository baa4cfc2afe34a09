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
// Most pixels the pictures of one design may decode to together: a small file holding many
// large compressed pictures would otherwise take gigabytes to open.
constexpr qint64 kMostDesignPixels = 200'000'000;

// While one lives, every picture decoded on this thread draws its pixels from its budget, and a
// picture beyond what is left is refused as too large.
class TPictureBudget
{
public:
    explicit TPictureBudget(qint64 pixels);
    ~TPictureBudget();
    TPictureBudget(const TPictureBudget &) = delete;
    TPictureBudget &operator=(const TPictureBudget &) = delete;

    // The pixels the current budget has left; without one, no picture's worth is counted.
    static qint64 Left();
    static void Spend(qint64 pixels);

private:
    qint64 left_;
    TPictureBudget *outer_;
};

// The picture in a file: a bitmap (a JPEG, PNG or GIF keeping its file's bytes), or a drawing
// that stays vectors (SVG, WMF); an empty graphic when the file cannot be read, is damaged or is
// too large, and then the reason in error, for the user. The format comes from the content, the
// extension only hinting at it.
TGraphic LoadPictureFile(const QString &path, QString *error = nullptr);
// A bitmap from bytes in memory, with an optional format hint ("bmp", "jpg" ...); a null image and
// the reason in error when it cannot be had.
QImage DecodePicture(const QByteArray &bytes, const QByteArray &formatHint = {}, QString *error = nullptr);

// The file patterns the loader offers, each in lower and upper case ("*.bmp", "*.BMP" ...).
QStringList PictureFilePatterns();
