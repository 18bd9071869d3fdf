/*
 * Checks what AIActionMapWidget writes into the bars around the map, using a small QML scene whose
 * items hold the properties and functions it addresses. Before each run the tables and settings
 * are emptied, two projects, a context and two tasks are stored, and a new controller gets a new
 * scene. A test then opens a list through show() and asks for a bar to be filled, or prepares
 * QSettings and calls the matching start function. Results are read back through the controller's
 * own scene bridge, by object name. Lists are handed over while start-up is still pending, so the
 * bars are tested without nodes being built.
 */
#include "../model/actionmodelfixture.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "qmltextscene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>

#include <memory>

using namespace Fixture;

namespace {
// The bar items of the map container the controller writes, by the names it looks them up with.
// The scope bar rebuilds its lists from QtHandler as the real one does and records the filter
// it is told to mark.
const char kScene[] = R"(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    property bool runsOnTinyScreen: false
    Item {
        objectName: "mapLayoutItem"
        property bool ribbonBarVisible: true
        property bool ribbonBarShowExpanded: false
        property bool calendarDockVisible: true
        property bool projectDockVisible: true
        property bool inspectorDarkUIStyle: false
        property int inspectorSolidBackgroundColor_: -1
        property var sideBarRight: []
        function initSideBarRight(visible) { sideBarRight = sideBarRight.concat([visible]) }
        Item {
            objectName: "mapExtTopBar"
            property int historyCount: -1
            property int forwardHistoryCount: -1
            property string projectDuration: "unset"
            property string projectProgress: "unset"
            property bool viewStyleSelectionEnabled
            property bool projectIsSharedByMe
            property bool projectIsReadOnly
            property bool joinedProjectAsTeamMember
            property bool joinedProjectAsManager
            property string projectUID
            property string projectTitle
            property string projectType
            property string projectCategory
            property string projectFlagged
        }
        Item {
            objectName: "mapExtRibbonBar"
            property bool calendarSidebarVisible
            property int currentPerspective: -1
        }
        Item { objectName: "ribbonButtonTaskStyle"; property int currentSelectionIconId: -1 }
        Item {
            objectName: "scopeFieldFrame"
            property var projects: []
            property var contexts: []
            property int selector: -2
            property int index: -2
            function reloadSelectionOptions() {
                projects = QtHandler.currentViewProjectNameList()
                contexts = QtHandler.currentViewContextNameList()
            }
            function setCurrentScopeFilter(s, i) { selector = s; index = i }
        }
        Item { objectName: "mapExtInspector"; property bool inspectorDarkUIStyle: false }
        Item { objectName: "authorizeButton"; property bool checked: false }
        Item { objectName: "uiStylePickerButton"; property bool checked: false }
    }
}
)";
}

// The native side of the bars around the map: the top bar, the scope bar, the ribbon and its
// perspective buttons, the action bar buttons and the task inspector's side bar and style.
class TestMapBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void topBar_data();
    void topBar();
    void topBarTotalsAndHistory();
    void scopeBarMarksTheListsFilter_data();
    void scopeBarMarksTheListsFilter();
    void ribbonAtStart_data();
    void ribbonAtStart();
    void perspective_data();
    void perspective();
    void actionBarButtons();
    void inspectorAtStart_data();
    void inspectorAtStart();
    void inspectorStyle_data();
    void inspectorStyle();

private:
    // A list as the task list controller hands it over: model first, then the scene.
    void show(const QString &key, int loadflag, const QString &scopeProject = QString(),
              const QString &scopeContext = QString());
    // Uses the controller's bridge rather than a search from m_root, so the tests find items the
    // way the controller does. read() takes the result without a null check: a name has to be one
    // that kScene declares.
    QObject *item(const char *name) const { return m_map->sceneBridge()->find(QLatin1String(name)); }
    // An undeclared property gives an invalid QVariant, which converts to an empty string, 0 or
    // false. A misspelt property name can therefore satisfy a comparison with such a value, so
    // keep the names in step with kScene.
    QVariant read(const char *name, const char *property) const { return item(name)->property(property); }

    // The engine has to outlive the objects created in it, and the map keeps a plain pointer to
    // the model. cleanup() therefore releases the four members in a fixed order.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<AIActionMapWidget> m_map;
    std::unique_ptr<ActionModel> m_model;
};

// The database is opened once for the whole run, and an empty return value counts as a failure.
// init() empties the tables instead of opening a new one.
void TestMapBars::initTestCase()
{
    QVERIFY(!TestDatabase::openFreshSQLite("mapbars").isEmpty());
}

// Qt Test calls this before each data row, not just before each test function, so the rows of one
// table cannot influence each other through the database, the settings or the scene.
void TestMapBars::init()
{
    // aisyncmembers is in the list because topBarTotalsAndHistory() adds an owner row for P1,
    // which would make P1 count as shared wherever it is opened afterwards.
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aisyncmembers" })
        QVERIFY(TestDatabase::run(QStringLiteral("delete from ") + QLatin1String(table)));
    // Rows that give -1 for a setting rely on the key being absent, so nothing a previous row
    // stored may remain.
    QSettings().clear();
    // These two fields come back as the texts "3" and "1" in the project row of topBar(). P2 has
    // neither, and empty texts are expected for it.
    project("P1", "Project one", QString(), 0, { { "category", "3" }, { "flagged", 1 } });
    project("P2", "Project two");
    context("C1", "Phone");
    // The type is written after the context exists; topBar() expects it as the category "2" when
    // C1 is opened as a list.
    QVERIFY(TestDatabase::run("update aicontexts set type=2 where uid='C1'"));
    task("A", "P1");
    task("B", "P2");
    // Only A gets a context. A view that covers both tasks thus has one with a context and one
    // without, which the scope bar's "tasks without a context" row relies on.
    assign("A", "C1");

    // The helper fills the three pointers and reports through its return text: an empty text is
    // success, anything else is shown as the reason of the failure.
    const QString error = makeMapScene(m_map, m_engine, m_root, kScene, true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The controller goes first because it still points at the model and at items of the scene. The
// root goes before the engine it was created in.
void TestMapBars::cleanup()
{
    m_map.reset();
    m_model.reset();
    m_root.reset();
    m_engine.reset();
}

// The test keeps the model in m_model and lends it to the controller, so it has to stay alive
// until cleanup() has reset the map. No test here calls this more than once per run.
void TestMapBars::show(const QString &key, int loadflag, const QString &scopeProject, const QString &scopeContext)
{
    m_model.reset(new ActionModel(TestDatabase::master(), key, loadflag, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                                  scopeProject, scopeContext, 4, 0, 3, 7, -1, -1, 0, true));
    m_map->setCurrentProjectUID(key, loadflag);
    // Nothing is built before the start-up preparation ends: the bars alone are under test.
    m_map->setModel(m_model.get(), false);
}

// The type does not decide whether a view style can be chosen: the inbox and the completed list
// are both "P", yet the selection is enabled just for the inbox. Context and review lists have
// types of their own, "C" and "R", and no selection.
void TestMapBars::topBar_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("flagged");
    QTest::addColumn<bool>("styleSelection");

    QTest::newRow("project") << "P1" << 0 << "Project one" << "P" << "3" << "1" << true;
    QTest::newRow("shared project") << "P2" << 4 << "Project two" << "P" << "" << "" << true;
    QTest::newRow("context") << "C1" << 1 << "Phone" << "C" << "2" << "" << false;
    QTest::newRow("review list") << "INTERNAL REVIEW TODAY" << 0 << "Today" << "R" << "" << "" << false;
    QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << "Inbox" << "P" << "" << "" << true;
    QTest::newRow("completed") << "GLOBAL COMPLETED" << 0 << "COMPLETED" << "P" << "" << "" << false;
    // A key without a title of its own leaves title, type, category and flag empty. The key itself
    // still reaches projectUID, as topBar() compares it for each row.
    QTest::newRow("other view key") << "INTERNAL REVIEW EVERYTHING" << 2 << "" << "" << "" << "" << false;
}

void TestMapBars::topBar()
{
    QFETCH(QString, key);
    QFETCH(int, loadflag);
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(QString, category);
    QFETCH(QString, flagged);
    QFETCH(bool, styleSelection);
    show(key, loadflag);
    // initTopBar() takes no arguments and works from the list and model given before, so show()
    // has to come first.
    m_map->initTopBar();
    QCOMPARE(read("mapExtTopBar", "projectUID").toString(), key);
    QCOMPARE(read("mapExtTopBar", "projectTitle").toString(), title);
    QCOMPARE(read("mapExtTopBar", "projectType").toString(), type);
    QCOMPARE(read("mapExtTopBar", "projectCategory").toString(), category);
    QCOMPARE(read("mapExtTopBar", "projectFlagged").toString(), flagged);
    QCOMPARE(read("mapExtTopBar", "viewStyleSelectionEnabled").toBool(), styleSelection);
    // No member row is stored here, so this stays false for the "shared project" row too: its load
    // flag 4 alone does not mean that the user is the one who shares it.
    QCOMPARE(read("mapExtTopBar", "projectIsSharedByMe").toBool(), false);
}

// The totals may arrive before the bar is filled. The controller has to keep them and write them
// in initTopBar(), and has to write later changes straight through.
void TestMapBars::topBarTotalsAndHistory()
{
    // A project the user shares with others, shown read-only.
    QVERIFY(TestDatabase::run("insert into aisyncmembers (uid, accesstype, accessuid) values ('M1', 'OWNER', 'P1')"));
    show("P1", 0);
    m_map->setReadOnly(true);
    m_map->setDuration("1h 30m");
    // A progress of 0 is shown as no text. The property starts as "unset" in the scene, so the
    // empty string compared below proves that it was written and not just left alone.
    m_map->setProgress(0);
    m_map->initTopBar();
    QCOMPARE(read("mapExtTopBar", "projectIsSharedByMe").toBool(), true);
    // The owner row makes P1 shared by the user but not joined as a manager; the two flags must
    // not be derived from each other.
    QCOMPARE(read("mapExtTopBar", "joinedProjectAsManager").toBool(), false);
    QCOMPARE(read("mapExtTopBar", "projectIsReadOnly").toBool(), true);
    // The totals given before are written again with the list.
    QCOMPARE(read("mapExtTopBar", "projectDuration").toString(), QString("Duration: 1h 30m"));
    QCOMPARE(read("mapExtTopBar", "projectProgress").toString(), QString());
    // From here on no initTopBar() follows: a setter alone has to update the bar. An empty
    // duration takes the "Duration: " prefix away as well.
    m_map->setProgress(40);
    QCOMPARE(read("mapExtTopBar", "projectProgress").toString(), QString("Progress: 40 %"));
    m_map->setDuration(QString());
    QCOMPARE(read("mapExtTopBar", "projectDuration").toString(), QString());

    // Two different counts, both unlike the scene's initial -1, so that swapped or missing writes
    // show.
    m_map->setPrevHistoryCount(3);
    m_map->setNextHistoryCount(1);
    QCOMPARE(read("mapExtTopBar", "historyCount").toInt(), 3);
    QCOMPARE(read("mapExtTopBar", "forwardHistoryCount").toInt(), 1);
}

// The expected index is what the bar is told to mark. -1 stands for no entry, which differs from
// the scene's initial -2, so a call that never comes cannot pass for "nothing marked".
void TestMapBars::scopeBarMarksTheListsFilter_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("scopeProject");
    QTest::addColumn<QString>("scopeContext");
    QTest::addColumn<int>("index");
    QTest::newRow("no filter") << 0 << "" << "" << -1;
    // The list of a filtered view holds what the filter lets through.
    QTest::newRow("a project of the list") << 0 << "P2" << "" << 1;
    // P9 is no project of the list, so the index is -1, but the selector is still passed on as 0.
    QTest::newRow("a project not in the list still marks the projects") << 0 << "P9" << "" << -1;
    QTest::newRow("tasks without a context") << 1 << "" << "INTERNAL DISPLAY NONE" << 1;
    // The entry for tasks without a context has index 1, and C1 follows it with index 2.
    QTest::newRow("a context of the list") << 1 << "" << "C1" << 2;
    // Selector 1 asks for the context uid, which is empty here. P2 is ignored although it is set,
    // and the result is -1.
    QTest::newRow("the selector decides which uid counts") << 1 << "P2" << "" << -1;
}

void TestMapBars::scopeBarMarksTheListsFilter()
{
    QFETCH(int, selector);
    QFETCH(QString, scopeProject);
    QFETCH(QString, scopeContext);
    QFETCH(int, index);
    show("INTERNAL REVIEW EVERYTHING", 2, scopeProject, scopeContext);
    // The model carries both scope uids; the selector has to be set before initScopeBar(), which
    // picks one of them by it and passes selector and index to the frame together.
    m_map->setCurrentFilterSelector(selector);
    m_map->initScopeBar();
    QCOMPARE(read("scopeFieldFrame", "selector").toInt(), selector);
    QCOMPARE(read("scopeFieldFrame", "index").toInt(), index);
}

void TestMapBars::ribbonAtStart_data()
{
    QTest::addColumn<int>("choice"); // displayRibbonUIShowOnStartup, -1 unset
    QTest::addColumn<int>("stored"); // RibbonBarVisible, -1 unset
    QTest::addColumn<bool>("visible");
    // Where the choice alone should decide, the stored state is the opposite of the expected one:
    // here hidden is stored and the ribbon still has to appear.
    QTest::newRow("default shows it") << -1 << 0 << true;
    QTest::newRow("hide") << 0 << 1 << false;
    QTest::newRow("show") << 1 << 0 << true;
    // Choice 2 takes the stored state; with nothing stored the ribbon counts as visible.
    QTest::newRow("remember, nothing stored") << 2 << -1 << true;
    QTest::newRow("remember hidden") << 2 << 0 << false;
    // For 7 the stored "visible" is ignored too. The false expected here is the value
    // ribbonAtStart() puts into the scene before the call.
    QTest::newRow("unknown choice leaves the QML's own") << 7 << 1 << false;
}

void TestMapBars::ribbonAtStart()
{
    QFETCH(int, choice);
    QFETCH(int, stored);
    QFETCH(bool, visible);
    QSettings settings;
    // A negative value leaves the key out altogether, which is a different case from storing 0.
    if (choice >= 0)
        settings.setValue("displayRibbonUIShowOnStartup", choice);
    if (stored >= 0)
        settings.setValue("RibbonBarVisible", stored == 1);
    // The scene starts with true. Setting false first means that a visible ribbon can come only
    // from initRibbonUIFromSettings().
    m_map->sceneRoot()->setProperty("ribbonBarVisible", false);
    m_map->initRibbonUIFromSettings();
    QCOMPARE(m_map->qmlRibbonUIVisible(), visible);

    // The ribbon toggle and the collapse button are remembered.
    m_map->setQMLRibbonUIVisible(!visible);
    // Going to the opposite of the start value makes sure that something changes; over the rows
    // both directions are covered.
    QCOMPARE(m_map->qmlRibbonUIVisible(), !visible);
    QCOMPARE(QSettings().value("RibbonBarVisible").toBool(), !visible);
    m_map->setQMLRibbonUIShowExpanded(true);
    QVERIFY(m_map->qmlRibbonUIExpanded());
    QCOMPARE(QSettings().value("RibbonBarShowExpanded").toBool(), true);
}

// Perspective 0 needs both docks. One hidden dock, whichever it is, already gives 1.
void TestMapBars::perspective_data()
{
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("perspective");
    QTest::newRow("both docks") << true << true << 0;
    QTest::newRow("calendar hidden") << false << true << 1;
    QTest::newRow("library hidden") << true << false << 1;
}

void TestMapBars::perspective()
{
    QFETCH(bool, calendar);
    QFETCH(bool, library);
    QFETCH(int, perspective);
    m_map->setCalendarDockVisible(calendar);
    m_map->setProjectDockVisible(library);
    // The state is worked out from the two docks set just before, then written to the ribbon
    // together with the calendar's own visibility.
    m_map->updateQMLPerspectiveButtonState();
    QCOMPARE(read("mapExtRibbonBar", "currentPerspective").toInt(), perspective);
    QCOMPARE(read("mapExtRibbonBar", "calendarSidebarVisible").toBool(), calendar);
    QCOMPARE(m_map->qmlPerspectiveButtonState(), perspective);

    // Perspective 1 hides both docks, 0 shows both; others change nothing.
    m_map->qmlPerspectiveButtonPressed(1);
    QCOMPARE(m_map->sceneRoot()->property("calendarDockVisible").toBool(), false);
    QCOMPARE(m_map->sceneRoot()->property("projectDockVisible").toBool(), false);
    // Perspective 2 comes after 1 on purpose: the docks are hidden at this point, so a wrongly
    // accepted value that shows them would be noticed.
    m_map->qmlPerspectiveButtonPressed(2);
    QCOMPARE(m_map->sceneRoot()->property("projectDockVisible").toBool(), false);
    m_map->qmlPerspectiveButtonPressed(0);
    QCOMPARE(m_map->sceneRoot()->property("calendarDockVisible").toBool(), true);
    QCOMPARE(m_map->sceneRoot()->property("projectDockVisible").toBool(), true);
}

void TestMapBars::actionBarButtons()
{
    const QStringList names { "addButton", "quickAddButton", "deleteButton", "showCompletedToggleButton",
                              "authorizeButton", "uiStylePickerButton" };
    // The position in the list is the numeric value of the button. Changing the order of the enum
    // or of the names without the other fails here; 6 is the first value without a name.
    for (int button = 0; button < names.size(); ++button)
        QCOMPARE(AIActionMapWidget::objectNameForActionBarButton(button), names.at(button));
    QCOMPARE(AIActionMapWidget::objectNameForActionBarButton(6), QString());

    // authorizeButton and uiStylePickerButton are the two action bar buttons kScene contains. Each
    // write to one is followed by a look at the other, to catch a write that lands on the wrong
    // item.
    m_map->setEnabled(AIActionMapWidget::AIActionBarButtonAuthorize, false);
    QCOMPARE(read("authorizeButton", "enabled").toBool(), false);
    QCOMPARE(read("uiStylePickerButton", "enabled").toBool(), true);
    m_map->setChecked(AIActionMapWidget::AIActionBarButtonUIStylePicker, true);
    QCOMPARE(read("uiStylePickerButton", "checked").toBool(), true);
    QCOMPARE(read("authorizeButton", "checked").toBool(), false);
    // Buttons the bar does not carry, and values without a name, change nothing, and cost no walk
    // of the scene: the list's controller writes the completed toggle at each open.
    m_map->sceneBridge()->resetCounters();
    m_map->setEnabled(AIActionMapWidget::AIActionBarButtonShowCompleted, false);
    m_map->setChecked(AIActionMapWidget::AIActionBarButtonShowCompleted, true);
    // 9 lies beyond the named values 0 to 5, so there is no object name to look for.
    m_map->setEnabled(AIActionMapWidget::AIActionBarButton(9), false);
    m_map->setChecked(AIActionMapWidget::AIActionBarButtonAdd, true);
    // Compared before the next read(), because read() itself looks its item up through this
    // bridge.
    QCOMPARE(m_map->sceneBridge()->counters().searches, 0);
    QCOMPARE(read("authorizeButton", "enabled").toBool(), false);
    QCOMPARE(read("uiStylePickerButton", "enabled").toBool(), true);
}

// Choices 0 and 1 override the state the inspector was left in, and their rows start from the
// opposite state. Choice 2 hands that state on, and an unset choice opens the inspector.
void TestMapBars::inspectorAtStart_data()
{
    QTest::addColumn<int>("choice"); // itemUIShowInspectorOnStartup, -1 unset
    QTest::addColumn<bool>("wasOpen");
    QTest::addColumn<bool>("open");
    QTest::newRow("default opens it") << -1 << false << true;
    QTest::newRow("closed, also when it was open") << 0 << true << false;
    QTest::newRow("open") << 1 << false << true;
    QTest::newRow("as it was left: open") << 2 << true << true;
    QTest::newRow("as it was left: closed") << 2 << false << false;
}

void TestMapBars::inspectorAtStart()
{
    QFETCH(int, choice);
    QFETCH(bool, wasOpen);
    QFETCH(bool, open);
    if (choice >= 0)
        QSettings().setValue("itemUIShowInspectorOnStartup", choice);
    // Records the state of the previous session, which choice 2 falls back on; it has to happen
    // before initInspector().
    m_map->inspectorStatusChanged(wasOpen);
    m_map->initInspector();
    // The scene appends the argument of each initSideBarRight() call, so a list with a single
    // entry proves one call with the right value, not merely a right final state.
    QCOMPARE(m_map->sceneRoot()->property("sideBarRight").toList(), QVariantList { open });
    // The outcome is stored as well: with choice 0 an inspector recorded as open is recorded as
    // closed afterwards.
    QCOMPARE(QSettings().value("SideBarInspectorVisible").toBool(), open);
}

// Darkness and background are separate results of one setting. Background 0 goes with the glass
// styles, 1 with the plain light and dark ones, 2 with transparent; the scene's initial -1 is none
// of them.
void TestMapBars::inspectorStyle_data()
{
    QTest::addColumn<int>("style"); // itemInspectorUIStyle
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("background");
    // Automatic follows the filter bar (light here) and the inspector's own background (glass).
    QTest::newRow("automatic") << 0 << false << 0;
    QTest::newRow("light glass") << 1 << false << 0;
    QTest::newRow("dark glass") << 2 << true << 0;
    QTest::newRow("transparent") << 3 << false << 2;
    QTest::newRow("light") << 4 << false << 1;
    QTest::newRow("dark") << 5 << true << 1;
}

void TestMapBars::inspectorStyle()
{
    QFETCH(int, style);
    QFETCH(bool, dark);
    QFETCH(int, background);
    QSettings().setValue("itemInspectorUIStyle", style);
    // Starts from the opposite of the expected value, so that both the ignored call and the
    // effective one can be told apart.
    m_map->sceneRoot()->setProperty("inspectorDarkUIStyle", !dark);
    // Styles wait for the end of the start-up preparation.
    m_map->loadInspectorUIStyle();
    QCOMPARE(m_map->sceneRoot()->property("inspectorDarkUIStyle").toBool(), !dark);
    m_map->startupFinised();
    // The same call as above takes effect now that start-up is over. The background has a function
    // of its own and needs the second call.
    m_map->loadInspectorUIStyle();
    m_map->loadInspectorUIBackgroundStyle();
    QCOMPARE(m_map->sceneRoot()->property("inspectorDarkUIStyle").toBool(), dark);
    // The style is written in two places, on the layout item and on the inspector; both have to
    // agree.
    QCOMPARE(read("mapExtInspector", "inspectorDarkUIStyle").toBool(), dark);
    QCOMPARE(m_map->sceneRoot()->property("inspectorSolidBackgroundColor_").toInt(), background);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it,
// where the class is complete.
PLUMDECK_TEST_MAIN(TestMapBars)
#include "tst_mapbars.moc"
