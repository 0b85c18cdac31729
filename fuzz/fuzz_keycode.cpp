// Fuzz target: key names, as scripts and config files give them. A name that
// parses stands for a key whose own name parses back to the same key; every
// key value with a name of its own is found again from that name.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const std::string_view text = fuzz::AsText(data, size);
    if (const auto key = ParseKeyCode(text)) {
        const auto back = ParseKeyCode(KeyCodeName(*key));
        PD_FUZZ_CHECK(back && *back == *key, "a parsed key's name does not parse back to it");
    }

    // The first bytes as a key value.
    int value = 0;
    if (size > 0) std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    const KeyCode key = static_cast<KeyCode>(value);
    const std::string_view name = KeyCodeName(key);
    const auto back = ParseKeyCode(name);
    PD_FUZZ_CHECK(back.has_value(), "a key's name does not parse");
    PD_FUZZ_CHECK(*back == key || (name == "None" && *back == KeyCode::None), "a key's name parses to another key");
    return 0;
}
