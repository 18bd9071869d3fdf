/*
 * Serves canned HTTP replies on the loopback interface. Each connection gathers its bytes until
 * the request head is complete, then the path is looked up in the table the test filled, one
 * response is written and the connection is closed. What a connection has received so far is kept
 * on its socket as dynamic properties, so several can be open at once.
 */
#include "qmlhttpdouble.h"

#include <QQmlEngine>
#include <QTcpSocket>

QmlHttpDouble::QmlHttpDouble(QObject *parent)
    : QObject(parent)
{
    // No port is given, so the system picks a free one and url() reads it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void QmlHttpDouble::registerQmlType()
{
    qmlRegisterType<QmlHttpDouble>("Plumdeck.Test", 1, 0, "HttpDouble");
}

QString QmlHttpDouble::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void QmlHttpDouble::setReply(const QString &path, int status, const QString &body, bool sendLength)
{
    m_replies.insert(path, { status, body.toUtf8(), sendLength });
}

void QmlHttpDouble::setRedirect(const QString &path, const QString &location, int status)
{
    m_replies.insert(path, { status, QByteArray(), true, location.toUtf8() });
}

void QmlHttpDouble::clear()
{
    m_replies.clear();
    m_requests.clear();
}

void QmlHttpDouble::serve(QTcpSocket *socket)
{
    // The whole head is there once the blank line has come.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    // The head may come in pieces, so the bytes so far stay on the socket; the served mark keeps
    // later bytes from being answered again.
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("served").toBool())
        return;
    socket->setProperty("served", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // The query is part of the key: "GET /a?b=1 HTTP/1.1" looks up "/a?b=1".
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
    m_requests << path;
    const Reply reply = m_replies.value(path);
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (!reply.location.isEmpty())
        response += "Location: " + reply.location + "\r\n";
    // Without a length, the closing connection marks the end of the body.
    if (reply.sendLength)
        response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += "\r\n" + reply.body;
    socket->write(response);
    socket->disconnectFromHost();
    emit requested(path);
}
