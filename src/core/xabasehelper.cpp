#include "xabasehelper.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The first 19 characters as "yyyy-MM-dd HH:mm:ss" with digits in every field; false otherwise.
bool wallFields(const QString &wall, QDate *date, QTime *time)
{
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    int fields[6] = {};
    int field = 0;
    for (int i = 0; i < 19; ++i) {
        const QChar c = wall.at(i);
        if (pattern[i] != 'd') {
            if (c != QLatin1Char(pattern[i]))
                return false;
            ++field;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        fields[field] = fields[field] * 10 + (c.unicode() - '0');
    }
    *date = QDate(fields[0], fields[1], fields[2]);
    *time = QTime(fields[3], fields[4], fields[5]);
    return true;
}

// A stored value read as a UTC instant; invalid when it does not parse.
// Both digits pairs of the offset count, with its sign applied to hours and minutes alike.
QDateTime storedTextToUtc(const QString &text)
{
    // The wall clock is the first 19 characters, read in place.
    int offsetSeconds = 0;
    if (text.length() == 25) {
        const QChar sign = text.at(20);
        if (sign == QLatin1Char('+') || sign == QLatin1Char('-')) {
            // Two digits as a rule, read directly; anything else as a number, or 0.
            auto pair = [&text](int at) {
                const ushort high = text.at(at).unicode();
                const ushort low = text.at(at + 1).unicode();
                if (high >= '0' && high <= '9' && low >= '0' && low <= '9')
                    return (high - '0') * 10 + (low - '0');
                bool ok = false;
                const int value = text.midRef(at, 2).toInt(&ok);
                return ok ? value : 0;
            };
            const int hours = pair(21);
            const int minutes = pair(23);
            offsetSeconds = hours * 3600 + minutes * 60;
            if (sign == QLatin1Char('-'))
                offsetSeconds = -offsetSeconds;
        }
    } else if (text.length() != 19) {
        return QDateTime();
    }
    if (text.at(10) != QLatin1Char(' '))
        return QDateTime();

    // Date and time are parsed apart so a wall time inside a local DST gap still parses. The
    // usual all-digit form is read directly: the format parser is slow for thousands of rows.
    QDate date;
    QTime time;
    if (!wallFields(text, &date, &time)) {
        date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    }
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

} // namespace

const QString &XABaseHelper::wallTimePattern()
{
    static const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return pattern;
}

QString XABaseHelper::invariantText(const QDateTime &dateTime, const QString &pattern)
{
    return QLocale::c().toString(dateTime, pattern);
}

QString XABaseHelper::invariantText(const QDate &date, const QString &pattern)
{
    return QLocale::c().toString(date, pattern);
}

QString XABaseHelper::invariantText(const QTime &time, const QString &pattern)
{
    return QLocale::c().toString(time, pattern);
}

QString XABaseHelper::twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int XABaseHelper::intOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

XABaseHelper::DurationFields XABaseHelper::durationFields(const QString &duration)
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

QString XABaseHelper::createUID(const QString &suffix)
{
    // A large drop or an import makes a uid per row: the host name is read once, the stamp's date
    // and time of day once per second, and the digits are written here, ASCII whatever the locale.
    static const QString host = QSysInfo::machineHostName();
    static QMutex mutex;
    static qint64 lastIssued = std::numeric_limits<qint64>::min();
    static qint64 stampSecond = std::numeric_limits<qint64>::min();
    static QString stampText; // "yyyy-MM-dd HH:mm:ss " of stampSecond

    qint64 now = QDateTime::currentMSecsSinceEpoch();
    QString secondText;
    {
        // Two calls within one millisecond would give the same uid; step past the last one issued.
        QMutexLocker locker(&mutex);
        if (now <= lastIssued)
            now = lastIssued + 1;
        lastIssued = now;
        const qint64 second = now >= 0 ? now / 1000 : (now - 999) / 1000;
        if (second != stampSecond) {
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::UTC);
            const QDate date = utc.date();
            const QTime time = utc.time();
            stampText = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", date.year(), date.month(), date.day(),
                                          time.hour(), time.minute(), time.second());
            stampSecond = second;
        }
        secondText = stampText;
    }
    const int millisecond = int(now % 1000 + (now % 1000 < 0 ? 1000 : 0));
    static const QLatin1String zone(" +0000/");
    QString uid;
    uid.reserve(secondText.size() + 3 + zone.size() + suffix.size() + host.size());
    // The suffix is appended as literal text so letters in it never act as date-pattern fields.
    uid.append(secondText)
        .append(QLatin1Char(char('0' + millisecond / 100)))
        .append(QLatin1Char(char('0' + millisecond / 10 % 10)))
        .append(QLatin1Char(char('0' + millisecond % 10)))
        .append(zone)
        .append(suffix)
        .append(host);
    return uid;
}

QString XABaseHelper::toStoredDateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return invariantText(dateTime.toUTC(), wallTimePattern()) + QStringLiteral(" +0000");
}

QDateTime XABaseHelper::localDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    // Inside a gap: the wall time read with the offset in force before it, the day before.
    const int before = QDateTime(date.addDays(-1), time).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, before).toLocalTime();
}

QString XABaseHelper::currentStoredDateTimeText()
{
    return toStoredDateTimeText(QDateTime::currentDateTimeUtc());
}

QDateTime XABaseHelper::sqlStringToDateTime(const QString &sqlString)
{
    const QDateTime utc = storedTextToUtc(sqlString);
    return utc.isValid() ? utc.toLocalTime() : QDateTime();
}

QDateTime XABaseHelper::sqlStringToUtcDateTime(const QString &sqlString)
{
    return storedTextToUtc(sqlString);
}

int XABaseHelper::durationInMinutes(const QString &duration, bool *ok)
{
    const DurationFields f = durationFields(duration);
    // Each field may be as large as an int: the sum is taken in 64 bits before its range is checked.
    const qint64 minutes = qint64(f.days) * 1440 + qint64(f.hours) * 60 + f.minutes;
    const bool inRange = minutes >= -maxDurationMinutes && minutes <= maxDurationMinutes;
    if (ok)
        *ok = inRange;
    return inRange ? int(minutes) : 0;
}
