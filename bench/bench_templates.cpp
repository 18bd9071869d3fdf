// Project templates: a project of 1 000 tasks (ten sub-projects, a quarter of the tasks subtasks)
// saved as a template file and created again from it, beside a plain copy of the same rows.
//
//   TemplateExport   exportProjectToTemplateFile: layout of a new file, 1 011 rows in one transaction,
//                    the file put in place
//   TemplateImport   importProjectFromTemplateFile into a database holding the sample: new uids,
//                    1 011 rows with their change-log and queue rows in one transaction
//   PlainCopy        the same rows read from the template and inserted with one prepared statement
//                    per table in one transaction: no new uids, no change log (the floor)
// Each reports rows and per_row; compare TemplateImport with PlainCopy for the ratio.
// Run: bench_templates --benchmark_min_time=0.5

#include "benchsupport.h"
#include "dbhandler.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSubprojects = 10;
constexpr int kTasks = 1000;
constexpr int kRows = kTasks + kSubprojects + 1;

QString path(const QString &name)
{
    return BenchSupport::folder().path() + QLatin1Char('/') + name;
}

void run(QSqlQuery &query)
{
    if (!query.exec()) {
        std::fprintf(stderr, "bench setup failed: %s\n", qPrintable(query.lastQuery()));
        std::abort();
    }
}

// A new database file with the layout and fixed rows, closed again.
void makeEmptyDatabase(const QString &file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("SETUP"));
        db.setDatabaseName(file);
        if (!db.open() || !DBHandler().createSQLiteTablesOnConnection(db) || !DBHandler().preloadTablesOnConnection(db))
            std::abort();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("SETUP"));
}

void openMaster(const QString &file)
{
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open())
        std::abort();
}

// The sample project "P" on "MASTER".
void fillSample()
{
    QSqlDatabase db = XADBHelper::masterDatabase();
    db.transaction();
    QSqlQuery project(db);
    project.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid, category, flagged, status, runstatus) "
                                   "values (?, ?, ?, 0, 0, 0, 0)"));
    project.addBindValue(QStringLiteral("P"));
    project.addBindValue(QStringLiteral("Sample project"));
    project.addBindValue(QString());
    run(project);
    for (int i = 0; i < kSubprojects; ++i) {
        project.addBindValue(QStringLiteral("P%1").arg(i));
        project.addBindValue(QStringLiteral("Phase %1").arg(i));
        project.addBindValue(QStringLiteral("P"));
        run(project);
    }
    QSqlQuery task(db);
    task.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid, priority, task_type, duration, "
                                "review_dt, comment, flagged) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    for (int i = 0; i < kTasks; ++i) {
        const QString projectUID = QStringLiteral("P%1").arg(i % kSubprojects);
        task.addBindValue(QStringLiteral("T%1").arg(i));
        task.addBindValue(QStringLiteral("Task %1 with a name of ordinary length").arg(i));
        task.addBindValue(projectUID);
        // Every fourth task is a subtask of the task ten before it (same sub-project).
        task.addBindValue(i % 4 == 3 && i >= kSubprojects ? QVariant(QStringLiteral("T%1").arg(i - kSubprojects)) : QVariant());
        task.addBindValue(1 + i % 3);
        task.addBindValue(i % 3);
        task.addBindValue(i % 5 == 0 ? QVariant(30 + i % 90) : QVariant());
        task.addBindValue(i % 7 == 0 ? QVariant(QStringLiteral("2026-03-01 09:00:00 +0000")) : QVariant());
        task.addBindValue(i % 2 == 0 ? QVariant(QStringLiteral("<p>Notes for task %1</p>").arg(i)) : QVariant());
        run(task);
    }
    db.commit();
}

const QString &templateFile()
{
    static const QString file = path(QStringLiteral("sample.pltb"));
    return file;
}

void report(benchmark::State &state)
{
    state.counters["rows"] = kRows;
    state.counters["per_row"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TemplateExport(benchmark::State &state)
{
    openMaster(path(QStringLiteral("source.pldb")));
    const QString target = path(QStringLiteral("export.pltb"));
    for (auto _ : state) {
        if (!DBHandler().exportProjectToTemplateFile(nullptr, QStringLiteral("P"), target))
            state.SkipWithError("export failed");
    }
    report(state);
}

void BM_TemplateImport(benchmark::State &state)
{
    const QString target = path(QStringLiteral("import.pldb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("source.pldb")), target);
        openMaster(target);
        state.ResumeTiming();
        if (!DBHandler().importProjectFromTemplateFile(nullptr, QString(), templateFile()))
            state.SkipWithError("import failed");
    }
    report(state);
}

void BM_PlainCopy(benchmark::State &state)
{
    const QString target = path(QStringLiteral("plain.pldb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("source.pldb")), target);
        openMaster(target);
        state.ResumeTiming();
        {
            QSqlDatabase in = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("PLAIN"));
            in.setDatabaseName(templateFile());
            in.open();
            QSqlDatabase out = XADBHelper::masterDatabase();
            out.transaction();
            const char *const statements[][2] = {
                { "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid "
                  "from aiprojects",
                  "insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                  "task_type, super_uid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)" },
                { "select uid, name, type, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, category, task_type, "
                  "task_owner, delegatedto, informonprogress, comment, review_dt, consulted, location, url, deleted_flag, repeat, "
                  "duration, super_uid, protectionlevel, progresspercent, repeat_super_uid, repeat_dt from aiitems",
                  "insert into aiitems (uid, name, type, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, "
                  "category, task_type, task_owner, delegatedto, informonprogress, comment, review_dt, consulted, location, url, "
                  "deleted_flag, repeat, duration, super_uid, protectionlevel, progresspercent, repeat_super_uid, repeat_dt) "
                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)" },
            };
            for (const auto &pair : statements) {
                QSqlQuery select(in);
                select.setForwardOnly(true);
                select.exec(QString::fromLatin1(pair[0]));
                QSqlQuery insert(out);
                insert.prepare(QString::fromLatin1(pair[1]));
                const int columns = select.record().count();
                while (select.next()) {
                    for (int i = 0; i < columns; ++i)
                        insert.bindValue(i, select.value(i));
                    if (!insert.exec())
                        state.SkipWithError("plain copy failed");
                }
            }
            out.commit();
            in.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("PLAIN"));
    }
    report(state);
}

BENCHMARK(BM_TemplateExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    // Silence the statement log.
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_templates"));

    const QString source = path(QStringLiteral("source.pldb"));
    makeEmptyDatabase(source);
    openMaster(source);
    fillSample();
    if (!DBHandler().exportProjectToTemplateFile(nullptr, QStringLiteral("P"), templateFile())) {
        std::fprintf(stderr, "bench setup: export failed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
