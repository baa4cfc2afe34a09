/*
 * Reads and edits profile-style settings files line by line. Every public call first loads the
 * whole file as lines (a missing or unreadable file reads as empty) and finds the section header
 * and key with the helpers below; writers then rewrite the whole file through SaveWholeFile. Only
 * the first header that matches a section name, and the first matching key inside it, are used. A
 * failed write throws TProfileWriteError, and a set of failed paths, cleared for a path at its
 * next successful write, tells each error whether it is the first for its file.
 */
#include "platform/profilefile.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <limits>

namespace {

// Surrounding spaces are ignored and anything after the first ']' is dropped, so "  [ Printer ] x"
// is section "Printer"; a line with '[' but no ']' is not a header.
bool IsSectionLine(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const int close = t.indexOf(u']');
    if (close < 0) return false;
    if (name) *name = t.mid(1, close - 1).trimmed();
    return true;
}

// Splits "key=value"; false for lines without an equals sign (comments, blanks).
bool SplitEntry(const QString &line, QString &key, QString &value)
{
    // Splits at the first '=', so "a=b=c" has key "a" and value "b=c"; both parts lose their
    // surrounding spaces.
    const int eq = line.indexOf(u'=');
    if (eq < 0) return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the section's header line, or -1.
int FindSection(const QStringList &lines, const QString &section)
{
    // Returns the first matching header, so later sections of the same name are not reached by the
    // reads and writes below.
    QString name;
    for (int i = 0; i < lines.size(); ++i)
        if (IsSectionLine(lines[i], &name) && SameName(name, section)) return i;
    return -1;
}

// One past the section's last line.
int SectionEnd(const QStringList &lines, int header)
{
    // The section runs up to the next header line or the end of the file, blank and comment lines
    // included.
    int i = header + 1;
    while (i < lines.size() && !IsSectionLine(lines[i])) ++i;
    return i;
}

int FindKey(const QStringList &lines, int header, const QString &key)
{
    const int end = SectionEnd(lines, header);
    QString k, v;
    // Only lines between the header and the next header are searched; the first key that matches
    // without case wins.
    for (int i = header + 1; i < end; ++i)
        if (SplitEntry(lines[i], k, v) && SameName(k, key)) return i;
    return -1;
}

// The files whose last write failed.
QSet<QString> &FailedFiles()
{
    // Paths are compared exactly as given, so two spellings of one file are tracked separately.
    static QSet<QString> files;
    return files;
}

} // namespace

TProfileWriteError::TProfileWriteError(const QString &path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()), first_(!FailedFiles().contains(path))
{
    FailedFiles().insert(path);
}

TProfileFile::TProfileFile(QString path) : path_(std::move(path)) {}

QStringList TProfileFile::ReadLines() const
{
    QFile file(path_);
    // A missing or unreadable file gives no lines, so readers return their defaults and writers
    // start the file afresh.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // Bytes are read as UTF-8, and both LF and CRLF line ends are accepted: "a\r\nb\r\n" gives
    // ["a", "b"], since the empty piece after the final newline is dropped.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString &l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void TProfileFile::WriteLines(const QStringList &lines)
{
    // Always written with LF line ends and a final newline, which ReadLines strips again; a
    // success clears the path's earlier failure.
    if (!SaveWholeFile(path_, (lines.join(u'\n') + u'\n').toUtf8())) throw TProfileWriteError(path_);
    FailedFiles().remove(path_);
}

QString TProfileFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0) return defaultValue;
    const int at = FindKey(lines, header, key);
    if (at < 0) return defaultValue;
    QString k, v;
    SplitEntry(lines[at], k, v);
    // The value comes back trimmed and cut to MaxValueLength characters; a present but empty value
    // is returned empty, not as the default.
    return v.left(MaxValueLength);
}

bool TProfileFile::KeyExists(const QString &section, const QString &key) const
{
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    return header >= 0 && FindKey(lines, header, key) >= 0;
}

bool TProfileFile::ParseInteger(const QString &text, int &value)
{
    QString t = text.trimmed();
    int base = 10;
    // The size check needs at least one character after the prefix, so a bare "0x" is tried as
    // decimal and fails.
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        t = t.mid(2);
        base = 16;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok) return false;
    // Decimal text must fit an int: "2147483648" fails.
    if (base == 10 && (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())) return false;
    // Hexadecimal texts name the 32 bits directly, so 0xFFFFFFFF is -1.
    if (base == 16 && (v < 0 || v > 0xFFFFFFFFLL)) return false;
    // Going through quint32 lets hexadecimal values above 0x7FFFFFFF wrap: 0x80000000 gives
    // -2147483648.
    value = static_cast<int>(static_cast<quint32>(v));
    return true;
}

int TProfileFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    // An empty or missing value fails to parse and so gives the default.
    return ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

bool TProfileFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default goes in as 1 or 0, so "2" or "-1" read as true, "0" as false, and text that is
    // not a number keeps the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TProfileFile::ReadSectionValues(const QString &section) const
{
    const QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    QStringList result;
    if (header < 0) return result;
    const int end = SectionEnd(lines, header);
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (SplitEntry(lines[i], k, v)) result << k + u'=' + v;
    return result;
}

bool TProfileFile::Storable(const QString &text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

bool TProfileFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A section name may not close its brackets early, nor a key hold the separator.
    if (!Storable(section) || !Storable(key) || !Storable(value) || section.contains(u']') || key.contains(u'='))
        return false;
    QStringList lines = ReadLines();
    const QString entry = key + u'=' + value;
    int header = FindSection(lines, section);
    if (header < 0) {
        // A new section goes at the end of the file, after one blank line when the file's last
        // line is not blank.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << u'[' + section + u']' << entry;
    } else if (const int at = FindKey(lines, header, key); at >= 0) {
        QString existingKey, oldValue;
        SplitEntry(lines[at], existingKey, oldValue);
        lines[at] = existingKey + u'=' + value; // the key keeps its spelling
    } else {
        // New keys go after the section's last entry, before any blank lines that close it.
        int end = SectionEnd(lines, header);
        while (end > header + 1 && lines[end - 1].trimmed().isEmpty()) --end;
        // Example: header at 0, entries at 1 and 2, a blank line at 3 and the next header at 4;
        // end starts at 4, steps back to 3, and the new entry lands at 3.
        lines.insert(end, entry);
    }
    // The file is rewritten even when the value has not changed.
    WriteLines(lines);
    return true;
}

void TProfileFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TProfileFile::WriteBool(const QString &section, const QString &key, bool value)
{
    // Stored as 1 or 0, which ReadBool reads back through ReadInteger.
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TProfileFile::EraseSection(const QString &section)
{
    QStringList lines = ReadLines();
    const int header = FindSection(lines, section);
    if (header < 0) return;
    // Removes the header and every line up to the next header, blank lines included; a missing
    // section leaves the file untouched.
    lines.erase(lines.begin() + header, lines.begin() + SectionEnd(lines, header));
    WriteLines(lines);
}
