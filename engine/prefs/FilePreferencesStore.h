#pragma once
// The desktop and headless preferences store: the values of a
// MemoryPreferencesStore kept in one JSON file.
//
// File form (UTF-8 JSON, written with two-space indents):
//   {"version": 1, "values": {"Stage": {"int": 3}, "playerName": {"string": "Ann"}}}
// Each value is an object with exactly one member whose name is its type,
// "int" (an integer in the range of int) or "string".
//
// Durability: every write (SetInt, SetString, DeleteKey of a present key,
// DeleteAll) has reached the disk when the call returns. The whole file is
// written to a new temporary file beside it ("<file>.tmp-<pid>-<random>",
// created exclusively, mode 0600, never through a link), flushed and synced,
// renamed over the old file, and the folder is synced (engine/io/AtomicFile.h).
// A crash or a kill at any moment leaves either the old or the new complete
// file.
//
// Links: a symbolic link at the path is the user's choice of where the file
// lives; the store reads and writes the file it leads to and keeps the link.
// A path that leads to anything but a regular file (a folder, a device, a
// FIFO, a socket, a loop of links) is never read, moved or replaced: the
// store logs one error and keeps its values in memory only.
//
// Not guaranteed: sharing one file between processes that write at the same
// time (the last rename wins and the other's changes are lost).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/prefs/PreferencesStore.h"

namespace pd {

class FilePreferencesStore : public MemoryPreferencesStore {
public:
    /// Draws the random part of temporary file names.
    using RandomSource = std::function<uint64_t()>;

    /// Opens the store kept in `path` (must not be empty; asserted).
    /// - A missing file is an empty store, silently.
    /// - A file that cannot be read or parsed (bad JSON, truncated, wrong
    ///   shape, unknown version, a value of an unknown type) is moved aside to
    ///   "<file>.corrupt-<UTC timestamp>" (never deleted), one warning names
    ///   the file, where it went and what was wrong, and the store starts empty.
    /// - A path that is not a regular file: see "Links" above; writable() is false.
    /// - Temporary files left by a killed process ("<file>.tmp-<pid>…" whose
    ///   process is gone) are removed.
    /// `temporaryNames` replaces the system's random source (tests); empty
    /// uses the system's. Never throws.
    explicit FilePreferencesStore(std::string path, RandomSource temporaryNames = {});

    /// "$XDG_CONFIG_HOME/<appFolder>/prefs.json" when XDG_CONFIG_HOME is set
    /// to an absolute path, else "$HOME/.config/<appFolder>/prefs.json" (the
    /// home folder of the user's account when HOME is unset). Creates the
    /// folder when missing; a failure to create it is logged as a warning and
    /// the path is still returned (writes then log their own errors).
    static std::string DefaultPath(const std::string& appFolder);

    /// Writes every value to the file now, durably. On failure logs one error
    /// naming the file and the OS error, leaves the old file as it was and
    /// returns false; the values in memory are kept either way. Returns false
    /// without a new message when the store is not writable().
    /// Strings are saved as UTF-8; bytes that are not valid UTF-8 are saved
    /// as U+FFFD.
    bool Save();

    /// The path the store was opened with.
    const std::string& path() const { return _path; }
    /// The file read and written: path(), or where the link(s) at path() lead.
    const std::string& targetPath() const { return _target; }
    /// Where an unreadable file found at open was moved; empty when none was
    /// (or when moving it failed).
    const std::string& corruptCopyPath() const { return _corruptCopyPath; }
    /// False when the path leads to something that is not a regular file.
    bool writable() const { return _writable; }

protected:
    /// Saves, unless the file already holds exactly the text a save would
    /// write (a value set to what it was): that would only cost a durable
    /// write of the same bytes.
    void Changed() override;

private:
    void Load();
    void RemoveStaleTemporaryFiles() const;
    void MoveAside(const std::string& problem);
    void Refuse(const std::string& problem);
    std::string FileText() const;

    std::string _path;
    std::string _target;
    RandomSource _temporaryNames;
    std::string _corruptCopyPath;
    std::string _fileText;  ///< what the file held when last read or written here
    bool _writable = true;
};

}  // namespace pd
