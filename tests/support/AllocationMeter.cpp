/*
 * Replaces the global operator new and delete, so every allocation passes through Take and every
 * release through Give. Together they keep atomic counts of held bytes, the peak and a budget.
 * Each block stores its requested size in a header of max_align_t alignment in front of the
 * pointer handed out, which is how Give knows what to subtract. Going over the budget throws
 * bad_alloc once and lifts the limit, so the code unwinding from the failure can allocate again.
 */
#include "AllocationMeter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};
// SIZE_MAX means there is no limit.
std::atomic<std::size_t> g_budget{static_cast<std::size_t>(-1)};

// Each block carries its size in front of it; the header keeps the
// alignment operator new promises.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Take(std::size_t size)
{
    // Testing size > budget first keeps budget - size from wrapping. Example: budget 100, held 90,
    // size 20 gives 90 > 80, so it throws.
    if (const std::size_t budget = g_budget.load();
        size > budget || g_held.load() > budget - size) {
        g_budget.store(static_cast<std::size_t>(-1));
        throw std::bad_alloc();
    }
    void* block = std::malloc(size + kHeader);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    // fetch_add returns the previous total, so adding size gives the total after this allocation.
    const std::size_t held = g_held.fetch_add(size) + size;
    // On failure compare_exchange_weak reloads peak; the loop ends once the stored peak is at
    // least held.
    for (std::size_t peak = g_peak.load();
         held > peak && !g_peak.compare_exchange_weak(peak, held);) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Give(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    // Steps back over the header that Take put in front of the pointer it returned.
    void* block = static_cast<char*>(pointer) - kHeader;
    g_held.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size)
{
    return Take(size);
}

void* operator new[](std::size_t size)
{
    return Take(size);
}

// The nothrow forms turn the budget or malloc failure into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* pointer) noexcept
{
    Give(pointer);
}

void operator delete[](void* pointer) noexcept
{
    Give(pointer);
}

// The size argument is ignored; the header holds the size that was counted.
void operator delete(void* pointer, std::size_t) noexcept
{
    Give(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    Give(pointer);
}

namespace quendral::test {

std::size_t HeldBytes()
{
    return g_held.load();
}

void ResetPeak()
{
    g_peak.store(g_held.load());
}

void SetBudget(std::size_t bytes)
{
    g_budget.store(bytes);
}

std::size_t PeakBytes()
{
    return g_peak.load();
}

} // namespace quendral::test
