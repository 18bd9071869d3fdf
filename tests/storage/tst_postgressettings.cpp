/*
 * Drives PreferencesHandler with server values and checks its answer, its change signal and the
 * stored settings together. One server database with tables and one without are made once for the
 * run, while a new SQLite file is opened before each test and data row, so each starts on a local
 * file. Refused values have to leave the settings on that file; accepted ones are followed to the
 * server and back, with the test itself reopening the main connection after each switch.
 */
#include "dbhandler.h"
#include "preferenceshandler.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The Storage page's server fields against the throwaway PostgreSQL server: only values that open
// a database with the program's tables are stored and switched to; back to the file used before.
class TestPostgresSettings : public QObject
{
    Q_OBJECT

    QString m_server;
    // Names of two server databases, the first with the program's tables and the second without;
    // the tests share them and do not write to either directly.
    QString m_laidOut;
    QString m_empty;
    QString m_localFile;

    static QString env(const char *name) { return qEnvironmentVariable(name); }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        m_server = env("PLUMDECK_PG_HOST") + QLatin1Char(':') + env("PLUMDECK_PG_PORT");
        m_laidOut = TestDatabase::openFreshPostgres(true);
        QVERIFY(!m_laidOut.isEmpty());
        m_empty = TestDatabase::createPostgresDatabase();
        QVERIFY(!m_empty.isEmpty());
    }

    void init()
    {
        // The first result serves just to see that the opening worked. The member then takes the
        // name the open connection reports, which is the form the settings are compared with.
        m_localFile = TestDatabase::openFreshSQLite(QStringLiteral("pgsettings"));
        QVERIFY(!m_localFile.isEmpty());
        m_localFile = TestDatabase::master().databaseName();
        // An earlier test may have left this key behind, and refusedValuesChangeNothing() checks
        // that it is absent.
        QSettings().remove(QStringLiteral("prefDBLocalDatabaseName"));
    }

    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "<server>" << "<laid out>" << "Wrong-Pass-77" << "refused the login";
        QTest::newRow("no server there") << "127.0.0.1:1" << "<laid out>" << "<password>" << "could not be reached";
        // The password is right here, yet the expected answer is the same as for a wrong one: an
        // unknown database counts as a refused login.
        QTest::newRow("unknown database") << "<server>" << "plumdeck_none_here" << "<password>" << "refused the login";
        QTest::newRow("no tables") << "<server>" << "<empty>" << "<password>" << "holds no Plumdeck tables";
        QTest::newRow("no server given") << "" << "<laid out>" << "<password>" << "Please enter the server";
    }

    void refusedValuesChangeNothing()
    {
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        if (server == QLatin1String("<server>"))
            server = m_server;
        // Markers in angle brackets become this run's real names; other text, such as
        // "plumdeck_none_here", goes through as it stands.
        database = database == QLatin1String("<laid out>") ? m_laidOut
            : database == QLatin1String("<empty>") ? m_empty : database;
        if (password == QLatin1String("<password>"))
            password = env("PLUMDECK_PG_PASSWORD");

        PreferencesHandler handler;
        QSignalSpy changed(&handler, &PreferencesHandler::databasePreferencesChanged);
        const QString answer = handler.connectDatabaseServer(server, database, env("PLUMDECK_PG_USER"), password);
        QVERIFY2(answer.contains(reason), qPrintable(answer));
        // The answer is shown to the user, so it must not repeat the password that was typed.
        QVERIFY(!answer.contains(QStringLiteral("Wrong-Pass-77")));
        QCOMPARE(changed.count(), 0);
        QSettings settings;
        // 0 stands for the local file and 1 for the server, as connectThenBackToTheFile() shows.
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), m_localFile);
        QVERIFY(!settings.contains(QStringLiteral("prefDBLocalDatabaseName")));
    }

    void connectThenBackToTheFile()
    {
        PreferencesHandler handler;
        QSignalSpy changed(&handler, &PreferencesHandler::databasePreferencesChanged);
        // The blank before the server is deliberate: the stored address is compared with m_server
        // below, so it has to be trimmed. An empty answer means success.
        QCOMPARE(handler.connectDatabaseServer(QLatin1Char(' ') + m_server, m_laidOut, env("PLUMDECK_PG_USER"),
                                               env("PLUMDECK_PG_PASSWORD")),
                 QString());
        QCOMPARE(changed.count(), 1);
        {
            QSettings settings;
            QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 1);
            QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(), m_server);
            QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), m_laidOut);
            QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), env("PLUMDECK_PG_USER"));
            // Connecting has replaced prefDBDatabaseName with the server's database, so the file's
            // path is kept under this key for the way back.
            QCOMPARE(settings.value(QStringLiteral("prefDBLocalDatabaseName")).toString(), m_localFile);
        }
        // What is stored opens the server, as the program does when it is told.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QPSQL"));
        QCOMPARE(TestDatabase::master().databaseName(), m_laidOut);

        handler.useLocalDatabase();
        QCOMPARE(changed.count(), 2);
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QSQLITE"));
        QCOMPARE(TestDatabase::master().databaseName(), m_localFile);

        // Already on the file: nothing to do.
        handler.useLocalDatabase();
        // The count stays at 2, from one switch to the server and one back; a further signal would
        // announce a change that did not happen.
        QCOMPARE(changed.count(), 2);
    }
};

PLUMDECK_TEST_MAIN(TestPostgresSettings)
#include "tst_postgressettings.moc"
