/*
 * Runs the list's ways of adding tasks against a fresh SQLite database and one main window started
 * without a display, then checks both the stored rows and what the list shows. One controller, its
 * dock and the database are shared by the whole run, so init empties the tables and the dialog
 * record before each data row. A test shows a list, may plant a trigger named refuse that makes
 * chosen statements fail, calls the dock or controller, and reads the result back by SQL. Failures
 * shown to the user are seen through a replaced dialog function, which counts dialogs and keeps
 * their titles.
 */
#include "headlessmainwindow.h"
#include "logcapture.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "contextmodel.h"
#include "aiactiondockwidget.h"
#include "aiquickaddinspector.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "undoredoobject.h"
#include "xamessagebox.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sqlite3.h>

namespace {
using TestDatabase::run;

// The column is pasted into the statement as SQL text, so an expression such as coalesce(comment,
// '') works as well as a plain column; only the name is bound. Tasks are found by name alone, so a
// test that uses this keeps the name it asks for unique.
QString field(const QString &column, const QString &name)
{
    return TestDatabase::value("select " + column + " from aiitems where name=?", { name }).toString();
}

// While it lives, a statement reading tasks' places (their parent and project) fails once a task
// was written: a move goes through, the read of where it put the tasks fails. Stopped at its run,
// not at its preparing: the statement read before the move is prepared already.
class PlacesUnreadOnceWritten
{
public:
    // Both hooks belong to the connection and not to one query, so they see the statements the
    // dock runs through the master database by itself. SQLite holds one trace callback and one
    // progress handler per connection: setting these replaces any set before.
    PlacesUnreadOnceWritten()
    {
        // For the SQLite driver the QVariant holds a sqlite3 pointer, so constData points at that
        // pointer, and it takes the extra dereference to reach the connection.
        const QVariant handle = TestDatabase::master().driver()->handle();
        m_connection = *static_cast<sqlite3 *const *>(handle.constData());
        sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, &PlacesUnreadOnceWritten::started, this);
        // An interval of 1 asks for the handler after about each virtual machine step. With a
        // larger one a short select could finish before the handler was asked to stop it.
        sqlite3_progress_handler(m_connection, 1, &PlacesUnreadOnceWritten::stopped, this);
    }
    // The connection outlives this object and holds its address in both hooks, so both are taken
    // off here; otherwise the next statement would call back into a dead object.
    ~PlacesUnreadOnceWritten()
    {
        sqlite3_progress_handler(m_connection, 0, nullptr, nullptr);
        sqlite3_trace_v2(m_connection, 0, nullptr, nullptr);
    }
    // A copy would not be the object the hooks point to, yet its destructor would take the hooks
    // off while the first is still in use.
    PlacesUnreadOnceWritten(const PlacesUnreadOnceWritten &) = delete;
    PlacesUnreadOnceWritten &operator=(const PlacesUnreadOnceWritten &) = delete;

private:
    // SQLite calls this as a statement starts to run. The second argument is the this pointer
    // given at registration, the third the prepared statement, whose text sqlite3_sql gives back.
    static int started(unsigned, void *data, void *statement, void *)
    {
        auto *self = static_cast<PlacesUnreadOnceWritten *>(data);
        const QByteArray sql(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        if (sql.startsWith("update aiitems"))
            self->m_written = true;
        // Worked out anew at each start, so only the matching select is stopped and the statements
        // after it, a rollback among them, run normally. m_written stays set once an update was
        // seen: the same select run before the update passes, run after it fails. The match is on
        // the exact lower-case text, so rewording that query in the program makes this hook miss
        // it.
        self->m_stop = self->m_written && sql.startsWith("select") && sql.contains("super_uid, aiprojects_uid");
        // The trace callback's result is not what stops a statement; that is left to the progress
        // handler.
        return 0;
    }
    // A result other than zero makes SQLite interrupt the running statement, which then fails with
    // an error at its run.
    static int stopped(void *data) { return static_cast<PlacesUnreadOnceWritten *>(data)->m_stop ? 1 : 0; }

    sqlite3 *m_connection = nullptr;
    // Latched: set by the first update of tasks and not cleared while the object lives.
    bool m_written = false;
    // Holds for the statement started last; carries the decision from the trace callback to the
    // progress handler.
    bool m_stop = false;
};
}

// Tasks that reach the list from outside the map's own editing: add-URLs, the desktop
// integration, quick lists and the add buttons.
class TestTaskListAdding : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order they are declared, and a slot ending in _data
    // fills the rows for the slot of the same name without it. init runs before each of those
    // rows, not just once for each slot.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void addUrl_data();
    void addUrl();
    void osServiceAdds_data();
    void osServiceAdds();
    void osServiceRefusesReadOnlySharedProject();
    void refusedNoteOfANewTaskIsTold_data();
    void refusedNoteOfANewTaskIsTold();
    void quickList_data();
    void quickList();
    void quickListIsOneBatch_data();
    void quickListIsOneBatch();
    void quickTaskTargets_data();
    void quickTaskWithRefusedContextsIsTold_data();
    void quickTaskWithRefusedContextsIsTold();
    void quickTaskTargets();
    void quickTaskIsFollowedByTheCounts_data();
    void quickTaskIsFollowedByTheCounts();
    void addNewItemPlaces_data();
    void addNewItemPlaces();
    void addNewItemInNextStepsGoesToInboxWithDate();
    void addNewItemStandsInTheListsOrder_data();
    void addNewItemStandsInTheListsOrder();
    void dropsOntoTheList_data();
    void dropsOntoTheList();
    void droppedTasksWhosePlacesAreUnreadStay();
    void refusedAdditionIsTold_data();
    void refusedAdditionIsTold();
    void additionBelowATaskGoneElsewhereIsTold_data();
    void additionBelowATaskGoneElsewhereIsTold();

private:
    // Looked up by type among the controller's children at each call; initTestCase stops the run
    // early if there is none, so the tests use the result unchecked.
    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    // Also used with the keys of built-in views, such as INTERNAL REVIEW TODAY, not only with a
    // project's uid.
    void showProject(const QString &uid) { m_controller->projectSelectionChanged("P", uid, QString()); }
    void selectTask(const QString &uid);

    MainWindowQMLIntegrated *m_controller = nullptr;
    // Dialogs asked for since init, each answered with Cancel by the function set in initTestCase.
    int m_dialogs = 0;
    // Titles of those dialogs in the order they came. Comparing the whole list checks the wording
    // and the number told at once.
    QStringList m_titles;
};

// The order matters: the types, database, settings and dialog function have to be in place before
// the main window starts, since starting it may already use them.
void TestTaskListAdding::initTestCase()
{
    // Lets QSignalSpy store the pointer that undoableActionTriggered carries, which
    // dropsOntoTheList reads back out of the recorded arguments.
    qRegisterMetaType<UndoRedoObject *>();
    // The quick-add window's scene uses the theme and the program's own item types.
    Q_INIT_RESOURCE(plumdeckart);
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    QVERIFY(!TestDatabase::openFreshSQLite("tasklistadding").isEmpty());
    QSettings settings;
    settings.setValue("updateCheckFrequency", 0);
    settings.setValue("enableWiFiServer", 0);
    // Writes the values out at once, so that they are stored before the window is started below.
    settings.sync();
    // Takes the place of the native dialogs, which would wait for a click nobody makes in this
    // run. Answering Cancel also means that no question is agreed to by accident.
    XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
        ++m_dialogs;
        m_titles << texts.title;
        return int(XAQMLHelper::CancelButton);
    });
    m_controller = HeadlessMainWindow::start();
    QVERIFY(dock());
}

void TestTaskListAdding::cleanupTestCase()
{
    // The function set in initTestCase captures this object, so it is removed before the object
    // goes away.
    XAQMLHelper::setNativeDialogFunction(nullptr);
}

void TestTaskListAdding::init()
{
    m_dialogs = 0;
    m_titles.clear();
    // The refusing tests leave their trigger behind, also when they fail halfway. It goes first,
    // so that it can neither refuse the writes below nor clash with the next trigger of the same
    // name.
    QVERIFY(run("drop trigger if exists refuse"));
    QVERIFY(run("delete from aiitems"));
    QVERIFY(run("delete from aiattachments"));
    // Only the two projects made here are deleted and inserted again, so other project rows stay
    // as they are and the fixed uids do not collide from one data row to the next.
    QVERIFY(run("delete from aiprojects where uid in ('PROJECT-ONE', 'SHR')"));
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('PROJECT-ONE', 'Project', 0)"));
    // The shared project the user may not write to: tests expect tasks handed or dropped to SHR to
    // be refused.
    QVERIFY(run("insert into aiprojects (uid, name, deleted_flag, informonprogress, publish_flag) "
                "values ('SHR', 'Shared', 0, 'owner@example.org', 0)"));
    // addNewItemPlaces stores a value here for one of its rows; without the removal the rows and
    // tests after it would not start from the unset default.
    QSettings().remove("displayTaskListAddTaskBehaviour");
}

// The task has to be in the list shown, so a test calls showProject first. A failed check returns
// from this helper only; the calling test goes on, though it is already marked as failed.
void TestTaskListAdding::selectTask(const QString &uid)
{
    ActionModel *model = dock()->model();
    const QModelIndex index = model->indexForUID(uid, QString());
    QVERIFY2(index.isValid(), qPrintable(uid));
    dock()->mapWidget()->selectIndex(index);
    // Makes sure the selection took, because the adds that follow place the new task relative to
    // the selected one.
    QCOMPARE(dock()->mapWidget()->currentUID(), uid);
}

void TestTaskListAdding::addUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("inboxShown");
    // Also the key by which the stored task is found again, so it holds the decoded name and not
    // the form used in the link.
    QTest::addColumn<QString>("name");    // empty: nothing is added
    QTest::addColumn<QString>("noteHas"); // text the stored note contains
    QTest::addColumn<QString>("noteLacks");
    QTest::addColumn<int>("html");

    QTest::newRow("long form, inbox shown") << "plumdeck:///add?name=Buy%20milk&note=two%20bottles&type=TEXT" << true
                                            << "Buy milk" << "two bottles" << "" << 0;
    QTest::newRow("long form, project shown") << "plumdeck:///add?name=Buy%20milk&note=two%20bottles&type=TEXT"
                                              << false << "Buy milk" << "two bottles" << "" << 0;
    QTest::newRow("short form, UTF-8 name") << "plumdeck://add/?name=%C3%84pfel%20%E2%82%AC" << false << "Äpfel €"
                                            << "" << "" << 0;
    QTest::newRow("quote in the name stays text") << "plumdeck:///add?name=x%27)%3B%20drop%20table%20aiitems%3B--"
                                                  << false << "x'); drop table aiitems;--" << "" << "" << 0;
    // Bold text must survive while the script element goes, so a conversion that dropped all
    // markup would fail on noteHas and one that dropped none on noteLacks.
    QTest::newRow("HTML note loses script and image, inbox shown")
        << "plumdeck:///add?name=Styled&type=HTML&note=%3Cb%3Ehi%3C/b%3E%3Cscript%3Ealert(1)%3C/script%3E"
           "%3Cimg%20src=%22http://evil.example/x.png%22%3E"
        << true << "Styled" << "<b>hi</b>" << "script" << 1;
    QTest::newRow("HTML note loses the remote image, project shown")
        << "plumdeck:///add?name=Styled&type=HTML&note=%3Ci%3Eok%3C/i%3E%3Cimg%20src=%22http://evil.example/x.png%22%3E"
        << false << "Styled" << "<i>ok</i>" << "evil.example" << 1;
    QTest::newRow("no name") << "plumdeck:///add?note=only%20a%20note" << true << "" << "" << "" << 0;
    QTest::newRow("other path of the scheme") << "plumdeck:///open?name=x" << true << "" << "" << "" << 0;
}

void TestTaskListAdding::addUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, inboxShown);
    QFETCH(QString, name);
    QFETCH(QString, noteHas);
    QFETCH(QString, noteLacks);
    QFETCH(int, html);
    // The link names no list, and its task goes to the Inbox whatever is shown. Both cases are run
    // because in one the new task must also appear in the shown list and in the other it must not.
    if (inboxShown)
        m_controller->goToInbox();
    else
        showProject("PROJECT-ONE");
    dock()->addNewItem(QUrl(url), QString());
    // An add without a usable name must leave the table as empty as init made it, so the count is
    // checked before any lookup by name.
    if (name.isEmpty()) {
        QCOMPARE(TestDatabase::count("aiitems"), 0);
        return;
    }
    QCOMPARE(TestDatabase::count("aiitems"), 1);
    QCOMPARE(field("aiprojects_uid", name), QString("GLOBAL INBOX"));
    const QString note = field("comment", name);
    // An empty noteHas passes by itself, since every string contains the empty one. For the same
    // reason the check on noteLacks needs its guard: with an empty text the negated test would
    // fail on any note.
    QVERIFY2(note.contains(noteHas), qPrintable(note));
    if (!noteLacks.isEmpty())
        QVERIFY2(!note.contains(noteLacks, Qt::CaseInsensitive), qPrintable(note));
    // This column holds 1 for a task whose note is HTML; coalesce makes a null count as 0, the
    // value expected for plain text.
    QCOMPARE(field("coalesce(delegatedto, 0)", name).toInt(), html);
    // The shown list holds the task only when it is the inbox.
    QCOMPARE(dock()->model()->indexForUID(field("uid", name), QString()).isValid(), inboxShown);
    // Every add is in the change log.
    QVERIFY(TestDatabase::value("select count(*) from aisynclog where uid=?", { field("uid", name) }).toInt() >= 1);
}

// Two independent choices give four rows: whether the target project is on screen, and whether the
// second argument is a note or the path of a file to attach.
void TestTaskListAdding::osServiceAdds_data()
{
    QTest::addColumn<bool>("targetShown");
    QTest::addColumn<bool>("asFile");
    QTest::newRow("note, target shown") << true << false;
    QTest::newRow("note, other list shown") << false << false;
    QTest::newRow("file, target shown") << true << true;
    QTest::newRow("file, other list shown") << false << true;
}

void TestTaskListAdding::osServiceAdds()
{
    QFETCH(bool, targetShown);
    QFETCH(bool, asFile);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    {
        // The inner block closes the file and so writes its content to disk before the dock is
        // given the path. The directory object stays alive until the end of the test and then
        // deletes both.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    if (targetShown)
        showProject("PROJECT-ONE");
    else
        m_controller->goToInbox();
    dock()->addItemByOSService("Handed over", asFile ? path : QString("a plain note"), "PROJECT-ONE", 0, asFile);
    QCOMPARE(field("aiprojects_uid", "Handed over"), QString("PROJECT-ONE"));
    const QString uid = field("uid", "Handed over");
    if (asFile) {
        // A file must end up as one attachment of the new task, with its path not left in the
        // note; plain text is the other way round.
        QCOMPARE(TestDatabase::value("select count(*) from aiattachments where itemuid=?", { uid }).toInt(), 1);
        QVERIFY(field("coalesce(comment, '')", "Handed over").isEmpty());
    } else {
        QCOMPARE(field("comment", "Handed over"), QString("a plain note"));
    }
    // The task is stored in PROJECT-ONE in both cases, but the list may only gain a row, and
    // select it, when that project is the one shown.
    QCOMPARE(dock()->model()->indexForUID(uid, QString()).isValid(), targetShown);
    if (targetShown)
        QCOMPARE(dock()->mapWidget()->currentUID(), uid);
}

void TestTaskListAdding::osServiceRefusesReadOnlySharedProject()
{
    m_controller->goToInbox();
    dock()->addItemByOSService("Not allowed", "note", "SHR", 0, false);
    // The refusal must come before anything is stored, and the user gets exactly one dialog about
    // it.
    QCOMPARE(TestDatabase::count("aiitems"), 0);
    QCOMPARE(m_dialogs, 1);
}

void TestTaskListAdding::refusedNoteOfANewTaskIsTold_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("targetShown");
    QTest::newRow("add link, inbox shown") << "url" << true;
    QTest::newRow("add link, another list shown") << "url" << false;
    QTest::newRow("desktop service, target shown") << "service" << true;
    QTest::newRow("desktop service, another list shown") << "service" << false;
}

// A task handed over with a note whose note the database refuses: the task is kept, without the
// note, and the user is told so once, whichever list is shown.
void TestTaskListAdding::refusedNoteOfANewTaskIsTold()
{
    QFETCH(QString, how);
    QFETCH(bool, targetShown);
    const bool url = how == "url";
    // A link adds to the Inbox, the desktop service here to PROJECT-ONE, so which list counts as
    // the target depends on the way in. Link with target shown: true == true, the Inbox. Service
    // with target shown: true == false fails, so the project. Service with another list shown:
    // false == false, the Inbox.
    if (targetShown == url)
        m_controller->goToInbox();
    else
        showProject("PROJECT-ONE");
    // Fires only for an update that sets the comment column, so the insert of the task itself gets
    // through and just the later write of its note is refused.
    QVERIFY(run("create trigger refuse before update of comment on aiitems begin select raise(abort, 'refused'); end"));
    if (url)
        dock()->addNewItem(QUrl("plumdeck:///add?name=Handed%20over&note=two%20bottles&type=TEXT"), QString());
    else
        dock()->addItemByOSService("Handed over", "a plain note", "PROJECT-ONE", 0, false);

    QCOMPARE(TestDatabase::count("aiitems", "name='Handed over'"), 1);
    QCOMPARE(field("coalesce(comment, '')", "Handed over"), QString());
    // Waits with the event loop running, because the dialog may be asked for only after the add
    // has returned.
    QTRY_COMPARE(m_titles, QStringList { "The change could not be saved." });
}

void TestTaskListAdding::quickList_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("project");
    // A column that the view itself sets on tasks added through it, with its expected value; empty
    // where the view sets nothing that is checked.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("project") << "PROJECT-ONE" << "PROJECT-ONE" << "" << "";
    QTest::newRow("flagged view") << "INTERNAL REVIEW FLAGGED" << "GLOBAL INBOX" << "flagged" << "1";
    QTest::newRow("priority view") << "INTERNAL REVIEW PRIORITY" << "GLOBAL INBOX" << "priority" << "3";
    QTest::newRow("everything view") << "INTERNAL REVIEW EVERYTHING" << "GLOBAL INBOX" << "" << "";
}

void TestTaskListAdding::quickList()
{
    QFETCH(QString, target);
    QFETCH(QString, project);
    QFETCH(QString, column);
    QFETCH(QString, value);
    // Created before the add, as a spy only records signals sent while it exists.
    QSignalSpy counts(dock(), &AIActionDockWidget::itemCountInListChanged);
    // Three lines with an empty one between and a line break at the end: two tasks must come of
    // it, so empty lines are skipped and make no nameless tasks.
    dock()->addNewQuickList(target, "first\n\nthird\n");
    QCOMPARE(TestDatabase::count("aiitems"), 2);
    for (const QString name : { "first", "third" }) {
        QCOMPARE(field("aiprojects_uid", name), project);
        if (!column.isEmpty())
            QCOMPARE(field(column, name), value);
    }
    // One signal for the whole list, not one for each task added.
    QCOMPARE(counts.count(), 1);
    // Empty text adds nothing: the count stays at the two tasks from the first call.
    dock()->addNewQuickList(target, QString());
    QCOMPARE(TestDatabase::count("aiitems"), 2);
}

// A refused statement, be it a task's insert or its date, leaves none of the list behind, nor a
// change-log row, and says so.
void TestTaskListAdding::quickListIsOneBatch_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("trigger");
    // The trigger lets 'first' and 'second' through and stops at 'third', so by then there is
    // something to take back. A refusal on the first task would not show whether the list is one
    // batch.
    QTest::newRow("insert refused") << "PROJECT-ONE" << "before insert on aiitems when new.name='third'";
    // Here the insert of 'third' succeeds and the update that flags it fails, which must undo the
    // inserts too.
    QTest::newRow("flag refused") << "INTERNAL REVIEW FLAGGED" << "before update on aiitems when new.name='third'";
}

void TestTaskListAdding::quickListIsOneBatch()
{
    QFETCH(QString, target);
    QFETCH(QString, trigger);
    QVERIFY(run("create trigger refuse " + trigger + " begin select raise(abort, 'refused'); end"));
    // The change log is not emptied by init, so the test compares with the count before the add
    // and not with zero.
    const int logged = TestDatabase::count("aisynclog");
    QStringList shown;
    // This message comes through XAMessageBox and not the native dialog function, so it is caught
    // here and does not appear in m_titles.
    XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
        shown << box->text();
        return int(XAMessageBox::Confirmed);
    });
    dock()->addNewQuickList(target, "first\nsecond\nthird");
    // The answerer holds a reference to the local list shown, so it is taken off before that list
    // goes out of scope.
    XAMessageBox::setAnswerer(nullptr);
    QCOMPARE(TestDatabase::count("aiitems"), 0);
    QCOMPARE(TestDatabase::count("aisynclog"), logged);
    QCOMPARE(shown, QStringList { "The list could not be added." });
}

void TestTaskListAdding::quickTaskTargets_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("project");
    // A view is not a project a task can be stored in, so a task sent to a view's key ends up in
    // the Inbox.
    QTest::newRow("view key goes to the inbox") << "PROJECT-ONE" << "INTERNAL REVIEW TODAY" << "GLOBAL INBOX";
    QTest::newRow("a project while a view is shown") << "INTERNAL REVIEW TODAY" << "PROJECT-ONE" << "PROJECT-ONE";
}

void TestTaskListAdding::quickTaskTargets()
{
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(QString, project);
    showProject(shown);
    // The three dates differ, so a date written to the wrong column shows up: the 2nd must be
    // found in review_dt and the 3rd in end_dt.
    const QString uid = dock()->addNewQuickTask(target, "Quick", QString(), "2030-01-02 08:00:00 +0000",
                                                "2030-01-01 08:00:00 +0000", "2030-01-03 08:00:00 +0000");
    QVERIFY(!uid.isEmpty());
    QCOMPARE(field("aiprojects_uid", "Quick"), project);
    QCOMPARE(field("review_dt", "Quick"), QString("2030-01-02 08:00:00 +0000"));
    QCOMPARE(field("end_dt", "Quick"), QString("2030-01-03 08:00:00 +0000"));
}

void TestTaskListAdding::quickTaskWithRefusedContextsIsTold_data()
{
    QTest::addColumn<QString>("refusal");
    // Rows of the quick-add placeholder are let through; only the assignment to the real task is
    // refused.
    QTest::newRow("assignment refused") << "before insert on aiitemcontext when new.itemuid <> 'QUICK ADD TEMP'";
    // The assignment itself is accepted here and its log row is not. The assignment must then be
    // gone as well, so that no change stays that the log does not know of.
    QTest::newRow("its change-log row refused") << "before insert on aisynclog when new.tablename = 'aiitemcontext'";
}

// The contexts picked in the quick-add window that the database refuses on the new task: the task
// is kept without them, and the user is told once.
void TestTaskListAdding::quickTaskWithRefusedContextsIsTold()
{
    QFETCH(QString, refusal);
    // init does not clear this table, and the pick below uses the fixed uid PICK, so rows left by
    // the data row before are removed first.
    QVERIFY(run("delete from aiitemcontext"));
    QVERIFY(run("insert or ignore into aicontexts (uid, subject) values ('K1', 'Phone')"));
    // Stands for a context ticked in the window: until the task exists, the pick is stored under
    // the placeholder uid, from which the add takes it over.
    QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid, type) values ('PICK', ?, 'K1', '')",
                { QString::fromLatin1(ContextModel::quickAddPlaceholderUID()) }));
    showProject("PROJECT-ONE");
    // Planted only after the preparing inserts, so that it meets the add alone.
    QVERIFY(run("create trigger refuse " + refusal + " begin select raise(abort, 'refused'); end"));
    const QString uid = dock()->addNewQuickTask("PROJECT-ONE", "Quick", QString(), QString(), QString(), QString());
    QVERIFY(!uid.isEmpty());
    QCOMPARE(TestDatabase::count("aiitems", "uid=?", { uid }), 1);
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=?", { uid }), 0);
    QTRY_COMPARE(m_titles, QStringList { "The change could not be saved." });
    // The comparison above ends as soon as the first title is there. The extra wait gives a second
    // dialog the time to arrive, so that being told twice would be noticed.
    QTest::qWait(20);
    QCOMPARE(m_titles.size(), 1);
}

void TestTaskListAdding::quickTaskIsFollowedByTheCounts_data()
{
    QTest::addColumn<QString>("target"); // empty: the list's own add
    QTest::addColumn<QString>("shown");
    QTest::newRow("the Inbox") << "GLOBAL INBOX" << "PROJECT-ONE";
    QTest::newRow("a project") << "PROJECT-ONE" << "PROJECT-ONE";
    QTest::newRow("the list's add, a project") << "" << "PROJECT-ONE";
    QTest::newRow("the list's add, Everything (the Inbox)") << "" << "INTERNAL REVIEW EVERYTHING";
}

// A quick add or the list's own add, and the undo of it, carry the library's counts and the
// Inbox's without a count of the project the task went to or of the Inbox.
void TestTaskListAdding::quickTaskIsFollowedByTheCounts()
{
    QFETCH(QString, target);
    QFETCH(QString, shown);
    // Gives the Inbox a task of its own, so that its count does not start from nothing and an undo
    // has to leave this task counted.
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid) values ('I1', 'Kept', 'GLOBAL INBOX')"));
    showProject(shown);
    AIActionMapWidget *map = dock()->mapWidget();
    ProjectListModel *projects = map->projectModel();
    QVERIFY(projects);
    // The counts are brought up to date before the capture starts; a first full read during the
    // add would otherwise be reported as caused by it.
    projects->reloadItems(TestDatabase::master());
    map->updateInboxCounter();
    // Compares the counts the model shows with ones read fresh from the database. A project
    // without a row in the model is passed over. A failed comparison leaves only this lambda, but
    // still fails the test.
    const auto shownMatchesAFreshCount = [&]() {
        for (const char *uid : { "PROJECT-ONE", "GLOBAL INBOX" }) {
            const QModelIndex row = projects->indexForUID(QString::fromLatin1(uid));
            if (row.isValid())
                QCOMPARE(row.data(ProjectListModel::CountRole).toString(),
                         ProjectListModel::countItemsForProject(QString::fromLatin1(uid), 0));
        }
    };
    // The fresh counts are read outside the capture.
    QStringList counted;
    // Runs one step and collects every sign of a full count: captured log lines holding a count
    // query, and a change in the number of library walks. The capture lives only for this call, so
    // the check by fresh counts, itself a counting query, must stay outside.
    const auto counting = [&counted](const std::function<void()> &step) {
        LogCapture log;
        const quint64 walks = ProjectListModel::libraryWalks();
        step();
        counted += log.lines.filter(QStringLiteral("count(distinct"));
        if (ProjectListModel::libraryWalks() != walks)
            counted << QStringLiteral("the library's counts read whole");
    };
    QString added;
    // Level 2 adds at the top level, so the list's own add does not depend on a selected task.
    counting([&]() {
        added = target.isEmpty() ? dock()->addNewItem(-1, 2, false)
                                 : dock()->addNewQuickTask(target, "Quick", QString(), QString(), QString(), QString());
        QVERIFY(!added.isEmpty());
        map->updateInboxCounter();
    });
    shownMatchesAFreshCount();
    counting([&]() {
        m_controller->undo();
        map->updateInboxCounter();
    });
    // The undo keeps the row and marks it as deleted, so the test looks at the flag and not for a
    // missing row.
    QCOMPARE(TestDatabase::value("select deleted_flag from aiitems where uid=?", { added }).toString(), QStringLiteral("1"));
    shownMatchesAFreshCount();
    // Checked last, so that the step and the query lines of both the add and the undo are shown
    // together on failure.
    QVERIFY2(counted.isEmpty(), qPrintable(counted.join(QLatin1Char('\n'))));
}

void TestTaskListAdding::addNewItemPlaces_data()
{
    QTest::addColumn<int>("level");
    // With level -1 the place is taken from this stored setting, and an unset one means a child of
    // the selected task.
    QTest::addColumn<int>("setting"); // displayTaskListAddTaskBehaviour, -1 unset
    // An empty text is a real expectation, a task at the top level, so the case where nothing is
    // added needs the separate mark "-".
    QTest::addColumn<QString>("parent"); // super_uid of the new task; "-" when nothing is added
    QTest::newRow("child") << 0 << -1 << "T1A";
    QTest::newRow("sibling") << 1 << -1 << "T1";
    QTest::newRow("top level") << 2 << -1 << "";
    QTest::newRow("user's choice: sibling") << -1 << 1 << "T1";
    QTest::newRow("user's default: child") << -1 << -1 << "T1A";
    QTest::newRow("unknown level adds nothing") << 5 << -1 << "-";
}

void TestTaskListAdding::addNewItemPlaces()
{
    QFETCH(int, level);
    QFETCH(int, setting);
    QFETCH(QString, parent);
    // A tree of two levels, T1 with T1A below it and T1A selected, gives each level its own
    // parent: 0 makes a child of T1A, 1 a sibling below T1, 2 a task with no parent.
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('T1', 'top', 'PROJECT-ONE', 0)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) "
                "values ('T1A', 'sub', 'PROJECT-ONE', 'T1', 0)"));
    if (setting >= 0)
        QSettings().setValue("displayTaskListAddTaskBehaviour", setting);
    showProject("PROJECT-ONE");
    selectTask("T1A");
    const QString uid = dock()->addNewItem(-1, level, false);
    if (parent == "-") {
        QVERIFY(uid.isEmpty());
        // Only the two tasks inserted above are left: an unknown level must not fall back to some
        // default place.
        QCOMPARE(TestDatabase::count("aiitems"), 2);
        return;
    }
    QVERIFY(!uid.isEmpty());
    QCOMPARE(TestDatabase::value("select coalesce(super_uid, '') from aiitems where uid=?", { uid }).toString(), parent);
    QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid=?", { uid }).toString(), QString("PROJECT-ONE"));
    // The new task becomes the selected one, so a further add would be placed relative to it.
    QCOMPARE(dock()->mapWidget()->currentUID(), uid);
}

void TestTaskListAdding::addNewItemInNextStepsGoesToInboxWithDate()
{
    m_controller->goToReviewNextSteps();
    // Makes sure the view is really the one shown, since the add below is given no target and
    // depends on it.
    QCOMPARE(dock()->lastSelectionUID(), QString("INTERNAL REVIEW NEXT STEPS"));
    const QString uid = dock()->addNewItem(-1, -1, false);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid=?", { uid }).toString(),
             QString("GLOBAL INBOX"));
    // The view is no project, so the Inbox takes the task. It also gets a review date, which is
    // checked to be there but not for its value, as that depends on the day of the run.
    QVERIFY(!TestDatabase::value("select review_dt from aiitems where uid=?", { uid }).toString().isEmpty());
}

namespace {
// The task rows of a list, depth first, as the map walks them.
QStringList rowsOf(ActionModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // Children hang on the index of column 0, so that one is used for the descent.
        const QModelIndex index = model->index(row, 0, parent);
        // Column 2 gives the task's uid, which makes the result comparable with what addNewItem
        // returns. Each uid stands before those of its subtasks, so T1 is followed directly by
        // T1A.
        rows << model->index(row, 2, parent).data().toString();
        rows += rowsOf(model, index);
    }
    return rows;
}
}

void TestTaskListAdding::addNewItemStandsInTheListsOrder_data()
{
    QTest::addColumn<QString>("list");    // "everything", "flagged" or a project
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("level");       // addNewItem's level
    QTest::newRow("everything, by name") << "everything" << 4 << -1;
    QTest::newRow("everything, newest first") << "everything" << 2 << -1;
    QTest::newRow("everything, by date, descending") << "everything" << 6 << -1;
    QTest::newRow("everything, order by hand") << "everything" << 5 << -1;
    QTest::newRow("flagged, flag and priority") << "flagged" << 0 << -1;
    QTest::newRow("project, by name, top level") << "PROJECT-ONE" << 4 << 2;
    QTest::newRow("project, by name, below a task") << "PROJECT-ONE" << 4 << 0;
}

// The add button's row stands where the list read again has it, and stays selected.
void TestTaskListAdding::addNewItemStandsInTheListsOrder()
{
    QFETCH(QString, list);
    QFETCH(int, sortOrder);
    QFETCH(int, level);
    // The tasks differ in name, flag, priority, date and project, and some values are missing, so
    // the sort orders have something to tell apart and a row put simply at the end can be noticed.
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag, review_dt, flagged, created_dt) values "
                "('T1', 'top', 'PROJECT-ONE', 0, '2026-03-01 10:00:00 +0000', 1, '2025-01-01 10:00:00 +0000')"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag, priority) "
                "values ('T1A', 'sub', 'PROJECT-ONE', 'T1', 0, 2)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag, flagged, priority) "
                "values ('T2', 'Another', 'PROJECT-ONE', 0, 1, 0)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag, flagged, review_dt) "
                "values ('T3', 'zz', 'GLOBAL INBOX', 0, 1, '2026-02-01 10:00:00 +0000')"));
    AIActionMapWidget *map = dock()->mapWidget();
    const int sortBefore = map->sortOrder();
    // The sort order belongs to the shared map and would carry over into later tests. The guard
    // puts it back on every way out, also when a check fails and returns early.
    const auto restoreSort = qScopeGuard([map, sortBefore]() { emit map->taskSortOrderChanged(sortBefore); });
    emit map->taskSortOrderChanged(sortOrder);
    if (list == "everything")
        m_controller->goToReviewEverything();
    else if (list == "flagged")
        m_controller->goToReviewFlagged();
    else
        showProject(list);
    // What the list switch and the test before left waiting (a rebuild, an edit) is done first;
    // a reload put off (showing the next steps puts one off) would drop the new row's selection.
    QTest::qWait(150);
    QTRY_VERIFY(!dock()->hasPendingReload() && !map->hasPendingWork());
    // Confirms that the order asked for has reached the model; otherwise the comparison at the end
    // would hold for another order.
    QCOMPARE(dock()->model()->sortOrder(), sortOrder);
    // Level 0 needs the task to add below, T1, and level 2 starts from T2 to show that the
    // selection does not decide the place. With -1 the test selects nothing itself.
    if (level == 0)
        selectTask("T1");
    else if (level > 0)
        selectTask("T2");
    const QString uid = dock()->addNewItem(-1, level, false);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(map->currentUID(), uid);
    // Looks at the selection again after work put off by the add has had time to run, as a late
    // rebuild could lose it.
    QTest::qWait(100);
    QCOMPARE(map->currentUID(), uid);
    const QStringList shown = rowsOf(dock()->model());
    QVERIFY(shown.contains(uid));
    // Reads the list anew from the database and expects the same rows in the same order: the place
    // found for the single new row must agree with the full sort.
    dock()->reloadWithFilterApplied(true, false);
    QCOMPARE(rowsOf(dock()->model()), shown);
}

void TestTaskListAdding::dropsOntoTheList_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("drop");    // tasks: the uids of GP's tree listed in the drag; else text, url, outlook
    QTest::addColumn<QString>("added");   // project of the task the drop creates; "-" when none
    QTest::addColumn<QString>("parents"); // super_uid of PARENT and SUB afterwards
    QTest::addColumn<bool>("recorded");   // one record of the moved tasks

    // SUB goes along with PARENT, so it must stay below it and not be moved to the top level in
    // its own right. The result "/PARENT" reads: PARENT has no parent, SUB has PARENT.
    QTest::newRow("a parent listed with its own subtask moves alone")
        << "PROJECT-ONE" << "tasks PARENT SUB" << "-" << "/PARENT" << true;
    QTest::newRow("a subtask listed alone moves to the top level")
        << "PROJECT-ONE" << "tasks SUB" << "-" << "GP/" << true;
    QTest::newRow("tasks of a read-only shared project stay") << "SHR" << "tasks PARENT SUB" << "-" << "GP/PARENT"
                                                              << false;
    QTest::newRow("text becomes a task of the project shown") << "PROJECT-ONE" << "text" << "PROJECT-ONE"
                                                              << "GP/PARENT" << false;
    QTest::newRow("a link becomes a task of the project shown") << "PROJECT-ONE" << "url" << "PROJECT-ONE"
                                                                << "GP/PARENT" << false;
    QTest::newRow("text into a read-only shared project is refused") << "SHR" << "text" << "-" << "GP/PARENT"
                                                                     << false;
    QTest::newRow("Outlook items without Outlook are ignored") << "PROJECT-ONE" << "outlook" << "-" << "GP/PARENT"
                                                               << false;
}

// Drops that reach the list from outside the map's own nodes (no row under the point).
void TestTaskListAdding::dropsOntoTheList()
{
    QFETCH(QString, shown);
    QFETCH(QString, drop);
    QFETCH(QString, added);
    QFETCH(QString, parents);
    QFETCH(bool, recorded);
    const QString project = shown;
    // Three levels, GP over PARENT over SUB, so that a move of either lower task to the top level
    // changes a parent that can be checked.
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('GP', 'grand', ?, 0)", { project }));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) values "
                "('PARENT', 'parent', ?, 'GP', 0)", { project }));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) values "
                "('SUB', 'sub', ?, 'PARENT', 0)", { project }));
    showProject(shown);
    QCOMPARE(dock()->lastSelectionUID(), shown);

    QMimeData mime;
    const QStringList words = drop.split(' ');
    if (words.first() == "tasks") {
        mime.setData("xa-action", "1");
        // The drag gives a count and then numbered entries from 0. "tasks PARENT SUB" splits into
        // three words, so the count is 2, with PARENT in xa-uid-0 and SUB in xa-uid-1.
        mime.setData("xa-uidcount", QByteArray::number(words.size() - 1));
        for (int i = 1; i < words.size(); ++i)
            mime.setData(QString("xa-uid-%1").arg(i - 1).toLatin1(), words.at(i).toUtf8());
    } else if (drop == "text") {
        mime.setText("Dropped words");
    } else if (drop == "url") {
        mime.setUrls({ QUrl("https://example.org/dropped") });
    } else {
        // Formats that mark a drag as coming from Outlook, filled with a single dummy byte since
        // only their presence is wanted here.
        for (const char *format : { "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                                    "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents",
                                    "Object Descriptor" })
            mime.setData(format, "x");
    }
    QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
    // The event only points to the MIME data and does not own it, so mime is declared first and
    // outlives it.
    QDropEvent event(QPointF(200, 200), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts as not accepted, so an accepted event at the end can only come from the handling of
    // the drop.
    event.setAccepted(false);
    dock()->addNewDropItem(&event, true);

    const auto parentOf = [](const char *uid) {
        return TestDatabase::value("select coalesce(super_uid, '') from aiitems where uid=?", { QString(uid) }).toString();
    };
    QCOMPARE(parentOf("PARENT") + "/" + parentOf("SUB"), parents);
    // The three tasks of the tree are taken off, which leaves the ones the drop created.
    const int created = TestDatabase::count("aiitems") - 3;
    QCOMPARE(created, added == "-" ? 0 : 1);
    if (created) {
        QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid not in ('GP', 'PARENT', 'SUB')")
                     .toString(),
                 added);
    }
    QCOMPARE(undo.size(), recorded ? 1 : 0);
    if (recorded) {
        auto *record = undo.first().first().value<UndoRedoObject *>();
        // Only the first uid listed is expected in the record. For "tasks PARENT SUB" that is
        // PARENT alone, because SUB travels with it and needs no undoing of its own.
        const QStringList moved = words.mid(1, 1);
        QCOMPARE(record->action(), 9);
        QCOMPARE(record->field(), QString("super_uid"));
        QCOMPARE(record->newValue().toStringList(), moved);
        // The parent each moved task had; the move put it at the top level.
        QCOMPARE(record->oldValue().toStringList(), QStringList { moved.first() == "SUB" ? "PARENT" : "GP" });
        // One entry for the one moved task, and that entry is empty.
        QCOMPARE(record->extraValue().toStringList(), QStringList { QString() });
    }
    // Accepted when something moved or was created; Outlook's drop is taken as a copy of the
    // selection the platform layer reports, which here is empty.
    if (drop != "outlook")
        QCOMPARE(event.isAccepted(), recorded || created == 1);
}


// Dropped tasks whose new places cannot be read once they are written: the move could not be
// undone, so it is not kept, and the user is told; no undo step.
void TestTaskListAdding::droppedTasksWhosePlacesAreUnreadStay()
{
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('GP', 'grand', 'PROJECT-ONE', 0)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) values "
                "('PARENT', 'parent', 'PROJECT-ONE', 'GP', 0)"));
    showProject("PROJECT-ONE");
    // Counted before the drop, so that log rows written for the move and not taken back with it
    // would show.
    const int logBefore = TestDatabase::count("aisynclog");
    QMimeData mime;
    mime.setData("xa-action", "1");
    mime.setData("xa-uidcount", "1");
    mime.setData("xa-uid-0", "PARENT");
    QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
    QDropEvent event(QPointF(200, 200), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    {
        // The inner block keeps the failure to the drop alone; after it the hooks are off and the
        // checks can read the tasks' places again.
        const PlacesUnreadOnceWritten refused;
        dock()->addNewDropItem(&event, true);
    }
    // The write did go through at first, so finding GP here shows that it was rolled back.
    QCOMPARE(TestDatabase::value("select coalesce(super_uid, '') from aiitems where uid='PARENT'").toString(),
             QString("GP"));
    QCOMPARE(TestDatabase::count("aisynclog"), logBefore);
    QCOMPARE(undo.size(), 0);
    QVERIFY(!event.isAccepted());
    QTRY_COMPARE(m_titles, QStringList { "The change could not be saved." });
}

// Every way of adding a task, and the list's own order and conversion, with the database refusing
// the write (here its change-log row): nothing is stored, the user is told once, and the quick-add
// window keeps what was typed.
void TestTaskListAdding::refusedAdditionIsTold_data()
{
    QTest::addColumn<QString>("command");
    // Titles differ by what failed: adding a task has its own wording, a change to what is already
    // there has the general one.
    QTest::addColumn<QString>("told");
    const QString added = "The task could not be added.";
    const QString saved = "The change could not be saved.";
    QTest::newRow("add button") << "add" << added;
    QTest::newRow("add a subtask") << "subtask" << added;
    QTest::newRow("quick-add window") << "quick add" << added;
    QTest::newRow("paste as task") << "paste" << added;
    QTest::newRow("duplicate") << "duplicate" << added;
    QTest::newRow("convert to project") << "convert" << saved;
    QTest::newRow("clear the hand-sorted order") << "clear order" << saved;
}

void TestTaskListAdding::refusedAdditionIsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, told);
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('T1', 'top', 'PROJECT-ONE', 0)"));
    // Gives the project an order by hand, so that the command that clears it has a row to remove.
    QVERIFY(run("insert into aiitemsorting (uid, aitype, aiprojects_uid, itemuid, sorting) "
                "values ('S1', 'P', 'PROJECT-ONE', 'T1', 0)"));
    showProject("PROJECT-ONE");
    selectTask("T1");
    // Four counts: tasks, projects, sort rows and tasks not deleted. The last is needed because a
    // task marked as deleted keeps its row, so a half-done conversion would leave the plain count
    // of tasks unchanged.
    const auto footprint = [] {
        return QStringList { QString::number(TestDatabase::count("aiitems")), QString::number(TestDatabase::count("aiprojects")),
                             QString::number(TestDatabase::count("aiitemsorting")),
                             QString::number(TestDatabase::count("aiitems", "coalesce(deleted_flag, 0) = 0")) };
    };
    const QStringList before = footprint();
    // Refuses each change-log row and not the change itself, so a command passes only if the
    // change and its log row stand or fall together.
    QVERIFY(run("create trigger refuse before insert on aisynclog begin select raise(abort, 'refused'); end"));

    AIQuickAddInspector *window = nullptr;
    if (command == "add") {
        QVERIFY(dock()->addNewItem(-1, 1, false).isEmpty());
    } else if (command == "subtask") {
        dock()->addNewSubitem();
    } else if (command == "quick add") {
        window = m_controller->quickAddWindow();
        QVERIFY(window && window->rootObject());
        window->showForProject("PROJECT-ONE", false, 0, 0, false);
        QObject *title = XAQMLHelper::findDescendant(window->rootObject(), "titleInput");
        QVERIFY(title);
        title->setProperty("text", "Call the vendor");
        window->dateChanged("review_dt", "2030-05-06 07:00:00 +0000");
        // Goes through the window's own QML function, as its add button would, so that the keeping
        // of the typed text is tested too. Arguments to an untyped QML function are passed as
        // QVariant.
        QMetaObject::invokeMethod(window->rootObject(), "doOp", Q_ARG(QVariant, QString("add")), Q_ARG(QVariant, QString()));
    } else if (command == "paste") {
        QGuiApplication::clipboard()->setText("Pasted text");
        m_controller->pasteAsTask();
    } else if (command == "duplicate") {
        QVERIFY(!m_controller->duplicate(false));
    } else if (command == "convert") {
        m_controller->_convertItemToProject("T1");
    } else if (command == "clear order") {
        dock()->mapWidget()->clearSortingForCurrentProject();
    }

    QCOMPARE(footprint(), before);
    QTRY_COMPARE(m_titles, QStringList { told });
    // Leaves time for a second dialog, which the comparison above would not wait for.
    QTest::qWait(20);
    QCOMPARE(m_titles.size(), 1);
    // Set only for the quick-add command. It is hidden at the end because the window belongs to
    // the shared controller and would otherwise stay open into the next test.
    if (window) {
        // What was typed stays, to be added again.
        QCOMPARE(XAQMLHelper::findDescendant(window->rootObject(), "titleInput")->property("text").toString(),
                 QString("Call the vendor"));
        QCOMPARE(window->reviewDate(), QString("2030-05-06 07:00:00 +0000"));
        window->hide();
    }
}

void TestTaskListAdding::additionBelowATaskGoneElsewhereIsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("elsewhere");
    const QString trashed = "update aiitems set deleted_flag=1 where uid='T1'";
    const QString removed = "delete from aiitems where uid='T1'";
    // Trashing keeps the row of T1 with its flag set, removal takes the row away. The add must
    // notice both, so a check for the row's existence alone is not enough.
    QTest::newRow("subtask, its task trashed") << "subtask" << "T1" << trashed;
    QTest::newRow("subtask, its task removed for good") << "subtask" << "T1" << removed;
    QTest::newRow("add button's subtask, its task trashed") << "child" << "T1" << trashed;
    // The selected SUB is itself untouched, but a sibling of it would be stored below the trashed
    // T1.
    QTest::newRow("task beside a subtask, the parent trashed") << "sibling" << "SUB" << trashed;
}

// The task the list still shows was trashed or removed elsewhere (another window, a sync) before a
// task is added below it: a task stored there would be hidden with it. None is added; the user is told.
void TestTaskListAdding::additionBelowATaskGoneElsewhereIsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, selected);
    QFETCH(QString, elsewhere);
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('T1', 'top', 'PROJECT-ONE', 0)"));
    QVERIFY(run("insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) values "
                "('SUB', 'sub', 'PROJECT-ONE', 'T1', 0)"));
    showProject("PROJECT-ONE");
    selectTask(selected);
    // Done by plain SQL after the selection, past the model, so the list goes on showing T1 as if
    // nothing had happened.
    QVERIFY(run(elsewhere));
    // Counted after the change made elsewhere: two tasks if T1 was trashed, one if it was removed.
    // What is compared is then the effect of the add alone.
    const int tasks = TestDatabase::count("aiitems");
    const int logRows = TestDatabase::count("aisynclog");

    // Stays empty for the subtask command, which returns no uid here; for that one the row counts
    // below are the real check.
    QString added;
    if (command == "subtask")
        dock()->addNewSubitem();
    else
        added = dock()->addNewItem(-1, command == "child" ? 0 : 1, false);

    QVERIFY(added.isEmpty());
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
    QCOMPARE(TestDatabase::count("aisynclog"), logRows);
    QTRY_COMPARE(m_titles, QStringList { "The task was not added." });
}

// The class with its Q_OBJECT is declared in this source and not in a header, so the code moc
// generates for it has to be included here, after the declaration.
PLUMDECK_TEST_MAIN(TestTaskListAdding)
#include "tst_tasklistadding.moc"
