// The day's reminders following a change, beside a plain read of the written row through SQLite's
// C API, on libraries of 1 000 and 100 000 tasks shaped like a user's file (benchlibrary.h), never
// analysed. The queue is read whole once; then each iteration writes a change with its change-log
// row and lets the reminders follow it:
//   BM_FollowChange/<tasks>/0   a task with a reminder today renamed
//   BM_FollowChange/<tasks>/1   that task's project renamed
// Each reports follow_ms (CPU of the update alone), read_all (1 when it read the whole day again),
// queue (the day's events) and plain_ms (the written row read through the C API).
// Run: scripts/bench, or bench_reminders --benchmark_counters_tabular=true

#include "benchlibrary.h"

#include "localtimezone.h"
#include "xadbhelper.h"
#include "xaloadremindersfromdatabase.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using namespace BenchSupport;

void BM_FollowChange(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const bool project = state.range(1) == 1;
    libraryDatabase(tasks);
    openMasterDatabase(folder().path() + QStringLiteral("/library%1.pldb").arg(tasks));
    XALoadRemindersFromDatabase reminders;
    // Before the day's first date: nothing falls due while the figures are taken.
    const QDateTime now(QDate::currentDate(), QTime(0, 0, 1));
    reminders.setClock([now] { return now; });
    reminders.registerNotifications();
    QString task;
    QString owner;
    for (const ActionModel::NotificationEvent &event : reminders.queue()) {
        if (!event.projectUID.isEmpty() && !event.projectUID.startsWith(QLatin1String("GLOBAL"))) {
            task = event.uid;
            owner = event.projectUID;
            break;
        }
    }
    if (task.isEmpty()) {
        state.SkipWithError("no reminder today in a project");
        return;
    }
    const QString table = project ? QStringLiteral("aiprojects") : QStringLiteral("aiitems");
    const QString uid = project ? owner : task;
    const QString sql = QStringLiteral("update ") + table + QStringLiteral(" set name=? where uid=?");
    sqlite3 *plain = sqliteHandle(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName())));
    const std::vector<PlainStatement> read { { project ? "select * from aiprojects where uid=?" : "select * from aiitems where uid=?",
                                               { uid } } };
    double followSeconds = 0;
    double plainSeconds = 0;
    int readAll = 0;
    int turn = 0;
    for (auto _ : state) {
        if (!XADBHelper::runSQLWithChangeLog(sql, QStringLiteral("UPDATE"), table, uid,
                                             { QStringLiteral("Renamed %1").arg(++turn), uid })) {
            state.SkipWithError("the change was not written");
            return;
        }
        const double t0 = cpuSeconds();
        reminders.followChanges();
        const double t1 = cpuSeconds();
        plainRead(plain, read);
        const double t2 = cpuSeconds();
        followSeconds += t1 - t0;
        plainSeconds += t2 - t1;
        readAll += reminders.lastUpdateReadAll() ? 1 : 0;
        state.SetIterationTime(t1 - t0);
    }
    const double iterations = double(state.iterations());
    state.counters["follow_ms"] = followSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["read_all"] = readAll / iterations;
    state.counters["queue"] = reminders.queue().size();
}

BENCHMARK(BM_FollowChange)
    ->ArgsProduct({ { 1000, 100000 }, { 0, 1 } })
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_reminders"));
    return BenchSupport::runBenchmarks(argc, argv);
}
