#pragma once
#include <QDate>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

struct TPreferences;

// The facts about this computer that the configuration report gives technical support.
struct TEnvironmentFacts
{
    QString system;    // operating system name and version, and the kernel
    QString processor; // architecture and model
    QSize screen;
    int bitsPerPixel = 0;
    int pixelsPerInch = 96;
    qint64 memoryTotal = 0, memoryAvailable = 0; // bytes
    qint64 swapTotal = 0, swapFree = 0;
    qint64 commitLimit = 0, committed = 0;
    QLocale locale;
};

// This machine's facts, from /etc/os-release, the kernel, /proc and the screen.
TEnvironmentFacts CurrentEnvironment();

// The report's environment section: one line a fact, a label padded to 13 characters, a tab,
// the value.
QStringList EnvironmentLines(const TEnvironmentFacts &facts);

// The whole report: the date, the product, the environment, and the preferences kept in the
// file at iniPath.
QStringList ConfigurationReport(const QString &program, const QString &version, const TEnvironmentFacts &facts,
                                const TPreferences &preferences, const QString &iniPath, QDate today);
