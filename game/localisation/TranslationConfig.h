#pragma once
// The translation table: display texts by language and key, built from one
// text resource (content/translations.csv, format in
// TranslationTableFormat.h), and the device languages the start-up choice
// maps to its language codes.
//
// The table is built lazily, once, by the first of the two queries; later
// calls, for the rest of the process, reuse it. Changing translationCSV
// afterwards changes nothing. The maps handed out are the table's own:
// callers only read them, and they live as long as the asset.
//
// At start the content check refuses a text that breaks the format's rules
// (every problem with its line and cell, exit code 3), so the game only ever
// builds valid tables. A table made otherwise (tests, tools) still builds
// without crashing: an empty line is skipped, a missing cell reads as empty
// text, a repeated key or language keeps its first entry, and a lookup with
// no "en-us" to fall back on gets an empty map.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/TextAsset.h"
#include "game/localisation/LanguageCodeEntry.h"

namespace pd {

class TranslationConfig : public ConfigAsset {
    PD_CONFIG_ASSET(TranslationConfig)
public:
    /// Key → text, for one language.
    using LanguageData = std::unordered_map<std::string, std::string>;

    /// The table's text, a path under the content folder in the config file. Required.
    std::shared_ptr<TextAsset> translationCSV;
    /// Device languages and the code to use for each, in priority order:
    /// the start-up choice takes the first entry whose language is the
    /// device's. Every code must be a language of the table. Default empty.
    std::vector<LanguageCodeEntry> expectedLanguages;

    /// Builds the table from translationCSV (nothing to build when it is none).
    void InitializeLanguageDatabase();
    /// The map of `languageKey`, or of "en-us" when the table lacks it.
    const LanguageData& GetLanguageData(const std::string& languageKey);
    /// The table's language codes, in header order.
    const std::vector<std::string>& GetSupportedLanguages();

    bool built() const { return _languageDatabase.has_value(); }

private:
    std::optional<std::map<std::string, LanguageData, std::less<>>> _languageDatabase;
    std::vector<std::string> _supportedLanguages;
};

}  // namespace pd
