#pragma once
// Writes one JSON line per analytics event, flushed per line, so a run that
// is killed leaves every line it wrote complete:
//
//   {"frame":300,"event":"missionStarted","mask":4,"params":{"userLevel":1,
//    "missionType":"Levels","missionID":1,"paintItemId":"apple"},"timed":false,"internal":false}
//
// Parameters keep their order; a missing string is null; text that is not
// valid UTF-8 is written with U+FFFD in place of the bad bytes.

#include <cstdio>
#include <string>

#include "packages/publisher_sdk/AnalyticsEvent.h"

namespace pd {

class AnalyticsFileSink : public AnalyticsSink {
public:
    /// Creates (or empties) `path`; ok() tells whether it could.
    explicit AnalyticsFileSink(const std::string& path);
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    bool ok() const { return _file != nullptr; }
    /// Why the file could not be opened (empty when ok()).
    const std::string& error() const { return _error; }

    void Write(const AnalyticsEvent& event) override;

    /// The line written for `event`, without the line break.
    static std::string Line(const AnalyticsEvent& event);

private:
    std::FILE* _file = nullptr;
    std::string _error;
};

}  // namespace pd
