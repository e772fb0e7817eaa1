// Files written whole: through a draft of a name of its own beside the file,
// never into what stands in the file's place when that is no regular file,
// never through a link planted under a draft's name, and past a file size
// limit with the system's reason instead of the end of the process.

#include "SpecialFiles.h"

#include "core/FileWrite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

using namespace tarvik;
using namespace tarvik::testing;
namespace fs = std::filesystem;

namespace {

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/file-write-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder;
};

// Runs body in a child process, as the unprivileged user "nobody" when the
// tests run as root, and gives what it returned ("!" and why when it could
// not become nobody).
std::string AsUnprivileged(const std::function<std::string()>& body)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "!no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string out;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            out = "!cannot become nobody";
        else
            out = body();
        [[maybe_unused]] const ssize_t written = ::write(ends[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return out;
}

// A save of its own in a child process, stopped with its draft written
// half-way: alive and holding the draft, until it is killed as kill -9 kills.
class SaveInAnotherProcess {
public:
    explicit SaveInAnotherProcess(const std::string& target)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            FileDraft draft(target);
            draft.Write("half of the new");
            const std::string path = draft.DraftPath();
            if (::write(ready[1], path.data(), path.size()) < 0)
                ::_exit(1);
            ::close(ready[1]);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer[4096] = {};
        const ssize_t n = ::read(ready[0], answer, sizeof answer - 1);
        ::close(ready[0]);
        draft_ = n > 0 ? std::string(answer, static_cast<std::size_t>(n)) : std::string();
    }
    ~SaveInAnotherProcess() { Kill(); }
    SaveInAnotherProcess(const SaveInAnotherProcess&) = delete;
    SaveInAnotherProcess& operator=(const SaveInAnotherProcess&) = delete;

    const std::string& Draft() const { return draft_; }
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string draft_;
};

TEST_F(FileWriteTest, WhatIsNoRegularFileIsRefusedAndStaysAsItWas)
{
    for (const Special kind : {Special::Pipe, Special::Device, Special::Folder}) {
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (throughLink ? " at the end of a link" : ""));
            const std::string node = File("node"), path = throughLink ? File("link") : node;
            if (!MakeSpecial(kind, node)) {
                EXPECT_EQ(kind, Special::Device) << "only a device node needs root";
                continue;
            }
            if (throughLink)
                fs::create_symlink(node, path);
            EXPECT_EQ(WriteFileWhole(path, "new text"), RefusalOf(kind));
            EXPECT_TRUE(IsStill(kind, node));
            EXPECT_TRUE(!throughLink || fs::is_symlink(path));
            EXPECT_EQ(DraftsIn(folder), std::vector<std::string>{});
            fs::remove_all(folder);
            fs::create_directory(folder);
        }
    }
}

// A link under the name a draft once had ("<file>.part"), planted by anyone
// who may write in the folder, is never written through.
TEST_F(FileWriteTest, ALinkPlantedUnderADraftNameIsNotWrittenThrough)
{
    std::ofstream(File("victim")) << "keep me";
    fs::create_symlink(File("victim"), File("out.png.part"));
    EXPECT_EQ(WriteFileWhole(File("out.png"), "picture"), "");
    EXPECT_EQ(Read(File("out.png")), "picture");
    EXPECT_EQ(Read(File("victim")), "keep me");
    EXPECT_TRUE(fs::is_symlink(File("out.png.part")));
    EXPECT_EQ(DraftsIn(folder), std::vector<std::string>{"out.png.part"});
}

// Through a link the file it names is replaced, keeping its permissions;
// the link stays. A link to nothing makes the file it names.
TEST_F(FileWriteTest, ThroughALinkTheFileItNamesIsReplaced)
{
    fs::create_directory(File("kept"));
    std::ofstream(File("kept/table.csv")) << "old";
    fs::permissions(File("kept/table.csv"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("kept/table.csv", File("table.csv"));
    fs::create_symlink(File("kept/new.csv"), File("new.csv"));
    EXPECT_EQ(WriteFileWhole(File("table.csv"), "new"), "");
    EXPECT_EQ(WriteFileWhole(File("new.csv"), "made"), "");
    EXPECT_TRUE(fs::is_symlink(File("table.csv")));
    EXPECT_EQ(Read(File("kept/table.csv")), "new");
    EXPECT_EQ(fs::status(File("kept/table.csv")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(File("new.csv")));
    EXPECT_EQ(Read(File("kept/new.csv")), "made");
    EXPECT_EQ(DraftsIn(File("kept")), std::vector<std::string>{});
}

// Past the process's file size limit the write is told as "File too large"
// and the draft removed; the process lives on. Tried in a child process
// that has not been told to ignore the limit's signal.
TEST_F(FileWriteTest, PastTheFileSizeLimitTheWriteIsToldAndTheDraftRemoved)
{
    std::ofstream(File("old.csv")) << "old";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string problem = WriteFileWhole(File("old.csv"), std::string(1000, 'x'));
        ::_exit(problem == "File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not told as too large";
    EXPECT_EQ(Read(File("old.csv")), "old");
    EXPECT_EQ(DraftsIn(folder), std::vector<std::string>{});
}

// A file the user made read-only (mode 444, also for the administrator, as
// other programs that save files honour it), one this user may not write
// and a folder this user may not write in are refused with words that say
// so; the file stays as it was, with its mode, and no draft is left.
TEST_F(FileWriteTest, AFileTheUserMayNotWriteIsRefusedAndStaysAsItWas)
{
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(File("ravi.TVK")) << "kept";
    ::chmod(File("ravi.TVK").c_str(), 0444);
    fs::create_symlink("ravi.TVK", File("link.TVK"));
    for (const char* name : {"ravi.TVK", "link.TVK"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteFileWhole(File(name), "new"), "it is read-only");
        EXPECT_EQ(Read(File("ravi.TVK")), "kept");
        EXPECT_EQ(fs::status(File("ravi.TVK")).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(DraftsIn(folder), std::vector<std::string>{});
    }

    // Another's file, and a folder of its own without the right to write.
    std::ofstream(File("theirs.csv")) << "theirs";
    ::chmod(File("theirs.csv").c_str(), 0644);
    fs::create_directory(File("shut"));
    ::chmod(File("shut").c_str(), 0555);
    const std::string told = AsUnprivileged([&] {
        return WriteFileWhole(File("theirs.csv"), "mine") + "\n" + WriteFileWhole(File("shut/st.csv"), "table");
    });
    ::chmod(File("shut").c_str(), 0755);
    if (told == "!cannot become nobody")
        GTEST_SKIP() << "no unprivileged user can be taken here";
    if (::geteuid() != 0) {
        // The folder is this user's own: only the folder's case is seen.
        EXPECT_EQ(told.substr(told.find('\n')),
                  "\nits folder " + File("shut") + " may not be written to (Permission denied)");
        return;
    }
    EXPECT_EQ(told, "you may not write it (Permission denied)\nits folder " + File("shut") +
                        " may not be written to (Permission denied)");
    EXPECT_EQ(Read(File("theirs.csv")), "theirs");
    EXPECT_FALSE(fs::exists(File("shut/st.csv")));
    EXPECT_EQ(DraftsIn(folder), std::vector<std::string>{});
}

// A save killed between its draft and the rename leaves the draft; the next
// save of the same file removes it once nobody holds it and it is a minute
// old. A draft still held by a save in progress stays however old, and so
// does whatever is not a draft of that file: another file's draft, a name
// of other letters or none of a process (a user's "st.csv.part-backup"), a
// link (and what it names), a folder.
TEST_F(FileWriteTest, TheDraftOfAKilledSaveIsRemovedByTheNextSaveOfTheFile)
{
    const std::string target = File("st.csv");
    SaveInAnotherProcess killed(target), running(target);
    ASSERT_NE(killed.Draft(), "");
    ASSERT_NE(running.Draft(), "");
    killed.Kill();
    ASSERT_TRUE(fs::is_regular_file(killed.Draft()));
    EXPECT_EQ(fs::path(killed.Draft()).filename().string().rfind("st.csv.part-", 0), 0u) << killed.Draft();

    // Just left: a save of a moment ago may still be under way elsewhere.
    EXPECT_EQ(WriteFileWhole(target, "first"), "");
    EXPECT_TRUE(fs::is_regular_file(killed.Draft())) << "a draft younger than a minute was removed";

    std::ofstream(File("victim")) << "keep me";
    const std::string others[] = {"other.csv.part-4711-Ab3dEf", "st.csv.part-backup", "st.csv.part-Qq7rRs",
                                  "st.csv.part-4711-abc", "st.csv.part-4711-Ab3dEf.txt"};
    for (const std::string& name : others)
        std::ofstream(File(name)) << "not a draft of st.csv";
    fs::create_symlink(File("victim"), File("st.csv.part-4711-Zz9yXw"));
    fs::create_directory(File("st.csv.part-4711-Ff2gGh"));
    for (const std::string& path : {killed.Draft(), running.Draft(), File("st.csv.part-4711-Zz9yXw"),
                                    File("st.csv.part-4711-Ff2gGh")})
        ASSERT_TRUE(SetBack(path, 120)) << path;
    for (const std::string& name : others)
        ASSERT_TRUE(SetBack(File(name), 120)) << name;

    EXPECT_EQ(WriteFileWhole(target, "second"), "");
    EXPECT_EQ(Read(target), "second");
    EXPECT_FALSE(fs::exists(killed.Draft())) << "the killed save's draft is still there";
    EXPECT_TRUE(fs::is_regular_file(running.Draft())) << "a draft still held was removed";
    for (const std::string& name : others)
        EXPECT_EQ(Read(File(name)), "not a draft of st.csv") << name;
    EXPECT_TRUE(fs::is_symlink(File("st.csv.part-4711-Zz9yXw")));
    EXPECT_EQ(Read(File("victim")), "keep me");
    EXPECT_TRUE(fs::is_directory(File("st.csv.part-4711-Ff2gGh")));

    // The save still under way ends as it would.
    running.Kill();
    ASSERT_TRUE(SetBack(running.Draft(), 120));
    EXPECT_EQ(WriteFileWhole(target, "third"), "");
    EXPECT_FALSE(fs::exists(running.Draft()));
}

} // namespace
