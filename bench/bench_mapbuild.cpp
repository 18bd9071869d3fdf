// Building the map of a list beside creating the same number of bare node items.
//
// One SQLite file holds a project per size (100, 1 000 and 5 000 tasks: a third of them subtasks,
// every third with a context, every fifth with an HTML note, every tenth with an attachment). The
// map controller builds each in the mind-map, work-breakdown and tree-list styles, in two families:
//   BM_MapBuild           on the recording fixture QML of the map tests, whose node items stand
//                         for the real ones; the bare items are the same fixture made in the
//                         engine's root context;
//   BM_MapBuildRealItems  on the program's own node, line and pill items (its artwork and theme
//                         registered as the program does); the bare items are the program's node
//                         component made in one context that carries the names a node's context
//                         gives it (made once), so each bare item is complete.
// The map makes items only for the nodes in and near its view (800 by 600): a build places every
// node and makes the items of the first screens.
// Each benchmark reports
//   nodes         nodes placed per build
//   items         items made per build
// All times are CPU time of the GUI thread, so other load on the machine does not count; freed
// memory stays with the process, so that no phase pays page faults for what another gave back.
//   build_us_node microseconds per node of the whole build (old map deleted, new one made)
//   bare_us_item  microseconds per item of the same node component made and deleted bare (in an
//                 item of their own beside the map container)
//   ratio         build time / bare time of as many items as the build makes
//   plain_us_node microseconds per task of a plain SQLite C API read of what the build shows (the
//                 task rows with every column the nodes use, their contexts and attachment counts)
//   plain_ratio   build time / plain read time
// Run: bench_mapbuild --benchmark_min_time=1

#include "../tests/mapview/mapfixtureurls.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchmapscene.h"
#include "benchmaptree.h"
#include "benchsupport.h"
#include "mapnodecontext.h"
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

#include <cstdio>
#include <cstdlib>
#include <memory>

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

using namespace BenchSupport;

const int kSizes[] = { 100, 1000, 5000 };

// The rows a node shows, read with SQLite's C API alone: the floor under any build of the map.
std::vector<PlainStatement> plainStatementsFor(int size)
{
    const QString project = QStringLiteral("P%1").arg(size);
    return {
        { "select name, type, uid, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, task_type, "
          "comment, review_dt, consulted, deleted_flag, repeat, duration, super_uid, protectionlevel, "
          "progresspercent, repeat_super_uid, repeat_dt, created_dt from aiitems where aiprojects_uid = ? "
          "and (deleted_flag is null or deleted_flag = 0) and (completed_dt is null or completed_dt = '') "
          "order by super_uid, uid",
          { project } },
        { "select c.itemuid, c.contextuid, c.type, x.subject from aiitemcontext c join aicontexts x "
          "on x.uid = c.contextuid join aiitems i on i.uid = c.itemuid where i.aiprojects_uid = ?",
          { project } },
        { "select a.itemuid, count(*) from aiattachments a join aiitems i on i.uid = a.itemuid "
          "where i.aiprojects_uid = ? group by a.itemuid",
          { project } },
        { "select name, category, status, runstatus, flagged from aiprojects where uid = ?", { project } },
    };
}

// The two timed phases, kept out of line so that a profiler can collect either alone
// (valgrind --tool=callgrind --toggle-collect='*rebuildMap*' or '*remakeBareItems*').
Q_NEVER_INLINE void rebuildMap(AIActionMapWidget &map)
{
    map.reload(false);
}

Q_NEVER_INLINE void remakeBareItems(QQmlComponent &component, QQmlContext *context, QQuickItem *holder, int count,
                                     QVector<QQuickItem *> &items)
{
    qDeleteAll(items);
    items.clear();
    for (int i = 0; i < count; ++i) {
        auto *item = qobject_cast<QQuickItem *>(component.create(context));
        item->setParentItem(holder);
        items.append(item);
    }
}

// What the program's event loop does after a build: the calls the new items queued, one frame of
// the window (layout pass, scene graph sync and drawing), and what that frame queued. Items deleted
// later then hold no queued events, each of which would be searched for in the whole queue.
void settle(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window->grabWindow());
    QCoreApplication::processEvents();
}

// A context that gives the names a task node's context gives it, with the values of node's: what
// the bare items of the real family are made in.
QQmlContext *nodeLikeContext(QQmlEngine &engine, QQuickItem *node)
{
    const MapNodeContext *names = nullptr;
    for (QQmlContext *context = qmlContext(node); context && !names; context = context->parentContext())
        names = qobject_cast<const MapNodeContext *>(context->contextObject());
    if (!names)
        std::abort();
    auto shared = std::make_shared<MapNodeContext::Shared>();
    shared->globalsHandler = names->globalsHandler();
    shared->handler = names->handler();
    shared->window = names->window();
    shared->previewLines = names->previewLines();
    shared->platformID = names->platformID();
    shared->currentProjectType = names->currentProjectType();
    shared->displayDateSetting = names->displayDateSetting();
    shared->mapContainer = names->mapContainer();
    auto *context = new QQmlContext(engine.rootContext(), &engine);
    context->setContextObject(new MapNodeContext(shared, names->itemType(), names->itemUID(),
                                                 names->itemProjectUID(), context));
    return context;
}

void measureBuild(benchmark::State &state, Scene &s, bool realItems)
{
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(0));
    const int size = int(state.range(1));
    std::unique_ptr<ActionModel> model = modelFor(size);
    s.map->setMapStyle(style, false);
    s.map->setCurrentProjectUID(model->selectedProjectUID(), ActionModel::LoadByProjectUID);
    s.map->setModel(model.get());
    QCoreApplication::processEvents();
    const int nodes = s.map->nodeCount();
    const int madeItems = s.map->nodes().size();

    QQmlComponent bare(&s.engine,
                       QUrl(style > AIActionMapWidget::XA_MapStyle_WBS ? QStringLiteral("qrc:/QMLUI/Map/ItemViewTree.qml")
                                                                     : QStringLiteral("qrc:/QMLUI/Map/ItemViewBasic.qml")));
    if (!bare.isReady()) {
        std::fprintf(stderr, "bench setup: %s\n", qPrintable(bare.errorString()));
        std::abort();
    }
    // The fixtures read nothing from a node's context; the real items are made in one like it.
    std::unique_ptr<QQmlContext> bareContext;
    if (realItems)
        bareContext.reset(nodeLikeContext(s.engine, s.map->nodes().value(1)));
    // The bare items hang in an item of their own in the window, outside the map's scene: taking
    // one out does not search past the map's thousands of items, and the controller's searches
    // of the scene do not walk the bare items.
    QQuickItem bareHolder;
    bareHolder.setParentItem(s.container->window()->contentItem());
    QVector<QQuickItem *> items;
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    const std::vector<PlainStatement> plain = plainStatementsFor(size);
    QQuickWindow *window = s.container->window();
    // The program's map view clips the map to its viewport; unclipped, every frame of the software
    // renderer would add each old and new node's rectangle to one dirty region (seconds per frame).
    s.container->parentItem()->setClip(true);
    // Every timed phase deletes what the one before made, as every build deletes the map before.
    remakeBareItems(bare, bareContext ? bareContext.get() : s.engine.rootContext(), &bareHolder, madeItems, items);
    settle(window);
    double buildSeconds = 0;
    double bareSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        // Each phase starts on a clean script heap, whatever the phase or case before it left.
        s.engine.collectGarbage();
        double start = cpuSeconds();
        rebuildMap(*s.map);
        const double build = cpuSeconds() - start;
        state.SetIterationTime(build);
        buildSeconds += build;
        settle(window);

        s.engine.collectGarbage();
        start = cpuSeconds();
        remakeBareItems(bare, bareContext ? bareContext.get() : s.engine.rootContext(), &bareHolder, madeItems, items);
        bareSeconds += cpuSeconds() - start;
        settle(window);

        start = cpuSeconds();
        benchmark::DoNotOptimize(plainRead(handle, plain));
        plainSeconds += cpuSeconds() - start;
    }
    qDeleteAll(items);
    s.map->setModel(nullptr);
    QCoreApplication::processEvents();
    const double iterations = double(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["items"] = madeItems;
    state.counters["build_us_node"] = buildSeconds * 1e6 / iterations / nodes;
    state.counters["bare_us_item"] = bareSeconds * 1e6 / iterations / madeItems;
    state.counters["ratio"] = buildSeconds / bareSeconds;
    state.counters["plain_us_node"] = plainSeconds * 1e6 / iterations / nodes;
    state.counters["plain_ratio"] = buildSeconds / plainSeconds;
}

void BM_MapBuild(benchmark::State &state)
{
    measureBuild(state, scene(), false);
}

void BM_MapBuildRealItems(benchmark::State &state)
{
    measureBuild(state, realItemScene(), true);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int style : { 0, 1, 2 }) {
        for (int size : kSizes)
            benchmark->Args({ style, size });
    }
}

BENCHMARK(BM_MapBuild)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapBuildRealItems)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    registerArtwork();
    XAStartup::registerThemeSingleton();
    return BenchSupport::runMapBenchmarks(argc, argv, "bench_mapbuild", kSizes);
}
