/*
 * Computes a white square texture whose alpha falls off with distance from the centre, keeps it in
 * a function-local static and draws it tinted as a soft light.
 */
#include "art/glow.h"

#include "art/square_texture.h"

namespace Shine {

namespace {
SquareTexture& cached() {
    static SquareTexture t(GLOW_SIDE, build_glow);
    return t;
}
}  // namespace

std::vector<std::uint8_t> build_glow() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(GLOW_SIDE) * GLOW_SIDE * 4, 255);
    const double half = GLOW_SIDE / 2.0;
    for (int y = 0; y < GLOW_SIDE; ++y)
        for (int x = 0; x < GLOW_SIDE; ++x) {
            // Distance from the texel's centre to the square's, in half-sides: 1 on the inscribed
            // circle, about 1.4 at the corners, which stay transparent. At d = 0.5 the core term
            // has vanished, leaving 0.5^2.2 x 0.75 = 0.163, an alpha byte of 42.
            const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
            double a = 0.0;
            if (d < 1.0) a = std::pow(1.0 - d, 2.2) * (0.75 + 0.25 * std::exp(-d * d / 0.02));
            // Only the alpha byte is written; the colour stays white even where transparent, so
            // filtering cannot bleed a dark fringe into the edge.
            px[(static_cast<std::size_t>(y) * GLOW_SIDE + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
        }
    return px;
}

const render::Texture& glow_tex() {
    return cached().get();
}

void release_glow() {
    cached().release();
}

void glow(render::CanvasItem& ci, art::Vec2 centre, double r, art::Color colour) {
    // Tested before glow_tex, so an invisible glow never causes the texture to be built.
    if (colour.a <= 0.003f || r <= 0.5) return;
    ci.draw_texture_rect(glow_tex(), square(centre, r), colour);
}

}  // namespace Shine
