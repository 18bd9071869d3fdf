/*
 * Checks that the main window's task list stays right as tasks are deleted, restored and added.
 * The ListRows functions write tasks straight into the database and turn a model into text rows.
 * The MainWindowListChecks methods open a list, act through the controller, map or dock, and
 * compare the rows before and after. They also compare the list with a fresh reading of it, so a
 * model changed in place must match what a reload gives, and look for failures in the log.
 */
#include "mainwindowlistchecks.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "logcapture.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "xahelper.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using namespace ListRows;

namespace {
QStringList failedStatements(const LogCapture &log)
{
    return log.lines.filter(QStringLiteral("failed"));
}
}

// The uid serves as the name too. extra is a column name and goes into the statement as text,
// since only values can be bound.
void ListRows::task(const QString &uid, const QString &project, const QString &super, const QString &extra,
                    const QVariant &value)
{
    TestDatabase::run("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)",
                      { uid, uid, project, super });
    if (!extra.isEmpty())
        TestDatabase::run("update aiitems set " + extra + "=? where uid=?", { value, uid });
}

// P1 gets six tasks, two of them (S1 and S2) under X; P2 and the inbox get one each. The last row
// ties B to context C1.
void ListRows::listTasks()
{
    task("A", "P1", QString(), "priority", 3);
    task("B", "P1", QString(), "flagged", 1);
    task("X", "P1");
    task("S1", "P1", "X");
    task("S2", "P1", "X");
    task("C", "P1", QString(), "review_dt", "2026-01-01 10:00:00 +0000");
    task("D", "P2", QString(), "created_dt", "2026-02-01 10:00:00 +0000");
    task("E", "GLOBAL INBOX");
    TestDatabase::run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                      "values ('IC1', 'B', 'C1', '', 0)");
}

// field goes into the query as text, so an expression works too: coalesce(deleted_flag, 0) gives
// "0" for a task whose flag is null.
QString ListRows::valueOf(const QString &uid, const QString &field)
{
    return TestDatabase::value("select " + field + " from aiitems where uid=?", { uid }).toString();
}

// Goes depth first, so a parent comes right before its children, with one dash per level: X with
// S1 and S2 gives X, -S1, -S2. addTask() looks for new tasks here by uid although their names
// differ, so column 2 has to hold the uid.
QStringList ListRows::shownRows(ActionModel *model, const QModelIndex &parent, int depth)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        rows << QString(depth, QLatin1Char('-')) + index.sibling(row, 2).data().toString();
        rows += shownRows(model, index, depth + 1);
    }
    return rows;
}

AIActionDockWidget *MainWindowListChecks::dock() const
{
    return m_controller->findChild<AIActionDockWidget *>();
}

AIActionMapWidget *MainWindowListChecks::map() const
{
    return dock()->mapWidget();
}

// Has the map update the counter before reading it, so each try of a QTRY_COMPARE around this call
// asks again instead of polling an old number.
int MainWindowListChecks::count(const char *collection) const
{
    ProjectListModel *model = map()->projectModel();
    map()->updateProjectCounterForUID(collection);
    return model->data(model->indexForUID(collection), ProjectListModel::CountRole).toInt();
}

QStringList MainWindowListChecks::readAgain() const
{
    dock()->reloadWithFilterApplied(true, false);
    return shownRows(dock()->model());
}

// A name not listed here is taken for a project's uid, such as P1.
void MainWindowListChecks::goTo(const QString &list)
{
    if (list == "everything")
        m_controller->goToReviewEverything();
    else if (list == "inbox")
        m_controller->goToInbox();
    else if (list == "priority")
        m_controller->goToReviewPriority();
    else if (list == "next steps")
        m_controller->goToReviewNextSteps();
    else if (list == "C1")
        m_controller->goToContext("C1");
    else
        m_controller->goToProject(list);
    // What the earlier steps left queued (a deferred reload of the list) runs first; on a busy
    // machine the map's build may take longer still.
    QTest::qWait(50);
    QTRY_VERIFY(!map()->hasPendingWork());
}

void MainWindowListChecks::deleteAndUndo(const QString &list, const QString &uid)
{
    goTo(list);
    // Starts once the list is open, so the look for failures at the end covers the delete, undo
    // and redo but not the switch of lists.
    LogCapture log;
    const QStringList before = shownRows(dock()->model());
    // The pattern allows leading dashes, so a subtask is found as well; the row has to be there
    // exactly once.
    QVERIFY2(before.filter(QRegularExpression("^-*" + uid + "$")).size() == 1, qPrintable(before.join(' ')));
    const int trash = count("GLOBAL DELETED");
    const int p1 = count("P1");

    ActionModel *model = dock()->model();
    map()->deleteItem(uid);
    QTRY_COMPARE(valueOf(uid, "coalesce(deleted_flag, 0)"), QString("1"));
    // The row goes and the trash is recounted a moment after the write.
    QTRY_VERIFY(!shownRows(dock()->model()).join(' ').contains(QRegularExpression("\\b" + uid + "\\b")));
    QTRY_COMPARE(count("GLOBAL DELETED") - trash, 1);
    // The same pointer as before: the row has to leave the live model, not vanish because the dock
    // got a new one.
    QCOMPARE(dock()->model(), model);
    const QStringList afterDelete = shownRows(dock()->model());

    m_controller->undo();
    // Compared without waiting, unlike the delete: undo() must have written the database and
    // changed the list by the time it returns.
    QCOMPARE(valueOf(uid, "coalesce(deleted_flag, 0)"), QString("0"));
    QCOMPARE(dock()->model(), model);
    QCOMPARE(shownRows(dock()->model()), before);
    QCOMPARE(count("GLOBAL DELETED"), trash);
    QCOMPARE(count("P1"), p1);
    // The restored row is the task as before: a task row, not a header.
    QCOMPARE(dock()->model()->indexForUID(uid).siblingAtColumn(1).data().toString(), QString());
    m_controller->redo();
    QCOMPARE(shownRows(dock()->model()), afterDelete);
    m_controller->undo();
    QCOMPARE(shownRows(dock()->model()), before);
    QCOMPARE(readAgain(), before);
    QVERIFY2(failedStatements(log).isEmpty(), qPrintable(failedStatements(log).join('\n')));
}

void MainWindowListChecks::addTask(const QString &list, int sortOrder, const QString &how, bool shown)
{
    AIActionMapWidget *const view = map();
    const int sortBefore = view->sortOrder();
    // A failing QCOMPARE or QVERIFY returns from the function at once; the guard puts the sort
    // order back on those paths too.
    const auto restoreSort = qScopeGuard([view, sortBefore]() { emit view->taskSortOrderChanged(sortBefore); });
    emit view->taskSortOrderChanged(sortOrder);
    goTo(list);
    QCOMPARE(dock()->model()->sortOrder(), sortOrder);
    LogCapture log;
    const int p1 = count("P1");
    ActionModel *model = dock()->model();
    const QStringList before = shownRows(model);

    QString uid;
    if (how == "quick") {
        uid = dock()->addNewQuickTask(view->selectedLibraryUID(), QStringLiteral("Quick"), QString());
    } else {
        // What My Day's add does to the main window: a task for today in the inbox, then word of it.
        uid = XAHelper::createUID();
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name, aiprojects_uid, review_dt, created_dt) "
                                  "values (?, 'Today', 'GLOBAL INBOX', ?, ?)",
                                  { uid, XAHelper::currentStoredDateTimeText(), XAHelper::currentStoredDateTimeText() }));
        m_controller->taskWithUIDInvalidated(uid, true);
    }
    QVERIFY(!uid.isEmpty());
    // A row shown is waited for; one kept out is given a moment to show it stays out.
    if (shown)
        QTRY_VERIFY(shownRows(dock()->model()).contains(uid));
    else
        QTest::qWait(30);
    const QStringList after = shownRows(dock()->model());
    QCOMPARE(after.contains(uid), shown);
    if (!shown)
        QCOMPARE(after, before);
    // The My Day task goes into the inbox, so P1's count rises by 1 only for a quick add with P1
    // open; a quick add in another list, or My Day's add with P1 open, must leave it at 0.
    QCOMPARE(count("P1") - p1, list == "P1" && how == "quick" ? 1 : 0);
    if (how == "quick")
        QCOMPARE(dock()->model(), model);
    QCOMPARE(readAgain(), after);
    if (how == "quick") {
        // The undo takes the row out again.
        m_controller->undo();
        // Undoing an add marks the task deleted and keeps its row in the table, so there is still
        // a flag to read.
        QCOMPARE(valueOf(uid, "coalesce(deleted_flag, 0)"), QString("1"));
        QCOMPARE(shownRows(dock()->model()), before);
    }
    QVERIFY2(failedStatements(log).isEmpty(), qPrintable(failedStatements(log).join('\n')));
}
