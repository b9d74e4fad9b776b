/*
 * Tests FindOutputClash, which takes a run's input paths and output paths and returns a problem,
 * if it finds one, as an OutputClash holding its kind and the output at fault. OutputClashText
 * turns that clash into the message shown to the user. Paths are compared by the file they name,
 * so dot forms, links and relative names must all match. The fixture builds a scratch folder with
 * an input, another file, a subfolder and, where the system allows, a symbolic link and a hard
 * link to the input.
 */
#include "core/files/OutputClash.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace quendral {
namespace {

namespace fs = std::filesystem;

class OutputClash_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(m_dir / "in.txt") << "input";
        std::ofstream(m_dir / "other.txt") << "other";
        fs::create_directory(m_dir / "sub");
        std::error_code error;
        // The error_code overloads report failure instead of throwing, so the other cases still
        // run on a system without link support.
        fs::create_symlink(m_dir / "in.txt", m_dir / "link.txt", error);
        m_links = !error;
        fs::create_hard_link(m_dir / "in.txt", m_dir / "hard.txt", error);
        // The same error is reused, so m_links holds only when both links were made.
        m_links = m_links && !error;
    }

    // m_scratch is declared before m_dir, and members start in declaration order, so m_dir is read
    // from a folder that already exists.
    testing::ScratchDir m_scratch{"quendral-clash"};
    const fs::path m_dir = m_scratch.path();
    bool m_links = false;
};

TEST_F(OutputClash_, OutputAgainstInputs)
{
    struct Case {
        const char* name;
        fs::path output;
        bool same;
        bool needsLinks = false;
    };
    const std::vector<Case> cases = {
        {"the same path", m_dir / "in.txt", true},
        {"a ./ form", m_dir / "." / "in.txt", true},
        {"through a folder and ..", m_dir / "sub" / ".." / "in.txt", true},
        {"a symbolic link to the input", m_dir / "link.txt", true, true},
        {"a hard link to the input", m_dir / "hard.txt", true, true},
        {"another existing file", m_dir / "other.txt", false},
        {"a file not written yet", m_dir / "new.pdf", false},
        {"a file not written yet in a ./ form", m_dir / "." / "sub" / "new.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsLinks && !m_links)
            continue;
        const std::optional<OutputClash> clash = FindOutputClash({m_dir / "in.txt"}, {c.output});
        EXPECT_EQ(clash.has_value(), c.same);
        if (clash) {
            EXPECT_EQ(clash->kind, OutputClashKind::OutputIsInput);
            EXPECT_EQ(clash->output, c.output);
            // The message is a fixed prefix followed by the output exactly as it was given, not in
            // its resolved form.
            EXPECT_EQ(OutputClashText(*clash), "输出文件与输入文件相同: " + c.output.string());
        }
    }
}

TEST_F(OutputClash_, RelativeInputAgainstAbsoluteOutput)
{
    const fs::path before = fs::current_path();
    fs::current_path(m_dir);
    const auto clash = FindOutputClash({"in.txt"}, {m_dir / "in.txt"});
    // Neither output exists, yet the relative one resolves to the absolute one, so the pair
    // clashes.
    const auto fresh = FindOutputClash({"in.txt"}, {"./sub/../new.pdf", m_dir / "new.pdf"});
    // The working folder is restored before any ASSERT. A failed ASSERT returns at once and would
    // otherwise leave later tests running inside the scratch folder.
    fs::current_path(before);
    ASSERT_TRUE(clash.has_value());
    EXPECT_EQ(clash->kind, OutputClashKind::OutputIsInput);
    // Two outputs not written yet that name one place are one file.
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(fresh->kind, OutputClashKind::OutputsAreSame);
    EXPECT_EQ(fresh->output, m_dir / "new.pdf");
}

TEST_F(OutputClash_, OutputsAgainstEachOther)
{
    struct Case {
        const char* name;
        fs::path first;
        fs::path second;
        bool same;
    };
    const std::vector<Case> cases = {
        {"one new path twice", m_dir / "out.pdf", m_dir / "out.pdf", true},
        {"a new path and its ./ form", m_dir / "out.pdf", m_dir / "." / "out.pdf", true},
        {"an existing file and its ./ form", m_dir / "other.txt", m_dir / "." / "other.txt", true},
        {"two new files", m_dir / "out.pdf", m_dir / "out.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clash = FindOutputClash({m_dir / "in.txt"}, {c.first, c.second});
        EXPECT_EQ(clash.has_value(), c.same);
        if (clash) {
            EXPECT_EQ(clash->kind, OutputClashKind::OutputsAreSame);
            // The clash names the second of the two outputs, the one that repeats the first.
            EXPECT_EQ(clash->output, c.second);
            EXPECT_EQ(OutputClashText(*clash), "两个输出文件相同: " + c.second.string());
        }
    }
}

TEST_F(OutputClash_, NamesWithControlCharactersAreRefused)
{
    struct Case {
        std::string name;
        bool refused;
        std::string shown;
    };
    // In the message, each control byte of a refused name appears as an uppercase \xHH escape, so
    // the message never spans more than one line. Spaces, "~" and Chinese characters remain
    // allowed.
    const std::vector<Case> cases = {
        {"a\nb.txt", true, "a\\x0Ab.txt"}, {"a\tb.txt", true, "a\\x09b.txt"},
        {"a\rb.txt", true, "a\\x0Db.txt"}, {"a\x1b[1mb.txt", true, "a\\x1B[1mb.txt"},
        {"a\x7f.txt", true, "a\\x7F.txt"}, {"a b.txt", false, ""},
        {"实验数据.txt", false, ""},       {"a~!.txt", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const fs::path output = m_dir / c.name;
        const auto clash = FindOutputClash({m_dir / "in.txt"}, {output});
        EXPECT_EQ(clash.has_value(), c.refused);
        if (clash) {
            EXPECT_EQ(clash->kind, OutputClashKind::ControlCharacter);
            const std::string text = OutputClashText(*clash);
            // This is checked only for refused cases, whose shown form is never empty.
            EXPECT_NE(text.find((m_dir / c.shown).string()), std::string::npos) << text;
            EXPECT_EQ(text.find('\n'), std::string::npos);
        }
    }
}

} // namespace
} // namespace quendral
