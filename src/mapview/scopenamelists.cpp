#include "scopenamelists.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <utility>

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

// Runs statement (its "%1" is the list's select) once for all uids; row() gets each result.
bool forAllUIDs(ActionModel *model, const QStringList &uids, const QString &statement, int *statements,
                const std::function<void(const QSqlQuery &)> &row)
{
    if (uids.isEmpty())
        return true;
    const QString list = XADBHelper::jsonTextArray(uids);
    QSqlQuery query(model->database());
    query.setForwardOnly(true);
    ++*statements;
    if (!XADBHelper::execQuery(query, statement.arg(XADBHelper::textListSelect(model->database())), { list }))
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
    if (projects) {
        m_projectsValid = false;
        m_leadingValid = false;
        m_leadingNames.clear();
    }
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
    m_leadingValid = false;
    m_leadingNames.clear();
    if (!model)
        return;
    // Any change of the rows may add or drop a project or a task's contexts.
    const auto stale = [this]() {
        m_rowsValid = false;
        invalidate(true, true);
    };
    m_connections[0] = QObject::connect(model, &QAbstractItemModel::modelReset, stale);
    // The leading projects stay while rows change past the rows they were found in.
    const auto leading = [this](bool keep) {
        m_leadingValid = keep;
        m_leadingKept = keep;
    };
    m_connections[1] = QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                        [this, stale, leading](const QModelIndex &parent, int first, int last) {
                                            const bool keep = pastLeadingRows(parent, first);
                                            m_followed = followInsertion(parent, first, last);
                                            if (!m_followed)
                                                stale();
                                            leading(keep);
                                        });
    m_connections[2] = QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                                        [this, stale, leading](const QModelIndex &parent, int first) {
                                            const bool keep = pastLeadingRows(parent, first);
                                            m_followed = followRemoval();
                                            if (!m_followed)
                                                stale();
                                            leading(keep);
                                        });
    m_connections[3] = QObject::connect(model, &QAbstractItemModel::rowsMoved, stale);
    m_connections[4] = QObject::connect(model, &QAbstractItemModel::layoutChanged, [this, stale, leading]() {
        const bool followed = std::exchange(m_followed, false);
        const bool inPlace = m_model && m_model->rowChangingInPlace();
        const bool keep = m_leadingValid && std::exchange(m_leadingKept, false) && inPlace;
        if (!followed || !inPlace)
            stale();
        leading(keep);
    });
    m_connections[6] = QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                                        [this](const QModelIndex &parent, int first, int last) {
                                            rowLeaving(parent, first, last);
                                        });
    m_connections[5] = QObject::connect(model, &QAbstractItemModel::dataChanged,
                                        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                            rowsChanged(topLeft, bottomRight);
                                        });
}

void ScopeNameLists::rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const QAbstractItemModel *model = topLeft.model();
    const bool keysShown = topLeft.column() <= qMax(uidColumn(), projectColumn())
                           && bottomRight.column() >= qMin(uidColumn(), projectColumn());
    if (!keysShown || !model)
        return;
    // The leading walk kept no keys per row: a row it went through may have moved to another project.
    const bool keepLeading = pastLeadingRows(topLeft.parent(), topLeft.row());
    m_leadingValid = keepLeading;
    if (!m_rowsValid)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0, topLeft.parent());
        const RowKeys *known = rowKeys(index.internalPointer(), topLeft.parent().isValid() ? -1 : row);
        // A row's task changes only where a repeat occurrence is stored as a task of its own.
        const auto *item = static_cast<const ActionItem *>(index.internalPointer());
        if (!known || known->occurrence != (item->kind() == ActionItem::OccurrenceRow)
            || known->project != index.siblingAtColumn(projectColumn()).data(Qt::DisplayRole).toString()) {
            m_rowsValid = false;
            invalidate(true, true);
            m_leadingValid = keepLeading;
            return;
        }
    }
}

bool ScopeNameLists::pastLeadingRows(const QModelIndex &parent, int first) const
{
    if (!m_leadingValid || m_leadingEnd < 0)
        return false;
    int top = first;
    for (QModelIndex above = parent; above.isValid(); above = above.parent())
        top = above.row();
    return top > m_leadingEnd;
}

namespace {
// Open addressing by the address of a text's characters; the texts stay alive in the rows' keys
// for as long as the walk that looks them up.
class ProjectCounts
{
public:
    int *&slot(const QChar *text)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        for (size_t i = place(text, m_slots.size());; i = (i + 1) & (m_slots.size() - 1)) {
            Slot &slot = m_slots[i];
            if (slot.text == text)
                return slot.count;
            if (!slot.text) {
                slot.text = text;
                ++m_used;
                return slot.count;
            }
        }
    }

private:
    struct Slot
    {
        const QChar *text = nullptr;
        int *count = nullptr;
    };
    static size_t place(const QChar *text, size_t size)
    {
        return size_t((quintptr(text) >> 3) * 0x9E3779B97F4A7C15ull >> 17) & (size - 1);
    }
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 256 : m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot &slot : old) {
            if (!slot.text)
                continue;
            size_t i = place(slot.text, m_slots.size());
            while (m_slots[i].text)
                i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = slot;
        }
    }
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};
} // namespace

void ScopeNameLists::rememberRows(ActionModel *model)
{
    if (m_rowsValid)
        return;
    m_rows.clear();
    m_projectUIDs.clear();
    m_projectRows.clear();
    m_firstRows.clear();
    m_followed = false;
    // The model's own rows, as its indexes point at them: a list of 100 000 rows is walked once per
    // load, without an index and a variant per value.
    // The task uids are not read here: each is a text of its own, and the walk would touch them all.
    // Pre-order: the top-level rows a few turns ahead are fetched while this one is read, a row and
    // then its values, so a long list does not wait on memory at every row. Only the rows below a
    // row go through a stack: a flat list of 100 000 rows is not copied into one first.
    const ActionItem *root = model->itemForIndex(QModelIndex());
    static const QList<ActionItem *> noRows;
    const QList<ActionItem *> &top = root ? root->children() : noRows;
    m_rows.reserve(size_t(top.size()));
    constexpr int kRowsAhead = 16;
    constexpr int kValuesAhead = 8;
    const int column = projectColumn();
    // The count of each project, found by where its text is stored: the load keeps one text per
    // project uid, so a long list mixing its projects costs a pointer's hash per row instead of the
    // text's. A node of the hash stays where it is as others come.
    ProjectCounts counts;
    const auto read = [&](const ActionItem *row) {
        const QVariant &value = row->value(column);
        RowKeys keys { row,
                       value.userType() == QMetaType::QString ? *static_cast<const QString *>(value.constData())
                                                              : value.toString(),
                       row->kind() == ActionItem::OccurrenceRow };
        if (!keys.project.isEmpty()) {
            int *&projectCount = counts.slot(keys.project.constData());
            if (!projectCount) {
                // A text not met before: the same uid may have come in another text.
                auto it = m_projectRows.find(keys.project);
                if (it == m_projectRows.end()) {
                    it = m_projectRows.insert(keys.project, 0);
                    m_projectUIDs << keys.project;
                    m_firstRows.insert(keys.project, row);
                }
                projectCount = &it.value();
            }
            ++*projectCount;
        }
        m_rows.push_back(std::move(keys));
    };
    std::vector<const ActionItem *> below;
    const auto pushChildren = [&below](const ActionItem *row) {
        const QList<ActionItem *> &children = row->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            below.push_back(*it);
    };
    const int rows = top.size();
    for (int i = 0; i < rows; ++i) {
        if (i + kRowsAhead < rows)
            __builtin_prefetch(top.at(i + kRowsAhead));
        if (i + kValuesAhead < rows)
            top.at(i + kValuesAhead)->values().prefetch();
        const ActionItem *row = top.at(i);
        read(row);
        if (row->childCount() == 0)
            continue;
        pushChildren(row);
        while (!below.empty()) {
            const size_t count = below.size();
            if (count > size_t(kValuesAhead))
                below[count - 1 - kValuesAhead]->values().prefetch();
            const ActionItem *child = below.back();
            below.pop_back();
            read(child);
            pushChildren(child);
        }
    }
    // Grown by doubling: up to half its room would stay unused for as long as the list shows.
    m_rows.shrink_to_fit();
    // Sorted for lookups at the first change that needs one: a list only opened and left pays nothing.
    m_rowsSorted = false;
    m_rowsValid = true;
}

namespace {
// Rows looked at beside a row followed in place before the lists are read again instead.
constexpr int kFollowScan = 5000;
}

void ScopeNameLists::rowLeaving(const QModelIndex &parent, int first, int last)
{
    m_leaving = nullptr;
    m_leavingAt = -1;
    if (!m_rowsValid || !m_model || !m_model->rowChangingInPlace() || parent.isValid() || first != last)
        return;
    const ActionItem *top = m_model->itemForIndex(QModelIndex());
    const ActionItem *row = top && first < top->childCount() ? top->child(first) : nullptr;
    if (row && row->childCount() == 0) {
        m_leaving = row;
        m_leavingAt = first;
    }
}

bool ScopeNameLists::followRemoval()
{
    const void *row = std::exchange(m_leaving, nullptr);
    const ActionItem *top = m_model ? m_model->itemForIndex(QModelIndex()) : nullptr;
    if (!row || !m_rowsValid || !top)
        return false;
    const auto at = rowPlace(row, m_leavingAt);
    if (at == m_rows.end() || at->row != row)
        return false;
    const QString project = at->project;
    m_rows.erase(at);
    // The task may have held the last assignment of a context in the list.
    m_contextsValid = false;
    if (project.isEmpty())
        return true;
    if (--m_projectRows[project] <= 0) {
        const int position = m_projectUIDs.indexOf(project);
        if (position < 0)
            return false;
        m_projectRows.remove(project);
        m_firstRows.remove(project);
        m_projectUIDs.removeAt(position);
        if (m_projectsValid && m_projects.uids.value(position) == project) {
            m_projects.uids.removeAt(position);
            m_projects.names.removeAt(position);
        } else {
            m_projectsValid = false;
        }
        return true;
    }
    if (m_firstRows.value(project) != row)
        return true;
    // The project's next row is its first now: the projects whose first rows come before that
    // move ahead of it.
    const int end = std::min(top->childCount(), m_leavingAt + kFollowScan);
    int passed = 0;
    for (int i = std::max(0, m_leavingAt); i < end; ++i) {
        const ActionItem *next = top->child(i);
        if (!next || next->childCount() > 0)
            return false;
        const QString nextProject = next->text(projectColumn());
        if (nextProject == project) {
            m_firstRows.insert(project, next);
            return moveProject(project, passed);
        }
        if (!nextProject.isEmpty() && m_firstRows.value(nextProject) == next)
            ++passed;
    }
    return false;
}

bool ScopeNameLists::moveProject(const QString &project, int by)
{
    if (by == 0)
        return true;
    const int from = m_projectUIDs.indexOf(project);
    const int to = from + by;
    if (from < 0 || to < 0 || to >= m_projectUIDs.size())
        return false;
    m_projectUIDs.move(from, to);
    if (m_projectsValid && m_projects.uids.value(from) == project && to < m_projects.uids.size()) {
        m_projects.uids.move(from, to);
        m_projects.names.move(from, to);
    } else {
        m_projectsValid = false;
    }
    return true;
}

bool ScopeNameLists::followInsertion(const QModelIndex &parent, int first, int last)
{
    if (!m_rowsValid || !m_model || !m_model->rowChangingInPlace() || parent.isValid() || first != last)
        return false;
    const ActionItem *top = m_model->itemForIndex(QModelIndex());
    const ActionItem *row = top && first < top->childCount() ? top->child(first) : nullptr;
    if (!row || row->childCount() > 0)
        return false;
    // Unsorted, the row goes before the keys of the top-level row after it, which stood at its
    // place until now, or last.
    auto at = m_rows.end();
    bool placed = false;
    if (!m_rowsSorted && first + 1 < top->childCount()) {
        const ActionItem *next = top->child(first + 1);
        at = rowPlace(next, first);
        placed = !m_rowsSorted && at != m_rows.end() && at->row == next;
    } else if (!m_rowsSorted) {
        placed = true;
    }
    if (!placed) {
        at = rowPlace(row);
        if (at != m_rows.end() && at->row == row)
            return false;
    }
    const QString project = row->text(projectColumn());
    m_rows.insert(at, RowKeys { row, project, row->kind() == ActionItem::OccurrenceRow });
    m_contextsValid = false;
    if (project.isEmpty())
        return true;
    if (m_projectRows.contains(project)) {
        ++m_projectRows[project];
        const void *firstRow = m_firstRows.value(project);
        // A row of the project above it: the project's first row stays.
        for (int i = first - 1; i >= 0; --i) {
            const ActionItem *before = top->child(i);
            if (first - i > kFollowScan || !before || before->childCount() > 0)
                return false;
            if (before == firstRow || before->text(projectColumn()) == project)
                return true;
        }
        // The row is the project's first now: it moves ahead of the projects whose first rows
        // lie between it and the first row it had.
        int passed = 0;
        for (int i = first + 1; i < top->childCount(); ++i) {
            const ActionItem *other = top->child(i);
            if (i - first > kFollowScan || !other || other->childCount() > 0)
                return false;
            if (other == firstRow) {
                m_firstRows.insert(project, row);
                return moveProject(project, -passed);
            }
            const QString otherProject = other->text(projectColumn());
            if (!otherProject.isEmpty() && m_firstRows.value(otherProject) == other)
                ++passed;
        }
        return false;
    }
    // A project new to the list: after the project whose first row comes last before the row.
    int position = 0;
    for (int i = first - 1; i >= 0; --i) {
        const ActionItem *before = top->child(i);
        if (first - i > kFollowScan || !before || before->childCount() > 0)
            return false;
        const QString beforeProject = before->text(projectColumn());
        if (!beforeProject.isEmpty() && m_firstRows.value(beforeProject) == before) {
            position = m_projectUIDs.indexOf(beforeProject) + 1;
            if (position == 0)
                return false;
            break;
        }
    }
    m_projectUIDs.insert(position, project);
    m_projectRows.insert(project, 1);
    m_firstRows.insert(project, row);
    m_projectsValid = false;
    return true;
}

std::vector<ScopeNameLists::RowKeys>::iterator ScopeNameLists::rowPlace(const void *row, int topRow)
{
    // Unsorted, the keys stand in tree order: a top-level row's at or a little after its place
    // among the top-level rows. A change of one row then costs no sort of the whole list.
    if (!m_rowsSorted && topRow >= 0) {
        const size_t end = std::min(m_rows.size(), size_t(topRow) + size_t(kFollowScan));
        for (size_t i = size_t(topRow); i < end; ++i) {
            if (m_rows[i].row == row)
                return m_rows.begin() + std::ptrdiff_t(i);
        }
    }
    if (!m_rowsSorted) {
        std::sort(m_rows.begin(), m_rows.end(), [](const RowKeys &a, const RowKeys &b) { return a.row < b.row; });
        m_rowsSorted = true;
    }
    return std::lower_bound(m_rows.begin(), m_rows.end(), row,
                            [](const RowKeys &keys, const void *value) { return keys.row < value; });
}

const ScopeNameLists::RowKeys *ScopeNameLists::rowKeys(const void *row, int topRow)
{
    const auto at = rowPlace(row, topRow);
    return at != m_rows.end() && at->row == row ? &*at : nullptr;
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

const ScopeNameLists::Entries &ScopeNameLists::leadingProjects(ActionModel *model, int count)
{
    follow(model);
    count = std::max(count, 1);
    if (m_projectsValid) {
        // Read whole already (and followed through the changes since): its start.
        m_leadingValid = false;
        m_leading.names = m_projects.names.mid(0, count);
        m_leading.uids = m_projects.uids.mid(0, count);
        return m_leading;
    }
    if (!m_leadingValid || (m_leadingEnd >= 0 && m_leading.uids.size() < count)) {
        m_leading = Entries();
        m_leadingValid = model && readLeadingProjects(model, count);
    }
    return m_leading;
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
    return readProjectNames(model, m_projectUIDs, &m_projects);
}

bool ScopeNameLists::readLeadingProjects(ActionModel *model, int count)
{
    m_leadingEnd = -1;
    m_leadingKept = false;
    const ActionItem *root = model->itemForIndex(QModelIndex());
    if (!root)
        return readProjectNames(model, QStringList(), &m_leading);
    const int column = projectColumn();
    QStringList uids;
    QSet<QString> seen;
    // Rows of one project mostly come together: the one before is looked at first.
    QString before;
    const auto found = [&](const ActionItem *row) {
        const QVariant &value = row->value(column);
        const QString project = value.userType() == QMetaType::QString
                                    ? *static_cast<const QString *>(value.constData())
                                    : value.toString();
        if (project.isEmpty() || project == before)
            return false;
        before = project;
        if (seen.contains(project))
            return false;
        seen.insert(project);
        uids << project;
        return uids.size() >= count;
    };
    // In the order of the whole walk: each top-level row, then the rows below it depth first.
    std::vector<const ActionItem *> below;
    const QList<ActionItem *> &top = root->children();
    for (int i = 0; i < top.size(); ++i) {
        bool done = found(top.at(i));
        below.clear();
        for (auto it = top.at(i)->children().crbegin(); !done && it != top.at(i)->children().crend(); ++it)
            below.push_back(*it);
        while (!done && !below.empty()) {
            const ActionItem *row = below.back();
            below.pop_back();
            done = found(row);
            for (auto it = row->children().crbegin(); it != row->children().crend(); ++it)
                below.push_back(*it);
        }
        if (done) {
            m_leadingEnd = i;
            break;
        }
    }
    return readProjectNames(model, uids, &m_leading, &m_leadingNames);
}

bool ScopeNameLists::readProjectNames(ActionModel *model, const QStringList &uids, Entries *entries,
                                      QHash<QString, QString> *known)
{
    QHash<QString, QString> names;
    QStringList stored;
    for (const QString &uid : uids) {
        const auto was = known ? known->constFind(uid) : QHash<QString, QString>::const_iterator();
        if (known && was != known->constEnd()) {
            names.insert(uid, was.value());
            continue;
        }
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
        const QString name = names.value(uid);
        entries->names << XAHelper::shownText(name);
        entries->uids << uid;
        if (known && read)
            known->insert(uid, name);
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
            const QString uid = static_cast<const ActionItem *>(keys.row)->text(uidColumn());
            if (!uid.isEmpty() && !distinct.contains(uid)) {
                distinct.insert(uid);
                tasks << uid;
            }
        }
    }
    const bool read = forAllUIDs(
        model, tasks,
        QStringLiteral("select distinct ac.uid, ac.subject from aiitemcontext aii, aicontexts ac "
                       "where ac.uid=aii.contextuid and coalesce(aii.type, '')='' and ")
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
