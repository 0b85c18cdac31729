// Haptic feedback: the rate limit for unforced pulses, forced pulses that
// ignore it but restart it, the switch and the SDK's pause that stop every
// pulse, brush pulses only for real strokes while painting, the stored
// switch, and the switch button.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/haptics/HapticFeedbackButton.h"
#include "game/haptics/HapticFeedbackController.h"
#include "game/haptics/ToggleHapticsButton.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StageFinishedConfettiControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/di/SceneInjection.h"
#include "packages/haptics/HapticsService.h"
#include "packages/haptics/RecordingHapticsBackend.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Raises the game's channels by hand and compares the haptic pulses that reach a recording backend
// with the expected ones. Each test calls Start, which builds a fresh scene with the controller
// and the switch button, then raises events, steps time, and reads the record with Played, which
// also empties it. The controller's interval timer carries on between steps of a test, so the
// pauses between events decide which unforced pulses get through.
class HapticsTest : public ::testing::Test {
protected:
    // Each source gets a haptic type of its own, so the name of a recorded pulse tells which event
    // caused it. Start is left to the tests, which may first change the config or choose a stored
    // switch value.
    void SetUp() override {
        HapticsService::SetBackend(&pulses);
        // In seconds; at 60 ticks a second this is 6 frames.
        config.minimumHapticInterval = 0.1f;
        config.stageFinishedSuccess = HapticType::Success;
        config.stageFinishedFailure = HapticType::Failure;
        config.uiButtonPressed = HapticType::Selection;
        config.brushMovement = HapticType::LightImpact;
        config.stageFinishedParticles = HapticType::MediumImpact;
    }
    // The scene goes first, while the backend and config it uses are still there. The backend is
    // then unset because it is a member that dies with this object.
    void TearDown() override {
        fixture.reset();
        HapticsService::SetBackend(nullptr);
    }

    /// The controller and a switch button, with "HapticsEnabled" stored as
    /// `stored` (none: missing), live and one frame in.
    void Start(std::optional<int> stored = std::nullopt) {
        fixture.reset();  // one scene at a time
        fixture = std::make_unique<testing::SceneFixture>(/*live=*/false);
        testing::SceneFixture& f = *fixture;
        // Must be stored before the scene goes live, so that the controller and the button both
        // start from it.
        if (stored) f.prefs().SetInt("HapticsEnabled", *stored);
        controller = &f.scene().CreateObject("HapticFeedbackController").AddComponent<HapticFeedbackController>();
        GameObject& t = f.scene().CreateObject("ToggleHapticsButton");
        auto& image = t.AddComponent<Image>();
        t.AddComponent<Button>();
        toggle = &t.AddComponent<ToggleHapticsButton>();
        toggle->image = &image;
        toggle->activeSprite = on;
        toggle->inactiveSprite = off;
        DiContainer container;
        container.Bind(&config);
        // An empty result means that every injection in the scene succeeded, here the config bound
        // just above.
        ASSERT_TRUE(BindScene(f.scene(), {}, container).empty());
        f.GoLive();
        f.StepFrames(1);
        // Drops whatever was recorded during start-up, so a test sees only the pulses of its own
        // events.
        pulses.Clear();
    }
    /// The types played since the last call, by name.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& p : pulses.pulses()) {
            out.push_back(std::string(EnumName(p.type)));
            EXPECT_FALSE(p.vibrationFallback) << "the plain-vibration fall-back stays off";
        }
        // Emptying the record lets each check cover just the events since the one before.
        pulses.Clear();
        return out;
    }
    // A horizontal move, measured in screen heights. It has an effect only after IsPaintingChanged
    // was raised with true.
    static void Stroke(float screenHeights) { PaintingControllerChannels::ToolMoveRequested.Raise({screenHeights, 0}); }
    const Texture* Shown() const { return toggle->GetComponent<Image>()->sprite.get(); }

    testing::SceneFixture& f() { return *fixture; }

    std::unique_ptr<testing::SceneFixture> fixture;
    RecordingHapticsBackend pulses{/*logPulses=*/false};
    // Bound by address in Start, so it must outlive the scene.
    HapticFeedbackConfig config;
    HapticFeedbackController* controller = nullptr;
    ToggleHapticsButton* toggle = nullptr;
    // Two separate textures, so comparing addresses is enough to tell which sprite is shown.
    std::shared_ptr<Texture> on = std::make_shared<Texture2D>(1, 1), off = std::make_shared<Texture2D>(1, 1);
};

TEST_F(HapticsTest, ContinuousStrokesPulseAtMostOncePerIntervalAndStillnessNever) {
    Start();
    PaintingControllerChannels::IsPaintingChanged.Raise(true);
    // Holds the frame number of each pulse, so that the gaps between pulses can be checked and not
    // just their number.
    std::vector<long> frames;
    for (int i = 0; i < 60; ++i) {  // one second of strokes at 60 ticks a second
        Stroke(0.01f);
        for (const auto& p : pulses.pulses()) frames.push_back(p.frame);
        pulses.Clear();
        f().StepFrames(1);
    }
    // A pulse every 6 frames gives 10 in 60 frames (0, 6, up to 54), one every 7 gives 9 (0, 7, up
    // to 56). The lower limit leaves one to spare.
    ASSERT_GE(frames.size(), 8u);
    ASSERT_LE(frames.size(), 10u);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i] - frames[i - 1], 6) << "pulse " << i;
        // A seventh frame is allowed because six float steps of 1/60 s may add up to slightly less
        // than 0.1 s.
        EXPECT_LE(frames[i] - frames[i - 1], 7) << "pulse " << i;
    }
    // Lets the interval run out while painting stays on, so the silence that follows can only come
    // from the zero-length strokes.
    f().StepSeconds(0.5f);
    for (int i = 0; i < 30; ++i) {
        Stroke(0);
        f().StepFrames(1);
    }
    EXPECT_TRUE(Played().empty()) << "holding still while painting";
}

// The threshold applies to the length of the move, not to each axis: 0.000708 on both axes is
// below 0.001 each, but the length is about 0.0010013 and pulses. A move of exactly 0.001 counts,
// and without painting even a long one does not.
TEST_F(HapticsTest, BrushPulsesNeedPaintingAndAStrokeOfAThousandthOfTheScreen) {
    struct Case {
        const char* name;
        bool painting;
        Vec2 move;
        bool pulse;
    } cases[] = {
        {"a stroke while painting", true, {0.01f, 0}, true},
        {"exactly 0.001 screen heights", true, {0.001f, 0}, true},
        {"0.001 along a diagonal", true, {0.000708f, 0.000708f}, true},
        {"just below 0.001", true, {0.00099f, 0}, false},
        {"still", true, {0, 0}, false},
        {"a stroke before the hold has armed the brush", false, {0.05f, 0.05f}, false},
    };
    Start();
    for (const Case& c : cases) {
        PaintingControllerChannels::IsPaintingChanged.Raise(c.painting);
        f().StepSeconds(0.2f);  // past any interval
        PaintingControllerChannels::ToolMoveRequested.Raise(c.move);
        EXPECT_EQ(Played(), c.pulse ? std::vector<std::string>{"LightImpact"} : std::vector<std::string>{}) << c.name;
    }
}

// The first stroke plays and starts the interval. Success is forced, so it plays at once and
// starts the interval again, and the confetti pulse right behind it is dropped.
TEST_F(HapticsTest, ForcedPulsesIgnoreTheIntervalButRestartIt) {
    Start();
    PaintingControllerChannels::IsPaintingChanged.Raise(true);
    Stroke(0.01f);
    StagesControllerChannels::StageFinished.Raise(0, true);  // right after the brush pulse
    StageFinishedConfettiControllerChannels::Fired.Raise();  // within 0.1 s of that
    EXPECT_EQ(Played(), (std::vector<std::string>{"LightImpact", "Success"}));
    f().StepSeconds(0.05f);
    // Only half the interval has passed, yet the forced button pulse plays. It restarts the
    // interval, so the confetti and the stroke after it are both dropped.
    HapticFeedbackButton::RequestHapticFeedback.Raise();
    StageFinishedConfettiControllerChannels::Fired.Raise();
    Stroke(0.01f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection"}));
    // More than 0.1 s since the button pulse, so the unforced confetti pulse gets through, and the
    // forced Failure follows with no wait.
    f().StepSeconds(0.12f);
    StageFinishedConfettiControllerChannels::Fired.Raise();
    StagesControllerChannels::StageFinished.Raise(0, false);
    EXPECT_EQ(Played(), (std::vector<std::string>{"MediumImpact", "Failure"}));
    // The timer counts down, so a full 0.1 directly after a pulse means that the interval has just
    // begun.
    EXPECT_FLOAT_EQ(controller->hapticTimer(), 0.1f);
}

TEST_F(HapticsTest, TheSwitchAndThePauseDropEveryPulseForcedOrNot) {
    // Raises all five events, forced and unforced. Painting is switched on before the stroke, as
    // otherwise the stroke would be silent for that reason alone.
    auto everything = [] {
        HapticFeedbackButton::RequestHapticFeedback.Raise();
        StagesControllerChannels::StageFinished.Raise(0, true);
        PaintingControllerChannels::IsPaintingChanged.Raise(true);
        Stroke(0.01f);
        StageFinishedConfettiControllerChannels::Fired.Raise();
    };
    Start();
    PublisherSdk::PauseGameMusic.Raise(true);
    // Waits longer than the interval, so the rate limit can't be what keeps the unforced pulses
    // silent.
    f().StepSeconds(0.2f);
    everything();
    EXPECT_TRUE(Played().empty()) << "paused by the SDK";
    PublisherSdk::PauseGameMusic.Raise(false);
    HapticFeedbackButton::RequestHapticFeedback.Raise();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection"})) << "the pause is over";

    // Nothing was stored at Start, which counts as on, so this first click switches off.
    toggle->GetComponent<Button>()->Invoke();  // off
    f().StepSeconds(0.2f);
    everything();
    EXPECT_TRUE(Played().empty()) << "switched off";
    // The default of 99 keeps a missing key from looking like a stored 0.
    EXPECT_EQ(f().prefs().GetInt("HapticsEnabled", 99), 0);
}

// A missing value means on, but of the stored ones only exactly 1 does: 2 counts as off, and the
// click then stores 1, not 3 or 0.
TEST_F(HapticsTest, OnlyAStoredOneIsOnAndTheFirstClickOfAnOffSwitchStoresOne) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool on;
    } cases[] = {{"missing", std::nullopt, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.stored);
        EXPECT_EQ(controller->currentlyActive(), c.on);
        EXPECT_EQ(toggle->currentlyActive(), c.on);
        EXPECT_EQ(Shown(), (c.on ? on : off).get());
        HapticFeedbackButton::RequestHapticFeedback.Raise();
        EXPECT_EQ(Played().size(), c.on ? 1u : 0u);

        f().StepSeconds(0.2f);
        toggle->GetComponent<Button>()->Invoke();
        EXPECT_EQ(f().prefs().GetInt("HapticsEnabled", 99), c.on ? 0 : 1);
        // No frame is stepped after the click, so controller and sprite must both follow the
        // button at once.
        EXPECT_EQ(controller->currentlyActive(), !c.on);
        EXPECT_EQ(Shown(), (c.on ? off : on).get());
        HapticFeedbackButton::RequestHapticFeedback.Raise();
        EXPECT_EQ(Played().size(), c.on ? 0u : 1u);
    }
}

TEST_F(HapticsTest, ButtonsPulseThroughTheirButtonOrA3DTapAndNoneTypesReachTheService) {
    // Set before Start, so the controller works with it from the beginning.
    config.uiButtonPressed = HapticType::None;
    Start();
    int requests = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&requests};
    // Declared after the counter it calls, so it is destroyed first.
    Subscriptions subs;
    subs.Add<&Counter::On>(HapticFeedbackButton::RequestHapticFeedback, &counter);
    GameObject& ui = f().scene().CreateObject("StartGameButton");
    auto& button = ui.AddComponent<Button>();
    auto& onButton = ui.AddComponent<HapticFeedbackButton>();
    button.Invoke();
    // This object has a Button, whose Invoke already made the request. Taking the pointer click as
    // well would make one tap count twice.
    onButton.OnPointerClick();  // not a tap on a 3D object: ignored
    // Without a Button on the object, the pointer click itself makes the request.
    auto& blob = f().scene().CreateObject("PaintBlob0").AddComponent<HapticFeedbackButton>();
    blob.OnPointerClick();
    // One from the Button's Invoke, none from the ignored click, one from the blob.
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(Played().empty()) << "None plays nothing, through the service";
    EXPECT_FLOAT_EQ(controller->hapticTimer(), 0.1f) << "yet it counts as a pulse for the interval";
}

}  // namespace
}  // namespace pd
