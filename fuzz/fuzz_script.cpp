// Fuzz target: input scripts of headless runs. The input is the script's
// text. A script either parses with no message, or fails with at least one
// printable message, each of the form "file:line: problem"; a parsed script
// holds only commands whose values are in range and within the run limits.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/paintduel/InputScript.h"
#include "apps/paintduel/RunLimits.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    using Type = ScriptCommand::Type;
    const std::string fileName = "fuzz.txt";
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(fuzz::AsText(data, size), fileName, &errors);
    PD_FUZZ_CHECK(script.has_value() == errors.empty(), "success and messages disagree");
    for (const std::string& e : errors) {
        size_t digits = fileName.size() + 1, end = digits;
        while (end < e.size() && e[end] >= '0' && e[end] <= '9') ++end;
        PD_FUZZ_CHECK(
            e.rfind(fileName + ":", 0) == 0 && end > digits && e.compare(end, 2, ": ") == 0 && end + 2 < e.size(),
            "a message is not \"file:line: problem\"");
        PD_FUZZ_CHECK(fuzz::IsPrintable(e), "a message is not printable");
    }
    if (!script) return 0;

    int lastLine = 0;
    for (const ScriptCommand& c : script->commands()) {
        PD_FUZZ_CHECK(c.line > lastLine, "commands out of line order");
        lastLine = c.line;
        PD_FUZZ_CHECK(InputScript::CommandName(c.type) != "?", "a command without a name");
        PD_FUZZ_CHECK(
            std::isfinite(c.from.x) && std::isfinite(c.from.y) && std::isfinite(c.to.x) && std::isfinite(c.to.y),
            "a position that is not finite");
        PD_FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= RunLimits::kMaxSeconds,
                      "a duration out of range");
        PD_FUZZ_CHECK(c.frames >= 0 && c.frames <= RunLimits::kMaxFrames, "a frame count out of range");
        if (c.type == Type::Key) PD_FUZZ_CHECK(c.key != KeyCode::None, "a key command without a key");
        if (c.type == Type::Click || c.type == Type::Screenshot || c.type == Type::PrefInt ||
            c.type == Type::PrefString || c.type == Type::PrefDelete)
            PD_FUZZ_CHECK(!c.name.empty(), "a command without its name");
    }
    return 0;
}
