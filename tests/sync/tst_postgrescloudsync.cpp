/*
 * Runs the sync controller and the activity query against a fresh database on each backend and
 * checks what they leave behind. A test seeds rows with plain SQL, then either calls the
 * controller directly or lets it talk to a local service double with prepared replies. The results
 * are read back from the data tables, the queue in aisyncdispatch, the log in aisynclog, the
 * status text and the stored id of the last change pulled. In the pull tests the local changes
 * must be queued before the pull starts, since the guards under test depend on what is still
 * unsent.
 */
#include "cloudactivityquery.h"
#include "cloudsyncfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The cloud sync statements that the database's dialect matters for, on SQLite and on a real
// PostgreSQL server (started by scripts/test).
class TestPostgresCloudSync : public QObject
{
    Q_OBJECT

    static void addBackends()
    {
        QTest::addColumn<bool>("postgres");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgres") << true;
    }

    // Gives a test an empty start: the settings are cleared as well as the database, because the
    // id of the last pulled change is kept there and would carry over from the row before. False
    // means that no database could be opened.
    static bool open(bool postgres)
    {
        QSettings().clear();
        return !(postgres ? TestDatabase::openFreshPostgres() : TestDatabase::openFreshSQLite("cloud")).isEmpty();
    }

    // The service's list of changes: one of the kind per uid, numbered from the first id.
    static QByteArray changeList(const char *table, const char *changetype, int firstId, const QStringList &uids)
    {
        // The ids count up from firstId in the order of the uids, so 5 with T1 and T2 gives
        // changes 5 and 6, and a finished pull is expected to store 6.
        QVariantList changes;
        for (const QString &uid : uids)
            changes << QVariantMap { { "id", firstId++ },          { "tablename", table },
                                     { "uid", uid },               { "syncpartner", "PHONE" },
                                     { "changetype", changetype } };
        return CloudTest::json({ { "success", true }, { "list", changes } });
    }

private slots:
    void activity_data() { addBackends(); }

    // The 40 newest task changes, newest first, each with the task's current name.
    void activity()
    {
        QFETCH(bool, postgres);
        // Only the PostgreSQL row depends on the server, so the requirement is checked after the
        // fetch and before anything is opened.
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', 'Call Ann'), ('T2', 'Write')"));
        // One change a minute, from 10:00 to 10:44. T1 gets minutes 0, 9, 18, 27 and 36, GONE gets
        // the newest, and T2 the rest. The 40 newest are minutes 5 to 44, which drops the T1
        // change at minute 0 and leaves four of them for the count at the end.
        for (int i = 0; i < 45; ++i) {
            const QString uid = i % 9 == 0 ? QStringLiteral("T1") : i == 44 ? QStringLiteral("GONE") : QStringLiteral("T2");
            // The minute is padded to two digits so that the texts sort in time order: minute 5
            // becomes 10:05, which stays before 10:10.
            QVERIFY(TestDatabase::run("insert into aisynclog (uid, changetype, tablename, dts) values (?, ?, 'aiitems', ?)",
                                      { uid, i == 0 ? "INSERT" : "UPDATE",
                                        QStringLiteral("2024-01-01 10:%1:00 +0000").arg(i, 2, 10, QLatin1Char('0')) }));
        }
        // This project change is newer than all the task changes. It must neither be listed nor
        // use up one of the 40 places.
        QVERIFY(TestDatabase::run("insert into aisynclog (uid, changetype, tablename, dts) values "
                                  "('P1', 'UPDATE', 'aiprojects', '2024-01-02 10:00:00 +0000')"));

        const QVector<CloudActivityQuery::Row> rows = CloudActivityQuery::recentTaskChanges(TestDatabase::master());
        QCOMPARE(rows.size(), 40);
        // GONE has no row in aiitems. Its change must still be listed, with an empty name, so a
        // query that dropped changes without a matching task would fail here.
        QCOMPARE(rows.first().uid, QStringLiteral("GONE"));
        QCOMPARE(rows.first().taskname, QString());
        QCOMPARE(rows.first().dts, QStringLiteral("2024-01-01 10:44:00 +0000"));
        QCOMPARE(rows.last().dts, QStringLiteral("2024-01-01 10:05:00 +0000"));
        int callAnn = 0;
        for (const CloudActivityQuery::Row &row : rows) {
            QCOMPARE(row.tablename, QStringLiteral("aiitems"));
            if (row.uid == QLatin1String("T1")) {
                QCOMPARE(row.taskname, QStringLiteral("Call Ann"));
                ++callAnn;
            }
        }
        QCOMPARE(callAnn, 4);
    }

    void mergeAndPulledWrite_data() { addBackends(); }

    // The merge's one statement per table and a pulled record's bound values, in both dialects.
    void mergeAndPulledWrite()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        CloudTest::setAccount("tok", "127.0.0.1:1", "AUID");
        QVERIFY(TestDatabase::run("insert into aicontexts (uid, subject) values ('C1', 'Phone')"));
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name, review_dt) values ('T1', 'Old', '2017-03-01 09:00:00 +0000')"));
        XAPrivateCloudSyncController controller;
        // The merge queues the rows already in the database as inserts for the cloud.
        QVERIFY(controller.processCloudMergeList());
        const QStringList rows = CloudTest::queue();
        // The context is queued first and the task last, so that what a task can refer to is sent
        // before the task itself.
        QCOMPARE(rows.first(), QStringLiteral("INSERT:aicontexts:C1"));
        QCOMPARE(rows.last(), QStringLiteral("INSERT:aiitems:T1"));
        // The test never inserted this project: the Inbox is part of a fresh database, and it is
        // queued like the rest.
        QVERIFY(rows.contains("INSERT:aiprojects:GLOBAL INBOX"));

        bool ok = false;
        // T1 exists, so this call updates it. The values are of the kinds that a decoded reply
        // holds: a double for a whole number, an empty string for a date that is not set, and a
        // name with an apostrophe, which would break a statement that pasted values in unquoted.
        QCOMPARE(controller.processInsertOrUpdateOnTable("aiitems", { { "uid", "T1" }, { "name", "It's new" },
                                                                      { "priority", 3.0 }, { "review_dt", "" } },
                                                         &ok),
                 QStringLiteral("T1"));
        QVERIFY(ok);
        // T2 does not exist, so the same method has to insert it. The record's key repeatpattern
        // ends up in the column repeat.
        QCOMPARE(controller.processInsertOrUpdateOnTable("aiitems", { { "uid", "T2" }, { "name", "Pulled" },
                                                                      { "flagged", 1.0 }, { "repeatpattern", "d01" } },
                                                         &ok),
                 QStringLiteral("T2"));
        QVERIFY(ok);
        QCOMPARE(TestDatabase::value("select name from aiitems where uid = 'T1'").toString(), QStringLiteral("It's new"));
        QCOMPARE(TestDatabase::value("select priority from aiitems where uid = 'T1'").toInt(), 3);
        // The empty text must clear the earlier date to a real null, not store an empty string.
        QVERIFY(TestDatabase::value("select review_dt from aiitems where uid = 'T1'").isNull());
        QCOMPARE(TestDatabase::value("select repeat from aiitems where uid = 'T2'").toString(), QStringLiteral("d01"));
        // Neither queueing the merge nor writing pulled records adds to the change log.
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }

    void memberRemovalKeepsChangedTasks_data() { addBackends(); }

    // The set-based move of a removed shared project's changed tasks to the Inbox, logged and
    // queued, in both dialects.
    void memberRemovalKeepsChangedTasks()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        // s2 counts as changed through its own queue entry. s3 is a subtask of s1, and s1 has no
        // change of its own, nor has its context assignment Cs1.
        for (const char *sql :
             { "insert into aiprojects (uid, name, informonprogress) values ('S1', 'Shared', 'ann@example.org')",
               "insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('s1', 'S1', 'a', null), "
               "('s2', 'S1', 'b', null), ('s3', 'S1', 'c', 's1')",
               "insert into aiitemcontext (uid, itemuid, contextuid) values ('Cs1', 's1', 'C1'), ('Cs3', 's3', 'C1')",
               "insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 's2')" })
            QVERIFY(TestDatabase::run(QString::fromLatin1(sql)));
        // Nothing is queued or logged for the task s3 itself; it counts as changed only through
        // this log entry of its context assignment Cs3.
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)",
                                  { "INSERT", "aiitemcontext", "Cs3", "2024-01-01 10:00:00 +0000" }));
        XAPrivateCloudSyncController controller;
        bool ok = false;
        // A member record with deleted_flag set stands for the end of the sharing: accessuid names
        // the project that has to go from this database.
        QCOMPARE(controller.processInsertOrUpdateOnTable("aisyncmembers", { { "uid", "M1" }, { "accessuid", "S1" },
                                                                            { "deleted_flag", 1.0 }, { "name", "Ann" } },
                                                         &ok),
                 QStringLiteral("M1"));
        QVERIFY(ok);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1'"), 0);
        QCOMPARE(TestDatabase::count("aiitems", "uid = 's1'"), 0);
        // s3 is saved although its parent s1 is deleted, so its super_uid has to be cleared or it
        // would point to a task that is gone.
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('s2', 's3') and aiprojects_uid = 'GLOBAL INBOX' "
                                                "and super_uid is null"),
                 2);
        // One of the two assignments is left, as s1 takes its own along while s3 keeps its.
        QCOMPARE(TestDatabase::count("aiitemcontext"), 1);
        // Each moved task gets one log entry of its own. The pattern on dts makes sure that a date
        // was filled in, and the entry seeded for Cs3 is not counted because it belongs to another
        // table.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiitems' and uid in ('s2', 's3') and dts like '2%'"), 2);
        // s3 was not queued before, so this entry comes from the move.
        QCOMPARE(TestDatabase::count("aisyncdispatch", "tablename = 'aiitems' and uid = 's3'"), 1);
        QCOMPARE(controller.statusText(),
                 QStringLiteral("2 changed tasks of a project no longer shared with you were moved to the Inbox"));
    }

    void refusedChangeAndPullGuard_data() { addBackends(); }

    // A change refused for good is kept aside and shown, the queue goes on past it, and a pulled
    // record of its row is not written while the one of an untouched row is.
    void refusedChangeAndPullGuard()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(CloudServiceDouble::certificatesAvailable());
        CloudServiceDouble::trustTestCertificate();
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // Paths with a fixed reply are answered with it; the responder below serves the requests
        // for the single records.
        service.setReply("task/update.php", "{\"success\": false, \"reason\": \"locked\"}");
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 2}");
        service.setReply("updatelist.php", changeList("aiitems", "UPDATE", 5, { "T1", "T2" }));
        // The reply repeats the requested UID, so one responder serves both T1 and T2 and offers
        // the same new name for each.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            reply.body = CloudTest::json({ { "success", true }, { "ACTION", "UPDATE" }, { "ACTIONTABLE", "aiitems" },
                                           { "ACTIONUID", request.item("UID") },
                                           { "record", QVariantList { QVariantMap { { "uid", request.item("UID") },
                                                                                    { "name", "Remote" },
                                                                                    { "priority", 2.0 } } } } });
            return reply;
        });
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', 'Local'), ('T2', 'Old')"));
        // Only T1 has a local change waiting. T2 is the control that shows the pull does write
        // records.
        QVERIFY(TestDatabase::run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'T1')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        // The push has to run its full course before the pull, so that T1's change is already set
        // aside when the cloud's copy of T1 arrives.
        controller.dispatchProcessNextPushRequest();
        QTRY_COMPARE(controller.statusText(), QStringLiteral("1 change refused: locked"));
        // The refused change was sent eight times in all before it was given up.
        QCOMPARE(service.requestsFor("task/update.php").size(), 8);

        // The spy is set up before the check starts, so the signal cannot be missed.
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid = 'T1'").toString(), QStringLiteral("Local"));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid = 'T2'").toString(), QStringLiteral("Remote"));
        // Still eight requests: the sync round that pulled did not send the set-aside change
        // again.
        QCOMPARE(service.requestsFor("task/update.php").size(), 8);
        // Setting a change aside does not remove it from the queue, and that entry is what still
        // protects the local T1.
        QCOMPARE(CloudTest::queue(), QStringList { "UPDATE:aiitems:T1" });
        // The cloud's copy of T1 was not taken, and the user hears so.
        QCOMPARE(controller.statusText(),
                 QStringLiteral("1 change refused: locked\n1 change from the cloud not taken: the record, or what "
                                "it holds, was also changed here, and the change made here is what the cloud gets"));

        // Clearing the backlog has to empty the status text, both the refusal and the note about
        // the change not taken, and also remove the set-aside keys kept in aiconfig.
        QVERIFY(controller.clearSyncBacklog());
        QTRY_COMPARE(controller.statusText(), QString());
        QCOMPARE(TestDatabase::count("aiconfig", "ckey like 'cloudsync.%'"), 0);
    }

    void pulledSortingGuard_data() { addBackends(); }

    // A pulled sorting row of a task placed here, not yet sent, is not stored; one of another task is.
    void pulledSortingGuard()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(CloudServiceDouble::certificatesAvailable());
        CloudServiceDouble::trustTestCertificate();
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // L1 places task A at 1 in project P1. The cloud's R1 places the same task in the same
        // project at 0 under another uid, so comparing uids alone would not reveal the conflict.
        QVERIFY(TestDatabase::run("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, itemuid, sorting) "
                                  "values ('L1', 'P', 'P1', 'A', 1)"));
        QVERIFY(TestDatabase::run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aiitemsorting', 'L1')"));
        // The refused push keeps L1 unsent while the pull runs; once it was accepted, there would
        // be nothing left to guard.
        service.setReply("sorting/create.php", "{\"success\": false}");
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 2}");
        service.setReply("updatelist.php", changeList("aiitemsorting", "INSERT", 5, { "R1", "R2" }));
        service.setResponder([](const CloudServiceDouble::Request &request) {
            const QString uid = request.item("UID");
            // R1 is for task A, which has the unsent local row, and R2 for task B, which has none.
            const QVariantMap record { { "uid", uid }, { "aitype", "P" }, { "aiprojects_uid", "P1" },
                                       { "itemuid", uid == QLatin1String("R1") ? "A" : "B" }, { "sorting", 0 } };
            CloudServiceDouble::Reply reply;
            reply.body = CloudTest::json({ { "success", true }, { "ACTION", "UPDATE" }, { "ACTIONTABLE", "aiitemsorting" },
                                           { "ACTIONUID", uid }, { "record", QVariantList { record } } });
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "updatelist.php"));
        // Storing R1 would give task A two places in P1, 1 from here and 0 from the cloud.
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid = 'R1'"), 0);
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid = 'R2'"), 1);
        // The changes are numbered 5 and 6. The stored id moves past both, so the skipped R1
        // counts as dealt with.
        QCOMPARE(QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt(), 6);
    }

    void pulledLongTexts_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<int>("extra");   // characters beyond the 255 of the name's column
        // SQLite does not enforce a declared text length, so it needs only the row that goes over
        // and must store that name whole. PostgreSQL is tried on both sides of the limit and
        // exactly at it.
        QTest::newRow("sqlite, over") << false << 1;
        QTest::newRow("postgres, under") << true << -1;
        QTest::newRow("postgres, at") << true << 0;
        QTest::newRow("postgres, over") << true << 1;
    }

    // A pulled task's name longer than its column here is stored cut at a character, where the
    // server holds the column to it, and said in the sync status; nothing goes back to the cloud.
    void pulledLongTexts()
    {
        QFETCH(bool, postgres);
        QFETCH(int, extra);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(CloudServiceDouble::certificatesAvailable());
        CloudServiceDouble::trustTestCertificate();
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // The limit counts characters: a pair of UTF-16 halves is one, and is never cut apart.
        const QString fits = QString(254, QLatin1Char('a')) + (extra < 0 ? QString() : QString::fromUtf8("\xF0\x9F\x98\x80"));
        // With extra at -1 the name is 254 letters; at 0 the emoji makes it 255 characters but 256
        // UTF-16 units, so counting units would cut it wrongly; at 1 the final b makes it 256
        // characters.
        const QString name = extra > 0 ? fits + "b" : fits;
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 1}");
        service.setReply("updatelist.php", changeList("aiitems", "INSERT", 5, { "LONG" }));
        service.setResponder([name](const CloudServiceDouble::Request &) {
            const QVariantMap record { { "uid", "LONG" }, { "name", name }, { "aiprojects_uid", "GLOBAL INBOX" } };
            CloudServiceDouble::Reply reply;
            reply.body = CloudTest::json({ { "success", true }, { "ACTION", "UPDATE" }, { "ACTIONTABLE", "aiitems" },
                                           { "ACTIONUID", "LONG" }, { "record", QVariantList { record } } });
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "updatelist.php"));
        // Only PostgreSQL with the name of 256 characters shortens it. What is left is fits, with
        // the b gone and the emoji whole.
        const bool cut = postgres && extra > 0;
        QCOMPARE(TestDatabase::value("select name from aiitems where uid = 'LONG'").toString(), cut ? fits : name);
        QCOMPARE(QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt(), 5);
        // An entry in the queue would send the shortened name back and replace the full one in the
        // cloud.
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        QCOMPARE(controller.statusText(),
                 cut ? QStringLiteral("1 text from the cloud was longer than the database takes and was shortened "
                                      "here; the cloud keeps it whole")
                     : QString());
    }

    void pulledTaskDeletionGuard_data() { addBackends(); }

    // A task deleted elsewhere with an attachment added here, not yet sent, stays and is queued
    // again; an untouched task goes.
    void pulledTaskDeletionGuard()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(CloudServiceDouble::certificatesAvailable());
        CloudServiceDouble::trustTestCertificate();
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // T3 is a subtask of T1, and the unsent attachment A3 hangs on T3. The guard therefore has
        // to look below the deleted task, not just at T1's own attachments.
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name, super_uid) values ('T1', 'Mine', null), "
                                  "('T3', 'Sub', 'T1'), ('T2', 'Other', null)"));
        QVERIFY(TestDatabase::run("insert into aiattachments (uid, itemuid, link) values ('A3', 'T3', 'x')"));
        QVERIFY(TestDatabase::run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aiattachments', 'A3')"));
        // The refusal leaves the attachment queued when the deletions arrive.
        service.setReply("attachment/create.php", "{\"success\": false}");
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 2}");
        service.setReply("updatelist.php", changeList("aiitems", "UPDATE", 5, { "T1", "T2" }));
        // The list announces both changes as UPDATE, but the reply for each record says DELETE,
        // and it is the reply that decides what happens here.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            reply.body = CloudTest::json({ { "success", true }, { "ACTION", "DELETE" }, { "ACTIONTABLE", "aiitems" },
                                           { "ACTIONUID", request.item("UID") } });
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "updatelist.php"));
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'T1'"), 1);
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'T2'"), 0);
        // T1 is queued as an INSERT and not as an UPDATE, because the cloud has deleted it and has
        // to create it anew.
        QVERIFY(CloudTest::queue().contains("INSERT:aiitems:T1"));
        // The stored id passes both deletions, including that of T1, which was not carried out.
        QCOMPARE(QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt(), 6);
    }

    void pulledProjectDeletionGuard_data() { addBackends(); }

    // A project marked deleted elsewhere: its task and its subproject changed here, not yet sent,
    // move out of it, logged and queued, in both dialects.
    void pulledProjectDeletionGuard()
    {
        QFETCH(bool, postgres);
        if (postgres)
            PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(open(postgres));
        QVERIFY(CloudServiceDouble::certificatesAvailable());
        CloudServiceDouble::trustTestCertificate();
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // The subproject S1 and the task T1 both lie directly in P1 and are both queued as new, so
        // neither may disappear along with it.
        QVERIFY(TestDatabase::run("insert into aiprojects (uid, name, super_uid) values ('P1', 'Gone', null), "
                                  "('S1', 'Sub', 'P1')"));
        QVERIFY(TestDatabase::run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'P1', 'Mine')"));
        QVERIFY(TestDatabase::run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aiprojects', 'S1'), "
                                  "('INSERT', 'aiitems', 'T1')"));
        // Both pushes are refused, so S1 and T1 are still unsent when the record of P1 comes in.
        service.setReply("list/create.php", "{\"success\": false}");
        service.setReply("task/create.php", "{\"success\": false}");
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 1}");
        service.setReply("updatelist.php", changeList("aiprojects", "UPDATE", 5, { "P1" }));
        // Unlike a deleted task, the project arrives as an ordinary UPDATE whose record carries
        // deleted_flag.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            reply.body = CloudTest::json({ { "success", true }, { "ACTION", "UPDATE" }, { "ACTIONTABLE", "aiprojects" },
                                           { "ACTIONUID", request.item("UID") },
                                           { "record", QVariantList { QVariantMap { { "uid", request.item("UID") },
                                                                                    { "name", "Gone" },
                                                                                    { "deleted_flag", 1.0 } } } } });
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "updatelist.php"));
        // The project's row stays in the table with the flag set; it is not removed.
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'P1' and deleted_flag = 1"), 1);
        // The subproject moves to the top level, while the task goes to the Inbox.
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1' and super_uid is null"), 1);
        QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where uid = 'T1'").toString(),
                 QStringLiteral("GLOBAL INBOX"));
        // Only an INSERT was seeded for S1, so this UPDATE comes from its move out of P1.
        QVERIFY(CloudTest::queue().contains("UPDATE:aiprojects:S1"));
        // The seeding statements write no log, so the single entry is that of the move.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiprojects' and uid = 'S1'"), 1);
    }
};

PLUMDECK_TEST_MAIN(TestPostgresCloudSync)
#include "tst_postgrescloudsync.moc"
