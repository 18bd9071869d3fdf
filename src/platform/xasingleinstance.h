#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Single-instance guard on a local socket of the user's own: the first process listens, a later
// start finds it, may hand it one text and ends. A socket left behind by a crashed instance is
// recognised (nobody answers on it) and replaced.
class XASingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit XASingleInstance(const QString &serverName = defaultServerName(), QObject *parent = nullptr);
    ~XASingleInstance() override;

    // Per user: a socket in the user's runtime folder, else a name that carries the user id.
    static QString defaultServerName();
    QString serverName() const { return m_serverName; }

    // True when a running instance accepts a connection on the server name.
    bool isRunning();
    // Hands the text to the running instance; true once it acknowledged the text within timeoutMs.
    bool sendMessage(const QString &message, int timeoutMs);
    // Starts answering later starts. False when another live instance holds the name.
    bool listen();
    bool isListening() const;

    // Largest text accepted from another process.
    static constexpr int maximumMessageBytes = 64 * 1024;

signals:
    void messageReceived(const QString &message);

private:
    void readFrom(QLocalSocket *socket);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
};
