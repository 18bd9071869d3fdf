#include "changelogcursor.h"

#include "xadbhelper.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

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
    if (!XADBHelper::execQuery(query,
                               QStringLiteral("select l.tablename, l.uid, ai.repeat_super_uid from aisynclog l"
                                              " left join aiitems ai on l.tablename = 'aiitems' and ai.uid = l.uid"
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
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (table == QLatin1String("aiitems")) {
            add(query.value(1).toString());
            add(query.value(2).toString());
            if (changes.tasks.size() > limit)
                return Changes();
        } else if (table == QLatin1String("aiprojects")) {
            changes.projects = true;
            const QString uid = query.value(1).toString();
            if (!changes.projectUIDs.contains(uid))
                changes.projectUIDs << uid;
        } else {
            changes.others = true;
        }
    }
    changes.readAll = false;
    return changes;
}
