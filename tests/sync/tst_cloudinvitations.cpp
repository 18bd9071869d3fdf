#include "cloudsyncfixture.h"
#include "testenvironment.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

class TestCloudInvitations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, and a failure here keeps that row's test body from
    // running.
    void init() { QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate"); }

    void answer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("accept") << "ACCEPT" << CloudTest::accepted();
        QTest::newRow("decline") << "DECLINE" << CloudTest::accepted();
        QTest::newRow("remove") << "REMOVE" << CloudTest::accepted();
        // Refused or not: the list is fetched again and shows the service's state.
        QTest::newRow("accept refused") << "ACCEPT" << QByteArray("{\"success\": false}");
    }

    void answer()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, reply);
        CloudTest::Fixture fixture;
        fixture.service.setReply("invitation/process.php", reply);
        XAPrivateCloudSyncController &controller = fixture.controller;
        // The spy has to exist before the call, since it records only what is emitted after its
        // construction.
        QSignalSpy changed(&controller, &XAPrivateCloudSyncController::invitationListChanged);
        if (action == QLatin1String("ACCEPT"))
            controller.acceptInvitation("2024-01-05 10:00:00.123 +0000/ann's", "db_owner7");
        else if (action == QLatin1String("DECLINE"))
            controller.declineInvitation("2024-01-05 10:00:00.123 +0000/ann's", "db_owner7");
        else
            controller.removeInvitation("2024-01-05 10:00:00.123 +0000/ann's", "db_owner7");
        QVERIFY(changed.wait(5000));

        // Checked as soon as the signal arrives: by then the answer itself must be the sole
        // request sent.
        QCOMPARE(fixture.service.requests.size(), 1);
        const CloudServiceDouble::Request request = fixture.service.requests.first();
        QCOMPARE(request.script, QStringLiteral("invitation/process.php"));
        QCOMPARE(request.item("ACTION"), QStringLiteral("PROCESS"));
        // The comparison is exact, so key order, four-space indentation and the final newline all
        // count. The slash, plus sign and apostrophe in the UID must arrive unescaped.
        QCOMPARE(request.body, "{\n    \"actionDBName\": \"db_owner7\",\n    \"actionType\": \"" + action.toLatin1()
                     + "\",\n    \"actionUID\": \"2024-01-05 10:00:00.123 +0000/ann's\"\n}\n");
    }

    void list_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<int>("failure");

        const QByteArray invitations = "{\"success\":true,\"list\":[{\"aisyncmembers_uid\":\"M1\",\"name\":\"Ann \\u00e9\"}]}";
        // A failure of -1 means that no cloudSyncFailed is expected; other values are the error
        // code it must carry.
        QTest::newRow("accepted") << 200 << invitations << true << -1;
        QTest::newRow("refused") << 200 << QByteArray("{\"success\":false}") << false << -1;
        // Qt has no dedicated error code for 502, so it reports UnknownServerError.
        QTest::newRow("server error") << 502 << QByteArray() << false << int(QNetworkReply::UnknownServerError);
    }

    // The list reaches the invitation model byte for byte, and only when the service accepted.
    void list()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, updated);
        QFETCH(int, failure);
        CloudTest::Fixture fixture;
        CloudServiceDouble::Reply reply;
        reply.status = status;
        reply.body = body;
        fixture.service.enqueue("invitationlist.php", reply);
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy listed(&controller, &XAPrivateCloudSyncController::invitationListUpdated);
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.checkForInvitations();
        QTRY_COMPARE(fixture.service.requests.size(), 1);
        if (updated)
            QTRY_COMPARE(listed.count(), 1);
        if (failure >= 0)
            QTRY_COMPARE(failed.count(), 1);
        // A refused list emits neither signal, so there is nothing to wait for; this pause gives
        // an unwanted or repeated signal time to show up before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(fixture.service.requests.first().script, QStringLiteral("invitationlist.php"));
        QCOMPARE(listed.count(), updated ? 1 : 0);
        if (updated)
            QCOMPARE(listed.first().first().toByteArray(), body);
        QCOMPARE(failed.count(), failure < 0 ? 0 : 1);
        if (failure >= 0)
            QCOMPARE(failed.first().first().toInt(), failure);
    }

    // Asked again while a list is on its way: only the newest list arrives, once.
    void newestListWins()
    {
        CloudTest::Fixture fixture;
        CloudServiceDouble::Reply older;
        older.body = "{\"success\":true,\"list\":[\"older\"]}";
        // Answered once the newer list was asked for.
        older.held = true;
        fixture.service.enqueue("invitationlist.php", older);
        fixture.service.enqueue("invitationlist.php", { "{\"success\":true,\"list\":[\"newer\"]}" });
        XAPrivateCloudSyncController &controller = fixture.controller;
        QSignalSpy listed(&controller, &XAPrivateCloudSyncController::invitationListUpdated);
        QSignalSpy failed(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
        controller.checkForInvitations();
        // The first request must have reached the service before the second call, so that the held
        // reply is tied to the older request.
        QTRY_COMPARE(fixture.service.requests.size(), 1);
        controller.checkForInvitations();
        QTRY_COMPARE(fixture.service.requests.size(), 2);
        QVERIFY(fixture.service.release("invitationlist.php"));
        QTRY_COMPARE(listed.count(), 1);
        // The newer list alone satisfies the wait above, so the released older reply gets time to
        // arrive and, if wrongly delivered, to raise the count to 2.
        QTest::qWait(400);
        QCOMPARE(listed.count(), 1);
        QCOMPARE(listed.first().first().toByteArray(), QByteArray("{\"success\":true,\"list\":[\"newer\"]}"));
        // Superseding the older request must not be reported as a sync failure either.
        QCOMPARE(failed.count(), 0);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after the
// definition, or the build fails.
PLUMDECK_TEST_MAIN(TestCloudInvitations)
#include "tst_cloudinvitations.moc"
