/*
 * Tests the database helper on a fresh SQLite library for each test: changes with their log and
 * queue rows, nested transactions, cached statements, conversion of notes, and backups. Most tests
 * write through XADBHelper and read back through TestDatabase, so that a helper's return value is
 * checked against what the tables hold. The backup tests share the settings and the backup folder,
 * which outlive a single test, and therefore clear or set what they depend on first. Several of
 * them fix the backup clock, since a backup's file name is made from the time to the second.
 */
#include "dbtransaction.h"
#include "killedchild.h"
#include "statementcache.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>
#include <QtCore/private/qlocale_p.h>

#include <memory>

namespace {
// The system's locale as the user's settings make it, for its day and month names.
class NamedSystemLocale : public QSystemLocale
{
public:
    // Constructing a QSystemLocale installs it as the one QLocale::system() asks, and destroying
    // it takes it out again. The object's lifetime is thus the span in which the names apply.
    explicit NamedSystemLocale(const QLocale &locale)
        : m_locale(locale)
    {
    }
    QVariant query(QueryType type, QVariant in) const override
    {
        // The argument is the number of the day, 1 for Monday to 7, or of the month, 1 to 12. With
        // a German locale, DayNameLong and 1 give "Montag".
        switch (type) {
        case DayNameShort:
            return m_locale.dayName(in.toInt(), QLocale::ShortFormat);
        case DayNameLong:
            return m_locale.dayName(in.toInt(), QLocale::LongFormat);
        case MonthNameShort:
        case StandaloneMonthNameShort:
            return m_locale.monthName(in.toInt(), QLocale::ShortFormat);
        case MonthNameLong:
        case StandaloneMonthNameLong:
            return m_locale.monthName(in.toInt(), QLocale::LongFormat);
        // A null answer tells Qt to take the value from the fallback locale, so only the names
        // need an answer here.
        default:
            return QVariant();
        }
    }
    // The same locale also answers what query() leaves open, so names and formats do not come from
    // two languages.
    QLocale fallbackUiLocale() const override { return m_locale; }

private:
    QLocale m_locale;
};
} // namespace

// Statements, the change log and its queue, folders and backups.
class TestXADBHelper : public QObject
{
    Q_OBJECT

    static const QRegularExpression &storedTime()
    {
        // A stored time is in UTC with the offset written out, as in "2026-03-10 12:00:05 +0000".
        // The anchors refuse fractions of a second or any other text around it.
        static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000$"));
        return re;
    }

private slots:
    void init() { QVERIFY(!TestDatabase::openFreshSQLite().isEmpty()); }
    // A test's clock may refer to a local variable of that test. It is taken out here, also after
    // a failed check, so that no later test calls it once the variable is gone.
    void cleanup() { XADBHelper::setBackupClock(nullptr); }

    void changeAndLogRowCommitTogether()
    {
        // The quotes and the second statement in this name would break or change the SQL if it
        // were pasted into the text. It comes back unchanged only if it was bound as a value.
        const QString name = QStringLiteral("O'Neil's task'); drop table aiitems; --");
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values (?, ?)", "INSERT", "aiitems", "u1", { "u1", name }));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='u1'").toString(), name);
        QSqlQuery q(TestDatabase::master());
        QVERIFY(q.exec("select changetype, tablename, uid, dts from aisynclog"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("INSERT"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("aiitems"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("u1"));
        QVERIFY(storedTime().match(q.value(3).toString()).hasMatch());
        // One change gives exactly one log row.
        QVERIFY(!q.next());
        // The change log does not reach the cloud queue by this path.
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
    }

    void failedStatementWritesNoLogRow()
    {
        // The log arguments are valid and name an existing table, so the missing log row is due to
        // the failed statement alone.
        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into nosuchtable (uid) values (?)", "INSERT", "aiitems", "u1", { "u1" }));
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }

    void emptyLogArgumentsRunTheStatementOnly()
    {
        // A log row needs both a table and a uid. With either one empty the statement still runs
        // and succeeds, which gives two items and no log row.
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('u2', 'x')", "INSERT", QString(), "u2"));
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('u3', 'x')", "INSERT", "aiitems", QString()));
        QCOMPARE(TestDatabase::count("aiitems"), 2);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }

    void failedLogRowUndoesTheChange()
    {
        // Without the log table the insert itself works and only the log row after it fails. The
        // item must then be gone again, which holds only if both are written in one transaction.
        QVERIFY(XADBHelper::runSQLNoLog("drop table aisynclog"));
        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('u4', 'x')", "INSERT", "aiitems", "u4"));
        QCOMPARE(TestDatabase::count("aiitems", "uid='u4'"), 0);
    }

    void changeOnGivenDatabaseWritesLogAndQueue()
    {
        // Unlike runSQLWithChangeLog, this call fills the queue as well as the log. The quote in
        // the uid shows that it is bound in both inserts.
        QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("UPDATE", "aiprojects", "p'1", TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aiprojects' and uid=?", { "p'1" }), 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='UPDATE' and tablename='aiprojects' and uid=?", { "p'1" }), 1);
        // An empty uid counts as success but writes nothing, so the log stays at the one row from
        // before.
        QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("UPDATE", "aiprojects", QString(), TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aisynclog"), 1);

        // With the queue table gone the second of the two inserts fails, and the log row written
        // before it has to be undone: the count stays 1 instead of becoming 2.
        QVERIFY(XADBHelper::runSQLNoLog("drop table aisyncdispatch"));
        QVERIFY(!XADBHelper::addChangeOnTableForUIDOnDatabase("DELETE", "aiitems", "u9", TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aisynclog"), 1);
    }

    void webLinkBecomesAttachmentWithLogRow()
    {
        QVERIFY(XADBHelper::addWebAttachmentToUID("https://example.org/?q='a'", "task1"));
        QSqlQuery q(TestDatabase::master());
        QVERIFY(q.exec("select uid, itemuid, link, att_type from aiattachments") && q.next());
        // The attachment's uid is made by the helper. The log row has to carry this same uid, or
        // the change could not be traced to its attachment.
        const QString uid = q.value(0).toString();
        QVERIFY(!uid.isEmpty());
        QCOMPARE(q.value(1).toString(), QStringLiteral("task1"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("https://example.org/?q='a'"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("URL"));
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiattachments' and uid=?", { uid }), 1);
    }

    void syncControllerQueuesChanges()
    {
        XAPrivateCloudSyncController controller;
        QVERIFY(controller.dispatchSyncRequest("INSERT", "aiitems", "a"));
        QVERIFY(controller.dispatchSyncRequest("DELETE", "aiitems", "b'c"));
        // Ordering by id gives the order in which the requests were queued, which has to be the
        // order of the calls: the insert of "a" before the delete of "b'c".
        QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aisyncdispatch order by id asc"), QStringList({ "a", "b'c" }));
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }

    void transactionsNestAndRollBack()
    {
        QSqlDatabase db = TestDatabase::master();
        {
            DBTransaction outer(db);
            QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values ('o', 'outer')"));
            {
                // Leaves its block without a commit, which undoes 'i' but not the outer
                // transaction's earlier 'o'.
                DBTransaction inner(db);
                QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values ('i', 'inner')"));
            }
            // Runs inside the outer transaction, so its item and log row are kept only because the
            // outer one commits afterwards.
            QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('n', 'nested')", "INSERT", "aiitems", "n"));
            QVERIFY(outer.commit());
        }
        QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aiitems order by uid"), QStringList({ "n", "o" }));
        QCOMPARE(TestDatabase::count("aisynclog"), 1);
        {
            // The logged change succeeds by itself, yet dropping the transaction around it takes
            // back both the item and its log row. The log therefore still holds only the row of
            // 'n'.
            DBTransaction dropped(db);
            QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('x', 'x')", "INSERT", "aiitems", "x"));
        }
        QCOMPARE(TestDatabase::count("aiitems", "uid='x'"), 0);
        QCOMPARE(TestDatabase::count("aisynclog"), 1);
        // Each of the blocks above must give back its level, committed or not. A depth left above
        // 0 would make the next transaction a nested one that commits nothing.
        QCOMPARE(DBTransaction::depth(db), 0);
    }

    // A full disk makes SQLite end the whole transaction, not only the failed statement: what the
    // change goes on to write must not be kept on its own while the rest of it is lost.
    void transactionEndedByAFullDiskTakesNothingMore_data()
    {
        QTest::addColumn<bool>("inSavepoint");
        QTest::newRow("next step in a savepoint") << true;
        QTest::newRow("next step directly") << false;
    }

    void transactionEndedByAFullDiskTakesNothingMore()
    {
        QFETCH(bool, inSavepoint);
        QSqlDatabase db = TestDatabase::master();
        const int pages = TestDatabase::value("pragma page_count").toInt();
        // Leaves room for two more pages. The 200000 characters inserted below need more than
        // three even at SQLite's largest page size of 65536 bytes, so that insert has to fail with
        // a full database.
        QVERIFY(TestDatabase::run(QStringLiteral("pragma max_page_count = %1").arg(pages + 2)));
        // Lifts the limit again on every way out of the test, also after a failed check. It is
        // declared before the transaction, so it runs after that one has ended.
        const auto roomy = qScopeGuard([] { TestDatabase::run("pragma max_page_count = 1073741823"); });
        {
            DBTransaction outer(db);
            // This write succeeds before the disk is full. It is there to be lost: the names read
            // at the end must still begin with "Inbox".
            QVERIFY(XADBHelper::runSQLNoLog("update aiprojects set name='Renamed' where id=-1"));
            {
                DBTransaction first(db);
                // SQLite answers the full disk by rolling back everything up to the outer begin,
                // the savepoint of this block included. The DBTransaction objects still exist, but
                // the database is back to committing each statement by itself.
                QVERIFY(!XADBHelper::runSQLNoLog("insert into aiitems (uid, name, comment) values ('big', 'Big', ?)",
                                                 { QString(200000, QLatin1Char('x')) }));
            }
            if (inSavepoint) {
                // A savepoint opened outside a transaction starts one of its own in SQLite, and
                // releasing it commits. An active transaction here could therefore keep a part of
                // the change.
                DBTransaction next(db);
                QVERIFY(!next.isActive());
            }
            // Run now, this update would be committed at once by itself. It has to be refused for
            // as long as the outer transaction object lives, and so does the logged insert after
            // it.
            QVERIFY(!XADBHelper::runSQLNoLog("update aiprojects set name='Kept alone' where id=65534"));
            QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('after', 'After')", "INSERT",
                                                     "aiitems", "after"));
            // The commit reports the loss, as there is no transaction left that could be
            // committed.
            QVERIFY(!outer.commit());
        }
        QCOMPARE(DBTransaction::depth(db), 0);
        // The inner select sorts by id, so the names are joined in a fixed order and one
        // comparison covers all the projects.
        QCOMPARE(TestDatabase::value("select group_concat(name) from (select name from aiprojects order by id)").toString(),
                 QStringLiteral("Inbox,Completed,Trash"));
        QCOMPARE(TestDatabase::count("aiitems"), 0);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        // Once it is ended, the connection writes again.
        QVERIFY(XADBHelper::runSQLNoLog("update aiprojects set name='Later' where id=65534"));
        QCOMPARE(TestDatabase::value("select name from aiprojects where id=65534").toString(), QStringLiteral("Later"));
    }

    // Another program reading the file keeps a commit waiting; when the wait runs out the change is
    // refused whole and the connection is out of its transaction, so the next change is not kept
    // back in it.
    void commitThatMeetsAnotherProgramIsRefusedWhole()
    {
        QSqlDatabase db = TestDatabase::master();
        // The commit below is meant to run into the lock. A tenth of a second keeps that wait
        // short, and the guard sets the wait to 5000 ms again.
        QVERIFY(TestDatabase::run("pragma busy_timeout = 100"));
        const auto patient = qScopeGuard([] { TestDatabase::run("pragma busy_timeout = 5000"); });
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("READER"));
            other.setDatabaseName(db.databaseName());
            QVERIFY(other.open());
            QSqlQuery reading(other);
            // A plain begin takes no lock in SQLite; the first read does. The open transaction
            // then holds that read lock until the rollback below.
            QVERIFY(reading.exec("begin") && reading.exec("select count(*) from aiprojects") && reading.next());
            {
                DBTransaction transaction(db);
                // The insert and its log row succeed in spite of the reader. Only the commit needs
                // the file to itself, so the refusal shows up there and not earlier.
                QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('w', 'Waiting')", "INSERT",
                                                        "aiitems", "w"));
                QVERIFY(!transaction.commit());
            }
            // The reader lets go only after the refused transaction has ended, so the commit had
            // no chance to succeed late.
            QVERIFY(reading.exec("rollback"));
            reading.finish();
            other.close();
        }
        // Stands outside the block because the handle and its query must be gone before their
        // connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("READER"));
        QCOMPARE(DBTransaction::depth(db), 0);
        QCOMPARE(TestDatabase::count("aiitems"), 0);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        // If the refused commit had left its transaction open, this insert would succeed but stay
        // inside it, unseen by other connections.
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values ('n', 'Next')"));
        // Committed: another program sees it.
        int seen = 0;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("READER"));
            other.setDatabaseName(db.databaseName());
            QSqlQuery query(other);
            // A plain condition in place of a check that returns: the connection is closed and
            // removed in either case, and seen stays 0 if a step fails.
            if (other.open() && query.exec("select count(*) from aiitems where uid='n'") && query.next())
                seen = query.value(0).toInt();
            query.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("READER"));
        QCOMPARE(seen, 1);
    }

    void valueAndListQueries()
    {
        // A query that finds no row and one that cannot run both give an invalid value, so a
        // caller cannot tell the two apart by the result.
        QVERIFY(!XADBHelper::getValueFromSQL("select name from aiprojects where uid=?", { "none" }).isValid());
        QVERIFY(!XADBHelper::getValueFromSQL("select nothing from nowhere").isValid());
        QCOMPARE(XADBHelper::getValueFromSQL("select name from aiprojects where uid=?", { "GLOBAL INBOX" }).toString(), QStringLiteral("Inbox"));
        QCOMPARE(XADBHelper::getStringListFromSQLWithLog("select uid from aiprojects order by id"),
                 QStringList({ "GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED" }));
        // A failed list query gives an empty list, the same as a query without rows.
        QVERIFY(XADBHelper::getStringListFromSQL("select nothing from nowhere").isEmpty());
    }

    // A statement with bound values is prepared once per connection and given back reset.
    void statementsArePreparedOncePerConnection()
    {
        const QString master = QString::fromLatin1(XADBHelper::masterConnectionName());
        const QString select = QStringLiteral("select uid from aiprojects where uid <> ? order by id");
        QCOMPARE(XADBHelper::getValueFromSQL(select, { "x" }).toString(), QStringLiteral("GLOBAL INBOX"));
        // After its first run the statement lies idle in the cache. The second run takes it out
        // and puts it back, so the count is the same afterwards; a statement prepared anew and
        // kept would raise it.
        const int idle = CachedStatement::idleCount(master);
        QCOMPARE(XADBHelper::getStringListFromSQL(select, { "GLOBAL INBOX" }), QStringList({ "GLOBAL COMPLETED", "GLOBAL DELETED" }));
        QCOMPARE(CachedStatement::idleCount(master), idle);
        {
            // The same text while it is in use: each run has rows of its own.
            CachedStatement outer(TestDatabase::master(), select);
            // No project has the uid "x", so the outer run goes over all of them and now stands on
            // the first, "GLOBAL INBOX".
            QVERIFY(outer.exec({ "x" }) && outer.query().next());
            QCOMPARE(XADBHelper::getValueFromSQL(select, { "GLOBAL INBOX" }).toString(), QStringLiteral("GLOBAL COMPLETED"));
            // The outer run moves on to its own second row. Had the inner query shared its
            // statement, the binding and the position would have been lost.
            QVERIFY(outer.query().next());
            QCOMPARE(outer.query().value(0).toString(), QStringLiteral("GLOBAL COMPLETED"));
        }
        // Statements read only in part hold nothing open: the schema can change.
        QVERIFY(XADBHelper::runSQLNoLog("drop table aikanbanstreamsorting"));

        // A reopened connection and a new one by the same name prepare anew.
        QSqlDatabase db = TestDatabase::master();
        // Closing ends the SQLite connection that the idle statements were prepared on, so none of
        // them may be used after the reopening.
        db.close();
        QVERIFY(db.open());
        QCOMPARE(XADBHelper::getValueFromSQL(select, { "x" }).toString(), QStringLiteral("GLOBAL INBOX"));
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        // The row is deleted in the new file only. The answer "GLOBAL COMPLETED" thus shows that
        // the statement reads this file and not the one open before under the same name.
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiprojects where uid=?", { "GLOBAL INBOX" }));
        QCOMPARE(XADBHelper::getValueFromSQL(select, { "x" }).toString(), QStringLiteral("GLOBAL COMPLETED"));
    }

    // A file is planned without statistics until SQLite's optimize gathers them at close.
    void optimizeGathersStatisticsOfSearchedTables()
    {
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name, aiprojects_uid) values ('a', 'a', 'P')"));
        // The search matters beyond its result: SQLite's optimize looks at tables whose queries
        // could have used statistics, so without it the table might be passed over.
        QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aiitems where aiprojects_uid=?", { "P" }), QStringList { "a" });
        // The statistics table does not exist before the first analysis, so the row found below
        // can only come from the call in between.
        QCOMPARE(TestDatabase::count("sqlite_master", "name='sqlite_stat1'"), 0);
        XADBHelper::optimizeBeforeClose(TestDatabase::master());
        QVERIFY(TestDatabase::count("sqlite_stat1", "tbl='aiitems'") > 0);
    }

    void textConversions_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("html");
        // The ampersand has to be escaped before the other signs. In the reverse order "<" would
        // become "&lt;" and then "&amp;lt;". The line end turns into a break tag.
        QTest::newRow("markup") << "a < b & c\nd" << "a &lt; b &amp; c<br />d";
        QTest::newRow("plain") << "plain" << "plain";
        // Text that already looks like an entity is escaped once more, so that a reader sees the
        // four characters that were typed and not a "<".
        QTest::newRow("entities twice") << "&lt;" << "&amp;lt;";
    }

    void textConversions()
    {
        QFETCH(QString, input);
        QFETCH(QString, html);
        QCOMPARE(XADBHelper::textToHTML(input), html);
    }

    void plainTextOfHTML()
    {
        // The flag decides what becomes of the line end between two paragraphs: true puts a blank
        // in its place, false keeps it.
        QCOMPARE(XADBHelper::extractPlainTextFromHTML("<p>a</p><p>b</p>", true), QStringLiteral("a b"));
        QCOMPARE(XADBHelper::extractPlainTextFromHTML("<p>a</p><p>b</p>", false), QStringLiteral("a\nb"));
        QCOMPARE(XADBHelper::extractPlainTextFromHTML(QString(), true), QString());
    }

    // A rich text's tables are built as rows times columns: a few bytes with a wide cell span (the
    // span written plainly or with character references) or a long row above many short ones make
    // millions of cells. Such markup is read as its text; a table of sane size stays a table.
    void tablesReadWithinBounds_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("cells");
        // Forty rows of one cell each. Together with the wide cell put before them they give the
        // 41 cells expected in several rows below.
        const QString rows = QString("<tr><td>y</td></tr>").repeated(40);
        QTest::newRow("small table") << "<table><tr><td>y</td><td>y</td></tr><tr><td>y</td><td>y</td></tr></table>" << 4;
        // As a grid this would be 41 rows of a million columns, 41 million cells, from markup of
        // less than a thousand characters.
        QTest::newRow("wide span") << "<table><tr><td colspan=\"1000000\">y</td></tr>" + rows + "</table>" << 41;
        // The references stand for "d", "s" and "0", so this reads as a td with a colspan of
        // 100000. A search for the plain words would miss it. The blanks in the value, the
        // capitals and the unclosed table belong to the case too.
        QTest::newRow("span in references") << "<TABLE><tr><t&#100; col&#115;pan=\" 1&#48;0000 \">y</td>" + rows << 41;
        // No span at all: 2000 cells in the first row and 40 rows of one cell make a grid of 41
        // times 2000, or 82000, for 2040 cells that hold text.
        QTest::newRow("long row") << "<table><tr>" + QString("<td>y</td>").repeated(2000) + rows + "</table>" << 2040;
        QTest::newRow("span in a nested table")
            << "<table><tr><td><table><tr><th colspan=100000>y</th></tr>" + rows + "</table></td></tr></table>" << 41;
    }

    // Each cell holds one "y", so counting them shows that no text was lost. The length shows that
    // no empty cells were added: 41 cells allow fewer than 4 * 41 + 20 = 184 characters, far below
    // what a grid with the wide span would give.
    void tablesReadWithinBounds()
    {
        QFETCH(QString, html);
        QFETCH(int, cells);
        const QString text = XADBHelper::extractPlainTextFromHTML(html, true);
        QCOMPARE(text.count('y'), cells);
        // Each cell once, between blanks and line ends: no empty cells were made.
        QVERIFY2(text.size() < 4 * cells + 20, qPrintable(QString::number(text.size())));
    }

    // Which stored notes are rich text, and the plain text every view shows of them.
    void noteKinds_data()
    {
        QTest::addColumn<QString>("note");
        // The mark is a variant because the column can arrive as text, as an int, as a 64-bit
        // number or as nothing; the rows below go through these forms.
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("plain");
        QTest::newRow("marked") << "<p>a</p><p>b</p>" << QVariant("1") << true << "a b";
        // A mark of 1 decides by itself, even where the text holds no tag.
        QTest::newRow("marked plain text") << "a & b" << QVariant(1) << true << "a & b";
        QTest::newRow("marked by a 64-bit number") << "a & b" << QVariant(qlonglong(1)) << true << "a & b";
        // The number is 4294967296. Only the value 1 marks a note, and a larger number must not
        // pass for it by being cut to 32 bits.
        QTest::newRow("64-bit number beyond an int") << "a & b" << QVariant(qlonglong(1) << 32) << false << "a & b";
        QTest::newRow("number 0") << "a <b> c" << QVariant(qlonglong(0)) << false << "a <b> c";
        // Without a mark the text decides: it counts as rich when it begins with a known tag.
        QTest::newRow("unmarked fragment") << "<p>Buy <b>milk</b></p>" << QVariant() << true << "Buy milk";
        // A mark of 0 does not overrule a known tag at the start, and the blanks and line ends
        // before that tag are passed over.
        QTest::newRow("fragment marked 0") << "\n  <div>x</div>" << QVariant("0") << true << "x";
        QTest::newRow("whole document") << "<!DOCTYPE HTML><html><body><p>x</p></body></html>" << QVariant("")
                                        << true << "x";
        // The tag stands inside the sentence and not at its start, so the note stays plain and its
        // "<b>" is shown as typed. The line end becomes a blank as in rich text.
        QTest::newRow("plain with a tag inside") << "a <b> c\nd" << QVariant("0") << false << "a <b> c d";
        QTest::newRow("plain comparison") << "a<b" << QVariant() << false << "a<b";
        QTest::newRow("no known tag") << "<not a tag> here" << QVariant() << false << "<not a tag> here";
        QTest::newRow("escaped tags") << "&lt;p&gt;x" << QVariant() << false << "&lt;p&gt;x";
        QTest::newRow("empty") << "" << QVariant() << false << "";
    }

    void noteKinds()
    {
        QFETCH(QString, note);
        QFETCH(QVariant, mark);
        QFETCH(bool, rich);
        QFETCH(QString, plain);
        QCOMPARE(XADBHelper::noteIsRichText(note, mark), rich);
        // A rich note is handed on unchanged. Only a plain one is escaped, since escaping markup
        // would show its tags as text.
        QCOMPARE(XADBHelper::noteAsHTML(note, mark), rich ? note : XADBHelper::textToHTML(note));
        QCOMPARE(XADBHelper::notePlainText(note, mark, true), plain);
        // What the rich-text editor shows of the note is that text too.
        QCOMPARE(XADBHelper::extractPlainTextFromHTML(XADBHelper::noteAsHTML(note, mark), true), plain);
    }

    void foldersUnderHome()
    {
        QCOMPARE(XADBHelper::baseName(), QStringLiteral("Plumdeck"));
        QCOMPARE(XADBHelper::documentsPath(), TestEnvironment::home() + QStringLiteral("/Documents/Plumdeck"));
        QCOMPARE(XADBHelper::defaultBackupPath(false), TestEnvironment::home() + QStringLiteral("/Documents/Plumdeck/Backup"));
    }

    void backupIsAConsistentCopy()
    {
        // Earlier backups and settings outlive the fresh database. Without this the count of one
        // file below could fail, or the backup could go to another folder.
        QDir(XADBHelper::defaultBackupPath(false)).removeRecursively();
        QSettings().remove("prefBackupPath");
        QSettings().remove("lastBackup");
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('b1', 'backed up')", "INSERT", "aiitems", "b1"));

        QVERIFY(XADBHelper::backupDatabase());
        const QStringList files = QDir(XADBHelper::defaultBackupPath(false)).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^Plumdeck Backup \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.pldb$").match(files[0]).hasMatch(), qPrintable(files[0]));
        const QString lastBackup = QSettings().value("lastBackup").toString();
        // The time is stored in Qt's text form, and it must be readable again, as the next
        // automatic backup is reckoned from it.
        QVERIFY(QDateTime::fromString(lastBackup, Qt::TextDate).isValid());

        // The copy is a whole database with the committed rows.
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "COPY");
            copy.setDatabaseName(XADBHelper::defaultBackupPath(false) + QLatin1Char('/') + files[0]);
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            // SQLite goes through the whole file here and answers with the single row "ok" if its
            // structure is sound.
            QVERIFY(q.exec("pragma integrity_check") && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            QVERIFY(q.exec("select name from aiitems where uid='b1'") && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("backed up"));
            copy.close();
        }
        QSqlDatabase::removeDatabase("COPY");
    }

    // A second backup in the same second is refused with its reason: the first backup, and a file
    // of the user's under a backup's name, stay as they are and lastBackup keeps its time. The open
    // database is copied as the closed one.
    void backupOfTheSameSecondIsRefused_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("open database") << false;
        QTest::newRow("closed database") << true;
    }

    void backupOfTheSameSecondIsRefused()
    {
        QFETCH(bool, closed);
        QDateTime at(QDate(2026, 3, 10), QTime(12, 0, 5));
        // The clock holds a reference, so moving the variable on below also moves the time that
        // the backup sees.
        XADBHelper::setBackupClock([&at] { return at; });
        QSettings settings;
        // A folder that is gone falls back to the default folder.
        settings.setValue("prefBackupPath", TestEnvironment::home() + QStringLiteral("/gone"));
        settings.sync();
        QDir backups(XADBHelper::defaultBackupPath(false));
        backups.removeRecursively();
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('b1', 'kept')", "INSERT", "aiitems", "b1"));
        // With the master connection closed the backup has to reach the library's file by itself;
        // the same results are expected either way.
        if (closed)
            TestDatabase::closeMaster();

        QVERIFY(XADBHelper::backupDatabase());
        const QString first = backups.filePath(QStringLiteral("Plumdeck Backup 2026-03-10 12-00-05.pldb"));
        QCOMPARE(backups.entryList(QDir::Files), QStringList { QFileInfo(first).fileName() });
        QCOMPARE(QSettings().value("lastBackup").toString(), at.toString(Qt::TextDate));
        // A text that no backup would write, so that any later write to the setting shows.
        settings.setValue("lastBackup", "before");
        settings.sync();
        QString error;
        QVERIFY(!XADBHelper::backupDatabase(&error));
        QVERIFY2(error.contains("in this second already"), qPrintable(error));
        {
            // Opened after the refused attempt: the first backup must still hold its row and not
            // have been replaced or emptied.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "COPY");
            db.setDatabaseName(first);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("select name from aiitems where uid='b1'") && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("kept"));
        }
        QSqlDatabase::removeDatabase("COPY");

        // One second later the name ends in 12-00-06. The user's file takes that name first, so
        // the refusal must come from the file on disk and not from a remembered backup.
        at = at.addSecs(1);
        QFile mine(backups.filePath(QStringLiteral("Plumdeck Backup 2026-03-10 12-00-06.pldb")));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        QVERIFY(!XADBHelper::backupDatabase());
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
        // The first backup and the user's own file: the two refused attempts added nothing under a
        // visible name.
        QCOMPARE(backups.entryList(QDir::Files).size(), 2);
        QCOMPARE(QSettings().value("lastBackup").toString(), QStringLiteral("before"));
    }

    // With the library on a server the database file still found here is not the library: nothing
    // is copied and no backup time is recorded, and the reason is given.
    void backupOfALibraryOnAServerIsRefused()
    {
        QDir backups(XADBHelper::activeBackupPath(true));
        QVERIFY(backups.removeRecursively());
        QSettings settings;
        settings.setValue("lastBackup", "before");
        settings.setValue("prefDBDatabaseSelection", 1);
        settings.sync();
        QString error;
        const bool made = XADBHelper::backupDatabase(&error);
        // The setting is put back before anything is checked. A failed check returns at once and
        // would otherwise leave the later tests with a library on a server.
        settings.setValue("prefDBDatabaseSelection", 0);
        settings.sync();
        QVERIFY(!made);
        QVERIFY2(error.contains("database server"), qPrintable(error));
        QVERIFY(QDir(XADBHelper::activeBackupPath(false)).entryList(QDir::Files).isEmpty());
        QCOMPARE(QSettings().value("lastBackup").toString(), QStringLiteral("before"));
    }

    // Two backups planned in one second before either is written (the settings page's in the
    // background and the shutdown's): the second is refused and never removes the first one's file.
    void backupsPlannedInOneSecond()
    {
        const QDateTime at(QDate(2026, 3, 10), QTime(12, 0, 5));
        XADBHelper::setBackupClock([at] { return at; });
        QDir(XADBHelper::activeBackupPath(false)).removeRecursively();
        XADBHelper::BackupPlan first, second;
        QString error;
        // Planning alone already claims the name. The second plan is refused although not a single
        // page has been copied yet.
        QVERIFY(XADBHelper::planBackup(&first, &error));
        QVERIFY(!XADBHelper::planBackup(&second, &error));
        QVERIFY2(error.contains("in this second already"), qPrintable(error));
        // The refused second plan must leave the first one usable: its copy still succeeds and its
        // target is not empty.
        QVERIFY(XADBHelper::copyDatabase(first, &error));
        QVERIFY(QFileInfo(first.target).size() > 0);
    }

    // A backup cut off by a crash or a kill, right after it was planned or in the middle of its
    // copy, leaves no file under a backup's name: a user picking the newest backup from the folder
    // gets a whole copy, never an empty or half-written file that would open as an empty library.
    // The next backup is made as usual, and the partial copy, as large as the library, goes with
    // the first backup after it is an hour old.
    void killedBackupLeavesNoBackupName_data()
    {
        QTest::addColumn<bool>("copying");
        QTest::newRow("killed once planned") << false;
        QTest::newRow("killed while copying") << true;
    }

    void killedBackupLeavesNoBackupName()
    {
#ifndef Q_OS_UNIX
        QSKIP("the copy is killed in a child process");
#else
        QFETCH(bool, copying);
        // Large enough for the copy to be caught halfway.
        const int rows = 20000;
        // Counts from 1 to 20000 and gives each item a name of 1000 hex digits made from 500
        // random bytes, so the names alone take about 20 million bytes.
        QVERIFY(TestDatabase::run(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                                                 "where i < %1) insert into aiitems (uid, name) "
                                                 "select 'k' || i, hex(randomblob(500)) from n")
                                      .arg(rows)));
        QDir backups(XADBHelper::activeBackupPath(true));
        QVERIFY(backups.removeRecursively() && backups.mkpath(QStringLiteral(".")));
        QDateTime at(QDate(2026, 3, 10), QTime(12, 0, 5));
        XADBHelper::setBackupClock([&at] { return at; });
        XADBHelper::BackupPlan plan;
        QString error;
        QVERIFY(XADBHelper::planBackup(&plan, &error));
        // In the row "killed once planned" the plan is simply not carried out, which leaves the
        // folder as a kill at that point would. In the other row the copy runs in a child process
        // and is killed there.
        if (copying)
            QVERIFY(killedOnceWritten(backups.path(), [&plan] { XADBHelper::copyDatabase(plan, nullptr); }));
        // Opens each file that bears a backup's ending and counts its items. It returns false at
        // the first one that lacks the full 20000 rows, otherwise true with the number of backups
        // in found. A folder without backups gives true and 0.
        const auto wholeBackups = [&backups, rows](int *found) {
            *found = 0;
            for (const QString &name : backups.entryList({ QStringLiteral("*.pldb") }, QDir::Files)) {
                bool whole = false;
                {
                    QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("COPY"));
                    copy.setDatabaseName(backups.filePath(name));
                    QSqlQuery q(copy);
                    // Opening proves little, since SQLite takes an empty file for an empty
                    // database. Only the count of rows shows that the copy is complete.
                    whole = copy.open() && q.exec(QStringLiteral("select count(*) from aiitems")) && q.next()
                        && q.value(0).toInt() == rows;
                    q.finish();
                    copy.close();
                }
                QSqlDatabase::removeDatabase(QStringLiteral("COPY"));
                if (!whole) {
                    qWarning().noquote() << "not a whole backup:" << name;
                    return false;
                }
                ++*found;
            }
            return true;
        };
        int found = 0;
        QVERIFY(wholeBackups(&found));
        // The planned or cut-off backup must not show under a backup's name at all.
        QCOMPARE(found, 0);

        // The cut-off copy stays while it could still be written, and goes with a backup after that.
        const QStringList left = backups.entryList({ QStringLiteral("*.part*") }, QDir::Files | QDir::Hidden);
        // Something has to be left over, or the checks on keeping and removing it below would pass
        // without having tested anything.
        QVERIFY(!left.isEmpty());
        // The next second gives this backup a name of its own, apart from the one planned above.
        at = at.addSecs(1);
        QVERIFY(XADBHelper::backupDatabase(&error));
        QVERIFY(wholeBackups(&found));
        QCOMPARE(found, 1);
        QCOMPARE(backups.entryList({ QStringLiteral("*.part*") }, QDir::Files | QDir::Hidden), left);
        // Sets the leftovers two hours back, 7200 seconds, and so past the limit of one hour. The
        // file times come from the real clock, not from the fixed one that names the backups. The
        // file has to be open for its time to be changed.
        for (const QString &name : left) {
            QFile file(backups.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
        }
        // Not a backup's leftover: a file of the user's that only ends alike.
        QFile mine(backups.filePath(QStringLiteral("notes.pldb.part")));
        // The flush must come before the time is set. Bytes still in the buffer would be written
        // on closing and make the file look new again.
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4 && mine.flush());
        QVERIFY(mine.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
        mine.close();
        at = at.addSecs(1);
        QVERIFY(XADBHelper::backupDatabase(&error));
        // The leftovers are gone while the user's file, just as old and with the same ending, is
        // still there. Age and ending alone are therefore no reason to remove a file.
        QCOMPARE(backups.entryList({ QStringLiteral("*.part*") }, QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("notes.pldb.part") });
        QVERIFY(wholeBackups(&found));
        // The two backups made after the kill, at 12:00:06 and 12:00:07.
        QCOMPARE(found, 2);
#endif
    }

    // Inside an open transaction there is no consistent state to copy: no file is left behind and
    // lastBackup stays.
    void backupInsideATransactionIsRefused()
    {
        QDir backups(XADBHelper::activeBackupPath(true));
        QVERIFY(backups.removeRecursively());
        QSettings settings;
        settings.setValue("lastBackup", "before");
        settings.sync();
        {
            // Nothing is written in this transaction. Being open is enough for the backup to be
            // refused, and the block ends it without a commit.
            DBTransaction open(TestDatabase::master());
            QVERIFY(!XADBHelper::backupDatabase());
        }
        QVERIFY(backups.entryList(QDir::Files).isEmpty());
        QCOMPARE(QSettings().value("lastBackup").toString(), QStringLiteral("before"));
    }

    void automaticBackupDue_data()
    {
        // As the rows show, 0 is off, 1 is at every shutdown, 2 is daily and 3 is weekly. A value
        // outside these, such as 7, makes no backup due, even if none was ever made.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("hoursAgo");   // -1: never backed up
        QTest::addColumn<bool>("due");
        QTest::addColumn<QString>("systemLocale"); // lastBackup written and read under it; empty: the test's own
        QTest::newRow("off") << 0 << -1 << false << QString();
        QTest::newRow("every shutdown") << 1 << 0 << true << QString();
        QTest::newRow("daily, never") << 2 << -1 << true << QString();
        QTest::newRow("daily, 23 h") << 2 << 23 << false << QString();
        // The limit itself counts as due: after 24 hours, or 86400 seconds, a daily backup is
        // made, while after 23 hours it is not.
        QTest::newRow("daily, 24 h") << 2 << 24 << true << QString();
        // Weekly is tried on both sides of the limit, at 144 and 192 hours; the row at exactly
        // seven days is left open.
        QTest::newRow("weekly, 6 days") << 3 << 6 * 24 << false << QString();
        QTest::newRow("weekly, 8 days") << 3 << 8 * 24 << true << QString();
        QTest::newRow("unknown") << 7 << -1 << false << QString();
        // The text form names the day and month in the system's language.
        QTest::newRow("daily, 23 h, German") << 2 << 23 << false << QStringLiteral("de_DE");
        QTest::newRow("daily, 24 h, German") << 2 << 24 << true << QStringLiteral("de_DE");
        QTest::newRow("weekly, 6 days, French") << 3 << 6 * 24 << false << QStringLiteral("fr_FR");
    }

    void automaticBackupDue()
    {
        QFETCH(int, frequency);
        QFETCH(int, hoursAgo);
        QFETCH(bool, due);
        QFETCH(QString, systemLocale);
        // Lives until the test function returns, so the time below is both written and read under
        // the same names. A failed check also destroys it, and the next row starts with the
        // system's own locale.
        std::unique_ptr<NamedSystemLocale> locale;
        if (!systemLocale.isEmpty())
            locale = std::make_unique<NamedSystemLocale>(QLocale(systemLocale));
        // December: its short name ends in a period in German and French.
        const QDateTime now(QDate(2026, 12, 10), QTime(12, 0, 0));
        // For 23 hours this is 13:00 on the day before, for 24 hours 12:00. A negative number
        // gives an empty text, which is how a library without any backup looks.
        const QString last = hoursAgo < 0 ? QString() : now.addSecs(-3600 * hoursAgo).toString(Qt::TextDate);
        QCOMPARE(XADBHelper::isAutomaticBackupDue(frequency, last, now), due);
    }

    void backupOfClosedDatabaseHoldsItsRows()
    {
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('c1', 'closed')", "INSERT", "aiitems", "c1"));
        // The path and the table names are read while the connection is open; once it is closed it
        // can no longer be asked for its tables.
        const QString path = TestDatabase::master().databaseName();
        const QStringList tables = TestDatabase::master().tables();
        TestDatabase::closeMaster();
        QDir(XADBHelper::defaultBackupPath(false)).removeRecursively();
        QVERIFY(XADBHelper::backupDatabase());
        const QStringList files = QDir(XADBHelper::defaultBackupPath(false)).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "COPY");
            copy.setDatabaseName(XADBHelper::defaultBackupPath(false) + QLatin1Char('/') + files[0]);
            QVERIFY(copy.open());
            // Comparing the whole list of tables shows that the copy holds the complete schema and
            // not just the table with the new row.
            QCOMPARE(copy.tables(), tables);
            QSqlQuery q(copy);
            QVERIFY(q.exec("select name from aiitems where uid='c1'") && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("closed"));
            copy.close();
        }
        QSqlDatabase::removeDatabase("COPY");
        // The library's own file must still be in its place, so it was copied and not moved.
        QVERIFY(QFileInfo::exists(path));
    }
};

PLUMDECK_TEST_MAIN(TestXADBHelper)
#include "tst_xadbhelper.moc"
