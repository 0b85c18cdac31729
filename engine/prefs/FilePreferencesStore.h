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
// written to a temporary file beside it ("<file>.tmp-<pid>"), flushed and
// synced, renamed over the old file, and the folder is synced. A crash or a
// kill at any moment leaves either the old or the new complete file.
//
// Not guaranteed: sharing one file between processes that write at the same
// time (the last rename wins and the other's changes are lost); keeping a
// symbolic link at the path (the rename replaces the link with a file).

#include <string>

#include "engine/prefs/PreferencesStore.h"

namespace pd {

class FilePreferencesStore : public MemoryPreferencesStore {
public:
    /// Opens the store kept in `path` (must not be empty; asserted).
    /// - A missing file is an empty store, silently.
    /// - A file that cannot be read or parsed (bad JSON, truncated, wrong
    ///   shape, unknown version, a value of an unknown type) is moved aside to
    ///   "<path>.corrupt-<UTC timestamp>" (never deleted), one warning names
    ///   the file, where it went and what was wrong, and the store starts empty.
    /// - Temporary files left by a killed process ("<file>.tmp-<pid>" whose
    ///   process is gone) are removed.
    /// Never throws.
    explicit FilePreferencesStore(std::string path);

    /// "$XDG_CONFIG_HOME/paintduel/prefs.json" when XDG_CONFIG_HOME is set to
    /// an absolute path, else "$HOME/.config/paintduel/prefs.json" (the home
    /// folder of the user's account when HOME is unset). Creates the folder
    /// when missing; a failure to create it is logged as a warning and the
    /// path is still returned (writes then log their own errors).
    static std::string DefaultPath();

    /// Writes every value to the file now, durably. On failure logs one error
    /// naming the file and the OS error, leaves the old file as it was and
    /// returns false; the values in memory are kept either way.
    /// Strings are saved as UTF-8; bytes that are not valid UTF-8 are saved
    /// as U+FFFD.
    bool Save();

    /// The file this store keeps.
    const std::string& path() const { return _path; }
    /// Where an unreadable file found at open was moved; empty when none was
    /// (or when moving it failed).
    const std::string& corruptCopyPath() const { return _corruptCopyPath; }

protected:
    void Changed() override { Save(); }

private:
    void Load();
    void RemoveStaleTemporaryFiles() const;
    void MoveAside(const std::string& problem);

    std::string _path;
    std::string _corruptCopyPath;
};

}  // namespace pd
