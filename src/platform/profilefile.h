#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

// A settings file of the classic "profile" kind: [Section] lines followed by key=value lines.
// Every call reads or rewrites the file itself, so several readers of one file never hold
// stale copies. Sections and keys keep their order in the file; names compare without case.
class TProfileFile
{
public:
    explicit TProfileFile(QString path);

    const QString &FileName() const { return path_; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X"; anything that is not a whole number gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // Read as an integer: any value other than 0 is true.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    bool KeyExists(const QString &section, const QString &key) const;
    // The key=value lines of a section, in file order, as written.
    QStringList ReadSectionValues(const QString &section) const;

    // Writers throw TProfileWriteError ("Unable to write to <path>") when the file cannot be written.
    // A section, key or value that cannot be stored (see Storable) is not written: false.
    bool WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void EraseSection(const QString &section);

    // False for text holding a line break, which would end the entry and start lines of its own
    // (a file name could otherwise add sections and keys).
    static bool Storable(const QString &text);

    // The longest string value handed back by ReadString.
    static constexpr int MaxValueLength = 1023;

    // Parses an integer the way ReadInteger does; false when the text is not a number.
    static bool ParseInteger(const QString &text, int &value);

private:
    QStringList ReadLines() const;
    void WriteLines(const QStringList &lines);

    QString path_;
};

class TProfileWriteError : public std::runtime_error
{
public:
    explicit TProfileWriteError(const QString &path);
    // False once the same file failed before without being written since: one cause, one
    // message, however many commands stumble on it.
    bool FirstForItsFile() const { return first_; }

private:
    bool first_;
};
