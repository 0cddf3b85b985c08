#pragma once
// Straight-alpha pictures keep a colour in their fully transparent texels, usually black. Filtering and
// mipmaps mix that colour into the visible edge as a dark fringe, so at load every transparent texel
// takes the colour of the visible texels nearest to it (its alpha stays 0).
#include "platform/image/image.h"

namespace platform {

// Nothing changes in a picture with no visible texel.
void bleed_transparent(Image& image);

}  // namespace platform
