/*
 * Keeps a per-thread pointer to the record being merged, and sends every text, path and line list
 * drawn through it. TMergeScope sets the pointer and puts back the one it replaced, so scopes nest
 * and must end in the reverse order they began. Without a current record, each function returns
 * its input unchanged. The design's field names are one global shared by all threads, set and read
 * apart from any record.
 */
#include "merge/currentrecord.h"

#include <QDir>

namespace {
// Each thread sees its own record; null means texts are drawn as typed.
thread_local TMergeRecord *current = nullptr;
QStringList designFieldNames;
}

// Saving the outer record lets a scope opened inside another hand it back when it ends.
TMergeScope::TMergeScope(TMergeRecord &record) : outer_(current)
{
    current = &record;
}

TMergeScope::~TMergeScope()
{
    current = outer_;
}

bool MergingRecord()
{
    return current != nullptr;
}

QString MergedText(const QString &text)
{
    // A text with no "${" is returned as is, so nothing is added to the record's unknown names.
    if (!current || !text.contains(QStringLiteral("${"))) return text;
    return MergeFields(text, current->fields, current->values, &current->unknown);
}

QString MergedPath(const QString &text)
{
    if (!current) return text;
    // A record whose fields of the path are all empty has no file: "photos/${Photo}" is no path.
    const QStringList fields = FieldsUsed(text);
    // Each field is merged alone: for "photos/${Photo}" with Photo empty, fields is non-empty and
    // anyValue false, so the result is empty rather than the folder "photos".
    const bool anyValue = std::any_of(fields.begin(), fields.end(), [](const QString &name) {
        return !MergedText(QStringLiteral("${%1}").arg(name)).trimmed().isEmpty();
    });
    const QString path = MergedText(text).trimmed();
    if (path.isEmpty() || (!fields.isEmpty() && !anyValue)) return {};
    // A relative result starts from the list's folder, or from the current directory when none is
    // set; cleanPath folds "." and "..".
    return QDir::cleanPath(QDir(current->folder.isEmpty() ? QDir::currentPath() : current->folder).absoluteFilePath(path));
}

void NoteOnce(const QString &note)
{
    if (current && !current->notes.contains(note)) current->notes << note;
}

QStringList MergedLines(const QStringList &lines)
{
    if (!current) return lines;
    QStringList merged;
    merged.reserve(lines.size());
    for (const QString &line : lines) {
        const QString values = MergedText(line);
        // Only a line that used a field is dropped: "${Line2}" with Line2 empty goes, a line typed
        // empty stays.
        if (current->dropEmptyLines && values.trimmed().isEmpty() && !FieldsUsed(line).isEmpty()) continue;
        merged << values;
    }
    return merged;
}

QStringList DesignFieldNames()
{
    return designFieldNames;
}

void SetDesignFieldNames(const QStringList &names)
{
    designFieldNames = names;
}
