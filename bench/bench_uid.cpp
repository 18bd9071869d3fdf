// Record uids: a batch of 10 000 new uids, as a large drop or an import makes them one after
// another, beside the same number of QUuid::createUuid().toString() in the same run.
//
//   Uid/<suffix>   suffix 0: none (almost every caller), 1: a row position "12/"
// Reports uid_ns and quuid_ns (CPU per uid) and ratio = uid / quuid.
// Run: scripts/bench, or bench_uid --benchmark_counters_tabular=true

#include "benchsupport.h"
#include "xabasehelper.h"

#include <QCoreApplication>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

using namespace BenchSupport;

constexpr int kBatch = 10000;

void BM_Uid(benchmark::State &state)
{
    const QString suffix = state.range(0) ? QStringLiteral("12/") : QString();
    double uidSeconds = 0;
    double quuidSeconds = 0;
    qsizetype length = 0;
    for (auto _ : state) {
        const double u0 = cpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            const QString uid = XABaseHelper::createUID(suffix);
            length += uid.size();
            benchmark::DoNotOptimize(uid.constData());
        }
        const double u1 = cpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            const QString uuid = QUuid::createUuid().toString();
            length += uuid.size();
            benchmark::DoNotOptimize(uuid.constData());
        }
        const double q1 = cpuSeconds();
        uidSeconds += u1 - u0;
        quuidSeconds += q1 - u1;
        state.SetIterationTime(u1 - u0);
    }
    benchmark::DoNotOptimize(length);
    const double uids = double(state.iterations()) * kBatch;
    state.counters["uid_ns"] = uidSeconds / uids * 1e9;
    state.counters["quuid_ns"] = quuidSeconds / uids * 1e9;
    state.counters["ratio"] = quuidSeconds > 0 ? uidSeconds / quuidSeconds : 0;
}

BENCHMARK(BM_Uid)->Arg(0)->Arg(1)->UseManualTime()->MinWarmUpTime(0.5)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
