/*
 * Encodes and decodes the tagged values of the object stream. The writer appends each value as a
 * tag byte followed by its little-endian payload, in the smallest form that holds it. The reader
 * walks the same bytes through Take, which checks each length against what remains and throws a
 * read error rather than run past the end. Each typed read checks its tag and throws an
 * invalid-value error on any other. SkipValue dispatches on the next tag to pass over one value of
 * any kind.
 */
#include "format/streamvalues.h"

#include "platform/codepage.h"

#include <cstring>
#include <limits>

// Floats are stored as the first 10 bytes of a long double, which hold the whole value only in the
// 80-bit extended format this check requires.
static_assert(std::numeric_limits<long double>::digits == 64, "floats are stored as 80-bit extended values");


// --- Writing

void TStreamWriter::AppendLE(quint32 value, int bytes)
{
    // Lowest byte first: 0x1234 written with 2 bytes appends 34 12.
    for (int i = 0; i < bytes; ++i) data_.append(char((value >> (8 * i)) & 0xFF));
}

void TStreamWriter::WriteShortText(const QString &text)
{
    // Cut to 255 bytes so that the length fits its one byte.
    const QByteArray bytes = ToCodePage(text).left(255);
    data_.append(char(bytes.size()));
    data_.append(bytes);
}

void TStreamWriter::WriteInteger(qint32 value)
{
    // The narrowest form wins: 100 takes vaInt8 and one byte, 200 takes vaInt16 and C8 00, and
    // 70000 takes vaInt32 and four bytes.
    if (value >= -128 && value <= 127) {
        WriteValueType(vaInt8);
        AppendLE(quint32(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        WriteValueType(vaInt16);
        AppendLE(quint32(value), 2);
    } else {
        WriteValueType(vaInt32);
        AppendLE(quint32(value), 4);
    }
}

void TStreamWriter::WriteFloat(long double value)
{
    WriteValueType(vaExtended);
    char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof(long double));
    data_.append(bytes, 10);
}

void TStreamWriter::WriteString(const QString &text)
{
    const QByteArray bytes = ToCodePage(text);
    // Only a "?" can stand for a character the code page lacks.
    if (bytes.contains('?') && !InCodePage(text)) {
        const QByteArray utf8 = text.toUtf8();
        WriteValueType(vaUtf8String);
        AppendLE(quint32(utf8.size()), 4);
        data_.append(utf8);
        return;
    }
    // Code-page text over 255 bytes needs the four-byte length of vaLString.
    if (bytes.size() <= 255) {
        WriteValueType(vaString);
        data_.append(char(bytes.size()));
    } else {
        WriteValueType(vaLString);
        AppendLE(quint32(bytes.size()), 4);
    }
    data_.append(bytes);
}

void TStreamWriter::WriteIdent(const QString &ident)
{
    // Case is ignored, so "TRUE" is stored as vaTrue and reads back as "True".
    if (ident.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return WriteValueType(vaFalse);
    if (ident.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return WriteValueType(vaTrue);
    if (ident.compare(QStringLiteral("nil"), Qt::CaseInsensitive) == 0) return WriteValueType(vaNil);
    WriteValueType(vaIdent);
    WriteShortText(ident);
}

void TStreamWriter::WriteSet(const QStringList &members)
{
    WriteValueType(vaSet);
    for (const QString &member : members) WriteShortText(member);
    // The zero byte is an empty short text, which ReadSet takes as the end of the set.
    data_.append(char(0));
}

void TStreamWriter::WriteBinary(const QByteArray &bytes)
{
    WriteValueType(vaBinary);
    AppendLE(quint32(bytes.size()), 4);
    data_.append(bytes);
}

// --- Reading

const char *TStreamReader::Take(qsizetype count)
{
    // A negative count, or one beyond the remaining bytes, throws a read error and leaves the
    // position unchanged.
    if (count < 0 || count > data_.size() - pos_) throw TStreamError(StreamMessages::ReadError());
    const char *at = data_.constData() + pos_;
    pos_ += count;
    return at;
}

quint32 TStreamReader::TakeLE(int bytes)
{
    const auto *at = reinterpret_cast<const unsigned char *>(Take(bytes));
    quint32 value = 0;
    // Bytes 34 12 give 0x1234.
    for (int i = 0; i < bytes; ++i) value |= quint32(at[i]) << (8 * i);
    return value;
}

quint8 TStreamReader::PeekByte() const
{
    // Throwing at the end, rather than returning a value, keeps loops over EndOfList from spinning
    // forever on cut-off data.
    if (AtEnd()) throw TStreamError(StreamMessages::ReadError());
    return quint8(data_[pos_]);
}

TValueType TStreamReader::NextValue() const
{
    return TValueType(PeekByte());
}

TValueType TStreamReader::ReadValueType()
{
    return TValueType(TakeLE(1));
}

bool TStreamReader::EndOfList()
{
    if (NextValue() != vaNull) return false;
    // Only a closing null is consumed; any other tag is left for the caller to read.
    ++pos_;
    return true;
}

void TStreamReader::ReadListBegin()
{
    if (ReadValueType() != vaList) throw TStreamError(StreamMessages::InvalidValue());
}

void TStreamReader::ReadListEnd()
{
    if (ReadValueType() != vaNull) throw TStreamError(StreamMessages::InvalidValue());
}

void TStreamReader::ReadSignature()
{
    // Four bytes are taken even when they do not match, before the format error is thrown.
    if (std::memcmp(Take(4), "TPF0", 4) != 0) throw TStreamError(StreamMessages::InvalidFormat());
}

QString TStreamReader::ReadShortText()
{
    const qsizetype length = TakeLE(1);
    return FromCodePage(Take(length), length);
}

qint32 TStreamReader::ReadInteger()
{
    switch (ReadValueType()) {
    // The casts sign-extend: the vaInt8 byte FF reads as -1, and the vaInt16 bytes FF 7F as 32767.
    case vaInt8: return qint8(TakeLE(1));
    case vaInt16: return qint16(TakeLE(2));
    case vaInt32: return qint32(TakeLE(4));
    default: throw TStreamError(StreamMessages::InvalidValue());
    }
}

long double TStreamReader::ReadFloat()
{
    // An integer tag is accepted where a float is expected, so a whole number written by
    // WriteInteger reads back as a float.
    if (NextValue() == vaInt8 || NextValue() == vaInt16 || NextValue() == vaInt32) return ReadInteger();
    if (ReadValueType() != vaExtended) throw TStreamError(StreamMessages::InvalidValue());
    long double value = 0;
    // Only the ten bytes of the extended value are filled; any further bytes of the long double
    // stay zero.
    std::memcpy(&value, Take(10), 10);
    return value;
}

QString TStreamReader::ReadString()
{
    qsizetype length = 0;
    switch (ReadValueType()) {
    case vaString: length = TakeLE(1); break;
    case vaLString: length = qsizetype(TakeLE(4)); break;
    case vaUtf8String: {
        const qsizetype utf8Length = qsizetype(TakeLE(4));
        // UTF-8 text is decoded as it stands, without the code page.
        return QString::fromUtf8(Take(utf8Length), utf8Length);
    }
    default: throw TStreamError(StreamMessages::InvalidValue());
    }
    return FromCodePage(Take(length), length);
}

QString TStreamReader::ReadIdent()
{
    switch (ReadValueType()) {
    case vaIdent: return ReadShortText();
    case vaFalse: return QStringLiteral("False");
    case vaTrue: return QStringLiteral("True");
    case vaNil: return QStringLiteral("nil");
    default: throw TStreamError(StreamMessages::InvalidValue());
    }
}

QStringList TStreamReader::ReadSet()
{
    if (ReadValueType() != vaSet) throw TStreamError(StreamMessages::InvalidValue());
    QStringList members;
    // Members are read until the empty name that WriteSet puts at the end.
    for (QString member = ReadShortText(); !member.isEmpty(); member = ReadShortText()) members << member;
    return members;
}

QByteArray TStreamReader::ReadBinary()
{
    if (ReadValueType() != vaBinary) throw TStreamError(StreamMessages::InvalidValue());
    const qsizetype length = qsizetype(TakeLE(4));
    return QByteArray(Take(length), length);
}

void TStreamReader::SkipValue(int depth)
{
    // Same depth limit as DumpValue, so nested lists cannot exhaust the stack.
    if (depth > 64) throw TStreamError(StreamMessages::InvalidValue());
    switch (NextValue()) {
    // A bare null is skipped as one byte.
    case vaNull: ++pos_; return;
    case vaList:
        ++pos_;
        while (!EndOfList()) SkipValue(depth + 1);
        return;
    case vaInt8: case vaInt16: case vaInt32: ReadInteger(); return;
    case vaExtended: ReadFloat(); return;
    case vaString: case vaLString: case vaUtf8String: ReadString(); return;
    case vaIdent: case vaFalse: case vaTrue: case vaNil: ReadIdent(); return;
    case vaBinary: ReadBinary(); return;
    case vaSet: ReadSet(); return;
    case vaCollection:
        // After the collection tag, each item is a list of name/value pairs closed by a null, and
        // the collection is closed by one more null.
        ++pos_;
        while (!EndOfList()) {
            ReadListBegin();
            while (!EndOfList()) {
                ReadShortText();
                SkipValue(depth + 1);
            }
        }
        return;
    }
    // A tag outside the known kinds throws an invalid value.
    throw TStreamError(StreamMessages::InvalidValue());
}
