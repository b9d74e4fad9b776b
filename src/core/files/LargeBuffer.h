#pragma once

#include <cstddef>
#include <memory>

namespace quendral {

/// Frees what a LargeBuffer holds.
struct LargeBufferFree {
    std::size_t mapped = 0; ///< bytes mapped for large pages; 0 for the heap
    void operator()(void* memory) const;
};

/// Uninitialised memory of a fixed size, aligned for any scalar, for buffers
/// of many megabytes that are filled once and read many times (a whole file
/// read, the report's table of a long record). Where the system offers it,
/// a large buffer lies in large pages: filling it then costs a page fault per
/// 2 MiB rather than per 4 KiB, which on a virtual machine is most of the
/// work. Moving keeps the memory where it is.
class LargeBuffer {
public:
    LargeBuffer() = default;
    /// Room for `bytes` bytes (none for 0); throws std::bad_alloc when
    /// memory runs out.
    explicit LargeBuffer(std::size_t bytes);

    char* data() { return static_cast<char*>(m_memory.get()); }
    const char* data() const { return static_cast<const char*>(m_memory.get()); }
    std::size_t size() const { return m_size; }

private:
    std::unique_ptr<void, LargeBufferFree> m_memory;
    std::size_t m_size = 0;
};

/// A LargeBuffer of `count` doubles.
struct LargeDoubles {
    LargeBuffer memory;
    double* data() const { return reinterpret_cast<double*>(const_cast<char*>(memory.data())); }
};

inline LargeDoubles AllocateLargeDoubles(std::size_t count)
{
    return {LargeBuffer(count * sizeof(double))};
}

} // namespace quendral
