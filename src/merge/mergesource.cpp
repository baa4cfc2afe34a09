/*
 * Writes and reads a TMergeSource as a list of name and value pairs in the stream format. Only
 * values that differ from a default-constructed source are written, plus a non-empty path; reading
 * starts from those defaults, so an entry left out reads back unchanged. Unknown names are
 * skipped. The remaining functions turn the stored delimiter text into the reader's character, and
 * convert list paths to and from a form relative to the design's folder.
 */
#include "merge/mergesource.h"

#include <QDir>
#include <QFileInfo>

void WriteMergeSource(TStreamWriter &writer, const TMergeSource &source)
{
    // An empty source writes nothing, not even an empty list; ReadMergeSource gives no source when
    // the stream is at its end.
    if (source.IsEmpty()) return;
    const TMergeSource defaults;
    writer.WriteListBegin();
    // A value equal to its default is left out of the stream.
    auto text = [&](const char *name, const QString &value, const QString &standard) {
        if (value == standard) return;
        writer.WriteShortText(QLatin1String(name));
        writer.WriteString(value);
    };
    text("Path", source.path, {});
    text("Delimiter", source.delimiter, defaults.delimiter);
    if (source.firstRowNames != defaults.firstRowNames) {
        writer.WriteShortText(QStringLiteral("FirstRowNames"));
        writer.WriteBoolean(source.firstRowNames);
    }
    text("Records", source.records, defaults.records);
    if (source.copies != defaults.copies) {
        writer.WriteShortText(QStringLiteral("Copies"));
        writer.WriteInteger(source.copies);
    }
    text("CopiesColumn", source.copiesColumn, defaults.copiesColumn);
    if (source.dropEmptyLines != defaults.dropEmptyLines) {
        writer.WriteShortText(QStringLiteral("DropEmptyLines"));
        writer.WriteBoolean(source.dropEmptyLines);
    }
    writer.WriteListEnd();
}

namespace {
bool ReadBoolean(TStreamReader &reader)
{
    switch (reader.ReadValueType()) {
    case vaTrue: return true;
    case vaFalse: return false;
    // Any other value type aborts the read with a stream error.
    default: throw TStreamError(StreamMessages::InvalidValue());
    }
}
} // namespace

std::optional<TMergeSource> ReadMergeSource(TStreamReader &reader)
{
    if (reader.AtEnd()) return std::nullopt;
    TMergeSource source;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        const QString name = reader.ReadShortText();
        if (name == QStringLiteral("Path"))
            source.path = reader.ReadString();
        else if (name == QStringLiteral("Delimiter"))
            source.delimiter = reader.ReadString();
        else if (name == QStringLiteral("FirstRowNames"))
            source.firstRowNames = ReadBoolean(reader);
        else if (name == QStringLiteral("Records"))
            source.records = reader.ReadString();
        else if (name == QStringLiteral("Copies"))
            source.copies = reader.ReadInteger();
        else if (name == QStringLiteral("CopiesColumn"))
            source.copiesColumn = reader.ReadString();
        else if (name == QStringLiteral("DropEmptyLines"))
            source.dropEmptyLines = ReadBoolean(reader);
        else
            reader.SkipValue();
    }
    return source;
}

char ReaderDelimiter(const TMergeSource &source)
{
    // Only a string that is exactly ",", ";" or a tab matches; an empty or other string gives 0,
    // which means detect.
    for (const char delimiter : {',', ';', '\t'})
        if (source.delimiter == QLatin1Char(delimiter)) return delimiter;
    return 0;
}

QString StoredSourcePath(const QString &sourcePath, const QString &designFolder)
{
    const QString relative = QDir(designFolder).relativeFilePath(QFileInfo(sourcePath).absoluteFilePath());
    // With the design in /a/d, /a/d/lists/x.csv is stored as "lists/x.csv", but /a/other.csv gives
    // "../other.csv" and is stored as its absolute path.
    return relative.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(relative) ? QFileInfo(sourcePath).absoluteFilePath()
                                                                                         : relative;
}

QString SourcePathFromStored(const QString &storedPath, const QString &designFolder)
{
    // A stored relative path is taken from the design's folder, with "." and ".." folded.
    return QDir::isAbsolutePath(storedPath) ? storedPath : QDir::cleanPath(QDir(designFolder).filePath(storedPath));
}
