/*
 * Lets a later start of the program find the first over a local socket and pass it one text. The
 * sender writes a length header followed by UTF-8 text and blocks until one acknowledgement byte
 * comes back or its time runs out. The listening side works from the event loop: it collects the
 * pieces of each connection until the frame is complete, acknowledges it and then emits the text.
 */
#include "xasingleinstance.h"

#include "logcategories.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Sent back by the running instance once it has the whole text: the sender may end at once.
const char kAck = '\x06';
// Size of the quint32 length that QDataStream writes ahead of the text, high byte first: 300 bytes
// of text are announced as 00 00 01 2C.
const int kHeaderBytes = 4;
// Dynamic property on each socket that holds its incomplete frame, so pieces from different
// connections do not mix.
const char kPropertyBuffer[] = "_xaBuffer";

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString user = qEnvironmentVariable("USERNAME");
    user.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    return user.isEmpty() ? QStringLiteral("user") : user;
#endif
}
}

XASingleInstance::XASingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
{
}

XASingleInstance::~XASingleInstance()
{
    if (m_server)
        m_server->close();
}

QString XASingleInstance::defaultServerName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("plumdeck-instance"));
    return QStringLiteral("plumdeck-instance-") + userTag();
}

bool XASingleInstance::isRunning()
{
    // While this object listens, a probe would reach its own server and take it for another
    // instance.
    if (m_server && m_server->isListening())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    const bool running = socket.waitForConnected(1000);
    qCDebug(lcPlatform) << "single instance probe" << m_serverName << "running:" << running;
    socket.abort();
    return running;
}

bool XASingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    // One deadline covers connecting, writing and waiting for the reply: with 2000 ms, 300 ms
    // spent on connecting leave 1700 ms for the rest.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        qCDebug(lcPlatform) << "no running instance to hand the argument to";
        return false;
    }

    QByteArray payload = message.toUtf8();
    // The receiver drops a frame that announces more than this, so longer text is cut instead of
    // being lost whole.
    if (payload.size() > maximumMessageBytes)
        payload.truncate(maximumMessageBytes);
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
    frame.append(payload);
    socket.write(frame);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;

    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    char ack = 0;
    // Writing alone does not count as delivery; without the acknowledgement the caller gets false,
    // even if the bytes went out.
    const bool delivered = socket.bytesAvailable() > 0 && socket.getChar(&ack) && ack == kAck;
    qCDebug(lcPlatform) << "argument handed to the running instance:" << delivered;
    socket.abort();
    return delivered;
}

bool XASingleInstance::listen()
{
    if (isListening())
        return true;
    // Created once and kept after a failure, so a repeated listen() does not connect the handlers
    // a second time.
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Only processes of the same user may talk to us.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this]() {
            while (QLocalSocket *socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                // Data may have arrived before readyRead was connected; without this read it could
                // lie there with no further signal.
                readFrom(socket);
            }
        });
    }
    // Listening may replace an existing socket file, so a live instance is asked first.
    if (isRunning()) {
        qCWarning(lcPlatform) << "another instance holds" << m_serverName;
        return false;
    }
    if (m_server->listen(m_serverName))
        return true;

    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A live instance answers; a socket left by a crashed one does not and is replaced.
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(1000)) {
            probe.abort();
            qCWarning(lcPlatform) << "another instance holds" << m_serverName;
            return false;
        }
        qCInfo(lcPlatform) << "removing a stale instance socket" << m_serverName;
        QLocalServer::removeServer(m_serverName);
        if (m_server->listen(m_serverName))
            return true;
    }
    qCWarning(lcPlatform) << "single instance server not started:" << m_server->errorString();
    return false;
}

bool XASingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void XASingleInstance::readFrom(QLocalSocket *socket)
{
    QByteArray buffer = socket->property(kPropertyBuffer).toByteArray();
    // A frame can arrive in several pieces, so the bytes kept from earlier reads go in front of
    // the new ones.
    buffer.append(socket->readAll());
    if (buffer.size() < kHeaderBytes) {
        socket->setProperty(kPropertyBuffer, buffer);
        return;
    }
    quint32 length = 0;
    QDataStream(buffer.left(kHeaderBytes)) >> length;
    // Must come before the size test below, which converts the length to int and would overflow on
    // a huge value.
    if (length > quint32(maximumMessageBytes)) {
        qCWarning(lcPlatform) << "oversized message from another instance dropped";
        socket->abort();
        return;
    }
    // A length of 10 needs 14 bytes in all; with 9 received, they are stored until the next
    // readyRead.
    if (buffer.size() < kHeaderBytes + int(length)) {
        socket->setProperty(kPropertyBuffer, buffer);
        return;
    }
    const QString message = QString::fromUtf8(buffer.mid(kHeaderBytes, int(length)));
    // Cleared so that another read on this connection cannot deliver the same text twice.
    socket->setProperty(kPropertyBuffer, QByteArray());
    // The reply goes out before the signal is emitted, so the sender does not wait for whatever
    // the connected slots do with the text.
    socket->write(&kAck, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}
