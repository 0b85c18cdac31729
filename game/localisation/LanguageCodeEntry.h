#pragma once
// One pair of the start-up language choice: a device language as the
// platform reports it, and the translation table's language code to use for
// it. In a config file: {"language": "French", "code": "fr-fr"}, the
// language named as a SystemLanguage member (engine/app/SystemLanguage.h).

#include <string>

#include "engine/app/SystemLanguage.h"
#include "engine/config/FieldCodec.h"

namespace pd {

struct LanguageCodeEntry {
    /// The device language this entry answers. Default Unknown.
    SystemLanguage language = SystemLanguage::Unknown;
    /// A language code of the table ("fr-fr"). Default empty.
    std::string code;

    bool operator==(const LanguageCodeEntry&) const = default;
};

template <>
struct FieldCodec<LanguageCodeEntry> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string TypeName() { return "LanguageCodeEntry"; }
    /// An object with exactly the keys "language" and "code".
    static void FromJson(const Json& j, LanguageCodeEntry& v, LoadContext& ctx, const std::string& path);
    /// "French → fr-fr".
    static std::string ToText(const LanguageCodeEntry& v);
    static bool FromText(std::string_view, LanguageCodeEntry&) { return false; }
};

}  // namespace pd
