#pragma once
// The persistent key-value store for progress and settings: typed int and
// string values. Reading a key of the other type gives the default.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace pd {

class PreferencesStore {
public:
    using Value = std::variant<int, std::string>;
    virtual ~PreferencesStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    /// Each write is durable when it returns (where the store persists).
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// A number that changes whenever a value of this store may have
    /// changed, and that no other store of the process ever uses, so a
    /// reader can keep what it read (with the store it read it from) while
    /// the stamp stays the same (see PrefsIntReader). 0: the store does not
    /// tell; read every time. A store that never calls Stamp() reads 0.
    uint64_t changeStamp() const { return _changeStamp; }

protected:
    /// Gives the store a stamp never handed out before (never 0). A store
    /// that stamps calls it once it holds its first values and after every
    /// change.
    void Stamp() { _changeStamp = ++_lastStamp; }

private:
    uint64_t _changeStamp = 0;
    static inline uint64_t _lastStamp = 0;
};

/// A store held in memory: the base of the file store, and the store of tests.
class MemoryPreferencesStore : public PreferencesStore {
public:
    bool HasKey(const std::string& key) const override { return _values.count(key) != 0; }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::map<std::string, Value>& values() const { return _values; }

    /// Stamped from the start, and again by every SetInt, SetString,
    /// DeleteKey of a present key and DeleteAll, before Changed() runs; a
    /// subclass that writes _values itself calls Stamp() afterwards.
    MemoryPreferencesStore() { Stamp(); }

protected:
    /// Called after every change; the file store writes the file here.
    virtual void Changed() {}
    std::map<std::string, Value> _values;
};

/// Static access to the store in use, as game code reads it.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }

    /// The store in use; not owned. nullptr restores a private in-memory store.
    static void Use(PreferencesStore* store) { _store = store; }
    static PreferencesStore& Store() { return _store ? *_store : Fallback(); }

private:
    static PreferencesStore& Fallback();
    static inline PreferencesStore* _store = nullptr;
};

/// One int preference of the store in use (PlayerPrefs::Store()), read
/// again only when the store in use or its changeStamp() changed since the
/// last read, so a value polled every frame costs a comparison. Sees every
/// change made through any path, at any time, to a store that stamps its
/// changes; with a store whose stamp is 0 it reads every time.
class PrefsIntReader {
public:
    PrefsIntReader(std::string key, int defaultValue) : _key(std::move(key)), _default(defaultValue) {}
    /// The value now (PlayerPrefs::GetInt(key, defaultValue)).
    int Get() {
        const PreferencesStore& store = PlayerPrefs::Store();
        const uint64_t stamp = store.changeStamp();
        if (&store == _store && stamp == _stamp && stamp != 0) return _value;
        return Read(store, stamp);
    }

private:
    int Read(const PreferencesStore& store, uint64_t stamp);

    std::string _key;
    int _default;
    const PreferencesStore* _store = nullptr;
    uint64_t _stamp = 0;
    int _value = 0;
};

}  // namespace pd
