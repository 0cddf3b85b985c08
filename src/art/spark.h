#pragma once
// The sparkle shared by the HUD and the effects: a warm star with a bright core, four long rays on the
// axes and four short diagonal ones, tinted by the caller.
#include "art/paint.h"

namespace Shine {

inline constexpr int SPARK_SIDE = 128;

// Draws the sparkle over the square of half-side s about p; nothing for an alpha of 0.01 or less or
// s of 0.3 or less.
void spark(render::CanvasItem& ci, art::Vec2 p, double s, art::Color colour);

// Built on first use, mipmapped; the HUD draws its own sparkles with it too.
const render::Texture& spark_tex();
void release_spark();

// The texels of the sparkle, SPARK_SIDE x SPARK_SIDE RGBA rows.
std::vector<std::uint8_t> build_spark();

}  // namespace Shine
