#pragma once
// The opponent paintings of the web build, painted in the browser: the
// painter's own paintings are left out of the packed content (they are
// most of its size), and a texture path "paintings/<itemId>_<n>.png" whose
// file is not there is painted by OpponentPainter, the content generator's
// painter, the first time its pixels are needed (about 20 ms each, so only
// the paintings a stage shows are ever painted). A painting file that is
// packed (one the painter does not make, or a different picture under the
// same name) loads from its file as on the desktop.

namespace pd {

class ResourceLoaders;

/// Wraps the texture loader registered in `resources` with the painter.
void UsePaintedPaintings(ResourceLoaders& resources);

}  // namespace pd
