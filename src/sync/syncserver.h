#pragma once

#include <QAbstractSocket>
#include <QSqlDatabase>
#include <QString>
#include <QTcpServer>

// The WiFi sync server: the TCP server through which the mobile apps synchronise over the local
// network. It listens only while the main window controller has it listen (the WiFi setting is
// on), never through the application's proxy.
class SyncServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    // The connection every query of the sync runs on; reached by name when used, so a reopened
    // "MASTER" is picked up.
    void setDatabase(QSqlDatabase db);
    QSqlDatabase database() const;

signals:
    // A device's sync exchange ended.
    void closeConnection();

public slots:
    void readFortune();
    void displayError(QAbstractSocket::SocketError socketError);

private:
    QString m_connectionName;
};
