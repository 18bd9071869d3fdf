/*
 * Answers calendar queries where there is no Outlook: the platform test fails, so no event store
 * is reported and the event list is empty.
 */
#include "xaoutlookcalendar.h"

#include "calendaritem.h"
#include "logcategories.h"

#include <QSettings>

XAOutlookCalendar::~XAOutlookCalendar() = default;

bool XAOutlookCalendar::hasEventStore() const
{
    if (QSettings().value(QStringLiteral("calsidebarScopeSelection"), 1).toInt() != 0)
        return false;
    // A virtual call, so a subclass that overrides calendarAvailable() decides the answer here.
    return calendarAvailable();
}

QList<CalendarItem *> XAOutlookCalendar::calendarEventList(const QDateTime &start, const QDateTime &end)
{
    Q_UNUSED(start)
    Q_UNUSED(end)
    return {};
}

bool XAOutlookCalendar::platformHasCalendar()
{
    return false;
}

bool XAOutlookCalendar::calendarAvailable() const
{
    qCDebug(lcPlatform) << "no Outlook calendar on this platform";
    return platformHasCalendar();
}
