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
#include "benchmapscene.h"
#include "benchmaptree.h"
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
    const int rows = s.map->nodeCount();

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
    return BenchSupport::runMapBenchmarks(argc, argv, "bench_mapresize", kSizes);
}
