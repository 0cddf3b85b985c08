// Registers the match overlay's pieces, the cards over the match and the top layer's overlays with
// the frame, in the order the frame draws them.
#include "hud/kit/springs.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// The match screen's pieces come in with it; over every other screen they stand in place.
float appear(const HudFrame& h) {
    return h.ui.screen_name == "play" ? float(cubic_out(h.ui.screen_t / 0.4)) : 1.0f;
}
}  // namespace

void install_painters(HudFrame& h) {
    h.match.foot = [&h] { draw_bar(h, appear(h)); };
    h.match.cards = [&h] { draw_cards_now(h, appear(h)); };
    h.match.rails = [&h] {
        if (h.ui.screen_name == "replay") return;
        draw_slider(h, appear(h));
        draw_their_slider(h, appear(h));
    };
    h.match.intro = [&h] { draw_intro(h); };
    h.match.coach = [&h] { draw_coach(h); };
    h.match.flyers = [&h] { draw_flyers(h); };
    h.screens["pause"] = [&h] { draw_pause(h); };
    h.screens["settings"] = [&h] { draw_settings(h); };
    h.screens["replay"] = [&h] { draw_replay(h); };
    h.screens["over"] = [&h] { draw_over(h); };
    h.lobby = [&h] { draw_home(h); };
    h.top.reveal = [&h] { return draw_reveal(h); };
    h.top.elsewhere = [&h] { return draw_elsewhere(h); };
    h.top.gate = [&h] { return draw_gate(h); };
}

}  // namespace hud
