/*
 * Renders channel payloads as JSON text and decides which raises reach the installed sink. The
 * overloads append to the caller's string, so ChannelTrace::Record can build one array in a reused
 * buffer, and compound values are built from the simpler overloads. Install sets the state that
 * raises and Wants consult.
 */
#include "engine/core/ChannelTrace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/core/Channel.h"
#include "engine/scene/GameObject.h"

namespace pd {

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
                // negative and be escaped as control characters. With it they pass through
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendTraceValue(std::string& out, int v) { out += std::to_string(v); }

void AppendTraceValue(std::string& out, double v) {
    // JSON has no notation for NaN or infinity, so both become null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out += buf;
}

void AppendTraceValue(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Shortest form that reads back as the same float.
    for (int prec = 6; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(v));
        // 0.1f stops at six digits; 16777216 needs eight, since six give 1.67772e+07, a different
        // float. Nine digits are enough for any finite float.
        if (std::strtof(buf, nullptr) == v) break;
    }
    out += buf;
}

void AppendTraceValue(std::string& out, bool v) { out += v ? "true" : "false"; }
void AppendTraceValue(std::string& out, const std::string& v) { AppendJsonString(out, v); }
void AppendTraceValue(std::string& out, const char* v) {
    if (v)
        AppendJsonString(out, v);
    else
        out += "null";
}
void AppendTraceValue(std::string& out, std::nullptr_t) { out += "null"; }

namespace {
// Elements are rendered one by one, so a NaN in the middle of a Vec3 gives [1,null,3] and the
// array keeps its length.
void AppendFloats(std::string& out, std::initializer_list<float> values) {
    out += '[';
    bool first = true;
    for (float v : values) {
        if (!first) out += ',';
        first = false;
        AppendTraceValue(out, v);
    }
    out += ']';
}
}  // namespace

void AppendTraceValue(std::string& out, Vec2 v) { AppendFloats(out, {v.x, v.y}); }
void AppendTraceValue(std::string& out, Vec3 v) { AppendFloats(out, {v.x, v.y, v.z}); }
void AppendTraceValue(std::string& out, const Color& v) { AppendFloats(out, {v.r, v.g, v.b, v.a}); }

void AppendTraceValue(std::string& out, const std::vector<bool>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        out += v[i] ? "true" : "false";
    }
    out += ']';
}

// Writes the owning object's name, so two components on one object look the same in a trace.
void AppendComponentName(std::string& out, const Component* c) {
    if (!c)
        out += "null";
    else
        AppendJsonString(out, c->gameObject().name());
}

void ChannelTrace::Install(ChannelTraceSink* sink, bool includePerTick) {
    _sink = sink;
    _includePerTick = includePerTick;
    // Raises test this flag before calling Record, so it must change together with the sink;
    // installing null turns tracing off.
    active = sink != nullptr;
}

void ChannelTrace::Uninstall() { Install(nullptr, false); }

bool ChannelTrace::Wants(const ChannelBase& ch) {
    // The null test comes first because Record writes through _sink as soon as this returns true.
    return _sink && (_includePerTick || ch.kind() != ChannelKind::PerTick);
}

}  // namespace pd
