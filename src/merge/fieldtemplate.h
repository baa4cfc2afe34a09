#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// Fields in a label's text: "${Field name}" stands for the record's value of that field, and
// "$${" writes a literal "${". A name runs to the first "}", so a field whose name holds "}" is
// reached by its column number instead, as "${3}"; a number means the column only when no field
// has that name. "${}" and a "${" never closed are text as typed.

class TFieldIndex
{
public:
    explicit TFieldIndex(const QStringList &names);
    // The column of a field, from 0: by name, else by a column number from 1 that a record of
    // `width` fields has; -1 when there is none.
    int Column(const QString &name, qsizetype width) const;

private:
    QHash<QString, int> columns_;
};

// The text with each field replaced by the record's value; a name the record lacks stays as
// typed and is added to *unknown once.
QString MergeFields(const QString &text, const TFieldIndex &fields, const QStringList &record, QStringList *unknown = nullptr);

// The field names the text uses, each once, in the order they first appear.
QStringList FieldsUsed(const QString &text);

// How a text writes the field at index of names: by name, or by column number where the name
// holds "}".
QString FieldReference(const QStringList &names, int index);

// The text with the number in place of each "${#}" (the label's counter), everything else left
// as it is, "$${#}" too, for the fields to be merged after it.
QString WithCounterNumber(const QString &text, const QString &number);
