/*
 * Drives a particle layer and reads back what it holds. setup() picks a scene and lays it out
 * against a screen size and a board rectangle, step() advances the clock and renews particles
 * whose life has run out, and draw() turns the current state into canvas commands. In these tests
 * setup() comes before the first step() or draw(), and calling it again swaps the scene on the
 * same layer. Results are read from the particle list, the reference square and the recorded
 * commands, so no window is needed.
 */
#include <gtest/gtest.h>

#include "art/venue_life_layer.h"
#include "platform/render/recording_renderer.h"

namespace {

using art::ScreenRect;
using art::VenueLifeLayer;

const CarromEngine::Point SCREEN{1080, 2340};
const ScreenRect BOARD{20, 500, 1040, 1040};

// True only strictly within the rectangle after shrinking it by margin on each side. For BOARD
// with a margin of 4, x must lie between 24 and 1056, so a point on the edge or up to 4 units past
// it does not count as inside.
bool inside(const ScreenRect& r, double x, double y, double margin) {
    return x > r.x + margin && x < r.x + r.w - margin && y > r.y + margin && y < r.y + r.h - margin;
}

TEST(VenueLife, EachSceneKeepsItsCountOfParticles) {
    struct Case {
        int scene, count;
    };
    const Case cases[] = {{0, 26}, {1, 34}, {2, 6}, {3, 34}, {4, 28}, {5, 28}, {7, 28}, {10, 28}};
    for (const Case& k : cases) {
        VenueLifeLayer life;
        life.setup(k.scene, SCREEN, BOARD);
        EXPECT_EQ(life.particles().size(), static_cast<size_t>(k.count)) << k.scene;
        // 300 steps of 0.1 advance the clock by 30, so the second count is taken after renewals:
        // an expired particle must be replaced, neither dropped nor added to.
        for (int i = 0; i < 300; ++i) life.step(0.1);
        EXPECT_EQ(life.particles().size(), static_cast<size_t>(k.count)) << k.scene << " after renewals";
        for (const auto& p : life.particles()) {
            EXPECT_GE(p.age, 0);
            EXPECT_LT(p.age, p.life);
        }
    }
}

TEST(VenueLife, WithoutABoardTheReferenceIsACentredSquareAsWideAsTheScreen) {
    VenueLifeLayer life;
    // An empty rectangle means no board. The reference is then 1080 wide and starts at y = (2340 -
    // 1080) / 2 = 630, while board() itself stays empty.
    life.setup(7, SCREEN, {});
    EXPECT_EQ(life.ref(), (ScreenRect{0, 630, 1080, 1080}));
    EXPECT_TRUE(life.board().empty());
    life.setup(7, SCREEN, BOARD);
    EXPECT_EQ(life.ref(), BOARD);
}

TEST(VenueLife, TheMistSceneHasOneCloudAndFiveBanksThatNeverRenew) {
    VenueLifeLayer life;
    life.setup(2, SCREEN, BOARD);
    const auto& p = life.particles();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_TRUE(p[0].cloud);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_FALSE(p[i].cloud);
    const double k = BOARD.w / 1076;
    EXPECT_GE(p[0].w, 900 * k);
    EXPECT_NEAR(p[0].h, 0.55 * p[0].w, 1e-9);
    for (int i = 0; i < 600; ++i) life.step(1);
    EXPECT_TRUE(life.particles()[0].cloud) << "drifting and wrapping, never made anew";
    for (const auto& bank : life.particles()) EXPECT_LE(bank.x - bank.w / 2, SCREEN.x);
}

TEST(VenueLife, ParticlesAreBornOffTheBoardAndGlitterAboveIt) {
    for (int scene : {0, 1, 3, 4, 6, 9}) {
        VenueLifeLayer life;
        life.setup(scene, SCREEN, BOARD);
        int born = 0;
        auto check = [&](const VenueLifeLayer::Particle& p) {
            const double x = scene == 4 ? p.home_x : p.x, y = scene == 4 ? p.home_y : p.y;
            ++born;
            if (scene == 3)
                EXPECT_LE(y, BOARD.y - 0.16 * BOARD.w) << "sun glitter stays above the board";
            else
                EXPECT_FALSE(inside(BOARD, x, y, 4)) << scene << " at " << x << ", " << y;
        };
        for (const auto& p : life.particles()) check(p);
        for (int i = 0; i < 400; ++i) {
            life.step(0.05);
            // An age of exactly 0 after a step singles out a particle renewed in that step. Older
            // ones have had time to move, so the birth rule is not applied to them.
            for (const auto& p : life.particles())
                if (p.age == 0) check(p);
        }
        // born already holds one count per starting particle, so only a larger number proves that
        // the renewal check above ran at all.
        EXPECT_GT(born, life.particles().size()) << scene << ": some were renewed";
    }
}

TEST(VenueLife, TwoRunsPlaceEveryParticleAlike) {
    VenueLifeLayer a, b;
    // Layer a finishes its whole run before b starts. A random source shared between layers would
    // have moved on by then and would give b other positions, so the exact comparison below
    // requires each layer to own its sequence.
    for (VenueLifeLayer* life : {&a, &b}) {
        life->setup(4, SCREEN, BOARD);
        for (int i = 0; i < 50; ++i) life->step(1.0 / 30);
        life->setup(1, SCREEN, {});
        for (int i = 0; i < 50; ++i) life->step(1.0 / 30);
    }
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].y, b.particles()[i].y);
    }
    render::CanvasItem ca, cb;
    a.draw(ca);
    b.draw(cb);
    ASSERT_EQ(ca.commands().size(), cb.commands().size());
    for (size_t i = 0; i < ca.commands().size(); ++i)
        EXPECT_EQ(render::describe(ca.commands()[i]), render::describe(cb.commands()[i]));
}

TEST(VenueLife, SetupKeepsTheClockAndTheLayerFollowsVisibilityAndOpacity) {
    render::CanvasItem parent;
    VenueLifeLayer life;
    // Opacity and visibility are set before there is an item to carry them, so attach() has to
    // copy the stored values onto the item it makes.
    life.set_opacity(0.25);
    life.set_visible(false);
    life.attach(parent);
    ASSERT_NE(life.item(), nullptr);
    EXPECT_FALSE(life.item()->visible);
    EXPECT_FLOAT_EQ(life.item()->modulate.a, 0.25f);
    life.setup(0, SCREEN, BOARD);
    life.step(2);
    life.setup(3, SCREEN, BOARD);
    EXPECT_DOUBLE_EQ(life.clock(), 2.0);
    life.set_visible(true);
    EXPECT_TRUE(life.item()->visible);
    EXPECT_TRUE(life.glow().valid());
    EXPECT_EQ(life.glow().width(), VenueLifeLayer::GLOW_SIDE);
}

TEST(VenueLife, TheSunGlitterIsDrawnInTwoStrokeBatches) {
    VenueLifeLayer life;
    life.setup(3, SCREEN, BOARD);
    render::CanvasItem ci;
    life.draw(ci);
    // Scene 3 has 34 particles, so 34 texture rectangles is one glow each, while the strokes must
    // share two triangle lists however many particles there are.
    int lists = 0, glows = 0;
    for (const auto& c : ci.commands()) {
        lists += std::holds_alternative<render::TrianglesCmd>(c);
        glows += std::holds_alternative<render::TextureRectCmd>(c);
    }
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(glows, 34);
}

}  // namespace
