#pragma once
// Reading files that content, scripts and settings name: only regular
// files are opened, and opening never blocks or acts on a device.
//
// The type is checked on the opened descriptor, so what is read is what was
// checked. Opening uses O_NONBLOCK (and O_NOCTTY), so a FIFO cannot hold the
// caller waiting for a writer and a terminal is not taken over; for a
// regular file the flag changes nothing. Symbolic links are followed: a
// link to a regular file is fine.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pd {

/// A descriptor open for reading on the regular file `path`, or −1 with
/// `error` set to the problem ("is a folder, not a regular file", "cannot
/// open: No such file or directory") and `errorNumber` to the OS error
/// (ENOENT, ELOOP, …; EINVAL for a node that is not a regular file).
/// Close it with ::close. It keeps O_NONBLOCK, which does not change reads
/// of a regular file.
int OpenRegularFile(const std::string& path, std::string* error, int* errorNumber = nullptr);

/// Reads the whole regular file `path` into `out`: one open, one fstat and
/// a read of its size (plus one that finds the end). False with `error` set
/// (see OpenRegularFile; also "is larger than N bytes", "cannot read: …").
bool ReadRegularFile(const std::string& path, std::string& out, std::string* error,
                     size_t maxBytes = std::numeric_limits<size_t>::max(), int* errorNumber = nullptr);
/// The same into bytes (images, sounds).
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& out, std::string* error,
                     size_t maxBytes = std::numeric_limits<size_t>::max(), int* errorNumber = nullptr);

/// Empty when `path` names a regular file (links followed) or nothing at
/// all, else the problem: "is a character device, not a regular file",
/// "cannot be used: Too many levels of symbolic links". Opens nothing.
std::string RegularFileOrMissingProblem(const std::string& path);

}  // namespace pd
