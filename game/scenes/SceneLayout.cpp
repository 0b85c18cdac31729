/*
 * Applies a JSON file of poses to a scene that is already built. Each key under "objects" is a
 * slash-separated path, resolved from the scene's roots down, and its value holds the pose, rect
 * and font settings to write onto the object found there. The objects must therefore exist, with
 * their RectTransform or TextLabel already added, before the layout runs. Problems are collected
 * in the shared error list, and a bad entry does not stop the ones after it, so a failed run can
 * leave the scene partly laid out.
 */
#include "game/scenes/SceneLayout.h"

#include <filesystem>

#include "engine/config/FieldCodec.h"
#include "engine/config/JsonText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace pd {

// Descends one name per step: "Studio/Easel" looks for "Studio" among the roots, then "Easel"
// among its children. Among siblings with the same name the first wins, with no return to try the
// others. An empty path or a trailing slash yields an empty name, which must match like any other.
GameObject* FindByPath(Scene& scene, const std::string& path) {
    size_t start = 0;
    GameObject* current = nullptr;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        GameObject* next = nullptr;
        const auto& list = current ? current->children() : scene.roots();
        for (const auto& o : list)
            if (o->name() == name) {
                next = o.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        // After the last name this is path.size() + 1, which ends the loop.
        start = end + 1;
    }
    return current;
}

bool ApplySceneLayout(Scene& scene, const std::string& file, ConfigErrors& errors) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        errors.Add(file, "", "missing: the poses of the scene's objects live in this file");
        return false;
    }
    // The list may already hold errors from other files, so success is judged by growth from here.
    const size_t before = errors.size();
    std::string text, err;
    if (!ReadTextFile(file, text, &err)) {
        errors.Add(file, "", err);
        return false;
    }
    auto parsed = ParseJsonText(text, &err);
    if (!parsed) {
        errors.Add(file, "", err);
        return false;
    }
    const Json& root = *parsed;
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_object()) {
        errors.Add(file, "", "expected {\"objects\": {\"Path/To/Object\": {...}}}");
        return false;
    }
    LoadContext ctx;
    ctx.file = file;
    ctx.errors = &errors;
    for (auto it = root["objects"].begin(); it != root["objects"].end(); ++it) {
        const std::string& path = it.key();
        GameObject* obj = FindByPath(scene, path);
        if (!obj) {
            errors.Add(file, path, "no object at this path");
            continue;
        }
        if (!it->is_object()) {
            errors.Add(file, path, "expected an object of pose values, got " + JsonTypeName(*it));
            continue;
        }
        Transform& t = obj->transform();
        auto* rect = obj->GetComponent<RectTransform>();
        auto* label = obj->GetComponent<TextLabel>();
        for (auto f = it->begin(); f != it->end(); ++f) {
            const std::string where = path + "." + f.key();
            if (f.key() == "position") {
                // A UI object may give just x and y, and keeps its current z; any other form is
                // read as three numbers.
                if (rect && f->is_array() && f->size() == 2) {
                    Vec2 p;
                    FieldCodec<Vec2>::FromJson(*f, p, ctx, where);
                    t.SetLocalPosition({p.x, p.y, t.localPosition().z});
                } else {
                    // Starting from the current value keeps whatever the codec does not write.
                    Vec3 p = t.localPosition();
                    FieldCodec<Vec3>::FromJson(*f, p, ctx, where);
                    t.SetLocalPosition(p);
                }
            } else if (f.key() == "rotation") {
                Vec3 e = t.localEulerAngles();
                FieldCodec<Vec3>::FromJson(*f, e, ctx, where);
                t.SetLocalRotation(Quat::Euler(e));
            } else if (f.key() == "scale") {
                Vec3 s = t.localScale();
                FieldCodec<Vec3>::FromJson(*f, s, ctx, where);
                t.SetLocalScale(s);
            } else if (rect && f.key() == "anchor") {
                // Shorthand that pins both anchors to one point; it overwrites anchorMin and
                // anchorMax if those were read earlier.
                Vec2 a = rect->anchorMin;
                FieldCodec<Vec2>::FromJson(*f, a, ctx, where);
                rect->SetAnchors(a, a);
            } else if (rect &&
                       (f.key() == "size" || f.key() == "anchorMin" || f.key() == "anchorMax" || f.key() == "pivot")) {
                Vec2* target = f.key() == "size"        ? &rect->sizeDelta
                               : f.key() == "anchorMin" ? &rect->anchorMin
                               : f.key() == "anchorMax" ? &rect->anchorMax
                                                        : &rect->pivot;
                FieldCodec<Vec2>::FromJson(*f, *target, ctx, where);
            } else if (label && f.key() == "fontSize") {
                FieldCodec<float>::FromJson(*f, label->fontSize, ctx, where);
                // The value is already stored when this is reported. The negated test also catches
                // NaN.
                if (!(label->fontSize > 0)) errors.Add(file, where, "must be above 0");
            } else {
                // Rect and label keys on an object lacking that component also end here, so the
                // message lists just the keys this object accepts.
                std::string keys = "position, rotation, scale";
                if (rect) keys += ", size, anchor, anchorMin, anchorMax, pivot";
                if (label) keys += ", fontSize";
                errors.Add(file, where, "unknown layout key (" + keys + ")");
            }
        }
    }
    return errors.size() == before;
}

}  // namespace pd
