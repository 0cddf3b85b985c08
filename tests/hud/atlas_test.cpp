/*
 * Runs a pause card in and out forty times and checks that the glyph atlas keeps its generation
 * throughout. The card's painter is registered on the rig's HUD; each simulated frame then steps
 * the HUD, collects the scene tree and batches it. The generation read before the rounds is
 * compared with the one after them.
 */
#include <gtest/gtest.h>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/palette.h"
#include "hud/kit/text.h"
#include "platform/render/batcher.h"
#include "rig.h"

namespace {

// Cards grow from 96 % of their size as they come in: every size on the way rasterises its letters
// anew, so the sizes a card passes through must fit the glyph atlas many times over.
TEST(GlyphAtlas, FortyCardEntrancesAndExitsCauseNoReset) {
    hud_test::Rig rig;
    hud::Ui& ui = rig.hud.ui;
    rig.hud.screens["pause"] = [&rig, &ui] {
        hud::dim(ui, 1);
        const render::Rect2 r = hud::modal(ui, 900);
        hud::text(ui, hud::Face::SERIF, {r.pos.x, r.pos.y + 120}, "Paused", 64, hud::BRASS,
                  render::Align::CENTER, 820);
        hud::text(ui, hud::Face::SANS, {r.pos.x, r.pos.y + 190}, "Classic against Rafi · 3 to go", 26,
                  hud::MUTED, render::Align::CENTER, 820);
        hud::text(ui, hud::Face::CAPS, {r.pos.x, r.pos.y + 240}, "YOUR TURN CLOCK WAITS", 16, hud::BRASS,
                  render::Align::CENTER, 820);
        hud::modal_button(ui, {{-280, -40}, {560, 104}}, "resume", "Resume", true);
        hud::modal_button(ui, {{-280, 120}, {560, 104}}, "settings", "Settings", false);
        hud::modal_button(ui, {{-280, 260}, {560, 104}}, "leave", "Leave the game", false);
        hud::modal_end(ui);
        (void)rig;
    };
    render::Batcher batcher;
    const render::Batcher::Hooks hooks{[](const render::Material*) { return true; },
                                       [](const render::Texture&) { return true; }};
    // The window at its default half size.
    const render::Transform2D view = render::Transform2D::scaling({0.5f, 0.5f});
    // Moves the host clock, the HUD and the batcher on together, one frame per 1/60 s, so 0.5 s is
    // about thirty frames.
    auto run = [&](double secs) {
        for (double t = 0; t < secs; t += 1.0 / 60) {
            rig.host.now += 16;
            rig.hud.step(1.0 / 60);
            batcher.build(render::collect(rig.scene.root(), view), hooks);
            batcher.end_frame();
        }
    };
    rig.hud.open_screen("play");
    run(0.2);
    // Read after 0.2 s of play, so that whatever start-up does to the atlas is not counted. The
    // rounds below then cover 40 × 0.9 = 36 simulated seconds.
    const std::uint32_t gen = rig.fonts->atlas().generation();
    for (int i = 0; i < 40; ++i) {
        rig.hud.open_screen("pause");
        run(0.5);
        rig.hud.open_screen("play");
        run(0.4);
    }
    EXPECT_EQ(rig.fonts->atlas().generation(), gen);
    // Without this the generation check would also pass on a run that put no letters in the atlas.
    EXPECT_GT(rig.fonts->atlas().pages().size(), 0u) << "letters were drawn";
}

}  // namespace
