#pragma once
// How the SDK stand-in behaves in one run: what its remote configuration
// holds and when the fetch completes, which consent form it reports, whether
// it takes the back press, and where the publisher's website is.
//
// Read from content/sdk.json at start, then from --remote-config FILE on
// top: each member a file names replaces the value before it, a member it
// leaves out keeps it. File form (every member optional):
//
//   {
//     "publisherWebsite": "https://www.example.com",   // https, a host, an optional port; no path
//     "remoteValues": {"devtools": "true", "skipButton": "0", "gone": null},
//     "fetchCompletesAfter": 0,        // seconds after set-up (0: complete at set-up), or "never"
//     "fetchSucceeds": true,           // false: the fetch completes as failed and brings no value
//     "consentForm": "Gdpr",           // None, Gdpr, Ccpa or Other
//     "consentReportedAfter": 1,       // seconds after set-up, or "never"
//     "consumesBackPress": false
//   }
//
// A remote value of null is a key the remote has no value for (as if absent).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/publisher_sdk/ConsentTypes.h"

namespace pd {

struct PublisherSdkSettings {
    /// Longest delay a setting may ask for: one simulated day.
    static constexpr double kMaxDelaySeconds = 86400;

    /// "https://host" or "https://host:port", without a trailing slash.
    std::string publisherWebsite = "https://www.example.com";
    /// The remote configuration's values by key, as the remote sends them.
    std::map<std::string, std::string, std::less<>> remoteValues;
    /// Seconds after set-up at which the fetch completes; none: it never does.
    std::optional<double> fetchCompletesAfter = 0.0;
    /// False: the fetch completes as failed, reports false and brings no value.
    bool fetchSucceeds = true;
    /// The consent form reported on RemoteConsentModeReady.
    ConsentFormType consentForm = ConsentFormType::None;
    /// Seconds after set-up at which the consent form is reported; none: never.
    std::optional<double> consentReportedAfter = 1.0;
    /// The SDK handles (consumes) every back press.
    bool consumesBackPress = false;

    /// Applies a settings file's text over these values. Returns the
    /// problems, each "member: problem" (or "problem" for the whole text),
    /// printable; when there is any, nothing is changed.
    std::vector<std::string> Apply(std::string_view jsonText);
};

}  // namespace pd
