// Dragging the main window's edge with the ribbon's Tasks panel shown: every width step re-lays the
// tab row (tabs drop into the menu button) and the shown panel turns labels into icons from the
// right. One sweep is 200 steps from 1600 to 400 logical pixels and back, each step laid out before
// the next (the rows placed as they are before a frame). Reported per scale factor:
//   step_us          mean time of one width step
//   icon_only_min    Tasks buttons without label at the narrowest step (the sweep did adapt)
// Target: at most 1 ms per step at scale 1 and 2.

#include "aiactionmapwidget.h"
#include "benchquickscene.h"
#include "benchsupport.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const int kSteps = 200;

struct RibbonScene
{
    QQmlEngine engine;
    AIActionMapWidget map;
    QQuickWindow window;
    QScopedPointer<QQuickItem> ribbon;
    QQuickItem *tabRow = nullptr;
    QQuickItem *tasksRow = nullptr;

    explicit RibbonScene(qreal scale)
    {
        engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &map);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/RibbonBar.qml")));
        ribbon.reset(qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())));
        if (!ribbon) {
            std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
            std::abort();
        }
        ribbon->setProperty("pixelScaleFactor", scale);
        ribbon->setProperty("optimizeForTouch", false);
        ribbon->setParentItem(window.contentItem());
        component.completeCreate();
        tabRow = ribbon->findChild<QQuickItem *>(QStringLiteral("ribbonButtonRow"));
        tasksRow = ribbon->findChild<QQuickItem *>(QStringLiteral("ribbonPanelTasksRow"));
        if (!tabRow || !tasksRow) {
            std::fprintf(stderr, "bench setup: rows not found\n");
            std::abort();
        }
        window.resize(int(1600 * scale), int(120 * scale));
        window.show();
        setWidth(1600 * scale);
    }

    // Where a row's children stand: positions and visibility.
    static QVector<qreal> placement(QQuickItem *row)
    {
        QVector<qreal> where;
        for (QQuickItem *child : row->childItems())
            where << child->x() << (child->isVisible() ? 1 : 0);
        return where;
    }

    // Lays a row out until its children stand still (a tab that drops out moves the ones after it).
    static void layOut(QQuickItem *row)
    {
        for (int round = 0; round < 4; ++round) {
            const QVector<qreal> before = placement(row);
            QMetaObject::invokeMethod(row, "forceLayout");
            if (placement(row) == before)
                return;
        }
    }

    void setWidth(qreal width)
    {
        ribbon->setWidth(width);
        layOut(tabRow);
        layOut(tasksRow);
    }

    int iconOnlyButtons() const
    {
        int count = 0;
        for (QQuickItem *child : tasksRow->childItems()) {
            if (!child->property("label").toString().isEmpty() && child->property("showIconOnly").toBool())
                ++count;
        }
        return count;
    }
};

// arg: the scale factor times 10.
void BM_RibbonWidthSweep(benchmark::State &state)
{
    const qreal scale = state.range(0) / 10.0;
    RibbonScene scene(scale);
    const qreal wide = 1600 * scale;
    const qreal narrow = 400 * scale;
    const qreal stride = (wide - narrow) / (kSteps / 2);
    double perStep = 0;
    int iconOnlyMin = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int step = 1; step <= kSteps; ++step) {
            const int fromWide = step <= kSteps / 2 ? step : kSteps - step;
            scene.setWidth(wide - fromWide * stride);
            if (step == kSteps / 2)
                iconOnlyMin = scene.iconOnlyButtons();
        }
        perStep += timer.nsecsElapsed() / 1000.0 / kSteps;
    }
    state.counters["step_us"] = perStep / state.iterations();
    state.counters["icon_only_min"] = iconOnlyMin;
}
BENCHMARK(BM_RibbonWidthSweep)->ArgName("scale_x10")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(plumdeckart);
    return BenchQuickScene::run(argc, argv, QStringLiteral("bench_ribbonwidth"));
}
