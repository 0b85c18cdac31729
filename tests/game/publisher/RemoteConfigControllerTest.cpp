// The remote-configuration controller: reading remote values as booleans,
// resolving at once, by the SDK's event or by the time-out, the stored
// override, and the log lines each path writes.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/publisher/ZelkRemoteConfigController.h"
#include "tests/game/publisher/PublisherFixture.h"
#include "tests/support/ChannelWatcher.h"

namespace pd {
namespace {

using Lines = std::vector<std::string>;

class RemoteConfigControllerTest : public testing::PublisherFixture {
protected:
    /// A controller over the feature list, attached when the scene goes live.
    ZelkRemoteConfigController& Attach() {
        // The scene is not live yet, so the component waits and its feature list can still be set.
        // A test that attaches twice needs NewScene in between.
        auto& c = fixture.scene().CreateObject("RemoteConfig").AddComponent<ZelkRemoteConfigController>();
        c.remoteConfigFile = &config;
        // Clearing the watcher and the log just before GoLive leaves only what the attach step and
        // later frames produce, so tests can compare whole lists.
        watch.Clear();
        fixture.log().Clear();
        fixture.GoLive();
        return c;
    }
    /// "RemoteConfigLoaded [true]"-style raises so far.
    const Lines& Loaded() const { return watch.events; }

    // The watch must be in place before a test attaches a controller, since the raise can come
    // inside GoLive, before any frame runs.
    void SetUp() override {
        PublisherFixture::SetUp();
        watch.Watch(ZelkRemoteConfigController::RemoteConfigLoaded);
    }
    testing::ChannelWatcher watch;
};

// Each row gives one key a remote value and checks both the result and the exact log. Words are
// read with blanks or NULs around them, but a number must be exactly "1" or "0", so " 1" falls
// back to the default. A value that cannot be parsed adds an Exit line; an empty or absent one
// does not.
TEST_F(RemoteConfigControllerTest, GetBoolReadsWordsOneAndZeroAndFallsBackWithAWarning) {
    struct Case {
        const char* name;
        std::string remote;  // "-" for a key the remote has no value for
        bool defaultVal;
        bool expected;
        Lines log;
    } cases[] = {
        {"a word in capitals with blanks",
         " TRUE ",
         false,
         true,
         {"[info] SetDefaultConfig:: Enter", "[info] Returning remote bool value : k , True"}},
        {"one", "1", false, true, {"[info] SetDefaultConfig:: Enter", "[info] Returning remote string value : k , 1"}},
        {"zero", "0", true, false, {"[info] SetDefaultConfig:: Enter", "[info] Returning remote string value : k , 0"}},
        {"yes",
         "yes",
         true,
         true,
         {"[info] SetDefaultConfig:: Enter",
          "[warning] Can't parse firebase value yes for key k, returning default value (True)",
          "[info] SetDefaultConfig:: Exit: Key = k Value =True"}},
        {"empty",
         "",
         true,
         true,
         {"[info] SetDefaultConfig:: Enter",
          "[warning] Can't find firebase value for key k, returning default value (True)"}},
        {"no value",
         "-",
         false,
         false,
         {"[info] SetDefaultConfig:: Enter",
          "[warning] Can't find firebase value for key k, returning default value (False)"}},
        {"padded with NULs",
         std::string("\0\0false\0", 8),
         true,
         false,
         {"[info] SetDefaultConfig:: Enter", "[info] Returning remote bool value : k , False"}},
        {"Unicode blanks",
         "\xc2\xa0true\xe3\x80\x80",
         false,
         true,
         {"[info] SetDefaultConfig:: Enter", "[info] Returning remote bool value : k , True"}},
        {"one with a blank is no number",
         " 1",
         false,
         false,
         {"[info] SetDefaultConfig:: Enter",
          "[warning] Can't parse firebase value  1 for key k, returning default value (False)",
          "[info] SetDefaultConfig:: Exit: Key = k Value =False"}},
    };
    for (const auto& c : cases) {
        // The reset keeps a row from seeing the value of the row before it.
        PublisherSdk::Reset();
        PublisherSdkSettings s;
        // The settings are filled in directly, not through StartSdk's text, so the raw bytes of a
        // row reach the SDK unchanged. The row with NULs passes its length, 2 + 5 + 1 = 8, because
        // a plain literal would end at the first NUL.
        if (c.remote != "-") s.remoteValues["k"] = c.remote;
        PublisherSdk::Configure(s);
        PublisherSdk::Setup();
        // Drops what the set-up logged, so the comparison below sees only the lines of GetBool.
        fixture.log().Clear();
        ZelkRemoteConfigController controller;  // not attached: GetBool asks the SDK only
        EXPECT_EQ(controller.GetBool("k", c.defaultVal), c.expected) << c.name;
        EXPECT_EQ(LogLines(), c.log) << c.name;
    }
}

// The lines for a = "false" and b = "1", in list order. A word is logged as a bool value and a
// digit as a string value, though both end as booleans.
const Lines kApplyAB = {"[info] SetDefaultConfig:: Enter", "[info] Returning remote bool value : a , False",
                        "[info] SetDefaultConfig:: Enter", "[info] Returning remote string value : b , 1"};

TEST_F(RemoteConfigControllerTest, AFetchCompleteAtAttachResolvesInsideTheAttachStep) {
    // The settings do not name fetchCompletesAfter, so the fetch is already complete when the
    // controller attaches.
    StartSdk(R"({"remoteValues": {"a": "false", "b": "1"}})");
    // The built-in states are the opposite of the remote values, so the swapped states checked
    // below can only come from the remote.
    Features({{"a", true}, {"b", false}});
    // At the raise, the controller has not subscribed to the SDK's event yet.
    struct Probe {
        Scene* scene;
        int raises = 0;
        // Starts as true so that the check below also fails if the probe is never called.
        bool subscribed = true;
        void On(const bool&) {
            ++raises;
            // The probe looks the controller up by name because Attach has not returned its
            // reference yet when the raise comes.
            auto* c = scene->Find("RemoteConfig")->GetComponent<ZelkRemoteConfigController>();
            subscribed =
                PublisherSdk::RemoteFetchCompleted.IsSubscribed<&ZelkRemoteConfigController::OnRemoteConfigReady>(c);
        }
    } probe{&fixture.scene()};
    // Declared after the probe, so it is destroyed first, while the probe it points to still
    // exists.
    Subscriptions subs;
    subs.Add<&Probe::On>(ZelkRemoteConfigController::RemoteConfigLoaded, &probe);

    ZelkRemoteConfigController& c = Attach();  // no frame has run
    EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [true]"});
    EXPECT_EQ(probe.raises, 1);
    EXPECT_FALSE(probe.subscribed) << "resolved before the SDK event was subscribed";
    // The controller subscribes even though it has already resolved, so it must ignore later SDK
    // events itself. The raise by hand further down checks that.
    EXPECT_TRUE(PublisherSdk::RemoteFetchCompleted.IsSubscribed<&ZelkRemoteConfigController::OnRemoteConfigReady>(&c));
    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
    Lines want = {"[info] RemoteConfig: Remote ready : True remaining time: 4",
                  "[info] RemoteConfig: OnRemoteConfigReady - True"};
    want.insert(want.end(), kApplyAB.begin(), kApplyAB.end());
    want.push_back("[info] RemoteConfig: Remote Configuration applied succesfully!");
    EXPECT_EQ(LogLines(), want);

    // Nothing more happens: the chain ended, further SDK events are ignored.
    fixture.log().Clear();
    // Five seconds go past the fifth check at 4 s, so a check chain still running would show up as
    // a second raise or new log lines.
    fixture.StepSeconds(5);
    PublisherSdk::RemoteFetchCompleted.Raise(true);
    EXPECT_EQ(Loaded().size(), 1u);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(RemoteConfigControllerTest, WithoutAnAnswerTheFifthCheckTimesOutAndLaterEventsDoNothing) {
    // With "never" neither the checks nor the SDK's event can resolve, which leaves the time-out
    // as the only way out.
    StartSdk(R"({"fetchCompletesAfter": "never"})");
    Features({{"a", true}, {"b", false}});
    Attach();
    fixture.StepSeconds(3.9f);
    EXPECT_TRUE(Loaded().empty()) << "checks at 0, 1, 2 and 3 s find nothing";
    EXPECT_TRUE(LogLines().empty());
    // 3.9 + 0.2 = 4.1 s, just past the fifth check at 4 s.
    fixture.StepSeconds(0.2f);
    EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [false]"});
    // The time-out still asks the SDK for each feature. No value is found, so each keeps its
    // built-in state as the default, with one warning per feature.
    EXPECT_EQ(LogLines(), (Lines{"[info] RemoteConfig: OnRemoteConfigTimeout", "[info] SetDefaultConfig:: Enter",
                                 "[warning] Can't find firebase value for key a, returning default value (True)",
                                 "[info] SetDefaultConfig:: Enter",
                                 "[warning] Can't find firebase value for key b, returning default value (False)",
                                 "[info] RemoteConfig: Remote Configuration applied on timeout!"}));
    EXPECT_EQ(States(), (std::vector<bool>{true, false})) << "the built-in states";

    fixture.log().Clear();
    // Raised by hand, because this SDK never completes the fetch on its own.
    PublisherSdk::RemoteFetchCompleted.Raise(true);
    fixture.StepSeconds(2);
    EXPECT_EQ(Loaded().size(), 1u) << "an event after the time-out does nothing";
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(RemoteConfigControllerTest, AFailedFetchStillAppliesAndReportsTheRemotePath) {
    // The fetch ends at 1.5 s, between the checks at 1 s and 2 s, so by 1.6 s only the SDK's event
    // can have resolved the controller. The remote "false" differs from the built-in state, so
    // using it by mistake would show.
    StartSdk(R"({"fetchCompletesAfter": 1.5, "fetchSucceeds": false, "remoteValues": {"a": "false"}})");
    Features({{"a", true}});
    Attach();
    fixture.StepSeconds(1.6f);
    // The raise carries true although the fetch failed: it names the path taken, not the success
    // of the fetch, which only the log line shows.
    EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [true]"});
    EXPECT_EQ(LogLines(), (Lines{"[info] RemoteConfig: OnRemoteConfigReady - False", "[info] SetDefaultConfig:: Enter",
                                 "[warning] Can't find firebase value for key a, returning default value (True)",
                                 "[info] RemoteConfig: Remote Configuration applied succesfully!"}));
    EXPECT_EQ(States(), std::vector<bool>{true}) << "a failed fetch brings no value";
    // The fetch never counts as complete, but the resolved checks stop: no
    // second application at the time-out.
    fixture.log().Clear();
    // 1.6 + 4 = 5.6 s, well past the time-out at 4 s.
    fixture.StepSeconds(4);
    EXPECT_EQ(Loaded().size(), 1u);
    EXPECT_TRUE(LogLines().empty());
}

// The two entries named "x" start in different states and must end alike. Without a remote value,
// true and false become true and true; with "0" both become false. "y" has no remote value in
// either row and stays off, so a change must not spread to other ids.
TEST_F(RemoteConfigControllerTest, TwoFeaturesWithOneIdEndInTheSameState) {
    struct Case {
        const char* name;
        const char* settings;
        std::vector<bool> expected;
    } cases[] = {
        {"no remote value: the first one's state", R"({})", {true, true, false}},
        {"a remote value: for both", R"({"remoteValues": {"x": "0"}})", {false, false, false}},
    };
    for (const auto& c : cases) {
        // Attach needs a scene that is not live, and the last row's controller must not be found
        // under the same name.
        NewScene();
        PublisherSdk::Reset();
        StartSdk(c.settings);
        Features({{"x", true}, {"x", false}, {"y", false}});
        Attach();
        EXPECT_EQ(States(), c.expected) << c.name;
        EXPECT_TRUE(config.IsFeatureEnabled("x") == c.expected[0]) << c.name;
    }
}

// The stored text is split at semicolons and matched to the features by position. "1;;1;1" gives
// on, off, on; the empty cell counts as off and the fourth is ignored without a warning. "1"
// covers only the first feature, so the other two go off with one warning.
TEST_F(RemoteConfigControllerTest, TheStoredOverrideSetsTheStatesWithoutTheSdk) {
    struct Case {
        const char* name;
        std::string cells;
        std::vector<bool> expected;
        bool warned;
    } cases[] = {
        {"three cells", "1;0;1", {true, false, true}, false},
        {"more cells than features", "1;;1;1", {true, false, true}, false},
        {"only exactly 1 is on", " 1;true;1 ", {false, false, false}, false},
        {"fewer cells: the rest are off", "1", {true, false, false}, true},
        {"empty: one empty cell", "", {false, false, false}, true},
    };
    for (const auto& c : cases) {
        NewScene();
        PublisherSdk::Reset();
        // The remote would turn all three on, so any feature that ends off shows that the override
        // won.
        StartSdk(R"({"remoteValues": {"a": "true", "b": "true", "c": "true"}})");
        Features({{"a", false}, {"b", true}, {"c", false}});
        // Must be stored before Attach, because the states are already set when Attach returns.
        fixture.prefs().SetString("overrideTestGroup", c.cells);
        ZelkRemoteConfigController& controller = Attach();
        EXPECT_EQ(States(), c.expected) << c.name;
        EXPECT_TRUE(Loaded().empty()) << c.name << ": announced before the first tick, not when attached";
        // The states are set at attach but the raise waits for the first tick, so one frame is
        // needed here.
        fixture.StepFrames(1);
        EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [false]"}) << c.name;
        const Lines log = LogLines();
        // Stops the test on an empty log, since back() on an empty vector is undefined.
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.back(), "[info] RemoteConfig: overriden by App") << c.name;
        EXPECT_EQ(fixture.log().Count(LogLevel::Warning, "the features without a cell are off"), c.warned ? 1 : 0)
            << c.name;
        EXPECT_EQ(fixture.log().Count(LogLevel::Info, "SetDefaultConfig"), 0) << c.name << ": the SDK is never asked";
        EXPECT_FALSE(PublisherSdk::RemoteFetchCompleted.IsSubscribed<&ZelkRemoteConfigController::OnRemoteConfigReady>(
            &controller));
        fixture.StepSeconds(5);
        EXPECT_EQ(Loaded().size(), 1u) << c.name;
    }
    // Unloading removes the subscription it never made: nothing breaks.
    fixture.scene().Unload();
    EXPECT_EQ(PublisherSdk::RemoteFetchCompleted.SubscriberCount(), 1);
}

TEST_F(RemoteConfigControllerTest, AnOverrideStoredAsANumberIsIgnoredWithAWarning) {
    StartSdk(R"({"remoteValues": {"a": "true"}})");
    Features({{"a", false}});
    // The same key with a number in place of text: the controller warns and goes on to the remote
    // path, which turns "a" from off to on.
    fixture.prefs().SetInt("overrideTestGroup", 1);
    Attach();
    EXPECT_EQ(fixture.log().Count(LogLevel::Warning, "\"overrideTestGroup\" holds a number"), 1);
    EXPECT_EQ(States(), std::vector<bool>{true}) << "the remote path";
    EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [true]"});
}

TEST_F(RemoteConfigControllerTest, AMissingFeatureListIsReportedAndTheGameStillGoesOn) {
    StartSdk(R"({})");
    // Attach is not used because it would set the feature list. The component stays without one,
    // and the raise must still come so that listeners are not left waiting.
    auto& c = fixture.scene().CreateObject("RemoteConfig").AddComponent<ZelkRemoteConfigController>();
    fixture.GoLive();
    EXPECT_FALSE(c.remoteConfigFile);
    EXPECT_EQ(LogLines(), (Lines{"[info] RemoteConfig: Remote ready : True remaining time: 4",
                                 "[info] RemoteConfig: OnRemoteConfigReady - True",
                                 "[info] RemoteConfig: Remote Config File is missing. Please create and provide "
                                 "remote config file to the controller.",
                                 "[info] RemoteConfig: Remote Configuration applied succesfully!"}));
    EXPECT_EQ(Loaded(), Lines{"ZelkRemoteConfigController.RemoteConfigLoaded [true]"});
}

}  // namespace
}  // namespace pd
