/*
 * Wraps a task model in an identity proxy and adds two answers per row that come from the database
 * in bulk. The constructor does all the reading: it takes over the source, rewires its layout
 * signals, then turns the row uids and the day's occurrences into two sets of uids. After that
 * data() only looks a uid up in a set, so both answers are a snapshot of the moment of
 * construction; newer ones need a new object. Both queries go through selectForUIDs.
 */
#include "xamydaytaskmodel.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "statementcache.h"
#include "xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {
// Runs "<head> (<the uids>) <tail>" once, the uids bound as one JSON list the database unpacks, and
// hands each result row to take: a long list is one statement, not one per part of it.
void selectForUIDs(QSqlDatabase db, const QStringList &uids, const QString &head, const QString &tail,
                   const char *what, const std::function<void(const QSqlQuery &)> &take)
{
    // No uids means no statement at all; the caller's set stays empty.
    if (uids.isEmpty())
        return;
    // The SQL text is the same for one uid or a thousand, since the uids travel in the single
    // bound value.
    CachedStatement statement(db, head + QStringLiteral(" (") + XADBHelper::textListSelect(db) + QStringLiteral(") ") + tail);
    // On failure take is never called, so the callers return empty sets: rows then show no open
    // subtasks and no completed occurrence, and the log holds the reason.
    if (!statement.exec({ XADBHelper::jsonTextArray(uids) })) {
        qCWarning(lcApp) << "My Day:" << what << "not read" << statement.query().lastError().text();
        return;
    }
    while (statement.query().next())
        take(statement.query());
}
}

// A null source is accepted: the proxy then has no rows and both sets stay empty.
XAMyDayTaskModel::XAMyDayTaskModel(ActionModel *source, QObject *parent)
    : QIdentityProxyModel(parent)
{
    if (source) {
        source->setParent(this);
        setSourceModel(source);
        // Has to follow setSourceModel(), which makes the base class connections that this call
        // replaces.
        passLayoutChangesButInPlace(source);
        m_openParents = openSubtaskParents(source->database(), rowUIDs());
        // Repeating rows stand for their occurrence of the day: ticked when that one is done.
        const QDateTime dayStart = ActionModel::currentDateTime().date().startOfDay();
        const int uidColumn = ActionModel::getColumnForFieldName(QStringLiteral("uid"));
        QHash<QString, QString> occurrences;
        for (int row = 0; row < source->rowCount(); ++row) {
            const QModelIndex index = source->index(row, 0);
            const QString occurrence = dayOccurrenceOfRow(index, dayStart);
            // Rows that do not repeat, or repeat no more, get no entry and so are never looked up
            // as occurrences.
            if (!occurrence.isEmpty())
                occurrences.insert(index.siblingAtColumn(uidColumn).data(Qt::EditRole).toString(), occurrence);
        }
        m_completedOccurrences = completedOccurrences(source->database(), occurrences);
    }
}

// Swaps the base class's two layout connections for ones that first ask the source whether a row
// is being changed in place.
void XAMyDayTaskModel::passLayoutChangesButInPlace(ActionModel *source)
{
    // A row put in, taken out or moved in place comes with a layout change for the main window's
    // list, the other rows standing as they were: passed on, the view would make its rows again
    // and start at the top of the list.
    const bool about = disconnect(
        source, SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>,QAbstractItemModel::LayoutChangeHint)), this,
        SLOT(_q_sourceLayoutAboutToBeChanged(QList<QPersistentModelIndex>,QAbstractItemModel::LayoutChangeHint)));
    const bool changed = disconnect(
        source, SIGNAL(layoutChanged(QList<QPersistentModelIndex>,QAbstractItemModel::LayoutChangeHint)), this,
        SLOT(_q_sourceLayoutChanged(QList<QPersistentModelIndex>,QAbstractItemModel::LayoutChangeHint)));
    // Connecting again over a base connection that still stands would run its slot twice for one
    // change, so the replacement is made only when both were removed.
    if (!about || !changed) {
        qCWarning(lcApp) << "My Day: the list's layout changes could not be told apart";
        return;
    }
    // Builds the filter for one base class slot, which is private there and so called by name. The
    // call is direct because the base class must save its persistent indexes before the source
    // rearranges its rows. The source is asked at each signal, so its answer has to hold from the
    // first signal of a pair to the second; otherwise the base class would see only half a change.
    const auto pass = [this, source](const char *slot) {
        return [this, source, slot](const QList<QPersistentModelIndex> &parents, QAbstractItemModel::LayoutChangeHint hint) {
            if (!source->rowChangingInPlace())
                QMetaObject::invokeMethod(this, slot, Qt::DirectConnection, Q_ARG(QList<QPersistentModelIndex>, parents),
                                          Q_ARG(QAbstractItemModel::LayoutChangeHint, hint));
        };
    };
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, pass("_q_sourceLayoutAboutToBeChanged"));
    connect(source, &QAbstractItemModel::layoutChanged, this, pass("_q_sourceLayoutChanged"));
}

ActionModel *XAMyDayTaskModel::taskModel() const
{
    return qobject_cast<ActionModel *>(sourceModel());
}

// Rows without a uid are left out, so a position in the result need not be the row number.
QStringList XAMyDayTaskModel::rowUIDs() const
{
    QStringList uids;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return uids;
    // The role is found by its name, with -1 standing for a source that has no such role.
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

QString XAMyDayTaskModel::dayOccurrenceOfRow(const QModelIndex &sourceRow, const QDateTime &dayStart)
{
    static const int repeatColumn = ActionModel::getColumnForFieldName(QStringLiteral("repeat"));
    static const int startColumn = ActionModel::getColumnForFieldName(QStringLiteral("start_dt"));
    static const int reviewColumn = ActionModel::getColumnForFieldName(QStringLiteral("review_dt"));
    static const int dueColumn = ActionModel::getColumnForFieldName(QStringLiteral("end_dt"));
    const auto text = [&sourceRow](int column) { return sourceRow.siblingAtColumn(column).data(Qt::EditRole).toString(); };
    const QString rule = text(repeatColumn);
    // Testing validity after reading the rule is harmless: an invalid index has only invalid
    // siblings, whose data is empty.
    if (!sourceRow.isValid() || rule.isEmpty())
        return QString();
    return ActionModel::firstOccurrenceFrom(text(startColumn), text(reviewColumn), text(dueColumn), rule, dayStart);
}

QVariant XAMyDayTaskModel::data(const QModelIndex &index, int role) const
{
    if (role != HasOpenSubtasksRole && role != OccurrenceCompletedRole)
        return QIdentityProxyModel::data(index, role);
    // Answers a plain false, not an empty variant, so a delegate gets a bool for these roles in
    // every case.
    if (!index.isValid() || !sourceModel())
        return false;
    const int uidRole = sourceModel()->roleNames().key(QByteArrayLiteral("uid"), -1);
    const QString uid = mapToSource(index).data(uidRole).toString();
    return role == HasOpenSubtasksRole ? m_openParents.contains(uid) : m_completedOccurrences.contains(uid);
}

QHash<int, QByteArray> XAMyDayTaskModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    // These two numbers replace any source role with the same number, so the source's own roles
    // must stay clear of them.
    names.insert(HasOpenSubtasksRole, QByteArrayLiteral("hasOpenSubtasks"));
    names.insert(OccurrenceCompletedRole, QByteArrayLiteral("occurrenceCompleted"));
    return names;
}

// One result row per parent is enough: with uids A and B, where only B has two open subtasks, the
// query yields B once.
QSet<QString> XAMyDayTaskModel::openSubtaskParents(QSqlDatabase db, const QStringList &uids)
{
    QSet<QString> parents;
    // The null test is written so that no index serves it: on a file without statistics SQLite
    // would otherwise walk the completion index over nearly every task instead of the parents'.
    selectForUIDs(db, uids, QStringLiteral("select distinct super_uid from aiitems where super_uid in"),
                  QStringLiteral("and (case when completed_dt is null then 1 else 0 end)=1 and ")
                      + XADBHelper::liveCondition(QString()),
                  "open subtasks", [&parents](const QSqlQuery &query) { parents.insert(query.value(0).toString()); });
    return parents;
}

QSet<QString> XAMyDayTaskModel::completedOccurrences(QSqlDatabase db, const QHash<QString, QString> &occurrences)
{
    QSet<QString> done;
    // Reads the completed occurrences of each series, whatever their day; the callback then picks
    // out the day's one.
    selectForUIDs(db, occurrences.keys(),
                  QStringLiteral("select repeat_super_uid, repeat_dt from aiitems where repeat_super_uid in"),
                  QStringLiteral("and completed_dt is not null and ") + XADBHelper::liveCondition(QString()),
                  "completed occurrences", [&](const QSqlQuery &query) {
                      const QString series = query.value(0).toString();
                      // The match is by exact text, so repeat_dt and the computed occurrence must
                      // be written in the same format. If series S maps to O2 and the rows are (S,
                      // O1) and (S, O2), only the second one adds S.
                      if (occurrences.value(series) == query.value(1).toString())
                          done.insert(series);
                  });
    return done;
}
