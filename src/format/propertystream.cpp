/*
 * Streams QObject properties by reflection. WriteProperties walks the properties declared below
 * the nearest Qt base class, and WriteProperty picks an encoding by type, skipping values that
 * match a declared default; properties holding objects recurse with a dotted path. ReadProperty
 * follows a dotted path through such properties, converts the next stream value with ReadValueFor
 * and writes it, falling back to the object's extra entries when the last name is no stored
 * property. A process-wide registry maps class names to factories and keeps the order of
 * registration.
 */
#include "format/propertystream.h"

#include "format/storedobjects.h"
#include "platform/canvasobjects.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>
#include <limits>

namespace {

QString DeclaredDefault(const QMetaObject &meta, const char *property)
{
    // An empty string comes back when the class declares no default for the property.
    const int index = meta.indexOfClassInfo(QByteArray("default:") + property);
    return index < 0 ? QString() : QString::fromLatin1(meta.classInfo(index).value());
}

bool StoredEvenWhenEmpty(const QMetaObject &meta, const char *property)
{
    const int index = meta.indexOfClassInfo(QByteArray("stored:") + property);
    return index >= 0 && qstrcmp(meta.classInfo(index).value(), "even when empty") == 0;
}

bool IsQtClass(const QMetaObject *meta)
{
    // A class counts as a Qt class when its name starts with 'Q'.
    return meta->className()[0] == 'Q';
}

QObject *NestedObject(const QMetaProperty &property, const QObject &owner)
{
    // Only properties whose type is a pointer to a QObject subclass count; any other gives null.
    if (!(property.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
    return property.read(&owner).value<QObject *>();
}

// The set members of a flags value, in ascending order of their bits.
QStringList SetMembers(const QMetaEnum &flags, int value)
{
    QStringList members;
    for (int i = 0; i < flags.keyCount(); ++i)
        if (flags.value(i) != 0 && (value & flags.value(i)) == flags.value(i)) members << QString::fromLatin1(flags.key(i));
    return members;
}

void WriteProperty(TStreamWriter &writer, const QObject &object, const QMetaProperty &property, const QString &path)
{
    const QString name = path + QString::fromLatin1(property.name());
    const QString declared = DeclaredDefault(*object.metaObject(), property.name());
    const QVariant value = property.read(&object);
    const QMetaType type = property.metaType();

    if (type.flags() & QMetaType::PointerToQObject) {
        // A null nested object writes nothing at all.
        if (const QObject *nested = value.value<QObject *>()) WriteProperties(writer, *nested, name + u'.');
        return;
    }
    if (type == QMetaType::fromType<TColor>()) {
        const qint32 color = value.value<TColor>().value;
        const std::optional<QString> ident = ColorToIdent(color);
        // The default matches either as a color identifier or as the decimal number.
        if (!declared.isEmpty() && (ident == declared || QString::number(color) == declared)) return;
        writer.WriteShortText(name);
        if (ident) writer.WriteIdent(*ident);
        else writer.WriteInteger(color);
        return;
    }
    if (type == QMetaType::fromType<TCursor>()) {
        const qint32 cursor = value.value<TCursor>().value;
        // Cursor 0 is never written, whatever the declared default.
        if (cursor == 0) return;
        writer.WriteShortText(name);
        writer.WriteInteger(cursor);
        return;
    }
    if (property.isFlagType()) {
        const QMetaEnum flags = property.enumerator();
        const QStringList members = SetMembers(flags, value.toInt());
        // The default is compared as member names joined by commas in key order, so a declared
        // default must list them that way, with no spaces.
        if (!declared.isEmpty() && members.join(u',') == declared) return;
        writer.WriteShortText(name);
        writer.WriteSet(members);
        return;
    }
    if (property.isEnumType()) {
        const QString ident = QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
        if (ident == declared) return;
        writer.WriteShortText(name);
        writer.WriteIdent(ident);
        return;
    }
    switch (type.id()) {
    case QMetaType::Bool:
        if (!declared.isEmpty() && (value.toBool() ? QStringLiteral("True") : QStringLiteral("False")) == declared) return;
        writer.WriteShortText(name);
        writer.WriteBoolean(value.toBool());
        return;
    case QMetaType::Int:
        if (!declared.isEmpty() && QString::number(value.toInt()) == declared) return;
        writer.WriteShortText(name);
        writer.WriteInteger(value.toInt());
        return;
    case QMetaType::Float:
    case QMetaType::Double:
        // Zero is never written, whatever the declared default.
        if (value.toDouble() == 0) return;
        writer.WriteShortText(name);
        writer.WriteFloat(type.id() == QMetaType::Float ? value.toFloat() : value.toDouble());
        return;
    case QMetaType::QString:
        if (value.toString().isEmpty() && !StoredEvenWhenEmpty(*object.metaObject(), property.name())) return;
        writer.WriteShortText(name);
        writer.WriteString(value.toString());
        return;
    default:
        // Any other property type makes the whole write fail.
        throw TStreamError(StreamMessages::InvalidValue());
    }
}

QVariant ReadValueFor(TStreamReader &reader, const QMetaProperty &property)
{
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TColor>()) {
        const TValueType next = reader.NextValue();
        // A color may be stored either as an identifier or as a plain integer.
        if (next == vaIdent) {
            const std::optional<qint32> color = IdentToColor(reader.ReadIdent());
            if (!color) throw TStreamError(StreamMessages::InvalidValue());
            return QVariant::fromValue(TColor(*color));
        }
        return QVariant::fromValue(TColor(reader.ReadInteger()));
    }
    if (type == QMetaType::fromType<TCursor>()) {
        if (reader.NextValue() == vaIdent) {
            const std::optional<qint32> cursor = CursorFromIdent(reader.ReadIdent());
            if (!cursor) throw TStreamError(StreamMessages::InvalidValue());
            return QVariant::fromValue(TCursor(*cursor));
        }
        return QVariant::fromValue(TCursor(reader.ReadInteger()));
    }
    if (property.isFlagType()) {
        const QMetaEnum flags = property.enumerator();
        int value = 0;
        for (const QString &member : reader.ReadSet()) {
            bool known = false;
            const int bit = flags.keyToValue(member.toLatin1().constData(), &known);
            if (known) value |= bit; // members the type does not know are skipped
        }
        return value;
    }
    if (property.isEnumType()) {
        bool known = false;
        const int value = property.enumerator().keyToValue(reader.ReadIdent().toLatin1().constData(), &known);
        // Unlike set members, an unknown enum identifier is an error.
        if (!known) throw TStreamError(StreamMessages::InvalidValue());
        return value;
    }
    switch (type.id()) {
    case QMetaType::Bool: {
        const QString ident = reader.ReadIdent();
        // The identifiers are matched without regard to case.
        if (ident.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (ident.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
        throw TStreamError(StreamMessages::InvalidValue());
    }
    case QMetaType::Int: return reader.ReadInteger();
    case QMetaType::Float: return float(reader.ReadFloat());
    case QMetaType::Double: return double(reader.ReadFloat());
    case QMetaType::QString: return reader.ReadString();
    default: throw TStreamError(StreamMessages::InvalidValue());
    }
}

QHash<QString, TStreamClass> &Registry()
{
    // A function-local static is built on first use, so registrations made during static
    // initialization elsewhere find it ready.
    static QHash<QString, TStreamClass> registry;
    return registry;
}

QStringList &RegistrationOrder()
{
    static QStringList names;
    return names;
}

} // namespace

int FirstStoredProperty(const QMetaObject &meta)
{
    const QMetaObject *qtBase = &meta;
    while (qtBase && !IsQtClass(qtBase)) qtBase = qtBase->superClass();
    return qtBase ? qtBase->propertyCount() : 0;
}

void WriteProperties(TStreamWriter &writer, const QObject &object, const QString &path)
{
    const QMetaObject *meta = object.metaObject();
    // Qt numbers a class's properties after its ancestors', so ancestors' properties are written
    // first.
    for (int i = FirstStoredProperty(*meta); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored()) continue;
        WriteProperty(writer, object, property, path);
    }
    // Extra entries always follow the properties, under the same path.
    if (const auto *extras = dynamic_cast<const TStreamExtras *>(&object)) extras->WriteExtras(writer, path);
}

void ReadProperty(TStreamReader &reader, QObject &object, const QString &path)
{
    QObject *target = &object;
    const QStringList parts = path.split(u'.');
    // Every part but the last must name a property holding an object.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QMetaObject *meta = target->metaObject();
        const int index = meta->indexOfProperty(parts[i].toLatin1().constData());
        // An unknown name gives -1, which is also below the first stored index, so unknown names
        // and properties declared by Qt classes fail alike.
        if (index < FirstStoredProperty(*meta)) throw TStreamError(StreamMessages::NoProperty());
        target = NestedObject(meta->property(index), *target);
        if (!target) throw TStreamError(StreamMessages::InvalidValue()); // the path passes through no object
    }
    const QMetaObject *meta = target->metaObject();
    const int index = meta->indexOfProperty(parts.last().toLatin1().constData());
    if (index < FirstStoredProperty(*meta)) {
        // Not a property: perhaps one of the object's own entries.
        auto *extras = dynamic_cast<TStreamExtras *>(target);
        if (extras && extras->ReadExtra(reader, parts.last())) return;
        throw TStreamError(StreamMessages::NoProperty());
    }
    const QMetaProperty property = meta->property(index);
    // A property holding an object takes no value itself; its own properties are reached through
    // the path.
    if (!property.isWritable() || NestedObject(property, *target)) throw TStreamError(StreamMessages::InvalidValue());
    // A value that the property rejects, such as one of the wrong type, is an error too.
    if (!property.write(target, ReadValueFor(reader, property))) throw TStreamError(StreamMessages::InvalidValue());
}

void RegisterStreamClass(const QMetaObject &meta, std::function<QObject *()> create)
{
    const QString name = QString::fromLatin1(meta.className());
    if (const auto it = Registry().constFind(name); it != Registry().constEnd()) {
        // Registering the same class again does nothing; a different class under a taken name
        // fails.
        if (it->meta != &meta) throw TStreamError(StreamMessages::ClassExists(name));
        return;
    }
    Registry().insert(name, TStreamClass{&meta, std::move(create)});
    RegistrationOrder() << name;
}

QStringList RegisteredStreamClasses()
{
    return RegistrationOrder();
}

const TStreamClass *FindStreamClass(const QString &name)
{
    const auto it = Registry().constFind(name);
    // The pointer refers into the registry, so a later registration may invalidate it.
    return it == Registry().constEnd() ? nullptr : &*it;
}

std::optional<qint32> CursorFromIdent(const QString &ident)
{
    static const QList<QPair<QString, qint32>> cursors = {
        {"crDefault", 0},    {"crArrow", -2},   {"crCross", -3},     {"crIBeam", -4},      {"crSize", -22},
        {"crSizeNESW", -6},  {"crSizeNS", -7},  {"crSizeNWSE", -8},  {"crSizeWE", -9},     {"crUpArrow", -10},
        {"crHourGlass", -11}, {"crDrag", -12},  {"crNoDrop", -13},   {"crHSplit", -14},    {"crVSplit", -15},
        {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18},     {"crAppStart", -19},  {"crHelp", -20}};
    for (const auto &[name, value] : cursors)
        if (name.compare(ident, Qt::CaseInsensitive) == 0) return qint32(quint16(value)); // cut to 16 bits
    return std::nullopt;
}
