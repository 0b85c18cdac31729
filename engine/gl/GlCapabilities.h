#pragma once
// What the current GL driver is, and what the renderer makes of it.

#include <string>

namespace pd {

/// The driver rasterises on the CPU (Mesa's llvmpipe or softpipe,
/// SwiftShader). Needs a current context.
bool IsSoftwareRenderer();

/// Multisamples the live frames should use: 4 on a GPU, none on a software
/// rasteriser, where 4× multisampling doubles the cost of a frame and
/// drops the game below 60 frames per second. $PD_MSAA (0 … 16) overrides.
/// Needs a current context.
int PreferredSamples();

}  // namespace pd
