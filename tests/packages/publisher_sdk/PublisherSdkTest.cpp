// The SDK stand-in: when the remote fetch completes and what it then holds,
// the consent report, the analytics line, the legal pages and the music
// pause on focus changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Subscriptions.h"
#include "engine/time/Time.h"
#include "packages/publisher_sdk/AnalyticsFileSink.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {
namespace {

/// Records the SDK's events as "Event [value]".
struct Events {
    std::vector<std::string> seen;
    // The subscriptions hold this object's address, so it must stay where it is while they are
    // live.
    Subscriptions subs;
    Events() {
        subs.Add<&Events::OnFetch>(PublisherSdk::RemoteFetchCompleted, this);
        subs.Add<&Events::OnConsent>(PublisherSdk::RemoteConsentModeReady, this);
        subs.Add<&Events::OnPause>(PublisherSdk::PauseGameMusic, this);
    }
    void OnFetch(bool ok) { seen.push_back(std::string("fetch ") + (ok ? "true" : "false")); }
    // The enumerator's name is used as text, so Ccpa is recorded as "consent Ccpa".
    void OnConsent(ConsentFormType f) { seen.push_back("consent " + std::string(EnumName(f))); }
    void OnPause(bool pause) { seen.push_back(std::string("pause ") + (pause ? "true" : "false")); }
};

// The SDK, the clock and the application keep their state in statics, so the fixture resets them
// around each test to keep tests independent.
class PublisherSdkTest : public ::testing::Test {
protected:
    // Also called by hand inside tests that go through several scenarios, since the framework runs
    // it just once per test.
    void SetUp() override {
        Time::Reset();
        PublisherSdk::Reset();
        Application::Reset();
    }
    void TearDown() override {
        PublisherSdk::Reset();
        Application::Reset();
    }
    /// Frames of 0.1 s until `seconds` of game time have passed, pumping the SDK each frame.
    void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a product a hair under a whole number
        // does not lose a frame: 0.4 s gives 4.5, cut to 4 frames, and 2 s gives 20.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            // The clock moves first, so that Update already sees this frame's time.
            Time::BeginFrame(0.1f);
            PublisherSdk::Update();
        }
    }
    // A failed assertion in here leaves only this helper, not the test that called it.
    void Start(const char* settings) {
        PublisherSdkSettings s;
        ASSERT_TRUE(s.Apply(settings).empty());
        // The settings must be in place before Setup, which can already complete a fetch whose
        // delay is 0.
        PublisherSdk::Configure(s);
        PublisherSdk::Setup();
    }
};

TEST_F(PublisherSdkTest, TheFetchCompletesWhenItsSettingsSay) {
    struct Case {
        const char* name;
        const char* settings;
        // What is newly seen in each span, not a running total, because the record is cleared
        // between checks. A fetch due at 2 s therefore appears only in after3s.
        std::vector<std::string> atSetUp, after1s, after3s;
        bool completeAfter3s;
    } cases[] = {
        {"at once", R"({"fetchCompletesAfter": 0, "consentReportedAfter": "never"})", {"fetch true"}, {}, {}, true},
        {"after 2 s", R"({"fetchCompletesAfter": 2, "consentReportedAfter": "never"})", {}, {}, {"fetch true"}, true},
        {"never", R"({"fetchCompletesAfter": "never", "consentReportedAfter": "never"})", {}, {}, {}, false},
        {"failed",
         R"({"fetchCompletesAfter": 1, "fetchSucceeds": false, "consentReportedAfter": "never"})",
         {},
         {"fetch false"},
         {},
         false},
    };
    for (const auto& c : cases) {
        // Setup works once per reset, so without this the second case would never start its own
        // fetch.
        SetUp();
        Events events;
        Start(c.settings);
        EXPECT_EQ(events.seen, c.atSetUp) << c.name;
        events.seen.clear();
        // Ten frames of 0.1 s; the next call adds twenty more and brings the total to 3 s.
        Advance(1);
        EXPECT_EQ(events.seen, c.after1s) << c.name;
        events.seen.clear();
        Advance(2);
        EXPECT_EQ(events.seen, c.after3s) << c.name << ": the event comes once";
        // A failed fetch raises its event but does not count as complete, so the event by itself
        // does not tell that values are there.
        EXPECT_EQ(PublisherSdk::IsRemoteFetchComplete(), c.completeAfter3s) << c.name;
    }
}

TEST_F(PublisherSdkTest, RemoteValuesArriveOnlyWithASuccessfulFetch) {
    Start(R"({"fetchCompletesAfter": 1, "remoteValues": {"devtools": "true"}, "consentReportedAfter": "never"})");
    // An empty string stands both for "not fetched yet" and for "no such key", so callers cannot
    // tell the two apart by the value.
    EXPECT_EQ(PublisherSdk::GetRemoteString("devtools"), "") << "before the fetch";
    Advance(1);
    EXPECT_EQ(PublisherSdk::GetRemoteString("devtools"), "true");
    EXPECT_EQ(PublisherSdk::GetRemoteString("other"), "");

    SetUp();
    Start(R"({"fetchSucceeds": false, "remoteValues": {"devtools": "true"}, "consentReportedAfter": "never"})");
    EXPECT_FALSE(PublisherSdk::IsRemoteFetchComplete());
    EXPECT_EQ(PublisherSdk::GetRemoteString("devtools"), "") << "a failed fetch brings nothing";
}

TEST_F(PublisherSdkTest, ConsentIsReportedOnceAfterItsDelayAndSetUpHappensOnce) {
    Events events;
    // The fetch is set to "never" to keep its event out of the record, which must hold the consent
    // report alone.
    Start(R"({"fetchCompletesAfter": "never", "consentForm": "Ccpa", "consentReportedAfter": 0.5})");
    PublisherSdk::Setup();  // a second set-up does nothing
    // Four frames end at 0.4 s, just short of the 0.5 s delay. The twenty that follow run well
    // past it, so a repeated report would show up.
    Advance(0.4f);
    EXPECT_TRUE(events.seen.empty());
    Advance(2);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"consent Ccpa"}));
}

TEST_F(PublisherSdkTest, FocusChangesPauseAndResumeTheMusicOnce) {
    Events events;
    // The first loss of focus raises an event, so the SDK starts out as focused. The second call
    // changes nothing and must stay silent. The event carries the opposite of the focus flag:
    // false gives "pause true".
    PublisherSdk::SetApplicationFocused(false);
    PublisherSdk::SetApplicationFocused(false);
    PublisherSdk::SetApplicationFocused(true);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"pause true", "pause false"}));
}

TEST_F(PublisherSdkTest, AnalyticsLinesKeepTheParameterOrderAndWriteAMissingStringAsNull) {
    AnalyticsEvent e;
    e.frame = 300;
    e.targetsMask = 4;
    e.name = "missionStarted";
    // The empty braces make a parameter without a value, which is written as null and not left
    // out.
    e.params = {{"userLevel", 1}, {"missionType", std::string("Levels")}, {"ok", true}, {"paintItemId", {}}};
    EXPECT_EQ(AnalyticsFileSink::Line(e),
              R"({"frame":300,"event":"missionStarted","mask":4,"params":{"userLevel":1,"missionType":"Levels",)"
              R"("ok":true,"paintItemId":null},"timed":false,"internal":false})");
    // The byte 0xFF cannot occur in UTF-8. It becomes U+FFFD, the bytes EF BF BD, so the line
    // stays valid JSON text.
    e.params = {{"name", std::string("bad\xff")}};
    EXPECT_NE(AnalyticsFileSink::Line(e).find("\"bad\xef\xbf\xbd\""), std::string::npos) << "invalid UTF-8 is replaced";
}

TEST_F(PublisherSdkTest, LegalPagesOpenOnTheConfiguredWebsiteOnly) {
    Start(R"({"publisherWebsite": "https://pub.example", "consentReportedAfter": "never"})");
    EXPECT_TRUE(PublisherSdk::OpenLegalPage(LegalPage::PrivacyPolicy));
    EXPECT_TRUE(PublisherSdk::OpenLegalPage(LegalPage::TermsOfUse));
    // The website is configured without a closing slash and each page's path brings its own. The
    // addresses are recorded in the order of the calls.
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://pub.example/website-privacy-policy/",
                                                                   "https://pub.example/orvane-site-terms-of-use/"}));
}

}  // namespace
}  // namespace pd
