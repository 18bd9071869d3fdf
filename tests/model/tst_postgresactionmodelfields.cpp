/*
 * Writes task and context fields through the model's methods on PostgreSQL, then reads the columns
 * and the change log back. init opens a fresh database before each test and each data row, with
 * two tasks in an own project, one task in each of two shared projects, and two contexts. It
 * empties the change log at the end, so the tests can count its rows from zero. exec and field go
 * past the model: they set up and read the tables directly, which keeps a wrong value in the model
 * from hiding a wrong one in the database.
 */
#include "actionmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <memory>

// The field setters, the read-only check and the context types against a real PostgreSQL server
// (started by scripts/test), where integer and char columns take bound texts and char(n) values
// come back blank-padded.
class TestPostgresActionModelFields : public QObject
{
    Q_OBJECT

    static void exec(const QString &sql, const QVariantList &binds = QVariantList())
    {
        // On failure the macro returns from exec only. The test is marked as failed, but its
        // caller runs on with the next statement.
        QVERIFY2(XADBHelper::runSQLNoLog(sql, binds), qPrintable(sql));
    }

    static QVariant field(const QString &table, const QString &column, const QString &uid)
    {
        // Table and column names cannot be bound, so they are joined into the text; the uid is
        // bound. The variant is returned as read, so callers can tell NULL from 0 or empty text.
        return TestDatabase::value("select " + column + " from " + table + " where uid=?", { uid });
    }

    static std::unique_ptr<ActionModel> model(const QString &key, int loadflag = ActionModel::LoadByProjectUID)
    {
        // Only the key and the load flag differ between tests. Most of them address tasks by uid,
        // even outside this project, as sharedProjects does with tw; repeatInstance is the one
        // that searches the rows.
        return std::make_unique<ActionModel>(TestDatabase::master(), key, loadflag, QString(), QDateTime(), QDateTime(),
                                             0, 3, 0, QString(), QString(), 0, 99, 0, 7, -1, -1, 0, false);
    }

    static QDateTime at(int y, int mo, int d, int h, int mi, int offsetSeconds)
    {
        // The explicit offset makes the instant independent of the machine's time zone: 10:05 with
        // 7200 seconds is 08:05 UTC.
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::OffsetFromUTC, offsetSeconds);
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
    }

    void init()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        // ps and pw differ only in uid and publish_flag, so a different outcome in sharedProjects
        // can come from nothing else.
        exec("insert into aiprojects (uid, name, informonprogress, publish_flag) values ('p1', 'Own', null, null), "
             "('ps', 'Shared', 'owner@example.org', '0'), ('pw', 'Shared', 'owner@example.org', '1')");
        exec("insert into aiitems (uid, aiprojects_uid, name, informonprogress) values ('t1', 'p1', 'One', null), "
             "('t2', 'p1', 'Two', null), ('tr', 'ps', 'Shared', 'owner@example.org'), "
             "('tw', 'pw', 'Shared', 'owner@example.org')");
        exec("insert into aicontexts (uid, subject) values ('cx', 'X'), ('cr', 'R')");
        // Has to be last: the tests expect exact numbers of log rows, counted from here.
        exec("delete from aisynclog");
    }

    void setters_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariant>("arg");
        QTest::addColumn<QVariant>("expected");   // invalid: NULL

        // A row names the column to read back, the branch setters() takes, the argument for it and
        // the expected value. Numbers passed as text, such as "90", must arrive in the integer
        // column as numbers.
        QTest::newRow("comment") << "comment" << "comment" << QVariant("it's") << QVariant("it's");
        QTest::newRow("duration") << "duration" << "duration" << QVariant("90") << QVariant(90);
        QTest::newRow("no duration") << "duration" << "duration" << QVariant("") << QVariant();
        // Dates are stored in UTC whatever offset they come with: 10:05 +0200 becomes 08:05 +0000.
        // The review row expects the same from a QDateTime, the completion row from a date in the
        // past.
        QTest::newRow("due text") << "end_dt" << "end" << QVariant("2026-03-01 10:05:00 +0200")
                                  << QVariant("2026-03-01 08:05:00 +0000");
        QTest::newRow("review date-time") << "review_dt" << "review" << QVariant(at(2026, 3, 1, 10, 5, 7200))
                                          << QVariant("2026-03-01 08:05:00 +0000");
        QTest::newRow("flag") << "flagged" << "flag" << QVariant(true) << QVariant(1);
        QTest::newRow("priority") << "priority" << "priority" << QVariant(3) << QVariant(3);
        QTest::newRow("value null") << "duration" << "value" << QVariant() << QVariant();
        QTest::newRow("value text") << "location" << "value" << QVariant("O'Neil") << QVariant("O'Neil");
        QTest::newRow("value number") << "task_type" << "value" << QVariant("2") << QVariant(2);
        QTest::newRow("complete") << "completed_dt" << "complete" << QVariant("2020-05-05 12:00:00 +0200")
                                  << QVariant("2020-05-05 10:00:00 +0000");
        QTest::newRow("delete") << "deleted_flag" << "delete" << QVariant() << QVariant(1);
    }

    void setters()
    {
        QFETCH(QString, column);
        QFETCH(QString, op);
        QFETCH(QVariant, arg);
        QFETCH(QVariant, expected);
        // Gives the rows that expect NULL in duration something to clear; on an untouched column
        // they could pass without any write.
        exec("update aiitems set duration=45 where uid='t1'");
        auto m = model("p1");
        bool ok = false;
        // The order of the arguments differs: the duration and date setters take the value first,
        // the others the uid. Where both are texts, swapped ones would still compile. An op
        // without a branch leaves ok false and fails below.
        if (op == "comment")
            ok = m->setCommentForUID("t1", arg.toString());
        else if (op == "duration")
            ok = m->setDurationForUID(arg.toString(), "t1");
        else if (op == "end")
            ok = m->setEndDateForUID(arg.toString(), "t1");
        else if (op == "review")
            ok = m->setReviewDateForUID(arg.toDateTime(), "t1");
        else if (op == "flag")
            ok = m->setFlagForUID("t1", arg.toBool());
        else if (op == "priority")
            ok = m->setPriorityForUID("t1", arg.toInt());
        else if (op == "value")
            ok = m->setValueForUID("t1", column, arg);
        else if (op == "complete")
            ok = m->completeItem("t1", arg.toString());
        else if (op == "delete")
            ok = m->checkAndMarkAsDeleted("t1");
        QVERIFY(ok);
        const QVariant stored = field("aiitems", column, "t1");
        // Compared as text, since the variant from the driver need not have the type of the
        // expected one.
        if (expected.isValid())
            QCOMPARE(stored.toString(), expected.toString());
        else
            QVERIFY(stored.isNull());
        // One call, one log row: neither a missing nor a doubled entry passes.
        QCOMPARE(TestDatabase::count("aisynclog", "uid='t1' and changetype='UPDATE' and tablename='aiitems'"), 1);
    }

    void failedChangeLogRollsBack()
    {
        auto m = model("p1");
        // With the table renamed, the task's own update can succeed but its log row cannot be
        // written. Both belong together, so the setters must return false and undo the update.
        exec("alter table aisynclog rename to aisynclog_away");
        QVERIFY(!m->setPriorityForUID("t1", 5));
        QVERIFY(!m->setReviewDateForUIDList(at(2026, 3, 1, 10, 5, 0), { "t1", "t2" }));
        // This works only if the failed calls have ended their transactions: PostgreSQL refuses
        // every further statement in an aborted one until it is rolled back.
        exec("alter table aisynclog_away rename to aisynclog");
        // 1 is what t1 had before, from an insert that names no priority. For the list call the
        // second task is checked, so the rollback has to cover more than the first.
        QCOMPARE(field("aiitems", "priority", "t1").toInt(), 1);
        QVERIFY(field("aiitems", "review_dt", "t2").isNull());
        // The connection is usable again afterwards.
        QVERIFY(m->setPriorityForUID("t1", 5));
        QCOMPARE(field("aiitems", "priority", "t1").toInt(), 5);
    }

    // publish_flag is char(4): '1' comes back as "1   " and must still read as write access.
    void sharedProjects()
    {
        auto m = model("p1");
        QCOMPARE(m->getProjectPublishFlagForProjectUID("pw"), 1);
        QCOMPARE(m->getProjectPublishFlagForProjectUID("ps"), 0);
        QVERIFY(!m->isProjectReadOnly(false, "pw"));
        QVERIFY(m->isProjectReadOnly(false, "ps"));
        QVERIFY(m->setFlagForUID("tw", true));
        // Three different ways to write, all refused since tr belongs to the project with flag
        // '0'. tw above passes with the same informonprogress. Afterwards neither the columns nor
        // the log may show a trace.
        QVERIFY(!m->setFlagForUID("tr", true));
        QVERIFY(!m->checkAndMarkAsCompleted("tr"));
        QVERIFY(!m->addContextToItemUID("cx", "tr", QString()));
        QCOMPARE(field("aiitems", "flagged", "tr").toInt(), 0);
        QVERIFY(field("aiitems", "completed_dt", "tr").isNull());
        QCOMPARE(TestDatabase::count("aisynclog", "uid='tr'"), 0);
    }

    // type is char(1): the plain type must still match '' and read back as empty text.
    void contextTypes()
    {
        auto m = model("p1");
        QVERIFY(m->addContextToItemUID("cx", "t1", QString()));
        QVERIFY(m->addContextToItemUID("cr", "t1", "R"));
        // An entry holds the context's uid, its type and its subject. "ALL" returns every type,
        // while an empty type returns only the plain ones, here cx without cr.
        QCOMPARE(m->getContextRACIUIDListForItemUID("t1", "ALL"),
                 QList<QStringList>({ { "cr", "R", "R" }, { "cx", "", "X" } }));
        QCOMPARE(m->getContextUIDListForItemUID("t1", ""), QStringList({ "cx" }));
        m->transferInheritedContextsToItemUID("t1", "t2");
        QCOMPARE(m->getContextRACIUIDListForItemUID("t2", ""), QList<QStringList>({ { "cx", "", "X" } }));
        // A null QString means the plain type, as when adding. Bound as it is, it would become SQL
        // NULL, which equals no stored value, and cx would stay.
        QVERIFY(m->removeContextFromTaskUID("cx", "t1", QString()));
        QCOMPARE(m->getContextUIDListForItemUID("t1", "ALL"), QStringList({ "cr" }));
        QVERIFY(m->setContextTypeForContextUID("cx", 2));
        QCOMPARE(m->getContextTypeForContextUID("cx"), 2);
        QVERIFY(m->setContextTextFieldForContextUID("cx", "adr_city", "Köln"));
        QCOMPARE(m->getContextTextFieldForContextUID("cx", "adr_city"), QString::fromUtf8("Köln"));
    }

    void repeatInstance()
    {
        // No clock is pinned here, so the start is set relative to the real time, three days back,
        // to have an occurrence in today's view.
        exec("update aiitems set repeat='d01', start_dt=?, priority=4, flagged=1 where uid='t1'",
             { XAHelper::toStoredDateTimeText(QDateTime::currentDateTime().addDays(-3)) });
        auto m = model("INTERNAL REVIEW TODAY", ActionModel::LoadByInternalUID);
        QModelIndex occurrence;
        // Column 2 holds the uid, which an occurrence shares with its task; a filled column 26 is
        // what marks the row looked for. If several match, the last one is used.
        for (int row = 0; row < m->rowCount(); ++row) {
            const QModelIndex index = m->index(row, 0);
            if (index.sibling(row, 2).data().toString() == "t1" && !index.sibling(row, 26).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        QVERIFY(m->createRepeatPatternInstance(occurrence));
        // The same index is read again: after the call its uid is that of the newly stored task
        // and no longer t1.
        const QString uid = occurrence.sibling(occurrence.row(), 2).data().toString();
        QCOMPARE(field("aiitems", "repeat_super_uid", uid).toString(), QStringLiteral("t1"));
        QCOMPARE(field("aiitems", "priority", uid).toInt(), 4);
        QCOMPARE(field("aiitems", "flagged", uid).toInt(), 1);
        // The instance takes over priority and flag but not the pattern, or it would repeat on its
        // own besides t1.
        QVERIFY(field("aiitems", "repeat", uid).isNull());
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT'", { uid }), 1);
    }
};

PLUMDECK_TEST_MAIN(TestPostgresActionModelFields)
#include "tst_postgresactionmodelfields.moc"
