#pragma once

#include <cstddef>
#include <memory>

namespace quendral {

/// Frees what AllocateLarge() gave.
struct LargeBufferFree {
    std::size_t bytes = 0;
    void operator()(void* memory) const;
};

/// Uninitialised memory for `bytes` bytes, aligned for any scalar, for
/// buffers of many megabytes that are filled once and read many times (the
/// report's table of a long record). Where the system offers it, such a
/// buffer lies in large pages: filling it then costs a page fault per 2 MiB
/// rather than per 4 KiB, which on a virtual machine is most of the work.
/// Null for 0 bytes; throws std::bad_alloc when memory runs out.
std::unique_ptr<void, LargeBufferFree> AllocateLarge(std::size_t bytes);

/// AllocateLarge() of `count` doubles.
struct LargeDoubles {
    std::unique_ptr<void, LargeBufferFree> memory;
    double* data() const { return static_cast<double*>(memory.get()); }
};

inline LargeDoubles AllocateLargeDoubles(std::size_t count)
{
    return {AllocateLarge(count * sizeof(double))};
}

} // namespace quendral
