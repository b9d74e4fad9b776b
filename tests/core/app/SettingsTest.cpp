/*
 * Checks how the colour slots and the two pane ratios pass through a profile. LoadSettings reads
 * the red, green and blue of each slot from keys such as "4Red" in kProfileSection, and reads each
 * ratio as an integer count of thousandths; SaveSettings writes them back. Missing or out-of-range
 * values fall back to defaults. The helpers UsableRatio, ProfileInteger and ScaleByRatio supply
 * the range check, the text parsing and the truncating product that loading and saving rely on.
 */
#include "core/app/Settings.h"

#include "MemoryProfile.h"

#include <gtest/gtest.h>

#include <limits>

namespace quendral {
namespace {

using testing::MemoryProfile;

void Store(MemoryProfile& profile, const std::string& key, int value)
{
    profile.values[{kProfileSection, key}] = value;
}

// at() throws when the key was never written, which fails the test instead of quietly reading a
// default.
int Stored(const MemoryProfile& profile, const std::string& key)
{
    return profile.values.at({kProfileSection, key});
}

TEST(Settings, EmptyProfileGivesTheDefaults)
{
    const Settings settings = LoadSettings(MemoryProfile{});
    EXPECT_EQ(settings.colorSlots, ColorSlots::Defaults());
    EXPECT_EQ(settings.colorSlots[8], Rgb(0, 0, 0));
    EXPECT_EQ(settings.colorSlots[3], Rgb(104, 58, 124));
    EXPECT_EQ(settings.colorSlots[2], Rgb(255, 255, 0));
    EXPECT_EQ(settings.fDistanceBottomScale, 0.5f);
    EXPECT_EQ(settings.fVelocityRightScale, 0.5f);
}

TEST(Settings, ComponentsKeepTheirLowByteAndMissingKeysTheirDefault)
{
    MemoryProfile profile;
    // 300 keeps its low byte, 300 − 256 = 44, and −1 keeps 255. The junk key and the key in
    // another section must not touch slot 5.
    Store(profile, "4Red", 300);
    Store(profile, "4Blue", -1);
    Store(profile, "12Green", 17);
    Store(profile, "quorvexia-is-not-a-slot", 5);
    profile.values[{"othersection", "5Red"}] = 1;

    const Settings settings = LoadSettings(profile);
    EXPECT_EQ(RedOf(settings.colorSlots[4]), 44);
    EXPECT_EQ(GreenOf(settings.colorSlots[4]), 0); // default (0, 0, 255)
    EXPECT_EQ(BlueOf(settings.colorSlots[4]), 255);
    EXPECT_EQ(settings.colorSlots[12], Rgb(255, 17, 221));
    EXPECT_EQ(settings.colorSlots[5], Rgb(255, 247, 221));
}

TEST(Settings, SaveWritesEveryKeyOnce)
{
    Settings settings;
    settings.colorSlots[0] = Rgb(1, 2, 3);
    settings.colorSlots[9] = Rgb(250, 128, 7);
    settings.fDistanceBottomScale = 0.6667f;
    settings.fVelocityRightScale = 0.25f;

    MemoryProfile profile;
    SaveSettings(settings, profile);
    // 13 slots × 3 components plus the two ratios, each written once, then one flush.
    EXPECT_EQ(profile.writes, 13 * 3 + 2);
    EXPECT_EQ(profile.flushes, 1);
    EXPECT_EQ(Stored(profile, "0Red"), 1);
    EXPECT_EQ(Stored(profile, "0Blue"), 3);
    EXPECT_EQ(Stored(profile, "9Red"), 250);
    EXPECT_EQ(Stored(profile, "9Green"), 128);
    EXPECT_EQ(Stored(profile, "9Blue"), 7);
    EXPECT_EQ(Stored(profile, "12Blue"), 221);
    // 0.6667 × 1000 is 666.7, truncated to 666, so the reread ratio is 0.666 rather than the value
    // set.
    EXPECT_EQ(Stored(profile, "fDistanceBottomScale"), 666);
    EXPECT_EQ(Stored(profile, "fVelocityRightScale"), 250);

    const Settings reread = LoadSettings(profile);
    EXPECT_FLOAT_EQ(reread.fDistanceBottomScale, 0.666f);
    EXPECT_EQ(reread.colorSlots, settings.colorSlots);
}

// In float, 0.57 × 1000 and 19 other thousandths land just below the integer;
// a ratio must not lose a thousandth on every run.
TEST(Settings, EveryStoredRatioSurvivesARun)
{
    for (int stored = 0; stored <= 1000; ++stored) {
        MemoryProfile profile;
        Store(profile, "fDistanceBottomScale", stored);
        Store(profile, "fVelocityRightScale", stored);
        // One load and one save per stored value. ASSERT stops the loop at the first thousandth
        // that drifts.
        SaveSettings(LoadSettings(profile), profile);
        ASSERT_EQ(Stored(profile, "fDistanceBottomScale"), stored);
        ASSERT_EQ(Stored(profile, "fVelocityRightScale"), stored);
    }
}

// A hand-edited or damaged profile can hold any int; a ratio that would put
// a pane outside the window is written back as the default, so the next
// start is whole again.
TEST(Settings, RatiosOutsideTheWindowSaveAsTheDefault)
{
    for (const int stored :
         {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 16777216, 1001, -1}) {
        SCOPED_TRACE(stored);
        MemoryProfile profile;
        Store(profile, "fDistanceBottomScale", stored);
        Store(profile, "fVelocityRightScale", stored);
        SaveSettings(LoadSettings(profile), profile);
        // 500 thousandths is the default ratio 0.5, so every out-of-range value is written back as
        // the default.
        EXPECT_EQ(Stored(profile, "fDistanceBottomScale"), 500);
        EXPECT_EQ(Stored(profile, "fVelocityRightScale"), 500);
    }
}

TEST(Settings, UsableRatioKeepsOnlyRatiosInsideTheWindow)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float ratio;
        float usable;
    } cases[] = {{0.0f, 0.0f}, {0.37f, 0.37f}, {1.0f, 1.0f}, {1.001f, 0.5f},    {-0.001f, 0.5f},
                 {nan, 0.5f},  {inf, 0.5f},    {-inf, 0.5f}, {16777.216f, 0.5f}};
    for (const auto& c : cases)
        EXPECT_EQ(UsableRatio(c.ratio), c.usable) << c.ratio;
}

// A value with no digits (text, NaN, empty) takes the default; one with
// digits reads as the C library reads it.
TEST(Settings, ProfileIntegerFallsBackWhereThereIsNoNumber)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"255", 255}, {"  -12", -12},
                 {"+7", 7},    {"12abc", 12},
                 {"abc", 42},  {"nan", 42},
                 {"", 42},     {"-", 42},
                 {" x1", 42},  {"99999999999", std::numeric_limits<int>::max()}};
    for (const auto& c : cases)
        EXPECT_EQ(ProfileInteger(c.text, 42), c.value) << c.text;
}

TEST(Settings, ScaleByRatioTruncates)
{
    // Each case expects truncation toward zero. 589 × 0.5 = 294.5 gives 294 and −15 × 0.5 = −7.5
    // gives −7. 22 × 13/22 must reach 13 even though a plain float product gives 12.999999.
    EXPECT_EQ(ScaleByRatio(1000, 0.6667f), 666);
    EXPECT_EQ(ScaleByRatio(588, 0.5f), 294);
    EXPECT_EQ(ScaleByRatio(589, 0.5f), 294);
    EXPECT_EQ(ScaleByRatio(22, 13.0f / 22.0f), 13);
    EXPECT_EQ(ScaleByRatio(999, 0.999f), 998);   // 998.001
    EXPECT_EQ(ScaleByRatio(3000, 0.3333f), 999); // 999.9, not rounded up
    EXPECT_EQ(ScaleByRatio(-15, 0.5f), -7);
}

} // namespace
} // namespace quendral
