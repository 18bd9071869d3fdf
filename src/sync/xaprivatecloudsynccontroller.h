#pragma once

#include "syncdispatcher.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class QNetworkAccessManager;
class QNetworkConfigurationManager;
class QNetworkReply;
class QTimer;

// The cloud sync controller. Local changes are queued in aisyncdispatch and pushed oldest first,
// one record per request; a queued change leaves the queue only when the service confirms it.
// The auto-update timer asks the service for changes newer than the last one applied, fetches
// them one at a time and writes them without change-log rows. Nothing is sent while no account
// (token, server, access uid) is configured.
class XAPrivateCloudSyncController : public SyncDispatcher
{
    Q_OBJECT
public:
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr);
    ~XAPrivateCloudSyncController() override;

    // Queues one change; false when the queue row could not be written.
    bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;
    // One statement, one connection check and one push step for the lot, inside a transaction
    // (joining the caller's): none of them is queued when one could not be.
    bool dispatchSyncRequests(const QString &changetype, const QString &table, const QStringList &uids) override;

    // True when the cached account (token, server, access uid) is usable. The settings are read
    // only while no token is cached, and then only once they were written since the last read;
    // reloadSyncConnection forgets the token and reads them again.
    bool verifySyncConnection(bool autoOpenConnection = false);
    bool hasValidSyncConnection();
    bool reloadSyncConnection();
    // Every writer of the account settings (prefPrivateCloud*) calls this once it has written them.
    static void accountSettingsChanged();

    // The connection the controller's statements use ("MASTER", reached by name when it runs).
    void setDatabase(QSqlDatabase db);

    // The periodic sync: the interval is kept; the timer runs only while an account is valid.
    void enableAutoUpdate(int checkFrequency);
    void disableAutoUpdate();
    bool isAutoUpdateActive() const;
    int autoUpdateInterval() const;

    // The tables the service keeps, and the script a queued change of one of them is pushed to
    // (empty when the service has none for that pair).
    static const QStringList &syncTables();
    static QString pushScript(const QString &table, const QString &action);

    // The tables a merge uploads, referenced rows before the rows that refer to them.
    static const QStringList &mergeTables();
    // Uids of every row of one merge table (soft-deleted rows included); ok is false when the
    // table is not a merge table or the select failed.
    QStringList uidListForTable(const QString &table, bool *ok = nullptr);

    // Resets of the sync state. Each returns false when a statement failed (nothing of that
    // statement's batch is kept then).
    // What a backlog reset does with the queued changes: all go (sign-out), or only those the
    // service refused for good (a full resync, which would otherwise overwrite the others with
    // the service's copies).
    enum class Backlog { Drop, KeepUnsent };
    bool clearSyncBacklog(Backlog backlog = Backlog::Drop);
    bool resetLastSyncId();
    bool resetSyncMember();
    bool removeSharedProjects();

    // Writes one pulled record (update by uid, else insert) without change-log rows and returns its
    // uid; "" when the record has nothing to write. ok is false when a statement failed.
    QString processInsertOrUpdateOnTable(const QString &table, const QVariantMap &record, bool *ok = nullptr);

    // Seams. The online test asks the system's network configuration unless one is set; the clock
    // stamps the update lists (prefPrivateCloudLastSync). The step delay separates push and pull
    // steps (200 ms). A request that transfers nothing for the timeout fails.
    void setOnlineCheck(std::function<bool()> isOnline);
    void setClock(std::function<QDateTime()> now);
    void setStepDelay(int milliseconds);
    int stepDelay() const { return m_stepDelay; }
    void setRequestTimeout(int milliseconds);
    // Replies larger than this fail as a transport failure (a few MB by default).
    void setMaxReplySize(qint64 bytes);

    // Aborts the reply once it announces or brings more than maxBytes; tooLarge() tells it apart
    // from other aborts.
    static void limitReplySize(QNetworkReply *reply, qint64 maxBytes);
    static bool tooLarge(const QNetworkReply *reply);
    static const qint64 kDefaultMaxReplySize = 4 * 1024 * 1024;

    // What the cloud button and its pop-over show: empty while sync works; else the failure being
    // retried, the changes waiting behind it, the changes the service refused for good (kept in
    // the queue, no longer sent) and the pulled changes that could not be applied.
    QString statusText() const { return m_statusText; }
    // Queued changes the service refused for good, one per record (read from the database).
    int setAsideCount();

public slots:
    void networkReplyCleanUp(QNetworkReply *pReply);
    void onlineStateChanged(bool online);
    void networkConfigurationUpdateCompleted();
    void dispatchProcessNextPushRequest();
    void checkCloudForUpdates();
    void dispatchProcessNextPullRequest();
    // Queues every row of the merge tables as an INSERT and starts the push chain.
    bool processCloudMergeList();
    void checkForInvitations();
    void acceptInvitation(QString aisyncmembers_uid, QString targetdbname);
    void declineInvitation(QString aisyncmembers_uid, QString targetdbname);
    void removeInvitation(QString aisyncmembers_uid, QString targetdbname);

signals:
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStarted();
    void cloudSyncStatusUpdate(int pull, int push);
    void cloudSyncFailed(int errorCode);
    void cloudSyncCompleted();
    void reloadAfterSyncCompleted();
    void invitationListUpdated(QByteArray json);
    void invitationListChanged();
    // An answer to an invitation did not go through: refused by the service or not delivered (the
    // reason, empty when none was given).
    void invitationAnswerFailed(const QString &reason);
    // The invitation list did not come: refused by the service or not delivered (the reason, empty
    // when none was given). An empty list is no failure: it comes through invitationListUpdated.
    void invitationListFailed(const QString &reason);
    // The status text changed (see statusText).
    void cloudSyncStateChanged(const QString &statusText);

private slots:
    void _clearSyncBacklogCompleted();
    bool _processCloudMergeListForTable(const QString &table);
    void processCloudUpdateList();
    void processCloudMergeListPull();
    void finalizeProcessNextPullRequest();
    void _processInvitation(QString actionType, QString aisyncmembers_uid, QString targetdbname);

private:
    struct Connection
    {
        QString token;
        QString server;
        QString accessUID;
        int useSSL = 0;
    };
    // One push request: the queue rows it covers are those of its record and kind up to lastId.
    struct PushJob
    {
        QString table;
        QString uid;
        bool deletion = false;
        qint64 lastId = 0;
    };
    using QueryItems = QList<QPair<QString, QString>>;

    Connection connection();
    bool isOnline();
    QNetworkReply *postRequest(const QString &script, const QueryItems &items, const QByteArray &body);
    void finishReply(QNetworkReply *reply);
    // The decoded reply when the service gave it (2xx, within the size bound, a JSON object).
    // Otherwise the transport failure is reported (cloudSyncFailed, the status text), the reply
    // released, and false returned.
    bool takeServiceReply(QNetworkReply *reply, QVariantMap *map, QByteArray *raw = nullptr);
    void reportFailure(int code, const QString &problem);
    // The service answered a check or a list with a refusal: reported with its reason.
    void reportRefusal(const QVariantMap &reply);
    void clearFailure();
    QString describeFailure(QNetworkReply *reply) const;
    // Composes the status text from the failure, the queue and the set-aside changes; emits
    // cloudSyncStateChanged when it changed.
    void refreshState();
    // Forgets set-aside marks whose queue rows have gone and reads the set-aside records again.
    void readSetAside();

    bool transferRecordFromTableToCloud(const PushJob &job, const QString &changetype, const QString &restScript);
    bool accessCloud(const QString &restScript, const QString &json, const PushJob &job);
    void replyAccessCloudRequestFinished(QNetworkReply *pReply, const PushJob &job);
    bool removePushedRows(const PushJob &job);
    // The queue or the record of its head change could not be read: shown, and the step is tried
    // again at the timer's pace (also while the timer is stopped).
    void queueNotRead();
    // A change done with could not be taken from the queue: shown, and the step is tried again at
    // the timer's pace.
    void queueNotWritten();
    // A step read what it needed: a read failure shown before is over.
    void queueReadAgain();
    void setAside(const PushJob &job, const QString &reason);
    // Queued changes still to be sent (those set aside not counted).
    int queueCount();
    // After changes were queued: a push step when an account is set, the waiting count while pushes fail.
    void changesQueued();
    void schedulePushStep(int delay);
    void pushRunEmpty();

    void replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply);
    void postUpdateList(bool merge);
    void replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply, bool merge, quint64 generation,
                                                    const QDateTime &listTime);
    void processCloudPullRecord(const QString &table, const QString &uid, const QString &userdbname = QString());
    void replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply, quint64 generation);
    void stopPullChain(const QString &reason, bool failureReported);
    // A record that could not be applied: the chain stops and the next check fetches it again;
    // after a few tries it is skipped with a report and the chain goes on.
    void recordNotApplied(const QString &reason);
    // Whether the record has a change not yet sent or one made since the pull began; ok is false
    // when that could not be read.
    bool hasLocalChange(const QString &table, const QString &uid, bool *ok);
    // The same for a subtask of the task at any depth, or an attachment or a context assignment of
    // the task or of such a subtask.
    bool hasLocalChangeBelowTask(const QString &uid, bool *ok);
    // Keeps a task deleted elsewhere for what hangs on it: logged and queued as new, so the
    // service has it again.
    bool requeueTaskDeletedElsewhere(const QString &uid);
    // Another sorting row of the pulled row's task in the same list has a change here.
    bool hasLocalPlacement(const QVariantMap &sorting, bool *ok);
    // Notes the newest change-log row before a pull; false, and shown, when the log cannot be read.
    bool markPullStart();
    void storeLastSyncId(int lid);
    // Deletes the row of a pulled deletion; a project's tasks changed here move to the Inbox first
    // (their number in moved), a project's subprojects or a context's sub-contexts changed here to
    // the top (their number in lifted).
    bool applyPulledDeletion(const QString &table, const QString &uid, int *moved, int *lifted);
    // Removes the local copy of a project no longer shared with this account; its tasks with
    // local changes move to the Inbox instead (their number in kept). False when a statement failed.
    bool removeSharedProject(const QString &project, int *kept);
    // Moves the project's tasks changed here and not yet sent to the Inbox, logged and queued.
    bool moveChangedTasksToInbox(const QString &project, int *kept);
    // Moves the live subprojects (table "aiprojects") or sub-contexts ("aicontexts") changed here
    // and not yet sent of a folder deleted elsewhere to the top of the library, logged and queued:
    // below it they were in no list.
    bool liftChangedSubfolders(const QString &table, const QString &parent, int *lifted);

    void replyCheckForInvitationsRequestFinished(QNetworkReply *pReply);
    void replyProcessInvitationRequestFinished(QNetworkReply *pReply);

    // Columns of a synchronised table, keyed by their lower-case name.
    const QHash<QString, QString> &columnsOf(const QString &table);

    void setPushBusy(bool busy);
    bool isPushBusy();
    void setPullBusy(bool busy);
    bool isPullBusy();

    QString m_connectionName;
    QNetworkConfigurationManager *m_networkConfigManager = nullptr;
    std::function<bool()> m_onlineCheck;
    std::function<QDateTime()> m_clock;
    QNetworkAccessManager *m_network = nullptr;
    int m_stepDelay = 200;
    int m_requestTimeout = 60000;
    qint64 m_maxReplySize = kDefaultMaxReplySize;

    QMutex m_connectionMutex;
    Connection m_connection;
    // The count of account settings writes when the settings were last read; 0 before the first.
    quint64 m_accountRead = 0;

    QVariantList m_pendingPullList;
    QVariantList m_inProcessList;
    // Raised by a backlog reset: replies of pull runs started before it are dropped.
    quint64 m_pullGeneration = 0;
    QPointer<QNetworkReply> m_listReply;
    QPointer<QNetworkReply> m_invitationListReply;

    // What a push run that empties the queue does with a stopped timer: 0 restarts it with the
    // default interval, a positive value with that interval, a negative one leaves it stopped.
    int m_restartInterval = -1;
    QTimer *m_autoUpdateTimer = nullptr;
    // A merge upload that could not be queued is queued again when it fires.
    QTimer *m_mergeRetry = nullptr;
    bool m_mergeFailing = false;
    // A push step that could not read the queue is tried again when it fires.
    QTimer *m_pushRetry = nullptr;
    bool m_queueReadFailing = false;
    bool m_checkBusy = false;
    bool m_listBusy = false;
    bool m_initialPushDone = false;
    // Refusals in a row of the change at the head of the queue (by its queue id).
    qint64 m_refusedId = -1;
    int m_refusals = 0;
    // The last push did not go through: pulls no longer wait for the queue to drain.
    bool m_pushFailing = false;
    // The last change-log row before the pull began: a row changed after it is not overwritten.
    qint64 m_pullMark = 0;
    // The record being fetched had a change waiting when it was asked for. Confirmed before the
    // answer arrives, the change still wins: the service may have read the record before it.
    bool m_fetchedHadLocalChange = false;
    // Failed tries in a row of the pulled change at the head (by its change id).
    int m_pullFailedId = -1;
    int m_pullFailures = 0;
    int m_skippedPulls = 0;
    QString m_skippedReason;
    // Why the pulled change the chain stopped at was not applied; it is tried again on the next check.
    QString m_retryingReason;
    // Changed tasks kept from projects no longer shared; those of the answer being written wait
    // for its commit.
    int m_keptTasks = 0;
    int m_pendingKept = 0;
    // Texts of pulled records cut to their columns here, and those of the answer being written.
    int m_shortenedTexts = 0;
    int m_pendingShortened = 0;
    // Changed tasks moved to the Inbox from projects whose deletion was pulled.
    int m_movedFromDeleted = 0;
    int m_liftedFromDeleted = 0;
    int m_liftedContextsFromDeleted = 0;
    // Pulled records and deletions not taken over a change made here: the service gets the local one.
    int m_overLocalChanges = 0;
    QString m_failure;
    int m_setAside = 0;
    QString m_setAsideReason;
    // The records with set-aside changes as last read; read again only once the set-aside rows
    // may have changed (set aside, confirmed, reset, another database).
    QSet<QPair<QString, QString>> m_setAsideRecords;
    bool m_setAsideStale = true;
    QString m_statusText;

    QMutex m_pushMutex;
    bool m_pushBusy = false;
    QMutex m_pullMutex;
    bool m_pullBusy = false;

    QHash<QString, QHash<QString, QString>> m_columns;
};
