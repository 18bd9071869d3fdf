#include "freedmemory.h"

#include <QCoreApplication>
#include <QPointer>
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
        QObject::connect(wait.data(), &QTimer::timeout, &releaseNow);
    }
    wait->start();
}

} // namespace FreedMemory
