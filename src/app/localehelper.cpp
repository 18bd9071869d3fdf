/*
 * Turns dates, times and stored date texts into display strings, with patterns taken from the
 * locale or from translations. The methods for the current moment read the clock and go through
 * localDate, localTime or localDateTime, which check the format code against their own stretch of
 * one shared enum before asking formatPattern. Stored texts go through a length check and then to
 * XAHelper. A code out of range gives a warning and an empty string, a stored text of another
 * length just the empty string.
 */
#include "localehelper.h"

#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"

namespace {
bool isStoredDateTimeText(const QString &text)
{
    // Only the length counts, not the characters: "2024-01-31 09:30:00" has 19 and passes, the
    // bare date "2024-01-31" has 10 and does not.
    return text.size() == 25 || text.size() == 19;
}
}

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}

// The full formats follow m_locale; the others are translated, so a language can reorder the parts
// while m_locale still supplies the day and month names.
QString LocaleHelper::formatPattern(int format) const
{
    switch (format) {
    case DateFullLong:
        return m_locale.dateFormat(QLocale::LongFormat);
    case DateFullShort:
        return m_locale.dateFormat(QLocale::ShortFormat);
    case DateWeekdayMonthDate:
        return tr("dddd, MMMM d");
    case DateWeekdayDateShort:
        return tr("ddd d");
    case DateMonthYear:
        return tr("MMMM yyyy");
    case DateDay:
        return tr("d");
    case DateMonth:
        return tr("MMMM");
    case DateMonthShort:
        return tr("MMM");
    case DateYear:
        return tr("yyyy");
    case TimeFullLong:
        return m_locale.timeFormat(QLocale::LongFormat);
    case TimeFullShort:
        return m_locale.timeFormat(QLocale::ShortFormat);
    case DateTimeFullLong:
        return m_locale.dateTimeFormat(QLocale::LongFormat);
    case DateTimeFullShort:
        return m_locale.dateTimeFormat(QLocale::ShortFormat);
    default:
        qCWarning(lcApp) << "LocaleHelper: unexpected format string";
        return QString();
    }
}

QString LocaleHelper::pickerDateByDaysFromNow(int daysFromNow)
{
    return pickerDate(QDate::currentDate().addDays(daysFromNow));
}

QString LocaleHelper::pickerDate(QDate date)
{
    if (date == QDate::currentDate())
        return tr("Today");
    return m_locale.toString(date, tr("ddd d MMM"));
}

QString LocaleHelper::localDate(QDate date, int format)
{
    if (format <= DateBEGIN || format >= DateEND) {
        qCWarning(lcApp) << "LocaleHelper: invalid date format: " << format;
        return QString();
    }
    const QString pattern = formatPattern(format);
    // DateWeekYear and DateWeekYearShort pass the range check but have no pattern, so they end
    // here as an empty string.
    return pattern.isEmpty() ? QString() : m_locale.toString(date, pattern);
}

QString LocaleHelper::localTime(QTime time, int format)
{
    if (format <= TimeBEGIN || format >= TimeEND) {
        qCWarning(lcApp) << "LocaleHelper: invalid time format: " << format;
        return QString();
    }
    return m_locale.toString(time, formatPattern(format));
}

QString LocaleHelper::localDateTime(QDateTime datetime, int format)
{
    if (format <= DateTimeBEGIN || format >= DateTimeEND) {
        qCWarning(lcApp) << "LocaleHelper: invalid datetime format: " << format;
        return QString();
    }
    return m_locale.toString(datetime, formatPattern(format));
}

QString LocaleHelper::currentDate(int format)
{
    return localDate(QDate::currentDate(), format);
}

QString LocaleHelper::currentTime(int format)
{
    return localTime(QTime::currentTime(), format);
}

QString LocaleHelper::currentDateTime(int format)
{
    return localDateTime(QDateTime::currentDateTime(), format);
}

QString LocaleHelper::numericDateOrder()
{
    const QString order = tr("mdy");
    // Three characters holding m, d and y leave only the six possible orders: "dmy" passes,
    // "d.m.y" with its five characters does not.
    if (order.size() == 3 && order.contains(QLatin1Char('m')) && order.contains(QLatin1Char('d'))
        && order.contains(QLatin1Char('y')))
        return order;
    return QString();
}

int LocaleHelper::firstDayOfWeek()
{
    const QString day = tr("1");
    // Only the first character of the translation is read, numbered as in DayOfWeek: "2" gives
    // Monday, while "0", "8" or an empty text falls back to Sunday.
    if (!day.isEmpty() && day.at(0) >= QLatin1Char('1') && day.at(0) <= QLatin1Char('7'))
        return day.at(0).digitValue();
    return DaySunday;
}

QString LocaleHelper::decimalPoint()
{
    return QString(m_locale.decimalPoint());
}

QString LocaleHelper::sqlDateToLocaleAdjustedDate(QString sqlDate)
{
    if (!isStoredDateTimeText(sqlDate))
        return QString();
    return XAHelper::sqlDateToLocalSQLDate(sqlDate);
}

QString LocaleHelper::sqlDateToLocaleDate(QString sqlDate, bool timeOnly)
{
    if (!isStoredDateTimeText(sqlDate))
        return QString();
    return XAHelper::sqlDateToLocaleString(sqlDate, timeOnly, false);
}

QString LocaleHelper::sqlDateToLocaleDate(QString sqlDate)
{
    return sqlDateToLocaleDate(sqlDate, false);
}

QString LocaleHelper::lastBackupText(const QString &lastBackup)
{
    const QDateTime time = XADBHelper::lastBackupTime(lastBackup);
    // The order is the language's own: a German or French reader expects the day before the month.
    return time.isValid() ? m_locale.toString(time, tr("ddd MMM d HH:mm:ss yyyy")) : lastBackup;
}
