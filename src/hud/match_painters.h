#pragma once
// The painters of the match overlay, of the cards over the match and of the top layer's blocking
// overlays, one family a file. install_painters registers them with the frame by name; each reads
// the game only through the frame's host views.
#include <string>
#include <vector>

#include "hud/hud_frame.h"

namespace hud {

void install_painters(HudFrame& h);

// Player cards, turn clock and middle band.
inline constexpr float WAITING_A = 0.5f;
// The card geometry of a screen class, from the left card's top-left corner.
struct CardGeom {
    float r;
    Vec2 ac;
    Rect2 plate, score, aid, pat;
    Vec2 plain_c;
};
const CardGeom& card_geom(bool compact);
// The avatar centre of a card.
Vec2 card_ac(const HudFrame& h, int card);
// The coins a side still has to pocket, or its score in the freestyle way.
std::string card_figure(const HudFrame& h, int side);
// The rival's note: the reconnect countdown while the rival's link is down.
std::string their_note(const HudFrame& h, int side);
void draw_cards_now(HudFrame& h, float appear);
void draw_middle(HudFrame& h, float appear);
void aid_glyph(Ui& ui, Vec2 c, int bit, float k, Color col);
std::string_view aid_pic(int bit);

// The turn clock: the lit path from the top centre clockwise over a share of the outline.
struct ClockLook {
    Color col;
    float beat = 1;
    bool red = false;
};
ClockLook clock_look(double left, double art_t);
std::vector<Vec2> clock_path(const std::vector<Vec2>& outline, Vec2 top_centre, double part);
void card_clock(HudFrame& h, Vec2 ac, float rad);

// Aid tray, foot bar, watch panel and coaching hints.
struct AidTrayLayout {
    bool row = true;
    Rect2 r[2];
    float toast = 0;
};
AidTrayLayout aid_tray(const HudFrame& h);
void draw_aid_tray(HudFrame& h, float appear);
void draw_bar(HudFrame& h, float appear);
void draw_watch_panel(HudFrame& h, float appear);
void draw_coach(HudFrame& h);
// The coaching caption shown at a time on "play": the slide hint takes turns with the pull hint
// while the striker stands at the rail's centre.
std::string coach_caption(double screen_t, double sx);

// The versus intro with its pour, the rails, and the coins flying to the trays.
void draw_intro(HudFrame& h);
// The pour's coins that have landed by intro time t, of 18, and the pot's figure then.
inline constexpr int POUR_COINS = 18;
int pour_landed_at(double t);
std::int64_t pot_figure(std::int64_t fee, int landed);
void draw_slider(HudFrame& h, float appear);
void draw_their_slider(HudFrame& h, float appear);
void draw_flyers(HudFrame& h);
Vec2 tray_slot(const HudFrame& h, int side, int i);

// The cards over the match, and the stand-ins of the lobby and the game-over screen.
void draw_pause(HudFrame& h);
void draw_settings(HudFrame& h);
void draw_replay(HudFrame& h);
void draw_over(HudFrame& h);
void draw_home(HudFrame& h);
// The settings list as it shows now.
struct SettingsRow {
    std::string icon, label, note;
    bool button = false;
    std::string key;
    bool on = false;
};
struct SettingsGroup {
    std::string heading;
    std::vector<SettingsRow> rows;
};
std::vector<SettingsGroup> settings_spec(const HudFrame& h);
// The update status line of the about block: text, colour and action.
struct UpdateLine {
    std::string text;
    Color col;
    std::string action;
};
UpdateLine update_line(const HudFrame& h);

// The top layer's overlays that take every tap; true when they drew.
bool draw_reveal(HudFrame& h);
bool draw_elsewhere(HudFrame& h);
bool draw_gate(HudFrame& h);

}  // namespace hud
