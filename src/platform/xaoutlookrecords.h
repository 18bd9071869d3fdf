#pragma once

#include "xaoutlookbridge.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One Outlook calendar item as the calendar deck needs it.
struct XAOutlookAppointment
{
    QString subject;
    QString categories;
    QString entryId;
    QString body;
    QString location;
    QDateTime start;
    QDateTime end;
    int startTimeZoneBias = 0; // minutes
    bool isRecurring = false;
};

// One Outlook folder with the folders below it, as a bridge reads them.
struct XAOutlookFolderNode
{
    QString name;
    QString entryId;
    QString defaultMessageClass;
    QList<XAOutlookFolderNode> subfolders;
};

// The records in which Outlook's data reaches the rest of the program (column lists read by
// position), and the folder walk and calendar filters of a bridge: plain code, the same on every
// platform.
namespace XAOutlookRecords {
// Subject, folder name, entry id twice, body, "", "", complete "1"/"0", start and due as UTC text
// (empty when unset), reminder "1"/"0", "0000", an invalid colour.
QVector<QVariant> taskRecord(const XAOutlookTask &task);
// Entry id, subject, body.
QVector<QVariant> selectionRecord(const XAOutlookSelectedItem &item);
// Whether a selected item of this Outlook class (mail, appointment, task, note, contact) is taken.
bool isSupportedSelectionClass(int itemClass);
// Subject, categories, entry id twice, body, location, "", all-day "1"/"0", start and end as UTC text,
// "0", the start zone's bias, transparent. A recurring item is shown on today's date (now) at its
// own times of day.
QVector<QVariant> eventRecord(const XAOutlookAppointment &item, const QDateTime &now);
// One whole day from midnight to midnight.
bool isAllDay(const QDateTime &start, const QDateTime &end);
// The task folders at and below root, each before the folders below it; folders of other kinds
// are not listed but searched.
QList<XAOutlookFolder> taskFolders(const XAOutlookFolderNode &root);
// The two restrictions of a calendar query for start..end: the events begun before the span that
// still run into its first day, and those that begin inside it.
QStringList calendarFilters(const QDateTime &start, const QDateTime &end);
// "yyyy-MM-dd HH:mm:ss +0000" in UTC, empty for an invalid date.
QString utcText(const QDateTime &dateTime);
}
