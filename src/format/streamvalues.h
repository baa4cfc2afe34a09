#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The tagged values of the object stream: label files, the template catalogue, the object
// clipboard and the print hand-over file all consist of them. Numbers are little-endian; text is
// single-byte (Windows-1252), except a string the code page cannot hold, which is UTF-8 with a
// tag of its own.
enum TValueType : quint8 {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6, vaIdent = 7,
    vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11, vaLString = 12, vaNil = 13, vaCollection = 14,
    vaUtf8String = 20
};

// A failure while reading or writing a stream; the message is the one the user sees.
class TStreamError : public std::runtime_error
{
public:
    explicit TStreamError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// A stream read to its end in which something could not be used (a damaged picture): what
// was read stands, the layout included.
class TStreamDamage : public TStreamError
{
public:
    using TStreamError::TStreamError;
};

namespace StreamMessages {
inline QString ReadError() { return QStringLiteral("Stream read error"); }
inline QString InvalidFormat() { return QStringLiteral("Invalid stream format"); }
inline QString InvalidValue() { return QStringLiteral("Invalid property value"); }
inline QString NoProperty() { return QStringLiteral("Property does not exist"); }
inline QString ClassNotFound(const QString &name) { return QStringLiteral("Class %1 not found").arg(name); }
inline QString ClassExists(const QString &name) { return QStringLiteral("A class named %1 already exists").arg(name); }
inline QString ComponentExists(const QString &name) { return QStringLiteral("A component named %1 already exists").arg(name); }
} // namespace StreamMessages

// Appends values to a byte array in their smallest stored form.
class TStreamWriter
{
public:
    const QByteArray &Data() const { return data_; }

    void WriteValueType(TValueType type) { data_.append(char(type)); }
    void WriteListBegin() { WriteValueType(vaList); }
    void WriteListEnd() { WriteValueType(vaNull); }
    void WriteSignature() { data_.append("TPF0", 4); }
    // A length byte and at most 255 bytes, without a tag: class, instance and property names.
    void WriteShortText(const QString &text);
    void WriteInteger(qint32 value);
    void WriteFloat(long double value);
    // In the code page when it holds every character (so older files are written as they were),
    // else as UTF-8.
    void WriteString(const QString &text);
    // "False", "True" and "nil" become their own tags.
    void WriteIdent(const QString &ident);
    void WriteBoolean(bool value) { WriteValueType(value ? vaTrue : vaFalse); }
    // The members' names in ascending order of their ordinals.
    void WriteSet(const QStringList &members);
    void WriteBinary(const QByteArray &bytes);

private:
    void AppendLE(quint32 value, int bytes);
    QByteArray data_;
};

// Reads values from a byte array, checking every length against what remains.
class TStreamReader
{
public:
    explicit TStreamReader(QByteArray data) : data_(std::move(data)) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    qsizetype Position() const { return pos_; }
    TValueType NextValue() const;
    TValueType ReadValueType();
    bool EndOfList(); // consumes the closing vaNull when it is next
    void ReadListBegin();
    void ReadListEnd();
    void ReadSignature();
    quint8 PeekByte() const;
    QString ReadShortText();
    qint32 ReadInteger();
    long double ReadFloat();
    QString ReadString(); // any of the three string tags
    QString ReadIdent();
    QStringList ReadSet();
    QByteArray ReadBinary();
    // The next count bytes as they stand, with no tag.
    QByteArray ReadRaw(qsizetype count) { return QByteArray(Take(count), count); }
    // Reads past one value of any kind, lists and collections included (nested at most 64 deep).
    void SkipValue(int depth = 0);

    // A value whose bytes were whole but whose content could not be used (a damaged picture):
    // the reading goes on, and the reader of the whole stream reports it at the end, with the
    // first reason given.
    void NoteDamage(const QString &reason = {})
    {
        if (!damaged_) damage_ = reason;
        damaged_ = true;
    }
    bool Damaged() const { return damaged_; }
    const QString &Damage() const { return damage_; }

private:
    const char *Take(qsizetype count);
    quint32 TakeLE(int bytes);
    QByteArray data_;
    qsizetype pos_ = 0;
    bool damaged_ = false;
    QString damage_;
};
