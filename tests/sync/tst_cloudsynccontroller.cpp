/*
 * Tests the sync controller without any user interface: which settings make a usable account, when
 * status signals come, how the merge fills the push queue, what the clean-up calls leave behind,
 * and how requests look and fail. Settings and database are the shared state: setAccount() writes
 * the account that the controller reads when it checks, and queue() shows the changes waiting in
 * aisyncdispatch. init() leaves no account, so a test sets one itself or takes it from the
 * fixture, which joins a controller to a service double. An account changed after a check needs
 * reloadSyncConnection() to count.
 */
#include "cloudsyncfixture.h"
#include "logcapture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaprivatecloudsynccontroller.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QtTest>

namespace {
using CloudTest::queue;
using CloudTest::setAccount;
using TestDatabase::run;

void setValidAccount()
{
    // Sets all three values, because connectionCheck() shows that an account lacking any one of
    // them is not valid.
    setAccount(QString::fromLatin1(CloudTest::kToken), "cloud.example.org", QString::fromLatin1(CloudTest::kAccessUID));
}

QStringList uidsOf(const QString &table)
{
    // The table name is joined into the text since SQL cannot bind an identifier. The uids come
    // sorted, so callers sort what they compare with. A query that fails gives an empty list, as
    // next() then returns false.
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select uid from ") + table + QStringLiteral(" order by uid"));
    QStringList uids;
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

}

class TestCloudSyncController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate");
    }

    // The network manager is made for the first request: made with the controller, it started
    // the system's network scan (the bearer plugins, which ask the network daemons over D-Bus and
    // wait for them) at every start, with or without an account. First here, before any request.
    void noNetworkScanBeforeARequest()
    {
        // With a complete account the check below succeeds, which shows that it is decided from
        // the settings alone, without a request.
        setValidAccount();
        XAPrivateCloudSyncController controller;
        QVERIFY(controller.verifySyncConnection());
        // On Linux this file lists what is mapped into the process, loaded plugins included. A
        // plugin stays visible there once it is loaded, so an earlier request in the same process
        // would spoil the result.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // Looks for the plugin directory and not for a plugin name, so it does not matter which of
        // the bearer plugins was loaded.
        QVERIFY2(!maps.readAll().contains("/bearer/"), "a network plugin was loaded");
    }

    void connectionCheck_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("accessUID");
        QTest::addColumn<bool>("valid");

        QTest::newRow("complete") << "abc" << "cloud.example.org" << "AUID" << true;
        QTest::newRow("no token") << "" << "cloud.example.org" << "AUID" << false;
        // This word in the place of the token stands for an account that is switched off; the rest
        // of the row is complete and still does not make it valid.
        QTest::newRow("deactivated") << "deactivated" << "cloud.example.org" << "AUID" << false;
        QTest::newRow("no server") << "abc" << "" << "AUID" << false;
        QTest::newRow("no access uid") << "abc" << "cloud.example.org" << "" << false;
    }

    // The status signal tells a changed token, not a changed validity.
    void connectionCheck()
    {
        QFETCH(QString, token);
        QFETCH(QString, server);
        QFETCH(QString, accessUID);
        QFETCH(bool, valid);
        setAccount(token, server, accessUID);

        XAPrivateCloudSyncController controller;
        QSignalSpy changed(&controller, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged);
        QCOMPARE(controller.verifySyncConnection(), valid);
        // The first token seen counts as a change even if the account is not valid: "no server"
        // gives one signal and false, "no token" gives none.
        QCOMPARE(changed.count(), token.isEmpty() ? 0 : 1);
        QCOMPARE(controller.hasValidSyncConnection(), valid);
        // A repeated check finds the same token, so the answer stays and the signal count does not
        // grow.
        QCOMPARE(controller.verifySyncConnection(true), valid);
        QCOMPARE(changed.count(), token.isEmpty() ? 0 : 1);
    }

    void reloadPicksUpChangedSettings()
    {
        setAccount("A", "cloud.example.org", "AUID");
        XAPrivateCloudSyncController controller;
        QSignalSpy changed(&controller, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged);
        QVERIFY(controller.verifySyncConnection());
        QCOMPARE(changed.count(), 1);

        // Cached while the token is set: a removed server counts only after a reload.
        setAccount("A", "", "AUID");
        // Still true although the server is gone from the settings: the earlier result is used
        // until a reload.
        QVERIFY(controller.hasValidSyncConnection());
        QVERIFY(!controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 2); // same token: once, from the check

        setAccount("B", "cloud.example.org", "AUID");
        QVERIFY(controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 4); // new token: from the check and from the reload

        setAccount("", "", "");
        QVERIFY(!controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 5); // signed out: from the reload only
        // The token was empty at the reload and is empty now, so this check signals nothing and
        // the count stays at 5.
        QVERIFY(!controller.hasValidSyncConnection());
        QCOMPARE(changed.count(), 5);
    }

    void tokenIsNeverLogged()
    {
        setValidAccount();
        // Capturing starts before the controller exists, so that what it logs while being built is
        // covered too.
        LogCapture capture;
        {
            // The inner block destroys the controller while the log is still captured, so lines
            // written at its end count as well.
            XAPrivateCloudSyncController controller;
            QVERIFY(controller.verifySyncConnection());
            QVERIFY(controller.reloadSyncConnection());
            QVERIFY(controller.processCloudMergeList());
            setAccount("", "", "");
            QVERIFY(!controller.reloadSyncConnection());
        }
        // Shows that the capture works and the check did log something. Without it, the absence of
        // the token would also hold for an empty log.
        QVERIFY(capture.contains(QStringLiteral("TOKEN CHECK")));
        QVERIFY(!capture.contains(QString::fromLatin1(CloudTest::kToken)));
    }

    void failedRequestLogsNoToken_data()
    {
        // This word picks how the request fails: a reply with status 500, a port where nobody
        // listens, or a service that reads the request and stays silent.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        // The first line of the status text gives the reason in words of its own, the second the
        // number of queued changes, here the one for T1.
        QTest::newRow("server error") << "status" << "Sync failed: server answered 500 - retrying\n1 change waiting";
        QTest::newRow("no server") << "closed" << "Sync failed: no connection to the server - retrying\n1 change waiting";
        QTest::newRow("no answer") << "silence" << "Sync failed: no answer from the server - retrying\n1 change waiting";
    }

    // A failed request's error text holds the whole address, the token in its query: neither
    // the log nor the screen gets it.
    void failedRequestLogsNoToken()
    {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        CloudTest::Fixture fixture;
        CloudServiceDouble::Reply reply;
        // Set for all three rows but seen in one: a hanging reply sends no status, and in the
        // closed case the request goes to another port.
        reply.status = 500;
        reply.hang = failure == QLatin1String("silence");
        fixture.service.enqueue("task/update.php", reply);
        // Only where nothing answers: a 500 answered late on a loaded machine is still a 500.
        if (reply.hang)
            fixture.controller.setRequestTimeout(300);
        // The system hands out a free port, which is noted and then closed again, so a connection
        // to it is refused at once. The account has to be written while the server still listens,
        // as the port is known only then.
        if (failure == QLatin1String("closed")) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            setAccount(QString::fromLatin1(CloudTest::kToken), QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()),
                       QString::fromLatin1(CloudTest::kAccessUID));
            closed.close();
        }
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        QSignalSpy failed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        LogCapture capture;
        // The closed case changed the server after the fixture was made, so the controller has to
        // read the account again before it sends.
        QVERIFY(fixture.controller.reloadSyncConnection());
        QVERIFY(fixture.controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        QVERIFY(failed.wait(5000));
        QVERIFY(capture.contains(QStringLiteral("NETWORK ACCESS ERROR")));
        // The first piece is taken from the inside of the token, where percent-encoding changes
        // nothing, so it finds the token in plain and in encoded form. The second finds the query
        // that carries it.
        for (const char *secret : { "4f9c", "TOKEN=" })
            QVERIFY2(!capture.contains(QString::fromLatin1(secret)), secret);
        QCOMPARE(fixture.controller.statusText(), shown);
    }

    void autoUpdate_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("account") << true;
        QTest::newRow("no account") << false;
    }

    void autoUpdate()
    {
        QFETCH(bool, valid);
        if (valid)
            setValidAccount();
        LogCapture capture;
        XAPrivateCloudSyncController controller;
        controller.enableAutoUpdate(10000);
        QCOMPARE(controller.autoUpdateInterval(), 10000);
        // The interval is kept with or without an account, but only an account makes the update
        // active.
        QCOMPARE(controller.isAutoUpdateActive(), valid);
        // With an account a push step follows shortly; without one nothing is scheduled.
        const QString pushStep = QStringLiteral("dispatchProcessNextPushRequest");
        if (valid) {
            QTRY_VERIFY_WITH_TIMEOUT(capture.contains(pushStep), 2000);
        } else {
            // An event that must not come cannot be waited for, so a fixed time passes before the
            // log is searched.
            QTest::qWait(400);
            QVERIFY(!capture.contains(pushStep));
        }
        controller.disableAutoUpdate();
        QVERIFY(!controller.isAutoUpdateActive());
        // Switching off stops the updates and keeps the interval that was set.
        QCOMPARE(controller.autoUpdateInterval(), 10000);
    }

    void mergeQueuesEveryRowInOrder_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("account") << true;
        QTest::newRow("no account") << false;
    }

    void mergeQueuesEveryRowInOrder()
    {
        QFETCH(bool, valid);
        if (valid)
            setValidAccount();
        // This change was waiting before the merge. It has to stay first, with the merged rows
        // behind it, and it is all that is left when there is no account.
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'OLD')"));
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone'), ('C2', 'Office')"));
        // The rows cover deleted_flag 0 and 1 here and 0, 1 and 2 in the tasks, so a merge that
        // skipped any of these values would come up short below.
        QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('P1', 'Plan', 0), ('P2', 'Gone', 1)"));
        QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid) values ('PC1', 'P1', 'C1')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name, deleted_flag) values "
                    "('T1', 'P1', 'Call', 0), ('T2', 'P1', 'Deleted', 1), ('T3', 'P2', 'In trash', 2)"));
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid) values ('IC1', 'T1', 'C1')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type) values ('A1', 'T1', 'http://x', 'URL')"));

        XAPrivateCloudSyncController controller;
        QSignalSpy started(&controller, &XAPrivateCloudSyncController::cloudSyncStarted);
        QCOMPARE(controller.processCloudMergeList(), valid);
        // Without an account the merge returns false, announces no start and leaves the queue
        // alone.
        QCOMPARE(started.count(), valid ? 1 : 0);

        const QStringList rows = queue();
        QCOMPARE(rows.value(0), QStringLiteral("UPDATE:aiitems:OLD"));
        if (!valid) {
            QCOMPARE(rows.size(), 1);
            return;
        }
        // Table by table in the merge order, every row of each (soft-deleted and fixed rows too).
        const QStringList order = XAPrivateCloudSyncController::mergeTables();
        QCOMPARE(order.first(), QStringLiteral("aicontexts"));
        QCOMPARE(order.last(), QStringLiteral("aiattachments"));
        QHash<QString, QStringList> queued;
        // Holds the position of the last table seen, which may stay or rise but not fall. A table
        // that is not in the order gives -1 from indexOf(), which is below the starting 0 and so
        // fails too.
        int lastTable = 0;
        // Skips the first entry, the change that was queued before the merge.
        for (const QString &row : rows.mid(1)) {
            const QStringList parts = row.split(QLatin1Char(':'));
            QCOMPARE(parts.value(0), QStringLiteral("INSERT"));
            const int table = order.indexOf(parts.value(1));
            QVERIFY2(table >= lastTable, qPrintable(row));
            lastTable = table;
            queued[parts.value(1)] << parts.value(2);
        }
        for (const QString &table : order) {
            QStringList uids = queued.value(table);
            // The order of rows within one table is left open; sorting makes them comparable with
            // uidsOf().
            uids.sort();
            QCOMPARE(uids, uidsOf(table));
        }
        QVERIFY(queued.value("aiitems").contains("T2"));
        QVERIFY(queued.value("aiitems").contains("T3"));
        QVERIFY(queued.value("aiprojects").contains("GLOBAL INBOX"));
        QVERIFY(queued.value("aiprojects").contains("P2"));
        // One old change, two contexts, the projects, one project context, three tasks, one task
        // context and one attachment. The projects are counted from the table because the prepared
        // database brings rows of its own, such as the inbox.
        QCOMPARE(rows.size(), 1 + 2 + uidsOf("aiprojects").size() + 1 + 3 + 1 + 1);
    }

    // A failed queue row undoes the whole merge; the queue keeps what it had.
    void mergeIsAllOrNothing()
    {
        setValidAccount();
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'OLD')"));
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type) values ('A1', 'T1', 'http://x', 'URL')"));
        // Attachments come last in the merge order, so the row for C1 is already queued when this
        // trigger refuses. It has to disappear again, which works only if the whole merge is one
        // unit.
        QVERIFY(run("create trigger refuse_attachments before insert on aisyncdispatch "
                    "when new.tablename = 'aiattachments' begin select raise(abort, 'refused'); end"));

        XAPrivateCloudSyncController controller;
        QVERIFY(!controller.processCloudMergeList());
        QCOMPARE(queue(), QStringList { "UPDATE:aiitems:OLD" });

        QVERIFY(run("drop trigger refuse_attachments"));
        // The same controller is used again: a failed merge must not keep the next one from
        // running.
        QVERIFY(controller.processCloudMergeList());
        QCOMPARE(queue().last(), QStringLiteral("INSERT:aiattachments:A1"));
    }

    void uidListAcceptsOnlyMergeTables()
    {
        XAPrivateCloudSyncController controller;
        // Starts as true, so the false expected next must have been written by the call.
        bool ok = true;
        // This table has no rows here either, so the empty list alone would prove nothing; the
        // flag is what tells the refusal.
        QVERIFY(controller.uidListForTable(QStringLiteral("aisyncmembers"), &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone')"));
        QCOMPARE(controller.uidListForTable(QStringLiteral("aicontexts"), &ok), QStringList { "C1" });
        QVERIFY(ok);
    }

    void clearSyncBacklogEmptiesQueueThenReports()
    {
        for (int i = 0; i < 50; ++i)
            QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', ?)",
                        { QStringLiteral("T%1").arg(i) }));
        XAPrivateCloudSyncController controller;
        QStringList signalOrder;
        // Both signals write into one list, because two separate spies could count them but not
        // tell which came first.
        connect(&controller, &XAPrivateCloudSyncController::cloudSyncCompleted, this,
                [&signalOrder]() { signalOrder << QStringLiteral("completed"); });
        connect(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
                [&signalOrder]() { signalOrder << QStringLiteral("reload"); });
        // Watched a second time for the sake of wait(), which the plain connections do not offer.
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);

        QElapsedTimer clock;
        // Started before the call, so that the check further down can show that the report comes
        // with a delay and not from within the call.
        clock.start();
        QVERIFY(controller.clearSyncBacklog());
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch")), 0);
        // The queue is empty already when the call returns, while the signals are still to come
        // from the event loop.
        QVERIFY(signalOrder.isEmpty());
        QVERIFY(reload.wait(2000));
        QVERIFY(clock.elapsed() >= 150);
        QCOMPARE(signalOrder, (QStringList { "completed", "reload" }));
    }

    void resetSyncMemberAndLastSyncId()
    {
        QVERIFY(run("insert into aisyncmembers (uid, name, email, status) values "
                    "('M1', 'Ann', 'ann@example.org', 'ACCEPTED'), ('M2', 'Bo', 'bo@example.org', 'UNVERIFIED')"));
        QSettings().setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 42);
        XAPrivateCloudSyncController controller;
        QVERIFY(controller.resetSyncMember());
        controller.resetLastSyncId();
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncmembers")), 0);
        // Emptying the table writes no log entry, so the removal does not look like a change of
        // the members.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 0);
        QSettings settings;
        // The key is removed and not set to 0; a reader without a default then gets an invalid
        // value, which converts to 0.
        QVERIFY(!settings.contains(QStringLiteral("prefPrivateCloudLastSyncID")));
        QCOMPARE(settings.value(QStringLiteral("prefPrivateCloudLastSyncID")).toInt(), 0);
    }

    void removeSharedProjects_data()
    {
        QTest::addColumn<bool>("refuseS2");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sharedLeft");

        QTest::newRow("all removed") << false << true << QStringList();
        // The refused project keeps its tasks; the other one still goes.
        QTest::newRow("one refused") << true << false << QStringList { "S2" };
    }

    void removeSharedProjects()
    {
        QFETCH(bool, refuseS2);
        QFETCH(bool, ok);
        QFETCH(QStringList, sharedLeft);
        // A null and an empty informonprogress both mean an own project. Only the two with a value
        // in it may go.
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress) values ('OWN', 'Mine', null), "
                    "('OWN2', 'Mine too', ''), ('S1', 'Shared', 'a@example.org'), ('S2', 'Shared too', 'b@example.org')"));
        // S1 has two tasks, so removing a project has to take all of its tasks along, while those
        // of the own projects and the inbox stay.
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('o1', 'OWN', 'a'), ('o2', 'OWN2', 'b'), "
                    "('s1a', 'S1', 'c'), ('s1b', 'S1', 'd'), ('s2a', 'S2', 'e'), ('i1', 'GLOBAL INBOX', 'f')"));
        // Refuses the deletion of the project row itself. The task s2a has to survive that too, so
        // a project and its tasks go together or not at all, separately for each project.
        if (refuseS2)
            QVERIFY(run("create trigger keep_project before delete on aiprojects when old.uid = 'S2' "
                        "begin select raise(abort, 'refused'); end"));

        XAPrivateCloudSyncController controller;
        QCOMPARE(controller.removeSharedProjects(), ok);

        // The GLOBAL rows come with the prepared database and are no shared projects, so they
        // remain in both cases.
        QStringList projects = QStringList { "OWN", "OWN2", "GLOBAL INBOX", "GLOBAL DELETED", "GLOBAL COMPLETED" }
            + sharedLeft;
        projects.sort();
        QCOMPARE(uidsOf(QStringLiteral("aiprojects")), projects);
        QStringList tasks { "i1", "o1", "o2" };
        if (refuseS2)
            tasks << "s2a";
        tasks.sort();
        QCOMPARE(uidsOf(QStringLiteral("aiitems")), tasks);
        // The removal leaves neither a log entry nor a queue row, so the push has nothing of it to
        // carry to the service.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch")), 0);
    }

    void requestForm_data()
    {
        QTest::addColumn<CloudServiceDouble::Certificate>("certificate");
        QTest::newRow("https") << CloudServiceDouble::Certificate::Trusted;
        QTest::newRow("http without the SSL choice") << CloudServiceDouble::Certificate::None;
    }

    // A POST of the form type to the service path; token and access uid percent-encoded, so that
    // the service reads them back unchanged.
    void requestForm()
    {
        QFETCH(CloudServiceDouble::Certificate, certificate);
        // The certificate choice decides whether the service double speaks https or plain http;
        // the expected request is the same for both.
        CloudTest::Fixture fixture(certificate);
        if (certificate == CloudServiceDouble::Certificate::None)
            setAccount(QString::fromLatin1(CloudTest::kToken), fixture.service.server(),
                       QString::fromLatin1(CloudTest::kAccessUID), -1);
        fixture.service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 0, \"sharedupdates\": 0}");
        LogCapture capture;
        fixture.controller.checkCloudForUpdates();
        QTRY_COMPARE(fixture.service.requests.size(), 1);

        const CloudServiceDouble::Request request = fixture.service.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.script, QStringLiteral("updatecheck.php"));
        QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
        // All values travel in the query, even though the content type names a form body.
        QVERIFY(request.body.isEmpty());
        // Compared raw, because decoding would hide a wrong encoding. The token holds characters
        // that mean something in a query: an unencoded plus may be read as a space, and an
        // ampersand would end the value early.
        QVERIFY2(request.rawQuery.startsWith("TOKEN=tok%2B4f9c%2F1e%26private%3D&ACCESSUID=2024-01-05%2010%3A00%3A00.123%"
                                             "20%2B0100%2FDESKTOP%2Fhost&"),
                 request.rawQuery.constData());
        // The other half of the check: once decoded, both values equal the ones that were set.
        QCOMPARE(request.item("TOKEN"), QString::fromLatin1(CloudTest::kToken));
        QCOMPARE(request.item("ACCESSUID"), QString::fromLatin1(CloudTest::kAccessUID));
        QCOMPARE(request.item("VERSION"), QStringLiteral("4"));
        QCOMPARE(request.item("LASTID"), QStringLiteral("0"));
        // Neither the token nor the query that holds it reaches the log.
        QVERIFY(capture.contains(QStringLiteral("RETRIEVING")));
        QVERIFY(!capture.contains(QStringLiteral("4f9c")));
        QVERIFY(!capture.contains(QStringLiteral("TOKEN=")));
    }

    // A deactivated account sends nothing, whatever asks.
    void nothingSentWithoutAccount()
    {
        CloudTest::Fixture fixture;
        // The server stays the reachable one of the fixture, so a request that was sent after all
        // would arrive and be counted.
        setAccount(QStringLiteral("deactivated"), fixture.service.server(), QString::fromLatin1(CloudTest::kAccessUID));
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QVERIFY(!controller.hasValidSyncConnection());
        // An interval this short would come round many times during the wait below if the updates
        // were active.
        controller.enableAutoUpdate(10);
        // Returns true although nothing can be sent: the change is stored in the queue and waits
        // there for an account.
        QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        controller.dispatchProcessNextPushRequest();
        controller.checkCloudForUpdates();
        QVERIFY(!controller.processCloudMergeList());
        controller.checkForInvitations();
        controller.acceptInvitation("M1", "db");
        QTest::qWait(300);
        QVERIFY(fixture.service.requests.isEmpty());
        // Holds the one dispatched change and nothing from the merge, which was refused before it
        // queued the task a second time.
        QCOMPARE(queue(), QStringList { "UPDATE:aiitems:T1" });
    }

    void untrustedCertificateFails_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("code");
        // The update check gives up at the certificate error itself; the others fail the handshake.
        QTest::newRow("update check") << "check" << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("push") << "push" << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("invitation list") << "invitations" << int(QNetworkReply::SslHandshakeFailedError);
    }

    void untrustedCertificateFails()
    {
        QFETCH(QString, request);
        QFETCH(int, code);
        CloudTest::Fixture fixture(CloudServiceDouble::Certificate::Untrusted);
        // Every script has a good answer ready, so if a request got past the certificate, the test
        // would see it succeed and not fail for some other reason.
        fixture.service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 1, \"sharedupdates\": 0}");
        fixture.service.setReply("task/update.php", CloudTest::accepted());
        fixture.service.setReply("invitationlist.php", CloudTest::accepted());
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'Task')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        QSignalSpy listed(&controller, &XAPrivateCloudSyncController::invitationListUpdated);
        if (request == QLatin1String("check"))
            controller.checkCloudForUpdates();
        else if (request == QLatin1String("push"))
            QVERIFY(controller.dispatchSyncRequest("UPDATE", "aiitems", "T1"));
        else
            controller.checkForInvitations();

        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().first().toInt(), code);
        // Gives a second report of the same failure time to show up; one request must be reported
        // once.
        QTest::qWait(100);
        QCOMPARE(failed.count(), 1);
        QVERIFY(fixture.service.requests.isEmpty());
        QCOMPARE(listed.count(), 0);
        // The change was not delivered, so it has to remain queued for a later push.
        if (request == QLatin1String("push"))
            QCOMPARE(queue(), QStringList { "UPDATE:aiitems:T1" });
        if (request == QLatin1String("check")) {
            // The check is no longer busy: the next one is tried.
            controller.checkCloudForUpdates();
            QVERIFY(failed.wait(5000));
        }
    }

    // A service that never answers does not hold the check: the request times out and the next
    // check goes out.
    void silentServiceTimesOut()
    {
        CloudTest::Fixture fixture;
        // Silent until the check timed out: a check that times out before the service even
        // read it (a loaded machine) leaves no silence behind for the next one.
        bool silent = true;
        // The responder holds a reference to the flag, so changing the flag later changes the
        // replies to all requests read from then on.
        fixture.service.setResponder([&silent](const CloudServiceDouble::Request &) {
            CloudServiceDouble::Reply reply;
            reply.body = "{\"success\": true, \"updates\": 0}";
            reply.hang = silent;
            return reply;
        });
        // Short enough to end the silent check soon; it is raised again before the check that is
        // to be answered.
        fixture.controller.setRequestTimeout(300);
        QSignalSpy failed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        fixture.controller.checkCloudForUpdates();
        QVERIFY(failed.wait(5000));
        // The timeout cancels the request, so it is reported with the code for a cancelled
        // operation and not with a timeout code.
        QCOMPARE(failed.first().first().toInt(), int(QNetworkReply::OperationCanceledError));
        QVERIFY(!fixture.controller.statusText().isEmpty());
        silent = false;
        fixture.controller.setRequestTimeout(60000); // the default again: this check is answered
        fixture.controller.checkCloudForUpdates();
        // Gone through: the failure is no longer shown.
        QTRY_COMPARE(fixture.controller.statusText(), QString());
    }
};

PLUMDECK_TEST_MAIN(TestCloudSyncController)
#include "tst_cloudsynccontroller.moc"
