#pragma once

// What the benchmarks share: a temp folder per program, a SQLite file laid out like the program's
// own, the plain C API handle the comparison reads go through, the plain read itself and the clock.

#include "dbhandler.h"
#include "dbindexes.h"
#include "schemadefinition.h"
#include "statementcache.h"
#include "xadbhelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace BenchSupport {

// The command line of every benchmark program: unknown options are an error, not ignored.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The benchmark program's own temp folder, removed when it ends.
inline QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/plumdeck-bench-XXXXXX"));
    return dir;
}

// A new SQLite file with every table and view index, opened as the program opens its own; the
// benchmark cannot run without it.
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
    DBHandler::applyConnectionSettings(db);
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

// The program's settings in a home for a returning user whose library is the file: no first-run
// overlay, a window of 1360 by 800. Further values go into the settings returned.
inline std::unique_ptr<QSettings> returningUserSettings(const QString &home, const QString &file)
{
    auto settings = std::make_unique<QSettings>(home + QStringLiteral("/.config/brindlewax/Plumdeck.conf"), QSettings::IniFormat);
    settings->setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings->setValue(QStringLiteral("prefDBDatabaseName"), file);
    settings->setValue(QStringLiteral("prefDBServerAddress"), file);
    settings->setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    settings->setValue(QStringLiteral("MainWindow/width"), 1360);
    settings->setValue(QStringLiteral("MainWindow/height"), 800);
    return settings;
}

// The program's connection "MASTER" on the file, opened as the program opens it (any earlier one closed).
inline void openMasterDatabase(const QString &file)
{
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());
    if (QSqlDatabase::contains(name)) {
        CachedStatement::releaseConnection(name);
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open())
        std::abort();
    DBHandler::applyConnectionSettings(db);
}

// The file through SQLite's C API, for the plain side of a comparison.
inline sqlite3 *openPlain(const QString &file, int flags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr) != SQLITE_OK)
        std::abort();
    return db;
}

// Freed memory stays with the process. Otherwise whether a case pays page faults depends on what
// the previous iteration happened to give back to the system, and two runs of one case disagree
// (a plain read of 10 000 rows by a factor of two). Call first thing in main.
inline void keepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

// CPU time of the calling thread: what the work costs, whatever else the machine runs meanwhile.
inline double cpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// model_ms and plain_ms (CPU per operation) and ratio = model / plain of a case's totals.
inline void reportRatio(benchmark::State &state, double modelSeconds, double plainSeconds)
{
    const double iterations = double(state.iterations());
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

struct PlainStatement
{
    std::string sql;
    QVariantList binds;
};

// Every row of the statements, each value into a string of its own: the least a program that keeps
// the rows in memory does. Returns the number of rows.
inline size_t plainRead(sqlite3 *db, const std::vector<PlainStatement> &statements)
{
    size_t rows = 0;
    for (const PlainStatement &plain : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, plain.sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", plain.sql.c_str(), sqlite3_errmsg(db));
            std::abort();
        }
        for (int i = 0; i < plain.binds.size(); ++i) {
            const QVariant &value = plain.binds.at(i);
            if (value.type() == QVariant::Int)
                sqlite3_bind_int(statement, i + 1, value.toInt());
            else
                sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        const size_t columns = size_t(sqlite3_column_count(statement));
        std::vector<std::vector<std::string>> out;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row(columns);
            for (size_t c = 0; c < columns; ++c) {
                if (const unsigned char *text = sqlite3_column_text(statement, int(c)))
                    row[c].assign(reinterpret_cast<const char *>(text), size_t(sqlite3_column_bytes(statement, int(c))));
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        rows += out.size();
    }
    return rows;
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
