#pragma once
// What one analytics log call carries, and where the SDK stand-in sends it.

#include <string>
#include <variant>
#include <vector>

namespace pd {

/// A parameter value: an integer, a boolean, a string, or a missing string
/// (std::monostate, written as null).
using AnalyticsValue = std::variant<std::monostate, int, bool, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsParam&) const = default;
};

/// Parameters in the order they were added.
using AnalyticsParams = std::vector<AnalyticsParam>;

struct AnalyticsEvent {
    long frame = 0;       ///< the frame of the call (Time::frameCount())
    int targetsMask = 0;  ///< the SDK's destinations, one bit each
    std::string name;
    AnalyticsParams params;
    bool timed = false;
    bool internal = false;
};

/// Receives every analytics log call (the --analytics file, tests).
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

}  // namespace pd
