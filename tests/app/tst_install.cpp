#include <QDir>
#include <QFileInfo>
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

    QTemporaryDir home; // the installed programs write into the user's folders: never the real ones

    QString Run(const QString &program, const QStringList &args, int *status = nullptr)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        process.setProcessEnvironment(environment);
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
                                 "share/man/man1/tessaly.1.gz", "share/man/man1/tessaly-cli.1.gz",
                                 "share/doc/tessaly/copyright", "share/doc/tessaly/changelog.gz"})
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
        // Its settings are the window's, in the user's own folder, never in the shared bin/: the
        // fine-tuning the user set in the window reaches scripted prints.
        const QString ini = home.filePath(QStringLiteral(".local/share/Tessaly/QX.INI"));
        QVERIFY(QDir().mkpath(QFileInfo(ini).path()));
        QFile settings(ini);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Printer]\r\nTopMarginNudge=7\r\n");
        settings.close();
        const QString report = Run(prefix.filePath(QStringLiteral("bin/tessaly-cli")), {QStringLiteral("info")}, &status);
        QCOMPARE(status, 0);
        QVERIFY2(report.contains(u'[' + ini + u']'), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Top:7,")), qPrintable(report));
        QVERIFY(!QFile::exists(prefix.filePath(QStringLiteral("bin/QX.INI"))));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
