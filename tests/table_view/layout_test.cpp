/*
 * Checks layout_table and the BoardXform it returns, mostly by exact numbers in points on a screen
 * 1080 wide. The cases cover the normal and compact forms, windows with no usable size, safe
 * margins and display density, the cap on picture sizes, and the turned board. layout_table takes
 * all it needs from its LayoutInput, so tests change one field and call it again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/constants.h"
#include "table_view/table_layout.h"

namespace {

using namespace table_view;

// One window size in points and the layout it must give; the strip is the rival's slider above the
// board, and foot_y is the top of the bottom row.
struct LayoutCase {
    const char* name;
    float w, h;
    bool compact;
    double size;
    render::Vec2 origin;
    float slider_y, slider_h, strip_y, strip_h, foot_y;
};

TEST(TableLayout, NormalAndCompactNumbers) {
    // In the normal form the board starts at 420 and the slider 64 below its end; compact uses 300
    // and 28. For 1080 x 1704, foot_y is 1704 - 166 = 1538; less 30, the slider's 160, 64 and 420,
    // that leaves a board of 864, centred at (1080 - 864) / 2 = 108. Room is the height less 24 at
    // top and bottom, so 1704 gives 1656. One point less goes compact, and the board grows to
    // 1027.
    const LayoutCase cases[] = {
        {"design screen", 1080, 2340, false, 1076, {2, 420}, 1560, 160, 340, 56, 2174},
        {"short window", 1080, 1440, true, 764, {158, 300}, 1092, 120, 236, 48, 1274},
        {"room 1656 keeps the normal layout", 1080, 1704, false, 864, {108, 420}, 1348, 160, 340, 56, 1538},
        {"room 1655 goes compact", 1080, 1703, true, 1027, {26.5f, 300}, 1355, 120, 236, 48, 1537},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutInput in;
        in.screen = in.win = {c.w, c.h};
        const TableLayout l = layout_table(in);
        EXPECT_EQ(l.play.compact, c.compact);
        EXPECT_DOUBLE_EQ(l.size, c.size);
        EXPECT_EQ(l.xf.origin, c.origin);
        EXPECT_DOUBLE_EQ(l.xf.k, c.size / 1040);
        EXPECT_FLOAT_EQ(l.slider_rect.pos.y, c.slider_y);
        EXPECT_FLOAT_EQ(l.slider_rect.size.y, c.slider_h);
        EXPECT_FLOAT_EQ(l.their_slider_rect.pos.y, c.strip_y);
        EXPECT_FLOAT_EQ(l.their_slider_rect.size.y, c.strip_h);
        EXPECT_FLOAT_EQ(l.foot_y, c.foot_y);
        EXPECT_FLOAT_EQ(l.play.chat.pos.y, c.foot_y);
        // The two power buttons keep their x in all the cases, since the width is 1080 throughout,
        // and follow foot_y down the screen.
        EXPECT_FLOAT_EQ(l.play.pow[0].pos.x, 305);
        EXPECT_FLOAT_EQ(l.play.pow[1].pos.x, 549);
        EXPECT_FLOAT_EQ(l.play.pow[0].pos.y, c.foot_y + 18);
        // The slider spans the playable baseline with 70 points to spare on either side.
        EXPECT_NEAR(l.slider_rect.pos.x, l.xf.bx(CarromEngine::PLAY_X0) - 70, 1e-3);
        EXPECT_NEAR(l.slider_rect.end().x, l.xf.bx(CarromEngine::PLAY_X1) + 70, 1e-3);
        EXPECT_EQ(l.board_px, int(std::ceil(c.size)));
    }
}

// A window may have no pixels or no room for the board. The layout must still give finite,
// positive numbers, because its scale and sizes are divisors and picture sizes elsewhere.
TEST(TableLayout, DegenerateWindowsStillGiveAUsableBoard) {
    const struct {
        const char* name;
        render::Vec2 screen, win;
    } cases[] = {
        {"minimised", {1080, 2340}, {0, 0}},
        {"landscape", {2340, 1080}, {2340, 1080}},
        {"very short", {1080, 500}, {1080, 500}},
        {"no canvas", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutInput in;
        in.screen = c.screen;
        in.win = c.win;
        const TableLayout l = layout_table(in);
        // Size has a floor, so a board in a very short window may not fit, but k stays above zero
        // and pb can still divide by it.
        EXPECT_GE(l.size, MIN_SIZE);
        EXPECT_GT(l.xf.k, 0);
        EXPECT_TRUE(std::isfinite(l.xf.origin.x) && std::isfinite(l.xf.origin.y));
        EXPECT_GT(l.ppc, 0.05);
        EXPECT_GE(l.board_px, 1);
        EXPECT_GE(l.spot.size.x, 0);
        EXPECT_GE(l.spot.size.y, 0);
        EXPECT_GT(l.slider_rect.size.x, 0);
    }
    LayoutInput minimised;
    minimised.win = {0, 0};
    EXPECT_EQ(layout_table(minimised).ppc, 1.0) << "a window of no pixels keeps one pixel per point";
}

TEST(TableLayout, MarginsAndDensity) {
    LayoutInput phone;
    phone.build = Build::MOBILE;
    phone.win = {1080 * 3, 2340 * 3};
    // The safe values are pixel positions from the window's top, not insets. The bottom margin is
    // the window height less safe_bottom: 7020 - 6918 = 102 pixels, or 34 points at 3 pixels a
    // point.
    phone.safe_top = 40 * 3;
    phone.safe_bottom = 2340 * 3 - 34 * 3;
    phone.dpi = 480;
    TableLayout l = layout_table(phone);
    EXPECT_DOUBLE_EQ(l.ppc, 3);
    EXPECT_DOUBLE_EQ(l.top, 40);
    EXPECT_DOUBLE_EQ(l.bottom, 34);
    EXPECT_DOUBLE_EQ(l.dp, 1.0) << "3 pixels a point at 480 dpi";

    phone.safe_top = 5 * 3;
    EXPECT_DOUBLE_EQ(layout_table(phone).top, 24) << "never below 24";

    LayoutInput desk;
    desk.win = {540, 1170};
    desk.safe_top = 300;  // ignored off mobile
    desk.safe_bottom = 900;
    desk.scale_factor = 2;
    l = layout_table(desk);
    EXPECT_DOUBLE_EQ(l.top, 24);
    // 540 pixels for 1080 points is 0.5 pixel a point, divided by the scale factor of 2. The
    // board's 1076 points at 0.5 make the 538 pixels below.
    EXPECT_DOUBLE_EQ(l.dp, 0.25);
    EXPECT_EQ(l.board_px, 538);
}

TEST(TableLayout, DenseDisplaysKeepThePicturesWithinTheLargestSide) {
    LayoutInput in;
    in.win = {1080 * 2, 2340 * 2};
    const TableLayout l = layout_table(in);
    // 1076 points at 2 pixels each.
    EXPECT_EQ(l.board_px, 2152) << "below the limit the board is drawn at the display's density";
    EXPECT_LE(l.table_px, MAX_PICTURE);
    EXPECT_LE(l.venue_h, MAX_PICTURE);
    // When a picture is capped, its own pixels per point shrink with it, so height over density
    // still gives the screen's 2340 points.
    EXPECT_NEAR(l.venue_h / l.venue_ppc, 2340, 1) << "the backdrop still covers the screen";

    in.win = {1080 * 4, 2340 * 4};
    const TableLayout big = layout_table(in);
    EXPECT_LE(big.table_px, MAX_PICTURE);
    // board_px may be reduced here, so the drawing scale has to come from the pixels really used
    // and not from the display's density.
    EXPECT_NEAR(big.table_bs, double(big.board_px) / big.size, 1e-12);
    EXPECT_LE(big.lamp_px, MAX_PICTURE);
}

TEST(BoardXform, RoundTripAndTurnedBoard) {
    LayoutInput in;
    const TableLayout plain = layout_table(in);
    in.flip = true;
    const TableLayout turned = layout_table(in);
    const double k = turned.xf.k;
    const render::Vec2 o = turned.xf.origin;

    // The board picture is 1040 units wide with 20 of frame on each side, so the far edge of the
    // surface lies at 1040 - 20 = 1020.
    const render::Vec2 corner = turned.xf.bp(0, 0);
    EXPECT_NEAR(corner.x, o.x + 1020 * k, 1e-3) << "board (0, 0) shows at the surface's bottom right";
    EXPECT_NEAR(corner.y, o.y + 1020 * k, 1e-3);
    EXPECT_EQ(turned.surface, plain.surface) << "the clip covers the same square either way";

    for (const BoardXform& xf : {plain.xf, turned.xf}) {
        for (const render::Vec2 b :
             {render::Vec2{0, 0}, render::Vec2{500, 841.35f}, render::Vec2{1000, 13.5f}}) {
            // pb must undo bp for both directions of the board; a flip handled in just one of them
            // would put touches on the opposite side.
            const render::Vec2 back = xf.pb(xf.bp(b.x, b.y));
            EXPECT_NEAR(back.x, b.x, 1e-3);
            EXPECT_NEAR(back.y, b.y, 1e-3);
        }
    }
    // bx leaves the flip out while bp applies it, so code that places the own striker or slider
    // must not swap one for the other.
    EXPECT_DOUBLE_EQ(plain.xf.bx(300), turned.xf.bx(300)) << "the own baseline is never turned";
    // A direction turns by changing both signs, without origin or scale; an angle turns by adding
    // pi.
    EXPECT_EQ(turned.xf.sd({1, -2}), (render::Vec2{-1, 2}));
    EXPECT_NEAR(turned.xf.sa(0.5), 0.5 + 3.14159265, 1e-6);
}

}  // namespace
