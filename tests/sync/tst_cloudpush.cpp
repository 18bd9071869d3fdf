#include "cloudsyncfixture.h"
#include "logcapture.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {
using CloudTest::queue;
using TestDatabase::run;

// The service accepts every push and names the change it applied.
CloudServiceDouble::Reply confirm(const CloudServiceDouble::Request &request)
{
    const QVariantMap body = CloudTest::bodyOf(request);
    CloudServiceDouble::Reply reply;
    reply.body = CloudTest::json({ { "success", true },
                                   { "action", request.script.contains("delete") ? "DELETE" : "UPDATE" },
                                   { "table", body.value("table") },
                                   { "uid", body.value("uid") } });
    return reply;
}

QStringList scriptsOf(const CloudServiceDouble &service)
{
    QStringList scripts;
    for (const CloudServiceDouble::Request &request : service.requests)
        scripts << request.script;
    return scripts;
}
}

class TestCloudPush : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate"); }

    void scriptPerTableAndAction_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("script");

        struct Row
        {
            const char *table;
            const char *insert;
            const char *update;
            const char *remove;
        };
        const Row rows[] = {
            { "aiprojects", "list/create.php", "list/update.php", "list/delete.php" },
            { "aicontexts", "context/create.php", "context/update.php", "" },
            { "aiitemcontext", "contextassignment/create.php", "contextassignment/update.php", "" },
            { "aiprojectcontext", "contextassignment/create_p.php", "contextassignment/update_p.php", "" },
            { "aiattachments", "attachment/create.php", "attachment/update.php", "attachment/delete.php" },
            { "aiitems", "task/create.php", "task/update.php", "task/delete.php" },
            { "aiitemsorting", "sorting/create.php", "sorting/create.php", "sorting/delete.php" },
            { "aiitemprogress", "progress/create.php", "progress/create.php", "progress/delete.php" },
            { "aiitemdependencies", "taskdependencies/create.php", "taskdependencies/update.php",
              "taskdependencies/delete.php" },
            { "aikanbanstreams", "kanbanstreams/create.php", "kanbanstreams/update.php", "kanbanstreams/delete.php" },
            { "aisyncmembers", "member/create.php", "member/update.php", "member/delete.php" },
        };
        for (const Row &row : rows) {
            QTest::addRow("%s INSERT", row.table) << row.table << "INSERT" << row.insert;
            QTest::addRow("%s UPDATE", row.table) << row.table << "UPDATE" << row.update;
            QTest::addRow("%s DELETE", row.table) << row.table << "DELETE" << row.remove;
        }
    }

    // Each queued change goes to its script and leaves the queue with the confirmation; a change
    // the service has no script for is dropped instead of holding the queue.
    void scriptPerTableAndAction()
    {
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, script);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        QVERIFY(run(QStringLiteral("insert into ") + table + QStringLiteral(" (uid) values ('R1')")));
        QSignalSpy completed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncCompleted);
        QVERIFY(fixture.controller.dispatchSyncRequest(action, table, "R1"));
        QVERIFY(completed.wait(5000));

        QCOMPARE(scriptsOf(fixture.service), script.isEmpty() ? QStringList() : QStringList { script });
        QVERIFY(queue().isEmpty());
        if (action == QLatin1String("DELETE") && !script.isEmpty())
            QCOMPARE(CloudTest::bodyOf(fixture.service.requests.first()),
                     (QVariantMap { { "table", table }, { "uid", "R1" } }));
    }

    void taskBody_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }

    // The whole current row: dates as UTC text whatever the zone, NULL and unreadable dates as null.
    void taskBody()
    {
        QFETCH(QByteArray, zone);
        TimeZoneGuard guard(zone);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name, priority, review_dt, start_dt, end_dt, deleted_dt, "
                    "comment, duration) values ('T1', 'GLOBAL INBOX', ?, 3, '2017-03-01 09:00:00 +0000', "
                    "'2017-03-01 09:00:00', '2021-03-28 02:30:00 +0100', 'soon', null, 90)",
                    { QStringLiteral("Ann's \"plan\"") }));
        const int id = TestDatabase::value("select id from aiitems where uid = 'T1'").toInt();
        QSignalSpy completed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncCompleted);
        QVERIFY(fixture.controller.dispatchSyncRequest("INSERT", "aiitems", "T1"));
        QVERIFY(completed.wait(5000));

        QCOMPARE(fixture.service.requests.size(), 1);
        const QVariantMap body = CloudTest::bodyOf(fixture.service.requests.first());
        QCOMPARE(body.value("id").toInt(), id);
        QCOMPARE(body.value("uid").toString(), QStringLiteral("T1"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Ann's \"plan\""));
        QCOMPARE(body.value("priority").toInt(), 3);
        QCOMPARE(body.value("review_dt").toString(), QStringLiteral("2017-03-01 09:00:00 +0000"));
        QCOMPARE(body.value("start_dt").toString(), QStringLiteral("2017-03-01 09:00:00 +0000"));
        QCOMPARE(body.value("end_dt").toString(), QStringLiteral("2021-03-28 01:30:00 +0000"));
        for (const char *null : { "completed_dt", "deleted_dt", "comment", "repeat" }) {
            QVERIFY2(body.contains(null), null);
            QVERIFY2(body.value(null).isNull(), null);
        }
        QVERIFY(queue().isEmpty());
    }

    void batchIsQueuedWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("refused"); // a record the queue refuses; empty: none
        QTest::newRow("all queued") << "";
        QTest::newRow("the last refused") << "C";
    }

    // A batch of changes (the places of a list stored at once) goes to the queue whole and in order,
    // and the push run sends each; a row the queue refuses leaves none of the batch queued.
    void batchIsQueuedWholeOrNotAtAll()
    {
        QFETCH(QString, refused);
        CloudTest::Fixture fixture;
        fixture.service.setReply("task/update.php", CloudTest::accepted());
        for (const char *uid : { "A", "B", "C" })
            QVERIFY(run("insert into aiitems (uid, name) values (?, 'Task')", { QString::fromLatin1(uid) }));
        if (!refused.isEmpty())
            QVERIFY(run(QStringLiteral("create trigger refuse before insert on aisyncdispatch when new.uid = '%1' "
                                       "begin select raise(abort, 'refused'); end")
                            .arg(refused)));

        const bool queued = fixture.controller.dispatchSyncRequests("UPDATE", "aiitems", { "A", "B", "C" });
        QCOMPARE(queued, refused.isEmpty());
        if (!queued) {
            QCOMPARE(queue(), QStringList());
            QTest::qWait(100);
            QVERIFY(fixture.service.requests.isEmpty());
            return;
        }
        QCOMPARE(queue(), (QStringList { "UPDATE:aiitems:A", "UPDATE:aiitems:B", "UPDATE:aiitems:C" }));
        QTRY_VERIFY_WITH_TIMEOUT(queue().isEmpty(), 5000);
        QStringList sent;
        for (const CloudServiceDouble::Request &request : fixture.service.requestsFor("task/update.php"))
            sent << CloudTest::bodyOf(request).value("uid").toString();
        QCOMPARE(sent, (QStringList { "A", "B", "C" }));
    }

    // Edits queued before the step go out as one request with the current row; an edit made while
    // that request is on its way stays queued and goes out after it.
    void editsAreCoalescedUntilConfirmed()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble::Reply slow;
        slow.body = CloudTest::accepted();
        slow.delay = 300;
        fixture.service.enqueue("task/update.php", slow);
        fixture.service.enqueue("task/update.php", { CloudTest::accepted() });
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'First')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        QVERIFY(run("update aiitems set name = 'Second' where uid = 'T1'"));
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));

        QSignalSpy received(&fixture.service, &CloudServiceDouble::requestReceived);
        QVERIFY(received.wait(5000));
        QVERIFY(run("update aiitems set name = 'Third' where uid = 'T1'"));
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        QCOMPARE(queue().size(), 3);

        QTRY_VERIFY_WITH_TIMEOUT(queue().isEmpty(), 5000);
        QTest::qWait(100);
        QCOMPARE(fixture.service.requests.size(), 2);
        QCOMPARE(CloudTest::bodyOf(fixture.service.requests.at(0)).value("name").toString(), QStringLiteral("Second"));
        QCOMPARE(CloudTest::bodyOf(fixture.service.requests.at(1)).value("name").toString(), QStringLiteral("Third"));
    }

    void failureKeepsChangeQueued_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("shown");

        const QByteArray tooLarge = QByteArray(5000, ' ') + CloudTest::accepted();
        const QString waiting = QStringLiteral(" - retrying\n1 change waiting");
        for (const char *change : { "UPDATE:aiitems:T1", "DELETE:aiattachments:A1" }) {
            QTest::addRow("%s refused", change) << change << 200 << QByteArray("{\"success\": false}") << true << -1 << "";
            // Only an answer of the service refuses: a portal page, a redirect or an oversized
            // body is a failure on the way, and the change waits for the next check.
            QTest::addRow("%s not JSON", change)
                << change << 200 << QByteArray("<html>busy</html>") << true << int(QNetworkReply::UnknownContentError)
                << "Sync failed: the reply was not from the cloud service" + waiting;
            QTest::addRow("%s redirect", change)
                << change << 302 << QByteArray("<html>moved</html>") << true << int(QNetworkReply::UnknownContentError)
                << "Sync failed: server answered 302" + waiting;
            QTest::addRow("%s too large", change)
                << change << 200 << tooLarge << true << int(QNetworkReply::UnknownContentError)
                << "Sync failed: the reply was too large" + waiting;
            QTest::addRow("%s server error", change)
                << change << 500 << QByteArray() << true << int(QNetworkReply::InternalServerError)
                << "Sync failed: server answered 500" + waiting;
            QTest::addRow("%s no account", change) << change << 200 << CloudTest::accepted() << false << -1 << "";
        }
    }

    // A change leaves the queue only with the service's confirmation: a refused one is sent
    // again, one that failed on the way waits for the next check, and the failure shows until a
    // push goes through.
    void failureKeepsChangeQueued()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, account);
        QFETCH(int, failure);
        QFETCH(QString, shown);
        CloudTest::Fixture fixture;
        fixture.controller.setStepDelay(20);
        fixture.controller.setMaxReplySize(4096);
        CloudServiceDouble::Reply answer;
        answer.status = status;
        answer.body = reply;
        const QString script = change.startsWith("DELETE") ? "attachment/delete.php" : "task/update.php";
        fixture.service.enqueue(script, answer);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        const QStringList parts = change.split(':');
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)",
                    { parts.at(0), parts.at(1), parts.at(2) }));
        if (!account)
            CloudTest::setAccount("", "", "");
        QSignalSpy failed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        QSignalSpy state(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncStateChanged);
        fixture.controller.dispatchProcessNextPushRequest();

        if (!account) {
            QTest::qWait(100);
            QVERIFY(fixture.service.requests.isEmpty());
        } else if (failure < 0) {
            QTRY_VERIFY(fixture.service.requestsFor(script).size() >= 2);
            QCOMPARE(failed.count(), 0);
        } else {
            QTRY_COMPARE(failed.count(), 1);
            QCOMPARE(failed.first().first().toInt(), failure);
            QTest::qWait(100);
            QCOMPARE(fixture.service.requests.size(), 1);
        }
        QCOMPARE(queue(), QStringList { change });
        QCOMPARE(fixture.controller.statusText(), shown);
        if (failure < 0)
            return;
        QCOMPARE(state.last().first().toString(), shown);

        fixture.service.setReply(script, CloudTest::accepted());
        fixture.controller.dispatchProcessNextPushRequest();
        QTRY_VERIFY(queue().isEmpty());
        QCOMPARE(fixture.controller.statusText(), QString());
        QCOMPARE(state.last().first().toString(), QString());
    }

    // A change the service keeps refusing is sent again later and later, then set aside: it stays
    // queued and is shown with the service's reason, no longer holds the changes behind it nor
    // the pull, and goes out again with the next change of its record.
    void refusedChangeBacksOffThenIsSetAside()
    {
        CloudTest::Fixture fixture;
        const int step = 20;
        fixture.controller.setStepDelay(step);
        fixture.service.setReply("attachment/delete.php", "{\"success\": false, \"reason\": \"attachment unknown\"}");
        fixture.service.setReply("task/update.php", "{\"success\": false, \"message\": \"task locked\"}");
        fixture.service.setReply("task/create.php", CloudTest::accepted());
        fixture.service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 0}");
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task'), ('T2', 'Other')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('DELETE', 'aiattachments', 'A1'), "
                    "('UPDATE', 'aiitems', 'T1'), ('INSERT', 'aiitems', 'T2')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        controller.dispatchProcessNextPushRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.service.requestsFor("task/create.php").size(), 1, 15000);

        const QList<CloudServiceDouble::Request> refused = fixture.service.requestsFor("attachment/delete.php");
        QCOMPARE(refused.size(), 8);
        for (int i = 1; i < refused.size(); ++i) {
            const qint64 gap = refused.at(i).receivedAt - refused.at(i - 1).receivedAt;
            const qint64 least = (step << (i - 1)) * 9 / 10;
            QVERIFY2(gap >= least, qPrintable(QStringLiteral("gap %1: %2 ms, at least %3").arg(i).arg(gap).arg(least)));
        }
        QCOMPARE(fixture.service.requestsFor("task/update.php").size(), 8);
        // The accepted insert leaves the queue once its answer is read, a turn after it was sent.
        QTRY_COMPARE_WITH_TIMEOUT(queue(), (QStringList { "DELETE:aiattachments:A1", "UPDATE:aiitems:T1" }), 5000);
        QCOMPARE(controller.setAsideCount(), 2);
        QCOMPARE(controller.statusText(), QStringLiteral("2 changes refused: task locked"));

        // Not sent by themselves again, and no longer in the pull's way.
        QTRY_VERIFY([&] {
            controller.checkCloudForUpdates();
            return !fixture.service.requestsFor("updatecheck.php").isEmpty();
        }());
        QTest::qWait(100);
        QCOMPARE(fixture.service.requestsFor("attachment/delete.php").size(), 8);

        // The next change of the task sends its current row; confirmed, both its rows go.
        fixture.service.setReply("task/update.php", CloudTest::accepted());
        QVERIFY(run("update aiitems set name = 'Renamed' where uid = 'T1'"));
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        QTRY_COMPARE(fixture.service.requestsFor("task/update.php").size(), 9);
        QTRY_COMPARE(queue(), QStringList { "DELETE:aiattachments:A1" });
        QTRY_COMPARE(controller.statusText(), QStringLiteral("1 change refused: attachment unknown"));
        QCOMPARE(CloudTest::bodyOf(fixture.service.requestsFor("task/update.php").last()).value("name").toString(),
                 QStringLiteral("Renamed"));

        // A reset of the sync state takes it.
        QVERIFY(controller.clearSyncBacklog());
        QTRY_COMPARE(controller.statusText(), QString());
        QCOMPARE(TestDatabase::count("aiconfig", "ckey like 'cloudsync.%'"), 0);
    }

    // The set-aside changes are read again (a pass over the whole queue) only when they may have
    // changed, not with every refresh of the status: changes of other records confirmed, or made
    // while the service fails, leave them as they were.
    void setAsideChangesAreReadWhenTheyChange()
    {
        CloudTest::Fixture fixture;
        XAPrivateCloudSyncController &controller = fixture.controller;
        fixture.service.setResponder(confirm);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task'), ('T2', 'Other')"));
        QVERIFY(run("insert into aisyncdispatch (id, action, tablename, uid) values (1, 'UPDATE', 'aiitems', 'T1')"));
        QVERIFY(run("insert into aiconfig (ckey, value) values ('cloudsync.setaside.1', 'task locked')"));
        const QString refused = QStringLiteral("1 change refused: task locked");
        LogCapture log;
        const auto reads = [&log]() {
            return int(std::count_if(log.lines.cbegin(), log.lines.cend(), [](const QString &line) {
                return line.contains(QLatin1String("delete from aiconfig where ckey like 'cloudsync.setaside."));
            }));
        };
        controller.enableAutoUpdate(600000);
        QCOMPARE(controller.statusText(), refused);
        QCOMPARE(reads(), 1);

        for (int i = 0; i < 4; ++i) {
            QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T2"));
            QTRY_COMPARE(queue(), QStringList { "UPDATE:aiitems:T1" });
        }
        fixture.service.setResponder([](const CloudServiceDouble::Request &) {
            CloudServiceDouble::Reply reply;
            reply.status = 503;
            return reply;
        });
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T2"));
            QTRY_COMPARE(fixture.service.requestsFor("task/update.php").size(), 4 + i);
            QTRY_VERIFY(controller.statusText().startsWith("Sync failed"));
        }
        QVERIFY(controller.statusText().endsWith(refused));
        QCOMPARE(reads(), 1);

        // The set-aside record's next change confirmed: its rows have gone, and so has the report.
        fixture.service.setResponder(confirm);
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        QTRY_VERIFY(queue().isEmpty());
        QTRY_COMPARE(controller.statusText(), QString());
        QCOMPARE(reads(), 2);
        QCOMPARE(TestDatabase::count("aiconfig", "ckey like 'cloudsync.%'"), 0);
    }

    void setAsideAndWaitingCounts_data()
    {
        QTest::addColumn<QStringList>("keys");      // suffixes of the set-aside keys
        QTest::addColumn<QStringList>("remaining"); // those kept after the clean-up
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("waiting");
        // The queue holds ids 1 to 5 for T1 to T5 and 7 for T1 again.
        QTest::newRow("queued and gone") << QStringList { "2", "6" } << QStringList { "2" } << 1 << 5;
        QTest::newRow("two rows of one record") << QStringList { "1", "7" } << QStringList { "1", "7" } << 1 << 4;
        QTest::newRow("keys that only read as a queued id")
            << QStringList { "05", "7x", "", "3" } << QStringList { "3" } << 1 << 5;
        QTest::newRow("none left") << QStringList { "8" } << QStringList() << 0 << 6;
    }

    // Set-aside keys whose queued row has gone are forgotten, the others kept as they are; the
    // records they stand for are counted once each, and every other queued row is waiting.
    void setAsideAndWaitingCounts()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, remaining);
        QFETCH(int, records);
        QFETCH(int, waiting);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(CloudTest::unavailable);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'a'), ('T2', 'b'), ('T3', 'c'), ('T4', 'd'), ('T5', 'e')"));
        QVERIFY(run("insert into aisyncdispatch (id, action, tablename, uid) values (1, 'UPDATE', 'aiitems', 'T1'), "
                    "(2, 'UPDATE', 'aiitems', 'T2'), (3, 'UPDATE', 'aiitems', 'T3'), (4, 'UPDATE', 'aiitems', 'T4'), "
                    "(5, 'UPDATE', 'aiitems', 'T5'), (7, 'UPDATE', 'aiitems', 'T1')"));
        QVERIFY(run("insert into aiconfig (ckey, value) values ('cloudsync.other', 'kept')"));
        for (const QString &key : keys)
            QVERIFY(run("insert into aiconfig (ckey, value) values (?, 'refused')", { QString("cloudsync.setaside." + key) }));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QCOMPARE(controller.setAsideCount(), records);
        QStringList kept;
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec("select substr(ckey, 20) from aiconfig where ckey like 'cloudsync.setaside.%' order by id"));
        while (query.next())
            kept << query.value(0).toString();
        QCOMPARE(kept, remaining);
        QCOMPARE(TestDatabase::count("aiconfig", "ckey = 'cloudsync.other'"), 1);

        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.dispatchProcessNextPushRequest();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY2(controller.statusText().split('\n').contains(QStringLiteral("%1 changes waiting").arg(waiting)),
                 qPrintable(controller.statusText()));
    }

    // Pairs the service has no script for, and rows of tables it does not keep, are dropped.
    void unscriptedChangesAreDropped()
    {
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('DELETE', 'aicontexts', 'C1'), "
                    "('UPDATE', 'aisync', 'X'), ('', 'aiitems', 'T1'), ('UPDATE', 'aiitems', 'T1')"));
        QSignalSpy completed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncCompleted);
        fixture.controller.dispatchProcessNextPushRequest();
        QVERIFY(completed.wait(5000));
        QCOMPARE(scriptsOf(fixture.service), QStringList { "task/update.php" });
        QVERIFY(queue().isEmpty());
    }

    // A merge upload that cannot be queued says so and is tried again: the local data would never
    // reach the service otherwise, while the cloud button waited for a sync that had ended.
    void mergeNotQueuedIsShownAndTriedAgain()
    {
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        XAPrivateCloudSyncController &controller = fixture.controller;
        // As after a sign-in: the timer's interval kept, the timer stopped.
        controller.enableAutoUpdate(200);
        controller.disableAutoUpdate();
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Call')"));
        QVERIFY(run("create trigger refuse_queue before insert on aisyncdispatch begin select raise(abort, 'full'); end"));
        QSignalSpy started(&controller, &XAPrivateCloudSyncController::cloudSyncStarted);
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);

        QVERIFY(!controller.processCloudMergeList());
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(controller.statusText(),
                 QStringLiteral("Sync failed: the local data could not be queued for upload - retrying"));
        QVERIFY(queue().isEmpty());

        QVERIFY(run("drop trigger refuse_queue"));
        QTRY_VERIFY(!fixture.service.requestsFor("task/create.php").isEmpty());
        QTRY_VERIFY(queue().isEmpty());
        QCOMPARE(controller.statusText(), QString());
    }

    void unreadQueueIsShownAndTriedAgain_data()
    {
        QTest::addColumn<QString>("table"); // the table that cannot be read for a while
        QTest::addColumn<QString>("shown");
        const QString failure = QStringLiteral("Sync failed: the changes waiting to be sent could not be read - retrying");
        QTest::newRow("queue") << "aisyncdispatch" << failure;
        QTest::newRow("record") << "aiitems" << failure + "\n1 change waiting";
    }

    // A queue or a record that cannot be read says so and is read again at the timer's pace, also
    // with the timer stopped: the changes would otherwise wait unseen until the next local change.
    void unreadQueueIsShownAndTriedAgain()
    {
        QFETCH(QString, table);
        QFETCH(QString, shown);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        XAPrivateCloudSyncController &controller = fixture.controller;
        controller.enableAutoUpdate(200);
        controller.disableAutoUpdate();
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Call')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'T1')"));
        QVERIFY(run("alter table " + table + " rename to unreadable"));
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);

        controller.dispatchProcessNextPushRequest();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(controller.statusText(), shown);
        QTest::qWait(500);
        QVERIFY(fixture.service.requests.isEmpty());
        QCOMPARE(controller.statusText(), shown);

        QVERIFY(run("alter table unreadable rename to " + table));
        QTRY_COMPARE(fixture.service.requestsFor("task/update.php").size(), 1);
        QTRY_VERIFY(queue().isEmpty());
        QCOMPARE(controller.statusText(), QString());
    }

    // A change the service confirmed, or one whose record is gone here, that the queue does not let
    // go is not taken again and again at once, holding back the pull and the changes after it: the
    // cloud status says so, and it goes once the queue takes the removal.
    void changeKeptInTheQueueIsShown_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("recordHere"); // else deleted here: nothing to send for it
        QTest::newRow("confirmed by the service") << "UPDATE" << "aiitems" << true;
        QTest::newRow("record gone here") << "UPDATE" << "aiitems" << false;
        QTest::newRow("no script of the service takes it") << "DELETE" << "aicontexts" << false;
    }

    void changeKeptInTheQueueIsShown()
    {
        QFETCH(QString, action);
        QFETCH(QString, table);
        QFETCH(bool, recordHere);
        const int sends = recordHere ? 1 : 0;
        CloudTest::Fixture fixture;
        // The push taken again waits for its answer until the queue lets go: confirmed before,
        // it would be kept once more.
        int pushes = 0;
        fixture.service.setResponder([&pushes](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply = confirm(request);
            reply.held = ++pushes > 1;
            return reply;
        });
        XAPrivateCloudSyncController &controller = fixture.controller;
        controller.enableAutoUpdate(300);
        controller.disableAutoUpdate();
        if (recordHere)
            QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Call')"));
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values (?, ?, 'T1')", { action, table }));
        QVERIFY(run("create trigger keep_queue before delete on aisyncdispatch begin select raise(abort, 'locked'); end"));
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);

        controller.dispatchProcessNextPushRequest();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(controller.statusText(),
                 QStringLiteral("Sync failed: the sync queue could not be written - retrying\n1 change waiting"));
        if (recordHere) {
            // Sent again at the timer's pace, not at once.
            QTRY_COMPARE(fixture.service.requestsFor("task/update.php").size(), 2);
            const QList<CloudServiceDouble::Request> sent = fixture.service.requestsFor("task/update.php");
            QVERIFY2(sent.at(1).receivedAt - sent.at(0).receivedAt >= 250,
                     qPrintable(QString::number(sent.at(1).receivedAt - sent.at(0).receivedAt)));
        }

        QVERIFY(run("drop trigger keep_queue"));
        QCOMPARE(fixture.service.release("task/update.php"), recordHere);
        QTRY_VERIFY(queue().isEmpty());
        QCOMPARE(fixture.service.requestsFor("task/update.php").size(), 2 * sends);
        QTRY_COMPARE(controller.statusText(), QString());
    }

    void queueDrained_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("after a merge upload") << true << true;
        QTest::newRow("after plain changes") << false << false;
    }

    // A merge reaches the service table by table, contexts first and attachments last; once its
    // pushes are through, the stopped timer runs at 10 s. Plain pushes leave it stopped.
    void queueDrained()
    {
        QFETCH(bool, merge);
        QFETCH(bool, timerRuns);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone'), ('C2', 'Desk')"));
        QVERIFY(run("insert into aiprojects (uid, name) values ('P1', 'Plan')"));
        QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid) values ('PC1', 'P1', 'C1')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'P1', 'Call'), ('T2', 'P1', 'Mail')"));
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid) values ('IC1', 'T1', 'C1')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type) values ('A1', 'T1', 'http://x', 'URL')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        if (merge) {
            QVERIFY(controller.processCloudMergeList());
        } else {
            QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T2"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(queue().isEmpty(), 10000);
        QTRY_COMPARE(controller.isAutoUpdateActive(), timerRuns);
        if (!merge)
            return;
        QCOMPARE(controller.autoUpdateInterval(), 10000);
        const QStringList order = { "context/", "list/", "contextassignment/create_p", "task/",
                                    "contextassignment/create.php", "attachment/" };
        int last = 0;
        for (const QString &script : scriptsOf(fixture.service)) {
            int kind = -1;
            for (int i = 0; i < order.size(); ++i) {
                if (script.startsWith(order.at(i)))
                    kind = i;
            }
            QVERIFY2(kind >= last, qPrintable(script));
            last = kind;
        }
        QCOMPARE(fixture.service.requests.first().script, QStringLiteral("context/create.php"));
        QCOMPARE(fixture.service.requests.last().script, QStringLiteral("attachment/create.php"));
        QCOMPARE(fixture.service.requests.size(), 2 + TestDatabase::count("aiprojects") + 1 + 2 + 1 + 1);
    }
};

PLUMDECK_TEST_MAIN(TestCloudPush)
#include "tst_cloudpush.moc"
