/*
 * Runs a preferences store over a key-value storage, here a map in memory that can refuse reads or
 * writes. A test opens a store on it, changes values and then looks at the raw entries, at a
 * second store or at the captured log. Live entries sit under one prefix, and unreadable ones are
 * moved to another. After a refusal the store must go on from memory with a single warning and
 * leave the storage alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/app/Log.h"
#include "engine/prefs/KeyValuePreferencesStore.h"

namespace pd {
namespace {

/// A storage in memory that can be told to refuse, as a browser's
/// localStorage does in private mode or when full.
class FakeStorage : public KeyValueStorage {
public:
    // Names go out in full, prefix included; rfind with position 0 matches at the start of the
    // name alone. A refusal leaves `out` untouched.
    bool List(const std::string& prefix, std::vector<Entry>& out, std::string* error) override {
        ++calls;
        if (refuseReads) return Refuse(error);
        for (const auto& [name, value] : entries)
            if (name.rfind(prefix, 0) == 0) out.emplace_back(name, value);
        return true;
    }
    bool Set(const std::string& name, const std::string& value, std::string* error) override {
        ++calls;
        if (refuseWrites) return Refuse(error);
        entries[name] = value;
        return true;
    }
    // Removing an absent name succeeds. Removal obeys refuseWrites just as Set does, so a storage
    // that refuses writes refuses deletes too.
    bool Remove(const std::string& name, std::string* error) override {
        ++calls;
        if (refuseWrites) return Refuse(error);
        entries.erase(name);
        return true;
    }

    std::map<std::string, std::string> entries;
    bool refuseReads = false, refuseWrites = false;
    // Counts refused calls as well, so a test can see whether the store has stopped asking.
    int calls = 0;

private:
    static bool Refuse(std::string* error) {
        *error = "The operation is insecure.";
        return false;
    }
};

class KeyValuePreferencesStoreTest : public ::testing::Test {
protected:
    KeyValuePreferencesStoreTest() { Log::AddSink(&log); }
    ~KeyValuePreferencesStoreTest() override { Log::RemoveSink(&log); }
    // "game-corrupt:" does not begin with "game:", so entries moved aside are not listed as live
    // ones at the next open.
    KeyValuePreferencesStore Open() { return KeyValuePreferencesStore(storage, "game:", "game-corrupt:"); }
    int Warnings() const { return log.Count(LogLevel::Warning) + log.Count(LogLevel::Error); }

    FakeStorage storage;
    CaptureLogSink log;
};

TEST_F(KeyValuePreferencesStoreTest, EachWriteReachesItsOwnEntryAndTheNextRunReadsIt) {
    storage.entries["other-app"] = "left alone";
    {
        KeyValuePreferencesStore prefs = Open();
        const uint64_t opened = prefs.changeStamp();
        prefs.SetInt("Stage", 3);
        EXPECT_NE(prefs.changeStamp(), opened) << "readers that keep values see the write";
        prefs.SetString("playerName", "Ann: the \"best\"");
        prefs.SetInt("debug_forceWin", -1);
        // An entry is a one-letter tag, a colon and the raw value. The name below contains a colon
        // and quotes and is stored without escaping.
        EXPECT_EQ(storage.entries["game:Stage"], "i:3");
        EXPECT_EQ(storage.entries["game:playerName"], "s:Ann: the \"best\"");
        prefs.DeleteKey("debug_forceWin");
        EXPECT_EQ(storage.entries.count("game:debug_forceWin"), 0u);
    }
    KeyValuePreferencesStore next = Open();
    EXPECT_EQ(next.GetInt("Stage"), 3);
    EXPECT_EQ(next.GetString("playerName"), "Ann: the \"best\"");
    EXPECT_FALSE(next.HasKey("debug_forceWin"));
    next.DeleteAll();
    EXPECT_EQ(storage.entries, (std::map<std::string, std::string>{{"other-app", "left alone"}}));
    EXPECT_EQ(Warnings(), 0);
}

// A reader that keeps what it read by the store's stamp sees every write at
// once, whether the storage keeps it or has refused and the store plays on
// in memory; a kept write is in its entry when the call returns.
TEST_F(KeyValuePreferencesStoreTest, EveryWriteMovesTheStampSoKeepingReadersSeeIt) {
    // The rows run in order on one store, so a row starts from the state the one before it left.
    // An expected -1 is the reader's default, for a deleted key as well as for one that now holds
    // a string.
    const struct {
        const char* name;
        std::function<void(KeyValuePreferencesStore&)> change;
        int expected;
        const char* entry;  // the entry "game:Stage" afterwards; nullptr: none
    } cases[] = {
        {"set", [](auto& p) { p.SetInt("Stage", 2); }, 2, "i:2"},
        {"set to the same value", [](auto& p) { p.SetInt("Stage", 2); }, 2, "i:2"},
        {"replaced by a string", [](auto& p) { p.SetString("Stage", "two"); }, -1, "s:two"},
        {"set again", [](auto& p) { p.SetInt("Stage", 3); }, 3, "i:3"},
        {"deleted", [](auto& p) { p.DeleteKey("Stage"); }, -1, nullptr},
        {"set once more", [](auto& p) { p.SetInt("Stage", 4); }, 4, "i:4"},
        {"everything deleted", [](auto& p) { p.DeleteAll(); }, -1, nullptr},
    };
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "storage refuses writes" : "storage keeps writes");
        storage = FakeStorage();
        storage.entries = {{"game:Stage", "i:1"}};
        storage.refuseWrites = refusing;
        KeyValuePreferencesStore prefs = Open();
        PlayerPrefs::Use(&prefs);
        PrefsIntReader reader("Stage", -1);
        // This first Get lets the reader keep 1, so a later write that failed to move the stamp
        // would show up as a stale value.
        EXPECT_EQ(reader.Get(), 1) << "the stored value, read at the start";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const uint64_t before = prefs.changeStamp();
            c.change(prefs);
            EXPECT_NE(prefs.changeStamp(), before);
            EXPECT_EQ(reader.Get(), c.expected);
            if (refusing) continue;
            const auto it = storage.entries.find("game:Stage");
            if (c.entry)
                EXPECT_TRUE(it != storage.entries.end() && it->second == c.entry);
            else
                EXPECT_TRUE(it == storage.entries.end());
        }
        // `prefs` ends with this pass of the loop, so PlayerPrefs has to let go of it first.
        PlayerPrefs::Use(nullptr);
        // Seven changes run in the refusing pass, yet they may give just one warning between them.
        EXPECT_EQ(Warnings(), refusing ? 1 : 0);
        log.Clear();
    }
}

TEST_F(KeyValuePreferencesStoreTest, UnreadableValuesStartFromDefaultsWithOneWarningAndAreKept) {
    // An int takes an optional minus and digits within the range of int, so a space, a plus sign
    // or a fraction makes it unreadable. "s:i:3" is readable as the string "i:3", since the first
    // tag decides.
    const struct {
        const char* stored;
        bool readable;
    } cases[] = {
        {"i:0", true},    {"i:-2147483648", true}, {"s:", true},    {"s:i:3", true}, {"3", false},     {"i:", false},
        {"i:abc", false}, {"i:2147483648", false}, {"i: 3", false}, {"i:+3", false}, {"i:3.5", false}, {"x:1", false},
        {"", false},      {"int:3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storage.entries = {{"game:Stage", c.stored}, {"game:LANG", "s:de-de"}};
        log.Clear();
        KeyValuePreferencesStore prefs = Open();
        EXPECT_EQ(prefs.GetString("LANG"), "de-de") << "a readable key is kept";
        EXPECT_EQ(prefs.HasKey("Stage"), c.readable);
        EXPECT_EQ(Warnings(), c.readable ? 0 : 1);
        if (c.readable) continue;
        EXPECT_EQ(prefs.GetInt("Stage", 7), 7);
        EXPECT_EQ(storage.entries.count("game:Stage"), 0u);
        EXPECT_EQ(storage.entries["game-corrupt:Stage"], c.stored) << "moved aside, not deleted";
        EXPECT_EQ(log.Count(LogLevel::Warning, "game:Stage"), 1) << "the warning names the entry";
    }
}

TEST_F(KeyValuePreferencesStoreTest, SeveralUnreadableValuesGiveOneWarning) {
    storage.entries = {{"game:Stage", "i:x"}, {"game:playerName", "Bob"}};
    KeyValuePreferencesStore prefs = Open();
    EXPECT_EQ(Warnings(), 1);
    // 'S' sorts before 'p', so game:playerName is the second entry listed; the one warning has to
    // cover more than the first.
    EXPECT_EQ(log.Count(LogLevel::Warning, "game:playerName"), 1);
    EXPECT_EQ(storage.entries.size(), 2u);
}

TEST_F(KeyValuePreferencesStoreTest, StorageThatRefusesLeavesTheGameOnMemoryWithOneWarning) {
    const struct {
        const char* name;
        bool refuseReads, refuseWrites;
    } cases[] = {{"private mode: nothing can be read", true, true}, {"full: nothing can be written", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage = FakeStorage();
        storage.entries = {{"game:Stage", "i:2"}};
        storage.refuseReads = c.refuseReads;
        storage.refuseWrites = c.refuseWrites;
        log.Clear();
        KeyValuePreferencesStore prefs = Open();
        // With reads refused nothing was loaded and 0 comes back; in the full case the stored 2
        // was read at opening.
        EXPECT_EQ(prefs.GetInt("Stage"), c.refuseReads ? 0 : 2);
        prefs.SetInt("Stage", 5);
        prefs.SetString("playerName", "Ann");
        prefs.DeleteKey("Stage");
        prefs.SetInt("Stage", 6);
        prefs.DeleteAll();
        prefs.SetInt("Stage", 7);
        EXPECT_EQ(prefs.GetInt("Stage"), 7) << "the values live on in memory";
        EXPECT_FALSE(prefs.persistent());
        EXPECT_EQ(Warnings(), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, "insecure"), 1) << "the warning carries the browser's reason";
        // In private mode the listing at opening is refused, which is one call. When full, the
        // listing succeeds and the first SetInt is refused, which makes two; the five changes
        // after it must stay in memory.
        EXPECT_LE(storage.calls, 2) << "after the first refusal the storage is left alone";
    }
}

}  // namespace
}  // namespace pd
