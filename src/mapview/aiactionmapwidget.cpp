// Construction, the set-up of the scene, the task model, map and node styles, layout metrics,
// the background and the database connection.

#include "aiactionmapwidget.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "activitymodel.h"
#include "aicloudlogininspectorhandler.h"
#include "calendarbarlist.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "userprompt.h"
#include "xacalendarmodel.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaimporthelper.h"
#include "xaplatform.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlutil.h"
#include "xasettingdefaults.h"

#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

namespace {
// Resource paths of the QML components the map is made of. setMapStyle() copies them into members,
// choosing one of the two node views by style; the paths must match the names in the resource
// file.
const char kNodeBasicURL[] = "qrc:/QMLUI/Map/ItemViewBasic.qml";
const char kNodeTreeURL[] = "qrc:/QMLUI/Map/ItemViewTree.qml";
const char kConnectionURL[] = "qrc:/QMLUI/Map/ConnectionViewBasic.qml";
const char kContextPillURL[] = "qrc:/QMLUI/Map/ItemContextPill.qml";
const char kDashboardFrameURL[] = "qrc:/QMLUI/Map/DashboardFrame.qml";
const char kDashboardGraphURL[] = "qrc:/QMLUI/Map/DashboardGraphCompletion.qml";
}

// Brings the controller into a state that works without a scene: there is no engine or root object
// yet, so the setters called here are told not to reload or load preview settings. The real scene
// arrives with initSceneView().
AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ActionMapWidget"));
    // Texts and files dropped on the task model are read by the readers of outside files.
    XAImportHelper::installAsDropReader();
    // The most limited state until more is known: startupFinised() ends the start-up phase, and
    // initSceneView() replaces the screen assumption with the value of the real root object.
    m_readOnly = true;
    m_startupPrepIsRunning = true;
    m_runsOnTinyScreen = true;
    setMapStyle(XA_MapStyle_WBS, false);
    // Has no parent; the destructor deletes it, after the scene items whose contexts name it.
    m_globalsHandler = new XAGlobalsHandler;

    // Must come before the two lines that follow it, which need the bar lists to know how many
    // buckets a stored index may choose from.
    initPickerBarList();
    // A stored bucket the lists do not have reads as the default.
    m_reviewDateSelection = XASettingDefaults::readIndex(QStringLiteral("reviewPreSelection"),
                                                         m_dateBarList->buckets().size());
    m_reviewDurationSelection = XASettingDefaults::readIndex(QStringLiteral("reviewByDurationPreSelection"),
                                                             m_durationBarList->buckets().size());
    // Gives all metrics a first value. It reads the tiny-screen flag, so that must be set before.
    setScaleFactor(1.0, false);

    // Lives as long as the process: QML holds it through the context.
    m_cloudLoginHandler = new AICloudLoginInspectorHandler;
    AICloudLoginInspectorHandler *cloud = m_cloudLoginHandler;
    connect(cloud, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
            &AIActionMapWidget::defaultResetAllTablesRequested);
    connect(cloud, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested, this,
            &AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested);
    connect(cloud, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested, this,
            &AIActionMapWidget::defaultShowPrivateSyncSettingsRequested);
    connect(cloud, &AICloudLoginInspectorHandler::pickerShowPage, this, &AIActionMapWidget::cloudLoginPickerShowPage);
    connect(cloud, &AICloudLoginInspectorHandler::pickerResetLogin, this, &AIActionMapWidget::cloudPickerResetLogin);
    connect(cloud, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail, this,
            &AIActionMapWidget::cloudPickerResetLoginWithEmail);
    connect(cloud, &AICloudLoginInspectorHandler::sharePickerShowPage, this,
            &AIActionMapWidget::cloudSharePickerShowPage);
    // This object serves as the connection's context, so the call is dropped once the controller
    // is gone.
    connect(cloud, &AICloudLoginInspectorHandler::pickersCloseRequested, this, []() { XAQmlUtil::hideAllPicker(); });
    // A renamed or removed project or context leaves the scope bar's names stale.
    connect(this, &AIActionMapWidget::projectInvalidated, this, [this]() { m_scopeNameLists.invalidate(true, false); });
    connect(this, &AIActionMapWidget::contextInvalidated, this, [this]() { m_scopeNameLists.invalidate(false, true); });
}

// Items are deleted in groups before the globals handler. The pointers are guarded: an item that
// went earlier with its scene or its parent reads as null, and deleting null does nothing.
AIActionMapWidget::~AIActionMapWidget()
{
    qCDebug(lcMap) << "AIActionMapWidget::~AIActionMapWidget()";
    // The items of the map name this controller and its globals handler in their contexts.
    for (const QPointer<QQuickItem> &item : qAsConst(m_nodeItems))
        delete item.data();
    for (const MapLine &line : qAsConst(m_lines))
        delete line.item.data();
    for (const QPointer<QQuickItem> &panel : qAsConst(m_dashboardPanels))
        delete panel.data();
    delete m_globalsHandler;
}

QQuickItem *AIActionMapWidget::sceneRoot() const
{
    return m_sceneRoot.data();
}

// ---------------------------------------------------------------------------------------------
// Scene set-up

void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *rootObject, bool libraryReloadFollows)
{
    qCDebug(lcMap) << "void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *rootObject)";
    // Forgets what belonged to an earlier scene. The items are not deleted here, only the
    // references to them, and the maps are emptied together so that none names a node another no
    // longer has.
    m_mapNodes.clear();
    m_nodeRows.clear();
    m_nodeItems.clear();
    m_lines.clear();
    m_itemPositions.clear();
    forgetNodePositions();
    m_engine = engine;
    m_rootObject = rootObject;
    m_bridge.setEngine(engine);
    // The scene is set twice: the layout item can only be looked up once the bridge knows the root
    // object, and the bridge is then told about the item it found.
    m_bridge.setScene(rootObject, nullptr);
    // Read before setScaleFactor() below, which picks the tree indent by this flag.
    m_runsOnTinyScreen = m_bridge.read(rootObject, "runsOnTinyScreen").toBool();
    m_sceneRoot = qobject_cast<QQuickItem *>(m_bridge.findInRoot(QStringLiteral("mapLayoutItem")));
    m_bridge.setScene(rootObject, m_sceneRoot.data());
    // The constructor assumed a tiny screen; the indent of the tree list follows the real one.
    setScaleFactor(m_viewScale, false);
    // Without an engine there is no QML context to fill; the references are reset and the metrics
    // computed, and nothing more happens.
    if (!engine)
        return;

    // Properties of the root context are visible by name to all QML of this engine. The names are
    // a contract with the QML files: renaming one here breaks its bindings there.
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
    initRibbonUIFromSettings();

    QSettings settings;
    // Both docks are shown when the settings hold no value yet.
    const bool projectDock = settings.value(QStringLiteral("MainWindow/projectDock"), true).toBool();
    const bool calendarDock = settings.value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
    qCDebug(lcMap) << "+ displayCalendarDock" << calendarDock;
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"), projectDock);
    context->setContextProperty(QStringLiteral("qtCalendarDockVisible"), calendarDock);

    // The library models live as long as the process; QML holds them through the context. When the
    // caller applies the library's view options next, a load here would read the library twice.
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true);
    auto makeLibraryModel = [this, &db, libraryReloadFollows](int modelType) {
        // The focus list loads at once in either case. The other two wait when the caller has
        // announced a reload.
        const bool loadNow = !libraryReloadFollows || modelType == ProjectListModel::FocusModel;
        auto *model = new ProjectListModel(db, QString(), QString(), 0, 0, modelType, nullptr, loadNow);
        // The models get the controller known at this moment, so setPrivateCloudSyncController()
        // should be called before the scene is set up.
        model->setSyncController(m_syncController.data());
        return model;
    };
    // The setter fills the member that the next line hands to QML, so each pair has to stay in
    // this order.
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

    // Makes this controller callable from QML under a fixed name. The application handler two
    // lines on is this object's parent, so the parent given to the constructor matters.
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), m_globalsHandler);
    context->setContextProperty(QStringLiteral("QtApplicationHandler"), parent());
    context->setContextProperty(QStringLiteral("QtCloudLoginHandler"), m_cloudLoginHandler);

    // The new scene knows nothing of a background chosen earlier, perhaps before it existed, so
    // the kept one is written again.
    applyStoredBackground();
    if (QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"))) {
        // The signal is declared in QML and has no C++ member to point at, so it is connected by
        // name. Asking the meta object first avoids a failed connect when the view lacks it, and
        // the unique connection keeps a second set-up with the same view from doubling the calls.
        if (scrollView->metaObject()->indexOfSignal("scrollViewMoved()") >= 0)
            connect(scrollView, SIGNAL(scrollViewMoved()), this, SLOT(scrollBarMoved()), Qt::UniqueConnection);
        // A larger view shows nodes that have no items yet.
        for (const char *signal : { "viewportWidthChanged()", "viewportHeightChanged()" }) {
            // SIGNAL() is made for a literal signature, while this one is in a variable, so the
            // code digit the macro would put in front is added by hand, giving
            // "2viewportWidthChanged()". The temporary byte array lives until connect() has
            // returned.
            if (scrollView->metaObject()->indexOfSignal(signal) >= 0)
                connect(scrollView, QByteArray(QByteArray::number(QSIGNAL_CODE) + signal).constData(), this,
                        SLOT(viewportResized()), Qt::UniqueConnection);
        }
    }
    reloadCloudSyncStatus();
}

// Ends the start-up phase the constructor began.
void AIActionMapWidget::startupFinised()
{
    qCDebug(lcMap) << "void AIActionMapWidget::startupFinised()";
    m_startupPrepIsRunning = false;
}

// Only keeps the pointer. Library models already made are not told from here; initSceneView()
// hands the controller to those it creates.
void AIActionMapWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_syncController = controller;
}

XAPrivateCloudSyncController *AIActionMapWidget::privateCloudSyncController() const
{
    return m_syncController.data();
}

// Only exchanges the pointer. The former model is not deleted and the QML context is not updated;
// initSceneView() sets the property itself after the call. The three setters below behave alike.
void AIActionMapWidget::setFocusModel(ProjectListModel *model)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setFocusModel(ProjectListModel *model)";
    m_focusModel = model;
}

void AIActionMapWidget::setProjectModel(ProjectListModel *model)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setProjectModel(ProjectListModel *model)";
    m_projectModel = model;
}

void AIActionMapWidget::setContextModel(ProjectListModel *model)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setContextModel(ProjectListModel *model)";
    m_contextModel = model;
}

void AIActionMapWidget::setXACalendarModel(XACalendarModel *model)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setXACalendarModel(XACalendarModel *model)";
    m_calendarModel = model;
}

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int loadFlag)
{
    // A scope filter narrows the list it was chosen in: its index means nothing in another list,
    // whose rebuild would read it from the old list's names.
    if (uid != m_currentProjectUID || loadFlag != m_currentProjectType) {
        // Index 0 with scope -1 and no uid is the state without a filter. Setting the same list
        // again with the same flag keeps the filter.
        m_currentFilterIndex = 0;
        m_filterScope = -1;
        m_filterUID.clear();
        // What is typed in a settings panel belongs to the list shown so far.
        commitSettingsPanelEdits();
    }
    // Changed only after the commit above, which still has to run with the former list's uid and
    // type.
    m_currentProjectUID = uid;
    m_currentProjectType = loadFlag;
    // Load flags 0 and 4 count as project lists. For any other list the member model is given an
    // empty uid, so no earlier project's members stay on show.
    const bool projectList = loadFlag == 0 || loadFlag == 4;
    if (m_cloudLoginHandler)
        m_cloudLoginHandler->refreshMemberModelIfChanged(projectList ? uid : QString(), projectList ? 0 : 1);
    // The deck highlights the shown list.
    m_bridge.writeNamed(QStringLiteral("menu_content_"), "selectedUID", uid);
}

// ---------------------------------------------------------------------------------------------
// The task model

void AIActionMapWidget::setModel(ActionModel *model, bool restore)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setModel(ActionModel *model, bool restore)" << (m_model != nullptr)
                   << restore;
    // What is typed on the nodes of the list shown so far goes to its tasks while they are the model's.
    if (m_model && model != m_model)
        commitOpenEdits();
    // Takes back exactly the connections made below, leaving those of other objects to the model
    // alone. The two lists must stay in step: a signal connected but not disconnected would let a
    // former model go on changing the map, and setting the same model twice would double its
    // calls.
    if (m_model) {
        disconnect(m_model, &ActionModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        disconnect(m_model, &ActionModel::layoutChanged, this, &AIActionMapWidget::layoutChanged);
        disconnect(m_model, &ActionModel::modelAboutToBeReset, this, &AIActionMapWidget::forgetAllRows);
        disconnect(m_model, &ActionModel::rowsAboutToBeRemoved, this, &AIActionMapWidget::rowsAboutToGo);
        disconnect(m_model, &ActionModel::rowsInserted, this, &AIActionMapWidget::rowsCameIn);
        disconnect(m_model, &ActionModel::rowsRemoved, this, &AIActionMapWidget::rowsWentOut);
        disconnect(m_model, &ActionModel::rowsMoved, this, &AIActionMapWidget::rowsWereMoved);
        disconnect(m_model, &QObject::destroyed, this, &AIActionMapWidget::forgetAllRows);
    }
    if (model) {
        connect(model, &ActionModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        connect(model, &ActionModel::layoutChanged, this, &AIActionMapWidget::layoutChanged);
        // The nodes point at the model's rows: rows that go are forgotten before they are deleted.
        connect(model, &ActionModel::modelAboutToBeReset, this, &AIActionMapWidget::forgetAllRows);
        connect(model, &ActionModel::rowsAboutToBeRemoved, this, &AIActionMapWidget::rowsAboutToGo);
        connect(model, &ActionModel::rowsInserted, this, &AIActionMapWidget::rowsCameIn);
        connect(model, &ActionModel::rowsRemoved, this, &AIActionMapWidget::rowsWentOut);
        connect(model, &ActionModel::rowsMoved, this, &AIActionMapWidget::rowsWereMoved);
        // Once the model is deleted its rows are gone too, so the nodes must let go of them as on
        // a reset.
        connect(model, &QObject::destroyed, this, &AIActionMapWidget::forgetAllRows);
    }
    // Nodes of another model's rows are of no use to this one.
    if (model != m_model)
        forgetAllRows();
    // Changed only after the rows of the former model are forgotten.
    m_model = model;
    m_cloudLoginHandler->setModel(model);

    // Nothing else holds the previous selection model.
    delete m_selectionModel;
    // A selection model belongs to one item model, so a new one is made on each call, and it
    // starts with nothing selected.
    m_selectionModel = new QItemSelectionModel(model, this);

    // Recently completed sections start collapsed with every new list.
    m_collapsedItemKeys.clear();
    // Without a model the list of collapsed keys simply stays empty.
    if (model) {
        // Found through the model's uid table: no walk over the rows of a long list.
        const QLatin1String key(ActionModel::recentlyCompletedKey());
        for (const ActionItem *row : model->rowsWithUID(key)) {
            if (row->isSection())
                m_collapsedItemKeys.append(key + QLatin1Char(';') + row->text(3));
        }
    }
    // Comes last, when the model, its selection and the collapsed sections all belong to the new
    // list.
    reloadFromModel(model, restore);
}

// Shows a question and keeps the caller's index usable across it. The index is changed in place:
// callers must go on with it as it is afterwards and test it, since it is invalid when there was
// no uid or the model is gone, even if the user confirmed.
int AIActionMapWidget::execDialogKeepingIndex(QModelIndex &index, const QString &title, const QString &informativeText,
                                              const QString &cancelLabel, const QString &confirmLabel,
                                              const QString &infoLabel)
{
    // Column 2 holds the uid. It is read before the dialog opens, because the index may no longer
    // be followed afterwards.
    const QString uid = index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(title, title, informativeText, QString(), infoLabel, cancelLabel,
                                                       confirmLabel);
    // The loop may have run a rebuild or a new list: the old index may point anywhere now.
    index = (m_model && !uid.isEmpty()) ? m_model->indexForUID(uid, QString()) : QModelIndex();
    return answer;
}

// ---------------------------------------------------------------------------------------------
// Map style, node styles and metrics

void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)" << style
                   << autoLoadPreviewSettings;
    m_mapStyle = style;
    // The order of the enumeration decides: styles after XA_MapStyle_WBS get the tree node, that
    // one and those before it the basic node. A new style has to be placed accordingly.
    m_nodeComponentURL = QLatin1String(style > XA_MapStyle_WBS ? kNodeTreeURL : kNodeBasicURL);
    m_connectionComponentURL = QLatin1String(kConnectionURL);
    m_contextPillComponentURL = QLatin1String(kContextPillURL);
    m_dashboardFrameURL = QLatin1String(kDashboardFrameURL);
    m_dashboardGraphURL = QLatin1String(kDashboardGraphURL);
    // The constructor passes false, as there is no ribbon to update yet. With true the number of
    // preview lines is the style's default, or 0 when the style does not open with previews.
    if (autoLoadPreviewSettings) {
        m_numberOfPreviewLines = showPreviewOnLoadForStyle(style) ? defaultNumberOfPreviewLinesForStyle(style) : 0;
        updateRibbonTaskStyleIcon();
    }
}

// The style changes at once, while the nodes are rebuilt 50 ms later. Receivers of the signal
// therefore run before the rebuild and see the new style with the old nodes. The other two views
// follow the same order.
void AIActionMapWidget::viewAsList()
{
    qCDebug(lcMap) << "void AIActionMapWidget::viewAsList()";
    setMapStyle(XA_MapStyle_Tree, true);
    deferStep(50, [this]() { reload(); });
    emit actionListDisplayTypeChanged();
}

void AIActionMapWidget::viewAsMindMap()
{
    qCDebug(lcMap) << "void AIActionMapWidget::viewAsMindMap()";
    setMapStyle(XA_MapStyle_Map, true);
    deferStep(50, [this]() { reload(); });
    emit actionListDisplayTypeChanged();
}

void AIActionMapWidget::viewAsWBS()
{
    qCDebug(lcMap) << "void AIActionMapWidget::viewAsWBS()";
    setMapStyle(XA_MapStyle_WBS, true);
    deferStep(50, [this]() { reload(); });
    emit actionListDisplayTypeChanged();
}

// Changes the style and the one metric that depends on it: style 1 puts the rows edge to edge,
// other styles leave 4 units times the view scale, so 6 at a scale of 1.5. Nothing is redrawn
// here.
void AIActionMapWidget::setNodeStyle(int style)
{
    m_nodeStyle = style;
    // The view scale alone, unlike the other metrics.
    m_listRowSpacing = style == 1 ? 0 : int(m_viewScale * 4.0);
}

void AIActionMapWidget::setColorMarkerStyle(int style)
{
    m_colorMarkerStyle = style;
}

// Computes all layout metrics from the interface scale and the zoom of the view. Existing nodes
// keep their old sizes until a reload.
void AIActionMapWidget::setScaleFactor(double viewScale, bool reload)
{
    m_viewScale = viewScale;
    m_scale = uiScaleFactor();
    // The common factor is a whole number, its fraction cut off, so all sizes are whole multiples
    // of their base. With an interface scale of 2 and a view scale of 1 it is 2: nodes are 600 by
    // 80, and the WBS indent is 64.
    const int b = int(m_scale * viewScale);
    m_nodeWidth = 300 * b;
    m_nodeHeight = 40 * b;
    m_itemSpacingX = 40 * b;
    m_itemSpacingY = 20 * b;
    m_wbsIndent = 32 * b;
    m_wbsRowGap = 20 * b;
    // Indent per tree level, narrower on a tiny screen: with a factor of 2 it is 32 there and 36
    // elsewhere.
    m_treeItemSpacingX = (m_runsOnTinyScreen ? 16 : 18) * b;
    m_listRowSpacing = m_nodeStyle == 1 ? 0 : 4 * b;
    // The parameter hides the method of the same name, hence the explicit this.
    if (reload)
        this->reload(true);
}

// Takes the interface scale out of the stored metric again, leaving the view scale in: 80 at an
// interface scale of 2 gives 40. A caller that applies the scale itself would otherwise apply it
// twice. The next two methods do the same.
int AIActionMapWidget::itemSpacingX()
{
    return int(m_itemSpacingX / uiScaleFactor());
}

int AIActionMapWidget::itemSpacingY()
{
    return int(m_itemSpacingY / uiScaleFactor());
}

int AIActionMapWidget::treeItemSpacingX()
{
    return int(m_treeItemSpacingX / uiScaleFactor());
}

// ---------------------------------------------------------------------------------------------
// Background of the map

void AIActionMapWidget::setBackgroundColor(QColor color)
{
    // The choice is kept in members as well as written to the scene, so applyStoredBackground()
    // can repeat it for another scene. The colours and picture of the other styles stay as they
    // were.
    m_backgroundStyle = 0;
    m_backgroundColor = color;
    m_bridge.writeNamed(QStringLiteral("mapBackground"), "backgroundStyle", 0);
    m_bridge.writeNamed(QStringLiteral("contentAreaBackgroundColor"), "color", color);
}

// The plain colour area behind the map takes the first of the two colours.
void AIActionMapWidget::setBackgroundColors(QColor first, QColor second)
{
    m_backgroundStyle = 1;
    m_backgroundFirstColor = first;
    m_backgroundSecondColor = second;
    m_bridge.writeNamed(QStringLiteral("mapBackground"), "backgroundStyle", 1);
    m_bridge.writeNamed(QStringLiteral("contentAreaBackgroundColor"), "color", first);
}

void AIActionMapWidget::setBackgroundImage(QString path, bool repeats)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setBackgroundImage(QString path, bool repeats)" << path;
    m_backgroundStyle = 2;
    m_backgroundImage = path;
    m_backgroundRepeat = repeats;
    QObject *background = m_bridge.find(QStringLiteral("mapBackground"));
    m_bridge.write(background, "backgroundStyle", 2);
    // How it fills the view first: it decides the size the picture is decoded at.
    m_bridge.write(background, "backgroundRepeat", repeats);
    m_bridge.write(background, "backgroundImage", path);
}

// Sends the kept style through its own setter, so there is one place per style that writes to the
// scene. The setters take their arguments by value, so handing them the very members they assign
// does no harm. An unknown style leaves the scene as it is.
void AIActionMapWidget::applyStoredBackground()
{
    qCDebug(lcMap) << "void AIActionMapWidget::applyStoredBackground()" << m_backgroundStyle;
    switch (m_backgroundStyle) {
    case 0:
        setBackgroundColor(m_backgroundColor);
        break;
    case 1:
        setBackgroundColors(m_backgroundFirstColor, m_backgroundSecondColor);
        break;
    case 2:
        setBackgroundImage(m_backgroundImage, m_backgroundRepeat);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Database connection and small queries

void AIActionMapWidget::dbConnectionDidChange()
{
    qCDebug(lcMap) << "AIActionMapWidget::dbConnectionDidChange()";
    // Lets the caller finish its work on the connection before the lists read from it. Each call
    // starts its own timer, so two quick calls reload twice.
    QTimer::singleShot(50, this, &AIActionMapWidget::_dbConnectionDidChange);
}

void AIActionMapWidget::_dbConnectionDidChange()
{
    // Looked up by name after the delay, so the lists get the connection registered by then and
    // not one held from before.
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true);
    qCDebug(lcMap) << "void AIActionMapWidget::_dbConnectionDidChange() valid:" << db.isValid();
    // Drops the kept count, which may not fit what the connection now leads to.
    m_inboxCount = InboxCount();
    // The lists do not exist until the scene is set up, so a null entry is normal here.
    for (ProjectListModel *model : { m_focusModel, m_projectModel, m_contextModel }) {
        if (model)
            model->reloadItems(db);
    }
}

// Moves the lists to the given connection at once, while _dbConnectionDidChange() looks up the
// master connection and reloads from it.
void AIActionMapWidget::changeDB(QSqlDatabase db)
{
    qCDebug(lcMap) << "void AIActionMapWidget::changeDB(QSqlDatabase db)";
    // The Inbox's count kept was the library's before.
    m_inboxCount = InboxCount();
    // The focus list reads its joined projects only when it loads: those of the library before go.
    for (ProjectListModel *model : { m_focusModel, m_projectModel, m_contextModel }) {
        // The second argument is true for the focus list alone.
        if (model)
            model->setDatabase(db, model == m_focusModel);
    }
    // The share pop-over's activity list is made once and kept: it would go on reading the old one.
    if (m_cloudLoginHandler && m_cloudLoginHandler->currentActivityModel())
        m_cloudLoginHandler->currentActivityModel()->setDatabase(db);
}

// Both sides have to exceed 700 units times the interface scale, so 1400 at a scale of 2. A view
// of 900 by 400 at a scale of 1 is not wide, however it is turned. Without a scene the answer is
// no.
bool AIActionMapWidget::isWideDevice()
{
    if (!m_sceneRoot)
        return false;
    const double limit = uiScaleFactor() * 700;
    return m_sceneRoot->width() > limit && m_sceneRoot->height() > limit;
}

// Width in the scene's own units, cut to a whole number; 0 means there is no scene yet.
int AIActionMapWidget::rootObjectWidth()
{
    return m_sceneRoot ? int(m_sceneRoot->width()) : 0;
}

// Closes nothing itself; it only passes the event on to whoever listens.
void AIActionMapWidget::closingWindow()
{
    qCDebug(lcMap) << "void AIActionMapWidget::closingWindow()";
    emit appWindowClosing();
}

QString AIActionMapWidget::platform()
{
    return XAPlatform::qmlPlatformOS();
}
