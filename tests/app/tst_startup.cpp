#include "testenvironment.h"

#include "aiquickaddinspector.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// Notes when each preloaded panel's loader turns active.
class LoaderWatch : public QObject
{
    Q_OBJECT
public:
    explicit LoaderWatch(const QElapsedTimer *clock)
        : m_clock(clock)
    {
    }
    QHash<QString, qint64> at;

public slots:
    void mark()
    {
        const QString name = sender()->objectName();
        if (!at.contains(name) && sender()->property("active").toBool())
            at.insert(name, m_clock->elapsed());
    }

private:
    const QElapsedTimer *m_clock;
};

// The start-up rules on their own, then the start-up itself in this process (offscreen), in the
// order a real start runs: a database that cannot be opened, a normal start, the shutdown.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void scaleFactorRule_data();
    void scaleFactorRule();
    void scaleFactorFollowsTheSettings();
    void initialWindowRect_data();
    void initialWindowRect();
    void firstRunWindowRect_data();
    void firstRunWindowRect();
    void languageCode_data();
    void languageCode();
    void startCounters();

    void databaseThatCannotBeOpenedIsExplained();
    void startupBringsUpTheMainWindow();
    void closingTheWindowSavesAndQuits();

private:
    XAStartup *m_startup = nullptr;
};

void TestStartup::scaleFactorRule_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("expected");

    QTest::newRow("screen 96") << 0 << 0 << 96.0 << 1.0;
    QTest::newRow("screen 100") << 0 << 0 << 100.0 << 1.0;
    QTest::newRow("screen 101") << 0 << 0 << 101.0 << 1.5;
    QTest::newRow("screen 120") << 0 << 0 << 120.0 << 1.5;
    QTest::newRow("screen 148") << 0 << 0 << 148.0 << 1.5;
    QTest::newRow("screen 149") << 0 << 0 << 149.0 << 2.0;
    QTest::newRow("screen 248") << 0 << 0 << 248.0 << 2.0;
    QTest::newRow("screen 249") << 0 << 0 << 249.0 << 3.0;
    QTest::newRow("screen 300 never 4") << 0 << 4 << 300.0 << 3.0;
    QTest::newRow("manual 0") << 1 << 0 << 300.0 << 1.0;
    QTest::newRow("manual 1") << 1 << 1 << 96.0 << 1.5;
    QTest::newRow("manual 2") << 1 << 2 << 96.0 << 2.0;
    QTest::newRow("manual 3") << 1 << 3 << 96.0 << 3.0;
    QTest::newRow("manual 4") << 1 << 4 << 96.0 << 4.0;
    QTest::newRow("manual index 7: screen") << 1 << 7 << 150.0 << 2.0;
    QTest::newRow("manual index -1: screen") << 1 << -1 << 96.0 << 1.0;
    QTest::newRow("source 2: screen") << 2 << 4 << 96.0 << 1.0;
}

void TestStartup::scaleFactorRule()
{
    QFETCH(int, source);
    QFETCH(int, index);
    QFETCH(double, dpi);
    QFETCH(double, expected);
    QCOMPARE(uiScaleFactorFor(source, index, dpi), expected);
}

void TestStartup::scaleFactorFollowsTheSettings()
{
    // Without settings the screen decides (the test screen has at most 100 dpi: 1.0).
    QVERIFY(QGuiApplication::primaryScreen()->logicalDotsPerInch() <= 100);
    QSettings settings;
    QCOMPARE(uiScaleFactor(), 1.0);
    settings.setValue("appUIScaleFactorSource", 1);
    settings.setValue("appUIScaleFactor", 3);
    settings.sync();
    QCOMPARE(uiScaleFactor(), 3.0);
    QCOMPARE(scaledPixels(uiScaleFactor(), 517), 1551);
    settings.remove("appUIScaleFactorSource");
    settings.remove("appUIScaleFactor");
    settings.sync();
    QCOMPARE(uiScaleFactor(), 1.0);
}

void TestStartup::initialWindowRect_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");

    const QSize fullHD(1920, 1080);
    QTest::newRow("no stored size") << false << QSize() << fullHD << 1.0 << 0 << QRect(410, 155, 1100, 650);
    QTest::newRow("small stored size takes the minimums") << true << QSize(800, 500) << fullHD << 1.0 << 0
                                                           << QRect(410, 155, 1100, 650);
    QTest::newRow("large stored size keeps the top limit") << true << QSize(2400, 1400) << fullHD << 1.0 << 0
                                                           << QRect(-240, 30, 2400, 1400);
    QTest::newRow("only Alt held") << true << QSize(800, 500) << fullHD << 1.0 << int(Qt::AltModifier)
                                   << QRect(410, 155, 1366, 768);
    QTest::newRow("Alt and Shift held") << true << QSize(800, 500) << fullHD << 1.0
                                        << int(Qt::AltModifier | Qt::ShiftModifier) << QRect(410, 155, 1100, 650);
    QTest::newRow("scale 2 on 4K") << false << QSize() << QSize(3840, 2160) << 2.0 << 0
                                   << QRect(820, 310, 2200, 1300);
}

void TestStartup::initialWindowRect()
{
    QFETCH(bool, stored);
    QFETCH(QSize, storedSize);
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    QCOMPARE(MainWindowQMLIntegrated::initialWindowRectFor(stored, storedSize.width(), storedSize.height(), screen,
                                                           scale, Qt::KeyboardModifiers(modifiers)),
             expected);
}

void TestStartup::firstRunWindowRect_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 1.0 << QRect(120, 100, 1480, 880);
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << 1.0 << QRect(120, 100, 1126, 568);
    QTest::newRow("4K at scale 2") << QRect(0, 0, 3840, 2160) << 2.0 << QRect(120, 100, 2960, 1760);
}

void TestStartup::firstRunWindowRect()
{
    QFETCH(QRect, screen);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    QCOMPARE(MainWindowQMLIntegrated::firstRunWindowRectFor(screen, scale), expected);
}

void TestStartup::languageCode_data()
{
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system German") << 0 << int(QLocale::German) << "de";
    QTest::newRow("system French") << 0 << int(QLocale::French) << "fr";
    QTest::newRow("system English") << 0 << int(QLocale::English) << "";
    QTest::newRow("system Spanish") << 0 << int(QLocale::Spanish) << "";
    QTest::newRow("English on a German system") << 1 << int(QLocale::German) << "";
    QTest::newRow("German on an English system") << 2 << int(QLocale::English) << "de";
    QTest::newRow("French on a German system") << 3 << int(QLocale::German) << "fr";
    QTest::newRow("unknown value") << 7 << int(QLocale::French) << "";
}

void TestStartup::languageCode()
{
    QFETCH(int, appLanguage);
    QFETCH(int, systemLanguage);
    QFETCH(QString, expected);
    QCOMPARE(XAStartup::activeLanguageCodeFor(appLanguage, QLocale::Language(systemLanguage)), expected);
}

void TestStartup::startCounters()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("counters.ini"), QSettings::IniFormat);

    XAStartup::updateStartCounters(settings);
    const QString uuid = settings.value("UUID").toString();
    QVERIFY(uuid.startsWith('{') && uuid.endsWith('}'));
    QCOMPARE(settings.value("firstRunDTS").toDate(), QDate::currentDate());
    QCOMPARE(settings.value("appOpenCounter").toInt(), 1);
    QCOMPARE(settings.value("currentVersionOpenCounter").toInt(), 1);
    QCOMPARE(settings.value("lastOpenedVersion").toString(), QStringLiteral("Plumdeck 4.3"));

    settings.setValue("firstRunDTS", QDate(2020, 1, 2));
    XAStartup::updateStartCounters(settings);
    QCOMPARE(settings.value("UUID").toString(), uuid);
    QCOMPARE(settings.value("firstRunDTS").toDate(), QDate(2020, 1, 2));
    QCOMPARE(settings.value("appOpenCounter").toInt(), 2);
    QCOMPARE(settings.value("currentVersionOpenCounter").toInt(), 2);

    // The first start of another version counts that version anew.
    settings.setValue("lastOpenedVersion", "Plumdeck 4.2");
    XAStartup::updateStartCounters(settings);
    QCOMPARE(settings.value("appOpenCounter").toInt(), 3);
    QCOMPARE(settings.value("currentVersionOpenCounter").toInt(), 1);
    QCOMPARE(settings.value("lastOpenedVersion").toString(), QStringLiteral("Plumdeck 4.3"));
}

void TestStartup::databaseThatCannotBeOpenedIsExplained()
{
    {
        QSettings settings;
        settings.setValue("prefDBDatabaseSelection", 5);
        settings.sync();
    }
    QList<XAQMLHelper::DialogTexts> asked;
    bool splashHiddenWhileAsking = false;
    XAStartup startup;
    XAStartup::setNativeAskFunction([&](const XAQMLHelper::DialogTexts &texts) {
        asked.append(texts);
        splashHiddenWhileAsking = startup.splashView() && !startup.splashView()->isVisible();
        return int(XAQMLHelper::CancelButton);
    });

    QCOMPARE(startup.prepare(), -1);
    XAStartup::setNativeAskFunction(nullptr);

    // Told natively, with the choices of the database dialog, and the splash out of the way.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Database Not Accessible"));
    QCOMPARE(asked[0].infoButtonLabel, QStringLiteral("Create..."));
    QCOMPARE(asked[0].cancelButtonLabel, QStringLiteral("Quit"));
    QCOMPARE(asked[0].confirmButtonLabel, QStringLiteral("Select..."));
    QVERIFY(!asked[0].informativeText.isEmpty());
    QVERIFY(splashHiddenWhileAsking);
    QVERIFY(!globalMainRootObject());
    // Once the start-up is past the database, no request is answered natively any more.
    XAQMLHelper later;
    QCOMPARE(later.execDialogForApplication("T", "T", "", "", "", "", "OK"), 0);
    QCOMPARE(asked.size(), 1);

    delete startup.splashView();
    QSettings settings;
    settings.setValue("prefDBDatabaseSelection", 0);
    settings.sync();
}

void TestStartup::startupBringsUpTheMainWindow()
{
    int asked = 0;
    XAStartup::setNativeAskFunction([&](const XAQMLHelper::DialogTexts &) {
        ++asked;
        return int(XAQMLHelper::CancelButton);
    });
    m_startup = new XAStartup(this);
    QCOMPARE(m_startup->prepare(), 0);
    QCOMPARE(asked, 0);
    QVERIFY(!m_startup->splashView());

    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(controller);
    QObject *root = globalMainRootObject();
    QVERIFY(root);
    QCOMPARE(root->objectName(), QStringLiteral("applicationWindow"));
    QVERIFY(controller->isFirstRun());

    QQmlContext *context = m_startup->engine()->rootContext();
    const QRect rect = controller->initialWindowRect();
    QCOMPARE(context->contextProperty("__showOnStartup"), QVariant(false));
    QCOMPARE(context->contextProperty("__showAsVibrancy"), QVariant(false));
    QCOMPARE(context->contextProperty("__x").toInt(), rect.x());
    QCOMPARE(context->contextProperty("__y").toInt(), rect.y());
    QCOMPARE(context->contextProperty("__width").toInt(), rect.width());
    QCOMPARE(context->contextProperty("__height").toInt(), rect.height());
    QCOMPARE(context->contextProperty("__xaGlobalsHandler").value<QObject *>(), globalXAGlobalsHandler());
    QCOMPARE(context->contextProperty("qtPixelScaleFactor").toDouble(), 1.0);
    QCOMPARE(context->contextProperty("xaGlobalsHandler").value<QObject *>(), globalXAGlobalsHandler());
    QCOMPARE(context->contextProperty("QtMainWindowHandler").value<QObject *>(), controller);
    QCOMPARE(context->contextProperty("QtWindowHandler").value<QObject *>(), controller);
    QCOMPARE(context->contextProperty("QtPreferencesHandler").value<QObject *>(),
             static_cast<QObject *>(controller->preferencesHandler()));
    QCOMPARE(context->contextProperty("qtPlatformID").toString(), QStringLiteral("WIN"));
    QCOMPARE(context->contextProperty("qtBuildForAppStore"), QVariant(false));
    QCOMPARE(context->contextProperty("qtShowOverlayOnStartup"), QVariant(true));
    QCOMPARE(context->contextProperty("qtEnableInlineSidebars"), QVariant(true));
    QCOMPARE(context->contextProperty("qtProjectDockVisible"), QVariant(true));
    QCOMPARE(context->contextProperty("qtCalendarDockVisible"), QVariant(true));
    // Placeholders until the map view publishes its models: the integer 0, not a null object.
    QCOMPARE(context->contextProperty("calendarSelectionModel"), QVariant(0));
    QCOMPARE(context->contextProperty("QtHandler").value<QObject *>(), nullptr);
    QCOMPARE(root->property("applicationHandler").value<QObject *>(), controller);
    QCOMPARE(root->property("pixelScaleFactor").toDouble(), 1.0);
    QCOMPARE(root->property("title").toString(), QStringLiteral("Plumdeck:Pro 4"));

    // First run: the screen inset, not the stored-size rule.
    const QRect firstRun =
        MainWindowQMLIntegrated::firstRunWindowRectFor(QGuiApplication::primaryScreen()->geometry(), 1.0);
    QCOMPARE(QRect(root->property("x").toInt(), root->property("y").toInt(), root->property("width").toInt(),
                   root->property("height").toInt()),
             firstRun);

    {
        QSettings settings;
        QCOMPARE(settings.value("appOpenCounter").toInt(), 1);
        QCOMPARE(settings.value("currentVersionOpenCounter").toInt(), 1);
        QVERIFY(!settings.value("UUID").toString().isEmpty());
        QCOMPARE(settings.value("displayTaskStyleSet").toInt(), 3);
        QCOMPARE(settings.value("libraryShowPausedProjects").toInt(), 1);
    }
    QVERIFY(QSqlDatabase::database("MASTER", false).isOpen());
    QVERIFY(controller->privateCloudSyncController());
    QCOMPARE(controller->privateCloudSyncController()->autoUpdateInterval(), 10000);
    // Without a cloud account the periodic sync does not run.
    QVERIFY(!controller->privateCloudSyncController()->isAutoUpdateActive());
    QVERIFY(controller->quickAddWindow());
    QCOMPARE(controller->quickAddWindow()->objectName(), QStringLiteral("dialogQuickAddInspector"));
    QVERIFY(!controller->quickAddWindow()->isVisible());

    // Hidden until the deferred start-up, which runs once the map container has loaded.
    QVERIFY(!root->property("visible").toBool());
    QVERIFY(controller->startupPrepIsRunning());

    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    auto *window = qobject_cast<QWindow *>(root);
    QVERIFY(window);
    connect(window, &QWindow::visibleChanged, this, [&](bool visible) {
        if (visible && shownAt < 0)
            shownAt = clock.elapsed();
    });

    const QStringList phase1 = { "taskInspectorLoader_" };
    const QStringList phase2 = { "projectInspectorLoader_", "contextInspectorLoader_", "dashboardInspectorLoader_",
                                 "ribbonBackstageLoader_" };
    QObject *map = nullptr;
    while (!map && clock.elapsed() < 10000) {
        QTest::qWait(2);
        map = XAQMLHelper::findDescendant(root, "mapLayoutItem");
    }
    QVERIFY(map);
    LoaderWatch watch(&clock);
    for (const QString &name : phase1 + phase2) {
        QObject *loader = XAQMLHelper::findDescendant(root, name);
        QVERIFY2(loader, qPrintable(name));
        QVERIFY2(!loader->property("active").toBool(), qPrintable(name + " was made with the map container"));
        QVERIFY(connect(loader, SIGNAL(activeChanged()), &watch, SLOT(mark())));
    }

    QTRY_VERIFY_WITH_TIMEOUT(shownAt >= 0, 10000);
    QVERIFY(root->property("visible").toBool());
    QVERIFY(XAQMLHelper::findDescendant(root, "applicationWindowLoader_")->property("visible").toBool());
    QVERIFY(!controller->startupPrepIsRunning());

    QTRY_VERIFY_WITH_TIMEOUT(watch.at.size() == phase1.size() + phase2.size(), 10000);
    // The heavy panels come after the window: about 200 ms and 3000 ms after it is shown (Qt's
    // coarse timers may fire up to 5 % early).
    for (const QString &name : phase1) {
        const qint64 delay = watch.at.value(name) - shownAt;
        QVERIFY2(delay >= 180 && delay < 1500, qPrintable(name + ": " + QString::number(delay)));
    }
    for (const QString &name : phase2) {
        const qint64 delay = watch.at.value(name) - shownAt;
        QVERIFY2(delay >= 2800 && delay < 6000, qPrintable(name + ": " + QString::number(delay)));
    }
    XAStartup::setNativeAskFunction(nullptr);
}

void TestStartup::closingTheWindowSavesAndQuits()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QObject *root = globalMainRootObject();
    QVERIFY(controller && root);
    auto *window = qobject_cast<QWindow *>(root);
    QVERIFY(window && window->isVisible());

    root->setProperty("width", 1234);
    root->setProperty("height", 777);
    const QString temporary = TestEnvironment::home() + QStringLiteral("/viewed-attachment.txt");
    {
        QFile file(temporary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    controller->addTemporaryFile(temporary);
    {
        QSettings settings;
        settings.setValue("prefBackupFrequencySelection", 1);
        settings.sync();
    }
    const QDir backups(XADBHelper::activeBackupPath(true));
    const int backupsBefore = backups.entryList(QDir::Files).size();
    QVERIFY(QSqlDatabase::database("MASTER", false).isOpen());

    // The window's own close runs the orderly shutdown through the QML's closing handler.
    QVERIFY(window->close());

    QSettings settings;
    QCOMPARE(settings.value("MainWindow/width").toInt(), 1234);
    QCOMPARE(settings.value("MainWindow/height").toInt(), 777);
    QVERIFY(!QFile::exists(temporary));
    QCOMPARE(QDir(backups.path()).entryList(QDir::Files).size(), backupsBefore + 1);
    QVERIFY(!controller->privateCloudSyncController()->isAutoUpdateActive());

    // The next start is no longer laid out by the first-run rule but by the stored size.
    QCOMPARE(controller->initialWindowRect().size(), QSize(1234, 777));
}

PLUMDECK_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
