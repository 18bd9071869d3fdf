/*
 * Runs the Outlook import against a scripted bridge and a fresh SQLite database, then checks the
 * result it returns and the rows it leaves in aiprojects, aiitems and aiconfig. Tests fill a
 * FakeOutlook with folders and tasks and hand it to XAOutlookImport together with the action model
 * and a callback that creates projects. init opens the database before it builds the two models,
 * and cleanup drops them before the database closes. Tests of the dialogs queue answers in a
 * FakeDialogRoot, call askAndRun instead of run, and take the prompt factory back before they
 * check anything. Failures are provoked with triggers, refused reads or a callback that returns no
 * project.
 */
#include "actionmodel.h"
#include "fakedialogroot.h"
#include "projectlistmodel.h"
#include "refusedread.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaoutlookbridge.h"
#include "xaoutlookimport.h"

#include <QtTest>
#include <memory>

// Outlook as the import sees it: folders in order and the tasks of each.
class FakeOutlook : public XAOutlookBridge
{
public:
    bool isAvailable() const override { return true; }
    QList<XAOutlookFolder> taskFolders(bool manualFolderSelection) override
    {
        // Kept so that a test can tell which choice of folders the import passed on.
        askedManually = manualFolderSelection;
        return folders;
    }
    // An id without tasks gives an empty list, which is how a test sets up an empty folder: it
    // lists the folder and adds nothing to it.
    QList<XAOutlookTask> tasksInFolder(const QString &folderEntryId) override { return tasks.value(folderEntryId); }

    void addTask(const QString &folderId, const XAOutlookTask &task) { tasks[folderId].append(task); }

    // Handed out in this order; tests rely on it when they match folderProjectUIDs by index.
    QList<XAOutlookFolder> folders;
    QMap<QString, QList<XAOutlookTask>> tasks;
    // Holds the argument of the last taskFolders call. False can also mean that no call came, so a
    // test that expects false has to set it to true beforehand.
    bool askedManually = false;
};

namespace {
// The text has no offset and is parsed as local time; setTimeSpec then relabels the same clock
// reading as UTC without converting it. "2026-03-02T08:00:00" is therefore 08:00 UTC in whatever
// time zone the test runs.
QDateTime utc(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    dt.setTimeSpec(Qt::UTC);
    return dt;
}

// A task with just an id and a subject; dates, body and completion keep the defaults of
// XAOutlookTask unless the test sets them.
XAOutlookTask task(const QString &entryId, const QString &subject)
{
    XAOutlookTask t;
    t.entryId = entryId;
    t.subject = subject;
    return t;
}
}

// Every test function, and every data row of one, starts from an empty import: init and cleanup
// run around each of them, so no test may count on what another one stored.
class TestOutlookImport : public QObject
{
    Q_OBJECT

private:
    // Both models work on the master database, so they have to be built after it is opened and
    // destroyed before it is closed or replaced.
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<ProjectListModel> m_library;

    // Imports without any dialog and returns the result. Repeated calls within one test share the
    // database and the models, which is what the tests of a second import build on.
    XAOutlookImport::Result runImport(FakeOutlook &outlook, bool manual = false)
    {
        // The import names the parent first, appendProject takes it second. "INTERNAL PROJECTS"
        // stands for the top level and becomes an empty parent, so the import project ends up with
        // a null super_uid, while a folder's project gets the uid it was given. The returned uid
        // is what the import goes on with; an empty one means that no project was made.
        XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
            return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
        });
        return import.run(manual);
    }

    // Reads one column of the task with this subject. A column name cannot be bound as a
    // parameter, so it is put into the statement, while the subject is bound. Subjects must be
    // unique within a test for the answer to be clear.
    static QString field(const QString &column, const QString &subject)
    {
        // column is one of this test's literals.
        return TestDatabase::value(QStringLiteral("select %1 from aiitems where name=?").arg(column), { subject }).toString();
    }

private slots:
    void init()
    {
        // No model may still hold the old connection when the fresh database is opened.
        m_model.reset();
        m_library.reset();
        // A failed QVERIFY in init makes Qt Test skip the test function, so none of them runs
        // without a database.
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("outlook")).isEmpty());
        m_model = std::make_unique<ActionModel>(XADBHelper::masterDatabase(), QStringLiteral("GLOBAL INBOX"),
                                                ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1,
                                                1, QString(), QString(), 0, 2, 0, 7, -1, -1, 0, false);
        m_library = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 2, 1);
    }

    // Qt Test calls this after a failed test as well, so the models go before the connection in
    // that case too.
    void cleanup()
    {
        m_model.reset();
        m_library.reset();
        TestDatabase::closeMaster();
    }

    void noOutlookOnThisDesktop()
    {
        // The bridge belongs to the caller, and the import below gets a plain pointer to it, so it
        // must outlive the import.
        std::unique_ptr<XAOutlookBridge> bridge(XAOutlookBridge::createPlatformBridge());
        QVERIFY(!bridge->isAvailable());
        QVERIFY(bridge->taskFolders(false).isEmpty());
        QVERIFY(bridge->tasksInFolder(QStringLiteral("any")).isEmpty());

        const int projectsBefore = TestDatabase::count(QStringLiteral("aiprojects"));
        // This callback would add a project whenever it is called, so the unchanged count at the
        // end shows that run() created none for an Outlook it cannot reach.
        XAOutlookImport import(bridge.get(), m_model.get(),
                               [this](const QString &, const QString &name) { return m_library->appendProject(name); });
        const XAOutlookImport::Result result = import.run(false);
        QVERIFY(result.importProjectUID.isEmpty());
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects")), projectsBefore);
    }

    // Where Outlook cannot be reached the user is told so, instead of choosing folders for an
    // import that then ends without a word.
    void unavailableOutlookIsTold()
    {
        FakeDialogRoot root;
        // One message is expected. The second answer is a spare, so an extra dialog would be
        // answered and then show up in the count of shown ones.
        root.answers = { 1, 1 };
        root.install();
        std::unique_ptr<XAOutlookBridge> bridge(XAOutlookBridge::createPlatformBridge());
        const int projectsBefore = TestDatabase::count(QStringLiteral("aiprojects"));
        XAOutlookImport import(bridge.get(), m_model.get(),
                               [this](const QString &, const QString &name) { return m_library->appendProject(name); });
        // -1 is no answer a dialog gives here, so the 0 checked below must have been written by
        // askAndRun. It is the same value as for a cancelled question.
        int given = -1;
        const XAOutlookImport::Result result = import.askAndRun(&given);
        // A failed check returns from the function at once. The factory is taken back before the
        // first one, or the fake dialogs would stay set for the tests that follow.
        UserPrompt::setFactory(nullptr);
        QVERIFY(result.importProjectUID.isEmpty());
        QCOMPARE(given, 0);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().title, QStringLiteral("Outlook is not available"));
        QVERIFY(!root.shown.first().informativeText.isEmpty());
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects")), projectsBefore);
    }

    // A task the database refuses is left out and the others stay; the user is told how many
    // are missing.
    void refusedTaskIsTold()
    {
        // In SQLite, raise(abort) undoes the one insert that failed and leaves a surrounding
        // transaction open. That lets the task named 'boom' fail while the task before it can
        // still be stored.
        QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_boom before insert on aiitems when new.name='boom' "
                                                 "begin select raise(abort, 'refused'); end")));
        FakeDialogRoot root;
        // The first answer starts the default import, the second closes the message about the
        // missing task.
        root.answers = { 1, 1 };
        root.install();
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" } };
        outlook.addTask("F0", task("T0", "a task"));
        outlook.addTask("F0", task("T1", "boom"));
        XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
            return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
        });
        const XAOutlookImport::Result result = import.askAndRun();
        UserPrompt::setFactory(nullptr);
        QCOMPARE(result.tasksAdded, 1);
        QCOMPARE(TestDatabase::count("aiitems", "name=?", { "a task" }), 1);
        // Entry 0 is the question about the folders, entry 1 the report after the import.
        QCOMPARE(root.shown.size(), 2);
        QCOMPARE(root.shown.at(1).title, QStringLiteral("Not every Outlook task was imported"));
        QVERIFY2(root.shown.at(1).informativeText.contains(QStringLiteral("1")), qPrintable(root.shown.at(1).informativeText));
    }

    // A folder whose subproject cannot be created leaves its tasks out: they are counted and told
    // with the refused ones, and the other folders are imported.
    void tasksOfAFolderWithoutProjectAreTold()
    {
        FakeDialogRoot root;
        root.answers = { 1, 1 };
        root.install();
        FakeOutlook outlook;
        // The folder that fails stands between two good ones, so "work task" is stored just if the
        // import goes on after the failure.
        outlook.folders = { { "Tasks", "F0" }, { "Refused", "F1" }, { "Work", "F2" } };
        outlook.addTask("F0", task("T0", "kept task"));
        outlook.addTask("F1", task("T1", "homeless one"));
        outlook.addTask("F1", task("T2", "homeless two"));
        outlook.addTask("F2", task("T3", "work task"));
        // An empty uid for "Refused" plays the part of a project that could not be created; the
        // other names reach the library as usual.
        XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
            if (name == QLatin1String("Refused"))
                return QString();
            return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
        });
        const XAOutlookImport::Result result = import.askAndRun();
        UserPrompt::setFactory(nullptr);
        QCOMPARE(result.tasksAdded, 2);
        // Both tasks of F1 count as not stored, though no insert was tried that the database could
        // refuse.
        QCOMPARE(result.tasksNotStored, 2);
        // The failed folder has no entry in this list, so after such a failure its indexes no
        // longer match those of the folder list.
        QCOMPARE(result.folderProjectUIDs.size(), 2);
        QCOMPARE(TestDatabase::count("aiitems", "name like ?", { "homeless%" }), 0);
        QCOMPARE(TestDatabase::count("aiitems", "name in (?, ?)", { "kept task", "work task" }), 2);
        QCOMPARE(root.shown.size(), 2);
        QCOMPARE(root.shown.at(1).title, QStringLiteral("Not every Outlook task was imported"));
        // The colon and the full stop are part of the match, so the number has to be exactly 2 and
        // not 12 or 20.
        QVERIFY2(root.shown.at(1).informativeText.contains(QStringLiteral(": 2.")), qPrintable(root.shown.at(1).informativeText));
    }

    // The default folder and its three subfolders become four subprojects of the import project,
    // flattened, each with its own tasks; an empty folder still gets its subproject.
    void foldersBecomeSubprojects()
    {
        FakeOutlook outlook;
        // The bridge delivers a flat list; the names alone hint at nesting, and the import is to
        // treat all four alike.
        outlook.folders = { { "Tasks", "F0" }, { "Work", "F1" }, { "Deep", "F2" }, { "Empty", "F3" } };
        outlook.addTask("F0", task("T0", "root task"));
        outlook.addTask("F1", task("T1", "work task"));
        outlook.addTask("F2", task("T2", "deep task"));

        // The manual choice has to reach the bridge unchanged, which askedManually shows.
        const XAOutlookImport::Result result = runImport(outlook, true);
        QVERIFY(outlook.askedManually);
        QVERIFY(!result.importProjectUID.isEmpty());
        QCOMPARE(result.folderProjectUIDs.size(), 4);
        QCOMPARE(result.tasksAdded, 3);

        QCOMPARE(TestDatabase::value("select name from aiprojects where uid=?", { result.importProjectUID }).toString(),
                 XAOutlookImport::importProjectName());
        // Null, not empty text: the import project lies at the top level, and the folders'
        // projects below carry its uid as their super_uid.
        QVERIFY(TestDatabase::value("select super_uid from aiprojects where uid=?", { result.importProjectUID }).isNull());
        const QStringList names { "Tasks", "Work", "Deep", "Empty" };
        for (int i = 0; i < names.size(); ++i) {
            // The uids come in the order of the folders, so the same index serves both lists.
            const QString uid = result.folderProjectUIDs.at(i);
            QCOMPARE(TestDatabase::value("select name from aiprojects where uid=?", { uid }).toString(), names.at(i));
            QCOMPARE(TestDatabase::value("select super_uid from aiprojects where uid=?", { uid }).toString(),
                     result.importProjectUID);
        }
        QCOMPARE(field("aiprojects_uid", "root task"), result.folderProjectUIDs.at(0));
        QCOMPARE(field("aiprojects_uid", "deep task"), result.folderProjectUIDs.at(2));
        // Index 3 is "Empty": its project exists, as the loop has shown, and holds no task.
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid=?", { result.folderProjectUIDs.at(3) }), 0);
    }

    // The question comes first; cancelling asks Outlook nothing and creates nothing.
    void dialogChoosesFolders_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("manual");
        // Answers are 0 for cancel, 1 for the confirm button "Import Default" and 2 for the info
        // button "Select Folder"; 2 alone leads to a manual choice.
        QTest::newRow("cancel") << 0 << false << false;
        QTest::newRow("import default") << 1 << true << false;
        QTest::newRow("select folder") << 2 << true << true;
    }

    void dialogChoosesFolders()
    {
        QFETCH(int, answer);
        QFETCH(bool, imported);
        QFETCH(bool, manual);
        FakeDialogRoot root;
        root.answers = { answer };
        root.install();
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" } };
        // Starts as the opposite of what is expected, so the comparison at the end holds just if
        // the import really called taskFolders. With a starting value of false, the "import
        // default" row would pass without any call.
        outlook.askedManually = !manual;
        outlook.addTask("F0", task("T0", "a task"));

        XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
            return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
        });
        int given = -1;
        const XAOutlookImport::Result result = import.askAndRun(&given);
        UserPrompt::setFactory(nullptr);

        QCOMPARE(given, answer);
        // An import that goes through ends without a second dialog; a second one appears in the
        // tests where something could not be stored.
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().title, QString("Import Outlook Tasks"));
        QCOMPARE(root.shown.first().info, QString("Select Folder"));
        QCOMPARE(root.shown.first().confirm, QString("Import Default"));
        QCOMPARE(!result.importProjectUID.isEmpty(), imported);
        QCOMPARE(TestDatabase::count("aiitems", "name=?", { "a task" }), imported ? 1 : 0);
        if (imported)
            QCOMPARE(outlook.askedManually, manual);
    }

    void datesLandInTheirFields_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QDateTime>("completion");

        // The three dates differ from one another, so a date stored in the wrong column is
        // noticed.
        const QDateTime start = utc("2026-03-02T08:00:00");
        const QDateTime due = utc("2026-03-09T17:00:00");
        const QDateTime done = utc("2026-03-05T11:30:00");
        QTest::newRow("completed with all dates") << true << start << due << done;
        QTest::newRow("completed, no start date") << true << QDateTime() << due << done;
        // The due date is missing here as well. The completion time then has no other end date to
        // come from, and the test expects the time of the import.
        QTest::newRow("completed, no completion date") << true << start << QDateTime() << QDateTime();
        QTest::newRow("open with start and due") << false << start << due << QDateTime();
        QTest::newRow("open without dates") << false << QDateTime() << QDateTime() << QDateTime();
    }

    void datesLandInTheirFields()
    {
        QFETCH(bool, complete);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, due);
        QFETCH(QDateTime, completion);

        XAOutlookTask item = task("E1", "dated task");
        item.complete = complete;
        item.startDate = start;
        item.dueDate = due;
        item.completionDate = completion;
        // Holds a line break, tags and an ampersand, the characters that matter when plain text is
        // turned into HTML.
        item.body = "line one\n<b>not markup</b> & more";
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" } };
        outlook.addTask("F0", item);

        // Stored times have whole seconds, so a time can read earlier than it was: 12:00:00.900 is
        // stored as 12:00:00. The second taken off here keeps such a value from failing the
        // comparison below.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QCOMPARE(runImport(outlook).tasksAdded, 1);

        // The expected text comes from the same helper for a missing date too, so rows without a
        // start or due date check what is stored for an invalid QDateTime.
        QCOMPARE(field("start_dt", "dated task"), XAHelper::toStoredDateTimeText(start));
        QCOMPARE(field("end_dt", "dated task"), XAHelper::toStoredDateTimeText(due));
        // Outlook's dates go to start, end and completion; none of them may spill into the review
        // date.
        QVERIFY(field("review_dt", "dated task").isEmpty());
        const QString completed = field("completed_dt", "dated task");
        if (!complete) {
            QVERIFY(completed.isEmpty());
        } else if (completion.isValid()) {
            QCOMPARE(completed, XAHelper::toStoredDateTimeText(completion));
        } else {
            // Outlook kept no completion date: the task is completed at the time of the import.
            const QDateTime at = QDateTime::fromString(completed.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // The first 19 characters are date and time without the offset: "2026-02-01 00:00:00
            // +0000" becomes "2026-02-01 00:00:00". A text of another shape gives an invalid value
            // and fails here.
            QVERIFY2(at.isValid(), qPrintable(completed));
            // fromString took the digits for local time. Building the value again from its date
            // and time with Qt::UTC keeps the digits and gives them the right zone, or the
            // comparison would be off by the zone's offset.
            QVERIFY(QDateTime(at.date(), at.time(), Qt::UTC) >= before.addSecs(-1));
        }
        // The plain-text body is stored as escaped HTML.
        const QString note = field("comment", "dated task");
        // Compares the second line of the body alone, so how the line break is stored stays open.
        QVERIFY2(note.contains("&lt;b&gt;not markup&lt;/b&gt; &amp; more"), qPrintable(note));
    }

    // Importing the same Outlook items again adds only what is new: no second copy of a task, of a
    // folder's subproject or of the import project.
    void secondImportAddsOnlyNewItems()
    {
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" }, { "Work", "F1" } };
        XAOutlookTask done = task("T0", "done task");
        // One task is completed and one open, because both kinds have to be recognised the second
        // time.
        done.complete = true;
        done.completionDate = utc("2026-01-10T09:00:00");
        outlook.addTask("F0", done);
        outlook.addTask("F1", task("T1", "open task"));

        const XAOutlookImport::Result first = runImport(outlook);
        QCOMPARE(first.tasksAdded, 2);
        // Taken after the first import, so the later checks count what the following runs add and
        // not what a fresh database contains.
        const int projects = TestDatabase::count("aiprojects");
        const int tasks = TestDatabase::count("aiitems");

        const XAOutlookImport::Result second = runImport(outlook);
        QCOMPARE(second.tasksAdded, 0);
        QCOMPARE(second.tasksAlreadyImported, 2);
        QCOMPARE(second.importProjectUID, first.importProjectUID);
        // Same uids in the same order: the folders were matched to their existing projects, not
        // just to projects of the same number.
        QCOMPARE(second.folderProjectUIDs, first.folderProjectUIDs);
        QCOMPARE(TestDatabase::count("aiprojects"), projects);
        QCOMPARE(TestDatabase::count("aiitems"), tasks);

        // New items in Outlook arrive; a task the user completed meanwhile is left as it is.
        QVERIFY(XADBHelper::runSQLNoLog("update aiitems set completed_dt='2026-02-01 00:00:00 +0000' where name='open task'"));
        // One new task goes into a folder that is known already, the other into a new folder. That
        // makes two more tasks but a single new project.
        outlook.addTask("F1", task("T2", "new task"));
        outlook.folders.append(XAOutlookFolder { "Later", "F9" });
        outlook.addTask("F9", task("T3", "later task"));
        const XAOutlookImport::Result third = runImport(outlook);
        QCOMPARE(third.tasksAdded, 2);
        // T0 and T1 again; the change made to "open task" in the meantime does not make it count
        // as new.
        QCOMPARE(third.tasksAlreadyImported, 2);
        QCOMPARE(TestDatabase::count("aiitems"), tasks + 2);
        QCOMPARE(TestDatabase::count("aiprojects"), projects + 1);
        QCOMPARE(TestDatabase::count("aiitems", "name=?", { "open task" }), 1);
        QCOMPARE(field("completed_dt", "open task"), QString("2026-02-01 00:00:00 +0000"));
        // Index 1 is "Work", so the new task joined the project made by the first import.
        QCOMPARE(field("aiprojects_uid", "new task"), first.folderProjectUIDs.at(1));
    }

    // Which project an import or a folder became must be written, or the next import adds it a
    // second time: when it cannot be, nothing of the import is kept and the user is told.
    void unrecordedProjectFailsTheImport_data()
    {
        QTest::addColumn<QString>("refusedKey");
        // These are patterns for LIKE. The first has no wildcard and hits the one key of the
        // import project; the % in the second covers whatever follows the prefix, and so the key
        // of each folder.
        QTest::newRow("import project") << "outlookImportProject";
        QTest::newRow("a folder's project") << "outlookFolder:%";
    }
    void unrecordedProjectFailsTheImport()
    {
        QFETCH(QString, refusedKey);
        // refusedKey is one of the rows above.
        QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_mapping before insert on aiconfig when new.ckey "
                                                 "like '%1' begin select raise(abort, 'refused'); end")
                                      .arg(refusedKey)));
        // Counted before the import, so the failed run has to come back to exactly this number.
        const int projects = TestDatabase::count("aiprojects");
        FakeDialogRoot root;
        // The first answer starts the import, the second closes the message that it failed.
        root.answers = { 1, 1 };
        root.install();
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" }, { "Work", "F1" } };
        outlook.addTask("F0", task("T0", "a task"));
        outlook.addTask("F1", task("T1", "work task"));
        XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
            return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
        });
        const XAOutlookImport::Result failed = import.askAndRun();
        UserPrompt::setFactory(nullptr);
        QVERIFY(failed.storeFailed);
        // A failed import hands out no project uid, even in the row where the import project
        // itself could be recorded and a folder's could not.
        QVERIFY(failed.importProjectUID.isEmpty());
        QCOMPARE(root.shown.size(), 2);
        QCOMPARE(root.shown.at(1).title, QStringLiteral("Outlook tasks not imported"));
        // A project must exist before its uid can be recorded, so an unchanged count means that
        // what the callback had created was taken back too.
        QCOMPARE(TestDatabase::count("aiprojects"), projects);
        QCOMPARE(TestDatabase::count("aiitems", "name in (?, ?)", { "a task", "work task" }), 0);
        // No record may stay behind either: it would lead the next import to a project that is
        // gone.
        QCOMPARE(TestDatabase::count("aiconfig", "ckey like ?", { "outlook%" }), 0);

        // Once it can be written, importing twice makes one import project with one subproject a
        // folder.
        QVERIFY(TestDatabase::run(QStringLiteral("drop trigger refuse_mapping")));
        const XAOutlookImport::Result first = runImport(outlook);
        QCOMPARE(first.tasksAdded, 2);
        // The third run finds both tasks of the second, which shows that the records are written
        // once the trigger is dropped.
        QCOMPARE(runImport(outlook).tasksAlreadyImported, 2);
        // One import project and the two for "Tasks" and "Work"; leftovers of the failed run or
        // copies from the last one would raise the number.
        QCOMPARE(TestDatabase::count("aiprojects"), projects + 3);
    }

    // What earlier imports made cannot be read: the import stores nothing and is told as not
    // imported, rather than adding those tasks and projects a second time.
    void earlierImportNotReadFailsTheImport_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // Each row names a table and the column whose reading is refused: first the value of the
        // records, then the flag that tells whether a project was deleted.
        QTest::newRow("the recorded tasks and projects") << "aiconfig" << "value";
        QTest::newRow("whether the import project is still there") << "aiprojects" << "deleted_flag";
    }
    void earlierImportNotReadFailsTheImport()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" }, { "Work", "F1" } };
        outlook.addTask("F0", task("T0", "a task"));
        outlook.addTask("F1", task("T1", "work task"));
        // A complete import comes first, so there is something earlier that the next run must read
        // and fails to.
        QCOMPARE(runImport(outlook).tasksAdded, 2);
        const int projects = TestDatabase::count("aiprojects");
        const int tasks = TestDatabase::count("aiitems");
        const int records = TestDatabase::count("aiconfig");
        {
            // The byte arrays are named variables because constData() points into them; they have
            // to live as long as the object that is given the pointers.
            const QByteArray tableName = table.toLatin1();
            const QByteArray columnName = column.toLatin1();
            // Reading is refused while this object lives. The block ends it, so the counts and the
            // import further down can read the tables again.
            const RefusedRead refused(tableName.constData(), columnName.constData());
            FakeDialogRoot root;
            root.answers = { 1, 1 };
            root.install();
            XAOutlookImport import(&outlook, m_model.get(), [this](const QString &parent, const QString &name) {
                return m_library->appendProject(name, parent == QLatin1String("INTERNAL PROJECTS") ? QString() : parent);
            });
            const XAOutlookImport::Result failed = import.askAndRun();
            UserPrompt::setFactory(nullptr);
            QVERIFY(failed.storeFailed);
            QCOMPARE(failed.tasksAdded, 0);
            QCOMPARE(root.shown.size(), 2);
            QCOMPARE(root.shown.at(1).title, QStringLiteral("Outlook tasks not imported"));
        }
        // Projects, tasks and records are all compared, since a run that stored any of them before
        // it noticed the failure would show in one of the three.
        QCOMPARE(TestDatabase::count("aiprojects"), projects);
        QCOMPARE(TestDatabase::count("aiitems"), tasks);
        QCOMPARE(TestDatabase::count("aiconfig"), records);
        // The earlier records survived the failed run: both tasks are recognised again and none is
        // added.
        QCOMPARE(runImport(outlook).tasksAlreadyImported, 2);
        QCOMPARE(TestDatabase::count("aiitems"), tasks);
    }

    // A task of the import that the user purged comes back as new, since nothing of it is left; a
    // deleted import project is made again rather than filled while in the trash.
    void goneItemsAreImportedAgain()
    {
        FakeOutlook outlook;
        outlook.folders = { { "Tasks", "F0" } };
        outlook.addTask("F0", task("T0", "a task"));
        const XAOutlookImport::Result first = runImport(outlook);
        // Removes the tasks and leaves the records in aiconfig, so a record alone must not make
        // the import take a task for present.
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiitems"));
        // The flag is set while the row stays, so a check that the project merely exists would
        // still find it. The folder's project is flagged in the same way.
        QVERIFY(XADBHelper::runSQLNoLog("update aiprojects set deleted_flag=1 where uid=?", { first.importProjectUID }));
        QVERIFY(XADBHelper::runSQLNoLog("update aiprojects set deleted_flag=1 where uid=?", { first.folderProjectUIDs.at(0) }));

        const XAOutlookImport::Result second = runImport(outlook);
        QCOMPARE(second.tasksAdded, 1);
        // New uids show that both projects were made again and that neither was taken out of the
        // trash.
        QVERIFY(second.importProjectUID != first.importProjectUID);
        QVERIFY(second.folderProjectUIDs.at(0) != first.folderProjectUIDs.at(0));
        // The task belongs to the new folder project, not to the deleted one that the first import
        // recorded.
        QCOMPARE(field("aiprojects_uid", "a task"), second.folderProjectUIDs.at(0));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output is included below it, where the
// class is already defined.
PLUMDECK_TEST_MAIN(TestOutlookImport)
#include "tst_outlookimport.moc"
