#pragma once
#include "layouts/labellayout.h"
#include "merge/mergesource.h"

#include <QList>
#include <QSet>
#include <QString>

class QObject;
class TStreamReader;
class TZBasePanel;
class TZGraphicControl;
class TZHandle;

// Writes label objects to and reads them from object streams: label files, the object clipboard
// file, and the in-memory copy behind "Clone". Failures throw TStreamError with the message the
// user sees. Files are written to a temporary file first and renamed over the old one.
class TZLabelObjectFiler
{
public:
    QObject *ReadOwner = nullptr; // the component whose names read objects must not repeat
    bool OffsetOnRead = false;    // moves every object read 15 pixels right and down

    // A label file: the objects, the layout, and the data source when the design has one (its
    // path stored relative to the file's folder where it can be).
    void SaveToFile(const TZBasePanel &panel, const QString &path, const LabelLayout &layout,
                    const TMergeSource &source = {});
    // Reads the file's objects into the panel, its layout into the record and its data source
    // (empty when it has none; the path made whole again); a missing file reads nothing.
    void LoadFromFile(QObject *owner, TZBasePanel &panel, LabelLayout &layout, const QString &path,
                      TMergeSource *source = nullptr);
    void SaveSelectionToFile(const TZHandle &handle, const QString &path);
    void LoadObjectsFromFile(QObject *owner, TZBasePanel &panel, const QString &path);
    void SaveObjectToFile(const TZGraphicControl &object, const QString &path);
    void CloneObject(const TZGraphicControl &object, QObject *owner, TZBasePanel &panel);

    // The bytes of a label file and of an object list.
    static QByteArray LabelFileBytes(const QList<TZGraphicControl *> &objects, const LabelLayout &layout,
                                     const TMergeSource &source = {});
    static QByteArray ObjectListBytes(const QList<TZGraphicControl *> &objects);
    // Reads an object list into the panel; the objects read before a failure stay there.
    QList<TZGraphicControl *> ReadObjectList(TStreamReader &reader, QObject *owner, TZBasePanel &panel);

private:
    // The name hook: "Component" and the smallest number the owner does not use yet.
    QString ComponentName(const QString &stored);

    QSet<QString> usedNames_;
    int nextNumber_ = 0;
};
