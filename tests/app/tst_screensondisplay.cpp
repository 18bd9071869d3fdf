#include "programondisplay.h"
#include "testenvironment.h"

#include "aiquickaddinspector.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

// What a person sees on a small screen or at a large scale (CTest runs it on a 1366x768 screen, at
// the program's scale 1 and 1.5, and on a 2560x1440 screen at Qt's scale 1.5): every settings page
// scrolled to its end shows its last row inside the window, and the quick-add window stands inside
// the screen with its buttons, and closes by Escape. PLUMDECK_SCREENSHOTS names a folder for the
// pictures of the pages.
class TestScreensOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsPageEndsInTheWindow_data();
    void settingsPageEndsInTheWindow();
    void quickAddInsideTheScreen();

private:
    static QQuickItem *shownPageView();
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
    QVERIFY(ProgramOnDisplay::start(this, settings));
    QQuickWindow *window = ProgramOnDisplay::mainWindow();
    // The main window fills what the screen has room for.
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->geometry()));
}

// The scroll view of the settings page that shows (items made by a repeater are no object children:
// the item tree is walked).
QQuickItem *TestScreensOnDisplay::shownPageView()
{
    QList<QQuickItem *> items{ ProgramOnDisplay::mainWindow()->contentItem() };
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
    QQuickItem *view = nullptr;
    QTRY_VERIFY((view = shownPageView()));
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
    shoot(window, QStringLiteral("settings-") + section.toLower());
    QMetaObject::invokeMethod(ProgramOnDisplay::named("mapLayoutItem"), "hideRibbonBackstage");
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

PLUMDECK_TEST_MAIN(TestScreensOnDisplay)
#include "tst_screensondisplay.moc"
