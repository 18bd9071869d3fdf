#include "xahelper.h"

#include "logcategories.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QSysInfo>

#include <cstdlib>

namespace {

const QString kWallTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A stored value read as a UTC instant; invalid when it does not parse.
// Both digits pairs of the offset count, with its sign applied to hours and minutes alike.
QDateTime storedTextToUtc(const QString &text)
{
    QString wall;
    int offsetSeconds = 0;
    if (text.length() == 25) {
        wall = text.left(19);
        const QChar sign = text.at(20);
        if (sign == QLatin1Char('+') || sign == QLatin1Char('-')) {
            bool ok = false;
            int hours = text.mid(21, 2).toInt(&ok);
            if (!ok)
                hours = 0;
            int minutes = text.mid(23, 2).toInt(&ok);
            if (!ok)
                minutes = 0;
            offsetSeconds = hours * 3600 + minutes * 60;
            if (sign == QLatin1Char('-'))
                offsetSeconds = -offsetSeconds;
        }
    } else if (text.length() == 19) {
        wall = text;
    }
    if (wall.length() != 19 || wall.at(10) != QLatin1Char(' '))
        return QDateTime();

    // Date and time are parsed apart so a wall time inside a local DST gap still parses.
    const QDate date = QDate::fromString(wall.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(wall.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QDateTime storedTextToLocal(const QString &text)
{
    const QDateTime utc = storedTextToUtc(text);
    return utc.isValid() ? utc.toLocalTime() : QDateTime();
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

struct DurationFields
{
    int days = 0;
    int hours = 0;
    int minutes = 0;
};

int intOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

DurationFields durationFields(const QString &duration)
{
    DurationFields f;
    const QStringList parts = duration.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 3) {
        f.days = intOrZero(parts.at(0));
        f.hours = intOrZero(parts.at(1));
        f.minutes = intOrZero(parts.at(2));
    } else if (parts.size() == 2) {
        f.hours = intOrZero(parts.at(0));
        f.minutes = intOrZero(parts.at(1));
    } else {
        // Decimal hours, with either decimal separator.
        QChar separator;
        if (duration.contains(QLatin1Char(',')))
            separator = QLatin1Char(',');
        else if (duration.contains(QLatin1Char('.')))
            separator = QLatin1Char('.');
        if (!separator.isNull()) {
            const QStringList pieces = duration.split(separator, Qt::KeepEmptyParts);
            f.hours = intOrZero(pieces.at(0));
            if (pieces.size() == 2) {
                bool ok = false;
                const float fraction = QString(QStringLiteral("0.") + pieces.at(1)).toFloat(&ok);
                if (ok)
                    f.minutes = static_cast<int>(std::abs(fraction * 60.0f));
            }
        }
    }
    return f;
}

DurationFields fieldsFromMinutes(int minutes)
{
    DurationFields f;
    f.days = minutes / 1440;
    f.hours = (minutes % 1440) / 60;
    f.minutes = minutes % 60;
    return f;
}

// Weekday numbering of repeat rules: 0 Sunday .. 6 Saturday.
int ruleWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

// The given weekday's nth occurrence (1..5) within the month of firstOfMonth, or an invalid date
// when the month has no such day: a missing fifth weekday must not spill into the next month.
QDate nthWeekdayOfMonth(const QDate &firstOfMonth, int weekday, int nth)
{
    const int ahead = (weekday - ruleWeekday(firstOfMonth) + 7) % 7;
    const QDate day = firstOfMonth.addDays(ahead + 7 * (nth - 1));
    return day.month() == firstOfMonth.month() ? day : QDate();
}

} // namespace

QString XAHelper::createUID(const QString &suffix)
{
    static QMutex mutex;
    static QDateTime lastIssued;

    QDateTime now = QDateTime::currentDateTimeUtc();
    {
        // Two calls within one millisecond would give the same uid; step past the last one issued.
        QMutexLocker locker(&mutex);
        if (lastIssued.isValid() && now <= lastIssued)
            now = lastIssued.addMSecs(1);
        lastIssued = now;
    }
    // The suffix is appended as literal text so letters in it never act as date-pattern fields.
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss zzz +0000/")) + suffix
        + QSysInfo::machineHostName();
}

QString XAHelper::toStoredDateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toUTC().toString(kWallTimePattern) + QStringLiteral(" +0000");
}

QString XAHelper::currentStoredDateTimeText()
{
    return toStoredDateTimeText(QDateTime::currentDateTimeUtc());
}

QDateTime XAHelper::sqlStringToDateTime(const QString &sqlString)
{
    return storedTextToLocal(sqlString);
}

QString XAHelper::sqlDateToLocalSQLDate(const QString &sqlString)
{
    const QDateTime local = storedTextToLocal(sqlString);
    return local.isValid() ? local.toString(kWallTimePattern) : QString();
}

QString XAHelper::sqlDateToLocaleString(const QString &sqlString, bool timeOnly, bool dateOnly)
{
    if (sqlString.isEmpty())
        return QString();
    const QDateTime local = storedTextToLocal(sqlString);
    const QLocale locale = QLocale::system();
    const QString timeText = local.isValid() ? locale.toString(local.time(), QLocale::ShortFormat) : QString();
    const QString dateText = local.isValid() ? locale.toString(local.date(), QLocale::ShortFormat) : QString();
    if (timeOnly)
        return timeText;
    if (dateOnly)
        return dateText;
    return dateText + QLatin1Char(' ') + timeText;
}

QString XAHelper::sqlDateToShortDateString(const QString &sqlString)
{
    const QDateTime local = storedTextToLocal(sqlString);
    if (!local.isValid())
        return QString();
    return QLocale::system().toString(local.date(), QLocale::ShortFormat);
}

QString XAHelper::getLocaleTimeZoneOffset()
{
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    const int absSeconds = std::abs(offsetSeconds);
    const QString text = (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + twoDigits(absSeconds / 3600) + twoDigits((absSeconds % 3600) / 60);
    qCDebug(lcModel) << "local UTC offset" << text << "from seconds" << offsetSeconds;
    return text;
}

QString XAHelper::convertLocaleDateToSQLNotation(const QString &localeDate)
{
    qCDebug(lcModel) << "convertLocaleDateToSQLNotation" << localeDate;
    if (localeDate.contains(QLatin1Char('-'))) {
        const QStringList parts = localeDate.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return QString();
        return QStringLiteral("%1-%2-%3")
            .arg(intOrZero(parts.at(0)), 4, 10, QLatin1Char('0'))
            .arg(intOrZero(parts.at(1)), 2, 10, QLatin1Char('0'))
            .arg(intOrZero(parts.at(2)), 2, 10, QLatin1Char('0'));
    }

    // No default locale is ever set, so the default locale and the system locale agree; both are
    // tried to keep the order of attempts stable should that change.
    const QLocale defaultLocale;
    const QLocale systemLocale = QLocale::system();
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
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString XAHelper::convertLocaleTimeToSQLNotation(const QString &localeTime)
{
    const bool amMarker = localeTime.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    const bool pmMarker = localeTime.contains(QLatin1Char('p'), Qt::CaseInsensitive);

    QString clock = localeTime;
    if (amMarker || pmMarker) {
        for (int i = 0; i < clock.length(); ++i) {
            const QChar c = clock.at(i);
            if (c == QLatin1Char(' ') || c.toLower() == QLatin1Char('a') || c.toLower() == QLatin1Char('p')) {
                clock.truncate(i);
                break;
            }
        }
    }

    const QStringList parts = clock.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() > 3)
        return QString();
    int hour = intOrZero(parts.at(0));
    const int minute = parts.size() > 1 ? intOrZero(parts.at(1)) : 0;
    const int second = parts.size() > 2 ? intOrZero(parts.at(2)) : 0;

    // Twelve-hour clock: 12 PM is noon, 12 AM is midnight.
    if (pmMarker && hour < 12)
        hour += 12;
    else if (amMarker && !pmMarker && hour == 12)
        hour = 0;

    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute) + QLatin1Char(':') + twoDigits(second);
}

int XAHelper::durationInMinutes(const QString &duration)
{
    const DurationFields f = durationFields(duration);
    return f.days * 1440 + f.hours * 60 + f.minutes;
}

QString XAHelper::readableDurationText(const QString &duration, bool compact)
{
    const DurationFields f = duration.contains(QLatin1Char(':')) ? durationFields(duration)
                                                                   : fieldsFromMinutes(intOrZero(duration));
    QString text;
    if (compact) {
        if (f.days >= 1)
            text = QStringLiteral("%1d ").arg(f.days);
        if (f.hours > 0 || f.minutes > 0)
            text += QStringLiteral("%1:%2h").arg(twoDigits(f.hours), twoDigits(f.minutes));
        return text;
    }
    QStringList parts;
    if (f.days >= 1)
        parts << tr("%1 days").arg(f.days);
    if (f.hours > 0)
        parts << tr("%1 hours").arg(f.hours);
    if (f.minutes > 0)
        parts << tr("%1 minutes").arg(f.minutes);
    return parts.join(QStringLiteral(", "));
}

namespace {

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

QString XAHelper::repeatPatternText(const QString &rule)
{
    if (rule.length() <= 2)
        return QString();
    const QChar type = rule.at(0);
    const int interval = intOrZero(rule.mid(1, 2));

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
        if (rule.length() == 11) {
            for (int i = 0; i < 7; ++i) {
                if (rule.at(4 + i) == QLatin1Char('1'))
                    text += QLatin1Char(' ') + weekdayName(i);
            }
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

    const int mode = intOrZero(rule.mid(4, 1));
    const QString word = ordinalWord(mode);
    QString text;
    if (type == QLatin1Char('m')) {
        if (interval > 1)
            text = tr("Every %1 months on the %2").arg(interval).arg(word);
        else if (interval == 1)
            text = tr("Every month on the %1").arg(word);
        if (rule.length() == 8) {
            const int value = intOrZero(rule.mid(6, 2));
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
    if (rule.length() == 11) {
        const int month = intOrZero(rule.mid(6, 2));
        const int value = intOrZero(rule.mid(9, 2));
        text += mode != 0 ? QStringLiteral(" %1").arg(weekdayName(value)) : ordinalDay(value);
        text += tr(" of %1").arg(monthName(month));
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

    if (rule.length() <= 2)
        return false;
    if (!till.isValid() && !end.isValid())
        return true; // open-ended repetition

    // Every date below is taken in local time, the frame stored dates are read into.
    const QDateTime anchor = start.isValid() ? start.toLocalTime() : QDateTime::currentDateTime();
    const QDateTime endLocal = end.toLocalTime();
    const QDateTime tillLocal = till.toLocalTime();
    const QDateTime fromLocal = from.toLocalTime();

    QDateTime upper;
    if (!till.isValid())
        upper = endLocal;
    else if (!end.isValid())
        upper = tillLocal;
    else
        upper = qMin(endLocal, tillLocal);
    const QDateTime lower = (!from.isValid() || fromLocal < anchor) ? anchor : fromLocal;

    const int interval = intOrZero(rule.mid(1, 2));
    if (interval <= 0)
        return false;

    // The same wall-clock time as the start on another day; moving by days keeps it across DST changes.
    auto atStartTime = [&anchor](const QDate &date) { return anchor.addDays(anchor.date().daysTo(date)); };

    QDateTime cursor = anchor;
    if (upper < cursor)
        return false;

    const QChar type = rule.at(0);
    if (type != QLatin1Char('d') && type != QLatin1Char('w') && type != QLatin1Char('m')
        && type != QLatin1Char('y')) {
        return false;
    }
    if ((type == QLatin1Char('w') && rule.length() != 11) || (type == QLatin1Char('m') && rule.length() != 8)
        || (type == QLatin1Char('y') && rule.length() != 11)) {
        logIllegalLength(rule);
        return false;
    }

    int mode = 0;
    int month = 0;
    int value = 0;
    if (type == QLatin1Char('m')) {
        mode = intOrZero(rule.mid(4, 1));
        value = intOrZero(rule.mid(6, 2));
    } else if (type == QLatin1Char('y')) {
        mode = intOrZero(rule.mid(4, 1));
        month = intOrZero(rule.mid(6, 2));
        value = intOrZero(rule.mid(9, 2));
        if (month < 0 || month > 11)
            return false;
    }
    if ((type == QLatin1Char('m') || type == QLatin1Char('y'))
        && (mode < 0 || mode > 5 || (mode > 0 && (value < 0 || value > 6)))) {
        return false; // no day can ever match
    }

    const int maxPasses = 500;
    QDate candidate = anchor.date();
    bool haveCandidate = true;
    QDate found;
    for (int pass = 0; pass < maxPasses && !found.isValid(); ++pass) {
        if (haveCandidate) {
            const bool inWindow = exclusive ? candidate > lower.date() : candidate >= lower.date();
            if (inWindow) {
                found = candidate;
                break;
            }
        }
        haveCandidate = false;

        if (type == QLatin1Char('d')) {
            cursor = cursor.addDays(interval);
            candidate = cursor.date();
            haveCandidate = true;
        } else if (type == QLatin1Char('w')) {
            if (pass > 0)
                cursor = cursor.addDays(7 * interval);
            cursor = cursor.addDays(-ruleWeekday(cursor.date()));
            if (till.isValid() && cursor.date() > tillLocal.date())
                return false;
            for (int day = 0; day < 7; ++day) {
                const QDate date = cursor.date().addDays(day);
                if (rule.at(4 + day) == QLatin1Char('1') && date >= lower.date() && date <= upper.date()) {
                    found = date;
                    cursor = atStartTime(date);
                    break;
                }
            }
            if (found.isValid())
                break;
        } else if (type == QLatin1Char('m')) {
            const QDate shifted = anchor.date().addMonths(pass * interval);
            const QDate firstOfMonth(shifted.year(), shifted.month(), 1);
            cursor = atStartTime(firstOfMonth);
            if (mode == 0) {
                if (firstOfMonth.daysInMonth() >= value + 1) {
                    candidate = firstOfMonth.addDays(value);
                    haveCandidate = true;
                }
            } else {
                candidate = nthWeekdayOfMonth(firstOfMonth, value, mode);
                haveCandidate = candidate.isValid();
            }
            if (haveCandidate)
                cursor = atStartTime(candidate);
        } else { // 'y'
            const int year = anchor.date().year() + pass * interval;
            const QDate firstOfMonth(year, month + 1, 1);
            cursor = atStartTime(firstOfMonth);
            if (mode == 0) {
                // A day the month lacks (29 February in a common year) gives no occurrence that year.
                candidate = QDate(year, month + 1, value + 1);
            } else {
                candidate = nthWeekdayOfMonth(firstOfMonth, value, mode);
            }
            haveCandidate = candidate.isValid();
            if (haveCandidate)
                cursor = atStartTime(candidate);
        }

        if (cursor > upper) {
            qCDebug(lcModel) << "repeat search passed its upper bound at" << cursor;
            return false;
        }
    }

    if (!found.isValid())
        return false;
    qCDebug(lcModel) << "repeat occurrence found at" << found;
    if (occurrence)
        *occurrence = atStartTime(found);
    return true;
}
