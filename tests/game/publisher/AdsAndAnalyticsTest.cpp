// Analytics events with their parameters, the guarded interstitial request,
// and the rewarded-video offers of a window.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/publisher/AdsController.h"
#include "game/publisher/AnalyticsController.h"
#include "game/publisher/RewardedVideoButton.h"
#include "game/publisher/RewardedVideoCanvasGroup.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesControllerChannels.h"
#include "game/widgets/Window.h"
#include "packages/publisher_sdk/AnalyticsFileSink.h"
#include "tests/game/publisher/PublisherFixture.h"
#include "tests/support/ChannelWatcher.h"

namespace pd {
namespace {

/// Keeps every event as its analytics line without the frame.
struct RecordingSink : AnalyticsSink {
    // Holds the events in the order they were written, so the tests can compare the whole sequence
    // at once.
    std::vector<std::string> lines;
    void Write(const AnalyticsEvent& e) override {
        // Formats with the file sink's own function, then cuts everything before the event key
        // along with the comma in front of it. What remains starts with the event name and does
        // not depend on the fields before it.
        std::string line = AnalyticsFileSink::Line(e);
        lines.push_back(line.substr(line.find(",\"event\"") + 1));
    }
};

using S = StagesControllerChannels;

class AdsAndAnalyticsTest : public testing::PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        PublisherSdk::SetAnalyticsSink(&sink);
        stage.SetName("Stage01");
        item.SetName("ItemApple");
        // The events carry this id and not the asset name set above, so the expected text says
        // apple rather than ItemApple.
        item.itemId = "apple";
    }
    /// A window holding a rewarded-video button and group, closed.
    Window& OfferWindow() {
        // Call this before GoLive, so the offers start together with their window. The scene owns
        // the objects, and the fixture keeps plain pointers to the parts the tests read.
        GameObject& w = fixture.scene().CreateObject("StageFinishedWindow");
        w.AddComponent<CanvasGroup>();
        Window& window = w.AddComponent<Window>();
        GameObject& b = w.CreateChild("RewardedVideoButton");
        button = &b.AddComponent<Button>();
        // Starts switched off, so the test can tell that opening the window is what turned the
        // button on.
        button->interactable = false;
        b.AddComponent<RewardedVideoButton>();
        GameObject& g = w.CreateChild("RewardedVideoGroup");
        group = &g.AddComponent<CanvasGroup>();
        groupOffer = &g.AddComponent<RewardedVideoCanvasGroup>();
        return window;
    }
    // Builds the expected text of a mission event. The level fills both userLevel and missionID,
    // and the item goes in as raw JSON, so callers pass a quoted id or a bare null.
    static std::string Mission(const char* event, int level, const char* item) {
        return std::string("\"event\":\"") + event +
               "\",\"mask\":4,\"params\":{\"userLevel\":" + std::to_string(level) +
               ",\"missionType\":\"Levels\",\"missionID\":" + std::to_string(level) + ",\"paintItemId\":" + item +
               "},\"timed\":false,\"internal\":false}";
    }
    // Same frame for the rewarded-video events. The extra text is pasted in behind rvType as it
    // stands, so it must begin with its own comma or be empty.
    static std::string Rewarded(const char* event, int level, const char* extra) {
        return std::string("\"event\":\"") + event +
               "\",\"mask\":4,\"params\":{\"userLevel\":" + std::to_string(level) +
               ",\"missionType\":\"Levels\",\"missionID\":" + std::to_string(level) + ",\"rvType\":\"None\"" + extra +
               "},\"timed\":false,\"internal\":false}";
    }

    RecordingSink sink;
    StageConfig stage;
    DisplayItemConfig item;
    Button* button = nullptr;
    CanvasGroup* group = nullptr;
    RewardedVideoCanvasGroup* groupOffer = nullptr;
};

TEST_F(AdsAndAnalyticsTest, MissionEventsCarryTheOneBasedStageAndTheLastItem) {
    fixture.scene().CreateObject("Publisher").AddComponent<AnalyticsController>();
    fixture.GoLive();
    S::StageStarted.Raise(0);  // before any stage or item: stage 0, no item
    // The spawn request, not the start, sets the stage used by later events. Index 0 is reported
    // as level 1.
    S::RequestStageSpawn.Raise(0, &stage);
    DisplayControllerChannels::DisplayItemSpawnRequested.Raise(&item);
    // The event still reports level 1, since the last spawn request was for index 0.
    S::StageStarted.Raise(5);  // the index passed is not used
    S::StageFinished.Raise(0, true);
    // No new item is announced for the second stage, so its events go on carrying the last one.
    S::RequestStageSpawn.Raise(1, &stage);
    S::StageStarted.Raise(1);
    // The flag of StageFinished chooses the event: true gives missionCompleted and false
    // missionFailed.
    S::StageFinished.Raise(1, false);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              Mission("missionStarted", 0, "null"),
                              Mission("missionStarted", 1, "\"apple\""),
                              Mission("missionCompleted", 1, "\"apple\""),
                              Mission("missionStarted", 2, "\"apple\""),
                              Mission("missionFailed", 2, "\"apple\""),
                          }));
}

TEST_F(AdsAndAnalyticsTest, OffersReportWhetherAVideoIsReadyEachTimeTheirWindowOpens) {
    fixture.scene().CreateObject("Publisher").AddComponent<AnalyticsController>();
    Window& window = OfferWindow();
    fixture.GoLive();
    S::RequestStageSpawn.Raise(2, &stage);

    // Each opening makes both offers report once. The button comes first and finds a video ready,
    // while the group has not been told of one yet and reports false.
    window.Open();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // The group stores the answer but keeps its look until the window opens again, which is why
    // the alpha is still 0 on the next line.
    groupOffer->OnRewardedReady(true);  // applied at the next opening
    EXPECT_EQ(group->alpha, 0.0f);
    window.Close();
    window.Open();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);

    // Impression and completion events carry no availability, so their expected lines have an
    // empty extra part.
    AdsController::RewardedVideoImpression.Raise(RewardedVideoType::None);
    AdsController::RewardedVideoCompleted.Raise(RewardedVideoType::None);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              Rewarded("rvLocation", 3, ",\"rvAvailable\":true"),
                              Rewarded("rvLocation", 3, ",\"rvAvailable\":false"),
                              Rewarded("rvLocation", 3, ",\"rvAvailable\":true"),
                              Rewarded("rvLocation", 3, ",\"rvAvailable\":true"),
                              Rewarded("rvImpression", 3, ""),
                              Rewarded("rvWatched", 3, ""),
                          }));
}

TEST_F(AdsAndAnalyticsTest, ADetachedAnalyticsControllerHearsNoneOfItsChannels) {
    GameObject& publisher = fixture.scene().CreateObject("Publisher");
    publisher.AddComponent<AnalyticsController>();
    Window& window = OfferWindow();
    fixture.GoLive();
    Destroy(&publisher);
    // The frame completes the destruction. Raising the channels before it could still reach the
    // controller.
    fixture.StepFrames(1);
    S::RequestStageSpawn.Raise(0, &stage);
    DisplayControllerChannels::DisplayItemSpawnRequested.Raise(&item);
    S::StageStarted.Raise(0);
    S::StageFinished.Raise(0, true);
    // The window and its offers are still alive and still open normally. Only the analytics side
    // is gone, so nothing may reach the sink.
    window.Open();
    AdsController::RewardedVideoImpression.Raise(RewardedVideoType::None);
    AdsController::RewardedVideoCompleted.Raise(RewardedVideoType::None);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(AdsAndAnalyticsTest, EveryFinishedStageAsksForTheInterstitialAndAThrowingListenerIsContained) {
    testing::ChannelWatcher watch;
    fixture.scene().CreateObject("Ads").AddComponent<AdsController>();
    fixture.GoLive();
    watch.Watch(AdsController::InterstitialImpression);
    // Being later in line than the ads controller, this watcher records the finish after the
    // impression that the controller raises from inside its own handler. The expected order below
    // depends on that.
    watch.Watch(S::StageFinished);  // subscribed after the ads controller
    S::StageFinished.Raise(0, true);
    S::StageFinished.Raise(0, false);
    EXPECT_EQ(watch.events, (std::vector<std::string>{
                                "AdsController.InterstitialImpression [\"Inter_StageFinished\"]",
                                "StagesController.StageFinished [0,true]",
                                "AdsController.InterstitialImpression [\"Inter_StageFinished\"]",
                                "StagesController.StageFinished [0,false]",
                            }));

    struct Failing {
        void On(const std::string&) { throw std::runtime_error("no ad network"); }
    } failing;
    // Declared after the failing listener and therefore destroyed before it, so the subscription
    // does not outlast the object it calls.
    Subscriptions subs;
    subs.Add<&Failing::On>(AdsController::InterstitialImpression, &failing);
    watch.Clear();
    S::StageFinished.Raise(1, true);
    // The exception is caught around the interstitial request and turned into one info line that
    // names the location.
    EXPECT_EQ(fixture.log().Count(LogLevel::Info, "Could not show AD of location: Inter_StageFinished"), 1);
    // This watcher comes after the ads controller on the same channel, so it hears the finish only
    // if the exception did not leave the controller's handler.
    EXPECT_EQ(watch.events.back(), "StagesController.StageFinished [1,true]") << "the stage flow goes on";
}

}  // namespace
}  // namespace pd
