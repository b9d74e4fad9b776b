#include "StartupSlot.h"

#include <random>

namespace quendral {
namespace {

constexpr unsigned kStartupSlotCount = 23;

} // namespace

int ChooseStartupSlot(std::uint64_t seed)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    return static_cast<int>(generator() % kStartupSlotCount);
}

} // namespace quendral
