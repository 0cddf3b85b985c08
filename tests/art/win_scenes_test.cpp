/*
 * Checks the two ways a win scene can be drawn. draw_win_painted() uses pictures and reports
 * whether it could; draw_win() builds the scene from geometry for when it could not. WithPictures
 * puts a fake picture store in place, so each test decides which files exist by adding them first.
 */
#include <gtest/gtest.h>

#include "art/win_scenes.h"
#include "commands.h"
#include "fake_pictures.h"

namespace {

using art::Vec2;
using art_testing::all_of;

const Vec2 C{540, 900};
constexpr double REACH = 420;
const char* const LOOKS[] = {"rays", "confetti", "lanterns", "fireworks", "aurora"};

void add_win_pictures(art_testing::FakePictures& pictures) {
    for (const char* name : {"sunburst", "curl", "star", "slip", "lantern", "burst", "aurora"})
        pictures.add(std::string("assets/wins/") + name + ".webp", 32, 16);
}

TEST(WinScenes, WithTheirPicturesEveryLookDrawsItsSprites) {
    art_testing::WithPictures with;
    add_win_pictures(with.pictures);
    for (const char* look : LOOKS) {
        render::CanvasItem ci;
        EXPECT_TRUE(Bazaar::draw_win_painted(ci, look, C, REACH, 1.3)) << look;
        EXPECT_FALSE(all_of<render::QuadCmd>(ci).empty()) << look;
        EXPECT_TRUE(art_testing::all_finite(ci)) << look;
    }
}

TEST(WinScenes, WithoutPicturesAllButRaysAreDrawnFromGeometry) {
    art_testing::WithPictures with;
    for (const char* look : LOOKS) {
        // Separate canvases keep the refused painted attempt apart from the geometry. The refusal
        // must leave its canvas empty, or a fallback drawn onto the same item would sit on top of
        // leftovers.
        render::CanvasItem painted, drawn;
        EXPECT_FALSE(Bazaar::draw_win_painted(painted, look, C, REACH, 1.3)) << look;
        EXPECT_TRUE(painted.commands().empty()) << look;
        Bazaar::draw_win(drawn, look, C, REACH, 1.3);
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(drawn.commands().empty(), std::string_view(look) == "rays") << look;
        EXPECT_TRUE(art_testing::all_finite(drawn)) << look;
    }
    render::CanvasItem other;
    Bazaar::draw_win(other, "ripple", C, REACH, 1.3);
    EXPECT_TRUE(other.commands().empty());
}

TEST(WinScenes, ConfettiNeedsAllThreeOfItsPictures) {
    art_testing::WithPictures with;
    // Only one picture is present, so a painter that drew before checking for the rest would leave
    // commands behind.
    with.pictures.add("assets/wins/curl.webp");
    render::CanvasItem ci;
    EXPECT_FALSE(Bazaar::draw_win_painted(ci, "confetti", C, REACH, 1.0));
    EXPECT_TRUE(ci.commands().empty());
}

TEST(WinScenes, AFireworkGoesDarkThenBurstsSomewhereNew) {
    EXPECT_FALSE(Bazaar::_burst(0, 2.0, C, REACH)) << "0.91 through its cycle";
    // The two times are 2.2 apart, one full cycle (2.0 / 2.2 is the 0.91 above). The phase u0
    // therefore repeats, up to rounding, while the burst number goes up by one and the place
    // changes.
    const auto first = Bazaar::_burst(0, 0.1, C, REACH), second = Bazaar::_burst(0, 2.3, C, REACH);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->n, first->n + 1);
    EXPECT_NEAR(second->u0, first->u0, 1e-9);
    EXPECT_NE(second->at, first->at);
}

}  // namespace
