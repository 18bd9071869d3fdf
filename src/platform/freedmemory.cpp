#include "freedmemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

int quietSpell()
{
    return 1500;
}

void releaseNow()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseSoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(quietSpell());
        QObject::connect(timer.data(), &QTimer::timeout, &releaseNow);
    }
    timer->start();
}

} // namespace FreedMemory
