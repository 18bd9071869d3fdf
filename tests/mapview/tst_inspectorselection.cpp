/*
 * Loads the map container QML into a real window, attaches it to the controller's map object and
 * changes the selection from C++ to see whether the side bar shows the inspector or the message.
 * The controller is started once, while init() fills the tables, builds a new scene and installs a
 * warning collector for each run. cleanup() detaches the map, deletes the scene and compares the
 * collected warnings with an empty list, so a single QML warning fails the test. m_window owns the
 * scene; m_root only points into it.
 */
#include "../common/controllerfixture.h"
#include "testenvironment.h"

#include "xastartup.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using namespace Fixture;

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function and cannot be
// used inside a namespace.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {
const char kContainerHost[] = "import QtQuick 2.15\n"
                              "import \"qrc:/QMLUI/Map\"\n"
                              "Item {\n"
                              "    objectName: \"applicationWindow\"\n"
                              "    width: 1280; height: 800\n"
                              "    MapExtContainer { anchors.fill: parent }\n"
                              "}\n";

// The column name is joined into the statement because SQL cannot bind an identifier; only the uid
// is bound. A NULL column reads as an empty string.
QString field(const QString &uid, const char *column)
{
    return TestDatabase::value(QStringLiteral("select ") + QLatin1String(column)
                                   + QStringLiteral(" from aiitems where uid=?"),
                               { uid })
        .toString();
}

// Both are file-level because a Qt message handler is a plain function without a context pointer.
QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_warnings << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
} // namespace

// The map scene with its task inspector over the real map controller: what the side bar shows
// as the selection changes, and which task an edit made there reaches.
class TestInspectorSelection : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void inspectorFollowsTheSelection();

private:
    QObject *item(const QString &name) const { return XAQMLHelper::findDescendant(m_root, name); }
    // Gives a deferred display or write time to show.
    static void settle()
    {
        QTest::qWait(5);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QQuickWindow> m_window;
    QObject *m_root = nullptr;
};

void TestInspectorSelection::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    registerArtwork();
    prepareController("inspectorselection");
    startController();
    // A failed check inside a helper returns only from that helper, so the failure has to be asked
    // for here.
    if (QTest::currentTestFailed())
        return;
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
}

void TestInspectorSelection::cleanupTestCase()
{
    releaseQuestions();
}

void TestInspectorSelection::init()
{
    resetQuestions();
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aisynclog" }));
    project("P1", "Project one");
    // The differing values show which task a stray edit reached; the 90 and 5 sent later match
    // neither.
    task("A", "P1", { { "name", "Alpha" }, { "duration", 10 }, { "priority", 1 } });
    task("B", "P1", { { "name", "Beta" }, { "duration", 20 }, { "priority", 2 } });

    s_warnings.clear();
    s_previousHandler = qInstallMessageHandler(collectWarnings);
    QQmlEngine *engine = m_controller->engine();
    QQmlComponent component(engine);
    component.setData(kContainerHost, QUrl(QStringLiteral("qrc:/tst_inspectorselection/Host.qml")));
    auto *host = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(host, qPrintable(component.errorString()));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1280, 800);
    // The parent item puts the host into the window's scene, while the QObject parent makes the
    // window delete it. Qt Quick keeps the two relations apart, so both are set.
    host->setParentItem(m_window->contentItem());
    host->setParent(m_window.get());
    m_root = host;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    map()->initSceneView(m_controller->engine(), m_root);
    map()->startupFinised();
    QVERIFY(show("P1"));
    QVERIFY(map()->nodeForUID("A") && map()->nodeForUID("B"));
    // A function written in QML takes its arguments as QVariant, so the bool is wrapped.
    QVERIFY(QMetaObject::invokeMethod(item("mapLayoutItem"), "initSideBarRight", Q_ARG(QVariant, true)));
}

void TestInspectorSelection::cleanup()
{
    // The map gets null pointers while the scene still exists, and the handler is restored only
    // after the window is gone, so warnings from the teardown count too. The comparison comes last
    // because a failing QCOMPARE returns at once and would leave the collector installed.
    map()->initSceneView(nullptr, nullptr);
    m_window.reset();
    m_root = nullptr;
    qInstallMessageHandler(s_previousHandler);
    QCOMPARE(s_warnings, QStringList());
}

// A selection grown to two tasks keeps the message; a reload of one of them (its flag set from
// its row) must not bring back the inspector of the first, and edits of the pickers then reach
// neither task.
void TestInspectorSelection::inspectorFollowsTheSelection()
{
    QObject *loader = item("sbrInspectorLoader_");
    QObject *message = item("noSelectionLabel");
    map()->changeSelectionByIndex(QString(), row("A"), 0);
    QTRY_VERIFY(loader->property("visible").toBool());
    QObject *inspector = item("mapExtInspector");
    QVERIFY(inspector);
    QCOMPARE(inspector->property("itemUID").toString(), QStringLiteral("A"));

    // Extends the selection downwards: A stays selected and B becomes current, which gives the
    // count of 2.
    map()->keysDownPressed(true, false);
    QTRY_COMPARE(message->property("text").toString(), QStringLiteral("Multiple items selected."));
    QCOMPARE(map()->selectionCount(), 2);
    QCOMPARE(map()->currentUID(), QStringLiteral("B"));
    QVERIFY(!loader->property("visible").toBool());

    map()->setFlaggedForItem(row("A"), true);
    settle();
    // Proves that the flag was really written, so the checks after it do not pass merely because
    // nothing happened.
    QCOMPARE(field("A", "flagged"), QStringLiteral("1"));
    QVERIFY(!loader->property("visible").toBool());
    QVERIFY(message->property("visible").toBool());
    QCOMPARE(message->property("text").toString(), QStringLiteral("Multiple items selected."));

    // What the pickers of a shown inspector would send.
    map()->selectedItemDurationChanged(90);
    // The calls go straight to the map, so the hidden inspector cannot be what stops them.
    map()->selectedItemPriorityChanged(5);
    map()->dateChanged(QStringLiteral("review_dt"), QStringLiteral("2031-05-04 09:00:00 +0000"), false);
    map()->repeatStringChanged(QStringLiteral("d01"));
    settle();
    // Both tasks are checked, since an edit could land on B, the current one, or on A, the first
    // selected. init() sets no review_dt or repeat, so these must still be empty.
    for (const char *uid : { "A", "B" }) {
        QCOMPARE(field(uid, "duration"), QLatin1String(uid) == QLatin1String("A") ? QStringLiteral("10") : QStringLiteral("20"));
        QCOMPARE(field(uid, "priority"), QLatin1String(uid) == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2"));
        QCOMPARE(field(uid, "review_dt"), QString());
        QCOMPARE(field(uid, "repeat"), QString());
    }
}

PLUMDECK_TEST_MAIN(TestInspectorSelection)
#include "tst_inspectorselection.moc"
