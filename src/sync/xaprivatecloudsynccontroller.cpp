#include "xaprivatecloudsynccontroller.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QMutexLocker>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {
// Every push and pull step starts this long after the slot that schedules it has returned.
const int kStepDelay = 200;
}

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
    , m_connectionName(QString::fromLatin1(XADBHelper::masterConnectionName()))
    , m_autoUpdateTimer(new QTimer(this))
{
    connect(m_autoUpdateTimer, &QTimer::timeout, this, &XAPrivateCloudSyncController::checkCloudForUpdates);
}

void XAPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    if (!db.connectionName().isEmpty())
        m_connectionName = db.connectionName();
}

// ---------------------------------------------------------------- account connection

bool XAPrivateCloudSyncController::verifySyncConnection(bool autoOpenConnection)
{
    Q_UNUSED(autoOpenConnection)
    qCDebug(lcSync) << Q_FUNC_INFO;
    bool changed;
    bool valid;
    bool tokenSet;
    {
        QMutexLocker lock(&m_connectionMutex);
        const QString before = m_token;
        if (m_token.isEmpty()) {
            QSettings settings;
            m_token = settings.value(QStringLiteral("prefPrivateCloudToken")).toString();
            m_server = settings.value(QStringLiteral("prefPrivateCloudServer")).toString();
            m_accessUID = settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString();
            m_useSSL = settings.value(QStringLiteral("prefPrivateCloudUseSSL")).toInt();
        }
        valid = !m_token.isEmpty() && m_token != QLatin1String("deactivated") && !m_server.isEmpty()
            && !m_accessUID.isEmpty();
        changed = before != m_token;
        tokenSet = !m_token.isEmpty();
    }
    // The token is a secret: only whether it is set and whether it changed.
    qCDebug(lcSync) << "TOKEN CHECK: set" << tokenSet << "changed" << changed << "valid" << valid;
    if (changed)
        emit cloudSyncConnectionStatusChanged();
    return valid;
}

bool XAPrivateCloudSyncController::hasValidSyncConnection()
{
    return verifySyncConnection(false);
}

bool XAPrivateCloudSyncController::reloadSyncConnection()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    QString before;
    {
        QMutexLocker lock(&m_connectionMutex);
        before = m_token;
        m_token.clear();
    }
    const bool valid = verifySyncConnection();
    bool changed;
    {
        QMutexLocker lock(&m_connectionMutex);
        changed = before != m_token;
    }
    if (changed)
        emit cloudSyncConnectionStatusChanged();
    return valid;
}

// ---------------------------------------------------------------- timer and busy flags

void XAPrivateCloudSyncController::enableAutoUpdate(int checkFrequency)
{
    qCDebug(lcSync) << Q_FUNC_INFO << checkFrequency;
    m_autoUpdateTimer->setInterval(checkFrequency);
    if (verifySyncConnection()) {
        m_autoUpdateTimer->start();
        QTimer::singleShot(kStepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
    }
}

void XAPrivateCloudSyncController::disableAutoUpdate()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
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

void XAPrivateCloudSyncController::setPushBusy(bool busy)
{
    QMutexLocker lock(&m_pushMutex);
    m_pushBusy = busy;
}

bool XAPrivateCloudSyncController::isPushBusy()
{
    QMutexLocker lock(&m_pushMutex);
    return m_pushBusy;
}

void XAPrivateCloudSyncController::setPullBusy(bool busy)
{
    QMutexLocker lock(&m_pullMutex);
    m_pullBusy = busy;
}

bool XAPrivateCloudSyncController::isPullBusy()
{
    QMutexLocker lock(&m_pullMutex);
    return m_pullBusy;
}

// ---------------------------------------------------------------- push and pull

bool XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid)
{
    const bool queued = XADBHelper::runSQLNoLog(
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"), { changetype, table, uid });
    if (!queued) {
        qCWarning(lcSync) << "could not queue" << changetype << table;
        return false;
    }
    if (verifySyncConnection())
        QTimer::singleShot(kStepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
    return true;
}

void XAPrivateCloudSyncController::dispatchProcessNextPushRequest()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (isPushBusy()) {
        qCDebug(lcSync) << "push step under way";
        return;
    }
    // The upload of queued changes is not available yet: they stay queued.
    qCDebug(lcSync) << "push of the oldest queued change not available; queue kept";
}

void XAPrivateCloudSyncController::checkCloudForUpdates()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!m_pendingPullList.isEmpty() || !m_inProcessList.isEmpty() || m_checkBusy || m_listBusy || isPushBusy()
        || isPullBusy()) {
        qCDebug(lcSync) << "sync under way - no update check";
        return;
    }
    qCDebug(lcSync) << "update check not available";
}

// ---------------------------------------------------------------- merge upload

const QStringList &XAPrivateCloudSyncController::mergeTables()
{
    static const QStringList tables = { QStringLiteral("aicontexts"),     QStringLiteral("aiprojects"),
                                        QStringLiteral("aiprojectcontext"), QStringLiteral("aiitems"),
                                        QStringLiteral("aiitemcontext"),  QStringLiteral("aiattachments") };
    return tables;
}

QStringList XAPrivateCloudSyncController::uidListForTable(const QString &table, bool *ok)
{
    qCDebug(lcSync) << "QStringList XAPrivateCloudSyncController::uidListForTable(QString table)" << table;
    QStringList uids;
    if (ok)
        *ok = false;
    // The table name goes into the statement text, so only the fixed list is accepted.
    if (!mergeTables().contains(table)) {
        qCWarning(lcSync) << "not a merge table:" << table;
        return uids;
    }
    QSqlDatabase db = XADBHelper::masterDatabase();
    if (!db.isOpen()) {
        qCWarning(lcSync) << "no database for the merge of" << table;
        return uids;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::execQuery(query, QStringLiteral("select uid from ") + table))
        return uids;
    while (query.next()) {
        // A NULL uid is queued as an empty one, which the push step drops.
        const QString uid = query.value(0).toString();
        uids.append(uid.isNull() ? QStringLiteral("") : uid);
        qCDebug(lcSync) << "Found UID: " << uids.constLast();
    }
    if (ok)
        *ok = true;
    return uids;
}

bool XAPrivateCloudSyncController::_processCloudMergeListForTable(const QString &table)
{
    qCDebug(lcSync) << Q_FUNC_INFO << table;
    QSqlDatabase db = XADBHelper::masterDatabase();
    DBTransaction transaction(db);
    if (!transaction.isActive()) {
        qCWarning(lcSync) << "merge of" << table << "not queued: no transaction";
        return false;
    }
    bool ok = false;
    const QStringList uids = uidListForTable(table, &ok);
    if (!ok)
        return false;
    // One prepared statement for every row of the table.
    const QString sql = QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)");
    qCDebug(lcSql).noquote() << "SQL: " + sql;
    QSqlQuery insert(db);
    if (!insert.prepare(sql)) {
        qCWarning(lcSync) << "merge of" << table << "not queued:" << insert.lastError().text();
        return false;
    }
    for (const QString &uid : uids) {
        insert.bindValue(0, QStringLiteral("INSERT"));
        insert.bindValue(1, table);
        insert.bindValue(2, uid);
        if (!insert.exec()) {
            qCWarning(lcSync) << "merge of" << table << "not queued:" << insert.lastError().text();
            return false;
        }
    }
    return transaction.commit();
}

bool XAPrivateCloudSyncController::processCloudMergeList()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return false;
    }
    m_listBusy = true;
    emit cloudSyncStarted();
    bool ok;
    {
        // All tables or none: a partly queued merge would upload rows without what they refer to.
        DBTransaction transaction(XADBHelper::masterDatabase());
        ok = transaction.isActive();
        for (const QString &table : mergeTables()) {
            if (!ok)
                break;
            ok = _processCloudMergeListForTable(table);
        }
        ok = ok && transaction.commit();
    }
    if (!ok) {
        qCWarning(lcSync) << "merge upload failed; nothing was queued";
        // Nothing will be pushed for it, so the update check must not stay blocked.
        m_listBusy = false;
        return false;
    }
    m_restartInterval = 0;
    if (verifySyncConnection())
        QTimer::singleShot(kStepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
    return true;
}

// ---------------------------------------------------------------- resets

bool XAPrivateCloudSyncController::clearSyncBacklog()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    const bool ok = XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch"));
    if (!ok)
        qCWarning(lcSync) << "could not empty the sync queue";
    // The chains are reset either way: a stalled push or pull must be able to start again.
    QTimer::singleShot(kStepDelay, this, &XAPrivateCloudSyncController::_clearSyncBacklogCompleted);
    return ok;
}

void XAPrivateCloudSyncController::_clearSyncBacklogCompleted()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    m_inProcessList.clear();
    m_pendingPullList.clear();
    setPushBusy(false);
    setPullBusy(false);
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}

void XAPrivateCloudSyncController::resetLastSyncId()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    QSettings settings;
    settings.remove(QStringLiteral("prefPrivateCloudLastSyncID"));
}

bool XAPrivateCloudSyncController::resetSyncMember()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    const bool ok = XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncmembers"));
    if (!ok)
        qCWarning(lcSync) << "could not remove the sync members";
    return ok;
}

bool XAPrivateCloudSyncController::removeSharedProjects()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    QSqlDatabase db = XADBHelper::masterDatabase();
    if (!db.isOpen()) {
        qCWarning(lcSync) << "no database for the removal of shared projects";
        return false;
    }
    QStringList uids;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, QStringLiteral("select uid from aiprojects where (informonprogress is not null "
                                                         "and informonprogress <> '')")))
            return false;
        while (query.next())
            uids.append(query.value(0).toString());
    }
    qCDebug(lcSync) << "FOUND SHARED PROJECTS: " << uids.size();
    bool allRemoved = true;
    for (const QString &uid : uids) {
        // A project goes with its tasks or not at all; the other projects are still tried.
        DBTransaction transaction(db);
        QSqlQuery tasks(db);
        QSqlQuery project(db);
        const bool ok = transaction.isActive()
            && XADBHelper::execQuery(tasks, QStringLiteral("delete from aiitems where aiprojects_uid=?"), { uid })
            && XADBHelper::execQuery(project, QStringLiteral("delete from aiprojects where uid=?"), { uid })
            && transaction.commit();
        if (!ok) {
            qCWarning(lcSync) << "could not remove the shared project" << uid;
            allRemoved = false;
        }
    }
    return allRemoved;
}
