#pragma once

// Driving the whole program started in a benchmark's process: its events for a span of wall time,
// the CPU a click costs until the program rests, and the items of its main window by name.

#include "aiactiondockwidget.h"
#include "benchsupport.h"
#include "mainwindowqmlintegrated.h"
#include "xastartup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace BenchProgram {

// The events for a span of wall time: a click's timers (the badge's, the map's 1 ms and 50 ms
// deferrals) and the frames they ask for run; the waits cost no CPU time.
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
