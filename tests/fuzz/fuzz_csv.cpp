// libFuzzer harness for delimited text: whatever the bytes, with the delimiter found or given and
// with or without a header, reading ends in records or one message naming a line, never in a
// crash, a hang or a runaway allocation. Each field is found again by its name, and a text built
// from the record's values (holding "${", "$${" and "}" as they come) merges without a crash.
#include "merge/delimitedtext.h"
#include "merge/fieldtemplate.h"

#include <QBuffer>
#include <QSet>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const TDelimitedOptions options : {TDelimitedOptions{0, true}, TDelimitedOptions{';', false}}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TDelimitedTextReader reader(buffer, options);
        const QStringList names = reader.FieldNames();
        const TFieldIndex fields(names);
        if (QSet<QString>(names.cbegin(), names.cend()).size() != names.size() || names.contains(QString())) __builtin_trap();
        QStringList record, unknown;
        for (int n = 0; n < 1000 && reader.ReadRecord(record); ++n) {
            if (record.size() < names.size()) __builtin_trap(); // short records are padded
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (names[i].contains(u'}')) continue;
                if (MergeFields(QStringLiteral("${") + names[i] + u'}', fields, record) != record[i]) __builtin_trap();
            }
            const QString text = record.join(QStringLiteral("${"));
            MergeFields(text, fields, record, &unknown);
            FieldsUsed(text);
        }
        if (!reader.Error().isEmpty() && !reader.Error().startsWith(QStringLiteral("line "))) __builtin_trap();
        if (reader.Rewind()) reader.CountRemaining();
    }
    return 0;
}
