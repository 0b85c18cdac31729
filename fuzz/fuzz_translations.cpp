// Fuzz target: the translation table's text (content/translations.csv). The
// format check lists its problems in line order, each at a line and cell of
// the text, printable and at most the cap (plus one "and N more"); the
// build never fails whatever the text: every language map holds the same
// keys, the language list has no repeat, and an unknown code gets the
// "en-us" map itself. A text the check accepts builds exactly its cells.

#include <cstdint>
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationTableFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const std::string text(fuzz::AsText(data, size));
    const std::vector<std::string_view> lines = SplitTranslationLines(text);

    const std::vector<TranslationTableProblem> problems = FindTranslationTableProblems(text);
    PD_FUZZ_CHECK(problems.size() <= static_cast<size_t>(kMaxTranslationTableProblems) + 1, "too many problems");
    int lastLine = 1;
    for (const TranslationTableProblem& p : problems) {
        PD_FUZZ_CHECK(fuzz::IsPrintable(p.problem), "a problem is not printable");
        PD_FUZZ_CHECK(p.line >= 0 && static_cast<size_t>(p.line) <= lines.size(), "a problem's line is outside");
        if (p.line > 0) {
            const size_t cells = SplitTranslationCells(lines[static_cast<size_t>(p.line) - 1]).size();
            PD_FUZZ_CHECK(p.cell >= 0 && static_cast<size_t>(p.cell) <= cells + 1, "a problem's cell is outside");
            PD_FUZZ_CHECK(p.line >= lastLine, "problems are not in line order");
            lastLine = p.line;
        }
    }

    TranslationConfig config;
    config.translationCSV = std::make_shared<TextAsset>();
    config.translationCSV->text = text;
    const std::vector<std::string>& languages = config.GetSupportedLanguages();
    PD_FUZZ_CHECK(std::set<std::string>(languages.begin(), languages.end()).size() == languages.size(),
                  "a language is listed twice");
    const TranslationConfig::LanguageData* first = languages.empty() ? nullptr : &config.GetLanguageData(languages[0]);
    for (const std::string& language : languages) {
        const TranslationConfig::LanguageData& texts = config.GetLanguageData(language);
        PD_FUZZ_CHECK(texts.size() == first->size(), "two languages hold different numbers of keys");
        for (const auto& entry : *first) PD_FUZZ_CHECK(texts.count(entry.first) == 1, "a key is missing in a language");
    }
    // A code longer than every language of the table is none of them.
    std::string unknown = "?";
    for (const std::string& language : languages)
        if (language.size() >= unknown.size()) unknown.assign(language.size() + 1, '?');
    const TranslationConfig::LanguageData& fallback = config.GetLanguageData(kFallbackLanguageCode);
    PD_FUZZ_CHECK(&config.GetLanguageData(unknown) == &fallback, "an unknown code misses the fallback");

    if (problems.empty()) {
        PD_FUZZ_CHECK(first && first->size() == lines.size() - 1, "a valid table lost or gained a key");
        const std::vector<std::string_view> header = SplitTranslationCells(lines[0]);
        PD_FUZZ_CHECK(languages.size() == header.size() - 1, "a valid table lost or gained a language");
        for (size_t l = 1; l < lines.size(); ++l) {
            const std::vector<std::string_view> cells = SplitTranslationCells(lines[l]);
            for (size_t c = 1; c < header.size(); ++c)
                PD_FUZZ_CHECK(config.GetLanguageData(std::string(header[c])).at(std::string(cells[0])) == cells[c],
                              "a valid table's text is not its cell");
        }
    }
    return 0;
}
