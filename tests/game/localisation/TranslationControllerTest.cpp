// The language controller: the start-up choice, stepping through the
// languages with wrap-around, what a code the table lacks does, the lookup,
// and the labels and buttons that follow the language.

#include <gtest/gtest.h>

#include <climits>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/localisation/Translatable3DLabel.h"
#include "game/localisation/TranslatableUILabel.h"
#include "game/localisation/TranslationCurrentLanguageLabel.h"
#include "game/localisation/TranslationNextLanguageButton.h"
#include "game/localisation/TranslationPreviousLanguageButton.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TranslationTables.h"

namespace pd {
namespace {

// Runs the language controller in small scenes over a table with one column per language and one
// row per text. The usual path is the same throughout: device language, stored choice and
// listeners are put in place, the scene goes live, and the first tick picks a language. The pick
// raises LanguageChanged with the code, is written to the "LANG" preference, and the labels
// rewrite themselves from the table. The header's column order is the order the next and previous
// buttons step through, here en-us, fr-fr, de-de.
const std::string kTable =
    "KEY;en-us;fr-fr;de-de\n"
    "LANGUAGE_NAME;English;Français;Deutsch\n"
    "PLAY;Play;Jouer;Spielen\n"
    "EMPTY;;;";

// Start fills the pointers, which are null before it; the objects behind them belong to the scene.
// The fixture itself owns the config, so the config lasts as long as the test.
class TranslationControllerTest : public ::testing::Test {
protected:
    // The device language is set through a static call and would carry over into the next test.
    // TearDown also runs after a failed ASSERT, so the reset is not skipped.
    void TearDown() override { Application::Reset(); }

    /// A scene with a controller over `table`, a UI label of code `code` and
    /// the current-language label, on a device speaking `device`; the
    /// first frame runs unless `run` is false.
    void Start(std::vector<LanguageCodeEntry> expected = {}, SystemLanguage device = SystemLanguage::Unknown,
               const std::string& table = kTable, bool run = true) {
        // This has to come before the first frame, because the first tick reads the device
        // language when nothing usable is stored.
        Application::SetSystemLanguage(device);
        config = testing::MakeTranslationConfig(table, std::move(expected));
        controller = &testing::AddTranslationController(fixture.scene(), *config);
        GameObject& label = fixture.scene().CreateObject("PlayLabel");
        playText = &label.AddComponent<TextLabel>();
        // A text found in no column of the table, so a label nobody has translated can be told
        // from a translated one.
        playText->text = "authored";
        label.AddComponent<TranslatableUILabel>().translationCode = "PLAY";
        GameObject& name = fixture.scene().CreateObject("LanguageName");
        nameText = &name.AddComponent<TextLabel>();
        name.AddComponent<TranslationCurrentLanguageLabel>();
        // Watching starts before the scene goes live, so the start-up choice is recorded as the
        // first event. Tests that count later changes clear it first.
        watch.Watch(TranslationController::LanguageChanged);
        fixture.GoLive();
        if (run) fixture.StepFrames(1);
    }

    // The scene starts out not live, which leaves a test time to write preferences before Start
    // and lets Start add its objects before the first tick.
    testing::SceneFixture fixture{/*live=*/false};
    testing::ChannelWatcher watch;
    std::unique_ptr<TranslationConfig> config;
    TranslationController* controller = nullptr;
    TextLabel* playText = nullptr;
    TextLabel* nameText = nullptr;
};

TEST(TranslationStartUpTest, TheStoredChoiceElseTheFirstEntryForTheDeviceElseEnUs) {
    struct Case {
        const char* name;
        // With nullopt "LANG" is not written at all, so the case starts like a first launch.
        std::optional<std::string> stored;
        std::vector<LanguageCodeEntry> expected;
        SystemLanguage device;
        std::string chosen;
    } cases[] = {
        {"device language listed", std::nullopt, {{SystemLanguage::French, "fr-fr"}}, SystemLanguage::French, "fr-fr"},
        {"listed twice: the first entry wins",
         std::nullopt,
         {{SystemLanguage::German, "de-de"}, {SystemLanguage::French, "fr-fr"}, {SystemLanguage::French, "de-de"}},
         SystemLanguage::French,
         "fr-fr"},
        {"not listed: en-us", std::nullopt, {{SystemLanguage::French, "fr-fr"}}, SystemLanguage::Greek, "en-us"},
        {"unknown device: en-us", std::nullopt, {{SystemLanguage::French, "fr-fr"}}, SystemLanguage::Unknown, "en-us"},
        {"a stored choice wins",
         std::string("de-de"),
         {{SystemLanguage::French, "fr-fr"}},
         SystemLanguage::French,
         "de-de"},
    };
    // Each case builds its own scene fixture and watcher, so the choice one case stores is not
    // meant to reach the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SceneFixture f{/*live=*/false};
        testing::ChannelWatcher w;
        // Stored before GoLive, since the first tick is where the stored code is weighed against
        // the device language.
        if (c.stored) f.prefs().SetString("LANG", *c.stored);
        Application::SetSystemLanguage(c.device);
        auto table = testing::MakeTranslationConfig(kTable, c.expected);
        testing::AddTranslationController(f.scene(), *table);
        w.Watch(TranslationController::LanguageChanged);
        f.GoLive();
        // The second frame is there to catch a repeated choice: the whole event list is compared,
        // so one more raise would fail the case.
        f.StepFrames(2);
        EXPECT_EQ(w.events, std::vector<std::string>{"TranslationController.LanguageChanged [\"" + c.chosen + "\"]"});
        // A choice made from the device is stored too, so the next start would find it as a stored
        // choice.
        EXPECT_EQ(f.prefs().GetString("LANG"), c.chosen);
    }
    // This is a plain TEST without the fixture's TearDown, so it resets the device language
    // itself. The checks above are EXPECTs, which do not leave the function on failure.
    Application::Reset();
}

TEST_F(TranslationControllerTest, LabelsFollowEveryChange) {
    Start({{SystemLanguage::French, "fr-fr"}}, SystemLanguage::French);
    EXPECT_EQ(playText->text, "Jouer");
    EXPECT_EQ(nameText->text, "Français");
    // No frame is stepped before the checks below: the change reaches the labels and the
    // preference inside this call.
    controller->ChangeLanguage("de-de");
    EXPECT_EQ(playText->text, "Spielen");
    EXPECT_EQ(nameText->text, "Deutsch");
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "de-de");
}

TEST_F(TranslationControllerTest, NextAndPreviousWrapAround) {
    Start();
    ASSERT_EQ(controller->currentLanguageId(), "en-us");
    // Drops the start-up event, so the list below begins with the change to fr-fr.
    watch.Clear();
    controller->ChangeLanguage("fr-fr");
    TranslationNextLanguageButton::RequestNextLanguage.Raise();          // fr → de
    TranslationNextLanguageButton::RequestNextLanguage.Raise();          // de → en (wraps)
    TranslationPreviousLanguageButton::RequestPreviousLanguage.Raise();  // en → de (wraps)
    TranslationPreviousLanguageButton::RequestPreviousLanguage.Raise();  // de → fr
    EXPECT_EQ(watch.events, (std::vector<std::string>{
                                "TranslationController.LanguageChanged [\"fr-fr\"]",
                                "TranslationController.LanguageChanged [\"de-de\"]",
                                "TranslationController.LanguageChanged [\"en-us\"]",
                                "TranslationController.LanguageChanged [\"de-de\"]",
                                "TranslationController.LanguageChanged [\"fr-fr\"]",
                            }));
    // Two steps forward and two back from fr-fr cancel out, and the preference has followed each
    // step to the end.
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "fr-fr");
}

TEST_F(TranslationControllerTest, WithASingleLanguageBothButtonsReapplyIt) {
    // With one column the next and the previous language are both the current one, so the
    // wrap-around lands on en-us again.
    Start({}, SystemLanguage::Unknown, "KEY;en-us\nLANGUAGE_NAME;English");
    watch.Clear();
    // Start has already stored en-us. Deleting the key means that finding it again proves a new
    // write rather than the old value.
    fixture.prefs().DeleteKey("LANG");
    controller->ChangeLanguageToNext();
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "en-us") << "written again";
    controller->ChangeLanguageToPrevious();
    // Reapplying the same language still raises the event, once per call; there is no check that
    // drops a change to the current code.
    EXPECT_EQ(watch.events, (std::vector<std::string>{"TranslationController.LanguageChanged [\"en-us\"]",
                                                      "TranslationController.LanguageChanged [\"en-us\"]"}));
}

TEST_F(TranslationControllerTest, AStoredCodeTheTableLacksShowsEnUsAndTheButtonsDoNothing) {
    // Stored before Start so that the first tick finds it. The table has no it-it column, and the
    // device's French must not replace the stored code.
    fixture.prefs().SetString("LANG", "it-it");
    Start({{SystemLanguage::French, "fr-fr"}}, SystemLanguage::French);
    // The event carries the code that was asked for, not the en-us fallback that the labels show.
    EXPECT_EQ(watch.events, std::vector<std::string>{"TranslationController.LanguageChanged [\"it-it\"]"});
    EXPECT_EQ(controller->currentLanguageId(), "it-it");
    // The texts fall back to the en-us column, not to the device's fr-fr, although French is
    // listed.
    EXPECT_EQ(playText->text, "Play");
    EXPECT_EQ(nameText->text, "English");
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "it-it") << "the code asked for is kept";
    // Stepping needs the current code's place among the columns, and it-it has none. Neither call
    // raises an event or overwrites the stored code, so the count stays at the one start-up event.
    controller->ChangeLanguageToNext();
    controller->ChangeLanguageToPrevious();
    EXPECT_EQ(watch.events.size(), 1u);
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "it-it");
}

TEST_F(TranslationControllerTest, AStoredValueThatIsNoCodeChoosesByTheDevice) {
    // The key exists but holds an integer. This is treated as no choice: one warning is logged,
    // the device entry decides, and the string "de-de" replaces the number.
    fixture.prefs().SetInt("LANG", 3);
    Start({{SystemLanguage::German, "de-de"}}, SystemLanguage::German);
    EXPECT_EQ(controller->currentLanguageId(), "de-de");
    EXPECT_EQ(fixture.prefs().GetString("LANG"), "de-de");
    EXPECT_EQ(fixture.log().Count(LogLevel::Warning, "the stored \"LANG\" is not a language code"), 1);
}

TEST_F(TranslationControllerTest, TheLookupShowsAMissingKeyAsItselfAndAnEmptyTextAsEmpty) {
    Start({{SystemLanguage::French, "fr-fr"}}, SystemLanguage::French);
    EXPECT_EQ(TranslationController::GetTranslatedString("PLAY"), "Jouer");
    EXPECT_EQ(TranslationController::GetTranslatedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
    // An empty cell under a known key gives an empty text, while an unknown key comes back as
    // itself, so the two cases stay apart.
    EXPECT_EQ(TranslationController::GetTranslatedString("EMPTY"), "");
    EXPECT_EQ(TranslationController::GetTranslatedString("play"), "play") << "keys are compared exactly";
}

/// Looks a text up in its first tick, before the controller's.
class EarlyReader : public Component {
    PD_COMPONENT(EarlyReader)
public:
    std::string read;

protected:
    // No language is loaded at this point, so the lookup itself has to make the choice before it
    // can answer.
    void OnStart() override { read = TranslationController::GetTranslatedString("PLAY"); }
};

TEST_F(TranslationControllerTest, ALookupBeforeTheFirstTickMakesTheChoiceThen) {
    Application::SetSystemLanguage(SystemLanguage::French);
    config = testing::MakeTranslationConfig(kTable, {{SystemLanguage::French, "fr-fr"}});
    // The reader and the 3D label are created before the controller so that their first ticks come
    // ahead of its own. Start adds the controller first, which is why this test builds its scene
    // by hand.
    auto& reader = fixture.scene().CreateObject("Reader").AddComponent<EarlyReader>();
    GameObject& label = fixture.scene().CreateObject("Label3D");
    auto& text3d = label.AddComponent<TextLabel>();
    text3d.worldSpace = true;
    auto& label3d = label.AddComponent<Translatable3DLabel>();
    label3d.translationCode = "PLAY";
    label3d.updateOnStart = true;
    controller = &testing::AddTranslationController(fixture.scene(), *config);
    watch.Watch(TranslationController::LanguageChanged);
    fixture.GoLive();
    EXPECT_FALSE(controller->languageLoaded()) << "attaching chooses nothing";
    fixture.StepFrames(3);
    EXPECT_EQ(reader.read, "Jouer");
    EXPECT_EQ(text3d.text, "Jouer");
    // The choice made during the early lookup raises the event, and the two later lookups and
    // ticks leave it at one.
    EXPECT_EQ(watch.events, std::vector<std::string>{"TranslationController.LanguageChanged [\"fr-fr\"]"})
        << "the controller's own first tick makes no second choice";
}

TEST_F(TranslationControllerTest, ALabelAttachedLaterKeepsItsTextUntilTheNextChange) {
    Start();
    GameObject& late = fixture.scene().CreateObject("Late");
    auto& text = late.AddComponent<TextLabel>();
    text.text = "authored";
    // Added after the start-up event has gone out. The channel does not replay it, so this label
    // has nothing to react to yet.
    late.AddComponent<TranslatableUILabel>().translationCode = "PLAY";
    GameObject& late3d = fixture.scene().CreateObject("Late3D");
    auto& text3d = late3d.AddComponent<TextLabel>();
    auto& label3d = late3d.AddComponent<Translatable3DLabel>();
    label3d.translationCode = "PLAY";
    label3d.updateOnStart = true;
    fixture.StepFrames(1);
    EXPECT_EQ(text.text, "authored");
    EXPECT_EQ(text3d.text, "Play") << "updateOnStart looks it up before its first tick";
    // The next change reaches the late label at once, without another frame.
    controller->ChangeLanguage("de-de");
    EXPECT_EQ(text.text, "Spielen");
}

TEST_F(TranslationControllerTest, TheButtonsRaiseTheirRequests) {
    Start();
    GameObject& next = fixture.scene().CreateObject("TranslationNextLanguageButton");
    auto& nextButton = next.AddComponent<Button>();
    next.AddComponent<TranslationNextLanguageButton>();
    GameObject& previous = fixture.scene().CreateObject("TranslationPreviousLanguageButton");
    auto& previousButton = previous.AddComponent<Button>();
    previous.AddComponent<TranslationPreviousLanguageButton>();
    // No frame runs between adding the components and this click, so the request must already be
    // hooked up to the button when it is attached.
    nextButton.Invoke();
    EXPECT_EQ(controller->currentLanguageId(), "fr-fr");
    previousButton.Invoke();
    // From fr-fr the first click goes back to en-us and the second wraps round to the last column,
    // de-de.
    previousButton.Invoke();
    EXPECT_EQ(controller->currentLanguageId(), "de-de");
}

TEST_F(TranslationControllerTest, WithoutAControllerEveryCodeShowsAsItIs) {
    Start();
    EXPECT_EQ(TranslationController::instance(), controller);
    // Unloading takes the controller away and clears the static instance. The pointer kept by the
    // fixture is compared before this and not used afterwards.
    fixture.scene().Unload();
    EXPECT_EQ(TranslationController::instance(), nullptr);
    // Without a table the lookup follows the rule for a missing key and returns the code itself.
    EXPECT_EQ(TranslationController::GetTranslatedString("PLAY"), "PLAY");
}

}  // namespace
}  // namespace pd
