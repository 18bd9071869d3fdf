/*
 * Checks how ActionModel writes: creating, copying, converting and moving tasks, storing
 * attachments, keeping manual order, taking drops and recording progress. Before each test a fresh
 * SQLite database gets the same small set of projects and tasks; the test adds rows with plain
 * SQL, loads a model, calls the writing method and reads the tables back. Results are checked in
 * the stored rows, in the change log and sync queue, and often by comparing the model with a newly
 * loaded one. Failures are provoked by SQL triggers that abort an insert and by scoped refused
 * reads. The database, the prompt factory and the recorded notices are shared state, so setup and
 * cleanup must reset them between tests.
 */
#include "actionmodelfixture.h"
#include "dataobject.h"
#include "fakedialogroot.h"
#include "killedchild.h"
#include "noticerecorder.h"
#include "refusedread.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xaimporthelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace Fixture;

namespace {

// Gives the tests the same view settings apart from key, load flag and sort order. Two models
// built from equal arguments can therefore be compared by their dumps, which is how a changed
// model is checked against a fresh read.
ModelParams view(const QString &key, int loadflag = ActionModel::LoadByProjectUID, int sortOrder = 0)
{
    ModelParams s = viewParams(key, loadflag);
    s.level = 9;
    s.completedflag = 3;
    s.sortOrder = sortOrder;
    return s;
}

// Reads one column of one row as text. Column and table are pasted into the statement, so they
// must be literals from the tests, while the uid is bound. A NULL comes back as an empty string;
// tests that must tell NULL from '' call TestDatabase::value() and isNull() instead.
QString field(const QString &column, const QString &uid, const QString &table = QStringLiteral("aiitems"))
{
    return TestDatabase::value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                                   + QStringLiteral(" where uid=?"),
                               { uid })
        .toString();
}

// "contextuid:type" of a task's live assignments, sorted.
QString contextsOf(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    // A row whose deleted_flag is NULL counts as live, the same as 0, because the fixture rows may
    // leave the flag unset.
    query.prepare(QStringLiteral("select contextuid, type from aiitemcontext where itemuid=? and "
                                 "(deleted_flag=0 or deleted_flag is null)"));
    query.addBindValue(uid);
    query.exec();
    QStringList list;
    while (query.next())
        list << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString().trimmed();
    // Sorting makes the result independent of the order in which the rows were stored. An
    // assignment of C2 with type A reads "C2:A", and one of C1 with a blank type reads "C1:".
    list.sort();
    return list.join(QLatin1Char(','));
}

// Counts the change log, whole or for one table. The fixture empties the log as its last step, so
// inside a test the number is exactly what the test itself caused.
int logRows(const QString &table = QString())
{
    return table.isEmpty() ? TestDatabase::count(QStringLiteral("aisynclog"))
                           : TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("tablename=?"), { table });
}

// Projects P (with sub-project PA), Q, a read-only shared PS and a writable shared PW; tasks
// t1, t2[t2a[t2a1]], t3 in P with manual positions, q1[q1a] in Q, s1[s1a] in PS, w1 in PW.
void buildWritingFixture()
{
    project("P", "Plan");
    project("PA", "Plan sub", "P");
    project("Q", "Other");
    // PS and PW carry the same share mark in informonprogress and differ only in publish_flag: "0"
    // makes PS read-only, "1" makes PW writable. The refusal tests depend on this single
    // difference.
    project("PS", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", "0" } });
    project("PW", "Shared writable", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", "1" } });
    task("t1", "P");
    task("t2", "P");
    // Three levels deep, t2 > t2a > t2a1, so tests can tell a change that reaches just the direct
    // subtasks from one that follows the whole branch.
    task("t2a", "P", { { "super_uid", "t2" } });
    task("t2a1", "P", { { "super_uid", "t2a" } });
    task("t3", "P");
    task("a1", "PA");
    task("q1", "Q");
    task("q1a", "Q", { { "super_uid", "q1" } });
    task("s1", "PS", { { "informonprogress", "owner@example.org" } });
    task("s1a", "PS", { { "super_uid", "s1" }, { "informonprogress", "owner@example.org" } });
    task("w1", "PW", { { "informonprogress", "owner@example.org" } });
    // Only the three top-level tasks of P get stored places, 0, 1 and 2, under the empty parent.
    // Subtasks have none, so a test counting the places of P starts from 3.
    int n = 0;
    for (const char *uid : { "t1", "t2", "t3" }) {
        insert("aiitemsorting", { { "uid", QStringLiteral("so%1").arg(n) }, { "aitype", "P" }, { "aiprojects_uid", "P" },
                                  { "super_uid", "" }, { "itemuid", uid }, { "sorting", n } });
        ++n;
    }
    context("C1", "Home");
    context("C2", "Office");
    // t1 is the one task with a context at the start, which is what makes it appear in the view of
    // C1.
    assign("t1", "C1");
    // Must stay the last step: tests compare the log with exact numbers, and entries left from
    // building the fixture would be counted as theirs.
    runSQL("delete from aisynclog");
}

// Finds the row of a task, or of a project's section header when the name starts with "S:". "S:PA"
// is looked up as the header with PA as its second key. The result can be invalid, so callers
// check it before use.
QModelIndex rowOf(ActionModel &model, const QString &target)
{
    if (target.startsWith(QLatin1String("S:")))
        return model.indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), target.mid(2));
    return model.indexForUID(target);
}

// Returns the path so that calls can be nested, or an empty string when the file could not be
// opened. The QFile is closed when it goes out of scope, so the content is on disk before the
// caller hands the path to the model.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

// An unreadable file and an empty one both give an empty array. Comparing with non-empty expected
// bytes therefore also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds 768 bytes, the values 0 to 255 three times over. Zero bytes, line ends and bytes that are
// not valid UTF-8 are all among them, so a treatment as text anywhere on the way through the
// database would show up as a difference.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
    }
    return bytes;
}

} // namespace

// Qt Test calls the private slots one by one and runs a test once for each row that its _data
// companion adds. init() and cleanup() surround every such run, so no row sees what an earlier one
// stored and the rows can be reordered freely.
class TestActionModelWriting : public QObject
{
    Q_OBJECT

private slots:
    // Dropped files and mails are read as in the program.
    void initTestCase() { XAImportHelper::installAsDropReader(); }

    void init()
    {
        // The database has to be open and empty before the fixture is inserted. When opening
        // fails, the check ends init() here and the test itself is not run against a stale
        // database.
        QVERIFY(!TestDatabase::openFreshSQLite("writing").isEmpty());
        buildWritingFixture();
    }

    void cleanup()
    {
        // Runs also after a test that stopped early at a failed check, so a prompt factory
        // installed by one test cannot receive the notices of the next.
        UserPrompt::setFactory(nullptr);
    }

    // ---- creating ----

    void appendChildWithProjectDefaults_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("aidType");
        QTest::addColumn<QString>("expected");   // task_type flagged priority protectionlevel
        QTest::addColumn<QString>("contexts");

        QTest::newRow("None ignores the given type") << 0 << 1 << "0 0 0 0" << "";
        QTest::newRow("an unknown behaviour is None") << 7 << -1 << "0 0 0 0" << "";
        // With behaviour 1 the four values come from the parent t2 and the given type 2 is
        // ignored: the task gets type 1. The context follows the parent as well, including its
        // type, hence "C2:A".
        QTest::newRow("Inherit copies the parent") << 1 << 2 << "1 1 5 2" << "C2:A";
        QTest::newRow("Values, no type given") << 2 << -1 << "2 0 4 3" << "C1:R";
        // The given type replaces the project's type 2, while priority 4 and protection level 3
        // still come from the project. The flag stays 0 although the parent is flagged, because
        // this behaviour takes nothing from the parent.
        QTest::newRow("Values, the given type wins") << 2 << 1 << "1 0 4 3" << "C1:R";
    }

    void appendChildWithProjectDefaults()
    {
        QFETCH(int, behaviour);
        QFETCH(int, aidType);
        QFETCH(QString, expected);
        QFETCH(QString, contexts);
        // The project is given 2, 4, 3 and the parent below 1, 5, 2 with the flag set. No value
        // occurs in the same place twice, so the expected string shows which source each field
        // came from.
        runSQL("update aiprojects set defaults_behaviour=?, task_type=2, task_priority=4, protectionlevel=3, "
               "informonprogress='watch', publish_flag='1' where uid='P'",
               { behaviour });
        runSQL("update aiitems set task_type=1, flagged=1, priority=5, protectionlevel=2 where uid='t2'");
        insert("aiprojectcontext", { { "uid", "pc1" }, { "projectuid", "P" }, { "contextuid", "C1" }, { "type", "R" } });
        // A project context marked as deleted. If it were copied to new tasks, the two Values rows
        // would show "C2:O" beside "C1:R".
        insert("aiprojectcontext", { { "uid", "pc2" }, { "projectuid", "P" }, { "contextuid", "C2" }, { "type", "O" },
                                     { "deleted_flag", 1 } });
        assign("t2", "C2", "A");
        auto model = makeModel(view("P"));
        // Listens to the model's signals and fails the test when a row insertion, move or removal
        // breaks the rules of QAbstractItemModel, for example a wrong parent or a row count that
        // does not fit the announced change.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        XAPrivateCloudSyncController controller;
        // With a controller attached, changes are also put in the aisyncdispatch queue. The checks
        // below compare that queue with the change log row for row.
        model->setPrivateCloudSyncController(&controller);

        const QString uid = model->appendRowAsChild(0, model->indexForUID("t2"), aidType, "it's new", "",
                                                    "2026-01-02 08:00:00 +0000", "", true);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(QStringList({ field("task_type", uid), field("flagged", uid), field("priority", uid),
                               field("protectionlevel", uid) })
                     .join(' '),
                 expected);
        QCOMPARE(contextsOf(uid), contexts);
        QCOMPARE(field("name", uid), QStringLiteral("it's new"));
        QCOMPARE(field("super_uid", uid), QStringLiteral("t2"));
        QCOMPARE(field("aiprojects_uid", uid), QStringLiteral("P"));
        // The new task takes the project's informonprogress value. A share mark is thus stored
        // with the row at creation and not added by a later update, which would show as another
        // log entry.
        QCOMPARE(field("informonprogress", uid), QStringLiteral("watch"));
        QCOMPARE(field("review_dt", uid), QStringLiteral("2026-01-02 08:00:00 +0000"));
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT' and tablename='aiitems'", { uid }), 1);
        // One queued change per stored row.
        QCOMPARE(TestDatabase::count("aisyncdispatch"), logRows());
        // The node sits under its parent, above nothing else.
        const QModelIndex node = model->indexForUID(uid);
        QVERIFY(node.isValid());
        // Column 2 of the model holds the uid and column 0 the name. Several tests below use
        // column 2 to get from an index back to the stored row.
        QCOMPARE(model->index(node.row(), 2, node.parent()).data().toString(), uid);
        QCOMPARE(model->index(node.parent().row(), 2, node.parent().parent()).data().toString(), QStringLiteral("t2"));
        QCOMPARE(model->index(node.row(), 0, node.parent()).data().toString(), QStringLiteral("it's new"));
    }

    // Which project and parent a new task gets; a view key or an empty project is never stored.
    void newTaskProject_data()
    {
        // Each row names an operation, the view it runs in, the row it is aimed at and an
        // explicitly given project, followed by the project, parent and contexts the stored task
        // must have.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("addToProject");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("super");
        QTest::addColumn<QString>("contexts");

        // A sibling takes the parent of the row it is added next to: beside t2a that is t2, in
        // project P.
        QTest::newRow("sibling of a subtask") << "sibling" << "P" << 0 << "t2a" << "" << "P" << "t2" << "";
        QTest::newRow("sibling on empty space of a project") << "sibling" << "P" << 0 << "" << "" << "P" << "" << "";
        QTest::newRow("sibling on empty space of a review view")
            << "sibling" << "INTERNAL REVIEW TODAY" << 0 << "" << "" << "GLOBAL INBOX" << "" << "";
        QTest::newRow("sibling in a context view gets the context")
            << "sibling" << "C1" << 1 << "" << "" << "GLOBAL INBOX" << "" << "C1:";
        // The given project Q replaces the project of the row t1. The next row passes a review key
        // in the same place and gets GLOBAL INBOX, since such a key names a view and not a
        // project.
        QTest::newRow("given project wins") << "sibling" << "P" << 0 << "t1" << "Q" << "Q" << "" << "";
        QTest::newRow("given view key is not stored")
            << "sibling" << "P" << 0 << "t1" << "INTERNAL REVIEW FLAGGED" << "GLOBAL INBOX" << "" << "";
        QTest::newRow("child outside the view, project view") << "detached" << "P" << 0 << "" << "" << "GLOBAL INBOX"
                                                               << "" << "";
        // t3 is completed in this test. It is not taken as the parent, yet its project P still
        // decides: the Q passed along is not used.
        QTest::newRow("child of a completed parent goes to the top level")
            << "child" << "P" << 0 << "t3" << "Q" << "P" << "" << "";
        QTest::newRow("child in a context view's empty space")
            << "child" << "C1" << 1 << "" << "" << "GLOBAL INBOX" << "" << "";
        // A section header stands for its project, so the task goes to PA with no stored parent
        // even though it appears below the header in the view.
        QTest::newRow("child of a sub-project section") << "child" << "P" << 0 << "S:PA" << "" << "PA" << "" << "";
        QTest::newRow("collection") << "collection" << "Q" << 0 << "" << "" << "Q" << "" << "";
        QTest::newRow("collection of a view key")
            << "collection" << "INTERNAL REVIEW TODAY" << 0 << "" << "" << "GLOBAL INBOX" << "" << "";
        QTest::newRow("collection without project") << "collection" << "" << 0 << "" << "" << "GLOBAL INBOX" << ""
                                                    << "";
    }

    void newTaskProject()
    {
        QFETCH(QString, op);
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(QString, target);
        QFETCH(QString, addToProject);
        QFETCH(QString, project);
        QFETCH(QString, super);
        QFETCH(QString, contexts);
        // Completes t3 before the model is loaded. Only the row that adds a child to t3 depends on
        // it; the others do not use t3 as their target.
        runSQL("update aiitems set completed_dt='2024-01-01 10:00:00 +0000' where uid='t3'");
        // An empty key cannot name a view, so P is shown instead. The collection call further down
        // still gets the original empty key, which is the case under test.
        ModelParams s = view(key.isEmpty() ? QStringLiteral("P") : key, loadflag);
        s.inPlace = 1;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex index = target.isEmpty() ? QModelIndex() : rowOf(*model, target);
        QVERIFY(target.isEmpty() || index.isValid());
        // Taken before the task is created, so the check for the completed parent can demand
        // exactly one more top-level row.
        const int topRows = model->rowCount();
        QString uid;
        // The last argument says whether the new row also enters the model. "child" and "detached"
        // differ in nothing else, apart from the target, and the end of the test checks that a
        // detached task is stored but not found in the view.
        if (op == "sibling")
            uid = model->appendRowAsSibling(-1, index, -1, "new", "", "", addToProject, true);
        else if (op == "child")
            uid = model->appendRowAsChild(0, index, -1, "new", "", "", addToProject, true);
        else if (op == "detached")
            uid = model->appendRowAsChild(0, index, -1, "new", "", "", addToProject, false);
        else
            uid = model->appendRowToCollection(key, "new", "", "", "", "", "", "");
        QVERIFY(!uid.isEmpty());
        QCOMPARE(field("aiprojects_uid", uid), project);
        QCOMPARE(field("super_uid", uid), super);
        QCOMPARE(contextsOf(uid), contexts);
        if (op == "child" && target == "t3") {
            // Top level, above the first section row, where the list read again has it.
            const QModelIndex node = model->indexForUID(uid);
            QVERIFY(!node.parent().isValid());
            QCOMPARE(model->rowCount(), topRows + 1);
            // The task must stand before the first section header, otherwise it would look like
            // part of a sub-project. The dump comparison below confirms that a new read puts it in
            // the same spot.
            QVERIFY(node.row() < model->firstSectionHeaderRow(node, false));
            QCOMPARE(dump(*model), dump(*makeModel(s)));
        }
        if (op == "child" && target == "S:PA") {
            const QModelIndex node = model->indexForUID(uid);
            QCOMPARE(node.parent(), rowOf(*model, target));
        }
        // appendRowToCollection() works on the database alone. The Q row shows it best: the view
        // does show Q, and the new task is still missing from it until the model is loaded again.
        if (op == "detached" || op == "collection")
            QVERIFY(!model->indexForUID(uid).isValid());
    }

    // Passes text with single quotes and HTML through appendRowToCollection() and expects it back
    // unchanged. If one of these values were pasted into the statement instead of bound, the quote
    // would end the string early and the insert would fail.
    void collectionRowFields()
    {
        // Three different digits, so the joined text "123" below proves type, priority and
        // protection level in one comparison and would reveal two of them being swapped.
        runSQL("update aiprojects set task_type=1, task_priority=2, protectionlevel=3 where uid='Q'");
        insert("aiprojectcontext", { { "uid", "pc1" }, { "projectuid", "Q" }, { "contextuid", "C2" }, { "type", "" } });
        auto model = makeModel(view("Q"));
        const QString uid = model->appendRowToCollection("Q", "quick 'one'", "https://example.org/?q='x'",
                                                         "2026-01-01 09:00:00 +0000", "2026-01-01 08:00:00 +0000",
                                                         "2026-01-03 08:00:00 +0000", "<p>it's HTML</p>", "q1");
        QVERIFY(!uid.isEmpty());
        QCOMPARE(field("name", uid), QStringLiteral("quick 'one'"));
        QCOMPARE(field("task_type", uid) + field("priority", uid) + field("protectionlevel", uid), QStringLiteral("123"));
        QCOMPARE(field("comment", uid), QStringLiteral("<p>it's HTML</p>"));
        QCOMPARE(field("delegatedto", uid), QStringLiteral("1"));
        QCOMPARE(field("super_uid", uid), QStringLiteral("q1"));
        // Three dates are passed and each has its own value. start_dt must be the second of them,
        // 08:00, and not the 09:00 given just before it.
        QCOMPARE(field("start_dt", uid), QStringLiteral("2026-01-01 08:00:00 +0000"));
        QCOMPARE(contextsOf(uid), QStringLiteral("C2:"));
        // The link passed in is stored as an attachment of the task. Asking for the list with
        // false includes links; with true it holds stored files only.
        QCOMPARE(model->getAttachmentCountForUID(uid), 1);
        const QString attachment = model->getAttachmentListForUID(uid, false).value(0);
        QCOMPARE(model->getAttachmentLinkForUID(attachment), QStringLiteral("https://example.org/?q='x'"));
        // Without a note neither column is written.
        const QString plain = model->appendRowToCollection("Q", "plain", "", "", "", "", "", "");
        // Reads the raw value because field() would turn both NULL and '' into an empty string,
        // and the difference is the point here.
        QVERIFY(TestDatabase::value("select delegatedto from aiitems where uid=?", { plain }).isNull());
        QVERIFY(TestDatabase::value("select review_dt from aiitems where uid=?", { plain }).isNull());
    }

    // A failed INSERT returns no uid and leaves no change-log, queue, context or attachment row;
    // a later failure of the same creation undoes the row too.
    void failedCreationStoresNothing_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("trigger");
        // The trigger fires for the name FAIL only. It stops the very first insert of a creation,
        // so nothing that follows it may be written.
        const QString failTask = "create trigger refuse before insert on aiitems when new.name = 'FAIL' "
                                 "begin select raise(abort, 'refused'); end";
        // Here the task row goes in first and the failure comes with the context row after it.
        // Leaving the tables unchanged then takes a rollback, not just an early return.
        const QString failContext = "create trigger refuse before insert on aiitemcontext "
                                    "begin select raise(abort, 'refused'); end";
        QTest::newRow("child") << "child" << failTask;
        QTest::newRow("sibling") << "sibling" << failTask;
        QTest::newRow("template") << "template" << failTask;
        QTest::newRow("collection") << "collection" << failTask;
        QTest::newRow("project") << "project"
                                 << "create trigger refuse before insert on aiprojects when new.name = 'FAIL' "
                                    "begin select raise(abort, 'refused'); end";
        QTest::newRow("sibling, context copy fails") << "sibling" << failContext;
        QTest::newRow("template, context copy fails") << "template" << failContext;
    }

    void failedCreationStoresNothing()
    {
        QFETCH(QString, op);
        QFETCH(QString, trigger);
        // The template operation copies the name of t1, so t1 itself must be called FAIL for the
        // copy to hit the trigger. The trigger watches inserts, which leaves this update alone.
        runSQL("update aiitems set name='FAIL' where uid='t1'");
        // Gives project P a context for new tasks. Without one there might be no context row to
        // insert, and the trigger on aiitemcontext would have nothing to refuse.
        insert("aiprojectcontext", { { "uid", "pc1" }, { "projectuid", "P" }, { "contextuid", "C2" }, { "type", "" } });
        QVERIFY(runSQL(trigger));
        auto model = makeModel(view("P"));
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        const QString before = dump(*model);
        const int tasks = TestDatabase::count("aiitems");
        const int contexts = TestDatabase::count("aiitemcontext");
        const QModelIndex t1 = model->indexForUID("t1");
        // A value that no creation returns. The comparison with the empty string then proves that
        // the call itself reported failure.
        QString uid = QStringLiteral("unset");
        if (op == "child")
            uid = model->appendRowAsChild(0, t1, -1, "FAIL", "https://example.org", "", "", true);
        else if (op == "sibling")
            uid = model->appendRowAsSibling(-1, t1, -1, "FAIL", "https://example.org", "", "", true);
        else if (op == "template")
            uid = model->appendRowAsSiblingUsingTemplate(0, t1, "t1");
        else if (op == "collection")
            uid = model->appendRowToCollection("P", "FAIL", "https://example.org", "", "", "", "", "");
        else
            uid = model->createProjectWithUID("FAIL");
        QCOMPARE(uid, QString());
        QCOMPARE(TestDatabase::count("aiitems"), tasks);
        QCOMPARE(TestDatabase::count("aiitemcontext"), contexts);
        QCOMPARE(TestDatabase::count("aiattachments"), 0);
        QCOMPARE(logRows(), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        // Besides the tables, the model must be as before: a row announced to the view ahead of
        // the failed insert would still be listed here.
        QCOMPARE(dump(*model), before);
    }

    void duplicateKeepsStateAndAllContextTypes()
    {
        runSQL("update aiitems set completed_dt='2024-01-01 10:00:00 +0000', comment='note', priority=4 where uid='t2a'");
        // Makes five contexts, CT0 to CT4, and assigns each to t2a with a different type, the
        // blank one included. A copy that dropped or merged types would give a different
        // contextsOf() text.
        int n = 0;
        for (const char *type : { "", "R", "A", "C", "I" }) {
            const QString contextUID = QStringLiteral("CT%1").arg(n++);
            context(contextUID, contextUID);
            assign("t2a", contextUID, type);
        }
        // An attachment on the template that must not follow it: the count for the copy is
        // expected to be 0.
        insert("aiattachments", { { "uid", "att" }, { "itemuid", "t2a" }, { "link", "x" }, { "att_type", "URL" } });
        auto model = makeModel(view("P"));
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        const QString uid = model->appendRowAsSiblingUsingTemplate(0, model->indexForUID("t2a"), "t2a");
        QVERIFY(!uid.isEmpty());
        // completed_dt is in the list, so the copy of a finished task is finished too. created_dt
        // is left out and must differ, as the copy is a new task.
        for (const char *column : { "aiprojects_uid", "super_uid", "completed_dt", "comment", "priority", "name" })
            QCOMPARE(field(column, uid), field(column, "t2a"));
        QVERIFY(field("created_dt", uid) != field("created_dt", "t2a"));
        QCOMPARE(contextsOf(uid), contextsOf("t2a"));
        QCOMPARE(model->getAttachmentCountForUID(uid), 0);
        // Placed right after the template.
        const QModelIndex copy = model->indexForUID(uid);
        QCOMPARE(copy.parent(), model->indexForUID("t2a").parent());
        QCOMPARE(copy.row(), model->indexForUID("t2a").row() + 1);
        // One entry for the task and five for its contexts. The queue must hold the same six, so
        // no change is sent twice or forgotten.
        QCOMPARE(logRows(), 6);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 6);
        // An unknown uid and an empty one both end in an empty result, with no task made from a
        // template that does not exist.
        QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, QModelIndex(), "nosuchtask"), QString());
        QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, QModelIndex(), QString()), QString());
    }

    // Turns t2 into a project and checks what becomes of its branch. The fields move to the
    // project's own columns, the subtasks change project, and t2 is marked as deleted and leaves
    // the view.
    void convertToProject()
    {
        runSQL("update aiitems set task_type=2, priority=3, protectionlevel=1, flagged=1, consulted='5', "
               "comment='it''s', start_dt='2026-01-01 08:00:00 +0000' where uid='t2'");
        auto model = makeModel(view("P"));
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        const QString projectUID = model->convertUIDToProject("t2");
        QVERIFY(!projectUID.isEmpty());
        QCOMPARE(field("name", projectUID, "aiprojects"), QStringLiteral("t2"));
        // Joined in this order: type 2, priority 3, protection level 1, flag 1 and viewsettings 5,
        // which gives "23115". The 5 was stored in the consulted column of the task.
        QCOMPARE(field("task_type", projectUID, "aiprojects") + field("task_priority", projectUID, "aiprojects")
                     + field("task_protectionlevel", projectUID, "aiprojects") + field("flagged", projectUID, "aiprojects")
                     + field("viewsettings", projectUID, "aiprojects"),
                 QStringLiteral("23115"));
        QCOMPARE(field("comment", projectUID, "aiprojects"), QStringLiteral("it's"));
        QCOMPARE(field("aiprojects_uid", "t2a"), projectUID);
        QCOMPARE(field("aiprojects_uid", "t2a1"), projectUID);
        // t2a stood directly below t2 and becomes a top-level task of the new project. t2a1 keeps
        // its parent t2a, so the rest of the branch holds its shape.
        QCOMPARE(field("super_uid", "t2a"), QString());
        QCOMPARE(field("super_uid", "t2a1"), QStringLiteral("t2a"));
        QCOMPARE(field("deleted_flag", "t2"), QStringLiteral("1"));
        // Project insert and update, two moves, the deletion; each queued once.
        QCOMPARE(logRows(), 5);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 5);
        QVERIFY(!model->indexForUID("t2").isValid());

        // A task of a read-only shared project stays.
        QCOMPARE(model->convertUIDToProject("s1"), QString());
        QCOMPARE(field("deleted_flag", "s1"), QString());
        QCOMPARE(logRows(), 5);
    }

    // A failed read of the subtasks is no "none": the task is not converted, which would leave
    // its subtasks below a deleted task, and the user is told.
    void convertToProjectWithFailedSubtaskRead()
    {
        auto model = makeModel(view("P"));
        // Replaces the real prompts with a recorder that stores the texts in the static list
        // s_notices. The factory makes a new recorder each time, so the list must be static to
        // outlive them.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        // Resets the factory on each way out, including the early return that a failed QVERIFY or
        // QCOMPARE makes.
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        // Notices still on their way from earlier tests arrive before the count starts.
        QTest::qWait(1);
        NoticeRecorder::s_notices.clear();
        const int projects = TestDatabase::count("aiprojects");
        {
            // The block limits the refusal to the conversion. The checks after it read the same
            // table and need working reads again.
            const RefusedRead refused("aiitems", "super_uid", "uid");
            QCOMPARE(model->convertUIDToProject("t2"), QString());
        }
        QCOMPARE(TestDatabase::count("aiprojects"), projects);
        QCOMPARE(field("deleted_flag", "t2"), QString());
        // Project P followed by parent t2: the subtask is still where the fixture put it.
        QCOMPARE(field("aiprojects_uid", "t2a") + field("super_uid", "t2a"), QStringLiteral("Pt2"));
        QCOMPARE(logRows(), 0);
        // The notice arrives through the event loop after the call has returned, so the comparison
        // is repeated until it holds or times out. Comparing the whole list also proves that it
        // was shown once.
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    // ---- attachments ----

    void attachmentRoundTrip_data()
    {
        QTest::addColumn<QString>("form");
        // Three spellings of the same file URL. Each must lead to the same file and the same
        // stored name.
        QTest::newRow("Qt's text of the URL") << "pretty";
        QTest::newRow("fully percent-encoded") << "encoded";
        QTest::newRow("prefix in capitals") << "capitals";
    }

    void attachmentRoundTrip()
    {
        QFETCH(QString, form);
        QTemporaryDir dir;
        // An umlaut, a space and a percent sign in one name. The percent sign is the hard part:
        // decoding the URL once too often, or not at all, gives a path that does not exist.
        const QString name = QString::fromUtf8("Über plan 100%.bin");
        const QString path = writeFile(dir.filePath(name), allBytes());
        QVERIFY(!path.isEmpty());
        const QUrl url = QUrl::fromLocalFile(path);
        QString source = url.toString();
        if (form == "encoded")
            source = QString::fromLatin1(url.toEncoded());
        else if (form == "capitals")
            source = QStringLiteral("FILE://") + url.toString().mid(7);
        auto model = makeModel(view("P"));
        QVERIFY(model->addAttachmentToUID(source, "t1"));
        QCOMPARE(model->getAttachmentCountForUID("t1"), 1);
        const QString attachment = model->getAttachmentListForUID("t1", true).value(0);
        // Just the file name is stored as the link, not the folder it came from. The saves below
        // therefore work from the stored bytes and a bare name.
        QCOMPARE(model->getAttachmentLinkForUID(attachment), name);
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT' and tablename='aiattachments'",
                                     { attachment }),
                 1);

        QTemporaryDir out;
        // Saved twice into the same folder, the attachment must get two different paths, and the
        // first file must still be whole after the second save.
        const QString first = model->saveAttachmentToFolderForUID(attachment, out.path(), false);
        const QString second = model->saveAttachmentToFolderForUID(attachment, out.path(), false);
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(readFile(first), allBytes());
        QCOMPARE(readFile(second), allBytes());
        QVERIFY(QFileInfo(first).fileName().startsWith("AI_"));
        QVERIFY(first.endsWith(".bin"));
        const QString chosen = out.filePath("chosen.bin");
        model->saveAttachmentToPathForUID(attachment, chosen);
        QCOMPARE(readFile(chosen), allBytes());

        // The list holds plain pointers that belong to the caller, which is why qDeleteAll()
        // follows. Checks that fail before it return early and skip the deletion, which matters
        // only for a test that has failed already.
        const QList<DataObject *> objects = model->getAttachmentNameListForUID("t1");
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first()->name(), QStringLiteral("File"));
        QVERIFY(objects.first()->iconpath().endsWith("770-paperclip20px.png"));
        qDeleteAll(objects);

        // Removal is recorded as a DELETE in the log under the uid of the attachment, so the count
        // for the task falls to 0 and the change can still be passed on.
        model->removeAttachment(attachment);
        QCOMPARE(model->getAttachmentCountForUID("t1"), 0);
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='DELETE'", { attachment }), 1);
    }

    void attachmentsNotStored()
    {
        QTemporaryDir dir;
        auto model = makeModel(view("P"));
        // Stands in for the dialog part of the interface: answers holds the replies to give, one
        // per dialog expected, and shown collects the dialogs that were opened.
        FakeDialogRoot root;
        root.install();
        // An empty file, a file gone and a folder are not attached, and the user is told which.
        QVERIFY(!writeFile(dir.filePath("empty.txt"), QByteArray()).isEmpty());
        QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
        for (const QString &name : { "empty.txt", "missing.txt", "folder.txt" }) {
            root.answers << 1;
            QVERIFY(!model->addAttachmentToUID(QUrl::fromLocalFile(dir.filePath(name)).toString(), "t1"));
            QCOMPARE(root.shown.size(), 1);
            QVERIFY2(root.shown.first().text.contains(QString("\"%1\" was not attached").arg(name)),
                     qPrintable(root.shown.first().text));
            // Cleared in each round so that a size of 1 means one dialog for this file and not a
            // sum over the earlier ones.
            root.shown.clear();
        }
        QCOMPARE(TestDatabase::count("aiattachments"), 0);
        QCOMPARE(logRows(), 0);

        // Too large for one database value: refused with a message, nothing read or stored.
        root.answers << 1;
        QFile big(dir.filePath("big.iso"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused. Setting the size
        // leaves a hole in the file, so no large amount of data is written to the disk.
        QVERIFY(big.resize(ActionModel::maxAttachmentFileSize() + 1));   // sparse
        big.close();
        // Registers the warning as expected. Qt Test also fails the test when the message does not
        // come, so this line checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too large"));
        QVERIFY(!model->addAttachmentToUID(QUrl::fromLocalFile(big.fileName()).toString(), "t1"));
        QCOMPARE(root.shown.size(), 1);
        QVERIFY(root.shown.first().text.contains("too large"));
        QVERIFY(root.shown.first().informativeText.contains("big.iso"));
        QCOMPARE(TestDatabase::count("aiattachments"), 0);
        // Inside a drop the message waits until the drop's transaction is over; the task stays.
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(big.fileName()) });
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        root.answers << 1;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too large"));
        // The returned index is valid, so the task was made although its file was refused. That
        // differs from adding an attachment to an existing task, where the call itself returns
        // false.
        QVERIFY(model->processURLDropOnIndex(&event, QModelIndex(), 0, "P", 0, QDateTime(), "").isValid());
        // Still the one dialog from the direct attempt above. The second turns up once the event
        // loop runs, which the repeated comparison in the next line allows for.
        QCOMPARE(root.shown.size(), 1);
        QTRY_COMPARE(root.shown.size(), 2);
        QCOMPARE(TestDatabase::count("aiattachments"), 0);

        // A bare path is a link; a link with quotes is kept intact.
        QVERIFY(model->addAttachmentToUID(dir.filePath("missing.txt"), "t1"));
        QVERIFY(model->addAttachmentToUID("message://<it's@example.org>", "t1"));
        QCOMPARE(TestDatabase::count("aiattachments", "att_type='URL' and link=?", { "message://<it's@example.org>" }), 1);
        // Both entries are links, so the list restricted to stored files is empty while the full
        // list has two.
        QCOMPARE(model->getAttachmentListForUID("t1", true), QStringList());
        QCOMPARE(model->getAttachmentListForUID("t1", false).size(), 2);
    }

    // Names written out come from stored or synced data: only a base name inside the folder.
    void hostileLinkNames_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");   // file name, or a pattern when it starts with ^

        // In this and the next rows the last part after a slash or a backslash is the name.
        // Backslashes count as separators on every platform, because a link may come from a device
        // with another system.
        QTest::newRow("parent folders") << "../../evil.txt" << "evil.txt";
        QTest::newRow("backslashes") << "..\\..\\evil.txt" << "evil.txt";
        QTest::newRow("absolute path") << "/etc/passwd" << "passwd";
        QTest::newRow("drive path") << "C:\\Windows\\system.ini" << "system.ini";
        QTest::newRow("file URL with dots") << "file:///tmp/../../etc/evil.bin" << "evil.bin";
        // The last part is "..", which would name a folder, so a generated name is used: "AI_",
        // eight digits, a hyphen and nine digits, here without an ending.
        QTest::newRow("ends in ..") << "a/.." << "^AI_\\d{8}-\\d{9}$";
        QTest::newRow("ends in a separator") << "docs/" << "^AI_\\d{8}-\\d{9}$";
        // A link without a separator gives a generated name too and keeps just its suffix, ".pdf".
        // For ".." and for the empty link the suffix is empty, which leaves the dot at the end.
        QTest::newRow("bare name") << "report.pdf" << "^AI_\\d{8}-\\d{9}\\.pdf$";
        QTest::newRow("bare ..") << ".." << "^AI_\\d{8}-\\d{9}\\.$";
        QTest::newRow("empty") << "" << "^AI_\\d{8}-\\d{9}\\.$";
    }

    void hostileLinkNames()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Two levels below the temporary folder, so "../../evil.txt" would still land inside it.
        // The test can then look for stray files without touching anything outside.
        const QString folder = root.filePath("a/b");
        QVERIFY(QDir().mkpath(folder));
        // Attachment bytes are stored as Base64 text, so a row written directly has to be encoded
        // in the same way to be read back as "payload".
        insert("aiattachments", { { "uid", "att" }, { "itemuid", "t1" }, { "link", link }, { "att_type", "FILE" },
                                  { "attachment", QByteArray("payload").toBase64() } });
        auto model = makeModel(view("P"));
        const QString path = model->saveAttachmentToFolderForUID("att", folder, false);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        if (expected.startsWith('^'))
            QVERIFY2(QRegularExpression(expected).match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        else
            QCOMPARE(QFileInfo(path).fileName(), expected);
        QCOMPARE(readFile(path), QByteArray("payload"));
        // Looks at plain files in both folders above the target. The directories "a" and "b" are
        // not listed by QDir::Files, so an empty list means that nothing was written there.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(root.filePath("a")).entryList(QDir::Files), QStringList());
    }

    void existingFileIsNotOverwritten()
    {
        QTemporaryDir dir;
        // The name has two dots and both it and its first numbered variant are taken. The number
        // goes before the last suffix and starts at 0, so the next free name is "report.final
        // (1).pdf".
        writeFile(dir.filePath("report.final.pdf"), "keep");
        writeFile(dir.filePath("report.final (0).pdf"), "keep too");
        insert("aiattachments", { { "uid", "att" }, { "itemuid", "t1" }, { "link", "file:///C:/Docs/report.final.pdf" },
                                  { "att_type", "FILE" }, { "attachment", QByteArray("new").toBase64() } });
        // A link has no bytes to save. It is written as a small .webloc file that contains the
        // address, with the space encoded as %20.
        insert("aiattachments", { { "uid", "web" }, { "itemuid", "t1" }, { "link", "https://example.org/a b" },
                                  { "att_type", "URL" } });
        auto model = makeModel(view("P"));
        const QString path = model->saveAttachmentToFolderForUID("att", dir.path(), false);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("report.final (1).pdf"));
        QCOMPARE(readFile(dir.filePath("report.final.pdf")), QByteArray("keep"));
        QCOMPARE(readFile(dir.filePath("report.final (0).pdf")), QByteArray("keep too"));
        QCOMPARE(readFile(path), QByteArray("new"));
        const QString web = model->saveAttachmentToTempForUID("web");
        QVERIFY(web.endsWith(".webloc"));
        QVERIFY(readFile(web).contains("\t<string>https://example.org/a%20b</string>\n"));
        // The file lies in the general temporary folder and not in the test's own, so it is not
        // removed with dir.
        QFile::remove(web);
        // A folder that cannot be written gives no path.
        QCOMPARE(model->saveAttachmentToFolderForUID("att", dir.filePath("missing/folder"), false), QString());
    }

    // An attachment saved to a folder takes its name only once it is whole: a program killed while
    // writing it leaves no cut-off file under the attachment's name, and the next save is whole.
    void killedSaveLeavesNoCutOffAttachment()
    {
#ifndef Q_OS_UNIX
        QSKIP("the save is killed in a child process");
#else
        // 40 MB of data give the write a noticeable length, so that a kill can fall into the
        // middle of it.
        QByteArray bytes(40 * 1024 * 1024, '\0');
        // The second term shifts the pattern by one in each block of 4096 bytes: byte 0 is 0, byte
        // 4096 is 1. Two neighbouring blocks therefore differ, and a missing or swapped block does
        // not go unnoticed as it would with zeros.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 4096);
        insert("aiattachments", { { "uid", "att" }, { "itemuid", "t1" }, { "link", "file:///C:/Docs/big.bin" },
                                  { "att_type", "FILE" }, { "attachment", bytes.toBase64() } });
        auto model = makeModel(view("P"));
        QTemporaryDir dir;
        QVERIFY(killedOnceWritten(dir.path(), [&] { model->saveAttachmentToFolderForUID("att", dir.path(), false); }));
        // What a user sees in the folder is the whole attachment or nothing.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QVERIFY2(readFile(dir.filePath(name)) == bytes, qPrintable(name));

        // Whatever the killed save left behind must not get in the way of the next one, which has
        // to return a path and the complete bytes.
        const QString path = model->saveAttachmentToFolderForUID("att", dir.path(), false);
        QVERIFY(!path.isEmpty());
        QCOMPARE(readFile(path), bytes);
#endif
    }

    void attachmentLabels()
    {
        // Pairs of link and type that lead to the different labels. For files the ending decides,
        // for links the scheme, and for memos and unknown types the type itself.
        const QList<QPair<QString, QString>> rows = {
            { "photo.JPG", "FILE" }, { "photo.jpg", "FILE" },   { "mail.eml", "FILE" },
            { "HTTPS://x", "URL" },  { "ftp://x", "URL" },      { "message:x", "URL" },
            { "pic", "PictureMemo" }, { "voice", "VoiceMemo" }, { "odd", "Other" },
        };
        int n = 0;
        for (const auto &row : rows)
            insert("aiattachments", { { "uid", QStringLiteral("a%1").arg(n++) }, { "itemuid", "t1" }, { "link", row.first },
                                      { "att_type", row.second } });
        auto model = makeModel(view("P"));
        const QList<DataObject *> objects = model->getAttachmentNameListForUID("t1");
        QStringList labels;
        for (const DataObject *object : objects)
            labels << object->url() + '=' + object->name();
        qDeleteAll(objects);
        // The list comes sorted by link with capitals first, not in the order of insertion. The
        // scheme is matched in either case, HTTPS gives "SSL Link", while the file ending is not:
        // photo.jpg is an Image and photo.JPG a File.
        QCOMPARE(labels.join(", "), QStringLiteral("HTTPS://x=SSL Link, ftp://x=URL, mail.eml=Mail, message:x=Mail Link, "
                                                  "odd=Attachment, photo.JPG=File, photo.jpg=Image, pic=Image, voice=Audio"));
        QVERIFY(model->getAttachmentNameListForUID("t2").isEmpty());
    }

    // ---- manual sort order ----

    void manualOrderReadBack_data()
    {
        // Position 0 places the tasks before the relative one, 1 after it, 2 first and 3 last. The
        // starting order is c1 to c5, x, y, so a row's expected text differs from it just by the
        // tasks in inject.
        QTest::addColumn<QStringList>("inject");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two before the third") << QStringList { "x", "y" } << "c3" << 0 << "c1,c2,x,y,c3,c4,c5";
        QTest::newRow("one after the first") << QStringList { "y" } << "c1" << 1 << "c1,y,c2,c3,c4,c5,x";
        QTest::newRow("first") << QStringList { "c5" } << "" << 2 << "c5,c1,c2,c3,c4,x,y";
        QTest::newRow("last") << QStringList { "c1" } << "" << 3 << "c2,c3,c4,c5,x,y,c1";
        // Position 0 needs a relative task. With an empty one the tasks go to the end, whereas an
        // unknown uid, as in the next row, leaves the order as it was.
        QTest::newRow("before, without relative task: last") << QStringList { "c2" } << "" << 0 << "c1,c3,c4,c5,x,y,c2";
        QTest::newRow("unknown relative task: unchanged") << QStringList { "x" } << "nosuch" << 0 << "c1,c2,c3,c4,c5,x,y";
    }

    void manualOrderReadBack()
    {
        QFETCH(QStringList, inject);
        QFETCH(QString, relative);
        QFETCH(int, position);
        QFETCH(QString, expected);
        project("M", "Manual");
        for (const char *uid : { "c1", "c2", "c3", "c4", "c5", "x", "y" })
            task(uid, "M");
        auto model = makeModel(view("M", 0, 5));
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        // Start from a stored order, as every writer does: remove the scope's rows, then renumber.
        model->saveManualSortOrderForTasksIn("P", "M", "", "", { "x", "y" }, "", 3);
        // Seven places for the tasks of M and the three the fixture stored for P, which a save in
        // another project must leave alone.
        QCOMPARE(TestDatabase::count("aiitemsorting"), 7 + 3);
        // Loads the stored order into a new model. The controller belongs to the old one and has
        // to be attached again, or the following changes would be logged but not queued.
        model = makeModel(view("M", 0, 5));
        model->setPrivateCloudSyncController(&controller);
        model->removeManualSortingForTasksIn("P", "M", "", "", "", "");
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid='M'"), 0);
        model->saveManualSortOrderForTasksIn("P", "M", "", "", inject, relative, position);
        QCOMPARE(dump(*makeModel(view("M", 0, 5))), expected);
        // One change-log row and one queued change per row written or removed.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemsorting'"), TestDatabase::count("aisyncdispatch"));
        // A place stored with a NULL parent would be missed by super_uid=''. Equal counts prove
        // that the top level is written as an empty string, the form in which it is searched for.
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid='M' and super_uid=''"),
                 TestDatabase::count("aiitemsorting", "aiprojects_uid='M'"));
    }

    void manualOrderScopesAndRemoval()
    {
        auto model = makeModel(view("P", 0, 5));
        // One place in each kind of scope: the subtasks of t2 in project P, a context, and the
        // same review list in two different date windows. The removals below must each hit their
        // own scope and leave the others.
        model->saveManualSortOrderIn("P", "P", "", "", "t2", "t2a", 0);
        model->saveManualSortOrderIn("C", "C1", "", "", "", "t1", 0);
        model->saveManualSortOrderIn("I", "INTERNAL REVIEW NEXT STEPS", "20260101", "20260107", "", "t1", 0);
        model->saveManualSortOrderIn("I", "INTERNAL REVIEW NEXT STEPS", "20260108", "20260114", "", "t1", 0);
        // An empty window start is stored as NULL, not as an empty text.
        QVERIFY(TestDatabase::value("select AI_FROM from aiitemsorting where aitype='C'").isNull());
        QCOMPARE(TestDatabase::value("select super_uid from aiitemsorting where aitype='C'").toString(), QString(""));
        // The top level of P keeps its rows when a subtask list is cleared, and the other way round.
        model->removeManualSortingForTasksIn("P", "P", "", "", "t2", "");
        // Only the place of t2a below t2 is gone; t1, t2 and t3 keep theirs.
        QCOMPARE(TestDatabase::count("aiitemsorting", "aitype='P'"), 3);
        model->removeManualSortingForTasksIn("P", "P", "", "", "", "");
        QCOMPARE(TestDatabase::count("aiitemsorting", "aitype='P'"), 0);
        // An empty window matches every window; a context scope ignores the parent.
        model->removeManualSortingForTasksIn("I", "INTERNAL REVIEW NEXT STEPS", "", "", "", "");
        QCOMPARE(TestDatabase::count("aiitemsorting", "aitype='I'"), 0);
        model->removeManualSortingForTasksIn("C", "C1", "", "", "whatever", "");
        QCOMPARE(TestDatabase::count("aiitemsorting"), 0);
        // Adds up to one place below t2, three at the top level of P, two review windows and one
        // context, each with its own DELETE entry.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemsorting' and changetype='DELETE'"), 7);
        runSQL("delete from aisynclog");
        // The table is empty by now, so this must write nothing. An entry here would announce a
        // deletion that did not happen.
        model->removeManualSortingForAll();
        QCOMPARE(logRows(), 0);
        // Q is stored once under type P and once under type C. Removing the order by uid has to
        // clear both, so it must not look at one type alone.
        model->saveManualSortOrderIn("P", "Q", "", "", "", "q1", 0);
        model->saveManualSortOrderIn("C", "Q", "", "", "", "q1", 0);
        model->removeManualSortingForProjectUID("Q");
        QCOMPARE(TestDatabase::count("aiitemsorting"), 0);
    }

    // A task placed by hand moves in place only where a fresh read of the list agrees: its places
    // stored, within its own level of a hand-sorted list; the rows move with their subtasks.
    void moveInPlaceOnlyWhereAFreshReadAgrees_data()
    {
        // "stored" says whether the new place is written to the database first, "follows" whether
        // the model may then move its row. Each refusing row changes one condition of the first
        // row.
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("follows");
        QTest::newRow("up, before the first") << 5 << "" << "t3" << "t1" << 0 << true << true;
        QTest::newRow("down with its subtasks, after the last") << 5 << "" << "t2" << "t3" << 1 << true << true;
        QTest::newRow("first of the list") << 5 << "" << "t3" << "" << 2 << true << true;
        // The database still has the old order here. A moved row would show a place that
        // disappears with the next load.
        QTest::newRow("places not stored") << 5 << "" << "t3" << "t1" << 0 << false << false;
        QTest::newRow("a search") << 5 << "t" << "t3" << "t1" << 0 << true << false;
        QTest::newRow("sorted by name") << 4 << "" << "t3" << "t1" << 0 << true << false;
        // t2a lies below t2 while t3 is at the top level. Moving there changes the parent, which
        // is more than a change of place within one list.
        QTest::newRow("into another level") << 5 << "" << "t3" << "t2a" << 0 << true << false;
    }

    void moveInPlaceOnlyWhereAFreshReadAgrees()
    {
        QFETCH(int, sortOrder);
        QFETCH(QString, search);
        QFETCH(QString, uid);
        QFETCH(QString, anchor);
        QFETCH(int, position);
        QFETCH(bool, stored);
        QFETCH(bool, follows);
        ModelParams list = view("P", 0, sortOrder);
        list.search = search;
        auto model = makeModel(list);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (stored) {
            // The place is stored in the level of the anchor: below t2 for t2a, otherwise at the
            // top.
            const QString level = anchor == QLatin1String("t2a") ? QStringLiteral("t2") : QString();
            // Removing the old places comes first, since saving numbers the level anew and would
            // otherwise leave two places for the same task.
            model->removeManualSortingForTasksIn("P", "P", "", "", level, uid);
            model->saveManualSortOrderForTasksIn("P", "P", "", "", { uid }, anchor, position);
        }
        const QString before = dump(*model);
        // Exactly one rowsMoved signal is expected. Views keep their selection and expanded
        // branches across such a move, which a reset of the model would lose.
        QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
        QCOMPARE(model->moveTaskRowInPlace(uid, anchor, position), follows);
        QCOMPARE(moved.count(), follows ? 1 : 0);
        QCOMPARE(dump(*model), follows ? dump(*makeModel(list)) : before);
        // The comparison with a fresh model alone could pass if neither had changed, so the order
        // must also differ from the one before.
        if (follows)
            QVERIFY(dump(*model) != before);
    }

    // Reordering is one transaction: a failure part-way leaves the old order whole.
    void reorderingIsAllOrNothing()
    {
        project("M", "Manual");
        // Numbers padded to two digits, m00 to m39, so that sorting by text and by number give the
        // same order.
        for (int i = 0; i < 40; ++i)
            task(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), "M");
        auto model = makeModel(view("M", 0, 5));
        model->saveManualSortOrderForTasksIn("P", "M", "", "", { "m39" }, "", 2);
        const QString order = dump(*makeModel(view("M", 0, 5)));
        QVERIFY(order.startsWith("m39,m00,"));
        const int rows = TestDatabase::count("aiitemsorting");
        const int logs = logRows();
        // Refuses a place in the middle of the list. By then other places have been removed or
        // written, so the old order can survive only if the whole step is undone.
        QVERIFY(runSQL("create trigger refuse before insert on aiitemsorting when new.itemuid = 'm20' "
                       "begin select raise(abort, 'refused'); end"));
        model = makeModel(view("M", 0, 5));
        QVERIFY(model->moveUIDListToIndex({ "m00" }, model->indexForUID("m30"), ActionModel::DroppedOnNodeSegmentOnTop)
                == false);
        QCOMPARE(TestDatabase::count("aiitemsorting"), rows);
        QCOMPARE(logRows(), logs);
        QCOMPARE(dump(*makeModel(view("M", 0, 5))), order);
    }

    void unreadOrderChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("order of all lists removed") << "all";
        QTest::newRow("order of the project removed") << "project";
        QTest::newRow("order of a level removed") << "level";
        QTest::newRow("task dropped in the hand-sorted list") << "drop";
    }

    // Stored places that could not be read are no places to remove: the command fails and says so,
    // and the stored order stays as it was, with no new places beside the old ones.
    void unreadOrderChangesNothing()
    {
        QFETCH(QString, command);
        // Lists the places with their own uids. Deleting them and writing the same order again
        // would give new uids and be noticed, which a comparison of the order alone would not do.
        const auto places = [] {
            QSqlQuery query(TestDatabase::master());
            query.exec(QStringLiteral("select uid, itemuid, sorting from aiitemsorting order by id"));
            QStringList rows;
            while (query.next())
                rows << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString() + QLatin1Char(':')
                        + query.value(2).toString();
            return rows;
        };
        auto model = makeModel(view("P", 0, 5));
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        QTest::qWait(1);
        NoticeRecorder::s_notices.clear();
        const QStringList before = places();
        {
            // Covers the command only. places() reads the same table afterwards and must not be
            // refused.
            const RefusedRead refused("aiitemsorting", "uid");
            if (command == QLatin1String("all"))
                model->removeManualSortingForAll();
            else if (command == QLatin1String("project"))
                model->removeManualSortingForProjectUID("P");
            else if (command == QLatin1String("level"))
                model->removeManualSortingForTasksIn("P", "P", "", "", "", "");
            else
                QVERIFY(!model->moveUIDListToIndex({ "t3" }, model->indexForUID("t1"),
                                                   ActionModel::DroppedOnNodeSegmentAbove));
        }
        QCOMPARE(places(), before);
        // With no log entry, other devices are not told of a removal that did not take place.
        QCOMPARE(logRows(), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    // ---- progress ----

    void progressEntries()
    {
        auto model = makeModel(view("P"));
        QVERIFY(model->addProgressEntryForUID("t1", "me@example.org", "it's done", "'next'", 40));
        // The second entry replaces the percentage of the task but not the first entry: two rows
        // remain in aiitemprogress and the task shows 60.
        QVERIFY(model->addProgressEntryForUID("t1", "me", "", "", 60));
        QCOMPARE(TestDatabase::count("aiitemprogress", "itemuid='t1'"), 2);
        QCOMPARE(TestDatabase::count("aiitemprogress", "results=? and nextsteps=?", { "it's done", "'next'" }), 1);
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiitemprogress").toInt(), 2);
        QCOMPARE(field("progresspercent", "t1"), QStringLiteral("60"));
        // Column 24 of the model holds the percentage. t1 is a top-level task, so its row number
        // is enough to find the cell without a parent.
        QCOMPARE(model->index(model->indexForUID("t1").row(), 24).data().toString(), QStringLiteral("60"));
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemprogress'"), 2);
        // A task the view does not show takes the reported percentage as well, with its change.
        QVERIFY(!model->indexForUID("q1").isValid());
        QVERIFY(model->addProgressEntryForUID("q1", "me", "", "", 70));
        QCOMPARE(field("progresspercent", "q1"), QStringLiteral("70"));
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitems' and uid='q1'"), 1);
        // The entry fails before the task is changed, or the change is undone with it. Either way
        // the task must keep its 60 and not show the 90 of an entry that does not exist.
        QVERIFY(runSQL("create trigger refuse before insert on aiitemprogress begin select raise(abort, 'no'); end"));
        QVERIFY(!model->addProgressEntryForUID("t1", "me", "", "", 90));
        QCOMPARE(field("progresspercent", "t1"), QStringLiteral("60"));
    }

    // ---- drops ----

    void textDrops_data()
    {
        // The segment decides the place: 0 makes the next sibling, 1 the previous one and 2 a
        // child. The rows with sort order 5 also read the manual order back.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("project");   // empty: no task made
        QTest::addColumn<QString>("super");
        QTest::addColumn<QString>("check");     // "column=value" of the new task
        QTest::addColumn<QString>("order");     // manual order read back, NEW for the new task

        // The new child comes before t2a in the list of t2, although t2a had no stored place until
        // then.
        QTest::newRow("below a task: child, first in its manual list")
            << "P" << 0 << 5 << "t2" << 2 << "text" << true << "P" << "t2" << "" << "t1,t2[NEW,t2a[t2a1]],t3";
        QTest::newRow("on top of a task: next sibling")
            << "P" << 0 << 5 << "t1" << 0 << "text" << true << "P" << "" << "" << "t1,NEW,t2[t2a[t2a1]],t3";
        QTest::newRow("above a task: previous sibling")
            << "P" << 0 << 5 << "t3" << 1 << "text" << true << "P" << "" << "" << "t1,t2[t2a[t2a1]],NEW,t3";
        QTest::newRow("above a subtask") << "P" << 0 << 5 << "t2a" << 1 << "text" << true << "P" << "t2" << ""
                                         << "t1,t2[NEW,t2a[t2a1]],t3";
        // Its title is one line.
        QTest::newRow("three lines make one task")
            << "P" << 0 << 0 << "t1" << 0 << "a\nb\nc" << true << "P" << "" << "name=a b c" << "";
        QTest::newRow("on a section header: the text is the link too")
            << "P" << 0 << 0 << "S:PA" << 0 << "see https://x" << true << "P" << "" << "url=see https://x" << "";
        QTest::newRow("quotes and SQL stay text") << "P" << 0 << 0 << "t1" << 0 << "it's'); drop table aiitems; --"
                                                  << true << "P" << "" << "name=it's'); drop table aiitems; --" << "";
        // Dropped below t1, yet not made its child: in a context view the task goes to the inbox
        // and takes the context of the view.
        QTest::newRow("context view: inbox task with the context")
            << "C1" << 1 << 0 << "t1" << 2 << "text" << true << "GLOBAL INBOX" << "" << "context=C1" << "";
        QTest::newRow("into a read-only shared project: refused")
            << "PS" << 4 << 0 << "s1" << 0 << "text" << false << "" << "" << "" << "";
        QTest::newRow("into a writable shared project") << "PW" << 4 << 0 << "w1" << 2 << "text" << true << "PW" << "w1"
                                                        << "" << "";
        QTest::newRow("empty space of a project") << "P" << 0 << 0 << "" << 0 << "text" << true << "P" << "" << "" << "";
        // The empty space of a review has no project to offer, so the task goes to the inbox and
        // gets the property the view selects by. Without it the new task would not appear where it
        // was dropped.
        QTest::newRow("empty space of Flagged") << "INTERNAL REVIEW FLAGGED" << 2 << 0 << "" << 0 << "text" << true
                                                << "GLOBAL INBOX" << "" << "flagged=1" << "";
        QTest::newRow("empty space of Priority") << "INTERNAL REVIEW PRIORITY" << 2 << 0 << "" << 0 << "text" << true
                                                 << "GLOBAL INBOX" << "" << "priority=3" << "";
        // The same key with load flag 2 refuses the drop and with 0, in the next row, accepts it.
        // The decision thus needs both values and not the key alone.
        QTest::newRow("empty space of Today (dashboard): refused")
            << "INTERNAL REVIEW TODAY" << 2 << 0 << "" << 0 << "text" << false << "" << "" << "" << "";
        QTest::newRow("empty space of Today from the library: inbox")
            << "INTERNAL REVIEW TODAY" << 0 << 0 << "" << 0 << "text" << true << "GLOBAL INBOX" << "" << "" << "";
    }

    void textDrops()
    {
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(int, sortOrder);
        QFETCH(QString, target);
        QFETCH(int, segment);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, project);
        QFETCH(QString, super);
        QFETCH(QString, check);
        QFETCH(QString, order);
        ModelParams s = view(key, loadflag, sortOrder);
        s.inPlace = 1;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex targetIndex = target.isEmpty() ? QModelIndex() : rowOf(*model, target);
        QVERIFY(target.isEmpty() || targetIndex.isValid());
        const int tasks = TestDatabase::count("aiitems");
        QMimeData mime;
        mime.setText(text);
        // The source offers copying and moving. The test later demands Qt::CopyAction, because a
        // source that is told "move" may delete the dragged text on its side.
        QDropEvent event(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The date and the text "30" are there for views that need a review date or a duration.
        // The URL drops further down show which view uses which.
        const QModelIndex made = model->processTextDropOnIndex(&event, targetIndex, segment, key, loadflag,
                                                               QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC), "30");
        QCOMPARE(event.isAccepted(), accepted);
        // An empty project in the data means a refused drop: no index, no task and no log entry.
        if (project.isEmpty()) {
            QVERIFY(!made.isValid());
            QCOMPARE(TestDatabase::count("aiitems"), tasks);
            QCOMPARE(logRows(), 0);
            return;
        }
        QVERIFY(made.isValid());
        QCOMPARE(event.dropAction(), Qt::CopyAction);
        const QString uid = model->index(made.row(), 2, made.parent()).data().toString();
        QCOMPARE(field("name", uid), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        QCOMPARE(field("aiprojects_uid", uid), project);
        QCOMPARE(field("super_uid", uid), super);
        // Splits at the first "=" and keeps the rest whole, so a value may contain more of them.
        // "context" is not a column of the table and is answered from contextsOf() instead.
        if (!check.isEmpty()) {
            const QString column = check.section('=', 0, 0);
            const QString value = check.section('=', 1);
            QCOMPARE(column == "context" ? contextsOf(uid).section(':', 0, 0) : field(column, uid), value);
        }
        // The uid of the new task differs on each run, so it is replaced by NEW before the
        // comparison. The reading model uses sort order 5 to show the stored places.
        if (!order.isEmpty()) {
            ModelParams readBack = view(key, loadflag, 5);
            QCOMPARE(dump(*makeModel(readBack)).replace(uid, "NEW"), order);
        }
    }

    void textDropWhosePlaceIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("segment");
        QTest::newRow("below a task") << "t2" << 2;
        QTest::newRow("on top of a task") << "t1" << 0;
        QTest::newRow("above a task") << "t3" << 1;
    }

    // A text dropped at a place of a hand-sorted list whose place the database refuses: the task
    // is kept, the list's stored order stays as it was, and the user is told once.
    void textDropWhosePlaceIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(int, segment);
        ModelParams s = view("P", 0, 5);
        s.inPlace = 1;
        auto model = makeModel(s);
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        QTest::qWait(1);
        NoticeRecorder::s_notices.clear();
        const int places = TestDatabase::count("aiitemsorting");
        // Without a condition the trigger refuses each new place, including those for tasks that
        // were in the list before.
        QVERIFY(runSQL("create trigger refuse before insert on aiitemsorting begin select raise(abort, 'refused'); end"));
        QMimeData mime;
        mime.setText("Dropped");
        QDropEvent event(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        const QModelIndex made =
            model->processTextDropOnIndex(&event, rowOf(*model, target), segment, "P", 0, QDateTime(), QString());
        QVERIFY(made.isValid());
        QCOMPARE(TestDatabase::count("aiitems", "name='Dropped'"), 1);
        // Making room for the new task removes old places before it writes new ones. An unchanged
        // count shows that this removal was taken back while the task stayed.
        QCOMPARE(TestDatabase::count("aiitemsorting"), places);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    void urlDrops()
    {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath(QString::fromUtf8("Entwurf 50% ä.pdf")), allBytes());
        // The subject is an encoded word and the body is quoted-printable with CRLF line ends, so
        // title and note come out right only if both encodings are undone.
        const QString mail = writeFile(dir.filePath("note.eml"),
                                       "Subject: =?utf-8?B?R3LDvMOfZQ==?= from Ann\r\n"
                                       "Content-Type: text/plain; charset=utf-8\r\n"
                                       "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                       "Hello =C3=A4\r\nline two\r\n");
        auto model = makeModel(view("P"));
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(file), QUrl::fromLocalFile(mail), QUrl("https://example.org/a%20b?x=%22y%22") });
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Returns the index of the last task made. The URLs are handled in order, so here it is
        // the one for the web address.
        const QModelIndex last = model->processURLDropOnIndex(&event, QModelIndex(), 0, "P", 0, QDateTime(), "");
        QVERIFY(event.isAccepted());
        QVERIFY(last.isValid());

        const QString fileTask = TestDatabase::value("select uid from aiitems where name=?", { "FILE: " + file }).toString();
        QVERIFY(!fileTask.isEmpty());
        QCOMPARE(field("aiprojects_uid", fileTask), QStringLiteral("P"));
        const QString fileAttachment = model->getAttachmentListForUID(fileTask, true).value(0);
        QCOMPARE(model->getAttachmentLinkForUID(fileAttachment), QFileInfo(file).fileName());
        // Saved into the same folder the original lies in. Comparing all bytes proves that the
        // copy comes from the database unchanged.
        QCOMPARE(readFile(model->saveAttachmentToFolderForUID(fileAttachment, dir.path(), false)), allBytes());

        const QString mailTask =
            TestDatabase::value("select uid from aiitems where name=?", { QString::fromUtf8("MAIL: Grüße from Ann") })
                .toString();
        QVERIFY(!mailTask.isEmpty());
        // The line end inside the body has become a plain newline and the one at the end is gone.
        QCOMPARE(field("comment", mailTask), QString::fromUtf8("Hello ä\nline two"));
        QCOMPARE(model->getAttachmentListForUID(mailTask, true).size(), 1);

        const QString webTask = model->index(last.row(), 2, last.parent()).data().toString();
        QCOMPARE(field("name", webTask), "WEB: " + QUrl("https://example.org/a%20b?x=%22y%22").toString());
        // The url column holds the readable form, with a real space and real quotes, whereas the
        // URL was dropped in its encoded form.
        QCOMPARE(field("url", webTask), QStringLiteral("https://example.org/a b?x=\"y\""));
        QCOMPARE(model->getAttachmentListForUID(webTask, false).size(), 1);
        // Three tasks and three attachments, each logged and queued once.
        QCOMPARE(logRows("aiitems"), 3 + 1);   // the mail note is an update
        QCOMPARE(logRows("aiattachments"), 3);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), logRows());
    }

    // Many dropped files: one task failing does not take the others with it, and leaves nothing.
    void urlDropWithOneFailure()
    {
        QTemporaryDir dir;
        QList<QUrl> urls;
        // Each file contains its own name. The content must not be empty, since empty files are
        // not attached and the counts below would be wrong for another reason.
        for (const char *name : { "a.txt", "FAIL.txt", "c.txt" })
            urls << QUrl::fromLocalFile(writeFile(dir.filePath(name), name));
        // The title is "FILE: " followed by the path, so the pattern looks for FAIL anywhere in
        // the name. The failing file is the middle one: one task precedes it and one must still
        // follow.
        QVERIFY(runSQL("create trigger refuse before insert on aiitems when new.name like '%FAIL%' "
                       "begin select raise(abort, 'refused'); end"));
        auto model = makeModel(view("P"));
        QMimeData mime;
        mime.setUrls(urls);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        model->processURLDropOnIndex(&event, model->indexForUID("t1"), 0, "P", 0, QDateTime(), "");
        QVERIFY(event.isAccepted());
        QCOMPARE(TestDatabase::count("aiitems", "name like 'FILE: %'"), 2);
        QCOMPARE(TestDatabase::count("aiattachments"), 2);
        // Two tasks and two attachments. An entry for the third file would be a trace of a task
        // that was never stored.
        QCOMPARE(logRows(), 4);
        QCOMPARE(TestDatabase::count("aiattachments", "link='FAIL.txt'"), 0);
    }

    void urlDropOnEmptySpaceOfReviews()
    {
        QTemporaryDir dir;
        const QString file = writeFile(dir.filePath("f.txt"), "x");
        // A null check marks a refused case. For the accepted ones it names the column that must
        // have been filled from the date or the duration passed with the drop.
        struct Case
        {
            const char *key;
            int loadflag;
            bool accepted;
            const char *check;
        };
        const Case cases[] = {
            { "INTERNAL REVIEW DURATION", 2, true, "duration=45" },
            { "INTERNAL REVIEW NEXT STEPS", 2, true, "review_dt=2026-02-01 09:00:00 +0000" },
            { "INTERNAL REVIEW TODAY", 2, false, nullptr },
            { "PW", 4, true, "duration=45" },
            { "PS", 4, false, nullptr },
        };
        // The cases share one database, so tasks made in one are still there in the next. The
        // final count of 2 for PS, the fixture's s1 and s1a, holds over all of them.
        for (const Case &c : cases) {
            auto model = makeModel(view(c.key, c.loadflag));
            QMimeData mime;
            mime.setUrls({ QUrl::fromLocalFile(file) });
            QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            const QModelIndex made = model->processURLDropOnIndex(
                &event, QModelIndex(), 0, c.key, c.loadflag, QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC), "45");
            QCOMPARE(event.isAccepted(), c.accepted);
            QCOMPARE(made.isValid(), c.accepted);
            if (!c.check)
                continue;
            const QString uid = model->index(made.row(), 2, made.parent()).data().toString();
            QCOMPARE(field(QString(c.check).section('=', 0, 0), uid), QString(c.check).section('=', 1));
        }
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid='PS'"), 2);
    }

    // ---- moves ----

    void moves_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("structure");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");   // "uid:super:project" of every task named, "," separated

        // t2 becomes a child of q1 and its whole branch changes to project Q. Below t2 the parents
        // stay as they were; just the project differs.
        QTest::newRow("onto a task of another project: subtasks follow")
            << "Q" << 0 << "" << QStringList { "t2" } << "q1" << 2 << true
            << "t2:q1:Q,t2a:t2:Q,t2a1:t2a:Q,q1::Q";
        QTest::newRow("next to a subtask") << "P" << 0 << "" << QStringList { "t3" } << "t2a" << 0 << true
                                           << "t3:t2:P,t2a:t2:P";
        // A task dropped on itself counts as done and not as an error, but nothing about it
        // changes.
        QTest::newRow("onto itself leaves it") << "P" << 0 << "" << QStringList { "t2a" } << "t2a" << 2 << true
                                               << "t2a:t2:P";
        QTest::newRow("to a section header: the sub-project's top level")
            << "P" << 0 << "" << QStringList { "t1" } << "S:PA" << 2 << true << "t1::PA";
        QTest::newRow("empty space of a project") << "Q" << 0 << "" << QStringList { "t2a" } << "" << 0 << true
                                                  << "t2a::Q,t2a1:t2a:Q";
        QTest::newRow("empty space of a review view keeps the project")
            << "INTERNAL REVIEW TODAY" << 0 << "" << QStringList { "t2a" } << "" << 0 << true << "t2a::P,t2a1:t2a:P";
        QTest::newRow("into a read-only shared project") << "PS" << 0 << "" << QStringList { "t1" } << "s1" << 0 << false
                                                         << "t1::P";
        // t3 alone could be moved, s1 could not. The list is refused as a whole, so t3 keeps its
        // place as well.
        QTest::newRow("out of a read-only shared project")
            << "P" << 0 << "" << QStringList { "t3", "s1" } << "t1" << 2 << false << "t3::P,s1::PS";
        QTest::newRow("into a writable shared project") << "PW" << 0 << "" << QStringList { "t1" } << "w1" << 2 << true
                                                        << "t1:w1:PW";
        QTest::newRow("onto its own grandchild") << "P" << 1 << "" << QStringList { "t2" } << "t2a1" << 2 << false
                                                 << "t2::P,t2a:t2:P";
        // Next to t2a1 means below t2a, which is itself below t2. The drop would put t2 under its
        // own subtask, and the harmless t1 in the same list is held back too.
        QTest::newRow("next to its own grandchild, with another task")
            << "P" << 0 << "" << QStringList { "t1", "t2" } << "t2a1" << 0 << false << "t2::P,t1::P";
        // The chain of parents has to be followed through a task that is completed, and in the
        // next row through a deleted one. Stopping there would miss the loop.
        QTest::newRow("through a completed ancestor")
            << "P" << 1 << "update aiitems set completed_dt='2024-01-01 10:00:00 +0000' where uid='t2a'"
            << QStringList { "t2" } << "t2a1" << 2 << false << "t2::P";
        QTest::newRow("through a deleted ancestor") << "P" << 1 << "update aiitems set deleted_flag=1 where uid='t2a'"
                                                    << QStringList { "t2" } << "t2a1" << 2 << false << "t2::P";
        // The setup closes a ring: t2 below t2a1, that below t2a, that below t2. Walking up the
        // parents must still end, and moving t3 below t2a is allowed because t3 is not part of the
        // ring.
        QTest::newRow("through a parent cycle in the data")
            << "P" << 1 << "update aiitems set super_uid='t2a1' where uid='t2'" << QStringList { "t3" } << "t2a" << 2
            << true << "t3:t2a:P";
    }

    void moves()
    {
        QFETCH(QString, key);
        QFETCH(int, structure);
        QFETCH(QString, setup);
        QFETCH(QStringList, uids);
        QFETCH(QString, target);
        QFETCH(int, segment);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        if (!setup.isEmpty())
            QVERIFY(runSQL(setup));
        // The shared projects are loaded with flag 4, the other keys with 0, as in the drop tests
        // above.
        ModelParams s = view(key, key.startsWith("PS") || key == "PW" ? 4 : 0);
        s.structure = structure;
        s.inPlace = 1;
        auto model = makeModel(s);
        const QModelIndex targetIndex = target.isEmpty() ? QModelIndex() : rowOf(*model, target);
        QVERIFY(target.isEmpty() || targetIndex.isValid());
        QCOMPARE(model->moveUIDListToIndex(uids, targetIndex, segment), ok);
        QStringList state;
        // Reads the stored state of just the tasks named in the expected text and builds the same
        // form from it, such as "t2a:t2:Q".
        for (const QString &item : expected.split(',')) {
            const QString uid = item.section(':', 0, 0);
            state << uid + ':' + field("super_uid", uid) + ':' + field("aiprojects_uid", uid);
        }
        QCOMPARE(state.join(','), expected);
        if (!ok)
            QCOMPARE(logRows(), 0);
    }

    // Parents that cannot be read are not taken for none: a task is not put below its own
    // grandchild, a loop of parents that would hide the branch. Nothing is written; the user is told.
    void moveWithUnreadParentsIsRefused()
    {
        ModelParams s = view("P");
        // With structure 1 the view includes the whole branch, so t2a1 can be found as a target.
        // The check that follows would stop the test if it were not there.
        s.structure = 1;
        s.inPlace = 1;
        auto model = makeModel(s);
        const QModelIndex target = rowOf(*model, "t2a1");
        QVERIFY(target.isValid());
        // Notices the tests before left on the event loop go out before the recorder comes in.
        QTest::qWait(1);
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        bool moved;
        {
            const RefusedRead refused("aiitems", "super_uid");
            moved = model->moveUIDListToIndex({ "t2" }, target, ActionModel::DroppedOnNodeSegmentBelow);
        }
        // The parents of t2, t2a and t2a1 in turn. The first is empty, so t2 is still at the top
        // and the branch is intact.
        QCOMPARE(field("super_uid", "t2") + '|' + field("super_uid", "t2a") + '|' + field("super_uid", "t2a1"),
                 QStringLiteral("|t2|t2a"));
        QCOMPARE(logRows(), 0);
        QVERIFY(!moved);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The move was not made." });
    }

    void moveWritesManualOrder()
    {
        auto model = makeModel(view("P", 0, 5));
        // Models are loaded anew between the moves, so each index comes from the order that the
        // previous move stored.
        QVERIFY(model->moveUIDListToIndex({ "t3" }, model->indexForUID("t1"), ActionModel::DroppedOnNodeSegmentAbove));
        QCOMPARE(dump(*makeModel(view("P", 0, 5))), QStringLiteral("t3,t1,t2[t2a[t2a1]]"));
        // Into another parent: its old top-level position must not win over the new one.
        model = makeModel(view("P", 0, 5));
        // On top of t2a means the next sibling of it. t3 therefore changes its parent to t2, and
        // t1 is then placed before it in the same list.
        QVERIFY(model->moveUIDListToIndex({ "t3" }, model->indexForUID("t2a"), ActionModel::DroppedOnNodeSegmentOnTop));
        model = makeModel(view("P", 0, 5));
        QVERIFY(model->moveUIDListToIndex({ "t1" }, model->indexForUID("t3"), ActionModel::DroppedOnNodeSegmentAbove));
        QCOMPARE(dump(*makeModel(view("P", 0, 5))), QStringLiteral("t2[t2a[t2a1],t1,t3]"));
        // A leftover place from the top level would make this 2.
        QCOMPARE(TestDatabase::count("aiitemsorting", "itemuid='t3'"), 1);
    }

    void moveToProject()
    {
        // Q is shared with write access: moved tasks take its mark.
        runSQL("update aiprojects set informonprogress='team', publish_flag='1' where uid='Q'");
        auto model = makeModel(view("P"));
        // The result names each task that moved, a branch directly after its head. t2 brings t2a
        // and t2a1 with it, and t1 follows in the order in which it was passed.
        QCOMPARE(model->moveUIDListToProject({ "t2", "t1" }, "Q", true), QStringList({ "t2", "t2a", "t2a1", "t1" }));
        // Read in three parts: project Q, parent t2a, mark "team". The mark reaches the lowest
        // subtask too and not just the tasks that were named.
        QCOMPARE(field("aiprojects_uid", "t2a1") + field("super_uid", "t2a1") + field("informonprogress", "t2a1"),
                 QStringLiteral("Qt2ateam"));
        QCOMPARE(field("super_uid", "t2"), QString());
        // Three refusals that return an empty list: a view key is no project, PS takes no tasks,
        // and a task of PS cannot leave it.
        QCOMPARE(model->moveUIDListToProject({ "t3" }, "INTERNAL REVIEW TODAY", false), QStringList());
        QCOMPARE(model->moveUIDListToProject({ "t3" }, "PS", false), QStringList());
        QCOMPARE(model->moveUIDListToProject({ "s1" }, "P", false), QStringList());
        QCOMPARE(field("aiprojects_uid", "t3"), QStringLiteral("P"));

        // Counts the parents above a row. An invalid index and a top-level task both give 0, and
        // t2a1 with t2a and t2 above it gives 2.
        QCOMPARE(ActionModel::getIndexDepth(QModelIndex()), 0);
        auto p = makeModel(view("P"));
        QCOMPARE(ActionModel::getIndexDepth(p->indexForUID("t3")), 0);
        auto q = makeModel(view("Q"));
        QCOMPARE(ActionModel::getIndexDepth(q->indexForUID("t2a1")), 2);
    }

    // ---- import helper ----

    // Tasks move into a project with all their subtasks or not at all: a failed read of the
    // subtasks leaves every row where it was.
    void unreadShareMarkStoresNothing_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("new child") << "child" << QStringList { "The task could not be added." };
        QTest::newRow("new sibling") << "sibling" << QStringList { "The task could not be added." };
        // Whoever moves tells: the map's move to a project says the change was not saved.
        QTest::newRow("moved to the project") << "move" << QStringList();
    }

    // A task is not stored in a shared project without the project's share mark: when the mark
    // cannot be read, nothing is written.
    void unreadShareMarkStoresNothing()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, notices);
        auto model = makeModel(view("PW"));
        const QModelIndex w1 = model->indexForUID("w1");
        QVERIFY(w1.isValid());
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        QTest::qWait(1);
        NoticeRecorder::s_notices.clear();
        // Records place and share mark of each task, ordered by uid. Comparing two such lists
        // detects a new row as well as a changed one.
        const auto tasks = [] {
            QStringList rows;
            QSqlQuery query(TestDatabase::master());
            query.exec("select uid, aiprojects_uid, super_uid, informonprogress from aiitems order by uid");
            while (query.next())
                rows << QStringList { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                      query.value(3).toString() }
                            .join('|');
            return rows;
        };
        const QStringList before = tasks();
        {
            // The plain read of the share mark (informonprogress, then uid); the access checks read
            // publish_flag between the two and go through.
            const RefusedRead refused("aiprojects", "uid", "informonprogress", RefusedRead::JustAfter);
            if (op == "child")
                QCOMPARE(model->appendRowAsChild(0, w1, -1, "new", "", "", "", true), QString());
            else if (op == "sibling")
                QCOMPARE(model->appendRowAsSibling(-1, w1, -1, "new", "", "", "", true), QString());
            else
                QCOMPARE(model->moveUIDListToProject({ "t2" }, "PW", true), QStringList());
        }
        QCOMPARE(tasks(), before);
        QCOMPARE(logRows(), 0);
        // Waits once and then compares, since the row for moving expects no notice at all. A
        // repeated comparison would accept the empty list at once, before a wrong notice could
        // arrive.
        QTest::qWait(1);
        QCOMPARE(NoticeRecorder::s_notices, notices);
    }

    void moveToProjectWithFailedSubtaskRead_data()
    {
        QTest::addColumn<bool>("toIndex");
        QTest::newRow("to a project") << false;
        QTest::newRow("dropped on a row") << true;
    }

    void moveToProjectWithFailedSubtaskRead()
    {
        QFETCH(bool, toIndex);
        runSQL("update aiprojects set informonprogress='team', publish_flag='1' where uid='Q'");
        auto model = makeModel(view("Q"));
        const QModelIndex target = model->indexForUID("q1");
        QVERIFY(target.isValid());
        // Project and parent of the whole branch, plus the share mark of its head. A move that got
        // part of the way would show in at least one of the three texts.
        const auto places = [] {
            return QStringList { field("aiprojects_uid", "t2") + field("super_uid", "t2") + field("informonprogress", "t2"),
                                 field("aiprojects_uid", "t2a") + field("super_uid", "t2a"),
                                 field("aiprojects_uid", "t2a1") + field("super_uid", "t2a1") };
        };
        const QStringList before = places();
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompt = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        {
            // Refuses the read of the subtasks while the target row and the projects stay
            // readable, so the move fails at this one point.
            const RefusedRead refused("aiitems", "super_uid", "uid");
            if (toIndex)
                QVERIFY(!model->moveUIDListToIndex({ "t2" }, target, ActionModel::DroppedOnNodeSegmentAbove));
            else
                QCOMPARE(model->moveUIDListToProject({ "t2" }, "Q", true), QStringList());
        }
        QCOMPARE(places(), before);
        QCOMPARE(logRows(), 0);
        // A drop on a row has no caller of its own to tell it (a move to a project has).
        if (toIndex)
            QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    void importTitles_data()
    {
        // The texts use two placeholders that are filled in at run time: DIR is the temporary
        // folder and "URL:name" the file URL of that name inside it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");

        QTest::newRow("existing file URL") << "URL:plain.txt" << "FILE: DIR/plain.txt" << "DIR/plain.txt" << 0;
        QTest::newRow("escaped, non-ASCII file URL") << "URL:a b%ä.txt" << "FILE: DIR/a b%ä.txt" << "DIR/a b%ä.txt" << 0;
        QTest::newRow("existing plain path") << "DIR/plain.txt" << "FILE: DIR/plain.txt" << "DIR/plain.txt" << 0;
        // The ending is recognised in capitals too. For an existing mail the title comes from its
        // subject; for a missing one, two rows below, it falls back to the file name and kind
        // stays 0.
        QTest::newRow("existing mail") << "URL:m.EML" << "MAIL: Hi" << "DIR/m.EML" << 1;
        QTest::newRow("existing card") << "URL:c.vcf" << "FILE: DIR/c.vcf" << "DIR/c.vcf" << 2;
        QTest::newRow("missing mail") << "URL:gone.eml" << "MAIL: gone.eml" << "DIR/gone.eml" << 0;
        QTest::newRow("missing card") << "URL:gone.vcf" << "VCF: gone.vcf" << "DIR/gone.vcf" << 0;
        // Nothing can be read from the missing file, so the title repeats the text as given and
        // adds the local path in brackets.
        QTest::newRow("missing file") << "URL:gone.txt" << "FILE: URL:gone.txt [DIR/gone.txt]" << "DIR/gone.txt" << 0;
        QTest::newRow("web") << "HTTPS://example.org" << "WEB: HTTPS://example.org" << "" << 0;
        QTest::newRow("text") << "buy milk" << "buy milk" << "" << 0;
    }

    void importTitles()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(int, kind);
        QTemporaryDir dir;
        writeFile(dir.filePath("plain.txt"), "x");
        writeFile(dir.filePath(QString::fromUtf8("a b%ä.txt")), "x");
        writeFile(dir.filePath("m.EML"), "Subject: Hi\n\nbody text\n");
        writeFile(dir.filePath("c.vcf"), "BEGIN:VCARD\n");
        // Turns the placeholders into real paths. In "FILE: URL:gone.txt [DIR/gone.txt]" the name
        // ends before " [", so just "URL:gone.txt" becomes a file URL, and DIR is replaced in what
        // is left.
        const auto expand = [&](QString value) {
            if (value.contains("URL:")) {
                const QString rest = value.mid(value.indexOf("URL:") + 4);
                const QString name = rest.contains(" [") ? rest.left(rest.indexOf(" [")) : rest;
                value.replace("URL:" + name, QUrl::fromLocalFile(dir.filePath(name)).toString());
            }
            return value.replace("DIR", dir.path());
        };
        const XAImportHelper import(expand(text));
        QCOMPARE(import.getTitle(), expand(title));
        QCOMPARE(import.getFilePath(), expand(path));
        QCOMPARE(import.kind(), kind);
        // Compared with the disk and not with a column of the data. Web addresses and plain text
        // have an empty path, for which isFile() is false.
        QCOMPARE(import.localFileExists(), QFileInfo(import.getFilePath()).isFile());
        // Body text exists for kind 1 alone. The blank line after the subject is not part of it,
        // nor is the final line end.
        QCOMPARE(import.hasBodyText(), kind == 1);
        if (kind == 1)
            QCOMPARE(import.getBodyText(), QStringLiteral("body text"));
    }
};

// Supplies the program's entry point for this class. The class has Q_OBJECT and is defined in a
// source file, so the generated .moc file must be included after it or the program will not link.
PLUMDECK_TEST_MAIN(TestActionModelWriting)
#include "tst_actionmodelwriting.moc"
