#include "xaprivatecloudsynccontroller.h"

#include "logcategories.h"
#include "xadbhelper.h"

#include <QTimer>

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
    , m_connectionName(QString::fromLatin1(XADBHelper::masterConnectionName()))
    , m_autoUpdateTimer(new QTimer(this))
{
}

void XAPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    if (!db.connectionName().isEmpty())
        m_connectionName = db.connectionName();
}

void XAPrivateCloudSyncController::enableAutoUpdate(int checkFrequency)
{
    m_autoUpdateTimer->setInterval(checkFrequency);
    if (hasValidSyncConnection())
        m_autoUpdateTimer->start();
}

void XAPrivateCloudSyncController::disableAutoUpdate()
{
    m_autoUpdateTimer->stop();
}

bool XAPrivateCloudSyncController::isAutoUpdateActive() const
{
    return m_autoUpdateTimer->isActive();
}

int XAPrivateCloudSyncController::autoUpdateInterval() const
{
    return m_autoUpdateTimer->interval();
}

bool XAPrivateCloudSyncController::hasValidSyncConnection()
{
    return verifySyncConnection();
}

bool XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid)
{
    const bool queued = XADBHelper::runSQLNoLog(
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"), { changetype, table, uid });
    if (!queued) {
        qCWarning(lcSync) << "could not queue" << changetype << table;
        return false;
    }
    if (verifySyncConnection())
        QTimer::singleShot(200, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
    return true;
}

bool XAPrivateCloudSyncController::verifySyncConnection()
{
    // No cloud account can be configured yet: changes stay queued.
    return false;
}

void XAPrivateCloudSyncController::dispatchProcessNextPushRequest()
{
    qCDebug(lcSync) << "push of the oldest queued change";
}
