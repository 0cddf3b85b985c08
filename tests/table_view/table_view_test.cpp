/*
 * Checks the table view's pictures and layers against a real scene. A layout call sizes three
 * render targets for the window and replaces them when the window changes, carrying the lamp
 * sprites over. Warming up adds a fourth target for a while, and the spotlight and table switches
 * show or hide layers under the view's root. Each test lays the table out before it looks at
 * targets or layers.
 */
#include <gtest/gtest.h>

#include "table_view/table_view.h"

namespace {

using namespace table_view;

struct View : ::testing::Test {
    render::Scene scene;
    ShaderLib lib{CARROM_SOURCE_DIR "/shaders"};
    // The view is built from scene and lib, so both must be declared above it.
    TableView view{scene, scene.root(), lib};
    CarromEngine::MatchState s = [] {
        CarromEngine::MatchOptions o;
        o.size = "club4";
        return CarromEngine::create(0, "classic", o);
    }();

    TableLayout lay_for(float w, float h) {
        LayoutInput in;
        in.win = {w, h};
        return layout_table(in);
    }
};

TEST_F(View, PicturesFollowTheWindowsPixelsAndKeepTheirContents) {
    // Built once, and not again after the resize below, so the 20 sprites found in the new lamp
    // picture must have been carried over.
    view.pieces().build(s);
    view.layout(lay_for(540, 1170), CarromEngine::geo_of(s), CarromEngine::rs_of(s));
    ASSERT_EQ(scene.targets().size(), 3u) << "venue, table and lamp";
    std::vector<std::pair<int, int>> sizes;
    for (const auto& t : scene.targets()) sizes.emplace_back(t->width(), t->height());
    const TableLayout& l = view.lay();
    EXPECT_EQ(l.board_px, 538);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{l.venue_w, l.venue_h}), sizes.end());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{l.table_px, l.table_px}), sizes.end());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{l.lamp_px, l.lamp_px}), sizes.end());

    view.layout(lay_for(1080, 2340), CarromEngine::geo_of(s), CarromEngine::rs_of(s));
    ASSERT_EQ(scene.targets().size(), 3u) << "resized pictures replace the old ones";
    // Resizing replaces the targets, so the lamp is looked up afresh by its size. This tells it
    // apart only while no other target has the same width and height.
    render::RenderTarget* lamp = nullptr;
    for (const auto& t : scene.targets())
        if (t->width() == view.lay().lamp_px && t->height() == view.lay().lamp_px) lamp = t.get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->root().children().size(), 20u) << "the lamp sprites moved along";
    EXPECT_TRUE(lamp->wants_render());
    const auto* pocket = std::get_if<float>(&view.board_material()->uniforms["pocket_r"]);
    ASSERT_NE(pocket, nullptr);
    EXPECT_FLOAT_EQ(*pocket, 43.2f);
}

TEST_F(View, WarmUpDrawsEachMaterialOnceThenGoes) {
    view.layout(lay_for(540, 1170), CarromEngine::geo_of(s), CarromEngine::rs_of(s));
    const auto pieces = piece_warm_list(lib);
    ASSERT_EQ(pieces.size(), 4u);
    view.warm_up(pieces);
    ASSERT_EQ(scene.targets().size(), 4u);
    auto& warm = *scene.targets().back();
    EXPECT_EQ(warm.width(), 16);
    EXPECT_EQ(warm.root().children().size(), 4u + 7u) << "the pieces' and the table's own materials";
    view.end_warm_up();
    EXPECT_EQ(scene.targets().size(), 3u);
}

TEST_F(View, SpotlightShowsOnlyWhileItDims) {
    view.layout(lay_for(540, 1170), CarromEngine::geo_of(s), CarromEngine::rs_of(s));
    // Searches the root's direct children by name and gives null when none matches, so renaming a
    // layer or nesting it deeper breaks this test.
    auto find = [&](const std::string& name) -> render::CanvasItem* {
        for (const auto& c : view.root().children())
            if (c->name() == name) return c.get();
        return nullptr;
    };
    ASSERT_NE(find("spotlight"), nullptr);
    EXPECT_FALSE(find("spotlight")->visible);
    view.set_spotlight(0.2);
    EXPECT_TRUE(find("spotlight")->visible);
    EXPECT_TRUE(find("spot dimmer")->visible);
    view.set_spotlight(0);
    EXPECT_FALSE(find("spot dimmer")->visible);
    view.set_table_visible(false);
    EXPECT_FALSE(find("pieces")->visible);
    EXPECT_TRUE(find("backdrop")->visible) << "the venue stays behind the home screen";
}

}  // namespace
