#pragma once

#include <QDateTime>
#include <QList>

class CalendarItem;

// The calendar the calendar deck previews. Outlook's calendar exists only on Windows; here there
// is none, so the deck shows that the calendar is disabled.
class XAOutlookCalendar
{
public:
    virtual ~XAOutlookCalendar();

    // True only when the deck is set to show the calendar (calsidebarScopeSelection 0, default 1)
    // and the calendar can be reached.
    bool hasEventStore() const;

    // One node per entry overlapping start..end (dates as stored UTC texts); the caller owns them.
    virtual QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end);

    // Whether this build can reach a calendar at all; without one the calendar deck can only say so.
    static bool platformHasCalendar();

protected:
    virtual bool calendarAvailable() const;
};
