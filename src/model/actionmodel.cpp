#include "actionmodel.h"

#include <algorithm>

#include "dbhandler.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "notetext.h"
#include "schemadefinition.h"
#include "sharedtexts.h"
#include "sqliterows.h"
#include "statementcache.h"
#include "syncdispatcher.h"
#include "writemark.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

qint64 threadCpuNanoseconds()
{
#ifdef Q_OS_UNIX
    timespec now {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
#endif
    return 0;
}

// Node column -> aiitems field.
const char *const kFieldForColumn[ActionModel::ColumnCount] = {
    "name", "type", "uid", "aiprojects_uid", "priority", "start_dt", "end_dt", "completed_dt", "flagged",
    "category", "task_type", "task_owner", "delegatedto", "informonprogress", "comment", "review_dt",
    "consulted", "location", "url", "deleted_flag", "repeat", "duration", "super_uid", "protectionlevel",
    "progresspercent", "repeat_super_uid", "repeat_dt"
};

// Result column order of the column list: uid first, then name and type, then columns 3 to 26.
const int kResultColumnForNodeColumn[ActionModel::ColumnCount] = {
    1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26
};

enum Column {
    ColName = 0,
    ColUID = 2,
    ColProject = 3,
    ColStart = 5,
    ColEnd = 6,
    ColReview = 15,
    ColRepeat = 20,
    ColDuration = 21,
    ColSuper = 22,
    ColProgress = 24,
    ColRepeatSuper = 25,
    ColRepeatDate = 26,
};

const int kRoleName = Qt::UserRole + 1;       // 257
const int kRoleUID = Qt::UserRole + 2;        // 258
const int kRoleReviewDTS = Qt::UserRole + 3;  // 259
const int kRoleReviewDT = Qt::UserRole + 4;   // 260

// Rows shown by a dashboard panel, and rows of a "Recently Completed" section.
const int kDashboardRowLimit = 7;
const int kRecentlyCompletedLimit = 14;
// Occurrence rows listed per repeating task and view: a window that is open at one end (Overdue
// from 1901, an end in 9999) must not list an endless series.
const int kOccurrenceLimit = 100;

const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kOverdue = QStringLiteral("INTERNAL REVIEW OVERDUE");
const QString kToday = QStringLiteral("INTERNAL REVIEW TODAY");
const QString kTomorrow = QStringLiteral("INTERNAL REVIEW TOMORROW");
const QString kThisWeek = QStringLiteral("INTERNAL REVIEW THIS WEEK");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kFlagged = QStringLiteral("INTERNAL REVIEW FLAGGED");
const QString kPriority = QStringLiteral("INTERNAL REVIEW PRIORITY");
const QString kRepeating = QStringLiteral("INTERNAL REVIEW REPEATING");
const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString kGlobalDeleted = QStringLiteral("GLOBAL DELETED");
const QString kGlobalCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDisplayNone = QStringLiteral("INTERNAL DISPLAY NONE");
const QString kInternalPrefix = QStringLiteral("INTERNAL");

QDateTime &testClock()
{
    static QDateTime now;
    return now;
}

bool isPostgres(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

bool isSectionKey(const QString &uid)
{
    return uid == QLatin1String(ActionModel::sectionHeaderKey())
        || uid == QLatin1String(ActionModel::repeatingTasksKey())
        || uid == QLatin1String(ActionModel::recentlyCompletedKey());
}

// Text that a statement appends, with the values of its placeholders in order.
struct SqlText
{
    QString sql;
    QVariantList binds;

    SqlText &add(const QString &text)
    {
        sql += text;
        return *this;
    }
    SqlText &add(const QString &text, const QVariant &value)
    {
        sql += text;
        binds.append(value);
        return *this;
    }
    SqlText &add(const SqlText &other)
    {
        sql += other.sql;
        binds += other.binds;
        return *this;
    }
};

// The stored text of a moment, as XAHelper::toStoredDateTimeText writes it; formatted by hand for the
// common years, since a view's repeat expansion writes one per occurrence.
// The stored text of a UTC date and time of day, for the years that have four digits.
QString storedText(int year, int month, int day, int hour, int minute, int second)
{
    QString text = QStringLiteral("0000-00-00 00:00:00 +0000");
    QChar *at = text.data();
    const auto put = [&at](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            at[i] = QLatin1Char(char('0' + value % 10));
        at += digits + 1;
    };
    put(year, 4);
    put(month, 2);
    put(day, 2);
    put(hour, 2);
    put(minute, 2);
    put(second, 2);
    return text;
}

QString utcText(const QDateTime &dateTime)
{
    const QDateTime utc = dateTime.toUTC();
    int year = 0;
    int month = 0;
    int day = 0;
    utc.date().getDate(&year, &month, &day);
    if (!utc.isValid() || year < 1000 || year > 9999)
        return XAHelper::toStoredDateTimeText(dateTime);
    const QTime time = utc.time();
    return storedText(year, month, day, time.hour(), time.minute(), time.second());
}

const qint64 kMSecsPerDay = 86400000;
const qint64 kEpochJulianDay = 2440588; // 1970-01-01

// The stored text of a moment given in milliseconds since the epoch.
QString utcTextOfMSecs(qint64 ms)
{
    const qint64 days = (ms >= 0 ? ms : ms - (kMSecsPerDay - 1)) / kMSecsPerDay;
    const int msOfDay = int(ms - days * kMSecsPerDay);
    int year = 0;
    int month = 0;
    int day = 0;
    QDate::fromJulianDay(kEpochJulianDay + days).getDate(&year, &month, &day);
    if (year < 1000 || year > 9999)
        return XAHelper::toStoredDateTimeText(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    return storedText(year, month, day, msOfDay / 3600000, msOfDay / 60000 % 60, msOfDay / 1000 % 60);
}

// A moment with the local date and wall-clock time it reads as.
struct LocalMoment
{
    QDate date;
    QTime time;
    qint64 ms = 0; // since the epoch

    static LocalMoment of(const QDateTime &local)
    {
        if (!local.isValid())
            return {};
        return { local.date(), local.time(), local.toMSecsSinceEpoch() };
    }
    bool isValid() const { return date.isValid(); }
};

// The stored texts of local moments. The offset from UTC of each local day is asked once, at its
// midnight and the next; a day whose offset changes (or whose midnight the clock skips) asks the time
// zone for every moment, as QDateTime does.
class LocalDayOffsets
{
public:
    QString utcText(const QDateTime &local)
    {
        if (local.timeSpec() != Qt::LocalTime || !local.isValid())
            return ::utcText(local);
        int offset = 0;
        if (!steadyOffset(local.date(), &offset))
            return ::utcText(local);
        return ::utcText(QDateTime(local.date(), local.time(), Qt::UTC).addSecs(-offset));
    }

    // The offset of a local day whose clock runs without a change all day.
    bool steadyOffset(const QDate &date, int *offset)
    {
        auto found = m_offsets.constFind(date.toJulianDay());
        if (found == m_offsets.constEnd()) {
            const QDateTime midnight(date, QTime(0, 0));
            const QDateTime next(date.addDays(1), QTime(0, 0));
            const bool steady = midnight.isValid() && next.isValid() && midnight.offsetFromUtc() == next.offsetFromUtc();
            found = m_offsets.insert(date.toJulianDay(), steady ? midnight.offsetFromUtc() : kChanging);
        }
        *offset = *found;
        return *found != kChanging;
    }

    // The local reading of a UTC moment. A UTC day whose offset is the same at both its ends is
    // read by that offset; another one asks the time zone.
    LocalMoment local(const QDateTime &utc)
    {
        if (!utc.isValid())
            return {};
        const QDate day = utc.date();
        auto found = m_utcOffsets.constFind(day.toJulianDay());
        if (found == m_utcOffsets.constEnd()) {
            const int start = QDateTime(day, QTime(0, 0), Qt::UTC).toLocalTime().offsetFromUtc();
            const int end = QDateTime(day.addDays(1), QTime(0, 0), Qt::UTC).toLocalTime().offsetFromUtc();
            found = m_utcOffsets.insert(day.toJulianDay(), start == end ? start : kChanging);
        }
        if (*found == kChanging)
            return LocalMoment::of(utc.toLocalTime());
        const QDateTime wall = utc.addSecs(*found);
        return { wall.date(), wall.time(), utc.toMSecsSinceEpoch() };
    }

private:
    static constexpr int kChanging = std::numeric_limits<int>::min();
    QHash<qint64, int> m_offsets;    // by local day
    QHash<qint64, int> m_utcOffsets; // by UTC day
};

// Milliseconds since the epoch of a wall-clock time on a day with the given offset from UTC.
qint64 wallClockMSecs(const QDate &date, const QTime &time, int offset)
{
    return (date.toJulianDay() - kEpochJulianDay) * kMSecsPerDay + time.msecsSinceStartOfDay() - qint64(offset) * 1000;
}

QDateTime farFutureEnd()
{
    return QDateTime(QDate(9999, 12, 31), QTime(0, 0));
}

QString liveCondition(const QString &prefix = QString())
{
    return XADBHelper::liveCondition(prefix);
}

// The list's task-type filter (none for 0 and 7) for rows read with the prefix.
void addTaskTypeFilter(SqlText &st, int aidflag, const QString &prefix)
{
    if (aidflag == 0 || aidflag == 7)
        return;
    QVariantList binds;
    st.sql += QStringLiteral(" and ") + ActionModel::composeSQLAidFilter(aidflag, prefix, binds);
    st.binds += binds;
}

// The scope bar's narrowing to one project or one context (or none) of rows read as "ai".
SqlText scopeBarFilter(const QString &project, const QString &context)
{
    SqlText scope;
    if (!project.isEmpty())
        scope.add(QStringLiteral(" and ai.aiprojects_uid=?"), project);
    if (!context.isEmpty()) {
        if (context == kDisplayNone) {
            // Tasks without any undeleted context assignment.
            scope.add(QStringLiteral(" and not exists (select 1 from aiitemcontext aillc where aillc.itemuid = ai.uid"
                                     " and aillc.contextuid is not null and ")
                      + liveCondition(QStringLiteral("aillc")) + QLatin1Char(')'));
        } else {
            scope.add(QStringLiteral(" and ai.uid in (select aillc.itemuid from aiitemcontext aillc where aillc.contextuid=? and ")
                          + liveCondition(QStringLiteral("aillc")) + QLatin1Char(')'),
                      context);
        }
    }
    return scope;
}

QString completionTest(bool open, const QString &prefix = QString())
{
    return XADBHelper::unindexedNullTest(prefix.isEmpty() ? QStringLiteral("completed_dt") : prefix + QStringLiteral(".completed_dt"), open);
}

// The protection level test. An empty text counts as no level; it is compared as text so that the
// same statement runs where the column is an integer column (PostgreSQL).
SqlText levelCondition(int level, const QString &prefix = QString())
{
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    SqlText t;
    t.add(QStringLiteral(" and (") + p + QStringLiteral("protectionlevel <= ?"), level);
    t.add(QStringLiteral(" or ") + p + QStringLiteral("protectionlevel is null or cast(") + p
          + QStringLiteral("protectionlevel as varchar(20))='')"));
    return t;
}

// Undeleted projects (or contexts) below a key, the key itself included unless descendantsOnly.
// UNION drops rows already found, so a parent cycle in the stored data ends the recursion.
SqlText subtreeSelect(const QString &table, const QString &key, bool descendantsOnly)
{
    SqlText t;
    if (descendantsOnly) {
        t.add(QStringLiteral("with recursive sub(uid) as (select s0.uid from ") + table
                  + QStringLiteral(" s0 where s0.super_uid = ? and ") + liveCondition(QStringLiteral("s0")),
              key);
    } else {
        t.add(QStringLiteral("with recursive sub(uid) as (select cast(? as varchar(200))"), key);
    }
    t.add(QStringLiteral(" union select s1.uid from ") + table + QStringLiteral(" s1 join sub on s1.super_uid = sub.uid where ")
          + liveCondition(QStringLiteral("s1")) + QStringLiteral(") select uid from sub"));
    return t;
}

// Sort order texts. NULLs are given a value so that both databases order them alike.
QString orderByText(int sortOrder, const QString &prefix)
{
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    const QString completed = QStringLiteral(" order by coalesce(") + p + QStringLiteral("completed_dt, 'ZZZZZZ') desc, ");
    switch (sortOrder) {
    case 0:
        return completed + p + QStringLiteral("flagged desc, ") + p + QStringLiteral("priority desc, coalesce(") + p
            + QStringLiteral("review_dt, '') asc, ") + p + QStringLiteral("id asc");
    case 1:
        return completed + p + QStringLiteral("priority desc, coalesce(") + p + QStringLiteral("review_dt, '') asc, ") + p
            + QStringLiteral("id asc");
    case 2:
        return completed + QStringLiteral("coalesce(") + p + QStringLiteral("created_dt, '') desc, ") + p + QStringLiteral("id asc");
    case 3:
        return completed + QStringLiteral("coalesce(") + p + QStringLiteral("review_dt, ") + p
            + QStringLiteral("end_dt, 'ZZZZZ') asc, ") + p + QStringLiteral("id asc");
    case 4:
        return completed + QStringLiteral("coalesce(upper(") + p + QStringLiteral("name), '') asc, ") + p
            + QStringLiteral("flagged desc, ") + p + QStringLiteral("priority desc, ") + p + QStringLiteral("id asc");
    case 5:
        return QStringLiteral(" order by manualOrder asc, ") + p + QStringLiteral("id asc");
    case 6:
        return completed + QStringLiteral("coalesce(") + p + QStringLiteral("review_dt, ") + p
            + QStringLiteral("end_dt, 'ZZZZZ') desc, ") + p + QStringLiteral("id asc");
    default:
        return QString();
    }
}

QString completionPart(int completedflag, const QString &prefix = QString())
{
    if (completedflag == 1 || completedflag == 2)
        return QStringLiteral(" and ") + completionTest(completedflag == 1, prefix) + QLatin1Char(' ');
    return QString();
}

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("");
    const int type = value.userType();
    if (type == QMetaType::Int || type == QMetaType::LongLong)
        return numberText(value.toLongLong());
    return value.toString();
}

// A variant holding the text, moved in: the variant's constructor would copy it, a reference count
// up and down again for every value a load reads.
QVariant movedText(QString &&text)
{
    QVariant value { QString() };
    // Just made, so shared with nobody: written in place without the detach data() would check.
    *static_cast<QString *>(const_cast<void *>(value.constData())) = std::move(text);
    return value;
}

// Result columns whose values come from a small set: one shared text per value.
const QVector<bool> &sharedResultColumns()
{
    static const QVector<bool> shared = [] {
        QVector<bool> columns(ActionModel::CreatedDateValue + 1, false);
        for (const int column : { int(ColProject), 1, 9, 10, 11, 12, 13, 16, int(ColRepeat), int(ColDuration), 23, int(ColProgress) })
            columns[kResultColumnForNodeColumn[column]] = true;
        return columns;
    }();
    return shared;
}

// The node values of the current row of a statement that selects the row column list. Columns the
// caller has read already come in values; the others are empty (invalid) there.
QVector<QVariant> rowValues(const SQLiteRows &rows, SharedTexts &texts, QVector<QVariant> values)
{
    const QVector<bool> &shared = sharedResultColumns();
    values.resize(ActionModel::CreatedDateValue + 1);
    const auto text = [&](int column) { return shared.at(column) ? rows.sharedText(column, texts) : rows.text(column); };
    for (int column = 0; column < ActionModel::ColumnCount; ++column) {
        if (!values.at(column).isValid())
            values[column] = movedText(text(kResultColumnForNodeColumn[column]));
    }
    values[ActionModel::CreatedDateValue] = movedText(text(ActionModel::CreatedDateValue));
    return values;
}

// Depth-first position of a node: the rows from the root down.
QVector<int> treePath(const ActionItem *node)
{
    QVector<int> path;
    while (node && node->parentItem()) {
        path.prepend(node->row());
        node = node->parentItem();
    }
    return path;
}

// Successive occurrences of a rule inside a window, at most limit of them. Each search starts at
// the previous occurrence (a date the rule produces, so weekly and interval phases are kept) with
// the window moved to the following day; the loop stops as soon as a search gives no new, later date.
QVector<QDateTime> occurrencesInWindow(const QDateTime &start, const QDateTime &end, const QString &rule,
                                       const QDateTime &from, const QDateTime &till, bool *any, int limit)
{
    QVector<QDateTime> list;
    QDateTime occurrence;
    // Without a date to follow the expansion would count from the moment of the call, so every
    // reading would offer another occurrence.
    *any = false;
    if (!start.isValid())
        return list;
    *any = XAHelper::repeatsInTimespan(start, end, rule, from, till, &occurrence, false);
    if (!*any || !occurrence.isValid())
        return list;
    if (till.isValid() && occurrence > till)
        return list;
    list.append(occurrence);
    const QDate tillDate = till.isValid() ? till.toLocalTime().date() : QDate();
    const QDateTime startLocal = start.toLocalTime();
    while (list.size() < limit) {
        // The window opens at the local midnight after the occurrence, passed as a date.
        const QDate nextFrom = occurrence.toLocalTime().date().addDays(1);
        if (till.isValid() && nextFrom > tillDate)
            break;
        QDateTime next;
        if (!XAHelper::repeatsFromDate(occurrence, end, rule, nextFrom, till, &next))
            break;
        // Following an occurrence the clock moved on (a skipped hour) would carry the move to
        // every later day: each occurrence keeps the start's own wall-clock time.
        if (next.isValid() && next.time() != startLocal.time())
            next = startLocal.addDays(startLocal.date().daysTo(next.date()));
        if (!next.isValid() || next <= occurrence || (till.isValid() && next > till))
            break;
        list.append(next);
        occurrence = next;
    }
    return list;
}

// The occurrences occurrencesInWindow gives, as stored texts, for a window given in local time:
// the search walks dates, and an occurrence on a day without a clock change is the start's
// wall-clock time on that day (whichever way the search would have made it), placed by the day's
// offset. False, with nothing found, when an occurrence or the upper bound's time falls on a day
// whose clock changes: the search on local date-times decides those.
bool occurrenceTextsOnSteadyDays(const LocalMoment &start, const LocalMoment &end, const XAHelper::RepeatRule &rule,
                                 const LocalMoment &from, const LocalMoment &till, int limit, LocalDayOffsets &days,
                                 bool *any, QStringList *texts)
{
    *any = false;
    texts->clear();
    if (!start.isValid() || !rule.usable())
        return true;
    if (!from.isValid() || !till.isValid())
        return false;
    const LocalMoment &upper = end.isValid() && end.ms < till.ms ? end : till;
    if (upper.ms < start.ms)
        return true;
    bool changingDay = false;
    const std::function<bool()> lateOnUpperDay = [&]() {
        int offset = 0;
        if (!days.steadyOffset(upper.date, &offset)) {
            changingDay = true;
            return true;
        }
        return wallClockMSecs(upper.date, start.time, offset) > upper.ms;
    };
    QDate date = XAHelper::repeatSearchDate(rule, start.date, from.ms < start.ms ? start.date : from.date, false, upper.date,
                                            till.date, lateOnUpperDay);
    qint64 previousMs = 0;
    while (!changingDay && date.isValid()) {
        *any = true;
        int offset = 0;
        if (!days.steadyOffset(date, &offset)) {
            changingDay = true;
            break;
        }
        const qint64 ms = wallClockMSecs(date, start.time, offset);
        if (ms > till.ms || (!texts->isEmpty() && ms <= previousMs))
            return true;
        texts->append(utcTextOfMSecs(ms));
        previousMs = ms;
        // The next search starts at this occurrence, with the window from the following day.
        const QDate nextFrom = date.addDays(1);
        if (texts->size() >= limit || nextFrom > till.date || upper.ms < ms)
            return true;
        date = XAHelper::repeatSearchDate(rule, date, nextFrom, false, upper.date, till.date, lateOnUpperDay);
    }
    if (changingDay) {
        *any = false;
        texts->clear();
        return false;
    }
    return true;
}

// The rule's basis from the stored dates read as instants; repeatBasis reads them in local time.
ActionModel::RepeatBasis basisOfInstants(const QDateTime &start, const QDateTime &review, const QDateTime &due)
{
    // A rule follows the start date; a task without one follows its review date, and one with
    // neither its due date, which then begins the repetition instead of ending it.
    ActionModel::RepeatBasis basis;
    basis.anchor = start;
    basis.end = due;
    if (basis.anchor.isValid())
        return basis;
    basis.anchor = review;
    if (basis.anchor.isValid()) {
        basis.followsReview = true;
        return basis;
    }
    basis.anchor = basis.end;
    basis.end = QDateTime();
    return basis;
}

} // namespace

ActionModel::RepeatBasis ActionModel::repeatBasis(const QString &start, const QString &review, const QString &due)
{
    RepeatBasis basis = basisOfInstants(XAHelper::sqlStringToUtcDateTime(start), XAHelper::sqlStringToUtcDateTime(review),
                                        XAHelper::sqlStringToUtcDateTime(due));
    basis.anchor = basis.anchor.toLocalTime();
    basis.end = basis.end.toLocalTime();
    return basis;
}

// ---- view description of one load ----

struct ActionModel::ViewParams
{
    QString superUID;
    QString key;
    int loadflag = 0;
    int options = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    int aidflag = 0;
    int completedflag = 0;
    int structure = 0;
    QString scopeProject;
    QString scopeContext;
    int level = 0;
    int durationMin = -1;
    int durationMax = -1;
    QStringList uids;   // only these tasks, when not empty
};

// A repeating task that shows in a view: by occurrences, by its review date, or as a template.
struct ActionModel::RepeatExpansion
{
    ActionItemValues values;
    qlonglong id = 0;
    bool anyOccurrence = false;
    QStringList newOccurrences; // stored date-time texts without a stored instance
    bool reviewInWindow = false;
    // The review date the rule follows lies in the window: it is an occurrence, never a row of its own.
    bool reviewIsOccurrence = false;
};

struct ActionModel::LoadedRow
{
    ActionItemValues values; // the 27 node columns, as text, and the creation date behind them
    QVector<QVariant> extra;  // result columns behind the column list
};

struct ActionModel::LoadState
{
    QHash<QString, QStringList> childKeys;         // direct live subprojects or subcontexts, in order
    QHash<QString, QString> names;                 // their titles
    QHash<QString, QVector<LoadedRow>> rowsByKey;
    QHash<QString, QVector<LoadedRow>> completedByKey;
    QSet<QString> visitedKeys;
    bool completedPrefetched = false;
    // Completed tasks whose open subtasks stand at the top of a list of open tasks.
    QSet<QString> completedParents;
    bool parentsRead = false;
    // A dashboard panel's repeating tasks, expanded before its own rows: when their rows fill the
    // panel, its own rows are not read at all.
    bool expanded = false;
    bool ownRowsHidden = false;
    QVector<RepeatExpansion> expansions;
};

// ---- construction ----

ActionModel::ActionModel(QSqlDatabase db, const QString &selectedProjectUID, int loadflag, const QString &searchstring,
                         const QDateTime &fromDate, const QDateTime &tillDate, int aidflag, int completedflag,
                         int showTaskStructureFlag, const QString &scopebarProjectUID,
                         const QString &scopebarContextUID, int sortOrder, int authenticationLevel,
                         int inPlaceSubfolders, int reviewScope, int durationMin, int durationMax,
                         int showRepeatTemplates, bool showRecentlyCompleted, QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(db)
    , m_selectedProjectUID(selectedProjectUID)
    , m_currentProjectUID(selectedProjectUID)
    , m_loadflag(loadflag)
    , m_searchstring(searchstring)
    , m_fromDate(fromDate)
    , m_tillDate(tillDate)
    , m_aidflag(aidflag)
    , m_completedflag(completedflag)
    , m_showTaskStructureFlag(showTaskStructureFlag)
    , m_scopebarProjectUID(scopebarProjectUID)
    , m_scopebarContextUID(scopebarContextUID)
    , m_sortOrder(sortOrder)
    , m_authenticationLevel(authenticationLevel)
    , m_inPlaceSubfolders(inPlaceSubfolders)
    , m_reviewScope(reviewScope == 0 ? 7 : reviewScope)
    , m_durationMin(durationMin)
    , m_durationMax(durationMax)
    , m_showRepeatTemplates(showRepeatTemplates)
    , m_showRecentlyCompleted(showRecentlyCompleted)
{
    QVector<QVariant> header;
    header.reserve(ColumnCount);
    header << tr("Task") << tr("Type") << tr("UID");
    for (int column = 3; column < ColumnCount; ++column)
        header << QString::fromLatin1(kFieldForColumn[column]);
    m_rootItem = new ActionItem(header, nullptr);
    m_rootItem->setUIDIndex(&m_uidIndex);
    // Rows come, go or are placed anew: the stored places a drop wrote may no longer be the list's.
    const auto forgetPlaces = [this]() { m_storedPlaces = StoredPlaces(); };
    connect(this, &QAbstractItemModel::rowsInserted, this, forgetPlaces);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forgetPlaces);
    connect(this, &QAbstractItemModel::modelReset, this, forgetPlaces);
    connect(this, &QAbstractItemModel::layoutChanged, this, forgetPlaces);
    if (!m_selectedProjectUID.isEmpty())
        reloadItems();
}

ActionModel::~ActionModel()
{
    m_rootItem->dropUIDIndex();
    m_uidIndex.clear();
    delete m_rootItem;
}

void ActionModel::setPrivateCloudSyncController(SyncDispatcher *controller)
{
    m_privateCloudSyncController = controller;
}

SyncDispatcher *ActionModel::privateCloudSyncController() const
{
    return m_privateCloudSyncController.data();
}

ActionModel *ActionModel::duplicateModel(bool showRecentlyCompleted) const
{
    return new ActionModel(m_db, m_selectedProjectUID, m_loadflag, m_searchstring, m_fromDate, m_tillDate, m_aidflag,
                           m_completedflag, m_showTaskStructureFlag, m_scopebarProjectUID, m_scopebarContextUID,
                           m_sortOrder, m_authenticationLevel, m_inPlaceSubfolders, m_reviewScope, m_durationMin,
                           m_durationMax, m_showRepeatTemplates, showRecentlyCompleted, nullptr);
}

QDateTime ActionModel::currentDateTime()
{
    const QDateTime &fixed = testClock();
    return fixed.isValid() ? fixed.toLocalTime() : QDateTime::currentDateTime();
}

void ActionModel::setCurrentDateTimeForTesting(const QDateTime &now)
{
    testClock() = now;
}

// ---- item model ----

ActionItem *ActionModel::itemForIndex(const QModelIndex &index) const
{
    if (index.isValid() && index.model() == this)
        return static_cast<ActionItem *>(index.internalPointer());
    return m_rootItem;
}

QModelIndex ActionModel::indexForItem(ActionItem *item, int column) const
{
    if (!item || item == m_rootItem)
        return QModelIndex();
    const int row = item->row();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, item);
}

QModelIndex ActionModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ActionItem *child = itemForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ActionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ActionItem *parentItem = itemForIndex(index)->parentItem();
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int ActionModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int ActionModel::columnCount(const QModelIndex &parent) const
{
    // Task rows hold their creation date behind the columns; it is no column of the model.
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ActionItem *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case kRoleName:
        // The lists that read this role show a line of the title, however long the stored one.
        return XAHelper::shownText(item->text(ColName));
    case kRoleUID:
        return item->data(ColUID);
    case kRoleReviewDTS:
        return item->data(ColReview);
    case kRoleReviewDT: {
        const QString text = item->text(ColReview);
        if (text.isEmpty())
            return QVariant();
        return XAHelper::sqlStringToDateTime(text);
    }
    default:
        return QVariant();
    }
}

QVariant ActionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags ActionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ActionModel::roleNames() const
{
    return { { kRoleName, QByteArrayLiteral("name") },
             { kRoleUID, QByteArrayLiteral("uid") },
             { kRoleReviewDTS, QByteArrayLiteral("review_dts") },
             { kRoleReviewDT, QByteArrayLiteral("review_dt") } };
}

bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    // A row of another model would read as the header row here, whose text names no task.
    if (!index.isValid() || index.model() != this || !value.isValid())
        return false;
    ActionItem *item = itemForIndex(index);
    const QString uid = item->text(ColUID);
    // A section row stands for no task: nothing to write, nothing to log.
    if (uid.isEmpty() || item->isSection() || isSectionKey(uid))
        return false;
    const int column = index.column();
    const QString field = getFieldNameForColumn(column);
    if (field.isEmpty())
        return false;

    QVariant bound;
    QString stored;
    if (value.isNull()) {
        bound = QVariant(QVariant::String);
    } else if (value.type() == QVariant::DateTime) {
        stored = utcText(value.toDateTime());
        bound = stored;
    } else {
        stored = value.toString();
        bound = stored;
    }

    // Inside a caller's transaction the caller answers for a failure; on its own the write tells.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool written = false;
    bool tooLong = false;
    {
        // The change and its change-log row stand or fall together. (The query outlives the
        // transaction: PostgreSQL frees its statement only after the rollback.)
        QSqlQuery query(m_db);
        DBTransaction transaction(m_db);
        if (!XADBHelper::execQuery(query, QStringLiteral("update aiitems set ") + field + QStringLiteral(" = ? where uid = ?"),
                                   { bound, uid })) {
            qCWarning(lcModel) << "setData: SQL NOT VALID" << query.lastError().text();
            // PostgreSQL holds a varchar column to its length, where SQLite takes any text.
            tooLong = query.lastError().nativeErrorCode() == QLatin1String("22001");
        } else
            written = addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid)
                && (!transaction.isActive() || transaction.commit());
    }
    if (!written) {
        // A view may show what was typed or picked: it reads the row again, which holds the stored values.
        emit dataChanged(this->index(index.row(), 0, index.parent()), this->index(index.row(), ColumnCount - 1, index.parent()), {});
        if (outermost) {
            const int limit = tooLong ? SchemaDefinition::textLimit(QStringLiteral("aiitems"), field) : 0;
            if (limit > 0)
                tellTextTooLong(limit);
            else
                tellWriteFailed();
        }
        return false;
    }

    item->setData(column, stored);
    emit dataChanged(index, index, {});
    emit dataChanged(this->index(index.row(), 0, index.parent()), this->index(index.row(), 21, index.parent()), {});
    if (!item->text(ColRepeat).isEmpty())
        updateVisibleInstances(m_rootItem, item->text(ColUID), column, stored);
    if (column == ColReview)
        emit reviewDateChanged();
    if (column == ColStart || column == ColEnd || column == ColRepeat)
        emit repeatPatternChanged();
    return true;
}

bool ActionModel::removeRows(int row, int count, const QModelIndex &parent)
{
    ActionItem *parentItem = itemForIndex(parent);
    if (row < 0 || count <= 0 || row + count > parentItem->childCount())
        return false;
    for (int i = row; i < row + count; ++i) {
        const ActionItem *item = parentItem->child(i);
        const QString uid = item->text(ColUID);
        if (!uid.isEmpty() && !item->isSection() && !isSectionKey(uid))
            checkAndMarkAsDeleted(uid);
    }
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        delete parentItem->takeChild(row);
    endRemoveRows();
    return true;
}

// ---- tree ----

bool ActionModel::removeRowFromView(int row, const QModelIndex &parent)
{
    ActionItem *parentItem = itemForIndex(parent);
    if (row < 0 || row >= parentItem->childCount())
        return false;
    beginRemoveRows(parent, row, row);
    delete parentItem->takeChild(row);
    endRemoveRows();
    return true;
}

QVector<const ActionItem *> ActionModel::rowsWithUID(const QString &uid) const
{
    QVector<const ActionItem *> rows;
    const auto candidates = m_uidIndex.values(uid);
    for (const ActionItem *node : candidates) {
        if (node != m_rootItem)
            rows.append(node);
    }
    return rows;
}

ActionItem *ActionModel::firstOwnRowForUID(const QString &uid, const QString &projectuid) const
{
    const bool section = uid == QLatin1String(sectionHeaderKey());
    if (section && projectuid.isEmpty())
        return nullptr;
    ActionItem *best = nullptr;
    QVector<int> bestPath;
    bool bestIsOccurrence = true;
    const auto candidates = m_uidIndex.values(uid);
    if (candidates.size() == 1 && !section) {
        // Every indexed node hangs below the root.
        ActionItem *only = candidates.first();
        return only == m_rootItem ? nullptr : only;
    }
    for (ActionItem *node : candidates) {
        if (node == m_rootItem)
            continue;
        if (section && node->text(ColProject) != projectuid)
            continue;
        const bool occurrence = node->kind() == ActionItem::OccurrenceRow;
        if (best && occurrence && !bestIsOccurrence)
            continue;
        const QVector<int> path = treePath(node);
        if (path.contains(-1))
            continue;
        // A task's own row wins over its occurrences; otherwise the first row depth first.
        if (!best || (bestIsOccurrence && !occurrence) || path < bestPath) {
            best = node;
            bestPath = path;
            bestIsOccurrence = occurrence;
        }
    }
    return best;
}

QModelIndex ActionModel::indexForUID(const QString &uid, const QString &projectuid) const
{
    return indexForItem(firstOwnRowForUID(uid, projectuid));
}

QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ActionItem *node = itemForIndex(index);
    while (node && node != m_rootItem) {
        if (isSectionKey(node->text(ColUID)))
            return indexForItem(node);
        node = node->parentItem();
    }
    return QModelIndex();
}

ActionItemSums ActionModel::totalsBelow(const ActionItem *start) const
{
    ActionItemSums sums;
    QVector<const ActionItem *> stack { start };
    while (!stack.isEmpty()) {
        const ActionItem *node = stack.takeLast();
        sums.add(*node, 1);
        for (const ActionItem *child : node->children())
            stack.append(child);
    }
    return sums;
}

namespace {
int durationOf(const ActionItemSums &sums)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), sums.duration, std::numeric_limits<int>::max()));
}

int progressOf(const ActionItemSums &sums)
{
    if (sums.timedMinutes == 0 || sums.doneHundredths == 0)
        return 0;
    // Stored percentages are not bounded; the share must still fit an int.
    const double share = double(sums.doneHundredths) / double(sums.timedMinutes);
    return static_cast<int>(qBound<double>(std::numeric_limits<int>::min(), share, std::numeric_limits<int>::max()));
}
}

int ActionModel::sumDurationForIndex(const QModelIndex &index) const
{
    // The whole list's sums are kept by its index as rows come, go and change.
    return durationOf(index.isValid() ? totalsBelow(itemForIndex(index)) : m_uidIndex.sums());
}

int ActionModel::sumProgressForIndex(const QModelIndex &index) const
{
    return progressOf(index.isValid() ? totalsBelow(itemForIndex(index)) : m_uidIndex.sums());
}

ActionItemSums ActionModel::totalsWithoutRecentlyCompleted() const
{
    // The kept sums less the few rows of each recently completed section, found through the index.
    ActionItemSums sums = m_uidIndex.sums();
    const auto sections = m_uidIndex.values(QLatin1String(recentlyCompletedKey()));
    for (const ActionItem *section : sections) {
        if (section == m_rootItem)
            continue;
        const ActionItemSums below = totalsBelow(section);
        sums.duration -= below.duration;
        sums.timedMinutes -= below.timedMinutes;
        sums.doneHundredths -= below.doneHundredths;
    }
    return sums;
}

int ActionModel::sumDurationWithoutRecentlyCompleted() const
{
    return durationOf(totalsWithoutRecentlyCompleted());
}

int ActionModel::sumProgressWithoutRecentlyCompleted() const
{
    return progressOf(totalsWithoutRecentlyCompleted());
}

void ActionModel::updateVisibleInstances(ActionItem *node, const QString &uid, int column, const QString &value)
{
    if (!node)
        return;
    const auto candidates = m_uidIndex.values(uid);
    for (ActionItem *candidate : candidates) {
        if (candidate == node || candidate->text(ColRepeatDate).isEmpty())
            continue;
        // Only rows below the given node.
        const ActionItem *up = candidate->parentItem();
        while (up && up != node)
            up = up->parentItem();
        if (up == node)
            candidate->setData(column, value);
    }
}

// ---- SQL ----

QString ActionModel::escapeSQLString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

bool ActionModel::prepareAndExec(QSqlQuery &query, const SQLStatement &statement)
{
    return XADBHelper::execQuery(query, statement.sql, statement.binds);
}

bool ActionModel::runCommand(const QString &sql, const QVariantList &binds)
{
    return XADBHelper::runOnDatabase(m_db, sql, binds);
}

bool ActionModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    qCDebug(lcModel) << "addChangeOnTableForUID" << changetype << table << uid;
    if (uid.isEmpty())
        return true;
    // Inside the caller's transaction a failure here makes the caller roll back the whole change,
    // so no savepoint of its own is needed (it would cost more than the two inserts).
    DBTransaction transaction(m_db, DBTransaction::JoinOpen);
    if (!XADBHelper::writeChangeLogRow(m_db, changetype, table, uid))
        return false;
    if (m_privateCloudSyncController && !m_privateCloudSyncController->dispatchSyncRequest(changetype, table, uid))
        return false;
    return transaction.isActive() ? transaction.commit() : true;
}

bool ActionModel::addChangesOnTableForUIDs(const QString &changetype, const QString &table, const QStringList &uids)
{
    qCDebug(lcModel) << "addChangesOnTableForUIDs" << changetype << table << uids.size();
    if (uids.isEmpty())
        return true;
    DBTransaction transaction(m_db, DBTransaction::JoinOpen);
    if (!XADBHelper::writeChangeLogRows(m_db, changetype, table, uids))
        return false;
    if (m_privateCloudSyncController && !m_privateCloudSyncController->dispatchSyncRequests(changetype, table, uids))
        return false;
    return transaction.isActive() ? transaction.commit() : true;
}

// ---- view statements ----


// A day begins at its first moment: where the clocks go forward at midnight, 00:00 does not exist.
QDateTime ActionModel::getStartDateForReviewView(const QString &key)
{
    const QDate today = currentDateTime().date();
    if (key == kToday)
        return today.startOfDay();
    if (key == kTomorrow)
        return today.addDays(1).startOfDay();
    if (key == kThisWeek)
        return XAHelper::firstDayOfWeek(today).startOfDay();
    if (key == kOverdue)
        return QDateTime(QDate(1901, 1, 1), QTime(0, 0));
    if (key == kSomeday)
        return QDateTime();
    return today.startOfDay();
}

QDateTime ActionModel::getEndDateForReviewView(const QString &key)
{
    const QDateTime now = currentDateTime();
    const QDate today = now.date();
    if (key == kToday)
        return QDateTime(today, QTime(23, 59));
    if (key == kTomorrow)
        return QDateTime(today.addDays(1), QTime(23, 59));
    if (key == kThisWeek)
        return QDateTime(XAHelper::firstDayOfWeek(today).addDays(6), QTime(23, 59));
    if (key == kOverdue)
        return today.startOfDay();
    if (key == kSomeday)
        return QDateTime();
    return now;
}

QString ActionModel::composeSQLColumns(bool justCount, const QString &prefix, bool includeManualOrderColumn,
                                       QVariantList *binds) const
{
    return composeColumns(justCount, false, prefix, includeManualOrderColumn, binds);
}

QString ActionModel::composeRowColumns(const QString &prefix, bool includeManualOrderColumn, QVariantList *binds) const
{
    return composeColumns(false, true, prefix, includeManualOrderColumn, binds);
}

QString ActionModel::composeColumns(bool justCount, bool withCreated, const QString &prefix,
                                    bool includeManualOrderColumn, QVariantList *binds) const
{
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    QString columns = p + QStringLiteral("uid, ");
    if (justCount) {
        columns += p + QStringLiteral("repeat_super_uid ");
    } else {
        for (int resultColumn = 1; resultColumn < ColumnCount; ++resultColumn) {
            int nodeColumn = 0;
            while (kResultColumnForNodeColumn[nodeColumn] != resultColumn)
                ++nodeColumn;
            columns += p + QString::fromLatin1(kFieldForColumn[nodeColumn])
                + (resultColumn + 1 < ColumnCount ? QStringLiteral(", ") : QStringLiteral(" "));
        }
        if (withCreated)
            columns += QStringLiteral(", ") + p + QStringLiteral("created_dt ");
    }
    if (includeManualOrderColumn && binds) {
        SqlText scope;
        if (m_selectedProjectUID.startsWith(kInternalPrefix)) {
            scope.add(QStringLiteral(" aso.aitype='I' and aso.aiprojects_uid=?"), m_selectedProjectUID);
            if (m_selectedProjectUID == kNextSteps) {
                if (m_fromDate.isValid())
                    scope.add(QStringLiteral(" and aso.ai_from=?"), XABaseHelper::invariantText(m_fromDate.toLocalTime(), QStringLiteral("yyyyMMdd")));
                if (m_tillDate.isValid())
                    scope.add(QStringLiteral(" and aso.ai_till=?"), XABaseHelper::invariantText(m_tillDate.toLocalTime(), QStringLiteral("yyyyMMdd")));
            } else if (m_selectedProjectUID == kDuration) {
                if (m_durationMin > 0)
                    scope.add(QStringLiteral(" and aso.ai_from=?"), QString::number(m_durationMin));
                if (m_durationMax > 0)
                    scope.add(QStringLiteral(" and aso.ai_till=?"), QString::number(m_durationMax));
            }
        } else if (m_loadflag == LoadByContextUID) {
            scope.add(QStringLiteral(" aso.aitype='C' and aso.aiprojects_uid=?"), m_selectedProjectUID);
        } else if (m_loadflag == LoadBySharedProjectUID) {
            // Shared-project positions may be kept under either kind.
            scope.add(QStringLiteral(" aso.aitype in ('P', 'S') and aso.aiprojects_uid=") + p + QStringLiteral("aiprojects_uid"));
        } else {
            scope.add(QStringLiteral(" aso.aitype='P' and aso.aiprojects_uid=") + p + QStringLiteral("aiprojects_uid"));
        }
        columns += QStringLiteral(", coalesce((select min(aso.sorting) from aiitemsorting aso where") + scope.sql
            + QStringLiteral(" and aso.itemuid=") + p + QStringLiteral("uid), 999999999) as manualOrder ");
        *binds += scope.binds;
    }
    return columns;
}

QString ActionModel::composeSQLAidFilter(int aidflag, const QString &prefix, QVariantList &binds)
{
    const QString p = prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
    QStringList conditions;
    if (aidflag & 1)
        conditions << p + QStringLiteral("task_type=0 or ") + p + QStringLiteral("task_type is null ");
    if (aidflag & 2)
        conditions << p + QStringLiteral("task_type=1 ");
    if (aidflag & 4)
        conditions << p + QStringLiteral("task_type=2 ");
    if (aidflag & 8) {
        const QString endOfToday = utcText(getEndDateForReviewView(kToday));
        conditions << QStringLiteral("( ") + p + QStringLiteral("task_type=0 or ") + p
                + QStringLiteral("task_type is null ) and (") + p + QStringLiteral("start_dt <= ? or ") + p
                + QStringLiteral("review_dt <= ?)");
        binds << endOfToday << endOfToday;
    }
    if (conditions.isEmpty())
        return QStringLiteral(" (1=0) ");
    return QStringLiteral(" (") + conditions.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

QString ActionModel::composeSQLDateFilter(const QString &field, const QDateTime &fromDate, const QDateTime &tillDate,
                                          int completedflag, QVariantList &binds)
{
    if (field != QLatin1String("review_dt") && field != QLatin1String("start_dt") && field != QLatin1String("end_dt"))
        return QStringLiteral(" (1=0)");
    const bool farFuture = tillDate.isValid() && tillDate.toLocalTime() == farFutureEnd();
    QString condition;
    if (completedflag == 1 || completedflag == 2) {
        condition = completionTest(completedflag == 1) + QLatin1Char(' ');
        if (!fromDate.isValid() && !tillDate.isValid()) {
            condition += QStringLiteral("and ") + field + QStringLiteral(" is null ");
        } else {
            if (fromDate.isValid()) {
                condition += QStringLiteral("and (") + field + QStringLiteral(" >= ? ");
                binds << utcText(fromDate);
            }
            if (tillDate.isValid()) {
                if (farFuture) {
                    // Without a start, an end in 9999 leaves the field unconstrained.
                    if (fromDate.isValid())
                        condition += QStringLiteral("or ") + field + QStringLiteral(" is null");
                } else {
                    condition += QStringLiteral("and ") + field + QStringLiteral(" <= ? and ") + field + QStringLiteral(" <>'' ");
                    binds << utcText(tillDate);
                }
            }
            if (fromDate.isValid())
                condition += QStringLiteral(")");
        }
    } else {
        // Completed and open tasks; a completion inside the window counts as well.
        if (!fromDate.isValid() && !tillDate.isValid()) {
            condition = field + QStringLiteral(" is null ");
        } else {
            if (fromDate.isValid()) {
                condition += QStringLiteral(" ((") + field + QStringLiteral(" >= ? or completed_dt >= ?) ");
                binds << utcText(fromDate) << utcText(fromDate);
            } else {
                condition += QStringLiteral("1=1 ");
            }
            if (tillDate.isValid()) {
                if (farFuture) {
                    if (fromDate.isValid())
                        condition += QStringLiteral("or ") + field + QStringLiteral(" is null");
                } else {
                    condition += QStringLiteral("and ((") + field + QStringLiteral(" <= ? and ") + field
                        + QStringLiteral(" <>'') or (completed_dt <= ? and completed_dt <>'') )");
                    binds << utcText(tillDate) << utcText(tillDate);
                }
            }
            if (fromDate.isValid())
                condition += QStringLiteral(")");
        }
    }
    return QStringLiteral(" (") + condition + QStringLiteral(")");
}

QString ActionModel::composeSQLSearchFilter(const QString &searchstring, QVariantList &binds, bool postgres)
{
    // A formatted note is stored as HTML: its text is matched, not its markup.
    const QString noteText = NoteText::sqlOf(QStringLiteral("comment"), postgres);
    if (XAHelper::searchNeedsLiteralMatch(searchstring)) {
        return QStringLiteral(" ")
            + XAHelper::literalSearchCondition({ QStringLiteral("name"), QStringLiteral("location"), QStringLiteral("task"),
                                                 noteText },
                                               searchstring, postgres, binds)
            + QStringLiteral(" ");
    }
    const QString pattern = XAHelper::likeAnywherePattern(searchstring);
    QStringList parts;
    for (const char *field : { "name", "location", "task" }) {
        parts << QStringLiteral("upper(") + QLatin1String(field) + QStringLiteral(") like upper(?) escape '!'");
        binds << pattern;
    }
    // The stored note is tested first, as cheaply as any field: its text is worked out only for the
    // notes whose HTML can hold the text.
    parts << QStringLiteral("(upper(comment) like upper(?) escape '!' and upper(") + noteText
            + QStringLiteral(") like upper(?) escape '!')");
    binds << XAHelper::likeAnywherePatternInMarkup(searchstring) << pattern;
    return QStringLiteral(" ( ") + parts.join(QStringLiteral(" or ")) + QStringLiteral(" ) ");
}

ActionModel::SQLStatement ActionModel::composeModelSQL(bool justCount, const QString &super_uid,
                                                       const QString &selectedProjectUID, int loadflag, int options,
                                                       const QString &searchstring, const QDateTime &fromDate,
                                                       const QDateTime &tillDate, int aidflag, int completedflag,
                                                       int showTaskStructureFlag, const QString &scopebarProjectUID,
                                                       const QString &scopebarContextUID, int authenticationLevel,
                                                       int durationMin, int durationMax) const
{
    return composeViewSQL(viewParamsFor(super_uid, selectedProjectUID, loadflag, options, searchstring, fromDate,
                                        tillDate, aidflag, completedflag, showTaskStructureFlag, scopebarProjectUID,
                                        scopebarContextUID, authenticationLevel, durationMin, durationMax),
                          justCount);
}

ActionModel::ViewParams ActionModel::viewParamsFor(const QString &super_uid, const QString &selectedProjectUID,
                                                   int loadflag, int options, const QString &searchstring,
                                                   const QDateTime &fromDate, const QDateTime &tillDate, int aidflag,
                                                   int completedflag, int showTaskStructureFlag,
                                                   const QString &scopebarProjectUID,
                                                   const QString &scopebarContextUID, int authenticationLevel,
                                                   int durationMin, int durationMax)
{
    ViewParams p;
    p.superUID = super_uid;
    p.key = selectedProjectUID;
    p.loadflag = loadflag;
    p.options = options;
    p.search = searchstring;
    p.from = fromDate;
    p.till = tillDate;
    p.aidflag = aidflag;
    p.completedflag = completedflag;
    p.structure = showTaskStructureFlag;
    p.scopeProject = scopebarProjectUID;
    p.scopeContext = scopebarContextUID;
    p.level = authenticationLevel;
    p.durationMin = durationMin;
    p.durationMax = durationMax;
    return p;
}

// descendants: the rows of every undeleted folder below the key instead of the key's own (subprojects
// for the project query, subcontexts for a context view, which then adds the context uid and the row
// id behind the columns); the caller sorts them out by folder.
ActionModel::SQLStatement ActionModel::composeViewSQL(const ViewParams &p, bool justCount, bool descendants) const
{
    const SqlText scope = scopeBarFilter(p.scopeProject, p.scopeContext);
    SqlText typeFilter;
    if (p.aidflag != 0 && p.aidflag != 7) {
        QVariantList binds;
        const QString text = composeSQLAidFilter(p.aidflag, QString(), binds);
        typeFilter.sql = QStringLiteral(" and ") + text;
        typeFilter.binds = binds;
    }

    SqlText st;
    if (!p.search.isEmpty() && !descendants) {
        QVariantList searchBinds;
        const QString search = composeSQLSearchFilter(p.search, searchBinds, isPostgres(m_db));
        st.add(QStringLiteral("select ") + (justCount ? composeSQLColumns(true, QString()) : composeRowColumns(QString()))
               + QStringLiteral("from aiitems ai where "));
        st.sql += search;
        st.binds += searchBinds;
        st.add(QStringLiteral("and ") + liveCondition() + QStringLiteral(" ") + completionPart(p.completedflag));
        st.add(scope);
        st.add(levelCondition(p.level));
        if (m_sortOrder >= 0 && m_sortOrder <= 4)
            st.add(orderByText(m_sortOrder, QString()));
        else
            st.add(QStringLiteral(" order by id asc"));
        return { st.sql, st.binds };
    }

    const bool manual = m_sortOrder == 5;
    if (p.loadflag == LoadByContextUID) {
        QVariantList columnBinds;
        st.add(QStringLiteral("select ")
               + (justCount ? composeSQLColumns(true, QStringLiteral("ai"), manual, &columnBinds)
                            : composeRowColumns(QStringLiteral("ai"), manual, &columnBinds)));
        st.binds += columnBinds;
        if (descendants) {
            st.add(QStringLiteral(", ac.contextuid, ai.id from aiitems ai join aiitemcontext ac on ac.itemuid = ai.uid where ")
                   + liveCondition(QStringLiteral("ai")));
        } else {
            st.add(QStringLiteral("from aiitems ai where ") + liveCondition(QStringLiteral("ai")));
        }
        st.add(completionPart(p.completedflag, QStringLiteral("ai")));
        if (descendants) {
            st.add(QStringLiteral(" and ") + liveCondition(QStringLiteral("ac")) + QStringLiteral(" and ac.contextuid in ("));
            st.add(subtreeSelect(QStringLiteral("aicontexts"), p.key, true));
            st.add(QStringLiteral(")"));
        } else {
            // A list of uids, not a test per row: the context's assignments lead to the rows.
            st.add(QStringLiteral(" and ai.uid in (select ac.itemuid from aiitemcontext ac where ac.contextuid=? and ")
                       + liveCondition(QStringLiteral("ac")) + QStringLiteral(")"),
                   p.key);
        }
        if (!p.scopeProject.isEmpty())
            st.add(QStringLiteral(" and ai.aiprojects_uid=?"), p.scopeProject);
        if (!p.scopeContext.isEmpty()) {
            st.add(QStringLiteral(" and ai.uid in (select ic.itemuid from aiitemcontext ic where ic.contextuid=? and ")
                       + liveCondition(QStringLiteral("ic")) + QStringLiteral(")"),
                   p.scopeContext);
        }
        st.add(levelCondition(p.level, QStringLiteral("ai")));
        if (p.aidflag != 0 && p.aidflag != 7) {
            QVariantList binds;
            st.sql += QStringLiteral(" and ") + composeSQLAidFilter(p.aidflag, QStringLiteral("ai"), binds);
            st.binds += binds;
        }
        if (!p.uids.isEmpty()) {
            st.add(QStringLiteral(" and ai.uid in (") + XADBHelper::placeholders(p.uids.size()) + QLatin1Char(')'));
            for (const QString &uid : p.uids)
                st.binds << uid;
        }
        st.add(orderByText(m_sortOrder, QStringLiteral("ai")));
        return { st.sql, st.binds };
    }
    if (p.loadflag != LoadByProjectUID && p.loadflag != LoadByInternalUID && p.loadflag != LoadBySharedProjectUID
        && p.loadflag != LoadByContextUID) {
        return {};
    }

    QVariantList columnBinds;
    st.add(QStringLiteral("select ")
               + (justCount ? composeSQLColumns(true, QStringLiteral("ai"), manual, &columnBinds)
                            : composeRowColumns(QStringLiteral("ai"), manual, &columnBinds)));
    st.binds += columnBinds;

    const QString head = QStringLiteral("from aiitems ai where ") + liveCondition() + QStringLiteral(" ");
    const QString completion = completionPart(p.completedflag);
    const QString key = descendants ? QString() : p.key;
    if (key == kGlobalDeleted && p.superUID.isEmpty()) {
        // Bracketed, so the tail's filters (protection level above all) apply to both kinds of row.
        st.add(QStringLiteral("from aiitems ai where (super_uid='GLOBAL DELETED' or deleted_flag=1)"));
    } else if (key == kGlobalDeleted) {
        st.add(QStringLiteral("from aiitems ai where super_uid=? and deleted_flag=1"), p.superUID);
    } else if (key == kGlobalCompleted) {
        st.add(QStringLiteral("from aiitems ai where completed_dt is not null and ") + liveCondition());
    } else if (key == kNextSteps) {
        st.add(head);
        const char *fields[] = { "review_dt", "start_dt", "end_dt" };
        const int bits[] = { 1, 2, 4 };
        if (!p.from.isValid() && !p.till.isValid()) {
            // The review date's index leads; tasks without start or due date are most tasks.
            for (int i = 0; i < 3; ++i) {
                if (!(m_reviewScope & bits[i]))
                    continue;
                const QString field = QLatin1String(fields[i]);
                st.add(QStringLiteral(" and ") + (i == 0 ? field + QStringLiteral(" is null") : XADBHelper::unindexedNullTest(field, true))
                       + QLatin1Char(' '));
            }
            st.add(completion);
        } else {
            bool any = false;
            for (int i = 0; i < 3; ++i) {
                if (!(m_reviewScope & bits[i]))
                    continue;
                st.add(any ? QStringLiteral(" or ") : QStringLiteral(" and ("));
                any = true;
                QVariantList binds;
                st.sql += composeSQLDateFilter(QLatin1String(fields[i]), p.from, p.till, p.completedflag, binds);
                st.binds += binds;
            }
            if (any)
                st.add(QStringLiteral(")"));
        }
    } else if (key == kOverdue) {
        st.add(head + completion);
        st.add(QStringLiteral(" and review_dt <= ?"), utcText(getEndDateForReviewView(key)));
    } else if (key == kToday || key == kTomorrow || key == kThisWeek) {
        st.add(head + completion);
        st.add(QStringLiteral(" and review_dt >= ?"), utcText(getStartDateForReviewView(key)));
        st.add(QStringLiteral(" and review_dt <= ?"), utcText(getEndDateForReviewView(key)));
    } else if (key == kSomeday) {
        st.add(head + completion + QStringLiteral(" and review_dt is null"));
    } else if (key == kDuration) {
        st.add(head);
        if (p.durationMin < 0 && p.durationMax < 0) {
            st.add(QStringLiteral(" and (duration is null or cast(duration as varchar(20))='') "));
        } else {
            if (p.durationMin == 0)
                st.add(QStringLiteral(" and duration is not null and cast(duration as varchar(20)) <> '' "));
            else if (p.durationMin > 0)
                st.add(QStringLiteral(" and duration > ? "), p.durationMin);
            if (p.durationMax == 0)
                st.add(QStringLiteral(" and duration is not null and cast(duration as varchar(20)) <> '' "));
            else if (p.durationMax > 0)
                st.add(QStringLiteral(" and duration <= ? "), p.durationMax);
        }
        st.add(completion);
    } else if (key == kFlagged) {
        st.add(head + QStringLiteral(" and flagged=1 ") + completion);
    } else if (key == kPriority) {
        st.add(head + QStringLiteral(" and priority>0 ") + completion);
    } else if (key == kRepeating) {
        // A non-empty rule; one range of the repeat index.
        st.add(head + QStringLiteral(" and repeat > '' ") + completion);
    } else if (key == kEverything) {
        st.add(head + completion);
    } else {
        // The project query: the project's uid first, the one condition an index serves.
        if (descendants) {
            st.add(QStringLiteral("from aiitems ai where aiprojects_uid in ("));
            st.add(subtreeSelect(QStringLiteral("aiprojects"), p.key, true));
            st.add(QStringLiteral(")"));
        } else if (p.loadflag == LoadByInternalUID && (m_inPlaceSubfolders & 1)) {
            // A dashboard panel of a project shows its subprojects' tasks too.
            st.add(QStringLiteral("from aiitems ai where aiprojects_uid in ("));
            st.add(subtreeSelect(QStringLiteral("aiprojects"), p.key, false));
            st.add(QStringLiteral(")"));
        } else if (!p.uids.isEmpty()) {
            // Rows read in place: their uids lead, not the project's index over all its tasks.
            st.add(QStringLiteral("from aiitems ai where ") + XADBHelper::unindexedText(QStringLiteral("aiprojects_uid"))
                       + QStringLiteral("=?"),
                   p.key);
        } else {
            st.add(QStringLiteral("from aiitems ai where aiprojects_uid=?"), p.key);
        }
        if (p.structure == 0 && !descendants) {
            if (p.superUID.isEmpty())
                st.add(QStringLiteral(" and coalesce(super_uid, '')=''"));
            else
                st.add(QStringLiteral(" and super_uid=?"), p.superUID);
        }
        st.add(QStringLiteral(" and ") + liveCondition() + QStringLiteral(" "));
        // An empty text counts as open here.
        if (p.completedflag == 1)
            st.add(QStringLiteral("and coalesce(completed_dt, '')='' "));
        else if (p.completedflag == 2)
            st.add(QStringLiteral("and ") + completionTest(false) + QLatin1Char(' '));
    }

    st.add(scope);
    st.add(levelCondition(p.level));
    st.add(typeFilter);
    if (!p.uids.isEmpty()) {
        st.add(QStringLiteral(" and ai.uid in (") + XADBHelper::placeholders(p.uids.size()) + QLatin1Char(')'));
        for (const QString &uid : p.uids)
            st.binds << uid;
    }

    if (key == kGlobalCompleted) {
        st.add(QStringLiteral(" order by completed_dt desc, id asc"));
    } else if (p.loadflag == LoadByInternalUID && p.completedflag == 2) {
        st.add(QStringLiteral(" order by completed_dt desc, id asc limit ") + QString::number(kDashboardRowLimit));
    } else if (p.loadflag == LoadByInternalUID) {
        st.add(QStringLiteral(" order by coalesce(completed_dt, '') asc, flagged desc, priority desc, coalesce(end_dt, '') asc,"
                              " id asc limit ")
               + QString::number(kDashboardRowLimit));
    } else {
        st.add(orderByText(m_sortOrder, QString()));
    }
    return { st.sql, st.binds };
}

// ---- loading ----

ActionModel::ViewParams ActionModel::storedViewParams() const
{
    ViewParams p;
    p.superUID = m_superUID;
    p.key = m_selectedProjectUID;
    p.loadflag = m_loadflag;
    p.options = m_options;
    p.search = m_searchstring;
    p.from = m_fromDate;
    p.till = m_tillDate;
    p.aidflag = m_aidflag;
    p.completedflag = m_completedflag;
    p.structure = m_showTaskStructureFlag;
    p.scopeProject = m_scopebarProjectUID;
    p.scopeContext = m_scopebarContextUID;
    p.level = m_authenticationLevel;
    p.durationMin = m_durationMin;
    p.durationMax = m_durationMax;
    return p;
}

QVector<ActionModel::LoadedRow> ActionModel::readRows(const QSqlDatabase &db, const SQLStatement &statement,
                                                      int extraColumns, bool *failed)
{
    QVector<LoadedRow> rows;
    // The rows of a statement read by either reader: next() steps, text() and value() read a column.
    static_assert(CreatedDateValue < 64, "a row's columns fit the mask of held values");
    const auto collect = [&rows, extraColumns](auto next, auto text, auto value) {
        // One vector for the values of every row, emptied into each row's values.
        QVector<QVariant> heldValues;
        heldValues.reserve(CreatedDateValue + 1);
        while (next()) {
            LoadedRow row;
            // Only the values that are not a plain empty text become variants: most of a row's
            // columns are empty, and its values keep no room for them.
            quint64 held = 0;
            int column = 0;
            const auto take = [&heldValues, &held, &column](QString &&text) {
                if (!text.isEmpty() || text.isNull()) {
                    held |= quint64(1) << column;
                    heldValues.append(movedText(std::move(text)));
                }
                ++column;
            };
            for (int c = 0; c < ColumnCount; ++c)
                take(text(kResultColumnForNodeColumn[c]));
            take(text(CreatedDateValue));
            row.values = ActionItemValues::takeHeld(CreatedDateValue + 1, held, heldValues);
            if (extraColumns > 0) {
                row.extra.resize(extraColumns);
                for (int i = 0; i < extraColumns; ++i)
                    row.extra[i] = value(CreatedDateValue + 1 + i);
            }
            rows.append(std::move(row));
        }
    };
    SQLiteRows direct(db, statement.sql, statement.binds);
    if (direct.usable()) {
        const QVector<bool> &shared = sharedResultColumns();
        SharedTexts texts;
        collect([&direct]() { return direct.next(); },
                [&direct, &texts, &shared](int column) { return shared.at(column) ? direct.sharedText(column, texts) : direct.text(column); },
                [&direct](int column) { return direct.value(column); });
        *failed = direct.failed();
        return rows;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Numeric columns come back as numbers (PostgreSQL would give "90.00" for a duration of 90).
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!XADBHelper::execQuery(query, statement.sql, statement.binds)) {
        *failed = true;
        return rows;
    }
    // PostgreSQL pads the character(1) type: an empty one comes back as a blank, which would make
    // the task a header row.
    const int typeColumn = kResultColumnForNodeColumn[1];
    collect([&query]() { return query.next(); },
            [&query, typeColumn](int column) {
                QString text = valueText(query.value(column));
                return column == typeColumn && text.trimmed().isEmpty() ? QStringLiteral("") : text;
            },
            [&query](int column) { return query.value(column); });
    *failed = query.lastError().isValid();
    return rows;
}


// What the start reads ahead: touched on the main thread only; the reading thread fills `rows`,
// which is looked at once that thread has finished.
struct ActionModel::StartReads
{
    struct Read
    {
        RowRead read;
        QVector<LoadedRow> rows;
        bool ok = false;
    };
    QVector<RowRead> asked; // what the running thread reads, not to be looked at in `reading` meanwhile
    QVector<Read> pending;
    std::shared_ptr<QVector<Read>> reading;
    QPointer<QThread> thread;
    WriteMark before;
    bool recording = false;
    QVector<RowRead> recorded;
    int taken = 0;

    void wait()
    {
        if (thread)
            thread->wait();
        if (reading && (!thread || thread->isFinished())) {
            pending = std::move(*reading);
            reading.reset();
        }
    }

    std::optional<QVector<LoadedRow>> take(const QSqlDatabase &db, const RowRead &read)
    {
        // Only a read that was asked for waits for the thread.
        if (!asked.contains(read))
            return std::nullopt;
        wait();
        const auto matches = [&read](const Read &ahead) { return ahead.read == read; };
        const auto it = std::find_if(pending.begin(), pending.end(), matches);
        if (it == pending.end())
            return std::nullopt;
        Read ahead = std::move(*it);
        pending.erase(it);
        asked.removeOne(read);
        // Rows read before a write to the library are not what the library holds now: every read
        // ahead goes, and the model reads for itself.
        if (!ahead.ok || WriteMark::of(db) != before) {
            pending.clear();
            asked.clear();
            return std::nullopt;
        }
        ++taken;
        return std::move(ahead.rows);
    }
};

ActionModel::StartReads &ActionModel::startReads()
{
    static StartReads reads;
    return reads;
}

void ActionModel::recordStartReads(bool on)
{
    StartReads &reads = startReads();
    reads.recording = on;
    if (on)
        reads.recorded.clear();
}

QVector<ActionModel::RowRead> ActionModel::recordedStartReads()
{
    return startReads().recorded;
}

void ActionModel::readStartReadsAhead(const QSqlDatabase &db, const QVector<RowRead> &reads)
{
    StartReads &ahead = startReads();
    ahead.wait();
    ahead.pending.clear();
    ahead.asked.clear();
    if (reads.isEmpty() || !XADBHelper::isSharedSQLiteFile(db))
        return;
    // Marked before the thread reads: what it reads is then at least as new as the mark.
    ahead.before = WriteMark::of(db);
    if (!ahead.before.isValid())
        return;
    auto reading = std::make_shared<QVector<StartReads::Read>>();
    for (const RowRead &read : reads)
        reading->append({ read, {}, false });
    const QString source = db.connectionName();
    QThread *thread = QThread::create([reading, source]() {
        static QAtomicInt serial;
        const QString name = QStringLiteral("STARTREADS%1").arg(serial.fetchAndAddRelaxed(1));
        {
            QSqlDatabase second = QSqlDatabase::cloneDatabase(source, name);
            second.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (second.open()) {
                DBHandler::applyReadApartSettings(second);
                // One snapshot for all of them, as the model's own reads see one library.
                const bool snapshot = second.transaction();
                for (StartReads::Read &read : *reading) {
                    bool failed = false;
                    read.rows = readRows(second, read.read.statement, read.read.extraColumns, &failed);
                    read.ok = snapshot && !failed;
                    if (failed)
                        read.rows.clear();
                }
                if (snapshot)
                    second.rollback();
                second.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
    thread->setObjectName(QStringLiteral("start reads"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    ahead.asked = reads;
    ahead.reading = reading;
    ahead.thread = thread;
    static bool waitRegistered = false;
    if (!waitRegistered) {
        waitRegistered = true;
        qAddPostRoutine([]() {
            if (startReads().thread)
                startReads().thread->wait();
        });
    }
    thread->start();
}

void ActionModel::dropStartReads()
{
    StartReads &ahead = startReads();
    ahead.wait();
    ahead.pending.clear();
    ahead.asked.clear();
}

int ActionModel::startReadsTaken()
{
    return startReads().taken;
}

QVector<ActionModel::LoadedRow> ActionModel::rowsForSQL(const SQLStatement &statement, int extraColumns)
{
    if (statement.sql.isEmpty())
        return {};
    const RowRead read { statement, extraColumns };
    StartReads &ahead = startReads();
    const QString connection = m_db.connectionName();
    if (connection == QLatin1String(XADBHelper::masterConnectionName())) {
        if (ahead.recording && !ahead.recorded.contains(read))
            ahead.recorded.append(read);
        if (std::optional<QVector<LoadedRow>> rows = ahead.take(m_db, read))
            return std::move(*rows);
    }
    bool failed = false;
    QVector<LoadedRow> rows = readRows(m_db, statement, extraColumns, &failed);
    if (failed)
        ++m_readFailures;
    return rows;
}


ActionItem *ActionModel::makeSectionItem(const QString &title, const QString &key, const QString &uid,
                                         ActionItem *parent) const
{
    QVector<QVariant> values(ColumnCount);
    values[0] = title;
    values[1] = QStringLiteral("I");
    values[2] = key;
    values[3] = uid;
    for (int column = 4; column < ColumnCount; ++column)
        values[column] = QString::fromLatin1(kFieldForColumn[column]);
    return new ActionItem(values, parent, ActionItem::SectionRow);
}

void ActionModel::clearTree()
{
    m_droppedRows.clear();
    m_storedPlaces = StoredPlaces();
    // The index is emptied at once instead of node by node.
    m_rootItem->dropUIDIndex();
    m_uidIndex.clear();
    while (m_rootItem->childCount() > 0)
        delete m_rootItem->takeChild(m_rootItem->childCount() - 1);
    m_rootItem->setUIDIndex(&m_uidIndex);
}

void ActionModel::takeNodeOutOfTree(ActionItem *node)
{
    if (node && node->parentItem())
        node->parentItem()->removeChild(node);
}

void ActionModel::reloadItems()
{
    const qint64 started = threadCpuNanoseconds();
    const int failures = m_readFailures;
    beginResetModel();
    clearTree();
    setupModelDataFromDatabase(m_rootItem);
    m_lastLoadCpuNanoseconds = threadCpuNanoseconds() - started;
    endResetModel();
    // The rows that were read stay shown; the user learns the list may not be whole.
    // (A reader on a thread of its own leaves it to its caller.)
    if (m_readFailures != failures && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread())
        tellReadFailed();
}

void ActionModel::setupModelDataFromDatabase(ActionItem *parent)
{
    ViewParams p = storedViewParams();
    // A context filter always gives a flat list.
    if (!p.scopeContext.isEmpty())
        p.structure = 1;

    LoadState state;
    state.visitedKeys.insert(p.key);
    const bool sections = p.superUID.isEmpty() && p.search.isEmpty()
        && (((m_inPlaceSubfolders & 1) && (p.loadflag == LoadByProjectUID || p.loadflag == LoadBySharedProjectUID))
            || ((m_inPlaceSubfolders & 2) && p.loadflag == LoadByContextUID));
    const bool contexts = p.loadflag == LoadByContextUID;

    if (sections) {
        const QString table = contexts ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
        const QString title = contexts ? QStringLiteral("subject") : QStringLiteral("name");
        const QString order = contexts ? QStringLiteral(" order by subject, id") : QStringLiteral(" order by colorder, name, id");
        // The folders below the key in one statement, found through the parent's index: most lists
        // have none, and the library's other folders are not needed.
        const SqlText below = subtreeSelect(table, p.key, true);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (XADBHelper::execQuery(query,
                                  QStringLiteral("select uid, super_uid, ") + title + QStringLiteral(" from ") + table
                                      + QStringLiteral(" where uid in (") + below.sql + QStringLiteral(") and ")
                                      + liveCondition() + order,
                                  below.binds)) {
            while (query.next()) {
                const QString uid = query.value(0).toString();
                state.childKeys[query.value(1).toString()].append(uid);
                state.names.insert(uid, query.value(2).toString());
            }
        }
        if (query.lastError().isValid())
            ++m_readFailures;
        if (!state.childKeys.value(p.key).isEmpty()) {
            // Every row of every folder below the key in one statement, sorted out by folder.
            const int manualColumns = m_sortOrder == 5 ? 1 : 0;
            if (contexts) {
                const auto rows = rowsForSQL(composeViewSQL(p, false, true), manualColumns + 2);
                // A task assigned twice to one context is listed once there.
                QSet<QString> seen;
                for (const auto &row : rows) {
                    const QString context = row.extra.at(manualColumns).toString();
                    const QString id = context + QLatin1Char('\n') + row.extra.at(manualColumns + 1).toString();
                    if (seen.contains(id))
                        continue;
                    seen.insert(id);
                    state.rowsByKey[context].append(row);
                }
            } else {
                ViewParams all = p;
                all.structure = 1;
                const auto rows = rowsForSQL(composeViewSQL(all, false, true), manualColumns);
                for (const auto &row : rows)
                    state.rowsByKey[row.values.at(ColProject).toString()].append(row);
            }
        }
    }

    if (m_showRecentlyCompleted && p.loadflag != LoadByInternalUID && p.loadflag != LoadByContextUID
        && p.superUID.isEmpty() && p.key != kNextSteps) {
        // The recently completed rows of the key and of every folder below it, 14 each. The ranking
        // carries only the ids: a folder's every completed row goes through it, and only the few
        // kept are read whole.
        SqlText st;
        st.add(QStringLiteral("select ") + composeRowColumns(QString())
               + QStringLiteral(", aiprojects_uid as rc_project from aiitems where id in (select rc.id from (select ai.id,"
                                " row_number() over (partition by ai.aiprojects_uid order by ai.completed_dt desc, ai.id asc)"
                                " as rc_rank from aiitems ai where ")
               + completionTest(false, QStringLiteral("ai")) + QStringLiteral(" and ") + liveCondition(QStringLiteral("ai")));
        if (sections) {
            st.add(QStringLiteral(" and ai.aiprojects_uid in ("));
            st.add(subtreeSelect(QStringLiteral("aiprojects"), p.key, false));
            st.add(QStringLiteral(")"));
        } else {
            st.add(QStringLiteral(" and ai.aiprojects_uid = ?"), p.key);
        }
        if (!p.search.isEmpty()) {
            QVariantList binds;
            st.sql += QStringLiteral(" and ") + composeSQLSearchFilter(p.search, binds, isPostgres(m_db));
            st.binds += binds;
        }
        addTaskTypeFilter(st, p.aidflag, QStringLiteral("ai"));
        // A list narrowed by the scope bar shows (and totals) only the completed tasks it lets through.
        st.add(scopeBarFilter(p.scopeProject, p.scopeContext));
        st.add(levelCondition(p.level, QStringLiteral("ai")));
        st.add(QStringLiteral(") rc where rc.rc_rank <= ") + QString::number(kRecentlyCompletedLimit)
               + QStringLiteral(") order by completed_dt desc, id asc"));
        const auto rows = rowsForSQL({ st.sql, st.binds }, 1);
        for (const auto &row : rows)
            state.completedByKey[row.extra.at(0).toString()].append(row);
        state.completedPrefetched = true;
    }

    if (p.loadflag == LoadByInternalUID) {
        QDateTime from;
        QDateTime till;
        if (repeatWindowForView(p, &from, &till)) {
            state.expansions = expandRepeatingTasks(p, from, till, kDashboardRowLimit, &state.ownRowsHidden);
            state.expanded = true;
        }
    }

    loadKey(state, parent, p, true);

    if (p.loadflag == LoadByInternalUID) {
        while (parent->childCount() > kDashboardRowLimit)
            delete parent->takeChild(parent->childCount() - 1);
    }
    isFlatModelCheck();
    qCDebug(lcModel) << "ActionModel::setupModelDataFromDatabase done." << m_rootItem->childCount() << "top-level rows";
}

void ActionModel::appendRows(ActionItem *parent, QVector<LoadedRow> rows, bool nest,
                             const QSet<QString> &completedParents)
{
    m_uidIndex.reserve(m_uidIndex.size() + rows.size());
    if (!nest) {
        for (LoadedRow &row : rows)
            parent->appendChild(new ActionItem(std::move(row.values), parent));
        return;
    }
    // Subtasks under their parent task: rows without a parent at the top, then the rows whose
    // super_uid names a row already placed. Each row is placed once, so a parent cycle in the data
    // only leaves its rows out. An open subtask of a completed task, which a list of open tasks
    // does not show, stands at the top: it would be counted and nowhere to be found.
    QHash<QString, QVector<int>> childrenOf;
    QVector<int> topRows;
    for (int i = 0; i < rows.size(); ++i) {
        const QString super = rows.at(i).values.at(ColSuper).toString();
        if (super.isEmpty() || completedParents.contains(super))
            topRows.append(i);
        else
            childrenOf[super].append(i);
    }
    QVector<bool> placed(rows.size(), false);
    struct Pending
    {
        int row;
        ActionItem *parent;
    };
    QVector<Pending> stack;
    for (int i = topRows.size() - 1; i >= 0; --i)
        stack.append({ topRows.at(i), parent });
    while (!stack.isEmpty()) {
        const Pending next = stack.takeLast();
        if (placed.at(next.row))
            continue;
        placed[next.row] = true;
        auto *node = new ActionItem(std::move(rows[next.row].values), next.parent);
        next.parent->appendChild(node);
        const QVector<int> children = childrenOf.value(node->text(ColUID));
        for (int i = children.size() - 1; i >= 0; --i) {
            if (!placed.at(children.at(i)))
                stack.append({ children.at(i), node });
        }
    }
}

QSet<QString> ActionModel::completedParentsOf(const QVector<const QVector<LoadedRow> *> &groups, int level)
{
    // Only parents that are not among the rows can be completed ones: the rows are the open tasks.
    QSet<QString> loaded;
    for (const QVector<LoadedRow> *rows : groups) {
        for (const LoadedRow &row : *rows)
            loaded.insert(row.values.at(ColUID).toString());
    }
    QSet<QString> asked;
    QStringList missing;
    for (const QVector<LoadedRow> *rows : groups) {
        for (const LoadedRow &row : *rows) {
            const QString super = row.values.at(ColSuper).toString();
            if (!super.isEmpty() && !loaded.contains(super) && !asked.contains(super)) {
                asked.insert(super);
                missing << super;
            }
        }
    }
    // A parent the protection level hides keeps its subtasks hidden, completed or not.
    QSet<QString> completed;
    constexpr int perStatement = 200;
    for (int start = 0; start < missing.size(); start += perStatement) {
        const QStringList part = missing.mid(start, perStatement);
        SqlText st;
        st.add(QStringLiteral("select uid from aiitems where uid in (") + XADBHelper::placeholders(part.size())
               + QStringLiteral(") and coalesce(completed_dt, '')<>'' and ") + liveCondition());
        for (const QString &uid : part)
            st.binds << uid;
        st.add(levelCondition(level));
        bool ok = false;
        const QStringList found = textListForSQL(st.sql, st.binds, &ok);
        if (!ok)
            ++m_readFailures;
        for (const QString &uid : found)
            completed.insert(uid);
    }
    return completed;
}

void ActionModel::loadKey(LoadState &state, ActionItem *parent, const ViewParams &p, bool top)
{
    // Folders below folders on an explicit stack: a folder chain can be deeper than the call stack.
    struct Frame
    {
        ActionItem *parent;
        ViewParams params;
        bool top;
        QStringList children;
        int next;
    };
    QVector<Frame> stack;
    const auto enter = [&](ActionItem *node, const ViewParams &params, bool isTop) {
        const bool nest = params.search.isEmpty() && params.key != kGlobalDeleted && params.key != kGlobalCompleted
            && params.options == 0
            && (params.loadflag == LoadByProjectUID || params.loadflag == LoadBySharedProjectUID)
            && !params.key.startsWith(kInternalPrefix) && params.structure == 0;
        if (isTop) {
            ViewParams q = params;
            // With nesting, the key's rows of every level come in one statement; the tree is built here.
            if (nest)
                q.structure = 1;
            if (!state.ownRowsHidden) {
                QVector<LoadedRow> rows = rowsForSQL(composeViewSQL(q, false));
                if (nest && params.completedflag == 1 && !state.parentsRead) {
                    // The folders' rows were read before: one look-up serves them all.
                    QVector<const QVector<LoadedRow> *> groups { &rows };
                    for (auto it = state.rowsByKey.cbegin(); it != state.rowsByKey.cend(); ++it)
                        groups.append(&it.value());
                    state.completedParents = completedParentsOf(groups, params.level);
                    state.parentsRead = true;
                }
                appendRows(node, std::move(rows), nest, state.completedParents);
            }
        } else {
            appendRows(node, state.rowsByKey.take(params.key), nest, state.completedParents);
        }
        const bool sections = params.superUID.isEmpty() && params.search.isEmpty()
            && (((m_inPlaceSubfolders & 1)
                 && (params.loadflag == LoadByProjectUID || params.loadflag == LoadBySharedProjectUID))
                || ((m_inPlaceSubfolders & 2) && params.loadflag == LoadByContextUID));
        stack.append({ node, params, isTop, sections ? state.childKeys.value(params.key) : QStringList(), 0 });
    };

    enter(parent, p, top);
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next < frame.children.size()) {
            const QString child = frame.children.at(frame.next++);
            // A folder met before (a cycle in the folder tree) is not loaded again.
            if (state.visitedKeys.contains(child))
                continue;
            state.visitedKeys.insert(child);
            ViewParams c = frame.params;
            c.key = child;
            c.superUID.clear();
            ActionItem *target = frame.parent;
            if (c.scopeProject.isEmpty() && c.scopeContext.isEmpty()) {
                target = makeSectionItem(state.names.value(child), QLatin1String(sectionHeaderKey()), child, frame.parent);
                frame.parent->appendChild(target);
            }
            enter(target, c, false);
            continue;
        }
        // The folder and everything below it are loaded.
        const Frame done = stack.takeLast();
        if (done.top)
            placeRepeatingTasks(state, done.parent, done.params);
        if (m_showRecentlyCompleted && done.params.loadflag != LoadByInternalUID && done.params.superUID.isEmpty())
            addRecentlyCompletedSection(state, done.parent, done.params);
    }
}

void ActionModel::addRecentlyCompletedSection(LoadState &state, ActionItem *parent, const ViewParams &p)
{
    QVector<LoadedRow> rows;
    if (p.key == kNextSteps) {
        const bool overdueWindow = p.from.isValid() && p.from.toLocalTime() == QDateTime(QDate(1901, 1, 1), QTime(0, 0));
        if (overdueWindow)
            return;
        SqlText st;
        st.add(QStringLiteral("select ") + composeRowColumns(QString())
               + QStringLiteral(" from aiitems ai where completed_dt is not null and ") + liveCondition());
        if (p.from.isValid() && p.till.isValid()) {
            st.add(QStringLiteral(" and completed_dt >= ?"), utcText(p.from));
            st.add(QStringLiteral(" and completed_dt <= ?"), utcText(p.till));
        }
        if (!p.search.isEmpty()) {
            QVariantList binds;
            st.sql += QStringLiteral(" and ") + composeSQLSearchFilter(p.search, binds, isPostgres(m_db));
            st.binds += binds;
        }
        addTaskTypeFilter(st, p.aidflag, QString());
        st.add(scopeBarFilter(p.scopeProject, p.scopeContext));
        st.add(levelCondition(p.level));
        st.add(QStringLiteral(" order by completed_dt desc, id asc limit ") + QString::number(kRecentlyCompletedLimit));
        rows = rowsForSQL({ st.sql, st.binds });
    } else if (state.completedPrefetched) {
        rows = state.completedByKey.value(p.key);
    }
    if (rows.isEmpty())
        return;
    ActionItem *section = makeSectionItem(tr("Recently Completed"), QLatin1String(recentlyCompletedKey()), p.key, parent);
    parent->appendChild(section);
    for (int i = 0; i < rows.size() && i < kRecentlyCompletedLimit; ++i)
        section->appendChild(new ActionItem(rows.at(i).values, section));
}

bool ActionModel::repeatWindowForView(const ViewParams &p, QDateTime *from, QDateTime *till) const
{
    if (p.loadflag == LoadByInternalUID && (p.key == kToday || p.key == kTomorrow || p.key == kThisWeek || p.key == kOverdue)) {
        *from = getStartDateForReviewView(p.key);
        *till = getEndDateForReviewView(p.key);
        return true;
    }
    if (p.key == kNextSteps && p.from.isValid() && p.till.isValid() && (m_reviewScope & 1)) {
        *from = p.from;
        *till = p.till;
        return true;
    }
    return false;
}

namespace {
// The innermost sharing of repeating tasks on this thread, if any.
thread_local ActionModel::RepeatingTasksShared *t_sharedRepeats = nullptr;
}

ActionModel::RepeatingTasksShared::RepeatingTasksShared()
    : m_outer(t_sharedRepeats)
{
    t_sharedRepeats = this;
}

ActionModel::RepeatingTasksShared::~RepeatingTasksShared()
{
    t_sharedRepeats = m_outer;
}

QVector<ActionModel::RepeatExpansion> ActionModel::expandRepeatingTasks(const ViewParams &p, const QDateTime &from,
                                                                        const QDateTime &till, int topRowsWanted,
                                                                        bool *filled)
{
    QVector<RepeatExpansion> result;
    if (filled)
        *filled = false;
    const QString f = utcText(from);
    const QString t = utcText(till);

    // The tasks that may show in a window: those whose rule runs in it, or whose review date lies in it.
    const auto windowCondition = [](const QString &windowFrom, const QString &windowTill) {
        SqlText w;
        w.add(QStringLiteral("((start_dt <= ?"), windowTill);
        w.add(QStringLiteral(" and (end_dt is null or end_dt = '' or end_dt >= ?))"), windowFrom);
        w.add(QStringLiteral(" or (review_dt >= ?"), windowFrom);
        w.add(QStringLiteral(" and review_dt <= ?)"), windowTill);
        // Without a start the rule follows the review or due date (repeatBasis).
        w.add(QStringLiteral(" or ((start_dt is null or start_dt = '') and (review_dt <= ?"), windowTill);
        w.add(QStringLiteral(" or end_dt <= ?)))"), windowTill);
        return w;
    };
    // The conditions besides the window.
    SqlText st;
    st.add(completionPart(p.completedflag));
    st.add(QStringLiteral(" and ") + liveCondition());
    st.add(levelCondition(p.level));
    // The view's search, scope bar and task types hold for its occurrences as for its other rows.
    if (!p.search.isEmpty()) {
        QVariantList binds;
        st.sql += QStringLiteral(" and ") + composeSQLSearchFilter(p.search, binds, isPostgres(m_db));
        st.binds += binds;
    }
    st.add(scopeBarFilter(p.scopeProject, p.scopeContext));
    if (p.aidflag != 0 && p.aidflag != 7) {
        QVariantList binds;
        st.sql += QStringLiteral(" and ") + composeSQLAidFilter(p.aidflag, QString(), binds);
        st.binds += binds;
    }
    SqlText onlyTasks;
    if (!p.uids.isEmpty()) {
        onlyTasks.add(QLatin1String(" in (") + XADBHelper::placeholders(p.uids.size()) + QLatin1Char(')'));
        for (const QString &uid : p.uids)
            onlyTasks.binds << uid;
        st.add(QStringLiteral(" and uid"));
        st.add(onlyTasks);
    }
    const SqlText conditions = st;
    st = SqlText();
    st.add(QStringLiteral("select ") + composeRowColumns(QString()) + QStringLiteral(", id from aiitems ai where repeat > '' and "));
    st.add(windowCondition(f, t));
    st.add(conditions);

    // Stored instances of the window, in one statement (an occurrence with one is not offered).
    QSet<QString> instances;
    QSet<QString> instanceTasks;
    {
        SqlText instancesOf;
        instancesOf.add(QStringLiteral("select repeat_super_uid, repeat_dt from aiitems where repeat_super_uid is not null"
                                       " and repeat_super_uid <> '' and repeat_dt >= ?"),
                        f);
        instancesOf.add(QStringLiteral(" and repeat_dt <= ?"), t);
        if (!onlyTasks.sql.isEmpty()) {
            instancesOf.add(QStringLiteral(" and repeat_super_uid"));
            instancesOf.add(onlyTasks);
        }
        SQLiteRows direct(m_db, instancesOf.sql, instancesOf.binds);
        if (direct.usable()) {
            while (direct.next()) {
                const QString task = direct.text(0);
                instances.insert(task + QLatin1Char('\n') + direct.text(1));
                instanceTasks.insert(task);
            }
        } else {
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            if (XADBHelper::execQuery(query, instancesOf.sql, instancesOf.binds)) {
                while (query.next()) {
                    const QString task = query.value(0).toString();
                    instances.insert(task + QLatin1Char('\n') + query.value(1).toString());
                    instanceTasks.insert(task);
                }
            }
        }
    }
    LocalDayOffsets dayOffsets;
    QHash<QString, XAHelper::RepeatRule> rules;
    const LocalMoment fromLocal = LocalMoment::of(from.toLocalTime());
    const LocalMoment tillLocal = LocalMoment::of(till.toLocalTime());
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 tillMs = till.toMSecsSinceEpoch();
    // One task's expansion from its key values; false when the task shows nothing in the view
    // (no occurrence and no review date in the window). The statement kept to the scope bar's choice.
    const auto expand = [&](RepeatExpansion &e, const QString &uid, const QString &project, const QString &start,
                            const QString &review, const QString &due, const QString &rule) {
        Q_UNUSED(project)
        // Read as instants; the local reading of each comes from its day's offset where it can.
        const QDateTime reviewDate = XAHelper::sqlStringToUtcDateTime(review);
        const RepeatBasis basis = basisOfInstants(XAHelper::sqlStringToUtcDateTime(start), reviewDate,
                                                  XAHelper::sqlStringToUtcDateTime(due));
        auto parsed = rules.constFind(rule);
        if (parsed == rules.constEnd())
            parsed = rules.insert(rule, XAHelper::repeatRule(rule));
        QStringList texts;
        if (!occurrenceTextsOnSteadyDays(dayOffsets.local(basis.anchor), dayOffsets.local(basis.end), *parsed, fromLocal,
                                         tillLocal, kOccurrenceLimit, dayOffsets, &e.anyOccurrence, &texts)) {
            for (const QDateTime &occurrence : occurrencesInWindow(basis.anchor.toLocalTime(), basis.end.toLocalTime(), rule, from,
                                                                   till, &e.anyOccurrence, kOccurrenceLimit))
                texts.append(dayOffsets.utcText(occurrence));
        }
        const bool anyInstance = instanceTasks.contains(uid);
        for (QString &text : texts) {
            if (!anyInstance || !instances.contains(uid + QLatin1Char('\n') + text))
                e.newOccurrences.append(std::move(text));
        }
        // Compared as instants: a local date-time per row would ask the time zone each time.
        const qint64 reviewMs = reviewDate.toMSecsSinceEpoch();
        const bool inWindow = reviewDate.isValid() && !(from.isValid() && reviewMs < fromMs) && !(till.isValid() && reviewMs > tillMs);
        // A review date the rule follows is its first occurrence, shown (or done) as such.
        e.reviewInWindow = inWindow && !basis.followsReview;
        e.reviewIsOccurrence = inWindow && basis.followsReview;
        return e.anyOccurrence || e.reviewInWindow || e.reviewIsOccurrence;
    };

    // The few repeating tasks come through the repeat index; they are put in id order here, since
    // an "order by id" would make a file without statistics read every task in id order instead.
    // Only a task that shows in the view is read whole.
    if (topRowsWanted > 0) {
        // Rows at the top come from the tasks of the highest ids, the last task's last occurrence
        // first: the tasks are expanded from there until the rows wanted are found.
        using Candidate = RepeatingTasksShared::Row;
        QVector<Candidate> candidates;
        // The dashboard's date panels read the repeating tasks once, with a column per panel's window.
        static const QStringList panelKeys { kOverdue, kToday, kTomorrow, kThisWeek };
        int panel = -1;
        SqlText read = st;
        if (t_sharedRepeats) {
            SqlText columns;
            for (int i = 0; i < panelKeys.size(); ++i) {
                const QString panelFrom = utcText(getStartDateForReviewView(panelKeys.at(i)));
                const QString panelTill = utcText(getEndDateForReviewView(panelKeys.at(i)));
                if (panelFrom == f && panelTill == t)
                    panel = i;
                columns.add(QStringLiteral(", "));
                columns.add(windowCondition(panelFrom, panelTill));
            }
            if (panel >= 0) {
                read = SqlText();
                read.add(QStringLiteral("select ") + composeRowColumns(QString()) + QStringLiteral(", id"));
                read.add(columns);
                read.add(QStringLiteral(" from aiitems ai where repeat > ''"));
                read.add(conditions);
            }
        }
        const int windows = panel >= 0 ? panelKeys.size() : 0;
        QString key;
        if (panel >= 0) {
            key = m_db.connectionName() + QLatin1Char('\n') + read.sql;
            for (const QVariant &value : qAsConst(read.binds))
                key += QLatin1Char('\n') + value.toString();
        }
        if (panel >= 0 && t_sharedRepeats->m_key == key) {
            for (const Candidate &row : qAsConst(t_sharedRepeats->m_rows)) {
                if (row.inWindow.at(panel))
                    candidates.append(row);
            }
        } else {
            QVector<Candidate> rows;
            SQLiteRows direct(m_db, read.sql, read.binds);
            if (direct.usable()) {
                SharedTexts texts;
                while (direct.next()) {
                    Candidate row { ActionItemValues(rowValues(direct, texts, QVector<QVariant>(CreatedDateValue + 1))),
                                    direct.value(CreatedDateValue + 1).toLongLong(), QVector<bool>(windows) };
                    for (int i = 0; i < windows; ++i)
                        row.inWindow[i] = direct.value(CreatedDateValue + 2 + i).toInt() == 1;
                    rows.append(std::move(row));
                }
            } else {
                const QVector<LoadedRow> loaded = rowsForSQL({ read.sql, read.binds }, 1 + windows);
                for (const LoadedRow &row : loaded) {
                    Candidate candidate { row.values, row.extra.at(0).toLongLong(), QVector<bool>(windows) };
                    for (int i = 0; i < windows; ++i)
                        candidate.inWindow[i] = row.extra.at(1 + i).toInt() == 1;
                    rows.append(std::move(candidate));
                }
            }
            if (panel >= 0) {
                for (const Candidate &row : qAsConst(rows)) {
                    if (row.inWindow.at(panel))
                        candidates.append(row);
                }
                t_sharedRepeats->m_key = key;
                t_sharedRepeats->m_rows = std::move(rows);
            } else {
                candidates = std::move(rows);
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) { return a.id < b.id; });
        int topRows = 0;
        for (int i = candidates.size() - 1; i >= 0 && topRows < topRowsWanted; --i) {
            RepeatExpansion e;
            const ActionItemValues &v = candidates.at(i).values;
            if (!expand(e, v.at(ColUID).toString(), v.at(ColProject).toString(), v.at(ColStart).toString(),
                        v.at(ColReview).toString(), v.at(ColEnd).toString(), v.at(ColRepeat).toString()))
                continue;
            // A task shows its new occurrences, or else its own row when its review date is in the window.
            topRows += !e.newOccurrences.isEmpty() ? e.newOccurrences.size() : (e.reviewInWindow ? 1 : 0);
            e.values = v;
            e.id = candidates.at(i).id;
            result.append(std::move(e));
        }
        std::reverse(result.begin(), result.end());
        if (filled)
            *filled = topRows >= topRowsWanted;
        return result;
    }
    SQLiteRows direct(m_db, st.sql, st.binds);
    if (direct.usable()) {
        SharedTexts texts;
        const auto text = [&direct](int column) { return direct.text(kResultColumnForNodeColumn[column]); };
        const auto shared = [&direct, &texts](int column) { return direct.sharedText(kResultColumnForNodeColumn[column], texts); };
        while (direct.next()) {
            RepeatExpansion e;
            QVector<QVariant> values(CreatedDateValue + 1);
            const QString uid = text(ColUID);
            const QString start = text(ColStart);
            const QString review = text(ColReview);
            const QString due = text(ColEnd);
            if (!expand(e, uid, shared(ColProject), start, review, due, shared(ColRepeat)))
                continue;
            values[ColUID] = uid;
            values[ColStart] = start;
            values[ColReview] = review;
            values[ColEnd] = due;
            e.values = ActionItemValues(rowValues(direct, texts, std::move(values)));
            e.id = direct.value(CreatedDateValue + 1).toLongLong();
            result.append(std::move(e));
        }
    } else {
        const QVector<LoadedRow> rows = rowsForSQL({ st.sql, st.binds }, 1);
        for (const LoadedRow &row : rows) {
            RepeatExpansion e;
            const ActionItemValues &v = row.values;
            if (!expand(e, v.at(ColUID).toString(), v.at(ColProject).toString(), v.at(ColStart).toString(),
                        v.at(ColReview).toString(), v.at(ColEnd).toString(), v.at(ColRepeat).toString()))
                continue;
            e.values = v;
            e.id = row.extra.at(0).toLongLong();
            result.append(std::move(e));
        }
    }
    std::sort(result.begin(), result.end(), [](const RepeatExpansion &a, const RepeatExpansion &b) { return a.id < b.id; });
    return result;
}

QString ActionModel::currentOpenOccurrenceForUID(const QString &uid)
{
    QString start;
    QString review;
    QString due;
    QString rule;
    {
        QSqlQuery query(m_db);
        if (!XADBHelper::execQuery(query, QStringLiteral("select start_dt, review_dt, end_dt, repeat from aiitems where uid=?"),
                                   { uid })
            || !query.next())
            return QString();
        start = query.value(0).toString();
        review = query.value(1).toString();
        due = query.value(2).toString();
        rule = query.value(3).toString();
    }
    QSet<QString> stored;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, QStringLiteral("select repeat_dt from aiitems where repeat_super_uid=?"), { uid }))
            return QString();
        while (query.next())
            stored.insert(query.value(0).toString());
    }
    return firstOccurrenceFrom(start, review, due, rule, currentDateTime().date().startOfDay(), stored);
}

QString ActionModel::firstOccurrenceFrom(const QString &start, const QString &review, const QString &due,
                                         const QString &rule, const QDateTime &from, const QSet<QString> &skipped)
{
    const RepeatBasis basis = repeatBasis(start, review, due);
    if (rule.isEmpty() || !basis.anchor.isValid())
        return QString();
    // The same expansion as the review lists, a year at a time. The first one not skipped is among
    // the first skipped.size() + 1: a daily task is not expanded over a whole year for its first.
    const int wanted = std::min(400, skipped.size() + 1);
    QDateTime windowStart = from;
    for (int year = 0; year < 5 && !(basis.end.isValid() && basis.end < windowStart); ++year) {
        const QDateTime till = windowStart.addYears(1);
        bool any = false;
        for (const QDateTime &occurrence : occurrencesInWindow(basis.anchor, basis.end, rule, windowStart, till, &any, wanted)) {
            const QString text = utcText(occurrence);
            if (!skipped.contains(text))
                return text;
        }
        windowStart = till;
    }
    return QString();
}

void ActionModel::placeRepeatingTasks(LoadState &state, ActionItem *parent, const ViewParams &p)
{
    QDateTime from;
    QDateTime till;
    if (!repeatWindowForView(p, &from, &till))
        return;
    QVector<RepeatExpansion> expansions = state.expanded ? std::move(state.expansions) : expandRepeatingTasks(p, from, till);

    // The rows go in at the top of the view and at its end; the child list is rebuilt once at the
    // end instead of shifting it for every row.
    QVector<ActionItem *> atTop;  // the last one ends up first
    QVector<ActionItem *> atEnd;
    QSet<ActionItem *> removed;
    ActionItem *templates = nullptr;
    for (RepeatExpansion &e : expansions) {
        const QString uid = e.values.at(ColUID).toString();
        ActionItem *own = firstOwnRowForUID(uid);
        auto removeOwn = [&own, &removed, parent]() {
            if (!own)
                return;
            if (own->parentItem() == parent) {
                own->setUIDIndex(nullptr);
                removed.insert(own);
            } else {
                own->parentItem()->removeChild(own);
                delete own;
            }
            own = nullptr;
        };
        bool placed = false;
        if (e.reviewIsOccurrence)
            removeOwn();
        if (e.anyOccurrence) {
            if (p.key == kNextSteps && m_showRepeatTemplates) {
                if (!templates) {
                    templates = makeSectionItem(tr("Repeat Templates"), QLatin1String(repeatingTasksKey()),
                                                QStringLiteral("NOPROJECTUID"), parent);
                    atEnd.append(templates);
                }
                removeOwn();
                templates->appendChild(new ActionItem(e.values, templates));
                placed = true;
            }
            for (int i = 0; i < e.newOccurrences.size(); ++i) {
                removeOwn();
                // An occurrence keeps its own date only and reads the rest from the task's values.
                atTop.append(new ActionItem(e.values.with(ColRepeatDate, e.newOccurrences.at(i)), parent,
                                            ActionItem::OccurrenceRow));
            }
        }
        // A task shown by its occurrences is not shown a second time by its own review date.
        if (e.reviewInWindow && !placed && e.newOccurrences.isEmpty()) {
            removeOwn();
            atTop.append(new ActionItem(e.values, parent));
            if (m_showRepeatTemplates) {
                auto *copy = new ActionItem(e.values, parent);
                if (templates)
                    atEnd.insert(atEnd.indexOf(templates), copy);
                else
                    atEnd.append(copy);
            }
        }
    }
    if (atTop.isEmpty() && atEnd.isEmpty() && removed.isEmpty())
        return;
    const QList<ActionItem *> existing = parent->takeAllChildren();
    for (int i = atTop.size() - 1; i >= 0; --i)
        parent->appendChild(atTop.at(i));
    for (ActionItem *node : existing) {
        if (removed.contains(node))
            delete node;
        else
            parent->appendChild(node);
    }
    for (ActionItem *node : atEnd)
        parent->appendChild(node);
}

QVector<QVector<QVariant>> ActionModel::nextStepsRows(const QDateTime &from, const QDateTime &till,
                                                     const QStringList &uids)
{
    ViewParams p;
    p.key = kNextSteps;
    p.loadflag = LoadByProjectUID;
    p.from = from;
    p.till = till;
    p.aidflag = 7;
    p.completedflag = 1;
    p.level = m_authenticationLevel;
    p.uids = uids;
    QVector<QVector<QVariant>> own;
    const QVector<LoadedRow> loaded = rowsForSQL(composeViewSQL(p, false));
    own.reserve(loaded.size());
    QHash<QString, int> ownRow;
    for (const LoadedRow &row : loaded) {
        const QString uid = row.values.at(ColUID).toString();
        if (!ownRow.contains(uid))
            ownRow.insert(uid, own.size());
        own.append(row.values.toVector());
    }
    QDateTime windowFrom;
    QDateTime windowTill;
    if (!repeatWindowForView(p, &windowFrom, &windowTill))
        return own;

    // The loader's placement: occurrences (and a task shown by its review date alone) go to the top,
    // the last one first, and take the place of the task's own row.
    QVector<QVector<QVariant>> atTop;
    QSet<int> removed;
    for (const RepeatExpansion &e : expandRepeatingTasks(p, windowFrom, windowTill)) {
        const auto takeOwn = [&]() {
            const auto found = ownRow.find(e.values.at(ColUID).toString());
            if (found != ownRow.end()) {
                removed.insert(*found);
                ownRow.erase(found);
            }
        };
        if (e.anyOccurrence) {
            for (const QString &occurrence : e.newOccurrences) {
                takeOwn();
                QVector<QVariant> values = e.values.toVector();
                values[ColRepeatDate] = occurrence;
                atTop.append(values);
            }
        }
        if (e.reviewInWindow && e.newOccurrences.isEmpty()) {
            takeOwn();
            atTop.append(e.values.toVector());
        }
    }
    QVector<QVector<QVariant>> rows;
    rows.reserve(atTop.size() + own.size() - removed.size());
    for (int i = atTop.size() - 1; i >= 0; --i)
        rows.append(atTop.at(i));
    for (int i = 0; i < own.size(); ++i) {
        if (!removed.contains(i))
            rows.append(own.at(i));
    }
    return rows;
}

void ActionModel::isFlatModelCheck()
{
    m_isFlat = true;
    for (const ActionItem *node : m_rootItem->children()) {
        // The child count first: a flat list of any length is walked without reading a value.
        if (node->childCount() > 0 && node->text(ColUID) != QLatin1String(recentlyCompletedKey())) {
            m_isFlat = false;
            return;
        }
    }
}

void ActionModel::reloadIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit dataChanged(this->index(index.row(), 0, index.parent()), this->index(index.row(), ColumnCount - 1, index.parent()), {});
}

void ActionModel::reloadItemAtIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ActionItem *node = itemForIndex(index);
    const QString uid = node->text(ColUID);
    const auto rows = rowsForSQL({ QStringLiteral("select ") + composeRowColumns(QString()) + QStringLiteral(" from aiitems where uid=?"),
                                   { uid } });
    if (!rows.isEmpty()) {
        const QVector<QVariant> values = rows.last().values.toVector();
        for (int column = 0; column < values.size(); ++column) {
            // An occurrence row keeps the date it stands for.
            if (column == ColRepeatDate && node->kind() == ActionItem::OccurrenceRow)
                continue;
            node->setData(column, values.at(column));
        }
    }
    reloadIndex(index);
}

void ActionModel::reloadItemWithUID(const QString &uid, bool reloadAllIfNotFound)
{
    if (uid.isEmpty())
        return;
    QVector<ActionItem *> nodes;
    const auto candidates = m_uidIndex.values(uid);
    for (ActionItem *node : candidates) {
        if (node != m_rootItem && !node->isSection())
            nodes.append(node);
    }
    if (nodes.isEmpty()) {
        // A task the list does not show yet takes its row in place where it can.
        if (reloadAllIfNotFound && !placeTaskRowInPlace(uid)) {
            reloadItems();
            emit layoutAboutToBeChanged();
            emit layoutChanged();
        }
        return;
    }
    // Every row of the task (its own row, copies, occurrences) shows the new values.
    const auto rows = rowsForSQL({ QStringLiteral("select ") + composeRowColumns(QString()) + QStringLiteral(" from aiitems where uid=?"),
                                   { uid } });
    const QVector<QVariant> values = rows.isEmpty() ? QVector<QVariant>() : rows.last().values.toVector();
    for (ActionItem *node : nodes) {
        if (!values.isEmpty()) {
            for (int column = 0; column < values.size(); ++column) {
                if (column == ColRepeatDate && node->kind() == ActionItem::OccurrenceRow)
                    continue;
                node->setData(column, values.at(column));
            }
        }
        reloadIndex(indexForItem(node));
    }
}

ActionItem *ActionModel::soleNodeOf(const QString &uid) const
{
    const QList<ActionItem *> nodes = m_uidIndex.values(uid);
    return nodes.size() == 1 ? nodes.first() : nullptr;
}

bool ActionModel::dropTaskRowInPlace(const QString &uid)
{
    ActionItem *node = uid.isEmpty() ? nullptr : soleNodeOf(uid);
    if (!node || node == m_rootItem || node->kind() != ActionItem::TaskRow || node->childCount() > 0)
        return false;
    // Deleting a repeating task's row marks one of its occurrences, and an instance stands for its
    // occurrence: where such rows stand again only the list's own read tells.
    if (!node->text(ColRepeat).isEmpty() || !node->text(ColRepeatSuper).isEmpty() || !node->text(ColRepeatDate).isEmpty())
        return false;
    ActionItem *parent = node->parentItem();
    // A section is shown only with rows in it.
    if (!parent || (parent != m_rootItem && (parent->isSection() || isSectionKey(parent->text(ColUID)))
                    && parent->childCount() == 1))
        return false;
    const int row = node->row();
    DroppedRow dropped;
    for (const ActionItem *above = parent; above != m_rootItem; above = above->parentItem()) {
        dropped.parentRows.prepend(above->row());
        dropped.parentUIDs.prepend(above->text(ColUID));
    }
    dropped.previousUID = row > 0 ? parent->child(row - 1)->text(ColUID) : QString();
    m_rowInPlace = true;
    beginRemoveRows(indexForItem(parent), row, row);
    delete parent->takeChild(row);
    endRemoveRows();
    m_droppedRows.insert(uid, dropped);
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    m_rowInPlace = false;
    return true;
}

bool ActionModel::restoreTaskRowInPlace(const QString &uid)
{
    const auto found = m_droppedRows.constFind(uid);
    if (found == m_droppedRows.constEnd())
        return false;
    const DroppedRow dropped = *found;
    m_droppedRows.remove(uid);
    if (!m_uidIndex.values(uid).isEmpty())
        return false;
    ActionItem *parent = m_rootItem;
    for (int i = 0; i < dropped.parentRows.size(); ++i) {
        const int row = dropped.parentRows.at(i);
        parent = row < parent->childCount() ? parent->child(row) : nullptr;
        if (!parent || parent->text(ColUID) != dropped.parentUIDs.at(i))
            return false;
    }
    int position = 0;
    if (!dropped.previousUID.isEmpty()) {
        ActionItem *previous = nullptr;
        for (ActionItem *node : m_uidIndex.values(dropped.previousUID)) {
            if (node->parentItem() == parent)
                previous = node;
        }
        if (!previous)
            return false;
        position = previous->row() + 1;
    }
    const QVariantList loaded = loadItemByUID(uid);
    if (loaded.size() != ColumnCount)
        return false;
    m_rowInPlace = true;
    insertNewNode(parent, position, loaded.toVector());
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    m_rowInPlace = false;
    return true;
}

namespace {
// A value as the list's ORDER BY compares it: NULL first, then numbers, then texts by their bytes.
struct SortValue
{
    int kind = 0;
    double number = 0;
    QByteArray text;
    bool descending = false;
};

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull() || (value.type() == QVariant::String && value.toString().isNull());
}

SortValue numberValue(const QVariant &value, bool descending)
{
    SortValue v;
    v.descending = descending;
    if (isNullValue(value))
        return v;
    bool ok = false;
    const QString text = value.toString();
    v.number = text.toDouble(&ok);
    v.kind = ok ? 1 : 2;
    if (!ok)
        v.text = text.toUtf8();
    return v;
}

// coalesce(first, second, fallback) of texts. A row read holds an empty text for NULL, and dates
// are not stored empty; where one is, the database's check of the place sends the list to be read.
SortValue textValue(const QVariant &first, const QVariant &second, const QString &fallback, bool descending)
{
    SortValue v;
    v.kind = 2;
    v.descending = descending;
    const QString a = first.toString();
    const QString b = second.toString();
    v.text = (!a.isEmpty() ? a : !b.isEmpty() ? b : fallback).toUtf8();
    return v;
}

// The terms of orderByText for the values of a row, less the row id every order ends with.
QVector<SortValue> sortKeyOf(const ActionItemValues &values, int sortOrder)
{
    enum { Name = 0, Priority = 4, End = 6, Completed = 7, Flagged = 8, Review = 15 };
    const QVariant none;
    QVector<SortValue> key;
    key.append(textValue(values.at(Completed), none, QStringLiteral("ZZZZZZ"), true));
    switch (sortOrder) {
    case 0:
        key.append(numberValue(values.at(Flagged), true));
        key.append(numberValue(values.at(Priority), true));
        key.append(textValue(values.at(Review), none, QString(), false));
        break;
    case 1:
        key.append(numberValue(values.at(Priority), true));
        key.append(textValue(values.at(Review), none, QString(), false));
        break;
    case 2:
        key.append(textValue(values.at(ActionModel::CreatedDateValue), none, QString(), true));
        break;
    case 3:
    case 6:
        key.append(textValue(values.at(Review), values.at(End), QStringLiteral("ZZZZZ"), sortOrder == 6));
        break;
    case 4: {
        // SQLite's upper() changes ASCII letters only.
        QByteArray name = isNullValue(values.at(Name)) ? QByteArray() : values.at(Name).toString().toUtf8();
        for (char &c : name) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        }
        SortValue v;
        v.kind = 2;
        v.text = name;
        key.append(v);
        key.append(numberValue(values.at(Flagged), true));
        key.append(numberValue(values.at(Priority), true));
        break;
    }
    default:
        break;
    }
    return key;
}

int compareSortKeys(const QVector<SortValue> &a, const QVector<SortValue> &b)
{
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        const SortValue &x = a.at(i);
        const SortValue &y = b.at(i);
        int c = x.kind < y.kind ? -1 : x.kind > y.kind ? 1 : 0;
        if (c == 0 && x.kind == 1)
            c = x.number < y.number ? -1 : x.number > y.number ? 1 : 0;
        else if (c == 0 && x.kind == 2)
            c = x.text < y.text ? -1 : y.text < x.text ? 1 : 0;
        if (c != 0)
            return x.descending ? -c : c;
    }
    return 0;
}
} // namespace

bool ActionModel::listReadsInOrder(ViewParams p, const QStringList &uids)
{
    p.uids = uids;
    QStringList found;
    for (const LoadedRow &row : rowsForSQL(composeViewSQL(p, false)))
        found << row.values.at(ColUID).toString();
    return found == uids;
}

bool ActionModel::placeTaskRowInPlace(const QString &uid)
{
    if (uid.isEmpty() || !m_uidIndex.values(uid).isEmpty())
        return false;
    // A stored occurrence of a repeating task changes the task's own row as well.
    if (!lastTextForSQL(QStringLiteral("select repeat_super_uid from aiitems where uid=?"), { uid }).isEmpty())
        return false;
    ViewParams p = storedViewParams();
    if (!p.scopeContext.isEmpty())
        p.structure = 1;
    const bool projectList = p.loadflag == LoadByProjectUID || p.loadflag == LoadBySharedProjectUID;
    const bool contextList = p.loadflag == LoadByContextUID;
    QDateTime from;
    QDateTime till;
    // Searches, a task's own subtasks and the lists with occurrence rows or an order of their own are
    // read again.
    if ((!projectList && !contextList) || !p.search.isEmpty() || !p.superUID.isEmpty() || p.options != 0
        || m_sortOrder < 0 || m_sortOrder > 6 || p.key == kGlobalDeleted
        || p.key == kGlobalCompleted || repeatWindowForView(p, &from, &till))
        return false;
    // A list with folders below its own shows them as sections, or their rows among its own.
    if ((projectList && (m_inPlaceSubfolders & 1)) || (contextList && (m_inPlaceSubfolders & 2))) {
        if (!p.scopeProject.isEmpty() || !p.scopeContext.isEmpty())
            return false;
        const QString table = contextList ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
        if (!lastTextForSQL(QStringLiteral("select uid from ") + table + QStringLiteral(" where super_uid=? and ")
                                + liveCondition() + QStringLiteral(" limit 1"),
                            { p.key })
                 .isEmpty())
            return false;
    }
    // Subtasks are nested under their task in a project's own list.
    const bool nest = projectList && !p.key.startsWith(kInternalPrefix) && p.structure == 0;
    if (nest)
        p.structure = 1;

    // Whether the list shows the task, by its own statement for this one uid.
    p.uids = QStringList { uid };
    const int failures = m_readFailures;
    QVector<LoadedRow> own = rowsForSQL(composeViewSQL(p, false));
    // Not read is not "not shown": the list is read again.
    if (m_readFailures != failures)
        return false;
    if (own.isEmpty())
        return true;
    if (own.size() != 1)
        return false;
    const ActionItemValues &values = own.first().values;
    if (!values.at(ColRepeat).toString().isEmpty() || !values.at(7).toString().isEmpty())
        return false;
    if (nest && (!values.at(ColSuper).toString().isEmpty() || hasSubtasks(uid)))
        return false;

    // The task rows come before any section (recently completed ones).
    int end = m_rootItem->childCount();
    while (end > 0 && (m_rootItem->child(end - 1)->isSection() || isSectionKey(m_rootItem->child(end - 1)->text(ColUID))))
        --end;
    // Its place by the list's order: after the rows it does not sort before (a new task's id is the
    // highest). In the order set by hand a task not placed yet comes last.
    const QVector<SortValue> key = sortKeyOf(values, m_sortOrder);
    int low = m_sortOrder == 5 ? end : 0;
    int high = end;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const ActionItem *node = m_rootItem->child(middle);
        if (node->kind() != ActionItem::TaskRow)
            return false;
        if (compareSortKeys(key, sortKeyOf(node->values(), m_sortOrder)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    // The database confirms the place: the rows around it and the task come back in this order.
    QStringList expected;
    if (low > 0)
        expected << m_rootItem->child(low - 1)->text(ColUID);
    expected << uid;
    if (low < end)
        expected << m_rootItem->child(low)->text(ColUID);
    if (expected.size() > 1 && !listReadsInOrder(p, expected))
        return false;
    insertTopRowInPlace(low, std::move(own.first().values));
    return true;
}

void ActionModel::insertTopRowInPlace(int at, ActionItemValues values)
{
    m_droppedRows.remove(values.at(ColUID).toString());
    m_rowInPlace = true;
    beginInsertRows(QModelIndex(), at, at);
    m_rootItem->insertChild(at, new ActionItem(std::move(values), m_rootItem));
    endInsertRows();
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    m_rowInPlace = false;
}

bool ActionModel::rowAboveTasksShown(const QStringList &uids)
{
    bool shown = false;
    const bool read = XADBHelper::runOnDatabase(
        m_db,
        QStringLiteral("with recursive up(uid) as (select super_uid from aiitems where uid in (")
            + XADBHelper::placeholders(uids.size())
            + QStringLiteral(") union select ai.super_uid from aiitems ai join up on ai.uid=up.uid)"
                             " select uid from up where coalesce(uid, '')<>''"),
        QVariantList(uids.cbegin(), uids.cend()), [this, &shown](QSqlQuery &query) {
            while (query.next())
                shown = shown || !m_uidIndex.values(query.value(0).toString()).isEmpty();
        });
    return !read || shown;
}

bool ActionModel::statementForUnshownTasks(const QStringList &uids, ViewParams *params, SQLStatement *own)
{
    // A few statements for a handful of tasks; a burst (an import) is read again as a whole.
    if (uids.size() > 100 || m_inPlaceSubfolders != 0)
        return false;
    for (const QString &uid : uids) {
        if (!m_uidIndex.values(uid).isEmpty())
            return false;
    }
    ViewParams p = storedViewParams();
    if (!p.search.isEmpty() || !p.superUID.isEmpty() || p.options != 0)
        return false;
    bool found = false;
    // Occurrence rows come from repeating tasks and their stored instances.
    if (!XADBHelper::runOnDatabase(m_db,
                                   QStringLiteral("select 1 from aiitems where uid in (") + XADBHelper::placeholders(uids.size())
                                       + QStringLiteral(") and (coalesce(repeat, '')<>'' or coalesce(repeat_super_uid, '')<>'')"),
                                   QVariantList(uids.cbegin(), uids.cend()),
                                   [&found](QSqlQuery &query) { found = query.next(); })
        || found)
        return false;
    // A parent's row shows whether it has open subtasks: the rows above a written task count.
    if (rowAboveTasksShown(uids))
        return false;
    // Open or completed where the list has a section of recently completed rows: it reads the same
    // statement. A list of the day read by its own key has none.
    if (m_showRecentlyCompleted && (p.key == kNextSteps || !p.key.startsWith(kInternalPrefix)))
        p.completedflag = 0;
    p.uids = uids;
    *own = composeViewSQL(p, false);
    *params = p;
    return !own->sql.isEmpty();
}

bool ActionModel::writtenTasksLeaveListAlone(const QStringList &uids)
{
    if (uids.isEmpty())
        return true;
    ViewParams p;
    SQLStatement own;
    if (!statementForUnshownTasks(uids, &p, &own))
        return false;
    bool found = false;
    return XADBHelper::runOnDatabase(m_db, own.sql, own.binds, [&found](QSqlQuery &query) { found = query.next(); })
        && !found;
}

int ActionModel::sortedRowOf(const QString &uid, const ActionItemValues &values, int skip, const ViewParams &p)
{
    const QList<ActionItem *> &rows = m_rootItem->children();
    // The rows other than the skipped one, by their place among them.
    const auto other = [&](int i) { return rows.at(skip >= 0 && i >= skip ? i + 1 : i); };
    const int count = rows.size() - (skip >= 0 ? 1 : 0);
    // Sections (recently completed rows) come last.
    if (count < 0
        || (!rows.isEmpty() && (rows.last()->kind() != ActionItem::TaskRow || isSectionKey(rows.last()->text(ColUID)))))
        return -1;
    const QVector<SortValue> key = sortKeyOf(values, m_sortOrder);
    const auto compareTo = [&](int i) {
        const ActionItem *row = other(i);
        if (row->kind() != ActionItem::TaskRow || isSectionKey(row->text(ColUID)))
            return 2;
        return compareSortKeys(key, sortKeyOf(row->values(), m_sortOrder));
    };
    // The rows of the same key stand by their id, which only the database knows.
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int c = compareTo(middle);
        if (c == 2)
            return -1;
        if (c > 0)
            low = middle + 1;
        else
            high = middle;
    }
    int last = low;
    high = count;
    while (last < high) {
        const int middle = last + (high - last) / 2;
        const int c = compareTo(middle);
        if (c == 2)
            return -1;
        if (c >= 0)
            last = middle + 1;
        else
            high = middle;
    }
    if (low < last) {
        const auto idOf = [this](const QString &task, bool *ok) {
            return lastTextForSQL(QStringLiteral("select id from aiitems where uid=?"), { task }, ok).toLongLong();
        };
        bool ok = false;
        const qlonglong id = idOf(uid, &ok);
        if (!ok)
            return -1;
        high = last;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const qlonglong probe = idOf(other(middle)->text(ColUID), &ok);
            if (!ok)
                return -1;
            if (probe < id)
                low = middle + 1;
            else
                high = middle;
        }
    }
    // The database confirms the place: the rows around it and the task come back in this order.
    QStringList expected;
    if (low > 0)
        expected << other(low - 1)->text(ColUID);
    expected << uid;
    if (low < count)
        expected << other(low)->text(ColUID);
    if (expected.size() > 1 && !listReadsInOrder(p, expected))
        return -1;
    // Among all rows, the skipped one counted.
    return skip >= 0 && low >= skip ? low + 1 : low;
}

bool ActionModel::rowsFollowStatementOrder(const ViewParams &p) const
{
    if (m_inPlaceSubfolders != 0 || m_sortOrder < 0 || m_sortOrder > 6 || m_sortOrder == 5)
        return false;
    QDateTime from;
    QDateTime till;
    const bool projectList = p.loadflag == LoadByProjectUID || p.loadflag == LoadBySharedProjectUID;
    if ((!projectList && p.loadflag != LoadByContextUID) || !p.search.isEmpty() || !p.superUID.isEmpty()
        || !p.scopeContext.isEmpty() || p.options != 0 || p.key == kGlobalDeleted || p.key == kGlobalCompleted
        || repeatWindowForView(p, &from, &till))
        return false;
    // A project's own list nests subtasks, and a task completed there joins its recently completed rows.
    return !((!p.key.startsWith(kInternalPrefix) && ((projectList && p.structure == 0) || m_showRecentlyCompleted))
             || (p.key == kNextSteps && m_showRecentlyCompleted));
}

bool ActionModel::placeWrittenTaskRows(const QStringList &uids)
{
    if (uids.isEmpty())
        return true;
    ViewParams p;
    SQLStatement own;
    if (!statementForUnshownTasks(uids, &p, &own))
        return false;
    bool found = false;
    const auto any = [&found](QSqlQuery &query) { found = query.next(); };
    const int failures = m_readFailures;
    QVector<LoadedRow> rows = rowsForSQL(own);
    // Not read is not "not shown": the list is read again.
    if (m_readFailures != failures)
        return false;
    if (rows.isEmpty())
        return true;
    // Rows come in where the list stands in its statement's order alone, open, once each, and
    // with no subtasks (a row shows whether it has open ones).
    if (!rowsFollowStatementOrder(p))
        return false;
    QStringList coming;
    for (const LoadedRow &row : qAsConst(rows)) {
        const QString uid = row.values.at(ColUID).toString();
        if (coming.contains(uid) || !uids.contains(uid) || !row.values.at(ColRepeat).toString().isEmpty()
            || !row.values.at(7).toString().isEmpty())
            return false;
        coming << uid;
    }
    if (!XADBHelper::runOnDatabase(m_db,
                                   QStringLiteral("select 1 from aiitems where super_uid in (")
                                       + XADBHelper::placeholders(coming.size()) + QStringLiteral(") and ") + liveCondition(),
                                   QVariantList(coming.cbegin(), coming.cend()), any)
        || found)
        return false;
    for (LoadedRow &row : rows) {
        const QString uid = row.values.at(ColUID).toString();
        const int at = sortedRowOf(uid, row.values, -1, p);
        if (at < 0)
            return false;
        insertTopRowInPlace(at, std::move(row.values));
    }
    return true;
}

bool ActionModel::followWrittenTaskRows(const QStringList &uids)
{
    if (uids.isEmpty())
        return true;
    if (uids.size() > 100)
        return false;
    ViewParams p = storedViewParams();
    if (!rowsFollowStatementOrder(p))
        return false;
    QHash<QString, ActionItem *> nodes;
    for (const QString &uid : uids) {
        ActionItem *node = soleNodeOf(uid);
        if (!node || node == m_rootItem || node->parentItem() != m_rootItem || node->kind() != ActionItem::TaskRow
            || node->childCount() > 0 || !node->text(ColRepeat).isEmpty() || !node->text(ColRepeatSuper).isEmpty()
            || !node->text(ColRepeatDate).isEmpty())
            return false;
        // Its parent as read (a task removed for good names none any more).
        const QString parent = node->text(ColSuper);
        if (!parent.isEmpty() && !m_uidIndex.values(parent).isEmpty())
            return false;
        nodes.insert(uid, node);
    }
    // A parent's row shows whether it has open subtasks: a row above a written task is read again.
    if (rowAboveTasksShown(uids))
        return false;
    p.uids = uids;
    const int failures = m_readFailures;
    QVector<LoadedRow> rows = rowsForSQL(composeViewSQL(p, false));
    if (m_readFailures != failures)
        return false;
    QHash<QString, ActionItemValues> read;
    for (LoadedRow &row : rows) {
        const QString uid = row.values.at(ColUID).toString();
        // Made repeating, or read twice: only the list's own read places such rows.
        if (read.contains(uid) || !nodes.contains(uid) || !row.values.at(ColRepeat).toString().isEmpty())
            return false;
        read.insert(uid, std::move(row.values));
    }
    for (const QString &uid : uids) {
        ActionItem *node = nodes.value(uid);
        const auto found = read.constFind(uid);
        if (found == read.constEnd()) {
            if (!dropTaskRowInPlace(uid))
                return false;
            continue;
        }
        for (int column = 0; column < found->size(); ++column)
            node->setData(column, found->at(column));
        reloadIndex(indexForItem(node));
        const int at = node->row();
        const int to = sortedRowOf(uid, node->values(), at, p);
        if (to < 0)
            return false;
        if (to == at || to == at + 1)
            continue;
        if (!beginMoveRows(QModelIndex(), at, at, QModelIndex(), to))
            return false;
        ActionItem *moved = m_rootItem->takeChild(at);
        m_rootItem->insertChild(to > at ? to - 1 : to, moved);
        endMoveRows();
    }
    return true;
}

int ActionModel::orderedRowFor(const ActionItem *parent, int end, const QString &uid, const ActionItemValues &values,
                               const ActionItem *skip)
{
    if (!parent || uid.isEmpty() || m_sortOrder < 0 || m_sortOrder > 6 || m_sortOrder == 5)
        return -1;
    const ViewParams p = storedViewParams();
    QDateTime from;
    QDateTime till;
    // The lists read in the statement's order alone; the others order their rows themselves.
    if ((p.loadflag != LoadByProjectUID && p.loadflag != LoadBySharedProjectUID && p.loadflag != LoadByContextUID)
        || !p.search.isEmpty() || !p.superUID.isEmpty() || p.options != 0 || p.key == kGlobalDeleted
        || p.key == kGlobalCompleted || repeatWindowForView(p, &from, &till))
        return -1;
    const int skipRow = skip && skip->parentItem() == parent ? skip->row() : -1;
    QVector<const ActionItem *> rows;
    rows.reserve(end);
    for (int row = 0; row < end && row < parent->childCount(); ++row) {
        const ActionItem *node = parent->child(row);
        if (node->kind() != ActionItem::TaskRow || isSectionKey(node->text(ColUID)))
            return -1;
        if (row != skipRow)
            rows.append(node);
    }
    // After the rows it does not sort before: a new task's id is the highest.
    const QVector<SortValue> key = sortKeyOf(values, m_sortOrder);
    int low = 0;
    int high = rows.size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compareSortKeys(key, sortKeyOf(rows.at(middle)->values(), m_sortOrder)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    QStringList expected;
    if (low > 0)
        expected << rows.at(low - 1)->text(ColUID);
    expected << uid;
    if (low < rows.size())
        expected << rows.at(low)->text(ColUID);
    if (expected.size() > 1) {
        const QStringList found = textListForSQL(QStringLiteral("select uid from aiitems where uid in (")
                                                     + XADBHelper::placeholders(expected.size()) + QLatin1Char(')')
                                                     + orderByText(m_sortOrder, QString()),
                                                 QVariantList(expected.cbegin(), expected.cend()));
        if (found != expected)
            return -1;
    }
    // In the parent's rows, the row left out counted.
    return skipRow >= 0 && low >= skipRow ? low + 1 : low;
}

bool ActionModel::moveTaskRowToItsPlace(const QString &uid)
{
    ActionItem *node = uid.isEmpty() ? nullptr : soleNodeOf(uid);
    if (!node || node == m_rootItem || node->kind() != ActionItem::TaskRow || node->childCount() > 0)
        return false;
    ActionItem *parent = node->parentItem();
    if (!parent)
        return false;
    int end = parent->childCount();
    while (end > 0 && isSectionKey(parent->child(end - 1)->text(ColUID)))
        --end;
    const int from = node->row();
    if (from >= end)
        return false;
    const int to = orderedRowFor(parent, end, uid, node->values(), node);
    if (to < 0 || to == from || to == from + 1)
        return false;
    const QModelIndex parentIndex = indexForItem(parent);
    if (!beginMoveRows(parentIndex, from, from, parentIndex, to))
        return false;
    ActionItem *moved = parent->takeChild(from);
    parent->insertChild(to > from ? to - 1 : to, moved);
    endMoveRows();
    return true;
}

bool ActionModel::moveTaskRowInPlace(const QString &uid, const QString &anchorUID, int position)
{
    if (m_sortOrder != 5 || uid.isEmpty() || uid == anchorUID || position < InjectBefore || position > InjectLast)
        return false;
    ViewParams p = storedViewParams();
    if (!p.scopeContext.isEmpty())
        p.structure = 1;
    QDateTime from;
    QDateTime till;
    // A search and the dashboard's panels keep an order of their own; occurrence rows stand first.
    if (!p.search.isEmpty() || p.loadflag == LoadByInternalUID || p.key == kGlobalDeleted || p.key == kGlobalCompleted
        || repeatWindowForView(p, &from, &till))
        return false;
    ActionItem *node = soleNodeOf(uid);
    if (!node || node == m_rootItem || node->kind() != ActionItem::TaskRow)
        return false;
    // A section's rows come from a statement of their own.
    for (const ActionItem *above = node->parentItem(); above != m_rootItem; above = above->parentItem()) {
        if (!above || above->kind() != ActionItem::TaskRow || isSectionKey(above->text(ColUID)))
            return false;
    }
    ActionItem *level = m_rootItem;
    const ActionItem *anchor = nullptr;
    if (position == InjectBefore || position == InjectAfter) {
        anchor = soleNodeOf(anchorUID);
        if (!anchor || anchor == m_rootItem || anchor->kind() != ActionItem::TaskRow)
            return false;
        level = anchor->parentItem();
    } else if (!anchorUID.isEmpty()) {
        level = soleNodeOf(anchorUID);
    }
    if (!level || node->parentItem() != level)
        return false;
    // The task rows come before any section of the level.
    int end = level->childCount();
    while (end > 0 && (level->child(end - 1)->isSection() || isSectionKey(level->child(end - 1)->text(ColUID))))
        --end;
    const int at = node->row();
    int to = end;
    if (anchor)
        to = anchor->row() + (position == InjectAfter ? 1 : 0);
    else if (position == InjectFirst)
        to = 0;
    if (at < 0 || at >= end || to < 0 || to > end)
        return false;
    if (to == at || to == at + 1)
        return true;
    for (int row = qMin(at, to); row < qMax(at + 1, to); ++row) {
        const ActionItem *passed = level->child(row);
        if (passed->kind() != ActionItem::TaskRow || isSectionKey(passed->text(ColUID)))
            return false;
    }
    // The new order, as a list of the level's rows; the database confirms the moved row between its
    // new neighbours and its old neighbours next to each other, as a fresh read returns them.
    const int now = to > at ? to - 1 : to;
    const auto shownAt = [&](int row) {
        if (row == now)
            return node;
        if (to > at)
            return level->child(row >= at && row < now ? row + 1 : row);
        return level->child(row > now && row <= at ? row - 1 : row);
    };
    QVector<int> rows { now - 1, now, now + 1 };
    rows << (to > at ? at - 1 : at) << (to > at ? at : at + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList expected;
    for (int row : qAsConst(rows)) {
        if (row >= 0 && row < end)
            expected << shownAt(row)->text(ColUID);
    }
    // Subtasks come with the project's rows of every level, each level in the list's order.
    const bool projectList = p.loadflag == LoadByProjectUID || p.loadflag == LoadBySharedProjectUID;
    if (projectList && !p.key.startsWith(kInternalPrefix) && p.structure == 0)
        p.structure = 1;
    if (!listReadsInOrder(p, expected))
        return false;
    const QModelIndex parent = indexForItem(level);
    if (!beginMoveRows(parent, at, at, parent, to))
        return false;
    level->insertChild(now, level->takeChild(at));
    endMoveRows();
    return true;
}

QVariantList ActionModel::loadItemByUID(const QString &uid)
{
    const auto rows = rowsForSQL({ QStringLiteral("select ") + composeRowColumns(QString()) + QStringLiteral("from aiitems where uid=?"),
                                   { uid } });
    QVariantList list;
    if (rows.isEmpty())
        return list;
    const ActionItemValues &values = rows.last().values;
    for (int column = 0; column < ColumnCount; ++column)
        list.append(values.at(column));
    return list;
}

QModelIndexList ActionModel::flatListOfAllIndexes(const QModelIndex &index) const
{
    QModelIndexList list;
    const ActionItem *start = itemForIndex(index);
    if (index.isValid())
        list.append(index);
    QVector<const ActionItem *> stack;
    for (int i = start->childCount() - 1; i >= 0; --i)
        stack.append(start->child(i));
    while (!stack.isEmpty()) {
        const ActionItem *node = stack.takeLast();
        list.append(createIndex(node->row(), 0, const_cast<ActionItem *>(node)));
        for (int i = node->childCount() - 1; i >= 0; --i)
            stack.append(node->child(i));
    }
    return list;
}

QModelIndexList ActionModel::listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const
{
    QModelIndexList list;
    const QModelIndexList all = flatListOfAllIndexes(index);
    for (const QModelIndex &i : all) {
        if (itemForIndex(i)->text(ColUID) == QLatin1String(recentlyCompletedKey()))
            list.append(i);
    }
    return list;
}

int ActionModel::firstSectionHeaderRow(const QModelIndex &index, bool ofOwnNode) const
{
    if (!index.isValid())
        return -1;
    const ActionItem *node = itemForIndex(index);
    if (!ofOwnNode)
        node = node->parentItem();
    if (!node)
        return -1;
    for (int row = 0; row < node->childCount(); ++row) {
        if (isSectionKey(node->child(row)->text(ColUID)))
            return row;
    }
    return -1;
}

QStringList ActionModel::projectUIDListForItem(ActionItem *node) const
{
    QStringList list;
    if (!node)
        return list;
    QVector<const ActionItem *> stack;
    for (int i = node->childCount() - 1; i >= 0; --i)
        stack.append(node->child(i));
    while (!stack.isEmpty()) {
        const ActionItem *item = stack.takeLast();
        const QString project = item->text(ColProject);
        if (!project.isEmpty())
            list.append(project);
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.append(item->child(i));
    }
    return list;
}

// ---- counts ----

int ActionModel::getCountForModel(const QString &super_uid, const QString &selectedProjectUID, int loadflag, int options,
                                  const QString &searchstring, const QDateTime &fromDate, const QDateTime &tillDate,
                                  int aidflag, int completedflag, int showTaskStructureFlag,
                                  const QString &scopebarProjectUID, const QString &scopebarContextUID, int durationMin,
                                  int durationMax)
{
    // As the loader: a context filter gives a flat list.
    const ViewParams p = viewParamsFor(super_uid, selectedProjectUID, loadflag, options, searchstring, fromDate,
                                       tillDate, aidflag, completedflag,
                                       scopebarContextUID.isEmpty() ? showTaskStructureFlag : 1, scopebarProjectUID,
                                       scopebarContextUID, m_authenticationLevel, durationMin, durationMax);

    const SQLStatement st = composeViewSQL(p, true);
    QSet<QString> counted;
    QSet<QString> shown;
    int count = 0;
    if (!st.sql.isEmpty()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (prepareAndExec(query, st)) {
            const bool internal = p.key.startsWith(kInternalPrefix);
            while (query.next()) {
                const QString uid = query.value(0).toString();
                shown.insert(uid);
                if (!counted.contains(uid)) {
                    counted.insert(uid);
                    ++count;
                }
                // Outside the review views a stored repeat instance counts its repeating task too.
                const QString repeatSuper = query.value(1).toString();
                if (!internal && !repeatSuper.isEmpty() && !counted.contains(repeatSuper)) {
                    counted.insert(repeatSuper);
                    ++count;
                }
            }
        }
    }

    QDateTime from;
    QDateTime till;
    if (repeatWindowForView(p, &from, &till)) {
        // The same placement as the loader: a task's occurrences replace its own row, and a task
        // without occurrences is shown once when its review date lies in the window.
        const QVector<RepeatExpansion> expansions = expandRepeatingTasks(p, from, till);
        for (const RepeatExpansion &e : expansions) {
            const QString uid = e.values.at(ColUID).toString();
            if (!e.newOccurrences.isEmpty()) {
                count += e.newOccurrences.size();
                if (shown.contains(uid)) {
                    shown.remove(uid);
                    --count;
                }
            } else if (e.reviewInWindow && !shown.contains(uid)) {
                shown.insert(uid);
                ++count;
            } else if (e.reviewIsOccurrence && shown.contains(uid)) {
                shown.remove(uid);
                --count;
            }
        }
    }
    if (p.loadflag == LoadByInternalUID)
        count = qMin(count, kDashboardRowLimit);
    qCDebug(lcModel) << "getCountForModel" << count << "for Date span" << fromDate << tillDate;
    return count;
}
