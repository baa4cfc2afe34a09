/*
 * Lists the art names the program carries, and turns one of them, read from the program's
 * resources, into a silver-on-white picture for a label preview.
 */
#include "layouts/stockart.h"

#include <QPainter>

const QStringList &StockArtNames()
{
    static const QStringList names = {
        QStringLiteral("AV12295"), QStringLiteral("AV12297"), QStringLiteral("AV2180"),  QStringLiteral("AV4160"),
        QStringLiteral("AV4161"),  QStringLiteral("AV4168"),  QStringLiteral("AV4169"),  QStringLiteral("AV4266"),
        QStringLiteral("AV5097"),  QStringLiteral("AV5196"),  QStringLiteral("AV5198"),  QStringLiteral("AV5305"),
        QStringLiteral("AV5385"),  QStringLiteral("AV5386"),  QStringLiteral("AV5391"),  QStringLiteral("AV5766"),
        QStringLiteral("AV5776"),  QStringLiteral("AV5824"),  QStringLiteral("AV5895"),  QStringLiteral("AV5896"),
        QStringLiteral("AV8166"),  QStringLiteral("AVWSD5"),  QStringLiteral("AVWSD8"),  QStringLiteral("AVWSI13"),
        QStringLiteral("AVWSI15"),
    };
    return names;
}

QImage StockArtPicture(const QString &artName, int width, int height)
{
    // Only the part before the first dot is used, upper-cased, so "av5766.bmp" and "AV5766" find
    // the same resource.
    const QString resource = artName.section(u'.', 0, 0).toUpper();
    QImage art(QStringLiteral(":/stockart/%1.png").arg(resource));
    // A missing resource or a size of zero or less gives a blank white picture of at least one
    // pixel each way; a width of 0 and a height of 50 gives 1 x 50.
    if (art.isNull() || width <= 0 || height <= 0) {
        QImage blank(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    art = art.convertToFormat(QImage::Format_RGB32);
    // Through a one-bit picture of the label's size: white stays white, every other pixel of the
    // art's top-left part becomes silver. The art beyond the label's size is left as it is.
    const QRgb silver = qRgb(192, 192, 192);
    const QRgb white = qRgb(255, 255, 255);
    const int w = qMin(width, art.width());
    const int h = qMin(height, art.height());
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(art.scanLine(y));
        // The alpha byte is masked off, so only exact RGB white stays white; a pixel of 0xFFFEFEFE
        // turns silver.
        for (int x = 0; x < w; ++x) line[x] = (line[x] & 0xFFFFFF) == (white & 0xFFFFFF) ? white : silver;
    }
    return art;
}
