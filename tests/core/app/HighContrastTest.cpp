/*
 * Checks the high-contrast switch against a set of hand-chosen colours. SwitchHighContrast and
 * RestoreDefaultColours change a HighContrast state together with the ColorSlots in use, and each
 * case compares the final on flag and colours with what a run of steps should leave.
 * SaveHighContrast and LoadHighContrast must round-trip a state through a MemoryProfile, and
 * loading must cope with profiles that lack the contrast keys or hold only some of them.
 */
#include "core/app/HighContrast.h"

#include "MemoryProfile.h"
#include "core/app/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quendral {
namespace {

using testing::MemoryProfile;

// Colours a teacher chose by hand: none of them the defaults.
ColorSlots Chosen()
{
    // Slot k gets red 10k, green 255 − 7k and blue 3k + 1, so slot 0 is (0, 255, 1) and slot 12 is
    // (120, 171, 37).
    ColorSlots colours;
    for (int slot = 0; slot < ColorSlots::kCount; ++slot)
        colours[slot] = Rgb(10 * slot, 255 - 7 * slot, 3 * slot + 1);
    return colours;
}

TEST(HighContrast, SwitchingKeepsAndGivesBackTheColoursInUse)
{
    enum class Step {
        On,
        Off,
        Defaults,
        ChangeOneColour
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool on;
        ColorSlots colours;
    };
    const ColorSlots chosen = Chosen();
    // A second On must leave the colours saved by the first. Off must drop a colour changed while
    // on in favour of the saved ones. Defaults must turn the switch off and leave the defaults
    // even after a later Off.
    const Case cases[] = {
        {"on", {Step::On}, true, chosen.WithHighContrast()},
        {"on twice keeps the first colours", {Step::On, Step::On}, true, chosen.WithHighContrast()},
        {"on, off", {Step::On, Step::Off}, false, chosen},
        {"on, off, on, off", {Step::On, Step::Off, Step::On, Step::Off}, false, chosen},
        {"off while off", {Step::Off}, false, chosen},
        // Off gives back the colours from before, also after one was changed.
        {"on, change, off", {Step::On, Step::ChangeOneColour, Step::Off}, false, chosen},
        {"on, defaults", {Step::On, Step::Defaults}, false, ColorSlots::Defaults()},
        {"on, defaults, off", {Step::On, Step::Defaults, Step::Off}, false, ColorSlots::Defaults()},
        {"defaults while off", {Step::Defaults}, false, ColorSlots::Defaults()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh state and a fresh copy of the chosen colours, so no case starts
        // from another's switch.
        HighContrast contrast;
        ColorSlots colours = chosen;
        for (const Step step : c.steps) {
            switch (step) {
            case Step::On:
                SwitchHighContrast(contrast, colours, true);
                break;
            case Step::Off:
                SwitchHighContrast(contrast, colours, false);
                break;
            case Step::Defaults:
                RestoreDefaultColours(contrast, colours);
                break;
            case Step::ChangeOneColour:
                colours[ColorSlots::kWindowBackground] = Rgb(1, 2, 3);
                break;
            }
        }
        EXPECT_EQ(contrast.on(), c.on);
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(HighContrast, SurvivesTheProfile)
{
    const ColorSlots chosen = Chosen();
    const HighContrast states[] = {HighContrast{}, HighContrast{chosen},
                                   HighContrast{ColorSlots::Defaults()}};
    for (const HighContrast& state : states) {
        MemoryProfile profile;
        SaveHighContrast(state, profile);
        EXPECT_EQ(LoadHighContrast(profile), state) << state.on();
    }
}

TEST(HighContrast, ProfilesWithoutItOrHalfWrittenLoad)
{
    // A profile from before the switch, with colours of its own.
    MemoryProfile old;
    // Only the settings section is written, so LoadHighContrast finds no contrast keys and must
    // report off while the colours still load.
    SaveSettings(Settings{Chosen()}, old);
    EXPECT_FALSE(LoadHighContrast(old).on());
    EXPECT_EQ(LoadSettings(old).colorSlots, Chosen());

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> values;
        bool on;
        Colour firstBefore;
    };
    // Only exactly 1 in highContrast counts as on. firstBefore is compared only for cases that
    // load as on, so the 0 in the off cases is never checked.
    const Case cases[] = {
        {"on without the colours", {{"highContrast", 1}}, true, ColorSlots::Defaults()[0]},
        {"on with one component",
         {{"highContrast", 1}, {"before0Green", 255}},
         true,
         Rgb(255, 255, 0)},
        {"a value other than 1 is off", {{"highContrast", 2}, {"before0Green", 255}}, false, 0},
        {"off", {{"highContrast", 0}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile;
        for (const auto& [key, value] : c.values)
            profile.values[{kContrastSection, key}] = value;
        const HighContrast loaded = LoadHighContrast(profile);
        EXPECT_EQ(loaded.on(), c.on);
        if (c.on) {
            EXPECT_EQ((*loaded.before)[0], c.firstBefore);
            // No case stores a before key for slot 12, so it must load as that slot's default
            // colour.
            EXPECT_EQ((*loaded.before)[12], ColorSlots::Defaults()[12]);
        }
    }
}

} // namespace
} // namespace quendral
