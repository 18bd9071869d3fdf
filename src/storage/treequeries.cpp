#include "treequeries.h"

#include "treewalk.h"
#include "xadbhelper.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Rows (id order) of a self-referencing table, gathered with one recursive query and put in
// pre-order in memory: each uid followed by its own descendants. The visited set keeps a loop of
// parents, which sync can bring in, from repeating rows.
QStringList TreeQueries::preorderUIDs(QSqlDatabase db, const QString &sql, const QVariantList &binds, const QString &start,
                                      bool *ok)
{
    QStringList result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (ok)
        *ok = false;
    if (!XADBHelper::execQuery(query, sql, binds))
        return result;
    QHash<QString, QStringList> children;
    while (query.next())
        children[text(query.value(1))].append(text(query.value(0)));
    if (query.lastError().isValid())
        return result;
    if (ok)
        *ok = true;
    QSet<QString> visited { start };
    TreeWalk::below(
        start, [&](const QString &parent) { return children.value(parent); },
        [&](const QString &uid) {
            if (uid.isEmpty() || visited.contains(uid))
                return false;
            visited.insert(uid);
            result.append(uid);
            return true;
        });
    return result;
}

QStringList TreeQueries::subtreeUIDs(QSqlDatabase db, const QString &table, const QString &uid, bool *ok)
{
    // The tree's own index leads (its top or a parent), not the deleted flag's over every row.
    const QString undeleted = XADBHelper::liveCondition();
    const QString anchor = uid.isEmpty() ? QStringLiteral("(super_uid='' or super_uid is null)") : QStringLiteral("super_uid=?");
    const QString sql = QStringLiteral("with recursive sub(id, uid, super_uid) as (select id, uid, super_uid from ") + table
        + QStringLiteral(" where ") + anchor + QStringLiteral(" and ") + undeleted
        + QStringLiteral(" union select t.id, t.uid, t.super_uid from ") + table
        + QStringLiteral(" t join sub on t.super_uid = sub.uid where ") + XADBHelper::liveCondition(QStringLiteral("t"))
        + QStringLiteral(") select uid, coalesce(super_uid, '') from sub order by id");
    return preorderUIDs(db, sql, uid.isEmpty() ? QVariantList() : QVariantList { uid }, uid, ok);
}

QStringList TreeQueries::projectTaskUIDs(QSqlDatabase db, const QString &uid, bool *ok)
{
    const QString sql = QStringLiteral(
        "with recursive sub(id, uid, parent) as (select id, uid, aiprojects_uid from aiitems where aiprojects_uid=? "
        "union select ai.id, ai.uid, ai.aiprojects_uid from aiitems ai join sub on ai.aiprojects_uid = sub.uid) "
        "select uid, coalesce(parent, '') from sub order by id");
    return preorderUIDs(db, sql, { uid }, uid, ok);
}
