/*
 * Plays the part of an SDK from settings: Setup() records the time, and Update() compares the time
 * elapsed since then with each configured delay and raises the events that are due. The state is
 * static, so the whole program shares it until Reset(). Each pending flag is cleared before its
 * event is raised, which limits the fetch and consent events to one per set-up, even if a listener
 * calls back in.
 */
#include "packages/publisher_sdk/PublisherSdk.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace pd {

namespace {
// An empty delay is never due. The bound is inclusive, so a delay of 0 is due at 0 seconds.
bool Due(const std::optional<double>& delay, float since) { return delay && since >= *delay; }
}  // namespace

void PublisherSdk::Setup() {
    if (_setUp) return;
    // Set before a fetch can complete below, so a listener that calls Setup() from that event
    // returns at once.
    _setUp = true;
    _setUpTime = Time::time();
    _fetchPending = _settings.fetchCompletesAfter.has_value();
    _consentPending = _settings.consentReportedAfter.has_value();
    Log::Info("PublisherSdk: set up");
    // A fetch that completes at once has completed when set-up returns.
    if (Due(_settings.fetchCompletesAfter, 0)) CompleteFetch();
}

void PublisherSdk::Update() {
    if (!_setUp) return;
    const float since = Time::time() - _setUpTime;
    if (_fetchPending && Due(_settings.fetchCompletesAfter, since)) CompleteFetch();
    // Unlike the fetch, a consent delay of 0 is not handled in Setup(); it waits for the first
    // Update().
    if (_consentPending && Due(_settings.consentReportedAfter, since)) {
        _consentPending = false;
        RemoteConsentModeReady.Raise(_settings.consentForm);
    }
}

void PublisherSdk::CompleteFetch() {
    _fetchPending = false;
    // Stored before the event goes out, so listeners can already call GetRemoteString() and get
    // the fetched values.
    _fetchComplete = _settings.fetchSucceeds;
    RemoteFetchCompleted.Raise(_settings.fetchSucceeds);
}

std::string PublisherSdk::GetRemoteString(std::string_view key) {
    if (!_fetchComplete) return {};
    const auto it = _settings.remoteValues.find(key);
    return it == _settings.remoteValues.end() ? std::string() : it->second;
}

void PublisherSdk::SetCustomConsent(ConsentType type) {
    _consents.push_back(type);
    Log::Info(std::string("PublisherSdk: custom consent set to ") + std::string(EnumName(type)));
}

void PublisherSdk::LogEvent(int targetsMask, const std::string& eventName, const AnalyticsParams& params, bool timed,
                            bool internal) {
    // Only a sink is needed here: events are passed on before Setup() as well.
    if (!_analytics) return;
    AnalyticsEvent event;
    event.frame = Time::frameCount();
    event.targetsMask = targetsMask;
    event.name = eventName;
    event.params = params;
    event.timed = timed;
    event.internal = internal;
    _analytics->Write(event);
}

void PublisherSdk::SetApplicationFocused(bool focused) {
    // Repeated reports of the same state raise nothing. _focused starts true, so an initial gain
    // of focus is silent as well.
    if (focused == _focused) return;
    _focused = focused;
    PauseGameMusic.Raise(!focused);
}

const char* PublisherSdk::PagePath(LegalPage page) {
    return page == LegalPage::PrivacyPolicy ? "/website-privacy-policy/" : "/orvane-site-terms-of-use/";
}

std::string PublisherSdk::LegalPageAddress(LegalPage page) { return _settings.publisherWebsite + PagePath(page); }

bool PublisherSdk::OpenLegalPage(LegalPage page) {
    const std::string address = LegalPageAddress(page);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (address.rfind("https://", 0) != 0) {
        Log::Error("PublisherSdk: refused to open " + address + ": the publisher website is not an https address");
        return false;
    }
    return Application::OpenURL(address);
}

// Listeners of the three events stay subscribed; only the settings and the state go back to their
// defaults.
void PublisherSdk::Reset() {
    _settings = PublisherSdkSettings{};
    _setUp = false;
    _setUpTime = 0;
    _fetchPending = false;
    _fetchComplete = false;
    _consentPending = false;
    _focused = true;
    _consents.clear();
    _analytics = nullptr;
}

}  // namespace pd
