// One edit of a task's title in a tree list of 5 000 tasks, as the task inspector and the rows of
// the list make it (the map controller's dataChangedByIndex: the write guard of the task's own
// project, the write with its change-log row, the refresh of that one row), beside a plain update
// of the same row through SQLite's C API.
//
//   BM_EditInTreeList5000, BM_CompleteInTreeList5000 (the same for completing a task)
//     edit_ms      milliseconds per edit through the map controller
//     plain_ms     the same title written with one prepared UPDATE (its own commit)
//     ratio        edit time / plain time
//     statements   SQL statements per edit (the same for any size of list)
//     commits      commits per edit
// The argument is SQLite's synchronous setting for both: 2 (FULL, as the program runs) and 0 (OFF,
// which leaves the work above the disk).
// Run: bench_tasklistedit --benchmark_min_time=1

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "undoredoobject.h"

#include <QApplication>
#include <QSet>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace BenchSupport;
using Clock = std::chrono::steady_clock;

const int kTopLevel = 500;
const int kChildren = 9; // 500 tasks with 9 subtasks each: 5 000 rows

struct Counters
{
    int statements = 0;
    int commits = 0;
};

int countStatement(unsigned type, void *counters, void *, void *)
{
    if (type == SQLITE_TRACE_STMT)
        ++static_cast<Counters *>(counters)->statements;
    return 0;
}

int countCommit(void *counters)
{
    ++static_cast<Counters *>(counters)->commits;
    return 0;
}

void bindText(sqlite3_stmt *statement, int column, const std::string &text)
{
    sqlite3_bind_text(statement, column, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
}

void step(sqlite3_stmt *statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::abort();
    sqlite3_reset(statement);
}

QSqlDatabase database()
{
    static QSqlDatabase db;
    if (db.isValid())
        return db;
    db = openLaidOutDatabase(QStringLiteral("BENCHEDIT"), folder().path() + QStringLiteral("/bench.pldb"));
    sqlite3 *handle = sqliteHandle(db);
    exec(handle, "begin");
    exec(handle, "insert into aiprojects (uid, name) values ('P', 'Project'), ('GLOBAL INBOX', 'Inbox')");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(handle, "insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, 'P', ?)", -1,
                       &insert, nullptr);
    for (int top = 0; top < kTopLevel; ++top) {
        const std::string parent = "T" + std::to_string(top);
        bindText(insert, 1, parent);
        bindText(insert, 2, "Task " + parent);
        sqlite3_bind_null(insert, 3);
        step(insert);
        for (int child = 0; child < kChildren; ++child) {
            const std::string uid = parent + "-" + std::to_string(child);
            bindText(insert, 1, uid);
            bindText(insert, 2, "Task " + uid);
            bindText(insert, 3, parent);
            step(insert);
        }
    }
    sqlite3_finalize(insert);
    exec(handle, "commit");
    return db;
}

// This moment some days on, as a stored date-time text.
QString storedNow(int days)
{
    return QDateTime::currentDateTimeUtc().addDays(days).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

// One command on a random row of the project's tree list, beside the plain update of the same
// column of that row. What the command writes is checked after every run.
template <typename Command, typename Check>
void runOnRows(benchmark::State &state, int completedFilter, const char *plainSQL, bool dateValues, Command command,
               Check check)
{
    QSqlDatabase db = database();
    sqlite3 *handle = sqliteHandle(db);
    exec(handle, state.range(0) == 0 ? "pragma synchronous=OFF" : "pragma synchronous=FULL");
    // The tree list of the project, as the task list controller loads it.
    ActionModel model(db, QStringLiteral("P"), ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7,
                      completedFilter, 0, QString(), QString(), 4, 9, 3, 7, -1, -1, 0, true);
    AIActionMapWidget map;
    map.setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
    map.setCurrentProjectUID(QStringLiteral("P"), ActionModel::LoadByProjectUID);
    map.setModel(&model, false);
    map.setReadOnly(false);
    // The tasks by uid: a completed task is also shown in its list's section of recently completed ones.
    QStringList uids;
    QSet<QString> seen;
    for (const QModelIndex &row : model.flatListOfAllIndexes(QModelIndex())) {
        const QString uid = row.sibling(row.row(), 2).data().toString();
        if (uid.size() > 1 && uid.at(0) == QLatin1Char('T') && uid.at(1).isDigit() && !seen.contains(uid)) {
            seen.insert(uid);
            uids << uid;
        }
    }
    if (uids.size() != kTopLevel * (kChildren + 1))
        std::abort();

    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(handle, plainSQL, -1, &update, nullptr);
    Counters counters;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, &counters);
    sqlite3_commit_hook(handle, countCommit, &counters);

    std::mt19937 random(11);
    double commandSeconds = 0;
    double plainSeconds = 0;
    int statements = 0;
    int commits = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString uid = uids.at(int(random() % unsigned(uids.size())));
        const QModelIndex row = model.indexForUID(uid, QString());
        const QString value = dateValues ? storedNow(0) : QStringLiteral("Edited %1").arg(++n);
        counters = Counters();
        state.ResumeTiming();

        const auto t0 = Clock::now();
        command(map, row, value);
        commandSeconds += std::chrono::duration<double>(Clock::now() - t0).count();

        state.PauseTiming();
        statements += counters.statements;
        commits += counters.commits;
        if (!check(model.indexForUID(uid, QString()), value))
            std::abort();
        // The undo list would take the records; nothing here does.
        qDeleteAll(map.findChildren<UndoRedoObject *>(QString(), Qt::FindDirectChildrenOnly));
        // A value that differs from the one stored, as the command's own did.
        const std::string plainValue = (dateValues ? storedNow(1) : QStringLiteral("Plain ") + value).toStdString();
        const std::string plainUID = uid.toStdString();
        const auto p0 = Clock::now();
        bindText(update, 1, plainValue);
        bindText(update, 2, plainUID);
        step(update);
        plainSeconds += std::chrono::duration<double>(Clock::now() - p0).count();
        state.ResumeTiming();
    }
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    sqlite3_finalize(update);
    const double iterations = double(state.iterations());
    state.counters["edit_ms"] = commandSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? commandSeconds / plainSeconds : 0;
    state.counters["statements"] = statements / iterations;
    state.counters["commits"] = commits / iterations;
}

void BM_EditInTreeList5000(benchmark::State &state)
{
    runOnRows(
        state, 1, "update aiitems set name=? where uid=?", false,
        [](AIActionMapWidget &map, const QModelIndex &row, const QString &title) {
            map.dataChangedByIndex(row, QString(), QStringLiteral("name"), title);
        },
        [](const QModelIndex &row, const QString &title) { return row.data().toString() == title; });
}

// Completing a task from its check box: the write guard, the write with its change-log row, the
// undo record and the refresh of that row. Completed tasks stay in this list.
void BM_CompleteInTreeList5000(benchmark::State &state)
{
    runOnRows(
        state, 3, "update aiitems set completed_dt=? where uid=?", true,
        [](AIActionMapWidget &map, const QModelIndex &row, const QString &) {
            map.completeItemAtIndex(row, false);
        },
        [](const QModelIndex &row, const QString &) {
            return !row.sibling(row.row(), 7).data(Qt::EditRole).toString().isEmpty();
        });
}

} // namespace

BENCHMARK(BM_EditInTreeList5000)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteInTreeList5000)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of the benchmark's own, never the user's.
    qputenv("XDG_CONFIG_HOME", folder().path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("PlumdeckBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_tasklistedit"));
    return BenchSupport::runBenchmarks(argc, argv);
}
