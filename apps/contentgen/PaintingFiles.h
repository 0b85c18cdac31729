#pragma once
// The file names of the opponent paintings the painter makes:
// "<itemId>_<variant>.png" for variants 1, 2 and 3 of every item sketch.
// The content generator writes them under content/paintings/; the web
// build paints the same pictures at run time instead of shipping them.

#include <optional>
#include <string>
#include <string_view>

#include "apps/contentgen/OpponentPainter.h"

namespace pd {

/// "apple_2.png" for ("apple", 2).
std::string PaintingFileName(const std::string& itemId, int variant);

struct PaintedFile {
    const PaintingSketch* sketch = nullptr;
    int variant = 1;
    /// The style the painter paints this file with.
    PaintingStyle style() const { return PaintingStyle::ForVariant(sketch->itemId, variant); }
};

/// The sketch and variant that the file name `fileName` (no folder) stands
/// for; nothing when the painter makes no file of that name.
std::optional<PaintedFile> FindPaintedFile(std::string_view fileName);

}  // namespace pd
