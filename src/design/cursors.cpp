/*
 * Supplies the editor's cursors, two built once from SVG resources with a pointing-hand fallback
 * if the picture fails to load, and a millisecond tick counted from its first call.
 */
#include "design/cursors.h"

#include <QElapsedTimer>
#include <QPixmap>

namespace {
QCursor FromResource(const char *name, int hotX, int hotY)
{
    const QPixmap picture(QStringLiteral(":/cursors/%1.svg").arg(QLatin1String(name)));
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, hotX, hotY);
}
} // namespace

QCursor HandPointCursor()
{
    static const QCursor cursor = FromResource("handpoint", 11, 2);
    return cursor;
}

QCursor HandGrabCursor()
{
    static const QCursor cursor = FromResource("handgrab", 15, 15);
    return cursor;
}

QCursor DrawingToolCursor()
{
    return QCursor(Qt::DragMoveCursor);
}

qint64 TickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    // Adding 1 keeps the first reading, taken at 0 elapsed, from being 0.
    return clock.elapsed() + 1;
}
