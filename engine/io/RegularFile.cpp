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

}  // namespace

int OpenRegularFile(const std::string& path, std::string* error, int* errorNumber) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int e = errno;
        Fail(error, errorNumber, std::string("cannot open: ") + std::strerror(e), e);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(error, errorNumber, NotARegularFileProblem(st.st_mode), EINVAL);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        Fail(error, errorNumber, std::string("cannot open: ") + std::strerror(e), e);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        Fail(error, errorNumber, std::string("cannot open: ") + std::strerror(e), e);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {  // swapped for something else since the first look
        ::close(fd);
        Fail(error, errorNumber, NotARegularFileProblem(st.st_mode), EINVAL);
        return -1;
    }
    // Regular files never block; clear the flag so reads behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ReadRegularFile(const std::string& path, std::string& out, std::string* error, size_t maxBytes, int* errorNumber) {
    const int fd = OpenRegularFile(path, error, errorNumber);
    if (fd < 0) return false;
    out.clear();
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            Fail(error, errorNumber, std::string("cannot read: ") + std::strerror(e), e);
            return false;
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            Fail(error, errorNumber, "is larger than " + std::to_string(maxBytes) + " bytes", EFBIG);
            return false;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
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
