/*
 * Times a piece of work through Google Benchmark, or runs it once and reads its peak memory from
 * Linux's process files. Both first prepare the work and hand freed heap memory back to the
 * system.
 */
#include "Measure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <malloc.h>

namespace bench
{
namespace
{

struct Fastest : benchmark::BenchmarkReporter
{
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Repeated runs also report aggregates such as the mean, which must not count as runs.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.real_accumulated_time);
    }

    double seconds = std::numeric_limits<double>::infinity();
};

void Prepare(const Work& work)
{
    work.prepare();
    malloc_trim(0);
}

double StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key)
        continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

} // namespace

double Time(const Work& work, int numRuns)
{
    const auto body = [&work](benchmark::State& state) {
        Prepare(work);
        while (state.KeepRunning())
            work.run();
    };
    // Earlier registrations hold references to work that may be gone, and would run again.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("work", body)->Iterations(1)->Repetitions(numRuns);
    Fastest fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    return fastest.seconds * 1e3;
}

double PeakMemory(const Work& work)
{
    constexpr int kResetPeak = 5;
    Prepare(work);
    // Writing 5 lowers the recorded peak to the present size. The temporary stream closes here, so
    // the reset precedes the work.
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
    const double before = StatusKilobytes("VmRSS:");
    work.run();
    return (StatusKilobytes("VmHWM:") - before) * 1024 / 1e6;
}

} // namespace bench
