#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/app/PlatformLanguage.h"

namespace pd {

namespace {

// The browser's first preferred language ("fr-FR"), or "" when it tells
// none. The string is malloc'ed for the caller. The JavaScript is kept from
// clang-format, which would split a "===".
// clang-format off
EM_JS(char*, pd_navigator_language, (), {
    var tag = "";
    if (typeof navigator == "object") {
        if (navigator.languages && navigator.languages.length > 0)
            tag = String(navigator.languages[0]);
        else if (navigator.language)
            tag = String(navigator.language);
    }
    var size = lengthBytesUTF8(tag) + 1;
    var out = _malloc(size);
    stringToUTF8(tag, out, size);
    return out;
});
// clang-format on

}  // namespace

SystemLanguage PlatformSystemLanguage() {
    char* tag = pd_navigator_language();
    const std::string locale = tag ? tag : "";
    std::free(tag);
    return SystemLanguageFromLocale(locale);
}

}  // namespace pd
