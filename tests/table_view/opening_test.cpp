/*
 * Checks when the opening card is shown and how it runs through hold, shine and fade. Tests drive
 * it with step(dt, animated), which returns false once the card has gone, and read its times and
 * light values in between. The hold ends early when frames come quickly, at a time limit when they
 * do not, or on a press.
 */
#include <gtest/gtest.h>

#include "table_view/opening.h"

namespace {

using table_view::Build;
using table_view::Opening;

TEST(Opening, WhichBuildsShowIt) {
    // Only the desktop build can show the card. There --script turns it off unless the environment
    // value is exactly "1"; web and mobile ignore that value.
    const struct {
        Build build;
        std::vector<std::string> args;
        const char* env;
        bool shown;
    } cases[] = {
        {Build::DESKTOP, {}, "", true},
        {Build::DESKTOP, {"--script", "x"}, "", false},
        {Build::DESKTOP, {"--script"}, "1", true},
        {Build::DESKTOP, {"--script"}, "yes", false},
        {Build::WEB, {}, "1", false},
        {Build::MOBILE, {}, "1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Opening::wanted(c.build, c.args, c.env), c.shown) << c.env;
}

struct Card : ::testing::Test {
    render::CanvasItem parent;
    table_view::ShaderLib lib{CARROM_SOURCE_DIR "/shaders"};
    // Frames of dt each until the card has gone; the time it went.
    double run(Opening& o, double dt, bool animated = true) {
        // The cap on the count keeps a card that never ends from hanging the test.
        for (int i = 0; i < 100000 && o.step(dt, animated);) ++i;
        return o.t;
    }
};

TEST_F(Card, GoneAfterHoldShineAndFade) {
    Opening quick_game(parent, lib, {}, {1080, 2340}, {540, 1170});
    EXPECT_NEAR(run(quick_game, 0.01), 0.45 + 0.35 + 0.25, 0.015) << "ready at the shortest hold";
    EXPECT_TRUE(quick_game.gone());
    EXPECT_NEAR(quick_game.ready_at, 0.45, 0.011);

    Opening slow_game(parent, lib, {}, {1080, 2340}, {540, 1170});
    // Frames of 62.5 ms are too slow to count as ready, so the card waits out its full 2.5 s. The
    // tolerance is one frame.
    EXPECT_NEAR(run(slow_game, 0.0625), 2.5 + 0.35 + 0.25, 0.0626) << "held to the longest hold";

    Opening still(parent, lib, {}, {1080, 2340}, {540, 1170});
    EXPECT_NEAR(run(still, 0.01, false), 0.45 + 0.25, 0.015) << "no shine with animations off";
    EXPECT_EQ(still.log_line().rfind("opening: held 0.4", 0), 0u) << still.log_line();
}

TEST_F(Card, APressSkipsToTheFadeOnlyAfterItsFirstMoments) {
    Opening o(parent, lib, {}, {1080, 2340}, {540, 1170});
    o.step(0.1, true);
    EXPECT_FALSE(o.press()) << "too early";
    o.step(0.1, true);
    // A press is refused at 0.1 s and taken at 0.2 s. It skips the shine, so the card is gone at
    // 0.2 + 0.25 = 0.45 s and ready_at keeps its -1.
    EXPECT_TRUE(o.press());
    EXPECT_DOUBLE_EQ(o.end_at, o.t);
    EXPECT_FALSE(o.press()) << "already fading";
    EXPECT_NEAR(run(o, 0.01), 0.2 + 0.25, 0.015);
    EXPECT_EQ(o.ready_at, -1);
    EXPECT_FALSE(o.press());
}

TEST_F(Card, LightShineAndFadeValues) {
    Opening o(parent, lib, {}, {1080, 2340}, {540, 1170});
    o.step(0.4, true);
    EXPECT_DOUBLE_EQ(o.lit, 1.0);
    EXPECT_EQ(o.sweep, -1);
    for (int i = 0; i < 3; ++i) o.step(0.02, true);  // quick frames: ready at 0.46
    ASSERT_NEAR(o.ready_at, 0.46, 1e-9);
    // Half of the 0.35 s shine: the sweep is at 0.5 and the light has dropped to 0.825.
    o.step(0.175, true);
    EXPECT_NEAR(o.sweep, 0.5, 1e-9);
    EXPECT_NEAR(o.lit, 1 - 0.35 * 0.5, 1e-9);
    // The other half of the shine, then half of the 0.25 s fade, in one step that crosses from one
    // phase to the next.
    o.step(0.175 + 0.125, true);
    EXPECT_NEAR(o.fade, 0.5, 1e-9) << "half-way through the fade";
}

}  // namespace
