// Loading the library lists through ProjectListModel beside a plain read of the same rows through
// SQLite's C API.
//
// Libraries of 1 000, 10 000 and 100 000 tasks shaped like a user's file (benchlibrary.h), never
// analysed. Each benchmark reports
//   rows          rows the load reads (projects or contexts plus the task rows its counts cover)
//   model_us_row  CPU microseconds per row through the model
//   plain_us_row  CPU microseconds per row of the plain read
//   ratio         model time / plain time, both measured in every iteration
// The folding benchmark reports its own time only (model_ms). The list count benchmark counts the open
// tasks of one project and one context, as a list's badge is updated after a change, beside a plain
// read of those tasks along the project and context indexes.
// Run: scripts/bench, or bench_library --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "localtimezone.h"
#include "projectlistmodel.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

// The model's reload beside the plain read of the rows it covers.
template<typename Load>
void compare(benchmark::State &state, const LibraryDatabase &b, const std::vector<PlainStatement> &plain, Load load)
{
    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        load();
        const double m1 = cpuSeconds();
        rows = plainRead(b.handle, plain);
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - m1;
        state.SetIterationTime(m1 - m0);
    }
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["model_us_row"] = rows ? modelSeconds / iterations / double(rows) * 1e6 : 0;
    state.counters["plain_us_row"] = rows ? plainSeconds / iterations / double(rows) * 1e6 : 0;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

void BM_ProjectsLoad(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    ProjectListModel model(b.db, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    if (model.rowCount() == 0)
        state.SkipWithError("the tree lost rows");
    compare(state, b,
            { { "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
                "informonprogress, publish_flag, super_uid from aiprojects" },
              { "select aiprojects_uid, uid, completed_dt, deleted_flag, protectionlevel from aiitems" } },
            [&model] { model.fullReloadFromDB(); });
}

void BM_ContextsLoad(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    ProjectListModel model(b.db, QString(), QString(), 1, 3, ProjectListModel::ContextsModel);
    compare(state, b,
            { { "select uid, subject, type, viewsettings, flagged, status, super_uid from aicontexts" },
              { "select ac.contextuid, ai.uid, ai.completed_dt, ai.deleted_flag, ai.protectionlevel "
                "from aiitemcontext ac join aiitems ai on ac.itemuid = ai.uid" } },
            [&model] { model.fullReloadFromDB(); });
}

void BM_ListCount(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    // The counts read through the program's shared connection, on a copy of the library the program
    // has closed once: closing writes SQLite's sampled statistics, which then steer every plan.
    const QString closed = b.db.databaseName() + QStringLiteral(".closed");
    if (!QFile::exists(closed) && !QFile::copy(b.db.databaseName(), closed))
        state.SkipWithError("no copy of the library");
    QSqlDatabase master = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromLatin1(XADBHelper::masterConnectionName()));
    master.setDatabaseName(closed);
    if (!master.open())
        state.SkipWithError("no shared connection");
    const QString project = QString::fromStdString(b.library.project);
    const QString context = QString::fromStdString(b.library.context);
    // SQLite analyses at close the tables whose indexes this connection's statements used.
    ProjectListModel::countItemsForProject(project, 3);
    ProjectListModel::countItemsForContext(context, 3);
    XADBHelper::optimizeBeforeClose(master);
    compare(state, b,
            { { "select uid, completed_dt, deleted_flag, protectionlevel from aiitems where aiprojects_uid=?", { project } },
              { "select ai.uid, ai.completed_dt, ai.deleted_flag, ai.protectionlevel from aiitemcontext ac "
                "join aiitems ai on ai.uid = ac.itemuid where ac.contextuid=?",
                { context } } },
            [&] {
                benchmark::DoNotOptimize(ProjectListModel::countItemsForProject(project, 3));
                benchmark::DoNotOptimize(ProjectListModel::countItemsForContext(context, 3));
            });
    master.close();
    master = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()));
}

// The counts the start reads for the library and context lists on a connection of their own,
// beside a plain read of the rows they cover.
void BM_StartCounts(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    QVector<ProjectListModel::DeferredCounts> requests(2);
    requests[0].modelType = ProjectListModel::ProjectsModel;
    requests[1].modelType = ProjectListModel::ContextsModel;
    for (ProjectListModel::DeferredCounts &counts : requests)
        counts.authenticationLevel = 3;
    compare(state, b,
            { { "select aiprojects_uid, uid, completed_dt, deleted_flag, protectionlevel, super_uid from aiitems" },
              { "select contextuid, itemuid, deleted_flag from aiitemcontext" } },
            [&] {
                QVector<ProjectListModel::DeferredCounts> read = requests;
                ProjectListModel::readDeferredCounts(read, b.db);
                if (!read.at(0).ok || !read.at(1).ok || read.at(0).perUID.isEmpty())
                    state.SkipWithError("no counts");
            });
}

// Folding a folder and opening it again rebuilds the tree from the rows already read and saves the
// folding state: no database read to compare with.
void BM_ProjectsCollapseAndExpand(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    ProjectListModel model(b.db, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
    const QString folder = QString::fromStdString(b.library.folder);
    double seconds = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        model.collapseProject(folder);
        model.expandProject(folder);
        const double t1 = cpuSeconds();
        seconds += t1 - t0;
        state.SetIterationTime(t1 - t0);
    }
    state.counters["projects"] = b.library.projects;
    state.counters["model_ms"] = seconds / double(state.iterations()) * 1e3;
}

BENCHMARK(BM_ProjectsLoad)->Apply(smallSizes);
BENCHMARK(BM_ProjectsLoad)->Apply(largeSize);
BENCHMARK(BM_ContextsLoad)->Apply(smallSizes);
BENCHMARK(BM_ContextsLoad)->Apply(largeSize);
BENCHMARK(BM_ListCount)->Apply(smallSizes);
BENCHMARK(BM_ListCount)->Apply(largeSize);
BENCHMARK(BM_StartCounts)->Apply(smallSizes);
BENCHMARK(BM_StartCounts)->Apply(largeSize);
BENCHMARK(BM_ProjectsCollapseAndExpand)->Apply(smallSizes);
BENCHMARK(BM_ProjectsCollapseAndExpand)->Apply(largeSize);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    // Keep the folding state out of the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_library"));
    return BenchSupport::runBenchmarks(argc, argv);
}
