#include "HighContrast.h"

#include "Settings.h"

namespace quendral {
namespace {

constexpr const char* kOnKey = "highContrast";
constexpr const char* kBeforePrefix = "before";

} // namespace

void SwitchHighContrast(HighContrast& contrast, ColorSlots& colours, bool on)
{
    if (on == contrast.on())
        return;
    if (on) {
        contrast.before = colours;
        colours = colours.WithHighContrast();
    } else {
        colours = *contrast.before;
        contrast.before.reset();
    }
}

void RestoreDefaultColours(HighContrast& contrast, ColorSlots& colours)
{
    colours = ColorSlots::Defaults();
    contrast.before.reset();
}

HighContrast LoadHighContrast(const Profile& profile)
{
    HighContrast contrast;
    const bool on = profile.ReadInt(kContrastSection, kOnKey, 0) == 1;
    const ColorSlots before =
        ReadColorSlots(profile, kContrastSection, kBeforePrefix, ColorSlots::Defaults());
    if (on)
        contrast.before = before;
    return contrast;
}

void SaveHighContrast(const HighContrast& contrast, Profile& profile)
{
    profile.WriteInt(kContrastSection, kOnKey, contrast.on() ? 1 : 0);
    WriteColorSlots(contrast.before.value_or(ColorSlots::Defaults()), kContrastSection,
                    kBeforePrefix, profile);
}

std::vector<ProfileKey> HighContrastKeys()
{
    std::vector<ProfileKey> keys = ColorSlotKeys(kContrastSection, kBeforePrefix);
    keys.push_back({kContrastSection, kOnKey});
    return keys;
}

} // namespace quendral
