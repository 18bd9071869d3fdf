// Loading task views through ActionModel beside a plain read of the same rows through SQLite's C API.
//
// Generated databases of 1 000, 10 000 and 100 000 tasks (projects with subprojects, subtasks,
// contexts, repeat rules, completed, deleted and protected rows). Each benchmark reports
//   rows          rows the view shows (tasks and occurrences)
//   model_us_row  microseconds per row through the model
//   plain_us_row  microseconds per row of the plain read
//   ratio         model time / plain read time
// Run: bench_actionmodel --benchmark_min_time=0.2

#include "actionmodel.h"
#include "benchsupport.h"
#include "xahelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;
using Clock = std::chrono::steady_clock;

const char *const kColumns = "uid, name, type, aiprojects_uid, priority, start_dt, end_dt, completed_dt, flagged, category, "
                             "task_type, task_owner, delegatedto, informonprogress, comment, review_dt, consulted, location, "
                             "url, deleted_flag, repeat, duration, super_uid, protectionlevel, progresspercent, "
                             "repeat_super_uid, repeat_dt";
const char *const kBenchProject = "BENCH-P";
const char *const kWords[] = { "alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet",
                               "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo", "sierra", "tango" };

std::string storedText(const QDateTime &dt)
{
    return XAHelper::toStoredDateTimeText(dt).toStdString();
}

// One database per size, built once through the C API.
struct BenchDatabase
{
    QString connection;
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    int tasks = 0;
};

BenchDatabase &database(int tasks)
{
    static QHash<int, BenchDatabase *> cache;
    if (cache.contains(tasks))
        return *cache.value(tasks);
    auto *b = new BenchDatabase;
    b->tasks = tasks;
    b->connection = QStringLiteral("BENCH%1").arg(tasks);
    b->db = openLaidOutDatabase(b->connection, folder().path() + QStringLiteral("/bench%1.pldb").arg(tasks));
    b->handle = sqliteHandle(b->db);

    std::mt19937 random(tasks);
    const QDateTime now = QDateTime::currentDateTime();
    exec(b->handle, "begin");
    // Projects: the benchmark project with two levels of subprojects, and the others.
    sqlite3_stmt *project = nullptr;
    sqlite3_prepare_v2(b->handle, "insert into aiprojects (uid, name, super_uid, colorder) values (?, ?, ?, ?)", -1, &project, nullptr);
    std::vector<std::string> benchProjects { kBenchProject };
    std::vector<std::string> otherProjects;
    auto addProject = [&](const std::string &uid, const std::string &super, int order) {
        sqlite3_bind_text(project, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(project, 2, ("Project " + uid).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(project, 3, super.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(project, 4, order);
        sqlite3_step(project);
        sqlite3_reset(project);
    };
    addProject(kBenchProject, "", 0);
    for (int i = 0; i < 3; ++i) {
        const std::string sub = std::string(kBenchProject) + "-S" + std::to_string(i);
        addProject(sub, kBenchProject, i);
        benchProjects.push_back(sub);
        for (int j = 0; j < 2; ++j) {
            const std::string deep = sub + "-D" + std::to_string(j);
            addProject(deep, sub, j);
            benchProjects.push_back(deep);
        }
    }
    const int others = std::max(4, tasks / 400);
    for (int i = 0; i < others; ++i) {
        const std::string uid = "P" + std::to_string(i);
        addProject(uid, i % 4 == 0 ? "" : "P" + std::to_string(i - i % 4), i);
        otherProjects.push_back(uid);
    }
    sqlite3_finalize(project);

    // Contexts with types on their assignments.
    sqlite3_stmt *context = nullptr;
    sqlite3_prepare_v2(b->handle, "insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)", -1, &context, nullptr);
    for (int i = 0; i < 12; ++i) {
        const std::string uid = "C" + std::to_string(i);
        sqlite3_bind_text(context, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(context, 2, ("Context " + uid).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(context, 3, i >= 8 ? "C0" : "", -1, SQLITE_TRANSIENT);
        sqlite3_step(context);
        sqlite3_reset(context);
    }
    sqlite3_finalize(context);

    sqlite3_stmt *item = nullptr;
    sqlite3_prepare_v2(b->handle,
                       "insert into aiitems (uid, name, aiprojects_uid, priority, flagged, review_dt, start_dt, completed_dt, "
                       "deleted_flag, repeat, duration, super_uid, protectionlevel, comment, location, task_type) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &item, nullptr);
    sqlite3_stmt *assignment = nullptr;
    sqlite3_prepare_v2(b->handle, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)", -1,
                       &assignment, nullptr);
    const char *types[] = { "", "", "R", "A", "C", "I" };
    const char *rules[] = { "d01", "w01:0100100", "m01:0:14", "d02" };
    std::vector<std::vector<std::string>> tasksOfProject(benchProjects.size() + otherProjects.size());
    for (int i = 0; i < tasks; ++i) {
        const std::string uid = "T" + std::to_string(i);
        // A fifth of the tasks belong to the benchmark project tree.
        const bool bench = random() % 5 == 0;
        const size_t projectIndex = bench ? random() % benchProjects.size()
                                          : benchProjects.size() + random() % otherProjects.size();
        const std::string &projectUID = bench ? benchProjects[projectIndex] : otherProjects[projectIndex - benchProjects.size()];
        std::vector<std::string> &siblings = tasksOfProject[projectIndex];
        std::string super;
        if (!siblings.empty() && random() % 5 < 2)
            super = siblings[random() % siblings.size()];
        siblings.push_back(uid);
        const int roll = random() % 100;
        const bool completed = roll < 10;
        const bool deleted = roll >= 10 && roll < 15;
        const bool repeating = roll >= 15 && roll < 18;
        const bool secret = roll >= 18 && roll < 20;
        const std::string review = storedText(now.addSecs(qint64(int(random() % 86400 * 60) - 30 * 86400)));
        const std::string name = "Task " + std::to_string(i) + " " + kWords[random() % 20];
        int column = 1;
        sqlite3_bind_text(item, column++, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(item, column++, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(item, column++, projectUID.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(item, column++, random() % 4);
        sqlite3_bind_int(item, column++, random() % 10 == 0 ? 1 : 0);
        sqlite3_bind_text(item, column++, review.c_str(), -1, SQLITE_TRANSIENT);
        if (repeating)
            sqlite3_bind_text(item, column++, storedText(now.addDays(-int(random() % 10))).c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(item, column++);
        if (completed)
            sqlite3_bind_text(item, column++, storedText(now.addSecs(-qint64(random() % (30 * 86400)))).c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(item, column++);
        sqlite3_bind_int(item, column++, deleted ? 1 : 0);
        if (repeating)
            sqlite3_bind_text(item, column++, rules[random() % 4], -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(item, column++);
        sqlite3_bind_int(item, column++, int(random() % 8) * 15);
        sqlite3_bind_text(item, column++, super.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(item, column++, secret ? 5 : 0);
        sqlite3_bind_text(item, column++, random() % 3 == 0 ? "A note about the task with a few words" : "", -1, SQLITE_STATIC);
        sqlite3_bind_text(item, column++, random() % 7 == 0 ? "Office" : "", -1, SQLITE_STATIC);
        sqlite3_bind_int(item, column++, random() % 3);
        if (sqlite3_step(item) != SQLITE_DONE)
            abort();
        sqlite3_reset(item);
        if (random() % 10 < 3) {
            const std::string assignmentUID = "IC" + std::to_string(i);
            const std::string contextUID = "C" + std::to_string(random() % 12);
            sqlite3_bind_text(assignment, 1, assignmentUID.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(assignment, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(assignment, 3, contextUID.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(assignment, 4, types[random() % 6], -1, SQLITE_STATIC);
            sqlite3_step(assignment);
            sqlite3_reset(assignment);
        }
    }
    sqlite3_finalize(item);
    sqlite3_finalize(assignment);
    exec(b->handle, "commit");
    exec(b->handle, "analyze");
    cache.insert(tasks, b);
    return *b;
}

// Reads every row of the statements as text, each value into its own string: the least a program
// that keeps the rows in memory does.
struct PlainStatement
{
    std::string sql;
    QVariantList binds;
};

size_t plainRead(sqlite3 *db, const std::vector<PlainStatement> &statements, std::vector<std::vector<std::string>> &out)
{
    out.clear();
    for (const PlainStatement &plain : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, plain.sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            fprintf(stderr, "%s\n%s\n", plain.sql.c_str(), sqlite3_errmsg(db));
            abort();
        }
        for (int i = 0; i < plain.binds.size(); ++i) {
            const QVariant &value = plain.binds.at(i);
            if (value.isNull())
                sqlite3_bind_null(statement, i + 1);
            else if (value.type() == QVariant::Int || value.type() == QVariant::LongLong)
                sqlite3_bind_int64(statement, i + 1, value.toLongLong());
            else
                sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row(columns);
            for (int c = 0; c < columns; ++c) {
                const unsigned char *text = sqlite3_column_text(statement, c);
                if (text)
                    row[c].assign(reinterpret_cast<const char *>(text), size_t(sqlite3_column_bytes(statement, c)));
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
    }
    return out.size();
}

struct View
{
    QString key;
    int loadflag = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    int inPlace = 0;
    int reviewScope = 7;
    // The plain read of the same rows: the model's own view statement, or (for the project tree
    // and the repeating tasks) the statements it runs.
    std::vector<PlainStatement> plain;
};

const char *const kLive = "(deleted_flag=0 or deleted_flag is null)";
const char *const kLevel = " and (protectionlevel <= 2 or protectionlevel is null or cast(protectionlevel as varchar(20))='')";
const char *const kOrder = " order by coalesce(completed_dt, 'ZZZZZZ') desc, flagged desc, priority desc, coalesce(review_dt, '') asc, id asc";

View viewFor(BenchDatabase &b, const std::string &name)
{
    View v;
    const std::string select = std::string("select ") + kColumns + " from aiitems where ";
    if (name == "project") {
        v.key = QString::fromLatin1(kBenchProject);
        v.inPlace = 1;
        v.plain.push_back({ select + kLive + " and (completed_dt='' or completed_dt is null) and aiprojects_uid in "
                                     "(with recursive sub(uid) as (select ? union select p.uid from aiprojects p join sub on "
                                     "p.super_uid = sub.uid where (p.deleted_flag=0 or p.deleted_flag is null)) select uid from sub)"
                                + kLevel + kOrder,
                            { QString::fromLatin1(kBenchProject) } });
        return v;
    }
    if (name == "everything") {
        v.key = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    } else if (name == "today") {
        v.key = QStringLiteral("INTERNAL REVIEW TODAY");
    } else if (name == "overdue") {
        v.key = QStringLiteral("INTERNAL REVIEW OVERDUE");
    } else if (name == "nextsteps-week") {
        v.key = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
        v.from = ActionModel::getStartDateForReviewView(QStringLiteral("INTERNAL REVIEW THIS WEEK"));
        v.till = ActionModel::getEndDateForReviewView(QStringLiteral("INTERNAL REVIEW THIS WEEK"));
        v.reviewScope = 1;
        const QString f = XAHelper::toStoredDateTimeText(v.from);
        const QString t = XAHelper::toStoredDateTimeText(v.till);
        v.plain.push_back({ select + "((start_dt <= ? and (end_dt is null or end_dt = '' or end_dt >= ?)) or "
                                     "(review_dt >= ? and review_dt <= ?)) and repeat is not null and repeat <> '' "
                                     "and completed_dt is null and " + kLive + kLevel + " order by id asc",
                            { t, f, f, t } });
        v.plain.push_back({ "select repeat_super_uid, repeat_dt from aiitems where repeat_super_uid is not null and "
                            "repeat_super_uid <> '' and repeat_dt >= ? and repeat_dt <= ?",
                            { f, t } });
    } else if (name == "search") {
        v.key = QString::fromLatin1(kBenchProject);
        v.search = QStringLiteral("quebec");
    }
    ActionModel composer(b.db, QString(), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(), QString(), 0, 2,
                         v.inPlace, v.reviewScope, -1, -1, 0, false);
    const ActionModel::SQLStatement st = composer.composeModelSQL(false, QString(), v.key, v.loadflag, 0, v.search, v.from,
                                                                  v.till, 0, 1, 0, QString(), QString(), 2, -1, -1);
    v.plain.insert(v.plain.begin(), { st.sql.toStdString(), st.binds });
    return v;
}

void BM_LoadView(benchmark::State &state, const std::string &name)
{
    BenchDatabase &b = database(int(state.range(0)));
    const View v = viewFor(b, name);
    std::vector<std::vector<std::string>> plainRows;
    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t rows = 0;
    size_t plain = 0;
    for (auto _ : state) {
        // A load counts from construction to the release of every node.
        const auto t0 = Clock::now();
        auto model = std::make_unique<ActionModel>(b.db, v.key, v.loadflag, v.search, v.from, v.till, 0, 1, 0, QString(),
                                                   QString(), 0, 2, v.inPlace, v.reviewScope, -1, -1, 0, false);
        modelSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        state.PauseTiming();
        rows = size_t(model->flatListOfAllIndexes(QModelIndex()).size());
        state.ResumeTiming();
        const auto t1 = Clock::now();
        model.reset();
        modelSeconds += std::chrono::duration<double>(Clock::now() - t1).count();

        state.PauseTiming();
        const auto p0 = Clock::now();
        plain = plainRead(b.handle, v.plain, plainRows);
        plainRows.clear();
        plainSeconds += std::chrono::duration<double>(Clock::now() - p0).count();
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["plain_rows"] = double(plain);
    state.counters["model_us_row"] = rows ? modelSeconds / iterations / double(rows) * 1e6 : 0;
    state.counters["plain_us_row"] = plain ? plainSeconds / iterations / double(plain) * 1e6 : 0;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

// One field edit with its change-log row, beside the same two statements through the C API.
void BM_EditField(benchmark::State &state)
{
    BenchDatabase &b = database(int(state.range(0)));
    ActionModel model(b.db, QString::fromLatin1(kBenchProject), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(),
                      QString(), 0, 2, 1, 7, -1, -1, 0, false);
    const QModelIndex index = model.index(0, 0);
    const std::string uid = model.index(0, 2).data().toString().toStdString();
    sqlite3_stmt *update = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_prepare_v2(b.handle, "update aiitems set name = ? where uid = ?", -1, &update, nullptr);
    sqlite3_prepare_v2(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitems', ?, ?)", -1,
                       &log, nullptr);
    double modelSeconds = 0;
    double plainSeconds = 0;
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Edited %1").arg(++n);
        const auto t0 = Clock::now();
        if (!model.setData(index, name))
            abort();
        modelSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        state.PauseTiming();
        const std::string plainName = name.toStdString();
        const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
        const auto p0 = Clock::now();
        exec(b.handle, "begin");
        sqlite3_bind_text(update, 1, plainName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_bind_text(log, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(log, 2, now.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(log);
        sqlite3_reset(log);
        exec(b.handle, "commit");
        plainSeconds += std::chrono::duration<double>(Clock::now() - p0).count();
        state.ResumeTiming();
    }
    sqlite3_finalize(update);
    sqlite3_finalize(log);
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
    state.counters["model_us"] = modelSeconds / double(state.iterations()) * 1e6;
    state.counters["plain_us"] = plainSeconds / double(state.iterations()) * 1e6;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_LoadView, project, std::string("project"))->Apply(sizes);
BENCHMARK_CAPTURE(BM_LoadView, everything, std::string("everything"))->Apply(sizes);
BENCHMARK_CAPTURE(BM_LoadView, today, std::string("today"))->Apply(sizes);
BENCHMARK_CAPTURE(BM_LoadView, overdue, std::string("overdue"))->Apply(sizes);
BENCHMARK_CAPTURE(BM_LoadView, nextsteps_week, std::string("nextsteps-week"))->Apply(sizes);
BENCHMARK_CAPTURE(BM_LoadView, search, std::string("search"))->Apply(sizes);
BENCHMARK(BM_EditField)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
