#include "LargeBuffer.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace quendral {
namespace {

#ifdef __linux__
// Below this a buffer is not worth a large page of its own.
constexpr std::size_t kLargeFrom = std::size_t{2} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
#endif

} // namespace

void LargeBufferFree::operator()(void* memory) const
{
#ifdef __linux__
    if (mapped != 0) {
        munmap(memory, mapped);
        return;
    }
#endif
    ::operator delete(memory);
}

LargeBuffer::LargeBuffer(std::size_t bytes) : m_size(bytes)
{
    if (bytes == 0)
        return;
#ifdef __linux__
    if (bytes >= kLargeFrom) {
        const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        void* memory =
            mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        // Only advice: without transparent large pages the buffer is as any.
        madvise(memory, rounded, MADV_HUGEPAGE);
        m_memory = std::unique_ptr<void, LargeBufferFree>(memory, LargeBufferFree{rounded});
        return;
    }
#endif
    m_memory = std::unique_ptr<void, LargeBufferFree>(::operator new(bytes), LargeBufferFree{0});
}

} // namespace quendral
