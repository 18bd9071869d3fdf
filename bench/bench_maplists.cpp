// Lists of every length on the program's own items: what opening, selecting, completing, flagging
// and scrolling cost when the map makes items only for the rows in and near the view, and what
// mind maps and work-breakdown structures cost to place and show.
//
// One SQLite file holds a project per size (10, 100, 1 000, 5 000 and 100 000 tasks: a third of
// them subtasks, every third with a context, every fifth with an HTML note, every tenth with an
// attachment). The lists are shown in the map scene of the map tests (a view of 800 by 600) with
// the program's node, line and pill items, its artwork and theme.
//   BM_OpenList       the "Everything" list of one project's tasks in the tree list: the map built
//                     from a loaded model to its first complete frame; arguments: tasks, the view's
//                     height and width
//                       open_ms    CPU milliseconds of the map (model loaded before)
//                       model_ms   the model's own load, for comparison (not part of open_ms)
//                       nodes      rows of the list; items: items made for the first frame
//                       scene_mb   heap the open map holds (its nodes, items and scene)
//                       model_mb   heap the loaded model holds
//                       rss_mb     resident memory of the whole process with the list open
//   BM_MapFirstFrame  a project of 100 or 5 000 nodes as a mind map (0) or work-breakdown
//                     structure (1): geometry_ms with the view far from every node (only the root's
//                     item made), first_frame_ms shown at the top
//   BM_SelectTask, BM_CompleteTask, BM_FlagTask
//                     a click on a shown row, completing it and opening it again, setting and
//                     clearing its flag, each to its next frame: ms per change
//   BM_ScrollScreen   the view moved down by one screen to its next frame: ms per screen
// All times are CPU time of the GUI thread; the controller's 1 ms deferrals are waited for in
// sleep, which costs none.
// Run: bench_maplists --benchmark_min_time=1

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchmapscene.h"
#include "benchmaptree.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <memory>
#include <unistd.h>

static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

using namespace BenchSupport;

const int kSizes[] = { 10, 100, 1000, 5000, 100000 };

// The "Everything" list narrowed to one project's tasks, as the task list controller asks for it.
std::unique_ptr<ActionModel> everything(int size)
{
    return std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")),
                                         QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID,
                                         QString(), QDateTime(), QDateTime(), 7, 1, 0, QStringLiteral("P%1").arg(size),
                                         QString(), 0, 0, 0, 0, -1, -1, 0, true);
}

// Heap memory in use: what the model or the scene holds, whatever freed memory the process keeps.
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The process's resident memory, as the system counts it: code, scene, model and all; the heap a
// larger case before freed is given back first.
double residentMegabytes()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The events in hand, one frame of the window and what the frame queued.
void settle(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window->grabWindow());
    QCoreApplication::processEvents();
}

// The controller's 1 ms deferrals, waited for without spending CPU time.
void runDeferred()
{
    for (int i = 0; i < 3; ++i) {
        QThread::usleep(1500);
        QCoreApplication::processEvents();
    }
}

QObject *scrollView(Scene &s)
{
    return s.root->findChild<QObject *>(QStringLiteral("mapScrollView"));
}

// The fixture's view keeps its content in place; the map container follows the offsets as in the
// program's flickable, so that each frame draws the rows in view.
void scrollTo(Scene &s, int x, int y)
{
    QObject *view = scrollView(s);
    view->setProperty("contentX", x);
    view->setProperty("contentY", y);
    s.container->setPosition(QPointF(-x, -y));
}

// The view of the fixture scene (800 by 600), or another size.
void setView(Scene &s, int width, int height)
{
    auto *window = qobject_cast<QQuickWindow *>(s.root);
    QObject *layout = s.root->findChild<QObject *>(QStringLiteral("mapLayoutItem"));
    window->resize(qMax(1000, width + 200), qMax(700, height + 100));
    layout->setProperty("width", qMax(1000, width + 200));
    layout->setProperty("height", qMax(700, height + 100));
    QObject *view = scrollView(s);
    view->setProperty("width", width);
    view->setProperty("height", height);
    view->setProperty("viewportWidth", width);
    view->setProperty("viewportHeight", height);
}

void show(Scene &s, ActionModel *model, AIActionMapWidget::XA_MapStyles style, const QString &key, int loadflag)
{
    s.map->setModel(nullptr);
    s.map->setMapStyle(style, true);
    s.map->setCurrentProjectUID(key, loadflag);
    scrollTo(s, 0, 0);
    s.map->setModel(model);
}

QQuickWindow *windowOf(Scene &s)
{
    // The program's map view clips the map to its viewport.
    s.container->parentItem()->setClip(true);
    return s.container->window();
}

void BM_OpenList(benchmark::State &state)
{
    const int size = int(state.range(0));
    Scene &s = realItemScene();
    QQuickWindow *window = windowOf(s);
    setView(s, int(state.range(2)), int(state.range(1)));
    s.map->setModel(nullptr);
    settle(window);
    const double before = heapMegabytes();
    double start = cpuSeconds();
    std::unique_ptr<ActionModel> model = everything(size);
    const double modelSeconds = cpuSeconds() - start;
    const double withModel = heapMegabytes();
    double openSeconds = 0;
    int items = 0;
    for (auto _ : state) {
        s.map->setModel(nullptr);
        settle(window);
        s.engine.collectGarbage();
        start = cpuSeconds();
        show(s, model.get(), AIActionMapWidget::XA_MapStyle_Tree, QStringLiteral("INTERNAL REVIEW EVERYTHING"),
             ActionModel::LoadByProjectUID);
        settle(window);
        const double open = cpuSeconds() - start;
        state.SetIterationTime(open);
        openSeconds += open;
        items = s.map->nodes().size();
    }
    const int nodes = s.map->nodeCount();
    // What the open map holds: the heap in use with it, less the heap once it is closed.
    const double open = heapMegabytes();
    const double resident = residentMegabytes();
    s.map->setModel(nullptr);
    settle(window);
    s.engine.collectGarbage();
    QCoreApplication::processEvents();
    const double sceneMegabytes = open - heapMegabytes();
    const double iterations = double(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["items"] = items;
    state.counters["open_ms"] = openSeconds * 1e3 / iterations;
    state.counters["model_ms"] = modelSeconds * 1e3;
    state.counters["model_mb"] = withModel - before;
    state.counters["scene_mb"] = sceneMegabytes;
    state.counters["rss_mb"] = resident;
    setView(s, 800, 600);
}

std::unique_ptr<ActionModel> projectList(int size)
{
    return modelFor(size);
}

void BM_MapFirstFrame(benchmark::State &state)
{
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(0));
    const int size = int(state.range(1));
    Scene &s = realItemScene();
    QQuickWindow *window = windowOf(s);
    std::unique_ptr<ActionModel> model = projectList(size);
    const QString key = model->selectedProjectUID();
    double geometrySeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        // Far from every node: the build places them all and makes the root's item alone.
        show(s, nullptr, style, key, ActionModel::LoadByProjectUID);
        settle(window);
        s.engine.collectGarbage();
        scrollTo(s, 1 << 24, 1 << 24);
        double start = cpuSeconds();
        s.map->setModel(model.get());
        geometrySeconds += cpuSeconds() - start;
        settle(window);

        show(s, nullptr, style, key, ActionModel::LoadByProjectUID);
        settle(window);
        s.engine.collectGarbage();
        start = cpuSeconds();
        show(s, model.get(), style, key, ActionModel::LoadByProjectUID);
        settle(window);
        const double frame = cpuSeconds() - start;
        state.SetIterationTime(frame);
        frameSeconds += frame;
    }
    const double iterations = double(state.iterations());
    state.counters["nodes"] = s.map->nodeCount();
    state.counters["items"] = s.map->nodes().size();
    state.counters["geometry_ms"] = geometrySeconds * 1e3 / iterations;
    state.counters["first_frame_ms"] = frameSeconds * 1e3 / iterations;
    s.map->setModel(nullptr);
    settle(window);
}

// The list of one project's tasks, shown at the top; the tasks of its third and fourth rows.
struct ShownList
{
    std::unique_ptr<ActionModel> model;
    QModelIndex first;
    QModelIndex second;
};

ShownList showList(Scene &s, int size)
{
    ShownList list;
    list.model = everything(size);
    show(s, list.model.get(), AIActionMapWidget::XA_MapStyle_Tree, QStringLiteral("INTERNAL REVIEW EVERYTHING"),
         ActionModel::LoadByProjectUID);
    list.first = list.model->index(2, 0);
    list.second = list.model->index(3, 0);
    if (!list.first.isValid() || !list.second.isValid())
        std::abort();
    return list;
}

enum class Change { Select, Complete, Flag };

void measureChange(benchmark::State &state, Change change)
{
    const int size = int(state.range(0));
    Scene &s = realItemScene();
    QQuickWindow *window = windowOf(s);
    ShownList list = showList(s, size);
    settle(window);
    double seconds = 0;
    int changes = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const QModelIndex index = turn == 0 ? list.first : list.second;
            const double start = cpuSeconds();
            switch (change) {
            case Change::Select:
                s.map->changeSelectionByIndex(QString(), index, 0);
                break;
            case Change::Complete:
                s.map->toggleCompletedForIndex(index);
                runDeferred();
                s.map->toggleCompletedForIndex(index);
                break;
            case Change::Flag: {
                const QModelIndex flagged = index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("flagged")));
                s.map->setFlaggedForItem(index, !(flagged.data().toInt() & 1));
                break;
            }
            }
            runDeferred();
            settle(window);
            seconds += cpuSeconds() - start;
            ++changes;
        }
    }
    state.counters["nodes"] = s.map->nodeCount();
    state.counters["ms_change"] = seconds * 1e3 / changes;
    s.map->setModel(nullptr);
    settle(window);
}

void BM_SelectTask(benchmark::State &state)
{
    measureChange(state, Change::Select);
}

void BM_CompleteTask(benchmark::State &state)
{
    measureChange(state, Change::Complete);
}

void BM_FlagTask(benchmark::State &state)
{
    measureChange(state, Change::Flag);
}

void BM_ScrollScreen(benchmark::State &state)
{
    const int size = int(state.range(0));
    Scene &s = realItemScene();
    QQuickWindow *window = windowOf(s);
    ShownList list = showList(s, size);
    settle(window);
    const int screen = scrollView(s)->property("viewportHeight").toInt();
    const int end = s.map->maxY() - 2 * screen;
    int y = 0;
    double seconds = 0;
    int screens = 0;
    for (auto _ : state) {
        if (y + screen > end) {
            state.PauseTiming();
            y = 0;
            scrollTo(s, 0, y);
            settle(window);
            state.ResumeTiming();
        }
        y += screen;
        const double start = cpuSeconds();
        scrollTo(s, 0, y);
        settle(window);
        seconds += cpuSeconds() - start;
        ++screens;
    }
    state.counters["nodes"] = s.map->nodeCount();
    state.counters["items"] = s.map->nodes().size();
    state.counters["ms_screen"] = seconds * 1e3 / screens;
    s.map->setModel(nullptr);
    settle(window);
}

// In the fixture's view, and in one of the size of the program's map view on a 1920 by 1200 screen.
BENCHMARK(BM_OpenList)
    ->Args({ 1000, 600, 800 })
    ->Args({ 100000, 600, 800 })
    ->Args({ 1000, 780, 870 })
    ->Args({ 100000, 780, 870 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFirstFrame)
    ->Args({ 0, 100 })
    ->Args({ 0, 5000 })
    ->Args({ 1, 100 })
    ->Args({ 1, 5000 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTask)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteTask)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlagTask)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollScreen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    registerArtwork();
    XAStartup::registerThemeSingleton();
    return BenchSupport::runMapBenchmarks(argc, argv, "bench_maplists", kSizes);
}
