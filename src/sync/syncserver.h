#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

class AIAlertViewer;
class QTcpSocket;

// The WiFi sync server: the TCP server through which the mobile apps synchronise over the local
// network. It listens only while the main window controller has it listen (the WiFi setting is
// on), never through the application's proxy.
//
// A phone runs one exchange as a dialogue of UTF-8 text lines: "+FIRST SYNC" draws a confirmation
// code, "+GET SYNC <partner>" fetches the desktop's changes as one document, "+PUSH SYNC" ...
// "-PUSH SYNC" pushes the phone's, then attachments travel one document at a time until
// "-PUSH ATTACHMENTS" ends the exchange. A partner without a recorded sync is served only once the
// user allows it in the alert window, and a "+GET SYNC" without a name is refused; a connection
// that was not served "+GET SYNC" pushes and fetches nothing. One connection is served at a time,
// the newest; nothing here blocks. An ended connection gets a bounded time to take its last answer.
// A push that could not be saved, wholly or in part, is told to the user in the alert window.
class SyncServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxDocumentSize = qint64(256) * 1024 * 1024;
    static constexpr int defaultPairingTimeout = 120000;
    // How long an ended connection may take to read what it was sent, and how many may wait at once.
    static constexpr int defaultDrainTimeout = 30000;
    static constexpr int defaultMaxDrainingConnections = 4;
    // The longest partner name (the column of aisync).
    static constexpr int maxPartnerNameLength = 200;
    // The most texts a notice keeps.
    static constexpr int maxNotices = 5;

    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    // The connection every query of the sync runs on; reached by name when used, so a reopened
    // "MASTER" is picked up.
    void setDatabase(QSqlDatabase db);
    QSqlDatabase database() const;

    // The largest line and pushed document in bytes; past it the connection is closed and nothing
    // of the document is applied.
    void setMaxDocumentSize(qint64 bytes) { m_maxDocumentSize = bytes; }
    // How long a new partner waits for the user's answer before it is refused (ms).
    void setPairingTimeout(int milliseconds);
    void setDrainLimits(int milliseconds, int connections);

    // Stops listening and ends every connection at once: the served one and those still taking
    // their last answer.
    void shutDown();

    // The window that shows the confirmation code and asks about a new partner; made when first
    // needed.
    AIAlertViewer *alertViewer();
    QString syncPartner() const { return m_syncPartner; }
    QStringList serverSideAttachmentList() const { return m_serverSideAttachmentList; }

signals:
    // A device's sync exchange ended (also when it went away after changing the database).
    void closeConnection();

public slots:
    void readFortune();
    void displayError(QAbstractSocket::SocketError socketError);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private slots:
    void pairingAnswered(bool allowed);
    void clientDisconnected();

private:
    void processLines();
    // False when the line ended the connection.
    bool handleLine(const QByteArray &line);
    void sendConfirmationCode();
    void getSync(const QString &partner);
    void serveGetSync(const QString &partner);
    // Ends the exchange unserved, for a library that could not be read, and tells the user.
    void failExchange(const QString &partner);
    void pushDocument(const QByteArray &document);
    // False when the document grew too large and the connection ended.
    bool appendToPushBuffer(const QByteArray &line);
    // Ends the connection for a line or document larger than m_maxDocumentSize, and tells the user.
    void refuseOversized();
    // Shows a notice about an exchange in the alert window; it stays until the user closes it, and
    // later texts join it (after it, or before it when first), a text already there not again.
    // A code or question shown meanwhile gives the window back to it when it goes.
    void tell(const QStringList &texts, bool first = false);
    void showNotice();
    void clearNotices();
    // The code or question has gone: the notice it covered comes back.
    void noticeBack();
    void alertVisibilityChanged(bool visible);
    void write(const QByteArray &bytes);
    // Ends the served connection: finished (the exchange's last command) or dropped (refused,
    // too large, replaced). The views reload when the connection changed the database.
    void endClient(bool finished);
    // Lets an ended socket send what it still holds, within the drain limits.
    void drain(QTcpSocket *socket);

    QString m_connectionName;
    QPointer<QTcpSocket> m_client;
    QByteArray m_inbox;           // bytes received and not yet handled; a partial line at its end
    int m_scanFrom = 0;           // where the search for the next line end goes on
    QByteArray m_pushBuffer;
    bool m_receiving = false;
    bool m_getSyncServed = false; // this connection was served "+GET SYNC": it may push and fetch
    bool m_changedDatabase = false;
    bool m_awaitingPairing = false;
    QString m_pendingPartner;
    QString m_syncPartner;
    QString m_exchangeStamp;      // when the changes document of "+GET SYNC" was built
    qint64 m_exchangeLogMark = -1; // the newest change-log row that document covered
    int m_confirmationCode = -1; // drawn by this connection's "+FIRST SYNC"; -1: none
    bool m_codeShown = false;     // the alert window shows a confirmation code, no notice
    bool m_noticeShown = false;   // the alert window shows the notices
    struct Notice {
        QString text;
        quint64 order;            // when it was told
    };
    QList<Notice> m_notices;      // the texts of the notice, in the order shown, until the user closes it
    quint64 m_noticesTold = 0;
    int m_noticesLeftOut = 0;     // older texts that gave way to newer ones
    QStringList m_serverSideAttachmentList;
    qint64 m_maxDocumentSize = defaultMaxDocumentSize;
    QTimer m_pairingTimer;
    int m_drainTimeout = defaultDrainTimeout;
    int m_maxDraining = defaultMaxDrainingConnections;
    QList<QPointer<QTcpSocket>> m_draining; // oldest first
    AIAlertViewer *m_alertViewer = nullptr;
};
