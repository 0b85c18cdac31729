/*
 * Replaces a file by opening its folder, writing a temporary file there and renaming it over the
 * target. The folder's descriptor belongs to a FolderHandle, which closes it on every way out,
 * while the temporary file's descriptor is closed by hand. Once that file exists, a failed step up
 * to the rename also removes it. Failures put their text into the caller's string, if there is
 * one, and come back as false or an empty handle.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "engine/io/FileType.h"
#include "engine/text/PrintableText.h"

namespace pd {

namespace {

/// How many taken temporary names are skipped before giving up.
constexpr int kNameAttempts = 64;

std::string OsError(int error) { return std::strerror(error); }

bool Fail(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
    return false;
}

uint64_t SystemRandom() {
    std::random_device device;
    // Each draw gives 32 bits; the first is widened before the shift, since shifting a 32-bit
    // value by 32 is undefined.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::string Hex16(uint64_t v) {
    // Room for 16 digits and the closing zero. Padding keeps the length fixed: 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

bool WriteAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked, so the rest is offered again; a signal that
    // interrupts it before any byte is written (EINTR) is no failure.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

FolderHandle::~FolderHandle() {
    if (_fd >= 0) ::close(_fd);
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Moving a handle onto itself would otherwise close the descriptor it is to keep.
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

FolderHandle FolderHandle::Open(const std::string& path, std::string* error) {
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "cannot open the folder " + QuotedText(path) + ": " + OsError(errno));
        return {};
    }
    return FolderHandle(fd);
}

FolderHandle FolderHandle::OpenInsideWorkingFolder(const std::string& relativePath, std::string* error) {
    const std::string refused = QuotedText(relativePath) + " is not a real folder under the working folder: ";
    if (!relativePath.empty() && relativePath[0] == '/') {
        Fail(error, refused + "the path is absolute");
        return {};
    }
    FolderHandle current(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current) {
        Fail(error, "cannot open the working folder: " + OsError(errno));
        return {};
    }
    size_t start = 0;
    while (start < relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string::npos) end = relativePath.size();
        const std::string part = relativePath.substr(start, end - start);
        // "a//b/" gives "a", an empty part and "b". After the last part, start is at or past the
        // end, which stops the loop.
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            Fail(error, refused + "it leads out through \"..\"");
            return {};
        }
        // Each part is looked up in the folder opened just before it. O_NOFOLLOW guards only the
        // last part of a path, so opening one part at a time is what makes it cover them all.
        const int next = ::openat(current.fd(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Kept because the fstatat below may overwrite errno.
            const int openError = errno;
            struct stat st {};
            std::string why;
            if (openError == ENOENT)
                why = "does not exist";
            else if (::fstatat(current.fd(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                why = std::string("is ") + FileTypeName(st.st_mode) + ", not a folder";
            else
                why = "cannot be opened: " + OsError(openError);
            Fail(error, refused + QuotedText(part) + " " + why);
            return {};
        }
        // The assignment closes the parent, so a deep path does not pile up open folders.
        current = FolderHandle(next);
    }
    return current;
}

bool ReplaceFileInFolder(const FolderHandle& folder, const std::string& name, std::string_view bytes,
                         const ReplaceOptions& options, std::string* error) {
    if (!folder) return Fail(error, "the folder is not open");
    const std::string prefix = options.temporaryPrefix.empty() ? name + ".tmp-" : options.temporaryPrefix;

    // Only a file (or a link, which the rename replaces) gives way to the
    // new one: a folder, a device, a FIFO or a socket is left as it is.
    struct stat existing {};
    if (::fstatat(folder.fd(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISLNK(existing.st_mode))
        return Fail(error, QuotedText(name) + " " + NotARegularFileProblem(existing.st_mode) + "; it is left as it is");

    // 1. A new temporary file of our own.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        temporary = prefix + Hex16(options.random ? options.random() : SystemRandom());
        fd = ::openat(folder.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      options.mode);
        // Only a taken name is worth another draw; a missing permission, say, would fail for each
        // name alike.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail(error, "cannot create the temporary file: " + OsError(errno));
    // osError is a copy made before unlinkat runs, which may change errno.
    auto failAfterCreate = [&](const char* step, int osError) {
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return Fail(error, std::string(step) + ": " + OsError(osError));
    };

    // 2. The complete new contents, on the disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        // Read before close can change errno; EIO stands in should errno be 0, so the message does
        // not report success.
        const int e = errno ? errno : EIO;
        ::close(fd);
        return failAfterCreate("cannot write the temporary file", e);
    }
    if (::close(fd) != 0) return failAfterCreate("cannot close the temporary file", errno);

    // 3. The switch from the old file to the new one.
    if (::renameat(folder.fd(), temporary.c_str(), folder.fd(), name.c_str()) != 0)
        return failAfterCreate("cannot replace the file", errno);

    // 4. The rename itself, on the disk.
    if (::fsync(folder.fd()) != 0) return Fail(error, "cannot sync the folder: " + OsError(errno));
    return true;
}

bool ReplaceFileInsideWorkingFolder(const std::string& relativePath, std::string_view bytes,
                                    const ReplaceOptions& options, std::string* error) {
    const size_t slash = relativePath.rfind('/');
    // "shots/a.png" splits into "shots" and "a.png". A bare "a.png" leaves the folder part empty,
    // which opens the working folder itself.
    const std::string folderPath = slash == std::string::npos ? std::string() : relativePath.substr(0, slash);
    const std::string name = slash == std::string::npos ? relativePath : relativePath.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return Fail(error, QuotedText(relativePath) + " names no file");
    FolderHandle folder = FolderHandle::OpenInsideWorkingFolder(folderPath, error);
    if (!folder) return false;
    return ReplaceFileInFolder(folder, name, bytes, options, error);
}

}  // namespace pd
