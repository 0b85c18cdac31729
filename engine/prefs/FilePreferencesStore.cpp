/*
 * Loads preference values from a JSON file when the store is constructed and writes the whole file
 * back when they change. Load resolves links into _target, clears leftover temporary files, then
 * takes over the parsed values, moves a bad file aside, or refuses the path. Later changes arrive
 * through Changed, which calls Save unless the text to write equals _fileText. Save depends on the
 * _target and _writable that Load settled. DefaultPath stands apart and needs no store.
 */
#include "engine/prefs/FilePreferencesStore.h"

// Sections: [helpers] [reading] [opening] [saving] [default path]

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
#include "engine/io/AtomicFile.h"
#include "engine/io/FileType.h"
#include "engine/io/RegularFile.h"
#include "engine/json/JsonSyntax.h"
#include "engine/text/PrintableText.h"

namespace pd {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// FileText writes this number and ReadValues accepts no other, so raising it sends existing files
// to MoveAside unless ReadValues learns to read them.
constexpr int kFormatVersion = 1;
// Far above any real preferences file; guards against reading a huge
// foreign file into memory.
constexpr size_t kMaxFileBytes = 16u * 1024 * 1024;
// Save builds temporary names with this and RemoveStaleTemporaryFiles searches for it, so both
// must keep using the same text.
constexpr const char* kTemporaryInfix = ".tmp-";
// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinks = 40;

// [helpers]

std::string OsError(int error) { return std::strerror(error); }

// A bare "prefs.json" has an empty parent, which could not be opened as a folder, so it becomes
// ".".
std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// Uses lstat so that a dangling link counts as taken; MoveAside would otherwise rename over it.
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

/// Where the links at `path` lead: the first path of the chain that is not
/// a link (it may not exist yet). Nothing, with `problem` set, on a loop or
/// a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path, std::string& problem) {
    std::string current = path;
    // Makes up to 41 lookups: 40 links can be followed and the last pass still examines where the
    // 40th leads.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            // A missing end of the chain is a valid answer, because the first save creates the
            // file there.
            if (errno == ENOENT) return current;
            problem = OsError(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // readlink cuts a long target short without an error, so a completely filled buffer is
        // treated as too long.
        if (n < 0 || static_cast<size_t>(n) >= target.size()) {
            problem = "cannot read the link " + QuotedText(current) + ": " + OsError(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        target.resize(static_cast<size_t>(n));
        // A relative target counts from the link's own folder: "../b/p.json" read at
        // "/home/a/prefs.json" becomes "/home/a/../b/p.json".
        current = target[0] == '/' ? target : FolderOf(current) + "/" + target;
    }
    problem = OsError(ELOOP);
    return std::nullopt;
}

// [reading]

// A wrong value as shown in a message: scalars as written, lists and
// objects by kind only (printing them recurses once a level).
std::string Shown(const Json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return PrintableText(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Reads the values of a parsed file into `out`; returns the problem, or
// nothing when the file has the expected form.
std::optional<std::string> ReadValues(const Json& root, std::map<std::string, PreferencesStore::Value>& out) {
    if (!root.is_object()) return std::string("the top level is not an object");
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return std::string("\"version\" is missing or not an integer");
    // Checked before "values" so that a file of another version with a different layout is
    // reported by its version, not by its shape.
    if (*version != kFormatVersion)
        return "unsupported version " + version->dump() + " (this build reads " + std::to_string(kFormatVersion) + ")";
    auto values = root.find("values");
    if (values == root.end() || !values->is_object()) return std::string("\"values\" is missing or not an object");

    for (const auto& [key, entry] : values->items()) {
        const std::string where = "value " + QuotedText(key);
        if (!entry.is_object() || entry.size() != 1)
            return where + " is not an object with exactly one member, \"int\" or \"string\"";
        const auto member = entry.begin();
        const std::string& type = member.key();
        const Json& value = member.value();
        if (type == "int") {
            bool fits = false;
            // Unsigned must be tested first, since is_number_integer is true for unsigned numbers
            // too. Read as signed, 18446744073709551615 would turn into -1 and pass the range
            // check.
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
            return where + " has the unknown type " + QuotedText(type);
        }
    }
    return std::nullopt;
}

}  // namespace

// [opening]

FilePreferencesStore::FilePreferencesStore(std::string path, RandomSource temporaryNames)
    : _path(std::move(path)), _temporaryNames(std::move(temporaryNames)) {
    // Tests the member because the parameter has already been moved from.
    assert(!_path.empty() && "FilePreferencesStore::FilePreferencesStore(): empty path");
    Load();
}

void FilePreferencesStore::Load() {
    std::string problem;
    std::optional<std::string> target = FollowLinks(_path, problem);
    // Refusing here leaves _target empty, which does no harm because Save returns on _writable
    // before using it.
    if (!target) return Refuse("cannot be used (" + problem + ")");
    _target = std::move(*target);
    // Runs before the file is looked for, so leftovers of a first save that was killed before its
    // rename are cleared as well.
    RemoveStaleTemporaryFiles();

    struct stat st {};
    if (::lstat(_target.c_str(), &st) != 0) return;  // first start: an empty store
    if (!S_ISREG(st.st_mode)) return Refuse(NotARegularFileProblem(st.st_mode));

    std::string text;
    int error = 0;
    // The file may change between lstat and this read, so the error code is sorted again instead
    // of relying on the earlier look.
    if (!ReadRegularFile(_target, text, &problem, kMaxFileBytes, &error)) {
        if (error == ENOENT) return;                  // removed since the first look
        if (error == EINVAL) return Refuse(problem);  // swapped for something that is not a file
        return MoveAside(problem);
    }
    JsonSyntaxError syntax;
    std::optional<Json> root = ParseJson<Json>(text, &syntax);
    if (!root) return MoveAside(syntax.ToString());
    // Filled separately because ReadValues may fail after storing some entries; _values receives
    // either the whole file or nothing.
    std::map<std::string, Value> values;
    if (auto shapeProblem = ReadValues(*root, values)) return MoveAside(*shapeProblem);
    _values = std::move(values);
    // Keeps the text as read, not as FileText would format it, so a file indented by hand is
    // rewritten at the next change even if the values are equal.
    _fileText = std::move(text);
    Stamp();
}

void FilePreferencesStore::Refuse(const std::string& problem) {
    _writable = false;
    Log::Error("Preferences file " + QuotedText(_path) + " " + problem +
               "; starting from defaults, and changes are kept in memory only");
}

void FilePreferencesStore::MoveAside(const std::string& problem) {
    // Never replace an earlier copy: add a counter when the second is taken.
    const std::string base = _target + ".corrupt-" + UtcTimestamp();
    std::string copy = base;
    // Tries the plain name first, then the endings "-2", "-3" and so on.
    for (int n = 2; PathExists(copy); ++n) copy = base + "-" + std::to_string(n);

    std::string message = "Preferences file " + QuotedText(_path) + " could not be loaded (" + problem + "); ";
    // _target is left as it is, so after a successful move the next save creates a fresh file
    // under the old name.
    if (std::rename(_target.c_str(), copy.c_str()) == 0) {
        _corruptCopyPath = copy;
        message += "moved it to " + QuotedText(copy) + "; starting from defaults";
    } else {
        message += "could not move it aside (" + OsError(errno) + "); starting from defaults";
    }
    Log::Warning(message);
}

void FilePreferencesStore::RemoveStaleTemporaryFiles() const {
    // A temporary file is "<name>.tmp-<pid>-<16 hex digits>" (older builds
    // wrote "<name>.tmp-<pid>"); it is stale when its process is gone (or is
    // this process, which writes none while opening). Removing one that is a
    // planted link removes the link only.
    const std::string prefix = FileNameOf(_target) + kTemporaryInfix;
    // With an error code, a missing or unreadable folder ends the loop quietly instead of throwing
    // out of the constructor.
    std::error_code ec;
    fs::directory_iterator it(FolderOf(_target), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        // Without a dash, find gives npos and substr takes the whole rest, which covers the older
        // name form.
        const std::string digits = rest.substr(0, dash);
        // Nine digits stay below the limit of a 32-bit pid_t, and allowing digits alone rules out
        // a minus sign, which would make kill address a process group.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (dash != std::string::npos) {
            const std::string random = rest.substr(dash + 1);
            if (random.size() != 16 || random.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 only checks for existence. A process of another user fails with EPERM and is
        // still alive, so nothing but ESRCH counts as gone.
        const bool gone = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
        if (gone) ::unlink(it->path().c_str());
    }
}

// [saving]

std::string FilePreferencesStore::FileText() const {
    // Starts as an object because an empty store would otherwise write null, which ReadValues
    // rejects.
    Json values = Json::object();
    // Both _values and the JSON object are sorted by key, so equal values give identical text.
    // Changed depends on this for its comparison.
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            values[key] = Json{{"int", *i}};
        } else {
            values[key] = Json{{"string", std::get<std::string>(value)}};
        }
    }
    Json root = {{"version", kFormatVersion}, {"values", std::move(values)}};
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void FilePreferencesStore::Changed() {
    // Before any successful load or save _fileText is empty, so the first change goes to Save
    // without building the text twice.
    if (_writable && !_fileText.empty() && FileText() == _fileText) return;
    Save();
}

bool FilePreferencesStore::Save() {
    if (!_writable) return false;
    std::string text = FileText();

    const std::string name = FileNameOf(_target);
    ReplaceOptions options;
    // The process id in the name, as in "prefs.json.tmp-1234-", lets a later start tell whether
    // the writer is still running.
    options.temporaryPrefix = name + kTemporaryInfix + std::to_string(::getpid()) + "-";
    // Copied, not moved, because each later save needs the source again.
    options.random = _temporaryNames;
    options.mode = 0600;
    std::string error;
    FolderHandle folder = FolderHandle::Open(FolderOf(_target), &error);
    if (folder && ReplaceFileInFolder(folder, name, text, options, &error)) {
        // Updated only on success: after a failed save the text still describes the old file, so
        // the next differing change tries again.
        _fileText = std::move(text);
        return true;
    }
    Log::Error("Could not save preferences file " + QuotedText(_path) + ": " + error +
               "; the change is kept in memory only");
    return false;
}

// [default path]

std::string FilePreferencesStore::DefaultPath(const std::string& appFolder) {
    assert(!appFolder.empty() && "FilePreferencesStore::DefaultPath(): empty folder name");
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
        // A relative path, so the file found depends on the folder the program was started from.
        configHome = ".config";
        Log::Warning("No home folder found; keeping preferences under the working folder");
    }
    const fs::path folder = configHome / appFolder;
    std::error_code ec;
    // An existing folder is not an error here, so this can run at each start.
    fs::create_directories(folder, ec);
    if (ec)
        Log::Warning("Could not create the preferences folder " + QuotedText(folder.string()) + ": " + ec.message());
    return (folder / "prefs.json").string();
}

}  // namespace pd
