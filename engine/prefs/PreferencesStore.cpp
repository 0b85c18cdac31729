/*
 * Keeps typed values in a map and lets readers cache them. Each change updates the map, then takes
 * a new stamp, then calls Changed(), so a hook already sees the new value and stamp.
 * PrefsIntReader compares that stamp to decide whether to read again.
 */
#include "engine/prefs/PreferencesStore.h"

namespace pd {

int MemoryPreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryPreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void MemoryPreferencesStore::SetInt(const std::string& key, int value) {
    // Replaces a string held under the same key too, since a key has one value of one type.
    _values[key] = value;
    Stamp();
    Changed();
}

void MemoryPreferencesStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Stamp();
    Changed();
}

void MemoryPreferencesStore::DeleteKey(const std::string& key) {
    if (!_values.erase(key)) return;
    Stamp();
    Changed();
}

void MemoryPreferencesStore::DeleteAll() {
    _values.clear();
    Stamp();
    Changed();
}

int PrefsIntReader::Read(const PreferencesStore& store, uint64_t stamp) {
    _value = store.GetInt(_key, _default);
    _store = &store;
    _stamp = stamp;
    return _value;
}

PreferencesStore& PlayerPrefs::Fallback() {
    // Built on first use and kept until exit, so values set while no store was in use reappear
    // after Use(nullptr).
    static MemoryPreferencesStore fallback;
    return fallback;
}

}  // namespace pd
