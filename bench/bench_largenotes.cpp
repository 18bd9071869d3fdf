// A list of 20 tasks whose first task holds a note of 40 MB (a mail's text, a value from a sync),
// beside the same list with short notes: the rows and cards lay out only the lines they show, so
// the large note's list opens as fast as the other.
//
// One SQLite file holds three projects of 20 tasks with a short note each; in the second the first
// task's note is 40 MB of plain text lines, in the third 40 MB of HTML paragraphs. The lists are
// shown with three note lines per row in the map scene of the map tests (a view of 800 by 600)
// with the program's node, line and pill items.
//   BM_OpenNoteList  arguments: the note (0 short, 1 plain 40 MB, 2 HTML 40 MB) and the map style
//                    (0 cards of the mind map, 2 rows of the tree list)
//                      open_ms   CPU milliseconds of the map from the loaded model to its first
//                                complete frame
//                      model_ms  the model's own load, for comparison (not part of open_ms)
// Run: bench_largenotes --benchmark_min_time=1

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchmapscene.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

using namespace BenchSupport;

const int kTasks = 20;
const int kNoteBytes = 40 * 1024 * 1024;
const char *const kProjects[] = { "SHORT", "PLAIN", "HTML" };

std::string largeNote(bool html)
{
    const std::string piece = html ? "<p>A line of the <b>mail</b> that goes on and on</p>\n"
                                   : "A line of the mail that goes on and on\n";
    std::string note;
    note.reserve(kNoteBytes + piece.size());
    while (note.size() < size_t(kNoteBytes))
        note += piece;
    return note;
}

void fillDatabase(sqlite3 *db)
{
    exec(db, "begin");
    sqlite3_stmt *project = nullptr;
    sqlite3_stmt *task = nullptr;
    sqlite3_prepare_v2(db, "insert into aiprojects (uid, name, category) values (?, ?, 0)", -1, &project, nullptr);
    sqlite3_prepare_v2(db,
                       "insert into aiitems (uid, name, aiprojects_uid, comment, delegatedto, priority, created_dt) "
                       "values (?, ?, ?, ?, ?, 1, ?)",
                       -1, &task, nullptr);
    const std::string created = XAHelper::currentStoredDateTimeText().toStdString();
    for (int kind = 0; kind < 3; ++kind) {
        const std::string projectUID = kProjects[kind];
        sqlite3_bind_text(project, 1, projectUID.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(project, 2, projectUID.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(project);
        sqlite3_reset(project);
        for (int i = 0; i < kTasks; ++i) {
            const bool large = kind > 0 && i == 0;
            const std::string note = large ? largeNote(kind == 2) : "Short note " + std::to_string(i);
            const std::string uid = projectUID + "-T" + std::to_string(i);
            sqlite3_bind_text(task, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 2, ("Task number " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 3, projectUID.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 4, note.c_str(), int(note.size()), SQLITE_TRANSIENT);
            if (large && kind == 2)
                sqlite3_bind_text(task, 5, "1", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(task, 5);
            sqlite3_bind_text(task, 6, created.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(task);
            sqlite3_reset(task);
        }
    }
    sqlite3_finalize(project);
    sqlite3_finalize(task);
    exec(db, "commit");
}

std::unique_ptr<ActionModel> projectModel(const QString &uid)
{
    return std::make_unique<ActionModel>(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName())),
                                         uid, ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1,
                                         0, QString(), QString(), 4, 2, 0, 7, -1, -1, 0, false);
}

// The events in hand, one frame of the window and what the frame queued.
void settle(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window->grabWindow());
    QCoreApplication::processEvents();
}

void show(Scene &s, ActionModel *model, AIActionMapWidget::XA_MapStyles style, const QString &key)
{
    s.map->setModel(nullptr);
    s.map->setMapStyle(style, false);
    // Expanded rows and cards: each shows the first lines of its note.
    s.map->setNumberOfPreviewLines(3);
    s.map->setCurrentProjectUID(key, ActionModel::LoadByProjectUID);
    s.map->setModel(model);
}

void BM_OpenNoteList(benchmark::State &state)
{
    const QString key = QLatin1String(kProjects[state.range(0)]);
    const auto style = AIActionMapWidget::XA_MapStyles(state.range(1));
    Scene &s = realItemScene();
    s.container->parentItem()->setClip(true);
    QQuickWindow *window = s.container->window();
    double start = cpuSeconds();
    std::unique_ptr<ActionModel> model = projectModel(key);
    const double modelSeconds = cpuSeconds() - start;
    double openSeconds = 0;
    for (auto _ : state) {
        s.map->setModel(nullptr);
        settle(window);
        s.engine.collectGarbage();
        start = cpuSeconds();
        show(s, model.get(), style, key);
        settle(window);
        const double open = cpuSeconds() - start;
        state.SetIterationTime(open);
        openSeconds += open;
    }
    state.counters["nodes"] = s.map->nodeCount();
    state.counters["open_ms"] = openSeconds * 1e3 / double(state.iterations());
    state.counters["model_ms"] = modelSeconds * 1e3;
    s.map->setModel(nullptr);
    settle(window);
}

BENCHMARK(BM_OpenNoteList)
    ->ArgsProduct({ { 0, 1, 2 }, { 0, 2 } })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_largenotes"));
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
    XAStartup::registerThemeSingleton();
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QStringLiteral("/notes.pldb"));
    fillDatabase(sqliteHandle(db));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
