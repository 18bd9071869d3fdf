/*
 * Turns Outlook tasks, selected items and appointments into flat value lists whose column
 * positions are the contract with their readers, and builds the task folder list and query texts
 * for a bridge. The functions share no state, and the current time is handed in by the caller.
 * Dates in the records pass through utcText(), so an unset date arrives as an empty string.
 */
#include "xaoutlookrecords.h"

#include "xabasehelper.h"

#include <QColor>

namespace {
const char kTaskClass[] = "IPM.Task";

// Walks depth first and appends a match before descending, which puts a folder ahead of those
// below it. The descent does not depend on the match, so a task folder under a mail folder is
// still found. The parent itself is not tested here.
void appendTaskFoldersBelow(const XAOutlookFolderNode &parent, QList<XAOutlookFolder> *folders)
{
    for (const XAOutlookFolderNode &folder : parent.subfolders) {
        if (folder.defaultMessageClass == QLatin1String(kTaskClass))
            folders->append({ folder.name, folder.entryId });
        appendTaskFoldersBelow(folder, folders);
    }
}
}

QString XAOutlookRecords::utcText(const QDateTime &dateTime)
{
    // The conversion has to come first because the offset in the format is fixed: 14:30 in a zone
    // two hours ahead of UTC becomes 12:30:00 +0000.
    return dateTime.isValid() ? XABaseHelper::invariantText(dateTime.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")) : QString();
}

QVector<QVariant> XAOutlookRecords::taskRecord(const XAOutlookTask &task)
{
    // Columns without a value keep their place as empty strings, since leaving one out would shift
    // those behind it.
    return { task.subject,
             task.folderName,
             task.entryId,
             task.entryId,
             task.body,
             QString(),
             QString(),
             task.complete ? QStringLiteral("1") : QStringLiteral("0"),
             utcText(task.startDate),
             utcText(task.dueDate),
             task.reminderSet ? QStringLiteral("1") : QStringLiteral("0"),
             QStringLiteral("0000"),
             QVariant::fromValue(QColor()) };
}

QVector<QVariant> XAOutlookRecords::selectionRecord(const XAOutlookSelectedItem &item)
{
    return { item.entryId, item.subject, item.body };
}

bool XAOutlookRecords::isSupportedSelectionClass(int itemClass)
{
    // Mail, appointment, task, note, contact.
    return itemClass == 43 || itemClass == 26 || itemClass == 48 || itemClass == 44 || itemClass == 40;
}

bool XAOutlookRecords::isAllDay(const QDateTime &start, const QDateTime &end)
{
    // From 3 May 00:00 to 4 May 00:00 is true; an end on 5 May 00:00 is false, because the end
    // must be exactly one day after the start.
    return start.isValid() && end.isValid() && end == start.addDays(1) && start.time().hour() == 0
        && start.time().minute() == 0 && end.time().hour() == 0 && end.time().minute() == 0;
}

QVector<QVariant> XAOutlookRecords::eventRecord(const XAOutlookAppointment &item, const QDateTime &now)
{
    QString startText = utcText(item.start);
    QString endText = utcText(item.end);
    if (item.isRecurring) {
        if (item.start.isValid() && item.end.isValid()) {
            // Only the times of day come from the item. A series begun on 3 March from 09:00 to
            // 10:00, with now on 12 June, gives 12 June 09:00 to 10:00 local time, which is then
            // written as UTC.
            QDateTime onToday = now.toLocalTime();
            onToday.setTime(item.start.toLocalTime().time());
            startText = utcText(onToday);
            onToday.setTime(item.end.toLocalTime().time());
            endText = utcText(onToday);
        } else {
            // With one end invalid there is no span to move to today, so the valid end is dropped
            // as well.
            startText.clear();
            endText.clear();
        }
    }
    // The all-day test looks at the item's own dates, not at the texts moved to today.
    return { item.subject,
             item.categories,
             item.entryId,
             item.entryId,
             item.body,
             item.location,
             QString(),
             isAllDay(item.start, item.end) ? QStringLiteral("1") : QStringLiteral("0"),
             startText,
             endText,
             QStringLiteral("0"),
             QString::number(item.startTimeZoneBias),
             QVariant::fromValue(QColor(Qt::transparent)) };
}

QList<XAOutlookFolder> XAOutlookRecords::taskFolders(const XAOutlookFolderNode &root)
{
    QList<XAOutlookFolder> folders;
    // The walk below starts with the root's children, so the root needs its own test.
    if (root.defaultMessageClass == QLatin1String(kTaskClass))
        folders.append({ root.name, root.entryId });
    appendTaskFoldersBelow(root, &folders);
    return folders;
}

QStringList XAOutlookRecords::calendarFilters(const QDateTime &start, const QDateTime &end)
{
    // Seconds are cut off: 09:15:40 is queried as 09:15.
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString s = start.toUTC().toString(format);
    const QString e = end.toUTC().toString(format);
    QDateTime midnight = start;
    midnight.setTime(QTime(0, 0));
    const QString m = midnight.toString(format);
    // An event that begins exactly at the span's start belongs to the second query.
    return { QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" < '%1' and \"urn:schemas:calendar:dtend\" > '%2'")
                 .arg(s, m),
             QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" >= '%1' and \"urn:schemas:calendar:dtstart\" < '%2'")
                 .arg(s, e) };
}
