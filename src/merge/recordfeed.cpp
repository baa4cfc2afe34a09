/*
 * Parses and writes the record-range text of a source, and feeds a run its labels. TRecordFeed
 * reads records forward from the reader, skips those outside the ranges, and hands out each chosen
 * record once per copy. The copies come from the source, or from the named column of each record.
 * problem_ holds a fault in the source's settings, found when the feed is made; error_ holds one
 * met while reading. Either one stops Next for good.
 */
#include "merge/recordfeed.h"

std::optional<QList<QPair<qint64, qint64>>> ParseRecordRanges(const QString &list, QString *problem)
{
    QList<QPair<qint64, qint64>> ranges;
    // Blank text gives an empty list, which means every record.
    if (list.trimmed().isEmpty()) return ranges;
    for (const QString &part : list.split(u',')) {
        const QStringList ends = part.split(u'-');
        bool ok1 = false, ok2 = true;
        const qint64 first = ends[0].trimmed().toLongLong(&ok1);
        const qint64 last = ends.size() == 2 ? ends[1].trimmed().toLongLong(&ok2) : first;
        // Examples: "5" gives {5,5}, while "3-1" (last below first), "2-3-4" (three ends) and the
        // empty part in "1,,2" all fail.
        if (ends.size() > 2 || !ok1 || !ok2 || first < 1 || last < first) {
            *problem = QStringLiteral("\"%1\" is not a record number or a range of them").arg(part.trimmed());
            return std::nullopt;
        }
        ranges.append({first, last});
    }
    return ranges;
}

QString RecordRangesText(const QList<bool> &chosen)
{
    QStringList parts;
    for (qsizetype first = 0; first < chosen.size(); ++first) {
        if (!chosen[first]) continue;
        qsizetype last = first;
        while (last + 1 < chosen.size() && chosen[last + 1]) ++last;
        if (last == first) parts << QString::number(first + 1);
        else if (last == first + 1) parts << QString::number(first + 1) << QString::number(last + 1);
        else parts << QStringLiteral("%1-%2").arg(first + 1).arg(last + 1);
        first = last;
    }
    return parts.join(u',');
}

TRecordFeed::TRecordFeed(TDelimitedTextReader &reader, const TMergeSource &source)
    : reader_(reader), record_(reader.FieldNames()), copies_(source.copies)
{
    record_.dropEmptyLines = source.dropEmptyLines;
    if (const auto ranges = ParseRecordRanges(source.records, &problem_)) ranges_ = *ranges;
    // With no ranges, lastChosen_ stays -1 and the whole list is read.
    for (const auto &range : ranges_) lastChosen_ = qMax(lastChosen_, range.second);
    if (copies_ < 0 || copies_ > kMostCopies)
        problem_ = QStringLiteral("%1 copies of each record: the most is %2").arg(copies_).arg(kMostCopies);
    if (!source.copiesColumn.isEmpty()) {
        copiesColumn_ = int(reader.FieldNames().indexOf(source.copiesColumn));
        if (copiesColumn_ < 0) problem_ = QStringLiteral("The list has no field %1 for the copies").arg(source.copiesColumn);
    }
}

bool TRecordFeed::Chosen(qint64 number) const
{
    if (ranges_.isEmpty()) return true;
    for (const auto &[first, last] : ranges_)
        if (number >= first && number <= last) return true;
    return false;
}

bool TRecordFeed::Next()
{
    if (!problem_.isEmpty() || !error_.isEmpty()) return false;
    while (labelsLeft_ == 0) {
        // Once the highest chosen record has been read, stops without reading the rest of the
        // list.
        if (lastChosen_ >= 0 && number_ >= lastChosen_) return false;
        if (!reader_.ReadRecord(record_.values)) {
            error_ = reader_.Error();
            return false;
        }
        if (!Chosen(++number_)) continue;
        labelsLeft_ = copies_;
        if (copiesColumn_ >= 0) {
            bool ok = false;
            const QString value = record_.values.value(copiesColumn_).trimmed();
            // An empty cell gives 0 copies, so the record is passed over and the loop reads on;
            // "3" gives three labels.
            labelsLeft_ = value.isEmpty() ? 0 : value.toInt(&ok);
            if (!value.isEmpty() && (!ok || labelsLeft_ < 0 || labelsLeft_ > kMostCopies)) {
                error_ = QStringLiteral("line %1: \"%2\" is not a number of copies (0-%3)")
                             .arg(reader_.RecordLine())
                             .arg(value)
                             .arg(kMostCopies);
                return false;
            }
        }
    }
    --labelsLeft_;
    return true;
}

qint64 TRecordFeed::CountLabels()
{
    qint64 labels = 0;
    while (Next()) {
        labels += 1 + labelsLeft_; // a record's copies at once, however many it asks for
        // Zeroing makes the next Next read a new record instead of handing out this one's copies
        // one by one.
        labelsLeft_ = 0;
    }
    // A problem with the source also gives -1, since Next then returns false at once.
    return error_.isEmpty() && problem_.isEmpty() ? labels : -1;
}
