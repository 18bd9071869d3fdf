/*
 * Creates, drops, moves, sorts and converts tasks through the model on PostgreSQL and checks what
 * reaches the tables. init gives each test a fresh database with the same tasks: t1, t2[t2a[t2a1]]
 * and t3 in P, q1 in Q and s1 in the shared PS, with an empty change log. Orders are compared
 * through a newly built model and fields through SQL, so the checks see the stored state and not
 * the memory of the model that wrote it. Log and dispatch rows are counted too, as a write has to
 * leave both in step.
 */
#include "actionmodelfixture.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xaimporthelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

using namespace Fixture;

// The write side of the task model against a real PostgreSQL server (started by scripts/test):
// integer, numeric and char(n) columns take bound texts and NULLs, blobs are bytea, and a failed
// statement aborts the surrounding transaction unless its savepoint is rolled back.
class TestPostgresActionModelWriting : public QObject
{
    Q_OBJECT

    static ModelParams view(const QString &key, int loadflag = ActionModel::LoadByProjectUID, int sortOrder = 0)
    {
        ModelParams s = viewParams(key, loadflag);
        s.level = 9;
        s.completedflag = 3;
        // The tests that look at manual positions pass 5, the others keep 0.
        s.sortOrder = sortOrder;
        return s;
    }

    static QString field(const QString &column, const QString &uid, const QString &table = QStringLiteral("aiitems"))
    {
        // A NULL integer would read as "0".
        const QVariant value = TestDatabase::value(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                                                       + QStringLiteral(" where uid=?"),
                                                   { uid });
        // Trimming removes the blanks that pad char(n) values. NULL and empty text both come back
        // empty, so a check for NULL itself has to use TestDatabase::value, as movesAndConversion
        // does.
        return value.isNull() ? QString() : value.toString().trimmed();
    }

    // Inserts into aiitems whose name ends with the suffix fail. DDL cannot take bound values on
    // PostgreSQL, so the trigger matches a fixed suffix instead of a given name.
    static void failOnNameEndingInB()
    {
        // The function has to exist before the trigger that names it. Its exception makes the
        // insert fail as a real error of the server would. Both vanish with the database, as init
        // opens a fresh one for each test.
        QVERIFY(XADBHelper::runSQLNoLog("create or replace function plumdeck_refuse() returns trigger language plpgsql "
                                        "as $$ begin raise exception 'refused'; end $$"));
        QVERIFY(XADBHelper::runSQLNoLog("create trigger refuse before insert on aiitems for each row "
                                        "when (new.name like '%/b.txt') execute function plumdeck_refuse()"));
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        XAImportHelper::installAsDropReader();
    }

    void init()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        // Three different numbers, so that a new task shows which default went into which column.
        project("P", "Plan", QString(), 0, { { "task_type", 2 }, { "task_priority", 4 }, { "protectionlevel", 3 } });
        project("Q", "Other");
        project("PS", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", "0" } });
        task("t1", "P");
        task("t2", "P");
        task("t2a", "P", { { "super_uid", "t2" } });
        task("t2a1", "P", { { "super_uid", "t2a" } });
        task("t3", "P");
        task("q1", "Q");
        task("s1", "PS", { { "informonprogress", "owner@example.org" } });
        context("C1", "Home");
        // Links C1 to the project; creating() expects new tasks in P to receive it.
        insert("aiprojectcontext", { { "uid", "pc1" }, { "projectuid", "P" }, { "contextuid", "C1" }, { "type", "R" } });
        // The fixture's own rows must not count in the log checks of the tests.
        runSQL("delete from aisynclog");
    }

    void creating_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("expected");   // task_type priority protectionlevel project super
        // The child is created with type 1 and keeps it; the sibling passes -1 and gets the
        // project's 2. Priority 4 and protection level 3 come from P in both. The child's parent
        // is t2 itself, the sibling's is the parent of t2a, again t2.
        QTest::newRow("child, Values") << "child" << "1 4 3 P t2";
        QTest::newRow("sibling") << "sibling" << "2 4 3 P t2";
        // The key names a view and no project, so the task lands in GLOBAL INBOX with zeros
        // instead of P's defaults. The text ends in a blank because the parent is empty.
        QTest::newRow("collection of a view key") << "collection" << "0 0 0 GLOBAL INBOX ";
        // t2a has neither type nor protection level, and the copy must keep them empty rather than
        // fill in P's 2 and 3. In the joined text empty fields leave just their separators.
        QTest::newRow("copy with empty columns") << "template" << " 1  P t2";
    }

    void creating()
    {
        QFETCH(QString, op);
        QFETCH(QString, expected);
        runSQL("update aiprojects set defaults_behaviour=2 where uid='P'");
        auto model = makeModel(view("P"));
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        const QModelIndex t2a = model->indexForUID("t2a");
        QString uid;
        if (op == "child")
            uid = model->appendRowAsChild(0, model->indexForUID("t2"), 1, "it's", "https://example.org", "", "", true);
        else if (op == "sibling")
            uid = model->appendRowAsSibling(-1, t2a, -1, "it's", "https://example.org", "", "", true);
        else if (op == "collection")
            uid = model->appendRowToCollection("INTERNAL REVIEW TODAY", "it's", "", "2026-01-01 08:00:00 +0000", "", "",
                                               "<b>x</b>", "");
        else
            uid = model->appendRowAsSiblingUsingTemplate(0, t2a, "t2a");
        QVERIFY(!uid.isEmpty());
        QCOMPARE(QStringList({ field("task_type", uid), field("priority", uid), field("protectionlevel", uid),
                               field("aiprojects_uid", uid), field("super_uid", uid) })
                     .join(' '),
                 expected);
        // The copy is given no name, so the text and context checks are for the other three.
        if (op != "template") {
            QCOMPARE(field("name", uid), QStringLiteral("it's"));
            // Tasks created in P get the project's context C1 exactly once; the one in GLOBAL
            // INBOX gets none.
            QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid=? and contextuid='C1'", { uid }),
                     op == "collection" ? 0 : 1);
        }
        // With a sync controller set, log and dispatch rows have to be equal in number.
        // manualOrder sets no controller and expects no dispatch rows.
        QCOMPARE(TestDatabase::count("aisyncdispatch"), TestDatabase::count("aisynclog"));
        QVERIFY(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT'", { uid }) == 1);
    }

    // One failing task of a drop rolls back to its savepoint; the others and the drop commit.
    void dropWithOneFailure()
    {
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (const char *name : { "a.txt", "b.txt", "c.txt" }) {
            // The file object lives for one round of the loop, so each file is closed and its
            // content written before the drop reads it.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
            urls << QUrl::fromLocalFile(file.fileName());
        }
        failOnNameEndingInB();
        auto model = makeModel(view("P", ActionModel::LoadByProjectUID, 5));
        QMimeData mime;
        mime.setUrls(urls);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        model->processURLDropOnIndex(&event, model->indexForUID("t1"), ActionModel::DroppedOnNodeSegmentOnTop, "P", 0,
                                     QDateTime(), "");
        QVERIFY(event.isAccepted());
        // a.txt and c.txt are stored, each with its attachment. b.txt leaves neither a task nor an
        // attachment, and the failure in the middle does not stop the file after it.
        QCOMPARE(TestDatabase::count("aiitems", "name like 'FILE: %'"), 2);
        QCOMPARE(TestDatabase::count("aiattachments"), 2);
        // Manual positions of the two new tasks right after t1.
        const QString order = dump(*makeModel(view("P", ActionModel::LoadByProjectUID, 5)));
        // Only both ends are compared, since the text of the new tasks in between is not fixed
        // here. Both have to stand between t1 and t2.
        QVERIFY2(order.startsWith("t1,") && order.endsWith(",t2[t2a[t2a1]],t3"), qPrintable(order));
    }

    void attachmentRoundTrip()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        // Every byte value occurs four times, zero bytes included, so content that was handled as
        // text or cut at a zero would not match.
        for (int i = 0; i < 1024; ++i)
            bytes.append(char(i % 256));
        // Non-ASCII letters, a blank and a percent sign: the name goes in as URL text and must
        // come back as it is on disk.
        QFile file(dir.filePath(QString::fromUtf8("Größe 5%.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        auto model = makeModel(view("P"));
        QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(file.fileName()).toString(), "t1"));
        QVERIFY(model->addAttachmentToUID("https://example.org/it's", "t1"));
        QCOMPARE(model->getAttachmentCountForUID("t1"), 2);
        // value(0) gives an empty text for an empty list instead of asserting, so the next
        // comparison reports the failure.
        const QString attachment = model->getAttachmentListForUID("t1", true).value(0);
        QCOMPARE(model->getAttachmentLinkForUID(attachment), QString::fromUtf8("Größe 5%.bin"));
        const QString path = model->saveAttachmentToFolderForUID(attachment, dir.path(), false);
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), bytes);
        model->removeAttachment(attachment);
        // Only the file is removed; the web link is the one left.
        QCOMPARE(model->getAttachmentCountForUID("t1"), 1);
    }

    void manualOrder()
    {
        auto model = makeModel(view("P", ActionModel::LoadByProjectUID, 5));
        model->saveManualSortOrderForTasksIn("P", "P", "", "", { "t3" }, "", ActionModel::InjectFirst);
        QCOMPARE(dump(*makeModel(view("P", ActionModel::LoadByProjectUID, 5))), QStringLiteral("t3,t1,t2[t2a[t2a1]]"));
        // Built anew because the first model was loaded before t3 came first.
        model = makeModel(view("P", ActionModel::LoadByProjectUID, 5));
        QVERIFY(model->moveUIDListToIndex({ "t1" }, model->indexForUID("t2a"), ActionModel::DroppedOnNodeSegmentAbove));
        // Dropped above t2a, t1 becomes its sibling and so a child of t2.
        QCOMPARE(dump(*makeModel(view("P", ActionModel::LoadByProjectUID, 5))), QStringLiteral("t3,t2[t1,t2a[t2a1]]"));
        // The position from the old parent must be replaced: a second row would give t1 two
        // places.
        QCOMPARE(TestDatabase::count("aiitemsorting", "itemuid='t1'"), 1);
        model->removeManualSortingForTasksIn("P", "P", "", "", "", "");
        // An empty super_uid is the top level. The call for P clears those positions, and the one
        // for all then takes the nested ones left by the move.
        QCOMPARE(TestDatabase::count("aiitemsorting", "super_uid=''"), 0);
        model->removeManualSortingForAll();
        QCOMPARE(TestDatabase::count("aiitemsorting"), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        // Every position was logged when inserted and again when deleted, so with the table empty
        // both numbers must agree.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemsorting' and changetype='INSERT'"),
                 TestDatabase::count("aisynclog", "tablename='aiitemsorting' and changetype='DELETE'"));
    }

    void movesAndConversion()
    {
        auto model = makeModel(view("Q"));
        QVERIFY(model->moveUIDListToIndex({ "t2" }, model->indexForUID("q1"), ActionModel::DroppedOnNodeSegmentBelow));
        // Only t2 gets a new parent. Its descendants follow into project Q but keep theirs, so
        // t2a1 still hangs below t2a. The joined text reads q1, Q, t2a.
        QCOMPARE(field("super_uid", "t2") + field("aiprojects_uid", "t2a1") + field("super_uid", "t2a1"),
                 QStringLiteral("q1Qt2a"));
        auto shared = makeModel(view("PS", ActionModel::LoadBySharedProjectUID));
        // PS has publish_flag '0', so it takes no foreign tasks, and t1 must remain in P.
        QVERIFY(!shared->moveUIDListToIndex({ "t1" }, shared->indexForUID("s1"), ActionModel::DroppedOnNodeSegmentBelow));
        QCOMPARE(field("aiprojects_uid", "t1"), QStringLiteral("P"));
        ModelParams flat = view("Q");
        flat.structure = 1;
        model = makeModel(flat);
        // t2a1 is a descendant of t2. Accepting the drop would put t2 below itself, a cycle that
        // no longer hangs on any top-level task.
        QVERIFY(!model->moveUIDListToIndex({ "t2" }, model->indexForUID("t2a1"), ActionModel::DroppedOnNodeSegmentBelow));

        // Empty numbers of the task reach the project's integer columns as NULL.
        const QString projectUID = model->convertUIDToProject("t2");
        QVERIFY(!projectUID.isEmpty());
        QVERIFY(TestDatabase::value("select task_type from aiprojects where uid=?", { projectUID }).isNull());
        // The task's descendants move into the new project, and t2 itself is marked as deleted, as
        // the project takes its place.
        QCOMPARE(field("aiprojects_uid", "t2a1"), projectUID);
        QCOMPARE(field("deleted_flag", "t2"), QStringLiteral("1"));
    }
};

PLUMDECK_TEST_MAIN(TestPostgresActionModelWriting)
#include "tst_postgresactionmodelwriting.moc"
