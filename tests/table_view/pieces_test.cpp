/*
 * Checks how a match state becomes placed piece sprites and how the striker's trail is kept. The
 * fixture builds one state into 19 coins and a striker (id -1), each with a disc, a shadow and a
 * lamp sprite. Placing calls write position, scale and colour into those sprites, and the tests
 * read them back. Pieces of a kind share a material unless a coin is given its own copy. The trail
 * tests need no scene: they alternate adding a position with advancing the clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/seats.h"
#include "table_view/place_pieces.h"
#include "table_view/table_view.h"

namespace {

using namespace table_view;

// Piece sprites on plain layers, with the lamp picture in a scene.
struct Sprites : ::testing::Test {
    // Declaration order matters: lamp is made from scene, and ps is given shadows, layer and lamp,
    // so these must exist before it and, as members die in reverse order, outlive it.
    render::Scene scene;
    render::CanvasItem shadows, layer;
    render::RenderTarget* lamp = &scene.add_target(1040, 1040);
    PieceSprites ps{shadows, layer, lamp, white_texture()};
    CarromEngine::MatchState s;
    PieceFrame f;
    TurnPose pose;

    void SetUp() override {
        CarromEngine::MatchOptions o;
        o.size = "club4";
        s = CarromEngine::create(0, "classic", o);
        for (char k : {'w', 'b', 'q', 's'}) ps.set_material(k, std::make_shared<render::Material>());
        ps.build(s);
        // The frame points at the fixture's state and holds no copy, so a test that moves a coin
        // in s changes what the next placing call sees.
        f.s = &s;
        f.xf = {{0, 0}, 1.0, false};
        f.lamp_k = 1.0;
    }
    const PieceNode& node(int id) { return *ps.node(id); }
    static float scale(const render::CanvasItem* ci) { return ci->transform.a; }
    static render::Vec2 at(const render::CanvasItem* ci) { return {ci->transform.tx, ci->transform.ty}; }
};

TEST_F(Sprites, OnePieceOfThreeSpritesPerCoinAndTheStrikerLast) {
    EXPECT_EQ(ps.nodes().size(), 20u);
    EXPECT_EQ(layer.children().size(), 20u);
    EXPECT_EQ(lamp->root().children().size(), 20u);
    EXPECT_EQ(layer.children().back().get(), node(-1).disc);
    EXPECT_EQ(node(-1).turn, 0);
    EXPECT_EQ(node(3).disc->material, ps.material(node(3).kind)) << "a kind's coins share one material";
    EXPECT_EQ(node(3).disc->material, node(5).disc->material);
    EXPECT_NE(node(3).turn, node(5).turn) << "each coin's picture is turned its own way";
    ps.build(s);
    EXPECT_EQ(layer.children().size(), 20u) << "rebuilding frees the old sprites";
}

TEST_F(Sprites, PlacingSetsSizeShadowAndLampHeight) {
    PlaceArgs a;
    a.scale_by = 1.1;
    a.alpha = 0.5;
    a.lit = 0.25;
    ps.set_piece(f, 2, 100, 200, a);
    const PieceNode& n = node(2);
    // The scale is the wanted width over 64: a coin of radius 27 lifted by 1.1 gives 59.4 / 64,
    // about 0.928, and its shadow is 1.7 times that.
    EXPECT_FLOAT_EQ(scale(n.disc), float(2 * 27.0 * 1.1 / 64));
    EXPECT_FLOAT_EQ(scale(n.shadow), float(2 * 27.0 * 1.7 * 1.1 / 64));
    EXPECT_EQ(at(n.disc), (render::Vec2{120, 220})) << "through the frame";
    EXPECT_FLOAT_EQ(n.disc->modulate.a, 0.5f);
    EXPECT_FLOAT_EQ(n.disc->modulate.b, 0.25f);
    EXPECT_FLOAT_EQ(n.shadow->modulate.a, 0.5f) << "a shade below 0 follows the piece";
    // Lift counts eightfold in the lamp value: scale_by 1.1 gives 1 + 0.1 * 8 = 1.8, halved to
    // 0.9.
    EXPECT_NEAR(n.lamp->modulate.r, (1 + 0.1 * 8) * 0.5, 1e-6) << "a lifted piece stands higher";

    f.striker_thick = 7.0;
    ps.set_piece(f, -1, 500, 841);
    // Height is thickness over radius, measured against a coin's 7.5 over 27: 0.199 / 0.278 is
    // about 0.718, so the lamp value is about 0.359.
    const double height = (7.0 / 35.1) / (7.5 / 27.0);
    EXPECT_NEAR(node(-1).lamp->modulate.r, height * 0.5, 1e-6);
    ps.material('s')->set("glass", 1.0f);
    ps.set_piece(f, -1, 500, 841);
    EXPECT_NEAR(node(-1).lamp->modulate.a, 0.25, 1e-6) << "a clear striker's lamp mark fades";
    PlaceArgs hidden;
    hidden.alpha = 0;
    ps.set_piece(f, 2, 100, 200, hidden);
    EXPECT_FALSE(node(2).disc->visible);
    EXPECT_FALSE(node(2).lamp->visible);
}

TEST_F(Sprites, ASinkingCoinTiltsOnItsOwnCopy) {
    ps.own_material(4);
    PlaceArgs a;
    a.tip = 0.6;
    a.tip_dir = {3, 4};
    ps.set_piece(f, 4, 40, 40, a);
    const auto& copy = node(4).disc->material;
    const auto& shared = ps.material(node(4).kind);
    EXPECT_NE(copy, shared);
    EXPECT_EQ(std::get<float>(copy->uniforms.at("fall_tilt")), 0.6f);
    EXPECT_EQ(std::get<render::Vec2>(copy->uniforms.at("fall_dir")), (render::Vec2{0.6f, 0.8f}));
    // Other coins of the kind draw with the shared material, so a tilt written there would tip
    // them too.
    EXPECT_EQ(shared->uniforms.count("fall_tilt"), 0u);
    ps.restore_material(4);
    EXPECT_EQ(node(4).disc->material, shared);
}

TEST_F(Sprites, ReturningAndAppearingCoins) {
    const CarromEngine::BoardCoin& c = s.coins[6];
    // A returning coin has a starting place and a time; a time below 0 is a wait before the
    // flight.
    pose.returning[6] = {{c.x - 200, c.y + 300}, -0.4};
    pose.appearing[7] = 0.0;
    place_pieces(ps, f, pose);
    EXPECT_FALSE(node(6).disc->visible) << "a returning coin waits hidden";
    EXPECT_FLOAT_EQ(scale(node(7).disc), float(2 * 27.0 * 0.55 / 64)) << "an appearing coin starts small";
    EXPECT_FLOAT_EQ(node(7).disc->modulate.a, 0);

    pose.returning[6].t = 0.5;
    pose.appearing[7] = 0.625;
    place_pieces(ps, f, pose);
    EXPECT_TRUE(node(6).disc->visible);
    // At half time the coin has covered half of the 200 across and the 300 up, and its arc lifts
    // it by a further 120, y growing downwards.
    EXPECT_NEAR(at(node(6).disc).x, 20 + c.x - 100, 1e-3) << "half-way";
    EXPECT_NEAR(at(node(6).disc).y, 20 + c.y + 150 - 120, 1e-3) << "120 units up at mid-flight";
    EXPECT_FLOAT_EQ(scale(node(6).disc), float(2 * 27.0 * 1.45 / 64));
    EXPECT_FLOAT_EQ(node(7).disc->modulate.a, 1) << "opaque after 0.625 of its time";
    EXPECT_GT(back_out(0.8), 1.0) << "it overshoots on the way";
}

TEST_F(Sprites, StrikerGlidesBackOrPopsInAndDimsOnACoin) {
    pose.aim.sx = 400;
    const CarromEngine::Point st = CarromEngine::striker_at(0, 400, s);
    pose.striker_in = 0.5;
    pose.ret_from = CarromEngine::Point{40, 40};
    place_striker(ps, f, pose);
    // The glide eases out by the cube of the time left: 1 - 0.5^3 = 0.875, so at half time 87.5 %
    // of the way is done.
    const double e = 1 - 0.125;
    EXPECT_NEAR(at(node(-1).disc).x, 20 + 40 + (st.x - 40) * e, 1e-3);
    EXPECT_FLOAT_EQ(scale(node(-1).disc), float(2 * 35.1 * 1.07 / 64)) << "lifted at mid-glide";

    pose.ret_from.reset();
    pose.striker_in = 0;
    place_striker(ps, f, pose);
    EXPECT_FLOAT_EQ(scale(node(-1).disc), float(2 * 35.1 * 1.12 / 64)) << "pops in from 1.12";
    EXPECT_FLOAT_EQ(node(-1).disc->modulate.a, 0);

    pose.striker_in = 1;
    EXPECT_EQ(std::get<float>(ps.material('s')->uniforms.at("dim")), 0.0f);
    s.coins[1].x = st.x;
    s.coins[1].y = st.y;
    place_striker(ps, f, pose);
    EXPECT_EQ(std::get<float>(ps.material('s')->uniforms.at("dim")), 1.0f);
}

TEST(Wake, PointsPausesAndReversals) {
    StrikerWake w;
    w.add({100, 100}, false, 1, 0.6);
    ASSERT_EQ(w.wake.size(), 1u);
    EXPECT_EQ(w.wake[0].strength, 0.0) << "a shot from rest starts at no strength";
    w.advance(1 / 240.0);
    w.add({102, 100}, false, 1, 0.6);
    EXPECT_EQ(w.wake.size(), 1u) << "within 4 units only the head moves";
    ASSERT_TRUE(w.head);
    EXPECT_DOUBLE_EQ(w.head->seq, w.wake[0].seq + 0.5);
    w.advance(1 / 240.0);
    w.add({110, 100}, false, 1, 0.6);
    ASSERT_EQ(w.wake.size(), 2u);
    EXPECT_FALSE(w.head);
    EXPECT_DOUBLE_EQ(*w.wake[1].arc, 10);
    EXPECT_GT(*w.wake[1].strength, 0);

    w.advance(0.3);
    w.add({120, 100}, false, 1, 0.6);
    EXPECT_EQ(w.wake.size(), 1u) << "a pause of more than 0.25 s starts a new wake";

    StrikerWake crawl;
    crawl.add({100, 100}, false, 1, 0.6);
    const double first = crawl.wake[0].seq;
    // The 40 steps of 0.1 cover 4 units in 0.67 s, so no point is stored for longer than the 0.25
    // s limit. The pause must therefore be timed from the last call, not from the last stored
    // point.
    for (int i = 1; i <= 40; ++i) {
        crawl.advance(1 / 60.0);
        crawl.add({100 + 0.1f * i, 100}, false, 1, 0.6);
    }
    EXPECT_EQ(crawl.wake[0].seq, first) << "a striker still creeping is no pause";
    EXPECT_TRUE(crawl.head);

    StrikerWake slide;
    for (int i = 0; i < 5; ++i) {
        slide.add({100.0f + 10 * i, 500}, true, 1, 0.6);
        slide.advance(0.02);
    }
    const size_t kept = slide.wake.size();
    ASSERT_GE(kept, 3u);
    slide.add({130, 500}, true, 1, 0.6);  // back the other way
    EXPECT_EQ(slide.ghost.size(), kept) << "the old wake fades out as a ghost";
    // The last point was added at 0.08 s, and ageing moves its time back by 0.33 s, to -0.25.
    EXPECT_NEAR(slide.ghost.back().t, 0.08 - 0.55 * 0.6, 1e-9) << "aged by 0.55 of the trail's life";
    ASSERT_EQ(slide.wake.size(), 2u);
    EXPECT_EQ(slide.wake[0].p, (render::Vec2{140, 500})) << "the fresh wake starts at the turn";
}

}  // namespace
