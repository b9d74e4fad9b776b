// Feeds arbitrary stored bytes through the whole load path: unscramble, split
// into lines, acceptance test, parse and derive.
#include "core/data/DataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    quendral::ScrambleBytes(bytes);
    const quendral::DataLines lines = quendral::SplitLines(bytes);
    quendral::ExperimentRecord record;
    quendral::SeriesRange velocity, acceleration;
    // The parser must cope with any lines, accepted or not.
    (void)quendral::IsAcceptedDataFile(lines);
    quendral::ParseDataFile(lines, record, velocity, acceleration);
    if (record.time.size() != static_cast<std::size_t>(record.sampleCount))
        std::abort();
    return 0;
}
