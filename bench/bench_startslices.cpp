// The work after the main window's first frame, until the program is idle: how long it holds the
// event loop at a time. The program starts as it starts (its start-up, the main window's QML, the
// controllers, My Day, the badge, the reminders, the library counts, the preloads), offscreen with
// the software backend, in a child process of this benchmark per start (the start-up's objects are
// process-wide), on an empty library and on libraries of 10 000 and 100 000 tasks (benchlibrary.h).
// The child times every event the application delivers at the outermost level: a timer, a queued
// call, a frame; what a handler does inside it counts with it.
//   BM_StartSlices/<tasks>
//       (time)      the longest hold of the event loop after the first frame
//       frame_ms    one frame of this machine's software backend (60 Hz)
//       over_frame  holds longer than a frame per start
//       settle_ms   wall time from the first frame to the start of the first second without a CPU
//                   tick of the process; the watch goes on for at least 5 s and until such a second
// The holds longer than a frame are listed on stderr: time after the first frame, length, receiver
// and event type, so a long one can be found in the program (perf for the rest).
// Run: bench_startslices (about a minute; the libraries are built first). One start for a profiler:
// bench_startslices --profile <tasks> (its library kept in the temp folder).

#include "benchlibrary.h"
#include "benchsupport.h"
#include "localtimezone.h"
#include "xastartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

using namespace BenchSupport;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kBoundMs = 30000;
// Watched at least this long after the first frame, and on until a second without CPU time.
constexpr int kWatchMs = 5000;

// The program's home: its settings point at a library of the given size; nothing reaches the
// network or takes a port.
QString homeFor(int tasks, const QString &parent = folder().path())
{
    const QString home = parent + QStringLiteral("/home%1").arg(tasks);
    const auto settings = programHome(home, tasks);
    settings->setValue(QStringLiteral("updateCheckFrequency"), 0);
    settings->setValue(QStringLiteral("enableWiFiServer"), 0);
    settings->sync();
    return home;
}

long long processTicks()
{
    QFile file(QStringLiteral("/proc/self/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() < 13 ? -1 : fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

struct Hold
{
    double atMs;
    double ms;
    QByteArray what;
};

// Times each event delivered at the outermost level once watching has begun.
class WatchedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // The loaders' and the network's threads deliver their own events.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const bool outer = m_depth++ == 0;
        const qint64 start = outer && m_watching ? m_clock.nsecsElapsed() : -1;
        const int type = int(event->type());
        // The receiver may be gone after the delivery.
        const QByteArray what = start >= 0 ? QByteArray(receiver->metaObject()->className()) + ' '
                + receiver->objectName().toUtf8() + " event " + QByteArray::number(type)
                                           : QByteArray();
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (start >= 0) {
            const double ms = double(m_clock.nsecsElapsed() - start) * 1e-6;
            if (ms > kFrameMs)
                holds.push_back({ double(start) * 1e-6, ms, what });
            longestMs = std::max(longestMs, ms);
        }
        return result;
    }

    void watch()
    {
        m_clock.start();
        m_watching = true;
    }
    double elapsedMs() const { return double(m_clock.nsecsElapsed()) * 1e-6; }

    std::vector<Hold> holds;
    double longestMs = 0;

private:
    QElapsedTimer m_clock;
    bool m_watching = false;
    int m_depth = 0;
};

// The child: starts the program, watches from the first frame until a second passes without a CPU
// tick, prints "longest over_frame settle" and the long holds.
int runChild(int argc, char **argv, const QString &home)
{
    keepFreedMemory();
    runProgramIn(home);
    registerArtwork();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    WatchedApplication app(argc, argv);

    XAStartup startup;
    if (startup.prepare() != 0)
        return 1;
    // Watched from the window's first frame on; polled often until the window exists, then seldom
    // enough that the polls themselves leave the process idle.
    QMetaObject::Connection firstFrame;
    QTimer poll;
    long long ticks = -1;
    double lastTickMs = 0;
    double settleMs = -1;
    bool watching = false;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (!watching && !firstFrame) {
            if (auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject())) {
                firstFrame = QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&]() {
                    QObject::disconnect(firstFrame);
                    app.watch();
                    watching = true;
                    poll.setInterval(50);
                }, Qt::DirectConnection);
            }
            return;
        }
        if (!watching)
            return;
        const long long now = processTicks();
        const double at = app.elapsedMs();
        if (now != ticks) {
            ticks = now;
            lastTickMs = at;
        } else if (at - lastTickMs >= 1000) {
            if (settleMs < 0)
                settleMs = lastTickMs;
            // The last deferred step is timed a few seconds after the start.
            if (at >= kWatchMs)
                app.quit();
        }
        if (at > kBoundMs) {
            settleMs = kBoundMs;
            app.quit();
        }
    });
    poll.start(5);
    app.exec();
    std::printf("RESULT %.3f %d %.3f\n", app.longestMs, int(app.holds.size()), settleMs);
    std::sort(app.holds.begin(), app.holds.end(), [](const Hold &a, const Hold &b) { return a.atMs < b.atMs; });
    for (const Hold &hold : app.holds)
        std::fprintf(stderr, "  at %8.1f ms held %7.1f ms: %s\n", hold.atMs, hold.ms, hold.what.constData());
    std::fflush(stdout);
    std::fflush(stderr);
    // The program's own shutdown is not measured.
    std::_Exit(0);
}

void BM_StartSlices(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const QString home = homeFor(tasks);
    double longest = 0;
    double overFrame = 0;
    double settle = 0;
    const auto start = [&]() {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({ QStringLiteral("--child"), home });
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start();
        if (!child.waitForFinished(kBoundMs * 3)) {
            std::fprintf(stderr, "the program did not settle\n");
            std::abort();
        }
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        const int at = out.indexOf("RESULT ");
        if (at < 0) {
            std::fprintf(stderr, "the program did not report:\n%s%s\n", out.constData(), err.constData());
            std::abort();
        }
        std::fprintf(stderr, "%d tasks:\n%s", tasks, err.constData());
        const QList<QByteArray> fields = out.mid(at + 7).trimmed().split(' ');
        return std::vector<double> { fields.value(0).toDouble(), fields.value(1).toDouble(), fields.value(2).toDouble() };
    };
    // A first start fills the caches a fresh home lacks (compiled shaders, the font cache).
    start();
    for (auto _ : state) {
        const std::vector<double> result = start();
        state.SetIterationTime(result[0] * 1e-3);
        longest = std::max(longest, result[0]);
        overFrame += result[1];
        settle += result[2];
    }
    const double n = double(state.iterations());
    state.counters["longest_ms"] = longest;
    state.counters["frame_ms"] = kFrameMs;
    state.counters["over_frame"] = overFrame / n;
    state.counters["settle_ms"] = settle / n;
}

BENCHMARK(BM_StartSlices)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    LocalTimeZone::nameSystemFile(); // as the program does at start
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        // One start in this process on a library kept in the temp folder, for a profiler.
        if (std::strcmp(argv[i], "--profile") == 0) {
            QString home;
            {
                QCoreApplication app(argc, argv);
                const QString kept = QDir::tempPath() + QStringLiteral("/plumdeck-startslices");
                QDir().mkpath(kept);
                home = homeFor(std::atoi(argv[i + 1]), kept);
            }
            return runChild(argc, argv, home);
        }
    }
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
