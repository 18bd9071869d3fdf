/*
 * Runs a small HTTP/1.1 server inside the test process, over TLS or plain. incomingConnection()
 * wires a socket to readFrom(), which cuts the byte stream into whole requests, records each one
 * and hands it to answer(). There the reply comes from the script's queue, else from the
 * responder, else it is a 404, and it goes out at once, after a delay or on release(). All this
 * runs on the event loop of the double's thread, so a test that blocks that thread without running
 * the loop gets no answers.
 */
#include "cloudservicedouble.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Both members stay null when openssl fails, which is how certificatesAvailable() can tell.
struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

// A self-signed certificate for 127.0.0.1, made with the openssl tool into a temp folder.
Identity makeIdentity(const QString &name)
{
    // Static, so both identities share one folder, which is deleted with its key files as the
    // process exits.
    static QTemporaryDir folder;
    const QString key = folder.filePath(name + QStringLiteral(".key"));
    const QString cert = folder.filePath(name + QStringLiteral(".pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1/O=") + name,
                    QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost") });
    Identity identity;
    // waitForFinished() is false for a program that could not start as well as for one still
    // running after 30 seconds, so a machine without openssl ends up here too.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        qWarning("openssl could not make a test certificate: %s", openssl.readAllStandardError().constData());
        return identity;
    }
    QFile certFile(cert);
    QFile keyFile(key);
    if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
        identity.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
        identity.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    }
    return identity;
}

// Both identities are made at the first call, whichever is asked for, and then kept, so
// trustTestCertificate() installs the same certificate the sockets present. None would get the
// untrusted one, but incomingConnection() returns before asking.
const Identity &identity(CloudServiceDouble::Certificate which)
{
    static const Identity trusted = makeIdentity(QStringLiteral("trusted"));
    static const Identity untrusted = makeIdentity(QStringLiteral("untrusted"));
    return which == CloudServiceDouble::Certificate::Trusted ? trusted : untrusted;
}
}

// A missing item gives an empty string just as an empty one does; hasItem() tells them apart. A
// plus sign stays a plus, as QUrlQuery does not read it as a space.
QString CloudServiceDouble::Request::item(const QString &name) const
{
    return QUrlQuery(QString::fromLatin1(rawQuery)).queryItemValue(name, QUrl::FullyDecoded);
}

bool CloudServiceDouble::Request::hasItem(const QString &name) const
{
    return QUrlQuery(QString::fromLatin1(rawQuery)).hasQueryItem(name);
}

CloudServiceDouble::CloudServiceDouble(Certificate certificate, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(certificate)
{
    m_clock.start();
    // With no port given the system picks a free one, so several doubles can run side by side;
    // server() reads it back.
    listen(QHostAddress::LocalHost);
}

CloudServiceDouble::~CloudServiceDouble() = default;

bool CloudServiceDouble::certificatesAvailable()
{
    return QSslSocket::supportsSsl() && !identity(Certificate::Trusted).key.isNull()
        && !identity(Certificate::Untrusted).key.isNull();
}

void CloudServiceDouble::trustTestCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the default CA list instead of adding to it, and reaches only connections set up
    // afterwards, so it has to run before the client connects.
    configuration.setCaCertificates({ identity(Certificate::Trusted).certificate });
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QString CloudServiceDouble::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

void CloudServiceDouble::setReply(const QString &script, const QByteArray &json)
{
    Reply reply;
    reply.body = json;
    // Drops whatever was still queued for the script, where enqueue() appends: setReply() and then
    // enqueue() gives this body once and the enqueued reply from then on.
    m_replies[script] = { reply };
}

void CloudServiceDouble::enqueue(const QString &script, const Reply &reply)
{
    m_replies[script].append(reply);
}

void CloudServiceDouble::setResponder(std::function<Reply(const Request &)> responder)
{
    m_responder = std::move(responder);
}

QList<CloudServiceDouble::Request> CloudServiceDouble::requestsFor(const QString &script) const
{
    QList<Request> found;
    for (const Request &request : requests) {
        if (request.script == script)
            found << request;
    }
    return found;
}

void CloudServiceDouble::incomingConnection(qintptr handle)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    connect(socket, &QSslSocket::readyRead, this, [this, socket]() { readFrom(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A client that refuses the certificate ends the handshake; the socket just goes.
    connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
    // Without startServerEncryption() a QSslSocket works as a plain TCP socket, so the same
    // reading and writing code serves HTTP.
    if (m_certificate == Certificate::None)
        return;
    const Identity &id = identity(m_certificate);
    socket->setLocalCertificate(id.certificate);
    socket->setPrivateKey(id.key);
    socket->startServerEncryption();
}

void CloudServiceDouble::readFrom(QSslSocket *socket)
{
    // Requests come one after the other on a kept-alive connection; the buffer holds what has
    // come of the next one.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    // One read may bring part of a request or several. With the head ending at offset 100 and a
    // content-length of 20, a request needs 124 bytes; with fewer the loop stops and the bytes
    // wait for the next readyRead.
    forever {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        int length = 0;
        Request request;
        for (const QByteArray &line : lines.mid(1)) {
            // Split at the first colon only, since a value may hold more of them. trimmed() also
            // takes off the carriage return left by splitting at line feeds.
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toInt();
            else if (name == "content-type")
                request.contentType = value;
            else if (name == "authorization")
                request.authorization = value;
        }
        if (buffer.size() < headEnd + 4 + length)
            break;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        const int mark = target.indexOf('?');
        const QByteArray path = mark < 0 ? target : target.left(mark);
        request.rawQuery = mark < 0 ? QByteArray() : target.mid(mark + 1);
        request.script = QString::fromUtf8(path);
        const QString prefix = QStringLiteral("/nimbo5/");
        if (request.script.startsWith(prefix))
            request.script = request.script.mid(prefix.size());
        request.body = buffer.mid(headEnd + 4, length);
        request.receivedAt = m_clock.elapsed();
        buffer = buffer.mid(headEnd + 4 + length);
        requests << request;
        m_maxOpen = qMax(m_maxOpen, ++m_open);
        emit requestReceived(request.script);
        answer(socket, request);
    }
    socket->setProperty("buffer", buffer);
}

void CloudServiceDouble::answer(QSslSocket *socket, const Request &request)
{
    Reply reply;
    reply.status = 404;
    // A script not seen before gets an empty list here, which counts as no replies, so the
    // responder or the 404 above applies. With two replies queued the first request takes one; the
    // other is copied, not taken, and stays.
    QList<Reply> &queued = m_replies[request.script];
    if (!queued.isEmpty())
        reply = queued.size() > 1 ? queued.takeFirst() : queued.first();
    else if (m_responder)
        reply = m_responder(request);
    // Leaves before m_open goes down, so a hanging request counts as open for the rest of the
    // double's life.
    if (reply.hang)
        return;
    const QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size())
        + (reply.encoding.isEmpty() ? QByteArray() : "\r\nContent-Encoding: " + reply.encoding)
        + "\r\nConnection: keep-alive\r\n\r\n" + reply.body;
    // The client may be gone when a delayed or held reply is due. The pointer is then null and
    // nothing is written, but the request still stops counting as open.
    QPointer<QSslSocket> target(socket);
    const auto send = [this, target, response]() {
        --m_open;
        if (target)
            target->write(response);
    };
    const int delay = reply.delay;
    // The delay starts when this runs, so for a held reply it counts from release(), not from the
    // request's arrival.
    const auto go = [this, send, delay]() {
        if (delay > 0)
            QTimer::singleShot(delay, this, send);
        else
            send();
    };
    if (reply.held)
        m_held[request.script].append(go);
    else
        go();
}

bool CloudServiceDouble::release(const QString &script)
{
    // take() empties the list before anything is sent, so a second release() does not send the
    // same replies again.
    const QList<std::function<void()>> held = m_held.take(script);
    for (const std::function<void()> &go : held)
        go();
    return !held.isEmpty();
}
