#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>

class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class ActionModel;
class CalendarBarList;
class ProjectListModel;
class QDropEvent;
class QItemSelectionModel;
class QQmlApplicationEngine;
class QQuickItem;
class UndoRedoObject;
class XACalendarModel;
class XAGlobalsHandler;
class XAPrivateCloudSyncController;

// The controller of the map scene: the part of the main window that shows the current list's
// tasks. A plain QObject; the map scene's QML reaches it as QtHandler. It owns the library and
// calendar models it publishes, and its own globals handler.
class AIActionMapWidget : public QObject
{
    Q_OBJECT
public:
    enum XA_MapStyles { XA_MapStyle_Map = 0, XA_MapStyle_WBS = 1, XA_MapStyle_Tree = 2, XA_MapStyle_Dashboard = 3 };
    Q_ENUM(XA_MapStyles)

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;

    // ---- start-up ----
    // Publishes the scene's context properties and models on the engine; once, after the map
    // container has loaded.
    void initSceneView(QQmlApplicationEngine *engine, QObject *rootObject);
    void startupFinised();
    bool startupPrepIsRunning() const { return m_startupPrepIsRunning; }
    void initInspector();
    void initPickerBarList();

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;

    ActionModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }
    XAGlobalsHandler *globalsHandler() const { return m_globalsHandler; }
    QQuickItem *sceneRoot() const;

    // ---- library and calendar models (made by initSceneView) ----
    void setFocusModel(ProjectListModel *model);
    void setProjectModel(ProjectListModel *model);
    void setContextModel(ProjectListModel *model);
    void setXACalendarModel(XACalendarModel *model);
    ProjectListModel *focusModel() const { return m_focusModel; }
    ProjectListModel *projectModel() const { return m_projectModel; }
    ProjectListModel *contextModel() const { return m_contextModel; }
    XACalendarModel *calendarModel() const { return m_calendarModel; }
    CalendarBarList *dateBarList() const { return m_dateBarList; }
    CalendarBarList *durationBarList() const { return m_durationBarList; }

    // ---- the list's filter values, read and written directly by the task list controller ----
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order) { m_sortOrder = order; }
    int aidFilter() const { return m_aidFilter; }
    void setAIDFilter(int filter) { m_aidFilter = filter; }
    QString currentProjectUID() const { return m_currentProjectUID; }
    int currentProjectType() const { return m_currentProjectType; }
    void setCurrentProjectUID(const QString &uid, int loadFlag);
    int libraryTab() const { return m_libraryTab; }

    // The task list controller's context menus, which the map asks for its menus.
    void setContextMenuProxy(AIActionDockContextMenuProxy *proxy) { m_contextMenuProxy = proxy; }
    void setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy) { m_libraryContextMenuProxy = proxy; }
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }

    // ---- map style ----
    void setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings);
    int mapStyle() const { return m_mapStyle; }
    void setNumberOfPreviewLines(int lines) { m_numberOfPreviewLines = lines; }
    int numberOfPreviewLines() const { return m_numberOfPreviewLines; }

    // ---- docks ----
    void setProjectDockVisible(bool visible);
    void setCalendarDockVisible(bool visible);
    int getProjectDockWidthFromSettings();
    int getCalendarDockWidthFromSettings();
    void loadProjectDockWidth(int width);
    void loadCalendarDockWidth(int width);

    void setGlobalEventStoreDisplayEnabled(bool enabled);
    // Shows the cloud account state in the action bar: 0 valid, -1 none.
    void loadBarSyncStatus(int status);
    void hideContextMenu();
    // Writes a note edit still held in the cache into the current model.
    void saveCachedUpdate();

    Q_INVOKABLE void closingWindow();
    Q_INVOKABLE QString platform();

signals:
    void itemDateChanged();
    void itemNeedsReload(QString uid);
    void attachmentsChangedForUID(QString uid);
    void openViewerForAttachment(QString uid);
    void saveAttachmentRequested(QString uid);
    void shareAttachmentRequested(QString uid);
    void saveAllAttachmentsRequested();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void authenticationLevelChanged(int level);
    void newItemDropped(QDropEvent *event, bool dropOnTopView, QString overrideProject, QDateTime overrideReview,
                        QString overrideDuration);
    void itemCountInListChanged(QString changedActionItemUID, QString sourceProjectUID = QString());
    void itemCountForContextUIDChanged(QString contextUID);
    void itemListNeedsReload();
    void toggleProjectDashboardRequested(int order);
    void projectInvalidated(QString projectUID);
    void contextInvalidated(QString contextUID);
    void deactivateFirstRun();
    void contextModelInvalidated();
    void selectionChanged(QModelIndex index);
    void addAttachmentToItemRequested(QString uid);
    void showCommentInspectorRequested(QString uid);
    void showCommentInspectorForProjectRequested(QString uid);
    void showCommentInspectorForContextRequested(QString uid);
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void addAttachmentToSelection();
    void undoableActionTriggered(UndoRedoObject *event);
    void reloadByDateBarSelection();
    void reloadByDurationBarSelection();
    void closeActionBarPickerRequested();
    void printButtonPressed();
    void exitButtonPressed();
    void addAndEditButtonPressed();
    void addPlainButtonPressed();
    void addTopLevelButtonPressed();
    void quickAddButtonPressed();
    void deleteButtonPressed();
    void showCompletedToggleButtonPressed();
    void uistylePickerRequested();
    void uistyleChanged(int newstyle);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void goToProjectRequested(QString projectuid);
    void goToContextRequested(QString contextuid);
    void goToReviewNextStepsForDateRequested(QString sqldate);
    void projectSelectionChanged(QString typeIdentifier, QString loadByUID);
    void toggleViewLibrary();
    void toggleViewCalendar();
    void requestReload();
    void reloadAfterImportRequested();
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void taskSortOrderChanged(int sortorder);
    void requestShowCalendarPreferences();
    void requestShowPreferences(QString section);
    void aidFilterChanged(int filter);
    void showActionsCompact();
    void showActionsExpanded();
    void requestDuplicate();
    void requestDuplicatePlain();
    void shareButtonPressed();
    void exportAsReportButtonPressed();
    void sendListByMailButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void importFromOSXReminderButtonPressed();
    void importFromOutlookButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void convertItemToProjectRequested(QString uid);
    void automateMoveAllOverdueToToday();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void appWindowClosing();
    void scopeBarNeedsReloadForContexts();
    void toggleQuicklook();
    void goToAttachmentForItemRequested(QString uid);
    void escapePressed();
    void authorizeButtonPressed();
    void projectDashboardSettingsChanged();
    void actionListDisplayTypeChanged();
    void projectDockResized();
    void scrollDragViewUpdated();

public slots:
    void setModel(ActionModel *model, bool restore = false);
    void updateRibbonAIDFilterIcon();
    void closeAllPickers(void *except = nullptr, bool includeContextMenu = false);
    void showStartHerePicker();
    void hideStartHerePicker();
    void showTaskInspector();
    // The inspector of the selected project or context.
    void showLibraryInspector();
    // The cloud share pop-over of the current list's project.
    void showShareOnCloudPicker();
    // Creates a project titled title below the library node uid ("INTERNAL PROJECTS": the top level;
    // empty: the selected node) and returns its uid, empty on failure.
    QString addSubprojectForProject(QString uid, QString title);
    void scrollBarMoved();

    // Cloud sync progress and account state in the bars.
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void reloadCloudSyncStatus();

    // Library commands reached through the library context menu.
    void editCurrentProject();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();
    void deleteSelectedItemFromLibrary();

    // ---- services the main window controller calls; the scene work joins with the map build ----
    void prepareModelChange();
    void deselectAll(QString exceptUID);
    void selectLibraryTab(int tab);
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void reloadLibrary();
    void reloadProject(QString uid);
    void reloadContext(QString uid);
    void updateProjectCounterForUID(QString uid);
    void updateContextCounterForUID(QString uid);
    int projectCounterForUID(QString uid);
    void repaint();
    void reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged);
    QString rootNodeSectionProjectUID();
    void reloadRootNode();
    void reloadValuesForCurrentSettingsInspector();
    void reloadValuesForProjectSettingsInspector();
    void reloadValuesForContextSettingsInspector();
    void reloadCalendar();
    void reloadBackstageSettingsForCalendar();
    void moveAllOverdueToToday();
    void showHelpOverlay();
    // The key of the library entry whose list is shown.
    QString selectedLibraryUID();
    // The kind of the library tab shown: "P" focus and projects, "C" contexts, empty without a library.
    QString selectedLibraryType();
    bool isEditing();
    bool isUndoTextAvailable();
    bool isRedoTextAvailable();
    bool hasSelectedText();
    void undoText();
    void redoText();
    void copySelectedText();
    void cutSelectedText();
    void pasteText();
    void selectAllText();
    void delSelectedItem();
    void selectAll();
    void focusSearchField();
    void endEdit(bool success);
    int selectionCount();
    QString currentUID();
    QModelIndex currentIndex();
    void clearSelection();
    void reloadAndFocusDocument();
    QObject *nodeForUID(QString uid);
    void focusItem(QObject *node);
    void edit();
    void editInspectorTitle();
    void reloadNode(QModelIndex index);
    void selectIndex(QModelIndex index);
    void loadInspectorValues();
    void dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType, QString comment);
    bool projectDockIsVisible();
    bool calendarDockIsVisible();
    void setQMLRibbonUIVisible(bool visible);
    bool qmlRibbonUIVisible();
    void qmlPerspectiveButtonPressed(int state);
    int qmlPerspectiveButtonState();
    void toggleTaskInspector();
    void presetProjectLoadOptions(bool showPaused, bool showCancelled, bool showCompleted);
    void presetProjectSortOrder(int sortorder);
    void presetContextSortOrder(int sortorder);
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int size);

private:
    void initRibbonUIFromSettings();
    void applyStoredBackground();
    QObject *findInScene(const QString &objectName) const;
    void invokeOnSceneRoot(const char *function);

    QPointer<QObject> m_rootObject;
    QPointer<QQuickItem> m_sceneRoot;
    QQmlApplicationEngine *m_engine = nullptr;
    XAGlobalsHandler *m_globalsHandler = nullptr;
    QPointer<XAPrivateCloudSyncController> m_syncController;
    ActionModel *m_model = nullptr;
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;
    QItemSelectionModel *m_selectionModel = nullptr;
    ProjectListModel *m_focusModel = nullptr;
    ProjectListModel *m_projectModel = nullptr;
    ProjectListModel *m_contextModel = nullptr;
    XACalendarModel *m_calendarModel = nullptr;
    CalendarBarList *m_dateBarList = nullptr;
    CalendarBarList *m_durationBarList = nullptr;
    int m_mapStyle = XA_MapStyle_WBS;
    int m_numberOfPreviewLines = 0;
    bool m_startupPrepIsRunning = true;
    bool m_runsOnTinyScreen = true;
    bool m_readOnly = true;
    QString m_currentProjectUID;
    int m_currentProjectType = 0;
    int m_sortOrder = 0;
    int m_aidFilter = 0;
    int m_reviewDateSelection = 6;
    int m_reviewDurationSelection = 2;
    int m_cloudSyncStatus = -2;
    int m_libraryTab = 0;
    bool m_ribbonVisible = true;
    int m_perspectiveState = 0;
    int m_projectLoadOptions = 0;
    int m_projectSortOrder = 1;
    int m_contextSortOrder = 6;
};
