#pragma once
// Tracing of channel raises: with a sink installed, every raise of a named
// channel writes one line with its payload rendered as a JSON array.
// Off, a raise pays one predictable branch.
//
// Payload rendering: ints and floats as numbers, bools, strings, vectors
// and colours as arrays, arrays as arrays, components by their object's
// name, anything with a name() (config assets, textures, objects) by that
// name, enumerations by member name (an EnumName(value) found by argument-
// dependent lookup), none as null. Other types can add an
// AppendTraceValue(std::string&, const T&) overload in their namespace.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneFwd.h"

namespace pd {

class ChannelBase;

enum class ChannelKind {
    Normal,
    PerTick,  ///< raised every tick: traced only when asked for all channels
};

class ChannelTraceSink {
public:
    virtual ~ChannelTraceSink() = default;
    /// `argsJson` is the payload as a JSON array.
    virtual void Write(const ChannelBase& channel, std::string_view argsJson) = 0;
};

void AppendJsonString(std::string& out, std::string_view s);
void AppendTraceValue(std::string& out, int v);
void AppendTraceValue(std::string& out, float v);
void AppendTraceValue(std::string& out, double v);
void AppendTraceValue(std::string& out, bool v);
void AppendTraceValue(std::string& out, const std::string& v);
void AppendTraceValue(std::string& out, const char* v);
void AppendTraceValue(std::string& out, Vec2 v);
void AppendTraceValue(std::string& out, Vec3 v);
void AppendTraceValue(std::string& out, const Color& v);
void AppendTraceValue(std::string& out, std::nullptr_t);
void AppendTraceValue(std::string& out, const std::vector<bool>& v);
/// The name of a component's object (null for none).
void AppendComponentName(std::string& out, const Component* c);

template <class T>
concept HasName = requires(const T& t) {
    { t.name() } -> std::convertible_to<std::string_view>;
};

template <class T>
requires std::is_enum_v<T>
void AppendTraceValue(std::string& out, T v) { AppendJsonString(out, EnumName(v)); }

template <class T>
void AppendTraceValue(std::string& out, T* p) requires(std::is_base_of_v<Component, T> || HasName<T>) {
    if constexpr (std::is_base_of_v<Component, T>) {
        AppendComponentName(out, p);
    } else {
        if (!p)
            out += "null";
        else
            AppendJsonString(out, p->name());
    }
}

/// Values that carry a name (template references) print it.
template <class T>
requires(HasName<T> && !std::is_pointer_v<T>) void AppendTraceValue(std::string& out, const T& v) {
    AppendJsonString(out, v.name());
}

template <class T>
void AppendTraceValue(std::string& out, const std::shared_ptr<T>& p) {
    AppendTraceValue(out, p.get());
}

template <class T>
void AppendTraceValue(std::string& out, const std::vector<T>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        AppendTraceValue(out, v[i]);
    }
    out += ']';
}

class ChannelTrace {
public:
    /// True while a sink is installed; the branch every raise takes.
    static inline bool active = false;

    /// Not owned. `includePerTick`: also trace PerTick channels.
    static void Install(ChannelTraceSink* sink, bool includePerTick);
    static void Uninstall();

    template <class... Args>
    static void Record(const ChannelBase& ch, const Args&... args) {
        if (!Wants(ch)) return;
        std::string& buf = _buffer;
        buf.clear();
        buf += '[';
        bool first = true;
        ((first ? void(first = false) : void(buf += ','), AppendTraceValue(buf, args)), ...);
        buf += ']';
        _sink->Write(ch, buf);
    }

private:
    static bool Wants(const ChannelBase& ch);
    static inline ChannelTraceSink* _sink = nullptr;
    static inline bool _includePerTick = false;
    static inline std::string _buffer;
};

}  // namespace pd
