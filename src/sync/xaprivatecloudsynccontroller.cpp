#include "xaprivatecloudsynccontroller.h"

#include "columnfit.h"
#include "dbtransaction.h"
#include "json.h"
#include "logcategories.h"
#include "statementcache.h"
#include "taskdependants.h"
#include "xabasehelper.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkConfigurationManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace {
// Writes of the account settings so far (from 1): a check reads them only when this moved, not
// for each queued change.
std::atomic<quint64> s_accountWrites { 1 };

// The type id PostgreSQL gives character(n) (bpchar).
constexpr int kPostgresCharacterType = 1042;

const char kServicePath[] = "/nimbo5/";
const int kDefaultInterval = 10000;
// A change the service keeps refusing is set aside after this many refusals in a row, so that the
// rest of the queue does not wait for it forever. It stays queued and shown, and is sent again
// with the next change of its record.
const int kMaxRefusals = 8;
// A pulled change that cannot be applied is skipped after this many tries (one per check).
const int kMaxPullFailures = 3;
// Set-aside changes are aiconfig rows "<prefix><queue id>" holding the service's reason.
const char kSetAsidePrefix[] = "cloudsync.setaside.";
const char kTooLargeProperty[] = "plumdeckReplyTooLarge";

QString setAsideIds()
{
    const int start = int(sizeof(kSetAsidePrefix)); // one past the prefix, counted from 1
    return QStringLiteral("(select cast(substr(ckey, %1) as integer) from aiconfig where ckey like '%2%')")
        .arg(start)
        .arg(QLatin1String(kSetAsidePrefix));
}

QString queueNotWrittenText()
{
    return XAPrivateCloudSyncController::tr("the sync queue could not be written");
}

QString lastSyncIdText()
{
    return QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toString();
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// What the service said when it refused: its reason as one short line.
QString reasonOf(const QVariantMap &reply)
{
    for (const char *key : { "reason", "message", "error" }) {
        const QString reason = text(reply, key).simplified();
        if (!reason.isEmpty())
            return reason.left(200);
    }
    return QString();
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

// A pulled record marked deleted, as the desktop deletes projects and contexts; the service's
// columns may come in either case.
bool markedDeleted(const QVariantMap &record)
{
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key().compare(QLatin1String("deleted_flag"), Qt::CaseInsensitive) == 0)
            return it.value().toDouble() != 0;
    }
    return false;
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
    : SyncDispatcher(parent)
    , m_connectionName(QString::fromLatin1(XADBHelper::masterConnectionName()))
    , m_clock([]() { return QDateTime::currentDateTime(); })
    , m_autoUpdateTimer(new QTimer(this))
    , m_mergeRetry(new QTimer(this))
    , m_pushRetry(new QTimer(this))
{
    connect(m_autoUpdateTimer, &QTimer::timeout, this, &XAPrivateCloudSyncController::checkCloudForUpdates);
    m_mergeRetry->setSingleShot(true);
    connect(m_mergeRetry, &QTimer::timeout, this, &XAPrivateCloudSyncController::processCloudMergeList);
    m_pushRetry->setSingleShot(true);
    connect(m_pushRetry, &QTimer::timeout, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

XAPrivateCloudSyncController::~XAPrivateCloudSyncController() = default;

void XAPrivateCloudSyncController::setDatabase(QSqlDatabase db)
{
    if (!db.connectionName().isEmpty())
        m_connectionName = db.connectionName();
    m_columns.clear();
    m_setAsideStale = true;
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

void XAPrivateCloudSyncController::setMaxReplySize(qint64 bytes)
{
    m_maxReplySize = qMax<qint64>(1, bytes);
}

void XAPrivateCloudSyncController::limitReplySize(QNetworkReply *reply, qint64 maxBytes)
{
    // Given up as soon as it is known to be too large: a large reply is never held whole.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if ((received > maxBytes || total > maxBytes) && !tooLarge(reply)) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

bool XAPrivateCloudSyncController::tooLarge(const QNetworkReply *reply)
{
    return reply->property(kTooLargeProperty).toBool();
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
        const quint64 writes = s_accountWrites.load();
        if (m_connection.token.isEmpty() && m_accountRead != writes) {
            m_accountRead = writes;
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

void XAPrivateCloudSyncController::accountSettingsChanged()
{
    ++s_accountWrites;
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
        m_accountRead = 0;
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
    // Made on first use: a network manager starts the system's network scan (the bearer plugins,
    // which ask the network daemons over D-Bus and wait for their answers).
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->post(request, body);
    limitReplySize(reply, m_maxReplySize);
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
    QString problem;
    if (pReply) {
        // Never the reply's error text: it holds the whole address, the token in its query.
        problem = describeFailure(pReply);
        qCDebug(lcSync) << "NETWORK ACCESS ERROR " << code << problem << pReply->url().toString(QUrl::RemoveQuery);
        finishReply(pReply);
    }
    reportFailure(code, problem);
}

QString XAPrivateCloudSyncController::describeFailure(QNetworkReply *reply) const
{
    if (tooLarge(reply))
        return tr("the reply was too large");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300))
        return tr("server answered %1").arg(status.toInt());
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return tr("the reply was not from the cloud service");
    case QNetworkReply::HostNotFoundError:
        return tr("server not found");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
        return tr("no connection to the server");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return tr("no answer from the server");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("the server's certificate was not accepted");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return tr("no network connection");
    default:
        return tr("network error %1").arg(int(reply->error()));
    }
}

bool XAPrivateCloudSyncController::takeServiceReply(QNetworkReply *reply, QVariantMap *map, QByteArray *raw)
{
    if (tooLarge(reply)) {
        qCDebug(lcSync) << "NETWORK ACCESS ERROR: reply too large";
        finishReply(reply);
        reportFailure(QNetworkReply::UnknownContentError, tr("the reply was too large"));
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        networkReplyCleanUp(reply);
        return false;
    }
    // A redirect, or a page that is not JSON (a captive portal, a maintenance page), is no answer
    // of the service: a transport failure, never a refusal.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QByteArray data;
    QString problem;
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300)) {
        problem = describeFailure(reply);
    } else {
        qCDebug(lcSync) << "PROCESSING pReply";
        data = reply->read(m_maxReplySize + 1);
        qCDebug(lcSync) << "PROCESSING pReply - DATA READ ALL";
        // Replies carry the user's records and invitation addresses: only their size reaches the log.
        qCDebug(lcSync) << "reply:" << data.size() << "bytes";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (data.size() > m_maxReplySize)
            problem = tr("the reply was too large");
        else if (error.error != QJsonParseError::NoError || !document.isObject())
            problem = tr("the reply was not from the cloud service");
    }
    if (!problem.isEmpty()) {
        qCDebug(lcSync) << "NETWORK ACCESS ERROR " << status.toInt() << problem;
        finishReply(reply);
        reportFailure(QNetworkReply::UnknownContentError, problem);
        return false;
    }
    *map = Json::rawdecode(data);
    qCDebug(lcSync) << "SUCCESS: " << map->value(QStringLiteral("success")).toBool();
    if (raw)
        *raw = data;
    return true;
}

void XAPrivateCloudSyncController::reportFailure(int code, const QString &problem)
{
    if (!problem.isEmpty() && problem != m_failure) {
        m_failure = problem;
        refreshState();
    }
    emit cloudSyncFailed(code);
}

void XAPrivateCloudSyncController::clearFailure()
{
    if (m_failure.isEmpty())
        return;
    m_failure.clear();
    refreshState();
}

int XAPrivateCloudSyncController::setAsideCount()
{
    readSetAside();
    return m_setAside;
}

void XAPrivateCloudSyncController::readSetAside()
{
    // Those whose queued rows have gone since (a later change of the record was confirmed, a
    // reset) are forgotten first. Each is looked up by its id, not against a list of every id of
    // the queue; compared as text, and only a key of the prefix reaches the cast.
    XADBHelper::runSQLNoLog(QStringLiteral("delete from aiconfig where ckey like '%1%' and not exists "
                                           "(select 1 from aisyncdispatch d where d.id = case when ckey like '%1%' "
                                           "then cast(substr(ckey, %2) as integer) end "
                                           "and cast(d.id as varchar(20)) = substr(ckey, %2))")
                                .arg(QLatin1String(kSetAsidePrefix))
                                .arg(int(sizeof(kSetAsidePrefix))));
    QSet<QPair<QString, QString>> records;
    const bool read = XADBHelper::runOnDatabase(
        XADBHelper::masterDatabase(),
        QStringLiteral("select distinct tablename, uid from aisyncdispatch where id in ") + setAsideIds(), {},
        [&records](QSqlQuery &query) {
            while (query.next())
                records.insert({ query.value(0).toString(), query.value(1).toString() });
        });
    m_setAsideRecords = records;
    m_setAside = records.size();
    if (m_setAside > 0)
        m_setAsideReason = XADBHelper::getValueFromSQL(QStringLiteral("select value from aiconfig where ckey like '%1%' "
                                                                      "order by id desc limit 1")
                                                           .arg(QLatin1String(kSetAsidePrefix)))
                               .toString();
    // Unread, it is read again with the next refresh.
    m_setAsideStale = !read;
}

void XAPrivateCloudSyncController::refreshState()
{
    // The clean-up and the count read the set-aside rows again: only when they may have changed.
    if (m_setAsideStale)
        readSetAside();
    QStringList lines;
    if (!m_failure.isEmpty()) {
        lines << tr("Sync failed: %1 - retrying").arg(m_failure);
        const int waiting = queueCount();
        if (waiting == 1)
            lines << tr("1 change waiting");
        else if (waiting > 1)
            lines << tr("%1 changes waiting").arg(waiting);
    }
    if (m_setAside > 0) {
        const QString reason = m_setAsideReason.isEmpty() ? tr("no reason given") : m_setAsideReason;
        lines << (m_setAside == 1 ? tr("1 change refused: %1").arg(reason)
                                  : tr("%1 changes refused: %2").arg(m_setAside).arg(reason));
    }
    if (!m_retryingReason.isEmpty())
        lines << tr("A change from the cloud not applied yet: %1 - retrying").arg(m_retryingReason);
    if (m_skippedPulls > 0) {
        lines << (m_skippedPulls == 1
                      ? tr("1 change from the cloud not applied: %1").arg(m_skippedReason)
                      : tr("%1 changes from the cloud not applied: %2").arg(m_skippedPulls).arg(m_skippedReason));
    }
    if (m_overLocalChanges > 0) {
        lines << (m_overLocalChanges == 1
                      ? tr("1 change from the cloud not taken: the record, or what it holds, was also changed here, "
                           "and the change made here is what the cloud gets")
                      : tr("%1 changes from the cloud not taken: the records, or what they hold, were also changed "
                           "here, and the changes made here are what the cloud gets")
                            .arg(m_overLocalChanges));
    }
    if (m_keptTasks > 0) {
        lines << (m_keptTasks == 1
                      ? tr("1 changed task of a project no longer shared with you was moved to the Inbox")
                      : tr("%1 changed tasks of a project no longer shared with you were moved to the Inbox").arg(m_keptTasks));
    }
    if (m_shortenedTexts > 0)
        lines << (m_shortenedTexts == 1
                      ? tr("1 text from the cloud was longer than the database takes and was shortened here; the "
                           "cloud keeps it whole")
                      : tr("%1 texts from the cloud were longer than the database takes and were shortened here; the "
                           "cloud keeps them whole")
                            .arg(m_shortenedTexts));
    if (m_liftedFromDeleted > 0) {
        lines << (m_liftedFromDeleted == 1
                      ? tr("1 project changed here, inside a project deleted elsewhere, was moved to the top of the library")
                      : tr("%1 projects changed here, inside a project deleted elsewhere, were moved to the top of the library")
                            .arg(m_liftedFromDeleted));
    }
    if (m_liftedContextsFromDeleted > 0) {
        lines << (m_liftedContextsFromDeleted == 1
                      ? tr("1 context changed here, inside a context deleted elsewhere, was moved to the top of the library")
                      : tr("%1 contexts changed here, inside a context deleted elsewhere, were moved to the top of the library")
                            .arg(m_liftedContextsFromDeleted));
    }
    if (m_movedFromDeleted > 0) {
        lines << (m_movedFromDeleted == 1
                      ? tr("1 changed task of a project deleted elsewhere was moved to the Inbox")
                      : tr("%1 changed tasks of a project deleted elsewhere were moved to the Inbox").arg(m_movedFromDeleted));
    }
    const QString statusText = lines.join(QLatin1Char('\n'));
    if (statusText == m_statusText)
        return;
    m_statusText = statusText;
    emit cloudSyncStateChanged(m_statusText);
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
        // Changes set aside in an earlier session are shown from the start.
        m_setAsideStale = true;
        refreshState();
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
    changesQueued();
    return true;
}

bool XAPrivateCloudSyncController::dispatchSyncRequests(const QString &changetype, const QString &table,
                                                        const QStringList &uids)
{
    qCDebug(lcSync) << Q_FUNC_INFO << changetype << table << uids.size();
    if (uids.isEmpty())
        return true;
    QSqlDatabase db = XADBHelper::masterDatabase();
    bool queued = db.isOpen();
    if (queued) {
        DBTransaction transaction(db, DBTransaction::JoinOpen);
        CachedStatement statement(db, QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"));
        QVariantList values { changetype, table, QVariant() };
        for (int i = 0; queued && i < uids.size(); ++i) {
            values[2] = uids.at(i);
            queued = statement.exec(values);
        }
        if (queued && transaction.isActive())
            queued = transaction.commit();
    }
    if (!queued) {
        qCWarning(lcSync) << "could not queue" << uids.size() << changetype << table;
        return false;
    }
    changesQueued();
    return true;
}

void XAPrivateCloudSyncController::changesQueued()
{
    if (verifySyncConnection())
        schedulePushStep(m_stepDelay);
    // While pushes fail the count of waiting changes is shown.
    if (!m_failure.isEmpty())
        refreshState();
}

void XAPrivateCloudSyncController::schedulePushStep(int delay)
{
    QTimer::singleShot(delay, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

void XAPrivateCloudSyncController::queueNotRead()
{
    // One retry at a time: the timer's checks schedule steps of their own as well.
    const int interval = m_autoUpdateTimer->interval() > 0 ? m_autoUpdateTimer->interval() : kDefaultInterval;
    m_pushRetry->start(interval);
    m_queueReadFailing = true;
    reportFailure(0, tr("the changes waiting to be sent could not be read"));
}

void XAPrivateCloudSyncController::queueNotWritten()
{
    // Taken again at once, over and over, the change would hold back the pull unseen: taken again
    // at the timer's pace, and shown.
    m_pushFailing = true;
    setPushBusy(false);
    m_pushRetry->start(m_autoUpdateTimer->interval() > 0 ? m_autoUpdateTimer->interval() : kDefaultInterval);
    reportFailure(0, queueNotWrittenText());
}

void XAPrivateCloudSyncController::queueReadAgain()
{
    if (!m_queueReadFailing)
        return;
    m_queueReadFailing = false;
    m_pushRetry->stop();
    // Only the read failure: a failure of the service since then stays shown.
    if (m_failure == tr("the changes waiting to be sent could not be read"))
        clearFailure();
}

int XAPrivateCloudSyncController::queueCount()
{
    // The whole queue less its set-aside rows, found by id: a count of the whole table reads no
    // row, where "not in" tested every row of the queue.
    const QVariant count = XADBHelper::getValueFromSQL(
        QStringLiteral("select (select count(*) from aisyncdispatch) - (select count(*) from aisyncdispatch where id in ")
        + setAsideIds() + QStringLiteral(")"));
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
    // Changes set aside after the service refused them for good are not sent again by themselves.
    const QString head = QStringLiteral("select id, action, tablename, uid from aisyncdispatch where id not in ")
        + setAsideIds() + QStringLiteral(" order by id asc limit 1");
    const bool read = XADBHelper::runOnDatabase(XADBHelper::masterDatabase(), head, {}, [&](QSqlQuery &query) {
        if (query.next()) {
            id = query.value(0).toLongLong();
            action = query.value(1).toString();
            table = query.value(2).toString();
            uid = query.value(3).toString();
        }
    });
    if (!read) {
        qCWarning(lcSync) << "could not read the sync queue";
        setPushBusy(false);
        queueNotRead();
        return;
    }
    if (id < 0) {
        queueReadAgain();
        pushRunEmpty();
        return;
    }
    qCDebug(lcSync) << "PROCESS SYNC BACKLOG: " << action << table << uid;
    const QString script = pushScript(table, action);
    if (script.isEmpty()) {
        // Nothing on the service takes this change: it would hold the queue for good.
        qCWarning(lcSync) << "no push script for" << action << table << "- change dropped";
        if (!XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch where id = ?"), { id })) {
            // Left in the queue, it would be taken again step after step, unseen.
            queueNotWritten();
            return;
        }
        // Only the queue's own failure is over: one of the service stays shown.
        if (m_failure == queueNotWrittenText())
            clearFailure();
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
    m_pushFailing = false;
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
    if (!lastId.isValid()) {
        qCWarning(lcSync) << "could not read the queued changes of" << job.table << job.uid;
        queueNotRead();
        return false;
    }
    if (lastId.isNull()) {
        // Gone since the head was read (a reset): the next step reads the queue again.
        setPushBusy(false);
        schedulePushStep(m_stepDelay);
        return true;
    }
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
                        } else if (!value.isNull() && record.field(i).typeID() == kPostgresCharacterType
                                   && query.driver()->dbmsType() == QSqlDriver::PostgreSQL) {
                            // PostgreSQL pads character(n) with blanks, which are no part of the value.
                            QString text = value.toString();
                            while (text.endsWith(QLatin1Char(' ')))
                                text.chop(1);
                            body.insert(name, text);
                        } else {
                            // NULL goes out as null, not as an empty text.
                            body.insert(name, value.isNull() ? QVariant() : value);
                        }
                    }
                }
            });
        if (!read) {
            qCWarning(lcSync) << "could not read the record to push:" << job.table << job.uid;
            queueNotRead();
            return false;
        }
        if (!found) {
            // Gone locally: nothing to send for it; a queued deletion of it stays.
            qCDebug(lcSync) << "record gone, queued changes removed:" << job.table << job.uid;
            queueReadAgain();
            if (!removePushedRows(job)) {
                queueNotWritten();
                return true;
            }
            // Only the queue's own failure is over: one of the service stays shown.
            if (m_failure == queueNotWrittenText())
                clearFailure();
            setPushBusy(false);
            schedulePushStep(m_stepDelay);
            return true;
        }
    }
    queueReadAgain();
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
    const bool removed = XADBHelper::runSQLNoLog(
        QStringLiteral("delete from aisyncdispatch where tablename = ? and uid = ? and id <= ? and ") + kinds,
        { job.table, job.uid, job.lastId });
    // Set-aside rows of the record went with them.
    if (removed && m_setAsideRecords.contains({ job.table, job.uid }))
        m_setAsideStale = true;
    return removed;
}

void XAPrivateCloudSyncController::replyAccessCloudRequestFinished(QNetworkReply *pReply, const PushJob &job)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    QVariantMap reply;
    if (!takeServiceReply(pReply, &reply)) {
        // Kept queued; the timer's next check (or the next local change) sends it again.
        m_pushFailing = true;
        setPushBusy(false);
        return;
    }
    int delay = m_stepDelay;
    if (reply.value(QStringLiteral("success")).toBool()) {
        qCDebug(lcSync) << "CONFIRMED: " << text(reply, "action") << text(reply, "table") << text(reply, "uid");
        if (!removePushedRows(job)) {
            qCWarning(lcSync) << "confirmed change stays queued:" << job.table << job.uid;
            queueNotWritten();
            return;
        }
        m_refusedId = -1;
        m_refusals = 0;
        m_pushFailing = false;
        if (m_failure.isEmpty() && m_setAsideStale)
            refreshState();
        clearFailure();
    } else {
        // The service answered and refused: the change is kept and tried again, later and later.
        m_pushFailing = true;
        m_refusals = m_refusedId == job.lastId ? m_refusals + 1 : 1;
        m_refusedId = job.lastId;
        clearFailure();
        if (m_refusals >= kMaxRefusals) {
            setAside(job, reasonOf(reply));
            m_refusedId = -1;
            m_refusals = 0;
        } else {
            // At most at the pace of the timer.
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

void XAPrivateCloudSyncController::setAside(const PushJob &job, const QString &reason)
{
    qCWarning(lcSync) << "change refused" << m_refusals << "times, set aside:" << job.table << job.uid << reason;
    // Every queued row the request stood for, so none of them is sent again by itself.
    const QString kinds = job.deletion ? QStringLiteral("action = 'DELETE'")
                                       : QStringLiteral("(action = 'INSERT' or action = 'UPDATE')");
    QList<qint64> ids;
    bool ok = XADBHelper::runOnDatabase(
        XADBHelper::masterDatabase(),
        QStringLiteral("select id from aisyncdispatch where tablename = ? and uid = ? and id <= ? and ") + kinds,
        { job.table, job.uid, job.lastId }, [&ids](QSqlQuery &query) {
            while (query.next())
                ids << query.value(0).toLongLong();
        });
    {
        DBTransaction transaction(XADBHelper::masterDatabase());
        ok = ok && transaction.isActive();
        for (qint64 id : qAsConst(ids)) {
            if (!ok)
                break;
            ok = XADBHelper::runSQLNoLog(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                         { QString(QLatin1String(kSetAsidePrefix) + QString::number(id)), reason });
        }
        ok = ok && transaction.commit();
    }
    // Not recorded: it stays at the head and is refused again, which is still no loss.
    if (!ok)
        qCWarning(lcSync) << "refused change could not be set aside:" << job.table << job.uid;
    m_setAsideStale = true;
    refreshState();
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
        // Local changes leave before remote ones are fetched. While they cannot leave (the service
        // fails or refuses them) the pull goes on: a pulled record never overwrites a row with a
        // queued change.
        if (queued > 0)
            schedulePushStep(m_stepDelay);
        if (queued < 0) {
            qCWarning(lcSync) << "could not count the sync queue";
            queueNotRead();
        }
        if (queued < 0 || !m_pushFailing)
            return;
    }
    qCDebug(lcSync) << "checkCloudForUpdates: CHECKING ACTIVE CLOUD CHANGES";
    if (!markPullStart())
        return;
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
    QVariantMap reply;
    if (!takeServiceReply(pReply, &reply)) {
        m_checkBusy = false;
        return;
    }
    if (reply.value(QStringLiteral("success")).toBool()) {
        // A push that still fails stays reported.
        if (!m_pushFailing)
            clearFailure();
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
        // Nothing arrives while the service refuses (a sign-in no longer valid, say): shown until
        // a check goes through.
        reportRefusal(reply);
    }
    finishReply(pReply);
}

void XAPrivateCloudSyncController::reportRefusal(const QVariantMap &reply)
{
    const QString reason = reasonOf(reply);
    reportFailure(0, reason.isEmpty() ? tr("refused by the cloud service") : reason);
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
    if (!verifySyncConnection() || m_listReply || !markPullStart())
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
    QVariantMap reply;
    if (!takeServiceReply(pReply, &reply)) {
        m_listBusy = false;
        return;
    }
    if (reply.value(QStringLiteral("success")).toBool()) {
        m_pendingPullList.clear();
        const QVariantList list = reply.value(QStringLiteral("list")).toList();
        for (const QVariant &entry : list) {
            if (entry.canConvert<QVariantMap>())
                m_pendingPullList.append(entry.toMap());
        }
        QTimer::singleShot(m_stepDelay, this, &XAPrivateCloudSyncController::dispatchProcessNextPullRequest);
    } else {
        reportRefusal(reply);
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
            const bool sorting = table == QLatin1String("aiitemsorting");
            bool ok = true;
            if (sorting && !hasLocalChange(table, uid, &ok) && ok
                && !XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitemsorting where uid = ?"), { uid }))
                ok = false;
            m_pendingPullList.removeFirst();
            if (!ok) {
                // Tried again with the next checks, then skipped with a report like a record.
                m_inProcessList.append(entry);
                recordNotApplied(tr("could not be saved"));
            } else {
                // Done with, also when a local change kept the sorting: listed again, the deletion
                // would remove it once that change has gone to the service.
                if (sorting)
                    storeLastSyncId(entry.value(QStringLiteral("id")).toInt());
                finalizeProcessNextPullRequest();
            }
        } else {
            qCDebug(lcSync) << table << uid;
            qCDebug(lcSync) << "UPDATES: " << entry;
            m_inProcessList.append(entry);
            m_pendingPullList.removeFirst();
            // Unread, the answer's own look at the record decides.
            bool read = true;
            m_fetchedHadLocalChange = hasLocalChange(table, uid, &read) && read;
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
    QVariantMap reply;
    if (!takeServiceReply(pReply, &reply)) {
        qCDebug(lcSync) << "FAILED TO GET: " << pReply->url().toString(QUrl::RemoveQuery);
        stopPullChain(QStringLiteral("fetch failed"), true);
        return;
    }
    finishReply(pReply);
    const bool success = reply.value(QStringLiteral("success")).toBool();
    const QString action = text(reply, "ACTION");
    const QString actionTable = text(reply, "ACTIONTABLE");
    const QString actionUID = text(reply, "ACTIONUID");
    qCDebug(lcSync) << "ANSWER: " << action << actionTable << actionUID;
    if (!success) {
        const QString reason = reasonOf(reply);
        recordNotApplied(reason.isEmpty() ? tr("refused by the cloud service") : reason);
        return;
    }
    // Only an answer about the record asked for is stored: one about another record would be
    // written, or deleted, under a change it does not belong to. The records of an update name
    // themselves; the answer's uid may then be left out.
    const QVariantMap asked = m_inProcessList.first().toMap();
    const QString askedUID = text(asked, "uid");
    const QVariantList answered = reply.value(QStringLiteral("record")).toList();
    bool matches = actionTable == text(asked, "tablename")
        && (actionUID == askedUID || (actionUID.isEmpty() && action == QLatin1String("UPDATE") && !answered.isEmpty()));
    if (matches && action == QLatin1String("UPDATE")) {
        for (const QVariant &record : answered) {
            const QString uid = text(record.toMap(), "uid");
            if (!uid.isEmpty() && uid != askedUID)
                matches = false;
        }
    }
    if (!matches) {
        qCWarning(lcSync) << "record answer for another record than asked:" << text(asked, "tablename")
                          << text(asked, "uid");
        recordNotApplied(tr("the answer was about another record"));
        return;
    }

    // Applied: its change id becomes the last one applied. An answer that names no table the
    // desktop keeps, or another action, writes nothing and moves nothing.
    bool applied = false;
    const bool knownTable = syncTables().contains(actionTable);
    if (action == QLatin1String("DELETE") && knownTable) {
        bool ok = true;
        int moved = 0;
        int lifted = 0;
        if (m_fetchedHadLocalChange || hasLocalChange(actionTable, actionUID, &ok)) {
            qCDebug(lcSync) << "local change kept, pulled deletion not applied:" << actionTable << actionUID;
            ++m_overLocalChanges;
            refreshState();
        } else if (ok && actionTable == QLatin1String("aiitems") && hasLocalChangeBelowTask(actionUID, &ok)) {
            qCDebug(lcSync) << "changed here below the task, pulled deletion not applied:" << actionUID;
            if (!requeueTaskDeletedElsewhere(actionUID)) {
                recordNotApplied(tr("could not be saved"));
                return;
            }
            // The other device's deletion is not taken: the user hears so.
            ++m_overLocalChanges;
            refreshState();
            schedulePushStep(m_stepDelay);
        } else if (!ok || !applyPulledDeletion(actionTable, actionUID, &moved, &lifted)) {
            recordNotApplied(tr("could not be saved"));
            return;
        }
        if (moved > 0 || lifted > 0) {
            m_movedFromDeleted += moved;
            (actionTable == QLatin1String("aicontexts") ? m_liftedContextsFromDeleted : m_liftedFromDeleted) += lifted;
            refreshState();
            schedulePushStep(m_stepDelay);
        }
        applied = true;
    } else if (action == QLatin1String("UPDATE") && knownTable) {
        const QVariantList &records = answered;
        bool ok = true;
        m_pendingKept = 0;
        m_pendingShortened = 0;
        int moved = 0;
        int lifted = 0;
        int liftedContexts = 0;
        int overLocal = 0;
        {
            // The records of one answer are written together or not at all.
            DBTransaction transaction(XADBHelper::masterDatabase());
            ok = transaction.isActive();
            for (const QVariant &record : records) {
                if (!ok)
                    break;
                // The local change wins: it is pushed, and the service takes it over this copy.
                const QString uid = text(record.toMap(), "uid");
                if (!uid.isEmpty() && (m_fetchedHadLocalChange || hasLocalChange(actionTable, uid, &ok))) {
                    qCDebug(lcSync) << "local change kept, pulled record not written:" << actionTable << uid;
                    applied = true;
                    ++overLocal;
                    continue;
                }
                if (ok && actionTable == QLatin1String("aiitemsorting") && hasLocalPlacement(record.toMap(), &ok)) {
                    qCDebug(lcSync) << "placement made here kept, pulled sorting not written:" << uid;
                    applied = true;
                    continue;
                }
                // A project deleted elsewhere as the desktop deletes one, marked: its tasks changed
                // here would be left in a project no list shows, as with a deletion.
                int movedHere = 0;
                int liftedHere = 0;
                if (ok && actionTable == QLatin1String("aiprojects") && !uid.isEmpty() && markedDeleted(record.toMap())) {
                    ok = moveChangedTasksToInbox(uid, &movedHere)
                        && liftChangedSubfolders(QStringLiteral("aiprojects"), uid, &liftedHere);
                    moved += movedHere;
                    lifted += liftedHere;
                } else if (ok && actionTable == QLatin1String("aicontexts") && !uid.isEmpty()
                           && markedDeleted(record.toMap())) {
                    // So would a sub-context changed here be in no list below it.
                    ok = liftChangedSubfolders(QStringLiteral("aicontexts"), uid, &liftedHere);
                    liftedContexts += liftedHere;
                }
                if (ok && !processInsertOrUpdateOnTable(actionTable, record.toMap(), &ok).isEmpty())
                    applied = true;
            }
            ok = ok && transaction.commit();
        }
        const int kept = m_pendingKept;
        const int shortened = m_pendingShortened;
        m_pendingKept = 0;
        m_pendingShortened = 0;
        if (!ok) {
            recordNotApplied(tr("could not be saved"));
            return;
        }
        if (shortened > 0 || overLocal > 0) {
            m_shortenedTexts += shortened;
            m_overLocalChanges += overLocal;
            refreshState();
        }
        if (kept > 0 || moved > 0 || lifted > 0 || liftedContexts > 0) {
            m_keptTasks += kept;
            m_movedFromDeleted += moved;
            m_liftedFromDeleted += lifted;
            m_liftedContextsFromDeleted += liftedContexts;
            refreshState();
            schedulePushStep(m_stepDelay);
        }
        applied = applied || records.isEmpty();
    } else {
        qCWarning(lcSync) << "record answer not applied:" << action << actionTable;
    }
    const QVariantMap entry = m_inProcessList.takeFirst().toMap();
    if (applied)
        storeLastSyncId(entry.value(QStringLiteral("id")).toInt());
    m_pullFailedId = -1;
    m_pullFailures = 0;
    if (!m_retryingReason.isEmpty()) {
        m_retryingReason.clear();
        refreshState();
    }
    finalizeProcessNextPullRequest();
}

void XAPrivateCloudSyncController::recordNotApplied(const QString &reason)
{
    const QVariantMap entry = m_inProcessList.value(0).toMap();
    const int id = entry.value(QStringLiteral("id")).toInt();
    m_pullFailures = m_pullFailedId == id ? m_pullFailures + 1 : 1;
    m_pullFailedId = id;
    if (m_pullFailures < kMaxPullFailures || m_inProcessList.isEmpty()) {
        // Not passed off as synced while the change waits for the next check.
        m_retryingReason = reason;
        refreshState();
        stopPullChain(reason, false);
        return;
    }
    // Tried on every check so far: skipped, so the changes after it still arrive.
    qCWarning(lcSync) << "pulled change skipped after" << m_pullFailures << "tries:" << text(entry, "tablename")
                      << text(entry, "uid") << "-" << reason;
    m_inProcessList.removeFirst();
    storeLastSyncId(id);
    m_pullFailedId = -1;
    m_pullFailures = 0;
    m_retryingReason.clear();
    ++m_skippedPulls;
    m_skippedReason = reason;
    refreshState();
    finalizeProcessNextPullRequest();
}

bool XAPrivateCloudSyncController::hasLocalChange(const QString &table, const QString &uid, bool *ok)
{
    const QVariant count = XADBHelper::getValueFromSQL(
        QStringLiteral("select (select count(*) from aisyncdispatch where tablename = ? and uid = ?) + "
                       "(select count(*) from aisynclog where tablename = ? and uid = ? and id > ?)"),
        { table, uid, table, uid, m_pullMark });
    *ok = count.isValid();
    if (!*ok)
        qCWarning(lcSync) << "could not read the local changes of" << table << uid;
    return count.toInt() > 0;
}

bool XAPrivateCloudSyncController::hasLocalChangeBelowTask(const QString &uid, bool *ok)
{
    const QString condition = TaskDependants::changeCondition();
    const QVariantList binds = TaskDependants::changeBinds();
    const QVariant count = XADBHelper::getValueFromSQL(
        TaskDependants::tree() + QStringLiteral("select (select count(*) from aisyncdispatch d where ") + condition
            + QStringLiteral(") + (select count(*) from aisynclog d where d.id > ? and ") + condition + QStringLiteral(")"),
        QVariantList { uid } + binds + QVariantList { m_pullMark } + binds);
    *ok = count.isValid();
    if (!*ok)
        qCWarning(lcSync) << "could not read the local changes below the task" << uid;
    return count.toInt() > 0;
}

bool XAPrivateCloudSyncController::requeueTaskDeletedElsewhere(const QString &uid)
{
    const QString items = QStringLiteral("aiitems");
    const QString inserted = QStringLiteral("INSERT");
    DBTransaction transaction(XADBHelper::masterDatabase());
    return transaction.isActive()
        && XADBHelper::runSQLNoLog(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                                   { inserted, items, uid, XABaseHelper::currentStoredDateTimeText() })
        && XADBHelper::runSQLNoLog(QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"),
                                   { inserted, items, uid })
        && transaction.commit();
}

bool XAPrivateCloudSyncController::hasLocalPlacement(const QVariantMap &sorting, bool *ok)
{
    // The service's columns may come in either case; a missing or null value compares as empty.
    const auto field = [&sorting](const char *name) {
        QString value;
        for (auto it = sorting.cbegin(); it != sorting.cend(); ++it) {
            if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                value = it.value().toString();
        }
        return value.isNull() ? QStringLiteral("") : value;
    };
    const QString kind = field("aitype");
    // A list reads the smallest position of each task among the rows of its kind, key and
    // period: a pulled row there, of another uid, moves a task the user placed here.
    const QVariant count = XADBHelper::getValueFromSQL(
        QStringLiteral("select count(*) from aiitemsorting s where s.AITYPE = ? and s.aiprojects_uid = ? "
                       "and coalesce(s.AI_FROM, '') = ? and coalesce(s.AI_TILL, '') = ? "
                       "and coalesce(s.itemuid, '') = ? and s.uid <> ? "
                       "and (s.uid in (select uid from aisyncdispatch where tablename = ?) "
                       "or s.uid in (select uid from aisynclog where tablename = ? and id > ?))"),
        { kind.isEmpty() ? QStringLiteral("P") : kind, field("aiprojects_uid"), field("ai_from"), field("ai_till"),
          field("itemuid"), field("uid"), QStringLiteral("aiitemsorting"), QStringLiteral("aiitemsorting"),
          m_pullMark });
    *ok = count.isValid();
    if (!*ok)
        qCWarning(lcSync) << "could not read the placements made here";
    return count.toInt() > 0;
}

bool XAPrivateCloudSyncController::markPullStart()
{
    const QVariant last = XADBHelper::getValueFromSQL(QStringLiteral("select coalesce(max(id), 0) from aisynclog"));
    if (!last.isValid()) {
        qCWarning(lcSync) << "could not read the change log; no pull";
        // Nothing arrives until it can be read: not passed off as synced.
        reportFailure(0, tr("the changes made on this computer could not be read"));
        return false;
    }
    m_pullMark = last.toLongLong();
    return true;
}

bool XAPrivateCloudSyncController::applyPulledDeletion(const QString &table, const QString &uid, int *moved,
                                                       int *lifted)
{
    *moved = 0;
    *lifted = 0;
    // The table name is one of the synchronised tables.
    const QString remove = QStringLiteral("delete from ") + table + QStringLiteral(" where uid = ?");
    if (table == QLatin1String("aicontexts")) {
        // A sub-context changed here, left below a context that is gone, would be in no list.
        DBTransaction transaction(XADBHelper::masterDatabase());
        return transaction.isActive() && liftChangedSubfolders(table, uid, lifted)
            && XADBHelper::runSQLNoLog(remove, { uid }) && transaction.commit();
    }
    if (table != QLatin1String("aiprojects"))
        return XADBHelper::runSQLNoLog(remove, { uid });
    // Left in a project that is gone, a task changed here would be in no list: it moves to the
    // Inbox with the deletion. The other tasks are left to their own deletions.
    DBTransaction transaction(XADBHelper::masterDatabase());
    return transaction.isActive() && moveChangedTasksToInbox(uid, moved) && liftChangedSubfolders(table, uid, lifted)
        && XADBHelper::runSQLNoLog(remove, { uid }) && transaction.commit();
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
    int kept = 0;
    if (table == QLatin1String("aisyncmembers")) {
        const QVariant deleted = values.value(QStringLiteral("deleted_flag"));
        if (values.contains(QStringLiteral("deleted_flag")) && deleted.toInt() == 1) {
            const QString project = text(values, "accessuid");
            qCDebug(lcSync) << "REMOVE SHARED PROJECT: " << project;
            QString shared;
            // Unread, the shared project would stay here while the member row and the last sync
            // id moved past its removal: the change is tried again.
            if (!XADBHelper::runOnDatabase(db, QStringLiteral("select informonprogress from aiprojects where uid = ?"),
                                           { project }, [&shared](QSqlQuery &query) {
                                               if (query.next())
                                                   shared = query.value(0).toString();
                                           })) {
                qCWarning(lcSync) << "could not read whether the project is shared:" << project;
                fail();
                return uid;
            }
            if (!shared.isEmpty() && !removeSharedProject(project, &kept)) {
                fail();
                return uid;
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
    // A record's text longer than its column here is cut to it: refused, the whole record would be
    // tried again and at last skipped. The cloud keeps the whole text.
    ColumnFit fit(db);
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
        // The service sends a file's content percent-encoded, for a new attachment and a changed
        // one alike; stored encoded, the Base64 text no longer reads as the file. Base64 holds no
        // "%", so content that came plain stays as it is.
        if (table == QLatin1String("aiattachments") && name == QLatin1String("attachment"))
            value = QString::fromUtf8(QByteArray::fromPercentEncoding(it.value().toString().toUtf8()));
        else
            value = it.value().toString();
        if (ColumnFit::holdsFreeText(table, column))
            value = fit.fitted(table, column, value);
        names << column;
        if (!value.isEmpty())
            binds << value;
        else if (takesNull(name))
            binds << QVariant(QVariant::String);
        else
            binds << QStringLiteral("");
    }
    // Counted once the whole answer is kept: inside the pull's transaction its commit decides.
    const auto settle = [this, &db, kept, &fit]() {
        if (DBTransaction::depth(db) > 0)
            m_pendingShortened += fit.shortened();
        else if (fit.shortened() > 0) {
            m_shortenedTexts += fit.shortened();
            refreshState();
        }
        if (kept == 0)
            return;
        if (DBTransaction::depth(db) > 0) {
            m_pendingKept += kept;
        } else {
            m_keptTasks += kept;
            refreshState();
            if (verifySyncConnection())
                schedulePushStep(m_stepDelay);
        }
    };
    if (names.isEmpty()) {
        if (transaction.commit())
            settle();
        else
            fail();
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
        return uid;
    }
    settle();
    return uid;
}

bool XAPrivateCloudSyncController::removeSharedProject(const QString &project, int *kept)
{
    qCDebug(lcSync) << "SHARED PROJECT FOUND - REMOVING PROJECT CONTENTS";
    // The changed tasks stay; the others go.
    if (!moveChangedTasksToInbox(project, kept))
        return false;
    const QString tasks = QStringLiteral("(select uid from aiitems where aiprojects_uid = ?)");
    return XADBHelper::runSQLNoLog(QStringLiteral("delete from aiattachments where itemuid in ") + tasks, { project })
        && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitemcontext where itemuid in ") + tasks, { project })
        && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitems where aiprojects_uid = ?"), { project })
        && XADBHelper::runSQLNoLog(QStringLiteral("delete from aiprojects where uid = ?"), { project });
}

bool XAPrivateCloudSyncController::moveChangedTasksToInbox(const QString &project, int *kept)
{
    // A task changed here and not yet sent (or changed since the pull began), itself, an
    // attachment or a context assignment of it, is the user's work: it moves to the Inbox with
    // what belongs to it, logged and queued as a change of its own.
    const QString changed = QStringLiteral(
        "(uid in (select uid from aisyncdispatch where tablename = ?)"
        " or uid in (select uid from aisynclog where tablename = ? and id > ?)"
        " or uid in (select itemuid from aiattachments where uid in (select uid from aisyncdispatch where tablename = ?)"
        " or uid in (select uid from aisynclog where tablename = ? and id > ?))"
        " or uid in (select itemuid from aiitemcontext where uid in (select uid from aisyncdispatch where tablename = ?)"
        " or uid in (select uid from aisynclog where tablename = ? and id > ?)))");
    const QString items = QStringLiteral("aiitems");
    const QString attachments = QStringLiteral("aiattachments");
    const QString contexts = QStringLiteral("aiitemcontext");
    const QVariantList mark = { items, items, m_pullMark, attachments, attachments, m_pullMark,
                                contexts, contexts, m_pullMark };
    const QString keptTasks = QStringLiteral("from aiitems where aiprojects_uid = ? and ") + changed;
    const QVariantList keptBinds = QVariantList { project } + mark;

    const QVariant count = XADBHelper::getValueFromSQL(QStringLiteral("select count(*) ") + keptTasks, keptBinds);
    if (!count.isValid())
        return false;
    *kept = count.toInt();
    if (*kept > 0) {
        qCInfo(lcSync) << *kept << "changed tasks of a project that goes moved to the Inbox";
        // A sub-task whose parent goes becomes a task of its own.
        const bool moved =
            XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set super_uid = null where aiprojects_uid = ? and ") + changed
                                        + QStringLiteral(" and super_uid in (select uid from aiitems where aiprojects_uid = ?)"
                                                         " and super_uid not in (select uid ")
                                        + keptTasks + QStringLiteral(")"),
                                    keptBinds + QVariantList { project } + keptBinds)
            && XADBHelper::runSQLNoLog(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) select "
                                                      "cast(? as varchar(20)), cast(? as varchar(200)), uid, "
                                                      "cast(? as varchar(200)) ")
                                           + keptTasks,
                                       QVariantList { QStringLiteral("UPDATE"), items,
                                                      XABaseHelper::currentStoredDateTimeText() }
                                           + keptBinds)
            && XADBHelper::runSQLNoLog(QStringLiteral("insert into aisyncdispatch (action, tablename, uid) select "
                                                      "cast(? as varchar(20)), cast(? as varchar(200)), uid ")
                                           + keptTasks,
                                       QVariantList { QStringLiteral("UPDATE"), items } + keptBinds)
            && XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set aiprojects_uid = ? where aiprojects_uid = ? and ")
                                           + changed,
                                       QVariantList { QStringLiteral("GLOBAL INBOX") } + keptBinds);
        if (!moved)
            return false;
    }
    return true;
}

bool XAPrivateCloudSyncController::liftChangedSubfolders(const QString &table, const QString &parent, int *lifted)
{
    // Only the two folder tables: the name goes into the statements.
    if (table != QLatin1String("aiprojects") && table != QLatin1String("aicontexts"))
        return false;
    const QString changed = QStringLiteral("from ") + table + QStringLiteral(" where super_uid = ? and ")
        + XADBHelper::liveCondition() + QStringLiteral(" and (uid in (select uid from aisyncdispatch where tablename = ?)"
                         " or uid in (select uid from aisynclog where tablename = ? and id > ?))");
    const QVariantList binds = { parent, table, table, m_pullMark };
    const QVariant count = XADBHelper::getValueFromSQL(QStringLiteral("select count(*) ") + changed, binds);
    if (!count.isValid())
        return false;
    *lifted = count.toInt();
    if (*lifted == 0)
        return true;
    qCInfo(lcSync) << *lifted << "changed sub-folders of" << table << "deleted elsewhere moved to the top";
    // Logged and queued before the move, which the selection reads.
    const QString updated = QStringLiteral("UPDATE");
    return XADBHelper::runSQLNoLog(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) select "
                                                  "cast(? as varchar(20)), cast(? as varchar(200)), uid, "
                                                  "cast(? as varchar(200)) ")
                                       + changed,
                                   QVariantList { updated, table, XABaseHelper::currentStoredDateTimeText() } + binds)
        && XADBHelper::runSQLNoLog(QStringLiteral("insert into aisyncdispatch (action, tablename, uid) select "
                                                  "cast(? as varchar(20)), cast(? as varchar(200)), uid ")
                                       + changed,
                                   QVariantList { updated, table } + binds)
        && XADBHelper::runSQLNoLog(QStringLiteral("update ") + table
                                       + QStringLiteral(" set super_uid = null where uid in (select uid ") + changed
                                       + QStringLiteral(")"),
                                   binds);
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
        // The local data would never reach the service: tried again at the timer's pace, and shown.
        const int interval = m_autoUpdateTimer->interval() > 0 ? m_autoUpdateTimer->interval() : kDefaultInterval;
        m_mergeRetry->start(interval);
        m_mergeFailing = true;
        reportFailure(0, tr("the local data could not be queued for upload"));
        return false;
    }
    m_mergeRetry->stop();
    if (m_mergeFailing) {
        m_mergeFailing = false;
        clearFailure();
    }
    m_restartInterval = 0;
    if (verifySyncConnection())
        schedulePushStep(m_stepDelay);
    return true;
}

// ---------------------------------------------------------------- resets

bool XAPrivateCloudSyncController::clearSyncBacklog(Backlog backlog)
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    // Kept, a change still waiting is pushed before the full pull, and until it has gone a
    // pulled copy does not overwrite its record. One the service refused for good goes: the
    // service's copy is what the resync brings back.
    const bool ok = backlog == Backlog::KeepUnsent
        ? XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch where id in ") + setAsideIds())
        : XADBHelper::runSQLNoLog(QStringLiteral("delete from aisyncdispatch"));
    if (!ok)
        qCWarning(lcSync) << "could not empty the sync queue";
    m_setAsideStale = true;
    // A merge still to be queued belonged to the state being reset.
    m_mergeRetry->stop();
    m_mergeFailing = false;
    m_pushRetry->stop();
    m_queueReadFailing = false;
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
    m_pushFailing = false;
    m_pullFailedId = -1;
    m_pullFailures = 0;
    m_skippedPulls = 0;
    m_skippedReason.clear();
    m_retryingReason.clear();
    m_keptTasks = 0;
    m_shortenedTexts = 0;
    m_movedFromDeleted = 0;
    m_liftedFromDeleted = 0;
    m_liftedContextsFromDeleted = 0;
    m_overLocalChanges = 0;
    m_failure.clear();
    setPushBusy(false);
    setPullBusy(false);
    refreshState();
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}

bool XAPrivateCloudSyncController::resetLastSyncId()
{
    qCDebug(lcSync) << Q_FUNC_INFO;
    QSettings settings;
    return XADBHelper::storeSettings(settings, { { QStringLiteral("prefPrivateCloudLastSyncID"), QVariant() } });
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
    QVariantMap reply;
    QByteArray data;
    if (!takeServiceReply(pReply, &reply, &data)) {
        emit invitationListFailed(m_failure);
        return;
    }
    finishReply(pReply);
    // Without a word the list would stay empty as if nobody had invited the user.
    if (reply.value(QStringLiteral("success")).toBool())
        emit invitationListUpdated(data);
    else
        emit invitationListFailed(reasonOf(reply));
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
        emit invitationAnswerFailed(m_failure);
        return;
    }
    QVariantMap reply;
    if (!takeServiceReply(pReply, &reply)) {
        emit invitationAnswerFailed(m_failure);
    } else {
        finishReply(pReply);
        // The list alone would show the invitation as it was, as if the answer had not been given.
        if (!reply.value(QStringLiteral("success")).toBool())
            emit invitationAnswerFailed(reasonOf(reply));
    }
    // Whatever the answer: the list is fetched again and shows the service's state.
    emit invitationListChanged();
}
