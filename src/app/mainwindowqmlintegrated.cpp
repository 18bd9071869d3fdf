#include "mainwindowqmlintegrated.h"
#include <algorithm>
#include <memory>
#include <utility>
#include "aiaboutdialog.h"
#include "dbhandler.h"
#include "modernsettingsdialog.h"
#include "projectlistmodel.h"
#include "xaglobalhotkey.h"
#include "xaoutlookbridge.h"
#include "xaoutlookimport.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "jumplistsmenuexporter.h"
#include "logcategories.h"
#include "preferenceshandler.h"
#include "serverconnectionwatch.h"
#include "syncserver.h"
#include "uiscalefactor.h"
#include "windowstaskbar.h"
#include "xacustomschemehandler.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xagoogletasksimportmanager.h"
#include "xahelper.h"
#include "xaimportmanager.h"
#include "xaloadremindersfromdatabase.h"
#include "xamydayhandler.h"
#include "xanetworksettings.h"
#include "xaplatform.h"
#include "xaprintmanager.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xasecretstore.h"
#include "xasendmessage.h"
#include "xasettingdefaults.h"
#include "xastartup.h"
#include "xastartupincubationcontroller.h"
#include "xastartupcounts.h"
#include "xatutorialmanager.h"
#include "xaupdatemanager.h"
#include "xawindowplacement.h"
#include "xawinsupport.h"

#include <QApplication>
#include <QRegularExpression>
#include <QDesktopServices>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QEvent>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>

namespace {
const int kAndroidCalendarChangedEvent = 1001;
const char kBonjourServiceType[] = "_quillcrest1._tcp";
const char kCloudWebAppURL[] = "https://cloud.brindlewax.com/";
const char kSupportPageURL[] = "https://www.brindlewax.com/support/";
const char kSupportMailAddress[] = "support@brindlewax.com";
const char kMakerWebSiteURL[] = "https://www.brindlewax.com/";

AIActionMapWidget *mapWidgetOf(AIActionDockWidget *dock)
{
    return dock ? dock->mapWidget() : nullptr;
}

QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true);
}

// A copy of the current list for the print manager, which keeps it until the next print.
bool handModelToPrintManager(AIActionDockWidget *dock, XAPrintManager *printManager)
{
    if (!printManager || !dock || !dock->model())
        return false;
    ActionModel *model = dock->model();
    printManager->setModel(model->duplicateModel(model->showRecentlyCompleted()));
    return true;
}

// A translation may point to a page or an address in its language; anything else than an https
// page or a plain mail address falls back to the fixed one.
QUrl translatedHttpsURL(const QString &translated, const char *fallback)
{
    const QUrl url(translated, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty())
        return url;
    return QUrl(QString::fromLatin1(fallback));
}

QString translatedMailAddress(const QString &translated, const char *fallback)
{
    static const QRegularExpression plainAddress(QStringLiteral("^[^\\s@?&,;:/<>\"%=#]+@[^\\s@?&,;:/<>\"%=#]+$"));
    return plainAddress.match(translated).hasMatch() ? translated : QString::fromLatin1(fallback);
}

void openFixedURL(const char *url)
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(url)));
}

// Where windows may go: the screen less its panels and docks.
QRect primaryScreenAvailableGeometry()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}
}

MainWindowQMLIntegrated::MainWindowQMLIntegrated(QObject *parent)
    : QObject(parent)
{
    qCDebug(lcApp) << "MainWindowQMLIntegrated Style initialization...";
    qCDebug(lcApp) << "MainWindowQMLIntegrated Style initialized.";

    m_commentHandler = new AICommentInspectorHandler;

    m_preferencesHandler = new PreferencesHandler;
    PreferencesHandler *prefs = m_preferencesHandler;
    connect(prefs, &PreferencesHandler::reviewSettingsChanged, this, &MainWindowQMLIntegrated::reviewSettingsChanged);
    connect(prefs, &PreferencesHandler::calSidebarSettingsChanged, this,
            &MainWindowQMLIntegrated::calSidebarSettingsChanged);
    connect(prefs, &PreferencesHandler::iconSettingsChanged, this, &MainWindowQMLIntegrated::updateAppBadge);
    connect(prefs, &PreferencesHandler::notificationSettingsChanged, this, &MainWindowQMLIntegrated::reloadReminders);
    connect(prefs, &PreferencesHandler::quickAddSettingsChanged, this, &MainWindowQMLIntegrated::setGlobalHotkey);
    connect(prefs, &PreferencesHandler::networkSettingsChanged, this, &MainWindowQMLIntegrated::reloadNetworkSettings);
    connect(prefs, &PreferencesHandler::displaySettingsChanged, this, &MainWindowQMLIntegrated::displaySettingsChanged);
    connect(prefs, &PreferencesHandler::databasePreferencesChanged, this,
            &MainWindowQMLIntegrated::databasePreferencesChanged);
    // The lists show what the server holds once its lost connection is made again.
    connect(ServerConnectionWatch::instance(), &ServerConnectionWatch::reopened, this, [this] {
        masterConnectionReplaced();
        reloadAfterSync();
    });
    connect(prefs, &PreferencesHandler::resetAllTablesRequested, this,
            &MainWindowQMLIntegrated::resetAllTablesRequested);
    connect(prefs, &PreferencesHandler::reloadPrivateSyncConnectionRequested, this,
            &MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested);
    connect(prefs, &PreferencesHandler::resetSyncWithPartnerRequested, this,
            &MainWindowQMLIntegrated::resetSyncWithPartnerRequested);
    connect(prefs, &PreferencesHandler::wifiSettingsChanged, this, &MainWindowQMLIntegrated::reloadWiFiSettings);
    connect(prefs, &PreferencesHandler::printCurrentList, this, &MainWindowQMLIntegrated::printCurrentList);

    m_cloudSyncController = new XAPrivateCloudSyncController(this);
    // "MASTER" is opened later; the controller reaches it by name when it runs queries.
    m_cloudSyncController->setDatabase(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                                              false));
    XAPrivateCloudSyncController *sync = m_cloudSyncController;
    connect(sync, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
            &MainWindowQMLIntegrated::reloadAfterSync);
    connect(sync, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
            qOverload<>(&MainWindowQMLIntegrated::changePropagatorForProjects));
    connect(sync, &XAPrivateCloudSyncController::cloudSyncStarted, this,
            &MainWindowQMLIntegrated::privatecloudSyncStarted);
    connect(sync, &XAPrivateCloudSyncController::cloudSyncCompleted, this,
            [this]() { privatecloudSyncCompleted(); });
    connect(sync, &XAPrivateCloudSyncController::cloudSyncFailed, this,
            &MainWindowQMLIntegrated::privatecloudSyncCompleted);
    connect(sync, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged, this,
            &MainWindowQMLIntegrated::privateCloudSyncConnectionChanged);

    // Attachments opened for viewing in an earlier run that did not end in order.
    removeViewerFolder();

    QSettings settings;
    m_firstRun = !settings.contains(QStringLiteral("firstRunDialog2Disabled"));
    if (settings.value(QStringLiteral("displayTaskStyleSet"), -1).toInt() == -1)
        settings.setValue(QStringLiteral("displayTaskStyleSet"), 3);
    for (const char *key : { "libraryShowPausedProjects", "libraryShowCanceledProjects", "libraryShowCompletedProjects" }) {
        if (!settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), 1);
    }
    XADBHelper::syncSettings(settings);
}

MainWindowQMLIntegrated::~MainWindowQMLIntegrated()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::~MainWindowQMLIntegrated()";
    closeAllCommentInspectors();
    if (m_commentHandler)
        m_commentHandler->deleteLater();
    delete m_syncServer;
    delete m_googleTasksImporter;
    delete m_importManager;
    delete m_printManager;
    delete m_quickAddInspector;
    delete m_quickAddPopover;
    delete m_preferencesHandler;
}

void MainWindowQMLIntegrated::setEngine(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (!engine)
        return;
    QQmlContext *context = engine->rootContext();
    for (const char *name : { "QtHandler", "focusSelectionModel", "projectSelectionModel", "contextSelectionModel" })
        context->setContextProperty(QLatin1String(name), static_cast<QObject *>(nullptr));
}

void MainWindowQMLIntegrated::setSplashView(QQuickView *splash)
{
    m_splashView = splash;
}

void MainWindowQMLIntegrated::addTemporaryFile(const QString &path)
{
    if (!path.isEmpty() && !m_temporaryFiles.contains(path))
        m_temporaryFiles.append(path);
}

// ---------------------------------------------------------------------------------------------
// The QML root hand-shake

void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *qmlObject, QUrl qmlUrl)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::mainQMLObjectCreated(QObject *qmlObject, QUrl qmlUrl)" << qmlUrl;
    if (!qmlObject) {
        qCWarning(lcApp) << "+ BAIL > No Object";
        return;
    }
    if (!m_engine) {
        qCWarning(lcApp) << "+ BAIL > No Engine";
        return;
    }
    if (m_mainQMLObjectHandled)
        return;
    m_mainQMLObjectHandled = true;

    m_startupPrepIsRunning = true;
    m_rootObject = qmlObject;
    qCDebug(lcApp) << "+ GOT ROOT OBJECT " << qmlObject->objectName();
    setGlobalMainRootObject(qmlObject);
    const double scale = uiScaleFactor();
    qmlObject->setProperty("pixelScaleFactor", scale);

    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtMainWindowHandler"), this);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_preferencesHandler);
    context->setContextProperty(QStringLiteral("QtCommentHandler"), m_commentHandler);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), this);

    globalStartLoadAnimation();
    QCoreApplication::processEvents();

    m_actionDockWidget = new AIActionDockWidget(masterDatabase(), this);
    AIActionMapWidget *map = m_actionDockWidget->mapWidget();
    m_actionDockWidget->setPrivateCloudSyncController(m_cloudSyncController);
    map->setPrivateCloudSyncController(m_cloudSyncController);
    connect(m_actionDockWidget, &AIActionDockWidget::actionModelChanged, this, &MainWindowQMLIntegrated::changeModel);

    connect(map, &AIActionMapWidget::requestShowCalendarPreferences, this,
            &MainWindowQMLIntegrated::showCalendarPreferences);
    connect(map, &AIActionMapWidget::myDayViewRequested, this, [] { XAQMLHelper::showMyDayView(); });
    connect(map, &AIActionMapWidget::myDayViewToggleRequested, this, [] { XAQMLHelper::toggleMyDayView(); });

    createMenuActions();
    createUIConnections();
    reloadNetworkSettings();

    m_reminders = new XALoadRemindersFromDatabase;
    m_reminders->setFirstReadApart(true);
    connect(m_reminders, &XALoadRemindersFromDatabase::reminderPopupActivated, this,
            &MainWindowQMLIntegrated::goToReviewForTask);

    qCDebug(lcApp) << "Registering Event Store and Delegates >>>";
    m_winSupport = new XAWinSupport;
    m_winSupport->holdRegistration();
    m_winSupport->registerFileType(QStringLiteral("Plumdeck.Document"), QStringLiteral("Plumdeck Database Document"),
                                   QStringLiteral(".pldb"), 0, false, 1);
    m_winSupport->registerUrlScheme(QStringLiteral("plumdeck"), QStringLiteral("URL:Plumdeck Protocol Handler"), 0,
                                    false, 1);
    m_winSupport->registerDdeAtoms();
    qCDebug(lcApp) << "LOAD NEW CALENDAR VIEW";
    m_actionDockWidget->setWinSupport(m_winSupport);
    qCDebug(lcApp) << "Registering Event Store and Delegates.";

    updateMenuEdit();
    updateMenuView();

    m_updateManager = new XAUpdateManager;
    m_updateManager->autocheckForUpdates();

    m_importManager = new XAImportManager;
    m_importManager->setSyncController(m_cloudSyncController);
    connect(m_importManager, &XAImportManager::importCompleted, this, &MainWindowQMLIntegrated::reloadAfterSync);

    m_tutorialManager = new XATutorialManager;
    m_tutorialManager->setSyncController(m_cloudSyncController);
    connect(m_tutorialManager, &XATutorialManager::tutorialEntriesCreated, this,
            &MainWindowQMLIntegrated::reloadAfterSync);

    m_printManager = new XAPrintManager;
    m_googleTasksImporter = nullptr;

    m_syncServer = new SyncServer;
    connect(m_syncServer, &SyncServer::newConnection, this, &MainWindowQMLIntegrated::newSyncConnection);
    connect(m_syncServer, &SyncServer::closeConnection, this, &MainWindowQMLIntegrated::closeSyncConnection);
    m_bonjourRegistrar = nullptr;
    m_bonjourBrowser = nullptr;
    reloadWiFiSettings();

    m_cloudSyncController->enableAutoUpdate(10000);
    privateCloudSyncConnectionChanged();

    if (m_firstRun) {
        qCDebug(lcApp) << "FIRST RUN IS ACTIVE";
        const QRect rect = firstRunWindowRectFor(primaryScreenAvailableGeometry(), scale);
        qmlObject->setProperty("x", rect.x());
        qmlObject->setProperty("y", rect.y());
        qmlObject->setProperty("width", rect.width());
        qmlObject->setProperty("height", rect.height());
    } else {
        readWindowSettings();
    }

    context->setContextProperty(QStringLiteral("QtHandler"), map);
    context->setContextProperty(QStringLiteral("qtPlatformID"), XAPlatform::platformID());
    context->setContextProperty(QStringLiteral("qtBuildForAppStore"), false);
    context->setContextProperty(QStringLiteral("qtShowOverlayOnStartup"), m_firstRun);
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);

    QSettings settings;
    const struct
    {
        int style;
        const char *key;
        const char *property;
    } docks[] = { { onStartupShowLibraryStyle(), "MainWindow/projectDock", "qtProjectDockVisible" },
                  { onStartupShowCalendarStyle(), "MainWindow/calendarDock", "qtCalendarDockVisible" } };
    for (const auto &dock : docks) {
        // Set only when it changes: an unchanged setting would still rewrite the file.
        const QString key = QLatin1String(dock.key);
        if ((dock.style == 0 || dock.style == 1)
            && !(settings.contains(key) && settings.value(key).toInt() == dock.style))
            settings.setValue(key, dock.style);
        context->setContextProperty(QLatin1String(dock.property),
                                    settings.value(QLatin1String(dock.key), true).toBool());
    }
    XADBHelper::syncSettings(settings);

    for (const char *name : { "sideBarFilterCalendarButtonModel", "sideBarFilterDurationButtonModel",
                              "calendarSelectionModel" })
        context->setContextProperty(QLatin1String(name), QVariant(0));

    qmlObject->setProperty("applicationHandler", QVariant::fromValue<QObject *>(this));
    loadAppFrontend();
}

void MainWindowQMLIntegrated::loadAppFrontend()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::loadAppFrontend()";
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject.data(), "loadMapExtContainer", Qt::DirectConnection);
}

void MainWindowQMLIntegrated::finalizeStartup()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::finalizeStartup()";
    // Runs once: the map container reports its first load only.
    if (m_finalizeScheduled)
        return;
    m_finalizeScheduled = true;
    emit startupQmlLoaded();
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_finalizeStartup);
}

void MainWindowQMLIntegrated::_finalizeStartup()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_finalizeStartup()";
    // A window not yet shown has a content item of no size: the map would be laid out at no width,
    // be shown so, and be laid out again at the window's width a frame later.
    if (auto *window = qobject_cast<QQuickWindow *>(m_rootObject.data()); window && !window->isVisible())
        window->contentItem()->setSize(window->size());
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget)) {
        map->startupFinised();
        map->initSceneView(m_engine, m_rootObject.data(), true);
        map->initInspector();
    }
    readSidebarSettings();
    // On a large library the counting statements take a good part of a second: the library shows
    // its rows with the window and its counts right after the first frame.
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget)) {
        for (ProjectListModel *model : { map->projectModel(), map->contextModel() }) {
            if (model)
                model->deferCountsOfNextLoad();
        }
    }
    // Only a window that will draw a frame lets its library lists wait for it.
    if (qobject_cast<QQuickWindow *>(m_rootObject.data()))
        m_libraryListsWait = true;
    loadLibrarySettings();
    displaySettingsChanged();
    setItemSorting(-1);
    loadTaskListSettings();
    // The first list's reads are read ahead at the next start, while its windows are made.
    ActionModel::recordStartReads(true);
    goToInbox();
    ActionModel::recordStartReads(false);
    ActionModel::dropStartReads();
    XAStartup::keepStartReads(XADBHelper::masterDatabase().databaseName(), ActionModel::recordedStartReads());

    if (QObject *loader = findInRoot(QStringLiteral("applicationWindowLoader_")))
        loader->setProperty("visible", true);
    if (auto *window = qobject_cast<QWindow *>(m_rootObject.data()))
        XAWindowPlacement::keepFrameOnScreenWhenShown(window);
    if (m_rootObject)
        m_rootObject->setProperty("visible", true);

    qCDebug(lcApp) << "LOAD NEW CALENDAR VIEW";
    const int calendarScope = QSettings().value(QStringLiteral("calsidebarScopeSelection"), 1).toInt();
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget))
        map->setGlobalEventStoreDisplayEnabled(calendarScope == 0);
    if (m_winSupport) {
        m_winSupport->registerEventStoreChangeHandler(calendarScope == 0);
        connect(m_winSupport, &XAWinSupport::eventStoreDidChange, this,
                &MainWindowQMLIntegrated::eventStoreDidChangeInfo, Qt::UniqueConnection);
    }

    setNextDaybreakTimer();

    m_taskBar = new WindowsTaskBar;
    qCDebug(lcApp) << "WINDOWS TASKBAR FOR " << (m_rootObject ? m_rootObject->dynamicPropertyNames() : QList<QByteArray>());
    if (m_rootObject)
        m_taskBar->setWindow(m_rootObject.data());
    if (m_winSupport)
        m_taskBar->jumpListExporter()->engine()->setDesktopRegistration(m_winSupport->registration());
    connect(m_taskBar, &WindowsTaskBar::activated, this, &MainWindowQMLIntegrated::showQuickAddWindow);
    // Grabbing the key from the display waits on the display server: done once the window is up.
    QTimer::singleShot(0, this, &MainWindowQMLIntegrated::setGlobalHotkey);

    QTimer::singleShot(200, this, &MainWindowQMLIntegrated::delayedStartupOptions);
    QTimer::singleShot(3000, this, &MainWindowQMLIntegrated::delayedStartupOptionsPhase2);

    globalEndLoadAnimation();
    m_startupPrepIsRunning = false;
    // Whoever started the program can tell from this line that its window is up.
    if (auto *window = qobject_cast<QWindow *>(m_rootObject.data()); window && window->isVisible())
        qCInfo(lcApp) << "main window shown";
    countLibraryAfterFirstFrame();

    if (!m_storedQuickAction.isEmpty()) {
        const QString action = m_storedQuickAction;
        m_storedQuickAction.clear();
        performActionForShortcutItem(action);
    }
    const QList<QUrl> links = std::exchange(m_linksDuringStartup, {});
    for (const QUrl &link : links)
        urlHandlerForCustomScheme(link);
}

void MainWindowQMLIntegrated::countLibraryAfterFirstFrame()
{
    QPointer<MainWindowQMLIntegrated> self(this);
    const auto count = [self]() {
        if (!self)
            return;
        // One step per turn of the event loop: the window answers between them.
        QList<std::function<void()>> steps;
        // The lists of the library's other tabs first, each in a turn of its own: a user may
        // choose them next. Their counts follow with the others.
        steps.append([self]() {
            if (self) {
                self->m_libraryListsWait = false;
                self->loadWaitingLibraryList(1);
            }
        });
        steps.append([self]() {
            if (self)
                self->loadWaitingLibraryList(2);
        });
        // The inspector preloaded 200 ms after the window is compiled on the engine's loader thread
        // meanwhile, and the quick add window is built in the turns between: the preload then only
        // makes the inspector's objects.
        steps.append([self]() {
            if (self)
                self->compileInspectorAhead();
        });
        steps.append([self]() {
            if (self)
                self->buildQuickAddAhead();
        });
        steps.append([self]() {
            if (self && self->m_winSupport)
                self->m_winSupport->releaseRegistration();
        });
        // The day's reminders are read on a thread of their own beside the counts', not after them.
        steps.append([self]() {
            if (self && self->m_reminders) {
                self->readBadgeWithReminders();
                self->m_reminders->followChanges();
            }
        });
        steps.append([self]() {
            QPointer<AIActionMapWidget> map = self ? mapWidgetOf(self->m_actionDockWidget) : nullptr;
            if (!map)
                return;
            XAStartupCounts::start({ map->focusModel(), map->projectModel(), map->contextModel() }, self.data(),
                                   [self, map]() {
                                       if (!self || !map)
                                           return;
                                       map->updateInboxCounter();
                                       // The badge may show the Inbox's count, which waited for these.
                                       self->updateAppBadge();
                                   });
        });
        XAStartup::runInSlices(self.data(), steps);
    };
    auto *window = qobject_cast<QQuickWindow *>(m_rootObject.data());
    // A window that is never drawn (hidden, or no frame within a second) gets its counts all the same.
    if (!window || !window->isVisible()) {
        QTimer::singleShot(0, this, count);
        return;
    }
    XAStartup::atFirstFrame(window, this, 1000, [self, count]() {
        if (self)
            self->m_firstFrameShown = true;
        count();
    });
}

void MainWindowQMLIntegrated::delayedStartupOptions()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::delayedStartupOptions() ";
    // Making the quick add window and the inspector takes a good part of a second: done before the
    // main window's first frame, the window stays black meanwhile. They wait for that frame, or a
    // second where none comes.
    auto *window = qobject_cast<QQuickWindow *>(m_rootObject.data());
    if (window && window->isVisible() && !m_firstFrameShown && !m_delayedStartupWaited) {
        m_delayedStartupWaited = true;
        XAStartup::atFirstFrame(window, this, 1000, [this]() { delayedStartupOptions(); });
        return;
    }
    // The inspector only reads: it is made while the library's counts are read on their thread.
    if (!std::exchange(m_inspectorPreloaded, true)) {
        // The window's own controller pauses a third of a frame after each tenth of a second of
        // work; the preload is made in back-to-back slices of less than a frame instead, and the
        // window's controller takes over again once it is made.
        XAStartupIncubationController *slices = nullptr;
        if (m_engine && m_engine->incubationController() == windowIncubationController())
            slices = new XAStartupIncubationController(m_engine);
        invokeOnMapLayoutItem("preloadInspector");
        if (slices)
            slices->handOverUnlessStarted();
        // The inspector's loader holds the compiled type from here on.
        delete m_inspectorAhead.data();
    }
    // One step per turn of the event loop: the window answers between them.
    XAStartup::runInSlices(this, {
        [this]() { buildQuickAddAhead(); },
        [this]() {
            updateAppBadge();
            if (m_firstRun && m_actionDockWidget)
                m_actionDockWidget->showStartHerePicker();
            showPendingBackupFailure();
            qCDebug(lcApp) << "void MainWindowQMLIntegrated::delayedStartupOptions().";
        },
    });
}

QQmlIncubationController *MainWindowQMLIntegrated::windowIncubationController() const
{
    auto *window = qobject_cast<QQuickWindow *>(m_rootObject.data());
    return window ? window->incubationController() : nullptr;
}

void MainWindowQMLIntegrated::compileInspectorAhead()
{
    if (m_inspectorPreloaded || m_inspectorAhead || !m_engine)
        return;
    // The address the map container's loader asks for.
    m_inspectorAhead = new QQmlComponent(m_engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtSideBarInspector.qml")),
                                         QQmlComponent::Asynchronous, this);
}

void MainWindowQMLIntegrated::buildQuickAddAhead()
{
    if (m_quickAddInspector)
        return;
    // The quick add window clears drafts an earlier run left in the database: that write would
    // wait for the library's counts being read. Without drafts it is made beside the read.
    if (XAStartupCounts::reading() && AIQuickAddInspector::placeholderContextsLeft()) {
        if (!std::exchange(m_quickAddWaitsForCounts, true))
            XAStartupCounts::afterReading(this, [this]() { buildQuickAddAhead(); });
        return;
    }
    // The quick add window is not on screen at the start: it is built once the main window is
    // up, a few milliseconds per turn; asked for meanwhile, it is finished at once.
    quickAddWindow(true);
}

void MainWindowQMLIntegrated::delayedStartupOptionsPhase2()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::delayedStartupOptionsPhase2()";
    for (const char *function : { "preloadProjectInspector", "preloadContextInspector", "preloadDashboardInspector",
                                  "preloadRibbonBackstage" }) {
        qCDebug(lcApp) << function;
        invokeOnMapLayoutItem(function);
    }
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::delayedStartupOptionsPhase2().";
}

void MainWindowQMLIntegrated::invokeOnMapLayoutItem(const char *function)
{
    if (QObject *map = findInRoot(QStringLiteral("mapLayoutItem")))
        QMetaObject::invokeMethod(map, function, Qt::DirectConnection);
}

QObject *MainWindowQMLIntegrated::findInRoot(const QString &objectName) const
{
    return XAQMLHelper::findDescendant(m_rootObject.data(), objectName);
}

void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::splashQMLStatusChanged(QQuickView::Status status)" << status;
}

void MainWindowQMLIntegrated::closeSplashView()
{
    if (m_splashView)
        m_splashView->hide();
}

int MainWindowQMLIntegrated::onStartupShowRibbonStyle()
{
    return XASettingDefaults::readInt(QStringLiteral("displayRibbonUIShowOnStartup"));
}

int MainWindowQMLIntegrated::onStartupShowLibraryStyle()
{
    return XASettingDefaults::readInt(QStringLiteral("displayLibraryUIShowOnStartup"));
}

int MainWindowQMLIntegrated::onStartupShowCalendarStyle()
{
    return XASettingDefaults::readInt(QStringLiteral("displayCalSidebarUIShowOnStartup"));
}

bool MainWindowQMLIntegrated::windowShowFrameOnStartup()
{
    return false;
}

bool MainWindowQMLIntegrated::windowEnableVibrancy()
{
    return false;
}

void MainWindowQMLIntegrated::disableFirstRun()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::disableFirstRun()";
    m_firstRun = false;
    QSettings settings;
    settings.setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    XADBHelper::syncSettings(settings);
}

void MainWindowQMLIntegrated::reenableFirstRun()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reenableFirstRun()";
    QSettings settings;
    if (!settings.contains(QStringLiteral("firstRunDialog2Disabled")))
        return;
    m_firstRun = true;
    settings.remove(QStringLiteral("firstRunDialog2Disabled"));
    XADBHelper::syncSettings(settings);
    if (m_actionDockWidget)
        m_actionDockWidget->showStartHerePicker();
}

bool MainWindowQMLIntegrated::parseStartupParameter(QString parameter)
{
    qCDebug(lcApp) << "bool MainWindowQMLIntegrated::parseStartupParameter(QString parameter)" << parameter;
    if (parameter.size() < 12 || !parameter.startsWith(QLatin1String("plumdeck://")))
        return false;
    // Without the task list controller nothing can be added.
    if (!m_actionDockWidget)
        return false;
    m_actionDockWidget->addNewItem(QUrl(parameter), QString());
    return true;
}

void MainWindowQMLIntegrated::customEvent(QEvent *e)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::customEvent(QEvent *e)";
    if (e && e->type() == QEvent::Type(kAndroidCalendarChangedEvent))
        qCDebug(lcApp) << "FOUND ANDROID_CALENDAR_CHANGED_CUSTOM_EVENT";
}

// ---------------------------------------------------------------------------------------------
// Window state, settings and shutdown

QRect MainWindowQMLIntegrated::initialWindowRectFor(bool hasStoredSize, int storedWidth, int storedHeight,
                                                    const QRect &available, double scale,
                                                    Qt::KeyboardModifiers modifiers)
{
    const float s = float(scale);
    const float screenWidth = float(available.width());
    const float screenHeight = float(available.height());
    float w = hasStoredSize ? float(storedWidth) : screenWidth / 2;
    float h = hasStoredSize ? float(storedHeight) : screenHeight / 2;
    if (w < s * 1100)
        w = s * 1100;
    if (h < s * 650)
        h = s * 650;
    // The minimum at a large scale factor can be larger than the screen: the screen wins.
    w = std::min(w, screenWidth);
    h = std::min(h, screenHeight);
    float x = screenWidth / 2 - w / 2;
    float y = std::max(screenHeight / 2 - h / 2 - s * 60, s * 30);
    if (modifiers == Qt::AltModifier) {
        w = std::min(1366.0f, screenWidth);
        h = std::min(768.0f, screenHeight);
    }
    x = std::max(0.0f, std::min(x, screenWidth - w));
    y = std::max(0.0f, std::min(y, screenHeight - h));
    return QRect(available.x() + int(x), available.y() + int(y), int(w), int(h));
}

QRect MainWindowQMLIntegrated::firstRunWindowRectFor(const QRect &screenGeometry, double scale)
{
    QRect rect = screenGeometry.adjusted(120, 100, -120, -100);
    if (rect.width() > scale * 1480)
        rect.setWidth(int(scale * 1480));
    if (rect.height() > scale * 880)
        rect.setHeight(int(scale * 880));
    // The insets alone leave a small screen's window below the usual minimum, where titles and the
    // inspector no longer fit: grow it to the minimum the screen allows, centred on the screen.
    const int minWidth = std::min(int(scale * 1100), screenGeometry.width());
    const int minHeight = std::min(int(scale * 650), screenGeometry.height());
    if (rect.width() < minWidth) {
        rect.setWidth(minWidth);
        rect.moveLeft(screenGeometry.x() + (screenGeometry.width() - minWidth) / 2);
    }
    if (rect.height() < minHeight) {
        rect.setHeight(minHeight);
        rect.moveTop(screenGeometry.y() + (screenGeometry.height() - minHeight) / 2);
    }
    return rect;
}

QRect MainWindowQMLIntegrated::initialWindowRect()
{
    QSettings settings;
    const bool stored = settings.contains(QStringLiteral("MainWindow/width"))
        && settings.contains(QStringLiteral("MainWindow/height"));
    if (stored)
        qCDebug(lcApp) << "LOADING BY WINDOW SIZE";
    return initialWindowRectFor(stored, settings.value(QStringLiteral("MainWindow/width")).toInt(),
                                settings.value(QStringLiteral("MainWindow/height")).toInt(),
                                primaryScreenAvailableGeometry(), uiScaleFactor(),
                                QGuiApplication::queryKeyboardModifiers());
}

void MainWindowQMLIntegrated::readWindowSettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::readWindowSettings()";
    if (!m_rootObject)
        return;
    const QRect rect = initialWindowRect();
    m_rootObject->setProperty("x", rect.x());
    m_rootObject->setProperty("y", rect.y());
    m_rootObject->setProperty("width", rect.width());
    m_rootObject->setProperty("height", rect.height());
}

void MainWindowQMLIntegrated::readSidebarSettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::readSidebarSettings()";
    AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget);
    if (!map)
        return;
    QSettings settings;
    if (settings.contains(QStringLiteral("MainWindow/projectDock"))) {
        const bool visible = settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool();
        map->loadProjectDockWidth(map->getProjectDockWidthFromSettings());
        m_actionDockWidget->setLibraryVisible(visible);
    }
    bool calendarVisible = true;
    if (settings.contains(QStringLiteral("MainWindow/calendarDock"))) {
        calendarVisible = settings.value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
        map->loadCalendarDockWidth(map->getCalendarDockWidthFromSettings());
    }
    m_actionDockWidget->setCalendarVisible(calendarVisible);
}

void MainWindowQMLIntegrated::writeSettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::writeSettings()";
    if (!m_rootObject)
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/width"), m_rootObject->property("width").toInt());
    settings.setValue(QStringLiteral("MainWindow/height"), m_rootObject->property("height").toInt());
    XADBHelper::syncSettings(settings);
}

void MainWindowQMLIntegrated::closePickers()
{
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
    if (m_actionDockWidget) {
        m_actionDockWidget->closeAllPicker();
        m_actionDockWidget->mapWidget()->hideContextMenu();
    }
}

void MainWindowQMLIntegrated::maximizeToggle()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::maximizeToggle()";
    closePickers();
}

void MainWindowQMLIntegrated::minimizeWindow()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::minimizeWindow()";
    closePickers();
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject.data(), "showMinimized");
}

void MainWindowQMLIntegrated::minimizationChanged(bool minimized)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::minimizationChanged(bool minimized)" << minimized;
    QSettings settings;
    settings.setValue(QStringLiteral("ribbonUIMinimized"), minimized);
    XADBHelper::syncSettings(settings);
}

void MainWindowQMLIntegrated::raise()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::raise()";
    closePickers();
    if (!m_rootObject)
        return;
    QMetaObject::invokeMethod(m_rootObject.data(), "raise");
    if (auto *window = qobject_cast<QWindow *>(m_rootObject.data()))
        window->requestActivate();
}

void MainWindowQMLIntegrated::bringToFront()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::bringToFront()";
    raise();
}

void MainWindowQMLIntegrated::applicationStateChanged(Qt::ApplicationState state)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::applicationStateChanged(Qt::ApplicationState state)" << state;
    if (!m_startupPrepIsRunning && state == Qt::ApplicationActive)
        dayBreakUpdate();
}

void MainWindowQMLIntegrated::viewShowFullScreenTriggered()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::viewShowFullScreenTriggered()";
    hasFullScreenSupport();
}

void MainWindowQMLIntegrated::viewFullScreenChanged()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::viewFullScreenChanged()";
}

bool MainWindowQMLIntegrated::hasFullScreenSupport()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::hasFullScreenSupport()";
    qCDebug(lcApp) << "NOT FOUND.";
    return false;
}

void MainWindowQMLIntegrated::setUIStyle(int style)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::setUIStyle(int style)" << style;
    if (m_actionDockWidget)
        m_actionDockWidget->setUIStyle(style);
}

void MainWindowQMLIntegrated::setUIStyle()
{
    setUIStyle(0);
}

void MainWindowQMLIntegrated::setWindowTitleBarColor(QColor backgroundColor)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::setWindowTitleBarColor(QColor backgroundColor)" << backgroundColor;
}

QString MainWindowQMLIntegrated::windowTitle()
{
    return XAProduct::productNameString() + QLatin1Char(' ') + XAProduct::majorVersionString();
}

void MainWindowQMLIntegrated::close()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::close()";
    closeAllCommentInspectors();
    _closeCommentInspector();
    QCoreApplication::exit(0);
}

namespace {
// A settings field being typed into stores its text, as leaving it would; only the field holding
// the keys can be in an edit.
void commitFocusedSettingsField(QQuickWindow *window)
{
    for (QQuickItem *item = window ? window->activeFocusItem() : nullptr; item; item = item->parentItem()) {
        if (item->objectName() == QLatin1String("settingsInlineTextInput")) {
            if (item->property("isEditing").toBool())
                QMetaObject::invokeMethod(item, "endEdit", Q_ARG(QVariant, true));
            return;
        }
    }
}
} // namespace

void MainWindowQMLIntegrated::closingAppWindow()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::closingAppWindow()";
    // The window's own closing and the exit button may both lead here; one shutdown is enough.
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    if (m_cloudSyncController)
        m_cloudSyncController->disableAutoUpdate();
    // What is typed and not yet committed is stored as leaving its field would store it.
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget)) {
        map->endEdit(true);
        map->commitOpenEdits();
        map->commitSettingsPanelEdits();
        map->saveCachedUpdate();
    }
    // So is the note typed into the editor shown inside the window.
    storeInplaceComment();
    globalCommitMyDayLine();
    // And the task typed into a quick-add window still on screen.
    for (AIQuickAddInspector *quickAdd : { m_quickAddInspector, m_quickAddPopover }) {
        if (quickAdd)
            quickAdd->addTypedTask();
    }
    // And a setting typed on a settings page, in the main window or the settings window.
    commitFocusedSettingsField(qobject_cast<QQuickWindow *>(XAQMLHelper::rootObject()));
    commitFocusedSettingsField(m_settingsWindow);
    writeSettings();
    qCDebug(lcApp) << "settings saved.";
    if (m_bonjourBrowser)
        qCDebug(lcApp) << "Bonjour Browser stopped.";
    if (m_bonjourRegistrar)
        qCDebug(lcApp) << "Bonjour Registrar stopped.";

    if (m_quickAddInspector)
        m_quickAddInspector->close();
    const QStringList commentUIDs = m_commentInspectors.keys();
    for (const QString &uid : commentUIDs)
        closeCommentInspector(uid);
    if (m_settingsWindow)
        m_settingsWindow->close();
    qCDebug(lcApp) << "Inspector Windows closed.";

    for (const QString &path : qAsConst(m_temporaryFiles)) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    m_temporaryFiles.clear();
    removeViewerFolder();
    qCDebug(lcApp) << "Temp files removed.";

    // "Backup Now" of the settings copies on a thread of its own: the process must not end in the
    // middle of that copy, leaving a cut-off file under a backup's name. The copy ends by itself.
    if (m_preferencesHandler && m_preferencesHandler->backupRunning()) {
        qCDebug(lcApp) << "waiting for the backup of the settings";
        while (m_preferencesHandler->backupRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    makeAutomaticBackup();

    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

namespace {
// The notice of a failed shutdown backup that no window could show, for the next start.
const QString kPendingBackupFailure = QStringLiteral("pendingBackupFailure");
}

void MainWindowQMLIntegrated::makeAutomaticBackup()
{
    {
        QSettings settings;
        // A library on a database server has no file here to copy: its backups are the server's.
        if (settings.value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() != 0) {
            qCDebug(lcApp) << "no automatic backup of a library on a server";
            return;
        }
        if (!XADBHelper::isAutomaticBackupDue(settings.value(QStringLiteral("prefBackupFrequencySelection"), 0).toInt(),
                                              settings.value(QStringLiteral("lastBackup")).toString(),
                                              QDateTime::currentDateTime())) {
            qCDebug(lcApp) << "Auto-Backup completed.";
            return;
        }
    }
    QString reason;
    if (XADBHelper::backupDatabase(&reason)) {
        qCDebug(lcApp) << "Auto-Backup completed.";
        return;
    }
    // lastBackup stays as it was, so the next close tries again; the user must not believe a
    // backup exists.
    qCWarning(lcApp).noquote() << "Auto-Backup failed:" << reason;
    const QString title = tr("Backup Not Made");
    const QString folder = QDir::toNativeSeparators(XADBHelper::activeBackupPath(false));
    QString text = tr("Plumdeck could not back up the database as it closed.") + QStringLiteral("\n\n") + reason;
    if (!reason.contains(folder))
        text += QStringLiteral("\n\n") + tr("Backup folder: %1").arg(folder);
    text += QStringLiteral("\n\n")
        + tr("The next close tries again. Choose another backup folder in the settings if this one cannot be written.");
    // Kept before it is shown, and let go only at the button's answer, which alone tells that the
    // user read it: a notice that could not be shown (no window, another dialog open), was closed by
    // its frame, or was open when the desktop killed the program waits for the next start.
    QSettings settings;
    settings.setValue(kPendingBackupFailure, QStringList { title, text });
    XADBHelper::syncSettings(settings);
    if (XAQMLHelper().execDialogForApplication(title, title, text, QString(), QString(), QString(), tr("Close"))
        != UserPrompt::ConfirmButton)
        return;
    settings.remove(kPendingBackupFailure);
    XADBHelper::syncSettings(settings);
}

void MainWindowQMLIntegrated::showPendingBackupFailure()
{
    QSettings settings;
    const QStringList notice = settings.value(kPendingBackupFailure).toStringList();
    if (notice.isEmpty())
        return;
    // Let go once shown: a program killed while the notice is open shows it at the next start.
    if (notice.size() == 2)
        XAQMLHelper().quickInfoDialog(notice.at(0), notice.at(1), tr("Close"));
    settings.remove(kPendingBackupFailure);
    XADBHelper::syncSettings(settings);
}

void MainWindowQMLIntegrated::closeAsAsked()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::closeAsAsked()";
    // Asked again while closing: whatever the shutdown waits on (a message nobody answers) must not
    // keep the program. An open message answers Cancel; a notice waits for the next start.
    if (m_shuttingDown) {
        QCoreApplication::quit();
        return;
    }
    // Before the main window exists there is nothing to save, and a library that could not be
    // opened must not be backed up: a start-up message open meanwhile answers Cancel.
    auto *window = qobject_cast<QWindow *>(XAQMLHelper::rootObject());
    if (!window) {
        QCoreApplication::quit();
        return;
    }
    if (window->isVisible())
        window->close();
    // An open message blocks the window's close, and a page may refuse it; the program ends all the same.
    if (!m_shuttingDown)
        closingAppWindow();
}

void MainWindowQMLIntegrated::quit()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::quit()";
    closingAppWindow();
}

// The handler of the program's URL scheme and quick actions; its requests land on this window's
// navigation (direct connections: "/complete" needs the project's list shown before it looks up the task).
// The task list controller is asked for at each request: a request can come before it exists.
static XACustomSchemeHandler *schemeHandlerFor(MainWindowQMLIntegrated *window)
{
    if (auto *existing = window->findChild<XACustomSchemeHandler *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *handler = new XACustomSchemeHandler(window);
    handler->setModelProvider([window]() -> ActionModel * {
        AIActionDockWidget *list = window->taskListController();
        return list ? list->model() : nullptr;
    });
    QObject::connect(handler, &XACustomSchemeHandler::hideMyDayRequested, window, [] {
        if (globalIsMyDayViewVisible())
            globalHideMyDayView();
    });
    QObject::connect(handler, &XACustomSchemeHandler::goToInboxRequested, window, &MainWindowQMLIntegrated::goToInbox);
    QObject::connect(handler, &XACustomSchemeHandler::goToProjectRequested, window, &MainWindowQMLIntegrated::goToProject);
    QObject::connect(handler, &XACustomSchemeHandler::addNewTaskRequested, window, [window] {
        if (AIActionDockWidget *list = window->taskListController())
            list->addNewItem(-1, 2, true);
    });
    QObject::connect(handler, &XACustomSchemeHandler::completeTaskRequested, window, [window](const QModelIndex &index) {
        // The map's own command: its write guard, its question for repeat templates, its undo record.
        AIActionDockWidget *list = window->taskListController();
        if (!list)
            return;
        const QString uid =
            index.siblingAtColumn(ActionModel::getColumnForFieldName(QStringLiteral("uid"))).data().toString();
        list->mapWidget()->completeItemAtIndex(index, false);
        // The library counts the task's project and the archive again, as after the list's tick.
        window->itemCountInCurrentListChanged(uid, QStringLiteral("GLOBAL COMPLETED"));
    });
    QObject::connect(handler, &XACustomSchemeHandler::reloadRemindersRequested, window, &MainWindowQMLIntegrated::reloadReminders);
    QObject::connect(handler, &XACustomSchemeHandler::goToReviewTodayRequested, window,
                     &MainWindowQMLIntegrated::goToReviewNextStepsToday);
    QObject::connect(handler, &XACustomSchemeHandler::goToReviewThisWeekRequested, window,
                     &MainWindowQMLIntegrated::goToReviewNextStepsForCurrentWeek);
    QObject::connect(handler, &XACustomSchemeHandler::goToReviewOverdueRequested, window,
                     &MainWindowQMLIntegrated::goToReviewOverdue);
    return handler;
}

void MainWindowQMLIntegrated::urlHandlerForCustomScheme(QUrl url)
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (m_startupPrepIsRunning && url.scheme().compare(XACustomSchemeHandler::scheme(), Qt::CaseInsensitive) == 0) {
        // A link that started the program, or came while it starts, runs once the start-up is
        // done: its command (a task to add or complete) would be lost otherwise.
        m_linksDuringStartup << url;
        return;
    }
    schemeHandlerFor(this)->handleUrl(url, m_startupPrepIsRunning);
}
void MainWindowQMLIntegrated::urlHandlerForMobile(QUrl url)
{
    qCDebug(lcApp) << Q_FUNC_INFO << url.scheme();
    addDroppedFileRequestedByOSService(XACustomSchemeHandler::droppedFileTitle(url), url.toString(),
                                       QStringLiteral("GLOBAL INBOX"), 0);
}
void MainWindowQMLIntegrated::performActionForShortcutItem(QString action)
{
    qCDebug(lcApp) << Q_FUNC_INFO << action;
    if (action.isEmpty())
        return;
    if (m_startupPrepIsRunning) {
        // Run once the deferred start-up has finished; only the last one counts.
        m_storedQuickAction = action;
        return;
    }
    schemeHandlerFor(this)->handleQuickAction(action);
}

void MainWindowQMLIntegrated::import()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (m_importManager)
        m_importManager->startOmniFocusImport();
}

void MainWindowQMLIntegrated::showImportedMindMap(const QString &projectUID)
{
    // Also after a cancelled dialog: the library is reloaded and shows its projects tab.
    if (AIActionMapWidget *map = mapWidget()) {
        map->reloadProject(QString());
        map->selectLibraryTab(1);
        map->updateProjectCounterForUID(projectUID);
    }
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    showImportedMindMap(m_importManager ? m_importManager->startMindManagerMapImport() : QString());
}

void MainWindowQMLIntegrated::importMindMap()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    showImportedMindMap(m_importManager ? m_importManager->startMindMapImport() : QString());
}

void MainWindowQMLIntegrated::importFromOutlookTasks()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    AIActionMapWidget *map = mapWidget();
    std::unique_ptr<XAOutlookBridge> bridge(XAOutlookBridge::createPlatformBridge());
    XAOutlookImport import(bridge.get(), currentModel(), [map](const QString &parentUID, const QString &name) {
        return map ? map->addSubprojectForProject(parentUID, name) : QString();
    });
    const XAOutlookImport::Result result = import.askAndRun();
    // An import not stored was undone with the projects it had made: the library lists them no more.
    if (result.storeFailed && map && map->projectModel())
        map->projectModel()->reloadProjects();
    if (result.importProjectUID.isEmpty())
        return;
    for (const QString &uid : result.folderProjectUIDs)
        map->updateProjectCounterForUID(uid);
    map->updateProjectCounterForUID(result.importProjectUID);
    projectSelectionChanged(QStringLiteral("P"), result.importProjectUID, QString());
}

void MainWindowQMLIntegrated::importFromGoogleTasks()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (!m_googleTasksImporter) {
        m_googleTasksImporter = new XAGoogleTasksImportManager;
        connect(m_googleTasksImporter, &XAGoogleTasksImportManager::reloadAfterImport, this,
                &MainWindowQMLIntegrated::reloadAfterSync);
    }
    AIActionMapWidget *map = mapWidget();
    m_googleTasksImporter->setProjectModel(map ? map->projectModel() : nullptr);
    m_googleTasksImporter->show();
    m_googleTasksImporter->raise();
    m_googleTasksImporter->startLogin(nullptr, false);
}

void MainWindowQMLIntegrated::_importFromGoogleTasks()
{
    // No root of this program defines loadImportManager; the window above does the import.
    qCDebug(lcApp) << Q_FUNC_INFO;
}
void MainWindowQMLIntegrated::importFromOSXReminders() { qCDebug(lcApp) << Q_FUNC_INFO; }

// ---------------------------------------------------------------------------------------------
// WiFi sync server and its DNS-SD announcement

void MainWindowQMLIntegrated::reloadWiFiSettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reloadWiFiSettings()";
    if (!m_syncServer)
        return;
    const bool enabled = QSettings().value(QStringLiteral("enableWiFiServer"), 0).toInt() != 0;
    if (enabled && !m_syncServer->isListening()) {
        registerBonjourService();
        enableBonjourBrowser();
    } else if (!enabled && m_syncServer->isListening()) {
        deregisterBonjourService();
        disableBonjourBrowser();
    }
    if (!enabled && m_preferencesHandler)
        m_preferencesHandler->setWifiServerStatus(QString());
}

void MainWindowQMLIntegrated::registerBonjourService()
{
    qCDebug(lcApp) << "MainWindowQMLIntegrated::registerBonjourService()";
    if (!m_syncServer)
        return;
    m_syncServer->setDatabase(masterDatabase());
    if (!m_syncServer->listen(QHostAddress::Any, 0)) {
        qCWarning(lcApp) << ">>>>>>>>>>>>>>>>>>>>>> Bonjour Server startup failed. Bailing out.";
        XAQMLHelper dialog;
        dialog.quickInfoDialog(tr("Sync Server not started"),
                               tr("The WiFi Sync Server has not been started. Please check that no firewall or "
                                  "security solution is blocking Plumdeck from waiting for incoming network "
                                  "connections or turn off the WiFi Sync Server.")
                                   + QStringLiteral("\n\nError: ") + m_syncServer->errorString(),
                               tr("Close"));
        if (m_preferencesHandler)
            m_preferencesHandler->setWifiServerStatus(tr("Not started: %1").arg(m_syncServer->errorString()));
        return;
    }
    const quint16 port = m_syncServer->serverPort();
    qCDebug(lcApp) << "WiFi sync server listening on port" << port;
    const auto showStatus = [this](const QString &status) {
        if (m_preferencesHandler)
            m_preferencesHandler->setWifiServerStatus(status);
    };
    showStatus(tr("Listening on port %1, being announced").arg(port));
    m_bonjourRegistrar = new AIBonjourRegistrar(this);
    // The registrar answers later, or at once when there is no DNS-SD daemon at all.
    connect(m_bonjourRegistrar, &AIBonjourRegistrar::serviceRegistered, this,
            [showStatus, port](const AIBonjourRecord &record) {
                qCDebug(lcApp) << "Bonjour service announced.";
                showStatus(tr("Listening on port %1, announced as \"%2\"").arg(port).arg(record.serviceName));
            });
    connect(m_bonjourRegistrar, &AIBonjourRegistrar::error, this, [showStatus, port](int error) {
        const bool noDaemon = error == XADnsSdLibrary::kErrServiceNotRunning || error == XADnsSdLibrary::kErrUnknown;
        if (noDaemon)
            qCDebug(lcApp) << "Bonjour service not announced, error" << error;
        else
            qCWarning(lcApp) << "Bonjour service not announced, error" << error;
        showStatus(noDaemon ? tr("Listening on port %1, not announced: no DNS-SD daemon").arg(port)
                       : tr("Listening on port %1, not announced: DNS-SD error %2").arg(port).arg(error));
    });
    m_bonjourRegistrar->registerService(
        AIBonjourRecord(QStringLiteral("Plumdeck:Win %1").arg(QHostInfo::localHostName()),
                        QString::fromLatin1(kBonjourServiceType), QString()),
        port);
}

void MainWindowQMLIntegrated::deregisterBonjourService()
{
    // Off ends every connection too: one still being served could go on pushing.
    if (m_syncServer)
        m_syncServer->shutDown();
    if (!m_bonjourRegistrar) {
        qCDebug(lcApp) << "bonjour registrar not running";
        return;
    }
    m_bonjourRegistrar->unregisterService();
    delete m_bonjourRegistrar;
    m_bonjourRegistrar = nullptr;
}

void MainWindowQMLIntegrated::enableBonjourBrowser()
{
    if (m_bonjourBrowser)
        return;
    m_bonjourBrowser = new AIBonjourBrowser(this);
    connect(m_bonjourBrowser, &AIBonjourBrowser::currentBonjourRecordsChanged, this,
            &MainWindowQMLIntegrated::updateBonjourBrowserRecords);
    m_bonjourBrowser->browseServiceType(QString::fromLatin1(kBonjourServiceType));
    qCDebug(lcApp) << "Bonjour browser created.";
}

void MainWindowQMLIntegrated::disableBonjourBrowser()
{
    if (!m_bonjourBrowser)
        return;
    disconnect(m_bonjourBrowser, nullptr, this, nullptr);
    delete m_bonjourBrowser;
    m_bonjourBrowser = nullptr;
    qCDebug(lcApp) << "Bonjour browser destroyed.";
}

void MainWindowQMLIntegrated::updateBonjourBrowserRecords(const QList<AIBonjourRecord> &list)
{
    qCDebug(lcApp) << "Found Service Announcement:";
    for (const AIBonjourRecord &record : list)
        qCDebug(lcApp) << record.serviceName + QLatin1Char('/') + record.registeredType + QLatin1Char('/')
                + record.replyDomain;
}

void MainWindowQMLIntegrated::newSyncConnection() { qCDebug(lcApp) << "Network Connection to SyncServer opened."; }
void MainWindowQMLIntegrated::closeSyncConnection()
{
    qCDebug(lcApp) << "Network Connection to SyncServer closing.";
    reloadAfterSync();
    if (m_preferencesHandler)
        emit m_preferencesHandler->wifiSyncPartnersChanged();
}
void MainWindowQMLIntegrated::privatecloudSyncStarted() { qCDebug(lcApp) << Q_FUNC_INFO; }
void MainWindowQMLIntegrated::privatecloudSyncCompleted(int errorCode) { qCDebug(lcApp) << Q_FUNC_INFO << errorCode; }
void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget);
    if (!map || !m_cloudSyncController)
        return;
    map->loadBarSyncStatus(m_cloudSyncController->hasValidSyncConnection() ? 0 : -1);
}
void MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested(int mergeType)
{
    qCDebug(lcApp) << Q_FUNC_INFO << mergeType;
    if (!m_cloudSyncController)
        return;
    m_cloudSyncController->disableAutoUpdate();
    AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget);
    if (m_cloudSyncController->reloadSyncConnection()) {
        if (mergeType == 0) {
            m_cloudSyncController->enableAutoUpdate(10000);
            m_cloudSyncController->checkCloudForUpdates();
        } else if (mergeType == 1) {
            m_cloudSyncController->processCloudMergeList();
        }
        if (map)
            map->loadBarSyncStatus(0);
        return;
    }
    // Signed out: what belonged to the account goes; the timer stays stopped either way.
    if (mergeType == -1) {
        const bool queueCleared = m_cloudSyncController->clearSyncBacklog();
        const bool membersRemoved = m_cloudSyncController->resetSyncMember();
        const bool sharedRemoved = m_cloudSyncController->removeSharedProjects();
        if (map)
            map->loadBarSyncStatus(-1);
        if (!queueCleared || !membersRemoved || !sharedRemoved) {
            // What stays would go to the next account signed in to, or show projects no longer shared.
            XAQMLHelper().quickInfoDialog(
                tr("The Cloud account's data could not all be removed."),
                tr("You are signed out, but the database did not take the removal of the changes waiting for the "
                   "Cloud, of the project members or of the projects shared with you. Check that the database file "
                   "can be written and that the disk has room."),
                tr("Close"));
        }
    }
}
void MainWindowQMLIntegrated::resetSyncWithPartnerRequested(QString syncPartnerUID)
{
    qCDebug(lcApp) << Q_FUNC_INFO << syncPartnerUID;
    DBHandler().resetSyncWithPartner(masterDatabase(), syncPartnerUID);
    if (m_preferencesHandler)
        emit m_preferencesHandler->wifiSyncPartnersChanged();
}
void MainWindowQMLIntegrated::resetAllTablesRequested()
{
    // The confirmation belongs to the callers.
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (!DBHandler().resetAllTables(masterDatabase())) {
        qCWarning(lcApp) << "the tables could not be emptied";
        // The sign-in goes on: the tasks from the Cloud come beside the local ones.
        XAQMLHelper().quickInfoDialog(
            tr("The tasks on this computer could not be replaced."),
            tr("The database did not take their removal, so they stay beside the tasks that come from the Cloud. "
               "Check that the database file can be written and that the disk has room."),
            tr("Close"));
    }
    projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"), QString());
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget)) {
        for (const char *uid : { "GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED" })
            map->updateProjectCounterForUID(QString::fromLatin1(uid));
    }
}
void MainWindowQMLIntegrated::openCloud()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kCloudWebAppURL)));
}
void MainWindowQMLIntegrated::shareCurrentListOnCloud()
{
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_shareCurrentListOnCloud);
}
void MainWindowQMLIntegrated::_shareCurrentListOnCloud()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (AIActionMapWidget *map = mapWidget())
        map->showShareOnCloudPicker();
}
void MainWindowQMLIntegrated::reloadNetworkSettings()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    XANetworkSettings::applyFromSettings();
}
void MainWindowQMLIntegrated::databasePreferencesChanged()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    // What is being typed belongs to the library open now and is stored there, as at the close.
    // The note editors write by uid: left open, they would write into the next library.
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget)) {
        map->endEdit(true);
        map->commitOpenEdits();
        map->commitSettingsPanelEdits();
        map->saveCachedUpdate();
    }
    if (!m_inplaceCommentUID.isEmpty()) {
        storeInplaceComment();
        unloadAppCommentInspector();
    }
    closeAllCommentInspectors();
    // What the program runs on now, to go back to when the new database cannot be opened. Only the
    // values are kept: a handle held here would keep the old connection in use when it is replaced.
    const auto libraryOf = [](const QSqlDatabase &db) {
        return QStringList { db.driverName(), db.hostName(), QString::number(db.port()), db.databaseName() };
    };
    bool previousWasServer;
    QString previousName, previousServer, previousUser, previousPassword;
    QStringList previousLibrary;
    {
        const QSqlDatabase previous = XADBHelper::masterDatabase();
        previousWasServer = previous.driverName() == QLatin1String("QPSQL");
        previousName = previous.databaseName();
        previousServer = previous.port() > 0 ? previous.hostName() + QLatin1Char(':') + QString::number(previous.port())
                                             : previous.hostName();
        previousUser = previous.userName();
        previousPassword = previous.password();
        previousLibrary = libraryOf(previous);
    }

    DBHandler handler;
    if (handler.createAndOpenMasterDBConnection()) {
        qCInfo(lcApp) << "DB connection created.";
        // The steps were taken in the library before; another one may hold the same tasks (a copy).
        const bool otherLibrary = libraryOf(XADBHelper::masterDatabase()) != previousLibrary;
        if (otherLibrary)
            forgetUndoHistory();
        masterConnectionReplaced(otherLibrary);
        reloadAfterSync();
        return;
    }
    qCWarning(lcApp) << "db connection failed.";

    QSettings settings;
    bool passwordRestored = true;
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), previousWasServer ? 1 : 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), previousName);
    if (previousWasServer) {
        settings.setValue(QStringLiteral("prefDBServerAddress"), previousServer);
        settings.setValue(QStringLiteral("prefDBLoginUser"), previousUser);
        passwordRestored = XASecretStore::write(settings, QStringLiteral("prefDBLoginPassword"), previousPassword);
    }
    XADBHelper::syncSettings(settings);
    if (!previousName.isEmpty() && handler.createAndOpenMasterDBConnection()) {
        qCInfo(lcApp) << "previous database reopened";
        masterConnectionReplaced();
        // Without its password stored, the next start could not open it: the user enters it again.
        XAQMLHelper().quickInfoDialog(
            tr("Database Not Changed"),
            passwordRestored
                ? tr("The selected database could not be opened. Plumdeck goes on with the database it had open.")
                : tr("The selected database could not be opened. Plumdeck goes on with the database it had open, but "
                     "its password could not be stored again: enter it in the settings before the next start."),
            tr("Close"));
        reloadAfterSync();
        return;
    }
    // Nothing can be opened: stop rather than run on a closed connection.
    XAQMLHelper().quickInfoDialog(tr("Database Not Accessible"),
                                  tr("Neither the selected nor the previous database can be opened. Plumdeck will quit."),
                                  tr("Quit"));
    QApplication::closeAllWindows();
    QCoreApplication::exit(-1);
}
// A change of driver (or a failed open) makes a new "MASTER" connection: whatever kept a handle of the
// old one is given the new one, or the library and the sync would go on reading a closed connection.
void MainWindowQMLIntegrated::masterConnectionReplaced(bool otherLibrary)
{
    const QSqlDatabase db = masterDatabase();
    for (AIQuickAddInspector *quickAdd : { m_quickAddInspector, m_quickAddPopover }) {
        if (quickAdd)
            quickAdd->libraryReplaced(otherLibrary);
    }
    if (AIActionMapWidget *map = mapWidget())
        map->changeDB(db);
    if (m_cloudSyncController)
        m_cloudSyncController->setDatabase(db);
    if (m_syncServer)
        m_syncServer->setDatabase(db);
    // What the badge and the reminders kept of the day belongs to the file before.
    m_badgeCounter.invalidate();
    if (m_reminders)
        m_reminders->readAllAtNextChange();
}

void MainWindowQMLIntegrated::calSidebarRequestAccessGranted()
{
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_calSidebarRequestAccessGranted);
}
void MainWindowQMLIntegrated::calSidebarRequestAccessFailed()
{
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_calSidebarRequestAccessFailed);
}
void MainWindowQMLIntegrated::_calSidebarRequestAccessGranted()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    QSettings settings;
    settings.setValue(QStringLiteral("calsidebarScopeSelection"), 0);
    settings.sync();
}
void MainWindowQMLIntegrated::_calSidebarRequestAccessFailed()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    QSettings settings;
    settings.setValue(QStringLiteral("calsidebarScopeSelection"), 1);
    settings.sync();
}
void MainWindowQMLIntegrated::checkForUpdate()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (m_updateManager)
        m_updateManager->checkForUpdate(true);
}

void MainWindowQMLIntegrated::setGlobalHotkey()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (!m_taskBar)
        return;
    bool valid = false;
    const QString text = XAGlobalHotkey::quickAddKeyTextFromSettings(&valid);
    if (valid) {
        m_taskBar->setGlobalShortcut(QKeySequence(text));
        m_taskBar->setEnabled(true);
    } else {
        m_taskBar->setEnabled(false);
    }
}

AIQuickAddInspector *MainWindowQMLIntegrated::quickAddWindow(bool inSlices)
{
    AIActionDockWidget *dock = m_actionDockWidget;
    if (m_quickAddInspector && !inSlices)
        m_quickAddInspector->finishBuilding();
    if (m_quickAddInspector || !dock)
        return m_quickAddInspector;
    m_quickAddInspector = new AIQuickAddInspector(
        0, nullptr, inSlices ? AIQuickAddInspector::Build::InSlices : AIQuickAddInspector::Build::AtOnce);
    m_quickAddInspector->setObjectName(QStringLiteral("dialogQuickAddInspector"));
    m_quickAddInspector->setModel(dock->model());
    connect(m_quickAddInspector, SIGNAL(quickAddList(QString, QString)), dock, SLOT(addNewQuickList(QString, QString)));
    connect(m_quickAddInspector, SIGNAL(quickAddTask(QString,QString,QString,QString,QString,QString)), dock,
            SLOT(addNewQuickTask(QString,QString,QString,QString,QString,QString)));
    m_quickAddInspector->showForProject(quickAddTarget(), false, 0, 0, false);
    return m_quickAddInspector;
}

// The selected project, or a view key whose own rules the task list applies (a view's task lands
// in the inbox); contexts and read-only shared projects take the task into the inbox.
QString MainWindowQMLIntegrated::quickAddTarget()
{
    QString target = QStringLiteral("GLOBAL INBOX");
    AIActionMapWidget *map = mapWidget();
    if (map && map->selectedLibraryType() == QLatin1String("P")) {
        const QString selected = map->selectedLibraryUID();
        if (!selected.isEmpty() && !XAHelper::isProjectReadOnly(currentModel(), false, selected))
            target = selected;
    }
    return target;
}

void MainWindowQMLIntegrated::showQuickAddWindow()
{
    qCDebug(lcApp) << "void showQuickAddWindow()";
    if (!quickAddWindow())
        return;
    m_quickAddInspector->showForProject(quickAddTarget(), true, 0, 0, false);
}

void MainWindowQMLIntegrated::toggleQuickAddWindow()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (m_quickAddInspector && m_quickAddInspector->isVisible())
        m_quickAddInspector->hide();
    else
        showQuickAddWindow();
}

void MainWindowQMLIntegrated::toggleQuickAddPopover(int x, int y)
{
    qCDebug(lcApp) << Q_FUNC_INFO << x << y;
    m_quickAddPopoverPosition = QPoint(x, y);
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_toggleQuickAddPopover);
}

void MainWindowQMLIntegrated::_toggleQuickAddPopover()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (!m_quickAddPopover) {
        m_quickAddPopover = new AIQuickAddInspector(1);
        m_quickAddPopover->setObjectName(QStringLiteral("quickAddPopover"));
        if (m_actionDockWidget)
            connect(m_quickAddPopover, SIGNAL(quickAddTask(QString, QString, QString, QString, QString, QString)),
                    m_actionDockWidget, SLOT(addNewQuickTask(QString, QString, QString, QString, QString, QString)));
    }
    if (m_quickAddPopover->isVisible()) {
        m_quickAddPopover->hide();
        return;
    }
    if (m_actionDockWidget)
        m_quickAddPopover->setModel(m_actionDockWidget->model());
    m_quickAddPopover->showForProject(QStringLiteral("GLOBAL INBOX"), true, m_quickAddPopoverPosition.x(),
                                      m_quickAddPopoverPosition.y(), true);
}
void MainWindowQMLIntegrated::print()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (handModelToPrintManager(m_actionDockWidget, m_printManager))
        m_printManager->showPrintPreview();
}
void MainWindowQMLIntegrated::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcApp) << Q_FUNC_INFO << printLayout << fontSize << noteSize << noteBlack;
    if (handModelToPrintManager(m_actionDockWidget, m_printManager))
        m_printManager->printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}
void MainWindowQMLIntegrated::printPageSetup()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    // Shown without waiting; its choices stay with the dialog.
    auto *printer = new QPrinter(QPrinter::HighResolution);
    auto *dialog = new QPageSetupDialog(printer);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->show();
}
void MainWindowQMLIntegrated::preferences(QString section)
{
    qCDebug(lcApp) << Q_FUNC_INFO << section;
    auto *dialog = qobject_cast<ModernSettingsDialog *>(m_settingsWindow.data());
    if (!dialog) {
        dialog = new ModernSettingsDialog();
        dialog->setActionMapWidget(m_actionDockWidget ? m_actionDockWidget->mapWidget() : nullptr);
        dialog->setPreferencesHandler(m_preferencesHandler);
        dialog->setupView();
        m_settingsWindow = dialog;
    }
    dialog->showAtSection(section);
}
void MainWindowQMLIntegrated::showCalendarPreferences()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    preferences(QStringLiteral("INTEGRATION"));
}
void MainWindowQMLIntegrated::showCloudSyncPreferences()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    preferences(QStringLiteral("NETWORK"));
}
void MainWindowQMLIntegrated::showActionDetailsWindow(bool startEdit)
{
    qCDebug(lcApp) << "void showActionDetailsWindow() " << startEdit;
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget))
        map->showTaskInspector();
}
void MainWindowQMLIntegrated::showCollectionDetailsEditor()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (AIActionMapWidget *map = mapWidget())
        map->showLibraryInspector();
}
void MainWindowQMLIntegrated::about()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    auto *dialog = qobject_cast<AIAboutDialog *>(m_aboutWindow.data());
    if (!dialog) {
        dialog = new AIAboutDialog();
        dialog->setActionMapWidget(m_actionDockWidget ? m_actionDockWidget->mapWidget() : nullptr);
        dialog->setupView();
        m_aboutWindow = dialog;
    }
    dialog->show();
}
void MainWindowQMLIntegrated::showWelcomeDialog()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget))
        map->showStartHerePicker();
}
void MainWindowQMLIntegrated::showOnlineManual()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    QDesktopServices::openUrl(translatedHttpsURL(tr("https://www.brindlewax.com/support/"), kSupportPageURL));
}
void MainWindowQMLIntegrated::showOnlineSupportSystem()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    QDesktopServices::openUrl(translatedHttpsURL(tr("https://www.brindlewax.com/support/"), kSupportPageURL));
}
void MainWindowQMLIntegrated::openEmailToContactUs()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    XASendMessage message;
    message.setRecipients({ translatedMailAddress(tr("support@brindlewax.com"), kSupportMailAddress) });
    message.setSubject(tr("Plumdeck for Windows Support Request"));
    message.setBody(tr("Hi Plumdeck Support Team,\n\nI have some questions/comments about Plumdeck:\n\n"));
    message.send();
}
void MainWindowQMLIntegrated::openEmailToRecommendUs()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    XASendMessage message;
    message.setSubject(tr("Try Brindlewax to manage your tasks!"));
    message.setBody(tr("\nI'm managing my tasks with Brindlewax now. Try it - Brindlewax is easy to use and really helps "
                       "you to manage your stuff! \n\nAnd it's available for iPhone, iPad, Windows and Mac!\n\n\nGet it from ")
                    + QString::fromLatin1(kMakerWebSiteURL));
    message.send();
}
void MainWindowQMLIntegrated::openInfoPlumdeckForMac() { openFixedURL("https://www.brindlewax.com/plumdeck/mac/"); }
void MainWindowQMLIntegrated::openInfoPlumdeckForWindows() { openFixedURL("https://www.brindlewax.com/plumdeck/windows/"); }
void MainWindowQMLIntegrated::openInfoPlumdeckForIOS() { openFixedURL("https://www.brindlewax.com/plumdeck/ios/"); }
void MainWindowQMLIntegrated::openInfoPlumdeckForWeb() { openFixedURL(kCloudWebAppURL); }
void MainWindowQMLIntegrated::openAppStoreToRatePlumdeck() { openFixedURL("https://www.brindlewax.com/plumdeck/rate/"); }
void MainWindowQMLIntegrated::eventStoreDidChangeInfo()
{
    qCDebug(lcApp) << Q_FUNC_INFO;
    if (AIActionMapWidget *map = mapWidgetOf(m_actionDockWidget))
        map->reloadCalendar();
}
void MainWindowQMLIntegrated::spaceDidChangeInfo() { qCDebug(lcApp) << Q_FUNC_INFO; }
