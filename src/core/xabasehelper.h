#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The record uids and the stored forms of dates, times and durations, which every layer reads
// and writes; XAHelper adds the rest on top.
class XABaseHelper
{
public:
    // Record uids: "yyyy-MM-dd HH:mm:ss zzz +0000/" + suffix + host name, never twice the same in one process.
    static QString createUID(const QString &suffix = QString());

    // Stored date-time text ("yyyy-MM-dd HH:mm:ss +HHMM", or 19 characters read as UTC).
    static QString toStoredDateTimeText(const QDateTime &dateTime);
    // The local moment of a wall-clock date and time. A time that the clock skips (a daylight-saving
    // gap) moves forward by the gap, as a script Date and a step by days do: 02:30 becomes 03:30.
    // Invalid only when the date or the time is.
    static QDateTime localDateTime(const QDate &date, const QTime &time);
    static QString currentStoredDateTimeText();
    static QDateTime sqlStringToDateTime(const QString &sqlString);
    // The same instant in UTC, without the (slow) conversion to the local zone.
    static QDateTime sqlStringToUtcDateTime(const QString &sqlString);

    // Durations: whole minutes, or the older days:hours:minutes text. The duration column holds
    // up to maxDurationMinutes either way; a text beyond that is no duration (0, and *ok false).
    static constexpr int maxDurationMinutes = 9999999;
    static int durationInMinutes(const QString &duration, bool *ok = nullptr);

    // A date or time in the pattern with ASCII digits whatever the system's language: for what is
    // stored, sent or used in a file name; what is shown follows the user's locale instead.
    static QString invariantText(const QDateTime &dateTime, const QString &pattern);
    static QString invariantText(const QDate &date, const QString &pattern);
    static QString invariantText(const QTime &time, const QString &pattern);

    // The pieces the texts of dates and durations are made of.
    static const QString &wallTimePattern();
    static QString twoDigits(int value);
    static int intOrZero(const QString &text);
    struct DurationFields
    {
        int days = 0;
        int hours = 0;
        int minutes = 0;
    };
    // days:hours:minutes, hours:minutes or decimal hours.
    static DurationFields durationFields(const QString &duration);
};
