/*
 * Drives the main window controller against a real SQLite library and checks what reaches the
 * database, the list model, the menus, the badge and the user. The controller is started once and
 * shared by all tests; init empties tasks and attachments, but undo history, settings and the
 * current list carry over, so tests compare with counts taken beforehand or clean up themselves.
 * Dialogs are answered from m_answer and recorded in m_asked, opened URLs land in m_sink. Many
 * changes finish on the event loop, hence the waits. The wiring table comes late because it
 * reorders connections.
 */
#include "headlessmainwindow.h"
#include "mainwindowlistchecks.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aidesktopinfoviewer.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "aiquickaddinspector.h"
#include "contextmodel.h"
#include "localdragorigin.h"
#include "mainwindowqmlintegrated.h"
#include "logcapture.h"
#include "readonlyfile.h"
#include "refusedread.h"
#include "testdatabase.h"
#include "timezoneguard.h"
#include <QFile>
#include <QSqlDatabase>
#include "preferencesdbhandlerlocal.h"
#include "projectlistmodel.h"
#include "reportmanagerrun.h"
#include "undoredoobject.h"
#include "windowstaskbar.h"
#include "xaexportmanager.h"
#include "xadesktopregistration.h"
#include "xawinsupport.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaqmlhelper.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <QQuickItem>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <functional>
#include <memory>

namespace {
using TestDatabase::run;

using ListRows::task;
using ListRows::valueOf;
using ListRows::shownRows;

// Writes past a few bytes fail as on a full disk, also for root: a file size limit, its signal
// ignored so that the write itself reports the error.
class FullDisk
{
public:
    // Lowers only the soft limit, so the destructor may raise it again without privileges. With 4
    // bytes allowed, the 7 bytes of "payload" cannot be stored whole. The limit holds for the
    // entire process, the database files included, so an instance should live only around the one
    // call under test.
    FullDisk()
    {
        // The current limits are copied first because the hard limit must be passed back unchanged
        // and the soft one is needed for the restore.
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes back before the signal handler. The other way round, a write in between that
    // passed the limit would raise SIGXFSZ with its former handling, which by default ends the
    // process.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous {};
    // What std::signal returned for SIGXFSZ in the constructor. It is handed back as it is, be it
    // a function or the default handling.
    void (*m_previousHandler)(int) = nullptr;
};

// The texts of the desktop info panels on screen.
QStringList visibleInfoPanels()
{
    QStringList shown;
    // The panels are windows of their own, so they are found among the application's top-level
    // widgets and not below the controller. Hidden ones are skipped, as a panel may outlive its
    // showing; with none on screen the list is empty.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<AIDesktopInfoViewer *>(widget); viewer && viewer->isVisible())
            shown << viewer->text();
    return shown;
}

// Used before a test that reads visibleInfoPanels, since a panel shown by an earlier test may
// still be up and would count as a confirmation. The panels are only hidden and stay with their
// owner.
void hideInfoPanels()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<AIDesktopInfoViewer *>(widget))
            widget->hide();
}

// Records the URLs handed to the system's handler.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // In the order of opening. init empties it, so each test row sees only its own URLs.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, given as the text "open" in initTestCase. Renaming
    // it or taking it out of the slots section would break that only at run time.
    void open(const QUrl &url) { urls << url; }
};

}

// The main window controller with its task list and map view controllers on a real database,
// without the main window's QML.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void signalsReachTheirSlots();
    void navigation_data();
    void navigation();
    void navigationAcrossViewKinds();
    void menuStates_data();
    void menuStates();
    void undoRedo_data();
    void undoRedo();
    void undoRedoOfAMultiTaskMove();
    void undoOfAMoveRestoresTheProject();
    void taskMovedBackIntoAnEmptiedListShows_data();
    void taskMovedBackIntoAnEmptiedListShows();
    void newChangeClearsRedo();
    void undoRedoOfAnAdd_data();
    void undoRedoOfAnAdd();
    void deleteAndUndoFollowTheListInPlace_data();
    void deleteAndUndoFollowTheListInPlace();
    void deleteAndUndoOfRepeatRowsShowAFreshRead_data();
    void deleteAndUndoOfRepeatRowsShowAFreshRead();
    void addedTaskTakesItsRowInPlace_data();
    void addedTaskTakesItsRowInPlace();
    void pastedTasksTakeTheirRowsInPlace_data();
    void pastedTasksTakeTheirRowsInPlace();
    void undoHistoryIsBounded();
    void undoIsRefusedInAReadOnlySharedProject();
    void daybreakInterval_data();
    void daybreakInterval();
    void daybreakTimerFollowsTheClock();
    void badgeBurstIsCoalesced();
    void badgeFollowsEachChange();
    void badgeFollowsAnUndoneDate_data();
    void badgeFollowsAnUndoneDate();
    void menuDateShowsInTheRowAlone_data();
    void menuDateShowsInTheRowAlone();
    void moveKeepsTheRowWhereTheListIsNotByProject();
    void openAttachment_data();
    void openAttachment();
    void saveAttachmentsOfSelectionStayInTheFolder();
    void saveAttachmentsOfSelectionOnAFullDisk();
    void saveAttachmentsOfSelectionTellsWhatWasSaved_data();
    void saveAttachmentsOfSelectionTellsWhatWasSaved();
    void saveAttachmentsOfSelectionUnread_data();
    void saveAttachmentsOfSelectionUnread();
    void openAttachmentThatCannotBeWritten_data();
    void openAttachmentThatCannotBeWritten();
    void openAttachmentThatIsGone_data();
    void openAttachmentThatIsGone();
    void saveOneAttachment_data();
    void saveOneAttachment();
    void commentWindowAcrossAReload();
    void closingACommentWindowSavesItsEdit();
    void inPlaceEditorSave_data();
    void inPlaceEditorSave();
    void inPlaceEditorOnlyShowsOversizedTables();
    void inPlaceNoteOfAnItemRemovedForGoodStaysOnce_data();
    void inPlaceNoteOfAnItemRemovedForGoodStaysOnce();
    void inPlaceNoteTheDatabaseRefusesStaysOnce_data();
    void inPlaceNoteTheDatabaseRefusesStaysOnce();
    void viewerFolderIsRemovedAtTheNextStart();
    void pastedTaskTexts_data();
    void pastedTaskTexts();
    void aidFilterChecks_data();
    void aidFilterChecks();
    void dashboardTiles_data();
    void dashboardTiles();
    void dashboardTileNotStoredSaysSo();
    void viewChoiceNotStoredSaysSo_data();
    void viewChoiceNotStoredSaysSo();
    void writeCommandsRefuseAReadOnlySharedProject();
    void counterRefreshes();
    void undoAndRedoRecountTheLibrary();
    void archiveCountsFollowEachChange();
    void libraryCountsFollowEachChange();
    void contextCountsFollowAnAssignment_data();
    void contextCountsFollowAnAssignment();
    void moveAllOverdueAsksFirst();
    void convertTaskToProject();
    void wiringTable_data();
    void wiringTable();
    void quickAddRoad_data();
    void quickAddRoad();
    void databaseSwitchAndBack();
    void undoHistoryStaysWithItsLibrary_data();
    void undoHistoryStaysWithItsLibrary();
    void undoHistoryStaysWhenTheSameLibraryIsChosen();
    void notesBeingTypedStayWithTheirLibrary_data();
    void notesBeingTypedStayWithTheirLibrary();
    void quickAddContextsStayWithTheirLibrary_data();
    void quickAddContextsStayWithTheirLibrary();
    void desktopIntegrationAtStart();
    void handOverNotStoredIsNotConfirmed_data();
    void handOverNotStoredIsNotConfirmed();
    void droppedLinkConfirmedOnlyWhenStored_data();
    void droppedLinkConfirmedOnlyWhenStored();
    void reportOfTheCurrentList_data();
    void reportOfTheCurrentList();
    void noReportOfTheDashboard();

private:
    // Looked up anew on each call. Callers also fetch the model from it each time, because a
    // change of list may replace the model and a kept pointer would then go stale.
    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    AIActionMapWidget *map() const { return dock()->mapWidget(); }
    // Expects the task to be in the list shown now. A missing uid is reported as a failure, but it
    // returns only from this helper, and the calling test goes on to its next line.
    void select(const QString &uid);
    // Task T1 of project P1 with the file attachment A1 ("notes.txt", "payload"), its project shown.
    void openTaskWithAttachment();
    // The task "DATED" in project P1, its review date at 10:00 on that day, with the badge setting on
    // for the test.
    static void addDatedTaskWithBadge(const QDate &day);
    UndoRedoObject *record(int code, const QString &uid, const QString &field, const QVariant &oldValue,
                           const QVariant &newValue, const QVariant &extra = QVariant());
    // A new library file of that name in the test's documents folder, empty but laid out; its path.
    static QString newLibrary(const QString &fileName);
    // Opens the library file as the database settings do after the user chose it.
    void openLibrary(const QString &file, int selection = 0);
    // The note editor inside the window on the item, as loader holds it, with "typed here" typed.
    void typeInPlaceNote(QObject &loader, QObject &editor, const QString &uid, int type);

    // Comes from HeadlessMainWindow::start in initTestCase and is used by all tests, so whatever a
    // test leaves in it is the next one's starting point.
    MainWindowQMLIntegrated *m_controller = nullptr;
    std::unique_ptr<MainWindowListChecks> m_checks;
    // One entry for each dialog the program wanted to show, in order. Tests check its size as well
    // as its texts, because a second message for one failure is an error too.
    QList<XAQMLHelper::DialogTexts> m_asked;
    // The button that the replaced dialog function presses. Cancel is the default, so a test that
    // expects a command to go through has to set the confirm button itself.
    int m_answer = XAQMLHelper::CancelButton;
    UrlSink m_sink;
};

// A file of that name left by an earlier row is removed first, so the library starts empty. An
// empty result means that the file could not be laid out, and callers check for it before they
// switch.
QString TestMainWindow::newLibrary(const QString &fileName)
{
    const QString file = TestEnvironment::home() + QStringLiteral("/Documents/") + fileName;
    QFile::remove(file);
    return PreferencesDBHandlerLocal().createDatabaseWithPath(file) ? file : QString();
}

// The controller reads the choice from the settings, so both values are written and synced before
// it is told. Selection 0 is the choice that opens the named file; databaseSwitchAndBack passes 5
// to get a choice that cannot be opened.
void TestMainWindow::openLibrary(const QString &file, int selection)
{
    QSettings settings;
    settings.setValue("prefDBDatabaseSelection", selection);
    settings.setValue("prefDBDatabaseName", file);
    settings.sync();
    m_controller->databasePreferencesChanged();
}

void TestMainWindow::initTestCase()
{
    // The library is opened before the controller starts, because the controller works on the
    // connection it finds.
    QVERIFY(!TestDatabase::openFreshSQLite("mainwindow").isEmpty());
    QSettings settings;
    // Update checks and the Wi-Fi server are switched off before the start, so neither runs beside
    // the tests.
    settings.setValue("updateCheckFrequency", 0);
    settings.setValue("enableWiFiServer", 0);
    settings.sync();
    // The fixed projects of the whole class. PDEL carries the deleted flag but keeps its row. PRO
    // is the only one with a value in informonprogress, and the tests rely on it being read-only.
    // init leaves the projects alone, so a test that adds one has to remove it again.
    for (const QVariantList &row : { QVariantList { "P1", "Project One", QVariant(), "0", 0 },
                                     QVariantList { "P2", "Project Two", QVariant(), "0", 0 },
                                     QVariantList { "PDEL", "Deleted Project", QVariant(), "0", 1 },
                                     QVariantList { "PRO", "Shared Read Only", "owner@example.com", "0", 0 } })
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress, publish_flag, deleted_flag, runstatus) "
                    "values (?, ?, ?, ?, ?, 0)",
                    row));
    QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values ('C1', 'Context One', 0)"));

    // Without this function a dialog would wait for a click that never comes. It captures this
    // object, which is why cleanupTestCase has to take it out again.
    XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
        m_asked << texts;
        return m_answer;
    });
    // Besides the schemes the program opens, javascript and ical are caught too. If such a link
    // were passed on, it would show up in the sink and fail the test instead of vanishing on a
    // machine without a handler.
    for (const char *scheme : { "file", "http", "https", "mailto", "javascript", "ical" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_sink, "open");

    m_controller = HeadlessMainWindow::start();
    // Start-up work still running could reload the list in the middle of a test, so the controller
    // must be past it before anything is built on it.
    QVERIFY(!m_controller->startupPrepIsRunning());
    m_checks = std::make_unique<MainWindowListChecks>(m_controller);
    QVERIFY(dock());
    QVERIFY(m_controller->taskBar());
}

// The handlers and the dialog function point into this test object, so they are taken out while it
// still exists.
void TestMainWindow::cleanupTestCase()
{
    for (const char *scheme : { "file", "http", "https", "mailto", "javascript", "ical" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    XAQMLHelper::setNativeDialogFunction(nullptr);
}

// Runs before each data row. Contexts, projects, context assignments and settings are not reset
// here, nor are the undo and redo lists.
void TestMainWindow::init()
{
    m_asked.clear();
    m_answer = XAQMLHelper::CancelButton;
    m_sink.urls.clear();
    QGuiApplication::clipboard()->clear();
    // These deletes go past the change log on purpose of speed or not, the program does not hear
    // of them: a test that relies on the badge or the library counts calls reloadAfterSync to have
    // everything read again.
    run("delete from aiitems");
    run("delete from aiattachments");
}

void TestMainWindow::select(const QString &uid)
{
    ActionModel *model = dock()->model();
    const QModelIndex index = model->indexForUID(uid, QString());
    QVERIFY2(index.isValid(), qPrintable(uid));
    // Current index and selection are set together, because some commands work on the current task
    // and others on the selected rows.
    map()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TestMainWindow::openTaskWithAttachment()
{
    task("T1", "P1");
    // The attachment column holds base64 text, so the payload is encoded here and the tests
    // compare the decoded bytes. init clears the table beforehand, so the uid A1 is free.
    QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('A1', 'T1', 'notes.txt', 'FILE', ?)",
                { QString::fromLatin1(QByteArray("payload").toBase64()) }));
    m_controller->goToProject("P1");
}

void TestMainWindow::addDatedTaskWithBadge(const QDate &day)
{
    // The setting stays on after this call; the tests that use the helper remove it with a scope
    // guard, so that it also goes when a check fails.
    QSettings().setValue("appIconBadge", 1);
    // Written through the change log, unlike the rows made by task(), because the badge follows
    // logged changes. The time is 10:00 local, converted to the stored form.
    QVERIFY(XADBHelper::runSQLWithChangeLog(
        "insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, 'P1', ?)", "INSERT", "aiitems",
        "DATED", { "DATED", "DATED", XAHelper::toStoredDateTimeText(QDateTime(day, QTime(10, 0))) }));
}

UndoRedoObject *TestMainWindow::record(int code, const QString &uid, const QString &field, const QVariant &oldValue,
                                       const QVariant &newValue, const QVariant &extra)
{
    // The record has this object as its parent until the controller takes it. Handing it over by
    // signal is enough: the controller then trims and deletes it, as undoHistoryIsBounded shows.
    return new UndoRedoObject(code, uid, field, oldValue, newValue, this, extra);
}

// ---------------------------------------------------------------------------------------------

void TestMainWindow::signalsReachTheirSlots()
{
    task("T1", "P1");
    m_controller->goToInbox();
    // The spies are made after the navigation, so the signals that goToInbox itself causes are not
    // counted.
    QSignalSpy toTask(m_controller, &MainWindowQMLIntegrated::propagateChangesToTask);
    QSignalSpy toAll(m_controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects);
    QSignalSpy badge(m_controller->taskBar(), &WindowsTaskBar::badgeChanged);
    AIActionMapWidget *mapView = map();
    AIActionDockWidget *list = dock();

    // Name for the failure message, the signal to send, and the effect that only the right slot
    // has. Sender and slot are checked together this way, whatever connect call joins them.
    struct Row
    {
        const char *name;
        std::function<void()> emitIt;
        std::function<bool()> observed;
    };
    // The order of the rows matters, since several build on the ones before: the undo count is
    // expected to be 1 and then 2, and the signal for all projects is counted 1 and then 2. Code
    // 99 is used just to fill the undo list, and its records are never replayed here.
    const QList<Row> rows {
        { "map taskSortOrderChanged -> setItemSorting", [&] { emit mapView->taskSortOrderChanged(2); },
          [&] { return mapView->sortOrder() == 2 && m_controller->menuAction(53)->isChecked(); } },
        { "map aidFilterChanged -> setAIDFilter", [&] { emit mapView->aidFilterChanged(9); },
          [&] { return m_controller->menuAction(47)->isChecked() && m_controller->menuAction(48)->isChecked()
                       && !m_controller->menuAction(46)->isChecked(); } },
        { "dock undoableActionTriggered -> gotNewUndoObject",
          [&] { emit list->undoableActionTriggered(record(99, "T1", "x", 1, 2)); },
          [&] { return m_controller->undoCount() == 1; } },
        { "map undoableActionTriggered -> gotNewUndoObject",
          [&] { emit mapView->undoableActionTriggered(record(99, "T1", "x", 1, 2)); },
          [&] { return m_controller->undoCount() == 2 && m_controller->menuAction(17)->isEnabled(); } },
        { "map goToProjectRequested -> goToProject", [&] { emit mapView->goToProjectRequested("GLOBAL REVIEW ALL"); },
          [&] { return mapView->currentProjectUID() == "INTERNAL REVIEW EVERYTHING"; } },
        { "task menu goToProjectRequested -> goToProject",
          [&] { emit list->contextMenuProxy()->goToProjectRequested("P1"); },
          [&] { return mapView->currentProjectUID() == "P1"; } },
        { "map goToContextRequested -> goToContext", [&] { emit mapView->goToContextRequested("C1"); },
          [&] { return mapView->currentProjectUID() == "C1" && mapView->currentProjectType() == 1; } },
        { "map goToReviewNextStepsForDateRequested",
          [&] { emit mapView->goToReviewNextStepsForDateRequested("2026-12-24"); },
          [&] { return mapView->currentProjectUID() == "INTERNAL REVIEW NEXT STEPS"; } },
        { "map projectSelectionChanged -> projectSelectionChanged",
          [&] { emit mapView->projectSelectionChanged(QStringLiteral("P"), QStringLiteral("P2")); },
          [&] { return list->model()->selectedProjectUID() == "P2"; } },
        { "map itemNeedsReload -> changePropagatorForTasks", [&] { emit mapView->itemNeedsReload("T1"); },
          [&] { return toTask.size() == 1 && toTask.first().first() == "T1"; } },
        { "dock actionModelInvalidated -> changePropagatorForProjects", [&] { emit list->actionModelInvalidated(); },
          [&] { return toAll.size() == 1; } },
        { "map reloadAfterImportRequested -> changePropagatorForProjects",
          [&] { emit mapView->reloadAfterImportRequested(); }, [&] { return toAll.size() == 2; } },
        { "map itemDateChanged -> updateAppBadge", [&] { emit mapView->itemDateChanged(); },
          [&] { return badge.wait(1000) || !badge.isEmpty(); } },
        { "map showCommentInspectorRequested -> showCommentInspector",
          [&] { emit mapView->showCommentInspectorRequested("T1"); },
          [&] { return m_controller->commentInspectorForUID("T1") != nullptr; } },
        { "map toggleProjectDashboardRequested -> toggleProjectDashboard",
          [&] { emit mapView->toggleProjectDashboardRequested(0); },
          [&] { return QSettings().value("projectDashboardTileCount").toInt() == 6; } },
        { "clipboard dataChanged -> updateMenuEdit",
          [&] { QGuiApplication::clipboard()->setText("some text"); },
          [&] { return m_controller->menuAction(22)->isEnabled(); } },
    };
    for (const Row &row : rows) {
        row.emitIt();
        // The badge row waits up to a second, because that update is put off to the event loop. If
        // the signal came before the wait began, the spy already holds it, so either outcome
        // counts.
        QVERIFY2(row.observed(), row.name);
    }
    m_controller->closeAllCommentInspectors();
    // The dashboard row added the inbox to the five default tiles, which makes the 6 it checked.
    // The count is taken out so that this choice does not stay in the settings.
    QSettings().remove("projectDashboardTileCount");
}

void TestMainWindow::navigation_data()
{
    // The slot is invoked by name, with the argument if there is one. The other columns are the
    // state expected afterwards: key and loadflag of the list, the library's tab, and the list
    // into which the quick-add window would put a task.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("quickAdd");

    // Only a list that is a project of its own becomes the quick-add target. Reviews, contexts,
    // the trash and the dashboard cannot hold a new task, so there the window falls back to the
    // inbox.
    QTest::newRow("inbox") << "goToInbox" << "" << "GLOBAL INBOX" << 0 << 0 << "GLOBAL INBOX";
    QTest::newRow("dashboard") << "goToProjectDashboard" << "" << "INTERNAL PROJECT DASHBOARD" << 0 << 0 << "GLOBAL INBOX";
    QTest::newRow("review today") << "goToReviewNextStepsToday" << "" << "INTERNAL REVIEW NEXT STEPS" << 0 << 0 << "GLOBAL INBOX";
    QTest::newRow("projects without a first child row") << "goToProjects" << "" << "INTERNAL PROJECTS" << 0 << 1
                                                       << "GLOBAL INBOX";
    QTest::newRow("contexts without a first child row") << "goToContexts" << "" << "INTERNAL CONTEXTS" << 0 << 2
                                                       << "GLOBAL INBOX";
    QTest::newRow("completed") << "goToCompleted" << "" << "GLOBAL COMPLETED" << 0 << 1 << "GLOBAL INBOX";
    QTest::newRow("trash") << "goToTrash" << "" << "GLOBAL DELETED" << 0 << 1 << "GLOBAL INBOX";
    QTest::newRow("reminder opens the review") << "goToReviewForTask" << "T1" << "INTERNAL REVIEW NEXT STEPS" << 0 << 0 << "GLOBAL INBOX";
    // A followed project pill shows the deck's tab that holds the list, so its row is highlighted.
    QTest::newRow("project shows the projects tab") << "goToProject" << "P1" << "P1" << 0 << 1 << "P1";
    // A project with no row at all leads to the inbox, while the next row shows that one that is
    // merely flagged as deleted still opens under its own key.
    QTest::newRow("missing project opens the inbox") << "goToProject" << "PGONE" << "GLOBAL INBOX" << 0 << 0 << "GLOBAL INBOX";
    QTest::newRow("soft-deleted project still has its row") << "goToProject" << "PDEL" << "PDEL" << 0 << 1 << "PDEL";
    // The list has two names. The key expected is the internal one, so both the model and the map
    // must hold the translated name and not the one passed in.
    QTest::newRow("alias review all") << "goToProject" << "GLOBAL REVIEW ALL" << "INTERNAL REVIEW EVERYTHING" << 0 << 0 << "GLOBAL INBOX";
    // A review key other than the known ones is shown through the common next-steps list, so the
    // model reports that list's key.
    QTest::newRow("other review key") << "goToProject" << "INTERNAL REVIEW TOMORROW" << "INTERNAL REVIEW NEXT STEPS"
                                      << 0 << 0 << "GLOBAL INBOX";
    QTest::newRow("context") << "goToContext" << "C1" << "C1" << 1 << 2 << "GLOBAL INBOX";
    QTest::newRow("date pill") << "goToReviewNextStepsForDate" << "2026-12-24" << "INTERNAL REVIEW NEXT STEPS" << 0
                               << 0 << "GLOBAL INBOX";
}

void TestMainWindow::navigation()
{
    QFETCH(QString, slot);
    QFETCH(QString, argument);
    QFETCH(QString, key);
    QFETCH(int, loadflag);
    QFETCH(int, tab);
    QFETCH(QString, quickAdd);
    // The library is put on another tab first. Otherwise a slot that leaves the tab alone would
    // pass whenever the tab from the row before happened to fit.
    map()->selectLibraryTab(5);
    // Named so that the bytes outlive the calls below, which take only a pointer into them.
    const QByteArray name = slot.toLatin1();
    if (argument.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData()));
    else
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData(), Q_ARG(QString, argument)));
    // Review lists load once the filter bar's window is taken, 100 ms later.
    QTRY_COMPARE(dock()->model()->selectedProjectUID(), key);
    // Map and model keep the key and the load flag separately, so both are compared: a navigation
    // that updates only one of them would leave the menus and the list in disagreement.
    QCOMPARE(map()->currentProjectUID(), key);
    QCOMPARE(map()->currentProjectType(), loadflag);
    QCOMPARE(dock()->model()->currentLoadflag(), loadflag);
    QCOMPARE(map()->libraryTab(), tab);
    QCOMPARE(m_controller->quickAddWindow()->targetProjectUID(), quickAdd);
}

// Walks through projects, a context, shared lists and the trash in one go, because what is tested
// is the passage from one kind of list to the next: which settings are dropped, which are kept,
// and when the old model dies.
void TestMainWindow::navigationAcrossViewKinds()
{
    task("T1", "P1");
    m_controller->goToInbox();
    // Set once before the loop and never again, so each step proves that the order was carried
    // over from the list before.
    m_controller->setItemSorting(4);
    // The shared steps use the load flag 4. PRO is read-only, so quick add goes to the inbox
    // there, while P2 opened the same way keeps itself as the target.
    const struct
    {
        std::function<void()> go;
        const char *key;
        int loadflag;
        const char *quickAdd;
    } steps[] = {
        { [&] { m_controller->goToProject("P1"); }, "P1", 0, "P1" },
        { [&] { m_controller->goToContext("C1"); }, "C1", 1, "GLOBAL INBOX" },
        { [&] { m_controller->projectSelectionChanged("S", "PRO"); }, "PRO", 4, "GLOBAL INBOX" },
        { [&] { m_controller->projectSelectionChanged("S", "P2"); }, "P2", 4, "P2" },
        { [&] { m_controller->goToTrash(); }, "GLOBAL DELETED", 0, "GLOBAL INBOX" },
        { [&] { m_controller->goToProject("P1"); }, "P1", 0, "P1" },
        { [&] { m_controller->goToInbox(); }, "GLOBAL INBOX", 0, "GLOBAL INBOX" },
    };
    for (const auto &step : steps) {
        // The filter is switched on again for each step. Having been cleared by the step before,
        // it would otherwise be off already and the check below would prove nothing.
        m_controller->setAIDFilter(9, false);
        QPointer<ActionModel> before = dock()->model();
        step.go();
        QCOMPARE(dock()->model()->selectedProjectUID(), QString(step.key));
        QCOMPARE(dock()->model()->currentLoadflag(), step.loadflag);
        QCOMPARE(m_controller->quickAddWindow()->targetProjectUID(), QString(step.quickAdd));
        // The AID filter does not survive a change of list; the sort order does.
        QCOMPARE(map()->aidFilter(), 0);
        // Position 46 is the menu's entry for no filter and 47 the first of the real ones, so the
        // menu must follow the map's reset value and not keep the old mark.
        QVERIFY(m_controller->menuAction(46)->isChecked());
        QVERIFY(!m_controller->menuAction(47)->isChecked());
        QCOMPARE(map()->sortOrder(), 4);
        QCOMPARE(dock()->model()->sortOrder(), 4);
        // The replaced model goes once the events naming it have run, not at once.
        QVERIFY(before);
        QTRY_VERIFY(!before);
    }
    // Sort order 4 is the entry at position 55, as order 2 is the one at 53 in
    // signalsReachTheirSlots: the position is the order plus 51.
    QVERIFY(m_controller->menuAction(55)->isChecked());
}

// The enabled and disabled columns list menu positions separated by blanks. A position may be in
// neither list when the row does not care about it, such as 115 in the first row.
void TestMainWindow::menuStates_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("disabled");

    // Positions: 19 cut, 20 copy, 21 paste, 22 paste as task, 23 duplicate, 24 select all, 25 deselect,
    // 26 delete, 27 attach, 28 convert, 83-91 add task, 112 send item, 115 create report.
    QTest::newRow("normal, one task selected") << "P" << "P1" << "T1" << "23 24 25 26 27 28 83 86 91 112"
                                               << "19 20 21 22";
    QTest::newRow("normal, nothing selected") << "P" << "P1" << "" << "24 83 84 85 86 87 88 89 90 91 115"
                                              << "19 20 21 22 23 25 26 27 28 112";
    QTest::newRow("read-only shared, one task selected") << "S" << "PRO" << "TRO" << "24 112"
                                                         << "21 22 23 25 26 27 28 83 84 85 86 87 88 89 90 91";
    QTest::newRow("trash, one task selected") << "P" << "GLOBAL DELETED" << "TDEL" << "23 25 26 27 28 112"
                                              << "19 20 21";
    // The dashboard has no task list, so pasting, duplicating and the report are off, while
    // attaching, converting and adding a task stay on.
    QTest::newRow("dashboard, nothing selected") << "P" << "INTERNAL PROJECT DASHBOARD" << "" << "27 28 83"
                                                 << "21 23 25 26 115";
}

void TestMainWindow::menuStates()
{
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(QString, selected);
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    // One task for each kind of list in the table. TDEL belongs to P1 but carries the deleted
    // flag, which puts it in the trash list where the row selects it.
    task("T1", "P1");
    task("TRO", "PRO");
    task("TDEL", "P1", QString(), "deleted_flag", 1);
    m_controller->projectSelectionChanged(type, key);
    if (!selected.isEmpty())
        select(selected);
    // Called directly, so the states are those of the list and the selection made here and do not
    // depend on whether a signal has already refreshed the menu.
    m_controller->updateMenuEdit();
    for (const QString &pos : enabled.split(' '))
        QVERIFY2(m_controller->menuAction(pos.toInt())->isEnabled(), qPrintable("enabled " + pos));
    for (const QString &pos : disabled.split(' '))
        QVERIFY2(!m_controller->menuAction(pos.toInt())->isEnabled(), qPrintable("disabled " + pos));
}

// Each row describes a change that has already been made. The task is written in its state after
// the change, the record with the old and the new value is handed over, and undo and redo must
// then move the column between the two.
void TestMainWindow::undoRedo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");        // column value after the change
    QTest::addColumn<QVariant>("oldValue");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("afterUndo");    // "<null>", "<set>" or a prefix
    QTest::addColumn<QString>("afterRedo");

    // A delete needs no values in its record: the code and the uid say everything, and undo clears
    // the flag while redo sets it again.
    QTest::newRow("3 delete") << 3 << "deleted_flag" << "1" << QVariant() << QVariant() << "deleted_flag"
                              << "<null>" << "1";
    QTest::newRow("5 complete") << 5 << "completed_dt" << "2026-05-01 10:00:00 +0000" << QVariant("")
                                << QVariant("2026-05-01 10:00:00 +0000") << "completed_dt" << "<null>"
                                << "2026-05-01 10:00";
    // An undone reopen completes the task at the moment it was completed, not now.
    QTest::newRow("5 reopen") << 5 << "completed_dt" << "" << QVariant("2026-05-01 10:00:00 +0000") << QVariant("")
                              << "completed_dt" << "2026-05-01 10:00" << "<null>";
    QTest::newRow("5 complete, a moment as the map records it")
        << 5 << "completed_dt" << "2026-05-01 10:00:00 +0000" << QVariant("")
        << QVariant(QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC)) << "completed_dt" << "<null>"
        << "2026-05-01 10:00";
    QTest::newRow("7 review date") << 7 << "review_dt" << "2026-06-02 08:00:00 +0000"
                                   << QVariant("2026-06-01 08:00:00 +0000") << QVariant("2026-06-02 08:00:00 +0000")
                                   << "review_dt" << "2026-06-01 08:00" << "2026-06-02 08:00";
    QTest::newRow("7 review date from none") << 7 << "review_dt" << "2026-06-02 08:00:00 +0000" << QVariant("")
                                             << QVariant("2026-06-02 08:00:00 +0000") << "review_dt" << "<null>"
                                             << "2026-06-02 08:00";
    // A change of the duration goes under the same code as a review date, so the field name in the
    // record has to decide which column is written.
    QTest::newRow("7 duration leaves the review date") << 7 << "duration" << "60" << QVariant("30") << QVariant("60")
                                                       << "duration" << "30" << "60";
    // The values are the uids of the parents. An empty one stands for the top level, where the
    // column is expected to end up empty rather than to name a task.
    QTest::newRow("8 move under another task") << 8 << "super_uid" << "PARENTNEW" << QVariant("PARENTOLD")
                                               << QVariant("PARENTNEW") << "super_uid" << "PARENTOLD" << "PARENTNEW";
    QTest::newRow("8 move to the top level") << 8 << "super_uid" << "" << QVariant("PARENTOLD") << QVariant("")
                                             << "super_uid" << "PARENTOLD" << "<null>";
}

void TestMainWindow::undoRedo()
{
    QFETCH(int, code);
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QVariant, oldValue);
    QFETCH(QVariant, newValue);
    QFETCH(QString, column);
    QFETCH(QString, afterUndo);
    QFETCH(QString, afterRedo);
    // Both parents exist and lie in the same project, so undoing a move has a task to return to
    // and the project stays out of these rows.
    task("PARENTOLD", "P1");
    task("PARENTNEW", "P1");
    // An empty start is stored as null and not as an empty text, as a task without that value has
    // it.
    task("T", "P1", QString(), column, start.isEmpty() ? QVariant(QVariant::String) : QVariant(start));
    // Gives the task a review date of 7 July in every row but those that test that column. The
    // comparison with the bound column name makes the update match no row there, so their start
    // value stays.
    run("update aiitems set review_dt='2026-07-07 07:00:00 +0000' where uid='T' and ?<>'review_dt'", { column });
    m_controller->goToProject("P1");

    // The deleted flag is read only where it is not 0, so null and 0 both pass as "<null>". Dates
    // are compared by their beginning, since seconds and offset are not part of what the table
    // states.
    auto check = [&](const QString &expected) {
        const QString value = column == "deleted_flag"
            ? TestDatabase::value("select deleted_flag from aiitems where uid='T' and deleted_flag<>0").toString()
            : valueOf("T", column);
        if (expected == "<null>")
            return value.isEmpty();
        if (expected == "<set>")
            return !value.isEmpty();
        return value.startsWith(expected);
    };
    // Taken before the record is handed over, so undo must bring the count back to exactly this
    // value. The history may hold steps of earlier tests; only the difference counts.
    const int undoBefore = m_controller->undoCount();
    emit dock()->undoableActionTriggered(record(code, "T", field, oldValue, newValue));
    QVERIFY(m_controller->menuAction(17)->isEnabled());
    m_controller->undo();
    QVERIFY2(check(afterUndo), qPrintable(column + "=" + valueOf("T", column)));
    QCOMPARE(m_controller->undoCount(), undoBefore);
    // Exactly one, whatever earlier tests left, because handing over the new record emptied the
    // redo list.
    QCOMPARE(m_controller->redoCount(), 1);
    QVERIFY(m_controller->menuAction(18)->isEnabled());
    m_controller->redo();
    QVERIFY2(check(afterRedo), qPrintable(column + "=" + valueOf("T", column)));
    QCOMPARE(m_controller->redoCount(), 0);
    // The 7 July date written above must still stand after undo and redo of the duration. It would
    // be gone if the shared code had treated the row as a date change.
    if (column == "duration")
        QVERIFY(valueOf("T", "review_dt").startsWith("2026-07-07 07:00"));
    // Undo and redo again alternate the effect.
    m_controller->undo();
    QVERIFY(check(afterUndo));
}

void TestMainWindow::undoRedoOfAMultiTaskMove()
{
    task("A", "P1");
    task("B", "P1");
    task("X", "P1");
    task("T1", "P1", "X");
    task("T2", "P1", "X");
    task("T3", "P1", "X");
    m_controller->goToProject("P1");
    // One record for three tasks. The three lists run in parallel: old parents, the tasks
    // themselves, new parents. For T2 the old parent is empty, so undo puts it on the top level
    // while T1 returns to A and T3 to B; redo puts all three under X.
    emit map()->undoableActionTriggered(record(9, "X", "super_uid", QStringList { "A", "", "B" },
                                               QStringList { "T1", "T2", "T3" }, QStringList { "X", "X", "X" }));
    m_controller->undo();
    QCOMPARE(valueOf("T1", "super_uid"), QString("A"));
    QVERIFY(valueOf("T2", "super_uid").isEmpty());
    QCOMPARE(valueOf("T3", "super_uid"), QString("B"));
    m_controller->redo();
    for (const char *uid : { "T1", "T2", "T3" })
        QCOMPARE(valueOf(uid, "super_uid"), QString("X"));
}

void TestMainWindow::undoOfAMoveRestoresTheProject()
{
    // A task moved from under OLD in P1 to under NEW in P2, its subtask with it.
    task("OLD", "P1");
    // The tables are written as they stand after the move, and the record given below is all that
    // undo has to go by.
    task("NEW", "P2");
    task("T", "P2", "NEW");
    task("SUB", "P2", "T");
    task("TOP", "P2");
    m_controller->goToProject("P2");
    // The record names parents only, no projects. Undo has to find P1 through OLD, the task it
    // returns under, and redo finds P2 through NEW. SUB moves along both times and keeps T as its
    // parent.
    emit map()->undoableActionTriggered(record(8, "T", "super_uid", "OLD", "NEW"));
    m_controller->undo();
    QCOMPARE(valueOf("T", "super_uid"), QString("OLD"));
    QCOMPARE(valueOf("T", "aiprojects_uid"), QString("P1"));
    QCOMPARE(valueOf("SUB", "aiprojects_uid"), QString("P1"));
    QCOMPARE(valueOf("SUB", "super_uid"), QString("T"));
    m_controller->redo();
    QCOMPARE(valueOf("T", "super_uid"), QString("NEW"));
    QCOMPARE(valueOf("T", "aiprojects_uid"), QString("P2"));
    QCOMPARE(valueOf("SUB", "aiprojects_uid"), QString("P2"));

    // From the top level of another project: the record names the project it left.
    UndoRedoObject *topMove = record(8, "TOP", "super_uid", "", "NEW");
    // The old parent is empty here, so no task tells which project it was. The property supplies
    // P1, without which undo could not know where to put TOP.
    topMove->setProperty("oldProjectUID", "P1");
    run("update aiitems set super_uid='NEW' where uid='TOP'");
    emit map()->undoableActionTriggered(topMove);
    m_controller->undo();
    QVERIFY(valueOf("TOP", "super_uid").isEmpty());
    QCOMPARE(valueOf("TOP", "aiprojects_uid"), QString("P1"));
}

// The third column tells the cheap case from the costly one. In the project shown, the returned
// task can simply take its row; in a folder that shows a subproject, a new read of the list is
// allowed.
void TestMainWindow::taskMovedBackIntoAnEmptiedListShows_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<bool>("inPlace"); // the list is not read again
    QTest::newRow("a subproject of the folder shown") << "PF" << "PS" << false;
    QTest::newRow("the project shown") << "PS" << "PS" << true;
}

// The list shows a project, or a folder with a subproject, whose last task was moved to P2: no
// row names it any more. The task moved back (the undo) shows there, as the list read again does.
void TestMainWindow::taskMovedBackIntoAnEmptiedListShows()
{
    QFETCH(QString, shown);
    QFETCH(QString, emptied);
    QFETCH(bool, inPlace);
    QVERIFY(run("insert into aiprojects (uid, name, super_uid, deleted_flag) values "
                "('PF', 'Folder', null, 0), ('PS', 'Subproject', 'PF', 0)"));
    // The two projects are removed even when a check fails, since init does not clear that table
    // and the next row inserts the same uids.
    const auto cleanup = qScopeGuard([] { run("delete from aiprojects where uid in ('PF', 'PS')"); });
    task("T", "P2");
    m_controller->goToProject(shown);
    // Makes sure that the list really is empty of the task at the start; otherwise the final check
    // would pass without any undo.
    QVERIFY(!dock()->model()->indexForUID("T", QString()).isValid());
    // The task stays on the top level, so both parents are empty and only the two project
    // properties describe the move.
    UndoRedoObject *move = record(8, "T", "super_uid", "", "");
    move->setProperty("oldProjectUID", emptied);
    move->setProperty("newProjectUID", "P2");
    emit map()->undoableActionTriggered(move);
    // Created after the navigation, so that it counts only the models that the undo replaces. For
    // the project shown there must be none.
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);

    m_controller->undo();
    QCOMPARE(valueOf("T", "aiprojects_uid"), emptied);
    if (inPlace)
        QCOMPARE(loaded.size(), 0);
    QVERIFY(dock()->model()->indexForUID("T", QString()).isValid());
    // The rows are noted before readAgain, which loads the list anew. The two lists being equal
    // means that the row went where a full read puts it.
    const QStringList followed = shownRows(dock()->model());
    QCOMPARE(followed, m_checks->readAgain());
}

void TestMainWindow::newChangeClearsRedo()
{
    // The duration goes 60, then 30 by the undo, then 90 by the newer edit. If the redo list were
    // kept, the redo at the end would write 60 over it.
    task("T", "P1", QString(), "duration", "60");
    m_controller->goToProject("P1");
    emit map()->undoableActionTriggered(record(7, "T", "duration", "30", "60"));
    m_controller->undo();
    QCOMPARE(valueOf("T", "duration"), QString("30"));
    QCOMPARE(m_controller->redoCount(), 1);
    // A newer edit: the undone change must not come back over it.
    run("update aiitems set duration='90' where uid='T'");
    emit map()->undoableActionTriggered(record(7, "T", "duration", "30", "90"));
    QCOMPARE(m_controller->redoCount(), 0);
    QVERIFY(!m_controller->menuAction(18)->isEnabled());
    // With the redo list empty this must do nothing, although the menu entry being off would
    // normally keep a user from calling it.
    m_controller->redo();
    QCOMPARE(valueOf("T", "duration"), QString("90"));
}

// The four ways a task can come into the project here. They run through different methods of the
// dock, but each must leave one step in the undo list.
void TestMainWindow::undoRedoOfAnAdd_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("added in the list") << "list";
    QTest::newRow("subtask added in the list") << "subtask";
    QTest::newRow("quick add") << "quick";
    QTest::newRow("quick add of a list") << "quick list";
}

// An added task is undone like any other change: it goes to the trash, and a redo brings it back.
void TestMainWindow::undoRedoOfAnAdd()
{
    QFETCH(QString, way);
    task("T", "P1");
    m_controller->goToProject("P1");
    const int undoBefore = m_controller->undoCount();
    if (way == "list") {
        dock()->addNewItem(-1, 2, false);
    } else if (way == "subtask") {
        // addNewSubitem puts the task under the selected one, so T has to be selected first.
        map()->selectIndex(dock()->model()->indexForUID("T", QString()));
        dock()->addNewSubitem();
    } else if (way == "quick") {
        dock()->addNewQuickTask("P1", "Call back", QString(), QString(), QString(), QString());
    } else {
        dock()->addNewQuickList("P1", "Call back");
    }
    // T is the only task written by the test, so any other one in P1 is the one just added. Its
    // uid is made by the program and cannot be known beforehand.
    const QString uid = TestDatabase::value("select uid from aiitems where uid<>'T' and aiprojects_uid='P1'").toString();
    QVERIFY(!uid.isEmpty());
    QCOMPARE(m_controller->undoCount(), undoBefore + 1);
    QVERIFY(m_controller->menuAction(17)->isEnabled());

    m_controller->undo();
    // Undoing an add sets the deleted flag instead of removing the row, which is what lets redo
    // bring the same task back under the same uid.
    QCOMPARE(valueOf(uid, "deleted_flag"), QString("1"));
    QVERIFY(!dock()->model()->indexForUID(uid, QString()).isValid());
    QCOMPARE(valueOf("T", "coalesce(deleted_flag, 0)"), QString("0"));
    m_controller->redo();
    QCOMPARE(valueOf(uid, "coalesce(deleted_flag, 0)"), QString("0"));
    QVERIFY(dock()->model()->indexForUID(uid, QString()).isValid());
}

// First, middle and last rows, subtasks and a list with a single row are the positions where
// taking a row out and putting it back can go wrong in different ways.
void TestMainWindow::deleteAndUndoFollowTheListInPlace_data()
{
    QTest::addColumn<QString>("list");     // "everything", a project or a context
    QTest::addColumn<QString>("uid");      // the task deleted
    QTest::newRow("everything, a middle row") << "everything" << "B";
    QTest::newRow("everything, the first row") << "everything" << "A";
    QTest::newRow("project, a subtask") << "P1" << "S2";
    QTest::newRow("project, a first subtask") << "P1" << "S1";
    QTest::newRow("project, the last row") << "P1" << "C";
    QTest::newRow("context, its only row") << "C1" << "B";
}

// A deleted task's row leaves the list, and an undo brings it back where it was, as the list read
// again shows them; the library's counters follow.
void TestMainWindow::deleteAndUndoFollowTheListInPlace()
{
    QFETCH(QString, list);
    QFETCH(QString, uid);
    // The uids are also the names. S1 and S2 hang under X, between B and C, and D lies in another
    // project, so a row that returned to the wrong place would change the order of the list.
    task("A", "P1");
    task("B", "P1");
    task("X", "P1");
    task("S1", "P1", "X");
    task("S2", "P1", "X");
    task("C", "P1");
    task("D", "P2");
    run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC1', 'B', 'C1', '', 0)");
    m_checks->deleteAndUndo(list, uid);
}

// The overdue rows set the repeating task's review date twelve days back, which makes its rows
// depend on the days since then and not on today alone.
void TestMainWindow::deleteAndUndoOfRepeatRowsShowAFreshRead_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("reviewDay"); // the repeating task's review date, days from today
    QTest::newRow("next steps, a stored instance") << "next steps" << "RI" << 0;
    QTest::newRow("next steps, the repeating task") << "next steps" << "R" << 0;
    QTest::newRow("next steps, the repeating task overdue") << "next steps" << "R" << -12;
    QTest::newRow("everything, a stored instance") << "everything" << "RI" << 0;
    QTest::newRow("everything, the repeating task overdue") << "everything" << "R" << -12;
}

// Where the rows of a repeating task stand after a delete or its undo (an instance stands for its
// occurrence) only the list's own read tells: the list shows what reading it again shows.
void TestMainWindow::deleteAndUndoOfRepeatRowsShowAFreshRead()
{
    QFETCH(QString, list);
    QFETCH(QString, uid);
    QFETCH(int, reviewDay);
    const QDate today = QDate::currentDate();
    // Nine o'clock today in the stored form. The instance gets it both as its own date and as the
    // occurrence it stands for.
    const QString at9 = XAHelper::toStoredDateTimeText(QDateTime(today, QTime(9, 0)));
    // Clears the repeating task with its instances by the link as well, because the program may
    // have stored further instances under uids of its own.
    run("delete from aiitems where uid in ('R', 'RI') or repeat_super_uid = 'R'");
    task("R", "P1", QString(), "repeat", "d01");
    // The series begins twenty days ago, before each of the review dates in the table, so the
    // overdue rows still lie inside it.
    run("update aiitems set start_dt=?, review_dt=? where uid='R'",
        { XAHelper::toStoredDateTimeText(QDateTime(today.addDays(-20), QTime(11, 58))),
          XAHelper::toStoredDateTimeText(QDateTime(today.addDays(reviewDay), QTime(9, 0))) });
    task("RI", "P1", QString(), "repeat_super_uid", "R");
    run("update aiitems set repeat_dt=?, review_dt=? where uid='RI'", { at9, at9 });
    m_checks->goTo(list);
    // Gives a late load of the list the time to finish, so that the delete below works on the
    // final rows and is not overtaken by them.
    QTest::qWait(350);
    QTRY_VERIFY2(shownRows(dock()->model()).contains(uid), qPrintable(shownRows(dock()->model()).join(' ')));

    // A list read again after the change comes a moment later.
    // On a loaded machine the read may come later still: the list is given a few seconds to show it.
    map()->deleteItem(uid);
    // The wait comes before the comparison, since a list that has not been refreshed yet could
    // agree with the fresh read for a moment and then change.
    QTest::qWait(400);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(dock()->model()), m_checks->readAgain(), 5000);
    m_controller->undo();
    QTest::qWait(400);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(dock()->model()), m_checks->readAgain(), 5000);
}

// The shown column separates two outcomes. Where the new task belongs to the list it has to appear
// at the right place; where it goes to the inbox while another list is open, that list must not
// gain a row.
void TestMainWindow::addedTaskTakesItsRowInPlace_data()
{
    QTest::addColumn<QString>("list");     // "everything", "inbox", a project, a context or a review list
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("how");      // "quick": the quick-add window; "myday": My Day's add
    QTest::addColumn<bool>("shown");       // the list shows the new task
    QTest::newRow("everything, order by hand, quick add") << "everything" << 5 << "quick" << true;
    QTest::newRow("everything, flag and priority, quick add") << "everything" << 0 << "quick" << true;
    QTest::newRow("everything, by name, quick add") << "everything" << 4 << "quick" << true;
    QTest::newRow("everything, by date, quick add") << "everything" << 3 << "quick" << true;
    QTest::newRow("everything, newest first, quick add") << "everything" << 2 << "quick" << true;
    QTest::newRow("project with subtasks, quick add") << "P1" << 5 << "quick" << true;
    QTest::newRow("project with subtasks, by priority") << "P1" << 1 << "quick" << true;
    QTest::newRow("context, quick add into the inbox") << "C1" << 5 << "quick" << false;
    QTest::newRow("priority review, quick add into the inbox") << "priority" << 5 << "quick" << false;
    QTest::newRow("everything, my day") << "everything" << 0 << "myday" << true;
    QTest::newRow("inbox, my day") << "inbox" << 5 << "myday" << true;
    QTest::newRow("project, my day's task elsewhere") << "P1" << 5 << "myday" << false;
}

// A task added from the quick-add window or from My Day takes its row in the list shown, which
// keeps its model, where the same list read again shows it; the library's counters follow.
void TestMainWindow::addedTaskTakesItsRowInPlace()
{
    QFETCH(QString, list);
    QFETCH(int, sortOrder);
    QFETCH(QString, how);
    QFETCH(bool, shown);
    ListRows::listTasks();
    // One task with a review date of this moment, so the inbox and the lists by date are not empty
    // when the new task is placed.
    task("R", "GLOBAL INBOX", QString(), "review_dt", XAHelper::currentStoredDateTimeText());
    m_checks->addTask(list, sortOrder, how, shown);
}

void TestMainWindow::pastedTasksTakeTheirRowsInPlace_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("how");  // "paste": Paste as Task; "list": the quick-add window's list
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("added");    // new rows of the list
    // Three lines of text and one empty line. Pasted as a task they make one task, as the added
    // column says; given to the list command they make three, the empty line being skipped.
    const QString lines = QStringLiteral("First\n\nsecond\nthird\n");
    QTest::newRow("paste, several lines, project by name") << "P1" << 4 << "paste" << lines << 1;
    QTest::newRow("paste, one line, everything by hand") << "everything" << 5 << "paste" << "Pasted" << 1;
    QTest::newRow("list, one line, project") << "P1" << 5 << "list" << "Only" << 1;
    QTest::newRow("list, several lines, project by hand") << "P1" << 5 << "list" << lines << 3;
    QTest::newRow("list, several lines, project by name") << "P1" << 4 << "list" << lines << 3;
    QTest::newRow("list, several lines, everything by hand") << "everything" << 5 << "list" << lines << 3;
    QTest::newRow("list, several lines, everything by date") << "everything" << 3 << "list" << lines << 3;
}

// Pasted tasks take their rows in the list shown as one added task does: the model keeps its
// rows and takes the new ones where the list read again has them; a pasted task is selected,
// and its undo takes it out again.
void TestMainWindow::pastedTasksTakeTheirRowsInPlace()
{
    QFETCH(QString, list);
    QFETCH(int, sortOrder);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, added);
    ListRows::listTasks();
    AIActionMapWidget *view = map();
    const int sortBefore = view->sortOrder();
    // The sort order belongs to the shared map and outlives the test, so it goes back the way it
    // was set, by the signal that also updates the menu.
    const auto restoreSort = qScopeGuard([view, sortBefore]() { emit view->taskSortOrderChanged(sortBefore); });
    emit view->taskSortOrderChanged(sortOrder);
    m_checks->goTo(list);
    // A row that ran with the wrong order would still compare equal to a fresh read in that order,
    // so the order is checked by itself.
    QCOMPARE(dock()->model()->sortOrder(), sortOrder);
    ActionModel *model = dock()->model();
    const QStringList before = shownRows(model);
    const int p1 = m_checks->count("P1");
    // A reset would also end with the right rows. Watching the signals is what tells a row
    // inserted in place from a list that was made again.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    if (how == "paste") {
        QGuiApplication::clipboard()->setText(text);
        m_controller->pasteAsTask();
    } else {
        dock()->addNewQuickList(view->selectedLibraryUID(), text);
    }
    QTest::qWait(150);
    // The excluded uids are those of the tasks that ListRows::listTasks is relied on to have made;
    // what remains are the new ones.
    QCOMPARE(TestDatabase::count("aiitems", "uid not in ('A', 'B', 'X', 'S1', 'S2', 'C', 'D', 'E')"), added);
    QCOMPARE(dock()->model(), model);
    QCOMPARE(resets.count(), 0);
    // One signal for each task, three for the three lines, so the tasks go in one after the other
    // and each at its own place.
    QCOMPARE(inserted.count(), added);
    const QStringList after = shownRows(model);
    QCOMPARE(after.size(), before.size() + added);
    // The count of P1 grows only in rows that show P1. With Everything open the new tasks go
    // elsewhere, and the count must stand still.
    QCOMPARE(m_checks->count("P1") - p1, list == "P1" ? added : 0);
    if (how == "paste") {
        // A pasted task is found by the prefix in its name. The pasting must also have made it the
        // current task.
        const QString uid = TestDatabase::value("select uid from aiitems where name like 'PASTED: %'").toString();
        QCOMPARE(view->currentUID(), uid);
        m_controller->undo();
        QCOMPARE(valueOf(uid, "coalesce(deleted_flag, 0)"), QString("1"));
        // Checked on the same model first and then against a new read, so the undo is known to
        // have taken the row out both on screen and in the library.
        QCOMPARE(shownRows(model), before);
        QCOMPARE(m_checks->readAgain(), before);
    } else {
        QCOMPARE(m_checks->readAgain(), after);
    }
}

void TestMainWindow::undoHistoryIsBounded()
{
    m_controller->goToInbox();
    // A guarded pointer, so that the test can see the record being deleted. Code 99 serves only to
    // fill the list.
    QPointer<UndoRedoObject> first = record(99, "T", "x", 0, 1);
    emit map()->undoableActionTriggered(first);
    // Together with the first record this hands over 21 more than the limit. The count has to stop
    // at the limit, and the first record, being the oldest, is among those dropped.
    for (int i = 0; i < MainWindowQMLIntegrated::undoLimit() + 20; ++i)
        emit map()->undoableActionTriggered(record(99, "T", "x", i, i + 1));
    QCOMPARE(m_controller->undoCount(), MainWindowQMLIntegrated::undoLimit());
    // Waits instead of checking at once, so the record may be deleted later from the event loop.
    QTRY_VERIFY(!first);
}

void TestMainWindow::undoIsRefusedInAReadOnlySharedProject()
{
    task("TRO", "PRO", QString(), "duration", "60");
    m_controller->projectSelectionChanged("S", "PRO");
    emit map()->undoableActionTriggered(record(7, "TRO", "duration", "30", "60"));
    // Taken after the record was added, so it includes the step that cannot be undone. The refusal
    // must leave that step in the undo list and put nothing in the redo list, as the change still
    // stands.
    const int undoBefore = m_controller->undoCount();
    m_controller->undo();
    QCOMPARE(valueOf("TRO", "duration"), QString("60"));
    QCOMPARE(m_controller->undoCount(), undoBefore);
    QCOMPARE(m_controller->redoCount(), 0);
    // The user is told why nothing happened.
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QString("Read Only Access"));
}

void TestMainWindow::daybreakInterval_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("interval");
    // The expected values are in milliseconds. A plain day is 24 hours; in Berlin the day of the
    // spring change has 23 and that of the autumn change 25, so adding a fixed day to midnight
    // would miss.
    const qint64 hour = 3600 * 1000;
    const QByteArray berlin("Europe/Berlin");
    QTest::newRow("noon") << berlin << QDateTime(QDate(2026, 3, 20), QTime(12, 0)) << 12 * hour;
    QTest::newRow("a second before midnight") << berlin << QDateTime(QDate(2026, 3, 20), QTime(23, 59, 59)) << qint64(1000);
    QTest::newRow("midnight itself: the next one") << berlin << QDateTime(QDate(2026, 3, 20), QTime(0, 0)) << 24 * hour;
    QTest::newRow("spring forward: 23 hours") << berlin << QDateTime(QDate(2026, 3, 29), QTime(0, 0)) << 23 * hour;
    QTest::newRow("fall back: 25 hours") << berlin << QDateTime(QDate(2026, 10, 25), QTime(0, 0)) << 25 * hour;
    // Clocks that go forward at midnight: the next day begins at 01:00.
    QTest::newRow("midnight skipped, Santiago") << QByteArray("America/Santiago") << QDateTime(QDate(2026, 9, 5), QTime(23, 0))
                                                << hour;
    QTest::newRow("midnight skipped, Havana") << QByteArray("America/Havana") << QDateTime(QDate(2026, 3, 7), QTime(12, 0))
                                              << 12 * hour;
    // This zone shifts by only half an hour, so the day lasts 23.5 hours. It catches a calculation
    // that knows only whole-hour changes.
    QTest::newRow("half an hour forward, Lord Howe") << QByteArray("Australia/Lord_Howe")
                                                     << QDateTime(QDate(2026, 10, 4), QTime(0, 0)) << 23 * hour + hour / 2;
}

void TestMainWindow::daybreakInterval()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(qint64, interval);
    // The zone is set before the local time is built, since a local QDateTime is converted by the
    // zone that holds at that moment.
    TimeZoneGuard guard(zone);
    // The table's value was made under the machine's own zone. Only its date and clock time are
    // taken over and read again in the zone of the row.
    const QDateTime local(now.date(), now.time(), Qt::LocalTime);
    QCOMPARE(MainWindowQMLIntegrated::msecsToNextDaybreak(local), interval);
}

void TestMainWindow::daybreakTimerFollowsTheClock()
{
    QSignalSpy badge(m_controller->taskBar(), &WindowsTaskBar::badgeChanged);
    const QDate day(2026, 4, 14);
    // The program's clock is set 50 milliseconds before midnight, which gives the interval checked
    // below and lets the timer really fire within the test.
    ActionModel::setCurrentDateTimeForTesting(QDateTime(day, QTime(23, 59, 59, 950), Qt::LocalTime));
    m_controller->setNextDaybreakTimer();
    auto *timer = m_controller->findChild<QTimer *>("dayBreakTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 50);
    // The clock passes midnight; the timer fires and arms the next day-break a whole day ahead.
    ActionModel::setCurrentDateTimeForTesting(QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime));
    // When the timer fires, the clock already stands at midnight, so the new interval must be the
    // full 86,400,000 milliseconds. An interval of zero would make the timer fire without end.
    QTRY_COMPARE(timer->interval(), 24 * 3600 * 1000);
    QVERIFY(timer->isActive());
    // The change of day alone has to cause a badge update, because tasks can become due without
    // anyone editing them.
    QTRY_VERIFY(!badge.isEmpty());
    // An empty time gives the program its real clock back. The timer is then set again, as it
    // still holds an interval worked out from the pretended day.
    ActionModel::setCurrentDateTimeForTesting(QDateTime());
    m_controller->setNextDaybreakTimer();
}

void TestMainWindow::badgeBurstIsCoalesced()
{
    QSettings().setValue("appIconBadge", 1);
    const QDate today = QDate::currentDate();
    // Written as the program writes a task, with its change-log row, which the badge follows.
    QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)",
                                            "INSERT", "aiitems", "DUE",
                                            { "DUE", "DUE", "P1", XAHelper::toStoredDateTimeText(QDateTime(today, QTime(10, 0))) }));
    // The earlier tests' rows went without change-log rows (init): the day is read again, as after a sync.
    m_controller->reloadAfterSync();
    m_controller->goToInbox();
    // Lets the updates that the reload and the navigation asked for run out, so the spy made next
    // sees only those of the burst.
    QTest::qWait(20);
    QSignalSpy badge(m_controller->taskBar(), &WindowsTaskBar::badgeChanged);
    // Thirty requests by three different routes. They have to share one pending update, or a
    // command that touches many tasks would count the library once for each of them.
    for (int i = 0; i < 10; ++i) {
        emit map()->itemDateChanged();
        emit dock()->itemDateChanged();
        emit m_controller->requestUpdateAppBadgeOnUIThread();
    }
    // Nothing may have been sent yet, as the test has not returned to the event loop. An update
    // made inside the signal would show here.
    QVERIFY(badge.isEmpty());
    QTRY_COMPARE(badge.size(), 1);
    // A second update could still be waiting after the first one came, so the test gives it time
    // before it counts again.
    QTest::qWait(50);
    QCOMPARE(badge.size(), 1);
    QCOMPARE(badge.first().first().toInt(), 1);

    // Switching the setting off must send a 0 and not merely stop the updates, or the old number
    // would stay on the icon.
    QSettings().setValue("appIconBadge", 0);
    m_controller->updateAppBadge();
    QTRY_COMPARE(badge.size(), 2);
    QCOMPARE(badge.last().first().toInt(), 0);
    QSettings().remove("appIconBadge");
}

// After each change the badge shows what counting the whole library shows, while it read only the
// tasks the change wrote.
void TestMainWindow::badgeFollowsEachChange()
{
    QSettings().setValue("appIconBadge", 1);
    const QDate today = QDate::currentDate();
    const QDateTime dayStart(today, QTime(0, 0));
    const QDateTime dayEnd(today, QTime(23, 59));
    // Builds the stored text for an hour on a day counted from today, so the rows keep their
    // meaning whenever the test runs.
    const auto stored = [today](int dayOffset, int hour) {
        return XAHelper::toStoredDateTimeText(QDateTime(today.addDays(dayOffset), QTime(hour, 0)));
    };
    const QVariant none(QVariant::String);
    // Of the four tasks two count at the start: BTODAY by its review date, and BDAILY, which has
    // no review date but repeats each day since ten days ago. BLATER is due tomorrow and BNODATE
    // never.
    for (const QVariantList &row : { QVariantList { "BTODAY", stored(0, 10), none, none },
                                     QVariantList { "BLATER", stored(1, 10), none, none },
                                     QVariantList { "BDAILY", none, stored(-10, 8), "d01" },
                                     QVariantList { "BNODATE", none, none, none } })
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name, aiprojects_uid, review_dt, start_dt, repeat) "
                                                "values (?, ?, 'P1', ?, ?, ?)",
                                                "INSERT", "aiitems", row.at(0).toString(),
                                                { row.at(0), row.at(0), row.at(1), row.at(2), row.at(3) }));
    // The earlier tests' rows went without change-log rows (init): the day is read again, as after a sync.
    m_controller->reloadAfterSync();
    m_controller->goToProject("P1");
    QTRY_VERIFY(dock()->model()->indexForUID("BTODAY").isValid());
    WindowsTaskBar *taskBar = m_controller->taskBar();
    // The slow way to the same number: a full count of the next-steps list from the start to the
    // end of today. It uses no state of the badge, so it can serve as the check on it.
    const auto wholeCount = [&] {
        return dock()->model()->getCountForModel(QString(), "INTERNAL REVIEW NEXT STEPS", 0, 0, QString(), dayStart,
                                                 dayEnd, 7, 1, 0, QString(), QString(), -1, -1);
    };
    // The index is looked up for each step, since an earlier step may have moved the rows.
    const auto index = [&](const QString &uid) { return dock()->model()->indexForUID(uid); };
    // The command for the selected tasks, which the undo list records.
    const auto setReview = [&](const QString &uid, const QDate &day) {
        select(uid);
        dock()->setReviewDateForSelection(QDateTime(day, QTime(15, 0)));
    };
    // The badge runs 2, 1, 2, 2, 3, 2, 3. Completing BTODAY and undoing it goes down and up, a
    // flag changes nothing, BLATER moved to today makes three, BTODAY moved to tomorrow leaves
    // two, and the undo brings it back.
    const struct
    {
        const char *name;
        std::function<void()> change;
        int badge;
    } steps[] = {
        { "at start", [] {}, 2 },
        { "completed", [&] { map()->toggleCompletedForIndex(index("BTODAY")); }, 1 },
        { "completion undone", [&] { m_controller->undo(); }, 2 },
        { "flagged", [&] { map()->setFlaggedForItem(index("BTODAY"), true); }, 2 },
        { "date set to today", [&] { setReview("BLATER", today); }, 3 },
        { "date set to tomorrow", [&] { setReview("BTODAY", today.addDays(1)); }, 2 },
        { "date change undone", [&] { m_controller->undo(); }, 3 },
    };
    for (const auto &step : steps) {
        step.change();
        m_controller->updateAppBadge();
        // The comparison polls because the update is put off. The message is built with the
        // badge's value, so a failure names the step and the number that was shown.
        QTRY_VERIFY2_WITH_TIMEOUT(taskBar->badge() == step.badge,
                                  qPrintable(QStringLiteral("%1: %2").arg(step.name).arg(taskBar->badge())), 2000);
        QVERIFY2(taskBar->badge() == wholeCount(), step.name);
    }
    QSettings().remove("appIconBadge");
}

// Moves onto today and away from it are both needed: one raises the badge from 0 to 1 and the
// other lowers it, and undo goes the opposite way each time.
void TestMainWindow::badgeFollowsAnUndoneDate_data()
{
    QTest::addColumn<int>("fromDay");   // days from today before the date command
    QTest::addColumn<int>("toDay");
    QTest::addColumn<QString>("command"); // "menu", or a drop of the task ("one", dragged from the list)
                                          // or of a selection ("several") on the filter bar's day
    QTest::newRow("set to today") << 1 << 0 << "menu";
    QTest::newRow("moved off today") << 0 << 1 << "menu";
    QTest::newRow("dropped on today") << 1 << 0 << "one";
    QTest::newRow("dropped off today") << 0 << 1 << "one";
    QTest::newRow("selection dropped on today") << 1 << 0 << "several";
}

// The date command, its undo and its redo move the badge, with nothing else to count it again
// (the reminders and My Day follow on the same path).
void TestMainWindow::badgeFollowsAnUndoneDate()
{
    QFETCH(int, fromDay);
    QFETCH(int, toDay);
    QFETCH(QString, command);
    const auto guard = qScopeGuard([] { QSettings().remove("appIconBadge"); });
    const QDate today = QDate::currentDate();
    addDatedTaskWithBadge(today.addDays(fromDay));
    m_controller->reloadAfterSync();
    m_controller->goToProject("P1");
    QTRY_VERIFY(dock()->model()->indexForUID("DATED").isValid());
    WindowsTaskBar *taskBar = m_controller->taskBar();
    // With a single dated task in the library the badge is 1 if its day is today and otherwise 0.
    // The same rule gives the expected value after the command, the undo and the redo.
    QTRY_COMPARE(taskBar->badge(), fromDay == 0 ? 1 : 0);
    // The count the day read again asked for has run: only the command can move the badge now.
    QTest::qWait(50);
    const QDateTime day(today.addDays(toDay), QTime(15, 0));
    if (command == "menu") {
        select("DATED");
        dock()->setReviewDateForSelection(day);
    } else {
        // The drop methods expect a drag that began in this program. The scope declares one
        // carrying the task and ends with the block, so a later drop is not taken for it.
        const LocalDragOrigin::Scope ours(QStringList { "DATED" });
        // The one-task and the several-task drop go through separate methods of the map, and each
        // has to record its own undo step.
        if (command == "one")
            map()->dropItemOnSidebar(day, day, -1, -1, "DATED", "P1");
        else
            map()->dropItemListOnSidebar(day, day, -1, -1, { "DATED" }, true);
    }
    QTRY_COMPARE_WITH_TIMEOUT(taskBar->badge(), toDay == 0 ? 1 : 0, 2000);
    // updateAppBadge is not called here, unlike in badgeFollowsEachChange. The undo itself must
    // ask for the count.
    m_controller->undo();
    QTRY_COMPARE_WITH_TIMEOUT(taskBar->badge(), fromDay == 0 ? 1 : 0, 2000);
    m_controller->redo();
    QTRY_COMPARE_WITH_TIMEOUT(taskBar->badge(), toDay == 0 ? 1 : 0, 2000);
}

void TestMainWindow::menuDateShowsInTheRowAlone_data()
{
    QTest::addColumn<bool>("everything");
    QTest::newRow("project") << false;
    QTest::newRow("Everything") << true;
}

// A date chosen in the task's menu, and its undo, reach the task's row and move the badge, while
// the list is not made again: in a large library that cost a third of a second per click.
void TestMainWindow::menuDateShowsInTheRowAlone()
{
    QFETCH(bool, everything);
    const auto guard = qScopeGuard([] { QSettings().remove("appIconBadge"); });
    const QDate today = QDate::currentDate();
    addDatedTaskWithBadge(today.addDays(3));
    // A second task that the command does not touch. It must still be in the list at the end,
    // which it would be in any case after a new read, so the build counter below carries the real
    // check.
    task("BESIDE", "P1");
    m_controller->reloadAfterSync();
    if (everything)
        m_controller->goToReviewEverything();
    else
        m_controller->goToProject("P1");
    QTRY_VERIFY(dock()->model()->indexForUID("DATED").isValid());
    WindowsTaskBar *taskBar = m_controller->taskBar();
    QTRY_COMPARE(taskBar->badge(), 0);
    select("DATED");
    QTest::qWait(50);
    // The row the list shows: its nodes are read from it.
    const auto shown = [&] {
        // Reads the date through the column number of the field, fetching the index afresh on
        // every call, as an index kept across a change of the model would not be reliable.
        const QModelIndex row = dock()->model()->indexForUID("DATED");
        return row.siblingAtColumn(ActionModel::getColumnForFieldName("review_dt")).data().toString();
    };
    const QString before = shown();
    QVERIFY(!before.isEmpty());
    // Taken once the list is up. Each time the map makes its list again this number grows, so an
    // unchanged value after command and undo proves that only the row was touched.
    const quint64 builds = map()->taskmapBuilds();

    // Today at 11 PM, as the menu's Set Next Review offers it.
    std::unique_ptr<QMenu> menu(map()->createContextMenuForIndex(dock()->model()->indexForUID("DATED")));
    QAction *entry = nullptr;
    // The menu may be null, in which case the loop runs over an empty list and the check after it
    // reports the missing entry. The actions are searched through all submenus.
    for (QAction *action : menu ? menu->findChildren<QAction *>() : QList<QAction *>()) {
        // The entry is found by its data and not by its label: a day offset of 0 and the hour 23.
        if (action->data().toString() == QLatin1String("0:23"))
            entry = action;
    }
    QVERIFY(entry);
    entry->trigger();
    // The stored value is converted to local time before it is compared, because the menu's hour
    // is meant in local time while the database keeps the offset form.
    QCOMPARE(XAHelper::sqlStringToDateTime(valueOf("DATED", "review_dt")).toLocalTime(),
             QDateTime(today, QTime(23, 0)));
    QTRY_COMPARE(taskBar->badge(), 1);
    QTRY_VERIFY(shown() != before);
    // A rebuild could come late from the event loop, so it is given time to happen before the
    // counter is compared.
    QTest::qWait(100);
    QCOMPARE(map()->taskmapBuilds(), builds);

    m_controller->undo();
    QTRY_COMPARE_WITH_TIMEOUT(taskBar->badge(), 0, 2000);
    QTRY_COMPARE(shown(), before);
    QTest::qWait(100);
    QCOMPARE(map()->taskmapBuilds(), builds);
    QVERIFY(dock()->model()->indexForUID("BESIDE").isValid());
}

// Everything shows the moved task where it was, with its new project, without reading the list
// again; a project's list lets it go.
void TestMainWindow::moveKeepsTheRowWhereTheListIsNotByProject()
{
    task("MOVED", "P1");
    task("STAYS", "P1");
    m_controller->goToReviewEverything();
    QTRY_VERIFY(dock()->model()->indexForUID("MOVED").isValid());
    ActionModel *everything = dock()->model();
    // Together with the comparison of the model pointer this rules out both ways of reading again:
    // a new model, and a reset of the same one.
    QSignalSpy reset(everything, &QAbstractItemModel::modelReset);
    map()->moveAIItemToAIProject("MOVED", "P2", "P1");
    QTRY_COMPARE(valueOf("MOVED", "aiprojects_uid"), QString("P2"));
    QTest::qWait(20);
    QCOMPARE(dock()->model(), everything);
    QCOMPARE(reset.count(), 0);
    // Column 3 of the model holds the uid of the task's project, and it has to show the new one
    // although the row itself stayed.
    QCOMPARE(everything->indexForUID("MOVED").siblingAtColumn(3).data().toString(), QString("P2"));

    // The counterpart: here the list is a project, so the task moved to P1 no longer belongs in it
    // and its row must disappear.
    m_controller->goToProject("P2");
    QTRY_VERIFY(dock()->model()->indexForUID("MOVED").isValid());
    map()->moveAIItemToAIProject("MOVED", "P1", "P2");
    QTRY_COMPARE(valueOf("MOVED", "aiprojects_uid"), QString("P1"));
    QTRY_VERIFY(!dock()->model()->indexForUID("MOVED").isValid());
}

// An answer of 1 confirms and 0 declines. The asked column states whether a question is expected
// at all, so a row with 0 and no question shows that the file opens without one.
void TestMainWindow::openAttachment_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("opened");   // "file", a URL, or "" for nothing

    // Stored names may be paths of any system or climb out with dots. For the check only the last
    // part matters: the copy must always end up directly in the viewer folder.
    QTest::newRow("plain file") << "FILE" << "report.pdf" << 0 << false << "file";
    QTest::newRow("climbing name") << "FILE" << "../../../../etc/evil.txt" << 0 << false << "file";
    QTest::newRow("absolute name") << "FILE" << "/tmp/abs/evil.png" << 0 << false << "file";
    QTest::newRow("windows path") << "FILE" << "C:\\Users\\x\\..\\..\\boot.ini" << 1 << true << "file";
    QTest::newRow("file url") << "FILE" << "file:///home/someone/notes.txt" << 0 << false << "file";
    // Scripts, programs, archives, launchers, web pages, SVG pictures and names without an
    // extension bring up a question. Documents, pictures, sound and video in the rows above and
    // below open at once.
    QTest::newRow("script declined") << "FILE" << "setup.sh" << 0 << true << "";
    QTest::newRow("program declined") << "FILE" << "../run.exe" << 0 << true << "";
    QTest::newRow("program confirmed") << "FILE" << "tool.bat" << 1 << true << "file";
    QTest::newRow("picture") << "FILE" << "C:\\Pictures\\venue.JPG" << 0 << false << "file";
    QTest::newRow("sound") << "FILE" << "/home/me/memo.mp3" << 0 << false << "file";
    QTest::newRow("video") << "FILE" << "/home/me/walkthrough.mp4" << 0 << false << "file";
    QTest::newRow("office document") << "FILE" << "/home/me/budget.xlsx" << 0 << false << "file";
    QTest::newRow("colon in the name") << "FILE" << "C:\\docs\\a:b.pdf" << 0 << false << "file";
    QTest::newRow("archive declined") << "FILE" << "/home/me/backup.zip" << 0 << true << "";
    QTest::newRow("web page confirmed") << "FILE" << "/home/me/page.html" << 1 << true << "file";
    QTest::newRow("launcher declined") << "FILE" << "/home/me/start.desktop" << 0 << true << "";
    QTest::newRow("picture with script declined") << "FILE" << "/home/me/logo.svg" << 0 << true << "";
    QTest::newRow("no extension declined") << "FILE" << "/home/me/README" << 0 << true << "";
    QTest::newRow("web link") << "URL" << "https://example.com/page" << 0 << false << "https://example.com/page";
    QTest::newRow("web link in capitals") << "URL" << "HTTPS://EXAMPLE.COM/" << 0 << false << "https://example.com/";
    QTest::newRow("mail link") << "URL" << "mailto:someone@example.com" << 0 << false << "mailto:someone@example.com";
    // Links are opened only for some schemes. Script and calendar links reach no handler, and the
    // user gets a message in place of the page.
    QTest::newRow("script link") << "URL" << "javascript:alert(1)" << 0 << false << "";
    QTest::newRow("calendar link") << "URL" << "ical://event/1" << 0 << false << "";
}

void TestMainWindow::openAttachment()
{
    QFETCH(QString, type);
    QFETCH(QString, link);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, opened);
    task("T1", "P1");
    QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('A1', 'T1', ?, ?, ?)",
                { link, type, QString::fromLatin1(QByteArray("payload").toBase64()) }));
    m_controller->goToProject("P1");
    // The answer has to be set before the call, as the question is asked and answered inside it.
    m_answer = answer;
    m_controller->openViewerForAttachment("A1");
    QCOMPARE(!m_asked.isEmpty(), asked);
    // A link that is not opened says so (on the event loop), instead of a click that does nothing.
    const auto told = [this] {
        // Searches all recorded dialogs, because the message about the link need not be the first
        // one.
        return std::any_of(m_asked.cbegin(), m_asked.cend(),
                           [](const XAQMLHelper::DialogTexts &texts) { return texts.title == "The link was not opened."; });
    };
    // The message about an unopened link is sent through the event loop, so the queue is worked
    // off before the test looks for it.
    QCoreApplication::processEvents();
    QCOMPARE(told(), type == "URL" && opened.isEmpty());
    // Resolved to its real path, so the comparison with the opened file's own canonical path does
    // not fail over a symbolic link in between.
    const QString folder = QDir(MainWindowQMLIntegrated::viewerFolderPath()).canonicalPath();
    if (asked) {
        // The question names the file (a bare stored name gets a made one) and its type.
        const QString text = m_asked.first().text + m_asked.first().informativeText;
        const QString base = link.section(QRegularExpression("[/\\\\]"), -1);
        // A stored path must be named by its last part, so C:\Users\x\..\..\boot.ini has to give
        // boot.ini. For a bare name the copy's name is made up, so only the extension can be
        // expected in the text.
        QVERIFY2(text.contains(link.contains(QRegularExpression("[/\\\\]")) ? base : "." + QFileInfo(base).suffix()),
                 qPrintable(text));
        QVERIFY2(text.contains("type"), qPrintable(text));
    }
    if (opened.isEmpty()) {
        QVERIFY(m_sink.urls.isEmpty());
    } else if (opened == "file") {
        QCOMPARE(m_sink.urls.size(), 1);
        const QFileInfo file(m_sink.urls.first().toLocalFile());
        QVERIFY(file.exists());
        QCOMPARE(file.canonicalPath(), folder);
        // Colons, double dots and backslashes are all legal in a Linux file name, so their absence
        // shows that the name was cleaned and did not just fail to be used as a path.
        QVERIFY2(!file.fileName().contains(':') && !file.fileName().contains("..")
                     && !file.fileName().contains('\\'), qPrintable(file.fileName()));
        QFile written(file.filePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("payload"));
        // The folder holds copies of the user's attachments, so its owner can read it and other
        // users of the machine cannot.
        QVERIFY(QFileInfo(folder).permissions() & QFileDevice::ReadOwner);
        QVERIFY(!(QFileInfo(folder).permissions() & QFileDevice::ReadOther));
    } else {
        QCOMPARE(m_sink.urls.size(), 1);
        // QUrl writes scheme and host in lower case, so the link given in capitals comes back
        // changed. Both sides are lowered to keep this out of the comparison.
        QCOMPARE(m_sink.urls.first().toString().toLower(), opened.toLower());
    }
    // Nothing is ever written outside the private folder.
    QVERIFY(!QFileInfo::exists("/tmp/abs/evil.png"));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath("../run.exe")));
}

void TestMainWindow::saveAttachmentsOfSelectionStayInTheFolder()
{
    task("T1", "P1");
    int n = 0;
    // A name that climbs, an absolute one and one with folders. Each has to be cut to its last
    // part: escape.txt, passwd and name.png.
    for (const char *link : { "../../escape.txt", "/etc/passwd", "sub/dir/name.png" })
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, 'T1', ?, 'FILE', ?)",
                    { QString("A%1").arg(++n), link, QString::fromLatin1(QByteArray("x").toBase64()) }));
    m_controller->goToProject("P1");
    select("T1");
    QTemporaryDir base;
    // The target lies one level inside the temporary folder, so a name that climbed out by one
    // step would land in base, where the test can see it.
    const QString dir = base.filePath("out");
    QVERIFY(QDir().mkpath(dir));
    m_controller->_saveAttachmentsForSelectionWithPath(dir);
    // The count of 3 proves that nothing was dropped, the empty list for the folder above that
    // nothing was written beside it.
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 3);
    QCOMPARE(QDir(base.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("Attachments saved"));
}

void TestMainWindow::saveAttachmentsOfSelectionOnAFullDisk()
{
    openTaskWithAttachment();
    select("T1");
    QTemporaryDir dir;
    {
        // The limit holds only inside this block. It must be gone before the checks, since Qt
        // Test's own output could otherwise be cut off too.
        FullDisk full;
        m_controller->_saveAttachmentsForSelectionWithPath(dir.path());
    }
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("Error saving attachments"));
    // The cut-off file does not stay to pass for the attachment.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// Every row of the kind "ok" starts with a file notes.txt of the user's own in the folder. The
// last column therefore lists it as well, and it must never be replaced by an attachment of that
// name.
void TestMainWindow::saveAttachmentsOfSelectionTellsWhatWasSaved_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("folder");   // "ok", or "file" for a file standing where the folder should be
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informs");  // part of the informative text; %1 is the folder
    QTest::addColumn<QStringList>("files"); // in the folder afterwards

    // 300 letters and the extension exceed the 255 bytes that common Linux file systems allow for
    // a name, so creating the file fails whatever the user's rights are.
    const QString longName = "/x/" + QString(300, 'a') + ".txt";
    QTest::newRow("all saved, a name climbing out kept inside")
        << QStringList { "../../escape.txt", "file:///C:/Docs/report.final.pdf" } << "ok" << "Attachments saved"
        << "%1" << QStringList { "escape.txt", "notes.txt", "report.final.pdf" };
    // The name is taken, so the attachment gets a number before its extension. Both the old file
    // and notes (0).txt have to be there afterwards.
    QTest::newRow("an existing file is kept, the attachment takes a free name")
        << QStringList { "/docs/notes.txt" } << "ok" << "Attachments saved" << "%1"
        << QStringList { "notes (0).txt", "notes.txt" };
    QTest::newRow("some saved: a name the folder cannot take")
        << QStringList { "/docs/notes.txt", longName } << "ok" << "Some attachments were not saved"
        << "1 of 2 attachments were saved in %1" << QStringList { "notes (0).txt", "notes.txt" };
    QTest::newRow("none saved: a name the folder cannot take")
        << QStringList { longName } << "ok" << "Error saving attachments" << "No attachment could be saved in %1"
        << QStringList { "notes.txt" };
    // A folder that cannot be written; a file in its place refuses root too.
    QTest::newRow("none saved: the folder cannot be written")
        << QStringList { "/docs/notes.txt", "/docs/plan.pdf" } << "file" << "Error saving attachments"
        << "No attachment could be saved in %1" << QStringList();
    QTest::newRow("nothing to save") << QStringList() << "ok" << "No attachments to save"
                                     << "nothing was saved in %1" << QStringList { "notes.txt" };
}

// The in-program folder picker's answer tells what reached the folder, naming it.
void TestMainWindow::saveAttachmentsOfSelectionTellsWhatWasSaved()
{
    QFETCH(QStringList, links);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(QString, informs);
    QFETCH(QStringList, files);
    task("T1", "P1");
    // The uids are numbered from A0 in the order of the links. With no links nothing is inserted,
    // which is the row where there is nothing to save.
    for (int i = 0; i < links.size(); ++i)
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, 'T1', ?, 'FILE', ?)",
                    { QString("A%1").arg(i), links.at(i), QString::fromLatin1(QByteArray("new").toBase64()) }));
    m_controller->goToProject("P1");
    select("T1");
    QTemporaryDir base;
    const QString dir = base.filePath("out");
    if (folder == "file") {
        // An empty file of the folder's name is created and closed at the end of the branch. No
        // file can be made below it, so every save has to fail.
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(dir));
        // Holds "old" while the attachments hold "new", so the content read at the end tells
        // whether the user's file was overwritten.
        QFile existing(QDir(dir).filePath("notes.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
    }
    m_controller->_saveAttachmentsForSelectionWithPath(dir);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, text);
    // The folder is expected in the form the system shows it to users, so the same conversion is
    // applied to the expected text.
    QVERIFY2(m_asked.first().informativeText.contains(informs.arg(QDir::toNativeSeparators(dir))),
             qPrintable(m_asked.first().informativeText));
    if (folder != "file") {
        // Sorted by name, as the table lists them; "notes (0).txt" comes before "notes.txt"
        // because a blank sorts before a dot.
        QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), files);
        QFile existing(QDir(dir).filePath("notes.txt"));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("old"));
    }
    // Nothing lands beside the folder.
    QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "out" });
}

// Both ways into the command are tried because they ask for the folder at different moments; the
// unreadable table has to be noticed in each.
void TestMainWindow::saveAttachmentsOfSelectionUnread_data()
{
    QTest::addColumn<bool>("picked"); // the folder comes with the command (the in-program picker)
    QTest::newRow("from the menu") << false;
    QTest::newRow("in the folder picked") << true;
}

// The selected tasks' attachments cannot be read: the command says so instead of doing nothing or
// telling that there are none.
void TestMainWindow::saveAttachmentsOfSelectionUnread()
{
    QFETCH(bool, picked);
    openTaskWithAttachment();
    select("T1");
    QTemporaryDir dir;
    {
        // While this object lives, reading that column of the attachments is refused. The task was
        // selected before, so only the command meets the refusal.
        const RefusedRead refused("aiattachments", "itemuid");
        if (picked)
            m_controller->_saveAttachmentsForSelectionWithPath(dir.path());
        else
            m_controller->saveAttachmentsForSelection();
    }
    // Exactly one message, and not the one about having no attachments: an empty result and a
    // failed read must be kept apart.
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("The attachments could not be read."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestMainWindow::openAttachmentThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("full disk") << "full";
    QTest::newRow("a file where the viewer folder goes") << "file";
}

// The copy an attachment is opened from cannot be written: the user is told, nothing is opened.
void TestMainWindow::openAttachmentThatCannotBeWritten()
{
    QFETCH(QString, cause);
    openTaskWithAttachment();
    const QString folder = MainWindowQMLIntegrated::viewerFolderPath();
    // Starts from a state without the folder, which earlier tests may have created. Only then can
    // a plain file take its place, and only then is a copy found in it afterwards one of this
    // test.
    MainWindowQMLIntegrated::removeViewerFolder();
    // Only the parent is created. The folder itself is left to the program, or to the blocking
    // file in the second row.
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    // Takes the blocking file away, or later tests could not open any attachment. In the other row
    // the path is a folder, which QFile::remove leaves as it is.
    const auto removeBlocker = qScopeGuard([folder] { QFile::remove(folder); });
    if (cause == "file") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    {
        // The limit is made only for the full-disk row; a null pointer leaves the other row with
        // normal writing.
        std::unique_ptr<FullDisk> full(cause == "full" ? new FullDisk : nullptr);
        m_controller->openViewerForAttachment("A1");
    }
    QVERIFY(m_sink.urls.isEmpty());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("The attachment could not be opened"));
    QVERIFY2(m_asked.first().informativeText.contains(QDir::toNativeSeparators(folder)),
             qPrintable(m_asked.first().informativeText));
    // A copy cut off after a few bytes must be removed again, or it might be taken for the
    // attachment later.
    if (cause == "full")
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

    // An attachment gone meanwhile (a sync removed it) opens nothing, and the user learns it is gone.
    m_asked.clear();
    // No attachment A2 was ever written, which is the same to the program as one removed a moment
    // before.
    m_controller->openViewerForAttachment("A2");
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("The attachment could not be opened"));
    QVERIFY(m_sink.urls.isEmpty());
}

// Names the user sees must not give away folders, so a path from Windows or a file URL has to be
// reduced to its last part. Without a tile the program has no name left and speaks of the
// attachment in general.
void TestMainWindow::openAttachmentThatIsGone_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("shown");   // its tile still in the inspector
    QTest::addColumn<QString>("named");
    QTest::newRow("stored file name") << "notes.txt" << true << "\"notes.txt\"";
    QTest::newRow("path of another machine") << "C:\\Users\\someone\\Documents\\plan.pdf" << true << "\"plan.pdf\"";
    QTest::newRow("file url") << "file:///home/someone/memo.txt" << true << "\"memo.txt\"";
    QTest::newRow("no tile shown") << "notes.txt" << false << "The attachment is";
}

// An attachment removed after its tile was shown (by a sync, or by the user elsewhere) opens
// nothing; the user is told by its name, never a folder, and the tile goes.
void TestMainWindow::openAttachmentThatIsGone()
{
    QFETCH(QString, link);
    QFETCH(bool, shown);
    QFETCH(QString, named);
    task("T1", "P1");
    QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('A1', 'T1', ?, 'FILE', ?)",
                { link, QString::fromLatin1(QByteArray("payload").toBase64()) }));
    m_controller->goToProject("P1");
    select("T1");
    // Reading the attachments now is what puts the tile on show, and with it the name that the
    // message can use after the row is gone.
    QCOMPARE(map()->attachmentModel("T1").size(), 1);
    QVERIFY(run("delete from aiattachments where uid='A1'"));
    // Reading once more after the delete takes the tile away, so in this row nothing remembers the
    // name.
    if (!shown)
        QCOMPARE(map()->attachmentModel("T1").size(), 0);
    m_controller->openViewerForAttachment("A1");
    QVERIFY(m_sink.urls.isEmpty());
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("The attachment could not be opened"));
    const QString told = m_asked.first().informativeText;
    QVERIFY2(told.startsWith(named), qPrintable(told));
    // The links in the table contain a folder named someone, so that word and both kinds of slash
    // serve as signs that more than the file's name came through.
    QVERIFY2(!told.contains("someone") && !told.contains('/') && !told.contains('\\'), qPrintable(told));
}

// The row with a file on a full disk is the critical one: the user's old file must survive a save
// that breaks off halfway.
void TestMainWindow::saveOneAttachment_data()
{
    QTest::addColumn<QString>("target");   // what is at the chosen path: nothing, a file or a folder
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("saved");
    QTest::newRow("new file") << "nothing" << false << true;
    QTest::newRow("over a file") << "file" << false << true;
    QTest::newRow("over a folder") << "folder" << false << false;
    QTest::newRow("over a file on a full disk") << "file" << true << false;
}

void TestMainWindow::saveOneAttachment()
{
    QFETCH(QString, target);
    QFETCH(bool, fullDisk);
    QFETCH(bool, saved);
    openTaskWithAttachment();
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.txt");
    if (target == "file") {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    } else if (target == "folder") {
        QVERIFY(QDir().mkpath(path));
    }

    bool result;
    {
        // Only the save runs under the limit. The old file was written before, and the checks
        // after it run with normal limits again.
        std::unique_ptr<FullDisk> full(fullDisk ? new FullDisk : nullptr);
        result = m_controller->saveAttachmentToFile("A1", path);
    }
    QCOMPARE(result, saved);
    if (saved) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("payload"));
        // After a successful save the folder is opened, not the file, and no dialog appears.
        QCOMPARE(m_sink.urls, QList<QUrl>({ QUrl::fromLocalFile(dir.path()) }));
        QVERIFY(m_asked.isEmpty());
    } else {
        // A failed save says so and shows no folder; what was there stays as it was.
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().text, QString("Error saving attachment"));
        QVERIFY(m_sink.urls.isEmpty());
        // Hidden files are listed too, so a temporary file left behind by the failed save would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { "copy.txt" });
        if (target == "folder") {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
        }
    }
}

void TestMainWindow::commentWindowAcrossAReload()
{
    task("T1", "P1");
    task("T2", "P2");
    m_controller->goToProject("P1");
    m_controller->showCommentInspector("T1");
    m_controller->showCommentInspector("T2");
    // Guarded pointers, because the windows are deleted by the controller and the test's last
    // check is that both are gone.
    QPointer<AICommentInspector> one = m_controller->commentInspectorForUID("T1");
    QPointer<AICommentInspector> two = m_controller->commentInspectorForUID("T2");
    QVERIFY(one && two);
    QVERIFY(one->isVisible());
    QCOMPARE(one->model(), dock()->model());
    // An edit the scene names for another item is not taken for this one.
    one->cachedCommentChanged("T2", "<b>lost</b>");
    QVERIFY(!one->hasPendingEdit());
    // The form with a uid is accepted because it names this window's own task. The edit is only
    // kept in the window for now; it reaches the database at the save further down.
    one->cachedCommentChanged("T1", "<b>kept</b>");

    // A second request for the same record raises the window it has.
    m_controller->showCommentInspector("T1");
    // The same window must come back with its unsaved edit, so asking again neither opens a second
    // one nor loads the stored note over what was typed.
    QCOMPARE(m_controller->commentInspectorForUID("T1"), one.data());
    QCOMPARE(one->comment(), QString("<b>kept</b>"));

    // The reload replaces the model: the window of a task in the new list follows at once, the
    // other keeps its model until that is released and then takes the current one.
    QPointer<ActionModel> old = dock()->model();
    m_controller->goToProject("P2");
    // T2 belongs to P2, the list now loaded, so its window takes the new model immediately. T1 is
    // not in that list, and its window is checked only after the old model has gone.
    QCOMPARE(two->model(), dock()->model());
    QTRY_VERIFY(!old);
    // The model was deleted under the open window. It must have moved on to the current one, or
    // the save below would work through a dead pointer.
    QVERIFY(one->model());
    QCOMPARE(one->model(), dock()->model());
    QVERIFY(one->saveCachedUpdate());
    QCOMPARE(valueOf("T1", "comment"), QString("<b>kept</b>"));
    // The value 1 in this column goes with a note stored as rich text, the same mark that
    // inPlaceEditorSave expects.
    QCOMPARE(valueOf("T1", "delegatedto"), QString("1"));
    m_controller->closeAllCommentInspectors();
    QVERIFY(!one && !two);
}

void TestMainWindow::closingACommentWindowSavesItsEdit()
{
    task("T1", "P1");
    m_controller->goToProject("P1");
    m_controller->showCommentInspector("T1");
    QPointer<AICommentInspector> window = m_controller->commentInspectorForUID("T1");
    // The form without a uid means the window's own item. Nothing is written yet, so the stored
    // note checked below can only come from the close.
    window->cachedCommentChanged("pending");
    emit window->closeRequested("T1");
    QCOMPARE(valueOf("T1", "comment"), QString("pending"));
    QVERIFY(!m_controller->commentInspectorForUID("T1"));
    // The controller forgets the window at once but deletes it later, since the close signal is
    // still being sent from inside it. Deleting it there would pull the object away under its own
    // call.
    QVERIFY(window);
    QTRY_VERIFY(!window);
}

// The note is written only if the editor names the record it was opened for, has a text, and does
// not say that the user left it unchanged. The rows break one of these conditions at a time, and
// then note and mark must stay as stored.
void TestMainWindow::inPlaceEditorSave_data()
{
    QTest::addColumn<bool>("hasEditor");
    QTest::addColumn<QString>("editorUID");
    QTest::addColumn<QVariant>("editorText");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("mark");
    // The scene's mark of a user's change; invalid: an editor that has none.
    QTest::addColumn<QVariant>("editedByUser");

    QTest::newRow("edited note is written with the rich-text mark") << true << "T1" << QVariant("<p>new</p>")
                                                                    << "<p>new</p>" << "1" << QVariant();
    QTest::newRow("editor without a text property writes nothing") << true << "T1" << QVariant() << "stored note"
                                                                   << "" << QVariant();
    QTest::newRow("editor of another record writes nothing") << true << "T2" << QVariant("<p>new</p>")
                                                             << "stored note" << "" << QVariant();
    QTest::newRow("no editor loaded writes nothing") << false << "" << QVariant() << "stored note" << "" << QVariant();
    QTest::newRow("note changed by the user is written") << true << "T1" << QVariant("<p>new</p>") << "<p>new</p>"
                                                         << "1" << QVariant(true);
    // All its text deleted, the editor still holds markup: that is no note, or the list kept its mark.
    QTest::newRow("note emptied by the user is no note")
        << true << "T1"
        << QVariant("<html><head><style type=\"text/css\">p { white-space: pre-wrap; }</style></head>"
                    "<body><p style=\"-qt-paragraph-type:empty;\"><br /></p></body></html>")
        << "" << "1" << QVariant(true);
    // The editor's HTML of the stored plain note: only shown, it is not written back.
    QTest::newRow("note only shown is not rewritten") << true << "T1" << QVariant("<p>stored note</p>")
                                                      << "stored note" << "" << QVariant(false);
}

void TestMainWindow::inPlaceEditorSave()
{
    QFETCH(bool, hasEditor);
    QFETCH(QString, editorUID);
    QFETCH(QVariant, editorText);
    QFETCH(QString, stored);
    QFETCH(QString, mark);
    QFETCH(QVariant, editedByUser);
    task("T1", "P1", QString(), "comment", "stored note");
    task("T2", "P1");
    m_controller->goToProject("P1");
    // Stands for the QML loader that holds the editor. The controller finds it by object name
    // below the root object and reads the editor from its item property. As a local object with a
    // parent it leaves that parent when it is destroyed.
    QObject loader(m_controller->rootObject());
    loader.setObjectName("applicationCommentInspector_");
    QObject editor;
    // Without an item property the loader looks as if nothing had been loaded, which is the row
    // with no editor.
    if (hasEditor)
        loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
    m_controller->loadAppCommentInspector("T1", 0);
    // What the editor holds when it is closed.
    if (hasEditor) {
        // Set after the load, so these values stand for the state of the editor at closing time
        // and replace whatever opening it put there.
        editor.setProperty("itemUID", editorUID);
        editor.setProperty("itemType", 0);
        // The property is left out altogether for an invalid value. An editor without a text is
        // something else than one with an empty text, which would be a note the user cleared.
        if (editorText.isValid())
            editor.setProperty("itemComment", editorText);
        if (editedByUser.isValid())
            editor.setProperty("itemEdited", editedByUser);
    }
    // A reload between opening and saving: the note is written by uid, not through the old model.
    m_controller->goToProject("P1");
    m_controller->hideCommentInspector();
    // Hiding finishes on the event loop, so a write that comes late is caught as well before the
    // stored note is read.
    QTest::qWait(10);
    QCOMPARE(valueOf("T1", "comment"), stored);
    QCOMPARE(valueOf("T1", "delegatedto"), mark);
}

// A note whose tables would make more cells than a sane table has froze the editor: it is shown
// without its tables, only shown, and says so; what the editor holds is not written back.
void TestMainWindow::inPlaceEditorOnlyShowsOversizedTables()
{
    // One cell spans 2000 columns and 40 more rows follow, so the 41 rows make a grid of 82,000
    // cells out of a very short text. That is why the length of the note cannot be the test for
    // it.
    const QString note = "<table><tr><td colspan=\"2000\">wide</td></tr>" + QString("<tr><td>row</td></tr>").repeated(40)
        + "</table>";
    task("T1", "P1", QString(), "comment", note);
    m_controller->goToProject("P1");
    QObject loader(m_controller->rootObject());
    loader.setObjectName("applicationCommentInspector_");
    QObject editor;
    loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
    m_controller->loadAppCommentInspector("T1", 0);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("This note is shown without its tables."));
    QVERIFY(editor.property("itemIsReadOnly").toBool());
    editor.setProperty("itemUID", "T1");
    editor.setProperty("itemType", 0);
    editor.setProperty("itemComment", "<p>wide row</p>");
    // The editor even claims that the user changed the note. The read-only state has to win, or
    // the shortened text would replace the tables in the library.
    editor.setProperty("itemEdited", true);
    m_controller->hideCommentInspector();
    QTest::qWait(10);
    QCOMPARE(valueOf("T1", "comment"), note);
}

// Both objects belong to the caller and must live until the note has been closed. Loading comes
// first because it prepares the editor; the uid, type and text set afterwards are what the
// controller finds when it closes. Type 0 is a task, 1 a project, 2 a context.
void TestMainWindow::typeInPlaceNote(QObject &loader, QObject &editor, const QString &uid, int type)
{
    loader.setObjectName("applicationCommentInspector_");
    loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
    m_controller->loadAppCommentInspector(uid, type);
    editor.setProperty("itemUID", uid);
    editor.setProperty("itemType", type);
    editor.setProperty("itemComment", "typed here");
    editor.setProperty("itemEdited", true);
}

// The three kinds of item lie in three tables and are written by different statements, so each has
// to notice for itself that its update met no row.
void TestMainWindow::inPlaceNoteOfAnItemRemovedForGoodStaysOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("table");
    QTest::newRow("task") << 0 << "T1" << "aiitems";
    QTest::newRow("project") << 1 << "PGONE" << "aiprojects";
    QTest::newRow("context") << 2 << "CGONE" << "aicontexts";
}

// The item went for good while its note was typed in the editor inside the window: the write
// changed no row. The user is told and the editor stays with the text; closed again, it goes.
void TestMainWindow::inPlaceNoteOfAnItemRemovedForGoodStaysOnce()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(QString, table);
    // The editors closed by the tests before are unloaded first.
    QTest::qWait(100);
    task("T1", "P1", QString(), "comment", "stored note");
    // These rows go into tables that init does not empty, hence the guard that removes them. Both
    // are inserted in each row of the test, whichever kind is being tried.
    QVERIFY(run("insert into aiprojects (uid, name, comment, deleted_flag) values ('PGONE', 'Gone', 'stored note', 1)"));
    QVERIFY(run("insert into aicontexts (uid, subject, comment, deleted_flag) values ('CGONE', 'Gone', 'stored note', 0)"));
    const auto cleanup = qScopeGuard([] {
        run("delete from aiprojects where uid='PGONE'");
        run("delete from aicontexts where uid='CGONE'");
    });
    m_controller->goToProject("P1");
    QObject loader(m_controller->rootObject());
    QObject editor;
    typeInPlaceNote(loader, editor, uid, type);
    // The row is removed outright and not flagged as deleted. The later update then succeeds as a
    // statement but changes nothing, which only the number of changed rows reveals.
    QVERIFY(run("delete from " + table + " where uid=?", { uid }));
    const QString ofItem = QStringLiteral("uid='%1'").arg(uid);
    // Taken after the delete and before the close. A note that was not stored must not leave an
    // entry in the change log, which would announce a change that never happened.
    const int logBefore = TestDatabase::count("aisynclog", ofItem);

    m_controller->hideCommentInspector();
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The note was not saved."));
    // The editor could still be closed late from the event loop. Only after this wait does the
    // remaining uid show that it really stayed open.
    QTest::qWait(50);
    QCOMPARE(m_controller->inplaceCommentUID(), uid);
    QCOMPARE(TestDatabase::count("aisynclog", ofItem), logBefore);

    // The second close gives the text up without another message, so the user is not held in an
    // editor that can never be saved.
    m_controller->hideCommentInspector();
    QTRY_VERIFY(m_controller->inplaceCommentUID().isEmpty());
    QCOMPARE(m_asked.size(), 1);
}

// The last column decides what the second attempt meets: a database that takes the note again, or
// one that refuses it once more and has to be reported a second time.
void TestMainWindow::inPlaceNoteTheDatabaseRefusesStaysOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("takenLater");
    QTest::newRow("task, taken at the next close") << 0 << "T1" << "aiitems" << true;
    QTest::newRow("task, refused again") << 0 << "T1" << "aiitems" << false;
    QTest::newRow("project, taken at the next close") << 1 << "PNOTE" << "aiprojects" << true;
    QTest::newRow("context, refused again") << 2 << "CNOTE" << "aicontexts" << false;
}

// The database does not take the note typed in the editor inside the window (locked by another
// program, a full disk): the user is told and the editor stays with the text. Closed again, the
// note is tried once more and the editor goes, the note saved or, refused again and told, let go.
void TestMainWindow::inPlaceNoteTheDatabaseRefusesStaysOnce()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(QString, table);
    QFETCH(bool, takenLater);
    // The editors closed by the tests before are unloaded first.
    QTest::qWait(100);
    task("T1", "P1", QString(), "comment", "stored note");
    QVERIFY(run("insert into aiprojects (uid, name, comment) values ('PNOTE', 'Noted', 'stored note')"));
    QVERIFY(run("insert into aicontexts (uid, subject, comment) values ('CNOTE', 'Noted', 'stored note')"));
    // The trigger is dropped first, and in every case. Left in place it would refuse all later
    // updates of that table, in this test and in those after it.
    const auto cleanup = qScopeGuard([] {
        run("drop trigger if exists refuse");
        run("delete from aiprojects where uid='PNOTE'");
        run("delete from aicontexts where uid='CNOTE'");
    });
    m_controller->goToProject("P1");
    QObject loader(m_controller->rootObject());
    QObject editor;
    typeInPlaceNote(loader, editor, uid, type);
    // Aborts each update of the table, which looks to the program like a database that will not
    // write, while reading still works. It is created after the note was opened, so opening is not
    // affected.
    QVERIFY(run("create trigger refuse before update on " + table + " begin select raise(abort, 'refused'); end"));
    const QString select = "select comment from " + table + " where uid=?";

    m_controller->hideCommentInspector();
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The change could not be saved."));
    QTest::qWait(50);
    QCOMPARE(m_controller->inplaceCommentUID(), uid);
    // The old note must still be stored and the typed text still be in the editor; between the two
    // closes neither may be lost.
    QCOMPARE(TestDatabase::value(select, { uid }).toString(), QString("stored note"));

    if (takenLater)
        QVERIFY(run("drop trigger refuse"));
    m_controller->hideCommentInspector();
    QTRY_VERIFY(m_controller->inplaceCommentUID().isEmpty());
    // A note that is taken at the second try brings no further message, so there is still one; a
    // second refusal makes two.
    QCOMPARE(m_asked.size(), takenLater ? 1 : 2);
    // Compared by a part of the text, since the stored note may carry markup around what was
    // typed.
    QVERIFY(TestDatabase::value(select, { uid }).toString().contains(takenLater ? "typed here" : "stored note"));
}

void TestMainWindow::viewerFolderIsRemovedAtTheNextStart()
{
    const QString folder = MainWindowQMLIntegrated::viewerFolderPath();
    QVERIFY(QDir().mkpath(folder));
    QFile left(folder + "/left-over.txt");
    QVERIFY(left.open(QIODevice::WriteOnly));
    // Closed before the controller is made, so that an open handle plays no part in the removal.
    left.close();
    {
        // A second controller stands for the next start of the program. Making it must be enough
        // to remove the folder with the file in it, before anything is opened.
        MainWindowQMLIntegrated next;
        QVERIFY(!QFileInfo::exists(folder));
    }
}

// The title is the text up to the first line break. A note is made only if there is more than one
// line, and it then holds the whole text, first line included, as HTML.
void TestMainWindow::pastedTaskTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");

    QTest::newRow("one line") << "Buy milk" << "" << "Buy milk" << "";
    QTest::newRow("two lines") << "First line\nsecond one" << "" << "First line" << "First&nbsp;line<br>second&nbsp;one";
    QTest::newRow("plain text is escaped") << "Tags <b>&\n<script>x</script>" << "" << "Tags <b>&"
                                           << "Tags&nbsp;&lt;b&gt;&amp;<br>&lt;script&gt;x&lt;/script&gt;";
    // A break at the very beginning would give an empty title, so the text is taken whole as the
    // title and no note is made.
    QTest::newRow("leading line break") << "\nrest" << "" << "\nrest" << "";
    QTest::newRow("html with <br />") << "" << "<b>Head</b><br />body" << "Head" << "<p><b>Head</b><br />body</p>";
    // Style, script, image and link target are dropped, while paragraph, line break and bold stay
    // and the link's text is underlined. What is stored can therefore load nothing from the web
    // when the note is shown.
    QTest::newRow("web page keeps its formatting only")
        << "" << "<style>p { background: url(http://example.com/t.png) }</style><p>Title<br><img src=\"http://example.com/i.png\">"
                 "Read <a href=\"http://example.com/\">this</a> in <b>bold</b><script>alert(1)</script></p>"
        << "Title" << "<p>Title<br />Read <u>this</u> in <b>bold</b></p>";
    QTest::newRow("html without break") << "" << "<i>Only</i>" << "Only" << "";
}

void TestMainWindow::pastedTaskTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, title);
    QFETCH(QString, note);
    QMimeData mime;
    // Each format is set only when the row has one. An empty string would still announce the
    // format in the clipboard data and could change which branch is taken.
    if (!text.isEmpty())
        mime.setText(text);
    if (!html.isEmpty())
        mime.setHtml(html);
    QString gotTitle;
    QString gotNote;
    MainWindowQMLIntegrated::pastedTaskTexts(&mime, &gotTitle, &gotNote);
    QCOMPARE(gotTitle, title);
    QCOMPARE(gotNote, note);
}

// Positions 46 to 50 are the filter's menu entries, with 46 for no filter. A value can stand for
// two kinds at once, as 9 and 6 do, so the entries are not exclusive and each row names all that
// must be ticked.
void TestMainWindow::aidFilterChecks_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("checked");   // positions 46 to 50
    QTest::newRow("0: off") << 0 << "46";
    QTest::newRow("7: off") << 7 << "46";
    QTest::newRow("9: intelligent and actions") << 9 << "47 48";
    QTest::newRow("2: information") << 2 << "49";
    QTest::newRow("6: information and decisions") << 6 << "49 50";
}

void TestMainWindow::aidFilterChecks()
{
    QFETCH(int, filter);
    QFETCH(QString, checked);
    m_controller->setAIDFilter(filter, false);
    QCOMPARE(map()->aidFilter(), filter);
    // Walks over all five entries, so a tick left over from the row before is caught as well as a
    // missing one.
    for (int pos = 46; pos <= 50; ++pos)
        QCOMPARE(m_controller->menuAction(pos)->isChecked(), checked.split(' ').contains(QString::number(pos)));
}

void TestMainWindow::dashboardTiles_data()
{
    QTest::addColumn<QStringList>("before"); // empty: no list stored yet
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("tiles");
    // The tiles that the program assumes when no list has been stored. Toggling the first tile
    // must start from these five and not from an empty list.
    const QStringList defaults { "INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY",
                                 "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK" };
    QStringList withoutToday = defaults;
    withoutToday.removeAll("INTERNAL REVIEW TODAY");
    // One code both adds and removes: it takes the tile out if it is there and otherwise appends
    // it at the end. An empty result column means that the stored list must stay as it was.
    QTest::newRow("2 removes today") << QStringList() << 2 << withoutToday;
    QTest::newRow("0 appends the inbox") << QStringList() << 0 << (QStringList(defaults) << "GLOBAL INBOX");
    QTest::newRow("unknown code changes nothing") << QStringList() << 42 << QStringList();
    QTest::newRow("every occurrence goes")
        << QStringList { "INTERNAL REVIEW FLAGGED", "P1", "INTERNAL REVIEW FLAGGED" } << 4 << QStringList { "P1" };
    QTest::newRow("101 appends daily after a project")
        << QStringList { "P1" } << 101 << QStringList { "P1", "INTERNAL REVIEW COMPSTATS DAILY" };
}

void TestMainWindow::dashboardTiles()
{
    QFETCH(QStringList, before);
    QFETCH(int, code);
    QFETCH(QStringList, tiles);
    QSettings settings;
    // Both keys are cleared, as a list from an earlier test would otherwise be toggled in place of
    // the defaults.
    settings.remove("projectDashboardTiles");
    settings.remove("projectDashboardTileCount");
    if (!before.isEmpty()) {
        // Stored in the same array layout that the program reads, together with the separate
        // count, so the controller cannot tell it from a list of its own.
        settings.beginWriteArray("projectDashboardTiles", before.size());
        for (int i = 0; i < before.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("dashboardTile", before.at(i));
        }
        settings.endArray();
        settings.setValue("projectDashboardTileCount", before.size());
    }
    m_controller->toggleProjectDashboard(code);
    // The controller writes through its own QSettings object, so this one is synced before it
    // reads the result.
    settings.sync();
    QStringList stored;
    const int count = settings.beginReadArray("projectDashboardTiles");
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        stored << settings.value("dashboardTile").toString();
    }
    settings.endArray();
    // For the row with the unknown code and no stored list both sides are empty, so even the
    // defaults must not have been written.
    QCOMPARE(stored, tiles.isEmpty() ? before : tiles);
    if (!tiles.isEmpty())
        QCOMPARE(settings.value("projectDashboardTileCount").toInt(), tiles.size());
    settings.remove("projectDashboardTiles");
    settings.remove("projectDashboardTileCount");
}

// A tile of the View menu the settings file does not take is told: it would be gone at the next start.
void TestMainWindow::dashboardTileNotStoredSaysSo()
{
    const QString fileName = QSettings().fileName();
    QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
    // The file has to be writable again before the keys are removed, or the removal would not be
    // stored. The guard does this even when a check fails, as all later tests use the same
    // settings file.
    const auto restore = qScopeGuard([fileName] {
        ReadOnlyFile::makeWritable(fileName);
        QSettings settings;
        settings.remove("projectDashboardTiles");
        settings.remove("projectDashboardTileCount");
    });
    m_controller->toggleProjectDashboard(0);
    // Waits, because the message may come from the event loop after the command has returned.
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The dashboard could not be saved."));
}

void TestMainWindow::viewChoiceNotStoredSaysSo_data()
{
    // The key is needed only for the clean-up, so that the choice made here does not stay in the
    // settings.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("key");
    QTest::newRow("projects sort order") << "projects" << "libraryProjectsSortOrder";
    QTest::newRow("contexts sort order") << "contexts" << "libraryContextsSortOrder";
    QTest::newRow("list background") << "background" << "displayTaskUIStyle2Selection";
}

// A sort order or background picked from a menu that the settings file does not take is told:
// the next start would show the one before.
void TestMainWindow::viewChoiceNotStoredSaysSo()
{
    QFETCH(QString, choice);
    QFETCH(QString, key);
    const QString fileName = QSettings().fileName();
    QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
    // First the permission, then the key: with the file still read-only the removal would be lost
    // and the next test would meet the changed choice.
    const auto restore = qScopeGuard([fileName, key] {
        ReadOnlyFile::makeWritable(fileName);
        QSettings().remove(key);
    });
    if (choice == "projects")
        m_controller->setProjectsSortOrder(0);
    else if (choice == "contexts")
        m_controller->setContextsSortOrder(0);
    else
        m_controller->setUIStyle(4);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QStringLiteral("The choice could not be saved."));
}

void TestMainWindow::writeCommandsRefuseAReadOnlySharedProject()
{
    task("TRO", "PRO", QString(), "comment", "owner's note");
    run("update aiprojects set comment='project note' where uid='PRO'");
    m_controller->projectSelectionChanged("S", "PRO");
    select("TRO");
    // The number of all rows, so that a duplicate would show as one more. A delete only sets a
    // flag, which is why the flag is looked at as well.
    const int rows = TestDatabase::count("aiitems");
    QVERIFY(!m_controller->duplicate(true));
    m_controller->deleteItem();
    QCOMPARE(TestDatabase::count("aiitems"), rows);
    QVERIFY(valueOf("TRO", "deleted_flag").isEmpty() || valueOf("TRO", "deleted_flag") == "0");

    // A file for the shared project's task is refused, and the user hears why (before any file
    // is picked, when the command asks for one).
    QTemporaryDir folder;
    // A real file with content, so that the refusal cannot be explained by a missing or unreadable
    // one.
    const QString file = folder.filePath("notes.txt");
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write("notes") == 5);
    written.close();
    m_asked.clear();
    m_controller->_addAttachmentWithPathToItem(QUrl::fromLocalFile(file).toString(), "TRO");
    m_controller->addAttachmentToItem("TRO");
    QCOMPARE(TestDatabase::count("aiattachments", "itemuid='TRO'"), 0);
    // One message for each of the two ways to attach, with the path given and with a file still to
    // be picked. The second must be refused before a file dialog opens.
    QCOMPARE(m_asked.size(), 2);
    for (const XAQMLHelper::DialogTexts &asked : qAsConst(m_asked))
        QCOMPARE(asked.title, QString("Read Only Access"));

    // Note windows of the shared project's task and of the project itself write nothing.
    m_controller->showCommentInspector("TRO");
    m_controller->showCommentInspectorForProject("PRO");
    AICommentInspector *taskWindow = m_controller->commentInspectorForUID("TRO");
    AICommentInspector *projectWindow = m_controller->commentInspectorForUID("PRO");
    // The windows open all the same, since reading the note is allowed.
    QVERIFY(taskWindow->isReadOnly());
    QVERIFY(projectWindow->isReadOnly());
    // Text is pushed in by every route that the note scenes use, with and without a uid. Closing
    // normally saves pending edits, so the stored notes checked below show whether any of them was
    // accepted.
    taskWindow->cachedCommentChanged("changed");
    projectWindow->cachedCommentChanged("changed");
    // The note scene's own form names the item.
    taskWindow->cachedCommentChanged("TRO", "changed");
    projectWindow->cachedProjectCommentChanged("PRO", "changed");
    m_controller->closeAllCommentInspectors();
    QCOMPARE(valueOf("TRO", "comment"), QString("owner's note"));
    QCOMPARE(TestDatabase::value("select comment from aiprojects where uid='PRO'").toString(), QString("project note"));

    // The note editor inside the main window: read-only, and its text is not written on closing.
    QObject loader(m_controller->rootObject());
    loader.setObjectName("applicationCommentInspector_");
    QObject editor;
    loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
    m_controller->loadAppCommentInspector("TRO", 0);
    QVERIFY(editor.property("itemIsReadOnly").toBool());
    editor.setProperty("itemUID", "TRO");
    editor.setProperty("itemType", 0);
    editor.setProperty("itemComment", "changed in place");
    // This editor does not set the edited mark. An editor without the mark is normally written, as
    // inPlaceEditorSave shows, so only the read-only state can have stopped the write.
    m_controller->hideCommentInspector();
    QTest::qWait(10);
    QCOMPARE(valueOf("TRO", "comment"), QString("owner's note"));
}

void TestMainWindow::counterRefreshes()
{
    task("T1", "P1");
    run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC1', 'T1', 'C1', '', 0)");
    // P2 is shown while the task lies in P1, so the counters to be refreshed cannot be found from
    // the current list alone.
    m_controller->goToProject("P2");
    {
        // A change of a context's tasks recounts that context, not a project.
        LogCapture log;
        emit dock()->itemCountForContextUIDChanged("C1");
        // The calls are read from the program's debug output, which names the method and its uid.
        // The test therefore sees which counters were asked for, not only whether the numbers came
        // out right.
        QCOMPARE(log.calls("void AIActionMapWidget::updateContextCounterForUID"), QStringList { "C1" });
        QVERIFY(log.calls("void AIActionMapWidget::updateProjectCounterForUID").isEmpty());
    }
    {
        // A task of P1 moved to the Trash while P2 is shown.
        LogCapture log;
        emit map()->itemCountInListChanged("T1", "GLOBAL DELETED");
        // The list shown comes first, then the task's own project and its context, then the two
        // archives. Each appears once, as every call costs a count.
        QCOMPARE(log.calls("void AIActionMapWidget::updateProjectCounterForUID"),
                 (QStringList { "P2", "P1", "C1", "GLOBAL DELETED", "GLOBAL COMPLETED" }));
    }
}

// Undoing and redoing a completion or a move leaves the library's counters as the tasks stand.
void TestMainWindow::undoAndRedoRecountTheLibrary()
{
    task("T1", "P1", QString(), "completed_dt", "2026-05-01 10:00:00 +0000");
    task("T2", "P1");
    run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('IC1', 'T1', 'C1', '', 0)");
    m_controller->goToProject("P1");
    // Reads what the library row shows, not the database, so a counter that was never refreshed is
    // noticed.
    const auto count = [this](ProjectListModel *model, const char *uid) {
        return model->data(model->indexForUID(uid), ProjectListModel::CountRole).toInt();
    };
    const auto counts = [&]() {
        return QList<int> { count(map()->projectModel(), "P1"), count(map()->projectModel(), "P2"),
                            count(map()->contextModel(), "C1") };
    };
    for (const char *uid : { "P1", "P2" })
        map()->updateProjectCounterForUID(uid);
    map()->updateContextCounterForUID("C1");
    // Completed tasks do not count. T1 is completed, so P1 has only T2 and the context C1, to
    // which T1 is assigned, has none.
    QCOMPARE(counts(), (QList<int> { 1, 0, 0 }));

    emit dock()->undoableActionTriggered(record(5, "T1", "completed_dt", QVariant(""),
                                                QVariant("2026-05-01 10:00:00 +0000")));
    m_controller->undo();
    // With T1 open again P1 has two tasks and the context one. The redo completes it and takes
    // both back.
    QCOMPARE(counts(), (QList<int> { 2, 0, 1 }));
    m_controller->redo();
    QCOMPARE(counts(), (QList<int> { 1, 0, 0 }));

    // T2 was moved from P2 into P1; undoing the move takes it back to P2.
    auto *move = record(8, "T2", "super_uid", QVariant(""), QVariant(""));
    // The parents in the record are both empty, so the two properties alone say that the task went
    // from P2 to P1.
    move->setProperty("oldProjectUID", "P2");
    move->setProperty("newProjectUID", "P1");
    emit dock()->undoableActionTriggered(move);
    m_controller->undo();
    QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid='T2'").toString(), QString("P2"));
    // T2 is in P2 again, and P1 is left with the completed T1, which does not count.
    QCOMPARE(counts(), (QList<int> { 0, 1, 0 }));
}

// The Completed and Trash rows follow a completion, its undo and redo, a delete and its undo,
// and a pull, each time as a fresh count of the library shows them.
void TestMainWindow::archiveCountsFollowEachChange()
{
    task("A", "P1");
    task("B", "P1");
    task("DONE", "P2", QString(), "completed_dt", "2026-05-01 10:00:00 +0000");
    m_controller->goToProject("P1");
    const auto index = [&](const QString &uid) { return dock()->model()->indexForUID(uid); };
    // The text of the counter as the library's row shows it, which can be compared directly with
    // what the model's own count functions return.
    const auto shown = [this](const char *uid) {
        ProjectListModel *model = map()->projectModel();
        return model->data(model->indexForUID(uid), ProjectListModel::CountRole).toString();
    };
    // A completed task that is deleted leaves the Completed row and enters the Trash row, so the
    // pair goes from 2 and 0 to 1 and 1. Undoing the delete gives both back, because the
    // completion itself was not touched.
    const struct
    {
        const char *name;
        std::function<void()> change;
        int completed;
        int trash;
    } steps[] = {
        // The tasks above were written without the change log, as a pull writes them.
        { "pulled", [&] { m_controller->reloadAfterSync(); }, 1, 0 },
        { "completed", [&] { map()->toggleCompletedForIndex(index("A")); }, 2, 0 },
        { "completion undone", [&] { m_controller->undo(); }, 1, 0 },
        { "completion redone", [&] { m_controller->redo(); }, 2, 0 },
        { "completed task deleted", [&] { map()->deleteItem("A"); }, 1, 1 },
        { "delete undone", [&] { m_controller->undo(); }, 2, 0 },
        { "reopened", [&] { map()->toggleCompletedForIndex(index("A")); }, 1, 0 },
        { "pulled a completion",
          [&] {
              run("update aiitems set completed_dt='2026-05-02 10:00:00 +0000' where uid='B'");
              m_controller->reloadAfterSync();
          },
          2, 0 },
    };
    for (const auto &step : steps) {
        step.change();
        // The counts come from a thread of their own: a loaded machine may take seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(shown("GLOBAL COMPLETED") == QString::number(step.completed),
                                  qPrintable(QStringLiteral("%1: %2").arg(step.name, shown("GLOBAL COMPLETED"))), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(shown("GLOBAL DELETED") == QString::number(step.trash),
                                  qPrintable(QStringLiteral("%1: %2").arg(step.name, shown("GLOBAL DELETED"))), 10000);
        // The literal numbers are confirmed by a count straight from the library, so that a
        // mistake in the table cannot agree with a wrong counter.
        QCOMPARE(shown("GLOBAL COMPLETED"), ProjectListModel::countItemsForProject("GLOBAL COMPLETED", 0));
        QCOMPARE(shown("GLOBAL DELETED"), ProjectListModel::countItemsForProject("GLOBAL DELETED", 0));
    }
}

// The projects', contexts', Completed and Trash counts after each delete, undo, redo, completion
// and reopen, as a fresh count of the library gives them: a task in two contexts, a completed
// one, one with subtasks (they go along).
void TestMainWindow::libraryCountsFollowEachChange()
{
    // Assignments are not cleared by init, and rows left by earlier tests would change the counts
    // of the contexts.
    run("delete from aiitemcontext");
    QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values ('C2', 'Context Two', 0)"));
    task("K1", "P1");
    task("K2", "P1");
    task("K3", "P1", QString(), "completed_dt", "2026-05-01 10:00:00 +0000");
    task("K4", "P2");
    // A link names a task by a uid of the form the program makes.
    task("2026-01-02 10:00:00 000 +0000/testhost", "P1");
    // The two subtasks hang under K4 and one of them is in a context, so deleting K4 has to change
    // the numbers of a project and of a context through tasks that were not named in the command.
    task("K4A", "P2", "K4");
    task("K4B", "P2", "K4");
    int assignment = 0;
    // K1 is in two contexts and K3 is completed. The first has to move two counters at once, the
    // second none until it is reopened.
    for (const QStringList &pair : { QStringList { "K1", "C1" }, QStringList { "K1", "C2" }, QStringList { "K2", "C1" },
                                     QStringList { "K3", "C1" }, QStringList { "K4A", "C2" } })
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values (?, ?, ?, '', 0)",
                    { QStringLiteral("KC%1").arg(++assignment), pair.at(0), pair.at(1) }));
    m_controller->goToProject("P1");
    const auto index = [&](const QString &uid) { return dock()->model()->indexForUID(uid); };
    const auto shown = [this](ProjectListModel *model, const char *uid) {
        return model->data(model->indexForUID(uid), ProjectListModel::CountRole).toString();
    };
    // Compares every row of the library with a fresh count and lists each difference with both
    // numbers. An empty text means that all agree, so one call serves as the condition and as the
    // failure message.
    const auto mismatch = [&]() {
        QStringList wrong;
        for (const char *uid : { "P1", "P2", "GLOBAL COMPLETED", "GLOBAL DELETED" }) {
            const QString fresh = ProjectListModel::countItemsForProject(uid, 0);
            if (shown(map()->projectModel(), uid) != fresh)
                wrong << QStringLiteral("%1 %2 not %3").arg(uid, shown(map()->projectModel(), uid), fresh);
        }
        for (const char *uid : { "C1", "C2" }) {
            const QString fresh = ProjectListModel::countItemsForContext(uid, 0);
            if (shown(map()->contextModel(), uid) != fresh)
                wrong << QStringLiteral("%1 %2 not %3").arg(uid, shown(map()->contextModel(), uid), fresh);
        }
        return wrong.join(QStringLiteral(", "));
    };
    // The map's delete and completion run a moment later: each step waits for what it wrote.
    const auto is = [](const char *uid, const char *field, bool set) {
        // Returns a check to be run later, with its three arguments copied into it. Null, empty
        // and 0 all count as not set, so the same check serves for dates and for the deleted flag.
        return [=]() {
            const QString value = valueOf(uid, field);
            return (!value.isEmpty() && value != QLatin1String("0")) == set;
        };
    };
    // The steps build on each other in the one library, and undo always refers to the step before.
    // Moving or removing one changes what the later ones undo.
    const struct
    {
        const char *name;
        std::function<void()> change;
        std::function<bool()> written;
    } steps[] = {
        // Written above without the change log, as a pull writes: the library reads its counts.
        { "pulled", [&] { m_controller->reloadAfterSync(); }, [] { return true; } },
        { "deleted (two contexts)", [&] { map()->deleteItem("K1"); }, is("K1", "deleted_flag", true) },
        { "delete undone", [&] { m_controller->undo(); }, is("K1", "deleted_flag", false) },
        { "delete redone", [&] { m_controller->redo(); }, is("K1", "deleted_flag", true) },
        { "undone again", [&] { m_controller->undo(); }, is("K1", "deleted_flag", false) },
        { "completed", [&] { map()->toggleCompletedForIndex(index("K2")); }, is("K2", "completed_dt", true) },
        { "reopened", [&] { map()->toggleCompletedForIndex(index("K2")); }, is("K2", "completed_dt", false) },
        { "reopen undone", [&] { m_controller->undo(); }, is("K2", "completed_dt", true) },
        { "reopen redone", [&] { m_controller->redo(); }, is("K2", "completed_dt", false) },
        { "completed task deleted", [&] { map()->deleteItem("K3"); }, is("K3", "deleted_flag", true) },
        { "its delete undone", [&] { m_controller->undo(); }, is("K3", "deleted_flag", false) },
        // The quick add window's project need not be the list shown.
        { "quick-added to another project", [&] { dock()->addNewQuickTask("P2", "Quick", QString()); },
          [] { return TestDatabase::count("aiitems", "name='Quick' and aiprojects_uid='P2'") == 1; } },
        { "quick list into another project", [&] { dock()->addNewQuickList("P2", "One\nTwo"); },
          [] { return TestDatabase::count("aiitems", "name in ('One', 'Two') and aiprojects_uid='P2'") == 2; } },
        { "added by the system's service", [&] { dock()->addItemByOSService("Served", QString(), "P2", 0, false); },
          [] { return TestDatabase::count("aiitems", "name='Served' and aiprojects_uid='P2'") == 1; } },
        { "subtask added in Everything",
          [&] {
              // The list is changed to Everything on purpose: the subtask then belongs to K2's
              // project, which is not the list shown, and P1 still has to be counted.
              m_controller->goToReviewEverything();
              map()->selectIndex(index("K2"));
              dock()->addNewSubitem();
          },
          [] { return TestDatabase::count("aiitems", "super_uid='K2' and aiprojects_uid='P1'") == 1; } },
        { "dropped into another project's list",
          [&] {
              m_controller->goToProject("P2");
              // The drop is accepted as one of the program's own tasks, so the scope has to be
              // alive while the event is handled. It names the same uid as the drag data does.
              const LocalDragOrigin::Scope ours(QStringList { "K2" });
              QMimeData mime;
              // The drag data has three parts: the action, the number of tasks, and one numbered
              // entry for each uid.
              mime.setData("xa-action", "MOVE TASKS");
              mime.setData("xa-uidcount", "1");
              mime.setData("xa-uid-0", "K2");
              QDropEvent event(QPointF(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
              dock()->addNewDropItem(&event, true);
          },
          [] { return valueOf("K2", "aiprojects_uid") == QLatin1String("P2"); } },
        { "completed through a link",
          [&] {
              // The uid contains a plus sign, which is written as %2B in the link so that it
              // cannot be read as a blank.
              m_controller->urlHandlerForCustomScheme(
                  QUrl(QStringLiteral("plumdeck:/complete?uid=2026-01-02 10:00:00 000 %2B0000/testhost")));
          },
          is("2026-01-02 10:00:00 000 +0000/testhost", "completed_dt", true) },
        { "task with subtasks deleted",
          [&] {
              m_controller->goToProject("P2");
              // Deleting a task with subtasks asks first, and the default answer would cancel it.
              // The check is on K4A, since the subtasks have to go along.
              m_answer = XAQMLHelper::ConfirmButton;
              map()->deleteItem("K4");
          },
          is("K4A", "deleted_flag", true) },
    };
    for (const auto &step : steps) {
        step.change();
        // The write is awaited before the counts. Without it the counters of the state before
        // would agree with a library not yet changed, and the step would pass too early.
        QTRY_VERIFY2_WITH_TIMEOUT(step.written(), step.name, 2000);
        QTRY_VERIFY2_WITH_TIMEOUT(mismatch().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step.name, mismatch())),
                                  2000);
    }
    run("delete from aiitemcontext");
    run("delete from aicontexts where uid='C2'");
}

namespace {
// The task panel or its context picker as the window has them: the properties the map reads and
// writes.
class PanelStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString itemUID MEMBER m_itemUID)
    Q_PROPERTY(QObject *contextModel MEMBER m_contextModel)
public:
    using QObject::QObject;
    // Reached by the program as the QML property itemUID: the task whose context is to be changed.
    QString m_itemUID;
    // Filled in by the map when the picker is opened. The test takes the list of contexts from
    // here, as the picker's QML would.
    QObject *m_contextModel = nullptr;
};
}

// A context ticked or unticked in the task panel's picker, or a pill's context taken off, moves
// the contexts' counts by that one task, as a fresh count gives them, without counting a context's
// tasks again; a completed task's assignment moves none.
void TestMainWindow::contextCountsFollowAnAssignment_data()
{
    // The task K3 is completed. Ticking a context for it must store the assignment but leave every
    // count as it is.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("assigned");
    QTest::newRow("ticked") << "K2" << "C2" << "tick" << 1;
    QTest::newRow("unticked") << "K1" << "C1" << "tick" << 0;
    QTest::newRow("completed task ticked") << "K3" << "C2" << "tick" << 1;
    QTest::newRow("pill taken off") << "K1" << "C1" << "pill" << 0;
}

void TestMainWindow::contextCountsFollowAnAssignment()
{
    QFETCH(QString, owner);
    QFETCH(QString, context);
    QFETCH(QString, how);
    QFETCH(int, assigned);
    run("delete from aiitemcontext");
    QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values ('C2', 'Context Two', 0)"));
    const auto cleanup = qScopeGuard([] {
        run("delete from aiitemcontext");
        run("delete from aicontexts where uid='C2'");
    });
    task("K1", "P1");
    task("K2", "P1");
    task("K3", "P1", QString(), "completed_dt", "2026-05-01 10:00:00 +0000");
    QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('KC1', 'K1', 'C1', '', 0)"));
    QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('KC2', 'K2', 'C1', '', 0)"));
    // Written without the change log, as a pull writes: the library reads its counts.
    m_controller->reloadAfterSync();
    m_controller->goToProject("P1");
    ProjectListModel *contexts = map()->contextModel();
    // Returns the contexts whose shown number differs from a fresh count, and an empty text if
    // there are none.
    const auto mismatch = [contexts]() {
        QStringList wrong;
        for (const char *uid : { "C1", "C2" }) {
            const QString shown = contexts->data(contexts->indexForUID(uid), ProjectListModel::CountRole).toString();
            const QString fresh = ProjectListModel::countItemsForContext(uid, 0);
            if (shown != fresh)
                wrong << QStringLiteral("%1 %2 not %3").arg(uid, shown, fresh);
        }
        return wrong.join(QStringLiteral(", "));
    };
    // The counts asked for by the reload have to be in place first. A late one would otherwise be
    // taken for a count caused by the tick.
    QTRY_VERIFY2_WITH_TIMEOUT(mismatch().isEmpty(), qPrintable(mismatch()), 10000);
    // The task panel and its context picker, as the window has them.
    PanelStandIn inspector(m_controller->rootObject());
    inspector.setObjectName("mapExtInspector");
    // Names the task on which the picker works, before the picker is filled for it.
    inspector.m_itemUID = owner;
    PanelStandIn picker(m_controller->rootObject());
    picker.setObjectName("extInspectorContextInPlacePickerSelector");
    // Goes by the picker's object name and hands it a context model through its property. A null
    // pointer below means that the picker was not found or got another kind of model.
    map()->filterDisplayContentBy(picker.objectName(), QString(), QString(), true);
    auto *list = qobject_cast<ContextModel *>(picker.m_contextModel);
    QVERIFY(list);
    int row = -1;
    // The row is looked up by the context's uid, since the order in the picker is not what the
    // test is about.
    for (int i = 0; i < list->rowCount(); ++i) {
        if (list->index(i, 0).data(ContextModel::UIDRole).toString() == context)
            row = i;
    }
    QVERIFY(row >= 0);
    QTest::qWait(1);

    LogCapture log;
    // Together with the log this covers both ways of counting: a query for one context appears in
    // the log, and a read of the whole library raises this number. The difference must be zero.
    const quint64 walks = ProjectListModel::libraryWalks();
    if (how == "tick") {
        // Two calls, as in the picker: the model changes its tick, then the map is told which
        // context was changed.
        list->switchSelectionOnItem(row);
        map()->contextAssignmentChanged(context);
    } else {
        map()->removeContextForTypeFromItem(context, QString(), owner);
    }
    // Filtered by a part of the counting statement. If that statement is ever reworded, this
    // filter has to follow, or the check would find nothing and always pass.
    QStringList counted = log.lines.filter("count(distinct ai.uid) from aiitemcontext");
    if (ProjectListModel::libraryWalks() != walks)
        counted << QStringLiteral("the library's counts read whole");
    QVERIFY2(counted.isEmpty(), qPrintable(counted.join('\n')));
    // A removed assignment may stay as a row with the deleted flag, so only rows without the flag
    // are counted.
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=? and contextuid=? and coalesce(deleted_flag, 0)=0",
                                 { owner, context }),
             assigned);
    QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));
}

void TestMainWindow::moveAllOverdueAsksFirst()
{
    // Made once for both answers, so the number adds up: 0 after the declined round and 1 after
    // the confirmed one.
    QSignalSpy badgeRequests(m_controller, &MainWindowQMLIntegrated::requestUpdateAppBadgeOnUIThread);
    for (int answer : { int(XAQMLHelper::CancelButton), int(XAQMLHelper::ConfirmButton) }) {
        LogCapture log;
        m_asked.clear();
        m_answer = answer;
        emit map()->automateMoveAllOverdueToToday();
        QTRY_COMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().confirmButtonLabel, QString("Move to Today"));
        // Whether the move ran is read from the log, where the map's method leaves its own name.
        const bool moved = log.lines.contains("void AIActionMapWidget::moveAllOverdueToToday()");
        QCOMPARE(moved, answer == XAQMLHelper::ConfirmButton);
        QCOMPARE(badgeRequests.size(), answer == XAQMLHelper::ConfirmButton ? 1 : 0);
    }
}

void TestMainWindow::convertTaskToProject()
{
    task("T1", "P1");
    task("SUB", "P1", "T1");
    m_controller->goToProject("P1");
    // Nothing chosen: the user is told to select a task.
    m_controller->convertItemToProject();
    // The controller holds no selection after the list was loaded, so the command without a uid
    // has nothing to convert and must not ask for confirmation.
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("Convert Tasks to Project"));
    // A plain-text dialog: its paragraphs are line feeds, not markup shown as it stands.
    QVERIFY(m_asked.first().informativeText.contains(QLatin1String("\n\nAll subtasks")));

    // Declined: nothing changes.
    m_asked.clear();
    m_controller->convertItemToProject("T1");
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().text, QString("Convert Task with Subtasks to Project"));
    // The project would take over the task's name, so searching for that name tells whether one
    // was made.
    QCOMPARE(TestDatabase::count("aiprojects", "name='T1'"), 0);

    // Confirmed: the new project is shown in the projects tab.
    m_asked.clear();
    m_answer = XAQMLHelper::ConfirmButton;
    m_controller->convertItemToProject("T1");
    QTRY_COMPARE(m_asked.size(), 1);
    const QString project = TestDatabase::value("select uid from aiprojects where name='T1'").toString();
    QVERIFY(!project.isEmpty());
    // The subtask has to follow into the new project. Left in P1, it would belong to a parent that
    // is no longer a task.
    QCOMPARE(valueOf("SUB", "aiprojects_uid"), project);
    QCOMPARE(map()->currentProjectUID(), project);
    QCOMPARE(map()->libraryTab(), 1);
}

// Every connection of the wiring, by sender, signal, receiver and slot. Runs last: checking a
// connection takes it down and makes it again, which moves it behind the others of its signal.
void TestMainWindow::wiringTable_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("slot");
    // The signatures are written without spaces, argument names or references, the normalised form
    // in which Qt compares the texts of signals and slots.
    const char *rows[][4] = {
        { "quickadd", "quickAddList(QString,QString)", "dock", "addNewQuickList(QString,QString)" },
        { "quickadd", "quickAddTask(QString,QString,QString,QString,QString,QString)", "dock",
          "addNewQuickTask(QString,QString,QString,QString,QString,QString)" },
        { "self", "requestUpdateAppBadgeOnUIThread()", "self", "updateAppBadge()" },
        { "dock", "itemSelectionChanged(QModelIndex,bool,bool)", "self", "itemSelectionChanged(QModelIndex,bool,bool)" },
        { "dock", "undoableActionTriggered(UndoRedoObject*)", "self", "gotNewUndoObject(UndoRedoObject*)" },
        { "dock", "uistyleChanged(int)", "self", "setUIStyle(int)" },
        { "dock", "resetAllTablesRequested()", "self", "resetAllTablesRequested()" },
        { "dock", "reloadPrivateSyncConnectionRequested(int)", "self", "reloadPrivateSyncConnectionRequested(int)" },
        { "dock", "showPrivateSyncSettingsRequested()", "self", "showCloudSyncPreferences()" },
        { "taskmenu", "showTaskInspectorRequested()", "self", "showActionDetailsWindow()" },
        { "taskmenu", "showCommentInspectorRequested(QString)", "self", "showCommentInspector(QString)" },
        { "taskmenu", "addAttachmentToSelection()", "self", "addAttachmentToSelection()" },
        { "taskmenu", "saveAttachmentsForSelectionRequested()", "self", "saveAttachmentsForSelection()" },
        { "taskmenu", "newItemAsAction()", "self", "addNewItemAsAction()" },
        { "taskmenu", "newItemAsInformation()", "self", "addNewItemAsInformation()" },
        { "taskmenu", "newItemAsDecision()", "self", "addNewItemAsDecision()" },
        { "taskmenu", "goToProjectRequested(QString)", "self", "goToProject(QString)" },
        { "taskmenu", "convertItemToProjectRequested(QString)", "self", "convertItemToProject(QString)" },
        { "librarymenu", "projectStatusChanged(QString)", "self", "projectDataChanged(QString)" },
        { "librarymenu", "reloadAfterImportRequested()", "self", "reloadAfterSync()" },
        { "librarymenu", "editCurrentItem()", "map", "editCurrentProject()" },
        { "librarymenu", "addProject()", "map", "addProject()" },
        { "librarymenu", "addProjectFromTemplate()", "map", "addProjectFromTemplate()" },
        { "librarymenu", "exportSelectedProject()", "map", "exportSelectedProject()" },
        { "librarymenu", "addContext()", "map", "addContext()" },
        { "librarymenu", "emptyTrash()", "dock", "emptyTrash()" },
        { "librarymenu", "moveAllCompletedToTrash()", "dock", "moveAllCompletedToTrash()" },
        { "librarymenu", "delSelectedItem()", "map", "deleteSelectedItemFromLibrary()" },
        { "librarymenu", "showInspector()", "self", "showCollectionDetailsEditor()" },
        { "librarymenu", "shareOnCloud()", "self", "shareCurrentListOnCloud()" },
        { "dock", "filterCompletedMenuStatusChanged()", "self", "filterCompletedRefresh()" },
        { "dock", "filterTaskStructureMenuStatusChanged()", "self", "filterTaskStructureRefresh()" },
        { "dock", "filterShareMenuStatusChanged()", "self", "filterShareRefresh()" },
        { "dock", "rescheduleDisplayBarTypeChanged()", "self", "updateMenuView()" },
        { "dock", "itemCountInListChanged(QString,QString)", "self", "itemCountInCurrentListChanged(QString,QString)" },
        { "dock", "itemCountForContextUIDChanged(QString)", "self", "itemCountForContextUIDChanged(QString)" },
        { "dock", "itemDateChanged()", "self", "updateAppBadge()" },
        { "dock", "shareTriggered()", "dock", "sendCurrentListByEmail()" },
        { "dock", "previewQuickAdd()", "self", "toggleQuickAddWindow()" },
        { "dock", "deactivateFirstRun()", "self", "disableFirstRun()" },
        { "dock", "itemListNeedsReload()", "self", "reloadCurrentProjectSelection()" },
        { "dock", "toggleCompletedTriggered()", "self", "viewToggleCompletedButtonTriggered()" },
        { "dock", "toggleTaskStructureTriggered()", "self", "viewToggleTaskStructureButtonTriggered()" },
        { "dock", "closeInputPickerRequested()", "self", "closeInputPicker()" },
        { "dock", "actionModelInvalidated()", "self", "changePropagatorForProjects()" },
        { "map", "selectionChanged(QModelIndex)", "self", "itemSelectionChanged(QModelIndex)" },
        { "map", "deactivateFirstRun()", "self", "disableFirstRun()" },
        { "map", "addAttachmentToItemRequested(QString)", "self", "addAttachmentToItem(QString)" },
        { "map", "itemCountInListChanged(QString,QString)", "self", "itemCountInCurrentListChanged(QString,QString)" },
        { "map", "itemListNeedsReload()", "self", "reloadCurrentProjectSelection()" },
        { "map", "undoableActionTriggered(UndoRedoObject*)", "self", "gotNewUndoObject(UndoRedoObject*)" },
        { "map", "projectInvalidated(QString)", "self", "projectWithUIDInvalidated(QString)" },
        { "map", "contextInvalidated(QString)", "self", "contextWithUIDInvalidated(QString)" },
        { "map", "showTaskInspectorRequested()", "self", "showActionDetailsWindow()" },
        { "map", "showLibraryInspectorRequested()", "self", "showCollectionDetailsEditor()" },
        { "map", "showCommentInspectorRequested(QString)", "self", "showCommentInspector(QString)" },
        { "map", "showCommentInspectorForProjectRequested(QString)", "self", "showCommentInspectorForProject(QString)" },
        { "map", "showCommentInspectorForContextRequested(QString)", "self", "showCommentInspectorForContext(QString)" },
        { "map", "itemDateChanged()", "self", "updateAppBadge()" },
        { "map", "itemCountForContextUIDChanged(QString)", "self", "itemCountForContextUIDChanged(QString)" },
        { "map", "contextModelInvalidated()", "self", "reloadContexts()" },
        { "map", "closeActionBarPickerRequested()", "self", "mapRequestsClosePicker()" },
        { "map", "goToProjectRequested(QString)", "self", "goToProject(QString)" },
        { "map", "goToContextRequested(QString)", "self", "goToContext(QString)" },
        { "map", "goToReviewNextStepsForDateRequested(QString)", "self", "goToReviewNextStepsForDate(QString)" },
        { "map", "projectSelectionChanged(QString,QString)", "self", "projectSelectionChanged(QString,QString)" },
        { "map", "toggleProjectDashboardRequested(int)", "self", "toggleProjectDashboard(int)" },
        { "map", "toggleViewCalendar()", "self", "toggleCalendarDock()" },
        { "map", "toggleViewLibrary()", "self", "toggleProjectDock()" },
        { "map", "reloadAfterImportRequested()", "self", "reloadAfterSync()" },
        { "map", "projectSortOrderChanged(int)", "self", "setProjectsSortOrder(int)" },
        { "map", "contextSortOrderChanged(int)", "self", "setContextsSortOrder(int)" },
        { "map", "taskSortOrderChanged(int)", "self", "setItemSorting(int)" },
        { "map", "aidFilterChanged(int)", "self", "setAIDFilter(int)" },
        { "map", "showActionsCompact()", "self", "toggleShowActionsCompact()" },
        { "map", "showActionsExpanded()", "self", "toggleShowActionsExpanded()" },
        { "map", "requestDuplicate()", "self", "duplicate()" },
        { "map", "requestDuplicatePlain()", "self", "duplicatePlain()" },
        { "map", "requestShowPreferences(QString)", "self", "preferences(QString)" },
        { "map", "exitButtonPressed()", "self", "quit()" },
        { "map", "printButtonPressed()", "self", "print()" },
        { "map", "shareButtonPressed()", "self", "shareCurrentListOnCloud()" },
        { "map", "exportAsReportButtonPressed()", "dock", "exportWithManager()" },
        { "map", "sendListByMailButtonPressed()", "dock", "sendCurrentListByEmail()" },
        { "map", "sendCurrentTaskByMailButtonPressed()", "dock", "sendCurrentTaskByEmail()" },
        { "map", "importFromOSXReminderButtonPressed()", "self", "importFromOSXReminders()" },
        { "map", "importFromOutlookButtonPressed()", "self", "importFromOutlookTasks()" },
        { "map", "importFromGoogleTasksButtonPressed()", "self", "importFromGoogleTasks()" },
        { "map", "importMindMapButtonPressed()", "self", "importMindMap()" },
        { "map", "importMindManagerMapButtonPressed()", "self", "importMindManagerMap()" },
        { "map", "showOnlineManualButtonPressed()", "self", "showOnlineManual()" },
        { "map", "showOnlineSupportButtonPressed()", "self", "showOnlineSupportSystem()" },
        { "map", "checkForUpdatesButtonPressed()", "self", "checkForUpdate()" },
        { "map", "convertItemToProjectRequested(QString)", "self", "convertItemToProject(QString)" },
        { "map", "automateMoveAllOverdueToToday()", "self", "moveAllOverdueToToday()" },
        { "map", "automateMoveAllCompletedToTrash()", "dock", "moveAllCompletedToTrash()" },
        { "map", "automateEmptyTrash()", "dock", "emptyTrash()" },
        { "map", "appWindowClosing()", "self", "closingAppWindow()" },
        { "map", "openViewerForAttachment(QString)", "self", "openViewerForAttachment(QString)" },
        { "map", "saveAttachmentRequested(QString)", "self", "saveAttachment(QString)" },
        { "map", "shareAttachmentRequested(QString)", "self", "shareAttachment(QString)" },
        { "map", "attachmentsChangedForUID(QString)", "self", "attachmentsChangedForUID(QString)" },
        { "map", "saveAllAttachmentsRequested()", "self", "saveAttachmentsForSelection()" },
        { "map", "itemNeedsReload(QString)", "self", "changePropagatorForTasks(QString)" },
        { "map", "reloadAfterImportRequested()", "self", "changePropagatorForProjects()" },
        { "reportaction", "triggered()", "dock", "exportWithManager()" },
        { "clipboard", "changed(QClipboard::Mode)", "self", "clipboardContentChanged(QClipboard::Mode)" },
        { "clipboard", "dataChanged()", "self", "updateMenuEdit()" },
        { "clipboard", "selectionChanged()", "self", "updateMenuEdit()" },
    };
    // Guards the table against a row that is lost or added by accident. When the wiring is changed
    // on purpose, this number changes with it.
    QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), 109);
    int number = 0;
    // The running number keeps the row names apart, since many signals, itemDateChanged() among
    // them, appear more than once.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QString("%1 %2").arg(++number).arg(row[1]))) << row[0] << row[1] << row[2] << row[3];
}

void TestMainWindow::wiringTable()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, receiver);
    QFETCH(QString, slot);
    // Built for every row, so the objects are those that exist now. The two menu proxies belong to
    // the dock and are asked from it.
    const QHash<QString, QObject *> objects {
        { "self", m_controller },
        { "dock", dock() },
        { "map", map() },
        { "taskmenu", dock()->contextMenuProxy() },
        { "librarymenu", dock()->libraryContextMenuProxy() },
        { "quickadd", m_controller->quickAddWindow() },
        { "clipboard", QGuiApplication::clipboard() },
        { "reportaction", m_controller->menuAction(115) },
    };
    QObject *from = objects.value(sender);
    QObject *to = objects.value(receiver);
    QVERIFY(from && to);
    // The leading digits are what the SIGNAL and SLOT macros put before a signature: 2 marks a
    // signal and 1 a slot.
    const QByteArray signalCode = "2" + signal.toLatin1();
    const QByteArray slotCode = "1" + slot.toLatin1();
    // Only an existing connection of exactly this pair can be taken down.
    QVERIFY(QObject::disconnect(from, signalCode.constData(), to, slotCode.constData()));
    QVERIFY(!QObject::disconnect(from, signalCode.constData(), to, slotCode.constData()));
    // The connection is made again straight away, since the controller is shared and the rows
    // after this one, and the tests after them, still need it.
    QVERIFY(QObject::connect(from, signalCode.constData(), to, slotCode.constData()));
}

// The road of a quick-added task: typed in the quick-add window, stored with the project's
// defaults and the contexts picked while typing, placeholder emptied, counts announced.
void TestMainWindow::quickAddRoad_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("project");
    QTest::newRow("inbox") << "goToInbox" << "" << "GLOBAL INBOX";
    QTest::newRow("project") << "goToProject" << "P1" << "P1";
    QTest::newRow("review list") << "goToReviewNextStepsToday" << "" << "GLOBAL INBOX";
}

void TestMainWindow::quickAddRoad()
{
    QFETCH(QString, slot);
    QFETCH(QString, argument);
    QFETCH(QString, project);
    const QByteArray name = slot.toLatin1();
    if (argument.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData()));
    else
        QVERIFY(QMetaObject::invokeMethod(m_controller, name.constData(), Q_ARG(QString, argument)));
    AIQuickAddInspector *window = m_controller->quickAddWindow();
    QVERIFY(window);
    // Stands for a context ticked while typing. There is no task yet, so the assignment waits
    // under the window's placeholder uid. The slot's name goes into the uid to keep the rows of
    // the table apart.
    QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'C1', '')",
                { QStringLiteral("qa-") + slot, window->placeholderUID() }));
    QSignalSpy counts(dock(), &AIActionDockWidget::itemCountInListChanged);

    // Sent with the window's own target, so the test also covers that the navigation before it set
    // the target to the right list.
    emit window->quickAddTask(window->targetProjectUID(), QStringLiteral("Typed in quick add"), QString(), QString(),
                              QString(), QString());

    const QString uid = TestDatabase::value("select uid from aiitems where name='Typed in quick add'").toString();
    QVERIFY(!uid.isEmpty());
    QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid=?", { uid }).toString(), project);
    // The context has to be found under the new task's uid now, which the program made while
    // storing it.
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=? and contextuid='C1'", { uid }), 1);
    // One log entry for the task, not one for each column or each step. With none the change would
    // not be passed on, and with two it would be passed on twice.
    QCOMPARE(TestDatabase::count("aisynclog", "uid=? and tablename='aiitems'", { uid }), 1);
    QCOMPARE(counts.count(), 1);
    // Clears what waits under the placeholder, so that a context picked for this task cannot
    // appear on the next one.
    window->removeQuickAddTemps(false);
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=?", { window->placeholderUID() }), 0);
}

// Switching the database file: the models keep working on the reopened connection, and a
// database that cannot be opened leaves the program on the one it had, never on a closed one.
void TestMainWindow::databaseSwitchAndBack()
{
    // The path of the library all other tests use. The test has to end on it, as the controller
    // stays on whichever library was opened last.
    const QString first = TestDatabase::master().databaseName();
    const QString second = newLibrary(QStringLiteral("second.pldb"));
    QVERIFY(!second.isEmpty());
    task("T1", "P1");
    m_controller->goToInbox();
    // Kept across the switch to show that the model is not thrown away and still works on the
    // connection that was reopened.
    QPointer<ActionModel> model = dock()->model();
    const auto switchTo = [this](int selection, const QString &name) { openLibrary(name, selection); };

    switchTo(0, second);
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), second);
    QVERIFY(QSqlDatabase::database("MASTER", false).isOpen());
    // T1 exists only in the first library, so its absence proves that the rows come from the new
    // file and not just that the file's name was changed.
    QCOMPARE(TestDatabase::count("aiitems", "uid='T1'"), 0);
    // A model built before the switch reads the new database through the same connection.
    QVERIFY(model);
    // The write goes through the old model, while the count below reads by the test's own way.
    // Both must reach the same database.
    QVERIFY(model->runCommand("insert into aiitems (uid, name, aiprojects_uid) values ('T2', 'In second', 'GLOBAL INBOX')"));
    QCOMPARE(TestDatabase::count("aiitems", "uid='T2'"), 1);

    // Selection 5 cannot be opened although a valid file name is given. The connection has to stay
    // on the second library, and the settings must be put back to the choice that works, or the
    // next start would fail the same way.
    switchTo(5, second);
    QVERIFY(QSqlDatabase::database("MASTER", false).isOpen());
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), second);
    QCOMPARE(QSettings().value("prefDBDatabaseSelection").toInt(), 0);
    QCOMPARE(QSettings().value("prefDBDatabaseName").toString(), second);

    switchTo(0, first);
    // Back on the first library both directions are checked: T1 is there again and T2 stayed in
    // the other file.
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), first);
    QCOMPARE(TestDatabase::count("aiitems", "uid='T1'"), 1);
    QCOMPARE(TestDatabase::count("aiitems", "uid='T2'"), 0);
    // The failed switch made a new connection; the library reads the database through it.
    QTRY_VERIFY(map()->projectModel()->indexForUID("P1").isValid());
    QVERIFY(map()->contextModel()->indexForUID("C1").isValid());
}

// The value in the other library is chosen so that a replayed step would show. For steps to undo
// it equals the state after the change, and for the step to redo it is empty.
void TestMainWindow::undoHistoryStaysWithItsLibrary_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("start");      // the task's value after the step, in the first library
    QTest::addColumn<QVariant>("oldValue");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<bool>("undoneFirst");   // the step waits in the redo list
    QTest::addColumn<QString>("elsewhere");  // the same task's value in the other library

    QTest::newRow("a completion to undo") << 5 << "completed_dt" << "2026-05-01 10:00:00 +0000" << QVariant("")
                                          << QVariant("2026-05-01 10:00:00 +0000") << false
                                          << "2026-05-01 10:00:00 +0000";
    QTest::newRow("a delete to undo") << 3 << "deleted_flag" << "1" << QVariant() << QVariant() << false << "1";
    QTest::newRow("a review date to undo") << 7 << "review_dt" << "2026-06-02 08:00:00 +0000"
                                           << QVariant("2026-06-01 08:00:00 +0000")
                                           << QVariant("2026-06-02 08:00:00 +0000") << false
                                           << "2026-06-02 08:00:00 +0000";
    QTest::newRow("an undone completion to redo") << 5 << "completed_dt" << "2026-05-01 10:00:00 +0000"
                                                  << QVariant("") << QVariant("2026-05-01 10:00:00 +0000") << true
                                                  << "";
}

// The library open now chosen again is no other library: its steps stay.
void TestMainWindow::undoHistoryStaysWhenTheSameLibraryIsChosen()
{
    task("T", "P1", QString(), "completed_dt", "2026-05-01 10:00:00 +0000");
    m_controller->goToProject("P1");
    emit dock()->undoableActionTriggered(record(5, "T", "completed_dt", "", "2026-05-01 10:00:00 +0000"));
    const int steps = m_controller->undoCount();
    // The settings were not changed, so this names the library that is already open. The steps
    // must survive it and still be usable, which the undo right after it shows.
    m_controller->databasePreferencesChanged();
    QCOMPARE(m_controller->undoCount(), steps);
    m_controller->undo();
    QVERIFY(valueOf("T", "completed_dt").isEmpty());
}

// The other library may be a copy of this one, with the same tasks: a step taken here is not
// replayed there.
void TestMainWindow::undoHistoryStaysWithItsLibrary()
{
    QFETCH(int, code);
    QFETCH(QString, column);
    QFETCH(QString, start);
    QFETCH(QVariant, oldValue);
    QFETCH(QVariant, newValue);
    QFETCH(bool, undoneFirst);
    QFETCH(QString, elsewhere);
    const QString first = TestDatabase::master().databaseName();
    const QString second = newLibrary(QStringLiteral("copy.pldb"));
    QVERIFY(!second.isEmpty());
    const auto switchTo = [this](const QString &name) { openLibrary(name); };
    // Returns to the first library on every way out, since the rest of the class expects its
    // projects and contexts.
    const auto back = qScopeGuard([&] { switchTo(first); });

    task("T", "P1", QString(), column, start);
    m_controller->goToProject("P1");
    emit dock()->undoableActionTriggered(record(code, "T", column, oldValue, newValue));
    // Moves the step over to the redo list, so the switch is tested with each of the two lists
    // filled.
    if (undoneFirst)
        m_controller->undo();
    QVERIFY(m_controller->undoCount() + m_controller->redoCount() > 0);

    switchTo(second);
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), second);
    // The same uid is written into the other library. Without such a task a replayed step would
    // find nothing to change, and the test could not tell the difference.
    task("T", "P1", QString(), column, elsewhere.isEmpty() ? QVariant(QVariant::String) : QVariant(elsewhere));
    QCOMPARE(m_controller->undoCount(), 0);
    QCOMPARE(m_controller->redoCount(), 0);
    QVERIFY(!m_controller->menuAction(17)->isEnabled());
    QVERIFY(!m_controller->menuAction(18)->isEnabled());
    // Calls the command in spite of the disabled menu entries, so the lists themselves are proved
    // empty and not only the entries switched off.
    if (undoneFirst)
        m_controller->redo();
    else
        m_controller->undo();
    QCOMPARE(valueOf("T", column), elsewhere);
}

// The window and the editor inside the main window keep their unsaved text in different places, so
// each has to be saved before the connection changes.
void TestMainWindow::notesBeingTypedStayWithTheirLibrary_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("note window") << false;
    QTest::newRow("note editor inside the main window") << true;
}

// The note typed when another library is opened is stored in the library it was typed in; the
// editor does not stay open to write into the next one, which may hold the same task (a copy).
void TestMainWindow::notesBeingTypedStayWithTheirLibrary()
{
    QFETCH(bool, inPlace);
    const QString first = TestDatabase::master().databaseName();
    const QString second = newLibrary(QStringLiteral("copy.pldb"));
    QVERIFY(!second.isEmpty());
    const auto switchTo = [this](const QString &name) { openLibrary(name); };
    // Not const, because it is dismissed once the test has switched back by its own call. Until
    // then it covers an early return.
    auto back = qScopeGuard([&] { switchTo(first); });

    task("T1", "P1", QString(), "comment", "stored note");
    m_controller->goToProject("P1");
    // Created in both rows, but only the row with the editor inside the window gives it an item;
    // without one it looks like a loader that holds nothing.
    QObject loader(m_controller->rootObject());
    loader.setObjectName("applicationCommentInspector_");
    QObject editor;
    QPointer<AICommentInspector> window;
    if (inPlace) {
        loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
        m_controller->loadAppCommentInspector("T1", 0);
        editor.setProperty("itemUID", "T1");
        editor.setProperty("itemType", 0);
        editor.setProperty("itemComment", "typed here");
        editor.setProperty("itemEdited", true);
    } else {
        m_controller->showCommentInspector("T1");
        window = m_controller->commentInspectorForUID("T1");
        QVERIFY(window);
        // Left unsaved on purpose. From here on it is the switch of the library that has to store
        // it.
        window->cachedCommentChanged("typed here");
    }

    switchTo(second);
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), second);
    // The same task with the old note now exists in the other library as well, which is the case
    // where a late save would do harm.
    task("T1", "P1", QString(), "comment", "stored note");
    // Whatever editor is left is closed, as the user would close it.
    if (window)
        window->hideCommentInspector();
    if (inPlace)
        m_controller->hideCommentInspector();
    QTest::qWait(10);
    QCOMPARE(valueOf("T1", "comment"), QString("stored note"));

    // The switch is made by hand here so that the first library can be read afterwards. The guard
    // would come too late for that check.
    back.dismiss();
    switchTo(first);
    QCOMPARE(valueOf("T1", "comment"), QString("typed here"));
}

void TestMainWindow::quickAddContextsStayWithTheirLibrary_data()
{
    QTest::addColumn<bool>("otherLibrary");
    QTest::newRow("another library") << true;
    QTest::newRow("the same library chosen again") << false;
}

// The contexts ticked in the quick add window wait as placeholder rows in the library open then.
// Another library opened holds none of them: the window drops what that library keeps under its
// placeholder, so the next task gets no context it did not show. The same library keeps them.
void TestMainWindow::quickAddContextsStayWithTheirLibrary()
{
    QFETCH(bool, otherLibrary);
    const QString first = TestDatabase::master().databaseName();
    const QString second = newLibrary(QStringLiteral("copy.pldb"));
    QVERIFY(!second.isEmpty());
    AIQuickAddInspector *window = m_controller->quickAddWindow();
    QVERIFY(window);
    const QString placeholderRow = "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'C1', '')";
    {
        // A copy of the library, with a context left under the placeholder.
        QSqlDatabase seed = QSqlDatabase::addDatabase("QSQLITE", "seed");
        // Uses a connection of its own, so the program's MASTER connection stays on the first
        // library while the second one is prepared.
        seed.setDatabaseName(second);
        QVERIFY(seed.open());
        QSqlQuery query(seed);
        QVERIFY(query.exec("insert into aicontexts (uid, subject, deleted_flag) values ('C1', 'Context One', 0)"));
        QVERIFY(query.prepare(placeholderRow));
        query.addBindValue("qa-left");
        query.addBindValue(window->placeholderUID());
        QVERIFY(query.exec());
        seed.close();
    }
    // Comes after the block, because a connection must not be removed while a QSqlDatabase or
    // QSqlQuery object still uses it.
    QSqlDatabase::removeDatabase("seed");
    const auto switchTo = [this](const QString &name) { openLibrary(name); };
    auto back = qScopeGuard([&] { switchTo(first); });
    // Declared after the guard that switches back, so it runs before it and clears the placeholder
    // in the library open at that moment.
    const auto cleanUp = qScopeGuard([window] { window->removeQuickAddTemps(false); });
    m_controller->goToInbox();
    // The context ticked in the first library. It waits under the same placeholder uid as the row
    // left in the second one, so only the library tells the two apart.
    QVERIFY(run(placeholderRow, { "qa-picked", window->placeholderUID() }));

    switchTo(otherLibrary ? second : first);
    QCOMPARE(QSqlDatabase::database("MASTER", false).databaseName(), otherLibrary ? second : first);
    emit window->quickAddTask(window->targetProjectUID(), "Typed before the switch", QString(), QString(), QString(),
                              QString());
    const QString uid = TestDatabase::value("select uid from aiitems where name='Typed before the switch'").toString();
    QVERIFY(!uid.isEmpty());
    // With another library neither row may reach the task: the one ticked stayed behind, and the
    // one lying there was never shown to the user. With the same library the ticked context has to
    // arrive.
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=? and contextuid='C1'", { uid }), otherLibrary ? 0 : 1);
    if (!otherLibrary)
        QVERIFY(run("delete from aiitems where uid=?", { uid }));
}

// The start registers the database files and the URL scheme with the desktop; a task handed over by
// the system is confirmed on screen.
void TestMainWindow::desktopIntegrationAtStart()
{
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + "/applications/plumdeck.desktop";
    // The entry is written in the background after the start, hence the wait. The registration
    // must also have ended before the test goes on, which is checked further down.
    QTRY_VERIFY(QFileInfo::exists(entry));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The line is compared with the breaks around it, so both types have to stand in one entry and
    // nothing else may follow them.
    QVERIFY(file.readAll().contains("\nMimeType=application/x-plumdeck-database;x-scheme-handler/plumdeck;\n"));
    QTRY_VERIFY(!m_controller->winSupport()->registration()->isRunning());

    m_controller->addItemRequestedByOSService("Handed over", "a note");
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<AIDesktopInfoViewer *>(widget); viewer && viewer->isVisible())
            shown << viewer->text();
    // Compares the whole list, so exactly one panel may be visible and its text has to name the
    // list into which the task went.
    QCOMPARE(shown, QStringList { "Task added to Inbox" });
    QVERIFY(TestDatabase::value("select count(*) from aiitems where name='Handed over'").toInt() == 1);
}

// One refusal comes from the program's own rule for shared projects, the other from the database
// itself. Both have to end in a message and without a confirmation.
void TestMainWindow::handOverNotStoredIsNotConfirmed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("told");
    QTest::newRow("a read-only shared project") << "PRO" << false << "Read Only Access";
    QTest::newRow("the database refuses the task") << "GLOBAL INBOX" << true << "The task could not be added.";
}

// A task handed over by the system that was not stored is not confirmed: the user sees why only.
void TestMainWindow::handOverNotStoredIsNotConfirmed()
{
    QFETCH(QString, target);
    QFETCH(bool, refused);
    QFETCH(QString, told);
    hideInfoPanels();
    // The trigger makes the insert fail as a database error would. The guard after it drops the
    // trigger by its name and does no harm in the row that never made it.
    if (refused)
        QVERIFY(run("create trigger refuse before insert on aiitems begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger if exists refuse"); });
    m_controller->addItemRequestedByOSService("Handed over", "a note", target);
    QTRY_COMPARE(m_asked.size(), 1);
    // Title and text are searched together, because the two refusals carry their message in
    // different parts of the dialog.
    QVERIFY2((m_asked.first().title + m_asked.first().text).contains(told), qPrintable(m_asked.first().text));
    QCOMPARE(visibleInfoPanels(), QStringList());
    QCOMPARE(TestDatabase::value("select count(*) from aiitems where name='Handed over'").toInt(), 0);
}

// The shown column is filled in for refused rows as well, to say which confirmation would have
// been wrong; there the test expects no panel at all.
void TestMainWindow::droppedLinkConfirmedOnlyWhenStored_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");  // the confirmation when stored
    QTest::newRow("on the window, stored") << "window" << false << "URL added to Inbox";
    QTest::newRow("on the window, refused by the database") << "window" << true << "URL added to Inbox";
    QTest::newRow("on a library row, stored") << "library" << false << "Added to Inbox";
    QTest::newRow("on a library row, refused by the database") << "library" << true << "Added to Inbox";
    QTest::newRow("text on a library row, stored") << "library text" << false << "Added to Inbox";
    QTest::newRow("text on a library row, refused by the database") << "library text" << true << "Added to Inbox";
}

// A dropped link or text is confirmed on screen only when its task was stored; a refused one is told instead.
void TestMainWindow::droppedLinkConfirmedOnlyWhenStored()
{
    QFETCH(QString, via);
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    m_controller->goToInbox();
    hideInfoPanels();
    if (refused)
        QVERIFY(run("create trigger refuse before insert on aiitems begin select raise(abort, 'refused'); end"));
    const auto dropTrigger = qScopeGuard([] { run("drop trigger if exists refuse"); });
    const QString link = "https://example.org/dropped";
    if (via == "window") {
        QMimeData mime;
        mime.setUrls({ QUrl(link) });
        // The window takes a whole drop event, while the library row below is given the parts of
        // the drop one by one. They are separate ways to a new task, and each has to wait for the
        // result before it confirms.
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        m_controller->addNewDropItem(&event, "GLOBAL INBOX");
    } else if (via == "library") {
        map()->dropURLOnMap(20, 8, link, "Example", "GLOBAL INBOX", 2, QString());
    } else {
        // With no link the dropped text becomes the task, and its name is compared further down.
        map()->dropURLOnMap(20, 8, QString(), QString(), "GLOBAL INBOX", 2, "Buy stamps");
    }
    if (refused) {
        QTRY_COMPARE(m_asked.size(), 1);
        QVERIFY2((m_asked.first().title + m_asked.first().text).contains("The task could not be added."),
                 qPrintable(m_asked.first().text));
        QCOMPARE(TestDatabase::count("aiitems"), 0);
        QCOMPARE(visibleInfoPanels(), QStringList());
    } else {
        // init emptied the table, so a single row is the dropped task, and more than one would
        // mean that the drop was taken twice.
        QTRY_COMPARE(TestDatabase::count("aiitems"), 1);
        if (via == "library text")
            QCOMPARE(TestDatabase::value("select name from aiitems").toString(), QString("Buy stamps"));
        QTRY_COMPARE(visibleInfoPanels(), QStringList { shown });
        QCOMPARE(m_asked.size(), 0);
    }
}

void TestMainWindow::reportOfTheCurrentList_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    // Both ways to the report are tried with both projects. The left column names a text that must
    // not appear, so a report of the wrong list or of all lists fails.
    for (const char *entry : { "ribbon", "menu action" }) {
        QTest::newRow(qPrintable(QString("%1, one project").arg(entry)))
            << entry << "P1" << "Fence &amp; &lt;gate&gt;" << "Other list task";
        QTest::newRow(qPrintable(QString("%1, another project").arg(entry)))
            << entry << "P2" << "Other list task" << "Fence";
    }
    // This list shows the tasks of both projects, so nothing of the other one can be excluded.
    // What must not appear here is the raw <gate>, which the browser would take for a tag.
    QTest::newRow("menu action, review list") << "menu action" << "INTERNAL REVIEW EVERYTHING"
                                              << "Fence &amp; &lt;gate&gt;" << "<gate>";
}

// Create Report, from the ribbon or from the menu action, opens the report manager through the main
// window's wiring, and the report it writes holds the list shown, the user's text escaped.
void TestMainWindow::reportOfTheCurrentList()
{
    QFETCH(QString, entry);
    QFETCH(QString, project);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    task("T1", "P1");
    task("T2", "P2");
    // The name carries an ampersand and angle brackets, the characters that have to be turned into
    // entities in an HTML report.
    run("update aiitems set name=? where uid='T1'", { "Fence & <gate>" });
    run("update aiitems set name=? where uid='T2'", { "Other list task" });
    m_controller->projectSelectionChanged("P", project);

    if (entry == "ribbon")
        map()->qmlExportAsReportButtonPressed();
    else
        m_controller->menuAction(115)->trigger();
    // A guarded pointer, because the manager deletes itself once the report is written, and the
    // test waits for that below.
    QPointer<XAExportManager> manager = dock()->exportManager();
    QVERIFY(ReportManagerRun::isOpen(manager));
    QTemporaryDir folder;
    QString path;
    const QString html = ReportManagerRun::create(manager, folder.path(), &path);
    QTRY_VERIFY(!manager);

    // The finished report is opened from the path at which it was saved, once and with nothing
    // else.
    QCOMPARE(m_sink.urls, QList<QUrl> { QUrl::fromLocalFile(path) });
    QVERIFY2(html.contains(shown), qPrintable(html));
    QVERIFY(!html.contains(left));
    QVERIFY(!html.contains("##"));
}

// The ribbon's side of Create Report, without the main window QML: the ribbon keeps the value for
// its Share panel, made only when that tab is shown.
class RibbonStandIn : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool reportEnabled MEMBER reportEnabled)
public:
    // Starts as true, so the check on the dashboard can only pass if the program has really
    // written the property.
    bool reportEnabled = true;
};

// The project dashboard has no report: the ribbon's Create Report is off there, on again in a list,
// and a stale command opens no report manager.
void TestMainWindow::noReportOfTheDashboard()
{
    RibbonStandIn ribbon;
    ribbon.setObjectName("mapExtRibbonBar");
    // Placed under the root object, where the controller looks for the ribbon by its object name.
    // The local object leaves that parent when the test ends.
    ribbon.setParent(m_controller->rootObject());
    m_controller->projectSelectionChanged("P", "INTERNAL PROJECT DASHBOARD");
    QVERIFY(!ribbon.reportEnabled);
    // Both commands are called although they are switched off, as a click already on its way would
    // do. Neither may create a manager.
    map()->qmlExportAsReportButtonPressed();
    m_controller->menuAction(115)->trigger();
    QVERIFY(!dock()->exportManager());

    m_controller->projectSelectionChanged("P", "P1");
    QVERIFY(ribbon.reportEnabled);
}

PLUMDECK_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
