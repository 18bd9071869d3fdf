#include "testenvironment.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aiquickaddinspector.h"
#include "mainwindowqmlintegrated.h"
#include "uiscalesetting.h"
#include "xadbhelper.h"
#include "xamydayhandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"
#include "xaupdatemanager.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>
#include <QWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <functional>

// The program's start on a real X display (CTest runs it under its own Xvfb server): the splash
// stands centred on the screen while the start-up runs, then the main window is mapped and draws
// its map container, and the about window and the bridge's dialogs come up as windows of their
// own that answer clicks. Every wait is on a condition, never on a number of frames.
class TestStartupOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void splashThenMainWindow();
    void sunIconFirstClickShowsMyDay();
    void aboutWindowShowsItsPage();
    void dialogAnswersThroughItsOwnWindow_data();
    void dialogAnswersThroughItsOwnWindow();
    void emptyQuickAddTitleAnsweredByKey();
    void hotKeyWindowsComeToTheFront();
    void keysOfTheShortcutPageAct();
    void taskMenuAtThePointerAndTheScale();
    void windowFitsTheScreen();

private:
    XAStartup *m_startup = nullptr;
};

// Warnings of the program's QML (a missing image, a failed binding) are faults.
static QStringList s_qmlWarnings;
static QtMessageHandler s_previousHandler = nullptr;

static void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        s_qmlWarnings << message;
    s_previousHandler(type, context, message);
}

// What the window shows, as the window system has it.
static QImage shownImage(QQuickWindow *window)
{
    return window->grabWindow();
}

void TestStartupOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    // The program's images, as its main() registers them.
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
    s_previousHandler = qInstallMessageHandler(recordQmlWarnings);
    // Nothing of the start-up may reach the network: the version check goes to a closed port.
    XAUpdateManager::setServerBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
}

void TestStartupOnDisplay::cleanup()
{
    const QStringList warnings = s_qmlWarnings;
    s_qmlWarnings.clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestStartupOnDisplay::splashThenMainWindow()
{
    m_startup = new XAStartup(this);
    // The start-up lets pending events run after each step; this samples the splash at each.
    bool splashShown = false;
    QRect splashGeometry;
    QStringList statusTexts;
    QTimer sampler;
    sampler.setInterval(0);
    connect(&sampler, &QTimer::timeout, this, [&]() {
        QQuickView *splash = m_startup->splashView();
        if (!splash || !splash->isVisible() || !splash->rootObject())
            return;
        splashShown = true;
        splashGeometry = splash->geometry();
        const QString text = splash->rootObject()->property("displayMessage").toString();
        if (statusTexts.isEmpty() || statusTexts.last() != text)
            statusTexts << text;
    });
    sampler.start();
    QCOMPARE(m_startup->prepare(), 0);
    sampler.stop();

    QVERIFY(splashShown);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double scale = globalMainRootObject()->property("pixelScaleFactor").toDouble();
    const QSize splashSize(int(517 * scale), int(210 * scale));
    QCOMPARE(splashGeometry, QRect((screen.width() - splashSize.width()) / 2, (screen.height() - splashSize.height()) / 2,
                                   splashSize.width(), splashSize.height()));
    QVERIFY2(statusTexts.contains(QStringLiteral("Setting up the main window...")), qPrintable(statusTexts.join('|')));
    // Gone once the main window file has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(!m_startup->splashView(), 10000);

    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("Plumdeck:Pro 4"));
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && window->isExposed(), 30000);
    QObject *map = XAQMLHelper::findDescendant(window, QStringLiteral("mapLayoutItem"));
    QVERIFY(map);
    QVERIFY(XAQMLHelper::findDescendant(window, QStringLiteral("applicationWindowLoader_"))->property("visible").toBool());

    // The map container fills the window and paints over the window's own colour; the dimming
    // overlay is off.
    auto *mapItem = qobject_cast<QQuickItem *>(map);
    QVERIFY(mapItem && mapItem->isVisible());
    QTRY_COMPARE(QSizeF(mapItem->width(), mapItem->height()), QSizeF(window->size()));
    QVERIFY(!XAQMLHelper::findDescendant(window, QStringLiteral("inactiveUIOverlay_"))->property("visible").toBool());
    const QImage shown = shownImage(window);
    QCOMPARE(shown.size(), window->size() * window->devicePixelRatio());
    int painted = 0;
    for (int y = 0; y < shown.height(); y += 16) {
        for (int x = 0; x < shown.width(); x += 16)
            painted += shown.pixelColor(x, y) != window->color();
    }
    QVERIFY2(painted > 0, qPrintable(window->color().name()));
}

void TestStartupOnDisplay::aboutWindowShowsItsPage()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(controller);
    controller->about();
    QQuickView *about = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->inherits("AIAboutDialog"))
            about = qobject_cast<QQuickView *>(window);
    }
    QVERIFY(about);
    QTRY_VERIFY_WITH_TIMEOUT(about->isExposed(), 30000);
    QCOMPARE(about->title(), QStringLiteral("About"));
    const double scale = globalMainRootObject()->property("pixelScaleFactor").toDouble();
    QCOMPARE(about->size(), QSize(int(500 * scale), int(285 * scale)));
    QVERIFY(about->rootObject());
    QVERIFY(XAQMLHelper::findDescendant(about->rootObject(), QStringLiteral("infoPanelAbout_")));
    // The page paints: not one flat colour.
    const QImage shown = shownImage(about);
    QVERIFY(!shown.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 7)
            colours.insert(shown.pixel(x, y));
    }
    QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    about->close();
}

void TestStartupOnDisplay::dialogAnswersThroughItsOwnWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm") << "dialogConfirmButton" << int(XAQMLHelper::ConfirmButton);
    QTest::newRow("cancel") << "dialogCancelButton" << int(XAQMLHelper::CancelButton);
    QTest::newRow("info") << "dialogInfoButton" << int(XAQMLHelper::InfoButton);
    // Keys reach the dialog's own window once the window system has made it the active one.
    QTest::newRow("Return key") << "key Return" << int(XAQMLHelper::ConfirmButton);
    QTest::newRow("Escape key") << "key Escape" << int(XAQMLHelper::CancelButton);
}

void TestStartupOnDisplay::dialogAnswersThroughItsOwnWindow()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    QObject *root = globalMainRootObject();
    QVERIFY(root);
    // The dialogs are made when first asked for; made here ahead, to find the dialog's window.
    QVERIFY(QMetaObject::invokeMethod(root, "makeDialogs"));
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = XAQMLHelper::findDescendant(root, QStringLiteral("messageDialog_"))));
    auto *content = dialog->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);

    bool clicked = false;
    QString failure;
    // Once the dialog's window is up and its buttons placed, click the button where it shows.
    QTimer clicker;
    clicker.setInterval(20);
    connect(&clicker, &QTimer::timeout, this, [&]() {
        QQuickWindow *dialogWindow = content->window();
        const bool byKey = button.startsWith(QLatin1String("key "));
        auto *target = qobject_cast<QQuickItem *>(
            XAQMLHelper::findDescendant(content, byKey ? QStringLiteral("dialogConfirmButton") : button));
        if (clicked || !dialogWindow || dialogWindow == root || !dialogWindow->isExposed() || !target
            || !target->isVisible() || target->width() <= 0)
            return;
        for (const QQuickItem *item = target; item; item = item->parentItem()) {
            if (QQuickTest::qIsPolishScheduled(item))
                return;
        }
        if (byKey) {
            if (!dialogWindow->isActive() || QGuiApplication::focusWindow() != dialogWindow)
                return;
            clicked = true;
            QTest::keyClick(dialogWindow, button.endsWith(QLatin1String("Return")) ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        clicked = true;
        if (dialogWindow->title() != QStringLiteral("Delete the project"))
            failure = QStringLiteral("dialog window titled ") + dialogWindow->title();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(dialogWindow, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    });
    clicker.start();
    // Should the dialog never come up, this ends the bridge's wait so the test fails, not hangs.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [&]() {
        if (!clicked)
            QMetaObject::invokeMethod(root->property("messageDialogHandler").value<QObject *>(),
                                      "dialogCancelButtonClicked");
    });
    giveUp.start(60000);

    XAQMLHelper helper;
    const int result = helper.execDialogForApplication(QStringLiteral("Delete the project"),
                                                       QStringLiteral("Delete \"Move house\"?"),
                                                       QStringLiteral("Its tasks go with it."), QString(),
                                                       QStringLiteral("Help"), QStringLiteral("Cancel"),
                                                       QStringLiteral("Delete"));
    clicker.stop();
    QVERIFY2(clicked, "the dialog's window never showed its button");
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(result, expected);
    QCOMPARE(root->property("messageDialogHandler").toInt(), 0);
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// The message about an empty title opens from a click in the quick-add window, which holds the
// keyboard at that moment: Return still answers it.
void TestStartupOnDisplay::emptyQuickAddTitleAnsweredByKey()
{
    QObject *root = globalMainRootObject();
    QVERIFY(root);
    // The dialogs are made when first asked for; made here ahead, to find the dialog's window.
    QVERIFY(QMetaObject::invokeMethod(root, "makeDialogs"));
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = XAQMLHelper::findDescendant(root, QStringLiteral("messageDialog_"))));
    auto *content = dialog->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    AIQuickAddInspector quickAdd(0);
    quickAdd.showForProject(QStringLiteral("GLOBAL INBOX"), true, 0, 0, false);
    QTRY_VERIFY(quickAdd.isActive());

    bool pressed = false;
    QTimer presser;
    presser.setInterval(20);
    connect(&presser, &QTimer::timeout, this, [&]() {
        QQuickWindow *dialogWindow = content->window();
        if (pressed || !dialogWindow || dialogWindow == root || !dialogWindow->isExposed()
            || QGuiApplication::focusWindow() != dialogWindow)
            return;
        pressed = true;
        QTest::keyClick(dialogWindow, Qt::Key_Return);
    });
    presser.start();
    bool gaveUp = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [&]() {
        gaveUp = true;
        QMetaObject::invokeMethod(root->property("messageDialogHandler").value<QObject *>(), "dialogCancelButtonClicked");
    });
    giveUp.start(20000);

    QSignalSpy added(&quickAdd, &AIQuickAddInspector::quickAddTask);
    quickAdd.quickAddTaskRequested(QString(), QString());
    presser.stop();
    QVERIFY(pressed);
    QVERIFY2(!gaveUp, "Return did not reach the dialog");
    QCOMPARE(added.count(), 0);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    quickAdd.hide();
}

// Whether the start left My Day behind the main window or hid it, the sun icon's first click
// brings it to the front with the keyboard, the next one hides it.
void TestStartupOnDisplay::sunIconFirstClickShowsMyDay()
{
    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    QVERIFY(window);
    window->requestActivate();
    QTRY_VERIFY(window->isActive());

    XAQMLHelper::toggleMyDayView();
    QVERIFY(globalIsMyDayViewVisible());
    QQuickView *myDay = nullptr;
    QTRY_VERIFY((myDay = qobject_cast<QQuickView *>(QGuiApplication::focusWindow()))
                && myDay->source().toString().endsWith(QLatin1String("XAMyDayOverlay.qml")));
    XAQMLHelper::toggleMyDayView();
    QVERIFY(!globalIsMyDayViewVisible());
    XAQMLHelper::toggleMyDayView();
    QVERIFY(globalIsMyDayViewVisible());
    globalHideMyDayView();
}

// What the hot keys open comes in front of the main window with the keyboard.
void TestStartupOnDisplay::hotKeyWindowsComeToTheFront()
{
    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(window && controller);
    globalHideMyDayView();
    window->requestActivate();
    QTRY_VERIFY(window->isActive());

    globalShowMyDayView(QString());
    auto *myDay = qobject_cast<QQuickView *>(QGuiApplication::focusWindow());
    QTRY_VERIFY((myDay = qobject_cast<QQuickView *>(QGuiApplication::focusWindow()))
                && myDay->source().toString().endsWith(QLatin1String("XAMyDayOverlay.qml")));
    globalHideMyDayView();

    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    controller->showQuickAddWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(controller->quickAddWindow()));
    controller->quickAddWindow()->hide();
}

// The keys the shortcut page and the commands name, pressed on the main window one after another as
// a user would, each checked by what it changed: the task it completed, the list shown, the page
// opened or closed.
void TestStartupOnDisplay::keysOfTheShortcutPageAct()
{
    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(window && controller && controller->taskListController());
    AIActionMapWidget *map = controller->taskListController()->mapWidget();
    QVERIFY(map);
    for (const char *uid : { "KEY-T1", "KEY-T2" }) {
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged) "
                                                       "values (?, 'GLOBAL INBOX', ?, 1, 0)"),
                                        { QString::fromLatin1(uid), QStringLiteral("Task %1").arg(QLatin1String(uid)) }));
    }
    controller->goToInbox();
    QTRY_COMPARE(map->currentProjectUID(), QStringLiteral("GLOBAL INBOX"));
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    // Nothing was clicked: the task list has the keys from the start.
    QObject *container = XAQMLHelper::findDescendant(window, QStringLiteral("mapContainer"));
    QVERIFY(container);
    QTRY_VERIFY(container->property("activeFocus").toBool());
    QObject *scene = XAQMLHelper::findDescendant(window, QStringLiteral("mapLayoutItem"));
    QObject *backstage = XAQMLHelper::findDescendant(window, QStringLiteral("mapExtRibbonBackstageLoader_"));
    QObject *help = XAQMLHelper::findDescendant(window, QStringLiteral("helpOverlayLoader_"));
    QVERIFY(scene && backstage && help);

    QString task;
    const auto column = [&task](const char *name) {
        QSqlQuery query(XADBHelper::masterDatabase());
        query.prepare(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(QLatin1String(name)));
        query.addBindValue(task);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("missing");
    };
    const auto completedDate = [&column]() { return column("completed_dt"); };
    const auto title = [&column]() { return column("name"); };
    // The title field while a title is edited.
    const auto field = [](const char *property) {
        QObject *focus = QGuiApplication::focusObject();
        return focus && focus->property("cursorPosition").isValid() ? focus->property(property).toString()
                                                                     : QStringLiteral("no text field");
    };
    // A row of the list as shown now: a task item of the map container.
    const auto taskRow = [container]() -> QObject * {
        for (QQuickItem *item : qobject_cast<QQuickItem *>(container)->childItems()) {
            if (item->objectName().startsWith(QLatin1String("KEY-")))
                return item;
        }
        return nullptr;
    };
    QPointer<QObject> shownRow;
    const auto focusName = []() {
        QObject *focus = QGuiApplication::focusObject();
        return focus ? focus->objectName() : QString();
    };
    const auto focusVisible = []() {
        QObject *focus = QGuiApplication::focusObject();
        return focus && focus->property("visible").toBool();
    };
    const auto selectTask = [&]() {
        task = map->currentUID();
        return map->selectionCount() == 1 && task.startsWith(QLatin1String("KEY-"));
    };
    const struct Step
    {
        const char *keys;
        std::function<bool()> done;
        const char *what;
    } steps[] = {
        { "Down", selectTask, "Down selects a task" },
        { "Down", [&]() { return map->currentUID() != task && map->currentUID().startsWith(QLatin1String("KEY-")); },
          "Down selects the next task" },
        { "Up", [&]() { return map->currentUID() == task; }, "Up selects the task above" },
        { "Ctrl+A", [&]() { return map->selectionCount() == 2; }, "Ctrl+A selects every task of the list" },
        { "Escape", [&]() { return map->selectionCount() == 0; }, "Escape clears the selection" },
        { "Down", selectTask, "Down selects a task again" },
        { "Return", [&]() { return map->isEditing() && field("text") == title(); }, "Return edits the title" },
        { "Ctrl+A", [&]() { return field("selectedText") == title(); }, "Ctrl+A selects the title's text" },
        { "Ctrl+C", [&]() { return QGuiApplication::clipboard()->text() == title(); }, "Ctrl+C copies it" },
        { "Ctrl+X", [&]() { return field("text").isEmpty(); }, "Ctrl+X cuts it" },
        { "Ctrl+V", [&]() { return field("text") == title(); }, "Ctrl+V pastes it back" },
        { "Escape", [&]() { return !map->isEditing() && map->currentUID() == task; }, "Escape ends the editing" },
        { "Delete", [&]() { return column("deleted_flag") == QLatin1String("1"); }, "Delete deletes the task" },
        { "Ctrl+Z", [&]() { return column("deleted_flag") != QLatin1String("1"); }, "Ctrl+Z brings it back" },
        { "Down", selectTask, "Down selects a task once more" },
        { "X", [&]() { return !completedDate().isEmpty(); }, "X completes the selected task" },
        { "Ctrl+Z", [&]() { return completedDate().isEmpty(); }, "Ctrl+Z undoes the completion" },
        { "Ctrl+Y", [&]() { return !completedDate().isEmpty(); }, "Ctrl+Y redoes it" },
        { "Ctrl+Z", [&]() { return completedDate().isEmpty(); }, "Ctrl+Z undoes it again" },
        { "Ctrl+Shift+Z", [&]() { return !completedDate().isEmpty(); }, "Ctrl+Shift+Z redoes it too" },
        { "Ctrl+2", [&]() { return map->currentProjectUID() == QLatin1String("INTERNAL REVIEW NEXT STEPS"); }, "Ctrl+2 opens Next Actions" },
        { "Ctrl+1", [&]() { return map->currentProjectUID() == QLatin1String("GLOBAL INBOX"); }, "Ctrl+1 opens the inbox" },
        { "Ctrl+,", [&]() { return backstage->property("visible").toBool(); }, "Ctrl+, opens the settings" },
        { "Escape", [&]() { return !backstage->property("visible").toBool(); }, "Escape closes the backstage" },
        { "Down", selectTask, "Down selects a task once the backstage closed" },
        { "Ctrl+F", [&]() { return focusName() == QLatin1String("searchFieldInput") && focusVisible(); },
          "Ctrl+F puts the keys into a search field the user sees" },
        { "X",
          [&]() {
              shownRow = taskRow();
              return field("text") == QLatin1String("x") && completedDate().isEmpty() && shownRow;
          },
          "X types into the search field and completes nothing" },
        // The list is built anew without the search: its rows are new ones.
        { "Escape", [&]() { return field("text") == QLatin1String("no text field") && !shownRow && taskRow(); },
          "Escape drops the search and the list shows again" },
        { "Down", selectTask, "Down acts on the task list again after the search" },
    };
    for (const Step &step : steps) {
        const QKeySequence sequence(QString::fromLatin1(step.keys));
        const int combined = sequence[0];
        QTest::keyClick(window, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        QTRY_VERIFY2_WITH_TIMEOUT(step.done(), step.what, 5000);
    }

    // The shortcut page closes with Escape.
    QVERIFY(QMetaObject::invokeMethod(scene, "loadHelpOverlay"));
    QTRY_VERIFY(help->property("item").value<QObject *>());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!help->property("item").value<QObject *>());

    // The task's context pop-over, opened as its inspector button does, takes the typing into its
    // search field; Escape closes it and keeps the task selected; the next Escape reaches the list.
    QTest::keyClick(window, Qt::Key_Down);
    QTRY_VERIFY(selectTask());
    QObject *inspector = nullptr;
    QTRY_VERIFY((inspector = XAQMLHelper::findDescendant(window, QStringLiteral("mapExtInspector"))));
    QVERIFY(QMetaObject::invokeMethod(inspector, "showContextPicker", Q_ARG(QString, QString())));
    QObject *picker = XAQMLHelper::findDescendant(window, QStringLiteral("taskContextPicker"));
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_X);
    QTRY_COMPARE(picker->property("text").toString(), QStringLiteral("x"));
    QCOMPARE(completedDate(), QString());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!picker->property("visible").toBool());
    QCOMPARE(map->selectionCount(), 1);
    QCOMPARE(map->currentUID(), task);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(map->selectionCount(), 0);
}

// A right click on a task opens its menu where the pointer is, its text at the interface's scale
// like the rest of the window.
void TestStartupOnDisplay::taskMenuAtThePointerAndTheScale()
{
    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(window && controller && controller->taskListController());
    AIActionMapWidget *map = controller->taskListController()->mapWidget();
    QVERIFY(map);
    QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) values "
                                                   "('MENU-T1', 'GLOBAL INBOX', 'Task with a menu')"), {}));
    // The test screen is narrow: the docks make room for the list.
    controller->taskListController()->setLibraryVisible(false);
    controller->taskListController()->setCalendarVisible(false);
    // The inbox read again, with the new task.
    controller->goToTrash();
    QTRY_COMPARE(map->currentProjectUID(), QStringLiteral("GLOBAL DELETED"));
    controller->goToInbox();
    // The list may be built again meanwhile: the row is looked up where it is used.
    const auto shownRow = [map]() {
        QQuickItem *row = map->nodeForUID(QStringLiteral("MENU-T1"));
        return row && row->isVisible() && row->width() > 0 ? row : nullptr;
    };
    const QFont plain = QApplication::font("QMenu");
    QPoint shownAt;
    QRect shownRect;
    QFont shownFont;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&]() {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            shownAt = menu->pos();
            shownRect = menu->geometry();
            shownFont = menu->font();
            menu->close();
        }
    });
    closer.start();
    for (const int index : { 0, 1 }) {
        QSettings settings;
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), index);
        settings.sync();
        UiScaleSetting::invalidate();
        QTRY_VERIFY(shownRow());
        QQuickItem *row = shownRow();
        const QPoint at = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
        QCursor::setPos(window->mapToGlobal(at));
        QTRY_COMPARE(QCursor::pos(), window->mapToGlobal(at));
        shownAt = QPoint();
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
        QTRY_VERIFY(!shownAt.isNull());
        // At the pointer: below it, above it, or over it where the screen is too short for either.
        const QPoint pointer = window->mapToGlobal(at);
        QCOMPARE(shownAt.x(), pointer.x());
        QVERIFY2(shownRect.top() <= pointer.y() && pointer.y() <= shownRect.y() + shownRect.height(),
                 qPrintable(QStringLiteral("menu at %1,%2 %3x%4, pointer %5,%6").arg(shownRect.x()).arg(shownRect.y())
                                .arg(shownRect.width()).arg(shownRect.height()).arg(pointer.x()).arg(pointer.y())));
        const double scale = index == 0 ? 1.0 : 1.5;
        if (plain.pixelSize() > 0)
            QCOMPARE(shownFont.pixelSize(), qRound(plain.pixelSize() * scale));
        else
            QCOMPARE(shownFont.pointSizeF(), plain.pointSizeF() * scale);
    }
    QSettings().remove(QStringLiteral("appUIScaleFactorSource"));
    QSettings().remove(QStringLiteral("appUIScaleFactor"));
    UiScaleSetting::invalidate();
    controller->taskListController()->setLibraryVisible(true);
    controller->taskListController()->setCalendarVisible(true);
}

// The main window lies inside the screen's available area.
void TestStartupOnDisplay::windowFitsTheScreen()
{
    auto *window = qobject_cast<QQuickWindow *>(globalMainRootObject());
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
}

PLUMDECK_TEST_MAIN(TestStartupOnDisplay)
#include "tst_startupondisplay.moc"
