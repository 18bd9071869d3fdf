/*
 * Converts between stored values and what the interface shows: dates, times, durations, repeat
 * rules, fonts, colours, icon paths and search patterns. Stored dates are read into local time
 * before they are formatted or compared. Repeat rules are strings read by position:
 * repeatPatternText puts them into words, while repeatSearch works out the window, has repeatRule
 * parse the string and lets repeatSearchDate walk bare dates. Row fonts pass through one function
 * that picks a fixed or a configured face by the style set in QSettings and scales it. The item
 * functions at the end hand their work to ActionModel, and those that take a model give an empty
 * or false result when it is null.
 */
#include "xahelper.h"

#include "actionmodel.h"

#include "globaldefaultfont.h"
#include "logcategories.h"
#include "uiscalefactor.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <cstdlib>

namespace {

// Splits a plain count of minutes: 1500 gives 1 day, then 60 left over as 1 hour, and 0 minutes.
XABaseHelper::DurationFields fieldsFromMinutes(int minutes)
{
    XABaseHelper::DurationFields f;
    f.days = minutes / 1440;
    f.hours = (minutes % 1440) / 60;
    f.minutes = minutes % 60;
    return f;
}

// Weekday numbering of repeat rules: 0 Sunday .. 6 Saturday.
int ruleWeekday(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // other days as they are.
    return date.dayOfWeek() % 7;
}

// The given weekday's nth occurrence (1..5) within the month of firstOfMonth, or an invalid date
// when the month has no such day: a missing fifth weekday must not spill into the next month.
QDate nthWeekdayOfMonth(const QDate &firstOfMonth, int weekday, int nth)
{
    // Days from the 1st to the first such weekday; adding 7 keeps the dividend from going
    // negative. In a month that begins on a Friday (5), the second Monday (1) is (1 - 5 + 7) % 7 =
    // 3 days ahead plus 7, the 11th. The fifth would be the 32nd, which the month test below
    // rejects.
    const int ahead = (weekday - ruleWeekday(firstOfMonth) + 7) % 7;
    const QDate day = firstOfMonth.addDays(ahead + 7 * (nth - 1));
    return day.month() == firstOfMonth.month() ? day : QDate();
}

} // namespace

QString XAHelper::sqlDateToLocalSQLDate(const QString &sqlString)
{
    const QDateTime local = XABaseHelper::sqlStringToDateTime(sqlString);
    return local.isValid() ? local.toString(XABaseHelper::wallTimePattern()) : QString();
}

QString XAHelper::sqlDateToLocaleString(const QString &sqlString, bool timeOnly, bool dateOnly)
{
    if (sqlString.isEmpty())
        return QString();
    const QDateTime local = XABaseHelper::sqlStringToDateTime(sqlString);
    const QLocale locale;
    const QString timeText = local.isValid() ? shortTimeText(local.time(), locale) : QString();
    const QString dateText = local.isValid() ? locale.toString(local.date(), QLocale::ShortFormat) : QString();
    // timeOnly wins when both flags are set.
    if (timeOnly)
        return timeText;
    if (dateOnly)
        return dateText;
    return dateText + QLatin1Char(' ') + timeText;
}

QString XAHelper::sqlDateToShortDateString(const QString &sqlString)
{
    const QDateTime local = XABaseHelper::sqlStringToDateTime(sqlString);
    if (!local.isValid())
        return QString();
    return QLocale().toString(local.date(), QLocale::ShortFormat);
}

QString XAHelper::shortTimeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, shortTimeFormat(locale));
}

QString XAHelper::shortTimeFormat(const QLocale &locale)
{
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    // The seconds field with the separator before it ("HH:mm:ss", "h.mm.ss AP").
    static const QRegularExpression seconds(QStringLiteral("[:.]\\s*ss?(?!\\w)"));
    // Only the seconds and the separator before them go, so an AM/PM mark behind them stays:
    // "h:mm:ss AP" becomes "h:mm AP".
    pattern.remove(seconds);
    return pattern;
}

namespace {
// "+HHMM" or "-HHMM".
QString offsetText(int offsetSeconds)
{
    // The sign is written separately, because dividing a negative number would leave a minus in
    // both fields. -12600 seconds gives 3 hours and 1800 / 60 = 30 minutes, hence "-0330".
    const int absSeconds = std::abs(offsetSeconds);
    return (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) + XABaseHelper::twoDigits(absSeconds / 3600)
        + XABaseHelper::twoDigits((absSeconds % 3600) / 60);
}
} // namespace

QString XAHelper::getLocaleTimeZoneOffset()
{
    // This is the offset in force now; a date on the other side of a clock change can have another
    // one, which localeDateTimeToSQLNotation works out for itself.
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    const QString text = offsetText(offsetSeconds);
    qCDebug(lcModel) << "local UTC offset" << text << "from seconds" << offsetSeconds;
    return text;
}

QString XAHelper::convertLocaleDateToSQLNotation(const QString &localeDate)
{
    qCDebug(lcModel) << "convertLocaleDateToSQLNotation" << localeDate;
    // A dash marks a text already in year-month-day order, so no locale is asked and the fields
    // are only padded: "2024-3-5" becomes "2024-03-05". Anything but three fields gives an empty
    // string.
    if (localeDate.contains(QLatin1Char('-'))) {
        const QStringList parts = localeDate.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return QString();
        return QStringLiteral("%1-%2-%3")
            .arg(XABaseHelper::intOrZero(parts.at(0)), 4, 10, QLatin1Char('0'))
            .arg(XABaseHelper::intOrZero(parts.at(1)), 2, 10, QLatin1Char('0'))
            .arg(XABaseHelper::intOrZero(parts.at(2)), 2, 10, QLatin1Char('0'));
    }

    // The default locale is the language chosen in the settings, the system's otherwise; a date
    // typed in either form is read.
    const QLocale defaultLocale;
    const QLocale systemLocale = QLocale::system();
    // The first reading that succeeds wins, so the order of the attempts decides what an ambiguous
    // text such as "3/4/2024" means: the default locale is asked before the system's, and the
    // fixed patterns come last.
    QDate date = QDate::fromString(localeDate, Qt::TextDate);
    if (!date.isValid())
        date = defaultLocale.toDate(localeDate, QLocale::ShortFormat);
    if (!date.isValid())
        date = defaultLocale.toDate(localeDate, QLocale::LongFormat);
    if (!date.isValid())
        date = systemLocale.toDate(localeDate, QLocale::ShortFormat);
    if (!date.isValid())
        date = systemLocale.toDate(localeDate, QLocale::LongFormat);
    if (!date.isValid())
        date = QDate::fromString(localeDate, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(localeDate, QStringLiteral("d.M.yyyy"));
    return date.isValid() ? XABaseHelper::invariantText(date, QStringLiteral("yyyy-MM-dd")) : QString();
}

QString XAHelper::convertLocaleTimeToSQLNotation(const QString &localeTime)
{
    // The markers are looked for as single letters in either case, so "3 PM", "3pm" and "3 p" are
    // treated alike. Where both letters occur, the p decides.
    const bool amMarker = localeTime.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    const bool pmMarker = localeTime.contains(QLatin1Char('p'), Qt::CaseInsensitive);

    QString clock = localeTime;
    if (amMarker || pmMarker) {
        // Cuts the clock at the first blank, a or p, so that only digits and colons reach the
        // split: "3:05 pm" leaves "3:05".
        for (int i = 0; i < clock.length(); ++i) {
            const QChar c = clock.at(i);
            if (c == QLatin1Char(' ') || c.toLower() == QLatin1Char('a') || c.toLower() == QLatin1Char('p')) {
                clock.truncate(i);
                break;
            }
        }
    }

    // A split that keeps empty parts gives at least one part, even for an empty text, so at(0)
    // below is valid. Missing minutes and seconds count as 0, and "9" ends up as "09:00:00".
    const QStringList parts = clock.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() > 3)
        return QString();
    int hour = XABaseHelper::intOrZero(parts.at(0));
    const int minute = parts.size() > 1 ? XABaseHelper::intOrZero(parts.at(1)) : 0;
    const int second = parts.size() > 2 ? XABaseHelper::intOrZero(parts.at(2)) : 0;

    // Twelve-hour clock: 12 PM is noon, 12 AM is midnight.
    if (pmMarker && hour < 12)
        hour += 12;
    else if (amMarker && !pmMarker && hour == 12)
        hour = 0;

    // "3:05 pm" arrives here with the hour raised from 3 to 15 and gives "15:05:00".
    return XABaseHelper::twoDigits(hour) + QLatin1Char(':') + XABaseHelper::twoDigits(minute) + QLatin1Char(':') + XABaseHelper::twoDigits(second);
}

// Words a duration given either as a text with colons or as a bare number of minutes. "90" splits
// into 1 hour and 30 minutes, which reads "01:30h" when compact. Fields that are zero are left
// out, so a zero duration gives an empty string in both forms.
QString XAHelper::readableDurationText(const QString &duration, bool compact)
{
    const XABaseHelper::DurationFields f = duration.contains(QLatin1Char(':')) ? XABaseHelper::durationFields(duration)
                                                                   : fieldsFromMinutes(XABaseHelper::intOrZero(duration));
    QString text;
    if (compact) {
        // The day mark is the language's own abbreviation; hours and minutes read alike.
        if (f.days >= 1)
            text = tr("%1d").arg(f.days) + QLatin1Char(' ');
        if (f.hours > 0 || f.minutes > 0)
            text += QStringLiteral("%1:%2h").arg(XABaseHelper::twoDigits(f.hours), XABaseHelper::twoDigits(f.minutes));
        return text;
    }
    // The counts go to tr() as numbers, so that each language can choose its own plural form.
    QStringList parts;
    if (f.days >= 1)
        parts << tr("%n days", nullptr, f.days);
    if (f.hours > 0)
        parts << tr("%n hours", nullptr, f.hours);
    if (f.minutes > 0)
        parts << tr("%n minutes", nullptr, f.minutes);
    return parts.join(QStringLiteral(", "));
}

namespace {

// Takes the numbering of ruleWeekday, not Qt's. The names are translated in the context of
// XAHelper although this is a free function; a number outside 0 to 6 gives an empty string.
QString weekdayName(int weekday)
{
    switch (weekday) {
    case 0: return XAHelper::tr("Sunday");
    case 1: return XAHelper::tr("Monday");
    case 2: return XAHelper::tr("Tuesday");
    case 3: return XAHelper::tr("Wednesday");
    case 4: return XAHelper::tr("Thursday");
    case 5: return XAHelper::tr("Friday");
    case 6: return XAHelper::tr("Saturday");
    default: return QString();
    }
}

// Months count from 0 as in the repeat rules, so a caller holding a QDate passes month() - 1.
QString monthName(int month)
{
    switch (month) {
    case 0: return XAHelper::tr("January");
    case 1: return XAHelper::tr("February");
    case 2: return XAHelper::tr("March");
    case 3: return XAHelper::tr("April");
    case 4: return XAHelper::tr("May");
    case 5: return XAHelper::tr("June");
    case 6: return XAHelper::tr("July");
    case 7: return XAHelper::tr("August");
    case 8: return XAHelper::tr("September");
    case 9: return XAHelper::tr("October");
    case 10: return XAHelper::tr("November");
    case 11: return XAHelper::tr("December");
    default: return QString();
    }
}

// Mode 0 has no word: such a rule names a day of the month instead of a weekday, and the callers
// append that day to the sentence.
QString ordinalWord(int mode)
{
    switch (mode) {
    case 1: return XAHelper::tr("first");
    case 2: return XAHelper::tr("second");
    case 3: return XAHelper::tr("third");
    case 4: return XAHelper::tr("fourth");
    case 5: return XAHelper::tr("fifth");
    default: return QString();
    }
}

// Day field counted from 0, shown as an English ordinal of the day of the month.
QString ordinalDay(int value)
{
    if (value < 0)
        return QString();
    const int day = value + 1;
    // 11, 12 and 13 end in "th" although their last digits are 1, 2 and 3, hence the test of the
    // last two digits. A value of 21 is day 22 and gives "22nd"; a value of 11 is day 12 and gives
    // "12th".
    const int lastTwo = day % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (day % 10) {
        case 1: return XAHelper::tr("%1st").arg(day);
        case 2: return XAHelper::tr("%1nd").arg(day);
        case 3: return XAHelper::tr("%1rd").arg(day);
        default: break;
        }
    }
    return XAHelper::tr("%1th").arg(day);
}

void logIllegalLength(const QString &rule)
{
    qCDebug(lcModel) << "repeat rule not loaded - illegal string length:" << rule;
}

} // namespace

// Words a rule by fixed positions: the type at 0, a two-digit interval at 1 and the type's own
// fields from 4 on. The characters between the fields are skipped unread. The lengths and
// positions here must stay in step with repeatRule, or the text would describe other days than the
// search finds.
QString XAHelper::repeatPatternText(const QString &rule)
{
    if (rule.length() <= 2)
        return QString();
    const QChar type = rule.at(0);
    const int interval = XABaseHelper::intOrZero(rule.mid(1, 2));

    if (type == QLatin1Char('d')) {
        if (interval > 1)
            return tr("Every %1 days").arg(interval);
        if (interval == 1)
            return tr("Every day");
        return QString();
    }

    if (type == QLatin1Char('w')) {
        QString text;
        if (interval > 1)
            text = tr("Every %1 weeks on").arg(interval);
        else if (interval == 1)
            text = tr("Every week on");
        // Positions 4 to 10 hold one flag per weekday, Sunday first. "w02,0101000" has 1 at
        // positions 5 and 7 and reads "Every 2 weeks on Monday Wednesday" when untranslated. With
        // any other length only the opening words are returned.
        if (rule.length() == 11) {
            // The days follow one another as the language lists them: "Montag, Mittwoch".
            QString days;
            for (int i = 0; i < 7; ++i) {
                if (rule.at(4 + i) == QLatin1Char('1'))
                    days = days.isEmpty() ? weekdayName(i) : tr("%1 %2").arg(days, weekdayName(i));
            }
            if (!days.isEmpty())
                text += QLatin1Char(' ') + days;
        } else {
            logIllegalLength(rule);
        }
        return text;
    }

    if (type != QLatin1Char('m') && type != QLatin1Char('y'))
        return QString();
    if (rule.length() < 6) {
        logIllegalLength(rule);
        return QString();
    }

    // Mode 1 to 5 picks the nth weekday of a month and makes the value field a weekday; mode 0
    // makes the value a day of the month counted from 0.
    const int mode = XABaseHelper::intOrZero(rule.mid(4, 1));
    const QString word = ordinalWord(mode);
    QString text;
    if (type == QLatin1Char('m')) {
        if (interval > 1)
            text = tr("Every %1 months on the %2").arg(interval).arg(word);
        else if (interval == 1)
            text = tr("Every month on the %1").arg(word);
        // "m01,2,02" has mode 2 and value 2 and reads "Every month on the second Tuesday".
        // "m03,0,14" has mode 0, so the word is empty and value 14 follows as the 15th: "Every 3
        // months on the 15th".
        if (rule.length() == 8) {
            const int value = XABaseHelper::intOrZero(rule.mid(6, 2));
            text += mode != 0 ? QStringLiteral(" %1").arg(weekdayName(value)) : ordinalDay(value);
        } else {
            logIllegalLength(rule);
        }
        return text;
    }

    if (interval > 1)
        text = tr("Every %1 years on the %2").arg(interval).arg(word);
    else if (interval == 1)
        text = tr("Every year on the %1").arg(word);
    // The month, counted from 0, stands at 6 and the value at 9: "y01,4,10,04" is mode 4, month 10
    // and value 4, "Every year on the fourth Thursday of November".
    if (rule.length() == 11) {
        const int month = XABaseHelper::intOrZero(rule.mid(6, 2));
        const int value = XABaseHelper::intOrZero(rule.mid(9, 2));
        // "the fourth Thursday of November", but "the 10th of March": German and French name a
        // day of a month without the word ("10. März", "10 mars").
        if (mode != 0)
            text += QStringLiteral(" %1").arg(weekdayName(value)) + tr(" of %1").arg(monthName(month));
        else
            text += tr("%1 of %2").arg(ordinalDay(value), monthName(month));
    } else {
        logIllegalLength(rule);
    }
    return text;
}

bool XAHelper::repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &rule,
                                 const QDateTime &from, const QDateTime &till, QDateTime *occurrence,
                                 bool exclusive)
{
    qCDebug(lcModel) << "repeatsInTimespan" << start << end << rule << from << till << exclusive;
    // The invalid QDate makes repeatSearch take its lower bound from the date-time instead.
    return repeatSearch(start, end, rule, from, QDate(), till, occurrence, exclusive);
}

bool XAHelper::repeatsFromDate(const QDateTime &start, const QDateTime &end, const QString &rule,
                               const QDate &fromDate, const QDateTime &till, QDateTime *occurrence)
{
    qCDebug(lcModel) << "repeatsFromDate" << start << end << rule << fromDate << till;
    // Here the bare date sets the lower bound and the empty date-time is ignored. The search is
    // not exclusive, so an occurrence on fromDate itself counts.
    return repeatSearch(start, end, rule, QDateTime(), fromDate, till, occurrence, false);
}

// Parses a rule string for the search. The interval and the type are filled in last, so every
// early return leaves both at their defaults whatever other fields were read before it.
XAHelper::RepeatRule XAHelper::repeatRule(const QString &rule)
{
    RepeatRule r;
    if (rule.length() <= 2)
        return r;
    const int interval = XABaseHelper::intOrZero(rule.mid(1, 2));
    if (interval <= 0)
        return r;
    const QChar type = rule.at(0);
    if (type != QLatin1Char('d') && type != QLatin1Char('w') && type != QLatin1Char('m')
        && type != QLatin1Char('y')) {
        return r;
    }
    // A daily rule has no fields after its interval, so it alone is not held to an exact length.
    if ((type == QLatin1Char('w') && rule.length() != 11) || (type == QLatin1Char('m') && rule.length() != 8)
        || (type == QLatin1Char('y') && rule.length() != 11)) {
        logIllegalLength(rule);
        return r;
    }
    if (type == QLatin1Char('m')) {
        r.mode = XABaseHelper::intOrZero(rule.mid(4, 1));
        r.value = XABaseHelper::intOrZero(rule.mid(6, 2));
    } else if (type == QLatin1Char('y')) {
        r.mode = XABaseHelper::intOrZero(rule.mid(4, 1));
        r.month = XABaseHelper::intOrZero(rule.mid(6, 2));
        r.value = XABaseHelper::intOrZero(rule.mid(9, 2));
        // The month counts from 0 and is used later to build a QDate, so a number outside 0 to 11
        // ends the parsing here.
        if (r.month < 0 || r.month > 11)
            return r;
    } else if (type == QLatin1Char('w')) {
        // One bit per weekday, with bit 0 for Sunday: Monday and Wednesday set bits 1 and 3,
        // giving 10.
        for (int day = 0; day < 7; ++day) {
            if (rule.at(4 + day) == QLatin1Char('1'))
                r.weekdays |= quint8(1u << day);
        }
    }
    // The value is limited to a weekday number only when a mode asks for one. As a day of the
    // month it is checked against the real length of each month during the search.
    if ((type == QLatin1Char('m') || type == QLatin1Char('y'))
        && (r.mode < 0 || r.mode > 5 || (r.mode > 0 && (r.value < 0 || r.value > 6)))) {
        return r; // no day can ever match
    }
    r.interval = interval;
    r.type = char(type.unicode());
    return r;
}

// Finds the first date of the rule that lies in the window, or returns an invalid date. A date
// made in one pass is tested against the upper bound at the end of that pass and against the lower
// bound at the start of the next; the weekly branch compares its dates directly. Callers must pass
// a lowerDate that is not before startDate, since dates of the rule ahead of the start are kept
// out by that bound alone.
QDate XAHelper::repeatSearchDate(const RepeatRule &rule, const QDate &startDate, const QDate &lowerDate, bool exclusive,
                                 const QDate &upperDate, const QDate &tillDate, const std::function<bool()> &lateOnUpperDay)
{
    if (!rule.usable())
        return QDate();
    const int interval = rule.interval;
    QDate cursor = startDate;
    // On the last day itself the time of day decides, and it is asked for only when the walk
    // really lands on that day.
    auto beyondUpper = [&](const QDate &date) { return date > upperDate || (date == upperDate && lateOnUpperDay()); };

    // Limits the walk for a rule that never finds a day, such as the 31st of February, when the
    // upper bound lies far ahead.
    const int maxPasses = 500;
    QDate candidate = startDate;
    // The start date is the first candidate, whether or not it fits the rule's pattern: the start
    // itself counts as an occurrence.
    bool haveCandidate = true;
    // Days and weeks step evenly: a start long before the window goes straight to the step before
    // it, so that a daily task begun years ago still shows today however many passes that took.
    const qint64 span = rule.type == 'd' ? qint64(interval) : rule.type == 'w' ? 7 * qint64(interval) : 0;
    // Stops one step short, so the jump can't land in the window and skip an earlier match. Every
    // 3 days with the window opening 100 days on gives 100 / 3 - 1 = 32 steps, to day 96; the walk
    // then tries 99 and finds 102. Whole steps keep the rhythm, so a rule for every second week
    // stays on the same weeks.
    const qint64 steps = span > 0 ? startDate.daysTo(lowerDate) / span - 1 : 0;
    if (steps > 0) {
        cursor = startDate.addDays(steps * span);
        candidate = cursor;
        // For a weekly rule the date reached is just a place in the right week, not an occurrence,
        // so its week is scanned first.
        haveCandidate = rule.type == 'd';
    }
    QDate found;
    for (int pass = 0; pass < maxPasses && !found.isValid(); ++pass) {
        if (haveCandidate) {
            // Exclusive drops a candidate on the lower date itself, so that the search goes on to
            // the one after it.
            const bool inWindow = exclusive ? candidate > lowerDate : candidate >= lowerDate;
            if (inWindow) {
                found = candidate;
                break;
            }
        }
        haveCandidate = false;

        if (rule.type == 'd') {
            cursor = cursor.addDays(interval);
            candidate = cursor;
            haveCandidate = true;
        } else if (rule.type == 'w') {
            // The first pass stays in the week of the cursor, because later weekdays of the
            // starting week belong to the rule too.
            if (pass > 0)
                cursor = cursor.addDays(7 * interval);
            // Goes back to the week's Sunday, so that adding the bit number gives the weekday.
            // From then on the cursor is a Sunday, and later passes step from Sunday to Sunday.
            cursor = cursor.addDays(-ruleWeekday(cursor));
            if (tillDate.isValid() && cursor > tillDate)
                return QDate();
            for (int day = 0; day < 7; ++day) {
                const QDate date = cursor.addDays(day);
                // The first week can hold marked days before the window opens; the lower bound
                // skips them.
                if ((rule.weekdays & (1u << day)) && date >= lowerDate && date <= upperDate) {
                    found = date;
                    break;
                }
            }
            if (found.isValid())
                break;
        } else if (rule.type == 'm') {
            // Counts from the start date in every pass. addMonths shortens the 31st to fit a
            // shorter month, but only the year and month of the result are used, so that has no
            // effect.
            const QDate shifted = startDate.addMonths(pass * interval);
            const QDate firstOfMonth(shifted.year(), shifted.month(), 1);
            cursor = firstOfMonth;
            if (rule.mode == 0) {
                // A month too short for the day is passed over instead of using its last day:
                // value 30 means the 31st, so April with its 30 days gives no candidate.
                if (firstOfMonth.daysInMonth() >= rule.value + 1) {
                    candidate = firstOfMonth.addDays(rule.value);
                    haveCandidate = true;
                }
            } else {
                candidate = nthWeekdayOfMonth(firstOfMonth, rule.value, rule.mode);
                haveCandidate = candidate.isValid();
            }
            if (haveCandidate)
                cursor = candidate;
        } else { // 'y'
            // Counting years from the start leaves out 29 February of a year between two leap
            // years without disturbing the rhythm of the following ones.
            const int year = startDate.year() + pass * interval;
            const QDate firstOfMonth(year, rule.month + 1, 1);
            cursor = firstOfMonth;
            if (rule.mode == 0) {
                // A day the month lacks (29 February in a common year) gives no occurrence that year.
                candidate = QDate(year, rule.month + 1, rule.value + 1);
            } else {
                candidate = nthWeekdayOfMonth(firstOfMonth, rule.value, rule.mode);
            }
            haveCandidate = candidate.isValid();
            if (haveCandidate)
                cursor = candidate;
        }

        // The cursor is the candidate, or the first of the month where the month had none, so the
        // search also ends when a run of months without a match passes the bound.
        if (beyondUpper(cursor)) {
            qCDebug(lcModel) << "repeat search passed its upper bound at" << cursor;
            return QDate();
        }
    }
    return found;
}

bool XAHelper::repeatSearch(const QDateTime &start, const QDateTime &end, const QString &rule, const QDateTime &from,
                            const QDate &fromDate, const QDateTime &till, QDateTime *occurrence, bool exclusive)
{

    // Without a type and a two-digit interval there is no repetition.
    if (rule.length() <= 2)
        return false;
    // With no end on either side the answer is true without a search, and *occurrence is left as
    // it was. A caller that wants the date must give at least one bound.
    if (!till.isValid() && !end.isValid())
        return true; // open-ended repetition

    // Every date below is taken in local time, the frame stored dates are read into.
    const QDateTime anchor = start.isValid() ? start.toLocalTime() : QDateTime::currentDateTime();
    const QDateTime endLocal = end.toLocalTime();
    const QDateTime tillLocal = till.toLocalTime();

    // At least one of the two bounds is valid here, since the case with neither has returned
    // above. With both, the earlier one closes the window.
    QDateTime upper;
    if (!till.isValid())
        upper = endLocal;
    else if (!end.isValid())
        upper = tillLocal;
    else
        upper = qMin(endLocal, tillLocal);
    // A window opening before the start opens at the start. A bare date opens at its local midnight,
    // which lies before the start exactly when the date is not later than the start's.
    QDate lowerDate;
    if (fromDate.isValid()) {
        lowerDate = qMax(fromDate, anchor.date());
    } else {
        // Only the day of this bound is kept: in a window opening on 10 May at 16:00, an
        // occurrence on 10 May at 14:00 still counts.
        const QDateTime fromLocal = from.toLocalTime();
        lowerDate = (!from.isValid() || fromLocal < anchor) ? anchor.date() : fromLocal.date();
    }

    const RepeatRule parsed = repeatRule(rule);
    if (!parsed.usable())
        return false;

    // The same wall-clock time as the start on another day; moving by days keeps it across DST changes.
    auto atStartTime = [&anchor](const QDate &date) { return anchor.addDays(anchor.date().daysTo(date)); };

    // Besides saving the search, this protects its first candidate: repeatSearchDate accepts the
    // start date without testing it against the upper bound.
    if (upper < anchor)
        return false;
    // The search walks dates: a step of a local date-time asks the time zone again, and a search
    // makes hundreds of steps. The start's time of day counts only on the upper bound's own day.
    const QDate upperDate = upper.date();
    // The callback tells whether an occurrence on the last day would come too late. With a start
    // at 14:00 and an upper bound of 10 May at 09:00, 14:00 on 10 May is past the bound.
    const QDate found = repeatSearchDate(parsed, anchor.date(), lowerDate, exclusive, upperDate,
                                         till.isValid() ? tillLocal.date() : QDate(),
                                         [&]() { return atStartTime(upperDate) > upper; });
    if (!found.isValid())
        return false;
    qCDebug(lcModel) << "repeat occurrence found at" << found;
    // Callers that only need a yes or no pass null and spare the time zone lookups below.
    if (occurrence) {
        // Made from the date and time, which asks the time zone half as often as a step by days and
        // gives the same moment whenever the day's clock reads as the start's did (same daylight
        // status); a skipped or repeated hour is left to the step by days.
        const QDateTime direct(found, anchor.time());
        *occurrence = direct.isValid() && direct.isDaylightTime() == anchor.isDaylightTime() ? direct : atStartTime(found);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Scale factor and fonts

namespace {

int settingsInt(const QString &key, int defaultValue)
{
    // The default stands in for a missing key only; a stored text that is no number reads as 0.
    return QSettings().value(key, defaultValue).toInt();
}

QString settingsString(const QString &key, const QString &defaultValue)
{
    return QSettings().value(key, defaultValue).toString();
}

int scaledFontPixels(int size)
{
    // Rounds down, so 14 at a scale of 1.25 is 17.5 and becomes 17. The minimum of 1 is needed
    // because QFont refuses a pixel size of 0.
    return qMax(1, static_cast<int>(std::floor(XAHelper::uiScaleFactor() * size)));
}

// Asking the font database for a family costs as much as laying out a page of text; the
// program adds no fonts while it runs, so each family is asked once.
bool familyInstalled(const QFontDatabase &database, const QString &family)
{
    static QMutex mutex;
    static QHash<QString, bool> installed;
    // The hash is shared by all callers, so the lock is held from the lookup until the answer has
    // been copied out.
    QMutexLocker locker(&mutex);
    auto it = installed.constFind(family);
    if (it == installed.constEnd())
        it = installed.insert(family, database.hasFamily(family));
    return *it;
}

// One of the fixed faces. A family that is not installed keeps its name, so the platform's
// font matching substitutes it when drawing.
QFont fixedFace(const QString &family, const QString &style, int size)
{
    // Sizes below 6 are raised to 6 before scaling.
    const int n = qMax(size, 6);
    QFontDatabase database;
    QFont font;
    if (familyInstalled(database, family)) {
        font = database.font(family, style, n);
    } else {
        font = QFont(family, n);
        if (!style.isEmpty()) {
            font.setStyleName(style);
            // The style name belongs to the missing family and may mean nothing to its substitute,
            // so the weight is set as well to keep the text light.
            if (style == QLatin1String("Light"))
                font.setWeight(QFont::Light);
        }
    }
    // Replaces the point size the font was made with; from here on its height follows the UI scale
    // factor rather than the screen's DPI.
    font.setPixelSize(scaledFontPixels(n));
    return font;
}

QFont lightFace(int size)
{
    return fixedFace(QStringLiteral("Segoe UI"), QStringLiteral("Light"), size);
}

QFont regularFace(int size)
{
    return fixedFace(QStringLiteral("Segoe UI"), QString(), size);
}

QFont scriptFace(int size)
{
    return fixedFace(QStringLiteral("Segoe Script"), QString(), size);
}

QFont monospaceFace(int size)
{
    return fixedFace(QStringLiteral("Lucida Console"), QString(), size);
}

// A user-configured font: flags bit 0 bold, bit 1 italic.
QFont configuredFont(const QString &family, int size, int flags)
{
    // Qt 5 weights run from 0 to 99, with 50 for normal and 75 for bold. Flags of 3 give a bold
    // italic font, flags of 0 a plain one.
    QFont font(family, size, (flags & 1) ? 75 : 50, (flags & 2) != 0);
    font.setPixelSize(scaledFontPixels(size));
    return font;
}

// The four kinds of row that have a font of their own; rowKeys maps each to its settings.
enum class RowKind { SectionHeader, TopLevel, TaskGroup, SingleTask };

// Settings keys of one row kind, with the name written to the debug log. The members point to
// string literals, so a copy stays valid at any time.
struct RowKeys
{
    const char *signature;
    const char *familyKey;
    const char *sizeKey;
    const char *flagsKey;
};

RowKeys rowKeys(RowKind kind)
{
    switch (kind) {
    case RowKind::SectionHeader:
        return {"sectionHeaderFontWithSize", "displayTaskSectionHeaderFontName2",
                "displayTaskSectionHeaderFontSize2", "displayTaskSectionHeaderFlag2"};
    case RowKind::TopLevel:
        return {"topLevelFontWithSize", "displayTaskTopLevelFontName2", "displayTaskTopLevelFontSize2",
                "displayTaskTopLevelFlag2"};
    case RowKind::TaskGroup:
        return {"taskGroupFontWithSize", "displayTaskTaskGroupFontName2", "displayTaskTaskGroupFontSize2",
                "displayTaskTaskGroupFlag2"};
    case RowKind::SingleTask:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return {"singleTaskFontWithSize", "displayTaskSingleTaskFontName2", "displayTaskSingleTaskFontSize2",
            "displayTaskSingleTaskFlag2"};
}

QFont rowFont(RowKind kind, int size)
{
    const RowKeys keys = rowKeys(kind);
    const int styleSet = settingsInt(QStringLiteral("displayTaskStyleSet4"), 0);
    qCDebug(lcModel) << keys.signature << size << "using styleSet" << styleSet;

    const bool header = kind == RowKind::SectionHeader || kind == RowKind::TopLevel;
    // Style sets 0 to 3 are fixed looks that ignore the size passed in. Only the configured set 4
    // and the fallback for unknown numbers use it.
    switch (styleSet) {
    case 0:
        return lightFace(14);
    case 1:
        return header ? regularFace(14) : lightFace(14);
    case 2:
        return scriptFace(header ? 15 : 14);
    case 3:
        return monospaceFace(14);
    case 4: {
        // Without a stored family, single tasks follow the program's default font while the other
        // rows use Open Sans.
        const QString defaultFamily = kind == RowKind::SingleTask ? globalDefaultFontFamily()
                                                                  : QStringLiteral("Open Sans");
        const QString family = settingsString(QString::fromLatin1(keys.familyKey), defaultFamily);
        // Callers pass -1 for the configured size; any other size below 1 could build no font either.
        if (size < 1)
            size = qMax(settingsInt(QString::fromLatin1(keys.sizeKey), 13), 6);
        // A missing flag setting counts as 1, so configured rows are bold unless the settings say
        // otherwise.
        const int flags = settingsInt(QString::fromLatin1(keys.flagsKey), 1);
        return configuredFont(family, size, flags);
    }
    default:
        return XAHelper::fallbackFontWithSize(size < 6 ? 13 : size);
    }
}

} // namespace

qreal XAHelper::uiScaleFactor()
{
    // The leading colons are needed: without them the name would mean this method, which would
    // call itself without end.
    return ::uiScaleFactor();
}

QString XAHelper::defaultFontFamily()
{
    return globalDefaultFontFamily();
}

// This and the next three differ only in the row kind they pass on; the style set is read again at
// each call, so a changed setting shows in the next font asked for.
QFont XAHelper::sectionHeaderFontWithSize(int size)
{
    return rowFont(RowKind::SectionHeader, size);
}

QFont XAHelper::topLevelFontWithSize(int size)
{
    return rowFont(RowKind::TopLevel, size);
}

QFont XAHelper::taskGroupFontWithSize(int size)
{
    return rowFont(RowKind::TaskGroup, size);
}

QFont XAHelper::singleTaskFontWithSize(int size)
{
    return rowFont(RowKind::SingleTask, size);
}

// Used for style sets rowFont does not know. It reads no settings; sizes below 6, including -1,
// become 13.
QFont XAHelper::fallbackFontWithSize(int size)
{
    qCDebug(lcModel) << "fallbackFontWithSize" << size;
    return lightFace(size < 6 ? 13 : size);
}

QString XAHelper::notesFontName()
{
    return settingsString(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("Lucida Console"));
}

int XAHelper::notesFontSize(int size)
{
    // A size of 6 or more is used as it is; anything smaller asks the settings, whose answer is
    // raised to at least 6.
    if (size >= 6)
        return size;
    return qMax(settingsInt(QStringLiteral("displayTaskNotesFontSize2"), 11), 6);
}

QFont XAHelper::notesFontWithSettings(int size)
{
    // Unlike the task rows, notes are neither bold nor italic when no flags are stored.
    return configuredFont(notesFontName(), notesFontSize(size),
                          settingsInt(QStringLiteral("displayTaskNotesFlag2"), 0));
}

QFont XAHelper::fontForCalendar(bool dense, int sizeStep, bool light)
{
    // The light family is already thin by itself, so it keeps the normal weight of 50; the other
    // one is made bold at 75.
    QFont font(light ? QStringLiteral("Open Sans Light") : QStringLiteral("Open Sans"), 9, light ? 50 : 75);
    // Only steps 0 to 2 index the tables below; any other step returns the 9 point font unscaled.
    if (sizeStep < 0 || sizeStep > 2)
        return font;
    static const int headerSizes[] = {11, 12, 13};
    static const int entrySizes[] = {13, 15, 17};
    static const int denseEntrySizes[] = {11, 13, 15};
    // dense matters only for the light font. A dense light entry at step 1 takes 13, which at a
    // scale of 1.5 is 19.5 and is cut to 19 pixels.
    const int n = !light ? headerSizes[sizeStep] : (dense ? denseEntrySizes[sizeStep] : entrySizes[sizeStep]);
    font.setPixelSize(qMax(1, static_cast<int>(uiScaleFactor() * n)));
    return font;
}

// ---------------------------------------------------------------------------------------------
// Colour markers and labels

QString XAHelper::colorNameForIndex(int index)
{
    // The colour sits in the low four bits and the mask ignores the rest of the number: 18 is 16 +
    // 2 and gives "Red".
    switch (index & 15) {
    case 1: return tr("Yellow");
    case 2: return tr("Red");
    case 3: return tr("Brown");
    case 4: return tr("Green");
    case 5: return tr("Blue");
    case 6: return tr("Pink");
    case 7: return tr("Magenta");
    default: return tr("None");
    }
}

// Has to keep the numbering of colorNameForIndex, or a marker would show another colour than its
// name says. Numbers without a colour give white.
QString XAHelper::htmlColorForIndex(int index)
{
    switch (index & 15) {
    case 1: return QStringLiteral("#ffff9c");
    case 2: return QStringLiteral("#ff2b36");
    case 3: return QStringLiteral("#af7129");
    case 4: return QStringLiteral("#b2ff33");
    case 5: return QStringLiteral("#56b1ff");
    case 6: return QStringLiteral("#ffa2f8");
    case 7: return QStringLiteral("#d37fff");
    default: return QStringLiteral("white");
    }
}

QIcon XAHelper::createColorIcon(const QString &color, bool framed)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::lightGray);
    QPainter painter(&pixmap);
    const QColor fill(color);
    if (framed) {
        // A pen 4 wide is centred on the edge of the rectangle, so the frame reaches out to the
        // border of the pixmap and covers the grey margin that the unframed form leaves visible.
        painter.setPen(QPen(Qt::black, 4, Qt::SolidLine));
        painter.setBrush(fill);
        painter.drawRect(2, 2, 28, 28);
    } else {
        painter.fillRect(2, 2, 28, 28, fill);
    }
    // Painting must end before the pixmap is handed to the icon, because a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}

// Levels outside 1 to 5 fall back to the lowest name, so protectionLevelCaption writes 3 as "L3:
// Confidential" but 0 as "L0: Unclassified".
QString XAHelper::displayNameForProtectionLevel(int level)
{
    switch (level) {
    case 1: return tr("Controlled Unclassified");
    case 2: return tr("Restricted");
    case 3: return tr("Confidential");
    case 4: return tr("Secret");
    case 5: return tr("Top Secret");
    default: return tr("Unclassified");
    }
}

QString XAHelper::protectionLevelCaption(int level)
{
    return tr("L%1: %2").arg(level).arg(displayNameForProtectionLevel(level));
}

QString XAHelper::getMonthNameForDate(const QDate &date)
{
    // QDate counts months from 1, the name table from 0.
    return date.isValid() ? monthName(date.month() - 1) : QString();
}

QString XAHelper::getWeekdayNameForDate(const QDate &date)
{
    return date.isValid() ? weekdayName(ruleWeekday(date)) : QString();
}

QDate XAHelper::firstDayOfWeek(const QDate &date)
{
    // Days back to the locale's first weekday, with 7 added so that the remainder is never
    // negative. For a Wednesday (3) in a week that starts on Sunday (7) this is (3 - 7 + 7) % 7 =
    // 3 days; in one that starts on Monday it is 2.
    return date.addDays(-((date.dayOfWeek() - QLocale().firstDayOfWeek() + 7) % 7));
}

QString XAHelper::getShortDayNameForDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // Uses Qt's own numbering, Monday as 1, unlike weekdayName above. Sunday, 7, is the default
    // case, so an invalid date has to be turned away first or it would read as Sunday.
    switch (date.dayOfWeek()) {
    case 1: return tr("MON");
    case 2: return tr("TUE");
    case 3: return tr("WED");
    case 4: return tr("THU");
    case 5: return tr("FRI");
    case 6: return tr("SAT");
    default: return tr("SUN");
    }
}

// ---------------------------------------------------------------------------------------------
// Locale date-time text and view-settings bits

QString XAHelper::localeDateTimeToSQLNotation(const QString &localeDateTime)
{
    qCDebug(lcModel) << "localeDateTimeToSQLNotation" << localeDateTime;
    if (localeDateTime.isEmpty())
        return QString();
    // One part is a date, two are a date and a time, and three have the AM/PM mark split off. The
    // last two are joined again without the blank: "3:05" and "PM" become "3:05PM", read as
    // "15:05:00".
    const QStringList parts = localeDateTime.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString date;
    QString time;
    QString offset;
    if (parts.size() >= 1 && parts.size() <= 3) {
        date = convertLocaleDateToSQLNotation(parts.at(0));
        if (parts.size() == 1)
            time = QStringLiteral("00:00:00");
        else if (parts.size() == 2)
            time = convertLocaleTimeToSQLNotation(parts.at(1));
        else
            time = convertLocaleTimeToSQLNotation(parts.at(1) + parts.at(2));
        // The offset in force at that date-time (across a clock change from today it differs), in a
        // skipped hour the one before it as XABaseHelper::localDateTime reads it; today's where the
        // text does not read as a date-time.
        const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
        const QTime clock = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
        // Built without a zone, so it is taken as local time and its offset is the one of that
        // day, not of today. It is invalid when the clock skips that hour, and the day before then
        // supplies the offset.
        const QDateTime local(day, clock);
        if (local.isValid())
            offset = offsetText(local.offsetFromUtc());
        else if (day.isValid() && clock.isValid())
            offset = offsetText(QDateTime(day.addDays(-1), clock).offsetFromUtc());
        else
            offset = getLocaleTimeZoneOffset();
    }
    return date + QLatin1Char(' ') + time + QLatin1Char(' ') + offset;
}

int XAHelper::mergeViewSettingsLowBits(int value, int oldViewSettings)
{
    // Replaces the low four bits and keeps the others: 53 (48 + 5) with a value of 2 gives 50. The
    // value is not masked, so it must lie in 0 to 15 or it would also set bits meant to be kept.
    return (oldViewSettings & ~15) | value;
}

// ---------------------------------------------------------------------------------------------
// Icon paths, escaping and drawing

QString XAHelper::qmlIconPathForItem(const QString &uid, const QString &itemType, const QString &typeOfItem,
                                     const QString &flagged, bool small, bool white)
{
    // The name is chosen first by itemType and then by uid; the folder and suffixes are added at
    // the end. An empty result means that the item has no icon.
    QString name;
    bool hasSmallVariant = true;
    if (itemType == QLatin1String("I")) {
        return QString();
    } else if (itemType == QLatin1String("C")) {
        // These icons exist in the normal size only, so a request for a small one is answered from
        // the full-size folder.
        hasSmallVariant = false;
        if (typeOfItem == QLatin1String("1"))
            name = QStringLiteral("isbContextPeople");
        else if (typeOfItem == QLatin1String("2"))
            name = QStringLiteral("isbContextLocation");
        else if (typeOfItem == QLatin1String("3"))
            name = QStringLiteral("isbContextEvent");
        else
            name = QStringLiteral("isbContextDesktop");
    } else if (itemType == QLatin1String("R")) {
        static const QList<QPair<QString, QString>> reviewIcons = {
            {QStringLiteral("INTERNAL PROJECT DASHBOARD"), QStringLiteral("isbDashboard")},
            {QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QStringLiteral("isbReviewNextSteps")},
            {QStringLiteral("INTERNAL REVIEW DURATION"), QStringLiteral("isbReviewDuration")},
            {QStringLiteral("INTERNAL REVIEW FLAGGED"), QStringLiteral("isbReviewFlagged")},
            {QStringLiteral("INTERNAL REVIEW PRIORITY"), QStringLiteral("isbReviewPrioritized")},
            {QStringLiteral("INTERNAL REVIEW REPEATING"), QStringLiteral("isbReviewRepeating")},
            {QStringLiteral("INTERNAL REVIEW EVERYTHING"), QStringLiteral("isbReviewEverything")},
        };
        for (const auto &entry : reviewIcons) {
            if (entry.first == uid)
                name = entry.second;
        }
        // A uid missing from the table has no icon, and stopping here keeps a path without a file
        // name from being built.
        if (name.isEmpty())
            return QString();
    } else if (uid == QLatin1String("GLOBAL COMPLETED")) {
        name = QStringLiteral("isbCompleted");
    } else if (uid == QLatin1String("GLOBAL DELETED")) {
        name = QStringLiteral("isbTrash");
    } else if (uid == QLatin1String("GLOBAL INBOX")) {
        name = QStringLiteral("isbInbox");
    } else {
        if (typeOfItem == QLatin1String("1"))
            name = QStringLiteral("isbProjectFolder");
        else if (typeOfItem == QLatin1String("2"))
            name = QStringLiteral("isbProjectMeeting");
        else
            name = QStringLiteral("isbProject");
        // The flagged variant is added for project icons only; the global rows above keep theirs
        // whatever the flag says.
        if (flagged == QLatin1String("1"))
            name += QStringLiteral("Flagged");
    }

    const bool smallSet = small && hasSmallVariant;
    QString folder = QStringLiteral("qrc:/ISB/icons/Icon Set ");
    folder += white ? QStringLiteral("White") : QStringLiteral("Black");
    folder += smallSet ? QStringLiteral(" Small/") : QStringLiteral("/");
    const QString whiteSuffix = (white && !smallSet) ? QStringLiteral("White") : QString();
    const QString densitySuffix = uiScaleFactor() >= 2.0 ? QStringLiteral("@2x") : QString();
    return folder + name + whiteSuffix + densitySuffix + QStringLiteral(".png");
}

QIcon XAHelper::applicationIcon()
{
    // QIcon reads resources under ":/", while the paths made for QML above need the "qrc:" scheme.
    return QIcon(QStringLiteral(":/PlumdeckApplicationIcon10.ico"));
}

QString XAHelper::htmlEscaped(const QString &text)
{
    QString result = text;
    // The ampersand has to go first; later it would also hit the entities made here and turn
    // "&lt;" into "&amp;lt;".
    result.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    result.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    result.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    result.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    result.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    result.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    // Markup gives an empty text or a lone blank no width or height; the non-breaking space keeps
    // the line.
    if (result.isEmpty() || result == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    return result;
}

QString XAHelper::dbEscapedString(const QString &text)
{
    QString result = text;
    // Doubles each single quote, the SQL way to write one inside a literal: "it's" becomes
    // "it''s". The enclosing quotes are left to the caller.
    return result.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString XAHelper::likeAnywherePattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        // "!" is the escape character, so the statement using the pattern must say ESCAPE '!'.
        // "50%" becomes "%50!%%", where only the outer percent signs are wildcards.
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString XAHelper::likeAnywherePatternInMarkup(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() + 8);
    pattern += QLatin1Char('%');
    // True while the pattern ends in a wildcard, so that a run of replaced characters adds just
    // one. "a < b" gives "%a%b%", and an empty text gives "%", which matches any value that is not
    // null. The pattern is looser than the text: it also finds an a and a b with other words
    // between them.
    bool wildcard = true;
    for (const QChar c : text) {
        // Written as an entity, or a blank a tag may stand beside: anything goes there.
        if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"')
            || c == QLatin1Char('\'')) {
            if (!wildcard)
                pattern += QLatin1Char('%');
            wildcard = true;
            continue;
        }
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('!');
        pattern += c;
        wildcard = false;
    }
    if (!wildcard)
        pattern += QLatin1Char('%');
    return pattern;
}

bool XAHelper::searchNeedsLiteralMatch(const QString &text)
{
    return text.contains(QChar(0));
}

QString XAHelper::literalSearchCondition(const QStringList &expressions, const QString &text, bool postgres,
                                         QVariantList &binds)
{
    // A PostgreSQL text can't contain a NUL character, so nothing there could match. The false
    // condition also keeps the statement valid when there are no expressions.
    if (postgres || expressions.isEmpty())
        return QStringLiteral("(1=0)");
    // instr() and upper() of SQLite work on the whole value, NUL characters included.
    QStringList parts;
    for (const QString &expression : expressions) {
        // Each expression becomes part of the SQL as it stands, so it must be a column or other
        // SQL, not typed text. The search text is bound once per expression, behind the values
        // already in binds, so this condition has to come after their placeholders in the
        // statement.
        parts << QStringLiteral("instr(upper(") + expression + QStringLiteral("), upper(?)) > 0");
        binds << text;
    }
    return QStringLiteral("(") + parts.join(QStringLiteral(" or ")) + QStringLiteral(")");
}

QString XAHelper::decodeURLEscapes(const QString &text)
{
    // One pass from left to right: a decoded "%25" must not form a new escape with the text after
    // it ("%2520" is "%20", not a blank).
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign; a "%" closer to the end is copied
        // as it is.
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            const QString code = text.mid(i + 1, 2).toUpper();
            QChar decoded;
            if (code == QLatin1String("22"))
                decoded = QLatin1Char('"');
            else if (code == QLatin1String("25"))
                decoded = QLatin1Char('%');
            else if (code == QLatin1String("7C"))
                decoded = QLatin1Char('|');
            else if (code == QLatin1String("3E"))
                decoded = QLatin1Char('>');
            else if (code == QLatin1String("3C"))
                decoded = QLatin1Char('<');
            else if (code == QLatin1String("20"))
                decoded = QLatin1Char(' ');
            // A null character marks a code that is not in the list; its percent sign is copied
            // and the scan goes on, so "%41" stays as written.
            if (!decoded.isNull()) {
                result += decoded;
                // Skips the two digits; the loop itself steps past the percent sign.
                i += 2;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

QString XAHelper::firstLinesOfText(const QString &text, int lineCount)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // A count below 1 still gives the first line, and one beyond the end gives the whole text.
    return lines.mid(0, qMax(lineCount, 1)).join(QLatin1Char('\n'));
}

QString XAHelper::singleLineText(const QString &text)
{
    QString line = text;
    // CR LF is one break, one blank.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // Replaces characters one for one, so that words on both sides of a break stay apart. Tabs are
    // control characters too: "a\r\nb\tc" becomes "a b c".
    for (QChar &c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return line;
}

// Cuts a text to a number of lines and of characters, whichever limit is met first, and marks the
// cut with an ellipsis. Limits below 1 count as 1.
QString XAHelper::shownText(const QString &text, int maxLines, int maxChars)
{
    const int limit = qMin(text.size(), qMax(maxChars, 1));
    int lines = 1;
    int end = 0;
    while (end < limit) {
        // Stops in front of the line break that would open one line too many: "one\ntwo\nthree"
        // with two lines ends at the second break and shows "one\ntwo…".
        if (text.at(end) == QLatin1Char('\n') && ++lines > qMax(maxLines, 1))
            break;
        ++end;
    }
    if (end == text.size())
        return text;
    QString shown = text.left(end);
    // The character limit can fall inside a surrogate pair, and half a pair is no valid character,
    // so the first half goes as well.
    if (!shown.isEmpty() && shown.at(shown.size() - 1).isHighSurrogate())
        shown.chop(1);
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown + QChar(0x2026);
}

QString XAHelper::cleanFileNameComponent(const QString &name)
{
    // Characters that Windows refuses in file names; slash and backslash would also split the name
    // into folders. "a/b:c" becomes "a_b_c".
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString clean;
    for (const QChar c : name)
        clean += (refused.contains(c) || c.category() == QChar::Other_Control) ? QLatin1Char('_') : c;
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    // Removing the dots can uncover a blank, as in ". name", hence the second trim. A name of
    // nothing but dots and blanks comes back empty, so callers need a name to fall back on.
    return clean.trimmed();
}

// Compares with the second date if one is given, returning 3 for earlier and 2 otherwise; without
// one it compares with the present, returning 1 for past and 0 otherwise. The two pairs of numbers
// tell the caller which comparison was made.
int XAHelper::dateStateForDates(const QString &sqlDate, const QString &secondSqlDate)
{
    // An empty or unreadable date is never earlier than anything: an invalid date-time would
    // compare as 1970 and mark undated tasks as overdue.
    const QDateTime date = sqlStringToDateTime(sqlDate);
    if (!secondSqlDate.isEmpty()) {
        const QDateTime second = sqlStringToDateTime(secondSqlDate);
        return (date.isValid() && second.isValid() && date < second) ? 3 : 2;
    }
    return (date.isValid() && date < QDateTime::currentDateTime()) ? 1 : 0;
}

QSize XAHelper::drawTaskBox(QPainter *painter, const QFont &font, const QRect &rect, const QString &text,
                            bool highlighted, bool selected, int scaleStep)
{
    // The text doubles as the badge, and only a badge of exactly one character is drawn, so longer
    // texts get a plain box.
    return drawTaskBox(painter, font, rect, text, text, highlighted, selected, scaleStep);
}

QSize XAHelper::drawTaskBox(QPainter *painter, const QFont &font, const QRect &rect, const QString &badge,
                            const QString &text, bool highlighted, bool selected, int scaleStep)
{
    if (!painter)
        return QSize();
    const int s = scaleStep;
    const QColor accent(109, 149, 224);

    QColor fill;
    if (selected)
        fill = QColor(109, 149, 224, 255);
    else if (highlighted)
        fill = QColor(109, 149, 224, 80);
    else
        fill = QColor(164, 189, 236, 50);

    // Metrics of the device painted on, so printer resolutions measure right.
    const QFontMetrics metrics(font, painter->device());
    const int lineHeight = metrics.height();
    // The width of the box follows from the text measured here, not from rect, which supplies the
    // position and the height.
    QRect textRect = metrics.boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, text);
    textRect.translate(5 * s, 0);
    // Centres one line of text and lifts it by one step: a height of 20 with a line height of 14
    // and s = 1 gives (20 - 14 + 1) / 2 - 1 = 2 below the top.
    textRect.moveTop((rect.height() - lineHeight + 1) / 2 + rect.top() - s);
    QRect box(rect.topLeft(), QSize(textRect.width() + 10 * s, rect.height()));

    const bool withBadge = badge.length() == 1;
    QRect badgeCell;
    if (withBadge) {
        // The badge needs 10 steps on the left, so the box grows and the text moves by the same
        // amount. At s = 1 a text 40 wide gets a box of 50, or 60 with a badge.
        box.setWidth(box.width() + 10 * s);
        badgeCell = QRect(box.left() + 3 * s, textRect.top(), 8 * s, textRect.height());
        textRect.translate(10 * s, 0);
    }

    // Pen, brush and font are changed below; saving them gives the caller the painter back as it
    // was.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawRoundedRect(box, 5 * s, 5 * s);
    painter->setFont(font);

    if (withBadge) {
        QColor accentAlpha = accent;
        accentAlpha.setAlpha(100);
        painter->setPen(selected ? QColor(Qt::white) : accentAlpha);
        const int x = badgeCell.right() + 2 * s;
        painter->drawLine(x, box.top() + s, x, box.bottom() - s);
        // From scale step 2 on, badge and text are drawn in black even when the box is selected;
        // white is used at smaller steps only.
        if (s >= 2)
            painter->setPen(Qt::black);
        else
            painter->setPen(selected ? QColor(Qt::white) : accent);
        painter->drawText(badgeCell, Qt::AlignCenter, badge);
    }

    painter->setPen((s > 1 || !selected) ? QColor(Qt::black) : QColor(Qt::white));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
    return box.size();
}

// Without a model the project counts as writable and no warning is shown.
bool XAHelper::isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid)
{
    qCDebug(lcModel) << "XAHelper::isProjectReadOnly" << uid;
    return model && model->isProjectReadOnly(displayWarningDialog, uid);
}

void XAHelper::sendItemByEmail(const QModelIndex &item)
{
    ActionModel::sendItemByEmail(item);
}

QString XAHelper::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                        const QString &lastSelectionUID, int loadflag, const QString &title,
                                        const QString &urlstring, const QDateTime &reviewDropDate)
{
    // A null model makes this and the drop and move functions below do nothing and return an empty
    // result, which callers can't tell from an empty answer of the model itself.
    return actionmodel ? actionmodel->addNewDropItemWithURL(index, dropInSegment, lastSelectionUID, loadflag, title,
                                                            urlstring, reviewDropDate)
                       : QString();
}

QModelIndex XAHelper::processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                             ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    return actionmodel ? actionmodel->processTextDropOnIndex(event, droptargetIndex, dropInSegment, lastSelectionUID,
                                                             loadflag, reviewDropDate, reviewDuration)
                       : QModelIndex();
}

QModelIndex XAHelper::processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                            ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                            const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    return actionmodel ? actionmodel->processURLDropOnIndex(event, droptargetIndex, dropInSegment, lastSelectionUID,
                                                            loadflag, reviewDropDate, reviewDuration)
                       : QModelIndex();
}

bool XAHelper::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                  ActionModel *actionmodel)
{
    // False without a model; otherwise the answer is the model's own.
    return actionmodel && actionmodel->moveUIDListToIndex(uidlist, droptargetIndex, dropInSegment);
}

QStringList XAHelper::moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                           ActionModel *actionmodel, bool resetInformOnProgress)
{
    return actionmodel ? actionmodel->moveUIDListToProject(taskuidlist, projectuid, resetInformOnProgress) : QStringList();
}

int XAHelper::getIndexDepth(const QModelIndex &index)
{
    return ActionModel::getIndexDepth(index);
}
