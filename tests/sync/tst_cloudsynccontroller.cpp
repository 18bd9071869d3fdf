#include "logcapture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaprivatecloudsynccontroller.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
using TestDatabase::run;


const char *const kToken = "tok-4f9c1e-private";

void setAccount(const QString &token, const QString &server, const QString &accessUID)
{
    QSettings settings;
    const QList<QPair<QString, QString>> keys = { { "prefPrivateCloudToken", token },
                                                  { "prefPrivateCloudServer", server },
                                                  { "prefPrivateCloudAccessUID", accessUID } };
    for (const auto &key : keys) {
        if (key.second.isEmpty())
            settings.remove(key.first);
        else
            settings.setValue(key.first, key.second);
    }
}

void setValidAccount()
{
    setAccount(QString::fromLatin1(kToken), "cloud.example.org", "2024-01-05 10:00:00.123 +0100/DESKTOP/host");
}

// "action:table:uid" of the queue, oldest first.
QStringList queue()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString() + QLatin1Char(':')
                + query.value(2).toString();
    return rows;
}

QStringList uidsOf(const QString &table)
{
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
        QSettings().clear();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("cloud")).isEmpty());
    }

    void connectionCheck_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("accessUID");
        QTest::addColumn<bool>("valid");

        QTest::newRow("complete") << "abc" << "cloud.example.org" << "AUID" << true;
        QTest::newRow("no token") << "" << "cloud.example.org" << "AUID" << false;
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
        QCOMPARE(changed.count(), token.isEmpty() ? 0 : 1);
        QCOMPARE(controller.hasValidSyncConnection(), valid);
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
        QVERIFY(controller.hasValidSyncConnection());
        QVERIFY(!controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 2); // same token: once, from the check

        setAccount("B", "cloud.example.org", "AUID");
        QVERIFY(controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 4); // new token: from the check and from the reload

        setAccount("", "", "");
        QVERIFY(!controller.reloadSyncConnection());
        QCOMPARE(changed.count(), 5); // signed out: from the reload only
        QVERIFY(!controller.hasValidSyncConnection());
        QCOMPARE(changed.count(), 5);
    }

    void tokenIsNeverLogged()
    {
        setValidAccount();
        LogCapture capture;
        {
            XAPrivateCloudSyncController controller;
            QVERIFY(controller.verifySyncConnection());
            QVERIFY(controller.reloadSyncConnection());
            QVERIFY(controller.processCloudMergeList());
            setAccount("", "", "");
            QVERIFY(!controller.reloadSyncConnection());
        }
        QVERIFY(capture.contains(QStringLiteral("TOKEN CHECK")));
        QVERIFY(!capture.contains(QString::fromLatin1(kToken)));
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
        QCOMPARE(controller.isAutoUpdateActive(), valid);
        // With an account a push step follows shortly; without one nothing is scheduled.
        const QString pushStep = QStringLiteral("dispatchProcessNextPushRequest");
        if (valid) {
            QTRY_VERIFY_WITH_TIMEOUT(capture.contains(pushStep), 2000);
        } else {
            QTest::qWait(400);
            QVERIFY(!capture.contains(pushStep));
        }
        controller.disableAutoUpdate();
        QVERIFY(!controller.isAutoUpdateActive());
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
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'OLD')"));
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone'), ('C2', 'Office')"));
        QVERIFY(run("insert into aiprojects (uid, name, deleted_flag) values ('P1', 'Plan', 0), ('P2', 'Gone', 1)"));
        QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid) values ('PC1', 'P1', 'C1')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name, deleted_flag) values "
                    "('T1', 'P1', 'Call', 0), ('T2', 'P1', 'Deleted', 1), ('T3', 'P2', 'In trash', 2)"));
        QVERIFY(run("insert into aiitemcontext (uid, itemuid, contextuid) values ('IC1', 'T1', 'C1')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type) values ('A1', 'T1', 'http://x', 'URL')"));

        XAPrivateCloudSyncController controller;
        QSignalSpy started(&controller, &XAPrivateCloudSyncController::cloudSyncStarted);
        QCOMPARE(controller.processCloudMergeList(), valid);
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
        int lastTable = 0;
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
            uids.sort();
            QCOMPARE(uids, uidsOf(table));
        }
        QVERIFY(queued.value("aiitems").contains("T2"));
        QVERIFY(queued.value("aiitems").contains("T3"));
        QVERIFY(queued.value("aiprojects").contains("GLOBAL INBOX"));
        QVERIFY(queued.value("aiprojects").contains("P2"));
        QCOMPARE(rows.size(), 1 + 2 + uidsOf("aiprojects").size() + 1 + 3 + 1 + 1);
    }

    // A failed queue row undoes the whole merge; the queue keeps what it had.
    void mergeIsAllOrNothing()
    {
        setValidAccount();
        QVERIFY(run("insert into aisyncdispatch (action, tablename, uid) values ('UPDATE', 'aiitems', 'OLD')"));
        QVERIFY(run("insert into aicontexts (uid, subject) values ('C1', 'Phone')"));
        QVERIFY(run("insert into aiattachments (uid, itemuid, link, att_type) values ('A1', 'T1', 'http://x', 'URL')"));
        QVERIFY(run("create trigger refuse_attachments before insert on aisyncdispatch "
                    "when new.tablename = 'aiattachments' begin select raise(abort, 'refused'); end"));

        XAPrivateCloudSyncController controller;
        QVERIFY(!controller.processCloudMergeList());
        QCOMPARE(queue(), QStringList { "UPDATE:aiitems:OLD" });

        QVERIFY(run("drop trigger refuse_attachments"));
        QVERIFY(controller.processCloudMergeList());
        QCOMPARE(queue().last(), QStringLiteral("INSERT:aiattachments:A1"));
    }

    void uidListAcceptsOnlyMergeTables()
    {
        XAPrivateCloudSyncController controller;
        bool ok = true;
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
        connect(&controller, &XAPrivateCloudSyncController::cloudSyncCompleted, this,
                [&signalOrder]() { signalOrder << QStringLiteral("completed"); });
        connect(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
                [&signalOrder]() { signalOrder << QStringLiteral("reload"); });
        QSignalSpy reload(&controller, &XAPrivateCloudSyncController::reloadAfterSyncCompleted);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(controller.clearSyncBacklog());
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch")), 0);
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
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 0);
        QSettings settings;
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
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress) values ('OWN', 'Mine', null), "
                    "('OWN2', 'Mine too', ''), ('S1', 'Shared', 'a@example.org'), ('S2', 'Shared too', 'b@example.org')"));
        QVERIFY(run("insert into aiitems (uid, aiprojects_uid, name) values ('o1', 'OWN', 'a'), ('o2', 'OWN2', 'b'), "
                    "('s1a', 'S1', 'c'), ('s1b', 'S1', 'd'), ('s2a', 'S2', 'e'), ('i1', 'GLOBAL INBOX', 'f')"));
        if (refuseS2)
            QVERIFY(run("create trigger keep_project before delete on aiprojects when old.uid = 'S2' "
                        "begin select raise(abort, 'refused'); end"));

        XAPrivateCloudSyncController controller;
        QCOMPARE(controller.removeSharedProjects(), ok);

        QStringList projects = QStringList { "OWN", "OWN2", "GLOBAL INBOX", "GLOBAL DELETED", "GLOBAL COMPLETED" }
            + sharedLeft;
        projects.sort();
        QCOMPARE(uidsOf(QStringLiteral("aiprojects")), projects);
        QStringList tasks { "i1", "o1", "o2" };
        if (refuseS2)
            tasks << "s2a";
        tasks.sort();
        QCOMPARE(uidsOf(QStringLiteral("aiitems")), tasks);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch")), 0);
    }
};

PLUMDECK_TEST_MAIN(TestCloudSyncController)
#include "tst_cloudsynccontroller.moc"
