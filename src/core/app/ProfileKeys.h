#pragma once

#include "Profile.h"

#include <vector>

namespace quendral {

/// Every key the program keeps in its profile: SettingsKeys(),
/// ViewScaleKeys() and HighContrastKeys(), sorted. A profile is written back with these keys only,
/// so that keys of other programs, keys no longer used and hand-made junk
/// are dropped instead of being rewritten on every run.
const std::vector<ProfileKey>& KnownProfileKeys();

/// Whether `key` of `section` is one of KnownProfileKeys().
bool IsKnownProfileKey(const std::string& section, const std::string& key);

} // namespace quendral
