/*
 * Draws trail looks over one fixed wake and checks which layers appear with and without their
 * pictures. A look can have an untextured band, a textured streak and glitter, and the tests tell
 * these apart by command type and by whether a triangle list carries a valid texture. Pictures
 * come from a fake source that lives as long as its WithPictures object, so that object must exist
 * before a painter asks for one. The last test covers how trails and frames remember pictures and
 * let go of them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/frames.h"
#include "art/trails.h"
#include "commands.h"
#include "fake_pictures.h"

namespace {

using art::Vec2;
using art_testing::all_of;
using Trails::WakePoint;

constexpr double W0 = 14;
constexpr double NOW = 1.0;

// A wake along one curve with a bounce, sampled as the table records it, its newest point at NOW.
std::vector<WakePoint> a_wake() {
    std::vector<WakePoint> out;
    double arc = 0;
    for (int i = 0; i <= 60; ++i) {
        // The wake runs right from x = 40 to 360, then turns back and ends at 200. The sharp turn
        // at sample 40 is the bounce.
        const double x = i <= 40 ? 8.0 * i : 320 - 8.0 * (i - 40);
        const Vec2 p{float(40 + x), float(300 - 3.0 * i - 20 * std::sin(i * 0.15))};
        if (!out.empty()) arc += (p - out.back().p).length();
        // Times run from 0.5 s before NOW up to NOW, and strength climbs from 0.4 to 1, so one
        // wake covers both faint old points and full new ones.
        out.push_back({NOW - (60 - i) / 120.0, p, false, double(i + 1), arc, 0.4 + 0.01 * i});
    }
    return out;
}

void add_all_pictures(art_testing::FakePictures& pictures) {
    for (const auto& s : Trails::SPEC) pictures.add("assets/trails/" + std::string(s.id) + ".webp", 64, 16);
    for (const char* s : {"bubble", "petal", "feather"})
        pictures.add(std::string("assets/trails/") + s + ".webp");
}

std::vector<render::TrianglesCmd> textured(const render::CanvasItem& ci) {
    std::vector<render::TrianglesCmd> out;
    for (const auto& t : all_of<render::TrianglesCmd>(ci))
        if (t.texture.valid()) out.push_back(t);
    return out;
}

TEST(TrailLooks, EveryLookDrawsWithAndWithoutItsPictures) {
    const auto wake = a_wake();
    for (const bool with_pictures : {false, true}) {
        // A new source for each pass: the second must find pictures that the first one missed,
        // which works only if remembered misses do not outlive this object.
        art_testing::WithPictures with;
        if (with_pictures) add_all_pictures(with.pictures);
        for (const auto& s : Trails::SPEC) {
            render::CanvasItem ci;
            Trails::draw(ci, s.id, wake, NOW, W0);
            EXPECT_GE(ci.commands().size(), s.id == "shadow" ? 1u : 2u) << s.id;
            EXPECT_TRUE(art_testing::all_finite(ci)) << s.id;
            // The streak is the only textured strip; it needs its picture.
            const bool streak = with_pictures && s.streak > 0;
            EXPECT_EQ(!textured(ci).empty(), streak) << s.id << (with_pictures ? " with" : " without");
        }
    }
}

TEST(TrailLooks, AnUnknownLookDrawsOnlyTheShadowBand) {
    art_testing::WithPictures with;
    // With the pictures in place, a missing streak cannot be blamed on a missing picture.
    add_all_pictures(with.pictures);
    render::CanvasItem ci;
    Trails::draw(ci, "no-such-trail", a_wake(), NOW, W0);
    ASSERT_EQ(ci.commands().size(), 1u);
    const auto band = all_of<render::TrianglesCmd>(ci);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_FALSE(band[0].texture.valid());
    EXPECT_EQ(with.pictures.exists_calls, 0);  // the id never became a path
}

TEST(TrailLooks, WithoutTheirPicturesPlainBandLooksDrawTheBandAndGlitter) {
    const auto wake = a_wake();
    for (const char* id : {"kantha", "monsoon", "borealis"}) {
        art_testing::WithPictures with;
        render::CanvasItem ci;
        Trails::draw(ci, id, wake, NOW, W0);
        ASSERT_GT(ci.commands().size(), 1u) << id;
        // The band is the one untextured strip; what follows is the glitter's discs and rays.
        const auto strips = all_of<render::TrianglesCmd>(ci);
        ASSERT_EQ(strips.size(), 1u) << id;
        EXPECT_FALSE(strips[0].texture.valid()) << id;
        // Commands are drawn in order, so having the band first puts it under the glitter.
        EXPECT_EQ(render::describe(ci.commands()[0]), render::describe(strips[0])) << id;
        EXPECT_TRUE(all_of<render::LineCmd>(ci).empty()) << id;
    }
}

TEST(TrailLooks, SilkIsItsPictureOrItsTwistingRibbon) {
    const auto wake = a_wake();
    render::CanvasItem bare, pictured;
    {
        art_testing::WithPictures with;
        Trails::draw(bare, "silk", wake, NOW, W0);
    }
    {
        art_testing::WithPictures with;
        with.pictures.add("assets/trails/silk.webp", 64, 16);
        Trails::draw(pictured, "silk", wake, NOW, W0);
    }
    // One list in either case shows that the picture replaces the ribbon and is not laid over it.
    // The lists are read after both sources are gone.
    const auto bare_tris = all_of<render::TrianglesCmd>(bare),
               pictured_tris = all_of<render::TrianglesCmd>(pictured);
    ASSERT_EQ(bare_tris.size(), 1u);
    EXPECT_FALSE(bare_tris[0].texture.valid());
    ASSERT_EQ(pictured_tris.size(), 1u);
    EXPECT_TRUE(pictured_tris[0].texture.valid());
}

TEST(TrailLooks, ThePhoenixHeadsFeathersShrinkWithItsAlpha) {
    // Gives the length of the longest line in the head. Halving the alpha must halve it, so the
    // feathers shrink as well as fade. A head that draws no lines would give 0.
    auto longest_quill = [](double a) {
        render::CanvasItem ci;
        Trails::head(ci, "phoenixfire", {100, 100}, {1, 0}, W0, 0.3, a);
        double most = 0;
        for (const auto& l : all_of<render::LineCmd>(ci))
            most = std::max(most, double((l.to - l.from).length()));
        return most;
    };
    EXPECT_NEAR(longest_quill(0.5), longest_quill(1.0) / 2, 1e-3);
    render::CanvasItem none;
    Trails::head(none, "comet", {100, 100}, {1, 0}, W0, 0.3, 1);
    EXPECT_TRUE(none.commands().empty());
}

TEST(TrailLooks, OnePointDrawsNothing) {
    render::CanvasItem ci;
    const auto wake = a_wake();
    // One point has no direction and no length, so there is no strip to build.
    Trails::draw(ci, "comet", std::span(wake).first(1), NOW, W0);
    EXPECT_TRUE(ci.commands().empty());
}

}  // namespace

namespace {

// A content pack's new art shows once the painters release their pictures, misses included.
TEST(Pictures, AReleaseForgetsTheMissesOfTrailsAndFrames) {
    art_testing::WithPictures with;
    EXPECT_EQ(Trails::tex("comet"), nullptr);
    EXPECT_EQ(Frames::art("jade"), nullptr);
    with.pictures.add("assets/trails/comet.webp");
    with.pictures.add("assets/frames/jade.webp");
    EXPECT_EQ(Trails::tex("comet"), nullptr) << "a miss is remembered";
    // Taken once both misses are remembered. After the releases each painter may ask the source
    // exactly once more, which gives the 2 below. Releasing the trails does not release the
    // frames, so both calls are needed.
    const int asked = with.pictures.exists_calls;
    Trails::release();
    EXPECT_NE(Trails::tex("comet"), nullptr);
    Frames::release();
    EXPECT_NE(Frames::art("jade"), nullptr);
    EXPECT_EQ(with.pictures.exists_calls, asked + 2);
    // The comet picture is there and was found under its bare id, yet a name with a path in it
    // gives nothing.
    EXPECT_EQ(Trails::tex("../comet"), nullptr);
    EXPECT_EQ(Trails::tex("assets/trails/comet"), nullptr);
}

}  // namespace
