#include "platform/singleinstance.h"

#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// The guard's socket lives in the temporary folder, which each test points at a scratch folder
// of its own, for this process and for the copies of the program it starts.
class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    QString programName() const { return QStringLiteral("tessaly-") + QString::number(getuid()); }

private slots:
    void initTestCase() { qputenv("TMPDIR", tmp.path().toLocal8Bit()); }

    void aSecondStartEndsAndRaisesTheFirst()
    {
        TJustOne first(programName());
        QVERIFY(first.Acquire());
        QWidget window;
        window.showMinimized();
        connect(&first, &TJustOne::ActivationRequested, &window, [&window] { BringToFront(&window); });
        QSignalSpy raised(&first, &TJustOne::ActivationRequested);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TESSALY_EXE), {});
        QVERIFY(second.waitForStarted());
        // Serve the guard while the second copy talks to it.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isMinimized());
    }

    void aSecondStartHandsItsFileToTheFirst()
    {
        TJustOne first(programName());
        QVERIFY(first.Acquire());
        QSignalSpy opened(&first, &TJustOne::OpenRequested);
        const QString file = tmp.filePath(QStringLiteral("odd name\nwith a line break.qx"));
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TESSALY_EXE), {file});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), file);
    }

    void aGuardLeftByACrashedCopyDoesNotBlock()
    {
        const QString name = QStringLiteral("stale-guard-test");
        // A socket file nobody listens on, as a killed copy leaves it.
        QFile stale(tmp.filePath(name));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        TJustOne next(name);
        QVERIFY(next.Acquire());
        TJustOne another(name);
        QVERIFY(!another.Acquire()); // and the new guard really holds
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
