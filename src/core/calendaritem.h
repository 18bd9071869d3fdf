#pragma once

#include "projectitem.h"

// One calendar entry or calendar deck row: title, calendar, itemIdentifier, itemExternalIdentifier,
// notes, location, URL, allDayEvent, startDate, endDate, hasAlarms, timezone, colour (and, in the
// deck, the level).
class CalendarItem : public ProjectItem
{
public:
    using ProjectItem::ProjectItem;
};
