/*
 * Drives an AIActionMapWidget in a MapScene over tasks kept in a SQLite database, and checks what
 * it selects, edits, measures and scrolls, and how rows leave and join the list shown. A typical
 * test writes projects and tasks, shows a list of them, calls the widget as a click or key would,
 * then reads the widget's state and the calls recorded on the scene's items. The selection model
 * answers at once, while nodes and side bar follow later, so those are awaited with the QTRY
 * macros. init() and cleanup() run around each data row, so rows share neither tasks nor view
 * scale, and a warning logged meanwhile fails the row.
 */
#include "mapscene.h"
#include "testenvironment.h"
#include "uiscalesetting.h"

#include <QClipboard>
#include <QQmlContext>
#include <QQmlEngine>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

namespace {
using Style = AIActionMapWidget::XA_MapStyles;
// The modifiers as plain ints, since changeSelectionByIndex() takes an int and the click rows
// carry them as text.
const int kCtrl = int(Qt::ControlModifier);
const int kShift = int(Qt::ShiftModifier);
}

// Selecting tasks on the map by clicks and keys, the keys' other commands, editing titles in
// place with the text commands, and the map's geometry: sizing, scrolling and the view scale.
class TestMapSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeysDoNothingOnAnEmptyMap();
    void selectAllAndDeselect();
    void escape_data();
    void escape();
    void otherKeys();
    void editing();
    void editingIsRefused_data();
    void editingIsRefused();
    void editingARepeatOccurrenceMakesItATask();
    void textCommands_data();
    void textCommands();
    void sizeOfTheMap_data();
    void sizeOfTheMap();
    void scrollingNodesIntoView_data();
    void scrollingNodesIntoView();
    void viewScaleAndMetrics_data();
    void viewScaleAndMetrics();
    void backgroundIsAppliedAgainAtSetUp();
    void previewLinesPerStyle_data();
    void previewLinesPerStyle();
    void wideDevice_data();
    void wideDevice();
    void sizeRequestsWaitForTheStartUp();
    void rootNodeFollowsTheProject();
    void sameModelTwiceReportsEachChangeOnce();
    void swipesEndOnEveryOtherRow();
    void deletedRowLeavesTheMap_data();
    void deletedRowLeavesTheMap();
    void addedRowTakesItsNode_data();
    void addedRowTakesItsNode();

private:
    void makeList();
    // Lives from init() to cleanup(), so that each data row answers for its own warnings.
    WarningCollector *m_warnings = nullptr;
};

void TestMapSelection::initTestCase()
{
    // A failure here ends the run, because Qt Test calls no test function after a failed
    // initTestCase().
    QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapselection")).isEmpty());
}

void TestMapSelection::init()
{
    // The tests reuse fixed uids such as P1 and A, so tasks left by an earlier row would mix with
    // the new ones.
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
        QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
    // sizeOfTheMap(), among others, stores a view scale, and settings outlive the scene. Without
    // the removal a later test would measure its nodes at that scale.
    QSettings().remove(QStringLiteral("appUIScaleFactorSource"));
    QSettings().remove(QStringLiteral("appUIScaleFactor"));
    UiScaleSetting::invalidate();
    m_warnings = new WarningCollector;
}

void TestMapSelection::cleanup()
{
    const QStringList warnings = m_warnings->take();
    // The collector is deleted before the check, because a failing QVERIFY2 returns from the
    // function and would leave it behind.
    delete m_warnings;
    m_warnings = nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// Two projects with three and two tasks.
void TestMapSelection::makeList()
{
    project(QStringLiteral("P1"), QStringLiteral("First"));
    project(QStringLiteral("P2"), QStringLiteral("Second"));
    for (const char *uid : { "A", "B", "C" })
        task(QLatin1String(uid), QStringLiteral("P1"));
    for (const char *uid : { "D", "E" })
        task(QLatin1String(uid), QStringLiteral("P2"));
}

namespace {
// Gives the uids, from column 2, of the selected rows. They are sorted because the selection model
// lists rows in no promised order; the tests therefore compare which tasks are selected, not the
// order they were selected in.
QStringList selectedUIDs(QItemSelectionModel *selection)
{
    QStringList uids;
    for (const QModelIndex &row : selection->selectedRows(0))
        uids << row.sibling(row.row(), 2).data().toString();
    uids.sort();
    return uids;
}

// P1 shows its subprojects P2 (A, B, C) and P3 (D, E) under a header each.
ModelParams folders()
{
    project(QStringLiteral("P1"), QStringLiteral("Folder"));
    project(QStringLiteral("P2"), QStringLiteral("First"), QStringLiteral("P1"), 1);
    project(QStringLiteral("P3"), QStringLiteral("Second"), QStringLiteral("P1"), 2);
    for (const char *uid : { "A", "B", "C" })
        task(QLatin1String(uid), QStringLiteral("P2"));
    for (const char *uid : { "D", "E" })
        task(QLatin1String(uid), QStringLiteral("P3"));
    ModelParams view = projectList(QStringLiteral("P1"));
    view.inPlace = 1;
    return view;
}

// A fixed view found by an internal key instead of a project, so it can show tasks of several
// projects. Tests change the key to get the dashboard or the week's list.
ModelParams reviewList()
{
    ModelParams view;
    view.key = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    view.loadflag = ActionModel::LoadByInternalUID;
    view.sortOrder = 4;
    return view;
}
}

void TestMapSelection::clicks_data()
{
    QTest::addColumn<QStringList>("clicks");       // uid:modifiers, in order
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("lastSignalValid");     // a plain click names its row, the others don't
    QTest::newRow("plain click") << QStringList { "A:0", "C:0" } << QStringList { "C" } << true;
    // With nothing selected there is nothing to add to, so the modifier is ignored and the signal
    // names the row as after a plain click.
    QTest::newRow("first click with Ctrl acts plain") << QStringList { "B:" + QString::number(kCtrl) }
                                                      << QStringList { "B" } << true;
    QTest::newRow("Ctrl adds") << QStringList { "A:0", "C:" + QString::number(kCtrl) } << QStringList { "A", "C" }
                               << false;
    QTest::newRow("Ctrl removes again")
        << QStringList { "A:0", "C:" + QString::number(kCtrl), "C:" + QString::number(kCtrl) } << QStringList { "A" }
        << false;
    // B is never clicked: A is selected first, and the Shift click on C takes what lies between as
    // well.
    QTest::newRow("Shift takes the nodes between") << QStringList { "A:0", "C:" + QString::number(kShift) }
                                                   << QStringList { "A", "B", "C" } << false;
}

void TestMapSelection::clicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    QFETCH(bool, lastSignalValid);
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QSignalSpy changed(scene.map.get(), &AIActionMapWidget::selectionChanged);
    for (const QString &click : clicks) {
        const QString uid = click.section(QLatin1Char(':'), 0, 0);
        // A click is written as uid and modifiers: "A:0" is a plain click on A. The part before
        // the colon finds the row, the part after it is turned into the int.
        scene.map->changeSelectionByIndex(QString(), scene.indexOf(uid), click.section(QLatin1Char(':'), 1).toInt());
    }
    QCOMPARE(selectedUIDs(scene.map->selectionModel()), selected);
    // One signal for each click, also for the Ctrl click that takes a row out again.
    QCOMPARE(changed.count(), clicks.size());
    QCOMPARE(changed.last().first().value<QModelIndex>().isValid(), lastSignalValid);
    // The nodes show the selection a moment later; several selected rows are a multi-selection.
    for (const QString &uid : { "A", "B", "C" }) {
        QQuickItem *node = scene.node(uid);
        QTRY_COMPARE(node->property("isSelected").toBool(), selected.contains(uid));
        if (selected.contains(uid))
            QCOMPARE(node->property("isPartOfMultiselection").toBool(), selected.size() > 1);
    }
    // The side bar hears of the count later than the selection model, so the recorded call is
    // waited for.
    QTRY_VERIFY(scene.calls(QStringLiteral("mapSideBarRight"))
                    .contains(QStringLiteral("setSelectionCount(%1,false)").arg(selected.size())));

    // A click on the empty map clears it all.
    scene.map->changeSelectionByIndex(QString(), QModelIndex(), 0);
    QCOMPARE(scene.map->selectionCount(), 0);
    QVERIFY(scene.map->lastSelectedUID().isEmpty());
}

void TestMapSelection::arrowKeys_data()
{
    QTest::addColumn<QString>("start");      // selected before, empty for none
    QTest::addColumn<QString>("keys");       // D down, U up, S shift+down
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    QTest::newRow("down to the next task") << "A" << "D" << QStringList { "B" } << "B";
    // The header between the projects is skipped.
    QTest::newRow("down past a section header") << "C" << "D" << QStringList { "D" } << "D";
    QTest::newRow("up past a section header") << "D" << "U" << QStringList { "C" } << "C";
    // Down on the last task wraps to the first row after the root: a header, which becomes the
    // selection although no task is marked.
    QTest::newRow("down on the last task wraps") << "E" << "D" << QStringList { "INTERNAL SECTION HEADER" }
                                                 << "INTERNAL SECTION HEADER";
    QTest::newRow("up on the first task wraps to the last") << "A" << "U" << QStringList { "E" } << "E";
    QTest::newRow("no selection, down: the first task") << "" << "D" << QStringList { "A" } << "A";
    QTest::newRow("no selection, up: the last task") << "" << "U" << QStringList { "E" } << "E";
    // Two presses from A: the first adds B, the second adds C. The current row moves along with
    // the selection's end.
    QTest::newRow("shift+down adds") << "A" << "SS" << QStringList { "A", "B", "C" } << "C";
}

void TestMapSelection::arrowKeys()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    MapScene scene;
    scene.show(folders(), Style::XA_MapStyle_Tree);
    // The expected neighbours follow from this order. Counted from 0, the root is at 0, headers
    // are at 1 and 5, A to C at 2 to 4, D and E at 6 and 7. Down from C at 4 passes the header at
    // 5 to D; down from E wraps to 1, a header.
    QCOMPARE(scene.nodeUIDs(), (QStringList { "INTERNAL SECTION HEADER", "INTERNAL SECTION HEADER", "A", "B", "C",
                                              "INTERNAL SECTION HEADER", "D", "E" }));
    if (!start.isEmpty())
        scene.map->selectIndex(scene.indexOf(start));
    QObject *scrollView = scene.item(QStringLiteral("mapScrollView"));
    // Selecting the start row may have scrolled the view; what is recorded from here on comes from
    // the keys.
    MapScene::clearCalls(scrollView);
    for (const QChar key : keys) {
        // D and S both go down; the argument tells whether the selection is extended or moved.
        if (key == QLatin1Char('U'))
            scene.map->keysUpPressed();
        else
            scene.map->keysDownPressed(key == QLatin1Char('S'));
    }
    QStringList uids = selectedUIDs(scene.map->selectionModel());
    QCOMPARE(uids, selected);
    // An invalid current index is compared as an empty uid, so a row could also expect that no
    // task is current.
    QCOMPARE(scene.map->currentIndex().isValid() ? scene.map->currentUID() : QString(), current);
    // Extending never scrolls.
    if (keys.startsWith(QLatin1Char('S')))
        QVERIFY(MapScene::calls(scrollView).isEmpty());
}

void TestMapSelection::arrowKeysDoNothingOnAnEmptyMap()
{
    // A project without tasks: the map has no row that the keys could move to.
    project(QStringLiteral("P1"), QStringLiteral("First"));
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QSignalSpy changed(scene.map.get(), &AIActionMapWidget::selectionChanged);
    scene.map->keysDownPressed();
    scene.map->keysUpPressed();
    QCOMPARE(changed.count(), 0);

    // Nor on the dashboard.
    makeList();
    // Now there are tasks, so the silence that follows comes from the kind of view and not from an
    // empty list.
    ModelParams dashboard = reviewList();
    dashboard.key = QStringLiteral("INTERNAL PROJECT DASHBOARD");
    scene.show(dashboard, Style::XA_MapStyle_Tree);
    scene.map->keysDownPressed();
    // The spy has been running since the first scene, so showing the dashboard must not signal a
    // selection change either.
    QCOMPARE(changed.count(), 0);
}

void TestMapSelection::selectAllAndDeselect()
{
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    scene.map->selectAll();
    QCOMPARE(selectedUIDs(scene.map->selectionModel()), (QStringList { "A", "B", "C" }));
    // After selecting everything, the last row of the list counts as the one selected last.
    QCOMPARE(scene.map->lastSelectedUID(), QStringLiteral("C"));
    QTRY_VERIFY(scene.node(QStringLiteral("B"))->property("isPartOfMultiselection").toBool());

    // Clearing the selection ends an edit and keeps the typed title (success).
    scene.map->selectIndex(scene.indexOf(QStringLiteral("B")));
    // The edit is set directly on the node, so the test need not wait for one to start.
    scene.node(QStringLiteral("B"))->setProperty("isEditing", true);
    // Created after the row was selected, so that the signal of that selection is not counted and
    // exactly one is left for deselectAll().
    QSignalSpy changed(scene.map.get(), &AIActionMapWidget::selectionChanged);
    scene.map->deselectAll();
    QVERIFY(MapScene::calls(scene.node(QStringLiteral("B"))).contains(QStringLiteral("endEdit(true)")));
    QCOMPARE(scene.map->selectionCount(), 0);
    QCOMPARE(changed.count(), 1);
    QTRY_COMPARE(scene.node(QStringLiteral("B"))->property("isSelected").toBool(), false);

    // With a selection the map keeps the keys away from its container.
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A")));
    QObject *container = scene.item(QStringLiteral("mapContainer"));
    MapScene::clearCalls(container);
    scene.map->setFocus();
    QVERIFY(MapScene::calls(container).isEmpty());
    scene.map->clearSelection();
    scene.map->setFocus();
    // The list holds a single call: clearing the selection does not move the focus by itself,
    // setFocus() does.
    QCOMPARE(MapScene::calls(container), QStringList { "setFocus()" });
}

void TestMapSelection::escape_data()
{
    QTest::addColumn<QString>("situation");
    // Stands for the whole outcome: with true the signal comes and the selection goes, with false
    // the key is used up by cancelling the drag.
    QTest::addColumn<bool>("signal");
    QTest::newRow("nothing going on") << "" << true;
    QTest::newRow("a drag in the library") << "library drag" << false;
    QTest::newRow("a card being dragged") << "card drag" << false;
}

void TestMapSelection::escape()
{
    QFETCH(QString, situation);
    QFETCH(bool, signal);
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    QObject *deck = scene.item(QStringLiteral("menu_content_"));
    QQuickItem *card = scene.node(QStringLiteral("B"));
    if (situation == QLatin1String("library drag"))
        deck->setProperty("isInSourceDragOperation", true);
    if (situation == QLatin1String("card drag")) {
        // A card drag takes two steps: the card says that it is being dragged, and the map is told
        // which card is the source.
        card->setProperty("inDragOperation", true);
        scene.map->initMapDragSource(card);
    }
    // The selected task is A while the card dragged is B, so the kept selection is not that of the
    // dragged card.
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A")));
    QSignalSpy escape(scene.map.get(), &AIActionMapWidget::escapePressed);
    scene.map->keysEscapePressed();
    QCOMPARE(escape.count(), signal ? 1 : 0);
    // Without a drag to cancel it clears the selection; a cancelled drag keeps it.
    QCOMPARE(scene.map->selectionCount(), signal ? 0 : 1);
    // Open pickers are closed in each of the three situations, drag or not.
    QVERIFY(scene.calls(QStringLiteral("mapLayoutItem")).contains(QStringLiteral("hideAllPicker()")));
    // A cancel goes just to the place where the drag runs: the library's deck here, the card in
    // the next check. With no drag neither is called.
    QCOMPARE(MapScene::calls(deck).contains(QStringLiteral("cancelSourceDrag()")),
             situation == QLatin1String("library drag"));
    QCOMPARE(MapScene::calls(card).contains(QStringLiteral("cancelDrag()")), situation == QLatin1String("card drag"));
}

void TestMapSelection::otherKeys()
{
    makeList();
    // A subtask of A, so that the minus key has something to collapse.
    task(QStringLiteral("A1"), QStringLiteral("P1"), { { "super_uid", "A" } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A")));
    QSignalSpy quickLook(scene.map.get(), &AIActionMapWidget::toggleQuicklook);
    scene.map->regularKeyPressed(QStringLiteral("-"));
    // The key of a collapsed item joins the task's uid and its project's uid, with a semicolon
    // between.
    QCOMPARE(scene.map->collapsedItemKeys(), QStringList { "A;P1" });
    scene.map->regularKeyPressed(QStringLiteral("q")); // no command
    scene.map->regularKeyPressed(QString());           // a key without text (Home, End)
    scene.map->regularKeyPressed(QStringLiteral(" "));
    // A count of 1 after three keys shows that the space bar gave the signal and that the other
    // two were ignored.
    QCOMPARE(quickLook.count(), 1);
    // The collapse is known at once, but the subtask's node goes later; node() is null from then
    // on.
    QTRY_VERIFY(!scene.node(QStringLiteral("A1")));
    // Selected once more so that the plus key acts on A whatever the collapse did to the
    // selection.
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A")));
    scene.map->regularKeyPressed(QStringLiteral("+"));
    QVERIFY(scene.map->collapsedItemKeys().isEmpty());
    QTRY_VERIFY(scene.node(QStringLiteral("A1")));
}

void TestMapSelection::editing()
{
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    scene.map->selectIndex(scene.indexOf(QStringLiteral("B")));
    QQuickItem *node = scene.node(QStringLiteral("B"));
    MapScene::clearCalls(node);
    scene.map->keysEditPressed();
    // The key itself only marks the node. The edit starts from the event loop afterwards, so
    // startEdit() is checked after waiting for isEditing().
    QCOMPARE(MapScene::calls(node), QStringList { "select(false)" });
    QTRY_VERIFY(scene.map->isEditing());
    QCOMPARE(MapScene::calls(node).last(), QStringLiteral("startEdit()"));

    QObject *inspector = scene.item(QStringLiteral("mapExtInspector"));
    // Ending an edit reaches three places with the same success flag: the node, the inspector and
    // the library's grid.
    scene.map->endEdit(false);
    QCOMPARE(MapScene::calls(node).last(), QStringLiteral("endEdit(false)"));
    QVERIFY(MapScene::calls(inspector).contains(QStringLiteral("deactivateEdit(false)")));
    QVERIFY(scene.calls(QStringLiteral("mapLayoutItem")).contains(QStringLiteral("endMenuGridEdit(false)")));
    QVERIFY(!scene.map->isEditing());

    // The direct call has to lead to the same edit as the key did.
    scene.map->edit();
    QTRY_VERIFY(scene.map->isEditing());
    scene.map->endEdit(true);
    QCOMPARE(MapScene::calls(node).last(), QStringLiteral("endEdit(true)"));
    QCOMPARE(MapScene::calls(inspector).last(), QStringLiteral("deactivateEdit(true)"));

    // Without a current task only the library's edit ends; the inspector keeps its own.
    scene.map->clearSelection();
    MapScene::clearCalls(inspector);
    // Makes the inspector an editor on its own, to show that it is left alone and does not make
    // the map count as editing.
    inspector->setProperty("isEditing", true);
    scene.map->endEdit(true);
    QVERIFY(MapScene::calls(inspector).isEmpty());
    QVERIFY(scene.calls(QStringLiteral("mapLayoutItem")).endsWith(QStringLiteral("endMenuGridEdit(true)")));
    QVERIFY(!scene.map->isEditing()); // no current task: the inspector's edit does not count
}

void TestMapSelection::editingIsRefused_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no current task") << "none";
    QTest::newRow("read-only list") << "read-only";
    QTest::newRow("task of a read-only shared project in a review list") << "shared";
}

void TestMapSelection::editingIsRefused()
{
    QFETCH(QString, situation);
    makeList();
    // Shared with this user without write access.
    project(QStringLiteral("SHR"), QStringLiteral("Shared"), QString(), 0,
            { { "informonprogress", "owner@example.org" }, { "publish_flag", "0" } });
    // The task whose project refuses writing; the lists of P1 do not contain it.
    task(QStringLiteral("S1"), QStringLiteral("SHR"));
    MapScene scene;
    // The shared task needs the review list to be shown at all, which also means that the refusal
    // comes from its project and not from the list.
    scene.show(situation == QLatin1String("shared") ? reviewList() : projectList(QStringLiteral("P1")),
               Style::XA_MapStyle_Tree);
    const QString uid = situation == QLatin1String("shared") ? QStringLiteral("S1") : QStringLiteral("B");
    // Without a selection there is no current task, but B's node is still the one watched for
    // calls.
    if (situation != QLatin1String("none"))
        scene.map->selectIndex(scene.indexOf(uid));
    if (situation == QLatin1String("read-only"))
        scene.map->setReadOnly(true);
    MapScene::settle(); // the selection shows on the node first
    QQuickItem *node = scene.node(uid);
    MapScene::clearCalls(node);
    scene.map->edit();
    // An accepted edit would start from the event loop, as in editing(). Checking right away would
    // miss a late start, so time is given for one before the calls are compared.
    QTest::qWait(30);
    QCoreApplication::processEvents();
    QVERIFY(MapScene::calls(node).isEmpty());
    QVERIFY(!scene.map->isEditing());
    // The row itself is refused too, not just the command that starts an edit.
    if (situation == QLatin1String("shared"))
        QVERIFY(!scene.map->makeEditable(scene.indexOf(uid)));
}

void TestMapSelection::editingARepeatOccurrenceMakesItATask()
{
    const QDateTime now = QDateTime::currentDateTime();
    project(QStringLiteral("P1"), QStringLiteral("First"));
    // The task began three days ago and repeats, so the list of the week can show further dates of
    // it which have no stored task.
    task(QStringLiteral("DAILY"), QStringLiteral("P1"),
         { { "repeat", "d01" }, { "review_dt", stored(now.addDays(-3)) }, { "start_dt", stored(now.addDays(-3)) } });
    ModelParams week = reviewList();
    week.key = QStringLiteral("INTERNAL REVIEW THIS WEEK");
    MapScene scene;
    ActionModel *model = scene.show(week, Style::XA_MapStyle_Tree);
    // An occurrence: a date of its own, no task of its own yet.
    QModelIndex occurrence;
    // Runs through the whole list without stopping, so the last matching row is used when there
    // are several.
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        if (!index.sibling(index.row(), 26).data().toString().isEmpty()
            && index.sibling(index.row(), 25).data().toString().isEmpty())
            occurrence = index;
    }
    QVERIFY2(occurrence.isValid(), "the week shows no occurrence of the daily task");
    const int before = TestDatabase::count(QStringLiteral("aiitems"));
    QSignalSpy counts(scene.map.get(), &AIActionMapWidget::itemCountInListChanged);
    QVERIFY(scene.map->makeEditable(occurrence));
    // Making the occurrence editable stores it as a task of its own, which adds one row to the
    // table.
    QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), before + 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().at(1).toString(), QStringLiteral("P1"));
    // An ordinary task is editable at once and writes nothing.
    const QModelIndex plain = scene.indexOf(counts.first().at(0).toString());
    QVERIFY(scene.map->makeEditable(plain));
    QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), before + 1);
}

void TestMapSelection::textCommands_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("nodeSelection");
    QTest::addColumn<QString>("inspectorSelection");
    // The clipboard holds the word kept beforehand; finding it again means that cutting wrote
    // nothing.
    QTest::addColumn<QString>("clipboardAfterCut");
    QTest::addColumn<QStringList>("nodeCalls");   // after cut, paste, select all, undo
    // The list row edits its own title.
    QTest::newRow("row with a selection") << int(Style::XA_MapStyle_Tree) << "Call" << "" << "Call"
                                          << QStringList { "deleteSelectedText()", "pasteText(Call)", "selectAll()",
                                                           "undo()" };
    // Cutting with no selection neither deletes nor copies, so the paste that follows inserts the
    // old clipboard text.
    QTest::newRow("nothing selected anywhere") << int(Style::XA_MapStyle_Tree) << "" << "" << "kept"
                                               << QStringList { "pasteText(kept)", "selectAll()", "undo()" };
    // A card has no text functions: cutting falls back to the inspector, the rest does nothing.
    QTest::newRow("card") << int(Style::XA_MapStyle_Map) << "" << "Bob" << "Bob" << QStringList();
}

void TestMapSelection::textCommands()
{
    QFETCH(int, style);
    QFETCH(QString, nodeSelection);
    QFETCH(QString, inspectorSelection);
    QFETCH(QString, clipboardAfterCut);
    QFETCH(QStringList, nodeCalls);
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QObject *inspector = scene.item(QStringLiteral("mapExtInspector"));
    // Set before a task is current. In the card row the inspector thus has Bob selected, and
    // hasSelectedText() must still say no.
    inspector->setProperty("selectedTextValue", inspectorSelection);

    // Without a current task every text command is empty.
    QVERIFY(!scene.map->hasSelectedText());
    scene.map->pasteText();
    QVERIFY(MapScene::calls(inspector).isEmpty());

    scene.map->selectIndex(scene.indexOf(QStringLiteral("B")));
    QQuickItem *node = scene.node(QStringLiteral("B"));
    node->setProperty("selectedTextValue", nodeSelection);
    // An editing node is the first to receive the text commands; the end of the test turns this
    // off to see where they go then.
    node->setProperty("isEditing", true);
    MapScene::clearCalls(node);
    // A selection in either place is enough. In the card row the node cannot offer one, and the
    // inspector's Bob counts.
    QCOMPARE(scene.map->hasSelectedText(), !(nodeSelection + inspectorSelection).isEmpty());
    scene.map->cutSelectedText();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfterCut);
    scene.map->pasteText();
    scene.map->selectAllText();
    scene.map->undoText();
    // Availability of undo comes from the row's own text field, which a card does not have.
    QCOMPARE(scene.map->isUndoTextAvailable(), style == Style::XA_MapStyle_Tree);
    QCOMPARE(scene.map->isRedoTextAvailable(), false);
    // Compares calls and order at once. For the row with a selection, the cut shows up as
    // deleteSelectedText(), followed by the paste of Call.
    QCOMPARE(MapScene::calls(node), nodeCalls);

    // With the node not editing, paste goes to the inspector only while that edits.
    node->setProperty("isEditing", false);
    MapScene::clearCalls(inspector);
    // Neither place is editing now, so the text goes nowhere although a task is current.
    scene.map->pasteText();
    QVERIFY(MapScene::calls(inspector).isEmpty());
    inspector->setProperty("isEditing", true);
    scene.map->pasteText();
    // What is pasted is what the cut left on the clipboard: Bob in the card row, kept where
    // nothing was selected.
    QCOMPARE(MapScene::calls(inspector).last(), QStringLiteral("pasteText(%1)").arg(clipboardAfterCut));
}

void TestMapSelection::sizeOfTheMap_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("scaleIndex"); // 0 for 1.0, 2 for 2.0
    QTest::addColumn<int>("actionBar");
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("list, short") << int(Style::XA_MapStyle_Tree) << 0 << 50 << 0 << 400 << 766 << 550;
    // Without an action bar the container keeps its height.
    QTest::newRow("list, short, no action bar") << int(Style::XA_MapStyle_Tree) << 0 << 0 << 0 << 400 << 766 << 400;
    // Compared with the short list, where 400 becomes 550 beside the same action bar, a list of
    // 1000 keeps its height.
    QTest::newRow("list, long") << int(Style::XA_MapStyle_Tree) << 0 << 50 << 0 << 1000 << 766 << 1000;
    // A mind map has a least size: an extent of 500 by 300 is raised to 736 by 536 here, while the
    // next row's 900 by 700 is taken as it is.
    QTest::newRow("mind map, narrow, scale 2") << int(Style::XA_MapStyle_Map) << 2 << 0 << 500 << 300 << 736 << 536;
    QTest::newRow("mind map, wide") << int(Style::XA_MapStyle_Map) << 0 << 0 << 900 << 700 << 900 << 700;
}

void TestMapSelection::sizeOfTheMap()
{
    QFETCH(int, style);
    QFETCH(int, scaleIndex);
    QFETCH(int, actionBar);
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(int, width);
    QFETCH(int, height);
    // Written before the scene is made, so that it comes up with the row's scale: index 0 is 1.0,
    // index 1 is 1.5 and index 2 is 2.0.
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), scaleIndex);
    UiScaleSetting::invalidate();
    MapScene scene;
    scene.map->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    scene.item(QStringLiteral("mapLayoutItem"))->setProperty("actionBarHeight", actionBar);
    auto *container = qobject_cast<QQuickItem *>(scene.item(QStringLiteral("mapContainer")));
    // A known starting height: the row without an action bar expects to find these 400 again.
    container->setHeight(400);
    scene.map->setMapSizeByMax(maxX, maxY);
    QCOMPARE(int(container->width()), width);
    QCOMPARE(int(container->height()), height);
    if (style == Style::XA_MapStyle_Tree) {
        // The rows are fitted to the view's width; the view does not react while it is sized.
        QCOMPARE(scene.map->maxX(), 788);
        // The flag goes up before the view is sized and down after it. One pair of writes means
        // that the map was sized once.
        QCOMPARE(scene.item(QStringLiteral("mapScrollView"))->property("readjustingWrites").toList(),
                 (QVariantList { true, false }));
    }
}

void TestMapSelection::scrollingNodesIntoView_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("contentX");
    QTest::addColumn<QStringList>("scrolls");
    // At the left edge of the view a node counts as hidden; it does not lie left of it.
    QTest::newRow("mind map: left edge") << int(Style::XA_MapStyle_Map) << "A" << 340
                                         << QStringList { "mapSetX(0)" };
    QTest::newRow("mind map: visible") << int(Style::XA_MapStyle_Map) << "A" << 0 << QStringList();
    // A1 is a subtask of A and stands further right. From offset 0 it lies outside the view, and
    // the view moves to 180 to show it.
    QTest::newRow("mind map: right of the view") << int(Style::XA_MapStyle_Map) << "A1" << 0
                                                 << QStringList { "mapSetX(180)" };
    QTest::newRow("list never scrolls sideways") << int(Style::XA_MapStyle_Tree) << "A" << 50 << QStringList();
}

void TestMapSelection::scrollingNodesIntoView()
{
    QFETCH(int, style);
    QFETCH(QString, uid);
    QFETCH(int, contentX);
    QFETCH(QStringList, scrolls);
    makeList();
    task(QStringLiteral("A1"), QStringLiteral("P1"), { { "super_uid", "A" } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    QObject *scrollView = scene.item(QStringLiteral("mapScrollView"));
    scrollView->setProperty("contentX", contentX);
    // Clears whatever showing the list and setting the offset caused, so the calls compared belong
    // to ensureVisible().
    MapScene::clearCalls(scrollView);
    scene.map->ensureVisible(scene.node(uid));
    QCOMPARE(MapScene::calls(scrollView), scrolls);

    // Centring near the origin never gives negative offsets.
    MapScene::clearCalls(scrollView);
    // Unlike ensureVisible(), this sets both offsets in a list too, so the same expectation holds
    // for both styles.
    scene.map->centerOn(20, 30);
    QCOMPARE(MapScene::calls(scrollView), (QStringList { "mapSetX(0)", "mapSetY(0)" }));
}

void TestMapSelection::viewScaleAndMetrics_data()
{
    QTest::addColumn<int>("scaleIndex");
    QTest::addColumn<double>("viewScale");
    QTest::addColumn<bool>("tiny");
    QTest::addColumn<int>("nodeStyle");
    QTest::addColumn<QList<int>>("metrics"); // spacing X, Y, tree spacing X (unscaled); first row x, second row y
    QTest::newRow("scale 1") << 0 << 1.0 << false << 0 << QList<int> { 40, 20, 18, 12, 46 };
    // The spacings stay as at scale 1, while the nodes' places double: x from 12 to 24 and y from
    // 46 to 92.
    QTest::newRow("scale 2") << 2 << 1.0 << false << 0 << QList<int> { 40, 20, 18, 24, 92 };
    // A tiny screen narrows the tree spacing from 18 to 16 and puts the first row at 8 instead of
    // 24; the distance between rows stays.
    QTest::newRow("scale 2, tiny screen") << 2 << 1.0 << true << 0 << QList<int> { 40, 20, 16, 8, 92 };
    // B moves up from 92 to 84, so the gap between rows is 8 at scale 2, which makes it 4 at scale
    // 1.
    QTest::newRow("scale 2, node style 1: rows touch") << 2 << 1.0 << false << 1 << QList<int> { 40, 20, 18, 24, 84 };
    // The view scale doubles the spacings, but not the rows. B goes from 46 to just 50, which fits
    // a gap grown from 4 to 8 under a row of unchanged height.
    QTest::newRow("view scale 2 at scale 1") << 0 << 2.0 << false << 0 << QList<int> { 80, 40, 36, 12, 50 };
}

void TestMapSelection::viewScaleAndMetrics()
{
    QFETCH(int, scaleIndex);
    QFETCH(double, viewScale);
    QFETCH(bool, tiny);
    QFETCH(int, nodeStyle);
    QFETCH(QList<int>, metrics);
    makeList();
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), scaleIndex);
    MapScene scene(tiny);
    // Node style and view scale are set before the list is shown, so the nodes are placed with
    // them from the start.
    scene.map->setNodeStyle(nodeStyle);
    scene.map->setScaleFactor(viewScale, false);
    // The spacings depend on the view scale alone and can be read before there are any nodes.
    QCOMPARE(scene.map->itemSpacingX(), metrics.at(0));
    QCOMPARE(scene.map->itemSpacingY(), metrics.at(1));
    QCOMPARE(scene.map->treeItemSpacingX(), metrics.at(2));
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QCOMPARE(int(scene.node(QStringLiteral("A"))->x()), metrics.at(3));
    QCOMPARE(int(scene.node(QStringLiteral("B"))->y()), metrics.at(4));
    // Zoom gestures are accepted and change nothing.
    scene.map->zoomSliderValueChanged(150);
    scene.map->addPinchAction(100, 100);
    QCOMPARE(int(scene.node(QStringLiteral("B"))->y()), metrics.at(4));
}

void TestMapSelection::backgroundIsAppliedAgainAtSetUp()
{
    MapScene scene;
    QObject *background = scene.item(QStringLiteral("mapBackground"));
    QCOMPARE(background->property("backgroundStyle").toInt(), -1); // nothing before a setter
    scene.map->setBackgroundImage(QStringLiteral("qrc:/wall.png"), true);
    // Spoils the item's value by hand, so that a 2 found after the set-up can only have been
    // written by it.
    background->setProperty("backgroundStyle", -1);
    // A second set-up on the same scene: the widget has to remember the image and its repeat flag
    // and write them again.
    scene.map->initSceneView(&scene.engine, scene.root);
    QCOMPARE(background->property("backgroundStyle").toInt(), 2);
    QCOMPARE(background->property("backgroundImage").toString(), QStringLiteral("qrc:/wall.png"));
    QCOMPARE(background->property("backgroundRepeat").toBool(), true);
    // Colours replace the image: the style goes from 2 to 1, and the first colour also fills the
    // content area.
    scene.map->setBackgroundColors(QColor(Qt::red), QColor(Qt::blue));
    QCOMPARE(background->property("backgroundStyle").toInt(), 1);
    QCOMPARE(scene.item(QStringLiteral("contentAreaBackgroundColor"))->property("color").value<QColor>(),
             QColor(Qt::red));
}

void TestMapSelection::previewLinesPerStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("component");
    const QString card = QStringLiteral("ItemViewBasic.qml");
    const QString row = QStringLiteral("ItemViewTree.qml");
    // Without stored settings the style decides: no preview lines in a mind map, two in columns
    // and in a list.
    QTest::newRow("mind map, nothing stored") << 0 << QVariantMap() << 0 << card;
    QTest::newRow("columns, nothing stored") << 1 << QVariantMap() << 2 << card;
    QTest::newRow("list, nothing stored") << 2 << QVariantMap() << 2 << row;
    QTest::newRow("dashboard: rows, no preview") << 3 << QVariantMap() << 0 << row;
    // The stored selection counts from 0, so 2 stands for three lines.
    QTest::newRow("mind map shown on load, 3 lines")
        << 0
        << QVariantMap { { "displayLRDiagramShowPreviewOnLoad", 1 },
                         { "displayLRDiagramNumberOfPreviewLinesSelection", 2 } }
        << 3 << card;
    // The value 2 for showing on load means as last time, so the stored last selection decides: 1
    // gives the two default lines, 0 in the next row gives none.
    QTest::newRow("list as last time: shown")
        << 2
        << QVariantMap { { "displayTaskShowPreviewOnLoad", 2 }, { "displayTaskShowPreviewLastSelection", 1 } } << 2
        << row;
    QTest::newRow("list as last time: hidden")
        << 2
        << QVariantMap { { "displayTaskShowPreviewOnLoad", 2 }, { "displayTaskShowPreviewLastSelection", 0 } } << 0
        << row;
    QTest::newRow("columns never on load") << 1 << QVariantMap { { "displayWBSShowPreviewOnLoad", 0 } } << 0 << card;
}

void TestMapSelection::previewLinesPerStyle()
{
    QFETCH(int, style);
    QFETCH(QVariantMap, stored);
    QFETCH(int, lines);
    QFETCH(QString, component);
    QSettings settings;
    // Three styles with three keys each. init() does not clear these, so without the loop one
    // row's settings would reach the next.
    for (const char *prefix : { "displayLRDiagram", "displayWBS", "displayTask" }) {
        for (const char *key : { "NumberOfPreviewLinesSelection", "ShowPreviewOnLoad", "ShowPreviewLastSelection" })
            settings.remove(QLatin1String(prefix) + QLatin1String(key));
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(it.key(), it.value());
    makeList();
    MapScene scene;
    // No row expects 7, so a change of style that left the count alone would be noticed.
    scene.map->setNumberOfPreviewLines(7);
    scene.map->setMapStyle(AIActionMapWidget::XA_MapStyles(style), true);
    QCOMPARE(scene.map->numberOfPreviewLines(), lines);
    if (style == Style::XA_MapStyle_Dashboard)
        return;
    // The nodes made afterwards take the count and the style's component.
    scene.map->setCurrentProjectUID(QStringLiteral("P1"), ActionModel::LoadByProjectUID);
    // The model is set by hand here because scene.show() takes a style itself, while this test
    // needs the one set above with its stored settings.
    std::unique_ptr<ActionModel> model = Fixture::makeModel(projectList(QStringLiteral("P1")));
    scene.map->setModel(model.get());
    QQuickItem *node = scene.node(QStringLiteral("A"));
    QVERIFY(node);
    QQmlContext *context = QQmlEngine::contextForObject(node);
    QCOMPARE(context->contextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines")).toInt(), lines);
    QCOMPARE(context->contextProperty(QStringLiteral("qtLayoutExpanded")).toBool(), lines > 0);
    // The context's base URL tells which QML file the node was made from.
    QVERIFY(context->baseUrl().toString().endsWith(component));
    // The model is declared after the scene and is destroyed before it, so the map has to let go
    // of it first.
    scene.map->setModel(nullptr);
}

void TestMapSelection::wideDevice_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wide");
    // At scale 1.5 the limit is 1050 on both sides.
    QTest::newRow("both above") << 1100 << 1100 << true;
    // The comparison is strict: a side of exactly 1050 is not above the limit, and both sides have
    // to be.
    QTest::newRow("height at the limit") << 1100 << 1050 << false;
    QTest::newRow("width below") << 900 << 1100 << false;
}

void TestMapSelection::wideDevice()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, wide);
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), 1);
    MapScene scene;
    QObject *root = scene.item(QStringLiteral("mapLayoutItem"));
    root->setProperty("width", width);
    root->setProperty("height", height);
    QCOMPARE(scene.map->isWideDevice(), wide);
    // The width is given as the root item has it, not divided by the scale.
    QCOMPARE(scene.map->rootObjectWidth(), width);
    // A widget that was never given a scene has no root item to measure; it answers false and 0.
    AIActionMapWidget unset;
    QCOMPARE(unset.isWideDevice(), false);
    QCOMPARE(unset.rootObjectWidth(), 0);
}

void TestMapSelection::sizeRequestsWaitForTheStartUp()
{
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    auto *container = qobject_cast<QQuickItem *>(scene.item(QStringLiteral("mapContainer")));
    const QSizeF built = container->size();

    // A controller still starting up builds nothing and ignores size requests.
    AIActionMapWidget starting;
    starting.initSceneView(&scene.engine, scene.root);
    std::unique_ptr<ActionModel> model = Fixture::makeModel(projectList(QStringLiteral("P1")));
    starting.setModel(model.get());
    QVERIFY(starting.nodes().isEmpty());
    starting.mapSizeChanged(2000, 3000);
    starting.setMapSizeByMax(2000, 3000, true, true);
    // Lets delayed work run first; otherwise the unchanged container might just mean that the
    // sizing was still to come.
    MapScene::settle();
    QCOMPARE(starting.maxX(), 0);
    QCOMPARE(container->size(), built);
    // The model is a later local than the widget and goes first, so it is taken off the widget
    // before that.
    starting.setModel(nullptr);

    // Afterwards the overrides become the extent, and the map is sized once the burst of size
    // requests has settled.
    scene.map->mapSizeChanged(2000, 3000);
    QCOMPARE(scene.map->maxX(), 2000);
    QCOMPARE(scene.map->maxY(), 3000);
    // The extent is known at once, but the container still has its old size; the next check waits
    // for the sizing.
    QCOMPARE(container->size(), built);
    QTRY_COMPARE(container->size(), QSizeF(2000, 3000));
}

void TestMapSelection::rootNodeFollowsTheProject()
{
    makeList();
    // Stored before the map is built. The later update does not touch it, so setStatus(2) shows
    // that the whole project is read again.
    runSQL(QStringLiteral("update aiprojects set status = 2 where uid = 'P1'"));
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    QQuickItem *root = scene.map->nodes().value(0);
    QVERIFY(root);
    QCOMPARE(scene.map->rootNodeSectionProjectUID(), QStringLiteral("P1"));
    MapScene::clearCalls(root);
    // Written to the database directly, so the map learns of it through reloadRootNode() alone.
    QVERIFY(runSQL(QStringLiteral("update aiprojects set name = 'Renamed', runstatus = 1 where uid = 'P1'")));
    scene.map->reloadRootNode();
    QCOMPARE(MapScene::calls(root), (QStringList { "setTitle(Renamed)", "setStatus(2)", "setRunstatus(1)" }));

    // A fixed view has no project to follow.
    scene.show(reviewList(), Style::XA_MapStyle_Map);
    // Fetched again because the list was shown anew and the earlier node need not exist any more.
    root = scene.map->nodes().value(0);
    QVERIFY(root);
    QCOMPARE(scene.map->rootNodeSectionProjectUID(), QString());
    MapScene::clearCalls(root);
    scene.map->reloadRootNode();
    QCOMPARE(MapScene::calls(root), QStringList());
}

void TestMapSelection::sameModelTwiceReportsEachChangeOnce()
{
    makeList();
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    // show() has set this model already, so it is set three times in all. If each time added
    // connections, the one change below would be reported three times.
    scene.map->setModel(model);
    scene.map->setModel(model);
    QSignalSpy refreshed(scene.map.get(), &AIActionMapWidget::itemNeedsReload);
    const QModelIndex index = scene.indexOf(QStringLiteral("B"));
    // Sent without changing any data, so the count depends just on how often the map listens.
    emit model->dataChanged(index, index);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(refreshed.first().first().toString(), QStringLiteral("B"));
}

void TestMapSelection::swipesEndOnEveryOtherRow()
{
    makeList();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    const QList<QQuickItem *> nodes = scene.map->nodes();
    for (QQuickItem *node : nodes)
        MapScene::clearCalls(node);
    // C shows its buttons and A does not, yet both get the same two calls: ending the swipes does
    // not ask what is visible.
    scene.node(QStringLiteral("C"))->setProperty("accessoryButtonVisible", true);
    // The row passed in is the one left alone, as the empty list of calls on B shows.
    scene.map->endSwipeForAllNodes(scene.node(QStringLiteral("B")));
    const QStringList swiped { "endSwipeAction()", "hideAccessoryButtons()" };
    QCOMPARE(MapScene::calls(nodes.first()), QStringList()); // the hidden root row
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("A"))), swiped);
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("B"))), QStringList());
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("C"))), swiped);

    // Only rows that show their buttons are asked to hide them.
    for (QQuickItem *node : nodes)
        MapScene::clearCalls(node);
    scene.node(QStringLiteral("B"))->setProperty("accessoryButtonVisible", true);
    scene.map->hideAccessoryButtons();
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("A"))), QStringList());
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("B"))), QStringList { "hideAccessoryButtons()" });
}

// This can stand ahead of the remaining functions, since the class declares them.
PLUMDECK_TEST_MAIN(TestMapSelection)
void TestMapSelection::deletedRowLeavesTheMap_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("uid");
    QTest::newRow("project, list") << "project" << int(Style::XA_MapStyle_Tree) << "B";
    QTest::newRow("project, map") << "project" << int(Style::XA_MapStyle_Map) << "A";
    // D stands right below a header, whose place must come out right too when the row goes.
    QTest::newRow("folders, a row under a header") << "folders" << int(Style::XA_MapStyle_Tree) << "D";
    QTest::newRow("review list") << "review" << int(Style::XA_MapStyle_Tree) << "C";
}

// A deleted task's row leaves the map in place, and an undelete brings it back where it stood, as
// the same list built again shows them.
void TestMapSelection::deletedRowLeavesTheMap()
{
    QFETCH(QString, list);
    QFETCH(int, style);
    QFETCH(QString, uid);
    // folders() writes projects and tasks itself, with the same uids that makeList() uses, so just
    // one of the two may run.
    ModelParams view = list == QLatin1String("folders") ? folders() : projectList(QStringLiteral("P1"));
    if (list != QLatin1String("folders"))
        makeList();
    if (list == QLatin1String("review"))
        view = reviewList();
    MapScene scene;
    ActionModel *model = scene.show(view, Style(style));
    const QStringList before = scene.nodeUIDs();
    QVERIFY2(before.contains(uid), qPrintable(before.join(QLatin1Char(' '))));
    // The task panel showed the row; it shows no task once the row is gone.
    scene.map->changeSelectionByIndex(QString(), scene.indexOf(uid), 0);
    QTRY_VERIFY(scene.calls(QStringLiteral("mapSideBarRight")).contains(QStringLiteral("setSelectionCount(1,false)")));
    // Drops the count of 1 recorded for the click, so that the next count found is the first one
    // after the deletion.
    MapScene::clearCalls(scene.item(QStringLiteral("mapSideBarRight")));
    scene.map->deleteItem(uid);
    QTRY_COMPARE(storedTaskField(uid, "deleted_flag"), QStringLiteral("1"));
    QTRY_VERIFY(!scene.nodeUIDs().contains(uid));
    // Takes the first count sent after the deletion; a stale 1 ahead of the 0 would fail here.
    QTRY_COMPARE(scene.calls(QStringLiteral("mapSideBarRight")).filter(QStringLiteral("setSelectionCount")).value(0),
                 QStringLiteral("setSelectionCount(0,false)"));
    // Still the same model object: the row was taken out of it instead of a new list being loaded.
    QCOMPARE(scene.model.get(), model);
    const QStringList afterDelete = scene.nodeUIDs();
    // Reads the nodes' rectangles in list order at the time of the call, so it can be used again
    // after each change.
    const auto places = [&]() {
        QList<QRect> list;
        for (int i = 0; i < scene.map->nodeCount(); ++i)
            list << scene.map->nodeGeometry(i);
        return list;
    };
    const QList<QRect> placedAfterDelete = places();

    QVERIFY(model->undeleteItem(uid));
    // Two steps: undeleteItem() restores the task, and this call puts its row back into the list
    // shown.
    QVERIFY(model->restoreTaskRowInPlace(uid));
    QTRY_COMPARE(scene.nodeUIDs(), before);
    const QList<QRect> placedAfterUndelete = places();
    // Builds the list from the database. Order and places must equal those the in-place change
    // left.
    scene.show(view, Style(style));
    QCOMPARE(scene.nodeUIDs(), before);
    QCOMPARE(places(), placedAfterUndelete);

    // The same removal once more, by the model's own functions instead of the map's command. The
    // model is taken from the scene because the list has been shown anew since the earlier pointer
    // was fetched.
    QVERIFY(scene.model->checkAndMarkAsDeleted(uid));
    QVERIFY(scene.model->dropTaskRowInPlace(uid));
    QTRY_COMPARE(scene.nodeUIDs(), afterDelete);
    scene.show(view, Style(style));
    QCOMPARE(scene.nodeUIDs(), afterDelete);
    // The nodes stand where a build of the list places them.
    QCOMPARE(places(), placedAfterDelete);
}

void TestMapSelection::addedRowTakesItsNode_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("name");      // of the task added to P1
    QTest::addColumn<bool>("inPlace");      // the model takes the row in place
    QTest::addColumn<bool>("followed");     // the map keeps its items instead of building again
    QTest::newRow("list, order by hand: last") << "project" << int(Style::XA_MapStyle_Tree) << 5 << "N" << true << true;
    // Ab sorts between A and B, so the new node has to push the rows from B on downwards.
    QTest::newRow("list, by name: between") << "project" << int(Style::XA_MapStyle_Tree) << 4 << "Ab" << true << true;
    QTest::newRow("list, by name: first") << "project" << int(Style::XA_MapStyle_Tree) << 4 << "0" << true << true;
    // Taking the row in place and keeping the nodes are separate: the model takes the row here,
    // but a mind map makes its nodes again.
    QTest::newRow("mind map, built again") << "project" << int(Style::XA_MapStyle_Map) << 4 << "Ab" << true << false;
    QTest::newRow("folders, read again") << "folders" << int(Style::XA_MapStyle_Tree) << 5 << "N" << false << false;
}

// A task added to the list shown takes its node where the same list built again has it, the nodes
// below moved down, without the map being built again where it shows a list.
void TestMapSelection::addedRowTakesItsNode()
{
    QFETCH(QString, list);
    QFETCH(int, style);
    QFETCH(int, sortOrder);
    QFETCH(QString, name);
    QFETCH(bool, inPlace);
    QFETCH(bool, followed);
    ModelParams view = list == QLatin1String("folders") ? folders() : projectList(QStringLiteral("P1"));
    if (list != QLatin1String("folders"))
        makeList();
    view.sortOrder = sortOrder;
    MapScene scene;
    ActionModel *model = scene.show(view, Style(style));
    // Position 0 is the root, so this is the first row below it.
    const QString firstUID = scene.nodeUIDs().value(1);
    // Becomes null when the node is destroyed, so a rebuild is noticed even if a new node were to
    // get the same address.
    QPointer<QQuickItem> first = scene.node(firstUID);
    QVERIFY(first);
    // Stores the task in the database; the model hears of it through placeTaskRowInPlace(). In the
    // folder view it goes to P2, because P1 is the folder there.
    task(QStringLiteral("N"), list == QLatin1String("folders") ? QStringLiteral("P2") : QStringLiteral("P1"),
         { { QStringLiteral("name"), name } });
    QCOMPARE(model->placeTaskRowInPlace(QStringLiteral("N")), inPlace);
    // A model that refuses the row has to be read again by its owner, so there is no node to look
    // for.
    if (!inPlace)
        return;
    // A list built again shows the row once the build the change put off has run.
    QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
    MapScene::settle();
    // Writes each node as uid, y and height, such as "N@46,42", so that a difference can be read
    // in the failure message.
    const auto geometries = [&scene]() {
        QStringList rows;
        for (int i = 0; i < scene.map->nodeCount(); ++i) {
            const QRect g = scene.map->nodeGeometry(i);
            rows << QStringLiteral("%1@%2,%3").arg(scene.map->nodeUID(i)).arg(g.y()).arg(g.height());
        }
        return rows;
    };
    const QStringList shown = geometries();
    QVERIFY2(scene.nodeUIDs().contains(QStringLiteral("N")), qPrintable(shown.join(QLatin1Char(' '))));
    // True when the first row's node is still the same object. After a rebuild the pointer is null
    // and the expression false, as the mind map row expects.
    QCOMPARE(scene.node(firstUID) == first.data() && first, followed);
    // Shows the list built from the database, as the measure for the places that the added row and
    // its neighbours took.
    scene.show(view, Style(style));
    QCOMPARE(geometries(), shown);
}

#include "tst_mapselection.moc"
