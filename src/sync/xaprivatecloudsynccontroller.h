#pragma once

#include <QObject>
#include <QString>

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

private slots:
    void dispatchProcessNextPushRequest();
};
