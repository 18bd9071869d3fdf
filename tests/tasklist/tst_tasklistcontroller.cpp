#include "../common/controllerfixture.h"
#include "testenvironment.h"

#include "calendarbarlist.h"
#include "historyobject.h"
#include "localdragorigin.h"
#include "undoredoobject.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using namespace Fixture;

namespace {
using TestDatabase::run;

// The limits a model is expected to have. A name that windowNamed() does not know leaves the
// defaults, null dates and -1 durations, and null dates are what a list without a date window has
// to report.
struct Window
{
    QDateTime from, till;
    int durationMin = -1, durationMax = -1;
};

// Turns the short window name of a data row into real limits. The bucket limits are taken from bar
// lists built here, so the rows hold only a bucket's index and no dates that would go out of step
// with the bars.
Window windowNamed(const QString &name)
{
    Window w;
    const CalendarBarList dates(0);
    const CalendarBarList durations(1);
    if (name.startsWith(QLatin1String("bucket "))) {
        // The prefix "bucket " is 7 characters long, so "bucket 6" leaves "6" and picks the bucket
        // with index 6. The index has to exist, since at() does no fallback for one out of range.
        const CalendarBarObject *bucket = dates.buckets().at(name.mid(7).toInt());
        w.from = bucket->start();
        w.till = bucket->end();
    } else if (name == QLatin1String("day")) {
        w.from = QDateTime(QDate(2030, 5, 6), QTime(0, 0));
        w.till = QDateTime(QDate(2030, 5, 6), QTime(23, 59));
    } else if (name == QLatin1String("duration bucket 2")) {
        // Both limits come from the same bucket, the third one of the duration bar; the dates stay
        // null, as a duration list is expected to have no date window.
        w.durationMin = durations.buckets().at(2)->duration();
        w.durationMax = durations.buckets().at(2)->durationEnd();
    }
    return w;
}
}

// The task list controller: which model each kind of list is loaded with, the history of lists,
// the menu states, the release of replaced models, deletions by uid and the trash questions.
class TestTaskListController : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, then init() before each test function and again before
    // each of its data rows. A slot ending in _data fills the table for the slot of the same name,
    // so the two must be renamed together.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void selectingAListBuildsItsModel_data();
    void selectingAListBuildsItsModel();
    void reviewScopeFromTheSettings_data();
    void reviewScopeFromTheSettings();
    void typeFilterMakesTheListFlat_data();
    void typeFilterMakesTheListFlat();
    void backAndForward();
    void filtersMakeNoNewHistoryEntry();
    void historyKeepsElevenEntries();
    void backToNextStepsOpensThePreselectedBucket();
    void replacedModelGoesAfterEveryReceiverMoved();
    void menuStates_data();
    void menuStates();
    void lookWithoutSavingNeitherStoresNorRebuilds();
    void authorisationLevel();
    void editingAsksTheTasksOwnProject_data();
    void editingAsksTheTasksOwnProject();
    void deleteAndRestoreByUID_data();
    void deleteAndRestoreByUID();
    void trashQuestions_data();
    void trashQuestions();
    void trashCommandsRefreshTheTotals_data();
    void trashCommandsRefreshTheTotals();
    void rowsFollowedInPlaceRefreshTheTotals_data();
    void rowsFollowedInPlaceRefreshTheTotals();
    void editsInPlaceRefreshTheTotals_data();
    void editsInPlaceRefreshTheTotals();
    void mapTotalsLeaveOutTheRecentlyCompleted_data();
    void mapTotalsLeaveOutTheRecentlyCompleted();
    void segmentDropsReschedule_data();
    void segmentDropsReschedule();

private:
    // Loads a list and waits for its model (review lists load 100 ms after their bucket is taken;
    // a review list may load twice, its bucket then the bar's answer, and the last one counts).
    ActionModel *show(const QString &key, int loadflag, int aid = 0, const QString &dateText = QString())
    {
        return showList(key, loadflag, aid, 0, dateText);
    }
    // The duration and progress the top bar shows.
    static QString totalsOf(const QQuickItem *bar)
    {
        // The space stays in even when both properties are empty, so an unfilled bar gives " " and
        // not an empty string.
        return bar->property("projectDuration").toString() + " " + bar->property("projectProgress").toString();
    }
    // A stand-in for the top bar that shows the list's duration and progress, in the window.
    std::unique_ptr<QQuickItem> topBar(QQmlEngine &engine)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nItem { objectName: \"mapExtTopBar\"; property string projectDuration; "
                          "property string projectProgress }",
                          QUrl());
        // If the QML fails to build, the cast gives null and the returned pointer is empty, which
        // is why the callers check it with QVERIFY before they use it.
        std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem *>(component.create()));
        // This is the QObject parent, which makes the bar reachable by its objectName from the
        // root object. The unique_ptr still owns the bar, so the tests take the parent away again
        // at their end.
        if (bar)
            bar->setParent(m_controller->rootObject());
        return bar;
    }
};

void TestTaskListController::initTestCase()
{
    // Lets the signal spies record the model pointer that actionModelChanged carries; it has to
    // come before the first spy on that signal.
    qRegisterMetaType<ActionModel *>();
    prepareController("tasklistcontroller");
    startController();
}

void TestTaskListController::cleanupTestCase()
{
    releaseQuestions();
}

void TestTaskListController::init()
{
    // Tests compare the exact number of questions in m_asked, so none may be left over from the
    // row before.
    resetQuestions();
    // The tests use the same uids again and again, such as T1 and P1, so old rows have to go
    // first. If this check fails, Qt Test does not run the test function for that row.
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext" }));
    project("P1", "Project one");
    project("P2", "Project two");
    // A shared project that may be edited: its publish_flag is 1. The read-only one in
    // editingAsksTheTasksOwnProject() differs by a publish_flag of 0.
    project("SHR", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 1 } });
    context("C1", "Phone");
    // With these keys gone the defaults apply, and several rows count on them: bucket 6 for the
    // next steps, duration bucket 2 and a review scope of 1. A value left by another test, such as
    // the preselection of 7, would change those results.
    for (const char *key : { "reviewScopeOnNextReviewDate", "reviewScopeOnStartDate", "reviewScopeOnDueDate",
                             "reviewPreSelection", "reviewByDurationPreSelection", "displayTaskUIStyle2Selection" })
        QSettings().remove(QLatin1String(key));
    // The controller keeps this choice between tests, and typeFilterMakesTheListFlat() switches it
    // off in one row. The other tests expect the structure to be shown.
    dock()->updateTaskStructureByMenuSelection(true);
}

void TestTaskListController::selectingAListBuildsItsModel_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("dateText");
    // The uid the model reports. The today, overdue and this week keys are shortcuts: their model
    // is the next steps list, narrowed to one bucket.
    QTest::addColumn<QString>("modelKey");
    QTest::addColumn<QString>("shownKey"); // list key of the controller, the map and the history
    QTest::addColumn<QString>("window");

    QTest::newRow("project") << "P1" << 0 << "" << "P1" << "P1" << "none";
    QTest::newRow("context") << "C1" << 1 << "" << "C1" << "C1" << "none";
    QTest::newRow("shared project") << "SHR" << 4 << "" << "SHR" << "SHR" << "none";
    QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << "" << "GLOBAL INBOX" << "GLOBAL INBOX" << "none";
    QTest::newRow("flagged") << "INTERNAL REVIEW FLAGGED" << 0 << "" << "INTERNAL REVIEW FLAGGED"
                             << "INTERNAL REVIEW FLAGGED" << "none";
    QTest::newRow("today") << "INTERNAL REVIEW TODAY" << 0 << "" << "INTERNAL REVIEW NEXT STEPS"
                           << "INTERNAL REVIEW NEXT STEPS" << "bucket 6";
    QTest::newRow("overdue") << "INTERNAL REVIEW OVERDUE" << 0 << "" << "INTERNAL REVIEW NEXT STEPS"
                             << "INTERNAL REVIEW NEXT STEPS" << "bucket 3";
    QTest::newRow("this week") << "INTERNAL REVIEW THIS WEEK" << 0 << "" << "INTERNAL REVIEW NEXT STEPS"
                               << "INTERNAL REVIEW NEXT STEPS" << "bucket 2";
    // The only row whose model key and shown key differ: the model keeps the someday key, while
    // the controller, the map and the history name the next steps.
    QTest::newRow("someday: next steps without a window") << "INTERNAL REVIEW SOMEDAY" << 0 << ""
                                                          << "INTERNAL REVIEW SOMEDAY"
                                                          << "INTERNAL REVIEW NEXT STEPS" << "none";
    // No preselection is stored at this point, as init() removes it, so this row also fixes the
    // default bucket, the same one that today opens.
    QTest::newRow("next steps with the preselected bucket") << "INTERNAL REVIEW NEXT STEPS" << 0 << ""
                                                            << "INTERNAL REVIEW NEXT STEPS"
                                                            << "INTERNAL REVIEW NEXT STEPS" << "bucket 6";
    // The time of day in the text does not matter: noon is given, and the window runs from 00:00
    // to 23:59 of that date.
    QTest::newRow("next steps for a day") << "INTERNAL REVIEW NEXT STEPS" << 0 << "2030-05-06 12:00:00 +0000"
                                          << "INTERNAL REVIEW NEXT STEPS" << "INTERNAL REVIEW NEXT STEPS" << "day";
    QTest::newRow("duration") << "INTERNAL REVIEW DURATION" << 0 << "" << "INTERNAL REVIEW DURATION"
                              << "INTERNAL REVIEW DURATION" << "duration bucket 2";
}

void TestTaskListController::selectingAListBuildsItsModel()
{
    QFETCH(QString, key);
    QFETCH(int, loadflag);
    QFETCH(QString, dateText);
    QFETCH(QString, modelKey);
    QFETCH(QString, shownKey);
    QFETCH(QString, window);
    const Window expected = windowNamed(window);

    ActionModel *model = show(key, loadflag, 0, dateText);
    QVERIFY(model);
    QCOMPARE(model->selectedProjectUID(), modelKey);
    QCOMPARE(model->currentLoadflag(), loadflag);
    // For the window "none" both sides are null dates, which compare as equal, so these two lines
    // also prove that no window was set.
    QCOMPARE(model->fromDate(), expected.from);
    QCOMPARE(model->tillDate(), expected.till);
    // The duration limits are compared for the duration list alone; for the other lists this test
    // makes no statement about them.
    if (key == QLatin1String("INTERNAL REVIEW DURATION")) {
        QCOMPARE(model->durationMin(), expected.durationMin);
        QCOMPARE(model->durationMax(), expected.durationMax);
    }
    QCOMPARE(model->completedflag(), 1);
    QCOMPARE(model->showTaskStructureFlag(), 0);
    QCOMPARE(model->inPlaceSubfolders(), 3);
    QCOMPARE(model->authenticationLevel(), 0);
    QCOMPARE(dock()->lastSelectionUID(), shownKey);
    QCOMPARE(map()->currentProjectUID(), shownKey);
    QCOMPARE(map()->model(), model);
    // The list on show is itself the last entry of the back history. A history of one entry
    // therefore has nothing to go back to, which backAndForward() relies on.
    QCOMPARE(dock()->backHistory().last()->selectionUID(), shownKey);
    QCOMPARE(map()->mapStyle(), int(AIActionMapWidget::XA_MapStyle_Tree));
}

void TestTaskListController::reviewScopeFromTheSettings_data()
{
    // In the first three columns -1 means that the key is not stored at all, which differs from a
    // stored 0. The scope adds up like a bit mask: the next review date gives 1, start and due
    // together give 6, and all three give 7.
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("scope");
    QTest::newRow("defaults") << -1 << -1 << -1 << 1;
    QTest::newRow("none: the model reads 0 as all") << 0 << 0 << 0 << 7;
    // The due value of 2 counts as switched on just as 1 does, so 0, 1 and 2 give 6.
    QTest::newRow("start and due") << 0 << 1 << 2 << 6;
    QTest::newRow("all three") << 1 << 1 << 1 << 7;
}

void TestTaskListController::reviewScopeFromTheSettings()
{
    QFETCH(int, next);
    QFETCH(int, start);
    QFETCH(int, due);
    QFETCH(int, scope);
    QSettings settings;
    const std::pair<const char *, int> values[] = { { "reviewScopeOnNextReviewDate", next },
                                                    { "reviewScopeOnStartDate", start },
                                                    { "reviewScopeOnDueDate", due } };
    for (const auto &value : values) {
        // Leaves out the -1 values; their keys were removed in init(), so the default is what gets
        // read.
        if (value.second >= 0)
            settings.setValue(QLatin1String(value.first), value.second);
    }
    // Writes the values out before the list is loaded, since the settings object here stays alive
    // until the end of the test.
    settings.sync();
    ActionModel *model = show("INTERNAL REVIEW NEXT STEPS", 0);
    QVERIFY(model);
    QCOMPARE(model->reviewScope(), scope);
}

void TestTaskListController::typeFilterMakesTheListFlat_data()
{
    QTest::addColumn<bool>("action");
    QTest::addColumn<bool>("information");
    QTest::addColumn<bool>("decision");
    QTest::addColumn<bool>("userStructure");
    // The type filter as a bit mask: actions are 1, information 2 and decisions 4. Actions with
    // information give 3, and all three types give 7.
    QTest::addColumn<int>("aid");
    // What the model reports, and it runs the other way round than the user's choice: 0 shows the
    // structure and 1 is the flat list.
    QTest::addColumn<int>("structure");
    QTest::newRow("all types keep the structure") << true << true << true << true << 7 << 0;
    QTest::newRow("all types, flat by choice") << true << true << true << false << 7 << 1;
    QTest::newRow("actions only are flat") << true << false << false << true << 1 << 1;
    QTest::newRow("actions and information are flat") << true << true << false << true << 3 << 1;
}

void TestTaskListController::typeFilterMakesTheListFlat()
{
    QFETCH(bool, action);
    QFETCH(bool, information);
    QFETCH(bool, decision);
    QFETCH(bool, userStructure);
    QFETCH(int, aid);
    QFETCH(int, structure);
    QVERIFY(show("P1", 0));
    dock()->updateTaskStructureByMenuSelection(userStructure);
    dock()->updateAIDByMenuSelection(action, information, decision, false);
    // The model is asked from the dock again on each line, because a filter change may have put a
    // new one in place of the one show() returned.
    QCOMPARE(dock()->model()->aidflag(), aid);
    QCOMPARE(dock()->model()->showTaskStructureFlag(), structure);
    // A type filter flattens the model only. The user's own choice stays as it was, so the
    // structure can come back once all types are shown again.
    QCOMPARE(dock()->showTaskStructure(), userStructure);
}

void TestTaskListController::backAndForward()
{
    for (const char *key : { "P1", "P2", "GLOBAL INBOX" })
        QVERIFY(show(QLatin1String(key), 0));
    // Earlier tests leave entries behind, so the sizes are compared with this one. With n entries
    // here, two steps back leave n - 2 and put 2 on the forward list; one step forward gives n - 1
    // and 1.
    const int back = dock()->backHistory().size();
    dock()->reloadPrevFromHistory();
    dock()->reloadPrevFromHistory();
    QCOMPARE(dock()->model()->selectedProjectUID(), QString("P1"));
    QCOMPARE(dock()->backHistory().size(), back - 2);
    QCOMPARE(dock()->forwardHistory().size(), 2);
    // Sent as the map's signal and not as a call to the dock, so the connection between the two is
    // tested as well.
    emit map()->reloadNextFromHistory();
    QCOMPARE(dock()->model()->selectedProjectUID(), QString("P2"));
    QCOMPARE(dock()->backHistory().size(), back - 1);
    QCOMPARE(dock()->forwardHistory().size(), 1);

    // Nothing behind the first entry, nothing ahead once the forward list is used up.
    while (dock()->backHistory().size() > 1)
        dock()->reloadPrevFromHistory();
    // One entry is left and it is the list on show. An unchanged model pointer then proves that a
    // further step back loads nothing.
    ActionModel *first = dock()->model();
    dock()->reloadPrevFromHistory();
    QCOMPARE(dock()->model(), first);
    while (!dock()->forwardHistory().isEmpty())
        dock()->reloadNextFromHistory();
    // The forward list is used up, so this now holds the model of the newest list, and a further
    // step forward must leave it in place.
    first = dock()->model();
    dock()->reloadNextFromHistory();
    QCOMPARE(dock()->model(), first);
}

void TestTaskListController::filtersMakeNoNewHistoryEntry()
{
    QVERIFY(show("P2", 0));
    QVERIFY(show("P1", 0));
    // Counted after P1 is open, so that only entries made by the sorting and the completed filter
    // could change the number.
    const int entries = dock()->backHistory().size();
    m_controller->setItemSorting(4);
    dock()->updateCompletedByMenuSelection(true);
    dock()->updateCompletedByMenuSelection(false);
    QCOMPARE(dock()->backHistory().size(), entries);
    QCOMPARE(dock()->backHistory().last()->selectionUID(), QString("P1"));
}

void TestTaskListController::historyKeepsElevenEntries()
{
    // Fifteen different lists, H0 to H14, are more than the history holds. With 11 kept, the 4
    // oldest of them, H0 to H3, drop out and H4 becomes the first.
    for (int i = 0; i < 15; ++i) {
        const QString uid = QStringLiteral("H%1").arg(i);
        project(uid, uid);
        QVERIFY(show(uid, 0));
    }
    QCOMPARE(dock()->backHistory().size(), 11);
    QCOMPARE(dock()->backHistory().first()->selectionUID(), QString("H4"));
}

void TestTaskListController::backToNextStepsOpensThePreselectedBucket()
{
    // The stored bucket differs from the one today uses, which tells the two apart: today still
    // opens bucket 6, but going back to it opens bucket 7, since the history names the next steps
    // list and not the today shortcut.
    QSettings().setValue("reviewPreSelection", 7);
    QVERIFY(show("INTERNAL REVIEW TODAY", 0));
    QCOMPARE(dock()->model()->fromDate(), windowNamed("bucket 6").from);
    QVERIFY(show("P1", 0));
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    dock()->reloadPrevFromHistory();
    // The review list loads with a delay, so the model is still the old one when the call above
    // returns. The wait has to succeed before the model is looked at.
    QVERIFY(loaded.wait(2000));
    QCOMPARE(dock()->model()->selectedProjectUID(), QString("INTERNAL REVIEW NEXT STEPS"));
    QCOMPARE(dock()->model()->fromDate(), windowNamed("bucket 7").from);
}

void TestTaskListController::replacedModelGoesAfterEveryReceiverMoved()
{
    QVERIFY(show("P1", 0));
    QPointer<ActionModel> old = dock()->model();
    // Kept for comparing addresses only. A QPointer is already cleared when destroyed is emitted,
    // so the handler below could not use it to tell the old model from the new one.
    ActionModel *replaced = old.data();
    bool receiversMoved = false;
    connect(replaced, &QObject::destroyed, this, [this, &receiversMoved, replaced]() {
        // Evaluated at the moment the old model goes: the map, its selection model and the dock
        // must by then all share one new model. Checking this after the event would not show the
        // order.
        receiversMoved = map()->model() != replaced && dock()->model() != replaced && map()->model() == dock()->model()
            && map()->selectionModel()->model() == map()->model();
    });
    ActionModel *received = nullptr;
    connect(dock(), &AIActionDockWidget::actionModelChanged, this, [&received, &old](ActionModel *model) {
        // Still alive while the receivers take the new one.
        QVERIFY(old);
        received = model;
    });
    dock()->reloadWithFilterApplied(false, false);
    // The reload has returned and the old model still exists, so it is not deleted within the
    // call. It goes once the event loop runs, which QTRY_VERIFY below lets happen.
    QVERIFY(old);
    QCOMPARE(received, dock()->model());
    QTRY_VERIFY(!old);
    QVERIFY(receiversMoved);
    // The handler writes to local variables of this function, while the dock and this object live
    // on. Without this line the next list loaded would write to variables that no longer exist.
    disconnect(dock(), &AIActionDockWidget::actionModelChanged, this, nullptr);
}

void TestTaskListController::menuStates_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("flags"); // completed, structure, subfolders, share, share project

    QTest::newRow("project") << "P1" << 0 << "11111";
    QTest::newRow("shared project") << "SHR" << 4 << "11111";
    // Read digit by digit: the completed filter is enabled, the structure is not, subfolders and
    // sharing are, and sharing the project is not.
    QTest::newRow("context") << "C1" << 1 << "10110";
    QTest::newRow("completed") << "GLOBAL COMPLETED" << 0 << "00010";
    QTest::newRow("trash") << "GLOBAL DELETED" << 0 << "00010";
    QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << 0 << "00000";
    QTest::newRow("everything as a view") << "INTERNAL REVIEW EVERYTHING" << 2 << "10010";
    QTest::newRow("flagged from the library") << "INTERNAL REVIEW FLAGGED" << 0 << "10110";
    QTest::newRow("next steps") << "INTERNAL REVIEW NEXT STEPS" << 0 << "10110";
}

void TestTaskListController::menuStates()
{
    QFETCH(QString, key);
    QFETCH(int, loadflag);
    QFETCH(QString, flags);
    // Both spies exist before the list is opened, because the signals they wait for are sent while
    // it loads.
    QSignalSpy completed(dock(), &AIActionDockWidget::filterCompletedMenuStatusChanged);
    QSignalSpy share(dock(), &AIActionDockWidget::filterShareMenuStatusChanged);
    QVERIFY(show(key, loadflag));
    // A bool becomes "1" or "0" here. The order of the five parts has to match the digits of the
    // flags column.
    const QString actual = QString::number(dock()->showCompletedMenuEnabled())
        + QString::number(dock()->showTaskStructureMenuEnabled())
        + QString::number(dock()->showInPlaceSubfoldersMenuEnabled()) + QString::number(dock()->shareMenuEnabled())
        + QString::number(dock()->shareProjectMenuEnabled());
    QCOMPARE(actual, flags);
    QVERIFY(!completed.isEmpty());
    QVERIFY(!share.isEmpty());
}

void TestTaskListController::lookWithoutSavingNeitherStoresNorRebuilds()
{
    QVERIFY(show("P1", 0));
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    // The second argument decides whether the look is kept: with false nothing is stored and no
    // model is built, with true the key is written and the list is loaded exactly once more.
    dock()->setUIStyle(4, false);
    QVERIFY(!QSettings().contains("displayTaskUIStyle2Selection"));
    QCOMPARE(loaded.size(), 0);
    dock()->setUIStyle(4, true);
    QCOMPARE(QSettings().value("displayTaskUIStyle2Selection").toInt(), 4);
    QCOMPARE(loaded.size(), 1);
}

void TestTaskListController::authorisationLevel()
{
    QVERIFY(show("INTERNAL PROJECT DASHBOARD", 0));
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    // With the dashboard on show the level is only remembered and no model is loaded. The model of
    // P1, opened next, then has to start with that level.
    dock()->setAuthenticationLevel(2, true);
    QCOMPARE(dock()->authenticationLevel(), 2);
    QCOMPARE(loaded.size(), 0);
    QVERIFY(show("P1", 0));
    QCOMPARE(dock()->model()->authenticationLevel(), 2);
    emit map()->authenticationLevelChanged(3);
    QCOMPARE(dock()->model()->authenticationLevel(), 3);
    // The controller lives on after this test, and selectingAListBuildsItsModel() expects a level
    // of 0 from a new model.
    dock()->setAuthenticationLevel(0, true);
}

void TestTaskListController::editingAsksTheTasksOwnProject_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("refused");
    QTest::newRow("own project") << "P1" << false;
    QTest::newRow("read-only shared project") << "RO" << true;
}

// A review list is no read-only project, but the task it shows may belong to one.
void TestTaskListController::editingAsksTheTasksOwnProject()
{
    QFETCH(QString, project);
    QFETCH(bool, refused);
    ::project("RO", "Read only", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    task("T", project, { { "flagged", 1 } });
    QVERIFY(show("INTERNAL REVIEW FLAGGED", 0));
    // Both edit calls work on the current task, so it has to be selected first; the line below
    // makes sure that it is.
    map()->selectIndex(dock()->model()->indexForUID("T", QString()));
    QCOMPARE(dock()->currentUID(), QString("T"));
    dock()->edit();
    dock()->editCurrentSelection();
    // Each of the two edit calls asks one question for the read-only project, which makes 2. For
    // the user's own project neither asks.
    QCOMPARE(m_asked.size(), refused ? 2 : 0);
}

void TestTaskListController::deleteAndRestoreByUID_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("inList");
    QTest::newRow("task of the list shown") << "P1" << true;
    QTest::newRow("task of another project") << "P2" << false;
}

void TestTaskListController::deleteAndRestoreByUID()
{
    QFETCH(QString, shown);
    QFETCH(bool, inList);
    task("T1", "P1");
    // The context is what makes the map announce a changed count for it when the task is deleted.
    assign("T1", "C1");
    QVERIFY(show(shown, 0));
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    QSignalSpy counts(dock(), &AIActionDockWidget::itemCountInListChanged);
    QSignalSpy contexts(map(), &AIActionMapWidget::itemCountForContextUIDChanged);

    dock()->deleteItemWithUID("T1");
    QCOMPARE(TestDatabase::value("select deleted_flag from aiitems where uid='T1'").toInt(), 1);
    // The row leaves the list shown in place: the list is not read again.
    QCOMPARE(loaded.size(), 0);
    QVERIFY(!dock()->model()->indexForUID("T1", QString()).isValid());
    // One deletion sends two signals: one names the task and leaves the list empty, the other
    // names the trash and no task.
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0), (QVariantList { "T1", "" }));
    QCOMPARE(counts.at(1), (QVariantList { "", "GLOBAL DELETED" }));
    QCOMPARE(contexts.size(), 1);

    dock()->undoDeleteItemWithUID("T1");
    // The flag may be null as well as 0 after the undo, and coalesce makes both read as 0.
    QCOMPARE(TestDatabase::value("select coalesce(deleted_flag, 0) from aiitems where uid='T1'").toInt(), 0);
    QCOMPARE(loaded.size(), 0);
    // The row comes back only where its project is on show. With P2 open the undo changes the
    // database and the counts, but not the list.
    QCOMPARE(dock()->model()->indexForUID("T1", QString()).isValid(), inList);
    QCOMPARE(counts.size(), 4);

    // A uid that does not exist changes nothing and is announced all the same.
    dock()->deleteItemWithUID("NOPE");
    // The undo brought the count to 4, and this call adds its two signals although no row matches.
    QCOMPARE(counts.size(), 6);
}

void TestTaskListController::trashQuestions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("confirmLabel");
    // A flag of 1 is a task in the trash and 2 one whose trash was emptied: the row stays in the
    // table. T1 starts with 1 and T2 with 0, so a cancelled question has to leave "1,0".
    QTest::addColumn<QString>("after"); // deleted_flag of T1 (in the trash) and T2 (completed)
    QTest::newRow("empty trash, cancelled") << "emptyTrash" << 0 << "Empty Trash" << "1,0";
    QTest::newRow("empty trash") << "emptyTrash" << 1 << "Empty Trash" << "2,0";
    QTest::newRow("completed to trash, cancelled") << "moveAllCompletedToTrash" << 0 << "Move to Trash" << "1,0";
    QTest::newRow("completed to trash") << "moveAllCompletedToTrash" << 1 << "Move to Trash" << "1,1";
}

void TestTaskListController::trashQuestions()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, confirmLabel);
    QFETCH(QString, after);
    task("T1", "P1", { { "deleted_flag", 1 } });
    task("T2", "P1", { { "completed_dt", "2020-01-01 10:00:00 +0000" }, { "deleted_flag", 0 } });
    // Has to be set before the command runs, since the question takes its answer from here.
    m_answer = answer;
    // The command is called by its name from the data row, so it has to be a slot or an invokable
    // method without required arguments; a name that is not found makes the check fail.
    QVERIFY(QMetaObject::invokeMethod(dock(), command.toLatin1().constData()));
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().confirmButtonLabel, confirmLabel);
    QCOMPARE(m_asked.first().cancelButtonLabel, QString("Cancel"));
    QCOMPARE(m_asked.first().title, m_asked.first().text);
    const auto flag = [](const char *uid) {
        return TestDatabase::value("select coalesce(deleted_flag, 0) from aiitems where uid=?", { uid }).toString();
    };
    QCOMPARE(flag("T1") + "," + flag("T2"), after);
}

void TestTaskListController::trashCommandsRefreshTheTotals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list");
    QTest::newRow("empty trash, the trash shown") << "emptyTrash" << "GLOBAL DELETED";
    QTest::newRow("completed to trash, the completed shown") << "moveAllCompletedToTrash" << "GLOBAL COMPLETED";
    QTest::newRow("completed to trash, the trash shown") << "moveAllCompletedToTrash" << "GLOBAL DELETED";
}

void TestTaskListController::trashCommandsRefreshTheTotals()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    // Declared before the bar, so that it is destroyed after it: the QML item must not outlive its
    // engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> bar = topBar(engine);
    QVERIFY(bar);
    task("T1", "P1", { { "deleted_flag", 1 }, { "duration", "90" }, { "progresspercent", 40 } });
    task("T2", "P1", { { "completed_dt", "2020-01-01 10:00:00 +0000" }, { "duration", "45" }, { "progresspercent", 100 } });
    // An open task that belongs to neither the trash nor the completed list, so its 30 minutes
    // must not show up in the totals.
    task("T3", "P1", { { "duration", "30" } });
    QVERIFY(show(list, 0));
    const QString before = bar->property("projectDuration").toString();
    m_answer = XAQMLHelper::ConfirmButton;
    QVERIFY(QMetaObject::invokeMethod(dock(), command.toLatin1().constData()));
    QTRY_COMPARE(m_asked.size(), 1);
    // Taken before the list is opened again, because opening it sets the totals anew and would
    // hide a refresh that did not happen.
    const QString after = totalsOf(bar.get());
    // The totals are those of the list as it is now, as opening it again shows them.
    QVERIFY(show(list, 0));
    QCOMPARE(after, totalsOf(bar.get()));
    QVERIFY(after.trimmed() != before);
    bar->setParent(nullptr);
}

void TestTaskListController::rowsFollowedInPlaceRefreshTheTotals_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("deleted by uid") << "delete";
    QTest::newRow("deleted from the list") << "map delete";
    QTest::newRow("delete undone") << "undo";
}

// A row that leaves or comes back in place takes its duration and progress out of the list's
// totals, or back into them, as opening the list again shows them.
void TestTaskListController::rowsFollowedInPlaceRefreshTheTotals()
{
    QFETCH(QString, step);
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> bar = topBar(engine);
    QVERIFY(bar);
    task("T1", "P1", { { "duration", "150" }, { "progresspercent", 40 } });
    task("T2", "P1", { { "duration", "30" } });
    QVERIFY(show("P1", 0));
    const auto totals = [&bar]() { return totalsOf(bar.get()); };
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    // For the undo the deletion is only the preparation. The events are processed so that the
    // totals without T1 have arrived before they are taken as the starting point.
    if (step == QLatin1String("undo")) {
        QVERIFY(dock()->deleteItemWithUID("T1"));
        QCoreApplication::processEvents();
    }
    const QString before = totals();
    if (step == QLatin1String("delete")) {
        QVERIFY(dock()->deleteItemWithUID("T1"));
    } else if (step == QLatin1String("map delete")) {
        map()->deleteItem("T1");
        // A deletion through the map need not be done when the call returns, so the test waits for
        // the row to leave.
        QTRY_VERIFY(!dock()->model()->indexForUID("T1", QString()).isValid());
    } else {
        QVERIFY(dock()->undoDeleteItemWithUID("T1"));
    }
    // Followed in place: the list was not read again, which would have set its totals anew.
    QCOMPARE(loaded.size(), 0);
    // The two tasks make 180 minutes and T2 alone makes 30, so the totals have to differ in each
    // of the three steps; the check waits because they may follow a little later.
    QTRY_VERIFY(totals() != before);
    const QString after = totals();
    QVERIFY(show("P1", 0));
    QCOMPARE(after, totals());
    bar->setParent(nullptr);
}

void TestTaskListController::editsInPlaceRefreshTheTotals_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("duration in the inspector") << "duration";
    QTest::newRow("progress in the inspector") << "progress";
    QTest::newRow("progress by field name") << "progress by field";
    QTest::newRow("row read again after an outside write") << "reread";
}

// A task's duration or progress changed in place changes the list's totals at once, as opening
// the list again shows them.
void TestTaskListController::editsInPlaceRefreshTheTotals()
{
    QFETCH(QString, edit);
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> bar = topBar(engine);
    QVERIFY(bar);
    task("T1", "P1", { { "duration", "240" }, { "progresspercent", 0 } });
    // At the start this makes 300 minutes, of which 60 are done. A duration of 300 for T1 raises
    // the sum to 360, and a progress of 50 raises the part done to 180 minutes, so each edit shows
    // in the totals.
    task("T2", "P1", { { "duration", "60" }, { "progresspercent", 100 } });
    QVERIFY(show("P1", 0));
    const auto totals = [&bar]() { return totalsOf(bar.get()); };
    const QString before = totals();
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    // The inspector's two calls name no task; they change the one that is selected.
    select({ "T1" });
    if (edit == QLatin1String("duration")) {
        map()->selectedItemDurationChanged(300);
    } else if (edit == QLatin1String("progress")) {
        map()->selectedItemProgressChanged(50);
    } else if (edit == QLatin1String("progress by field")) {
        map()->dataChangedByIndex(row("T1"), QString(), "progresspercent", "50");
    } else {
        // Writes past the controller, so the model still holds 240 minutes until the next line has
        // it read this one row again.
        QVERIFY(run("update aiitems set duration='300' where uid='T1'"));
        dock()->model()->reloadItemWithUID("T1", false);
    }
    QCOMPARE(loaded.size(), 0);
    QTRY_VERIFY(totals() != before);
    const QString after = totals();
    QVERIFY(show("P1", 0));
    QCOMPARE(after, totals());
    bar->setParent(nullptr);
}

void TestTaskListController::mapTotalsLeaveOutTheRecentlyCompleted_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("edited"); // after the completed task's duration changed in place
    QTest::addColumn<bool>("topBarSwitch"); // the top bar's view switch instead of the menu's
    // Progress is weighted by duration. Tasks of 60 minutes at 50 % and 120 at 100 % have 150 of
    // 180 minutes done, which gives 03:00h and 83 %. With 240 minutes for the second task it is
    // 270 of 300, so 05:00h and 90 %.
    QTest::newRow("list") << int(AIActionMapWidget::XA_MapStyle_Tree) << "Duration: 03:00h Progress: 83 %"
                          << "Duration: 05:00h Progress: 90 %" << false;
    // Only T1 is drawn, 60 minutes at 50 %. The edit changes the completed task, so both columns
    // are the same.
    QTest::newRow("mind map") << int(AIActionMapWidget::XA_MapStyle_Map) << "Duration: 01:00h Progress: 50 %"
                              << "Duration: 01:00h Progress: 50 %" << false;
    QTest::newRow("work breakdown") << int(AIActionMapWidget::XA_MapStyle_WBS) << "Duration: 01:00h Progress: 50 %"
                                    << "Duration: 01:00h Progress: 50 %" << false;
    QTest::newRow("mind map by the top bar") << int(AIActionMapWidget::XA_MapStyle_Map)
                                             << "Duration: 01:00h Progress: 50 %" << "Duration: 01:00h Progress: 50 %"
                                             << true;
}

// The maps do not draw the recently completed rows: their totals are those of the rows they draw,
// after a switch of the view and after an edit in place; back in the list they count again.
void TestTaskListController::mapTotalsLeaveOutTheRecentlyCompleted()
{
    QFETCH(int, style);
    QFETCH(QString, totals);
    QFETCH(QString, edited);
    QFETCH(bool, topBarSwitch);
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> bar = topBar(engine);
    QVERIFY(bar);
    task("T1", "P1", { { "duration", "60" }, { "progresspercent", 50 } });
    // Completed a minute before the test runs, so that it counts as recent; a fixed date would
    // become too old.
    task("T2", "P1", { { "duration", "120" }, { "progresspercent", 100 },
                       { "completed_dt", stored(QDateTime::currentDateTimeUtc().addSecs(-60)) } });
    // A chosen list is shown as the tree list.
    QVERIFY(show("P1", 0));
    // The completed task is in the model itself. It is the maps that leave it out, so the
    // difference in the totals below does not come from a missing row.
    QVERIFY(dock()->model()->indexForUID("T2", QString()).isValid());
    QCOMPARE(totalsOf(bar.get()), QString("Duration: 03:00h Progress: 83 %"));
    if (topBarSwitch)
        map()->viewAsMindMap();
    else
        dock()->viewAsMap(AIActionMapWidget::XA_MapStyles(style));
    QCOMPARE(totalsOf(bar.get()), totals);
    // Lets the map finish the work started by the switch of the view, so that what follows is the
    // effect of the edit alone.
    QTRY_VERIFY(!map()->hasPendingWork());
    QVERIFY(run("update aiitems set duration='240' where uid='T2'"));
    dock()->model()->reloadItemWithUID("T2", false);
    // For the maps the expected text equals the one already shown, so the comparison below would
    // pass at once. Processing the events first gives a wrong update the chance to arrive.
    QCoreApplication::processEvents();
    QTRY_COMPARE(totalsOf(bar.get()), edited);
    // The tree list counts T2 again, and with the 240 minutes written above, not the 120 it had
    // when the map was opened.
    dock()->viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
    QCOMPARE(totalsOf(bar.get()), QString("Duration: 05:00h Progress: 90 %"));
    bar->setParent(nullptr);
}

void TestTaskListController::segmentDropsReschedule_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("durations");
    QTest::addColumn<bool>("ours");
    // How many undo records the drop has to make, one for each task moved; 0 stands for a drop
    // that is ignored.
    QTest::addColumn<int>("records");
    QTest::newRow("three tasks on a date bucket") << "INTERNAL REVIEW NEXT STEPS" << false << true << 3;
    QTest::newRow("three tasks on a duration bucket") << "INTERNAL REVIEW DURATION" << true << true << 3;
    // The bucket has to be of the kind the list is showing, so a drop on a date bucket does
    // nothing here although the drag is the program's own.
    QTest::newRow("a date bucket while durations are shown") << "INTERNAL REVIEW DURATION" << false << true << 0;
    QTest::newRow("a drag of another program") << "INTERNAL REVIEW NEXT STEPS" << false << false << 0;
}

void TestTaskListController::segmentDropsReschedule()
{
    QFETCH(QString, list);
    QFETCH(bool, durations);
    QFETCH(bool, ours);
    QFETCH(int, records);
    const QStringList uids { "T1", "T2", "T3" };
    for (const QString &uid : uids)
        task(uid, "P1", { { "review_dt", Fixture::stored(QDateTime::currentDateTime()) }, { "duration", "15" } });
    QVERIFY(show(list, 2));
    // The drop event only keeps a pointer to this data and does not own it, so it must stay until
    // the drop is handled and is deleted at the end of the test.
    auto *mime = new QMimeData;
    mime->setData("xa-action", "MOVE TASKS");
    // The count is sent as text and the uids under numbered keys from 0, so 3 goes with xa-uid-0
    // to xa-uid-2.
    mime->setData("xa-uidcount", "3");
    for (int i = 0; i < uids.size(); ++i)
        mime->setData(QStringLiteral("xa-uid-%1").arg(i), uids.at(i).toUtf8());
    QDropEvent event(QPointF(), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Declared outside the condition so that it lasts until after the drop. The drag data is the
    // same in every row; whether this scope exists is all that marks a drag as the program's own.
    std::unique_ptr<LocalDragOrigin::Scope> scope;
    if (ours)
        scope = std::make_unique<LocalDragOrigin::Scope>(uids);
    qRegisterMetaType<UndoRedoObject *>();
    QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
    if (durations)
        dock()->moveDropItemToDurationSegment(&event, 1);
    else
        dock()->moveDropItemToDateSegment(&event, 1);
    QCOMPARE(undo.size(), records);
    // Collects the new values without duplicates: three tasks dropped on one bucket must all get
    // the same value, so three records leave one entry, and no records leave none.
    QSet<QString> newValues;
    for (const QList<QVariant> &signal : undo) {
        auto *record = signal.at(0).value<UndoRedoObject *>();
        QCOMPARE(record->action(), 7);
        QCOMPARE(record->field(), durations ? QStringLiteral("duration") : QStringLiteral("review_dt"));
        newValues.insert(record->newValue().toString());
    }
    QCOMPARE(newValues.size(), records ? 1 : 0);
    delete mime;
}

PLUMDECK_TEST_MAIN(TestTaskListController)
#include "tst_tasklistcontroller.moc"
