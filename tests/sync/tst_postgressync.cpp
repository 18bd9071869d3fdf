#include "aialertviewer.h"
#include "syncdocumentreader.h"
#include "syncdocumentwriter.h"
#include "syncfixture.h"
#include "syncphone.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QtTest>

using namespace SyncFixture;
using TestDatabase::run;

// The WiFi sync documents on a real PostgreSQL server (started by scripts/test), where a failed
// statement ends its transaction and file content is bytea.
class TestPostgresSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        XAStartup::registerThemeSingleton();
    }

    void init()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        clearSyncedTables();
    }

    void failedRecordLosesOnlyItself()
    {
        run("insert into aiitems (uid, name) values ('T1', 'Old')");
        QStringList pending{ "A1" };
        const QByteArray document =
            "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"Two\"/><RECORD uid=\"T3\" name=\"Three\" priority=\"high\"/>"
            "<RECORD uid=\"T4\" name=\"Four\" priority=\"3\" review_dt=\"\"/></aiitems><aiattachments><RECORD uid=\"PA1\" "
            "attachment=\"R0hJ\"/></aiattachments></INSERT_UPDATE><DELETE><aiitems><RECORD uid=\"T1\"/></aiitems></DELETE>"
            "<ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"QTE=\"/></ATTACHMENT_UID_LIST></ATTACHMENT_LIST></SYNC>";
        const SyncDocumentReader::Result result = SyncDocumentReader(TestDatabase::master())
                                                      .applyPushedDocument(document, "phone", "2024-05-05 05:05:05 +0000", &pending);
        QVERIFY(result.applied);
        QCOMPARE(result.skipped, 1);
        QCOMPARE(tasks(), (QStringList{ "T2|Two|<null>|<null>", "T4|Four|<null>|<null>" }));
        QCOMPARE(TestDatabase::value("select priority from aiitems where uid='T4'").toInt(), 3);
        QCOMPARE(TestDatabase::value("select attachment from aiattachments where uid='PA1'").toByteArray(), QByteArray("R0hJ"));
        QCOMPARE(pending, QStringList());
        QCOMPARE(TestDatabase::count("aisync", "syncpartner='phone'"), 1);

        // A document that breaks off changes nothing, records that came before the break included.
        const QByteArray broken = "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T5\" name=\"Five\"/></aiitems>";
        QVERIFY(!SyncDocumentReader(TestDatabase::master()).applyPushedDocument(broken, "other", "x", nullptr).applied);
        QCOMPARE(TestDatabase::count("aiitems", "uid='T5'"), 0);
        QCOMPARE(TestDatabase::count("aisync", "syncpartner='other'"), 0);
    }

    // The change-log mark of the exchange read and used on the server: a record changed after it
    // keeps its local state.
    void recordChangedAfterTheMarkIsKept()
    {
        run("insert into aiitems (uid, name) values ('T1', 'Desk'), ('T2', 'Old')");
        logChange("UPDATE", "aiitems", "T2", "2024-03-01 12:00:00 +0000");
        const qint64 mark = SyncDocumentWriter(TestDatabase::master()).lastLoggedChange();
        QVERIFY(mark > 0);
        logChange("UPDATE", "aiitems", "T1", "2024-03-01 12:05:00 +0000");
        const QByteArray document = "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T1\" name=\"Phone\"/>"
                                    "<RECORD uid=\"T2\" name=\"Phone\"/></aiitems></INSERT_UPDATE></SYNC>";
        const SyncDocumentReader::Result result =
            SyncDocumentReader(TestDatabase::master()).applyPushedDocument(document, "phone", "x", nullptr, mark);
        QVERIFY(result.applied);
        QCOMPARE(result.kept, 1);
        QCOMPARE(tasks(), (QStringList{ "T1|Desk|<null>|<null>", "T2|Phone|<null>|<null>" }));
    }

    // A deletion of a task whose subtask's attachment changed after the mark leaves the task, logged
    // for the partner; an untouched task goes.
    void deletedTaskWithChangesBelowIsKept()
    {
        run("insert into aiitems (uid, name, super_uid) values ('T1', 'Desk', null), ('T2', 'Sub', 'T1'), "
            "('T3', 'Other', null)");
        run("insert into aiattachments (uid, itemuid, link) values ('A2', 'T2', 'x')");
        const qint64 mark = SyncDocumentWriter(TestDatabase::master()).lastLoggedChange();
        QVERIFY(mark >= 0);
        logChange("INSERT", "aiattachments", "A2", "2024-03-01 12:05:00 +0000");
        const QByteArray document = "<SYNC><DELETE><aiitems><RECORD uid=\"T1\"/><RECORD uid=\"T3\"/></aiitems></DELETE></SYNC>";
        const SyncDocumentReader::Result result =
            SyncDocumentReader(TestDatabase::master()).applyPushedDocument(document, "phone", "x", nullptr, mark);
        QVERIFY(result.applied);
        QCOMPARE(result.kept, 1);
        QCOMPARE(tasks(), (QStringList{ "T1|Desk|<null>|<null>", "T2|Sub|<null>|<null>" }));
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiitems' and uid = 'T1'"), 1);
    }

    // A deleted project's live tasks move to the Inbox, a subtask whose parent went with the
    // document becoming a task of its own, and its live subproject to the top, each logged for
    // the partner.
    void deletedProjectsLiveTasksMoveToInbox()
    {
        run("insert into aiprojects (uid, name, super_uid) values ('P1', 'Old', null), ('S1', 'Sub', 'P1')");
        run("insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('T1', 'P1', 'Known', null), "
            "('T2', 'P1', 'New', null), ('T3', 'P1', 'Sub', 'T1')");
        const QByteArray document = "<SYNC><DELETE><aiprojects><RECORD uid=\"P1\"/></aiprojects><aiitems>"
                                    "<RECORD uid=\"T1\"/></aiitems></DELETE></SYNC>";
        const SyncDocumentReader::Result result =
            SyncDocumentReader(TestDatabase::master()).applyPushedDocument(document, "phone", "x", nullptr, 0);
        QVERIFY(result.applied);
        QCOMPARE(result.movedToInbox, 2);
        QCOMPARE(TestDatabase::count("aiitems", "aiprojects_uid = 'GLOBAL INBOX' and super_uid is null"), 2);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename = 'aiitems' and uid in ('T2', 'T3')"), 2);
        QCOMPARE(result.liftedProjects, 1);
        QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1' and super_uid is null"), 1);
    }

    void pushedLongTexts_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("extra");         // characters beyond the limit
        QTest::addColumn<QByteArray>("others"); // the record's other attributes
        QTest::addColumn<QString>("known");     // the local row's note; null: the record is new
        QTest::addColumn<bool>("changedHere");  // the local row changed after the phone got its changes
        QTest::addColumn<QString>("note");      // the note after, %1 the whole text; null: the table keeps none
        const QString none;
        const QByteArray note = " comment=\"Phone\"";
        QTest::newRow("sqlite, task name over") << false << "aiitems" << "name" << 255 << 1 << note << none << false << "Phone";
        QTest::newRow("task name under") << true << "aiitems" << "name" << 255 << -1 << note << none << false << "Phone";
        QTest::newRow("task name at") << true << "aiitems" << "name" << 255 << 0 << note << none << false << "Phone";
        QTest::newRow("task name over") << true << "aiitems" << "name" << 255 << 1 << note << none << false << "%1\n\nPhone";
        QTest::newRow("task name over, HTML note")
            << true << "aiitems" << "name" << 255 << 1 << QByteArray(" comment=\"&lt;p&gt;Phone&lt;/p&gt;\" delegatedto=\"1\"")
            << none << false << "<p>%1</p><p>Phone</p>";
        QTest::newRow("known task name over, its note")
            << true << "aiitems" << "name" << 255 << 1 << QByteArray() << "Desk" << false << "%1\n\nDesk";
        QTest::newRow("known task pushed again")
            << true << "aiitems" << "name" << 255 << 1 << QByteArray() << "%1\n\nDesk" << false << "%1\n\nDesk";
        QTest::newRow("known task changed here") << true << "aiitems" << "name" << 255 << 1 << QByteArray() << "Desk" << true << "Desk";
        QTest::newRow("task link over") << true << "aiitems" << "url" << 1024 << 1 << QByteArray(" name=\"Link\"") << none << false << "%1";
        QTest::newRow("project name over") << true << "aiprojects" << "name" << 255 << 1 << QByteArray() << none << false << "%1";
        QTest::newRow("context subject over") << true << "aicontexts" << "subject" << 255 << 1 << QByteArray() << none << false << "%1";
        QTest::newRow("attachment link over")
            << true << "aiattachments" << "link" << 1024 << 1 << QByteArray(" itemuid=\"N1\" att_type=\"URL\"") << none << false << none;
        QTest::newRow("progress results over")
            << true << "aiitemprogress" << "results" << 1024 << 1 << QByteArray(" itemuid=\"N1\"") << none << false << none;
    }

    // A phone's record with a text longer than its column here is stored with the text cut at a
    // character, where the server holds the column to it: a name or task link is kept whole at the
    // start of the note, the rest of the push is stored, nothing goes back to the phone, the phone
    // hears what it always hears, and the user is told. A row changed here since stays as it is,
    // and the user is told that instead.
    void pushedLongTexts()
    {
        QFETCH(bool, postgres);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, limit);
        QFETCH(int, extra);
        QFETCH(QByteArray, others);
        QFETCH(QString, known);
        QFETCH(bool, changedHere);
        QFETCH(QString, note);
        if (!postgres) {
            QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("pushedlong")).isEmpty());
            clearSyncedTables();
        }
        // The limit counts characters: a pair of UTF-16 halves is one, and is never cut apart.
        const QString fits = QString(limit - 1, QLatin1Char('a')) + (extra < 0 ? QString() : QString::fromUtf8("\xF0\x9F\x98\x80"));
        const QString text = extra > 0 ? fits + "b" : fits;
        if (!known.isNull())
            QVERIFY(run(QStringLiteral("insert into %1 (uid, %2, comment) values ('R1', 'Desk', ?)").arg(table, column),
                        { QString(known).replace(QLatin1String("%1"), text) }));
        recordSync("phone", "2024-01-01 00:00:00 +0000");
        SyncServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Phone phone(server.serverPort());
        phone.send("+GET SYNC phone\n");
        phone.takeUntil("\n-GET SYNC\n");
        if (changedHere)
            logChange("UPDATE", table, "R1", SyncDocumentWriter::stampNow());
        const int logged = TestDatabase::count("aisynclog");

        phone.send("+PUSH SYNC\n<SYNC>\n <INSERT_UPDATE>\n  <aiitems>\n   <RECORD uid=\"N1\" name=\"Beside\"/>\n  </aiitems>\n  <"
                   + table.toUtf8() + ">\n   <RECORD uid=\"R1\" " + column.toUtf8() + "=\"" + text.toUtf8() + "\"" + others
                   + "/>\n  </" + table.toUtf8() + ">\n </INSERT_UPDATE>\n</SYNC>\n-PUSH SYNC\n");
        QCOMPARE(phone.takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));

        const bool cut = postgres && extra > 0 && !changedHere;
        const QString uid = QStringLiteral(" where uid = 'R1'");
        QCOMPARE(TestDatabase::value(QStringLiteral("select %1 from %2").arg(column, table) + uid).toString(),
                 changedHere ? QStringLiteral("Desk") : cut ? fits : text);
        if (!note.isNull())
            QCOMPARE(TestDatabase::value(QStringLiteral("select comment from %1").arg(table) + uid).toString(),
                     QString(note).replace(QLatin1String("%1"), text));
        QCOMPARE(TestDatabase::count("aiitems", "uid = 'N1' and name = 'Beside'"), 1);
        QCOMPARE(TestDatabase::count("aisynclog"), logged);
        AIAlertViewer *alert = server.alertViewer();
        QCOMPARE(alert->isVisible(), cut || changedHere);
        if (cut)
            QCOMPARE(alert->rootContext()->contextProperty("qtAlertMessage").toString(),
                     QStringLiteral("A text sent by \"phone\" was longer than the database takes and was shortened to "
                                    "fit. A shortened name or task link is kept whole at the start of its note."));
        // The phone takes its record for delivered: the user hears that the row here was kept.
        if (changedHere)
            QCOMPARE(alert->rootContext()->contextProperty("qtAlertMessage").toString(),
                     QStringLiteral("1 change sent by \"phone\" was not taken: this computer changed the record, or what "
                                    "it holds, during the sync and sends its version to \"phone\" next time."));
    }

    void changesDocumentReadsBack()
    {
        run("insert into aiitems (uid, name, flagged, duration) values ('T1', 'Task', 1, 2.5)");
        run("insert into aiattachments (uid, itemuid, attachment) values ('F1', 'T1', ?)", { QByteArray("QUJD") });
        logChange("DELETE", "aiitems", "D1", "2024-03-01 12:05:00 +0000");
        const SyncDocumentWriter writer(TestDatabase::master());
        const ReadDocument document = read(writer.changesForSyncPartner("phone"));
        QVERIFY(document.ok);
        const Record task = document.of("INSERT_UPDATE/aiitems").value(0);
        QCOMPARE(task.value("name"), QStringLiteral("Task"));
        QCOMPARE(task.value("flagged"), QStringLiteral("1"));
        QCOMPARE(task.value("duration").toDouble(), 2.5);
        QVERIFY(task.contains("review_dt") && !task.contains("comment"));
        QCOMPARE(document.uids("DELETE/aiitems"), QStringList{ "D1" });
        QCOMPARE(document.uids("ATTACHMENT_LIST/ATTACHMENT_UID_LIST"), QStringList{ "F1" });
        QCOMPARE(read(writer.changedAttachment("F1")).of("INSERT_UPDATE/aiattachments").value(0).value("attachment"),
                 QStringLiteral("QUJD"));
    }
};

PLUMDECK_TEST_MAIN(TestPostgresSync)
#include "tst_postgressync.moc"
