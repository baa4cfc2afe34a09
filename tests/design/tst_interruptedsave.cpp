#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/text/textlabel.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

void FillPanel(TZTessalyPanel32 &panel, int objects)
{
    for (int i = 0; i < objects; ++i) {
        auto *label = new TZPLabel;
        label->Loaded();
        panel.AddObject(label, QRect(i % 200, i % 90, 142, 33));
        label->SetCaption(QStringLiteral("label %1").arg(i));
    }
}

// The child saves a thousand-object design (about 150 KB) with the files it may write capped at
// 64 KB: the write that crosses the cap raises SIGXFSZ, and the child kills itself there with
// SIGKILL, part-way through writing.
int SaveAndDieWhileWriting(const QString &path)
{
    TZTessalyPanel32 panel;
    FillPanel(panel, 1000);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit cap{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &cap);
    TZLabelObjectFiler().SaveToFile(panel, path, DefaultLayout().ToRecord());
    return 0; // not reached when the save is cut off
}

} // namespace

// A save killed part-way leaves the previous file whole and nothing else behind.
class TestInterruptedSave : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(scratch.path());
        RegisterLabelObjectClasses();
    }

    void aSaveKilledWhileWritingLeavesThePreviousFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.qx"));
        TZTessalyPanel32 previous;
        FillPanel(previous, 10);
        TZLabelObjectFiler().SaveToFile(previous, path, DefaultLayout().ToRecord());
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray previousBytes = before.readAll();
        before.close();

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-and-die"), path});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed, not finished

        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("design.qx")});
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), previousBytes);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--save-and-die") {
        QTemporaryDir scratch;
        OverrideProgramFolder(scratch.path());
        RegisterLabelObjectClasses();
        return SaveAndDieWhileWriting(QString::fromLocal8Bit(argv[2]));
    }
    TestInterruptedSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedsave.moc"
