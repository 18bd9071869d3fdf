// Moving many rows at once beside the same writes through SQLite's C API:
//   BM_DropTasksOnLibraryRow  500 selected tasks dropped on a library project row (the controller's
//                             checks, the moves with their subtasks, change-log rows, undo record)
//   BM_ReorderLibraryRows     the library's manual order of 500 rows written anew
// on a library of 10 000 tasks shaped like a user's file (benchlibrary.h), never analysed.
// Each reports
//   drop_ms / reorder_ms  CPU milliseconds of the program's path
//   plain_ms              CPU milliseconds of the plain writes of the same rows in one transaction
//   ratio                 program / plain
//   statements, commits   SQL statements run and commits per operation (one commit: one transaction)
// Run: scripts/bench, or bench_librarydrops --benchmark_counters_tabular=true

#include "benchlibrary.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "localdragorigin.h"
#include "localtimezone.h"
#include "projectlistmodel.h"
#include "undoredoobject.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

// The query in BM_DropTasksOnLibraryRow spells this number out as "limit 500", so the two must
// change together; the size check after that query aborts when they differ.
constexpr int kRows = 500;

// Totals for one operation of the program's side; compare zeroes them before each iteration and
// adds them to its own sums afterwards.
struct Counters
{
    int statements = 0;
    int commits = 0;
};

// SQLite calls this when a prepared statement starts running, so a statement prepared once and run
// 500 times counts 500 times. The context pointer is the Counters given to sqlite3_trace_v2.
int countStatement(unsigned, void *counters, void *, void *)
{
    ++static_cast<Counters *>(counters)->statements;
    return 0;
}

// The return value matters here: anything but 0 would make SQLite turn the commit into a rollback.
int countCommit(void *counters)
{
    ++static_cast<Counters *>(counters)->commits;
    return 0;
}

// Runs a query and returns its first column as strings. Binds fill the parameters in order. The
// column must not be NULL in any row, since a std::string cannot be built from a null pointer.
std::vector<std::string> texts(sqlite3 *db, const std::string &sql, const std::vector<std::string> &binds = {})
{
    std::vector<std::string> out;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    // SQLite numbers parameters from 1, so binds[0] goes to parameter 1.
    for (size_t i = 0; i < binds.size(); ++i)
        sqlite3_bind_text(statement, int(i) + 1, binds[i].c_str(), int(binds[i].size()), SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return out;
}

// Runs the program's operation and the plain one in turn, CPU time of each, statements counted for
// the program's.
template<typename Program, typename Plain>
void compare(benchmark::State &state, sqlite3 *handle, const char *name, Program program, Plain plain)
{
    // The hooks hold a pointer to this local, so they have to be taken off the connection before
    // compare returns.
    Counters counters;
    double programSeconds = 0;
    double plainSeconds = 0;
    int statements = 0;
    int commits = 0;
    // Operation number passed to both callables, which use it to vary their input from one
    // iteration to the next. It restarts at 0 with each call of compare.
    int n = 0;
    for (auto _ : state) {
        counters = Counters();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, &counters);
        sqlite3_commit_hook(handle, countCommit, &counters);
        const double t0 = cpuSeconds();
        program(n);
        const double t1 = cpuSeconds();
        // Both hooks come off before the plain side runs on the same connection, so its statements
        // and commits are not counted and it does not pay for the callbacks. This also falls
        // outside t0 to t1.
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        sqlite3_commit_hook(handle, nullptr, nullptr);
        statements += counters.statements;
        commits += counters.commits;
        const double p0 = cpuSeconds();
        plain(n);
        const double p1 = cpuSeconds();
        programSeconds += t1 - t0;
        plainSeconds += p1 - p0;
        // Only the program's time is handed to the library; the plain time shows up in the
        // counters alone.
        state.SetIterationTime(t1 - t0);
        ++n;
    }
    // Sums become averages per operation here; as a double it also keeps the integer totals below
    // from being cut to whole numbers.
    const double iterations = double(state.iterations());
    state.counters[name] = programSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? programSeconds / plainSeconds : 0;
    state.counters["statements"] = statements / iterations;
    state.counters["commits"] = commits / iterations;
}

// Prepares the selection, its subtasks and a map widget once, then lets compare alternate a drop
// through the widget with prepared updates of the same tasks.
void BM_DropTasksOnLibraryRow(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(10000);
    sqlite3 *handle = b.handle;
    // The library calls a benchmark function more than once, so these rows may be there already;
    // "or ignore" skips a row that would break a uniqueness constraint.
    exec(handle, "insert or ignore into aiprojects (uid, name) values ('DROP A', 'Drop A'), ('DROP B', 'Drop B'), "
                 "('SHOWN', 'Shown')");
    // Top-level tasks; their subtasks go along.
    const std::vector<std::string> picked
        = texts(handle, "select uid from aiitems where super_uid is null or super_uid='' order by id limit 500");
    if (picked.size() != size_t(kRows))
        std::abort();
    QStringList uids;
    for (const std::string &uid : picked)
        uids << QString::fromStdString(uid);
    // Walks down from the direct children of the picked tasks to every depth. "union" rather than
    // "union all" drops repeated uids, which also ends the recursion if parent links form a loop.
    // The picked tasks have no parent, so they are not in the result and no task is updated twice.
    const std::vector<std::string> followers
        = texts(handle,
                "with recursive sub(uid) as (select uid from aiitems where super_uid in ("
                    + XADBHelper::placeholders(kRows).toStdString()
                    + ") union select a.uid from aiitems a join sub on a.super_uid = sub.uid) select uid from sub",
                picked);

    // The list shown while the rows are dropped on the library: a small project of its own.
    ActionModel model(b.db, QStringLiteral("SHOWN"), ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7,
                      1, 0, QString(), QString(), 4, 99, 3, 7, -1, -1, 0, false);
    // Declared after the model so that it is destroyed first, while the model it shows still
    // exists.
    AIActionMapWidget map;
    map.setCurrentProjectUID(QStringLiteral("SHOWN"), ActionModel::LoadByProjectUID);
    map.setModel(&model, false);
    map.setReadOnly(false);
    // Lives until the function returns, so it covers every drop made inside compare.
    const LocalDragOrigin::Scope ours(uids);

    sqlite3_stmt *move = nullptr;
    sqlite3_stmt *follow = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_prepare_v2(handle, "update aiitems set super_uid=NULL, aiprojects_uid=? where uid=?", -1, &move, nullptr);
    // Leaves super_uid alone, unlike the update above, so subtasks stay attached to their parents
    // while their project changes.
    sqlite3_prepare_v2(handle, "update aiitems set aiprojects_uid=? where uid=?", -1, &follow, nullptr);
    sqlite3_prepare_v2(handle, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitems', ?, ?)",
                       -1, &log, nullptr);
    // Expects a statement that returns no rows. The reset makes it ready to run again but keeps
    // the old bindings, so callers bind each parameter anew before a step.
    const auto step = [](sqlite3_stmt *statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(statement);
    };
    const auto bind = [](sqlite3_stmt *statement, int column, const std::string &text) {
        sqlite3_bind_text(statement, column, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    };
    compare(
        state, handle, "drop_ms",
        [&](int n) {
            map.dropMultiSelectionUIDsOnMap(-1, -1, QString::number(kRows), uids,
                                            n % 2 ? QStringLiteral("DROP B") : QStringLiteral("DROP A"), 1);
            // Deletes the undo objects parented to the map, so they do not pile up over the
            // iterations. It runs inside the timed callable, so its cost is part of drop_ms.
            qDeleteAll(map.findChildren<UndoRedoObject *>(QString(), Qt::FindDirectChildrenOnly));
        },
        [&](int n) {
            const std::string target = n % 2 ? "DROP A" : "DROP B";
            const std::string dts = XAHelper::currentStoredDateTimeText().toStdString();
            // One transaction around all rows, so the plain side commits once per operation
            // instead of once per update and log row.
            exec(handle, "begin");
            for (const std::string &uid : picked) {
                bind(move, 1, target);
                bind(move, 2, uid);
                step(move);
                bind(log, 1, uid);
                bind(log, 2, dts);
                step(log);
            }
            for (const std::string &uid : followers) {
                bind(follow, 1, target);
                bind(follow, 2, uid);
                step(follow);
                bind(log, 1, uid);
                bind(log, 2, dts);
                step(log);
            }
            exec(handle, "commit");
        });
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "DROP A" gives 0, "SHOWN" gives npos.
    if (texts(handle, "select aiprojects_uid from aiitems where uid=?", { picked.front() }).front().rfind("DROP", 0) != 0)
        state.SkipWithError("the tasks were not moved");
    sqlite3_finalize(move);
    sqlite3_finalize(follow);
    sqlite3_finalize(log);
    // Each of these rows costs the plain side two writes, its update and its change-log row.
    state.counters["rows"] = double(picked.size() + followers.size());
}

// The program's side stores the order through the model; the plain side deletes its previous 500
// rows and inserts 500 new ones, logging each.
void BM_ReorderLibraryRows(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(10000);
    sqlite3 *handle = b.handle;
    ProjectListModel model(b.db, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    QStringList rows;
    std::vector<std::string> plainRows;
    for (int i = 0; i < kRows; ++i) {
        rows << QStringLiteral("ROW%1").arg(i);
        // The prefix lets the select below find the plain side's own rows in the table by
        // "PLAIN%".
        plainRows.push_back("PLAIN ROW" + std::to_string(i));
    }
    sqlite3_stmt *select = nullptr;
    sqlite3_stmt *remove = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_prepare_v2(handle, "select uid from aiitemsorting where aiprojects_uid like 'PLAIN%'", -1, &select, nullptr);
    sqlite3_prepare_v2(handle, "delete from aiitemsorting where uid=?", -1, &remove, nullptr);
    sqlite3_prepare_v2(handle, "insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)", -1, &insert,
                       nullptr);
    sqlite3_prepare_v2(handle, "insert into aisynclog (changetype, tablename, uid, dts) values (?, 'aiitemsorting', ?, ?)",
                       -1, &log, nullptr);
    const auto text = [](sqlite3_stmt *statement, int column, const std::string &value) {
        sqlite3_bind_text(statement, column, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    };
    const auto step = [](sqlite3_stmt *statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(statement);
    };
    compare(
        state, handle, "reorder_ms",
        [&](int) {
            // Reversing an even number of rows leaves none in place (row 0 goes to 499, row 249 to
            // 250), so each save in a run differs in every position from the one before.
            std::reverse(rows.begin(), rows.end());
            if (!model.rewriteProjectSortOrder(rows))
                std::abort();
        },
        [&](int n) {
            const std::string dts = XAHelper::currentStoredDateTimeText().toStdString();
            exec(handle, "begin");
            // The uids are collected before anything is deleted, so the table does not change
            // under a running select. With no plain rows stored yet the list is empty and only the
            // inserts follow.
            std::vector<std::string> old;
            while (sqlite3_step(select) == SQLITE_ROW)
                old.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(select, 0)));
            // Lets the next iteration run the select from the start again.
            sqlite3_reset(select);
            for (const std::string &uid : old) {
                text(remove, 1, uid);
                step(remove);
                text(log, 1, "DELETE");
                text(log, 2, uid);
                text(log, 3, dts);
                step(log);
            }
            for (int i = 0; i < kRows; ++i) {
                const std::string uid = XAHelper::createUID().toStdString();
                text(insert, 1, uid);
                // Rotates the order by one place per operation: with n = 1, position 0 gets row 1
                // and position 499 gets (499 + 1) % 500 = row 0.
                text(insert, 2, plainRows[size_t((i + n) % kRows)]);
                sqlite3_bind_int(insert, 3, i);
                step(insert);
                text(log, 1, "INSERT");
                text(log, 2, uid);
                text(log, 3, dts);
                step(log);
            }
            exec(handle, "commit");
        });
    sqlite3_finalize(select);
    sqlite3_finalize(remove);
    sqlite3_finalize(insert);
    sqlite3_finalize(log);
    state.counters["rows"] = kRows;
}

// Manual time makes the library use the value from SetIterationTime, here the program's CPU
// seconds. The warm-up runs the whole function first without reporting it.
BENCHMARK(BM_DropTasksOnLibraryRow)->UseManualTime()->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderLibraryRows)->UseManualTime()->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile();
    // Has to be set before QApplication is constructed, which picks the platform plugin. The
    // offscreen one needs no display; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    // A full QApplication rather than QCoreApplication, because the drop benchmark creates a
    // widget.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_librarydrops"));
    return BenchSupport::runBenchmarks(argc, argv);
}
