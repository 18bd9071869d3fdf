#include "xaprintlookups.h"

#include "actionmodel.h"
#include "treewalk.h"
#include "xadbhelper.h"

#include <QSet>
#include <QSqlQuery>

namespace {

QSet<QString> printedUIDs(ActionModel *model)
{
    QSet<QString> uids;
    const int uidColumn = ActionModel::getColumnForFieldName(QStringLiteral("uid"));
    TreeWalk::below(QModelIndex(), [model](const QModelIndex &parent) { return TreeWalk::rowsOf(*model, parent); },
                    [&](const QModelIndex &row) {
                        uids.insert(row.sibling(row.row(), uidColumn).data(Qt::EditRole).toString());
                        return true;
                    });
    return uids;
}

} // namespace

XAPrintLookups::XAPrintLookups(ActionModel *model)
    : m_model(model)
{
    if (!model)
        return;
    const QSet<QString> uids = printedUIDs(model);
    const QSqlDatabase db = model->database();

    const bool contextsRead = XADBHelper::runOnDatabase(db,
                              QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aicontexts cs, aiitemcontext ic "
                                             "where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                                             "and (ic.deleted_flag=0 or ic.deleted_flag is null) "
                                             "order by ic.type desc, cs.subject"),
                              {}, [&](QSqlQuery &query) {
                                  while (query.next()) {
                                      const QString item = query.value(0).toString();
                                      if (uids.contains(item))
                                          m_contexts[item].append({ query.value(1).toString(),
                                                                    query.value(2).toString().trimmed(),
                                                                    query.value(3).toString() });
                                  }
                              });
    const bool attachmentsRead =
        XADBHelper::runOnDatabase(db, QStringLiteral("select itemuid, count(*) from aiattachments group by itemuid"), {},
                                  [&](QSqlQuery &query) {
                                      while (query.next()) {
                                          const QString item = query.value(0).toString();
                                          if (uids.contains(item))
                                              m_attachments.insert(item, query.value(1).toInt());
                                      }
                                  });
    m_complete = contextsRead && attachmentsRead;

    m_labelForAll = !model->getScopebarContextUID().isEmpty() || !model->getScopebarProjectUID().isEmpty()
        || !model->searchstring().isEmpty();
    if (m_labelForAll) {
        m_listLabel = model->getProjectNameForProjectUID(QString(), true);
        return;
    }
    m_complete = XADBHelper::runOnDatabase(db, QStringLiteral("select uid, name from aiprojects"), {}, [&](QSqlQuery &query) {
                     while (query.next())
                         m_projectNames.insert(query.value(0).toString(), query.value(1).toString());
                 })
        && m_complete;
}

QString XAPrintLookups::projectName(const QString &projectUID) const
{
    if (m_labelForAll)
        return m_listLabel;
    const QString fixed = ActionModel::fixedProjectDisplayName(projectUID, true);
    return fixed.isNull() ? m_projectNames.value(projectUID) : fixed;
}
