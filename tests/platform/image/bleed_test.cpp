/*
 * Checks that bleeding gives transparent texels the colour of nearby visible ones without touching
 * any alpha, so the picture looks the same while its hidden colours change. Small pictures are
 * bled in place and compared with colours worked out by hand.
 */
#include "platform/image/bleed.h"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::Rgba8;

TEST(Bleed, TransparentTexelsTakeTheNearestVisibleColourAndStayTransparent) {
    Image image = *platform::make_image(6, 1, {0, 0, 0, 0});
    image.set(0, 0, {200, 100, 50, 255});
    image.set(5, 0, {10, 20, 250, 128});
    platform::bleed_transparent(image);
    EXPECT_EQ(image.at(0, 0), (Rgba8{200, 100, 50, 255})) << "visible texels keep everything";
    EXPECT_EQ(image.at(1, 0), (Rgba8{200, 100, 50, 0}));
    EXPECT_EQ(image.at(4, 0), (Rgba8{10, 20, 250, 0}));
    for (int x = 1; x < 5; ++x) EXPECT_EQ(image.at(x, 0).a, 0);
}

TEST(Bleed, AnEdgeTexelBetweenTwoColoursAveragesThem) {
    Image image = *platform::make_image(3, 3, {0, 0, 0, 0});
    image.set(0, 1, {200, 0, 0, 255});
    image.set(2, 1, {0, 0, 100, 255});
    platform::bleed_transparent(image);
    // The texel lies one step from both colours, so each channel is halved: (200 + 0) / 2 = 100
    // red and (0 + 100) / 2 = 50 blue.
    EXPECT_EQ(image.at(1, 1), (Rgba8{100, 0, 50, 0}));
    EXPECT_NE(image.at(1, 0).r + image.at(1, 0).b, 0) << "the whole picture is reached";
}

TEST(Bleed, APictureWithNothingVisibleIsLeftAlone) {
    Image image = *platform::make_image(4, 4, {9, 8, 7, 0});
    const Image before = image;
    platform::bleed_transparent(image);
    EXPECT_EQ(image.pixels, before.pixels);
}

}  // namespace
