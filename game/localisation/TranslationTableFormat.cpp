/*
 * Cuts a translation table into lines and cells and checks it against the format's rules.
 * FindTranslationTableProblems reads the header first, since the data lines are measured against
 * its cell count, then walks the data lines and collects what it finds in a ProblemList that caps
 * the result. Lines, cells and the keys of both maps are views into the caller's text, which must
 * stay alive and unchanged during the check; the problems returned own their strings.
 */
#include "game/localisation/TranslationTableFormat.h"

#include <unordered_map>

#include "engine/text/PrintableText.h"

namespace pd {

namespace {

// Gives one piece more than there are separators, so the result is never empty: "" gives one empty
// piece, and "a;;b" gives "a", "" and "b". The checks below rely on this when they read element 0
// without a test.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class ProblemList {
public:
    void Add(int line, int cell, std::string problem) {
        if (_problems.size() < static_cast<size_t>(kMaxTranslationTableProblems))
            _problems.push_back({line, cell, std::move(problem)});
        else
            ++_leftOut;
    }
    // Call it once, at the end, because it moves the list out. After 53 calls of Add the result
    // has 51 entries: the first 50 problems and "and 3 more problems not listed".
    std::vector<TranslationTableProblem> Take() {
        if (_leftOut > 0)
            _problems.push_back({0, 0, "and " + Count(_leftOut, "more problem", "more problems") + " not listed"});
        return std::move(_problems);
    }

private:
    std::vector<TranslationTableProblem> _problems;
    size_t _leftOut = 0;
};

// A cell passes when PrintableText gives it back unchanged, so what counts as printable is decided
// there.
void CheckPrintable(std::string_view cell, int line, int column, ProblemList& problems) {
    if (PrintableText(cell) != cell)
        problems.Add(line, column, "holds a control character or a byte that is not UTF-8: " + QuotedText(cell));
}

}  // namespace

std::vector<std::string_view> SplitTranslationLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // The empty test must come first, as back() on an empty view is undefined. "a\r\r" keeps one
    // carriage return, and a line of just "\r" becomes empty.
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return lines;
}

std::vector<std::string_view> SplitTranslationCells(std::string_view line) { return Split(line, ';'); }

std::string TranslationTableProblem::Place() const {
    if (line <= 0) return "";
    std::string place = "line " + std::to_string(line);
    if (cell > 0) place += ", cell " + std::to_string(cell);
    return place;
}

std::vector<TranslationTableProblem> FindTranslationTableProblems(std::string_view text) {
    ProblemList problems;
    const std::vector<std::string_view> lines = SplitTranslationLines(text);
    const size_t lastLine = lines.size();

    // The header: language codes from cell 2 on.
    const std::vector<std::string_view> header = SplitTranslationCells(lines[0]);
    // Counts the ignored first cell too: "KEY;en-us;fr-fr" gives 3 columns for 2 languages.
    const size_t columns = header.size();
    std::unordered_map<std::string_view, size_t> codeCell;
    bool hasFallback = false;
    // An empty header still splits into one cell, so the loop below does not run and the missing
    // fallback is reported as well.
    if (lines[0].empty())
        problems.Add(1, 0, "the header line is empty: it names the languages, one a cell from cell 2 on");
    for (size_t c = 1; c < columns; ++c) {
        const std::string_view code = header[c];
        const int cell = static_cast<int>(c + 1);
        if (code.empty()) {
            problems.Add(1, cell, "the language code is empty");
            continue;
        }
        CheckPrintable(code, 1, cell, problems);
        // emplace leaves an existing entry alone, so a third copy of a code is also reported
        // against the cell of the first.
        if (auto [it, added] = codeCell.emplace(code, c + 1); !added)
            problems.Add(1, cell,
                         "the language code " + QuotedText(code) + " is already in cell " + std::to_string(it->second));
        if (code == kFallbackLanguageCode) hasFallback = true;
    }
    if (!hasFallback)
        problems.Add(1, 0,
                     std::string("no language \"") + kFallbackLanguageCode +
                         "\" in the header: it is the fallback of every lookup");

    // The data lines.
    std::unordered_map<std::string_view, size_t> keyLine;
    bool hasLanguageName = false;
    for (size_t l = 1; l < lastLine; ++l) {
        const int line = static_cast<int>(l + 1);
        // For "KEY;en-us\n" there are two lines, and the empty one at l = 1 is the last, so the
        // message names the final line feed instead of a gap in the table.
        if (lines[l].empty()) {
            problems.Add(line, 0,
                         l + 1 == lastLine ? "the table ends with a line feed: the line after it is empty"
                                           : "the line is empty: every data line holds a key and its texts");
            continue;
        }
        const std::vector<std::string_view> cells = SplitTranslationCells(lines[l]);
        const std::string_view key = cells[0];
        // Empty keys stay out of keyLine: two of them give two "empty" problems and no duplicate.
        if (key.empty()) {
            problems.Add(line, 1, "the key is empty");
        } else {
            CheckPrintable(key, line, 1, problems);
            if (auto [it, added] = keyLine.emplace(key, l + 1); !added)
                problems.Add(line, 1,
                             "the key " + QuotedText(key) + " is already on line " + std::to_string(it->second));
        }
        // One problem per short line, placed at the first missing cell: under a 3-cell header,
        // "PLAY;PLAY" has 2 cells and is reported at cell 3.
        if (cells.size() < columns)
            problems.Add(line, static_cast<int>(cells.size() + 1),
                         "missing: the line has " + Count(cells.size(), "cell", "cells") + ", the header " +
                             std::to_string(columns) + " (a key and " + Count(columns - 1, "language", "languages") +
                             ")");
        const bool isLanguageName = key == kLanguageNameKey;
        hasLanguageName = hasLanguageName || isLanguageName;
        // Starts after the key, which is checked above. The smaller of the two counts skips
        // surplus cells and keeps both cells[c] and header[c] in range.
        for (size_t c = 1; c < std::min(cells.size(), columns); ++c) {
            CheckPrintable(cells[c], line, static_cast<int>(c + 1), problems);
            if (isLanguageName && cells[c].empty())
                problems.Add(line, static_cast<int>(c + 1), "the language " + QuotedText(header[c]) + " has no name");
        }
    }
    // Known only after the last data line. A LANGUAGE_NAME line with missing or empty cells still
    // counts as present, since those have problems of their own.
    if (!hasLanguageName)
        problems.Add(0, 0,
                     std::string("no key \"") + kLanguageNameKey +
                         "\": each language's own name, shown by the settings' language row");
    return problems.Take();
}

}  // namespace pd
