/*
 * Asks the installed lookups in turn for a tap position and collects their reasons in one string,
 * which reaches the caller only when no lookup has given a position.
 */
#include "engine/input/ClickTargets.h"

namespace pd {

std::optional<Vec2> ClickTargets::Find(const std::string& name, std::string* whyNot) {
    std::string reasons;
    if (!_ui && !_world) {
        reasons = "no UI or 3D lookup is installed (no event system is running)";
    } else {
        for (Resolver r : {_ui, _world}) {
            if (!r) continue;
            if (std::optional<Vec2> at = r(name, &reasons)) return at;
        }
        if (reasons.empty()) reasons = "nothing is named " + name;
    }
    if (whyNot) *whyNot = std::move(reasons);
    return std::nullopt;
}

void ClickTargets::SetResolver(Kind kind, Resolver resolver) { (kind == Kind::Ui ? _ui : _world) = resolver; }

}  // namespace pd
