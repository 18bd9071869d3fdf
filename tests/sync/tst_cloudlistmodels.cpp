/*
 * Seeds a fresh database or a canned JSON reply, builds one of three item models on it, and
 * compares what the model's roles show with what the tables hold. The member model loads in its
 * constructor, so its rows are inserted before the model is made; the activity model stays empty
 * until reloadItems is called; the invitation model takes whole replies. Reads go through role
 * names by way of column and roleValue, and writes are checked with SQL against aisyncmembers,
 * aisynclog and the push queue. Settings and database start anew for each data row, so no test may
 * count on rows of another.
 */
#include "activitymodel.h"
#include "cloudsyncfixture.h"
#include "invitationmodel.h"
#include "membermodel.h"
#include "testenvironment.h"
#include "timezoneguard.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

// The three lists of the cloud pop-overs: the members of a shared project (aisyncmembers), the
// invitations of the account (the service's list) and the recent task activity (the change log).
class TestCloudListModels : public QObject
{
    Q_OBJECT

    static void addMember(const QString &uid, const QString &accesstype, const QString &accessuid, const QString &name,
                          const QString &email, int deleted = 0)
    {
        // QVERIFY leaves just this helper: after a failed insert the test is marked failed, but
        // the caller goes on without the row, so a later comparison may fail as well.
        QVERIFY(TestDatabase::run(QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, "
                                                 "status, deleted_flag) values (?, ?, ?, ?, ?, 'ACCEPTED', ?)"),
                                  { uid, accesstype, accessuid, name, email, deleted }));
    }

    // Collects one role over the top-level rows in model order. The role number is looked up by
    // name, so the tests do not depend on numbering, and a name the model does not know gives -1.
    // Values become text, so a missing value and an empty one look the same here.
    static QStringList column(const QAbstractItemModel &model, const QByteArray &role)
    {
        const int number = model.roleNames().key(role, -1);
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.index(row, 0).data(number).toString();
        return values;
    }

    // Keeps the QVariant as it is, so that two models can be compared by value without first
    // turning both into text.
    static QVariant roleValue(const QAbstractItemModel &model, int row, const QByteArray &role)
    {
        return model.index(row, 0).data(model.roleNames().key(role, -1));
    }

private slots:
    void init()
    {
        // Settings are stored outside the database, so a fresh database alone would still let
        // values written by an earlier test through.
        QSettings().clear();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("cloudlists")).isEmpty());
    }

    // Kind, project, order by name; the member type is the text after the kind; deleted rows and
    // the other kind stay out.
    void membersLoad_data()
    {
        // The seeded rows are the same for each case; only the filter (options and uid) differs.
        // The expected lists are in display order, and names and types belong together by
        // position: Ann has type 1, Cid 0, and bob none.
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("types");
        // SQLite compares names by their bytes: capitals first.
        QTest::newRow("project members") << 0 << "P1" << QStringList { "Ann", "Cid", "bob" }
                                         << QStringList { "1", "0", "" };
        QTest::newRow("context members") << 1 << "P1" << QStringList { "Dee" } << QStringList { "0" };
        // A project without members, and an empty uid, must give an empty list and not fall back
        // to the members of other projects.
        QTest::newRow("unknown uid") << 0 << "P9" << QStringList() << QStringList();
        QTest::newRow("empty uid") << 0 << "" << QStringList() << QStringList();
        // A value other than 0 selects the context members, so 7 gives the same single row as 1.
        QTest::newRow("other options read as contexts") << 7 << "P1" << QStringList { "Dee" } << QStringList { "0" };
        // A row shows one line: a long pulled name or address is kept to what can show.
        QTest::newRow("long texts") << 0 << "P3" << QStringList { QString(200, 'n') } << QStringList { "0" };
    }

    void membersLoad()
    {
        QFETCH(int, options);
        QFETCH(QString, uid);
        QFETCH(QStringList, names);
        QFETCH(QStringList, types);
        // Inserted out of name order (Cid, Ann, bob), so the expected order can only come from the
        // model's own sorting.
        addMember("M3", "PROJECT;0", "P1", "Cid", "cid@example.org");
        // Only the second part of the access type is the member type: PROJECT;1;later gives 1, and
        // the bare PROJECT of bob below gives an empty text.
        addMember("M1", "PROJECT;1;later", "P1", "Ann", "ann@example.org");
        addMember("M2", "PROJECT", "P1", "bob", "bob@example.org");
        // Aaron would sort before Ann, so a deleted row that slipped through would show at the
        // top.
        addMember("M4", "PROJECT;0", "P1", "Aaron", "aaron@example.org", 1);
        addMember("M5", "CONTEXT;0", "P1", "Dee", "dee@example.org");
        addMember("M6", "PROJECT;0", "P2", "Eve", "eve@example.org");
        // Both texts have 100000 characters; the model is expected to show exactly 200 of the name
        // and at most 200 of the address.
        addMember("M7", "PROJECT;0", "P3", QString(100000, 'n'), QString(100000, 'e'));

        // Built after the inserts because the constructor does the loading; rows added from here
        // on would not be seen.
        MemberModel model(XADBHelper::masterDatabase(), uid, options);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(model, "name"), names);
        QCOMPARE(column(model, "membertype"), types);
        for (int row = 0; row < model.rowCount(); ++row) {
            // Column 4 shows the name. Its display text and the name role must agree, whichever of
            // the two a view or delegate reads.
            QCOMPARE(model.index(row, 4).data(Qt::DisplayRole), roleValue(model, row, "name"));
            QCOMPARE(roleValue(model, row, "accesstype").toString(), options == 0 ? "PROJECT" : "CONTEXT");
            QVERIFY(roleValue(model, row, "email").toString().size() <= 200);
        }
    }

    // An invitation is a loaded row like any other: the same role answers before and after a
    // reload, the row and its change go into one transaction, and quotes arrive intact.
    void memberAppend()
    {
        CloudTest::setAccount(QString(), QString(), QString());
        // Declared before the model, so it is destroyed after it: the model is handed the
        // controller's address.
        XAPrivateCloudSyncController controller;
        MemberModel model(XADBHelper::masterDatabase(), "P1", MemberModel::ProjectMembers);
        model.setPrivateCloudSyncController(&controller);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Attached after the initial load, so the count covers the append alone.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // The member type passed last ends up behind the kind: 1 is stored as PROJECT;1. A new
        // invitation starts as UNVERIFIED, and the call returns the uid of the new row, which the
        // queries below use to find it.
        const QString uid = model.appendRowAsSibling(QModelIndex(), "P1", "O'Neil", "o'neil@example.org", false, 1);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(TestDatabase::value("select accesstype || '|' || status || '|' || name || '|' || email "
                                     "from aisyncmembers where uid=?", { uid })
                     .toString(),
                 QStringLiteral("PROJECT;1|UNVERIFIED|O'Neil|o'neil@example.org"));
        // One append leaves one row in the change log and one entry in the push queue, both under
        // the uid of the member.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aisyncmembers' and uid=?", { uid }), 1);
        QCOMPARE(CloudTest::queue(), QStringList { "INSERT:aisyncmembers:" + uid });

        // This second model reads the row back from the database, while the first one filled it in
        // memory during the append. Comparing them role by role shows a value that one of the two
        // paths fills differently.
        MemberModel reloaded(XADBHelper::masterDatabase(), "P1", MemberModel::ProjectMembers);
        QCOMPARE(reloaded.rowCount(), 1);
        for (const QByteArray role : { "uid", "name", "email", "accesstype", "accessuid", "status", "membertype" })
            QCOMPARE(roleValue(model, 0, role), roleValue(reloaded, 0, role));

        // Name, e-mail and member type edits write through, with a change each.
        QVERIFY(model.setData(model.index(0, MemberModel::NameColumn), "Ann's"));
        QVERIFY(model.setData(model.index(0, MemberModel::MemberTypeColumn), "0"));
        // The status is not editable: the call returns false, and both the table and the model
        // still say UNVERIFIED below.
        QVERIFY(!model.setData(model.index(0, MemberModel::StatusColumn), "ACCEPTED"));
        QCOMPARE(TestDatabase::value("select name || '|' || accesstype || '|' || status from aisyncmembers where uid=?", { uid })
                     .toString(),
                 QStringLiteral("Ann's|PROJECT;0|UNVERIFIED"));
        QCOMPARE(roleValue(model, 0, "name").toString(), QStringLiteral("Ann's"));
        QCOMPARE(roleValue(model, 0, "status").toString(), QStringLiteral("UNVERIFIED"));
        // Two edits went through and one was turned away, so exactly two updates are logged.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and uid=?", { uid }), 2);
    }

    // A write that fails leaves no row, no change and no queue entry, and says so.
    void memberAppendFails()
    {
        XAPrivateCloudSyncController controller;
        MemberModel model(XADBHelper::masterDatabase(), "P1", MemberModel::ProjectMembers);
        model.setPrivateCloudSyncController(&controller);
        // The trigger blocks the change log alone; the insert into aisyncmembers could succeed by
        // itself. Zero member rows at the end therefore show that the row was rolled back together
        // with its failed log entry.
        QVERIFY(TestDatabase::run("create trigger nomembers before insert on aisynclog begin select raise(abort, 'no'); end"));
        // Expected messages have to be announced before the call that prints them, and QtTest
        // fails the test when an announced message does not appear. These two lines thus also
        // check that the failure is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed: insert into aisynclog"));
        QTest::ignoreMessage(QtWarningMsg, "an invitation could not be written");
        QCOMPARE(model.appendRowAsSibling(QModelIndex(), "P1", "Ann", "ann@example.org", false, 0), QString());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(TestDatabase::count("aisyncmembers"), 0);
        QCOMPARE(CloudTest::queue(), QStringList());
    }

    // Goes through both ways of removing: removeRows takes the row out of the model at once, while
    // removeRow with a uid changes the table and leaves the loaded list as it is.
    void memberRemove()
    {
        addMember("M1", "PROJECT;0", "P1", "Ann", "ann@example.org");
        addMember("M2", "PROJECT;0", "P1", "Bob", "bob@example.org");
        MemberModel model(XADBHelper::masterDatabase(), "P1", MemberModel::ProjectMembers);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.removeRows(0, 1));
        QCOMPARE(column(model, "name"), QStringList { "Bob" });
        QVERIFY(model.removeRow("M2"));
        // Bob is marked deleted in the table by now, yet this model still holds the row. The
        // freshly loaded model below has none.
        QCOMPARE(model.rowCount(), 1);
        // Removal marks the rows and keeps them in the table, which is why the log holds two
        // updates and no deletions.
        QCOMPARE(TestDatabase::count("aisyncmembers", "deleted_flag=1"), 2);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aisyncmembers'"), 2);
        QCOMPARE(MemberModel(XADBHelper::masterDatabase(), "P1", 0).rowCount(), 0);
        // One row is left, so row 3 is past the end and nothing may be removed.
        QVERIFY(!model.removeRows(3, 1));
    }

    void memberShared_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("shared");
        QTest::newRow("same address") << "ann@example.org" << true;
        QTest::newRow("other letter case") << "ANN@Example.ORG" << true;
        QTest::newRow("deleted member") << "old@example.org" << false;
        QTest::newRow("context share") << "ctx@example.org" << false;
        QTest::newRow("quote in the address") << "o'neil@example.org" << true;
        QTest::newRow("unknown") << "nobody@example.org" << false;
    }

    // A match needs a live row of kind PROJECT in the project asked for. M2 drops out through its
    // deleted flag and M3 through its kind, although both addresses are present in the table.
    void memberShared()
    {
        QFETCH(QString, email);
        QFETCH(bool, shared);
        addMember("M1", "PROJECT;0", "P1", "Ann", "ann@example.org");
        addMember("M2", "PROJECT;0", "P1", "Old", "old@example.org", 1);
        addMember("M3", "CONTEXT;0", "P1", "Ctx", "ctx@example.org");
        addMember("M4", "PROJECT;1", "P1", "Neil", "o'neil@example.org");
        MemberModel model(XADBHelper::masterDatabase(), "P1", MemberModel::ProjectMembers);
        QCOMPARE(model.isProjectSharedForMember("P1", email), shared);
        // The address belongs to a member of P1, but the project passed in decides, not the one
        // the model was loaded for.
        QVERIFY(!model.isProjectSharedForMember("P2", "ann@example.org"));
    }

    void invitations_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("invitedBy");
        // The second entry has no inviter and sends a number where the first sends text. The test
        // expects an empty inviter and the text 12, so incomplete entries still become rows.
        const QByteArray list = "{\"success\": true, \"list\": [{\"invitedby\": \"ann@example.org\", \"name\": \"Plan\", "
                                "\"invited\": \"me@example.org\", \"status\": \"UNVERIFIED\", \"accessuid\": \"P1\", "
                                "\"targetdbname\": \"db7\", \"aisyncmembers_uid\": \"M1\", \"membertype\": 1}, "
                                "{\"name\": \"<b>Bold</b>\", \"status\": \"ACCEPTED\", \"invited\": 12}]}";
        // Markup in a name is passed on unchanged as plain characters; the model neither strips
        // nor escapes it.
        QTest::newRow("list") << list << QStringList { "Plan", "<b>Bold</b>" } << QStringList { "ann@example.org", "" };
        // The reply carries a list, but success is false, so its entry must not become a row.
        QTest::newRow("refused") << QByteArray("{\"success\": false, \"list\": [{\"name\": \"x\"}]}") << QStringList()
                                 << QStringList();
        QTest::newRow("not json") << QByteArray("<html>502</html>") << QStringList() << QStringList();
        QTest::newRow("no list") << QByteArray("{\"success\": true}") << QStringList() << QStringList();
        // A row shows one line: a long text is kept to what can show.
        QTest::newRow("long texts") << "{\"success\": true, \"list\": [{\"name\": \"" + QByteArray(100000, 'n')
                + "\", \"invitedby\": \"" + QByteArray(100000, 'b') + "\", \"targetdbname\": \"db7\", "
                  "\"aisyncmembers_uid\": \"M1\"}, {\"invited\": 12}]}"
                                    << QStringList { QString(200, 'n'), "" } << QStringList { QString(200, 'b'), "" };
    }

    // Each reply is the whole list: a second one replaces the first instead of doubling it.
    void invitations()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, names);
        QFETCH(QStringList, invitedBy);
        // Without a controller no request is made, and the replies are handed straight to
        // _setupModelFromCloud.
        InvitationModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int layouts = 0;
        connect(&model, &QAbstractItemModel::layoutChanged, this, [&layouts]() { ++layouts; });
        QSignalSpy counts(&model, SIGNAL(countChanged()));
        for (int round = 0; round < 2; ++round) {
            model._setupModelFromCloud(reply);
            // The count the lists' headers read.
            QCOMPARE(model.property("count").toInt(), names.size());
            // The count signal is expected once per reply when there are rows. For an empty result
            // the test leaves open whether it comes.
            if (!names.isEmpty())
                QCOMPARE(counts.count(), round + 1);
            QCOMPARE(column(model, "name"), names);
            QCOMPARE(column(model, "invitedby"), invitedBy);
            // The member type in the reply is not passed on: the first entry of the list case
            // sends 1, and the role still reads -1.
            for (int row = 0; row < model.rowCount(); ++row)
                QCOMPARE(roleValue(model, row, "membertype").toString(), QStringLiteral("-1"));
        }
        // One layout change for each of the two replies, also when a reply was refused or
        // unreadable.
        QCOMPARE(layouts, 2);
        // Both cases with rows put db7 and M1 in their first entry and the number 12 in their
        // second; a new case with rows has to follow this pattern.
        if (!names.isEmpty()) {
            QCOMPARE(roleValue(model, 0, "targetdbname").toString(), QStringLiteral("db7"));
            QCOMPARE(roleValue(model, 0, "aisyncmembers_uid").toString(), QStringLiteral("M1"));
            QCOMPARE(roleValue(model, 1, "invited").toString(), QStringLiteral("12"));
        }
        // The rows are the service's.
        QVERIFY(!model.acceptRow("M1", "db7"));
        QVERIFY(!model.setData(model.index(0, 1), "x"));
        QVERIFY(!model.removeRows(0, 1));
        QCOMPARE(model.rowCount(), names.size());
    }

    // The list comes from the service when the model is made, and again after an answer.
    void invitationsFromTheService()
    {
        QVERIFY2(CloudTest::prepare(), "no TLS or no openssl tool for the test certificate");
        CloudTest::Fixture fixture;
        // Replies are set before the model is made, since its constructor sends the first list
        // request.
        fixture.service.setReply("invitationlist.php", "{\"success\": true, \"list\": [{\"name\": \"Plan\", "
                                                       "\"aisyncmembers_uid\": \"M1\", \"targetdbname\": \"db7\"}]}");
        fixture.service.setReply("invitation/process.php", CloudTest::accepted());
        InvitationModel model(&fixture.controller);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(model.rowCount(), 1);
        model.declineRow("M1", "db7");
        // The accepted answer to the decline triggers the second list request. The service still
        // names the same invitation, so one row remains after it.
        QTRY_COMPARE(fixture.service.requestsFor("invitationlist.php").size(), 2);
        QTRY_COMPARE(model.rowCount(), 1);
        QCOMPARE(fixture.service.requestsFor("invitation/process.php").size(), 1);
    }

    // The 40 newest task changes, newest first, with the task's current name and the local time.
    void activity_data()
    {
        // The expected text depends on the zone: 01:14 UTC shows as 12:14 in Sydney, 06:44 in
        // Kolkata and 03:14 in Berlin, where the clocks went forward at 01:00 UTC.
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }

    void activity()
    {
        QFETCH(QByteArray, zone);
        // Set before the model converts a time, and kept for the whole test, so the model and the
        // expected value use the same zone.
        TimeZoneGuard guard(zone);
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', 'Renamed task')"));
        const QDateTime first(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC);
        // Entry i lies i minutes after 00:30 UTC, so the newest, 44, is at 01:14. With 45 entries
        // and room for 40, entries 44 to 5 are shown, and the one insertion, entry 0, falls
        // outside.
        for (int i = 0; i < 45; ++i) {
            QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) values (?, 'aiitems', ?, ?)",
                                      { i == 0 ? "INSERT" : "UPDATE", i == 44 ? "GONE" : "T1",
                                        first.addSecs(i * 60).toString("yyyy-MM-dd HH:mm:ss +0000") }));
        }
        // Dated later than the task changes, this project change would take the first row if the
        // model did not limit itself to tasks.
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) "
                                  "values ('UPDATE', 'aiprojects', 'P1', '2030-01-01 00:00:00 +0000')"));

        ActivityModel model(XADBHelper::masterDatabase());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Construction alone loads nothing.
        QCOMPARE(model.rowCount(), 0);
        model.reloadItems();
        QCOMPARE(model.rowCount(), 40);
        // The newest change is of a task that is gone.
        QCOMPARE(roleValue(model, 0, "taskname").toString(), QString());
        // 01:14 UTC: in Berlin the first summer time hour of the year.
        const QDateTime newest = first.addSecs(44 * 60).toLocalTime();
        const QLocale locale;
        QCOMPARE(roleValue(model, 0, "dts").toString(),
                 locale.toString(newest.date(), QLocale::ShortFormat) + ' ' + XAHelper::shortTimeText(newest.time(), locale));
        QCOMPARE(roleValue(model, 1, "taskname").toString(), QStringLiteral("Renamed task"));
        QCOMPARE(model.index(1, 2).data(Qt::DisplayRole).toString(), QStringLiteral("Renamed task"));
        QCOMPARE(roleValue(model, 1, "changetype").toString(), QStringLiteral("UPDATE"));
        QCOMPARE(column(model, "tablename").count("aiitems"), 40);

        // A reload reads the log again.
        QVERIFY(TestDatabase::run("delete from aisynclog where uid='GONE'"));
        // 44 entries are left, so the list is still full: it now runs from entry 43 to entry 4,
        // and the insertion stays out.
        model.reloadItems();
        QCOMPARE(roleValue(model, 0, "taskname").toString(), QStringLiteral("Renamed task"));
        QCOMPARE(column(model, "changetype").count("INSERT"), 0);
        QVERIFY(!model.setData(model.index(0, 0), "x"));
        QVERIFY(!model.removeRows(0, 1));
        QCOMPARE(model.rowCount(), 40);

        // A change without a time shows none.
        QVERIFY(TestDatabase::run("delete from aisynclog"));
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) values ('DELETE', 'aiitems', 'T1', '')"));
        model.reloadItems();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(roleValue(model, 0, "dts").toString(), QString());
        QCOMPARE(roleValue(model, 0, "changetype").toString(), QStringLiteral("DELETE"));
    }

    // A row shows one line of the task's name: a pulled or pushed name can be megabytes long.
    void activityShowsALineOfTheName_data()
    {
        // The ellipsis marks that something was cut off: after the first line when more lines
        // follow, or after kShownTextChars characters of one long line.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Call Ann" << "Call Ann";
        QTest::newRow("lines") << "Call Ann\nabout the offer" << QString("Call Ann") + QChar(0x2026);
        QTest::newRow("one long line") << QString(1000000, 'n')
                                       << QString(XAHelper::kShownTextChars, 'n') + QChar(0x2026);
    }

    void activityShowsALineOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', ?)", { name }));
        QVERIFY(TestDatabase::run("insert into aisynclog (changetype, tablename, uid, dts) "
                                  "values ('UPDATE', 'aiitems', 'T1', '2024-03-31 00:30:00 +0000')"));
        ActivityModel model(XADBHelper::masterDatabase());
        model.reloadItems();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(roleValue(model, 0, "taskname").toString(), shown);
        // The shortening concerns the display only; the table keeps the full name.
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='T1'").toString(), name);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here at the end.
PLUMDECK_TEST_MAIN(TestCloudListModels)
#include "tst_cloudlistmodels.moc"
