#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The test programs run from a folder without the template catalogue, as an installed program
// does from the shared bin/.
class TestProgramFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
        OverrideProgramFolder(QString());
    }

    void aReaderOfThePreferencesMakesNoFolder()
    {
        const QString folder = home.filePath(QStringLiteral(".local/share/Tessaly"));
        QCOMPARE(PreferencesPathToRead(), folder + QStringLiteral("/QX.INI"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(PreferencesPath(), PreferencesPathToRead()); // a writer's is the same file, its folder made
        QVERIFY(QDir(folder).exists());
    }

    void anInstalledProgramWritesToTheUsersFolders()
    {
        QVERIFY(!QFile::exists(ProgramFolder() + QStringLiteral("QXTPL.dat")));
        QVERIFY(WritableFolder().startsWith(home.path()));
        QVERIFY(PreferencesPath().startsWith(home.path()));
        QCOMPARE(LabelFilesFolder(), home.filePath(QStringLiteral("Documents/Tessaly/")));
        QVERIFY(QDir(LabelFilesFolder()).exists()); // made when first asked for
    }

    void aProgramFolderOfItsOwnKeepsEverything()
    {
        QTemporaryDir own;
        OverrideProgramFolder(own.path());
        const QString folder = own.path() + u'/';
        QCOMPARE(DataFolder(), folder);
        QCOMPARE(WritableFolder(), folder);
        QCOMPARE(LabelFilesFolder(), folder);
        OverrideProgramFolder(QString());
    }
};

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
