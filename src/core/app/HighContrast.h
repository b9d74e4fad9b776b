#pragma once

#include "ColorSlots.h"
#include "Profile.h"

#include <optional>
#include <vector>

namespace quendral {

/// The profile section of the high-contrast switch, ours alone.
inline constexpr const char* kContrastSection = "quendral-contrast";

/// The high-contrast palette as a switch that can be left again: while it is
/// on, the colours in use before it are kept, so that switching it off gives
/// exactly those back.
struct HighContrast {
    /// The 13 colours in use when the palette was switched on; nothing while
    /// it is off.
    std::optional<ColorSlots> before = std::nullopt;

    bool on() const { return before.has_value(); }
    friend bool operator==(const HighContrast&, const HighContrast&) = default;
};

/// Switches the palette on (keeping `colours` and replacing them with
/// colours.WithHighContrast()) or off (putting the kept colours back).
/// Switching it to the state it is in changes nothing.
void SwitchHighContrast(HighContrast& contrast, ColorSlots& colours, bool on);

/// "恢复默认颜色": the colours of a first run, with the switch off.
void RestoreDefaultColours(HighContrast& contrast, ColorSlots& colours);

/// The switch from the profile: on when "highContrast" is 1, with the kept
/// colours under "before0Red" … "before12Blue" (a missing one takes the
/// default). A profile written before the switch existed has none of these
/// keys and loads with the switch off.
HighContrast LoadHighContrast(const Profile& profile);

/// Writes every key LoadHighContrast() reads; while the switch is off the
/// kept colours are the defaults, which nothing reads.
void SaveHighContrast(const HighContrast& contrast, Profile& profile);

/// The keys LoadHighContrast() reads and SaveHighContrast() writes, in
/// kContrastSection.
std::vector<ProfileKey> HighContrastKeys();

} // namespace quendral
