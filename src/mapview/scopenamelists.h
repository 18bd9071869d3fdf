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
// changed: the rows' projects are remembered from the walk that read them.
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
    // The first `count` of those (all of them when the rows hold fewer), walking the rows only
    // until they are found: what a row of names that clips the rest shows. A change past the rows
    // walked keeps them.
    const Entries &leadingProjects(ActionModel *model, int count);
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
        QString project;
        bool occurrence = false; // a repeat occurrence: it takes a task uid of its own when stored
    };

    void follow(ActionModel *model);
    void rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // A task row the model takes out or puts back in place at the top of a flat list: its keys
    // go or come without a walk of the list; false when the lists must be read again.
    void rowLeaving(const QModelIndex &parent, int first, int last);
    bool followRemoval();
    bool followInsertion(const QModelIndex &parent, int first, int last);
    // Moves a project by places in the list (and in the names read, when they are).
    bool moveProject(const QString &project, int by);
    void rememberRows(ActionModel *model);
    bool readProjects(ActionModel *model);
    bool readContexts(ActionModel *model);
    // Reads the names of uids not in known (all without it) and keeps them there.
    bool readProjectNames(ActionModel *model, const QStringList &uids, Entries *entries,
                          QHash<QString, QString> *known = nullptr);
    bool readLeadingProjects(ActionModel *model, int count);
    // A change at `first` of `parent` lies past the rows the leading projects were found in.
    bool pastLeadingRows(const QModelIndex &parent, int first) const;

    QPointer<ActionModel> m_model;
    QMetaObject::Connection m_connections[7];
    bool m_projectsValid = false;
    bool m_contextsValid = false;
    // The walk's keys per row (one block, not a node per row) in tree order, sorted by the row's
    // item once a change looks up one that is not near its place (topRow: the row's place among
    // the top-level rows, or -1), and the distinct project uids in tree order.
    const RowKeys *rowKeys(const void *row, int topRow = -1);
    std::vector<RowKeys>::iterator rowPlace(const void *row, int topRow = -1);
    bool m_rowsValid = false;
    bool m_rowsSorted = false;
    std::vector<RowKeys> m_rows;
    QStringList m_projectUIDs;
    // Rows per project and the first of them in tree order, which places the project in the list.
    QHash<QString, int> m_projectRows;
    QHash<QString, const void *> m_firstRows;
    const void *m_leaving = nullptr;
    int m_leavingAt = -1;
    // The row change the model sends its layout change with was followed.
    bool m_followed = false;
    Entries m_projects;
    Entries m_contexts;
    // The leading projects, the top-level row the walk found the last of them in (-1 when it went
    // through every row) and whether the last row change left them.
    Entries m_leading;
    bool m_leadingValid = false;
    int m_leadingEnd = -1;
    bool m_leadingKept = false;
    // The names read for them: a walk again after a change of a row reads only names new to it.
    QHash<QString, QString> m_leadingNames;
    int m_statements = 0;
};
