// Start-up: from starting the program's process to its main window shown, on an empty database and
// on libraries of 10 000 and 100 000 tasks, each iteration beside a bare Qt Quick window started the
// same way (this program with --bare-window), so the ratio of the two is measured in one run on the
// same machine load. The program runs as a returning user: its own home, settings that point at the
// library and no first-run overlay.

#include "benchlibrary.h"
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QSettings>

#include <cstdio>
#include <cstring>

#ifndef PLUMDECK_PROGRAM
#error "PLUMDECK_PROGRAM names the program to start"
#endif

namespace {

using namespace BenchSupport;

const char kShown[] = "main window shown";
constexpr double kGoal = 5.0;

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
    const QString documents = home + QStringLiteral("/Documents/Plumdeck");
    if (QFile::exists(documents + QStringLiteral("/plumdeck.pldb")))
        return home;
    QDir().mkpath(documents);
    QDir().mkpath(home + QStringLiteral("/.config/brindlewax"));
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString file = documents + QStringLiteral("/plumdeck.pldb");
    {
        QSqlDatabase db = openLaidOutDatabase(QStringLiteral("STARTUP%1").arg(tasks), file);
        sqlite3 *handle = sqliteHandle(db);
        exec(handle, "insert into aiconfig (ckey, value) values ('database.tables.version', '7')");
        if (tasks > 0) {
            fillLibrary(handle, tasks, QDateTime::currentDateTime());
        } else {
            exec(handle, "insert into aiprojects (id, uid, name, colorder, viewsettings) values "
                         "(-1, 'GLOBAL INBOX', 'Inbox', -1, 2491)");
            exec(handle, "insert into aiprojects (id, uid, name, colorder) values (65535, 'GLOBAL DELETED', 'Trash', 65535), "
                         "(65534, 'GLOBAL COMPLETED', 'Completed', 65534)");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("STARTUP%1").arg(tasks));
    returningUserSettings(home, file)->sync();
    return home;
}

// Seconds from starting the process to its line that the window is up; the process is ended after.
double secondsToShown(const QString &program, const QStringList &arguments, const QString &home)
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
    const double seconds = double(clock.nsecsElapsed()) * 1e-9;
    process.kill();
    process.waitForFinished(10000);
    return seconds;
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
    secondsToShown(self, { QStringLiteral("--bare-window") }, bareAt);
    secondsToShown(QStringLiteral(PLUMDECK_PROGRAM), {}, home);
    double bare = 0;
    double program = 0;
    for (auto _ : state) {
        const double bareSeconds = secondsToShown(self, { QStringLiteral("--bare-window") }, bareAt);
        const double programSeconds = secondsToShown(QStringLiteral(PLUMDECK_PROGRAM), {}, home);
        state.SetIterationTime(programSeconds);
        bare += bareSeconds;
        program += programSeconds;
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["ratio"] = program / bare;
    state.counters["goal"] = kGoal;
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
