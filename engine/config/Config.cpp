// Shared pieces of the config machinery: errors, text conversions, JSON
// helpers and the common bounds.

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/app/Log.h"
#include "engine/config/ConfigError.h"
#include "engine/config/EnumNames.h"
#include "engine/config/TypeDescription.h"
#include "engine/text/PrintableText.h"

namespace pd {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ConfigError::ToString() const {
    if (fieldPath.empty()) return file + ": " + problem;
    return file + ": " + fieldPath + ": " + problem;
}

// The cleaned strings are used for both the log line and the stored entry, so the two always
// agree.
void ConfigErrors::Add(std::string file, std::string fieldPath, std::string problem) {
    // Names, keys and values quoted from content stay one printable line.
    ConfigError e{PrintableText(file), PrintableText(fieldPath), PrintableText(problem)};
    Log::Error(e.ToString());
    _errors.push_back(std::move(e));
}

// Each name carries its article so that it reads well after "got " in the error messages.
std::string JsonTypeName(const Json& j) {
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
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unknown value";
    }
}

std::string AssetTypeName(const ConfigAsset& a) { return a.Description().name(); }

std::string FormatFloat(float v) {
    char buf[32];
    // Finds the shortest text from 6 to 9 significant digits that reads back as the same float; 9
    // are enough for any finite one. 0.1f stops at once with "0.1", while 1.0f/3 needs 8 digits,
    // "0.33333334". NaN never compares equal, so it simply runs through to the last precision.
    for (int prec = 6; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string FormatTuple(std::initializer_list<float> values) {
    std::string s = "(";
    bool first = true;
    for (float v : values) {
        if (!first) s += ", ";
        first = false;
        s += FormatFloat(v);
    }
    s += ')';
    return s;
}

// The result is a view into the caller's text, which must stay alive as long as the view is used.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// `out` is written only on success. The character check comes first because strtof would also
// accept "inf", "nan" and hexadecimal forms.
bool ParseFloatText(std::string_view text, float& out) {
    std::string_view t = TrimBlanks(text);
    if (t.empty()) return false;
    // Only plain decimal notation: sign, digits, point, exponent.
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    // strtof needs a terminating null, which a string_view does not promise.
    std::string s(t);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // An early stop means trailing text, as in "1.5.2", and "1e99" overflows to infinity. Both are
    // refused.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseIntText(std::string_view text, int& out) {
    std::string_view t = TrimBlanks(text);
    // from_chars accepts a minus sign but no plus, so a leading plus is removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Rejects values beyond the range of int through `ec`, and leftovers such as the "px" of
    // "12px" through `p`.
    if (ec != std::errc() || p != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool ReadNumber(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) {
        ctx.Error(path, "expected a number, got " + JsonTypeName(j));
        return false;
    }
    const double d = j.get<double>();
    // The limit lies just under the largest float, so the narrowing below cannot overflow. `out`
    // stays untouched on failure.
    if (!std::isfinite(d) || std::fabs(d) > 3.4e38) {
        ctx.Error(path, "the number is out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadFloats(const Json& j, float* out, size_t n, size_t n2, LoadContext& ctx, const std::string& path,
                const char* what) {
    // Accepts a list of `n` or `n2` elements, where an `n2` of 0 means that only `n` will do.
    // `out` needs room for the longer of the two.
    if (!j.is_array() || (j.size() != n && (n2 == 0 || j.size() != n2))) {
        ctx.Error(path, std::string("expected ") + what + ", got " + JsonTypeName(j) +
                            (j.is_array() ? " of " + std::to_string(j.size()) : ""));
        return false;
    }
    // Stops at the first bad element, after earlier ones were already written. A caller that must
    // keep its old value on failure passes a temporary, as the colour codec does.
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadNumber(j[i], out[i], ctx, path + "[" + std::to_string(i) + "]")) return false;
    return true;
}

// Takes hex text or a list of numbers; `v` changes only when the whole colour could be read.
void FieldCodec<Color>::FromJson(const Json& j, Color& v, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the short form without alpha digits is opaque.
            float c[4] = {0, 0, 0, 1};
            bool ok = true;
            // Each pass reads one pair of digits after the '#'. For "#FF8000", i = 0 gives 255/255
            // = 1, i = 2 gives 128/255 = 0.502 and i = 4 gives 0; i = 6 ends the loop. With nine
            // characters that fourth pass fills alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hex(s[i + 1]), lo = i + 2 < s.size() ? hex(s[i + 2]) : -1;
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.Error(path, "expected a colour as [r, g, b, a] or \"#RRGGBB\", got \"" + s + "\"");
        return;
    }
    // The fourth slot is 1 rather than the present alpha, so a list of three also yields an opaque
    // colour.
    float f[4] = {v.r, v.g, v.b, 1};
    if (ReadFloats(j, f, 4, 3, ctx, path, "a colour as [r, g, b] or [r, g, b, a]")) v = {f[0], f[1], f[2], f[3]};
}

// A value that is not a list, or a key that is not an object, leaves the old curve in place.
// Lesser problems inside a key are reported, yet the curve is still replaced.
void FieldCodec<AnimationCurve>::FromJson(const Json& j, AnimationCurve& v, LoadContext& ctx, const std::string& path) {
    if (!j.is_array()) {
        ctx.Error(path, "expected a list of keys {\"t\", \"v\", \"in\", \"out\"}, got " + JsonTypeName(j));
        return;
    }
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& k = j[i];
        std::string p = path + "[" + std::to_string(i) + "]";
        if (!k.is_object()) {
            ctx.Error(p, "expected a key {\"t\", \"v\", \"in\", \"out\"}, got " + JsonTypeName(k));
            return;
        }
        Keyframe key;
        // `slots` and `names` run in parallel: "in" is found at index 2 and so writes inTangent.
        // Their orders must change together.
        float* slots[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
        const char* names[] = {"t", "v", "in", "out"};
        for (auto it = k.begin(); it != k.end(); ++it) {
            int idx = -1;
            for (int n = 0; n < 4; ++n)
                if (it.key() == names[n]) idx = n;
            if (idx < 0) {
                ctx.Error(p + "." + it.key(), "unknown field of a curve key (expected t, v, in, out)");
                continue;
            }
            // The result can be ignored because a failure is already reported and leaves the slot
            // at its initial value.
            ReadNumber(*it, *slots[idx], ctx, p + "." + it.key());
        }
        if (!k.contains("t") || !k.contains("v")) ctx.Error(p, "a curve key needs \"t\" and \"v\"");
        keys.push_back(key);
    }
    v = AnimationCurve(std::move(keys));
}

// The match is exact, including letter case. The pointer refers into this description's own list,
// so it must not outlive it.
const FieldDescription* TypeDescription::FindField(std::string_view n) const {
    for (const auto& f : _fields)
        if (f.name == n) return &f;
    return nullptr;
}

namespace Bounds {
Bound<float> Positive() {
    return [](const float& v) -> std::optional<std::string> {
        // Written as a negated comparison so that NaN, which fails every ordering test, is
        // rejected too.
        if (!(v > 0)) return "must be greater than 0, is " + FormatFloat(v);
        return std::nullopt;
    };
}
Bound<float> NonNegative() {
    return [](const float& v) -> std::optional<std::string> {
        // Zero passes; NaN is refused by the same negated form as in Positive.
        if (!(v >= 0)) return "must not be negative, is " + FormatFloat(v);
        return std::nullopt;
    };
}
Bound<int> NonNegativeInt() {
    return [](const int& v) -> std::optional<std::string> {
        if (v < 0) return "must not be negative, is " + std::to_string(v);
        return std::nullopt;
    };
}
Bound<Vec2> MinNotAboveMax() {
    return [](const Vec2& v) -> std::optional<std::string> {
        // Equal values are allowed: (2, 2) and (2, 5) pass, (5, 2) is reported.
        if (v.x > v.y) return "the first value (min) must not exceed the second (max): " + FieldCodec<Vec2>::ToText(v);
        return std::nullopt;
    };
}
}  // namespace Bounds

}  // namespace pd
