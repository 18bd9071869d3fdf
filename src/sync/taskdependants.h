#pragma once

#include <QString>
#include <QVariantList>

// What hangs on a task: its subtasks at any depth, and the attachments and context assignments of
// the task and of those subtasks. A deletion of the task from elsewhere would leave such a row
// changed here on no task.
namespace TaskDependants {

// "with recursive tree(uid) ...": the task and its subtasks; bound with the task's uid. A loop of
// parents, which sync can bring in, ends as the union repeats no row.
inline QString tree()
{
    return QStringLiteral("with recursive tree(uid) as (select cast(? as varchar(200)) union "
                          "select i.uid from aiitems i join tree t on i.super_uid = t.uid) ");
}

// Whether a row of a change table, as "d" (tablename, uid), names one of those rows; bound with
// changeBinds().
inline QString changeCondition()
{
    return QStringLiteral("((d.tablename = ? and d.uid in (select uid from tree)) "
                          "or (d.tablename = ? and d.uid in (select uid from aiattachments where itemuid in (select uid from tree))) "
                          "or (d.tablename = ? and d.uid in (select uid from aiitemcontext where itemuid in (select uid from tree))))");
}

inline QVariantList changeBinds()
{
    return { QStringLiteral("aiitems"), QStringLiteral("aiattachments"), QStringLiteral("aiitemcontext") };
}

} // namespace TaskDependants
