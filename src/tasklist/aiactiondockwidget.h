#pragma once

#include "aiactionmapwidget.h"

#include <QDateTime>
#include <QItemSelection>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>

class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class ActionModel;
class QDropEvent;
class UndoRedoObject;
class XAPrivateCloudSyncController;
class XAWinSupport;

// The task list controller: owns the task model of the list the user is looking at and decides
// how a list is loaded. It creates the map view controller (a sibling under its own parent) that
// shows the list, and the two context menus.
class AIActionDockWidget : public QObject
{
    Q_OBJECT
public:
    AIActionDockWidget(QSqlDatabase database, QObject *parent);
    ~AIActionDockWidget() override;

    AIActionMapWidget *mapWidget() const { return m_mapWidget; }
    // The task model of the list shown; replaced by every reload.
    ActionModel *model() const { return m_actionModel; }
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }
    QString lastSelectionUID() const { return m_lastSelectionUID; }

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;
    void setWinSupport(XAWinSupport *winSupport);
    XAWinSupport *winSupport() const { return m_winSupport; }
    void setLibraryVisible(bool visible);
    void setCalendarVisible(bool visible);
    void setRescheduleDisplayBarType(int type);
    int rescheduleDisplayBarType() const { return m_rescheduleDisplayBarType; }

    // Filters as the view menu sets them.
    int completedFilter() const { return m_completedFilter; }
    int taskStructureFilter() const { return m_taskStructureFilter; }
    int inPlaceSubfoldersFilter() const { return m_inPlaceSubfoldersFilter; }
    int dashboardScope() const { return m_dashboardScope; }
    int authenticationLevel() const { return m_authenticationLevel; }

    // The review date and the duration new and dropped tasks get in the list shown (null, empty
    // outside the next-steps and duration views).
    QDateTime dropDateForCurrentView();
    QString dropDurationForCurrentView();

    bool displaysAsList();
    bool showCompleted();

signals:
    void actionListDisplayTypeChanged();
    void rescheduleDisplayBarTypeChanged();
    void restoreItemFromTrash();
    void archiveCompleted();
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    void requestAuthenticationTriggered();
    void shareTriggered();
    void previewQuickAdd();
    void uistyleChanged(int style);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void itemCountInListChanged(QString changedActionItemUID, QString sourceProjectUID = QString());
    void itemCountForContextUIDChanged(QString contextUID);
    void itemSelectionChanged(QModelIndex qmi, bool singleSelection = false, bool startEdit = false);
    void itemDateChanged();
    void itemListNeedsReload();
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterInPlaceSubfoldersMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void deactivateFirstRun();
    void undoableActionTriggered(UndoRedoObject *event);
    void actionModelChanged(ActionModel *model);
    void actionModelInvalidated();
    void closeInputPickerRequested();
    void toggleViewLibrary();
    void toggleViewCalendar();
    // Declared for the main window's wiring; nothing emits them.
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void reloadAfterImportRequested();

public slots:
    // ---- loading ----
    void reloadWithFilterApplied(bool rebuildDynamicFilter = false, bool savePosition = false);
    void reloadAndRebuildFilter();
    void reloadWithFilterAppliedSavePosition();
    void updateDateSegment(int newseg = -1);
    void updateDurationSegment(int newseg = -1);
    void startSearch();
    void resetSearch(bool reload = true);
    void scopebarFilterChanged();
    void scopebarSelectionChanged();
    void setAuthenticationLevel(int level, bool reload = true);
    void dayBreakUpdate(bool reloadListIfDisplayed = false);
    void updateTopView();
    void updateTopViewTotals();
    void update(QModelIndex index);
    void deselectAll();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();

    // ---- pickers and forwarders ----
    void closeAllPicker();
    void closeActionBarPicker();
    void closeInputPicker();
    void showStartHerePicker();
    void hideStartHerePicker();
    void eventForwarderSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void eventForwarderShareTriggered();
    void eventForwarderQuickAddTriggered();
    void eventForwarderUIStyleChanged(int style);
    void eventCollapseLeftTriggered();
    void eventCollapseRightTriggered();
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();

    // ---- view styles and menu filters ----
    void viewAsList();
    void viewAsMap(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyle_Map);
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts);
    void updateDashboardScopeByMenuSelection(int scope);
    void toggleViewCompleted();
    void toggleViewTaskStructure();
    void setUIStyle(int backgroundStyle = 0, bool saveAsDefault = true);

    // ---- adding, editing and deleting ----
    void addNewDropItem(QDropEvent *event, bool dropOnTopView, QString overrideProject, QDateTime overrideReview,
                        QString overrideDuration);
    // A new task in the list relative to the current one: addAtLevel 0 child, 1 sibling, 2 top level,
    // -1 the user's choice. Returns its uid, empty when nothing was added.
    QString addNewItem(int aidType = -1, int addAtLevel = -1, bool autoEdit = true);
    // A task from an add-URL of the program's scheme, or from any other URL.
    void addNewItem(QUrl url, QString title);
    // A task handed over by the desktop integration; with parseNoteAsFilepath the note is a file
    // that becomes an attachment.
    void addItemByOSService(QString title, QString note, QString targetUID = QStringLiteral("GLOBAL INBOX"),
                            int option = 0, bool parseNoteAsFilepath = false);
    void addAndEdit();
    void addNewSubitem();
    void addPlain(bool autoEditInInspector = true);
    void addTopLevelAndEdit();
    void addNewQuickList(QString projectuid, QString text);
    QString addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts,
                            QString start_dts, QString end_dts);
    void edit();
    void delSelectedItem();
    void setReviewDateForSelection(QDateTime nextReviewDate);
    void updateDurationForSelection(QString durationString);
    void updateProgressForSelection(int progresspercent);
    void emptyTrash();
    void moveAllCompletedToTrash();

    // ---- output ----
    void sendCurrentListByEmail();
    void sendCurrentTaskByEmail();
    void exportWithManager();

    // ---- services the main window controller calls; the list work joins with the list's issue ----
    QModelIndex currentIndex();
    QModelIndexList selectedRows();
    QString currentUID();
    QStringList getSelectedUIDList();
    bool displaysAsListWithPreview();
    bool displaysAsMap();
    bool displaysAsMapWithPreview();
    bool displaysAsWBS();
    bool displaysAsWBSWithPreview();
    void viewAsListWithPreview();
    void viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyle_Map);
    bool showTaskStructure();
    bool showCompletedMenuEnabled();
    bool showTaskStructureMenuEnabled();
    bool showInPlaceSubfoldersMenuEnabled();
    bool shareProjectMenuEnabled();
    bool shareMenuEnabled();
    void updateTaskStructureByMenuSelection(bool showTaskStructure);
    void updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision, bool showIntelligentAction);
    // Loads the list of a library entry: a new task model, announced with actionModelChanged.
    void reloadItemsBySelection(QString uid, int loadflag, int aidFilter, int sortOrder, QString loadFilter);
    void undoDeleteItemWithUID(QString uid);
    void deleteItemWithUID(QString uid);
    void editCurrentSelection();
    void updateAndSelect(QModelIndex index, bool enableEdit);
    void reload();

private:
    QPointer<XAPrivateCloudSyncController> m_privateCloudSyncController;
    int m_completedFilter = 1;
    int m_taskStructureFilter = 0;
    int m_inPlaceSubfoldersFilter = 3;
    int m_loadFlag = 0;
    int m_authenticationLevel = 0;
    int m_dashboardScope = 0;
    int m_publishFlag = -1;
    QDateTime m_startFilter;
    QDateTime m_endFilter;
    int m_durationStartFilter = -1;
    int m_durationEndFilter = -1;
    AIActionMapWidget *m_mapWidget = nullptr;
    ActionModel *m_actionModel = nullptr;
    QString m_lastSelectionUID;
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;
    XAWinSupport *m_winSupport = nullptr;
    int m_rescheduleDisplayBarType = 0;
};
