#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// Prints through a real spooler: cupsd with a cups-pdf queue (scripts/start-cups.sh), put back as
// it was when the test ends (scripts/stop-cups.sh). cups-pdf turns text into outlines, so the
// pages are checked as pictures.
class TestCups : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // What start-cups.sh changed; nothing when the test command had already started the spooler.
    QString SpoolerState() const { return dir.filePath(QStringLiteral("cups.state")); }

    static QStringList PdfsIn(const QString &folder)
    {
        QStringList files;
        for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) files << f.absoluteFilePath();
        return files;
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
        if (getuid() != 0) QSKIP("the spooler can only be started as root");
        QProcess start;
        start.start(QStringLiteral("bash"), {QStringLiteral(TESSALY_SOURCE_DIR "/scripts/start-cups.sh"), SpoolerState()});
        if (!start.waitForFinished(30000) || start.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("no spooler could be started: ") + QString::fromUtf8(start.readAllStandardError())));
    }

    void cleanupTestCase()
    {
        QProcess::execute(QStringLiteral("bash"), {QStringLiteral(TESSALY_SOURCE_DIR "/scripts/stop-cups.sh"), SpoolerState()});
    }

    void aLabelPrintedThroughTheSpoolerLandsInPlace()
    {
        // A black box an inch wide and half an inch high, half an inch in and a quarter down.
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *box = new TZLabelShapes;
        box->Loaded();
        panel.AddObject(box, QRect(48, 24, 96, 48));
        box->Brush()->SetColor(clBlack);
        const QString design = dir.filePath(QStringLiteral("box.qx"));
        TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());

        const QString outFolder = QDir::homePath() + QStringLiteral("/PDF");
        const QStringList before = PdfsIn(outFolder);
        QProcess cli;
        cli.start(QStringLiteral(TESSALY_CLI), {QStringLiteral("print"), design, QStringLiteral("--printer"),
                                                QStringLiteral("TessalyPDF"), QStringLiteral("--positions"), QStringLiteral("1")});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

        QString printed;
        QElapsedTimer clock;
        clock.start();
        while (printed.isEmpty() && clock.elapsed() < 60000) {
            for (const QString &file : PdfsIn(outFolder))
                if (!before.contains(file)) printed = file;
            QTest::qWait(250);
        }
        QVERIFY2(!printed.isEmpty(), "the spooler wrote no PDF");
        // cups-pdf names its file after the job's title.
        QVERIFY2(QFileInfo(printed).fileName().startsWith(QStringLiteral("Corvane")), qPrintable(printed));
        // cups-pdf may still be writing the file: wait for its end marker.
        auto whole = [&printed] {
            QFile file(printed);
            return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
        };
        clock.restart();
        while (!whole() && clock.elapsed() < 60000) QTest::qWait(250);
        QVERIFY2(whole(), "the spooler's PDF was never finished");

        QProcess raster;
        const QString stem = dir.filePath(QStringLiteral("page"));
        raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                                  QStringLiteral("-singlefile"), QStringLiteral("-png"), printed, stem});
        QVERIFY(raster.waitForFinished(60000));
        const QImage page(stem + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // Position 1: the label's corner at (0.188, 0.5) in; the box from (0.688, 0.75) to (1.688, 1.25) in.
        QVERIFY(qGray(page.pixel(59, 50)) < 64);  // inside the box
        QVERIFY(qGray(page.pixel(59, 25)) > 192); // above it
        QVERIFY(qGray(page.pixel(120, 50)) > 192); // right of it
        QFile::remove(printed);
    }
};

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
