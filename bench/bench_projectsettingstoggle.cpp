// One participant toggled in the project settings panel's open context list, on maps of 100 and
// 5 000 tasks: the list's model stores the assignment and the map controller fills the panel again
// (its values, the nine pill rows, the dashboard list, and the open list read again in place).
//
// One SQLite file with 500 contexts and the map benchmarks' projects, never analysed; the program's
// panel under the real controller on the map tests' fixture scene (fixture pills). Reports
//   nodes     items of the map around the panel
//   toggle_us CPU microseconds per toggle, model write and refill
//   plain_us  CPU microseconds of the plain SQLite C API floor: the assignment written, the
//             project row and its nine assignment rows read, the 500 contexts listed
//   ratio     toggle / plain
// The time must not grow with the map: compare toggle_us of the two sizes.
// Run: bench_projectsettingstoggle --benchmark_counters_tabular=true

#include "../tests/mapview/mapfixtureurls.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchlibrary.h"
#include "benchmapscene.h"
#include "benchmaptree.h"
#include "benchsupport.h"
#include "contextmodel.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace BenchSupport;

const int kSizes[] = { 100, 5000 };
const int kContexts = 500;

// The panel is the program's QML but for its pills, which the map tests' fixtures stand in for.
struct PanelURLs : QQmlAbstractUrlInterceptor
{
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type != QmlFile || url.path() != QLatin1String("/QMLUI/Map/ItemContextPill.qml"))
            return url;
        return fixtureURLs.intercept(url, type);
    }
    MapFixtureURLs fixtureURLs;
};

// The program's panel in the map benchmarks' scene, where the controller finds it.
QQuickItem *makePanel(Scene &s)
{
    static PanelURLs panelURLs;
    if (QObject *stand = XAQMLHelper::findDescendant(s.root, QStringLiteral("mapExtPSInspectorDetails")))
        stand->setObjectName(QString());
    auto *host = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(s.root, QStringLiteral("mapLayoutItem")));
    s.engine.setUrlInterceptor(&panelURLs);
    QQmlComponent component(&s.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")));
    auto *panel = qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(host)));
    if (!panel) {
        std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
        std::abort();
    }
    panel->setObjectName(QStringLiteral("mapExtPSInspectorDetails"));
    panel->setParent(host);
    panel->setParentItem(host);
    panel->setSize(QSizeF(380, 700));
    component.completeCreate();
    s.engine.setUrlInterceptor(&s.urls);
    return panel;
}

void fillContexts(sqlite3 *db)
{
    exec(db, "begin");
    Statement context(db, "insert into aicontexts (uid, subject, deleted_flag) values (?, ?, 0)");
    for (int i = 0; i < kContexts; ++i)
        context.text(1, "K" + std::to_string(i)).text(2, "Person " + std::to_string(1000 + i)).run();
    // Every project already has a few participants and presets.
    Statement assignment(db, "insert into aiprojectcontext (uid, projectuid, contextuid, type) values (?, ?, ?, ?)");
    const char *const types[] = { "O", "T", "T", "", "R", "I" };
    for (int size : kSizes) {
        for (int i = 0; i < int(std::size(types)); ++i)
            assignment.text(1, "PA" + std::to_string(size) + "-" + std::to_string(i))
                .text(2, "P" + std::to_string(size))
                .text(3, "K" + std::to_string(10 + i))
                .text(4, types[i])
                .run();
    }
    exec(db, "commit");
}

int rowOf(ContextModel *model, const QString &uid)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(ContextModel::UIDRole).toString() == uid)
            return row;
    return -1;
}

void BM_ProjectSettingsToggle(benchmark::State &state)
{
    const int size = int(state.range(0));
    const bool listOpen = state.range(1) != 0;
    const QString project = QStringLiteral("P%1").arg(size);
    Scene &s = scene();
    auto model = modelFor(size);
    s.map->setMapStyle(AIActionMapWidget::XA_MapStyle_Map, false);
    s.map->setCurrentProjectUID(project, ActionModel::LoadByProjectUID);
    s.map->setModel(model.get());
    QCoreApplication::processEvents();
    const int nodes = s.map->nodeCount();
    std::unique_ptr<QQuickItem> panel(makePanel(s));
    s.map->reloadValuesForProjectSettingsInspector();
    QObject *section = XAQMLHelper::findDescendant(panel.get(), QStringLiteral("extInspectorRACI"));
    QObject *selector = XAQMLHelper::findDescendant(panel.get(), QStringLiteral("extProjectInspectorRACIInPlacePickerSelector"));
    QMetaObject::invokeMethod(section, "pressRole", Q_ARG(QVariant, 3));

    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    const std::vector<PlainStatement> reads = {
        { "select name, flagged, runstatus, status, viewsettings, category, comment, review_dt, start_dt, end_dt, "
          "defaults_behaviour, task_priority, task_type, created_dt, modified_dt from aiprojects where uid = ?",
          { project } },
        { "select c.uid, a.type, c.subject from aiprojectcontext a join aicontexts c on c.uid = a.contextuid "
          "where a.projectuid = ? and coalesce(a.deleted_flag, 0) = 0 and coalesce(c.deleted_flag, 0) = 0 "
          "order by a.type, c.subject",
          { project } },
        { "select uid, super_uid, subject, type, viewsettings from aicontexts where coalesce(deleted_flag, 0) = 0 "
          "order by subject",
          {} },
    };
    Statement plainInsert(handle, "insert into aiprojectcontext (uid, projectuid, contextuid, type) values (?, ?, ?, 'T')");
    Statement plainDelete(handle, "delete from aiprojectcontext where uid = ?");

    double toggleSeconds = 0;
    double plainSeconds = 0;
    int plainCount = 0;
    for (auto _ : state) {
        auto *contexts = selector->property("contextModel").value<ContextModel *>();
        const int row = rowOf(contexts, QStringLiteral("K200"));
        if (!listOpen)
            QMetaObject::invokeMethod(section, "toggleFromLabel");
        const double start = cpuSeconds();
        contexts->switchSelectionOnItem(row);
        s.map->contextAssignmentForCurrentProjectChanged(QStringLiteral("T"));
        const double toggle = cpuSeconds() - start;
        if (!listOpen)
            QMetaObject::invokeMethod(section, "pressRole", Q_ARG(QVariant, 3));
        state.SetIterationTime(toggle);
        toggleSeconds += toggle;

        const double plainStart = cpuSeconds();
        const std::string uid = "PLAIN" + std::to_string(plainCount++);
        plainInsert.text(1, uid).text(2, project.toStdString()).text(3, "K300").run();
        benchmark::DoNotOptimize(plainRead(handle, reads));
        plainDelete.text(1, uid).run();
        plainSeconds += cpuSeconds() - plainStart;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    panel.reset();
    s.map->setModel(nullptr);
    QCoreApplication::processEvents();
    const double iterations = double(state.iterations());
    state.SetLabel(listOpen ? "list open" : "list closed");
    state.counters["nodes"] = nodes;
    state.counters["toggle_us"] = toggleSeconds * 1e6 / iterations;
    state.counters["plain_us"] = plainSeconds * 1e6 / iterations;
    state.counters["ratio"] = plainSeconds > 0 ? toggleSeconds / plainSeconds : 0;
}

// The second argument: 1 with the list open (its model read again), 0 with it closed.
BENCHMARK(BM_ProjectSettingsToggle)
    ->Args({ 100, 1 })
    ->Args({ 5000, 1 })
    ->Args({ 100, 0 })
    ->Args({ 5000, 0 })
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

} // namespace

static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
}

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    QApplication app(argc, argv);
    registerArtwork();
    XAStartup::registerThemeSingleton();
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_projectsettingstoggle"));
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QStringLiteral("/projectsettings.pldb"));
    fillMapDatabase(sqliteHandle(db), kSizes);
    fillContexts(sqliteHandle(db));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
