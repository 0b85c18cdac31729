// A preference kept between reads: every way the value can change reaches
// the reader, whichever path made the change and whichever store is in use.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <string>

#include "engine/prefs/PreferencesStore.h"

namespace pd {
namespace {

/// A store that stamps nothing: readers must ask it every time.
class UnstampedStore : public PreferencesStore {
public:
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    int GetInt(const std::string& key, int defaultValue) const override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    std::string GetString(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string&) override { values.erase(key); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }

    std::map<std::string, int> values;
};

class PrefsIntReaderTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(&store); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
    MemoryPreferencesStore store;
};

TEST_F(PrefsIntReaderTest, FollowsEveryChangeOfTheStoreInUse) {
    const struct {
        const char* name;
        std::function<void(MemoryPreferencesStore&)> change;
        int expected;
    } cases[] = {
        {"set through the static access", [](auto&) { PlayerPrefs::SetInt("Key", 2); }, 2},
        {"set on the store itself", [](auto& s) { s.SetInt("Key", 3); }, 3},
        {"set to the same value", [](auto& s) { s.SetInt("Key", 3); }, 3},
        {"another key changes", [](auto& s) { s.SetInt("Other", 9); }, 3},
        {"replaced by a string", [](auto& s) { s.SetString("Key", "text"); }, -1},
        {"set again", [](auto& s) { s.SetInt("Key", 4); }, 4},
        {"deleted", [](auto& s) { s.DeleteKey("Key"); }, -1},
        {"deleting a missing key", [](auto& s) { s.DeleteKey("Key"); }, -1},
        {"set once more", [](auto& s) { s.SetInt("Key", 5); }, 5},
        {"everything deleted", [](auto& s) { s.DeleteAll(); }, -1},
    };
    PrefsIntReader reader("Key", -1);
    EXPECT_EQ(reader.Get(), -1) << "before any change";
    for (const auto& c : cases) {
        c.change(store);
        EXPECT_EQ(reader.Get(), c.expected) << c.name;
        EXPECT_EQ(reader.Get(), c.expected) << c.name << ", read twice";
    }
}

TEST_F(PrefsIntReaderTest, FollowsTheStoreInUseEvenOneBuiltWhereTheLastOneWas) {
    PrefsIntReader reader("Key", 0);
    store.SetInt("Key", 1);
    EXPECT_EQ(reader.Get(), 1);

    // A new store in the very place of a gone one, with other values.
    alignas(MemoryPreferencesStore) unsigned char slot[sizeof(MemoryPreferencesStore)];
    auto* first = new (slot) MemoryPreferencesStore;
    first->SetInt("Key", 7);
    PlayerPrefs::Use(first);
    EXPECT_EQ(reader.Get(), 7);
    first->~MemoryPreferencesStore();
    auto* second = new (slot) MemoryPreferencesStore;
    second->SetInt("Key", 8);
    PlayerPrefs::Use(second);
    EXPECT_EQ(reader.Get(), 8);
    second->~MemoryPreferencesStore();

    // A store that stamps nothing is read every time.
    UnstampedStore unstamped;
    PlayerPrefs::Use(&unstamped);
    EXPECT_EQ(reader.Get(), 0);
    unstamped.values["Key"] = 4;  // behind every method's back
    EXPECT_EQ(reader.Get(), 4);

    PlayerPrefs::Use(&store);
    EXPECT_EQ(reader.Get(), 1);
}

}  // namespace
}  // namespace pd
