#pragma once

#include <QObject>
#include <QString>

// Where the models hand each change they wrote on to the cloud: the sync controller above them
// sets itself on the models. A change whose hand-over fails fails with it, so its caller rolls back.
class SyncDispatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Queues the change for sending; false when it could not be queued.
    virtual bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
};
