/*
 * Checks the short effects shown when a piece drops into a pocket, by sampling them at chosen
 * times and reading the recorded commands. Bazaar::draw_drop paints a look from its name, centre,
 * size, elapsed time and seed; beneath it _impact, _flash and _spray are called on their own to
 * pin down timing and size. The scatter comes from the hash _h and not from a random source, so
 * the tests can work out in advance which particles should show.
 */
#include <gtest/gtest.h>

#include "art/drop_impact.h"
#include "art/drop_looks.h"
#include "art/glow.h"
#include "commands.h"
#include "content/score/looks.h"
#include "fake_pictures.h"

namespace {

using art::Vec2;
using art_testing::all_of;
using art_testing::describe;
using art_testing::near;

const Vec2 C{200, 200};
// The size that the effects scale with; the expected lengths below are multiples of it.
constexpr double S = 30;

TEST(DropLooks, EveryLookLastsAsLongAsItsLongerLayer) {
    struct Case {
        const char* look;
        double len;
    };
    const Case cases[] = {
        {"ripple", 0.9},   {"petals", 0.9},      {"sparks", 0.7},    {"gildring", 0.7},
        {"starfall", 1.1}, {"orbelsplash", 0.9}, {"fireflies", 1.4}, {"prism", 0.9},
        {"halo", 1.0},     {"inferno", 1.0},     {"neonpulse", 0.9}, {"goldrain", 1.1},
        {"thunder", 0.9},  {"nacrebloom", 1.2},  {"supernova", 1.3}, {"no-such-look", 0.85}};
    // A name that is not in the table gets 0.85 s and no error.
    for (const Case& k : cases) EXPECT_DOUBLE_EQ(Bazaar::drop_length(k.look), k.len) << k.look;
}

TEST(DropLooks, NothingIsDrawnOnceALookHasRunItsLength) {
    art_testing::WithPictures with;
    for (const char* name : {"shock", "flare", "inferno", "thunder", "supernova", "prism", "starfall", "halo",
                             "ripple", "bloom", "burst", "lotus", "firefly", "coin"})
        with.pictures.add(std::string("assets/pockets/") + name + ".webp");
    with.pictures.add("assets/trails/petal.webp");
    std::vector<std::string_view> looks;
    // Names come from the timing table, so a look added there is covered without touching this
    // test.
    for (const auto& row : Bazaar::DROP_TIMING) looks.push_back(row.id);
    looks.push_back("no-such-look");
    for (std::string_view look : looks) {
        const double len = Bazaar::drop_length(look);
        // The end is exclusive: at exactly its length a look is already gone.
        for (double t : {len, len + 0.5}) {
            render::CanvasItem ci;
            Bazaar::draw_drop(ci, look, C, S, t, 17);
            EXPECT_TRUE(ci.commands().empty()) << look << " at " << t;
        }
        // Steps through the whole life, since a division by a layer's remaining time would go
        // wrong only near one of its ends.
        for (double t = 0; t < len; t += 0.05) {
            render::CanvasItem ci;
            Bazaar::draw_drop(ci, look, C, S, t, 17);
            ASSERT_TRUE(art_testing::all_finite(ci)) << look << " at " << t;
        }
        render::CanvasItem start;
        Bazaar::draw_drop(start, look, C, S, 0.02, 17);
        EXPECT_FALSE(start.commands().empty()) << look;
    }
}

TEST(DropLooks, WithoutPicturesTheHaloAndThunderStillDrawTheirOwnParts) {
    art_testing::WithPictures without;
    render::CanvasItem halo, thunder;
    Bazaar::draw_drop(halo, "halo", C, S, 0.5, 3);
    EXPECT_FALSE(all_of<render::ArcCmd>(halo).empty()) << "the drawn shock ring";
    EXPECT_FALSE(all_of<render::TrianglesCmd>(halo).empty()) << "the settling stars";
    EXPECT_EQ(all_of<render::QuadCmd>(halo).size(), 0u);
    Bazaar::draw_drop(thunder, "thunder", C, S, 0.3, 3);
    // Ten sparks and 7 * 5 = 35 bolt segments make at least 45 lines.
    EXPECT_GE(all_of<render::LineCmd>(thunder).size(), 10u + 35u) << "rim sparks and seven bolts of five";
}

TEST(DropLooks, RippleOutlivesItsMainLayersWithItsImpact) {
    render::CanvasItem ci;
    Bazaar::draw_drop(ci, "ripple", C, S, 0.5, 3);
    EXPECT_FALSE(ci.commands().empty());
    render::CanvasItem impact;
    // The impact takes no seed, so equal recordings mean that no seeded layer is left at this
    // time.
    Bazaar::_impact(impact, "ripple", C, S, 0.5);
    EXPECT_EQ(describe(ci), describe(impact)) << "only the impact at 0.5 s";
}

TEST(DropLooks, SeedsTurnAndScatterDropsOfOneLookApart) {
    art_testing::WithPictures with;
    with.pictures.add("assets/pockets/inferno.webp");
    for (const char* look : {"petals", "sparks", "goldrain", "inferno"}) {
        render::CanvasItem a, b, again;
        Bazaar::draw_drop(a, look, C, S, 0.3, 5);
        Bazaar::draw_drop(b, look, C, S, 0.3, 600);
        // The third drawing repeats the first seed, which shows that the differences come from the
        // seed and not from state kept between calls.
        Bazaar::draw_drop(again, look, C, S, 0.3, 5);
        EXPECT_NE(describe(a), describe(b)) << look;
        EXPECT_EQ(describe(a), describe(again)) << look;
    }
}

TEST(DropLooks, AFireflyRisesOnlyOnceItsTurnComes) {
    art_testing::WithPictures without;
    const int seed = 9;
    int waiting = 0;
    // Repeats the painter's own rule for a firefly that has not started. At 0.05 s the left side
    // is 1.25 * 0.0357 = 0.0446, so those whose hash is 0.179 or more still wait.
    for (int i = 0; i < 10; ++i) waiting += 1.25 * (0.05 / 1.4) <= 0.25 * Bazaar::_h(i, seed);
    // If the seed left none waiting, the count below would prove nothing about the delay.
    ASSERT_GT(waiting, 0);
    render::CanvasItem ci;
    Bazaar::draw_drop(ci, "fireflies", C, S, 0.05, seed);
    int dots = 0;
    for (const auto& r : all_of<render::TextureRectCmd>(ci))
        if (near(r.rect.size.x, 2 * 0.1 * S * 128 / 124)) ++dots;
    EXPECT_EQ(dots, 10 - waiting);
}

TEST(DropImpact, FlashesAreFullAtTheDropAndGildringsIsGoneAtItsEnd) {
    render::CanvasItem start;
    Bazaar::_flash(start, C, S, art::WHITE, 0, 0.22, 1.3);
    const auto glow = all_of<render::TextureRectCmd>(start).at(0);
    EXPECT_NEAR(glow.tint.a, 0.85, 1e-6);
    // The side of the glow is twice the reach: 2 * 30 * 1.3 = 78.
    EXPECT_NEAR(glow.rect.size.x, 2 * S * 1.3, 1e-3);
    render::CanvasItem gone;
    Bazaar::_flash(gone, C, S, art::WHITE, 0.22, 0.22);
    EXPECT_TRUE(gone.commands().empty());
    render::CanvasItem late;
    // The gildring flash lasts 0.7 of the usual 0.22 s, which is 0.154 s, and this samples it
    // 0.001 s later. Other textures may still be drawn, so just the glow is ruled out.
    Bazaar::_impact(late, "gildring", C, S, 0.22 * 0.7 + 0.001);
    for (const auto& r : all_of<render::TextureRectCmd>(late)) EXPECT_NE(r.texture, Shine::glow_tex());
}

TEST(DropImpact, ThunderIsOffInEveryThirdTwentiethOfASecond) {
    render::CanvasItem ci;
    // 0.06 s falls in the second twentieth of a second, counting from the drop.
    Bazaar::_impact(ci, "thunder", C, S, 0.06);
    EXPECT_TRUE(all_of<render::TextureRectCmd>(ci).empty()) << "no glow or disc while off";
    const auto sparks = all_of<render::LineCmd>(ci);
    ASSERT_EQ(sparks.size(), 10u);
    // The sparks are dimmed to a fifth and not removed: (1 - 0.0706) * 0.2 is about 0.186.
    EXPECT_NEAR(sparks[0].color.a, (1 - 0.06 / 0.85) * 0.2, 1e-5);
}

TEST(DropImpact, ARoomTooSmallShrinksTheImpact) {
    render::CanvasItem full, fitted;
    Bazaar::_impact(full, "plain-look", C, S, 0.1);
    Bazaar::_impact(fitted, "plain-look", C, S, 0.1, 2 * S);
    const auto a = all_of<render::ArcCmd>(full).at(0), b = all_of<render::ArcCmd>(fitted).at(0);
    // The full impact wants 4.5 S of room and gets 2 S, so its radii shrink to 2 / 4.5, or 0.444
    // of their size.
    EXPECT_NEAR(b.radius, a.radius * 2 / 4.5, 1e-3);
}

TEST(DropImpact, TheHaloColumnStandsSixFittedRadiiTall) {
    render::CanvasItem ci;
    Bazaar::_impact(ci, "halo", C, S, 0.5, 2 * S);
    const double fitted = S * 2 / 4.5;
    const auto column = all_of<render::PolygonCmd>(ci);
    ASSERT_FALSE(column.empty());
    float top = 1e9f;
    // y grows downwards, so the smallest y is the top. The fitted radius is 30 * 2 / 4.5 = 13.33,
    // which makes the column 80 tall.
    for (Vec2 p : column[0].points) top = std::min(top, p.y);
    EXPECT_NEAR(C.y - top, 6 * fitted, 1e-3);
}

TEST(DropImpact, SprayParticlesDieAtTheirLife) {
    // With h1 = 0 a particle of life 0.5 lives 0.35 s; find the index and salt whose h1 is nearest 0.
    std::vector<double> lives;
    // The spray below is given salt 3 and takes its lives from the next one, so 4 is used here to
    // predict them.
    for (int i = 0; i < 8; ++i) lives.push_back(0.5 * (0.7 + 0.3 * Bazaar::_h(i, 4)));
    for (double t : {0.1, 0.3, 0.45}) {
        int alive = 0, want = 0;
        Bazaar::_spray(C, S, t, 8, 1.4, 0.5, 2.5, 3, [&](Vec2, Vec2, double u, int i) {
            ++alive;
            EXPECT_NEAR(u, t / lives[static_cast<size_t>(i)], 1e-9);
        });
        // The comparison is strict, so a particle is gone at the very moment its life ends and u
        // stays below 1.
        for (double l : lives) want += t < l;
        EXPECT_EQ(alive, want) << t;
    }
    int at_start = 0;
    Bazaar::_spray(C, S, 0, 4, 1.4, 0.5, 0, 3, [&](Vec2 p, Vec2, double, int) {
        ++at_start;
        // At time 0 this is 0.8 * 30 = 24 from the centre, whatever the direction.
        EXPECT_NEAR((p - C).length(), 0.8 * S, 1e-3) << "particles start at 0.8 s";
    });
    EXPECT_EQ(at_start, 4);
}

}  // namespace
