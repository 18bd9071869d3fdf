// The context picker's list per keystroke: a ContextModel built for the filter text, as the
// controllers build one on each reload of a picker, beside a plain read of the same rows through
// SQLite's C API (the picked task's assignments, then the contexts matching the text).
//
// A file with 1 000 live contexts in a tree of a few levels (and some deleted ones) and 20 000 task
// assignments, the picked task holding a handful; never analysed. One benchmark per keystroke of
// typing a name ("" lists the whole tree, then "s", "st", "sto", "stor"). Each reports
//   rows      rows the list shows
//   model_us  CPU microseconds per keystroke through the model
//   plain_us  CPU microseconds of the plain read of the same rows
//   ratio     model time / plain time, both measured in every iteration
// Run: scripts/bench, or bench_contextpicker --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "contextmodel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace BenchSupport;

const int kContexts = 1000;
const int kAssignments = 20000;
const char *const kTyped[] = { "", "s", "st", "sto", "stor" };
const char *const kWords[] = { "Store", "Studio", "Phone", "Office", "Garden", "Stock", "Team", "Home", "Desk",
                               "Storage", "Car", "Laptop", "Errands", "Story", "Anna", "Ben", "Carla", "Stefan" };

struct PickerDatabase
{
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
};

const PickerDatabase &database()
{
    static PickerDatabase b;
    if (b.handle)
        return b;
    b.db = openLaidOutDatabase(QStringLiteral("CONTEXTPICKER"), folder().path() + QStringLiteral("/contexts.pldb"));
    b.handle = sqliteHandle(b.db);
    Random random(7);
    exec(b.handle, "begin");
    {
        // Every twenty-first context is deleted; sub-contexts hang below live ones, as deleting a
        // context takes its sub-contexts along.
        Statement insert(b.handle, "insert into aicontexts (uid, subject, super_uid, viewsettings, deleted_flag) "
                                   "values (?, ?, ?, ?, ?)");
        for (int i = 0; i < kContexts + kContexts / 20; ++i) {
            int above = i >= 100 && !random.percent(33) ? random.below(i) : -1;
            if (above >= 0 && above % 21 == 20)
                --above;
            insert.text(1, "C" + std::to_string(i))
                .text(2, std::string(kWords[random.below(int(std::size(kWords)))]) + " " + std::to_string(i))
                .textOrNull(3, above >= 0, "C" + std::to_string(above))
                .text(4, std::to_string(random.below(8)));
            (i % 21 == 20 ? insert.number(5, 1) : insert.null(5)).run();
        }
    }
    {
        Statement insert(b.handle, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)");
        for (int i = 0; i < kAssignments; ++i) {
            insert.text(1, "A" + std::to_string(i))
                .text(2, i < 6 ? std::string("PICKED") : "T" + std::to_string(random.below(kAssignments / 4)))
                .text(3, "C" + std::to_string(random.below(kContexts)))
                .textOrNull(4, random.percent(25), "R")
                .run();
        }
    }
    exec(b.handle, "commit");
    return b;
}

void BM_ContextPickerKeystroke(benchmark::State &state)
{
    const PickerDatabase &b = database();
    const std::string typed = kTyped[state.range(0)];
    const QString filter = QString::fromStdString(typed);
    const std::vector<PlainStatement> plain = {
        { "select contextuid, uid from aiitemcontext where itemuid=? and coalesce(deleted_flag, 0)=0 "
          "and (type='' or type is null) order by id",
          { QStringLiteral("PICKED") } },
        { "select uid, super_uid, subject, type, viewsettings from aicontexts where coalesce(deleted_flag, 0)=0 "
          "and upper(subject) like upper(?) order by subject",
          { QString::fromStdString("%" + typed + "%") } },
    };
    double modelSeconds = 0;
    double plainSeconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        {
            ContextModel model(b.db, QStringLiteral("PICKED"), QString(), nullptr, 0, filter);
            rows = model.rowCount();
        }
        const double m1 = cpuSeconds();
        benchmark::DoNotOptimize(plainRead(b.handle, plain));
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - m1;
        state.SetIterationTime(m1 - m0);
    }
    const double iterations = double(state.iterations());
    state.SetLabel(typed.empty() ? "tree" : typed);
    state.counters["rows"] = rows;
    state.counters["model_us"] = modelSeconds / iterations * 1e6;
    state.counters["plain_us"] = plainSeconds / iterations * 1e6;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

BENCHMARK(BM_ContextPickerKeystroke)
    ->DenseRange(0, int(std::size(kTyped)) - 1)
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchSupport::runBenchmarks(argc, argv);
}
