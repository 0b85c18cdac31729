// Fuzz target: the SDK stand-in's settings files (content/sdk.json and
// --remote-config). A file with problems changes nothing and every problem
// is one printable line; a file without problems leaves settings the SDK can
// use (an https website, delays from 0 to a day) and applies again to the
// same values.

#include <cmath>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "packages/publisher_sdk/PublisherSdkSettings.h"

namespace {
bool SameSettings(const pd::PublisherSdkSettings& a, const pd::PublisherSdkSettings& b) {
    return a.publisherWebsite == b.publisherWebsite && a.remoteValues == b.remoteValues &&
           a.fetchCompletesAfter == b.fetchCompletesAfter && a.fetchSucceeds == b.fetchSucceeds &&
           a.consentForm == b.consentForm && a.consentReportedAfter == b.consentReportedAfter &&
           a.consumesBackPress == b.consumesBackPress;
}
bool DelayOk(const std::optional<double>& d) {
    return !d || (std::isfinite(*d) && *d >= 0 && *d <= pd::PublisherSdkSettings::kMaxDelaySeconds);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    const std::string_view text = fuzz::AsText(data, size);
    PublisherSdkSettings settings;
    const PublisherSdkSettings before = settings;
    const std::vector<std::string> problems = settings.Apply(text);
    if (!problems.empty()) {
        PD_FUZZ_CHECK(SameSettings(settings, before), "a refused file changed the settings");
        for (const std::string& p : problems) PD_FUZZ_CHECK(fuzz::IsPrintable(p), "a problem is not printable");
        return 0;
    }
    PD_FUZZ_CHECK(settings.publisherWebsite.rfind("https://", 0) == 0, "an accepted website is not https");
    PD_FUZZ_CHECK(settings.publisherWebsite.find_first_of("/?#@", 8) == std::string::npos,
                  "an accepted website has more than a host and a port");
    PD_FUZZ_CHECK(DelayOk(settings.fetchCompletesAfter) && DelayOk(settings.consentReportedAfter),
                  "an accepted delay is out of range");
    PublisherSdkSettings again = settings;
    PD_FUZZ_CHECK(again.Apply(text).empty() && SameSettings(again, settings), "applying twice differs");
    return 0;
}
