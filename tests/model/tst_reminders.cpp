/*
 * Tests the reminder scheduler XALoadRemindersFromDatabase and the pop-ups it opens. Most tests
 * replace its clock and its source of events, so a day is played through by setting a time and
 * calling the timer's slot directly; what became due is then read from the visible top-level
 * windows and closed. The later tests leave the event source alone and write tasks into a fresh
 * SQLite database, then compare the queue or the pop-ups with what was stored. Settings and the
 * ManagerPopup instance are shared by the whole process, so each test has to start with cleared
 * settings and no pop-ups left open.
 */
#include "actionmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "timezoneguard.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaloadremindersfromdatabase.h"
#include "xanotificationpopup.h"
#include "xatheme.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

#include <sqlite3.h>

using Event = ActionModel::NotificationEvent;

namespace {
// Day on which the scripted tests run, whatever the real date is. Tests that store tasks in the
// database use the current date instead.
const QDate kDay(2030, 3, 14);

// Builds a local time, so its meaning depends on the time zone in force when it is called.
QDateTime at(int hour, int minute = 0, int second = 0, const QDate &day = kDay)
{
    return QDateTime(day, QTime(hour, minute, second));
}

// The dates come in the order review, start, due, repeat, and an invalid QDateTime means the event
// has no such date. The uid doubles as the name, so a pop-up can be traced back to its event.
Event reminder(const QString &uid, const QDateTime &review, const QDateTime &start = QDateTime(),
            const QDateTime &due = QDateTime(), const QDateTime &repeat = QDateTime())
{
    Event e;
    e.uid = uid;
    e.name = uid;
    e.projectName = QStringLiteral("Project");
    e.comment = QStringLiteral("Note");
    e.reviewDate = review;
    e.startDate = start;
    e.endDate = due;
    e.repeatDate = repeat;
    return e;
}

// Hidden windows are left out, because a pop-up that was closed but not yet deleted is still among
// the top-level widgets. Qt promises no order for that list, so a caller with several pop-ups must
// sort or look them up by name.
QList<XAOfficePopupWindow *> openPopups()
{
    QList<XAOfficePopupWindow *> list;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *popup = qobject_cast<XAOfficePopupWindow *>(widget);
        if (popup && popup->isVisible())
            list << popup;
    }
    return list;
}

// The uids of the pop-ups on screen, sorted; closes them.
QStringList takeShown()
{
    QStringList uids;
    for (XAOfficePopupWindow *popup : openPopups()) {
        uids << popup->objectName();
        popup->close();
    }
    // Deferred deletions normally wait for the event loop, which does not run between the steps of
    // a test. Sending them here makes the closed pop-ups really go before the next step looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    uids.sort();
    return uids;
}

// Wraps the scheduler under test with a clock and an event list that the test sets by hand. Both
// callbacks capture this, so an instance must stay where it was built and must not be copied. Set
// events before load(), since that call does the reading.
struct Scheduler
{
    XALoadRemindersFromDatabase reminders;
    QDateTime now;
    QList<Event> events;
    // One entry per read, in step with masks: the first and last are the oldest and newest read.
    QList<QPair<QDateTime, QDateTime>> windows;
    QList<int> masks;
    // Runs in the middle of a read when set, to let something happen between its start and its
    // end.
    std::function<void()> whileReading;
    int shownCount = 0;

    Scheduler()
    {
        reminders.setClock([this] { return now; });
        reminders.setEventSource([this](const QDateTime &from, const QDateTime &till, int mask) {
            windows << qMakePair(from, till);
            masks << mask;
            // Called after the window is recorded and before the events are handed back, so a
            // clock moved here has advanced by the time the scheduler gets its events.
            if (whileReading)
                whileReading();
            return events;
        });
    }
    // The clock is set first because registering reads it. Pop-ups opened by the load stay on
    // screen, so a following takeShown() tells what the load itself showed.
    void load(const QDateTime &time)
    {
        now = time;
        reminders.registerNotifications();
    }
    // Plays the timer's timeout at the given time without any real waiting. The pop-ups are closed
    // again, so each call returns just what this firing opened.
    QStringList fire(const QDateTime &time)
    {
        now = time;
        reminders.nextReminderTimerFired();
        return takeShown();
    }
};
}

// Qt Test runs the private slots as tests and feeds each one the rows of its _data twin where
// there is one. The helpers at the end are under plain private, which keeps them from being run as
// tests.
class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A failed check returns from a test at once and may
    // leave its pop-ups open, so they are closed here as well as in the tests.
    void init()
    {
        QSettings().clear();
        takeShown();
    }

    // Loaded at 10:00, the event of 8:00 is already past and is not shown at all, neither by the
    // load nor by the first firing. "afternoon" has a review date at 15:00 and a due date at 17:00
    // and so comes up twice, once for each.
    void firesEachDateOnce()
    {
        Scheduler s;
        s.events = { reminder("late", at(8)), reminder("afternoon", at(15), QDateTime(), at(17)),
                     reminder("repeat", at(11), QDateTime(), QDateTime(), at(12)), reminder("start", QDateTime(), at(13)) };
        s.load(at(10));
        QCOMPARE(takeShown(), QStringList());
        // With no settings stored, all three kinds of date are asked for.
        QCOMPARE(s.masks, QList<int>({ 7 }));
        // The day's window ends at 23:59, the start of its last minute.
        QCOMPARE(s.windows.first(), qMakePair(at(0), at(23, 59)));
        auto *timer = s.reminders.findChild<QTimer *>();
        QVERIFY(timer && timer->isSingleShot());
        // Qt's coarse timers may be off by about 5 percent, which over a wait of two hours would
        // be several minutes.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);

        // The future repeat date stands in for the review date; each firing shows what fell due
        // since the previous one, the date of the firing itself included.
        struct Step
        {
            QDateTime firing;
            QStringList shown;
            QDateTime next;
        };
        const QList<Step> steps = {
            { at(12), { "repeat" }, at(13) },
            { at(13), { "start" }, at(15) },
            { at(15), { "afternoon" }, at(17) },
            { at(17), { "afternoon" }, QDateTime() },
        };
        // "repeat" has its review date at 11:00, but the first trigger is its repeat date at
        // 12:00, two hours or 7,200,000 ms after the load.
        QCOMPARE(s.reminders.nextTrigger(), at(12));
        QCOMPARE(s.reminders.timerInterval(), 2 * 3600 * 1000);
        for (const Step &step : steps) {
            QCOMPARE(s.fire(step.firing), step.shown);
            // An invalid next date marks the last step: with nothing left in the queue the timer
            // has to be stopped.
            if (step.next.isValid()) {
                QCOMPARE(s.reminders.nextTrigger(), step.next);
                QVERIFY(s.reminders.isTimerActive());
            } else {
                QVERIFY(!s.reminders.isTimerActive());
            }
        }
    }

    // A timer may run out slightly before the wall clock reaches the date. At 11:59:59 nothing is
    // shown yet and the timer is set for the missing second, so the reminder is neither early nor
    // lost.
    void earlyFiringWaitsAgain()
    {
        Scheduler s;
        s.events = { reminder("noon", at(12)) };
        s.load(at(10));
        QCOMPARE(s.fire(at(11, 59, 59)), QStringList());
        QCOMPARE(s.reminders.nextTrigger(), at(12));
        QCOMPARE(s.reminders.timerInterval(), 1000);
        QCOMPARE(s.fire(at(12)), QStringList({ "noon" }));
    }

    // The second load must deal with the old queue before replacing it: "eleven" fell due between
    // the loads at 10:00 and 11:30. A first load has no earlier time to count from and shows
    // nothing that is past.
    void reloadShowsWhatFellDueBefore()
    {
        Scheduler s;
        s.events = { reminder("eleven", at(11)), reminder("later", at(14)) };
        s.load(at(10));
        s.load(at(11, 30));
        QCOMPARE(takeShown(), QStringList({ "eleven" }));
        QCOMPARE(s.reminders.nextTrigger(), at(14));
        // Shown once: the next firing starts after the reload.
        QCOMPARE(s.fire(at(14)), QStringList({ "later" }));
    }

    // The read starts at 10:59:59 and ends at 11:00:30, so the date is ahead at the start and 30
    // seconds past at the end.
    void dateThatPassesWhileReadingIsShown()
    {
        Scheduler s;
        s.events = { reminder("eleven", at(11)) };
        s.whileReading = [&s] { s.now = at(11, 0, 30); };
        s.load(at(10, 59, 59));
        // The wait would come to minus 30 seconds; it has to be cut to 0 so that the timer fires
        // at once.
        QCOMPARE(s.reminders.timerInterval(), 0);
        s.whileReading = nullptr;
        QCOMPARE(s.fire(at(11, 0, 30)), QStringList({ "eleven" }));
    }

    // The due date at 23:50 passes without a firing, and the next load is already on the following
    // day.
    void dayBreakShowsTheLateEvent()
    {
        Scheduler s;
        s.events = { reminder("late", QDateTime(), QDateTime(), at(23, 50)) };
        s.load(at(23));
        // The new day's read no longer returns "late", so it can only be shown from the queue of
        // the day before.
        s.events = { reminder("tomorrow", at(9, 0, 0, kDay.addDays(1))) };
        s.load(at(0, 0, 5, kDay.addDays(1)));
        QCOMPARE(takeShown(), QStringList({ "late" }));
        QCOMPARE(s.windows.last(), qMakePair(at(0, 0, 0, kDay.addDays(1)), at(23, 59, 0, kDay.addDays(1))));
        QCOMPARE(s.reminders.nextTrigger(), at(9, 0, 0, kDay.addDays(1)));
    }

    // A date at the very start of the new day passes before the day is read at the day break:
    // it is shown then, once, beside the old day's late one.
    void dayBreakShowsTheMidnightEvent()
    {
        Scheduler s;
        const QDate next = kDay.addDays(1);
        s.events = { reminder("late", QDateTime(), QDateTime(), at(23, 50)) };
        s.load(at(23));
        // "late" is returned by the new read as well, although it is still waiting in the old
        // queue. It must come up once, not once from each.
        s.events = { reminder("midnight", at(0, 0, 0, next)), reminder("late", QDateTime(), QDateTime(), at(23, 50)),
                     reminder("morning", at(9, 0, 0, next)) };
        // Five milliseconds past midnight: the "midnight" date is already behind the clock when
        // its day is read for the first time.
        s.load(at(0, 0, 0, next).addMSecs(5));
        QCOMPARE(takeShown(), QStringList({ "late", "midnight" }));
        QCOMPARE(s.reminders.nextTrigger(), at(9, 0, 0, next));
        QCOMPARE(s.fire(at(9, 0, 0, next)), QStringList({ "morning" }));
    }

    // The timer waits the real time to the wall-clock time of the date, and the day read is the
    // local day, also where its clocks skip midnight.
    void dayWithAClockChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("load");
        QTest::addColumn<QTime>("dayStart");
        QTest::addColumn<int>("minutesToNine");
        // Clocks jump from 2:00 to 3:00, so the 8 h 30 min on the clock from 0:30 to 9:00 last 7 h
        // 30 min.
        QTest::newRow("Berlin, forward") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(0, 30) << QTime(0, 0)
                                         << 7 * 60 + 30;
        // The hour from 2:00 to 3:00 comes twice, which makes the same stretch 9 h 30 min long.
        QTest::newRow("Berlin, back") << QByteArray("Europe/Berlin") << QDate(2026, 10, 25) << QTime(0, 30) << QTime(0, 0)
                                      << 9 * 60 + 30;
        // The shift here is half an hour, so 8 h 30 min on the clock become 8 h. Code that assumed
        // whole hours would fail on this row.
        QTest::newRow("Lord Howe, half an hour forward") << QByteArray("Australia/Lord_Howe") << QDate(2026, 10, 4)
                                                         << QTime(0, 30) << QTime(0, 0) << 8 * 60;
        // The day has no 0:00 and begins at 1:00, which must be the start of the window read. The
        // load at 1:30 comes after the jump, so the wait is the plain 7 h 30 min.
        QTest::newRow("Santiago, midnight skipped") << QByteArray("America/Santiago") << QDate(2026, 9, 6) << QTime(1, 30)
                                                    << QTime(1, 0) << 7 * 60 + 30;
    }
    void dayWithAClockChange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, load);
        QFETCH(QTime, dayStart);
        QFETCH(int, minutesToNine);
        // Has to come before the dates below are built, as they are local times and take the zone
        // in force.
        TimeZoneGuard guard(zone);
        Scheduler s;
        const QDateTime nine(day, QTime(9, 0));
        s.events = { reminder("nine", nine) };
        s.load(QDateTime(day, load));
        QCOMPARE(s.windows.last(), qMakePair(QDateTime(day, dayStart), QDateTime(day, QTime(23, 59))));
        QCOMPARE(s.reminders.timerInterval(), minutesToNine * 60 * 1000);
        QCOMPARE(s.fire(nine), QStringList({ "nine" }));
    }

    void settingsDecide_data()
    {
        QTest::addColumn<int>("review");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all on") << 1 << 1 << 1 << 7 << QStringList({ "both", "due" });
        // The mask loses 2 for the start date and 4 for the due date, as 7 becomes 5 here and 3 in
        // the next row. "both" has a start and a due date and is not shown, although due dates are
        // on: where there is a start date, its setting decides for the due date too.
        QTest::newRow("start off decides for start and due") << 1 << 0 << 1 << 5 << QStringList({ "due" });
        QTest::newRow("due off") << 1 << 1 << 0 << 3 << QStringList({ "both" });
        QTest::newRow("all off loads all, shows none") << 0 << 0 << 0 << 0 << QStringList();
    }
    void settingsDecide()
    {
        QFETCH(int, review);
        QFETCH(int, start);
        QFETCH(int, due);
        QFETCH(int, mask);
        QFETCH(QStringList, shown);
        QSettings settings;
        settings.setValue("notifyOnNextReviewDate", review);
        settings.setValue("notifyOnStartDate", start);
        settings.setValue("notifyOnDueDate", due);
        Scheduler s;
        s.events = { reminder("both", QDateTime(), at(12), at(12, 30)), reminder("due", QDateTime(), QDateTime(), at(12, 45)) };
        s.load(at(10));
        QCOMPARE(s.masks.first(), mask);
        // Holds in the "all off" row too: the timer runs and fires, and the settings hold the
        // pop-ups back at that point.
        QVERIFY(s.reminders.isTimerActive());
        // By 13:00 the start at 12:00 and the due date at 12:30 of "both" have passed, yet one
        // firing shows it once.
        QCOMPARE(s.fire(at(13)), shown);
    }

    // QTimer takes its interval as an int of milliseconds, which ends at about 24.8 days. The wait
    // here is 39 days and 23 hours, or 3,452,400,000 ms, and would overflow.
    void farTriggerIsReachedInSteps()
    {
        Scheduler s;
        const QDateTime far = at(9).addDays(40);
        s.events = { reminder("far", QDateTime(), far) };
        s.load(at(10));
        QCOMPARE(s.reminders.nextTrigger(), far);
        QCOMPARE(s.reminders.timerInterval(), XALoadRemindersFromDatabase::maximumInterval);
        // A step that ends before the date shows nothing and starts the next one. After one day 38
        // days and 23 hours remain, still more than one step can cover.
        QCOMPARE(s.fire(at(10).addDays(1)), QStringList());
        QCOMPARE(s.reminders.timerInterval(), XALoadRemindersFromDatabase::maximumInterval);
        QCOMPARE(s.fire(far), QStringList({ "far" }));
    }

    // The stored setting is a choice, not a duration: 2 gives 300,000 ms, and -1 stands for a
    // pop-up that stays. A missing setting is not the same as 0, and a number outside the known
    // choices, like 9, gets a duration of its own.
    void timeOnScreen_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("msecs");
        QTest::newRow("unset") << QVariant() << 600000;
        QTest::newRow("0 stays") << QVariant(0) << -1;
        QTest::newRow("2") << QVariant(2) << 300000;
        QTest::newRow("6") << QVariant(6) << 10000;
        QTest::newRow("7") << QVariant(7) << 5000;
        QTest::newRow("other") << QVariant(9) << 200000;
    }
    void timeOnScreen()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, msecs);
        if (setting.isValid())
            QSettings().setValue("notificationOnScreenTime", setting);
        // No clock or load is needed here, as showNotification() opens the pop-up directly.
        XALoadRemindersFromDatabase reminders;
        reminders.showNotification(reminder("u", at(1)));
        const QList<XAOfficePopupWindow *> popups = openPopups();
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first()->timeOnScreen(), msecs);
        QVERIFY(popups.first()->hasCloseBox());
    }

    // An event without name, project or note gets a substitute text for each, so no line of the
    // pop-up is blank.
    void popupTexts()
    {
        XALoadRemindersFromDatabase reminders;
        Event empty = reminder("u", at(1));
        empty.name.clear();
        empty.projectName.clear();
        empty.comment.clear();
        reminders.showNotification(empty);
        // value(0) gives a null pointer when no pop-up is open, which the next check reports
        // instead of the test crashing.
        XAOfficePopupWindow *popup = openPopups().value(0);
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("untitled"));
        QCOMPARE(popup->subtitle(), QStringLiteral("No project assigned."));
        QCOMPARE(popup->content(), QStringLiteral("No description available."));
        // The first pop-up must be gone, or the next openPopups().value(0) could return it again.
        takeShown();

        // The note is the user's text: it is shown, never interpreted.
        Event html = reminder("h", at(1));
        html.comment = QStringLiteral("<img src=x onerror=alert(1)><b>bold</b>");
        reminders.showNotification(html);
        popup = openPopups().value(0);
        QVERIFY(popup);
        QCOMPARE(popup->content(), html.comment);
        // Painted as it stands: no label that could read it as markup.
        for (QLabel *label : popup->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The pop-up paints its lines without wrapping: the program's own texts on it must fit their
    // places in every language, the list's pop-up of a flood included.
    void ownTextsFitThePopup_data()
    {
        QTest::addColumn<QString>("language");
        // An empty language leaves the texts of the source as they are; no translator is loaded.
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void ownTextsFitThePopup()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            // Installed before the pop-ups are made, so that their texts are looked up in this
            // language.
            QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/plumdeck_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        // Measures with the face that is really installed for the wanted family and style, since a
        // substitute font can be wider.
        const auto face = [](const QString &family, const QString &style, int size) {
            const QPair<QString, QString> installed = XATheme::installedFace(family, style);
            return QFontMetrics(QFontDatabase().font(installed.first, installed.second, size));
        };
        const QFontMetrics light = face(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), 9);
        const QFontMetrics normal = face(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), 8);

        Scheduler s;
        // Events without any text bring up the program's own substitutes, and thirteen of them are
        // meant to exceed the places on the screen so that the last pop-up is the one with the
        // count.
        for (int i = 0; i < 13; ++i) {
            Event empty = reminder(QStringLiteral("t%1").arg(i), at(9));
            empty.name.clear();
            empty.projectName.clear();
            empty.comment.clear();
            s.events << empty;
        }
        s.load(at(8));
        s.now = at(9);
        s.reminders.nextReminderTimerFired();
        const QList<QPointer<XAOfficePopupWindow>> popups = ManagerPopup::instance().popups();
        // With two or more, the first is an ordinary reminder and the last the summary, so both
        // kinds are measured.
        QVERIFY(popups.size() >= 2);
        for (XAOfficePopupWindow *popup : { popups.first().data(), popups.last().data() }) {
            // The text gets the width less the height of the pop-up, and the title gives up 15
            // pixels more than the other lines. For a pop-up of 300 by 80 pixels, w is 220, the
            // title may take 194 and the others 209.
            const int w = popup->width() - popup->height();
            QVERIFY2(light.horizontalAdvance(popup->title()) <= w - 26, qPrintable(popup->title()));
            QVERIFY2(normal.horizontalAdvance(popup->subtitle()) <= w - 11, qPrintable(popup->subtitle()));
            QVERIFY2(light.horizontalAdvance(popup->content()) <= w - 11, qPrintable(popup->content()));
        }
        // The translator is a local object and must not stay installed beyond this function. In
        // the English row nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
        takeShown();
    }

    // Three clicks with three results: on the body it closes the pop-up and reports the uid, on
    // the close box it closes without a report, and on a pop-up made from plain texts it reports
    // an empty uid.
    void clickingAPopup()
    {
        XALoadRemindersFromDatabase reminders;
        QSignalSpy activated(&reminders, &XALoadRemindersFromDatabase::reminderPopupActivated);
        reminders.showNotification(reminder("u1", at(1)));
        // A QPointer turns null when its pop-up is deleted, which is how the test sees that a
        // click really removed it.
        QPointer<XAOfficePopupWindow> popup = openPopups().value(0);
        QVERIFY(popup);
        // A point near the lower left corner, which counts as the body of the pop-up.
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(10, popup->height() - 5));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("u1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());

        reminders.showNotification(reminder("u2", at(1)));
        popup = openPopups().value(0);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->closeBoxRect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
        // Still the one signal of the first click: dismissing a reminder must not open its task.
        QCOMPARE(activated.count(), 1);

        reminders.showNotification("Title", "Subtitle", "Content");
        popup = openPopups().value(0);
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(10, popup->height() - 5));
        QCOMPARE(activated.count(), 2);
        QCOMPARE(activated.last().first().toString(), QString());
    }

    // Thirteen due at once: the column goes no higher than the screen's available area holds, its
    // last place says how many more there are and opens the list; one that closes brings the
    // ones above it down, and one due later joins the count.
    void floodOfReminders()
    {
        Scheduler s;
        // Zero-padded names t00 to t12, so that their order as text is also their order as
        // numbers.
        for (int i = 0; i < 13; ++i)
            s.events << reminder(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')), at(9));
        s.load(at(8));
        s.now = at(9);
        s.reminders.nextReminderTimerFired();

        ManagerPopup &manager = ManagerPopup::instance();
        // Counts the places in the column, the summary's included. With room for 5, the first four
        // show t00 to t03 and the summary stands for the other 9.
        const int room = manager.capacity();
        QVERIFY(room >= 2);
        // A copy of the manager's list, ordered from the foot of the column upwards. It keeps its
        // indexes when a pop-up closes later: at(1) stays the second one.
        QList<QPointer<XAOfficePopupWindow>> popups = manager.popups();
        QCOMPARE(popups.size(), room);
        QCOMPARE(openPopups().size(), room);
        for (int i = 0; i < room; ++i) {
            QVERIFY(manager.availableArea().contains(popups.at(i)->geometry()));
            // Each pop-up must end above the top of the one below, with at least a pixel between
            // them.
            if (i > 0)
                QVERIFY(popups.at(i)->y() < popups.at(i - 1)->y() - popups.at(i)->height());
        }
        for (int i = 0; i < room - 1; ++i)
            QCOMPARE(popups.at(i)->objectName(), QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')));
        XAOfficePopupWindow *summary = popups.last();
        QCOMPARE(summary->summaryCount(), 13 - (room - 1));
        QCOMPARE(summary->title(), QStringLiteral("%1 more reminders").arg(13 - (room - 1)));

        const QRect footPlace = popups.first()->geometry();
        const QRect summaryPlace = summary->geometry();
        // The foot of the column is closed, so each pop-up above it has to move; the first and the
        // last of them are checked.
        popups.first()->closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(popups.at(1)->geometry(), footPlace);
        // One step down is the height of a pop-up plus a gap of 10 pixels.
        QCOMPARE(summary->geometry().bottom(), summaryPlace.bottom() + summaryPlace.height() + 10);

        // The new read replaces the queue, while the pop-ups already on screen stay.
        s.events = { reminder(QStringLiteral("late"), at(9, 30)) };
        s.load(at(9, 10));
        s.now = at(9, 30);
        s.reminders.nextReminderTimerFired();
        // A place is free since the foot was closed, but while the summary is up a new reminder
        // goes into its count. With room for 5, it goes from 9 to 10.
        QCOMPARE(summary->summaryCount(), 13 - (room - 1) + 1);

        QSignalSpy activated(&s.reminders, &XALoadRemindersFromDatabase::reminderPopupActivated);
        // The summary stands for many tasks, so its click carries an empty uid rather than that of
        // one task.
        QTest::mouseClick(summary, Qt::LeftButton, {}, QPoint(10, summary->height() - 5));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QString());
    }

    // No event source is set here, so the scheduler reads the tasks itself. Of two tasks that
    // differ in their day, the queue may hold today's alone.
    void readsTheDayFromTheTaskModel()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("reminders").isEmpty());
        const QDate today = QDate::currentDate();
        const QDateTime noon(today, QTime(12, 0));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values ('pA', 'Alpha')"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)",
                                        { "t1", "Call back", "pA", XAHelper::toStoredDateTimeText(noon) }));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)",
                                        { "t2", "Tomorrow", "pA", XAHelper::toStoredDateTimeText(noon.addDays(1)) }));
        XALoadRemindersFromDatabase reminders;
        // One second after midnight, so noon lies ahead at whatever hour the test really runs. The
        // clock takes this variable by reference, and assigning to it later moves the time.
        QDateTime now(today, QTime(0, 0, 1));
        reminders.setClock([&now] { return now; });
        reminders.registerNotifications();
        QCOMPARE(reminders.queue().size(), 1);
        QCOMPARE(reminders.queue().first().uid, QStringLiteral("t1"));
        QCOMPARE(reminders.nextTrigger(), noon);

        now = noon;
        reminders.nextReminderTimerFired();
        XAOfficePopupWindow *popup = openPopups().value(0);
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("Call back"));
        QCOMPARE(popup->subtitle(), QStringLiteral("Alpha"));
        takeShown();
    }

    // A title or a note is written without a word to the scheduler (only dates and counts are
    // followed): the pop-up still shows the task as it is stored when its time comes.
    void firingShowsTheTaskAsStoredNow_data()
    {
        // The field to write, its new value, and the title and note the pop-up must then show. An
        // empty title means that no pop-up may appear.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::newRow("renamed") << "name" << "Call back Ann" << "Call back Ann" << "Old note";
        QTest::newRow("note written") << "comment" << "Bring the forms" << "Call back" << "Bring the forms";
        // A synced rich note can be megabytes long: only the start the pop-up shows is parsed.
        QTest::newRow("rich note of megabytes written")
            << "comment" << "<p>Bring the forms</p>" + QString("<span></span>").repeated(100000) + "<p>Sign them</p>"
            << "Call back" << QStringLiteral("Bring the forms") + QChar(0x2026);
        // Completing takes no value, and a completed task must not come up although it was queued
        // before.
        QTest::newRow("completed") << "completed" << "" << "" << "";
    }

    // The queue is filled first and the task is changed afterwards, without followChanges() in
    // between. What the queue holds is then out of date, so the firing has to look the task up
    // again.
    void firingShowsTheTaskAsStoredNow()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QVERIFY(!TestDatabase::openFreshSQLite("remindersstale").isEmpty());
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values ('pA', 'Alpha')"));
        QVERIFY(XADBHelper::runSQLNoLog(
            "insert into aiitems (uid, name, aiprojects_uid, review_dt, comment) values (?, ?, ?, ?, ?)",
            { "t1", "Call back", "pA", XAHelper::toStoredDateTimeText(noon), "Old note" }));
        XALoadRemindersFromDatabase reminders;
        QDateTime now(noon.date(), QTime(0, 0, 1));
        reminders.setClock([&now] { return now; });
        reminders.registerNotifications();
        QCOMPARE(reminders.nextTrigger(), noon);

        ActionModel writer(XADBHelper::masterDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                           QString(), QString(), 0, 0, 0, 7, -1, -1, 0, false);
        // Completion and notes each have a writing method of their own; other fields go through
        // the general setter.
        if (field == QLatin1String("completed"))
            QVERIFY(writer.completeItem("t1", QString()));
        else if (field == QLatin1String("comment"))
            QVERIFY(writer.setCommentForUID("t1", value));
        else
            QVERIFY(writer.setValueForUID("t1", field, value));

        now = noon;
        reminders.nextReminderTimerFired();
        const QList<XAOfficePopupWindow *> shown = openPopups();
        // The completed row ends here, as there is no pop-up whose texts could be compared.
        if (title.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->title(), title);
        QCOMPARE(shown.first()->content(), content);
        takeShown();
        // Shown once: the next firing finds nothing new.
        now = noon.addSecs(60);
        reminders.nextReminderTimerFired();
        QVERIFY(openPopups().isEmpty());
    }

    // After each change of tasks or projects the queue holds what a whole new read of the day finds,
    // while it read only the tasks written and the day's tasks of the projects written.
    void followsTheWrittenTasks()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("remindersfollow").isEmpty());
        const QDate today = QDate::currentDate();
        QVERIFY(storeTwoProjectsOfTasks());

        // Turns a queue into lines of text in a fixed order, so two queues can be compared and
        // printed whatever order they were filled in. Sorting by uid is not enough, as a repeating
        // task can have several events; the repeat and review dates settle the order among them.
        const auto sorted = [](QList<Event> events) {
            std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
                return std::make_tuple(a.uid, a.repeatDate, a.reviewDate) < std::make_tuple(b.uid, b.repeatDate, b.reviewDate);
            });
            QStringList lines;
            for (const Event &e : events)
                lines << QStringList { e.uid, e.name, e.projectName, e.comment, e.reviewDate.toString(Qt::ISODate),
                                       e.startDate.toString(Qt::ISODate), e.endDate.toString(Qt::ISODate),
                                       e.repeatDate.toString(Qt::ISODate) }
                             .join(QLatin1Char('|'));
            return lines;
        };
        const QDateTime now(today, QTime(0, 0, 1));
        XALoadRemindersFromDatabase reminders;
        reminders.setClock([now] { return now; });
        reminders.registerNotifications();
        // Gives the stored form of the first queued repeat date of a task, or an empty string when
        // it has none. It looks at the queue at the time of the call, not when the lambda is made.
        const auto occurrenceOf = [&](const QString &uid) {
            for (const Event &e : reminders.queue()) {
                if (e.uid == uid && e.repeatDate.isValid())
                    return XAHelper::toStoredDateTimeText(e.repeatDate);
            }
            return QString();
        };
        QVERIFY(!occurrenceOf("r1").isEmpty());

        ActionModel writer(XADBHelper::masterDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                           QString(), QString(), 0, 0, 0, 7, -1, -1, 0, false);
        // The steps build on each other and run on one database, so their order matters: undoing
        // the completion needs the completed task, and the deleted project comes last. The changes
        // are functions so that each is made when its turn comes.
        const struct
        {
            const char *name;
            std::function<bool()> change;
            // What lastUpdateReadAll() must report after the step. It is false in each of them,
            // the step that writes nothing included: a full read would give the right queue but
            // fail here.
            bool readsAll;
            const char *absent = nullptr;   // a task that has no event after the step
        } steps[] = {
            { "date moved into today", [&] { return writer.setReviewDateForUID(stored(0, 13), "t2"); }, false },
            { "date moved out of today", [&] { return writer.setReviewDateForUID(stored(2, 9), "t1"); }, false },
            // A completed task pops up no reminder later in the day.
            { "completed", [&] { return writer.completeItem("t2", QString()); }, false, "t2" },
            { "completion undone", [&] { return writer.uncompleteItem("t2"); }, false },
            { "flagged", [&] { return writer.setFlagForUID("t3", true); }, false },
            { "moved to another project", [&] { return writer.setProjectUIDForUID("t2", "pB", false); }, false },
            { "occurrence stored as a task of its own",
              [&] {
                  // Written with operation, table and uid for the change log, unlike the setup
                  // rows. The date is taken from the occurrence now queued for r1, so that the new
                  // task replaces exactly that one.
                  return XADBHelper::runSQLWithChangeLog(
                      "insert into aiitems (uid, name, aiprojects_uid, repeat_super_uid, repeat_dt) values (?, ?, ?, ?, ?)",
                      "INSERT", "aiitems", "ri1", { "ri1", "Daily", "pB", "r1", occurrenceOf("r1") });
              },
              false },
            { "nothing written", [] { return true; }, false },
            { "project renamed", [&] { return writer.setProjectNameForProjectUID("pB", "Beta 2"); }, false },
            { "project completed", [&] { return writer.setProjectRunStatusForProjectUID("pB", 3); }, false },
            { "project deleted",
              [&] {
                  return XADBHelper::runSQLWithChangeLog("update aiprojects set deleted_flag=1 where uid=?", "UPDATE",
                                                         "aiprojects", "pA", { "pA" });
              },
              false },
        };
        for (const auto &step : steps) {
            QVERIFY2(step.change(), step.name);
            reminders.followChanges();
            QCOMPARE(reminders.lastUpdateReadAll(), step.readsAll);
            // A second scheduler that reads the whole day from scratch gives the expected queue
            // for this state of the database.
            XALoadRemindersFromDatabase fresh;
            fresh.setClock([now] { return now; });
            fresh.registerNotifications();
            // Two empty queues would be equal and prove nothing.
            QVERIFY2(!fresh.queue().isEmpty(), step.name);
            // Checked apart from the comparison, which would pass if both ways of reading kept the
            // task.
            if (step.absent) {
                for (const Event &e : reminders.queue())
                    QVERIFY2(e.uid != QLatin1String(step.absent), step.name);
            }
            const QStringList got = sorted(reminders.queue());
            const QStringList expected = sorted(fresh.queue());
            QVERIFY2(got == expected, qPrintable(QString::fromLatin1(step.name) + "\n" + got.join('\n') + "\n--\n"
                                                  + expected.join('\n')));
        }
        // The stored occurrence is no longer offered; the task moved shows its new project.
        QVERIFY(occurrenceOf("r1").isEmpty());
        // By now t2 has gone to pB, and pB has been renamed and given another status. One entry is
        // expected, so a leftover event under the old project would fail too.
        QStringList moved;
        for (const Event &e : reminders.queue()) {
            if (e.uid == "t2")
                moved << e.projectName;
        }
        QCOMPARE(moved, QStringList { "Beta 2" });
    }

    // The first reading of the day on a connection of its own queues what reading in place queues,
    // also with a task written while it runs.
    void firstReadApartQueuesTheSame()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("remindersapart").isEmpty());
        const QDate today = QDate::currentDate();
        QVERIFY(storeTwoProjectsOfTasks());
        const auto lines = [](const QList<Event> &events) {
            QStringList lines;
            for (const Event &e : events)
                lines << QStringList { e.uid, e.name, e.projectName, e.reviewDate.toString(Qt::ISODate),
                                       e.startDate.toString(Qt::ISODate), e.repeatDate.toString(Qt::ISODate) }
                             .join(QLatin1Char('|'));
            lines.sort();
            return lines;
        };
        const QDateTime now(today, QTime(0, 0, 1));
        XALoadRemindersFromDatabase reminders;
        reminders.setClock([now] { return now; });
        reminders.setFirstReadApart(true);
        // With the first read set apart, this starts the reading and returns before the result is
        // in.
        reminders.followChanges();
        QVERIFY(reminders.isReadingApart());
        ActionModel writer(XADBHelper::masterDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                           QString(), QString(), 0, 0, 0, 7, -1, -1, 0, false);
        // Moves t2 from tomorrow to today at 13:00 while the read is under way, which may or may
        // not have seen the task yet.
        QVERIFY(writer.setReviewDateForUID(stored(0, 13), "t2"));
        // A call during the read must not lose the change: whatever the read found, the final
        // queue has to contain it.
        reminders.followChanges();
        // Keeps the event loop running while it waits, which the handover of the result needs.
        QTRY_VERIFY(!reminders.isReadingApart());

        XALoadRemindersFromDatabase inPlace;
        inPlace.setClock([now] { return now; });
        inPlace.registerNotifications();
        QCOMPARE(lines(reminders.queue()), lines(inPlace.queue()));
        // Makes sure that the task written meanwhile is there, as two queues that both lack it
        // would also be equal.
        QVERIFY(lines(reminders.queue()).join(' ').contains(QLatin1String("t2|Write")));
        QCOMPARE(reminders.nextTrigger(), inPlace.nextTrigger());
    }

    // A read apart still running when the program ends is waited for before Qt's globals go: a quit
    // during the first read of a large library crashed in the exit. The read is held here by a lock
    // of another connection that a thread of the test lets go a moment later.
    void readApartIsWaitedForAtTheEnd()
    {
        const QString file = TestDatabase::openFreshSQLite("remindersend");
        QVERIFY(!file.isEmpty());
        QVERIFY(storeTwoProjectsOfTasks());
        // Declared before the thread, which uses it by reference, and so outlives it.
        std::atomic<bool> locked { false };
        std::thread holder([&file, &locked]() {
            sqlite3 *db = nullptr;
            // Opens a connection of its own in the thread, since a lock does not hold up the
            // connection that took it.
            if (sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK
                && sqlite3_exec(db, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK) {
                locked = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
            }
            // Set also when the lock could not be taken, or the loop that waits for it would not
            // end.
            locked = true;
            // A failed open can still leave a handle to release, and closing a null one does
            // nothing.
            sqlite3_close(db);
        });
        // Joins the thread however the test is left. A failed check returns early, and destroying
        // a std::thread that is still joinable ends the whole program.
        struct Join
        {
            std::thread &thread;
            ~Join() { thread.join(); }
        } join { holder };
        // The read may start only once the other connection has its lock, or it could be over
        // before the test looks.
        while (!locked)
            std::this_thread::yield();
        XALoadRemindersFromDatabase reminders;
        reminders.setFirstReadApart(true);
        reminders.followChanges();
        QVERIFY(reminders.isReadingApart());
        // Blocks until the reading thread has finished. No event loop runs meanwhile, so its
        // result is still waiting to be delivered afterwards.
        XADBHelper::waitForThreadsAtExit();
        // Ended: what it hands over is there at once.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!reminders.isReadingApart());
    }

private:
    // A stored date of today (offset by days) at an hour.
    static QString stored(int dayOffset, int hour)
    {
        // An offset of 0 is today, 1 tomorrow and -30 thirty days ago, in the text form that the
        // database holds.
        return XAHelper::toStoredDateTimeText(QDateTime(QDate::currentDate().addDays(dayOffset), QTime(hour, 0)));
    }

    // Two projects: a task due for review today and one tomorrow in the first, a task starting
    // today and a daily rule in the second.
    static bool storeTwoProjectsOfTasks()
    {
        const QString insertTask = "insert into aiitems (uid, name, aiprojects_uid, review_dt, start_dt, repeat) "
                                   "values (?, ?, ?, ?, ?, ?)";
        // A null value of type string, stored as NULL: the task has no such date or rule.
        const QVariant none(QVariant::String);
        // The first statement that fails ends the chain, so true means that both projects and all
        // four tasks are stored. The rule r1 starts 30 days back, so that today's event is one of
        // its repeats and not its first day.
        return XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values ('pA', 'Alpha'), ('pB', 'Beta')")
            && XADBHelper::runSQLNoLog(insertTask, { "t1", "Call", "pA", stored(0, 12), none, none })
            && XADBHelper::runSQLNoLog(insertTask, { "t2", "Write", "pA", stored(1, 12), none, none })
            && XADBHelper::runSQLNoLog(insertTask, { "t3", "Plan", "pB", none, stored(0, 15), none })
            && XADBHelper::runSQLNoLog(insertTask, { "r1", "Daily", "pB", none, stored(-30, 8), "d01" });
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
PLUMDECK_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
