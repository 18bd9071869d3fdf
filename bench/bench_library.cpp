// Loading the library lists through ProjectListModel beside a plain read of the same rows.
//
// Generated SQLite databases at three sizes, the largest with 2 000 projects in a deep tree,
// 500 contexts and 100 000 tasks (completed, deleted and protected ones among them) with their
// context assignments. Each benchmark reports
//   rows     rows the load reads (projects or contexts plus the task rows its counts cover)
//   per_row  time per row
// Compare a Load with the PlainRead of the same size for the ratio.
// Run: bench_library --benchmark_min_time=0.5

#include "benchsupport.h"
#include "dbhandler.h"
#include "projectlistmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Size
{
    int projects;
    int contexts;
    int tasks;
};
const Size kSizes[] = { { 200, 50, 10000 }, { 1000, 250, 50000 }, { 2000, 500, 100000 } };

struct BenchDatabase
{
    QSqlDatabase db;
    int projects = 0;
    int contexts = 0;
    int tasks = 0;
    int assignments = 0;
};

std::vector<BenchDatabase> &databases()
{
    static std::vector<BenchDatabase> list;
    return list;
}

// Deterministic numbers, so that every run measures the same library.
struct Random
{
    quint64 state = 88172645463325252ull;
    int next(int bound)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return int(state % quint64(bound));
    }
};

void run(QSqlQuery &query)
{
    if (!query.exec()) {
        std::fprintf(stderr, "bench setup failed: %s\n", qPrintable(query.lastQuery()));
        std::abort();
    }
}

BenchDatabase build(const Size &size, int index)
{
    BenchDatabase bench;
    const QString name = QStringLiteral("bench_library_%1").arg(index);
    bench.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    bench.db.setDatabaseName(BenchSupport::folder().path() + QLatin1Char('/') + name + QStringLiteral(".pldb"));
    if (!bench.db.open() || !DBHandler().createSQLiteTablesOnConnection(bench.db)
        || !DBHandler().preloadTablesOnConnection(bench.db))
        std::abort();

    Random random;
    bench.db.transaction();
    QSqlQuery project(bench.db);
    project.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid, runstatus, flagged, category) "
                                   "values (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < size.projects; ++i) {
        // Mostly the previous project as parent: long chains, some branching, a few roots.
        QVariant parent(QVariant::String);
        const int pick = random.next(100);
        if (i > 0 && pick < 70)
            parent = QStringLiteral("P%1").arg(i - 1);
        else if (i > 0 && pick < 97)
            parent = QStringLiteral("P%1").arg(random.next(i));
        project.addBindValue(QStringLiteral("P%1").arg(i));
        project.addBindValue(QStringLiteral("Project %1").arg(random.next(100000)));
        project.addBindValue(parent);
        project.addBindValue(random.next(10) == 0 ? 1 : 0);
        project.addBindValue(random.next(5) == 0 ? 1 : 0);
        project.addBindValue(random.next(3));
        run(project);
    }
    QSqlQuery context(bench.db);
    context.prepare(QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, ?)"));
    for (int i = 0; i < size.contexts; ++i) {
        QVariant parent(QVariant::String);
        if (i >= 20)
            parent = QStringLiteral("C%1").arg(random.next(i));
        context.addBindValue(QStringLiteral("C%1").arg(i));
        context.addBindValue(QStringLiteral("Context %1").arg(i));
        context.addBindValue(parent);
        context.addBindValue(random.next(4));
        run(context);
    }
    QSqlQuery task(bench.db);
    task.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, completed_dt, deleted_flag, protectionlevel) "
                                "values (?, ?, ?, ?, ?, ?)"));
    QSqlQuery assignment(bench.db);
    assignment.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"));
    for (int i = 0; i < size.tasks; ++i) {
        const QString uid = QStringLiteral("T%1").arg(i);
        task.addBindValue(uid);
        task.addBindValue(QStringLiteral("Task %1").arg(i));
        task.addBindValue(random.next(20) == 0 ? QStringLiteral("GLOBAL INBOX") : QStringLiteral("P%1").arg(random.next(size.projects)));
        task.addBindValue(random.next(5) == 0 ? QVariant(QStringLiteral("2024-01-01 10:00:00 +0000")) : QVariant(QVariant::String));
        task.addBindValue(random.next(20) == 0 ? 1 : 0);
        task.addBindValue(random.next(10) == 0 ? QVariant(1 + random.next(5)) : QVariant(QVariant::Int));
        run(task);
        const int links = random.next(10) == 0 ? 2 : 1;
        for (int link = 0; link < links; ++link) {
            assignment.addBindValue(QStringLiteral("A%1-%2").arg(i).arg(link));
            assignment.addBindValue(uid);
            assignment.addBindValue(QStringLiteral("C%1").arg(random.next(size.contexts)));
            run(assignment);
            ++bench.assignments;
        }
    }
    bench.db.commit();
    QSqlQuery analyze(bench.db);
    analyze.exec(QStringLiteral("analyze"));
    bench.projects = size.projects;
    bench.contexts = size.contexts;
    bench.tasks = size.tasks;
    return bench;
}

void readAll(QSqlQuery &query, const QString &sql, int columns, benchmark::State &state)
{
    query.setForwardOnly(true);
    if (!query.exec(sql))
        state.SkipWithError("plain read failed");
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(query.value(column).toString());
    }
}

void report(benchmark::State &state, int rows)
{
    state.counters["rows"] = rows;
    state.counters["per_row"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ProjectsLoad(benchmark::State &state)
{
    const BenchDatabase &bench = databases().at(size_t(state.range(0)));
    ProjectListModel model(bench.db, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    if (model.rowCount() < bench.projects / 2)
        state.SkipWithError("the tree lost rows");
    for (auto _ : state)
        model.fullReloadFromDB();
    report(state, bench.projects + bench.tasks);
}

void BM_ProjectsPlainRead(benchmark::State &state)
{
    const BenchDatabase &bench = databases().at(size_t(state.range(0)));
    for (auto _ : state) {
        QSqlQuery query(bench.db);
        readAll(query,
                QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                               "task_type, informonprogress, publish_flag, super_uid from aiprojects"),
                13, state);
        readAll(query, QStringLiteral("select aiprojects_uid, uid, completed_dt, deleted_flag, protectionlevel from aiitems"), 5,
                state);
    }
    report(state, bench.projects + bench.tasks);
}

void BM_ContextsLoad(benchmark::State &state)
{
    const BenchDatabase &bench = databases().at(size_t(state.range(0)));
    ProjectListModel model(bench.db, QString(), QString(), 1, 3, ProjectListModel::ContextsModel);
    for (auto _ : state)
        model.fullReloadFromDB();
    report(state, bench.contexts + bench.assignments);
}

void BM_ContextsPlainRead(benchmark::State &state)
{
    const BenchDatabase &bench = databases().at(size_t(state.range(0)));
    for (auto _ : state) {
        QSqlQuery query(bench.db);
        readAll(query, QStringLiteral("select uid, subject, type, viewsettings, flagged, status, super_uid from aicontexts"), 7,
                state);
        readAll(query,
                QStringLiteral("select ac.contextuid, ai.uid, ai.completed_dt, ai.deleted_flag, ai.protectionlevel "
                               "from aiitemcontext ac join aiitems ai on ac.itemuid = ai.uid"),
                5, state);
    }
    report(state, bench.contexts + bench.assignments);
}

void BM_ProjectsCollapseAndExpand(benchmark::State &state)
{
    const BenchDatabase &bench = databases().at(size_t(state.range(0)));
    ProjectListModel model(bench.db, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    for (auto _ : state) {
        model.collapseProject(QStringLiteral("P0"));
        model.expandProject(QStringLiteral("P0"));
    }
    report(state, bench.projects);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int i = 0; i < int(std::size(kSizes)); ++i)
        benchmark->Arg(i);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ProjectsLoad)->Apply(sizes);
BENCHMARK(BM_ProjectsPlainRead)->Apply(sizes);
BENCHMARK(BM_ContextsLoad)->Apply(sizes);
BENCHMARK(BM_ContextsPlainRead)->Apply(sizes);
BENCHMARK(BM_ProjectsCollapseAndExpand)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    // Keep the folding state out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_library"));
    for (int i = 0; i < int(std::size(kSizes)); ++i)
        databases().push_back(build(kSizes[i], i));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
