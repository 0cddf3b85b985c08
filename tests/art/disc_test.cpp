/*
 * Checks the round texture that is tinted and scaled to draw discs and rings. The tests compute
 * each texel's distance from the centre and compare its alpha with the edge at 124 texels, then
 * look at the one command that draw records. The last test covers the textures kept by name, which
 * live in shared state until release, so it uses a name of its own.
 */
#include "art/disc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using Disc::Span;

int alpha_at(const std::vector<uint8_t>& px, int x, int y) {
    // Four bytes a texel, row by row, with alpha last.
    return px[(static_cast<size_t>(y) * Disc::SIZE + x) * 4 + 3];
}

double centre_distance(int x, int y) {
    // Distances are taken from the middle of a texel, hence the half; the centre of the 256 texel
    // square lies on the corner at 128, 128.
    return std::hypot(x + 0.5 - 128.0, y + 0.5 - 128.0);
}

TEST(Disc, TexelsAreOpaqueInsideTheEdgeRampOverOneTexelAndEmptyBeyond) {
    const auto& px = Disc::disc().pixels();
    ASSERT_EQ(px.size(), size_t(256 * 256 * 4));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double d = centre_distance(x, y);
            const size_t i = (static_cast<size_t>(y) * 256 + x) * 4;
            ASSERT_EQ(px[i], 255) << "every texel is white, so the tint alone colours it";
            if (d <= 123.5) {
                ASSERT_EQ(alpha_at(px, x, y), 255) << x << "," << y;
            } else if (d >= 124.5) {
                ASSERT_EQ(alpha_at(px, x, y), 0) << x << "," << y;
            } else {
                // The ramp falls from 255 at 123.5 to 0 at 124.5, so a distance of 124 gives about
                // 127; one step is allowed for rounding.
                ASSERT_NEAR(alpha_at(px, x, y), (124.5 - d) * 255, 1.0);
            }
        }
}

TEST(Disc, LaterSpansLeaveAHardEdgedHoleInsideTheEarlierRadius) {
    // Each span is a fraction of the edge radius and the alpha within it: clear up to 62 texels,
    // then 0.8 * 255 = 204 up to 124.
    const std::array<Span, 2> ring = {{{0.5, 0.0}, {1.0, 0.8}}};
    const auto px = Disc::build(ring);
    EXPECT_EQ(alpha_at(px, 128, 128), 0);
    EXPECT_EQ(alpha_at(px, 128 + 60, 128), 0) << "inside half the edge radius (62)";
    EXPECT_EQ(alpha_at(px, 128 + 63, 128), 204) << "just outside it, at 0.8";
    EXPECT_EQ(alpha_at(px, 128 + 120, 128), 204);
    EXPECT_EQ(alpha_at(px, 128 + 125, 128), 0);
}

TEST(Disc, DrawPlacesTheEdgeOnTheAskedRadius) {
    render::CanvasItem canvas;
    Disc::draw(canvas, {100, 50}, 31, {1, 0, 0, 0.5f});
    ASSERT_EQ(canvas.commands().size(), 1u);
    const auto& cmd = std::get<render::TextureRectCmd>(canvas.commands()[0]);
    EXPECT_EQ(cmd.texture, Disc::disc());
    // The edge sits at 124 of the texture's 128 half-side, so the square must be larger than the
    // disc: 31 * 128 / 124 = 32, or 64 across.
    EXPECT_FLOAT_EQ(cmd.rect.size.x, 64.0f) << "half-side 31 x 128 / 124";
    EXPECT_FLOAT_EQ(cmd.rect.pos.x, 100.0f - 32.0f);
    EXPECT_FLOAT_EQ(cmd.rect.pos.y, 50.0f - 32.0f);
    EXPECT_EQ(cmd.tint, (render::Color{1, 0, 0, 0.5f}));
}

TEST(Disc, ANameKeepsItsFirstPictureUntilRelease) {
    const std::array<Span, 1> full = {{{1.0, 1.0}}};
    const std::array<Span, 2> hollow = {{{0.9, 0.0}, {1.0, 1.0}}};
    const render::Texture first = Disc::rings("test_keep", full);
    // The lookup goes by name alone, so the different spans are ignored while the name is held.
    EXPECT_EQ(Disc::rings("test_keep", hollow), first);
    EXPECT_EQ(alpha_at(Disc::rings("test_keep", hollow).pixels(), 128, 128), 255);

    // Texels and handle are taken before the release, to be compared with what is built after it.
    const auto before = Disc::disc().pixels();
    const render::Texture old_disc = Disc::disc();
    Disc::release();
    EXPECT_NE(Disc::disc(), old_disc) << "a fresh texture after release";
    EXPECT_EQ(Disc::disc().pixels(), before) << "with the same texels";
    EXPECT_EQ(alpha_at(Disc::rings("test_keep", hollow).pixels(), 128, 128), 0) << "rebuilt from new spans";
}

}  // namespace
