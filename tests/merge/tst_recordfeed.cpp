/*
 * Checks how a record feed picks records from a delimited list: by record ranges, by a fixed copy
 * count or by a count read from a column, along with the problems and errors it names. Labels
 * reads a list through TDelimitedTextReader and TRecordFeed. It returns the problem found when the
 * feed is set up, or else the first value of each record given, or else the error that stopped the
 * reading. It also checks that chosen records written as ranges parse back, and that texts merge
 * only while a TMergeScope holds a record.
 */
#include "merge/currentrecord.h"
#include "merge/recordfeed.h"

#include <QBuffer>
#include <QtTest>

class TestRecordFeed : public QObject
{
    Q_OBJECT

    // The first field of every label the feed gives, joined by spaces; or its error.
    static QString Labels(const QByteArray &list, const TMergeSource &source)
    {
        QByteArray bytes = list;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TDelimitedTextReader reader(buffer);
        TRecordFeed feed(reader, source);
        // A problem found from the source before any record is read is returned in place of
        // labels.
        if (!feed.Problem().isEmpty()) return feed.Problem();
        QStringList labels;
        while (feed.Next()) labels << feed.Record().values.value(0);
        // An error met while reading wins over the labels gathered before it.
        return feed.Error().isEmpty() ? labels.join(u' ') : feed.Error();
    }
    static TMergeSource Source(const QString &records, int copies = 1, const QString &column = {})
    {
        TMergeSource source;
        source.path = QStringLiteral("list.csv");
        source.records = records;
        source.copies = copies;
        source.copiesColumn = column;
        return source;
    }

private slots:
    void theChosenRecordsComeAsOftenAsTheirCopies_data()
    {
        QTest::addColumn<TMergeSource>("source");
        QTest::addColumn<QString>("labels");
        QTest::newRow("all") << Source({}) << QStringLiteral("A B C D");
        QTest::newRow("ranges") << Source(QStringLiteral("1, 3-4")) << QStringLiteral("A C D");
        // Records 4 to 9 in a list of four give only D; a range past the end is not a problem.
        QTest::newRow("past the end") << Source(QStringLiteral("4-9")) << QStringLiteral("D");
        QTest::newRow("copies") << Source(QStringLiteral("2-3"), 2) << QStringLiteral("B B C C");
        QTest::newRow("none") << Source({}, 0) << QStringLiteral("");
        // Copies come from column N: A twice, B three times, C (whose count is empty) not at all,
        // and D once.
        QTest::newRow("from a column, empty is none") << Source({}, 1, QStringLiteral("N")) << QStringLiteral("A A B B B D");
        // A range whose first number is above its last is refused rather than read as empty.
        QTest::newRow("backwards") << Source(QStringLiteral("3-1")) << QStringLiteral("\"3-1\" is not a record number or a range of them");
        QTest::newRow("no such column") << Source({}, 1, QStringLiteral("Count"))
                                        << QStringLiteral("The list has no field Count for the copies");
        QTest::newRow("too many") << Source({}, 100000) << QStringLiteral("100000 copies of each record: the most is 10000");
    }
    void theChosenRecordsComeAsOftenAsTheirCopies()
    {
        QFETCH(TMergeSource, source);
        QFETCH(QString, labels);
        QCOMPARE(Labels("Name,N\nA,2\nB,3\nC,\nD,1\n", source), labels);
    }

    void aCountThatIsNoNumberNamesItsLine()
    {
        QCOMPARE(Labels("Name,N\nA,1\nB,lots\n", Source({}, 1, QStringLiteral("N"))),
                 QStringLiteral("line 3: \"lots\" is not a number of copies (0-10000)"));
    }

    // The chosen records written as ranges read back as the same choice.
    void chosenRecordsWriteAsRangesAndReadBack_data()
    {
        QTest::addColumn<QString>("pattern"); // x: chosen
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QStringLiteral("x") << QStringLiteral("1");
        // Two neighbours are written as two numbers; three or more in a row, as in "runs", become
        // a range.
        QTest::newRow("a pair stays two numbers") << QStringLiteral("-xx-") << QStringLiteral("2,3");
        QTest::newRow("runs") << QStringLiteral("xxx-x--xxxx") << QStringLiteral("1-3,5,8-11");
        QTest::newRow("the last") << QStringLiteral("-----x") << QStringLiteral("6");
        QTest::newRow("none") << QStringLiteral("---") << QString();
    }
    void chosenRecordsWriteAsRangesAndReadBack()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QList<bool> chosen;
        for (const QChar c : pattern) chosen << (c == u'x');
        QCOMPARE(RecordRangesText(chosen), text);
        if (text.isEmpty()) return; // none: there is nothing to read back
        QString problem;
        const auto ranges = ParseRecordRanges(text, &problem);
        QVERIFY2(ranges, qPrintable(problem));
        QList<bool> read(chosen.size(), false);
        for (const auto &[first, last] : *ranges)
            for (qint64 n = first; n <= last; ++n) read[n - 1] = true;
        QCOMPARE(read, chosen);
    }

    // Only while a record is current are texts merged; a line left empty by its fields goes
    // unless the record keeps such lines.
    void linesEmptiedByTheirFieldsCloseUp()
    {
        const QStringList address = {QStringLiteral("${Street}"), QStringLiteral("${Line2}"), QStringLiteral(" "),
                                     QStringLiteral("${Town}")};
        // With no record current, the lines come back unchanged, field references and all.
        QCOMPARE(MergedLines(address), address);
        TMergeRecord record({QStringLiteral("Street"), QStringLiteral("Line2"), QStringLiteral("Town")});
        record.values = {QStringLiteral("1 Elm St"), QString(), QStringLiteral("Shelbyville")};
        {
            TMergeScope current(record);
            // Line2 is empty, so its line goes; the line holding only a space is kept.
            QCOMPARE(MergedLines(address), QStringList({"1 Elm St", " ", "Shelbyville"}));
            record.dropEmptyLines = false;
            // dropEmptyLines set after the scope opened still takes effect on the next merge.
            QCOMPARE(MergedLines(address), QStringList({"1 Elm St", "", " ", "Shelbyville"}));
            QCOMPARE(MergedText(QStringLiteral("${Street}, ${Zip}")), QStringLiteral("1 Elm St, ${Zip}"));
        }
        // Zip, unknown during the scope, is gathered on the record itself.
        QCOMPARE(record.unknown, QStringList{QStringLiteral("Zip")});
        // Once the scope ends no record is current, and texts are left as typed.
        QCOMPARE(MergedText(QStringLiteral("${Street}")), QStringLiteral("${Street}"));
    }
};

QTEST_MAIN(TestRecordFeed)
#include "tst_recordfeed.moc"
