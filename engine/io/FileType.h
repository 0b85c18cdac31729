#pragma once
// What kind of node a path names, in words for messages.

#include <sys/types.h>

#include <string>

namespace pd {

/// "a regular file", "a folder", "a FIFO", "a character device", "a block
/// device", "a socket", "a symbolic link" or "an unknown kind of file", for
/// the file type bits of `mode` (st_mode).
const char* FileTypeName(mode_t mode);

/// "is a folder, not a regular file" and the like; empty for a regular file.
std::string NotARegularFileProblem(mode_t mode);

}  // namespace pd
