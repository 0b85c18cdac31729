#include "engine/io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/FileType.h"

namespace pd {

namespace {

void Fail(std::string* error, int* errorNumber, std::string problem, int number) {
    if (error) *error = std::move(problem);
    if (errorNumber) *errorNumber = number;
}

/// Opens `path` and checks the descriptor's type; `size` gets the file's
/// size when it is a regular file.
int OpenChecked(const std::string& path, std::string* error, int* errorNumber, off_t* size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        // Some nodes refuse to open at all (a socket: ENXIO); name their kind
        // rather than the open's error, as for the nodes that do open.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            Fail(error, errorNumber, NotARegularFileProblem(st.st_mode), EINVAL);
            return -1;
        }
        Fail(error, errorNumber, std::string("cannot open: ") + std::strerror(e), e);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        Fail(error, errorNumber, std::string("cannot open: ") + std::strerror(e), e);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(error, errorNumber, NotARegularFileProblem(st.st_mode), EINVAL);
        return -1;
    }
    if (size) *size = st.st_size;
    return fd;
}

/// Reads all of `fd` into `out`: the expected size in one read, then reads
/// until the end (a file may grow or shrink while it is read).
template <class Bytes>
bool ReadAll(int fd, off_t expected, Bytes& out, std::string* error, size_t maxBytes, int* errorNumber) {
    out.clear();
    if (static_cast<unsigned long long>(expected) > maxBytes) {
        Fail(error, errorNumber, "is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
        return false;
    }
    // One byte more than expected, so a file read whole ends with a read of 0.
    size_t capacity = static_cast<size_t>(expected) + 1;
    out.resize(capacity);
    size_t used = 0;
    while (true) {
        if (used == out.size()) {
            capacity = out.size() + 65536;
            out.resize(capacity);
        }
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            out.clear();
            Fail(error, errorNumber, std::string("cannot read: ") + std::strerror(e), e);
            return false;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
        if (used > maxBytes) {
            out.clear();
            Fail(error, errorNumber, "is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
            return false;
        }
    }
    out.resize(used);
    return true;
}

template <class Bytes>
bool ReadRegularFileInto(const std::string& path, Bytes& out, std::string* error, size_t maxBytes, int* errorNumber) {
    off_t size = 0;
    const int fd = OpenChecked(path, error, errorNumber, &size);
    if (fd < 0) return false;
    const bool ok = ReadAll(fd, size, out, error, maxBytes, errorNumber);
    ::close(fd);
    return ok;
}

}  // namespace

int OpenRegularFile(const std::string& path, std::string* error, int* errorNumber) {
    return OpenChecked(path, error, errorNumber, nullptr);
}

bool ReadRegularFile(const std::string& path, std::string& out, std::string* error, size_t maxBytes, int* errorNumber) {
    return ReadRegularFileInto(path, out, error, maxBytes, errorNumber);
}

bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& out, std::string* error, size_t maxBytes,
                     int* errorNumber) {
    return ReadRegularFileInto(path, out, error, maxBytes, errorNumber);
}

std::string RegularFileOrMissingProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return std::string("cannot be used: ") + std::strerror(errno);
    }
    return NotARegularFileProblem(st.st_mode);
}

}  // namespace pd
