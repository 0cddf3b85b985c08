#pragma once
// A HUD on a fake game, with real fonts, a recording sound player and a recording renderer.
#include <memory>
#include <string>
#include <vector>

#include "fake_host.h"
#include "hud/hud_frame.h"
#include "hud_online/online_screens.h"
#include "platform/render/recording_renderer.h"

namespace hud_test {

struct Rig {
    render::Scene scene;
    RecordingSfx sfx;
    FakeHost host;
    std::unique_ptr<text::FontCollection> fonts = text::FontCollection::create();
    hud::HudFrame hud{scene, scene.root(), fonts.get(), &sfx};
    hud_online::OnlineScreens online{hud};
    render::RecordingRenderer renderer;
    std::vector<std::string> emitted;

    Rig() {
        host.s = CarromEngine::create();
        hud.set_game(&host);
        hud.on_action([this](const std::string& n) { emitted.push_back(n); });
        hud.layout({1080, 2340}, 24, {20, 400, 1040, 1040}, {20, 1500, 1040, 160}, {}, 24);
        hud.set_screen_t(9);
    }
    // Runs the draw callbacks that were asked for, as a frame's rendering does.
    void draw() { renderer.render(scene); }
    void frame(double dt = 1.0 / 60) {
        host.now += static_cast<std::int64_t>(dt * 1000);
        hud.step(dt);
        draw();
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // The strings drawn in the last frame, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const std::string& l : renderer.lines()) {
            const auto at = l.find("text \"");
            if (at == std::string::npos) continue;
            const auto from = at + 6;
            out.push_back(l.substr(from, l.find("\" at=", from) - from));
        }
        return out;
    }
    bool drew(const std::string& s) const {
        for (const std::string& t : texts())
            if (t == s) return true;
        return false;
    }
    // The names of the tap areas a touch is tested against now, in order.
    std::vector<std::string> area_names() {
        std::vector<std::string> out;
        for (const hud::TapArea& a : hud.areas()) out.push_back(a.name);
        return out;
    }
    // Whether any of the HUD's canvases asked to be drawn again.
    bool wants_draw() {
        return hud.overlay_item().redraw_queued() || hud.card_item().redraw_queued() ||
               hud.top_item().redraw_queued();
    }
};

}  // namespace hud_test
