// Fuzz target: the preferences file. The input is the file's bytes, opened
// by the file store from a scratch folder. A file the store cannot use is
// moved aside whole with exactly one printable warning and the store starts empty; a
// file it can use gives values that read back through the typed getters and
// survive a save and a reopen unchanged.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <variant>

#include "engine/app/Log.h"
#include "engine/prefs/FilePreferencesStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::string path = folder.Write("prefs.json", fuzz::AsText(data, size));
    CaptureLogSink log;
    {
        ScopedLogSink capture(log);
        FilePreferencesStore store(path);
        if (!store.corruptCopyPath().empty()) {
            PD_FUZZ_CHECK(store.values().empty(), "a store opened from an unusable file is not empty");
            PD_FUZZ_CHECK(log.entries.size() == 1 && log.Count(LogLevel::Warning, path) == 1,
                          "an unusable file gives other than one warning naming it");
            PD_FUZZ_CHECK(fuzz::IsPrintable(log.entries[0].message), "the warning is not printable");
            struct stat copy {};
            PD_FUZZ_CHECK(
                ::stat(store.corruptCopyPath().c_str(), &copy) == 0 && copy.st_size == static_cast<off_t>(size),
                "the file moved aside is not the whole file");
        } else {
            PD_FUZZ_CHECK(log.entries.empty(), "a usable file logs");
            for (const auto& [key, value] : store.values()) {
                PD_FUZZ_CHECK(store.HasKey(key), "a loaded key is missing");
                if (const int* i = std::get_if<int>(&value)) {
                    PD_FUZZ_CHECK(store.GetInt(key, *i == 0 ? 1 : 0) == *i, "an int reads back wrong");
                    PD_FUZZ_CHECK(store.GetString(key, "-") == "-", "an int reads as a string");
                } else {
                    const std::string& s = std::get<std::string>(value);
                    PD_FUZZ_CHECK(store.GetString(key, s + "-") == s, "a string reads back wrong");
                    PD_FUZZ_CHECK(store.GetInt(key, 7) == 7, "a string reads as an int");
                }
            }
            PD_FUZZ_CHECK(store.Save(), "saving to the scratch folder failed");
            FilePreferencesStore reopened(path);
            PD_FUZZ_CHECK(reopened.corruptCopyPath().empty(), "a saved file does not load again");
            PD_FUZZ_CHECK(reopened.values() == store.values(), "values change across a save and a reopen");
            PD_FUZZ_CHECK(log.entries.empty(), "saving or reopening logs");
        }
    }
    folder.Empty();
    return 0;
}
