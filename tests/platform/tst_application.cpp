/*
 * Checks that an exception escaping a queued event handler reaches the user as a message, and that
 * the event loop keeps dispatching afterwards.
 */
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/profilefile.h"

#include <QTimer>
#include <QtTest>

// The application's last boundary: an error thrown by an event handler ends that event only.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void anErrorInAHandlerIsShownAndTheLoopGoesOn()
    {
        QStringList messages;
        // Only the third callable of the responder is set, so the thrown error's text is expected
        // to arrive through it.
        SetMessageResponder({{}, {}, [&](const QString &t) { messages << t; }});
        // The throwing timer runs first. The 5 ms timer can set later only if the loop survived
        // the throw.
        QTimer::singleShot(0, [] { throw TProfileWriteError(QStringLiteral("/nowhere/QX.INI")); });
        bool later = false;
        QTimer::singleShot(5, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(messages, QStringList{QStringLiteral("Unable to write to /nowhere/QX.INI")});
        // The lambda captures the local list by reference, so it is cleared before that list is
        // destroyed.
        SetMessageResponder({});
    }
};

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
