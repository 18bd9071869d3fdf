/*
 * Builds a fixed set of calendar buckets for QML, either date spans or duration ranges, according
 * to the list type passed at construction. The filling step works everything out from one given
 * moment and records each bucket in two lists: one that QML reads and can change through static
 * callbacks, and one that decides what the destructor deletes.
 */
#include "calendarbarlist.h"

#include "xahelper.h"

CalendarBarList::CalendarBarList(int listType, QObject *parent)
    : CalendarBarList(listType, QDateTime::currentDateTime(), parent)
{
}

CalendarBarList::CalendarBarList(int listType, const QDateTime &now, QObject *parent)
    : QObject(parent)
    , m_listType(listType)
{
    fill(now);
}

CalendarBarList::~CalendarBarList()
{
    // Only buckets made by add() are deleted; those appended through the QML property never enter
    // m_owned.
    qDeleteAll(m_owned);
}

void CalendarBarList::add(const QString &title, const QString &action, bool smallDisplaySize, int number,
                          const QDateTime &start, const QDateTime &end, int duration, int durationEnd, bool marker)
{
    auto *bucket = new CalendarBarObject(title, action, smallDisplaySize, number, start, end, duration, durationEnd, marker);
    m_buckets.append(bucket);
    m_owned.append(bucket);
}

void CalendarBarList::fill(const QDateTime &now)
{
    // One moment is used for all buckets, so they agree on what today is. A list type other than 0
    // or 1 leaves the list empty.
    const QDate today = now.date();
    const QTime lastMinute(23, 59);
    // Days begin at their first moment: where the clocks go forward at midnight, 00:00 does not exist.
    if (m_listType == 0) {
        const QDate firstOfMonth(today.year(), today.month(), 1);
        const QDate weekStart = XAHelper::firstDayOfWeek(today);
        // Invalid date-times mean this bucket has no date span.
        add(tr("Someday"), QStringLiteral("SOMEDAY"), true, 0, QDateTime(), QDateTime(), 0, 0, false);
        add(tr("Month"), QStringLiteral("MONTH"), false, today.month(), firstOfMonth.startOfDay(),
            QDateTime(QDate(today.year(), today.month(), today.daysInMonth()), lastMinute), 0, 0, false);
        // Adding six days gives a seven-day span, counting both the first and last day.
        add(tr("Week"), QStringLiteral("WEEK"), false, today.weekNumber(), weekStart.startOfDay(),
            QDateTime(weekStart.addDays(6), lastMinute), 0, 0, false);
        // Ends exactly where today begins, so it does not overlap the bucket for today.
        add(tr("Overdue"), QStringLiteral("OVERDUE"), true, 0, QDate(1901, 1, 1).startOfDay(), today.startOfDay(), 0, 0,
            false);
        // Starts with tomorrow but keeps the time of day at the end: at 15:00 on 10 June it runs
        // from the start of 11 June to 15:00 on 24 June.
        add(tr("Upcoming"), QStringLiteral("UPCOMING"), true, 0, today.addDays(1).startOfDay(), now.addDays(14), 0, 0,
            false);
        // Eight days, from yesterday to six days ahead; on 10 June that is 9 to 16 June, with the
        // marker on the 10th only.
        for (int offset = -1; offset <= 6; ++offset) {
            const QDate day = today.addDays(offset);
            add(XAHelper::getShortDayNameForDate(day), QStringLiteral("DAY"), false, day.day(), day.startOfDay(),
                QDateTime(day, lastMinute), 0, 0, offset == 0);
        }
    } else if (m_listType == 1) {
        struct Duration
        {
            const char *title;
            const char *action;
            bool small;
            int number;
            int from;
            int till;
        };
        // The last two columns are minutes, while number counts in the unit of the title. Each
        // range starts one above the previous end, so 90 minutes falls only in 61 to 120; keep
        // them contiguous when editing.
        static const Duration durations[] = {
            { QT_TR_NOOP("Open"), "OPEN", true, 0, 0, 0 },          { QT_TR_NOOP("Mins"), "MIN", false, 10, 1, 10 },
            { QT_TR_NOOP("Mins"), "MIN", false, 30, 11, 30 },       { QT_TR_NOOP("Hour"), "MIN", false, 1, 31, 60 },
            { QT_TR_NOOP("Hours"), "MIN", false, 2, 61, 120 },      { QT_TR_NOOP("Hours"), "MIN", false, 4, 121, 240 },
            { QT_TR_NOOP("Day"), "MIN", false, 1, 241, 1440 },      { QT_TR_NOOP("Days"), "MIN", false, 2, 1441, 2880 },
            { QT_TR_NOOP("Longer"), "LONGER", true, 0, 2881, 525600 },
        };
        // QT_TR_NOOP only marks the titles for extraction; the translation is looked up here.
        for (const Duration &duration : durations)
            add(tr(duration.title), QString::fromLatin1(duration.action), duration.small, duration.number, QDateTime(),
                QDateTime(), duration.from, duration.till, false);
    }
    emit listChanged();
}

QQmlListProperty<CalendarBarObject> CalendarBarList::list()
{
    // The second this becomes property->data, which the static callbacks cast back to reach the
    // list.
    return QQmlListProperty<CalendarBarObject>(this, this, &CalendarBarList::appendBucket, &CalendarBarList::bucketCount,
                                               &CalendarBarList::bucketAt, &CalendarBarList::clearBuckets);
}

void CalendarBarList::appendBucket(QQmlListProperty<CalendarBarObject> *property, CalendarBarObject *bucket)
{
    auto *self = static_cast<CalendarBarList *>(property->data);
    self->m_buckets.append(bucket);
    emit self->listChanged();
}

int CalendarBarList::bucketCount(QQmlListProperty<CalendarBarObject> *property)
{
    return static_cast<CalendarBarList *>(property->data)->m_buckets.size();
}

CalendarBarObject *CalendarBarList::bucketAt(QQmlListProperty<CalendarBarObject> *property, int index)
{
    // An index out of range gives a null pointer.
    return static_cast<CalendarBarList *>(property->data)->m_buckets.value(index, nullptr);
}

void CalendarBarList::clearBuckets(QQmlListProperty<CalendarBarObject> *property)
{
    // Buckets made here stay alive until the list goes: a view may still hold one.
    auto *self = static_cast<CalendarBarList *>(property->data);
    self->m_buckets.clear();
    emit self->listChanged();
}
