/*
 * Checks that a map widget writes the looks of its bars, the visibility of its docks and their
 * widths into the items of a QML scene, and which of these it keeps in QSettings. The scene text
 * supplies bare items with the properties the widget is expected to write; a test calls the widget
 * and reads these properties back. The scene is built before and released after every test row, so
 * property values do not carry over from one row to the next.
 */
#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "qmltextscene.h"
#include "uiscalefactor.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

namespace {
// The items of the map container that the bar looks and the docks write.
const char kScene[] = R"(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    Item {
        objectName: "mapLayoutItem"
        property bool calendarDockVisible: true
        property bool projectDockVisible: true
        property bool actionBarDarkUIStyle
        property bool topBarDarkUIStyle
        property bool filterBarDarkUIStyle
        property int actionBarSolidBackgroundColor_: -1
        property int topBarSolidBackgroundColor_: -1
        property int filterBarSolidBackgroundColor_: -1
        Item { objectName: "mapExtActionBar"; property int taskUIStyle: -1 }
        Item { objectName: "mapExtButtonFilterBar"; property bool filterBarDarkUIStyle }
        Item { objectName: "projectDock_"; width: 1 }
        Item { objectName: "calendarDock_"; width: 1 }
        Item { objectName: "mapBackground"; x: 37 }
        Item {
            objectName: "mapExtRibbonBackstage"
            visible: false
            property int reloads: 0
            function reloadSettingsForCalendar() { reloads += 1 }
        }
    }
}
)";
}

// The looks of the bars over the wallpaper and the two side docks.
class TestMapStyles : public QObject, TextSceneFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barLooks_data();
    void barLooks();
    void themeStyleReachesTheActionBar();
    void dockToggles();
    void dockWidths_data();
    void dockWidths();
    void sideBarButtonsAndAutoHide();
    void backstageCalendarReloadOnlyWhenShown();

private:
    // QObject::property gives an invalid QVariant for a name the item lacks, which converts to
    // false or 0. A misspelt name would therefore pass a comparison with false or 0.
    QVariant root(const char *property) const { return m_map->sceneRoot()->property(property); }
};

void TestMapStyles::init()
{
    makeScene(kScene, true);
}

void TestMapStyles::cleanup()
{
    releaseScene();
}

void TestMapStyles::barLooks_data()
{
    // Look 0 follows the theme pair, 1 to 5 fix both results, and the unknown 9 falls back to the
    // theme: with theme style 1 and background 2 it expects dark and background 2, as look 0
    // would.
    QTest::addColumn<int>("look"); // the stored look of every bar
    QTest::addColumn<int>("themeStyle");
    QTest::addColumn<int>("themeBackground");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("background");
    QTest::newRow("automatic, light theme") << 0 << 0 << 1 << false << 1;
    QTest::newRow("automatic, dark theme") << 0 << 1 << 0 << true << 0;
    QTest::newRow("light glass") << 1 << 1 << 1 << false << 0;
    QTest::newRow("dark glass") << 2 << 0 << 1 << true << 0;
    QTest::newRow("transparent") << 3 << 1 << 1 << false << 2;
    QTest::newRow("light") << 4 << 1 << 0 << false << 1;
    QTest::newRow("dark") << 5 << 0 << 0 << true << 1;
    QTest::newRow("unknown look follows the theme") << 9 << 1 << 2 << true << 2;
}

void TestMapStyles::barLooks()
{
    QFETCH(int, look);
    QFETCH(int, themeStyle);
    QFETCH(int, themeBackground);
    QFETCH(bool, dark);
    QFETCH(int, background);
    // The looks are stored before the setters run, because the stored look has to win over the
    // theme value a setter is handed. With look 4, theme style 1 and background 0, the bars must
    // still end up light with background 1.
    QSettings settings;
    for (const char *key : { "actionBarUIStyle", "topBarUIStyle", "dateTimeSelectorUIStyle" })
        settings.setValue(QLatin1String(key), look);
    m_map->setActionBarUIStyle(themeStyle);
    m_map->setActionBarUIBackgroundStyle(themeBackground);
    m_map->setTopBarUIStyle(themeStyle);
    m_map->setTopBarUIBackgroundStyle(themeBackground);
    m_map->setFilterBarUIStyle(themeStyle);
    m_map->setFilterBarUIBackgroundStyle(themeBackground);
    QCOMPARE(root("actionBarDarkUIStyle").toBool(), dark);
    QCOMPARE(root("topBarDarkUIStyle").toBool(), dark);
    QCOMPARE(root("filterBarDarkUIStyle").toBool(), dark);
    QCOMPARE(item("mapExtButtonFilterBar")->property("filterBarDarkUIStyle").toBool(), dark);
    QCOMPARE(root("actionBarSolidBackgroundColor_").toInt(), background);
    QCOMPARE(root("topBarSolidBackgroundColor_").toInt(), background);
    QCOMPARE(root("filterBarSolidBackgroundColor_").toInt(), background);
    // The getters give back the theme values handed in, not the result after the look was applied:
    // with look 1 and theme style 1 the bar is not dark, yet topBarUiStyle() is 1.
    QCOMPARE(m_map->topBarUiStyle(), themeStyle);
    QCOMPARE(m_map->filterBarUiBackgroundStyle(), themeBackground);
}

void TestMapStyles::themeStyleReachesTheActionBar()
{
    QSignalSpy changed(m_map.get(), &AIActionMapWidget::uistyleChanged);
    // setUIStyle passes the style on without a signal, while uiStyleSelectionChanged also
    // announces it. One signal after both calls, carrying 7, proves the difference.
    m_map->setUIStyle(4);
    QCOMPARE(item("mapExtActionBar")->property("taskUIStyle").toInt(), 4);
    m_map->uiStyleSelectionChanged(7);
    QCOMPARE(m_map->uiStyle(), 7);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 7);
}

void TestMapStyles::dockToggles()
{
    QSettings settings;
    // The setting starts as true so that the check after hiding shows that a toggle leaves it
    // alone.
    settings.setValue("MainWindow/calendarDock", true);
    // Forcing a shown dock keeps it shown and stores nothing.
    m_map->toggleCalendarDockVisible(true);
    QCOMPARE(root("calendarDockVisible").toBool(), true);
    m_map->toggleCalendarDockVisible(false);
    QCOMPARE(root("calendarDockVisible").toBool(), false);
    QVERIFY(!m_map->calendarDockIsVisible());
    QCOMPARE(settings.value("MainWindow/calendarDock").toBool(), true);
    m_map->toggleProjectDockVisible(false);
    QVERIFY(!m_map->projectDockIsVisible());
    // Unlike the toggles, this call also stores the new state.
    m_map->setProjectDockVisible(true);
    QVERIFY(m_map->projectDockIsVisible());
    QCOMPARE(settings.value("MainWindow/projectDock").toBool(), true);
}

void TestMapStyles::dockWidths_data()
{
    QTest::addColumn<QVariant>("storedLibrary");
    QTest::addColumn<QVariant>("storedCalendar");
    QTest::addColumn<int>("library");
    QTest::addColumn<int>("calendar");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 280 << 200;
    // A stored library width of 150 comes back as 240, while 100 for the calendar comes back
    // unchanged.
    QTest::newRow("narrow library is widened, calendar is not") << QVariant(150) << QVariant(100) << 240 << 100;
    QTest::newRow("saved widths") << QVariant(300) << QVariant(260) << 300 << 260;
}

void TestMapStyles::dockWidths()
{
    QFETCH(QVariant, storedLibrary);
    QFETCH(QVariant, storedCalendar);
    QFETCH(int, library);
    QFETCH(int, calendar);
    QSignalSpy resized(m_map.get(), &AIActionMapWidget::projectDockResized);
    // An invalid QVariant stands for a width that was not stored, so the getters have to fall back
    // to 280 and 200 and no resize signal is expected.
    if (storedLibrary.isValid())
        m_map->saveProjectDockWidth(storedLibrary.toInt());
    if (storedCalendar.isValid())
        m_map->saveCalendarDockWidth(storedCalendar.toInt());
    QCOMPARE(resized.size(), storedLibrary.isValid() ? 1 : 0);
    QCOMPARE(m_map->getProjectDockWidthFromSettings(), library);
    QCOMPARE(m_map->getCalendarDockWidthFromSettings(), calendar);
    m_map->loadProjectDockWidth(library);
    m_map->loadCalendarDockWidth(calendar);
    QCOMPARE(qobject_cast<QQuickItem *>(item("projectDock_"))->width(), qreal(scaledPixels(uiScaleFactor(), library)));
    QCOMPARE(qobject_cast<QQuickItem *>(item("calendarDock_"))->width(), qreal(scaledPixels(uiScaleFactor(), calendar)));
}

void TestMapStyles::sideBarButtonsAndAutoHide()
{
    QSignalSpy library(m_map.get(), &AIActionMapWidget::toggleViewLibrary);
    QSignalSpy calendar(m_map.get(), &AIActionMapWidget::toggleViewCalendar);
    m_map->toggleSideBarLeftTriggered();
    m_map->toggleSideBarRightTriggered();
    QCOMPARE(library.size(), 1);
    QCOMPARE(calendar.size(), 1);
    QCOMPARE(m_map->leftMapInset(), 37);

    // Without the autohide setting the trigger leaves the dock shown; with the setting at 1 it
    // hides the dock and stores that state too.
    m_map->triggerProjectDockAutoHide();
    QVERIFY(m_map->projectDockIsVisible());
    QSettings().setValue("displayLibraryUIAutohideSelection", 1);
    m_map->triggerProjectDockAutoHide();
    QVERIFY(!m_map->projectDockIsVisible());
    QCOMPARE(QSettings().value("MainWindow/projectDock").toBool(), false);
}

void TestMapStyles::backstageCalendarReloadOnlyWhenShown()
{
    QObject *backstage = item("mapExtRibbonBackstage");
    m_map->reloadBackstageSettingsForCalendar();
    QCOMPARE(backstage->property("reloads").toInt(), 0);
    backstage->setProperty("visible", true);
    m_map->reloadBackstageSettingsForCalendar();
    QCOMPARE(backstage->property("reloads").toInt(), 1);
}

PLUMDECK_TEST_MAIN(TestMapStyles)
#include "tst_mapstyles.moc"
