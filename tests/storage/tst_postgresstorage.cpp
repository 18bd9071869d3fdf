/*
 * Runs the storage layer against a real PostgreSQL server: layout, openings, upgrades, change log,
 * and the ways an opening or a running connection can fail. Nearly all tests first get a fresh
 * database as the main connection, bring it into the state in question by SQL or by changed
 * settings, and then open it again through DBHandler. Settings and the main connection are shared
 * by the whole process, which is why tests write the settings out before an opening reads them.
 * Where the user is to be told something, a FakeDialogRoot is installed first and its list of
 * shown dialogs is checked.
 */
#include "columnfit.h"
#include "dbhandler.h"
#include "fakedialogroot.h"
#include "schemadefinition.h"
#include "serverconnectionwatch.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "upgradefixture.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// The same storage operations against a real PostgreSQL server (started by scripts/test).
class TestPostgresStorage : public QObject
{
    Q_OBJECT

    static QStringList columns(const QString &table)
    {
        // The names come back in the order of the table's definition and in lower case, as the
        // server folds names written without quotes. A failed query gives an empty list, which
        // then fails the comparison.
        QStringList names;
        QSqlQuery q(TestDatabase::master());
        q.prepare("select column_name from information_schema.columns where table_schema = current_schema() "
                  "and table_name = ? order by ordinal_position");
        q.addBindValue(table);
        q.exec();
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    // All an opening could write: every row of every table, the indexes and the sequences.
    static QStringList contents()
    {
        QStringList all;
        for (const TableDefinition &table : SchemaDefinition::tables()) {
            // A select without an order may return the same rows in another order, so they are
            // sorted before two snapshots are compared.
            QStringList rows = UpgradeFixture::rowsOf(QStringLiteral("select * from ") + table.name);
            rows.sort();
            all << table.name + QLatin1Char(':') << rows;
        }
        // Sequences need their own look: a number drawn from one is not given back when the insert
        // is rolled back, so the tables alone would not show such a write.
        return all + UpgradeFixture::rowsOf("select indexname, indexdef from pg_indexes where schemaname = current_schema() order by 1")
            + UpgradeFixture::rowsOf("select sequencename, last_value from pg_sequences where schemaname = current_schema() order by 1");
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
    }

    void shippedScriptIsTheLayout()
    {
        QFile file(TestDatabase::postgresScriptPath());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(file.readAll()), SchemaDefinition::postgreSQLScript());
    }

    // The limits outside texts are cut to are the ones the server holds each column to.
    void columnLimitsAreTheServers()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        const ColumnFit fit(TestDatabase::master());
        QSqlQuery q(TestDatabase::master());
        // A column without a length limit has null here, which becomes 0, the value ColumnFit is
        // expected to give for it too. A varchar(40) column would have to give 40 on both sides.
        QVERIFY(q.exec("select table_name, column_name, coalesce(character_maximum_length, 0) from information_schema.columns "
                       "where table_schema = current_schema() order by table_name, ordinal_position"));
        QStringList differing;
        int limited = 0;
        while (q.next()) {
            const int server = q.value(2).toInt();
            const int known = fit.limit(q.value(0).toString(), q.value(1).toString());
            limited += server > 0 ? 1 : 0;
            if (known != server)
                differing << QStringLiteral("%1.%2: %3, server %4").arg(q.value(0).toString(), q.value(1).toString()).arg(known).arg(server);
        }
        // Guards against an empty success: had the query found no columns, the list of differences
        // would be empty as well.
        QVERIFY(limited > 0);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    void openingAddsFixedRowsAndKeepsVersion()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QPSQL"));
        QCOMPARE(DBHandler().getConfigValue(TestDatabase::master(), "database.tables.version"), QStringLiteral("7"));
        QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aiprojects order by id"),
                 QStringList({ "GLOBAL INBOX", "GLOBAL COMPLETED", "GLOBAL DELETED" }));
        QCOMPARE(TestDatabase::value("select viewsettings from aiprojects where id=-1").toString(), QStringLiteral("2491"));
        // New projects stay clear of the fixed ids.
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values (?, ?)", { "p1", "New" }));
        QVERIFY(TestDatabase::value("select id from aiprojects where uid='p1'").toInt() > 65535);

        for (const TableDefinition &table : SchemaDefinition::tables()) {
            QStringList expected;
            // Takes the first word of each definition, so "ASSOC_TYPE varchar(10)" would give
            // "assoc_type". The split relies on no definition holding a comma and a blank within
            // itself.
            for (const QString &column : table.columns.split(QStringLiteral(", ")))
                expected << column.section(QLatin1Char(' '), 0, 0).toLower();
            QCOMPARE(columns(table.name), expected);
        }
        // The layout's 57 indexes plus the eight the task views add at the opening.
        QCOMPARE(TestDatabase::count("pg_indexes", "schemaname = current_schema() and indexname not like '%_pkey'"), 65);

        // A second opening upgrades nothing and inserts nothing.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        // Three fixed projects plus "p1" from above make four; fixed rows inserted a second time
        // would raise the count.
        QCOMPARE(TestDatabase::count("aiprojects"), 4);
    }

    // The opening asks for every index it wants "if not exists": the server's notices that they
    // exist reached the terminal, about fifteen lines at every start.
    void openingWritesNoServerNotices()
    {
        // This first opening creates the indexes, so the one measured below meets them as
        // existing, which is the case that brings the notices.
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QTemporaryFile errors;
        QVERIFY(errors.open());
        // Empties what is already buffered to the terminal, so that it does not end up in the file
        // and get taken for output of the opening.
        std::fflush(stderr);
        // Keeps a second descriptor for the real error output, the one way back to it after the
        // redirection.
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        ::dup2(errors.handle(), STDERR_FILENO);
        const bool opened = DBHandler().createAndOpenMasterDBConnection();
        // Flushed while the file is still in place, or buffered output of the opening would go to
        // the terminal and escape the check.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // Checked just now because a failing QVERIFY leaves the function at once, and error output
        // would then stay pointed at the file.
        QVERIFY(opened);
        QVERIFY(TestDatabase::count("pg_indexes", "schemaname = current_schema() and indexname = 'aiitems_super_uid'") == 1);
        // The redirected descriptor shares its position with this file, so after the writing it
        // stands at the end.
        errors.seek(0);
        const QByteArray written = errors.readAll();
        QVERIFY2(!written.contains("NOTICE"), written.constData());
    }

    void changeLogAndQueue()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        // The quote and the SQL inside the name have to arrive as plain text, which holds as long
        // as values are bound and not pasted into the statement.
        const QString name = QStringLiteral("O'Neil's'); drop table aiitems; --");
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values (?, ?)", "INSERT", "aiitems", "u1", { "u1", name }));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='u1'").toString(), name);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitems' and uid='u1'"), 1);

        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (nosuchcolumn) values (?)", "INSERT", "aiitems", "u2", { "u2" }));
        // The count is still 1, the entry of "u1": the statement and its log entry succeed or fail
        // together, so no change is logged for "u2".
        QCOMPARE(TestDatabase::count("aisynclog"), 1);
        // The aborted transaction is gone: the connection keeps working.
        QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("UPDATE", "aiitems", "u1", TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='UPDATE' and uid='u1'"), 1);
        XAPrivateCloudSyncController controller;
        QVERIFY(controller.dispatchSyncRequest("DELETE", "aiitems", "u1"));
        // The insert of "u1" has left no row here: runSQLWithChangeLog() fills aisynclog alone,
        // while addChangeOnTableForUIDOnDatabase() fills both tables, as the row of "u3" below
        // shows.
        QCOMPARE(XADBHelper::getStringListFromSQL("select action from aisyncdispatch order by id"), QStringList({ "UPDATE", "DELETE" }));

        // Kept statements do not outlive the server connection they were prepared on.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("UPDATE", "aiitems", "u3", TestDatabase::master()));
        QCOMPARE(XADBHelper::getValueFromSQL("select count(*) from aisynclog where uid=?", { "u3" }).toInt(), 1);
    }

    void resetAllTables()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('i1', 'x')", "INSERT", "aiitems", "i1"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitemsorting (uid, itemuid, sorting) values ('s1', 'i1', 1)"));
        QVERIFY(DBHandler().resetAllTables(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aiprojects"), 3);
        QCOMPARE(TestDatabase::count("aiitems"), 0);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        // The reset spares this table: its row stays although the item it refers to is gone.
        QCOMPARE(TestDatabase::count("aiitemsorting"), 1);
    }

    void upgradeAddsMissingColumns()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column ASSOC_TYPE"));
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column ASSOC_TARGET"));
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column colorder"));
        QVERIFY(XADBHelper::runSQLNoLog("drop table aikanbanstreamsorting"));
        // The older version number is what makes the next opening run the upgrade steps; the
        // missing columns and table are the state those steps have to mend.
        QVERIFY(XADBHelper::runSQLNoLog("update aiconfig set value='5' where ckey='database.tables.version'"));
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(columns("aikanbanstreams").contains("assoc_type"));
        QVERIFY(DBHandler().checkTableExists(TestDatabase::master(), "aikanbanstreamsorting"));
        QCOMPARE(DBHandler().getConfigValue(TestDatabase::master(), "database.tables.version"), QStringLiteral("7"));
    }

    // Both the rows and the steps come from UpgradeFixture; this class adds the fresh server
    // database they run on.
    void upgradeTable_data() { UpgradeFixture::addRows(); }

    void upgradeTable()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        UpgradeFixture::run();
    }

    // A database a newer program laid out, or one this login may only read, opens with its tasks,
    // says why nothing can be saved, and is written to by nothing: not the upgrade, not an index,
    // not a fixed row, not a sequence.
    void limitedDatabaseOpensReadOnlyAndWritesNothing_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("told");
        QTest::newRow("newer version") << "update aiconfig set value='9' where ckey='database.tables.version'"
                                       << "newer version of Plumdeck (database version 9; this version knows version 7)";
        QTest::newRow("login without write rights") << "revoke insert, update, delete, truncate on all tables in schema public from current_user"
                                                    << "cannot be written: the server lets this login only read it";
        // The setting holds for sessions begun after it, so it takes effect with the next opening
        // and not on the connection that sends it. %1 becomes the database's name; the other rows
        // have no such mark and stay unchanged.
        QTest::newRow("database set read-only") << "alter database %1 set default_transaction_read_only = on"
                                                << "cannot be written: the server lets this login only read it";
    }

    void limitedDatabaseOpensReadOnlyAndWritesNothing()
    {
        QFETCH(QString, limit);
        QFETCH(QString, told);
        const QString name = TestDatabase::openFreshPostgres();
        QVERIFY(!name.isEmpty());
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('t1', 'Kept')"));
        // What an opening would mend: an index the task views want and a fixed project.
        QVERIFY(XADBHelper::runSQLNoLog("drop index aiitems_super_uid"));
        // Both removals have to come before the limit is set, as it could refuse them.
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiprojects where uid='GLOBAL COMPLETED'"));
        QVERIFY(XADBHelper::runSQLNoLog(limit.replace(QLatin1String("%1"), name)));
        // Taken after the limit, because the limit may itself change a row: the first case sets
        // the version to 9.
        const QStringList before = contents();

        FakeDialogRoot root;
        root.install();
        // A limited database still counts as opened; the dialog is what tells the user about the
        // limit.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(TestDatabase::count("aiitems", "uid='t1'"), 1);
        QCOMPARE(contents(), before);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown[0].title, QStringLiteral("Database Opened Read-Only"));
        QVERIFY2(root.shown[0].informativeText.contains(told), qPrintable(root.shown[0].informativeText));
        QVERIFY2(root.shown[0].informativeText.contains(name), qPrintable(root.shown[0].informativeText));

        // Every write is refused whole: a change with its change-log row, a new project (its id
        // from a sequence), a sort row without a log.
        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('new', 'New')", "INSERT", "aiitems", "new"));
        QVERIFY(!XADBHelper::runSQLWithChangeLog("update aiitems set name='Changed' where uid='t1'", "UPDATE", "aiitems", "t1"));
        QVERIFY(!XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values (?, ?)", { "p1", "New" }));
        QVERIFY(!XADBHelper::runSQLNoLog("insert into aiitemsorting (uid, itemuid, sorting) values ('s1', 't1', 1)"));
        QVERIFY(!DBHandler().resetAllTables(TestDatabase::master()));
        // The connection goes on reading.
        QCOMPARE(TestDatabase::count("aiitems"), 1);
        QCOMPARE(contents(), before);

        // Opened again in the same run, it is not told again.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(contents(), before);
        root.uninstall();
    }

    // The server ends the program's session (a restart, a stop): the change made then is lost,
    // which is told, and the connection is made again for the next one.
    void lostConnectionIsOpenedAgainAndTold_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("server back") << true;
        QTest::newRow("server still refusing") << false;
    }

    void lostConnectionIsOpenedAgainAndTold()
    {
        QFETCH(bool, reachable);
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        // Asked over the main connection, so it names the server session that the second
        // connection is to end.
        const QVariant session = TestDatabase::value("select pg_backend_pid()");
        QVERIFY(session.isValid());
        {
            QSqlDatabase admin = QSqlDatabase::cloneDatabase(TestDatabase::master(), QStringLiteral("ADMIN"));
            QVERIFY(admin.open());
            QSqlQuery end(admin);
            end.prepare("select pg_terminate_backend(?)");
            end.addBindValue(session);
            QVERIFY(end.exec());
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ADMIN"));
        if (!reachable) {
            QSettings settings;
            // Stands for a server that refuses: the session is already ended, and with this
            // password the attempt to connect again fails. sync() hands the value on to other
            // QSettings objects.
            settings.setValue("prefDBLoginPassword", "wrong");
            settings.sync();
        }

        FakeDialogRoot root;
        root.install();
        // The spy has to listen before the write below, since that write is what discovers the
        // loss and leads to the new connection.
        QSignalSpy reopened(ServerConnectionWatch::instance(), &ServerConnectionWatch::reopened);
        // Fails in both cases: even when the server is back, the lost change is reported and not
        // repeated.
        QVERIFY(!XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values (?, ?)", { "t1", "Lost" }));
        // The dialog may appear after the call has returned, so the event loop is run until it
        // does.
        QTRY_COMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown[0].title, reachable ? QStringLiteral("Connection to the Server Restored")
                                                : QStringLiteral("Database Server Not Reachable"));
        QCOMPARE(reopened.count(), reachable ? 1 : 0);
        // Expects success exactly when the connection was restored; otherwise this is the failed
        // write that leads to the next attempt.
        QCOMPARE(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values (?, ?)", { "t2", "Kept" }), reachable);
        if (!reachable) {
            // Tried again at the next change, and opened once the login is accepted.
            QSettings settings;
            settings.setValue("prefDBLoginPassword", qEnvironmentVariable("PLUMDECK_PG_PASSWORD"));
            settings.sync();
            // No other write stands between the failed one and this wait, so that one has to bring
            // the new attempt, now with the right password. The second dialog then tells of the
            // outcome.
            QTRY_COMPARE(reopened.count(), 1);
            QCOMPARE(root.shown.size(), 2);
            QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values (?, ?)", { "t2", "Kept" }));
        }
        // "t1" is missing in both cases and "t2" is there once, although the refusing case tried
        // to insert it twice.
        QCOMPARE(XADBHelper::getStringListFromSQL("select uid from aiitems"), QStringList({ "t2" }));
        root.uninstall();
    }

    // A server that takes the connection and never answers: the opening gives up and says so
    // instead of holding the program on its splash for good.
    void silentServerIsGivenUp()
    {
        // The system completes connections to a listening port by itself, and as nothing here
        // takes them up, the client waits for a reply that does not come.
        QTcpServer silent;
        // Without a port given, the system picks a free one, which serverPort() reports below.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TestDatabase::closeMaster();
        QSettings settings;
        settings.setValue("prefDBDatabaseSelection", 1);
        settings.setValue("prefDBServerAddress", QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
        settings.setValue("prefDBDatabaseName", "plumdeck_silent");
        settings.setValue("prefDBLoginPassword", "unused");
        settings.sync();
        FakeDialogRoot root;
        root.install();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        // An upper bound in milliseconds for the whole opening, not the timeout itself; it is kept
        // wide so that a slow machine does not fail the test.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(root.shown.size(), 1);
        QVERIFY2(root.shown[0].informativeText.contains("plumdeck_silent"), qPrintable(root.shown[0].informativeText));
        root.uninstall();
    }

    void openingFailures_data()
    {
        QTest::addColumn<bool>("wrongPassword");
        QTest::addColumn<QString>("told");
        QTest::newRow("wrong password") << true << "password authentication failed";
        QTest::newRow("database without tables") << false << "holds no Plumdeck tables";
    }

    void openingFailures()
    {
        QFETCH(bool, wrongPassword);
        QFETCH(QString, told);
        // The flag serves two ends: true also asks for the tables. Such a database opens and its
        // name comes back; without tables the opening fails and the name is empty, as the next
        // line checks.
        const QString name = TestDatabase::openFreshPostgres(wrongPassword);
        QCOMPARE(name.isEmpty(), !wrongPassword);
        if (wrongPassword) {
            QSettings settings;
            // Set after the first opening, which needed the right password to create the database.
            settings.setValue("prefDBLoginPassword", "wrong");
            settings.sync();
        } else {
            TestDatabase::closeMaster();
        }
        // Quit: told why the server database did not open, not sent to look for a moved file.
        FakeDialogRoot root;
        root.install();
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        // The false keeps the lookup from opening the connection itself, which would blur what the
        // failed opening left behind.
        QVERIFY(!QSqlDatabase::database(QStringLiteral("MASTER"), false).isOpen());
        QCOMPARE(root.shown.size(), 1);
        const QString text = root.shown[0].informativeText;
        QVERIFY2(text.contains(told), qPrintable(text));
        // The name is read from the settings because the local one is empty in the case without
        // tables.
        QVERIFY2(text.contains(QSettings().value("prefDBDatabaseName").toString()), qPrintable(text));
        // "wrong" is the stored password of the first case, so this checks that the dialog does
        // not give the password away; the messages must not use the word either.
        QVERIFY(!text.contains(QStringLiteral("wrong")));
        root.uninstall();
    }
};

PLUMDECK_TEST_MAIN(TestPostgresStorage)
#include "tst_postgresstorage.moc"
