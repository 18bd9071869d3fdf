#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace TestDatabase {
// Points the settings at a new SQLite file under the temp HOME and opens "MASTER" on it.
QString openFreshSQLite(const QString &name = QStringLiteral("test"));
// Points the settings at a new database on the throwaway PostgreSQL server, laid out with the
// shipped script, and opens "MASTER" on it. Empty when no server is available.
QString openFreshPostgres(bool withLayout = true);
// Creates an empty PostgreSQL database and returns its name.
QString createPostgresDatabase();
// Runs a file of statements separated by ";" at line ends.
bool runScript(QSqlDatabase db, const QString &path);
QString postgresScriptPath();
QSqlDatabase master();
// Runs one statement with its bound values on "MASTER"; a failure is printed and returns false.
bool run(const QString &sql, const QVariantList &binds = QVariantList());
// First column of the first row, on "MASTER".
QVariant value(const QString &sql, const QVariantList &binds = QVariantList());
int count(const QString &table, const QString &where = QString(), const QVariantList &binds = QVariantList());
void closeMaster();
}
