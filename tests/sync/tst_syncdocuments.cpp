/*
 * Checks the XML sync documents in both directions against a SQLite database: what
 * SyncDocumentWriter writes for a partner, and what SyncDocumentReader does to the tables with a
 * pushed document. The writer tests fill tables and change log, then compare the document byte for
 * byte or read it back with read(). The reader tests seed one task, apply a literal document and
 * compare the tasks, the sync record and the rest of the tables. Tests share nothing but the
 * database, which init() reopens, and they call clearSyncedTables() before seeding rows of their
 * own. Two tests make a read fail in a limited scope to show that a failed lookup is not taken for
 * an absent row.
 */
#include "syncdocumentreader.h"
#include "syncdocumentwriter.h"
#include "refusedread.h"
#include "syncfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include <QtTest>

using namespace SyncFixture;
using TestDatabase::run;

namespace {
// The stamp carries its own offset, so it has one meaning in any local zone; a test below expects
// it back as 05:05:05 UTC.
const char kStamp[] = "2024-05-05 05:05:05 +0000";
using UidsByKey = QMap<QString, QStringList>;

// Builds keys such as "INSERT_UPDATE/aiitems" in the order of SyncDocumentWriter::tables().
// Compared with the order read from a document, they show that each table has its element in that
// place, empty tables included.
QStringList tableKeys(const QString &section)
{
    QStringList keys;
    for (const QString &table : SyncDocumentWriter::tables())
        keys << section + QLatin1Char('/') + table;
    return keys;
}

// One row in each table of the sync, deleted rows and both kinds of attachment among them, and
// deletions logged at two times.
void fillLibrary()
{
    clearSyncedTables();
    run("insert into aicontexts (uid, subject) values ('C1', 'Home')");
    // A row with deleted_flag is still a row and travels under INSERT_UPDATE. The deletions logged
    // below have no row left and travel as bare uids under DELETE.
    run("insert into aicontexts (uid, subject, deleted_flag) values ('C2', 'Gone', 1)");
    run("insert into aiprojects (uid, name) values ('P1', 'Project')");
    run("insert into aiitems (uid, aiprojects_uid, name, flagged, duration) values ('T1', 'P1', 'Task', 1, 1.5)");
    run("insert into aiitems (uid, name, deleted_flag) values ('T2', 'Deleted task', 1)");
    run("insert into aiprojectcontext (uid, projectuid, contextuid) values ('PC1', 'P1', 'C1')");
    run("insert into aiitemcontext (uid, itemuid, contextuid) values ('IC1', 'T1', 'C1')");
    run("insert into aiitemprogress (uid, itemuid, results) values ('PR1', 'T1', 'Half')");
    // The table is aiitempredecessors, the document's element aiitempredecessor; the expected
    // lists keep that element empty although this row exists.
    run("insert into aiitempredecessors (uid, itemuid, predecessoruid) values ('X1', 'T1', 'T2')");
    // L1 has a link and no content, so it travels as a record. F1 has content, so the changes
    // document names just its uid and the content is fetched through changedAttachment().
    run("insert into aiattachments (uid, itemuid, link, att_type) values ('L1', 'T1', 'https://example.org', 'URL')");
    run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('F1', 'T1', 'a.txt', 'FILE', ?)",
        { QByteArray("QUJD") });
    // The times surround the last sync of 01:00:00 used below: D1 lies one second before it, D3
    // five minutes after it and D2 weeks before it.
    logChange("DELETE", "aiitems", "D1", "2024-03-31 00:59:59 +0000");
    logChange("DELETE", "aiitems", "D3", "2024-03-31 01:05:00 +0000");
    logChange("DELETE", "aiattachments", "D2", "2024-02-01 08:00:00 +0000");
}
}

class TestSyncDocuments : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so no row sees
    // the sync records or tasks of the one before. If it fails, the test function is not run.
    void init() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("syncdocs")).isEmpty()); }

    void smallDocumentIsWrittenByteForByte();
    void changesDocumentForPartner_data();
    void changesDocumentForPartner();
    void valuesAreWrittenByTheValueRules();
    void attachmentDocumentCarriesTheFile();
    void pushedDocumentIsApplied_data();
    void pushedDocumentIsApplied();
    void unreadRecordAppliesNothing();
    void recordedSyncMovesEveryRowOfThePartner();
    void unreadLastSyncIsNoNewPartner();
};

void TestSyncDocuments::smallDocumentIsWrittenByteForByte()
{
    clearSyncedTables();
    // The local ids are part of the document, so they are set by hand: 1 is written as "MQ==" and
    // 2 as "Mg==". Ids given out by the database would tie the comparison to its numbering.
    run("insert into aicontexts (id, uid, subject) values (1, 'C1', 'Home')");
    // A character outside ASCII shows that the Base64 is taken over UTF-8: the bytes 54 C3 A4
    // become "VMOk".
    run(QStringLiteral("insert into aiitems (id, uid, name) values (2, 'T1', ?)"), { QStringLiteral("T\u00e4") });
    run("insert into aiattachments (uid, itemuid, attachment) values ('F1', 'T1', 'QUJD')");
    // Uids under DELETE are written plainly and not in Base64, so the ampersand has to come out
    // escaped as &amp;.
    logChange("DELETE", "aiitems", "D&1", "2024-01-01 10:00:00 +0000");

    // Tables without rows keep an empty element in both sections. The insert names neither
    // priority nor flagged, which are still expected as "1" and "0". F1 shows up just in the uid
    // list, while aiattachments under INSERT_UPDATE stays empty.
    const QByteArray expected = "<!DOCTYPE SYNC>\n"
                                "<SYNC Sender=\"ME\" Version=\"1.1\">\n"
                                " <INSERT_UPDATE>\n"
                                "  <aicontexts>\n"
                                "   <RECORD id=\"MQ==\" uid=\"QzE=\" super_uid=\"\" subject=\"SG9tZQ==\" deleted_flag=\"\"/>\n"
                                "  </aicontexts>\n"
                                "  <aiprojects/>\n"
                                "  <aiitems>\n"
                                "   <RECORD id=\"Mg==\" uid=\"VDE=\" name=\"VMOk\" priority=\"MQ==\" start_dt=\"\" end_dt=\"\" "
                                "review_dt=\"\" repeat=\"\" completed_dt=\"\" flagged=\"MA==\" super_uid=\"\" deleted_flag=\"\"/>\n"
                                "  </aiitems>\n"
                                "  <aiprojectcontext/>\n"
                                "  <aiitemcontext/>\n"
                                "  <aiitempredecessor/>\n"
                                "  <aiitemprogress/>\n"
                                "  <aiattachments/>\n"
                                " </INSERT_UPDATE>\n"
                                " <DELETE>\n"
                                "  <aicontexts/>\n"
                                "  <aiprojects/>\n"
                                "  <aiitems>\n"
                                "   <RECORD uid=\"D&amp;1\"/>\n"
                                "  </aiitems>\n"
                                "  <aiprojectcontext/>\n"
                                "  <aiitemcontext/>\n"
                                "  <aiitempredecessor/>\n"
                                "  <aiitemprogress/>\n"
                                "  <aiattachments/>\n"
                                " </DELETE>\n"
                                " <ATTACHMENT_LIST>\n"
                                "  <ATTACHMENT_UID_LIST>\n"
                                "   <RECORD uid=\"F1\"/>\n"
                                "  </ATTACHMENT_UID_LIST>\n"
                                " </ATTACHMENT_LIST>\n"
                                "</SYNC>\n";
    // No sync is recorded for "phone", so it counts as a new partner and gets whole tables instead
    // of logged changes.
    QCOMPARE(SyncDocumentWriter(TestDatabase::master()).changesForSyncPartner(QStringLiteral("phone")), expected);
}

void TestSyncDocuments::changesDocumentForPartner_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("lastSync");
    // Expected uids by section and table, each list in sorted order. A key missing from the map is
    // not compared, so an element that must be empty needs an entry with an empty list.
    QTest::addColumn<UidsByKey>("uids");

    // A new partner gets rows whether or not the log mentions them, flagged rows such as C2 and T2
    // included, and the logged deletions of any age.
    const UidsByKey everything = {
        { "INSERT_UPDATE/aicontexts", { "C1", "C2" } },     { "INSERT_UPDATE/aiprojects", { "P1" } },
        { "INSERT_UPDATE/aiitems", { "T1", "T2" } },        { "INSERT_UPDATE/aiprojectcontext", { "PC1" } },
        { "INSERT_UPDATE/aiitemcontext", { "IC1" } },       { "INSERT_UPDATE/aiitempredecessor", {} },
        { "INSERT_UPDATE/aiitemprogress", { "PR1" } },      { "INSERT_UPDATE/aiattachments", { "L1" } },
        { "DELETE/aiitems", { "D1", "D3" } },               { "DELETE/aiattachments", { "D2" } },
        { "DELETE/aiitempredecessor", {} },                 { "ATTACHMENT_LIST/ATTACHMENT_UID_LIST", { "F1" } },
    };
    // The null last sync keeps the test from recording one, which is what makes the partner new.
    QTest::newRow("new partner: every row") << QByteArray("UTC") << "phone" << QString() << everything;

    // Logged since the partner's last sync: T2 three times (once in the same second), C1 and the
    // file attachment once; T1 and the deletion D1 before it.
    const UidsByKey changes = {
        { "INSERT_UPDATE/aicontexts", { "C1" } },      { "INSERT_UPDATE/aiprojects", {} },
        { "INSERT_UPDATE/aiitems", { "T2" } },         { "INSERT_UPDATE/aiitemprogress", {} },
        { "INSERT_UPDATE/aiattachments", {} },         { "DELETE/aiitems", { "D3" } },
        { "DELETE/aiattachments", {} },                { "ATTACHMENT_LIST/ATTACHMENT_UID_LIST", { "F1" } },
    };
    // The last sync lies in the hour Berlin's clocks skip.
    for (const char *zone : { "UTC", "Australia/Sydney", "Asia/Kolkata", "Europe/Berlin" })
        QTest::addRow("known partner: each change once (%s)", zone) << QByteArray(zone) << "phone" << "2024-03-31 01:00:00 +0000" << changes;

    // Without a partner name the rows go out as for a new partner, but deletions are still held to
    // the last sync: D3 at 01:05:00 stays, while D1 at 00:59:59 and the older D2 drop out.
    UidsByKey unnamed = everything;
    unnamed["DELETE/aiitems"] = QStringList{ "D3" };
    unnamed["DELETE/aiattachments"] = QStringList();
    // The partner name is empty but the last sync is not, so the test records a sync under the
    // empty name.
    QTest::newRow("no partner name: whole tables, recent deletions") << QByteArray("UTC") << "" << "2024-03-31 01:00:00 +0000" << unnamed;
}

void TestSyncDocuments::changesDocumentForPartner()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, partner);
    // Set before the first stamp is written and kept as a named variable, so that it lasts to the
    // end of the test. A stamp misread as local time in Kolkata would be off by five and a half
    // hours and change which log entries count as new.
    const TimeZoneGuard inZone(zone);
    QFETCH(QString, lastSync);
    QFETCH(UidsByKey, uids);
    fillLibrary();
    // Half an hour before the last sync, so a known partner must not get T1.
    logChange("INSERT", "aiitems", "T1", "2024-03-31 00:30:00 +0000");
    // This entry falls in the very second of the last sync. T2 is logged twice more after it, so
    // the expected list holds T2 once whether or not the boundary second counts.
    logChange("INSERT", "aiitems", "T2", "2024-03-31 01:00:00 +0000");
    logChange("UPDATE", "aiitems", "T2", "2024-03-31 01:30:00 +0000");
    logChange("UPDATE", "aiitems", "T2", "2024-03-31 02:00:00 +0000");
    logChange("UPDATE", "aicontexts", "C1", "2024-03-31 01:10:00 +0000");
    // Logged as a row of aiattachments, yet expected in the uid list and not among the records,
    // because F1 has content.
    logChange("INSERT", "aiattachments", "F1", "2024-03-31 01:20:00 +0000");
    // Without an entry in aisync the writer treats the partner as new, so an empty last sync must
    // leave the table alone.
    if (!lastSync.isEmpty())
        recordSync(partner, lastSync);

    const ReadDocument document = read(SyncDocumentWriter(TestDatabase::master()).changesForSyncPartner(partner));
    QVERIFY(document.ok);
    // The whole sequence is compared: the INSERT_UPDATE tables, the DELETE tables, then the uid
    // list. A missing, extra or misplaced element fails here even if it holds no record.
    QCOMPARE(document.order, tableKeys("INSERT_UPDATE") + tableKeys("DELETE")
                                 + QStringList{ "ATTACHMENT_LIST/ATTACHMENT_UID_LIST" });
    for (auto it = uids.cbegin(); it != uids.cend(); ++it) {
        // The order of records within a table is left open, hence the sort. A uid sent twice still
        // fails, because the lists are compared with their duplicates.
        QStringList found = document.uids(it.key());
        found.sort();
        QCOMPARE(found, it.value());
    }
}

void TestSyncDocuments::valuesAreWrittenByTheValueRules()
{
    fillLibrary();
    const QByteArray text = SyncDocumentWriter(TestDatabase::master()).changesForSyncPartner(QStringLiteral("phone"));
    const ReadDocument document = read(text);
    // Relies on T1 coming first, as it was inserted first. With no records, value(0) gives an
    // empty Record, so the comparisons below fail instead of reading past the end.
    const Record task = document.of("INSERT_UPDATE/aiitems").value(0);
    QCOMPARE(task.value("uid"), QStringLiteral("T1"));
    QCOMPARE(task.value("name"), QStringLiteral("Task"));
    QCOMPARE(task.value("flagged"), QStringLiteral("1"));
    QCOMPARE(task.value("duration"), QStringLiteral("1.5"));
    QVERIFY(task.contains("id"));
    // A NULL travels as an empty value in the columns that carry it so, as no value elsewhere.
    QVERIFY(task.contains("review_dt") && task.value("review_dt").isEmpty());
    // contains() has to tell the two cases apart, since value() is empty for a missing attribute
    // as well.
    QVERIFY(!task.contains("comment"));
    // Values go as Base64 of their text; deleted rows carry their flag.
    QVERIFY(text.contains("flagged=\"MQ==\""));
    // Index 1 is T2, the second task inserted and the one with the flag set.
    QCOMPARE(document.of("INSERT_UPDATE/aiitems").value(1).value("deleted_flag"), QStringLiteral("1"));
}

void TestSyncDocuments::attachmentDocumentCarriesTheFile()
{
    fillLibrary();
    const SyncDocumentWriter writer(TestDatabase::master());
    // The list asked for by itself must agree with the uid list inside the changes document.
    QCOMPARE(writer.attachmentListForSyncPartner(QStringLiteral("phone")), QStringList{ "F1" });
    const ReadDocument document = read(writer.changedAttachment(QStringLiteral("F1")));
    // The attachment document has this one element, without the other tables, the deletions or the
    // uid list.
    QCOMPARE(document.order, QStringList{ "INSERT_UPDATE/aiattachments" });
    const QVector<Record> records = document.of("INSERT_UPDATE/aiattachments");
    // Must stand before the calls to first(), which need a non-empty vector; a failed QCOMPARE
    // leaves the function.
    QCOMPARE(records.size(), 1);
    // The stored content is itself the file's Base64 text.
    QCOMPARE(records.first().value("attachment"), QStringLiteral("QUJD"));
    QCOMPARE(records.first().value("link"), QStringLiteral("a.txt"));
    // A uid that is no attachment yields an empty element, and a quote in it is only a value.
    QCOMPARE(read(writer.changedAttachment(QStringLiteral("F1' or '1'='1"))).of("INSERT_UPDATE/aiattachments").size(), 0);
}

void TestSyncDocuments::pushedDocumentIsApplied_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("pending");
    // A statement whose first value must read as the expected text afterwards (optional).
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("checkValue");

    // The seeded task as tasks() prints it: uid, name, review_dt and comment, with <null> for
    // NULL. Rows expecting this string say that the push left the task untouched.
    const QString old = QStringLiteral("T1|Old|2024-01-01 10:00:00 +0000|keep");
    // The attachments still waited for before the push. A row expects them unchanged unless its
    // document names one of them as held.
    const QStringList both{ "A1", "A2" };

    // The sender's id belongs to its own database and must not be stored here, so the check counts
    // no task with id 999.
    QTest::newRow("new uid: inserted, local id") << QByteArray("<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"New\" id=\"999\"/>"
                                                     "</aiitems></INSERT_UPDATE></SYNC>")
                                       << true << QStringList{ old, "T2|New|<null>|<null>" } << both
                                       << "select count(*) from aiitems where id=999" << "0";
    // Columns the record does not carry keep their values, here review_dt and comment. The plain
    // DOCTYPE is accepted, unlike the one with entity declarations further down.
    QTest::newRow("known uid: the values it carries") << QByteArray("<!DOCTYPE SYNC>\n<SYNC Sender=\"iPhone\">\n <INSERT_UPDATE>\n"
                                                          "  <aiitems>\n   <RECORD uid=\"T1\" name=\"New name\" id=\"7\"/>\n"
                                                          "  </aiitems>\n </INSERT_UPDATE>\n</SYNC>\n")
                                            << true << QStringList{ "T1|New name|2024-01-01 10:00:00 +0000|keep" } << both
                                            << QString() << QString();
    // The two empty attributes end differently: review_dt becomes NULL and name an empty string,
    // which gives "T1||<null>|keep".
    QTest::newRow("empty values: NULL for dates, empty text else")
        << QByteArray("<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T1\" review_dt=\"\" name=\"\"/></aiitems></INSERT_UPDATE></SYNC>")
        << true << QStringList{ "T1||<null>|keep" } << both << QString() << QString();
    // The quote would end a string literal if the value were pasted into the statement; the text
    // has to arrive as the name, character for character.
    QTest::newRow("quotes stay text") << QByteArray("<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T1\" name=\"it's &quot;x&quot;'); "
                                          "drop table aiitems; --\"/></aiitems></INSERT_UPDATE></SYNC>")
                            << true << QStringList{ "T1|it's \"x\"'); drop table aiitems; --|2024-01-01 10:00:00 +0000|keep" }
                            << both << QString() << QString();
    // Deleting what is already gone is no failure: the document applies and the sync is recorded.
    QTest::newRow("delete of an unknown uid") << QByteArray("<SYNC><DELETE><aiitems><RECORD uid=\"T9\"/></aiitems></DELETE></SYNC>")
                                    << true << QStringList{ old } << both << QString() << QString();
    QTest::newRow("delete removes the row") << QByteArray("<SYNC><DELETE><aiitems><RECORD uid=\"T1\"/></aiitems></DELETE></SYNC>")
                                  << true << QStringList() << both << QString() << QString();
    // "QTE=" is the Base64 of "A1", so A1 leaves the pending list and A2 remains. The next row
    // names its uid without encoding, and both forms must work.
    QTest::newRow("held attachment named in Base64")
        << QByteArray("<SYNC><ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"QTE=\"/></ATTACHMENT_UID_LIST>"
                      "</ATTACHMENT_LIST></SYNC>")
        << true << QStringList{ old } << QStringList{ "A2" } << QString() << QString();
    QTest::newRow("held attachment named plainly")
        << QByteArray("<SYNC><ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"A2\"/></ATTACHMENT_UID_LIST>"
                      "</ATTACHMENT_LIST></SYNC>")
        << true << QStringList{ old } << QStringList{ "A1" } << QString() << QString();
    // A document with nothing in it still counts as a completed sync, so aisync gets its entry.
    QTest::newRow("bare root") << QByteArray("<SYNC/>") << true << QStringList{ old } << both << QString() << QString();
    // A record fails as a whole: T2 is not stored with just its name because nosuch is no column.
    // NAME in capitals still reaches the name column.
    QTest::newRow("record without uid, unknown column: skipped, the next applied")
        << QByteArray("<SYNC><INSERT_UPDATE><aiitems><RECORD name=\"no uid\"/><RECORD uid=\"T2\" name=\"x\" nosuch=\"1\"/>"
                      "<RECORD uid=\"T3\" NAME=\"Third\"/></aiitems></INSERT_UPDATE></SYNC>")
        << true << QStringList{ old, "T3|Third|<null>|<null>" } << both << QString() << QString();
    // The check adds two counts, so a row in either table makes it differ from 0. The uid T1 under
    // aisynclog must not delete the task of the same uid either.
    QTest::newRow("tables outside the sync are not written")
        << QByteArray("<SYNC><INSERT_UPDATE><aisync><RECORD uid=\"x\" syncpartner=\"evil\"/></aisync>"
                      "<aiitems_x><RECORD uid=\"y\"/></aiitems_x><aiitempredecessor><RECORD uid=\"P1\" itemuid=\"T1\"/>"
                      "</aiitempredecessor></INSERT_UPDATE><DELETE><aisynclog><RECORD uid=\"T1\"/></aisynclog></DELETE></SYNC>")
        << true << QStringList{ old } << both
        << "select (select count(*) from aisync where syncpartner='evil') + (select count(*) from aiitempredecessors)"
        << "0";
    // The task is complete before the break, so it has to be undone. The pending list must be left
    // alone too, although A1 was named before the text ended.
    QTest::newRow("not well-formed: nothing of it stays")
        << QByteArray("<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"x\"/></aiitems>"
                      "<ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"A1\"/></ATTACHMENT_UID_LIST></ATTACHMENT_LIST>")
        << false << QStringList{ old } << both << QString() << QString();
    QTest::newRow("empty buffer") << QByteArray() << false << QStringList{ old } << both << QString() << QString();
    // The root's name has to match in full; SYNCX merely begins like the right one.
    QTest::newRow("other root") << QByteArray("<SYNCX><INSERT_UPDATE><aiitems><RECORD uid=\"T2\"/></aiitems></INSERT_UPDATE></SYNCX>")
                      << false << QStringList{ old } << both << QString() << QString();
    QTest::newRow("entity declarations: nothing of it stays")
        << QByteArray("<!DOCTYPE SYNC [<!ENTITY e \"eeee\">]><SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" "
                      "name=\"&e;&e;\"/></aiitems></INSERT_UPDATE></SYNC>")
        << false << QStringList{ old } << both << QString() << QString();
    // One character past the bound, the shortest value that must be refused. The same bytes serve
    // as file content in F9, where the check expects them stored at full length.
    const QByteArray overlong(SyncDocumentReader::maxValueLength + 1, 'v');
    QTest::newRow("value past the bound: that record skipped, file content exempt")
        << "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"" + overlong + "\"/><RECORD uid=\"T3\" name=\"Third\"/>"
               "</aiitems><aiattachments><RECORD uid=\"F9\" attachment=\"" + overlong + "\"/></aiattachments></INSERT_UPDATE></SYNC>"
        << true << QStringList{ old, "T3|Third|<null>|<null>" } << both
        << "select length(attachment) from aiattachments where uid='F9'" << QString::number(overlong.size());
    // The nested elements are balanced, so the text is well-formed and the refusal comes from its
    // depth. The valid task in front shows that what was read earlier is undone.
    QByteArray deep = "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"x\"/></aiitems></INSERT_UPDATE>";
    deep += QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300) + "</SYNC>";
    QTest::newRow("nested too deep") << deep << false << QStringList{ old } << both << QString() << QString();
}

void TestSyncDocuments::pushedDocumentIsApplied()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, applied);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, pending);
    QFETCH(QString, check);
    QFETCH(QString, checkValue);
    clearSyncedTables();
    // One known task with review_dt and comment set, so that a push which overwrites columns it
    // does not carry is noticed.
    run("insert into aiitems (uid, name, review_dt, comment) values ('T1', 'Old', '2024-01-01 10:00:00 +0000', 'keep')");
    // Handed over by pointer: the reader strikes from this list the uids that the document names
    // as held.
    QStringList attachments{ "A1", "A2" };

    const SyncDocumentReader::Result result =
        SyncDocumentReader(TestDatabase::master())
            .applyPushedDocument(document, QStringLiteral("phone"), QString::fromLatin1(kStamp), &attachments);
    QCOMPARE(result.applied, applied);
    QCOMPARE(SyncFixture::tasks(), tasks);
    QCOMPARE(attachments, pending);
    if (!check.isEmpty())
        QCOMPARE(TestDatabase::value(check).toString(), checkValue);
    // The sync is recorded with the document, and only with one that applies; nothing reaches the
    // change log.
    QCOMPARE(TestDatabase::count("aisync", "syncpartner='phone' and lastsync=?", { QString::fromLatin1(kStamp) }),
             applied ? 1 : 0);
    // A logged change would count as made here, and the next changes document would send the
    // partner its own records back.
    QCOMPARE(TestDatabase::count("aisynclog"), 0);
}

// A pushed record that cannot be told new or known is not inserted beside the row it would
// update: the document changes nothing, the records before it included, and is not applied.
void TestSyncDocuments::unreadRecordAppliesNothing()
{
    clearSyncedTables();
    run("insert into aiitems (uid, name) values ('T1', 'Old')");
    // Declared outside the block so that the result outlives the refusal.
    SyncDocumentReader::Result result;
    {
        // Reads of aiitems.uid fail while this object lives. The block must end before tasks() is
        // called, because that needs the same column.
        const RefusedRead refused("aiitems", "uid");
        // C1 stands in front of the failing task and could be stored by itself; finding aicontexts
        // empty afterwards proves that the whole document was rolled back.
        result = SyncDocumentReader(TestDatabase::master())
                     .applyPushedDocument("<SYNC><INSERT_UPDATE><aicontexts><RECORD uid=\"C1\" subject=\"Home\"/></aicontexts>"
                                          "<aiitems><RECORD uid=\"T1\" name=\"Phone\"/></aiitems></INSERT_UPDATE></SYNC>",
                                          QStringLiteral("phone"), QString::fromLatin1(kStamp), nullptr);
    }
    QVERIFY(!result.applied);
    // The caller gets a reason along with the refusal.
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(SyncFixture::tasks(), QStringList{ "T1|Old|<null>|<null>" });
    QCOMPARE(TestDatabase::count("aicontexts"), 0);
    QCOMPARE(TestDatabase::count("aisync"), 0);
}

void TestSyncDocuments::recordedSyncMovesEveryRowOfThePartner()
{
    clearSyncedTables();
    // Two entries for one partner are set up on purpose: recording a sync has to move both, as a
    // stale one left behind could be taken for the last sync.
    recordSync("phone", "2024-01-01 00:00:00 +0000");
    recordSync("phone", "2024-01-01 00:00:00 +0000");
    recordSync("other", "2024-01-01 00:00:00 +0000");
    const SyncDocumentWriter writer(TestDatabase::master());
    QVERIFY(writer.recordSyncForPartner(QStringLiteral("phone"), QString::fromLatin1(kStamp)));
    // An unknown partner gets a new row, and the quote in its name must stay part of the value.
    QVERIFY(writer.recordSyncForPartner(QStringLiteral("new ' phone"), QString::fromLatin1(kStamp)));
    // Two rows of "phone" and the new one make three; "other" keeps its old stamp.
    QCOMPARE(TestDatabase::count("aisync", "lastsync=?", { QString::fromLatin1(kStamp) }), 3);
    QCOMPARE(writer.lastSyncForPartner(QStringLiteral("new ' phone")),
             QDateTime(QDate(2024, 5, 5), QTime(5, 5, 5), Qt::UTC));
    QCOMPARE(writer.lastSyncForPartner(QStringLiteral("other")), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    // An invalid time stands for a partner that never synced.
    QVERIFY(!writer.lastSyncForPartner(QStringLiteral("nobody")).isValid());

    // The partners as the settings page lists them: once each, the latest sync first.
    QStringList partners;
    // The ISO text ends in Z just for a time held as UTC, so the comparison covers the zone as
    // well.
    for (const SyncDocumentWriter::Partner &partner : writer.syncPartners())
        partners << partner.name + QLatin1Char('|') + partner.lastSync.toString(Qt::ISODate);
    // The two rows of "phone" fold into one entry. It shares its stamp with "new ' phone", which
    // is expected ahead of it.
    QCOMPARE(partners, (QStringList{ "new ' phone|2024-05-05T05:05:05Z", "phone|2024-05-05T05:05:05Z",
                                     "other|2024-01-01T00:00:00Z" }));
}

// A partner's last sync that cannot be read is not taken for none: its sync is not recorded in a
// second row, and its changes are not sent as a first sync's whole tables.
void TestSyncDocuments::unreadLastSyncIsNoNewPartner()
{
    clearSyncedTables();
    recordSync("phone", "2024-01-01 00:00:00 +0000");
    const SyncDocumentWriter writer(TestDatabase::master());
    {
        // While this lives, lastsync cannot be read although the partner's row exists, which is
        // the case to be told apart from a partner without a row.
        const RefusedRead refused("aisync", "lastsync");
        // Starts as true so that the check below proves the call cleared it; ok further down works
        // the same way. The invalid time alone would look like a partner that never synced.
        bool read = true;
        QVERIFY(!writer.lastSyncForPartner(QStringLiteral("phone"), &read).isValid());
        QVERIFY(!read);
        QVERIFY(!writer.recordSyncForPartner(QStringLiteral("phone"), QString::fromLatin1(kStamp)));
        bool ok = true;
        // The returned document is ignored, since ok alone says whether it may be sent.
        writer.changesForSyncPartner(QStringLiteral("phone"), &ok);
        QVERIFY(!ok);
    }
    // Checked after the block, when lastsync can be read again: still one row with its old stamp,
    // so the refused recording neither added nor changed anything.
    QCOMPARE(TestDatabase::count("aisync"), 1);
    QCOMPARE(writer.lastSyncForPartner(QStringLiteral("phone")), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
}

// The .moc include after this line has to stay: the Q_OBJECT class is defined in a source file,
// and its generated code is compiled in through that include.
PLUMDECK_TEST_MAIN(TestSyncDocuments)
#include "tst_syncdocuments.moc"
