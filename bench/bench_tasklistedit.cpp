// One edit of a task's title in a tree list of 5 000 tasks, as the task inspector and the rows of
// the list make it (the map controller's dataChangedByIndex: the write guard of the task's own
// project, the write with its change-log row, the refresh of that one row), beside a plain update
// of the same row through SQLite's C API.
//
//   BM_EditInTreeList5000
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

#include <QApplication>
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

void BM_EditInTreeList5000(benchmark::State &state)
{
    QSqlDatabase db = database();
    sqlite3 *handle = sqliteHandle(db);
    exec(handle, state.range(0) == 0 ? "pragma synchronous=OFF" : "pragma synchronous=FULL");
    // The tree list of the project, as the task list controller loads it.
    ActionModel model(db, QStringLiteral("P"), ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1,
                      0, QString(), QString(), 4, 9, 3, 7, -1, -1, 0, true);
    if (model.flatListOfAllIndexes(QModelIndex()).size() != kTopLevel * (kChildren + 1))
        std::abort();
    AIActionMapWidget map;
    map.setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
    map.setCurrentProjectUID(QStringLiteral("P"), ActionModel::LoadByProjectUID);
    map.setModel(&model, false);
    map.setReadOnly(false);
    const QModelIndexList rows = model.flatListOfAllIndexes(QModelIndex());

    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(handle, "update aiitems set name=? where uid=?", -1, &update, nullptr);
    Counters counters;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, countStatement, &counters);
    sqlite3_commit_hook(handle, countCommit, &counters);

    std::mt19937 random(11);
    double editSeconds = 0;
    double plainSeconds = 0;
    int statements = 0;
    int commits = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QModelIndex row = rows.at(int(random() % unsigned(rows.size())));
        const QString uid = row.sibling(row.row(), 2).data().toString();
        const QString title = QStringLiteral("Edited %1").arg(++n);
        counters = Counters();
        state.ResumeTiming();

        const auto t0 = Clock::now();
        map.dataChangedByIndex(row, QString(), QStringLiteral("name"), title);
        editSeconds += std::chrono::duration<double>(Clock::now() - t0).count();

        state.PauseTiming();
        statements += counters.statements;
        commits += counters.commits;
        if (row.data().toString() != title)
            std::abort();
        const std::string plainTitle = ("Plain " + title).toStdString();
        const std::string plainUID = uid.toStdString();
        const auto p0 = Clock::now();
        bindText(update, 1, plainTitle);
        bindText(update, 2, plainUID);
        step(update);
        plainSeconds += std::chrono::duration<double>(Clock::now() - p0).count();
        state.ResumeTiming();
    }
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    sqlite3_finalize(update);
    const double iterations = double(state.iterations());
    state.counters["edit_ms"] = editSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? editSeconds / plainSeconds : 0;
    state.counters["statements"] = statements / iterations;
    state.counters["commits"] = commits / iterations;
}

} // namespace

BENCHMARK(BM_EditInTreeList5000)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of the benchmark's own, never the user's.
    qputenv("XDG_CONFIG_HOME", folder().path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("PlumdeckBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_tasklistedit"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
