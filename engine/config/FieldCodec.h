#pragma once
// How each kind of field value is read from JSON, shown as text and parsed
// from text. One FieldCodec<T> per field type:
//   kind, TypeName(), FromJson(json, T&, ctx, path), ToText(T), FromText(text, T&)
// FromText is the config inspector's conversion: numbers, booleans, strings
// and enumeration member names convert; every other type refuses.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/config/AssetDatabase.h"
#include "engine/config/ConfigAsset.h"
#include "engine/config/EnumNames.h"
#include "engine/config/LoadContext.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/Template.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

using Json = nlohmann::ordered_json;  // keeps the file's key order for messages

/// Record: a plain value of several named fields, read from a JSON object
/// (a list entry such as a language code entry); its codec lives with its type.
enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    Curve,
    AssetRef,
    Template,
    Resource,
    List,
    Record
};

std::string JsonTypeName(const Json& j);
/// The type name of an asset ("PaintingConfig").
std::string AssetTypeName(const ConfigAsset& a);
std::string FormatFloat(float v);
/// "(a, b, c)".
std::string FormatTuple(std::initializer_list<float> values);
/// Decimal number with optional sign, point and exponent; blanks around ignored.
bool ParseFloatText(std::string_view text, float& out);
bool ParseIntText(std::string_view text, int& out);
std::string_view TrimBlanks(std::string_view s);

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string TypeName() { return "int"; }
    static void FromJson(const Json& j, int& v, LoadContext& ctx, const std::string& path) {
        double d = 0;
        if (j.is_number_unsigned())
            d = static_cast<double>(j.get<uint64_t>());
        else if (j.is_number_integer())
            d = static_cast<double>(j.get<int64_t>());
        else if (j.is_number_float())
            d = j.get<double>();
        else
            return ctx.Error(path, "expected an integer, got " + JsonTypeName(j));
        if (std::floor(d) != d)
            return ctx.Error(path, "expected an integer, got " + FormatFloat(static_cast<float>(d)));
        if (d < INT32_MIN || d > INT32_MAX) return ctx.Error(path, "the integer is out of range");
        v = static_cast<int>(d);
    }
    static std::string ToText(int v) { return std::to_string(v); }
    static bool FromText(std::string_view t, int& v) { return ParseIntText(t, v); }
};

/// The one rule for every float read from content (fields, vectors,
/// colours, curve keys): a JSON number whose value a float holds (finite,
/// magnitude at most 3.4e38). False, with the problem reported at `path`,
/// for anything else; `out` is then unchanged.
bool ReadNumber(const Json& j, float& out, LoadContext& ctx, const std::string& path);

template <>
struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string TypeName() { return "float"; }
    static void FromJson(const Json& j, float& v, LoadContext& ctx, const std::string& path) {
        ReadNumber(j, v, ctx, path);
    }
    static std::string ToText(float v) { return FormatFloat(v); }
    static bool FromText(std::string_view t, float& v) { return ParseFloatText(t, v); }
};

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string TypeName() { return "bool"; }
    static void FromJson(const Json& j, bool& v, LoadContext& ctx, const std::string& path) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            ctx.Error(path, "expected true or false, got " + JsonTypeName(j));
    }
    static std::string ToText(bool v) { return v ? "true" : "false"; }
    static bool FromText(std::string_view t, bool& v) {
        if (EqualsIgnoreCase(t, "true")) return v = true, true;
        if (EqualsIgnoreCase(t, "false")) return v = false, true;
        return false;
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string TypeName() { return "string"; }
    static void FromJson(const Json& j, std::string& v, LoadContext& ctx, const std::string& path) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            ctx.Error(path, "expected a string, got " + JsonTypeName(j));
    }
    static std::string ToText(const std::string& v) { return v; }
    static bool FromText(std::string_view t, std::string& v) { return v = std::string(t), true; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static std::string TypeName() { return "enum"; }
    static void FromJson(const Json& j, E& v, LoadContext& ctx, const std::string& path) {
        if (!j.is_string() || !EnumFromName(j.get<std::string>(), v))
            ctx.Error(path, "expected a member name, got " +
                                (j.is_string() ? "\"" + j.get<std::string>() + "\"" : JsonTypeName(j)));
    }
    static std::string ToText(E v) { return std::string(EnumName(v)); }
    static bool FromText(std::string_view t, E& v) { return EnumFromName(TrimBlanks(t), v); }
};

/// Reads an array of exactly n numbers (n2 also accepted when n2 > 0).
bool ReadFloats(const Json& j, float* out, size_t n, size_t n2, LoadContext& ctx, const std::string& path,
                const char* what);

template <>
struct FieldCodec<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static std::string TypeName() { return "Vector2"; }
    static void FromJson(const Json& j, Vec2& v, LoadContext& ctx, const std::string& path) {
        float f[2] = {v.x, v.y};
        if (ReadFloats(j, f, 2, 0, ctx, path, "an array of 2 numbers")) v = {f[0], f[1]};
    }
    static std::string ToText(Vec2 v) { return FormatTuple({v.x, v.y}); }
    static bool FromText(std::string_view, Vec2&) { return false; }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static std::string TypeName() { return "Vector3"; }
    static void FromJson(const Json& j, Vec3& v, LoadContext& ctx, const std::string& path) {
        float f[3] = {v.x, v.y, v.z};
        if (ReadFloats(j, f, 3, 0, ctx, path, "an array of 3 numbers")) v = {f[0], f[1], f[2]};
    }
    static std::string ToText(Vec3 v) { return FormatTuple({v.x, v.y, v.z}); }
    static bool FromText(std::string_view, Vec3&) { return false; }
};

template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static std::string TypeName() { return "Color"; }
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void FromJson(const Json& j, Color& v, LoadContext& ctx, const std::string& path);
    static std::string ToText(const Color& c) { return FormatTuple({c.r, c.g, c.b, c.a}); }
    static bool FromText(std::string_view, Color&) { return false; }
};

template <>
struct FieldCodec<AnimationCurve> {
    static constexpr FieldKind kind = FieldKind::Curve;
    static std::string TypeName() { return "AnimationCurve"; }
    /// A list of keys {"t": time, "v": value, "in": slope, "out": slope}.
    static void FromJson(const Json& j, AnimationCurve& v, LoadContext& ctx, const std::string& path);
    static std::string ToText(const AnimationCurve& c) {
        return "curve (" + std::to_string(c.Keys().size()) + " keys)";
    }
    static bool FromText(std::string_view, AnimationCurve&) { return false; }
};

/// A reference to another asset, by name, checked for its type once every
/// file is read. null (none) only where the field allows none (an
/// OptionalField, see TypeDescription.h); references, templates and
/// resources share this rule, also as list entries.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<ConfigAsset, T>>> {
    static constexpr FieldKind kind = FieldKind::AssetRef;
    static std::string TypeName() { return T::StaticDescription().name(); }
    static void FromJson(const Json& j, T*& v, LoadContext& ctx, const std::string& path) {
        if (j.is_null() && ctx.noneAllowed) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error(path, "expected the name of a " + TypeName() + " asset, got " + JsonTypeName(j));
            return;
        }
        std::string name = j.get<std::string>();
        T** target = &v;
        LoadContext c = ctx;
        ctx.fixups->push_back([target, name, c, path]() {
            ConfigAsset* a = c.assets->FindAny(name);
            if (!a) {
                c.Error(path, "no asset named \"" + name + "\"");
                return;
            }
            T* t = dynamic_cast<T*>(a);
            if (!t) {
                c.Error(path, "asset \"" + name + "\" is a " + AssetTypeName(*a) + ", expected a " +
                                  T::StaticDescription().name());
                return;
            }
            *target = t;
        });
    }
    static std::string ToText(const T* v) { return v ? v->name() : "none"; }
    static bool FromText(std::string_view, T*&) { return false; }
};

/// A reference to an asset of any type, by name (a tool's list of assets
/// to show). Same rules as a typed reference, without the type check.
template <>
struct FieldCodec<ConfigAsset*> {
    static constexpr FieldKind kind = FieldKind::AssetRef;
    static std::string TypeName() { return "config asset"; }
    static void FromJson(const Json& j, ConfigAsset*& v, LoadContext& ctx, const std::string& path) {
        if (j.is_null() && ctx.noneAllowed) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error(path, "expected the name of an asset, got " + JsonTypeName(j));
            return;
        }
        std::string name = j.get<std::string>();
        ConfigAsset** target = &v;
        LoadContext c = ctx;
        ctx.fixups->push_back([target, name, c, path]() {
            ConfigAsset* a = c.assets->FindAny(name);
            if (!a) c.Error(path, "no asset named \"" + name + "\"");
            *target = a;
        });
    }
    static std::string ToText(const ConfigAsset* v) { return v ? v->name() : "none"; }
    static bool FromText(std::string_view, ConfigAsset*&) { return false; }
};

/// A template by name; its root must carry a T.
template <class T>
struct FieldCodec<Template<T>> {
    static constexpr FieldKind kind = FieldKind::Template;
    static std::string TypeName() { return "template"; }
    static void FromJson(const Json& j, Template<T>& v, LoadContext& ctx, const std::string& path) {
        if (j.is_null() && ctx.noneAllowed) {
            v = {};
            return;
        }
        if (!j.is_string()) {
            ctx.Error(path, "expected a template name, got " + JsonTypeName(j));
            return;
        }
        std::string name = j.get<std::string>();
        const GameObject* root = ctx.templates ? ctx.templates->Find(name) : nullptr;
        if (!root) {
            ctx.Error(path, "no template named \"" + name + "\"");
            return;
        }
        if (!root->GetComponent<T>()) {
            ctx.Error(path, "template \"" + name + "\" has no component of the expected type on its root");
            return;
        }
        v.object = root;
        v.templateName = name;
    }
    static std::string ToText(const Template<T>& v) { return v ? v.templateName : "none"; }
    static bool FromText(std::string_view, Template<T>&) { return false; }
};

/// A resource (texture, clip, material) by path under the content folder.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr FieldKind kind = FieldKind::Resource;
    static std::string TypeName() { return "resource"; }
    static void FromJson(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx, const std::string& path) {
        if (j.is_null() && ctx.noneAllowed) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error(path, "expected a path under the content folder, got " + JsonTypeName(j));
            return;
        }
        std::string rel = j.get<std::string>(), err;
        v = ctx.resources ? ctx.resources->Load<T>(rel, &err) : nullptr;
        if (!v) ctx.Error(path, "cannot load \"" + rel + "\": " + (err.empty() ? "unknown error" : err));
    }
    static std::string ToText(const std::shared_ptr<T>& v) {
        if (!v) return "none";
        if constexpr (requires { v->name(); })
            return std::string(v->name());
        else
            return v->name;
    }
    static bool FromText(std::string_view, std::shared_ptr<T>&) { return false; }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static std::string TypeName() { return "list of " + FieldCodec<E>::TypeName(); }
    static void FromJson(const Json& j, std::vector<E>& v, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) {
            ctx.Error(path, "expected a list, got " + JsonTypeName(j));
            return;
        }
        // Sized once: element fix-ups keep pointers into the vector.
        v.assign(j.size(), E{});
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<E>::FromJson(j[i], v[i], ctx, path + "[" + std::to_string(i) + "]");
    }
    static std::string ToText(const std::vector<E>& v) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldCodec<E>::ToText(v[i]);
        return s + "]";
    }
    static bool FromText(std::string_view, std::vector<E>&) { return false; }
};

}  // namespace pd
