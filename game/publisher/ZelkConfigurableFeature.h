#pragma once
// One named on/off feature of the game whose state the publisher's remote
// configuration can change. In content files it is an object:
//   {"featureId": "skipButton", "featureState": true}

#include <string>

#include "engine/config/FieldCodec.h"

namespace pd {

struct ZelkConfigurableFeature {
    ZelkConfigurableFeature() = default;
    ZelkConfigurableFeature(std::string id, bool state) : featureId(std::move(id)), featureState(state) {}

    /// The feature's id; also the key of its remote value.
    std::string featureId;
    /// On (true) or off (false).
    bool featureState = false;

    bool operator==(const ZelkConfigurableFeature&) const = default;
};

/// The content form of a feature: both members required, nothing else.
/// Shown as text as "id: on" / "id: off"; not editable from text.
template <>
struct FieldCodec<ZelkConfigurableFeature> {
    static constexpr FieldKind kind = FieldKind::Record;
    static std::string TypeName() { return "ZelkConfigurableFeature"; }
    static void FromJson(const Json& j, ZelkConfigurableFeature& v, LoadContext& ctx, const std::string& path);
    static std::string ToText(const ZelkConfigurableFeature& v) {
        return v.featureId + (v.featureState ? ": on" : ": off");
    }
    static bool FromText(std::string_view, ZelkConfigurableFeature&) { return false; }
};

}  // namespace pd
