/*
 * Builds the configuration report as a list of text lines. CurrentEnvironment gathers the facts
 * from /etc/os-release, /proc/cpuinfo, /proc/meminfo, Qt's system info and the primary screen.
 * EnvironmentLines formats those facts, and ConfigurationReport wraps them with the date, the
 * product and the stored preferences. The facts are gathered apart from the formatting, so the
 * formatting can be given facts built by hand.
 */
#include "platform/configreport.h"

#include "platform/preferences.h"
#include "platform/screen.h"

#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>

namespace {

QString Entry(const QString &label, const QString &value)
{
    // leftJustified pads but does not cut: "Commit Limit:" is exactly 13 characters, and a longer
    // label would push its tab further right.
    return label.leftJustified(13) + u'\t' + value;
}

// Whole numbers with the locale's thousands separators.
QString Grouped(const QLocale &locale, qint64 value)
{
    QLocale grouped = locale;
    // Clearing OmitGroupSeparator forces the separators even where the locale leaves them out, so
    // 16777216 shows as "16,777,216" in an English locale.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value);
}

// The colours a display of this many bits per pixel shows.
qint64 Colours(int bits)
{
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    case 15: return 32768;
    case 16: return 65536;
    case 24:
    case 32: return 16777216;
    // Any other depth is shown as the bit count itself, so 30 shows as "30".
    default: return bits;
    }
}

// The values of a "key: value" or "key=value" file, each key's first; empty when it cannot be read.
QHash<QString, QString> FileValues(const QString &path, QChar separator)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return values;
    // Files under /proc report no size, so they are read to their end rather than line by line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(separator);
        // A result of -1 (no separator) or 0 (an empty key) skips the line.
        if (at <= 0) continue;
        const QString key = line.left(at).trimmed();
        // Keeps the first value, so with /proc/cpuinfo's repeated "model name" lines the first
        // processor's model is kept.
        if (values.contains(key)) continue;
        QString value = line.mid(at + 1).trimmed();
        // Strips one pair of surrounding quotes, so PRETTY_NAME="Some System 1.0" gives Some
        // System 1.0.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
        values.insert(key, value);
    }
    return values;
}

// A /proc/meminfo value ("16318124 kB") in bytes.
qint64 Bytes(const QString &kilobytes)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = number.match(kilobytes);
    // Takes the first run of digits and multiplies it by 1024: "16318124 kB" gives 16709758976. An
    // empty or missing value gives 0.
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : 0;
}

QString TotalAndAvailable(const QLocale &locale, qint64 total, qint64 available)
{
    return QStringLiteral("Total: ") + Grouped(locale, total) + QStringLiteral(";    Available: ") + Grouped(locale, available);
}

} // namespace

TEnvironmentFacts CurrentEnvironment()
{
    TEnvironmentFacts facts;
    QString system = FileValues(QStringLiteral("/etc/os-release"), u'=').value(QStringLiteral("PRETTY_NAME"));
    // Falls back to Qt's product name when os-release is missing or has no PRETTY_NAME.
    if (system.isEmpty()) system = QSysInfo::prettyProductName();
    facts.system = system + QStringLiteral(", kernel ") + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion();
    const QString model = FileValues(QStringLiteral("/proc/cpuinfo"), u':').value(QStringLiteral("model name"));
    // Trimming removes the trailing space when cpuinfo has no model name, leaving the architecture
    // alone.
    facts.processor = (QSysInfo::currentCpuArchitecture() + u' ' + model).trimmed();
    // The offscreen platform's screen is made up: with no display there is nothing to report.
    const QScreen *screen = QGuiApplication::platformName() == QStringLiteral("offscreen") ? nullptr
                                                                                         : QGuiApplication::primaryScreen();
    // With no screen, the size stays an empty QSize, which EnvironmentLines reports as "No
    // display".
    if (screen) {
        facts.screen = screen->size();
        facts.bitsPerPixel = screen->depth();
    }
    facts.pixelsPerInch = ScreenPixelsPerInch();
    const QHash<QString, QString> memory = FileValues(QStringLiteral("/proc/meminfo"), u':');
    facts.memoryTotal = Bytes(memory.value(QStringLiteral("MemTotal")));
    facts.memoryAvailable = Bytes(memory.value(QStringLiteral("MemAvailable")));
    facts.swapTotal = Bytes(memory.value(QStringLiteral("SwapTotal")));
    facts.swapFree = Bytes(memory.value(QStringLiteral("SwapFree")));
    facts.commitLimit = Bytes(memory.value(QStringLiteral("CommitLimit")));
    facts.committed = Bytes(memory.value(QStringLiteral("Committed_AS")));
    facts.locale = QLocale::system();
    return facts;
}

QStringList EnvironmentLines(const TEnvironmentFacts &facts)
{
    const QLocale &locale = facts.locale;
    QStringList lines;
    lines << Entry(QStringLiteral("System:"), facts.system);
    lines << Entry(QStringLiteral("CPU:"), QStringLiteral("Processor:  ") + facts.processor);
    lines << Entry(QStringLiteral("Video:"), facts.screen.isEmpty() ? QStringLiteral("No display")
                                                                    : QStringLiteral("%1 x %2 x %3 colors")
                                                                          .arg(facts.screen.width())
                                                                          .arg(facts.screen.height())
                                                                          .arg(Grouped(locale, Colours(facts.bitsPerPixel))));
    // Only 96 and 120 pixels per inch have names; any other resolution is reported as custom.
    lines << Entry(QStringLiteral("Font:"), facts.pixelsPerInch == 96    ? QStringLiteral("Small Fonts in use")
                                           : facts.pixelsPerInch == 120 ? QStringLiteral("Large Fonts in use")
                                                                        : QStringLiteral("Custom font size in use"));
    // The percentage in use, truncated: a total of 16000 with 4000 available gives 12000 * 100 /
    // 16000 = 75. A total of 0 gives 0 rather than dividing by zero.
    const qint64 load = facts.memoryTotal > 0 ? (facts.memoryTotal - facts.memoryAvailable) * 100 / facts.memoryTotal : 0;
    lines << Entry(QStringLiteral("Memory Load:"), QString::number(load));
    lines << Entry(QStringLiteral("Phys Memory:"), TotalAndAvailable(locale, facts.memoryTotal, facts.memoryAvailable));
    lines << Entry(QStringLiteral("Swap:"), TotalAndAvailable(locale, facts.swapTotal, facts.swapFree));
    // What remains of the commit limit is clamped at 0 when more is committed than the limit
    // allows.
    lines << Entry(QStringLiteral("Commit Limit:"),
                   TotalAndAvailable(locale, facts.commitLimit, qMax<qint64>(0, facts.commitLimit - facts.committed)));
    // One locale serves the user and the system here.
    lines << Entry(QStringLiteral("Language:"), QStringLiteral("User: %1;    System: %1").arg(QLocale::languageToString(locale.language())));
    lines << Entry(QStringLiteral("Country:"), QStringLiteral("User: %1;    System: %1").arg(QLocale::territoryToString(locale.territory())));
    lines << Entry(QStringLiteral("Date Format:"), QStringLiteral("Short: %1;    Long: %2")
                                                       .arg(locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat)));
    lines << Entry(QStringLiteral("Time Format:"), QStringLiteral("Short: %1;    Long: %2")
                                                       .arg(locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)));
    return lines;
}

QStringList ConfigurationReport(const QString &program, const QString &version, const TEnvironmentFacts &facts,
                                const TPreferences &preferences, const QString &iniPath, QDate today)
{
    QStringList lines;
    // The first line is today's date in the locale's long format, above every section.
    lines << facts.locale.toString(today, QLocale::LongFormat);
    lines << QString() << QStringLiteral("[Product]");
    lines << Entry(QStringLiteral("Program:"), program);
    lines << Entry(QStringLiteral("Version:"), version);
    lines << QString() << QStringLiteral("[Environment]");
    lines << EnvironmentLines(facts);
    // The preferences section is headed by the ini file's path in brackets, followed by a blank
    // line.
    lines << QString() << u'[' + iniPath + u']' << QString();
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Name, size, then bold, italic and underline as 1 or 0: for example "Arial,10,1,0,0".
    lines << Entry(QStringLiteral("DeFFont"), QStringLiteral("%1,%2,%3,%4,%5")
                                                  .arg(preferences.FontName)
                                                  .arg(preferences.FontSize)
                                                  .arg(flag(preferences.Bold), flag(preferences.Italic), flag(preferences.Underline)));
    // The four nudge and spacing values are written as stored, in 1/32 inch as the line's suffix
    // says.
    lines << Entry(QStringLiteral("Nudges:"), QStringLiteral("Top:%1,Left:%2,Vert:%3,Horz:%4   {1/32 inch}")
                                                  .arg(preferences.TopMarginNudge)
                                                  .arg(preferences.LeftMarginNudge)
                                                  .arg(preferences.VerticalSpacing)
                                                  .arg(preferences.HorizontalSpacing));
    return lines;
}
