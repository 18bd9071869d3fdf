/*
 * Starts the program once, then leaves two entries unfinished in it, a task title still being
 * edited and a My Day line holding text. SIGTERM is raised from inside the event loop, and the
 * database is read once that loop has returned. The stored title is also read just before the
 * signal, so the new title found afterwards was written by the shutdown.
 */
#include "programondisplay.h"
#include "testenvironment.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "xaclosesignals.h"
#include "xadbhelper.h"
#include "xamydayhandler.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <csignal>

// The program on a real X display (CTest runs it under its own Xvfb server), ended by the
// desktop's signal while the user is in the middle of typing: what was typed is stored as leaving
// the field would store it, and the program ends.
class TestCloseOnDisplay : public QObject, private ProgramOnDisplay
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedTextIsStoredWhenASignalEndsTheProgram();

private:
    static QQuickView *myDayView();
    static void click(QQuickItem *item);
};

namespace {
// Runs on the program's own connection and returns false when the statement fails, so callers wrap
// it in QVERIFY.
bool run(const QString &sql)
{
    QSqlQuery query(XADBHelper::masterDatabase());
    return query.exec(sql);
}
}

void TestCloseOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    QVERIFY(start(this));
    QVERIFY(deferredPanelsLoaded());
}

// A failed check in here returns from click only: the test counts as failed, but the caller goes
// on with its next line.
void TestCloseOnDisplay::click(QQuickItem *item)
{
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    // A control that just appeared is placed with the next frame.
    QSignalSpy frame(mainWindow(), &QQuickWindow::frameSwapped);
    // Asks for a frame even when the scene is idle. The spy exists before the request, so the
    // frame cannot pass unnoticed.
    mainWindow()->update();
    QVERIFY(frame.wait(5000));
    // The event wants window coordinates: the centre of a 200 x 40 item is (100, 20) in the item
    // and is mapped from there.
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

QQuickView *TestCloseOnDisplay::myDayView()
{
    // The window is known by its QML source alone; without a match the caller gets nullptr and
    // must check it.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *view = qobject_cast<QQuickView *>(window);
        if (view && view->source().toString().endsWith(QLatin1String("XAMyDayOverlay.qml")))
            return view;
    }
    return nullptr;
}

void TestCloseOnDisplay::typedTextIsStoredWhenASignalEndsTheProgram()
{
    // These rows go straight into the database, so the list shows them only after the reload
    // below.
    QVERIFY(run("insert into aiprojects (uid, name, type) values ('P1', 'Garden', 'P')"));
    QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name, priority, flagged) values ('T1', 'P1', 'Water', 1, 0)"));
    AIActionDockWidget *list = globalMainWindowController()->taskListController();
    list->setLibraryVisible(false);
    list->setCalendarVisible(false);
    list->reloadItemsBySelection(QStringLiteral("P1"), true, 0, 0, 4, QString());
    QTRY_VERIFY(map()->nodeForUID(QStringLiteral("T1")));
    mainWindow()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
    click(map()->nodeForUID(QStringLiteral("T1")));
    QTRY_COMPARE(inspectorUID(), QStringLiteral("T1"));

    // The task panel's title, typed into and not left.
    QQuickItem *title = named("extInspectorTitleInput");
    QVERIFY(title);
    click(qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(title, QStringLiteral("itemTitleInputActivationArea"))));
    QTRY_VERIFY(title->property("isEditing").toBool());
    // End puts the cursor behind "Water", so the keys append: "Water" + " the roses".
    QTest::keyClick(mainWindow(), Qt::Key_End);
    for (const char key : QByteArray(" the roses"))
        QTest::keyClick(mainWindow(), key);
    QTRY_COMPARE(title->property("itemTitle").toString(), QStringLiteral("Water the roses"));

    // My Day's line holds a task that was not confirmed.
    globalShowMyDayView(QString(), false);
    QQuickView *myDay = myDayView();
    QVERIFY(myDay && myDay->rootObject());
    QObject *line = XAQMLHelper::findDescendant(myDay->rootObject(), QStringLiteral("quickAddPanel_"));
    QObject *input = XAQMLHelper::findDescendant(myDay->rootObject(), QStringLiteral("addInput_"));
    QVERIFY(line && input);
    line->setProperty("showPlaceholder", false);
    input->setProperty("text", QStringLiteral("Buy seeds"));
    // Had opening My Day ended the edit, the title would be stored already and the signal would
    // prove nothing.
    QVERIFY(title->property("isEditing").toBool());
    QCOMPARE(stored("select name from aiitems where uid='T1'").toString(), QStringLiteral("Water"));

    // As the program's start connects the signals.
    XACloseSignals closeSignals;
    connect(&closeSignals, &XACloseSignals::closeRequested, globalMainWindowController(),
            &MainWindowQMLIntegrated::closeAsAsked);
    bool timedOut = false;
    // The zero timer fires once exec runs; a quit asked for earlier would have no effect.
    QTimer::singleShot(0, []() { ::raise(SIGTERM); });
    // Both this guard and the orderly shutdown make exec return; timedOut tells them apart.
    QTimer::singleShot(15000, qApp, [&timedOut]() {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(stored("select name from aiitems where uid='T1'").toString(), QStringLiteral("Water the roses"));
    // Exactly one: the line is neither lost nor added twice. A null deleted_flag counts as not
    // deleted.
    QCOMPARE(stored("select count(*) from aiitems where name='Buy seeds' and coalesce(deleted_flag, 0)=0").toInt(), 1);
}

PLUMDECK_TEST_MAIN(TestCloseOnDisplay)
#include "tst_closeondisplay.moc"
