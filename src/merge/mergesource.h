#pragma once
#include "format/streamvalues.h"

#include <QString>
#include <optional>

// The list a design prints from, as the design keeps it: which file, how to read it, and which
// of its records to print how often.
struct TMergeSource
{
    QString path;                // relative to the design's folder where it lies below it
    QString delimiter;           // empty: found from the first lines; else ",", ";" or "\t"
    bool firstRowNames = true;   // the first row names the fields
    QString records;             // empty: all; else numbers and ranges, "1-50,60"
    int copies = 1;              // labels of each record, unless a column says
    QString copiesColumn;        // the field holding each record's number of copies
    bool dropEmptyLines = true;  // a multi-line text closes up over lines whose fields are empty

    bool IsEmpty() const { return path.isEmpty(); }
    bool operator==(const TMergeSource &) const = default;
};

// Stored after the layout values as a list of named values, only when there is a source, so a
// design without one is written as it always was; names this version does not know are passed
// over, so options added later do not stop it.
void WriteMergeSource(TStreamWriter &writer, const TMergeSource &source);
// The source after the layout values; nothing when the stream ends there.
std::optional<TMergeSource> ReadMergeSource(TStreamReader &reader);

// The delimiter as the reader takes it: comma, semicolon or tab; 0 (found from the first
// records) for anything else a file may hold.
char ReaderDelimiter(const TMergeSource &source);

// The path as a design in designFolder stores it, and back: relative where the file lies in or
// below the design's folder, so that both can move together.
QString StoredSourcePath(const QString &sourcePath, const QString &designFolder);
QString SourcePathFromStored(const QString &storedPath, const QString &designFolder);
