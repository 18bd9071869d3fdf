/*
 * Checks how Outlook tasks, folders and appointments become the plain records and filter texts the
 * program works with, without any Outlook. Most tests fill a structure by hand, pass it to
 * XAOutlookRecords and compare the result by position, so the order of a record's fields is part
 * of what is fixed here. The last two go through XAWinSupport: once with the bridge it has by
 * itself, which yields nothing, and once with a small bridge made up in the test.
 */
#include "testenvironment.h"
#include "timezoneguard.h"

#include "calendaritem.h"
#include "xaoutlookcalendar.h"
#include "xaoutlookrecords.h"
#include "xawinsupport.h"

#include <QColor>
#include <QElapsedTimer>
#include <QSettings>

// The Outlook records, folder walk and calendar filters, and the bridge of this desktop, which has no
// Outlook.
class TestOutlookRecords : public QObject
{
    Q_OBJECT

private slots:
    // Dates are expected in UTC: 09:30 on the 14th at ten hours ahead is 23:30 on the 13th. A
    // start that is not set gives an empty text, not a made-up date.
    void taskRecord_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("startText");
        QTest::newRow("open, no dates") << false << false << QDateTime() << "";
        QTest::newRow("completed with reminder")
            << true << true << QDateTime(QDate(2030, 3, 14), QTime(9, 30), Qt::UTC) << "2030-03-14 09:30:00 +0000";
        QTest::newRow("local start")
            << false << false << QDateTime(QDate(2030, 3, 14), QTime(9, 30), Qt::OffsetFromUTC, 3600 * 10)
            << "2030-03-13 23:30:00 +0000";
    }

    void taskRecord()
    {
        QFETCH(bool, complete);
        QFETCH(bool, reminder);
        QFETCH(QDateTime, start);
        QFETCH(QString, startText);
        XAOutlookTask task;
        task.subject = "Call";
        task.folderName = "Tasks";
        task.entryId = "E1";
        task.body = "Body";
        task.complete = complete;
        task.reminderSet = reminder;
        task.startDate = start;
        const QVector<QVariant> record = XAOutlookRecords::taskRecord(task);
        QCOMPARE(record.size(), 13);
        // The entry id stands twice, at 2 and 3, and the two places after the body stay empty.
        QCOMPARE(record.mid(0, 7), (QVector<QVariant> { "Call", "Tasks", "E1", "E1", "Body", "", "" }));
        QCOMPARE(record.at(7).toString(), complete ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(record.at(8).toString(), startText);
        // Empty even in the rows with a start date: that date fills only the place before.
        QCOMPARE(record.at(9).toString(), QString());
        QCOMPARE(record.at(10).toString(), reminder ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(record.at(11).toString(), QStringLiteral("0000"));
        QVERIFY(!record.at(12).value<QColor>().isValid());
    }

    void selection()
    {
        QCOMPARE(XAOutlookRecords::selectionRecord({ "E", "S", "B" }), (QVector<QVariant> { "E", "S", "B" }));
        for (int itemClass : { 43, 26, 48, 44, 40 })
            QVERIFY(XAOutlookRecords::isSupportedSelectionClass(itemClass));
        // 45 lies between the accepted 44 and 48, so the check has to name its values and cannot
        // be a range.
        for (int itemClass : { 0, 45, 69 })
            QVERIFY(!XAOutlookRecords::isSupportedSelectionClass(itemClass));
    }

    // A mail folder picked as root is not listed; task folders below it are, each before its own.
    void folderWalk()
    {
        // "Hidden tasks" lies under a folder of another kind, which shows that the walk goes down
        // into folders it does not list.
        const XAOutlookFolderNode root {
            "Inbox", "R", "IPM.Note",
            { { "Work", "W", "IPM.Task", { { "Deep", "D", "IPM.Task", {} } } },
              { "Notes", "N", "IPM.StickyNote", { { "Hidden tasks", "H", "IPM.Task", {} } } },
              { "Mail", "M", "IPM.Note", {} } }
        };
        QStringList walked;
        for (const XAOutlookFolder &folder : XAOutlookRecords::taskFolders(root))
            walked << folder.name + "=" + folder.entryId;
        QCOMPARE(walked, QStringList({ "Work=W", "Deep=D", "Hidden tasks=H" }));
        // The same tree with only the root's class changed: now the root is listed, ahead of the
        // folders below it.
        XAOutlookFolderNode taskRoot = root;
        taskRoot.defaultMessageClass = "IPM.Task";
        QCOMPARE(XAOutlookRecords::taskFolders(taskRoot).first().name, QStringLiteral("Inbox"));
    }

    // The expectations are the same in every zone, since the expected texts are worked out with
    // utcText() and not written down.
    void events_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : { "UTC", "Australia/Sydney", "Asia/Kolkata", "Europe/Berlin" })
            QTest::newRow(zone) << QByteArray(zone);
    }

    // All-day is one whole local day; a recurring item shows on today's date at its own local times.
    void events()
    {
        QFETCH(QByteArray, zone);
        // Comes before the first date, because the local times below are read in the process's
        // zone.
        TimeZoneGuard guard(zone);
        const QDate day(2030, 3, 31); // Berlin loses an hour that day
        XAOutlookAppointment item;
        item.subject = "Holiday";
        item.entryId = "A1";
        item.location = "Home";
        item.startTimeZoneBias = -60;
        item.start = QDateTime(day, QTime(0, 0));
        // Midnight to midnight, which in Berlin is only 23 hours on this day. The all-day mark at
        // 7 must therefore follow the local dates, not a length of 24 hours.
        item.end = QDateTime(day.addDays(1), QTime(0, 0));
        QVector<QVariant> record = XAOutlookRecords::eventRecord(item, QDateTime::currentDateTime());
        QCOMPARE(record.size(), 13);
        QCOMPARE(record.at(5).toString(), QStringLiteral("Home"));
        QCOMPARE(record.at(7).toString(), QStringLiteral("1"));
        QCOMPARE(record.at(8).toString(), XAOutlookRecords::utcText(item.start));
        QCOMPARE(record.at(11).toString(), QStringLiteral("-60"));
        QCOMPARE(record.at(12).value<QColor>(), QColor(Qt::transparent));

        // Also midnight to midnight, but over three days, so it is not marked all-day.
        item.end = QDateTime(day.addDays(3), QTime(0, 0));
        QCOMPARE(XAOutlookRecords::eventRecord(item, QDateTime::currentDateTime()).at(7).toString(), QStringLiteral("0"));

        item.isRecurring = true;
        item.start = QDateTime(QDate(2029, 1, 5), QTime(8, 15));
        item.end = QDateTime(QDate(2029, 1, 5), QTime(9, 45));
        const QDateTime now(QDate(2030, 6, 1), QTime(13, 0));
        record = XAOutlookRecords::eventRecord(item, now);
        // The date is replaced before the change to UTC. In Sydney 08:15 is 21:15 UTC the day
        // before in January but 22:15 in June, so moving the old UTC time to the new day would be
        // an hour off.
        QCOMPARE(record.at(8).toString(), XAOutlookRecords::utcText(QDateTime(now.date(), QTime(8, 15))));
        QCOMPARE(record.at(9).toString(), XAOutlookRecords::utcText(QDateTime(now.date(), QTime(9, 45))));
        // Without an end a recurring item loses both texts, though its start is still set.
        item.end = QDateTime();
        record = XAOutlookRecords::eventRecord(item, now);
        QCOMPARE(record.at(8).toString(), QString());
        QCOMPARE(record.at(9).toString(), QString());
    }

    void calendarFilters()
    {
        TimeZoneGuard guard("UTC");
        const QDateTime start(QDate(2030, 3, 14), QTime(8, 0));
        const QDateTime end(QDate(2030, 3, 21), QTime(8, 0));
        // The first filter finds what began before 08:00 and ends after midnight of that day, so
        // an event from 06:00 to 07:00 is included. The second takes starts from 08:00 up to but
        // not including the end. No event fits both, as its start is either before 08:00 or not.
        QCOMPARE(XAOutlookRecords::calendarFilters(start, end),
                 QStringList({ "@SQL=\"urn:schemas:calendar:dtstart\" < '2030-03-14 08:00' and "
                               "\"urn:schemas:calendar:dtend\" > '2030-03-14 00:00'",
                               // An event that begins right at the start is found.
                               "@SQL=\"urn:schemas:calendar:dtstart\" >= '2030-03-14 08:00' and "
                               "\"urn:schemas:calendar:dtstart\" < '2030-03-21 08:00'" }));
    }

    // No Outlook here: every question is answered empty at once, and Outlook is never asked for the
    // calendar unless the deck is set to show it.
    void noOutlookHere()
    {
        QElapsedTimer clock;
        clock.start();
        XAWinSupport support;
        QVERIFY(support.outlookTasksStoreList(false).isEmpty());
        QVERIFY(support.outlookTasksStoreList(true).isEmpty());
        QVERIFY(support.outlookTaskListFromFolderId("E1").isEmpty());
        // These two calls have no result to compare; they only have to return within the time
        // checked at the end.
        support.registerEventStoreChangeHandler(true);
        support.dumpOutlookSelection();
        XAOutlookCalendar calendar;
        QSettings().setValue("calsidebarScopeSelection", 0);
        QVERIFY(!calendar.hasEventStore());
        // Taken out again so that the value does not stay in the settings, and the list is then
        // asked for without it.
        QSettings().remove("calsidebarScopeSelection");
        QVERIFY(calendar.calendarEventList(QDateTime::currentDateTime(), QDateTime::currentDateTime().addDays(1)).isEmpty());
        QVERIFY(clock.elapsed() < 1000);
    }

    // The records a bridge's tasks become.
    void tasksBecomeRecords()
    {
        // Puts the folder id it is asked for into the subject, so that "Call F1" below proves the
        // id was passed through.
        struct OneTask : XAOutlookBridge
        {
            bool isAvailable() const override { return true; }
            QList<XAOutlookFolder> taskFolders(bool) override { return { { "Tasks", "F1" } }; }
            QList<XAOutlookTask> tasksInFolder(const QString &id) override
            {
                XAOutlookTask task;
                task.subject = "Call " + id;
                task.entryId = "T1";
                return { task };
            }
        } bridge;
        XAWinSupport support;
        // The support object is declared after the bridge and so goes first, never left with a
        // dead pointer.
        support.setOutlookBridge(&bridge);
        QCOMPARE(support.outlookTasksStoreList(false), QList<QStringList> { QStringList({ "Tasks", "F1" }) });
        const QList<CalendarItem *> items = support.outlookTaskListFromFolderId("F1");
        QCOMPARE(items.size(), 1);
        // Items answer by the positions of the task record: 0 is the subject and 3 the entry id.
        QCOMPARE(items.first()->data(0).toString(), QStringLiteral("Call F1"));
        QCOMPARE(items.first()->data(3).toString(), QStringLiteral("T1"));
        // Without a parent nothing else deletes the items, so the caller does.
        QVERIFY(!items.first()->parentItem());
        qDeleteAll(items);
    }
};

PLUMDECK_TEST_MAIN(TestOutlookRecords)
#include "tst_outlookrecords.moc"
