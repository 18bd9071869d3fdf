// The library's counts following one task's change instead of counting its rows again.
#include "projectlistmodel.h"

#include "logcategories.h"
#include "projectitem.h"
#include "statementcache.h"
#include "xadbhelper.h"

#include <QSqlQuery>

namespace {
// Matched against a task's project uid, and kDeleted is also the key of the Trash row's count.
// placesOf() spells GLOBAL DELETED out again in its SQL, so the two texts must stay the same.
const QString kDeleted = QStringLiteral("GLOBAL DELETED");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
// More change-log rows than one task's change writes: something else was written.
constexpr int kLogRowsOfOneTask = 64;

// The same tests as the counting statements, so a followed count and a counted one agree.
QString protection()
{
    // Holds one placeholder, so a statement must bind the authentication level once for each time
    // this text is used in it. A null or empty protection level passes whatever the level is.
    return QStringLiteral("(ai.protectionlevel is null or ai.protectionlevel <= ? or cast(ai.protectionlevel as "
                          "varchar(20)) = '')");
}

qlonglong lastLogID(const QSqlDatabase &db, bool *ok)
{
    // An empty log gives 0, a valid starting point. Only a failed read gives -1, and then ok is
    // false as well.
    CachedStatement statement(db, QStringLiteral("select coalesce(max(id), 0) from aisynclog"));
    *ok = statement.exec() && statement.query().next();
    return *ok ? statement.query().value(0).toLongLong() : -1;
}

// Called with -1 for the places before the change and +1 for those after it. A task moved from
// project A to B leaves A at -1 and B at +1.
void addPlaces(QHash<QString, int> &projects, QHash<QString, int> &contexts,
               const ProjectListModel::TaskChange::Places &places, int sign)
{
    // The Trash and Completed rows count by rules of their own, whatever project a task names.
    if (places.open && places.project != kDeleted && places.project != kCompleted)
        projects[places.project] += sign;
    // Contexts have no project test: an open task counts in its contexts even when its project is
    // one of the two special ones.
    if (places.open) {
        for (const QString &context : places.contexts)
            contexts[context] += sign;
    }
    if (places.trash)
        projects[kDeleted] += sign;
}

void dropUnchanged(QHash<QString, int> &delta)
{
    // erase() already returns the next iterator, so the loop header must not advance by itself. A
    // change that moved nothing, such as -1 + 1 for the same project, leaves no entry and touches
    // no row.
    for (auto it = delta.begin(); it != delta.end();)
        it = it.value() == 0 ? delta.erase(it) : std::next(it);
}
}

quint64 ProjectListModel::s_countReads = 0;
// The one change being followed. It lets the static followKeptCount() find the change without
// being handed it.
ProjectListModel::TaskChange *ProjectListModel::TaskChange::s_current = nullptr;

// Reads where one task counts right now. ok stays false when either statement fails, so a failed
// read isn't taken for a task that counts nowhere.
ProjectListModel::TaskChange::Places ProjectListModel::TaskChange::placesOf(const QSqlDatabase &db, const QString &uid,
                                                                            int authenticationLevel)
{
    Places places;
    // The placeholders are, in order, the level for the open test, the level for the Trash test
    // and the uid. A deleted_flag of 2 is neither open nor in the Trash.
    CachedStatement task(db, QStringLiteral("select coalesce(ai.aiprojects_uid, ''), "
                                            "case when (ai.deleted_flag=0 or ai.deleted_flag is null) and ")
                             + XADBHelper::unindexedNullTest(QStringLiteral("ai.completed_dt"), true)
                             + QStringLiteral(" and ") + protection()
                             + QStringLiteral(" then 1 else 0 end, "
                                              "case when (ai.deleted_flag=1 or ai.super_uid='GLOBAL DELETED' or "
                                              "ai.aiprojects_uid='GLOBAL DELETED') and (ai.deleted_flag is null or "
                                              "ai.deleted_flag <> 2) and ")
                             + protection() + QStringLiteral(" then 1 else 0 end from aiitems ai where ai.uid=?"));
    if (!task.exec({ authenticationLevel, authenticationLevel, uid }))
        return places;
    // A task not (or no longer) stored counts nowhere.
    if (task.query().next()) {
        places.project = task.query().value(0).toString();
        places.open = task.query().value(1).toInt() == 1;
        places.trash = task.query().value(2).toInt() == 1;
    }
    if (places.open) {
        // With distinct, a context assigned twice to the task still counts once.
        CachedStatement contexts(db, QStringLiteral("select distinct ac.contextuid from aiitemcontext ac "
                                                    "where ac.itemuid=? and (ac.deleted_flag=0 or ac.deleted_flag is null)"));
        if (!contexts.exec({ uid }))
            return places;
        while (contexts.query().next())
            places.contexts << contexts.query().value(0).toString();
    }
    places.ok = true;
    return places;
}

ProjectListModel::TaskChange::TaskChange(const ProjectListModel *model, const QString &uid)
{
    if (uid.isEmpty())
        return;
    m_uid = uid;
    begin(model);
}

ProjectListModel::TaskChange::TaskChange(const ProjectListModel *model)
{
    // The uid isn't known yet; settle() takes it from the change log.
    m_newTask = true;
    begin(model);
}

// Has to run before the task is written, because the log id, write mark and places read here are
// the baseline that settle() compares with.
void ProjectListModel::TaskChange::begin(const ProjectListModel *model)
{
    // While one change is current, a second one doesn't replace it.
    if (s_current || !model || !model->database().isOpen())
        return;
    m_db = model->database();
    m_authenticationLevel = model->authenticationLevel();
    bool logged = false;
    m_logBefore = lastLogID(m_db, &logged);
    m_markBefore = WriteMark::of(m_db);
    // A task not made yet counts nowhere.
    if (m_newTask)
        m_before.ok = true;
    else
        m_before = placesOf(m_db, m_uid, m_authenticationLevel);
    m_countReads = s_countReads;
    m_active = logged && m_before.ok;
    if (m_active)
        s_current = this;
}

ProjectListModel::TaskChange::~TaskChange()
{
    // A change that never became current must not clear the pointer of the one that did.
    if (s_current == this)
        s_current = nullptr;
}

bool ProjectListModel::TaskChange::settle()
{
    // Set before anything can fail, so the work is done once and a failure isn't tried again;
    // callers keep the result in m_ok.
    m_settled = true;
    bool ok = false;
    m_logAfter = lastLogID(m_db, &ok);
    m_markAfter = WriteMark::of(m_db);
    if (!ok || m_logAfter < m_logBefore)
        return false;
    // What was written since: this task's row and its assignments alone.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // An assignment's log row carries only the assignment's own uid, so the join looks up its
    // task. If the assignment row is gone, the task uid comes back empty and the check below
    // refuses the change.
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select l.tablename, l.uid, ac.itemuid, l.changetype from aisynclog l "
                                              "left join aiitemcontext ac on l.tablename='aiitemcontext' and "
                                              "ac.uid=l.uid where l.id > ? and l.id <= ? order by l.id"),
                               { m_logBefore, m_logAfter }))
        return false;
    int rows = 0;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (++rows > kLogRowsOfOneTask)
            return false;
        // A new task's first row is its insert: anything else first is not the making of one task.
        if (m_newTask && m_uid.isEmpty()) {
            if (table != QLatin1String("aiitems") || query.value(3).toString() != QLatin1String("INSERT"))
                return false;
            m_uid = query.value(1).toString();
            if (m_uid.isEmpty())
                return false;
        }
        if (table == QLatin1String("aiitems") && query.value(1).toString() != m_uid)
            return false;
        if (table == QLatin1String("aiitemcontext") && query.value(2).toString() != m_uid)
            return false;
        // The deltas describe one task's places only, so a written project or context means the
        // rows must be counted.
        if (table == QLatin1String("aiprojects") || table == QLatin1String("aicontexts"))
            return false;
    }
    // Reached with an empty uid when a new task was announced but nothing was logged.
    if (m_uid.isEmpty())
        return false;
    const Places after = placesOf(m_db, m_uid, m_authenticationLevel);
    if (!after.ok)
        return false;
    // An open task in project P with context X that goes to the Trash gives P -1, X -1 and the
    // Trash +1.
    addPlaces(m_projectDelta, m_contextDelta, m_before, -1);
    addPlaces(m_projectDelta, m_contextDelta, after, 1);
    dropUnchanged(m_projectDelta);
    dropUnchanged(m_contextDelta);
    qCDebug(lcModel) << "task change followed:" << m_uid << m_projectDelta << m_contextDelta;
    return true;
}

// Returns true when the model's counts include the change, and false when nothing was added here
// and the caller has to count. Several models can follow the same change, since the deltas are
// worked out once.
bool ProjectListModel::TaskChange::follow(ProjectListModel *model)
{
    // The deltas hold only for the level and connection they were read with, and they need loaded,
    // current counts to be added to.
    if (!m_active || model->m_countsPending || model->m_deferCounts || model->m_countsStale || !model->m_loaded
        || model->m_authenticationLevel != m_authenticationLevel
        || model->m_db.connectionName() != m_db.connectionName())
        return false;
    if (!m_settled)
        m_ok = settle();
    if (!m_ok)
        return false;
    // Written again since, or counted whole meanwhile: the rows are counted as before.
    bool logged = false;
    if (s_countReads != m_countReads || lastLogID(m_db, &logged) != m_logAfter || !logged) {
        // Clearing m_ok makes the refusal final, for other models and for followKeptCount() too.
        m_ok = false;
        return false;
    }
    // A repeated call for the same model must not add twice: a count of 5 with +1 becomes 6, not
    // 7.
    if (!m_followed.contains(model)) {
        m_followed.append(model);
        model->addToCounts(m_projectDelta, m_contextDelta);
    }
    return true;
}

// Brings a count kept outside a model up to date. It must have been taken exactly at the mark
// where the change began, or the delta wouldn't fit it. The outputs are written only on true, and
// a project the change didn't touch gets a delta of 0.
bool ProjectListModel::TaskChange::followKeptCount(const QString &uid, const WriteMark &countedAt,
                                                  int authenticationLevel, int *delta, WriteMark *current)
{
    TaskChange *change = s_current;
    if (!change || !change->m_active || change->m_authenticationLevel != authenticationLevel
        || countedAt != change->m_markBefore)
        return false;
    if (!change->m_settled)
        change->m_ok = change->settle();
    // Another connection's writes (a sync pull) leave no change-log row to tell which tasks they
    // moved, and anything written since the change settled may have reached the count.
    if (!change->m_ok || !change->m_markBefore.noOtherWritesUntil(change->m_markAfter)
        || WriteMark::of(change->m_db) != change->m_markAfter)
        return false;
    *delta = change->m_projectDelta.value(uid);
    *current = change->m_markAfter;
    return true;
}

void ProjectListModel::addToCounts(const QHash<QString, int> &projectDelta, const QHash<QString, int> &contextDelta)
{
    const auto add = [this](const QHash<QString, int> &delta, bool contexts) {
        for (auto it = delta.cbegin(); it != delta.cend(); ++it) {
            const QString &uid = it.key();
            const QModelIndex row = indexForUID(uid);
            ProjectItem *item = row.isValid() ? nodeForIndex(row) : nullptr;
            const QString type = item ? item->data(TypeColumn).toString() : QString();
            // A uid can lead to a row of the other kind; type C marks a context, and a mismatch is
            // skipped.
            if (item && (type == QLatin1String("C")) != contexts)
                continue;
            Entry *entry = loadedEntryForUID(contexts ? m_contexts : m_projects, uid);
            // A row folded away keeps its count in the loaded tree for when it is shown again.
            const QVariant shown = item ? item->data(CountColumn)
                                        : entry ? entry->columns.value(CountColumn) : QVariant();
            if (!shown.isValid())
                continue;
            bool number = false;
            const int before = shown.toString().toInt(&number);
            const int count = before + it.value();
            // No count shown (none read yet, a failed read): the row is counted.
            if (!number || before < 0 || count < 0) {
                // A shown 0 with a delta of -1 would give -1, which proves the shown number out of
                // step, so the row is counted instead.
                if (item)
                    countRow(row, uid, type);
                continue;
            }
            const QString text = QString::number(count);
            m_keepCounts = false;
            ++m_countsGeneration;
            if (entry)
                entry->columns[CountColumn] = text;
            Counts &counts = contexts ? m_contextCounts : m_projectCounts;
            // The stored counts are updated only if their last read succeeded; otherwise one
            // inserted number would sit in an incomplete set.
            if (counts.ok)
                counts.perUID.insert(uid, text);
            if (uid == kDeleted)
                m_deletedCount = text;
            if (item) {
                // The text is set before the signal, because views read the row again when they
                // receive it.
                item->setData(CountColumn, text);
                emit dataChanged(row, row, {});
            }
        }
    };
    add(projectDelta, false);
    add(contextDelta, true);
}
