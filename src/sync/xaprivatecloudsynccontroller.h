#pragma once

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QTimer;

// The cloud sync controller: queues local changes in aisyncdispatch, oldest first, keeps the cloud
// account read from the settings and runs the merge upload and the resets of the sync state.
class XAPrivateCloudSyncController : public QObject
{
    Q_OBJECT
public:
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr);

    // Queues one change; false when the queue row could not be written.
    bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid);

    // True when the cached account (token, server, access uid) is usable. The settings are read
    // only while no token is cached; reloadSyncConnection forgets it and reads them again.
    bool verifySyncConnection(bool autoOpenConnection = false);
    bool hasValidSyncConnection();
    bool reloadSyncConnection();

    // The connection the controller's statements use ("MASTER", reached by name when it runs).
    void setDatabase(QSqlDatabase db);

    // The periodic sync: the interval is kept; the timer runs only while an account is valid.
    void enableAutoUpdate(int checkFrequency);
    void disableAutoUpdate();
    bool isAutoUpdateActive() const;
    int autoUpdateInterval() const;

    // The tables a merge uploads, referenced rows before the rows that refer to them.
    static const QStringList &mergeTables();
    // Uids of every row of one merge table (soft-deleted rows included); ok is false when the
    // table is not a merge table or the select failed.
    QStringList uidListForTable(const QString &table, bool *ok = nullptr);

    // Resets of the sync state. Each returns false when a statement failed (nothing of that
    // statement's batch is kept then).
    bool clearSyncBacklog();
    void resetLastSyncId();
    bool resetSyncMember();
    bool removeSharedProjects();

public slots:
    void dispatchProcessNextPushRequest();
    void checkCloudForUpdates();
    // Queues every row of the merge tables as an INSERT and starts the push chain.
    bool processCloudMergeList();

signals:
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStarted();
    void cloudSyncStatusUpdate(int pull, int push);
    void cloudSyncFailed(int errorCode);
    void cloudSyncCompleted();
    void reloadAfterSyncCompleted();
    void invitationListUpdated();
    void invitationListChanged();

private slots:
    void _clearSyncBacklogCompleted();
    bool _processCloudMergeListForTable(const QString &table);

private:
    void setPushBusy(bool busy);
    bool isPushBusy();
    void setPullBusy(bool busy);
    bool isPullBusy();

    QString m_connectionName;

    QMutex m_connectionMutex;
    QString m_token;
    QString m_server;
    QString m_accessUID;
    int m_useSSL = 0;

    QVariantList m_pendingPullList;
    QVariantList m_inProcessList;

    // What a push run that empties the queue does with a stopped timer: 0 restarts it with the
    // default interval, a positive value with that interval, a negative one leaves it stopped.
    int m_restartInterval = -1;
    QTimer *m_autoUpdateTimer = nullptr;
    bool m_checkBusy = false;
    bool m_listBusy = false;

    QMutex m_pushMutex;
    bool m_pushBusy = false;
    QMutex m_pullMutex;
    bool m_pullBusy = false;
};
