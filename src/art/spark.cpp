/*
 * Paints the sparkle texture from formulas and draws it tinted. build_spark adds a round core to
 * the rays of ray_at for each texel, and the SquareTexture in cached() calls it when the texture
 * is first asked for. release_spark empties that holder, so the next draw builds the texture
 * again.
 */
#include "art/spark.h"

#include <array>

#include "art/square_texture.h"

namespace Shine {

namespace {

SquareTexture& cached() {
    static SquareTexture t(SPARK_SIDE, build_spark);
    return t;
}

struct Ray {
    double angle;  // of the line through the centre
    double reach;
    double width;
    double strength;
};

// Each entry is a line through the centre, so four entries make eight rays.
constexpr std::array<Ray, 4> RAYS = {{{0.0, 1.0, 0.035, 0.9},
                                      {art::PI / 4, 0.42, 0.025, 0.35},
                                      {art::PI / 2, 1.0, 0.035, 0.9},
                                      {3 * art::PI / 4, 0.42, 0.025, 0.35}}};

double ray_at(double u, double v) {
    double best = 0.0;
    for (const Ray& r : RAYS) {
        const double cx = std::cos(r.angle), cy = std::sin(r.angle);
        const double along = std::fabs(u * cx + v * cy), off = std::fabs(-u * cy + v * cx);
        if (along >= r.reach) continue;
        // The ray narrows to a quarter of its width at the tip.
        const double w = r.width * (1.0 - 0.75 * along / r.reach);
        // The strongest ray wins rather than the sum, so the crossing at the centre does not pile
        // up.
        best = std::max(best,
                        r.strength * std::pow(1.0 - along / r.reach, 1.6) * std::exp(-off * off / (w * w)));
    }
    return best;
}

std::uint8_t byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

std::vector<std::uint8_t> build_spark() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(SPARK_SIDE) * SPARK_SIDE * 4);
    const double half = SPARK_SIDE / 2.0;
    for (int y = 0; y < SPARK_SIDE; ++y)
        for (int x = 0; x < SPARK_SIDE; ++x) {
            // Texel centres run from -0.992 to 0.992 on a side of 128, which keeps the star
            // symmetrical.
            const double u = (x + 0.5) / half - 1.0, v = (y + 0.5) / half - 1.0;
            const double d2 = u * u + v * v;
            const double core =
                std::exp(-d2 / 0.004) + 0.45 * std::exp(-d2 / 0.03) + 0.12 * std::exp(-d2 / 0.16);
            const double i = std::clamp(core + ray_at(u, v), 0.0, 1.0);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * SPARK_SIDE + x) * 4];
            // The colour stays warm where alpha is 0 (255, 237, 209), so filtering and mipmaps
            // blend in no dark fringe.
            p[0] = 255;
            p[1] = byte(0.93 + 0.07 * i);
            p[2] = byte(0.82 + 0.18 * i);
            p[3] = byte(i);
        }
    return px;
}

const render::Texture& spark_tex() {
    return cached().get();
}

void release_spark() {
    cached().release();
}

void spark(render::CanvasItem& ci, art::Vec2 p, double s, art::Color colour) {
    if (colour.a <= 0.01f || s <= 0.3) return;
    ci.draw_texture_rect(spark_tex(), square(p, s), colour);
}

}  // namespace Shine
