#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// Static helpers shared by every subsystem; never instantiated.
class XAHelper : public QObject
{
    Q_OBJECT
public:
    // Record uids: "yyyy-MM-dd HH:mm:ss zzz +0000/" + suffix + host name, never twice the same in one process.
    static QString createUID(const QString &suffix = QString());

    // Stored date-time text ("yyyy-MM-dd HH:mm:ss +HHMM", or 19 characters read as UTC).
    static QString toStoredDateTimeText(const QDateTime &dateTime);
    static QString currentStoredDateTimeText();
    static QDateTime sqlStringToDateTime(const QString &sqlString);
    static QString sqlDateToLocalSQLDate(const QString &sqlString);
    static QString sqlDateToLocaleString(const QString &sqlString, bool timeOnly = false, bool dateOnly = false);
    static QString sqlDateToShortDateString(const QString &sqlString);
    static QString getLocaleTimeZoneOffset();
    static QString convertLocaleDateToSQLNotation(const QString &localeDate);
    static QString convertLocaleTimeToSQLNotation(const QString &localeTime);

    // Durations: whole minutes, or the older days:hours:minutes text.
    static int durationInMinutes(const QString &duration);
    static QString readableDurationText(const QString &duration, bool compact);

    // Repeat rules.
    static QString repeatPatternText(const QString &rule);
    static bool repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &rule,
                                  const QDateTime &from, const QDateTime &till,
                                  QDateTime *occurrence = nullptr, bool exclusive = false);

private:
    XAHelper() = delete;
};
