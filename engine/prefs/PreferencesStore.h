#pragma once
// The persistent key-value store for progress and settings: typed int and
// string values. Reading a key of the other type gives the default.

#include <map>
#include <memory>
#include <string>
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
    static PreferencesStore& Store();

private:
    static inline PreferencesStore* _store = nullptr;
};

}  // namespace pd
