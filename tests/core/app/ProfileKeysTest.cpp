#include "core/app/ProfileKeys.h"
#include "core/app/HighContrast.h"
#include "core/app/Settings.h"
#include "core/app/ViewScale.h"

#include "MemoryProfile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace quendral {
namespace {

using KeySet = std::set<std::pair<std::string, std::string>>;

KeySet KnownKeySet()
{
    KeySet keys;
    for (const ProfileKey& known : KnownProfileKeys())
        keys.insert({known.section, known.key});
    return keys;
}

// The profile file keeps the known keys alone: a key read but not listed
// would be lost on the next exit, a key listed but never written would stay
// in the file with whatever a hand edit put there.
TEST(ProfileKeys, ReadersAndWritersUseExactlyTheKnownKeys)
{
    testing::MemoryProfile read;
    LoadSettings(read);
    LoadViewScale(read);
    LoadHighContrast(read);
    EXPECT_EQ(read.reads, KnownKeySet());

    testing::MemoryProfile written;
    SaveViewScale(ViewScale{}, written);
    SaveHighContrast(HighContrast{}, written);
    SaveSettings(Settings{}, written);
    KeySet writtenKeys;
    for (const auto& entry : written.values)
        writtenKeys.insert(entry.first);
    EXPECT_EQ(writtenKeys, KnownKeySet());
}

TEST(ProfileKeys, KnownOnlyInTheirOwnSection)
{
    struct Case {
        const char* section;
        const char* key;
        bool known;
    };
    const Case cases[] = {
        {kProfileSection, "0Red", true},
        {kProfileSection, "12Blue", true},
        {kProfileSection, "fVelocityRightScale", true},
        {kViewSection, "scalePercent", true},
        {kViewSection, "fullScreen", true},
        {kContrastSection, "highContrast", true},
        {kContrastSection, "before0Red", true},
        {kContrastSection, "before12Blue", true},
        {kContrastSection, "0Red", false},
        {kProfileSection, "before0Red", false},
        {kProfileSection, "13Red", false},
        {kProfileSection, "0red", false},
        {kProfileSection, "scalePercent", false},
        {kViewSection, "0Red", false},
        {"General", kProfileSection, false},
        {"", "fullScreen", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsKnownProfileKey(c.section, c.key), c.known) << c.section << "/" << c.key;
}

} // namespace
} // namespace quendral
