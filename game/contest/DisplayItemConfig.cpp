/*
 * Ties the four fields of a display item to the checks their values must pass. A hand-written
 * check returns nothing when the value is fine and the text of the complaint when it is not. The
 * description is built on the first call and shared by later calls.
 */
#include "game/contest/DisplayItemConfig.h"

#include <string>

#include "engine/config/TypeDescription.h"
#include "engine/render/Texture.h"
#include "game/contest/DisplayItemView.h"

namespace pd {

const TypeDescription& DisplayItemConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<DisplayItemConfig>("DisplayItemConfig")
            .Field("itemId", &DisplayItemConfig::itemId, {[](const std::string& id) -> std::optional<std::string> {
                       if (id.empty()) return "must not be empty";
                       return std::nullopt;
                   }})
            .Field("itemView", &DisplayItemConfig::itemView, {Bounds::RequiredTemplate<DisplayItemView>()})
            .Field("itemColors", &DisplayItemConfig::itemColors,
                   {Bounds::NonEmpty<PaintColorConfig*>(), Bounds::NoneMissing<PaintColorConfig>()})
            .Field("enemyPaintings", &DisplayItemConfig::enemyPaintings,
                   {Bounds::NonEmpty<std::shared_ptr<Texture>>(),
                    [](const std::vector<std::shared_ptr<Texture>>& paintings) -> std::optional<std::string> {
                        constexpr int side = DisplayItemConfig::kPaintingSize;
                        // The first entry of the wrong size ends the loop, so a list with several
                        // gives one complaint at a time.
                        for (std::size_t i = 0; i < paintings.size(); ++i) {
                            const Texture* t = paintings[i].get();
                            // The pointer is tested first because size and name are read through
                            // it. A 512 x 256 texture at index 1 is reported as entry 1 being 512
                            // x 256 pixels where 512 x 512 is wanted.
                            if (t && (t->width() != side || t->height() != side))
                                return "entry " + std::to_string(i) + " (\"" + t->name() + "\") is " +
                                       std::to_string(t->width()) + " x " + std::to_string(t->height()) +
                                       " pixels; opponent paintings are " + std::to_string(side) + " x " +
                                       std::to_string(side);
                        }
                        return std::nullopt;
                    }})
            .Build();
    return d;
}

}  // namespace pd
