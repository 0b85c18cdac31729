#pragma once
// Forward declarations of the render module, for headers that only pass
// pointers around.

namespace pd {
struct Color32;
struct RectInt;
class Texture;
class Texture2D;
class RenderTexture;
class Material;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
class Camera;
class Light;
}  // namespace pd
