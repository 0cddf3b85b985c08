/*
 * Checks the HUD's caches: plates and layers kept as rendered pictures, shared style boxes and
 * memoised values. The picture tests draw through Bench, whose next_frame renders the scene and
 * then raises the frame number, so that sightings of a plate fall in different frames. They then
 * count targets, entries and runs of the draw callback, while the style and memo tests need only a
 * bare Ui.
 */
#include <gtest/gtest.h>

#include "hud/kit/plates.h"
#include "hud/kit/surfaces.h"
#include "platform/render/recording_renderer.h"

namespace {

// A canvas in a scene whose pictures a recording renderer renders.
struct Bench {
    render::Scene scene;
    render::RecordingRenderer renderer;
    // Refers into scene, which must therefore stay declared above it: members are initialised in
    // declaration order.
    render::CanvasItem& item = scene.root().add_child("hud");
    hud::Ui ui;
    int live = 0;  // drawings run on the HUD's canvas
    Bench() {
        ui.scene = &scene;
        ui.cv = &item;
        ui.main = &item;
    }
    // The body runs before the members are destroyed, so the pictures are released while the scene
    // still exists.
    ~Bench() { hud::release_pictures(ui); }
    void plate(int i) {
        const render::Rect2 r{{10.0f + 60 * float(i), 10}, {50, 30}};
        hud::plate(ui, "p" + std::to_string(i), r, 2, [this, r] {
            // Baking runs this same callback, so those runs are left out; an unchanged count means
            // the plate was shown as a texture.
            if (!ui.baking) ++live;
            ui.cv->draw_rect(r, {1, 0, 0, 0.5f});
        });
    }
    void next_frame() {
        renderer.render(scene);
        ++ui.frame;
    }
};

TEST(Plates, APlateSeenInOneFrameIsNeverBaked) {
    Bench b;
    b.plate(0);
    b.plate(0);
    b.next_frame();
    EXPECT_EQ(b.scene.targets().size(), 0u) << "twice in one frame is still one sighting";
    b.next_frame();
    b.next_frame();
    EXPECT_EQ(b.scene.targets().size(), 0u);
    EXPECT_EQ(b.live, 2);
}

TEST(Plates, BakedOnTheSecondSightingAndDrawnAsATextureAfter) {
    Bench b;
    b.plate(0);
    b.next_frame();
    b.plate(0);
    EXPECT_EQ(b.scene.targets().size(), 2u) << "inner and outer picture";
    EXPECT_EQ(b.live, 2) << "the frame of baking still draws live";
    b.next_frame();
    b.plate(0);
    EXPECT_EQ(b.live, 2) << "now a texture";
    for (int i = 0; i < 4; ++i) {
        b.next_frame();
        b.plate(0);
    }
    EXPECT_EQ(b.scene.targets().size(), 1u) << "the inner picture is freed once shown";
}

TEST(Plates, TheNinthNewPlateOfAFrameIsDrawnLiveAndBakedLater) {
    Bench b;
    for (int i = 0; i < 9; ++i) b.plate(i);
    b.next_frame();
    // The first frame only counts as a sighting. This one bakes eight of the nine plates, and the
    // last gets its entry in the third frame.
    for (int i = 0; i < 9; ++i) b.plate(i);
    EXPECT_EQ(b.ui.plates.entries.size(), 8u);
    b.next_frame();
    for (int i = 0; i < 9; ++i) b.plate(i);
    EXPECT_EQ(b.ui.plates.entries.size(), 9u);
}

TEST(Plates, OffScreenDrawsNothingAndHugeOnesAreLive) {
    Bench b;
    bool drawn = false;
    hud::plate(b.ui, "far", {{5000, 5000}, {10, 10}}, 0, [&] { drawn = true; });
    EXPECT_FALSE(drawn);
    for (int f = 0; f < 3; ++f) {
        hud::plate(b.ui, "huge", {{0, 0}, {2100, 100}}, 0, [] {});
        b.next_frame();
    }
    EXPECT_TRUE(b.ui.plates.entries.empty());
}

TEST(Plates, TheByteBudgetHolds) {
    Bench b;
    // 1000 x 1000 pictures: about 8 MB each with both targets; the budget keeps a few.
    for (int f = 0; f < 24; ++f) {
        for (int i = 0; i < 2; ++i) {
            // Integer division gives each pair of names two frames in a row, the two sightings a
            // bake needs: frames 0 and 1 draw big0 and big1, frames 2 and 3 draw big2 and big3,
            // and so on to big23.
            const int k = f / 2 * 2 + i;
            const render::Rect2 r{{0, 0}, {1000, 1000}};
            hud::plate(b.ui, "big" + std::to_string(k), r, 0, [] {});
        }
        b.next_frame();
    }
    EXPECT_LE(hud::plate_bytes(b.ui), hud::Plates::BYTES_MAX);
    // Keeps the budget check from passing merely because nothing was baked.
    EXPECT_GT(b.ui.plates.baked_total, 4);
}

TEST(Layers, RenderedAgainOnlyWhenTheKeyChanges) {
    Bench b;
    const render::Rect2 r{{0, 0}, {100, 60}};
    int renders = 0;
    for (int f = 0; f < 10; ++f) {
        hud::layer(b.ui, "cards", r, "same", [&b, r] { b.ui.cv->draw_rect(r, {0, 1, 0, 1}); });
        b.next_frame();
        renders += b.renderer.targets_rendered();
    }
    EXPECT_EQ(renders, 2) << "its two pictures, once";
    hud::layer(b.ui, "cards", r, "other", [&b, r] { b.ui.cv->draw_rect(r, {0, 0, 1, 1}); });
    b.next_frame();
    EXPECT_EQ(b.renderer.targets_rendered(), 2);
    hud::layer(b.ui, "cards", {{0, 0}, {120, 60}}, "other", [] {});
    // Counts rebuilds, not targets: the first drawing, the new key and now the new size.
    EXPECT_EQ(b.ui.layers.renders, 3) << "a new rectangle rebuilds it";
    hud::layer_free(b.ui, "cards");
    EXPECT_TRUE(b.scene.targets().empty());
}

TEST(Styles, SharedPerArgumentsAndBounded) {
    hud::Ui ui;
    const render::StyleBox* a = &hud::box(ui, "k", {1, 0, 0, 1}, {}, 1, 4);
    EXPECT_EQ(a, &hud::box(ui, "k", {1, 0, 0, 1}, {}, 1, 4));
    // The last argument runs from 10 to 810 and never meets the 4 above, so 802 different styles
    // are asked for in all.
    for (int i = 0; i < 801; ++i) hud::box(ui, "k", {1, 0, 0, 1}, {}, 1, float(i + 10));
    EXPECT_LE(ui.styles.size(), hud::STYLES_MAX);
}

TEST(Memo, KeepsAValueFor250Ms) {
    hud::Ui ui;
    int calls = 0;
    auto f = [&] { return ++calls; };
    EXPECT_EQ(hud::memo(ui, "k", f), 1);
    ui.now_ms = 249;
    EXPECT_EQ(hud::memo(ui, "k", f), 1);
    // Exactly 250 ms is already too old: the value holds up to 249.
    ui.now_ms = 250;
    EXPECT_EQ(hud::memo(ui, "k", f), 2);
    hud::memos_clear(ui);
    EXPECT_EQ(hud::memo(ui, "k", f), 3);
}

}  // namespace
