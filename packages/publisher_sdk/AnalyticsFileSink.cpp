/*
 * Turns each analytics event into a line of JSON and writes it to a file that stays open for the
 * life of the object. If the constructor cannot open the file, _file stays null, error() gives the
 * reason and Write() drops its events. Line() does the formatting without needing a file.
 */
#include "packages/publisher_sdk/AnalyticsFileSink.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/text/PrintableText.h"

namespace pd {

AnalyticsFileSink::AnalyticsFileSink(const std::string& path) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) _error = "cannot write " + QuotedText(path) + ": " + std::strerror(errno);
}

AnalyticsFileSink::~AnalyticsFileSink() {
    if (_file) std::fclose(_file);
}

std::string AnalyticsFileSink::Line(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json params = Json::object();
    for (const AnalyticsParam& p : event.params)
        std::visit(
            [&](const auto& v) {
                // A repeated key keeps its first position but takes the last value.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    params[p.key] = nullptr;
                else
                    params[p.key] = v;
            },
            p.value);
    Json line = Json::object();
    line["frame"] = event.frame;
    line["event"] = event.name;
    line["mask"] = event.targetsMask;
    line["params"] = std::move(params);
    line["timed"] = event.timed;
    line["internal"] = event.internal;
    // The indent of -1 keeps the object on one line. The library's default error handler would
    // throw on invalid UTF-8.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AnalyticsFileSink::Write(const AnalyticsEvent& event) {
    if (!_file) return;
    const std::string line = Line(event) + "\n";
    std::fwrite(line.data(), 1, line.size(), _file);
    std::fflush(_file);
}

}  // namespace pd
