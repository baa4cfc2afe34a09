#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "layouts/layoutstream.h"
#include "merge/mergesource.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestMergeSource : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static TMergeSource EveryOption(const QString &path)
    {
        TMergeSource source;
        source.path = path;
        source.delimiter = QStringLiteral(";");
        source.firstRowNames = false;
        source.records = QStringLiteral("1-50,60");
        source.copies = 3;
        source.copiesColumn = QStringLiteral("Anzahl Stück");
        source.dropEmptyLines = false;
        return source;
    }
    // A design of one rectangle saved at path with the source; what is read back.
    static TMergeSource SaveAndLoad(const QString &path, const TMergeSource &source, QByteArray *bytes = nullptr)
    {
        TZTessalyPanel32 panel;
        auto *shape = new TZLabelShapes;
        shape->Loaded();
        panel.AddObject(shape, QRect(10, 10, 40, 30));
        TZLabelObjectFiler().SaveToFile(panel, path, DefaultLayout().ToRecord(), source);
        QFile file(path);
        if (bytes && file.open(QIODevice::ReadOnly)) *bytes = file.readAll();
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        LabelLayout layout;
        TMergeSource read;
        read.path = QStringLiteral("not read");
        TZLabelObjectFiler().LoadFromFile(&owner, other, layout, path, &read);
        if (other.Objects().size() != 1) read.path = QStringLiteral("objects lost");
        return read;
    }
    // The source list as the file stores it, after the objects and the layout.
    static std::optional<TMergeSource> Stored(const QByteArray &bytes)
    {
        TStreamReader reader(bytes);
        QWidget owner;
        TZTessalyPanel32 panel(&owner);
        TZLabelObjectFiler().ReadObjectList(reader, &owner, panel);
        ReadLayout(reader);
        return ReadMergeSource(reader);
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }

    // Nothing follows the layout, as in every design written before sources existed.
    void aDesignWithoutASourceEndsWithItsLayout()
    {
        QByteArray bytes;
        const TMergeSource read = SaveAndLoad(dir.filePath(QStringLiteral("plain.qx")), {}, &bytes);
        QVERIFY(read.IsEmpty());
        QVERIFY(!Stored(bytes));
    }

    // The path is kept relative where the list lies with the design, so both can move together;
    // elsewhere it is kept whole. Every option comes back.
    void theSourceComesBackWithEveryOption_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stored");
        QTest::newRow("beside") << QStringLiteral("list.csv") << QStringLiteral("list.csv");
        QTest::newRow("below") << QStringLiteral("data/list.csv") << QStringLiteral("data/list.csv");
        QTest::newRow("elsewhere") << QStringLiteral("/srv/lists/list.csv") << QStringLiteral("/srv/lists/list.csv");
    }
    void theSourceComesBackWithEveryOption()
    {
        QFETCH(QString, source);
        QFETCH(QString, stored);
        const QString folder = dir.filePath(QStringLiteral("designs"));
        QDir().mkpath(folder);
        const QString whole = QDir::isAbsolutePath(source) ? source : folder + u'/' + source;
        QByteArray bytes;
        const TMergeSource read = SaveAndLoad(folder + QStringLiteral("/merged.qx"), EveryOption(whole), &bytes);
        QCOMPARE(read, EveryOption(whole));
        QCOMPARE(Stored(bytes).value_or(TMergeSource()).path, stored);
    }

    // Options a later version adds are passed over; a list that is not one is damage that leaves
    // the objects and the layout read.
    void laterOptionsArePassedOverAndADamagedListIsNamed()
    {
        const QByteArray design = TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord());
        TStreamWriter later;
        later.WriteListBegin();
        later.WriteShortText(QStringLiteral("Path"));
        later.WriteString(QStringLiteral("list.csv"));
        later.WriteShortText(QStringLiteral("SomethingNew"));
        later.WriteListBegin();
        later.WriteInteger(7);
        later.WriteListEnd();
        later.WriteShortText(QStringLiteral("Copies"));
        later.WriteInteger(2);
        later.WriteListEnd();
        const QString path = dir.filePath(QStringLiteral("later.qx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(design + later.Data());
        file.close();
        QWidget owner;
        TZTessalyPanel32 panel(&owner);
        LabelLayout layout;
        TMergeSource read;
        TZLabelObjectFiler().LoadFromFile(&owner, panel, layout, path, &read);
        QCOMPARE(read.path, dir.filePath(QStringLiteral("list.csv")));
        QCOMPARE(read.copies, 2);

        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(design + QByteArray::fromHex("01" "0450617468" "09")); // "Path" then a boolean
        file.close();
        layout = {};
        try {
            TZLabelObjectFiler().LoadFromFile(&owner, panel, layout, path, &read);
            QFAIL("a damaged source list was read as a good one");
        } catch (const TStreamDamage &damage) {
            QCOMPARE(damage.Message(), QStringLiteral("The data source of this design cannot be read."));
        }
        QVERIFY(read.IsEmpty());
        QCOMPARE(layout.TemplateName, DefaultLayout().ToRecord().TemplateName);
    }

    // A file may hold any text as the delimiter; only the three the reader knows are taken.
    void onlyKnownDelimitersReachTheReader()
    {
        TMergeSource source;
        for (const auto &[stored, taken] : {std::pair{",", ','}, {";", ';'}, {"\t", '\t'}, {"", '\0'}, {"\n", '\0'},
                                            {"\"", '\0'}, {",;", '\0'}}) {
            source.delimiter = QString::fromLatin1(stored);
            QCOMPARE(ReaderDelimiter(source), taken);
        }
    }
};

QTEST_MAIN(TestMergeSource)
#include "tst_mergesource.moc"
