#include <gtest/gtest.h>

#include <cmath>

#include "physics/seats.h"
#include "physics/sim/sim.h"
#include "support/picture_compare.h"
#include "table_scene.h"
#include "table_view/opening.h"

namespace {

using tv_test::TableScene;

window::PngPixels drawn(TableScene& t) {
    window::PngPixels p{tv_test::WIN_W, tv_test::WIN_H, t.draw()};
    for (const auto& e : tv_test::GlStage::get().renderer->errors()) ADD_FAILURE() << e;
    return p;
}

std::string golden_path(const std::string& name) {
    return "tests/table_view/golden/" + name + ".png";
}

void expect_golden(TableScene& t, const std::string& name) {
    const window::PngPixels p = drawn(t);
    ASSERT_FALSE(p.rgba.empty()) << "no headless GL ES context";
    const std::string why = golden::compare_picture(p, golden_path(name));
    EXPECT_TRUE(why.empty()) << why;
}

// Where the picture's behaviour is one small part, only the part's region is kept and compared.
void expect_golden(TableScene& t, const std::string& name, golden::Region part) {
    const window::PngPixels p = drawn(t);
    ASSERT_FALSE(p.rgba.empty()) << "no headless GL ES context";
    const std::string why = golden::compare_picture(p, golden_path(name), part);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(Golden, OpeningRack) {
    TableScene t;
    t.place();
    expect_golden(t, "opening_rack");
}

// A straight break at full power from the middle of the baseline drops coin 14 into the
// bottom-left pocket after about 0.21 s; the frame at 0.30 s shows it sinking while the rack
// spreads.
TEST(Golden, MidBreakWithACoinSinking) {
    TableScene t;
    using namespace CarromEngine;
    std::vector<SimEvent> events;
    ShotOptions so;
    so.events = &events;
    Sim sim = start_sim(t.s.coins, striker_at(0, 500, t.s), {0, -1}, 1.0, _sim_opts(t.s, so));
    sim.advance(static_cast<int64_t>(0.30 / DT));
    const SimEvent* drop = nullptr;
    for (const SimEvent& e : events)
        if (e.e == SimEvent::Kind::POCKET && e.a == 14) drop = &e;
    ASSERT_NE(drop, nullptr) << "the break no longer pockets coin 14";

    table_view::PieceFrame f = t.frame();
    f.sim = true;
    auto& ps = t.view->pieces();
    for (int i = 0; i < sim.size(); ++i) {
        if (sim.ids[i] == 14) continue;
        table_view::PlaceArgs a;
        a.from_sim = true;
        ps.set_piece(f, sim.ids[i], sim.x[i], sim.y[i], a);
    }
    // The sinking coin tips toward the pocket's centre on a copy of its material.
    const auto& pocket = t.s.coins.empty() ? std::array<double, 2>{} : geo_of(t.s).POCKETS[drop->p];
    ps.own_material(14);
    table_view::PlaceArgs sink;
    sink.scale_by = 0.78;
    sink.alpha = 0.85;
    sink.lit = 0.6;
    sink.shade = 0.3;
    sink.tip = 0.7;
    sink.tip_dir = {float(pocket[0] - drop->x), float(pocket[1] - drop->y)};
    ps.set_piece(f, 14, (drop->x + pocket[0]) / 2, (drop->y + pocket[1]) / 2, sink);
    EXPECT_NE(ps.node(14)->disc->material, ps.material('w')) << "the other white coins keep theirs";
    EXPECT_TRUE(ps.striker_last) << "the striker's last place during the shot";
    EXPECT_GE(ps.wake.wake.size(), 1u);
    expect_golden(t, "mid_break");
}

// A loose white coin lined up with the top-left pocket: the guide shows the striker's dots to
// the contact ghost, and the coin's glowing line into the breathing pocket.
void aim_at_loose_coin(TableScene& t) {
    t.s.coins[14].x = 250;
    t.s.coins[14].y = 500;
    t.view->pieces().build(t.s);
    auto& st = t.overlays.st;
    st.own_aim = true;
    st.aim_help = "guided";
    st.show_ring = true;
    st.aim.sx = 300;
    const CarromEngine::Point S = CarromEngine::striker_at(0, 300, t.s);
    const auto& pocket = CarromEngine::geo_of(t.s).POCKETS[0];
    const double px = pocket[0] - 250, py = pocket[1] - 500, pl = std::hypot(px, py);
    const double touch = 27.0 + 35.1;
    const double gx = 250 - px / pl * touch, gy = 500 - py / pl * touch;
    const double dx = gx - S.x, dy = gy - S.y, l = std::hypot(dx, dy);
    st.aim.aiming = true;
    st.aim.aim_x = dx / l;
    st.aim.aim_y = dy / l;
    st.aim.power = 0.72;
    st.aim.pull_l = Feel::pull_of_power(0.72, CarromEngine::rs_of(t.s));
    st.anim.drag_in = 1;
    st.anim.flow_t = 0.9;
    t.pose.aim = st.aim;
    t.place();
    t.view->redraw();
}

TEST(Golden, AimGuideDuringAPull) {
    TableScene t;
    aim_at_loose_coin(t);
    // The left half of the board: the striker's dots, the ghost, the coin and its line to the pocket.
    expect_golden(t, "aim_guide", {0, 210, 300, 540});
}

// Held steady long enough: the clock ring, the dial with its needle two degrees off centre, and the
// longer striker line of full focus.
TEST(Golden, PrecisionStage) {
    TableScene t;
    aim_at_loose_coin(t);
    auto& st = t.overlays.st;
    st.stage = 2;
    st.anim.focus_v = 1;
    st.focus_at = std::atan2(st.aim.aim_y, st.aim.aim_x) - 2 * 3.14159265 / 180;
    st.clock_left = 0.25;
    t.view->redraw();
    // The ring, the dial and the striker line around the striker.
    expect_golden(t, "precision_stage", {100, 520, 115, 180});
}

}  // namespace

namespace {

// Every shader the table loads compiles: the warm-up draws each material once, and the opening's
// card is drawn over it.
TEST(Shaders, EveryTableShaderBuilds) {
    TableScene t;
    t.view->warm_up(table_view::piece_warm_list(t.lib));
    t.view->set_spotlight(0.3);
    table_view::Opening card(t.scene.root(), t.lib, {}, {1080, 2340}, {540, 1170});
    card.step(1.0, true);
    t.place();
    ASSERT_FALSE(t.draw().empty()) << "no headless GL ES context";
    for (const auto& e : tv_test::GlStage::get().renderer->errors()) ADD_FAILURE() << e;
    for (const char* name : {"disc", "glass", "showcase", "board", "venue", "venue_calm", "shadow",
                             "spotlight", "table_picture", "opening"})
        EXPECT_NE(t.lib.shader(name), nullptr) << name;
}

}  // namespace

namespace {

// The opening card half-way through its shine, drawn without its picture.
TEST(Golden, OpeningCardShine) {
    TableScene t;
    table_view::Opening card(t.scene.root(), t.lib, {}, {1080, 2340}, {540, 1170});
    card.step(0.45, true);
    for (int i = 0; i < 3; ++i) card.step(0.02, true);
    ASSERT_GE(card.ready_at, 0);
    card.step(0.175, true);
    ASSERT_NEAR(card.sweep, 0.5, 1e-9);
    expect_golden(t, "opening_card");
}

}  // namespace
