// The stage HUD widgets: the stage number labels and their prefix, the
// result text, the tutorial hint's one stage, the progress bar's snap and
// glide, the next-stage highlight, and the confetti's bursts after a win.

#include <gtest/gtest.h>

#include <climits>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/CurrentStageLabel.h"
#include "game/stages/NextStageLabel.h"
#include "game/stages/NextStageLabelBackground.h"
#include "game/stages/SkipStageButtonChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StageFinishedConfettiController.h"
#include "game/stages/StageProgressBar.h"
#include "game/stages/StageResultLabel.h"
#include "game/stages/StagesController.h"
#include "game/stages/UITutorialLabel.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TranslationTables.h"

namespace pd {
namespace {

// One row per key, with a column per language code from the header row. NO_KEY is left out on
// purpose, as a case below needs a code that the table lacks.
const std::string kTable =
    "KEY;en-us;fr-fr\n"
    "LANGUAGE_NAME;English;Français\n"
    "LEVEL;Level;Niveau\n"
    "WIN;You win!;Gagné !\n"
    "LOSE;Try again;Réessayez";

/// A component with a text label on its own object.
template <class T>
T& Labelled(Scene& scene, const std::string& name, TextLabel** text) {
    // The text label goes on first, so it is already there when the component under test is added
    // to the same object. The caller gets the component back and the label through the pointer.
    GameObject& o = scene.CreateObject(name);
    *text = &o.AddComponent<TextLabel>();
    return o.AddComponent<T>();
}

TEST(StageNumberLabelTest, ShowsTheStageOneBasedAfterItsPrefix) {
    // Both labels receive the zero-based index and count from one: index 3 shows 4 on the current
    // label and 5 on the next. An empty code falls back to the literal "Level", and an unknown
    // code is shown as it stands. For INT_MAX the expected texts lie beyond the range of a 32-bit
    // int, so the addition has to be done in a wider type.
    struct Case {
        const char* name;
        std::string language;  // stored "LANG"
        bool addPrefix;
        std::string prefixCode;
        int index;
        std::string current, next;  // after the spawn, after the start
    } cases[] = {
        {"no prefix code", "en-us", true, "", 0, "Level 1", "Level 2"},
        {"a translated prefix", "fr-fr", true, "LEVEL", 3, "Niveau 4", "Niveau 5"},
        {"a prefix code the table lacks", "fr-fr", true, "NO_KEY", 0, "NO_KEY 1", "NO_KEY 2"},
        {"prefix off", "fr-fr", false, "LEVEL", 3, "4", "5"},
        {"the largest stage number", "en-us", false, "", INT_MAX, "2147483648", "2147483649"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a scene of its own, so neither the stored language nor a text from the
        // case before can leak in.
        testing::SceneFixture f{/*live=*/false};
        f.prefs().SetString("LANG", c.language);
        auto table = testing::MakeTranslationConfig(kTable);
        testing::AddTranslationController(f.scene(), *table);
        TextLabel *currentText = nullptr, *nextText = nullptr;
        auto& current = Labelled<CurrentStageLabel>(f.scene(), "Current", &currentText);
        auto& next = Labelled<NextStageLabel>(f.scene(), "Next", &nextText);
        // Both labels are set up through their shared base class, before the scene goes live, so
        // their first text already uses these settings.
        for (StageNumberLabel* l : {static_cast<StageNumberLabel*>(&current), static_cast<StageNumberLabel*>(&next)}) {
            l->addPrefix = c.addPrefix;
            l->prefixTranslationCode = c.prefixCode;
        }
        f.GoLive();
        StageConfig stage;
        // The spawn feeds the current label, and its text is checked before the start event is
        // raised. The next label is read only after that start event.
        StagesController::RequestStageSpawn.Raise(c.index, &stage);
        EXPECT_EQ(currentText->text, c.current);
        StagesController::StageStarted.Raise(c.index);
        EXPECT_EQ(nextText->text, c.next);
    }
}

TEST(StageNumberLabelTest, ALanguageChangeShowsTheStoredIndexInTheNewLanguage) {
    testing::SceneFixture f{/*live=*/false};
    auto table = testing::MakeTranslationConfig(kTable);
    auto& controller = testing::AddTranslationController(f.scene(), *table);
    TextLabel *plainText = nullptr, *prefixedText = nullptr;
    // This label keeps an empty prefix code, so its "Level" is literal text and must survive the
    // switch to French, while the other label looks its prefix up again.
    Labelled<CurrentStageLabel>(f.scene(), "Plain", &plainText);
    Labelled<CurrentStageLabel>(f.scene(), "Prefixed", &prefixedText).prefixTranslationCode = "LEVEL";
    f.GoLive();
    f.StepFrames(1);  // the start-up choice: en-us, before any stage event
    EXPECT_EQ(plainText->text, "Level 1");
    EXPECT_EQ(prefixedText->text, "Level 1");
    StageConfig stage;
    StagesController::RequestStageSpawn.Raise(6, &stage);
    // No stage event follows the switch. The labels have to remember index 6 from the spawn to
    // show 7 in the new language.
    controller.ChangeLanguage("fr-fr");
    EXPECT_EQ(plainText->text, "Level 7") << "the literal prefix does not follow the language";
    EXPECT_EQ(prefixedText->text, "Niveau 7");
}

TEST(StageResultLabelTest, ShowsTheWinOrTheLossText) {
    testing::SceneFixture f{/*live=*/false};
    f.prefs().SetString("LANG", "fr-fr");
    auto table = testing::MakeTranslationConfig(kTable);
    testing::AddTranslationController(f.scene(), *table);
    TextLabel* text = nullptr;
    auto& result = Labelled<StageResultLabel>(f.scene(), "Result", &text);
    result.successTranslationCode = "WIN";
    result.failureTranslationCode = "LOSE";
    f.GoLive();
    StagesController::StageFinished.Raise(0, true);
    EXPECT_EQ(text->text, "Gagné !");
    StagesController::StageFinished.Raise(0, false);
    EXPECT_EQ(text->text, "Réessayez");
}

TEST(UITutorialLabelTest, ShowsOnAFreshGameAndNeverAgainOnceItsStageIsWon) {
    testing::SceneFixture f{/*live=*/false};
    StageConfig a, b;
    f.scene().CreateObject("Stages").AddComponent<StagesController>();
    DiContainer container;
    container.BindValue(std::vector<StageConfig*>{&a, &b});
    // The controller takes its stage list from the container, so binding has to succeed before the
    // scene goes live and the first stage is spawned.
    ASSERT_TRUE(BindScene(f.scene(), {}, container).empty());
    TextLabel* text = nullptr;
    Labelled<UITutorialLabel>(f.scene(), "Hint", &text).showTutorialOnStage = 0;
    f.GoLive();
    f.StepFrames(1);
    EXPECT_TRUE(text->enabled()) << "stage 0 of a fresh game";
    // Nothing has been won yet, so the controller spawns index 0 again and the hint stays.
    ContinueButtonChannels::RequestNextStage.Raise();  // lost: stage 0 again
    EXPECT_TRUE(text->enabled());
    // A skip counts as a win, which moves the controller on to index 1; the request after it
    // spawns that stage and hides the hint.
    SkipStageButtonChannels::SkipRequested.Raise();  // won
    ContinueButtonChannels::RequestNextStage.Raise();
    EXPECT_FALSE(text->enabled()) << "stage 1";
    f.prefs().SetInt("Stage", 0);  // even a stored 0 again would show it; the game never stores one
    ContinueButtonChannels::RequestNextStage.Raise();
    EXPECT_FALSE(text->enabled());
}

// The scene is already live when the widgets are added, and each frame lasts 0.1 s, which gives
// the glide tests round numbers. The bar and the highlight sit on separate objects and hear the
// same progress channel.
class StageProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& o = fixture.scene().CreateObject("Fill");
        rect = &o.AddComponent<RectTransform>();
        // The starting width of 120 differs from both 0 and the glide targets, so a snap that did
        // nothing would show.
        rect->sizeDelta = {120, 20};
        bar = &o.AddComponent<StageProgressBar>();
        GameObject& reached = fixture.scene().CreateObject("Reached");
        image = &reached.AddComponent<Image>();
        reached.AddComponent<NextStageLabelBackground>();
    }

    testing::SceneFixture fixture{/*live=*/true, /*deltaTime=*/0.1f};
    RectTransform* rect = nullptr;
    StageProgressBar* bar = nullptr;
    Image* image = nullptr;
};

TEST_F(StageProgressTest, ZeroSnapsTheBarAndAHalfGlidesTowardsHalfTheWidth) {
    StagesController::StageProgressChanged.Raise(0.0f);
    EXPECT_EQ(rect->sizeDelta, (Vec2{0, 20})) << "at once, height untouched";
    StagesController::StageProgressChanged.Raise(0.5f);
    EXPECT_EQ(rect->sizeDelta.x, 0) << "no snap above 0";
    // Each tick covers dt × 5 = half of what remains towards 300.
    for (float want : {150.0f, 225.0f, 262.5f, 281.25f}) {
        fixture.StepFrames(1);
        EXPECT_NEAR(rect->sizeDelta.x, want, 1e-3f);
    }
    EXPECT_EQ(rect->sizeDelta.y, 20);
    // Thirty more ticks halve the last 18.75 thirty times, which leaves far less than the
    // tolerance.
    fixture.StepSeconds(3);
    EXPECT_NEAR(rect->sizeDelta.x, 300, 1e-3f);
}

TEST_F(StageProgressTest, AfterTheSnapTheBarGlidesToItsMinimumWidth) {
    bar->minWidth = 40;
    fixture.StepFrames(1);
    StagesController::StageProgressChanged.Raise(0.0f);
    // The snap goes to 0 and not to the minimum width; the minimum is the target of the glide that
    // follows, so the first tick covers half of 40 and gives 20.
    EXPECT_EQ(rect->sizeDelta.x, 0);
    fixture.StepFrames(1);
    EXPECT_NEAR(rect->sizeDelta.x, 20, 1e-3f);
    // Without a limit, progress 7 would aim at several times the full width; the target has to
    // stay at 600.
    StagesController::StageProgressChanged.Raise(7.0f);
    fixture.StepSeconds(3);
    EXPECT_NEAR(rect->sizeDelta.x, 600, 1e-3f) << "fills above 1 stop at the maximum";
}

TEST_F(StageProgressTest, TheNextStageHighlightShowsFromProgressOneOn) {
    // The order matters: 0.5 comes after 1.0, so the highlight must go out again when progress
    // falls and may not latch. The value 0.99 pins the threshold to exactly 1.
    for (auto [progress, shown] : {std::pair{0.0f, false}, {0.99f, false}, {1.0f, true}, {0.5f, false}, {1.5f, true}}) {
        StagesController::StageProgressChanged.Raise(progress);
        EXPECT_EQ(image->enabled(), shown) << progress;
    }
}

// The timer starts at 4 and a burst is due when it reaches 6, so the first comes 2 s after the win
// and the next ones 6 s apart, at 8 and 14.
class ConfettiTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& o = fixture.scene().CreateObject("Confetti");
        particles = &o.AddComponent<ParticleSystem>();
        particles->burstCount = 10;
        particles->startLifetime = 100;  // every card of every burst stays to be counted
        confetti = &o.AddComponent<StageFinishedConfettiController>();
        confetti->startingTimer = 4;
        confetti->delayTime = 6;
        firedAt.Watch(*this);
    }

    /// Seconds since the win at each Fired, with the cards flying by then.
    struct FiredRecorder {
        ConfettiTest* test = nullptr;
        std::vector<std::pair<float, int>> fired;
        Subscriptions subs;
        // The subscription holds the recorder's address, so the recorder has to stay where it is
        // while subscribed. As a member of the test fixture it does.
        void Watch(ConfettiTest& t) {
            test = &t;
            subs.Add<&FiredRecorder::OnFired>(StageFinishedConfettiController::Fired, this);
        }
        // The count is read inside the event, so it also proves the order: the burst's 10 cards
        // must already exist when Fired is raised.
        void OnFired() { fired.push_back({test->sinceWin, test->particles->particleCount()}); }
    };

    void Step(float seconds) {
        // Adding one half rounds to the nearest frame count instead of cutting off: 3 s at 0.25 s
        // per frame gives 12 frames.
        for (int i = 0; i < static_cast<int>(seconds / fixture.deltaTime() + 0.5f); ++i) {
            sinceWin += fixture.deltaTime();  // the time the frame's ticks see
            fixture.StepFrames(1);
        }
    }

    // A step of 0.25 s adds up exactly in binary floating point, so the recorded times can be
    // compared with 2, 8 and 14 without a tolerance.
    testing::SceneFixture fixture{/*live=*/true, /*deltaTime=*/0.25f};
    ParticleSystem* particles = nullptr;
    StageFinishedConfettiController* confetti = nullptr;
    FiredRecorder firedAt;
    float sinceWin = 0;
};

TEST_F(ConfettiTest, AWinBurstsAtTwoEightAndFourteenSecondsEachFollowedByOneFired) {
    // These frames go through the fixture and not through Step, so they leave sinceWin at 0. They
    // also show that time before the win does not bring the first burst forward.
    fixture.StepFrames(2);
    StagesController::StageFinished.Raise(0, true);
    // Fifteen seconds end after the third burst at 14 s and before a fourth would be due at 20 s.
    Step(15);
    EXPECT_EQ(firedAt.fired, (std::vector<std::pair<float, int>>{{2.0f, 10}, {8.0f, 20}, {14.0f, 30}}));
}

TEST_F(ConfettiTest, TheNextSpawnEndsTheBurstsAndALossStartsNone) {
    StagesController::StageFinished.Raise(0, true);
    Step(3);
    ASSERT_EQ(firedAt.fired.size(), 1u);
    StageConfig stage;
    // The spawn comes at 3 s, between the first burst and the one due at 8 s. The 20 s that follow
    // would cover the bursts at 8, 14 and 20 s if the timer were still running.
    StagesController::RequestStageSpawn.Raise(1, &stage);
    EXPECT_TRUE(particles->isPlaying()) << "cards already flying fall on";
    Step(20);
    EXPECT_EQ(firedAt.fired.size(), 1u);
    StagesController::StageFinished.Raise(1, false);
    Step(20);
    EXPECT_EQ(firedAt.fired.size(), 1u);
    // This asks the controller whether its burst timer is active, not the particle system, which
    // may still have cards in the air.
    EXPECT_FALSE(confetti->isPlaying());
}

}  // namespace
}  // namespace pd
