#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "qmltextscene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {
// The action bar's cloud button and the two cloud pop-overs, recording what they are told.
const char kScene[] = R"(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    Item {
        objectName: "mapLayoutItem"
        property int shareShown: 0
        property var sharePages: []
        function showShareOnCloudPicker() { shareShown += 1 }
        function showCloudSharePage(page) { sharePages = sharePages.concat([page]) }
        Item {
            objectName: "mapExtActionBar"
            property int cloudSyncStatus: -9
            property int cloudSyncPushBacklog: -9
            property int cloudSyncPullBacklog: -9
            property string cloudSyncProblem: "unset"
            property var statuses: []
            onCloudSyncStatusChanged: statuses = statuses.concat([cloudSyncStatus])
        }
        Item {
            objectName: "cloudLoginPicker"
            property var calls: []
            function showPage(page) { calls = calls.concat(["page " + page]) }
            function resetLogin() { calls = calls.concat(["reset"]) }
            function resetLoginWithEmail(email, activate) { calls = calls.concat(["reset " + email + " " + activate]) }
        }
    }
}
)";
}

// The cloud button of the action bar and the cloud pop-overs driven from the map.
class TestMapCloudStatus : public QObject, TextSceneFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusFollowsTheStoredToken_data();
    void statusFollowsTheStoredToken();
    void syncAnimatesAndCountsTheBacklog();
    void syncReportReachesTheBar();
    void syncReportBeforeTheSceneReachesTheBar();
    void popOvers();
    void resetsWithoutTheLoginPopOverDoNothing();
    void managementPage_data();
    void managementPage();
    void relayedRequests();

private:
    // The name must match a property declared in kScene: QObject::property() returns an invalid
    // QVariant for an unknown one, and toInt() turns that into 0, which several checks expect.
    QVariant bar(const char *property) const { return item("mapExtActionBar")->property(property); }
};

// QtTest runs this before every test function and every data row, so the lists recorded in the
// scene start empty each time.
void TestMapCloudStatus::init()
{
    makeScene(kScene, false);
}

void TestMapCloudStatus::cleanup()
{
    releaseScene();
}

// Both expected values differ from the -9 the scene starts with, so a status that was not written
// cannot pass. The first row stores nothing and therefore needs the setting to be absent.
void TestMapCloudStatus::statusFollowsTheStoredToken_data()
{
    QTest::addColumn<QVariant>("token");
    QTest::addColumn<int>("status");
    QTest::newRow("no token") << QVariant() << -1;
    QTest::newRow("deactivated") << QVariant("deactivated") << -1;
    QTest::newRow("connected") << QVariant("t0k3n") << 0;
}

void TestMapCloudStatus::statusFollowsTheStoredToken()
{
    QFETCH(QVariant, token);
    QFETCH(int, status);
    if (token.isValid())
        QSettings().setValue("prefPrivateCloudToken", token);
    m_map->reloadCloudSyncStatus();
    QCOMPARE(bar("cloudSyncStatus").toInt(), status);
}

// What the sync controller reports goes to the cloud button, and goes again once sync works.
void TestMapCloudStatus::syncReportReachesTheBar()
{
    m_map->privateCloudSyncStateChanged(QStringLiteral("Sync failed: server answered 500 - retrying"));
    QCOMPARE(bar("cloudSyncProblem").toString(), QStringLiteral("Sync failed: server answered 500 - retrying"));
    m_map->privateCloudSyncStateChanged(QString());
    QCOMPARE(bar("cloudSyncProblem").toString(), QString());
}

// A report made at start-up, before the map scene exists, is shown once the scene is loaded.
void TestMapCloudStatus::syncReportBeforeTheSceneReachesTheBar()
{
    // Replaces the widget the fixture has already joined to the scene with one that has none yet;
    // m_root stays, so bar() still reads the same button.
    m_map.reset(new AIActionMapWidget);
    m_map->privateCloudSyncStateChanged(QStringLiteral("1 change refused: locked"));
    // The check follows both this call and the reload, so it does not tell which of the two passes
    // the report on.
    m_map->initSceneView(nullptr, m_root.get());
    m_map->reloadCloudSyncStatus();
    QCOMPARE(bar("cloudSyncProblem").toString(), QStringLiteral("1 change refused: locked"));
}

void TestMapCloudStatus::syncAnimatesAndCountsTheBacklog()
{
    // With a token stored the resting status is 0, not -1; the check after completion relies on
    // it.
    QSettings().setValue("prefPrivateCloudToken", "t0k3n");
    // Nothing waiting: the counts are written, no animation starts.
    m_map->privateCloudSyncStatusUpdated(0, 0);
    QCOMPARE(bar("cloudSyncPushBacklog").toInt(), 0);
    QCOMPARE(bar("cloudSyncPullBacklog").toInt(), 0);
    // Longer than two 100 ms frames, so an animation started by mistake would have recorded a
    // status by now.
    QTest::qWait(250);
    QCOMPARE(bar("statuses").toList().size(), 0);

    // Two starts in a row leave one timer: the frames run 0, 1, 2, 3, 0 without repeats.
    const auto running = [this]() {
        // Animation timers are recognised by their 100 ms interval among the widget's children;
        // another timer may share it, hence the comparison with a count taken beforehand.
        int count = 0;
        for (QTimer *timer : m_map->findChildren<QTimer *>())
            count += timer->isActive() && timer->interval() == 100 ? 1 : 0;
        return count;
    };
    const int before = running();
    m_map->privateCloudSyncStarted();
    m_map->privateCloudSyncStarted();
    QCOMPARE(running(), before + 1);
    // Five entries are needed to see the wrap: i % 4 gives 0, 1, 2, 3 and then 0 again. The list
    // grows only when the status changes, so a repeated frame would not appear in it.
    QTRY_VERIFY_WITH_TIMEOUT(bar("statuses").toList().size() >= 5, 2000);
    const QVariantList frames = bar("statuses").toList();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(frames.at(i).toInt(), i % 4);

    // The pull count comes first, the push count second; unequal numbers reveal a swap.
    m_map->privateCloudSyncStatusUpdated(3, 7);
    QCOMPARE(bar("cloudSyncPushBacklog").toInt(), 7);
    QCOMPARE(bar("cloudSyncPullBacklog").toInt(), 3);

    m_map->privateCloudSyncCompleted();
    QCOMPARE(bar("cloudSyncPushBacklog").toInt(), 0);
    QCOMPARE(bar("cloudSyncPullBacklog").toInt(), 0);
    QCOMPARE(bar("cloudSyncStatus").toInt(), 0);
    // Counted only after completion, because the number of frames shown until then depends on
    // timing; the wait then proves that the timer has stopped.
    const int shown = bar("statuses").toList().size();
    QTest::qWait(250);
    QCOMPARE(bar("statuses").toList().size(), shown);

    // Changes waiting while no sync runs start the animation.
    m_map->privateCloudSyncStatusUpdated(1, 0);
    QTRY_VERIFY_WITH_TIMEOUT(bar("statuses").toList().size() > shown, 2000);
    m_map->privateCloudSyncCompleted();
}

void TestMapCloudStatus::popOvers()
{
    m_map->cloudLoginPickerShowPage("SIGNUP");
    m_map->cloudPickerResetLogin();
    m_map->cloudPickerResetLoginWithEmail("a@example.org", true);
    m_map->cloudSharePickerShowPage("MEMBERS");
    m_map->showShareOnCloudPicker();
    QCOMPARE(item("cloudLoginPicker")->property("calls").toStringList(),
             (QStringList { "page SIGNUP", "reset", "reset a@example.org true" }));
    // The login calls above also turn the share pop-over to NOT-LOGGED-IN, twice in all, before
    // MEMBERS is asked for.
    QCOMPARE(m_map->sceneRoot()->property("sharePages").toStringList(),
             (QStringList { "NOT-LOGGED-IN", "NOT-LOGGED-IN", "MEMBERS" }));
    QCOMPARE(m_map->sceneRoot()->property("shareShown").toInt(), 1);
}

void TestMapCloudStatus::resetsWithoutTheLoginPopOverDoNothing()
{
    // Deleting the item takes it out of its parent, so the widget can no longer find it in the
    // scene.
    delete item("cloudLoginPicker");
    m_map->cloudPickerResetLogin();
    m_map->cloudPickerResetLoginWithEmail("a@example.org", false);
    // The share pop-over is left alone as well, unlike in popOvers() where the login pop-over
    // exists.
    QCOMPARE(m_map->sceneRoot()->property("sharePages").toStringList(), QStringList());
}

void TestMapCloudStatus::managementPage_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("query");
    QTest::newRow("nothing known: no query") << "" << "" << "";
    QTest::newRow("the stored address") << "" << "me@example.org" << "EMAIL=me%40example.org";
    QTest::newRow("the given address wins") << "you@example.org" << "me@example.org" << "EMAIL=you%40example.org";
    // Left unescaped, & would begin another parameter, # would begin the fragment and + is
    // commonly read as a space; they become %26, %23 and %2B.
    QTest::newRow("delimiters stay in the value") << "a+b&c=d#e@example.org" << ""
                                                  << "EMAIL=a%2Bb%26c%3Dd%23e%40example.org";
}

void TestMapCloudStatus::managementPage()
{
    QFETCH(QString, argument);
    QFETCH(QString, stored);
    QFETCH(QString, query);
    if (!stored.isEmpty())
        QSettings().setValue("prefPrivateCloudEmail", stored);
    const QUrl url = AIActionMapWidget::manageCloudWebPageUrl(argument);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/manage/"));
    // Compared fully encoded, since a decoded form could hide whether a delimiter was escaped.
    QCOMPARE(url.query(QUrl::FullyEncoded), query);
    QVERIFY(url.fragment().isEmpty());
}

void TestMapCloudStatus::relayedRequests()
{
    // A spy records only what is emitted after its construction, so all three exist before the
    // calls. The counts are read without waiting, so the signals must be emitted within the calls.
    QSignalSpy reset(m_map.get(), &AIActionMapWidget::resetAllTablesRequested);
    QSignalSpy reload(m_map.get(), &AIActionMapWidget::reloadPrivateSyncConnectionRequested);
    QSignalSpy settings(m_map.get(), &AIActionMapWidget::showPrivateSyncSettingsRequested);
    m_map->defaultResetAllTablesRequested();
    m_map->defaultReloadPrivateSyncConnectionRequested(2);
    m_map->defaultShowPrivateSyncSettingsRequested();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(reload.size(), 1);
    QCOMPARE(reload.first().at(0).toInt(), 2);
    QCOMPARE(settings.size(), 1);
}

// The moc include has to follow because a class with Q_OBJECT is defined in this source file;
// without it the meta-object code would be missing at link time.
PLUMDECK_TEST_MAIN(TestMapCloudStatus)
#include "tst_mapcloudstatus.moc"
