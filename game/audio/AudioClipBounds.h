#pragma once
// The bound of a clip field that must name a clip.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/config/TypeDescription.h"

namespace pd {

inline Bound<std::shared_ptr<AudioClip>> RequiredClip() {
    return [](const std::shared_ptr<AudioClip>& c) -> std::optional<std::string> {
        if (!c) return "must name a clip (a path under the content folder)";
        return std::nullopt;
    };
}

}  // namespace pd
