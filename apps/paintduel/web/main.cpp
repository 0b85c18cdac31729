// paintduel.html: the game in a browser page. The page (web/shell) loads
// the content into the file system before main runs; main starts the game
// and hands the frames to the browser's animation frames.

#include <emscripten.h>

#include "apps/paintduel/web/WebRunner.h"

namespace {

void RunFrame(void* runner) { static_cast<pd::WebRunner*>(runner)->Frame(); }

}  // namespace

int main() {
    // Lives as long as the page: the frames go on after main returns.
    auto* runner = new pd::WebRunner();
    if (!runner->Start()) return 1;
    emscripten_set_main_loop_arg(&RunFrame, runner, 0, false);
    return 0;
}
