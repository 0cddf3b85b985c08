/*
 * Checks the rings drawn around a piece by reading back the commands they record on a canvas. An
 * aura is drawn either from its picture, when the installed loader has one, or by a procedural
 * style, and the tests switch between the two with WithPictures. Some go through Aura::draw with a
 * catalogue record, others call one style directly with a StylePaint. Expected sizes are written
 * in terms of the shared ring radius RR and width W, so the factors mirror those of the painters.
 */
#include <gtest/gtest.h>

#include "art/aura.h"
#include "art/aura_styles.h"
#include "art/auras_art.h"
#include "art/glow.h"
#include "commands.h"
#include "fake_pictures.h"

namespace {

using art::Vec2;
using art_testing::all_of;
using art_testing::describe;
using art_testing::near;
using Pieces::AuraRecord;
using Pieces::AURAS;

// Ring radius and ring width in pixels; with these values 1.45 * W is 11.6 and RR + 2.1 * W is
// 116.8.
constexpr double RR = 100, W = 8;
const Vec2 C{300, 300};

// The circles about the centre at a radius with a width, whatever their colour.
int circles_at(const render::CanvasItem& ci, double r, double width) {
    int n = 0;
    // Arcs that do not span a full turn are passed over. The tolerance of near grows with the
    // expected value, so a radius of 100 may be off by 0.1.
    for (const auto& a : all_of<render::ArcCmd>(ci))
        if (a.center == C && near(a.radius, r) && near(a.width, width) && near(a.end - a.start, art::TAU))
            ++n;
    return n;
}

bool has_sprite_of(const render::CanvasItem& ci, const render::Texture* tex) {
    // A null texture matches nothing, so a picture that failed to load gives false here.
    for (const auto& q : all_of<render::QuadCmd>(ci))
        if (tex && q.texture == *tex) return true;
    return false;
}

TEST(Aura, NothingAtAllAtNoOpacityForEveryAura) {
    art_testing::WithPictures with;
    // With every picture installed, the auras that have one are tested on their picture path,
    // where forgetting the opacity would leave a quad behind.
    for (const AuraRecord& a : AURAS) with.pictures.add(AurasArt::picture_path(a.id));
    for (const AuraRecord& a : AURAS)
        for (double opacity : {0.0, -0.5}) {
            render::CanvasItem ci;
            Aura::draw(ci, C, RR, W, 3.7, opacity, a);
            EXPECT_TRUE(ci.commands().empty()) << a.id << " at " << opacity;
        }
    render::CanvasItem none;
    Aura::draw(none, C, RR, W, 3.7, 1.0, Pieces::aura("none"));
    EXPECT_TRUE(none.commands().empty()) << "the style none draws nothing";
}

TEST(Aura, EveryPictureAuraDrawsItsPictureWhenInstalledAndItsStyleWithout) {
    for (const AuraRecord& a : AURAS) {
        if (a.style == "none") continue;
        const AurasArt::Meta* meta = AurasArt::meta(a.id);
        ASSERT_NE(meta, nullptr) << a.id << " has a picture in the art list";
        render::CanvasItem drawn, with_picture;
        {
            // The inner block ends this empty loader, so its destructor has forgotten the pictures
            // and cleared the shared loader before the second one is installed.
            art_testing::WithPictures without;
            Aura::draw(drawn, C, RR, W, 2.0, 1.0, a);
        }
        EXPECT_TRUE(all_of<render::QuadCmd>(drawn).empty()) << a.id;
        EXPECT_EQ(circles_at(drawn, RR, 1.45 * W), 1) << a.id << ": the shadow ring of the procedural path";
        art_testing::WithPictures with;
        with.pictures.add(AurasArt::picture_path(a.id));
        Aura::draw(with_picture, C, RR, W, 2.0, 1.0, a);
        // Asked while the second loader is still in place, so this is the texture that the painter
        // should have used.
        const render::Texture* tex = Shine::pic(AurasArt::picture_path(a.id));
        ASSERT_TRUE(has_sprite_of(with_picture, tex)) << a.id;
        EXPECT_EQ(all_of<render::QuadCmd>(with_picture).size(), a.tier >= 1 ? 2u : 1u)
            << a.id << ": drawn twice from tier 1";
        EXPECT_EQ(circles_at(with_picture, RR, 1.45 * W), 0) << a.id;
        EXPECT_TRUE(art_testing::all_finite(drawn) && art_testing::all_finite(with_picture)) << a.id;
    }
}

TEST(Aura, AtTierFourTheHallmarkRingsThePictureOrTheStyle) {
    // Taken by value, because the tier is raised below and the catalogue must stay as it is.
    for (AuraRecord a : AURAS) {
        if (a.style == "none") continue;
        a.tier = 4;
        const double hole = AurasArt::meta(a.id)->hole;
        // 0.96 * RR / hole is the side of the picture; with a hole of 0.454 that is 211.45, which
        // puts the hallmark at 0.47 * 211.45 * 1.18, about 117.3.
        const double outer = 0.47 * RR * 0.96 / hole * 1.18;
        for (bool picture : {false, true}) {
            art_testing::WithPictures with;
            if (picture) with.pictures.add(AurasArt::picture_path(a.id));
            render::CanvasItem ci;
            Aura::draw(ci, C, RR, W, 1.3, 1.0, a);
            const double at = picture ? outer : RR + 2.1 * W;
            // Two thin circles straddle that radius. Without a picture they lie at 116.8 + 2.56 =
            // 119.36 and 116.8 - 2.56 = 114.24, each 1.44 wide.
            EXPECT_EQ(circles_at(ci, at + 0.32 * W, 0.18 * W), 1) << a.id << (picture ? " with" : " without");
            EXPECT_EQ(circles_at(ci, at - 0.32 * W, 0.18 * W), 1) << a.id << (picture ? " with" : " without");
        }
    }
}

TEST(Aura, TheRingPictureIsSizedSoItsHoleLiesJustInsideTheRing) {
    art_testing::WithPictures with;
    with.pictures.add("assets/auras/ring.webp");
    render::CanvasItem ci;
    Aura::draw(ci, C, 100, W, 0, 1, Pieces::aura("ring"));
    const auto quad = all_of<render::QuadCmd>(ci).at(0);
    // Points 0 and 1 span one side of the square. A hole radius of 0.454 sides has to come to 96,
    // which is 4 short of the ring radius, so the side is 96 / 0.454 = 211.45.
    EXPECT_NEAR((quad.points[1] - quad.points[0]).length(), 211.45, 0.01);
    EXPECT_NEAR(0.454 * 211.4537, 96, 0.01);
}

TEST(Aura, LowTiersStandStill) {
    for (const char* id : {"lagoon", "ring", "shapla", "rickshaw", "henna", "jamdani"}) {
        const AuraRecord& a = Pieces::aura(id);
        // Guards the list above: an aura moved to a higher tier in the catalogue stops the test
        // here and not with a puzzling difference in commands.
        ASSERT_LE(a.tier, 1) << id;
        render::CanvasItem early, late;
        Aura::draw(early, C, RR, W, 0, 1, a);
        Aura::draw(late, C, RR, W, 100, 1, a);
        // The whole recordings are compared as text, so any command that depends on the clock
        // shows up.
        EXPECT_EQ(describe(early), describe(late)) << id;
    }
    render::CanvasItem early, late;
    Aura::draw(early, C, RR, W, 0, 1, Pieces::aura("tide"));
    Aura::draw(late, C, RR, W, 1, 1, Pieces::aura("tide"));
    EXPECT_NE(describe(early), describe(late)) << "tier 2 moves";
}

TEST(Aura, TierOnePicturesStillSpinSlowly) {
    art_testing::WithPictures with;
    with.pictures.add("assets/auras/shapla.webp");
    render::CanvasItem ci;
    Aura::draw(ci, C, RR, W, 10, 1, Pieces::aura("shapla"));
    const auto quad = all_of<render::QuadCmd>(ci).at(0);
    // The first edge lies along the x axis when unturned, so its angle is the rotation itself.
    EXPECT_NEAR(art::angle_of(quad.points[1] - quad.points[0]), 1.0, 1e-4) << "0.1 rad/s for 10 s";
}

TEST(Aura, TheLagoonWithoutItsPictureLaysStillArcs) {
    art_testing::WithPictures with;
    render::CanvasItem ci;
    Aura::draw(ci, C, RR, W, 7, 1, Pieces::aura("lagoon"));
    std::vector<render::ArcCmd> arcs;
    // The two arcs are picked out by their span of 2 radians, which leaves the full circles aside.
    for (const auto& a : all_of<render::ArcCmd>(ci))
        if (near(a.end - a.start, 2.0)) arcs.push_back(a);
    ASSERT_EQ(arcs.size(), 2u);
    // The clock reads 7 here, so a start of 0 also shows that the arcs have not turned.
    EXPECT_NEAR(arcs[0].start, 0, 1e-6);
    EXPECT_NEAR(arcs[1].start, art::PI, 1e-5);
}

TEST(AuraStyles, TheDefaultArcsOfThreeColoursStartAThirdOfATurnApart) {
    render::CanvasItem ci;
    // After the width come the time, 0.5, the opacity, four colour slots and how many of them are
    // in use.
    const Aura::StylePaint p{ci, C, RR, W, 0.5, 1, {art::WHITE, art::WHITE, art::WHITE, art::WHITE}, 3};
    Aura::default_arcs(p);
    const auto arcs = all_of<render::ArcCmd>(ci);
    ASSERT_EQ(arcs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The starts are 1.05, 3.144 and 5.239, a third of a turn from one to the next.
        EXPECT_NEAR(arcs[i].start, 1.05 + art::TAU * i / 3, 1e-5);
        EXPECT_NEAR(arcs[i].end - arcs[i].start, 2.0, 1e-5);
        EXPECT_EQ(arcs[i].segments, 31) << "32 points";
    }
}

TEST(AuraStyles, RipplesStartTheirCrestAndFirstRingWhereTheyShould) {
    render::CanvasItem ci;
    const art::Color c0{0.5f, 0.9f, 0.8f, 1};
    Aura::ripples({ci, C, RR, W, 0, 1, {c0, c0, c0, c0}, 2});
    const auto crest = all_of<render::PolylineCmd>(ci).at(0);
    // The crest begins at 100 + 8.8 = 108.8 from the centre at time 0.
    EXPECT_NEAR((crest.points[0] - C).length(), RR + 1.1 * W, 1e-3);
    bool ring = false;
    for (const auto& a : all_of<render::ArcCmd>(ci))
        ring |= near(a.radius, 1.02 * RR) && near(a.color.a, 0.7) && near(a.width, 0.55 * W);
    EXPECT_TRUE(ring);
}

TEST(AuraStyles, TheFirstStripeRunsFromOutsideTheBandInward) {
    render::CanvasItem ci;
    const art::Color c0{1, 0.6f, 0.2f, 1};
    Aura::stripes({ci, C, RR, W, 0, 1, {c0, c0, c0, c0}, 3});
    const auto strips = all_of<render::TrianglesCmd>(ci);
    ASSERT_EQ(strips.size(), 16u);
    const auto& first = strips[0].points;
    ASSERT_EQ(first.size(), 12u) << "six stations on each side";
    EXPECT_NEAR((first[0] - C).length(), RR + 1.9 * W, 1e-2);
    // Points 0 to 5 run down one side of the strip from 115.2 to 96.8, and points 6 to 11 belong
    // to the other side, so 5 and 11 are the two corners of the tip, 1.68 apart.
    EXPECT_NEAR((first[5] - C).length(), RR - 0.4 * W, 1e-2);
    EXPECT_NEAR((first[5] - first[11]).length(), 2 * 1.05 * W * 0.1, 1e-2) << "a tenth of its width at the tip";
}

TEST(AuraStyles, RainFlashesOnlyNearTheTopOfItsCycle) {
    int flashes = 0, frames = 0;
    const double period = art::TAU / 1.3;
    // One cycle, about 4.83 s, is cut into a thousand steps. Frames are counted because rounding
    // may add one at the end.
    for (double m = 0; m < period; m += period / 1000, ++frames) {
        render::CanvasItem ci;
        Aura::rain({ci, C, RR, W, m, 1, {art::WHITE, art::WHITE, art::WHITE, art::WHITE}, 2});
        // A flash is told from other glows by its side, 2 * (100 + 40) = 280. The break keeps a
        // frame from counting twice.
        for (const auto& r : all_of<render::TextureRectCmd>(ci))
            if (r.texture == Shine::glow_tex() && near(r.rect.size.x, 2 * (RR + 5 * W))) {
                ++flashes;
                break;
            }
    }
    EXPECT_NEAR(double(flashes) / frames, 0.14, 0.02);
}

TEST(AuraStyles, StitchWithTwoColoursTakesTheCreamAndTurquoiseFallbacks) {
    AuraRecord a = Pieces::aura("nakshi");
    // With two colours left, the slots for the third and fourth have to be filled by the style's
    // own fallbacks.
    a.colours_n = 2;
    art_testing::WithPictures with;
    render::CanvasItem ci;
    Aura::draw(ci, C, RR, W, 0, 1, a);
    const art::Color cream = art::alpha(art::hex("#FFF4E0"), 0.95);
    int creams = 0;
    for (const auto& p : all_of<render::TrianglesCmd>(ci))
        creams += p.colors.size() == 1 && p.colors[0] == cream;
    EXPECT_EQ(creams, 8);
    int gems = 0;
    for (const auto& r : all_of<render::TextureRectCmd>(ci)) {
        // The comparison below is exact, so the factors are floats multiplied in this way; a
        // double in between could miss by a rounding step.
        const art::Color dark{0.25f * art::hex("#5BE3D3").r, 0.22f * art::hex("#5BE3D3").g,
                              0.3f * art::hex("#5BE3D3").b, 1};
        gems += r.tint == dark;
    }
    EXPECT_EQ(gems, 4);
}

TEST(AuraStyles, AnAuraWithNoColoursStillDrawsAnArc) {
    AuraRecord a = Pieces::aura("lagoon");
    // A count of 0 must neither divide by zero nor index an empty list; the finite check would
    // catch a NaN from it.
    a.colours_n = 0;
    render::CanvasItem ci;
    Aura::draw(ci, C, RR, W, 0, 1, a);
    EXPECT_FALSE(all_of<render::ArcCmd>(ci).empty());
    EXPECT_TRUE(art_testing::all_finite(ci));
}

TEST(Hallmark, GrowsWithTheTier) {
    struct Case {
        int tier;
        size_t circles, lines;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    for (const Case& k : cases) {
        render::CanvasItem ci;
        Aura::hallmark(ci, C, 120, W, 0, 1, k.tier);
        EXPECT_EQ(all_of<render::ArcCmd>(ci).size(), k.circles) << k.tier;
    }
    render::CanvasItem four;
    Aura::hallmark(four, C, 120, W, 0.9, 1, 4);
    // Tier 4 keeps the two circles of tier 2 and adds glints, which are lines and so leave the arc
    // count alone.
    EXPECT_EQ(all_of<render::ArcCmd>(four).size(), 2u);
    EXPECT_EQ(all_of<render::LineCmd>(four).size() % 2, 0u) << "glints are crosses of two lines";
}

}  // namespace
