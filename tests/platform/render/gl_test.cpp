/*
 * Renders small scenes with the GL renderer in a headless window, then checks single pixels read
 * back and the renderer's counters for meshes, draw calls, textures and targets. The fixture
 * creates one renderer before its first test and deletes it after the last, so what the renderer
 * keeps can outlive a test, while each scene is new. The final test works outside the fixture and
 * compares the whole canvas demo with a stored picture.
 */
#include <gtest/gtest.h>

#include "carrom/run.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/headless_window.h"
#include "platform/window/png_file.h"
#include "support/picture_compare.h"

namespace {

using render::CanvasItem;
using render::Color;

constexpr int SIDE = 64;

// One renderer for the suite; each test builds its own scene and draws it 1:1 into the
// bottom-left 64 x 64 pixels of the headless window.
class Gl : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // release passes ownership to the static raw pointer, which TearDownTestSuite deletes.
        // Without a window the pointer stays null and SetUp reports it.
        if (headless_window()) renderer = render::GlRenderer::create(CARROM_SOURCE_DIR "/shaders").release();
    }
    static void TearDownTestSuite() {
        delete renderer;
        // Set back to null so that a repeated run of the suite in one process cannot mistake the
        // deleted renderer for a live one.
        renderer = nullptr;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so draw can use the renderer
    // without a check.
    void SetUp() override { ASSERT_NE(renderer, nullptr) << "no headless GL ES context"; }

    std::vector<uint8_t> draw(render::Scene& scene) {
        renderer->render(scene, SIDE, SIDE, {});
        return renderer->read_pixels(SIDE, SIDE);
    }
    // Pixels are four bytes each in rows of SIDE, with y growing downwards as in the scene: (4, 4)
    // starts at byte (4 * 64 + 4) * 4 = 1040. x and y must lie in 0 to 63.
    static Color at(const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = &px[(size_t(y) * SIDE + size_t(x)) * 4];
        return {float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255, float(p[3]) / 255};
    }
    // Alpha is not compared, so the fourth component passed by callers has no effect. The
    // tolerance of 0.02 is about five steps of a byte channel.
    static void expect_near(Color got, Color want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 0.02) << where;
        EXPECT_NEAR(got.g, want.g, 0.02) << where;
        EXPECT_NEAR(got.b, want.b, 0.02) << where;
    }

    static render::GlRenderer* renderer;
};
render::GlRenderer* Gl::renderer = nullptr;

TEST_F(Gl, ClipsByRectangleAndByPolygonNested) {
    render::Scene scene;
    CanvasItem& left = scene.root().add_child("left");
    left.clip = render::Clip::RECT;
    left.clip_rect = {{0, 0}, {32, 64}};
    // tri hangs under left, so a pixel must pass both clips. (40, 4) is inside the triangle, as 44
    // is below 64, but past x = 32; (28, 50) passes the rectangle, but its sum of 78 is outside
    // the triangle.
    CanvasItem& tri = left.add_child("tri");
    tri.clip = render::Clip::POLYGON;
    tri.clip_polygon = {{0, 0}, {64, 0}, {0, 64}};
    tri.set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {64, 64}}, {1, 0, 0, 1}); });
    // Drawn after the clips close: covers what they left.
    CanvasItem& after = scene.root().add_child("after");
    after.set_draw([](CanvasItem& ci) { ci.draw_rect({{60, 60}, {4, 4}}, {0, 0, 1, 1}); });
    const auto px = draw(scene);
    expect_near(at(px, 4, 4), {1, 0, 0, 1}, "inside both");
    expect_near(at(px, 40, 4), {0, 0, 0, 1}, "outside the rect, inside the triangle");
    expect_near(at(px, 28, 50), {0, 0, 0, 1}, "inside the rect, outside the triangle");
    expect_near(at(px, 62, 62), {0, 0, 1, 1}, "after the clips");
}

TEST_F(Gl, UnchangedItemsReuseTheirTrianglesAndBatch) {
    render::Scene scene;
    std::vector<CanvasItem*> items;
    for (int i = 0; i < 20; ++i) {
        CanvasItem& it = scene.root().add_child();
        // Five columns and four rows at steps of 12, so the last rectangles end at x = 58 and y =
        // 46.
        it.transform = render::Transform2D::translation({float(i % 5) * 12, float(i / 5) * 12});
        it.set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {10, 10}}, {0, 1, 0, 1}); });
        items.push_back(&it);
    }
    draw(scene);
    EXPECT_EQ(renderer->stats().meshes_built, 20);
    EXPECT_EQ(renderer->stats().draw_calls, 1) << "same texture and shader: one batch";
    draw(scene);
    EXPECT_EQ(renderer->stats().meshes_built, 0);
    // Item 3 records again and item 7 only moves, so the one mesh built belongs to item 3. The
    // pixel (55, 55) lies below the grid and turns green only if item 7 arrived.
    items[3]->queue_redraw();
    items[7]->transform = render::Transform2D::translation({50, 50});
    const auto px = draw(scene);
    EXPECT_EQ(renderer->stats().meshes_built, 1) << "moving an item does not rebuild it";
    expect_near(at(px, 55, 55), {0, 1, 0, 1}, "moved item");
}

TEST_F(Gl, TexturesLeaveTheGpuWithTheirLastHolder) {
    render::Scene scene;
    CanvasItem& item = scene.root().add_child();
    auto tex = std::make_shared<render::Texture>(render::Texture::from_pixels(1, 1, {255, 0, 0, 255}));
    item.set_draw([&tex](CanvasItem& ci) { ci.draw_texture_rect(*tex, {{0, 0}, {8, 8}}); });
    auto px = draw(scene);
    expect_near(at(px, 4, 4), {1, 0, 0, 1}, "texture drawn");
    // The shared renderer may hold other textures as well, so the check below goes by the
    // difference and not by a fixed total.
    const int held = renderer->stats().textures;
    EXPECT_GE(held, 1);
    // The item redraws without it and the last copy goes.
    tex.reset();
    // The old callback dereferences tex, which is now empty, so it has to be replaced before the
    // item records again.
    item.set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {8, 8}}, {0, 1, 0, 1}); });
    px = draw(scene);
    expect_near(at(px, 4, 4), {0, 1, 0, 1}, "redrawn");
    EXPECT_EQ(renderer->stats().textures, held - 1);
}

TEST_F(Gl, RenderTargetsServeAsTextures) {
    render::Scene scene;
    render::RenderTarget& rt = scene.add_target(16, 16);
    rt.clear_color = {0, 0, 1, 1};
    rt.root().set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {16, 8}}, {1, 1, 0, 1}); });
    const render::Texture tex = rt.texture();
    // The 16 x 16 target is stretched four times: y = 8 reads its row 2, inside the yellow upper
    // half, and y = 56 reads row 14, the blue clear colour. An upside-down target would swap the
    // two.
    scene.root().set_draw([tex](CanvasItem& ci) { ci.draw_texture_rect(tex, {{0, 0}, {64, 64}}); });
    auto px = draw(scene);
    expect_near(at(px, 32, 8), {1, 1, 0, 1}, "the target's top half stays on top");
    expect_near(at(px, 32, 56), {0, 0, 1, 1}, "its clear colour below");
    EXPECT_EQ(renderer->stats().targets_rendered, 1);
    px = draw(scene);
    EXPECT_EQ(renderer->stats().targets_rendered, 0) << "rendered once, then kept";
    expect_near(at(px, 32, 8), {1, 1, 0, 1}, "kept picture");
    // The callback still holds the texture handle after its target is gone; the screen must then
    // show the black background, not the kept picture.
    scene.remove_target(rt);
    px = draw(scene);
    expect_near(at(px, 32, 8), {0, 0, 0, 1}, "a freed target draws nothing");
}

TEST_F(Gl, MaterialsSetUniformsAndBrokenShadersFallBack) {
    render::Scene scene;
    auto tinted = std::make_shared<render::Material>();
    // This is a fragment stage alone: its inputs v_uv and v_color have to match what the
    // renderer's vertex stage puts out, and u_tint is the name the material sets below.
    tinted->shader = render::Shader::from_source(
        "tint",
        "#version 300 es\nprecision highp float;\nin vec2 v_uv;\nin vec4 v_color;\nuniform vec4 u_tint;\n"
        "out vec4 frag_color;\nvoid main() { frag_color = v_color * u_tint; }\n");
    tinted->set("u_tint", Color{1, 0.5f, 0, 1});
    auto broken = std::make_shared<render::Material>();
    broken->shader = render::Shader::from_source("broken", "this is not glsl");
    CanvasItem& a = scene.root().add_child();
    a.material = tinted;
    a.set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {32, 64}}, render::WHITE); });
    CanvasItem& b = scene.root().add_child();
    b.material = broken;
    b.set_draw([](CanvasItem& ci) { ci.draw_rect({{32, 0}, {32, 64}}, {0, 1, 1, 1}); });
    const auto px = draw(scene);
    expect_near(at(px, 10, 10), {1, 0.5f, 0, 1}, "uniform applied");
    expect_near(at(px, 50, 10), {0, 1, 1, 1}, "plain shader instead of the broken one");
    ASSERT_FALSE(renderer->errors().empty());
    // rfind limited to position 0 matches only at the start, so the latest error must begin with
    // the shader's name.
    EXPECT_EQ(renderer->errors().back().rfind("broken", 0), 0u);
}

TEST_F(Gl, ModulateAndVertexColoursReachThePixels) {
    render::Scene scene;
    CanvasItem& parent = scene.root().add_child();
    // The parent's alpha reaches the child's pixels: white times (1, 0, 0, 0.5), blended over
    // black, leaves a red of 0.5.
    parent.modulate = {1, 1, 1, 0.5f};
    CanvasItem& child = parent.add_child();
    child.modulate = {1, 0, 0, 1};
    child.set_draw([](CanvasItem& ci) { ci.draw_rect({{0, 0}, {64, 32}}, render::WHITE); });
    scene.root().add_child().set_draw([](CanvasItem& ci) {
        // Six indices cut the four corners into two triangles that fill the lower half. The single
        // colour serves all four vertices; its 2s end at 1 in the picture, while 0.5 stays as it
        // is.
        ci.draw_triangles({{0, 32}, {64, 32}, {64, 64}, {0, 64}}, {{2, 2, 0.5f, 1}}, {}, {0, 1, 2, 0, 2, 3});
    });
    const auto px = draw(scene);
    expect_near(at(px, 10, 10), {0.5f, 0, 0, 1}, "half-transparent red over black");
    expect_near(at(px, 10, 50), {1, 1, 0.5f, 1}, "colours past 1 saturate with the plain shader");
}

// The canvas demo against the picture kept in the repository.
TEST(Golden, CanvasDemoMatchesTheStoredPicture) {
    // The new picture goes to the build directory, so the stored one is not overwritten.
    const std::string out = CARROM_BINARY_DIR "/demo_canvas.png";
    std::string error;
    ASSERT_NE(headless_window(), nullptr);
    ASSERT_TRUE(app::demo_screenshot(*headless_window(), CARROM_SOURCE_DIR "/shaders", out, &error)) << error;
    const auto got = window::read_png(out);
    ASSERT_TRUE(got) << "the demo wrote no picture at " << out;
    // An empty string means the pictures match; otherwise the text gives the reason and becomes
    // the failure message.
    const std::string why = golden::compare_picture(*got, "tests/platform/render/golden/demo_canvas.png");
    EXPECT_TRUE(why.empty()) << why;
}

}  // namespace
