// Walking a tree list of 1 000 tasks with the arrow key while the task inspector is shown: every
// step selects the next task, the map controller reports the selection to the right side bar, and
// the side bar has the inspector filled with the task. With the side bar collapsed the fill waits
// until it is shown again, so the same walk costs the selection alone.
//
// One SQLite file holds a project of 1 000 tasks (a third of them subtasks, every third with a
// context, every fifth with a note, every tenth with an attachment), shown as a tree list in the
// program's map container with the real map controller; task rows the program does not ship yet
// come from the map tests' recording fixtures. The window is not shown: the software renderer's
// frames would dwarf the selection and the fill. Each iteration walks the whole list once. Reports
//   steps           arrow steps per walk
//   step_cpu_us     CPU time of one step on the GUI thread (the 1 ms selection timer not counted)
//   plain_us        a plain SQLite C API read of one task's inspector fields, per step, for scale
// Run: bench_inspectorwalk --benchmark_min_time=2

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchmaptree.h"
#include "benchmapwindow.h"
#include "benchquickdatabase.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace BenchSupport;

const int kSizes[] = { 1000 };

struct Scene : MapWindow
{
    Scene()
        : MapWindow(QStringLiteral("BenchInspectorWalk"), false)
    {
        QMetaObject::invokeMethod(container, "preloadInspector");
        QCoreApplication::processEvents();
    }
};

Scene &scene()
{
    static Scene *instance = new Scene;
    return *instance;
}

// One arrow step, until the selection has reached the side bar (its 1 ms timer fired first).
void step(AIActionMapWidget *map)
{
    bool reported = false;
    map->keysDownPressed(false, false);
    QTimer::singleShot(2, [&reported] { reported = true; });
    while (!reported)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_ArrowWalk(benchmark::State &state)
{
    const bool shown = state.range(0) != 0;
    Scene &s = scene();
    QMetaObject::invokeMethod(s.container, "initSideBarRight", Q_ARG(QVariant, shown));
    const int steps = s.map->nodeCount() - 1;
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    double cpu = 0;
    double plain = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (int i = 0; i < steps; ++i)
            step(s.map.get());
        cpu += cpuSeconds() - start;

        // The plain read of what one step shows: one task's inspector fields, for every task.
        const double plainStart = cpuSeconds();
        for (int i = 0; i < steps; ++i) {
            const std::vector<PlainStatement> read = {
                { "select name, review_dt, start_dt, end_dt, repeat, duration, protectionlevel, aiprojects_uid, "
                  "comment, priority, flagged from aiitems where uid = ?",
                  { QStringLiteral("P1000-T%1").arg(i) } },
            };
            benchmark::DoNotOptimize(plainRead(handle, read));
        }
        plain += cpuSeconds() - plainStart;
    }
    const double iterations = double(state.iterations());
    state.counters["steps"] = steps;
    state.counters["step_cpu_us"] = cpu * 1e6 / iterations / steps;
    state.counters["plain_us"] = plain * 1e6 / iterations / steps;
}
BENCHMARK(BM_ArrowWalk)->ArgName("inspector_shown")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnQuickDatabase(argc, argv, "bench_inspectorwalk", "walk.pldb",
                              [](sqlite3 *db) { fillMapDatabase(db, kSizes); });
}
