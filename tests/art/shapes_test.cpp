/*
 * Checks the ornament shapes by the commands they leave in a canvas item: how many, with which
 * texture and tint, and where the points fall. The counts fix how a shape is layered, so adding or
 * merging a layer in a painter means changing the number here. Degenerate sizes and colours get
 * their own cases.
 */
#include <gtest/gtest.h>

#include "art/disc.h"
#include "art/shine.h"
#include "commands.h"

namespace {

using art::Color;
using art::Vec2;
using art_testing::all_of;

const Color GOLD{0.9f, 0.75f, 0.3f, 1};

TEST(Shapes, TheStarsFirstTipPointsUpAndItsRimCloses) {
    render::CanvasItem ci;
    Shine::star(ci, {100, 100}, 10, 4, 5, 0, GOLD, {0, 0, 0, 1});
    const auto fan = all_of<render::TrianglesCmd>(ci).at(0);
    // Five tips and five notches make 10 rim points, and the first is repeated at the end to close
    // the rim. That gives 10 triangles from the centre, hence 30 indices. Since y grows downward,
    // a tip at y = 90 points up.
    ASSERT_EQ(fan.points.size(), 12u) << "the centre and 11 rim points";
    EXPECT_NEAR(fan.points[1].x, 100, 1e-4);
    EXPECT_NEAR(fan.points[1].y, 90, 1e-4) << "(0, -10) from the centre";
    EXPECT_NEAR((fan.points[2] - Vec2{100, 100}).length(), 4, 1e-4) << "then a notch";
    EXPECT_NEAR(fan.points[11].x, fan.points[1].x, 1e-4);
    EXPECT_NEAR(fan.points[11].y, fan.points[1].y, 1e-4);
    EXPECT_EQ(fan.indices.size(), 30u);
    EXPECT_EQ(all_of<render::PolylineCmd>(ci).size(), 1u) << "the edge";
}

TEST(Shapes, FlamesTooSmallOrWithoutDirectionDrawNothing) {
    struct Case {
        const char* name;
        Vec2 d;
        double l, w;
        size_t lists;
    };
    // The first three cases each break one condition and leave the others good, so a failure names
    // the check that was lost.
    const Case cases[] = {{"short", {0, -1}, 0.5, 4, 0},
                          {"thin", {0, -1}, 10, 0.2, 0},
                          {"no direction", {0, 0}, 10, 4, 0},
                          {"a flame", {0, -1}, 10, 4, 2}};
    for (const Case& k : cases) {
        render::CanvasItem ci;
        Shine::flame(ci, {0, 0}, k.d, k.l, k.w, GOLD, {1, 1, 0.8f, 1});
        EXPECT_EQ(all_of<render::TrianglesCmd>(ci).size(), k.lists) << k.name;
    }
}

TEST(Shapes, AGemSparksOnlyAboveAFaintGlint) {
    for (double glint : {0.0, 0.02}) {
        render::CanvasItem ci;
        Shine::gem(ci, {0, 0}, 10, GOLD, glint);
        // Other textured rectangles are allowed here; the sparkle alone must be missing, even at
        // 0.02.
        for (const auto& r : all_of<render::TextureRectCmd>(ci))
            EXPECT_NE(r.texture, Shine::spark_tex()) << glint;
    }
    render::CanvasItem ci;
    Shine::gem(ci, {0, 0}, 10, GOLD, 1);
    const auto rects = all_of<render::TextureRectCmd>(ci);
    // The sparkle has to come last so that it lies on top of the stone.
    ASSERT_EQ(rects.back().texture, Shine::spark_tex());
    EXPECT_FLOAT_EQ(rects.back().rect.size.x, 60) << "half-size 3 r";
    EXPECT_EQ(all_of<render::TrianglesCmd>(ci).size(), 1u) << "facets and table in one list";
}

TEST(Shapes, TheCrownTakesRubyWithoutStonesAndOneStoneEverywhere) {
    const Color ruby = art::hex("#C8243A"), jade{0.1f, 0.7f, 0.4f, 1};
    // A cabochon's third disc and the gem's facets carry the stone's own colour.
    auto stone_discs = [](const render::CanvasItem& ci, Color c) {
        // Texture and exact tint are matched together, so discs used for shading in other colours
        // are not counted.
        int n = 0;
        for (const auto& r : all_of<render::TextureRectCmd>(ci))
            if (r.texture == Disc::disc() && r.tint == c) ++n;
        return n;
    };
    render::CanvasItem none, one;
    Shine::crown(none, {0, 0}, 40, GOLD, {});
    EXPECT_EQ(stone_discs(none, ruby), 3);
    const std::vector<Color> stones = {jade};
    Shine::crown(one, {0, 0}, 40, GOLD, stones);
    // A single stone fills all three places, and the ruby must not remain in any of them.
    EXPECT_EQ(stone_discs(one, jade), 3);
    EXPECT_EQ(stone_discs(one, ruby), 0);
}

TEST(Shapes, AFeatherWithoutAnEyeIsItsVaneAndShaft) {
    render::CanvasItem plain, eyed;
    Shine::feather(plain, {0, 0}, {1, 0}, 40, 10, GOLD, {1, 1, 1, 1});
    EXPECT_EQ(plain.commands().size(), 2u);
    Shine::feather(eyed, {0, 0}, {1, 0}, 40, 10, GOLD, {1, 1, 1, 1}, 1.0, 0.5);
    EXPECT_EQ(eyed.commands().size(), 7u) << "four ovals and a highlight more";
}

TEST(Shapes, ShapesOfNoOpacityStillLeaveNoNaN) {
    render::CanvasItem ci;
    // Zero length, zero radius and zero alpha are values that a painter could divide by.
    Shine::leaf(ci, {0, 0}, {0, 1}, 0, 0, GOLD, GOLD);
    Shine::orbel(ci, {0, 0}, 0, Shine::ORBEL_TINT, 0);
    Shine::cabochon(ci, {0, 0}, 5, {1, 1, 1, 0});
    EXPECT_TRUE(art_testing::all_finite(ci));
}

}  // namespace
