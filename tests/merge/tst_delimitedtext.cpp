/*
 * Tests for the delimited text reader: fixture exports from spreadsheets, the splitting and naming
 * rules, delimiter detection, errors that name their line, the size limits, reading one record at
 * a time, deciding the encoding from a sample, and rewinding. TRepeatingDevice builds large inputs
 * byte by byte as they are read, counts the bytes handed out and can pose as a pipe. ReadAll takes
 * names, delimiter and encoding right after the reader is constructed, then reads records until
 * ReadRecord fails, and keeps the error that ended the loop.
 */
#include "merge/delimitedtext.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

namespace {

// A file of `count` copies of `unit` between a head and a tail, made as it is read: a large file
// that costs no memory, and that counts the bytes it gave out.
class TRepeatingDevice : public QIODevice
{
public:
    // Opened unbuffered, so QIODevice keeps no read-ahead of its own and `served` counts exactly
    // the bytes the reader asked for.
    TRepeatingDevice(QByteArray head, QByteArray unit, qint64 count, QByteArray tail = {})
        : head_(std::move(head)), unit_(std::move(unit)), tail_(std::move(tail)), count_(count)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The position is kept here too because readData computes bytes from at_; the base class keeps
    // its own position in step.
    bool seek(qint64 to) override
    {
        at_ = to;
        return QIODevice::seek(to);
    }
    // For example, a 12-byte header plus 1,000,000 units of 14 bytes gives 14,000,012 bytes.
    qint64 size() const override { return head_.size() + unit_.size() * count_ + tail_.size(); }
    // Set after construction to make the reader treat the device as a pipe that cannot be read
    // again.
    bool isSequential() const override { return sequential; }
    qint64 served = 0;
    bool sequential = false;

protected:
    qint64 readData(char *data, qint64 most) override
    {
        // At the end n is 0, which reports end of data.
        const qint64 n = qMin(most, size() - at_);
        for (qint64 i = 0; i < n; ++i) data[i] = At(at_ + i);
        at_ += n;
        served += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Maps an offset into the head, then into the repeated unit by modulo, then into the tail;
    // with head "a\n" and unit "x\n", offset 5 is 3 into the units, which is unit byte 1, the
    // newline.
    char At(qint64 at) const
    {
        if (at < head_.size()) return head_[at];
        at -= head_.size();
        if (at < unit_.size() * count_) return unit_[at % unit_.size()];
        return tail_[at - unit_.size() * count_];
    }
    QByteArray head_, unit_, tail_;
    qint64 count_, at_ = 0;
};

struct TRead
{
    QStringList names;
    QList<QStringList> records;
    QString error;
    char delimiter = 0;
    TTextEncoding encoding = TTextEncoding::Utf8;
};

TRead ReadAll(QIODevice &device, const TDelimitedOptions &options = {})
{
    TDelimitedTextReader reader(device, options);
    // The names, delimiter and encoding are already decided by the constructor, before any record
    // is read.
    TRead read{reader.FieldNames(), {}, {}, reader.Delimiter(), reader.Encoding()};
    QStringList record;
    while (reader.ReadRecord(record)) read.records << record;
    read.error = reader.Error();
    return read;
}

TRead ReadBytes(const QByteArray &bytes, const TDelimitedOptions &options = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadAll(buffer, options);
}

} // namespace

using TRecords = QList<QStringList>;

class TestDelimitedText : public QObject
{
    Q_OBJECT

private slots:
    void spreadsheetExportsReadAsTheyShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<TTextEncoding>("encoding");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<TRecords>("records");
        // The byte-order mark is recognised and reported as its own encoding, and quoted header
        // names lose their quotes.
        QTest::newRow("quoted header, BOM, CRLF")
            << "quoted-header-bom-crlf.csv" << ',' << TTextEncoding::Utf8WithBom << QStringList{"Name", "Street", "Town"}
            << TRecords{{"Anna Berg", "1 Mill Lane", "Leeds"}, {"Carl \"CJ\" Dunn", "2, High Street", "York"}};
        QTest::newRow("line breaks inside a quoted address")
            << "address-line-break.csv" << ',' << TTextEncoding::Utf8 << QStringList{"Name", "Address", "Postcode"}
            << TRecords{{"Anna Berg", "Flat 2\n1 Mill Lane\nLeeds", "LS1 4AB"}, {"Ben Cole", "3 Quay Road", "HU1 2AA"}};
        QTest::newRow("semicolons and decimal commas")
            << "european-semicolons.csv" << ';' << TTextEncoding::Utf8 << QStringList{"Artikel", "Preis", "Menge"}
            << TRecords{{"Äpfel", "1,50", "3"}, {"Birnen, grün", "2,00", "12"}};
        // Header columns with no name are named by their position, here 3 and 4.
        QTest::newRow("trailing empty columns")
            << "trailing-empty-columns.csv" << ',' << TTextEncoding::Utf8 << QStringList{"Name", "Town", "3", "4"}
            << TRecords{{"Anna", "Leeds", "", ""}, {"Ben", "", "", ""}};
        QTest::newRow("Windows-1252")
            << "windows-1252.csv" << ';' << TTextEncoding::Windows1252 << QStringList{"Name", "Stadt", "Preis"}
            << TRecords{{"Jürgen", "Köln", "5 €"}, {"René", "Café „Süd“", "7 €"}};
        QTest::newRow("UTF-16 LE with BOM, tabs")
            << "utf16le-bom.txt" << '\t' << TTextEncoding::Utf16LE << QStringList{"Name", "City"}
            << TRecords{{"Zoë", "東京"}, {"Łukasz", "Kraków"}};
    }
    void spreadsheetExportsReadAsTheyShow()
    {
        QFETCH(QString, file);
        QFETCH(char, delimiter);
        QFETCH(TTextEncoding, encoding);
        QFETCH(QStringList, names);
        QFETCH(TRecords, records);
        QFile source(QStringLiteral(MERGE_FIXTURES "/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const TRead read = ReadAll(source);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.delimiter, delimiter);
        QCOMPARE(read.encoding, encoding);
        QCOMPARE(read.names, names);
        QCOMPARE(read.records, records);
    }

    // Each row gives raw bytes, whether the first line is a header, and the names and records
    // expected.
    void recordsAndNamesAreSplitExactly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<TRecords>("records");
        QTest::newRow("CR line ends") << QByteArray("a,b\r1,2\r3,4") << true << QStringList{"a", "b"}
                                      << TRecords{{"1", "2"}, {"3", "4"}};
        QTest::newRow("quotes: delimiters, doubled quotes, CRLF inside")
            << QByteArray("a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"one\r\ntwo\",\"\"\n") << true << QStringList{"a", "b"}
            << TRecords{{"x,y", "say \"hi\""}, {"one\ntwo", ""}};
        // A quote that does not open a field is kept as text.
        QTest::newRow("a quote inside unquoted text is a quote") << QByteArray("a\n5\" nail\n") << true << QStringList{"a"}
                                                                 << TRecords{{"5\" nail"}};
        // Short records are padded with empty fields to the header's width; long ones keep their
        // extra fields.
        QTest::newRow("short rows padded, long rows kept")
            << QByteArray("a,b,c\n1\n1,2,3,4,5\n") << true << QStringList{"a", "b", "c"}
            << TRecords{{"1", "", ""}, {"1", "2", "3", "4", "5"}};
        QTest::newRow("blank lines skipped, last line unended")
            << QByteArray("a,b\n\n1,2\r\n\r\n\n3,4") << true << QStringList{"a", "b"} << TRecords{{"1", "2"}, {"3", "4"}};
        // The repeated name becomes Name 3, not the Name 2 a later column already holds; the empty
        // name becomes its column number, 3; the quoted name's line break becomes a space and its
        // outer spaces are trimmed.
        QTest::newRow("repeated, empty and spaced names")
            << QByteArray("Name,Name,,Name 2,\" Post\ncode \"\n") << true << QStringList{"Name", "Name 3", "3", "Name 2", "Post code"}
            << TRecords{};
        // Without a header, names are numbered from the width of the first record, which is kept
        // as data.
        QTest::newRow("no header: numbered from the first record")
            << QByteArray("x,y,z\n1\n") << false << QStringList{"1", "2", "3"} << TRecords{{"x", "y", "z"}, {"1", "", ""}};
        // An empty file gives no names, no records and no error.
        QTest::newRow("empty file") << QByteArray() << true << QStringList{} << TRecords{};
    }
    void recordsAndNamesAreSplitExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, header);
        QFETCH(QStringList, names);
        QFETCH(TRecords, records);
        TDelimitedOptions options;
        options.header = header;
        const TRead read = ReadBytes(bytes, options);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.names, names);
        QCOMPARE(read.records, records);
    }

    void theDelimiterIsFoundOrGiven_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("given");
        QTest::addColumn<char>("found");
        QTest::addColumn<int>("fields");
        // Commas split each line the same way while the semicolon appears on one line only, so the
        // comma is chosen.
        QTest::newRow("comma") << QByteArray("a,b\n1,2;3\n4,5\n") << char(0) << ',' << 2;
        // Commas inside quotes are not counted, which leaves the semicolon.
        QTest::newRow("semicolon, quoted commas") << QByteArray("\"a,b\";c\n\"1,5\";2\n") << char(0) << ';' << 2;
        // Each line holds two commas and one tab, so both split every line evenly; the tab is
        // chosen.
        QTest::newRow("tab beats a tie") << QByteArray("1,5\t2,5\n3,5\t4,5\n") << char(0) << '\t' << 2;
        // With no delimiter in the text the comma is used and each line is one field.
        QTest::newRow("one column") << QByteArray("Name\nAnna\n") << char(0) << ',' << 1;
        QTest::newRow("given") << QByteArray("a,b;c\n1,2;3\n") << ';' << ';' << 2;
        // The data lines hold one comma and one semicolon each; the header holds only semicolons,
        // and that decides.
        QTest::newRow("a header that agrees decides")
            << QByteArray("Name;Price\nApple;1,50\nPear;2,00\n") << char(0) << ';' << 2;
    }
    void theDelimiterIsFoundOrGiven()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(char, given);
        QFETCH(char, found);
        QFETCH(int, fields);
        TDelimitedOptions options;
        options.delimiter = given;
        const TRead read = ReadBytes(bytes, options);
        QCOMPARE(read.delimiter, found);
        QCOMPARE(int(read.names.size()), fields);
    }

    void badInputIsRefusedNamingTheLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("recordsBefore");
        QTest::addColumn<QString>("error");
        QTest::newRow("unterminated quote") << QByteArray("a,b\n1,2\n3,\"open\n4,5\n") << 1
                                            << "line 3: the quote that opens field 2 is not closed";
        // The length is given because the literal holds a NUL byte, which would otherwise end it.
        QTest::newRow("NUL byte") << QByteArray("a,b\n1,2\r\n3,x\0y\n", 15) << 1
                                  << "line 3 holds a NUL byte (UTF-16 text needs its byte-order mark)";
        QTest::newRow("text after a closing quote") << QByteArray("a,b\n\"x\"y,2\n") << 0
                                                    << "line 2: field 1 has text after its closing quote";
        // One byte over kMostFieldBytes, which the message calls 1 MB.
        QTest::newRow("field over 1 MB") << "a,b\n1," + QByteArray(kMostFieldBytes + 1, 'x') << 0
                                         << "line 2: field 2 is longer than 1 MB";
        // kMostFields commas make one field more than the limit allows.
        QTest::newRow("too many fields") << "a\n" + QByteArray(kMostFields, ',') << 0
                                         << "line 2 has more than 10000 fields";
    }
    void badInputIsRefusedNamingTheLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, recordsBefore);
        QFETCH(QString, error);
        // A comma is given and a header is expected, so detection plays no part in these errors.
        const TRead read = ReadBytes(bytes, {',', true});
        QCOMPARE(read.error, error);
        QCOMPARE(int(read.records.size()), recordsBefore);
    }

    void aRecordOver64MegabytesIsRefused()
    {
        // One line of 70 fields of 1,000,000 bytes each, 70,000,070 bytes in all: every field is
        // within its limit, but the record passes 64 MB.
        TRepeatingDevice device("a\n", QByteArray(1'000'000, 'x') + ',', 70);
        const TRead read = ReadAll(device, {',', true});
        QCOMPARE(read.error, QStringLiteral("line 2: the record is longer than 64 MB"));
        QVERIFY(read.records.isEmpty());
    }

    // 14 MB of records: the first is read after the 4 MB the encoding is decided from, not all.
    void recordsAreReadOneAtATimeAndCountedAndReadAgain()
    {
        // About 14 MB in 1,000,001 lines.
        TRepeatingDevice device("Name,Number\n", "Someone,12345\n", 1'000'000);
        TDelimitedTextReader reader(device);
        QStringList record;
        QVERIFY(reader.ReadRecord(record));
        QCOMPARE(record, QStringList({"Someone", "12345"}));
        QCOMPARE(reader.RecordLine(), qint64(2));
        // Reading the first record costs at most the encoding sample plus 64 KiB, not the whole
        // file.
        QVERIFY2(device.served <= kEncodingSample + (1 << 16), qPrintable(QString::number(device.served)));
        // Counts the records after the one already read, without taking them from the reader.
        QCOMPARE(reader.CountRemaining(), qint64(999'999));
        // After a rewind the first record and its line number come back.
        QVERIFY(reader.Rewind());
        QVERIFY(reader.ReadRecord(record));
        QCOMPARE(record, QStringList({"Someone", "12345"}));
        QCOMPARE(reader.RecordLine(), qint64(2));
    }

    // Windows-1252 is chosen from the start of the file; a start that is plain ASCII reads as UTF-8.
    void theEncodingIsDecidedFromTheStart()
    {
        // Only plain ASCII lies within the sample, so UTF-8 is chosen; the byte that is not UTF-8
        // sits on line kEncodingSample + 2, after the header and the repeated lines.
        TRepeatingDevice late("a\n", "x\n", kEncodingSample, "caf\xe9\n");
        TDelimitedTextReader reader(late);
        QCOMPARE(reader.Encoding(), TTextEncoding::Utf8);
        // Counting meets that byte, gives -1 and leaves the error naming the line.
        QCOMPARE(reader.CountRemaining(), qint64(-1));
        QCOMPARE(reader.Error(), QStringLiteral("line %1: field 1 is not UTF-8 text, though the start of the file is")
                                     .arg(kEncodingSample + 2));
        TRepeatingDevice early("caf\xe9\n", "x\n", 10);
        // The same byte in the header makes the start read as Windows-1252.
        QCOMPARE(TDelimitedTextReader(early).FieldNames(), QStringList{QStringLiteral("café")});
        // The whole sample decides, past its first chunk too, and characters cut by the chunks
        // are whole again; a file is read again from its start, a pipe from what it kept.
        for (const bool pipe : {false, true}) {
            // The non-UTF-8 byte comes after 1,000,002 bytes, beyond the first chunk but within
            // the sample; 500,000 lines plus the tail make 500,001 records.
            TRepeatingDevice middle("a\n", "x\n", 500'000, "caf\xe9\n");
            middle.sequential = pipe;
            TDelimitedTextReader windows(middle);
            QCOMPARE(windows.Encoding(), TTextEncoding::Windows1252);
            QCOMPARE(windows.CountRemaining(), qint64(500'001));
            // Two-byte UTF-8 characters repeated across the sample, so some are cut at chunk
            // boundaries and must be joined again to stay UTF-8.
            TRepeatingDevice accents("a\n", "\xc3\xa9\n", 100'000);
            accents.sequential = pipe;
            TDelimitedTextReader utf8(accents);
            QCOMPARE(utf8.Encoding(), TTextEncoding::Utf8);
            QCOMPARE(utf8.CountRemaining(), qint64(100'000));
        }
    }

    void aStreamIsReadOnceAndCannotBeRewound()
    {
        TRepeatingDevice pipe("a,b\n", "1,2\n", 3);
        pipe.sequential = true;
        TDelimitedTextReader reader(pipe);
        // Counting works on a pipe; only going back to the start is refused.
        QCOMPARE(reader.CountRemaining(), qint64(3));
        QVERIFY(!reader.Rewind());
    }
};

QTEST_GUILESS_MAIN(TestDelimitedText)
#include "tst_delimitedtext.moc"
