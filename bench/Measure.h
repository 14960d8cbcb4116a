#pragma once

#include <functional>
#include <string>

namespace bench
{

struct Work
{
    std::function<void()> run;
    std::function<void()> prepare = [] {}; ///< before each run, and not timed
};

/// The least wall time of several runs, in milliseconds. Each starts with no freed memory at hand.
double Time(const Work& work, int numRuns);

/// How far the process's resident memory rises during the work, in megabytes.
double PeakMemory(const Work& work);

} // namespace bench
