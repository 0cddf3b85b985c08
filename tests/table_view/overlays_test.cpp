/*
 * Checks what the aim overlays draw, and the palette, ring rule and animation clocks behind them.
 * The drawing tests set the overlay state by hand, draw into an empty CanvasItem and inspect its
 * recorded commands, so no window or GL is needed. They rely on the number, order, colour and
 * width of those commands, and a change of style can therefore need new numbers here. The
 * remaining tests call the palette, ring and clock code directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/disc.h"
#include "content/pieces/boards.h"
#include "physics/aim/feel.h"
#include "table_view/overlays.h"

namespace {

using namespace table_view;

// Discs and dots are recorded as texture rectangles, so this leaves out lines and other shapes in
// the same item.
int count_discs(const render::CanvasItem& ci) {
    int n = 0;
    for (const auto& c : ci.commands()) n += std::holds_alternative<render::TextureRectCmd>(c);
    return n;
}

struct Overlay : ::testing::Test {
    CarromEngine::MatchState s;
    TableOverlays o;
    // Sets up an own aim straight up at half power. The transform has scale 1 and no offset, so
    // board units equal screen units and expected lengths need no conversion. The pull length is
    // derived from the power to keep the two in agreement, and drag_in 1 skips the fade-in.
    void SetUp() override {
        CarromEngine::MatchOptions opts;
        opts.size = "club4";
        s = CarromEngine::create(0, "classic", opts);
        o.st.s = &s;
        o.st.xf = {{0, 0}, 1.0, false};
        o.st.own_aim = true;
        o.st.aim.aiming = true;
        o.st.aim.aim_x = 0;
        o.st.aim.aim_y = -1;
        o.st.aim.power = 0.5;
        o.st.aim.pull_l = Feel::pull_of_power(0.5, 35.1);
        o.st.anim.drag_in = 1;
    }
    std::unique_ptr<render::CanvasItem> under() const {
        auto ci = std::make_unique<render::CanvasItem>();
        o.draw_under(*ci);
        return ci;
    }
    std::unique_ptr<render::CanvasItem> over() const {
        auto ci = std::make_unique<render::CanvasItem>();
        o.draw_over(*ci);
        return ci;
    }
};

TEST_F(Overlay, PullCircleAndTheDotsBehindTheStriker) {
    // Rim dots sit about 4.6 units apart and the count is cut to a whole number: a pull of 100
    // would give 628.3 / 4.6 = 136.6, so 136 dots.
    const int rim = int(2 * std::numbers::pi * o.st.aim.pull_l / 4.6);
    auto ci = under();
    EXPECT_EQ(count_discs(*ci), 1 + rim + 16) << "the shaded disc, its rim dots, 8 dots with halos";
    // Command 0 is the shaded disc, so 1 is the first rim dot. Its alpha is the sign of full pull,
    // 0.5 before and 0.8 at the reach.
    const auto& rim_dot = std::get<render::TextureRectCmd>(ci->commands()[1]);
    EXPECT_FLOAT_EQ(rim_dot.tint.a, 0.5f);

    o.st.aim.pull_l = Feel::PULL.reach;
    ci = under();
    EXPECT_FLOAT_EQ(std::get<render::TextureRectCmd>(ci->commands()[1]).tint.a, 0.8f) << "full pull";

    o.st.show_circle = false;
    EXPECT_EQ(count_discs(*under()), 16) << "the dots behind stay without the circle";

    o.st.own_aim = false;
    EXPECT_EQ(count_discs(*under()), 0) << "the computer's aim draws nothing under the pieces";
    EXPECT_GT(over()->commands().size(), 0u) << "but its guide and arrow show";
}

TEST_F(Overlay, ArrowLengthNeverBelowItsMinimum) {
    // The minimum is 1.32 * 35.1 + 30 = 76.332, so a pull of 10 is lengthened and one of 200 is
    // used as it is.
    o.st.aim.pull_l = 10;
    EXPECT_DOUBLE_EQ(o.arrow_tip(), 1.32 * 35.1 + 30);
    o.st.aim.pull_l = 200;
    EXPECT_DOUBLE_EQ(o.arrow_tip(), 200);
}

TEST_F(Overlay, PrecisionDrawingsFollowTheStageAndTheSetting) {
    // The command count with no charge and no focus is the base that the later counts are compared
    // with.
    const size_t plain = over()->commands().size();
    o.st.charge = 0.29;
    EXPECT_EQ(over()->commands().size(), plain) << "no charge ring below 30 %";
    o.st.charge = 0.65;
    const size_t charging = over()->commands().size();
    EXPECT_EQ(charging, plain + 4) << "track, arc, glow and bead";

    o.st.stage = 2;
    o.st.anim.focus_v = 1;
    // The dial's centre is straight up, the same as the aim, so the needle has no turn to show
    // yet.
    o.st.focus_at = -std::numbers::pi / 2;
    const size_t focused = over()->commands().size();
    EXPECT_GT(focused, plain + 20) << "clock ring, dial arc, ticks and needle";

    // The charge of 0.65 and focus_v of 1 are left in place, so it is the setting that removes the
    // drawings and not a cleared state.
    o.st.precise_stage = false;
    o.st.stage = 1;
    EXPECT_EQ(over()->commands().size(), plain) << "the setting off draws none of them";
}

TEST_F(Overlay, NeedleStopsAtTheDialsEdge) {
    o.st.stage = 2;
    o.st.anim.focus_v = 1;
    o.st.focus_at = -std::numbers::pi / 2;
    // The dial magnifies the turn by 4 and stops at 5.4 degrees, which it shows as 21.6. Without
    // the stop, 9 degrees would show as 36.
    const double turned = 9 * std::numbers::pi / 180;  // well past 5.4 degrees
    o.st.aim.aim_x = std::sin(turned);
    o.st.aim.aim_y = -std::cos(turned);
    const auto ci = over();
    bool found = false;
    for (const auto& c : ci->commands()) {
        const auto* l = std::get_if<render::LineCmd>(&c);
        // The needle is known only by its blue of 0.9 and its width of 2.2; if either changes, the
        // search finds nothing and the last check fails.
        if (!l || l->color.b != 0.9f || std::fabs(l->width - 2.2f) > 1e-4) continue;
        const render::Vec2 d = l->to - l->from;
        // atan2 gives -90 degrees for a line pointing up, so adding a quarter turn measures the
        // needle from the dial's centre.
        const double shown = std::atan2(d.y, d.x) + std::numbers::pi / 2;
        EXPECT_NEAR(shown * 180 / std::numbers::pi, 21.6, 1e-3);
        found = true;
    }
    EXPECT_TRUE(found) << "no needle drawn";
}

TEST(AimPalette, InkReadsOnEveryBoard) {
    // Worked by hand with WCAG 2's luminance from each board's middle surface colour and ink: blends of
    // 0.12 toward #0B1A18 on a light board, toward white on a dark one, until the contrast is 5.5.
    const struct {
        // Each blend keeps 0.88 of the distance to its target. For club, red goes from 0.3020
        // toward 0.0431: 0.2709 after one blend, 0.2436 after two. The veil is 1 on the light
        // boards here and 0.55 on the dark ones.
        std::string_view board;
        int blends;
        render::Color ink;
        double veil;
    } cases[] = {
        {"birch", 0, {0.2275f, 0.1882f, 0.1569f, 1}, 1.0},     // #3A3028 already reads
        {"club", 2, {0.2436f, 0.2022f, 0.1761f, 1}, 1.0},      // #4D3B33 on #DCA370
        {"jamdani", 5, {0.4012f, 0.3503f, 0.1645f, 1}, 1.0},   // #B8923A on #F3EDDD
        {"neon", 0, {0.5255f, 0.9490f, 1.0f, 1}, 0.55},        // #86F2FF on #2C1638
        {"bengal", 22, {0.9969f, 0.9946f, 0.9852f, 1}, 0.55},  // #F2E8C0 on #3C7260, nearly white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + ", " + std::to_string(c.blends) + " blends");
        const AimPalette p = aim_palette(c.board);
        EXPECT_NEAR(p.ink.r, c.ink.r, 1e-4);
        EXPECT_NEAR(p.ink.g, c.ink.g, 1e-4);
        EXPECT_NEAR(p.ink.b, c.ink.b, 1e-4);
        EXPECT_EQ(p.veil, c.veil);
    }
    // The cases above pin exact colours for a few boards; this holds every board in the list to
    // the contrast limit, so a new board is covered as soon as it is added.
    for (const auto& b : Pieces::BOARDS) {
        const render::Color surf = *render::Color::from_hex(b.colours.surf[1]);
        EXPECT_GE(contrast(aim_palette(b.id).ink, surf), 5.5) << b.id;
    }
    // The largest ratio the formula can give: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(contrast(render::WHITE, render::BLACK), 21.0, 1e-9);
    EXPECT_EQ(toward(render::WHITE, render::BLACK, 2, render::BLACK), render::WHITE)
        << "already enough contrast";
}

// The arguments in order: on the play screen, how far the striker has arrived, an aim is shown, a
// pull is under way, the own turn, the computer getting ready. Each false case changes one
// condition of a showing call, so a failure points at that condition.
TEST(TurnRing, ShowsBeforeThePullAndWhileTheComputerGetsReady) {
    EXPECT_TRUE(turn_ring_shows(true, 1, false, false, true, false));
    EXPECT_TRUE(turn_ring_shows(true, 1, false, false, false, true));
    EXPECT_FALSE(turn_ring_shows(true, 1, true, false, true, false)) << "an aim is shown";
    EXPECT_FALSE(turn_ring_shows(true, 1, false, true, true, false)) << "a pull under way";
    EXPECT_FALSE(turn_ring_shows(true, 0.5, false, false, true, false)) << "the striker still arriving";
    EXPECT_FALSE(turn_ring_shows(false, 1, false, false, true, false)) << "off the play screen";
    EXPECT_FALSE(turn_ring_shows(true, 1, false, false, false, false)) << "a live rival's turn";
}

TEST(AimAnim, RatesOfTheClocks) {
    AimAnim a;
    AimAnim::Now aiming;
    aiming.aim_shown = aiming.own_aim = true;
    // 0.075 s brings drag_in half-way, so it takes 0.15 s to fill. With no focus yet, the flow
    // clock runs at full speed.
    a.step(0.075, aiming);
    EXPECT_NEAR(a.drag_in, 0.5, 1e-9);
    EXPECT_NEAR(a.flow_t, 0.075, 1e-9);
    aiming.focusing = true;
    // Focus fills in 0.3 s, so 0.4 s must stop at 1 and not overshoot; the slowed flow below is
    // measured from that full value.
    a.step(0.4, aiming);
    EXPECT_DOUBLE_EQ(a.focus_v, 1);
    const double before = a.flow_t;
    a.step(0.1, aiming);
    EXPECT_NEAR(a.flow_t - before, 0.025, 1e-9) << "slowed to a quarter in full focus";
    // With nothing aimed, focus drains at the rate it filled, leaving about 0.667. drag_in is
    // already at zero after 0.1 s, less than the 0.15 s it takes to rise.
    a.step(0.1, AimAnim::Now{});
    EXPECT_EQ(a.drag_in, 0);
    EXPECT_NEAR(a.focus_v, 1 - 0.1 / 0.3, 1e-9);
    AimAnim::Now ring;
    ring.ring = true;
    // Half shown after 0.125 s, so the ring takes 0.25 s to appear, while its own clock counts
    // plain seconds.
    a.step(0.125, ring);
    EXPECT_NEAR(a.ring_a, 0.5, 1e-9);
    EXPECT_NEAR(a.ring_t, 0.125, 1e-9);
}

}  // namespace
