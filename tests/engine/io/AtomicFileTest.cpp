// Replacing a file through a new temporary file: the target is always whole,
// nothing planted in the folder redirects the write, and folders under the
// working folder are opened without following links.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/io/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

namespace fs = std::filesystem;
using pd::testing::TempDir;

// Files are replaced in real temporary folders where the tests have planted links, a folder or a
// fifo, and the bytes, node types and error texts are then checked. One fixture replaces names
// inside an open folder handle, with victim.txt as the file whose text must survive; the other
// moves the process into a fresh working folder and uses relative paths. Links are recognised with
// symlink_status, which looks at the name itself, whereas status would follow the link and
// describe its target.
bool IsLink(const std::string& p) { return fs::is_symlink(fs::symlink_status(p)); }

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("victim.txt", "keep me");
        std::string error;
        folder = FolderHandle::Open(dir.path(), &error);
        ASSERT_TRUE(folder) << error;
    }
    // The shared error text is emptied first, so a message left by an earlier call cannot satisfy
    // a later check.
    bool Replace(const std::string& name, const std::string& bytes, ReplaceOptions options = {}) {
        error.clear();
        return ReplaceFileInFolder(folder, name, bytes, options, &error);
    }
    // Links, folders and fifos count as well, and victim.txt makes the starting count 1. The
    // iterator does not descend into subfolders.
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), {})); }

    TempDir dir;
    FolderHandle folder;
    std::string error;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndNeverWritesThroughALink) {
    ASSERT_TRUE(Replace("out.txt", "first")) << error;
    ASSERT_TRUE(Replace("out.txt", "second")) << error;
    EXPECT_EQ(TempDir::Read(dir.File("out.txt")), "second");
    // perms::all keeps just the nine read, write and execute bits, which must equal 0600.
    EXPECT_EQ(fs::status(dir.File("out.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A link at the name is replaced by the new file; its target is untouched.
    fs::create_symlink(dir.File("victim.txt"), dir.File("planted.txt"));
    ASSERT_TRUE(Replace("planted.txt", "new")) << error;
    EXPECT_FALSE(IsLink(dir.File("planted.txt")));
    EXPECT_EQ(TempDir::Read(dir.File("planted.txt")), "new");
    EXPECT_EQ(TempDir::Read(dir.File("victim.txt")), "keep me");

    // Links at the temporary names it draws are skipped, never followed.
    auto next = std::make_shared<uint64_t>(0);
    ReplaceOptions counted;
    counted.random = [next] { return (*next)++; };
    for (const char* taken : {"out.txt.tmp-0000000000000000", "out.txt.tmp-0000000000000001"})
        fs::create_symlink(dir.File("victim.txt"), dir.File(taken));
    ASSERT_TRUE(Replace("out.txt", "third", counted)) << error;
    // Draws 0 and 1 hit the planted names and draw 2 is free, so three numbers are used.
    EXPECT_EQ(*next, 3u);
    EXPECT_EQ(TempDir::Read(dir.File("out.txt")), "third");
    EXPECT_EQ(TempDir::Read(dir.File("victim.txt")), "keep me");
    EXPECT_EQ(Entries(), 5u) << "victim, out, planted and the two links: no temporary file is left";
}

TEST_F(AtomicFileTest, NodesThatAreNotFilesAreLeftAsTheyAre) {
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        SCOPED_TRACE(name);
        // Taken before the attempt and compared after it: a rename over the name would turn the
        // type into a regular file.
        const auto type = fs::symlink_status(dir.File(name)).type();
        EXPECT_FALSE(Replace(name, "bytes"));
        EXPECT_NE(error.find("not a regular file; it is left as it is"), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(dir.File(name)).type(), type);
    }
    // A failed write leaves no temporary file behind.
    std::string openError;
    EXPECT_FALSE(FolderHandle::Open(dir.File("missing"), &openError));
    EXPECT_NE(openError.find("No such file or directory"), std::string::npos) << openError;
    // victim.txt, the folder and the fifo: the refused writes left nothing, and opening "missing"
    // did not create it.
    EXPECT_EQ(Entries(), 3u);
}

// Runs in a fresh working folder and goes back afterwards.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(::chdir(work.path().c_str()), 0);
    }
    // Runs before the fixture's members are destroyed, so the process has left the working folder
    // by the time its TempDir goes.
    void TearDown() override { EXPECT_EQ(::chdir(previous), 0); }

    TempDir work, outside;
    char previous[4096] = {};
};

TEST_F(WorkingFolderTest, FoldersAreOpenedOnlyThroughRealFolders) {
    fs::create_directories("a/b");
    fs::create_symlink(outside.path(), "a/out");
    // A relative target is resolved from the folder that holds the link, so this leads to a/b.
    fs::create_symlink("b", "a/inner");
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream("a/file") << "x";
    struct Case {
        const char* path;
        const char* error;  // nullptr: written
    };
    // The error texts are fragments searched for in the message. The path with ".." would end in
    // the real folder a/b and is refused all the same.
    const Case cases[] = {
        {"a/b/pic.png", nullptr},
        {"pic.png", nullptr},
        {"a/out/pic.png",
         "\"a/out\" is not a real folder under the working folder: \"out\" is a symbolic link, not a folder"},
        {"a/inner/pic.png", "\"inner\" is a symbolic link"},  // even a link that stays inside
        {"a/missing/pic.png", "\"missing\" does not exist"},
        {"a/file/pic.png", "\"file\" is a regular file, not a folder"},
        {"a/../a/b/pic.png", "it leads out through \"..\""},
        {"/tmp/pic.png", "the path is absolute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        const bool written = ReplaceFileInsideWorkingFolder(c.path, "png", {}, &error);
        EXPECT_EQ(written, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    EXPECT_EQ(TempDir::Read("a/b/pic.png"), "png");
    // The a/out case would have put pic.png here had its link been followed.
    EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing went through the link";
}

}  // namespace
}  // namespace pd
