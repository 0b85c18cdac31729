// Fuzz target: scene layout files. The input is the file's bytes, applied
// from a scratch folder to a small scene holding a few objects of the Main
// scene's layout (3D objects under "Studio", UI objects under "UI"). The
// result is false exactly when a problem was reported, and every problem
// names the file.

#include <cstdint>
#include <string>

#include "engine/config/ConfigError.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/SceneLayout.h"

namespace pd::fuzz {
namespace {

void BuildLayoutScene(Scene& scene) {
    scene.CreateObject("Main Camera");
    scene.CreateObject("Directional Light");
    GameObject& studio = scene.CreateObject("Studio");
    studio.CreateChild("DisplayStand");
    studio.CreateChild("Easel").CreateChild("Canvas");
    GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<RectTransform>();
    GameObject& window = ui.CreateChild("MainMenuWindow");
    window.AddComponent<RectTransform>();
    window.CreateChild("StartGameButton").AddComponent<RectTransform>();
    ui.CreateChild("DevPanel").AddComponent<RectTransform>();
}

}  // namespace
}  // namespace pd::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::string file = folder.Write("Main.json", fuzz::AsText(data, size));
    {
        Scene scene("Main");
        fuzz::BuildLayoutScene(scene);
        ConfigErrors errors;
        const bool ok = ApplySceneLayout(scene, file, errors);
        PD_FUZZ_CHECK(ok == errors.empty(), "the result and the problems disagree");
        for (const ConfigError& e : errors.all()) PD_FUZZ_CHECK(e.file == file, "a problem does not name the file");
        // The poses, whatever they became, still combine into world values.
        for (const auto& root : scene.roots())
            for (const auto& child : root->children()) (void)child->transform().position();
    }
    folder.Empty();
    return 0;
}
