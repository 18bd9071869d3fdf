#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The uids below a project or context, in pre-order (each uid followed by its own descendants).
namespace TreeQueries {
// Rows (id order) of a self-referencing table, gathered with one recursive query and put in
// pre-order in memory. The query yields uid and parent uid; a loop of parents, which sync can bring
// in, does not repeat rows.
// ok (when given) is false when the rows could not be read.
QStringList preorderUIDs(QSqlDatabase db, const QString &sql, const QVariantList &binds, const QString &start,
                         bool *ok = nullptr);
// The undeleted rows of aiprojects or aicontexts below uid (all of them for an empty uid).
QStringList subtreeUIDs(QSqlDatabase db, const QString &table, const QString &uid, bool *ok = nullptr);
// The tasks of a project and their subtasks.
QStringList projectTaskUIDs(QSqlDatabase db, const QString &uid, bool *ok = nullptr);
}
