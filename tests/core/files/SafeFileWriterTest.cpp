#include "core/files/SafeFileWriter.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#ifdef __linux__
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quendral {
namespace {

namespace fs = std::filesystem;

#ifdef __linux__
// The unprivileged user of Debian and most other systems.
constexpr uid_t kNobody = 65534;
#endif

class SaveFileWhole_ : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::ScratchDir m_scratch{"quendral-save"};
    const fs::path m_dir = m_scratch.path();
};

using Names = std::vector<std::string>;

// Content made while it is written: a source that fails half-way leaves the
// earlier file as it was and no temporary behind.
TEST_F(SaveFileWhole_, SourceThatFailsHalfWayKeepsTheEarlierFile)
{
    const fs::path path = Write("kept.csv", "earlier content");
    const auto failing = [](const ByteSink& sink) {
        return sink("first piece, ") && sink("second piece") && false;
    };
    SaveFailure failure = SaveFailure::CannotOpen;
    EXPECT_FALSE(SaveFileWhole(path, failing, &failure));
    EXPECT_EQ(failure, SaveFailure::WriteFailed);
    EXPECT_EQ(Read(path), "earlier content");
    EXPECT_EQ(Entries(), Names{"kept.csv"});

    const auto pieces = [](const ByteSink& sink) { return sink("first, ") && sink("second"); };
    EXPECT_TRUE(SaveFileWhole(path, pieces));
    EXPECT_EQ(Read(path), "first, second");
}

TEST_F(SaveFileWhole_, CreatesOrReplacesWholeAndLeavesNoTemporary)
{
    const std::string bytes("a,b\r\n\0\xff\r\n", 9);
    const fs::path fresh = m_dir / "new.csv";
    ASSERT_TRUE(SaveFileWhole(fresh, bytes));
    EXPECT_EQ(Read(fresh), bytes);

    const fs::path old = Write("old.csv", std::string(10000, 'x'));
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    ASSERT_TRUE(SaveFileWhole(old, "short"));
    EXPECT_EQ(Read(old), "short");
#ifndef _WIN32 // Windows keeps no permission bits, only a read-only flag.
    EXPECT_EQ(fs::status(old).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    EXPECT_EQ(Entries(), (Names{"new.csv", "old.csv"}));
}

TEST_F(SaveFileWhole_, FollowsASymbolicLink)
{
    const fs::path file = Write("real.csv", "old");
    const fs::path link = m_dir / "link.csv";
    std::error_code error;
    fs::create_symlink(file, link, error);
    if (error)
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    ASSERT_TRUE(SaveFileWhole(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(file), "new");

    // A link to nothing yet gets the file it names.
    const fs::path dangling = m_dir / "dangling.csv";
    fs::create_symlink(m_dir / "named.csv", dangling);
    ASSERT_TRUE(SaveFileWhole(dangling, "made"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Read(m_dir / "named.csv"), "made");
    EXPECT_EQ(Entries(), (Names{"dangling.csv", "link.csv", "named.csv", "real.csv"}));
}

#ifndef _WIN32 // a Windows path as a whole may hold only 260 units
// A name as long as a name may be (255 bytes) is saved; its temporary file
// takes a shortened name.
TEST_F(SaveFileWhole_, NamesUpToTheLongestAreSaved)
{
    std::string chinese;
    for (int i = 0; i < 85; ++i) // 85 three-byte characters: 255 bytes
        chinese += "数";
    const std::string names[] = {std::string(200, 'a') + ".pdf", std::string(232, 'b') + ".pdf",
                                 std::string(251, 'c') + ".pdf", chinese,
                                 chinese.substr(0, 234) + "xy.csv"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const fs::path path = m_dir / name;
        ASSERT_TRUE(SaveFileWhole(path, "first"));
        ASSERT_TRUE(SaveFileWhole(path, "second"));
        EXPECT_EQ(Read(path), "second");
        EXPECT_EQ(Entries(), Names{name});
        fs::remove(path);
    }
}
#endif

TEST_F(SaveFileWhole_, PathsThatCannotBeWrittenFailAndChangeNothing)
{
    fs::create_directory(m_dir / "folder.csv");
    const struct {
        const char* what;
        fs::path path;
    } cases[] = {
        {"missing directory", m_dir / "absent" / "a.csv"},
        {"a directory", m_dir / "folder.csv"},
        {"empty path", fs::path()},
        {"no file name", m_dir / ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFailure failure = SaveFailure::WriteFailed;
        const ByteSource data = [](const ByteSink& sink) { return sink("data"); };
        EXPECT_FALSE(SaveFileWhole(c.path, data, &failure));
        EXPECT_EQ(failure, SaveFailure::CannotOpen);
        EXPECT_EQ(Entries(), Names{"folder.csv"});
        EXPECT_TRUE(fs::is_empty(m_dir / "folder.csv"));
    }
}

TEST_F(SaveFileWhole_, FullDeviceFails)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(SaveFileWhole("/dev/full", "data"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    if (fs::exists("/dev/null")) {
        EXPECT_TRUE(SaveFileWhole("/dev/null", "data"));
    }
}

#ifdef __linux__
TEST_F(SaveFileWhole_, ReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const fs::path path = Write("kept.csv", "earlier");
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_FALSE(SaveFileWhole(path, "later"));
    EXPECT_EQ(Read(path), "earlier");
    EXPECT_EQ(Entries(), Names{"kept.csv"});
}

// Runs `save` in a child process as an ordinary user (root writes anywhere,
// so folder permissions would not hold it back); the child's result.
bool SavedAsOrdinaryUser(const std::function<bool()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        _exit(save() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A folder that takes no new file refuses the save, even of a file that is
// itself writable: a write in place that failed half-way (a full disk) would
// leave it cut short. The source is then never asked for its bytes, so a
// source that would fail half-way cannot cut the file short either.
TEST_F(SaveFileWhole_, FolderWithoutWriteAccessRefusesAndKeepsTheFile)
{
    const fs::path folder = m_dir / "closed";
    fs::create_directory(folder);
    const fs::path path = folder / "data.csv";
    std::ofstream(path, std::ios::binary) << "earlier, longer content";
    const fs::perms filePerms =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, filePerms, fs::perm_options::replace);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);

    const ByteSource halfThenFail = [](const ByteSink& sink) { return sink("lat") && false; };
    const ByteSource whole = [](const ByteSink& sink) { return sink("later"); };
    for (const ByteSource* source : {&whole, &halfThenFail}) {
        for (const fs::path& target : {path, folder / "new.csv"}) {
            SCOPED_TRACE(target.filename().string());
            EXPECT_TRUE(SavedAsOrdinaryUser([&] {
                SaveFailure failure = SaveFailure::WriteFailed;
                return !SaveFileWhole(target, *source, &failure) &&
                       failure == SaveFailure::FolderRefused;
            }));
            EXPECT_EQ(Read(path), "earlier, longer content");
            EXPECT_EQ(fs::status(path).permissions(), filePerms);
        }
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, Names{"data.csv"});
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// A write that fails half-way (the disk fills up) must leave the earlier file
// as it was. A file-size limit makes the write fail as a full disk would.
TEST_F(SaveFileWhole_, FailedWriteKeepsTheEarlierFile)
{
    const fs::path path = Write("kept.csv", "earlier content");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    const bool saved_ok = SaveFileWhole(path, std::string(100000, 'n'));

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(Read(path), "earlier content");
    EXPECT_EQ(Entries(), Names{"kept.csv"});
}

// A writer killed half-way leaves its temporary file; the next write to the
// same target removes it once it is older than a minute and no running
// writer holds it, and never touches one that is young or held.
TEST_F(SaveFileWhole_, LeftoverTemporariesOfKilledWritersAreRemovedLater)
{
    const struct {
        const char* name;
        bool writerAlive;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {"killed writer, two minutes old", false, 120, true},
        {"killed writer, ten seconds old", false, 10, false},
        {"running writer, two minutes old", true, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("data.txt", "earlier");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ready[0]);
            SaveFileWhole(path, [&](const ByteSink& sink) {
                sink(std::string(1 << 16, 'w'));
                const char byte = 1;
                (void)!write(ready[1], &byte, 1);
                for (;;)
                    pause();
                return true;
            });
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        if (!c.writerAlive) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        Names entries = Entries();
        ASSERT_EQ(entries.size(), 2u);
        const std::string leftover = entries[0] == "data.txt" ? entries[1] : entries[0];
        EXPECT_TRUE(leftover.starts_with("data.txt.quendral-") && leftover.ends_with(".tmp"))
            << leftover;
        fs::last_write_time(m_dir / leftover,
                            fs::file_time_type::clock::now() - std::chrono::seconds(c.ageSeconds));

        EXPECT_TRUE(SaveFileWhole(path, "later"));

        EXPECT_EQ(Read(path), "later");
        EXPECT_EQ(fs::exists(m_dir / leftover), !c.removed);
        if (c.writerAlive) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        fs::remove(m_dir / leftover);
    }
}

// Only the target's own temporaries go: another file's, or a file that merely
// looks alike, stays.
TEST_F(SaveFileWhole_, OtherFilesAreNeverTakenForLeftovers)
{
    const Names others = {"data.txt.quendral-12345g.tmp", "data.txt.quendral-123456.tmp.keep",
                          "other.txt.quendral-123456.tmp", "xdata.txt.quendral-123456.tmp"};
    for (const std::string& name : others) {
        Write(name, "x");
        fs::last_write_time(m_dir / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    ASSERT_TRUE(SaveFileWhole(m_dir / "data.txt", "new"));
    Names expected = others;
    expected.push_back("data.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

// Two files cannot be renamed as one step. A run killed between the two
// renames leaves the first new and the second as it was, both whole, and the
// second's new content in its temporary file for a later save to remove.
TEST_F(SaveFileWhole_, RunKilledBetweenTheRenamesLeavesEachFileWhole)
{
    const fs::path pdf = Write("class.pdf", "earlier report");
    const fs::path csv = Write("class.csv", "earlier table");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const std::vector<FileToSave> files = {
            {pdf, [](const ByteSink& sink) { return sink("new report"); }},
            {csv, [](const ByteSink& sink) { return sink("new table"); }}};
        SaveFilesWhole(files, [](std::size_t replaced) {
            if (replaced == 0)
                _exit(9); // killed here
        });
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);

    EXPECT_EQ(Read(pdf), "new report");
    EXPECT_EQ(Read(csv), "earlier table");
    const Names entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    const std::string leftover = entries[1];
    EXPECT_TRUE(leftover.starts_with("class.csv.quendral-")) << leftover;
    EXPECT_EQ(Read(m_dir / leftover), "new table");

    fs::last_write_time(m_dir / leftover,
                        fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const SavedFiles again =
        SaveFilesWhole({{pdf, [](const ByteSink& sink) { return sink("report 2"); }},
                        {csv, [](const ByteSink& sink) { return sink("table 2"); }}});
    EXPECT_FALSE(again.failed);
    EXPECT_EQ(again.replaced, 2u);
    EXPECT_EQ(Entries(), (Names{"class.csv", "class.pdf"}));
}

// When the second rename fails (a file of another owner in a shared sticky
// folder), the result says that the first file is already the new one.
TEST_F(SaveFileWhole_, SecondRenameRefusedSaysTheFirstIsReplaced)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another owner";
    const fs::path shared = m_dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    const fs::path csv = shared / "class.csv";
    std::ofstream(csv, std::ios::binary) << "root's table";
    fs::permissions(csv,
                    fs::perms::all &
                        ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
                    fs::perm_options::replace);
    const fs::path pdf = shared / "class.pdf";

    EXPECT_TRUE(SavedAsOrdinaryUser([&] {
        const SavedFiles saved =
            SaveFilesWhole({{pdf, [](const ByteSink& sink) { return sink("new report"); }},
                            {csv, [](const ByteSink& sink) { return sink("new table"); }}});
        return saved.failed == std::optional<std::size_t>(1) &&
               saved.failure == SaveFailure::FolderRefused && saved.replaced == 1;
    }));
    EXPECT_EQ(Read(pdf), "new report");
    EXPECT_EQ(Read(csv), "root's table");
}

// A link another user planted in a shared sticky folder is not followed when
// the system protects such links: the writer asks the system, which refuses,
// and the file the link names stays as it was.
TEST_F(SaveFileWhole_, LinkPlantedInASharedFolderIsNotFollowed)
{
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int protectedLinks = 0;
    if (geteuid() != 0 || !(setting >> protectedLinks) || protectedLinks != 1)
        GTEST_SKIP() << "needs root and fs.protected_symlinks = 1";
    const fs::path victim = Write("precious.txt", "precious");
    const fs::path shared = m_dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    const fs::path planted = shared / "report.pdf";
    ASSERT_TRUE(SavedAsOrdinaryUser([&] {
        std::error_code error;
        fs::create_symlink(victim, planted, error);
        return !error;
    }));

    EXPECT_FALSE(SaveFileWhole(planted, "report"));
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(planted));
}
#endif

} // namespace
} // namespace quendral
