#include "dbhandler.h"
#include "schemadefinition.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "upgradefixture.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QFile>
#include <QSettings>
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
            for (const QString &column : table.columns.split(QStringLiteral(", ")))
                expected << column.section(QLatin1Char(' '), 0, 0).toLower();
            QCOMPARE(columns(table.name), expected);
        }
        // The layout's 57 indexes plus the eight the task views add at the opening.
        QCOMPARE(TestDatabase::count("pg_indexes", "schemaname = current_schema() and indexname not like '%_pkey'"), 65);

        // A second opening upgrades nothing and inserts nothing.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(TestDatabase::count("aiprojects"), 4);
    }

    // The opening asks for every index it wants "if not exists": the server's notices that they
    // exist reached the terminal, about fifteen lines at every start.
    void openingWritesNoServerNotices()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QTemporaryFile errors;
        QVERIFY(errors.open());
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        ::dup2(errors.handle(), STDERR_FILENO);
        const bool opened = DBHandler().createAndOpenMasterDBConnection();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        QVERIFY(opened);
        QVERIFY(TestDatabase::count("pg_indexes", "schemaname = current_schema() and indexname = 'aiitems_super_uid'") == 1);
        errors.seek(0);
        const QByteArray written = errors.readAll();
        QVERIFY2(!written.contains("NOTICE"), written.constData());
    }

    void changeLogAndQueue()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        const QString name = QStringLiteral("O'Neil's'); drop table aiitems; --");
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values (?, ?)", "INSERT", "aiitems", "u1", { "u1", name }));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='u1'").toString(), name);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitems' and uid='u1'"), 1);

        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (nosuchcolumn) values (?)", "INSERT", "aiitems", "u2", { "u2" }));
        QCOMPARE(TestDatabase::count("aisynclog"), 1);
        // The aborted transaction is gone: the connection keeps working.
        QVERIFY(XADBHelper::addChangeOnTableForUIDOnDatabase("UPDATE", "aiitems", "u1", TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='UPDATE' and uid='u1'"), 1);
        XAPrivateCloudSyncController controller;
        QVERIFY(controller.dispatchSyncRequest("DELETE", "aiitems", "u1"));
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
        QCOMPARE(TestDatabase::count("aiitemsorting"), 1);
    }

    void upgradeAddsMissingColumns()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column ASSOC_TYPE"));
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column ASSOC_TARGET"));
        QVERIFY(XADBHelper::runSQLNoLog("alter table aikanbanstreams drop column colorder"));
        QVERIFY(XADBHelper::runSQLNoLog("drop table aikanbanstreamsorting"));
        QVERIFY(XADBHelper::runSQLNoLog("update aiconfig set value='5' where ckey='database.tables.version'"));
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(columns("aikanbanstreams").contains("assoc_type"));
        QVERIFY(DBHandler().checkTableExists(TestDatabase::master(), "aikanbanstreamsorting"));
        QCOMPARE(DBHandler().getConfigValue(TestDatabase::master(), "database.tables.version"), QStringLiteral("7"));
    }

    void upgradeTable_data() { UpgradeFixture::addRows(); }

    void upgradeTable()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        UpgradeFixture::run();
    }

    void openingFailures_data()
    {
        QTest::addColumn<bool>("wrongPassword");
        QTest::newRow("wrong password") << true;
        QTest::newRow("database without tables") << false;
    }

    void openingFailures()
    {
        QFETCH(bool, wrongPassword);
        const QString name = TestDatabase::openFreshPostgres(wrongPassword);
        QCOMPARE(name.isEmpty(), !wrongPassword);
        if (wrongPassword) {
            QSettings settings;
            settings.setValue("prefDBLoginPassword", "wrong");
            settings.sync();
        } else {
            TestDatabase::closeMaster();
        }
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(!QSqlDatabase::database(QStringLiteral("MASTER"), false).isOpen());
    }
};

PLUMDECK_TEST_MAIN(TestPostgresStorage)
#include "tst_postgresstorage.moc"
