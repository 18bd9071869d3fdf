// The list benchmark's clicks on the whole program: the program started in this process as it
// starts (its start-up, the main window's QML, the controllers as it wires them, My Day, the badge,
// the reminders, the library counts and the map), offscreen with the software backend, on a library
// of 100 000 tasks made as a user's would be (benchlibrary.h), never analysed. Each click acts on a
// task of the "Everything" list (its open tasks of the whole library) and, in the same run, on one of
// a project of 10 rows in the same library:
//   BM_Change/<action>/<rows>   action 0 completes a task and opens it again, 1 flags it and clears
//                               the flag, 2 sets its review date to today and then to tomorrow (the
//                               inspector's date picker), 3 moves it to another project and back,
//                               4 renames it and back, 5, 6 and 7 set its priority, progress and
//                               duration and clear them (the inspector), 8 deletes it and undoes
//                               the delete, 9 ticks the library's busiest context in the task
//                               panel's context picker and unticks it, 10 adds a task with the list's add button and undoes it,
//                               11 quick-adds one to the list and undoes it, 12 opens the task's
//                               inspector and closes it, 13 renames a project and back, 14 marks
//                               a project complete and active again, 15 renames the busiest
//                               context and back, 16 adds a task from My Day's quick add (twice),
//                               17 drags it below the next row of the hand-sorted list and back
//                               above it, 18 drags it onto the next row's lower edge (a subtask
//                               of it) and onto its upper edge (top level again, above it), 19
//                               adds a project and deletes it, 20 adds a context and deletes it,
//                               21 drags a project onto another (into it as its folder) and out
//                               to the top level, 22 switches My Day's tab to Inbox and to
//                               Overdue, 23 flags the task from its context menu and unflags it,
//                               24 flags the task and clears the flag with My Day on screen on
//                               its Overdue tab (tens of thousands of rows at 100 000 tasks), 25
//                               moves it to another project (its context menu) and undoes the
//                               move, 26 drops it as a selection (dragged with Ctrl) on another
//                               project's library row and undoes the drop; 27, 28, 29 and 30
//                               complete the task, set its review date to today (its context
//                               menu), move it to another project (its context menu) and delete
//                               it once before the run, then undo that step and redo it; 31
//                               pastes a task (the Edit menu's Paste as Task) and undoes it; 32
//                               sets its review date from its context menu, today at 11 PM and
//                               then tomorrow at 11 PM; 33 adds three tasks from the quick-add
//                               window's list and undoes the three adds; 34 duplicates the task
//                               (the toolbar's Duplicate) and deletes the copy; 35 drops a line
//                               of text onto the list's free space and deletes the task it made;
//                               rows 10 for the project, 100000 for "Everything" (for 18 the
//                               project of "Everything"'s task: a view only reorders its rows)
//       ms_change   main-thread CPU per change, from the click to the end of what it set off (its
//                   timers and the frames it drew), less the same span of the program left alone
//       ms_first, ms_second   the same for the first and the second change of each pair apart
//       second_load_ms, second_beyond_ms   for 19 and 20, the load of the Inbox's own model within
//                   the deletion (the list it ends on) and the deletion less that load
//       list_rows   rows of the list shown
//       myday_rows  for 16, 22 and 24 (every click with --myday), rows of My Day's list at the end
//       ms_unsorted   for 17 and 18, the first drop of the run in its list (never sorted by hand
//                   before in a fresh run: a place stored for each row), not in ms_change
//       plain_unsorted_ms, unsorted_x_plain   for 17, the places that first drop stored written
//                   again through SQLite's C API, each with its change-log and sync-queue row, in
//                   one transaction (then removed), and ms_unsorted against it (100000 rows only)
//   BM_Start        counters of the start above: shown_ms (wall time from the start-up to "main
//                   window shown"), start_cpu_ms (CPU of the main thread until the deferred start-up
//                   has run) and rss_mb (resident memory of the process showing "Everything")
//   BM_Everything/<tasks>   libraries of 1 000, 10 000 and 100 000 tasks: open_ms (main-thread CPU
//                   of opening "Everything" from the Inbox until idle), load_ms (its model alone),
//                   open_load_ms (the load of the list's model within the open), beyond_ms (the
//                   open less that load, per turn), page_ms (CPU per Page Down);
//                   beyond_x_1k and page_x_1k at 100k against 1k
//   BM_Memory/<tasks>   RSS and heap MB showing "Everything", after paging to its end, and again
// Run: bench_mainwindow (about five minutes; the library is built first); --library=N runs the
// clicks on a library of N tasks in place of 100 000 (the "Everything" rows keep their label);
// --myday makes every click with My Day on screen on its Overdue tab, as 24 does, on a task of
// the list that My Day shows where there is one

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "benchlibrary.h"
#include "benchprogram.h"
#include "benchsupport.h"
#include "contextmodel.h"
#include "controlpictures.h"
#include "freedmemory.h"
#include "localdragorigin.h"
#include "localtimezone.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "xahelper.h"
#include "xamydayhandler.h"
#include "xamydaytaskmodel.h"
#include "xastartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QQuickItem>
#include <QSet>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <malloc.h>
#include <unistd.h>

static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

using namespace BenchSupport;
using namespace BenchProgram;

constexpr int kTasks = 100000;
// The library of this process: kTasks, or the size a child was started with.
int s_tasks = kTasks;
// Every click with My Day on screen on its Overdue tab.
bool s_withMyDay = false;
Library s_library;

struct Start
{
    double shownMs = 0;
    double cpuMs = 0;
};
Start s_start;

QString makeHome()
{
    return makeProgramHome(s_tasks, &s_library);
}

constexpr int kSettle = 150;

// The heap the program holds (what malloc hands out, less what it keeps free).
double heapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void showList(int rows)
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    if (rows == 10)
        controller->goToProject(QStringLiteral("PTEN"));
    else
        controller->goToReviewEverything();
    // What the list sets off in the background (its rows made in slices, the counts) is done first.
    runFor(2000);
}

// A task with subtasks or a repeat asks before it is completed or deleted: a click on it would
// wait for an answer.
bool plainTask(ActionModel *model, const QVariant &uid)
{
    return model
               ->getValueForSQL(QStringLiteral("select count(*) from aiitems where (uid=? and (coalesce(repeat, '')<>''"
                                               " or coalesce(repeat_super_uid, '')<>'')) or super_uid=?"),
                                { uid, uid })
               .toInt()
        == 0;
}

// The list's first task (the third of "Everything") or the next one after it without subtasks
// or a repeat.
QString taskOfList(int rows)
{
    ActionModel *model = dock()->model();
    const int first = rows == 10 ? 0 : 2;
    for (int row = first; row < first + 500 && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 2);
        if (plainTask(model, index.data()))
            return index.data().toString();
    }
    std::abort();
}


// My Day's task panel, in whichever window shows it.
// CPU seconds of writing the stored places with an id above mark again through SQLite's C API:
// each with its change-log and sync-queue row, in one transaction. The rows are removed after.
double plainPlacesSeconds(qlonglong mark)
{
    sqlite3 *db = sqliteHandle(XADBHelper::masterDatabase());
    struct Place
    {
        std::string uid, type, scope, parent, item;
        int sorting = 0;
    };
    std::vector<Place> places;
    const auto text = [](sqlite3_stmt *statement, int column) {
        const unsigned char *value = sqlite3_column_text(statement, column);
        return value ? std::string(reinterpret_cast<const char *>(value)) : std::string();
    };
    const auto highest = [db](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const sqlite3_int64 id = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return id;
    };
    {
        sqlite3_stmt *read = nullptr;
        if (sqlite3_prepare_v2(db, "select uid, AITYPE, aiprojects_uid, super_uid, itemuid, sorting from aiitemsorting "
                                   "where id > ? order by id", -1, &read, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_bind_int64(read, 1, mark);
        while (sqlite3_step(read) == SQLITE_ROW)
            places.push_back({ text(read, 0) + "+", text(read, 1), text(read, 2), text(read, 3), text(read, 4),
                               sqlite3_column_int(read, 5) });
        sqlite3_finalize(read);
    }
    const sqlite3_int64 sortingMark = highest("select coalesce(max(id), 0) from aiitemsorting");
    const sqlite3_int64 logMark = highest("select coalesce(max(id), 0) from aisynclog");
    const sqlite3_int64 queueMark = highest("select coalesce(max(id), 0) from aisyncdispatch");

    const double start = cpuSeconds();
    exec(db, "begin");
    sqlite3_stmt *place = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_stmt *queue = nullptr;
    if (sqlite3_prepare_v2(db, "insert into aiitemsorting (uid, AITYPE, aiprojects_uid, AI_FROM, AI_TILL, super_uid, "
                               "itemuid, sorting) values (?, ?, ?, null, null, ?, ?, ?)", -1, &place, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, "insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)", -1,
                              &log, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, "insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)", -1, &queue,
                              nullptr) != SQLITE_OK)
        std::abort();
    const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
    // The change kind and the table are the same for every row.
    for (sqlite3_stmt *statement : { log, queue }) {
        sqlite3_bind_text(statement, 1, "INSERT", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "aiitemsorting", -1, SQLITE_STATIC);
    }
    for (const Place &row : places) {
        sqlite3_bind_text(place, 1, row.uid.c_str(), int(row.uid.size()), SQLITE_STATIC);
        sqlite3_bind_text(place, 2, row.type.c_str(), int(row.type.size()), SQLITE_STATIC);
        sqlite3_bind_text(place, 3, row.scope.c_str(), int(row.scope.size()), SQLITE_STATIC);
        sqlite3_bind_text(place, 4, row.parent.c_str(), int(row.parent.size()), SQLITE_STATIC);
        sqlite3_bind_text(place, 5, row.item.c_str(), int(row.item.size()), SQLITE_STATIC);
        sqlite3_bind_int(place, 6, row.sorting);
        sqlite3_bind_text(log, 3, row.uid.c_str(), int(row.uid.size()), SQLITE_STATIC);
        sqlite3_bind_text(log, 4, now.c_str(), int(now.size()), SQLITE_STATIC);
        sqlite3_bind_text(queue, 3, row.uid.c_str(), int(row.uid.size()), SQLITE_STATIC);
        for (sqlite3_stmt *statement : { place, log, queue }) {
            if (sqlite3_step(statement) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(statement);
        }
    }
    for (sqlite3_stmt *statement : { place, log, queue })
        sqlite3_finalize(statement);
    exec(db, "commit");
    const double seconds = cpuSeconds() - start;

    // What the reference wrote goes again: the rows past the marks read before it.
    exec(db, "begin");
    for (const auto &[sql, mark] : { std::make_pair("delete from aiitemsorting where id > ?", sortingMark),
                                     std::make_pair("delete from aisynclog where id > ?", logMark),
                                     std::make_pair("delete from aisyncdispatch where id > ?", queueMark) }) {
        sqlite3_stmt *remove = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &remove, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_bind_int64(remove, 1, mark);
        if (sqlite3_step(remove) != SQLITE_DONE)
            std::abort();
        sqlite3_finalize(remove);
    }
    exec(db, "commit");
    return places.empty() ? 0 : seconds;
}

QQuickItem *myDayTaskPanel()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
            if (QQuickItem *panel = findItem(quick->contentItem(), QStringLiteral("taskPanel_")))
                return panel;
        }
    }
    return nullptr;
}

// The action of a menu or of its submenus with this text.
QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// With My Day on screen on its Overdue tab, the first of the list's first 500 tasks that it shows,
// without subtasks or a repeat (the one of taskOfList when none).
QString taskOfListInMyDay(int rows)
{
    globalShowMyDayView(QString());
    runFor(1000);
    if (QQuickItem *tabs = myDayTaskPanel())
        QMetaObject::invokeMethod(tabs, "changeTabBarSelection", Q_ARG(QVariant, 2));
    runFor(kSettle);
    XAMyDayTaskModel *list = globalMyDayHandler()->taskList();
    const QStringList shown = list ? list->rowUIDs() : QStringList();
    const QSet<QString> inMyDay(shown.cbegin(), shown.cend());
    ActionModel *model = dock()->model();
    for (int row = 0; row < 500 && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 2);
        if (inMyDay.contains(index.data().toString()) && plainTask(model, index.data()))
            return index.data().toString();
    }
    return taskOfList(rows);
}

void BM_Change(benchmark::State &state)
{
    const int action = int(state.range(0));
    const int rows = int(state.range(1));
    // The drags need a hand-sorted list; the order is given back at the end.
    const int sorting = dock()->mapWidget()->sortOrder();
    if (action == 17 || action == 18) {
        dock()->mapWidget()->sortTasksPickerSelectionChanged(5);
        runFor(500);
    }
    showList(rows);
    if (action == 18 && rows != 10) {
        // Views only reorder their rows: the parent changes in a project's list.
        globalMainWindowController()->goToProject(dock()->model()->getProjectUIDForUID(taskOfList(rows)));
        runFor(2000);
    }
    AIActionMapWidget *map = dock()->mapWidget();
    const QString uid = s_withMyDay && action != 16 && action != 22 ? taskOfListInMyDay(rows) : taskOfList(rows);
    const QString home = dock()->model()->getProjectUIDForUID(uid);
    const auto row = [&]() { return dock()->model()->indexForUID(uid); };
    const QDate today = QDate::currentDate();
    const QString context = QString::fromStdString(s_library.context);
    const QString name = row().data().toString();
    const QString contextName = dock()->model()->getValueForSQL(QStringLiteral("select subject from aicontexts where uid=?"),
                                                                { context }).toString();
    int added = 0;
    const bool withMyDay = action == 16 || action == 22 || action == 24 || s_withMyDay;
    if (withMyDay) {
        globalShowMyDayView(QString());
        runFor(1000);
    }
    // The two rows below the task, at its depth, for the drags.
    QString next, afterNext;
    if (action == 17 || action == 18) {
        const QModelIndex task = row();
        const QModelIndex one = task.sibling(task.row() + 1, 2);
        const QModelIndex two = task.sibling(task.row() + 2, 2);
        if (!one.isValid() || !two.isValid() || ActionModel::getIndexDepth(one) != ActionModel::getIndexDepth(task)
            || ActionModel::getIndexDepth(two) != ActionModel::getIndexDepth(task)) {
            state.SkipWithError("no two rows below the task at its depth");
            return;
        }
        next = one.data().toString();
        afterNext = two.data().toString();
    }
    // A drop of the task's row on the upper or lower edge of another's, as the list hands it over.
    const auto dropOnRow = [&](const QString &target, bool lower) {
        QQuickItem *node = map->nodeForIndex(dock()->model()->indexForUID(target));
        QQuickItem *dragged = map->nodeForIndex(row());
        if (!node || !dragged)
            std::abort();
        const int x = int(node->x() + node->width() / 2);
        const int y = int(lower ? node->y() + node->height() - 1 : node->y() + 1);
        map->dropItemOnMap(x, y, dragged, uid, home, 0);
    };
    const auto rowOf = [&](const QString &task) { return dock()->model()->indexForUID(task).row(); };
    const auto liveCount = [&](const char *table) {
        return dock()->model()
            ->getValueForSQL(QStringLiteral("select count(*) from %1 where coalesce(deleted_flag, 0)=0")
                                 .arg(QLatin1String(table)),
                             {})
            .toInt();
    };
    const int projects = liveCount("aiprojects");
    const int contexts = liveCount("aicontexts");
    QString created;
    QQuickItem *panel = nullptr;
    if (action == 22) {
        panel = myDayTaskPanel();
        if (!panel) {
            state.SkipWithError("My Day shows no task panel");
            return;
        }
        QMetaObject::invokeMethod(panel, "changeTabBarSelection", Q_ARG(QVariant, 0));
        runFor(1000);
        // The lists the tabs kept from earlier showings go: the first switch to each reads its list.
        globalMyDayHandler()->reloadModelRequested();
        runFor(kSettle);
    }
    if (action == 23 || action == 32) {
        map->changeSelectionByIndex(QString(), row(), 0);
        runFor(kSettle);
    }
    if (action == 24 || (s_withMyDay && action != 16 && action != 22)) {
        QQuickItem *tabs = myDayTaskPanel();
        if (!tabs) {
            state.SkipWithError("My Day shows no task panel");
            return;
        }
        QMetaObject::invokeMethod(tabs, "changeTabBarSelection", Q_ARG(QVariant, 2));
        runFor(kSettle);
    }
    // The inspector's fields act on the task it shows: the task is chosen first.
    if (action == 2 || (action >= 5 && action <= 7) || action == 9) {
        map->showTaskInspector();
        map->changeSelectionByIndex(QString(), row(), 0);
        runFor(kSettle);
    }
    // The task panel's context picker, its list read for the task as opening it reads it.
    ContextModel *picker = nullptr;
    int pickerRow = -1;
    if (action == 9) {
        const QString selector = QStringLiteral("extInspectorContextInPlacePickerSelector");
        map->filterDisplayContentBy(selector, QString(), QString(), true);
        QQuickItem *item = namedItem("extInspectorContextInPlacePickerSelector");
        picker = item ? qobject_cast<ContextModel *>(item->property("contextModel").value<QObject *>()) : nullptr;
        for (int i = 0; picker && i < picker->rowCount(); ++i) {
            if (picker->index(i, 0).data(ContextModel::UIDRole).toString() == context)
                pickerRow = i;
        }
        if (pickerRow < 0) {
            state.SkipWithError("the task panel's context picker does not list the context");
            return;
        }
    }
    // 27 to 30: the step of 0, 2, 25 or 8, undone and redone.
    const int step = action == 27 ? 0 : action == 28 ? 2 : action == 29 ? 25 : action == 30 ? 8 : -1;
    const QString reviewBefore = dock()->model()->getReviewDateForUID(uid);
    // The task a copy or a drop made, deleted again in the second turn.
    QString made;
    const auto changeAs = [&](int kind, int turn) {
        switch (kind) {
        case 0:
            map->toggleCompletedForIndex(row());
            break;
        case 1:
        case 24:
            map->setFlaggedForItem(row(), turn == 0);
            break;
        case 2: {
            const QDate day = turn == 0 ? today : today.addDays(1);
            map->reviewDatePickerSetDate(day.year(), day.month(), day.day(), 15, 0);
            break;
        }
        case 3:
            map->moveAIItemToAIProject(uid, turn == 0 ? QStringLiteral("PMOVEA") : home,
                                       turn == 0 ? home : QStringLiteral("PMOVEA"));
            break;
        case 4:
            map->commitTitle(row(), uid, QString(), turn == 0 ? QStringLiteral("renamed") : name);
            break;
        case 5:
            map->selectedItemPriorityChanged(turn == 0 ? 3 : 0);
            break;
        case 6:
            map->selectedItemProgressChanged(turn == 0 ? 50 : 0);
            break;
        case 7:
            map->selectedItemDurationChanged(turn == 0 ? 45 : 0);
            break;
        case 8:
            if (turn == 0)
                map->deleteItem(uid);
            else
                globalMainWindowController()->undo();
            break;
        case 10:
            if (turn == 0)
                dock()->addPlain(false);
            else
                globalMainWindowController()->undo();
            break;
        case 11:
            if (turn == 0)
                dock()->addNewQuickTask(map->selectedLibraryUID(), QStringLiteral("quick"), QString());
            else
                globalMainWindowController()->undo();
            break;
        case 12:
            if (turn == 0) {
                map->changeSelectionByIndex(QString(), row(), 0);
                map->showTaskInspector();
            } else {
                map->hideTaskInspector();
            }
            break;
        case 13:
            map->setNameForProject(QStringLiteral("PMOVEB"), turn == 0 ? QStringLiteral("Renamed") : QStringLiteral("Moved there"));
            break;
        case 14:
            // The project panel's status picker: complete, then active again.
            map->setRunStatusForProject(QStringLiteral("PMOVEB"), turn == 0 ? 3 : 0);
            break;
        case 15:
            map->setNameForContext(context, turn == 0 ? QStringLiteral("Renamed") : contextName);
            break;
        case 16:
            // My Day's quick add, its window on screen: a task for today in the inbox each turn.
            globalMyDayHandler()->addTaskFromMyDay(QStringLiteral("my day"));
            ++added;
            break;
        case 17:
            dropOnRow(turn == 0 ? afterNext : next, false);
            break;
        case 18:
            dropOnRow(next, turn == 0);
            break;
        case 19:
            if (turn == 0) {
                map->addProject(0, false);
                created = map->selectedLibraryUID();
            } else {
                map->deleteProject(created);
            }
            break;
        case 20:
            if (turn == 0) {
                map->addContext(false);
                created = map->selectedLibraryUID();
            } else {
                map->deleteContext(created);
            }
            break;
        case 21:
            map->projectModel()->moveAIProjectUIDToAIProjectUID(
                turn == 0 ? QStringLiteral("PMOVEA") : QStringLiteral("INTERNAL PROJECTS"), QStringLiteral("PMOVEB"));
            break;
        case 22:
            // The tab's label clicked.
            QMetaObject::invokeMethod(panel, "changeTabBarSelection", Q_ARG(QVariant, turn == 0 ? 1 : 2));
            break;
        case 23: {
            // The menu as a right click makes it, its entry chosen.
            std::unique_ptr<QMenu> menu(map->createContextMenuForIndex(row()));
            QAction *flag = menu ? menuEntry(menu.get(), AIActionDockContextMenuProxy::tr("Flagged")) : nullptr;
            if (!flag)
                std::abort();
            flag->trigger();
            break;
        }
        case 25:
            if (turn == 0)
                map->moveAIItemToAIProject(uid, QStringLiteral("PMOVEA"), home);
            else
                globalMainWindowController()->undo();
            break;
        case 26:
            if (turn == 0) {
                // The selection's row dragged from the list onto the library's row.
                const LocalDragOrigin::Scope ours(QStringList { uid });
                map->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("1"), { uid }, QStringLiteral("PMOVEA"), 0);
            } else {
                globalMainWindowController()->undo();
            }
            break;
        case 9:
            // The picker's row clicked: it writes the assignment, then tells the map.
            picker->switchSelectionOnItem(pickerRow);
            map->contextAssignmentChanged(context);
            break;
        case 32: {
            // The menu as a right click makes it, the day's 11 PM chosen in Set Next Review.
            std::unique_ptr<QMenu> menu(map->createContextMenuForIndex(row()));
            const QString hour = QStringLiteral("%1:23").arg(turn);
            QAction *entry = nullptr;
            for (QAction *action : menu ? menu->findChildren<QAction *>() : QList<QAction *>()) {
                if (action->data().toString() == hour)
                    entry = action;
            }
            if (!entry)
                std::abort();
            entry->trigger();
            break;
        }
        case 33:
            if (turn == 0) {
                dock()->addNewQuickList(map->selectedLibraryUID(), QStringLiteral("first\nsecond\nthird"));
            } else {
                for (int i = 0; i < 3; ++i)
                    globalMainWindowController()->undo();
            }
            break;
        case 34:
            if (turn == 0) {
                map->changeSelectionByIndex(QString(), row(), 0);
                if (!globalMainWindowController()->duplicate(false))
                    std::abort();
                made = map->currentUID();
            } else {
                map->deleteItem(made);
            }
            break;
        case 35:
            if (turn == 0) {
                QMimeData mime;
                mime.setText(QStringLiteral("dropped"));
                QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                dock()->addNewDropItem(&drop, true);
                made = map->currentUID();
            } else {
                map->deleteItem(made);
            }
            break;
        case 31:
            if (turn == 0) {
                QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
                globalMainWindowController()->pasteAsTask();
            } else {
                globalMainWindowController()->undo();
            }
            break;
        case 27:
        case 28:
        case 29:
        case 30:
            if (turn == 0)
                globalMainWindowController()->undo();
            else
                globalMainWindowController()->redo();
            break;
        default:
            std::abort();
        }
    };
    const auto change = [&](int turn) { changeAs(action, turn); };
    const auto liveTasks = [&]() {
        return dock()->model()->getValueForSQL(QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=0"), {})
            .toInt();
    };
    const int live = liveTasks();
    // What a change wrote, read after it (not timed): a click that changed nothing measures nothing.
    const auto writtenAs = [&](int kind, int turn) {
        ActionModel *model = dock()->model();
        switch (kind) {
        case 0:
            return model->getValueForSQL(QStringLiteral("select completed_dt from aiitems where uid=?"), { uid })
                       .toString()
                       .isEmpty()
                == (turn == 1);
        case 1:
        case 24:
            return model->getValueForSQL(QStringLiteral("select flagged from aiitems where uid=?"), { uid }).toInt()
                == (turn == 0 ? 1 : 0);
        case 2:
            return XAHelper::sqlStringToDateTime(model->getReviewDateForUID(uid)).toLocalTime().date()
                == (turn == 0 ? today : today.addDays(1));
        case 32:
            return XAHelper::sqlStringToDateTime(model->getReviewDateForUID(uid)).toLocalTime()
                == XAHelper::localDateTime(turn == 0 ? today : today.addDays(1), QTime(23, 0));
        case 3:
        case 25:
        case 26:
            return model->getProjectUIDForUID(uid) == (turn == 0 ? QStringLiteral("PMOVEA") : home);
        case 4:
            return model->getValueForSQL(QStringLiteral("select name from aiitems where uid=?"), { uid }).toString()
                == (turn == 0 ? QStringLiteral("renamed") : name);
        case 5:
            return model->getValueForSQL(QStringLiteral("select priority from aiitems where uid=?"), { uid }).toInt()
                == (turn == 0 ? 3 : 0);
        case 6:
            return model->getValueForSQL(QStringLiteral("select progresspercent from aiitems where uid=?"), { uid })
                       .toInt()
                == (turn == 0 ? 50 : 0);
        case 7:
            return model->getValueForSQL(QStringLiteral("select duration from aiitems where uid=?"), { uid }).toInt()
                == (turn == 0 ? 45 : 0);
        case 8:
            return model->getValueForSQL(QStringLiteral("select deleted_flag from aiitems where uid=?"), { uid })
                       .toInt()
                == (turn == 0 ? 1 : 0);
        case 10:
        case 11:
        case 31:
            return liveTasks() == live + (turn == 0 ? 1 : 0);
        case 33:
            return liveTasks() == live + (turn == 0 ? 3 : 0);
        case 34:
        case 35:
            return liveTasks() == live + (turn == 0 ? 1 : 0);
        case 12:
            return map->isInspectorExpanded() == (turn == 0);
        case 16:
            return liveTasks() == live + added;
        case 13:
            return model->getValueForSQL(QStringLiteral("select name from aiprojects where uid='PMOVEB'"), {}).toString()
                == (turn == 0 ? QStringLiteral("Renamed") : QStringLiteral("Moved there"));
        case 14:
            return model->getValueForSQL(QStringLiteral("select runstatus from aiprojects where uid='PMOVEB'"), {}).toInt()
                == (turn == 0 ? 3 : 0);
        case 15:
            return model->getValueForSQL(QStringLiteral("select subject from aicontexts where uid=?"), { context })
                       .toString()
                == (turn == 0 ? QStringLiteral("Renamed") : contextName);
        case 17:
            return turn == 0 ? rowOf(next) < rowOf(uid) && rowOf(uid) < rowOf(afterNext)
                             : rowOf(uid) < rowOf(next);
        case 18:
            return model->getSuperUIDForUID(uid) == (turn == 0 ? next : QString())
                && (turn == 0 || rowOf(uid) < rowOf(next));
        case 19:
            return liveCount("aiprojects") == projects + (turn == 0 ? 1 : 0) && !created.isEmpty();
        case 20:
            return liveCount("aicontexts") == contexts + (turn == 0 ? 1 : 0) && !created.isEmpty();
        case 21:
            return model->getValueForSQL(QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid='PMOVEB'"), {})
                       .toString()
                == (turn == 0 ? QStringLiteral("PMOVEA") : QString());
        case 22:
            return panel->property("selectedTab").toInt() == (turn == 0 ? 1 : 2);
        case 23:
            return (model->getValueForSQL(QStringLiteral("select flagged from aiitems where uid=?"), { uid }).toInt() & 1)
                == (turn == 0 ? 1 : 0);
        default:
            return model->getValueForSQL(QStringLiteral("select count(*) from aiitemcontext where itemuid=? and "
                                                        "contextuid=? and coalesce(deleted_flag, 0)=0"),
                                         { uid, context })
                       .toInt()
                == (turn == 0 ? 1 : 0);
        }
    };
    // Undone, the task stands as before the step; redone, as after it.
    const auto written = [&](int turn) {
        if (step == 2 && turn == 0)
            return dock()->model()->getReviewDateForUID(uid) == reviewBefore;
        return step >= 0 ? writtenAs(step, turn == 0 ? 1 : 0) : writtenAs(action, turn);
    };
    if (step >= 0) {
        if (action == 28) {
            // The context menu's dates act on the selection; the inspector's picker leaves no step.
            map->changeSelectionByIndex(QString(), row(), 0);
            runFor(kSettle);
            dock()->setReviewDateForSelection(XAHelper::localDateTime(today, QTime(15, 0)));
        } else {
            changeAs(step, 0);
        }
        runFor(kSettle);
        if (!writtenAs(step, 0)) {
            state.SkipWithError("the step was not written");
            return;
        }
    }
    double changeSeconds = 0;
    double idleSeconds = 0;
    double turnSeconds[2] = { 0, 0 };
    double secondLoadSeconds = 0;
    int changes = 0;
    // The drags' reload a second after the drop, the added project's or context's list left for
    // the one measured: within the change's span.
    const int settle = action >= 17 ? 1200 : kSettle;
    const QString shownList = dock()->model()->selectedProjectUID();
    // The first drop in a list never hand-sorted stores a place for each of its rows; the clicks
    // measured are the ones after it.
    double unsortedSeconds = 0;
    const qlonglong placesMark =
        dock()->model()->getValueForSQL(QStringLiteral("select coalesce(max(id), 0) from aiitemsorting"), {}).toLongLong();
    if (action == 17 || action == 18) {
        for (int turn = 0; turn < 2; ++turn) {
            const double start = cpuSeconds();
            change(turn);
            runFor(settle);
            if (turn == 0)
                unsortedSeconds = cpuSeconds() - start;
        }
    }
    for (auto _ : state) {
        double iteration = 0;
        // An added project or context is shown, and the inbox after its deletion: the list first.
        if ((action == 19 || action == 20) && dock()->model()->selectedProjectUID() != shownList)
            showList(rows);
        for (int turn = 0; turn < 2; ++turn) {
            double start = cpuSeconds();
            runFor(settle);
            const double idle = cpuSeconds() - start;
            start = cpuSeconds();
            change(turn);
            runFor(settle);
            const double busy = cpuSeconds() - start;
            if (!written(turn)) {
                state.SkipWithError("the change was not written");
                return;
            }
            if ((action == 19 || action == 20) && turn == 1)
                secondLoadSeconds += double(dock()->model()->lastLoadCpuNanoseconds()) * 1e-9;
            idleSeconds += idle;
            changeSeconds += busy;
            iteration += busy - idle;
            turnSeconds[turn] += busy - idle;
            ++changes;
        }
        state.SetIterationTime(std::max(0.0, iteration / 2));
    }
    // The task as it was before the step.
    if (step >= 0) {
        globalMainWindowController()->undo();
        runFor(kSettle);
    }
    double myDayRows = 0;
    if (withMyDay) {
        if (XAMyDayTaskModel *list = globalMyDayHandler()->taskList())
            myDayRows = list->rowCount();
        globalHideMyDayView();
        runFor(kSettle);
    }
    double plainUnsortedSeconds = 0;
    if (action == 17)
        plainUnsortedSeconds = plainPlacesSeconds(placesMark);
    if (action == 17 || action == 18) {
        map->sortTasksPickerSelectionChanged(sorting);
        runFor(500);
    }
    state.counters["ms_change"] = (changeSeconds - idleSeconds) * 1e3 / changes;
    state.counters["idle_ms"] = idleSeconds * 1e3 / changes;
    // The two halves apart: a deletion and its undo, an addition and its undo cost differently.
    state.counters["ms_first"] = turnSeconds[0] * 2e3 / changes;
    state.counters["ms_second"] = turnSeconds[1] * 2e3 / changes;
    state.counters["list_rows"] = dock()->model()->rowCount();
    if (withMyDay)
        state.counters["myday_rows"] = myDayRows;
    if (action == 19 || action == 20) {
        state.counters["second_load_ms"] = secondLoadSeconds * 2e3 / changes;
        state.counters["second_beyond_ms"] = state.counters["ms_second"] - state.counters["second_load_ms"];
    }
    if (action == 17 || action == 18)
        state.counters["ms_unsorted"] = (unsortedSeconds - idleSeconds / changes) * 1e3;
    if (action == 17 && plainUnsortedSeconds > 0) {
        state.counters["plain_unsorted_ms"] = plainUnsortedSeconds * 1e3;
        // Ten places cost less than the program's idle span varies by.
        if (rows != 10)
            state.counters["unsorted_x_plain"] = state.counters["ms_unsorted"] / (plainUnsortedSeconds * 1e3);
    }
}

void BM_Start(benchmark::State &state)
{
    showList(kTasks);
    for (auto _ : state)
        state.SetIterationTime(s_start.shownMs / 1e3);
    state.counters["shown_ms"] = s_start.shownMs;
    state.counters["start_cpu_ms"] = s_start.cpuMs;
    state.counters["rss_mb"] = residentMegabytes();
}


// ---------------------------------------------------------------------------------------------
// A child: the program on a library of s_tasks tasks, its figures printed as "figure <name> <value>".

void printFigure(const char *name, double value)
{
    std::printf("figure %s %.4f\n", name, value);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// A key as the window gets it from the keyboard, the list having the focus (as after a click on it).
void pressKey(int key)
{
    QQuickItem *document = namedItem("mapDocument");
    if (!document->hasActiveFocus())
        document->forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow(), &release);
}

double listTop()
{
    return namedItem("flickableItem")->property("contentY").toDouble();
}

void openEverything()
{
    globalMainWindowController()->goToReviewEverything();
    runUntilIdle();
    if (dock()->model()->rowCount() < s_tasks / 4) {
        std::fprintf(stderr, "Everything shows %d rows\n", dock()->model()->rowCount());
        std::abort();
    }
}

void measureSpeed()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    // Each open beside a load of the same model right after it (as the dock makes it, on the
    // program's connection). What the open costs beyond its load is the open less the load its own
    // model took within it: a load apart runs in another state of the heap and the machine, and
    // the difference of two such large spans swings more than what is left. A first turn warms up;
    // the median of 21 turns holds still from run to run where one of 7 swung between 1.1x and 3x.
    constexpr int kTurns = 21;
    std::vector<double> opens, loads, ownLoads, beyond;
    int rows = 0;
    for (int turn = 0; turn <= kTurns; ++turn) {
        controller->goToInbox();
        runUntilIdle();
        double start = cpuSeconds();
        controller->goToReviewEverything();
        const double click = cpuSeconds() - start;
        const double open = click + runUntilIdle();
        rows = dock()->model()->rowCount();
        const double ownLoad = double(dock()->model()->lastLoadCpuNanoseconds()) * 1e-9;
        start = cpuSeconds();
        std::unique_ptr<ActionModel> model(dock()->makeModel());
        const double load = cpuSeconds() - start;
        if (model->rowCount() != rows) {
            std::fprintf(stderr, "the model read %d rows, the list shows %d\n", model->rowCount(), rows);
            std::abort();
        }
        if (turn == 0)
            continue;
        opens.push_back(open);
        loads.push_back(load);
        ownLoads.push_back(ownLoad);
        beyond.push_back(open - ownLoad);
    }
    // Pages from the list's top; each against the same span of the program left alone.
    pressKey(Qt::Key_Home);
    runUntilIdle();
    constexpr int kPages = 30;
    double pageSeconds = 0;
    for (int page = 0; page < kPages; ++page) {
        double start = cpuSeconds();
        runFor(kSettle);
        const double idle = cpuSeconds() - start;
        const double top = listTop();
        start = cpuSeconds();
        pressKey(Qt::Key_PageDown);
        runFor(kSettle);
        pageSeconds += cpuSeconds() - start - idle;
        if (!(listTop() > top)) {
            std::fprintf(stderr, "Page Down did not move the list\n");
            std::abort();
        }
    }
    printFigure("idle_ms", s_idleSpan * 1e3);
    printFigure("rows", rows);
    printFigure("open_ms", median(opens) * 1e3);
    printFigure("load_ms", median(loads) * 1e3);
    printFigure("open_load_ms", median(ownLoads) * 1e3);
    printFigure("beyond_ms", median(beyond) * 1e3);
    printFigure("page_ms", pageSeconds * 1e3 / kPages);
}

// Page Down until the list stops at its end, each page drawn: the next page follows the frame
// that drew this one (100 ms at most), not a fixed span. Some 12 000 pages at 100 000 tasks, twice:
// a span of 20 ms each made the waiting alone take eight minutes.
int scrollToEnd()
{
    QEventLoop drawn;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &drawn, &QEventLoop::quit);
    QObject::connect(mainWindow(), &QQuickWindow::frameSwapped, &drawn, &QEventLoop::quit);
    int pages = 0;
    for (;;) {
        const double top = listTop();
        pressKey(Qt::Key_PageDown);
        if (listTop() <= top) {
            runFor(20);
            return pages;
        }
        limit.start(100);
        drawn.exec();
        ++pages;
        if (qEnvironmentVariableIsSet("PLUMDECK_BENCH_TRACE") && pages % 200 == 0)
            std::fprintf(stderr, "page %d rss %.1f heap %.1f pictures %d\n", pages, residentMegabytes(), heapMegabytes(),
                         ControlPictures::pictureCount(mainWindow()));
    }
}

void measureMemory()
{
    openEverything();
    runFor(2000);
    printFigure("rss_shown", residentMegabytes());
    printFigure("heap_shown", heapMegabytes());
    printFigure("pages", scrollToEnd());
    runUntilIdle();
    // What the program hands back once the list rests is read after it has.
    runFor(FreedMemory::quietSpell() + 500);
    printFigure("rss_end1", residentMegabytes());
    printFigure("heap_end1", heapMegabytes());
    pressKey(Qt::Key_Home);
    runUntilIdle();
    scrollToEnd();
    runUntilIdle();
    runFor(FreedMemory::quietSpell() + 500);
    printFigure("rss_end2", residentMegabytes());
    printFigure("heap_end2", heapMegabytes());
}

// ---------------------------------------------------------------------------------------------
// The parent's cases: a child per size, its figures as counters.

QString s_program;
std::map<std::string, double> s_oneThousand;

bool runChild(benchmark::State &state, const char *measure, std::map<std::string, double> &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(s_program, { QStringLiteral("--library=%1").arg(state.range(0)), QStringLiteral("--measure=") + QLatin1String(measure) });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        state.SkipWithError("the child program failed");
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts.at(0) == "figure")
            figures[parts.at(1).toStdString()] = parts.at(2).toDouble();
    }
    return true;
}

void BM_Everything(benchmark::State &state)
{
    std::map<std::string, double> f;
    for (auto _ : state) {
        if (!runChild(state, "speed", f))
            return;
        state.SetIterationTime(f["open_ms"] / 1e3);
    }
    for (const char *name : { "rows", "open_ms", "load_ms", "open_load_ms", "beyond_ms", "page_ms" })
        state.counters[name] = f[name];
    if (state.range(0) == 1000)
        s_oneThousand = f;
    else if (state.range(0) == kTasks && !s_oneThousand.empty()) {
        state.counters["beyond_x_1k"] = f["beyond_ms"] / s_oneThousand["beyond_ms"];
        state.counters["page_x_1k"] = f["page_ms"] / s_oneThousand["page_ms"];
    }
}

void BM_Memory(benchmark::State &state)
{
    std::map<std::string, double> f;
    for (auto _ : state) {
        if (!runChild(state, "memory", f))
            return;
        state.SetIterationTime(0.001);
    }
    for (const char *name : { "rss_shown", "rss_end1", "rss_end2", "heap_shown", "heap_end1", "heap_end2", "pages" })
        state.counters[name] = f[name];
}

BENCHMARK(BM_Start)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Change)
    ->ArgsProduct({ { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 }, { 10, kTasks } })
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Everything)->Arg(1000)->Arg(10000)->Arg(kTasks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory)->Arg(1000)->Arg(10000)->Arg(kTasks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    LocalTimeZone::nameSystemFile(); // as the program does at start
    QByteArray measure;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--library="))
            s_tasks = argument.mid(10).toInt();
        else if (argument == "--myday")
            s_withMyDay = true;
        else if (argument.startsWith("--measure="))
            measure = argument.mid(10);
    }
    // The library's size is this program's own flag, not the benchmark library's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (!QByteArray(argv[i]).startsWith("--library=") && QByteArray(argv[i]) != "--myday")
            argv[kept++] = argv[i];
    }
    argc = kept;
    // The memory is measured with the allocator as the program has it.
    if (measure != "memory")
        keepFreedMemory();
    s_program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString home = makeHome();
    runProgramIn(home);
    registerArtwork();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);

    XAStartup startup;
    const double cpuAtStart = cpuSeconds();
    s_start.shownMs = startUntilShown(startup);
    // The deferred start-up (the preloads 200 ms and 3 s after) runs before any click.
    runFor(4000);
    s_start.cpuMs = (cpuSeconds() - cpuAtStart) * 1e3;
    if (!measure.isEmpty())
        measureIdleSpan();
    if (measure == "speed")
        measureSpeed();
    else if (measure == "memory")
        measureMemory();
    if (!measure.isEmpty())
        return 0;
    return runBenchmarks(argc, argv);
}
