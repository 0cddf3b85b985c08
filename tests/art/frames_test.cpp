/*
 * Checks the decorative frames around a square box: which looks may reach the picture loader, how
 * the see-through window is traced, how light moves over a picture, and what the painters draw
 * without one. Test pictures are made in memory with a hole of known size, so traced distances can
 * be predicted in pixels. Frames keeps pictures and windows between calls until release, which is
 * why the call counters of the fake loader matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/frame_light.h"
#include "art/frame_painters.h"
#include "art/frames.h"
#include "art/win_scenes.h"
#include "commands.h"
#include "fake_pictures.h"

namespace {

using art::Vec2;
using art_testing::all_of;
using render::Rect2;

// The centre is at 160, 160 and the half-side is 60, the radius that the tests below pass on or
// multiply by.
const Rect2 BOX{{100, 100}, {120, 120}};
constexpr double RAD = 0.34 * 60;

// A picture opaque but for a transparent disc of radius hole about centre; 0 makes it all opaque,
// a negative radius all transparent.
platform::Image with_hole(int side, Vec2 centre, double hole) {
    platform::Image img = *platform::make_image(side, side, {180, 150, 90, 255});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // With a hole of 0 the distance is never less than it, so no texel is cleared.
            const bool clear = hole < 0 || std::hypot(x - centre.x, y - centre.y) < hole;
            // Just the alpha byte goes to 0; the colour stays in the texel.
            if (clear) img.pixels[(std::size_t(y) * side + x) * 4 + 3] = 0;
        }
    return img;
}

TEST(Frames, LooksOutsideTheCatalogueNeverReachTheLoader) {
    art_testing::WithPictures with;
    // The names that climb out of the folder would form a usable path if they were pasted into
    // one, so they have to be stopped by the catalogue first.
    for (const char* look : {"plain", "", "no-such-frame", "../x", "../frames/silver"}) {
        render::CanvasItem ci;
        Frames::draw(ci, look, BOX, RAD, 1.0);
        Bazaar::draw_frame(ci, look, BOX, RAD, 1.0);
        EXPECT_TRUE(ci.commands().empty()) << look;
        EXPECT_TRUE(Frames::window_pts(look, BOX).empty()) << look;
        EXPECT_TRUE(Bazaar::frame_window(look, BOX).empty()) << look;
    }
    // Even asking whether a file exists counts as reaching the loader.
    EXPECT_EQ(with.pictures.exists_calls, 0);
    EXPECT_EQ(with.pictures.load_calls, 0);
}

TEST(Frames, ThePictureOnlyLooksDrawNothingWithoutTheirPicture) {
    art_testing::WithPictures with;
    for (const char* look :
         {"jadetassel", "orbeltiara", "victorylaurel", "goldcrest", "phoenixwing", "crimsonbaroque"}) {
        render::CanvasItem ci;
        Frames::draw(ci, look, BOX, RAD, 1.0);
        EXPECT_TRUE(ci.commands().empty()) << look;
        EXPECT_TRUE(Frames::window_pts(look, BOX).empty()) << look;
    }
}

TEST(Frames, TheWindowIsTracedFromThePicturesTransparency) {
    const Frames::FrameArtRow& row = Frames::meta("celestial");
    const int side = 200;
    // win holds left, top, right and bottom as fractions of the picture; the mean of opposite
    // edges times the side gives the centre in pixels.
    const Vec2 wc{float((row.win[0] + row.win[2]) * side / 2), float((row.win[1] + row.win[3]) * side / 2)};
    struct Case {
        const char* name;
        double hole;
        double lo, hi;  // the traced points' distance from the window centre, px
    };
    // A traced point lies 4 px beyond the step where its ray stopped, so the window tucks under
    // the frame. An opaque picture stops a ray at its first step, 2 px out, which gives 2 + 4 = 6;
    // a hole of 40 px gives about 44.
    const Case cases[] = {
        {"a disc of 40 px", 40, 43, 46},
        {"opaque 2 px out", 0, 6, 6},
        {"no opaque texel in the search rectangle", -1, 52, 57 * std::sqrt(2.0)},
    };
    for (const Case& k : cases) {
        const auto tex = render::Texture::from_image(with_hole(side, wc, k.hole));
        const auto shape = Frames::_window_shape(tex, row);
        ASSERT_EQ(shape.size(), std::size_t(Frames::WINDOW_RAYS)) << k.name;
        for (const Vec2 q : shape) {
            // The shape is stored as fractions of the picture, so it is scaled back to pixels
            // before it is measured.
            const double d = std::hypot(q.x * side - wc.x, q.y * side - wc.y);
            EXPECT_GE(d, k.lo - 1e-3) << k.name;
            EXPECT_LE(d, k.hi + 1e-3) << k.name;
        }
    }
    // A ray that meets nothing stops at its first step out of the window's rectangle grown by 3 px.
    const auto clear = render::Texture::from_image(with_hole(side, wc, -1));
    // Ray 0 points to the right, so it meets the right edge of the grown rectangle squarely.
    const Vec2 right = Frames::_window_shape(clear, row)[0];
    // The rays move in whole pixels, so the distance to that edge is rounded up before the 4 px
    // are added.
    EXPECT_NEAR(right.x * side, wc.x + std::ceil(row.win[2] * side + 3 - wc.x) + 4, 1e-3);
}

TEST(Frames, AWindowFollowsThePictureOnTheBoxAndSurvivesARelease) {
    art_testing::WithPictures with;
    const Frames::FrameArtRow& row = Frames::meta("nacreseason");
    const Vec2 wc{float((row.win[0] + row.win[2]) * 100), float((row.win[1] + row.win[3]) * 100)};
    with.pictures.add_image("assets/frames/nacreseason.webp", with_hole(200, wc, 40));
    const Frames::FrameWindow first = Frames::window_pts("nacreseason", BOX);
    ASSERT_EQ(first.size(), 72u);
    // A window 0.46 of a square picture reaches about 2.28 r, so the picture is pulled in by 8 %.
    const Rect2 at = Frames::placed("nacreseason", *Frames::art("nacreseason"), BOX);
    // The unreduced side is 2.1 * 60 / 0.4602 = 273.8, and pulling it in by 8 % leaves 251.9.
    EXPECT_NEAR(at.size.x, 2.1 * 60 / 0.4602 * 0.92, 0.05);
    Frames::release();
    // The window is built anew after the release and must match the first to the last bit, or a
    // frame would shift when its pictures are reloaded.
    EXPECT_EQ(Frames::window_pts("nacreseason", BOX), first);
    // One load before the release and one after it: the calls in between share the picture already
    // held.
    EXPECT_EQ(with.pictures.load_calls, 2);
}

TEST(FrameLight, TheReliefIsOneGridOverThePicture) {
    const auto tex = render::Texture::from_image(*platform::make_image(64, 64, {200, 200, 200, 255}));
    render::CanvasItem ci;
    Frames::_relief(ci, tex, BOX.grow(40), BOX.pos + BOX.size * 0.5f, 60, Frames::anim("silver")->hl, 1.0,
                    0.8);
    const auto mesh = all_of<render::TrianglesCmd>(ci);
    ASSERT_EQ(mesh.size(), 1u);
    // A grid of 25 x 25 points has 24 x 24 cells of two triangles each, so 1152 triangles and 3456
    // indices.
    EXPECT_EQ(mesh[0].points.size(), 625u);
    EXPECT_EQ(mesh[0].indices.size(), 1152u * 3);
    // The window is never tinted.
    for (std::size_t i = 0; i < mesh[0].points.size(); ++i) {
        // Points within 42 px of the centre must keep plain white, which leaves the texture as it
        // is.
        if ((mesh[0].points[i] - (BOX.pos + BOX.size * 0.5f)).length() < 0.7 * 60) {
            EXPECT_EQ(mesh[0].colors[i], render::WHITE);
        }
    }
}

TEST(FrameLight, AnOrbitReachesItsPeakAtEveryPhase) {
    const auto tex = render::Texture::from_image(*platform::make_image(64, 64, {200, 200, 200, 255}));
    const Frames::Highlight hl = Frames::anim("sapphire")->hl;  // starts at 225 degrees
    auto brightest = [&](double t) {
        render::CanvasItem ci;
        Frames::_relief(ci, tex, BOX.grow(40), BOX.pos + BOX.size * 0.5f, 60, hl, t, 0.8);
        float most = 0;
        const auto meshes = all_of<render::TrianglesCmd>(ci);
        // The light is carried by the vertex colours, so the brightest vertex measures how much of
        // the peak the grid catches.
        for (const auto& c : meshes[0].colors)
            most = std::max(most, c.r + c.g + c.b);
        return most;
    };
    std::vector<float> peaks;
    for (int k = 0; k < 24; ++k) peaks.push_back(brightest(hl.period * k / 24.0));
    const float best = *std::max_element(peaks.begin(), peaks.end());
    // A highlight that slips between grid points at some angle would dim there and seem to flicker
    // on its way round, hence the floor of 95 % at all 24 phases.
    for (int k = 0; k < 24; ++k) EXPECT_GT(peaks[std::size_t(k)], 0.95f * best) << "phase " << k;
}

TEST(FrameLight, RestingHighlightsAreOffForTheLastQuarter) {
    for (const Frames::Light kind : {Frames::Light::ARC, Frames::Light::RISE, Frames::Light::SWEEP}) {
        Frames::Highlight hl;
        hl.kind = kind;
        hl.period = 4;
        // With a period of 4, time 3.5 is 0.875 of the cycle and lies in the resting quarter,
        // while 1.5 is 0.375 and well lit.
        EXPECT_NEAR(Frames::_hl_at(hl, 3.5).second, 0, 1e-9);
        EXPECT_GT(Frames::_hl_at(hl, 1.5).second, 0.5);
    }
    // The kind is left at its default here, and its strength stays at 1 at the same moment when
    // the others rest.
    Frames::Highlight orbit;
    orbit.period = 4;
    EXPECT_EQ(Frames::_hl_at(orbit, 3.5).second, 1.0);
}

TEST(FramePainters, EveryPainterDrawsAndTheStillOnesStandStill) {
    // The loader is empty, so these looks have to come from their painters and not from pictures.
    art_testing::WithPictures with;
    for (const char* look :
         {"silver", "jade", "sapphire", "amethyst", "ruby", "peacock", "goldlaurel", "goldseason", "phoenix",
          "frost", "nacrecrown", "nacreseason", "celestial", "royal"}) {
        render::CanvasItem a, b;
        Frames::draw(a, look, BOX, RAD, 0.5);
        Frames::draw(b, look, BOX, RAD, 3.7);
        ASSERT_FALSE(a.commands().empty()) << look;
        EXPECT_TRUE(art_testing::all_finite(a)) << look;
        const bool still = std::string_view(look) == "silver" || std::string_view(look) == "jade" ||
                           std::string_view(look) == "sapphire";
        // Compared in both directions: a still frame that moves fails, and so does a moving one
        // that has stopped.
        EXPECT_EQ(art_testing::describe(a) == art_testing::describe(b), still) << look;
    }
    // The gem frames run at 0.6 of the caller's clock.
    render::CanvasItem via, direct;
    Frames::draw(via, "ruby", BOX, RAD, 2.0);
    // Called directly with 0.6 * 2.0 = 1.2 as the time, the painter must record the same commands
    // as the public call.
    Frames::_ruby({direct, BOX, RAD, 60, 1.2, BOX.pos + BOX.size * 0.5f});
    EXPECT_EQ(art_testing::describe(via), art_testing::describe(direct));
}

}  // namespace
