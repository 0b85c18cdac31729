/*
 * Holds the GLSL ES 3.00 sources of three programs: lit surfaces, the depth-only shadow pass, and
 * the overlay that draws shapes, text and flat quads. Within a program the out variables of the
 * vertex stage must match the in variables of the fragment stage. Attribute locations are fixed in
 * the sources, and uniforms are looked up by name from C++, so a renamed uniform must change in
 * both places. Each string opens directly with #version, which must come first.
 */
#include "engine/gl/GlShaders.h"

namespace pd::glsl {

// The offset is in world units and applies to the shadow lookup only; the drawn position stays
// put. The normal is normalized before the push, otherwise a scaled model would be pushed by the
// wrong distance.
const char* const kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform mat4 u_lightViewProj;
uniform float u_normalOffset;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadowPos;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(u_normalMatrix * a_normal);
    v_worldPos = world.xyz;
    v_normal = n;
    v_uv = a_uv;
    v_color = a_color;
    // A small push along the normal keeps lit faces from shadowing themselves.
    v_shadowPos = u_lightViewProj * vec4(world.xyz + n * u_normalOffset, 1.0);
    gl_Position = u_viewProj * world;
}
)";

// Shadow() maps light clip space from -1..1 to 0..1 and treats anything outside the map as lit.
// Diffuse reaches zero at ndl = -0.25, the same limit below which the lookup is skipped; an
// edge-on face with ndl = 0 still gets 0.2. Shadow dims diffuse and specular but not ambient or
// rim, so shaded areas keep some colour. A smoothness of 0 removes the specular term entirely.
const char* const kSurfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadowPos;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_color;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec3 u_cameraPos;
uniform float u_smoothness;
uniform float u_lit;
uniform float u_shadowStrength;
uniform vec2 u_shadowTexel;
out vec4 o_color;

float Shadow() {
    vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One hardware-filtered tap blends the four nearest comparisons.
    return texture(u_shadowMap, p);
}

void main() {
    vec4 base = u_color * v_color * texture(u_texture, v_uv);
    if (u_lit < 0.5) {
        o_color = base;
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -u_lightDir;
    float ndl = dot(n, l);
    // Faces turned away from the light are dark anyway: no shadow lookup.
    float shadow = ndl > -0.25 ? mix(1.0, Shadow(), u_shadowStrength) : 1.0;
    // Wrapped diffuse: the terminator is soft, faces just past it stay warm.
    float diffuse = clamp((ndl + 0.25) / 1.25, 0.0, 1.0) * shadow;
    vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
    vec3 v = normalize(u_cameraPos - v_worldPos);
    vec3 h = normalize(l + v);
    float gloss = mix(6.0, 90.0, u_smoothness);
    float spec = pow(max(dot(n, h), 0.0), gloss) * u_smoothness * 0.45 * shadow * step(0.0, ndl);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.10;
    vec3 rgb = base.rgb * (ambient + u_lightColor * diffuse) + u_lightColor * spec + u_skyColor * rim;
    o_color = vec4(rgb, base.a);
}
)";

// Reads position from location 0, as the surface program does, so both can draw from the same
// vertex arrays.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProj;
void main() { gl_Position = u_lightViewProj * (u_model * vec4(a_position, 1.0)); }
)";

// The colour is a constant; the depth written alongside it is what the surface shader compares
// with.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// Positions get no model matrix, so callers pass them already transformed. The fragment stage
// picks its branch from params.z: below 0.5 a rounded shape, below 1.5 text, otherwise a flat
// textured quad. That value is interpolated, so all corners of a quad must carry the same one.
const char* const kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec3 a_params;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec3 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_params = a_params;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Shape: shape.xy is the fragment's offset from the rectangle's centre and
// shape.zw its half size, in pixels; params.x the corner radius, params.y
// the width of the edge's fall-off (1 for a crisp anti-aliased edge, more
// for a soft shadow). Text: the texture's alpha is a distance field with
// the outline at 0.5; params.y widens the edge (soft text shadows).
const char* const kOverlayFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec3 v_params;
uniform sampler2D u_texture;
out vec4 o_color;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    if (v_params.z < 0.5) {
        float d = RoundedBox(v_shape.xy, v_shape.zw, v_params.x);
        float fall = max(v_params.y, 0.001);
        float coverage = 1.0 - smoothstep(-0.5 * fall, 0.5 * fall, d);
        o_color = v_color * texture(u_texture, v_uv) * vec4(1.0, 1.0, 1.0, coverage);
    } else if (v_params.z < 1.5) {
        // The edge sits a little outside the outline (0.465, not 0.5): the
        // rounded face reads bolder and stays legible at small sizes.
        float d = texture(u_texture, v_uv).a;
        float w = max(fwidth(d) * 0.7, 0.0005) + v_params.y;
        o_color = vec4(v_color.rgb, v_color.a * smoothstep(0.465 - w, 0.465 + w, d));
    } else {
        o_color = v_color * texture(u_texture, v_uv);
    }
    if (o_color.a <= 0.002) discard;
}
)";

}  // namespace pd::glsl
