/*
 * Reads feature entries from JSON and finds or rewrites their states by walking the list from
 * front to back. Ids are compared as whole strings, so upper and lower case differ.
 */
#include "game/publisher/ZelkRemoteConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

void FieldCodec<ZelkConfigurableFeature>::FromJson(const Json& j, ZelkConfigurableFeature& v, LoadContext& ctx,
                                                   const std::string& path) {
    if (!j.is_object())
        return ctx.Error(path, "expected {\"featureId\": …, \"featureState\": …}, got " + JsonTypeName(j));
    // Presence is tracked apart from the values: a member whose value has the wrong type still
    // counts as given and is not reported as missing too. The checks wait until after the loop
    // because JSON members may come in any order.
    bool hasId = false, hasState = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string member = path + "." + it.key();
        if (it.key() == "featureId") {
            hasId = true;
            FieldCodec<std::string>::FromJson(*it, v.featureId, ctx, member);
        } else if (it.key() == "featureState") {
            hasState = true;
            FieldCodec<bool>::FromJson(*it, v.featureState, ctx, member);
        } else {
            ctx.Error(member, "unknown member of a feature (featureId, featureState)");
        }
    }
    if (!hasId) ctx.Error(path, "a feature needs its featureId");
    if (!hasState) ctx.Error(path, "a feature needs its featureState");
}

const TypeDescription& ZelkRemoteConfig::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<ZelkRemoteConfig>("ZelkRemoteConfig")
                                         .Field("configurableFeatures", &ZelkRemoteConfig::configurableFeatures)
                                         .Build();
    return d;
}

bool ZelkRemoteConfig::IsFeatureEnabled(std::string_view featureId) const {
    for (const ZelkConfigurableFeature& f : configurableFeatures)
        if (f.featureId == featureId) return f.featureState;
    // An unlisted id looks the same as a feature that is off, so a ZelkDestroyOnFeatureDisabled
    // with a mistyped id removes its object.
    return false;
}

void ZelkRemoteConfig::SetFeatureState(std::string_view featureId, bool value) {
    for (ZelkConfigurableFeature& f : configurableFeatures)
        if (f.featureId == featureId) f = ZelkConfigurableFeature(std::string(featureId), value);
}

}  // namespace pd
