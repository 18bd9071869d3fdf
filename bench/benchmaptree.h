// The tree the map benchmarks show: one project per size, a third of the tasks below the task
// before them, every third with a context, every fifth with a note, every tenth with an attachment.
#pragma once

#include "benchsupport.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstddef>
#include <string>

namespace BenchSupport {

// Builds everything in one pass: a shared context row, then for each size a project "P" plus the
// size, which is the key the benchmarks' models load by, such as P1000. Sizes must differ, since
// the uids of projects and tasks come from them. The tables must already exist. For size 1000 it
// writes 1000 tasks, 333 of them children, 334 with a context, 200 with a note and 100 with an
// attachment.
template <std::size_t N>
void fillMapDatabase(sqlite3 *db, const int (&sizes)[N])
{
    // One transaction around all the inserts; without it SQLite would commit every row on its own,
    // which is far slower.
    exec(db, "begin");
    exec(db, "insert into aicontexts (uid, subject, deleted_flag) values ('CTX', 'Colleague', 0)");
    sqlite3_stmt *project = nullptr;
    sqlite3_stmt *task = nullptr;
    sqlite3_stmt *assignment = nullptr;
    sqlite3_stmt *attachment = nullptr;
    // Each statement is prepared once and then bound, stepped and reset for every row, so the SQL
    // is parsed a single time.
    sqlite3_prepare_v2(db, "insert into aiprojects (uid, name, category) values (?, ?, 0)", -1, &project, nullptr);
    sqlite3_prepare_v2(db,
                       "insert into aiitems (uid, name, aiprojects_uid, super_uid, comment, delegatedto, review_dt, "
                       "priority, created_dt) values (?, ?, ?, ?, ?, ?, ?, 1, ?)",
                       -1, &task, nullptr);
    sqlite3_prepare_v2(db, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'CTX', '')", -1,
                       &assignment, nullptr);
    sqlite3_prepare_v2(db, "insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, 'a.txt', 'URL')", -1,
                       &attachment, nullptr);
    const std::string created = XAHelper::currentStoredDateTimeText().toStdString();
    for (int size : sizes) {
        const std::string projectUID = "P" + std::to_string(size);
        sqlite3_bind_text(project, 1, projectUID.c_str(), -1, SQLITE_TRANSIENT);
        // SQLITE_TRANSIENT makes SQLite copy the text at once. The joined string here is a
        // temporary that is gone before the step runs.
        sqlite3_bind_text(project, 2, ("Project " + projectUID).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(project);
        sqlite3_reset(project);
        // Task 5 goes below task 4 and has a note, while task 0 is top-level with context, note
        // and attachment. A parent's index leaves remainder 1 when divided by 3, so it is itself
        // top-level: the tree is two levels deep and a parent is inserted before its child.
        for (int i = 0; i < size; ++i) {
            const std::string uid = projectUID + "-T" + std::to_string(i);
            // Every third task hangs below the task before it.
            const std::string parent = i % 3 == 2 ? projectUID + "-T" + std::to_string(i - 1) : std::string();
            const bool note = i % 5 == 0;
            sqlite3_bind_text(task, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 2, ("Task number " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 3, projectUID.c_str(), -1, SQLITE_TRANSIENT);
            if (parent.empty())
                sqlite3_bind_null(task, 4);
            else
                sqlite3_bind_text(task, 4, parent.c_str(), -1, SQLITE_TRANSIENT);
            if (note) {
                const std::string html = "<p>Note <b>" + std::to_string(i) + "</b> with a few words</p>";
                sqlite3_bind_text(task, 5, html.c_str(), -1, SQLITE_TRANSIENT);
                // Parameter 6 is delegatedto, so the tasks with a note are also the delegated
                // ones.
                sqlite3_bind_text(task, 6, "1", -1, SQLITE_STATIC);
            } else {
                // Bindings survive sqlite3_reset, so without these nulls a task would inherit the
                // note of an earlier one.
                sqlite3_bind_null(task, 5);
                sqlite3_bind_null(task, 6);
            }
            sqlite3_bind_text(task, 7, created.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(task, 8, created.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(task);
            sqlite3_reset(task);
            if (i % 3 == 0) {
                sqlite3_bind_text(assignment, 1, ("IC-" + uid).c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(assignment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(assignment);
                sqlite3_reset(assignment);
            }
            if (i % 10 == 0) {
                sqlite3_bind_text(attachment, 1, ("AT-" + uid).c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(attachment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(attachment);
                sqlite3_reset(attachment);
            }
        }
    }
    for (sqlite3_stmt *statement : { project, task, assignment, attachment })
        sqlite3_finalize(statement);
    exec(db, "commit");
}

// The main function of a map benchmark: offscreen, its own settings and one SQLite file holding
// the tree of each size.
template <std::size_t N>
int runMapBenchmarks(int argc, char **argv, const char *name, const int (&sizes)[N])
{
    // The environment must be set before QApplication is constructed, because Qt picks its
    // platform plugin there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    QSqlDatabase db = openLaidOutDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()),
                                          folder().path() + QStringLiteral("/map.pldb"));
    // The rows must be committed before the benchmarks run, as their models read projects from the
    // database.
    fillMapDatabase(sqliteHandle(db), sizes);
    // QApplication has already removed the arguments it knows from argc and argv, so the benchmark
    // library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchSupport
