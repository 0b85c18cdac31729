// The translation table: how a text becomes per-language key maps, the
// lazy build, the fallback to "en-us", and the content check that refuses a
// text breaking the format's rules with every problem's line and cell.

#include <gtest/gtest.h>

#include "engine/config/AssetDatabase.h"
#include "engine/config/ResourceLoaders.h"
#include "game/localisation/TranslationTableFormat.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TranslationTables.h"

namespace pd {
namespace {

using Map = TranslationConfig::LanguageData;

// Feeds small semicolon-separated tables to the translation config and checks the three stages
// they pass through. The first group reads tables made in code, where the first query builds one
// key map per language of the header. The second runs the format check on bare text and compares
// its problem lines word for word. The last loads a JSON asset with the table handed in from
// memory, so that problems of the table and of the start-up language list come out as content
// errors. The lookup must cope even with tables that the check refuses.
TEST(TranslationConfigTest, TextsBecomeOneKeyMapPerHeaderLanguage) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> languages;
        // Needs one map for each entry of languages, at the same index. A table with nothing but a
        // header still gives each language a map, an empty one.
        std::vector<Map> maps;  // per language, header order
    } cases[] = {
        {"two languages, one line",
         "ignored;en-us;fr-fr\nPLAY;Play;Jouer",
         {"en-us", "fr-fr"},
         {{{"PLAY", "Play"}}, {{"PLAY", "Jouer"}}}},
        {"CR LF reads as LF",
         "K;en-us;fr-fr\r\nPLAY;Play;Jouer\r\nQUIT;Quit;Quitter",
         {"en-us", "fr-fr"},
         {{{"PLAY", "Play"}, {"QUIT", "Quit"}}, {{"PLAY", "Jouer"}, {"QUIT", "Quitter"}}}},
        {"only one CR is removed, at the end", "K;en-us\nA;x\r\r", {"en-us"}, {{{"A", "x\r"}}}},
        {"the header alone", "K;en-us;de-de", {"en-us", "de-de"}, {{}, {}}},
        {"cells beyond the header are ignored", "K;en-us\nA;a;extra;more", {"en-us"}, {{{"A", "a"}}}},
        {"an empty cell is an empty text", "K;en-us;fr-fr\nA;;b", {"en-us", "fr-fr"}, {{{"A", ""}}, {{"A", "b"}}}},
        {"spaces belong to the cell", "K;en-us\nA ; a \nA;b", {"en-us"}, {{{"A ", " a "}, {"A", "b"}}}},
        {"codes differ by letter case", "K;en-us;EN-US\nA;a;b", {"en-us", "EN-US"}, {{{"A", "a"}}, {{"A", "b"}}}},
    };
    for (const auto& c : cases) {
        auto config = testing::MakeTranslationConfig(c.text);
        EXPECT_EQ(config->GetSupportedLanguages(), c.languages) << c.name;
        for (size_t i = 0; i < c.languages.size(); ++i)
            EXPECT_EQ(config->GetLanguageData(c.languages[i]), c.maps[i]) << c.name << ": " << c.languages[i];
    }
}

TEST(TranslationConfigTest, AnUnknownCodeGetsTheEnUsMapItself) {
    // Here en-us is the second language, so the fallback must be found by its code and not by
    // being first in the header.
    auto config = testing::MakeTranslationConfig("K;fr-fr;en-us\nA;b;a");
    const Map& fallback = config->GetLanguageData("en-us");
    // Compares addresses: an unknown code must give the very same map object, not an equal copy.
    EXPECT_EQ(&config->GetLanguageData("xx-yy"), &fallback);
    EXPECT_EQ(&config->GetLanguageData("EN-US"), &fallback) << "codes are compared exactly";
    EXPECT_EQ(&config->GetLanguageData(""), &fallback);

    auto noFallback = testing::MakeTranslationConfig("K;fr-fr\nA;b");
    EXPECT_TRUE(noFallback->GetLanguageData("de-de").empty()) << "no en-us to fall back on: no texts, no crash";
}

TEST(TranslationConfigTest, TheFirstQueryBuildsTheTableOnceForGood) {
    auto config = testing::MakeTranslationConfig("K;en-us;fr-fr\nA;a;b");
    // Making the config does not build the table; the query below does.
    EXPECT_FALSE(config->built());
    const std::vector<std::string>& languages = config->GetSupportedLanguages();
    EXPECT_TRUE(config->built());
    // The new text has neither en-us nor fr-fr, so a rebuild would show up in both the map and the
    // language list checked below.
    config->translationCSV->text = "K;de-de\nZ;z";  // a second query would see this if it rebuilt
    EXPECT_EQ(config->GetLanguageData("fr-fr"), (Map{{"A", "b"}}));
    // The same address means that the list was not replaced, so references handed out by the first
    // query stay valid.
    EXPECT_EQ(&config->GetSupportedLanguages(), &languages);
    EXPECT_EQ(languages, (std::vector<std::string>{"en-us", "fr-fr"}));
}

TEST(TranslationConfigTest, ATableBreakingTheRulesStillBuildsSafely) {
    // The content check refuses these at start; a table made in code must
    // still not crash the lookup.
    auto config = testing::MakeTranslationConfig("K;en-us;fr-fr;en-us\nA;a\n\nA;x;y\nB;b;c;d\n");
    // The second en-us column is dropped, so each language is listed once, at its first place in
    // the header.
    EXPECT_EQ(config->GetSupportedLanguages(), (std::vector<std::string>{"en-us", "fr-fr"}));
    // The first of two equals wins twice here: "A" keeps "a" from its first line and not the later
    // "x", and "B" keeps "b" and not the "d" under the repeated en-us column. The empty lines add
    // no key.
    EXPECT_EQ(config->GetLanguageData("en-us"), (Map{{"A", "a"}, {"B", "b"}}));
    // The line "A;a" has no cell for fr-fr, which gives an empty text; the later "A;x;y" does not
    // fill it in.
    EXPECT_EQ(config->GetLanguageData("fr-fr"), (Map{{"A", ""}, {"B", "c"}}));
}

/// The problems of `text`, as "place: problem" lines.
std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> out;
    // Problems that concern the table as a whole have an empty place, so their lines begin with ":
    // ".
    for (const auto& p : FindTranslationTableProblems(text)) out.push_back(p.Place() + ": " + p.problem);
    return out;
}

TEST(TranslationTableFormatTest, EveryBreachOfTheRulesNamesItsLineAndCell) {
    const std::string ok = "K;en-us;fr-fr\nLANGUAGE_NAME;English;Français\n";
    struct Case {
        const char* name;
        std::string text;
        // The exact list in the exact order: by line, with the missing LANGUAGE_NAME last as it
        // belongs to no line. A short line is reported once, at its first missing cell, even if
        // several are missing: "A" under three header cells names cell 2 only. A repeated key
        // points back to the line where it first stood.
        std::vector<std::string> problems;
    } cases[] = {
        {"a valid table", ok + "A;a;b", {}},
        {"CR LF line ends", "K;en-us\r\nLANGUAGE_NAME;English\r\nA;a", {}},
        {"a final line feed", ok + "A;a;b\n", {"line 4: the table ends with a line feed: the line after it is empty"}},
        {"a final CR LF",
         "K;en-us\r\nLANGUAGE_NAME;English\r\n",
         {"line 3: the table ends with a line feed: the line after it is empty"}},
        {"an empty line", ok + "\nA;a;b", {"line 3: the line is empty: every data line holds a key and its texts"}},
        {"too few cells",
         ok + "A;a",
         {"line 3, cell 3: missing: the line has 2 cells, the header 3 (a key and 2 languages)"}},
        {"only a key",
         ok + "A",
         {"line 3, cell 2: missing: the line has 1 cell, the header 3 (a key and 2 languages)"}},
        {"a repeated key", ok + "A;a;b\nB;c;d\nA;e;f", {"line 5, cell 1: the key \"A\" is already on line 3"}},
        {"an empty key", ok + ";a;b", {"line 3, cell 1: the key is empty"}},
        {"a repeated language code",
         "K;en-us;fr-fr;en-us\nLANGUAGE_NAME;English;Français;English",
         {"line 1, cell 4: the language code \"en-us\" is already in cell 2"}},
        {"an empty language code", "K;en-us;\nLANGUAGE_NAME;English;x", {"line 1, cell 3: the language code is empty"}},
        {"no en-us",
         "K;en-gb;fr-fr\nLANGUAGE_NAME;English;Français",
         {"line 1: no language \"en-us\" in the header: it is the fallback of every lookup"}},
        {"no LANGUAGE_NAME",
         "K;en-us\nA;a",
         {": no key \"LANGUAGE_NAME\": each language's own name, shown by the settings' language row"}},
        {"a language without a name",
         "K;en-us;fr-fr\nLANGUAGE_NAME;English;",
         {"line 2, cell 3: the language \"fr-fr\" has no name"}},
        {"a control character",
         ok + "A;a\tb;c",
         {"line 3, cell 2: holds a control character or a byte that is not UTF-8: \"a\\x09b\""}},
        {"bytes that are not UTF-8",
         ok + "A;a;caf\xe9",
         {"line 3, cell 3: holds a control character or a byte that is not UTF-8: \"caf\\xe9\""}},
        {"an empty text",
         "",
         {"line 1: the header line is empty: it names the languages, one a cell from cell 2 on",
          "line 1: no language \"en-us\" in the header: it is the fallback of every lookup",
          ": no key \"LANGUAGE_NAME\": each language's own name, shown by the settings' language row"}},
        {"every problem of the file, in line order",
         "K;en-us;en-us\nA;a\nA;b;c\n",
         {"line 1, cell 3: the language code \"en-us\" is already in cell 2",
          "line 2, cell 3: missing: the line has 2 cells, the header 3 (a key and 2 languages)",
          "line 3, cell 1: the key \"A\" is already on line 2",
          "line 4: the table ends with a line feed: the line after it is empty",
          ": no key \"LANGUAGE_NAME\": each language's own name, shown by the settings' language row"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Problems(c.text), c.problems) << c.name;
}

TEST(TranslationTableFormatTest, AFloodOfProblemsIsCutShort) {
    // Header and name line are valid and no line feed ends the text, so all problems come from the
    // lines added below.
    std::string text = "K;en-us\nLANGUAGE_NAME;English";
    for (int i = 0; i < 80; ++i) text += "\nA";
    const auto problems = FindTranslationTableProblems(text);
    // The extra entry is the closing line that says how many were left out. With 159 problems and
    // 109 of them unlisted, 50 are listed.
    ASSERT_EQ(problems.size(), static_cast<size_t>(kMaxTranslationTableProblems) + 1);
    // 80 short lines, 79 of them repeat the key: 159 problems in all.
    EXPECT_EQ(problems.back().problem, "and 109 more problems not listed");
}

// Takes a config through loading, fixups and validation, with a table text from memory. The errors
// gather in one member across calls to Load, so a second Load in a test gives a clean list only if
// the first had no errors.
class TranslationContentTest : public ::testing::Test {
protected:
    /// Loads a TranslationConfig file naming `csv` (a stand-in text resource).
    bool Load(const std::string& json, const std::string& csv) {
        ResourceLoaders resources;
        // Whatever path the JSON names, the loader returns the given text. No file of that name
        // needs to exist, hence no file check.
        resources.Register<TextAsset>(
            [csv](const std::string& path, std::string*) {
                auto t = std::make_shared<TextAsset>();
                // The name is used in errors about the start-up list ("not a language of
                // translations.csv"), while the path below it appears in errors about the table
                // itself.
                t->name = "translations.csv";
                t->path = path;
                t->text = csv;
                return t;
            },
            ResourceLoaders::FileCheck::None);
        resources.SetContentDir("content");
        ConfigTypeRegistry types;
        types.Register<TranslationConfig>();
        std::vector<std::function<void()>> fixups;
        AssetDatabase::Services services{&types, nullptr, &resources};
        ConfigAsset* a = db.LoadText("content/config/TranslationConfig.json", json, services, errors, fixups);
        // LoadText leaves some steps to be done later; they must run before Validate, which looks
        // at the finished asset.
        for (auto& f : fixups) f();
        // If no asset could be made there is nothing to validate, and the errors already gathered
        // say why.
        if (a) AssetDatabase::Validate(*a, errors);
        // Looks at all errors so far, not just at those of this call.
        return errors.empty();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& e : errors.all()) out.push_back(e.ToString());
        return out;
    }

    testing::SceneFixture fixture;  // captures the log
    AssetDatabase db;
    ConfigErrors errors;
};

TEST_F(TranslationContentTest, ABrokenTableIsAContentErrorNamingTheTableFile) {
    EXPECT_FALSE(Load(R"({"type": "TranslationConfig", "translationCSV": "translations.csv"})",
                      "K;en-us;fr-fr\nLANGUAGE_NAME;English\nA;a;b\nA;c;d"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "content/translations.csv: line 2, cell 3: missing: the line has 2 cells, the header 3 "
                              "(a key and 2 languages)",
                              "content/translations.csv: line 4, cell 1: the key \"A\" is already on line 3"}));
}

TEST_F(TranslationContentTest, TheStartUpChoiceIsReadAndChecked) {
    const std::string csv = "K;en-us;fr-fr\nLANGUAGE_NAME;English;Français";
    // Device language names match in any letter case, so "german" is read as German. Two devices'
    // languages may lead to any codes of the table, here German to en-us.
    ASSERT_TRUE(Load(R"({"type": "TranslationConfig", "translationCSV": "translations.csv",
                        "expectedLanguages": [{"language": "French", "code": "fr-fr"}, {"language": "german", "code": "en-us"}]})",
                     csv))
        << ::testing::PrintToString(Messages());
    auto* config = db.Find<TranslationConfig>("TranslationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->expectedLanguages,
              (std::vector<LanguageCodeEntry>{{SystemLanguage::French, "fr-fr"}, {SystemLanguage::German, "en-us"}}));
    // Validation reads the raw text for its check, so a loaded config still starts out unbuilt.
    EXPECT_FALSE(config->built()) << "loading checks the text but leaves the build to the first query";

    // Empties the database before the next load; the config pointer found above is not used after
    // this. The error list needs no clearing, because the first load had to succeed.
    db.Clear();
    // Each entry is wrong in another way: an unknown device language, three faults in one entry, a
    // bare string in place of an object, and a well-formed entry whose code is not in the table.
    EXPECT_FALSE(Load(R"({"type": "TranslationConfig", "name": "T2", "translationCSV": "translations.csv",
                         "expectedLanguages": [{"language": "Klingon", "code": "fr-fr"}, {"code": 3, "extra": 1},
                                               "fr-fr", {"language": "Greek", "code": "el-gr"}]})",
                      csv));
    const std::string f = "content/config/TranslationConfig.json: ";
    // One bad entry does not stop the reading of the next, and the check against the table still
    // runs for the last one. The messages follow the order of the entries, and entry 1 yields
    // three of them.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              f + "expectedLanguages[0].language: expected a member name, got \"Klingon\"",
                              f + "expectedLanguages[1].language: missing",
                              f + "expectedLanguages[1].code: expected a string, got an integer",
                              f + "expectedLanguages[1].extra: unknown key of LanguageCodeEntry (language, code)",
                              f + "expectedLanguages[2]: expected {\"language\": <device language>, \"code\": "
                                  "<language code>}, got a string",
                              f + "expectedLanguages[3].code: \"el-gr\" is not a language of translations.csv",
                          }));
}

TEST_F(TranslationContentTest, ACodeOfTheStartUpChoiceMustBeALanguageOfTheTable) {
    // The language and the table are both valid by themselves; just the link between them is
    // broken, so exactly one error is expected.
    EXPECT_FALSE(Load(R"({"type": "TranslationConfig", "translationCSV": "translations.csv",
                         "expectedLanguages": [{"language": "Greek", "code": "el-gr"}]})",
                      "K;en-us\nLANGUAGE_NAME;English"));
    // Reported under the config's JSON, because the wrong code stands there and not in the table.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"content/config/TranslationConfig.json: expectedLanguages[0].code: "
                                                    "\"el-gr\" is not a language of translations.csv"}));
}

TEST_F(TranslationContentTest, TheTableFileIsRequired) {
    // Names no table, so the empty text passed here is never asked for.
    EXPECT_FALSE(Load(R"({"type": "TranslationConfig"})", ""));
    // A single message: an empty table would have brought three format problems of its own, but
    // with no table named the format check adds nothing.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"content/config/TranslationConfig.json: translationCSV: must name "
                                                    "the table's text file under the content folder"}));
}

}  // namespace
}  // namespace pd
