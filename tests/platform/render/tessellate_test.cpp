#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/render/canvas_item.h"
#include "platform/render/tessellate.h"

namespace {

using render::CanvasItem;
using render::Color;
using render::Vec2;

float area(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += double(render::cross(p[i], p[(i + 1) % p.size()]));
    return float(std::fabs(a) / 2);
}

TEST(Triangulate, CoversConcavePolygonsOfEitherWindingExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> pts;
    };
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 3.14159265f / 5, r = i % 2 ? 40.0f : 100.0f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    std::vector<Vec2> star_cw(star.rbegin(), star.rend());
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"L", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}},
        {"comb",
         {{0, 0},
          {50, 0},
          {50, 40},
          {40, 40},
          {40, 10},
          {30, 10},
          {30, 40},
          {20, 40},
          {20, 10},
          {10, 10},
          {10, 40},
          {0, 40}}},
        {"star", star},
        {"star clockwise", star_cw},
        {"collinear points", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto idx = render::triangulate(c.pts);
        ASSERT_EQ(idx.size(), (c.pts.size() - 2) * 3);
        float sum = 0;
        for (size_t t = 0; t < idx.size(); t += 3) {
            for (int k = 0; k < 3; ++k) ASSERT_LT(idx[t + size_t(k)], c.pts.size());
            sum += area({c.pts[idx[t]], c.pts[idx[t + 1]], c.pts[idx[t + 2]]});
        }
        EXPECT_NEAR(sum, area(c.pts), 1e-3f * area(c.pts));
    }
    EXPECT_TRUE(render::triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(render::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty()) << "no area";
    EXPECT_TRUE(render::triangulate({{0, 0}, {NAN, 1}, {2, 0}}).empty());
}

TEST(RoundedRect, RadiusIsCappedAndZeroGivesCorners) {
    const render::Rect2 r{{10, 20}, {100, 40}};
    for (Vec2 p : render::rounded_rect(r, 0, 4)) {
        EXPECT_TRUE(p.x == 10 || p.x == 110);
        EXPECT_TRUE(p.y == 20 || p.y == 60);
    }
    const auto capped = render::rounded_rect(r, 500, 8);
    EXPECT_EQ(capped.size(), 36u);
    float min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    for (Vec2 p : capped) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    EXPECT_NEAR(min_x, 10, 1e-3);
    EXPECT_NEAR(max_x, 110, 1e-3);
    EXPECT_NEAR(min_y, 20, 1e-3);
    EXPECT_NEAR(max_y, 60, 1e-3);
}

render::Mesh build(const std::vector<render::DrawCommand>& cmds, float px = 1, bool repeat = false) {
    render::GlyphTextures glyphs;
    render::Mesh m;
    render::tessellate(cmds, px, glyphs, m, repeat);
    return m;
}

size_t triangles(const render::Mesh& m) {
    size_t n = 0;
    for (const auto& p : m.parts) n += p.indices.size() / 3;
    return n;
}

TEST(Tessellate, MalformedCommandsDrawNothing) {
    const render::Texture tex = render::Texture::from_pixels(1, 1, {255, 255, 255, 255});
    const std::vector<Vec2> tri{{0, 0}, {10, 0}, {0, 10}};
    render::StyleBox red;
    red.bg = {1, 0, 0, 1};
    struct Case {
        const char* name;
        render::DrawCommand cmd;
    };
    const Case cases[] = {
        {"polygon with two colours for three points", render::PolygonCmd{tri, {{}, {}}, {}, {}}},
        {"polygon with too few uvs", render::PolygonCmd{tri, {{}}, {{0, 0}}, tex}},
        {"polygon with a NaN point", render::PolygonCmd{{{0, 0}, {NAN, 0}, {0, 10}}, {{}}, {}, {}}},
        {"triangles with an index past the end", render::TrianglesCmd{tri, {{}}, {}, {0, 1, 3}, {}}},
        {"triangles with a negative index", render::TrianglesCmd{tri, {{}}, {}, {0, -1, 2}, {}}},
        {"triangles with a partial triangle", render::TrianglesCmd{tri, {{}}, {}, {0, 1}, {}}},
        {"texture rect without a texture", render::TextureRectCmd{{}, {{0, 0}, {10, 10}}, {}, {}, false}},
        {"style box of no width", render::StyleBoxCmd{red, {{0, 0}, {0, 10}}}},
        {"line with an infinite end", render::LineCmd{{0, 0}, {INFINITY, 0}, {}, 1, true}},
        {"polyline of one point", render::PolylineCmd{{{1, 1}}, {{}}, 2, true, false}},
        {"polyline with mismatched colours", render::PolylineCmd{tri, {{}, {}}, 2, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(triangles(build({c.cmd})), 0u) << c.name;
}

TEST(Tessellate, AntialiasedLinesFadeOverOnePixelAtTheTargetScale) {
    for (float px : {1.0f, 4.0f}) {
        SCOPED_TRACE(px);
        const render::Mesh m = build({render::LineCmd{{0, 0}, {100, 0}, {1, 0, 0, 1}, 4, true}}, px);
        ASSERT_EQ(m.parts.size(), 1u);
        float solid_y = 0, clear_y = 0;
        for (const render::Vertex& v : m.parts[0].vertices) {
            if (v.a == 1) solid_y = std::max(solid_y, std::fabs(v.y));
            if (v.a == 0) clear_y = std::max(clear_y, std::fabs(v.y));
        }
        EXPECT_NEAR(solid_y, 2 - 0.5f / px, 1e-4);
        EXPECT_NEAR(clear_y, 2 + 0.5f / px, 1e-4);
    }
    // Without anti-aliasing the edge is hard; a hairline keeps a pixel of width and fades.
    const render::Mesh hard = build({render::LineCmd{{0, 0}, {100, 0}, {1, 1, 1, 1}, 4, false}});
    for (const render::Vertex& v : hard.parts[0].vertices) EXPECT_EQ(v.a, 1);
    const render::Mesh hair = build({render::LineCmd{{0, 0}, {100, 0}, {1, 1, 1, 1}, 0.25f, true}});
    float peak = 0;
    for (const render::Vertex& v : hair.parts[0].vertices) peak = std::max(peak, v.a);
    EXPECT_NEAR(peak, 0.25f, 1e-6);
}

TEST(Tessellate, TexturedRectsTileCropAndShareParts) {
    const render::Texture tex = render::Texture::from_pixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 255));
    const render::Mesh m = build({
        render::TextureRectCmd{tex, {{0, 0}, {64, 16}}, {}, {}, true},
        render::TextureRectCmd{tex, {{0, 0}, {10, 10}}, {{4, 2}, {8, 4}}, {}, false},
        render::TextureRectCmd{tex, {{0, 0}, {10, 10}}, {}, {}, false},
    });
    ASSERT_EQ(m.parts.size(), 2u) << "the two stretched rects share one part";
    EXPECT_TRUE(m.parts[0].repeat);
    EXPECT_FLOAT_EQ(m.parts[0].vertices[2].u, 4);
    EXPECT_FLOAT_EQ(m.parts[0].vertices[2].v, 2);
    const auto& crop = m.parts[1].vertices;
    EXPECT_FLOAT_EQ(crop[0].u, 0.25f);
    EXPECT_FLOAT_EQ(crop[0].v, 0.25f);
    EXPECT_FLOAT_EQ(crop[2].u, 0.75f);
    EXPECT_FLOAT_EQ(crop[2].v, 0.75f);
    EXPECT_FLOAT_EQ(m.parts[1].vertices[6].u, 1);
}

TEST(Tessellate, ItemRepeatAppliesToTexturedShapesOnly) {
    const render::Texture tex = render::Texture::from_pixels(1, 1, {255, 255, 255, 255});
    const std::vector<Vec2> tri{{0, 0}, {10, 0}, {0, 10}};
    const std::vector<render::DrawCommand> cmds{
        render::PolygonCmd{tri, {{}}, {{0, 0}, {5, 0}, {0, 5}}, tex},
        render::PolygonCmd{tri, {{}}, {}, {}},
        render::TextureRectCmd{tex, {{0, 0}, {4, 4}}, {}, {}, false},
    };
    const render::Mesh m = build(cmds, 1, true);
    ASSERT_EQ(m.parts.size(), 3u);
    EXPECT_TRUE(m.parts[0].repeat);
    EXPECT_FALSE(m.parts[1].repeat) << "untextured";
    EXPECT_FALSE(m.parts[2].repeat) << "a stretched texture rect";
    EXPECT_FALSE(build(cmds).parts[0].repeat);
}

TEST(Tessellate, StyleBoxLayersShadowFillBorderAndFringe) {
    render::StyleBox box;
    box.bg = {0, 0, 1, 1};
    box.border = {1, 0, 0, 1};
    box.border_width = 3;
    box.corner_radius = 10;
    box.shadow = {0, 0, 0, 0.5f};
    box.shadow_size = 6;
    box.shadow_offset = {4, 4};
    const render::Mesh m = build({render::StyleBoxCmd{box, {{0, 0}, {100, 50}}}});
    ASSERT_EQ(m.parts.size(), 1u);
    float max_x = 0, border_min_x = 1e9;
    bool bg = false;
    for (const render::Vertex& v : m.parts[0].vertices) {
        max_x = std::max(max_x, v.x);
        if (v.r == 1 && v.a == 1) border_min_x = std::min(border_min_x, v.x);
        bg = bg || (v.b == 1 && v.a == 1);
    }
    EXPECT_TRUE(bg);
    EXPECT_NEAR(max_x, 100 + 4 + 6, 1e-3) << "the shadow reaches its size past the offset box";
    EXPECT_NEAR(border_min_x, 0, 1e-3);
}

TEST(Tessellate, TextBecomesGlyphQuadsAtTheTargetsPixelSize) {
    auto fonts = text::FontCollection::create();
    ASSERT_NE(fonts, nullptr);
    render::CanvasItem item;
    item.draw_text(fonts->font({"Noto Sans", 400}), {10, 50}, "H i", 20, {1, 1, 1, 1});
    const render::Mesh small = build(item.commands(), 1);
    ASSERT_EQ(small.parts.size(), 1u);
    EXPECT_EQ(small.parts[0].source, render::Source::GLYPHS);
    EXPECT_EQ(small.parts[0].indices.size(), 12u) << "two inked glyphs; the space draws nothing";
    EXPECT_EQ(small.fonts, fonts.get());
    // At twice the pixel density the glyphs are rasterised larger but cover the same area.
    const render::Mesh big = build(item.commands(), 2);
    const auto& a = small.parts[0].vertices;
    const auto& b = big.parts[0].vertices;
    EXPECT_NEAR(a[2].x - a[0].x, b[2].x - b[0].x, 1.0f);
    EXPECT_NEAR(a[2].y - a[0].y, b[2].y - b[0].y, 1.0f);
    EXPECT_GT(b[2].u - b[0].u, 1.5f * (a[2].u - a[0].u)) << "more texels for the same glyph";
    EXPECT_LT(a[0].y, 50) << "the H stands on the baseline";
}

TEST(Tessellate, SetTransformMovesTheCommandsAfterIt) {
    const render::Mesh m = build({
        render::PolygonCmd{{{0, 0}, {1, 0}, {0, 1}}, {{}}, {}, {}},
        render::TransformCmd{render::Transform2D::make({100, 50}, 0, {2, 2})},
        render::PolygonCmd{{{0, 0}, {1, 0}, {0, 1}}, {{}}, {}, {}},
    });
    ASSERT_EQ(m.parts[0].vertices.size(), 6u);
    EXPECT_EQ(m.parts[0].vertices[1].x, 1);
    EXPECT_EQ(m.parts[0].vertices[4].x, 102);
    EXPECT_EQ(m.parts[0].vertices[5].y, 52);
}

TEST(Tessellate, GlyphPagesHoldTheGlyphsTheirQuadsShow) {
    auto fonts = text::FontCollection::create();
    ASSERT_NE(fonts, nullptr);
    render::CanvasItem item;
    item.draw_text(fonts->font({"Noto Sans", 400}), {10, 50}, "Hello", 30, {1, 1, 1, 1});
    const render::Mesh m = build(item.commands(), 1);
    ASSERT_EQ(m.parts.size(), 1u);
    const render::MeshPart& p = m.parts[0];
    const std::vector<uint8_t>& texels = p.texture.pixels();
    const int side = p.texture.width();
    ASSERT_EQ(p.vertices.size(), 20u);
    for (size_t q = 0; q < p.vertices.size(); q += 4) {
        const int x0 = int(p.vertices[q].u * float(side)), y0 = int(p.vertices[q].v * float(side));
        const int x1 = int(p.vertices[q + 2].u * float(side)), y1 = int(p.vertices[q + 2].v * float(side));
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += texels[(size_t(y) * size_t(side) + size_t(x)) * 4 + 3] > 0;
        EXPECT_GT(ink, 0) << "glyph " << q / 4 << " has ink in its box";
    }
}

bool same_mesh(const render::Mesh& a, const render::Mesh& b) {
    if (a.parts.size() != b.parts.size()) return false;
    for (size_t i = 0; i < a.parts.size(); ++i) {
        const render::MeshPart &x = a.parts[i], &y = b.parts[i];
        if (!(x.texture == y.texture) || x.repeat != y.repeat || x.source != y.source ||
            x.indices != y.indices || x.vertices.size() != y.vertices.size() ||
            std::memcmp(x.vertices.data(), y.vertices.data(), x.vertices.size() * sizeof(render::Vertex)) !=
                0)
            return false;
    }
    return true;
}

// A list rebuilt from the one before must come out exactly as if built afresh, whatever changed.
TEST(Tessellate, ReusingThePreviousMeshGivesTheFreshOneBitForBit) {
    auto fonts = text::FontCollection::create();
    ASSERT_NE(fonts, nullptr);
    const text::Font sans = fonts->font({"Noto Sans", 400});
    const render::Texture a = render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 255));
    const render::Texture b = render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 9));
    std::vector<Vec2> blob;
    for (int i = 0; i < 12; ++i)
        blob.push_back({50 + 30 * std::cos(float(i) * 0.52f),
                        50 + (i % 2 ? 20.0f : 30.0f) * std::sin(float(i) * 0.52f)});
    std::vector<Vec2> star = blob;
    star.push_back({50, 40});
    render::StyleBox card;
    card.bg = {0.1f, 0.3f, 0.2f, 1};
    card.border = {1, 0.8f, 0.3f, 1};
    card.border_width = 2;
    card.corner_radius = 12;
    card.shadow = {0, 0, 0, 0.4f};
    card.shadow_size = 5;

    struct Ctx {
        const text::Font& font;
        const render::Texture &a, &b;
        std::vector<Vec2> blob;
        const render::StyleBox& card;
        Color ink;
        render::Texture picture;
        float turn = 0;
        bool drop_line = false;
    };
    auto draw = [](CanvasItem& ci, const Ctx& c) {
        ci.draw_style_box(c.card, {{10, 10}, {200, 120}});
        ci.draw_colored_polygon(c.blob, {0.9f, 0.2f, 0.2f, 1});
        if (!c.drop_line) ci.draw_line({0, 0}, {100, 60}, c.ink, 3);
        ci.draw_polyline({{0, 90}, {40, 80}, {90, 95}}, {0.5f, 0.5f, 1, 1}, 2);
        ci.draw_texture_rect(c.picture, {{20, 20}, {40, 40}});
        ci.draw_text(c.font, {20, 100}, "Queen covered", 24, c.ink);
        ci.draw_set_transform(render::Transform2D::make({80, 40}, c.turn, {1.5f, 1.5f}));
        ci.draw_texture_rect(c.a, {{0, 0}, {10, 10}});
        ci.draw_arc({0, 0}, 20, 0, 3, 24, c.ink, 2);
        ci.draw_text(c.font, {0, 30}, "3 to go", 18, c.ink);
    };
    struct Case {
        const char* name;
        Ctx before, after;
        float px_before = 1, px_after = 1;
    };
    const Ctx base{sans, a, b, blob, card, {1, 1, 1, 1}, a};
    auto with = [&](auto change) {
        Ctx c = base;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"nothing changed", base, base},
        {"a colour changed in the middle", base, with([](Ctx& c) {
             c.ink = {1, 0, 0, 1};
         })},
        {"a picture changed its texture", base, with([&](Ctx& c) { c.picture = b; })},
        {"a line dropped, moving the rest", base, with([](Ctx& c) { c.drop_line = true; })},
        {"an outline gained points before a repeated one", base, with([&](Ctx& c) { c.blob = star; })},
        {"the transform before equal commands turned", base, with([](Ctx& c) { c.turn = 0.3f; })},
        {"built before at another pixel size", base, base, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasItem before, after;
        draw(before, c.before);
        draw(after, c.after);
        render::GlyphTextures glyphs;
        render::Mesh previous, reused, fresh;
        render::tessellate(before.commands(), c.px_before, glyphs, previous);
        render::tessellate(after.commands(), c.px_after, glyphs, reused, false,
                           {&before.commands(), &previous});
        render::tessellate(after.commands(), c.px_after, glyphs, fresh);
        EXPECT_TRUE(same_mesh(reused, fresh));
        EXPECT_EQ(reused.marks.size(), after.commands().size() + 1) << "the mesh can serve the next list too";
    }
}

}  // namespace
