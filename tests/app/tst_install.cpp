#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Installs the build into a scratch prefix, as "cmake --install build --prefix PREFIX" does, and
// checks what lands where and that the installed program finds its data there.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir prefix;

    static QString Run(const QString &program, const QStringList &args, int *status = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        process.waitForFinished(120000);
        if (status) *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAll());
    }

private slots:
    void initTestCase()
    {
        int status = -1;
        const QString out = Run(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(TESSALY_BUILD_DIR),
                                                          QStringLiteral("--prefix"), prefix.path()}, &status);
        QVERIFY2(status == 0, qPrintable(out));
    }

    void everythingLandsInItsPlace()
    {
        for (const char *path : {"bin/tessaly", "bin/tessaly-cli", "share/tessaly/QXTPL.dat", "share/tessaly/stockart",
                                 "share/tessaly/bmbrush/marble.bmp", "share/tessaly/Textures/bricks.bmp",
                                 "share/applications/tessaly.desktop", "share/mime/packages/tessaly.xml",
                                 "share/icons/hicolor/scalable/apps/tessaly.svg",
                                 "share/icons/hicolor/scalable/mimetypes/application-x-tessaly-label.svg",
                                 "share/man/man1/tessaly-cli.1"})
            QVERIFY2(QFile::exists(prefix.filePath(QString::fromLatin1(path))), path);
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/tessaly"))).isExecutable());
    }

    void theDesktopEntryAndTheFileTypeAreValid()
    {
        int status = -1;
        const QString out = Run(QStringLiteral("desktop-file-validate"),
                                {prefix.filePath(QStringLiteral("share/applications/tessaly.desktop"))}, &status);
        QVERIFY2(status == 0 && out.trimmed().isEmpty(), qPrintable(out));
        // The MIME database takes the package and knows the label files by name.
        const QString mime = prefix.filePath(QStringLiteral("share/mime"));
        const QString update = Run(QStringLiteral("update-mime-database"), {mime}, &status);
        QVERIFY2(status == 0, qPrintable(update)); // it only notes that the scratch folder is not searched
        QFile globs(mime + QStringLiteral("/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QVERIFY(globs.readAll().contains("application/x-tessaly-label:*.qx"));
    }

    void theInstalledProgramFindsItsData()
    {
        // The catalogue is not beside the installed program but in share/tessaly.
        int status = -1;
        const QString out = Run(prefix.filePath(QStringLiteral("bin/tessaly-cli")), {QStringLiteral("templates")}, &status);
        QCOMPARE(status, 0);
        QVERIFY2(out.contains(QStringLiteral("Avery 5160 Address")), qPrintable(out.left(300)));
        // Its settings go to the user's own folder, never to the shared bin/.
        const QString report = Run(prefix.filePath(QStringLiteral("bin/tessaly-cli")), {QStringLiteral("info")}, &status);
        QCOMPARE(status, 0);
        QVERIFY(report.contains(QStringLiteral("QX.INI]")));
        QVERIFY2(!report.contains(prefix.filePath(QStringLiteral("bin/QX.INI"))), qPrintable(report));
        QVERIFY(!QFile::exists(prefix.filePath(QStringLiteral("bin/QX.INI"))));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
