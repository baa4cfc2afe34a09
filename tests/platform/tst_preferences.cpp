/*
 * Tests TPreferences loading from and saving to a TProfileFile, and MigrateOldPreferences taking
 * over a file with the old name. Each test makes its own QTemporaryDir, so no file carries over
 * between tests. Write and Read are raw file helpers, and Read gives an empty array when the file
 * cannot be opened.
 */
#include "platform/preferences.h"
#include "platform/profilefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPreferences : public QObject
{
    Q_OBJECT

    static void Write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        // QVERIFY in a void helper returns only from the helper on failure. The calling test goes
        // on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray Read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void missingFileGivesTheDefaults()
    {
        QTemporaryDir dir;
        TPreferences p;
        // The file does not exist, so every value comes from the defaults.
        p.Load(TProfileFile(dir.filePath(QStringLiteral("QX.INI"))));
        QCOMPARE(p.FontName, QStringLiteral("Arial"));
        QCOMPARE(p.FontSize, 10);
        QVERIFY(p.ShowHints);
        QVERIFY(!p.UseMM && !p.Bold && !p.Italic && !p.Underline);
        QCOMPARE(p.TopMarginNudge + p.LeftMarginNudge + p.VerticalSpacing + p.HorizontalSpacing, 0);
    }

    void handEditedValuesFallBackOrConvert()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QX.INI"));
        // Unparsable "abc" falls back to 0, hex "0x0C" reads as 12, and Bold=2 counts as true. The
        // unclosed section header and the line without '=' must not disturb the keys before them.
        Write(path, "[Printer]\nTopMarginNudge=abc\nLeftMarginNudge=-3\n[Default Font]\nSize=0x0C\nBold=2\n"
                    "Name=Liberation Serif\n[Misc]\nShow Hints=0\n[garbage\nno equals here\n");
        TPreferences p;
        p.Load(TProfileFile(path));
        QCOMPARE(p.TopMarginNudge, 0);
        QCOMPARE(p.LeftMarginNudge, -3);
        QCOMPARE(p.FontSize, 12);
        QVERIFY(p.Bold);
        QCOMPARE(p.FontName, QStringLiteral("Liberation Serif"));
        QVERIFY(!p.ShowHints);
    }

    void savesEveryKeyInItsOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QX.INI"));
        TPreferences p;
        p.TopMarginNudge = 2;
        p.HorizontalSpacing = -1;
        p.Bold = true;
        TProfileFile ini(path);
        p.Save(ini);
        // Save writes all four sections in a fixed order, every key even at its default, with a
        // blank line between sections.
        QCOMPARE(Read(path), QByteArray("[Printer]\nTopMarginNudge=2\nLeftMarginNudge=0\nVerticalSpacing=0\n"
                                        "HorizontalSpacing=-1\n\n[User]\nUseMM=0\n\n[Default Font]\nName=Arial\n"
                                        "Size=10\nBold=1\nItalic=0\nUnderline=0\n\n[Misc]\nShow Hints=1\n"));
    }

    void anOldPreferencesFileIsTakenOver()
    {
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("qx2.ini")), "[Misc]\nShow Hints=0\n");
        // No QX.INI exists, so qx2.ini is moved to it with its contents unchanged.
        MigrateOldPreferences(dir.path());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("qx2.ini"))));
        QCOMPARE(Read(dir.filePath(QStringLiteral("QX.INI"))), QByteArray("[Misc]\nShow Hints=0\n"));
    }

    void anExistingPreferencesFileWins()
    {
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("qx2.ini")), "old");
        Write(dir.filePath(QStringLiteral("qx.ini")), "new");
        // A qx.ini is already present, so migration leaves both files as they were.
        MigrateOldPreferences(dir.path());
        QCOMPARE(Read(dir.filePath(QStringLiteral("qx2.ini"))), QByteArray("old"));
        QCOMPARE(Read(dir.filePath(QStringLiteral("qx.ini"))), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
