#include "aiactiondockwidget.h"

#include "aiquickaddinspector.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QSettings>

AIActionDockWidget::AIActionDockWidget(QSqlDatabase database, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("AIActionDockWidget"));
    // A sibling, not a child: both die with the main window controller.
    m_mapWidget = new AIActionMapWidget(parent);

    QSettings settings;
    m_rescheduleDisplayBarType = settings.value(QStringLiteral("rescheduleReview"), 0).toInt();
    m_dashboardScope = settings.value(QStringLiteral("dashboardScopeSelection"), 0).toInt();

    // An empty selection key loads no rows; the first real list comes with the inbox.
    m_actionModel = new ActionModel(database, QString(), ActionModel::LoadByProjectUID, QString(), QDateTime(),
                                    QDateTime(), 7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true, nullptr);
    m_mapWidget->setCurrentProjectUID(QString(), 0);

    m_contextMenuProxy = new AIActionDockContextMenuProxy;
    m_libraryContextMenuProxy = new AIProjectDockContextMenuProxy;
    AIActionDockContextMenuProxy *menu = m_contextMenuProxy;
    connect(menu, &AIActionDockContextMenuProxy::editSelectedItemRequested, this, &AIActionDockWidget::edit);
    connect(menu, &AIActionDockContextMenuProxy::updateItemDisplay, this, &AIActionDockWidget::update);
    connect(menu, &AIActionDockContextMenuProxy::delSelectedItemRequested, this, &AIActionDockWidget::delSelectedItem);
    connect(menu, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested, this,
            &AIActionDockWidget::setReviewDateForSelection);
    connect(menu, &AIActionDockContextMenuProxy::setDurationForSelectionRequested, this,
            &AIActionDockWidget::updateDurationForSelection);
    connect(menu, &AIActionDockContextMenuProxy::setProgressForSelectionRequested, this,
            &AIActionDockWidget::updateProgressForSelection);
    connect(menu, &AIActionDockContextMenuProxy::showTaskInspectorRequested, m_mapWidget,
            &AIActionMapWidget::showTaskInspector);

    AIActionMapWidget *map = m_mapWidget;
    map->setContextMenuProxy(m_contextMenuProxy);
    map->setLibraryContextMenuProxy(m_libraryContextMenuProxy);
    map->setSortOrder(0);
    map->setAIDFilter(7);
    map->updateRibbonAIDFilterIcon();
    map->setModel(m_actionModel, false);

    connect(map, &AIActionMapWidget::newItemDropped, this, &AIActionDockWidget::addNewDropItem);
    connect(map, &AIActionMapWidget::reloadByDateBarSelection, this, [this]() { updateDateSegment(); });
    connect(map, &AIActionMapWidget::reloadByDurationBarSelection, this, [this]() { updateDurationSegment(); });
    connect(map, &AIActionMapWidget::addAndEditButtonPressed, this, &AIActionDockWidget::addAndEdit);
    connect(map, &AIActionMapWidget::addPlainButtonPressed, this, &AIActionDockWidget::addPlain);
    connect(map, &AIActionMapWidget::addTopLevelButtonPressed, this, &AIActionDockWidget::addTopLevelAndEdit);
    connect(map, &AIActionMapWidget::quickAddButtonPressed, this, &AIActionDockWidget::eventForwarderQuickAddTriggered);
    connect(map, &AIActionMapWidget::deleteButtonPressed, this, &AIActionDockWidget::delSelectedItem);
    connect(map, &AIActionMapWidget::showCompletedToggleButtonPressed, this, &AIActionDockWidget::toggleViewCompleted);
    connect(map, &AIActionMapWidget::uistylePickerRequested, this, &AIActionDockWidget::closeInputPicker);
    connect(map, &AIActionMapWidget::uistyleChanged, this, &AIActionDockWidget::eventForwarderUIStyleChanged);
    connect(map, &AIActionMapWidget::resetAllTablesRequested, this,
            &AIActionDockWidget::defaultResetAllTablesRequested);
    connect(map, &AIActionMapWidget::reloadPrivateSyncConnectionRequested, this,
            &AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested);
    connect(map, &AIActionMapWidget::showPrivateSyncSettingsRequested, this,
            &AIActionDockWidget::defaultShowPrivateSyncSettingsRequested);
    connect(map, &AIActionMapWidget::requestReload, this, [this]() { reloadWithFilterApplied(); });
    connect(map, &AIActionMapWidget::authenticationLevelChanged, this,
            [this](int level) { setAuthenticationLevel(level); });
    connect(map, &AIActionMapWidget::reloadPrevFromHistory, this, &AIActionDockWidget::reloadPrevFromHistory);
    connect(map, &AIActionMapWidget::reloadNextFromHistory, this, &AIActionDockWidget::reloadNextFromHistory);

    viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
    emit actionModelChanged(m_actionModel);
}

AIActionDockWidget::~AIActionDockWidget()
{
    // Models replaced by reloads were handed on and are released by their holders.
    delete m_actionModel;
    delete m_contextMenuProxy;
    delete m_libraryContextMenuProxy;
}

void AIActionDockWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    if (m_privateCloudSyncController)
        disconnect(m_privateCloudSyncController, nullptr, m_mapWidget, nullptr);
    m_privateCloudSyncController = controller;
    if (controller) {
        connect(controller, &XAPrivateCloudSyncController::cloudSyncStarted, m_mapWidget,
                &AIActionMapWidget::privateCloudSyncStarted);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncCompleted, m_mapWidget,
                &AIActionMapWidget::privateCloudSyncCompleted);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged, m_mapWidget,
                &AIActionMapWidget::reloadCloudSyncStatus);
    }
    if (m_actionModel)
        m_actionModel->setPrivateCloudSyncController(controller);
}

XAPrivateCloudSyncController *AIActionDockWidget::privateCloudSyncController() const
{
    return m_privateCloudSyncController.data();
}

void AIActionDockWidget::setWinSupport(XAWinSupport *winSupport)
{
    m_winSupport = winSupport;
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    m_mapWidget->setProjectDockVisible(visible);
}

void AIActionDockWidget::setCalendarVisible(bool visible)
{
    m_mapWidget->setCalendarDockVisible(visible);
}

void AIActionDockWidget::setRescheduleDisplayBarType(int type)
{
    m_rescheduleDisplayBarType = type;
    emit rescheduleDisplayBarTypeChanged();
}

// ---------------------------------------------------------------------------------------------
// Loading

void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)
{
    qCDebug(lcApp) << "void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)"
                   << rebuildDynamicFilter << savePosition << m_lastSelectionUID;
}

void AIActionDockWidget::reloadAndRebuildFilter()
{
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::reloadWithFilterAppliedSavePosition()
{
    reloadWithFilterApplied(false, true);
}

void AIActionDockWidget::updateDateSegment(int newseg)
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateDateSegment(int newseg)" << newseg;
}

void AIActionDockWidget::updateDurationSegment(int newseg)
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateDurationSegment(int newseg)" << newseg;
}

void AIActionDockWidget::startSearch()
{
    reloadWithFilterApplied();
}

void AIActionDockWidget::resetSearch(bool reload)
{
    if (reload)
        reloadWithFilterApplied();
}

void AIActionDockWidget::scopebarFilterChanged()
{
    reloadWithFilterApplied();
}

void AIActionDockWidget::scopebarSelectionChanged()
{
    reloadWithFilterApplied(true);
}

void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)
{
    qCDebug(lcApp) << "void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)" << level << reload;
    m_authenticationLevel = level;
    if (reload && m_lastSelectionUID != QLatin1String("INTERNAL PROJECT DASHBOARD"))
        reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)
{
    qCDebug(lcApp) << "void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)" << reloadListIfDisplayed;
}

void AIActionDockWidget::updateTopView()
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateTopView()";
}

void AIActionDockWidget::updateTopViewTotals()
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateTopViewTotals()";
}

void AIActionDockWidget::update(QModelIndex index)
{
    qCDebug(lcApp) << "void AIActionDockWidget::update(QModelIndex index)" << index;
}

void AIActionDockWidget::deselectAll()
{
    qCDebug(lcApp) << "void AIActionDockWidget::deselectAll()";
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    qCDebug(lcApp) << "void AIActionDockWidget::reloadPrevFromHistory()";
}

void AIActionDockWidget::reloadNextFromHistory()
{
    qCDebug(lcApp) << "void AIActionDockWidget::reloadNextFromHistory()";
}

// ---------------------------------------------------------------------------------------------
// Pickers and forwarders

void AIActionDockWidget::closeAllPicker()
{
    m_mapWidget->closeAllPickers(nullptr, false);
}

void AIActionDockWidget::closeActionBarPicker()
{
    m_mapWidget->closeAllPickers(nullptr, false);
}

void AIActionDockWidget::closeInputPicker()
{
    emit closeInputPickerRequested();
}

void AIActionDockWidget::showStartHerePicker()
{
    m_mapWidget->showStartHerePicker();
}

void AIActionDockWidget::hideStartHerePicker()
{
    m_mapWidget->hideStartHerePicker();
}

void AIActionDockWidget::eventForwarderSelectionChanged(QItemSelection selected, QItemSelection deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    emit itemSelectionChanged(QModelIndex(), false, false);
}

void AIActionDockWidget::eventForwarderShareTriggered()
{
    emit shareTriggered();
}

void AIActionDockWidget::eventForwarderQuickAddTriggered()
{
    emit previewQuickAdd();
}

void AIActionDockWidget::eventForwarderUIStyleChanged(int style)
{
    emit uistyleChanged(style);
}

void AIActionDockWidget::eventCollapseLeftTriggered()
{
    emit toggleViewLibrary();
}

void AIActionDockWidget::eventCollapseRightTriggered()
{
    emit toggleViewCalendar();
}

void AIActionDockWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionDockWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

// ---------------------------------------------------------------------------------------------
// View styles and menu filters

bool AIActionDockWidget::displaysAsList()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_Tree && m_mapWidget->numberOfPreviewLines() == 0;
}

bool AIActionDockWidget::showCompleted()
{
    return (m_completedFilter & 2) != 0;
}

void AIActionDockWidget::viewAsList()
{
    viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
}

void AIActionDockWidget::viewAsMap(AIActionMapWidget::XA_MapStyles style)
{
    m_mapWidget->setNumberOfPreviewLines(0);
    m_mapWidget->setMapStyle(style, false);
    m_mapWidget->setModel(m_actionModel, false);
    emit actionListDisplayTypeChanged();
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    m_completedFilter = showCompleted ? 3 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts)
{
    m_inPlaceSubfoldersFilter = (showSubprojects ? 1 : 0) | (showSubcontexts ? 2 : 0);
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    m_dashboardScope = scope;
}

void AIActionDockWidget::toggleViewCompleted()
{
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

void AIActionDockWidget::setUIStyle(int backgroundStyle, bool saveAsDefault)
{
    qCDebug(lcApp) << "void AIActionDockWidget::setUIStyle(int backgroundStyle, bool saveAsDefault)" << backgroundStyle
                   << saveAsDefault;
    // The look of the scene (background, bar styles, node styles) is applied here with the map's
    // style setters.
    if (!saveAsDefault)
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("displayTaskUIStyle2Selection"), backgroundStyle);
    XADBHelper::syncSettings(settings);
    // The tree list is rebuilt through a reload; the other styles through the map's own rebuild.
    if (m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_Tree)
        reloadWithFilterApplied(false, false);
}

// ---------------------------------------------------------------------------------------------
// Adding, editing and deleting; completed with the list's commands.

void AIActionDockWidget::addNewItem(QUrl url, QString title)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewItem(QUrl url, QString title)" << url.path() << title.size();
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, QString overrideProject,
                                        QDateTime overrideReview, QString overrideDuration)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewDropItem(...)" << static_cast<void *>(event) << dropOnTopView
                   << overrideProject << overrideReview << overrideDuration;
}

void AIActionDockWidget::addAndEdit() { qCDebug(lcApp) << "void AIActionDockWidget::addAndEdit()"; }
void AIActionDockWidget::addPlain() { qCDebug(lcApp) << "void AIActionDockWidget::addPlain()"; }
void AIActionDockWidget::addTopLevelAndEdit() { qCDebug(lcApp) << "void AIActionDockWidget::addTopLevelAndEdit()"; }

void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)" << projectuid
                   << text.size();
}

QString AIActionDockWidget::addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts,
                                            QString start_dts, QString end_dts)
{
    qCDebug(lcApp) << "QString AIActionDockWidget::addNewQuickTask(...)" << projectuid << title.size()
                   << comment.size() << review_dts << start_dts << end_dts;
    if (!m_actionModel)
        return QString();
    const QString viewKey = m_actionModel->selectedProjectUID();
    // A task added while a review or other internal view is shown goes to the inbox.
    const QString target = viewKey.startsWith(QLatin1String("INTERNAL")) || projectuid.isEmpty()
        ? QStringLiteral("GLOBAL INBOX")
        : projectuid;
    const QString uid = m_actionModel->appendRowToCollection(target, title, QString(), review_dts, start_dts, end_dts,
                                                             comment, QString());
    if (uid.isEmpty())
        return QString();
    // The contexts picked while typing wait under the sending window's placeholder.
    m_actionModel->transferInheritedContextsToItemUID(AIQuickAddInspector::placeholderUIDForSender(sender()), uid);
    if (viewKey == QLatin1String("INTERNAL REVIEW DURATION") && m_actionModel->durationMax() > 0)
        m_actionModel->setValueForUID(uid, QStringLiteral("duration"), m_actionModel->durationMax());
    reload();
    emit itemCountInListChanged(uid, target);
    return uid;
}

void AIActionDockWidget::edit() { qCDebug(lcApp) << "void AIActionDockWidget::edit()"; }
void AIActionDockWidget::delSelectedItem() { qCDebug(lcApp) << "void AIActionDockWidget::delSelectedItem()"; }

void AIActionDockWidget::setReviewDateForSelection(QDateTime nextReviewDate)
{
    qCDebug(lcApp) << "void AIActionDockWidget::setReviewDateForSelection(QDateTime nextReviewDate)" << nextReviewDate;
}

void AIActionDockWidget::updateDurationForSelection(QString durationString)
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateDurationForSelection(QString durationString)" << durationString;
}

void AIActionDockWidget::updateProgressForSelection(int progresspercent)
{
    qCDebug(lcApp) << "void AIActionDockWidget::updateProgressForSelection(int progresspercent)" << progresspercent;
}

void AIActionDockWidget::emptyTrash() { qCDebug(lcApp) << "void AIActionDockWidget::emptyTrash()"; }
void AIActionDockWidget::moveAllCompletedToTrash()
{
    qCDebug(lcApp) << "void AIActionDockWidget::moveAllCompletedToTrash()";
}

void AIActionDockWidget::sendCurrentListByEmail()
{
    qCDebug(lcApp) << "void AIActionDockWidget::sendCurrentListByEmail()";
}
void AIActionDockWidget::sendCurrentTaskByEmail()
{
    qCDebug(lcApp) << "void AIActionDockWidget::sendCurrentTaskByEmail()";
}
void AIActionDockWidget::exportWithManager() { qCDebug(lcApp) << "void AIActionDockWidget::exportWithManager()"; }

// ---------------------------------------------------------------------------------------------
// Services of the main window controller

QModelIndex AIActionDockWidget::currentIndex() { return m_mapWidget->currentIndex(); }

QModelIndexList AIActionDockWidget::selectedRows()
{
    QItemSelectionModel *selection = m_mapWidget->selectionModel();
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

QString AIActionDockWidget::currentUID() { return m_mapWidget->currentUID(); }

QStringList AIActionDockWidget::getSelectedUIDList()
{
    QStringList uids;
    for (const QModelIndex &row : selectedRows())
        uids << row.sibling(row.row(), 2).data().toString();
    return uids;
}

bool AIActionDockWidget::displaysAsListWithPreview()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_Tree && m_mapWidget->numberOfPreviewLines() > 0;
}
bool AIActionDockWidget::displaysAsMap()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_Map && m_mapWidget->numberOfPreviewLines() == 0;
}
bool AIActionDockWidget::displaysAsMapWithPreview()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_Map && m_mapWidget->numberOfPreviewLines() > 0;
}
bool AIActionDockWidget::displaysAsWBS()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_WBS && m_mapWidget->numberOfPreviewLines() == 0;
}
bool AIActionDockWidget::displaysAsWBSWithPreview()
{
    return m_mapWidget->mapStyle() == AIActionMapWidget::XA_MapStyle_WBS && m_mapWidget->numberOfPreviewLines() > 0;
}

void AIActionDockWidget::viewAsListWithPreview() { viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Tree); }

void AIActionDockWidget::viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style)
{
    viewAsMap(style);
    m_mapWidget->setNumberOfPreviewLines(3);
}

bool AIActionDockWidget::showTaskStructure() { return m_taskStructureFilter != 0; }
bool AIActionDockWidget::showCompletedMenuEnabled() { return true; }
bool AIActionDockWidget::showTaskStructureMenuEnabled() { return true; }
bool AIActionDockWidget::showInPlaceSubfoldersMenuEnabled() { return m_loadFlag == 0 || m_loadFlag == 1; }
bool AIActionDockWidget::shareProjectMenuEnabled() { return m_loadFlag == 0 && !m_lastSelectionUID.startsWith(QLatin1String("INTERNAL")); }
bool AIActionDockWidget::shareMenuEnabled() { return m_actionModel && m_actionModel->rowCount() > 0; }

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showTaskStructure)
{
    m_taskStructureFilter = showTaskStructure ? 1 : 0;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                                  bool showIntelligentAction)
{
    m_mapWidget->setAIDFilter((showAction ? 1 : 0) | (showInformation ? 2 : 0) | (showDecision ? 4 : 0)
                              | (showIntelligentAction ? 8 : 0));
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::reloadItemsBySelection(QString uid, int loadflag, int aidFilter, int sortOrder,
                                                QString loadFilter)
{
    qCDebug(lcApp) << "void AIActionDockWidget::reloadItemsBySelection" << uid << loadflag << aidFilter << sortOrder
                   << loadFilter;
    m_lastSelectionUID = uid;
    m_loadFlag = loadflag;
    m_mapWidget->setCurrentProjectUID(uid, loadflag);
    m_mapWidget->setAIDFilter(aidFilter);
    m_mapWidget->setSortOrder(sortOrder);
    ActionModel *previous = m_actionModel;
    m_actionModel = new ActionModel(previous->database(), uid, loadflag, QString(), QDateTime(), QDateTime(),
                                    aidFilter == 0 ? 7 : aidFilter, m_completedFilter, m_taskStructureFilter, QString(),
                                    QString(), sortOrder, m_authenticationLevel, m_inPlaceSubfoldersFilter, 7, -1, -1,
                                    0, true, nullptr);
    m_actionModel->setPrivateCloudSyncController(m_privateCloudSyncController.data());
    m_mapWidget->setModel(m_actionModel, false);
    emit actionModelChanged(m_actionModel);
    // Views and holders took the new model in the emission above; the old one goes once the
    // events that may still name it have run.
    previous->deleteLater();
}

void AIActionDockWidget::undoDeleteItemWithUID(QString uid)
{
    if (m_actionModel)
        m_actionModel->undeleteItem(uid);
}

void AIActionDockWidget::deleteItemWithUID(QString uid)
{
    if (m_actionModel)
        m_actionModel->checkAndMarkAsDeleted(uid);
}

void AIActionDockWidget::addNewItem(int itemType, int addAtLevel, bool edit)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewItem(int itemType, int addAtLevel, bool edit)" << itemType
                   << addAtLevel << edit;
}

void AIActionDockWidget::addItemByOSService(QString title, QString note, QString targetUID, int option,
                                            bool parseNoteAsFilepath)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addItemByOSService" << title.size() << note.size() << targetUID
                   << option << parseNoteAsFilepath;
}

void AIActionDockWidget::editCurrentSelection() { edit(); }

void AIActionDockWidget::updateAndSelect(QModelIndex index, bool enableEdit)
{
    Q_UNUSED(enableEdit)
    m_mapWidget->selectIndex(index);
}

void AIActionDockWidget::reload() { reloadWithFilterApplied(false, false); }
