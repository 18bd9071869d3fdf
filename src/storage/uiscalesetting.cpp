/*
 * Keeps the scale source and index in one process-wide record that is filled from QSettings on the
 * first question and again after invalidate(). Each access to the record holds the same mutex, so
 * a caller on another thread sees a finished reading.
 */
#include "uiscalesetting.h"

#include "xasettingdefaults.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

const char kSourceKey[] = "appUIScaleFactorSource";
const char kIndexKey[] = "appUIScaleFactor";

struct Stored
{
    bool read = false;
    int source = 0;
    int index = 0;
    int reads = 0;
};

QMutex &mutex()
{
    static QMutex lock;
    return lock;
}

Stored &stored()
{
    static Stored value;
    return value;
}

// Called with the mutex held.
const Stored &current()
{
    Stored &value = stored();
    if (!value.read) {
        value.source = QSettings().value(QLatin1String(kSourceKey), 0).toInt();
        value.index = XASettingDefaults::readInt(QLatin1String(kIndexKey));
        value.read = true;
        ++value.reads;
    }
    return value;
}

} // namespace

int UiScaleSetting::source()
{
    QMutexLocker locker(&mutex());
    return current().source;
}

int UiScaleSetting::index()
{
    QMutexLocker locker(&mutex());
    return current().index;
}

void UiScaleSetting::keyStored(const QString &key)
{
    // No lock is held here, because invalidate() takes the mutex itself and a QMutex is not
    // recursive by default.
    if (key == QLatin1String(kSourceKey) || key == QLatin1String(kIndexKey))
        invalidate();
}

void UiScaleSetting::invalidate()
{
    QMutexLocker locker(&mutex());
    stored().read = false;
}

int UiScaleSetting::reads()
{
    QMutexLocker locker(&mutex());
    return stored().reads;
}
