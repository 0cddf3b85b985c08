/*
 * Checks how canvas items become draw batches: which neighbours merge, where clips cut the run,
 * and which items get their triangles rebuilt. Scene ties an item tree to one batcher and supplies
 * two hooks, one saying whether a material counts as plain and one whether a texture can be drawn.
 * Each build collects the tree into ordered operations and hands them to the batcher, which keeps
 * meshes between builds, so the later counts in a test depend on the builds before them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/batcher.h"

namespace {

using render::Batch;
using render::CanvasItem;

const render::Texture& tex_a() {
    // The static local gives each caller the same texture, so comparing with tex_a() works across
    // scenes. 2 x 2 pixels of four bytes make the 16.
    static const render::Texture t = render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 255));
    return t;
}
const render::Texture& tex_b() {
    static const render::Texture t = render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 128));
    return t;
}

void plain_rect(CanvasItem& ci) {
    ci.draw_rect({{0, 0}, {4, 4}}, render::WHITE);
}
void rect_a(CanvasItem& ci) {
    ci.draw_texture_rect(tex_a(), {{0, 0}, {4, 4}});
}
void rect_b(CanvasItem& ci) {
    ci.draw_texture_rect(tex_b(), {{0, 0}, {4, 4}});
}
void tiled_a(CanvasItem& ci) {
    ci.draw_texture_rect(tex_a(), {{0, 0}, {4, 4}}, render::WHITE, true);
}

struct Scene {
    CanvasItem root{"root"};
    render::Batcher batcher;
    bool drawable_b = true;
    // The first hook reads m->shader, so a material used here must have one. The second captures
    // this: it sees later changes to drawable_b, but would point at the old object if a Scene were
    // moved.
    render::Batcher::Hooks hooks{[](const render::Material* m) { return m->shader->name() == "plain"; },
                                 [this](const render::Texture& t) { return !(t == tex_b()) || drawable_b; }};

    // The item belongs to the root, and the reference stays usable after further calls to add.
    CanvasItem& add(void (*draw)(CanvasItem&), std::shared_ptr<render::Material> mat = nullptr) {
        CanvasItem& it = root.add_child();
        it.set_draw(draw);
        it.material = std::move(mat);
        return it;
    }
    // The batches belong to the batcher, so the reference must not outlive the Scene.
    const std::vector<Batch>& build() {
        batcher.build(render::collect(root, {}), hooks);
        return batcher.batches();
    }
};

// Two calls with one name give two different materials, so cases about sharing must reuse a single
// pointer.
std::shared_ptr<render::Material> material(const char* shader) {
    auto m = std::make_shared<render::Material>();
    m->shader = render::Shader::from_source(shader, "");
    return m;
}

TEST(Batcher, MergesAsFarAsTheDrawingOrderAllows) {
    const auto glow = material("glow");
    const auto broken_is_plain = material("plain");
    struct Case {
        const char* name;
        std::vector<void (*)(CanvasItem&)> items;
        std::vector<std::shared_ptr<render::Material>> mats;
        size_t batches;
    };
    // Draws may not overtake each other, so only neighbours merge. A, B, A, B stays at 4 because
    // joining the two As would carry one past a B, while untextured draws fit into a textured
    // batch and leave 1.
    const Case cases[] = {
        {"untextured and one texture interleave freely", {plain_rect, rect_a, plain_rect, rect_a}, {}, 1},
        {"two textures alternating", {rect_a, rect_b, rect_a, rect_b}, {}, 4},
        {"stretched and tiled use different samplers", {rect_a, tiled_a}, {}, 2},
        {"one material shared by neighbours", {rect_a, rect_a, plain_rect}, {glow, glow, nullptr}, 2},
        {"a material between plain draws", {rect_a, rect_a, rect_a}, {nullptr, glow, nullptr}, 3},
        {"a shader that fell back to plain batches as plain",
         {rect_a, rect_a},
         {nullptr, broken_is_plain},
         1},
        {"a material draw changes texture", {rect_a, rect_b}, {glow, glow}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // mats may be shorter than items; the items past its end get no material.
        for (size_t i = 0; i < c.items.size(); ++i)
            s.add(c.items[i], i < c.mats.size() ? c.mats[i] : nullptr);
        const auto& b = s.build();
        EXPECT_EQ(b.size(), c.batches);
        // A quad is two triangles, 6 indices, so the four items of the first case must total 24
        // however they are split.
        uint32_t indices = 0;
        for (const Batch& x : b) indices += x.count;
        EXPECT_EQ(indices, 6 * c.items.size()) << "every quad drawn exactly once";
    }
}

TEST(Batcher, ClipsSplitBatchesAndCarryTheirShapes) {
    Scene s;
    s.add(rect_a);
    CanvasItem& clip = s.root.add_child();
    clip.clip = render::Clip::POLYGON;
    // The corner (2, 1) dents the shape. Five corners make 5 - 2 = 3 triangles, hence the 9
    // indices expected below.
    clip.clip_polygon = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    clip.add_child().set_draw(rect_a);
    s.add(rect_a);
    const auto& b = s.build();
    // Draw, push, draw, pop, draw: the three draws share a texture, yet the clip keeps them apart.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1].kind, Batch::CLIP_PUSH);
    EXPECT_EQ(b[1].count, 9u) << "the concave clip shape, triangulated";
    EXPECT_EQ(b[2].kind, Batch::DRAW);
    EXPECT_EQ(b[3].kind, Batch::CLIP_POP);
    EXPECT_EQ(b[3].count, b[1].count);
    EXPECT_EQ(b[4].kind, Batch::DRAW);
}

TEST(Batcher, SkipsTexturesThatCannotBeDrawn) {
    Scene s;
    s.drawable_b = false;
    s.add(rect_b);
    s.add(rect_a);
    const auto& b = s.build();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].count, 6u);
    EXPECT_TRUE(b[0].texture == tex_a());
}

TEST(Batcher, RebuildsOnlyItemsThatRecordedAnewOrChangedScale) {
    Scene s;
    CanvasItem& a = s.add(plain_rect);
    CanvasItem& b = s.add(plain_rect);
    s.build();
    EXPECT_EQ(s.batcher.meshes_built(), 2);
    // meshes_built counts the latest build alone. A move reuses the kept mesh and shifts it on
    // output, so the corner at 0 comes out at 30.
    a.transform = render::Transform2D::translation({30, 0});
    s.build();
    EXPECT_EQ(s.batcher.meshes_built(), 0);
    EXPECT_EQ(s.batcher.vertices()[0].x, 30);
    b.queue_redraw();
    s.build();
    EXPECT_EQ(s.batcher.meshes_built(), 1);
    // A zoom changes how wide the anti-aliased fringes must be in local units.
    a.transform = render::Transform2D::scaling({3, 3});
    s.build();
    EXPECT_EQ(s.batcher.meshes_built(), 1);
}

// An item that records again must batch exactly as a new batcher would build it, however many
// recordings came between two frames.
TEST(Batcher, ARedrawnItemBatchesAsIfBuiltAfresh) {
    struct Look {
        float x = 0;
        render::Color tint = render::WHITE;
    };
    // The callback reads the look through its pointer while recording, so a new look has no effect
    // until a redraw is queued. The last rectangle uses another texture, so a single item spans
    // more than one batch.
    auto drawing = [](const Look* look) {
        return [look](CanvasItem& ci) {
            ci.draw_rect({{0, 0}, {4, 4}}, look->tint);
            ci.draw_texture_rect(tex_a(), {{look->x, 0}, {4, 4}});
            ci.draw_line({0, 0}, {8, 3}, render::WHITE, 2);
            ci.draw_texture_rect(tex_b(), {{0, 5}, {4, 4}});
        };
    };
    Scene s;
    Look look;
    CanvasItem& item = s.root.add_child();
    item.set_draw(drawing(&look));
    s.build();
    struct Step {
        const char* name;
        Look next;
        bool recorded_between = false;  // the item recorded its next look once already, without a frame
    };
    const Step steps[] = {
        {"the same again", {}},
        {"a rect moved", {3, render::WHITE}},
        {"a tint changed", {3, {1, 0, 0, 1}}},
        {"two recordings between frames", {1, {0, 1, 0, 1}}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Leaves the item two recordings ahead of the mesh the batcher holds, so reuse that
        // assumes a single step between frames would show up here.
        if (step.recorded_between) {
            look = step.next;
            item.queue_redraw();
            item.update();
        }
        look = step.next;
        item.queue_redraw();
        s.build();
        Scene fresh;
        Look same = look;
        fresh.root.add_child().set_draw(drawing(&same));
        fresh.build();
        const auto &got = s.batcher.vertices(), &want = fresh.batcher.vertices();
        ASSERT_EQ(got.size(), want.size());
        // Comparing bytes demands identical vertices, where a float tolerance would let small
        // leftovers of the old mesh pass.
        EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(render::Vertex)), 0);
        EXPECT_EQ(s.batcher.indices(), fresh.batcher.indices());
        EXPECT_EQ(s.batcher.batches().size(), fresh.batcher.batches().size());
    }
}

}  // namespace
