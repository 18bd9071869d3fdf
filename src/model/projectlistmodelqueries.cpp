// Counts, uid lists and look-ups of the library model.
#include "projectlistmodel.h"

#include "logcategories.h"
#include "projectitem.h"
#include "sqliterows.h"
#include "statementcache.h"
#include "treequeries.h"
#include "treewalk.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDeleted = QStringLiteral("GLOBAL DELETED");

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QSqlDatabase databaseOrMaster(QSqlDatabase db)
{
    return db.isValid() ? db : XADBHelper::masterDatabase();
}

// A task counts when it has no protection level or one at most the given level; one "?" for the level.
QString protectionClause(const QString &alias)
{
    const QString column = alias.isEmpty() ? QStringLiteral("protectionlevel") : alias + QStringLiteral(".protectionlevel");
    return QStringLiteral("(") + column + QStringLiteral(" is null or ") + column + QStringLiteral(" <= ? or cast(")
        + column + QStringLiteral(" as varchar(20)) = '')");
}

QString countText(const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(XADBHelper::masterDatabase());
    if (!XADBHelper::execQuery(query, sql, binds))
        return QString();
    QString result;
    while (query.next())
        result = query.value(0).toString();
    return result;
}

// The first column of every row that is not empty, in the query's order.
QStringList nonEmptyTexts(QSqlDatabase db, const QString &sql, const QVariantList &binds, bool *ok = nullptr)
{
    QStringList list;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (ok)
        *ok = false;
    if (!XADBHelper::execQuery(query, sql, binds))
        return list;
    while (query.next()) {
        const QString value = text(query.value(0));
        if (!value.isEmpty())
            list.append(value);
    }
    if (ok)
        *ok = !query.lastError().isValid();
    return list;
}

}

bool ProjectListModel::exec(QSqlQuery &query, const QString &sql, const QVariantList &binds) const
{
    return XADBHelper::execQuery(query, sql, binds);
}

QStringList ProjectListModel::stringList(const QString &sql, const QVariantList &binds, bool *ok) const
{
    return nonEmptyTexts(m_db, sql, binds, ok);
}

QString ProjectListModel::protectionFilter(const QString &alias)
{
    return protectionClause(alias);
}

QVariant ProjectListModel::valueForQuery(const QString &statement, const QVariantList &binds, bool *ok) const
{
    QSqlQuery query(m_db);
    const bool ran = exec(query, statement, binds);
    const bool row = ran && query.next();
    if (ok)
        *ok = ran && !query.lastError().isValid();
    return row ? query.value(0) : QVariant();
}

// ---------------------------------------------------------------- per-row counts

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel)
{
    return countText(QStringLiteral("select count(distinct ai.uid) from aiitemcontext ac, aiitems ai where ac.contextuid=? "
                                    "and ac.itemuid=ai.uid and (ai.deleted_flag=0 or ai.deleted_flag is null) "
                                    "and (ac.deleted_flag=0 or ac.deleted_flag is null) and ")
                         + XADBHelper::unindexedNullTest(QStringLiteral("ai.completed_dt"), true) + QStringLiteral(" and ")
                         + protectionClause(QStringLiteral("ai")),
                     { uid, authenticationLevel });
}

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel)
{
    if (uid == kCompleted) {
        // As the Completed row's own read: not along the deleted flag's index over nearly every task.
        return countText(QStringLiteral("select count(distinct ai.uid) from aiitems ai where (ai.completed_dt is not null and "
                                        "(+ai.deleted_flag=0 or +ai.deleted_flag is null)) and ")
                             + protectionClause(QStringLiteral("ai")),
                         { authenticationLevel });
    }
    if (uid == kDeleted) {
        // Purged tasks (flag 2) have left the trash.
        return countText(QStringLiteral("select count(distinct ai.uid) from aiitems ai where (ai.deleted_flag=1 or "
                                        "ai.super_uid='GLOBAL DELETED' or ai.aiprojects_uid='GLOBAL DELETED') and "
                                        "(ai.deleted_flag is null or ai.deleted_flag <> 2) and ")
                             + protectionClause(QStringLiteral("ai")),
                         { authenticationLevel });
    }
    return countText(QStringLiteral("select count(distinct ai.uid) from aiitems ai where (ai.aiprojects_uid=? and "
                                    "(ai.deleted_flag=0 or ai.deleted_flag is null) and ")
                         + XADBHelper::unindexedNullTest(QStringLiteral("ai.completed_dt"), true) + QStringLiteral(") and ")
                         + protectionClause(QStringLiteral("ai")),
                     { uid, authenticationLevel });
}

void ProjectListModel::updateCountForIndex(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this)
        return;
    const QString uid = this->index(index.row(), UIDColumn, index.parent()).data().toString();
    const QString type = this->index(index.row(), TypeColumn, index.parent()).data().toString();
    // The Completed row follows the change log on its own.
    if (uid != kCompleted && TaskChange::s_current && TaskChange::s_current->follow(this))
        return;
    countRow(index, uid, type);
}

void ProjectListModel::countRow(const QModelIndex &index, const QString &uid, const QString &type)
{
    QString count = QStringLiteral("-1");
    // Counted here, the row is current whatever a load kept.
    m_keepCounts = false;
    if (uid == kCompleted) {
        followCompletedCount();
        count = m_completedCount;
    } else if (uid == kDeleted) {
        count = countItemsForProject(uid, m_authenticationLevel);
        // Kept for the rows built again (folding, unfolding).
        m_deletedCount = count;
    } else if (type == QLatin1String("C"))
        count = countItemsForContext(uid, m_authenticationLevel);
    else
        count = countItemsForProject(uid, m_authenticationLevel);
    ProjectItem *item = nodeForIndex(index);
    ++m_countsGeneration;
    item->setData(CountColumn, count);
    if (Entry *entry = loadedEntryForUID(type == QLatin1String("C") ? m_contexts : m_projects, uid))
        entry->columns[CountColumn] = count;
    emit dataChanged(index, index, {});
}

QString ProjectListModel::sharedAccessTypeForUID(const QString &uid) const
{
    const QString accessType = text(valueForQuery(QStringLiteral("select accesstype from aisyncmembers where accessuid=? "
                                                                 "and (deleted_flag=0 or deleted_flag is null) order by id"),
                                                  { uid }));
    if (accessType.isEmpty())
        return QString();
    const QString informOnProgress = text(valueForQuery(QStringLiteral("select informonprogress from aiprojects where uid=? "
                                                                       "and (deleted_flag=0 or deleted_flag is null)"),
                                                        { uid }));
    return shareCode(accessType, informOnProgress);
}

int ProjectListModel::countSharedProjects() const
{
    return valueForQuery(QStringLiteral("select count(*) from aiprojects where uid not like 'GLOBAL%' and "
                                        "(deleted_flag=0 or deleted_flag is null) and "
                                        "(informonprogress is not null and informonprogress <> '')"))
        .toInt();
}

// Gives every node the count update asks for and announces the count column per level.
void ProjectListModel::updateCountsInTree(const std::function<void(ProjectItem *)> &update)
{
    using Level = QPair<ProjectItem *, QModelIndex>;
    TreeWalk::from(
        Level { m_root, QModelIndex() },
        [this](const Level &level) {
            QVector<Level> parents;
            for (int row = 0; row < level.first->childCount(); ++row) {
                if (level.first->child(row)->childCount() > 0)
                    parents.append({ level.first->child(row), index(row, 0, level.second) });
            }
            return parents;
        },
        [&](const Level &level) {
            ProjectItem *parent = level.first;
            for (ProjectItem *item : parent->children())
                update(item);
            if (parent->childCount() > 0)
                emit dataChanged(index(0, CountColumn, level.second), index(parent->childCount() - 1, CountColumn, level.second), {});
            return true;
        });
}

void ProjectListModel::recountDeferred()
{
    m_deferCounts = false;
    if (!m_countsPending)
        return;
    m_countsPending = false;
    if (m_modelType == ContextsModel)
        recountItemsForAllContexts();
    else
        recountItemsForAllProjects();
}

void ProjectListModel::recountItemsForAllProjects()
{
    m_keepCounts = false;
    m_countsStale = false;
    const DeferredCounts read = loadCounts(ProjectsModel);
    m_projectCounts = countsOf(read);
    takeFixedCounts(read);
    showProjectCounts();
}

void ProjectListModel::showProjectCounts()
{
    ++m_countsGeneration;
    updateCountsInTree([this](ProjectItem *item) {
        const QString uid = text(item->data(UIDColumn));
        const QString type = text(item->data(TypeColumn));
        if (type == QLatin1String("P") || type == QLatin1String("S") || uid == kInbox)
            item->setData(CountColumn, m_projectCounts.textFor(uid));
        else if (uid == kCompleted)
            item->setData(CountColumn, m_completedCount);
        else if (uid == kDeleted)
            item->setData(CountColumn, m_deletedCount);
    });
    // The rows of folded folders too: unfolded later, they are made from these.
    for (Entry &entry : m_projects.entries) {
        const QString type = text(entry.columns.value(TypeColumn));
        if (type == QLatin1String("P") || type == QLatin1String("S") || entry.uid == kInbox)
            entry.columns[CountColumn] = m_projectCounts.textFor(entry.uid);
    }
}

void ProjectListModel::recountItemsForAllContexts()
{
    m_keepCounts = false;
    m_countsStale = false;
    m_contextCounts = countsOf(loadCounts(ContextsModel));
    showContextCounts();
}

void ProjectListModel::recountContextsOfTasks(const QStringList &tasks)
{
    if (m_modelType != ContextsModel || tasks.isEmpty())
        return;
    // Beyond this many contexts one walk of the library costs less than a count of each.
    constexpr int kMostCountedApart = 48;
    // Bounded batches keep each statement under the drivers' limits on bound values.
    constexpr int kBatch = 200;
    bool ok = countsCurrent() && m_contextCounts.ok;
    QSet<QString> contexts;
    for (int from = 0; ok && from < tasks.size() && contexts.size() <= kMostCountedApart; from += kBatch) {
        const QStringList batch = tasks.mid(from, kBatch);
        QVariantList binds;
        for (const QString &uid : batch)
            binds << uid;
        const QStringList found = stringList(QStringLiteral("select distinct contextuid from aiitemcontext where itemuid in (")
                                                 + XADBHelper::placeholders(batch.size()) + QStringLiteral(")"),
                                             binds, &ok);
        for (const QString &context : found)
            contexts.insert(context);
    }
    if (!ok || contexts.size() > kMostCountedApart) {
        recountItemsForAllContexts();
        return;
    }
    for (const QString &uid : qAsConst(contexts)) {
        const QString count = countItemsForContext(uid, m_authenticationLevel);
        // Unread, the whole list is counted again, as it was before.
        if (count.isEmpty()) {
            recountItemsForAllContexts();
            return;
        }
        m_keepCounts = false;
        ++m_countsGeneration;
        m_contextCounts.perUID.insert(uid, count);
        if (Entry *entry = loadedEntryForUID(m_contexts, uid))
            entry->columns[CountColumn] = count;
        const QModelIndex row = indexForUID(uid);
        if (ProjectItem *item = row.isValid() ? nodeForIndex(row) : nullptr) {
            item->setData(CountColumn, count);
            emit dataChanged(row, row, {});
        }
    }
}

void ProjectListModel::showContextCounts()
{
    ++m_countsGeneration;
    updateCountsInTree([this](ProjectItem *item) {
        if (item->data(TypeColumn).toString() != QLatin1String("C"))
            return;
        const QString uid = text(item->data(UIDColumn));
        item->setData(CountColumn, m_contextCounts.textFor(uid));
    });
    for (Entry &entry : m_contexts.entries)
        entry.columns[CountColumn] = m_contextCounts.textFor(entry.uid);
}

void ProjectListModel::readDeferredCounts(DeferredCounts &counts, const QSqlDatabase &db)
{
    QVector<DeferredCounts> one { counts };
    readDeferredCounts(one, db);
    counts = one.first();
}

namespace {
quint64 uidKey(const QString &uid);

// Tasks counted per name (a project, a context), each task once per name as count(distinct)
// counts it: the pairs are sorted once at the end rather than a set probed for every row.
class DistinctCounts
{
public:
    void add(const QString &name, quint64 task)
    {
        auto it = m_names.constFind(name);
        if (it == m_names.constEnd())
            it = m_names.insert(name, m_names.size());
        m_pairs.push_back({ it.value(), task });
    }
    QHash<QString, QString> texts()
    {
        std::sort(m_pairs.begin(), m_pairs.end());
        m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end()), m_pairs.end());
        std::vector<int> counts(size_t(m_names.size()), 0);
        for (const auto &pair : m_pairs)
            ++counts[size_t(pair.first)];
        QHash<QString, QString> texts;
        texts.reserve(m_names.size());
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            texts.insert(it.key(), QString::number(counts[size_t(it.value())]));
        return texts;
    }

private:
    QHash<QString, int> m_names;
    std::vector<std::pair<int, quint64>> m_pairs;
};

void sortUnique(std::vector<quint64> &keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// What one walk of the library finds at one protection level.
struct LibraryTally
{
    bool ok = false;
    QHash<QString, QString> perProject;
    std::vector<quint64> openTasks;
    ProjectListModel::CompletedTasks completed;
    QString deleted;
    bool contextsRead = false;
    QHash<QString, QString> perContext;
};

// The rows of a tally's statement, through SQLite's own interface where the connection is SQLite's:
// the driver would first copy every value into a variant, the uids as UTF-16 texts.
class TallyRows
{
public:
    TallyRows(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
        : m_rows(db, sql, binds)
        , m_query(db)
    {
        if (m_rows.usable())
            return;
        m_query.setForwardOnly(true);
        m_ok = XADBHelper::execQuery(m_query, sql, binds);
    }
    bool ok() const { return m_rows.usable() || m_ok; }
    // Called after the last row: false when a step failed on the way.
    bool readToTheEnd() const { return m_rows.usable() ? !m_rows.failed() : m_ok && !m_query.lastError().isValid(); }
    bool next() { return m_rows.usable() ? m_rows.next() : m_ok && m_query.next(); }
    bool isNull(int column) const { return m_rows.usable() ? m_rows.isNull(column) : m_query.value(column).isNull(); }
    int number(int column) const { return m_rows.usable() ? int(m_rows.integer(column)) : m_query.value(column).toInt(); }
    quint64 key(int column) const
    {
        if (!m_rows.usable())
            return uidKey(m_query.value(column).toString());
        int size = 0;
        const char *data = m_rows.utf8(column, &size);
        // The same key as the uid's UTF-16 code units give: one per byte while the text is ASCII.
        quint64 hash = 14695981039346656037ULL;
        for (int i = 0; i < size; ++i) {
            if (uchar(data[i]) >= 0x80)
                return uidKey(QString::fromUtf8(data, size));
            hash ^= uchar(data[i]);
            hash *= 1099511628211ULL;
        }
        return hash;
    }
    // A text that repeats across rows (a project, a context), shared.
    QString name(int column)
    {
        if (!m_rows.usable())
            return text(m_query.value(column));
        return m_rows.sharedText(column, m_names);
    }

private:
    SQLiteRows m_rows;
    QSqlQuery m_query;
    SharedTexts m_names;
    bool m_ok = false;
};

std::atomic<quint64> s_libraryWalks { 0 };

LibraryTally readLibraryTally(const QSqlDatabase &db, int authenticationLevel)
{
    ++s_libraryWalks;
    LibraryTally read;
    read.completed.authenticationLevel = authenticationLevel;
    // Placed before the read: a task written meanwhile is read again at the next recount.
    read.completed.cursor.reset(db);
    // A task's state: 1 open, 2 completed (neither when deleted), 4 added when in the trash. The
    // project is read for the open ones only.
    TallyRows rows(db,
                   QStringLiteral("select ai.uid, case when (ai.deleted_flag=0 or ai.deleted_flag is null) then "
                                  "(case when ai.completed_dt is null then 1 else 2 end) else 0 end + "
                                  "case when (ai.deleted_flag=1 or ai.super_uid='GLOBAL DELETED' or "
                                  "ai.aiprojects_uid='GLOBAL DELETED') and (ai.deleted_flag is null or ai.deleted_flag <> 2) "
                                  "then 4 else 0 end, case when (ai.deleted_flag=0 or ai.deleted_flag is null) and "
                                  "ai.completed_dt is null then coalesce(ai.aiprojects_uid, '') end from aiitems ai where ")
                       + protectionClause(QStringLiteral("ai")),
                   { authenticationLevel });
    read.ok = rows.ok();
    DistinctCounts open;
    std::vector<quint64> trash;
    while (read.ok && rows.next()) {
        // count(distinct uid) passes over a missing uid.
        if (rows.isNull(0))
            continue;
        const quint64 key = rows.key(0);
        const int state = rows.number(1);
        if ((state & 3) == 1) {
            read.openTasks.push_back(key);
            open.add(rows.name(2), key);
        } else if ((state & 3) == 2) {
            read.completed.keys.insert(key);
        }
        if (state & 4)
            trash.push_back(key);
    }
    read.ok = read.ok && rows.readToTheEnd();
    if (!read.ok)
        return read;
    sortUnique(read.openTasks);
    sortUnique(trash);
    read.perProject = open.texts();
    read.completed.ok = true;
    read.deleted = QString::number(trash.size());
    return read;
}

void readContextTally(const QSqlDatabase &db, LibraryTally &tally)
{
    // Read in the table's order: along the deleted flag's index the planner would visit every row
    // by a look-up of its own.
    TallyRows rows(db,
                   QStringLiteral("select ac.contextuid, ac.itemuid from aiitemcontext ac "
                                  "where (+ac.deleted_flag=0 or +ac.deleted_flag is null)"),
                   {});
    tally.ok = rows.ok();
    DistinctCounts open;
    while (tally.ok && rows.next()) {
        if (rows.isNull(1))
            continue;
        const quint64 key = rows.key(1);
        if (std::binary_search(tally.openTasks.cbegin(), tally.openTasks.cend(), key))
            open.add(rows.name(0), key);
    }
    tally.ok = tally.ok && rows.readToTheEnd();
    tally.perContext = open.texts();
    tally.contextsRead = true;
}
}

quint64 ProjectListModel::libraryWalks()
{
    return s_libraryWalks;
}

void ProjectListModel::readDeferredCounts(QVector<DeferredCounts> &requests, const QSqlDatabase &db)
{
    // One walk of the task table serves every model's counts, at the start and at each load or
    // recount: a grouped statement per list walked the whole table on its own and sorted what it
    // found, at 100 000 tasks the better part of a second. The walk keeps the conditions of a
    // row's own count, so a row counted again alone shows what the walk showed.
    QHash<int, LibraryTally> tallies;
    for (DeferredCounts &counts : requests) {
        auto tally = tallies.find(counts.authenticationLevel);
        if (tally == tallies.end())
            tally = tallies.insert(counts.authenticationLevel, readLibraryTally(db, counts.authenticationLevel));
        if (tally->ok && counts.modelType == ContextsModel && !tally->contextsRead)
            readContextTally(db, *tally);
        counts.ok = tally->ok;
        if (!counts.ok)
            continue;
        if (counts.modelType == ContextsModel) {
            counts.perUID = tally->perContext;
        } else {
            counts.perUID = tally->perProject;
            counts.completed = tally->completed;
            counts.deleted = tally->deleted;
        }
    }
}

void ProjectListModel::applyDeferredCounts(const DeferredCounts &counts)
{
    // Counted meanwhile by a load of its own: nothing is left to show.
    if (!m_countsPending)
        return;
    if (!counts.ok || counts.modelType != m_modelType || counts.authenticationLevel != m_authenticationLevel
        || counts.generation != m_countsGeneration) {
        recountDeferred();
        return;
    }
    m_deferCounts = false;
    m_countsPending = false;
    ++s_countReads;
    if (m_modelType == ContextsModel) {
        m_contextCounts.perUID = counts.perUID;
        m_contextCounts.ok = true;
        showContextCounts();
        return;
    }
    m_projectCounts.perUID = counts.perUID;
    m_projectCounts.ok = true;
    m_projectCountsAsked = counts.before;
    m_completedTasks = counts.completed;
    m_completedCount = m_completedTasks.countText();
    m_deletedCount = counts.deleted;
    showProjectCounts();
}

bool ProjectListModel::openCountAsRead(const QString &uid, int authenticationLevel, int *count) const
{
    if (m_modelType != ProjectsModel || !m_projectCounts.ok || authenticationLevel != m_authenticationLevel
        || !m_projectCountsAsked.isValid() || m_projectCountsAsked != WriteMark::of(m_db))
        return false;
    // The walk counts the open tasks per project as a project's own count does, the Inbox among them.
    *count = m_projectCounts.perUID.value(uid, QStringLiteral("0")).toInt();
    return true;
}

void ProjectListModel::recountItemsForAllArchives()
{
    ++s_countReads;
    // The archives section holds only the completed and trash rows.
    m_keepCounts = false;
    followCompletedCount();
    const QString deleted = text(valueForQuery(trashCountStatement(), { m_authenticationLevel }));
    if (!deleted.isEmpty())
        m_deletedCount = deleted;
    ++m_countsGeneration;
    for (ProjectItem *row : { m_completedRow, m_deletedRow }) {
        if (!row)
            continue;
        row->setData(CountColumn, row == m_completedRow ? m_completedCount : m_deletedCount);
        const QModelIndex changed = index(row->row(), CountColumn);
        emit dataChanged(changed, changed, {});
    }
}

// ---------------------------------------------------------------- the Completed row

namespace {
// Beyond this many written tasks the completed ones are read whole again.
constexpr int kCompletedChangeLimit = 500;
// A short statement prepared once serves any number of tasks (a long placeholder list costs
// SQLite a parse that grows with its square).
constexpr int kUIDsPerStatement = 200;

// A 64-bit key of a uid (FNV-1a over its UTF-16 code units): a set of keys weighs a fraction of
// the uids', and two uids of a library share one only by a chance of about 1 in 10^10.
quint64 uidKey(const QString &uid)
{
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : uid) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return hash;
}

QString completedCondition()
{
    return QStringLiteral("ai.completed_dt is not null and (+ai.deleted_flag=0 or +ai.deleted_flag is null) and ")
        + protectionClause(QStringLiteral("ai"));
}
}

QString ProjectListModel::trashCountStatement()
{
    // Purged tasks (flag 2) have left the trash.
    return QStringLiteral("select count(distinct ai.uid) from aiitems ai where (ai.deleted_flag=1 or "
                          "ai.super_uid='GLOBAL DELETED' or ai.aiprojects_uid='GLOBAL DELETED') and "
                          "(ai.deleted_flag is null or ai.deleted_flag <> 2) and ")
        + protectionClause(QStringLiteral("ai"));
}

bool ProjectListModel::readCompletedTasks(const QSqlDatabase &db, int authenticationLevel, CompletedTasks *completed)
{
    CompletedTasks read;
    read.authenticationLevel = authenticationLevel;
    // Placed before the read: a task written meanwhile is read again at the next recount.
    read.cursor.reset(db);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::execQuery(query, QStringLiteral("select ai.uid from aiitems ai where ") + completedCondition(),
                               { authenticationLevel }))
        return false;
    while (query.next()) {
        if (!query.value(0).isNull())
            read.keys.insert(uidKey(query.value(0).toString()));
    }
    read.ok = true;
    *completed = read;
    return true;
}

void ProjectListModel::followCompletedCount()
{
    CompletedTasks &completed = m_completedTasks;
    ChangeLogCursor::Changes changes;
    if (completed.ok && completed.cursor.isValid() && completed.authenticationLevel == m_authenticationLevel)
        changes = completed.cursor.take(m_db, kCompletedChangeLimit);
    bool ok = !changes.readAll;
    if (ok && !changes.tasks.isEmpty()) {
        for (const QString &uid : qAsConst(changes.tasks))
            completed.keys.remove(uidKey(uid));
        const int perStatement = std::min<int>(changes.tasks.size(), kUIDsPerStatement);
        CachedStatement statement(m_db, QStringLiteral("select ai.uid from aiitems ai where ai.uid in (")
                                            + XADBHelper::placeholders(perStatement) + QStringLiteral(") and ")
                                            + completedCondition());
        QVariantList binds;
        for (int start = 0; ok && start < changes.tasks.size(); start += perStatement) {
            // The last part repeats its last uid to fill the statement.
            binds.clear();
            for (int i = 0; i < perStatement; ++i)
                binds << changes.tasks.at(std::min(start + i, changes.tasks.size() - 1));
            binds << m_authenticationLevel;
            ok = statement.exec(binds);
            while (ok && statement.query().next())
                completed.keys.insert(uidKey(statement.query().value(0).toString()));
        }
    }
    if (!ok) {
        CompletedTasks read;
        completed.ok = readCompletedTasks(m_db, m_authenticationLevel, &read);
        if (completed.ok)
            completed = read;
    }
    m_completedCount = completed.countText();
}

// ---------------------------------------------------------------- statistics

int ProjectListModel::countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const
{
    // The flags as expressions: given the choice, the planner would look up every open task through
    // their indexes instead of the few in the date range through the date's.
    QString sql = QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=0 "
                                 "and coalesce(completed_dt, '')='' and ")
        + protectionFilter(QString());
    QVariantList binds { m_authenticationLevel };
    if (startdts.isValid() && enddts.isValid()) {
        sql += QStringLiteral(" and (review_dt >= ? and review_dt <= ?)");
        binds << XAHelper::toStoredDateTimeText(startdts) << XAHelper::toStoredDateTimeText(enddts);
    }
    const int value = valueForQuery(sql, binds).toInt();
    qCDebug(lcModel) << "FOUND OPEN TASKS " << value;
    return value;
}

int ProjectListModel::countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                                    bool onlyCountActions) const
{
    // The flags as expressions, so the dates' indexes are used (see countOpenTasks).
    QString sql = QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=0 and ")
        + protectionFilter(QString());
    QVariantList binds { m_authenticationLevel };
    if (!includeCompleted)
        sql += QStringLiteral(" and coalesce(completed_dt, '')=''");
    if (startdts.isValid() && enddts.isValid()) {
        const QString start = XAHelper::toStoredDateTimeText(startdts);
        const QString end = XAHelper::toStoredDateTimeText(enddts);
        sql += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
        binds << start << end << start << end;
    }
    // A task without a stored type is an action, as in the task lists.
    if (onlyCountActions)
        sql += QStringLiteral(" and (task_type = 0 or task_type is null)");
    const int value = valueForQuery(sql, binds).toInt();
    qCDebug(lcModel) << "FOUND DUE TASKS " << value;
    return value;
}

int ProjectListModel::countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts, bool onlyCountActions) const
{
    // The flag as an expression, so the completion date's index is used (see countOpenTasks).
    QString sql = QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=0 "
                                 "and (completed_dt is not null) and ")
        + protectionFilter(QString());
    QVariantList binds { m_authenticationLevel };
    if (startdts.isValid() && enddts.isValid()) {
        sql += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
        binds << XAHelper::toStoredDateTimeText(startdts) << XAHelper::toStoredDateTimeText(enddts);
    }
    // A task without a stored type is an action, as in the task lists.
    if (onlyCountActions)
        sql += QStringLiteral(" and (task_type = 0 or task_type is null)");
    const int value = valueForQuery(sql, binds).toInt();
    qCDebug(lcModel) << "FOUND COMPLETED TASKS " << value;
    return value;
}

ProjectListModel::LibraryTotals ProjectListModel::countLibraryTotals() const
{
    // The three counts above in one pass over the library: the open tasks are the live ones without
    // a completion date, plus those whose date is an empty text (the date's index finds those), and
    // the deleted ones come through the flag's index.
    LibraryTotals totals;
    const QString level = protectionFilter(QString());
    QSqlQuery query(m_db);
    if (!exec(query,
              QStringLiteral("select count(*), count(completed_dt), (select count(*) from aiitems where completed_dt='' "
                             "and coalesce(deleted_flag, 0)=0 and ")
                  + level + QStringLiteral("), (select count(*) from aiitems where deleted_flag=1 and ") + level
                  + QStringLiteral(") from aiitems where coalesce(deleted_flag, 0)=0 and ") + level,
              { m_authenticationLevel, m_authenticationLevel, m_authenticationLevel })
        || !query.next())
        return totals;
    const int live = query.value(0).toInt();
    totals.completed = query.value(1).toInt();
    totals.open = live - totals.completed + query.value(2).toInt();
    totals.deleted = query.value(3).toInt();
    totals.read = true;
    return totals;
}

int ProjectListModel::countDeletedTasks() const
{
    return valueForQuery(QStringLiteral("select count(*) from aiitems where deleted_flag=1 and ") + protectionFilter(QString()),
                         { m_authenticationLevel })
        .toInt();
}

// ---------------------------------------------------------------- uid lists

QStringList ProjectListModel::getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db, bool *ok)
{
    return TreeQueries::subtreeUIDs(databaseOrMaster(db), QStringLiteral("aiprojects"), uid, ok);
}

QStringList ProjectListModel::getSubcontextUIDListForContextUID(const QString &uid, bool *ok) const
{
    return TreeQueries::subtreeUIDs(m_db, QStringLiteral("aicontexts"), uid, ok);
}

QStringList ProjectListModel::getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db)
{
    return TreeQueries::projectTaskUIDs(databaseOrMaster(db), uid);
}

QStringList ProjectListModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db, bool *ok)
{
    return nonEmptyTexts(databaseOrMaster(db),
                         QStringLiteral("select itemuid from aiitemcontext where contextuid=? order by id"), { uid }, ok);
}

QStringList ProjectListModel::getUndeletedTasksForProjectUID(const QString &uid, bool *ok) const
{
    return stringList(QStringLiteral("select uid from aiitems where (deleted_flag=0 or deleted_flag is null) "
                                     "and aiprojects_uid=? order by id"),
                      { uid }, ok);
}

QStringList ProjectListModel::getInactiveProjectUIDList() const
{
    return stringList(QStringLiteral("select uid from aiprojects where runstatus>0 and "
                                     "(deleted_flag=0 or deleted_flag is null) order by id"));
}

QStringList ProjectListModel::itemsOverdue(bool *ok) const
{
    // The day's first moment: where the clocks go forward at midnight, 00:00 does not exist.
    const QDateTime midnight = QDate::currentDate().startOfDay();
    // Neither the completion's nor the deleted flag's index over most of the library leads.
    return stringList(QStringLiteral("select uid from aiitems where review_dt < ? and ")
                          + XADBHelper::unindexedNullTest(QStringLiteral("completed_dt"), true) + QStringLiteral(" and ")
                          + XADBHelper::liveCondition() + QStringLiteral(" order by id"),
                      { XAHelper::toStoredDateTimeText(midnight) }, ok);
}

QStringList ProjectListModel::itemsCompleted(bool *ok) const
{
    return stringList(QStringLiteral("select uid from aiitems where completed_dt is not null and ")
                          + XADBHelper::liveCondition() + QStringLiteral(" order by id"),
                      {}, ok);
}

QStringList ProjectListModel::itemsInTrash(bool *ok) const
{
    QStringList list = stringList(QStringLiteral("select uid from aiitems where (super_uid='GLOBAL DELETED' or "
                                                 "deleted_flag=1 or aiprojects_uid='GLOBAL DELETED') and "
                                                 "(deleted_flag is null or deleted_flag <> 2) and ")
                                      + protectionFilter(QString()) + QStringLiteral(" order by id"),
                                  { m_authenticationLevel }, ok);
    list.removeDuplicates();
    return list;
}

QString ProjectListModel::nameForUID(const QString &uid) const
{
    static const QList<QPair<QString, const char *>> fixedNames = {
        { kInbox, QT_TR_NOOP("Inbox") },
        { kCompleted, QT_TR_NOOP("COMPLETED") },
        { kDeleted, QT_TR_NOOP("TRASH") },
        { QStringLiteral("INTERNAL REVIEW OVERDUE"), QT_TR_NOOP("Overdue") },
        { QStringLiteral("INTERNAL REVIEW TODAY"), QT_TR_NOOP("Today") },
        { QStringLiteral("INTERNAL REVIEW TOMORROW"), QT_TR_NOOP("Tomorrow") },
        { QStringLiteral("INTERNAL REVIEW THIS WEEK"), QT_TR_NOOP("This Week") },
        { QStringLiteral("INTERNAL REVIEW NEXT WEEK"), QT_TR_NOOP("Next Week") },
        { QStringLiteral("INTERNAL REVIEW DURATION"), QT_TR_NOOP("Duration") },
        { QStringLiteral("INTERNAL REVIEW FLAGGED"), QT_TR_NOOP("Flagged") },
        { QStringLiteral("INTERNAL REVIEW PRIORITY"), QT_TR_NOOP("Priority") },
        { QStringLiteral("INTERNAL REVIEW REPEATING"), QT_TR_NOOP("Repeating") },
        { QStringLiteral("INTERNAL REVIEW SOMEDAY"), QT_TR_NOOP("Someday") },
        { QStringLiteral("INTERNAL REVIEW EVERYTHING"), QT_TR_NOOP("Everything") },
    };
    for (const auto &fixed : fixedNames) {
        if (fixed.first == uid)
            return tr(fixed.second);
    }
    QSqlQuery query(m_db);
    QString name;
    if (exec(query, QStringLiteral("select name from aiprojects where uid=?"), { uid })) {
        while (query.next())
            name = text(query.value(0));
    }
    return name;
}
