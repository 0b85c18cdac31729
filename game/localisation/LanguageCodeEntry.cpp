/*
 * Reads a language and code pair from JSON and prints one as text. Problems go into the load
 * context with their path and reading carries on, so one pass can report a missing key and an
 * unknown one together.
 */
#include "game/localisation/LanguageCodeEntry.h"

namespace pd {

void FieldCodec<LanguageCodeEntry>::FromJson(const Json& j, LanguageCodeEntry& v, LoadContext& ctx,
                                             const std::string& path) {
    // Nothing can be read from a value that is not an object, so v is left untouched.
    if (!j.is_object()) {
        ctx.Error(path,
                  "expected {\"language\": <device language>, \"code\": <language code>}, got " + JsonTypeName(j));
        return;
    }
    // A missing key is only reported; its member keeps the value it had, Unknown or empty in a
    // fresh entry.
    for (const char* key : {"language", "code"})
        if (!j.contains(key)) ctx.Error(path + "." + key, "missing");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = path + "." + it.key();
        if (it.key() == "language")
            FieldCodec<SystemLanguage>::FromJson(*it, v.language, ctx, where);
        else if (it.key() == "code")
            FieldCodec<std::string>::FromJson(*it, v.code, ctx, where);
        else
            ctx.Error(where, "unknown key of LanguageCodeEntry (language, code)");
    }
}

std::string FieldCodec<LanguageCodeEntry>::ToText(const LanguageCodeEntry& v) {
    return std::string(EnumName(v.language)) + " \u2192 " + v.code;
}

}  // namespace pd
