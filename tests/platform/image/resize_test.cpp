/*
 * Checks resizing, mipmaps and generated pictures by properties that can be worked out by hand:
 * flat colours stay flat, averages hold and gradients meet their stops. Small synthetic pictures
 * go in, and single pixels or whole rows are compared with the expected figures. Unusable
 * arguments must give an empty result, which is tested next to the normal cases.
 */
#include "platform/image/resize.h"

#include <gtest/gtest.h>

#include "platform/image/generate.h"

namespace {

using platform::Image;
using platform::Rgba8;

TEST(ResizeImage, AFlatPictureStaysExactlyFlatAtAnySize) {
    const Rgba8 colour{37, 141, 222, 180};
    Image flat = platform::make_image(37, 23, colour).value();
    // The sizes shrink, enlarge and mix both: 5 x 80 narrows the 37 columns while stretching the
    // 23 rows. Any rounding drift in colour or alpha would break the exact match.
    for (auto [w, h] : {std::pair{1, 1}, {5, 80}, {74, 46}, {36, 22}, {300, 7}}) {
        auto r = platform::resize_image(flat, w, h);
        ASSERT_TRUE(r.has_value());
        ASSERT_EQ(r->width, w);
        ASSERT_EQ(r->height, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(r->at(x, y), colour) << w << "x" << h << " at " << x << "," << y;
    }
}

TEST(ResizeImage, ShrinkingAveragesEverySourcePixel) {
    // A one-pixel checkerboard: a filter that only samples would keep black or white.
    Image board = platform::make_image(64, 64).value();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Going from 64 to 16 makes each target pixel stand for 4 x 4 source pixels, 8 white
            // and 8 black, so the mean is 127.5. Only targets 2 to 13 are checked, away from the
            // borders.
            std::uint8_t v = (x + y) % 2 ? 255 : 0;
            board.set(x, y, {v, v, v, 255});
        }
    auto r = platform::resize_image(board, 16, 16).value();
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) EXPECT_NEAR(r.at(x, y).r, 128, 3) << x << "," << y;
}

TEST(ResizeImage, TransparentPixelsLendNoColour) {
    // Opaque white beside fully transparent black: the colour of any pixel still seen stays white.
    Image half = platform::make_image(16, 16, {0, 0, 0, 0}).value();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) half.set(x, y, {255, 255, 255, 255});
    for (auto [w, h] : {std::pair{5, 5}, {33, 17}}) {
        auto r = platform::resize_image(half, w, h).value();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba8 p = r.at(x, y);
                // Nearly invisible pixels are let off. For the others, a filter that averaged
                // colour without weighting it by alpha would mix in the hidden black and turn the
                // edge grey.
                if (p.a > 8) {
                    EXPECT_GE(p.r, 250) << x << "," << y << " alpha " << int(p.a);
                }
            }
    }
}

TEST(ResizeImage, EnlargingRampsSmoothlyBetweenPixels) {
    Image two = platform::make_image(2, 1).value();
    two.set(0, 0, {0, 0, 0, 255});
    two.set(1, 0, {255, 255, 255, 255});
    auto r = platform::resize_image(two, 16, 1).value();
    EXPECT_LT(r.at(0, 0).r, 10);
    EXPECT_GT(r.at(15, 0).r, 245);
    // With 8 target pixels per source pixel, the centres of 7 and 8 fall at 0.4375 and 0.5625
    // between the two sources. They mirror each other, so their values add up to 255.
    EXPECT_NEAR(r.at(7, 0).r + r.at(8, 0).r, 255, 8);  // symmetric about the middle
}

TEST(ResizeImage, BadTargetsAndEmptySourcesGiveNothing) {
    Image one = platform::make_image(4, 4).value();
    // Zero, a negative side and one pixel over the largest side each have to be refused.
    for (auto [w, h] : {std::pair{0, 4}, {4, -1}, {platform::IMAGE_MAX_SIDE + 1, 4}})
        EXPECT_FALSE(platform::resize_image(one, w, h).has_value()) << w << "x" << h;
    EXPECT_FALSE(platform::resize_image(Image{}, 4, 4).has_value());
}

TEST(Mipmaps, HalveDownToOnePixelKeepingTheAverage) {
    Image base = platform::make_image(8, 3).value();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) base.set(x, y, x < 4 ? Rgba8{200, 0, 0, 255} : Rgba8{0, 0, 200, 255});
    auto levels = platform::make_mipmaps(base);
    std::vector<std::pair<int, int>> sizes;
    for (const Image& l : levels) sizes.emplace_back(l.width, l.height);
    // Each side is halved, rounded down and kept at 1 or more: 8 x 3 gives 4 x 1, 2 x 1 and 1 x 1.
    // The base itself is not in the list, which is why a 1 x 1 picture yields none.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{4, 1}, {2, 1}, {1, 1}}));
    Rgba8 last = levels.back().at(0, 0);
    // Half the columns are red 200 and half blue 200, so the last pixel holds about 100 of each.
    EXPECT_NEAR(last.r, 100, 4);
    EXPECT_NEAR(last.b, 100, 4);
    EXPECT_TRUE(platform::make_mipmaps(platform::make_image(1, 1).value()).empty());
}

TEST(Generate, GradientsRunThroughTheirStops) {
    const platform::ColourStop stops[] = {
        {0.0f, {0, 0, 0, 255}}, {0.5f, {255, 0, 0, 255}}, {1.0f, {255, 255, 255, 0}}};
    // An odd width of 101 puts column 50 exactly on the middle stop, which allows an exact
    // comparison there; the end columns only need to come close.
    auto g = platform::linear_gradient(101, 2, stops, 0, 0, 1, 0).value();
    EXPECT_LT(g.at(0, 0).r, 5);
    EXPECT_EQ(g.at(50, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_GT(g.at(100, 0).g, 250);
    EXPECT_LT(g.at(100, 0).a, 5);
    for (int x = 1; x <= 50; ++x) EXPECT_GE(g.at(x, 0).r, g.at(x - 1, 0).r);

    // The radius is 0.5 of the picture, while the corner pixel's centre lies about 0.67 from the
    // middle, so it takes the last stop's colour unchanged.
    auto r = platform::radial_gradient(21, 21, stops, 0.5f, 0.5f, 0.5f).value();
    EXPECT_LT(r.at(10, 10).r, 20);                     // the centre: the first stop
    EXPECT_EQ(r.at(0, 0), (Rgba8{255, 255, 255, 0}));  // the corner lies beyond the last

    // Stops must run in ascending position; falling positions, an empty list and a zero radius
    // give no picture.
    const platform::ColourStop backwards[] = {{0.6f, {}}, {0.2f, {}}};
    EXPECT_FALSE(platform::linear_gradient(4, 4, backwards, 0, 0, 1, 0).has_value());
    EXPECT_FALSE(platform::linear_gradient(4, 4, {}, 0, 0, 1, 0).has_value());
    EXPECT_FALSE(platform::radial_gradient(4, 4, stops, 0.5f, 0.5f, 0.0f).has_value());
}

TEST(Generate, NoiseIsSeededAndVaried) {
    auto a = platform::value_noise(64, 64, 7, 16, 4).value();
    auto b = platform::value_noise(64, 64, 7, 16, 4).value();
    auto c = platform::value_noise(64, 64, 8, 16, 4).value();
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(a.pixels, c.pixels);
    // The bounds start at the opposite extremes, so the first pixel sets both. A spread above 60
    // rules out noise that is almost flat.
    int lo = 255, hi = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            lo = std::min<int>(lo, a.at(x, y).r);
            hi = std::max<int>(hi, a.at(x, y).r);
            EXPECT_EQ(a.at(x, y).a, 255);
        }
    EXPECT_GT(hi - lo, 60);
    EXPECT_FALSE(platform::value_noise(64, 64, 7, 0, 4).has_value());
}

}  // namespace
