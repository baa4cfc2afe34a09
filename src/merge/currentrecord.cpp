#include "merge/currentrecord.h"

namespace {
thread_local TMergeRecord *current = nullptr;
QStringList designFieldNames;
}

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
    if (!current || !text.contains(QStringLiteral("${"))) return text;
    return MergeFields(text, current->fields, current->values, &current->unknown);
}

QStringList MergedLines(const QStringList &lines)
{
    if (!current) return lines;
    QStringList merged;
    merged.reserve(lines.size());
    for (const QString &line : lines) {
        const QString values = MergedText(line);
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
