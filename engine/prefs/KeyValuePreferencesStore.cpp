/*
 * Mirrors an in-memory preferences map into named storage entries, one per key. The constructor
 * loads the entries under the prefix into the inherited `_values`; from then on every read is
 * answered from memory. A setter changes memory first and then calls Write, which takes the new
 * state from `_values`, so that order matters. The first storage failure clears `_persistent`,
 * after which writes change memory only.
 */
#include "engine/prefs/KeyValuePreferencesStore.h"

#include <cassert>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/app/Log.h"
#include "engine/text/PrintableText.h"

namespace pd {

KeyValuePreferencesStore::KeyValuePreferencesStore(KeyValueStorage& storage, std::string prefix,
                                                   std::string corruptPrefix)
    : _storage(storage), _prefix(std::move(prefix)), _corruptPrefix(std::move(corruptPrefix)) {
    // With an empty prefix every entry name would match, and DeleteAll would remove entries
    // belonging to others.
    assert(!_prefix.empty() && !_corruptPrefix.empty() &&
           "KeyValuePreferencesStore::KeyValuePreferencesStore(): empty prefix");
    // Names under one prefix must not fall under the other. With "a" for corrupt entries and "ab"
    // for good ones, the corrupt key "bX" would be stored as "abX" and be loaded as a preference
    // next time.
    assert(_corruptPrefix.rfind(_prefix, 0) != 0 && _prefix.rfind(_corruptPrefix, 0) != 0 &&
           "KeyValuePreferencesStore::KeyValuePreferencesStore(): one prefix starts the other");
    Load();
}

std::string KeyValuePreferencesStore::Encode(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
    return "s:" + std::get<std::string>(value);
}

bool KeyValuePreferencesStore::Decode(const std::string& text, Value& out) {
    if (text.size() < 2 || text[1] != ':') return false;
    if (text[0] == 's') {
        out = text.substr(2);
        return true;
    }
    if (text[0] != 'i') return false;
    const char* first = text.data() + 2;
    const char* last = text.data() + text.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be one number: "i:3x" stops before the end, "i:" has no digits, "i:+3"
    // fails because from_chars takes no plus sign, and a number too large for int sets `error`.
    if (error != std::errc() || end != last || first == last) return false;
    out = number;
    return true;
}

void KeyValuePreferencesStore::Load() {
    std::vector<KeyValueStorage::Entry> entries;
    std::string error;
    if (!_storage.List(_prefix, entries, &error)) return Fail("cannot be read", error);
    std::string corrupt;
    for (const auto& [name, text] : entries) {
        // The substr below relies on the name being at least as long as the prefix.
        if (name.rfind(_prefix, 0) != 0) continue;
        const std::string key = name.substr(_prefix.size());
        Value value;
        if (Decode(text, value)) {
            _values[key] = std::move(value);
            continue;
        }
        corrupt += (corrupt.empty() ? "" : ", ") + QuotedText(name) + " = " + QuotedText(text);
        // Kept under another name, as the desktop keeps a broken file.
        if (!_storage.Set(_corruptPrefix + key, text, &error) || !_storage.Remove(name, &error)) {
            // Set runs before Remove, so a failure of either leaves the text under at least one of
            // the two names.
            Fail("cannot be written", error);
            break;
        }
    }
    Stamp();  // the values read, for readers that keep what they read
    if (!corrupt.empty())
        Log::Warning("Preferences: unreadable stored value(s) " + corrupt + " (moved to " +
                     QuotedText(_corruptPrefix + "...") + "); those keys start from their defaults");
}

void KeyValuePreferencesStore::Fail(const std::string& what, const std::string& error) {
    // Only the first failure gets past this line, which keeps the log to one warning however many
    // writes follow.
    if (!_persistent) return;
    _persistent = false;
    Log::Warning("Preferences storage " + what + " (" + PrintableText(error) +
                 "); playing on with preferences kept in memory only");
}

void KeyValuePreferencesStore::Write(const std::string& key) {
    if (!_persistent) return;
    std::string error;
    const auto it = _values.find(key);
    // A key missing from `_values` means it was just deleted, so one method serves both setters
    // and DeleteKey.
    const bool ok = it == _values.end() ? _storage.Remove(_prefix + key, &error)
                                        : _storage.Set(_prefix + key, Encode(it->second), &error);
    if (!ok) Fail("cannot be written", error);
}

// The memory store keeps the values and their change stamp; each write then
// reaches its own entry.
void KeyValuePreferencesStore::SetInt(const std::string& key, int value) {
    MemoryPreferencesStore::SetInt(key, value);
    Write(key);
}

void KeyValuePreferencesStore::SetString(const std::string& key, const std::string& value) {
    MemoryPreferencesStore::SetString(key, value);
    Write(key);
}

void KeyValuePreferencesStore::DeleteKey(const std::string& key) {
    // An absent key returns here, which spares the storage a pointless Remove.
    if (!HasKey(key)) return;
    MemoryPreferencesStore::DeleteKey(key);
    Write(key);
}

void KeyValuePreferencesStore::DeleteAll() {
    MemoryPreferencesStore::DeleteAll();
    if (!_persistent) return;
    std::vector<KeyValueStorage::Entry> entries;
    std::string error;
    // The names come from the storage because `_values` is already empty here; this also catches
    // entries that were never loaded. Entries under `_corruptPrefix` don't match and stay.
    if (!_storage.List(_prefix, entries, &error)) return Fail("cannot be read", error);
    for (const auto& entry : entries)
        if (!_storage.Remove(entry.first, &error)) return Fail("cannot be written", error);
}

}  // namespace pd
