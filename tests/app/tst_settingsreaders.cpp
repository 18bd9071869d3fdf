#include "../common/controllerfixture.h"
#include "testenvironment.h"

#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "calendarbarlist.h"
#include "listeningports.h"
#include "preferenceshandler.h"
#include "uiscalefactor.h"
#include "uiscalesetting.h"
#include "xasettingdefaults.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <sys/stat.h>
#include <memory>

namespace {
// The items of the main window that the display settings reach, with the properties they set.
const char kScene[] = R"(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    Item {
        objectName: "mapLayoutItem"
        property bool actionBarDarkUIStyle
        property bool topBarDarkUIStyle
        property bool filterBarDarkUIStyle
        property bool inspectorDarkUIStyle
        property int inspectorSolidBackgroundColor_: -1
        property bool projectDockVisible: true
        property bool calendarDockVisible: true
        function initSideBarRight(visible) {}
        Item { objectName: "mapExtButtonFilterBar"; property bool filterBarDarkUIStyle }
        Item { objectName: "mapExtInspector"; property bool useInPlacePickers; property bool inspectorDarkUIStyle }
        Item { objectName: "menu_content_"; property int uiSize: -1; property int uiStyle: -1 }
        Item { objectName: "calendar_content_"; property bool globalEventStoreEnabled }
    }
}
)";

using Reader = std::function<int()>;
// Sets a dock or the inspector to be shown or hidden as the start does.
using Apply = std::function<void(AIActionMapWidget *, bool)>;
}
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Apply)

// Every key a settings row writes reaches the code it is meant for: with nothing stored that code
// uses the value the row shows, and after a pick and the row's notification it acts on the new
// value; only keys that change the rows of the list rebuild it.
class TestSettingsReaders : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void keyReaches_data();
    void keyReaches();
    void reviewPreselectionOutsideTheBuckets_data();
    void reviewPreselectionOutsideTheBuckets();
    void unchangedChoiceLeavesTheFile_data();
    void unchangedChoiceLeavesTheFile();

private:
    QObject *sceneItem(const char *name) const { return map()->sceneBridge()->find(QLatin1String(name)); }
    int sceneValue(const char *item, const char *property) const
    {
        QObject *target = qstrcmp(item, "mapLayoutItem") == 0 ? map()->sceneRoot() : sceneItem(item);
        return target ? target->property(property).toInt() : -100;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_scene;
};

void TestSettingsReaders::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    prepareController("settingsreaders");
    Fixture::project(QStringLiteral("P1"), QStringLiteral("Garden"));
    Fixture::task(QStringLiteral("T1"), QStringLiteral("P1"));
    startController();
    QQmlComponent component(&m_engine);
    component.setData(kScene, QUrl());
    m_scene.reset(component.create());
    QVERIFY2(m_scene, qPrintable(component.errorString()));
    map()->initSceneView(nullptr, m_scene.get());
    QVERIFY(map()->sceneRoot());
    QVERIFY(show(QStringLiteral("P1")));
    dock()->viewAsListWithPreview();
}

void TestSettingsReaders::cleanupTestCase()
{
    releaseQuestions();
}

void TestSettingsReaders::init()
{
    resetQuestions();
    QSettings settings;
    for (const char *key : { "itemValueSelectionUIStyle", "displayTaskNumberOfPreviewLinesSelection",
                             "dateTimeSelectorUIStyle", "topBarUIStyle", "actionBarUIStyle",
                             "displayLibraryUIShowOnStartup", "displayLibraryUIAutohideSelection",
                             "displayRibbonUIShowOnStartup", "appUIScaleFactor", "appUIScaleFactorSource",
                             "displayTaskShowPreviewOnLoad", "itemDefaultEditor", "itemInspectorUIStyle",
                             "itemUIShowInspectorOnStartup", "itemUIAutoshowInspector", "itemUIAutohideInspector",
                             "displayLibraryUISize2Selection", "MainWindow/projectDock", "networkUseSystemProxy",
                             "calsidebarScopeSelection", "enableWiFiServer", "reviewPreSelection",
                             "reviewByDurationPreSelection" })
        settings.remove(QLatin1String(key));
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.sync();
    UiScaleSetting::invalidate();
    // The preferences of earlier rows are announced; the next one starts from a known scene.
    m_controller->preferencesHandler()->takeWrittenKeys();
    m_controller->displaySettingsChanged();
}

void TestSettingsReaders::keyReaches_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("picked");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<int>("unstored"); // what the reader gives with nothing stored
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("rebuilds");
    QTest::addColumn<QString>("notification"); // what the row tells after its store
    TestSettingsReaders *self = this;
    auto scene = [self](const char *item, const char *property) {
        return Reader([self, item, property] { return self->sceneValue(item, property); });
    };
    auto dock = [self] { return self->dock(); };
    auto map = [self] { return self->map(); };
    auto controller = [self] { return self->m_controller; };

    // Rows: key, the value picked, the reader, its value with nothing stored and after the pick,
    // whether the list is rebuilt. The theme of the scene is dark: "Automatic" looks are dark.
    QTest::newRow("value selection") << "itemValueSelectionUIStyle" << 1
                                     << scene("mapExtInspector", "useInPlacePickers") << 0 << 1 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("note preview lines") << "displayTaskNumberOfPreviewLinesSelection" << 3
                                        << Reader([map] { return map()->numberOfPreviewLines(); }) << 2 << 4 << true << "defaultDisplaySettingsChanged";
    QTest::newRow("date and time selector") << "dateTimeSelectorUIStyle" << 3
                                            << scene("mapExtButtonFilterBar", "filterBarDarkUIStyle") << 1 << 0
                                            << false << "defaultDisplaySettingsChanged";
    QTest::newRow("top bar") << "topBarUIStyle" << 1 << scene("mapLayoutItem", "topBarDarkUIStyle") << 1 << 0
                             << false << "defaultDisplaySettingsChanged";
    QTest::newRow("action bar") << "actionBarUIStyle" << 4 << scene("mapLayoutItem", "actionBarDarkUIStyle") << 1
                                << 0 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("inspector style") << "itemInspectorUIStyle" << 4
                                     << scene("mapExtInspector", "inspectorDarkUIStyle") << 1 << 0 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("library font size") << "displayLibraryUISize2Selection" << 2 << scene("menu_content_", "uiSize")
                                       << 1 << 2 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("library on startup") << "displayLibraryUIShowOnStartup" << 0
                                        << Reader([controller] { return controller()->onStartupShowLibraryStyle(); })
                                        << 1 << 0 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("library hides on select")
        << "displayLibraryUIAutohideSelection" << 1 << Reader([map, self] {
               map()->setProjectDockVisible(true);
               map()->triggerProjectDockAutoHide();
               return self->sceneValue("mapLayoutItem", "projectDockVisible") ? 0 : 1;
           })
        << 0 << 1 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("ribbon on startup") << "displayRibbonUIShowOnStartup" << 2
                                       << Reader([controller] { return controller()->onStartupShowRibbonStyle(); })
                                       << 1 << 2 << false << "";
    QTest::newRow("scale factor") << "appUIScaleFactor" << 2 << Reader([] { return int(uiScaleFactor() * 10); })
                                  << 10 << 20 << false << "defaultIconSettingsChanged";
    QTest::newRow("task style on load") << "displayTaskShowPreviewOnLoad" << 0 << Reader([dock] {
        return dock()->defaultHasPreviewForProject(QStringLiteral("P1"), AIActionMapWidget::XA_MapStyle_Tree) ? 1 : 0;
    }) << 1 << 0 << false << "defaultDisplaySettingsChanged";
    // With nothing stored the row highlights "Details Inspector": a double click opens the inspector.
    QTest::newRow("default editor") << "itemDefaultEditor" << 0
                                    << Reader([map] { return map()->itemDoubleClickDefaultBehaviour(); }) << 1 << 0
                                    << false << "defaultDisplaySettingsChanged";
    QTest::newRow("inspector on startup") << "itemUIShowInspectorOnStartup" << 2
                                          << Reader([map] { return map()->onStartupShowTaskInspectorStyle(); }) << 1
                                          << 2 << false << "defaultDisplaySettingsChanged";
    QTest::newRow("inspector shows on select") << "itemUIAutoshowInspector" << 1
                                               << Reader([map] { return map()->autoshowTaskInspector() ? 1 : 0; }) << 0
                                               << 1 << false << "defaultDisplaySettingsChanged";
    // The WiFi switch: the sync server listens and is announced and browsed, or none of it.
    QTest::newRow("wifi sync") << "enableWiFiServer" << 1 << Reader([controller] {
        const bool announced = controller()->findChildren<AIBonjourRegistrar *>().size() == 1
            && controller()->findChildren<AIBonjourBrowser *>().size() == 1;
        const int listening = listeningTcpPorts().size();
        return announced && listening == 1 ? 1 : (!announced && listening == 0 ? 0 : -1);
    }) << 0 << 1 << false << "defaultWiFiSettingsChanged";
    // The proxy the next request takes.
    QTest::newRow("proxy off") << "networkUseSystemProxy" << 0
                               << Reader([] { return QNetworkProxyFactory::usesSystemConfiguration() ? 1 : 0; })
                               << 1 << 0 << false << "defaultNetworkSettingsChanged";
    QTest::newRow("proxy by hand") << "networkUseSystemProxy" << 2
                                   << Reader([] { return int(QNetworkProxy::applicationProxy().type()); })
                                   << int(QNetworkProxy::NoProxy) << int(QNetworkProxy::HttpProxy) << false
                                   << "defaultNetworkSettingsChanged";
    QTest::newRow("calendar preview") << "calsidebarScopeSelection" << 0
                                      << scene("calendar_content_", "globalEventStoreEnabled") << 0 << 1 << false
                                      << "defaultCalSidebarSettingsChanged";
    QTest::newRow("inspector hides on deselect") << "itemUIAutohideInspector" << 1
                                                 << Reader([map] { return map()->autohideTaskInspector() ? 1 : 0; })
                                                 << 0 << 1 << false << "defaultDisplaySettingsChanged";
}

void TestSettingsReaders::keyReaches()
{
    QFETCH(QString, key);
    QFETCH(int, picked);
    QFETCH(Reader, reader);
    QFETCH(int, unstored);
    QFETCH(int, effect);
    QFETCH(bool, rebuilds);
    QFETCH(QString, notification);
    PreferencesHandler *preferences = m_controller->preferencesHandler();

    // Nothing stored: the code acts on the value the row highlights.
    QVERIFY2(picked != XASettingDefaults::intValue(key, QStringLiteral("windows")), "pick another value");
    QCOMPARE(reader(), unstored);

    // A pick as the row makes it: the value is stored, then the row's group is told.
    // The list is built anew when its model or its display type is set again.
    QSignalSpy newModel(dock(), &AIActionDockWidget::actionModelChanged);
    QSignalSpy newDisplay(dock(), &AIActionDockWidget::actionListDisplayTypeChanged);
    preferences->setIntForSettings(key, picked);
    if (!notification.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(preferences, qPrintable(notification)));
    QCOMPARE(reader(), effect);
    QCOMPARE(!newModel.isEmpty() || !newDisplay.isEmpty(), rebuilds);

    // Back to nothing stored, the reader uses the row's default again.
    QSettings().remove(key);
    UiScaleSetting::invalidate();
    if (!notification.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(preferences, qPrintable(notification)));
    QCOMPARE(reader(), unstored);
}

// A review list opens with the stored bucket; one the filter bar does not have (only an edited
// store holds one) opens with the default bucket instead of none.
void TestSettingsReaders::reviewPreselectionOutsideTheBuckets_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("bucket");
    QTest::newRow("next actions, tomorrow") << "INTERNAL REVIEW NEXT STEPS" << "reviewPreSelection" << QVariant(7) << 7;
    QTest::newRow("next actions, nothing stored") << "INTERNAL REVIEW NEXT STEPS" << "reviewPreSelection" << QVariant() << 6;
    QTest::newRow("next actions, past the end") << "INTERNAL REVIEW NEXT STEPS" << "reviewPreSelection" << QVariant(999) << 6;
    QTest::newRow("next actions, negative") << "INTERNAL REVIEW NEXT STEPS" << "reviewPreSelection" << QVariant(-2) << 6;
    QTest::newRow("by duration, open") << "INTERNAL REVIEW DURATION" << "reviewByDurationPreSelection" << QVariant(0) << 0;
    QTest::newRow("by duration, past the end") << "INTERNAL REVIEW DURATION" << "reviewByDurationPreSelection"
                                               << QVariant(40) << 2;
}

void TestSettingsReaders::reviewPreselectionOutsideTheBuckets()
{
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, bucket);
    if (stored.isValid())
        QSettings().setValue(key, stored);
    QVERIFY(show(list));
    const bool byDuration = key == QLatin1String("reviewByDurationPreSelection");
    CalendarBarList *buckets = byDuration ? map()->durationBarList() : map()->dateBarList();
    QVERIFY(buckets && bucket < buckets->buckets().size());
    CalendarBarObject *expected = buckets->buckets().at(bucket);
    if (byDuration) {
        QCOMPARE(map()->getStartDurationForSidebarSelection(), expected->duration());
        QCOMPARE(map()->getEndDurationForSidebarSelection(), expected->durationEnd());
    } else {
        QCOMPARE(map()->getStartDateForSidebarSelection(), expected->start());
        QCOMPARE(map()->getEndDateForSidebarSelection(), expected->end());
    }
    QSettings().remove(key);
    QVERIFY(show(QStringLiteral("P1")));
}

// The start sets the docks and the inspector to their stored choices again: a choice that is
// already stored leaves the settings file as it is (each write replaces the file and waits for the
// disk), a new one is stored.
void TestSettingsReaders::unchangedChoiceLeavesTheFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Apply>("apply");
    const Apply library = [](AIActionMapWidget *map, bool shown) { map->setProjectDockVisible(shown); };
    const Apply calendar = [](AIActionMapWidget *map, bool shown) { map->setCalendarDockVisible(shown); };
    const Apply inspector = [](AIActionMapWidget *map, bool shown) {
        // The option itself is written only when it changes, so that the file shows the start's own writes.
        QSettings settings;
        const QString option = QStringLiteral("itemUIShowInspectorOnStartup");
        if (!settings.contains(option) || settings.value(option).toInt() != (shown ? 1 : 0))
            settings.setValue(option, shown ? 1 : 0);
        settings.sync();
        map->initInspector();
    };
    QTest::newRow("library") << "MainWindow/projectDock" << library;
    QTest::newRow("calendar") << "MainWindow/calendarDock" << calendar;
    QTest::newRow("inspector on startup") << "SideBarInspectorVisible" << inspector;
}

void TestSettingsReaders::unchangedChoiceLeavesTheFile()
{
    QFETCH(QString, key);
    QFETCH(Apply, apply);
    const QString file = QSettings().fileName();
    // A write replaces the file: a new file, made at a new time (an inode may come again).
    const auto fileStamp = [file]() {
        QSettings().sync();
        struct stat info {};
        if (::stat(QFile::encodeName(file).constData(), &info) != 0)
            return QString();
        return QStringLiteral("%1 %2.%3").arg(info.st_ino).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
    };
    for (const bool shown : { true, false }) {
        apply(map(), shown);
        const QString stored = fileStamp();
        QVERIFY(!stored.isEmpty());
        apply(map(), shown);
        QCOMPARE(fileStamp(), stored);
        QCOMPARE(QSettings().value(key).toBool(), shown);
        apply(map(), !shown);
        QVERIFY(fileStamp() != stored);
        QCOMPARE(QSettings().value(key).toBool(), !shown);
    }
    QSettings().remove(QStringLiteral("itemUIShowInspectorOnStartup"));
}

PLUMDECK_TEST_MAIN(TestSettingsReaders)
#include "tst_settingsreaders.moc"
