// The language of whole-game runs: the device's locale on a first start,
// the stored choice afterwards, the settings' language buttons, and a
// broken translation table refused at start.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

// Every Run in a test names the same prefs.json, so a second Run starts from the language the
// first one stored; a test that wants another first start has to remove that file in between.
class LanguageRunTest : public TempDirTest {
protected:
    /// Runs `script` headless with the locale environment set to `locale`
    /// alone; returns the LanguageChanged codes of the trace, in order.
    std::vector<std::string> Run(const std::string& locale, const std::string& script) {
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale lookup.
        // They are unset so that the machine running the tests cannot decide the language instead
        // of `locale`.
        last = RunPaintDuel({"--headless", "--seed", "1", "--prefs", File("prefs.json"), "--trace", File("trace.jsonl"),
                             "--script", Write("script.txt", script)},
                            _dir, {"-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", "LANG=" + locale});
        std::vector<std::string> codes;
        // The language set at start is reported on this channel too, so the first code is the
        // starting language and the later ones are changes.
        for (const auto& line : ReadTrace(File("trace.jsonl")))
            if (ChannelOf(line) == "TranslationController.LanguageChanged") codes.push_back(line["args"][0]);
        return codes;
    }
    std::string StoredLanguage() {
        std::ifstream in(File("prefs.json"));
        // Parsing without exceptions turns an absent or malformed file into a discarded value,
        // which becomes the empty string below and so fails a comparison instead of throwing.
        const auto prefs = nlohmann::json::parse(in, nullptr, false);
        return prefs.is_discarded() ? "" : prefs["values"]["LANG"].value("string", "");
    }

    // Run returns only the codes; the exit code and output of the latest run stay here for the
    // checks and failure messages.
    RunResult last;
};

TEST_F(LanguageRunTest, AFirstStartSpeaksTheDevicesLanguageAndTheButtonsStepOn) {
    const auto codes = Run("fr_FR.UTF-8",
                           "frames 10\n"
                           "click SettingsOpenButton\n"
                           "wait 0.5\n"
                           "click TranslationNextLanguageButton\n"
                           "frames 2\n"
                           "click TranslationPreviousLanguageButton\n"
                           "frames 2\n"
                           "click TranslationPreviousLanguageButton\n"
                           "frames 2\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // The start gives fr-fr, Next steps to de-de, and the two Previous clicks go back over fr-fr
    // to en-us, which is then the stored choice.
    EXPECT_EQ(codes, (std::vector<std::string>{"fr-fr", "de-de", "fr-fr", "en-us"}));
    EXPECT_EQ(StoredLanguage(), "en-us");
}

TEST_F(LanguageRunTest, TheStoredChoiceWinsOverTheDeviceFromTheSecondStartOn) {
    // Asserted, not just expected: the second start proves nothing unless this one ran in French
    // and stored it.
    ASSERT_EQ(Run("fr_FR.UTF-8", "frames 3\n"), std::vector<std::string>{"fr-fr"}) << last.output;
    EXPECT_EQ(StoredLanguage(), "fr-fr");
    EXPECT_EQ(Run("ru_RU.UTF-8", "frames 3\n"), std::vector<std::string>{"fr-fr"}) << last.output;
}

TEST_F(LanguageRunTest, ADeviceLanguageTheGameDoesNotShipFallsBackToEnUs) {
    for (const char* locale : {"C.UTF-8", "ja_JP.UTF-8"}) {
        // Otherwise the en-us stored for C.UTF-8 would decide the ja_JP run, and its device locale
        // would not be tested.
        std::filesystem::remove(File("prefs.json"));
        EXPECT_EQ(Run(locale, "frames 3\n"), std::vector<std::string>{"en-us"}) << locale << "\n" << last.output;
        EXPECT_EQ(StoredLanguage(), "en-us") << locale;
    }
}

TEST_F(LanguageRunTest, ABrokenTranslationTableStopsTheStartWithEveryProblem) {
    std::filesystem::copy(PD_SOURCE_CONTENT_DIR, File("content"), std::filesystem::copy_options::recursive);
    std::string table;
    {
        std::ifstream in(File("content/translations.csv"), std::ios::binary);
        table.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    table.replace(0, table.find('\n'), table.substr(0, table.find('\n')) + ";fr-fr");  // a second fr-fr column
    table += "\nPLAY;x\n";                                                             // too short, repeated, final LF
    Write("content/translations.csv", table);
    const RunResult r = RunPaintDuel(
        {"--headless", "--frames", "5", "--prefs", File("prefs.json"), "--content", File("content")}, _dir);
    EXPECT_EQ(r.exitCode, 3) << r.output;
    const std::string file = File("content") + "/translations.csv";
    const size_t lines = static_cast<size_t>(std::count(table.begin(), table.end(), '\n')) + 1;
    // All four messages must come from one run, so the table check may not stop at the first
    // problem.
    for (const std::string& m : {
             file + ": line 1, cell 14: the language code \"fr-fr\" is already in cell 3",
             file + ": line " + std::to_string(lines - 1) + ", cell 1: the key \"PLAY\" is already on line",
             file + ": line " + std::to_string(lines - 1) + ", cell 3: missing: the line has 2 cells, the header 14",
             file + ": line " + std::to_string(lines) + ": the table ends with a line feed",
         })
        EXPECT_NE(r.output.find(m), std::string::npos) << "missing: " << m << "\n" << r.output;
    EXPECT_FALSE(std::filesystem::exists(File("prefs.json"))) << "no scene ran";
}

}  // namespace
}  // namespace pd::e2e
