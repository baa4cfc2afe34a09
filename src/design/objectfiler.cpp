/*
 * Turns label objects into a TStreamWriter byte stream and rebuilds them on a panel from a
 * TStreamReader. Each object is one list record: a signature, the class name, the object name,
 * property pairs and an empty child list. A label file adds the layout and the data source after
 * that list. ReadObjectList finds each class by name, renames every object through ComponentName
 * against the names under the owner, and shows the objects only once they are read. Damage the
 * reader only notes is thrown as TStreamDamage after everything has been read.
 */
#include "design/objectfiler.h"

#include "design/designpanel.h"
#include "design/graphiccontrol.h"
#include "design/selection.h"
#include "format/propertystream.h"
#include "layouts/layoutstream.h"
#include "platform/pictureloader.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The order of the fields must match ReadObjectList, which passes the class name to
// FindStreamClass and the object name through ComponentName.
void WriteObjectRecord(TStreamWriter &writer, const TZGraphicControl &object)
{
    writer.WriteSignature();
    writer.WriteShortText(QString::fromLatin1(object.metaObject()->className()));
    writer.WriteShortText(object.objectName());
    WriteProperties(writer, object);
    writer.WriteListEnd(); // end of properties
    writer.WriteListEnd(); // no children
}

void WriteObjects(TStreamWriter &writer, const QList<TZGraphicControl *> &objects)
{
    writer.WriteListBegin();
    for (const TZGraphicControl *object : objects) WriteObjectRecord(writer, *object);
    writer.WriteListEnd();
}

void SaveBytes(const QString &path, const QByteArray &bytes)
{
    if (!SaveWholeFile(path, bytes)) throw TStreamError(QStringLiteral("Cannot create file %1").arg(path));
}

// The whole file, or nothing when it does not exist.
std::optional<QByteArray> LoadBytes(const QString &path)
{
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) throw TStreamError(QStringLiteral("Cannot open file %1").arg(path));
    return file.readAll();
}

// Everything was read, but something in it could not be used: the caller shows its message
// over a design that holds all the rest.
void ThrowIfDamaged(const TStreamReader &reader)
{
    if (reader.Damaged()) throw TStreamDamage(reader.Damage().isEmpty() ? StreamMessages::InvalidValue() : reader.Damage());
}

} // namespace

// Only the object list, without layout or data source.
QByteArray TZLabelObjectFiler::ObjectListBytes(const QList<TZGraphicControl *> &objects)
{
    TStreamWriter writer;
    WriteObjects(writer, objects);
    return writer.Data();
}

QByteArray TZLabelObjectFiler::LabelFileBytes(const QList<TZGraphicControl *> &objects, const LabelLayout &layout,
                                              const TMergeSource &source)
{
    TStreamWriter writer;
    WriteObjects(writer, objects);
    WriteLayout(writer, layout);
    WriteMergeSource(writer, source);
    return writer.Data();
}

void TZLabelObjectFiler::SaveToFile(const TZBasePanel &panel, const QString &path, const LabelLayout &layout,
                                    const TMergeSource &source)
{
    // A copy, so only the written data carries the relative path; an empty source is written
    // unchanged.
    TMergeSource stored = source;
    if (!stored.IsEmpty()) stored.path = StoredSourcePath(source.path, QFileInfo(path).absolutePath());
    SaveBytes(path, LabelFileBytes(panel.Objects(), layout, stored));
}

void TZLabelObjectFiler::LoadFromFile(QObject *owner, TZBasePanel &panel, LabelLayout &layout, const QString &path,
                                      TMergeSource *source)
{
    const std::optional<QByteArray> bytes = LoadBytes(path);
    if (!bytes) return;
    TStreamReader reader(*bytes);
    ReadObjectList(reader, owner, panel);
    layout = ReadLayout(reader);
    if (source) {
        // An unreadable source does not stop the load: it is noted as damage and reported by
        // ThrowIfDamaged once the objects and layout are in place.
        try {
            *source = ReadMergeSource(reader).value_or(TMergeSource());
        } catch (const TStreamError &) {
            *source = {};
            reader.NoteDamage(QStringLiteral("The data source of this design cannot be read."));
        }
        if (!source->IsEmpty()) source->path = SourcePathFromStored(source->path, QFileInfo(path).absolutePath());
    }
    ThrowIfDamaged(reader);
}

void TZLabelObjectFiler::SaveSelectionToFile(const TZHandle &handle, const QString &path)
{
    if (handle.SelectedCount() == 0) return;
    SaveBytes(path, ObjectListBytes(handle.Selection()));
}

void TZLabelObjectFiler::LoadObjectsFromFile(QObject *owner, TZBasePanel &panel, const QString &path)
{
    const std::optional<QByteArray> bytes = LoadBytes(path);
    if (!bytes) return;
    TStreamReader reader(*bytes);
    // The flag is cleared on both paths, so a failed load cannot offset later reads.
    OffsetOnRead = true;
    try {
        ReadObjectList(reader, owner, panel);
    } catch (...) {
        OffsetOnRead = false;
        throw;
    }
    OffsetOnRead = false;
    ThrowIfDamaged(reader);
}

void TZLabelObjectFiler::SaveObjectToFile(const TZGraphicControl &object, const QString &path)
{
    SaveBytes(path, ObjectListBytes({const_cast<TZGraphicControl *>(&object)}));
}

void TZLabelObjectFiler::CloneObject(const TZGraphicControl &object, QObject *owner, TZBasePanel &panel)
{
    // Writing and then reading makes an independent copy, whose name goes through ComponentName
    // like that of any read object.
    TStreamReader reader(ObjectListBytes({const_cast<TZGraphicControl *>(&object)}));
    ReadObjectList(reader, owner, panel);
}

// The stored name is ignored while a numbered name up to Component1000 is free. With Component0
// and Component1 taken, the first object read gets Component2 and the next gets Component3.
QString TZLabelObjectFiler::ComponentName(const QString &stored)
{
    // Names are only added while a list is read, so the search goes on where it stopped.
    for (; nextNumber_ <= 1000; ++nextNumber_) {
        const QString name = QStringLiteral("Component%1").arg(nextNumber_);
        if (!usedNames_.contains(name)) {
            usedNames_.insert(name);
            return name;
        }
    }
    // A stored name counts only once every numbered name is taken, and a repeated one fails the
    // read.
    if (usedNames_.contains(stored)) throw TStreamError(StreamMessages::ComponentExists(stored));
    usedNames_.insert(stored);
    return stored;
}

QList<TZGraphicControl *> TZLabelObjectFiler::ReadObjectList(TStreamReader &reader, QObject *owner, TZBasePanel &panel)
{
    const TPictureBudget pictures(kMostDesignPixels);
    ReadOwner = owner ? owner : &panel;
    // The set starts from the owner's name and the names of all its descendants, so new names stay
    // clear of existing components; the search restarts at Component0 for each read.
    usedNames_ = {ReadOwner->objectName()};
    for (const QObject *component : ReadOwner->findChildren<QObject *>()) usedNames_.insert(component->objectName());
    nextNumber_ = 0;
    QList<TZGraphicControl *> read;
    // Runs on success and on failure alike, so objects already added to the panel never stay
    // hidden and loading.
    auto finish = [&read] {
        // Every object read completely gets its loaded notification, in reading order.
        for (TZGraphicControl *object : read) {
            object->EndLoading();
            object->show();
        }
    };
    try {
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            reader.ReadSignature();
            // A byte of 0xF0 or more starts a flag value whose low four bits are the flags.
            if (reader.PeekByte() >= 0xF0) {
                const quint8 flags = reader.ReadValueType() & 0x0F;
                if (flags & 2) reader.ReadInteger(); // a child position, of no use here
            }
            const QString className = reader.ReadShortText();
            const TStreamClass *streamClass = FindStreamClass(className);
            if (!streamClass) throw TStreamError(StreamMessages::ClassNotFound(className));
            std::unique_ptr<QObject> created(streamClass->create());
            // A known class that is not a graphic control fails the same way, and the unique_ptr
            // deletes the instance.
            if (!qobject_cast<TZGraphicControl *>(created.get())) throw TStreamError(StreamMessages::ClassNotFound(className));
            std::unique_ptr<TZGraphicControl> object(static_cast<TZGraphicControl *>(created.release()));
            object->BeginLoading();
            object->hide();
            // The unique_ptr still owns the object here, so a throw below deletes it, and the
            // deletion also removes it from the panel.
            object->setParent(&panel);
            object->setObjectName(ComponentName(reader.ReadShortText()));
            while (!reader.EndOfList()) {
                const QString name = reader.ReadShortText();
                ReadProperty(reader, *object, name);
            }
            reader.ReadListEnd(); // the child list is always empty
            // The offset adds to the stored position: a stored Left of 100 becomes 115.
            if (OffsetOnRead) {
                object->SetTop(object->Top() + 15);
                object->SetLeft(object->Left() + 15);
            }
            read << object.release();
        }
    } catch (...) {
        finish();
        // Handle() is raised above the objects just added, on both paths.
        panel.Handle()->raise();
        throw;
    }
    finish();
    panel.Handle()->raise();
    return read;
}
