#pragma once
// The preferences store of the web build: one storage entry per key, so a
// write touches only its own entry (KeyValueStorage; the browser's
// localStorage in the web build).
//
// Entry form: the name is `prefix` followed by the key ("paintduel:Stage"),
// the value the type's letter, a colon and the value as text:
//   "i:3"      an int (decimal, optional minus sign, in the range of int)
//   "s:Ann"    a string (everything after the colon, taken unchanged)
// Entries of other names are left alone.
//
// Every write (SetInt, SetString, DeleteKey of a present key, DeleteAll) is
// passed to the storage before the call returns.
//
// Failures never stop the game:
// - An entry whose value has neither form (or an int out of range) is moved
//   to `corruptPrefix` + key (kept, not deleted) and its key starts from its
//   default; one warning names every such entry. Other keys load as stored.
// - Storage that cannot be read or written (private browsing, a full or
//   disabled storage): one warning, and the store goes on in memory only
//   for the rest of the run (values read so far are kept; nothing more is
//   written, and no further warning is given).

#include <string>

#include "engine/prefs/KeyValueStorage.h"
#include "engine/prefs/PreferencesStore.h"

namespace pd {

class KeyValuePreferencesStore : public MemoryPreferencesStore {
public:
    /// Reads every entry of `prefix` from `storage` (not owned; must outlive
    /// the store). `prefix` must not be empty, nor a prefix of
    /// `corruptPrefix` or the other way round (asserted).
    KeyValuePreferencesStore(KeyValueStorage& storage, std::string prefix, std::string corruptPrefix);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    /// False once the storage has failed: values live in memory only.
    bool persistent() const { return _persistent; }

    /// The stored text of a value ("i:3", "s:Ann").
    static std::string Encode(const Value& value);
    /// The value of a stored text; false when it has neither form.
    static bool Decode(const std::string& text, Value& out);

private:
    void Load();
    void Write(const std::string& key);
    void Fail(const std::string& what, const std::string& error);

    KeyValueStorage& _storage;
    std::string _prefix, _corruptPrefix;
    bool _persistent = true;
};

}  // namespace pd
