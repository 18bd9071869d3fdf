#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>

// Locale-aware date and time texts for QML. The locale is the default one when the object is
// made; the order patterns come from the translation context "LocaleHelper".
class LocaleHelper : public QObject
{
    Q_OBJECT
public:
    enum DateTimeFormat {
        DateBEGIN = 0,
        DateFullLong,
        DateFullShort,
        DateWeekdayMonthDate,
        DateWeekdayDateShort,
        DateMonthYear,
        DateDay,
        DateMonth,
        DateMonthShort,
        DateYear,
        DateWeekYear,
        DateWeekYearShort,
        DateEND,
        TimeBEGIN,
        TimeFullLong,
        TimeFullShort,
        TimeEND,
        DateTimeBEGIN,
        DateTimeFullLong,
        DateTimeFullShort,
        DateTimeEND
    };
    Q_ENUM(DateTimeFormat)

    enum DayOfWeek { DaySunday = 1, DayMonday, DayTuesday, DayWednesday, DayThursday, DayFriday, DaySaturday };
    Q_ENUM(DayOfWeek)

    explicit LocaleHelper(QObject *parent = nullptr);

    Q_INVOKABLE QString pickerDateByDaysFromNow(int daysFromNow);
    Q_INVOKABLE QString pickerDate(QDate date);
    Q_INVOKABLE QString localDate(QDate date, int format);
    Q_INVOKABLE QString localTime(QTime time, int format);
    Q_INVOKABLE QString localDateTime(QDateTime datetime, int format);
    Q_INVOKABLE QString currentDate(int format);
    Q_INVOKABLE QString currentTime(int format);
    Q_INVOKABLE QString currentDateTime(int format);
    Q_INVOKABLE QString numericDateOrder();
    Q_INVOKABLE int firstDayOfWeek();
    Q_INVOKABLE QString decimalPoint();
    Q_INVOKABLE QString sqlDateToLocaleAdjustedDate(QString sqlDate);
    Q_INVOKABLE QString sqlDateToLocaleDate(QString sqlDate, bool timeOnly);
    Q_INVOKABLE QString sqlDateToLocaleDate(QString sqlDate);
    // The setting lastBackup as this locale names the day and month; a text that names no time
    // (the "Never" shown before a first backup) comes back as it is.
    Q_INVOKABLE QString lastBackupText(const QString &lastBackup);

private:
    QString formatPattern(int format) const;

    QLocale m_locale;
};
