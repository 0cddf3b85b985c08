/*
 * Checks the shared drawing kit at three levels: plain calculations (light, hash, rays, outlines),
 * generated textures, and the commands that the drawing calls leave in a canvas item. Expected
 * values are worked out by hand from simple boxes and directions, so a changed constant in the kit
 * shows up as a changed number here. The kit keeps its textures and looked-up pictures between
 * calls, misses included. The picture tests therefore count lookups through a fake picture source,
 * and the release tests check what is forgotten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/shine.h"
#include "commands.h"
#include "fake_pictures.h"

namespace {

using art::Color;
using art::Vec2;
using art_testing::all_of;
using art_testing::near;

TEST(Light, LitMovesTowardWhiteOrTheWarmDarkAndKeepsAlpha) {
    const Color c{0.5f, 0.4f, 0.2f, 0.6f};
    struct Case {
        double f;
        Color want;
    };
    // A positive f goes that share of the way to white: 0.5 takes red from 0.5 to 0.75. Past 1 it
    // is held at white. At -1 the channels are scaled by 0.18, 0.14 and 0.12, so blue loses the
    // most and the dark stays warm.
    const Case cases[] = {{0, c},
                          {1, {1, 1, 1, 0.6f}},
                          {2, {1, 1, 1, 0.6f}},
                          {-1, {0.18f * 0.5f, 0.14f * 0.4f, 0.12f * 0.2f, 0.6f}},
                          {0.5, {0.75f, 0.7f, 0.6f, 0.6f}}};
    for (const Case& k : cases) {
        const Color got = Shine::lit(c, k.f);
        EXPECT_NEAR(got.r, k.want.r, 1e-6) << k.f;
        EXPECT_NEAR(got.g, k.want.g, 1e-6) << k.f;
        EXPECT_NEAR(got.b, k.want.b, 1e-6) << k.f;
        EXPECT_EQ(got.a, k.want.a) << k.f;
    }
}

TEST(Light, TwinkleIsZeroWhileItsSineIsNegativeAndOneOnlyAtThePeak) {
    for (int i = 0; i < 7; ++i)
        for (double t = 0; t < 20; t += 0.01) {
            const double s = std::sin(t * (1.3 + 0.17 * i) + 2.1 * i);
            const double tw = Shine::twinkle(t, i);
            if (s < 0) {
                ASSERT_EQ(tw, 0.0);
            }
            ASSERT_LE(tw, 1.0);
            // The twinkle is narrower than its sine: to come within 0.001 of full, the sine must
            // be within 0.0001 of its peak.
            if (tw > 0.999) {
                ASSERT_GT(s, 0.9999);
            }
        }
}

TEST(Light, TheHashLiesInZeroToOneAndRepeats) {
    // Negative indices are included because a C++ remainder keeps the sign of its dividend, which
    // could push a hash below zero.
    for (int i = -50; i < 500; ++i)
        for (int salt = 0; salt < 5; ++salt) {
            const double v = Shine::h(i, salt);
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
            ASSERT_EQ(v, Shine::h(i, salt));
        }
    EXPECT_NE(Shine::h(1, 5), Shine::h(1, 6));
}

TEST(Glow, SmallOrFaintGlowsDrawNothing) {
    struct Case {
        double r;
        float alpha;
        size_t commands;
    };
    // The cases sit in pairs around the two limits: a radius of 0.5 is still refused and 0.51
    // drawn, an alpha of 0.003 refused and 0.004 drawn.
    const Case cases[] = {{0.5, 1.0f, 0}, {0.51, 1.0f, 1}, {10, 0.003f, 0}, {10, 0.004f, 1}};
    for (const Case& k : cases) {
        render::CanvasItem ci;
        Shine::glow(ci, {0, 0}, k.r, {1, 1, 1, k.alpha});
        EXPECT_EQ(ci.commands().size(), k.commands) << k.r << " " << k.alpha;
    }
    render::CanvasItem ci;
    Shine::glow(ci, {10, 20}, 8, {1, 0, 0, 1});
    const auto rect = all_of<render::TextureRectCmd>(ci).at(0);
    EXPECT_EQ(rect.rect, (render::Rect2{{2, 12}, {16, 16}})) << "the square of half-side r";
}

TEST(Glow, TheTextureIsBrightAtTheCoreAndEmptyAtTheInscribedCircle) {
    const auto px = Shine::build_glow();
    // Pixels are stored row by row with four bytes each, and byte 3 is the alpha.
    auto alpha_at = [&](int x, int y) { return px[(static_cast<size_t>(y) * Shine::GLOW_SIDE + x) * 4 + 3]; };
    EXPECT_GE(alpha_at(48, 48), 240);
    EXPECT_EQ(alpha_at(0, 48), 0);
    EXPECT_EQ(alpha_at(95, 95), 0);
    EXPECT_GT(alpha_at(48, 30), alpha_at(48, 15)) << "falls off outward";
}

TEST(Spark, TheSparkleHasAWarmCoreAndLongerRaysOnTheAxesThanTheDiagonals) {
    const auto px = Shine::build_spark();
    auto at = [&](int x, int y, int c) {
        return px[(static_cast<size_t>(y) * Shine::SPARK_SIDE + x) * 4 + c];
    };
    EXPECT_EQ(at(64, 64, 3), 255);
    EXPECT_EQ(at(64, 64, 2), 255) << "full intensity turns the warm tint white";
    EXPECT_GT(at(64 + 40, 64, 3), 30) << "a long ray along x";
    EXPECT_GT(at(64, 64 - 40, 3), 30) << "and along y";
    // This point is 28 * sqrt(2), about 39.6, from the centre. That is nearly the distance of the
    // axis points at 40, so the difference in alpha comes from direction and not from reach.
    EXPECT_LT(at(64 + 28, 64 + 28, 3), 5) << "past the short diagonal rays' reach";
    EXPECT_EQ(at(2, 2, 3), 0);
    EXPECT_LT(at(64 + 40, 64, 2), 255) << "dim parts stay warm";

    render::CanvasItem ci;
    Shine::spark(ci, {0, 0}, 0.3, {1, 1, 1, 1});
    Shine::spark(ci, {0, 0}, 5, {1, 1, 1, 0.01f});
    EXPECT_TRUE(ci.commands().empty());
    Shine::spark(ci, {0, 0}, 5, {1, 1, 1, 0.5f});
    EXPECT_EQ(all_of<render::TextureRectCmd>(ci).at(0).texture, Shine::spark_tex());
}

TEST(Mesh, UsedUpCornerRadiusLeavesASharpRectangle) {
    const render::Rect2 box{{0, 0}, {100, 60}};
    // An offset of -12 uses up the radius of 10, so the corner radius stops at 0 instead of
    // turning negative. Six steps still give 7 points per corner, 28 in all, and the 7 of a corner
    // coincide. Callers can thus pair outlines of different offsets point by point.
    const auto pts = Shine::rrect(box, 10, -12, 6);
    ASSERT_EQ(pts.size(), 28u);
    for (int k = 0; k < 4; ++k)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(pts[k * 7 + j], pts[k * 7]) << k << " " << j;
    EXPECT_NEAR(pts[0].x, 12, 1e-4);
    EXPECT_NEAR(pts[0].y, 12, 1e-4);

    // The top-left arc keeps its centre at (10, 10) and grows to radius 12, so it runs from (-2,
    // 10) at index 0 to (10, -2) at index 4.
    const auto round = Shine::rrect(box, 10, 2, 4);
    EXPECT_NEAR(round[0].x, -2, 1e-4) << "starts at the left end of the top-left arc";
    EXPECT_NEAR(round[0].y, 10, 1e-4);
    EXPECT_NEAR(round[4].y, -2, 1e-4) << "its top end";
    const auto& n = Shine::rnormals(4);
    EXPECT_EQ(&n, &Shine::rnormals(4)) << "computed once";
    EXPECT_NEAR(n[0].x, -1, 1e-6);
    EXPECT_NEAR(n[4].y, -1, 1e-6);
}

TEST(Rays, RayToARoundedBoxOnAnAxisAndADiagonal) {
    const render::Rect2 box{{-50, -50}, {100, 100}};
    const double d = std::sqrt(0.5);
    struct Case {
        Vec2 dir;
        double want;
    };
    // Along an axis the ray leaves through a flat side at 50. On the diagonal it passes the corner
    // arc's centre at (40, 40), 56.57 away, and then the radius of 10, which makes 66.57.
    const Case cases[] = {{{1, 0}, 50},
                          {{0, -1}, 50},
                          {{art::f(d), art::f(d)}, 40 * std::sqrt(2.0) + 10},
                          {{art::f(-d), art::f(-d)}, 66.5685}};
    for (const Case& k : cases) EXPECT_NEAR(Shine::ray_rrect(box, 10, 0, k.dir), k.want, 1e-3);
    EXPECT_NEAR(Shine::ray_rrect(box, 10, 5, {1, 0}), 55, 1e-4) << "the offset grows the box";
}

TEST(Rays, RayToAPolygonFindsTheNearestEdgeOrNone) {
    const std::vector<Vec2> square = {{10, -5}, {20, -5}, {20, 5}, {10, 5}};
    // Both the edge at x = 10 and the one at x = 20 are crossed, and the nearer one counts. A
    // result of 0 stands for no hit.
    EXPECT_NEAR(Shine::ray_poly(square, {0, 0}, {1, 0}), 10, 1e-6);
    EXPECT_EQ(Shine::ray_poly(square, {0, 0}, {-1, 0}), 0.0) << "the polygon lies behind the ray";
    EXPECT_EQ(Shine::ray_poly(square, {0, 0}, {0, 1}), 0.0);
}

TEST(Plates, AnOuterEdgeTooNearTheBoxStaysFourPercentOfItsWidthOutside) {
    render::CanvasItem ci;
    const render::Rect2 box{{-50, -50}, {100, 100}};
    // Two positions across the plate, inner and outer, make a single ring of quads. The outer
    // radius asked for below is 1, far inside the box, so the plate falls back on the inner edge
    // plus 4% of the width of 100, which is 4.
    const std::vector<double> us = {0, 1};
    const Shine::PlateOutline out = Shine::plate(
        ci, box, 10, 2, [](double) { return 1.0; }, us,
        [](double, Vec2, double, int) {
            return Color{1, 1, 1, 1};
        });
    ASSERT_EQ(out.points.size(), 120u);
    for (size_t i = 0; i < out.points.size(); ++i) {
        const double a = art::TAU * i / 120 - art::PI;
        const double inner = Shine::ray_rrect(box, 10, 2, art::dir(a));
        EXPECT_NEAR(out.points[i].length(), inner + 4, 1e-3) << i;
        EXPECT_NEAR(out.normals[i].length(), 1, 1e-5);
        EXPECT_GT(render::dot(out.normals[i], out.points[i]), 0) << "normals point outward";
    }
    EXPECT_EQ(all_of<render::TrianglesCmd>(ci).size(), 1u) << "one triangle list";
    // 120 quads around the ring, two triangles each, three indices per triangle. The last quad
    // joins back to the first points.
    EXPECT_EQ(all_of<render::TrianglesCmd>(ci)[0].indices.size(), 120u * 6);

    // Angle 0 looks along +x: the half-width 50, the offset 2 and the margin 4 put the edge at 56.
    const auto [p, n] = Shine::on_outline(out, {0, 0}, 0.0);
    EXPECT_NEAR(p.x, 56, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    EXPECT_NEAR(n.x, 1, 1e-3);
}

TEST(Plates, ExtraAnglesPutVerticesExactlyOnCorners) {
    render::CanvasItem ci;
    const std::vector<double> us = {0, 1}, extra = {0.01, 3 * art::PI};
    const auto out = Shine::plate(
        ci, {{-50, -50}, {100, 100}}, 10, 0, [](double) { return 80.0; }, us,
        [](double, Vec2, double, int) {
            return Color{1, 1, 1, 1};
        },
        extra, 8);
    // Eight regular angles plus the two extra ones. The angle 3 pi lies outside one turn and still
    // gets its vertex.
    ASSERT_EQ(out.points.size(), 10u);
    const bool on_extra = std::any_of(out.points.begin(), out.points.end(),
                                      [](Vec2 p) { return std::fabs(art::angle_of(p) - 0.01) < 1e-5; });
    EXPECT_TRUE(on_extra);
}

TEST(Bands, ABandIsOneTriangleListBetweenItsRowsWithSmoothedEdges) {
    render::CanvasItem ci;
    const auto rows = Shine::metal_rows({0.8f, 0.6f, 0.3f, 1});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NEAR(rows[0].colour.r, 0.8 * 0.65, 1e-6);
    EXPECT_NEAR(rows[4].colour.r, 0.8 * 0.55, 1e-6);
    Shine::band(ci, {{0, 0}, {100, 100}}, 12, 0, 10, rows, 0.0, {1, 1, 1, 0.8f});
    const auto tris = all_of<render::TrianglesCmd>(ci);
    ASSERT_EQ(tris.size(), 1u);
    // Each of the 5 rows is an outline of 4 corners with 7 points. The 4 gaps between rows hold 28
    // quads of 6 indices, 672 in all.
    EXPECT_EQ(tris[0].points.size(), 5u * 28);
    EXPECT_EQ(tris[0].indices.size(), 4u * 28 * 6);
    EXPECT_EQ(all_of<render::PolylineCmd>(ci).size(), 2u) << "the first and the last row";
}

TEST(Pictures, AMissingPictureAskedTwiceIsLookedUpOnce) {
    art_testing::WithPictures with;
    EXPECT_EQ(Shine::pic("assets/auras/none.webp"), nullptr);
    EXPECT_EQ(Shine::pic("assets/auras/none.webp"), nullptr);
    // The second request is answered from the remembered miss, and a picture that does not exist
    // is never loaded.
    EXPECT_EQ(with.pictures.exists_calls, 1);
    EXPECT_EQ(with.pictures.load_calls, 0);

    with.pictures.add("assets/auras/ring.webp");
    const render::Texture* found = Shine::pic("assets/auras/ring.webp");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width(), 4);
    EXPECT_EQ(Shine::pic("assets/auras/ring.webp"), found);
    EXPECT_EQ(with.pictures.load_calls, 1);
}

TEST(Pictures, ReleaseForgetsTheMissesSoThatNewArtShows) {
    art_testing::WithPictures with;
    EXPECT_EQ(Shine::pic("assets/pockets/shock.webp"), nullptr);
    with.pictures.add("assets/pockets/shock.webp");
    EXPECT_EQ(Shine::pic("assets/pockets/shock.webp"), nullptr) << "the miss is remembered";
    Shine::release_pics();
    EXPECT_NE(Shine::pic("assets/pockets/shock.webp"), nullptr)
        << "a content pack's picture shows after release";
}

TEST(Pictures, ASpriteIsOneTurnedQuadAndNothingWithoutItsTexture) {
    render::CanvasItem ci;
    Shine::sprite(ci, nullptr, {0, 0}, 0, 10, 10);
    const render::Texture tex = render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 255));
    Shine::sprite(ci, &tex, {0, 0}, 0, 10, 10, {1, 1, 1, 0.003f});
    EXPECT_TRUE(ci.commands().empty());
    // A quarter turn sends the half-width 10 along +y and the half-height 5 along -x, so the first
    // corner is (100 + 5, 50 - 10).
    Shine::sprite(ci, &tex, {100, 50}, art::PI / 2, 20, 10);
    const auto quad = all_of<render::QuadCmd>(ci).at(0);
    EXPECT_NEAR(quad.points[0].x, 105, 1e-4) << "p - ax - ay with ax along +y and ay along -x";
    EXPECT_NEAR(quad.points[0].y, 40, 1e-4);
    EXPECT_EQ(quad.uvs[2], (Vec2{1, 1}));
}

TEST(Shine, ReleaseRebuildsTheSameTextures) {
    // Copies are taken so that the old pixels can still be read after release. The rebuilt glow
    // has equal pixels yet compares unequal, so texture equality goes by identity and not by
    // content.
    const render::Texture glow = Shine::glow_tex(), spark = Shine::spark_tex();
    Shine::release();
    EXPECT_NE(Shine::glow_tex(), glow);
    EXPECT_EQ(Shine::glow_tex().pixels(), glow.pixels());
    EXPECT_EQ(Shine::spark_tex().pixels(), spark.pixels());
}

}  // namespace
