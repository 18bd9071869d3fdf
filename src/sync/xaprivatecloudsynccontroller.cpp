#include "xaprivatecloudsynccontroller.h"

#include "dbtransaction.h"
#include "json.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkConfigurationManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
const char kServicePath[] = "/nimbo5/";
const int kDefaultInterval = 10000;
// A change the service keeps refusing is dropped after this many refusals in a row, so that the
// rest of the queue (and the pull, which waits for an empty queue) does not wait for it forever.
const int kMaxRefusals = 8;

QString lastSyncIdText()
{
    return QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toString();
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// The whole body of a reply that arrived, decoded; success is its member "success" (false for a
// body that is not JSON).
QVariantMap readReply(QNetworkReply *reply, bool *success, QByteArray *raw = nullptr)
{
    qCDebug(lcSync) << "PROCESSING pReply";
    const QByteArray data = reply->readAll();
    qCDebug(lcSync) << "PROCESSING pReply - DATA READ ALL";
    // Replies carry the user's records and invitation addresses: only their size reaches the log.
    qCDebug(lcSync) << "reply:" << data.size() << "bytes";
    const QVariantMap map = Json::rawdecode(data);
    *success = map.value(QStringLiteral("success")).toBool();
    qCDebug(lcSync) << "SUCCESS: " << *success;
    if (raw)
        *raw = data;
    return map;
}

bool isDeletion(const QString &action)
{
    return action == QLatin1String("DELETE");
}

// Columns that take NULL instead of an empty text in a pulled record.
bool takesNull(const QString &column)
{
    static const QStringList columns = { QStringLiteral("COMPLETED_DT"), QStringLiteral("REVIEW_DT"),
                                         QStringLiteral("END_DT"),       QStringLiteral("START_DT"),
                                         QStringLiteral("REPEAT"),       QStringLiteral("SUPER_UID"),
                                         QStringLiteral("DELETED_FLAG") };
    return columns.contains(column.toUpper());
}

bool isPushedDateColumn(const QString &column)
{
    static const QStringList columns = { QStringLiteral("start_dt"),     QStringLiteral("end_dt"),
                                         QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                         QStringLiteral("repeat_dt"),    QStringLiteral("created_dt"),
                                         QStringLiteral("deleted_dt") };
    return columns.contains(column.toLower());
}
}

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
    , m_connectionName(QString::fromLatin1(XADBHelper::masterConnectionName()))
    , m_clock([]() { return QDateTime::currentDateTime(); })
    , m_network(new QNetworkAccessManager(this))
    , m_autoUpdateTimer(new QTimer(this))
{
    connect(m_autoUpdateTimer, &QTimer::timeout, this, &XAPrivateCloudSyncController::checkCloudForUpdates);
}

XAPrivateCloudSyncController::~XAPrivateCloudSyncController() = default;

void XAPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    if (!db.connectionName().isEmpty())
        m_connectionName = db.connectionName();
    m_columns.clear();
}

void XAPrivateCloudSyncController::setOnlineCheck(std::function<bool()> isOnline)
{
    m_onlineCheck = std::move(isOnline);
}

void XAPrivateCloudSyncController::setClock(std::function<QDateTime()> now)
{
    m_clock = std::move(now);
}

void XAPrivateCloudSyncController::setStepDelay(int milliseconds)
{
    m_stepDelay = qMax(0, milliseconds);
}

void XAPrivateCloudSyncController::setRequestTimeout(int milliseconds)
{
    m_requestTimeout = qMax(0, milliseconds);
}

bool XAPrivateCloudSyncController::isOnline()
{
    if (m_onlineCheck)
        return m_onlineCheck();
    // Made on first use: a run without an account never starts the system's network scan.
    if (!m_networkConfigManager) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        m_networkConfigManager = new QNetworkConfigurationManager(this);
        connect(m_networkConfigManager, &QNetworkConfigurationManager::onlineStateChanged, this,
                &XAPrivateCloudSyncController::onlineStateChanged);
        connect(m_networkConfigManager, &QNetworkConfigurationManager::updateCompleted, this,
                &XAPrivateCloudSyncController::networkConfigurationUpdateCompleted);
        m_networkConfigManager->updateConfigurations();
        QT_WARNING_POP
    }
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return m_networkConfigManager->isOnline();
    QT_WARNING_POP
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
        const QString before = m_connection.token;
        if (m_connection.token.isEmpty()) {
            QSettings settings;
            m_connection.token = settings.value(QStringLiteral("prefPrivateCloudToken")).toString();
            m_connection.server = settings.value(QStringLiteral("prefPrivateCloudServer")).toString();
            m_connection.accessUID = settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString();
            m_connection.useSSL = settings.value(QStringLiteral("prefPrivateCloudUseSSL")).toInt();
        }
        valid = !m_connection.token.isEmpty() && m_connection.token != QLatin1String("deactivated")
            && !m_connection.server.isEmpty() && !m_connection.accessUID.isEmpty();
        changed = before != m_connection.token;
        tokenSet = !m_connection.token.isEmpty();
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
        before = m_connection.token;
        m_connection.token.clear();
    }
    const bool valid = verifySyncConnection();
    bool changed;
    {
        QMutexLocker lock(&m_connectionMutex);
        changed = before != m_connection.token;
    }
    if (changed)
        emit cloudSyncConnectionStatusChanged();
    return valid;
}

XAPrivateCloudSyncController::Connection XAPrivateCloudSyncController::connection()
{
    QMutexLocker lock(&m_connectionMutex);
    return m_connection;
}

// ---------------------------------------------------------------- requests

QNetworkReply *XAPrivateCloudSyncController::postRequest(const QString &script, const QueryItems &items,
                                                         const QByteArray &body)
{
    const Connection account = connection();
    QUrl url(QLatin1String(account.useSSL != 0 ? "https://" : "http://") + account.server
                 + QLatin1String(kServicePath) + script,
             QUrl::TolerantMode);
    // Every value goes percent-encoded (UTF-8, all but the unreserved characters), the token too:
    // a "+", "&" or "=" in it would otherwise change the query.
    QUrlQuery query;
    const auto add = [&query](const QString &name, const QString &value) {
        query.addQueryItem(name, QString::fromLatin1(value.toUtf8().toPercentEncoding()));
    };
    add(QStringLiteral("TOKEN"), account.token);
    add(QStringLiteral("ACCESSUID"), account.accessUID);
    for (const auto &item : items)
        add(item.first, item.second);
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_requestTimeout);
    // The query holds the token: only the address without it reaches the log.
    qCDebug(lcSync) << "RETRIEVING: " << url.toString(QUrl::RemoveQuery);
    QNetworkReply *reply = m_network->post(request, body);
    // A certificate the system does not trust ends the request: the errors are never ignored.
    connect(reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            qCWarning(lcSync) << "NETWORK SSL ACCESS ERROR " << error.error() << error.errorString();
    });
    return reply;
}

void XAPrivateCloudSyncController::finishReply(QNetworkReply *reply)
{
    reply->close();
    reply->deleteLater();
}

void XAPrivateCloudSyncController::networkReplyCleanUp(QNetworkReply *pReply)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    const int code = pReply ? static_cast<int>(pReply->error()) : 0;
    if (pReply) {
        qCDebug(lcSync) << "NETWORK ACCESS ERROR " << code << pReply->errorString();
        finishReply(pReply);
    }
    emit cloudSyncFailed(code);
}

void XAPrivateCloudSyncController::onlineStateChanged(bool online)
{
    qCDebug(lcSync) << Q_FUNC_INFO << online;
}

void XAPrivateCloudSyncController::networkConfigurationUpdateCompleted()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!m_networkConfigManager)
        return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qCDebug(lcSync) << "_networkConfigManager->capabilities() " << m_networkConfigManager->capabilities();
    qCDebug(lcSync) << "_networkConfigManager->isOnline() " << m_networkConfigManager->isOnline();
    qCDebug(lcSync) << "_networkConfigManager->allConfigurations() "
                    << m_networkConfigManager->allConfigurations().size();
    const QNetworkConfiguration config = m_networkConfigManager->defaultConfiguration();
    qCDebug(lcSync) << "NET: " << config.isValid() << config.name() << config.bearerTypeName()
                    << config.identifier() << config.state();
    QT_WARNING_POP
}

// ---------------------------------------------------------------- timer and busy flags

void XAPrivateCloudSyncController::enableAutoUpdate(int checkFrequency)
{
    qCDebug(lcSync) << Q_FUNC_INFO << checkFrequency;
    m_autoUpdateTimer->setInterval(checkFrequency);
    if (verifySyncConnection()) {
        m_autoUpdateTimer->start();
        schedulePushStep(m_stepDelay);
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

// ---------------------------------------------------------------- push queue

const QStringList &XAPrivateCloudSyncController::syncTables()
{
    static const QStringList tables = { QStringLiteral("aiprojects"),        QStringLiteral("aicontexts"),
                                        QStringLiteral("aiitemcontext"),     QStringLiteral("aiprojectcontext"),
                                        QStringLiteral("aiattachments"),     QStringLiteral("aiitems"),
                                        QStringLiteral("aiitemsorting"),     QStringLiteral("aiitemprogress"),
                                        QStringLiteral("aiitemdependencies"), QStringLiteral("aikanbanstreams"),
                                        QStringLiteral("aisyncmembers") };
    return tables;
}

QString XAPrivateCloudSyncController::pushScript(const QString &table, const QString &action)
{
    struct Scripts
    {
        const char *table;
        const char *insert;
        const char *update;
        const char *remove;
    };
    static const Scripts scripts[] = {
        { "aiprojects", "list/create.php", "list/update.php", "list/delete.php" },
        { "aicontexts", "context/create.php", "context/update.php", nullptr },
        { "aiitemcontext", "contextassignment/create.php", "contextassignment/update.php", nullptr },
        { "aiprojectcontext", "contextassignment/create_p.php", "contextassignment/update_p.php", nullptr },
        { "aiattachments", "attachment/create.php", "attachment/update.php", "attachment/delete.php" },
        { "aiitems", "task/create.php", "task/update.php", "task/delete.php" },
        { "aiitemsorting", "sorting/create.php", "sorting/create.php", "sorting/delete.php" },
        { "aiitemprogress", "progress/create.php", "progress/create.php", "progress/delete.php" },
        { "aiitemdependencies", "taskdependencies/create.php", "taskdependencies/update.php",
          "taskdependencies/delete.php" },
        { "aikanbanstreams", "kanbanstreams/create.php", "kanbanstreams/update.php", "kanbanstreams/delete.php" },
        { "aisyncmembers", "member/create.php", "member/update.php", "member/delete.php" },
    };
    for (const Scripts &entry : scripts) {
        if (table != QLatin1String(entry.table))
            continue;
        const char *script = action == QLatin1String("INSERT") ? entry.insert
            : action == QLatin1String("UPDATE")                ? entry.update
            : isDeletion(action)                               ? entry.remove
                                                               : nullptr;
        return script ? QString::fromLatin1(script) : QString();
    }
    return QString();
}

bool XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid)
{
    qCDebug(lcSync) << Q_FUNC_INFO << changetype << table << uid;
    const bool queued = XADBHelper::runSQLNoLog(
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"), { changetype, table, uid });
    if (!queued) {
        qCWarning(lcSync) << "could not queue" << changetype << table;
        return false;
    }
    if (verifySyncConnection())
        schedulePushStep(m_stepDelay);
    return true;
}

void XAPrivateCloudSyncController::schedulePushStep(int delay)
{
    QTimer::singleShot(delay, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

int XAPrivateCloudSyncController::queueCount()
{
    const QVariant count = XADBHelper::getValueFromSQL(QStringLiteral("select count(*) from aisyncdispatch"));
    return count.isValid() ? count.toInt() : -1;
}

void XAPrivateCloudSyncController::dispatchProcessNextPushRequest()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    {
        // Test and set in one step: the step under way starts the next one.
        QMutexLocker lock(&m_pushMutex);
        if (m_pushBusy)
            return;
        m_pushBusy = true;
    }
    emit cloudSyncStatusUpdate(m_pendingPullList.size(), qMax(0, queueCount()));

    qint64 id = -1;
    QString action;
    QString table;
    QString uid;
    const QString head = QStringLiteral("select id, action, tablename, uid from aisyncdispatch order by id asc limit 1");
    const bool read = XADBHelper::runOnDatabase(XADBHelper::masterDatabase(), head, {}, [&](QSqlQuery &query) {
        if (query.next()) {
            id = query.value(0).toLongLong();
            action = query.value(1).toString();
            table = query.value(2).toString();
            uid = query.value(3).toString();
        }
    });
    if (!read) {
        // The queue stays as it is; the timer's next check tries again.
        qCWarning(lcSync) << "could not read the sync queue";
        setPushBusy(false);
        return;
    }
    if (id < 0) {
        pushRunEmpty();
        return;
    }
    qCDebug(lcSync) << "PROCESS SYNC BACKLOG: " << action << table << uid;
    const QString script = pushScript(table, action);
    if (script.isEmpty()) {
        // Nothing on the service takes this change: it would hold the queue for good.
        qCWarning(lcSync) << "no push script for" << action << table << "- change dropped";
        XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch where id = ?"), { id });
        setPushBusy(false);
        schedulePushStep(m_stepDelay);
        return;
    }
    PushJob job;
    job.table = table;
    job.uid = uid;
    job.deletion = isDeletion(action);
    if (!transferRecordFromTableToCloud(job, action, script))
        setPushBusy(false);
}

void XAPrivateCloudSyncController::pushRunEmpty()
{
    setPushBusy(false);
    // An update list still under way keeps its flag: its reply clears it.
    if (!m_listReply)
        m_listBusy = false;
    m_refusedId = -1;
    m_refusals = 0;
    qCDebug(lcSync) << "PROCESS SYNC BACKLOG: EMPTY";
    if (!m_autoUpdateTimer->isActive()) {
        if (m_restartInterval == 0)
            enableAutoUpdate(kDefaultInterval);
        else if (m_restartInterval > 0)
            enableAutoUpdate(m_restartInterval);
    }
    emit cloudSyncCompleted();
}

// Sends the record of the head change. False when nothing is under way afterwards (the caller
// clears push busy); the queue rows of a change leave only with the service's confirmation.
bool XAPrivateCloudSyncController::transferRecordFromTableToCloud(const PushJob &pushJob, const QString &changetype,
                                                                  const QString &restScript)
{
    qCDebug(lcSync) << Q_FUNC_INFO << pushJob.table << pushJob.uid << changetype << restScript;
    if (changetype.isEmpty())
        return false;
    PushJob job = pushJob;
    const QString kinds = job.deletion ? QStringLiteral("action = 'DELETE'")
                                       : QStringLiteral("(action = 'INSERT' or action = 'UPDATE')");
    // The rows this request answers for: those queued for the record so far. An edit made while
    // the request is under way gets a later id and is pushed by a step of its own.
    const QVariant lastId = XADBHelper::getValueFromSQL(
        QStringLiteral("select max(id) from aisyncdispatch where tablename = ? and uid = ? and ") + kinds,
        { job.table, job.uid });
    if (!lastId.isValid() || lastId.isNull())
        return false;
    job.lastId = lastId.toLongLong();

    QVariantMap body;
    if (job.deletion) {
        body.insert(QStringLiteral("table"), job.table);
        body.insert(QStringLiteral("uid"), job.uid);
    } else {
        // The table comes from the script table, never from the queue row as such.
        bool found = false;
        const bool read = XADBHelper::runOnDatabase(
            XADBHelper::masterDatabase(), QStringLiteral("select * from ") + job.table + QStringLiteral(" where uid = ?"),
            { job.uid }, [&](QSqlQuery &query) {
                while (query.next()) {
                    found = true;
                    const QSqlRecord record = query.record();
                    for (int i = 0; i < record.count(); ++i) {
                        const QString name = record.fieldName(i);
                        const QVariant value = query.value(i);
                        if (isPushedDateColumn(name)) {
                            const QDateTime date = XAHelper::sqlStringToUtcDateTime(value.toString());
                            body.insert(name, date.isValid() ? QVariant(date) : QVariant());
                        } else {
                            // NULL goes out as null, not as an empty text.
                            body.insert(name, value.isNull() ? QVariant() : value);
                        }
                    }
                }
            });
        if (!read)
            return false;
        if (!found) {
            // Gone locally: nothing to send for it; a queued deletion of it stays.
            qCDebug(lcSync) << "record gone, queued changes removed:" << job.table << job.uid;
            removePushedRows(job);
            setPushBusy(false);
            schedulePushStep(m_stepDelay);
            return true;
        }
    }
    return accessCloud(restScript, Json::encode(body), job);
}

bool XAPrivateCloudSyncController::accessCloud(const QString &restScript, const QString &json, const PushJob &job)
{
    qCDebug(lcSync) << Q_FUNC_INFO << restScript;
    if (!verifySyncConnection())
        return false;
    QNetworkReply *reply = postRequest(restScript, {}, json.toUtf8());
    connect(reply, &QNetworkReply::finished, this, [this, reply, job]() { replyAccessCloudRequestFinished(reply, job); });
    return true;
}

bool XAPrivateCloudSyncController::removePushedRows(const PushJob &job)
{
    const QString kinds = job.deletion ? QStringLiteral("action = 'DELETE'")
                                       : QStringLiteral("(action = 'INSERT' or action = 'UPDATE')");
    return XADBHelper::runSQLNoLog(
        QStringLiteral("delete from aisyncdispatch where tablename = ? and uid = ? and id <= ? and ") + kinds,
        { job.table, job.uid, job.lastId });
}

void XAPrivateCloudSyncController::replyAccessCloudRequestFinished(QNetworkReply *pReply, const PushJob &job)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (pReply->error() != QNetworkReply::NoError) {
        // Kept queued; the timer's next check (or the next local change) sends it again.
        networkReplyCleanUp(pReply);
        setPushBusy(false);
        return;
    }
    bool success = false;
    const QVariantMap reply = readReply(pReply, &success);
    finishReply(pReply);

    int delay = m_stepDelay;
    if (success) {
        qCDebug(lcSync) << "CONFIRMED: " << text(reply, "action") << text(reply, "table") << text(reply, "uid");
        if (!removePushedRows(job))
            qCWarning(lcSync) << "confirmed change stays queued:" << job.table << job.uid;
        m_refusedId = -1;
        m_refusals = 0;
    } else {
        m_refusals = m_refusedId == job.lastId ? m_refusals + 1 : 1;
        m_refusedId = job.lastId;
        if (m_refusals >= kMaxRefusals) {
            qCWarning(lcSync) << "change refused" << m_refusals << "times, dropped:" << job.table << job.uid;
            removePushedRows(job);
            m_refusedId = -1;
            m_refusals = 0;
        } else {
            // Tried again later and later, at most at the pace of the timer.
            const int cap = m_autoUpdateTimer->interval() > 0 ? m_autoUpdateTimer->interval() : kDefaultInterval;
            qint64 grown = m_stepDelay;
            for (int i = 1; i < m_refusals && grown < cap; ++i)
                grown *= 2;
            delay = static_cast<int>(qMin<qint64>(grown, cap));
            qCDebug(lcSync) << "change refused, tried again in" << delay << "ms";
        }
    }
    setPushBusy(false);
    schedulePushStep(delay);
}

// ---------------------------------------------------------------- pull chain

void XAPrivateCloudSyncController::checkCloudForUpdates()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: PROCESSING BACKLOG";
    if (!m_inProcessList.isEmpty() || !m_pendingPullList.isEmpty()) {
        qCDebug(lcSync).nospace() << "still processing - bailing out. (" << m_inProcessList.size() << "/"
                                  << m_pendingPullList.size() << ")";
        return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: CHECKING ACTIVE SYNC";
    const bool pushBusy = isPushBusy();
    const bool pullBusy = isPullBusy();
    if (m_checkBusy || m_listBusy || pushBusy || pullBusy) {
        qCDebug(lcSync) << "update or check ongoing - bailing out." << m_checkBusy << m_listBusy << pushBusy << pullBusy;
        return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: CHECKING NETWORK IS ACCESSIBLE";
    if (!isOnline()) {
        qCDebug(lcSync) << "network not accessible - bailing out.";
        return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: DISPATCHING CLOUD PUSH";
    const int queued = queueCount();
    if (queued != 0) {
        // Local changes leave before remote ones are fetched; the check waits for a later timeout.
        if (queued > 0)
            schedulePushStep(m_stepDelay);
        return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: CHECKING ACTIVE CLOUD CHANGES";
    m_checkBusy = true;
    QNetworkReply *reply = postRequest(QStringLiteral("updatecheck.php"),
                                       { { QStringLiteral("VERSION"), QStringLiteral("4") },
                                         { QStringLiteral("LASTID"), lastSyncIdText() } },
                                       QByteArray());
    // The check gives up on a certificate error at once (error 5, operation canceled).
    connect(reply, &QNetworkReply::sslErrors, this, [reply]() {
        if (reply->error() == QNetworkReply::NoError)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { replyCheckCloudForUpdatesRequestFinished(reply); });
}

void XAPrivateCloudSyncController::replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        m_checkBusy = false;
        return;
    }
    bool success = false;
    const QVariantMap reply = readReply(pReply, &success);
    if (success) {
        const int updates = reply.value(QStringLiteral("updates")).toInt();
        const int shared = reply.value(QStringLiteral("sharedupdates")).toInt();
        qCDebug(lcSync) << "UPDATES: " << updates << shared;
        if (updates + shared > 0)
            QTimer::singleShot(0, this, &XAPrivateCloudSyncController::processCloudUpdateList);
        m_checkBusy = false;
        if (!m_initialPushDone) {
            m_initialPushDone = true;
            schedulePushStep(m_stepDelay);
        }
    } else {
        m_checkBusy = false;
        m_initialPushDone = false;
    }
    finishReply(pReply);
}

void XAPrivateCloudSyncController::processCloudUpdateList()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!verifySyncConnection() || !m_pendingPullList.isEmpty() || !m_inProcessList.isEmpty() || m_listReply)
        return;
    m_listBusy = true;
    emit cloudSyncStarted();
    postUpdateList(false);
}

void XAPrivateCloudSyncController::processCloudMergeListPull()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    // No account, no request; one list at a time.
    if (!verifySyncConnection() || m_listReply)
        return;
    postUpdateList(true);
}

void XAPrivateCloudSyncController::postUpdateList(bool merge)
{
    const QDateTime listTime = m_clock();
    QueryItems items;
    if (!merge)
        items = { { QStringLiteral("VERSION"), QStringLiteral("4") }, { QStringLiteral("LASTID"), lastSyncIdText() } };
    QNetworkReply *reply = postRequest(QStringLiteral("updatelist.php"), items, QByteArray());
    m_listReply = reply;
    const quint64 generation = m_pullGeneration;
    connect(reply, &QNetworkReply::finished, this, [this, reply, merge, generation, listTime]() {
        replyProcessCloudUpdateListRequestFinished(reply, merge, generation, listTime);
    });
}

void XAPrivateCloudSyncController::replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply, bool merge,
                                                                            quint64 generation,
                                                                            const QDateTime &listTime)
{
    qCDebug(lcSync) << Q_FUNC_INFO << merge;
    if (m_listReply == pReply)
        m_listReply = nullptr;
    if (generation != m_pullGeneration) {
        // Asked for before a backlog reset: its entries belong to the state that was reset.
        qCDebug(lcSync) << "update list of an earlier run dropped";
        finishReply(pReply);
        m_listBusy = false;
        return;
    }
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        m_listBusy = false;
        return;
    }
    bool success = false;
    const QVariantMap reply = readReply(pReply, &success);
    if (success) {
        m_pendingPullList.clear();
        const QVariantList list = reply.value(QStringLiteral("list")).toList();
        for (const QVariant &entry : list) {
            if (entry.canConvert<QVariantMap>())
                m_pendingPullList.append(entry.toMap());
        }
        QTimer::singleShot(m_stepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPullRequest);
    }
    finishReply(pReply);
    m_listBusy = false;
    QSettings().setValue(QStringLiteral("prefPrivateCloudLastSync"), listTime);
}

void XAPrivateCloudSyncController::dispatchProcessNextPullRequest()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    {
        QMutexLocker lock(&m_pullMutex);
        if (m_pullBusy)
            return;
        if (m_pendingPullList.isEmpty())
            return;
        m_pullBusy = true;
    }
    const QVariantMap entry = m_pendingPullList.first().toMap();
    const QString table = text(entry, "tablename");
    const QString uid = text(entry, "uid");
    const QString partner = text(entry, "syncpartner");
    const QString owner = text(entry, "ownerdbname");
    const QString changetype = text(entry, "changetype");
    const QString accessUID = connection().accessUID;

    if (!table.isEmpty() && !uid.isEmpty() && partner != accessUID) {
        if (isDeletion(changetype)) {
            qCDebug(lcSync) << "DELETE" << table << uid;
            // Only sortings go at once; every other deletion reaches the desktop as an update.
            if (table == QLatin1String("aiitemsorting")
                && !XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitemsorting where uid = ?"), { uid })) {
                stopPullChain(QStringLiteral("local delete failed"), false);
            } else {
                m_pendingPullList.removeFirst();
                finalizeProcessNextPullRequest();
            }
        } else {
            qCDebug(lcSync) << table << uid;
            qCDebug(lcSync) << "UPDATES: " << entry;
            m_inProcessList.append(entry);
            m_pendingPullList.removeFirst();
            processCloudPullRecord(table, uid, owner);
        }
    } else {
        qCDebug(lcSync) << (partner == accessUID && !partner.isEmpty() ? "OWN SYNC UID - Skipping record"
                                                                        : "NO SYNC ID - Skipping record");
        m_pendingPullList.removeFirst();
        finalizeProcessNextPullRequest();
    }
    emit cloudSyncStatusUpdate(m_pendingPullList.size(), qMax(0, queueCount()));
}

void XAPrivateCloudSyncController::processCloudPullRecord(const QString &table, const QString &uid,
                                                          const QString &userdbname)
{
    qCDebug(lcSync) << Q_FUNC_INFO << table << uid << userdbname;
    if (!verifySyncConnection()) {
        stopPullChain(QStringLiteral("no valid connection"), false);
        return;
    }
    QueryItems items = { { QStringLiteral("TABLE"), table },
                         { QStringLiteral("UID"), uid },
                         { QStringLiteral("VERSION"), QStringLiteral("4") } };
    if (!userdbname.isEmpty())
        items.append({ QStringLiteral("shareddbname"), userdbname });
    QNetworkReply *reply = postRequest(QStringLiteral("readupdate.php"), items, QByteArray());
    const quint64 generation = m_pullGeneration;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation]() { replyprocessCloudPullRecordRequestFinished(reply, generation); });
}

void XAPrivateCloudSyncController::replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply, quint64 generation)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (generation != m_pullGeneration || m_inProcessList.isEmpty()) {
        // The backlog was reset while the record was on its way: it is fetched again from the start.
        qCDebug(lcSync) << "record of an earlier run dropped";
        finishReply(pReply);
        return;
    }
    if (pReply->error() != QNetworkReply::NoError) {
        qCDebug(lcSync) << "FAILED TO GET: " << pReply->url().toString(QUrl::RemoveQuery);
        networkReplyCleanUp(pReply);
        stopPullChain(QStringLiteral("fetch failed"), true);
        return;
    }
    bool success = false;
    const QVariantMap reply = readReply(pReply, &success);
    finishReply(pReply);
    const QString action = text(reply, "ACTION");
    const QString actionTable = text(reply, "ACTIONTABLE");
    const QString actionUID = text(reply, "ACTIONUID");
    qCDebug(lcSync) << "ANSWER: " << action << actionTable << actionUID;
    if (!success) {
        stopPullChain(QStringLiteral("record refused"), false);
        return;
    }

    // Applied: its change id becomes the last one applied. An answer that names no table the
    // desktop keeps, or another action, writes nothing and moves nothing.
    bool applied = false;
    const bool knownTable = syncTables().contains(actionTable);
    if (action == QLatin1String("DELETE") && knownTable) {
        if (!applyPulledDeletion(actionTable, actionUID)) {
            stopPullChain(QStringLiteral("local delete failed"), false);
            return;
        }
        applied = true;
    } else if (action == QLatin1String("UPDATE") && knownTable) {
        const QVariantList records = reply.value(QStringLiteral("record")).toList();
        bool ok = true;
        {
            // The records of one answer are written together or not at all.
            DBTransaction transaction(XADBHelper::masterDatabase());
            ok = transaction.isActive();
            for (const QVariant &record : records) {
                if (!ok)
                    break;
                if (!processInsertOrUpdateOnTable(actionTable, record.toMap(), &ok).isEmpty())
                    applied = true;
            }
            ok = ok && transaction.commit();
        }
        if (!ok) {
            stopPullChain(QStringLiteral("local write failed"), false);
            return;
        }
        applied = applied || records.isEmpty();
    } else {
        qCWarning(lcSync) << "record answer not applied:" << action << actionTable;
    }
    const QVariantMap entry = m_inProcessList.takeFirst().toMap();
    if (applied)
        storeLastSyncId(entry.value(QStringLiteral("id")).toInt());
    finalizeProcessNextPullRequest();
}

bool XAPrivateCloudSyncController::applyPulledDeletion(const QString &table, const QString &uid)
{
    // The table name is one of the synchronised tables.
    return XADBHelper::runSQLNoLog(QStringLiteral("delete from ") + table + QStringLiteral(" where uid = ?"), { uid });
}

void XAPrivateCloudSyncController::stopPullChain(const QString &reason, bool failureReported)
{
    // The failed entry and those after it are asked for again by the next check: the last sync
    // id has not moved past it.
    const QVariantMap entry = (m_inProcessList.isEmpty() ? m_pendingPullList : m_inProcessList).value(0).toMap();
    qCWarning(lcSync) << "SYNC STOPPED AT:" << text(entry, "tablename") << text(entry, "uid") << "-" << reason;
    m_inProcessList.clear();
    m_pendingPullList.clear();
    setPullBusy(false);
    if (!failureReported)
        emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}

void XAPrivateCloudSyncController::storeLastSyncId(int lid)
{
    qCDebug(lcSync) << Q_FUNC_INFO << lid;
    QSettings settings;
    if (settings.value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toInt() < lid) {
        settings.setValue(QStringLiteral("prefPrivateCloudLastSyncID"), lid);
        qCDebug(lcSync) << "SAVING NIMBO5 SYNC ID:" << lid;
    }
}

void XAPrivateCloudSyncController::finalizeProcessNextPullRequest()
{
    setPullBusy(false);
    if (!m_pendingPullList.isEmpty()) {
        QTimer::singleShot(m_stepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPullRequest);
        return;
    }
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}

// ---------------------------------------------------------------- pulled record write

const QHash<QString, QString> &XAPrivateCloudSyncController::columnsOf(const QString &table)
{
    auto it = m_columns.find(table);
    if (it == m_columns.end()) {
        QHash<QString, QString> columns;
        const QSqlRecord record = XADBHelper::masterDatabase().record(table);
        for (int i = 0; i < record.count(); ++i)
            columns.insert(record.fieldName(i).toLower(), record.fieldName(i));
        // A table that could not be read is looked at again next time.
        if (columns.isEmpty()) {
            static const QHash<QString, QString> none;
            return none;
        }
        it = m_columns.insert(table, columns);
    }
    return it.value();
}

QString XAPrivateCloudSyncController::processInsertOrUpdateOnTable(const QString &table, const QVariantMap &record, bool *ok)
{
    qCDebug(lcSync) << Q_FUNC_INFO << table;
    if (ok)
        *ok = true;
    if (record.size() <= 2)
        return QString();
    const QString uid = text(record, "uid");
    if (uid.isEmpty())
        return QString();
    const auto fail = [ok]() {
        if (ok)
            *ok = false;
    };
    // Table and column names reach the statement text, so only the desktop's own are taken.
    if (!syncTables().contains(table)) {
        qCWarning(lcSync) << "pulled record of an unknown table:" << table;
        fail();
        return QString();
    }
    const QHash<QString, QString> &columns = columnsOf(table);
    QSqlDatabase db = XADBHelper::masterDatabase();
    DBTransaction transaction(db);
    if (!transaction.isActive() || columns.isEmpty()) {
        fail();
        return uid;
    }

    QVariantMap values = record;
    if (table == QLatin1String("aisyncmembers")) {
        const QVariant deleted = values.value(QStringLiteral("deleted_flag"));
        if (values.contains(QStringLiteral("deleted_flag")) && deleted.toInt() == 1) {
            const QString project = text(values, "accessuid");
            qCDebug(lcSync) << "REMOVE SHARED PROJECT: " << project;
            const QString shared = XADBHelper::getValueFromSQL(
                                       QStringLiteral("select informonprogress from aiprojects where uid = ?"), { project })
                                       .toString();
            if (!shared.isEmpty()) {
                qCDebug(lcSync) << "SHARED PROJECT FOUND - REMOVING PROJECT CONTENTS";
                const QString tasks = QStringLiteral("(select uid from aiitems where aiprojects_uid = ?)");
                const bool removed =
                    XADBHelper::runSQLNoLog(QStringLiteral("delete from aiattachments where itemuid in ") + tasks, { project })
                    && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitemcontext where itemuid in ") + tasks, { project })
                    && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitems where aiprojects_uid = ?"), { project })
                    && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiprojects where uid = ?"), { project });
                if (!removed) {
                    fail();
                    return uid;
                }
            }
        }
        values.remove(QStringLiteral("ownerdbname"));
        values.remove(QStringLiteral("informonprogress"));
    }

    bool exists = false;
    if (!XADBHelper::runOnDatabase(db, QStringLiteral("select uid from ") + table + QStringLiteral(" where uid = ?"),
                                   { uid }, [&](QSqlQuery &query) {
                                       while (query.next()) {
                                           qCDebug(lcSync) << "Found UID: " << query.value(0).toString();
                                           exists = exists || query.value(0).toString() == uid;
                                       }
                                   })) {
        fail();
        return uid;
    }

    QStringList names;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QString name = it.key();
        if (table == QLatin1String("aiitems") && name == QLatin1String("repeatpattern"))
            name = QStringLiteral("repeat");
        if (name == QLatin1String("id") || name == QLatin1String("userdbname")
            || (exists && name == QLatin1String("uid")))
            continue;
        const QString column = columns.value(name.toLower());
        if (column.isEmpty()) {
            qCDebug(lcSync) << "pulled column not in" << table << "- left out:" << name;
            continue;
        }
        QString value;
        if (!exists && table == QLatin1String("aiattachments") && name == QLatin1String("attachment"))
            value = QString::fromUtf8(QByteArray::fromPercentEncoding(it.value().toString().toUtf8()));
        else
            value = it.value().toString();
        names << column;
        if (!value.isEmpty())
            binds << value;
        else if (takesNull(name))
            binds << QVariant(QVariant::String);
        else
            binds << QStringLiteral("");
    }
    if (names.isEmpty()) {
        transaction.commit();
        return uid;
    }
    QString sql;
    if (exists) {
        sql = QStringLiteral("update ") + table + QStringLiteral(" set ") + names.join(QStringLiteral(" = ?, "))
            + QStringLiteral(" = ? where uid = ?");
        binds << uid;
    } else {
        sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
            + QStringLiteral(") values (") + XADBHelper::placeholders(names.size()) + QStringLiteral(")");
    }
    if (!XADBHelper::runOnDatabase(db, sql, binds) || !transaction.commit()) {
        qCWarning(lcSync) << "pulled record not written:" << table << db.lastError().text();
        fail();
    }
    return uid;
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
    // The table name goes into the statement text, so only the fixed list is accepted.
    if (!mergeTables().contains(table)) {
        qCWarning(lcSync) << "not a merge table:" << table;
        return false;
    }
    // One statement for all rows of the table, in their order; a NULL uid is queued as an empty
    // one, which the push step drops.
    const bool ok = XADBHelper::runSQLNoLog(
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) select 'INSERT', cast(? as varchar(255)), "
                       "coalesce(uid, '') from ")
            + table + QStringLiteral(" order by id"),
        { table });
    if (!ok)
        qCWarning(lcSync) << "merge of" << table << "not queued";
    return ok;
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
        schedulePushStep(m_stepDelay);
    return true;
}

// ---------------------------------------------------------------- resets

bool XAPrivateCloudSyncController::clearSyncBacklog()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    const bool ok = XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch"));
    if (!ok)
        qCWarning(lcSync) << "could not empty the sync queue";
    // Lists and records still on their way belong to the state being reset: dropped on arrival.
    ++m_pullGeneration;
    m_pendingPullList.clear();
    // The chains are reset either way: a stalled push or pull must be able to start again.
    QTimer::singleShot(m_stepDelay, this, &XAPrivateCloudSyncController::_clearSyncBacklogCompleted);
    return ok;
}

void XAPrivateCloudSyncController::_clearSyncBacklogCompleted()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    m_inProcessList.clear();
    m_pendingPullList.clear();
    m_refusedId = -1;
    m_refusals = 0;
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

// ---------------------------------------------------------------- invitations

void XAPrivateCloudSyncController::checkForInvitations()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    // Only the newest list counts: one still on its way is given up, so the list arrives once.
    if (QNetworkReply *earlier = m_invitationListReply.data()) {
        m_invitationListReply = nullptr;
        earlier->abort();
    }
    QNetworkReply *reply = postRequest(QStringLiteral("invitationlist.php"), {}, QByteArray());
    m_invitationListReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { replyCheckForInvitationsRequestFinished(reply); });
}

void XAPrivateCloudSyncController::replyCheckForInvitationsRequestFinished(QNetworkReply *pReply)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (pReply != m_invitationListReply) {
        finishReply(pReply);
        return;
    }
    m_invitationListReply = nullptr;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        return;
    }
    bool success = false;
    QByteArray data;
    readReply(pReply, &success, &data);
    finishReply(pReply);
    if (success)
        emit invitationListUpdated(data);
}

void XAPrivateCloudSyncController::acceptInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << Q_FUNC_INFO << aisyncmembers_uid << targetdbname;
    _processInvitation(QStringLiteral("ACCEPT"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::declineInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << Q_FUNC_INFO << aisyncmembers_uid << targetdbname;
    _processInvitation(QStringLiteral("DECLINE"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::removeInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << Q_FUNC_INFO << aisyncmembers_uid << targetdbname;
    _processInvitation(QStringLiteral("REMOVE"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::_processInvitation(QString actionType, QString aisyncmembers_uid,
                                                      QString targetdbname)
{
    qCDebug(lcSync) << Q_FUNC_INFO << actionType << aisyncmembers_uid << targetdbname;
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    QVariantMap body;
    body.insert(QStringLiteral("actionType"), actionType);
    body.insert(QStringLiteral("actionUID"), aisyncmembers_uid);
    body.insert(QStringLiteral("actionDBName"), targetdbname);
    QNetworkReply *reply = postRequest(QStringLiteral("invitation/process.php"),
                                       { { QStringLiteral("ACTION"), QStringLiteral("PROCESS") } },
                                       Json::encode(body).toUtf8());
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { replyProcessInvitationRequestFinished(reply); });
}

void XAPrivateCloudSyncController::replyProcessInvitationRequestFinished(QNetworkReply *pReply)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    if (pReply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(pReply);
        return;
    }
    bool success = false;
    readReply(pReply, &success);
    finishReply(pReply);
    // Whatever the answer: the list is fetched again and shows the service's state.
    emit invitationListChanged();
}
