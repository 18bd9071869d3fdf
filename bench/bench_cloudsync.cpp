// The cloud sync's bulk work on a library of 20 000 tasks.
//
//   CloudMergeQueue  processCloudMergeList: every row of the six merge tables queued as an INSERT
//                    in one transaction; plain: the same rows with one "insert ... select" per
//                    table through SQLite's C API in one transaction. Reports rows, model_ms,
//                    plain_ms (CPU per operation) and ratio = model / plain.
//   CloudPullRecords/N  a pull of N changed tasks against a local HTTPS double of the service
//                    whose replies are made before the run: check, list, then N record fetches
//                    and writes, one after the other, without the step delay. Wall time; the
//                    complexity line tells whether it grows linearly with N, and ms_per_record
//                    what one record costs.
//   CloudChangeWhileFailing  a local change queued while the service fails, with every merge row
//                    queued and 1000 records set aside: dispatchSyncRequest queues it and
//                    refreshes the cloud status (the count of changes waiting). plain: the same
//                    insert and the count of the waiting changes through SQLite's C API. Reports
//                    queued, model_ms, plain_ms (CPU per change) and ratio = model / plain.
//   CloudQueueWhileFailing/N  the same on a library of N tasks, never analysed, and the set-aside
//                    changes read again as after a push that confirmed one of them (setAsideCount);
//                    plain: the insert, the count of the waiting changes and the check of the
//                    set-aside rows still queued, by their ids. With every row of the library
//                    queued, what a change costs should not grow with it.
// Run: scripts/bench, or bench_cloudsync --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "cloudservicedouble.h"
#include "dbhandler.h"
#include "json.h"
#include "localtimezone.h"
#include "statementcache.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace BenchSupport;

constexpr int kTasks = 20000;

QString path(const QString &name)
{
    return folder().path() + QLatin1Char('/') + name;
}

// The library on "MASTER", opened as the program opens its own.
void prepareLibrary()
{
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());
    QSqlDatabase db = openLaidOutDatabase(name, path(QStringLiteral("library.pldb")));
    fillLibrary(sqliteHandle(db), kTasks, QDateTime::currentDateTime());
}

void setAccount(const QString &server)
{
    QSettings settings;
    settings.setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("bench-token"));
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), server);
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("2024-01-05 10:00:00.123 +0000/DESKTOP/bench"));
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), QStringLiteral("1"));
}

void BM_CloudMergeQueue(benchmark::State &state)
{
    QSqlDatabase db = XADBHelper::masterDatabase();
    sqlite3 *handle = sqliteHandle(db);
    setAccount(QStringLiteral("127.0.0.1:1"));
    XAPrivateCloudSyncController controller;
    std::string plain = "begin;";
    for (const QString &table : XAPrivateCloudSyncController::mergeTables())
        plain += "insert into aisyncdispatch (action, tablename, uid) select 'INSERT', '" + table.toStdString()
            + "', uid from " + table.toStdString() + " order by id;";
    plain += "commit;";
    double modelSeconds = 0;
    double plainSeconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        if (!controller.processCloudMergeList())
            state.SkipWithError("merge failed");
        const double m1 = cpuSeconds();
        rows = XADBHelper::getValueFromSQL(QStringLiteral("select count(*) from aisyncdispatch")).toInt();
        exec(handle, "delete from aisyncdispatch");
        const double p0 = cpuSeconds();
        exec(handle, plain.c_str());
        const double p1 = cpuSeconds();
        exec(handle, "delete from aisyncdispatch");
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    const double iterations = double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

QByteArray compact(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

void BM_CloudPullRecords(benchmark::State &state)
{
    const int count = int(state.range(0));
    CloudServiceDouble service;
    setAccount(service.server());

    // Every reply made before the run: the check, the list and one record per changed task.
    QVariantList entries;
    QHash<QString, QByteArray> records;
    for (int i = 0; i < count; ++i) {
        const QString uid = QStringLiteral("PULLED-%1").arg(i);
        entries << QVariantMap { { "id", i + 1 },         { "tablename", "aiitems" }, { "uid", uid },
                                 { "syncpartner", "PHONE" }, { "changetype", "UPDATE" }, { "ownerdbname", "" } };
        const QVariantMap task { { "id", 900000 + i },
                                 { "uid", uid },
                                 { "aiprojects_uid", "GLOBAL INBOX" },
                                 { "name", QStringLiteral("Pulled task %1 with a name of ordinary length").arg(i) },
                                 { "priority", 1 + i % 3 },
                                 { "review_dt", i % 3 == 0 ? QStringLiteral("2026-03-01 09:00:00 +0000") : QString() },
                                 { "comment", i % 2 == 0 ? QStringLiteral("<p>Notes of %1</p>").arg(i) : QString() },
                                 { "repeatpattern", "" },
                                 { "deleted_flag", 0 } };
        records.insert(uid, compact({ { "success", true },
                                      { "ACTION", "UPDATE" },
                                      { "ACTIONTABLE", "aiitems" },
                                      { "ACTIONUID", uid },
                                      { "record", QVariantList { task } } }));
    }
    service.setReply(QStringLiteral("updatecheck.php"), compact({ { "success", true }, { "updates", count }, { "sharedupdates", 0 } }));
    service.setReply(QStringLiteral("updatelist.php"), compact({ { "success", true }, { "list", entries } }));
    service.setResponder([&records](const CloudServiceDouble::Request &request) {
        CloudServiceDouble::Reply reply;
        reply.body = records.value(request.item(QStringLiteral("UID")));
        return reply;
    });

    XAPrivateCloudSyncController controller;
    controller.setStepDelay(0);
    controller.setOnlineCheck([]() { return true; });
    QEventLoop loop;
    QObject::connect(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    guard.setInterval(600000);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    double seconds = 0;
    for (auto _ : state) {
        QSettings().remove(QStringLiteral("prefPrivateCloudLastSyncID"));
        XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitems where uid like 'PULLED-%'"));
        QElapsedTimer clock;
        clock.start();
        controller.checkCloudForUpdates();
        guard.start();
        loop.exec();
        guard.stop();
        const double elapsed = clock.nsecsElapsed() * 1e-9;
        if (QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt() != count)
            state.SkipWithError("pull did not finish");
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.SetComplexityN(count);
    state.counters["ms_per_record"] = seconds / double(state.iterations()) / count * 1e3;
}

// Every row of the merge tables queued as a change, the first 1 000 of the tasks' set aside.
void queueLibraryWithSetAside(sqlite3 *handle)
{
    exec(handle, "begin");
    for (const QString &table : XAPrivateCloudSyncController::mergeTables()) {
        // The table name comes from the controller's fixed list; the value is bound.
        const std::string queue = "insert into aisyncdispatch (action, tablename, uid) select 'UPDATE', ?, uid from "
            + table.toStdString() + " order by id";
        Statement(handle, queue.c_str()).text(1, table.toStdString()).run();
    }
    exec(handle, "insert into aiconfig (ckey, value) select 'cloudsync.setaside.' || id, 'refused' from aisyncdispatch "
                 "where tablename = 'aiitems' order by id limit 1000");
    exec(handle, "commit");
}

// The account on a service that answers every request with 503.
void failingService(CloudServiceDouble &service)
{
    service.setResponder([](const CloudServiceDouble::Request &) {
        CloudServiceDouble::Reply reply;
        reply.status = 503;
        return reply;
    });
    setAccount(service.server());
}

// The controller's first push fails: from then on every change refreshes the status.
void failFirstPush(XAPrivateCloudSyncController &controller, benchmark::State &state)
{
    controller.setOnlineCheck([]() { return true; });
    QEventLoop loop;
    QObject::connect(&controller, &XAPrivateCloudSyncController::cloudSyncFailed, &loop, &QEventLoop::quit);
    controller.dispatchProcessNextPushRequest();
    loop.exec();
    if (controller.statusText().isEmpty())
        state.SkipWithError("no failure shown");
}

// The library's merge rows queued with 1 000 set aside, and a controller whose first push failed
// against a service that answers 503.
struct FailingSync
{
    CloudServiceDouble service;
    std::unique_ptr<XAPrivateCloudSyncController> controller;
    FailingSync(sqlite3 *handle, benchmark::State &state)
    {
        queueLibraryWithSetAside(handle);
        failingService(service);
        controller = std::make_unique<XAPrivateCloudSyncController>();
        failFirstPush(*controller, state);
    }
};

// The changes waiting to be sent: the whole queue less its set-aside rows.
const char kWaitingCount[] = "select (select count(*) from aisyncdispatch) - (select count(*) from aisyncdispatch where id in "
                             "(select cast(substr(ckey, 20) as integer) from aiconfig where ckey like 'cloudsync.setaside.%'))";

// Each iteration queues a change of the library's last task through the controller, which
// refreshes the status (and reads the set-aside changes again when asked), then makes the same
// insert and the plain reads through SQLite's C API; each side's row is taken out again. Returns
// the set-aside count last read.
int changesWhileFailing(benchmark::State &state, XAPrivateCloudSyncController &controller, sqlite3 *handle,
                        const std::vector<PlainStatement> &plain, bool readSetAside)
{
    const QString uid = XADBHelper::getValueFromSQL(QStringLiteral("select uid from aiitems order by id desc limit 1")).toString();
    Statement plainInsert(handle, "insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', ?)");
    double modelSeconds = 0;
    double plainSeconds = 0;
    int setAside = -1;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        if (!controller.dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid))
            state.SkipWithError("not queued");
        if (readSetAside)
            setAside = controller.setAsideCount();
        const double m1 = cpuSeconds();
        exec(handle, "delete from aisyncdispatch where id = (select max(id) from aisyncdispatch)");
        const double p0 = cpuSeconds();
        plainInsert.text(1, uid.toStdString()).run();
        plainRead(handle, plain);
        const double p1 = cpuSeconds();
        exec(handle, "delete from aisyncdispatch where id = (select max(id) from aisyncdispatch)");
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    state.counters["queued"] = XADBHelper::getValueFromSQL(QStringLiteral("select count(*) from aisyncdispatch")).toInt();
    reportRatio(state, modelSeconds, plainSeconds);
    return setAside;
}

void BM_CloudChangeWhileFailing(benchmark::State &state)
{
    sqlite3 *handle = sqliteHandle(XADBHelper::masterDatabase());
    FailingSync sync(handle, state);
    changesWhileFailing(state, *sync.controller, handle, { { kWaitingCount, {} } }, false);
    exec(handle, "delete from aisyncdispatch; delete from aiconfig where ckey like 'cloudsync.%';");
}

void BM_CloudQueueWhileFailing(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    // The master connection on a library of that size, for this case only.
    LibraryDatabase &library = libraryDatabase(tasks);
    const QString file = library.db.databaseName();
    openMasterDatabase(file);
    sqlite3 *handle = sqliteHandle(XADBHelper::masterDatabase());
    {
        FailingSync sync(handle, state);
        const std::vector<PlainStatement> plain = {
            { kWaitingCount, {} },
            { "select ckey from aiconfig where ckey like 'cloudsync.setaside.%' and cast(substr(ckey, 20) as integer) not in "
              "(select id from aisyncdispatch where id in (select cast(substr(ckey, 20) as integer) from aiconfig "
              "where ckey like 'cloudsync.setaside.%'))",
              {} },
            { "select distinct tablename, uid from aisyncdispatch where id in (select cast(substr(ckey, 20) as integer) "
              "from aiconfig where ckey like 'cloudsync.setaside.%')",
              {} },
        };
        if (changesWhileFailing(state, *sync.controller, handle, plain, true) != 1000)
            state.SkipWithError("the set-aside changes were not counted");
    }
    exec(handle, "delete from aisyncdispatch; delete from aiconfig where ckey like 'cloudsync.%';");
    openMasterDatabase(path(QStringLiteral("library.pldb")));
}

BENCHMARK(BM_CloudQueueWhileFailing)->Arg(10000)->Arg(100000)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudChangeWhileFailing)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudMergeQueue)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudPullRecords)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->UseManualTime()
    ->MinTime(2)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    // Silence the statement and sync log.
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_cloudsync"));
    if (!CloudServiceDouble::certificatesAvailable()) {
        std::fprintf(stderr, "no TLS or no openssl tool for the test certificate\n");
        return 1;
    }
    CloudServiceDouble::trustTestCertificate();
    prepareLibrary();
    return BenchSupport::runBenchmarks(argc, argv);
}
