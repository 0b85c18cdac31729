/*
 * Puts a loader in front of the registered texture loader that answers requests for absent
 * painting files with a texture that paints itself. The wrapper tests the folder, the absence of
 * the file and its name in turn; when one test fails, the request goes on to the earlier loader
 * unchanged. Loading paints nothing, since the work waits until the texture is asked for its
 * pixels.
 */
#include "apps/contentgen/PaintedPaintings.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "apps/contentgen/PaintingFiles.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/render/Texture.h"

namespace pd {

namespace {

/// A painting whose pixels the painter makes on first access.
class PaintedTexture : public Texture {
public:
    explicit PaintedTexture(const PaintedFile& file)
        : Texture(OpponentPainter::kCanvasSize, OpponentPainter::kCanvasSize, DeferredPixels{}), _file(file) {}

protected:
    void ProducePixels(uint8_t* out) const override {
        const Texture2D painting = OpponentPainter::Paint(*_file.sketch, _file.style());
        std::memcpy(out, painting.data(), byteSize());
    }

private:
    // A copy, because the lookup result ends with the loader call; the sketch it points to must
    // outlive the texture.
    PaintedFile _file;
};

}  // namespace

void UsePaintedPaintings(ResourceLoaders& resources) {
    // Fetched before Register() puts the wrapper in its place.
    ResourceLoaders::Loader<Texture> fromFile = resources.Registered<Texture>();
    resources.Register<Texture>(
        [fromFile](const std::string& path, std::string* error) -> std::shared_ptr<Texture> {
            namespace fs = std::filesystem;
            const fs::path file(path);
            std::error_code ec;
            if (file.parent_path().filename() == "paintings" && !fs::exists(file, ec)) {
                if (auto painted = FindPaintedFile(file.filename().string())) {
                    auto texture = std::make_shared<PaintedTexture>(*painted);
                    texture->SetName(file.stem().string());
                    return texture;
                }
            }
            if (!fromFile) {
                if (error) *error = "no loader for this kind of resource";
                return nullptr;
            }
            return fromFile(path, error);
        },
        ResourceLoaders::FileCheck::None);
}

}  // namespace pd
