/*
 * Holds one filter-bar entry as a plain QObject: the constructors fill the fields without a
 * signal, and later writes go through setters that one macro generates, so that each property
 * follows the same compare, store and notify order.
 */
#include "calendarbarobject.h"

CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
}

CalendarBarObject::CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                                     const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                     bool marker, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_action(action)
    , m_smallDisplaySize(smallDisplaySize)
    , m_number(number)
    , m_start(start)
    , m_end(end)
    , m_duration(duration)
    , m_durationEnd(durationEnd)
    , m_marker(marker)
{
}

// Returns early on an equal value, so a binding that writes back what it just read ends there. The
// member is stored before the signal, so a slot that reads the property sees the new value. For
// start and end, QDateTime compares the moment, not its time zone.
#define PLUMDECK_BAR_SETTER(Setter, Type, member, signal) \
    void CalendarBarObject::Setter(Type value)            \
    {                                                     \
        if (member == value)                              \
            return;                                       \
        member = value;                                   \
        emit signal();                                    \
    }

PLUMDECK_BAR_SETTER(setTitle, const QString &, m_title, titleChanged)
PLUMDECK_BAR_SETTER(setAction, const QString &, m_action, actionChanged)
PLUMDECK_BAR_SETTER(setSmallDisplaySize, bool, m_smallDisplaySize, smallDisplaySizeChanged)
PLUMDECK_BAR_SETTER(setNumber, int, m_number, numberChanged)
PLUMDECK_BAR_SETTER(setStart, const QDateTime &, m_start, startChanged)
PLUMDECK_BAR_SETTER(setEnd, const QDateTime &, m_end, endChanged)
PLUMDECK_BAR_SETTER(setDuration, int, m_duration, durationChanged)
PLUMDECK_BAR_SETTER(setDurationEnd, int, m_durationEnd, durationEndChanged)
PLUMDECK_BAR_SETTER(setMarker, bool, m_marker, markerChanged)

#undef PLUMDECK_BAR_SETTER
