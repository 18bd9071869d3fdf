/*
 * Drives the handler behind the sign-in and share pop-overs through its public calls and compares
 * what comes out: signals, message text, models, database rows, queued changes and the requests a
 * service double received. Before each test init() lays down one project of the user's own, one
 * with informonprogress set, and one member for each of two project uids. A test then builds the
 * fixture, the handler and a task model that carries the fixture's controller, in that order,
 * since the handler reaches the account through that model. Failure tests refuse a database read
 * or write, or script a bad service reply, and compare the message the user gets.
 */
#include "actionmodel.h"
#include "activitymodel.h"
#include "aicloudlogininspectorhandler.h"
#include "cloudsyncfixture.h"
#include "invitationmodel.h"
#include "membermodel.h"
#include "refusedread.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Sharing the shown list: which page the share pop-over shows for which list, invitations and
// removals of members as rows the cloud push carries, and the invitation and activity lists of the
// sign-in pop-over.
class TestCloudSharing : public QObject
{
    Q_OBJECT

    static ActionModel *inboxModel(XAPrivateCloudSyncController *controller, QObject *parent)
    {
        // The parent goes to the model, and the tests pass the handler, so the model is deleted
        // with it. The fixture is declared before the handler, so the controller outlives the
        // model that points to it.
        auto *model = new ActionModel(XADBHelper::masterDatabase(), QStringLiteral("GLOBAL INBOX"),
                                      ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1, 1,
                                      QString(), QString(), 0, 0, 0, 7, -1, -1, 0, false, parent);
        // The controller may be null: withoutController() uses that to get a task model with no
        // account behind it.
        model->setPrivateCloudSyncController(controller);
        return model;
    }

    static QStringList memberNames(QObject *model)
    {
        // A null model and a model of another type both end as an empty list, because qobject_cast
        // gives null for them. An empty result therefore does not prove that a member list exists;
        // sharePage() checks the pointer as well.
        QStringList names;
        auto *members = qobject_cast<MemberModel *>(model);
        for (int row = 0; members && row < members->rowCount(); ++row)
            names << members->index(row, MemberModel::NameColumn).data(Qt::EditRole).toString();
        return names;
    }

private slots:
    void init()
    {
        // A failed check in init() makes QtTest skip the test function, so a machine without the
        // needed tools reports this reason and not a row of odd follow-up failures.
        QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate");
        QVERIFY(TestDatabase::run("insert into aiprojects (uid, name) values ('P-OWN', 'Own')"));
        // The filled informonprogress is what marks a project as shared by somebody else:
        // sharePage() expects no member page for P-THEIRS, while P-OWN, without a value there,
        // gets one.
        QVERIFY(TestDatabase::run("insert into aiprojects (uid, name, informonprogress) values ('P-THEIRS', 'Theirs', 'db9')"));
        QVERIFY(TestDatabase::run("insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                  "values ('M-ANN', 'PROJECT;0', 'P-OWN', 'Ann', 'ann@example.org', 'ACCEPTED')"));
        // This member belongs to a different project uid. It shows that lists and removals go by
        // accessuid, and it counts in the total of three that invite() expects at its end.
        QVERIFY(TestDatabase::run("insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                  "values ('M-EVE', 'PROJECT;0', 'P-OTHER', 'Eve', 'eve@example.org', 'ACCEPTED')"));
    }

    void sharePage_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("members");
        const QString none = QStringLiteral("NON-SHAREABLE");
        QTest::newRow("signed out, own project") << false << "P-OWN" << 0 << "NOT-LOGGED-IN" << QStringList();
        QTest::newRow("signed out, inbox") << false << "GLOBAL INBOX" << 0 << "NOT-LOGGED-IN" << QStringList();
        // The table holds two members, but only the one whose accessuid is P-OWN may be listed.
        QTest::newRow("own project") << true << "P-OWN" << 0 << "MEMBERS" << QStringList { "Ann" };
        // P-NEW has no project row and no member. It still gets the member page, with a model that
        // exists and has no rows, which differs from the null model of the lists that cannot be
        // shared.
        QTest::newRow("new own project") << true << "P-NEW" << 0 << "MEMBERS" << QStringList();
        // The inbox uid is the same in every database: it names no one project on the service.
        QTest::newRow("inbox") << true << "GLOBAL INBOX" << 0 << none << QStringList();
        QTest::newRow("completed") << true << "GLOBAL COMPLETED" << 0 << none << QStringList();
        QTest::newRow("trash") << true << "GLOBAL DELETED" << 0 << none << QStringList();
        QTest::newRow("review view") << true << "INTERNAL REVIEW TODAY" << 0 << none << QStringList();
        QTest::newRow("shared by another user") << true << "P-THEIRS" << 0 << none << QStringList();
        // The one row with options other than 0. Its uid is empty too, so the options have to be
        // enough to keep the list off the member page.
        QTest::newRow("context list") << true << "" << 1 << none << QStringList();
    }

    void sharePage()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, uid);
        QFETCH(int, options);
        QFETCH(QString, page);
        QFETCH(QStringList, members);
        CloudTest::Fixture fixture;
        // The fixture brings a working account, so the signed-out rows clear it afterwards, and
        // before the handler makes its first check.
        if (!signedIn)
            CloudTest::setAccount(QString(), QString(), QString());
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        // The spies start after setModel(), so the counts below hold only what the refresh itself
        // emits.
        QSignalSpy pages(&handler, &AICloudLoginInspectorHandler::sharePickerShowPage);
        QSignalSpy modelChanged(&handler, &AICloudLoginInspectorHandler::memberModelChanged);

        handler.refreshMemberModelIfChanged(uid, options);

        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.first().first().toString(), page);
        QCOMPARE(modelChanged.count(), 1);
        // A model has to exist for the member page and for no other. For P-NEW this is the check
        // that matters, as its list of names is empty either way.
        QCOMPARE(handler.memberModel() != nullptr, page == QLatin1String("MEMBERS"));
        QCOMPARE(memberNames(handler.memberModel()), members);
        // The same list again changes nothing.
        handler.refreshMemberModelIfChanged(uid, options);
        QCOMPARE(pages.count(), 1);
    }

    // Without a task model, or with one that has no controller, nobody is signed in.
    void withoutController()
    {
        CloudTest::Fixture fixture;
        AICloudLoginInspectorHandler handler;
        QSignalSpy pages(&handler, &AICloudLoginInspectorHandler::sharePickerShowPage);
        // This call reports the page each time, also for the same list, which is why two calls
        // with equal arguments give two signals below. refreshMemberModelIfChanged() would stay
        // silent on a repeat.
        handler.setMemberModelNeedsRefreshWithType("P-OWN", 0);
        handler.setModel(inboxModel(nullptr, &handler));
        handler.setMemberModelNeedsRefreshWithType("P-OWN", 0);
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.at(0).first().toString(), QStringLiteral("NOT-LOGGED-IN"));
        QCOMPARE(pages.at(1).first().toString(), QStringLiteral("NOT-LOGGED-IN"));
        QVERIFY(!handler.memberModel());
        // The database does hold this address as a member of P-OWN, so the answer comes from there
        // being no controller, not from an empty table.
        QVERIFY(!handler.isCurrentProjectSharedForMember("ann@example.org"));
    }

    // One UNVERIFIED row, one logged and queued change, and the new member listed on the same page.
    void invite()
    {
        CloudTest::Fixture fixture;
        // The long delay holds back the push steps, so that the queued row is still there when
        // queue() is compared.
        fixture.controller.setStepDelay(600000);
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        handler.refreshMemberModelIfChanged("P-OWN", 0);
        // A QPointer turns null when its object is deleted, so the end of the old model can be
        // watched without touching freed memory.
        QPointer<QObject> before = handler.memberModel();
        QSignalSpy pages(&handler, &AICloudLoginInspectorHandler::sharePickerShowPage);

        // The apostrophe checks that the name reaches the row as data and does not break the SQL.
        // The last argument ends up in the access type: 1 gives PROJECT;1.
        handler.inviteButtonPressed("Bob O'Neil", "bob@example.org", 1);

        QCOMPARE(TestDatabase::count("aisyncmembers", "accessuid='P-OWN' and status='UNVERIFIED'"), 1);
        // Both members from init() are ACCEPTED, so the status alone finds the new row and its
        // generated uid.
        const QString uid = TestDatabase::value("select uid from aisyncmembers where status='UNVERIFIED'").toString();
        QCOMPARE(TestDatabase::value("select accesstype || '|' || name from aisyncmembers where uid=?", { uid }).toString(),
                 QStringLiteral("PROJECT;1|Bob O'Neil"));
        // The rows init() wrote by plain SQL left no log entry, so the single one is that of the
        // invitation.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aisyncmembers'"), 1);
        // A queue entry reads action, table and uid, joined by colons. The invitation has to be
        // there exactly once, under the uid of the stored row.
        QCOMPARE(CloudTest::queue(), QStringList { "INSERT:aisyncmembers:" + uid });
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.first().first().toString(), QStringLiteral("MEMBERS"));
        QCOMPARE(memberNames(handler.memberModel()), (QStringList { "Ann", "Bob O'Neil" }));
        // The address was stored in lower case, so this also checks that the comparison ignores
        // case.
        QVERIFY(handler.isCurrentProjectSharedForMember("BOB@example.org"));
        // The list the views held goes once they have let go of it.
        QVERIFY(before);
        // The old model was still alive right after the new one took its place, as the line before
        // shows. It is deleted later, from the event loop, which this macro keeps running while it
        // waits.
        QTRY_VERIFY(!before);

        // No invitation from a list that cannot be shared.
        handler.refreshMemberModelIfChanged("GLOBAL INBOX", 0);
        handler.inviteButtonPressed("Cid", "cid@example.org", 0);
        // Three rows are the two from init() and the one invited above; a fourth would mean that
        // the inbox took an invitation.
        QCOMPARE(TestDatabase::count("aisyncmembers"), 3);
    }

    void removeMember()
    {
        CloudTest::Fixture fixture;
        fixture.controller.setStepDelay(600000);
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        handler.refreshMemberModelIfChanged("P-OWN", 0);
        // A member of another list is not removed from this one.
        handler.removeMember("M-EVE");
        // Without a uid in the condition, the count catches a wrongly removed member of either
        // project.
        QCOMPARE(TestDatabase::count("aisyncmembers", "deleted_flag=1"), 0);
        handler.removeMember("M-ANN");
        // Removal keeps the row and sets deleted_flag to 1. That is why the log and the queue
        // below carry an UPDATE and not a DELETE.
        QCOMPARE(TestDatabase::count("aisyncmembers", "uid='M-ANN' and deleted_flag=1"), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and uid='M-ANN'"), 1);
        QCOMPARE(CloudTest::queue(), QStringList { "UPDATE:aisyncmembers:M-ANN" });
        // The flagged row still exists in the table, so the list and the membership question that
        // follows both have to leave it out.
        QCOMPARE(memberNames(handler.memberModel()), QStringList());
        QVERIFY(!handler.isCurrentProjectSharedForMember("ann@example.org"));
    }

    void sharingFailureIsShown_data()
    {
        // This word is used twice: it becomes the statement type in the trigger, and it picks
        // whether the test invites or removes.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("invitation") << "insert" << "The invitation could not be saved.";
        // A removal is an update of deleted_flag, so refusing updates is what makes it fail.
        QTest::newRow("removal") << "update" << "The member could not be removed.";
    }

    // A change of the members the database refused is said on the share pop-over: the list alone
    // does not tell. Nothing of it is queued.
    void sharingFailureIsShown()
    {
        QFETCH(QString, refused);
        QFETCH(QString, message);
        CloudTest::Fixture fixture;
        fixture.controller.setStepDelay(600000);
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        handler.refreshMemberModelIfChanged("P-OWN", 0);
        // The trigger comes after the list was loaded, so only the change itself fails.
        // raise(abort) undoes the refused statement and leaves the table as it was.
        QVERIFY(TestDatabase::run("create trigger refuse_member before " + refused
                                  + " on aisyncmembers begin select raise(abort, 'refused'); end"));
        // The second pass fails with the same text as the first. Its spy is new and starts at
        // zero, so a message that signalled only when its text differs would be caught here.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QSignalSpy shown(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
            if (refused == QLatin1String("insert"))
                handler.inviteButtonPressed("Bob", "bob@example.org", 0);
            else
                handler.removeMember("M-ANN");
            QCOMPARE(handler.baseLoginMessage(), message);
            QVERIFY(shown.count() >= 1);
        }
        // One name fits both cases: the refused invitation added nobody, and the refused removal
        // took nobody away.
        QCOMPARE(memberNames(handler.memberModel()), QStringList { "Ann" });
        QVERIFY(CloudTest::queue().isEmpty());
    }

    // A failed read of the members is no answer that the address is not invited yet: no second
    // invitation goes on it, and the pop-over says why none went.
    void inviteStopsOnUnreadSharing()
    {
        CloudTest::Fixture fixture;
        fixture.controller.setStepDelay(600000);
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        handler.refreshMemberModelIfChanged("P-OWN", 0);
        {
            // The refusal lasts as long as this object. The braces end it before the rows are
            // counted below, since that count reads the same table.
            const RefusedRead refused("aisyncmembers", "accesstype");
            // False here means "not known to be shared": the member is in the table. It is the
            // case in which an invitation based on this answer alone would be a duplicate.
            QVERIFY(!handler.isCurrentProjectSharedForMember("ann@example.org"));
            handler.inviteButtonPressed("Ann", "ann@example.org", 0);
        }
        QCOMPARE(handler.baseLoginMessage(),
                 QStringLiteral("Whether the member is invited already could not be read, so no invitation was sent."));
        QCOMPARE(TestDatabase::count("aisyncmembers", "email='ann@example.org'"), 1);
        QVERIFY(CloudTest::queue().isEmpty());
        QCOMPARE(memberNames(handler.memberModel()), QStringList { "Ann" });
    }

    // Members that could not be read are no short list passed off as everyone the project is shared
    // with: the pop-over says so, and a list read again in full shows them all.
    void unreadMembersAreShown()
    {
        CloudTest::Fixture fixture;
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        {
            // Here the refusal covers the first load of the list, and it is over before the second
            // one.
            const RefusedRead refused("aisyncmembers", "email");
            handler.refreshMemberModelIfChanged("P-OWN", 0);
        }
        QCOMPARE(memberNames(handler.memberModel()), QStringList());
        QCOMPARE(handler.baseLoginMessage(), QStringLiteral("The members could not be read, so the list may miss some of them."));
        // refreshMemberModelIfChanged() does nothing for a list it already shows, so the new read
        // is asked for with the call that refreshes regardless.
        handler.setMemberModelNeedsRefreshWithType("P-OWN", 0);
        QCOMPARE(memberNames(handler.memberModel()), QStringList { "Ann" });
    }

    // Each opening while signed in makes a new list that asks the service; signed out there is none.
    void invitations()
    {
        CloudTest::Fixture fixture;
        // The reply names the invitation by member uid and target database, M9 and db7, the same
        // pair that is passed back when it is answered.
        fixture.service.setReply("invitationlist.php", "{\"success\": true, \"list\": [{\"name\": \"Plan\", "
                                                       "\"aisyncmembers_uid\": \"M9\", \"targetdbname\": \"db7\", "
                                                       "\"status\": \"UNVERIFIED\"}]}");
        fixture.service.setReply("invitation/process.php", CloudTest::accepted());
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        QSignalSpy changed(&handler, &AICloudLoginInspectorHandler::invitationModelChanged);

        handler.setInvitationModelNeedsRefresh();
        QPointer<QObject> first = handler.invitationModel();
        handler.setInvitationModelNeedsRefresh();
        QPointer<QObject> second = handler.invitationModel();
        // Both pointers being set shows that the first model outlives the call that replaced it.
        // It also makes the comparison sound: two living objects cannot share an address.
        QVERIFY(first && second && first != second);
        QTRY_VERIFY(!first);
        QTRY_COMPARE(handler.currentInvitationModel()->rowCount(), 1);
        QVERIFY(changed.count() >= 2);

        // An answer goes to the service, and the list is asked for again.
        const int lists = fixture.service.requestsFor("invitationlist.php").size();
        handler.acceptInvitation("M9", "db7");
        QTRY_COMPARE(fixture.service.requestsFor("invitation/process.php").size(), 1);
        QCOMPARE(CloudTest::bodyOf(fixture.service.requestsFor("invitation/process.php").first()).value("actionType").toString(),
                 QStringLiteral("ACCEPT"));
        QTRY_COMPARE(fixture.service.requestsFor("invitationlist.php").size(), lists + 1);
        QTRY_COMPARE(handler.currentInvitationModel()->rowCount(), 1);

        CloudTest::setAccount(QString(), QString(), QString());
        // Changing the settings is not enough, as the controller keeps what it checked before; the
        // reload makes it read the emptied account.
        fixture.controller.reloadSyncConnection();
        handler.setInvitationModelNeedsRefresh();
        QVERIFY(!handler.invitationModel());
        QTRY_VERIFY(!second);
        // Answering while signed out, with no invitation model left, only has to return; nothing
        // is compared after it.
        handler.declineInvitation("M9", "db7");
    }

    void invitationAnswerNotTaken_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        // A reason in the reply follows the sentence after a colon. Without one the sentence ends
        // with a full stop, and an HTTP error puts the status code in the place of the reason.
        QTest::newRow("refused with a reason") << 200 << QByteArray("{\"success\": false, \"reason\": \"invitation withdrawn\"}")
                                               << "The invitation could not be answered: invitation withdrawn";
        QTest::newRow("refused") << 200 << QByteArray("{\"success\": false}") << "The invitation could not be answered.";
        QTest::newRow("server error") << 500 << QByteArray()
                                      << "The invitation could not be answered: server answered 500";
    }

    // An answer the service did not take is said on the pop-over, also the same one twice: the
    // list fetched again would show the invitation as if it had not been answered.
    void invitationAnswerNotTaken()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        CloudTest::Fixture fixture;
        // The list itself succeeds and is empty, so a message seen below can come only from the
        // answer.
        fixture.service.setReply("invitationlist.php", "{\"success\": true, \"list\": []}");
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        handler.setInvitationModelNeedsRefresh();
        // Counting starts at 1 because the number of the attempt is also the number of answer
        // requests the service must have seen by then.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            CloudServiceDouble::Reply answer;
            answer.status = status;
            answer.body = reply;
            fixture.service.enqueue("invitation/process.php", answer);
            // A new spy per pass proves that the second, equal message is signalled again, not
            // just left over from the first.
            QSignalSpy shown(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
            handler.acceptInvitation("M9", "db7");
            QTRY_COMPARE(fixture.service.requestsFor("invitation/process.php").size(), attempt);
            QTRY_VERIFY(shown.count() >= 1);
            QCOMPARE(handler.baseLoginMessage(), message);
        }
    }

    void invitationListNotLoaded_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("answer"); // the reply to an answer given first; empty: none given
        QTest::addColumn<QString>("message");  // empty: none
        const QString notLoaded = QStringLiteral("The invitations could not be loaded");
        // This arrives with status 200, so the status cannot tell it from a real answer; the body,
        // which is no JSON, has to.
        const QByteArray portal = "<html>Sign in to the network</html>";
        QTest::newRow("no invitations") << 200 << QByteArray("{\"success\": true, \"list\": []}") << QByteArray() << QString();
        // A success without a list counts as an empty list, not as a failure, so no message is
        // expected.
        QTest::newRow("no list") << 200 << QByteArray("{\"success\": true}") << QByteArray() << QString();
        QTest::newRow("refused") << 200 << QByteArray("{\"success\": false}") << QByteArray() << notLoaded + ".";
        QTest::newRow("refused with a reason") << 200 << QByteArray("{\"success\": false, \"reason\": \"account locked\"}")
                                               << QByteArray() << notLoaded + ": account locked";
        QTest::newRow("server error") << 503 << QByteArray() << QByteArray() << notLoaded + ": server answered 503";
        QTest::newRow("not the service") << 200 << portal << QByteArray()
                                         << notLoaded + ": the reply was not from the cloud service";
        // Both failures have to be readable at once: the sentence about the answer comes first,
        // then a space and the one about the list.
        QTest::newRow("answer and list refused")
            << 200 << QByteArray("{\"success\": false}") << QByteArray("{\"success\": false}")
            << "The invitation could not be answered. " + notLoaded + ".";
        QTest::newRow("answer and list not from the service")
            << 200 << portal << portal
            << "The invitation could not be answered: the reply was not from the cloud service. " + notLoaded
                   + ": the reply was not from the cloud service";
    }

    // A list the service did not give is said on the pop-over, or it would show as if nobody had
    // invited the user; an empty list it gave is not. A failed answer is not hidden by the list after it.
    void invitationListNotLoaded()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        CloudTest::Fixture fixture;
        CloudServiceDouble::Reply list;
        list.status = status;
        list.body = reply;
        // The reply has to be in place before the refresh below, which is what sends the request
        // for the list.
        fixture.service.enqueue("invitationlist.php", list);
        AICloudLoginInspectorHandler handler;
        handler.setModel(inboxModel(&fixture.controller, &handler));
        QSignalSpy listed(&handler, &AICloudLoginInspectorHandler::invitationModelChanged);
        QSignalSpy shown(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        handler.setInvitationModelNeedsRefresh();
        if (!answer.isEmpty()) {
            fixture.service.setReply("invitation/process.php", answer);
            // Waits until the first list has failed before answering. Otherwise the two requests
            // would overlap, and the second list request could not be told to follow from the
            // answer.
            QTRY_VERIFY(!handler.baseLoginMessage().isEmpty());
            handler.acceptInvitation("M9", "db7");
            QTRY_COMPARE(fixture.service.requestsFor("invitationlist.php").size(), 2);
        }
        if (message.isEmpty()) {
            QTRY_VERIFY(listed.count() >= 1);
            QCOMPARE(shown.count(), 0);
        } else {
            QTRY_COMPARE(handler.baseLoginMessage(), message);
        }
        // None of the replies holds an invitation, so the list is empty in every row, and only the
        // message tells the cases apart.
        QCOMPARE(handler.currentInvitationModel()->rowCount(), 0);
    }

    void activity()
    {
        // There is no fixture and no task model here: the activity list is read from the local
        // database, and the handler has a model for it from the start.
        AICloudLoginInspectorHandler handler;
        QVERIFY(handler.activityModel());
        QSignalSpy changed(&handler, &AICloudLoginInspectorHandler::activityModelChanged);
        // The markup in the name has to come back as it was typed. The log entry holds only the
        // uid T1, so the name is looked up from the task.
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', 'Write <b>report</b>')"));
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) "
                                  "values ('INSERT', 'aiitems', 'T1', '2024-02-03 04:05:06 +0000')"));
        handler.setActivityModelNeedsRefresh();
        QVERIFY(changed.count() >= 1);
        QCOMPARE(handler.currentActivityModel()->rowCount(), 1);
        QCOMPARE(handler.currentActivityModel()->index(0, 0).data(Qt::DisplayRole).toString(),
                 QStringLiteral("Write <b>report</b>"));
    }

    // An activity list that could not be read says so on the pop-over: empty, it would pass for
    // no activity at all.
    void activityNotReadIsShown()
    {
        AICloudLoginInspectorHandler handler;
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) "
                                  "values ('INSERT', 'aiitems', 'T1', '2024-02-03 04:05:06 +0000')"));
        // With the table renamed, the read fails as a real SQL error. It is renamed back before
        // the checks, so that the next refresh finds the entry.
        QVERIFY(TestDatabase::run("alter table aisynclog rename to unreadable"));
        handler.setActivityModelNeedsRefresh();
        QVERIFY(TestDatabase::run("alter table unreadable rename to aisynclog"));
        QCOMPARE(handler.currentActivityModel()->rowCount(), 0);
        QCOMPARE(handler.baseLoginMessage(), QStringLiteral("The recent activity could not be read."));

        // Cleared by hand, so that the last check sees only what the second refresh sets, and not
        // the message of the first.
        handler.setBaseLoginMessage(QString());
        handler.setActivityModelNeedsRefresh();
        // No task T1 was inserted in this test, and the log entry still makes a row.
        QCOMPARE(handler.currentActivityModel()->rowCount(), 1);
        QCOMPARE(handler.baseLoginMessage(), QString());
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in the source file
// itself and not in a header.
PLUMDECK_TEST_MAIN(TestCloudSharing)
#include "tst_cloudsharing.moc"
