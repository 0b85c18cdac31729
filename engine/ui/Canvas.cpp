/*
 * Maps the screen to canvas units through a single scale factor for both axes. Reference()
 * supplies a usable layout size, scaleFactor() fits it to the screen, and size() and space() build
 * on that factor. Nothing is cached except the warning flag, so a screen change shows in the next
 * call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"

namespace pd {

Vec2 Canvas::Reference() const {
    const Vec2 r = referenceResolution;
    // NaN fails the comparisons and infinity fails isfinite(), so neither reaches the divisions.
    if (r.x > 0 && r.y > 0 && std::isfinite(r.x) && std::isfinite(r.y)) return r;
    if (!_warnedReference) {
        _warnedReference = true;
        Log::Warning("Canvas on \"" + gameObject().Path() + "\": referenceResolution " + std::to_string(r.x) + " x " +
                     std::to_string(r.y) + " is not above 0; using 720 x 1280");
    }
    return {720.0f, 1280.0f};
}

float Canvas::scaleFactor() const {
    const Vec2 r = Reference();
    // A 1080 x 2400 screen with the default reference gives min(1.5, 1.875) = 1.5, making size()
    // 720 x 1600.
    return std::min(static_cast<float>(Screen::width()) / r.x, static_cast<float>(Screen::height()) / r.y);
}

Rect Canvas::rect() const { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

RectTransform::Space Canvas::space() const {
    const float s = scaleFactor();
    const Vec2 sz = size();
    return {{0, 0}, {s, s}, {0, 0, sz.x, sz.y}};
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace pd
