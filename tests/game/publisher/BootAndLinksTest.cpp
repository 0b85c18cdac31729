// The loading scene's loader, the feature-gated objects, the version label
// and the legal links.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/publisher/ZelkFeatureGate.h"
#include "game/publisher/ZelkGameLoader.h"
#include "game/publisher/ZelkLegalPageButton.h"
#include "game/publisher/ZelkRemoteConfigController.h"
#include "game/publisher/ZelkRemoteVersionLabel.h"
#include "packages/di/SceneInjection.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace pd {
namespace {

// Covers the start-up pieces that depend on the publisher's remote flags, together with the legal
// links. The loader requests its scene either at its first tick or when RemoteConfigLoaded
// arrives, and the load itself happens at the end of that frame. Feature gates and the version
// label read the flags once while starting, so each case sets the flags first, builds a new scene
// and then goes live. Instead of loading real scenes, the fixture registers callbacks that note
// the scene names in order.
class BootAndLinksTest : public testing::PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        // Stand-ins for the scenes the loader may load: each records its loads.
        for (const char* name : {"Main", "Other"})
            SceneManager::Register(name, [this, name](Scene&) {
                loads.push_back(name);
                return true;
            });
    }
    // Leaves the loader's own scene name in place when none is given, so tests can check the
    // default. The fields are set before GoLive, and the loader has not ticked by then.
    ZelkGameLoader& AddLoader(bool wait, const char* scene = nullptr) {
        auto& loader = fixture.scene().CreateObject("GameLoader").AddComponent<ZelkGameLoader>();
        loader.waitForRemoteConfiguration = wait;
        if (scene) loader.sceneNameToLoad = scene;
        return loader;
    }
    std::vector<std::string> loads;
};

TEST_F(BootAndLinksTest, WithoutWaitingTheLoaderLoadsAtItsFirstTickAndIgnoresTheSignal) {
    AddLoader(false);
    fixture.GoLive();
    // A loader that does not wait must not react to the signal, or it would request the scene here
    // and again at its first tick.
    ZelkRemoteConfigController::RemoteConfigLoaded.Raise(true);  // before the first tick: loads nothing
    EXPECT_TRUE(loads.empty());
    fixture.StepFrames(1);  // the first tick asks; the load happens at the end of the frame
    EXPECT_EQ(loads, std::vector<std::string>{"Main"}) << "the default scene";
    // Further frames must not request the scene again.
    fixture.StepFrames(3);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(BootAndLinksTest, WaitingTheLoaderLoadsOnceTheFlagsAreResolvedByTimeOut) {
    // The fetch never completes, so only the controller's time-out can resolve the flags and
    // release the loader.
    StartSdk(R"({"fetchCompletesAfter": "never"})");
    AddLoader(true, "Other");
    auto& controller = fixture.scene().CreateObject("RemoteConfig").AddComponent<ZelkRemoteConfigController>();
    controller.remoteConfigFile = &Features({{"a", true}});
    fixture.GoLive();
    fixture.StepSeconds(3.9f);
    EXPECT_TRUE(loads.empty());
    // The two steps close in on the time-out: nothing is loaded after 3.9 seconds, and the scene
    // is there by 4.1.
    fixture.StepSeconds(0.2f);
    EXPECT_EQ(loads, std::vector<std::string>{"Other"});
}

TEST_F(BootAndLinksTest, WaitingTheLoaderLoadsOnceWhicheverWayTheFlagsResolve) {
    auto& loader = AddLoader(true);
    fixture.GoLive();
    fixture.StepFrames(2);
    EXPECT_TRUE(loads.empty());
    // No remote config controller is in this scene, so the test sends the signal itself. A false
    // result releases the loader as well, because a failed fetch must not leave the player on the
    // loading scene.
    ZelkRemoteConfigController::RemoteConfigLoaded.Raise(false);
    // The second signal arrives before the frame ends, while the first request is still pending,
    // and must not add another load.
    ZelkRemoteConfigController::RemoteConfigLoaded.Raise(true);
    EXPECT_TRUE(loader.loadRequested());
    fixture.StepFrames(1);
    EXPECT_EQ(loads, std::vector<std::string>{"Main"}) << "asked once, loaded once";
}

TEST_F(BootAndLinksTest, FeatureGatesRemoveTheirObjectBeforeTheFirstTickAndLookOnce) {
    struct Case {
        const char* name;
        bool removeWhenOn;
        const char* featureId;
        bool removed;
    } cases[] = {
        {"off, removed when disabled", false, "off", true},   {"on, removed when disabled", false, "on", false},
        {"off, removed when enabled", true, "off", false},    {"on, removed when enabled", true, "on", true},
        {"unknown id counts as off", false, "nothing", true},
    };
    // Both flags are set up once for all the cases. The id used in the last case is left out on
    // purpose, so it has no state at all.
    Features({{"on", true}, {"off", false}});
    for (const auto& c : cases) {
        NewScene();
        GameObject& gated = fixture.scene().CreateObject("Gated");
        gated.CreateChild("Child");
        // The two gates are different types, so one branch is cast to their common base to give
        // the conditional expression a single type.
        ZelkFeatureGate* gate = c.removeWhenOn
                                    ? static_cast<ZelkFeatureGate*>(&gated.AddComponent<ZelkDestroyOnFeatureEnabled>())
                                    : &gated.AddComponent<ZelkDestroyOnFeatureDisabled>();
        gate->featureId = c.featureId;
        DiContainer container;
        container.Bind<ZelkRemoteConfig>(&config);
        ASSERT_TRUE(BindScene(fixture.scene(), {}, container).empty());
        fixture.GoLive();
        fixture.StepFrames(1);
        // Compares two yes-or-no answers, so a gate that removes too much fails just like one that
        // removes too little.
        EXPECT_EQ(fixture.scene().Find("Gated") == nullptr, c.removed) << c.name;
        EXPECT_EQ(fixture.scene().Find("Child") == nullptr, c.removed) << c.name << ": with everything under it";
    }
    // A later change of the state does nothing.
    NewScene();
    fixture.scene().CreateObject("Gated").AddComponent<ZelkDestroyOnFeatureDisabled>().featureId = "on";
    DiContainer container;
    container.Bind<ZelkRemoteConfig>(&config);
    ASSERT_TRUE(BindScene(fixture.scene(), {}, container).empty());
    fixture.GoLive();
    fixture.StepFrames(1);
    // The object stayed because the flag was on at the start. Switching it off now would remove it
    // if the gate kept watching.
    config.SetFeatureState("on", false);
    fixture.StepFrames(2);
    EXPECT_NE(fixture.scene().Find("Gated"), nullptr);
}

TEST_F(BootAndLinksTest, TheVersionLabelShowsTheVersionAndOneCharacterPerFeature) {
    Application::SetVersion("2.1");
    struct Case {
        std::vector<ZelkConfigurableFeature> features;
        const char* text;
    } cases[] = {
        {{{"a", true}, {"b", false}, {"c", true}}, "v.2.1 - 1.0.1"},
        {{{"a", false}}, "v.2.1 - 0"},
        {{}, "v.2.1 - "},
    };
    for (const auto& c : cases) {
        NewScene();
        GameObject& o = fixture.scene().CreateObject("VersionLabel");
        auto& label = o.AddComponent<TextLabel>();
        o.AddComponent<ZelkRemoteVersionLabel>().configFile = &Features(c.features);
        fixture.GoLive();
        // The text is complete as soon as the scene is live, with no frame stepped.
        EXPECT_EQ(label.text, c.text);
        // Flips the first flag after the label was made. A label that refreshed itself would now
        // show another digit.
        config.SetFeatureState("a", !config.IsFeatureEnabled("a"));
        fixture.StepFrames(1);
        EXPECT_EQ(label.text, c.text) << "made once, not refreshed";
    }
}

TEST_F(BootAndLinksTest, TheLegalButtonsOpenTheirPagesOnThePublisherWebsite) {
    // The website is given without a slash at its end, since each button adds a path that begins
    // with one.
    StartSdk(R"({"publisherWebsite": "https://legal.example"})");
    GameObject& privacy = fixture.scene().CreateObject("PrivacyPolicyButton");
    auto& privacyButton = privacy.AddComponent<Button>();
    privacy.AddComponent<ZelkPrivacyPolicyButton>();
    GameObject& terms = fixture.scene().CreateObject("TermsOfUseButton");
    auto& termsButton = terms.AddComponent<Button>();
    terms.AddComponent<ZelkTermsOfUseButton>();
    fixture.GoLive();
    // The buttons are pressed in the order of the expected list, because opened addresses are
    // recorded one after the other.
    privacyButton.Invoke();
    termsButton.Invoke();
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://legal.example/website-privacy-policy/",
                                                                   "https://legal.example/orvane-site-terms-of-use/"}));
    // Opening a page also writes one info line with the full address.
    EXPECT_EQ(fixture.log().Count(LogLevel::Info, "Application.OpenURL https://legal.example/website-privacy-policy/"),
              1);
}

}  // namespace
}  // namespace pd
