#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QTimer;

// The cloud sync controller. Until an account is configured it only queues local changes in
// aisyncdispatch, oldest first, for a later push.
class XAPrivateCloudSyncController : public QObject
{
    Q_OBJECT
public:
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr);

    // Queues one change; false when the queue row could not be written.
    bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid);
    bool verifySyncConnection();
    bool hasValidSyncConnection();

    // The connection the controller's statements use ("MASTER", reached by name when it runs).
    void setDatabase(QSqlDatabase db);

    // The periodic sync: the interval is kept; the timer runs only while an account is valid.
    void enableAutoUpdate(int checkFrequency);
    void disableAutoUpdate();
    bool isAutoUpdateActive() const;
    int autoUpdateInterval() const;

signals:
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStarted();
    void cloudSyncStatusUpdate();
    void cloudSyncFailed(int errorCode);
    void cloudSyncCompleted();
    void reloadAfterSyncCompleted();
    void invitationListUpdated();
    void invitationListChanged();

private slots:
    void dispatchProcessNextPushRequest();

private:
    QString m_connectionName;
    QTimer *m_autoUpdateTimer = nullptr;
};
