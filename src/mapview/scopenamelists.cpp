#include "scopenamelists.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "logcategories.h"
#include "treewalk.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// The model's columns of a row's task and project.
int uidColumn()
{
    static const int column = ActionModel::getColumnForFieldName(QStringLiteral("uid"));
    return column;
}
int projectColumn()
{
    static const int column = ActionModel::getColumnForFieldName(QStringLiteral("aiprojects_uid"));
    return column;
}

// A whole list of uids as one bound value, a JSON array that the database unpacks: Qt hands "?"
// placeholders to SQLite as named ones, whose lookup grows with the square of their number, so a
// list of thousands of bound values would cost more than the statement itself.
QString uidListSelect(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? QStringLiteral("select json_array_elements_text(cast(? as json))")
                                                      : QStringLiteral("select value from json_each(?)");
}

// Runs statement (its "%1" is the list's select) once for all uids; row() gets each result.
bool forAllUIDs(ActionModel *model, const QStringList &uids, const QString &statement, int *statements,
                const std::function<void(const QSqlQuery &)> &row)
{
    if (uids.isEmpty())
        return true;
    const QString list = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(uids)).toJson(QJsonDocument::Compact));
    QSqlQuery query(model->database());
    query.setForwardOnly(true);
    ++*statements;
    if (!XADBHelper::execQuery(query, statement.arg(uidListSelect(model->database())), { list }))
        return false;
    while (query.next())
        row(query);
    return true;
}

} // namespace

ScopeNameLists::~ScopeNameLists()
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
}

void ScopeNameLists::invalidate(bool projects, bool contexts)
{
    if (projects)
        m_projectsValid = false;
    if (contexts)
        m_contextsValid = false;
}

void ScopeNameLists::follow(ActionModel *model)
{
    if (model == m_model.data())
        return;
    for (QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
    m_model = model;
    m_projectsValid = false;
    m_contextsValid = false;
    m_rowsValid = false;
    if (!model)
        return;
    // Any change of the rows may add or drop a project or a task's contexts.
    const auto stale = [this]() {
        m_rowsValid = false;
        invalidate(true, true);
    };
    m_connections[0] = QObject::connect(model, &QAbstractItemModel::modelReset, stale);
    m_connections[1] = QObject::connect(model, &QAbstractItemModel::rowsInserted, stale);
    m_connections[2] = QObject::connect(model, &QAbstractItemModel::rowsRemoved, stale);
    m_connections[3] = QObject::connect(model, &QAbstractItemModel::rowsMoved, stale);
    m_connections[4] = QObject::connect(model, &QAbstractItemModel::layoutChanged, stale);
    m_connections[5] = QObject::connect(model, &QAbstractItemModel::dataChanged,
                                        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                            rowsChanged(topLeft, bottomRight);
                                        });
}

void ScopeNameLists::rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_rowsValid)
        return;
    const QAbstractItemModel *model = topLeft.model();
    const bool keysShown = topLeft.column() <= qMax(uidColumn(), projectColumn())
                           && bottomRight.column() >= qMin(uidColumn(), projectColumn());
    if (!keysShown || !model)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0, topLeft.parent());
        const RowKeys *known = rowKeys(index.internalPointer());
        if (!known || known->uid != index.siblingAtColumn(uidColumn()).data(Qt::DisplayRole).toString()
            || known->project != index.siblingAtColumn(projectColumn()).data(Qt::DisplayRole).toString()) {
            m_rowsValid = false;
            invalidate(true, true);
            return;
        }
    }
}

void ScopeNameLists::rememberRows(ActionModel *model)
{
    if (m_rowsValid)
        return;
    m_rows.clear();
    m_projectUIDs.clear();
    QSet<QString> projects;
    QString lastProject;
    // The model's own rows, as its indexes point at them: a list of 100 000 rows is walked once per
    // load, without an index and a variant per value.
    const auto children = [](const ActionItem *row) { return row->children(); };
    const ActionItem *root = model->itemForIndex(QModelIndex());
    TreeWalk::below(root, children, [&](const ActionItem *row) {
        RowKeys keys { row, row->text(uidColumn()), row->text(projectColumn()) };
        // Rows of one project often follow each other.
        if (!keys.project.isEmpty() && keys.project != lastProject) {
            lastProject = keys.project;
            if (!projects.contains(keys.project)) {
                projects.insert(keys.project);
                m_projectUIDs << keys.project;
            }
        }
        m_rows.push_back(std::move(keys));
        return true;
    });
    std::sort(m_rows.begin(), m_rows.end(), [](const RowKeys &a, const RowKeys &b) { return a.row < b.row; });
    // Grown by doubling: up to half its room would stay unused for as long as the list shows.
    m_rows.shrink_to_fit();
    m_rowsValid = true;
}

const ScopeNameLists::RowKeys *ScopeNameLists::rowKeys(const void *row) const
{
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), row,
                                     [](const RowKeys &keys, const void *value) { return keys.row < value; });
    return at != m_rows.cend() && at->row == row ? &*at : nullptr;
}

const ScopeNameLists::Entries &ScopeNameLists::projects(ActionModel *model)
{
    follow(model);
    if (!m_projectsValid) {
        m_projects = Entries();
        m_projectsValid = model && readProjects(model);
    }
    return m_projects;
}

const ScopeNameLists::Entries &ScopeNameLists::contexts(ActionModel *model)
{
    follow(model);
    if (!m_contextsValid) {
        m_contexts = Entries();
        m_contextsValid = model && readContexts(model);
    }
    return m_contexts;
}

bool ScopeNameLists::readProjects(ActionModel *model)
{
    rememberRows(model);
    const QStringList &uids = m_projectUIDs;
    QHash<QString, QString> names;
    QStringList stored;
    for (const QString &uid : uids) {
        const QString fixed = ActionModel::fixedProjectDisplayName(uid, false);
        if (fixed.isNull())
            stored << uid;
        else
            names.insert(uid, fixed);
    }
    const bool read = forAllUIDs(model, stored, QStringLiteral("select uid, name from aiprojects where uid in (%1)"),
                                   &m_statements, [&names](const QSqlQuery &query) {
                                       // The last row of a uid wins, as a single lookup answers.
                                       names.insert(query.value(0).toString(), query.value(1).toString());
                                   });
    // The bar shows a line of each name, however long the stored one.
    for (const QString &uid : uids) {
        m_projects.names << XAHelper::shownText(names.value(uid));
        m_projects.uids << uid;
    }
    return read;
}

bool ScopeNameLists::readContexts(ActionModel *model)
{
    struct Context
    {
        QString uid;
        QString name;
    };
    QList<Context> found;
    QSet<QString> seen;
    rememberRows(model);
    // The tasks' uids in any order: the contexts come out sorted by name.
    QStringList tasks;
    {
        QSet<QString> distinct;
        distinct.reserve(int(m_rows.size()));
        for (const RowKeys &keys : m_rows) {
            if (!keys.uid.isEmpty() && !distinct.contains(keys.uid)) {
                distinct.insert(keys.uid);
                tasks << keys.uid;
            }
        }
    }
    const bool read = forAllUIDs(
        model, tasks,
        QStringLiteral("select distinct ac.uid, ac.subject from aiitemcontext aii, aicontexts ac "
                       "where ac.uid=aii.contextuid and (aii.type is null or aii.type='') and ")
            + XADBHelper::liveCondition(QStringLiteral("ac")) + QStringLiteral(" and ")
            + XADBHelper::liveCondition(QStringLiteral("aii")) + QStringLiteral(" and aii.itemuid in (%1)"),
        &m_statements, [&found, &seen](const QSqlQuery &query) {
            const QString uid = query.value(0).toString();
            if (!seen.contains(uid)) {
                seen.insert(uid);
                found.append({ uid, query.value(1).toString() });
            }
        });
    // By name, so the row reads the same whatever order the database found them in.
    std::stable_sort(found.begin(), found.end(), [](const Context &a, const Context &b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.uid < b.uid;
    });
    for (const Context &context : qAsConst(found)) {
        m_contexts.names << XAHelper::shownText(context.name);
        m_contexts.uids << context.uid;
    }
    return read;
}
