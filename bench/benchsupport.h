#pragma once

// What the benchmarks share: a temp folder per program, a SQLite file laid out like the program's
// own, and the plain C API handle the comparison reads go through.

#include "dbindexes.h"
#include "schemadefinition.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace BenchSupport {

// The benchmark program's own temp folder, removed when it ends.
inline QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/plumdeck-bench-XXXXXX"));
    return dir;
}

// A new SQLite file with every table and view index; the benchmark cannot run without it.
inline QSqlDatabase openLaidOutDatabase(const QString &connection, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    if (!db.open())
        std::abort();
    QSqlQuery q(db);
    for (const TableDefinition &table : SchemaDefinition::tables()) {
        for (const QString &statement : SchemaDefinition::createStatements(table, false)) {
            if (!q.exec(statement))
                std::abort();
        }
    }
    DBIndexes::ensure(db);
    return db;
}

// The connection's own sqlite3 handle; aborts when the driver is not SQLite.
inline sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        std::abort();
    return *static_cast<sqlite3 *const *>(handle.data());
}

inline void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error);
        sqlite3_free(error);
        std::abort();
    }
}

}
