// Draws the program's texture tiles: seamless bitmaps for the shape and text fills, written as
// BMP files into the "bmbrush" and "Textures" folders given on the command line.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {
// Tile side in pixels; the lattice sizes 4, 8, 16 and 32 and the pattern periods below divide it,
// so opposite edges line up.
constexpr int kSize = 64;
const double kTau = 2 * std::acos(-1.0);

// Value noise on a lattice that wraps around the tile, so every texture built on it is seamless.
class TileNoise
{
public:
    // The same seed always fills the same cells×cells table of values in 0..1, so every run draws
    // identical tiles.
    TileNoise(int cells, unsigned seed) : cells_(cells), values_(cells * cells)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (double &v : values_) v = unit(random);
    }
    // 0..1 at a point of the tile (0..kSize).
    double At(double x, double y) const
    {
        // Example with 4 cells at x = 40: gx = 2.5, x0 = 2, and the fraction 0.5 stays 0.5 after
        // smoothing, so the result lies halfway between lattice columns 2 and 3.
        const double gx = x * cells_ / kSize, gy = y * cells_ / kSize;
        const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
        const double fx = Smooth(gx - x0), fy = Smooth(gy - y0);
        const double top = Mix(Value(x0, y0), Value(x0 + 1, y0), fx);
        const double bottom = Mix(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), fx);
        return Mix(top, bottom, fy);
    }

private:
    // Smoothstep: 0 at 0, 1 at 1 and flat at both ends, so neighbouring cells join without visible
    // creases.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Mix(double a, double b, double t) { return a + (b - a) * t; }
    double Value(int x, int y) const
    {
        // Wraps any index, negative ones included, into 0..cells-1; column cells reads column 0,
        // which makes the right edge match the left. Example with 4 cells: x = -1 gives ((-1 % 4)
        // + 4) % 4 = 3.
        const int cx = ((x % cells_) + cells_) % cells_, cy = ((y % cells_) + cells_) % cells_;
        return values_[cy * cells_ + cx];
    }
    int cells_;
    std::vector<double> values_;
};

// Several octaves of tile noise, 0..1.
double Turbulence(const std::vector<TileNoise> &octaves, double x, double y)
{
    // Weights halve each octave (1, 0.5, 0.25, 0.125 for four), and dividing by their sum, 1.875,
    // keeps the result within 0..1.
    double sum = 0, weight = 0, w = 1;
    for (const TileNoise &noise : octaves) {
        sum += noise.At(x, y) * w;
        weight += w;
        w /= 2;
    }
    return sum / weight;
}

std::vector<TileNoise> Octaves(unsigned seed)
{
    // Consecutive seeds give each octave its own table, and the doubling cell counts add finer
    // detail.
    return {TileNoise(4, seed), TileNoise(8, seed + 1), TileNoise(16, seed + 2), TileNoise(32, seed + 3)};
}

QColor Blend(const QColor &a, const QColor &b, double t)
{
    // Clamping keeps each channel between a and b whatever weight a caller computes.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Calls colorAt once per pixel, row by row from the top, which matters to callers that draw random
// numbers inside it.
QImage PerPixel(const std::function<QColor(int x, int y)> &colorAt)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) image.setPixelColor(x, y, colorAt(x, y));
    return image;
}

QImage Paper()
{
    const auto noise = Octaves(11);
    return PerPixel([&](int x, int y) { return Blend(QColor(232, 226, 210), QColor(250, 247, 238), Turbulence(noise, x, y)); });
}

QImage WoodGrain()
{
    const auto noise = Octaves(23);
    return PerPixel([&](int x, int y) {
        // Rings across the tile, bent by the noise; whole periods keep the edges meeting.
        const double ring = std::sin(kTau * (3.0 * y / kSize + 0.35 * Turbulence(noise, x, y)));
        return Blend(QColor(120, 72, 36), QColor(196, 140, 84), 0.5 + 0.5 * ring);
    });
}

QImage Marble()
{
    const auto noise = Octaves(37);
    return PerPixel([&](int x, int y) {
        // x+y rises by a whole period across the tile, giving seamless diagonal veins; abs folds
        // the sine into 0..1 and the power 0.3 lifts most values toward the light colour, leaving
        // thin dark lines near the zero crossings.
        const double vein = std::abs(std::sin(kTau * ((x + y) / double(kSize) + 1.5 * Turbulence(noise, x, y))));
        return Blend(QColor(90, 96, 104), QColor(240, 240, 236), std::pow(vein, 0.3));
    });
}

QImage Canvas()
{
    const auto noise = Octaves(41);
    return PerPixel([&](int x, int y) {
        // 2×2 blocks alternate like a checkerboard; the over blocks vary with x at a 4-pixel
        // period, the others with y, which gives a weave.
        const bool over = ((x / 2) + (y / 2)) % 2 == 0;
        const double thread = over ? 0.5 + 0.5 * std::cos(kTau * x / 4.0) : 0.5 + 0.5 * std::cos(kTau * y / 4.0);
        return Blend(QColor(196, 180, 150), QColor(236, 224, 196), 0.6 * thread + 0.4 * Turbulence(noise, x, y));
    });
}

QImage BrushedMetal()
{
    std::mt19937 random(53);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> rows(kSize);
    // One random brightness per row, weighted 0.7, draws horizontal streaks; y * 0.1 makes the
    // added noise change slowly down the tile.
    for (double &r : rows) r = unit(random);
    const auto noise = Octaves(59);
    return PerPixel([&](int x, int y) {
        return Blend(QColor(150, 154, 160), QColor(222, 226, 232), 0.7 * rows[y] + 0.3 * Turbulence(noise, x, y * 0.1));
    });
}

QImage Stripes()
{
    // Diagonal bands 8 pixels wide; x+y crosses the tile in whole 16-pixel periods.
    return PerPixel([](int x, int y) { return ((x + y) / 8) % 2 ? QColor(30, 80, 160) : QColor(240, 200, 60); });
}

QImage Dots()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(QColor(250, 240, 245));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 90));
    // Rows at y 16 and 48 move 8 pixels right, so their last dot is centred at x = 64, right on
    // the edge.
    for (int y = 0; y < kSize; y += 16)
        for (int x = 0; x < kSize; x += 16) painter.drawEllipse(QPointF(x + 8 + (y % 32 ? 8 : 0), y + 8), 5, 5);
    // The shifted rows' dots cross the right edge; their other halves enter at the left.
    for (int y = 16; y < kSize; y += 32) painter.drawEllipse(QPointF(0, y + 8), 5, 5);
    return image;
}

QImage Checks()
{
    return PerPixel([](int x, int y) { return (x / 8 + y / 8) % 2 ? QColor(20, 110, 60) : QColor(230, 236, 220); });
}

QImage Bricks()
{
    const auto noise = Octaves(71);
    return PerPixel([&](int x, int y) {
        // Courses are 16 pixels tall and every odd course is shifted by 16, so the joints of
        // 32-pixel bricks stagger; the last 2 rows of a course and the last 2 columns of a brick
        // are mortar.
        const int course = y / 16, shifted = (x + (course % 2) * 16) % kSize;
        const bool mortar = y % 16 >= 14 || shifted % 32 >= 30;
        if (mortar) return Blend(QColor(190, 186, 176), QColor(214, 210, 200), Turbulence(noise, x, y));
        return Blend(QColor(140, 52, 36), QColor(186, 84, 58), Turbulence(noise, x, y));
    });
}

QImage CeramicTiles()
{
    return PerPixel([](int x, int y) {
        // Each 32-pixel cell holds a 30-pixel tile with 2 pixels of grout on its right and bottom.
        if (x % 32 >= 30 || y % 32 >= 30) return QColor(120, 120, 120);
        // The product of cosines is 1 at a tile's corner and its centre, where both are -1, and
        // darkest midway along the edges.
        const double glaze = 0.5 + 0.5 * std::cos(kTau * (x % 32) / 30.0) * std::cos(kTau * (y % 32) / 30.0);
        return Blend(QColor(40, 120, 150), QColor(110, 190, 210), glaze);
    });
}

QImage Waves()
{
    return PerPixel([](int x, int y) {
        // Four horizontal waves down the tile, bent by two sine periods across it; both are whole
        // periods, so the edges meet.
        const double wave = std::sin(kTau * (4.0 * y / kSize + 0.15 * std::sin(kTau * 2.0 * x / kSize)));
        return Blend(QColor(20, 60, 130), QColor(120, 190, 240), 0.5 + 0.5 * wave);
    });
}

QImage Basket()
{
    return PerPixel([](int x, int y) {
        // 16-pixel squares alternate direction, and the cosine with period 16/3 puts three strands
        // in each square.
        const bool across = ((x / 16) + (y / 16)) % 2 == 0;
        const int within = across ? y % 16 : x % 16;
        const double strand = 0.5 + 0.5 * std::cos(kTau * within / 16.0 * 3);
        return Blend(QColor(150, 110, 50), QColor(220, 180, 110), strand);
    });
}

QImage Granite()
{
    std::mt19937 random(83);
    std::uniform_int_distribution<int> speck(0, 99);
    const auto noise = Octaves(89);
    return PerPixel([&](int x, int y) {
        // One draw per pixel in PerPixel's order, so seed 83 fixes the specks: 6 in 100 dark, 4
        // light, the rest noise.
        const int s = speck(random);
        if (s < 6) return QColor(30, 30, 34);
        if (s < 10) return QColor(236, 230, 226);
        return Blend(QColor(110, 100, 100), QColor(170, 150, 146), Turbulence(noise, x, y));
    });
}

QImage Denim()
{
    const auto noise = Octaves(97);
    return PerPixel([&](int x, int y) {
        // Twill lines run along x−y with a period of 4 pixels.
        const double twill = 0.5 + 0.5 * std::cos(kTau * (x - y) / 4.0);
        return Blend(QColor(30, 50, 100), QColor(90, 120, 170), 0.6 * twill + 0.4 * Turbulence(noise, x, y));
    });
}

struct Texture
{
    // Index into the folders array built in main.
    int folder; // 0: bmbrush, 1: Textures
    const char *name;
    QImage (*draw)();
};

// Written in this order; the first failed save ends the run, and later tiles are not written.
const Texture kTextures[] = {
    {0, "paper.bmp", Paper},   {0, "woodgrain.bmp", WoodGrain}, {0, "marble.bmp", Marble},
    {0, "canvas.bmp", Canvas}, {0, "brushedmetal.bmp", BrushedMetal}, {0, "stripes.bmp", Stripes},
    {0, "dots.bmp", Dots},     {0, "checks.bmp", Checks},       {1, "bricks.bmp", Bricks},
    {1, "tiles.bmp", CeramicTiles}, {1, "waves.bmp", Waves},    {1, "basket.bmp", Basket},
    {1, "granite.bmp", Granite},    {1, "denim.bmp", Denim},
};
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: maketextures BMBRUSH_FOLDER TEXTURES_FOLDER\n");
        return 2;
    }
    const QString folders[] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    // The result of mkpath is not checked; a folder that cannot be made shows up as the first
    // failed save.
    for (const QString &folder : folders) QDir().mkpath(folder);
    for (const Texture &texture : kTextures) {
        const QString path = folders[texture.folder] + u'/' + QString::fromLatin1(texture.name);
        // The format is passed as "BMP", so the file is written as a bitmap whatever its name ends
        // with.
        if (!texture.draw().save(path, "BMP")) {
            std::fprintf(stderr, "maketextures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
