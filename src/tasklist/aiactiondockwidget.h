#pragma once

#include "aiactionmapwidget.h"

#include <QDateTime>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class ActionModel;
class HistoryObject;
class QDropEvent;
class UndoRedoObject;
class XAOutlookBridge;
class XAPrivateCloudSyncController;
class XAWinSupport;
class XAExportManager;
struct XAOutlookSelectedItem;

// The task list controller: owns the task model of the list the user is looking at and decides
// how a list is loaded. It creates the map view controller (a sibling under its own parent) that
// shows the list, and the two context menus.
//
// The bodies live by area: aiactiondockwidget.cpp (loading, history, view styles and menu states,
// editing and deletion) and aiactiondockwidgetadding.cpp (adding and dropping tasks).
class AIActionDockWidget : public QObject
{
    Q_OBJECT
public:
    // Which filter bar a list shows; the loads pass it to composeAndSetLayout.
    enum AIDockDisplayPicker { AIDockDisplayPickerNone = 0, AIDockDisplayPickerDates = 1, AIDockDisplayPickerDurations = 2 };
    Q_ENUM(AIDockDisplayPicker)

    AIActionDockWidget(QSqlDatabase database, QObject *parent);
    ~AIActionDockWidget() override;

    AIActionMapWidget *mapWidget() const { return m_mapWidget; }
    // The task model of the list shown; replaced by every reload.
    ActionModel *model() const { return m_actionModel; }
    // The model of the chosen list under the filters now set, read anew; the caller owns it.
    ActionModel *makeModel() const;
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }
    QString lastSelectionUID() const { return m_lastSelectionUID; }
    int loadFlag() const { return m_loadFlag; }
    // A reload of the list is put off (after a filter bar's choice, a drop onto it) and has not run.
    bool hasPendingReload() const { return m_deferredReloads > 0; }

    // Asks for a file to write (caption, suggested path, filter); the system's save dialog unless
    // one is set (tests).
    using SaveFileFunction = std::function<QString(const QString &, const QString &, const QString &)>;
    static void setSaveFileFunction(SaveFileFunction function);
    // The most characters a report may grow to from its template; a smaller one for tests.
    static constexpr int kDefaultReportSizeLimit = 128 * 1024 * 1024;
    static void setReportSizeLimit(int characters);
    // Writes the picture of the list as a PNG, or as a page of a PDF; false unless the file was
    // written whole.
    static bool writeListImage(const QImage &image, const QString &path, bool pdf);
    // Where a task added by quick add for the given target lands: views take it into the inbox.
    static QString quickTaskTarget(const QString &projectuid);
    // The parts of the mails and the report's file.
    QString listMailSubject();
    QString listMailBody();
    QString taskMailBody(const QString &uid);
    QString reportFilePath(const QString &folder) const;
    XAExportManager *exportManager() const;

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const;
    void setWinSupport(XAWinSupport *winSupport);
    XAWinSupport *winSupport() const { return m_winSupport; }
    // Where Outlook drops read Outlook's selection; the platform's bridge unless one is given.
    void setOutlookBridge(XAOutlookBridge *bridge) { m_outlookBridge = bridge; }
    void setLibraryVisible(bool visible);
    void setCalendarVisible(bool visible);
    void setRescheduleDisplayBarType(int type);
    int rescheduleDisplayBarType() const { return m_rescheduleDisplayBarType; }

    // Loads a list for a library selection; the flag is accepted and not used.
    void reloadItemsBySelection(QString selectionUID, bool flag, int loadflag, int aidfilterPreset, int order,
                                QString dateText);
    // Menu states for the list shown.
    void composeAndSetLayout(AIDockDisplayPicker filterBy);

    // Filters as the view menu sets them.
    int completedFilter() const { return m_completedFilter; }
    int taskStructureFilter() const { return m_taskStructureFilter; }
    int inPlaceSubfoldersFilter() const { return m_inPlaceSubfoldersFilter; }
    int dashboardScope() const { return m_dashboardScope; }
    int authenticationLevel() const { return m_authenticationLevel; }
    QDateTime startFilter() const { return m_startFilter; }
    QDateTime endFilter() const { return m_endFilter; }
    int durationStartFilter() const { return m_durationStartFilter; }
    int durationEndFilter() const { return m_durationEndFilter; }

    // The navigation history, oldest first; the last entry of the back list is the list shown.
    const QList<HistoryObject *> &backHistory() const { return m_projectUIDHistory; }
    const QList<HistoryObject *> &forwardHistory() const { return m_nextHistory; }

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
    QModelIndex currentIndex();
    QModelIndexList selectedRows();
    QString currentUID();
    QStringList getSelectedUIDList();

    // ---- navigation history ----
    void addToHistory(QString selectionUID, int loadflag, int aidfilterPreset, int order,
                      QDateTime start = QDateTime(), QDateTime end = QDateTime(), int durationstart = -1,
                      int durationend = -1);
    void updateHistoryStatus();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void loadFromHistoryObject(HistoryObject *lastProject);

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

    // ---- view styles, menu states and filters ----
    bool displaysAsList();
    bool displaysAsListWithPreview();
    bool displaysAsMap();
    bool displaysAsMapWithPreview();
    bool displaysAsWBS();
    bool displaysAsWBSWithPreview();
    void viewAsList();
    void viewAsListWithPreview();
    void viewAsMap(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyle_Map);
    void viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyle_Map);
    void viewAsListWithCurrentPreviewStyle();
    void viewAsMapWithCurrentPreviewStyle();
    void viewAsWBSWithCurrentPreviewStyle();
    void viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle, bool withPreview);
    void reload();
    AIActionMapWidget::XA_MapStyles defaultViewStyleForProject(QString projectUID);
    bool defaultHasPreviewForProject(QString projectUID,
                                     AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyle_Tree);
    bool showCompleted();
    bool showTaskStructure();
    bool showCompletedMenuEnabled();
    bool showTaskStructureMenuEnabled();
    bool showInPlaceSubfoldersMenuEnabled();
    bool shareMenuEnabled();
    bool shareProjectMenuEnabled();
    void updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision, bool showIntelligentAction);
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateTaskStructureByMenuSelection(bool showStructure);
    void updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts);
    void updateDashboardScopeByMenuSelection(int scope);
    void toggleViewCompleted();
    void toggleViewTaskStructure();
    void setUIStyle(int backgroundStyle = 0, bool saveAsDefault = true);

    // ---- adding tasks ----
    // A new task in the list relative to the current one: addAtLevel 0 child, 1 sibling, 2 top level,
    // -1 the user's choice. Returns its uid, empty when nothing was added.
    QString addNewItem(int aidType = -1, int addAtLevel = -1, bool autoEdit = true);
    void addAndEdit();
    void addTopLevelAndEdit();
    void addPlain(bool autoEditInInspector = true);
    void addNewSubitem();
    QString addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts = QString(),
                            QString start_dts = QString(), QString end_dts = QString());
    void addNewQuickList(QString projectuid, QString text);
    // A task from an add-URL of the program's scheme, or from any other URL.
    void addNewItem(QUrl url, QString title);
    // A task handed over by the desktop integration; with parseNoteAsFilepath the note is a file
    // that becomes an attachment. Returns the new task's uid, empty when none was stored.
    QString addItemByOSService(QString title, QString note, QString targetUID = QStringLiteral("GLOBAL INBOX"),
                               int option = 0, bool parseNoteAsFilepath = false);
    void addNewDropItem(QDropEvent *event, bool dropOnTopView = false, QString overrideProject = QString(),
                        QDateTime overrideReview = QDateTime(), QString overrideDuration = QString());
    void addOutlookItemsDroppedOnProject(QDropEvent *event, QString uid, QString nextReview = QString(),
                                         QString addContextUID = QString());
    void addMacOutlookItemsDroppedOnProject(QDropEvent *event, QString uid, QString nextReview = QString(),
                                            QString addContextUID = QString());
    // The review date and the duration new and dropped tasks get in the list shown (null, empty
    // outside the next-steps and duration views).
    QDateTime dropDateForCurrentView();
    QString dropDurationForCurrentView();

    // ---- rescheduling by segments and selection updates ----
    void moveDropItemToDateSegment(QDropEvent *event, int segment);
    void moveDropItemToDurationSegment(QDropEvent *event, int segment);
    void updateReviewDate(QModelIndex index, QDateTime newReviewDT, bool createUndoObject);
    void setReviewDateForSelection(QDateTime nextReviewDate);
    void updateDurationForSelection(QString durationString);
    void updateProgressForSelection(int progress);

    // ---- editing, deletion and trash ----
    void edit();
    void editCurrentSelection();
    void delSelectedItem();
    // True when the list shown shows the task as it now stands (followed in place or read again);
    // otherwise it may still show the task as before.
    bool deleteItemWithUID(QString uid);
    bool undoDeleteItemWithUID(QString uid);
    void updateAndSelect(QModelIndex index, bool enableEdit = false);
    // Selects a row just added; the map is built again only when it has no node for the row yet.
    void selectAddedRow(const QModelIndex &index, bool enableEdit);
    void emptyTrash();
    void _emptyTrash();
    void moveAllCompletedToTrash();
    void _moveAllCompletedToTrash();

    // ---- output ----
    void sendCurrentListByEmail();
    void sendCurrentTaskByEmail();
    void exportWithManager();
    // A null text when the report would grow beyond its limit.
    QString composeHTMLFromTemplate(QString html, bool removeCommentFormatting);
    QString composeHTMLFromTemplate(QString html);
    void exportWithTemplateRequested(QString html, QString exportdest);
    void exportCurrentListAsImage(int style);
    void exportCurrentListAsImage();

private:
    // False, with nothing appended, when the row would take the report beyond its limit.
    bool appendReportRow(QString &result, const QModelIndex &row, bool removeCommentFormatting);
    // A new model for the list state; the map and every receiver of actionModelChanged move to
    // it before the previous one is released.
    void replaceModel(ActionModel *model);
    bool deleteItemOrRestore(const QString &uid, bool restore);
    // Rows that came or went in place: the totals are read again once the turn's changes are done.
    void followTotals();
    // New tasks, stored, take their rows in the list shown; the list is read again only where one
    // cannot.
    void placeAddedRows(const QStringList &uids);
    // Hands an added task to the undo history, where undoing it moves it to the trash.
    void announceAdded(const QString &uid);
    // Tasks from Outlook's current selection; empty without the Windows support object.
    QList<XAOutlookSelectedItem> outlookSelection();
    void moveDropItemToSegment(QDropEvent *event, int segment, bool durations);
    // QTimer::singleShot for a reload, counted by hasPendingReload() until it has run.
    void deferReload(int msec, void (AIActionDockWidget::*reload)());

    QList<HistoryObject *> m_projectUIDHistory;
    QList<HistoryObject *> m_nextHistory;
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
    // Until the first list is chosen the placeholder model holds no rows: views and options set
    // before then are applied to that list instead of building an empty one each time.
    bool m_listChosen = false;
    bool m_totalsPending = false;
    int m_deferredReloads = 0;
    // The report template's repeated pieces while a report is composed.
    QString m_reportSectionPiece;
    QString m_reportItemPiece;
    QPointer<XAExportManager> m_exportManager;
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;
    XAWinSupport *m_winSupport = nullptr;
    XAOutlookBridge *m_outlookBridge = nullptr;
    std::unique_ptr<XAOutlookBridge> m_platformOutlookBridge;
    bool m_showCompletedMenuEnabled = true;
    bool m_showTaskStructureMenuEnabled = true;
    bool m_showInPlaceSubfoldersMenuEnabled = false;
    bool m_shareMenuEnabled = true;
    bool m_shareProjectMenuEnabled = false;
    int m_rescheduleDisplayBarType = 0;
};
