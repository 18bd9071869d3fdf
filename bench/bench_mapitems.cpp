// Making the map's items: each tree-list row and each card is created in a node context of its
// own, filled and laid out through the controller's QML bridge, as a map build does for every
// task. The figure to watch is the time per item (CPU time of the GUI thread, so other load on the
// machine does not count), which must not grow with the map; a plain Rectangle made the same way is
// the floor.

#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "mapscenebridge.h"
#include "xastartup.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPersistentModelIndex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    // Q_INIT_RESOURCE declares a global function, so this helper must stay outside the anonymous
    // namespace; inside it the name would not resolve to the generated one.
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

// What the items of all kinds share. The container is put in no window, so items are created and
// laid out but no frame is drawn.
struct Scene
{
    QQmlEngine *engine = nullptr;
    AIActionMapWidget *controller = nullptr;
    MapSceneBridge bridge;
    QQuickItem *container = nullptr;
    QStandardItemModel *model = nullptr;
};

// Built on the first call and kept until the process ends. That call must come after the
// application object exists and the QML types are registered; here it comes from the first
// benchmark that runs.
Scene &scene()
{
    static Scene *instance = [] {
        auto *s = new Scene;
        s->engine = new QQmlEngine;
        s->controller = new AIActionMapWidget(s->engine);
        s->engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), s->controller);
        s->engine->rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        s->bridge.setEngine(s->engine);
        s->container = new QQuickItem;
        s->container->setObjectName(QStringLiteral("mapContainer"));
        // One row for each item of the largest case, so items of one batch get different rows.
        s->model = new QStandardItemModel(5000, 1);
        return s;
    }();
    return *instance;
}

enum Kind { TreeRow, Card, CardWithPreview, PlainRectangle };

// Cards of the expanded layout also show a note preview and a footer.
bool isCard(Kind kind)
{
    return kind == Card || kind == CardWithPreview;
}

const char *urlOf(Kind kind)
{
    switch (kind) {
    case TreeRow:
        return "qrc:/QMLUI/Map/ItemViewTree.qml";
    case Card:
    case CardWithPreview:
        return "qrc:/QMLUI/Map/ItemViewBasic.qml";
    default:
        return "qrc:/bench_mapitems/PlainRectangle.qml";
    }
}

// Cards and rows take their component from the bridge by URL. The rectangle is compiled once from
// the inline source, and its URL only names that source.
QQmlComponent *componentOf(Kind kind)
{
    Scene &s = scene();
    if (kind != PlainRectangle)
        return s.bridge.component(QString::fromLatin1(urlOf(kind)));
    static QQmlComponent *plain = [] {
        auto *c = new QQmlComponent(scene().engine);
        c->setData("import QtQuick 2.15\nRectangle { width: 300; height: 49 }",
                   QUrl(QString::fromLatin1(urlOf(PlainRectangle))));
        return c;
    }();
    return plain;
}

// What the controller sets and calls on one task item, in its order.
QQuickItem *makeItem(Kind kind, int i)
{
    // Everything below depends only on kind and i, so each iteration builds the same items. The
    // rectangle goes through the same bridge calls as the others, which puts their cost into the
    // floor too.
    Scene &s = scene();
    MapSceneBridge &b = s.bridge;
    // The number is padded to six digits, so i = 42 gives "2025-03-01 10:00:00 000042 +0000/bench"
    // and each item of a batch has its own uid.
    const QString uid = QStringLiteral("2025-03-01 10:00:00 %1 +0000/bench").arg(i, 6, 10, QLatin1Char('0'));
    auto *context = new QQmlContext(s.engine->rootContext());
    // The names are in place before the object is made, so its first bindings find them. A null
    // QObject pointer still defines its name; a missing one would raise a reference error in a
    // binding.
    context->setContextProperties({
        { QStringLiteral("xaGlobalsHandler"), QVariant::fromValue<QObject *>(nullptr) },
        { QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(s.controller) },
        { QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(nullptr) },
        { QStringLiteral("qtLayoutExpanded"), kind == CardWithPreview },
        { QStringLiteral("qtLayoutDisplayNotePreviewLines"), kind == CardWithPreview ? 2 : 0 },
        { QStringLiteral("qtPlatformID"), QStringLiteral("WIN") },
        { QStringLiteral("qtCurrentProjectType"), 0 },
        { QStringLiteral("qtItemType"), QString() },
        { QStringLiteral("qtItemUID"), uid },
        { QStringLiteral("qtItemProjectUID"), QStringLiteral("P1") },
        { QStringLiteral("qtInputDisplayDateSetting"), 0 },
        { QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(s.container) },
    });
    QQmlComponent *component = componentOf(kind);
    // beginCreate makes the object without evaluating its bindings. What is written up to
    // completeCreate is therefore there when they first run and when Component.onCompleted fires.
    QObject *object = component->beginCreate(context);
    auto *node = qobject_cast<QQuickItem *>(object);
    if (!node) {
        std::fprintf(stderr, "bench setup: %s\n", qPrintable(component->errorString()));
        std::abort();
    }
    // The context had no parent until now. Owned by the node, it lives as long as the node's
    // bindings need it and goes when the node is deleted.
    context->setParent(node);
    const QModelIndex index = s.model->index(i % 5000, 0);
    node->setObjectName(uid);
    b.write(node, "itemUID", uid);
    b.write(node, "itemModelIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    b.write(node, "isFlatModel", false);
    // The QObject parent governs ownership and the parent item governs the visual tree; setting
    // one does not set the other.
    node->setParent(s.container);
    node->setParentItem(s.container);
    b.write(node, "pixelScaleFactor", 1.0);
    component->completeCreate();

    // Cards take style 0; tree rows take 2, and so does the rectangle, as it is no card.
    b.call(node, "setMapStyle", { isCard(kind) ? 0 : 2 });
    b.call(node, "setNodeStyle", { 2 });
    b.call(node, "setColorMarkerStyle", { 1 });
    if (isCard(kind))
        b.call(node, "setCollapsedIndicatorStyle", { 1 });
    b.call(node, "setTitle", { QStringLiteral("Task number %1 of the benchmark list").arg(i) });
    b.write(node, "itemIsReadOnly", false);
    // Cards cycle through seven columns: i = 8 lands at x = 320, y = 424. Others stay at x = 22,
    // one below the other.
    node->setX(isCard(kind) ? (i % 7) * 320 : 22);
    node->setY(i * 53);
    // The sizes are dropped; the reads are made for what they cost.
    b.read(node, "height");
    b.read(node, "width");

    // The task's values.
    b.write(node, "itemModelIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    // This and the uid repeat values already written above, so the cost of writing an unchanged
    // value is counted as well.
    b.write(node, "itemIsReadOnly", false);
    b.write(node, "itemUID", uid);
    b.write(node, "itemCurrentListUID", QStringLiteral("P1"));
    b.write(node, "itemTitle", QStringLiteral("Task number %1 of the benchmark list").arg(i));
    // The remainders mix the features across items. Item 45 is completed and flagged, has a note,
    // priority 1, progress 50 and a duration, but no attachment.
    b.write(node, "itemCompleted", i % 9 == 0);
    b.write(node, "itemDeleted", false);
    b.write(node, "itemSuperUID", QString());
    b.write(node, "itemProjectUID", QStringLiteral("P1"));
    b.write(node, "itemProjectName", QStringLiteral("Project one"));
    b.write(node, "itemType", QString());
    b.write(node, "itemIsFlagged", i % 5 == 0 ? 1 : 0);
    b.write(node, "itemPriority", i % 4);
    b.write(node, "itemAIDType", 0);
    b.write(node, "itemAttachmentCount", i % 11 == 0 ? 1 : 0);
    b.write(node, "itemHasNote", i % 3 == 0);
    // Uses the same test as itemHasNote, so a preview is present exactly when the item says it has
    // a note.
    b.write(node, "itemNotePreview", i % 3 == 0 ? QStringLiteral("A short note about the task") : QString());
    b.write(node, "itemNote", QString());
    b.write(node, "itemBackgroundColor", i % 8);
    b.write(node, "itemProgress", (i * 10) % 100);
    b.write(node, "itemDuration", i % 2 ? QStringLiteral("01:30h") : QString());
    b.write(node, "itemProjectType", 0);
    b.write(node, "itemReviewDTS", QStringLiteral("3/1/25 9:00 AM"));
    b.write(node, "itemReviewSQLDTS", QStringLiteral("2025-03-01 09:00:00"));
    b.write(node, "itemReviewDTSIsOverdue", false);
    b.write(node, "itemStartDTS", QString());
    b.write(node, "itemEndDTS", QStringLiteral("3/9/25"));
    b.write(node, "itemStartSQLDTS", QString());
    b.write(node, "itemEndSQLDTS", QStringLiteral("2025-03-09 00:00:00 +0000"));
    b.write(node, "itemStartDTSIsOverdue", false);
    b.write(node, "itemEndDTSIsOverdue", false);
    b.write(node, "itemCompletedDTS", QString());
    b.write(node, "itemRepeatReviewDTS", QString());
    b.write(node, "itemRepeatReviewIcon", 0);
    b.write(node, "contextPillCount", 0);

    // The tree walk: level, fonts, children.
    static const QFont label = [] { QFont f(QStringLiteral("Open Sans")); f.setPixelSize(13); return f; }();
    // Both fonts are static, so they are made with the first item, which buildItems creates before
    // its clock starts.
    static const QFont preview = [] { QFont f(QStringLiteral("Open Sans")); f.setPixelSize(11); return f; }();
    b.write(node, "_itemLevel", 1 + i % 3);
    b.call(node, "setNodeLabelFont", { label });
    b.call(node, "setNodePreviewFont", { preview });
    b.read(node, "height");
    // One item in six becomes an expanded parent, though no child items are attached to it.
    if (i % 6 == 0) {
        b.write(node, "itemHasChildren", true);
        b.write(node, "itemIsCollapsed", false);
    }
    // The width comes last, after the content is set, so the filled item is laid out again. 1222
    // is 1200 plus the 22 at which rows start.
    b.write(node, "width", 1200.0);
    b.write(node, "_itemContainerWidth", 1222);
    return node;
}

// Makes count items per iteration and reports the mean CPU time of one, from a clock of its own
// beside the library's.
void buildItems(benchmark::State &state, Kind kind)
{
    const int count = int(state.range(0));
    std::vector<QQuickItem *> items;
    items.reserve(size_t(count));
    // This first item also builds the scene. No event loop runs here, so the deferred delete has
    // to be sent by hand.
    makeItem(kind, 0)->deleteLater(); // the component compiles outside the clock
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    double micros = 0;
    for (auto _ : state) {
        const double start = BenchSupport::cpuSeconds();
        for (int i = 0; i < count; ++i)
            items.push_back(makeItem(kind, i));
        // What the items leave for the next turn of the event loop is part of making them.
        QCoreApplication::sendPostedEvents();
        micros += (BenchSupport::cpuSeconds() - start) * 1e6;
        // Deleting stays off both clocks: micros is already summed and the library's timer is
        // paused.
        state.PauseTiming();
        for (QQuickItem *item : items)
            delete item;
        // The vector keeps its capacity, so later iterations do not reallocate while timed.
        items.clear();
        // Objects the items left for deferred deletion go now, not in the next timed pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // For example, 400000 microseconds over 5 iterations of 1000 items gives 80 per item.
    state.counters["us_per_item"] = micros / (double(count) * double(state.iterations()));
}

void BM_TreeRows(benchmark::State &state) { buildItems(state, TreeRow); }
void BM_Cards(benchmark::State &state) { buildItems(state, Card); }
void BM_CardsWithPreview(benchmark::State &state) { buildItems(state, CardWithPreview); }
void BM_PlainRectangles(benchmark::State &state) { buildItems(state, PlainRectangle); }

// The two sizes are there to be compared: a cost per item that grows with the map shows as a
// higher us_per_item at 5000.
BENCHMARK(BM_TreeRows)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Cards)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CardsWithPreview)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainRectangles)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The environment is set before the application object, which reads the platform choice when
    // it is constructed.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    // A platform chosen by the caller wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerArtwork();
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_mapitems"));
    // Both registrations must precede the benchmarks, since the first item compiles QML that may
    // import these types.
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
