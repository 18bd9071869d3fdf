#include "shownframe.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

bool waitForShownFrame(QQuickWindow *window)
{
    if (!window)
        return false;
    // Under the threaded render loop both signals come from the render thread: whether a swapped
    // frame counts is decided there, as it is swapped; the test's thread is only woken.
    struct Flags
    {
        std::atomic<bool> synchronised { false };
        std::atomic<bool> shown { false };
    };
    const auto flags = std::make_shared<Flags>();
    QEventLoop loop;
    const QMetaObject::Connection connections[] = {
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [flags] { flags->synchronised = true; },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [flags] {
                if (flags->synchronised)
                    flags->shown = true;
            },
            Qt::DirectConnection),
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &loop,
            [flags, &loop] {
                if (flags->shown)
                    loop.quit();
            },
            Qt::QueuedConnection),
    };
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(60000);
    window->update();
    loop.exec();
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    return flags->shown;
}
