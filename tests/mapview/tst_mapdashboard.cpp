/*
 * Tests the project dashboard of the map widget against an SQLite database and the program's
 * settings. Each test starts from cleared settings and the same small library, and writes its tile
 * list before the view is shown, because the build takes its panels from that stored list. Tests
 * that show the dashboard do so through a scene and then read the built QML items back from the
 * map container by their properties. Others drive the widget without a scene, to check the tile
 * commands or the counting of dates. The settings, the database, the default locale and the prompt
 * factory are shared by the whole process, so what one test leaves there could reach the next.
 */
#include "mapscene.h"
#include "noticerecorder.h"
#include "programlanguageguard.h"
#include "refusedread.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "uiscalesetting.h"
#include "xastartup.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;
using Style = AIActionMapWidget::XA_MapStyles;

namespace {
// This is the key that makes the map load the dashboard instead of a single project; it is not the
// key of a tile.
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
// Order matters here: the list is compared element by element with the stored tiles and with the
// panels in the container. Its five entries correspond to the five flags expected on when nothing
// is stored.
const QStringList kDefaultTiles { "INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY",
                                  "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK" };

// Reads the list back from the settings rather than from the widget, so a command that changed
// only its memory would be noticed. An empty result stands for both a stored empty list and
// nothing stored at all; a test that must tell these apart asks for the count key itself.
QStringList storedTiles()
{
    QSettings settings;
    QStringList tiles;
    const int count = settings.beginReadArray("projectDashboardTiles");
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        tiles << settings.value("dashboardTile").toString();
    }
    settings.endArray();
    // The list length is kept twice, as the array's own size and as a separate count. When the two
    // disagree an extra entry is added, which makes the comparison with the expected tiles fail
    // and shows the reason in its output.
    if (settings.value("projectDashboardTileCount").toInt() != tiles.size())
        tiles << "<count differs>";
    return tiles;
}

// Writes the array and the separate count together, as storedTiles expects them. An empty list is
// still stored, with size 0 and count 0, which the widget must treat differently from no stored
// list: it stays empty instead of being filled with the default tiles.
void storeTiles(const QStringList &tiles)
{
    QSettings settings;
    settings.beginWriteArray("projectDashboardTiles", tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("dashboardTile", tiles.at(i));
    }
    settings.endArray();
    // Written after endArray, because inside the array the key would get the array's prefix and
    // index.
    settings.setValue("projectDashboardTileCount", tiles.size());
}

// Pairs the dashboard key with loading by internal UID. The tests pass the tree style along with
// it, and the map is expected to switch to the dashboard style by itself.
Fixture::ModelParams dashboardView()
{
    Fixture::ModelParams view;
    view.key = kDashboard;
    view.loadflag = ActionModel::LoadByInternalUID;
    return view;
}
}

// The project dashboard: its stored tile list, the tile commands and the panels it builds.
class TestMapDashboard : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the tests. If the database cannot be opened the check fails here and Qt
    // Test runs none of the test functions.
    void initTestCase();
    // Runs before each test function and, for those with a data function, before each of its rows,
    // so no row sees the tiles or tasks of the one before.
    void init();
    void tileCommands_data();
    void tileCommands();
    void firstBuildStoresAndShowsTheDefaultTiles();
    void panelGeometryFollowsTheScale();
    void resizeKeepsTheExtentOfThePanels();
    void statisticsPanels();
    void statisticsTotalsNotReadAreTold();
    void statisticsLabelsFollowTheLanguage();
    void statisticsLabelsTakeTheLanguagesOrder_data();
    void statisticsLabelsTakeTheLanguagesOrder();
    void statisticsBuckets_data();
    void statisticsBuckets();
    void completionPanelIsDeletedQuietly();
    void listPanelShowsItsProjectsTasks();
    void everyPanelRowIsANodeThatShowsItsSelection();
    void inspectorFlagsFollowTheStoredTiles_data();
    void inspectorFlagsFollowTheStoredTiles();
    void tileChangeRebuildsTheShownDashboard();
    void frameCommandsLeaveTheFrameToTheRebuild_data();
    void frameCommandsLeaveTheFrameToTheRebuild();
};

void TestMapDashboard::initTestCase()
{
    // An empty result means the database was not opened.
    QVERIFY(!TestDatabase::openFreshSQLite("mapdashboard").isEmpty());
}

void TestMapDashboard::init()
{
    // Clearing the settings also removes the tile list, so a test that stores none begins in the
    // state of a first start.
    QSettings().clear();
    for (const char *table : { "aiitems", "aiprojects" })
        QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
    // The base library is one project with two open tasks. Expected totals and row lists elsewhere
    // include them: a test that adds one open task expects three.
    project("P1", "Garden");
    task("T1", "P1", { { "name", "Dig" } });
    task("T2", "P1", { { "name", "Sow" } });
}

void TestMapDashboard::tileCommands_data()
{
    // Each row gives the stored list, a command, the tile it acts on and the list expected
    // afterwards. Moves wrap around: A, B, C with A moved up becomes B, C, A, and with C moved
    // down becomes C, A, B.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("after");
    const QStringList abc { "A", "B", "C" };
    QTest::newRow("add goes to the top") << abc << "add" << "P" << QStringList { "P", "A", "B", "C" };
    QTest::newRow("add present changes nothing") << abc << "add" << "B" << abc;
    // The empty list is stored as such, so the result is P alone and not P on top of the defaults.
    QTest::newRow("add to an empty list") << QStringList() << "add" << "P" << QStringList { "P" };
    QTest::newRow("remove") << abc << "remove" << "B" << QStringList { "A", "C" };
    QTest::newRow("remove absent") << abc << "remove" << "X" << abc;
    QTest::newRow("up") << abc << "up" << "C" << QStringList { "A", "C", "B" };
    QTest::newRow("first up wraps to the bottom") << abc << "up" << "A" << QStringList { "B", "C", "A" };
    QTest::newRow("down") << abc << "down" << "A" << QStringList { "B", "A", "C" };
    QTest::newRow("last down wraps to the top") << abc << "down" << "C" << QStringList { "C", "A", "B" };
    // Show and hide go through setProjectDashboard with true or false. Showing a new tile puts it
    // on top, as add does at position 0, and showing one already there leaves its place alone.
    QTest::newRow("show") << abc << "show" << "P" << QStringList { "P", "A", "B", "C" };
    QTest::newRow("show shown") << abc << "show" << "A" << abc;
    QTest::newRow("hide") << abc << "hide" << "A" << QStringList { "B", "C" };
    QTest::newRow("hide hidden") << abc << "hide" << "P" << abc;
}

void TestMapDashboard::tileCommands()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QString, uid);
    QFETCH(QStringList, after);
    storeTiles(before);
    AIActionMapWidget map;
    // Hiding a tile that is not in the list changes nothing, and the spy is created after this
    // call, so the call adds nothing to the count checked below.
    map.setProjectDashboard(QStringLiteral("none"), false); // reads the stored list
    QSignalSpy changed(&map, &AIActionMapWidget::projectDashboardSettingsChanged);
    if (command == "add")
        map.addProjectToDashboard(uid, 0);
    else if (command == "remove")
        map.removeProjectFromDashboard(uid);
    else if (command == "up")
        map.moveDashboardProjectUp(uid);
    else if (command == "down")
        map.moveDashboardProjectDown(uid);
    else
        map.setProjectDashboard(uid, command == "show");
    QCOMPARE(storedTiles(), after);
    // A change must be announced exactly once and a command without effect not at all. Comparing
    // the two lists is enough to tell which applies, since no row has a command that changes
    // something and ends with the same list.
    QCOMPARE(changed.count(), after == before ? 0 : 1);
    for (const QString &key : after)
        QVERIFY(map.dashboardContainsProject(key));
}

// Nothing is stored when this begins, so the build has to write the defaults itself and then make
// one panel for each, in the same order.
void TestMapDashboard::firstBuildStoresAndShowsTheDefaultTiles()
{
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QCOMPARE(scene.map->mapStyle(), int(Style::XA_MapStyle_Dashboard));
    QCOMPARE(storedTiles(), kDefaultTiles);
    QObject *container = scene.item("mapContainer");
    QStringList shown;
    // findChildren returns the whole subtree, including items inside the panels. Panels are those
    // whose visual parent is the container and whose uid is not empty; the search follows the
    // order of the children, so the comparison also checks the order of the tiles.
    for (QQuickItem *panel : container->findChildren<QQuickItem *>()) {
        if (panel->parentItem() == container && !panel->property("uid").toString().isEmpty())
            shown << panel->property("uid").toString();
    }
    QCOMPARE(shown, kDefaultTiles);
    QVERIFY(MapScene::calls(scene.item("mapScrollView")).contains("setupFlickableForDashboard()"));
    QVERIFY(MapScene::calls(scene.item("mapSideBarLeft")).contains("hideSideBarLeft()"));
}

void TestMapDashboard::panelGeometryFollowsTheScale()
{
    // The settings are written first, then the kept factor is invalidated, and then the factor is
    // read. The expected sizes are worked out from the factor read here, not from a fixed number.
    QSettings().setValue("appUIScaleFactorSource", 1);
    QSettings().setValue("appUIScaleFactor", 1);
    UiScaleSetting::invalidate();
    const double s = uiScaleFactor();
    storeTiles({ "P1", "GLOBAL INBOX" });
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QList<QQuickItem *> panels;
    QObject *container = scene.item("mapContainer");
    for (QQuickItem *item : container->findChildren<QQuickItem *>()) {
        if (item->parentItem() == container && !item->property("uid").toString().isEmpty())
            panels << item;
    }
    QCOMPARE(panels.size(), 2);
    const double mapWidth = scene.item("mapScrollView")->property("width").toDouble();
    for (QQuickItem *panel : panels) {
        QCOMPARE(panel->x(), 12 * s);
        // The margin is 12 units on the left and on the right, hence 24 less than the width of the
        // view.
        QCOMPARE(panel->width(), mapWidth - 24 * s);
        QCOMPARE(panel->height(), 339 * s);
        QCOMPARE(panel->property("pixelScaleFactor").toDouble(), s);
    }
    QCOMPARE(panels.at(0)->y(), 12 * s);
    // The step from one panel to the next is 363 units, the height of 339 plus a gap of 24, cut to
    // a whole pixel. With a factor of 1 the panels start at 12 and 375; with 1.25 the step is
    // 453.75, cut to 453, so they start at 15 and 468.
    QCOMPARE(panels.at(1)->y(), 12 * s + int(363 * s));
}

// A resize of the view (the task panel hides) sizes the map again from its stored extent: that
// must be the panels', not the one of the longer list shown before.
void TestMapDashboard::resizeKeepsTheExtentOfThePanels()
{
    // Adds L00 to L39 to the two tasks of the base library, which makes the list clearly taller
    // than the single panel shown after it.
    for (int i = 0; i < 40; ++i)
        task(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), "P1");
    storeTiles({ "P1" });
    MapScene scene;
    scene.show(projectList("P1"), Style::XA_MapStyle_Tree);
    auto *container = qobject_cast<QQuickItem *>(scene.item("mapContainer"));
    const int listHeight = int(container->height());
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    const int panelsHeight = int(container->height());
    QCOMPARE(panelsHeight, int(363 * uiScaleFactor()));
    // Guards the test itself: if the list were not taller, a stale extent could not be told from
    // the right one.
    QVERIFY(listHeight > panelsHeight);
    scene.map->mapSizeChanged();
    // The resize is handled later, from the event loop. The test waits for the pending work to end
    // and then a little longer, so that a late change of the height would still be seen.
    QTRY_VERIFY(!scene.map->hasPendingWork());
    QTest::qWait(120);
    QCOMPARE(int(container->height()), panelsHeight);
}

void TestMapDashboard::statisticsPanels()
{
    const QDate today = QDate::currentDate();
    // With the base library this makes three open tasks (T1, T2, DUE), one completed and one
    // deleted. DONE and DUE both carry today's date, so each must appear in the newest daily bar.
    task("DONE", "P1", { { "completed_dt", stored(QDateTime(today, QTime(9, 0))) }, { "task_type", 0 } });
    task("DUE", "P1", { { "end_dt", stored(QDateTime(today, QTime(18, 0))) }, { "task_type", 0 } });
    task("GONE", "P1", { { "deleted_flag", 1 } });
    storeTiles({ "INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY" });
    MapScene scene;
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    scene.map->setProjectModel(&projects);
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);

    QList<QQuickItem *> graphs;
    QList<QQuickItem *> panels;
    for (QQuickItem *item : scene.item("mapContainer")->findChildren<QQuickItem *>()) {
        // Only the graph items have wLabel6, so a valid property identifies them. The panels
        // around them are found by the start of their uid, and both lists keep the order of the
        // tiles: daily first, weekly second.
        if (item->property("wLabel6").isValid())
            graphs << item;
        else if (item->property("uid").toString().startsWith("INTERNAL REVIEW COMPSTATS"))
            panels << item;
    }
    QCOMPARE(graphs.size(), 2);
    QCOMPARE(panels.at(0)->property("label").toString(), QString("Daily Statistics"));
    QCOMPARE(panels.at(1)->property("label").toString(), QString("Weekly Statistics"));
    QQuickItem *daily = graphs.at(0);
    QCOMPARE(daily->property("openTasks").toInt(), 3); // T1, T2, DUE
    QCOMPARE(daily->property("completedTasks").toInt(), 1);
    QCOMPARE(daily->property("deletedTasks").toInt(), 1);
    // Bars are numbered from the oldest, 0, to the newest, 6. For the daily graph that is today at
    // 6 and six days ago at 0.
    QCOMPARE(daily->property("wLabel6").toString(), today.toString("dd MMM"));
    QCOMPARE(daily->property("wLabel0").toString(), today.addDays(-6).toString("dd MMM"));
    QCOMPARE(daily->property("wCompletedTasks6").toInt(), 1);
    QCOMPARE(daily->property("wDueTasks6").toInt(), 1);
    QCOMPARE(daily->property("wCompletedTasks5").toInt(), 0);
    // The graph must be anchored before the chart is loaded, and each call must come exactly once.
    QCOMPARE(MapScene::calls(daily), (QStringList { "reanchor()", "reloadBarChart()" }));
    // The newest week is the Sunday-to-Saturday week that holds today.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    QCOMPARE(graphs.at(1)->property("wLabel6").toString(),
             sunday.toString("dd MMM") + "-" + sunday.addDays(6).toString("dd MMM"));
    QCOMPARE(graphs.at(1)->property("wLabel5").toString(),
             sunday.addDays(-7).toString("dd MMM") + "-" + sunday.addDays(-1).toString("dd MMM"));

    // Each tile shows the library's totals, read once per build; a rebuild reads them again.
    const auto totals = [](QQuickItem *graph) {
        return QList<int> { graph->property("openTasks").toInt(), graph->property("completedTasks").toInt(),
                            graph->property("deletedTasks").toInt() };
    };
    QCOMPARE(totals(graphs.at(1)), (QList<int> { 3, 1, 1 }));
    // One more open task after the first build: both tiles must go from 3 to 4 after the reload,
    // which shows that the totals are not kept from one build to the next.
    task("NEW", "P1", {});
    scene.map->reloadDashboard();
    graphs.clear();
    for (QQuickItem *item : scene.item("mapContainer")->findChildren<QQuickItem *>()) {
        // Only visible graphs are counted, so one of the earlier build that is hidden but not yet
        // deleted does not disturb the result.
        if (item->property("wLabel6").isValid() && item->isVisible())
            graphs << item;
    }
    QCOMPARE(graphs.size(), 2);
    for (QQuickItem *graph : qAsConst(graphs))
        QCOMPARE(totals(graph), (QList<int> { 4, 1, 1 }));
}

// Totals that cannot be read are told, once for the tiles of a build, and read again by the next
// build instead of keeping their zeros.
void TestMapDashboard::statisticsTotalsNotReadAreTold()
{
    // Gives one completed task next to the two open ones, so that totals read properly differ from
    // the zeros of a failed read.
    task("DONE", "P1", { { "completed_dt", stored(QDateTime::currentDateTime().addDays(-1)) } });
    storeTiles({ "INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY" });
    MapScene scene;
    // After the scene, which makes its own dialogs the program's prompt.
    NoticeRecorder::s_notices.clear();
    UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
    // Puts the factory back even when a check fails, since a failing check returns from the
    // function at once.
    const auto restore = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
    // A reference, not a copy, so notices that arrive later show up in it.
    const QStringList &told = NoticeRecorder::s_notices;
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    scene.map->setProjectModel(&projects);
    const auto shownTotals = [&scene] {
        QList<int> totals;
        for (QQuickItem *item : scene.item("mapContainer")->findChildren<QQuickItem *>()) {
            if (item->property("wLabel6").isValid() && item->isVisible())
                totals << item->property("openTasks").toInt() << item->property("completedTasks").toInt();
        }
        return totals;
    };
    {
        // The read is refused only while this object lives. The reload after the block can
        // therefore read the column again.
        const RefusedRead refused("aiitems", "completed_dt");
        // There are two statistics tiles, yet the failure of the totals is told once. Together
        // with the notice about the list that makes two in all, and three would mean each tile had
        // told it for itself.
        scene.show(dashboardView(), Style::XA_MapStyle_Tree);
        // The dashboard's own rows read the column as well.
        QTRY_COMPARE(told.size(), 2);
        QVERIFY(told.contains("The statistics could not be read."));
        QVERIFY(told.contains("The list could not be read."));
    }
    scene.map->reloadDashboard();
    // Two open and one completed, listed once for each of the two tiles.
    QCOMPARE(shownTotals(), (QList<int> { 2, 1, 2, 1 }));
    QTRY_VERIFY(!scene.map->hasPendingWork());
    QTest::qWait(50);
    // Still two: the second build read everything and had nothing to tell.
    QCOMPARE(told.size(), 2);
}

void TestMapDashboard::statisticsLabelsFollowTheLanguage()
{
    // German chosen: the days' month names are German.
    const QLocale before;
    // The default locale holds for the whole process. It is put back right after the labels are
    // built and before the first check, because a failing check would leave the function with
    // German still set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    storeTiles({ "INTERNAL REVIEW COMPSTATS DAILY" });
    MapScene scene;
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    scene.map->setProjectModel(&projects);
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QLocale::setDefault(before);

    QQuickItem *daily = nullptr;
    for (QQuickItem *item : scene.item("mapContainer")->findChildren<QQuickItem *>()) {
        if (item->property("wLabel6").isValid())
            daily = item;
    }
    QVERIFY(daily);
    // Qt's German short month names all differ from the English ones ("Mai", "Dez.").
    const QDate today = QDate::currentDate();
    QCOMPARE(daily->property("wLabel6").toString(),
             QLocale(QLocale::German).toString(today, QStringLiteral("dd MMM")));
}

void TestMapDashboard::statisticsLabelsTakeTheLanguagesOrder_data()
{
    // The pattern is the order of day and month expected for the language. For 5 May, German gives
    // "05. Mai" and French "05 mai".
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("German: day with a period") << 2 << "dd. MMM";
    QTest::newRow("French") << 3 << "dd MMM";
}

void TestMapDashboard::statisticsLabelsTakeTheLanguagesOrder()
{
    QFETCH(int, appLanguage);
    QFETCH(QString, pattern);

    const ProgramLanguageGuard language(appLanguage);
    // A default-constructed QLocale takes the default in force at that moment, so it has to come
    // after the guard that sets the language.
    const QLocale chosen;
    storeTiles({ "INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY" });
    MapScene scene;
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    scene.map->setProjectModel(&projects);
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);

    QList<QQuickItem *> graphs;
    for (QQuickItem *item : scene.item("mapContainer")->findChildren<QQuickItem *>()) {
        if (item->property("wLabel6").isValid())
            graphs << item;
    }
    QCOMPARE(graphs.size(), 2);
    const QDate today = QDate::currentDate();
    // Qt counts Monday as 1 and Sunday as 7, and the remainder turns Sunday into 0. On a Wednesday
    // three days are taken off; on a Sunday none, so the week begins today.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    QCOMPARE(graphs.at(0)->property("wLabel6").toString(), chosen.toString(today, pattern));
    // The pattern applies to both ends of the week: the German label for the week of 3 May 2026 is
    // "03. Mai-09. Mai".
    QCOMPARE(graphs.at(1)->property("wLabel6").toString(),
             chosen.toString(sunday, pattern) + "-" + chosen.toString(sunday.addDays(6), pattern));
}

void TestMapDashboard::statisticsBuckets_data()
{
    // The rows fix today's date, so they give the same result on whatever day they run. The weekly
    // rows go through the days of the week, and the zones lie on both sides of UTC, where a day
    // counted in UTC would begin at the wrong moment.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("weekly");
    QTest::addColumn<QDate>("first"); // first and last day of the newest bucket
    QTest::addColumn<QDate>("last");
    const QDate sun(2026, 12, 6), sat(2026, 12, 12), nextSun(2026, 12, 13), nextSat(2026, 12, 19);
    QTest::newRow("week, Monday, UTC") << QByteArray("UTC") << QDate(2026, 12, 7) << true << sun << sat;
    QTest::newRow("week, Tuesday, Kolkata") << QByteArray("Asia/Kolkata") << QDate(2026, 12, 8) << true << sun << sat;
    QTest::newRow("week, Wednesday, Los Angeles")
        << QByteArray("America/Los_Angeles") << QDate(2026, 12, 9) << true << sun << sat;
    QTest::newRow("week, Thursday, Auckland") << QByteArray("Pacific/Auckland") << QDate(2026, 12, 10) << true << sun << sat;
    QTest::newRow("week, Friday, Berlin") << QByteArray("Europe/Berlin") << QDate(2026, 12, 11) << true << sun << sat;
    QTest::newRow("week, Saturday, New York") << QByteArray("America/New_York") << sat << true << sun << sat;
    // A Sunday belongs to the week it begins, not to the one that ended the day before: 13
    // December starts a new bucket that runs to the 19th.
    QTest::newRow("week, Sunday holds today, Kiritimati")
        << QByteArray("Pacific/Kiritimati") << nextSun << true << nextSun << nextSat;
    // Clocks in Berlin go forward on 29 March 2026, so this week is an hour shorter than seven
    // times 24 hours. Adding a fixed number of seconds would miss its end.
    QTest::newRow("week over a clock change, Berlin")
        << QByteArray("Europe/Berlin") << QDate(2026, 3, 30) << true << QDate(2026, 3, 29) << QDate(2026, 4, 4);
    QTest::newRow("day, Sunday, Los Angeles") << QByteArray("America/Los_Angeles") << nextSun << false << nextSun << nextSun;
    // On this date the local clock jumps from midnight to 01:00, so the first moment of the day is
    // 01:00.
    QTest::newRow("day whose midnight is skipped, Santiago")
        << QByteArray("America/Santiago") << QDate(2026, 9, 6) << false << QDate(2026, 9, 6) << QDate(2026, 9, 6);
}

// Buckets are local days, half-open: the first moment of the first day counts, and so does the last
// half minute of the last day; the next bucket's first moment does not.
void TestMapDashboard::statisticsBuckets()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, today);
    QFETCH(bool, weekly);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    // Has to come before the dates below, because startOfDay and the QDateTime constructor both
    // use local time.
    TimeZoneGuard guard(zone);
    const QDateTime start = first.startOfDay();
    const QDateTime lastHalfMinute(last, QTime(23, 59, 30));
    const QDateTime next = last.addDays(1).startOfDay();
    const auto done = [](const char *uid, const QDateTime &at) {
        task(uid, "P1", { { "completed_dt", stored(at) }, { "task_type", 0 } });
    };
    // Completed: C-START and C-END fall into the newest bucket, C-BEFORE lies 30 seconds earlier
    // and falls into the one before, and C-NEXT is past the end and must be counted nowhere.
    done("C-START", start);
    task("C-END", "P1", { { "completed_dt", stored(lastHalfMinute) } }); // no stored type: an action
    done("C-BEFORE", start.addSecs(-30));
    done("C-NEXT", next);
    // Due: D-REVIEW counts through its review date and D-END through its end date. D-NEXT lies
    // past the newest bucket, and D-PROJECT is left out for its task type although its date is
    // within.
    task("D-REVIEW", "P1", { { "review_dt", stored(start) } });
    task("D-END", "P1", { { "end_dt", stored(lastHalfMinute) }, { "task_type", 0 } });
    task("D-NEXT", "P1", { { "end_dt", stored(next) }, { "task_type", 0 } });
    task("D-PROJECT", "P1", { { "end_dt", stored(start) }, { "task_type", 1 } });

    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    AIActionMapWidget map;
    map.setProjectModel(&projects);
    // Plain items are enough: they declare none of the graph's properties, so the values set on
    // them are kept as dynamic properties and read back by name.
    QQuickItem panel;
    QQuickItem graph;
    map.fillDashboardStatistics(&panel, &graph,
                                weekly ? "INTERNAL REVIEW COMPSTATS WEEKLY" : "INTERNAL REVIEW COMPSTATS DAILY", today);

    const QString label = weekly ? first.toString("dd MMM") + "-" + last.toString("dd MMM") : first.toString("dd MMM");
    QCOMPARE(graph.property("wLabel6").toString(), label);
    const int span = weekly ? 7 : 1;
    // The bucket before begins one span earlier and ends the day before the newest one. For the
    // week of 6 December 2026 that is 29 November to 5 December.
    const QDate older = first.addDays(-span);
    QCOMPARE(graph.property("wLabel5").toString(),
             weekly ? older.toString("dd MMM") + "-" + first.addDays(-1).toString("dd MMM") : older.toString("dd MMM"));
    QCOMPARE(graph.property("wCompletedTasks6").toInt(), 2);
    QCOMPARE(graph.property("wCompletedTasks5").toInt(), 1);
    QCOMPARE(graph.property("wDueTasks6").toInt(), 2);
    QCOMPARE(graph.property("wDueTasks5").toInt(), 0);
    // Adding up all seven bars shows that C-NEXT did not land in some other bucket: 2 in the
    // newest and 1 before it make 3.
    int completed = 0;
    for (int n = 0; n <= 6; ++n)
        completed += graph.property(qPrintable(QString("wCompletedTasks%1").arg(n))).toInt();
    QCOMPARE(completed, 3);
}

// Every rebuild deletes the dashboard frames outright, the real completion panel with them.
void TestMapDashboard::completionPanelIsDeletedQuietly()
{
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    QQmlEngine engine;
    XAQMLHelper::setAppImportPath(&engine);
    engine.rootContext()->setContextProperty("qtPixelScaleFactor", 1.0);
    QQmlComponent component(&engine, QUrl("qrc:/QMLUI/Map/DashboardGraphCompletion.qml"));
    auto *graph = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(graph, qPrintable(component.errorString()));
    QQmlComponent frameComponent(&engine);
    frameComponent.setData("import QtQuick 2.15\nItem { Item { objectName: \"dashboardContent_\"; anchors.fill: parent } }",
                           QUrl());
    QObject *frame = frameComponent.create();
    QVERIFY2(frame, qPrintable(frameComponent.errorString()));
    auto *content = frame->findChild<QQuickItem *>("dashboardContent_");
    // The QObject parent makes the graph be deleted with the frame, and the item parent places it
    // in the frame's scene. It needs both before reanchor is called.
    graph->setParent(content);
    graph->setParentItem(content);
    QVERIFY(QMetaObject::invokeMethod(graph, "reanchor"));
    // Created after the setup, so that what it collects is what deleting the frame gives rise to.
    WarningCollector warnings;
    delete frame;
    QCOMPARE(warnings.take(), QStringList());
}

void TestMapDashboard::listPanelShowsItsProjectsTasks()
{
    // The second key matches no project, and it must still get its panel.
    storeTiles({ "P1", "NO SUCH PROJECT" });
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QList<QQuickItem *> panels;
    QObject *container = scene.item("mapContainer");
    for (QQuickItem *item : container->findChildren<QQuickItem *>()) {
        if (item->parentItem() == container && !item->property("uid").toString().isEmpty())
            panels << item;
    }
    QCOMPARE(panels.size(), 2);
    QCOMPARE(panels.at(0)->property("label").toString(), QString("Garden"));
    QStringList rows;
    for (QQuickItem *row : panels.at(0)->findChildren<QQuickItem *>()) {
        if (row->property("itemUID").isValid())
            rows << row->property("itemUID").toString();
    }
    // Sorted because the test is about which tasks are shown, not in which order.
    rows.sort();
    QCOMPARE(rows, (QStringList { "T1", "T2" }));
    // A key that names nothing gives an empty panel.
    for (QQuickItem *row : panels.at(1)->findChildren<QQuickItem *>())
        QVERIFY(!row->property("itemUID").isValid());
}

// The rows of the panels are the map's nodes, the first one of the first panel as well: a click on
// a row marks that row and no other.
void TestMapDashboard::everyPanelRowIsANodeThatShowsItsSelection()
{
    storeTiles({ "P1", "GLOBAL INBOX" });
    task("I1", "GLOBAL INBOX");
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    const QList<QQuickItem *> rows = scene.map->nodes();
    QStringList uids;
    for (QQuickItem *row : rows)
        uids << row->property("itemUID").toString();
    // The count is checked before the set, since a set would hide a task that appears twice. I1
    // has to be last because its panel is the second; the order of T1 and T2 is left open.
    QCOMPARE(uids.size(), 3);
    QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()), (QSet<QString> { "T1", "T2", "I1" }));
    QCOMPARE(uids.last(), QString("I1"));
    const auto marked = [&rows]() {
        QStringList uids;
        for (QQuickItem *row : rows) {
            if (row->property("isSelected").toBool())
                uids << row->property("itemUID").toString();
        }
        return uids;
    };
    // Each row is clicked in turn, so every step but the first also has to clear the mark of the
    // row before. The mark may arrive after the call returns, hence the repeated check.
    for (QQuickItem *clicked : rows) {
        scene.map->changeSelectionByIndex(QString(), clicked->property("itemModelIndex").value<QModelIndex>(), 0);
        QTRY_COMPARE(marked(), QStringList { clicked->property("itemUID").toString() });
    }
}

void TestMapDashboard::inspectorFlagsFollowTheStoredTiles_data()
{
    // An invalid variant means that no list is stored at all, while a valid empty list is one
    // stored without tiles. The first must show the defaults, the second no flag.
    QTest::addColumn<QVariant>("tiles");
    QTest::addColumn<QStringList>("flagsOn");
    QTest::newRow("nothing stored")
        << QVariant() << QStringList { "displayOverdue", "displayToday", "displayThisWeek", "displayStatsCompletionWeekly",
                                       "displayStatsCompletionDaily" };
    QTest::newRow("inbox and a project") << QVariant(QStringList { "GLOBAL INBOX", "P1" })
                                         << QStringList { "displayInbox" };
    QTest::newRow("none") << QVariant(QStringList()) << QStringList();
}

void TestMapDashboard::inspectorFlagsFollowTheStoredTiles()
{
    QFETCH(QVariant, tiles);
    QFETCH(QStringList, flagsOn);
    if (tiles.isValid())
        storeTiles(tiles.toStringList());
    MapScene scene;
    QQmlComponent component(&scene.engine);
    // All ten flags start on, so a flag found off was switched off by the load and did not just
    // keep its initial value.
    component.setData("import QtQuick 2.15\nItem { objectName: \"mapExtDashboardInspectorDetails\"\n"
                      "property bool displayInbox: true; property bool displayOverdue: true\n"
                      "property bool displayToday: true; property bool displayThisWeek: true\n"
                      "property bool displayFlagged: true; property bool displaySomeday: true\n"
                      "property bool displayEverything: true; property bool displayPriority: true\n"
                      "property bool displayStatsCompletionWeekly: true; property bool displayStatsCompletionDaily: true }",
                      QUrl());
    std::unique_ptr<QQuickItem> inspector(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY(inspector);
    inspector->setParentItem(qobject_cast<QQuickItem *>(scene.item("mapLayoutItem")));
    scene.map->loadProjectDashboardMenuFromSettings();
    QStringList on;
    // The flags are collected in the order of this list, so the expected lists must name them in
    // this order and not in that of the tiles.
    for (const char *flag : { "displayInbox", "displayOverdue", "displayToday", "displayThisWeek", "displayFlagged",
                              "displaySomeday", "displayEverything", "displayPriority", "displayStatsCompletionWeekly",
                              "displayStatsCompletionDaily" }) {
        if (inspector->property(flag).toBool())
            on << flag;
    }
    QCOMPARE(on, flagsOn);
    // Showing the flags only reads.
    QCOMPARE(QSettings().contains("projectDashboardTileCount"), tiles.isValid());
    // An item parent does not own its child; the unique_ptr still deletes the inspector, after it
    // has left the scene.
    inspector->setParentItem(nullptr);
}

void TestMapDashboard::tileChangeRebuildsTheShownDashboard()
{
    storeTiles({ "P1" });
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QSignalSpy toggled(scene.map.get(), &AIActionMapWidget::toggleProjectDashboardRequested);
    scene.map->toggleProjectDashboard(100);
    // If no signal came, value gives an empty entry that reads as 0, so the comparison fails
    // instead of reading past the end.
    QCOMPARE(toggled.value(0).value(0).toInt(), 100);
    // Position 5 is beyond the single stored tile, so the new one goes to the end. Nothing asks
    // for a rebuild here: the change of the list alone has to bring it about.
    scene.map->addProjectToDashboard(QStringLiteral("GLOBAL INBOX"), 5);
    // The panels are collected anew at each try, since the rebuild replaces the items.
    QTRY_COMPARE_WITH_TIMEOUT(
        [&]() {
            QStringList shown;
            QObject *container = scene.item("mapContainer");
            for (QQuickItem *panel : container->findChildren<QQuickItem *>()) {
                if (panel->parentItem() == container && !panel->property("uid").toString().isEmpty())
                    shown << panel->property("uid").toString();
            }
            return shown;
        }(),
        (QStringList { "P1", "GLOBAL INBOX" }), 2000);
}

void TestMapDashboard::frameCommandsLeaveTheFrameToTheRebuild_data()
{
    // With two tiles, moving P1 up wraps it to the bottom and moving it down swaps it with the
    // other, so both give the same list. Opening the project leaves the list as it was.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("remove") << "removeProjectFromDashboard" << QStringList { "GLOBAL INBOX" };
    QTest::newRow("up") << "moveDashboardProjectUp" << QStringList { "GLOBAL INBOX", "P1" };
    QTest::newRow("down") << "moveDashboardProjectDown" << QStringList { "GLOBAL INBOX", "P1" };
    QTest::newRow("open the project") << "goToProject" << QStringList { "P1", "GLOBAL INBOX" };
}

// A frame's header runs these from its own click handlers: the frame must outlive the call, or the
// handler returns into a deleted item. The rebuild comes afterwards, from the event loop.
void TestMapDashboard::frameCommandsLeaveTheFrameToTheRebuild()
{
    QFETCH(QString, command);
    QFETCH(QStringList, after);
    storeTiles({ "P1", "GLOBAL INBOX" });
    MapScene scene;
    scene.show(dashboardView(), Style::XA_MapStyle_Tree);
    QObject *container = scene.item("mapContainer");
    const auto shownPanels = [container]() {
        QList<QQuickItem *> panels;
        for (QQuickItem *panel : container->findChildren<QQuickItem *>()) {
            if (panel->parentItem() == container && !panel->property("uid").toString().isEmpty())
                panels << panel;
        }
        return panels;
    };
    const QList<QQuickItem *> before = shownPanels();
    QCOMPARE(before.size(), 2);
    // A QPointer becomes null when its item is deleted, which lets the test ask whether the frame
    // still exists without touching a deleted item.
    QPointer<QQuickItem> frame = before.first();
    // Calls the command by name, as QML does. No event loop runs between its return and the checks
    // below, so the frame must still be there, in the container.
    QVERIFY(QMetaObject::invokeMethod(scene.map.get(), qPrintable(command), Q_ARG(QString, QStringLiteral("P1"))));
    QVERIFY(frame);
    QCOMPARE(frame->parentItem(), container);
    if (command == "goToProject") {
        // The spy is created after the command has returned, so it catches the request only if it
        // is sent later from the event loop; one sent during the call would be missed and the wait
        // would fail.
        QSignalSpy opened(scene.map.get(), &AIActionMapWidget::goToProjectRequested);
        QVERIFY(opened.wait(2000));
        QCOMPARE(opened.value(0).value(0).toString(), QStringLiteral("P1"));
    } else {
        // For the other commands the old frame must be gone in the end, which shows that the
        // rebuild did take place.
        QTRY_VERIFY_WITH_TIMEOUT(!frame, 2000);
    }
    QStringList shown;
    for (QQuickItem *panel : shownPanels())
        shown << panel->property("uid").toString();
    QCOMPARE(shown, after);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
PLUMDECK_TEST_MAIN(TestMapDashboard)
#include "tst_mapdashboard.moc"
