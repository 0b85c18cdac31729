#pragma once
// The field description of a config asset type: its public fields in
// declaration order, each with its name, its type, a way to read the
// current value as text, to write a value, and to write from text. One
// description per type drives the JSON loader, validation and the config
// inspector.
//
//   const TypeDescription& PaintingConfig::StaticDescription() {
//       static const TypeDescription d = TypeDescription::Of<PaintingConfig>("PaintingConfig")
//           .Field("toolMoveSpeed", &PaintingConfig::toolMoveSpeed)
//           .Field("paintActivateDelay", &PaintingConfig::paintActivateDelay, Bounds::Positive())
//           .Build();
//       return d;
//   }

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/FieldCodec.h"

namespace pd {

struct FieldDescription {
    std::string name;
    FieldKind kind;
    std::string typeName;
    /// The field may be none (added with OptionalField).
    bool noneAllowed = false;
    /// The current value of `asset`'s field as text.
    std::function<std::string(const ConfigAsset&)> readText;
    /// Writes a value of the field's own C++ type (held in the any); false
    /// when the any holds another type.
    std::function<bool(ConfigAsset&, const std::any&)> write;
    /// Converts text with the field type's conversion and writes it; false
    /// (field unchanged) when the text does not convert.
    std::function<bool(ConfigAsset&, std::string_view)> writeFromText;
    /// Reads the field from JSON (problems go to the context).
    std::function<void(ConfigAsset&, const Json&, LoadContext&, const std::string& path)> readJson;
    /// Checks the bounds the game relies on; appends problems.
    std::function<void(const ConfigAsset&, std::vector<std::string>& problems)> validate;
};

/// A bound on one field's value: returns the problem, or nothing.
template <class T>
using Bound = std::function<std::optional<std::string>(const T&)>;

class TypeDescription {
public:
    const std::string& name() const { return _name; }
    const std::vector<FieldDescription>& fields() const { return _fields; }
    const FieldDescription* FindField(std::string_view name) const;
    /// A fresh asset of this type with the type's defaults.
    std::unique_ptr<ConfigAsset> Create() const { return _factory(); }
    /// Bounds involving several fields of one asset.
    void ValidateAsset(const ConfigAsset& a, std::vector<std::string>& problems) const {
        for (const auto& c : _assetChecks) c(a, problems);
    }
    /// The checks that name their own file and place (Builder::Report).
    void ReportProblems(const ConfigAsset& a, ConfigErrors& errors) const {
        for (const auto& r : _reports) r(a, errors);
    }

    template <class A>
    class Builder;
    template <class A>
    static Builder<A> Of(std::string name);

private:
    std::string _name;
    std::vector<FieldDescription> _fields;
    std::function<std::unique_ptr<ConfigAsset>()> _factory;
    std::vector<std::function<void(const ConfigAsset&, std::vector<std::string>&)>> _assetChecks;
    std::vector<std::function<void(const ConfigAsset&, ConfigErrors&)>> _reports;
};

template <class A>
class TypeDescription::Builder {
public:
    explicit Builder(std::string name) {
        _d._name = std::move(name);
        if constexpr (std::is_default_constructible_v<A> && !std::is_abstract_v<A>)
            _d._factory = [] { return std::unique_ptr<ConfigAsset>(new A()); };
        else
            _d._factory = [] { return std::unique_ptr<ConfigAsset>(); };
    }

    /// Adds a field; `bounds` are checked after loading (and references
    /// resolved). A reference, template or resource field (or list of them)
    /// added here must name something: null in the file is an error.
    template <class T>
    Builder& Field(std::string name, T A::*member, std::vector<Bound<T>> bounds = {}) {
        return Add(std::move(name), member, std::move(bounds), false);
    }

    /// Adds a field that may be none: null in the file leaves the reference
    /// (or the list entry) empty. Only for fields documented as optional.
    template <class T>
    Builder& OptionalField(std::string name, T A::*member, std::vector<Bound<T>> bounds = {}) {
        return Add(std::move(name), member, std::move(bounds), true);
    }

    /// A check across fields: returns the problem (prefix it with the field
    /// path and ": ") or nothing.
    Builder& Check(std::function<std::optional<std::string>(const A&)> check) {
        _d._assetChecks.push_back([check](const ConfigAsset& a, std::vector<std::string>& problems) {
            if (auto p = check(static_cast<const A&>(a))) problems.push_back(*p);
        });
        return *this;
    }

    /// A check across fields that may find several problems, each phrased
    /// as for Check().
    Builder& CheckEach(std::function<std::vector<std::string>(const A&)> check) {
        _d._assetChecks.push_back([check](const ConfigAsset& a, std::vector<std::string>& problems) {
            for (auto& p : check(static_cast<const A&>(a))) problems.push_back(std::move(p));
        });
        return *this;
    }

    /// A check of a resource the asset reads (a table, say), whose problems
    /// lie in that resource's file: it adds each problem to `errors` itself,
    /// naming that file and the place in it (a line and a cell), as many
    /// as it finds. Runs after the fields' bounds.
    Builder& Report(std::function<void(const A&, ConfigErrors&)> report) {
        _d._reports.push_back(
            [report](const ConfigAsset& a, ConfigErrors& errors) { report(static_cast<const A&>(a), errors); });
        return *this;
    }

    TypeDescription Build() { return std::move(_d); }

private:
    template <class T>
    Builder& Add(std::string name, T A::*member, std::vector<Bound<T>> bounds, bool noneAllowed) {
        using Codec = FieldCodec<T>;
        FieldDescription f;
        f.name = name;
        f.noneAllowed = noneAllowed;
        f.kind = Codec::kind;
        f.typeName = Codec::TypeName();
        f.readText = [member](const ConfigAsset& a) { return Codec::ToText(static_cast<const A&>(a).*member); };
        f.write = [member](ConfigAsset& a, const std::any& v) {
            const T* p = std::any_cast<T>(&v);
            if (!p) return false;
            static_cast<A&>(a).*member = *p;
            return true;
        };
        f.writeFromText = [member](ConfigAsset& a, std::string_view text) {
            T value = static_cast<A&>(a).*member;
            if (!Codec::FromText(text, value)) return false;
            static_cast<A&>(a).*member = std::move(value);
            return true;
        };
        f.readJson = [member, noneAllowed](ConfigAsset& a, const Json& j, LoadContext& ctx, const std::string& path) {
            LoadContext field = ctx;
            field.noneAllowed = noneAllowed;
            Codec::FromJson(j, static_cast<A&>(a).*member, field, path);
        };
        f.validate = [member, bounds](const ConfigAsset& a, std::vector<std::string>& problems) {
            for (const auto& b : bounds)
                if (auto p = b(static_cast<const A&>(a).*member)) problems.push_back(*p);
        };
        _d._fields.push_back(std::move(f));
        return *this;
    }

    TypeDescription _d;
};

template <class A>
TypeDescription::Builder<A> TypeDescription::Of(std::string name) {
    return Builder<A>(std::move(name));
}

/// Common bounds. Problems are phrased to follow "field: ".
namespace Bounds {
template <class T>
Bound<std::vector<T>> NonEmpty() {
    return [](const std::vector<T>& v) -> std::optional<std::string> {
        if (v.empty()) return "must hold at least one entry";
        return std::nullopt;
    };
}
template <class T>
Bound<std::vector<T>> SizeBetween(size_t lo, size_t hi) {
    return [lo, hi](const std::vector<T>& v) -> std::optional<std::string> {
        if (v.size() < lo || v.size() > hi)
            return "must hold " + std::to_string(lo) + " to " + std::to_string(hi) + " entries, has " +
                   std::to_string(v.size());
        return std::nullopt;
    };
}
/// No entry of a list of references may be none.
template <class T>
Bound<std::vector<T*>> NoneMissing() {
    return [](const std::vector<T*>& v) -> std::optional<std::string> {
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i]) return "entry " + std::to_string(i) + " is none";
        return std::nullopt;
    };
}
template <class T>
Bound<T*> Required() {
    return [](T* const& v) -> std::optional<std::string> {
        if (!v) return "must name an asset";
        return std::nullopt;
    };
}
template <class T>
Bound<Template<T>> RequiredTemplate() {
    return [](const Template<T>& v) -> std::optional<std::string> {
        if (!v) return "must name a template";
        return std::nullopt;
    };
}
Bound<float> Positive();
Bound<float> NonNegative();
Bound<int> NonNegativeInt();
/// A (min, max) pair with min <= max.
Bound<Vec2> MinNotAboveMax();
}  // namespace Bounds

}  // namespace pd
