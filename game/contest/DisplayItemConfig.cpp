#include "game/contest/DisplayItemConfig.h"

#include "engine/config/TypeDescription.h"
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
            .Field("enemyPaintings", &DisplayItemConfig::enemyPaintings, {Bounds::NonEmpty<std::shared_ptr<Texture>>()})
            .Build();
    return d;
}

}  // namespace pd
