#pragma once
// The text format of the translation table, and its rules.
//
//   KEY;en-us;fr-fr          the header: its first cell is ignored, every
//   PLAY;PLAY;JOUER          further cell is a language code; each data line
//   LANGUAGE_NAME;English;Français   is a key and its text per language
//
// 1. The text is cut into lines at every line feed; every piece is a line,
//    empty ones included (so a final line feed makes an empty last line).
// 2. One carriage return at the end of a line is removed: CR LF reads as LF.
// 3. A line is cut into cells at every semicolon. No quoting, no escaping,
//    no trimming: spaces belong to the cell, and a cell may be empty.
// 4. Cells of a data line beyond the header's last column are ignored.
//
// A table the game accepts also follows these rules; every breach is one
// problem, at a line and a cell (both counted from 1):
// - no empty line (nor, so, a final line feed);
// - every data line has at least as many cells as the header;
// - no key stands on two lines, and no key is empty;
// - no language code stands twice in the header, and none is empty;
// - the languages include "en-us", the fallback of every lookup;
// - the key "LANGUAGE_NAME" is there and names every language;
// - every cell is printable UTF-8 text (no control character, no byte that
//   is not UTF-8).

#include <string>
#include <string_view>
#include <vector>

namespace pd {

/// The lines of `text` by rules 1 and 2, in order; views into `text`.
std::vector<std::string_view> SplitTranslationLines(std::string_view text);
/// The cells of one line by rule 3, in order; views into `line`.
std::vector<std::string_view> SplitTranslationCells(std::string_view line);

struct TranslationTableProblem {
    int line = 0;  ///< 1-based; 0 = the table as a whole
    int cell = 0;  ///< 1-based; 0 = the line as a whole
    std::string problem;

    /// "line 3, cell 2", "line 3", or "" for the whole table.
    std::string Place() const;
};

/// Every breach of the rules above, by line (the whole-table ones last), at
/// most kMaxTranslationTableProblems of them (then one more saying how many
/// were left out). Texts quoted from the table are printable.
std::vector<TranslationTableProblem> FindTranslationTableProblems(std::string_view text);

inline constexpr int kMaxTranslationTableProblems = 50;

/// The fallback language and the key every language names itself with.
inline constexpr const char* kFallbackLanguageCode = "en-us";
inline constexpr const char* kLanguageNameKey = "LANGUAGE_NAME";

}  // namespace pd
