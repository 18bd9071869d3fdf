#include "aiactiondockwidget.h"

#include "aiquickaddinspector.h"
#include "xacustomschemehandler.h"
#include "xahelper.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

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
    connect(map, &AIActionMapWidget::addPlainButtonPressed, this, [this]() { addPlain(); });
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

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, QString overrideProject,
                                        QDateTime overrideReview, QString overrideDuration)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewDropItem(...)" << static_cast<void *>(event) << dropOnTopView
                   << overrideProject << overrideReview << overrideDuration;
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

void AIActionDockWidget::editCurrentSelection() { edit(); }

void AIActionDockWidget::updateAndSelect(QModelIndex index, bool enableEdit)
{
    if (!index.isValid())
        return;
    m_mapWidget->reloadNode(index);
    m_mapWidget->selectIndex(index);
    if (enableEdit)
        QTimer::singleShot(100, m_mapWidget, &AIActionMapWidget::edit);
}

void AIActionDockWidget::reload() { reloadWithFilterApplied(false, false); }

// ---------------------------------------------------------------------------------------------
// Adding tasks from outside the map's own editing

namespace {
const QLatin1String kInbox("GLOBAL INBOX");
const QLatin1String kNextSteps("INTERNAL REVIEW NEXT STEPS");
const QLatin1String kDurationView("INTERNAL REVIEW DURATION");

// A note handed over as a local file becomes a file attachment; anything else is kept as a link.
QString attachmentSource(const QString &note)
{
    const QFileInfo file(note);
    if (file.isAbsolute() && file.isFile())
        return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    return note;
}
}

QDateTime AIActionDockWidget::dropDateForCurrentView()
{
    if (m_lastSelectionUID != kNextSteps)
        return QDateTime();
    // The end day of the date window the list shows, at 09:00 (today when the window is open).
    const QDateTime till = m_actionModel ? m_actionModel->tillDate() : QDateTime();
    const QDate day = till.isValid() ? till.toLocalTime().date() : QDate::currentDate();
    return QDateTime(day, QTime(9, 0));
}

QString AIActionDockWidget::dropDurationForCurrentView()
{
    if (m_lastSelectionUID != kDurationView || !m_actionModel || m_actionModel->durationMax() <= 0)
        return QString();
    return QString::number(m_actionModel->durationMax());
}

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    qCDebug(lcApp) << "QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)" << aidType
                   << addAtLevel << autoEdit;
    ActionModel *model = m_actionModel;
    if (!model)
        return QString();

    if (m_lastSelectionUID == kNextSteps) {
        // Always edited at once: the new row is the one the user just asked for.
        const QDateTime date = dropDateForCurrentView();
        const QString uid = model->appendRowAsSibling(-1, model->index(0, 0), aidType, QString(), QString(), QString(),
                                                      QString(), true);
        if (uid.isEmpty())
            return QString();
        QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid()) {
            model->setData(index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("review_dt"))),
                           date, Qt::EditRole);
            index = model->indexForUID(uid, QString());
        }
        if (index.isValid())
            model->setData(
                index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("aiprojects_uid"))),
                QString(kInbox), Qt::EditRole);
        updateAndSelect(model->indexForUID(uid, QString()), true);
        emit itemCountInListChanged(uid, QString());
        emit deactivateFirstRun();
        return uid;
    }

    const QModelIndex current = m_mapWidget->currentIndex();
    const bool intoStructure = current.isValid() && (m_loadFlag == 0 || m_loadFlag == 4)
        && m_lastSelectionUID.size() > 8 && !m_lastSelectionUID.startsWith(QLatin1String("INTERNAL"))
        && m_lastSelectionUID != QLatin1String("GLOBAL COMPLETED") && m_lastSelectionUID != QLatin1String("GLOBAL DELETED");
    QString uid;
    if (intoStructure) {
        const int level = addAtLevel < 0
            ? QSettings().value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt()
            : addAtLevel;
        switch (level) {
        case 0:
            uid = model->appendRowAsChild(1, current, aidType, QString(), QString(), QString(), QString(), true);
            break;
        case 1:
            uid = model->appendRowAsSibling(-1, current, aidType, QString(), QString(), QString(), QString(), true);
            break;
        case 2:
            uid = model->appendRowAsSibling(-1, model->sectionHeaderForIndex(current), aidType, QString(), QString(),
                                            QString(), QString(), true);
            break;
        default:
            return QString();
        }
    } else {
        const QModelIndex anchor = m_loadFlag == 1 ? model->sectionHeaderForIndex(current) : QModelIndex();
        uid = model->appendRowAsSibling(-1, anchor, aidType, QString(), QString(), QString(), QString(), true);
        if (!uid.isEmpty()) {
            if (m_lastSelectionUID == QLatin1String("INTERNAL REVIEW FLAGGED")) {
                model->setFlagForUID(uid, true);
            } else if (m_lastSelectionUID == kDurationView) {
                const QString duration = dropDurationForCurrentView();
                if (!duration.isEmpty())
                    model->setValueForUID(uid, QStringLiteral("duration"), duration);
            } else if (m_lastSelectionUID == QLatin1String("INTERNAL REVIEW PRIORITY")) {
                model->setPriorityForUID(uid, 3);
            }
        }
    }
    if (uid.isEmpty())
        return QString();
    emit itemCountInListChanged(uid, model->getProjectUIDForUID(uid));
    emit deactivateFirstRun();
    for (const QString &context : model->getContextUIDListForItemUID(uid, QStringLiteral("ALL")))
        emit itemCountForContextUIDChanged(context);
    updateAndSelect(model->indexForUID(uid, QString()), autoEdit);
    return uid;
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true);
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, 2, true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    if (!addNewItem(-1, -1, false).isEmpty() && autoEditInInspector)
        m_mapWidget->editInspectorTitle();
}

void AIActionDockWidget::addNewSubitem()
{
    if (!m_actionModel)
        return;
    const QModelIndex current = m_mapWidget->currentIndex();
    m_actionModel->appendRowAsChild(1, current.isValid() ? current : QModelIndex(), 0, QString(), QString(), QString(),
                                    QString(), true);
    emit itemCountInListChanged(QString(), QString());
}

QString AIActionDockWidget::addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts,
                                            QString start_dts, QString end_dts)
{
    qCDebug(lcApp) << "QString AIActionDockWidget::addNewQuickTask(...)" << projectuid << title.size()
                   << comment.size() << review_dts << start_dts << end_dts;
    if (!m_actionModel)
        return QString();
    const QString duration = projectuid == kDurationView ? dropDurationForCurrentView() : QString();
    // Views are no place for a task: what is added there goes to the inbox.
    const QString target = projectuid.startsWith(QLatin1String("INTERNAL")) || projectuid.isEmpty()
        ? QString(kInbox)
        : projectuid;
    const QString uid = m_actionModel->appendRowToCollection(target, title, QString(), review_dts, start_dts, end_dts,
                                                             comment, QString());
    if (uid.isEmpty())
        return QString();
    // The contexts picked while typing wait under the sending window's placeholder.
    m_actionModel->transferInheritedContextsToItemUID(AIQuickAddInspector::placeholderUIDForSender(sender()), uid);
    if (!duration.isEmpty())
        m_actionModel->setValueForUID(uid, QStringLiteral("duration"), duration);
    ActionModel *model = m_actionModel;
    const QStringList contexts = model->getContextUIDListForItemUID(uid, QString());
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), QString(kInbox));
    emit deactivateFirstRun();
    for (const QString &context : contexts)
        emit itemCountForContextUIDChanged(context);
    return uid;
}

void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewQuickList(QString projectuid, QString text)" << projectuid
                   << text.size();
    if (text.isEmpty() || !m_actionModel)
        return;
    ActionModel *model = m_actionModel;
    const bool inboxView = projectuid == kNextSteps || projectuid == kDurationView
        || projectuid == QLatin1String("INTERNAL REVIEW FLAGGED") || projectuid == QLatin1String("INTERNAL REVIEW PRIORITY")
        || projectuid == QLatin1String("INTERNAL REVIEW EVERYTHING")
        || projectuid == QLatin1String("INTERNAL REVIEW REPEATING");
    const QString collection = inboxView ? QString(kInbox) : projectuid;
    const QDateTime date = projectuid == kNextSteps ? dropDateForCurrentView() : QDateTime();
    const QString duration = projectuid == kDurationView ? dropDurationForCurrentView() : QString();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QString uid = model->appendRowToCollection(collection, line, QString(), QString(), QString(), QString(),
                                                         QString(), QString());
        if (uid.isEmpty())
            continue;
        if (date.isValid())
            model->setReviewDateForUID(date, uid);
        else if (!duration.isEmpty())
            model->setValueForUID(uid, QStringLiteral("duration"), duration);
        else if (projectuid == QLatin1String("INTERNAL REVIEW FLAGGED"))
            model->setFlagForUID(uid, true);
        else if (projectuid == QLatin1String("INTERNAL REVIEW PRIORITY"))
            model->setPriorityForUID(uid, 3);
    }
    reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(QString(), QString(kInbox));
    emit deactivateFirstRun();
}

void AIActionDockWidget::addNewItem(QUrl url, QString title)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addNewItem(QUrl url, QString title)" << url.path() << title.size();
    ActionModel *model = m_actionModel;
    if (!model)
        return;
    const QString s = url.toString();
    const QString scheme = XACustomSchemeHandler::scheme();
    const QString longForm = scheme + QLatin1String(":///");
    const QString shortForm = scheme + QLatin1String("://");
    const bool ofScheme = s.startsWith(shortForm, Qt::CaseInsensitive);
    const bool addForm = (s.size() >= 13 && s.startsWith(longForm, Qt::CaseInsensitive)
                          && s.mid(longForm.size()).size() >= 5 && s.mid(longForm.size()).startsWith(QLatin1String("add?")))
        || (s.size() >= 12 && s.startsWith(shortForm, Qt::CaseInsensitive) && s.mid(shortForm.size()).size() >= 6
            && s.mid(shortForm.size()).startsWith(QLatin1String("add/?")));
    if (ofScheme && !addForm)
        return;

    if (!addForm) {
        const QString name = title.isEmpty() ? s : title;
        const QModelIndex current = m_mapWidget->currentIndex();
        const QString uid = model->appendRowAsSibling(-1, current.isValid() ? current : QModelIndex(), -1, name, s,
                                                      QString(), QString(), true);
        if (uid.isEmpty())
            return;
        emit itemCountInListChanged(QString(), QString());
        emit itemSelectionChanged(model->indexForUID(uid, QString()), true, true);
        return;
    }

    const QUrlQuery query(url);
    const auto item = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const QString name = item("name");
    if (name.isEmpty())
        return;
    const bool html = item("type") == QLatin1String("HTML");
    // A link can come from any page or mail: an HTML note keeps its plain formatting only.
    QString note = item("note");
    if (html && !note.isEmpty())
        note = XACustomSchemeHandler::sanitizedNoteHTML(note);

    if (m_lastSelectionUID == kInbox) {
        const QModelIndex current = m_mapWidget->currentIndex();
        const QString uid = model->appendRowAsSibling(-1, current.isValid() ? current : QModelIndex(), -1, name,
                                                      QString(), QString(), QString(), true);
        QModelIndex index = model->indexForUID(uid, QString());
        if (index.isValid() && !note.isEmpty()) {
            model->setData(index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("comment"))),
                           note, Qt::EditRole);
            if (html) {
                index = model->indexForUID(uid, QString());
                model->setData(
                    index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("delegatedto"))), 1,
                    Qt::EditRole);
            }
            index = model->indexForUID(uid, QString());
        }
        updateAndSelect(index, true);
        emit itemCountInListChanged(QString(), QString());
        emit itemSelectionChanged(index, true, false);
        return;
    }

    // Into the inbox without entering the list shown.
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, name, QString(), QString(), QString(kInbox),
                                                  false);
    if (!uid.isEmpty() && !note.isEmpty()) {
        model->setCommentForUID(uid, note);
        if (html)
            model->setValueForUID(uid, QStringLiteral("delegatedto"), 1);
    }
    emit itemCountInListChanged(QString(), QString(kInbox));
}

void AIActionDockWidget::addItemByOSService(QString title, QString note, QString targetUID, int option,
                                            bool parseNoteAsFilepath)
{
    qCDebug(lcApp) << "void AIActionDockWidget::addItemByOSService" << title.size() << note.size() << targetUID
                   << option << parseNoteAsFilepath;
    ActionModel *model = m_actionModel;
    if (!model || XAHelper::isProjectReadOnly(model, true, targetUID))
        return;
    const bool shown = targetUID == m_lastSelectionUID;
    const QString uid =
        model->appendRowAsSibling(-1, QModelIndex(), -1, title, QString(), QString(), targetUID, shown);
    if (uid.isEmpty())
        return;
    if (parseNoteAsFilepath) {
        if (!note.isEmpty())
            model->addAttachmentToUID(attachmentSource(note), uid);
    } else if (!note.isEmpty()) {
        model->setCommentForUID(uid, note);
    }
    if (!shown) {
        emit itemCountInListChanged(QString(), QString(kInbox));
        return;
    }
    const QModelIndex index = model->indexForUID(uid, QString());
    m_mapWidget->selectIndex(index);
    emit itemSelectionChanged(index, true, false);
    emit itemCountInListChanged(QString(), targetUID);
}
