#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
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

    // A black box an inch wide and half an inch high, half an inch in and a quarter down.
    QString BoxDesign()
    {
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *box = new TZLabelShapes;
        box->Loaded();
        panel.AddObject(box, QRect(48, 24, 96, 48));
        box->Brush()->SetColor(clBlack);
        const QString design = dir.filePath(QStringLiteral("box.qx"));
        TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());
        return design;
    }

    // Prints through the queue with tessaly-cli and waits for the spooler's finished PDF; empty
    // (after a failed check) when there is none.
    QString PrintThroughQueue(const QStringList &arguments, const QByteArray &input = {})
    {
        const QString outFolder = QDir::homePath() + QStringLiteral("/PDF");
        const QStringList before = PdfsIn(outFolder);
        QProcess cli;
        cli.start(QStringLiteral(TESSALY_CLI),
                  QStringList{QStringLiteral("print")} + arguments + QStringList{QStringLiteral("--printer"), QStringLiteral("TessalyPDF")});
        cli.write(input);
        cli.closeWriteChannel();
        [&] {
            QVERIFY(cli.waitForFinished(60000));
            QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        }();
        if (cli.exitCode() != 0) return {};
        QString printed;
        QElapsedTimer clock;
        clock.start();
        while (printed.isEmpty() && clock.elapsed() < 60000) {
            for (const QString &file : PdfsIn(outFolder))
                if (!before.contains(file)) printed = file;
            QTest::qWait(250);
        }
        // cups-pdf may still be writing the file: wait for its end marker.
        auto whole = [&printed] {
            QFile file(printed);
            return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
        };
        clock.restart();
        while (!printed.isEmpty() && !whole() && clock.elapsed() < 60000) QTest::qWait(250);
        return whole() ? printed : QString();
    }

    // A page of the spooler's PDF at 50 dpi, grey.
    QImage Page(const QString &pdf, int page)
    {
        QProcess raster;
        const QString stem = dir.filePath(QStringLiteral("page"));
        QFile::remove(stem + QStringLiteral(".png"));
        raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                                  QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                  QString::number(page), QStringLiteral("-singlefile"),
                                                  QStringLiteral("-png"), pdf, stem});
        raster.waitForFinished(60000);
        return QImage(stem + QStringLiteral(".png"));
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
        const QString printed = PrintThroughQueue({BoxDesign(), QStringLiteral("--positions"), QStringLiteral("1")});
        QVERIFY2(!printed.isEmpty(), "the spooler wrote no finished PDF");
        // cups-pdf names its file after the job's title.
        QVERIFY2(QFileInfo(printed).fileName().startsWith(QStringLiteral("Corvane")), qPrintable(printed));
        const QImage page = Page(printed, 1);
        QVERIFY(!page.isNull());
        // Position 1: the label's corner at (0.188, 0.5) in; the box from (0.688, 0.75) to (1.688, 1.25) in.
        QVERIFY(qGray(page.pixel(59, 50)) < 64);  // inside the box
        QVERIFY(qGray(page.pixel(59, 25)) > 192); // above it
        QVERIFY(qGray(page.pixel(120, 50)) > 192); // right of it
        QFile::remove(printed);
    }

    // A list on standard input with copies from a column: 29 records of one copy and one of
    // three make 32 labels, a whole sheet and two on the next.
    void aListPrintsThroughTheSpoolerOverAsManySheets()
    {
        QByteArray list = "Name;Copies\r\n";
        for (int n = 1; n <= 30; ++n) list += "N" + QByteArray::number(n) + (n == 30 ? ";3\r\n" : ";1\r\n");
        const QString printed = PrintThroughQueue({BoxDesign(), QStringLiteral("--data"), QStringLiteral("-"),
                                                   QStringLiteral("--copies-from"), QStringLiteral("Copies")},
                                                  list);
        QVERIFY2(!printed.isEmpty(), "the spooler wrote no finished PDF");
        const QImage second = Page(printed, 2);
        QVERIFY(!second.isNull());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {printed});
        QVERIFY(info.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages: +2\n"))));
        // On the second sheet positions 1 and 2 (2.765 in apart) hold a box, position 3 none.
        QVERIFY(qGray(second.pixel(59, 50)) < 64);
        QVERIFY(qGray(second.pixel(59 + 138, 50)) < 64);
        QVERIFY(qGray(second.pixel(59 + 276, 50)) > 192);
        QFile::remove(printed);
    }
};

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
