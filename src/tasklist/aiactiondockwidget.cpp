// The task list controller: construction and wiring, loading a list, the navigation history, view
// styles and menu states, editing and deletion. Adding and dropping tasks: aiactiondockwidgetadding.cpp.

#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiactionmapwidget.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "calendarbarlist.h"
#include "historyobject.h"
#include "localdragorigin.h"
#include "logcategories.h"
#include "undoredoobject.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaoutlookbridge.h"
#include "xaprivatecloudsynccontroller.h"
#include "xasettingdefaults.h"

#include <QColor>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {

// The bucket a review list opens with; a stored one the filter bar does not have reads as the default.
int storedBucket(const QString &key, CalendarBarList *list)
{
    // Without a bar the count passed is 0, so the stored number is never checked against buckets
    // that do not exist yet.
    return XASettingDefaults::readIndex(key, list ? list->buckets().size() : 0);
}

// These keys are compared as whole strings with the selection uid. The next-steps and duration
// keys are also written out as literals in the drop and rescheduling methods further down, so a
// changed spelling has to be changed there too.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDurationView = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
const QString kCompleted = QStringLiteral("GLOBAL COMPLETED");
const QString kDeleted = QStringLiteral("GLOBAL DELETED");
// The newest entry of the back history is the list on screen, so 11 entries give 10 steps back.
// The forward history is cut to the same length.
const int kHistoryLimit = 11;
}

// A model with an empty key is made before the wiring, so m_actionModel can be used from the
// start. No list counts as chosen yet: reloadWithFilterApplied returns at once until
// reloadItemsBySelection raises m_listChosen. The map gets its starting state before its signals
// are connected, so nothing these setters emit can start a reload.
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

    // Both proxies are made without a parent, so this object owns them and the destructor has to
    // delete them.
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
    // This entry goes straight to the map widget, because opening the inspector needs nothing from
    // the controller. The other entries connected here pass through the controller.
    connect(menu, &AIActionDockContextMenuProxy::showTaskInspectorRequested, m_mapWidget,
            &AIActionMapWidget::showTaskInspector);

    AIActionMapWidget *map = m_mapWidget;
    map->setContextMenuProxy(m_contextMenuProxy);
    map->setLibraryContextMenuProxy(m_libraryContextMenuProxy);
    map->setSortOrder(0);
    // The filter is a sum of bits, as updateAIDByMenuSelection builds it: 1 action, 2 information,
    // 4 decision, 8 intelligent action. 7 is therefore 1 + 2 + 4, the same value the first model
    // was made with.
    map->setAIDFilter(7);
    map->updateRibbonAIDFilterIcon();
    map->setModel(m_actionModel, false);

    connect(map, &AIActionMapWidget::newItemDropped, this, &AIActionDockWidget::addNewDropItem);
    // A connection to a member pointer cannot fill in default arguments, so methods that are
    // called here with their defaults go through lambdas.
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
    // The view switch of the top bar: a map's totals leave out what it does not draw.
    connect(map, &AIActionMapWidget::actionListDisplayTypeChanged, this, &AIActionDockWidget::updateTopViewTotals);

    // This comes after setModel and after the model exists, since viewAsMap ends by computing the
    // totals from m_actionModel.
    viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
    emit actionModelChanged(m_actionModel);
}

AIActionDockWidget::~AIActionDockWidget()
{
    // Models replaced by reloads were released once their receivers had moved on.
    delete m_actionModel;
    // The map widget is missing from this list on purpose: its parent owns it. The history entries
    // are plain pointers held in two lists, and an entry is in one list at a time, so none is
    // deleted twice.
    delete m_contextMenuProxy;
    delete m_libraryContextMenuProxy;
    qDeleteAll(m_projectUIDHistory);
    qDeleteAll(m_nextHistory);
}

void AIActionDockWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    // The old controller is cut off from the map before the new one is connected. Setting the same
    // controller twice therefore does not deliver its signals twice, and a null controller simply
    // detaches the map. Only connections that end at the map widget are removed.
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
        connect(controller, &XAPrivateCloudSyncController::cloudSyncStatusUpdate, m_mapWidget,
                &AIActionMapWidget::privateCloudSyncStatusUpdated);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncStateChanged, m_mapWidget,
                &AIActionMapWidget::privateCloudSyncStateChanged);
        // cloudSyncStateChanged comes only when the text changes, so the text in force now is
        // handed over once by hand. Otherwise a failure reported earlier would stay unseen until
        // the next change.
        m_mapWidget->privateCloudSyncStateChanged(controller->statusText());
    }
    // The current model gets the controller here; models made later get it in replaceModel.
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
    // This changes the value in memory and tells the listeners. The stored setting is read in the
    // constructor and is not written here.
    m_rescheduleDisplayBarType = type;
    emit rescheduleDisplayBarTypeChanged();
}

QModelIndex AIActionDockWidget::currentIndex()
{
    return m_mapWidget->currentIndex();
}

QModelIndexList AIActionDockWidget::selectedRows()
{
    QItemSelectionModel *selection = m_mapWidget->selectionModel();
    // selectedRows returns a row only when all of its columns are selected, and gives its index in
    // column 0. A missing selection model counts as an empty selection.
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

QString AIActionDockWidget::currentUID()
{
    return m_mapWidget->currentUID();
}

QStringList AIActionDockWidget::getSelectedUIDList()
{
    QStringList uids;
    // Column 2 holds the task uid. The other methods here that turn a row into a uid read the same
    // column.
    for (const QModelIndex &row : selectedRows())
        uids << row.sibling(row.row(), 2).data(Qt::DisplayRole).toString();
    return uids;
}

// ---------------------------------------------------------------------------------------------
// Loading a list

void AIActionDockWidget::reloadItemsBySelection(QString selectionUID, bool flag, int loadflag, int aidfilterPreset,
                                                int order, QString dateText)
{
    Q_UNUSED(flag)
    qCDebug(lcApp) << "void AIActionDockWidget::reloadItemsBySelection" << selectionUID << loadflag << aidfilterPreset
                   << order << dateText;
    // The state of the new list is stored first, because the steps below read it:
    // composeAndSetLayout takes the key and the load flag, and the reload returns early unless a
    // list is chosen. Review lists with a filter bar then set the bar and load a moment later,
    // with the range read from it. A plain list loads at once.
    m_lastSelectionUID = selectionUID;
    m_listChosen = true;
    // Every library selection is shown as the tree list.
    const bool withPreview = defaultHasPreviewForProject(selectionUID, AIActionMapWidget::XA_MapStyle_Tree);
    // The view is touched only when the style or the preview really differs, so going from one
    // tree list to the next does not set the style again.
    if (m_mapWidget->mapStyle() != AIActionMapWidget::XA_MapStyle_Tree
        || (m_mapWidget->numberOfPreviewLines() > 0) != withPreview)
        viewAsViewStyle(AIActionMapWidget::XA_MapStyle_Tree, withPreview);
    m_mapWidget->setCurrentProjectUID(selectionUID, loadflag);
    // The range of the list shown before must not narrow this one. Null dates mean no range, and
    // the filter bar branches below fill them in again.
    m_startFilter = QDateTime();
    m_endFilter = QDateTime();
    m_mapWidget->setAIDFilter(aidfilterPreset);
    m_mapWidget->updateRibbonAIDFilterIcon();
    m_mapWidget->setSortOrder(order);
    // This has to be set before composeAndSetLayout runs, which uses the load flag to decide which
    // menus the list offers.
    m_loadFlag = loadflag;

    static const QStringList reviewLists = { QStringLiteral("INTERNAL REVIEW OVERDUE"), QStringLiteral("INTERNAL REVIEW TODAY"),
                                             QStringLiteral("INTERNAL REVIEW TOMORROW"),
                                             QStringLiteral("INTERNAL REVIEW THIS WEEK"), kSomeday };
    // This runs parallel to reviewLists and is read with the same index, so both must be extended
    // together. For example, "INTERNAL REVIEW TODAY" is at index 1 and opens bucket 6; the someday
    // list is at index 4 and opens bucket 0.
    static const int reviewBuckets[] = { 3, 6, 7, 2, 0 };
    const int review = reviewLists.indexOf(selectionUID);
    if (selectionUID == kNextSteps) {
        composeAndSetLayout(AIDockDisplayPickerDates);
        m_lastSelectionUID = kNextSteps;
        if (dateText.isEmpty()) {
            // The bucket has to be chosen before updateDateSegment runs, because that method
            // ignores its argument and reads the dates from the bar's selection.
            m_mapWidget->setPickerbarSelection(storedBucket(QStringLiteral("reviewPreSelection"), m_mapWidget->dateBarList()));
            updateDateSegment(-1);
        } else {
            // The bar is told first and the range set afterwards, so the range taken from the text
            // wins if the bar's own signal has already stored one. Only the first ten characters
            // are read as the day; a shorter text or one that is no date leaves the filters as
            // they are.
            m_mapWidget->pickerbarCalendarSelectionChanged(dateText);
            if (dateText.size() >= 10) {
                const QDate day = QDate::fromString(dateText.left(10), QStringLiteral("yyyy-MM-dd"));
                // Where the clocks go forward at midnight, the day begins after 00:00.
                const QDateTime start = day.startOfDay();
                const QDateTime end(day, QTime(23, 59));
                if (start.isValid())
                    m_startFilter = start;
                if (end.isValid())
                    m_endFilter = end;
            }
        }
    } else if (review >= 0) {
        // Shown as the next-steps list with the list's bucket chosen on the filter bar.
        composeAndSetLayout(AIDockDisplayPickerDates);
        m_lastSelectionUID = kNextSteps;
        // The chosen list survives only as this bucket. The key stored just before is the
        // next-steps key, so a later reload, the history and the picker bar all treat it as the
        // next-steps list.
        m_mapWidget->setPickerbarSelection(reviewBuckets[review]);
        updateDateSegment(-1);
    } else if (selectionUID == kDurationView) {
        composeAndSetLayout(AIDockDisplayPickerDurations);
        m_mapWidget->setPickerbarSelection(
            storedBucket(QStringLiteral("reviewByDurationPreSelection"), m_mapWidget->durationBarList()));
        updateDurationSegment(-1);
    } else {
        composeAndSetLayout(AIDockDisplayPickerNone);
        // There is no filter bar to read here, so the load runs directly and not through the
        // deferred path.
        reloadWithFilterApplied(true, false);
    }
}

void AIActionDockWidget::updateDateSegment(int newseg)
{
    Q_UNUSED(newseg)
    m_startFilter = m_mapWidget->getStartDateForSidebarSelection();
    // The range is stored now but the load follows 100 ms later and uses what the fields hold
    // then. Two quick clicks on the bar give two loads, and both show the second range.
    m_endFilter = m_mapWidget->getEndDateForSidebarSelection();
    deferReload(100, &AIActionDockWidget::reloadAndRebuildFilter);
}

void AIActionDockWidget::updateDurationSegment(int newseg)
{
    Q_UNUSED(newseg)
    m_durationStartFilter = m_mapWidget->getStartDurationForSidebarSelection();
    // As with the dates, the bar must already show the wanted bucket when this runs.
    m_durationEndFilter = m_mapWidget->getEndDurationForSidebarSelection();
    deferReload(100, &AIActionDockWidget::reloadAndRebuildFilter);
}

void AIActionDockWidget::reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition)
{
    qCDebug(lcApp) << "void AIActionDockWidget::reloadWithFilterApplied" << rebuildDynamicFilter << savePosition
                   << m_lastSelectionUID;
    // Filters changed before the first list is chosen stay in their fields and take effect with
    // the first load; without this check they would load a model for an empty key.
    if (!m_listChosen)
        return;
    AIActionMapWidget *map = m_mapWidget;
    // The entry is added before the model is swapped, and the trimming and the counts for the
    // buttons follow at once. Reloading the list that is already the newest entry adds nothing, so
    // this can run on each filter change.
    addToHistory(m_lastSelectionUID, m_loadFlag, map->aidFilter(), map->sortOrder(), m_startFilter, m_endFilter,
                 m_durationStartFilter, m_durationEndFilter);
    updateHistoryStatus();
    replaceModel(makeModel());
}

ActionModel *AIActionDockWidget::makeModel() const
{
    // The settings are read anew for each model, so a changed review setting shows with the next
    // reload. The caller takes over the returned model, which has no parent.
    AIActionMapWidget *map = m_mapWidget;
    // By uid: the bar's names shift as tasks change, and its tab may show the other scope.
    const QString scopeProject = map->scopeFilterUID(0);
    const QString scopeContext = map->scopeFilterUID(1);

    QSettings settings;
    // The dates that bring a task into a review add up as bits: 1 next review date, 2 start date,
    // 4 due date. With nothing stored the result is 1; with review and due date switched on it is
    // 1 + 4 = 5.
    int reviewScope = 0;
    if (settings.value(QStringLiteral("reviewScopeOnNextReviewDate"), 1).toInt() > 0)
        reviewScope += 1;
    if (settings.value(QStringLiteral("reviewScopeOnStartDate"), 0).toInt() > 0)
        reviewScope += 2;
    if (settings.value(QStringLiteral("reviewScopeOnDueDate"), 0).toInt() > 0)
        reviewScope += 4;
    const int repeatTemplates = settings.value(QStringLiteral("reviewShowRepeatTemplates"), 0).toInt();

    const int aidFilter = map->aidFilter();
    // The user's structure choice (0 nested, 1 flat) counts only when the kind filter is 0 or 7.
    // Any other filter, such as 2 for information alone, forces the flat list and leaves the
    // stored choice untouched for later.
    const int structure = aidFilter == 0 || aidFilter == 7 ? m_taskStructureFilter : 1;
    QString key = m_lastSelectionUID;
    // Next steps without a range is loaded as the someday list. Only the model gets the other key:
    // m_lastSelectionUID stays, so replaceModel still sets the date bar and the history still
    // names next steps.
    if (key == kNextSteps && m_startFilter.isNull() && m_endFilter.isNull())
        key = kSomeday;

    // The connection is fetched by name for each model, and the second argument opens it if it is
    // closed.
    return new ActionModel(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true),
                           key, m_loadFlag, map->searchText(), m_startFilter, m_endFilter, aidFilter,
                           m_completedFilter, structure, scopeProject, scopeContext, map->sortOrder(),
                           m_authenticationLevel, m_inPlaceSubfoldersFilter, reviewScope, m_durationStartFilter,
                           m_durationEndFilter, repeatTemplates, true, nullptr);
}

void AIActionDockWidget::replaceModel(ActionModel *model)
{
    // A note still being typed names a row of the old model; it is written while that row exists.
    m_mapWidget->saveCachedUpdate();
    // The new model goes into the field before anything else is told, because updateTopView
    // computes the totals from m_actionModel. The old one is kept aside and released at the very
    // end.
    ActionModel *previous = m_actionModel;
    m_actionModel = model;
    AIActionMapWidget *map = m_mapWidget;
    model->setPrivateCloudSyncController(m_privateCloudSyncController.data());
    // The publish flag is fetched before updateTopView, which derives the read-only and manager
    // states from it.
    m_publishFlag = model->getProjectPublishFlagForProjectUID(model->selectedProjectUID());
    updateTopView();
    map->setCurrentProjectUID(m_lastSelectionUID, m_loadFlag);
    map->setModel(model, false);
    if (m_lastSelectionUID == kNextSteps)
        map->setPickerBarSelectionByDate(m_startFilter, m_endFilter);
    else if (m_lastSelectionUID == kDurationView)
        map->setPickerBarSelectionByDuration(m_durationStartFilter, m_durationEndFilter);
    connect(model, &ActionModel::repeatPatternChanged, map, &AIActionMapWidget::currentListNeedsRecount);
    // A row taken out, put back or changed in place (a duration or progress set in the inspector),
    // or the model read again (a trash emptied), changes the totals without a new model.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AIActionDockWidget::followTotals);
    // These connections end with the model they belong to, so the replaced model needs no
    // disconnect. A late signal from it only starts one more count, and that count reads the
    // current model.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AIActionDockWidget::followTotals);
    connect(model, &QAbstractItemModel::dataChanged, this, &AIActionDockWidget::followTotals);
    connect(model, &QAbstractItemModel::modelReset, this, &AIActionDockWidget::updateTopViewTotals);
    if (QItemSelectionModel *selection = map->selectionModel())
        selection->clear();
    // Bit 2 of the completed filter means completed tasks are shown: 3 ticks the button, 1 does
    // not.
    map->setChecked(AIActionMapWidget::AIActionBarButtonShowCompleted, (m_completedFilter & 2) != 0);
    // composeAndSetLayout always leaves this button enabled, so the state that fits the list is
    // applied here once the model is in place.
    map->setEnabled(AIActionMapWidget::AIActionBarButtonShowCompleted, m_showCompletedMenuEnabled);
    emit actionModelChanged(model);
    updateTopViewTotals();
    // Every receiver took the new model in the emission above; events already queued may still
    // name the old one, so it goes once they have run.
    if (previous && previous != model)
        previous->deleteLater();
}

void AIActionDockWidget::deferReload(int msec, void (AIActionDockWidget::*reload)())
{
    // The counter holds the reloads still waiting. It is lowered before the reload runs, so the
    // reload no longer counts itself. With this object as the timer's context, nothing runs after
    // the controller is gone.
    ++m_deferredReloads;
    QTimer::singleShot(msec, this, [this, reload]() {
        --m_deferredReloads;
        (this->*reload)();
    });
}

void AIActionDockWidget::reloadAndRebuildFilter()
{
    // deferReload takes a pointer to a method without arguments, so this and the next method fix
    // the two flags for it.
    reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::reloadWithFilterAppliedSavePosition()
{
    reloadWithFilterApplied(false, true);
}

void AIActionDockWidget::startSearch()
{
    reloadWithFilterApplied();
}

void AIActionDockWidget::resetSearch(bool reload)
{
    // Another list chosen shows that list: a search kept would show its rows under the new title.
    m_mapWidget->clearSearchText();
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
    // The level is kept in any case and goes into the next model made. Without reload, or on the
    // dashboard, only the immediate refresh of library and list is left out.
    m_authenticationLevel = level;
    if (reload && m_lastSelectionUID != kDashboard) {
        m_mapWidget->setLibraryAuthenticationLevel(level);
        reloadWithFilterApplied(true, false);
    }
}

void AIActionDockWidget::dayBreakUpdate(bool reloadListIfDisplayed)
{
    Q_UNUSED(reloadListIfDisplayed)
    m_mapWidget->initPickerBarList();
    m_mapWidget->reloadCalendarBar();
    m_mapWidget->setPickerBarSelectionByDate(m_startFilter, m_endFilter);
}

void AIActionDockWidget::updateTopView()
{
    const bool shared = m_loadFlag == ActionModel::LoadBySharedProjectUID;
    // -1 (own project) counts as above 1 when compared unsigned.
    const bool known = shared && static_cast<unsigned>(m_publishFlag) <= 1;
    // For a shared project 0 means read-only and 1 means joined as manager. With -1 the cast gives
    // 4294967295, which is above 1, so the project counts as neither. For lists that are not
    // shared both states are switched off, whatever the flag holds.
    m_mapWidget->setReadOnly(known && m_publishFlag == 0);
    m_mapWidget->setProjectJoinedAsManager(known && m_publishFlag == 1);
    m_mapWidget->initTopBar();
    updateTopViewTotals();
}

void AIActionDockWidget::updateTopViewTotals()
{
    // The setting has three steps: 0 shows no totals, 1 the duration alone, 2 duration and
    // progress. The values are cleared explicitly for 0, or those of the previous list would stay
    // in the bar.
    const int show = QSettings().value(QStringLiteral("itemListShowTotals"), 2).toInt();
    if (show == 0 || !m_actionModel) {
        m_mapWidget->setDuration(QString());
        m_mapWidget->setProgress(0);
        return;
    }
    // The maps leave the recently completed rows out, and so do their totals.
    const int style = m_mapWidget->mapStyle();
    const bool map = style == AIActionMapWidget::XA_MapStyle_Map || style == AIActionMapWidget::XA_MapStyle_WBS;
    // An invalid index stands for the root, so the sum covers the whole list.
    const int total = map ? m_actionModel->sumDurationWithoutRecentlyCompleted()
                          : m_actionModel->sumDurationForIndex(QModelIndex());
    m_mapWidget->setDuration(XAHelper::readableDurationText(QString::number(total), true));
    // Progress stays 0 unless the setting is 2 and there is some duration; a list whose tasks have
    // no duration therefore shows 0.
    int progress = 0;
    if (show == 2 && total > 0)
        progress = map ? m_actionModel->sumProgressWithoutRecentlyCompleted() : m_actionModel->sumProgressForIndex(QModelIndex());
    m_mapWidget->setProgress(progress);
}

void AIActionDockWidget::followTotals()
{
    // Changes that arrive together are counted once: fifty rows changed in one go raise fifty
    // signals, but only the first sets the timer, and the count runs when control is back in the
    // event loop. The flag is lowered before counting, so a change made during the count starts a
    // new one.
    if (m_totalsPending)
        return;
    m_totalsPending = true;
    QTimer::singleShot(0, this, [this]() {
        m_totalsPending = false;
        updateTopViewTotals();
    });
}

void AIActionDockWidget::update(QModelIndex index)
{
    if (index.isValid())
        m_mapWidget->update(index);
}

void AIActionDockWidget::deselectAll()
{
    m_mapWidget->deselectAll(QString());
}

// ---------------------------------------------------------------------------------------------
// Navigation history

void AIActionDockWidget::addToHistory(QString selectionUID, int loadflag, int aidfilterPreset, int order,
                                      QDateTime start, QDateTime end, int durationstart, int durationend)
{
    // Only the newest entry is compared, so going from A to B and back to A leaves three entries.
    // As a repeated list adds nothing, its entry keeps the filters and the order it was first
    // recorded with.
    if (selectionUID.isEmpty() || selectionUID == QLatin1String("INTERNAL CONTEXTS"))
        return;
    // Filters alone make no new entry.
    if (!m_projectUIDHistory.isEmpty() && m_projectUIDHistory.last()->selectionUID() == selectionUID)
        return;
    // The list owns the entry. It is freed when the history is trimmed, when a forward step uses
    // it up, or in the destructor.
    m_projectUIDHistory.append(
        new HistoryObject(selectionUID, loadflag, aidfilterPreset, order, start, end, durationstart, durationend));
}

void AIActionDockWidget::updateHistoryStatus()
{
    // The oldest entries go first. This runs before the counts are passed on, so the buttons see
    // the trimmed lengths.
    while (m_projectUIDHistory.size() > kHistoryLimit)
        delete m_projectUIDHistory.takeFirst();
    while (m_nextHistory.size() > kHistoryLimit)
        delete m_nextHistory.takeFirst();
    // The back count includes the list on screen, so a count of 1 still means there is nothing to
    // go back to.
    m_mapWidget->setPrevHistoryCount(m_projectUIDHistory.size());
    m_mapWidget->setNextHistoryCount(m_nextHistory.size());
}

void AIActionDockWidget::reloadPrevFromHistory()
{
    // Two entries are needed, the list on screen and the one before it. From A, B, C the entry C
    // moves to the forward list and B is loaded. B is then already the newest entry, so its load
    // adds nothing, and A, B remain with C ahead.
    if (m_projectUIDHistory.size() < 2)
        return;
    m_nextHistory.append(m_projectUIDHistory.takeLast());
    loadFromHistoryObject(m_projectUIDHistory.last());
}

void AIActionDockWidget::reloadNextFromHistory()
{
    if (m_nextHistory.isEmpty())
        return;
    // The load records a new entry for the list; this one is used up.
    std::unique_ptr<HistoryObject> entry(m_nextHistory.takeLast());
    // After a step back left A, B with C ahead, this loads C, which is recorded anew, and the
    // history is A, B, C again. The entry must live until the call returns, which the local owner
    // ensures.
    loadFromHistoryObject(entry.get());
}

void AIActionDockWidget::loadFromHistoryObject(HistoryObject *lastProject)
{
    if (!lastProject)
        return;
    // By value: the load may trim the entry away.
    const QString uid = lastProject->selectionUID();
    // Only the load flag, the kind filter and the order are restored. The entry's ranges are not
    // passed on: with an empty date text the next-steps list opens with its stored bucket.
    reloadItemsBySelection(uid, false, lastProject->loadflag(), lastProject->aidfilterPreset(), lastProject->order(),
                           QString());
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
    // The signal goes out with an empty index, so a listener that needs the rows has to ask
    // currentIndex or selectedRows.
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
// View styles

namespace {
bool showsStyle(AIActionMapWidget *map, AIActionMapWidget::XA_MapStyles style, bool withPreview)
{
    // A preview is on when at least one line is shown. Style and preview must both match, so at
    // most one of the six display checks below is true at a time.
    return map->mapStyle() == style && (map->numberOfPreviewLines() > 0) == withPreview;
}
}

bool AIActionDockWidget::displaysAsList()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_Tree, false);
}

bool AIActionDockWidget::displaysAsListWithPreview()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_Tree, true);
}

bool AIActionDockWidget::displaysAsMap()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_Map, false);
}

bool AIActionDockWidget::displaysAsMapWithPreview()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_Map, true);
}

bool AIActionDockWidget::displaysAsWBS()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_WBS, false);
}

bool AIActionDockWidget::displaysAsWBSWithPreview()
{
    return showsStyle(m_mapWidget, AIActionMapWidget::XA_MapStyle_WBS, true);
}

void AIActionDockWidget::viewAsList()
{
    viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
}

void AIActionDockWidget::viewAsListWithPreview()
{
    viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Tree);
}

void AIActionDockWidget::viewAsMap(AIActionMapWidget::XA_MapStyles style)
{
    m_mapWidget->setNumberOfPreviewLines(0);
    m_mapWidget->setMapStyle(style, false);
    // Setting the same model again makes the map take it in the new style. Before a list is chosen
    // this is left out, as the constructor has already given the map its empty model.
    if (m_listChosen)
        m_mapWidget->setModel(m_actionModel, false);
    updateTopViewTotals();
    emit actionListDisplayTypeChanged();
}

void AIActionDockWidget::viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style)
{
    m_mapWidget->setMapStyle(style, false);
    m_mapWidget->setNumberOfPreviewLines(m_mapWidget->defaultNumberOfPreviewLinesForStyle(style));
    if (m_listChosen)
        m_mapWidget->setModel(m_actionModel, false);
    updateTopViewTotals();
    emit actionListDisplayTypeChanged();
}

void AIActionDockWidget::viewAsListWithCurrentPreviewStyle()
{
    // All three styles are asked, because the preview state is carried over from whichever style
    // is on now to the new one.
    if (displaysAsListWithPreview() || displaysAsMapWithPreview() || displaysAsWBSWithPreview())
        viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Tree);
    else
        viewAsMap(AIActionMapWidget::XA_MapStyle_Tree);
}

void AIActionDockWidget::viewAsMapWithCurrentPreviewStyle()
{
    if (displaysAsListWithPreview() || displaysAsMapWithPreview() || displaysAsWBSWithPreview())
        viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Map);
    else
        viewAsMap(AIActionMapWidget::XA_MapStyle_Map);
}

void AIActionDockWidget::viewAsWBSWithCurrentPreviewStyle()
{
    if (displaysAsListWithPreview() || displaysAsMapWithPreview() || displaysAsWBSWithPreview())
        viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_WBS);
    else
        viewAsMap(AIActionMapWidget::XA_MapStyle_WBS);
}

void AIActionDockWidget::viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle, bool withPreview)
{
    // Unlike viewAsMap this neither sets the model again nor tells listeners about the new display
    // type. It is meant for a caller that loads a list right afterwards, as reloadItemsBySelection
    // does.
    if (m_mapWidget->mapStyle() != viewStyle)
        m_mapWidget->setMapStyle(viewStyle, false);
    if ((m_mapWidget->numberOfPreviewLines() > 0) == withPreview)
        return;
    m_mapWidget->setNumberOfPreviewLines(withPreview ? m_mapWidget->defaultNumberOfPreviewLinesForStyle(viewStyle) : 0);
}

void AIActionDockWidget::reload()
{
    // Entering the current style once more sets the model on the map again and refreshes the
    // totals. The plain map reload is left for a style that is none of the three.
    if (displaysAsList())
        viewAsList();
    else if (displaysAsListWithPreview())
        viewAsListWithPreview();
    else if (displaysAsMap())
        viewAsMap(AIActionMapWidget::XA_MapStyle_Map);
    else if (displaysAsMapWithPreview())
        viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Map);
    else if (displaysAsWBS())
        viewAsMap(AIActionMapWidget::XA_MapStyle_WBS);
    else if (displaysAsWBSWithPreview())
        viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_WBS);
    else
        m_mapWidget->reload(true);
}

AIActionMapWidget::XA_MapStyles AIActionDockWidget::defaultViewStyleForProject(QString projectUID)
{
    Q_UNUSED(projectUID)
    return AIActionMapWidget::XA_MapStyle_Tree;
}

bool AIActionDockWidget::defaultHasPreviewForProject(QString projectUID, AIActionMapWidget::XA_MapStyles style)
{
    // The dashboard never opens with a preview, whatever the user's choice for the style is.
    if (projectUID == kDashboard)
        return false;
    return m_mapWidget->showPreviewOnLoadForStyle(style);
}

// ---------------------------------------------------------------------------------------------
// Menu states and filters

void AIActionDockWidget::composeAndSetLayout(AIDockDisplayPicker filterBy)
{
    Q_UNUSED(filterBy)
    const QString key = m_lastSelectionUID;
    if (key == kNextSteps || key == kDurationView)
        m_mapWidget->initPickerBarList();
    if (key == kNextSteps)
        m_mapWidget->reloadCalendarBar();

    static const QStringList reviewLists = { kNextSteps, kDurationView, QStringLiteral("INTERNAL REVIEW FLAGGED"),
                                             QStringLiteral("INTERNAL REVIEW REPEATING"),
                                             QStringLiteral("INTERNAL REVIEW PRIORITY"),
                                             QStringLiteral("INTERNAL REVIEW EVERYTHING") };
    // The menus follow from the list key first and the load flag second. An ordinary project gets
    // all five entries. A context gets completed, subfolders and sharing, but neither the task
    // structure nor project sharing. In the listed review views the structure stays off even when
    // they are loaded with a project flag.
    const bool projectFlag = m_loadFlag == ActionModel::LoadByProjectUID || m_loadFlag == ActionModel::LoadBySharedProjectUID;
    bool completed = true;
    bool structure = false;
    bool subfolders = false;
    bool share = true;
    bool shareProject = false;
    // These two lists consist of finished or deleted tasks, so the completed switch is disabled
    // for them; the general share menu stays available.
    if (key == kCompleted || key == kDeleted) {
        completed = false;
    } else if (key == kDashboard) {
        completed = false;
        share = false;
    } else if (reviewLists.contains(key)) {
        subfolders = projectFlag || m_loadFlag == ActionModel::LoadByContextUID;
    } else if (projectFlag) {
        structure = true;
        subfolders = true;
        shareProject = true;
    } else {
        subfolders = m_loadFlag == ActionModel::LoadByContextUID;
    }
    m_showCompletedMenuEnabled = completed;
    m_showTaskStructureMenuEnabled = structure;
    m_showInPlaceSubfoldersMenuEnabled = subfolders;
    m_shareMenuEnabled = share;
    m_shareProjectMenuEnabled = shareProject;

    // The signals carry no values, so the fields above have to be set before them: a listener
    // reads the new state through the getters.
    emit filterCompletedMenuStatusChanged();
    emit filterTaskStructureMenuStatusChanged();
    emit filterInPlaceSubfoldersMenuStatusChanged();
    emit filterShareMenuStatusChanged();
    m_mapWidget->setRibbonReportEnabled(share);
    m_mapWidget->setEnabled(AIActionMapWidget::AIActionBarButtonShowCompleted, true);
}

bool AIActionDockWidget::showCompleted()
{
    return (m_completedFilter & 2) != 0;
}

bool AIActionDockWidget::showTaskStructure()
{
    // The value is reversed compared with the other filters: 0 shows the structure and 1 the flat
    // list.
    return m_taskStructureFilter == 0;
}

bool AIActionDockWidget::showCompletedMenuEnabled()
{
    return m_showCompletedMenuEnabled;
}

bool AIActionDockWidget::showTaskStructureMenuEnabled()
{
    return m_showTaskStructureMenuEnabled;
}

bool AIActionDockWidget::showInPlaceSubfoldersMenuEnabled()
{
    return m_showInPlaceSubfoldersMenuEnabled;
}

bool AIActionDockWidget::shareMenuEnabled()
{
    return m_shareMenuEnabled;
}

bool AIActionDockWidget::shareProjectMenuEnabled()
{
    return m_shareProjectMenuEnabled;
}

void AIActionDockWidget::updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                                  bool showIntelligentAction)
{
    // The ticks add up as bits: action and decision together give 1 + 4 = 5. With nothing ticked
    // the filter is 0, which makeModel treats like 7 when it decides about the task structure.
    m_mapWidget->setAIDFilter((showAction ? 1 : 0) + (showInformation ? 2 : 0) + (showDecision ? 4 : 0)
                              + (showIntelligentAction ? 8 : 0));
    m_mapWidget->updateRibbonAIDFilterIcon();
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool showCompleted)
{
    // Bit 1 is always set, so open tasks stay in the list; bit 2 adds the completed ones, which
    // makes 3.
    m_completedFilter = showCompleted ? 3 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool showStructure)
{
    m_taskStructureFilter = showStructure ? 0 : 1;
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts)
{
    // Subprojects count 1 and subcontexts 2, so both together are 3 and neither is 0.
    m_inPlaceSubfoldersFilter = (showSubprojects ? 1 : 0) + (showSubcontexts ? 2 : 0);
    reloadWithFilterApplied(false, false);
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int scope)
{
    m_dashboardScope = scope;
}

void AIActionDockWidget::toggleViewCompleted()
{
    // This only passes the click on. The filter itself changes when updateCompletedByMenuSelection
    // is called with the new state.
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

// ---------------------------------------------------------------------------------------------
// The look of the map scene

namespace {
struct SceneLook
{
    // lookForStyle fills this struct by position. A member added or moved here has to be added or
    // moved in each of its rows as well, or the numbers land in the wrong fields.
    QColor color;     // valid: a plain background
    QString image;    // else this image
    bool tiled = false;
    int barStyle, barBackground;         // top and action bar
    int inspectorStyle, inspectorBackground;
    int filterStyle, filterBackground;
    int nodeStyle, colorMarkerStyle;
};

QString wallpaper(int style)
{
    // Styles 6 to 36 in the picker's order: folder and file of each image.
    static const char *const images[][2] = {
        { "Classic", "darkchocolate01.png" }, { "StockImages", "boat01@2x.jpg" },
        { "StockImages", "forest01@2x.jpg" }, { "StockImages", "london01@2x.jpg" },
        { "StockImages", "paisley01@2x.jpg" }, { "StockImages", "rock01@2x.jpg" },
        { "StockImages", "rock02@2x.jpg" }, { "StockImages", "sphere01@2x.jpg" },
        { "c3", "blur01@2x.jpg" }, { "c3", "blur02@2x.jpg" }, { "c3", "blur03@2x.jpg" },
        { "c3", "blur04@2x.jpg" }, { "c3", "blur05@2x.jpg" }, { "StockImages2015", "cherryblossom01@2x.jpg" },
        { "StockImages2015", "desert01@2x.jpg" }, { "StockImages2015", "desk01@2x.jpg" },
        { "StockImages2015", "desk02@2x.jpg" }, { "StockImages2015", "gold01@2x.jpg" },
        { "StockImages2015", "gold02@2x.jpg" }, { "StockImages2015", "hongkong01@2x.jpg" },
        { "StockImages2015", "lavender01@2x.jpg" }, { "StockImages2015", "manhattan01@2x.jpg" },
        { "StockImages2015", "mountain01@2x.jpg" }, { "StockImages2015", "office01@2x.jpg" },
        { "StockImages2015", "paris01@2x.jpg" }, { "StockImages2015", "raindrops01@2x.jpg" },
        { "StockImages2015", "raindrops02@2x.jpg" }, { "StockImages2015", "sea01@2x.jpg" },
        { "StockImages2015", "sea02@2x.jpg" }, { "StockImages2015", "seoul01@2x.jpg" },
        { "StockImages2015", "snow01@2x.jpg" },
    };
    // The table has 31 entries for the styles 6 to 36. A new image means raising the upper bound
    // with it, since this check is all that keeps the index inside the table.
    if (style < 6 || style > 36)
        return QString();
    // Style 8 gives index 2, the forest picture in the StockImages folder; style 36 gives index
    // 30, the last row.
    const auto &entry = images[style - 6];
    return QStringLiteral("qrc:/wallicons/QMLUI/Wallpapers/%1/%2").arg(QLatin1String(entry[0]), QLatin1String(entry[1]));
}

SceneLook lookForStyle(int style)
{
    switch (style) {
    case 0:
        return { QColor(128, 132, 143), QString(), false, 1, 1, 1, 1, 1, 1, 0, 0 };
    case 1:
        return { QColor(), QStringLiteral("qrc:/wallpapers/icons/white_paper_texture_background_seamless_pattern.jpg"),
                 true, 0, 2, 0, 2, 0, 2, 1, 1 };
    case 2:
        return { QColor(), QStringLiteral("qrc:/wallpapers/icons/wallpapers/notebook_texture_pattern.jpg"), true, 0, 2,
                 0, 2, 0, 2, 1, 1 };
    case 3:
        return { QColor(), QStringLiteral("qrc:/wallpapers/icons/wallpapers/vintage_steelblue_xs_pattern.jpeg"), true,
                 0, 0, 0, 0, 0, 0, 0, 0 };
    case 4:
        return { QColor(Qt::white), QString(), false, 1, 1, 0, 1, 0, 1, 1, 1 };
    case 5:
        return { QColor(), QStringLiteral("qrc:/wallpapers/ArtworkDesktop/build/wood2.jpg"), false, 1, 0, 1, 0, 1, 0, 0,
                 1 };
    default:
        // This covers all picture styles that share one set of bar styles. A number outside the
        // table also ends here and gets neither a colour nor an image name.
        return { QColor(), wallpaper(style), false, 1, 0, 1, 0, 1, 0, 2, 1 };
    }
}
}

void AIActionDockWidget::setUIStyle(int backgroundStyle, bool saveAsDefault)
{
    qCDebug(lcApp) << "void AIActionDockWidget::setUIStyle(int backgroundStyle, bool saveAsDefault)" << backgroundStyle
                   << saveAsDefault;
    const SceneLook look = lookForStyle(backgroundStyle);
    AIActionMapWidget *map = m_mapWidget;
    // A default-made colour is invalid, and that is what marks the picture styles; a look never
    // needs both.
    if (look.color.isValid())
        map->setBackgroundColor(look.color);
    else
        map->setBackgroundImage(look.image, look.tiled);
    map->setTopBarUIStyle(look.barStyle);
    map->setTopBarUIBackgroundStyle(look.barBackground);
    map->setActionBarUIStyle(look.barStyle);
    map->setActionBarUIBackgroundStyle(look.barBackground);
    map->setInspectorUIStyle(look.inspectorStyle);
    map->setInspectorUIBackgroundStyle(look.inspectorBackground);
    map->setFilterBarUIStyle(look.filterStyle);
    map->setFilterBarUIBackgroundStyle(look.filterBackground);
    map->setNodeStyle(look.nodeStyle);
    map->setColorMarkerStyle(look.colorMarkerStyle);
    map->setUIStyle(backgroundStyle);
    // Without saveAsDefault the look changes on screen only: nothing is stored and the list is not
    // read again.
    if (!saveAsDefault)
        return;
    XADBHelper::storeViewChoice(QStringLiteral("displayTaskUIStyle2Selection"), backgroundStyle);
    // The tree list is loaded again with a new model, while the other styles only redraw the model
    // they already have.
    if (displaysAsList() || displaysAsListWithPreview())
        reloadWithFilterApplied(false, false);
    else
        map->reload(true);
}

// ---------------------------------------------------------------------------------------------
// Editing, deletion and trash

void AIActionDockWidget::edit()
{
    // The task's own project decides: a review list can show tasks of a read-only shared project.
    const QString uid = currentUID();
    // Without a current task, or without a model, the project of the list on screen decides
    // instead.
    const QString project = uid.isEmpty() || !m_actionModel ? m_lastSelectionUID
                                                            : m_actionModel->getProjectUIDForUID(uid);
    if (XAHelper::isProjectReadOnly(m_actionModel, true, project))
        return;
    m_mapWidget->edit();
}

void AIActionDockWidget::editCurrentSelection()
{
    edit();
}

void AIActionDockWidget::delSelectedItem()
{
    m_mapWidget->delSelectedItem();
}

bool AIActionDockWidget::deleteItemWithUID(QString uid)
{
    return deleteItemOrRestore(uid, false);
}

bool AIActionDockWidget::undoDeleteItemWithUID(QString uid)
{
    return deleteItemOrRestore(uid, true);
}

bool AIActionDockWidget::deleteItemOrRestore(const QString &uid, bool restore)
{
    if (!m_actionModel)
        return false;
    // This stays false when the task is not writable. The steps below still run, so list and
    // counts are brought in line in either case.
    bool written = false;
    if (m_mapWidget->isTaskWritable(uid))
        written = restore ? m_actionModel->undeleteItem(uid) : m_actionModel->checkAndMarkAsDeleted(uid);
    const QStringList contexts = m_actionModel->getContextUIDListForItemUID(uid, QStringLiteral("ALL"));
    // The row goes, or comes back where it was, in place; the trash and any other case read the list again.
    // A row gone in place: the map follows it now (the row's node alone where it can), so no
    // rebuild comes after a selection made meanwhile.
    const bool shown = m_mapWidget->model() == m_actionModel;
    // The row is changed in place only after a successful write and outside the trash. When the
    // map shows this very model, the map drops the row itself; otherwise only the model does, and
    // the map is reloaded separately below.
    const bool follows = written && m_lastSelectionUID != kDeleted
        && (restore ? m_actionModel->restoreTaskRowInPlace(uid)
                    : shown ? m_mapWidget->dropTaskRowFollowed(uid) : m_actionModel->dropTaskRowInPlace(uid));
    // The list is read again only if the task belongs to the project on screen; in another list,
    // such as a review, nothing is loaded here.
    const bool readAgain = !follows && m_actionModel->getProjectUIDForUID(uid) == m_lastSelectionUID;
    if (readAgain)
        reloadWithFilterApplied(true, true);
    if (follows && !restore && !shown)
        m_mapWidget->reload();
    // A row back in place may bring its project into the scope bar's names, or move it ahead.
    else if (follows && restore)
        m_mapWidget->initScopeBar();
    // Two counts can change: the one of the task's own list, found by its uid, and the one of the
    // trash.
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), kDeleted);
    m_mapWidget->reloadContextCountForContextUIDList(contexts);
    // The result tells whether the list was brought up to date, not whether the write went
    // through: after a refused write the list may still have been read again, and the result is
    // then true.
    return follows || readAgain;
}

void AIActionDockWidget::updateAndSelect(QModelIndex index, bool enableEdit)
{
    if (!index.isValid()) {
        m_mapWidget->deselectAll(QString());
        return;
    }
    if (QItemSelectionModel *selection = m_mapWidget->selectionModel())
        selection->clear();
    // The uid is taken before the reload, because the index may no longer fit afterwards. The row
    // is then looked up again by that uid.
    const QString uid = index.sibling(index.row(), 2).data(Qt::DisplayRole).toString();
    m_mapWidget->hideContextMenu();
    m_mapWidget->reload(true);
    if (m_actionModel)
        m_mapWidget->selectIndex(m_actionModel->indexForUID(uid, QString()));
    if (enableEdit)
        QTimer::singleShot(100, m_mapWidget, &AIActionMapWidget::edit);
}

void AIActionDockWidget::emptyTrash()
{
    // The dialog opens from the event loop, after the caller, such as a menu handler, has
    // returned.
    QTimer::singleShot(1, this, &AIActionDockWidget::_emptyTrash);
}

void AIActionDockWidget::_emptyTrash()
{
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Empty Trash"), tr("Empty Trash"),
        tr("Do you really want to permanently delete all items from the Trash? This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Empty Trash"));
    // 1 is the answer for the second button, which confirms. Any other answer leaves the trash as
    // it is.
    if (answer != 1)
        return;
    m_mapWidget->emptyTrash();
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
    QTimer::singleShot(1, this, &AIActionDockWidget::_moveAllCompletedToTrash);
}

void AIActionDockWidget::_moveAllCompletedToTrash()
{
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Move all Completed items to Trash"), tr("Move all Completed items to Trash"),
        tr("Do you really want to move all Completed items to the Trash? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Move to Trash"));
    if (answer != 1)
        return;
    m_mapWidget->moveAllCompletedToTrash();
}

// ---------------------------------------------------------------------------------------------
// Rescheduling by segments and selection updates

namespace {
QString utcReviewText(const QDateTime &when)
{
    // The undo step keeps the new date as UTC text with a fixed offset: 09:30 in a zone two hours
    // ahead is written as 07:30:00 +0000. An invalid date gives a null text, which stands for no
    // review date.
    return when.isValid() ? XABaseHelper::invariantText(when.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")
                          : QString();
}

// The task uids a drop carries, in order; only drags of this process count.
QStringList droppedTaskUIDs(const QMimeData *mime, bool *several)
{
    QStringList uids;
    *several = false;
    if (!mime)
        return uids;
    // A drag of several tasks is recognised only when both formats are there. Otherwise the
    // single-task format is tried, and a drag with neither gives an empty list.
    if (mime->hasFormat(QStringLiteral("xa-action")) && mime->hasFormat(QStringLiteral("xa-uidcount"))) {
        *several = true;
        uids = LocalDragOrigin::listedTaskUIDs(mime);
    } else if (mime->hasFormat(QStringLiteral("quillcrest/aiitems_id"))) {
        uids << QString::fromUtf8(mime->data(QStringLiteral("quillcrest/aiitems_id")));
    }
    // It is all or nothing: one uid that did not come from a drag of this process empties the
    // whole list, so part of a foreign drop is never applied.
    if (!LocalDragOrigin::carriesAll(uids)) {
        qCInfo(lcApp) << "drop refused: task uids from a drag of another program";
        uids.clear();
    }
    return uids;
}
} // namespace

void AIActionDockWidget::moveDropItemToSegment(QDropEvent *event, int segment, bool durations)
{
    if (!event || !m_actionModel || !m_mapWidget)
        return;
    const QString key = m_actionModel->selectedProjectUID();
    // The drop counts only while the model shows the review list that matches the bar, dates or
    // durations.
    if (key != (durations ? QLatin1String("INTERNAL REVIEW DURATION") : QLatin1String("INTERNAL REVIEW NEXT STEPS")))
        return;
    bool several = false;
    const QStringList given = droppedTaskUIDs(event->mimeData(), &several);
    // A single task needs a real segment. For several tasks the number is not checked, as the
    // value to write comes from the bar and not from it.
    if (given.isEmpty() || (!several && segment < 0))
        return;
    const QString field = durations ? QStringLiteral("duration") : QStringLiteral("review_dt");
    // Both target values are read once, before the selection is cleared and the first task is
    // written, so all tasks of the drop get the same value.
    const QDateTime date = m_mapWidget->getDropDateForSidebarSelection();
    const QString duration = m_mapWidget->getDurationStringForSidebarSelection();
    if (!several)
        event->acceptProposedAction();
    m_mapWidget->prepareModelChange();
    m_mapWidget->deselectAll(QString());
    for (QString uid : given) {
        const QModelIndex row = m_actionModel->indexForUID(uid, QString());
        // A task dropped from elsewhere may have no row in this list. It then skips the editable
        // check and is written by its uid directly.
        if (row.isValid()) {
            if (!m_mapWidget->makeEditable(row))
                continue;
            // The row is looked up again because the index from before makeEditable may no longer
            // hold. The write and the undo step then use the uid found in that row.
            const QModelIndex again = m_actionModel->indexForUID(uid, QString());
            if (again.isValid())
                uid = again.sibling(again.row(), 2).data().toString();
        }
        bool read = false;
        const QString old =
            durations ? m_actionModel->getDurationForUID(uid, &read) : m_actionModel->getReviewDateForUID(uid, &read);
        // Unread, the step's undo would clear what the task held: it is not changed.
        if (!read) {
            qCWarning(lcApp) << "not rescheduled: the value before could not be read for the undo";
            ActionModel::tellWriteFailed();
            continue;
        }
        const bool written = durations ? m_actionModel->setDurationForUID(duration, uid)
                                       : m_actionModel->setReviewDateForUID(date, uid);
        if (!written)
            continue;
        // Each task gets its own undo step, and only after its write went through, so undoing
        // never touches a task that was skipped.
        emit undoableActionTriggered(
            new UndoRedoObject(7, uid, field, old, durations ? duration : utcReviewText(date), this));
    }
    if (several)
        event->acceptProposedAction();
    composeAndSetLayout(durations ? AIDockDisplayPickerDurations : AIDockDisplayPickerDates);
    // Rows may now belong in other segments, so the list is read again, shortly after the drop
    // event has been dealt with.
    if (several)
        deferReload(10, &AIActionDockWidget::reloadWithFilterAppliedSavePosition);
    if (several || !durations)
        emit itemDateChanged();
}

void AIActionDockWidget::moveDropItemToDateSegment(QDropEvent *event, int segment)
{
    moveDropItemToSegment(event, segment, false);
}

void AIActionDockWidget::moveDropItemToDurationSegment(QDropEvent *event, int segment)
{
    moveDropItemToSegment(event, segment, true);
}

void AIActionDockWidget::updateReviewDate(QModelIndex index, QDateTime newReviewDT, bool createUndoObject)
{
    if (!m_actionModel || !index.isValid())
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("review_dt")));
    const QString uid = index.sibling(index.row(), 2).data().toString();
    // The old text must be read before setData overwrites the cell, or the undo step would restore
    // the new date.
    const QString old = cell.data(Qt::DisplayRole).toString();
    if (!m_actionModel->setData(cell, newReviewDT, Qt::EditRole))
        return;
    if (createUndoObject)
        emit undoableActionTriggered(
            new UndoRedoObject(7, uid, QStringLiteral("review_dt"), old, utcReviewText(newReviewDT), this));
}

void AIActionDockWidget::setReviewDateForSelection(QDateTime nextReviewDate)
{
    QItemSelectionModel *selection = m_mapWidget ? m_mapWidget->selectionModel() : nullptr;
    if (!selection || !m_actionModel)
        return;
    // Writing a date can move or remove rows while the loop runs. Persistent indexes follow such
    // changes, and one whose row has gone becomes invalid and is skipped by updateReviewDate.
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &row : selection->selectedRows(0))
        rows << row;
    if (rows.isEmpty())
        return;
    m_mapWidget->prepareModelChange();
    for (const QPersistentModelIndex &row : qAsConst(rows))
        updateReviewDate(row, nextReviewDate, true);
    if (m_actionModel->selectedProjectUID() == QLatin1String("INTERNAL REVIEW NEXT STEPS"))
        composeAndSetLayout(AIDockDisplayPickerDates);
    // Each written row reaches its node through the model's dataChanged: the list is not made
    // again, which costs a pass over every row of a large one.
    emit itemDateChanged();
}

void AIActionDockWidget::updateDurationForSelection(QString durationString)
{
    Q_UNUSED(durationString)
    if (!m_actionModel || !m_mapWidget)
        return;
    // In the duration review a new duration can put a task outside the chosen range, so the list
    // is read again. In other lists the rows stay and only need redrawing.
    if (m_actionModel->selectedProjectUID() == QLatin1String("INTERNAL REVIEW DURATION")) {
        reloadWithFilterApplied(true, false);
        return;
    }
    // The 0 is not written anywhere: the method called ignores its argument and just redraws the
    // selected rows and the totals.
    updateProgressForSelection(0);
}

void AIActionDockWidget::updateProgressForSelection(int progress)
{
    Q_UNUSED(progress)
    QItemSelectionModel *selection = m_mapWidget ? m_mapWidget->selectionModel() : nullptr;
    if (!selection)
        return;
    // The new values are already in the model at this point; here the map only redraws the rows
    // that show them.
    for (const QModelIndex &row : selection->selectedRows(0)) {
        if (row.isValid())
            m_mapWidget->update(row);
    }
    updateTopViewTotals();
}

