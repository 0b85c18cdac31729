/*
 * Puts the type bits of a mode into words that fit into a longer message; the permission bits play
 * no part.
 */
#include "engine/io/FileType.h"

#include <sys/stat.h>

namespace pd {

const char* FileTypeName(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    // Reached only for a mode read without following links, as by fstatat with
    // AT_SYMLINK_NOFOLLOW.
    if (S_ISLNK(mode)) return "a symbolic link";
    return "an unknown kind of file";
}

std::string NotARegularFileProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    return std::string("is ") + FileTypeName(mode) + ", not a regular file";
}

}  // namespace pd
