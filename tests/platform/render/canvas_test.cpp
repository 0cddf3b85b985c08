/*
 * Tests the canvas item tree, its collection into ordered draw operations, and the renderer that
 * writes those operations out as text. Items keep the commands their callback recorded until a
 * redraw is queued. collect runs the callbacks that are due and composes transforms, modulates and
 * clips on the way down, so several tests need nothing else to drive the code. The later ones
 * render scenes with off-screen targets, look for each kind of draw command in the demo canvas,
 * and feed bad input to textures and colours.
 */
#include <gtest/gtest.h>

#include <set>

#include "carrom/demo_canvas.h"
#include "platform/render/frame.h"
#include "platform/render/recording_renderer.h"

namespace {

using render::CanvasItem;
using render::Color;
using render::DrawOp;

TEST(CanvasItem, KeepsItsRecordingUntilAskedToRedraw) {
    CanvasItem item("a");
    int calls = 0;
    float width = 2;
    // Captures by reference, so width is read when the callback runs; the recorded command holds
    // the number it had then.
    item.set_draw([&](CanvasItem& ci) {
        ++calls;
        ci.draw_line({0, 0}, {10, 0}, render::WHITE, width);
    });
    // The first collect records, and the other two reuse its commands.
    for (int frame = 0; frame < 3; ++frame) render::collect(item, {});
    EXPECT_EQ(calls, 1);
    const uint64_t v = item.content_version();
    width = 5;
    render::collect(item, {});
    EXPECT_EQ(std::get<render::LineCmd>(item.commands()[0]).width, 2) << "state changes alone do not redraw";
    item.queue_redraw();
    render::collect(item, {});
    EXPECT_EQ(calls, 2);
    // A new recording replaces the old commands and does not append to them.
    EXPECT_EQ(item.commands().size(), 1u);
    EXPECT_EQ(std::get<render::LineCmd>(item.commands()[0]).width, 5);
    EXPECT_NE(item.content_version(), v);
}

TEST(CanvasItem, HiddenSubtreesAreSkippedWithoutRunningTheirCallbacks) {
    CanvasItem root("root");
    CanvasItem& hidden = root.add_child("hidden");
    CanvasItem& inner = hidden.add_child("inner");
    int calls = 0;
    inner.set_draw([&](CanvasItem& ci) {
        ++calls;
        ci.draw_rect({{0, 0}, {1, 1}}, render::WHITE);
    });
    // Hiding the parent is enough: inner stays visible itself but is not reached, so its first
    // recording waits until the parent is shown.
    hidden.visible = false;
    EXPECT_TRUE(render::collect(root, {}).empty());
    EXPECT_EQ(calls, 0);
    hidden.visible = true;
    // All three items are now visible, but only inner has commands, hence one operation.
    EXPECT_EQ(render::collect(root, {}).size(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST(CanvasItem, ReparentingMovesTheChild) {
    CanvasItem a("a"), b("b");
    CanvasItem& c = a.add_child("c");
    // remove_child hands the item over and add_child takes it. The item keeps its address, so the
    // reference c stays good.
    b.add_child(a.remove_child(c));
    EXPECT_TRUE(a.children().empty());
    ASSERT_EQ(b.children().size(), 1u);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(a.remove_child(c), nullptr) << "not a's child any more";
    b.transform = render::Transform2D::translation({10, 0});
    c.transform = render::Transform2D::scaling({2, 2});
    // The child's own transform comes first: (1, 1) scales to (2, 2), then the parent's shift
    // makes it (12, 2).
    EXPECT_EQ(c.global_transform().xform({1, 1}), (render::Vec2{12, 2}));
}

// Fixture: a parent with children at several z levels, a rect clip holding a polygon clip,
// transforms and modulates that compose.
struct Tree {
    CanvasItem root{"root"};
    // The children are added out of drawing order, top first and below second, so the expected
    // order cannot come from insertion alone. The clip item has no callback and therefore shows up
    // only as a push and a pop.
    Tree() {
        auto rect = [](CanvasItem& ci) { ci.draw_rect({{0, 0}, {1, 1}}, render::WHITE); };
        root.set_draw(rect);
        root.modulate = {1, 1, 1, 0.5f};
        root.transform = render::Transform2D::translation({100, 0});
        CanvasItem& top = root.add_child("top");
        top.z_index = 2;
        top.set_draw(rect);
        CanvasItem& below = root.add_child("below");
        below.z_index = -1;
        below.set_draw(rect);
        CanvasItem& clip = root.add_child("clip");
        clip.transform = render::Transform2D::scaling({2, 2});
        clip.modulate = {1, 0, 1, 1};
        clip.clip = render::Clip::RECT;
        clip.clip_rect = {{0, 0}, {10, 10}};
        CanvasItem& poly = clip.add_child("poly");
        poly.clip = render::Clip::POLYGON;
        poly.clip_polygon = {{0, 0}, {5, 0}, {0, 5}};
        poly.set_draw(rect);
    }
};

TEST(Collect, OrdersByZKeepsClipsNestedAndComposes) {
    Tree t;
    const auto ops = render::collect(t.root, {});
    std::vector<std::string> order;
    for (const DrawOp& op : ops)
        order.push_back(std::string(op.kind == DrawOp::DRAW        ? ""
                                    : op.kind == DrawOp::CLIP_PUSH ? "+"
                                                                   : "-") +
                        op.item->name());
    // A z of -1 puts below ahead of even its parent, and 2 puts top last. Each clip closes after
    // everything it holds, with the inner pair inside the outer one.
    EXPECT_EQ(order,
              (std::vector<std::string>{"below", "root", "+clip", "+poly", "poly", "-poly", "-clip", "top"}));
    const DrawOp& poly = ops[4];
    // Modulates multiply component by component down the tree: the root's alpha of 0.5 meets the
    // clip item's green of 0, and both survive.
    EXPECT_EQ(poly.modulate, (Color{1, 0, 1, 0.5f}));
    // The clip item doubles x = 1 to 2, then the root adds 100.
    EXPECT_EQ(poly.xform.xform({1, 1}).x, 102);
    // Clip shapes arrive in target coordinates.
    EXPECT_EQ(ops[2].clip[2].x, 120);
    EXPECT_EQ(ops[3].clip[1].x, 110);
}

TEST(RecordingRenderer, RecordsTheSceneCommandByCommand) {
    render::Scene scene;
    render::RenderTarget& rt = scene.add_target(64, 32);
    rt.root().set_draw([](CanvasItem& ci) {
        ci.draw_arc({32, 16}, 10, 0, 3.14159265f, 16, {1, 0, 0, 1}, 2);
    });
    CanvasItem& panel = scene.root().add_child("panel");
    panel.transform = render::Transform2D::translation({10, 20});
    panel.clip = render::Clip::RECT;
    panel.clip_rect = {{0, 0}, {200, 100}};
    const render::Texture rt_tex = rt.texture();
    // The texture handle is captured by copy, so the callback does not lean on a local variable.
    panel.set_draw([rt_tex](CanvasItem& ci) {
        render::StyleBox box;
        box.bg = {0, 0.5f, 0.25f, 1};
        box.corner_radius = 8;
        ci.draw_style_box(box, {{0, 0}, {200, 100}});
        ci.draw_texture_rect(rt_tex, {{8, 8}, {64, 32}});
        ci.draw_set_transform(render::Transform2D::rotation(0.5f));
        ci.draw_polyline({{0, 0}, {50, 0}, {50, 50}}, render::WHITE, 3, true, true);
    });
    auto shaded = std::make_shared<render::Material>();
    shaded->shader = render::Shader::from_source("glow", "void main() {}");
    panel.add_child("glow").material = shaded;
    // Finds the glow item again by position, so panel must still be the root's last child and glow
    // the panel's.
    scene.root().children().back()->children().back()->set_draw([](CanvasItem& ci) {
        ci.draw_triangles({{0, 0}, {1, 0}, {0, 1}}, {{2, 2, 2, 1}}, {}, {});
    });

    render::RecordingRenderer rec;
    // The view applies after the panel's shift, so (10, 20) appears halved as 5 and 10 in the
    // dump. The target keeps an identity matrix, as the view concerns the screen alone.
    // rotation(0.5) prints its cosine and sine, 0.88 and 0.48.
    rec.render(scene, render::Transform2D::scaling({0.5f, 0.5f}));
    // The target comes before the screen that shows its picture, and the glow item is listed
    // before the panel's clip is popped, since children are clipped too.
    EXPECT_EQ(
        rec.dump(),
        "target 64x32\n"
        " item \"target\" [1.00 0.00 0.00 1.00 0.00 0.00] rgba(1.00,1.00,1.00,1.00)\n"
        "  arc c=(32.00,16.00) r=10.00 0.00..3.14 seg=16 rgba(1.00,0.00,0.00,1.00) w=2.00\n"
        "screen\n"
        " clip push \"panel\" n=4\n"
        " item \"panel\" [0.50 0.00 0.00 0.50 5.00 10.00] rgba(1.00,1.00,1.00,1.00)\n"
        "  style_box (0.00,0.00)+(200.00,100.00) bg=rgba(0.00,0.50,0.25,1.00) border=0.00 radius=8.00 "
        "shadow=0.00\n"
        "  texture_rect (8.00,8.00)+(64.00,32.00) region=(0.00,0.00)+(0.00,0.00) rgba(1.00,1.00,1.00,1.00) "
        "tex=target:64x32\n"
        "  set_transform [0.88 0.48 -0.48 0.88 0.00 0.00]\n"
        "  polyline n=3 colors=1 rgba(1.00,1.00,1.00,1.00) w=3.00 aa closed\n"
        " item \"glow\" [0.50 0.00 0.00 0.50 5.00 10.00] rgba(1.00,1.00,1.00,1.00) shader=glow\n"
        "  triangles n=3 indices=0 rgba(2.00,2.00,2.00,1.00) tex=none\n"
        " clip pop \"panel\"\n");
    EXPECT_EQ(rec.targets_rendered(), 1);
}

TEST(RecordingRenderer, TargetsRenderOnceOnRequestOrEveryFrame) {
    render::Scene scene;
    render::RenderTarget& once = scene.add_target(8, 8);
    render::RenderTarget& always = scene.add_target(8, 8);
    always.update_mode = render::UpdateMode::ALWAYS;
    render::RecordingRenderer rec;
    rec.render(scene);
    // Both targets render the first time. After that the default mode has been served, and only
    // the ALWAYS target counts until another request.
    EXPECT_EQ(rec.targets_rendered(), 2);
    rec.render(scene);
    EXPECT_EQ(rec.targets_rendered(), 1);
    once.request_render();
    rec.render(scene);
    EXPECT_EQ(rec.targets_rendered(), 2);
    // DISABLED outranks a request, so the count of 1 comes from the other target.
    once.update_mode = render::UpdateMode::DISABLED;
    once.request_render();
    rec.render(scene);
    EXPECT_EQ(rec.targets_rendered(), 1);
    scene.remove_target(always);
    rec.render(scene);
    EXPECT_EQ(rec.targets_rendered(), 0);
}

TEST(DemoCanvas, UsesEveryCommandKindAndTextInThreeScripts) {
    auto fonts = text::FontCollection::create();
    ASSERT_NE(fonts, nullptr);
    render::Scene scene;
    app::build_demo_canvas(scene, *fonts, CARROM_SOURCE_DIR "/shaders");
    std::set<size_t> kinds;
    std::set<std::string> faces;
    bool material = false, rect_clip = false, poly_clip = false;
    for (CanvasItem* root : {&scene.root(), &scene.targets().at(0)->root()}) {
        for (const DrawOp& op : render::collect(*root, {})) {
            rect_clip = rect_clip || (op.kind == DrawOp::CLIP_PUSH && op.item->clip == render::Clip::RECT);
            poly_clip = poly_clip || (op.kind == DrawOp::CLIP_PUSH && op.item->clip == render::Clip::POLYGON);
            // A push or pop names an item too but does not draw its commands, so counting goes on
            // for draws alone.
            if (op.kind != DrawOp::DRAW) continue;
            material = material || (op.item->material && op.item->material->shader);
            for (const render::DrawCommand& c : op.item->commands()) {
                // index() is the position of the held type in the variant, so the set reaches
                // variant_size_v only when each type turns up. A command type added later fails
                // the test until the demo uses it.
                kinds.insert(c.index());
                // Glyphs name the face that shaping chose, so this gathers the fonts used and not
                // merely those loaded.
                if (const auto* t = std::get_if<render::TextCmd>(&c))
                    for (const text::Glyph& g : t->shaped->glyphs) faces.insert(fonts->face_file(g.face));
            }
        }
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<render::DrawCommand>);
    EXPECT_TRUE(material);
    EXPECT_TRUE(rect_clip);
    EXPECT_TRUE(poly_clip);
    // Matches part of a file name. The hyphen in "NotoSans-" keeps a name such as NotoSansBengali
    // from passing for the base face.
    auto has = [&](const char* script) {
        for (const auto& f : faces)
            if (f.find(script) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Bengali"));
    EXPECT_TRUE(has("Arabic"));
    EXPECT_TRUE(has("NotoSans-"));
}

TEST(Values, TexturesAndColoursRejectBadInput) {
    // A zero side, 15 bytes where 2 * 2 * 4 = 16 are needed, and a side over the limit each give
    // an invalid texture. The third has the right number of bytes, so the side alone is refused.
    EXPECT_FALSE(render::Texture::from_pixels(0, 4, {}).valid());
    EXPECT_FALSE(render::Texture::from_pixels(2, 2, std::vector<uint8_t>(15)).valid());
    EXPECT_FALSE(render::Texture::from_pixels(render::Texture::MAX_SIDE + 1, 1,
                                              std::vector<uint8_t>(size_t(render::Texture::MAX_SIDE + 1) * 4))
                     .valid());
    render::Texture t = render::Texture::from_pixels(1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(t.valid());
    const uint32_t v = t.version();
    // 2 bytes cannot fill a 1 x 1 texture, which needs 4. An accepted change also moves the
    // version, which tells a holder of the old pixels that they are out of date.
    EXPECT_FALSE(t.set_pixels({1, 2}));
    EXPECT_TRUE(t.set_pixels({5, 6, 7, 8}));
    EXPECT_NE(t.version(), v);
    EXPECT_EQ(t.pixels()[0], 5);
    auto img = platform::make_image(3, 2, {9, 8, 7, 6});
    ASSERT_TRUE(img);
    const render::Texture from_image = render::Texture::from_image(*img);
    EXPECT_EQ(from_image.width(), 3);
    // Byte 3 is the fourth channel of the first pixel, where make_image put the 6.
    EXPECT_EQ(from_image.pixels()[3], 6);

    struct Case {
        const char* in;
        std::optional<Color> out;
    };
    // Six digits leave alpha at 1; with eight, 0x80 is 128 and gives 128 / 255. A missing #, a
    // short form, a wrong digit or empty text yields nullopt, so callers can tell bad input from
    // black.
    const Case cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}}, {"#00ff0080", Color{0, 1, 0, 128.0f / 255}},
        {"FF0000", std::nullopt},       {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt},      {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Color::from_hex(c.in), c.out) << c.in;
}

}  // namespace
