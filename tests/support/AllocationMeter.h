#pragma once

// Counts the bytes this test program holds through operator new, so that a
// test can bound what one piece of work takes at its peak, or make memory
// run out. Replaces the global operator new and delete of the program it is
// linked into (library quendral_allocation_meter).
#include <cstddef>
#include <utility>

namespace quendral::test {

/// Bytes allocated through operator new and not yet freed.
std::size_t HeldBytes();

/// Starts a new peak from what is held now.
void ResetPeak();

/// The most bytes held at once since the last ResetPeak().
std::size_t PeakBytes();

/// From now on the first allocation that would hold more than `bytes` in all
/// throws std::bad_alloc, as a system out of memory does, and lifts the
/// budget: what the failed work frees as it unwinds is there again for
/// whoever handles the failure. SIZE_MAX lifts it.
void SetBudget(std::size_t bytes);

/// Runs `work` with at most `bytes` held beyond what is held now (see
/// SetBudget()), then lifts the budget, also when `work` throws.
template <typename Work>
void WithinBudget(std::size_t bytes, Work&& work)
{
    struct Lift {
        ~Lift() { SetBudget(static_cast<std::size_t>(-1)); }
    } lift;
    SetBudget(HeldBytes() + bytes);
    std::forward<Work>(work)();
}

/// How far `work` raised the bytes held at its peak above what was held
/// before it.
template <typename Work>
std::size_t PeakGrowthOf(Work&& work)
{
    ResetPeak();
    const std::size_t before = HeldBytes();
    std::forward<Work>(work)();
    return PeakBytes() - before;
}

} // namespace quendral::test
