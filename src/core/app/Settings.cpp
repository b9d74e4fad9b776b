#include "Settings.h"

#include "core/data/DataFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace quendral {
namespace {

constexpr const char* kDistanceRatioKey = "fDistanceBottomScale";
constexpr const char* kVelocityRatioKey = "fVelocityRightScale";
// Ratios are stored as integers in thousandths.
constexpr int kRatioDenominator = 1000;
constexpr int kDefaultRatio = 500;

constexpr const char* kComponents[] = {"Red", "Green", "Blue"};

std::string SlotKey(std::string_view prefix, int slot, const char* component)
{
    char key[32];
    std::snprintf(key, sizeof key, "%d%s", slot, component);
    return std::string(prefix) + key;
}

float ReadRatio(const Profile& profile, const char* key)
{
    return static_cast<float>(profile.ReadInt(kProfileSection, key, kDefaultRatio)) /
           static_cast<float>(kRatioDenominator);
}

} // namespace

int ScaleByRatio(int length, float ratio)
{
    constexpr double kSlack = 1.0 / (1 << 22);
    const double product = static_cast<double>(length) * static_cast<double>(ratio);
    // The ratios are not validated, so the product may lie beyond int; it then
    // takes the nearest limit rather than an undefined conversion.
    return static_cast<int>(std::clamp(product + product * kSlack,
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float UsableRatio(float ratio)
{
    return ratio >= 0.0f && ratio <= 1.0f ? ratio
                                          : static_cast<float>(kDefaultRatio) / kRatioDenominator;
}

int ProfileInteger(std::string_view text, int defaultValue)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    if (at == text.size() || text[at] < '0' || text[at] > '9')
        return defaultValue;
    return ParseInteger(text);
}

ColorSlots ReadColorSlots(const Profile& profile, const char* section, std::string_view prefix,
                          const ColorSlots& fallback)
{
    ColorSlots colours;
    for (int slot = 0; slot < ColorSlots::kCount; ++slot) {
        const Colour from = fallback[slot];
        const int red = profile.ReadInt(section, SlotKey(prefix, slot, "Red"), RedOf(from));
        const int green = profile.ReadInt(section, SlotKey(prefix, slot, "Green"), GreenOf(from));
        const int blue = profile.ReadInt(section, SlotKey(prefix, slot, "Blue"), BlueOf(from));
        colours[slot] = Rgb(red, green, blue);
    }
    return colours;
}

void WriteColorSlots(const ColorSlots& colours, const char* section, std::string_view prefix,
                     Profile& profile)
{
    for (int slot = 0; slot < ColorSlots::kCount; ++slot) {
        const Colour colour = colours[slot];
        profile.WriteInt(section, SlotKey(prefix, slot, "Red"), RedOf(colour));
        profile.WriteInt(section, SlotKey(prefix, slot, "Green"), GreenOf(colour));
        profile.WriteInt(section, SlotKey(prefix, slot, "Blue"), BlueOf(colour));
    }
}

std::vector<ProfileKey> ColorSlotKeys(const char* section, std::string_view prefix)
{
    std::vector<ProfileKey> keys;
    for (int slot = 0; slot < ColorSlots::kCount; ++slot)
        for (const char* component : kComponents)
            keys.push_back({section, SlotKey(prefix, slot, component)});
    return keys;
}

std::vector<ProfileKey> SettingsKeys()
{
    std::vector<ProfileKey> keys = ColorSlotKeys(kProfileSection, "");
    keys.push_back({kProfileSection, kDistanceRatioKey});
    keys.push_back({kProfileSection, kVelocityRatioKey});
    return keys;
}

Settings LoadSettings(const Profile& profile)
{
    Settings settings;
    settings.colorSlots = ReadColorSlots(profile, kProfileSection, "", ColorSlots::Defaults());
    settings.fDistanceBottomScale = ReadRatio(profile, kDistanceRatioKey);
    settings.fVelocityRightScale = ReadRatio(profile, kVelocityRatioKey);
    return settings;
}

void SaveSettings(const Settings& settings, Profile& profile)
{
    WriteColorSlots(settings.colorSlots, kProfileSection, "", profile);
    profile.WriteInt(kProfileSection, kDistanceRatioKey,
                     ScaleByRatio(kRatioDenominator, UsableRatio(settings.fDistanceBottomScale)));
    profile.WriteInt(kProfileSection, kVelocityRatioKey,
                     ScaleByRatio(kRatioDenominator, UsableRatio(settings.fVelocityRightScale)));
    profile.Flush();
}

} // namespace quendral
