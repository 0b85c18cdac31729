#pragma once
// A developer tool: writes the painted canvas as a 512 × 512 PNG named
// after the display item into the project's folder of opponent paintings,
//   Assets/_Game/Art/Textures/EnemyPaintings/EnemyPainting_<itemId>_<date>_<time>.png
// relative to the working directory, with the date as 2026-12-22 and the
// time as 14.05.09 (no path separator in either). An item id that would
// lead out of the folder is refused. The folder must be a real folder under
// the working directory (no part of it a symbolic link); the picture goes to
// a new file that replaces the old one (two snapshots in one second keep the
// second), never through a link. Nothing is shown to the player; every
// failure is one error line in the log, and no folder is ever created.

#include <ctime>
#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "game/painting/PaintableCanvasView.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class DisplayItemConfig;

class PaintingSaveAsTextureButton : public ClickRelay {
    PD_COMPONENT(PaintingSaveAsTextureButton)
public:
    PaintingSaveAsTextureButton() = default;
    static constexpr const char* kFolder = "Assets/_Game/Art/Textures/EnemyPaintings/";
    static constexpr int kSize = 512;

    void OnCanvasSpawned(PaintableCanvasView* canvas);
    void OnItemSpawned(DisplayItemConfig* displayItem);
    void OnButtonClicked() override { SavePaintingToTexture(); }
    /// Returns the path written, or nothing (the reason is logged).
    std::optional<std::string> SavePaintingToTexture();

    /// The file path for an item at a local time; nothing when the id would
    /// lead out of the folder (a path separator, "..", a control character)
    /// or is empty.
    static std::optional<std::string> SnapshotPath(const std::string& itemId, const std::tm& localTime);

protected:
    void OnAttach() override;

private:
    Handle<PaintableCanvasView> _canvas;
    DisplayItemConfig* _currentItem = nullptr;
};

}  // namespace pd
