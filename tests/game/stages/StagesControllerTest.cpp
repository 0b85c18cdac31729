// Stage progression: spawning the stored stage, starting, resolving once
// from votes or a skip, and storing progress only after a win.

#include <gtest/gtest.h>

#include <climits>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/stages/ContinueButton.h"
#include "game/stages/SkipStageButton.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesController.h"
#include "game/stages/StartGameButton.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Tests fill the scene through Start, then drive the controller by raising the channels it listens
// to and read its answers from the watcher. The configs stay owned here, because the controller
// and the container work with plain pointers to them.
class StagesControllerTest : public ::testing::Test {
protected:
    /// Builds a scene with one controller over `count` stages, with "Stage"
    /// preset to `stored` when given, and runs its first frame.
    void Start(int count, std::optional<int> stored = std::nullopt) {
        for (int i = 0; i < count; ++i) {
            auto s = std::make_unique<StageConfig>();
            // Names count from one while indices count from zero, so index 0 is expected with
            // "Stage1" in the events below.
            s->SetName("Stage" + std::to_string(i + 1));
            stages.push_back(s.get());
            owned.push_back(std::move(s));
        }
        // The number has to be stored before the first frame, as that is when the controller picks
        // the stage to spawn. Without a value the key stays absent, like on a fresh install.
        if (stored) fixture.prefs().SetInt("Stage", *stored);
        controller = &fixture.scene().CreateObject("Stages").AddComponent<StagesController>();
        DiContainer container;
        container.BindValue(stages);
        // A failed assertion only leaves this function, and the test body would go on with a scene
        // that never went live.
        ASSERT_TRUE(BindScene(fixture.scene(), {}, container).empty());
        // Watching begins before the scene goes live, otherwise the first spawn would be missed.
        watch.Watch(StagesController::RequestStageSpawn);
        watch.Watch(StagesController::StageProgressChanged);
        watch.Watch(StagesController::StageStarted);
        watch.Watch(StagesController::StageFinished);
        fixture.GoLive();
        fixture.StepFrames(1);
    }

    testing::SceneFixture fixture{/*live=*/false};
    testing::ChannelWatcher watch;
    std::vector<std::unique_ptr<StageConfig>> owned;
    std::vector<StageConfig*> stages;
    StagesController* controller = nullptr;
};

TEST_F(StagesControllerTest, FreshInstallSpawnsStageZeroWithTheFirstConfig) {
    Start(3);
    EXPECT_EQ(watch.events, (std::vector<std::string>{"StagesController.RequestStageSpawn [0,\"Stage1\"]",
                                                      "StagesController.StageProgressChanged [0]"}));
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_FALSE(fixture.prefs().HasKey("Stage")) << "spawning stores nothing";
}

TEST_F(StagesControllerTest, StoredNumberPastTheListPassesTheLastConfigAndAWinStoresTheNext) {
    Start(3, 7);
    // The number and the config part ways past the end of the list: 7 is reported unchanged, while
    // the config is the last of three, "Stage3".
    EXPECT_EQ(watch.events[0], "StagesController.RequestStageSpawn [7,\"Stage3\"]");
    watch.Clear();
    StartGameButton::RequestGameStart.Raise();
    SkipStageButton::SkipRequested.Raise();
    EXPECT_EQ(watch.events, (std::vector<std::string>{"StagesController.StageStarted [7]",
                                                      "StagesController.StageFinished [7,true]"}));
    // The win stores 7 + 1 = 8, not a number cut back to the length of the list, so the count
    // shown to the player keeps rising.
    EXPECT_EQ(fixture.prefs().GetInt("Stage"), 8);
    watch.Clear();
    ContinueButton::RequestNextStage.Raise();
    EXPECT_EQ(watch.events[0], "StagesController.RequestStageSpawn [8,\"Stage3\"]");
}

TEST_F(StagesControllerTest, VotesResolveWonWithThreeOrMoreAndLostOtherwise) {
    struct Case {
        const char* name;
        std::vector<bool> votes;
        bool won;
    } cases[] = {
        {"two for", {true, true, false, false, false}, false},
        {"three for", {true, true, true, false, false}, true},
        {"all for", {true, true, true, true, true}, true},
        {"empty", {}, false},
    };
    Start(2);
    for (const auto& c : cases) {
        // Clearing the prefs each round makes HasKey tell whether this round stored something; a
        // win from an earlier row would otherwise still be there.
        fixture.prefs().DeleteAll();
        watch.Clear();
        JudgesControllerChannels::JudgingFinished.Raise(c.votes);
        // After a win the controller has already moved to the next id, so one is taken off to get
        // the id that was reported. Over the four rows the finished ids are 0, 0, 1 and 2, because
        // the loss in the first row does not advance.
        int id = controller->currentStageId() - (c.won ? 1 : 0);
        std::string want =
            "StagesController.StageFinished [" + std::to_string(id) + "," + (c.won ? "true" : "false") + "]";
        EXPECT_EQ(watch.events, std::vector<std::string>{want}) << c.name;
        EXPECT_EQ(fixture.prefs().HasKey("Stage"), c.won) << c.name << ": a loss stores nothing";
        // A stage accepts one result, so the next row's votes would be ignored unless a new stage
        // were spawned first.
        ContinueButton::RequestNextStage.Raise();
    }
}

TEST_F(StagesControllerTest, AStageIsResolvedOnceAndALossReplaysTheSameIndex) {
    Start(2);
    watch.Clear();
    JudgesControllerChannels::JudgingFinished.Raise({false, false, false, false, false});
    SkipStageButton::SkipRequested.Raise();  // after the result: ignored
    // These votes would win on an open stage. Here they must not turn the recorded loss into a win
    // or store progress.
    JudgesControllerChannels::JudgingFinished.Raise({true, true, true, true, true});
    EXPECT_EQ(watch.events, std::vector<std::string>{"StagesController.StageFinished [0,false]"});
    EXPECT_FALSE(fixture.prefs().HasKey("Stage"));
    watch.Clear();
    ContinueButton::RequestNextStage.Raise();
    EXPECT_EQ(watch.events[0], "StagesController.RequestStageSpawn [0,\"Stage1\"]");
    // A win followed by a stray second result also changes nothing.
    SkipStageButton::SkipRequested.Raise();
    // Since the last clear there was one skip and one set of losing votes. Only the skip may
    // finish the stage, and the stored 1 from the win must stay.
    JudgesControllerChannels::JudgingFinished.Raise({false, false, false, false, false});
    EXPECT_EQ(watch.Count("StagesController.StageFinished"), 1);
    EXPECT_EQ(fixture.prefs().GetInt("Stage"), 1);
}

/// Reads the stored number while the stage-finished raise is running.
struct StoredDuringFinish {
    std::vector<int> seen;
    // The default of -1 cannot be mistaken for a stage number, so a missing key would show up as
    // such in the recorded values.
    void OnStageFinished(int, bool) { seen.push_back(PlayerPrefs::GetInt("Stage", -1)); }
};

TEST_F(StagesControllerTest, AWinIsStoredOnlyAfterEveryFinishHandlerRan) {
    Start(2, 4);
    StoredDuringFinish first, last;
    // Two handlers are added after the controller went live, and both must still read the old 4.
    // Storing 5 before or between the handlers would show in one of the lists.
    StagesController::StageFinished.Subscribe<&StoredDuringFinish::OnStageFinished>(&first);
    StagesController::StageFinished.Subscribe<&StoredDuringFinish::OnStageFinished>(&last);
    SkipStageButton::SkipRequested.Raise();
    // The channel holds pointers to these two local objects and outlives the test body, so they
    // have to be removed before they go out of scope.
    StagesController::StageFinished.Unsubscribe<&StoredDuringFinish::OnStageFinished>(&first);
    StagesController::StageFinished.Unsubscribe<&StoredDuringFinish::OnStageFinished>(&last);
    EXPECT_EQ(first.seen, std::vector<int>{4});
    EXPECT_EQ(last.seen, std::vector<int>{4});
    EXPECT_EQ(fixture.prefs().GetInt("Stage"), 5);
}

TEST_F(StagesControllerTest, StartIsRaisedOnEveryRequestWithoutAGuard) {
    Start(1);
    watch.Clear();
    // The requests are raised on the channel directly, past the button with its guard time, so
    // both reach the controller and both are passed on.
    StartGameButton::RequestGameStart.Raise();
    StartGameButton::RequestGameStart.Raise();
    EXPECT_EQ(watch.Count("StagesController.StageStarted"), 2);
}

TEST_F(StagesControllerTest, ANegativeStoredStagePlaysStageZeroWithOneWarning) {
    Start(2, -3);
    EXPECT_EQ(watch.events[0], "StagesController.RequestStageSpawn [0,\"Stage1\"]");
    EXPECT_EQ(fixture.log().Count(LogLevel::Warning, "\"Stage\" is -3"), 1);
    // The win is counted from the corrected stage 0 and stores 1. Counting from the stored -3
    // would give -2 and bring the warning back at the next start.
    SkipStageButton::SkipRequested.Raise();
    EXPECT_EQ(fixture.prefs().GetInt("Stage"), 1);
}

TEST_F(StagesControllerTest, AWinAtTheLargestStageNumberStoresItAgainInsteadOfWrapping) {
    Start(3, INT_MAX);
    // The second round shows that the number stays put after being stored once. Adding one to
    // INT_MAX would overflow a signed int, which is undefined behaviour in C++.
    for (int round = 0; round < 2; ++round) {
        watch.Clear();
        SkipStageButton::SkipRequested.Raise();
        ContinueButton::RequestNextStage.Raise();
        EXPECT_EQ(watch.events, (std::vector<std::string>{"StagesController.StageFinished [2147483647,true]",
                                                          "StagesController.RequestStageSpawn [2147483647,\"Stage3\"]",
                                                          "StagesController.StageProgressChanged [0]"}))
            << "round " << round;
        EXPECT_EQ(fixture.prefs().GetInt("Stage"), INT_MAX);
    }
    EXPECT_EQ(controller->currentStageId(), INT_MAX);
}

TEST_F(StagesControllerTest, AnyConsentFormSetsTheNonPersonalisedConsent) {
    Start(1);
    // The SDK's state is static and shared by the tests in this process, so it is reset before the
    // history is read and again at the end.
    PublisherSdk::Reset();
    for (ConsentFormType form : {ConsentFormType::None, ConsentFormType::Gdpr, ConsentFormType::Ccpa})
        PublisherSdk::RemoteConsentModeReady.Raise(form);
    // None is among the three forms, so even a report that no form applies must be answered,
    // giving one entry per report.
    EXPECT_EQ(PublisherSdk::customConsentHistory(), std::vector<ConsentType>(3, ConsentType::NonPersonalized));
    PublisherSdk::Reset();
}

TEST_F(StagesControllerTest, AConsentFormReportedBeforeTheControllerListensIsAnsweredWhenItAttaches) {
    // The report arrives while the loading scene is still up.
    PublisherSdk::Reset();
    PublisherSdkSettings sdk;
    sdk.consentForm = ConsentFormType::Gdpr;
    // With a delay of 0 the form is reported by the first Update after Setup, before a controller
    // exists in the scene.
    sdk.consentReportedAfter = 0.0;
    PublisherSdk::Configure(sdk);
    PublisherSdk::Setup();
    PublisherSdk::Update();
    ASSERT_EQ(PublisherSdk::reportedConsentForm(), ConsentFormType::Gdpr);
    EXPECT_TRUE(PublisherSdk::customConsentHistory().empty());
    // The channel raise is already over by now, so the controller has to look up the reported form
    // itself when it attaches.
    Start(1);
    EXPECT_EQ(PublisherSdk::customConsentHistory(), std::vector<ConsentType>{ConsentType::NonPersonalized});
    // A second answer could come from the lookup at attach and a later raise both being handled;
    // the history must stay at one entry.
    PublisherSdk::Update();  // reported once: no second answer
    EXPECT_EQ(PublisherSdk::customConsentHistory().size(), 1u);
    PublisherSdk::Reset();
    EXPECT_EQ(PublisherSdk::reportedConsentForm(), std::nullopt);
}

TEST_F(StagesControllerTest, DetachRemovesEverySubscription) {
    Start(1);
    // The object is destroyed and one frame is stepped, so its removal is complete before the
    // channels are raised.
    Destroy(&controller->gameObject());
    fixture.StepFrames(1);
    // Drops the spawn and progress events from the start-up, so that anything found afterwards
    // could only come from the raises below.
    watch.Clear();
    StartGameButton::RequestGameStart.Raise();
    SkipStageButton::SkipRequested.Raise();
    ContinueButton::RequestNextStage.Raise();
    // Three votes in favour would win a stage, so a subscription left behind would show up as a
    // finish event.
    JudgesControllerChannels::JudgingFinished.Raise({true, true, true});
    EXPECT_TRUE(watch.events.empty());
    EXPECT_EQ(StartGameButton::RequestGameStart.SubscriberCount(), 1);
    EXPECT_EQ(PublisherSdk::RemoteConsentModeReady.SubscriberCount(), 1);
}

TEST(StagesInjectionTest, AMissingStageListIsASetUpErrorNamingTheComponentAndField) {
    testing::SceneFixture fixture(false);
    fixture.scene().CreateObject("Stages").AddComponent<StagesController>();
    // The container is left empty on purpose and the scene never goes live, so the error has to
    // come from binding alone, once in the returned list and once in the log.
    DiContainer empty;
    auto errors = BindScene(fixture.scene(), {}, empty);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "StagesController on \"Stages\": field _stages: nothing is registered for list of StageConfig");
    EXPECT_EQ(fixture.log().Count(LogLevel::Error, "field _stages"), 1);
}

}  // namespace
}  // namespace pd
