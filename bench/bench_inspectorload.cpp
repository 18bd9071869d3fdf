// Loading a task into the task inspector: the map controller writes the task's values into the
// real inspector QML and runs its load, as on every selection step and after every field write.
//
// One SQLite file holds a project of 500 tasks; the shown task has a note, a review date, a repeat
// rule, start and due dates, 10 context and participant assignments, 3 attachments and 100
// progress reports. The controller stands on the recording scene of the map tests; the inspector
// is the program's own QML in an engine of its own. All times are CPU time of the GUI thread.
//   BM_InspectorFirstLoad  one load into a new inspector
//     load_ms          milliseconds of that load
//   BM_InspectorLoads      200 loads in a row, the shown task and its neighbour in turn
//     load_ms          milliseconds per load
//     plain_ms         milliseconds per load of a plain SQLite C API read of what a load shows
//                      (the task row, its assignments, attachments and progress reports)
//     plain_ratio      load time / plain read time
//     kept_models      progress logs the controller still holds after the 200 loads
//   BM_InspectorLargeText  argument: what is large in the shown task (0 a title of 1.5 MB on one
//                          line, 1 a note of 10 MB in lines); 20 loads of it, each after a load of
//                          its ordinary neighbour, in a window of 320 by 900, each load timed to
//                          its first complete frame
//     load_ms          milliseconds per load and frame of the large task
//     ordinary_ms      milliseconds per load of the neighbour, measured beside it
//     ordinary_ratio   load_ms / ordinary_ms
// Run: bench_inspectorload --benchmark_min_time=1

#include "../tests/mapview/inspectorhost.h"
#include "../tests/mapview/mapfixtureurls.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchquickdatabase.h"
#include "progressmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The artwork bundle is named here so that the linker keeps it.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
}

namespace {

using namespace BenchSupport;

const char *const kShown = "P-T0";
const char *const kNeighbour = "P-T1";
const char *const kLargeTitle = "P-T2";
const char *const kLargeNote = "P-T3";

// Text as an import or a sync pull can bring it: a title of one long line, a note of many lines.
std::string largeText(size_t bytes, const std::string &piece)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    text.resize(bytes);
    return text;
}

void fill(sqlite3 *db)
{
    exec(db, "begin");
    exec(db, "insert into aiprojects (uid, name, category) values ('P', 'Garden', 0)");
    sqlite3_stmt *task = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into aiitems (uid, name, aiprojects_uid, comment, delegatedto, review_dt, start_dt, "
                       "end_dt, repeat, duration, priority, progresspercent, created_dt) "
                       "values (?, ?, 'P', ?, ?, ?, ?, ?, ?, ?, 2, 40, ?)",
                       -1, &task, nullptr);
    const std::string created = XAHelper::currentStoredDateTimeText().toStdString();
    const std::string largeTitle = largeText(1500 * 1000, "Minutes of the long meeting about the garden ");
    const std::string largeNote = largeText(10 * 1024 * 1024, "A line of the imported mail that goes on\n");
    for (int i = 0; i < 500; ++i) {
        const std::string uid = "P-T" + std::to_string(i);
        const bool rich = i == 0;
        const std::string title = uid == kLargeTitle ? largeTitle : "Task number " + std::to_string(i);
        sqlite3_bind_text(task, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(task, 2, title.c_str(), int(title.size()), SQLITE_TRANSIENT);
        if (rich) {
            sqlite3_bind_text(task, 3, "<p>Ask the plumber about the <b>boiler</b> and the radiator</p>", -1,
                              SQLITE_STATIC);
            sqlite3_bind_text(task, 4, "1", -1, SQLITE_STATIC);
            sqlite3_bind_text(task, 5, "2030-03-05 08:00:00 +0000", -1, SQLITE_STATIC);
            sqlite3_bind_text(task, 6, "2030-03-01 08:00:00 +0000", -1, SQLITE_STATIC);
            sqlite3_bind_text(task, 7, "2030-03-09 08:00:00 +0000", -1, SQLITE_STATIC);
            sqlite3_bind_text(task, 8, "w01:0100000", -1, SQLITE_STATIC);
            sqlite3_bind_int(task, 9, 95);
        } else {
            for (int column = 3; column <= 9; ++column)
                sqlite3_bind_null(task, column);
            if (uid == kLargeNote)
                sqlite3_bind_text(task, 3, largeNote.c_str(), int(largeNote.size()), SQLITE_STATIC);
        }
        sqlite3_bind_text(task, 10, created.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(task);
        sqlite3_reset(task);
    }
    sqlite3_finalize(task);
    const char *roles[] = { "", "", "", "", "", "R", "A", "C", "I", "R" };
    sqlite3_stmt *context = nullptr;
    sqlite3_prepare_v2(db, "insert into aicontexts (uid, subject, deleted_flag) values (?, ?, 0)", -1, &context,
                       nullptr);
    sqlite3_stmt *assignment = nullptr;
    sqlite3_prepare_v2(db, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, 'P-T0', ?, ?)", -1,
                       &assignment, nullptr);
    for (int i = 0; i < 10; ++i) {
        const std::string uid = "C" + std::to_string(i);
        sqlite3_bind_text(context, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(context, 2, ("Person " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(context);
        sqlite3_reset(context);
        sqlite3_bind_text(assignment, 1, ("A" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(assignment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(assignment, 3, roles[i], -1, SQLITE_STATIC);
        sqlite3_step(assignment);
        sqlite3_reset(assignment);
    }
    sqlite3_finalize(context);
    sqlite3_finalize(assignment);
    sqlite3_stmt *attachment = nullptr;
    sqlite3_prepare_v2(db, "insert into aiattachments (uid, itemuid, link, att_type) values (?, 'P-T0', ?, 'URL')", -1,
                       &attachment, nullptr);
    for (int i = 0; i < 3; ++i) {
        sqlite3_bind_text(attachment, 1, ("AT" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(attachment, 2, ("https://example.org/" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(attachment);
        sqlite3_reset(attachment);
    }
    sqlite3_finalize(attachment);
    sqlite3_stmt *progress = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, progresspercent, "
                       "entrydts) values (?, 'P-T0', 'me@example.org', ?, '', ?, ?)",
                       -1, &progress, nullptr);
    for (int i = 0; i < 100; ++i) {
        char when[32];
        std::snprintf(when, sizeof when, "2024-%02d-%02d 10:%02d:00 +0000", 1 + i / 28, 1 + i % 28, i % 60);
        sqlite3_bind_text(progress, 1, ("PR" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(progress, 2, ("Report " + std::to_string(i) + ": fence painted on one side").c_str(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(progress, 3, i);
        sqlite3_bind_text(progress, 4, when, -1, SQLITE_TRANSIENT);
        sqlite3_step(progress);
        sqlite3_reset(progress);
    }
    sqlite3_finalize(progress);
    exec(db, "commit");
}

// What one load shows, read with SQLite's C API alone.
std::vector<PlainStatement> plainStatements(const char *uid)
{
    return {
        { "select name, type, uid, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, task_type, "
          "comment, review_dt, consulted, deleted_flag, repeat, duration, super_uid, protectionlevel, "
          "progresspercent, repeat_super_uid, repeat_dt, created_dt from aiitems where uid = ?",
          { uid } },
        { "select c.contextuid, c.type, x.subject from aiitemcontext c join aicontexts x on x.uid = c.contextuid "
          "where c.itemuid = ? and (c.deleted_flag is null or c.deleted_flag = 0) order by c.type desc, x.subject",
          { uid } },
        { "select count(*) from aiattachments where itemuid = ?", { uid } },
        { "select uid, itemuid, processedby, results, nextsteps, progresspercent, entrydts from aiitemprogress "
          "where itemuid = ? order by entrydts desc",
          { uid } },
        { "select name, informonprogress, publish_flag from aiprojects where uid = 'P'", {} },
    };
}

struct Scene
{
    QQmlApplicationEngine mapEngine;
    MapFixtureURLs urls;
    std::unique_ptr<AIActionMapWidget> map;
    std::unique_ptr<ActionModel> model;
    QQmlEngine inspectorEngine;

    Scene()
    {
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        mapEngine.setUrlInterceptor(&urls);
        mapEngine.load(QUrl(QStringLiteral("qrc:/mapfixtures/MapScene.qml")));
        QObject *root = mapEngine.rootObjects().value(0);
        if (!root)
            std::abort();
        map = std::make_unique<AIActionMapWidget>();
        map->startupFinised();
        map->initSceneView(&mapEngine, root);
        map->setReadOnly(false);
        model = std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")), QStringLiteral("P"),
                                              ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1,
                                              0, QString(), QString(), 4, 2, 0, 7, -1, -1, 0, false);
        map->setCurrentProjectUID(QStringLiteral("P"), ActionModel::LoadByProjectUID);
        map->setModel(model.get());
        QCoreApplication::processEvents();
        inspectorEngine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), map.get());
        inspectorEngine.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    }

    QObject *makeHost()
    {
        QQmlComponent component(&inspectorEngine);
        component.setData(kInspectorHostQml, QUrl(QStringLiteral("qrc:/bench_inspectorload/Host.qml")));
        QObject *host = component.create();
        if (!host) {
            std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
            std::abort();
        }
        return host;
    }

    void load(QObject *host, const char *uid)
    {
        auto *inspector = host->property("inspector").value<QQuickItem *>();
        map->loadValuesInNode(inspector, QString(), model->indexForUID(QString::fromLatin1(uid), QString()), true);
    }
};

Scene &scene()
{
    static Scene *instance = new Scene;
    return *instance;
}

void settle(Scene &s)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    s.inspectorEngine.collectGarbage();
}

void BM_InspectorFirstLoad(benchmark::State &state)
{
    Scene &s = scene();
    double seconds = 0;
    for (auto _ : state) {
        std::unique_ptr<QObject> host(s.makeHost());
        settle(s);
        const double start = cpuSeconds();
        s.load(host.get(), kShown);
        const double load = cpuSeconds() - start;
        state.SetIterationTime(load);
        seconds += load;
        host.reset();
        settle(s);
    }
    state.counters["load_ms"] = seconds * 1e3 / double(state.iterations());
}
BENCHMARK(BM_InspectorFirstLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_InspectorLoads(benchmark::State &state)
{
    Scene &s = scene();
    std::unique_ptr<QObject> host(s.makeHost());
    s.load(host.get(), kShown);
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    const std::vector<PlainStatement> shown = plainStatements(kShown);
    const std::vector<PlainStatement> neighbour = plainStatements(kNeighbour);
    double seconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        settle(s);
        double start = cpuSeconds();
        for (int i = 0; i < 100; ++i) {
            s.load(host.get(), kNeighbour);
            s.load(host.get(), kShown);
        }
        const double loads = cpuSeconds() - start;
        state.SetIterationTime(loads);
        seconds += loads;

        start = cpuSeconds();
        for (int i = 0; i < 100; ++i) {
            benchmark::DoNotOptimize(plainRead(handle, neighbour));
            benchmark::DoNotOptimize(plainRead(handle, shown));
        }
        plainSeconds += cpuSeconds() - start;
    }
    settle(s);
    const double perLoad = 1.0 / double(state.iterations()) / 200.0;
    state.counters["load_ms"] = seconds * 1e3 * perLoad;
    state.counters["plain_ms"] = plainSeconds * 1e3 * perLoad;
    state.counters["plain_ratio"] = seconds / plainSeconds;
    state.counters["kept_models"] = double(s.map->findChildren<ProgressModel *>().size());
}
BENCHMARK(BM_InspectorLoads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InspectorLargeText(benchmark::State &state)
{
    Scene &s = scene();
    const char *large = state.range(0) == 0 ? kLargeTitle : kLargeNote;
    QQuickWindow window;
    window.resize(320, 900);
    std::unique_ptr<QObject> host(s.makeHost());
    auto *item = qobject_cast<QQuickItem *>(host.get());
    item->setParentItem(window.contentItem());
    window.show();
    // A load as the user sees it: the values, then the frame that shows them.
    const auto loadAndShow = [&](const char *uid) {
        const double start = cpuSeconds();
        s.load(host.get(), uid);
        benchmark::DoNotOptimize(window.grabWindow());
        return cpuSeconds() - start;
    };
    loadAndShow(large);
    double seconds = 0;
    double ordinarySeconds = 0;
    for (auto _ : state) {
        settle(s);
        double loads = 0;
        for (int i = 0; i < 20; ++i) {
            ordinarySeconds += loadAndShow(kNeighbour);
            loads += loadAndShow(large);
        }
        state.SetIterationTime(loads);
        seconds += loads;
    }
    host.reset();
    settle(s);
    const double perLoad = 1.0 / double(state.iterations()) / 20.0;
    state.counters["load_ms"] = seconds * 1e3 * perLoad;
    state.counters["ordinary_ms"] = ordinarySeconds * 1e3 * perLoad;
    state.counters["ordinary_ratio"] = seconds / ordinarySeconds;
}
BENCHMARK(BM_InspectorLargeText)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    registerArtwork();
    return runOnQuickDatabase(argc, argv, "bench_inspectorload", "inspector.pldb", fill);
}
