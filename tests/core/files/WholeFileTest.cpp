/*
 * Tests ReadWholeFile, which reads one path into a WholeFile holding a status, a size and the
 * bytes, and FileReadText, which turns a status and path into a message that is empty on success.
 * Regular files of any content are read whole, up to an inclusive size limit. Missing paths,
 * non-files such as folders, pipes and devices, oversized files and files the user may not read
 * each get their own status. Pipes, /dev/zero and an unprivileged child process are tried only on
 * Linux.
 */
#include "core/files/WholeFile.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quendral {
namespace {

namespace fs = std::filesystem;

class ReadWholeFile_ : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        return m_scratch.Write(name, bytes);
    }

    testing::ScratchDir m_scratch{"quendral-read"};
    const fs::path m_dir = m_scratch.path();
};

TEST_F(ReadWholeFile_, ReadsEveryByteOfARegularFile)
{
    // Larger than one read block and than the large-page threshold, with
    // every byte value, a NUL among them.
    std::string bytes(9u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 4096);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""}, {"one byte", "x"}, {"9 MiB", bytes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeFile file = ReadWholeFile(Write("file.bin", c.bytes));
        ASSERT_EQ(file.status, FileReadStatus::Read);
        EXPECT_TRUE(file.bytes() == c.bytes);
    }
}

TEST_F(ReadWholeFile_, RefusesWhatIsNoReadableRegularFileOrTooLarge)
{
    const fs::path big = Write("big.txt", std::string(1001, 'b'));
    const fs::path exact = Write("exact.txt", std::string(1000, 'e'));
    fs::create_directory(m_dir / "folder");
    const struct {
        const char* name;
        fs::path path;
        FileReadStatus status;
        const char* text;
    } cases[] = {
        {"missing", m_dir / "absent.txt", FileReadStatus::Missing, "文件不存在: "},
        {"missing folder on the way", m_dir / "absent" / "a.txt", FileReadStatus::Missing,
         "文件不存在: "},
        {"folder", m_dir / "folder", FileReadStatus::NotAFile, "不是文件: "},
        {"over the limit", big, FileReadStatus::TooLarge, "文件过大(超过 0 MB): "},
        {"at the limit", exact, FileReadStatus::Read, ""},
#ifdef __linux__
        {"endless device", "/dev/zero", FileReadStatus::NotAFile, "不是文件: "},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a 1000-byte limit, exact.txt at 1000 bytes still reads, while big.txt at 1001 bytes
        // is TooLarge.
        const WholeFile file = ReadWholeFile(c.path, 1000);
        EXPECT_EQ(file.status, c.status);
        const std::string text = FileReadText(file.status, c.path, 1000);
        EXPECT_EQ(text, file.ok() ? std::string() : c.text + c.path.string());
        if (!file.ok()) {
            // A refused file reports size 0, even when it exists and has bytes.
            EXPECT_EQ(file.size, 0u);
        }
    }
    // Without a limit argument the text shows 1024 MB, whereas the 1000-byte limit above shows as
    // 0 MB.
    EXPECT_EQ(FileReadText(FileReadStatus::TooLarge, big),
              "文件过大(超过 1024 MB): " + big.string());
}

#ifdef __linux__
// A pipe with no writer would block a reader forever, and one with an
// endless writer would fill memory: both are refused before any read.
TEST_F(ReadWholeFile_, PipeIsRefusedAtOnce)
{
    const fs::path fifo = m_dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(fifo).status, FileReadStatus::NotAFile);
}

// Root reads any file: the read runs in a child as the unprivileged user.
TEST_F(ReadWholeFile_, FileThatMayNotBeReadIsUnreadableNotMissing)
{
    constexpr uid_t kNobody = 65534;
    const fs::path path = Write("private.txt", "secret");
    fs::permissions(path, fs::perms::none, fs::perm_options::replace);
    // The file has no permission bits while the folder is opened to everyone, so the child reaches
    // the file and fails only when reading it.
    fs::permissions(m_dir, fs::perms::all, fs::perm_options::add);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code 100 marks a failed switch to the unprivileged user.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(100);
        // The status travels back as the exit code, which works only while its numeric value fits
        // in 0 to 255.
        _exit(static_cast<int>(ReadWholeFile(path).status));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FileReadStatus::Unreadable));
    EXPECT_EQ(FileReadText(FileReadStatus::Unreadable, path), "无法读取文件: " + path.string());
}
#endif

} // namespace
} // namespace quendral
