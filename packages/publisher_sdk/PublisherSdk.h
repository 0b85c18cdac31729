#pragma once
// Stand-in for the publisher's SDK: the parts the game calls. Its events
// are delivered on the frame thread, by Update() (PublisherSdkPump runs it
// once a frame, before the ticks); subscribers follow the channel rules
// (subscribe when attached, remove the same pair when detached).
//
// Behaviour comes from PublisherSdkSettings (content/sdk.json and
// --remote-config, see PublisherSdkSettings.h):
// - Set-up starts the clock of the remote fetch and of the consent report.
// - Remote configuration: the fetch completes fetchCompletesAfter seconds
//   after set-up (at once for 0, inside Setup()), raising
//   RemoteFetchCompleted with fetchSucceeds. A successful fetch makes
//   IsRemoteFetchComplete() true and GetRemoteString() return the remote
//   values; before it, and after a failed one, every value is empty.
// - Consent: consentReportedAfter seconds after set-up, RemoteConsentModeReady
//   is raised with consentForm; the game answers with SetCustomConsent.
// - Analytics: LogEvent passes every call to the analytics sink.
// - Pause game music: raised with true when the application loses focus (or
//   the page is hidden) and false when it comes back.
// - Back press: OnBackPressed() reports whether the SDK consumed it.
// - Legal pages: only the privacy-policy and terms-of-use pages of the
//   configured publisher website can be opened, through the application's
//   open-an-address call (which records the address where nothing opens it).
// Time is the engine's game time (Time::time()).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Channel.h"
#include "packages/publisher_sdk/AnalyticsEvent.h"
#include "packages/publisher_sdk/ConsentTypes.h"
#include "packages/publisher_sdk/PublisherSdkSettings.h"

namespace pd {

/// The publisher's legal pages.
enum class LegalPage { PrivacyPolicy, TermsOfUse };

class PublisherSdk {
public:
    /// Raised with the consent form type once remote consent settings are known.
    static inline Listeners<ConsentFormType> RemoteConsentModeReady{"PublisherSdk.RemoteConsentModeReady"};
    /// Raised once when the remote fetch completes, with whether it succeeded.
    static inline Listeners<bool> RemoteFetchCompleted{"PublisherSdk.RemoteFetchCompleted"};
    /// True: the game should pause its music (focus lost); false: go on.
    static inline Listeners<bool> PauseGameMusic{"PublisherSdk.PauseGameMusic"};

    /// The analytics destination of the SDK's Firebase analytics (a bit of the targets mask).
    static constexpr int kFirebaseTarget = 4;

    /// The behaviour of the following set-up (takes effect at Setup()).
    static void Configure(const PublisherSdkSettings& settings) { _settings = settings; }
    static const PublisherSdkSettings& settings() { return _settings; }

    /// Starts the SDK; a second call does nothing.
    static void Setup();
    static bool isSetUp() { return _setUp; }
    /// Delivers the events that are due. Called once a frame.
    static void Update();

    // Remote configuration.
    static bool IsRemoteFetchComplete() { return _fetchComplete; }
    /// The remote text of `key`; empty when the remote has no value for it
    /// (or no successful fetch has completed).
    static std::string GetRemoteString(std::string_view key);

    // Consent.
    static void SetCustomConsent(ConsentType type);
    /// Every consent set so far, oldest first (for checks and the overlay).
    static const std::vector<ConsentType>& customConsentHistory() { return _consents; }

    // Analytics.
    static void LogEvent(int targetsMask, const std::string& eventName, const AnalyticsParams& params, bool timed,
                         bool internal);
    /// Not owned; nullptr: events go nowhere.
    static void SetAnalyticsSink(AnalyticsSink* sink) { _analytics = sink; }

    /// The application gained (true) or lost (false) focus; raises
    /// PauseGameMusic when that changes.
    static void SetApplicationFocused(bool focused);

    /// Back press offered to the SDK first: true when the SDK handled it.
    static bool OnBackPressed() { return _settings.consumesBackPress; }
    /// Whether the SDK consumes back presses (tests).
    static void SetConsumesBackPress(bool consumes) { _settings.consumesBackPress = consumes; }

    // Legal pages.
    static const char* PagePath(LegalPage page);
    /// The page's address on the configured website.
    static std::string LegalPageAddress(LegalPage page);
    /// Opens the page (Application::OpenURL); false when the address was refused.
    static bool OpenLegalPage(LegalPage page);

    /// Back to the state before set-up, with default settings and no sink.
    static void Reset();

private:
    static void CompleteFetch();

    static inline PublisherSdkSettings _settings;
    static inline bool _setUp = false;
    static inline float _setUpTime = 0;
    static inline bool _fetchPending = false;
    static inline bool _fetchComplete = false;
    static inline bool _consentPending = false;
    static inline bool _focused = true;
    static inline std::vector<ConsentType> _consents;
    static inline AnalyticsSink* _analytics = nullptr;
};

}  // namespace pd
