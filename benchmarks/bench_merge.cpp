// Reads N generated records (default 100,000) of an address list from a file, one at a time, and
// merges each into a three-line address text; reports records per second and the peak memory.
#include "merge/delimitedtext.h"
#include "merge/fieldtemplate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Reads the peak resident set size from getrusage; on Linux, ru_maxrss is given in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The first argument sets the record count, clamped to at least 1; a non-numeric argument
    // makes atoll return 0, which becomes 1.
    const qint64 count = argc > 1 ? qMax(1LL, atoll(argv[1])) : 100'000;
    QTemporaryFile file;
    if (!file.open()) return 1;
    // The header line supplies the field names. Records are separated by semicolons and end in
    // CRLF, and the quoted name holds a non-ASCII letter, written as UTF-8.
    file.write("Name;Street;Town;Postcode\r\n");
    for (qint64 i = 0; i < count; ++i)
        file.write(QStringLiteral("\"Anna Bérg %1\";\"%1 Mill Lane\";Leeds;LS1 4AB\r\n").arg(i).toUtf8());
    const qint64 bytes = file.size();
    file.seek(0);
    // Taken after the file is written and before reading starts, so the figure shows how high the
    // peak already was before any record was read.
    const long before = PeakKilobytes();
    QElapsedTimer clock;
    clock.start();
    // Reads from the same handle that wrote the data, which is why the seek back to 0 comes first.
    TDelimitedTextReader reader(file);
    const TFieldIndex fields(reader.FieldNames());
    const QString address = QStringLiteral("${Name}\n${Street}\n${Town} ${Postcode}");
    QStringList record;
    qint64 read = 0, letters = 0;
    // The loop stops when ReadRecord returns false, whether at the end of the file or on an error;
    // the check below tells the two apart.
    while (reader.ReadRecord(record)) {
        // Summing the merged lengths puts each merge result to use, and the total is printed as
        // the letter count.
        letters += MergeFields(address, fields, record).size();
        ++read;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Fails when the number of records read differs from the number written, or when the reader
    // reports an error.
    if (read != count || !reader.Error().isEmpty()) {
        std::fprintf(stderr, "read %lld of %lld records: %s\n", static_cast<long long>(read), static_cast<long long>(count),
                     qPrintable(reader.Error()));
        return 1;
    }
    std::printf("%lld records (%.1f MB) read and merged into a three-line address: %.0f records per second, "
                "peak memory %.1f MB (%.1f MB before reading); %lld letters\n",
                static_cast<long long>(count), bytes / 1e6, count / seconds, PeakKilobytes() / 1024.0, before / 1024.0,
                static_cast<long long>(letters));
    return 0;
}
