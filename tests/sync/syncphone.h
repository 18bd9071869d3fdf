#pragma once

// The phone's side of a WiFi sync connection, for the tests that talk to the desktop's server.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpSocket>
#include <QtTest>

namespace SyncFixture {

// What the phone sends, and every byte the desktop answered.
class Phone
{
public:
    explicit Phone(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this]() { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        // The system completes the connection to a listening port without the desktop's event loop.
        socket.waitForConnected(5000);
    }

    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // What the desktop sent since the last take, once it ends with end.
    QByteArray takeUntil(const QByteArray &end)
    {
        if (!QTest::qWaitFor([&]() { return received.endsWith(end); }, 5000))
            return "<no answer ending with " + end + ">: " + received.right(200);
        const QByteArray answer = received;
        received.clear();
        return answer;
    }
    bool closedByDesktop()
    {
        return QTest::qWaitFor([&]() { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

    QTcpSocket socket;
    QByteArray received;
};

}
