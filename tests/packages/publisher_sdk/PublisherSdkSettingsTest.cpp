// The SDK stand-in's settings files: what each member accepts, the problem
// named for what it refuses, and that a file with any problem changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/publisher_sdk/PublisherSdkSettings.h"

namespace pd {
namespace {

// Apply returns the list of problems, so an empty list means the file was accepted. Both files go
// into the same object, one after the other, which shows that settings add up over several calls.
TEST(PublisherSdkSettingsTest, MembersReplaceWhatTheyNameAndKeepTheRest) {
    PublisherSdkSettings s;
    ASSERT_TRUE(s.Apply(R"({"publisherWebsite": "https://pub.example:8443", "remoteValues": {"a": "1", "b": null},
                            "fetchCompletesAfter": 2.5, "fetchSucceeds": false, "consentForm": "gdpr",
                            "consentReportedAfter": "never", "consumesBackPress": true})")
                    .empty());
    EXPECT_EQ(s.publisherWebsite, "https://pub.example:8443");
    // The null for "b" leaves no entry behind, so the map holds "a" alone.
    EXPECT_EQ(s.remoteValues, (decltype(s.remoteValues){{"a", "1"}}));
    EXPECT_EQ(s.fetchCompletesAfter, 2.5);
    EXPECT_FALSE(s.fetchSucceeds);
    // The file says "gdpr" in lower case and still gets Gdpr, so the form's name is matched
    // without regard to case.
    EXPECT_EQ(s.consentForm, ConsentFormType::Gdpr);
    // "never" is stored as an empty optional, not as a very long delay, so code that reads a delay
    // must check has_value first.
    EXPECT_FALSE(s.consentReportedAfter.has_value());
    EXPECT_TRUE(s.consumesBackPress);

    // A second file over the first: only what it names changes; remote values go as a whole.
    ASSERT_TRUE(s.Apply(R"({"fetchCompletesAfter": "never", "remoteValues": {"c": "true"}})").empty());
    EXPECT_FALSE(s.fetchCompletesAfter.has_value());
    EXPECT_EQ(s.remoteValues, (decltype(s.remoteValues){{"c", "true"}}));
    EXPECT_EQ(s.publisherWebsite, "https://pub.example:8443");
}

TEST(PublisherSdkSettingsTest, EveryProblemIsNamedAndNothingChanges) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> problems;
    } cases[] = {
        {"not JSON", "{", {"malformed JSON at line 1, column 2: "}},
        {"not an object", "[1]", {"expected an object, got a list"}},
        {"unknown member", R"({"fetchDelay": 1})", {"fetchDelay: unknown setting"}},
        {"delay as text",
         R"({"fetchCompletesAfter": "soon"})",
         {"fetchCompletesAfter: expected a number of seconds or \"never\", got a string"}},
        {"negative delay",
         R"({"consentReportedAfter": -1})",
         {"consentReportedAfter: must be from 0 to 86400 seconds"}},
        {"endless delay",
         R"({"fetchCompletesAfter": 1e300})",
         {"fetchCompletesAfter: must be from 0 to 86400 seconds"}},
        {"flag as text", R"({"fetchSucceeds": "yes"})", {"fetchSucceeds: expected true or false, got a string"}},
        {"unknown form",
         R"({"consentForm": "Lgpd"})",
         {"consentForm: expected None, Gdpr, Ccpa or Other, got \"Lgpd\""}},
        {"plain http", R"({"publisherWebsite": "http://pub.example"})", {"publisherWebsite: must be https://"}},
        {"a path", R"({"publisherWebsite": "https://pub.example/x"})", {"publisherWebsite: must be https://"}},
        {"credentials", R"({"publisherWebsite": "https://me@pub.example"})", {"publisherWebsite: must be https://"}},
        {"a port too large", R"({"publisherWebsite": "https://pub.example:70000"})", {"publisherWebsite: must be"}},
        {"values not text",
         R"({"remoteValues": {"devtools": true, "x\u001b": 1}})",
         {"remoteValues.devtools: expected a string or null, got a boolean",
          "remoteValues.x\\x1b: expected a string or null, got a number"}},
        {"two problems, one good member",
         R"({"consumesBackPress": 1, "fetchSucceeds": false, "x": 0})",
         {"consumesBackPress: expected true or false, got a number", "x: unknown setting"}},
    };
    for (const auto& c : cases) {
        // Each case starts from default settings, so one case cannot affect the next.
        PublisherSdkSettings s;
        const PublisherSdkSettings before = s;
        const std::vector<std::string> got = s.Apply(c.text);
        // This has to be an assertion that stops the test: the loop below indexes c.problems with
        // positions taken from got.
        ASSERT_EQ(got.size(), c.problems.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].rfind(c.problems[i], 0), 0u) << c.name << ": got " << got[i];
        // The last case gives this check its force: its "fetchSucceeds": false is valid by itself,
        // yet must not be stored because two other members are refused.
        EXPECT_EQ(s.fetchSucceeds, before.fetchSucceeds) << c.name << ": a refused file changes nothing";
        EXPECT_EQ(s.consumesBackPress, before.consumesBackPress) << c.name;
        EXPECT_EQ(s.publisherWebsite, before.publisherWebsite) << c.name;
    }
}

}  // namespace
}  // namespace pd
