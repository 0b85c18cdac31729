#pragma once
// Helpers shared by the fuzz targets (fuzz/fuzz_<name>.cpp). Everything here
// has internal linkage, so each target source defines LLVMFuzzerTestOneInput
// and no other external symbol: the same source links into its libFuzzer
// binary and, next to every other target, into the corpus replay test.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/text/PrintableText.h"

/// Stops the run when a parser breaks one of its documented promises. The
/// fuzzer reports the abort like a crash and keeps the input.
#define PD_FUZZ_CHECK(condition, what)                                              \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition); \
            std::abort();                                                           \
        }                                                                           \
    } while (false)

namespace pd::fuzz {
namespace {

/// Whether a message is safe to print: it is its own printable form (no
/// control character, no byte that is not UTF-8).
inline bool IsPrintable(std::string_view message) { return PrintableText(message) == message; }

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

/// The parts of `text` between NUL bytes, at most `maxParts` (the last part
/// keeps the rest, NULs included). Empty parts are kept: "a\0\0b" is
/// {"a", "", "b"}; empty text is one empty part.
inline std::vector<std::string_view> SplitAtNul(std::string_view text, size_t maxParts) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (parts.size() + 1 < maxParts) {
        const size_t nul = text.find('\0', start);
        if (nul == std::string_view::npos) break;
        parts.push_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

/// A private folder for parsers that read a file by path. It lives in
/// /dev/shm when that is writable (no disk traffic, cheap fsync), else in
/// the system's temporary folder; it is emptied after every input and
/// removed when the process exits normally (after a crash, by the next run).
class ScratchFolder {
public:
    static ScratchFolder& Get() {
        static ScratchFolder folder;
        return folder;
    }

    /// Writes `bytes` to `name` inside the folder and returns its path.
    std::string Write(const std::string& name, std::string_view bytes) {
        const std::string path = _path + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        PD_FUZZ_CHECK(f != nullptr, "cannot create a file in the scratch folder");
        const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        PD_FUZZ_CHECK(std::fclose(f) == 0 && written, "cannot write a file in the scratch folder");
        return path;
    }

    /// Removes everything the last input left in the folder.
    void Empty() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_path, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

    const std::string& path() const { return _path; }

    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    ScratchFolder() {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK | X_OK) != 0)
            base = std::filesystem::temp_directory_path(ec);
        RemoveFoldersOfDeadRuns(base);
        std::string pattern = (base / ("pd-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
        PD_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "cannot create the scratch folder");
        _path = pattern;
    }

    /// A run that crashed could not remove its folder ("pd-fuzz-<pid>-…");
    /// the next run does, once that process is gone.
    static void RemoveFoldersOfDeadRuns(const std::filesystem::path& base) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("pd-fuzz-", 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + 8, nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ec);
        }
    }

    std::string _path;
};

}  // namespace
}  // namespace pd::fuzz
