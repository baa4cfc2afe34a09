/*
 * Keeps one running copy per user by means of a local socket. Acquire first tries to connect as a
 * client; if a copy answers, it sends that copy one request line and returns false, otherwise this
 * copy becomes the server. On the server side each complete line received becomes
 * ActivationRequested, followed by OpenRequested with the decoded path for open requests.
 */
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace {
// One request a line: "raise", or "open " and the file's path in base64 (paths may hold any
// character, line breaks included).
const QByteArray kRaiseRequest = "raise";
// Base64 text holds no line break, so any path fits on one request line.
const QByteArray kOpenRequest = "open ";
constexpr int kTimeoutMs = 2000;
}

TJustOne::TJustOne(QString name, QObject *parent) : QObject(parent), name_(std::move(name)) {}

TJustOne::~TJustOne() = default;

QString TJustOne::DefaultName()
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The executable's file name, a dash and the numeric user id, e.g. "app-1000", so different
    // users get different guards.
    return exe + u'-' + QString::number(getuid());
}

bool TJustOne::Acquire(const QString &fileToOpen)
{
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        // Any copy that accepts the connection within two seconds counts as running.
        if (probe.waitForConnected(kTimeoutMs)) {
            probe.write(fileToOpen.isEmpty() ? kRaiseRequest + '\n'
                                             : kOpenRequest + fileToOpen.toUtf8().toBase64() + '\n');
            // Waits for the request to be sent before disconnecting.
            probe.waitForBytesWritten(kTimeoutMs);
            probe.disconnectFromServer();
            return false;
        }
    }
    // Nobody answered: whatever socket is left belongs to a copy that crashed.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    // Limits access to the socket to the same user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &TJustOne::OnNewConnection);
    // Failing to listen only loses the guard; the program itself still runs.
    server_->listen(name_);
    return true;
}

void TJustOne::OnNewConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        // Each socket deletes itself once the other copy hangs up.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only whole lines are handled; a partial line waits for the next readyRead, and lines
            // that match neither request are ignored.
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (line == kRaiseRequest) {
                    emit ActivationRequested();
                } else if (line.startsWith(kOpenRequest)) {
                    emit ActivationRequested();
                    emit OpenRequested(QString::fromUtf8(QByteArray::fromBase64(line.mid(kOpenRequest.size()))));
                }
            }
        });
    }
}

void BringToFront(QWidget *window)
{
    if (!window) return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
