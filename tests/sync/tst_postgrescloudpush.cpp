#include "cloudsyncfixture.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using TestDatabase::run;

// The service accepts every push and names the change it applied.
CloudServiceDouble::Reply confirm(const CloudServiceDouble::Request &request)
{
    const QVariantMap body = CloudTest::bodyOf(request);
    CloudServiceDouble::Reply reply;
    reply.body = CloudTest::json({ { "success", true },
                                   { "action", "UPDATE" },
                                   { "table", body.value("table") },
                                   { "uid", body.value("uid") } });
    return reply;
}
}

// What the cloud receives from a library on a real PostgreSQL server (started by scripts/test).
class TestPostgresCloudPush : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        if (!CloudServiceDouble::certificatesAvailable())
            QSKIP("no openssl tool for the test certificate");
        CloudServiceDouble::trustTestCertificate();
    }

    void init()
    {
        QSettings().clear();
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
    }

    void characterColumnsWithoutPadding_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a task's empty type") << "aiitems" << "insert into aiitems (uid, name, type) values ('X', 'Copied', '')"
                                             << "type" << "";
        QTest::newRow("a task's type") << "aiitems" << "insert into aiitems (uid, name, type) values ('X', 'Typed', 'H')"
                                       << "type" << "H";
        QTest::newRow("a shared project's publish flag")
            << "aiprojects"
            << "insert into aiprojects (uid, name, informonprogress, publish_flag) values ('X', 'Shared', 'a@example.com', '1')"
            << "publish_flag" << "1";
        QTest::newRow("a plain context assignment")
            << "aiitemcontext" << "insert into aiitemcontext (uid, itemuid, contextuid, type) values ('X', 'T', 'C', '')"
            << "type" << "";
    }

    // The server pads its character(n) columns with blanks; they are no part of the value, and a
    // partner on a file took a blank type for a header row, a padded flag for a member's.
    void characterColumnsWithoutPadding()
    {
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, column);
        QFETCH(QString, expected);
        CloudTest::Fixture fixture;
        fixture.service.setResponder(confirm);
        QVERIFY(run(insert));
        QSignalSpy completed(&fixture.controller, &XAPrivateCloudSyncController::cloudSyncCompleted);
        QVERIFY(fixture.controller.dispatchSyncRequest("INSERT", table, "X"));
        QVERIFY(completed.wait(5000));
        QCOMPARE(fixture.service.requests.size(), 1);
        const QVariantMap body = CloudTest::bodyOf(fixture.service.requests.first());
        QCOMPARE(body.value("uid").toString(), QStringLiteral("X"));
        QCOMPARE(body.value(column).toString(), expected);
    }

    // The set-aside keys of rows no longer queued are forgotten (compared as text, "05" is no
    // queued 5); the records left are counted once each, every other queued row is waiting.
    void setAsideAndWaitingCounts()
    {
        CloudTest::Fixture fixture;
        fixture.service.setResponder(CloudTest::unavailable);
        QVERIFY(run("insert into aiitems (uid, name) values ('T1', 'a'), ('T2', 'b'), ('T3', 'c')"));
        QVERIFY(run("insert into aisyncdispatch (id, action, tablename, uid) values (1, 'UPDATE', 'aiitems', 'T1'), "
                    "(2, 'UPDATE', 'aiitems', 'T2'), (3, 'UPDATE', 'aiitems', 'T3'), (5, 'UPDATE', 'aiitems', 'T1')"));
        QVERIFY(run("insert into aiconfig (ckey, value) values ('cloudsync.other', 'kept'), ('cloudsync.setaside.1', 'refused'), "
                    "('cloudsync.setaside.5', 'refused'), ('cloudsync.setaside.6', 'refused'), ('cloudsync.setaside.05', 'refused')"));
        XAPrivateCloudSyncController &controller = fixture.controller;
        QCOMPARE(controller.setAsideCount(), 1);
        QCOMPARE(TestDatabase::count("aiconfig", "ckey like 'cloudsync.%'"), 3);
        QCOMPARE(TestDatabase::count("aiconfig", "ckey in ('cloudsync.other', 'cloudsync.setaside.1', 'cloudsync.setaside.5')"), 3);
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.dispatchProcessNextPushRequest();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY2(controller.statusText().split('\n').contains(QStringLiteral("2 changes waiting")),
                 qPrintable(controller.statusText()));
    }
};

PLUMDECK_TEST_MAIN(TestPostgresCloudPush)
#include "tst_postgrescloudpush.moc"
