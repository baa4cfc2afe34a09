#pragma once
#include "format/streamvalues.h"

#include <QMetaObject>
#include <functional>

class QObject;

// Writes and reads an object's stored properties through its property declarations: every
// property declared below the Qt classes it derives from, in declaration order, ancestors first.
// A "default:Name" class info gives the value that is left unwritten; properties without one
// are always written, except empty strings, unless a "stored:Name" class info says "even when
// empty" (a text whose value at creation is not empty would otherwise read back as that value).
// A property holding another object (a font, pen or brush) is written as
// that object's own properties, each named with the path ("Font.Name").

// The index of the first stored property of the object's class.
int FirstStoredProperty(const QMetaObject &meta);

void WriteProperties(TStreamWriter &writer, const QObject &object, const QString &path = QString());

// Reads one property entry whose name (path included) has just been read.
void ReadProperty(TStreamReader &reader, QObject &object, const QString &path);

// The classes that streams can name, with a way to make a new object of each.
struct TStreamClass
{
    const QMetaObject *meta;
    std::function<QObject *()> create;
};
// Registering a different class under a name already taken fails.
void RegisterStreamClass(const QMetaObject &meta, std::function<QObject *()> create);
const TStreamClass *FindStreamClass(const QString &name);
// The names of the registered classes, in the order they were registered.
QStringList RegisteredStreamClasses();

// The identifiers of cursor numbers that a stream may hold instead of the number.
std::optional<qint32> CursorFromIdent(const QString &ident);
