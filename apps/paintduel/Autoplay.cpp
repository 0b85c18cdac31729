/*
 * Supplies the fallback MakeAutoplay(), whose input source leaves the raw input untouched at every
 * poll, so the run goes on without a player.
 */
#include "apps/paintduel/Autoplay.h"

#include <string>

#include "engine/app/Log.h"

namespace pd {

namespace {
class NoInput : public InputSource {
public:
    void Poll(RawInput&) override {}
};
}  // namespace

__attribute__((weak)) std::unique_ptr<InputSource> MakeAutoplay(int stages) {
    Log::Warning("--autoplay " + std::to_string(stages) + ": this build has no built-in player; nothing is played");
    return std::make_unique<NoInput>();
}

}  // namespace pd
