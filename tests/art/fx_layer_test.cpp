/*
 * Runs the effect layer on hand-picked time steps and checks what it draws, keeps and refuses. A
 * test adds rings, glints or drops, moves time on with step, then reads the layer's lists or the
 * commands drawn into a canvas item. Time moves here through step alone, so the ages are known:
 * 0.225 s into a 0.45 s ring is half its length.
 */
#include <gtest/gtest.h>

#include "art/fx_layer.h"

#include <memory>
#include "art/spark.h"
#include "commands.h"

namespace {

using art::FxLayer;
using art_testing::all_of;

std::unique_ptr<render::CanvasItem> drawn(const FxLayer& fx) {
    auto ci = std::make_unique<render::CanvasItem>();
    fx.draw(*ci);
    return ci;
}

TEST(FxLayer, ARingAtHalfItsLengthHasEasedOutFadedAndThinned) {
    FxLayer fx;
    fx.ring({100, 100}, {1, 0.8, 0.6, 1}, 10, 50, 0.45, 4);
    fx.step(0.225);
    const auto arcs = all_of<render::ArcCmd>(*drawn(fx));
    ASSERT_EQ(arcs.size(), 1u);
    // At half length the ease-out has covered 1 - 0.5^3 = 0.875 of the way, so the radius is 10 +
    // 35 = 45, while the width drops to 2.8.
    EXPECT_NEAR(arcs[0].radius, 10 + 40 * 0.875, 1e-4);
    EXPECT_NEAR(arcs[0].color.a, 0.5, 1e-6);
    EXPECT_NEAR(arcs[0].width, 4 * 0.7, 1e-5);
    EXPECT_EQ(arcs[0].segments, 64);
}

TEST(FxLayer, AFaintRingFadesFromItsOwnAlpha) {
    FxLayer fx;
    fx.ring({0, 0}, {1, 1, 1, 0.32}, 10, 20);
    // So short a step leaves the fade at its start, where the alpha must be the ring's own 0.32
    // and not 1.
    fx.step(1e-9);
    EXPECT_NEAR(all_of<render::ArcCmd>(*drawn(fx)).at(0).color.a, 0.32, 1e-6);
}

TEST(FxLayer, AGlintOpensToItsBrightestAtAThirdOfItsLengthThenNearlyVanishes) {
    FxLayer fx;
    fx.glint({50, 50}, {1, 0.93, 0.74, 1}, 10, 1.0);
    fx.step(1 / 3.2);
    auto quad = all_of<render::QuadCmd>(*drawn(fx)).at(0);
    EXPECT_EQ(quad.texture, Shine::spark_tex());
    EXPECT_NEAR(quad.colors[0].a, 1.0, 1e-6);
    EXPECT_NEAR((quad.points[1] - quad.points[0]).length(), 2 * 1.3 * 10, 1e-3) << "full size";
    fx.step(0.62 - 1 / 3.2);
    quad = all_of<render::QuadCmd>(*drawn(fx)).at(0);
    EXPECT_LT(quad.colors[0].a, 0.03);
}

TEST(FxLayer, ANinthDropInAFrameIsRefusedUntilOneEnds) {
    FxLayer fx;
    for (int i = 0; i < 8; ++i) fx.drop(i == 0 ? "sparks" : "supernova", {100.0 * i, 0}, 30);
    fx.drop("ripple", {0, 0}, 30);
    EXPECT_EQ(fx.drops().size(), 8u);
    // The ages 0.69 and 0.71 lie on either side of the sparks' 0.7 s. The seven supernovas must
    // outlast both for the counts to hold.
    fx.step(0.69);
    fx.drop("ripple", {0, 0}, 30);
    EXPECT_EQ(fx.drops().size(), 8u) << "the sparks still run";
    fx.step(0.02);
    EXPECT_EQ(fx.drops().size(), 7u) << "the sparks ended at 0.7 s";
    fx.drop("ripple", {0, 0}, 30);
    EXPECT_EQ(fx.drops().size(), 8u);
    for (const auto& d : fx.drops()) {
        EXPECT_GE(d.seed, 0);
        EXPECT_LE(d.seed, 996);
    }
}

TEST(FxLayer, ClearEmptiesEveryListAndTheLayerGoesQuiet) {
    render::CanvasItem parent;
    FxLayer fx;
    fx.attach(parent, 10);
    ASSERT_NE(fx.item(), nullptr);
    EXPECT_EQ(fx.item()->z_index, 10);
    EXPECT_FALSE(fx.active());
    fx.drop("halo", {0, 0}, 30);
    fx.ring({0, 0}, {1, 1, 1, 1}, 1, 2);
    fx.glint({0, 0}, {1, 1, 1, 1}, 4);
    EXPECT_TRUE(fx.active());
    fx.item()->update();
    EXPECT_FALSE(fx.item()->commands().empty());
    fx.clear();
    EXPECT_FALSE(fx.active());
    EXPECT_TRUE(fx.item()->redraw_queued());
    fx.item()->update();
    EXPECT_TRUE(fx.item()->commands().empty());
}

TEST(FxLayer, EffectsEndAtTheirLengthAndAreNeverDrawnThere) {
    FxLayer fx;
    fx.ring({0, 0}, {1, 1, 1, 1}, 1, 2, 0.45);
    fx.glint({0, 0}, {1, 1, 1, 1}, 4, 0.6);
    // An age equal to the length already counts as ended, while the glint has 0.15 s left.
    fx.step(0.45);
    EXPECT_TRUE(fx.rings().empty());
    EXPECT_EQ(fx.glints().size(), 1u);
    fx.step(0.15);
    EXPECT_FALSE(fx.active());
}

TEST(FxLayer, ALengthOfZeroEndsAtTheNextStepWithoutNaN) {
    FxLayer fx;
    fx.ring({0, 0}, {1, 1, 1, 1}, 1, 2, 0.0);
    fx.glint({0, 0}, {1, 1, 1, 1}, 4, -1);
    fx.ring({0, 0}, {1, 1, 1, 1}, std::nan(""), 2);
    EXPECT_EQ(fx.rings().size(), 1u) << "a ring of no size is refused";
    // Drawn before the first step, where an age of 0 over a length of 0 would be NaN.
    EXPECT_TRUE(art_testing::all_finite(*drawn(fx)));
    fx.step(1.0 / 60);
    EXPECT_FALSE(fx.active());
}

TEST(FxLayer, TheSameSeedGivesTheSameDrops) {
    FxLayer a(5), b(5), c(6);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 8; ++i) {
        a.drop("ripple", {0, 0}, 1);
        b.drop("ripple", {0, 0}, 1);
        c.drop("ripple", {0, 0}, 1);
    }
    // Eight drops fit in the layer at once, so no seed is lost before it is read.
    for (size_t i = 0; i < 8; ++i) {
        sa.push_back(a.drops()[i].seed);
        sb.push_back(b.drops()[i].seed);
        sc.push_back(c.drops()[i].seed);
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

}  // namespace
