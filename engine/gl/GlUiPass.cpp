/*
 * Turns the collected UI elements of a scene into overlay quads and draws them in one go. Draw
 * walks the elements in the order collected, notes the pressed ones and lets AddImage and AddLabel
 * append quads to the frame's batch; GL state is touched for drawing only after that. Positions
 * are framebuffer pixels with y pointing up, as the orthographic matrix maps 0..width and
 * 0..height. The element list, press list and text layout are members, reused from frame to frame.
 */
#include "engine/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/GlShaders.h"
#include "engine/math/Mat4.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace pd {

namespace {

// A pressed control is drawn at this scale about its centre.
constexpr float kPressedScale = 0.95f;
// Shadow under rounded images, in canvas units: drop and blur.
constexpr float kShadowDrop = 7.0f, kShadowDropPressed = 2.0f, kShadowBlur = 16.0f;
constexpr float kShadowAlpha = 0.22f;

// With the centre at 100, a point at 200 moves to 100 + 100 * 0.95 = 195.
Vec2 Scaled(Vec2 p, Vec2 centre) { return centre + (p - centre) * kPressedScale; }

/// A screen-space quad of `rect` grown by `grow` on every side, with the
/// shape coordinates of the fragment relative to the rect's centre.
void AddRect(GlOverlayBatch& batch, GLuint texture, Rect rect, float grow, const Color& color, float radius,
             float falloff, Vec2 uvMin, Vec2 uvMax) {
    // Corner offsets from this centre, together with the half size and radius, describe the
    // rounded shape. They are measured from the ungrown rect, so the added border lies outside the
    // shape and gives the soft edge room.
    const Vec2 c = rect.center();
    const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    const float x0 = rect.xMin() - grow, x1 = rect.xMax() + grow, y0 = rect.yMin() - grow, y1 = rect.yMax() + grow;
    // uvs stretch over the rect itself; the grown border repeats the edge.
    auto uvAt = [&](float x, float y) {
        // For a rect 100 wide grown by 1, u runs from -0.01 to 1.01 when uvMin.x is 0 and uvMax.x
        // is 1. A zero width gives 0 instead of a division by zero.
        const float u = rect.width > 0 ? (x - rect.xMin()) / rect.width : 0;
        const float v = rect.height > 0 ? (y - rect.yMin()) / rect.height : 0;
        return Vec2{uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v};
    };
    const GlOverlayBatch::Corner corners[4] = {{{x0, y0, 0}, uvAt(x0, y0), Vec2{x0, y0} - c},
                                               {{x1, y0, 0}, uvAt(x1, y0), Vec2{x1, y0} - c},
                                               {{x1, y1, 0}, uvAt(x1, y1), Vec2{x1, y1} - c},
                                               {{x0, y1, 0}, uvAt(x0, y1), Vec2{x0, y1} - c}};
    batch.AddQuad(texture, corners, color, half, radius, falloff, glsl::kModeShape);
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The weights add up to 1, so white gives 1 and black 0; AddLabel compares the result with its two
// thresholds.
float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

// Walks from the object up through its parents, so the nearest pressed one wins, the object itself
// included. The result points into _presses and is good only until Draw adds another press.
const GlUiPass::Press* GlUiPass::PressOf(const GameObject& object) const {
    if (_presses.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->parentObject())
        for (const Press& p : _presses)
            if (p.object == o) return &p;
    return nullptr;
}

void GlUiPass::AddImage(GlFrame& frame, const UiTree::Element& e, const Press* press) {
    const Image* image = e.object->GetComponent<Image>();
    if (!image || !image->enabled()) return;
    Color color = Times(image->color, e.tint);
    color.a *= e.alpha;
    if (color.a <= 0.002f) return;
    const float scale = e.canvas ? e.canvas->scaleFactor() : 1.0f;
    Rect rect = e.rect;
    if (press) {
        const Vec2 a = Scaled(rect.min(), press->centre), b = Scaled(rect.max(), press->centre);
        rect = Rect::FromCorners(a, b);
    }
    // The radius cannot exceed half the shorter side: on a 200 by 40 rect, a radius of 30 becomes
    // 20, which gives fully round ends.
    const float radius = std::clamp(image->cornerRadius * scale * (press ? kPressedScale : 1.0f), 0.0f,
                                    0.5f * std::min(rect.width, rect.height));
    const GLuint white = frame.textures.white();
    if (radius > 0 && color.a > 0.3f) {
        // The drop depends on the element's own pressed flag, while the shrinking above also
        // applies to anything inside a pressed control.
        const float drop = (e.pressed ? kShadowDropPressed : kShadowDrop) * scale;
        const float blur = kShadowBlur * scale;
        Rect shadow = rect;
        shadow.y -= drop;
        // The blur is both the growth of the quad and the falloff, so the quad reaches as far as
        // the shadow fades. It is added before the image and so lies beneath it.
        AddRect(frame.overlay, white, shadow, blur, {0.16f, 0.09f, 0.06f, kShadowAlpha * color.a}, radius, blur, {},
                {1, 1});
    }
    const GLuint texture = image->sprite ? frame.textures.Get(image->sprite, frame.frame) : white;
    // One pixel of growth and falloff leaves room for the anti-aliased edge.
    AddRect(frame.overlay, texture, rect, 1.0f, color, radius, 1.0f, {0, 0}, {1, 1});
    ++frame.stats.uiElements;
}

void GlUiPass::AddLabel(GlFrame& frame, const UiTree::Element& e, const Press* press) {
    const TextLabel* label = e.object->GetComponent<TextLabel>();
    if (!label || !label->enabled() || label->worldSpace || !frame.text) return;
    Color color = label->color;
    color.a *= e.alpha;
    const InputField* field = InputField::focusedField();
    // The caret shows for the first 0.6 of each second. It also keeps an empty focused label from
    // being skipped below.
    const bool caret = field && field->textComponent == label && std::fmod(Time::time(), 1.0f) < 0.6f;
    if (color.a <= 0.002f || (label->text.empty() && !caret)) return;
    // Font sizes are canvas units; the rect's own scale (a pulsing button)
    // scales the text with it.
    float scale = e.canvas ? e.canvas->scaleFactor() : 1.0f;
    // A rect 100 pixels high whose size is 50 canvas units gives scale 2, so font size 20 is laid
    // out at 40 pixels.
    if (e.rectTransform && e.rectTransform->size().y > 0) scale = e.rect.height / e.rectTransform->size().y;
    frame.text->LayOut(label->text, label->fontSize * scale, label->alignment, e.rect, _layout);
    const GLuint atlas = frame.textures.Get(frame.text->atlas(), frame.frame);
    auto corner = [&](float x, float y, Vec2 uv) {
        // Glyphs are laid out in the unpressed rect and only their corners are moved, so pressing
        // a button cannot change its line breaks.
        const Vec2 p = press ? Scaled({x, y}, press->centre) : Vec2{x, y};
        return GlOverlayBatch::Corner{{p.x, p.y, 0}, uv, {}};
    };
    auto addGlyphs = [&](Vec2 offset, const Color& c, float soften) {
        for (const TextMesher::Glyph& g : _layout.glyphs) {
            const Rect q{g.quad.x + offset.x, g.quad.y + offset.y, g.quad.width, g.quad.height};
            const GlOverlayBatch::Corner corners[4] = {
                corner(q.xMin(), q.yMin(), g.uvMin), corner(q.xMax(), q.yMin(), {g.uvMax.x, g.uvMin.y}),
                corner(q.xMax(), q.yMax(), g.uvMax), corner(q.xMin(), q.yMax(), {g.uvMin.x, g.uvMax.y})};
            frame.overlay.AddQuad(atlas, corners, c, {}, 0, soften, glsl::kModeText);
        }
    };
    // Light text gets a soft drop shadow, dark text a soft light halo, so
    // either reads over a busy scene.
    if (Luminance(label->color) > 0.6f)
        addGlyphs({0, -0.05f * _layout.fontSize}, {0.1f, 0.05f, 0.05f, 0.28f * color.a}, 0.08f);
    else if (Luminance(label->color) < 0.35f)
        addGlyphs({}, {1.0f, 0.97f, 0.92f, 0.45f * color.a}, 0.16f);
    // The text itself goes in after its shadow or halo, so it blends on top of them.
    addGlyphs({}, color, 0);
    if (caret) {
        // Font size 20 would give 1.2, so the caret takes the minimum of 2 pixels; at size 50 it
        // is 3.
        const float w = std::max(2.0f, _layout.fontSize * 0.06f);
        const Rect r{_layout.caret.x + w * 0.5f, _layout.caret.y, w, _layout.caretHeight};
        const GlOverlayBatch::Corner corners[4] = {corner(r.xMin(), r.yMin(), {}), corner(r.xMax(), r.yMin(), {}),
                                                   corner(r.xMax(), r.yMax(), {}), corner(r.xMin(), r.yMax(), {})};
        frame.overlay.AddQuad(frame.textures.white(), corners, color, {}, 0, 0, glsl::kModeFlat);
    }
    ++frame.stats.uiElements;
}

void GlUiPass::Draw(const Scene& scene, GlFrame& frame) {
    UiTree::Collect(scene, _elements);
    _presses.clear();
    GlOverlayBatch& batch = frame.overlay;
    batch.Begin();
    for (const UiTree::Element& e : _elements) {
        // Noted before the alpha check, so an element too faint to draw still shrinks what is
        // inside it. A child finds the press only if its pressed parent comes earlier in the list.
        if (e.pressed) _presses.push_back({e.object, e.rect.center()});
        if (e.alpha <= 0.002f) continue;
        const Press* press = PressOf(*e.object);
        AddImage(frame, e, press);
        AddLabel(frame, e, press);
    }
    if (batch.empty()) return;
    // Layouts can add glyphs after the atlas was last uploaded, so it is brought up to date once
    // more before drawing. The quads already queued stay right because the texture keeps its GL
    // name.
    if (frame.text) frame.textures.Get(frame.text->atlas(), frame.frame);  // glyphs added by the layouts above
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage is kept: over an opaque pixel, a
    // source alpha of 0.5 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(frame.overlayProgram.id());
    const Mat4 ortho =
        Mat4::Orthographic(0, static_cast<float>(frame.width), 0, static_cast<float>(frame.height), -1, 1);
    glUniformMatrix4fv(glGetUniformLocation(frame.overlayProgram.id(), "u_viewProj"), 1, GL_FALSE, ortho.Data());
    frame.stats.drawCalls += batch.Draw();
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so leaving it off would stop later depth clears from working.
    glDepthMask(GL_TRUE);
}

}  // namespace pd
