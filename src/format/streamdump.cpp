/*
 * Turns an object stream into JSON text without building objects. DumpObjectList walks the records
 * of a list and reads each record's header. DumpEntries reads name/value pairs up to a closing
 * null, and DumpValue dispatches on the next tag, recursing through lists and collections. Text
 * goes through JsonString and numbers through JsonNumber, so the output stays valid JSON. Every
 * call advances the one shared reader, so the functions must be called in stream order.
 */
#include "format/streamdump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

// The entries of a record or collection item up to their closing null, as a JSON object in
// file order.
QString DumpEntries(TStreamReader &reader, int depth)
{
    // Names are tagless short texts; the loop ends after EndOfList has consumed the null that
    // closes the entries.
    QStringList entries;
    while (!reader.EndOfList()) {
        const QString name = reader.ReadShortText();
        entries << JsonString(name) + QStringLiteral(": ") + DumpValue(reader, depth + 1);
    }
    return u'{' + entries.join(QStringLiteral(", ")) + u'}';
}

QString JsonArray(const QStringList &items)
{
    return u'[' + items.join(QStringLiteral(", ")) + u']';
}

} // namespace

QString JsonString(const QString &text)
{
    // QJsonDocument only writes arrays and objects, so the text is wrapped in a one-element array
    // and the brackets are cut off: a"b becomes ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString JsonNumber(double value)
{
    // JSON has no NaN or infinity, so those become null; 17 significant digits let a double read
    // back unchanged.
    return std::isfinite(value) ? QString::number(value, 'g', 17) : QStringLiteral("null");
}

QString DumpValue(TStreamReader &reader, int depth)
{
    // Nesting deeper than 64 is refused, so deeply nested data cannot exhaust the stack.
    if (depth > 64) throw TStreamError(StreamMessages::InvalidValue());
    switch (reader.NextValue()) {
    case vaInt8: case vaInt16: case vaInt32: return QString::number(reader.ReadInteger());
    case vaExtended: return JsonNumber(double(reader.ReadFloat()));
    case vaString: case vaLString: case vaUtf8String: return JsonString(reader.ReadString());
    // The tag alone is the value, so it is consumed by hand.
    case vaFalse: reader.ReadValueType(); return QStringLiteral("false");
    case vaTrue: reader.ReadValueType(); return QStringLiteral("true");
    case vaIdent: case vaNil: return JsonString(reader.ReadIdent());
    case vaSet: {
        QStringList members;
        for (const QString &member : reader.ReadSet()) members << JsonString(member);
        return JsonArray(members);
    }
    // Only the size of binary data is shown: 300 bytes give {"bytes": 300}.
    case vaBinary: return QStringLiteral("{\"bytes\": %1}").arg(reader.ReadBinary().size());
    case vaList: {
        reader.ReadListBegin();
        QStringList items;
        while (!reader.EndOfList()) items << DumpValue(reader, depth + 1);
        return JsonArray(items);
    }
    case vaCollection: {
        // Each item of a collection is a list of name/value pairs, so its own list tag is read
        // before the entries.
        reader.ReadValueType();
        QStringList items;
        while (!reader.EndOfList()) {
            reader.ReadListBegin();
            items << DumpEntries(reader, depth + 1);
        }
        return JsonArray(items);
    }
    // A null where a value was expected falls through, like any unknown tag, to the error below.
    case vaNull: break;
    }
    throw TStreamError(StreamMessages::InvalidValue());
}

QString DumpObjectList(TStreamReader &reader)
{
    QStringList objects;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        reader.ReadSignature();
        // A byte of 0xF0 or more before the class name carries flags in its low four bits; with
        // flag 2 set an integer follows, which is read and dropped.
        if (reader.PeekByte() >= 0xF0) {
            const quint8 flags = reader.ReadValueType() & 0x0F;
            if (flags & 2) reader.ReadInteger();
        }
        const QString className = reader.ReadShortText();
        const QString name = reader.ReadShortText();
        const QString properties = DumpEntries(reader, 0);
        // After the properties' null, a second null must follow; anything else there throws an
        // invalid value.
        reader.ReadListEnd();
        objects << QStringLiteral("{\"class\": %1, \"name\": %2, \"properties\": %3}")
                       .arg(JsonString(className), JsonString(name), properties);
    }
    return JsonArray(objects);
}
