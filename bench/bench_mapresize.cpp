// Dragging a dock grip across a tree list: every width change of the map's scroll view asks the
// map controller to fit the map again; the controller coalesces a burst into one layout.
//
// One SQLite file holds a project of 1 000 and one of 5 000 tasks (a third of them subtasks, every
// third with a context, every fifth with a note, every tenth with an attachment), shown as a tree
// list on the recording fixture QML of the map tests. Each iteration moves the grip 60 times (the
// viewport one pixel wider each time, events processed between moves) and waits for the map to
// settle. Each benchmark reports
//   rows            tree rows of the list
//   layouts         fits of the whole map per drag (at most 2)
//   drag_ms         wall time of a drag until the map has settled, the settle wait included
//   layout_ms       one fit of the whole map on its own
//   plain_ms        a plain SQLite C API read of the list's rows, for scale
// Run: bench_mapresize --benchmark_min_time=1

#include "../tests/mapview/mapfixtureurls.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace BenchSupport;
using Clock = std::chrono::steady_clock;

const int kSizes[] = { 1000, 5000 };
const int kGripMoves = 60;

void fillDatabase(sqlite3 *db)
{
    exec(db, "begin");
    exec(db, "insert into aicontexts (uid, subject, deleted_flag) values ('CTX', 'Colleague', 0)");
    sqlite3_stmt *project = nullptr;
    sqlite3_stmt *task = nullptr;
    sqlite3_stmt *assignment = nullptr;
    sqlite3_stmt *attachment = nullptr;
    sqlite3_prepare_v2(db, "insert into aiprojects (uid, name, category) values (?, ?, 0)", -1, &project, nullptr);
    sqlite3_prepare_v2(db,
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid, comment, delegatedto, review_dt, "
                       "priority, created_dt) values (?, ?, ?, ?, ?, ?, ?, 1, ?)",
                       -1, &task, nullptr);
    sqlite3_prepare_v2(db, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'CTX', '')", -1,
                       &assignment, nullptr);
    sqlite3_prepare_v2(db, "insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, 'a.txt', 'URL')", -1,
                       &attachment, nullptr);
    const std::string created = XAHelper::currentStoredDateTimeText().toStdString();
    for (int size : kSizes) {
        const std::string projectUID = "P" + std::to_string(size);
        sqlite3_bind_text(project, 1, projectUID.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(project, 2, ("Project " + projectUID).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(project);
        sqlite3_reset(project);
        for (int i = 0; i < size; ++i) {
            const std::string uid = projectUID + "-T" + std::to_string(i);
            // Every third task hangs below the task before it.
            const std::string parent = i % 3 == 2 ? projectUID + "-T" + std::to_string(i - 1) : std::string();
            const bool note = i % 5 == 0;
            sqlite3_bind_text(task, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 2, ("Task number " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 3, projectUID.c_str(), -1, SQLITE_TRANSIENT);
            if (parent.empty())
                sqlite3_bind_null(task, 4);
            else
                sqlite3_bind_text(task, 4, parent.c_str(), -1, SQLITE_TRANSIENT);
            if (note) {
                const std::string html = "<p>Note <b>" + std::to_string(i) + "</b> with a few words</p>";
                sqlite3_bind_text(task, 5, html.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(task, 6, "1", -1, SQLITE_STATIC);
            } else {
                sqlite3_bind_null(task, 5);
                sqlite3_bind_null(task, 6);
            }
            sqlite3_bind_text(task, 7, created.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 8, created.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(task);
            sqlite3_reset(task);
            if (i % 3 == 0) {
                sqlite3_bind_text(assignment, 1, ("IC-" + uid).c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(assignment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(assignment);
                sqlite3_reset(assignment);
            }
            if (i % 10 == 0) {
                sqlite3_bind_text(attachment, 1, ("AT-" + uid).c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(attachment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(attachment);
                sqlite3_reset(attachment);
            }
        }
    }
    for (sqlite3_stmt *statement : { project, task, assignment, attachment })
        sqlite3_finalize(statement);
    exec(db, "commit");
}

// The scene of the map tests with a controller on it; one for the whole run.
struct Scene
{
    QQmlApplicationEngine engine;
    MapFixtureURLs urls;
    QObject *root = nullptr;
    QQuickItem *container = nullptr;
    std::unique_ptr<AIActionMapWidget> map;

    Scene()
    {
        XAStartup::registerQmlTypes();
        engine.setUrlInterceptor(&urls);
        engine.load(QUrl(QStringLiteral("qrc:/mapfixtures/MapScene.qml")));
        root = engine.rootObjects().value(0);
        if (!root)
            std::abort();
        map = std::make_unique<AIActionMapWidget>();
        map->startupFinised();
        map->initSceneView(&engine, root);
        map->setReadOnly(false);
        container = root->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    }
};

Scene &scene()
{
    static Scene *instance = new Scene;
    return *instance;
}

std::unique_ptr<ActionModel> modelFor(int size)
{
    return std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")),
                                         QStringLiteral("P%1").arg(size), ActionModel::LoadByProjectUID, QString(),
                                         QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 4, 2, 0, 7, -1, -1, 0,
                                         false);
}

// Each fit of the tree list raises and lowers the scroll view's resizing flag once.
int layoutsSoFar(QObject *scrollView)
{
    return scrollView->property("readjustingWrites").toList().size() / 2;
}

void settle(QObject *scrollView, int layoutsBefore)
{
    QElapsedTimer waited;
    waited.start();
    while (layoutsSoFar(scrollView) == layoutsBefore && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_GripDrag(benchmark::State &state)
{
    const int size = int(state.range(0));
    Scene &s = scene();
    QObject *scrollView = s.root->findChild<QObject *>(QStringLiteral("mapScrollView"));
    std::unique_ptr<ActionModel> model = modelFor(size);
    s.map->setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
    s.map->setCurrentProjectUID(model->selectedProjectUID(), ActionModel::LoadByProjectUID);
    s.map->setModel(model.get());
    QCoreApplication::processEvents();
    const int rows = s.map->nodes().size();

    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    const std::vector<PlainStatement> plain = {
        { "select name, uid, super_uid, priority, start_dt, end_dt, completed_dt, comment from aiitems "
          "where aiprojects_uid = ? order by super_uid, uid",
          { QStringLiteral("P%1").arg(size) } },
    };
    double layouts = 0;
    double dragSeconds = 0;
    double layoutSeconds = 0;
    double plainSeconds = 0;
    int width = 800;
    for (auto _ : state) {
        const int before = layoutsSoFar(scrollView);
        auto start = Clock::now();
        for (int i = 0; i < kGripMoves; ++i) {
            width += (width > 1000 ? -1 : 1);
            scrollView->setProperty("viewportWidth", width);
            s.map->mapSizeChanged();
            QCoreApplication::processEvents();
        }
        settle(scrollView, before);
        const double drag = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(drag);
        dragSeconds += drag;
        layouts += layoutsSoFar(scrollView) - before;

        width += 1;
        scrollView->setProperty("viewportWidth", width);
        start = Clock::now();
        s.map->setMapSizeByMax(-1, 0, false, false);
        layoutSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        start = Clock::now();
        benchmark::DoNotOptimize(plainRead(handle, plain));
        plainSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    s.map->setModel(nullptr);
    QCoreApplication::processEvents();
    const double iterations = double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["layouts"] = layouts / iterations;
    state.counters["drag_ms"] = dragSeconds * 1e3 / iterations;
    state.counters["layout_ms"] = layoutSeconds * 1e3 / iterations;
    state.counters["plain_ms"] = plainSeconds * 1e3 / iterations;
}
BENCHMARK(BM_GripDrag)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_mapresize"));
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QStringLiteral("/map.pldb"));
    fillDatabase(sqliteHandle(db));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
