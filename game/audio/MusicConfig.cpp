/*
 * Describes the config's single field, the theme, with a bound that reports a problem when no clip
 * is named.
 */
#include "game/audio/MusicConfig.h"

#include "game/audio/AudioClipBounds.h"

namespace pd {

const TypeDescription& MusicConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<MusicConfig>("MusicConfig").Field("theme", &MusicConfig::theme, {RequiredClip()}).Build();
    return d;
}

}  // namespace pd
