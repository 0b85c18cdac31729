/*
 * Reads SDK settings from JSON text and applies them all or not at all. Apply() edits a copy of
 * the current settings key by key and collects a message for each bad entry; the copy replaces the
 * original only if there are no messages. Keys missing from the text keep their current values, so
 * several texts can be applied one after another. The Read helpers leave their output unchanged on
 * failure and describe the fault in `problem`, to which Apply() adds the key.
 */
#include "packages/publisher_sdk/PublisherSdkSettings.h"

#include <cctype>
#include <cmath>

#include "engine/config/JsonText.h"
#include "engine/text/PrintableText.h"

namespace pd {

namespace {

using Json = nlohmann::ordered_json;

// The article is part of the result because the messages end in "got " plus this text. Integers
// and floating-point values both fall to the default case.
std::string TypeOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

/// "https://" and a host name (letters, digits, dots, hyphens), with an
/// optional port; nothing after it.
bool IsWebsite(std::string_view s) {
    constexpr std::string_view scheme = "https://";
    // substr() shortens itself to the text available, so an input shorter than the scheme compares
    // unequal instead of throwing. The comparison is case-sensitive.
    if (s.substr(0, scheme.size()) != scheme) return false;
    s.remove_prefix(scheme.size());
    const size_t colon = s.find(':');
    // Without a colon, npos makes this the whole rest of the text. A path is then rejected by the
    // character check below, since '/' is not allowed in a host.
    const std::string_view host = s.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = s.substr(colon + 1);
    // Five digits at most keep the value at or below 99999, so it cannot overflow before the range
    // check. 70000 passes here and fails there.
    if (port.empty() || port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

/// Seconds from 0 to kMaxDelaySeconds, or "never" (none).
bool ReadDelay(const Json& j, std::optional<double>& out, std::string& problem) {
    // An empty delay means the event does not happen at all, whereas 0 means it is due
    // immediately.
    if (j.is_string() && j.get<std::string>() == "never") {
        out.reset();
        return true;
    }
    if (!j.is_number()) {
        problem = "expected a number of seconds or \"never\", got " + TypeOf(j);
        return false;
    }
    const double d = j.get<double>();
    // NaN would slip through both comparisons, so finiteness is tested separately.
    if (!std::isfinite(d) || d < 0 || d > PublisherSdkSettings::kMaxDelaySeconds) {
        // The limit is written out as text here and has to be kept in step with kMaxDelaySeconds.
        problem = "must be from 0 to 86400 seconds";
        return false;
    }
    out = d;
    return true;
}

// Numbers and strings are not converted: 1 and "true" are both refused.
bool ReadBool(const Json& j, bool& out, std::string& problem) {
    if (!j.is_boolean()) {
        problem = "expected true or false, got " + TypeOf(j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

}  // namespace

std::vector<std::string> PublisherSdkSettings::Apply(std::string_view jsonText) {
    std::vector<std::string> problems;
    std::string error;
    const std::optional<Json> parsed = ParseJsonText(jsonText, &error);
    // Without a parsed object there are no keys to check, so this and the next check return a
    // single message at once.
    if (!parsed) return {PrintableText(error)};
    if (!parsed->is_object()) return {"expected an object, got " + TypeOf(*parsed)};

    PublisherSdkSettings next = *this;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        const std::string& key = it.key();
        const Json& value = *it;
        std::string problem;
        if (key == "publisherWebsite") {
            if (!value.is_string())
                problem = "expected a string, got " + TypeOf(value);
            else if (!IsWebsite(value.get<std::string>()))
                problem = "must be https:// and a host name with an optional port and nothing after it, got " +
                          QuotedText(value.get<std::string>());
            else
                next.publisherWebsite = value.get<std::string>();
        } else if (key == "remoteValues") {
            if (!value.is_object()) {
                problem = "expected an object of string values, got " + TypeOf(value);
            } else {
                // The given object replaces the earlier values instead of merging with them. If
                // "a" and "b" were set and the text holds only "a", then "b" is gone.
                next.remoteValues.clear();
                for (auto v = value.begin(); v != value.end(); ++v) {
                    if (v->is_string())
                        next.remoteValues[v.key()] = v->get<std::string>();
                    else if (!v->is_null())
                        problems.push_back("remoteValues." + PrintableText(v.key()) +
                                           ": expected a string or null, got " + TypeOf(*v));
                }
            }
        } else if (key == "fetchCompletesAfter") {
            // The return value can be ignored, because a failure also fills `problem`, which is
            // checked after the chain.
            ReadDelay(value, next.fetchCompletesAfter, problem);
        } else if (key == "fetchSucceeds") {
            ReadBool(value, next.fetchSucceeds, problem);
        } else if (key == "consentForm") {
            // The type test has to come first: get<std::string>() throws on a value that is not a
            // string.
            if (!value.is_string() || !EnumFromName(value.get<std::string>(), next.consentForm))
                problem = "expected None, Gdpr, Ccpa or Other, got " +
                          (value.is_string() ? QuotedText(value.get<std::string>()) : TypeOf(value));
        } else if (key == "consentReportedAfter") {
            ReadDelay(value, next.consentReportedAfter, problem);
        } else if (key == "consumesBackPress") {
            ReadBool(value, next.consumesBackPress, problem);
        } else {
            problem =
                "unknown setting (publisherWebsite, remoteValues, fetchCompletesAfter, fetchSucceeds, consentForm, "
                "consentReportedAfter, consumesBackPress)";
        }
        if (!problem.empty()) problems.push_back(PrintableText(key) + ": " + problem);
    }
    // One bad entry holds back the good ones too. A valid fetchSucceeds next to a misspelt key
    // returns one message and changes nothing.
    if (problems.empty()) *this = std::move(next);
    return problems;
}

}  // namespace pd
