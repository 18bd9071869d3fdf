/*
 * Runs the sync controller's pull against a scripted service and checks what reaches the database,
 * the settings, the push queue and the status text. One pull is a chain: updatecheck.php tells
 * whether something changed, updatelist.php names the changes after LASTID, and readupdate.php
 * delivers the records one at a time, while prefPrivateCloudLastSyncID follows the entries dealt
 * with. Tests script the replies first, start with checkCloudForUpdates and wait for
 * reloadAfterSyncCompleted. A row written straight into aisyncdispatch plays a local change not
 * yet sent, and many tests turn on how a pulled record fares against it.
 */
#include "actionmodel.h"
#include "cloudsyncfixture.h"
#include "refusedread.h"
#include "testenvironment.h"

#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {
using TestDatabase::run;
using TestDatabase::value;

// Makes the controller go on to ask for the list. The counts need not match the entries a test
// lists afterwards: many tests use this reply with a single entry.
const QByteArray kChanges = "{\"success\": true, \"updates\": 2, \"sharedupdates\": 1}";

// Builds one entry of the change list. The id is the sync id the desktop remembers. The partner
// names the device that made the change, so PHONE is another device and CloudTest::kAccessUID is
// this desktop itself. An empty owner means the record lies in the account's own database.
QVariantMap entry(int id, const QString &table, const QString &uid, const QString &changetype = "UPDATE",
                  const QString &partner = "PHONE", const QString &owner = QString())
{
    return { { "id", id },          { "tablename", table },     { "uid", uid },
             { "syncpartner", partner }, { "changetype", changetype }, { "ownerdbname", owner } };
}

// Compared as one complete line of the status text, because other lines, such as those of a
// failing push, may stand beside it.
const QString kNotTakenOverLocal = QStringLiteral(
    "1 change from the cloud not taken: the record, or what it holds, was also changed here, and the change made here is "
    "what the cloud gets");

// Wraps the entries as a successful list reply; without entries it is still a success that names
// no changes.
QByteArray list(const QVariantList &entries)
{
    return CloudTest::json({ { "success", true }, { "list", entries } });
}

// The service's answer to a record fetch: the task named after its uid.
CloudServiceDouble::Reply taskRecord(const CloudServiceDouble::Request &request)
{
    // Table and uid are echoed from the request, because the controller turns down an answer about
    // another record. The id 7 is the service's own row number, which the desktop does not copy
    // into its row.
    const QString uid = request.item("UID");
    CloudServiceDouble::Reply reply;
    reply.body = CloudTest::json({ { "success", true },
                                   { "ACTION", "UPDATE" },
                                   { "ACTIONTABLE", request.item("TABLE") },
                                   { "ACTIONUID", uid },
                                   { "record", QVariantList { QVariantMap { { "id", 7 },
                                                                            { "uid", uid },
                                                                            { "name", "Task " + uid },
                                                                            { "aiprojects_uid", "GLOBAL INBOX" } } } } });
    return reply;
}

// Reads 0 both when the key is missing and when 0 is stored. Tests that need to tell these apart
// ask QSettings with contains.
int lastSyncId()
{
    return QSettings().value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toInt();
}

// Lists the uids of the record requests in the order they were made, with repeats, so a test can
// see the sequence, a retry and a fetch that did not happen.
QStringList fetched(const CloudServiceDouble &service)
{
    QStringList uids;
    for (const CloudServiceDouble::Request &request : service.requestsFor("readupdate.php"))
        uids << request.item("UID");
    return uids;
}

// The service answers a record fetch with the action on the records and refuses every other
// request, so what is queued here stays queued.
void answerOnlyTheRecord(CloudServiceDouble &service, const QString &action, const QString &table, const QString &uid,
                         const QVariantList &records = {})
{
    // Captured by value, because the service calls the responder long after this function and its
    // arguments are gone. Scripts given a fixed reply with setReply are answered from that reply,
    // so the tests still get their check and list.
    service.setResponder([=](const CloudServiceDouble::Request &request) {
        CloudServiceDouble::Reply reply;
        if (request.script != QLatin1String("readupdate.php")) {
            reply.status = 503;
            return reply;
        }
        QVariantMap answer { { "success", true }, { "ACTION", action }, { "ACTIONTABLE", table }, { "ACTIONUID", uid } };
        // Without records the member is left out of the answer altogether, as for a deletion.
        if (!records.isEmpty())
            answer.insert("record", records);
        reply.body = CloudTest::json(answer);
        return reply;
    });
}

}

// Each test makes its own CloudTest::Fixture with a service and a controller connected to it. The
// two tests of processInsertOrUpdateOnTable at the end need no service and use a bare controller.
// Signal spies are set up before the call they observe, since a signal sent earlier would be
// missed.
class TestCloudPull : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well. The tests count on starting with empty tables, an empty
    // queue and no stored last sync id.
    void init() { QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate"); }

    // Check, list, then one record at a time: the last sync id ends at the last one written.
    void chainFetchesOneRecordAtATime()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41"), entry(42, "aiitems", "T42"),
                                                  entry(43, "aiitems", "T43") }));
        // The delay keeps each answer open for a moment, so a second request sent in parallel
        // would show up in maxOpenRequests.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            reply.delay = 30;
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy started(&controller, &XAPrivateCloudSyncController::cloudSyncStarted);
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));

        // Three entries were applied in turn, so the stored id is that of the last, 43.
        QCOMPARE(lastSyncId(), 43);
        QCOMPARE(fetched(service), (QStringList { "T41", "T42", "T43" }));
        QCOMPARE(service.maxOpenRequests(), 1);
        // The whole chain of three records is one sync: it starts once and asks for one reload,
        // not one per record.
        QCOMPARE(started.count(), 1);
        QCOMPARE(reload.count(), 1);
        for (const char *uid : { "T41", "T42", "T43" })
            QCOMPARE(value("select name from aiitems where uid = ?", { QString::fromLatin1(uid) }).toString(),
                     QStringLiteral("Task ") + QLatin1String(uid));
        // Writing a pulled record leaves no trace in the change log or the push queue. If it did,
        // the desktop would send the service's own change back as a local one.
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);

        const CloudServiceDouble::Request check = service.requestsFor("updatecheck.php").value(0);
        const CloudServiceDouble::Request listRequest = service.requestsFor("updatelist.php").value(0);
        // Nothing has been pulled yet, so both the check and the list ask from 0.
        for (const CloudServiceDouble::Request &request : { check, listRequest }) {
            QCOMPARE(request.item("VERSION"), QStringLiteral("4"));
            QCOMPARE(request.item("LASTID"), QStringLiteral("0"));
        }
        const CloudServiceDouble::Request record = service.requestsFor("readupdate.php").value(0);
        QCOMPARE(record.item("TABLE"), QStringLiteral("aiitems"));
        QCOMPARE(record.item("VERSION"), QStringLiteral("4"));
        // The owner's database is named only when the list entry has an owner, and these entries
        // have none.
        QVERIFY(!record.hasItem("shareddbname"));
        // The fixture runs the controller on a fixed clock, so the stored time can be compared
        // exactly.
        QCOMPARE(QSettings().value("prefPrivateCloudLastSync").toDateTime(), CloudTest::Fixture::clockTime());

        // The next check asks from there on.
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 0, \"sharedupdates\": 0}");
        controller.checkCloudForUpdates();
        QTRY_COMPARE(service.requestsFor("updatecheck.php").size(), 2);
        QCOMPARE(service.requestsFor("updatecheck.php").last().item("LASTID"), QStringLiteral("43"));
    }

    // Own changes and deletions the desktop writes as updates are not fetched; a change inside a
    // project shared by another account is fetched from its owner's database.
    void entriesThatAreNotFetched()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // Two placements of the same task: the list deletes S1, so the single row counted at the
        // end is S2.
        QVERIFY(run("insert into aiitemsorting (uid, itemuid) values ('S1', 'T9'), ('S2', 'T9')"));
        QVERIFY(run("insert into aiitems (uid, name) values ('T9', 'Kept')"));
        const QString own = QString::fromLatin1(CloudTest::kAccessUID);
        service.setReply("updatecheck.php", kChanges);
        // Entry 50 and entry 55 are this desktop's own, 53 has no uid, and the deletion of task T9
        // is passed over. The deletion of sorting S1 is carried out from the list alone, without
        // asking for a record. That leaves T54 as the one fetch, made with its owner's database
        // name.
        service.setReply("updatelist.php",
                         list({ entry(50, "aiitems", "T50", "UPDATE", own), entry(51, "aiitemsorting", "S1", "DELETE"),
                                entry(52, "aiitems", "T9", "DELETE"), entry(53, "aiitems", "", "UPDATE"),
                                entry(54, "aiitems", "T54", "UPDATE", "PHONE", "db_owner7"),
                                entry(55, "aiitems", "T55", "INSERT", own) }));
        service.setResponder(taskRecord);
        QSignalSpy reload(&fixture.controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        fixture.controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));

        QCOMPARE(fetched(service), QStringList { "T54" });
        QCOMPARE(service.requestsFor("readupdate.php").first().item("shareddbname"), QStringLiteral("db_owner7"));
        // The id stops at 54: the own change 55 comes after the last entry dealt with and does not
        // move it.
        QCOMPARE(lastSyncId(), 54);
        QCOMPARE(TestDatabase::count("aiitemsorting"), 1);
        QCOMPARE(value("select name from aiitems where uid = 'T9'").toString(), QStringLiteral("Kept"));
    }

    // A list with nothing but this desktop's own changes ends the chain without a fetch.
    // Completion and reload are still signalled, so whoever waits for them is not left hanging,
    // and the last sync id is not stored.
    void ownChangesOnlyMoveNothing()
    {
        CloudTest::Fixture fixture;
        const QString own = QString::fromLatin1(CloudTest::kAccessUID);
        fixture.service.setReply("updatecheck.php", kChanges);
        fixture.service.setReply("updatelist.php", list({ entry(60, "aiitems", "T1", "UPDATE", own),
                                                          entry(61, "aiitems", "T2", "UPDATE", own) }));
        QSignalSpy completed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncCompleted);
        QSignalSpy reload(&fixture.controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        fixture.controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));
        QVERIFY(fetched(fixture.service).isEmpty());
        QVERIFY(completed.count() >= 1);
        // Asks for the key itself, since lastSyncId would give 0 both for a missing key and for a
        // stored 0.
        QVERIFY(!QSettings().contains("prefPrivateCloudLastSyncID"));
    }

    // The failure names what goes wrong with T42, and reported tells whether cloudSyncFailed is
    // expected. A refusal in a proper answer and a failed local write do not raise that signal,
    // though they stop the chain like the others.
    void failedEntryIsFetchedAgain_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("reported");
        QTest::newRow("server error") << "status" << true;
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("not JSON") << "garbage" << true;
        QTest::newRow("too large") << "large" << true;
        QTest::newRow("no answer") << "silence" << true;
        QTest::newRow("local write fails") << "write" << false;
    }

    // The chain stops at a record it could not apply, without moving the last sync id past it;
    // the next check lists it again and the pull goes on from there.
    void failedEntryIsFetchedAgain()
    {
        QFETCH(QString, failure);
        QFETCH(bool, reported);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // An ordinary record answer fits into 4096 bytes. The large case appends 5000 spaces,
        // which leaves the JSON valid, so its size is the only reason to turn it down.
        fixture.controller.setMaxReplySize(4096);
        const bool silent = failure == QLatin1String("silence");
        // The responder captures this by reference, so setting it to false later mends the service
        // without replacing the responder.
        bool broken = true;
        // The trigger refuses T42 alone, so T41 is stored before the chain stops.
        if (failure == QLatin1String("write"))
            QVERIFY(run("create trigger refuse_t42 before insert on aiitems when new.uid = 'T42' "
                        "begin select raise(abort, 'refused'); end"));
        service.setResponder([&](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            // Only the request left unanswered may run out of time, not one a loaded machine
            // answers late: the short timeout is set while T41's answer is held.
            reply.held = silent && broken && request.item("UID") == QLatin1String("T41");
            // T41 and T43 get proper answers. So does T42 in the write case, where the failure
            // comes from the database and not from the service.
            if (!broken || request.item("UID") != QLatin1String("T42") || failure == QLatin1String("write"))
                return reply;
            if (failure == QLatin1String("status"))
                reply.status = 503;
            else if (failure == QLatin1String("refused"))
                reply.body = "{\"success\": false}";
            else if (failure == QLatin1String("garbage"))
                reply.body = "<html>";
            else if (failure == QLatin1String("large"))
                reply.body += QByteArray(5000, ' ');
            else
                reply.hang = true;
            return reply;
        });
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41"), entry(42, "aiitems", "T42"),
                                                  entry(43, "aiitems", "T43") }));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        controller.checkCloudForUpdates();
        // The order matters: T41 has already been asked for and is held when the timeout drops to
        // 300. Once its answer is released, T42 is requested under the short timeout and left
        // unanswered.
        if (silent) {
            QTRY_COMPARE(fetched(service), QStringList { "T41" });
            controller.setRequestTimeout(300);
            QVERIFY(service.release("readupdate.php"));
        }
        QVERIFY(reload.wait(5000));

        // T43 was not asked for: the chain ends at T42 and does not step over it, because moving
        // the id to 43 would lose T42 for good.
        QCOMPARE(fetched(service), (QStringList { "T41", "T42" }));
        QCOMPARE(lastSyncId(), 41);
        QCOMPARE(failed.count(), reported ? 1 : 0);
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('T42', 'T43')"), 0);
        // Not shown as synced while the record waits for the next check.
        QVERIFY2(!controller.statusText().isEmpty(), qPrintable(failure));

        // Mended: the next check asks from 41 on, and the list names the two left.
        broken = false;
        controller.setRequestTimeout(60000); // the default again: every request is answered
        if (failure == QLatin1String("write"))
            QVERIFY(run("drop trigger refuse_t42"));
        // The service now lists what follows 41, which is why T41 is missing here and is not
        // fetched a second time.
        service.setReply("updatelist.php", list({ entry(42, "aiitems", "T42"), entry(43, "aiitems", "T43") }));
        controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));
        QCOMPARE(service.requestsFor("updatelist.php").last().item("LASTID"), QStringLiteral("41"));
        QCOMPARE(fetched(service), (QStringList { "T41", "T42", "T42", "T43" }));
        QCOMPARE(lastSyncId(), 43);
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('T42', 'T43')"), 2);
        // The empty status text is what the earlier check for a non-empty one is held against: it
        // returns once the waiting record has arrived.
        QCOMPARE(controller.statusText(), QString());
    }

    // A record the service keeps refusing stops the chain on a few checks, then is skipped with a
    // report, and the changes after it arrive.
    void refusedRecordIsSkippedAfterRetries()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // T42 is refused for as long as the test runs, while its neighbours get proper answers.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            if (request.item("UID") == QLatin1String("T42"))
                reply.body = "{\"success\": false, \"reason\": \"record locked\"}";
            return reply;
        });
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41"), entry(42, "aiitems", "T42"),
                                                  entry(43, "aiitems", "T43") }));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // Check 1 stores T41 and stops at T42 with the id at 41. Check 2 stops there again. At
        // check 3 T42 has been refused for the third time, so it is skipped, T43 is stored and the
        // id goes to 43.
        for (int check = 1; check <= 3; ++check) {
            controller.checkCloudForUpdates();
            QVERIFY(reload.wait(5000));
            QCOMPARE(lastSyncId(), check < 3 ? 41 : 43);
            service.setReply("updatelist.php", list({ entry(42, "aiitems", "T42"), entry(43, "aiitems", "T43") }));
        }
        QCOMPARE(fetched(service), (QStringList { "T41", "T42", "T42", "T42", "T43" }));
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('T41', 'T42', 'T43')"), 2);
        // The report quotes the reason from the service's answer. It counts the one skipped change
        // and no longer speaks of retrying.
        QCOMPARE(controller.statusText(), QStringLiteral("1 change from the cloud not applied: record locked"));
    }

    // A pulled deletion of a sorting that cannot be saved is tried on the next checks like a
    // record, then skipped with a report: it no longer holds the changes after it for good.
    void failedSortingDeletionIsSkippedAfterRetries()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        service.setResponder(taskRecord);
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41"), entry(42, "aiitemsorting", "S1", "DELETE"),
                                                  entry(43, "aiitems", "T43") }));
        QVERIFY(run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('S1', 'GLOBAL INBOX', 1)"));
        // The trigger makes the local deletion of S1 fail each time, so here the failure lies on
        // this computer and not with the service.
        QVERIFY(run("create trigger keep_s1 before delete on aiitemsorting when old.uid = 'S1' "
                    "begin select raise(abort, 'refused'); end"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // The first two checks leave the id at 41 and announce a retry; the third gives up on
        // entry 42 and goes on to T43.
        for (int check = 1; check <= 3; ++check) {
            controller.checkCloudForUpdates();
            QVERIFY(reload.wait(5000));
            QCOMPARE(lastSyncId(), check < 3 ? 41 : 43);
            if (check < 3)
                QCOMPARE(controller.statusText(),
                         QStringLiteral("A change from the cloud not applied yet: could not be saved - retrying"));
            service.setReply("updatelist.php", list({ entry(42, "aiitemsorting", "S1", "DELETE"), entry(43, "aiitems", "T43") }));
        }
        // S1 was never asked for: a sorting deletion needs no record, so its attempts are counted
        // without a fetch.
        QCOMPARE(fetched(service), (QStringList { "T41", "T43" }));
        // Skipped means left alone: the sorting that could not be deleted is still in the table.
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid = 'S1'"), 1);
        QCOMPARE(controller.statusText(), QStringLiteral("1 change from the cloud not applied: could not be saved"));
    }

    // Covers a server error, a missing sign-in and a refusal inside a successful HTTP answer. The
    // pull must go on after any of them.
    void failingPushDoesNotBlockPull_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("not signed in") << 401 << QByteArray();
        QTest::newRow("refused") << 200 << QByteArray("{\"success\": false}");
    }

    // A change that cannot leave stays queued, and the pull goes on beside it.
    void failingPushDoesNotBlockPull()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        CloudServiceDouble::Reply push;
        push.status = status;
        push.body = reply;
        service.enqueue("task/update.php", push);
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(90, "aiitems", "T90") }));
        service.setResponder(taskRecord);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        // Queued by SQL as if T1 had been edited here, so there is something to send before the
        // check.
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'T1')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // A check waits while changes are queued, so the first call may just start the push.
        // Calling again until a check request is seen lets the failed push finish first.
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return !service.requestsFor("updatecheck.php").isEmpty();
        }());
        QVERIFY(!service.requestsFor("task/update.php").isEmpty());
        // QSignalSpy::wait notices only signals sent after it was called. The reload may already
        // have come during the loop above, so the count is looked at first.
        QVERIFY(reload.count() > 0 || reload.wait(10000));
        QCOMPARE(value("select name from aiitems where uid = 'T90'").toString(), QStringLiteral("Task T90"));
        QCOMPARE(lastSyncId(), 90);
        // The change is still there with its action, table and uid, ready for a later push.
        QCOMPARE(CloudTest::queue(), QStringList { "UPDATE:aiitems:T1" });
    }

    void pulledRecordKeepsLocalChange_data()
    {
        QTest::addColumn<int>("push");   // the service's answer to the local change; 0: no change
        QTest::addColumn<bool>("queued"); // the change is still queued when the record arrives
        QTest::newRow("change pushed meanwhile") << 200 << false;
        QTest::newRow("change still queued") << 500 << true;
        QTest::newRow("no local change") << 0 << false;
    }

    // A task completed while its record is on its way stays completed: the late copy from the
    // service does not overwrite it, and the completion is what the service gets.
    void pulledRecordKeepsLocalChange()
    {
        QFETCH(int, push);
        QFETCH(bool, queued);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(95, "aiitems", "T1") }));
        CloudServiceDouble::Reply pushReply;
        // In the case without a local change this is 0, but no push is made then, so the reply is
        // not used.
        pushReply.status = push;
        pushReply.body = CloudTest::accepted();
        service.enqueue("task/update.php", pushReply);
        // The record stays on its way until the local change is made and its push answered.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            reply.held = true;
            return reply;
        });
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'GLOBAL INBOX', 'Local')"));
        // The task is completed through the model, as an edit in the application would be, so the
        // change is recorded and queued by the same code and not by SQL in the test.
        ActionModel model(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID,
                          QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(), QString(), 0, 2, 0, 7, -1, -1, 0,
                          false);
        XAPrivateCloudSyncController &controller = fixture.controller;
        model.setPrivateCloudSyncController(&controller);
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.checkCloudForUpdates();
        // Waits until the record has been asked for; the edit must fall between the request and
        // the late answer.
        QTRY_COMPARE(service.requestsFor("readupdate.php").size(), 1);
        if (push > 0) {
            QVERIFY(model.completeItem("T1", QString()));
            QTRY_COMPARE(service.requestsFor("task/update.php").size(), 1);
            // Both counts are awaited before the record is released. With 200 the change has left
            // the queue; with 500 it is still there and one failure has been signalled. Releasing
            // earlier would blur the two cases.
            QTRY_COMPARE(CloudTest::queue().size(), queued ? 1 : 0);
            QTRY_COMPARE(failed.count(), queued ? 1 : 0);
            // The completion itself, and not just some change of the task, is in what the service
            // was sent.
            QVERIFY(!CloudTest::bodyOf(service.requestsFor("task/update.php").first()).value("completed_dt").isNull());
        }
        QVERIFY(service.release("readupdate.php"));
        QTRY_COMPARE(reload.count(), 1);

        // The id moves past the entry although the record was not taken over, so the same late
        // copy is not fetched again.
        QCOMPARE(lastSyncId(), 95);
        // The record is left out as a whole: the name stays Local even though only the completion
        // was changed here. Without a local change the service's name is stored.
        QCOMPARE(value("select name from aiitems where uid = 'T1'").toString(),
                 push > 0 ? QStringLiteral("Local") : QStringLiteral("Task T1"));
        QCOMPARE(value("select completed_dt from aiitems where uid = 'T1'").isNull(), push == 0);
        QCOMPARE(CloudTest::queue(), queued ? QStringList { "UPDATE:aiitems:T1" } : QStringList());
        QVERIFY2(controller.statusText().split('\n').contains(kNotTakenOverLocal) == (push > 0),
                 qPrintable(controller.statusText()));
    }

    void recordFetchedBeforeConfirmationKeepsLocalChange_data()
    {
        QTest::addColumn<QString>("action"); // of the record answer
        QTest::newRow("copy of the record") << "UPDATE";
        QTest::newRow("deletion") << "DELETE";
    }

    // A change still queued when its record is fetched keeps winning when the service confirms it
    // before the record arrives: the service may have read the record before it took the change,
    // and the late copy would replace what it now holds.
    void recordFetchedBeforeConfirmationKeepsLocalChange()
    {
        QFETCH(QString, action);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'GLOBAL INBOX', 'Local')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'T1')"));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(95, "aiitems", "T1") }));
        // Tells the two pushes apart. The first is refused so that the pull starts while the
        // change is queued; the second is accepted, but its answer is held back until the test
        // releases it.
        int pushes = 0;
        service.setResponder([&](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            if (request.script == QLatin1String("readupdate.php")) {
                reply = taskRecord(request);
                // The deletion replaces the copy as the body of the same held answer, so both
                // cases share the same timing.
                if (action == QLatin1String("DELETE"))
                    reply.body = CloudTest::json({ { "success", true }, { "ACTION", "DELETE" },
                                                   { "ACTIONTABLE", "aiitems" }, { "ACTIONUID", "T1" } });
                reply.held = true;
            } else if (++pushes == 1) {
                reply.status = 503; // the pull goes on while the change cannot leave
            } else {
                reply.body = CloudTest::accepted();
                reply.held = true;
            }
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // Repeated until the check goes out, because a call made while the change is queued may
        // start the push instead.
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return !service.requestsFor("updatecheck.php").isEmpty();
        }());
        // The record is asked for while the change is still on its way; the confirmation comes
        // first, then the record.
        QTRY_COMPARE(service.requestsFor("readupdate.php").size(), 1);
        QTRY_COMPARE(service.requestsFor("task/update.php").size(), 2);
        // The second push has been sent but not answered, so the change still counts as queued at
        // this point.
        QCOMPARE(CloudTest::queue(), QStringList { "UPDATE:aiitems:T1" });
        QVERIFY(service.release("task/update.php"));
        // The queue has to be empty before the record is released. Otherwise this would test the
        // simpler case of a change that is still waiting.
        QTRY_COMPARE(CloudTest::queue(), QStringList());
        QVERIFY(service.release("readupdate.php"));
        QTRY_COMPARE(reload.count(), 1);
        // No third push: the confirmed change is not sent again because of the late record.
        QCOMPARE(service.requestsFor("task/update.php").size(), 2);
        QCOMPARE(lastSyncId(), 95);
        // An empty queue is therefore no proof that a record may be overwritten; what counts is
        // that the change was queued when the record was asked for.
        QCOMPARE(value("select name from aiitems where uid = 'T1'").toString(), QStringLiteral("Local"));
    }

    void pulledChangeKeepsQueuedChange_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("changetype"); // of the list entry
        QTest::addColumn<QString>("action");     // of the record answer
        QTest::addColumn<QString>("row");        // the local row, read back afterwards
        QTest::addColumn<bool>("told");          // the status says the cloud's change was not taken
        QTest::newRow("context updated") << "aicontexts" << "UPDATE" << "UPDATE" << "select subject from aicontexts where uid = 'X1'" << true;
        QTest::newRow("project updated") << "aiprojects" << "UPDATE" << "UPDATE" << "select name from aiprojects where uid = 'X1'" << true;
        QTest::newRow("task deleted") << "aiitems" << "UPDATE" << "DELETE" << "select name from aiitems where uid = 'X1'" << true;
        QTest::newRow("project deleted") << "aiprojects" << "UPDATE" << "DELETE" << "select name from aiprojects where uid = 'X1'" << true;
        // A placement, not a record the user edits.
        QTest::newRow("sorting deleted") << "aiitemsorting" << "DELETE" << "" << "select aiprojects_uid from aiitemsorting where uid = 'X1'" << false;
        QTest::newRow("context assignment updated") << "aiitemcontext" << "UPDATE" << "UPDATE"
                                                    << "select contextuid from aiitemcontext where uid = 'X1'" << true;
    }

    // Whatever the table and whether the service sends a copy or a deletion: a record with a
    // change still queued here keeps it, and the user hears that the cloud's change was not taken.
    void pulledChangeKeepsQueuedChange()
    {
        QFETCH(QString, table);
        QFETCH(QString, changetype);
        QFETCH(QString, action);
        QFETCH(QString, row);
        QFETCH(bool, told);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // The uid X1 exists in five tables, each row holding Local in the column that the
        // service's copy would replace. Only the table under test gets a queue entry.
        QVERIFY(run("insert into aicontexts (uid, subject) values ('X1', 'Local')"));
        QVERIFY(run("insert into aiprojects (uid, name) values ('X1', 'Local')"));
        QVERIFY(run("insert into aiitems (uid, name) values ('X1', 'Local')"));
        QVERIFY(run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('X1', 'Local', 1)"));
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid) values ('X1', 'T', 'Local')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', ?, 'X1')", { table }));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(60, table, "X1", changetype) }));
        // One record serves all the tables: members that are not columns of the table at hand are
        // ignored when it is written.
        const QVariantMap record { { "id", 9 },        { "uid", "X1" },        { "subject", "Cloud" },
                                   { "name", "Cloud" }, { "contextuid", "Cloud" } };
        answerOnlyTheRecord(service, action, table, "X1", { record });
        QVERIFY(CloudTest::pullOnce(fixture.controller, service, "updatecheck.php"));
        // The entry is done with, although nothing was written: it will not be listed again.
        QCOMPARE(lastSyncId(), 60);
        QCOMPARE(value(row).toString(), QStringLiteral("Local"));
        // The waiting change is neither dropped nor queued twice by the pull.
        QCOMPARE(CloudTest::queue(), QStringList { "UPDATE:" + table + ":X1" });
        QVERIFY2(fixture.controller.statusText().split('\n').contains(kNotTakenOverLocal) == told,
                 qPrintable(fixture.controller.statusText()));
    }

    void pulledSortingKeepsPlacementMadeHere_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("stored");
        QTest::newRow("task placed here, not yet sent") << "P1" << "A" << false;
        QTest::newRow("task placed here and sent") << "P1" << "B" << true;
        QTest::newRow("another task") << "P1" << "C" << true;
        QTest::newRow("same task in another list") << "P2" << "A" << true;
    }

    // A list's order is kept as one sorting row per task, and the smallest position of a task
    // wins: a pulled row of its own uid for a task the user placed here, not yet sent, would move
    // that task. It is not stored; a placement already sent takes it.
    void pulledSortingKeepsPlacementMadeHere()
    {
        QFETCH(QString, view);
        QFETCH(QString, task);
        QFETCH(bool, stored);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // L1 puts task A and L2 puts task B into list P1. Only L1 gets a queue entry below, so A
        // counts as placed here and not yet sent, while B's placement is known to the service.
        QVERIFY(run("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, sorting) values "
                    "('L1', 'P', 'P1', '', 'A', 1), ('L2', 'P', 'P1', '', 'B', 2)"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aiitemsorting', 'L1')"));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(70, "aiitemsorting", "R1", "INSERT") }));
        // R1 has position 0, before the local positions 1 and 2. Stored for task A in P1, it would
        // win over L1 and move the task. In P2, or for task C, it competes with no unsent
        // placement.
        const QVariantMap record { { "id", 4 },           { "uid", "R1" },      { "AITYPE", "P" },
                                   { "aiprojects_uid", view }, { "super_uid", "" }, { "itemuid", task },
                                   { "sorting", 0 } };
        answerOnlyTheRecord(service, "UPDATE", "aiitemsorting", "R1", { record });
        QVERIFY(CloudTest::pullOnce(fixture.controller, service, "readupdate.php"));
        // The id moves on in all four cases, so a sorting that was left out is not offered again.
        QCOMPARE(lastSyncId(), 70);
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid = 'R1'"), stored ? 1 : 0);
        // The pulled row does not replace the local ones: L1 and L2 stay, also when R1 is stored
        // for the same task as L2.
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid in ('L1', 'L2')"), 2);
    }

    // A pulled deletion of a sorting that a queued local change kept is done with: once that change
    // has reached the service, the deletion listed again would remove the sorting the service now
    // holds.
    void keptSortingIsNotDeletedLater()
    {
        // The deletion has sync id 60. If keeping the sorting left the last sync id below that,
        // the second list would name the deletion again, and with the queue empty by then nothing
        // would protect S1.
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        QVERIFY(run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('S1', 'P1', 1)"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitemsorting', 'S1')"));
        bool pushAccepted = false;
        service.setReply("updatecheck.php", kChanges);
        // The service lists the changes after the last one the desktop applied.
        service.setResponder([&](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            // Acts on the LASTID it is sent: below 60 the deletion is listed, from 60 on the list
            // is empty.
            if (request.script == QLatin1String("updatelist.php")) {
                reply.body = list(request.item("LASTID").toInt() < 60
                                      ? QVariantList { entry(60, "aiitemsorting", "S1", "DELETE") }
                                      : QVariantList());
            } else if (pushAccepted) {
                reply.body = CloudTest::accepted();
            } else {
                reply.status = 503;
            }
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        // First round: the push is refused, so the change is still queued when the deletion
        // arrives, and S1 stays.
        QVERIFY(CloudTest::pullOnce(controller, service, "updatelist.php"));
        QCOMPARE(TestDatabase::count("aiitemsorting", "uid = 'S1'"), 1);

        // From here on the service takes the change, which removes the queue entry that kept S1.
        pushAccepted = true;
        // A push still waiting out the failure's pause starts at a later call.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (!CloudTest::queue().isEmpty())
                controller.dispatchProcessNextPushRequest();
            return CloudTest::queue().isEmpty();
        }(), 15000);
        // Calls for a check until the second list request has gone out, since one call may come
        // too early to start one.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (service.requestsFor("updatelist.php").size() < 2)
                controller.checkCloudForUpdates();
            return service.requestsFor("updatelist.php").size() >= 2;
        }(), 15000);
        // What the list names is applied a step after it arrives.
        QTRY_COMPARE(TestDatabase::count("aiitemsorting", "uid = 'S1'"), 1);
        // Asking from 60 shows that the kept deletion was counted as dealt with in the first
        // round.
        QCOMPARE(service.requestsFor("updatelist.php").last().item("LASTID"), QStringLiteral("60"));
    }

    void recordAnswers_data()
    {
        // tasks is the number of T5 rows left, 1 or 0. A lastId of 70 means the entry is done
        // with; 0 means the chain stopped in front of it.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("lastId");

        QTest::newRow("deletion") << CloudTest::json({ { "success", true }, { "ACTION", "DELETE" },
                                                       { "ACTIONTABLE", "aiitems" }, { "ACTIONUID", "T5" } })
                                  << 0 << 70;
        // An update answer with an empty record list changes nothing, yet it settles the entry:
        // the task stays and the id moves to 70.
        QTest::newRow("no record") << CloudTest::json({ { "success", true }, { "ACTION", "UPDATE" },
                                                        { "ACTIONTABLE", "aiitems" }, { "ACTIONUID", "T5" },
                                                        { "record", QVariantList() } })
                                   << 1 << 70;
        // An answer about a table other than the one asked for writes nothing and moves nothing.
        QTest::newRow("unknown table") << CloudTest::json({ { "success", true }, { "ACTION", "DELETE" },
                                                            { "ACTIONTABLE", "aiitems; drop table aiitems" },
                                                            { "ACTIONUID", "T5" } })
                                       << 1 << 0;
    }

    void recordAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, tasks);
        QFETCH(int, lastId);
        CloudTest::Fixture fixture;
        QVERIFY(run("insert into aiitems (uid, name) values ('T5', 'Five')"));
        fixture.service.setReply("updatecheck.php", kChanges);
        fixture.service.setReply("updatelist.php", list({ entry(70, "aiitems", "T5") }));
        // A fixed reply, not tied to the request, so it can disagree with what was asked for.
        fixture.service.setReply("readupdate.php", answer);
        QSignalSpy reload(&fixture.controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        fixture.controller.checkCloudForUpdates();
        QVERIFY(reload.wait(5000));
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'T5'"), tasks);
        QCOMPARE(lastSyncId(), lastId);
    }

    void answerAboutAnotherRecord_data()
    {
        // The request is for T42 in aiitems throughout; each case departs from that in the table,
        // in the answer's uid or in the uid inside the record. An empty record column leaves the
        // record out.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("uid");    // the answer's
        QTest::addColumn<QString>("record"); // uid of the record it carries
        QTest::newRow("another uid") << "UPDATE" << "aiitems" << "T9" << "T9";
        QTest::newRow("another table") << "UPDATE" << "aiprojects" << "T42" << "T42";
        QTest::newRow("record of another uid") << "UPDATE" << "aiitems" << "T42" << "T9";
        QTest::newRow("record of another uid, answer without one") << "UPDATE" << "aiitems" << "" << "T9";
        QTest::newRow("deletion of another record") << "DELETE" << "aiitems" << "T9" << "";
    }

    // An answer that is not about the record asked for (a faulty or hostile service) stores
    // nothing: the fetch fails like a refused one, is tried on the next checks and then skipped
    // with a report.
    void answerAboutAnotherRecord()
    {
        QFETCH(QString, action);
        QFETCH(QString, table);
        QFETCH(QString, uid);
        QFETCH(QString, record);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // T9 is a local task that several of the answers name. Its name shows whether such an
        // answer was written to it or deleted it.
        QVERIFY(run("insert into aiitems (uid, name) values ('T9', 'Mine')"));
        service.setResponder([&](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            // T41 and T43 are answered properly, so the test can see the chain stop before T43 and
            // go on to it later.
            if (request.item("UID") != QLatin1String("T42"))
                return reply;
            QVariantMap answer { { "success", true }, { "ACTION", action }, { "ACTIONTABLE", table }, { "ACTIONUID", uid } };
            if (!record.isEmpty())
                answer.insert("record", QVariantList { QVariantMap { { "uid", record }, { "name", "Theirs" } } });
            reply.body = CloudTest::json(answer);
            return reply;
        });
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41"), entry(42, "aiitems", "T42"),
                                                  entry(43, "aiitems", "T43") }));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // The same three tries as for a refused record: the id waits at 41 during the first two
        // checks and reaches 43 with the third.
        for (int check = 1; check <= 3; ++check) {
            controller.checkCloudForUpdates();
            QVERIFY(reload.wait(5000));
            QCOMPARE(lastSyncId(), check < 3 ? 41 : 43);
            if (check < 3)
                QCOMPARE(controller.statusText(), QStringLiteral("A change from the cloud not applied yet: the answer was "
                                                                 "about another record - retrying"));
            service.setReply("updatelist.php", list({ entry(42, "aiitems", "T42"), entry(43, "aiitems", "T43") }));
        }
        QCOMPARE(fetched(service), (QStringList { "T41", "T42", "T42", "T42", "T43" }));
        // Neither the foreign record nor the deletion touched T9, and no T42 was made up from the
        // answer in either table.
        QCOMPARE(value("select name from aiitems where uid = 'T9'").toString(), QStringLiteral("Mine"));
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'T42'"), 0);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'T42'"), 0);
        QCOMPARE(controller.statusText(),
                 QStringLiteral("1 change from the cloud not applied: the answer was about another record"));
    }

    void projectDeletionKeepsChangedTasks_data()
    {
        QTest::addColumn<QString>("change"); // the change of T1 still queued: "table:uid"
        QTest::addColumn<QString>("action"); // of the record answer: a deletion, or the copy marked deleted
        QTest::addColumn<QString>("project"); // T1's afterwards
        QTest::addColumn<QString>("status");
        const QString moved = QStringLiteral("1 changed task of a project deleted elsewhere was moved to the Inbox");
        // An attachment change counts as a change of its task, so both kinds of change move T1.
        // Without one, T1 keeps pointing to P1 even though that project is gone.
        QTest::newRow("task changed here") << "aiitems:T1" << "DELETE" << "GLOBAL INBOX" << moved;
        QTest::newRow("attachment added here") << "aiattachments:A1" << "DELETE" << "GLOBAL INBOX" << moved;
        QTest::newRow("nothing changed") << "" << "DELETE" << "P1" << "";
        QTest::newRow("marked deleted, task changed here") << "aiitems:T1" << "UPDATE" << "GLOBAL INBOX" << moved;
        QTest::newRow("marked deleted, attachment added here") << "aiattachments:A1" << "UPDATE" << "GLOBAL INBOX" << moved;
        QTest::newRow("marked deleted, nothing changed") << "" << "UPDATE" << "P1" << "";
        const QString lifted = QStringLiteral("1 project changed here, inside a project deleted elsewhere, was moved to "
                                              "the top of the library");
        // Here T1 itself was not changed, so it stays with P1; only the subproject is moved.
        QTest::newRow("subproject added here") << "aiprojects:S1" << "DELETE" << "P1" << lifted;
        QTest::newRow("marked deleted, subproject added here") << "aiprojects:S1" << "UPDATE" << "P1" << lifted;
    }

    // A project deleted elsewhere, gone or marked deleted as this desktop deletes one, takes no
    // task changed here and not yet sent into nowhere: left in a project that is gone, it was in
    // no project's list. It moves to the Inbox as a change of its own, and the cloud status says
    // so; the other tasks are left to their own deletions. A subproject changed here, left below
    // it, was in no list with all it holds: it moves to the top of the library.
    void projectDeletionKeepsChangedTasks()
    {
        QFETCH(QString, change);
        QFETCH(QString, action);
        QFETCH(QString, project);
        QFETCH(QString, status);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // P1 has two subprojects and two tasks. At most one of them carries a change, so S2 and T2
        // show that unchanged neighbours are left where they are.
        QVERIFY(run("insert into aiprojects (uid, name, super_uid) values ('P1', 'Gone', null), ('S1', 'Sub', 'P1'), "
                    "('S2', 'Sub', 'P1')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'P1', 'Mine'), ('T2', 'P1', 'Other')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link) values ('A1', 'T1', 'x')"));
        // The text before the colon is the table and the text after it the uid: aiattachments:A1
        // queues a change of A1 in aiattachments.
        if (!change.isEmpty())
            QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', ?, ?)",
                        { change.section(':', 0, 0), change.section(':', 1) }));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(66, "aiprojects", "P1") }));
        // Both actions carry this record. With UPDATE, its deleted_flag is what marks the project
        // deleted.
        answerOnlyTheRecord(service, action, "aiprojects", "P1",
                            { QVariantMap { { "uid", "P1" }, { "name", "Gone" }, { "deleted_flag", 1.0 } } });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "readupdate.php"));
        QCOMPARE(lastSyncId(), 66);
        // Holds for both forms of deletion: the row is gone, or it is there with the flag set. The
        // coalesce makes a row whose flag is NULL count as live.
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'P1' and coalesce(deleted_flag, 0) = 0"), 0);
        QCOMPARE(value("select aiprojects_uid from aiitems where uid = 'T1'").toString(), project);
        QCOMPARE(value("select aiprojects_uid from aiitems where uid = 'T2'").toString(), QStringLiteral("P1"));
        QCOMPARE(TestDatabase::count("aiattachments", "uid = 'A1'"), 1);
        const bool subprojectChanged = change == QLatin1String("aiprojects:S1");
        // A lifted subproject has no parent any more, which is what places it at the top of the
        // library.
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1' and super_uid is null"), subprojectChanged ? 1 : 0);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S2' and super_uid = 'P1'"), 1);
        // The setup wrote to the queue but not to the change log, so the one log row found here
        // comes from the move.
        if (subprojectChanged)
            QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiprojects' and uid = 'S1'"), 1);
        // Below the failing push's lines.
        QVERIFY2(status.isEmpty() ? !controller.statusText().contains("deleted elsewhere")
                                  : controller.statusText().endsWith(status),
                 qPrintable(controller.statusText()));
        // The move has to reach the service, or the task would stay in the deleted project there.
        // In the attachment case the setup queued nothing for T1, so this entry was added by the
        // move.
        if (project == QLatin1String("GLOBAL INBOX")) {
            QVERIFY(CloudTest::queue().contains("UPDATE:aiitems:T1"));
            QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiitems' and uid = 'T1'"), 1);
        }
    }

    void contextDeletionLiftsChangedSubcontexts_data()
    {
        QTest::addColumn<QString>("action"); // of the record answer: a deletion, or the copy marked deleted
        QTest::addColumn<bool>("changed");   // K2, below the context, added here and not yet sent
        QTest::newRow("sub-context added here") << "DELETE" << true;
        QTest::newRow("nothing changed") << "DELETE" << false;
        QTest::newRow("marked deleted, sub-context added here") << "UPDATE" << true;
        QTest::newRow("marked deleted, nothing changed") << "UPDATE" << false;
    }

    // A context deleted elsewhere, gone or marked deleted, leaves no sub-context changed here below
    // it, where it was in no list: it moves to the top of the library, and the cloud status says so.
    // The other sub-contexts are left to their own deletions.
    void contextDeletionLiftsChangedSubcontexts()
    {
        QFETCH(QString, action);
        QFETCH(bool, changed);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // K2 and K3 both lie below K1. Only K2 may get a queue entry, so K3 shows what happens to
        // an unchanged sub-context.
        QVERIFY(run("insert into aicontexts (uid, subject, super_uid) values ('K1', 'Gone', null), ('K2', 'Mine', 'K1'), "
                    "('K3', 'Other', 'K1')"));
        if (changed)
            QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aicontexts', 'K2')"));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(68, "aicontexts", "K1") }));
        answerOnlyTheRecord(service, action, "aicontexts", "K1",
                            { QVariantMap { { "uid", "K1" }, { "subject", "Gone" }, { "deleted_flag", 1.0 } } });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "readupdate.php"));
        QCOMPARE(lastSyncId(), 68);
        QCOMPARE(TestDatabase::count("aicontexts", "uid = 'K1' and coalesce(deleted_flag, 0) = 0"), 0);
        // K2 loses its parent only when it was changed here; otherwise it stays below the deleted
        // K1 just like K3.
        QCOMPARE(TestDatabase::count("aicontexts", "uid = 'K2' and super_uid is null"), changed ? 1 : 0);
        QCOMPARE(TestDatabase::count("aicontexts", "uid = 'K3' and super_uid = 'K1'"), 1);
        // The setup fills the push queue alone, so a log row for K2 means that the lift was
        // recorded as a change of its own.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aicontexts' and uid = 'K2'"), changed ? 1 : 0);
        // Below the failing push's lines.
        const QString lifted = QStringLiteral("1 context changed here, inside a context deleted elsewhere, was moved to "
                                              "the top of the library");
        QVERIFY2(changed ? controller.statusText().endsWith(lifted) : !controller.statusText().contains("deleted elsewhere"),
                 qPrintable(controller.statusText()));
    }

    void taskDeletionKeepsWhatChangedBelow_data()
    {
        // The changes lie at different depths below T1: directly on it, on its subtask T2, or on
        // an attachment of T3, which is a subtask of T2. A9 hangs on the unrelated task T9 and
        // must not keep T1.
        QTest::addColumn<QString>("change"); // still queued here: "table:uid"
        QTest::addColumn<bool>("kept");
        QTest::newRow("attachment added here") << "aiattachments:A1" << true;
        QTest::newRow("context assigned here") << "aiitemcontext:C1" << true;
        QTest::newRow("subtask changed here") << "aiitems:T2" << true;
        QTest::newRow("attachment of a sub-subtask") << "aiattachments:A3" << true;
        QTest::newRow("another task's attachment") << "aiattachments:A9" << false;
        QTest::newRow("nothing changed") << "" << false;
    }

    // A task deleted elsewhere stays when something of it (a subtask at any depth, an attachment,
    // a context assignment) was changed here and not yet sent: gone, that change hung on no task
    // and showed in no list. It is queued again, so the service has it back.
    void taskDeletionKeepsWhatChangedBelow()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // T3 lies below T2 and T2 below T1, so A3 is found only if the search goes down more than
        // one level.
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('T1', 'P1', 'Gone', null), "
                    "('T2', 'P1', 'Sub', 'T1'), ('T3', 'P1', 'Subsub', 'T2'), ('T9', 'P1', 'Other', null)"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link) values ('A1', 'T1', 'x'), ('A3', 'T3', 'y'), "
                    "('A9', 'T9', 'z')"));
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid) values ('C1', 'T1', 'K')"));
        if (!change.isEmpty())
            QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', ?, ?)",
                        { change.section(':', 0, 0), change.section(':', 1) }));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(67, "aiitems", "T1") }));
        // The answer is a plain deletion without a record.
        answerOnlyTheRecord(service, "DELETE", "aiitems", "T1");
        QVERIFY(CloudTest::pullOnce(fixture.controller, service, "readupdate.php"));
        // The deletion counts as dealt with even when T1 was kept; the re-queued task, and not a
        // repeated fetch, settles the matter with the service.
        QCOMPARE(lastSyncId(), 67);
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'T1'"), kept ? 1 : 0);
        // Queued as an insertion, not an update: for the service the task is gone and has to be
        // created again before the change below it has something to hang on.
        QCOMPARE(CloudTest::queue().contains("INSERT:aiitems:T1"), kept);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiitems' and uid = 'T1'"), kept ? 1 : 0);
        // The other device's deletion not taken is told.
        QVERIFY2(fixture.controller.statusText().split('\n').contains(kNotTakenOverLocal) == kept,
                 qPrintable(fixture.controller.statusText()));
    }

    // A member removal pulled for a project shared with this account keeps the tasks changed here
    // and not yet sent: they move to the Inbox with their attachments and context assignments, as
    // changes of their own, and the cloud status says so. The unchanged tasks go with the project.
    void memberRemovalKeepsChangedTasks()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // The tree is s1 with s3 below it, and s2 with s4 and s5 below it; o1 is outside the
        // project. The queue makes s2, s3 and s4 count as changed, and leaves s1 and s5 unchanged.
        const QStringList setup = {
            "insert into aiprojects (uid, name, informonprogress) values ('S1', 'Shared', 'ann@example.org')",
            // s3 is a sub-task of s1, s4 of s2.
            "insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('s1', 'S1', 'a', null), "
            "('s2', 'S1', 'b', null), ('s3', 'S1', 'c', 's1'), ('s4', 'S1', 'd', 's2'), ('s5', 'S1', 'e', 's2'), "
            "('o1', 'GLOBAL INBOX', 'own', null)",
            "insert into aiattachments (uid, itemuid, link) values ('As1', 's1', 'x'), ('As2', 's2', 'y'), ('As3', 's3', 'z')",
            "insert into aiitemcontext (uid, itemuid, contextuid) values ('Cs1', 's1', 'C1'), ('Cs2', 's2', 'C1'), "
            "('Cs4', 's4', 'C1')",
            // Changed here: s2 itself, s3 by a new attachment, s4 by a context assignment.
            "insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 's2'), "
            "('INSERT', 'aiattachments', 'As3'), ('INSERT', 'aiitemcontext', 'Cs4')",
        };
        for (const QString &sql : setup)
            QVERIFY(run(sql));
        // Sent long ago: no change of s1 any more.
        QVERIFY(run("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)",
                    { "UPDATE", "aiitems", "s1", "2024-01-01 10:00:00 +0000" }));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(70, "aisyncmembers", "M1") }));
        // The removal is an ordinary member record with its deleted flag set; accessuid names the
        // project it ends the access to.
        const QVariantMap removal { { "uid", "M1" }, { "accessuid", "S1" }, { "deleted_flag", 1.0 },
                                    { "name", "Ann" }, { "accesstype", "PROJECT;0" } };
        answerOnlyTheRecord(service, "UPDATE", "aisyncmembers", "M1", { removal });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(CloudTest::pullOnce(controller, service, "updatecheck.php"));

        QCOMPARE(lastSyncId(), 70);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1'"), 0);
        // s1 and s5 are gone with the project. s3 has lost its parent s1 and becomes a top-level
        // task, while s4 stays below s2, which was kept too. The inner ordering gives group_concat
        // a steady sequence, and the coalesce is needed because joining a NULL would make the
        // whole entry NULL.
        QCOMPARE(value("select group_concat(uid || ':' || aiprojects_uid || ':' || coalesce(super_uid, '-')) from "
                       "(select * from aiitems order by uid)")
                     .toString(),
                 QStringLiteral("o1:GLOBAL INBOX:-,s2:GLOBAL INBOX:-,s3:GLOBAL INBOX:-,s4:GLOBAL INBOX:s2"));
        // As1 went with s1. As2 was not changed itself but belongs to the kept task s2, so it
        // stays.
        QCOMPARE(value("select group_concat(uid) from (select uid from aiattachments order by uid)").toString(),
                 QStringLiteral("As2,As3"));
        QCOMPARE(value("select group_concat(uid) from (select uid from aiitemcontext order by uid)").toString(),
                 QStringLiteral("Cs2,Cs4"));
        // The member row is stored although its project has just been removed.
        QCOMPARE(value("select name from aisyncmembers where uid = 'M1'").toString(), QStringLiteral("Ann"));
        // The move is a change of each kept task: logged, and queued for the service.
        QCOMPARE(value("select group_concat(uid) from (select uid from aisynclog where changetype = 'UPDATE' and "
                       "tablename = 'aiitems' and uid <> 's1' order by uid)")
                     .toString(),
                 QStringLiteral("s2,s3,s4"));
        QStringList queued = CloudTest::queue();
        queued.sort();
        // s2 appears twice: once from the change queued in the setup and once from the move. s3
        // and s4 had just their attachment and context assignment queued, so their task updates
        // come from the move.
        QCOMPARE(queued, (QStringList { "INSERT:aiattachments:As3", "INSERT:aiitemcontext:Cs4", "UPDATE:aiitems:s2",
                                        "UPDATE:aiitems:s2", "UPDATE:aiitems:s3", "UPDATE:aiitems:s4" }));
        // The three tasks are s2, s3 and s4. The line comes last in the status, below those of the
        // failing push.
        QVERIFY(controller.statusText().endsWith(
            QStringLiteral("3 changed tasks of a project no longer shared with you were moved to the Inbox")));
    }

    // A record on its way while the backlog is reset is dropped on arrival: the reset pull starts
    // from the beginning, and the chains can start again.
    // A member removal whose project could not be looked at is not applied: the shared project
    // stays, the member row is not written and the last sync id stays before the change, so the
    // next check applies it.
    void memberRemovalWithUnreadProjectIsFetchedAgain()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // The filled informonprogress is what tells a project shared by someone else from an own
        // one, so the removal cannot be judged without reading that column.
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress) values ('S1', 'Shared', 'ann@example.org')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('s1', 'S1', 'a')"));
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(70, "aisyncmembers", "M1") }));
        const QVariantMap removal { { "uid", "M1" }, { "accessuid", "S1" }, { "deleted_flag", 1.0 },
                                    { "name", "Ann" }, { "accesstype", "PROJECT;0" } };
        answerOnlyTheRecord(service, "UPDATE", "aisyncmembers", "M1", { removal });
        XAPrivateCloudSyncController &controller = fixture.controller;
        {
            // The refusal is limited to this block: when the object goes out of scope, the column
            // can be read again for the second pull.
            const RefusedRead refused("aiprojects", "informonprogress");
            QVERIFY(CloudTest::pullOnce(controller, service, "readupdate.php"));
        }
        // Nothing was settled, so the id stays at 0 and the service will list the removal again.
        // Had the member row been written now, the project would have stayed without anything left
        // to remove it.
        QCOMPARE(lastSyncId(), 0);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1'"), 1);
        QCOMPARE(TestDatabase::count("aiitems", "uid = 's1'"), 1);
        QCOMPARE(TestDatabase::count("aisyncmembers"), 0);

        // The same list and record are offered again, and this time the project goes and the
        // member row is stored with its flag.
        QVERIFY(CloudTest::pullOnce(controller, service, "readupdate.php"));
        QCOMPARE(lastSyncId(), 70);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1'"), 0);
        QCOMPARE(TestDatabase::count("aisyncmembers", "uid = 'M1' and deleted_flag = 1"), 1);
    }

    // Resets the sync while the answer for T80 is still open. The late record must not be stored
    // or counted, T81 must not be fetched, and the next check must begin at 0 again.
    void resetWhileFetching()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(80, "aiitems", "T80"), entry(81, "aiitems", "T81") }));
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = taskRecord(request);
            reply.held = true;
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        // The record arrives after the reset began and before it has completed.
        controller.setStepDelay(400);
        controller.checkCloudForUpdates();
        QTRY_COMPARE(service.requestsFor("readupdate.php").size(), 1);

        // Set up just before the reset, so the signal awaited below is the one that follows it.
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // The three reset steps all run while the record is held. Only then is the answer
        // released, so it arrives in the middle of a reset that is under way.
        QVERIFY(controller.clearSyncBacklog());
        QVERIFY(controller.resetSyncMember());
        controller.resetLastSyncId();
        QVERIFY(service.release("readupdate.php"));
        QVERIFY(reload.wait(5000));
        // Storing the late record would have written 80 here, and the pull from the beginning
        // would then have missed what came before it.
        QVERIFY(!QSettings().contains("prefPrivateCloudLastSyncID"));
        QCOMPARE(TestDatabase::count("aiitems", "uid like 'T8%'"), 0);
        QCOMPARE(fetched(service), QStringList { "T80" });

        // Reports no changes, so this check ends without a list; it is there to show that a new
        // chain can start after the reset.
        service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 0}");
        controller.checkCloudForUpdates();
        QTRY_COMPARE(service.requestsFor("updatecheck.php").size(), 2);
        QCOMPARE(service.requestsFor("updatecheck.php").last().item("LASTID"), QStringLiteral("0"));
    }

    void fullResyncKeepsChangesNotSent_data()
    {
        QTest::addColumn<bool>("setAside"); // the service refused the change for good
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("change waiting") << false << "Local" << QStringList { "UPDATE:aiitems:T1" };
        QTest::newRow("change refused for good") << true << "Task T1" << QStringList();
    }

    // A full resync ("Reset Sync") keeps the changes still waiting to be sent: pulled from the
    // start, the service's copies would overwrite them. Those the service refused for good go.
    void fullResyncKeepsChangesNotSent()
    {
        QFETCH(bool, setAside);
        QFETCH(QString, name);
        QFETCH(QStringList, queued);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'GLOBAL INBOX', 'Local')"));
        // The id is given explicitly because the cloudsync.setaside.1 key refers to the queue row
        // by that number.
        QVERIFY(run("insert into aisyncdispatch (id, action, tablename, uid) values (1, 'UPDATE', 'aiitems', 'T1')"));
        if (setAside)
            QVERIFY(run("insert into aiconfig (ckey, value) values ('cloudsync.setaside.1', 'task locked')"));
        // Entry 3 lies far before 50. It can only be pulled again if the reset really starts from
        // 0.
        QSettings().setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 50);
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(3, "aiitems", "T1") }));
        service.setResponder([](const CloudServiceDouble::Request &request) {
            if (request.script == QLatin1String("readupdate.php"))
                return taskRecord(request);
            CloudServiceDouble::Reply reply;
            reply.status = 503; // the change stays queued
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // KeepUnsent spares the waiting change and clears the one set aside. With its queue entry
        // gone, T1 has no local change left, so the service's name Task T1 replaces Local.
        QVERIFY(controller.clearSyncBacklog(XAPrivateCloudSyncController::Backlog::KeepUnsent));
        QVERIFY(controller.resetSyncMember());
        controller.resetLastSyncId();
        QVERIFY(reload.wait(5000));
        // The reset itself ends with a reload signal. Clearing the spy makes the count further
        // down stand for the pull alone.
        reload.clear();

        // With the change still queued, a call may start the push first; the loop goes on until
        // the list has been asked for.
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return !service.requestsFor("updatelist.php").isEmpty();
        }());
        QCOMPARE(service.requestsFor("updatelist.php").first().item("LASTID"), QStringLiteral("0"));
        QVERIFY(reload.count() > 0 || reload.wait(5000));
        // T1 is fetched in both cases. What differs is whether the fetched copy may be written.
        QCOMPARE(fetched(service), QStringList { "T1" });
        QCOMPARE(value("select name from aiitems where uid = 'T1'").toString(), name);
        QCOMPARE(CloudTest::queue(), queued);
    }

    void checkAnswers_data()
    {
        // lists is the number of list requests expected. Changes in shared projects are enough to
        // ask for one, while a refused answer leads to none, whatever count it carries.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("lists");
        QTest::newRow("no changes") << QByteArray("{\"success\": true, \"updates\": 0, \"sharedupdates\": 0}") << 0;
        QTest::newRow("shared changes") << QByteArray("{\"success\": true, \"updates\": 0, \"sharedupdates\": 2}") << 1;
        QTest::newRow("refused") << QByteArray("{\"success\": false, \"updates\": 5}") << 0;
    }

    // The list is asked for only when the check reports changes; a check waits while local
    // changes are queued, and while the system is offline.
    void checkAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, lists);
        CloudTest::Fixture fixture;
        bool online = false;
        // The lambda reads the variable on each call, so the test can switch the system from
        // offline to online in between.
        fixture.controller.setOnlineCheck([&online]() { return online; });
        fixture.service.setReply("updatecheck.php", answer);
        fixture.service.setReply("updatelist.php", list({}));
        fixture.service.setReply("task/update.php", CloudTest::accepted());
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'T1')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        controller.checkCloudForUpdates();
        // There is no signal to wait for when nothing should happen, so a fixed pause gives an
        // unwanted request the time to show.
        QTest::qWait(100);
        QVERIFY(fixture.service.requests.isEmpty());

        online = true;
        // This call sends the queued change and leaves the check out; only the next call, with the
        // queue empty, asks the service for changes.
        controller.checkCloudForUpdates();
        QTRY_VERIFY(CloudTest::queue().isEmpty());
        QCOMPARE(fixture.service.requestsFor("updatecheck.php").size(), 0);

        controller.checkCloudForUpdates();
        QTRY_COMPARE(fixture.service.requestsFor("updatecheck.php").size(), 1);
        if (lists > 0)
            QTRY_COMPARE(fixture.service.requestsFor("updatelist.php").size(), lists);
        // Waits a little longer so that a list request too many would be counted, which matters
        // most where none is expected.
        QTest::qWait(200);
        QCOMPARE(fixture.service.requestsFor("updatelist.php").size(), lists);
    }

    void refusedCheckIsShown_data()
    {
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<QByteArray>("listReply");
        QTest::addColumn<QString>("shown");
        // The shown text takes its reason from the answer's error member. A refusal without one
        // gets a general wording.
        QTest::newRow("check refused with a reason")
            << QByteArray("{\"success\": false, \"error\": \"token expired\"}") << QByteArray()
            << "Sync failed: token expired - retrying";
        QTest::newRow("list refused") << kChanges << QByteArray("{\"success\": false}")
                                      << "Sync failed: refused by the cloud service - retrying";
    }

    // While the service refuses to tell what changed, nothing arrives: the cloud status says so
    // until a check goes through.
    void refusedCheckIsShown()
    {
        QFETCH(QByteArray, check);
        QFETCH(QByteArray, listReply);
        QFETCH(QString, shown);
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        // Has no part in the refused round; it answers the record fetch once the check and the
        // list go through.
        service.setResponder(taskRecord);
        service.setReply("updatecheck.php", check);
        service.setReply("updatelist.php", listReply);
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.checkCloudForUpdates();
        QVERIFY(failed.wait(5000));
        QCOMPARE(controller.statusText(), shown);

        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41") }));
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        // A call soon after the failure need not start a new check, so it is repeated until a
        // whole pull has ended.
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return reload.count() > 0;
        }());
        QCOMPARE(lastSyncId(), 41);
        // The message goes away by itself with the first pull that succeeds; nothing has to be
        // confirmed.
        QCOMPARE(controller.statusText(), QString());
    }

    // Without the change log a pull cannot tell what changed here meanwhile, so none runs: the
    // cloud status says so until the log can be read and a check goes through.
    void unreadChangeLogIsShown()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble &service = fixture.service;
        service.setReply("updatecheck.php", kChanges);
        service.setReply("updatelist.php", list({ entry(41, "aiitems", "T41") }));
        service.setResponder(taskRecord);
        XAPrivateCloudSyncController &controller = fixture.controller;
        // Renaming the table makes it unreadable under its usual name while its rows are kept.
        QVERIFY(run("alter table aisynclog rename to unreadable"));
        // Puts the table back if one of the checks below leaves the test early.
        auto restore = qScopeGuard([]() { run("alter table unreadable rename to aisynclog"); });
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.checkCloudForUpdates();
        // Compared without waiting: the failure has to be signalled before checkCloudForUpdates
        // returns.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(controller.statusText(),
                 QStringLiteral("Sync failed: the changes made on this computer could not be read - retrying"));
        // Not even the check was sent, since reading the change log comes before the first
        // request.
        QVERIFY(service.requests.isEmpty());

        // The table is renamed back in the next line with its result checked, so the guard must
        // not try it a second time.
        restore.dismiss();
        QVERIFY(run("alter table unreadable rename to aisynclog"));
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return reload.count() > 0;
        }());
        QCOMPARE(lastSyncId(), 41);
        QCOMPARE(controller.statusText(), QString());
    }

    void pulledRecordWrite_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("uid");
        // "select ... | expected text" ("NULL" for a NULL value, "" for no row).
        QTest::addColumn<QStringList>("checks");

        // A stored task whose columns show what an update touches: members the record does not
        // send must keep the values given here.
        const QString task = QStringLiteral("insert into aiitems (uid, name, comment, review_dt, priority) values "
                                            "('T1', 'Old', 'keep', '2017-03-01 09:00:00 +0000', 2)");
        // For tasks the service's repeatpattern is stored in the column named repeat, so d01 has
        // to be found there.
        QTest::newRow("repeat rule of a task")
            << QStringList() << "aiitems" << QVariantMap { { "uid", "T1" }, { "name", "Daily" }, { "repeatpattern", "d01" } }
            << "T1" << QStringList { "select repeat from aiitems where uid = 'T1'|d01" };
        QTest::newRow("repeatpattern of another table is no column")
            << QStringList() << "aiprojects"
            << QVariantMap { { "uid", "P1" }, { "name", "Plan" }, { "repeatpattern", "d01" } } << "P1"
            << QStringList { "select name from aiprojects where uid = 'P1'|Plan" };
        // An empty text means different things by column: in a date it becomes NULL, in a comment
        // it stays an empty text. The name was not sent and keeps its value, and the service's id
        // 99 is not taken over.
        QTest::newRow("empty date to NULL, empty text kept")
            << QStringList { task } << "aiitems"
            << QVariantMap { { "uid", "T1" }, { "review_dt", "" }, { "comment", "" }, { "id", 99 } } << "T1"
            << QStringList { "select review_dt from aiitems where uid = 'T1'|NULL",
                             "select comment from aiitems where uid = 'T1'|",
                             "select name from aiitems where uid = 'T1'|Old",
                             "select count(*) from aiitems where id = 99|0" };
        // The name is stored character for character, with its apostrophe and semicolons. The
        // priority arrives as 3.0 and reads back as 3, and the comment, which was not sent, is
        // kept.
        QTest::newRow("apostrophes")
            << QStringList { task } << "aiitems"
            << QVariantMap { { "uid", "T1" }, { "name", "Bob's '); drop table aiitems; --" }, { "priority", 3.0 } }
            << "T1"
            << QStringList { "select name from aiitems where uid = 'T1'|Bob's '); drop table aiitems; --",
                             "select priority from aiitems where uid = 'T1'|3",
                             "select comment from aiitems where uid = 'T1'|keep" };
        // A uid that is not in the table makes a second row beside T1. The rule for empty dates
        // holds for new rows as well.
        QTest::newRow("unknown uid inserted")
            << QStringList { task } << "aiitems"
            << QVariantMap { { "uid", "T2" }, { "name", "New" }, { "start_dt", "" }, { "userdbname", "db7" } } << "T2"
            << QStringList { "select name from aiitems where uid = 'T2'|New",
                             "select start_dt from aiitems where uid = 'T2'|NULL",
                             "select count(*) from aiitems|2" };
        QTest::newRow("member that is not a column")
            << QStringList() << "aiitems"
            << QVariantMap { { "uid", "T3" }, { "name", "Three" }, { "name = 'x', uid", "y" } } << "T3"
            << QStringList { "select name from aiitems where uid = 'T3'|Three" };
        // Besides the uid there is only the id, which is not stored, so no row is made. The
        // returned uid is empty, but the call still counts as successful.
        QTest::newRow("too few members") << QStringList() << "aiitems"
                                         << QVariantMap { { "uid", "T4" }, { "id", 4 } } << ""
                                         << QStringList { "select count(*) from aiitems where uid = 'T4'|0" };
        // The percent escapes are undone, turning %3D into an equals sign and %0A into a line
        // feed. The Base64 text itself is stored as it is and not decoded further.
        QTest::newRow("new attachment decoded")
            << QStringList() << "aiattachments"
            << QVariantMap { { "uid", "A1" }, { "itemuid", "T1" }, { "attachment", "SGVsbG8%3D%0A" } } << "A1"
            << QStringList { "select attachment from aiattachments where uid = 'A1'|SGVsbG8=\n" };
        // A changed file of an attachment held here: stored encoded, its content would be lost.
        QTest::newRow("attachment update decoded")
            << QStringList { "insert into aiattachments (uid, itemuid, attachment) values ('A1', 'T1', 'T2xk')" }
            << "aiattachments"
            << QVariantMap { { "uid", "A1" }, { "itemuid", "T1" }, { "attachment", "SGVsbG8%3D%0A" } } << "A1"
            << QStringList { "select attachment from aiattachments where uid = 'A1'|SGVsbG8=\n" };
        // A plus sign in unescaped text must survive: read as form data it would turn into a space
        // and spoil the Base64.
        QTest::newRow("attachment sent plain stays as it is")
            << QStringList { "insert into aiattachments (uid, itemuid, attachment) values ('A1', 'T1', 'T2xk')" }
            << "aiattachments"
            << QVariantMap { { "uid", "A1" }, { "itemuid", "T1" }, { "attachment", "a+b/SGVsbG8=" } } << "A1"
            << QStringList { "select attachment from aiattachments where uid = 'A1'|a+b/SGVsbG8=" };

        // S1 has informonprogress filled and counts as shared by someone else; OWN has it empty
        // and belongs to this account. Both have a task and dependent rows, so the checks can tell
        // which side was removed.
        const QStringList shared = {
            "insert into aiprojects (uid, name, informonprogress) values ('S1', 'Shared', 'ann@example.org'), "
            "('OWN', 'Mine', '')",
            "insert into aiitems (uid, aiprojects_uid, name) values ('s1', 'S1', 'a'), ('s2', 'S1', 'b'), "
            "('o1', 'OWN', 'c')",
            "insert into aiattachments (uid, itemuid) values ('As1', 's1'), ('Ao1', 'o1')",
            "insert into aiitemcontext (uid, itemuid, contextuid) values ('Cs2', 's2', 'C1'), ('Co1', 'o1', 'C1')"
        };
        const QVariantMap removal { { "uid", "M1" }, { "accessuid", "S1" }, { "deleted_flag", 1.0 },
                                    { "name", "Ann" }, { "ownerdbname", "db7" }, { "informonprogress", "x" } };
        // Of the two projects one is left, and with S1 go its tasks s1 and s2, the attachment As1
        // and the assignment Cs2. The rows around o1 stay.
        QTest::newRow("member removal takes the shared project")
            << shared << "aisyncmembers" << removal << "M1"
            << QStringList { "select count(*) from aiprojects where uid in ('S1', 'OWN')|1",
                             "select group_concat(uid) from aiitems where uid in ('s1', 's2', 'o1')|o1",
                             "select group_concat(uid) from aiattachments|Ao1",
                             "select group_concat(uid) from aiitemcontext|Co1",
                             "select name from aisyncmembers where uid = 'M1'|Ann" };
        // The same removal aimed at the own project: the member row is written with its flag, but
        // no project, task or dependent row may go.
        QVariantMap ownRemoval = removal;
        ownRemoval.insert("accessuid", "OWN");
        QTest::newRow("member removal keeps an own project")
            << shared << "aisyncmembers" << ownRemoval << "M1"
            << QStringList { "select count(*) from aiprojects where uid in ('S1', 'OWN')|2",
                             "select count(*) from aiitems where uid in ('s1', 's2', 'o1')|3",
                             "select deleted_flag from aisyncmembers where uid = 'M1'|1" };
        QTest::newRow("project keeps its sharing columns")
            << QStringList() << "aiprojects"
            << QVariantMap { { "uid", "P9" }, { "name", "Theirs" }, { "informonprogress", "bo@example.org" } } << "P9"
            << QStringList { "select informonprogress from aiprojects where uid = 'P9'|bo@example.org" };
    }

    // Written as the service sent it, without change-log rows; names from outside never reach
    // the statement text.
    void pulledRecordWrite()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, table);
        QFETCH(QVariantMap, record);
        QFETCH(QString, uid);
        QFETCH(QStringList, checks);
        // The setup runs before the controller is made, so the record meets rows that are already
        // there.
        for (const QString &sql : setup)
            QVERIFY(run(sql));
        XAPrivateCloudSyncController controller;
        // Starts as false so that the check below proves the call set it, and did not just leave
        // it alone.
        bool ok = false;
        QCOMPARE(controller.processInsertOrUpdateOnTable(table, record, &ok), uid);
        QVERIFY(ok);
        for (const QString &check : checks) {
            // Split at the first bar, and whatever follows counts as expected text, further bars
            // included. A query in the data can therefore not use the SQL operator for joining
            // texts.
            const QString sql = check.section(QLatin1Char('|'), 0, 0);
            const QString expected = check.section(QLatin1Char('|'), 1);
            const QVariant found = value(sql);
            // NULL is spelled out so that it can be told from an empty text, which is the point of
            // the cases about dates.
            QCOMPARE(found.isNull() ? QStringLiteral("NULL") : found.toString(), expected);
        }
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
    }

    void pulledRecordOfUnknownTable()
    {
        // aiconfig is a real table that also holds the sync's own keys, such as those for changes
        // set aside. A record from the service must not reach it, so the call returns no uid.
        XAPrivateCloudSyncController controller;
        // Starts as true, the opposite of the expected result, so the refusal has to be reported
        // by the call itself.
        bool ok = true;
        QCOMPARE(controller.processInsertOrUpdateOnTable("aiconfig", { { "uid", "X" }, { "ckey", "a" }, { "value", "b" } },
                                                         &ok),
                 QString());
        QVERIFY(!ok);
        QCOMPARE(TestDatabase::count("aiconfig", "ckey = 'a'"), 0);
    }
};

PLUMDECK_TEST_MAIN(TestCloudPull)
#include "tst_cloudpull.moc"
