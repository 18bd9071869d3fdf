#include "listeningports.h"
#include "logcapture.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "calendarbarlist.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "uiscalesetting.h"
#include "xacalendarmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaglobalshandler.h"
#include "windowstaskbar.h"
#include "xamydayhandler.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xastartup.h"
#include "xastartupcounts.h"
#include "xastartupincubationcontroller.h"
#include "xaupdatemanager.h"

#include <QQuickWindow>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <unistd.h>

#include <algorithm>
#include <memory>

// Notes when each preloaded panel's loader turns active.
class LoaderWatch : public QObject
{
    Q_OBJECT
public:
    explicit LoaderWatch(const QElapsedTimer *clock)
        : m_clock(clock)
    {
    }
    // When each loader was given its source, and when its item was made.
    QHash<QString, qint64> started;
    QHash<QString, qint64> at;

public slots:
    void begin()
    {
        const QString name = sender()->objectName();
        if (!started.contains(name) && sender()->property("source").toUrl().isValid())
            started.insert(name, m_clock->elapsed());
    }
    void mark()
    {
        const QString name = sender()->objectName();
        if (!at.contains(name) && sender()->property("item").value<QObject *>())
            at.insert(name, m_clock->elapsed());
    }

private:
    const QElapsedTimer *m_clock;
};

// Stands in for the maker's web server: notes the request line of every HTTP request and
// answers with an empty page.
class FakeVersionServer : public QObject
{
    Q_OBJECT
public:
    FakeVersionServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &FakeVersionServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    void close() { m_server.close(); }
    QStringList requests;

private slots:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
                m_buffers[socket] += socket->readAll();
                const QByteArray &buffer = m_buffers[socket];
                if (!buffer.contains("\r\n\r\n"))
                    return;
                requests << QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
                socket->write("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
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
    void startupMessageKeepsItsLines();
    void languageCode_data();
    void languageCode();
    void startCounters();
    void updateCheckDue_data();
    void updateCheckDue();
    void updateCheckAtStartFollowsTheFrequency();
    void nativeQmlTypesAreRegistered();
    void slicesLeaveTurnsBetweenThem();
    void incubationHandsOverOnce();

    void databaseThatCannotBeOpenedIsExplained();
    void startupBringsUpTheMainWindow();
    void firstListReadsAreKeptForTheLibrary();
    void libraryCountsReadApart();
    void wifiServerFollowsTheSetting();
    void wifiServerIsAnnounced();
    void closingTheFirstRunOverlayEndsTheFirstRun();
    void closingTheWindowSavesAndQuits();
    void nextStartRestoresTheSavedWindow();
    void releasedEnginesLeaveNoLoaderThread();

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
    UiScaleSetting::invalidate();
    QCOMPARE(uiScaleFactor(), 3.0);
    QCOMPARE(scaledPixels(uiScaleFactor(), 517), 1551);
    settings.remove("appUIScaleFactorSource");
    settings.remove("appUIScaleFactor");
    settings.sync();
    UiScaleSetting::invalidate();
    QCOMPARE(uiScaleFactor(), 1.0);
}

void TestStartup::initialWindowRect_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");

    const QRect fullHD(0, 0, 1920, 1080);
    QTest::newRow("no stored size") << false << QSize() << fullHD << 1.0 << 0 << QRect(410, 155, 1100, 650);
    QTest::newRow("small stored size takes the minimums") << true << QSize(800, 500) << fullHD << 1.0 << 0
                                                           << QRect(410, 155, 1100, 650);
    QTest::newRow("stored size larger than the screen") << true << QSize(2400, 1400) << fullHD << 1.0 << 0
                                                        << QRect(0, 0, 1920, 1080);
    QTest::newRow("only Alt held") << true << QSize(800, 500) << fullHD << 1.0 << int(Qt::AltModifier)
                                   << QRect(410, 155, 1366, 768);
    QTest::newRow("Alt and Shift held") << true << QSize(800, 500) << fullHD << 1.0
                                        << int(Qt::AltModifier | Qt::ShiftModifier) << QRect(410, 155, 1100, 650);
    QTest::newRow("scale 2 on 4K") << false << QSize() << QRect(0, 0, 3840, 2160) << 2.0 << 0
                                   << QRect(820, 310, 2200, 1300);
    // 1100 x 650 at 1.5 is wider than the screen: the minimum gives way, the window stays on it.
    QTest::newRow("scale 1.5 minimum on 1600x1000") << false << QSize() << QRect(0, 0, 1600, 1000) << 1.5 << 0
                                                    << QRect(0, 25, 1600, 975);
    QTest::newRow("scale 1.5 stored 1650x1000") << true << QSize(1650, 1000) << QRect(0, 0, 1600, 1000) << 1.5 << 0
                                                << QRect(0, 0, 1600, 1000);
    // A panel at the top and the second screen to the right: the window stays below the panel.
    QTest::newRow("available area with a panel") << false << QSize() << QRect(1920, 32, 1366, 736) << 1.0 << 0
                                                 << QRect(2053, 62, 1100, 650);
    QTest::newRow("stored height under the panel") << true << QSize(1366, 768) << QRect(0, 32, 1366, 736) << 1.0 << 0
                                                   << QRect(0, 32, 1366, 736);
}

void TestStartup::initialWindowRect()
{
    QFETCH(bool, stored);
    QFETCH(QSize, storedSize);
    QFETCH(QRect, screen);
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
    // Below the usual minimum the window grows to it, centred, never past the screen.
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << 1.0 << QRect(120, 59, 1126, 650);
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << 1.0 << QRect(0, 0, 1024, 600);
    QTest::newRow("1600x900 at 1.5, second screen") << QRect(1920, 30, 1600, 870) << 1.5
                                                    << QRect(1920, 30, 1600, 870);
    QTest::newRow("4K at scale 2") << QRect(0, 0, 3840, 2160) << 2.0 << QRect(120, 100, 2960, 1760);
}

void TestStartup::firstRunWindowRect()
{
    QFETCH(QRect, screen);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    QCOMPARE(MainWindowQMLIntegrated::firstRunWindowRectFor(screen, scale), expected);
}

// The start-up's own message box, where the main window is not there yet, as a window manager
// that rounds its width a pixel down shows it (at Qt's scale 1.5): its wrapped text keeps all its
// lines. Its text is one that takes a line more a pixel narrower, found on the box's own label.
void TestStartup::startupMessageKeepsItsLines()
{
    XAQMLHelper::DialogTexts texts;
    texts.title = texts.text = QStringLiteral("Database Not Accessible");
    const QString start = QStringLiteral(
        "/home/kim/Documents/Plumdeck/plumdeck.pldb is damaged or is not a Plumdeck database, so it cannot be "
        "opened. It is left as it is. Select a backup or another database file, or create a new ");
    texts.informativeText = start;
    texts.confirmButtonLabel = QStringLiteral("Select...");
    texts.infoButtonLabel = QStringLiteral("Create...");
    texts.cancelButtonLabel = QStringLiteral("Quit");
    // Each box waits in a loop of its own: it is looked at from there.
    const auto look = [this](const std::function<void(QMessageBox *, QLabel *)> &then) {
        QTimer::singleShot(100, this, [then] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QLabel *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")) : nullptr;
            then(box, label);
            if (box)
                box->reject();
        });
    };
    QString found;
    look([&](QMessageBox *, QLabel *label) {
        if (!label)
            return;
        const int width = label->width();
        for (int wide = 0; wide < 12 && found.isEmpty(); ++wide) {
            for (int narrow = 0; narrow < 12 && found.isEmpty(); ++narrow) {
                const QString text = start + QString(wide, QLatin1Char('m')) + QString(narrow, QLatin1Char('i'));
                label->setText(text);
                if (label->heightForWidth(width - 1) > label->heightForWidth(width))
                    found = text;
            }
        }
    });
    XAStartup::askWithMessageBox(texts);
    QVERIFY2(!found.isEmpty(), "no text at a wrap: nothing to check");

    texts.informativeText = found;
    QString fault = QStringLiteral("no box");
    look([&](QMessageBox *box, QLabel *label) {
        if (!label)
            return;
        box->setFixedWidth(box->width() - 1);
        QTest::qWait(50);
        fault = label->height() < label->heightForWidth(label->width())
            ? QStringLiteral("%1 high of %2").arg(label->height()).arg(label->heightForWidth(label->width()))
            : QString();
    });
    XAStartup::askWithMessageBox(texts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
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

void TestStartup::updateCheckDue_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QVariant>("lastCheck");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");

    const QDate may10(2024, 5, 10);
    QTest::newRow("off") << 0 << QVariant() << may10 << false;
    QTest::newRow("off, checked long ago") << 0 << QVariant(QDate(2020, 1, 1)) << may10 << false;
    QTest::newRow("never checked") << 1 << QVariant() << may10 << true;
    QTest::newRow("daily, checked today") << 1 << QVariant(may10) << may10 << false;
    QTest::newRow("daily, checked yesterday") << 1 << QVariant(may10.addDays(-1)) << may10 << true;
    QTest::newRow("weekly, six days ago") << 2 << QVariant(may10.addDays(-6)) << may10 << false;
    QTest::newRow("weekly, seven days ago") << 2 << QVariant(may10.addDays(-7)) << may10 << true;
    QTest::newRow("monthly from 31 January, 27 February") << 3 << QVariant(QDate(2023, 1, 31)) << QDate(2023, 2, 27)
                                                          << false;
    QTest::newRow("monthly from 31 January, 28 February") << 3 << QVariant(QDate(2023, 1, 31)) << QDate(2023, 2, 28)
                                                          << true;
    QTest::newRow("monthly in a leap year, 28 February") << 3 << QVariant(QDate(2024, 1, 31)) << QDate(2024, 2, 28)
                                                         << false;
    QTest::newRow("monthly in a leap year, 29 February") << 3 << QVariant(QDate(2024, 1, 31)) << QDate(2024, 2, 29)
                                                         << true;
    QTest::newRow("other frequency: every start") << 5 << QVariant(may10) << may10 << true;
    QTest::newRow("unreadable date") << 2 << QVariant(QStringLiteral("soon")) << may10 << true;
}

void TestStartup::updateCheckDue()
{
    QFETCH(int, frequency);
    QFETCH(QVariant, lastCheck);
    QFETCH(QDate, today);
    QFETCH(bool, due);
    QCOMPARE(XAUpdateManager::isCheckDue(frequency, lastCheck, today), due);
}

void TestStartup::updateCheckAtStartFollowsTheFrequency()
{
    FakeVersionServer server;
    XAUpdateManager::setServerBaseUrl(server.baseUrl());
    QSettings settings;
    XAUpdateManager manager;

    // Off: no request at all, not even a network manager.
    settings.setValue("updateCheckFrequency", 0);
    settings.sync();
    manager.autocheckForUpdates();
    QVERIFY(manager.findChildren<QNetworkAccessManager *>().isEmpty());

    settings.setValue("updateCheckFrequency", 2);
    settings.setValue("lastUpdateCheckDate", QDate::currentDate().addDays(-6));
    settings.sync();
    manager.autocheckForUpdates();
    QVERIFY(manager.findChildren<QNetworkAccessManager *>().isEmpty());

    settings.setValue("lastUpdateCheckDate", QDate::currentDate().addDays(-7));
    settings.sync();
    manager.autocheckForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
    QVERIFY(server.requests.first().startsWith(
        QLatin1String("GET /cloud/check/latestversion.php?PLATFORM=WINDOWS HTTP/")));

    // A short wait shows that the off setting really sent nothing.
    QTest::qWait(100);
    QCOMPARE(server.requests.size(), 1);

    settings.remove("updateCheckFrequency");
    settings.remove("lastUpdateCheckDate");
    settings.sync();
}

void TestStartup::nativeQmlTypesAreRegistered()
{
    XAStartup::registerQmlTypes();
    QQmlEngine engine;
    const struct
    {
        const char *type;
        const char *className;
    } types[] = { { "XATextEditorHandler", "XATextEditorHandler" },
                  { "LocaleHelper", "LocaleHelper" },
                  { "XAGraphicsLineItem", "XAGraphicsLineItem" },
                  { "CalendarBarList", "CalendarBarList" },
                  { "CalendarBarObject", "CalendarBarObject" },
                  { "DataObject", "DataObject" } };
    for (const auto &entry : types) {
        const QString type = QString::fromLatin1(entry.type);
        QQmlComponent component(&engine);
        const QString source = QStringLiteral("import QtQuick 2.15\nimport com.brindlewax.%1 1.0\n%1 {}\n").arg(type);
        component.setData(source.toUtf8(), QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(type + ": " + component.errorString()));
        QVERIFY(object->inherits(entry.className));
    }
}

// The work after the first frame runs one step per turn of the event loop: what was posted during
// a step (a frame, input) comes before the next one, and nothing runs once its owner is gone.
void TestStartup::slicesLeaveTurnsBetweenThem()
{
    QStringList ran;
    QObject owner;
    XAStartup::runInSlices(&owner, { [&]() {
                                        ran << "a";
                                        QTimer::singleShot(0, &owner, [&]() { ran << "posted"; });
                                    },
                                     [&]() { ran << "b"; }, [&]() { ran << "c"; } });
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE(ran, QStringList({ "a", "posted", "b", "c" }));

    ran.clear();
    auto *gone = new QObject;
    XAStartup::runInSlices(gone, { [&]() {
                                      ran << "a";
                                      gone->deleteLater();
                                  },
                                   [&]() { ran << "b"; } });
    QTRY_COMPARE(ran, QStringList({ "a" }));
    QTest::qWait(20);
    QCOMPARE(ran, QStringList({ "a" }));
}

// Incubations that end one after another before the event loop turns each post a hand-over to the
// window's controller: the first hands over, the later ones find it done.
void TestStartup::incubationHandsOverOnce()
{
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { visible: false }\n");
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QPointer<XAStartupIncubationController> slices = new XAStartupIncubationController(&engine);
    QCOMPARE(engine.incubationController(), static_cast<QQmlIncubationController *>(slices.data()));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nItem {}\n", QUrl("qrc:/incubated.qml"));
    QVERIFY(component.isReady());
    QList<QObject *> made;
    for (int i = 0; i < 3; ++i) {
        QQmlIncubator incubator(QQmlIncubator::Asynchronous);
        component.create(incubator);
        incubator.forceCompletion();
        QVERIFY(incubator.isReady());
        made << incubator.object();
    }
    QTRY_VERIFY(!slices);
    QCOMPARE(engine.incubationController(), window->incubationController());
    qDeleteAll(made);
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

    // The splash stays with the process until it ends, sized, filled and at its first status.
    QQuickView *splash = startup.splashView();
    QVERIFY(splash && splash->rootObject());
    QCOMPARE(splash->size(), QSize(517, 210));
    QCOMPARE(int(splash->flags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)),
             0x240800);
    QObject *page = splash->rootObject();
    QCOMPARE(page->property("baseColor").value<QColor>(), QColor("#2146a7"));
    QCOMPARE(page->property("productLabel").toString(), QStringLiteral("Plumdeck:Pro 4"));
    QCOMPARE(page->property("productLabelFont").value<QFont>().pixelSize(), 48);
    QCOMPARE(page->property("startupInfoFont").value<QFont>().pixelSize(), 14);
    QCOMPARE(page->property("displayMessage").toString(), QStringLiteral("Establishing Database Connections..."));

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
    // The task list's view options, applied to the task list controller by the deferred start-up.
    {
        QSettings settings;
        settings.setValue("itemListInPlaceCompleted", 1);
        settings.setValue("itemListInPlaceSubfolders", 2);
        settings.sync();
    }
    // Nothing of the start-up may reach the network: the version check goes to a local stand-in.
    FakeVersionServer versionServer;
    XAUpdateManager::setServerBaseUrl(versionServer.baseUrl());
    m_startup = new XAStartup(this);
    QCOMPARE(m_startup->prepare(), 0);
    QCOMPARE(asked, 0);
    QVERIFY(!m_startup->splashView());
    // The map container is compiled in the background while the main window loads, at the address
    // the window's loader asks for; the component holding it goes once the container has loaded.
    const auto compiledContainer = [this]() -> QQmlComponent * {
        for (QQmlComponent *component : m_startup->engine()->findChildren<QQmlComponent *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (component->url() == QUrl("qrc:/QMLUI/Map/MapExtContainer.qml"))
                return component;
        }
        return nullptr;
    };
    QPointer<QQmlComponent> container = compiledContainer();
    QVERIFY(container);
    QVERIFY(!container->isError());
    // Rows that the library models must show once the deferred start-up made them.
    for (const auto &row : { QVariantList{ "PSTARTUP1", "Published Project", QVariant() },
                             QVariantList{ "PSHARED1", "Shared Project", "member@example.com" } })
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name, informonprogress, deleted_flag, runstatus) "
                                        "values (?, ?, ?, 0, 0)",
                                        row));
    QVERIFY(XADBHelper::runSQLNoLog("insert into aicontexts (uid, subject, type, deleted_flag) values (?, ?, 0, 0)",
                                    { "CSTARTUP1", "Published Context" }));
    // One open task in that project and context, which their counts show once the window is up.
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values (?, ?, ?, 0)",
                                    { "TSTARTUP1", "Counted Task", "PSTARTUP1" }));
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                                    "values (?, ?, ?, '', 0)",
                                    { "ICSTARTUP1", "TSTARTUP1", "CSTARTUP1" }));
    // Two open tasks and a completed one in the inbox, for its counter on the deck.
    for (const auto &row : { QVariantList{ "TINBOX1", QVariant() }, QVariantList{ "TINBOX2", QVariant() },
                             QVariantList{ "TINBOX3", "2026-01-02 10:00:00" } })
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, completed_dt, deleted_flag) "
                                        "values (?, 'Inbox task', 'GLOBAL INBOX', ?, 0)",
                                        row));
    // Today's tasks for the badge: one open, one completed, one that repeats daily.
    const QDate today = QDate::currentDate();
    const auto storedToday = [&today](int dayOffset) {
        return XAHelper::toStoredDateTimeText(QDateTime(today.addDays(dayOffset), QTime(10, 0)));
    };
    for (const auto &row : { QVariantList{ "TBADGE1", storedToday(0), QVariant(QVariant::String), QVariant(QVariant::String), QVariant(QVariant::String) },
                             QVariantList{ "TBADGE2", storedToday(0), QVariant(QVariant::String), QVariant(QVariant::String), "2026-01-02 10:00:00" },
                             QVariantList{ "TBADGE3", QVariant(QVariant::String), storedToday(-10), "d01", QVariant(QVariant::String) } })
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, review_dt, start_dt, repeat, "
                                        "completed_dt, deleted_flag) values (?, 'Badge task', 'PBADGE', ?, ?, ?, ?, 0)",
                                        row));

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
    // No calendar can be reached on this platform, so its dock, which could only say so, starts hidden.
    QCOMPARE(context->contextProperty("qtCalendarDockVisible"), QVariant(false));
    // Placeholders until the map view publishes its models: the integer 0, not a null object;
    // the library models are null objects until then.
    QCOMPARE(context->contextProperty("calendarSelectionModel"), QVariant(0));
    for (const char *name : { "focusSelectionModel", "projectSelectionModel", "contextSelectionModel" }) {
        QVERIFY2(context->contextProperty(name).isValid(), name);
        QVERIFY2(!context->contextProperty(name).value<QObject *>(), name);
    }
    // The controllers made with the QML root: the task list controller (a child) with its map
    // view controller (a sibling), which the main window's QML reaches as QtHandler.
    auto *dock = controller->findChild<AIActionDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(dock);
    AIActionMapWidget *mapView = dock->mapWidget();
    QVERIFY(mapView);
    QCOMPARE(mapView->parent(), controller);
    QCOMPARE(context->contextProperty("QtHandler").value<QObject *>(), mapView);
    QVERIFY(mapView->startupPrepIsRunning());
    QVERIFY(dock->model());
    QCOMPARE(mapView->model(), dock->model());
    QCOMPARE(dock->privateCloudSyncController(), controller->privateCloudSyncController());
    QCOMPARE(mapView->privateCloudSyncController(), controller->privateCloudSyncController());
    QVERIFY(qobject_cast<AICommentInspectorHandler *>(context->contextProperty("QtCommentHandler").value<QObject *>()));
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

    // Hidden until the deferred start-up, which runs once the map container has loaded; My Day
    // stands in as the load animation meanwhile.
    QVERIFY(!root->property("visible").toBool());
    QVERIFY(controller->startupPrepIsRunning());
    QVERIFY(globalIsMyDayViewVisible());
    // The load animation's window reads no list of its own: the main window takes its place
    // before anyone could read it.
    QVERIFY(!globalMyDayHandler()->taskList());

    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    auto *window = qobject_cast<QWindow *>(root);
    QVERIFY(window);
    connect(window, &QWindow::visibleChanged, this, [&](bool visible) {
        if (visible && shownAt < 0)
            shownAt = clock.elapsed();
    });

    const QStringList phase1 = { "sbrInspectorLoader_" };
    const QStringList phase2 = { "mapExtPSInspectorLoader_", "mapExtCSInspectorLoader_", "mapExtDashboardInspectorLoader_",
                                 "mapExtRibbonBackstageLoader_" };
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
        QVERIFY2(!loader->property("item").value<QObject *>(), qPrintable(name + " was made with the map container"));
        QVERIFY(connect(loader, SIGNAL(sourceChanged()), &watch, SLOT(begin())));
        QVERIFY(connect(loader, SIGNAL(loaded()), &watch, SLOT(mark())));
    }

    QTRY_VERIFY_WITH_TIMEOUT(shownAt >= 0, 10000);
    QVERIFY(root->property("visible").toBool());
    QTRY_VERIFY(!container);
    QVERIFY(XAQMLHelper::findDescendant(root, "applicationWindowLoader_")->property("visible").toBool());
    QVERIFY(!controller->startupPrepIsRunning());
    // The load animation's window goes with the animation: left mapped behind the main window,
    // My Day rebuilt its list at every change of a task.
    QVERIFY(!globalIsMyDayViewVisible());

    QCOMPARE(dock->completedFilter(), 3);
    QCOMPARE(dock->inPlaceSubfoldersFilter(), 2);
    // The first list shown is the inbox, built with the options read at start, and on the map.
    QCOMPARE(dock->model()->selectedProjectUID(), QStringLiteral("GLOBAL INBOX"));
    QCOMPARE(dock->model()->completedflag(), 3);
    QCOMPARE(dock->model()->inPlaceSubfolders(), 2);
    QCOMPARE(dock->model()->sortOrder(), QSettings().value("itemSortOrder2", 5).toInt());
    QCOMPARE(mapView->model(), dock->model());

    // The deferred start-up set up the map scene: the library and calendar models are published
    // in place of the placeholders, and they read the database.
    QVERIFY(!mapView->startupPrepIsRunning());
    QCOMPARE(static_cast<QObject *>(mapView->sceneRoot()), map);
    const struct
    {
        const char *name;
        int modelType;
        const char *uid;
    } libraries[] = { { "focusSelectionModel", ProjectListModel::FocusModel, "PSHARED1" },
                      { "projectSelectionModel", ProjectListModel::ProjectsModel, "PSTARTUP1" },
                      { "contextSelectionModel", ProjectListModel::ContextsModel, "CSTARTUP1" } };
    for (const auto &library : libraries) {
        auto *model = qobject_cast<ProjectListModel *>(context->contextProperty(library.name).value<QObject *>());
        QVERIFY2(model, library.name);
        QCOMPARE(model->modelType(), library.modelType);
        // The first frame shows the first tab's list; the other tabs' lists load once it is drawn.
        QTRY_VERIFY2(model->indexForUID(QString::fromLatin1(library.uid)).isValid(), library.name);
        if (library.modelType != ProjectListModel::FocusModel)
            QTRY_COMPARE(model->indexForUID(QString::fromLatin1(library.uid)).data(ProjectListModel::CountRole).toString(),
                         QStringLiteral("1"));
    }
    // The inbox counter is counted with the library, after the window's first frame. The window's
    // dialogs are not made by the start: the first one asked for is made at once.
    QTRY_COMPARE(map->property("itemInboxCount").toInt(), 2);
    QTRY_VERIFY(!XAStartupCounts::reading());
    // The badge shows what counting today's tasks in place shows; its first count was read beside
    // the reminders, and a change after it is followed from there.
    const auto wholeBadgeCount = [&] {
        return dock->model()->getCountForModel(QString(), "INTERNAL REVIEW NEXT STEPS", 0, 0, QString(), today.startOfDay(),
                                               QDateTime(today, QTime(23, 59)), 7, 1, 0, QString(), QString(), -1, -1);
    };
    QVERIFY(wholeBadgeCount() >= 2);
    QTRY_COMPARE(controller->taskBar()->badge(), wholeBadgeCount());
    QCOMPARE(controller->badgeCounter().wholeReads(), 0);
    QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)",
                                            "INSERT", "aiitems", "TBADGE4",
                                            { "TBADGE4", "Badge task", "PBADGE", storedToday(0) }));
    controller->updateAppBadge();
    QTRY_COMPARE(controller->taskBar()->badge(), wholeBadgeCount());
    QCOMPARE(controller->badgeCounter().wholeReads(), 0);
    QTest::qWait(50);
    for (const char *dialog : { "messageDialog_", "textInputDialog_", "ratingInputDialog_" })
        QVERIFY2(!XAQMLHelper::findDescendant(root, QString::fromLatin1(dialog)), dialog);
    QVERIFY(QMetaObject::invokeMethod(root, "prepMessageDialog", Q_ARG(QVariant, QStringLiteral("T")),
                                      Q_ARG(QVariant, QStringLiteral("Text")), Q_ARG(QVariant, QString()),
                                      Q_ARG(QVariant, QString())));
    QVERIFY(XAQMLHelper::findDescendant(root, QStringLiteral("messageDialog_")));
    QVERIFY(!XAQMLHelper::findDescendant(root, QStringLiteral("textInputDialog_")));
    // The map container was incubated without pauses at start; later loads fit around the
    // window's animations again.
    QTRY_VERIFY(m_startup->engine()->incubationController()
                == qobject_cast<QQuickWindow *>(root)->incubationController());
    QCOMPARE(context->contextProperty("projectSelectionModel").value<QObject *>(), mapView->projectModel());
    auto *calendar =
        qobject_cast<XACalendarModel *>(context->contextProperty("calendarSelectionModel").value<QObject *>());
    QVERIFY(calendar);
    QVERIFY(calendar->rowCount() > 0);
    auto *dateBar = qobject_cast<CalendarBarList *>(
        context->contextProperty("sideBarFilterCalendarButtonModel").value<QObject *>());
    auto *durationBar = qobject_cast<CalendarBarList *>(
        context->contextProperty("sideBarFilterDurationButtonModel").value<QObject *>());
    QVERIFY(dateBar && durationBar);
    QCOMPARE(dateBar->buckets().size(), 13);
    QCOMPARE(durationBar->buckets().size(), 9);
    QCOMPARE(context->contextProperty("QtHandler").value<QObject *>(), mapView);
    QCOMPARE(context->contextProperty("QtApplicationHandler").value<QObject *>(), controller);
    QCOMPARE(context->contextProperty("xaGlobalsHandler").value<QObject *>(),
             static_cast<QObject *>(mapView->globalsHandler()));
    QCOMPARE(context->contextProperty("qtPlatformID").toString(), QStringLiteral("WIN"));

    // The first start checks for a new version once (the frequency's default is daily and no
    // check was made yet); the WiFi sync server, off by default, listens on no port.
    QTRY_COMPARE_WITH_TIMEOUT(versionServer.requests.size(), 1, 5000);
    QVERIFY(versionServer.requests.first().startsWith(
        QLatin1String("GET /cloud/check/latestversion.php?PLATFORM=WINDOWS ")));
    versionServer.close();
    QCOMPARE(listeningTcpPorts(), QList<int>());
    QVERIFY(!controller->findChild<AIBonjourRegistrar *>());
    QVERIFY(!controller->findChild<AIBonjourBrowser *>());

    // Every heavy panel is made in the end, however busy the machine.
    QTRY_VERIFY_WITH_TIMEOUT(watch.at.size() == phase1.size() + phase2.size(), 60000);
    // They are begun after the window: about 200 ms and 3000 ms after it is shown (Qt's coarse timers
    // may fire up to 5 % early), the first ones before the second. How long the background loads
    // then take is the machine's, not the start-up's.
    QCOMPARE(watch.started.size(), phase1.size() + phase2.size());
    qint64 lastOfPhase1 = 0;
    for (const QString &name : phase1) {
        const qint64 delay = watch.started.value(name) - shownAt;
        QVERIFY2(delay >= 180, qPrintable(name + ": " + QString::number(delay)));
        lastOfPhase1 = qMax(lastOfPhase1, watch.started.value(name));
    }
    for (const QString &name : phase2) {
        const qint64 delay = watch.started.value(name) - shownAt;
        QVERIFY2(delay >= 2800, qPrintable(name + ": " + QString::number(delay)));
        QVERIFY2(watch.started.value(name) > lastOfPhase1, qPrintable(name));
    }

    // A task written in My Day is counted again, with the reminders, though no list of the main
    // window shows it.
    QSignalSpy badge(controller->taskBar(), &WindowsTaskBar::badgeChanged);
    emit globalMyDayHandler()->invalidateTask(QStringLiteral("T-NOWHERE"), false);
    QTRY_VERIFY(!badge.isEmpty());
    XAStartup::setNativeAskFunction(nullptr);
}

// The counts the start leaves out of the first frame are read in a thread of their own: each model
// shows what counting in place shows, one gone meanwhile is skipped, and what waits for the read
// runs once, after it.
// The reads of the list the window showed first are kept for the next start of that library,
// which reads them ahead while it makes its windows.
void TestStartup::firstListReadsAreKeptForTheLibrary()
{
    const QString library = XADBHelper::masterDatabase().databaseName();
    const QVector<ActionModel::RowRead> kept = XAStartup::keptStartReads(library);
    QVERIFY(!kept.isEmpty());
    QCOMPARE(kept, ActionModel::recordedStartReads());
    QVERIFY(XAStartup::keptStartReads(library + QStringLiteral(".other")).isEmpty());
}

void TestStartup::libraryCountsReadApart()
{
    QVERIFY(XAStartupCounts::readableApart(XADBHelper::masterDatabase()));
    const auto counts = [](const ProjectListModel &model) {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            list << index.data(ProjectListModel::UIDRole).toString() + '=' + index.data(ProjectListModel::CountRole).toString();
        }
        return list;
    };
    QObject owner;
    QList<ProjectListModel *> models;
    for (int type : { ProjectListModel::ProjectsModel, ProjectListModel::ContextsModel, ProjectListModel::ProjectsModel }) {
        auto *model = new ProjectListModel(XADBHelper::masterDatabase(), QString(), QString(), 1, 0, type, &owner, false);
        model->deferCountsOfNextLoad();
        model->fullReloadFromDB();
        QVERIFY(model->countsPending());
        models << model;
    }
    int done = 0;
    QStringList order;
    XAStartupCounts::start(models, &owner, [&]() {
        ++done;
        order << "done";
    });
    XAStartupCounts::afterReading(&owner, [&]() { order << "after reading"; });
    delete models.takeLast();
    QTRY_COMPARE(done, 1);
    QTRY_COMPARE(order.size(), 2);
    QTest::qWait(20);
    QCOMPARE(done, 1);
    QCOMPARE(order.size(), 2);
    QVERIFY(!XAStartupCounts::reading());
    for (ProjectListModel *model : models) {
        QVERIFY(!model->countsPending());
        const ProjectListModel inPlace(XADBHelper::masterDatabase(), QString(), QString(), 1, 0, model->modelType());
        QCOMPARE(counts(*model), counts(inPlace));
    }
    QVERIFY(counts(*models.first()).contains("PSTARTUP1=1"));

    // The walk's count of the Inbox stands for a count of its own until anything is written.
    int inbox = -1;
    QVERIFY(models.first()->openCountAsRead("GLOBAL INBOX", 0, &inbox));
    QCOMPARE(QString::number(inbox), ProjectListModel::countItemsForProject("GLOBAL INBOX", 0));
    QVERIFY(inbox > 0);
    QVERIFY(!models.first()->openCountAsRead("GLOBAL INBOX", 3, &inbox));
    QVERIFY(!models.last()->openCountAsRead("GLOBAL INBOX", 0, &inbox));
    QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) "
                                    "values ('TINBOX4', 'Inbox task', 'GLOBAL INBOX', 0)"));
    QVERIFY(!models.first()->openCountAsRead("GLOBAL INBOX", 0, &inbox));
    QVERIFY(XADBHelper::runSQLNoLog("delete from aiitems where uid='TINBOX4'"));
}

void TestStartup::wifiServerFollowsTheSetting()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(controller);
    QCOMPARE(listeningTcpPorts(), QList<int>());

    // Turned on through the settings page's notification: the server listens on a port of the
    // system's choice, reachable by a device, and is announced and browsed once.
    QSettings settings;
    settings.setValue("enableWiFiServer", 1);
    settings.sync();
    std::unique_ptr<LogCapture> log = std::make_unique<LogCapture>();
    emit controller->preferencesHandler()->wifiSettingsChanged();
    const QList<int> ports = listeningTcpPorts();
    QCOMPARE(ports.size(), 1);
    QTcpSocket device;
    device.connectToHost(QHostAddress::LocalHost, quint16(ports.first()));
    QVERIFY(device.waitForConnected(5000));
    // Served: it is answered.
    device.write("+FIRST SYNC\n");
    QTRY_VERIFY(device.bytesAvailable() > 0);
    QCOMPARE(controller->findChildren<AIBonjourRegistrar *>().size(), 1);
    QCOMPARE(controller->findChildren<AIBonjourBrowser *>().size(), 1);
    QCOMPARE(controller->findChild<AIBonjourBrowser *>()->serviceType(), QStringLiteral("_quillcrest1._tcp"));
    // The settings page shows the port, and whether the announcement went out once it is known.
    PreferencesHandler *prefs = controller->preferencesHandler();
    const QString listening = QStringLiteral("Listening on port %1, ").arg(ports.first());
    QTRY_VERIFY2(!prefs->wifiServerStatus().contains("being announced"), qPrintable(prefs->wifiServerStatus()));
    QVERIFY2(prefs->wifiServerStatus().startsWith(listening), qPrintable(prefs->wifiServerStatus()));
    if (qEnvironmentVariableIsEmpty("PLUMDECK_AVAHI")) {
        QCOMPARE(prefs->wifiServerStatus(), listening + "not announced: no DNS-SD daemon");
        // The page says so; the terminal stays quiet about it.
        const QString printed = log->printed.join(QLatin1Char('\n'));
        QVERIFY2(!printed.contains(QLatin1String("DNS-SD")) && !printed.contains(QLatin1String("Bonjour")),
                 qPrintable(printed));
    }
    log.reset();
    // Applying the same setting again changes nothing.
    controller->reloadWiFiSettings();
    QCOMPARE(listeningTcpPorts(), ports);
    QCOMPARE(controller->findChildren<AIBonjourRegistrar *>().size(), 1);
    QCOMPARE(controller->findChildren<AIBonjourBrowser *>().size(), 1);

    // Off again: nothing listens, nothing is announced or browsed, and the device that was being
    // served is cut off.
    settings.setValue("enableWiFiServer", 0);
    settings.sync();
    controller->reloadWiFiSettings();
    QCOMPARE(listeningTcpPorts(), QList<int>());
    QTRY_COMPARE(device.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(prefs->wifiServerStatus(), QString());
    QVERIFY(!controller->findChild<AIBonjourRegistrar *>());
    QVERIFY(!controller->findChild<AIBonjourBrowser *>());
    settings.remove("enableWiFiServer");
    settings.sync();
}

// Where a DNS-SD daemon runs (scripts/test starts a private one), the switched-on server's port is
// announced under the desktop's name and a device browsing the type finds it.
void TestStartup::wifiServerIsAnnounced()
{
    if (qEnvironmentVariableIsEmpty("PLUMDECK_AVAHI"))
        QSKIP("no DNS-SD test daemon (PLUMDECK_AVAHI unset)");
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(controller);
    PreferencesHandler *prefs = controller->preferencesHandler();
    QVERIFY(prefs);
    QSettings settings;
    settings.setValue("enableWiFiServer", 1);
    settings.sync();
    const auto switchOff = qScopeGuard([&]() {
        settings.remove("enableWiFiServer");
        settings.sync();
        controller->reloadWiFiSettings();
    });
    controller->reloadWiFiSettings();
    AIBonjourRegistrar *registrar = controller->findChild<AIBonjourRegistrar *>();
    QVERIFY(registrar);
    // The daemon's answer as the settings page shows it: a refusal may come within the switch
    // itself, before a spy made here could see it.
    QTRY_VERIFY_WITH_TIMEOUT(!prefs->wifiServerStatus().contains("being announced"), 10000);
    const QString status = prefs->wifiServerStatus();
    // The name is fixed: a daemon shared with another run that announces the same desktop refuses it.
    if (status.endsWith(QLatin1String("not announced: DNS-SD error -65548")))
        QSKIP("another run on the same DNS-SD daemon announces this desktop's name");
    QVERIFY2(!status.contains("not announced"), qPrintable(status));
    // Where another machine or run announces the same desktop, the daemon adds " #2" and so on.
    const QString base = QStringLiteral("Plumdeck:Win %1").arg(QHostInfo::localHostName());
    const QString name = registrar->registeredRecord().serviceName;
    QVERIFY2(name == base || QRegularExpression(QRegularExpression::escape(base) + QStringLiteral(" #\\d+")).match(name).hasMatch(),
             qPrintable(name));
    QVERIFY2(status.endsWith(QStringLiteral("announced as \"%1\"").arg(name)), qPrintable(status));

    AIBonjourBrowser device;
    QSignalSpy found(&device, &AIBonjourBrowser::currentBonjourRecordsChanged);
    device.browseServiceType(QStringLiteral("_quillcrest1._tcp"));
    const auto announced = [&]() {
        const QList<AIBonjourRecord> records =
            found.isEmpty() ? QList<AIBonjourRecord>() : found.last().at(0).value<QList<AIBonjourRecord>>();
        return std::any_of(records.cbegin(), records.cend(),
                           [&](const AIBonjourRecord &record) { return record.serviceName == name; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(announced(), 10000);
}

// The first start: the overlay's Close reaches the map view controller's slot, which records the
// key and ends the controller's first-run mode.
void TestStartup::closingTheFirstRunOverlayEndsTheFirstRun()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    QVERIFY(controller && controller->isFirstRun());
    auto *dock = controller->findChild<AIActionDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(dock && dock->mapWidget());
    QVERIFY(QMetaObject::invokeMethod(dock->mapWidget(), "disableFirstRun"));
    QVERIFY(!controller->isFirstRun());
    QCOMPARE(QSettings().value("firstRunDialog2Disabled").toString(), QStringLiteral("1"));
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

    // The next start is no longer laid out by the first-run rule but by the stored size (as far as
    // the screen holds it).
    QCOMPARE(controller->initialWindowRect().size(),
             QSize(1234, 777).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
}

// The second start, after the overlay was closed in the first: no first run, so the window takes
// the size saved at the end of the first start instead of the first-run inset.
void TestStartup::nextStartRestoresTheSavedWindow()
{
    MainWindowQMLIntegrated next;
    QVERIFY(!next.isFirstRun());
    const QRect rect = next.initialWindowRect();
    QCOMPARE(rect.size(), QSize(1234, 777).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
    QCOMPARE(rect, MainWindowQMLIntegrated::initialWindowRectFor(true, 1234, 777,
                                                                 QGuiApplication::primaryScreen()->availableGeometry(),
                                                                 1.0, Qt::NoModifier));
}

// The threads of the process that load QML files, one per engine still there.
static int loaderThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "QQmlThread")
            ++count;
    }
    return count;
}

// At the end of the program every engine goes before the process's exit takes Qt's globals down:
// a quit right after the start found a loader thread still loading and the exit crashed.
void TestStartup::releasedEnginesLeaveNoLoaderThread()
{
    QVERIFY(m_startup && m_startup->engine());
    // The main window's engine and My Day's at least, one of them in the middle of a load.
    QVERIFY(loaderThreads() >= 2);
    auto *loading = new QQmlComponent(m_startup->engine(), m_startup->engine());
    loading->loadUrl(QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtContainer.qml")), QQmlComponent::Asynchronous);

    m_startup->releaseEngines();
    QVERIFY(!m_startup->engine());
    // A thread told to end leaves the process a moment after its object says so.
    QTRY_COMPARE(loaderThreads(), 0);
}

PLUMDECK_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
