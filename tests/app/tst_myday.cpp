/*
 * Runs the My Day window as a real QML view with its handler against a fresh SQLite database and
 * checks which tasks it lists, in what order, and what its actions store. A test writes rows
 * directly, builds a scene, picks a tab and has the handler read the list; the results are then
 * read from the panel's model, from the database and from signal spies. The tests share two pieces
 * of process-wide state, the master database and the pinned clock, which are set up before each
 * data row. Many tests compare the address of the list object to tell a list changed in place from
 * one read anew. Writes made behind the handler's back reach it through a change-log row, a reload
 * notice, or both.
 */
#include "testenvironment.h"

#include "actionmodel.h"
#include "fakedialogroot.h"
#include "httpsonlynetworkfactory.h"
#include "refusedread.h"
#include "testdatabase.h"
#include "timezoneguard.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xamydayhandler.h"
#include "xamydaytaskmodel.h"
#include "xahelper.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QLocale>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <memory>

#include <sys/stat.h>

// The My Day window with its handler, as the start-up prepares them.
struct MyDayScene
{
    // Declared before the view so that it is destroyed after it: the QML context holds a bare
    // pointer to the handler, and bindings may still use it while the view tears the window down.
    XAMyDayHandler handler;
    QQuickView view;

    // The context properties are set before the source is loaded, because QML bindings look the
    // names up while the window is being created. The root object exists once the source is
    // loaded, so the handler is given it last. xaGlobalsHandler is set to null on purpose: the
    // name then resolves, though there is no object behind it.
    MyDayScene()
    {
        view.rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), nullptr);
        view.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &handler);
        view.setSource(QUrl(QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml")));
        handler.setRootObject(view.rootObject());
    }

    // Searches the tree anew on each call. selectTab() and panelList() use the result without a
    // check, so they need a window that has loaded; tabs() verifies that first.
    QObject *panel() { return XAQMLHelper::findDescendant(view.rootObject(), QStringLiteral("taskPanel_")); }

    // The tab numbers used in these tests are 0 for today, 1 for the inbox and 2 for overdue.
    // Callers follow this with updateModelForMyDay(), so that the list they look at has been read
    // for the tab just chosen.
    void selectTab(int tab) { panel()->setProperty("selectedTab", tab); }

    // The window on the screen, as My Day opens.
    bool shownOnScreen()
    {
        // A small fixed size keeps the number of visible rows low. At 300 pixels high and 32 per
        // row, not more than ten rows come into view even if the list took the whole window, so
        // lists of 60 or 500 tasks have to scroll.
        view.resize(400, 300);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // On the screen with a tab's list read afresh.
    bool showingTab(int tab)
    {
        // The window goes on the screen before the list is read, because a hidden window puts off
        // following changes. False means either that the window was not exposed or that the panel
        // got no list; callers wrap the call in QVERIFY, so neither case goes on unnoticed.
        if (!shownOnScreen())
            return false;
        selectTab(tab);
        handler.updateModelForMyDay();
        return panelList() != nullptr;
    }

    // The panel holds its list as a QVariant. A value that is no object, or an object of another
    // type, comes out as null. The handler may replace the list at a later read, so tests that
    // compare it across a step hold it in a QPointer instead of a bare pointer.
    XAMyDayTaskModel *panelList() { return qobject_cast<XAMyDayTaskModel *>(panel()->property("model").value<QObject *>()); }
    // The model underneath the panel's list. The handler's own model() has to be this same object,
    // which several tests check after a tab was read or a change followed.
    ActionModel *panelModel() { return panelList() ? panelList()->taskModel() : nullptr; }

    // The tasks of the test (uids beginning with "T-") in the panel's model.
    QStringList shownTasks()
    {
        // The result is sorted, so it says which tasks are listed but nothing about their order;
        // tests of the order use rowUIDs(). A panel without a model gives the marker text instead
        // of an empty list, so that a comparison with an empty list cannot pass by accident.
        ActionModel *model = panelModel();
        if (!model)
            return { QStringLiteral("<no model>") };
        QStringList uids;
        for (const QString &uid : model->getNodeUIDListForModel()) {
            if (uid.startsWith(QLatin1String("T-")))
                uids << uid;
        }
        uids.sort();
        return uids;
    }
};

// QtTest runs each private slot as a test and takes the rows for it from the slot of the same name
// ending in _data. The helpers stand in the plain private section so that they are not run as
// tests. init() and cleanup() surround each data row, not just each test.
class TestMyDay : public QObject
{
    Q_OBJECT

private:
    // Gives a local time in the text form the date columns hold: converted to UTC, with a fixed
    // offset at the end. In a zone one hour ahead of UTC, 15:00 on 14 March 2030 becomes
    // "2030-03-14 14:00:00 +0000". Tests compare stored dates with this text character by
    // character, so the format must stay exactly the same on both sides.
    static QString utcText(const QDateTime &local)
    {
        return local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    }

    // The uid doubles as the task's name, so a row's visible text can be compared with its uid. An
    // invalid date or an empty parent is bound as a null value and stored as NULL, not as empty
    // text. No change-log row is written here; a test that wants the handler to hear of the task
    // adds one itself. A failing QVERIFY leaves just this helper: the test is marked as failed but
    // its next statement still runs.
    static void addTask(const QString &uid, const QString &project, const QDateTime &reviewLocal,
                        const QString &superUID = QString())
    {
        QVERIFY(XADBHelper::runSQLNoLog(
            QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, review_dt, super_uid, priority, flagged) "
                           "values (?, ?, ?, ?, ?, 1, 0)"),
            { uid, project, uid, reviewLocal.isValid() ? QVariant(utcText(reviewLocal)) : QVariant(QVariant::String),
              superUID.isEmpty() ? QVariant(QVariant::String) : QVariant(superUID) }));
    }

    // A task repeated every day from its review date.
    static void addDailyTask(const QString &uid, const QString &project, const QDateTime &reviewLocal)
    {
        // The row has to exist first, because the repeat rule is put on it by an update that finds
        // it by its uid.
        addTask(uid, project, reviewLocal);
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set repeat='d01' where uid=?"), { uid }));
    }

    // Builds the time in the process's local zone, as the clock and the list see it. Stored values
    // go through utcText(), so the tests do not depend on the zone they run in.
    static QDateTime at(const QDate &day, int hour, int minute = 0) { return QDateTime(day, QTime(hour, minute)); }

    // The day the tests count from. init() pins the clock to 10:30 on it, and some tests write
    // completion dates as literal text for this day or the day before, so changing the date means
    // changing those texts too.
    const QDate m_today { 2030, 3, 14 };

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. The scene loads its window from a qrc: address, so the
        // resources must be registered before any scene is built, and so must the singleton and
        // types that the QML refers to.
        XAStartup::registerResources();
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
    }

    void init()
    {
        // A new database for each data row lets the tests use the same uids again and look a task
        // up by its name alone. Project P-1 gives them a place outside the inbox: a task in it can
        // show on the today and overdue tabs without showing on the inbox tab.
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("myday")).isEmpty());
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiprojects (uid, name) values ('P-1', 'Garden')")));
        ActionModel::setCurrentDateTimeForTesting(at(m_today, 10, 30));
    }

    // The clock is process-wide, so a day pinned by one test would otherwise carry over into the
    // next. QtTest calls this after a failed row as well.
    void cleanup() { ActionModel::setCurrentDateTimeForTesting(QDateTime()); }

    // Each tab lists its own tasks for the day the clock says.
    void tabs_data()
    {
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");

        // The rows share the same four tasks and differ in the clock and the tab. On the first day
        // T-TODAY, due at 15:00, is the one task of the day.
        QTest::newRow("today") << 0 << 0 << QStringList { "T-TODAY" };
        // The inbox goes by project and not by date: T-INBOX has no date and T-TODAY is due today,
        // and both belong to GLOBAL INBOX. The other two belong to P-1 and stay out.
        QTest::newRow("inbox") << 0 << 1 << QStringList { "T-INBOX", "T-TODAY" };
        QTest::newRow("overdue") << 0 << 2 << QStringList { "T-OVERDUE" };
        // With the clock one day on and nothing rewritten, T-TOMORROW has become the task of the
        // day and T-TODAY has joined the overdue ones.
        QTest::newRow("next day: today") << 1 << 0 << QStringList { "T-TOMORROW" };
        QTest::newRow("next day: overdue") << 1 << 2 << QStringList { "T-OVERDUE", "T-TODAY" };
    }

    void tabs()
    {
        QFETCH(int, dayOffset);
        QFETCH(int, tab);
        QFETCH(QStringList, expected);

        addTask(QStringLiteral("T-INBOX"), QStringLiteral("GLOBAL INBOX"), QDateTime());
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addTask(QStringLiteral("T-OVERDUE"), QStringLiteral("P-1"), at(m_today.addDays(-1), 9));
        addTask(QStringLiteral("T-TOMORROW"), QStringLiteral("P-1"), at(m_today.addDays(1), 11));
        // The clock is moved before the scene is built, so that the window and its first read
        // already see the shifted day.
        ActionModel::setCurrentDateTimeForTesting(at(m_today.addDays(dayOffset), 10, 30));

        MyDayScene scene;
        QVERIFY(scene.panel());
        scene.selectTab(tab);
        scene.handler.updateModelForMyDay();
        QCOMPARE(scene.shownTasks(), expected);
        // The handler and the panel must work on one model; otherwise an action in the handler
        // would change a list other than the one on screen.
        QCOMPARE(scene.handler.model(), scene.panelModel());
    }

    // showAsOverlay picks the tab by name and loads it.
    void showAsOverlaySelectsTab()
    {
        addTask(QStringLiteral("T-OVERDUE"), QStringLiteral("P-1"), at(m_today.addDays(-3), 9));
        MyDayScene scene;
        // Functions written in QML take their arguments as QVariant, so the text has to be wrapped
        // in one for invokeMethod to find the function.
        QMetaObject::invokeMethod(scene.view.rootObject(), "showAsOverlay", Q_ARG(QVariant, QStringLiteral("OVERDUE")));
        QCOMPARE(scene.panel()->property("selectedTab").toInt(), 2);
        QCOMPARE(scene.shownTasks(), QStringList { "T-OVERDUE" });
        // An empty name picks no tab: the one selected before, number 2, stays.
        QMetaObject::invokeMethod(scene.view.rootObject(), "showAsOverlay", Q_ARG(QVariant, QString()));
        QCOMPARE(scene.panel()->property("selectedTab").toInt(), 2);
    }

    void addTaskOnTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QDateTime>("expectedReview");

        const QDate today = m_today;
        // On the today tab a new task gets a later hour of the same day. These rows fix the steps
        // at 9, 12, 17, 20 and 22: at 08:59 it is 9:00, at 9:00 sharp it is already 12:00, and at
        // 23:30, with no step left in the day, it stays at 22:00.
        QTest::newRow("today 08:59") << 0 << QTime(8, 59) << at(today, 9);
        QTest::newRow("today 09:00") << 0 << QTime(9, 0) << at(today, 12);
        QTest::newRow("today 16:30") << 0 << QTime(16, 30) << at(today, 17);
        QTest::newRow("today 19:59") << 0 << QTime(19, 59) << at(today, 20);
        QTest::newRow("today 23:30") << 0 << QTime(23, 30) << at(today, 22);
        // On the overdue tab the new task is dated yesterday at 9:00, so that it belongs to the
        // list it was typed into. The inbox asks for no date, hence the invalid time in its row.
        QTest::newRow("overdue") << 2 << QTime(14, 0) << at(today.addDays(-1), 9);
        QTest::newRow("inbox") << 1 << QTime(14, 0) << QDateTime();
    }

    void addTaskOnTab()
    {
        QFETCH(int, tab);
        QFETCH(QTime, now);
        QFETCH(QDateTime, expectedReview);
        ActionModel::setCurrentDateTimeForTesting(QDateTime(m_today, now));

        MyDayScene scene;
        scene.selectTab(tab);
        scene.handler.updateModelForMyDay();
        // The spies are attached after the list was read, so that they count just the signals
        // caused by adding the task.
        QSignalSpy projects(&scene.handler, &XAMyDayHandler::invalidateProject);
        QSignalSpy tasks(&scene.handler, &XAMyDayHandler::invalidateTask);

        scene.handler.addTaskFromMyDay(QStringLiteral("Water the plants"));

        // The handler makes up the uid itself, so the task is found through its name, which is
        // unique in a fresh database.
        const QString uid = TestDatabase::value(QStringLiteral("select uid from aiitems where name=?"),
                                                { QStringLiteral("Water the plants") })
                                .toString();
        QVERIFY(!uid.isEmpty());
        QCOMPARE(TestDatabase::value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), { uid }).toString(),
                 QStringLiteral("GLOBAL INBOX"));
        const QString review = TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid=?"), { uid }).toString();
        // A stored NULL reads back as an empty text, which equals the empty text expected for the
        // undated inbox task.
        QCOMPARE(review, expectedReview.isValid() ? utcText(expectedReview) : QString());
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.at(0).at(0).toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(tasks.count(), 1);
        QCOMPARE(tasks.at(0).at(0).toString(), uid);
        QCOMPARE(tasks.at(0).at(1).toBool(), true);
        // The new task must also be in the change log under its own uid, since that log is where
        // other readers of the data learn of a write.
        QVERIFY(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid=?"), { uid }) >= 1);
    }

    // Today's list runs by the times it shows, whatever the flags and priorities.
    void todayIsInTimeOrder()
    {
        const int hours[] = { 9, 5, 13, 22, 1, 17 };
        for (int hour : hours) {
            // The tasks are stored out of time order, starting with 9, 5 and 13. The hour is
            // padded to two digits in the uid, so the expected order can be read straight from the
            // names.
            const QString uid = QStringLiteral("T-%1").arg(hour, 2, 10, QLatin1Char('0'));
            addTask(uid, QStringLiteral("GLOBAL INBOX"), at(m_today, hour));
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set priority=?, flagged=? where uid=?"),
                                            { hour % 4, hour % 2, uid }));
        }
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        // rowUIDs() keeps the order of the rows, unlike shownTasks(), which sorts them and would
        // hide a wrong order.
        QCOMPARE(scene.panelList()->rowUIDs(),
                 (QStringList { "T-01", "T-05", "T-09", "T-13", "T-17", "T-22" }));
    }

    // A task typed into a long list is in view at once, on each tab.
    void addedTaskIsShownAtOnce_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("today") << 0;
        QTest::newRow("inbox") << 1;
        QTest::newRow("overdue") << 2;
    }

    void addedTaskIsShownAtOnce()
    {
        QFETCH(int, tab);
        ActionModel::setCurrentDateTimeForTesting(at(m_today, 13, 30));
        // Stores 120 tasks in two blocks, far more than fit into the window. On the today tab they
        // lie at 8:00 to 8:59 and at 20:00 to 20:59, so a task added at 13:30 gets a time between
        // the blocks and lands near row 60, which is out of view unless the list scrolls to it.
        for (int i = 0; i < 60; ++i) {
            const QString uid = QStringLiteral("T-%1").arg(i, 2, 10, QLatin1Char('0'));
            addTask(uid, QStringLiteral("GLOBAL INBOX"), tab == 1 ? QDateTime() : at(m_today.addDays(tab == 2 ? -1 : 0), 8, i % 60));
            addTask(uid + QStringLiteral("-late"), QStringLiteral("GLOBAL INBOX"),
                    tab == 1 ? QDateTime() : at(m_today.addDays(tab == 2 ? -2 : 0), 20, i % 60));
        }
        MyDayScene scene;
        QVERIFY(scene.showingTab(tab));

        scene.handler.addTaskFromMyDay(QStringLiteral("Water the plants"));
        const QString uid = TestDatabase::value(QStringLiteral("select uid from aiitems where name=?"),
                                                { QStringLiteral("Water the plants") })
                                .toString();
        const int row = scene.panelList()->rowUIDs().indexOf(uid);
        // The row number is needed next: the items of the list are named after their rows, such as
        // taskRow_60.
        QVERIFY(row >= 0);
        auto *list = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(scene.view.rootObject(), QStringLiteral("taskListView_")));
        QVERIFY(list);
        QQuickItem *shown = nullptr;
        // The list makes an item for a row when the row comes near the view, so the item may not
        // exist yet right after the add. The loop keeps the event loop turning until it does.
        QTRY_VERIFY((shown = qobject_cast<QQuickItem *>(
                         XAQMLHelper::findDescendant(list, QStringLiteral("taskRow_%1").arg(row))))
                    != nullptr);
        // An item may exist without being visible, so its place is measured in the list's own
        // coordinates. One pixel of overhang is allowed at the lower edge, where fractional
        // positions may round.
        const QRectF inList = shown->mapRectToItem(list, QRectF(0, 0, shown->width(), shown->height()));
        QVERIFY2(inList.top() >= 0 && inList.bottom() <= list->height() + 1,
                 qPrintable(QStringLiteral("row %1 at %2").arg(row).arg(inList.top())));
    }

    // A task typed in is placed in the list on screen where a fresh read puts it, without reading
    // the list again, also after a write elsewhere not yet followed that brings a task into it.
    void addedTaskTakesItsPlace_data()
    {
        QTest::addColumn<int>("tab");
        // A task given a date in the list, or a later one, by a write the list has not yet followed.
        QTest::addColumn<QString>("writtenBefore");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("today") << 0 << QString() << false;
        QTest::newRow("inbox") << 1 << QString() << false;
        QTest::newRow("overdue") << 2 << QString() << false;
        QTest::newRow("today, a write touching the list") << 0 << "touching" << false;
        QTest::newRow("overdue, a write touching the list") << 2 << "touching" << false;
        QTest::newRow("overdue, a write beside the list") << 2 << "beside" << false;
    }

    void addedTaskTakesItsPlace()
    {
        QFETCH(int, tab);
        QFETCH(QString, writtenBefore);
        QFETCH(bool, rebuilt);
        ActionModel::setCurrentDateTimeForTesting(at(m_today, 13, 30));
        // Twelve tasks cycle through today, yesterday and the day before, and those with i % 4 ==
        // 3 have no date. So i = 5 falls on the day before yesterday at 35 % 24 = 11 o'clock,
        // while T-03, T-07 and T-11 stay undated. The varied flags and priorities give the lists
        // more than the time to tell their rows apart by.
        const QDate days[] = { m_today, m_today.addDays(-1), m_today.addDays(-2) };
        for (int i = 0; i < 12; ++i) {
            const QString uid = QStringLiteral("T-%1").arg(i, 2, 10, QLatin1Char('0'));
            addTask(uid, QStringLiteral("GLOBAL INBOX"), i % 4 == 3 ? QDateTime() : at(days[i % 3], (i * 7) % 24));
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set priority=?, flagged=? where uid=?"),
                                            { i % 3, i % 5 == 0 ? 1 : 0, uid }));
        }
        MyDayScene scene;
        QVERIFY(scene.showingTab(tab));
        QPointer<XAMyDayTaskModel> before = scene.panelList();
        if (!writtenBefore.isEmpty()) {
            // T-03 starts without a date, so this write gives it its first one. "touching" puts it
            // at 11:00 on a day the chosen tab shows; "beside" puts it three days ahead, where the
            // overdue tab has no row for it.
            const QDate day = writtenBefore == "beside" ? m_today.addDays(3) : tab == 2 ? m_today.addDays(-1) : m_today;
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set review_dt=? where uid='T-03'"),
                                            { utcText(at(day, 11)) }));
            // The log row is written but followChanges() is not called yet, so the list on screen
            // is behind the database at the moment the new task is added.
            QVERIFY(XADBHelper::writeChangeLogRow(XADBHelper::masterDatabase(), QStringLiteral("UPDATE"),
                                                  QStringLiteral("aiitems"), QStringLiteral("T-03")));
        }

        QVERIFY(scene.handler.addTaskFromMyDay(QStringLiteral("Water the plants")));
        // Compares addresses. The QPointer turns null if the old list was destroyed, so a new list
        // that happened to get the same address could not pass for the old one.
        QCOMPARE(scene.panelList() != before.data(), rebuilt);
        const QString uid = TestDatabase::value(QStringLiteral("select uid from aiitems where name=?"),
                                                { QStringLiteral("Water the plants") })
                                .toString();
        const QStringList placed = scene.panelList()->rowUIDs();
        QVERIFY(placed.contains(uid));
        // The order after the add must hold in two further readings: once the pending change is
        // followed, and once the whole list is read afresh. The full read is the measure for where
        // the new row belongs.
        scene.handler.followChanges();
        QCOMPARE(scene.panelList()->rowUIDs(), placed);
        scene.handler.reloadModelRequested();
        QCOMPARE(scene.panelList()->rowUIDs(), placed);

        // A later notice of the new task is a change of it: its row follows it in place.
        before = scene.panelList();
        scene.handler.reloadModelRequested(uid);
        QCOMPARE(scene.panelList(), before.data());
        QCOMPARE(scene.panelList()->rowUIDs(), placed);
    }

    // A long list makes items only for the rows in view, each a row's height, in the list's order;
    // scrolled to its end it shows the last row, the others made as they come in.
    void longListMakesTheRowsInView_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("tasks");
        QTest::newRow("today") << 0 << 500;
        QTest::newRow("inbox") << 1 << 500;
        QTest::newRow("overdue") << 2 << 500;
        // With three tasks the list is shorter than the view, so the number of items is bounded by
        // the tasks and not by the height.
        QTest::newRow("today, fewer than a screenful") << 0 << 3;
    }

    void longListMakesTheRowsInView()
    {
        QFETCH(int, tab);
        QFETCH(int, tasks);
        QSqlDatabase db = XADBHelper::masterDatabase();
        // One transaction around the inserts: SQLite otherwise commits each of the 500 on its own,
        // which is slow.
        QVERIFY(db.transaction());
        for (int i = 0; i < tasks; ++i) {
            // For the overdue tab the tasks spread over the three days before today: i = 4 gives
            // -1 - 1, the day before yesterday. On the today tab they all stay on the day itself.
            const QDate day = m_today.addDays(tab == 2 ? -1 - i % 3 : 0);
            addTask(QStringLiteral("T-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("GLOBAL INBOX"),
                    tab == 1 ? QDateTime() : at(day, i % 24, i % 60));
        }
        QVERIFY(db.commit());
        MyDayScene scene;
        QVERIFY(scene.showingTab(tab));
        XAMyDayTaskModel *model = scene.panelList();
        QVERIFY(model);
        const QStringList rows = model->rowUIDs();
        QCOMPARE(scene.shownTasks().size(), tasks);

        auto *list = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(scene.view.rootObject(), QStringLiteral("taskListView_")));
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), rows.size());
        // Collects the row items that exist and are visible, keyed by row number. The prefix
        // "taskRow_" has eight characters, so "taskRow_12" gives 12. Hidden items are left out, as
        // a list view may keep some. The map is sorted by its key, so its first and last entries
        // are the topmost and the lowest row.
        const auto made = [list] {
            QMap<int, QQuickItem *> items;
            const QList<QQuickItem *> children = list->property("contentItem").value<QQuickItem *>()->childItems();
            for (QQuickItem *item : children) {
                const QString name = item->objectName();
                if (name.startsWith(QLatin1String("taskRow_")) && item->isVisible())
                    items.insert(name.mid(8).toInt(), item);
            }
            return items;
        };
        // Reads the text the user sees. addTask() uses the uid as the name, so this can be held
        // against rowUIDs() directly.
        const auto nameOf = [](QQuickItem *row) {
            return XAQMLHelper::findDescendant(row, QStringLiteral("taskName"))->property("text").toString();
        };
        const qreal rowHeight = 32;
        // A row cut off at the lower edge still needs an item, hence the rounding up: a list 200
        // pixels high shows 6.25 rows and needs 7 items.
        const int inView = qMin(int(std::ceil(list->height() / rowHeight)), rows.size());
        // With a single row in view, the check below that rows follow one another at the right
        // distance would have nothing to compare.
        QVERIFY(inView >= 2);
        QTRY_COMPARE(made().size(), inView);
        // Rows ahead would be made in the background within a few turns of the event loop.
        QTest::qWait(100);
        // The count is taken a second time after the wait, which shows that it stays at the rows
        // in view and does not grow in the background.
        QCOMPARE(made().size(), inView);
        // The rows in view, one after the other at a row's height, named as the list's rows.
        const QMap<int, QQuickItem *> first = made();
        QCOMPARE(first.firstKey(), 0);
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            QCOMPARE(it.value()->height(), rowHeight);
            // The position follows from the row number alone: row 3 begins at 96.
            QCOMPARE(it.value()->y(), it.key() * rowHeight);
            QCOMPARE(nameOf(it.value()), rows.at(it.key()));
        }
        // Every row counts in the height scrolled over.
        QCOMPARE(list->property("contentHeight").toReal(), rows.size() * rowHeight);

        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(made().contains(rows.size() - 1));
        const QMap<int, QQuickItem *> last = made();
        // One item more than at the top is allowed, since a scrolled view can cut a row at both
        // edges: 200 pixels beginning 31 pixels into a row reach over parts of 8 rows, not 7.
        QVERIFY2(last.size() <= inView + 1, qPrintable(QString::number(last.size())));
        QCOMPARE(nameOf(last.last()), rows.last());
    }

    // A row that leaves the list or comes into it further down, followed in place, leaves the
    // rows in view where they stand: the list does not start again at its top.
    void followedRowKeepsTheView_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("task completed") << "completed";
        QTest::newRow("task deleted") << "deleted";
        QTest::newRow("completed task opened again") << "reopened";
        QTest::newRow("task dated into the list") << "dated";
    }

    void followedRowKeepsTheView()
    {
        QFETCH(QString, change);
        QSqlDatabase db = XADBHelper::masterDatabase();
        QVERIFY(db.transaction());
        // One task a day back from yesterday: the Overdue tab shows the oldest last.
        for (int i = 0; i < 60; ++i)
            addTask(QStringLiteral("T-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("P-1"), at(m_today.addDays(-1 - i), 9));
        // T-LATER is due in five days and so is not overdue, and T-058 is completed before the
        // window reads the list. Neither has a row at first, which lets the rows "dated" and
        // "reopened" bring one in.
        addTask(QStringLiteral("T-LATER"), QStringLiteral("P-1"), at(m_today.addDays(5), 9));
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt='2030-03-14 08:00:00 +0000' where uid='T-058'")));
        QVERIFY(db.commit());
        MyDayScene scene;
        QVERIFY(scene.showingTab(2));
        QPointer<XAMyDayTaskModel> before = scene.panelList();
        auto *list = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(scene.view.rootObject(), QStringLiteral("taskListView_")));
        QVERIFY(list);
        // Mode 1 is ListView.Center. Putting row 20 in the middle leaves rows above and below the
        // view, so a list that jumped back to its start would be noticed.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 20), Q_ARG(int, 1));
        // indexAt() takes coordinates of the scrolled content, so the scroll position is added.
        // The point lies one pixel inside, clear of the row's edge. The answer is -1 where there
        // is no row.
        const auto rowAtTop = [list]() {
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 1),
                                      Q_ARG(qreal, list->property("contentY").toReal() + 1));
            return row;
        };
        // Waits for the scrolling to take effect; the row and the exact offset noted afterwards
        // are what the list must still show at the end.
        QTRY_VERIFY(rowAtTop() >= 10);
        const int shownFirst = rowAtTop();
        const qreal top = list->property("contentY").toReal();

        QString uid = QStringLiteral("T-059");
        // T-059 is the oldest task and thus the last row, far below the view. The last two
        // branches assign another uid inside the argument list, so the log row and the notice that
        // follow name the task really written. T-058 comes back just above the last row, and
        // T-LATER, dated 90 days back, becomes the new last row.
        if (change == "completed")
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt='2030-03-14 08:00:00 +0000' where uid=?"), { uid }));
        else if (change == "deleted")
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), { uid }));
        else if (change == "reopened")
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=null where uid=?"), { uid = QStringLiteral("T-058") }));
        else
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set review_dt=? where uid=?"),
                                            { utcText(at(m_today.addDays(-90), 9)), uid = QStringLiteral("T-LATER") }));
        QVERIFY(XADBHelper::writeChangeLogRow(db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid));
        // The change is told in both ways, by name and through the log, and together they must
        // still leave the same list object in place.
        scene.handler.reloadModelRequested(uid);
        scene.handler.followChanges();
        QCOMPARE(scene.panelList(), before.data());
        // Lets the view lay itself out again first, so that a jump caused by the changed rows
        // would already show in the position.
        QCoreApplication::processEvents();
        QCOMPARE(rowAtTop(), shownFirst);
        QCOMPARE(list->property("contentY").toReal(), top);
    }

    void addTaskNeedsTheWindow()
    {
        // This handler never gets a root object. Adding a task then stores nothing, reading a list
        // yields no model, and the questions about tasks answer false instead of failing.
        XAMyDayHandler handler;
        handler.addTaskFromMyDay(QStringLiteral("lost"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("name='lost'")), 0);
        handler.updateModelForMyDay();
        QVERIFY(!handler.model());
        QVERIFY(!handler.isMyDayOverlayVisible());
        QVERIFY(!handler.setCompletedStateForUID(true, QStringLiteral("T-ANY")));
        QVERIFY(!handler.hasOpenSubtasks(QStringLiteral("T-ANY")));
    }

    // A task with an open subtask stays open; one without completes, and any task reopens.
    void completion()
    {
        addTask(QStringLiteral("T-PARENT"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addTask(QStringLiteral("T-CHILD"), QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-PARENT"));
        MyDayScene scene;
        // The inbox tab shows both tasks, because both belong to GLOBAL INBOX; the child has no
        // date and would not be listed under today.
        scene.selectTab(1);
        scene.handler.updateModelForMyDay();
        QSignalSpy tasks(&scene.handler, &XAMyDayHandler::invalidateTask);

        QVERIFY(scene.handler.hasOpenSubtasks(QStringLiteral("T-PARENT")));
        // The return value is the state the row shall show afterwards, not whether the call
        // succeeded. Here false means that the parent stayed open; for the untick further down
        // false is the state asked for. A refused tick stores nothing and announces nothing.
        QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-PARENT")), false);
        QVERIFY(TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid='T-PARENT'")).toString().isEmpty());
        QCOMPARE(tasks.count(), 0);

        // The child has no subtasks of its own, so its tick goes through. With it the last open
        // subtask of the parent is gone, and the tick refused before is now accepted.
        QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-CHILD")), true);
        QVERIFY(!TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid='T-CHILD'")).toString().isEmpty());
        QCOMPARE(tasks.count(), 1);
        QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-PARENT")), true);

        QCOMPARE(scene.handler.setCompletedStateForUID(false, QStringLiteral("T-CHILD")), false);
        QVERIFY(TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid='T-CHILD'")).toString().isEmpty());

        // The parent, completed, now has an open subtask again: unticking it reopens it, and the
        // row's state is the stored one.
        QVERIFY(scene.handler.hasOpenSubtasks(QStringLiteral("T-PARENT")));
        QCOMPARE(scene.handler.setCompletedStateForUID(false, QStringLiteral("T-PARENT")), false);
        QVERIFY(TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid='T-PARENT'")).toString().isEmpty());
    }

    // The list carries each row's open-subtask state, read for all rows at once.
    void openSubtasksAreARole()
    {
        // Each parent is dated today and so has a row. T-PARENT has an open child, while
        // T-DONE-PARENT has one completed and one deleted child, neither of which counts as open.
        // The children have no date and stay out of today's list.
        addTask(QStringLiteral("T-PARENT"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addTask(QStringLiteral("T-CHILD"), QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-PARENT"));
        addTask(QStringLiteral("T-DONE-PARENT"), QStringLiteral("GLOBAL INBOX"), at(m_today, 16));
        addTask(QStringLiteral("T-DONE-CHILD"), QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-DONE-PARENT"));
        addTask(QStringLiteral("T-GONE-CHILD"), QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-DONE-PARENT"));
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt='2030-03-13 10:00:00 +0000' "
                                                       "where uid='T-DONE-CHILD'")));
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set deleted_flag=1 where uid='T-GONE-CHILD'")));
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        XAMyDayTaskModel *list = scene.panelList();
        QVERIFY(list);
        QCOMPARE(list->roleNames().value(XAMyDayTaskModel::HasOpenSubtasksRole), QByteArray("hasOpenSubtasks"));
        QHash<QString, bool> open;
        for (int row = 0; row < list->rowCount(); ++row) {
            const QModelIndex index = list->index(row, 0);
            // The number of the uid role is looked up by its name, since the list defines it as a
            // role without a constant being used here; the open-subtask state has one.
            open.insert(index.data(list->roleNames().key("uid")).toString(),
                        index.data(XAMyDayTaskModel::HasOpenSubtasksRole).toBool());
        }
        QCOMPARE(open.value(QStringLiteral("T-PARENT"), false), true);
        // value() answers false for a uid it does not hold, so the presence of the row is checked
        // before its state.
        QVERIFY(open.contains(QStringLiteral("T-DONE-PARENT")));
        QCOMPARE(open.value(QStringLiteral("T-DONE-PARENT")), false);
    }

    // A list of any length is read with its uids bound as one list: parents and completed
    // occurrences are found for every row, the last one included, and none is made up.
    void longListsReadWhole_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("one") << 1;
        QTest::newRow("200") << 200;
        QTest::newRow("201") << 201;
        QTest::newRow("2 457") << 2457;
    }

    void longListsReadWhole()
    {
        QFETCH(int, tasks);
        // The same text goes into repeat_dt and into the map handed to completedOccurrences(), so
        // that each task is asked about exactly the occurrence stored for it.
        const QString occurrence = utcText(at(m_today, 9));
        QStringList uids;
        QSet<QString> parents;
        QHash<QString, QString> occurrences;
        QSet<QString> done;
        QSqlDatabase db = XADBHelper::masterDatabase();
        QVERIFY(db.transaction());
        for (int i = 0; i < tasks; ++i) {
            // The last task always gets both kinds of child, whatever its number. With 200 tasks
            // the last is i = 199, which neither 3 nor 5 divides, so a read that drops the end of
            // the list shows up as a missing uid in both results.
            const QString uid = QStringLiteral("T-%1").arg(i);
            uids << uid;
            occurrences.insert(uid, occurrence);
            addTask(uid, QStringLiteral("GLOBAL INBOX"), QDateTime());
            // Every third an open subtask, every fifth a completed occurrence of the day.
            if (i % 3 == 0 || i == tasks - 1) {
                addTask(uid + QStringLiteral("-CHILD"), QStringLiteral("GLOBAL INBOX"), QDateTime(), uid);
                parents.insert(uid);
            }
            if (i % 5 == 0 || i == tasks - 1) {
                // This child stands below the task like a subtask but is completed by the update
                // right after, so it adds the task to the completed occurrences and not to the
                // parents with open subtasks.
                addTask(uid + QStringLiteral("-DONE"), QStringLiteral("GLOBAL INBOX"), QDateTime(), uid);
                QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set repeat_super_uid=?, repeat_dt=?, "
                                                               "completed_dt=? where uid=?"),
                                                { uid, occurrence, occurrence, uid + QStringLiteral("-DONE") }));
                done.insert(uid);
            }
        }
        QVERIFY(db.commit());
        QCOMPARE(XAMyDayTaskModel::openSubtaskParents(db, uids), parents);
        QCOMPARE(XAMyDayTaskModel::completedOccurrences(db, occurrences), done);
        // Twice: the statement kept prepared reads the same.
        QCOMPARE(XAMyDayTaskModel::openSubtaskParents(db, uids), parents);
        // An empty list of uids is a valid question and has the empty set as its answer.
        QCOMPARE(XAMyDayTaskModel::openSubtaskParents(db, {}), QSet<QString>());
    }

    // Changes reported while the window is hidden rebuild nothing until it shows again.
    void hiddenWindowWaits()
    {
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        MyDayScene scene;
        // An explicit read works although the window was never shown. What waits for the window
        // are the reloads asked for further down.
        scene.handler.updateModelForMyDay();
        QPointer<XAMyDayTaskModel> before = scene.panelList();
        QVERIFY(before);
        scene.handler.reloadModelRequested(QStringLiteral("T-TODAY"));
        scene.handler.reloadModelRequested();
        // Both forms of notice, with a uid and without, just mark the model as out of date while
        // the window is hidden; the panel keeps its old list object.
        QVERIFY(scene.handler.isModelDirty());
        QCOMPARE(scene.panelList(), before.data());

        scene.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        // Opening the window makes up for the reloads put off: the mark is cleared and a new list
        // object is in place, though the tab has not changed.
        QMetaObject::invokeMethod(scene.view.rootObject(), "showAsOverlay", Q_ARG(QVariant, QString()));
        QVERIFY(!scene.handler.isModelDirty());
        QVERIFY(scene.panelList() != before.data());
        QPointer<XAMyDayTaskModel> shown = scene.panelList();
        // With the window visible, a reload that names no task replaces the list at once.
        scene.handler.reloadModelRequested();
        QVERIFY(scene.panelList() != shown.data());
    }

    // Switching back to a tab shows the list it showed while nothing was written since it was read,
    // on the same day, the window on screen all along; otherwise the tab reads its list again.
    void tabListReusedWhileNothingChanged_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << "nothing" << true << QStringList { "T-OVERDUE" };
        QTest::newRow("a task written") << "written" << false << QStringList { "T-LATE", "T-OVERDUE" };
        // The stored tasks are the same, but on the next day T-TODAY has become overdue, so a list
        // kept by tab alone would be out of date.
        QTest::newRow("the next day") << "nextDay" << false << QStringList { "T-OVERDUE", "T-TODAY" };
        // In this row and the next the tasks are unchanged and the expected uids equal those of
        // the first row; the difference lies in the list object, which must be a new one.
        QTest::newRow("window hidden and shown") << "hidden" << false << QStringList { "T-OVERDUE" };
        QTest::newRow("a reload asked for") << "reload" << false << QStringList { "T-OVERDUE" };
    }

    void tabListReusedWhileNothingChanged()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, reused);
        QFETCH(QStringList, expected);
        addTask(QStringLiteral("T-OVERDUE"), QStringLiteral("P-1"), at(m_today.addDays(-1), 9));
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        MyDayScene scene;
        QVERIFY(scene.shownOnScreen());
        // Does what a click on a tab amounts to: select it, then have the handler supply its list,
        // either one kept from before or one newly read.
        const auto showTab = [&](int tab) {
            scene.selectTab(tab);
            scene.handler.updateModelForMyDay();
        };
        showTab(2);
        QPointer<XAMyDayTaskModel> overdue = scene.panelList();
        QVERIFY(overdue);
        showTab(1);
        // The inbox has a list object of its own, so the overdue list is now put aside and can be
        // asked for again.
        QVERIFY(scene.panelList() != overdue.data());
        if (meanwhile == "written") {
            addTask(QStringLiteral("T-LATE"), QStringLiteral("P-1"), at(m_today.addDays(-2), 9));
            // addTask() writes no log row. This one tells the handler that something was written
            // since the overdue list was read.
            QVERIFY(XADBHelper::writeChangeLogRow(XADBHelper::masterDatabase(), QStringLiteral("INSERT"),
                                                  QStringLiteral("aiitems"), QStringLiteral("T-LATE")));
        } else if (meanwhile == "nextDay") {
            ActionModel::setCurrentDateTimeForTesting(at(m_today.addDays(1), 10, 30));
        } else if (meanwhile == "hidden") {
            scene.view.hide();
            scene.view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        } else if (meanwhile == "reload") {
            scene.handler.reloadModelRequested();
        }
        showTab(2);
        // The QPointer is null if the list put aside was destroyed in the meantime, which counts
        // as not reused.
        QCOMPARE(scene.panelList() == overdue.data(), reused);
        QCOMPARE(scene.shownTasks(), expected);
        QCOMPARE(scene.handler.model(), scene.panelModel());
        // The list shown outlives the lists put aside.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // deleteLater() posts DeferredDelete events, and sending them here carries out pending
        // deletions at once. If the list on screen were among those given up, the panel would have
        // none now.
        QVERIFY(scene.panelList());
    }

    // A change made in the main window reaches the list on screen even when no reload is asked
    // for (a task deleted there); with nothing written the list and its place stay, and a hidden
    // window waits until it shows again.
    void followsChangesMadeElsewhere_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("rebuilt");
        QTest::addColumn<QStringList>("expected");
        // Its row leaves the list in place.
        QTest::newRow("task deleted") << "deleted" << true << false << QStringList { "T-KEEP" };
        QTest::newRow("task completed") << "completed" << true << false << QStringList { "T-KEEP" };
        QTest::newRow("nothing written") << "nothing" << true << false << QStringList { "T-GONE", "T-KEEP" };
        // Its own tick stays on the row, to be taken back.
        QTest::newRow("ticked in My Day") << "ticked" << true << false << QStringList { "T-GONE", "T-KEEP" };
        // The task is deleted in the database, yet the expected list still holds it: a hidden
        // window keeps its rows as they were.
        QTest::newRow("window hidden") << "deleted" << false << false << QStringList { "T-GONE", "T-KEEP" };
    }

    void followsChangesMadeElsewhere()
    {
        QFETCH(QString, change);
        QFETCH(bool, shown);
        QFETCH(bool, rebuilt);
        QFETCH(QStringList, expected);
        addTask(QStringLiteral("T-GONE"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addTask(QStringLiteral("T-KEEP"), QStringLiteral("P-1"), at(m_today, 16));
        MyDayScene scene;
        QVERIFY(scene.shownOnScreen());
        // No tab is selected here. The window opens on today's list, as the expected rows show:
        // T-KEEP belongs to P-1 and is due today, so neither the inbox nor the overdue tab would
        // list it.
        scene.handler.updateModelForMyDay();
        QPointer<XAMyDayTaskModel> before = scene.panelList();
        QVERIFY(before);
        if (!shown)
            scene.view.hide();

        if (change == "deleted") {
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set deleted_flag=1 where uid='T-GONE'")));
        } else if (change == "completed") {
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid='T-GONE'"),
                                            { utcText(at(m_today, 10)) }));
        }
        if (change == "ticked") {
            // Gives the highest id in the change log, 0 for an empty log and -1 if the query
            // fails. The tick below must raise it, which proves that followChanges() really finds
            // a new entry and still leaves the ticked row in the list.
            const auto logEnd = []() {
                QSqlQuery query(XADBHelper::masterDatabase());
                return query.exec(QStringLiteral("select coalesce(max(id), 0) from aisynclog")) && query.next()
                    ? query.value(0).toLongLong()
                    : -1;
            };
            const qlonglong logBefore = logEnd();
            QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-GONE")), true);
            QVERIFY(logEnd() > logBefore);
        }
        else if (change != "nothing")
            QVERIFY(XADBHelper::writeChangeLogRow(XADBHelper::masterDatabase(), QStringLiteral("UPDATE"),
                                                  QStringLiteral("aiitems"), QStringLiteral("T-GONE")));
        // Called in each case, also when nothing was logged: then it has nothing to follow and
        // must leave the list object alone.
        scene.handler.followChanges();

        QCOMPARE(scene.panelList() != before.data(), rebuilt);
        QCOMPARE(scene.shownTasks(), expected);
        QCOMPARE(scene.handler.model(), scene.panelModel());
    }

    // A task written elsewhere leaves a long list on screen as it is only where a fresh read would
    // show the same rows: the list is read again when the task has or would have a row in it, stands
    // below a row of it, repeats, or another table was written.
    void keptListEqualsAFreshRead_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("change");
        // "log": a change-log row, then the badge's turn; "notice": the main window names the task
        // too ("noticeTwice": twice); "unlogged": it only names it.
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("rebuilt");
        // The last column says whether the list object is replaced. False does not mean that
        // nothing changes on screen: the rows may be updated in place, and the comparison with a
        // fresh read at the end applies to both kinds.
        QTest::newRow("task of another day") << 0 << "otherDay" << "log" << false;
        QTest::newRow("undated task completed") << 0 << "undatedCompleted" << "log" << false;
        QTest::newRow("overdue tab, task of a later day") << 2 << "otherDay" << "log" << false;
        QTest::newRow("overdue tab, named by the main window") << 2 << "otherDay" << "notice" << false;
        // A task that comes into the list takes its row where a fresh read shows it.
        QTest::newRow("task dated today") << 0 << "datedToday" << "log" << false;
        QTest::newRow("overdue tab, task dated yesterday") << 2 << "datedYesterday" << "log" << false;
        QTest::newRow("overdue tab, task dated yesterday, only named") << 2 << "datedYesterday" << "unlogged" << false;
        // One that comes back stands before the rows of its time stored after it.
        QTest::newRow("completed task opened again") << 0 << "reopened" << "log" << false;
        QTest::newRow("overdue tab, completed task opened again, named by the main window") << 2 << "reopened" << "notice" << false;
        QTest::newRow("overdue tab, delete undone") << 2 << "restored" << "log" << false;
        QTest::newRow("delete undone, only named") << 0 << "restored" << "unlogged" << false;
        // The parent comes back with an open subtask below it, which its row has to show, so this
        // case reads the whole list again instead of placing one row.
        QTest::newRow("task with an open subtask opened again") << 0 << "reopenedParent" << "log" << true;
        // A shown task's row follows its write in place: new values, a new place, or out of the list.
        QTest::newRow("shown task renamed") << 0 << "shownRenamed" << "log" << false;
        QTest::newRow("shown task renamed, only named") << 0 << "shownRenamed" << "unlogged" << false;
        QTest::newRow("shown task flagged") << 0 << "shownFlagged" << "log" << false;
        QTest::newRow("overdue tab, shown task flagged, named by the main window") << 2 << "shownFlagged" << "notice" << false;
        QTest::newRow("shown task moved to a later hour") << 0 << "shownLater" << "log" << false;
        QTest::newRow("overdue tab, shown task moved to an earlier day") << 2 << "shownLater" << "notice" << false;
        // Rows of the same time stand in the order the tasks were stored.
        QTest::newRow("shown task moved to the hour of another") << 0 << "shownTied" << "log" << false;
        QTest::newRow("overdue tab, shown task moved to the day of another") << 2 << "shownTied" << "log" << false;
        QTest::newRow("shown task moved to another day") << 0 << "shownOtherDay" << "log" << false;
        QTest::newRow("shown task completed") << 0 << "shownCompleted" << "notice" << false;
        // The main window names it again as it reads its own row again.
        QTest::newRow("shown task completed, named twice") << 2 << "shownCompleted" << "noticeTwice" << false;
        QTest::newRow("overdue tab, shown task deleted") << 2 << "shownDeleted" << "log" << false;
        QTest::newRow("shown task removed for good") << 0 << "shownRemoved" << "log" << false;
        // A repeating task stands for an occurrence that has to be worked out, so it is not
        // followed in place.
        QTest::newRow("shown task made repeating") << 0 << "shownRepeating" << "log" << true;
        // The parent's row shows whether it has open subtasks.
        QTest::newRow("shown subtask of a shown task completed") << 0 << "shownSubtaskCompleted" << "log" << true;
        QTest::newRow("subtask of a shown task") << 0 << "subtask" << "log" << true;
        // Its subtask's row stands on its own: the list reads each task by its own dates.
        QTest::newRow("parent of a shown task") << 0 << "parentOfShown" << "log" << false;
        QTest::newRow("parent of a shown task, named by the main window") << 0 << "parentOfShown" << "notice" << false;
        QTest::newRow("repeating task") << 0 << "repeating" << "log" << true;
        // The list of the day shows no completed rows.
        QTest::newRow("completed task dated today") << 0 << "completedToday" << "log" << false;
        QTest::newRow("project written") << 0 << "project" << "log" << true;
        QTest::newRow("context written") << 0 << "context" << "log" << true;
        // A context assignment, a progress note or an attachment counts as a write of its task.
        QTest::newRow("context assigned to a task of another day") << 0 << "assignedOtherDay" << "log" << false;
        QTest::newRow("overdue tab, context assigned to a task of a later day, named by the main window")
            << 2 << "assignedOtherDay" << "notice" << false;
        QTest::newRow("context assigned to a shown task") << 0 << "assignedShown" << "log" << false;
        QTest::newRow("overdue tab, context assigned to a shown task") << 2 << "assignedShown" << "log" << false;
        QTest::newRow("context assigned to a subtask of a shown task") << 0 << "assignedSubtask" << "log" << true;
        QTest::newRow("attachment of a task of another day") << 0 << "attachedOtherDay" << "log" << false;
        QTest::newRow("overdue tab, progress note of a task of a later day") << 2 << "notedOtherDay" << "log" << false;
        QTest::newRow("attachment of a shown task") << 0 << "attachedShown" << "log" << false;
        // Removed since, the row names no task.
        QTest::newRow("attachment removed") << 0 << "attachmentRemoved" << "log" << true;
    }

    void keptListEqualsAFreshRead()
    {
        QFETCH(int, tab);
        QFETCH(QString, change);
        QFETCH(QString, told);
        QFETCH(bool, rebuilt);
        // Each tab starts with two rows: T-TODAY at 15:00 and T-EVENING at 18:00 under today,
        // T-LATE two days back and T-OLDER three days back under overdue. T-UNDATED is on neither
        // tab.
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addTask(QStringLiteral("T-LATE"), QStringLiteral("P-1"), at(m_today.addDays(-2), 9));
        addTask(QStringLiteral("T-UNDATED"), QStringLiteral("P-1"), QDateTime());
        // Rows for a written row to move past.
        addTask(QStringLiteral("T-EVENING"), QStringLiteral("P-1"), at(m_today, 18));
        addTask(QStringLiteral("T-OLDER"), QStringLiteral("P-1"), at(m_today.addDays(-3), 9));
        MyDayScene scene;
        QVERIFY(scene.showingTab(tab));
        QPointer<XAMyDayTaskModel> before = scene.panelList();
        // The upper row of the tab, so that a later hour or an earlier day can move it past the
        // other one.
        const QString shownTask = tab == 2 ? QStringLiteral("T-LATE") : QStringLiteral("T-TODAY");

        QString table = QStringLiteral("aiitems");
        QString uid = QStringLiteral("T-NEW");
        // The task the main window names.
        QString named;
        // Prepares the cases that write a context, a note or an attachment and need a task for it.
        // The comparison minds the case of letters: "otherDay" does not come in here, whereas
        // "shownOtherDay" does and merely gains a T-NEW three days ahead, which is on neither
        // list.
        if (change.endsWith(QLatin1String("OtherDay")) || change == "assignedShown" || change == "attachedShown"
            || change == "assignedSubtask") {
            named = change.endsWith(QLatin1String("Shown")) ? (tab == 2 ? QStringLiteral("T-LATE") : QStringLiteral("T-TODAY"))
                                                            : uid;
            if (change == "assignedSubtask")
                addTask(named, QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-TODAY"));
            else if (named == uid)
                addTask(named, QStringLiteral("P-1"), at(m_today.addDays(3), 9));
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aicontexts (uid, subject) values ('C-1', 'Phone')")));
        }
        // Such a row has its own uid, and that uid is what goes into the log, together with the
        // name of its table. The task is reached through itemuid alone, while a notice from the
        // main window names the task itself.
        if (change.startsWith(QLatin1String("assigned"))) {
            table = QStringLiteral("aiitemcontext");
            uid = QStringLiteral("IC-1");
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'C-1', '')"),
                { uid, named }));
        } else if (change.startsWith(QLatin1String("attached"))) {
            table = QStringLiteral("aiattachments");
            uid = QStringLiteral("AT-1");
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiattachments (uid, itemuid, link) values (?, ?, 'https://example.org/plan')"),
                { uid, named }));
        } else if (change == "notedOtherDay") {
            table = QStringLiteral("aiitemprogress");
            uid = QStringLiteral("PR-1");
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiitemprogress (uid, itemuid, results) values (?, ?, 'Called back')"),
                { uid, named }));
        } else if (change == "attachmentRemoved") {
            // No attachment with this uid was stored, so the log names a row that cannot be looked
            // up and the task behind it stays unknown. The list has to be read again.
            table = QStringLiteral("aiattachments");
            uid = QStringLiteral("AT-GONE");
        }
        // A second, separate choice. The cases about contexts, notes and attachments match none of
        // its branches, because their write was made above.
        if (change == "otherDay") {
            addTask(uid, QStringLiteral("P-1"), at(m_today.addDays(3), 9));
        } else if (change == "undatedCompleted") {
            uid = QStringLiteral("T-UNDATED");
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                            { utcText(at(m_today, 10)), uid }));
        } else if (change == "datedToday") {
            addTask(uid, QStringLiteral("P-1"), at(m_today, 17));
        } else if (change == "datedYesterday") {
            addTask(uid, QStringLiteral("P-1"), at(m_today.addDays(-1), 9));
        } else if (change == "shownRenamed") {
            uid = tab == 2 ? QStringLiteral("T-LATE") : QStringLiteral("T-TODAY");
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set name='Renamed' where uid=?"), { uid }));
        } else if (change == "shownFlagged") {
            uid = shownTask;
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set flagged=1 where uid=?"), { uid }));
        } else if (change == "shownLater" || change == "shownOtherDay" || change == "shownTied") {
            // Under today, T-TODAY moves to 19:00 and so past T-EVENING at 18:00, or to tomorrow
            // and out of the list, or to 18:00 sharp. Under overdue, T-LATE moves to four days
            // back, past T-OLDER at three, or to the very time of T-OLDER. At equal times the task
            // stored first stands first.
            uid = shownTask;
            // Tied: the time of T-EVENING or T-OLDER, stored after it.
            const QDateTime when = change == "shownOtherDay" ? at(m_today.addDays(1), 9)
                : change == "shownTied"                      ? (tab == 2 ? at(m_today.addDays(-3), 9) : at(m_today, 18))
                : tab == 2                                   ? at(m_today.addDays(-4), 9)
                                                             : at(m_today, 19);
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set review_dt=? where uid=?"), { utcText(when), uid }));
        } else if (change == "shownCompleted") {
            uid = shownTask;
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                            { utcText(at(m_today, 10)), uid }));
        } else if (change == "shownDeleted") {
            uid = shownTask;
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), { uid }));
        } else if (change == "shownRemoved") {
            uid = shownTask;
            // The row is really gone here, unlike a delete that just sets deleted_flag, so the log
            // names a uid that no longer has a task.
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitems where uid=?"), { uid }));
        } else if (change == "reopened" || change == "restored" || change == "reopenedParent") {
            // Three steps: the task is taken out, the list is read without it, and then it is
            // brought back. The tasks added in between have the same time but were stored later,
            // so the one coming back belongs before them and not at the end of the group.
            uid = shownTask;
            const QString leave = change == "restored" ? QStringLiteral("update aiitems set deleted_flag=1 where uid=?")
                                                       : QStringLiteral("update aiitems set completed_dt='2030-03-14 08:00:00 +0000' where uid=?");
            QVERIFY(XADBHelper::runSQLNoLog(leave, { uid }));
            // Rows of its time stored after it; the first tab's list shows subtasks on their own.
            addTask(QStringLiteral("T-TIED"), QStringLiteral("P-1"), tab == 2 ? at(m_today.addDays(-2), 9) : at(m_today, 15));
            addTask(QStringLiteral("T-TIED-TOO"), QStringLiteral("P-1"), tab == 2 ? at(m_today.addDays(-2), 9) : at(m_today, 15));
            if (change == "reopenedParent")
                addTask(QStringLiteral("T-SUB"), QStringLiteral("P-1"), QDateTime(), uid);
            scene.handler.reloadModelRequested();
            // The reload has just made a new list object. It has to be noted again, or the
            // comparison below would report this reload and not the effect of the change under
            // test.
            before = scene.panelList();
            QVERIFY(XADBHelper::runSQLNoLog(change == "restored" ? QStringLiteral("update aiitems set deleted_flag=0 where uid=?")
                                                                 : QStringLiteral("update aiitems set completed_dt=null where uid=?"),
                                            { uid }));
        } else if (change == "shownRepeating") {
            uid = shownTask;
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set repeat='d01' where uid=?"), { uid }));
        } else if (change == "shownSubtaskCompleted") {
            uid = QStringLiteral("T-SUB");
            addTask(uid, QStringLiteral("P-1"), at(m_today, 11), QStringLiteral("T-TODAY"));
            // The subtask has to be in the list, and its parent's row marked as having one, before
            // its completion is written; hence this reload and the new reference list.
            scene.handler.reloadModelRequested();
            before = scene.panelList();
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                            { utcText(at(m_today, 12)), uid }));
        } else if (change == "parentOfShown") {
            uid = QStringLiteral("T-PARENT");
            // The parent has no date and therefore no row, while its subtask, due at 11:00, has
            // one. Renaming and flagging the parent must leave that row untouched.
            addTask(uid, QStringLiteral("P-1"), QDateTime());
            addTask(QStringLiteral("T-SUB"), QStringLiteral("P-1"), at(m_today, 11), uid);
            scene.handler.reloadModelRequested();
            before = scene.panelList();
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set name='Renamed', flagged=1 where uid=?"), { uid }));
        } else if (change == "subtask") {
            addTask(uid, QStringLiteral("GLOBAL INBOX"), QDateTime(), QStringLiteral("T-TODAY"));
        } else if (change == "repeating") {
            // Repeating daily since five days ago, the task has an occurrence today although its
            // own review date is long past.
            addDailyTask(uid, QStringLiteral("P-1"), at(m_today.addDays(-5), 9));
        } else if (change == "completedToday") {
            addTask(uid, QStringLiteral("P-1"), at(m_today, 8));
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                            { utcText(at(m_today, 9)), uid }));
        } else if (change == "project") {
            table = QStringLiteral("aiprojects");
            uid = QStringLiteral("P-1");
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiprojects set name='Yard' where uid=?"), { uid }));
        } else if (change == "context") {
            table = QStringLiteral("aicontexts");
            uid = QStringLiteral("C-1");
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aicontexts (uid, subject) values (?, 'Phone')"), { uid }));
        }
        // When the task itself was written, the notice names the same uid as the log.
        if (named.isEmpty())
            named = uid;
        // Spreads the news as the data row asks. "log" writes the log row alone, "unlogged" sends
        // just the notice, "notice" does both, and "noticeTwice" repeats the notice, which must
        // not upset a list that has already followed it.
        if (told != "unlogged")
            QVERIFY(XADBHelper::writeChangeLogRow(XADBHelper::masterDatabase(), QStringLiteral("UPDATE"), table, uid));
        if (told != "log")
            scene.handler.reloadModelRequested(named);
        if (told == "noticeTwice")
            scene.handler.reloadModelRequested(named);
        // Runs in each case, also after a notice, so a change already followed by name is met a
        // second time through the log.
        scene.handler.followChanges();
        QCOMPARE(scene.panelList() != before.data(), rebuilt);

        // What a row shows: its name, its date, its flag, its open subtasks, its occurrence's tick.
        const auto shown = [&scene]() {
            // Turns each row into one text: uid, name, date and flag, then " +" for open subtasks
            // and " ticked" for a completed occurrence. Comparing these texts catches a row that
            // is in the right place but shows old values. The column numbers are looked up once
            // and kept.
            QStringList rows;
            static const int uidColumn = ActionModel::getColumnForFieldName(QStringLiteral("uid"));
            static const int nameColumn = ActionModel::getColumnForFieldName(QStringLiteral("name"));
            static const int reviewColumn = ActionModel::getColumnForFieldName(QStringLiteral("review_dt"));
            static const int flagColumn = ActionModel::getColumnForFieldName(QStringLiteral("flagged"));
            XAMyDayTaskModel *list = scene.panelList();
            for (int row = 0; list && row < list->rowCount(); ++row) {
                const QString uid = list->index(row, uidColumn).data().toString();
                rows << uid + QLatin1Char(' ') + list->index(row, nameColumn).data().toString() + QLatin1Char(' ')
                        + list->index(row, reviewColumn).data().toString() + QLatin1Char(' ')
                        + list->index(row, flagColumn).data().toString()
                        + (list->hasOpenSubtasks(uid) ? QStringLiteral(" +") : QString())
                        + (list->isOccurrenceCompleted(uid) ? QStringLiteral(" ticked") : QString());
            }
            return rows;
        };
        // The list as followed is noted first and then compared with the one a full reload gives.
        // The order of the rows counts as well, since the texts are not sorted.
        const QStringList kept = shown();
        scene.handler.reloadModelRequested();
        QVERIFY(scene.panelList() != before.data() || !rebuilt);
        QCOMPARE(kept, shown());
        // A list kept stays kept while nothing more is written.
        before = scene.panelList();
        // With nothing new in the log, following the changes once more must not touch the list
        // object.
        scene.handler.followChanges();
        QCOMPARE(scene.panelList(), before.data());
    }

    // A task whose open subtasks cannot be read is not taken for one without: the tick leaves it
    // as it was and the user is told. Unticking asks nothing of the subtasks: the task reopens.
    void unreadSubtasksLeaveTheTask_data()
    {
        QTest::addColumn<bool>("completed"); // stored before the tick
        QTest::newRow("open task ticked") << false;
        QTest::newRow("completed task unticked") << true;
    }

    void unreadSubtasksLeaveTheTask()
    {
        QFETCH(bool, completed);
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        if (completed)
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("update aiitems set completed_dt='2030-03-13 10:00:00 +0000' where uid='T-TODAY'")));
        // Installed before the scene is built, so that messages meant for the user are recorded
        // from the start instead of being shown.
        FakeDialogRoot dialogs;
        dialogs.install();
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        const QString stored = QStringLiteral("select coalesce(completed_dt, '') from aiitems where uid='T-TODAY'");
        const QString before = TestDatabase::value(stored).toString();
        QSignalSpy tasks(&scene.handler, &XAMyDayHandler::invalidateTask);
        {
            // Refuses reads of the parent column, which the search for subtasks needs, while this
            // object lives. The block ends it before the checks that follow, so that those can
            // read the table again.
            const RefusedRead refused("aiitems", "super_uid");
            // Either way the row shows the task open.
            QCOMPARE(scene.handler.setCompletedStateForUID(!completed, QStringLiteral("T-TODAY")), false);
        }
        // Unticking does not depend on the subtasks, so it goes through in spite of the refused
        // read: the date is cleared, one signal is sent and no message appears, not even after the
        // pending events have run.
        if (completed) {
            QCOMPARE(TestDatabase::value(stored).toString(), QString());
            QCOMPARE(tasks.count(), 1);
            QCoreApplication::processEvents();
            QVERIFY(dialogs.shown.isEmpty());
            return;
        }
        QCOMPARE(TestDatabase::value(stored).toString(), before);
        QCOMPARE(tasks.count(), 0);
        // The message may come through the event loop after the call has returned, so the test
        // waits for it.
        QTRY_COMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("The task was not changed."));
    }

    // A task of a project shared without write access stays open, and the row says so.
    void completionRefusedForReadOnlyTask()
    {
        // The values of these two columns make the project one shared without write access. The
        // task itself is an ordinary one due today, so a refusal can come just from its project.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral(
            "insert into aiprojects (uid, name, informonprogress, publish_flag) values ('P-SHARED', 'Shared', 'owner', '0')")));
        addTask(QStringLiteral("T-SHARED"), QStringLiteral("P-SHARED"), at(m_today, 15));
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-SHARED")), false);
        QVERIFY(TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid='T-SHARED'")).toString().isEmpty());
    }

    // A title or a tick the database refuses leaves the tasks as stored and is told; a title not
    // stored is no task and announces none.
    void refusedWriteIsTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("told");
        QTest::newRow("title typed") << "add" << "The task could not be added.";
        // The command and the uid share one text: "tick " has five characters, and cutting them
        // off leaves T-TODAY.
        QTest::newRow("tick") << "tick T-TODAY" << "The change could not be saved.";
        QTest::newRow("tick on a repeating task's occurrence") << "tick T-REPEAT" << "The change could not be saved.";
    }

    void refusedWriteIsTold()
    {
        QFETCH(QString, command);
        QFETCH(QString, told);
        addTask(QStringLiteral("T-TODAY"), QStringLiteral("GLOBAL INBOX"), at(m_today, 15));
        addDailyTask(QStringLiteral("T-REPEAT"), QStringLiteral("GLOBAL INBOX"), at(m_today, 9));
        FakeDialogRoot dialogs;
        dialogs.install();
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        // One text per task with its uid and completion date. An added task, a removed one or a
        // changed tick each alters the list, so comparing it before and after shows whether
        // anything was left behind.
        const auto footprint = [] {
            return XADBHelper::getStringListFromSQL(
                QStringLiteral("select uid||':'||coalesce(completed_dt, '') from aiitems order by uid"), {});
        };
        const QStringList before = footprint();
        // The trigger aborts each insert into the change log and leaves the task table alone. A
        // write that stores the task first and fails at the log must therefore take the task back
        // as well.
        QVERIFY(XADBHelper::runSQLNoLog(
            QStringLiteral("create trigger refuse_log before insert on aisynclog begin select raise(abort, 'refused'); end")));
        // Dropped through a guard because a failing check returns from the test early.
        const auto dropTrigger = qScopeGuard(
            [] { XADBHelper::runSQLNoLog(QStringLiteral("drop trigger refuse_log")); });
        QSignalSpy tasks(&scene.handler, &XAMyDayHandler::invalidateTask);

        if (command == "add")
            QVERIFY(!scene.handler.addTaskFromMyDay(QStringLiteral("Water the plants")));
        else
            QCOMPARE(scene.handler.setCompletedStateForUID(true, command.mid(5)), false);

        QCOMPARE(footprint(), before);
        QTRY_COMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, told);
        // Asked just of the added title: a task that was not stored has no uid that could be
        // announced.
        if (command == "add")
            QCOMPARE(tasks.count(), 0);
    }

    // The tick of a repeating task's occurrence taken back while the stored occurrence cannot be
    // read: it stays ticked and completed, and the user is told.
    void unreadOccurrenceToReopenIsTold()
    {
        addDailyTask(QStringLiteral("T-REPEAT"), QStringLiteral("GLOBAL INBOX"), at(m_today, 9));
        FakeDialogRoot dialogs;
        dialogs.install();
        MyDayScene scene;
        scene.selectTab(0);
        scene.handler.updateModelForMyDay();
        // For a repeating task the result is the state of its row: true means that the occurrence
        // is ticked, although the series itself stays open.
        QCOMPARE(scene.handler.setCompletedStateForUID(true, QStringLiteral("T-REPEAT")), true);
        const QString done = QStringLiteral("repeat_super_uid='T-REPEAT' and completed_dt is not null");
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), done), 1);
        {
            const RefusedRead refused("aiitems", "repeat_dt");
            // The untick needs the stored occurrence, which cannot be read here. The answer true
            // tells the row to stay ticked, in line with the one completed occurrence still
            // counted afterwards.
            QCOMPARE(scene.handler.setCompletedStateForUID(false, QStringLiteral("T-REPEAT")), true);
        }
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), done), 1);
        QTRY_COMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("The change could not be saved."));
    }

    // A repeating task's row stands for its first occurrence from the start of today on: a tick
    // completes exactly that one, stored as a task of its own below it (or the one stored open
    // beforehand), and the series stays open. A list rebuilt in between shows the row ticked, and
    // the second tick reopens that occurrence instead of completing the next one.
    void repeatingTaskCompletesOneOccurrence_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("review");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDateTime>("occurrence");
        QTest::addColumn<bool>("storedOpen");
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<QByteArray>("zone"); // empty: the process zone
        QTest::addColumn<QDate>("today");

        const QDateTime noStart;
        const QDateTime start = at(m_today.addDays(-3), 9);
        const QByteArray here;
        // The clock says 10:30, yet the occurrence at 9:00 today is the one expected: the count
        // begins with the start of the day and not with the present moment.
        QTest::newRow("following its review date")
            << noStart << at(m_today, 9) << "d01" << at(m_today, 9) << false << false << here << m_today;
        // With a start date the occurrences follow from it and not from the review date. Counted
        // in steps of seven days from three days ago, the first one not before today is four days
        // ahead, at 9:00. The review date at 15:00 today is what puts the task into today's list.
        QTest::newRow("following its start date")
            << start << at(m_today, 15) << "d07" << at(m_today.addDays(4), 9) << false << false << here << m_today;
        QTest::newRow("review date, list rebuilt")
            << noStart << at(m_today, 9) << "d01" << at(m_today, 9) << false << true << here << m_today;
        QTest::newRow("start date, list rebuilt")
            << start << at(m_today, 15) << "d07" << at(m_today.addDays(4), 9) << false << true << here << m_today;
        QTest::newRow("stored open beforehand")
            << noStart << at(m_today, 9) << "d01" << at(m_today, 9) << true << true << here << m_today;
        // A day that begins at 01:00: its occurrence is still found, and the series stays open.
        const QDate skipped(2026, 9, 6);
        // The series starts three days before the day with the skipped midnight and repeats daily,
        // so its occurrence on that day is at 9:00.
        QTest::newRow("midnight skipped, Santiago") << at(skipped.addDays(-3), 9) << at(skipped, 15) << "d01" << at(skipped, 9)
                                                    << false << true << QByteArray("America/Santiago") << skipped;
    }

    void repeatingTaskCompletesOneOccurrence()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, review);
        QFETCH(QString, rule);
        QFETCH(QDateTime, occurrence);
        QFETCH(bool, storedOpen);
        QFETCH(bool, rebuild);
        QFETCH(QByteArray, zone);
        QFETCH(QDate, today);
        // Changes the zone of the process for the rest of this test; rows without a zone get no
        // guard. It has to be in place before the times are rebuilt and the clock is set, because
        // both are taken in the zone then in force.
        std::unique_ptr<TimeZoneGuard> guard(zone.isEmpty() ? nullptr : new TimeZoneGuard(zone));
        // The rows were made in the process zone: their wall-clock times are meant in the test's.
        const auto wall = [](const QDateTime &t) { return t.isValid() ? QDateTime(t.date(), t.time()) : t; };
        start = wall(start);
        review = wall(review);
        occurrence = wall(occurrence);
        ActionModel::setCurrentDateTimeForTesting(at(today, 10, 30));
        addTask(QStringLiteral("T-REPEAT"), QStringLiteral("GLOBAL INBOX"), review);
        // A row without a start date stores NULL, so that the occurrences follow the review date.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set repeat=?, start_dt=? where uid='T-REPEAT'"),
                                        { rule, start.isValid() ? QVariant(utcText(start)) : QVariant(QVariant::String) }));
        // An occurrence stored ahead of time: a task below the series that names the series and
        // the time it stands for. Ticking must complete this one and not store a second for the
        // same time.
        if (storedOpen) {
            addTask(QStringLiteral("T-OCCURRENCE"), QStringLiteral("GLOBAL INBOX"), occurrence, QStringLiteral("T-REPEAT"));
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set repeat_super_uid='T-REPEAT', repeat_dt=? "
                                                           "where uid='T-OCCURRENCE'"),
                                            { utcText(occurrence) }));
        }
        MyDayScene scene;
        QVERIFY(scene.shownOnScreen());
        scene.selectTab(0);
        QQuickItem *row = nullptr;
        // Reads the list again and finds the row's item anew, as items made for an earlier list
        // may be gone. A failing check inside a lambda leaves just the lambda, so callers look at
        // currentTestFailed() before they use the row.
        const auto rebuilt = [&]() {
            scene.handler.updateModelForMyDay();
            const int index = scene.panelList()->rowUIDs().indexOf(QStringLiteral("T-REPEAT"));
            QVERIFY(index >= 0);
            QTRY_VERIFY((row = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(
                             scene.view.rootObject(), QStringLiteral("taskRow_%1").arg(index))))
                        != nullptr);
        };
        // Clicks in the middle of the row as a user would, so the whole way from the mouse through
        // the QML to the handler is tested. This is why the window has to be on the screen.
        const auto tick = [&]() {
            QTest::mouseClick(&scene.view, Qt::LeftButton, Qt::NoModifier,
                              row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        };
        // Counts the tasks stored as occurrences of the series; the condition narrows them down,
        // and "1=1" counts them all.
        const auto instances = [](const QString &condition) {
            return TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("repeat_super_uid='T-REPEAT' and ") + condition);
        };
        rebuilt();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!row->property("itemCompleted").toBool());

        tick();
        QVERIFY(row->property("itemCompleted").toBool());
        QCOMPARE(TestDatabase::value(QStringLiteral("select coalesce(completed_dt, '') from aiitems where uid='T-REPEAT'")).toString(),
                 QString());
        // Exactly one occurrence exists after the tick, both when it was stored by the tick and
        // when it had been stored open beforehand.
        QCOMPARE(instances(QStringLiteral("1=1")), 1);
        QCOMPARE(instances(QStringLiteral("completed_dt is not null")), 1);
        QCOMPARE(TestDatabase::value(QStringLiteral("select repeat_dt from aiitems where repeat_super_uid='T-REPEAT'")).toString(),
                 utcText(occurrence));
        QCOMPARE(TestDatabase::value(QStringLiteral("select super_uid from aiitems where repeat_super_uid='T-REPEAT'")).toString(),
                 QStringLiteral("T-REPEAT"));
        if (storedOpen)
            QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid='T-OCCURRENCE' and completed_dt is not null")), 1);

        // The state of the row now has to come from the database and not from what the click left
        // in the item.
        if (rebuild) {
            rebuilt();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(row->property("itemCompleted").toBool());
        }
        tick();
        QVERIFY(!row->property("itemCompleted").toBool());
        QCOMPARE(instances(QStringLiteral("completed_dt is null")), 1);
        // Still one: the second tick reopened the same occurrence, as its unchanged time confirms,
        // and added none for the following day.
        QCOMPARE(instances(QStringLiteral("1=1")), 1);
        QCOMPARE(TestDatabase::value(QStringLiteral("select repeat_dt from aiitems where repeat_super_uid='T-REPEAT'")).toString(),
                 utcText(occurrence));
        QCOMPARE(TestDatabase::value(QStringLiteral("select coalesce(completed_dt, '') from aiitems where uid='T-REPEAT'")).toString(),
                 QString());
        if (rebuild) {
            rebuilt();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!row->property("itemCompleted").toBool());
        }
    }

    void dropTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("modelType");
        // Tag F gives type 0, C gives 2 and P gives 1. An unknown tag such as X is handled like P.
        QTest::newRow("F") << "F" << 0;
        QTest::newRow("C") << "C" << 2;
        QTest::newRow("P") << "P" << 1;
        QTest::newRow("X") << "X" << 1;
    }

    void dropTags()
    {
        QFETCH(QString, tag);
        QFETCH(int, modelType);
        XAMyDayHandler handler;
        QSignalSpy spy(&handler, &XAMyDayHandler::processDropURLOnMap);
        handler.dropURLOnMap(3, 4, QStringLiteral("https://example.org"), QStringLiteral("Example"),
                             QStringLiteral("GLOBAL INBOX"), tag, QStringLiteral("note"));
        QCOMPARE(spy.count(), 1);
        // In the signal the type is the sixth argument and the list the fifth. The list is passed
        // on unchanged, whatever the tag is.
        QCOMPARE(spy.at(0).at(5).toInt(), modelType);
        QCOMPARE(spy.at(0).at(4).toString(), QStringLiteral("GLOBAL INBOX"));
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("key");
        QTest::newRow("inbox") << "activateInbox" << "GLOBAL INBOX";
        QTest::newRow("today") << "activateReviewToday" << "INTERNAL REVIEW TODAY";
        QTest::newRow("tomorrow") << "activateReviewTomorrow" << "INTERNAL REVIEW TOMORROW";
        QTest::newRow("overdue") << "activateReviewOverdue" << "INTERNAL REVIEW OVERDUE";
    }

    void navigation()
    {
        QFETCH(QString, slot);
        QFETCH(QString, key);
        XAMyDayHandler handler;
        QSignalSpy spy(&handler, &XAMyDayHandler::goToProject);
        // The slot is called by its name, as the QML does it. invokeMethod() returns false for a
        // name that is not known, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(&handler, slot.toLatin1().constData()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), key);
    }

    void dayMarkup()
    {
        XAMyDayHandler handler;
        // An invalid time gives an empty text, so a task without a date shows none.
        QCOMPARE(handler.dayMarkupFromDateTime(QDateTime()), QString());
        const QDateTime today = at(m_today, 14, 5);
        // A time today reads as the short time without seconds, whatever the locale's short form holds.
        const QString markup = handler.dayMarkupFromDateTime(today.addSecs(37));
        QCOMPARE(markup, XAHelper::shortTimeText(today.time(), QLocale()));
        QVERIFY(!markup.contains(QLatin1String("37")));
        // For another day the text is the date alone; the time of day is dropped.
        const QDateTime other = at(m_today.addDays(3), 14, 5);
        QCOMPARE(handler.dayMarkupFromDateTime(other), QLocale().toString(other.date(), QLocale::ShortFormat));
    }

    void windowPrefs_data()
    {
        QTest::addColumn<QVariant>("storedWidth");
        QTest::addColumn<QVariant>("storedHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const double s = uiScaleFactor();
        // Wide enough for the clock, which shows above 520 at the scale.
        QTest::newRow("defaults") << QVariant() << QVariant() << scaledPixels(s, 560) << scaledPixels(s, 460);
        // A stored size below the minimum is raised to it, here 100 by 200 to 320 by 260. Default
        // and minimum grow with the scale factor, while a stored size counts as pixels and is not
        // scaled again.
        QTest::newRow("too small") << QVariant(100) << QVariant(200) << scaledPixels(s, 320) << scaledPixels(s, 260);
        QTest::newRow("stored") << QVariant(700) << QVariant(600) << 700 << 600;
    }

    void windowPrefs()
    {
        QFETCH(QVariant, storedWidth);
        QFETCH(QVariant, storedHeight);
        QFETCH(int, width);
        QFETCH(int, height);
        XAMyDayHandler handler;
        // The settings outlast the handler and the fresh database of init(), so the sizes left by
        // an earlier row are removed first. An invalid value in the data means that nothing is
        // stored, which leads to the default.
        QSettings().remove(QStringLiteral("XAMyDayHandlerWindowWidth"));
        QSettings().remove(QStringLiteral("XAMyDayHandlerWindowHeight"));
        if (storedWidth.isValid())
            handler.windowPrefsWidthChanged(storedWidth.toInt());
        if (storedHeight.isValid())
            handler.windowPrefsHeightChanged(storedHeight.toInt());
        QCOMPARE(handler.windowPrefsWidth(), width);
        QCOMPARE(handler.windowPrefsHeight(), height);
    }

    // The window's size is stored at every resize, and the start sets the size it read: only a new
    // size writes the settings file (which is replaced, so a new inode tells a write).
    void windowSizeStoredOnlyWhenChanged_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("written");
        QTest::newRow("same size") << 700 << 700 << false;
        QTest::newRow("new size") << 700 << 720 << true;
    }

    void windowSizeStoredOnlyWhenChanged()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, written);
        XAMyDayHandler handler;
        const QString file = QSettings().fileName();
        // Gives the file's inode number, or -1 if there is no such file. The check that it is not
        // negative makes sure that the first store has left a file whose later replacement can be
        // seen.
        const auto inode = [&file]() {
            struct stat info {};
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? qint64(info.st_ino) : qint64(-1);
        };
        // Width and height are stored through separate calls, so each goes through the same steps.
        for (const bool width : { true, false }) {
            const auto store = [&](int pixels) {
                if (width)
                    handler.windowPrefsWidthChanged(pixels);
                else
                    handler.windowPrefsHeightChanged(pixels);
            };
            store(first);
            const qint64 before = inode();
            QVERIFY(before >= 0);
            // The second value must be the one read back in both rows, also when storing it left
            // the file alone.
            store(second);
            QCOMPARE(inode() != before, written);
            QCOMPARE(width ? handler.windowPrefsWidth() : handler.windowPrefsHeight(), second);
        }
    }

    void windowRect_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1600, 1000);
        // The window keeps 100 pixels, times the scale, from the top and from the right edge. The
        // last column of the screen is 1599, so x is 1599 - 560 - 100 = 939. At scale 1.5 the
        // margin is 150 and x is 1599 - 840 - 150 = 609.
        QTest::newRow("top right") << QSize(560, 460) << screen << 1.0 << QRect(939, 100, 560, 460);
        QTest::newRow("scale 1.5") << QSize(840, 690) << screen << 1.5 << QRect(609, 150, 840, 690);
        // Kept from a larger scale: the window gives way to the screen instead of reaching below it.
        QTest::newRow("taller than the room below") << QSize(840, 690) << QRect(0, 0, 1067, 667) << 1.0
                                                    << QRect(126, 0, 840, 667);
        // With 1400 pixels asked for and 1366 there, the width is cut to the screen and x becomes
        // 0. The height fits, so the upper margin stays.
        QTest::newRow("wider than the screen") << QSize(1400, 400) << QRect(0, 0, 1366, 768) << 1.0
                                               << QRect(0, 100, 1366, 400);
        // The margins count from the available area and not from 0: x is 3285 - 560 - 100 = 2625.
        // From y = 132 the window would end at 832, below the area's end at 768, so it moves up to
        // 68 and keeps its height.
        QTest::newRow("below a panel, on the second screen") << QSize(560, 700) << QRect(1920, 32, 1366, 736) << 1.0
                                                             << QRect(2625, 68, 560, 700);
    }

    void windowRect()
    {
        QFETCH(QSize, stored);
        QFETCH(QRect, available);
        QFETCH(double, scale);
        QFETCH(QRect, expected);
        const QRect rect = XAMyDayHandler::windowRectFor(stored.width(), stored.height(), available, scale);
        QCOMPARE(rect, expected);
        // Holds for each row: whatever size was stored, the window lies wholly within the area it
        // was given.
        QVERIFY(available.contains(rect));
    }

    void quoteIndexIsKept()
    {
        XAMyDayHandler handler;
        // The index is 0 as long as none was stored. The second check asks a newly made handler,
        // so the value has to be kept outside the object that set it.
        QCOMPARE(handler.lastQOTDIndex(), 0);
        handler.setLastQOTDIndex(17);
        QCOMPARE(XAMyDayHandler().lastQOTDIndex(), 17);
    }

    // The quote's requests, each step of a redirect included, reach https and this machine only;
    // a refused one fails at once, without a connection.
    void quoteRequestsStayOnHttps_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://quotes.example.org/maxquote" << true;
        QTest::newRow("plain http elsewhere") << "http://quotes.example.org/maxquote" << false;
        QTest::newRow("loopback") << "http://127.0.0.1:8080/maxquote" << true;
        QTest::newRow("loopback net") << "http://127.1.2.3/maxquote" << true;
        // Host names do not depend on the case of their letters, so LocalHost counts as this
        // machine.
        QTest::newRow("localhost") << "http://LocalHost:9/maxquote" << true;
        QTest::newRow("ipv6 loopback") << "http://[::1]:9/maxquote" << true;
        QTest::newRow("mapped ipv4") << "http://[::ffff:127.0.0.1]:9/maxquote" << false;
        // The host merely begins like a loopback address, so a comparison of the first characters
        // would let it through.
        QTest::newRow("loopback lookalike") << "http://127.0.0.1.example.org/maxquote" << false;
        // Pointing at this machine is not enough: the scheme has to be one of those accepted as
        // well.
        QTest::newRow("ftp") << "ftp://127.0.0.1/maxquote" << false;
        QTest::newRow("resource") << "qrc:/QMLUI/XAMyDayOverlay.qml" << true;
        QTest::newRow("none") << "" << false;
    }

    void quoteRequestsStayOnHttps()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(HttpsOnlyNetworkFactory::allowed(QUrl(url)), allowed);
        // Allowed addresses are not requested, because the outcome would depend on a network or a
        // local server. The refused ones can be tried, as they must fail without a connection.
        if (allowed || url.isEmpty())
            return;
        HttpsOnlyNetworkFactory factory;
        // Made without a parent, so the test owns the manager. The reply is declared after it and
        // is therefore destroyed first; otherwise the manager would delete the reply as its child
        // before the second owner does.
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(url))));
        // The spy is connected after the request was made, so the refusal has to arrive through
        // the event loop and not inside get().
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(2000));
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
    }

    // Links dropped from another program on a tab's drop button become a drop on that tab's list;
    // a drag of the program's own tasks is refused even when it carries links.
    void externalDropOnATab_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ownTask");
        QTest::addColumn<QString>("list");
        QTest::newRow("links on inbox") << "dropToInboxButton_" << false << "GLOBAL INBOX";
        QTest::newRow("links on overdue") << "goToOverdueButton_" << false << "INTERNAL REVIEW OVERDUE";
        QTest::newRow("own task") << "dropToTodayButton_" << true << QString();
    }

    void externalDropOnATab()
    {
        QFETCH(QString, button);
        QFETCH(bool, ownTask);
        QFETCH(QString, list);
        MyDayScene scene;
        // Wider than in the other scenes. The target button must be visible and have a width
        // before its middle can be worked out.
        scene.view.resize(700, 460);
        scene.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        auto *target = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(scene.view.rootObject(), button));
        QVERIFY(target);
        QTRY_VERIFY(target->width() > 0 && target->isVisible());
        // This local point hides the helper function of the same name for the rest of the test.
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();

        QMimeData data;
        // The addresses are separated by CR and LF, as the text/uri-list format has it, and their
        // names, in the same order, by LF alone.
        data.setData(QStringLiteral("text/uri-list"), "https://example.org/a\r\nhttps://example.org/b\r\n");
        data.setData(QStringLiteral("application/x-brindlewax-url-name-list"), "A\nB");
        // This extra format marks the drag as one of the program's own tasks. The links stay in
        // the data, so the refusal has to come from the mark.
        if (ownTask)
            data.setData(QStringLiteral("quillcrest/aiitems_id"), "T-1");
        QSignalSpy drops(&scene.handler, &XAMyDayHandler::processDropURLOnMap);
        // Enter, move and drop are sent in the order of a real drag: Qt Quick hands the drop to
        // the item that accepted the enter before it. They go to the window, which finds the item
        // under the point itself.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.view, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.view, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.view, &drop);

        if (ownTask) {
            QCOMPARE(drops.count(), 0);
            return;
        }
        QCOMPARE(drops.count(), 1);
        // Addresses and names are passed on as the raw texts, not split up. The list comes from
        // the button that was hit, and the type is 1, the same as tag P gives.
        QCOMPARE(drops.at(0).at(2).toString(), QStringLiteral("https://example.org/a\r\nhttps://example.org/b\r\n"));
        QCOMPARE(drops.at(0).at(3).toString(), QStringLiteral("A\nB"));
        QCOMPARE(drops.at(0).at(4).toString(), list);
        QCOMPARE(drops.at(0).at(5).toInt(), 1);
        QVERIFY(drop.isAccepted());
    }

    // The start-up writes the load animation's state as the texts "true" and "false".
    void loadAnimationTakesTexts()
    {
        MyDayScene scene;
        QQuickItem *root = scene.view.rootObject();
        QVERIFY(root);
        root->setProperty("showLoadAnimation", QStringLiteral("true"));
        QCOMPARE(root->property("showLoadAnimation").toBool(), true);
        // In JavaScript a non-empty text counts as true, the text "false" included, so the
        // property has to look at the content of the text for this half to hold.
        root->setProperty("showLoadAnimation", QStringLiteral("false"));
        QCOMPARE(root->property("showLoadAnimation").toBool(), false);
    }

    // Without the process-wide window every query answers "not there".
    void withoutWindow()
    {
        QVERIFY(!globalIsMyDayViewVisible());
        // None of the three calls may create the window on its own: it still counts as not visible
        // afterwards.
        globalShowMyDayView(QString());
        globalToggleMyDayView(QString());
        globalHideMyDayView();
        QVERIFY(!globalIsMyDayViewVisible());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code that moc generates for it is included
// at the end, after the full declaration.
PLUMDECK_TEST_MAIN(TestMyDay)
#include "tst_myday.moc"
