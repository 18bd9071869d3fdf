// The context picker's list per keystroke: a ContextModel built for the filter text, as the
// controllers build one on each reload, beside a plain filtered read of the same rows.
//
// A generated SQLite file with 1 000 live contexts (a tree of a few levels, some deleted ones)
// and 20 000 task assignments, the picked task holding a handful; no ANALYZE. Each keystroke of
// typing a name ("", "s", "st", "sto", "stor") is one benchmark; the plain read binds the same
// pattern through the C API with statements prepared once. Each reports
//   rows  rows the list shows
// Compare a Keystroke with the PlainFilter of the same text for the ratio.
// Run: bench_contextpicker --benchmark_min_time=0.5

#include "benchsupport.h"
#include "contextmodel.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const int kContexts = 1000;
const int kTasks = 5000;
const char *const kTyped[] = { "", "s", "st", "sto", "stor" };
const char *const kWords[] = { "Store", "Studio", "Phone", "Office", "Garden", "Stock", "Team", "Home", "Desk",
                               "Storage", "Car", "Laptop", "Errands", "Story", "Anna", "Ben", "Carla", "Stefan" };

QSqlDatabase &database()
{
    static QSqlDatabase db;
    return db;
}

struct Random
{
    quint64 state = 2463534242ull;
    int next(int bound)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return int(state % quint64(bound));
    }
};

void run(QSqlQuery &query)
{
    if (!query.exec()) {
        std::fprintf(stderr, "bench setup failed: %s\n", qPrintable(query.lastQuery()));
        std::abort();
    }
}

void build()
{
    QSqlDatabase db = BenchSupport::openLaidOutDatabase(QStringLiteral("bench_contextpicker"),
                                                        BenchSupport::folder().path() + QStringLiteral("/contexts.pldb"));
    Random random;
    db.transaction();
    QSqlQuery context(db);
    context.prepare(QStringLiteral("insert into aicontexts (uid, subject, super_uid, viewsettings, deleted_flag) "
                                   "values (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kContexts + kContexts / 20; ++i) {
        QVariant parent(QVariant::String);
        if (i >= 100 && random.next(3) > 0) {
            // Sub-contexts hang below live ones, as deleting a context takes its sub-contexts along.
            const int above = random.next(i);
            parent = QStringLiteral("C%1").arg(above % 21 == 20 ? above - 1 : above);
        }
        context.addBindValue(QStringLiteral("C%1").arg(i));
        context.addBindValue(QStringLiteral("%1 %2").arg(QLatin1String(kWords[random.next(int(std::size(kWords)))])).arg(i));
        context.addBindValue(parent);
        context.addBindValue(QString::number(random.next(8)));
        // Every twenty-first one is deleted; 1 000 stay live.
        context.addBindValue(i % 21 == 20 ? QVariant(1) : QVariant(QVariant::Int));
        run(context);
    }
    QSqlQuery assignment(db);
    assignment.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"));
    for (int i = 0; i < kTasks * 4; ++i) {
        assignment.addBindValue(QStringLiteral("A%1").arg(i));
        assignment.addBindValue(i < 6 ? QStringLiteral("PICKED") : QStringLiteral("T%1").arg(random.next(kTasks)));
        assignment.addBindValue(QStringLiteral("C%1").arg(random.next(kContexts)));
        assignment.addBindValue(random.next(4) == 0 ? QVariant(QStringLiteral("R")) : QVariant(QVariant::String));
        run(assignment);
    }
    db.commit();
    database() = db;
}

void BM_ContextPickerKeystroke(benchmark::State &state)
{
    const QString typed = QString::fromLatin1(kTyped[state.range(0)]);
    int rows = 0;
    for (auto _ : state) {
        ContextModel model(database(), QStringLiteral("PICKED"), QString(), nullptr, 0, typed);
        rows = model.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(typed.isEmpty() ? "tree" : typed.toStdString());
    state.counters["rows"] = rows;
}

// The same rows through the C API, with both statements prepared once: the picked task's live
// assignments, then the live contexts matching the text, read into strings.
void BM_ContextPickerPlainFilter(benchmark::State &state)
{
    const std::string typed = kTyped[state.range(0)];
    const std::string pattern = "%" + typed + "%";
    sqlite3 *db = BenchSupport::sqliteHandle(database());
    sqlite3_stmt *assigned = nullptr;
    sqlite3_stmt *contexts = nullptr;
    if (sqlite3_prepare_v2(db,
                           "select contextuid, uid from aiitemcontext where itemuid=?1 and coalesce(deleted_flag, 0)=0 "
                           "and (type='' or type is null) order by id",
                           -1, &assigned, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(db,
                              "select uid, super_uid, subject, type, viewsettings from aicontexts "
                              "where coalesce(deleted_flag, 0)=0 and upper(subject) like upper(?1) order by subject",
                              -1, &contexts, nullptr)
            != SQLITE_OK)
        std::abort();
    const auto column = [](sqlite3_stmt *statement, int index) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
        return QString::fromUtf8(text ? text : "");
    };
    int rows = 0;
    for (auto _ : state) {
        QStringList values;
        sqlite3_reset(assigned);
        sqlite3_bind_text(assigned, 1, "PICKED", -1, SQLITE_STATIC);
        while (sqlite3_step(assigned) == SQLITE_ROW)
            values << column(assigned, 0) << column(assigned, 1);
        sqlite3_reset(contexts);
        sqlite3_bind_text(contexts, 1, pattern.c_str(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(contexts) == SQLITE_ROW) {
            for (int i = 0; i < 5; ++i)
                values << column(contexts, i);
            ++rows;
        }
        benchmark::DoNotOptimize(values);
    }
    sqlite3_finalize(assigned);
    sqlite3_finalize(contexts);
    state.SetLabel(typed.empty() ? "tree" : typed);
    state.counters["rows"] = rows;
}

void keystrokes(benchmark::internal::Benchmark *benchmark)
{
    for (int i = 0; i < int(std::size(kTyped)); ++i)
        benchmark->Arg(i);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ContextPickerKeystroke)->Apply(keystrokes);
BENCHMARK(BM_ContextPickerPlainFilter)->Apply(keystrokes);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    build();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
