/*
 * Covers how a data file is found in an ordered list of directories. ResolveDataFile returns the
 * path in the first directory that holds a file of that name, or nothing. SlotFilePath names a
 * slot's file and falls back to a given directory when no listed one holds it. The fixture creates
 * user, program and installed directories in a scratch root, listed in that order. Put writes a
 * small file of the slot's name into one of them.
 */
#include "core/data/DataPlaces.h"
#include "core/data/Catalogue.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace quendral {
namespace {

namespace fs = std::filesystem;

// kName is slot kSlot's file name; SlotFilePath results are compared against it, so the two must
// agree.
constexpr int kSlot = 7;
constexpr const char* kName = "VelocityData07.txt";

class DataPlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* dir : {"user", "program", "installed"})
            fs::create_directories(m_root / dir);
    }

    fs::path Dir(const char* name) const { return m_root / name; }
    std::vector<fs::path> Dirs() const { return {Dir("user"), Dir("program"), Dir("installed")}; }
    void Put(const char* dir) const { std::ofstream(Dir(dir) / kName) << "x"; }

    testing::ScratchDir m_scratch{"quendral-places"};
    const fs::path m_root = m_scratch.path();
};

TEST_F(DataPlacesTest, FirstDirectoryHoldingTheFileWins)
{
    struct Case {
        const char* label;
        std::vector<const char*> holders;
        const char* expected; // nullptr: found nowhere
    };
    const Case cases[] = {
        {"user dir only", {"user"}, "user"},
        {"program dir only", {"program"}, "program"},
        {"installed dir only", {"installed"}, "installed"},
        {"user and program", {"user", "program"}, "user"},
        {"program and installed", {"program", "installed"}, "program"},
        {"none", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture lives across all cases, so each case first removes the file from all three
        // directories.
        for (const char* dir : {"user", "program", "installed"})
            fs::remove(Dir(dir) / kName);
        for (const char* dir : c.holders)
            Put(dir);
        const std::optional<fs::path> found = ResolveDataFile(Dirs(), kName);
        // A slot's file found nowhere is the program directory's, reported missing.
        const fs::path slotFile = SlotFilePath({Dirs(), Dir("program")}, kSlot);
        if (!c.expected) {
            EXPECT_FALSE(found);
            EXPECT_EQ(slotFile, Dir("program") / kName);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, Dir(c.expected) / kName);
        // When the file is found, the slot's path is exactly the resolved one.
        EXPECT_EQ(slotFile, *found);
    }
}

TEST_F(DataPlacesTest, PassesOverWhatIsNoFile)
{
    // A directory of the file's name and a missing directory in the list do
    // not stop the search; a link to a file counts.
    fs::create_directory(Dir("user") / kName);
    Put("installed");
    std::error_code linkError;
    fs::create_symlink(Dir("installed") / kName, Dir("program") / kName, linkError);
    if (linkError) // Windows gives links only to some users; a copy stands in
        fs::copy_file(Dir("installed") / kName, Dir("program") / kName);
    // The order here is a missing directory, then user (which holds a directory named kName), then
    // program (which holds a link or copy), so program has the first real file.
    const std::vector<fs::path> dirs = {m_root / "absent", Dir("user"), Dir("program")};
    EXPECT_EQ(ResolveDataFile(dirs, kName), Dir("program") / kName);
    // An empty list finds nothing.
    EXPECT_FALSE(ResolveDataFile({}, kName));
}

} // namespace
} // namespace quendral
