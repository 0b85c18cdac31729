/*
 * Checks the translation table for the config system and builds it into one map per language when
 * first queried. The description's report covers the table's text first, then the start-up codes
 * against its header. Both getters build on demand and answer from the stored result; an engaged
 * _languageDatabase, even an empty one, marks the build as done.
 */
#include "game/localisation/TranslationConfig.h"

#include <algorithm>

#include "engine/config/TypeDescription.h"
#include "game/localisation/TranslationTableFormat.h"

namespace pd {

namespace {

/// Whether a problem was already reported at `place` of `file` or inside it.
bool HasProblemAt(const ConfigErrors& errors, const std::string& file, const std::string& place) {
    // A prefix match also finds problems inside the place: "expectedLanguages[1]" matches
    // "expectedLanguages[1].code" but not "expectedLanguages[10]", because the closing bracket is
    // part of the prefix.
    for (const ConfigError& e : errors.all())
        if (e.file == file && e.fieldPath.compare(0, place.size(), place) == 0) return true;
    return false;
}

}  // namespace

const TypeDescription& TranslationConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<TranslationConfig>("TranslationConfig")
            .Field("translationCSV", &TranslationConfig::translationCSV,
                   {[](const std::shared_ptr<TextAsset>& t) -> std::optional<std::string> {
                       if (!t) return "must name the table's text file under the content folder";
                       return std::nullopt;
                   }})
            .Field("expectedLanguages", &TranslationConfig::expectedLanguages)
            .Report([](const TranslationConfig& c, ConfigErrors& errors) {
                if (!c.translationCSV) return;  // the field's own error says why
                const std::string& file = c.translationCSV->path;
                const std::vector<TranslationTableProblem> problems =
                    FindTranslationTableProblems(c.translationCSV->text);
                // Table problems are filed under the text file's path, while the code problems
                // below go under the config asset's own file.
                for (const TranslationTableProblem& p : problems) errors.Add(file, p.Place(), p.problem);
                // The codes are compared only with a table that has no problems, since a faulty
                // header would bring misleading follow-on errors.
                if (!problems.empty()) return;
                // Codes of the start-up choice that the table lacks.
                const std::vector<std::string_view> header =
                    SplitTranslationCells(SplitTranslationLines(c.translationCSV->text).front());
                for (size_t i = 0; i < c.expectedLanguages.size(); ++i) {
                    const std::string entry = "expectedLanguages[" + std::to_string(i) + "]";
                    if (HasProblemAt(errors, c.sourceFile(), entry)) continue;  // not read: nothing to check
                    const std::string& code = c.expectedLanguages[i].code;
                    // The search starts at the second cell because the first heads the key column
                    // and is not a language.
                    if (std::find(header.begin() + 1, header.end(), code) == header.end())
                        errors.Add(c.sourceFile(), entry + ".code",
                                   "\"" + code + "\" is not a language of " + c.translationCSV->name);
                }
            })
            .Build();
    return d;
}

void TranslationConfig::InitializeLanguageDatabase() {
    // Engaged before the early return, so without a text the getters find an empty database and do
    // not build again. A repeated call replaces the old database and ends the life of maps already
    // handed out.
    _languageDatabase.emplace();
    _supportedLanguages.clear();
    if (!translationCSV) return;
    const std::vector<std::string_view> lines = SplitTranslationLines(translationCSV->text);
    // The cells are views into translationCSV's text, which must stay unchanged until they are
    // copied into strings below.
    std::vector<std::vector<std::string_view>> rows;
    rows.reserve(lines.size());
    // Empty lines get a row too, so that lines[l] and rows[l] keep meaning the same line.
    for (std::string_view line : lines) rows.push_back(SplitTranslationCells(line));
    const std::vector<std::string_view>& header = rows.front();
    for (size_t c = 1; c < header.size(); ++c) {
        const std::string code(header[c]);
        if (_languageDatabase->count(code)) continue;  // a repeated code keeps its first column
        LanguageData keys;
        for (size_t l = 1; l < rows.size(); ++l) {
            if (lines[l].empty()) continue;
            const std::vector<std::string_view>& cells = rows[l];
            // emplace leaves an existing key alone, so the first row of a repeated key wins. A row
            // with 2 cells gives empty text for column 2, and the key still exists in that
            // language.
            keys.emplace(std::string(cells[0]), c < cells.size() ? std::string(cells[c]) : std::string());
        }
        _languageDatabase->emplace(code, std::move(keys));
        // Kept beside the map because the map sorts its codes, while this list holds them in
        // header order, without repeats.
        _supportedLanguages.push_back(code);
    }
}

const TranslationConfig::LanguageData& TranslationConfig::GetLanguageData(const std::string& languageKey) {
    if (!_languageDatabase) InitializeLanguageDatabase();
    // Looks up with find, so an unknown code adds no empty language to the database.
    if (auto it = _languageDatabase->find(languageKey); it != _languageDatabase->end()) return it->second;
    if (auto it = _languageDatabase->find(kFallbackLanguageCode); it != _languageDatabase->end()) return it->second;
    // Static, so the returned reference stays valid after the call.
    static const LanguageData kNoTexts;
    return kNoTexts;
}

const std::vector<std::string>& TranslationConfig::GetSupportedLanguages() {
    if (!_languageDatabase) InitializeLanguageDatabase();
    return _supportedLanguages;
}

}  // namespace pd
