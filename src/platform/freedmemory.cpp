#include "freedmemory.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QVector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

int quietSpell()
{
    return 1500;
}

namespace {
QVector<void (*)()> &releasers()
{
    static QVector<void (*)()> list;
    return list;
}
} // namespace

void alsoRelease(void (*release)())
{
    if (!releasers().contains(release))
        releasers().append(release);
}

void releaseNow()
{
    for (void (*release)() : releasers())
        release();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {
// The allocator's walk over its free pages takes a tenth of a second with a large library: it is
// done on a pool thread, so the window keeps answering meanwhile. One walk at a time.
void releaseAtRest()
{
    for (void (*release)() : releasers())
        release();
#if defined(__GLIBC__)
    static QAtomicInt trimming;
    if (!trimming.testAndSetAcquire(0, 1))
        return;
    QThreadPool::globalInstance()->start([]() {
        malloc_trim(0);
        trimming.storeRelease(0);
    });
#endif
}
} // namespace

namespace {
QPointer<QTimer> &timer()
{
    static QPointer<QTimer> theTimer;
    return theTimer;
}

int &asked()
{
    static int count = 0;
    return count;
}
} // namespace

int releasesAsked()
{
    return asked();
}

void releaseSoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    ++asked();
    QPointer<QTimer> &wait = timer();
    if (!wait) {
        wait = new QTimer(app);
        wait->setSingleShot(true);
        wait->setInterval(quietSpell());
        QObject::connect(wait.data(), &QTimer::timeout, &releaseAtRest);
    }
    wait->start();
}

} // namespace FreedMemory
