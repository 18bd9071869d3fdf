#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>

class ActionModel;
class AIActionDockWidget;
class AIActionMapWidget;
class MainWindowQMLIntegrated;

namespace ListRows {
// A task row written straight to the database; extra names one more column (a literal of the
// test's own) set to value.
void task(const QString &uid, const QString &project, const QString &super = QString(),
          const QString &extra = QString(), const QVariant &value = QVariant());
QString valueOf(const QString &uid, const QString &field);
// The lists' tasks of the add checks: A (priority 3), B (flagged, in context C1), X with subtasks S1
// and S2, C (a review date) in project P1, D in P2, E in the inbox.
void listTasks();
// The rows of a list as the map walks them: each row's depth and uid.
QStringList shownRows(ActionModel *model, const QModelIndex &parent = QModelIndex(), int depth = 0);
}

// The main window's everyday list commands checked against the same list read again, for the
// tests of a library on a file and on the server. A check stops at its first failed step; the
// caller returns when QTest::currentTestFailed().
class MainWindowListChecks
{
public:
    explicit MainWindowListChecks(MainWindowQMLIntegrated *controller) : m_controller(controller) {}

    AIActionDockWidget *dock() const;
    AIActionMapWidget *map() const;
    // A collection's counter in the library, counted again.
    int count(const char *collection) const;
    QStringList readAgain() const;
    // "everything", "inbox", "priority", "next steps", "C1" (the context) or a project's uid.
    void goTo(const QString &list);

    // The task's row leaves the list in place and comes back where it was with the undo; redo and
    // undo again; the Trash and P1 counters follow; no statement fails.
    void deleteAndUndo(const QString &list, const QString &uid);
    // A task added from the quick-add window ("quick") or My Day ("myday") to a list in the given
    // order takes its row where the list read again shows it (or none when not shown); the quick
    // add's undo takes it out again.
    void addTask(const QString &list, int sortOrder, const QString &how, bool shown);

private:
    MainWindowQMLIntegrated *m_controller;
};
