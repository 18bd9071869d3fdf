#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Fixture;

namespace {
QString field(const QString &uid, const QString &column)
{
    return TestDatabase::value(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"), { uid })
        .toString();
}
}

// A card or row keeps the model index the map controller gave it until the map is rebuilt, which
// can be up to a second after the task model has been reset. What the item sends in that time
// must not reach the task through an index whose row no longer exists; a title being typed
// reaches its task by the task's uid.
class TestMapItemIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void itemIndexFollowsTheModel_data();
    void itemIndexFollowsTheModel();
    void actionsAfterAResetWriteNothing_data();
    void actionsAfterAResetWriteNothing();
    void titleTypedAcrossAResetIsStored_data();
    void titleTypedAcrossAResetIsStored();

private:
    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    AIActionMapWidget *map() const { return dock()->mapWidget(); }
    ActionModel *model() const { return dock()->model(); }
    bool show(const QString &key);
    QQuickItem *makeItem(const QString &file, const QString &uid);

    MainWindowQMLIntegrated *m_controller = nullptr;
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickItem> m_item;
    // Context menus run modally a moment after they are asked for, however late that is under
    // load: one closer for the whole run closes them as a user would.
    QTimer m_menuCloser;
    int m_menusClosed = 0;
};

void TestMapItemIndex::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    QVERIFY(!TestDatabase::openFreshSQLite("mapitemindex").isEmpty());
    QSettings settings;
    settings.setValue("updateCheckFrequency", 0);
    settings.setValue("enableWiFiServer", 0);
    settings.sync();
    XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return int(XAQMLHelper::CancelButton); });
    m_controller = HeadlessMainWindow::start();
    QVERIFY(dock());
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine = new QQmlEngine(this);
    m_engine->rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    connect(&m_menuCloser, &QTimer::timeout, this, [this] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu *>(widget) && widget->isVisible()) {
                widget->close();
                ++m_menusClosed;
            }
        }
    });
    m_menuCloser.start(5);
}

void TestMapItemIndex::init()
{
    m_item.reset();
    for (const char *table : { "aiitems", "aiprojects", "aisynclog" })
        QVERIFY(TestDatabase::run(QStringLiteral("delete from ") + QLatin1String(table)));
    project("P1", "Project one");
    task("T", "P1", { { "name", "Old title" }, { "flagged", 2 } });
    task("U", "P1");
}

bool TestMapItemIndex::show(const QString &key)
{
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    dock()->reloadItemsBySelection(key, true, 0, 0, 4, QString());
    if (loaded.isEmpty() && !loaded.wait(2000))
        return false;
    QTest::qWait(150);
    // On a busy machine the map's build the load put off may still run after that span.
    if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
        return false;
    return model() != nullptr;
}

// The item in a node context of its own, as the controller makes it, loaded by the controller.
QQuickItem *TestMapItemIndex::makeItem(const QString &file, const QString &uid)
{
    auto *context = new QQmlContext(m_engine->rootContext());
    context->setContextProperties({
        { QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(map()) },
        { QStringLiteral("xaGlobalsHandler"), QVariant::fromValue<QObject *>(nullptr) },
        { QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(nullptr) },
        { QStringLiteral("qtLayoutExpanded"), false },
        { QStringLiteral("qtLayoutDisplayNotePreviewLines"), 0 },
        { QStringLiteral("qtPlatformID"), QStringLiteral("WIN") },
        { QStringLiteral("qtCurrentProjectType"), 0 },
        { QStringLiteral("qtItemType"), QString() },
        { QStringLiteral("qtItemUID"), uid },
        { QStringLiteral("qtItemProjectUID"), QStringLiteral("P1") },
        { QStringLiteral("qtInputDisplayDateSetting"), 0 },
        { QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(nullptr) },
    });
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + file));
    auto *item = qobject_cast<QQuickItem *>(component.create(context));
    if (!item) {
        qWarning() << component.errors();
        return nullptr;
    }
    context->setParent(item);
    m_item.reset(item);
    QMetaObject::invokeMethod(item, "setTitle", Q_ARG(QVariant, QStringLiteral("Old title")));
    map()->loadValuesInNode(item, QString(), model()->indexForUID(uid, QString()));
    return item;
}

void TestMapItemIndex::itemIndexFollowsTheModel_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("card") << "ItemViewBasic.qml";
    QTest::newRow("row") << "ItemViewTree.qml";
}

// The controller reads the index back for selection and layout; it stays the row's after rows
// above it go, and is no index at all once the model has been reset.
void TestMapItemIndex::itemIndexFollowsTheModel()
{
    QFETCH(QString, file);
    QVERIFY(show("P1"));
    QQuickItem *item = makeItem(file, QStringLiteral("U"));
    QVERIFY(item);
    QModelIndex index = item->property("itemModelIndex").value<QModelIndex>();
    QVERIFY(index.isValid());
    QCOMPARE(index.sibling(index.row(), 2).data().toString(), QStringLiteral("U"));
    model()->reloadItems();
    QVERIFY(!item->property("itemModelIndex").value<QModelIndex>().isValid());
}

void TestMapItemIndex::actionsAfterAResetWriteNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("action");
    for (const char *file : { "ItemViewBasic.qml", "ItemViewTree.qml" }) {
        for (const char *action : { "complete", "select", "menu" })
            QTest::newRow(qPrintable(QString::fromLatin1(file).section('.', 0, 0) + QLatin1Char(' ') + action))
                << QString::fromLatin1(file) << QString::fromLatin1(action);
    }
    QTest::newRow("ItemViewTree flag") << "ItemViewTree.qml"
                                       << "flag";
}

void TestMapItemIndex::actionsAfterAResetWriteNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, action);
    QVERIFY(show("P1"));
    const int menusBefore = m_menusClosed;
    QQuickItem *item = makeItem(file, QStringLiteral("T"));
    QVERIFY(item);

    // The list is read again; the map would be rebuilt a moment later.
    model()->reloadItems();

    if (action == QLatin1String("complete") || action == QLatin1String("flag")) {
        // A row makes its controls while the pointer is on it.
        if (QObject *controls = item->findChild<QObject *>(QStringLiteral("controlsLoader")))
            controls->setProperty("active", true);
        QObject *button = item->findChild<QObject *>(action == QLatin1String("flag") ? QStringLiteral("itemFlaggedImage")
                                                                                    : QStringLiteral("itemCompletedImage"));
        QVERIFY(button);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    } else if (action == QLatin1String("select")) {
        QVERIFY(QMetaObject::invokeMethod(item, "changeSelectionToMe", Q_ARG(QVariant, 0)));
    } else {
        QObject *area = item->findChild<QObject *>(QStringLiteral("itemRightMouseArea"));
        QVERIFY(area);
        QVERIFY(QMetaObject::invokeMethod(map(), "showContextMenu", Q_ARG(int, 4), Q_ARG(int, 4), Q_ARG(int, 0),
                                          Q_ARG(int, 0), Q_ARG(QModelIndex, item->property("itemModelIndex").value<QModelIndex>())));
    }
    // The controller's deferred steps run.
    QTest::qWait(50);

    QCOMPARE(field("T", "name"), QStringLiteral("Old title"));
    QCOMPARE(field("T", "flagged"), QStringLiteral("2"));
    QVERIFY(field("T", "completed_dt").isEmpty());
    QCOMPARE(TestDatabase::count("aisynclog"), 0);
    if (action == QLatin1String("menu"))
        QTRY_COMPARE(m_menusClosed, menusBefore + 1);
}

void TestMapItemIndex::titleTypedAcrossAResetIsStored_data()
{
    itemIndexFollowsTheModel_data();
}

void TestMapItemIndex::titleTypedAcrossAResetIsStored()
{
    QFETCH(QString, file);
    QVERIFY(show("P1"));
    QQuickItem *item = makeItem(file, QStringLiteral("T"));
    QVERIFY(item);
    QMetaObject::invokeMethod(item, "startEdit");
    auto *input = qvariant_cast<QObject *>(item->property("itemTitleInput"));
    QVERIFY(input);
    input->setProperty("text", QStringLiteral("New"));
    model()->reloadItems();
    input->setProperty("text", QStringLiteral("New title"));
    QVERIFY(QMetaObject::invokeMethod(item, "endEdit", Q_ARG(QVariant, true)));
    QCOMPARE(field("T", "name"), QStringLiteral("New title"));
    QCOMPARE(field("U", "name"), QStringLiteral("U"));
    QCOMPARE(TestDatabase::count("aisynclog"), 1);
}

PLUMDECK_TEST_MAIN(TestMapItemIndex)
#include "tst_mapitemindex.moc"
