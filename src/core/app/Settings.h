#pragma once

#include "ColorSlots.h"
#include "Profile.h"

#include <string_view>
#include <vector>

namespace quendral {

/// The profile section holding every setting.
inline constexpr const char* kProfileSection = "quorvexia";

/// Everything the program keeps between runs.
struct Settings {
    ColorSlots colorSlots = ColorSlots::Defaults();
    /// Share of the chart area's height, less the splitter bar, given to the
    /// displacement pane.
    float fDistanceBottomScale = 0.5f;
    /// Share of the bottom row's width, less the splitter bar, given to the
    /// velocity pane.
    float fVelocityRightScale = 0.5f;

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// trunc(length × ratio), toward zero, taking the float ratio as the fraction
/// it was made from (n / 1000 from the profile, or a pixel distance over a
/// pixel span from a splitter drag). A float misses such fractions by up to
/// one part in 2^24, so a plain float or double product can land a hair below
/// the intended integer and lose a whole unit; the product is therefore moved
/// away from zero by two parts in 2^23 before truncation, which never reaches the next
/// integer for results below a few thousand. A result beyond the int range
/// is held at the nearest limit.
int ScaleByRatio(int length, float ratio);

/// `ratio` when it keeps both panes it divides inside the window (0 to 1);
/// otherwise, also when it is not a number, the default 0.5. A hand-edited
/// or damaged profile may hold any value, and a pane outside the window
/// could not be dragged back.
float UsableRatio(float ratio);

/// The integer a profile value's text holds, read as the C library reads an
/// integer (leading blanks, a sign, digits; clamped to the int range);
/// `defaultValue` when no digit follows (text, "nan", an empty value).
int ProfileInteger(std::string_view text, int defaultValue);

/// The 13 colours under the keys prefix + "0Red" … prefix + "12Blue" of
/// `section` (low 8 bits of each value); a missing key takes the component of
/// `fallback`.
ColorSlots ReadColorSlots(const Profile& profile, const char* section, std::string_view prefix,
                          const ColorSlots& fallback);
/// Writes the 13 colours under the keys ReadColorSlots() reads.
void WriteColorSlots(const ColorSlots& colours, const char* section, std::string_view prefix,
                     Profile& profile);
/// The 39 keys of ReadColorSlots(), slot by slot, red, green, blue.
std::vector<ProfileKey> ColorSlotKeys(const char* section, std::string_view prefix);

/// Reads the 13 colours ("0Red" … "12Blue", low 8 bits of each value) and the
/// two ratios (stored × 1000, not validated) from `profile`; every missing
/// key takes its default.
Settings LoadSettings(const Profile& profile);

/// The keys LoadSettings() reads and SaveSettings() writes, all in
/// kProfileSection: the 39 colour components and the two ratios.
std::vector<ProfileKey> SettingsKeys();

/// Writes the 13 colours and the two ratios × 1000, truncated toward zero.
/// A ratio read by LoadSettings() is written back as the integer it came from,
/// unless it is not UsableRatio(): then the default is written.
void SaveSettings(const Settings& settings, Profile& profile);

} // namespace quendral
