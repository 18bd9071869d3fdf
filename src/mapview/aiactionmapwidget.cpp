#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "calendarbarlist.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "xacalendarmodel.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaplatform.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSqlDatabase>

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ActionMapWidget"));
    m_globalsHandler = new XAGlobalsHandler;
    QSettings settings;
    m_reviewDateSelection = settings.value(QStringLiteral("reviewPreSelection"), 6).toInt();
    m_reviewDurationSelection = settings.value(QStringLiteral("reviewByDurationPreSelection"), 2).toInt();
    initPickerBarList();
}

AIActionMapWidget::~AIActionMapWidget()
{
    qCDebug(lcApp) << "AIActionMapWidget::~AIActionMapWidget()";
    delete m_globalsHandler;
}

QQuickItem *AIActionMapWidget::sceneRoot() const
{
    return m_sceneRoot.data();
}

QObject *AIActionMapWidget::findInScene(const QString &objectName) const
{
    if (m_sceneRoot)
        return XAQMLHelper::findDescendant(m_sceneRoot.data(), objectName);
    return XAQMLHelper::findDescendant(m_rootObject.data(), objectName);
}

void AIActionMapWidget::invokeOnSceneRoot(const char *function)
{
    if (m_sceneRoot)
        QMetaObject::invokeMethod(m_sceneRoot.data(), function, Qt::DirectConnection);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *rootObject)
{
    qCDebug(lcApp) << "void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *rootObject)";
    m_engine = engine;
    m_rootObject = rootObject;
    if (!engine)
        return;
    m_runsOnTinyScreen = rootObject ? rootObject->property("runsOnTinyScreen").toBool() : false;
    m_sceneRoot = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(rootObject, QStringLiteral("mapLayoutItem")));

    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
    initRibbonUIFromSettings();

    QSettings settings;
    const bool projectDock = settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool();
    const bool calendarDock = settings.value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
    qCDebug(lcApp) << "+ displayCalendarDock" << calendarDock;
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"), projectDock);
    context->setContextProperty(QStringLiteral("qtCalendarDockVisible"), calendarDock);

    // The library models live as long as the process; QML holds them through the context.
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true);
    auto makeLibraryModel = [this, &db](int modelType) {
        auto *model = new ProjectListModel(db, QString(), QString(), 0, 0, modelType, nullptr);
        model->setSyncController(m_syncController.data());
        return model;
    };
    setFocusModel(makeLibraryModel(ProjectListModel::FocusModel));
    context->setContextProperty(QStringLiteral("focusSelectionModel"), m_focusModel);
    setProjectModel(makeLibraryModel(ProjectListModel::ProjectsModel));
    context->setContextProperty(QStringLiteral("projectSelectionModel"), m_projectModel);
    setContextModel(makeLibraryModel(ProjectListModel::ContextsModel));
    context->setContextProperty(QStringLiteral("contextSelectionModel"), m_contextModel);

    setXACalendarModel(new XACalendarModel);
    context->setContextProperty(QStringLiteral("calendarSelectionModel"), m_calendarModel);

    context->setContextProperty(QStringLiteral("qtPlatformID"), XAPlatform::platformID());
    context->setContextProperty(QStringLiteral("qtBuildForAppStore"), false);
    context->setContextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"), m_dateBarList);
    context->setContextProperty(QStringLiteral("sideBarFilterDurationButtonModel"), m_durationBarList);

    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), m_globalsHandler);
    context->setContextProperty(QStringLiteral("QtApplicationHandler"), parent());

    applyStoredBackground();
    if (QObject *scrollView = findInScene(QStringLiteral("mapScrollView"))) {
        if (scrollView->metaObject()->indexOfSignal("scrollViewMoved()") >= 0)
            connect(scrollView, SIGNAL(scrollViewMoved()), this, SLOT(scrollBarMoved()));
    }
    reloadCloudSyncStatus();
}

void AIActionMapWidget::startupFinised()
{
    qCDebug(lcApp) << "void AIActionMapWidget::startupFinised()";
    m_startupPrepIsRunning = false;
}

void AIActionMapWidget::initInspector()
{
    qCDebug(lcApp) << "void AIActionMapWidget::initInspector()";
    QSettings settings;
    const int onStartup = settings.value(QStringLiteral("itemUIShowInspectorOnStartup"), 1).toInt();
    if (onStartup == 0)
        settings.setValue(QStringLiteral("SideBarInspectorVisible"), 0);
    else if (onStartup == 1)
        settings.setValue(QStringLiteral("SideBarInspectorVisible"), 1);
    XADBHelper::syncSettings(settings);
    // The background and inspector styles are loaded here once the styles exist.
    const bool visible = settings.value(QStringLiteral("SideBarInspectorVisible"), false).toBool();
    if (m_sceneRoot)
        QMetaObject::invokeMethod(m_sceneRoot.data(), "initSideBarRight", Qt::DirectConnection,
                                  Q_ARG(QVariant, QVariant(visible)));
}

void AIActionMapWidget::initPickerBarList()
{
    // Earlier lists may still be referenced by QML; they go with the controller.
    m_dateBarList = new CalendarBarList(0, this);
    m_durationBarList = new CalendarBarList(1, this);
}

void AIActionMapWidget::initRibbonUIFromSettings()
{
    qCDebug(lcApp) << "void AIActionMapWidget::initRibbonUIFromSettings()";
}

void AIActionMapWidget::applyStoredBackground()
{
    qCDebug(lcApp) << "void AIActionMapWidget::applyStoredBackground()";
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
    qCDebug(lcApp) << "void AIActionMapWidget::reloadCloudSyncStatus()";
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    qCDebug(lcApp) << "void AIActionMapWidget::privateCloudSyncStarted()";
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    qCDebug(lcApp) << "void AIActionMapWidget::privateCloudSyncCompleted()";
}

void AIActionMapWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_syncController = controller;
}

XAPrivateCloudSyncController *AIActionMapWidget::privateCloudSyncController() const
{
    return m_syncController.data();
}

void AIActionMapWidget::setFocusModel(ProjectListModel *model)
{
    qCDebug(lcApp) << "void AIActionMapWidget::setFocusModel(ProjectListModel *model)";
    m_focusModel = model;
}

void AIActionMapWidget::setProjectModel(ProjectListModel *model)
{
    qCDebug(lcApp) << "void AIActionMapWidget::setProjectModel(ProjectListModel *model)";
    m_projectModel = model;
}

void AIActionMapWidget::setContextModel(ProjectListModel *model)
{
    qCDebug(lcApp) << "void AIActionMapWidget::setContextModel(ProjectListModel *model)";
    m_contextModel = model;
}

void AIActionMapWidget::setXACalendarModel(XACalendarModel *model)
{
    m_calendarModel = model;
}

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int loadFlag)
{
    m_currentProjectUID = uid;
    m_currentProjectType = loadFlag;
}

void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)
{
    qCDebug(lcApp) << "void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)" << style
                   << autoLoadPreviewSettings;
    // Takes effect with the next build of the map.
    m_mapStyle = style;
}

// ---------------------------------------------------------------------------------------------
// The task model

void AIActionMapWidget::setModel(ActionModel *model, bool restore)
{
    qCDebug(lcApp) << "void AIActionMapWidget::setModel(ActionModel *model, bool restore)" << (m_model != nullptr)
                   << restore;
    m_model = model;
    // Nothing else holds the previous selection model.
    delete m_selectionModel;
    m_selectionModel = new QItemSelectionModel(model, this);
    // The map is rebuilt from the model here once the map build exists; while the start-up
    // runs nothing is built anyway.
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    qCDebug(lcApp) << "void AIActionMapWidget::updateRibbonAIDFilterIcon()" << m_aidFilter;
}

// ---------------------------------------------------------------------------------------------
// Docks

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    if (m_sceneRoot)
        m_sceneRoot->setProperty("projectDockVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/projectDock"), visible);
    XADBHelper::syncSettings(settings);
}

void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    if (m_sceneRoot)
        m_sceneRoot->setProperty("calendarDockVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/calendarDock"), visible);
    XADBHelper::syncSettings(settings);
}

int AIActionMapWidget::getProjectDockWidthFromSettings()
{
    const int width = QSettings().value(QStringLiteral("MainWindow/projectDockWidth"), 280).toInt();
    return width < 240 ? 240 : width;
}

int AIActionMapWidget::getCalendarDockWidthFromSettings()
{
    return QSettings().value(QStringLiteral("MainWindow/calendarDockWidth"), 200).toInt();
}

void AIActionMapWidget::loadProjectDockWidth(int width)
{
    if (QObject *dock = findInScene(QStringLiteral("projectDock_")))
        dock->setProperty("width", scaledPixels(uiScaleFactor(), width));
}

void AIActionMapWidget::loadCalendarDockWidth(int width)
{
    if (QObject *dock = findInScene(QStringLiteral("calendarDock_")))
        dock->setProperty("width", scaledPixels(uiScaleFactor(), width));
}

void AIActionMapWidget::setGlobalEventStoreDisplayEnabled(bool enabled)
{
    if (QObject *deck = findInScene(QStringLiteral("calendar_content_")))
        deck->setProperty("globalEventStoreEnabled", enabled);
}

void AIActionMapWidget::loadBarSyncStatus(int status)
{
    if (QObject *actionBar = findInScene(QStringLiteral("mapExtActionBar")))
        actionBar->setProperty("cloudSyncStatus", status);
}

// ---------------------------------------------------------------------------------------------
// Pickers, overlays and window

void AIActionMapWidget::hideContextMenu()
{
    qCDebug(lcApp) << "void AIActionMapWidget::hideContextMenu()";
}

void AIActionMapWidget::saveCachedUpdate()
{
    qCDebug(lcApp) << "void AIActionMapWidget::saveCachedUpdate()";
}

void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)
{
    qCDebug(lcApp) << "void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)" << except
                   << includeContextMenu;
}

void AIActionMapWidget::showStartHerePicker()
{
    invokeOnSceneRoot("showFirstRunOverlay");
}

void AIActionMapWidget::hideStartHerePicker()
{
    invokeOnSceneRoot("hideFirstRunOverlay");
}

void AIActionMapWidget::showTaskInspector()
{
    qCDebug(lcApp) << "void AIActionMapWidget::showTaskInspector()";
}

void AIActionMapWidget::showLibraryInspector()
{
    qCDebug(lcApp) << "void AIActionMapWidget::showLibraryInspector()" << m_currentProjectUID;
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    qCDebug(lcApp) << "void AIActionMapWidget::showShareOnCloudPicker()" << m_currentProjectUID;
}

QString AIActionMapWidget::addSubprojectForProject(QString uid, QString title)
{
    qCDebug(lcApp) << "QString AIActionMapWidget::addSubprojectForProject(QString uid, QString title)" << uid;
    if (!m_projectModel)
        return QString();
    if (uid.isEmpty())
        uid = m_currentProjectUID;
    // Views and fixed entries have no children of their own: a project made there goes to the top.
    const bool topLevel = uid.isEmpty() || uid == QLatin1String("INTERNAL PROJECTS")
        || uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
    const QString created = m_projectModel->appendProject(title, topLevel ? QString() : uid);
    if (!created.isEmpty())
        reloadProject(QString());
    return created;
}

void AIActionMapWidget::scrollBarMoved()
{
    qCDebug(lcApp) << "void AIActionMapWidget::scrollBarMoved()";
}

void AIActionMapWidget::closingWindow()
{
    qCDebug(lcApp) << "void AIActionMapWidget::closingWindow()";
    emit appWindowClosing();
}

QString AIActionMapWidget::platform()
{
    return XAPlatform::qmlPlatformOS();
}

// ---------------------------------------------------------------------------------------------
// Library commands; each is completed with the library commands of the map.

void AIActionMapWidget::editCurrentProject() { qCDebug(lcApp) << "AIActionMapWidget::editCurrentProject()"; }
void AIActionMapWidget::addProject() { qCDebug(lcApp) << "void AIActionMapWidget::addProject()"; }
void AIActionMapWidget::addProjectFromTemplate()
{
    qCDebug(lcApp) << "void AIActionMapWidget::addProjectFromTemplate()";
}
void AIActionMapWidget::exportSelectedProject() { qCDebug(lcApp) << "void AIActionMapWidget::exportSelectedProject()"; }
void AIActionMapWidget::addContext() { qCDebug(lcApp) << "void AIActionMapWidget::addContext()"; }
void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    qCDebug(lcApp) << "void AIActionMapWidget::deleteSelectedItemFromLibrary()";
}

// ---------------------------------------------------------------------------------------------
// Services of the main window controller; the scene side of each joins with the map build.

void AIActionMapWidget::prepareModelChange() { qCDebug(lcApp) << "void AIActionMapWidget::prepareModelChange()"; }
void AIActionMapWidget::deselectAll(QString exceptUID)
{
    Q_UNUSED(exceptUID)
    if (m_selectionModel)
        m_selectionModel->clear();
}
void AIActionMapWidget::selectLibraryTab(int tab) { m_libraryTab = tab; }
void AIActionMapWidget::projectTreeExpandAll() { qCDebug(lcApp) << "void AIActionMapWidget::projectTreeExpandAll()"; }
void AIActionMapWidget::projectTreeExpandActive() { qCDebug(lcApp) << "void AIActionMapWidget::projectTreeExpandActive()"; }
void AIActionMapWidget::projectTreeCollapseAll() { qCDebug(lcApp) << "void AIActionMapWidget::projectTreeCollapseAll()"; }
void AIActionMapWidget::contextTreeExpandAll() { qCDebug(lcApp) << "void AIActionMapWidget::contextTreeExpandAll()"; }
void AIActionMapWidget::contextTreeCollapseAll() { qCDebug(lcApp) << "void AIActionMapWidget::contextTreeCollapseAll()"; }
void AIActionMapWidget::reloadLibrary() { qCDebug(lcApp) << "void AIActionMapWidget::reloadLibrary()"; }
void AIActionMapWidget::reloadProject(QString uid) { qCDebug(lcApp) << "void AIActionMapWidget::reloadProject(QString uid)" << uid; }
void AIActionMapWidget::reloadContext(QString uid) { qCDebug(lcApp) << "void AIActionMapWidget::reloadContext(QString uid)" << uid; }
void AIActionMapWidget::updateProjectCounterForUID(QString uid)
{
    qCDebug(lcApp) << "void AIActionMapWidget::updateProjectCounterForUID(QString uid)" << uid;
}
void AIActionMapWidget::updateContextCounterForUID(QString uid)
{
    qCDebug(lcApp) << "void AIActionMapWidget::updateContextCounterForUID(QString uid)" << uid;
}
int AIActionMapWidget::projectCounterForUID(QString uid)
{
    Q_UNUSED(uid)
    return 0;
}
void AIActionMapWidget::repaint() {}
void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    qCDebug(lcApp) << "void AIActionMapWidget::reloadScopeBarAfterChanges" << projectsChanged << contextsChanged;
}
QString AIActionMapWidget::rootNodeSectionProjectUID() { return QString(); }
void AIActionMapWidget::reloadRootNode() {}
void AIActionMapWidget::reloadValuesForCurrentSettingsInspector() {}
void AIActionMapWidget::reloadValuesForProjectSettingsInspector() {}
void AIActionMapWidget::reloadValuesForContextSettingsInspector() {}
void AIActionMapWidget::reloadCalendar() { qCDebug(lcApp) << "void AIActionMapWidget::reloadCalendar()"; }
void AIActionMapWidget::reloadBackstageSettingsForCalendar() {}
void AIActionMapWidget::moveAllOverdueToToday() { qCDebug(lcApp) << "void AIActionMapWidget::moveAllOverdueToToday()"; }
void AIActionMapWidget::showHelpOverlay()
{
    if (m_sceneRoot)
        QMetaObject::invokeMethod(m_sceneRoot.data(), "loadHelpOverlay", Qt::DirectConnection);
}
QString AIActionMapWidget::selectedLibraryUID() { return m_currentProjectUID; }
QString AIActionMapWidget::selectedLibraryType()
{
    if (!m_projectModel)
        return QString();
    return m_libraryTab == 2 ? QStringLiteral("C") : QStringLiteral("P");
}
bool AIActionMapWidget::isEditing() { return false; }
bool AIActionMapWidget::isUndoTextAvailable() { return false; }
bool AIActionMapWidget::isRedoTextAvailable() { return false; }
bool AIActionMapWidget::hasSelectedText() { return false; }
void AIActionMapWidget::undoText() {}
void AIActionMapWidget::redoText() {}
void AIActionMapWidget::copySelectedText() {}
void AIActionMapWidget::cutSelectedText() {}
void AIActionMapWidget::pasteText() {}
void AIActionMapWidget::selectAllText() {}
void AIActionMapWidget::delSelectedItem() { qCDebug(lcApp) << "void AIActionMapWidget::delSelectedItem()"; }
void AIActionMapWidget::selectAll() { qCDebug(lcApp) << "void AIActionMapWidget::selectAll()"; }
void AIActionMapWidget::focusSearchField() {}
void AIActionMapWidget::endEdit(bool success) { qCDebug(lcApp) << "void AIActionMapWidget::endEdit(bool success)" << success; }
int AIActionMapWidget::selectionCount() { return m_selectionModel ? m_selectionModel->selectedRows(0).size() : 0; }
QString AIActionMapWidget::currentUID()
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
}
QModelIndex AIActionMapWidget::currentIndex() { return m_selectionModel ? m_selectionModel->currentIndex() : QModelIndex(); }
void AIActionMapWidget::clearSelection()
{
    if (m_selectionModel)
        m_selectionModel->clear();
}
void AIActionMapWidget::reloadAndFocusDocument() {}
QObject *AIActionMapWidget::nodeForUID(QString uid)
{
    Q_UNUSED(uid)
    return nullptr;
}
void AIActionMapWidget::focusItem(QObject *node) { Q_UNUSED(node) }
void AIActionMapWidget::edit() {}
void AIActionMapWidget::editInspectorTitle() {}
void AIActionMapWidget::reloadNode(QModelIndex index) { qCDebug(lcApp) << "void AIActionMapWidget::reloadNode(QModelIndex index)" << index; }
void AIActionMapWidget::selectIndex(QModelIndex index)
{
    if (m_selectionModel && index.isValid())
        m_selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
void AIActionMapWidget::loadInspectorValues() {}
void AIActionMapWidget::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType,
                                     QString comment)
{
    Q_UNUSED(uri)
    Q_UNUSED(urlname)
    Q_UNUSED(comment)
    qCDebug(lcApp) << "void AIActionMapWidget::dropURLOnMap" << x << y << projectUID << modelType;
}
bool AIActionMapWidget::projectDockIsVisible()
{
    return QSettings().value(QStringLiteral("MainWindow/projectDock"), true).toBool();
}
bool AIActionMapWidget::calendarDockIsVisible()
{
    return QSettings().value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
}
void AIActionMapWidget::setQMLRibbonUIVisible(bool visible) { m_ribbonVisible = visible; }
bool AIActionMapWidget::qmlRibbonUIVisible() { return m_ribbonVisible; }
void AIActionMapWidget::qmlPerspectiveButtonPressed(int state) { m_perspectiveState = state; }
int AIActionMapWidget::qmlPerspectiveButtonState() { return m_perspectiveState; }
void AIActionMapWidget::toggleTaskInspector() {}
void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCancelled, bool showCompleted)
{
    m_projectLoadOptions = (showPaused ? 1 : 0) | (showCancelled ? 2 : 0) | (showCompleted ? 4 : 0);
}
void AIActionMapWidget::presetProjectSortOrder(int sortorder) { m_projectSortOrder = sortorder; }
void AIActionMapWidget::presetContextSortOrder(int sortorder) { m_contextSortOrder = sortorder; }
void AIActionMapWidget::setLibraryUIStyle(int style) { Q_UNUSED(style) }
void AIActionMapWidget::setLibraryUISize(int size) { Q_UNUSED(size) }
