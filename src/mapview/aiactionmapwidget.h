#pragma once

#include "mapbuildlookups.h"
#include "mapnodecontext.h"
#include "mapscenebridge.h"
#include "scopenamelists.h"
#include "writemark.h"
#include "xagraphicslineitem.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QLine>
#include <QRect>
#include <QModelIndex>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class AICloudLoginInspectorHandler;
class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class ActionItem;
class ActionModel;
class CalendarBarList;
class ProgressModel;
class ProjectListModel;
class QDropEvent;
class QItemSelectionModel;
class QMenu;
class QMimeData;
class QNetworkAccessManager;
class QNetworkReply;
class QQmlApplicationEngine;
class QTimer;
class UndoRedoObject;
class XACalendarModel;
class XAGlobalsHandler;
class XAPrivateCloudSyncController;

// The controller of the map scene: the part of the main window that shows the current list's
// tasks as QML items, as a mind map, a work-breakdown structure, a tree list or dashboard tiles.
// A plain QObject; the scene's QML reaches it as QtHandler. Every QML access goes through its
// scene bridge. It owns the nodes, lines and panels of the current map, its globals handler and
// the selection model; the task model belongs to the task list controller.
//
// The bodies live in several files by area: aiactionmapwidget.cpp (construction, set-up, styles),
// ...scene.cpp (build, nodes, lines, values), ...geometry.cpp (geometry, selection, editing),
// ...commands.cpp (task commands, inspector, pickers, navigation, bars), ...dragdrop.cpp (settings
// inspectors, drag and drop, library) and ...periphery.cpp (attachments, dashboards, templates,
// picker lists, styles, menus, cloud, rating).
class AIActionMapWidget : public QObject
{
    Q_OBJECT
public:
    enum XA_MapStyles { XA_MapStyle_Map = 0, XA_MapStyle_WBS = 1, XA_MapStyle_Tree = 2, XA_MapStyle_Dashboard = 3 };
    Q_ENUM(XA_MapStyles)
    // The action bar buttons whose state the task list controller sets.
    enum AIActionBarButton {
        AIActionBarButtonAdd = 0,
        AIActionBarButtonQuickAdd = 1,
        AIActionBarButtonDelete = 2,
        AIActionBarButtonShowCompleted = 3,
        AIActionBarButtonAuthorize = 4,
        AIActionBarButtonUIStylePicker = 5
    };
    Q_ENUM(AIActionBarButton)

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;

    // ---- construction, scene set-up and the objects the controller keeps ----
    // Publishes the scene's context properties and models on the engine; once, after the map
    // container has loaded.
    // With libraryReloadFollows the projects and contexts stay empty until the caller reloads them.
    void initSceneView(QQmlApplicationEngine *engine, QObject *rootObject, bool libraryReloadFollows = false);
    void startupFinised();
    bool startupPrepIsRunning() const { return m_startupPrepIsRunning; }
    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;
    ActionModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }
    XAGlobalsHandler *globalsHandler() const { return m_globalsHandler; }
    AICloudLoginInspectorHandler *cloudLoginHandler() const { return m_cloudLoginHandler; }
    Q_INVOKABLE QQuickItem *sceneRoot() const;
    MapSceneBridge *sceneBridge() { return &m_bridge; }
    // The cloud account page; an empty e-mail falls back to the stored one.
    static QUrl manageCloudWebPageUrl(QString email);
    // The form body of a rating request, its fields in the service's order.
    static QByteArray ratingRequestBody(const QString &rating, const QString &review, const QString &replyTo);
    static QUrl ratingRequestUrl();
    // How long a rating's request may go without a byte before it counts as not sent (tests shorten it).
    void setRatingTimeout(int milliseconds) { m_ratingTimeout = qMax(0, milliseconds); }
    const ScopeNameLists &scopeNameLists() const { return m_scopeNameLists; }
    void changeDB(QSqlDatabase db);
    // Runs a question of the dialog bridge; the nested loop may replace the model or rebuild it,
    // so the row is looked up again by its uid afterwards (index is set to that or invalid).
    int execDialogKeepingIndex(QModelIndex &index, const QString &title, const QString &informativeText,
                               const QString &cancelLabel, const QString &confirmLabel,
                               const QString &infoLabel = QString());

    // ---- map style, node style and layout metrics ----
    void setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings);
    int mapStyle() const { return m_mapStyle; }
    void setNodeStyle(int style);
    void setColorMarkerStyle(int style);
    void setScaleFactor(double viewScale, bool reload);
    void setBackgroundColor(QColor color);
    void setBackgroundColors(QColor first, QColor second);
    void setBackgroundImage(QString path, bool repeats);
    Q_INVOKABLE int itemSpacingX();
    Q_INVOKABLE int itemSpacingY();
    Q_INVOKABLE int treeItemSpacingX();
    Q_INVOKABLE void closingWindow();
    Q_INVOKABLE QString platform();

    // ---- map build, nodes and connections ----
    bool isBuilding() const { return m_building; }
    // Whether a build, a placement, the selection's display, a drop or a move the map put off is
    // still to run: the work a change sets off is done once this turns false.
    bool hasPendingWork() const;
    void resetSceneView();
    // titleFont: the kind of title font (see titleFontKind) the node is made with during a build, or -1.
    QQuickItem *createMapNode(QModelIndex index, QString itemuid, QString projectuid, QString itemType, QString title,
                              int x, int y, int titleFont = -1);
    XAGraphicsLineItem *createMapConnection(QLine connection, int lineStyle);
    // Every row of the current map has a node (the root first, in build order) with its place,
    // size and state; a node's QML item exists only while the node lies in or near the view (and
    // while it is the root, being edited or dragged). nodes() and connections() are the items that
    // exist now, in build order; nodeItem and nodeForUID make the item of a node that has none.
    int nodeCount() const { return int(m_mapNodes.size()); }
    QString nodeUID(int position) const;
    QRect nodeGeometry(int position) const;
    int nodePosition(const QString &uid);
    QQuickItem *nodeItem(int position);
    int connectionCount() const { return int(m_lines.size()); }
    QList<QQuickItem *> nodes() const;
    QList<XAGraphicsLineItem *> connections() const;
    QStringList collapsedItemKeys() const { return m_collapsedItemKeys; }

    // ---- node values ----
    int numberOfPreviewLines() const { return m_numberOfPreviewLines; }
    void setNumberOfPreviewLines(int lines);
    int defaultNumberOfPreviewLinesForStyle(XA_MapStyles style);
    bool showPreviewOnLoadForStyle(XA_MapStyles style);

    // ---- geometry ----
    QQuickItem *nodeForUID(QString uid);
    QQuickItem *nodeForIndex(QModelIndex index);
    QModelIndex indexAt(QPoint pos);
    QString rootNodeSectionProjectUID();
    int maxX() const { return m_maxX; }
    int maxY() const { return m_maxY; }

    // ---- selection and read-only state ----
    bool isReadOnly() const { return m_readOnly; }
    bool libraryRecordWritable(const QString &uid) const;
    // A project whose settings may be written: a uid, a writable map, not shared for reading only.
    bool projectRecordWritable(const QString &uid) const;
    bool shownProjectWritable() const { return projectRecordWritable(m_currentProjectUID); }
    QString lastSelectedUID() const { return m_lastSelectedUID; }

    // ---- the one write guard of the task commands ----
    // True when the task may be written. Its own project decides (a read-only shared project
    // refuses), never the list shown nor a flag of the QML, which only display. Every slot that
    // writes a task asks it, through makeEditable where a shown repeat occurrence may be written.
    bool isTaskWritable(const QString &uid);
    bool isTaskWritable(const QModelIndex &index);

    // ---- inspector binding ----
    void initInspector();
    void setDuration(QString duration);
    void setProgress(int progresspercent);
    void setChecked(AIActionBarButton button, bool checked = true);
    static QString objectNameForActionBarButton(int button);

    // ---- settings inspectors ----
    void reloadValuesForCurrentSettingsInspector();
    // Stores what is typed in the project and context settings panels for the record each shows:
    // run before a panel is filled for another record or hidden, and when another list is chosen.
    void commitSettingsPanelEdits();
    // Whether the list shown is search results, which no project or context settings belong to.
    bool listIsSearch() const;
    bool isLibraryInspectorVisible();
    void setProjectJoinedAsManager(bool joined);

    // ---- drops: the filter bar's selection as the task list controller reads it ----
    QDateTime getStartDateForSidebarSelection();
    QDateTime getEndDateForSidebarSelection();
    QDateTime getDropDateForSidebarSelection();
    int getStartDurationForSidebarSelection();
    int getEndDurationForSidebarSelection();
    QString getDurationStringForSidebarSelection();

    // ---- library: models, current list, context menus ----
    void setFocusModel(ProjectListModel *model);
    void setProjectModel(ProjectListModel *model);
    void setContextModel(ProjectListModel *model);
    void setXACalendarModel(XACalendarModel *model);
    ProjectListModel *focusModel() const { return m_focusModel; }
    ProjectListModel *projectModel() const { return m_projectModel; }
    ProjectListModel *contextModel() const { return m_contextModel; }
    XACalendarModel *calendarModel() const { return m_calendarModel; }
    QString selectedLibraryType();
    QString selectedLibraryUID();
    int selectedLibraryTab();
    int libraryTab() const { return m_libraryTab; }
    QString currentProjectUID() const { return m_currentProjectUID; }
    int currentProjectType() const { return m_currentProjectType; }
    void setCurrentProjectUID(const QString &uid, int loadFlag);
    void setContextMenuProxy(AIActionDockContextMenuProxy *proxy) { m_contextMenuProxy = proxy; }
    void setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy) { m_libraryContextMenuProxy = proxy; }
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }
    // The next free file in folder for a template name reduced to one file-name component; empty
    // when the name is empty or every counter is taken.
    static QString templateFileName(const QString &folder, const QString &name);
    QMenu *openContextMenu() const;
    QPoint contextMenuPosition() const { return m_contextMenuPosition; }
    // Where the last tool tip was shown, on the screen.
    QPoint lastToolTipPoint() const { return m_lastToolTipPoint; }
    QMenu *createContextMenuForIndex(QModelIndex contextMenuTarget);
    QMenu *createLibraryContextMenuForUID(QString uid);

    // ---- bars: the list's filter values, read and written directly by the task list controller ----
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order) { m_sortOrder = order; }
    int aidFilter() const { return m_aidFilter; }
    void setAIDFilter(int filter) { m_aidFilter = filter; }
    CalendarBarList *dateBarList() const { return m_dateBarList; }
    CalendarBarList *durationBarList() const { return m_durationBarList; }

    // A drop handed on to the task list controller after its delay, with its own overrides.
    struct PendingDrop
    {
        QString project;
        bool onTopView = false;
        QDateTime review;
        int duration = 0;
        std::shared_ptr<QMimeData> mime;
        std::shared_ptr<QDropEvent> event;
        // Shown when the drop was taken.
        QString confirmation;
    };
    void initPickerBarList();
    void setEnabled(AIActionBarButton button, bool enabled = true);

    // ---- UI styles and docks ----
    void setUIStyle(int style);
    void setActionBarUIStyle(int style);
    void setActionBarUIBackgroundStyle(int style);
    void setTopBarUIStyle(int style);
    void setTopBarUIBackgroundStyle(int style);
    void setFilterBarUIStyle(int style);
    void setFilterBarUIBackgroundStyle(int style);
    void setInspectorUIStyle(int style);
    void setInspectorUIBackgroundStyle(int style);

    // ---- rating and version texts ----
    Q_INVOKABLE QString getShortVersionString();
    Q_INVOKABLE QString getFullVersionString();
    Q_INVOKABLE QString getFullAppName();
    Q_INVOKABLE QString getAppSignatureColorCode();

    // Counts and labels of a statistics panel, its buckets ending with the one that holds today.
    void fillDashboardStatistics(QQuickItem *panel, QQuickItem *graph, const QString &key, const QDate &today);

signals:
    // My Day belongs to the main window: it shows or toggles it when the map asks.
    void myDayViewRequested();
    void myDayViewToggleRequested();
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
    // ---- the task model, views, database and small queries ----
    void setModel(ActionModel *model, bool restore = false);
    void viewAsList();
    void viewAsMindMap();
    void viewAsWBS();
    void dbConnectionDidChange();
    void _dbConnectionDidChange();
    bool isWideDevice();
    int rootObjectWidth();

    // ---- rebuilding the map ----
    void reload(bool restore = true);
    // Takes a deleted task's row out of the list shown in place, the map following it: false when
    // the list must be read again.
    bool dropTaskRowFollowed(const QString &uid);
    // Tasks moved between projects: a list that does not choose its tasks by project (Everything,
    // the review lists) keeps their rows and reads them again; false, nothing done, when the list
    // shows one of the projects and has to be read again.
    bool moveRowsFollowed(const QStringList &tasks, const QStringList &projects);
    // How often the whole list was laid out anew: a change followed in place leaves it.
    quint64 taskmapBuilds() const { return m_taskmapBuilds; }
    // How often a table of the nodes by uid was built over every node of the map.
    quint64 nodeIndexBuilds() const { return m_nodeIndexBuilds; }
    void reloadFromModel(ActionModel *model, bool restore = false);
    void reloadTaskmap(bool restore);
    void reloadAndFocusDocument();
    void layoutChanged();
    void update(QModelIndex index);
    void update();
    void prepareModelChange();
    void repaint();
    void _reloadFromModel();
    void startSearch();
    void resetSearch();
    void _requestReload();

    // ---- node values and refresh ----
    void loadValuesInNode(QQuickItem *node, QString nodetype, QModelIndex index, bool loadInspector = false);
    void reloadNode(QModelIndex index);
    void reloadNode(QString uid);
    void reloadTask(QString uid);
    void modelDataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void reloadRootNode();
    // The task panel's pill rows, when it shows this task.
    void reloadInspectorPills(const QString &itemUID);
    // The task panel's context and role pill rows, with their counts, for the task it shows.
    void fillInspectorPillRows(QQuickItem *inspector, const QString &itemUID);
    int reloadContextsForNode(QQuickItem *node, QString uid, QString rowObjectName, QString roleFilter, bool forTask,
                              bool editable);
    // Puts one pill per entry (uid, type, name) into the row; a row showing these pills stays.
    int fillPillRow(QQuickItem *row, const QString &uid, const QList<QStringList> &entries, bool forTask, bool editable);
    // The context the pills are made in.
    QQmlContext *pillContext();
    void applyFontSettingsToNode(QQuickItem *node, bool isSectionHeader, int level);
    // The title font of a node: 0 section header, 1 top level, 2 task group, 3 single task.
    static int titleFontKind(bool isSectionHeader, int level);

    // ---- geometry, scrolling and zoom ----
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust = false, bool forceYAdjust = false);
    void _adjustMapSizeToMax();
    void mapSizeChanged(int maxXOverride = -1, int maxYOverride = -1);
    void setSideBarTransitionRunning(bool running);
    void adjustNodeToWidth(QQuickItem *node, int width = -1);
    void adjustNodemapToWidth(int width = -1);
    void adjustNodemapByImplicitHeight();
    void centerOn(int x, int y);
    void ensureVisible(QQuickItem *node);
    void setupFlickableForList();
    void setupFlickableForMap();
    void setupFlickableForDashboard();
    void lockScrollInList();
    void unlockScrollInList();
    void scrollBarMoved(int value = 0);
    void zoomSliderValueChanged(int value);
    void addPinchAction(int pinchCenterX, int pinchCenterY);
    void collapseItem(QString uid, QString projectuid);
    void expandItem(QString uid, QString projectuid);

    // ---- selection, keys and focus ----
    void changeSelectionByIndex(QString type, QModelIndex index, int modifiers);
    void selectIndex(QModelIndex index);
    // Whether the map has a node for the row, as built or followed in place.
    bool hasNodeForIndex(const QModelIndex &index) { return nodePositionOfIndex(index) > 0; }
    void selectItem(QQuickItem *node);
    void selectAll();
    void deselectAll(QString ignoreUID = QString());
    void clearSelection();
    int selectionCount();
    void selectionWillChange();
    void syncDisplayWithSelectionModel();
    QModelIndex currentIndex();
    QQuickItem *currentItem();
    QString currentUID();
    QString currentTitle();
    // Texts of the list mails' subjects and the picture of the list.
    QString hrDayLabelToday();
    QString hrDurationLabelForSidebarSelection();
    QImage grabCurrentListAsImage();
    void currentListNeedsRecount();
    void keysUpPressed(bool shiftModifier = false, bool altModifier = false);
    void keysDownPressed(bool shiftModifier = false, bool altModifier = false);
    void keysEditPressed();
    void keysDeletePressed();
    void keysEscapePressed();
    void keysSelectAll();
    void keysExpandPressed();
    void keysCollapsePressed();
    void keysToggleCompletedPressed();
    void keysToggleQuickLook();
    void regularKeyPressed(QString text);
    int indexOfNextTaskInNodemap(int index, int breakIndex);
    int indexOfPrevTaskInNodemap(int index, int breakIndex);
    void focusItem(QQuickItem *node);
    void setFocus(Qt::FocusReason reason = Qt::MouseFocusReason);
    void clearFocus();
    void focusSearchField();
    QString searchText();
    void setSearchText(QString text);
    // Empties and closes the search field without a reload of its own.
    void clearSearchText();
    void showInputMethod();
    void hideInputMethod();
    void hideAccessoryButtons();
    int itemDoubleClickDefaultBehaviour();
    void setReadOnly(bool readOnly);

    // ---- in-place editing and text commands ----
    void edit();
    void _startEditCurrentItem();
    void endEdit(bool success);
    // Commits the titles being typed on any node and in the inspector, whatever is selected: the
    // scene is about to be reset, or the model replaced.
    void commitOpenEdits();
    bool makeEditable(QModelIndex index);
    // The same, telling the repeating task and occurrence date of a shown occurrence row it stored
    // as a task of its own (empty for any other row): an undo takes that copy away again.
    bool makeEditable(const QModelIndex &index, QStringList *storedOccurrence);
    bool isEditing();
    void editCurrentProject();
    void _startEditCurrentProject();
    void editInspectorTitle();
    void _editInspectorTitle();
    void copySelectedText();
    void cutSelectedText();
    void pasteText();
    void selectAllText();
    void undoText();
    void redoText();
    bool hasSelectedText();
    QString selectedText();
    bool isUndoTextAvailable();
    bool isRedoTextAvailable();

    // ---- task commands ----
    void toggleCompletedForIndex(QModelIndex itemindex);
    void _toggleCompletedForIndex();
    void _deleteItem();
    // storedOccurrence: the repeating task and occurrence date the row stood for, when it was one.
    QStringList _deleteItemAtIndex(QModelIndex itemindex, const QStringList &storedOccurrence = QStringList());
    void delSelectedItem();
    void _delSelectedItem();
    void _undeleteItem();
    void moveAIItemToAIProject(QString rowuid, QString projectuid, QString oldprojectuid = QString());
    void _moveAIItemToAIProject();
    void duplicateCurrentItem(bool autoEdit = true);
    void qmlAddButtonPressed(bool autoEdit = true);
    void qmlAddTopLevelButtonPressed();
    void qmlDeleteButtonPressed();
    void _qmlAddAndEditButtonPressed();
    void _qmlAddPlainButtonPressed();
    void _qmlAddTopLevelButtonPressed();
    void _qmlDeleteButtonPressed();
    void _qmlShowCompletedToggleButtonPressed();
    void moveAllCompletedToTrash();
    void moveAllOverdueToToday();
    void emptyTrash();

    // ---- task inspector binding ----
    void showTaskInspector();
    void hideTaskInspector();
    void toggleTaskInspector();
    bool isInspectorExpanded();
    void inspectorStatusChanged(bool display);
    int onStartupShowTaskInspectorStyle();
    bool autoshowTaskInspector();
    bool autohideTaskInspector();
    void loadInspectorValues();
    // Tells the inspector, when it is loaded, whether its pickers open in place.
    void loadValueSelectionStyle();
    void dataChangedByIndex(QModelIndex index, QString itemType, QString field, QString newValue);
    // A title typed on a node or in the inspector. Its index turns invalid when the task model is
    // reset before the map is rebuilt: a task's title then reaches the task by its uid.
    QString commitTitle(QModelIndex index, QString uid, QString itemType, QString title);
    void dateChanged(QString field, QString sqldts, bool updateProject);
    void repeatStringChanged(QString repeatString);
    void selectionSetFieldToValue(QString field, QVariant value);
    void selectedItemAIDChanged(int aid);
    void selectedItemDurationChanged(int minutes);
    void selectedItemPriorityChanged(int priority);
    void selectedItemProgressChanged(int progress);
    void selectedItemProtectionLevelChanged(int level);
    void setFlaggedForItem(QModelIndex updateIndex, bool flagged);
    // True when the entry was stored; a refused or failed add lets the panel keep the typed note.
    bool addProgress(QString uid, int percent, QString results);
    void cachedCommentChangedByIndex(QModelIndex index, QString newValue);
    // Writes a note edit still held in the cache into the current model.
    void saveCachedUpdate();
    void clearCommentForItem(QString uid);
    void showCommentInspectorForItem(QString uid);
    void _showCommentInspectorForItem();
    void showCommentInspectorForProject(QString uid);
    void showCommentInspectorForContext(QString uid);
    void removeContextForTypeFromItem(QString pillUID, QString pillType, QString itemUID);
    void contextAssignmentChanged(QString uid);
    void contextAssignmentForCurrentProjectChanged(QString contextType);
    void projectAssignmentChanged(QString uid);
    void resetContextModelForSelector(QString selector, QString contextType = QString(), QString filter = QString(),
                                      bool displayForTask = true);
    void resetProjectModelForSelector(QString selector, QString filter = QString());
    void _showContextMenu();
    void _showLibraryContextMenu();

    // ---- project, context and dashboard settings inspectors ----
    void reloadValuesForProjectSettingsInspector();
    void reloadValuesForContextSettingsInspector();
    void loadRACIForProjectSettings(bool autoInit = false);
    void removeContextForTypeFromProject(QString pillUID, QString pillType, QString itemUID);
    // The inspector of the selected project or context.
    void showLibraryInspector();
    void hideLibraryInspector();
    void toggleLibraryInspector();
    void projectSettingsInpectorDidHide();
    void contextSettingsInpectorDidHide();
    void dashboardSettingsInpectorDidHide();
    void setNameForProject(QString projectuid, QString name);
    void setNameForContext(QString contextuid, QString name);
    void setFlaggedForProject(QString projectuid, bool flagged);
    void setFlaggedForContext(QString contextuid, bool flagged);
    void setRunStatusForProject(QString projectuid, int status);
    void setStatusForProject(QString projectuid, int status);
    void setStatusForContext(QString contextuid, int contexttype);
    void setCategoryForProject(QString projectuid, int category);
    void setViewSettingsForProject(QString projectuid, int colorcode);
    void setViewSettingsForContext(QString contextuid, int contexttype);
    void setTypeForContext(QString contextuid, int contexttype);
    void setTextFieldForContext(QString contextuid, QString field, QString name);
    void setDefaultsBehaviourForProject(QString projectuid, int category);
    void setDefaultsTaskPriorityForProject(QString projectuid, int category);
    void setDefaultsTaskAIDTypeForProject(QString projectuid, int category);
    void cachedProjectCommentChanged(QString projectuid, QString newValue);
    void cachedContextCommentChanged(QString contextuid, QString newValue);
    void clearCommentForProjectOrContext(QString projectUID);

    // ---- date, time and duration pickers ----
    void calendarPickerSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerClearDate(QString fieldIndex);
    void calendarPickerProjectSetDate(QString fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerProjectClearDate(QString fieldIndex);
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes);
    void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    void reviewDatePickerClearDate();
    void reviewDatePickerGoToToday();

    // ---- dragging tasks on the map ----
    QQuickItem *nodeAtPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode);
    QQuickItem *nodeAbovePos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode);
    QQuickItem *nodeBelowPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode);
    // ActionModel::DroppedOnNodeSegment of a point on a node, -1 for none.
    int getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y);
    void initMapDragSource(QQuickItem *dragNode);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeMapDropTargetMarker();
    void dropNodeAt(QQuickItem *node, int x, int y);
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode = nullptr);
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode = nullptr);
    void updateDropTargetMarker(int x, int y, QQuickItem *dragNode = nullptr);
    void removeDropTargetMarker();
    void dragScrollTreeTrigger();
    void updateDragNode(int x, int y, QQuickItem *dragNode);
    void _syncDisplayWithSelectionModel();
    void reloadAfterDrag();
    void startQMLDrag();
    QPoint adjustPointByScrollPosition(QPoint pos);

    // ---- drops onto the map and the filter bar ----
    void dropItemOnMap(int x, int y, QQuickItem *dragNode, QString itemUID, QString projectUID = QString(),
                       int modelType = 1);
    void dropMultiSelectionUIDsOnMap(int x, int y, QString count, QStringList uids, QString projectUID = QString(),
                                     int modelType = 1);
    void dropContextOnMap(int x, int y, QString uri);
    void dropProjectOnMap(int x, int y, QString uri);
    void dropURLOnMap(int x, int y, QString uri, QString urlname = QString(), QString projectUID = QString(),
                      int modelType = 1, QString comment = QString());
    void dropOutlookMailOnMap(int x, int y, QString projectUID = QString(), int modelType = 1);
    void dropPromisedFileOnMap(int x, int y, QString urlcount, QString contenttype, QString encodedurls,
                               QString projectUID = QString(), int modelType = 1);
    void dropXACALOnMap(int x, int y, QString uri, QString urlname, QString projectUID = QString(), int modelType = 1);
    void dropItemOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString itemUID,
                           QString projectUID, bool forceReload = false, QObject *dragSource = nullptr);
    void dropItemListOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QStringList itemUIDs,
                               bool forceReload = false);
    void dropURLOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url, QString urlname,
                          QString comment = QString());
    void dropPromisedFileOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString urlcount,
                                   QString contenttype, QString encodedurls);
    void dropXACALOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url,
                            QString urlname, QString comment = QString());
    void processLastDropEvent();

    // ---- attachments ----
    void addAttachmentToItem(QString uid);
    void addAttachmentToCurrentItem();
    void removeAttachment(QString uid);
    void _removeAttachment();
    void openExternalViewerForAttachment(QString uid);
    void saveAttachment(QString uid);
    void shareAttachment(QString uid);
    void saveAllAttachments();
    void goToAttachmentForItem(QString uid);
    void openUrl(QString url);

    // ---- library commands ----
    void addProject(int category = 0, bool createAsSubproject = false);
    void addContext(bool createAsSubcontext = false);
    void addFocus();
    void addProjectSibling();
    // Creates a project titled title below the library node uid ("INTERNAL PROJECTS": the top level;
    // empty: the selected node) and returns its uid, empty on failure.
    QString addSubprojectForProject(QString uid, QString title);
    void deleteProject(QString uid);
    void deleteContext(QString uid);
    void _deleteProject(QString uid);
    void _deleteContext(QString uid);
    void deleteSelectedItemFromLibrary();
    void updateProjectTitle(QString uid, QString title);
    void updateContextTitle(QString uid, QString title);
    void focusSelectionChanged(QString uid, bool ignoreAutoHide = false);
    void projectSelectionChanged(QString uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(QString uid, bool ignoreAutoHide = false);
    void selectLibraryTab(int tab);
    void selectedLibraryStartEdit();
    void endMenuGridEdit(bool success);
    void reloadLibrary();
    void reloadProject(QString uid = QString());
    void reloadContext(QString uid = QString());
    void reloadFocus(QString uid = QString());
    void presetProjectSortOrder(int sortorder);
    void presetContextSortOrder(int sortorder);
    void presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void setProjectModelInvalidated();
    void setContextModelInvalidated();
    void libraryExpandAll();
    void libraryExpandActive();
    void libraryCollapseAll();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void expandLibrarySection(QString uid);
    void collapseLibrarySection(QString uid);

    // ---- library counters, appearance and authorisation ----
    int projectCounterForUID(QString uid);
    void updateProjectCounterForUID(QString uid);
    void updateContextCounterForUID(QString uid);
    void updateInboxCounter();
    void reloadContextCountForContextUIDList(QStringList recountContextsList);
    void setItemCountForContextUIDChanged(QString contextUID);
    void setItemCountInListChanged(QString updatedActionItemUID, QString sourceProjectUID);
    void setLibraryUISize(int size);
    void setLibraryUIStyle(int style);
    QString authorizeButtonPressed(QString password);
    void deauthorizeButtonPressed();
    int libraryAuthenticationLevel();
    void setLibraryAuthenticationLevel(int level);
    void _setLibraryAuthenticationLevel();

    // ---- project dashboard ----
    void reloadDashboard();
    QQuickItem *addDashboardPanel(QString key, int top);
    // Takes away a frame this controller made, with everything in it; the stored tiles stay.
    void removeDashboardFrame(QQuickItem *frame);
    void addProjectToDashboard(QString uid, int index = 0);
    void removeProjectFromDashboard(QString uid);
    void moveDashboardProjectUp(QString uid);
    void moveDashboardProjectDown(QString uid);
    bool dashboardContainsProject(QString uid);
    void setProjectDashboard(QString uid, bool show);
    void toggleProjectDashboard(int order);
    void loadProjectDashboardMenuFromSettings();

    // ---- navigation and view filters ----
    void goToProject(QString uid);
    void goToContext(QString uid);
    void goToReviewNextStepsForDate(QString uid);
    void goToPrevInHistory();
    void goToNextInHistory();
    void setPrevHistoryCount(int count);
    void setNextHistoryCount(int count);
    QStringList currentViewProjectNameList();
    QStringList currentViewContextNameList();
    void filterProjectByNameList(int index);
    void filterContextByNameList(int index);
    QString projectFilterUID(int index);
    QString contextFilterUID(int index);
    // The uid chosen in the scope bar for that scope (0 projects, 1 contexts), empty for none.
    QString scopeFilterUID(int scope) const;
    void filterDisplayContentBy(QString selector, QString contextType, QString text, bool displayForTask = true);

    // ---- project templates and export ----
    void addProjectFromTemplate();
    void _addProjectFromTemplateOnMobile();
    void importProjectFromIncludedTemplateRequested(QString templateName);
    void importProjectFromTemplateFileRequested(QString fileName);
    void exportSelectedProject();
    void _exportSelectedProject();
    void revealTemplateFolder();

    // ---- picker lists and picker closing ----
    void automatePickerSelectionChanged(int index);
    void importPickerSelectionChanged(int index, QString label);
    void sortTasksPickerSelectionChanged(int index);
    void taskFilterPickerSelectionChanged(int index);
    void taskStylePickerSelectionChanged(int index);
    void taskAutomatePickerSelectionChanged(int index);
    void manageCloudPickerSelectionChanged(int index);
    void sortProjectsPickerSelectionChanged(int index);
    void sortContextsPickerSelectionChanged(int index);
    int focusActionPickerSelectionChanged(int index);
    int projectsActionPickerSelectionChanged(int index);
    int contextsActionPickerSelectionChanged(int index);
    void scopePickerSelectionChanged(int index);
    void scopeSelectionChanged(int index);
    void closeAllPickers(void *except = nullptr, bool includeContextMenu = false);
    // The form QML can call: it has no pointer to hand over, so 0 (any number) excepts nothing.
    void closeAllPickers(int except, bool includeContextMenu);
    bool isAnyPickerVisible(void *except = nullptr);
    void _clearCommentForItem();
    void _clearCommentForProjectOrContext();

    // ---- filter bar, scope bar, top bar, ribbon and action bar ----
    void reloadCalendarBar();
    void pickerbarSelectionChanged(QString action, int index);
    void pickerbarCalendarSelectionChanged(QString dts);
    void setPickerbarSelection(int selection);
    void setPickerBarSelectionByDate(QDateTime startfilter, QDateTime endfilter);
    void setPickerBarSelectionByDuration(int durationstartfilter, int durationendfilter);
    void reloadCalendar();
    void initScopeBar();
    void reloadScopeBarAfterChanges(bool projectsChanged = true, bool contextsChanged = true);
    void setCurrentScopeFilter(int selector, int index);
    void setCurrentFilterSelector(int index);
    int currentFilterSelector();
    int currentFilterIndex();
    void initTopBar();
    void initRibbonUIFromSettings();
    void setQMLRibbonUIVisible(bool visible = true);
    void setQMLRibbonUIShowExpanded(bool visible = true);
    bool qmlRibbonUIVisible();
    bool qmlRibbonUIExpanded();
    void qmlPerspectiveButtonPressed(int perspective);
    int qmlPerspectiveButtonState();
    void updateQMLPerspectiveButtonState(int perspective = -1);
    void updateRibbonAIDFilterIcon();
    void updateRibbonTaskStyleIcon();
    // The ribbon's Create Report follows whether the list shown has a report.
    void setRibbonReportEnabled(bool enabled);
    void qmlExitButtonPressed();
    void qmlPrintButtonPressed();
    void qmlQuickAddButtonPressed();
    void qmlShowCompletedToggleButtonPressed();
    void _requestFullReload();
    void qmlShareButtonPressed();
    void qmlExportAsReportButtonPressed();
    void qmlSendListByMailButtonPressed();
    void qmlShareCurrentTaskButtonPressed();
    void qmlShowOnlineManualButtonPressed();
    void qmlShowOnlineSupportButtonPressed();
    void qmlCheckForUpdatesButtonPressed();
    void qmlShowWelcomeAssistantButtonPressed();

    // ---- UI styles, docks, backgrounds and the calendar integration ----
    void uiStyleSelectionChanged(int style);
    void loadBarUIStyle();
    void loadActionBarUIStyle();
    void loadTopBarUIStyle();
    void loadFilterBarUIStyle();
    void loadActionBarUIBackgroundStyle();
    void loadTopBarUIBackgroundStyle();
    void loadFilterBarUIBackgroundStyle();
    void setProjectDockVisible(bool visible);
    void setCalendarDockVisible(bool visible);
    void toggleProjectDockVisible(bool forceVisible = false);
    void toggleCalendarDockVisible(bool forceVisible = false);
    bool projectDockIsVisible();
    bool calendarDockIsVisible();
    int getProjectDockWidthFromSettings();
    int getCalendarDockWidthFromSettings();
    void loadProjectDockWidth(int width);
    void loadCalendarDockWidth(int width);
    void saveProjectDockWidth(int width);
    void saveCalendarDockWidth(int width);
    void updateLayoutForProjectDockWidth(int width);
    void triggerProjectDockAutoHide();
    void toggleSideBarLeftTriggered();
    void toggleSideBarRightTriggered();
    int leftMapInset();
    void setGlobalEventStoreDisplayEnabled(bool enabled);
    void showEventInCalendar();
    void showEventInCalendar(QString itemIdentifier);
    void reloadBackstageSettingsForCalendar();
    void showCalendarPreferences();

    // ---- tool tips, context menus, backstage and overlays ----
    void showHeaderToolTip(int x, int y, QString text);
    void showBarToolTip(int x, int y, QString text);
    void showProjectInspectorToolTip(int x, int y, QString text);
    void showToolTip(QString text, int x, int y);
    void hideToolTip();
    void showContextMenu(int x, int y, int nodeX, int nodeY, QModelIndex contextMenuTarget = QModelIndex());
    void showContextMenu(QPoint pnt, bool actionWheelClicked = false);
    void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, QString uid);
    void hideContextMenu();
    void showBackstage(QString preselect = QString());
    void showBackstageSettingsPanel(QString preselect);
    void showPreferences(QString section = QString());
    void _showPreferences();
    QString shortCutHelpText();
    void showHelpOverlay();
    void hideHelpOverlay();
    void showStartHerePicker();
    void hideStartHerePicker();
    void disableFirstRun();
    void toggleMyDayPanel();
    void _toggleMyDayPanel();
    void viewMyDayPanel();
    void _viewMyDayPanel();
    void _goToProject();
    void _goToContext();
    void _goToReviewNextStepsForDate();

    // ---- cloud status and sharing pickers ----
    void privateCloudSyncStarted();
    void _privateCloudSyncStatusUpdate();
    void privateCloudSyncStatusUpdated(int pull, int push);
    // The sync report for the cloud button and its pop-over (empty while sync works).
    void privateCloudSyncStateChanged(const QString &statusText);
    void privateCloudSyncCompleted();
    void reloadCloudSyncStatus();
    void setCloudStatus(int status);
    // Shows the cloud account state in the action bar: 0 valid, -1 none.
    void loadBarSyncStatus(int status);
    void cloudLoginPickerShowPage(QString page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(QString email, bool activate);
    void cloudSharePickerShowPage(QString page);
    // The cloud share pop-over of the current list's project.
    void showShareOnCloudPicker();
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void manageCloudOpenInWebPage(QString email = QString());
    void manageCloudResetSync();

    // ---- rating request ----
    bool featureCheckForRateMe();
    void rateCurrentVersion(int rating);
    void _rateCurrentVersion();
    void _replyRatingRequestFinished(QNetworkReply *pReply);
    void disableRateMeForCurrentVersion();
    void clearRatingData();
    void updateRatingData();
    void _updateRatingData();

public:
    // ---- invokables of the QML: editing, swipes, attachments, drag payload, pickers, styles ----
    Q_INVOKABLE void copyTextToClipboard(QString text);
    Q_INVOKABLE void endSwipeForAllNodes(QQuickItem *except);
    Q_INVOKABLE void completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs = false);
    Q_INVOKABLE void uncompleteItemAtIndex(QModelIndex itemindex);
    Q_INVOKABLE void deleteItem(QString uid);
    Q_INVOKABLE void deleteItemAtIndex(QModelIndex itemindex);
    Q_INVOKABLE void undeleteItem(QString uid);
    Q_INVOKABLE void clearSortingForAll();
    Q_INVOKABLE void clearSortingForCurrentProject();
    Q_INVOKABLE bool featureCheckInPlacePickerEnabled();
    Q_INVOKABLE void loadInspectorUIStyle();
    Q_INVOKABLE void loadInspectorUIBackgroundStyle();
    Q_INVOKABLE int inspectorUiStyle();
    Q_INVOKABLE int inspectorUiBackgroundStyle();
    Q_INVOKABLE int dayPickerMaxDelta();
    Q_INVOKABLE QStringList dayPickerModel();
    Q_INVOKABLE QStringList dayPickerModel_Days(int year, int month);
    Q_INVOKABLE QStringList dayPickerModel_Months();
    Q_INVOKABLE QStringList dayPickerModel_Years(int yearmin, int yearmax);
    Q_INVOKABLE bool dayPickerModel_HasAMPM();
    Q_INVOKABLE QStringList dayPickerModel_Hours();
    Q_INVOKABLE QStringList dayPickerModel_Minutes();
    Q_INVOKABLE QStringList dayPickerModel_AMPM();
    Q_INVOKABLE QStringList durationPickerModel_Days();
    Q_INVOKABLE QStringList durationPickerModel_Hours();
    Q_INVOKABLE QStringList durationPickerModel_Minutes();
    Q_INVOKABLE QString monthHRForCode(int code);
    Q_INVOKABLE QString weekdayHRForCode(int code);
    Q_INVOKABLE void prepareMultiSelectionDrag();
    Q_INVOKABLE void clearMultiSelectionDrag();
    Q_INVOKABLE QVariantMap multiSelectionDragData();
    Q_INVOKABLE QStringList multiSelectionDragKeys();
    Q_INVOKABLE int multiSelectionDragPreferredAction();
    Q_INVOKABLE int multiSelectionDragSupportedActions();
    Q_INVOKABLE bool uiFeatureMobileDrag();
    Q_INVOKABLE QList<QObject *> attachmentModel(QString uid);
    // The file name (no folder) of an attachment the inspector shows; empty when it shows none such.
    QString shownAttachmentName(const QString &uid) const;
    Q_INVOKABLE QStringList addAttachmentActionPickerList();
    Q_INVOKABLE int addAttachmentActionPickerSelection(int index, QString addToTaskUID);
    Q_INVOKABLE QString projectIconPath(QString uid, QString type, QString category, QString flagged, int iconStyle,
                                        bool multiColorIcons);
    Q_INVOKABLE QStringList automatePickerList();
    Q_INVOKABLE int automatePickerSelection();
    Q_INVOKABLE QStringList importPickerList();
    Q_INVOKABLE int importPickerSelection();
    Q_INVOKABLE QStringList sortTasksPickerList();
    Q_INVOKABLE int sortTasksPickerSelection();
    Q_INVOKABLE QStringList taskFilterPickerList();
    Q_INVOKABLE int taskFilterPickerSelection();
    Q_INVOKABLE QStringList taskStylePickerList();
    Q_INVOKABLE int taskStylePickerSelection();
    Q_INVOKABLE QStringList tabBarMenuPickerList();
    Q_INVOKABLE QStringList taskAutomatePickerList();
    Q_INVOKABLE int taskAutomatePickerSelection();
    Q_INVOKABLE QStringList manageCloudPickerList();
    Q_INVOKABLE int manageCloudPickerSelection();
    Q_INVOKABLE QStringList sortProjectsPickerList();
    Q_INVOKABLE int sortProjectsPickerSelection();
    Q_INVOKABLE QStringList sortContextsPickerList();
    Q_INVOKABLE int sortContextsPickerSelection();
    Q_INVOKABLE QStringList focusActionPickerList();
    Q_INVOKABLE QStringList projectsActionPickerList();
    Q_INVOKABLE QStringList contextsActionPickerList();
    Q_INVOKABLE QStringList scopePickerList();
    Q_INVOKABLE int focusActionPickerListSize();
    Q_INVOKABLE int projectsActionPickerListSize();
    Q_INVOKABLE int contextsActionPickerListSize();
    Q_INVOKABLE int uiStyle();
    Q_INVOKABLE int actionBarUiStyle();
    Q_INVOKABLE int actionBarUiBackgroundStyle();
    Q_INVOKABLE int topBarUiStyle();
    Q_INVOKABLE int topBarUiBackgroundStyle();
    Q_INVOKABLE int filterBarUiStyle();
    Q_INVOKABLE int filterBarUiBackgroundStyle();
    Q_INVOKABLE QColor addAlphaToColor(QColor color, int alpha);
    Q_INVOKABLE int uiFeatureRenderStyle();
    Q_INVOKABLE bool featureCheckForCalendarPreview();
    Q_INVOKABLE bool featureCheckForPerspectives();
    Q_INVOKABLE bool featureCheckDebugMode();
    Q_INVOKABLE int pickerButtonRadius();
    Q_INVOKABLE bool processRatingForkOnAppStore(int rating);
    Q_INVOKABLE bool processRatingLinkAppStore();
    // The map items and inspector buttons ask for these pickers at a point, with the point, the asking
    // item, what to pick and the entry; no such picker exists, so they do nothing.
    Q_INVOKABLE void displayPriorityPickerAt(QVariant x, QVariant y, QVariant item, QVariant index);
    Q_INVOKABLE void displayAIDPickerAt(QVariant x, QVariant y, QVariant item, QVariant index);
    Q_INVOKABLE void displayContextPickerAt(QVariant x, QVariant y, QVariant item, QVariant raciType, QVariant index);
    Q_INVOKABLE void displayContextPickerAt(QVariant x, QVariant y, QVariant item, QVariant raciType,
                                            QVariant attached, QVariant index);
    Q_INVOKABLE void displayDatePickerAt(QVariant field, QVariant x, QVariant y, QVariant item, QVariant updateProject,
                                         QVariant index);
    Q_INVOKABLE void displayRepeatPickerAt(QVariant x, QVariant y, QVariant item, QVariant updateProject,
                                           QVariant index);

private slots:
    // The view's size changed: the nodes it shows now get their items.
    void viewportResized();

private:
    // The scope bar's row shows the names of the current model.
    void refreshScopeRow();
    const QStringList &fillScopeProjectLists();
    // The start of the project list that the scope bar's row can show, for the row alone.
    const QStringList &fillScopeProjectRow();
    int scopeRowNameCount();
    const QStringList &fillScopeContextLists();
    // After a settings panel's write: announce it, or show the stored value again when refused.
    void projectSettingWritten(const QString &projectuid, bool written);
    void contextSettingWritten(const QString &contextuid, bool written);
    // Scales a menu's text to the interface's scale factor.
    static void scaleContextMenu(QMenu *menu);
    static bool actionBarCarries(AIActionBarButton button);
    // Stores what is typed in the panel of the overlay (1 project, 2 context), shown or not.
    void commitSettingsPanel(int overlay);
    // ---- task commands and pickers ----
    // Completes the task and, when asked, every child row below it; returns their context uids.
    // storedOccurrence: the occurrence (template uid and date) the row was stored as for this completion.
    QStringList _completeItemAtIndex(QModelIndex itemindex, bool autoCompleteSubs,
                                     const QStringList &storedOccurrence = QStringList());
    // Stores the occurrence of a repeating task as a completed task of its own; its contexts.
    QStringList completeOccurrence(const QString &templateUID, const QString &occurrence);
    // The current task's uid once it may be written (an occurrence made a task of its own first).
    QString editableCurrentUID();
    void setReviewDateOfCurrentTask(const QDateTime &date);
    // The stored text (empty: none) as the current task's review date.
    void storeReviewDateOfCurrentTask(const QString &stored);
    // The one task the inspector may show: the only selected row (the current entry on the
    // dashboard) of a list the user may change; invalid otherwise.
    QModelIndex singleSelectedTask();
    // The task the inspector's pickers write to: the one it was filled for, while that is still
    // the single selected task; invalid otherwise.
    QModelIndex inspectorTask();

    // ---- build internals ----
    // The dashboard panels' rows: made at once, one level, in the panel's content.
    void parseDashboardRows(QQuickItem *content);
    // The nodes of the model's rows below the root node, in build order, without their places.
    void collectNodes();
    // Places every node and line of the map style from the nodes' sizes; grows _maxX and _maxY.
    void placeNodes();
    // In the list, places the nodes first to last and moves the nodes below them with them, as
    // placeNodes would place them all; the maps are placed whole.
    void placeListNodes(int first, int last);
    // The parent of a project made from a template: the selected project on the projects tab, else
    // none (the library switches to that tab).
    QString templateParentUID();
    // Why a template that was read added nothing: the database refused its rows.
    static QString templateNotSavedText();
    // A point of the map container on the screen, through the container's window.
    QPoint toolTipScreenPoint(int x, int y);
    void showToolTipAt(const QPoint &mapPoint, const QString &text, bool inspectorFont);
    // Stores the tile list and rebuilds the dashboard.
    void dashboardTilesChanged();
    void applyStoredBackground();
    // QTimer::singleShot for a step of the map's build, placement or selection display (or a move
    // to another project), counted by hasPendingWork() until it has run.
    void deferStep(int msec, std::function<void()> step);
    // Whether the row of uid in project is collapsed (its key is among m_collapsedItemKeys).
    bool isCollapsedKey(const QString &uid, const QString &project) const;
    QQuickItem *mapContainer();
    // The context values every node of a build shares, made anew when one of them changed.
    std::shared_ptr<const MapNodeContext::Shared> nodeContextShared(QQuickItem *container);
    QQuickItem *existingItem(int position) const;
    QModelIndex nodeIndex(int position) const;
    QString nodeProject(int position) const;
    QString nodeType(int position) const;
    QString nodeText(int position, int column, const QString &root, const char *property) const;
    int nodePositionOfIndex(const QModelIndex &index);
    // The node at a point of the map container; the last one above it, over its x; or the first
    // whose row the point lies in or just above (where a dragged row would go).
    enum class NodeSearch { At, Above, Below };
    int nodePositionAt(const QPoint &pos, const QQuickItem *ignoreNode, NodeSearch search);
    int nodePositionOfItem(const QQuickItem *item);
    int currentNodePosition();
    // The item of the current node if it exists; nothing is made for it.
    QQuickItem *currentExistingItem();
    bool isRootItem(const QQuickItem *item) const;
    void indexNodePositions();
    void forgetNodePositions();
    // Items, lines and nodes of the map go; the map is empty.
    void clearNodes();
    // The model's rows the nodes point at are gone (reset, removed, model deleted).
    void forgetRows(const QVector<const ActionItem *> &gone);
    void forgetAllRows();
    void rowsAboutToGo(const QModelIndex &parent, int first, int last);
    // A task row come into a list shown as a list takes its node there, the others move down; the
    // change of layout the model announces with it then builds nothing. Elsewhere that change
    // builds the map again.
    void rowsCameIn(const QModelIndex &parent, int first, int last);
    // One task row gone from the top of a list: its node goes and the nodes below move up.
    void rowsWentOut(const QModelIndex &parent, int first, int last);
    bool followRowInPlace(const QModelIndex &parent, int first, int last);
    // A task row moved among the rows at the top of a list takes its node along, the nodes it
    // passed move by one; elsewhere the map is built again.
    void rowsWereMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row);
    bool followMoveInPlace(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row);
    // A drop the list followed in place: nothing is read again, also not after the drag loop.
    void listFollowedDrop();
    // The size a node's item will have, as the nodes of its kind made so far had it.
    QSize nodeSize(int position);
    int sizeKind(int position) const;
    // The size class from the row's traits (ActionItem::Trait).
    int sizeKindOf(bool header, int rowTraits) const;
    QSize estimatedSize(int kind);
    void checkSizeSignature();
    // The map container's area to keep items for: the view and one view around it.
    QRect viewWindow(int screens = 1);
    // Makes the items of the nodes and lines in the window, lets the others go, and follows sizes
    // that differ from what the nodes were placed with.
    void refreshViewport();
    // Makes the items in order; returns whether a made item's size differs from its node's.
    bool makeItems(const QVector<int> &positions);
    QQuickItem *makeNodeItem(int position, bool multiSelection);
    void releaseItem(int position, bool atOnce = false);
    bool pinned(int position);
    void syncItemGeometry(int position);
    void syncItemsToNodes();
    void makeLine(int line);
    // Whether the line draws anything the window shows that no other line draws.
    bool lineShows(int line, const QRect &window) const;
    void ensureNodeVisible(int position);
    // The arrow keys: the next or previous task becomes the selection, or joins it.
    void moveSelection(bool down, bool extend);
    // Scrolls a rectangle of the map container into view, as ensureVisible does for a node.
    void scrollIntoView(const QRect &area);

    // ---- drops ----
    // Of uids, those that exist and whose project may be written, in their order.
    QStringList existingWritableTasks(const QStringList &uids);
    // Every task below the given ones; those above the list's authorised level go to hidden too;
    // ok (when given) is false when they could not be read.
    QStringList subtreeOf(const QStringList &uids, QStringList *hidden = nullptr, bool *ok = nullptr);
    // True (and the user told) when a subtree holds tasks the authorised level does not show, or
    // could not be read.
    bool refuseHiddenSubtasks(const QStringList &uids, QStringList *subtasks, bool deleting = false);
    // Writes the tasks of one command in one transaction, each by write unless the condition of the
    // tasks still to write no longer holds it; false (and told) when refused.
    bool writeTogether(const QStringList &tasks, const std::function<bool(const QString &)> &write,
                       const QString &stillToWrite);
    // Soft-deletes the tasks of one command in one transaction; false (and told) when refused.
    bool trashTogether(const QStringList &tasks);
    // Completes the tasks of one command in one transaction; false (and told) when refused.
    bool completeTogether(const QStringList &tasks);
    bool isOwnDrag(QQuickItem *dragNode, const QStringList &uids) const;
    QString projectOfDropTarget(QQuickItem *target, const QString &fallback) const;
    bool moveTasksToProject(const QStringList &uids, const QString &project);
    // read tells whether the values could be read.
    QHash<QString, QString> storedTextsOf(const QString &column, const QStringList &uids, bool *read);
    // Tells that a change was not made as what it would replace could not be read for its undo.
    static void oldValuesNotRead();
    void prepareSidebarDrop();
    void reloadAfterSidebarDrop(bool forceReload);
    void deferDrop(const QPointF &at, Qt::DropAction action, QMimeData *mime, const PendingDrop &overrides);

    // ---- library ----
    // Undeleted tasks of the projects that the library's authorised level does not show; ok (when
    // given) is false when they could not be counted.
    int hiddenTaskCountForProjects(const QStringList &projects, bool *ok = nullptr);
    // A deletion not made because what it would take along could not be read.
    static void tellDeletionUnread(const QString &title);
    // A task's project or parent before a move could not be read: the move is not made, and told.
    void placeNotRead();
    void showLibraryList(const QString &type, const QString &uid, bool ignoreAutoHide);
    // A new "untitled" row of a library tree, below the deck's selection when asked and it is on
    // that tab; the deck switches to the tab. The new uid, or empty.
    QString appendLibraryRow(ProjectListModel *model, int tab, bool belowSelection, const QString &type, int category,
                             int viewSettings = -1);

    // ---- members of the core: scene, models, styles and metrics ----
    MapSceneBridge m_bridge;
    MapBuildLookups m_lookups;
    std::shared_ptr<const MapNodeContext::Shared> m_nodeContextShared;
    // Set while the rows of one build are made, after its root checked the shared values.
    bool m_nodeContextSharedChecked = false;
    QPointer<QQmlContext> m_pillContext;
    // The width a tree-list row is fitted to at the end of a build and the view's width, known
    // when the build starts (0 when not), so that rows are made at the width they keep.
    int m_buildRowWidth = 0;
    int m_buildViewWidth = 0;
    // Whether a pass of the view refresh is running, and whether another is asked for.
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    QPointer<QObject> m_rootObject;
    QPointer<QQuickItem> m_sceneRoot;
    QQmlApplicationEngine *m_engine = nullptr;
    XAGlobalsHandler *m_globalsHandler = nullptr;
    AICloudLoginInspectorHandler *m_cloudLoginHandler = nullptr;
    QPointer<XAPrivateCloudSyncController> m_syncController;
    ActionModel *m_model = nullptr;
    QItemSelectionModel *m_selectionModel = nullptr;
    ProjectListModel *m_focusModel = nullptr;
    ProjectListModel *m_projectModel = nullptr;
    ProjectListModel *m_contextModel = nullptr;
    XACalendarModel *m_calendarModel = nullptr;
    CalendarBarList *m_dateBarList = nullptr;
    CalendarBarList *m_durationBarList = nullptr;
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;

    QString m_nodeComponentURL;
    QString m_connectionComponentURL;
    QString m_contextPillComponentURL;
    QString m_dashboardFrameURL;
    QString m_dashboardGraphURL;
    int m_mapStyle = XA_MapStyle_WBS;
    int m_nodeStyle = 0;
    int m_colorMarkerStyle = 0;
    int m_numberOfPreviewLines = 0;
    bool m_readOnly = true;
    // Set while the settings panels store what was typed: the fills their writes ask for wait.
    bool m_committingSettingsEdits = false;
    double m_viewScale = 1.0;
    // The UI scale factor as the last build or metrics change read it.
    double m_scale = 1.0;
    int m_nodeWidth = 300;
    int m_nodeHeight = 40;
    int m_itemSpacingX = 40;
    int m_itemSpacingY = 20;
    int m_treeItemSpacingX = 16;
    int m_listRowSpacing = 4;
    int m_wbsIndent = 32;
    int m_wbsRowGap = 20;
    int m_dashboardPanelWidth = 460;
    // The y of the next dashboard row in its panel.
    int m_yCursor = 0;
    int m_maxX = 0;
    int m_maxY = 0;
    bool m_building = false;
    bool m_startupPrepIsRunning = true;
    // Width changes arrive in storms (side-bar animation, dock grip, window resize): one
    // restartable timer fits the map once for the last size.
    QPointer<QTimer> m_mapSizeTimer;
    bool m_sideBarTransitionRunning = false;
    bool m_runsOnTinyScreen = true;
    int m_backgroundStyle = -1;
    QColor m_backgroundColor;
    QColor m_backgroundFirstColor;
    QColor m_backgroundSecondColor;
    QString m_backgroundImage;
    bool m_backgroundRepeat = false;
    QString m_currentProjectUID;
    // The list and filters of the last build: a build under others starts at the list's top.
    QString m_lastBuildFilter;
    // The style of the last build: a map laid out in another style opens on its root.
    int m_lastBuildStyle = -1;
    // Counts the builds of the map: a deferred rebuild is left out when one ran since it was asked for.
    quint64 m_taskmapBuilds = 0;
    quint64 m_nodeIndexBuilds = 0;
    // Set while the events of a row followed in place run: its change of layout builds nothing.
    bool m_rowFollowedInPlace = false;
    // The steps deferStep queued that have not run yet.
    int m_deferredSteps = 0;
    // The node of the row being removed when its removal can be followed in place, or -1.
    int m_leavingPosition = -1;
    // Set around a removal its caller lets the map follow in place.
    bool m_followRemoval = false;
    quint64 m_rowsFollowedOut = 0;
    int m_currentProjectType = 0;
    int m_reviewDateSelection = 6;
    int m_reviewDurationSelection = 2;
    QString m_filterBarDateText;

    // ---- the current map: nodes in build order (the root first), lines, panels, collapsed keys ----
    // A node's uid, project and type are its row's (the root's are kept apart): a node costs a
    // few numbers besides its row.
    struct MapNode
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int level = 0;
        // Its size class, and whether its size is its own item's.
        uint kind : 8;
        uint measured : 1;
        uint header : 1;
        uint hasChildren : 1;
        uint collapsed : 1;
        MapNode()
            : kind(0)
            , measured(false)
            , header(false)
            , hasChildren(false)
            , collapsed(false)
        {
        }
    };
    struct MapLine
    {
        // From (x, y) by (width, height), either may be negative.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int style = 0;
        // Lines from one point overlap near it: the one reaching furthest (in each direction)
        // draws the shared part for all of them.
        bool outermost = false;
        QPointer<XAGraphicsLineItem> item;
    };
    QVector<MapNode> m_mapNodes;
    // The model's row of each node (null for the root and once the row is gone), apart, so that a
    // search by row reads a short block.
    QVector<const ActionItem *> m_nodeRows;
    // The items by node position: a few, however long the list.
    QHash<int, QPointer<QQuickItem>> m_nodeItems;
    QVector<MapLine> m_lines;
    // The positions of the nodes whose items exist.
    QVector<int> m_itemPositions;
    QPoint m_rootPlace;
    QString m_rootUID;
    QString m_rootProject;
    QString m_rootType;
    // Made at once and kept (the dashboard's rows).
    bool m_eagerNodes = false;
    // Positions by uid (the first node of a uid) of the dashboard's rows, found when first asked for.
    QHash<QString, int> m_positionByUID;
    bool m_positionsIndexed = false;
    // Nodes come in order of their y (the list, the mind map); the tallest node's height.
    bool m_nodesByY = true;
    int m_tallestNode = 0;
    // Sizes of the items made so far by size class, while the values that size them stay.
    static constexpr int kSizeKinds = 32;
    QSize m_kindSizes[kSizeKinds];
    bool m_kindKnown[kSizeKinds] = {};
    bool m_kindLearnt[kSizeKinds] = {};
    // A size of a kind changed since the nodes were last placed whole.
    bool m_kindSizesChanged = false;
    QString m_sizeSignature;
    QVector<QPointer<QQuickItem>> m_dashboardPanels;
    QStringList m_collapsedItemKeys;

    // ---- selection ----
    QString m_lastSelectedUID;

    // ---- task commands: values of the deferred commands ----
    QString m_pendingDeleteUID;
    QString m_pendingUndeleteUID;
    QPersistentModelIndex m_pendingCompletionIndex;
    QString m_pendingCompletionUID;
    QString m_pendingMoveTaskUID;
    QString m_pendingMoveProjectUID;
    QString m_pendingMoveOldProjectUID;

    // ---- inspector binding: cached notes, note window, top bar totals ----
    bool m_cachedCommentPending = false;
    QPersistentModelIndex m_cachedCommentIndex;
    QString m_cachedComment;
    bool m_cachedCollectionCommentPending = false;
    QString m_cachedCollectionCommentUID;
    QString m_cachedCollectionComment;
    bool m_cachedCollectionCommentIsContext = false;
    QString m_pendingCommentInspectorUID;
    QString m_pendingClearCommentUID;
    QString m_pendingClearCollectionCommentUID;
    bool m_pendingClearCollectionCommentIsContext = false;
    // The task the inspector was last filled for.
    QString m_inspectorUID;
    // What the task inspector was handed last; each is replaced, not piled up, by the next load.
    QPointer<ProgressModel> m_inspectorProgressModel;
    QList<QPointer<QObject>> m_inspectorAttachments;
    QString m_projectDuration;
    int m_projectProgress = 0;
    bool m_joinedProjectAsManager = true;

    // ---- drag and drop; node pointers die with their map ----
    QPointer<QQuickItem> m_dragSourceNode;
    QPointer<QQuickItem> m_dropTargetNode;
    int m_dragReloadedInDrop = 0; // the row drag whose drop reloaded the list already
    QPointer<QQuickItem> m_dropAreaDragNode;
    QPoint m_dragStartPoint;
    QPoint m_lastDragPoint;
    int m_multiDragSupportedActions = 0;
    int m_multiDragPreferredAction = 0;
    QVariantMap m_multiDragData;
    QStringList m_multiDragKeys;
    QList<PendingDrop> m_pendingDrops;
    // The drop last handed on stays alive until the next one.
    PendingDrop m_lastDrop;

    // ---- attachments, library, authorisation ----
    QString m_pendingRemoveAttachmentUID;
    int m_libraryTab = 0;
    int m_projectSortOrder = 1;
    int m_contextSortOrder = 6;
    bool m_showPausedProjects = false;
    bool m_showCanceledProjects = false;
    bool m_showCompletedProjects = false;
    int m_libraryAuthenticationLevel = 0;
    // The Inbox's count as last read, at that level and mark of the library: opening a list writes
    // nothing, so it reads the count again only after a write.
    struct InboxCount
    {
        WriteMark mark;
        int level = 0;
        int count = 0;
    } m_inboxCount;
    // Carries the kept Inbox count through one task's change under way (ProjectListModel::
    // TaskChange); false when it has to be read again.
    bool followInboxCount();
    // A write to the library's projects or contexts alone moves no task into or out of the Inbox:
    // the count kept beside the mark before it stands after it.
    void keepInboxCountOver(const WriteMark &before);
    int m_pendingLibraryAuthenticationLevel = 0;
    int m_libraryUIStyle = 0;
    int m_libraryUISize = 1;

    // ---- dashboard ----
    QStringList m_dashboardTiles;
    // The project settings panel's pill rows, found once per panel.
    QPointer<QObject> m_pillRowsPanel;
    QHash<QString, QPointer<QQuickItem>> m_pillRows;
    int m_dashboardMapWidth = 460;
    int m_dashboardTop = 0;
    // The library's totals, read once per build of the dashboard: each statistics tile shows them.
    struct DashboardTotals
    {
        bool read = false;
        int open = 0, completed = 0, deleted = 0;
    } m_dashboardTotals;

    // ---- navigation and filters ----
    QString m_pendingGoToProjectUID;
    QString m_pendingGoToContextUID;
    QString m_pendingGoToDate;
    QStringList m_scopeProjectNames;
    QStringList m_scopeProjectUIDs;
    QStringList m_scopeContextNames;
    QStringList m_scopeContextUIDs;
    ScopeNameLists m_scopeNameLists;
    // The names the scope bar's row showed after this controller's last edit, with the row's
    // revision and scope then: read from the row again only after it changed them itself.
    QStringList m_scopeRowNames;
    int m_scopeRowRevision = -1;
    int m_scopeRowScope = -1;
    QPointer<QObject> m_scopeRow;
    QPointer<QObject> m_scopeRowFrame;
    // Projects, as the scope bar starts: its names answer clicks from the first reload on.
    int m_currentFilterSelector = 0;
    int m_currentFilterIndex = 0;
    // The narrowing is kept by its uid and scope: the names shift as tasks change, and the bar may
    // show the other scope's names meanwhile.
    int m_filterScope = -1;
    QString m_filterUID;
    int m_markedFilterIndex = -2;
    void markScopeFilter(bool always);

    // ---- bars, ribbon, styles ----
    int m_sortOrder = 0;
    int m_aidFilter = 0;
    bool m_ribbonVisible = true;
    int m_perspectiveState = 0;
    int m_uiStyle = 0;
    int m_actionBarUIStyle = 0;
    int m_actionBarUIBackgroundStyle = 0;
    int m_topBarUIStyle = 0;
    int m_topBarUIBackgroundStyle = 0;
    int m_filterBarUIStyle = 0;
    int m_filterBarUIBackgroundStyle = 0;
    int m_inspectorUIStyle = 0;
    int m_inspectorUIBackgroundStyle = 0;

    // ---- context menus, preferences ----
    QPointer<QMenu> m_contextMenu;
    QPoint m_contextMenuPosition;
    QPoint m_lastToolTipPoint;
    QString m_pendingPreferencesSection;

    // ---- cloud and rating ----
    int m_cloudSyncStatus = -2;
    // The sync controller's last report: written again once the action bar exists.
    QString m_cloudSyncProblem;
    int m_cloudAnimationFrame = 0;
    QPointer<QTimer> m_cloudAnimationTimer;
    int m_pendingRating = 0;
    int m_ratingTimeout = 30000;
    QPointer<QNetworkAccessManager> m_ratingNetwork;
};
