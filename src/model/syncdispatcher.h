#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Where the models hand each change they wrote on to the cloud: the sync controller above them
// sets itself on the models. A change whose hand-over fails fails with it, so its caller rolls back.
class SyncDispatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Queues the change for sending; false when it could not be queued.
    virtual bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
    // The same change of many records, in order; false when one could not be queued.
    virtual bool dispatchSyncRequests(const QString &changetype, const QString &table, const QStringList &uids)
    {
        for (const QString &uid : uids) {
            if (!dispatchSyncRequest(changetype, table, uid))
                return false;
        }
        return true;
    }
};
