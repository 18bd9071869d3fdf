/*
 * Puts a fresh database behind the program's master connection, as an SQLite file or a PostgreSQL
 * database, and offers short query helpers on it. An opening first closes the previous connection,
 * then writes the choice into QSettings and lets DBHandler connect, so the settings have to be in
 * place before that call. The file's folder comes from TestEnvironment::home() and the server's
 * details from PLUMDECK_PG_ environment variables. Failed openings return an empty string.
 */
#include "testdatabase.h"

#include "dbhandler.h"
#include "statementcache.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {
// Shared by SQLite file names and PostgreSQL database names and raised before use: if the first
// database is the file test-1.pldb, a server database made next ends in _2.
int g_counter = 0;

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}
}

QSqlDatabase TestDatabase::master()
{
    return XADBHelper::masterDatabase();
}

void TestDatabase::closeMaster()
{
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());
    // Cached statements go first, because Qt cannot cleanly remove a connection that queries still
    // use.
    CachedStatement::releaseConnection(name);
    if (QSqlDatabase::contains(name)) {
        // The false keeps database() from opening a closed connection just to close it. The
        // temporary handle is gone at the end of this line, before removeDatabase, which needs all
        // handles released.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QString TestDatabase::openFreshSQLite(const QString &name)
{
    closeMaster();
    const QString folder = TestEnvironment::home() + QStringLiteral("/Documents/tests");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/%1-%2.pldb").arg(name).arg(++g_counter);
    QFile::remove(path);
    QSettings settings;
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
    settings.sync();
    // The file must exist, or the opening falls back to the default file.
    QFile file(path);
    // Opening for writing creates a file of zero bytes, which SQLite accepts as an empty database.
    file.open(QIODevice::WriteOnly);
    file.close();
    if (!DBHandler().createAndOpenMasterDBConnection())
        return QString();
    return path;
}

QString TestDatabase::postgresScriptPath()
{
    return QStringLiteral(PLUMDECK_SOURCE_DIR) + QStringLiteral("/src/resources/sql/postgresql-schema.sql");
}

// Gathers lines until one ends in ";" and runs them as one statement, so "create table t (", "a
// int" and ");" make a single call. A ";" in the middle of a line does not split, and each
// statement needs its closing ";" at a line end. The first failure stops the run; no transaction
// is begun here to take back what ran before.
bool TestDatabase::runScript(QSqlDatabase db, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    QString statement;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Comment lines are dropped before the check for ";", so a comment that ends in one cannot
        // cut a statement in two.
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                qWarning() << "script statement failed:" << statement << query.lastError().text();
                return false;
            }
            statement.clear();
        }
    }
    return true;
}

QString TestDatabase::createPostgresDatabase()
{
    if (!TestEnvironment::postgresAvailable())
        return QString();
    // The process id keeps test processes that share the server apart, the counter the databases
    // within one process: process 4321 with the counter at 2 gets plumdeck_t_4321_3.
    const QString dbName = QStringLiteral("plumdeck_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("PGADMIN"));
        admin.setHostName(env("PLUMDECK_PG_HOST"));
        admin.setPort(env("PLUMDECK_PG_PORT").toInt());
        admin.setDatabaseName(env("PLUMDECK_PG_DB"));
        admin.setUserName(env("PLUMDECK_PG_USER"));
        admin.setPassword(env("PLUMDECK_PG_PASSWORD"));
        if (!admin.open()) {
            qWarning() << "admin connection failed:" << admin.lastError().text();
            return QString();
        }
        QSqlQuery query(admin);
        // The name is made here from digits only.
        if (!query.exec(QStringLiteral("create database ") + dbName)) {
            qWarning() << "create database failed:" << query.lastError().text();
            return QString();
        }
        admin.close();
    }
    // Stands outside the block above so that the handle and its query are already destroyed when
    // the connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("PGADMIN"));
    return dbName;
}

QString TestDatabase::openFreshPostgres(bool withLayout)
{
    closeMaster();
    const QString dbName = createPostgresDatabase();
    if (dbName.isEmpty())
        return QString();
    if (withLayout) {
        {
            // The layout is loaded over a connection of its own, closed again before the master
            // opens, so DBHandler meets a database that already has its tables. Without withLayout
            // it meets an empty one.
            QSqlDatabase setup = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("PGSETUP"));
            setup.setHostName(env("PLUMDECK_PG_HOST"));
            setup.setPort(env("PLUMDECK_PG_PORT").toInt());
            setup.setDatabaseName(dbName);
            setup.setUserName(env("PLUMDECK_PG_USER"));
            setup.setPassword(env("PLUMDECK_PG_PASSWORD"));
            if (!setup.open() || !runScript(setup, postgresScriptPath()))
                return QString();
            setup.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("PGSETUP"));
    }
    QSettings settings;
    // 1 chooses the server, where openFreshSQLite writes 0 for a file; prefDBDatabaseName then
    // holds a database name instead of a path.
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    settings.setValue(QStringLiteral("prefDBServerAddress"), QString(env("PLUMDECK_PG_HOST") + QLatin1Char(':') + env("PLUMDECK_PG_PORT")));
    settings.setValue(QStringLiteral("prefDBDatabaseName"), dbName);
    settings.setValue(QStringLiteral("prefDBLoginUser"), env("PLUMDECK_PG_USER"));
    settings.setValue(QStringLiteral("prefDBLoginPassword"), env("PLUMDECK_PG_PASSWORD"));
    settings.sync();
    if (!DBHandler().createAndOpenMasterDBConnection())
        return QString();
    return dbName;
}

// Values are bound by position, in list order. An invalid QVariant comes back both when the
// statement fails and when it gives no row, and nothing is printed.
QVariant TestDatabase::value(const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(master());
    query.prepare(sql);
    for (const QVariant &bind : binds)
        query.addBindValue(bind);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

// Table and condition are pasted into the SQL, and binds fill the condition's placeholders: "t"
// with "a = ?" becomes "select count(*) from t where a = ?". A failed query also yields 0, since
// an invalid QVariant converts to that.
int TestDatabase::count(const QString &table, const QString &where, const QVariantList &binds)
{
    return value(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where),
                 binds).toInt();
}

bool TestDatabase::run(const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(master());
    if (!query.prepare(sql)) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    return true;
}
