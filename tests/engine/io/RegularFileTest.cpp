// Reading only regular files: every other kind of node is refused by kind,
// at once (a FIFO with no writer never blocks the reader).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/RegularFile.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

namespace fs = std::filesystem;

// Builds files, links, a folder and a FIFO in a temporary folder and runs one table through
// ReadRegularFile, which either fills the text or gives an error naming the kind of node, the size
// limit or the failed open. A symlink is judged by what it leads to. The last checks put some of
// the same paths to RegularFileOrMissingProblem, where an empty answer means no problem.
TEST(RegularFileTest, OnlyRegularFilesAreRead) {
    testing::TempDir dir;
    dir.Write("file.txt", "twelve bytes");
    fs::create_symlink("file.txt", dir.File("link"));
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("fifo", dir.File("link-to-fifo"));
    // Each link names the other, so following them has no end and the open must fail.
    fs::create_symlink("loop-b", dir.File("loop-a"));
    fs::create_symlink("loop-a", dir.File("loop-b"));
    struct Case {
        std::string path;
        size_t maxBytes;
        const char* error;  // nullptr: read
    };
    // The file holds 12 bytes: a limit of 12 still reads it and 11 refuses it, so the limit is
    // inclusive.
    const Case cases[] = {
        {dir.File("file.txt"), 1000, nullptr},
        {dir.File("link"), 12, nullptr},
        {dir.File("file.txt"), 11, "is larger than 11 bytes"},
        {dir.File("folder"), 1000, "is a folder, not a regular file"},
        {dir.File("fifo"), 1000, "is a FIFO, not a regular file"},
        {dir.File("link-to-fifo"), 1000, "is a FIFO, not a regular file"},
        {"/dev/null", 1000, "is a character device, not a regular file"},
        {dir.File("loop-a"), 1000, "cannot open: Too many levels of symbolic links"},
        {dir.File("missing"), 1000, "cannot open: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A successful read must replace the old text, not append to it.
        std::string text = "old", error;
        const bool read = ReadRegularFile(c.path, text, &error, c.maxBytes);
        EXPECT_EQ(read, c.error == nullptr) << error;
        if (read) {
            EXPECT_EQ(text, "twelve bytes");
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
    // Missing is acceptable to this check, though ReadRegularFile refuses the same path.
    EXPECT_EQ(RegularFileOrMissingProblem(dir.File("missing")), "");
    EXPECT_EQ(RegularFileOrMissingProblem(dir.File("link")), "");
    EXPECT_EQ(RegularFileOrMissingProblem(dir.File("fifo")), "is a FIFO, not a regular file");
}

}  // namespace
}  // namespace pd
