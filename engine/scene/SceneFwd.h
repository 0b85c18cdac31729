#pragma once
// Forward declarations of the scene module, for headers that only pass
// pointers around.

namespace pd {
class Component;
class GameObject;
class Scene;
class Transform;
class CloneMap;
template <class T>
class Handle;
}  // namespace pd
