// Project templates: a project of 1 000 tasks (ten sub-projects, a quarter of the tasks subtasks) in
// a library of 10 000 tasks, saved as a template file and created again from it, beside plain
// writes of the same rows through SQLite's C API.
//
//   TemplateExport  exportProjectToTemplateFile: layout of a new file and 1 011 rows in one
//                   transaction, the file put in place; plain: the same layout and rows
//   TemplateImport  importProjectFromTemplateFile into the library: new uids, 1 011 rows with their
//                   change-log and queue rows in one transaction; plain: the same rows read from the
//                   template and written with one prepared statement per table in one transaction
// Each reports rows, model_ms and plain_ms (CPU per operation) and ratio = model / plain.
// Run: scripts/bench, or bench_templates --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "dbhandler.h"
#include "localtimezone.h"
#include "schemadefinition.h"
#include "statementcache.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

constexpr int kSubprojects = 10;
constexpr int kTasks = 1000;
// The root project "TPL" is the one added: 1000 tasks + 10 sub-projects + 1 = 1011 rows, the count
// that report() shows for both benchmarks.
constexpr int kRows = kTasks + kSubprojects + 1;

// These 11 names and the 27 of kTaskColumns serve both as select list and as insert list, so the
// order matches by itself. Their counts are repeated as plain numbers in both benchmarks and must
// change with the lists. The uid has to stay first: the plain import puts a new uid in the first
// parameter and copies the rest from the second on.
const char *const kProjectColumns = "uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                                    "task_type, super_uid";
const char *const kTaskColumns = "uid, name, type, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, category, "
                                 "task_type, task_owner, delegatedto, informonprogress, comment, review_dt, consulted, "
                                 "location, url, deleted_flag, repeat, duration, super_uid, protectionlevel, progresspercent, "
                                 "repeat_super_uid, repeat_dt";

QString path(const QString &name)
{
    return folder().path() + QLatin1Char('/') + name;
}

// The library with the sample project "TPL" on "MASTER", and the template file made from it.
void prepareSource()
{
    {
        // The inner block ends the life of this QSqlDatabase object before removeDatabase() is
        // called, as Qt requires of a connection that is to be removed.
        QSqlDatabase db = openLaidOutDatabase(QStringLiteral("SOURCE"), path(QStringLiteral("source.pldb")));
        sqlite3 *handle = sqliteHandle(db);
        fillLibrary(handle, 10000, QDateTime::currentDateTime());
        exec(handle, "begin");
        Statement project(handle, "insert into aiprojects (uid, name, super_uid, category, flagged, status, runstatus) "
                                  "values (?, ?, ?, 0, 0, 0, 0)");
        project.text(1, "TPL").text(2, "Sample project").text(3, "").run();
        for (int i = 0; i < kSubprojects; ++i)
            project.text(1, "TPL" + std::to_string(i)).text(2, "Phase " + std::to_string(i)).text(3, "TPL").run();
        Statement task(handle, "insert into aiitems (uid, name, aiprojects_uid, super_uid, priority, task_type, duration, "
                               "review_dt, comment, flagged) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
        // Every fourth task hangs under the one ten places before it, which lies in the same
        // sub-project because the project is i % 10: task 23 goes under TT13, both in TPL3. The
        // parent is always inserted earlier and is itself at the top level, since (i - 10) % 4 is
        // 1 there. Tasks 3 and 7 have no task ten places before them and stay at the top, which
        // leaves 248 subtasks.
        for (int i = 0; i < kTasks; ++i) {
            task.text(1, "TT" + std::to_string(i))
                .text(2, "Task " + std::to_string(i) + " with a name of ordinary length")
                .text(3, "TPL" + std::to_string(i % kSubprojects))
                .textOrNull(4, i % 4 == 3 && i >= kSubprojects, "TT" + std::to_string(i - kSubprojects))
                .number(5, 1 + i % 3)
                .number(6, i % 3);
            // Both branches bind parameter 7, so a row does not depend on what the row before left
            // there. The durations run from 30 to 115, as i is a multiple of 5 here.
            if (i % 5 == 0)
                task.number(7, 30 + i % 90);
            else
                task.null(7);
            task.textOrNull(8, i % 7 == 0, "2026-03-01 09:00:00 +0000")
                .textOrNull(9, i % 2 == 0, "<p>Notes for task " + std::to_string(i) + "</p>")
                .run();
        }
        exec(handle, "commit");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("SOURCE"));
    // The template is made through DBHandler itself, from the file that was just closed, so the
    // import benchmark reads what the program's own export writes.
    openMasterDatabase(path(QStringLiteral("source.pldb")));
    if (!DBHandler().exportProjectToTemplateFile(nullptr, QStringLiteral("TPL"), path(QStringLiteral("sample.pltb"))))
        std::abort();
}

void report(benchmark::State &state, double modelSeconds, double plainSeconds)
{
    state.counters["rows"] = kRows;
    reportRatio(state, modelSeconds, plainSeconds);
}

// The rows of a statement copied to another connection's insert, each value as it was read.
int copyRows(sqlite3 *from, const std::string &select, sqlite3 *to, const std::string &insert)
{
    sqlite3_stmt *read = nullptr;
    sqlite3_stmt *write = nullptr;
    if (sqlite3_prepare_v2(from, select.c_str(), -1, &read, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(to, insert.c_str(), -1, &write, nullptr) != SQLITE_OK)
        std::abort();
    int rows = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        // Columns are counted from 0 and parameters from 1. Binding the value itself keeps its
        // type: a null stays null and a number stays a number, without a detour through text.
        for (int c = 0; c < sqlite3_column_count(read); ++c)
            sqlite3_bind_value(write, c + 1, sqlite3_column_value(read, c));
        if (sqlite3_step(write) != SQLITE_DONE)
            std::abort();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset has to come before the next row.
        sqlite3_reset(write);
        ++rows;
    }
    // An unfinalised statement would keep the caller's sqlite3_close() from closing its
    // connection.
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    return rows;
}

std::string placeholders(int count)
{
    // A count of 3 gives "?, ?, ?".
    std::string marks;
    for (int i = 0; i < count; ++i)
        marks += i == 0 ? "?" : ", ?";
    return marks;
}

void BM_TemplateExport(benchmark::State &state)
{
    // The import benchmark leaves the master connection on its own copy, so the source is opened
    // here again instead of relying on what ran before.
    openMasterDatabase(path(QStringLiteral("source.pldb")));
    sqlite3 *source = openPlain(path(QStringLiteral("source.pldb")), SQLITE_OPEN_READONLY);
    const QString target = path(QStringLiteral("export.pltb"));
    const QString plainTarget = path(QStringLiteral("plain-export.pltb"));
    double modelSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        if (!DBHandler().exportProjectToTemplateFile(nullptr, QStringLiteral("TPL"), target))
            state.SkipWithError("export failed");
        const double m1 = cpuSeconds();
        // Removed outside both timed spans. The plain side needs a new file, as the create
        // statements would fail on tables that exist.
        QFile::remove(plainTarget);
        const double p0 = cpuSeconds();
        sqlite3 *out = openPlain(plainTarget, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The page size takes effect only while the database is still empty, and SQLite does not
        // change synchronous inside a transaction, so both come before "begin".
        exec(out, "pragma page_size = 1024");
        exec(out, "pragma synchronous = off");
        exec(out, "begin");
        for (const TableDefinition &table : SchemaDefinition::tables()) {
            for (const QString &statement : SchemaDefinition::createStatements(table, false))
                exec(out, statement.toUtf8().constData());
        }
        // Collects the project and its sub-projects at any depth: here TPL first, then TPL0 to
        // TPL9, 11 uids. A null deleted_flag counts as not deleted. "union" drops uids already
        // found, so the recursion would end even on a circle of parents. The clause belongs to one
        // statement only and is therefore put before each of the two selects.
        const std::string tree = "with recursive sub(uid) as (select 'TPL' union select p.uid from aiprojects p join sub on "
                                 "p.super_uid = sub.uid where coalesce(p.deleted_flag, 0)=0) ";
        copyRows(source, tree + "select " + kProjectColumns + " from aiprojects where uid in sub", out,
                 std::string("insert into aiprojects (") + kProjectColumns + ") values (" + placeholders(11) + ")");
        copyRows(source, tree + "select " + kTaskColumns + " from aiitems where aiprojects_uid in sub", out,
                 std::string("insert into aiitems (") + kTaskColumns + ") values (" + placeholders(27) + ")");
        exec(out, "commit");
        sqlite3_close(out);
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        // Only the model's time is reported as the iteration's time; the plain time reaches the
        // result through report().
        state.SetIterationTime(m1 - m0);
    }
    sqlite3_close(source);
    report(state, modelSeconds, plainSeconds);
}

// Each iteration gives both sides a fresh copy of the source library, so that rows imported
// earlier do not make the later imports larger. The copying is left out of both times.
void BM_TemplateImport(benchmark::State &state)
{
    const QString target = path(QStringLiteral("import.pldb"));
    const QString plainTarget = path(QStringLiteral("plain-import.pldb"));
    const QString sample = path(QStringLiteral("sample.pltb"));
    double modelSeconds = 0;
    double plainSeconds = 0;
    int n = 0;
    for (auto _ : state) {
        // QFile::copy() does not overwrite an existing file, so the copy of the iteration before
        // has to go first.
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("source.pldb")), target);
        openMasterDatabase(target);
        const double m0 = cpuSeconds();
        if (!DBHandler().importProjectFromTemplateFile(nullptr, QString(), sample))
            state.SkipWithError("import failed");
        const double m1 = cpuSeconds();

        QFile::remove(plainTarget);
        QFile::copy(path(QStringLiteral("source.pldb")), plainTarget);
        const double p0 = cpuSeconds();
        sqlite3 *in = openPlain(sample, SQLITE_OPEN_READONLY);
        sqlite3 *out = openPlain(plainTarget, SQLITE_OPEN_READWRITE);
        // Taken once, so all log rows and the created_dt of all tasks carry the same moment.
        const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
        exec(out, "begin");
        Statement log(out, "insert into aisynclog (changetype, tablename, uid, dts) values ('INSERT', ?, ?, ?)");
        Statement queue(out, "insert into aisyncdispatch (action, tablename, uid) values ('INSERT', ?, ?)");
        // Adds a change-log row and a queue row for each row written: 1011 rows make 3033 inserts
        // on the plain side.
        const auto logRow = [&](const char *table, const std::string &uid) {
            log.text(1, table).text(2, uid).text(3, now).run();
            queue.text(1, table).text(2, uid).run();
        };
        // The same rows under new uids; every value as the file holds it.
        for (const char *table : { "aiprojects", "aiitems" }) {
            const bool tasks = std::string(table) == "aiitems";
            const char *columns = tasks ? kTaskColumns : kProjectColumns;
            const int count = tasks ? 27 : 11;
            sqlite3_stmt *read = nullptr;
            sqlite3_prepare_v2(in, (std::string("select ") + columns + " from " + table).c_str(), -1, &read, nullptr);
            // Tasks get created_dt as one more column behind the copied ones, so their insert has
            // 28 parameters and the last is bound after the loop over the columns.
            Statement write(out, (std::string("insert into ") + table + " (" + columns + (tasks ? ", created_dt" : "")
                                  + ") values (" + placeholders(count + (tasks ? 1 : 0)) + ")")
                                     .c_str());
            while (sqlite3_step(read) == SQLITE_ROW) {
                // The counter runs on over both tables and all iterations, so no uid comes twice:
                // the 11 projects take N0 to N10 and the tasks go on from N11.
                const std::string uid = "N" + std::to_string(n++);
                write.text(1, uid);
                // Starts at 1 because column 0 holds the file's uid, which the new one replaces.
                for (int c = 1; c < count; ++c) {
                    // SQLite returns a null pointer for a null value and numbers as text. The text
                    // lasts only until the next step of this statement, and the row is written
                    // before that.
                    const unsigned char *text = sqlite3_column_text(read, c);
                    write.textOrNull(c + 1, text != nullptr, text ? reinterpret_cast<const char *>(text) : "");
                }
                if (tasks)
                    write.text(count + 1, now);
                write.run();
                logRow(table, uid);
            }
            sqlite3_finalize(read);
        }
        exec(out, "commit");
        sqlite3_close(in);
        sqlite3_close(out);
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    report(state, modelSeconds, plainSeconds);
}

// With manual time the minimum of 3 seconds counts the model's time alone; the plain writes and
// the file copies come on top of it.
BENCHMARK(BM_TemplateExport)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateImport)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    // Set before the application object exists, so that settings are looked for in the benchmark's
    // folder from the start; Qt also reads the logging rules when that object is created.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    // Silence the statement log.
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_templates"));
    // Needs the application object, which Qt's SQL drivers rely on, and has to come before the
    // benchmarks: both read source.pldb, and the import reads sample.pltb as well.
    prepareSource();
    return BenchSupport::runBenchmarks(argc, argv);
}
