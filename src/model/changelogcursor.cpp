/*
 * Tells what was written to the library since a remembered row id of the change log. reset() puts
 * the cursor at the log's highest id; take() reads the rows after it, sorts them by table into
 * tasks, linked tasks, projects and others, and moves the cursor on. Where the rows cannot be
 * used, the result keeps its default of reading everything.
 */
#include "changelogcursor.h"

#include "xadbhelper.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

// An empty log gives 0, a valid place before the first row; a failed read gives -1 and sets ok to
// false.
qlonglong ChangeLogCursor::lastID(QSqlDatabase db, bool *ok)
{
    QSqlQuery query(db);
    *ok = XADBHelper::execQuery(query, QStringLiteral("select coalesce(max(id), 0) from aisynclog")) && query.next();
    return *ok ? query.value(0).toLongLong() : -1;
}

void ChangeLogCursor::reset(QSqlDatabase db)
{
    bool ok = false;
    const qlonglong id = lastID(db, &ok);
    m_id = ok ? id : -1;
}

ChangeLogCursor::Changes ChangeLogCursor::take(QSqlDatabase db, int limit)
{
    Changes changes;
    const qlonglong since = m_id;
    // Without a place everything is read again, and the caller places the cursor anew: its
    // connection may be gone since (another library opened).
    if (since < 0)
        return changes;
    bool ok = false;
    const qlonglong last = lastID(db, &ok);
    // Moved before the rows are read, so even a return with readAll set leaves the cursor at the
    // new end. Rows written after this point have a higher id than last and wait for the next
    // call: from 40 to 43, rows 41 to 43 are read now and 44 later.
    m_id = ok ? last : -1;
    // Emptied or replaced since (a reset of the tables, another file): nothing of before holds.
    if (since < 0 || !ok || last < since)
        return changes;
    if (last == since) {
        changes.readAll = false;
        return changes;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The rows hanging on a task name it by their itemuid while they are stored; a row removed
    // since names nothing.
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select l.tablename, l.uid, ai.repeat_super_uid,"
                                              " coalesce(ic.itemuid, att.itemuid, ip.itemuid) from aisynclog l"
                                              " left join aiitems ai on l.tablename = 'aiitems' and ai.uid = l.uid"
                                              " left join aiitemcontext ic on l.tablename = 'aiitemcontext' and ic.uid = l.uid"
                                              " left join aiattachments att on l.tablename = 'aiattachments' and att.uid = l.uid"
                                              " left join aiitemprogress ip on l.tablename = 'aiitemprogress' and ip.uid = l.uid"
                                              " where l.id > ? and l.id <= ?"),
                               { since, last }))
        return changes;
    QSet<QString> seen;
    const auto add = [&](const QString &uid) {
        if (!uid.isEmpty() && !seen.contains(uid)) {
            seen.insert(uid);
            changes.tasks << uid;
        }
    };
    QSet<QString> linked;
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (table == QLatin1String("aiitems")) {
            add(query.value(1).toString());
            add(query.value(2).toString());
            // With a limit of 2 the third distinct task gives up. The fresh Changes also drops the
            // projects and linked tasks gathered so far, which reading everything covers.
            if (changes.tasks.size() > limit)
                return Changes();
        } else if (table == QLatin1String("aiprojects")) {
            changes.projects = true;
            const QString uid = query.value(1).toString();
            if (!changes.projectUIDs.contains(uid))
                changes.projectUIDs << uid;
        } else if (table == QLatin1String("aiitemcontext") || table == QLatin1String("aiattachments")
                   || table == QLatin1String("aiitemprogress")) {
            const QString task = query.value(3).toString();
            if (task.isEmpty()) {
                changes.others = true;
            } else if (!linked.contains(task)) {
                if (linked.size() >= limit)
                    changes.others = true;
                linked.insert(task);
                changes.linkedTasks << task;
            }
        } else {
            changes.others = true;
        }
    }
    // Once others is set the linked list may be incomplete, so it is dropped rather than handed on
    // in part.
    if (changes.others)
        changes.linkedTasks.clear();
    changes.readAll = false;
    return changes;
}
