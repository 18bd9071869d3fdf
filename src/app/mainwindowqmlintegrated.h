#pragma once

#include <QClipboard>
#include <QDateTime>
#include <QList>
#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QObject>

#include "aibonjourrecord.h"
#include "nextstepscounter.h"
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class ActionModel;
class QAction;
class QQmlComponent;
class QQmlIncubationController;
class QMimeData;
class AIActionDockWidget;
class AIActionMapWidget;
class AIBonjourBrowser;
class AIBonjourRegistrar;
class AICommentInspector;
class AICommentInspectorHandler;
class AIQuickAddInspector;
class PreferencesHandler;
class QDropEvent;
class QQmlApplicationEngine;
class SyncServer;
class UndoRedoObject;
class WindowsTaskBar;
class XAGoogleTasksImportManager;
class XAImportManager;
class XALoadRemindersFromDatabase;
class XAPrintManager;
class XAPrivateCloudSyncController;
class XATutorialManager;
class XAUpdateManager;
class XAWinSupport;

// The controller of the main window (QtMainWindowHandler, QtWindowHandler, QtApplicationHandler
// and the root's applicationHandler): brings the main window up, publishes the native objects to
// QML, carries the main window's commands and shuts the program down in order.
class MainWindowQMLIntegrated : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);
    ~MainWindowQMLIntegrated() override;

    void setEngine(QQmlApplicationEngine *engine);
    QQmlApplicationEngine *engine() const { return m_engine; }
    void setSplashView(QQuickView *splash);
    QObject *rootObject() const { return m_rootObject.data(); }

    XAPrivateCloudSyncController *privateCloudSyncController() const { return m_cloudSyncController; }
    PreferencesHandler *preferencesHandler() const { return m_preferencesHandler; }
    // The quick add window, built at its first use (or once the main window is up).
    // Made whole unless asked for in slices; one still being made is finished.
    AIQuickAddInspector *quickAddWindow(bool inSlices = false);
    WindowsTaskBar *taskBar() const { return m_taskBar; }
    const NextStepsCounter &badgeCounter() const { return m_badgeCounter; }
    // Null until the main window's QML root exists.
    AIActionDockWidget *taskListController() const { return m_actionDockWidget; }
    XAWinSupport *winSupport() const { return m_winSupport; }
    XAImportManager *importManager() const { return m_importManager; }
    XAGoogleTasksImportManager *googleTasksImporter() const { return m_googleTasksImporter; }
    bool isFirstRun() const { return m_firstRun; }
    bool startupPrepIsRunning() const { return m_startupPrepIsRunning; }
    // Files written for viewing; removed by the orderly shutdown.
    void addTemporaryFile(const QString &path);
    // The second half of saveAttachment, once the user has chosen the file: writes it, then shows
    // its folder, or says that it failed.
    bool saveAttachmentToFile(const QString &uid, const QString &file);

    // The initial main window rectangle: the stored size (or half the screen), at least
    // 1100 × 650 times the scale factor, centred 60 × s above the middle, not above 30 × s;
    // 1366 × 768 while only Alt is held. Always inside the screen's available area: neither the
    // size nor the minimum exceeds it.
    static QRect initialWindowRectFor(bool hasStoredSize, int storedWidth, int storedHeight, const QRect &available,
                                      double scale, Qt::KeyboardModifiers modifiers);
    // The first start's window: the screen inset by 120 (left, right) and 100 (top, bottom),
    // at most 1480 × 880 times the scale factor, at least 1100 × 650 times it (centred) where
    // the screen is that large.
    static QRect firstRunWindowRectFor(const QRect &screenGeometry, double scale);
    // initialWindowRectFor with the stored size, the primary screen's available area, the scale
    // factor and the keyboard modifiers of this moment.
    QRect initialWindowRect();

    Q_INVOKABLE int onStartupShowRibbonStyle();
    Q_INVOKABLE int onStartupShowLibraryStyle();
    Q_INVOKABLE int onStartupShowCalendarStyle();
    Q_INVOKABLE void setWindowTitleBarColor(QColor backgroundColor);

    // The menu action at its position (1 to 119, in the order of creation); null outside.
    QAction *menuAction(int position) const;
    AICommentInspector *commentInspectorForUID(const QString &uid) const { return m_commentInspectors.value(uid); }
    // The item of the note editor shown inside the window; empty when none is.
    QString inplaceCommentUID() const { return m_inplaceCommentUID; }
    int undoCount() const { return m_undoList.size(); }
    int redoCount() const { return m_redoList.size(); }
    // The undo list keeps this many records; older ones are dropped.
    static int undoLimit() { return 200; }
    // Milliseconds from now to the next local midnight.
    static qint64 msecsToNextDaybreak(const QDateTime &now);
    // The private folder that attachments opened for viewing are written to.
    static QString viewerFolderPath();
    static void removeViewerFolder();
    // Title and note of a task pasted from the clipboard's data.
    static void pastedTaskTexts(const QMimeData *mime, QString *title, QString *note);
    // Documents, pictures, sounds and videos open without asking; typeName gets the type's name.
    static bool attachmentOpensDirectly(const QString &fileName, QString *typeName = nullptr);

    void createMenuActions();
    void createUIConnections();
    void registerBonjourService();
    void deregisterBonjourService();
    void enableBonjourBrowser();
    void disableBonjourBrowser();

signals:
    // The map container, the main window's content, has loaded.
    void startupQmlLoaded();
    void requestUpdateAppBadgeOnUIThread();
    void propagateChangesToTask(QString modifiedTaskUID);
    void propagateChangesToAllProjects();
    void propagateChangesToProject(QString modifiedProjectUID);

public slots:
    // Start-up: the QML root hand-shake and the deferred start-up.
    void mainQMLObjectCreated(QObject *qmlObject, QUrl qmlUrl);
    void loadAppFrontend();
    void finalizeStartup();
    void _finalizeStartup();
    void delayedStartupOptions();
    void delayedStartupOptionsPhase2();
    void splashQMLStatusChanged(QQuickView::Status status);
    void closeSplashView();
    bool windowShowFrameOnStartup();
    bool windowEnableVibrancy();
    void loadLibrarySettings();
    void loadTaskListSettings();
    void disableFirstRun();
    void reenableFirstRun();
    bool parseStartupParameter(QString parameter);

    // Window state, settings and shutdown.
    void readWindowSettings();
    void readSidebarSettings();
    void writeSettings();
    void maximizeToggle();
    void minimizeWindow();
    void minimizationChanged(bool minimized);
    void raise();
    void bringToFront();
    void applicationStateChanged(Qt::ApplicationState state);
    void viewShowFullScreenTriggered();
    void viewFullScreenChanged();
    void setUIStyle(int style);
    void setUIStyle();
    QString windowTitle();
    void close();
    void closingAppWindow();
    // A close asked from outside the window (a signal of the desktop or the terminal).
    void closeAsAsked();
    void quit();

    // Menu action states.
    void updateMenuEdit();
    void updateMenuProject();
    void updateMenuView();
    void showKeyboardShortcuts();

    // Tutorial.
    void createTutorial();
    void showTutorial();

    // Navigation between views.
    void projectSelectionChanged(QString typeIdentifier, QString loadByUID, QString loadFilter);
    void projectSelectionChanged(QString typeIdentifier, QString loadByUID);
    void projectSelectionChanged(QModelIndex qmi, QString uid);
    void projectSelectionChanged(QModelIndex qmi);
    void projectSelectionChanged(QModelIndex qmi, QModelIndex old);
    void itemSelectionChanged(QModelIndex qmi, bool singleSelection, bool startEdit);
    void itemSelectionChanged(QModelIndex qmi, bool singleSelection);
    void itemSelectionChanged(QModelIndex qmi);
    void itemSelectionChanged(QString itemuid, bool singleSelection);
    void itemSelectionChanged(QString itemuid);
    void selectLibraryTab(int tab);
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void goToInbox();
    void goToProjectDashboard();
    void goToReviewNextSteps();
    void goToReviewNextStepsToday();
    void goToReviewNextStepsForCurrentWeek();
    void goToReviewFlagged();
    void goToReviewDuration();
    void goToReviewOverdue();
    void goToReviewEverything();
    void goToReviewPriority();
    void goToReviewRepeating();
    void goToProjects();
    void goToContexts();
    void goToCompleted();
    void goToTrash();
    void goToReviewForTask(QString uid);
    void goToReviewNextStepsForDate(QString sqlDate);
    void goToContext(QString uid);
    void goToProject(QString uid);
    void goToUID(QString projectUID, QString selectionOptions, bool selectFirstChild);
    void goToUID(QString projectUID, QString selectionOptions);
    void goToUID(QString projectUID);
    void changeModel(ActionModel *newModel);
    void reloadCurrentProjectSelection();
    void _reloadCurrentProjectSelection();
    void reloadContexts();
    void recountItemsForAllContexts();

    // View options, sort orders and filters.
    void toggleShowActionsAsList();
    void toggleShowActionsAsListWithPreview();
    void toggleShowActionsAsMap();
    void toggleShowActionsAsMapWithPreview();
    void toggleShowActionsAsWBS();
    void toggleShowActionsAsWBSWithPreview();
    void toggleShowActionsCompact();
    void toggleShowActionsExpanded();
    void toggleProjectDock();
    void toggleCalendarDock();
    void toggleRibbonUI();
    void togglePerspective();
    void toggleActionDetailsWindow();
    void toggleCollectionDetailsEditor();
    void projectDockResized();
    void setCalendarDockWidth(int width);
    void setItemSorting(int order);
    int itemSorting();
    void viewChangeSortToFlagged();
    void viewChangeSortToPrioritized();
    void viewChangeSortToMostRecent();
    void viewChangeSortToDueNext();
    void viewChangeSortToAlphabetically();
    void viewChangeSortToManually();
    void setAIDFilter(int filter, bool reload);
    void setAIDFilter(int filter);
    void viewToggleAIDFilter();
    void viewToggleCompletedTriggered();
    void viewToggleCompletedButtonTriggered();
    void viewToggleTaskStructureTriggered();
    void viewToggleTaskStructureButtonTriggered();
    void viewToggleInPlaceSubprojectsTriggered();
    void viewToggleInPlaceSubcontextsTriggered();
    void filterCompletedRefresh();
    void filterTaskStructureRefresh();
    void filterInPlaceSubfoldersRefresh();
    void filterShareRefresh();
    void toggleProjectDashboard(int order);
    void viewChangeProjectDashboardInbox();
    void viewChangeProjectDashboardOverdue();
    void viewChangeProjectDashboardToday();
    void viewChangeProjectDashboardThisWeek();
    void viewChangeProjectDashboardFlagged();
    void viewChangeProjectDashboardSomeday();
    void viewChangeProjectDashboardEverything();
    void viewChangeProjectDashboardByPriority();
    void viewChangeProjectDashboardCompstatsWeekly();
    void viewChangeProjectDashboardCompstatsDaily();
    void setProjectsSortOrder(int sortorder);
    void setContextsSortOrder(int sortorder);
    void reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts);
    void reloadLibraryWithViewOptions(bool reloadProjects);
    void reloadLibraryWithViewOptions();
    void toggleToggleShowPausedProjects();
    void toggleToggleShowCanceledProjects();
    void toggleToggleShowCompletedProjects();
    void displaySettingsChanged();
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();

    // Undo and redo.
    void gotNewUndoObject(UndoRedoObject *undo);
    void undo();
    void redo();

    // Change propagation, day-break and badge.
    void changePropagatorForProjects(QString modifiedProjectUID);
    void changePropagatorForProjects();
    void changePropagatorForTasks(QString modifiedTaskUID);
    void contextDataChanged(QString uid);
    void projectDataChanged(QString uid);
    void projectDataChanged(QModelIndex qmi, QModelIndex old);
    void taskWithUIDInvalidated(QString taskUID, bool fullReloadIfNotFound);
    void taskWithUIDInvalidated(QString taskUID);
    void projectWithUIDInvalidated(QString projectUID);
    void contextWithUIDInvalidated(QString contextuid);
    void itemCountForContextUIDChanged(QString contextUID);
    void itemCountInCurrentListChanged(QString updatedActionItemUID, QString sourceProjectUID);
    void itemCountInCurrentListChanged(QString updatedActionItemUID);
    void itemDateChanged(QString itemUID);
    void reloadAfterSync();
    void viewShowRefreshAllTriggered();
    void mapRequestsClosePicker();
    void setNextDaybreakTimer();
    void dayBreakUpdate();
    void reloadReminders();
    void updateAppBadge();
    void moveAllOverdueToToday();
    void _moveAllOverdueToToday();

    // Comment inspector windows.
    void showCommentInspector(QString uid, int itemType);
    void showCommentInspector(QString uid);
    void showCommentInspectorForProject(QString uid);
    void showCommentInspectorForContext(QString uid);
    void closeCommentInspector(QString uid);
    void _closeCommentInspector();
    void closeAllCommentInspectors();
    void loadAppCommentInspector(QString uid, int itemType);
    void loadAppCommentInspector(QString uid);
    void hideCommentInspector();
    void unloadAppCommentInspector();

    // Task commands.
    void addNewItemAsDefault(int addAtLevel = -1);
    void addNewItemAsAction(int addAtLevel = -1);
    void addNewItemAsInformation(int addAtLevel = -1);
    void addNewItemAsDecision(int addAtLevel = -1);
    void addNewItemAtSublevelAsDefault();
    void addNewItemAtCurrentLevelAsDefault();
    void addNewItemAtTopLevelAsDefault();
    void addNewDropItem(QDropEvent *event, QString targetUID = QStringLiteral("GLOBAL INBOX"));
    void addItemRequestedByOSService(QString title, QString note, QString targetUID = QStringLiteral("GLOBAL INBOX"),
                                     int option = 0);
    void addDroppedFileRequestedByOSService(QString title, QString filepath, QString targetUID, int option);
    void addURLToDatabase(QUrl url);
    void dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType, QString comment);
    void copy();
    void cut();
    void paste();
    void pasteAsTask();
    void clipboardContentChanged(QClipboard::Mode clipboardMode);
    void deleteItem();
    void delSelectedItem();
    void selectAll();
    void deselectItem();
    void findItem();
    void startInlineEditForSelection();
    void endEdit(bool success);
    bool duplicate(bool autoEdit = true);
    void duplicatePlain(bool autoEditInInspector = true);
    void convertItemToProject(QString uid = QString());
    void sendCurrentItemByEmail();
    void closeActiveWindow();
    void closeInputPicker();
    void _endEditSuccess();
    void _prepConvertItemToProject();
    void _convertItemToProject(QString uid);

    // Attachment commands.
    void addAttachmentToItem(QString uid);
    void addAttachmentToSelection();
    void _addAttachmentOnDesktopToItem(QString uid);
    void _addAttachmentOnMobileToItem(QString uid);
    void _addAttachmentWithPathToItem(QString filename, QString uid);
    void saveAttachmentsForSelection();
    void _saveAttachmentsForSelectionOnDesktop();
    void _saveAttachmentsForSelectionOnMobile();
    void _saveAttachmentsForSelectionWithPath(QString dir);
    void saveAttachment(QString uid);
    void openViewerForAttachment(QString uid);
    void shareAttachment(QString uid);
    void attachmentsChangedForUID(QString uid);

    // The program's URL scheme and service requests.
    void urlHandlerForCustomScheme(QUrl url);
    void urlHandlerForMobile(QUrl url);
    void performActionForShortcutItem(QString action);

    // Import commands.
    void import();
    void importMindManagerMap();
    void importMindMap();
    void importFromOutlookTasks();
    void importFromGoogleTasks();
    void _importFromGoogleTasks();
    void importFromOSXReminders();

    // Sync, WiFi and network control.
    void reloadWiFiSettings();
    void newSyncConnection();
    // The services other devices announce are only noted; nothing connects to them.
    void updateBonjourBrowserRecords(const QList<AIBonjourRecord> &list);
    void closeSyncConnection();
    void privatecloudSyncStarted();
    void privatecloudSyncCompleted(int errorCode = 0);
    void privateCloudSyncConnectionChanged();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void resetSyncWithPartnerRequested(QString syncPartnerUID);
    void resetAllTablesRequested();
    void openCloud();
    void shareCurrentListOnCloud();
    void _shareCurrentListOnCloud();
    void reloadNetworkSettings();
    void databasePreferencesChanged();
    void calSidebarRequestAccessGranted();
    void calSidebarRequestAccessFailed();
    void _calSidebarRequestAccessGranted();
    void _calSidebarRequestAccessFailed();
    void checkForUpdate();

    // Hot key, print and help commands.
    void setGlobalHotkey();
    void showQuickAddWindow();
    void toggleQuickAddWindow();
    void toggleQuickAddPopover(int x, int y);
    void _toggleQuickAddPopover();
    void print();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void printPageSetup();
    void preferences(QString section = QString());
    void showCalendarPreferences();
    void showCloudSyncPreferences();
    void showActionDetailsWindow(bool startEdit = false);
    void showCollectionDetailsEditor();
    void about();
    void showWelcomeDialog();
    void showOnlineManual();
    void showOnlineSupportSystem();
    void openEmailToContactUs();
    void openEmailToRecommendUs();
    void openInfoPlumdeckForMac();
    void openInfoPlumdeckForWindows();
    void openInfoPlumdeckForIOS();
    void openInfoPlumdeckForWeb();
    void openAppStoreToRatePlumdeck();
    void eventStoreDidChangeInfo();
    void spaceDidChangeInfo();

protected:
    void customEvent(QEvent *e) override;

private:
    // otherLibrary: the connection now opens another library than before.
    void masterConnectionReplaced(bool otherLibrary = false);
    // Where a task of the quick add window goes for the list the library shows.
    QString quickAddTarget();
    bool hasFullScreenSupport();
    void closePickers();
    QObject *findInRoot(const QString &objectName) const;
    // Stores the note of the editor shown inside the main window when the user changed it; false
    // when the database refused it or its task, project or context was removed for good meanwhile.
    bool storeInplaceComment();
    void invokeOnMapLayoutItem(const char *function);
    ActionModel *currentModel() const;
    AIActionMapWidget *mapWidget() const;
    void showImportedMindMap(const QString &projectUID);
    bool isCurrentListReadOnly();
    void applyAIDFilterChecks(int filter);
    // False when the step's write was not stored: the record stays where it is.
    bool replayUndoRecord(UndoRedoObject *record, bool forward);
    bool replayRestoreUnderParent(ActionModel *model, const QString &uid, const QString &parent, bool forward,
                                  bool *listFollows);
    // The shutdown's backup when one is due; a failure is told to the user before the program
    // goes, or at the next start when no window could show it.
    void makeAutomaticBackup();
    void showPendingBackupFailure();
    // Once the window has drawn its first frame: the library and inbox counts left out at start and
    // the desktop registration held back.
    void countLibraryAfterFirstFrame();
    // Loads the library's project (tab 1) or context (tab 2) list if its load waits for the first frame.
    void loadWaitingLibraryList(int tab);
    // The library counters of replayed tasks, their projects before the step and their contexts.
    void recountAfterReplay(const QStringList &tasks, const QStringList &projectsBefore, bool completion);
    void stepHistory(bool forward);
    // Drops the undo and redo steps, which belong to the library they were taken in.
    void forgetUndoHistory();
    void updateAppBadgeNow();
    void countAppBadge();
    // The window of the badge's count (today's or the overdue tasks), false when it counts none.
    bool badgeWindow(int badgeType, QDateTime *from, QDateTime *till) const;
    void readBadgeWithReminders();
    // The badge, the reminders and My Day read the day again: the change log does not tell what
    // changed (a sync pull, an occurrence removed again, which names its repeating task no more).
    void readTheDayAgain();
    void compileInspectorAhead();
    QQmlIncubationController *windowIncubationController() const;
    void buildQuickAddAhead();
    void openLocalFileWithSystem(const QString &path);
    // ok (when given) is false when the attachments of a selected task could not be read.
    QStringList attachmentUIDsOfSelection(bool *ok = nullptr);
    // How many of the attachments uids were written into dir.
    int saveAttachmentsTo(const QStringList &uids, const QString &dir);
    void addNewItemOfType(int type, int addAtLevel);
    void addItemFromOSService(const QString &title, const QString &text, const QString &targetUID, int option,
                              bool isFile);
    void showFilePicker(const QString &mode, const QVariant &itemUID);
    void showChangedProject(const QString &uid);
    void goToList(int libraryTab, const QString &uid, bool selectFirstChild = false);

    AIActionDockWidget *m_actionDockWidget = nullptr;
    bool m_startupPrepIsRunning = false;
    QQmlApplicationEngine *m_engine = nullptr;
    QPointer<QObject> m_rootObject;
    QPointer<QQuickView> m_splashView;
    bool m_firstRun = true;
    AIBonjourRegistrar *m_bonjourRegistrar = nullptr;
    AIBonjourBrowser *m_bonjourBrowser = nullptr;
    SyncServer *m_syncServer = nullptr;
    XAPrivateCloudSyncController *m_cloudSyncController = nullptr;
    XALoadRemindersFromDatabase *m_reminders = nullptr;
    XAUpdateManager *m_updateManager = nullptr;
    WindowsTaskBar *m_taskBar = nullptr;
    XAWinSupport *m_winSupport = nullptr;
    QString m_storedQuickAction;
    QList<QUrl> m_linksDuringStartup;
    AIQuickAddInspector *m_quickAddInspector = nullptr;
    AIQuickAddInspector *m_quickAddPopover = nullptr;
    QPointer<QQuickView> m_aboutWindow;
    QPointer<QQuickView> m_settingsWindow;
    QPoint m_quickAddPopoverPosition;
    PreferencesHandler *m_preferencesHandler = nullptr;
    XAImportManager *m_importManager = nullptr;
    XATutorialManager *m_tutorialManager = nullptr;
    XAPrintManager *m_printManager = nullptr;
    XAGoogleTasksImportManager *m_googleTasksImporter = nullptr;
    AICommentInspectorHandler *m_commentHandler = nullptr;
    QMap<QString, AICommentInspector *> m_commentInspectors;
    QStringList m_temporaryFiles;
    QTimer *m_dayBreakTimer = nullptr;
    QTimer *m_badgeTimer = nullptr;
    // The badge's count of today or of the overdue tasks, kept per task between changes.
    NextStepsCounter m_badgeCounter;
    // The badge's first count, read beside the reminders' first reading of the day.
    std::shared_ptr<NextStepsCounter::Reading> m_badgeReading;
    QList<QAction *> m_menuActions;
    QList<QPointer<UndoRedoObject>> m_undoList;
    QList<QPointer<UndoRedoObject>> m_redoList;
    QMap<QString, AICommentInspector *> m_closingCommentInspectors;
    QString m_inplaceCommentUID;
    int m_inplaceCommentType = 0;
    // The note in the in-window editor is shown without its tables: it is not written back.
    bool m_inplaceCommentCut = false;
    // A close kept the editor open for a note that was not written.
    bool m_inplaceCloseRefused = false;
    // The last write of the in-place note found its item removed for good.
    bool m_inplaceCommentGone = false;
    QPointer<ActionModel> m_lastModel;
    bool m_mainQMLObjectHandled = false;
    bool m_finalizeScheduled = false;
    // The main window has drawn its first frame; the first of the delayed start-up steps waits for it.
    bool m_firstFrameShown = false;
    // The first frame shows the library's first tab: its project and context lists, asked for
    // meanwhile, load right after that frame or when their tab is chosen before.
    bool m_libraryListsWait = false;
    bool m_projectListWaiting = false;
    bool m_contextListWaiting = false;
    bool m_delayedStartupWaited = false;
    bool m_inspectorPreloaded = false;
    // The inspector's type, compiled ahead of its preload.
    QPointer<QQmlComponent> m_inspectorAhead;
    bool m_quickAddWaitsForCounts = false;
    bool m_shuttingDown = false;
};
