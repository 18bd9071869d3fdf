// Storing the manual order of the library after one row was dragged to another place, through
// ProjectListModel beside the same writes through SQLite's C API.
//
// The library of 100 000 tasks (benchlibrary.h) holds 1 000 projects, never analysed; their order
// is stored once before the runs. Each iteration moves one row and the next moves it back: the last
// project to the top (every row shifts) or one row down by one place (two rows change). Each case
// reports
//   rows          order rows written per save (each with its change-log row)
//   model_ms      wall milliseconds per save through the model (goal: under 50)
//   plain_ms      wall milliseconds of the plain read and writes of the same rows
//   ratio         model time / plain time, both measured in every iteration
//
// ReorderWithTasksPlacedByHand/N/kind: the same one-row move in the order of the projects (kind 0)
// or of the contexts (kind 1) of a library of N tasks, never analysed, whose every task also has
// its position placed by hand in its project's list (the rows the library's order shares its table
// with). model_ms, plain_ms (the stored order read by its keys and the two rows written, wall time
// per save) and ratio; what a save reads should not grow with the library's tasks.
// Run: scripts/bench, or bench_libraryreorder --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "localtimezone.h"
#include "projectlistmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace BenchSupport;

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QStringList projectOrder(const QSqlDatabase &db)
{
    QStringList uids;
    QSqlQuery query(db);
    query.exec(QStringLiteral("select uid from aiprojects where uid not like 'GLOBAL%' order by id"));
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

// The writes the plain side makes for an order: read the stored rows, then in one transaction
// update every row whose position changed and log it.
double plainSave(sqlite3 *db, const std::vector<std::string> &order, size_t &written)
{
    const double t0 = wallSeconds();
    std::unordered_map<std::string, std::pair<int, int>> stored;
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(db, "select id, aiprojects_uid, sorting from aiitemsorting where aiprojects_uid like 'PSORT %' order by id",
                       -1, &read, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW) {
        const std::string key(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)) + 6);
        stored.emplace(key, std::make_pair(sqlite3_column_int(read, 0), sqlite3_column_int(read, 2)));
    }
    sqlite3_finalize(read);
    exec(db, "begin");
    Statement update(db, "update aiitemsorting set sorting=? where id=?");
    Statement log(db, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitemsorting', ?, ?)");
    written = 0;
    for (size_t position = 0; position < order.size(); ++position) {
        const auto found = stored.find(order[position]);
        if (found == stored.end() || found->second.second == int(position))
            continue;
        update.number(1, int(position)).number(2, found->second.first).run();
        log.text(1, order[position]).text(2, "2026-01-01 00:00:00 +0000").run();
        ++written;
    }
    exec(db, "commit");
    return wallSeconds() - t0;
}

void BM_ReorderOneOf1000Projects(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(100000);
    ProjectListModel model(b.db, QString(), QString(), 0, 3, ProjectListModel::ProjectsModel);
    const QStringList stored = projectOrder(b.db);
    if (stored.size() != 1000 || !model.rewriteProjectSortOrder(stored)) {
        state.SkipWithError("no stored order of 1 000 projects");
        return;
    }
    // Case 0: the last project to the top, every row shifts; case 1: one row down by one place.
    QStringList moved = stored;
    if (state.range(0) == 0)
        moved.prepend(moved.takeLast());
    else
        moved.swapItemsAt(500, 501);
    std::vector<std::string> plainStored;
    std::vector<std::string> plainMoved;
    for (const QString &uid : stored)
        plainStored.push_back(uid.toStdString());
    for (const QString &uid : moved)
        plainMoved.push_back(uid.toStdString());

    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t written = 0;
    bool forth = true;
    for (auto _ : state) {
        const double t0 = wallSeconds();
        if (!model.rewriteProjectSortOrder(forth ? moved : stored))
            state.SkipWithError("the order was not stored");
        const double t1 = wallSeconds();
        modelSeconds += t1 - t0;
        state.SetIterationTime(t1 - t0);
        // The same change again through the C API, after putting the order back.
        model.rewriteProjectSortOrder(forth ? stored : moved);
        plainSeconds += plainSave(b.handle, forth ? plainMoved : plainStored, written);
        forth = !forth;
    }
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(written);
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

void BM_ReorderWithTasksPlacedByHand(benchmark::State &state)
{
    const bool contexts = state.range(1) == 1;
    LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    // Every task's place in its project's list, as the list's manual order writes it.
    exec(b.handle, "insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, sorting) "
                   "select 'TASKPLACE' || id, 'P', aiprojects_uid, coalesce(super_uid, ''), uid, id from aiitems");
    const QString keyword = contexts ? QStringLiteral("CSORT") : QStringLiteral("PSORT");
    ProjectListModel model(b.db, QString(), QString(), 0, 3,
                           contexts ? ProjectListModel::ContextsModel : ProjectListModel::ProjectsModel);
    QStringList stored;
    {
        QSqlQuery query(b.db);
        query.exec(contexts ? QStringLiteral("select uid from aicontexts order by id")
                            : QStringLiteral("select uid from aiprojects where uid not like 'GLOBAL%' order by id"));
        while (query.next())
            stored << query.value(0).toString();
    }
    const auto save = [&](const QStringList &order) {
        return contexts ? model.rewriteContextSortOrder(order) : model.rewriteProjectSortOrder(order);
    };
    if (!save(stored)) {
        state.SkipWithError("no stored order");
        return;
    }
    QStringList moved = stored;
    const int middle = stored.size() / 2;
    moved.swapItemsAt(middle, middle + 1);

    const auto plainSave = [&](const QStringList &order) {
        const double t0 = wallSeconds();
        std::unordered_map<std::string, std::pair<int, int>> positions;
        // Read by the key's range, through a plain index of its own.
        sqlite3_stmt *read = nullptr;
        const std::string sql = "select id, aiprojects_uid, sorting from aiitemsorting where aiprojects_uid >= '"
            + keyword.toStdString() + " ' and aiprojects_uid < '" + keyword.toStdString() + "!' order by id";
        sqlite3_prepare_v2(b.handle, sql.c_str(), -1, &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW)
            positions.emplace(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)) + 6,
                              std::make_pair(sqlite3_column_int(read, 0), sqlite3_column_int(read, 2)));
        sqlite3_finalize(read);
        exec(b.handle, "begin");
        Statement update(b.handle, "update aiitemsorting set sorting=? where id=?");
        Statement log(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitemsorting', ?, ?)");
        for (int position = 0; position < order.size(); ++position) {
            const auto found = positions.find(order.at(position).toStdString());
            if (found == positions.end() || found->second.second == position)
                continue;
            update.number(1, position).number(2, found->second.first).run();
            log.text(1, order.at(position).toStdString()).text(2, "2026-01-01 00:00:00 +0000").run();
        }
        exec(b.handle, "commit");
        return wallSeconds() - t0;
    };
    exec(b.handle, "create index plain_sorting_key on aiitemsorting(aiprojects_uid)");

    double modelSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const double t0 = wallSeconds();
        if (!save(moved))
            state.SkipWithError("the order was not stored");
        const double t1 = wallSeconds();
        modelSeconds += t1 - t0;
        state.SetIterationTime(t1 - t0);
        // The same two rows through the C API, each side from the stored order.
        save(stored);
        plainSeconds += plainSave(moved);
        save(stored);
    }
    exec(b.handle, "drop index plain_sorting_key");
    exec(b.handle, "delete from aiitemsorting where uid like 'TASKPLACE%'");
    state.counters["listed"] = stored.size();
    reportRatio(state, modelSeconds, plainSeconds);
}

BENCHMARK(BM_ReorderWithTasksPlacedByHand)
    ->Args({ 10000, 0 })
    ->Args({ 100000, 0 })
    ->Args({ 10000, 1 })
    ->Args({ 100000, 1 })
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReorderOneOf1000Projects)->Arg(0)->Arg(1)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_libraryreorder"));
    return BenchSupport::runBenchmarks(argc, argv);
}
