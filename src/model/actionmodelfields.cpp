// Field getters and setters by uid, completion and deletion, repeat instances, context assignments
// and fields, reminder events and the read-only check of shared projects.
#include "actionmodel.h"

#include "actionitem.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "treewalk.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xasendmessage.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// The position of a name in this list is the model's column number, and other code here uses those
// numbers as literals: 2 is uid, 3 aiprojects_uid, 5 start_dt, 12 delegatedto, 14 comment and 26
// repeat_dt. Inserting or reordering an entry shifts the columns, so getNodeUIDListForModel,
// createRepeatPatternInstance and notificationEvent would then read the wrong ones.
const QStringList &nodeFieldNames()
{
    static const QStringList names = {
        QStringLiteral("name"),          QStringLiteral("type"),           QStringLiteral("uid"),
        QStringLiteral("aiprojects_uid"), QStringLiteral("priority"),      QStringLiteral("start_dt"),
        QStringLiteral("end_dt"),        QStringLiteral("completed_dt"),   QStringLiteral("flagged"),
        QStringLiteral("category"),      QStringLiteral("task_type"),      QStringLiteral("task_owner"),
        QStringLiteral("delegatedto"),   QStringLiteral("informonprogress"), QStringLiteral("comment"),
        QStringLiteral("review_dt"),     QStringLiteral("consulted"),      QStringLiteral("location"),
        QStringLiteral("url"),           QStringLiteral("deleted_flag"),   QStringLiteral("repeat"),
        QStringLiteral("duration"),      QStringLiteral("super_uid"),      QStringLiteral("protectionlevel"),
        QStringLiteral("progresspercent"), QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"),
    };
    return names;
}

// The aiitems columns that setValueForUID may write (never id or uid).
const QSet<QString> &writableTaskColumns()
{
    // A column name cannot be bound as a parameter, so setValueForUID pastes it into the statement
    // text. Membership in this set is what limits that text to known columns. The set is built
    // once, on the first call, from the model's columns plus the four stored columns that the
    // model does not show.
    static const QSet<QString> columns = [] {
        QSet<QString> set;
        for (const QString &name : nodeFieldNames())
            set.insert(name);
        // The uid identifies the row in every where clause, in super_uid of the children and in
        // the change log, so a generic field write must not be able to change it.
        set.remove(QStringLiteral("uid"));
        set << QStringLiteral("kanban_uid") << QStringLiteral("task") << QStringLiteral("created_dt")
            << QStringLiteral("deleted_dt");
        return set;
    }();
    return columns;
}

// The date columns of a task. setValueForUID uses the set to decide which texts must be converted
// to the stored UTC form, and setTaskDateForUIDs asserts that its column is one of them. A new
// date column left out here would be written by setValueForUID as plain text, unconverted.
const QSet<QString> &taskDateColumns()
{
    static const QSet<QString> columns = { QStringLiteral("start_dt"),   QStringLiteral("end_dt"),
                                           QStringLiteral("review_dt"),  QStringLiteral("completed_dt"),
                                           QStringLiteral("created_dt"), QStringLiteral("deleted_dt"),
                                           QStringLiteral("repeat_dt") };
    return columns;
}

// The address and location columns of aicontexts that the context inspector edits as text.
const QSet<QString> &contextTextColumns()
{
    // Both getContextTextFieldForContextUID and setContextTextFieldForContextUID check a field
    // against this set before joining it into their SQL. A column not listed here can be neither
    // read nor written through them; they log a warning instead.
    static const QSet<QString> columns = {
        QStringLiteral("adr_email"),         QStringLiteral("adr_acronym"),       QStringLiteral("adr_name"),
        QStringLiteral("adr_lastname"),      QStringLiteral("adr_phone"),         QStringLiteral("adr_company"),
        QStringLiteral("adr_division"),      QStringLiteral("adr_team"),          QStringLiteral("adr_street"),
        QStringLiteral("adr_zip"),           QStringLiteral("adr_city"),          QStringLiteral("adr_state"),
        QStringLiteral("adr_country"),       QStringLiteral("location_name"),     QStringLiteral("location_street"),
        QStringLiteral("location_city"),     QStringLiteral("location_zip"),      QStringLiteral("location_state"),
        QStringLiteral("location_country"),  QStringLiteral("location_latitude"), QStringLiteral("location_longitude"),
    };
    return columns;
}

// Review views whose category, flag and states are fixed.
const QSet<QString> &fixedReviewKeys()
{
    // For these keys the getters of category, flag, status and run status answer an empty text or
    // -1 without using a stored value. The GLOBAL keys are not in the set, so for them the same
    // getters do query aiprojects.
    static const QSet<QString> keys = {
        QStringLiteral("INTERNAL REVIEW OVERDUE"),   QStringLiteral("INTERNAL PROJECT DASHBOARD"),
        QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QStringLiteral("INTERNAL REVIEW TODAY"),
        QStringLiteral("INTERNAL REVIEW TOMORROW"),  QStringLiteral("INTERNAL REVIEW THIS WEEK"),
        QStringLiteral("INTERNAL REVIEW NEXT WEEK"), QStringLiteral("INTERNAL REVIEW DURATION"),
        QStringLiteral("INTERNAL REVIEW FLAGGED"),   QStringLiteral("INTERNAL REVIEW PRIORITY"),
        QStringLiteral("INTERNAL REVIEW REPEATING"), QStringLiteral("INTERNAL REVIEW SOMEDAY"),
        QStringLiteral("INTERNAL REVIEW EVERYTHING"),
    };
    return keys;
}

// A parent uid that stands for the whole project in getSubtasksUIDListForTaskUID. It begins with
// INTERNAL, so isViewKey accepts it as well.
const QString kSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");

// Tells the built-in views from stored projects by the prefix of the key, case sensitive. "GLOBAL
// INBOX" and "INTERNAL REVIEW TODAY" match; an empty uid does not, which is why callers that care
// about an empty one test it separately.
bool isViewKey(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
}

// Text that must reach the database as '' even when it is a null QString (a null one binds as NULL).
QString nonNull(const QString &text)
{
    // A null QString and an empty one compare equal in Qt, so the test has to be isNull. An empty
    // text that is not null passes through unchanged.
    return text.isNull() ? QString::fromLatin1("") : text;
}

// Empty text reaches the database as NULL.
QVariant textOrNull(const QString &text)
{
    // A QVariant of type String without a value is null, and the SQL driver binds it as NULL. Use
    // this for columns where cleared means no value, such as dates, duration and the parent; use
    // nonNull where an empty text must stay a text, such as names and notes.
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

// A date text as QML hands it over (local time with its offset) or as stored, turned into the
// stored UTC form. False for a text that does not read as a date-time; empty stays empty.
bool storedDateText(const QString &text, QString *stored)
{
    // Empty is a valid request to clear the date. Callers pass the empty result on through
    // textOrNull, so the column becomes NULL and conditions such as "completed_dt is null" hold
    // for it.
    if (text.isEmpty()) {
        stored->clear();
        return true;
    }
    const QDateTime dateTime = XAHelper::sqlStringToDateTime(text);
    // On a bad text the output is left as it was and the caller gets false. The callers return at
    // once, so a text that is not a date never reaches a date column, where later reads and
    // comparisons expect the stored form.
    if (!dateTime.isValid()) {
        qCWarning(lcModel) << "not a date-time:" << text;
        return false;
    }
    *stored = XAHelper::toStoredDateTimeText(dateTime);
    return true;
}

// Lets a list of uids be appended to the binds of an "in (...)" statement, in the same order as
// its placeholders.
QVariantList toVariants(const QStringList &texts)
{
    QVariantList list;
    list.reserve(texts.size());
    for (const QString &text : texts)
        list << text;
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Shared helpers

QString ActionModel::lastTextForSQL(const QString &sql, const QVariantList &binds, bool *ok)
{
    // Answers the first column of the last row. No row, a NULL value and a failed read all give an
    // empty text, so a caller that must tell a failure from an empty value has to pass ok.
    QString result;
    bool stepped = true;
    const bool ran = XADBHelper::runOnDatabase(m_db, sql, binds, [&result, &stepped](QSqlQuery &query) {
        while (query.next())
            result = query.value(0).toString();
        // next() returns false at the end of the rows and also when fetching a row fails. The
        // error has to be looked at inside the callback, while the query is at hand; otherwise a
        // read broken off halfway would pass for a complete one.
        stepped = !query.lastError().isValid();
    });
    if (ok)
        *ok = ran && stepped;
    return result;
}

// Works like lastTextForSQL but keeps every row, with a NULL as an empty entry. Rows fetched
// before a failed step are still returned, so with ok false the list may be a fragment and must
// not be taken as the full answer.
QStringList ActionModel::textListForSQL(const QString &sql, const QVariantList &binds, bool *ok)
{
    QStringList result;
    bool stepped = true;
    const bool ran = XADBHelper::runOnDatabase(m_db, sql, binds, [&result, &stepped](QSqlQuery &query) {
        while (query.next())
            result << query.value(0).toString();
        stepped = !query.lastError().isValid();
    });
    if (ok)
        *ok = ran && stepped;
    return result;
}

// One statement and the change-log rows of its uids, committed together or not at all.
bool ActionModel::runLoggedWrite(const QString &sql, const QVariantList &binds, const QString &changetype,
                                 const QString &table, const QStringList &uids, bool *rowGone)
{
    // Read before this method opens its own transaction, so it tells whether a caller already had
    // one. A nested write stays silent and just returns false; the outermost level shows one
    // notice for the whole command.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool written;
    // Starts at -1 so that a count of 0 means the statement ran and matched nothing. Qt also
    // reports -1 when a driver cannot tell the number, and that must not be mistaken for a row
    // that is gone.
    int changedRows = -1;
    if (rowGone)
        *rowGone = false;
    {
        // The inner block ends the transaction before the notice further down is shown, so no
        // dialog appears while the database is still held by it.
        DBTransaction transaction(m_db);
        written = transaction.isActive()
            && XADBHelper::runOnDatabase(m_db, sql, binds, [&](QSqlQuery &query) { changedRows = query.numRowsAffected(); });
        // Leaving here skips both the commit and the change log, since there is no row the log
        // could describe. No notice is shown either: the caller that passed rowGone tells the user
        // in its own words. Without rowGone, a statement that matches no row counts as written.
        if (written && rowGone && changedRows == 0) {
            *rowGone = true;
            return false;
        }
        // One log row for each uid. The loop stops at the first that fails, and the commit is then
        // skipped, so the change itself is given up with its log. The uids must be those the
        // statement touches; this method does not compare them.
        for (int i = 0; written && i < uids.size(); ++i)
            written = addChangeOnTableForUID(changetype, table, uids.at(i));
        written = written && transaction.commit();
    }
    // Inside a caller's transaction the caller answers for a failure.
    if (!written && outermost)
        tellWriteFailed();
    return written;
}

// Refreshes a single row instead of the whole model. A task that the model does not show has no
// valid index, and then nothing needs doing.
void ActionModel::reloadRowForUID(const QString &uid)
{
    const QModelIndex index = indexForUID(uid, QString());
    if (index.isValid())
        reloadItemAtIndex(index);
}

// Classifies a project for writing. A project with an empty informonprogress is writable whatever
// its publish_flag says. With informonprogress set, a publish_flag of "1   " is writable, while "0
// " and NULL both become 0 and are read-only. Unreadable and Missing stay separate results because
// callers treat them differently: the first blocks a write, the second does not.
ActionModel::ProjectAccess ActionModel::projectAccessForProjectUID(const QString &projectUID)
{
    // The empty uid and the built-in views have no row in aiprojects that could restrict them, so
    // they are answered without a query.
    if (projectUID.isEmpty() || isViewKey(projectUID))
        return ProjectAccess::Writable;
    bool found = false;
    QString inform;
    QString publish;
    if (!XADBHelper::runOnDatabase(m_db, QStringLiteral("select informonprogress, publish_flag from aiprojects where uid=?"),
                                   { projectUID }, [&](QSqlQuery &query) {
                                       while (query.next()) {
                                           found = true;
                                           inform = query.value(0).toString();
                                           publish = query.value(1).toString();
                                       }
                                   }))
        return ProjectAccess::Unreadable;
    if (!found)
        return ProjectAccess::Missing;
    if (inform.isEmpty())
        return ProjectAccess::Writable;
    // publish_flag is char(4): PostgreSQL pads it with blanks.
    return publish.trimmed().toInt() == 0 ? ProjectAccess::ReadOnly : ProjectAccess::Writable;
}

// Applies the rules of projectAccessForProjectUID to the project a task lies in, with one join
// instead of two reads. The setters of task fields ask it before they write. When the answer
// cannot be read it says read-only, so a database error blocks the change rather than letting it
// through.
bool ActionModel::isTaskReadOnly(const QString &uid)
{
    if (uid.isEmpty())
        return false;
    // One statement: every write of a task asks it first.
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select i.aiprojects_uid, i.informonprogress, p.uid, p.informonprogress, "
                                              "p.publish_flag from aiitems i left join aiprojects p "
                                              "on p.uid = i.aiprojects_uid where i.uid=?"),
                               { uid }))
        return true;
    bool found = false;
    QString projectUID;
    bool shareMarked = false;
    bool projectFound = false;
    QString inform;
    QString publish;
    while (query.next()) {
        found = true;
        projectUID = query.value(0).toString();
        // This is the mark on the task's own row, not on the project's. It matters when the join
        // finds no project, because then it is the one sign left that the task belongs to a shared
        // one.
        shareMarked = !query.value(1).toString().isEmpty();
        // The left join fills the project columns with NULL when no project matches, and a stored
        // project has a uid, so a NULL here means that the project row does not exist.
        projectFound = !query.value(2).isNull();
        inform = query.value(3).toString();
        publish = query.value(4).toString();
    }
    if (!found)
        return false;   // no task row: nothing of a shared project to protect
    if (projectUID.isEmpty() || isViewKey(projectUID))
        return false;
    if (!projectFound) {
        // A task of a shared project whose project row is not here (yet) cannot be shown to be
        // writable.
        return shareMarked;
    }
    if (inform.isEmpty())
        return false;
    // publish_flag is char(4): PostgreSQL pads it with blanks.
    return publish.trimmed().toInt() == 0;
}

// Returns true when the write must not happen. One read-only task refuses the whole list, so a
// command on several tasks is not carried out in part. An empty list gives false, which is why the
// list setters test for emptiness themselves.
bool ActionModel::refuseReadOnlyTasks(const QStringList &uids)
{
    for (const QString &uid : uids) {
        if (isTaskReadOnly(uid)) {
            qCInfo(lcModel) << "refused: task of a read-only shared project" << uid;
            return true;
        }
    }
    return false;
}

// Checks the project a task is to be moved into, while refuseReadOnlyTasks checks the one it comes
// from; a move needs both. A target that has no row is let through, one that could not be read is
// refused.
bool ActionModel::refuseReadOnlyTarget(const QString &projectUID)
{
    const ProjectAccess access = projectAccessForProjectUID(projectUID);
    if (access != ProjectAccess::ReadOnly && access != ProjectAccess::Unreadable)
        return false;
    qCInfo(lcModel) << "refused: move into a read-only shared project" << projectUID;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Task fields by uid

int ActionModel::getColumnForFieldName(const QString &fieldName)
{
    // Gives -1 for a name that is not a model column. For example "uid" gives 2 and "kanban_uid",
    // which is stored but not shown, gives -1.
    return nodeFieldNames().indexOf(fieldName);
}

QString ActionModel::getFieldNameForColumn(int column)
{
    // value() returns an empty text for a column outside the list, so no range check is needed
    // before calling.
    return nodeFieldNames().value(column);
}

// The text comes back as it is stored. A task that does not exist and one without a value both
// read as empty, and there is no ok here to tell a failed read from either.
QString ActionModel::getCreatedDTSForUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select created_dt from aiitems where uid=?"), { uid });
}

QString ActionModel::getDueDateForUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select end_dt from aiitems where uid=?"), { uid });
}

QString ActionModel::getDurationForUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select duration from aiitems where uid=?"), { uid }, ok);
}

QString ActionModel::getNameForUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select name from aiitems where uid=?"), { uid });
}

// Pass ok when an empty result would lead to a decision: an empty date then means that none is
// set, while with ok false nothing is known about it.
QString ActionModel::getReviewDateForUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select review_dt from aiitems where uid=?"), { uid }, ok);
}

QString ActionModel::getSuperUIDForUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select super_uid from aiitems where uid=?"), { uid }, ok);
}

// Reads the parent and the project of many tasks in one statement and files them by uid as a pair,
// parent first. A uid without a row gets no entry in the hash, so callers can tell a task that is
// gone from one whose parent is empty.
bool ActionModel::getParentsAndProjectsForUIDs(const QStringList &uids,
                                               QHash<QString, QPair<QString, QString>> *places)
{
    places->clear();
    if (uids.isEmpty())
        return true;
    bool read = true;
    const bool ran = XADBHelper::runOnDatabase(
        m_db,
        QStringLiteral("select uid, super_uid, aiprojects_uid from aiitems where uid in (")
            + XADBHelper::placeholders(uids.size()) + QStringLiteral(")"),
        QVariantList(uids.cbegin(), uids.cend()), [places, &read](QSqlQuery &query) {
            while (query.next())
                places->insert(query.value(0).toString(), { query.value(1).toString(), query.value(2).toString() });
            // A step that failed ends the rows early.
            read = !query.lastError().isValid();
        });
    // A half-filled hash would make the unread tasks look as if they no longer existed, so a
    // failed read hands back nothing at all.
    if (!(ran && read))
        places->clear();
    return ran && read;
}

// Answers the note as HTML whichever way it is stored. Both columns are read in the same row,
// because noteAsHTML needs the marker in delegatedto to decide whether the text still has to be
// converted.
QString ActionModel::getHTMLCommentForUID(const QString &uid, bool *ok)
{
    QSqlQuery query(m_db);
    QString result;
    // Set to false up front so that the early return after a failed query already reports the
    // failure.
    if (ok)
        *ok = false;
    if (!XADBHelper::execQuery(query, QStringLiteral("select comment, delegatedto from aiitems where uid=?"), { uid }))
        return result;
    while (query.next()) {
        // delegatedto marks a note that is HTML already.
        result = XADBHelper::noteAsHTML(query.value(0).toString(), query.value(1));
    }
    if (ok)
        *ok = !query.lastError().isValid();
    return result;
}

// Takes the first row, unlike lastTextForSQL, which ends with the last, so the order of a
// statement's rows matters when moving a query from one to the other. The value keeps its database
// type. No row gives an invalid QVariant, with ok still true.
QVariant ActionModel::getValueForSQL(const QString &sql, const QVariantList &binds, bool *ok)
{
    QVariant result;
    bool stepped = true;
    const bool ran = XADBHelper::runOnDatabase(m_db, sql, binds, [&result, &stepped](QSqlQuery &query) {
        if (query.next())
            result = query.value(0);
        stepped = !query.lastError().isValid();
    });
    if (ok)
        *ok = ran && stepped;
    qCDebug(lcModel) << "RESULT: " << result;
    return result;
}

// Counts every child row, also completed and deleted ones. A failed read looks like no subtasks
// here; the two variants below take an ok for callers that have to know.
bool ActionModel::hasSubtasks(const QString &uid)
{
    const QStringList uids = textListForSQL(QStringLiteral("select uid from aiitems where super_uid=?"), { uid });
    return std::any_of(uids.cbegin(), uids.cend(), [](const QString &u) { return !u.isEmpty(); });
}

// A row counts as not deleted when deleted_flag is 0 or NULL: undeleteItem writes NULL, so a test
// for 0 alone would miss restored tasks.
bool ActionModel::hasUndeletedSubtasks(const QString &uid, bool *ok)
{
    const QStringList uids = textListForSQL(
        QStringLiteral("select uid from aiitems where (deleted_flag=0 or deleted_flag is null) and super_uid=?"),
        { uid }, ok);
    return std::any_of(uids.cbegin(), uids.cend(), [](const QString &u) { return !u.isEmpty(); });
}

// Narrower than hasUndeletedSubtasks, as completed children are left out too. A task whose
// children are all done therefore has undeleted subtasks but no open ones.
bool ActionModel::hasOpenSubtasks(const QString &uid, bool *ok)
{
    const QStringList uids = textListForSQL(QStringLiteral("select uid from aiitems where completed_dt is null and "
                                                           "(deleted_flag=0 or deleted_flag is null) and super_uid=?"),
                                            { uid }, ok);
    return std::any_of(uids.cbegin(), uids.cend(), [](const QString &u) { return !u.isEmpty(); });
}

// Lists the tasks below a task, walking down one query per parent. A non-empty projectuid keeps
// the walk inside that project, and a child filed elsewhere is left out together with what hangs
// below it. Deleted and completed tasks are included. With ok false the list may be incomplete.
QStringList ActionModel::getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid, bool *ok)
{
    QStringList result;
    // The start itself counts as seen, so a parent cycle never lists it or loops.
    QSet<QString> seen { uid };
    bool read = true;
    const auto children = [&](const QString &parent) {
        bool step = false;
        QStringList list;
        // The section header has no row of its own, so no task names it as its parent. Its
        // children are taken to be all tasks of the project; subtasks among them are met again
        // further down the walk and dropped by the seen set.
        if (parent == kSectionHeader)
            list = textListForSQL(QStringLiteral("select uid from aiitems where aiprojects_uid=?"), { projectuid }, &step);
        else if (projectuid.isEmpty())
            list = textListForSQL(QStringLiteral("select uid from aiitems where super_uid=?"), { parent }, &step);
        else
            list = textListForSQL(QStringLiteral("select uid from aiitems where super_uid=? and aiprojects_uid=?"),
                                  { parent, projectuid }, &step);
        // One failed step makes the whole result unreliable, as an entire branch may be lost, so
        // later steps that succeed must not turn this back to true.
        read = read && step;
        return list;
    };
    // The callback decides whether to go deeper. False for a uid met before keeps it from being
    // listed twice and stops the walk from following it again, which is what ends a loop of
    // parents.
    TreeWalk::below(uid, children, [&](const QString &child) {
        if (child.isEmpty() || seen.contains(child))
            return false;
        seen.insert(child);
        result << child;
        return true;
    });
    if (ok)
        *ok = read;
    return result;
}

// Climbs from the drop target to the root, looking for the dragged task on the way. With C below B
// below A, dropping A onto C visits C, B and A and answers true, so the drop is refused. A task
// dropped on itself matches in the first round.
bool ActionModel::isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID)
{
    QString current = dropTargetUID;
    QSet<QString> seen;
    while (!seen.contains(current)) {
        if (current == dropUID)
            return true;
        seen.insert(current);
        QSqlQuery query(m_db);
        // Every parent counts, completed or deleted: they still close a loop.
        const bool ran
            = XADBHelper::execQuery(query, QStringLiteral("select super_uid from aiitems where uid=?"), { current });
        // Copied before the error is examined, because a false next() has two meanings: the target
        // has no row, or the step failed. The first ends the climb harmlessly, the second refuses
        // the drop.
        const bool row = ran && query.next();
        // An unread parent might be dropUID: the drop would make a loop of parents that hides the branch.
        if (!ran || query.lastError().isValid()) {
            qCWarning(lcModel) << "drop refused: the target's parents could not be read";
            tellMoveNotRead();
            return true;
        }
        // A parent that does not exist ends the chain, so dropUID cannot be further up.
        if (!row)
            return false;
        current = query.value(0).toString();
        if (current.isEmpty())
            return false;
    }
    return false;   // a parent cycle that does not pass dropUID
}

namespace {
// The distinct non-empty values of one column over the whole tree, parents before children.
QStringList distinctColumnValues(const QAbstractItemModel &model, int column)
{
    // The order in which values are first met is kept, with the set serving just for the lookup.
    // Asking the model and not the database means that the result covers what is loaded in the
    // view.
    QStringList result;
    QSet<QString> seen;
    const auto children = [&model](const QModelIndex &parent) { return TreeWalk::rowsOf(model, parent); };
    TreeWalk::below(QModelIndex(), children, [&](const QModelIndex &index) {
        // siblingAtColumn is needed because the walk delivers one index per row, whose own column
        // need not be the one wanted.
        const QString value = index.siblingAtColumn(column).data(Qt::DisplayRole).toString();
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            result << value;
        }
        return true;
    });
    return result;
}
}

// Column 2 is uid. Rows without one are left out, and a uid shown in several rows, as happens with
// occurrences of a repeating task, is listed once.
QStringList ActionModel::getNodeUIDListForModel() const
{
    return distinctColumnValues(*this, 2);
}

QStringList ActionModel::getProjectsUIDListForModel() const
{
    return distinctColumnValues(*this, 3);
}

QString ActionModel::getScopebarProjectUID() const
{
    return m_scopebarProjectUID;
}

QString ActionModel::getScopebarContextUID() const
{
    return m_scopebarContextUID;
}

QString ActionModel::searchstring() const
{
    return m_searchstring;
}

// Changes the text alone and leaves the marker in delegatedto as it is; setRichTextNoteForUID is
// the one that writes both. A cleared comment is stored as '' and not as NULL. The whole model is
// reloaded after a successful write.
bool ActionModel::setCommentForUID(const QString &uid, const QString &comment)
{
    qCDebug(lcModel) << "ActionModel::setCommentForUID" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set comment=? where uid=?"), { nonNull(comment), uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    reloadItems();
    return true;
}

// Stores an HTML note. Text and marker go in the same statement, because either one without the
// other would have the note read in the wrong format by getHTMLCommentForUID. With taskGone the
// caller learns whether to keep the editor open: it becomes true solely when the row no longer
// exists, not for a refusal or another failure.
bool ActionModel::setRichTextNoteForUID(const QString &uid, const QString &note, bool *taskGone)
{
    qCDebug(lcModel) << "ActionModel::setRichTextNoteForUID" << uid;
    if (taskGone)
        *taskGone = false;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    // The task may have been removed for good while its note was open: nothing was saved then.
    bool gone = false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid=?"), { nonNull(note), uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }, &gone)) {
        // runLoggedWrite shows no notice for a vanished row, so it has to be told here. For other
        // failures it has spoken already.
        if (gone)
            tellNoteNotSaved();
        if (taskGone)
            *taskGone = gone;
        return false;
    }
    reloadItemWithUID(uid);
    return true;
}

// An empty duration is stored as NULL, meaning none. Just the task's own row is refreshed, as its
// place among the others is left to stand.
bool ActionModel::setDurationForUID(const QString &duration, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::setDurationForUID" << duration << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set duration=? where uid=?"), { textOrNull(duration), uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    reloadRowForUID(uid);
    return true;
}

// Gives several tasks the same duration in one statement with a log row for each, so they change
// together or not at all. The model is not reloaded here; that is up to the caller.
bool ActionModel::setDurationForUIDList(const QString &duration, const QStringList &uids)
{
    qCDebug(lcModel) << "ActionModel::setDurationForUIDList" << duration << uids;
    if (uids.isEmpty() || refuseReadOnlyTasks(uids))
        return false;
    // The duration is bound first because its placeholder stands before the "in" list. Three uids
    // make four binds: the duration, then the uids in order.
    return runLoggedWrite(QStringLiteral("update aiitems set duration=? where uid in (") + XADBHelper::placeholders(uids.size())
                              + QStringLiteral(")"),
                          QVariantList { textOrNull(duration) } + toVariants(uids), QStringLiteral("UPDATE"),
                          QStringLiteral("aiitems"), uids);
}

// The common path of the start, end and review date setters. The date is converted and checked
// before anything is written, an empty one clears the column, and the tasks are changed in one
// statement. Neither the model nor the shown row is refreshed here, so a setter whose result must
// show at once has to do that itself.
bool ActionModel::setTaskDateForUIDs(const QString &column, const QString &date, const QStringList &uids)
{
    // column comes from the fixed set of date columns of the callers below.
    Q_ASSERT(taskDateColumns().contains(column));
    QString stored;
    if (uids.isEmpty() || !storedDateText(date, &stored) || refuseReadOnlyTasks(uids))
        return false;
    return runLoggedWrite(QStringLiteral("update aiitems set ") + column + QStringLiteral("=? where uid in (")
                              + XADBHelper::placeholders(uids.size()) + QStringLiteral(")"),
                          QVariantList { textOrNull(stored) } + toVariants(uids), QStringLiteral("UPDATE"),
                          QStringLiteral("aiitems"), uids);
}

bool ActionModel::setEndDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::setEndDateForUID" << date << uid;
    return setTaskDateForUIDs(QStringLiteral("end_dt"), date, { uid });
}

// Formats the moment first and then takes the same path as the text variant, so both store the
// same form. The start and review date overloads work alike.
bool ActionModel::setEndDateForUID(const QDateTime &date, const QString &uid)
{
    return setEndDateForUID(XAHelper::toStoredDateTimeText(date), uid);
}

bool ActionModel::setStartDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::setStartDateForUID" << date << uid;
    return setTaskDateForUIDs(QStringLiteral("start_dt"), date, { uid });
}

bool ActionModel::setStartDateForUID(const QDateTime &date, const QString &uid)
{
    return setStartDateForUID(XAHelper::toStoredDateTimeText(date), uid);
}

// Unlike the start and end date setters, this one refreshes the task's row after the write.
bool ActionModel::setReviewDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::setReviewDateForUID" << date << uid;
    if (!setTaskDateForUIDs(QStringLiteral("review_dt"), date, { uid }))
        return false;
    reloadRowForUID(uid);
    return true;
}

bool ActionModel::setReviewDateForUID(const QDateTime &date, const QString &uid)
{
    return setReviewDateForUID(XAHelper::toStoredDateTimeText(date), uid);
}

// For several tasks at once. In contrast to the single review date setter it refreshes nothing,
// which leaves the caller to reload once after the whole command.
bool ActionModel::setReviewDateForUIDList(const QDateTime &date, const QStringList &uids)
{
    qCDebug(lcModel) << "ActionModel::setReviewDateForUIDList" << date << uids;
    return setTaskDateForUIDs(QStringLiteral("review_dt"), XAHelper::toStoredDateTimeText(date), uids);
}

// The flag is stored as the text "1" or "0", never as NULL by this setter. The whole model is
// reloaded rather than one row, as a change of flag can alter which rows a view shows and in what
// order.
bool ActionModel::setFlagForUID(const QString &uid, bool flag)
{
    qCDebug(lcModel) << "ActionModel::setFlagForUID" << uid << flag;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set flagged=? where uid=?"),
                        { flag ? QStringLiteral("1") : QStringLiteral("0"), uid }, QStringLiteral("UPDATE"),
                        QStringLiteral("aiitems"), { uid }))
        return false;
    reloadItems();
    return true;
}

// The number is bound as text and its range is not checked, so callers must pass a priority the
// rest of the program knows.
bool ActionModel::setPriorityForUID(const QString &uid, int priority)
{
    qCDebug(lcModel) << "ActionModel::setPriorityForUID" << uid << priority;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set priority=? where uid=?"), { QString::number(priority), uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    reloadItems();
    return true;
}

// Runs a bare update with no transaction, no log row and no notice of its own. Call it inside the
// transaction of a move that logs the task, otherwise the change goes unrecorded.
bool ActionModel::setInformOnProgressForUID(const QString &informOnProgress, const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::setInformOnProgressForUID" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    // The move that calls this logs the task's change itself.
    QSqlQuery query(m_db);
    return XADBHelper::execQuery(query, QStringLiteral("update aiitems set informonprogress=? where uid=?"),
                                 { nonNull(informOnProgress), uid });
}

// Both ends of the move are checked: the task must not lie in a read-only project and the target
// must not be one. An empty projectuid passes and is stored as ''. resetInformOnProgress merely
// adds the layoutChanged signal; the informonprogress column is not touched by this method.
bool ActionModel::setProjectUIDForUID(const QString &uid, const QString &projectuid, bool resetInformOnProgress)
{
    qCDebug(lcModel) << "ActionModel::setProjectUIDForUID" << uid << projectuid << resetInformOnProgress;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (refuseReadOnlyTarget(projectuid))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set aiprojects_uid=? where uid=?"), { nonNull(projectuid), uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    reloadItems();
    if (resetInformOnProgress)
        emit layoutChanged();
    return true;
}

// Hangs a task below another one and can change its project in the same statement, so that parent
// and project cannot part ways if a write fails. An empty super_uid is stored as NULL, which makes
// the task a top-level one. Loops are not looked for here; isUIDSuperOfUID answers that question
// and has to be asked beforehand.
bool ActionModel::setSuperUIDForUID(const QString &super_uid, const QString &uid, const QString &projectuid,
                                    bool disableReload)
{
    qCDebug(lcModel) << "ActionModel::setSuperUIDForUID" << super_uid << uid << projectuid << disableReload;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (refuseReadOnlyTarget(projectuid))
        return false;
    QString sql = QStringLiteral("update aiitems set super_uid=?");
    QVariantList binds { textOrNull(super_uid) };
    // An empty projectuid means keep the project, not clear it. The clause and its bind are added
    // together, because binds are matched by position: parent, then the optional project, then
    // uid.
    if (!projectuid.isEmpty()) {
        sql += QStringLiteral(", aiprojects_uid=?");
        binds << projectuid;
    }
    sql += QStringLiteral(" where uid=?");
    binds << uid;
    if (!runLoggedWrite(sql, binds, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    // With disableReload the rows and indexes of the model stay as they are, which a caller needs
    // while it still moves further tasks. It then has to reload by itself at the end.
    if (!disableReload) {
        reloadItems();
        emit layoutChanged();
    }
    return true;
}

// The generic setter for one task column. The value is brought to its stored form by its type or
// its column, the task is checked for write access, and the model is reloaded afterwards.
// Validation comes first, so an unknown field or a bad date costs no query.
bool ActionModel::setValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    qCDebug(lcModel) << "ActionModel::setValueForUID" << uid << field;
    if (!writableTaskColumns().contains(field)) {
        qCWarning(lcModel) << "setValueForUID: not a writable task field:" << field;
        return false;
    }
    // The order of the cases matters. A null value becomes NULL for any column. A QDateTime is
    // formatted directly, and a text in a date column has to be parsed first. What remains is
    // bound as text. So an empty text clears end_dt to NULL, while for name it is stored as ''.
    QVariant bound;
    if (value.isNull()) {
        bound = QVariant(QVariant::String);
    } else if (value.type() == QVariant::DateTime) {
        bound = textOrNull(XAHelper::toStoredDateTimeText(value.toDateTime()));
    } else if (taskDateColumns().contains(field)) {
        QString stored;
        if (!storedDateText(value.toString(), &stored))
            return false;
        bound = textOrNull(stored);
    } else {
        bound = nonNull(value.toString());
    }
    if (refuseReadOnlyTasks({ uid }))
        return false;
    if (!runLoggedWrite(QStringLiteral("update aiitems set ") + field + QStringLiteral("=? where uid=?"), { bound, uid },
                        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid }))
        return false;
    reloadItems();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Project fields by uid

QString ActionModel::getProjectNameForProjectUID(const QString &uid, bool shorttext)
{
    // The short text is a heading, and the active filter takes precedence over the name: first the
    // context filter, then the project filter. An active search replaces the short and the long
    // text alike. Callers that want the plain name whatever filter is set use projectDisplayName.
    if (shorttext && !m_scopebarContextUID.isEmpty())
        return tr("Filtered by Context");
    if (shorttext && !m_scopebarProjectUID.isEmpty())
        return tr("Filtered by Project");
    if (!m_searchstring.isEmpty())
        return tr("Search Results");
    return projectDisplayName(uid, shorttext);
}

QString ActionModel::projectDisplayName(const QString &uid, bool shorttext)
{
    const QString fixed = fixedProjectDisplayName(uid, shorttext);
    // A null text means that the key is no built-in view. The test is isNull and not isEmpty, so
    // the query below is for uids that fixedProjectDisplayName does not know.
    if (!fixed.isNull())
        return fixed;
    return lastTextForSQL(QStringLiteral("select name from aiprojects where uid=?"), { uid });
}

// The many-at-once form of projectDisplayName. Every uid asked for gets an entry, with an empty
// name for a project that has no row or could not be read. A caller can therefore rely on the keys
// and need not query again.
QHash<QString, QString> ActionModel::projectDisplayNames(const QSet<QString> &uids, bool shorttext)
{
    QHash<QString, QString> names;
    QStringList stored;
    for (const QString &uid : uids) {
        const QString fixed = fixedProjectDisplayName(uid, shorttext);
        // Entering the stored projects with an empty name beforehand is what guarantees the entry;
        // the batches below overwrite it with the real name.
        names.insert(uid, fixed.isNull() ? QString() : fixed);
        if (fixed.isNull())
            stored << uid;
    }
    // A short statement prepared for any number of projects: a long placeholder list costs SQLite a
    // parse that grows with its square.
    constexpr int perStatement = 200;
    // With 450 stored projects this runs three statements, for 200, 200 and 50 uids. The last part
    // is shorter, so the placeholders are counted from the part and not from the constant.
    for (int start = 0; start < stored.size(); start += perStatement) {
        const QStringList part = stored.mid(start, perStatement);
        QVariantList binds;
        for (const QString &uid : part)
            binds << uid;
        XADBHelper::runOnDatabase(m_db,
                                  QStringLiteral("select uid, name from aiprojects where uid in (")
                                      + XADBHelper::placeholders(part.size()) + QStringLiteral(")"),
                                  binds, [&names](QSqlQuery &query) {
                                      while (query.next())
                                          names[query.value(0).toString()] = query.value(1).toString();
                                  });
    }
    return names;
}

// Maps the built-in view keys to their captions. Returns a null text for other keys, which callers
// use as the sign to look in aiprojects instead.
QString ActionModel::fixedProjectDisplayName(const QString &uid, bool shorttext)
{
    struct Names
    {
        const char *shortText;
        const char *longText;
    };
    // The table is built once and holds untranslated texts. QT_TR_NOOP marks them for the
    // translation tools, and tr() is called at each lookup, so a change of language takes effect
    // without rebuilding the table.
    static const QHash<QString, Names> names = {
        { QStringLiteral("GLOBAL INBOX"), { QT_TR_NOOP("Inbox"), QT_TR_NOOP("Inbox") } },
        { QStringLiteral("GLOBAL COMPLETED"), { QT_TR_NOOP("COMPLETED"), QT_TR_NOOP("COMPLETED") } },
        { QStringLiteral("GLOBAL DELETED"), { QT_TR_NOOP("TRASH"), QT_TR_NOOP("TRASH") } },
        { QStringLiteral("INTERNAL REVIEW OVERDUE"), { QT_TR_NOOP("Overdue"), QT_TR_NOOP("Overdue") } },
        { QStringLiteral("INTERNAL PROJECT DASHBOARD"), { QT_TR_NOOP("Dashboard"), QT_TR_NOOP("Project Dashboard") } },
        { QStringLiteral("INTERNAL REVIEW NEXT STEPS"), { QT_TR_NOOP("Next Actions"), QT_TR_NOOP("Next Actions") } },
        { QStringLiteral("INTERNAL REVIEW TODAY"), { QT_TR_NOOP("Today"), QT_TR_NOOP("Today") } },
        { QStringLiteral("INTERNAL REVIEW TOMORROW"), { QT_TR_NOOP("Tomorrow"), QT_TR_NOOP("Tomorrow") } },
        { QStringLiteral("INTERNAL REVIEW THIS WEEK"), { QT_TR_NOOP("This Week"), QT_TR_NOOP("This Week") } },
        { QStringLiteral("INTERNAL REVIEW NEXT WEEK"), { QT_TR_NOOP("Next Week"), QT_TR_NOOP("Next Week") } },
        { QStringLiteral("INTERNAL REVIEW DURATION"), { QT_TR_NOOP("Duration"), QT_TR_NOOP("Review by Duration") } },
        { QStringLiteral("INTERNAL REVIEW FLAGGED"), { QT_TR_NOOP("Flagged"), QT_TR_NOOP("Review Flagged") } },
        { QStringLiteral("INTERNAL REVIEW PRIORITY"), { QT_TR_NOOP("Prioritized"), QT_TR_NOOP("Review by Priority") } },
        { QStringLiteral("INTERNAL REVIEW REPEATING"), { QT_TR_NOOP("Repeating"), QT_TR_NOOP("Review Repeating") } },
        { QStringLiteral("INTERNAL REVIEW SOMEDAY"), { QT_TR_NOOP("Someday"), QT_TR_NOOP("Review Someday") } },
        { QStringLiteral("INTERNAL REVIEW EVERYTHING"), { QT_TR_NOOP("Everything"), QT_TR_NOOP("Review Everything") } },
    };
    const auto it = names.constFind(uid);
    if (it == names.constEnd())
        return QString();
    return tr(shorttext ? it->shortText : it->longText);
}

QString ActionModel::getProjectCommentForProjectUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select comment from aiprojects where uid=?"), { uid }, ok);
}

QString ActionModel::getProjectCreatedDTSForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select created_dt from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectModifiedDTSForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select modified_dt from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectReviewDTSForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select review_dt from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectStartDTSForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select start_dt from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectEndDTSForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select end_dt from aiprojects where uid=?"), { uid });
}

// A fixed review view has no category and gets an empty text without a query. A stored project
// whose category is not set reads as empty too.
QString ActionModel::getProjectCategoryForProjectUID(const QString &uid)
{
    if (fixedReviewKeys().contains(uid))
        return QString();
    return lastTextForSQL(QStringLiteral("select category from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectFlaggedForProjectUID(const QString &uid)
{
    if (fixedReviewKeys().contains(uid))
        return QString();
    return lastTextForSQL(QStringLiteral("select flagged from aiprojects where uid=?"), { uid });
}

QString ActionModel::getProjectUIDForUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), { uid }, ok);
}

// -1 marks a fixed review view, which has no run status. A project without a row, with a NULL or
// with a text that is not a number gives 0, as toInt does.
int ActionModel::getProjectRunstatusForProjectUID(const QString &uid)
{
    if (fixedReviewKeys().contains(uid))
        return -1;
    return lastTextForSQL(QStringLiteral("select runstatus from aiprojects where uid=?"), { uid }).toInt();
}

int ActionModel::getProjectStatusForProjectUID(const QString &uid)
{
    if (fixedReviewKeys().contains(uid))
        return -1;
    return lastTextForSQL(QStringLiteral("select status from aiprojects where uid=?"), { uid }).toInt();
}

// Trimmed because a fixed-width character column may come back padded with blanks. No value reads
// as 0. The number holds two parts: setProjectHighViewSettingsForProjectUID replaces value / 16
// and keeps the remainder.
int ActionModel::getProjectViewSettingsForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select viewsettings from aiprojects where uid=?"), { uid }).trimmed().toInt();
}

int ActionModel::getProjectDefaultsBehaviourForProjectUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select defaults_behaviour from aiprojects where uid=?"), { uid }).toInt();
}

namespace {
// Answers the text if it is exactly one character long, otherwise "0". So "3" stays "3", while an
// unset value and "12" both become "0", and the defaults for new tasks have a single character in
// every case.
QString oneCharacterOrZero(const QString &text)
{
    return text.length() == 1 ? text : QStringLiteral("0");
}
}

QString ActionModel::getDefaultTaskPriorityForProjectUID(const QString &uid)
{
    return oneCharacterOrZero(lastTextForSQL(QStringLiteral("select task_priority from aiprojects where uid=?"), { uid }));
}

QString ActionModel::getDefaultTaskProtectionLevelForProjectUID(const QString &uid)
{
    return oneCharacterOrZero(lastTextForSQL(QStringLiteral("select protectionlevel from aiprojects where uid=?"), { uid }));
}

QString ActionModel::getDefaultTaskTypeForProjectUID(const QString &uid)
{
    return oneCharacterOrZero(lastTextForSQL(QStringLiteral("select task_type from aiprojects where uid=?"), { uid }));
}

// Reads in one query what the single getters would fetch in fourteen, and applies the same rules:
// empty or -1 for the fixed views, one character or "0" for the task defaults, trimmed view
// settings. A change to a single getter has to be repeated here.
ActionModel::ProjectSettings ActionModel::getProjectSettingsForProjectUID(const QString &uid)
{
    QVariantList values;
    XADBHelper::runOnDatabase(m_db,
                              QStringLiteral("select flagged, category, comment, review_dt, start_dt, end_dt, created_dt, "
                                             "modified_dt, task_priority, task_type, runstatus, status, viewsettings, "
                                             "defaults_behaviour from aiprojects where uid=?"),
                              { uid }, [&values](QSqlQuery &query) {
                                  while (query.next()) {
                                      // Starting afresh for each row keeps the last one, just as
                                      // lastTextForSQL does, and holds the list at fourteen values
                                      // so that the positions below stay right.
                                      values.clear();
                                      for (int i = 0; i < 14; ++i)
                                          values << query.value(i);
                                  }
                              });
    // The number is the position in the select list above, so the two must be changed together.
    // With no row the list is empty, value() then yields an invalid QVariant, and the fields
    // become empty texts and zeros.
    const auto text = [&values](int i) { return values.value(i).toString(); };
    const bool fixed = fixedReviewKeys().contains(uid);
    ProjectSettings settings;
    settings.flagged = fixed ? QString() : text(0);
    settings.category = fixed ? QString() : text(1);
    settings.comment = text(2);
    settings.reviewDTS = text(3);
    settings.startDTS = text(4);
    settings.endDTS = text(5);
    settings.createdDTS = text(6);
    settings.modifiedDTS = text(7);
    settings.taskPriority = oneCharacterOrZero(text(8));
    settings.taskType = oneCharacterOrZero(text(9));
    settings.runstatus = fixed ? -1 : text(10).toInt();
    settings.status = fixed ? -1 : text(11).toInt();
    settings.viewsettings = text(12).trimmed().toInt();
    settings.defaultsBehaviour = text(13).toInt();
    return settings;
}

// Answers -1 when the flag does not apply: for the built-in views, for a project with an empty
// informonprogress or without a row, and after a failed query. Otherwise it is the stored number,
// where a NULL counts as 0, the value that projectAccessForProjectUID takes as read-only.
int ActionModel::getProjectPublishFlagForProjectUID(const QString &uid)
{
    if (isViewKey(uid))
        return -1;
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select informonprogress, publish_flag from aiprojects where uid=?"), { uid }))
        return -1;
    QString inform;
    QString publish;
    while (query.next()) {
        inform = query.value(0).toString();
        publish = query.value(1).toString();
    }
    if (inform.isEmpty())
        return -1;
    return publish.trimmed().toInt();
}

// Answers one character, or an empty text when there is no live entry for the project in
// aisyncmembers. With an entry but no live project that has informonprogress set, it is "2".
// Otherwise an accesstype longer than seven characters gives its last one, so "00000003" gives
// "3", and a shorter one such as "0003" gives "1".
QString ActionModel::getProjectShareAccessTypeForProjectUID(const QString &uid)
{
    const QString access = getValueForSQL(QStringLiteral("select accesstype from aisyncmembers where accessuid=? "
                                                         "and (deleted_flag=0 or deleted_flag is null)"),
                                          { uid })
                               .toString()
                               .trimmed();
    if (access.isEmpty())
        return QString();
    const QString inform = getValueForSQL(QStringLiteral("select informonprogress from aiprojects where uid=? "
                                                         "and (deleted_flag=0 or deleted_flag is null)"),
                                          { uid })
                               .toString();
    if (inform.isEmpty())
        return QStringLiteral("2");
    return access.length() > 7 ? access.right(1) : QStringLiteral("1");
}

// "I" stands for the built-in views; of the rest, a project with informonprogress set is "S" and
// any other is "P". A uid without a row or a failed read also ends in "P", so this does not prove
// that a project exists; ask projectExists for that.
QString ActionModel::getProjectTypeForProjectUID(const QString &uid)
{
    if (isViewKey(uid))
        return QStringLiteral("I");
    return lastTextForSQL(QStringLiteral("select informonprogress from aiprojects where uid=?"), { uid }).isEmpty()
        ? QStringLiteral("P")
        : QStringLiteral("S");
}

// The deleted_flag is not part of the question, so a project in the trash still exists. A failed
// query answers false, the same as no row.
bool ActionModel::projectExists(const QString &uid)
{
    if (isViewKey(uid))
        return true;
    QSqlQuery query(m_db);
    return XADBHelper::execQuery(query, QStringLiteral("select uid from aiprojects where uid=?"), { uid }) && query.next();
}

// Deleted projects are left out of the query, and since the walk reaches a folder through its
// parent, whatever lies below a deleted folder is left out with it. Siblings come in the order of
// colorder, then name.
QStringList ActionModel::getSubProjectUIDListForProjectUID(const QString &uid, bool directChildrenOnly)
{
    return descendantUIDs(QStringLiteral("select uid, super_uid from aiprojects "
                                         "where (deleted_flag=0 or deleted_flag is null) order by colorder, name"),
                          uid, directChildrenOnly);
}

// The folder tree below root in one query, walked depth first in the query's order; a folder
// cycle ends the walk.
QStringList ActionModel::descendantUIDs(const QString &uidAndParentSQL, const QString &root, bool directOnly)
{
    // Groups the uids by parent, each group in the order the query delivered. A NULL parent
    // becomes the empty key, so an empty root lists the top-level entries and what lies below
    // them. The statement has to select uid first and the parent second.
    QHash<QString, QStringList> children;
    QSqlQuery query(m_db);
    if (!XADBHelper::execQuery(query, uidAndParentSQL))
        return QStringList();
    while (query.next())
        children[query.value(1).toString()] << query.value(0).toString();

    QStringList result;
    // The root is marked as seen from the start, so a cycle that leads back to it does not list it
    // among its own descendants.
    QSet<QString> seen { root };
    TreeWalk::below(
        root, [&](const QString &parent) { return children.value(parent); },
        [&](const QString &child) {
            if (seen.contains(child))
                return false;
            seen.insert(child);
            result << child;
            // The child is in the result by now; the answer just says whether to go below it. With
            // directOnly the walk therefore ends after the first level.
            return !directOnly;
        });
    return result;
}

// The common path of the project setters. The column name is joined into the SQL text, so it must
// be a fixed name from the code and never come from input. The value is bound as given, which
// leaves the choice between '' and NULL to the caller. The model is not reloaded.
bool ActionModel::setProjectFieldForProjectUID(const QString &uid, const QString &column, const QVariant &value,
                                               bool *rowGone)
{
    qCDebug(lcModel) << "ActionModel: project field" << column << "of" << uid;
    return runLoggedWrite(QStringLiteral("update aiprojects set ") + column + QStringLiteral("=? where uid=?"),
                          { value, uid }, QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), { uid }, rowGone);
}

// An empty date clears the column to NULL, and a text that cannot be read as a date returns false
// before anything is written.
bool ActionModel::setProjectDateForProjectUID(const QString &uid, const QString &column, const QString &date)
{
    QString stored;
    if (!storedDateText(date, &stored))
        return false;
    return setProjectFieldForProjectUID(uid, column, textOrNull(stored));
}

bool ActionModel::setDefaultTaskPriorityForProjectUID(const QString &uid, int priority)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("task_priority"), QString::number(priority));
}

bool ActionModel::setDefaultTaskTypeForProjectUID(const QString &uid, int taskType)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("task_type"), QString::number(taskType));
}

bool ActionModel::setFlagForProjectUID(const QString &uid, bool flag)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("flagged"), flag ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ActionModel::setProjectCategoryForProjectUID(const QString &uid, int category)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("category"), QString::number(category));
}

// With projectGone, an update that matches no row is reported as a failure, and the user is told
// that the note was not saved. Without it the same case counts as written, so an editor that holds
// the text should pass the pointer.
bool ActionModel::setProjectCommentForProjectUID(const QString &uid, const QString &comment, bool *projectGone)
{
    if (!projectGone)
        return setProjectFieldForProjectUID(uid, QStringLiteral("comment"), nonNull(comment));
    // The project may have been removed for good while its note was open: nothing was saved then.
    if (setProjectFieldForProjectUID(uid, QStringLiteral("comment"), nonNull(comment), projectGone))
        return true;
    if (*projectGone)
        tellNoteNotSaved(NoteOfProject);
    return false;
}

bool ActionModel::setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("defaults_behaviour"), QString::number(behaviour));
}

bool ActionModel::setProjectRunStatusForProjectUID(const QString &uid, int runstatus)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("runstatus"), QString::number(runstatus));
}

bool ActionModel::setProjectStatusForProjectUID(const QString &uid, int status)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("status"), QString::number(status));
}

bool ActionModel::setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings)
{
    return setProjectFieldForProjectUID(uid, QStringLiteral("viewsettings"), QString::number(viewsettings));
}

bool ActionModel::setProjectReviewDTSForProjectUID(const QString &uid, const QString &date)
{
    return setProjectDateForProjectUID(uid, QStringLiteral("review_dt"), date);
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QString &date)
{
    return setProjectDateForProjectUID(uid, QStringLiteral("start_dt"), date);
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectStartDTSForProjectUID(uid, XAHelper::toStoredDateTimeText(date));
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QString &date)
{
    return setProjectDateForProjectUID(uid, QStringLiteral("end_dt"), date);
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectEndDTSForProjectUID(uid, XAHelper::toStoredDateTimeText(date));
}

// The built-in views take their names from fixedProjectDisplayName and have no stored name to
// change, so their keys and the empty uid are turned down here.
bool ActionModel::setProjectNameForProjectUID(const QString &uid, const QString &name)
{
    if (uid.isEmpty() || isViewKey(uid))
        return false;
    return setProjectFieldForProjectUID(uid, QStringLiteral("name"), nonNull(name));
}

// Mind the order of the arguments: the title comes first, whereas setProjectNameForProjectUID
// takes the uid first, and both are texts, so the compiler cannot notice a swap. This variant also
// reloads the model, for views that show the title.
bool ActionModel::setProjectTitleForProjectUID(const QString &title, const QString &uid, bool invalidatesModel)
{
    if (!setProjectFieldForProjectUID(uid, QStringLiteral("name"), nonNull(title)))
        return false;
    reloadItems();
    if (invalidatesModel)
        emit layoutChanged();
    return true;
}

void ActionModel::setProjectHighViewSettingsForProjectUID(const QString &uid, int value)
{
    const int current = getProjectViewSettingsForProjectUID(uid);
    QSqlQuery query(m_db);
    // The low part, 0 to 15, is kept and the part above it replaced. With 35 stored, which is 2 *
    // 16 + 3, and a value of 5, the result is 5 * 16 + 3 = 83. This update is run directly, so it
    // makes no entry in the change log, unlike setProjectViewSettingsForProjectUID.
    XADBHelper::execQuery(query, QStringLiteral("update aiprojects set viewsettings=? where uid=?"),
                          { QString::number(value * 16 + current % 16), uid });
}

// ---------------------------------------------------------------------------------------------
// Completion, deletion and repeat instances

bool ActionModel::checkAndMarkAsCompleted(const QString &uid, const QString &completedAt)
{
    qCDebug(lcModel) << "ActionModel::checkAndMarkAsCompleted" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    // Taken before the transaction is opened. The nested runLoggedWrite finds a transaction in
    // progress and keeps quiet, so the one notice comes from the end of this method, and solely if
    // no caller has a transaction of its own.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool written;
    {
        DBTransaction transaction(m_db);
        QSqlQuery query(m_db);
        // A task completed already has nothing to write; one that cannot be read is no such task.
        if (!transaction.isActive()
            || !XADBHelper::execQuery(query, QStringLiteral("select uid from aiitems where uid=? and completed_dt is null"),
                                      { uid })) {
            written = false;
        } else if (!query.next()) {
            // Returns false without a notice: an open task with this uid does not exist, and
            // nothing was written. Callers see the same false as after a failure, so the result
            // means "completed by this call" and not "is completed".
            return false;
        } else {
            // Ends the select before the update and the commit run on the same connection, since
            // an active read statement can keep SQLite from committing.
            query.finish();
            // completedAt is stored as it is, without the conversion that completeItem does, so it
            // must already be in the stored UTC form. Empty means now. The test for completed_dt
            // and the update share one transaction, which keeps an existing completion date from
            // being overwritten.
            written = runLoggedWrite(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                     { completedAt.isEmpty() ? XAHelper::currentStoredDateTimeText() : completedAt, uid },
                                     QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid })
                && transaction.commit();
        }
    }
    if (!written && outermost)
        tellWriteFailed();
    return written;
}

// Moves a task to the trash: the row stays and gets a flag and a date, which undeleteItem takes
// back. Like checkAndMarkAsCompleted it returns true when this very call made the change, and
// false without a notice for a task that is in the trash already or does not exist. Subtasks are
// not touched here.
bool ActionModel::checkAndMarkAsDeleted(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::checkAndMarkAsDeleted" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool written;
    {
        QSqlQuery query(m_db);
        DBTransaction transaction(m_db);
        // A task deleted already has nothing to write; one that cannot be read is no such task.
        if (!transaction.isActive()
            || !XADBHelper::execQuery(
                query, QStringLiteral("select uid from aiitems where uid=? and (deleted_flag is null or deleted_flag = 0)"),
                { uid })) {
            written = false;
        } else if (!query.next()) {
            return false;
        } else {
            query.finish();
            written = runLoggedWrite(QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?"),
                                     { XAHelper::currentStoredDateTimeText(), uid }, QStringLiteral("UPDATE"),
                                     QStringLiteral("aiitems"), { uid })
                && transaction.commit();
        }
    }
    // Inside a caller's transaction the caller answers for a failure.
    if (!written && outermost)
        tellWriteFailed();
    return written;
}

// Sets the completion date whether or not the task has one, so it can also correct an earlier
// date; checkAndMarkAsCompleted leaves a completed task alone. The date may come in any form that
// storedDateText reads.
bool ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    qCDebug(lcModel) << "ActionModel::completeItem" << uid << completionDate;
    QString stored;
    if (!storedDateText(completionDate, &stored))
        return false;
    // For completion, an empty date stands for the current time. It must not go on as empty, since
    // an empty completed_dt is what marks a task as open.
    if (stored.isEmpty())
        stored = XAHelper::currentStoredDateTimeText();
    if (refuseReadOnlyTasks({ uid }))
        return false;
    return runLoggedWrite(QStringLiteral("update aiitems set completed_dt=? where uid=?"), { stored, uid },
                          QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid });
}

// NULL, not '', makes the task open again, because the queries for open tasks test "completed_dt
// is null".
bool ActionModel::uncompleteItem(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::uncompleteItem" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    return runLoggedWrite(QStringLiteral("update aiitems set completed_dt=null where uid=?"), { uid },
                          QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid });
}

// Clears the flag and the date together. The flag becomes NULL rather than 0, which is why tests
// for live rows accept both.
bool ActionModel::undeleteItem(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::undeleteItem" << uid;
    if (refuseReadOnlyTasks({ uid }))
        return false;
    return runLoggedWrite(QStringLiteral("update aiitems set deleted_flag=null, deleted_dt=null where uid=?"), { uid },
                          QStringLiteral("UPDATE"), QStringLiteral("aiitems"), { uid });
}

// Turns a shown occurrence of a repeating task into a stored task, so that it can be edited or
// ticked on its own. The occurrence row carries the uid of its template and the date it stands
// for; from these storeRepeatInstance makes the task, or finds it if it is stored already. The
// shown row is then changed in place.
bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)
{
    qCDebug(lcModel) << "ActionModel::createRepeatPatternInstance" << index;
    if (!index.isValid())
        return false;
    const QString templateUID = index.sibling(index.row(), 2).data(Qt::EditRole).toString();
    const QString occurrence = index.sibling(index.row(), 26).data(Qt::EditRole).toString();
    const QString newUID = storeRepeatInstance(templateUID, occurrence);
    if (newUID.isEmpty())
        return false;

    // The shown occurrence row now stands for the stored instance.
    ActionItem *node = itemForIndex(index);
    // An index may resolve to the root item, which stands for no task and must not be given a uid.
    // The kind changes just for an occurrence row, so a row that is a normal task already keeps
    // its kind.
    if (node && node != rootItem()) {
        node->setData(2, newUID);
        if (node->kind() == ActionItem::OccurrenceRow)
            node->setKind(ActionItem::TaskRow);
    }
    // The reload comes after the new uid is set, so that the row is read as the stored instance
    // and no longer as the template.
    reloadItemAtIndex(index.sibling(index.row(), 0));
    return true;
}

// Copies a repeating task into a task of its own for one occurrence, together with its contexts,
// and returns the uid. The steps are: look for a stored instance, read the template, replace the
// fields that differ, then insert the row and the assignments in one transaction. An empty result
// means that nothing was stored.
QString ActionModel::storeRepeatInstance(const QString &templateUID, const QString &occurrence,
                                         const QString &instanceUID)
{
    qCDebug(lcModel) << "ActionModel::storeRepeatInstance" << templateUID << occurrence;
    if (templateUID.isEmpty() || occurrence.isEmpty())
        return QString();
    {
        // An occurrence is stored once; a row read before it was stored finds the stored one. Not
        // knowing whether it is stored already stores nothing (a second row would be the same task).
        QSqlQuery query(m_db);
        const bool ran = XADBHelper::execQuery(
            query, QStringLiteral("select uid from aiitems where repeat_super_uid=? and repeat_dt=? and ") + XADBHelper::liveCondition(QString()),
            { templateUID, occurrence });
        // The uid found wins over a given instanceUID, so a caller that passes one must go on with
        // the returned uid and not with its own.
        if (ran && query.next())
            return query.value(0).toString();
        if (!ran || query.lastError().isValid()) {
            if (DBTransaction::depth(m_db) == 0)
                tellWriteFailed();
            return QString();
        }
    }

    // These 24 columns are copied by name. Of the model's columns, progresspercent is not carried
    // over, and repeat_super_uid and repeat_dt are bound separately, as their values come from the
    // arguments. A new task column has to be added here if instances are to inherit it.
    static const QStringList columns = {
        QStringLiteral("uid"),         QStringLiteral("name"),           QStringLiteral("type"),
        QStringLiteral("aiprojects_uid"), QStringLiteral("priority"),    QStringLiteral("start_dt"),
        QStringLiteral("end_dt"),      QStringLiteral("completed_dt"),   QStringLiteral("flagged"),
        QStringLiteral("category"),    QStringLiteral("task_type"),      QStringLiteral("task_owner"),
        QStringLiteral("delegatedto"), QStringLiteral("informonprogress"), QStringLiteral("comment"),
        QStringLiteral("review_dt"),   QStringLiteral("consulted"),      QStringLiteral("location"),
        QStringLiteral("url"),         QStringLiteral("deleted_flag"),   QStringLiteral("repeat"),
        QStringLiteral("duration"),    QStringLiteral("super_uid"),      QStringLiteral("protectionlevel"),
    };
    QStringList values;
    {
        QSqlQuery query(m_db);
        if (!XADBHelper::execQuery(query,
                                   QStringLiteral("select ") + columns.join(QStringLiteral(", "))
                                       + QStringLiteral(" from aiitems where uid=?"),
                                   { templateUID })) {
            // Unread, the occurrence is not stored and the edit or tick made on it is dropped.
            if (DBTransaction::depth(m_db) == 0)
                tellWriteFailed();
            return QString();
        }
        // The template does not exist, which is no database failure, so it ends without a notice.
        if (!query.next())
            return QString();
        for (int i = 0; i < columns.size(); ++i)
            values << query.value(i).toString();
    }
    if (refuseReadOnlyTasks({ templateUID }))
        return QString();

    const QString newUID = instanceUID.isEmpty() ? XAHelper::createUID() : instanceUID;
    // Looking up the position by name keeps these replacements right when the column list changes;
    // a name that is no longer listed would give -1, though, so remove both together.
    values[columns.indexOf(QStringLiteral("uid"))] = newUID;
    // Without a repeat rule the instance is a single task. If it kept the rule, it would be a
    // second repeating task beside its template.
    values[columns.indexOf(QStringLiteral("repeat"))].clear();
    // The occurrence's date becomes the review date, and the template's start and end are dropped
    // because they belong to another day. removeRepeatInstance later compares review_dt with
    // repeat_dt to see whether the instance was moved.
    values[columns.indexOf(QStringLiteral("review_dt"))] = occurrence;
    values[columns.indexOf(QStringLiteral("start_dt"))].clear();
    values[columns.indexOf(QStringLiteral("end_dt"))].clear();
    // The instance is a subtask of its template.
    values[columns.indexOf(QStringLiteral("super_uid"))] = templateUID;

    QVariantList binds;
    for (const QString &value : values)
        binds << textOrNull(value);
    // Bound in the order of the three columns that follow the copied ones in the insert: template,
    // occurrence date and creation time. With the 24 copied values this makes 27, the number of
    // placeholders below.
    binds << templateUID << textOrNull(occurrence) << XAHelper::currentStoredDateTimeText();

    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool stored;
    {
        DBTransaction transaction(m_db);
        stored = transaction.isActive()
            && runLoggedWrite(QStringLiteral("insert into aiitems (") + columns.join(QStringLiteral(", "))
                                  + QStringLiteral(", repeat_super_uid, repeat_dt, created_dt) values (")
                                  + XADBHelper::placeholders(columns.size() + 3) + QStringLiteral(")"),
                              binds, QStringLiteral("INSERT"), QStringLiteral("aiitems"), { newUID });
        // The empty type stands for the plain contexts, the letters for the role types, and each
        // is copied with its type. After a failure the remaining types are skipped and the commit
        // does not happen, so no instance is left behind without its contexts.
        for (const QString &type : { QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                     QStringLiteral("I") })
            stored = stored && transferTypedContextsToItemUID(templateUID, newUID, type);
        stored = stored && transaction.commit();
    }
    // The writes above leave the telling to this transaction; inside a caller's the caller answers.
    if (!stored && outermost)
        tellWriteFailed();
    return stored ? newUID : QString();
}

// Takes a stored occurrence back for good, but just when deleting loses nothing: it must still
// equal its template and have no subtasks, attachments or progress entries. If any of this does
// not hold, it returns false without a notice and the instance stays.
bool ActionModel::removeRepeatInstance(const QString &uid)
{
    qCDebug(lcModel) << "ActionModel::removeRepeatInstance" << uid;
    if (uid.isEmpty() || refuseReadOnlyTasks({ uid }))
        return false;
    const bool outermost = DBTransaction::depth(m_db) == 0;
    bool removed;
    {
        DBTransaction transaction(m_db);
        QSqlQuery query(m_db);
        // Only a stored occurrence as its repeating task made it, with nothing of the user's
        // changed or hanging on it since, goes for good.
        static const QString sameAsTemplate = [] {
            // In SQL a comparison of NULL with NULL is not true, so each column needs the second
            // half of the condition; otherwise a field that is empty in both would count as
            // changed. arg() fills in the column at all four places.
            QStringList same;
            for (const char *column : { "name", "comment", "priority", "flagged", "duration", "url", "location",
                                        "delegatedto", "consulted", "informonprogress", "task_owner", "category",
                                        "task_type", "protectionlevel", "type", "aiprojects_uid" })
                same << QStringLiteral("(i.%1 = t.%1 or (i.%1 is null and t.%1 is null))").arg(QLatin1String(column));
            return same.join(QStringLiteral(" and "));
        }();
        // Counts the live assignments of one task. It is used for the instance and for the
        // template, and the two numbers have to agree, so a context added or removed since keeps
        // the instance from being deleted.
        const QString liveContexts =
            QStringLiteral("(select count(*) from aiitemcontext where itemuid=%1 and coalesce(deleted_flag, 0)=0)");
        // One statement answers four counts: the instance matching its template, its subtasks, its
        // attachments and its progress entries. Only 1, 0, 0, 0 lets the removal go on. Joining
        // the template also makes the first count 0 when the task is no stored occurrence or its
        // template is gone.
        if (!transaction.isActive()
            || !XADBHelper::execQuery(
                query,
                QStringLiteral("select (select count(*) from aiitems i join aiitems t on t.uid=i.repeat_super_uid "
                               "where i.uid=? and i.review_dt=i.repeat_dt and ")
                    + sameAsTemplate + QStringLiteral(" and ") + liveContexts.arg(QStringLiteral("i.uid")) + QStringLiteral("=")
                    + liveContexts.arg(QStringLiteral("t.uid"))
                    + QStringLiteral("), (select count(*) from aiitems where super_uid=?), "
                                     "(select count(*) from aiattachments where itemuid=?), "
                                     "(select count(*) from aiitemprogress where itemuid=?)"),
                { uid, uid, uid, uid })
            || !query.next() || query.value(0).toInt() != 1 || query.value(1).toInt() != 0
            || query.value(2).toInt() != 0 || query.value(3).toInt() != 0)
            return false;
        query.finish();
        // The uids of the assignments are needed for the change log and cannot be read once the
        // rows are deleted, so they are collected first. Assignments that are flagged as deleted
        // are included, since the delete statement takes them as well.
        QStringList assignments;
        if (!XADBHelper::execQuery(query, QStringLiteral("select uid from aiitemcontext where itemuid=?"), { uid }))
            return false;
        while (query.next())
            assignments << query.value(0).toString();
        query.finish();
        // The assignments go before the task, so there is no moment at which rows point to a task
        // that is not there. Both deletes are logged, and the commit comes last; if one of them
        // fails, neither takes effect.
        removed = runLoggedWrite(QStringLiteral("delete from aiitemcontext where itemuid=?"), { uid },
                                 QStringLiteral("DELETE"), QStringLiteral("aiitemcontext"), assignments)
            && runLoggedWrite(QStringLiteral("delete from aiitems where uid=?"), { uid }, QStringLiteral("DELETE"),
                              QStringLiteral("aiitems"), { uid })
            && transaction.commit();
    }
    if (!removed && outermost)
        tellWriteFailed();
    return removed;
}

// ---------------------------------------------------------------------------------------------
// Context assignments

bool ActionModel::addContextToItemUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    qCDebug(lcModel) << "ActionModel::addContextToItemUID" << contextuid << itemuid << type;
    if (refuseReadOnlyTasks({ itemuid }))
        return false;
    // Inside a caller's transaction the caller answers for a failure; on its own (a context dropped
    // on a task, a task dropped on a context) the assignment tells, or the drop would look taken.
    const bool outermost = DBTransaction::depth(m_db) == 0;
    // Stays false if the transaction could not be started, and the end of the method then tells
    // the user as for any other failed write.
    bool added = false;
    {
        DBTransaction transaction(m_db);
        if (transaction.isActive()) {
            QSqlQuery query(m_db);
            // The type is not part of the question. A task has a context at most once through this
            // method, whatever the type: adding a context as "R" that is already there as a plain
            // one changes nothing and answers true.
            const bool ran = XADBHelper::execQuery(
                query,
                // Led by the task: a busy context has thousands of assignments.
                QStringLiteral("select uid from aiitemcontext ic where ic.itemuid=? and ")
                    + XADBHelper::unindexedText(QStringLiteral("ic.contextuid"))
                    + QStringLiteral("=? and (ic.deleted_flag=0 or ic.deleted_flag is null)"),
                { itemuid, contextuid });
            if (ran && query.next())
                return true;   // an existing assignment keeps its type
            // Not knowing whether it is assigned stores nothing: a second assignment would be the same one.
            const bool read = ran && !query.lastError().isValid();
            query.finish();
            const QString uid = XAHelper::createUID();
            added = read
                && runLoggedWrite(QStringLiteral("insert into aiitemcontext (itemuid, contextuid, uid, type) values (?, ?, ?, ?)"),
                                  { itemuid, contextuid, uid, nonNull(type) }, QStringLiteral("INSERT"),
                                  QStringLiteral("aiitemcontext"), { uid })
                && transaction.commit();
        }
    }
    if (!added && outermost)
        tellWriteFailed();
    return added;
}

namespace {
// Copies the live assignments that the statement selects (contextuid, type) to a task, all or
// nothing.
bool copyAssignments(QSqlDatabase db, const QString &sql, const QString &sourceUID,
                     const std::function<bool(const QString &contextuid, const QString &type)> &add)
{
    // The rows are collected before the first insert, so that the select on the assignment table
    // is over when the writes into the same table begin.
    QList<QPair<QString, QString>> rows;
    if (!XADBHelper::runOnDatabase(db, sql, { sourceUID }, [&rows](QSqlQuery &query) {
            while (query.next())
                rows.append({ query.value(0).toString(), query.value(1).toString().trimmed() });
        }))
        return false;
    // Having nothing to copy is a success, and no transaction is opened for it.
    if (rows.isEmpty())
        return true;
    DBTransaction transaction(db);
    for (const auto &row : rows) {
        // Leaving without a commit gives up the assignments made so far in this loop too. Their
        // own transactions were nested in this one, so they last solely if this one commits.
        if (!add(row.first, row.second))
            return false;
    }
    return transaction.commit();
}
}

// Gives a task the live contexts of a project, with their types. A context that the task has
// already keeps its present type, since addContextToItemUID leaves existing assignments alone.
bool ActionModel::transferProjectContextsToItemUID(const QString &projectuid, const QString &itemuid)
{
    return copyAssignments(m_db,
                           QStringLiteral("select contextuid, type from aiprojectcontext where projectuid=? "
                                          "and (deleted_flag=0 or deleted_flag is null)"),
                           projectuid,
                           [&](const QString &contextuid, const QString &type) {
                               return addContextToItemUID(contextuid, itemuid, type);
                           });
}

// Copies the assignments of one task to another whatever their type, in contrast to
// transferTypedContextsToItemUID, which takes one type at a time and leaves out contexts that are
// deleted themselves.
bool ActionModel::transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid)
{
    return copyAssignments(m_db,
                           QStringLiteral("select contextuid, type from aiitemcontext where itemuid=? "
                                          "and (deleted_flag=0 or deleted_flag is null)"),
                           templatetaskuid,
                           [&](const QString &contextuid, const QString &type) {
                               return addContextToItemUID(contextuid, itemuid, type);
                           });
}

bool ActionModel::transferTypedContextsToItemUID(const QString &fromUID, const QString &toUID, const QString &type)
{
    // Passed as ok, because an empty list alone could mean either that there are no contexts or
    // that they could not be read.
    bool read = false;
    const QStringList contexts = getContextUIDListForItemUID(fromUID, type, &read);
    if (!read)
        return false;   // a copy without them would pass for complete
    DBTransaction transaction(m_db);
    for (const QString &contextuid : contexts) {
        if (!addContextToItemUID(contextuid, toUID, type))
            return false;   // the copy is all or nothing
    }
    return transaction.commit();
}

namespace {
// The live assignment rows of one context and type; the plain type is stored as '' or, in older
// rows, as NULL. The owner's index leads, not the context's or the type's.
QString liveAssignmentCondition(const char *ownerColumn, const QString &ownerUID, const QString &contextuid,
                                const QString &type, QVariantList *binds)
{
    *binds << ownerUID << contextuid;
    // The placeholders stand in the order owner, context, type, and the binds are appended in the
    // same order. The condition is used for the select and for the update in removeAssignmentRows,
    // both of which take exactly these binds.
    QString condition = QLatin1String(ownerColumn) + QStringLiteral("=? and ")
        + XADBHelper::unindexedText(QStringLiteral("contextuid"))
        + QStringLiteral("=? and (deleted_flag=0 or deleted_flag is null)");
    if (type.isEmpty())
        return condition + QStringLiteral(" and (type='' or type is null)");
    *binds << type;
    return condition + QStringLiteral(" and ") + XADBHelper::unindexedText(QStringLiteral("type")) + QStringLiteral("=?");
}
}

// Removing flags the rows as deleted and does not delete them. Their uids are read first, as the
// change log needs them, and the update then uses the same condition. Another type of the same
// context is left alone: removing the plain assignment does not remove an "R" one.
bool ActionModel::removeAssignmentRows(const QString &table, const char *ownerColumn, const QString &ownerUID,
                                       const QString &contextuid, const QString &type)
{
    QVariantList binds;
    const QString condition = liveAssignmentCondition(ownerColumn, ownerUID, contextuid, type, &binds);
    bool read = false;
    const QStringList uids = textListForSQL(QStringLiteral("select uid from ") + table + QStringLiteral(" where ")
                                                + condition,
                                            binds, &read);
    // Unread, the assignment would stay stored while the removal answered done.
    if (!read) {
        if (DBTransaction::depth(m_db) == 0)
            tellWriteFailed();
        return false;
    }
    // The assignment is not there, which is what the caller wanted, so it counts as done and
    // neither a write nor a log row is made.
    if (uids.isEmpty())
        return true;
    return runLoggedWrite(QStringLiteral("update ") + table + QStringLiteral(" set deleted_flag=1 where ") + condition,
                          binds, QStringLiteral("UPDATE"), table, uids);
}

bool ActionModel::removeContextFromTaskUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    qCDebug(lcModel) << "ActionModel::removeContextFromTaskUID" << contextuid << itemuid << type;
    if (refuseReadOnlyTasks({ itemuid }))
        return false;
    return removeAssignmentRows(QStringLiteral("aiitemcontext"), "itemuid", itemuid, contextuid, type);
}

bool ActionModel::removeContextFromProjectUID(const QString &contextuid, const QString &projectuid, const QString &type)
{
    qCDebug(lcModel) << "ActionModel::removeContextFromProjectUID" << contextuid << projectuid << type;
    return removeAssignmentRows(QStringLiteral("aiprojectcontext"), "projectuid", projectuid, contextuid, type);
}

namespace {
// Whether an assignment's type is one the typed lists ask for: "ALL" the plain and the role
// types, "" the plain ones (older rows hold NULL), else that type alone.
bool raciTypeMatches(const QString &type, const QString &contextType)
{
    if (contextType == QLatin1String("ALL"))
        return type.isEmpty() || type == QLatin1String("R") || type == QLatin1String("A") || type == QLatin1String("C")
            || type == QLatin1String("I");
    // The type passed in has been trimmed by the caller, and a NULL has become an empty text, so
    // asking for "" finds both ways of storing the plain type.
    return type == contextType;
}

// The typed assignments of one task (aiitemcontext, itemuid) or project (aiprojectcontext,
// projectuid): uid, type and subject of each context. The type is tested here: a type in the
// statement has SQLite walk that type's assignments of the whole library instead of the owner's.
QList<QStringList> raciAssignments(const QSqlDatabase &db, const char *linkTable, const char *ownerColumn,
                                   const QString &ownerUID, const QString &contextType)
{
    // Contexts that are deleted themselves are left out even if the assignment is still live. The
    // order by type and then subject keeps the roles together in a list asked for with "ALL".
    // Table and column names are joined in, so they must be fixed names from the code.
    const QString sql = QStringLiteral("select cs.uid, ic.type, cs.subject from aicontexts cs, ")
        + QLatin1String(linkTable)
        + QStringLiteral(" ic where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                         "and (ic.deleted_flag=0 or ic.deleted_flag is null) and ic.")
        + QLatin1String(ownerColumn) + QStringLiteral("=? order by ic.type desc, cs.subject");
    QList<QStringList> result;
    QSqlQuery query(db);
    if (!XADBHelper::execQuery(query, sql, { ownerUID }))
        return result;
    while (query.next()) {
        // PostgreSQL pads the empty character(1) to a blank.
        const QString type = query.value(1).toString().trimmed();
        if (raciTypeMatches(type, contextType))
            result.append({ query.value(0).toString(), type, query.value(2).toString() });
    }
    return result;
}
}

QList<QStringList> ActionModel::getContextRACIUIDListForItemUID(const QString &itemuid, const QString &contextType)
{
    return raciAssignments(m_db, "aiitemcontext", "itemuid", itemuid, contextType);
}

QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(const QString &projectuid, const QString &contextType)
{
    return raciAssignments(m_db, "aiprojectcontext", "projectuid", projectuid, contextType);
}

// Reads the assignments of a project once and sorts them into one list per type, with the plain
// ones under the empty key. Each list has its contexts in the order of their subjects and holds
// uid, type and subject per entry. A type without assignments has no key, so look it up with
// value().
QHash<QString, QList<QStringList>> ActionModel::getContextRACIListsForProjectUID(const QString &projectuid)
{
    QHash<QString, QList<QStringList>> lists;
    XADBHelper::runOnDatabase(m_db,
                              QStringLiteral("select cs.uid, ic.type, cs.subject from aicontexts cs, aiprojectcontext ic "
                                             "where cs.uid = ic.contextuid "
                                             "and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                                             "and (ic.deleted_flag=0 or ic.deleted_flag is null) "
                                             "and ic.projectuid=? order by cs.subject"),
                              { projectuid }, [&lists](QSqlQuery &query) {
                                  while (query.next()) {
                                      // PostgreSQL pads the empty character(1) to a blank.
                                      const QString type = query.value(1).toString().trimmed();
                                      lists[type].append({ query.value(0).toString(), type, query.value(2).toString() });
                                  }
                              });
    return lists;
}

// The uids of a task's live contexts, ordered by subject. An empty contextType asks for the plain
// ones and another value for that type. "ALL" applies no type condition at all, which is wider
// than in the RACI lists, where it means the plain type and the four roles.
QStringList ActionModel::getContextUIDListForItemUID(const QString &itemuid, const QString &contextType, bool *ok)
{
    QString condition;
    QVariantList binds;
    if (contextType.isEmpty()) {
        condition = QStringLiteral(" and (ic.type = '' or ic.type is null)");
    } else if (contextType != QLatin1String("ALL")) {
        // The task's index leads: a type's assignments are spread over the whole library.
        condition = QStringLiteral(" and ") + XADBHelper::unindexedText(QStringLiteral("ic.type")) + QStringLiteral("=?");
        binds << contextType;
    }
    // Appended last because the condition on the type stands before the one on the task in the
    // statement. Swapping the two would compare the uid with the type and find nothing.
    binds << itemuid;
    return textListForSQL(QStringLiteral("select cs.uid from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid "
                                         "and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                                         "and (ic.deleted_flag=0 or ic.deleted_flag is null)")
                              + condition + QStringLiteral(" and ic.itemuid=? order by cs.subject"),
                          binds, ok);
}

// Lists the contexts in use by the tasks that the model shows, either through plain assignments
// alone or through those of every type.
QStringList ActionModel::getContextsUIDListForModel(bool allTypes)
{
    const QStringList uids = getNodeUIDListForModel();
    QStringList result;
    QSet<QString> seen;
    // Bounded batches keep each statement under the drivers' limits on bound values.
    const int batch = 500;
    // For 1200 tasks this makes batches of 500, 500 and 200. The distinct in the statement works
    // within one batch, so the seen set is needed to drop a context that turns up again in a later
    // one.
    for (int from = 0; from < uids.size(); from += batch) {
        const QStringList part = uids.mid(from, batch);
        const QStringList found = textListForSQL(
            // The tasks' index leads: the plain type and the live flag hold most assignments.
            QStringLiteral("select distinct ac.uid from aiitemcontext aii, aicontexts ac where ac.uid=aii.contextuid ")
                + (allTypes ? QString() : QStringLiteral(" and coalesce(aii.type, '')=''"))
                + QStringLiteral(" and (ac.deleted_flag=0 or ac.deleted_flag is null) and ")
                + XADBHelper::liveCondition(QStringLiteral("aii")) + QStringLiteral(" and aii.itemuid in (")
                + XADBHelper::placeholders(part.size()) + QStringLiteral(")"),
            toVariants(part));
        for (const QString &uid : found) {
            if (!seen.contains(uid)) {
                seen.insert(uid);
                result << uid;
            }
        }
    }
    return result;
}

// Follows the rules of getSubProjectUIDListForProjectUID: deleted contexts are left out along with
// what lies below them, siblings come by subject, and with directOnly the first level alone is
// listed.
QStringList ActionModel::getSubContextUIDListForContextUID(const QString &contextuid, bool directOnly)
{
    return descendantUIDs(QStringLiteral("select uid, super_uid from aicontexts "
                                         "where (deleted_flag=0 or deleted_flag is null) order by subject"),
                          contextuid, directOnly);
}

// ---------------------------------------------------------------------------------------------
// Context fields

QString ActionModel::getContextNameForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select subject from aicontexts where uid=?"), { uid });
}

QString ActionModel::getContextCommentForContextUID(const QString &uid, bool *ok)
{
    return lastTextForSQL(QStringLiteral("select comment from aicontexts where uid=?"), { uid }, ok);
}

QString ActionModel::getContextCreatedDTSForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select created_dt from aicontexts where uid=?"), { uid });
}

QString ActionModel::getContextModifiedDTSForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select modified_dt from aicontexts where uid=?"), { uid });
}

QString ActionModel::getContextFlaggedForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select flagged from aicontexts where uid=?"), { uid });
}

// Trimmed before the conversion, as a padded column could otherwise spoil it. No row, no value and
// no number all give 0.
int ActionModel::getContextStatusForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select status from aicontexts where uid=?"), { uid }).trimmed().toInt();
}

int ActionModel::getContextTypeForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select type from aicontexts where uid=?"), { uid }).trimmed().toInt();
}

int ActionModel::getContextViewSettingsForContextUID(const QString &uid)
{
    return lastTextForSQL(QStringLiteral("select viewsettings from aicontexts where uid=?"), { uid }).trimmed().toInt();
}

// The field becomes part of the statement, so it is checked against the fixed set first. An
// unknown one gives an empty text, the same as an address field that is not filled in; the log
// shows the difference.
QString ActionModel::getContextTextFieldForContextUID(const QString &uid, const QString &field)
{
    if (!contextTextColumns().contains(field)) {
        qCWarning(lcModel) << "not a context text field:" << field;
        return QString();
    }
    return lastTextForSQL(QStringLiteral("select ") + field + QStringLiteral(" from aicontexts where uid=?"), { uid });
}

// The counterpart of setProjectFieldForProjectUID for contexts, with the same conditions: the
// column must be a fixed or checked name, the value is bound as given, and the model is not
// reloaded.
bool ActionModel::setContextFieldForContextUID(const QString &uid, const QString &column, const QVariant &value,
                                               bool *rowGone)
{
    qCDebug(lcModel) << "ActionModel: context field" << column << "of" << uid;
    return runLoggedWrite(QStringLiteral("update aicontexts set ") + column + QStringLiteral("=? where uid=?"),
                          { value, uid }, QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), { uid }, rowGone);
}

bool ActionModel::setContextNameForContextUID(const QString &uid, const QString &name)
{
    return setContextFieldForContextUID(uid, QStringLiteral("subject"), nonNull(name));
}

// Works like setProjectCommentForProjectUID. Pass contextGone to have an update without a matching
// row reported and told to the user; without it that case counts as saved.
bool ActionModel::setContextCommentForContextUID(const QString &uid, const QString &comment, bool *contextGone)
{
    if (!contextGone)
        return setContextFieldForContextUID(uid, QStringLiteral("comment"), nonNull(comment));
    if (setContextFieldForContextUID(uid, QStringLiteral("comment"), nonNull(comment), contextGone))
        return true;
    if (*contextGone)
        tellNoteNotSaved(NoteOfContext);
    return false;
}

// A cleared field is stored as '' and not as NULL. Numbers such as the latitude are written as the
// text they come in, without a check.
bool ActionModel::setContextTextFieldForContextUID(const QString &uid, const QString &field, const QString &value)
{
    if (!contextTextColumns().contains(field)) {
        qCWarning(lcModel) << "not a context text field:" << field;
        return false;
    }
    return setContextFieldForContextUID(uid, field, nonNull(value));
}

bool ActionModel::setContextStatusForContextUID(const QString &uid, int status)
{
    return setContextFieldForContextUID(uid, QStringLiteral("status"), QString::number(status));
}

bool ActionModel::setContextTypeForContextUID(const QString &uid, int contexttype)
{
    return setContextFieldForContextUID(uid, QStringLiteral("type"), QString::number(contexttype));
}

bool ActionModel::setContextViewSettingsForContextUID(const QString &uid, int viewsettings)
{
    return setContextFieldForContextUID(uid, QStringLiteral("viewsettings"), QString::number(viewsettings));
}

bool ActionModel::setFlagForContextUID(const QString &uid, bool flagged)
{
    return setContextFieldForContextUID(uid, QStringLiteral("flagged"),
                                        flagged ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Reminder events

QList<ActionModel::NotificationEvent> ActionModel::getNotificationListForModel()
{
    // Starts at the invalid index, which is the model's root, so the events cover the whole loaded
    // tree and not just the top-level rows that rowCount reports in the log line.
    QList<NotificationEvent> events;
    collectNotificationEvents(QModelIndex(), events);
    qCDebug(lcModel) << "FOUND" << events.size() << "events for" << rowCount(QModelIndex()) << "entries in model";
    return events;
}

namespace {
// One reminder event from a row's column texts; project names are read once per project.
template<typename Text>
ActionModel::NotificationEvent notificationEvent(const Text &text, QHash<QString, QString> &projectNames,
                                                 ActionModel &model)
{
    // The text argument is any callable from a column number to a text. That lets the same code
    // serve rows of the model and bare rows from a query, provided that the latter have the
    // model's column order: 0 name, 2 uid, 3 project, 5 and 6 start and end, 12 and 14 note, 15
    // review, 26 repeat date.
    ActionModel::NotificationEvent event;
    event.uid = text(2);
    event.name = text(0);
    event.projectUID = text(3);
    // A name is looked up once and then kept in the hash, also if it is empty. The hash belongs to
    // the caller, who can fill it beforehand, as notificationEventsForRows does to avoid a query
    // per project.
    const auto known = projectNames.constFind(event.projectUID);
    event.projectName = known != projectNames.constEnd()
        ? *known
        : *projectNames.insert(event.projectUID, model.getProjectNameForProjectUID(event.projectUID, true));
    const QString note = text(14);
    event.comment = note;
    if (XADBHelper::noteIsRichText(note, text(12))) {
        // The pop-up shows a few lines: only the note's beginning is parsed, whatever its size.
        // Markup takes room of its own, so more is read than the lines hold.
        const int read = 32 * XAHelper::kShownTextChars;
        // Cutting the markup at a fixed length can split a tag, which does no lasting harm, as the
        // stored note is not changed and this text is just for display. If the note is longer than
        // the part read, the ellipsis added below shows that there is more.
        event.comment = XADBHelper::extractPlainTextFromHTML(note.left(read), true);
        if (note.size() > read)
            event.comment += QChar(0x2026);
    }
    event.reviewDate = XAHelper::sqlStringToDateTime(text(15));
    event.startDate = XAHelper::sqlStringToDateTime(text(5));
    event.endDate = XAHelper::sqlStringToDateTime(text(6));
    event.repeatDate = XAHelper::sqlStringToDateTime(text(26));
    return event;
}
}

void ActionModel::collectNotificationEvents(const QModelIndex &parent, QList<NotificationEvent> &events)
{
    const auto children = [this](const QModelIndex &node) { return TreeWalk::rowsOf(*this, node); };
    // Many rows share a project: read each project's name once.
    QHash<QString, QString> projectNames;
    TreeWalk::below(parent, children, [&](const QModelIndex &node) {
        const auto text = [&](int column) { return node.siblingAtColumn(column).data(Qt::DisplayRole).toString(); };
        // Rows without a uid stand for no task and give no event, but the callback still answers
        // true, so the tasks below them are reached.
        if (!text(2).isEmpty())
            events.append(notificationEvent(text, projectNames, *this));
        return true;
    });
}

// Builds the events from query rows without loading them into a model. Two passes are made: the
// first collects the projects so that their names can be read in batches, the second builds the
// events in the order of the rows.
QList<ActionModel::NotificationEvent> ActionModel::notificationEventsForRows(const QVector<QVector<QVariant>> &rows)
{
    QList<NotificationEvent> events;
    events.reserve(rows.size());
    // The day's tasks lie in hundreds of projects in a large library: their names in a few reads.
    QSet<QString> projects;
    for (const QVector<QVariant> &row : rows) {
        if (!row.value(2).toString().isEmpty())
            projects.insert(row.value(3).toString());
    }
    // projectDisplayNames has an entry for every uid it was given, so notificationEvent finds each
    // project here and sends no query of its own. It also gives the plain names, whatever filter
    // or search is active in the model.
    QHash<QString, QString> projectNames = projectDisplayNames(projects, true);
    for (const QVector<QVariant> &row : rows) {
        // value() gives an invalid QVariant for a column beyond the end of the row, so a shorter
        // row yields empty texts and does not read out of bounds.
        const auto text = [&row](int column) { return row.value(column).toString(); };
        if (!text(2).isEmpty())
            events.append(notificationEvent(text, projectNames, *this));
    }
    return events;
}

// ---------------------------------------------------------------------------------------------
// Shared projects and mail

bool ActionModel::isProjectReadOnly(bool displayWarningDialog, const QString &projectUID)
{
    // A project that cannot be read is treated as read-only, and the user sees the same message
    // for both. A project without a row and the built-in views count as writable. Pass false for
    // the dialog when the caller is just asking, for instance to disable a button.
    qCDebug(lcModel) << "ActionModel::isProjectReadOnly" << projectUID;
    const ProjectAccess access = projectAccessForProjectUID(projectUID);
    if (access != ProjectAccess::ReadOnly && access != ProjectAccess::Unreadable)
        return false;
    if (displayWarningDialog)
        showReadOnlyAccessMessage();
    return true;
}

void ActionModel::showReadOnlyAccessMessage()
{
    qCInfo(lcModel) << "Read Only Access";
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    // The texts are translated in the context "XAHelper", where their translations are filed; tr()
    // would look for them under this class and not find them. The button pressed is logged and has
    // no effect, as there is just one.
    const int button = dialog->execDialogForApplication(
        QCoreApplication::translate("XAHelper", "Read Only Access"),
        QCoreApplication::translate("XAHelper", "Read Only Access"),
        QCoreApplication::translate("XAHelper", "This is a Shared Project. The Project Owner has allowed you to read, "
                                                "but not update tasks directly. For task updates contact the Project "
                                                "Owner."),
        QString(), QString(), QString(), QCoreApplication::translate("XAHelper", "Close"));
    qCDebug(lcModel) << "DIALOG RETURN VALUE: " << button;
}

void ActionModel::tellWriteFailed()
{
    // One notice for the writes of one command.
    UserPrompt::tellOnce(tr("The change could not be saved."),
                         tr("The database did not take it, so the task keeps what was stored before. Check that the database "
                            "file can be written and that the disk has room."),
                         tr("OK"));
}

// The number goes in after the translation, so translators have to keep the %1 in their text.
void ActionModel::tellTextTooLong(int limit)
{
    UserPrompt::tellOnce(tr("The change could not be saved."),
                         tr("The text is longer than the database takes: at most %1 characters. The task keeps what "
                            "was stored before.")
                             .arg(limit),
                         tr("OK"));
}

void ActionModel::tellSubtasksNotRead()
{
    UserPrompt::tellOnce(tr("The task was not changed."),
                         tr("Its subtasks could not be read from the database, so it stays as it was. Check that the "
                            "database file can be read, then try again."),
                         tr("OK"));
}

void ActionModel::tellNoteNotSaved(NoteOwner owner)
{
    // The title is the same for the three owners and the explanation differs. An owner other than
    // a project or a context gets the text for a task.
    QString text;
    if (owner == NoteOfProject)
        text = tr("Its project no longer exists: it was removed for good, here or on another device. The note "
                  "stays open with its text, so that it can be copied; closing it again lets the text go.");
    else if (owner == NoteOfContext)
        text = tr("Its context no longer exists: it was removed for good, here or on another device. The note "
                  "stays open with its text, so that it can be copied; closing it again lets the text go.");
    else
        text = tr("Its task no longer exists: it was removed for good, here or on another device. The note "
                  "stays open with its text, so that it can be copied; closing it again lets the text go.");
    UserPrompt::tellOnce(tr("The note was not saved."), text, tr("OK"));
}

// Shown by isUIDSuperOfUID when it refuses a drop because the parents of the target could not be
// read, so that the refusal does not look like a drop that was ignored.
void ActionModel::tellMoveNotRead()
{
    UserPrompt::tellOnce(tr("The move was not made."),
                         tr("Where it would go could not be read from the database, so it stays where it was. Check "
                            "that the database file can be read, then try again."),
                         tr("OK"));
}

void ActionModel::tellReadFailed()
{
    UserPrompt::tellOnce(tr("The list could not be read."),
                         tr("The database did not give all of its rows, so the list may show fewer tasks than the library "
                            "holds. Check that the database file can be read, then open the list again."),
                         tr("OK"));
}

void ActionModel::tellTaskNotAdded()
{
    // One notice for the writes of one command.
    UserPrompt::tellOnce(tr("The task could not be added."),
                         tr("The database did not take it. Check that the database file can be written and that the disk has room."),
                         tr("OK"));
}

void ActionModel::tellParentGone()
{
    UserPrompt::tellOnce(tr("The task was not added."),
                         tr("The task it would be added below was moved to the Trash or removed for good meanwhile, in "
                            "another window or on another device."),
                         tr("OK"));
}

// Puts the name of the task into the subject and its note into the body and hands both to
// XASendMessage. An invalid index sends nothing. The texts come from the model's row and not from
// a new query, so the mail holds what the model has loaded.
void ActionModel::sendItemByEmail(const QModelIndex &item)
{
    qCDebug(lcModel) << "ActionModel::sendItemByEmail" << item;
    if (!item.isValid())
        return;
    // Column 0 is the name. The two note columns below are looked up by name instead; the marker
    // in delegatedto has to go along with the comment, so that notePlainText can tell markup from
    // plain text.
    const QString name = item.sibling(item.row(), 0).data(Qt::DisplayRole).toString();
    // The body is plain text: the note's text, not its stored markup.
    const QString note = XADBHelper::notePlainText(
        item.sibling(item.row(), getColumnForFieldName(QStringLiteral("comment"))).data(Qt::DisplayRole).toString(),
        item.sibling(item.row(), getColumnForFieldName(QStringLiteral("delegatedto"))).data(Qt::DisplayRole), false);
    XASendMessage message;
    message.setSubject(name);
    message.setBody(note + QStringLiteral("\n\n\nTask generated by Brindlewax\nGet it from https://www.brindlewax.com"));
    message.send();
}
