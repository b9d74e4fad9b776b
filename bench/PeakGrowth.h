#pragma once

// How much one piece of work raises the process's peak resident size (POSIX).
#include <sys/resource.h>

#include <utility>

namespace quendral::bench {

inline long long PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024; // kilobytes on Linux
}

/// Runs `work` and returns the growth of the peak resident size across it.
/// Whatever `work` allocates is freed before it returns, so the figure is the
/// peak the work reached, not what it leaves behind.
template <typename Work>
long long PeakGrowth(Work&& work)
{
    const long long before = PeakResidentBytes();
    std::forward<Work>(work)();
    return PeakResidentBytes() - before;
}

} // namespace quendral::bench
