#pragma once
// Writing a file so that it is always either its old or its new complete
// contents, and so that nothing planted in the folder can redirect the write.
//
// ReplaceFileInFolder writes a new temporary file beside the target and
// renames it over the target, which must be a regular file, a link or
// nothing (a folder, a device, a FIFO or a socket there is refused):
//   1. the temporary file gets a random name and is created exclusively
//      (O_CREAT | O_EXCL | O_NOFOLLOW): it is always a new file of this
//      process, never a link's target or an older file; a taken name is
//      skipped for the next random one
//   2. the bytes are written and synced to the disk
//   3. the temporary file is renamed over the target, atomically; a link at
//      the target's name is replaced, never followed
//   4. the folder is synced, so the rename itself is on the disk
// Everything happens relative to a folder held open (FolderHandle), so the
// folder's path is looked up once, when it is opened.
//
// Not guaranteed: several processes writing the same target (the last
// rename wins). A crash can leave a temporary file behind; its name starts
// with the prefix the caller chose, so the caller can clear old ones.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pd {

/// A folder held open to create and replace files in it by name.
/// Movable; closes the folder when it dies.
class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    /// The folder at `path`, links followed (a user's config folder may well
    /// be a link). Empty with `error` set when it cannot be opened.
    static FolderHandle Open(const std::string& path, std::string* error);

    /// The folder at `relativePath` under the working folder, every part of
    /// it a real folder: a part that is a symbolic link, is missing, is not a
    /// folder, or is "..", and an absolute path, are refused with `error`
    /// naming the part. Creates nothing.
    static FolderHandle OpenInsideWorkingFolder(const std::string& relativePath, std::string* error);

    explicit operator bool() const { return _fd >= 0; }
    int fd() const { return _fd; }

private:
    explicit FolderHandle(int fd) : _fd(fd) {}
    int _fd = -1;
};

struct ReplaceOptions {
    /// The temporary file is "<temporaryPrefix><16 hex digits>" in the
    /// target's folder; empty means "<name>.tmp-".
    std::string temporaryPrefix;
    /// Draws the random part of the temporary name; empty means the system's
    /// random source. Tests inject a predictable sequence here.
    std::function<uint64_t()> random;
    /// Permissions of the new file, before the process's umask.
    mode_t mode = 0600;
};

/// Replaces the file `name` in `folder` with `bytes` (steps above). False
/// with `error` set to the failed step and the OS error ("cannot create the
/// temporary file: Permission denied"); the old file is then unchanged and
/// no temporary file is left.
bool ReplaceFileInFolder(const FolderHandle& folder, const std::string& name, std::string_view bytes,
                         const ReplaceOptions& options, std::string* error);

/// ReplaceFileInFolder in FolderHandle::OpenInsideWorkingFolder(the folder
/// part of `relativePath`).
bool ReplaceFileInsideWorkingFolder(const std::string& relativePath, std::string_view bytes,
                                    const ReplaceOptions& options, std::string* error);

}  // namespace pd
