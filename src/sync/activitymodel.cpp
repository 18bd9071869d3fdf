#include "activitymodel.h"

#include "cloudactivityquery.h"
#include "logcategories.h"
#include "xahelper.h"

ActivityModel::ActivityModel(QSqlDatabase db, QObject *parent)
    : CloudListModel({ QStringLiteral("uid"), QStringLiteral("changetype"), QStringLiteral("tablename"),
                       QStringLiteral("dts"), QStringLiteral("email"), QStringLiteral("taskname") },
                     { { 17, "uid", UIDColumn },
                       { 18, "changetype", ChangeTypeColumn },
                       { 19, "tablename", TableNameColumn },
                       { 20, "taskname", TaskNameColumn },
                       { 21, "dts", DTSColumn },
                       { 22, "email", EmailColumn } },
                     TaskNameColumn, parent)
    , m_db(db)
{
}

void ActivityModel::reloadItems()
{
    qCDebug(lcSync) << "ActivityModel::reloadItems()";
    QVector<QVector<QVariant>> rows;
    m_read = true;
    // Before the database is open there is nothing to show (and nothing to complain about).
    if (m_db.isOpen()) {
        const QVector<CloudActivityQuery::Row> changes = CloudActivityQuery::recentTaskChanges(m_db, 40, &m_read);
        rows.reserve(changes.size());
        for (const CloudActivityQuery::Row &change : changes) {
            // A row shows one line of the name, which a sync may have brought megabytes long.
            rows.append({ change.uid, change.changetype, change.tablename, XAHelper::sqlDateToLocaleString(change.dts),
                          QString(), XAHelper::shownText(change.taskname) });
        }
    }
    replaceRows(rows);
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}
