// Files written whole: through a draft of a name of its own beside the file,
// never into what stands in the file's place when that is no regular file,
// never through a link planted under a draft's name, and past a file size
// limit with the system's reason instead of the end of the process.

#include "SpecialFiles.h"

#include "core/FileWrite.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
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

} // namespace
