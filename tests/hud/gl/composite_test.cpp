/*
 * Draws one translucent plate over a coloured ground in a real GL ES context and compares the
 * pixels of its live and baked forms. The same scene is rendered three times with the frame
 * counter moved on in between, since the plate cache goes from live drawing to baking to showing
 * its picture across those frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "hud/kit/plates.h"
#include "hud/kit/surfaces.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/headless_window.h"

namespace {

constexpr int SIDE = 64;

// A half-transparent drawing over a coloured ground, first live and then from its baked plate:
// the picture undoes the multiplication by coverage, so both composite alike.
TEST(PlateInGl, ABakedHalfTransparentPlateCompositesLikeItsLiveDrawing) {
    ASSERT_NE(headless_window(), nullptr) << "no headless GL ES context";
    auto renderer = render::GlRenderer::create(CARROM_SOURCE_DIR "/shaders");
    ASSERT_NE(renderer, nullptr);
    render::Scene scene;
    scene.root().add_child("ground").set_draw([](render::CanvasItem& ci) {
        ci.draw_rect({{0, 0}, {SIDE, SIDE}}, {0.1f, 0.5f, 0.3f, 1});
    });
    render::CanvasItem& item = scene.root().add_child("hud");
    hud::Ui ui;
    ui.scene = &scene;
    ui.screen = {SIDE, SIDE};
    ui.window_px = SIDE;
    ui.main = &item;
    int live = 0;
    item.set_draw([&](render::CanvasItem& ci) {
        ui.cv = &ci;
        const render::Rect2 r{{8, 8}, {48, 48}};
        hud::plate(ui, "half", r, 2, [&ui, r, &live] {
            // The callback also runs while the picture is being baked. Those runs are left out, so
            // the counter tells how often the plate was drawn straight to the screen.
            if (!ui.baking) ++live;
            ui.cv->draw_rect(r, {0.9f, 0.2f, 0.6f, 0.5f});
            ui.cv->draw_rect({{16, 16}, {16, 16}}, {1, 1, 0.2f, 0.35f});
            ui.cv->draw_style_box(hud::box(ui, "edge", render::TRANSPARENT, {1, 1, 1, 0.6f}, 3, 10), r);
        });
    });
    std::vector<std::uint8_t> frames[3];
    for (int f = 0; f < 3; ++f) {
        item.queue_redraw();
        renderer->render(scene, SIDE, SIDE, {});
        frames[f] = renderer->read_pixels(SIDE, SIDE);
        ++ui.frame;
    }
    ASSERT_EQ(live, 2) << "drawn live, live while baking, then from the picture";
    ASSERT_EQ(ui.plates.entries.size(), 1u);
    int worst = 0;
    // Compares the baking frame, still drawn live, with the first one shown from the picture. One
    // step out of 255 per channel is allowed for rounding.
    for (std::size_t i = 0; i < frames[1].size(); ++i)
        worst = std::max(worst, std::abs(int(frames[1][i]) - int(frames[2][i])));
    EXPECT_LE(worst, 1) << "the baked plate differs from its live drawing";
    hud::release_pictures(ui);
}

}  // namespace
