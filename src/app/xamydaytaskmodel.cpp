#include "xamydaytaskmodel.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Far below the bound-value limits of SQLite and PostgreSQL; a longer list takes a statement per part.
const int kUIDsPerStatement = 10000;
}

XAMyDayTaskModel::XAMyDayTaskModel(ActionModel *source, QObject *parent)
    : QIdentityProxyModel(parent)
{
    if (source) {
        source->setParent(this);
        setSourceModel(source);
        m_openParents = openSubtaskParents(source->database(), rowUIDs());
    }
}

ActionModel *XAMyDayTaskModel::taskModel() const
{
    return qobject_cast<ActionModel *>(sourceModel());
}

QStringList XAMyDayTaskModel::rowUIDs() const
{
    QStringList uids;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return uids;
    const int uidRole = source->roleNames().key(QByteArrayLiteral("uid"), -1);
    if (uidRole < 0)
        return uids;
    const int rows = source->rowCount();
    uids.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QString uid = source->index(row, 0).data(uidRole).toString();
        if (!uid.isEmpty())
            uids << uid;
    }
    return uids;
}

QVariant XAMyDayTaskModel::data(const QModelIndex &index, int role) const
{
    if (role != HasOpenSubtasksRole)
        return QIdentityProxyModel::data(index, role);
    if (!index.isValid() || !sourceModel())
        return false;
    const int uidRole = sourceModel()->roleNames().key(QByteArrayLiteral("uid"), -1);
    return m_openParents.contains(mapToSource(index).data(uidRole).toString());
}

QHash<int, QByteArray> XAMyDayTaskModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(HasOpenSubtasksRole, QByteArrayLiteral("hasOpenSubtasks"));
    return names;
}

QSet<QString> XAMyDayTaskModel::openSubtaskParents(QSqlDatabase db, const QStringList &uids)
{
    QSet<QString> parents;
    for (int start = 0; start < uids.size(); start += kUIDsPerStatement) {
        const QStringList part = uids.mid(start, kUIDsPerStatement);
        QString marks;
        marks.reserve(part.size() * 2);
        QVariantList binds;
        binds.reserve(part.size());
        for (const QString &uid : part) {
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
            binds << uid;
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The null test is written so that no index serves it: on a file without statistics SQLite
        // would otherwise walk the completion index over nearly every task instead of the parents'.
        if (!XADBHelper::execQuery(query,
                                   QStringLiteral("select distinct super_uid from aiitems where super_uid in (") + marks
                                       + QStringLiteral(") and (case when completed_dt is null then 1 else 0 end)=1 and ")
                                       + XADBHelper::liveCondition(QString()),
                                   binds)) {
            qCWarning(lcApp) << "My Day: open subtasks not read" << query.lastError().text();
            continue;
        }
        while (query.next())
            parents.insert(query.value(0).toString());
    }
    return parents;
}
