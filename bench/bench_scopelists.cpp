// The scope bar's name lists through the map controller (currentViewProjectNameList and
// currentViewContextNameList, read afresh each time) beside the same statements run through
// SQLite's C API with the same bound uids.
//
// One list of tasks over 500 projects and 200 contexts, about a third of the tasks with a plain
// context assignment and some with role assignments; 1 000, 5 000 and 20 000 tasks show that the
// cost grows with the tasks alone. Each benchmark reports
//   statements    statements per call (one for each list)
//   names         entries of the list
//   us_per_task   microseconds per task of the list
//   plain_us      microseconds of the plain statement with the same binds
//   ratio         controller time / plain statement time
// Run: bench_scopelists --benchmark_min_time=0.2

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "xadbhelper.h"

#include <QDateTime>
#include <QFile>

#include <QApplication>
#include <QHash>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;
using Clock = std::chrono::steady_clock;

const int kProjects = 500;
const int kContexts = 200;

struct ScopeDatabase
{
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> map;
};

void bindText(sqlite3_stmt *statement, int column, const std::string &text)
{
    sqlite3_bind_text(statement, column, text.c_str(), -1, SQLITE_TRANSIENT);
}

void step(sqlite3_stmt *statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::abort();
    sqlite3_reset(statement);
}

// One file per size, its list loaded once; written through the C API, without ANALYZE.
ScopeDatabase &database(int tasks)
{
    static QHash<int, ScopeDatabase *> cache;
    if (ScopeDatabase *known = cache.value(tasks))
        return *known;
    auto *d = new ScopeDatabase;
    d->db = openLaidOutDatabase(QStringLiteral("SCOPE%1").arg(tasks), folder().path() + QStringLiteral("/scope%1.pldb").arg(tasks));
    d->handle = sqliteHandle(d->db);

    std::mt19937 random(tasks);
    exec(d->handle, "begin");
    sqlite3_stmt *project = nullptr;
    sqlite3_prepare_v2(d->handle, "insert into aiprojects (uid, name, colorder) values (?, ?, ?)", -1, &project, nullptr);
    for (int i = 0; i < kProjects; ++i) {
        bindText(project, 1, "P" + std::to_string(i));
        bindText(project, 2, "Project " + std::to_string(i));
        sqlite3_bind_int(project, 3, i);
        step(project);
    }
    sqlite3_finalize(project);
    sqlite3_stmt *context = nullptr;
    sqlite3_prepare_v2(d->handle, "insert into aicontexts (uid, subject) values (?, ?)", -1, &context, nullptr);
    for (int i = 0; i < kContexts; ++i) {
        bindText(context, 1, "C" + std::to_string(i));
        bindText(context, 2, "Context " + std::to_string(i));
        step(context);
    }
    sqlite3_finalize(context);
    sqlite3_stmt *item = nullptr;
    sqlite3_prepare_v2(d->handle, "insert into aiitems (uid, name, aiprojects_uid, priority, review_dt) values (?, ?, ?, ?, ?)",
                       -1, &item, nullptr);
    sqlite3_stmt *assignment = nullptr;
    sqlite3_prepare_v2(d->handle, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)", -1,
                       &assignment, nullptr);
    const char *roles[] = { "", "", "", "R", "A" };
    for (int i = 0; i < tasks; ++i) {
        const std::string uid = "T" + std::to_string(i);
        bindText(item, 1, uid);
        bindText(item, 2, "Task " + std::to_string(i));
        bindText(item, 3, "P" + std::to_string(random() % kProjects));
        sqlite3_bind_int(item, 4, int(random() % 4));
        bindText(item, 5, "2024-03-10 09:00:00 +0000");
        step(item);
        if (random() % 3 == 0) {
            bindText(assignment, 1, "IC" + std::to_string(i));
            bindText(assignment, 2, uid);
            bindText(assignment, 3, "C" + std::to_string(random() % kContexts));
            bindText(assignment, 4, roles[random() % 5]);
            step(assignment);
        }
    }
    sqlite3_finalize(item);
    sqlite3_finalize(assignment);
    exec(d->handle, "commit");

    d->model = std::make_unique<ActionModel>(d->db, QStringLiteral("INTERNAL REVIEW EVERYTHING"),
                                             ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 0, 1, 0,
                                             QString(), QString(), 0, 2, 0, 7, -1, -1, 0, false, nullptr);
    d->map = std::make_unique<AIActionMapWidget>();
    d->map->setModel(d->model.get());
    cache.insert(tasks, d);
    return *d;
}

// The plain statement with the same bound list (a JSON array of the uids), every row read as text.
double plainSeconds(sqlite3 *handle, const std::string &sql, const QStringList &uids)
{
    const auto start = Clock::now();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    std::string list = "[";
    for (int i = 0; i < uids.size(); ++i)
        list += (i ? ",\"" : "\"") + uids.at(i).toStdString() + "\"";
    list += "]";
    sqlite3_bind_text(statement, 1, list.c_str(), int(list.size()), SQLITE_TRANSIENT);
    std::vector<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        values.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        values.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(values);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(benchmark::State &state, ScopeDatabase &d, int statementsBefore, int names, double plain)
{
    const double calls = double(state.iterations());
    const int tasks = d.model->getNodeUIDListForModel().size();
    state.counters["statements"] = (d.map->scopeNameLists().statements() - statementsBefore) / calls;
    state.counters["names"] = names;
    state.counters["tasks"] = tasks;
    state.counters["plain_us"] = plain * 1e6;
    state.SetItemsProcessed(state.iterations() * tasks);
}

void BM_ProjectNameList(benchmark::State &state)
{
    ScopeDatabase &d = database(int(state.range(0)));
    const QStringList uids = d.model->getProjectsUIDListForModel();
    const double plain = plainSeconds(d.handle, "select uid, name from aiprojects where uid in (select value from json_each(?))", uids);
    const int before = d.map->scopeNameLists().statements();
    int names = 0;
    double total = 0;
    for (auto _ : state) {
        // Forgets the kept list, as a new model of the list would.
        d.map->reloadScopeBarAfterChanges(true, false);
        const auto start = Clock::now();
        names = d.map->currentViewProjectNameList().size();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    report(state, d, before, names, plain);
    const double perCall = total / double(state.iterations());
    state.counters["us_per_task"] = perCall * 1e6 / std::max(1, int(state.counters["tasks"]));
    state.counters["ratio"] = plain > 0 ? perCall / plain : 0;
}

void BM_ContextNameList(benchmark::State &state)
{
    ScopeDatabase &d = database(int(state.range(0)));
    const QStringList uids = d.model->getNodeUIDListForModel();
    const double plain = plainSeconds(
        d.handle,
        "select distinct ac.uid, ac.subject from aiitemcontext aii, aicontexts ac where ac.uid=aii.contextuid "
        "and (aii.type is null or aii.type='') and coalesce(ac.deleted_flag, 0)=0 and coalesce(aii.deleted_flag, 0)=0 "
        "and aii.itemuid in (select value from json_each(?))",
        uids);
    const int before = d.map->scopeNameLists().statements();
    int names = 0;
    double total = 0;
    for (auto _ : state) {
        d.map->reloadScopeBarAfterChanges(false, true);
        const auto start = Clock::now();
        names = d.map->currentViewContextNameList().size();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    report(state, d, before, names, plain);
    const double perCall = total / double(state.iterations());
    state.counters["us_per_task"] = perCall * 1e6 / std::max(1, int(state.counters["tasks"]));
    state.counters["ratio"] = plain > 0 ? perCall / plain : 0;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ProjectNameList)->Apply(sizes);
BENCHMARK(BM_ContextNameList)->Apply(sizes);

int main(int argc, char **argv)
{
    // The controller reads fonts and settings of a GUI application.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Keep the controller's settings out of the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_scopelists"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    return BenchSupport::runBenchmarks(argc, argv);
}
