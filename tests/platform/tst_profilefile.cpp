/*
 * Tests TProfileFile against one QX.INI in a temporary directory shared by the class, which
 * cleanup deletes after each test. WriteText seeds raw file text and ReadText returns what the
 * writes left, so tests compare exact bytes. Cases cover integer parsing, booleans, the order of
 * sections and keys, value length, refusing names and values that would break lines, erasing a
 * section, and the error thrown when the file cannot be written.
 */
#include "platform/profilefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProfileFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("QX.INI")); }
    void WriteText(const QByteArray &text)
    {
        QFile f(Path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray ReadText()
    {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void cleanup() { QFile::remove(Path()); }

    void readsIntegersLikeTheProfileFunctions_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("12") << 12;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        // The hex prefix is accepted in either case. 0xFFFFFFFF fills all 32 bits and reads as -1.
        QTest::newRow("hex lower") << QByteArray("0x0C") << 12;
        QTest::newRow("hex upper") << QByteArray("0X1f") << 31;
        QTest::newRow("hex all bits") << QByteArray("0xFFFFFFFF") << -1;
        // Any text that is not wholly a number in range gives the default 77: a bare prefix,
        // letters, trailing junk, nothing, or a value beyond int.
        QTest::newRow("just 0x") << QByteArray("0x") << 77;
        QTest::newRow("letters") << QByteArray("abc") << 77;
        QTest::newRow("trailing junk") << QByteArray("12abc") << 77;
        QTest::newRow("empty") << QByteArray("") << 77;
        QTest::newRow("too large") << QByteArray("99999999999") << 77;
    }
    void readsIntegersLikeTheProfileFunctions()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        WriteText("[Printer]\nTopMarginNudge=" + stored + "\n");
        // A fresh TProfileFile reads the text just written to disk.
        QCOMPARE(TProfileFile(Path()).ReadInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 77), expected);
    }

    void booleansAreIntegersAndWriteBackAsOneOrZero()
    {
        WriteText("[Default Font]\nBold=2\nItalic=0\nUnderline=abc\n");
        TProfileFile ini(Path());
        const QString s = QStringLiteral("Default Font");
        // Any nonzero integer is true. A value that is not a number gives the default, as the
        // Underline line shows.
        QCOMPARE(ini.ReadBool(s, QStringLiteral("Bold"), false), true);
        QCOMPARE(ini.ReadBool(s, QStringLiteral("Italic"), true), false);
        QCOMPARE(ini.ReadBool(s, QStringLiteral("Underline"), true), true); // not a number: the default
        QCOMPARE(ini.ReadBool(s, QStringLiteral("Missing"), false), false);
        // Writing the value back turns Bold=2 into Bold=1 and leaves the other lines as they were.
        ini.WriteBool(s, QStringLiteral("Bold"), ini.ReadBool(s, QStringLiteral("Bold"), false));
        QCOMPARE(ReadText(), QByteArray("[Default Font]\nBold=1\nItalic=0\nUnderline=abc\n"));
    }

    void keepsSectionsAndKeysInFileOrder()
    {
        // The comment line and the blank line between sections must survive the writes.
        WriteText("; kept\n[B]\nx=1\n\n[A]\ny=2\n");
        TProfileFile ini(Path());
        // Names match regardless of case. The existing key keeps its spelling, so the line becomes
        // y=3.
        ini.WriteString(QStringLiteral("a"), QStringLiteral("Y"), QStringLiteral("3")); // names ignore case
        // A new key goes after the section's last key, ahead of the blank line. The new section C
        // is appended after a blank line.
        ini.WriteString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("new"));
        ini.WriteInteger(QStringLiteral("C"), QStringLiteral("n"), -7);
        QCOMPARE(ReadText(), QByteArray("; kept\n[B]\nx=1\nz=new\n\n[A]\ny=3\n\n[C]\nn=-7\n"));
        // Gives the section's key=value lines in file order, found here by a lower-case name.
        QCOMPARE(ini.ReadSectionValues(QStringLiteral("b")), QStringList({QStringLiteral("x=1"), QStringLiteral("z=new")}));
    }

    void stringsAreVerbatimUpTo1023Characters()
    {
        TProfileFile ini(Path());
        const QString longValue(1500, u'x');
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), longValue);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("path"), QStringLiteral("/home/a b/c=d.qx"));
        // 1500 characters go in, and only the first 1023 come back.
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()).size(), 1023);
        // A value with spaces and an '=' reads back unchanged.
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("path"), QString()), QStringLiteral("/home/a b/c=d.qx"));
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("none"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    }

    void textThatWouldBreakTheFileIsNotWritten_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Line breaks anywhere, ']' in a section or '=' in a key could start a forged [Printer]
        // line, so each of these rows must be refused.
        QTest::newRow("line feed in a value") << "MRU" << "F0" << "/a\n[Printer]\nTopMarginNudge=999\n.qx";
        QTest::newRow("carriage return in a value") << "MRU" << "F0" << "/a\r[Printer]\rTopMarginNudge=999.qx";
        QTest::newRow("line feed in a key") << "MRU" << "F0\n[Printer]\nTopMarginNudge" << "999";
        QTest::newRow("bracket in a section") << "MRU]\n[Printer" << "TopMarginNudge" << "999";
        QTest::newRow("separator in a key") << "Printer" << "TopMarginNudge=999\nx" << "1";
    }
    void textThatWouldBreakTheFileIsNotWritten()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        WriteText("[Printer]\nTopMarginNudge=3\n");
        TProfileFile ini(Path());
        // WriteString reports the refusal by returning false, and the file is left byte for byte
        // as it was.
        QVERIFY(!ini.WriteString(section, key, value));
        QCOMPARE(ReadText(), QByteArray("[Printer]\nTopMarginNudge=3\n"));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 0), 3);
        // ']' and '=' inside a value are still accepted.
        QVERIFY(ini.WriteString(QStringLiteral("MRU"), QStringLiteral("F0"), QStringLiteral("/home/a b/c=d].qx")));
    }

    void erasesASectionWhole()
    {
        WriteText("[MRU]\nF0=/a.qx\nF1=/b.qx\n[Misc]\nShow Hints=1\n");
        TProfileFile ini(Path());
        // The header goes with all of its keys, and the following section is kept.
        ini.EraseSection(QStringLiteral("MRU"));
        QCOMPARE(ReadText(), QByteArray("[Misc]\nShow Hints=1\n"));
        QVERIFY(ini.ReadSectionValues(QStringLiteral("MRU")).isEmpty());
    }

    void aFailedWriteSaysWhichFile()
    {
        // The parent folder does not exist, so the write cannot succeed.
        const QString path = dir.filePath(QStringLiteral("missing-folder/QX.INI"));
        TProfileFile ini(path);
        try {
            ini.WriteInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 1);
            QFAIL("the write should have failed");
        } catch (const TProfileWriteError &error) {
            // The error text names the full path of the file.
            QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("Unable to write to ") + path);
        }
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
