#pragma once

// Driving the whole program started in a benchmark's process: its events for a span of wall time,
// the CPU a click costs until the program rests, and the items of its main window by name.

#include "aiactiondockwidget.h"
#include "benchlibrary.h"
#include "benchsupport.h"
#include "mainwindowqmlintegrated.h"
#include "xastartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace BenchProgram {

// The program's home: its settings point at a library of the given size (its figures in library),
// with a project of ten rows and two empty projects the moves go to.
inline QString makeProgramHome(int tasks, BenchSupport::Library *library)
{
    using namespace BenchSupport;
    const QString home = folder().path() + QStringLiteral("/home");
    const QString documents = home + QStringLiteral("/Documents/Plumdeck");
    QDir().mkpath(documents);
    QDir().mkpath(home + QStringLiteral("/.config/brindlewax"));
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString file = documents + QStringLiteral("/plumdeck.pldb");
    {
        QSqlDatabase db = openLaidOutDatabase(QStringLiteral("LIBRARY"), file);
        sqlite3 *handle = sqliteHandle(db);
        exec(handle, "insert into aiconfig (ckey, value) values ('database.tables.version', '7')");
        *library = fillLibrary(handle, tasks, QDateTime::currentDateTime());
        exec(handle, "begin");
        exec(handle, "insert into aiprojects (uid, name, colorder, deleted_flag) values ('PTEN', 'Ten rows', 1, 0), "
                     "('PMOVEA', 'Moved here', 2, 0), ('PMOVEB', 'Moved there', 3, 0)");
        for (int i = 0; i < 10; ++i) {
            exec(handle, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, deleted_flag, created_dt) "
                                        "values ('TEN%1', 'ten rows %1', 'PTEN', 0, '2026-01-01 10:00:00 +0000')")
                             .arg(i)
                             .toUtf8()
                             .constData());
        }
        exec(handle, "commit");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("LIBRARY"));
    const auto settings = returningUserSettings(home, file);
    // Nothing reaches the network or takes a port.
    settings->setValue(QStringLiteral("updateCheckFrequency"), 0);
    settings->setValue(QStringLiteral("enableWiFiServer"), 0);
    settings->sync();
    return home;
}

// The events for a span of wall time: a click's timers (the badge's, the map's 1 ms and 50 ms
// deferrals) and the frames they ask for run; the waits cost no CPU time.
// Starts the program in this process as it starts, its events run until the main window shows;
// the milliseconds that took. A start that fails or takes two minutes ends the benchmark.
inline double startUntilShown(XAStartup &startup)
{
    QElapsedTimer clock;
    clock.start();
    if (startup.prepare() != 0)
        std::abort();
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    while (!controller || controller->startupPrepIsRunning() || !globalMainRootObject()
           || !qobject_cast<QWindow *>(globalMainRootObject())->isVisible()) {
        if (clock.elapsed() > 120000)
            std::abort();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
        controller = globalMainWindowController();
    }
    return double(clock.nsecsElapsed()) * 1e-6;
}

inline void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(500);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The main thread's CPU for 200 ms of wall time of the program left alone (the event loop's own
// waking up included): the least of a few spans.
inline double s_idleSpan = 0;

inline void measureIdleSpan()
{
    s_idleSpan = 1;
    for (int turn = 0; turn < 5; ++turn) {
        const double before = BenchSupport::cpuSeconds();
        runFor(200);
        s_idleSpan = std::min(s_idleSpan, BenchSupport::cpuSeconds() - before);
    }
}

// Events until the program is idle (a 200 ms span of wall time costs the main thread no more than
// it costs left alone); the CPU it took until that span began, less what the spans before cost the
// program left alone.
inline double runUntilIdle()
{
    const double start = BenchSupport::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (int spans = 0;; ++spans) {
        const double before = BenchSupport::cpuSeconds();
        runFor(200);
        if (BenchSupport::cpuSeconds() - before < s_idleSpan * 1.5 + 0.001)
            return std::max(0.0, before - start - spans * s_idleSpan);
        if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "the program did not come to rest\n");
            std::abort();
        }
    }
}

inline AIActionDockWidget *dock()
{
    return globalMainWindowController()->findChild<AIActionDockWidget *>();
}

inline QQuickWindow *mainWindow()
{
    return qobject_cast<QQuickWindow *>(globalMainRootObject());
}

inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

inline QQuickItem *namedItem(const char *name)
{
    QQuickItem *item = findItem(mainWindow()->contentItem(), QLatin1String(name));
    if (!item) {
        std::fprintf(stderr, "no item %s in the window\n", name);
        std::abort();
    }
    return item;
}

} // namespace BenchProgram
