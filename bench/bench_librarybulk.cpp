// Moving every completed task to the trash through ProjectListModel, as the Automate menu does with
// the cloud queue attached, beside the same writes through SQLite's C API.
//
// Libraries of 1 000, 10 000 and 100 000 tasks shaped like a user's file (benchlibrary.h), about a
// fifth of their tasks completed, never analysed. Each iteration moves them all and is undone
// outside the measured time. The plain side reads the completed tasks' uids and, in one transaction,
// updates each task and writes its change-log row and its cloud-queue row through prepared
// statements. Reports
//   tasks     tasks moved
//   model_ms  CPU milliseconds of the command through the model
//   plain_ms  CPU milliseconds of the plain writes
//   ratio     model_ms / plain_ms, both measured in every iteration
// Run: scripts/bench, or bench_librarybulk --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "localtimezone.h"
#include "projectlistmodel.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

const char *const kCompleted = "select uid from aiitems where completed_dt is not null and coalesce(deleted_flag, 0)=0 "
                               "order by id";

// Puts the moved tasks back and clears the change log and the queue.
void undo(sqlite3 *db)
{
    exec(db, "update aiitems set deleted_flag=0 where uid in (select uid from temp.bulkmoved)");
    exec(db, "delete from aisynclog");
    exec(db, "delete from aisyncdispatch");
}

size_t plainMove(sqlite3 *db)
{
    std::vector<std::string> uids;
    sqlite3_stmt *select = nullptr;
    if (sqlite3_prepare_v2(db, kCompleted, -1, &select, nullptr) != SQLITE_OK)
        std::abort();
    while (sqlite3_step(select) == SQLITE_ROW)
        uids.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(select, 0)), size_t(sqlite3_column_bytes(select, 0)));
    sqlite3_finalize(select);
    exec(db, "begin");
    {
        Statement update(db, "update aiitems set deleted_flag=1 where uid=?");
        Statement log(db, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitems', ?, ?)");
        Statement queue(db, "insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', ?)");
        const std::string now = storedText(QDateTime::currentDateTime());
        for (const std::string &uid : uids) {
            update.text(1, uid).run();
            log.text(1, uid).text(2, now).run();
            queue.text(1, uid).run();
        }
    }
    exec(db, "commit");
    return uids.size();
}

void BM_MoveAllCompletedToTrash(benchmark::State &state)
{
    const LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    // The cloud queue is written through the program's shared connection, the model's own as in the
    // program: on a connection of its own the model's transaction would lock the queue's writes out.
    QSqlDatabase master = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromLatin1(XADBHelper::masterConnectionName()));
    master.setDatabaseName(b.db.databaseName());
    if (!master.open())
        state.SkipWithError("no shared connection");
    exec(b.handle, "drop table if exists temp.bulkmoved");
    exec(b.handle, (std::string("create temp table bulkmoved as ") + kCompleted).c_str());
    exec(b.handle, "delete from aisynclog");
    exec(b.handle, "delete from aisyncdispatch");
    {
        ProjectListModel model(master, QString(), QString(), 1, 3, ProjectListModel::ProjectsModel);
        XAPrivateCloudSyncController controller;
        model.setSyncController(&controller);
        double modelSeconds = 0;
        double plainSeconds = 0;
        size_t tasks = 0;
        for (auto _ : state) {
            const double m0 = cpuSeconds();
            const bool moved = model.moveAllCompletedToTrash();
            const double m1 = cpuSeconds();
            if (!moved)
                state.SkipWithError("the command failed");
            undo(b.handle);
            const double p0 = cpuSeconds();
            tasks = plainMove(b.handle);
            const double p1 = cpuSeconds();
            undo(b.handle);
            modelSeconds += m1 - m0;
            plainSeconds += p1 - p0;
            state.SetIterationTime(m1 - m0);
        }
        state.counters["tasks"] = double(tasks);
        reportRatio(state, modelSeconds, plainSeconds);
    }
    master.close();
    master = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()));
}

BENCHMARK(BM_MoveAllCompletedToTrash)->Apply(smallSizes);
BENCHMARK(BM_MoveAllCompletedToTrash)->Apply(largeSize);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_librarybulk"));
    return BenchSupport::runBenchmarks(argc, argv);
}
