/*
 * Gathers, in the constructor, what the printed rows need from the database, so that painting a
 * row is a hash lookup and runs no query. The uids of the model's rows are collected first, then
 * contexts and attachment counts are read for them in parts, and finally either one label for the
 * whole list or the table of project names. The tables are not refreshed afterwards: an object
 * serves the list as it was when it was made.
 */
#include "xaprintlookups.h"

#include "actionmodel.h"
#include "treewalk.h"
#include "xadbhelper.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// A set, so a uid that occurs on several rows is bound once and falls into exactly one part of the
// queries.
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
    // Without a model the tables stay empty and complete() stays true, as nothing failed to be
    // read.
    if (!model)
        return;
    const QSet<QString> uids = printedUIDs(model);
    const QSqlDatabase db = model->database();

    // Read by the printed tasks' own uids, a part at a time: read whole and filtered here, a short
    // list walked every assignment and attachment of the library.
    const QStringList printed(uids.cbegin(), uids.cend());
    constexpr int perStatement = 200;
    bool contextsRead = true;
    bool attachmentsRead = true;
    // 450 uids make three rounds of 200, 200 and 50; an empty list makes none and runs neither of
    // these queries.
    for (int start = 0; start < printed.size(); start += perStatement) {
        const QStringList part = printed.mid(start, perStatement);
        const QVariantList binds(part.cbegin(), part.cend());
        const QString in = QStringLiteral(" in (") + XADBHelper::placeholders(part.size()) + QStringLiteral(")");
        // Once a part has failed, the later ones are skipped and what was read before is kept.
        // Attachments have a flag of their own, so they are still read when the contexts fail.
        contextsRead = contextsRead
            && XADBHelper::runOnDatabase(db,
                                         QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aiitemcontext ic "
                                                        "join aicontexts cs on cs.uid = ic.contextuid where ic.itemuid")
                                             + in
                                             + QStringLiteral(" and (cs.deleted_flag=0 or cs.deleted_flag is null) and ")
                                             // Off the deleted flag's index, which holds nearly every row.
                                             + XADBHelper::liveCondition(QStringLiteral("ic"))
                                             + QStringLiteral(" order by ic.type desc, cs.subject"),
                                         binds, [&](QSqlQuery &query) {
                                             // Rows are appended in the query's order. That order
                                             // holds for a task as a whole because its uid is in
                                             // one part only, so its assignments arrive from a
                                             // single statement.
                                             while (query.next())
                                                 m_contexts[query.value(0).toString()].append(
                                                     { query.value(1).toString(), query.value(2).toString().trimmed(),
                                                       query.value(3).toString() });
                                         });
        attachmentsRead = attachmentsRead
            && XADBHelper::runOnDatabase(db,
                                         QStringLiteral("select itemuid, count(*) from aiattachments where itemuid") + in
                                             + QStringLiteral(" group by itemuid"),
                                         binds, [&](QSqlQuery &query) {
                                             // Tasks without attachments give no row in the
                                             // grouped result; attachmentCount answers 0 for them
                                             // by the hash's default.
                                             while (query.next())
                                                 m_attachments.insert(query.value(0).toString(), query.value(1).toInt());
                                         });
    }
    m_complete = contextsRead && attachmentsRead;

    // One active filter or a search text is enough for the common label, and the project table is
    // then not read.
    m_labelForAll = !model->getScopebarContextUID().isEmpty() || !model->getScopebarProjectUID().isEmpty()
        || !model->searchstring().isEmpty();
    if (m_labelForAll) {
        m_listLabel = model->getProjectNameForProjectUID(QString(), true);
        return;
    }
    // The query stands before m_complete in the condition: the other way round, an earlier failure
    // would keep the project names from being read at all.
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
    // A fixed name goes before the table's. The test is for null and not for empty, so an empty
    // fixed name still counts as an answer; a uid found in neither place gives an empty string.
    const QString fixed = ActionModel::fixedProjectDisplayName(projectUID, true);
    return fixed.isNull() ? m_projectNames.value(projectUID) : fixed;
}
