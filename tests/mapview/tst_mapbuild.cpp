/*
 * Stores projects and tasks, has the map controller turn the resulting model into QML items, and
 * checks their places, connecting lines, set-up calls and values. A typical test fills the
 * database, creates a MapScene, calls show() with list parameters and a style, and then finds
 * nodes by task uid. Later tests change a shown map: a single row is refreshed in its existing
 * node, while changes of several rows or of hidden tasks lead to a rebuild a moment later. Hence
 * the waiting comparisons and guarded pointers wherever a node may be replaced. Warnings are
 * collected during each run, and cleanup() fails the test if there were any.
 */
#include "mapscene.h"
#include "systemlocaleguard.h"
#include "testenvironment.h"

#include "xaglobalshandler.h"
#include "xagraphicslineitem.h"
#include "xahelper.h"

#include <QFont>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

namespace {
using Style = AIActionMapWidget::XA_MapStyles;

// Gives just the position, as "x,y". A missing item yields "none", so a failed comparison shows
// readable text instead of crashing on a null pointer.
QString geometry(const QQuickItem *item)
{
    return item ? QStringLiteral("%1,%2").arg(item->x()).arg(item->y()) : QStringLiteral("none");
}

// Width and height keep their sign: "338,56 -176x20 s1" starts at x 338 and runs left to x 162.
// The number after s is the line style.
QString line(const XAGraphicsLineItem *item)
{
    return QStringLiteral("%1,%2 %3x%4 s%5")
        .arg(item->x())
        .arg(item->y())
        .arg(item->width())
        .arg(item->height())
        .arg(item->lineStyle());
}
}

// A task model becomes nodes and lines: where each goes in each style, what each node is told,
// which values it gets and how they are refreshed.
class TestMapBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void positions_data();
    void positions();
    void linesOfTheMindMapAndTheColumns_data();
    void linesOfTheMindMapAndTheColumns();
    void collapseAndExpand_data();
    void collapseAndExpand();
    void newMapOpensOnItsRoot_data();
    void newMapOpensOnItsRoot();
    void collapsingARowInTheListMovesTheRowsBelow();
    void longMapsMakeItemsNearTheViewOnly_data();
    void longMapsMakeItemsNearTheViewOnly();
    void recentlyCompletedSection_data();
    void recentlyCompletedSection();
    void whatEachNodeIsTold_data();
    void whatEachNodeIsTold();
    void dropTargetAndFilterBar_data();
    void dropTargetAndFilterBar();
    void valuesOfATask();
    void largeNotesShowTheirBeginning_data();
    void largeNotesShowTheirBeginning();
    void pillNamesTheTasksOwnProject_data();
    void pillNamesTheTasksOwnProject();
    void valuesWithoutDates();
    void datesAcrossAClockChangeInOneBuild();
    void startAndDueDatesReachThePickersInLocalTime_data();
    void startAndDueDatesReachThePickersInLocalTime();
    void dateTextsInTheUsersLocale_data();
    void dateTextsInTheUsersLocale();
    void repeatStates_data();
    void repeatStates();
    void contextPillsInTheList();
    void newRowShowsItsStoredCreationDate();
    void fontsFollowTheLevelAndTheSettings_data();
    void fontsFollowTheLevelAndTheSettings();
    void refreshOfOneRow();
    void refreshThatChangesTheHeightRestacksTheList();
    void changesOfSeveralRowsRebuild();
    void rebuildRestoresSelectionScrollAndEdit();
    void searchedListStartsAtItsTop();
    void rebuildWithoutRestoreClearsTheSelection();
    void titleTypedWhileTheMapRebuildsIsStored_data();
    void titleTypedWhileTheMapRebuildsIsStored();
    void removeTakesARowOrAFrameAway_data();
    void removeTakesARowOrAFrameAway();
    void deletedFramesGoQuietly();
    void nothingIsBuiltDuringStartUp();
    void lookupsDoNotGrowWithTheList();
    void nodesAreFoundAfterRowsChangedInPlace_data();
    void nodesAreFoundAfterRowsChangedInPlace();
    void treeIndentFollowsTheRealScreen_data();
    void treeIndentFollowsTheRealScreen();
    void keyAfterARebuildNeverTouchesADeletedNode();
    void indexKeptAcrossADialogIsLookedUpAgain();

private:
    void makeTree();
    static void useRealComponents(MapScene &scene, const QStringList &components);
    // Lives from init() to cleanup(), so it covers one data row at a time. A MapScene local to the
    // test is destroyed before cleanup(), so warnings given while it is torn down count too.
    WarningCollector *m_warnings = nullptr;
};

// One database serves the whole run; init() empties its tables before each data row.
void TestMapBuild::initTestCase()
{
    QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapbuild")).isEmpty());
}

void TestMapBuild::init()
{
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiattachments" })
        QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
    // Created after the delete statements, so that collecting starts with the test itself.
    m_warnings = new WarningCollector;
}

void TestMapBuild::cleanup()
{
    const QStringList warnings = m_warnings->take();
    // Released before the check, because a failing QVERIFY2 returns from the function at once and
    // would skip whatever follows it.
    delete m_warnings;
    m_warnings = nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// P1 with A (children A1, A2) and B; alphabetical order.
// The program's own QML for these components of the map, and what it needs.
void TestMapBuild::useRealComponents(MapScene &scene, const QStringList &components)
{
    // The program's resources have to be registered before its QML can be loaded from them, and
    // that QML also needs the theme singleton registered on the next line.
    Q_INIT_RESOURCE(plumdeckart);
    XAStartup::registerThemeSingleton();
    // The names listed here are served from the program's own QML instead of the fixture's. The
    // tests call this before the first show(), because a component is compiled once and then used
    // for further nodes.
    scene.urls.real << components << QStringLiteral("ItemContextPill.qml");
}

// Gives the node order root, A, A1, A2, B that many tests compare with. No names are passed: a
// task is then titled by its uid, so alphabetical order is the order of the uids. super_uid names
// the parent task.
void TestMapBuild::makeTree()
{
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("A"), QStringLiteral("P1"));
    task(QStringLiteral("A1"), QStringLiteral("P1"), { { "super_uid", "A" } });
    task(QStringLiteral("A2"), QStringLiteral("P1"), { { "super_uid", "A" } });
    task(QStringLiteral("B"), QStringLiteral("P1"));
}

// A card is 300 wide and 44 high in both map styles. In the work breakdown A and B head columns
// 332 apart, at 12 and 344, and 12 + 2 * 332 gives the extent of 676 the root is centred over.
// Subtasks are indented by 32, to x 44.
void TestMapBuild::positions_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("expected"); // uid@x,y in node order, the root first

    // Rows are 64 apart, the card's 44 and a gap of 20. The first child shares its parent's row,
    // so A and A1 are both at y 12; A2 follows at 76, and B comes below A's whole subtree at 140.
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map)
                              << QStringList { "INTERNAL SECTION HEADER@12,12", "A@340,12", "A1@680,12", "A2@680,76",
                                               "B@340,140" };
    // The columns' root ends up over the middle of their extent (676 / 2 - 150).
    QTest::newRow("work-breakdown structure")
        << int(Style::XA_MapStyle_WBS)
        << QStringList { "INTERNAL SECTION HEADER@188,12", "A@12,76", "A1@44,140", "A2@44,204", "B@344,76" };
    // Each level is indented by 18: -6, 12, 30. The root row takes no height, so A starts at the
    // same y of 12; from there rows follow every 34, 30 for the row and 4 for the spacing.
    QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree)
                               << QStringList { "INTERNAL SECTION HEADER@-6,12", "A@12,12", "A1@30,46", "A2@30,80",
                                                "B@12,114" };
}

void TestMapBuild::positions()
{
    QFETCH(int, style);
    QFETCH(QStringList, expected);
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    // Lists uid and position in node order, so that a wrong order fails as well as a wrong place.
    auto placed = [&scene]() {
        QStringList nodes;
        for (QQuickItem *node : scene.map->nodes())
            nodes << node->property("itemUID").toString() + QLatin1Char('@') + geometry(node);
        return nodes;
    };
    QCOMPARE(placed(), expected);
    // Built again with the nodes' sizes known from the start, the map is the same.
    scene.map->reload(false);
    // The first build learns sizes from the items it makes; this one starts out with them. Equal
    // results show that the layout does not depend on that.
    QCOMPARE(placed(), expected);
    // The tree list hides its root row; the maps show theirs.
    QCOMPARE(scene.map->nodes().first()->isVisible(), style != Style::XA_MapStyle_Tree);
    QCOMPARE(scene.node(QStringLiteral("A"))->property("itemHasChildren").toBool(), true);
    QCOMPARE(scene.node(QStringLiteral("A"))->property("itemIsCollapsed").toBool(), false);
    QCOMPARE(scene.node(QStringLiteral("B"))->property("itemHasChildren").toBool(), false);
    if (style == Style::XA_MapStyle_Tree) {
        // A is a top-level task and A1 its child, hence level 2. The loop below includes the
        // hidden root, which starts at -6 and is therefore 794 wide.
        QCOMPARE(scene.node(QStringLiteral("A1"))->property("_itemLevel").toInt(), 2);
        // Every row reaches the right edge of the view (800 wide, less its 12 margin).
        for (QQuickItem *node : scene.map->nodes())
            QCOMPARE(node->x() + node->width(), 788.0);
    }
}

// Work breakdown, traced: the root card at 188,12 has its bottom centre at 338,56. A's top centre
// is at 162,76, so the line is -176 wide and 20 high; B's is at 494,76, which gives 156. Lines to
// subtasks leave A 16 in from its left edge at the bottom, 28,120, and reach the middle of A1's
// left edge at 44,162, hence 16x42.
void TestMapBuild::linesOfTheMindMapAndTheColumns_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("expected");
    // Lines go from the middle of a card's right edge to the middle of the child's left edge. The
    // root ends at 312 and A starts at 340, so 28 wide; A ends at 640 and A1 starts at 680, so 40.
    // Heights are the differences in y, such as 140 - 12 = 128 for B.
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map)
                              << QStringList { "312,34 28x0 s0", "640,34 40x0 s0", "640,34 40x64 s0",
                                               "312,34 28x128 s0" };
    // Lines leaving the root start at its new centre; their far ends stay on the column heads.
    QTest::newRow("work-breakdown structure")
        << int(Style::XA_MapStyle_WBS)
        << QStringList { "338,56 -176x20 s1", "28,120 16x42 s2", "28,120 16x106 s2", "338,56 156x20 s1" };
    // The list shows its structure by indentation and has no lines.
    QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree) << QStringList();
}

void TestMapBuild::linesOfTheMindMapAndTheColumns()
{
    QFETCH(int, style);
    QFETCH(QStringList, expected);
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    QStringList lines;
    for (XAGraphicsLineItem *item : scene.map->connections()) {
        lines << line(item);
        // Lines and cards share one parent item, so their coordinates can be compared directly.
        QCOMPARE(item->parentItem(), qobject_cast<QQuickItem *>(scene.item(QStringLiteral("mapContainer"))));
    }
    QCOMPARE(lines, expected);
}

void TestMapBuild::collapseAndExpand_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("collapsedB"); // where B goes while A is collapsed
    // Expanded, A's two children push B down to y 140. Collapsed, A needs one row: 12 + 64 = 76.
    QTest::newRow("mind map: a collapsed node takes a row of its own") << int(Style::XA_MapStyle_Map) << "340,76";
    // B heads a column of its own here, so hiding A's children does not move it.
    QTest::newRow("work-breakdown structure") << int(Style::XA_MapStyle_WBS) << "344,76";
}

// Goes through collapse, a repeated collapse, an expand that does not apply and the real expand.
// B's place before and after shows that the layout returns to where it was.
void TestMapBuild::collapseAndExpand()
{
    QFETCH(int, style);
    QFETCH(QString, collapsedB);
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    const QString before = geometry(scene.node(QStringLiteral("B")));

    scene.map->collapseItem(QStringLiteral("A"), QStringLiteral("P1"));
    scene.map->collapseItem(QStringLiteral("A"), QStringLiteral("P1")); // a second time changes nothing
    // A key is the task uid and the uid of its project, joined by a semicolon. The repeated call
    // must not add the key again.
    QCOMPARE(scene.map->collapsedItemKeys(), QStringList { "A;P1" });
    // The map styles rebuild a moment after the call, so the result is waited for. Nodes have to
    // be looked up again afterwards.
    QTRY_COMPARE(scene.nodeUIDs(), (QStringList { "INTERNAL SECTION HEADER", "A", "B" }));
    // A1 and A2 have no nodes now, yet A still has to count as having children, or it could not
    // offer to expand.
    QCOMPARE(scene.node(QStringLiteral("A"))->property("itemHasChildren").toBool(), true);
    QCOMPARE(scene.node(QStringLiteral("A"))->property("itemIsCollapsed").toBool(), true);
    QCOMPARE(geometry(scene.node(QStringLiteral("B"))), collapsedB);

    scene.map->expandItem(QStringLiteral("B"), QStringLiteral("P1")); // not collapsed: nothing
    QCOMPARE(scene.map->collapsedItemKeys(), QStringList { "A;P1" });
    scene.map->expandItem(QStringLiteral("A"), QStringLiteral("P1"));
    QTRY_COMPARE(scene.nodeUIDs().size(), 5);
    QCOMPARE(geometry(scene.node(QStringLiteral("B"))), before);
    QVERIFY(scene.map->collapsedItemKeys().isEmpty());
}

// A new map opens where its root is: the work breakdown's over the middle of its columns, the mind
// map's at the top left, whatever the list before was scrolled to.
void TestMapBuild::newMapOpensOnItsRoot_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("fromTheList");
    QTest::newRow("work-breakdown structure") << int(Style::XA_MapStyle_WBS) << false;
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map) << false;
    // The view buttons rebuild the shown list in the new style, keeping its selection.
    QTest::newRow("list switched to the work breakdown") << int(Style::XA_MapStyle_WBS) << true;
    QTest::newRow("list switched to the mind map") << int(Style::XA_MapStyle_Map) << true;
}

// Opens each map style once as the first list and once by switching from a shown tree list, in
// both cases with the view scrolled far away.
void TestMapBuild::newMapOpensOnItsRoot()
{
    QFETCH(int, style);
    QFETCH(bool, fromTheList);
    project(QStringLiteral("P1"), QStringLiteral("Project One"), QString(), 0);
    // Twelve top-level tasks become twelve columns, much wider than the view. The root over their
    // middle is then out of sight unless the view is moved to it.
    for (int i = 0; i < 12; ++i)
        task(QStringLiteral("T%1").arg(i), QStringLiteral("P1"));
    MapScene scene;
    QObject *view = scene.item(QStringLiteral("mapScrollView"));
    if (fromTheList)
        scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    // Left over from an imagined longer list. Both offsets have to be replaced: y becomes 0, and x
    // has to bring the root into view.
    view->setProperty("contentX", 3000);
    view->setProperty("contentY", 2000);
    if (fromTheList) {
        scene.map->setMapStyle(Style(style), true);
        scene.map->reload();
        MapScene::settle();
    } else {
        scene.show(projectList(QStringLiteral("P1")), Style(style));
    }
    // Looked up after the switch, since the rebuild makes new nodes.
    QQuickItem *root = scene.node(QStringLiteral("INTERNAL SECTION HEADER"));
    QVERIFY(root);
    const int left = view->property("contentX").toInt();
    const int width = view->property("width").toInt();
    QCOMPARE(view->property("contentY").toInt(), 0);
    // The whole root card lies in the view.
    QVERIFY2(root->x() >= left && root->x() + root->width() <= left + width,
             qPrintable(QStringLiteral("%1..%2 in %3..%4").arg(root->x()).arg(root->x() + root->width()).arg(left).arg(left + width)));
    // The mind map's root stands at x 12, so the view has to be at its very left and not merely
    // somewhere that shows the card.
    if (style == int(Style::XA_MapStyle_Map))
        QCOMPARE(left, 0);
}

// The list is adjusted in place, unlike the maps: rows keep their items, which is why the plain
// pointers b and c can be used after the collapse.
void TestMapBuild::collapsingARowInTheListMovesTheRowsBelow()
{
    makeTree();
    task(QStringLiteral("C"), QStringLiteral("P1"));
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *a1 = scene.node(QStringLiteral("A1"));
    // Turns null when the item is deleted, which is the proof that A1's row is really gone and not
    // just hidden.
    QPointer<QQuickItem> watch(a1);
    QQuickItem *b = scene.node(QStringLiteral("B"));
    QQuickItem *c = scene.node(QStringLiteral("C"));
    const qreal bY = b->y();
    const qreal cY = c->y();

    scene.map->collapseItem(QStringLiteral("A"), QStringLiteral("P1"));
    // No rebuild: the same rows stay, the subtree's rows go at once, the rows below move up by
    // the removed heights and spacings.
    QVERIFY(watch.isNull());
    QCOMPARE(scene.nodeUIDs(), (QStringList { "INTERNAL SECTION HEADER", "A", "B", "C" }));
    QCOMPARE(scene.node(QStringLiteral("B")), b);
    // A1 and A2 each took a height of 30 and a spacing of 4. B therefore moves up by 68, from 114
    // to 46.
    QCOMPARE(b->y(), bY - 2 * (30 + 4));
    QCOMPARE(c->y(), cY - 2 * (30 + 4));
    QCOMPARE(scene.node(QStringLiteral("A"))->property("itemIsCollapsed").toBool(), true);
    QTRY_VERIFY(!scene.map->hasPendingWork());
    // Leaves time for a late rebuild. If one were still to come, B would be another item
    // afterwards.
    QTest::qWait(150);
    QCOMPARE(scene.node(QStringLiteral("B")), b);
}

void TestMapBuild::longMapsMakeItemsNearTheViewOnly_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map);
    QTest::newRow("work-breakdown structure") << int(Style::XA_MapStyle_WBS);
    QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree);
}

// 300 rows, every tenth heading the nine after it, every third with a note (a taller row in the
// list): the items and lines that exist lie in or near the view (800 by 600, one view around it),
// and every node, with or without its item, lies where its item does once made.
void TestMapBuild::longMapsMakeItemsNearTheViewOnly()
{
    // The same checks run at the top and at the end of the list, with a scroll in between that has
    // to create the last items and drop the first ones.
    QFETCH(int, style);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    // One transaction round all the inserts; SQLite would otherwise commit each of the 300 rows
    // separately, which is slow.
    QVERIFY(TestDatabase::master().transaction());
    for (int i = 0; i < 300; ++i) {
        // Three digits with leading zeros keep the alphabetical order equal to the numeric one:
        // T002 comes before T010.
        QVariantMap fields { { "name", QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')) } };
        // i - i % 10 is the heading of the group: T013 goes under T010, while T010 itself stays at
        // the top level.
        if (i % 10 != 0)
            fields.insert(QStringLiteral("super_uid"), QStringLiteral("T%1").arg(i - i % 10, 3, 10, QLatin1Char('0')));
        if (i % 3 == 0)
            fields.insert(QStringLiteral("comment"), QStringLiteral("a note"));
        task(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("P1"), fields);
    }
    QVERIFY(TestDatabase::master().commit());
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    QObject *view = scene.item(QStringLiteral("mapScrollView"));
    // The 300 tasks and the root. nodeCount() counts nodes whether or not they have an item, while
    // nodes() returns the items that exist.
    QCOMPARE(scene.map->nodeCount(), 301);
    auto check = [&](const char *where) {
        // The view is 800 by 600, and near adds one view on each side: at offset 0 it covers x
        // from -800 to 1600 and y from -600 to 1200. Items may still exist a further half view
        // beyond it, hence kept.
        const QRect near(view->property("contentX").toInt() - 800, view->property("contentY").toInt() - 600, 2400, 1800);
        const QRect kept = near.adjusted(-400, -300, 400, 300);
        const QList<QQuickItem *> items = scene.map->nodes();
        QVERIFY2(items.size() < scene.map->nodeCount() / 2, where);
        for (QQuickItem *item : items) {
            const int position = scene.map->nodePosition(item->property("itemUID").toString());
            const QRect geometry = scene.map->nodeGeometry(position);
            // Ties the computed layout to the real item. Nodes without an item rely on the
            // computed geometry alone, so the two may not drift apart.
            QCOMPARE(QRect(int(item->x()), int(item->y()), int(item->width()), int(item->height())), geometry);
            // Position 0 is the root, which may exist wherever the view is. For the list just the
            // vertical range matters, so a strip one pixel wide at the row's height is compared
            // instead of the whole row.
            if (position > 0)
                QVERIFY2(kept.intersects(style == Style::XA_MapStyle_Tree ? QRect(near.x(), geometry.y(), 1, geometry.height())
                                                                            : geometry),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), item->property("itemUID").toString())));
        }
        // The list has no lines, so the limit would be 0 < 0 there and could not hold.
        if (style != Style::XA_MapStyle_Tree)
            QVERIFY2(scene.map->connections().size() < scene.map->connectionCount() / 2, where);
    };
    check("at the top");
    // Nodes without an item must be left out of the result, not returned as null entries.
    QVERIFY(!scene.map->nodes().contains(nullptr));

    // The last row, far away: its item is made where its node lies, the first rows' items go.
    const QRect last = scene.map->nodeGeometry(scene.map->nodeCount() - 1);
    // Guarded, because scrolling away deletes this item and a plain pointer could not show that.
    QPointer<QQuickItem> first = scene.node(QStringLiteral("T001"));
    QVERIFY(first);
    // Aims 100 pixels before the last node. qMax keeps the offset from going negative where the
    // node lies near the left edge, as in the list.
    view->setProperty("contentX", qMax(0, last.x() - 100));
    view->setProperty("contentY", qMax(0, last.y() - 100));
    MapScene::settle();
    QTRY_VERIFY(first.isNull());
    check("at the end");
    // Items come in node order, so the last one belongs to the last task.
    QQuickItem *lastItem = scene.map->nodes().last();
    QCOMPARE(lastItem->property("itemUID").toString(), QStringLiteral("T299"));
    if (style == Style::XA_MapStyle_Tree) {
        // The rows above it stacked by their items' heights: 30 a row, 50 with a note.
        int y = 12;
        // Starts at node 1, as the hidden root adds no height, and stops before the last node,
        // whose own y is the sum. Each row adds its height and the spacing of 4 to the top margin
        // of 12.
        for (int i = 1; i < scene.map->nodeCount() - 1; ++i)
            y += scene.map->nodeGeometry(i).height() + 4;
        QCOMPARE(int(lastItem->y()), y);
        // 297 is divisible by 3 and has a note, 298 is not. Neither row's height may depend on
        // whether it was ever on screen.
        QCOMPARE(scene.map->nodeGeometry(scene.map->nodePosition(QStringLiteral("T297"))).height(), 50);
        QCOMPARE(scene.map->nodeGeometry(scene.map->nodePosition(QStringLiteral("T298"))).height(), 30);
    }
}

// The section has a node in the tree list; the two map styles leave it out, although the model
// contains it.
void TestMapBuild::recentlyCompletedSection_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shown");
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map) << false;
    QTest::newRow("work-breakdown structure") << int(Style::XA_MapStyle_WBS) << false;
    QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree) << true;
}

void TestMapBuild::recentlyCompletedSection()
{
    QFETCH(int, style);
    QFETCH(bool, shown);
    makeTree();
    // Completed at the moment of the test, so that it counts as recent. The view also has to ask
    // for the section, through recentlyCompleted below.
    task(QStringLiteral("DONE"), QStringLiteral("P1"), { { "completed_dt", stored(QDateTime::currentDateTime()) } });
    ModelParams view = projectList(QStringLiteral("P1"));
    view.recentlyCompleted = true;
    MapScene scene;
    ActionModel *model = scene.show(view, Style(style));
    // Checks the precondition in the model. Without it, the rows that expect no section on the map
    // would pass for the wrong reason.
    QVERIFY2(!model->listOfAllRecentlyCompletedIndexes(QModelIndex()).isEmpty(), "the list has no such section");
    // Every new list starts with its recently completed sections collapsed.
    QCOMPARE(scene.map->collapsedItemKeys(), QStringList { "INTERNAL RECENTLY COMPLETED;P1" });
    QQuickItem *section = scene.node(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    QCOMPARE(section != nullptr, shown);
    // Missing in all three styles: in the list its section is collapsed, and in the maps the
    // section is not shown.
    QVERIFY(!scene.node(QStringLiteral("DONE")));
    if (section) {
        QCOMPARE(section->property("itemHasChildren").toBool(), true);
        QCOMPARE(section->property("itemIsCollapsed").toBool(), true);
    }
}

// The fixture items record each call as text, arguments included, so the expected lists fix the
// order as well as the values. Root and task are listed apart because the root also receives the
// values of the list itself.
void TestMapBuild::whatEachNodeIsTold_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("rootCalls");
    QTest::addColumn<QStringList>("taskCalls");

    // The map styles get one call more than the list, for the indicator of a collapsed branch.
    const QStringList mapCalls { "setMapStyle(0)", "setNodeStyle(0)", "setColorMarkerStyle(0)",
                                 "setCollapsedIndicatorStyle(1)" };
    const QStringList listCalls { "setMapStyle(2)", "setNodeStyle(0)", "setColorMarkerStyle(0)" };
    // These follow the title. A read-only list gives all three to root and task, while the inbox's
    // root gets just the first and tasks in the trash just the last.
    const QStringList disabled { "disableEditMode()", "disableDragMode()", "disableDropMode()" };
    // The root's values follow its own calls: title, status and run status of the list.
    QTest::newRow("project, mind map")
        << "P1" << 0 << false << int(Style::XA_MapStyle_Map)
        << mapCalls + QStringList { "setTitle(Project One)", "setTitle(Project One)", "setStatus(0)", "setRunstatus(0)" }
        << mapCalls + QStringList { "setTitle(A)" };
    QTest::newRow("read-only: every node, the root too")
        << "P1" << 0 << true << int(Style::XA_MapStyle_Tree)
        << listCalls + QStringList { "setTitle(Project One)" } + disabled
            + QStringList { "setTitle(Project One)", "setStatus(0)", "setRunstatus(0)" }
        << listCalls + QStringList { "setTitle(A)" } + disabled;
    QTest::newRow("the inbox's header cannot be retitled; its tasks take drops")
        << "GLOBAL INBOX" << 0 << false << int(Style::XA_MapStyle_Tree)
        << listCalls + QStringList { "setTitle(Inbox)", "disableEditMode()", "setTitle(Inbox)", "setStatus(0)",
                                     "setRunstatus(0)" }
        << listCalls + QStringList { "setTitle(A)" };
    QTest::newRow("the trash takes no drops, its tasks stay editable")
        << "GLOBAL DELETED" << 2 << false << int(Style::XA_MapStyle_Tree)
        << listCalls + QStringList { "setTitle(ROOT)", "setTitle(TRASH)", "setStatus(0)", "setRunstatus(0)" }
        << listCalls + QStringList { "setTitle(A)", "disableDropMode()" };
}

void TestMapBuild::whatEachNodeIsTold()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(bool, readOnly);
    QFETCH(int, style);
    QFETCH(QStringList, rootCalls);
    QFETCH(QStringList, taskCalls);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    // The task has to turn up in the list under test: for the inbox it is stored there directly,
    // for the trash it stays in P1 with its deleted flag set.
    task(QStringLiteral("A"), list == QLatin1String("GLOBAL INBOX") ? list : QStringLiteral("P1"),
         { { "deleted_flag", list == QLatin1String("GLOBAL DELETED") ? 1 : 0 } });
    MapScene scene;
    // Has to be set before show(), because nodes are told about it while they are made.
    scene.map->setReadOnly(readOnly);
    ModelParams view = projectList(list);
    view.loadflag = loadflag;
    scene.show(view, Style(style));

    // Takes the two font calls out of the record, which leaves the set-up calls and values in
    // their original order.
    auto told = [](QQuickItem *node) {
        QStringList calls = MapScene::calls(node);
        // Fonts and values are checked elsewhere; here the order of the set-up calls matters.
        calls.removeAll(QStringLiteral("setNodeLabelFont()"));
        calls.removeAll(QStringLiteral("setNodePreviewFont()"));
        return calls;
    };
    QCOMPARE(told(scene.map->nodes().first()), rootCalls);
    QCOMPARE(told(scene.node(QStringLiteral("A"))), taskCalls);
    // A row gets its fonts after it is made; the root gets none.
    QCOMPARE(MapScene::calls(scene.node(QStringLiteral("A"))).mid(taskCalls.size()),
             (QStringList { "setNodeLabelFont()", "setNodePreviewFont()" }));

    QQuickItem *node = scene.node(QStringLiteral("A"));
    // The names set in the node's context are what its QML can use without an import: the
    // controller as QtHandler, the task's uid, and the load flag of the shown list.
    QQmlContext *context = qmlContext(node);
    QCOMPARE(context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(), scene.map.get());
    QCOMPARE(context->contextProperty(QStringLiteral("qtItemUID")).toString(), QStringLiteral("A"));
    QCOMPARE(context->contextProperty(QStringLiteral("qtCurrentProjectType")).toInt(), loadflag);
    QCOMPARE(context->contextProperty(QStringLiteral("qtLayoutExpanded")).toBool(), false);
    QCOMPARE(context->contextProperty(QStringLiteral("qtPlatformID")).toString(), QStringLiteral("WIN"));
    QCOMPARE(context->contextProperty(QStringLiteral("mapContainer")).value<QObject *>(),
             scene.item(QStringLiteral("mapContainer")));
    // The uid serves as the object name too, so a node can be found in the scene by its task.
    QCOMPARE(node->objectName(), QStringLiteral("A"));
    QCOMPARE(node->parentItem(), qobject_cast<QQuickItem *>(scene.item(QStringLiteral("mapContainer"))));
}

// Whether the list takes drops and what the side bar does are decided separately: lists with and
// without drops hide the bar, and the duration and someday lists show it.
void TestMapBuild::dropTargetAndFilterBar_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("dropTarget");
    QTest::addColumn<QStringList>("sideBar");

    QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << false << true << QStringList { "hideSideBarLeft()" };
    QTest::newRow("review list") << "INTERNAL REVIEW TODAY" << 2 << false << true
                                 << QStringList { "hideSideBarLeft()" };
    QTest::newRow("completed") << "GLOBAL COMPLETED" << 2 << false << false << QStringList { "hideSideBarLeft()" };
    QTest::newRow("dashboard-like fixed view") << "INTERNAL REVIEW EVERYTHING" << 2 << false << true
                                               << QStringList { "hideSideBarLeft()" };
    QTest::newRow("read-only project") << "P1" << 0 << true << false << QStringList { "hideSideBarLeft()" };
    // The two arguments differ between the lists that show the bar: here the selection is 2 and is
    // not forced, for the someday list it is 0 and forced.
    QTest::newRow("duration buckets") << "INTERNAL REVIEW DURATION" << 2 << false << true
                                      << QStringList { "showSideBarLeft(2,false)" };
    // Someday selects the first bucket whatever was chosen before.
    QTest::newRow("someday") << "INTERNAL REVIEW SOMEDAY" << 2 << false << true
                             << QStringList { "showSideBarLeft(0,true)" };
}

void TestMapBuild::dropTargetAndFilterBar()
{
    QFETCH(QString, list);
    QFETCH(int, loadflag);
    QFETCH(bool, readOnly);
    QFETCH(bool, dropTarget);
    QFETCH(QStringList, sideBar);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("A"), QStringLiteral("P1"));
    MapScene scene;
    scene.map->setReadOnly(readOnly);
    // Drops what was recorded while the scene was set up, so that the first recorded call below
    // belongs to this list.
    MapScene::clearCalls(scene.item(QStringLiteral("mapContainer")));
    ModelParams view = projectList(list);
    view.loadflag = loadflag;
    scene.show(view, Style::XA_MapStyle_Tree);
    QCOMPARE(scene.item(QStringLiteral("mapLayoutItem"))->property("isValidDropTarget").toBool(), dropTarget);
    // The whole record is compared: a bar that was shown and then hidden again would fail as well.
    QCOMPARE(scene.calls(QStringLiteral("mapSideBarLeft")), sideBar);
    // A swipe left unfinished in the previous list must not block the new one.
    QCOMPARE(scene.item(QStringLiteral("mapContainer"))->property("swipeActionOngoing_").toBool(), false);
    // This follows the read-only state alone. The completed list is no valid drop target, yet its
    // container is still told enableDropMode().
    QCOMPARE(scene.calls(QStringLiteral("mapContainer")).first(),
             readOnly ? QStringLiteral("disableDropMode()") : QStringLiteral("enableDropMode()"));
    QCOMPARE(scene.item(QStringLiteral("mapExtTopBar"))->property("currentMapStyle").toInt(), 2);
    // Both bars have to show the style of the map; 2 is the value the tree list's nodes are told
    // as well.
    QCOMPARE(scene.item(QStringLiteral("mapExtRibbonBar"))->property("currentMapStyle").toInt(), 2);
}

// The project pill names the task's own project in a searched or filtered list too, where the
// list's title speaks of the filter.
void TestMapBuild::pillNamesTheTasksOwnProject_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("scopeContext");
    QTest::newRow("plain list") << QString() << QString();
    QTest::newRow("search") << QStringLiteral("rake") << QString();
    QTest::newRow("context filter") << QString() << QStringLiteral("C1");
}

// The pill name is read from the node, and for the search it is set against the name the model
// gives for the same project uid.
void TestMapBuild::pillNamesTheTasksOwnProject()
{
    QFETCH(QString, search);
    QFETCH(QString, scopeContext);
    project(QStringLiteral("P1"), QStringLiteral("Garden"), QString(), 0);
    task(QStringLiteral("T1"), QStringLiteral("P1"), { { "name", "rake the leaves" } });
    // The context and its link to T1 are needed for the filter row, where the task would otherwise
    // be filtered out. The search row finds it by the word "rake" in its name.
    insert(QStringLiteral("aicontexts"), { { "uid", "C1" }, { "subject", "Outside" } });
    insert(QStringLiteral("aiitemcontext"), { { "uid", "IC1" }, { "itemuid", "T1" }, { "contextuid", "C1" } });
    Fixture::ModelParams view = projectList(QStringLiteral("P1"));
    view.search = search;
    view.scopeContext = scopeContext;
    MapScene scene;
    ActionModel *model = scene.show(view, Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T1"));
    QVERIFY(node);
    QCOMPARE(node->property("itemProjectName").toString(), QStringLiteral("Garden"));
    // Shows why the name cannot be taken from this call: during a search it answers with the title
    // of the results, not with "Garden".
    if (!search.isEmpty())
        QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P1"), true), QStringLiteral("Search Results"));
}

// A note of megabytes (an imported mail, a synced value) gives its row the beginning of its text
// for the preview; the node keeps the whole title and note.
void TestMapBuild::largeNotesShowTheirBeginning_data()
{
    // Each note has more than four million characters: 11 * 400000 for the plain one and 23 *
    // 200000 for the rich one. The mark is the stored sign of rich text; the last row has tags
    // without it, and they still have to be removed.
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("start");
    // The line breaks of the note become spaces in the preview.
    QTest::newRow("plain") << QStringLiteral("first line\n").repeated(400000) << 0 << "first line first line";
    QTest::newRow("rich") << QStringLiteral("<p>para <b>bold</b></p>").repeated(200000) << 1 << "para bold";
    QTest::newRow("rich without its mark") << QStringLiteral("<p>para</p>").repeated(400000) << 0 << "para";
}

void TestMapBuild::largeNotesShowTheirBeginning()
{
    QFETCH(QString, note);
    QFETCH(int, mark);
    QFETCH(QString, start);
    // 1.2 million characters, to show that the title is passed on uncut while the preview of the
    // note is shortened.
    const QString title = QStringLiteral("Title ").repeated(200000);
    project(QStringLiteral("P1"), QStringLiteral("Project One"), QString(), 0);
    // The mark is kept in the column delegatedto. A mark of 0 is stored as null rather than as the
    // number 0.
    task(QStringLiteral("T"), QStringLiteral("P1"),
         { { "name", title }, { "comment", note }, { "delegatedto", mark ? QVariant(mark) : QVariant() } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QVERIFY(node);
    const QString preview = node->property("itemNotePreview").toString();
    QVERIFY(preview.startsWith(start));
    // One more than the limit, for the ellipsis (U+2026) that is added after the cut.
    QVERIFY(preview.size() <= XAHelper::kShownTextChars + 1);
    QVERIFY(preview.endsWith(QChar(0x2026)));
    QCOMPARE(node->property("itemTitle").toString(), title);
    // The full text is compared, because cutting the preview must not reach the value an edit
    // starts from.
    QCOMPARE(node->property("itemNote").toString(), note);
}

// Fills nearly each field a card can show and follows it into the node, then loads the same task
// into the inspector, which takes a few values more.
void TestMapBuild::valuesOfATask()
{
    // Fixes the zone, so that stored dates and the local texts compared below do not depend on the
    // machine's setting.
    TimeZoneGuard zone("Europe/Berlin");
    // The time is taken once and used for the dates that depend on it, so they agree with each
    // other.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime yesterday = now.addDays(-1);
    // 15 March at 10:30 of the current year. The due date one day later stays in the same month,
    // which keeps the expected days at 15 and 16.
    const QDateTime start(QDate(now.date().year(), 3, 15), QTime(10, 30));
    project(QStringLiteral("P1"), QStringLiteral("Project One"), QString(), 0, { { "category", 2 } });
    task(QStringLiteral("T"), QStringLiteral("P1"),
         { { "name", "Call Bob" },
           { "review_dt", stored(yesterday) },
           { "start_dt", stored(start) },
           { "end_dt", stored(start.addDays(1)) },
           { "comment", "<b>Bring</b> the<br>papers" },
           { "priority", 3 },
           { "flagged", 1 },
           { "task_type", 2 },
           { "consulted", 5 },
           { "progresspercent", 40 },
           { "duration", 90 },
           { "protectionlevel", 2 },
           { "created_dt", stored(start) } });
    // Attachments are counted, not listed: two rows for T give 2.
    insert(QStringLiteral("aiattachments"), { { "uid", "AT1" }, { "itemuid", "T" }, { "link", "a.txt" } });
    insert(QStringLiteral("aiattachments"), { { "uid", "AT2" }, { "itemuid", "T" }, { "link", "b.txt" } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QVERIFY(node);
    auto value = [node](const char *name) { return node->property(name); };
    QCOMPARE(value("itemTitle").toString(), QStringLiteral("Call Bob"));
    QCOMPARE(value("itemCurrentListUID").toString(), QStringLiteral("P1"));
    QCOMPARE(value("itemProjectName").toString(), QStringLiteral("Project One"));
    QCOMPARE(value("itemProjectType").toString(), QStringLiteral("2"));
    QCOMPARE(value("itemAttachmentCount").toInt(), 2);
    QCOMPARE(value("itemHasNote").toBool(), true);
    // Tags are taken out, and the line break between "the" and "papers" becomes a space, so that
    // the words do not run together.
    QCOMPARE(value("itemNotePreview").toString(), QStringLiteral("Bring the papers"));
    QCOMPARE(value("itemPriority").toInt(), 3);
    QCOMPARE(value("itemIsFlagged").toInt(), 1);
    // Some columns are named differently from what they feed: task_type becomes itemAIDType here,
    // and consulted becomes itemBackgroundColor below.
    QCOMPARE(value("itemAIDType").toInt(), 2);
    QCOMPARE(value("itemBackgroundColor").toInt(), 5);
    QCOMPARE(value("itemProgress").toInt(), 40);
    // 90 minutes are shown as hours and minutes; the plain number is handed over beside it.
    QCOMPARE(value("itemDuration").toString(), QStringLiteral("01:30h"));
    QCOMPARE(value("itemDurationInMinutes").toInt(), 90);
    // A task without a review date gets 700, as valuesWithoutDates() shows. Yesterday is one day
    // less.
    QCOMPARE(value("itemReviewDayIndex").toInt(), 699);
    QCOMPARE(value("itemReviewDTSIsOverdue").toInt(), 1);
    // The review month counts from 1 and can be compared with QDate directly, unlike the start
    // month below, where March is 2.
    QCOMPARE(value("itemReviewMonth").toInt(), yesterday.date().month());
    // Start and due months count from 0; the dates' texts are handed on in local time.
    QCOMPARE(value("itemStartMonth").toInt(), 2);
    QCOMPARE(value("itemStartDay").toInt(), 15);
    QCOMPARE(value("itemEndDay").toInt(), 16);
    QCOMPARE(value("itemStartSQLDTS").toString(), start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(value("itemReviewDTS").toString(), XAHelper::sqlDateToLocaleString(stored(yesterday)));
    QCOMPARE(value("itemStartDTS").toString(), XAHelper::sqlDateToLocaleString(stored(start), false, true));
    QCOMPARE(value("itemCreatedDTS").toString(), XAHelper::sqlDateToLocaleString(stored(start)));
    QCOMPARE(value("itemReviewSQLDTS").toString(), yesterday.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The same text is checked twice: once against the date as known here and once against the
    // helper, so that an error they share would not go unnoticed.
    QCOMPARE(value("itemReviewSQLDTS").toString(), XAHelper::sqlDateToLocalSQLDate(stored(yesterday)));
    QCOMPARE(value("itemIsReadOnly").toBool(), false);

    // The inspector gets the same values and its own, and is told to take them.
    QObject *inspector = scene.item(QStringLiteral("mapExtInspector"));
    // The inspector is an item outside the map, filled from the model index by the function that
    // also serves nodes.
    scene.map->loadValuesInNode(qobject_cast<QQuickItem *>(inspector), QString(), scene.indexOf(QStringLiteral("T")),
                                true);
    QCOMPARE(inspector->property("itemTitle").toString(), QStringLiteral("Call Bob"));
    QCOMPARE(inspector->property("protectionLevel").toInt(), 2);
    // Only the beginning is fixed: the level, a colon and a space. The name after it is left open.
    QVERIFY(inspector->property("protectionLevelHR").toString().startsWith(QStringLiteral("L2: ")));
    QVERIFY(inspector->property("progressHistoryModel").value<QObject *>());
    QCOMPARE(inspector->property("itemIsLoading").toBool(), false);
    // Told once, after the values are in place; a second call would appear in the record and fail
    // here.
    QCOMPARE(MapScene::calls(inspector), QStringList { "initUIFromValues(true)" });
}

// Missing dates still give defined numbers: the review picker would start on 1 January 2016 at
// 9:00, start year and month are 0, and the task is not overdue. The texts stay empty, which is
// how a missing date can be told from a real one.
void TestMapBuild::valuesWithoutDates()
{
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"));
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    // In the order of the property names below; a change to one list needs the same change in the
    // other.
    const QVariantList expected { 700, 14, 7, 2016, 1, 1, 9, 0, 0, 0, 0 };
    QVariantList actual;
    for (const char *name : { "itemReviewDayIndex", "itemReviewHourIndex", "itemReviewMinuteIndex", "itemReviewYear",
                              "itemReviewMonth", "itemReviewDay", "itemReviewHour", "itemReviewMinutes",
                              "itemStartYear", "itemStartMonth", "itemReviewDTSIsOverdue" })
        actual << node->property(name).toInt();
    QCOMPARE(actual, expected);
    QVERIFY(node->property("itemReviewDTS").toString().isEmpty());
    QVERIFY(node->property("itemReviewSQLDTS").toString().isEmpty());
    QCOMPARE(node->property("itemHasNote").toBool(), false);
}

void TestMapBuild::datesAcrossAClockChangeInOneBuild()
{
    // One build converts many dates: each must show its own local time, also around a clock change.
    TimeZoneGuard zone("Europe/Berlin");
    // Berlin's clocks change at 01:00 UTC on both days. In March 00:59:59 is 01:59:59 local time
    // and one second later it is 03:00:00; in October 00:59:59 is 02:59:59 and one second later
    // 02:00:00. The last two are a date before 1970 and one without an offset.
    const QStringList reviews { "2026-03-29 00:59:59 +0000", "2026-03-29 01:00:00 +0000", "2026-10-25 00:59:59 +0000",
                                "2026-10-25 01:00:00 +0000", "1965-06-01 12:00:00 +0000", "2026-07-01 23:30:00" };
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    for (int i = 0; i < reviews.size(); ++i)
        task(QStringLiteral("T%1").arg(i), QStringLiteral("P1"), { { "review_dt", reviews.at(i) } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    for (int i = 0; i < reviews.size(); ++i) {
        QQuickItem *node = scene.node(QStringLiteral("T%1").arg(i));
        QVERIFY(node);
        // The expected parts come from converting each date on its own. A build that reused the
        // offset of a neighbouring date would differ from them.
        const QDateTime local = XAHelper::sqlStringToDateTime(reviews.at(i));
        QCOMPARE(node->property("itemReviewSQLDTS").toString(), XAHelper::sqlDateToLocalSQLDate(reviews.at(i)));
        QCOMPARE(node->property("itemReviewDTS").toString(), XAHelper::sqlDateToLocaleString(reviews.at(i)));
        QCOMPARE(node->property("itemReviewHour").toInt(), local.time().hour());
        QCOMPARE(node->property("itemReviewDay").toInt(), local.date().day());
    }
}

// The start and due pop-over reads its text as local time: a date stored in UTC reaches it as the
// local wall clock, on the day the card shows.
void TestMapBuild::startAndDueDatesReachThePickersInLocalTime_data()
{
    // One instant, 23:00 UTC on 4 May 2030, seen from four zones. Sydney is 10 hours ahead,
    // Kolkata 5:30 and Berlin 2 in summer time, so three of the four land on the next day.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("local");
    QTest::newRow("UTC") << QByteArray("UTC") << "2030-05-04 23:00:00";
    QTest::newRow("Sydney") << QByteArray("Australia/Sydney") << "2030-05-05 09:00:00";
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "2030-05-05 04:30:00";
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "2030-05-05 01:00:00";
}

void TestMapBuild::startAndDueDatesReachThePickersInLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, local);
    // Has to be in place before the list is shown, as the conversion happens while the nodes get
    // their values.
    TimeZoneGuard guard(zone);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"),
         { { "start_dt", "2030-05-04 23:00:00 +0000" }, { "end_dt", "2030-05-04 23:00:00 +0000" } });
    // A text that is no date must give an empty value, not an error or an invented day.
    task(QStringLiteral("U"), QStringLiteral("P1"), { { "start_dt", "not a date" } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QVERIFY(node);
    // Start and due date have the same set of properties, apart from the prefix, and get the same
    // checks.
    for (const char *prefix : { "itemStart", "itemEnd" }) {
        auto value = [node, prefix](const char *name) {
            return node->property((QByteArray(prefix) + name).constData());
        };
        QCOMPARE(value("SQLDTS").toString(), local);
        // The month counts from 0 on the node, so 1 is added to build a QDate.
        const QDate shown(value("Year").toInt(), value("Month").toInt() + 1, value("Day").toInt());
        // The first ten characters are the date part, such as 2030-05-05. Day and text must agree,
        // or the pop-over would open on another day than the card shows.
        QCOMPARE(shown.toString(QStringLiteral("yyyy-MM-dd")), local.left(10));
    }
    QCOMPARE(scene.node(QStringLiteral("U"))->property("itemStartSQLDTS").toString(), QString());
}

// Both dates fall in Berlin's winter time, one hour ahead of UTC: 13:05:37 becomes 14:05 and
// 08:30:59 becomes 09:30. The seconds are cut off, not rounded, or the second would read 09:31.
void TestMapBuild::dateTextsInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("review");
    QTest::addColumn<QString>("created");
    // The C locale (a machine without LANG) has seconds in its short time; a card never shows them.
    QTest::newRow("C") << QLocale::c() << "15 Mar 2026 14:05" << "1 Feb 2026 09:30";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/15/26 2:05 PM"
                           << "2/1/26 9:30 AM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "15.03.26 14:05" << "01.02.26 09:30";
}

void TestMapBuild::dateTextsInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, review);
    QFETCH(QString, created);
    TimeZoneGuard zone("Europe/Berlin");
    // Changes the locale for the length of the test; it has to come before the texts are made.
    SystemLocaleGuard shown(locale);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"),
         { { "review_dt", "2026-03-15 13:05:37 +0000" }, { "created_dt", "2026-02-01 08:30:59 +0000" } });
    // R refers to T through repeat_super_uid, which gives its node a repeat text beside the review
    // text.
    task(QStringLiteral("R"), QStringLiteral("P1"),
         { { "repeat_super_uid", "T" }, { "review_dt", "2026-03-15 13:05:37 +0000" } });
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QVERIFY(node);
    // Reads the three texts anew on each call, so that the same lambda serves before and after the
    // refresh.
    auto texts = [&scene, node]() {
        return QStringList { node->property("itemReviewDTS").toString(), node->property("itemCreatedDTS").toString(),
                             scene.node(QStringLiteral("R"))->property("itemRepeatReviewDTS").toString() };
    };
    const QStringList expected { review, created, review };
    QCOMPARE(texts(), expected);
    // The inspector's texts read the same.
    QCOMPARE(XAHelper::sqlDateToLocaleString(QStringLiteral("2026-03-15 13:05:37 +0000")), review);

    // A refresh of the rows outside a build makes the same texts.
    for (QQuickItem *row : { node, scene.node(QStringLiteral("R")) }) {
        // The old texts are wiped first. If the refresh did not write them, the comparison would
        // find empty strings instead of the right values left from the build.
        for (const char *name : { "itemReviewDTS", "itemCreatedDTS", "itemRepeatReviewDTS" })
            row->setProperty(name, QString());
    }
    scene.map->reloadNode(QStringLiteral("T"));
    scene.map->reloadNode(QStringLiteral("R"));
    QCOMPARE(texts(), expected);
}

// The icon tells the cases apart: 0 for no repeat, 1 for an instance that names its template, 2
// for a template, and 3 for a template that also has its repeat date.
void TestMapBuild::repeatStates_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("hasText");
    QTest::newRow("plain task") << QVariantMap() << 0 << false;
    QTest::newRow("repeat template") << QVariantMap { { "repeat", "d01" } } << 2 << true;
    QTest::newRow("repeat template with its date") << QVariantMap { { "repeat", "d01" }, { "repeat_dt", "2026-01-01 09:00:00 +0000" } }
                                                   << 3 << true;
    QTest::newRow("instance of a repeating task")
        << QVariantMap { { "repeat_super_uid", "TEMPLATE" }, { "review_dt", "2026-01-01 09:00:00 +0000" } } << 1 << true;
}

// For the text just its presence is checked; the exact wording of a date depends on the locale and
// is covered by dateTextsInTheUsersLocale().
void TestMapBuild::repeatStates()
{
    QFETCH(QVariantMap, fields);
    QFETCH(int, icon);
    QFETCH(bool, hasText);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"), fields);
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QVERIFY(node);
    QCOMPARE(node->property("itemRepeatReviewIcon").toInt(), icon);
    QCOMPARE(!node->property("itemRepeatReviewDTS").toString().isEmpty(), hasText);
}

// Follows the pills of one row from the first build through two refreshes, until none is left.
void TestMapBuild::contextPillsInTheList()
{
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"));
    context(QStringLiteral("C1"), QStringLiteral("Alice"));
    context(QStringLiteral("C2"), QStringLiteral("Bob"));
    context(QStringLiteral("C3"), QStringLiteral("Office"));
    // Three assignments with different roles: R is shown with its role, O is left out, and one
    // without a role is shown with an empty type. Hence two pills.
    assign(QStringLiteral("T"), QStringLiteral("C1"), QStringLiteral("R"));
    assign(QStringLiteral("T"), QStringLiteral("C2"), QStringLiteral("O")); // no role the list shows
    assign(QStringLiteral("T"), QStringLiteral("C3"));
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *node = scene.node(QStringLiteral("T"));
    QCOMPARE(node->property("contextPillCount").toInt(), 2);
    auto *row = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(node, QStringLiteral("contextPillRect")));
    QStringList pills;
    // Writes a pill as uid/type/subject/task, followed by two digits for its flags.
    // "C3//Office/T/10" has no type, is displayed for the task and is not the edit action.
    for (QQuickItem *pill : row->childItems())
        pills << pill->property("pillUID").toString() + QLatin1Char('/') + pill->property("pillType").toString() + '/'
                + pill->property("pillSubject").toString() + '/' + pill->property("itemUID").toString() + '/'
                + QString::number(pill->property("displayForItemUID").toBool())
                + QString::number(pill->property("pillActionEdit").toBool());
    QCOMPARE(pills, (QStringList { "C1/R/Alice/T/10", "C3//Office/T/10" }));
    // Pills find the globals handler in their context, the ones of a refresh too.
    auto handlerOf = [](QQuickItem *pill) {
        return qmlContext(pill)->contextProperty(QStringLiteral("xaGlobalsHandler")).value<QObject *>();
    };
    QVERIFY(scene.map->globalsHandler());
    QCOMPARE(handlerOf(row->childItems().last()), scene.map->globalsHandler());

    // A refresh replaces the pills: the old ones are told and go.
    QPointer<QQuickItem> old = row->childItems().first();
    // Changed in the database behind the model's back, so no signal arrives. The explicit
    // reloadNode() has to read the assignments again.
    QVERIFY(runSQL(QStringLiteral("update aiitemcontext set deleted_flag=1 where contextuid='C1'")));
    scene.map->reloadNode(QStringLiteral("T"));
    QCOMPARE(node->property("contextPillCount").toInt(), 1);
    // The old pill is first told that it is removed and is deleted a moment later. It has left the
    // row by the time its deletion is seen, so one child remains.
    QVERIFY(old->property("removed").toBool());
    QTRY_VERIFY(old.isNull());
    QCOMPARE(row->childItems().size(), 1);
    // The pill made by the refresh needs the same context as the ones from the build, or its QML
    // would not find the handler.
    QCOMPARE(handlerOf(row->childItems().first()), scene.map->globalsHandler());

    // The last one goes the same way.
    old = row->childItems().first();
    QVERIFY(runSQL(QStringLiteral("update aiitemcontext set deleted_flag=1 where contextuid='C3'")));
    scene.map->reloadNode(QStringLiteral("T"));
    // Going from one pill to none is a case of its own: with nothing new to make, the old pill
    // still has to be taken out.
    QCOMPARE(node->property("contextPillCount").toInt(), 0);
    QVERIFY(old->property("removed").toBool());
    QCOMPARE(row->childItems().size(), 0);
}

// A row added in place has to show its creation date after the next build, as the rows read with
// the list do.
void TestMapBuild::newRowShowsItsStoredCreationDate()
{
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    task(QStringLiteral("T"), QStringLiteral("P1"));
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    const QString uid = model->appendRowAsSibling(-1, scene.indexOf(QStringLiteral("T")), 0, QStringLiteral("New"),
                                                  QString(), QString(), QString(), true);
    QVERIFY(!uid.isEmpty());
    // The new row was made in place, without the date the list's rows are read with.
    scene.map->reload(false);
    QQuickItem *node = scene.node(uid);
    QVERIFY(node);
    // Read back from the table rather than from the model, since the model's new row is the one
    // that lacks the date. The name hides the fixture's stored() function inside this test.
    const QString stored = TestDatabase::value(QStringLiteral("select created_dt from aiitems where uid=?"), { uid }).toString();
    QVERIFY(!stored.isEmpty());
    QCOMPARE(node->property("itemCreatedDTS").toString(), XAHelper::sqlDateToLocaleString(stored));
}

// Fonts depend on the level, not on the style, so both styles are checked with the same
// expectations.
void TestMapBuild::fontsFollowTheLevelAndTheSettings_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(Style::XA_MapStyle_Map);
    QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree);
}

// Each level has its title font and every row the note font; fonts changed in the settings show
// with the next build.
void TestMapBuild::fontsFollowTheLevelAndTheSettings()
{
    QFETCH(int, style);
    makeTree();
    // Adds a third level under A1. A, A1 and A11 then stand for the three title fonts.
    task(QStringLiteral("A11"), QStringLiteral("P1"), { { "super_uid", "A1" } });
    // The font settings go with the test.
    struct Forget
    {
        // A destructor also runs when a failed comparison leaves the test early. init() does not
        // clear the settings in this class, so these keys would otherwise reach later tests.
        ~Forget()
        {
            QSettings settings;
            for (const char *key : { "displayTaskStyleSet4", "displayTaskTopLevelFontSize2",
                                     "displayTaskTaskGroupFontSize2", "displayTaskSingleTaskFontSize2",
                                     "displayTaskNotesFontSize2" })
                settings.remove(QLatin1String(key));
        }
    } forget;
    QSettings settings;
    // Stores four sizes and returns the expected texts, such as "A 1/2" for title and note pixels.
    // The pixel sizes are asked from XAHelper, so the test does not assume that a stored size is
    // used unchanged.
    auto configure = [&settings](int top, int group, int single, int notes) {
        settings.setValue(QStringLiteral("displayTaskStyleSet4"), 4);
        settings.setValue(QStringLiteral("displayTaskTopLevelFontSize2"), top);
        settings.setValue(QStringLiteral("displayTaskTaskGroupFontSize2"), group);
        settings.setValue(QStringLiteral("displayTaskSingleTaskFontSize2"), single);
        settings.setValue(QStringLiteral("displayTaskNotesFontSize2"), notes);
        const int title[] = { XAHelper::topLevelFontWithSize(-1).pixelSize(),
                              XAHelper::taskGroupFontWithSize(-1).pixelSize(),
                              XAHelper::singleTaskFontWithSize(-1).pixelSize() };
        const int note = XAHelper::notesFontWithSettings(-1).pixelSize();
        return QStringList { QStringLiteral("A %1/%2").arg(title[0]).arg(note),
                             QStringLiteral("A1 %1/%2").arg(title[1]).arg(note),
                             QStringLiteral("A11 %1/%2").arg(title[2]).arg(note) };
    };
    MapScene scene;
    // Gives the fonts found on the nodes in the format configure() returns. A node that is not
    // there shows as -1, which no real font size matches.
    auto shown = [&scene]() {
        QStringList fonts;
        for (const QString &uid : { QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("A11") }) {
            const QQuickItem *node = scene.node(uid);
            fonts << QStringLiteral("%1 %2/%3")
                         .arg(uid)
                         .arg(node ? node->property("labelFont").value<QFont>().pixelSize() : -1)
                         .arg(node ? node->property("previewFont").value<QFont>().pixelSize() : -1);
        }
        return fonts;
    };
    const QStringList first = configure(20, 17, 11, 9);
    scene.show(projectList(QStringLiteral("P1")), Style(style));
    QCOMPARE(shown(), first);
    const QStringList second = configure(22, 15, 12, 10);
    // Guards the test itself: if both settings led to the same sizes, the last comparison would
    // pass without a change of fonts.
    QVERIFY(second != first);
    scene.map->reload(false);
    QCOMPARE(shown(), second);
}

// One changed row is answered by new values in the same node. The second half shows the exception:
// a change to a task without a node leads to a rebuild.
void TestMapBuild::refreshOfOneRow()
{
    makeTree();
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    // Guarded: a rebuild deletes it, and the new node may be made at the same address.
    QPointer<QQuickItem> node = scene.node(QStringLiteral("B"));
    QSignalSpy refreshed(scene.map.get(), &AIActionMapWidget::itemNeedsReload);
    const QModelIndex index = scene.indexOf(QStringLiteral("B"));
    // Column 4 holds the priority, which the node shows as itemPriority below.
    QVERIFY(model->setData(index.sibling(index.row(), 4), 5, Qt::EditRole));
    QVERIFY(!refreshed.isEmpty());
    // The signal may come more than once for a change, but each time it has to name B and no other
    // row.
    for (const QList<QVariant> &arguments : qAsConst(refreshed))
        QCOMPARE(arguments.first().toString(), QStringLiteral("B"));
    // The same node takes the new value; nothing is rebuilt.
    QCOMPARE(scene.node(QStringLiteral("B")), node);
    QCOMPARE(node->property("itemPriority").toInt(), 5);
    // The recorded calls end with the style: after a refresh the node is told its map style again,
    // so that it can lay itself out with the new values.
    QVERIFY(MapScene::calls(node).endsWith(QStringLiteral("setMapStyle(2)")));

    // A task that is not on the map (in a collapsed subtree) asks for a rebuild.
    scene.map->collapseItem(QStringLiteral("A"), QStringLiteral("P1"));
    // The model still has A1 while its parent is collapsed; just the node is missing, so there is
    // nothing to refresh in place.
    const QModelIndex hidden = scene.indexOf(QStringLiteral("A1"));
    QVERIFY(model->setData(hidden.sibling(hidden.row(), 4), 5, Qt::EditRole));
    // Either the old node is already deleted or the lookup returns a new one; both mean that the
    // map was rebuilt.
    QTRY_VERIFY(!node || scene.node(QStringLiteral("B")) != node);
}

void TestMapBuild::refreshThatChangesTheHeightRestacksTheList()
{
    makeTree();
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QQuickItem *b = scene.node(QStringLiteral("B"));
    const qreal bY = b->y();
    // A2 stands directly above B, so a change of its height has to move B.
    const QModelIndex a2 = scene.indexOf(QStringLiteral("A2"));
    // A note makes the fixture row 20 pixels taller; the rows below follow a moment later.
    QVERIFY(model->setData(a2.sibling(a2.row(), 14), QStringLiteral("a note"), Qt::EditRole));
    // Directly after the change B is still in its old place, because the rows are stacked again
    // later, not within the signal.
    QCOMPARE(b->y(), bY);
    QTRY_COMPARE(b->y(), bY + 20);
    // The same item as before: restacking moves the rows and does not rebuild them.
    QCOMPARE(scene.node(QStringLiteral("B")), b);
}

void TestMapBuild::changesOfSeveralRowsRebuild()
{
    makeTree();
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QPointer<QQuickItem> node = scene.node(QStringLiteral("A1"));
    const QModelIndex a1 = scene.indexOf(QStringLiteral("A1"));
    const QModelIndex a2 = scene.indexOf(QStringLiteral("A2"));
    // Sent by hand with a range of two rows, where refreshOfOneRow() has one. No data changes, so
    // the rebuild follows from the range alone.
    emit model->dataChanged(a1, a2);
    // The signal may not delete nodes at once, as code further up the call could still be using
    // them. The waiting check after it sees the node go.
    QVERIFY(!node.isNull());
    QTRY_VERIFY(node.isNull());
    QCOMPARE(scene.nodeUIDs().size(), 5);
}

// What the user had before a rebuild has to be there after it: the selected task, the place in the
// map and an open title editor. The new nodes are different items, so each of these has to be set
// again.
void TestMapBuild::rebuildRestoresSelectionScrollAndEdit()
{
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    QObject *scrollView = scene.item(QStringLiteral("mapScrollView"));
    // A small view, so that the map is larger and its offsets come back.
    scrollView->setProperty("width", 300);
    scrollView->setProperty("height", 100);
    scrollView->setProperty("contentX", 55);
    scrollView->setProperty("contentY", 33);
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A2")));
    // Marks the card as being edited, which is what the rebuild looks at to decide whether to go
    // on with the edit.
    scene.node(QStringLiteral("A2"))->setProperty("isEditing", true);
    // Created after the selection above, so it counts just the signal caused by the rebuild.
    QSignalSpy selection(scene.map.get(), &AIActionMapWidget::selectionChanged);

    scene.map->reload(true);
    QQuickItem *node = scene.node(QStringLiteral("A2"));
    QVERIFY(MapScene::calls(node).contains(QStringLiteral("select(false)")));
    QCOMPARE(selection.count(), 1);
    // The index is compared with a fresh lookup, so the signal has to carry a valid index of the
    // task and not merely fire.
    QCOMPARE(selection.first().first().value<QModelIndex>(), scene.indexOf(QStringLiteral("A2")));
    QVERIFY(MapScene::calls(scrollView).contains(QStringLiteral("mapSetX(55)")));
    QVERIFY(MapScene::calls(scrollView).contains(QStringLiteral("mapSetY(33)")));
    // The edit starts a little after the rebuild, while selection and offsets are already in place
    // when reload() returns.
    QTRY_VERIFY(MapScene::calls(node).contains(QStringLiteral("startEdit()")));
    QCOMPARE(scene.map->currentUID(), QStringLiteral("A2"));
}

// A search narrows the list: it is shown from its first row, not at the offset of the longer list,
// where its first row would be cut off; the same search rebuilt keeps its place.
void TestMapBuild::searchedListStartsAtItsTop()
{
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QObject *scrollView = scene.item(QStringLiteral("mapScrollView"));
    // Lower than the list, so that an offset of 33 is possible at all.
    scrollView->setProperty("height", 60);
    scrollView->setProperty("contentY", 33);
    Fixture::ModelParams searched = projectList(QStringLiteral("P1"));
    searched.search = QStringLiteral("A");
    std::unique_ptr<ActionModel> next = Fixture::makeModel(searched);
    MapScene::clearCalls(scrollView);
    // Asks to restore the previous state, and still has to begin at the top, because the search is
    // new.
    scene.map->setModel(next.get(), true);
    MapScene::settle();
    QVERIFY2(MapScene::calls(scrollView).contains(QStringLiteral("mapSetY(0)")), qPrintable(MapScene::calls(scrollView).join(' ')));
    QCOMPARE(scrollView->property("contentY").toInt(), 0);

    scrollView->setProperty("contentY", 21);
    MapScene::clearCalls(scrollView);
    // Now the search is the same as before, so the offset of 21 has to stay and no jump to 0 may
    // be recorded in between.
    scene.map->reload(true);
    QVERIFY(!MapScene::calls(scrollView).contains(QStringLiteral("mapSetY(0)")));
    QCOMPARE(scrollView->property("contentY").toInt(), 21);

    // Another list opened without restoring (a key, a command) starts at its top too.
    std::unique_ptr<ActionModel> other = Fixture::makeModel(projectList(QStringLiteral("P1")));
    scene.map->setModel(other.get(), false);
    MapScene::settle();
    QCOMPARE(scrollView->property("contentY").toInt(), 0);
    // Gives the scene's own model back before the two local models are destroyed at the end of the
    // function; the map holds just a plain pointer to the one it shows.
    scene.map->setModel(scene.model.get(), true);
}

void TestMapBuild::rebuildWithoutRestoreClearsTheSelection()
{
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    scene.map->selectIndex(scene.indexOf(QStringLiteral("B")));
    QCOMPARE(scene.map->selectionCount(), 1);
    // Without restoring, the selection is dropped even though B is still in the list and could be
    // found again.
    scene.map->reloadFromModel(scene.model.get(), false);
    QCOMPARE(scene.map->selectionCount(), 0);
    // The side bar learns of the empty selection later than selectionCount() does, hence the
    // waiting check.
    QTRY_VERIFY(scene.calls(QStringLiteral("mapSideBarRight")).contains(QStringLiteral("setSelectionCount(0,false)")));
}

// Three ways in which a map is replaced under an open editor. In each the typed title has to be
// stored; the edit goes on just in the plain rebuild, where the selection survives.
void TestMapBuild::titleTypedWhileTheMapRebuildsIsStored_data()
{
    QTest::addColumn<QString>("rebuild");
    QTest::addColumn<bool>("editsAgain"); // the new row of the task goes on with the edit
    QTest::newRow("rebuild") << "rebuild" << true;
    // The list read again clears the selection; the map follows a moment later.
    QTest::newRow("model reset, then rebuild") << "reset" << false;
    QTest::newRow("another list") << "model" << false;
}

// On the program's own row: what was typed is stored, never the stored title typed over.
void TestMapBuild::titleTypedWhileTheMapRebuildsIsStored()
{
    QFETCH(QString, rebuild);
    QFETCH(bool, editsAgain);
    makeTree();
    MapScene scene;
    // The fixture row has no real title editor, so the program's own row is needed here.
    useRealComponents(scene, { QStringLiteral("ItemViewTree.qml") });
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    scene.map->selectIndex(scene.indexOf(QStringLiteral("A1")));
    scene.map->edit();
    QQuickItem *row = scene.node(QStringLiteral("A1"));
    QVERIFY(row);
    // The editor opens a moment after edit(), and text set before that would not be part of the
    // edit.
    QTRY_VERIFY(row->property("isEditing").toBool());
    auto *input = qvariant_cast<QObject *>(row->property("itemTitleInput"));
    QVERIFY(input);
    // Written into the input without confirming it, as if the user were still typing.
    input->setProperty("text", QStringLiteral("Typed while it rebuilds"));

    if (rebuild == QLatin1String("rebuild")) {
        scene.map->reload(true);
    } else if (rebuild == QLatin1String("reset")) {
        // Reading the model again first takes the selection away, so the rebuild after it has no
        // task to continue the edit on.
        scene.model->reloadItems();
        scene.map->reload(true);
    } else {
        scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    }
    // Read from the database without waiting: the text has to be stored by the time the rebuild
    // returns, since the old row and its input are then gone.
    QCOMPARE(storedTaskField(QStringLiteral("A1"), "name"), QStringLiteral("Typed while it rebuilds"));
    // Looked up again, because the pointer from before belongs to the replaced row.
    row = scene.node(QStringLiteral("A1"));
    QVERIFY(row);
    QTRY_COMPARE(row->property("isEditing").toBool(), editsAgain);
    if (editsAgain) {
        input = qvariant_cast<QObject *>(row->property("itemTitleInput"));
        // The new editor has to start from the stored new title, not from the one the list was
        // first built with.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Typed while it rebuilds"));
    }
}

void TestMapBuild::removeTakesARowOrAFrameAway_data()
{
    QTest::addColumn<QString>("component");
    QTest::newRow("tree row") << "ItemViewTree.qml";
    QTest::newRow("dashboard frame") << "DashboardFrame.qml";
}

// Made by the controller from C++: QML's destroy() would refuse them, with a warning.
void TestMapBuild::removeTakesARowOrAFrameAway()
{
    QFETCH(QString, component);
    makeTree();
    MapScene scene;
    useRealComponents(scene, { component });
    // Guarded, so that the deletion after remove() can be seen.
    QPointer<QQuickItem> item;
    if (component == QLatin1String("ItemViewTree.qml")) {
        scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
        item = scene.node(QStringLiteral("A1"));
    } else {
        ModelParams dashboard;
        dashboard.key = QStringLiteral("INTERNAL PROJECT DASHBOARD");
        // The dashboard is addressed by an internal key, which needs this load flag.
        dashboard.loadflag = ActionModel::LoadByInternalUID;
        scene.show(dashboard, Style::XA_MapStyle_Tree);
        const QList<QQuickItem *> frames = scene.item(QStringLiteral("mapContainer"))->findChildren<QQuickItem *>();
        // The container holds other items as well; a frame is recognised by a non-empty uid. If
        // there are several, the last one found is used.
        for (QQuickItem *frame : frames) {
            if (!frame->property("uid").toString().isEmpty())
                item = frame;
        }
    }
    QVERIFY(item);
    QVERIFY(QMetaObject::invokeMethod(item, "remove"));
    // The item has to disappear for the user at once. Its deletion may follow later, which the
    // next check waits for.
    QVERIFY(!item || !item->isVisible());
    QTRY_VERIFY(!item);
}

// The program closing takes the item that holds the dashboard's frames away with its window: no
// binding of the frames' parts reads a parent already taken away (cleanup fails on any warning).
void TestMapBuild::deletedFramesGoQuietly()
{
    // Needs the real frame component, since its bindings are what could complain when the parent
    // goes away.
    makeTree();
    MapScene scene;
    useRealComponents(scene, { QStringLiteral("DashboardFrame.qml") });
    ModelParams dashboard;
    dashboard.key = QStringLiteral("INTERNAL PROJECT DASHBOARD");
    dashboard.loadflag = ActionModel::LoadByInternalUID;
    scene.show(dashboard, Style::XA_MapStyle_Tree);
    QList<QQuickItem *> frames;
    for (QQuickItem *item : scene.item(QStringLiteral("mapContainer"))->findChildren<QQuickItem *>()) {
        if (!item->property("uid").toString().isEmpty())
            frames << item;
    }
    QVERIFY(!frames.isEmpty());
    // Deletes the item that holds the frames, and the frames with it. The list of pointers must
    // not be used after this.
    delete frames.first()->parentItem();
    // Lets pending events run while the warnings are still being collected, so that late messages
    // fail the test too.
    QCoreApplication::processEvents();
}

// Start-up goes through three stages here: a model without a scene, a scene before start-up has
// ended, and the finished state. Only the last one builds nodes.
void TestMapBuild::nothingIsBuiltDuringStartUp()
{
    makeTree();
    // Engine and controller are set up by hand, so that the test can stop between those stages and
    // decide itself when start-up ends.
    QQmlApplicationEngine engine;
    MapFixtureURLs urls;
    engine.setUrlInterceptor(&urls);
    engine.load(QUrl(QStringLiteral("qrc:/mapfixtures/MapScene.qml")));
    AIActionMapWidget map;
    std::unique_ptr<ActionModel> model = makeModel(projectList(QStringLiteral("P1")));
    map.setModel(model.get());
    // A model set before the scene exists is attached with a selection model, not built.
    QCOMPARE(map.model(), model.get());
    QVERIFY(map.selectionModel());
    map.initSceneView(&engine, engine.rootObjects().first());
    map.reload();
    // reload() is accepted but has no effect yet; it is not made up for later, so the test calls
    // it again after startupFinised().
    QVERIFY(map.nodes().isEmpty());
    map.startupFinised();
    map.reload();
    // The root and the four tasks of makeTree().
    QCOMPARE(map.nodes().size(), 5);
}

// Builds a list of 10 and one of 40 tasks and compares how often the scene was searched and
// components loaded. This guards against work that is repeated for each row.
void TestMapBuild::lookupsDoNotGrowWithTheList()
{
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    context(QStringLiteral("C1"), QStringLiteral("Alice"));
    // Takes the tasks from from up to but not including to, so the second call adds 30 rows to the
    // first 10. Each gets the context, so that pills are made as well.
    auto addTasks = [](int from, int to) {
        for (int i = from; i < to; ++i) {
            const QString uid = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
            task(uid, QStringLiteral("P1"));
            assign(uid, QStringLiteral("C1"));
        }
    };
    auto build = [](int expectedNodes) {
        MapScene scene;
        // A view the whole list fits in: every row gets its item.
        scene.item(QStringLiteral("mapScrollView"))->setProperty("viewportHeight", 2000);
        // Reset after the scene is ready, so that the count covers the build and not the set-up.
        scene.map->sceneBridge()->resetCounters();
        scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
        const MapSceneBridge::Counters counters = scene.map->sceneBridge()->counters();
        // The check macros of Qt Test return without a value, which does not compile in a lambda
        // that returns counters. qFatal ends the run instead.
        if (scene.map->nodeCount() != expectedNodes || scene.map->nodes().size() != expectedNodes)
            qFatal("unexpected node count");
        return counters;
    };
    addTasks(0, 10);
    const MapSceneBridge::Counters small = build(11);
    addTasks(10, 40);
    const MapSceneBridge::Counters large = build(41);
    // Searches of the scene stay the same whatever the length of the list (each row looks inside
    // itself only, for its pill row), and each component is compiled once.
    QCOMPARE(large.searches, small.searches);
    // 30 more rows cost 30 more searches, one inside each row.
    QCOMPARE(large.searchesBelowItems - small.searchesBelowItems, 30);
    QCOMPARE(large.componentLoads, small.componentLoads);
    QCOMPARE(large.componentLoads, 2);
}

void TestMapBuild::nodesAreFoundAfterRowsChangedInPlace_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("uid");     // the task added, removed or moved
    QTest::newRow("a copy added") << "add" << "T2";
    QTest::newRow("the first row deleted") << "delete" << "T0";
    QTest::newRow("a middle row deleted") << "delete" << "T3";
    QTest::newRow("the last row deleted") << "delete" << "T6";
}

// A row added or deleted in place keeps the lookup of nodes by uid: every task is found at its own
// node afterwards, the one gone at none, and the lookup is not built over the list again.
void TestMapBuild::nodesAreFoundAfterRowsChangedInPlace()
{
    // The deleted rows are the first, a middle and the last one, since positions after the gap
    // have to shift by one and the ends are special cases.
    QFETCH(QString, change);
    QFETCH(QString, uid);
    project(QStringLiteral("P1"), QStringLiteral("Project One"));
    for (int i = 0; i < 7; ++i)
        task(QStringLiteral("T%1").arg(i), QStringLiteral("P1"), { { "name", QStringLiteral("Task %1").arg(i) } });
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    // Makes sure that the lookup exists before its count is taken; building it on first use would
    // otherwise look like a rebuild caused by the change.
    QVERIFY(scene.node(QStringLiteral("T5")));
    const quint64 builds = scene.map->taskmapBuilds();
    const quint64 lookups = scene.map->nodeIndexBuilds();
    QString gone;
    if (change == QLatin1String("add")) {
        // The copy gets a uid of its own, which is why the expected uids are read from the model
        // below and not written down here.
        QVERIFY(!model->appendRowAsSiblingUsingTemplate(-1, scene.indexOf(uid), uid).isEmpty());
    } else {
        scene.map->deleteItem(uid);
        gone = uid;
    }
    MapScene::settle();
    QCOMPARE(scene.map->taskmapBuilds(), builds);
    QStringList rows;
    // Column 2 holds the uid. Top-level rows are enough, as this list has no subtasks.
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->itemForIndex(model->index(row, 0))->text(2);
    // mid(1) leaves out the root node, which has no row in the model's list.
    QCOMPARE(scene.nodeUIDs().mid(1), rows);
    for (const QString &row : qAsConst(rows)) {
        QQuickItem *node = scene.node(row);
        QVERIFY2(node, qPrintable(row));
        // The item itself is asked for its uid: a lookup that is off by one would still return a
        // node, but the neighbour's.
        QCOMPARE(node->property("itemUID").toString(), row);
    }
    if (!gone.isEmpty())
        QVERIFY(!scene.node(gone));
    // Compared at the very end, so that the lookups made by the loop above are covered too.
    QCOMPARE(scene.map->nodeIndexBuilds(), lookups);
}

// On a tiny screen both the left margin and the step per level are smaller: A and A1 are at 4 and
// 20 instead of 12 and 30.
void TestMapBuild::treeIndentFollowsTheRealScreen_data()
{
    QTest::addColumn<bool>("tiny");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("firstRowX");
    QTest::newRow("desktop screen") << false << 18 << 12;
    QTest::newRow("tiny screen") << true << 16 << 4;
}

void TestMapBuild::treeIndentFollowsTheRealScreen()
{
    QFETCH(bool, tiny);
    QFETCH(int, spacing);
    QFETCH(int, firstRowX);
    makeTree();
    // The screen kind is given when the scene is made, because the controller already has its
    // spacing before a list is shown.
    MapScene scene(tiny);
    QCOMPARE(scene.map->treeItemSpacingX(), spacing);
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    QCOMPARE(int(scene.node(QStringLiteral("A"))->x()), firstRowX);
    QCOMPARE(int(scene.node(QStringLiteral("A1"))->x()), firstRowX + spacing);
}

// The controller remembers the card being dragged. After a rebuild that card no longer exists, so
// Escape must neither touch it nor be swallowed on its behalf.
void TestMapBuild::keyAfterARebuildNeverTouchesADeletedNode()
{
    makeTree();
    MapScene scene;
    scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Map);
    QQuickItem *dragged = scene.node(QStringLiteral("B"));
    dragged->setProperty("inDragOperation", true);
    scene.map->initMapDragSource(dragged);
    scene.map->reload(); // a drop rebuilds the map: the dragged card is gone
    QSignalSpy escape(scene.map.get(), &AIActionMapWidget::escapePressed);
    scene.map->keysEscapePressed();
    // With no drag left, Escape is passed on as an ordinary key press.
    QCOMPARE(escape.count(), 1);
    for (QQuickItem *node : scene.map->nodes())
        QVERIFY(!MapScene::calls(node).contains(QStringLiteral("cancelDrag()")));

    // While the drag is on, Escape ends it instead.
    QQuickItem *current = scene.node(QStringLiteral("B"));
    current->setProperty("inDragOperation", true);
    scene.map->initMapDragSource(current);
    scene.map->keysEscapePressed();
    // Still 1: this second Escape was used to cancel the drag and is not passed on.
    QCOMPARE(escape.count(), 1);
    QVERIFY(MapScene::calls(current).contains(QStringLiteral("cancelDrag()")));
}

// A dialog runs an event loop, so the model may be read again while it is open. An index from
// before would then point at nothing or at another row.
void TestMapBuild::indexKeptAcrossADialogIsLookedUpAgain()
{
    makeTree();
    MapScene scene;
    ActionModel *model = scene.show(projectList(QStringLiteral("P1")), Style::XA_MapStyle_Tree);
    // Keeps the question open for a moment, which gives the timer below time to run before the
    // answer comes.
    scene.root->setProperty("answerDelay", 50);
    QModelIndex index = scene.indexOf(QStringLiteral("B"));
    const int rowBefore = index.row();
    // While the question is open a new task comes first in the list and the model is read again.
    QTimer::singleShot(0, model, [model]() {
        // A digit sorts before the letters, so the new task becomes the first row and pushes B
        // down by one.
        task(QStringLiteral("0-FIRST"), QStringLiteral("P1"));
        model->reloadItems();
    });
    // index is updated by the call. It has to be used from here on instead of any copy made
    // before.
    const int answer = scene.map->execDialogKeepingIndex(index, QStringLiteral("Delete?"), QStringLiteral("Sure?"),
                                                         QStringLiteral("Cancel"), QStringLiteral("Delete"));
    QCOMPARE(answer, 1);
    QVERIFY(index.isValid());
    // Column 2 is the uid: the index still means B, although its row number has changed.
    QCOMPARE(index.sibling(index.row(), 2).data().toString(), QStringLiteral("B"));
    QCOMPARE(index.row(), rowBefore + 1);
    // The scene records each question as title and text joined by a bar. One entry shows that the
    // user was asked once.
    QCOMPARE(scene.root->property("dialogs").toStringList(), QStringList { "Delete?|Sure?" });
}

PLUMDECK_TEST_MAIN(TestMapBuild)
#include "tst_mapbuild.moc"
