#include "testenvironment.h"

#include "testdatabase.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xatutorialentries.h"

#include <QTemporaryDir>
#include <QtTest>

// The tutorial's rows have fixed uids: a second run must leave the rows the user already has
// (and has changed) alone, and only what was stored is logged and handed to sync.
class TestTutorialEntries : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString writePlist(const QList<QStringList> &entries)
    {
        static int counter = 0;
        QString body;
        for (const QStringList &entry : entries)
            body += QStringLiteral("<dict><key>table</key><string>%1</string><key>uid</key><string>%2</string>"
                                   "<key>type</key><string>insert</string><key>sql</key><string>%3</string></dict>")
                        .arg(entry.at(0), entry.at(1), entry.at(2).toHtmlEscaped());
        const QString path = m_folder.filePath(QStringLiteral("entries-%1.plist").arg(++counter));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>") + body
                    + QStringLiteral("</array></plist>"))
                       .toUtf8());
        return path;
    }

    static void forgetSyncQueue()
    {
        QVERIFY(TestDatabase::run(QStringLiteral("delete from aisynclog")));
        QVERIFY(TestDatabase::run(QStringLiteral("delete from aisyncdispatch")));
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void init() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("tutorialentries")).isEmpty()); }
    void cleanup() { TestDatabase::closeMaster(); }

    // The tutorial projects were purged, its inbox tasks and contexts kept and edited: a new run
    // brings the projects back and leaves every row that is still there as the user made it.
    void secondRunKeepsTheUsersRows()
    {
        XAPrivateCloudSyncController sync;
        QCOMPARE(int(XATutorialEntries::create(XATutorialEntries::resourcePath(), &sync).status),
                 int(XATutorialEntries::Status::Created));
        QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set name='Mine now' where uid='DEMO001'")));
        QVERIFY(TestDatabase::run(QStringLiteral("update aicontexts set subject='Family' where uid='MDEMOCONTEXT001'")));
        QVERIFY(TestDatabase::run(QStringLiteral("delete from aiitems where aiprojects_uid like 'MDEMOPROJECT%'")));
        QVERIFY(TestDatabase::run(QStringLiteral("delete from aiprojects where uid like 'MDEMOPROJECT%'")));
        QVERIFY(!XATutorialEntries::tutorialExists());
        const int inboxTasks = TestDatabase::count(QStringLiteral("aiitems"));
        forgetSyncQueue();

        QCOMPARE(int(XATutorialEntries::create(XATutorialEntries::resourcePath(), &sync).status),
                 int(XATutorialEntries::Status::Created));

        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid='DEMO001'")), 1);
        QCOMPARE(TestDatabase::value(QStringLiteral("select name from aiitems where uid='DEMO001'")).toString(),
                 QStringLiteral("Mine now"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aicontexts"), QStringLiteral("uid='MDEMOCONTEXT001'")), 1);
        QCOMPARE(TestDatabase::value(QStringLiteral("select subject from aicontexts where uid='MDEMOCONTEXT001'")).toString(),
                 QStringLiteral("Family"));
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) - count(distinct uid) from aiitems")).toInt(), 0);
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) - count(distinct uid) from aicontexts")).toInt(), 0);
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) - count(distinct uid) from aiitemcontext")).toInt(), 0);
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) - count(distinct uid) from aiattachments")).toInt(), 0);

        // What came back: the two projects and their seven tasks, and nothing else is sent again.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid like 'MDEMOPROJECT%'")), 2);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), inboxTasks + 7);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 2 + 7);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch")), 2 + 7);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid in ('DEMO001', 'MDEMOCONTEXT001')")), 0);
    }

    // A statement the database refuses stores nothing, so nothing is logged or sent for it; the
    // run goes on with the next entry.
    void onlyStoredRowsAreLogged()
    {
        XAPrivateCloudSyncController sync;
        const QString path = writePlist({
            { "aiprojects", "T-1", "insert into aiprojects (uid, name) values ('T-1', 'One')" },
            { "aiprojects", "T-2", "insert into aiprojects (uid, nosuchcolumn) values ('T-2', 1)" },
            { "aiprojects", "T-1", "insert into aiprojects (uid, name) values ('T-1', 'Again')" },
            { "aiprojects", "T-3", "insert into aiprojects (uid, name) values ('T-3', 'Three')" },
        });
        const XATutorialEntries::Result result = XATutorialEntries::create(path, &sync);
        QCOMPARE(int(result.status), int(XATutorialEntries::Status::Created));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid like 'T-%'")), 2);
        QCOMPARE(TestDatabase::value(QStringLiteral("select name from aiprojects where uid='T-1'")).toString(),
                 QStringLiteral("One"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid='T-1'")), 1);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid='T-2'")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch"), QStringLiteral("uid='T-2'")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch"), QStringLiteral("uid like 'T-%'")), 2);
    }

    // A row, its change-log row and its place in the sync queue are stored together or not at all:
    // a row the log or the queue refuses is left out, as a refused statement is, and the run goes on.
    void entryStoredWithItsLogAndQueueRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("change log refuses") << "aisynclog";
        QTest::newRow("sync queue refuses") << "aisyncdispatch";
    }
    void entryStoredWithItsLogAndQueueRows()
    {
        QFETCH(QString, table);
        // table is one of the rows above.
        QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_t2 before insert on %1 when new.uid='T-2' "
                                                 "begin select raise(abort, 'refused'); end")
                                      .arg(table)));
        XAPrivateCloudSyncController sync;
        const QString path = writePlist({
            { "aiprojects", "T-1", "insert into aiprojects (uid, name) values ('T-1', 'One')" },
            { "aiprojects", "T-2", "insert into aiprojects (uid, name) values ('T-2', 'Two')" },
            { "aiprojects", "T-3", "insert into aiprojects (uid, name) values ('T-3', 'Three')" },
        });
        QCOMPARE(int(XATutorialEntries::create(path, &sync).status), int(XATutorialEntries::Status::Created));
        QCOMPARE(TestDatabase::value(QStringLiteral("select group_concat(uid) from (select uid from aiprojects where uid "
                                                    "like 'T-%' order by uid)")).toString(),
                 QStringLiteral("T-1,T-3"));
        for (const QString &log : { QStringLiteral("aisynclog"), QStringLiteral("aisyncdispatch") })
            QCOMPARE(TestDatabase::value(QStringLiteral("select group_concat(uid) from (select uid from %1 where uid "
                                                        "like 'T-%' order by uid)").arg(log)).toString(),
                     QStringLiteral("T-1,T-3"));
    }

    // A run in which the database took none of the statements created nothing, and says so.
    void nothingStoredIsNoSuccess()
    {
        const QString path = writePlist({
            { "aiprojects", "N-1", "insert into aiprojects (uid, nosuchcolumn) values ('N-1', 1)" },
            { "aiitems", "N-2", "insert into nosuchtable (uid) values ('N-2')" },
        });
        const XATutorialEntries::Result result = XATutorialEntries::create(path, nullptr);
        QCOMPARE(int(result.status), int(XATutorialEntries::Status::NotStored));
        QVERIFY(!result.errorText.isEmpty());
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), 0);
    }
};

PLUMDECK_TEST_MAIN(TestTutorialEntries)
#include "tst_tutorialentries.moc"
