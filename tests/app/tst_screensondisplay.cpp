#include "programondisplay.h"
#include "testenvironment.h"

#include "aiquickaddinspector.h"
#include "modernsettingsdialog.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSqlQuery>

// What a person sees on a small screen or at a large scale (CTest runs it on a 1366x768 screen, at
// the program's scale 1 and 1.5, and on a 2560x1440 screen at Qt's scale 1.5): every settings page
// scrolled to its end shows its last row inside the window, and the quick-add window stands inside
// the screen with its buttons, and closes by Escape; the window is shown with its list laid out at
// its width, and a mind map or work breakdown opens with its root and first and last cards in the
// part of the map the task panel leaves. PLUMDECK_SCREENSHOTS names a folder for the pictures.
class TestScreensOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsPageEndsInTheWindow_data();
    void settingsPageEndsInTheWindow();
    void settingsWindowPageEndsInTheWindow_data();
    void settingsWindowPageEndsInTheWindow();
    void quickAddInsideTheScreen();
    void shownLaidOut();
    void mapOpensInTheVisiblePart_data();
    void mapOpensInTheVisiblePart();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The map's view and content widths when the main window was shown.
    QSizeF m_widthsWhenShown{ -1, -1 };
    static QQuickItem *shownPageView(QQuickWindow *window);
    // The shown settings page of the window, clicked and scrolled to its end by the End key,
    // shows its last row inside the page and the window.
    static void pageEndsInTheWindow(QQuickWindow *window, const QString &shot);
    static void shoot(QWindow *window, const QString &name);
};

void TestScreensOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    QVariantMap settings;
    const QByteArray scale = qgetenv("PLUMDECK_TEST_UI_SCALE");
    if (!scale.isEmpty()) {
        // The scale chosen by hand in the settings: 1 stands for 1.5.
        settings.insert(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.insert(QStringLiteral("appUIScaleFactor"), scale.toInt());
    }
    qApp->installEventFilter(this);
    QVERIFY(ProgramOnDisplay::start(this, settings));
    qApp->removeEventFilter(this);
    QQuickWindow *window = ProgramOnDisplay::mainWindow();
    // The main window fills what the screen has room for.
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->geometry()));
}

bool TestScreensOnDisplay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == globalMainRootObject() && m_widthsWhenShown.width() < 0) {
        QQuickItem *view = ProgramOnDisplay::named("mapScrollView");
        QQuickItem *content = ProgramOnDisplay::named("flickableItem");
        m_widthsWhenShown = QSizeF(view ? view->width() : 0, content ? content->property("contentWidth").toReal() : 0);
    }
    return false;
}

// The scroll view of the settings page that shows (items made by a repeater are no object children:
// the item tree is walked).
QQuickItem *TestScreensOnDisplay::shownPageView(QQuickWindow *window)
{
    QList<QQuickItem *> items{ window->contentItem() };
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->objectName() == QLatin1String("settingsMenuScrollview") && item->height() > 0)
            return item;
        items << item->childItems();
    }
    return nullptr;
}

void TestScreensOnDisplay::shoot(QWindow *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("PLUMDECK_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QScreen *screen = window->screen();
    screen->grabWindow(0).toImage().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestScreensOnDisplay::pageEndsInTheWindow(QQuickWindow *window, const QString &shot)
{
    QQuickItem *view = nullptr;
    QTRY_VERIFY((view = shownPageView(window)));
    auto *column = view->findChild<QQuickItem *>(QStringLiteral("settingsOptionsColumn"));
    QVERIFY(column);
    // The page's rows are all made: its height holds still.
    qreal madeHeight = -1;
    QTRY_VERIFY([&]() {
        const qreal height = column->height();
        const bool still = height > 0 && qFuzzyCompare(height, madeHeight);
        madeHeight = height;
        if (!still)
            QTest::qWait(250);
        return still;
    }());
    QQuickItem *last = nullptr;
    for (QQuickItem *row : column->childItems()) {
        if (row->isVisible())
            last = row;
    }
    QVERIFY(last);

    // The page has slid in: it stands inside the window.
    QTRY_VERIFY(QRectF(0, 0, window->width(), window->height())
                    .contains(view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).adjusted(0.5, 0.5, -0.5, -0.5)));
    // A click at the left edge of the page's first row, then End.
    const QPointF press = view->mapToScene(QPointF(4, 8));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, press.toPoint());
    QTest::keyClick(window, Qt::Key_End);
    // Once the page has slid in and scrolled, the row lies inside the page and the window.
    const auto shownWhole = [&]() {
        const QRectF inView = last->mapRectToItem(view, QRectF(0, 0, last->width(), last->height()));
        const QRectF inWindow = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        return inView.top() >= -0.5 && inView.bottom() <= view->height() + 0.5
            && QRectF(0, 0, window->width(), window->height()).contains(inWindow.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    const QRectF inWindow = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    QTRY_VERIFY2(shownWhole(), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(inWindow.x()).arg(inWindow.y())
                                              .arg(inWindow.width()).arg(inWindow.height())));
    QTest::qWait(200);
    shoot(window, shot);
}

void TestScreensOnDisplay::settingsPageEndsInTheWindow_data()
{
    QTest::addColumn<QString>("section");
    for (const char *section : { "GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK",
                                 "SECURITY" })
        QTest::newRow(section) << QString::fromLatin1(section);
}

// Opened on the backstage, the page goes to its end by the End key after a click on it; its last
// row then lies inside the page and inside the window.
void TestScreensOnDisplay::settingsPageEndsInTheWindow()
{
    QFETCH(QString, section);
    QQuickWindow *window = ProgramOnDisplay::mainWindow();
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    ProgramOnDisplay::map()->showPreferences(section);
    pageEndsInTheWindow(window, QStringLiteral("settings-") + section.toLower());
    QMetaObject::invokeMethod(ProgramOnDisplay::named("mapLayoutItem"), "hideRibbonBackstage");
}

void TestScreensOnDisplay::settingsWindowPageEndsInTheWindow_data()
{
    settingsPageEndsInTheWindow_data();
}

// The preferences window opened on a section stands inside the screen's room, and its page ends
// inside it as the backstage's does.
void TestScreensOnDisplay::settingsWindowPageEndsInTheWindow()
{
    QFETCH(QString, section);
    globalMainWindowController()->preferences(section);
    ModernSettingsDialog *dialog = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *found = qobject_cast<ModernSettingsDialog *>(window))
            dialog = found;
    }
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isExposed());
    dialog->requestActivate();
    QTRY_VERIFY(dialog->isActive());
    const QRect available = dialog->screen()->availableGeometry();
    QVERIFY2(available.contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(dialog->x()).arg(dialog->y()).arg(dialog->width())
                            .arg(dialog->height())));
    pageEndsInTheWindow(dialog, QStringLiteral("window-") + section.toLower());
}

// The quick-add window at the program's scale stands inside the screen's room, its Add and Clear
// inside it; Escape closes it.
void TestScreensOnDisplay::quickAddInsideTheScreen()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    controller->showQuickAddWindow();
    AIQuickAddInspector *quickAdd = controller->quickAddWindow();
    QVERIFY(quickAdd);
    QTRY_VERIFY(quickAdd->isExposed());
    QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(quickAdd));
    const QRect available = quickAdd->screen()->availableGeometry();
    QVERIFY2(available.contains(quickAdd->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(quickAdd->x()).arg(quickAdd->y()).arg(quickAdd->width())
                            .arg(quickAdd->height())));
    const double scale = globalMainRootObject()->property("pixelScaleFactor").toDouble();
    QCOMPARE(quickAdd->rootObject()->property("pixelScaleFactor").toDouble(), scale);
    for (const char *name : { "addButton", "clearButton" }) {
        auto *button = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(quickAdd->rootObject(), QLatin1String(name)));
        QVERIFY2(button && button->isVisible(), name);
        const QRectF shown = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(QRectF(0, 0, quickAdd->width(), quickAdd->height()).contains(shown), name);
    }
    shoot(quickAdd, QStringLiteral("quickadd"));
    QTest::keyClick(quickAdd, Qt::Key_Escape);
    QTRY_VERIFY(!quickAdd->isVisible());
}

// The list is laid out at the window's width before the window is shown: the first frame shows it
// as it stays, with no pass over it at another width after.
void TestScreensOnDisplay::shownLaidOut()
{
    QQuickItem *view = ProgramOnDisplay::named("mapScrollView");
    QQuickItem *content = ProgramOnDisplay::named("flickableItem");
    QVERIFY(view && content);
    QVERIFY2(m_widthsWhenShown.width() > 0, qPrintable(QString::number(m_widthsWhenShown.width())));
    QCOMPARE(m_widthsWhenShown.width(), view->width());
    QCOMPARE(m_widthsWhenShown.height(), content->property("contentWidth").toReal());
}

void TestScreensOnDisplay::mapOpensInTheVisiblePart_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("mind map") << int(AIActionMapWidget::XA_MapStyle_Map);
    QTest::newRow("work breakdown") << int(AIActionMapWidget::XA_MapStyle_WBS);
}

// A small project of five tasks, one with two subtasks, chosen as a list and then shown as a map,
// and shown again after a task is added: the part of the map left of the task panel shows the mind
// map's first column of cards whole, from the first card to the last, or the work breakdown's root
// centred in it.
void TestScreensOnDisplay::mapOpensInTheVisiblePart()
{
    QFETCH(int, style);
    QSqlQuery query(XADBHelper::masterDatabase());
    QVERIFY(query.exec(QStringLiteral("delete from aiitems where aiprojects_uid = 'PMAP'")));
    QVERIFY(query.exec(QStringLiteral("delete from aiprojects where uid = 'PMAP'")));
    QVERIFY(query.exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('PMAP', 'Garden plan', 'P')")));
    QVERIFY(query.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid) values (?, 'PMAP', ?, ?)")));
    const auto add = [&](const QString &row) {
        const QStringList parts = row.split(QLatin1Char('|'));
        query.addBindValue(parts[0]);
        query.addBindValue(parts[1]);
        query.addBindValue(parts[2].isEmpty() ? QVariant(QVariant::String) : QVariant(parts[2]));
        return query.exec();
    };
    for (const char *row : { "M1|Order the seeds|", "M2|Dig the beds|", "M3|Water the lawn|M2", "M4|Build a fence|M2",
                             "M5|Invite the neighbours|", "M6|Plant the roses|" })
        QVERIFY(add(QLatin1String(row)));
    AIActionDockWidget *list = globalMainWindowController()->taskListController();
    AIActionMapWidget *map = ProgramOnDisplay::map();
    QQuickWindow *window = ProgramOnDisplay::mainWindow();
    QQuickItem *view = ProgramOnDisplay::named("mapScrollView");
    QQuickItem *panel = ProgramOnDisplay::named("mapSideBarRight");
    QVERIFY(view && panel);
    list->reloadItemsBySelection(QStringLiteral("PMAP"), true, 0, 0, 4, QString());
    QTRY_COMPARE(map->nodeCount(), 7);

    const auto check = [&](const QString &when, int nodes) {
        QTRY_COMPARE(map->nodeCount(), nodes);
        QTest::qWait(100);
        QRectF visible = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        if (panel->isVisible())
            visible.setRight(std::min(visible.right(), panel->mapToScene(QPointF(0, 0)).x()));
        visible = visible.intersected(QRectF(0, 0, window->width(), window->height()));
        const auto shown = [&](int position) {
            QQuickItem *node = map->nodeItem(position);
            return node ? node->mapRectToScene(QRectF(0, 0, node->width(), node->height())) : QRectF();
        };
        const auto where = [&](int position) {
            const QRectF card = shown(position);
            return qPrintable(QStringLiteral("%1, card %2 at %3,%4 %5x%6 outside %7,%8 %9x%10").arg(when).arg(position)
                                  .arg(card.x()).arg(card.y()).arg(card.width()).arg(card.height()).arg(visible.x())
                                  .arg(visible.y()).arg(visible.width()).arg(visible.height()));
        };
        if (style == AIActionMapWidget::XA_MapStyle_WBS) {
            QVERIFY2(visible.contains(shown(0).adjusted(0.5, 0.5, -0.5, -0.5)), where(0));
            QVERIFY2(std::abs(shown(0).center().x() - visible.center().x()) <= 1, where(0));
        } else {
            // The first and last cards of the first column (the subtasks hang from the second).
            for (int position : { 1, nodes - 1 })
                QVERIFY2(visible.contains(shown(position).adjusted(0.5, 0.5, -0.5, -0.5)), where(position));
        }
    };
    list->viewAsMap(AIActionMapWidget::XA_MapStyles(style));
    check(QStringLiteral("shown as a map"), 7);
    shoot(window, QStringLiteral("map-%1").arg(style));
    QVERIFY(add(QStringLiteral("M7|Mend the gate|")));
    list->reloadWithFilterApplied(false, true);
    check(QStringLiteral("a task added"), 8);
    list->viewAsList();
}

PLUMDECK_TEST_MAIN(TestScreensOnDisplay)
#include "tst_screensondisplay.moc"
