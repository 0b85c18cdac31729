/*
 * Converts between world, view, clip and screen space from the transform's position and rotation,
 * and finds the scene's main camera. The projection and both screen conversions take their angle
 * from effectiveFieldOfView() and their shape from aspect(), so picking agrees with what is drawn.
 * Change those two methods rather than one of their users.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace pd {

namespace {
// Depth-first, parent before children, skipping inactive subtrees.
Camera* FirstActiveCamera(const GameObject& obj) {
    // Testing the object's own flag is enough, because the walk starts at a root and never enters
    // an inactive parent.
    if (!obj.activeSelf()) return nullptr;
    for (const auto& c : obj.components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) return cam;
    for (const auto& child : obj.children())
        if (Camera* cam = FirstActiveCamera(*child)) return cam;
    return nullptr;
}

// The camera's pose without scale.
Mat4 CameraToWorld(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), Vec3::One()); }
}  // namespace

float Camera::aspect() const {
    if (_aspectOverride > 0.0f) return _aspectOverride;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::SetAspect(float a) {
    // NaN fails the comparison as well. A rejected value leaves an earlier override in place.
    if (a > 0.0f && std::isfinite(a)) _aspectOverride = a;
}

Mat4 Camera::viewMatrix() const {
    // Our cameras look along +z; GL view space looks along −z.
    Mat4 flip;
    // A point 5 units ahead has z 5 in camera space and z −5 in view space.
    flip.m[2][2] = -1.0f;
    return flip * CameraToWorld(transform()).Inverse();
}

float Camera::effectiveFieldOfView() const {
    const float a = aspect();
    // The negated tests also catch a NaN aspect, as from a screen of size 0 by 0.
    if (!(narrowestAspect > 0.0f) || !(a > 0.0f) || a >= narrowestAspect) return fieldOfView;
    // Keep the horizontal half-angle: tan(h) = tan(v) · aspect.
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * narrowestAspect / a;
    // With fieldOfView 60, narrowestAspect 1 and aspect 0.5, tanHalf is 0.577 · 2 = 1.155, giving
    // about 98.2 degrees. The cap stays clear of 180, where the tangent has no finite value.
    return std::min(2.0f * std::atan(tanHalf) * Mathf::Rad2Deg, 170.0f);
}

Mat4 Camera::projectionMatrix() const {
    return Mat4::Perspective(effectiveFieldOfView(), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = CameraToWorld(transform()).Inverse().MultiplyPoint(world);
    const float tanHalf = std::tan(effectiveFieldOfView() * Mathf::Deg2Rad * 0.5f);
    // Perspective divide by the distance along the view; a point on the
    // camera plane has no screen position, so keep it finite.
    const float z = local.z;
    // Behind the camera d is negative, so x and y come out mirrored; callers must check the
    // returned z, which is the unaltered distance.
    const float d = std::fabs(z) > 1e-20f ? z : 1e-20f;
    const float ndcX = local.x / (d * tanHalf * aspect());
    const float ndcY = local.y / (d * tanHalf);
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(Screen::height()), z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float tanHalf = std::tan(effectiveFieldOfView() * Mathf::Deg2Rad * 0.5f);
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    // Undoes the divide in WorldToScreenPoint; at distance 0 every pixel gives the camera's
    // position.
    const Vec3 local{ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    return CameraToWorld(transform()).MultiplyPoint(local);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const Vec3 nearPoint = ScreenToWorldPoint({pixels.x, pixels.y, nearClipPlane});
    const Vec3 farPoint = ScreenToWorldPoint({pixels.x, pixels.y, nearClipPlane + 1.0f});
    // Both points lie on the pixel's line of sight, one unit apart in depth, so their difference
    // points along it.
    return Ray(nearPoint, farPoint - nearPoint);
}

Camera* Camera::main() {
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (Camera* cam = FirstActiveCamera(*root)) return cam;
    return nullptr;
}

}  // namespace pd
