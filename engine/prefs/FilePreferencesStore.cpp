#include "engine/prefs/FilePreferencesStore.h"

// Sections: [helpers] [reading] [opening] [saving] [default path]

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/app/Log.h"

namespace pd {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;
// Far above any real preferences file; guards against reading a huge
// foreign file into memory.
constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;
constexpr const char* kTemporaryInfix = ".tmp-";

// [helpers]

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string OsError(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// "20250131T235959Z" for now, in UTC.
std::string UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// [reading]

// Checks the JSON syntax without building anything, and keeps the first
// error with its position ("parse error at line 1, column 5: ...").
class SyntaxCheck : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string message = ex.what();
        if (!message.empty() && message[0] == '[') {
            std::size_t close = message.find("] ");
            if (close != std::string::npos) message.erase(0, close + 2);
        }
        error = message;
        return false;
    }
    std::string error;
};

// A wrong value as shown in a message: scalars as written, lists and
// objects by kind only (printing them recurses once a level, and a foreign
// file may nest deeply enough to overflow the stack).
std::string Shown(const Json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.dump();
}

// Reads the values of a parsed file into `out`; returns the problem, or
// nothing when the file has the expected form.
std::optional<std::string> ReadValues(const Json& root, std::map<std::string, PreferencesStore::Value>& out) {
    if (!root.is_object()) return std::string("the top level is not an object");
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return std::string("\"version\" is missing or not an integer");
    if (*version != kFormatVersion)
        return "unsupported version " + version->dump() + " (this build reads " + std::to_string(kFormatVersion) + ")";
    auto values = root.find("values");
    if (values == root.end() || !values->is_object()) return std::string("\"values\" is missing or not an object");

    for (const auto& [key, entry] : values->items()) {
        const std::string where = "value " + Quoted(key);
        if (!entry.is_object() || entry.size() != 1)
            return where + " is not an object with exactly one member, \"int\" or \"string\"";
        const auto member = entry.begin();
        const std::string& type = member.key();
        const Json& value = member.value();
        if (type == "int") {
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = value.get<Json::number_unsigned_t>() <= static_cast<Json::number_unsigned_t>(INT_MAX);
            } else if (value.is_number_integer()) {
                auto v = value.get<Json::number_integer_t>();
                fits = v >= INT_MIN && v <= INT_MAX;
            }
            if (!fits) return where + ": \"int\" is not an integer in the range of int: " + Shown(value);
            out[key] = static_cast<int>(value.get<Json::number_integer_t>());
        } else if (type == "string") {
            if (!value.is_string()) return where + ": \"string\" is not a string: " + Shown(value);
            out[key] = value.get<std::string>();
        } else {
            return where + " has the unknown type " + Quoted(type);
        }
    }
    return std::nullopt;
}

// Reads the whole file. Returns the OS error number, 0 on success.
int ReadWholeFile(const std::string& path, std::string& text, std::string& problem) {
    std::FILE* f = std::fopen(path.c_str(), "rbe");
    if (!f) {
        int error = errno;
        problem = "cannot be opened: " + OsError(error);
        return error;
    }
    char buffer[8192];
    int error = 0;
    while (true) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        text.append(buffer, n);
        if (static_cast<long long>(text.size()) > kMaxFileBytes) {
            problem = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            error = EFBIG;
            break;
        }
        if (n < sizeof buffer) {
            if (std::ferror(f)) {
                error = errno ? errno : EIO;
                problem = "cannot be read: " + OsError(error);
            }
            break;
        }
    }
    std::fclose(f);
    return error;
}

}  // namespace

// [opening]

FilePreferencesStore::FilePreferencesStore(std::string path) : _path(std::move(path)) {
    assert(!_path.empty() && "FilePreferencesStore::FilePreferencesStore(): empty path");
    RemoveStaleTemporaryFiles();
    Load();
}

void FilePreferencesStore::Load() {
    std::string text;
    std::string problem;
    int error = ReadWholeFile(_path, text, problem);
    if (error == ENOENT) return;  // first start: an empty store
    if (error != 0) {
        MoveAside(problem);
        return;
    }

    SyntaxCheck check;
    if (!Json::sax_parse(text, &check) || !check.error.empty()) {
        MoveAside(check.error.empty() ? std::string("parse error") : check.error);
        return;
    }
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        MoveAside("parse error");
        return;
    }
    std::map<std::string, Value> values;
    if (auto shapeProblem = ReadValues(root, values)) {
        MoveAside(*shapeProblem);
        return;
    }
    _values = std::move(values);
}

void FilePreferencesStore::MoveAside(const std::string& problem) {
    // Never replace an earlier copy: add a counter when the second is taken.
    const std::string base = _path + ".corrupt-" + UtcTimestamp();
    std::string target = base;
    for (int n = 2; PathExists(target); ++n) target = base + "-" + std::to_string(n);

    std::string message = "Preferences file " + Quoted(_path) + " could not be loaded (" + problem + "); ";
    if (std::rename(_path.c_str(), target.c_str()) == 0) {
        _corruptCopyPath = target;
        message += "moved it to " + Quoted(target) + "; starting from defaults";
    } else {
        message += "could not move it aside (" + OsError(errno) + "); starting from defaults";
    }
    Log::Warning(message);
}

void FilePreferencesStore::RemoveStaleTemporaryFiles() const {
    // A temporary file is "<name>.tmp-<pid>"; it is stale when its process is
    // gone (or is this process, which writes none while opening).
    const std::string prefix = FileNameOf(_path) + kTemporaryInfix;
    std::error_code ec;
    fs::directory_iterator it(FolderOf(_path), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        const bool gone = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
        if (gone) ::unlink(it->path().c_str());
    }
}

// [saving]

bool FilePreferencesStore::Save() {
    Json values = Json::object();
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            values[key] = Json{{"int", *i}};
        } else {
            values[key] = Json{{"string", std::get<std::string>(value)}};
        }
    }
    Json root = {{"version", kFormatVersion}, {"values", std::move(values)}};
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    const std::string temporary = _path + kTemporaryInfix + std::to_string(::getpid());
    auto fail = [&](const char* step, int error, bool removeTemporary) {
        if (removeTemporary) ::unlink(temporary.c_str());
        Log::Error("Could not save preferences file " + Quoted(_path) + ": " + step + ": " + OsError(error) +
                   "; the change is kept in memory only");
        return false;
    };

    // 1. The complete new contents in a temporary file, on the disk.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the temporary file", errno, false);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        int error = errno;
        ::close(fd);
        return fail("cannot open the temporary file", error, true);
    }
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!written || std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) {
        int error = errno ? errno : EIO;
        std::fclose(f);
        return fail("cannot write the temporary file", error, true);
    }
    if (std::fclose(f) != 0) return fail("cannot close the temporary file", errno, true);

    // 2. The switch from the old file to the new one, atomic.
    if (std::rename(temporary.c_str(), _path.c_str()) != 0)
        return fail("cannot replace the file", errno, true);

    // 3. The rename itself on the disk.
    int folder = ::open(FolderOf(_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fail("cannot open the folder to sync it", errno, false);
    int syncResult = ::fsync(folder);
    int syncError = errno;
    ::close(folder);
    if (syncResult != 0) return fail("cannot sync the folder", syncError, false);
    return true;
}

// [default path]

std::string FilePreferencesStore::DefaultPath() {
    fs::path configHome;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] == '/') {
        configHome = xdg;
    } else if (home && home[0] != '\0') {
        configHome = fs::path(home) / ".config";
    } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0]) {
        configHome = fs::path(account->pw_dir) / ".config";
    } else {
        configHome = ".config";
        Log::Warning("No home folder found; keeping preferences under the working folder");
    }
    const fs::path folder = configHome / "paintduel";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Warning("Could not create the preferences folder " + Quoted(folder.string()) + ": " + ec.message());
    return (folder / "prefs.json").string();
}

}  // namespace pd
