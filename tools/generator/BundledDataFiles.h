#pragma once

#include "BundledExperiments.h"

#include <filesystem>
#include <string>

namespace quendral::generator {

/// The plain GBK bytes of a slot's data file: the raw-data export layout,
/// line 0 naming the slot's file. One-ball records keep their whole ball
/// text ("钢球#") on line 8 rather than the part before the '#', so that the
/// raw data table, which takes ball 1 from before the '#', still names the
/// ball.
std::string FormatBundledDataFile(const BundledExperiment& experiment, int slot);

/// Writes all kSlotCount data files, scrambled with kScrambleKey, into
/// `directory` (which must exist), each replaced whole. Returns false, with
/// the failing path in `failedPath`, when a file cannot be written.
bool WriteBundledDataFiles(const std::filesystem::path& directory, std::string& failedPath);

} // namespace quendral::generator
