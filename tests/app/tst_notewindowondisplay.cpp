#include "programondisplay.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "mainwindowqmlintegrated.h"
#include "xadbhelper.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

// The program on a real X display (CTest runs it under its own Xvfb server): a click on a row of
// the tree list selects it whatever came before; after the floating note window of a task was
// used the list takes clicks and keys again, and a context made and ticked in the task panel's
// picker belongs to the task the panel shows. Nothing here feeds the controllers directly: clicks
// and keys go to the windows that show the controls.
class TestNoteWindowOnDisplay : public QObject, private ProgramOnDisplay
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowClickSelectsTheRow_data();
    void rowClickSelectsTheRow();
    void listTakesInputAfterTheNoteWindow();
    void contextMadeInThePickerBelongsToTheShownTask_data();
    void contextMadeInThePickerBelongsToTheShownTask();

private:
    static void click(QQuickWindow *window, QQuickItem *item);
    static void type(const QByteArray &keys);
    void selectByClick(const QString &uid);
    void writeANoteInItsWindow(const QString &uid, const QByteArray &keys);
    void grab(const QString &name);
};

namespace {
bool run(const QString &sql)
{
    QSqlQuery query(XADBHelper::masterDatabase());
    return query.exec(sql);
}
}

void TestNoteWindowOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    QVERIFY(start(this));
}

void TestNoteWindowOnDisplay::init()
{
    // A picker a test left open would take the clicks meant for the list.
    map()->closeAllPickers();
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
        QVERIFY(run(QStringLiteral("delete from ") + QLatin1String(table)));
    QVERIFY(run(QStringLiteral("insert into aiprojects (uid, name, type) values ('P1', 'Garden', 'P')")));
    for (int i = 0; i < 4; ++i)
        QVERIFY(run(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged) "
                                   "values ('T%1', 'P1', 'Task %1', 1, 0)")
                        .arg(i)));
    AIActionDockWidget *list = globalMainWindowController()->taskListController();
    // The test screen is narrow: without the docks the rows lie beside the task panel, not under it.
    list->setLibraryVisible(false);
    list->setCalendarVisible(false);
    list->reloadItemsBySelection(QStringLiteral("P1"), true, 0, 0, 4, QString());
    QTRY_VERIFY(map()->nodeForUID(QStringLiteral("T3")));
    // As a window manager does for the window the user works in.
    mainWindow()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
}

void TestNoteWindowOnDisplay::click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    // A control that just appeared is placed with the next frame.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(frame.wait(5000));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Keys go where the keyboard is: to the window the window system made the active one.
void TestNoteWindowOnDisplay::type(const QByteArray &keys)
{
    QWindow *target = QGuiApplication::focusWindow();
    QVERIFY(target);
    for (const char key : keys)
        QTest::keyClick(target, key);
}

void TestNoteWindowOnDisplay::selectByClick(const QString &uid)
{
    click(mainWindow(), map()->nodeForUID(uid));
    QTRY_COMPARE(map()->currentUID(), uid);
    QTRY_COMPARE(inspectorUID(), uid);
}

// Opens the task's note from the task panel, types into it and closes it from its title bar.
void TestNoteWindowOnDisplay::writeANoteInItsWindow(const QString &uid, const QByteArray &keys)
{
    click(mainWindow(), named("extInspectorNoteDefaultMouseArea"));
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QTRY_VERIFY(controller->commentInspectorForUID(uid));
    QQuickView *note = controller->commentInspectorForUID(uid)->view();
    QVERIFY(note);
    QTRY_VERIFY(note->isExposed());
    QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(note));
    type(keys);
    click(note, note->rootObject()->findChild<QQuickItem *>(QStringLiteral("titlebarCloseImageMouseArea")));
    QTRY_VERIFY(!note->isVisible());
}

void TestNoteWindowOnDisplay::grab(const QString &name)
{
    const QString folder = qEnvironmentVariable("PLUMDECK_QML_GRABS");
    if (folder.isEmpty())
        return;
    // Rows that changed their height are laid out again with the next frame.
    QSignalSpy frame(mainWindow(), &QQuickWindow::frameSwapped);
    mainWindow()->update();
    QVERIFY(frame.wait(5000));
    QString file = name;
    if (QTest::currentDataTag())
        file += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    mainWindow()->grabWindow().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
}

void TestNoteWindowOnDisplay::rowClickSelectsTheRow_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("first click") << "";
    QTest::newRow("after a click on another row") << "click";
    QTest::newRow("after a selection by key") << "key";
    // A press that comes before any hover of the row: a touch screen's, or a click that does not
    // move the pointer.
    QTest::newRow("press without hover") << "press";
    QTest::newRow("list rebuilt under the resting pointer") << "rebuild";
}

void TestNoteWindowOnDisplay::rowClickSelectsTheRow()
{
    QFETCH(QString, before);
    QCOMPARE(map()->mapStyle(), int(AIActionMapWidget::XA_MapStyle_Tree));
    const QString uid = QStringLiteral("T3");
    const auto pointOf = [](QQuickItem *row) { return row->mapToScene(QPointF(row->width() / 2, row->height() / 3)).toPoint(); };
    if (before == QLatin1String("click")) {
        selectByClick(QStringLiteral("T1"));
    } else if (before == QLatin1String("key")) {
        selectByClick(QStringLiteral("T1"));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
        QTRY_COMPARE(map()->currentUID(), QStringLiteral("T2"));
    }
    QQuickItem *row = map()->nodeForUID(uid);
    QVERIFY(row);
    if (before == QLatin1String("press")) {
        QTest::mouseMove(mainWindow(), QPoint(1, 1));
        const QPointF at = pointOf(row);
        const QPoint global = mainWindow()->mapToGlobal(at.toPoint());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow(), &release);
    } else if (before == QLatin1String("rebuild")) {
        const QPoint at = pointOf(row);
        QTest::mouseMove(mainWindow(), at);
        const QPointer<QQuickItem> old = row;
        globalMainWindowController()->taskListController()->reloadItemsBySelection(QStringLiteral("P1"), true, 0, 0, 4,
                                                                                    QString());
        QTRY_VERIFY(!old && map()->nodeForUID(uid));
        QCOMPARE(pointOf(map()->nodeForUID(uid)), at);
        // The same place: no move reaches the new row before the click.
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        click(mainWindow(), row);
    }
    QTRY_COMPARE(map()->currentUID(), uid);
    QTRY_COMPARE(inspectorUID(), uid);
    QCOMPARE(map()->selectionCount(), 1);
    QTRY_VERIFY(map()->nodeForUID(uid)->property("isSelected").toBool());
}

void TestNoteWindowOnDisplay::listTakesInputAfterTheNoteWindow()
{
    selectByClick(QStringLiteral("T1"));
    writeANoteInItsWindow(QStringLiteral("T1"), "Buy milk");
    QCOMPARE(XADBHelper::notePlainText(stored("select comment from aiitems where uid='T1'").toString(),
                                       stored("select delegatedto from aiitems where uid='T1'"), true),
             QStringLiteral("Buy milk"));
    // The keyboard is back in the main window, with the task still current.
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
    QCOMPARE(map()->currentUID(), QStringLiteral("T1"));
    grab(QStringLiteral("notewindow-closed"));
    // A click selects another task, an arrow key the next one; the panel follows.
    selectByClick(QStringLiteral("T2"));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    QTRY_COMPARE(map()->currentUID(), QStringLiteral("T3"));
    QTRY_COMPARE(inspectorUID(), QStringLiteral("T3"));
    grab(QStringLiteral("notewindow-list-after"));
}

void TestNoteWindowOnDisplay::contextMadeInThePickerBelongsToTheShownTask_data()
{
    QTest::addColumn<bool>("noteWindow");
    QTest::newRow("after the note window") << true;
    // As a sync does: the list's rows are read again while the panel shows the task.
    QTest::newRow("after the list's rows were read again") << false;
}

void TestNoteWindowOnDisplay::contextMadeInThePickerBelongsToTheShownTask()
{
    QFETCH(bool, noteWindow);
    selectByClick(QStringLiteral("T1"));
    if (noteWindow) {
        writeANoteInItsWindow(QStringLiteral("T1"), "x");
        QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
    } else {
        globalMainWindowController()->taskListController()->model()->reloadItems();
    }
    click(mainWindow(), named("extInspectorContextDefaultPicker"));
    QQuickItem *picker = named("taskContextPicker");
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    auto *filter = picker->findChild<QQuickItem *>(QStringLiteral("filterTextInput"));
    click(mainWindow(), filter);
    QTRY_VERIFY(filter->hasActiveFocus());
    type("Errands");
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    const QString context = stored("select uid from aicontexts where subject='Errands'").toString();
    QVERIFY(!context.isEmpty());
    QTRY_COMPARE(stored("select count(*) from aiitemcontext where contextuid=? and itemuid='T1'", { context }).toInt(), 1);
    QCOMPARE(stored("select count(*) from aiitemcontext where itemuid<>'T1' or itemuid is null").toInt(), 0);
    // The panel shows the task's new pill.
    QQuickItem *pills = named("extInspectorContextPillRect");
    QVERIFY(pills);
    QTRY_COMPARE(pills->childItems().size(), 1);
    QCOMPARE(pills->childItems().first()->property("pillSubject").toString(), QStringLiteral("Errands"));
    QVERIFY(pills->isVisible());
    grab(QStringLiteral("notewindow-context-assigned"));
}

PLUMDECK_TEST_MAIN(TestNoteWindowOnDisplay)
#include "tst_notewindowondisplay.moc"
