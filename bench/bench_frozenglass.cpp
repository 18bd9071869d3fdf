// Scrolling a tree list of 1 000 tasks under the frozen-glass bars, with the glass on and off.
//
// One SQLite file holds a project of 1 000 tasks (a third of them subtasks, every third with a
// context, every fifth with a note, every tenth with an attachment), shown as a tree list in the
// program's map container with the real map controller over a wallpaper, in a 1280x800 window drawn
// with OpenGL. With the glass on, the ribbon, action bar and right side bar blur the wallpaper and
// the tasks passing under them; with it off, every bar is solid and the map clips. Each iteration
// scrolls the list by one row per frame in six rounds of 10 frames with the glass off and 10 with it
// on, every frame rendered and swapped before the next. While the map moves the glass holds its task captures
// and takes them again once the map has settled; the settling frame is counted on its own. Reports
//   off_frame_ms   wall time of one scrolled frame with the glass off
//   on_frame_ms    the same with the glass on
//   on_vs_off      on_frame_ms / off_frame_ms (the target is 1.25 or less)
//   settle_ms      the frame that takes the task captures again once the scrolling has stopped
//   plain_us       a plain SQLite C API read of the titles of one screenful of rows, for scale
// It needs GL: without a display it starts itself again under xvfb-run (Mesa's llvmpipe).
// Run: bench_frozenglass --benchmark_min_time=2

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "benchmaptree.h"
#include "benchmapwindow.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

using namespace BenchSupport;

const int kSizes[] = { 1000 };
// Rounds of glass off and on alternate, so that a change of the machine's load falls on both.
const int kRounds = 6;
const int kFrames = 10;

struct Scene : MapWindow
{
    QQuickWindow *window = nullptr;
    QObject *flickable = nullptr;

    Scene()
        : MapWindow(QStringLiteral("BenchFrozenGlass"))
    {
        window = qobject_cast<QQuickWindow *>(root);
        if (!window)
            std::abort();
        flickable = window->findChild<QObject *>(QStringLiteral("flickableItem"));
        QObject *background = window->findChild<QObject *>(QStringLiteral("mapBackground"));
        background->setProperty("backgroundImage", QStringLiteral("qrc:/wallicons/QMLUI/Wallpapers/StockImages/boat01.jpg"));
        background->setProperty("backgroundRepeat", false);
        background->setProperty("backgroundStyle", 2);
        QMetaObject::invokeMethod(container, "initSideBarRight", Q_ARG(QVariant, true));
        QCoreApplication::processEvents();
    }

    // Solid bars take the glass away and let the map clip.
    void setGlass(bool on)
    {
        const int solid = on ? 0 : 1;
        for (const char *name : { "filterBarSolidBackgroundColor_", "topBarSolidBackgroundColor_",
                                  "actionBarSolidBackgroundColor_", "inspectorSolidBackgroundColor_",
                                  "ribbonBarSolidBackgroundColor_" })
            container->setProperty(name, solid);
        frame();
    }

    // One frame rendered and swapped.
    void frame()
    {
        bool swapped = false;
        auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        window->update();
        while (!swapped)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
    }

    double scroll(int frames)
    {
        const double row = 24;
        const double bottom = flickable->property("contentHeight").toDouble() - flickable->property("height").toDouble();
        QElapsedTimer clock;
        clock.start();
        double y = 0;
        for (int i = 0; i < frames; ++i) {
            y += row;
            if (y > bottom)
                y = 0;
            flickable->setProperty("contentY", y);
            frame();
        }
        return clock.nsecsElapsed() / 1e6 / frames;
    }

    // The frame after the map has settled, when the glass takes its captures again.
    double settle()
    {
        bool settled = false;
        QTimer::singleShot(200, [&settled] { settled = true; });
        while (!settled)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QElapsedTimer clock;
        clock.start();
        frame();
        return clock.nsecsElapsed() / 1e6;
    }
};

Scene &scene()
{
    static Scene *instance = new Scene;
    return *instance;
}

void BM_ScrollUnderGlass(benchmark::State &state)
{
    Scene &s = scene();
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(QStringLiteral("MASTER")));
    double off = 0;
    double on = 0;
    double plain = 0;
    double settle = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            s.setGlass(false);
            off += s.scroll(kFrames) / kRounds;
            s.setGlass(true);
            on += s.scroll(kFrames) / kRounds;
        }
        settle += s.settle();

        // The plain read of one screenful: the titles of 30 rows.
        const double plainStart = cpuSeconds();
        for (int i = 0; i < 30; ++i) {
            const std::vector<PlainStatement> read = {
                { "select name, aiprojects_uid, priority from aiitems where uid = ?", { QStringLiteral("P1000-T%1").arg(i) } },
            };
            benchmark::DoNotOptimize(plainRead(handle, read));
        }
        plain += cpuSeconds() - plainStart;
    }
    const double iterations = double(state.iterations());
    state.counters["off_frame_ms"] = off / iterations;
    state.counters["on_frame_ms"] = on / iterations;
    state.counters["on_vs_off"] = off > 0 ? on / off : 0;
    state.counters["settle_ms"] = settle / iterations;
    state.counters["plain_us"] = plain * 1e6 / iterations;
}
BENCHMARK(BM_ScrollUnderGlass)->Unit(benchmark::kMillisecond);

} // namespace

// The wallpaper and icons live in the art library's resources, registered outside any namespace.
static void registerArt()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

int main(int argc, char **argv)
{
    // The blur needs GL: start again on a private X display when there is none.
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::vector<char *> args = { const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
                                     const_cast<char *>("-s"), const_cast<char *>("-screen 0 1280x800x24") };
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        return 1;
    }
    keepFreedMemory();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    // Frames as fast as they render, never paced by a display's refresh.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    registerArt();
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_frozenglass"));
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QStringLiteral("/glass.pldb"));
    fillMapDatabase(sqliteHandle(db), kSizes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
