// Start-up: from starting the program's process to its main window shown, and on to the start of its
// first whole second without CPU time (all its threads, read from /proc/<pid>/stat), on an empty
// database and on libraries of 10 000 and 100 000 tasks, each iteration beside a bare Qt Quick window
// started the same way (this program with --bare-window), so the ratio of the two is measured in one
// run on the same machine load. The program runs as a returning user: its own home, settings that
// point at the library and no first-run overlay.
//   BM_StartupToMainWindow/<tasks>
//       (time)      wall time to "main window shown"; bare_ms the bare window's, ratio of the two
//       idle_ms     wall time from the start to the first second without a CPU tick; bare_idle_ms
//                   the bare window's, idle_ratio of the two
// Run: bench_startup (about two minutes; QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)

#include "benchlibrary.h"
#include "benchsupport.h"
#include "dbhandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifndef PLUMDECK_PROGRAM
#error "PLUMDECK_PROGRAM names the program to start"
#endif

namespace {

using namespace BenchSupport;

const char kShown[] = "main window shown";
constexpr double kGoal = 3.0;
constexpr double kIdleGoal = 5.0;
// A start that has not gone quiet by then is reported at this bound.
constexpr qint64 kIdleBoundMs = 30000;

// The bare window: the least a Qt Quick program does to show a window of the same size.
int runBareWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { visible: true; width: 1360; height: 800; title: \"bare\"\n"
                    "  Rectangle { anchors.fill: parent; color: \"white\"\n"
                    "    Text { anchors.centerIn: parent; text: \"Hello\" } } }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    std::fprintf(stderr, "%s\n", kShown);
    std::fflush(stderr);
    return app.exec();
}

// A home for the program with its settings and a library of the given size.
QString homeFor(int tasks)
{
    const QString home = folder().path() + QStringLiteral("/home%1").arg(tasks);
    programHome(home, tasks)->sync();
    return home;
}

// The library as a clean close leaves it, as a returning user closed the program: the runs before
// were killed and never closed it.
void leaveAsClosed(const QString &home)
{
    const QString file = home + QStringLiteral("/Documents/Plumdeck/plumdeck.pldb");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("LEFT"));
        db.setDatabaseName(file);
        if (!db.open())
            std::abort();
        QSettings settings(home + QStringLiteral("/.config/brindlewax/Plumdeck.conf"), QSettings::IniFormat);
        DBHandler::rememberFileAsLeft(db, settings);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("LEFT"));
}

// CPU ticks of the process so far, its threads' user and system time; -1 once it is gone.
long long cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = file.readAll();
    // The name in parentheses may hold blanks: the fields are counted after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

struct Start
{
    double shown = 0;
    double idle = 0;
};

// Seconds from starting the process to its line that the window is up, and to the start of its
// first whole second without a CPU tick; the process is ended after.
Start secondsToShownAndIdle(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    }
    // The program says its window is up on an information line, off by default.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plumdeck.app.info=true"));
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray output;
    while (!output.contains(kShown)) {
        if (!process.waitForReadyRead(60000)) {
            std::fprintf(stderr, "%s did not show its window:\n%s\n", qPrintable(program), output.constData());
            std::abort();
        }
        output += process.readAll();
    }
    Start start;
    start.shown = double(clock.nsecsElapsed()) * 1e-9;
    // Polled a few times per tick (10 ms): the last change is when the process last used the CPU.
    const qint64 pid = process.processId();
    long long ticks = cpuTicks(pid);
    qint64 lastChangeNs = clock.nsecsElapsed();
    while (clock.nsecsElapsed() - lastChangeNs < 1000000000LL && clock.elapsed() < kIdleBoundMs) {
        // Waits and keeps the pipe drained.
        process.waitForReadyRead(5);
        process.readAll();
        const long long now = cpuTicks(pid);
        if (now < 0) {
            std::fprintf(stderr, "%s ended before it was idle\n", qPrintable(program));
            std::abort();
        }
        if (now != ticks) {
            ticks = now;
            lastChangeNs = clock.nsecsElapsed();
        }
    }
    start.idle = double(std::min<qint64>(lastChangeNs, kIdleBoundMs * 1000000LL)) * 1e-9;
    process.kill();
    process.waitForFinished(10000);
    return start;
}

// The bare window's own home, so both programs start with the same (empty, then filled) caches.
QString bareHome()
{
    const QString home = folder().path() + QStringLiteral("/bare");
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return home;
}

void BM_StartupToMainWindow(benchmark::State &state)
{
    const QString home = homeFor(int(state.range(0)));
    const QString bareAt = bareHome();
    const QString self = QCoreApplication::applicationFilePath();
    // A returning user's start: one start of each beforehand fills the caches a fresh home lacks
    // (compiled shaders and the like), which would otherwise weigh on one side only.
    secondsToShownAndIdle(self, { QStringLiteral("--bare-window") }, bareAt);
    secondsToShownAndIdle(QStringLiteral(PLUMDECK_PROGRAM), {}, home);
    Start bare;
    Start program;
    for (auto _ : state) {
        const Start bareStart = secondsToShownAndIdle(self, { QStringLiteral("--bare-window") }, bareAt);
        leaveAsClosed(home);
        const Start programStart = secondsToShownAndIdle(QStringLiteral(PLUMDECK_PROGRAM), {}, home);
        state.SetIterationTime(programStart.shown);
        bare.shown += bareStart.shown;
        bare.idle += bareStart.idle;
        program.shown += programStart.shown;
        program.idle += programStart.idle;
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bare.shown / n * 1000;
    state.counters["ratio"] = program.shown / bare.shown;
    state.counters["goal"] = kGoal;
    state.counters["idle_ms"] = program.idle / n * 1000;
    state.counters["bare_idle_ms"] = bare.idle / n * 1000;
    state.counters["idle_ratio"] = program.idle / bare.idle;
    state.counters["idle_goal"] = kIdleGoal;
}

BENCHMARK(BM_StartupToMainWindow)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(8)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0)
            return runBareWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
