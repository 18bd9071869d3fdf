// A tree-list row dragged onto another row of a 5 000-task list, as the program runs it: the row's
// platform drag (the drag loop replaced by a drop on the map), the map controller's drop slot
// moving the task, and the row's report of the accepted move afterwards. Reports
//   drop_ms       CPU milliseconds of one drop, from the row's drag start to its report
//   resets        task model resets per drop (each reads the whole list again)
//   plain_ms      the same move through SQLite's C API: the parent written, the list read again
//   ratio         drop / plain
// The map's own rebuild follows a second later and is not counted.
// Run: bench_maprowdrop --benchmark_min_time=1

#include "benchmapscene.h"
#include "benchmaptree.h"
#include "benchsupport.h"
#include "localdragorigin.h"
#include "xadbhelper.h"
#include "xaquickitemviewdrag.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace BenchSupport;

const int kSizes[] = { 5000 };

void send(QWindow *window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void BM_RowDropOnMap(benchmark::State &state)
{
    Scene &s = scene();
    std::unique_ptr<ActionModel> model = modelFor(5000);
    s.map->setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
    s.map->setCurrentProjectUID(model->selectedProjectUID(), ActionModel::LoadByProjectUID);
    s.map->setModel(model.get());
    QCoreApplication::processEvents();
    // Two top-level tasks the dragged one moves below in turn: every drop is a real move. Their
    // rows are looked up at each drop, as a reload makes new ones.
    const QString targets[2] = { QStringLiteral("P5000-T3"), QStringLiteral("P5000-T6") };
    const QString moved = QStringLiteral("P5000-T9");

    QQuickWindow window;
    window.resize(300, 100);
    auto *row = new XAQuickItemViewDrag(window.contentItem());
    row->setSize(QSizeF(300, 40));
    AIActionMapWidget *map = s.map.get();
    QObject::connect(row, &XAQuickItemViewDrag::dragFinished, map, [map](int action) {
        if (action == Qt::MoveAction)
            map->reloadAfterDrag();
    });
    int turn = 0;
    int drops = 0;
    XAQuickItemViewDrag::setDragExecutor([&](QDrag *) {
        QQuickItem *target = map->nodeForUID(targets[turn % 2]);
        if (!target)
            return Qt::IgnoreAction;
        ++drops;
        map->dropItemOnMap(int(target->x()) + 5, int(target->y() + target->height() * 0.9), row, moved,
                           QStringLiteral("P5000"));
        return Qt::MoveAction;
    });
    int resets = 0;
    QObject::connect(model.get(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });

    sqlite3 *db = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    sqlite3_stmt *write = nullptr;
    sqlite3_prepare_v2(db, "update aiitems set super_uid = ? where uid = ?", -1, &write, nullptr);
    const std::vector<PlainStatement> reread = {
        { "select uid, name, super_uid, priority, review_dt, comment from aiitems where aiprojects_uid = ? "
          "and (deleted_flag is null or deleted_flag = 0) order by super_uid, uid",
          { QStringLiteral("P5000") } },
    };

    double dropSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        send(&window, QEvent::MouseButtonPress, QPointF(50, 20), Qt::LeftButton);
        send(&window, QEvent::MouseMove, QPointF(70, 20), Qt::LeftButton);
        send(&window, QEvent::MouseButtonRelease, QPointF(70, 20), Qt::NoButton);
        dropSeconds += cpuSeconds() - start;

        start = cpuSeconds();
        const std::string parent = targets[turn % 2].toStdString();
        exec(db, "begin");
        sqlite3_bind_text(write, 1, parent.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(write, 2, "P5000-T9", -1, SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_reset(write);
        exec(db, "commit");
        benchmark::DoNotOptimize(plainRead(db, reread));
        plainSeconds += cpuSeconds() - start;
        ++turn;
    }
    sqlite3_finalize(write);
    XAQuickItemViewDrag::setDragExecutor(nullptr);
    delete row;
    if (drops != int(state.iterations()))
        state.SkipWithError("a target row was missing");
    s.map->setModel(nullptr);
    QCoreApplication::processEvents();
    const double iterations = double(state.iterations());
    state.counters["drop_ms"] = dropSeconds * 1e3 / iterations;
    state.counters["resets"] = resets / iterations;
    state.counters["plain_ms"] = plainSeconds * 1e3 / iterations;
    state.counters["ratio"] = dropSeconds / plainSeconds;
}
BENCHMARK(BM_RowDropOnMap)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return BenchSupport::runMapBenchmarks(argc, argv, "bench_maprowdrop", kSizes);
}
