#pragma once
#include <QLocale>
#include <QString>

// "1 record", "1,234 records": a count and its noun, as the status lines write them.
inline QString Counted(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(QLocale(QLocale::English).toString(count), QLatin1String(count == 1 ? one : many));
}
