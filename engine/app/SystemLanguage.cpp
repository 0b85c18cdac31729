/*
 * Turns locale text into a SystemLanguage value and converts such values to and from their names.
 * Control runs from the environment reader, which settles on a locale string or walks a preference
 * list, to the locale parser, which cuts out the lowercase language subtag and looks it up in a
 * table. Chinese is decided before that lookup, from what follows the subtag. Nothing is kept
 * between calls, and a locale that matches no row ends as Unknown.
 */
#include "engine/app/SystemLanguage.h"

#include <cctype>
#include <string>
#include <utility>

namespace pd {

namespace {

// Serves both directions, EnumName and EnumFromName. A new enum member needs a row here, or its
// name comes out as "?", and a row in kSubtags before a locale can select it.
constexpr std::pair<SystemLanguage, std::string_view> kNames[] = {
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
};

// ISO 639 language subtags (two letters, and the three-letter ones in use
// where a locale may carry them) with the old codes some systems still send.
constexpr std::pair<std::string_view, SystemLanguage> kSubtags[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},         {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Works byte by byte on a copy. The cast to unsigned char matters because tolower is undefined for
// negative values other than EOF, which a signed char can hold.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameLetters(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

/// The language subtag of a locale name, lowercase ("fr_FR.UTF-8@euro" →
/// "fr"); `rest` gets what follows it before the encoding and the modifier
/// ("_fr").
std::string LanguageSubtag(std::string_view locale, std::string* rest) {
    // With neither mark present, end is npos and substr takes the whole name. "sr_RS@latin" is cut
    // to "sr_rs", so the modifier has no say in the result.
    const size_t end = locale.find_first_of(".@");
    const std::string name = Lower(locale.substr(0, end));
    const size_t cut = name.find_first_of("_-");
    // The test for npos is needed because substr throws when its start lies past the end. A bare
    // "nb" therefore gives an empty rest.
    if (rest) *rest = cut == std::string::npos ? std::string() : name.substr(cut);
    return name.substr(0, cut);
}

// Compares the subtag, not the whole text, so "C.UTF-8" counts as well as "C" and "POSIX".
bool IsCLocale(std::string_view locale) {
    const std::string subtag = LanguageSubtag(locale, nullptr);
    return subtag == "c" || subtag == "posix";
}

}  // namespace

std::string_view EnumName(SystemLanguage language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    // Reached for a value without a row. EnumFromName does not accept this text back.
    return "?";
}

// "Unknown" is a valid name too and returns true, so callers must tell a failed lookup by the
// return value, not by the value in out.
bool EnumFromName(std::string_view name, SystemLanguage& out) {
    for (const auto& [value, n] : kNames)
        if (SameLetters(n, name)) {
            out = value;
            return true;
        }
    return false;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string rest;
    const std::string subtag = LanguageSubtag(locale, &rest);
    if (subtag == "zh") {
        // "-hant", "_tw", "-hant-tw", "_hk", "_mo": the traditional script.
        for (const char* mark : {"hant", "tw", "hk", "mo"})
            for (size_t at = rest.find(mark); at != std::string::npos; at = rest.find(mark, at + 1)) {
                // The mark must be a whole subtag, bounded by separators or the end of the text.
                // For "zh-Hant-TW" rest is "-hant-tw": "hant" is found at 1, after is 5, and both
                // neighbours are '-', so it matches. In "_twx" the mark "tw" is followed by 'x'
                // and is passed over.
                const size_t after = at + std::string_view(mark).size();
                const bool starts = at > 0 && (rest[at - 1] == '_' || rest[at - 1] == '-');
                const bool ends = after == rest.size() || rest[after] == '_' || rest[after] == '-';
                if (starts && ends) return SystemLanguage::ChineseTraditional;
            }
        // Plain "zh" and regions without a mark, such as "zh_SG", end here.
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, language] : kSubtags)
        if (code == subtag) return language;
    return SystemLanguage::Unknown;
}

// The locale is kept as a view of the text that get returns, so that text must stay valid through
// the later call for LANGUAGE.
SystemLanguage SystemLanguageFromEnvironment(const char* (*get)(const char* name)) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = get(name);
        // A variable that is set but empty counts as unset, and the search goes on to the next
        // name.
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // An empty locale does not stop here, so LANGUAGE is still consulted when none of the three
    // variables is set.
    if (!locale.empty() && IsCLocale(locale)) return SystemLanguage::Unknown;
    if (const char* list = get("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            // Unlisted and empty entries give Unknown and are skipped: "xx::pt_BR:en" passes over
            // "xx" and the empty entry and returns Portuguese.
            const SystemLanguage l = SystemLanguageFromLocale(rest.substr(0, colon));
            if (l != SystemLanguage::Unknown) return l;
            // Without another colon the rest becomes empty, which ends the loop after the last
            // entry.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // Also the way out when nothing is set: an empty locale has an empty subtag, which matches no
    // row and gives Unknown.
    return SystemLanguageFromLocale(locale);
}

}  // namespace pd
