#include "headlessmainwindow.h"
#include "mainwindowlistchecks.h"
#include "refusedread.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "localdragorigin.h"
#include "mainwindowqmlintegrated.h"
#include "testdatabase.h"
#include "xahelper.h"
#include "xaqmlhelper.h"
#include "projectlistmodel.h"
#include "windowstaskbar.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QtTest>

#include <functional>

using TestDatabase::run;
using ListRows::task;
using ListRows::valueOf;

namespace {
QString text(const QString &sql, const QVariantList &binds = {})
{
    return TestDatabase::value(sql, binds).toString();
}

// R: a task repeating daily, started three days ago at 9:00, in P1.
void dailyTaskSinceThreeDays()
{
    const QDateTime start(QDate::currentDate().addDays(-3), QTime(9, 0));
    task("R", "P1", QString(), "repeat", "d01");
    run("update aiitems set start_dt=?, review_dt=? where uid='R'",
        { XAHelper::toStoredDateTimeText(start), XAHelper::toStoredDateTimeText(start) });
}

// What a step may change about a task: its stored row, its contexts and the occurrences stored
// for it. The moment a task went to the trash is left out: putting it there again is a new moment.
QStringList stateOf(const QString &uid)
{
    QStringList state;
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select * from aiitems where uid=?"));
    query.addBindValue(uid);
    if (query.exec() && query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QString name = record.fieldName(i);
            QString value = query.value(i).toString();
            // Not deleted is written as 0 by some paths and as null by others.
            if (name == QLatin1String("deleted_flag") && value == QLatin1String("0"))
                value.clear();
            if (name != QLatin1String("id") && name != QLatin1String("deleted_dt"))
                state << name + QLatin1Char('=') + value;
        }
    }
    state << QStringLiteral("contexts=")
            + QString::number(TestDatabase::count("aiitemcontext", "itemuid=? and coalesce(deleted_flag, 0)=0", { uid }))
          << QStringLiteral("occurrences=")
            + QString::number(TestDatabase::count("aiitems", "repeat_super_uid=?", { uid }));
    return state;
}

// The states of several tasks, in the given order, as one text.
QString statesOf(const QStringList &uids)
{
    QStringList states;
    for (const QString &uid : uids)
        states << stateOf(uid).join(' ');
    return states.join('\n');
}

int changeRows(const QString &uid)
{
    return TestDatabase::count("aisynclog", "uid=? and tablename='aiitems'", { uid });
}

// The first row of the task in the list, at any depth; with occurrence, the first that stands for
// one of its occurrences.
QModelIndex firstRowOf(ActionModel *model, const QString &uid, bool occurrence)
{
    const int repeatDate = ActionModel::getColumnForFieldName("repeat_dt");
    QModelIndexList parents { QModelIndex() };
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex row = model->index(i, 0, parent);
            if (row.sibling(i, 2).data().toString() == uid
                && (!occurrence || !row.sibling(i, repeatDate).data(Qt::EditRole).toString().isEmpty()))
                return row;
            parents << row;
        }
    }
    return QModelIndex();
}
}

// Each undoable command of the task list run as the user runs it, then undone and redone through
// the main window: the task stands as before, then as after, and each step is in the change log.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void undoAndRedoOfEachCommand_data();
    void undoAndRedoOfEachCommand();
    void undoOfAnOccurrenceCompletionGivesTheSeriesBack_data();
    void undoOfAnOccurrenceCompletionGivesTheSeriesBack();
    void undoOfARescheduledOccurrenceRow();
    void undoOfADeletedOccurrenceRow();
    void occurrenceDroppedOnADayMovesThatOccurrence_data();
    void occurrenceDroppedOnADayMovesThatOccurrence();
    void occurrenceStepsMoveTheBadge_data();
    void occurrenceStepsMoveTheBadge();
    void refusedRedoOfAnOccurrenceIsTold_data();
    void refusedRedoOfAnOccurrenceIsTold();
    void refusedStepOfARestoredSubtaskLeavesItAsItWas_data();
    void refusedStepOfARestoredSubtaskLeavesItAsItWas();
    void undoKeepsANewerChange_data();
    void undoKeepsANewerChange();
    void undoOfASelectionDroppedIntoAnotherProject_data();
    void undoOfASelectionDroppedIntoAnotherProject();
    void dropWithoutTheOldPlacesIsRefused_data();
    void dropWithoutTheOldPlacesIsRefused();
    void moveWithoutTheOldParentIsRefused_data();
    void moveWithoutTheOldParentIsRefused();
    void changeWithoutTheOldValueIsRefused_data();
    void changeWithoutTheOldValueIsRefused();
    void stepsOnATaskFollowTheRow_data();
    void stepsOnATaskFollowTheRow();
    void undoOfADeletionReadsTheListOnce();
    void movesFollowTheRow_data();
    void movesFollowTheRow();

private:
    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    AIActionMapWidget *map() const { return dock()->mapWidget(); }
    QModelIndex rowOf(const QString &uid) const { return dock()->model()->indexForUID(uid, QString()); }
    void runOnT(const QString &command);
    void dropIntoList(const QStringList &uids);

    MainWindowQMLIntegrated *m_controller = nullptr;
    int m_answer = XAQMLHelper::CancelButton;
    QList<XAQMLHelper::DialogTexts> m_asked;
};

void TestUndoHistory::initTestCase()
{
    QVERIFY(!TestDatabase::openFreshSQLite("undohistory").isEmpty());
    qRegisterMetaType<ActionModel *>();
    QSettings settings;
    settings.setValue("updateCheckFrequency", 0);
    settings.setValue("enableWiFiServer", 0);
    settings.sync();
    for (const char *project : { "P1", "P2" })
        QVERIFY(run("insert into aiprojects (uid, name, publish_flag, deleted_flag, runstatus) values (?, ?, '0', 0, 0)",
                    { project, project }));
    for (const char *context : { "C1", "C2" })
        QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values (?, ?, 0)", { context, context }));
    XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
        m_asked << texts;
        return m_answer;
    });
    m_controller = HeadlessMainWindow::start();
    QVERIFY(dock());
}

void TestUndoHistory::cleanupTestCase()
{
    XAQMLHelper::setNativeDialogFunction(nullptr);
}

void TestUndoHistory::init()
{
    m_asked.clear();
    m_answer = XAQMLHelper::CancelButton;
    run("delete from aiitems");
    run("delete from aiitemcontext");
}

// Runs an undoable command on the task T of P1 as the user runs it.
void TestUndoHistory::runOnT(const QString &command)
{
    if (command == "complete") {
        map()->completeItemAtIndex(rowOf("T"));
    } else if (command == "reopen") {
        map()->uncompleteItemAtIndex(rowOf("T"));
    } else if (command == "toggle") {
        map()->toggleCompletedForIndex(rowOf("T"));
    } else if (command == "delete") {
        m_answer = XAQMLHelper::ConfirmButton; // its subtask goes along
        map()->deleteItem("T");
    } else if (command == "restore") {
        map()->undeleteItem("T");
    } else if (command == "review date") {
        dock()->updateReviewDate(rowOf("T"), QDateTime(QDate(2026, 6, 3), QTime(8, 15), Qt::UTC), true);
    } else if (command.startsWith("inspector")) {
        // The inspector edits the one selected task.
        QItemSelectionModel *selection = map()->selectionModel();
        selection->clear();
        selection->select(rowOf("T"), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(rowOf("T"), QItemSelectionModel::NoUpdate);
        if (command == "inspector review date")
            map()->reviewDatePickerSetDate(2026, 6, 3, 8, 15);
        else if (command == "inspector review tumbler")
            map()->reviewDatePickerTumblerSetDate(map()->dayPickerMaxDelta() + 2, 8, 15);
        else
            map()->reviewDatePickerClearDate();
    } else if (command == "move to project") {
        map()->moveAIItemToAIProject("T", "P2", "P1");
    } else {
        const LocalDragOrigin::Scope ours(QStringList { "T" });
        const QDateTime day(QDate(2026, 6, 5), QTime(0, 0));
        if (command == "date bucket")
            map()->dropItemListOnSidebar(day, day, -1, -1, { "T" });
        else if (command == "someday bucket")
            map()->dropItemListOnSidebar(QDateTime(), QDateTime(), 0, 0, { "T" });
        else if (command == "duration bucket")
            map()->dropItemListOnSidebar(QDateTime(), QDateTime(), 15, 30, { "T" });
        else if (command == "drop on library")
            map()->dropItemOnMap(-1, -1, nullptr, "T", "P2");
        else if (command == "selection on library")
            map()->dropMultiSelectionUIDsOnMap(-1, -1, "1", { "T" }, "P2");
    }
}

// Tasks of this program dropped onto the list shown, as a drag from the list or the library ends.
void TestUndoHistory::dropIntoList(const QStringList &uids)
{
    QMimeData mime;
    mime.setData("xa-action", "MOVE TASKS");
    mime.setData("xa-uidcount", QByteArray::number(uids.size()));
    for (int i = 0; i < uids.size(); ++i)
        mime.setData(QStringLiteral("xa-uid-%1").arg(i), uids.at(i).toUtf8());
    QDropEvent event(QPointF(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    dock()->addNewDropItem(&event, true);
}

void TestUndoHistory::undoAndRedoOfEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("topLevel"); // T at the top level of P1, else under PARENT
    QTest::addColumn<QString>("column"); // a column the command must change
    QTest::addColumn<bool>("elsewhere"); // undone and redone while another list is shown
    QTest::newRow("complete") << "complete" << false << "completed_dt" << false;
    QTest::newRow("complete, undone elsewhere") << "complete" << false << "completed_dt" << true;
    QTest::newRow("reopen") << "reopen" << false << "completed_dt" << false;
    QTest::newRow("toggle completed") << "toggle" << false << "completed_dt" << false;
    QTest::newRow("delete") << "delete" << false << "deleted_flag" << false;
    QTest::newRow("delete, undone elsewhere") << "delete" << false << "deleted_flag" << true;
    QTest::newRow("restore from the trash") << "restore" << false << "deleted_flag" << false;
    QTest::newRow("restore from the trash, undone elsewhere") << "restore" << false << "deleted_flag" << true;
    QTest::newRow("review date of a row") << "review date" << false << "review_dt" << false;
    QTest::newRow("review date in the inspector") << "inspector review date" << false << "review_dt" << false;
    QTest::newRow("review date in the inspector's tumbler") << "inspector review tumbler" << false << "review_dt"
                                                            << false;
    QTest::newRow("review date cleared in the inspector") << "inspector review clear" << false << "review_dt" << false;
    QTest::newRow("drop on a date bucket") << "date bucket" << false << "review_dt" << false;
    QTest::newRow("drop on the someday bucket") << "someday bucket" << false << "review_dt" << false;
    QTest::newRow("drop on a duration bucket") << "duration bucket" << false << "duration" << false;
    QTest::newRow("move to another project") << "move to project" << false << "aiprojects_uid" << false;
    QTest::newRow("move to another project from the top") << "move to project" << true << "aiprojects_uid" << false;
    QTest::newRow("move to another project, undone elsewhere") << "move to project" << true << "aiprojects_uid"
                                                                << true;
    QTest::newRow("drop on a library row") << "drop on library" << false << "aiprojects_uid" << false;
    QTest::newRow("drop on a library row from the top") << "drop on library" << true << "aiprojects_uid" << false;
    QTest::newRow("selection dropped on a library row") << "selection on library" << false << "aiprojects_uid"
                                                        << false;
    QTest::newRow("selection dropped on a library row from the top") << "selection on library" << true
                                                                      << "aiprojects_uid" << false;
}

void TestUndoHistory::undoAndRedoOfEachCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, topLevel);
    QFETCH(QString, column);
    QFETCH(bool, elsewhere);
    // T has a context, a review date with its time, a duration and a subtask.
    task("PARENT", "P1");
    task("T", "P1", topLevel ? QString() : "PARENT", "review_dt", "2026-06-01 14:30:00 +0000");
    run("update aiitems set duration='45', priority=3, flagged=1 where uid='T'");
    // A deletion that takes subtasks along cannot be undone: the deleted task has none.
    if (command != "delete")
        task("SUB", "P1", "T");
    task("OTHER", "P1");
    run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC1', 'T', 'C1', '', 0)");
    if (command == "reopen" || command == "toggle")
        run("update aiitems set completed_dt='2026-05-01 10:00:00 +0000' where uid='T'");
    if (command == "restore")
        run("update aiitems set deleted_flag=1, deleted_dt='2026-05-02 10:00:00 +0000' where uid in ('T', 'SUB')");
    m_controller->goToProject(command == "restore" ? "GLOBAL DELETED" : "P1");
    QVERIFY(rowOf("T").isValid());

    const QStringList subtaskBefore = stateOf("SUB");
    const QStringList before = stateOf("T");
    const int undoBefore = m_controller->undoCount();
    runOnT(command);
    QTRY_VERIFY(m_controller->undoCount() > undoBefore);
    QTRY_VERIFY(stateOf("T").filter(column + '=') != before.filter(column + '='));
    const QStringList after = stateOf("T");
    QVERIFY2(after.filter(column + '=') != before.filter(column + '='), qPrintable(after.join(' ')));

    if (elsewhere)
        m_controller->goToInbox();
    const QStringList subtaskAfter = stateOf("SUB");
    const int subtaskLogged = changeRows("SUB");
    int logged = changeRows("T");
    const int asked = m_asked.size();
    m_controller->undo();
    QCOMPARE(stateOf("T").join(' '), before.join(' '));
    QCOMPARE(stateOf("SUB").join(' '), subtaskBefore.join(' '));
    QVERIFY(changeRows("T") > logged);
    // A subtask that went along came back with its own change-log row.
    if (subtaskAfter != subtaskBefore)
        QVERIFY(changeRows("SUB") > subtaskLogged);

    // A change the history does not hold comes between: the redo still gives the state after.
    QVERIFY(dock()->model()->setValueForUID("OTHER", "name", "Renamed"));
    logged = changeRows("T");
    m_controller->redo();
    QCOMPARE(stateOf("T"), after);
    QVERIFY(changeRows("T") > logged);
    m_controller->undo();
    QCOMPARE(stateOf("T"), before);
    // Nobody is told of anything (a notice comes a moment later).
    QTest::qWait(20);
    QCOMPARE(m_asked.size(), asked);
}

void TestUndoHistory::undoOfAnOccurrenceCompletionGivesTheSeriesBack_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("since"); // a change to the stored occurrence before the undo
    QTest::newRow("the repeating task's row, its project") << "P1" << "";
    QTest::newRow("an occurrence's row, a review list") << "next steps" << "";
    QTest::newRow("renamed since") << "P1" << "update aiitems set name='Watered twice'";
    QTest::newRow("note written since") << "next steps" << "update aiitems set comment='Used the rain water'";
    QTest::newRow("context given since")
        << "P1" << "insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC2', ?, 'C2', '', 0)";
}

// Completing an occurrence of a repeating task stores that occurrence completed; its undo takes
// the stored occurrence away again, so the task stands for the same occurrences as before.
void TestUndoHistory::undoOfAnOccurrenceCompletionGivesTheSeriesBack()
{
    QFETCH(QString, list);
    QFETCH(QString, since);
    dailyTaskSinceThreeDays();
    run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC1', 'R', 'C1', '', 0)");
    MainWindowListChecks(m_controller).goTo(list);
    ActionModel *model = dock()->model();
    const QString open = model->currentOpenOccurrenceForUID("R");
    QVERIFY(!open.isEmpty());
    // The row completed: the repeating task's own, or the first occurrence the list shows.
    QModelIndex row;
    QTRY_VERIFY((row = firstRowOf(dock()->model(), "R", list != "P1")).isValid());
    const QString shown = row.sibling(row.row(), ActionModel::getColumnForFieldName("repeat_dt")).data(Qt::EditRole).toString();
    const QString occurrence = shown.isEmpty() ? open : shown;
    const QStringList series = stateOf("R");
    const int tasks = TestDatabase::count("aiitems");
    const int assignments = TestDatabase::count("aiitemcontext");

    m_answer = XAQMLHelper::ConfirmButton; // "Complete Occurrence"
    map()->completeItemAtIndex(row);
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    QVERIFY(!instance.isEmpty());
    QCOMPARE(valueOf(instance, "repeat_dt"), occurrence);
    QVERIFY(!valueOf(instance, "completed_dt").isEmpty());

    if (!since.isEmpty()) {
        // What the user gave the occurrence since stays: it is only opened again.
        QVERIFY(run(since + (since.startsWith("update") ? " where uid=?" : QString()), { instance }));
        const QStringList kept = stateOf(instance).filter(QRegularExpression("^(name|comment|contexts)="));
        m_controller->undo();
        QCOMPARE(stateOf(instance).filter(QRegularExpression("^(name|comment|contexts)=")), kept);
        QVERIFY(valueOf(instance, "completed_dt").isEmpty());
        return;
    }
    m_controller->undo();
    QCOMPARE(stateOf("R"), series);
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
    QCOMPARE(TestDatabase::count("aiitemcontext"), assignments);
    QCOMPARE(dock()->model()->currentOpenOccurrenceForUID("R"), open);
    // A peer that had the occurrence is told it is gone.
    QCOMPARE(TestDatabase::count("aisynclog", "uid=? and tablename='aiitems' and changetype='DELETE'", { instance }), 1);

    m_controller->redo();
    const QString again = text("select uid from aiitems where repeat_super_uid='R'");
    QCOMPARE(valueOf(again, "repeat_dt"), occurrence);
    QVERIFY(!valueOf(again, "completed_dt").isEmpty());
    m_controller->undo();
    QCOMPARE(stateOf("R"), series);
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
}

// A review list shows a repeating task once per occurrence; rescheduling such a row and undoing
// it gives the repeating task back its own stored review date, not the occurrence's.
void TestUndoHistory::undoOfARescheduledOccurrenceRow()
{
    const QDate today = QDate::currentDate();
    dailyTaskSinceThreeDays();
    MainWindowListChecks(m_controller).goTo("next steps");
    QModelIndex row;
    QTRY_VERIFY((row = firstRowOf(dock()->model(), "R", true)).isValid());
    const QStringList before = stateOf("R");
    const int undoBefore = m_controller->undoCount();
    dock()->updateReviewDate(row, QDateTime(today.addDays(5), QTime(9, 0)), true);
    QCOMPARE(m_controller->undoCount(), undoBefore + 1);
    const QStringList after = stateOf("R");
    m_controller->undo();
    QCOMPARE(stateOf("R"), before);
    m_controller->redo();
    QCOMPARE(stateOf("R"), after);
}

// Deleting an occurrence row of a review list stores that occurrence deleted, so the series skips
// it; its undo takes the stored occurrence away again (the series shows it once more, and no
// task of its own appears under the repeating task), and its redo skips it again.
void TestUndoHistory::undoOfADeletedOccurrenceRow()
{
    dailyTaskSinceThreeDays();
    MainWindowListChecks(m_controller).goTo("next steps");
    QModelIndex row;
    QTRY_VERIFY((row = firstRowOf(dock()->model(), "R", true)).isValid());
    const QString occurrence
        = row.sibling(row.row(), ActionModel::getColumnForFieldName("repeat_dt")).data(Qt::EditRole).toString();
    QVERIFY(!occurrence.isEmpty());
    const QStringList series = stateOf("R");
    const int tasks = TestDatabase::count("aiitems");

    map()->deleteItemAtIndex(row);
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    QVERIFY(!instance.isEmpty());
    QCOMPARE(valueOf(instance, "repeat_dt"), occurrence);
    QCOMPARE(valueOf(instance, "deleted_flag"), QStringLiteral("1"));

    m_controller->undo();
    QCOMPARE(stateOf("R"), series);
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
    QTRY_VERIFY(firstRowOf(dock()->model(), "R", true).isValid());

    m_controller->redo();
    const QString again = text("select uid from aiitems where repeat_super_uid='R'");
    QCOMPARE(valueOf(again, "repeat_dt"), occurrence);
    QCOMPARE(valueOf(again, "deleted_flag"), QStringLiteral("1"));
    m_controller->undo();
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
}

void TestUndoHistory::occurrenceDroppedOnADayMovesThatOccurrence_data()
{
    QTest::addColumn<bool>("several"); // dropped as a selection, else as the one row dragged
    QTest::newRow("the row dragged") << false;
    QTest::newRow("a selection") << true;
}

// An occurrence row of a review list dropped on another day of the filter bar is stored as a task
// of its own on that day; the repeating task keeps its dates. The undo and the redo move that
// stored occurrence back and again.
void TestUndoHistory::occurrenceDroppedOnADayMovesThatOccurrence()
{
    QFETCH(bool, several);
    dailyTaskSinceThreeDays();
    MainWindowListChecks(m_controller).goTo("next steps");
    QTRY_VERIFY(firstRowOf(dock()->model(), "R", true).isValid());
    // The repeating task's own dates.
    const auto seriesDates = [] { return valueOf("R", "review_dt") + '|' + valueOf("R", "start_dt"); };
    const QString series = seriesDates();
    const QDate day = QDate::currentDate().addDays(5);
    {
        const LocalDragOrigin::Scope ours(QStringList { "R" });
        if (several)
            map()->dropItemListOnSidebar(QDateTime(day, QTime()), QDateTime(day, QTime()), -1, -1, { "R" }, true);
        else
            map()->dropItemOnSidebar(QDateTime(day, QTime()), QDateTime(day, QTime()), -1, -1, "R", "P1");
    }
    const QString instance = text("select uid from aiitems where repeat_super_uid='R'");
    QVERIFY(!instance.isEmpty());
    const auto reviewOf = [](const QString &uid) {
        return XAHelper::sqlStringToDateTime(valueOf(uid, "review_dt")).toLocalTime();
    };
    QCOMPARE(reviewOf(instance), QDateTime(day, QTime(9, 0)));
    QCOMPARE(seriesDates(), series);
    m_controller->undo();
    QCOMPARE(valueOf(instance, "review_dt"), valueOf(instance, "repeat_dt"));
    QCOMPARE(seriesDates(), series);
    m_controller->redo();
    QCOMPARE(reviewOf(instance), QDateTime(day, QTime(9, 0)));
    QCOMPARE(seriesDates(), series);
}

void TestUndoHistory::occurrenceStepsMoveTheBadge_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("deletion") << "delete";
    QTest::newRow("completion") << "complete";
}

// Today's occurrence of a repeating task deleted or completed, the step undone and redone: the
// badge (and with it the reminders and My Day, which follow on the same path) and the Trash show
// what counting the library again shows.
void TestUndoHistory::occurrenceStepsMoveTheBadge()
{
    QFETCH(QString, command);
    QSettings().setValue("appIconBadge", 1);
    const auto guard = qScopeGuard([] { QSettings().remove("appIconBadge"); });
    dailyTaskSinceThreeDays();
    m_controller->reloadAfterSync();
    MainWindowListChecks checks(m_controller);
    checks.goTo("next steps");
    QModelIndex row;
    QTRY_VERIFY((row = firstRowOf(dock()->model(), "R", true)).isValid());
    const QDate today = QDate::currentDate();
    const auto dueToday = [this, today] {
        return dock()->model()->getCountForModel(QString(), "INTERNAL REVIEW NEXT STEPS", 0, 0, QString(),
                                                 QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59)), 7, 1,
                                                 0, QString(), QString(), -1, -1);
    };
    const auto trashShown = [this] {
        ProjectListModel *model = map()->projectModel();
        return model->data(model->indexForUID("GLOBAL DELETED"), ProjectListModel::CountRole).toString();
    };
    WindowsTaskBar *taskBar = m_controller->taskBar();
    QTRY_COMPARE(taskBar->badge(), 1);
    m_answer = XAQMLHelper::ConfirmButton;
    if (command == "delete")
        map()->deleteItemAtIndex(row);
    else
        map()->completeItemAtIndex(row);
    const struct
    {
        const char *name;
        std::function<void()> step;
        int badge;
    } steps[] = {
        { "the command", [] {}, 0 },
        { "undone", [this] { m_controller->undo(); }, 1 },
        { "redone", [this] { m_controller->redo(); }, 0 },
        { "undone again", [this] { m_controller->undo(); }, 1 },
    };
    for (const auto &step : steps) {
        step.step();
        QTRY_VERIFY2_WITH_TIMEOUT(taskBar->badge() == step.badge,
                                  qPrintable(QStringLiteral("%1: %2").arg(step.name).arg(taskBar->badge())), 2000);
        QCOMPARE(dueToday(), step.badge);
        QTRY_COMPARE_WITH_TIMEOUT(trashShown(), ProjectListModel::countItemsForProject("GLOBAL DELETED", 0), 2000);
    }
}

void TestUndoHistory::refusedRedoOfAnOccurrenceIsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("completion") << "complete";
    QTest::newRow("deletion") << "delete";
}

// A redo that must store its occurrence again, refused by the database, is told; nothing of it
// is stored and it stays to be redone.
void TestUndoHistory::refusedRedoOfAnOccurrenceIsTold()
{
    QFETCH(QString, command);
    dailyTaskSinceThreeDays();
    MainWindowListChecks(m_controller).goTo("next steps");
    QModelIndex row;
    QTRY_VERIFY((row = firstRowOf(dock()->model(), "R", true)).isValid());
    m_answer = XAQMLHelper::ConfirmButton;
    if (command == "complete")
        map()->completeItemAtIndex(row);
    else
        map()->deleteItemAtIndex(row);
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 1);
    m_controller->undo();
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 0);
    const QStringList series = stateOf("R");
    const int redoBefore = m_controller->redoCount();
    QVERIFY(run("create trigger refuse_instance before insert on aiitems when new.repeat_super_uid='R' "
                "begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_instance"); });
    m_asked.clear();

    m_controller->redo();
    // The refusal is told after the failed write.
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(TestDatabase::count("aiitems", "repeat_super_uid='R'"), 0);
    QCOMPARE(stateOf("R"), series);
    QCOMPARE(m_controller->redoCount(), redoBefore);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
}

void TestUndoHistory::refusedStepOfARestoredSubtaskLeavesItAsItWas_data()
{
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("refused"); // the step's second write, refused by the database
    QTest::newRow("undo: back under the parent") << false << "new.super_uid = 'PARENT'";
    QTest::newRow("redo: out of the trash") << true << "old.deleted_flag = 1 and coalesce(new.deleted_flag, 0) = 0";
}

// The undo or redo of a restore of a subtask writes its parent and its trash mark: a refused
// second write takes the first one back with its change-log row, the step stays where it was and
// the user is told.
void TestUndoHistory::refusedStepOfARestoredSubtaskLeavesItAsItWas()
{
    QFETCH(bool, redo);
    QFETCH(QString, refused);
    task("PARENT", "P1");
    task("T", "P1", "PARENT");
    run("update aiitems set deleted_flag=1, deleted_dt='2026-05-02 10:00:00 +0000' where uid='T'");
    m_controller->goToProject("GLOBAL DELETED");
    QVERIFY(rowOf("T").isValid());
    const int undoBefore = m_controller->undoCount();
    map()->undeleteItem("T");
    QTRY_COMPARE(m_controller->undoCount(), undoBefore + 1);
    QCOMPARE(valueOf("T", "super_uid"), QString());
    if (redo)
        m_controller->undo();
    const QStringList before = stateOf("T");
    const int logged = changeRows("T");
    const int undoCount = m_controller->undoCount();
    const int redoCount = m_controller->redoCount();
    QVERIFY(run("create trigger refuse_step before update on aiitems when " + refused
                + " begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger refuse_step"); });
    m_asked.clear();

    if (redo)
        m_controller->redo();
    else
        m_controller->undo();
    QCOMPARE(stateOf("T"), before);
    QCOMPARE(changeRows("T"), logged);
    QCOMPARE(m_controller->undoCount(), undoCount);
    QCOMPARE(m_controller->redoCount(), redoCount);
    // The Trash shows the task while it stands in it.
    QCOMPARE(rowOf("T").isValid(), redo);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
}

void TestUndoHistory::undoKeepsANewerChange_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("newer"); // the change a sync or another window made since
    QTest::newRow("review date") << "date bucket" << "update aiitems set review_dt='2026-07-09 11:00:00 +0000'";
    QTest::newRow("review date cleared") << "date bucket" << "update aiitems set review_dt=null";
    QTest::newRow("duration") << "duration bucket" << "update aiitems set duration=90";
    QTest::newRow("parent") << "move" << "update aiitems set super_uid='OTHER'";
    QTest::newRow("project") << "move to project" << "update aiitems set aiprojects_uid='P1', super_uid=null";
    QTest::newRow("task removed") << "duration bucket" << "delete from aiitems";
    // Emptying the trash leaves its tasks stored, purged.
    QTest::newRow("review date, trash emptied") << "date bucket" << "update aiitems set deleted_flag=2";
    QTest::newRow("completion, task removed") << "complete" << "delete from aiitems";
    QTest::newRow("reopening, task removed") << "reopen" << "delete from aiitems";
    QTest::newRow("deletion, trash emptied") << "delete" << "update aiitems set deleted_flag=2";
    QTest::newRow("old parent removed") << "move" << "delete from aiitems where uid='PARENT'";
    QTest::newRow("old parent in the trash") << "move to project" << "update aiitems set deleted_flag=1 where uid='PARENT'";
}

// A step whose field a sync or another window changed since is not replayed over that change: the
// newer value stays, the user is told, and the history goes on with the steps before it. So for a
// task removed or purged with the trash since (it would come back, or the history stuck on it) and
// for a parent gone since (the task would stand under it in no list).
void TestUndoHistory::undoKeepsANewerChange()
{
    QFETCH(QString, command);
    QFETCH(QString, newer);
    task("PARENT", "P1");
    task("OTHER", "P1");
    task("EARLIER", "P1", QString(), "duration", "5");
    task("T", "P1", "PARENT", "review_dt", "2026-06-01 14:30:00 +0000");
    run("update aiitems set duration='45' where uid='T'");
    if (command == "reopen")
        run("update aiitems set completed_dt='2026-05-01 10:00:00 +0000' where uid='T'");
    m_controller->goToProject("P1");
    // An earlier step of another task, which the next undo reaches.
    {
        const LocalDragOrigin::Scope ours(QStringList { "EARLIER" });
        map()->dropItemListOnSidebar(QDateTime(), QDateTime(), 15, 20, { "EARLIER" });
    }
    QCOMPARE(valueOf("EARLIER", "duration"), QString("20"));
    const int undoBefore = m_controller->undoCount();
    {
        const LocalDragOrigin::Scope ours(QStringList { "T" });
        if (command == "date bucket")
            map()->dropItemListOnSidebar(QDateTime(QDate(2026, 6, 5), QTime()), QDateTime(QDate(2026, 6, 5), QTime()),
                                         -1, -1, { "T" });
        else if (command == "duration bucket")
            map()->dropItemListOnSidebar(QDateTime(), QDateTime(), 15, 30, { "T" });
        else if (command == "move")
            map()->dropItemOnMap(-1, -1, nullptr, "T", "P2");
        else
            runOnT(command);
    }
    QTRY_COMPARE(m_controller->undoCount(), undoBefore + 1);
    QVERIFY(run(newer.contains(" where ") ? newer : newer + " where uid='T'"));
    const QStringList changed = stateOf("T");

    m_controller->undo();
    QCOMPARE(stateOf("T"), changed);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("The task was changed since."));
    // The list shows the task as it stands now.
    if (command == "duration bucket" && rowOf("T").isValid()) {
        const QModelIndex row = rowOf("T");
        QCOMPARE(row.sibling(row.row(), ActionModel::getColumnForFieldName("duration")).data(Qt::EditRole).toString(),
                 QString("90"));
    }
    QCOMPARE(m_controller->undoCount(), undoBefore);
    m_controller->redo();
    QCOMPARE(stateOf("T"), changed);
    // The step before is undone as usual.
    m_controller->undo();
    QCOMPARE(valueOf("EARLIER", "duration"), QString("5"));
    QCOMPARE(stateOf("T"), changed);
}

void TestUndoHistory::undoOfASelectionDroppedIntoAnotherProject_data()
{
    QTest::addColumn<QString>("firstParent"); // T1's parent in P1; T2 stands at the top
    QTest::newRow("tasks from the top of their project") << "";
    QTest::newRow("a subtask and a task from the top") << "PARENT";
}

// Several selected tasks dropped into the list of another project: the undo gives each its project
// and parent back (the subtask of one with it), the redo moves them again.
void TestUndoHistory::undoOfASelectionDroppedIntoAnotherProject()
{
    QFETCH(QString, firstParent);
    task("PARENT", "P1");
    task("T1", "P1", firstParent);
    task("T2", "P1");
    task("SUB", "P1", "T2");
    task("THERE", "P2");
    m_controller->goToProject("P2");
    const QStringList moved { "T1", "T2", "SUB" };
    const QString before = statesOf(moved);
    const int undoBefore = m_controller->undoCount();
    {
        const LocalDragOrigin::Scope ours(QStringList { "T1", "T2" });
        dropIntoList({ "T1", "T2" });
    }
    QCOMPARE(m_controller->undoCount(), undoBefore + 1);
    for (const QString &uid : moved)
        QCOMPARE(valueOf(uid, "aiprojects_uid"), QString("P2"));
    const QString after = statesOf(moved);

    m_controller->undo();
    QCOMPARE(statesOf(moved), before);
    m_controller->redo();
    QCOMPARE(statesOf(moved), after);
    QCOMPARE(m_asked.size(), 0);
}

void TestUndoHistory::dropWithoutTheOldPlacesIsRefused_data()
{
    QTest::addColumn<bool>("onLibrary");
    QTest::newRow("into the list of another project") << false;
    QTest::newRow("onto another project in the library") << true;
}

// Tasks whose parents and projects cannot be read before a drop into another project are not
// moved: the undo would put them into no project. The user is told.
void TestUndoHistory::dropWithoutTheOldPlacesIsRefused()
{
    QFETCH(bool, onLibrary);
    task("T1", "P1");
    task("SUB", "P1", "T1");
    task("T2", "P1");
    task("THERE", "P2");
    m_controller->goToProject(onLibrary ? "P1" : "P2");
    const QStringList moved { "T1", "SUB", "T2" };
    const QString before = statesOf(moved);
    const int undoBefore = m_controller->undoCount();
    {
        const LocalDragOrigin::Scope ours(QStringList { "T1", "T2" });
        // The read of the tasks' parents and projects before the move.
        const RefusedRead refused("aiitems", "aiprojects_uid", "super_uid");
        if (onLibrary)
            map()->dropMultiSelectionUIDsOnMap(-1, -1, "2", { "T1", "T2" }, "P2");
        else
            dropIntoList({ "T1", "T2" });
    }
    QCOMPARE(statesOf(moved), before);
    QCOMPARE(m_controller->undoCount(), undoBefore);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
}

void TestUndoHistory::moveWithoutTheOldParentIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("move to another project") << "move to project";
    QTest::newRow("drop on a library row") << "drop on library";
}

// A subtask whose parent cannot be read before it moves into another project is not moved: its
// undo would leave it at the top of the new project. The user is told.
void TestUndoHistory::moveWithoutTheOldParentIsRefused()
{
    QFETCH(QString, command);
    task("PARENT", "P1");
    task("T", "P1", "PARENT");
    m_controller->goToProject("P1");
    const QStringList before = stateOf("T");
    const int logged = changeRows("T");
    const int undoBefore = m_controller->undoCount();
    {
        // The read of the task's parent alone.
        const RefusedRead refused("aiitems", "super_uid", nullptr, RefusedRead::First);
        runOnT(command);
        // The command's move runs a moment later.
        QTRY_COMPARE(m_asked.size(), 1);
    }
    QCOMPARE(stateOf("T"), before);
    QCOMPARE(changeRows("T"), logged);
    QCOMPARE(m_controller->undoCount(), undoBefore);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
}

void TestUndoHistory::changeWithoutTheOldValueIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("column"); // the column the command changes
    QTest::newRow("review date in the inspector") << "inspector review date" << "review_dt";
    QTest::newRow("review date cleared in the inspector") << "inspector review clear" << "review_dt";
    QTest::newRow("selection on a date bucket") << "date bucket" << "review_dt";
    QTest::newRow("selection on a duration bucket") << "duration bucket" << "duration";
    QTest::newRow("task on a date bucket") << "task on date bucket" << "review_dt";
    QTest::newRow("task on a duration bucket") << "task on duration bucket" << "duration";
    QTest::newRow("task on a day of the review list") << "review list" << "review_dt";
    QTest::newRow("task on a duration of the duration list") << "duration list" << "duration";
}

// A date or duration whose value before cannot be read is not changed: its undo would clear what
// the task held. The user is told.
void TestUndoHistory::changeWithoutTheOldValueIsRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, column);
    task("T", "P1", QString(), "review_dt", "2026-06-01 14:30:00 +0000");
    run("update aiitems set duration='45' where uid='T'");
    const bool segment = command.endsWith(QLatin1String(" list"));
    const bool durationList = command == QLatin1String("duration list");
    const QString list = !segment ? "P1" : durationList ? "INTERNAL REVIEW DURATION" : "INTERNAL REVIEW NEXT STEPS";
    m_controller->goToProject(list);
    QTRY_COMPARE(dock()->model()->selectedProjectUID(), list);
    const QString before = valueOf("T", column);
    const int undoBefore = m_controller->undoCount();
    {
        const LocalDragOrigin::Scope ours(QStringList { "T" });
        const QByteArray refusedColumn = column.toLatin1();
        const RefusedRead refused("aiitems", refusedColumn.constData());
        const QDateTime day(QDate(2026, 6, 5), QTime(0, 0));
        if (command == "task on date bucket") {
            map()->dropItemOnSidebar(day, day, -1, -1, "T", "P1");
        } else if (command == "task on duration bucket") {
            map()->dropItemOnSidebar(QDateTime(), QDateTime(), 15, 30, "T", "P1");
        } else if (segment) {
            QMimeData mime;
            mime.setData("xa-action", "MOVE TASKS");
            mime.setData("xa-uidcount", "1");
            mime.setData("xa-uid-0", "T");
            QDropEvent event(QPointF(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            if (durationList)
                dock()->moveDropItemToDurationSegment(&event, 1);
            else
                dock()->moveDropItemToDateSegment(&event, 1);
        } else {
            runOnT(command);
        }
    }
    QCOMPARE(valueOf("T", column), before);
    QCOMPARE(m_controller->undoCount(), undoBefore);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
}

void TestUndoHistory::stepsOnATaskFollowTheRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("column"); // the column the command changes
    QTest::addColumn<bool>("readSince"); // the list was read again between the step and its undo
    QTest::addColumn<int>("readsByUndo"); // the times the list is read again by the undo
    QTest::addColumn<int>("readsByRedo"); // and by the redo after it
    QTest::newRow("completion") << "complete" << "completed_dt" << false << 0 << 0;
    // T stands among the recently completed: open again it leaves them.
    QTest::newRow("reopening") << "reopen" << "completed_dt" << false << 0 << 1;
    QTest::newRow("completion, the list read since") << "complete" << "completed_dt" << true << 1 << 0;
    QTest::newRow("review date") << "review date" << "review_dt" << false << 0 << 0;
    QTest::newRow("drop on a duration bucket") << "duration bucket" << "duration" << false << 0 << 0;
}

// The undo and the redo of a step on one task's own fields change the task's row where it stands,
// as the command did, instead of reading the whole list again; the row shows what is stored. An
// open task among the recently completed is read into its open place.
void TestUndoHistory::stepsOnATaskFollowTheRow()
{
    QFETCH(QString, command);
    QFETCH(QString, column);
    QFETCH(bool, readSince);
    QFETCH(int, readsByUndo);
    QFETCH(int, readsByRedo);
    task("T", "P1", QString(), "review_dt", "2026-06-01 14:30:00 +0000");
    run("update aiitems set duration='45' where uid='T'");
    task("OTHER", "P1");
    if (command == "reopen")
        run("update aiitems set completed_dt='2026-05-01 10:00:00 +0000' where uid='T'");
    m_controller->goToProject("P1");
    QVERIFY(rowOf("T").isValid());
    const QString before = valueOf("T", column);
    const int undoBefore = m_controller->undoCount();
    runOnT(command);
    QTRY_COMPARE(m_controller->undoCount(), undoBefore + 1);
    QTRY_VERIFY(valueOf("T", column) != before);
    const QString after = valueOf("T", column);
    QVERIFY(after != before);
    if (readSince)
        dock()->reloadWithFilterApplied(true, true);
    // The row shows the task as stored; an open one stands outside the recently completed.
    const auto shownAsStored = [this, &column]() {
        const QModelIndex row = rowOf("T");
        const QString shown = row.sibling(row.row(), ActionModel::getColumnForFieldName(column)).data(Qt::EditRole).toString();
        const QString stored = valueOf("T", column);
        const QModelIndex above = row.parent();
        const bool same = column == "duration" ? shown.toDouble() == stored.toDouble()
                                               : XAHelper::sqlStringToDateTime(shown) == XAHelper::sqlStringToDateTime(stored);
        return same
            && (!valueOf("T", "completed_dt").isEmpty()
                || above.sibling(above.row(), 2).data().toString() != ActionModel::recentlyCompletedKey());
    };
    QSignalSpy listRead(dock(), &AIActionDockWidget::actionModelChanged);
    m_controller->undo();
    QCOMPARE(valueOf("T", column), before);
    QCOMPARE(listRead.size(), readsByUndo);
    QVERIFY(shownAsStored());
    listRead.clear();
    m_controller->redo();
    QCOMPARE(valueOf("T", column), after);
    QCOMPARE(listRead.size(), readsByRedo);
    QVERIFY(shownAsStored());
    QVERIFY(rowOf("OTHER").isValid());
}

// A deletion undone after its list was read again brings the task back with one read of the list.
void TestUndoHistory::undoOfADeletionReadsTheListOnce()
{
    task("T", "P1");
    task("OTHER", "P1");
    m_controller->goToProject("P1");
    const int undoBefore = m_controller->undoCount();
    map()->deleteItem("T");
    QTRY_COMPARE(m_controller->undoCount(), undoBefore + 1);
    dock()->reloadWithFilterApplied(true, true);
    QVERIFY(!rowOf("T").isValid());
    QSignalSpy listRead(dock(), &AIActionDockWidget::actionModelChanged);
    m_controller->undo();
    QCOMPARE(valueOf("T", "deleted_flag").toInt(), 0);
    QVERIFY(rowOf("T").isValid());
    QCOMPARE(listRead.size(), 1);
}

void TestUndoHistory::movesFollowTheRow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list"); // the list shown
    QTest::addColumn<bool>("topLevel"); // T at the top level of P1, else under PARENT
    QTest::addColumn<int>("reads"); // the times the list is read again by the step, its undo and its redo each
    const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    QTest::newRow("move to another project") << "move to project" << everything << true << 0;
    QTest::newRow("move of a subtask") << "move to project" << everything << false << 0;
    QTest::newRow("selection dropped on a library row") << "selection on library" << everything << true << 0;
    // The list of the project the tasks leave or come back to is read again, once.
    QTest::newRow("move to another project, in its project's list") << "move to project" << "P1" << true << 1;
    QTest::newRow("selection dropped on a library row, in its project's list") << "selection on library" << "P1"
                                                                                 << true << 1;
}

// A move to another project, its undo and its redo keep the rows where they stand in a list that
// does not choose its tasks by project (Everything), as stored: reading Everything again costs
// seconds in a large library. A list of the project is read again once for each.
void TestUndoHistory::movesFollowTheRow()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    QFETCH(bool, topLevel);
    QFETCH(int, reads);
    task("PARENT", "P1");
    task("T", "P1", topLevel ? QString() : "PARENT");
    task("SUB", "P1", "T");
    task("OTHER", "P2");
    m_controller->goToProject(list);
    QTRY_VERIFY(rowOf("T").isValid());
    const int column = ActionModel::getColumnForFieldName("aiprojects_uid");
    // A task has a row where the list chooses it, and the row shows the project stored.
    const auto shownAsStored = [&]() {
        for (const char *uid : { "T", "SUB" }) {
            const QModelIndex row = rowOf(uid);
            const QString project = valueOf(uid, "aiprojects_uid");
            if (row.isValid() != (list != "P1" || project == "P1")
                || (row.isValid() && row.sibling(row.row(), column).data(Qt::EditRole).toString() != project))
                return false;
        }
        return rowOf("PARENT").isValid();
    };
    // The times the list is read again by a step.
    const auto readsBy = [this](const std::function<void()> &step) {
        QSignalSpy replaced(dock(), &AIActionDockWidget::actionModelChanged);
        QSignalSpy reset(dock()->model(), &QAbstractItemModel::modelReset);
        step();
        return replaced.size() + reset.size();
    };
    const int undoBefore = m_controller->undoCount();
    QCOMPARE(readsBy([&]() {
                 runOnT(command);
                 QTRY_COMPARE(m_controller->undoCount(), undoBefore + 1);
             }),
             reads);
    QCOMPARE(valueOf("T", "aiprojects_uid"), QStringLiteral("P2"));
    QCOMPARE(valueOf("SUB", "aiprojects_uid"), QStringLiteral("P2"));
    QVERIFY(shownAsStored());
    QCOMPARE(readsBy([this]() { m_controller->undo(); }), reads);
    QCOMPARE(valueOf("T", "aiprojects_uid"), QStringLiteral("P1"));
    QCOMPARE(valueOf("SUB", "aiprojects_uid"), QStringLiteral("P1"));
    QCOMPARE(valueOf("T", "super_uid"), topLevel ? QString() : QStringLiteral("PARENT"));
    QVERIFY(shownAsStored());
    QCOMPARE(readsBy([this]() { m_controller->redo(); }), reads);
    QCOMPARE(valueOf("T", "aiprojects_uid"), QStringLiteral("P2"));
    QVERIFY(shownAsStored());
}

PLUMDECK_TEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
