#pragma once
// The soft glow: one textured square whose white texels fade from a bright core to nothing at the
// square's inscribed circle, tinted by the caller's colour.
#include "art/paint.h"

namespace Shine {

inline constexpr int GLOW_SIDE = 96;

// Draws the glow over the square of half-side r about the centre, so that it fades out at distance r.
// Nothing for a colour alpha of 0.003 or less or a radius of 0.5 or less.
void glow(render::CanvasItem& ci, art::Vec2 centre, double r, art::Color colour);

// Built on first use, mipmapped.
const render::Texture& glow_tex();
void release_glow();

// The texels of the glow, GLOW_SIDE x GLOW_SIDE RGBA rows.
std::vector<std::uint8_t> build_glow();

}  // namespace Shine
