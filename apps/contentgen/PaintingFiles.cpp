/*
 * Builds painting file names and splits them again, accepting a name only when its item has a
 * sketch.
 */
#include "apps/contentgen/PaintingFiles.h"

#include "apps/contentgen/ItemSketches.h"

namespace pd {

std::string PaintingFileName(const std::string& itemId, int variant) {
    return itemId + "_" + std::to_string(variant) + ".png";
}

std::optional<PaintedFile> FindPaintedFile(std::string_view fileName) {
    constexpr std::string_view kExtension = ".png";
    // "<itemId>_<digit>.png", the item id at least one character long.
    if (fileName.size() < kExtension.size() + 3 || !fileName.ends_with(kExtension)) return std::nullopt;
    fileName.remove_suffix(kExtension.size());
    // "apple_2.png" is "apple_2" by now: the digit is '2' and the id "apple". The size check above
    // makes "a_1.png" the shortest name to get here.
    const char digit = fileName.back();
    if (digit < '1' || digit > '3' || fileName[fileName.size() - 2] != '_') return std::nullopt;
    const std::string itemId(fileName.substr(0, fileName.size() - 2));
    const PaintingSketch* sketch = FindItemSketch(itemId);
    if (!sketch) return std::nullopt;
    return PaintedFile{sketch, digit - '0'};
}

}  // namespace pd
