#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class ActionModel;

// The projects and contexts that occur in a task model, as the scope bar lists them: each list is
// read with one statement for all its names, its uids bound as one value, and kept until that
// model changes or is replaced, so the scope bar asking again after an unchanged reload costs
// nothing. A changed row (a completion, a flag, a date) keeps them unless its task or project
// changed: the rows' keys are remembered from the walk that read them.
class ScopeNameLists
{
public:
    struct Entries
    {
        QStringList names;
        QStringList uids;   // same length and order as names
    };

    ScopeNameLists() = default;
    ScopeNameLists(const ScopeNameLists &) = delete;
    ScopeNameLists &operator=(const ScopeNameLists &) = delete;
    ~ScopeNameLists();

    // The distinct projects of the model's rows in tree order, with their long display names.
    // A model with a search text still lists each project's own name.
    const Entries &projects(ActionModel *model);
    // The distinct contexts assigned (as plain assignments) to the model's tasks, by name.
    const Entries &contexts(ActionModel *model);

    // Forgets what was read: names or assignments changed outside the model's rows.
    void invalidate(bool projects, bool contexts);

    // Statements run since construction; the tests and benchmarks read it.
    int statements() const { return m_statements; }

private:
    struct RowKeys
    {
        const void *row = nullptr;
        QString uid;
        QString project;
    };

    void follow(ActionModel *model);
    void rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rememberRows(ActionModel *model);
    bool readProjects(ActionModel *model);
    bool readContexts(ActionModel *model);

    QPointer<ActionModel> m_model;
    QMetaObject::Connection m_connections[6];
    bool m_projectsValid = false;
    bool m_contextsValid = false;
    // The walk's keys per row, sorted by the row's item (one block, not a node per row), and the
    // distinct project uids in tree order.
    const RowKeys *rowKeys(const void *row) const;
    bool m_rowsValid = false;
    std::vector<RowKeys> m_rows;
    QStringList m_projectUIDs;
    Entries m_projects;
    Entries m_contexts;
    int m_statements = 0;
};
