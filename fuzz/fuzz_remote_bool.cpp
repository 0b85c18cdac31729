// Fuzz target: a remote value read as a boolean (GetBool of the remote-
// configuration controller). The value is a word only if its trimmed text is
// "true" or "false" in some letter case, "1" and "0" only exactly; whatever
// the value, GetBool returns the word's value or the default and writes only
// printable log lines, the first "SetDefaultConfig:: Enter".

#include <cstdint>
#include <string>

#include "engine/app/Log.h"
#include "engine/config/EnumNames.h"
#include "fuzz/FuzzSupport.h"
#include "game/publisher/RemoteValueText.h"
#include "game/publisher/ZelkRemoteConfigController.h"
#include "packages/publisher_sdk/PublisherSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const std::string value(fuzz::AsText(data, size));
    const RemoteBool read = ReadRemoteBool(value);
    const std::string_view trimmed = TrimWhiteSpaceAndNul(value);
    PD_FUZZ_CHECK(trimmed.size() <= value.size(), "trimming grew the text");
    switch (read.kind) {
        case RemoteBool::Kind::Missing:
            PD_FUZZ_CHECK(value.empty(), "a value counts as missing");
            break;
        case RemoteBool::Kind::Word:
            PD_FUZZ_CHECK(EqualsIgnoreCase(trimmed, read.value ? "true" : "false"), "a word is not true or false");
            break;
        case RemoteBool::Kind::One:
            PD_FUZZ_CHECK(value == "1" && read.value, "one is not exactly 1");
            break;
        case RemoteBool::Kind::Zero:
            PD_FUZZ_CHECK(value == "0" && !read.value, "zero is not exactly 0");
            break;
        case RemoteBool::Kind::Unparsable:
            PD_FUZZ_CHECK(!value.empty() && value != "1" && value != "0" && !EqualsIgnoreCase(trimmed, "true") &&
                              !EqualsIgnoreCase(trimmed, "false"),
                          "a readable value is refused");
            break;
    }

    // Through the controller, with the value as the remote's.
    PublisherSdk::Reset();
    PublisherSdkSettings settings;
    settings.remoteValues["key"] = value;
    PublisherSdk::Configure(settings);
    PublisherSdk::Setup();
    CaptureLogSink log;
    {
        ScopedLogSink capture(log);
        ZelkRemoteConfigController controller;
        for (const bool defaultVal : {false, true}) {
            log.Clear();
            const bool got = controller.GetBool("key", defaultVal);
            const bool readable = read.kind != RemoteBool::Kind::Missing && read.kind != RemoteBool::Kind::Unparsable;
            PD_FUZZ_CHECK(got == (readable ? read.value : defaultVal), "GetBool returns the wrong value");
            PD_FUZZ_CHECK(!log.entries.empty() && log.entries[0].message == "SetDefaultConfig:: Enter",
                          "GetBool does not start with its enter line");
            for (const auto& e : log.entries)
                PD_FUZZ_CHECK(fuzz::IsPrintable(e.message), "a log line is not printable");
        }
    }
    PublisherSdk::Reset();
    return 0;
}
