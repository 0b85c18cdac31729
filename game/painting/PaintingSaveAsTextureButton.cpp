/*
 * Remembers the latest canvas and display item from their channels. A click then reads the canvas
 * pixels, encodes them as PNG, builds the file name and writes the file, in that order. Both the
 * canvas and the item must have arrived before a save can succeed.
 */
#include "game/painting/PaintingSaveAsTextureButton.h"

#include <string_view>

#include "engine/app/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/text/PrintableText.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"

namespace pd {

void PaintingSaveAsTextureButton::OnAttach() {
    ClickRelay::OnAttach();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingSaveAsTextureButton::OnCanvasSpawned>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, this);
    subs.Add<&PaintingSaveAsTextureButton::OnItemSpawned>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
}

// Kept in a handle because the spawner destroys this canvas at the next stage spawn; the save
// checks get() for null each time.
void PaintingSaveAsTextureButton::OnCanvasSpawned(PaintableCanvasView* canvas) { _canvas.Reset(canvas); }

void PaintingSaveAsTextureButton::OnItemSpawned(DisplayItemConfig* item) { _currentItem = item; }

std::optional<std::string> PaintingSaveAsTextureButton::SnapshotPath(const std::string& itemId, const std::tm& t) {
    // Two dots are refused anywhere in the id, so "a..b" fails although it holds no separator.
    if (itemId.empty() || itemId.find("..") != std::string::npos) return std::nullopt;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would otherwise
    // compare as negative, fall below 0x20 and be refused.
    for (char c : itemId)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    // A four-digit year gives 10 characters for the date, and the time takes 8, so both fit with
    // their terminators.
    char date[16], time[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &t);
    std::strftime(time, sizeof time, "%H.%M.%S", &t);
    return std::string(kFolder) + "EnemyPainting_" + itemId + "_" + date + "_" + time + ".png";
}

std::optional<std::string> PaintingSaveAsTextureButton::SavePaintingToTexture() {
    PaintableCanvasView* canvas = _canvas.get();
    if (!canvas || !_currentItem) {
        Log::Error("PaintingSaveAsTextureButton: no canvas or display item yet; nothing saved");
        return std::nullopt;
    }
    Texture2D snapshot(kSize, kSize);
    // Read from the canvas's render texture when it has one, else the screen.
    Renderer* r = canvas->canvasRenderer();
    // A missing renderer or material, or a main texture of another kind, gives null here.
    auto* source =
        r && r->sharedMaterial() ? dynamic_cast<RenderTexture*>(r->sharedMaterial()->mainTexture.get()) : nullptr;
    // The active target is shared state. It is put back before the read result is checked, so the
    // failure return cannot leave the canvas texture active for other code.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(source);
    const bool read = snapshot.ReadPixels(RectInt{0, 0, kSize, kSize}, 0, 0);
    RenderTexture::SetActive(previous);
    if (!read) {
        Log::Error("PaintingSaveAsTextureButton: could not read the canvas pixels; nothing saved");
        return std::nullopt;
    }
    std::vector<uint8_t> png = snapshot.EncodeToPNG();

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, unlike localtime, which returns a shared one.
    localtime_r(&now, &local);
    std::optional<std::string> path = SnapshotPath(_currentItem->itemId, local);
    if (!path) {
        Log::Error("PaintingSaveAsTextureButton: item id " + QuotedText(_currentItem->itemId) +
                   " cannot be part of a file name; nothing saved");
        return std::nullopt;
    }
    // A new file of our own, renamed into place: a link planted at the name
    // or on the way to the folder never receives the picture.
    ReplaceOptions options;
    // The owner may read and write; group and others may only read.
    options.mode = 0644;
    std::string error;
    // A view of the encoded bytes without a copy, so png must outlive the write. The length is
    // passed explicitly because PNG data contains zero bytes.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!ReplaceFileInsideWorkingFolder(*path, bytes, options, &error)) {
        Log::Error("PaintingSaveAsTextureButton: cannot write " + *path + ": " + error);
        return std::nullopt;
    }
    Log::Info("PaintingSaveAsTextureButton: saved " + *path);
    return path;
}

}  // namespace pd
