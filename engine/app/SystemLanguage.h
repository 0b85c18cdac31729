#pragma once
// The device's language as the platform reports it: a language, not a
// region (Portuguese covers Brazil and Portugal); Chinese comes in its two
// scripts. Unknown when the platform tells none (a "C" locale, nothing set,
// a language not listed here).
//
// Where it comes from is the platform's business (Application::
// systemLanguage): the locale environment on the desktop and headless,
// navigator.language in the browser. Both hand a locale name to
// SystemLanguageFromLocale.

#include <string_view>

namespace pd {

enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// The member's name ("French"); found by argument-dependent lookup, so
/// config files and the inspector name the members as written above.
std::string_view EnumName(SystemLanguage language);
/// The member named `name`, letter case ignored; false (out unchanged) for
/// any other text.
bool EnumFromName(std::string_view name, SystemLanguage& out);

/// The language of a locale name as POSIX or a browser writes it:
/// "fr_FR.UTF-8", "de-DE", "pt_BR@euro", "zh-Hant-TW", "nb". The language
/// subtag decides (letter case ignored); for Chinese the script or region
/// picks the form (Hant, TW, HK, MO: traditional). "C", "POSIX", "" and
/// unlisted languages are Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

/// The language the locale environment asks for, read through `get` (a
/// getenv): the locale is the first of LC_ALL, LC_MESSAGES and LANG that is
/// set and not empty. A "C" or "POSIX" locale tells no language, whatever
/// LANGUAGE says (as gettext reads it); otherwise LANGUAGE, a colon-separated
/// list in order of preference, wins with its first known entry, and the
/// locale's own language comes next.
SystemLanguage SystemLanguageFromEnvironment(const char* (*get)(const char* name));

}  // namespace pd
