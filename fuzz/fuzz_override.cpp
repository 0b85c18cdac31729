// Fuzz target: the "overrideTestGroup" preference, cut into cells at ';'.
// The cells join back to the text; for any number of features (the first
// byte, up to 64) feature i is on exactly when cell i is "1", and the
// features past the last cell are off.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/publisher/RemoteValueText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const size_t features = size > 0 ? data[0] % 65 : 0;
    const std::string_view text = size > 0 ? fuzz::AsText(data + 1, size - 1) : std::string_view();
    const std::vector<std::string_view> cells = OverrideCells(text);
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) joined += ';';
        joined += cells[i];
        PD_FUZZ_CHECK(cells[i].find(';') == std::string_view::npos, "a cell holds a ';'");
    }
    PD_FUZZ_CHECK(joined == text, "the cells do not join back to the text");
    const std::vector<bool> states = OverrideStates(text, features);
    PD_FUZZ_CHECK(states.size() == features, "not one state per feature");
    for (size_t i = 0; i < features; ++i)
        PD_FUZZ_CHECK(states[i] == (i < cells.size() && cells[i] == "1"), "a state does not follow its cell");
    return 0;
}
