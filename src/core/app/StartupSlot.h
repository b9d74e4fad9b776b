#pragma once

#include <cstdint>

namespace quendral {

/// The slot loaded at start-up, drawn from a generator seeded with `seed`
/// (the program passes the clock): one of 0 … 22. The last slot, 23, is
/// never chosen at start-up; it can only be opened by hand.
int ChooseStartupSlot(std::uint64_t seed);

} // namespace quendral
