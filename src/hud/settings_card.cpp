// The settings card: the player's switches in groups, then the about block with the version, the
// state of app updates, the how-to card and the links.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Row height, the space above a group and the height kept for the about block. draw_settings adds
// these up before drawing, so a change in the layout below must be matched there.
constexpr float SET_ROW = 104, SET_GROUP_GAP = 58, ABOUT_H = 364;
constexpr Color PLAY_LIME = hex(0xC3E07A);
constexpr Color PANEL = hex(0x0C2C27);
constexpr Color GLYPH = hex(0xF3D58A), ACCENT = hex(0xFFF0C2);
constexpr float PI_F = 3.14159265f;
constexpr std::string_view SEP = "   ·   ";
constexpr std::string_view SITE = "velmora.games";

// Picks the picture by the row's icon, not by its action key. Sound alone has two pictures, one
// for each state, and an unlisted kind gets the bell.
std::string_view icon_pic(std::string_view kind, bool muted) {
    if (kind == "precise") return "precision";
    if (kind == "sound") return muted ? "muted" : "sound";
    if (kind == "buzz") return "vibration";
    if (kind == "animated") return "animated";
    if (kind == "pocketfx") return "pocket_fx";
    if (kind == "circle") return "drag_circle";
    return "bell";
}

// Draws the icon from plain shapes around c, in two colours so that the same shapes can serve as a
// shadow. It uses the canvas without a check, so the caller must have one.
void glyph(Ui& ui, Vec2 c, std::string_view kind, Color col, Color acc) {
    render::CanvasItem& cv = *ui.cv;
    if (kind == "precise") {
        cv.draw_arc(c, 13, 0.8f * PI_F, 2.2f * PI_F, 24, col, 2.5f);
        // Seven ticks spread over the same 1.4 pi sweep as the arc, 42 degrees apart. Ticks 0, 3
        // and 6 start nearer the centre, at 15 instead of 16.5, which marks the two ends and the
        // middle.
        for (int i = 0; i < 7; ++i) {
            const float a = 0.8f * PI_F + 1.4f * PI_F * float(i) / 6;
            const Vec2 d{std::cos(a), std::sin(a)};
            cv.draw_line(c + d * (i % 3 == 0 ? 15.0f : 16.5f), c + d * 19, col, 2);
        }
        cv.draw_line(c, c + Vec2{std::cos(-0.9f), std::sin(-0.9f)} * 11, acc, 2.5f);
        fill_disc(ui, c, 3, acc);
    } else if (kind == "sound") {
        cv.draw_colored_polygon({c + Vec2{-12, -5}, c + Vec2{-6, -5}, c + Vec2{1, -12}, c + Vec2{1, 12},
                                 c + Vec2{-6, 5}, c + Vec2{-12, 5}},
                                col);
        cv.draw_arc(c + Vec2{2, 0}, 7, -0.9f, 0.9f, 10, col, 2.2f);
        cv.draw_arc(c + Vec2{2, 0}, 13, -0.9f, 0.9f, 14, col, 2.2f);
    } else if (kind == "buzz") {
        cv.draw_polyline(
            {c + Vec2{-6, -12}, c + Vec2{6, -12}, c + Vec2{6, 12}, c + Vec2{-6, 12}, c + Vec2{-6, -12}}, col,
            2.2f);
        // The sign mirrors one zigzag to the other side of the phone's outline.
        for (float s : {-1.0f, 1.0f})
            cv.draw_polyline({c + Vec2{11 * s, -8}, c + Vec2{15 * s, -4}, c + Vec2{11 * s, 0},
                              c + Vec2{15 * s, 4}, c + Vec2{11 * s, 8}},
                             acc, 2);
    } else if (kind == "animated") {
        for (int i = 0; i < 4; ++i) {
            const Vec2 d{std::cos(float(i) * PI_F / 2), std::sin(float(i) * PI_F / 2)};
            cv.draw_line(c + d * 6, c + d * 16, col, 1.8f);
        }
        fill_disc(ui, c, 3, acc);
    } else if (kind == "pocketfx") {
        cv.draw_arc(c + Vec2{3, 3}, 10, 0, 2 * PI_F, 28, col, 2.5f);
        fill_disc(ui, c + Vec2{3, 3}, 6, hex(0x06120F));
        for (int i = 0; i < 4; ++i) {
            const float a = PI_F + 0.2f + 0.38f * float(i);
            const Vec2 d{std::cos(a), std::sin(a)};
            cv.draw_line(c + Vec2{3, 3} + d * 13, c + Vec2{3, 3} + d * 19, acc, 2);
        }
    } else if (kind == "circle") {
        for (int i = 0; i < 14; ++i) {
            const float a = 2 * PI_F * float(i) / 14;
            fill_disc(ui, c + Vec2{std::cos(a), std::sin(a)} * 14, 1.6f, col);
        }
        fill_disc(ui, c, 3, acc);
    } else {
        cv.draw_colored_polygon({c + Vec2{-11, 8}, c + Vec2{-8, -4}, c + Vec2{-4, -11}, c + Vec2{4, -11},
                                 c + Vec2{8, -4}, c + Vec2{11, 8}},
                                col);
        fill_disc(ui, c + Vec2{0, 11}, 3.5f, acc);
    }
}

// Tries the picture first and falls back to the drawn glyph when ico reports that it drew none.
// The sound state is asked of the game here, so h.game must be set.
void settings_icon(HudFrame& h, Vec2 c, std::string_view kind) {
    Ui& ui = h.ui;
    if (ico(ui, c, icon_pic(kind, h.game->muted()), 60) || !ui.cv) return;
    disc(ui, c, 30);
    // The same glyph in half-clear black, slightly down and to the right, must go first to lie
    // under the coloured one as its shadow.
    glyph(ui, c + Vec2{0.9f, 1.3f}, kind, {0, 0, 0, 0.5f}, {0, 0, 0, 0.5f});
    glyph(ui, c, kind, GLYPH, ACCENT);
}

// Lays out one row and registers what can be tapped in it. A button row answers on its button,
// while a switch row answers across its full width.
void settings_row(HudFrame& h, Rect2 r, const SettingsRow& row) {
    Ui& ui = h.ui;
    const float mid = r.pos.y + r.size.y / 2;
    settings_icon(h, {r.pos.x + 58, mid}, row.icon);
    // The width left for words once the icon column, the margins and the control are taken off. In
    // a 740 wide row that is 484 beside a switch and 438 beside a button, and longer text is set
    // smaller by fit.
    const float room = r.size.x - 110 - 24 - 18 - (row.button ? 150 : 104);
    const float x = r.pos.x + 110;
    if (row.note.empty()) {
        text(ui, Face::SANS, {x, mid + 11}, row.label, fit(ui, Face::SANS, row.label, 32, room), CREAM);
    } else {
        text(ui, Face::SANS, {x, mid - 6}, row.label, fit(ui, Face::SANS, row.label, 32, room), CREAM);
        text(ui, Face::SANS, {x, mid + 28}, row.note, fit(ui, Face::SANS, row.note, 21, room),
             at(MUTED, 0.7f * MUTED.a));
    }
    // Leaves before the row-wide area is added, so a tap on the label of a button row does not act
    // as a switch.
    if (row.button) {
        ghost(ui, {{r.end().x - 24 - 150, mid - 30}, {150, 60}}, row.key, "Change", 30, true);
        return;
    }
    toggle_switch(ui, {{r.end().x - 24 - 104, mid - 30}, {104, 60}}, row.icon, row.on);
    // The action names the state wanted, not the present one: a row with key "sound" that is on
    // registers "sound:off".
    add_area(ui, r, row.key + (row.on ? ":off" : ":on"), true);
}

// Draws the heading, the panel and its rows, and returns the panel's lower edge, from which the
// next group or the about block is placed. The heading sits above y + 16, where the panel begins.
float settings_group(HudFrame& h, float y, const SettingsGroup& gr) {
    Ui& ui = h.ui;
    text(ui, Face::SANS, {-350, y - 6}, gr.heading, 20, at(BRASS, 0.6f));
    const Rect2 panel{{-370, y + 16}, {740, SET_ROW * float(gr.rows.size())}};
    felt(ui, panel, 30, PANEL);
    for (std::size_t i = 0; i < gr.rows.size(); ++i) {
        const Rect2 slice{{panel.pos.x, panel.pos.y + SET_ROW * float(i)}, {panel.size.x, SET_ROW}};
        // A hairline goes between rows, not above the first, and starts where the labels do so
        // that it clears the icons.
        if (i > 0 && ui.cv)
            ui.cv->draw_line({slice.pos.x + 110, slice.pos.y}, {slice.end().x - 24, slice.pos.y},
                             {1, 1, 1, 0.07f}, 1.5f);
        settings_row(h, slice, gr.rows[i]);
    }
    return panel.end().y;
}

// The system clock counts in UTC, so the year turns at midnight UTC and not at the player's own
// midnight.
int this_year() {
    const auto now = std::chrono::system_clock::now();
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
    return int(ymd.year());
}

// Pieces of a line centred together on the card's axis, each with its width.
float line_x0(Ui& ui, const std::vector<std::string>& parts, int size) {
    // The widths must be measured at the size and face used for drawing, or the line drifts off
    // centre. Pieces 60, 40 and 100 wide make 200, so the line starts at -100.
    float w = 0;
    for (const std::string& p : parts) w += float(measure(ui, Face::SANS, p, size).x);
    return -w / 2;
}

// Stacks the name, the version with the update state, the buttons and the line of links downwards
// from y. The update state is shown either as text beside the version or, when a check can be
// made, as a button of its own.
void about(HudFrame& h, float y) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    {
        const std::string name = g.app_name(), maker = "  ·  from Velmora Play";
        const float nw = float(measure(ui, Face::SERIF, name, 30).x),
                    mw = float(measure(ui, Face::SANS, maker, 20).x);
        const float x0 = -(nw + mw) / 2;
        text(ui, Face::SERIF, {x0, y + 62}, name, 30, at(BRASS, 0.72f));
        text(ui, Face::SANS, {x0 + nw, y + 61}, maker, 20, at(PLAY_LIME, 0.62f));
    }
    std::string version = "Version " + g.app_version() + "  ·  build " + std::to_string(g.build_code());
    if (g.show_fps()) version += "  ·  frame counter on";
    const UpdateLine st = update_line(h);
    // When the line offers a check, its text is left out here because the button below carries it.
    // Status and separator are then both empty, and the version is centred alone.
    const bool check = st.action == "ui:checkup";
    const std::string status = check ? std::string() : st.text;
    const std::string sep = status.empty() ? std::string() : std::string(SEP);
    const float vw = float(measure(ui, Face::SANS, version, 20).x);
    const float sw = float(measure(ui, Face::SANS, sep + status, 20).x);
    // Both parts share a line if they leave at least 20 at each side of the card. Otherwise each
    // is centred on a line of its own.
    const bool one_line = vw + sw <= CARD_W - 40;
    if (one_line) {
        const float x0 = -(vw + sw) / 2;
        text(ui, Face::SANS, {x0, y + 102}, version, 20, at(MUTED, 0.5f * MUTED.a));
        // The version is an area by itself, ending before most of the status text, so that a tap
        // on the status can have a different action.
        add_area(ui, {{x0 - 10, y + 80}, {vw + 20, 34}}, "version", true);
        if (!status.empty()) {
            text(ui, Face::SANS, {x0 + vw, y + 102}, sep + status, 20, st.col);
            if (!st.action.empty()) add_area(ui, {{x0 + vw - 6, y + 80}, {sw + 16, 34}}, st.action, true);
        }
    } else {
        text(ui, Face::SANS, {-CARD_W / 2, y + 102}, version, 20, at(MUTED, 0.5f * MUTED.a), Align::CENTER,
             CARD_W);
        add_area(ui, {{-CARD_W / 2, y + 80}, {CARD_W, 34}}, "version", true);
        text(ui, Face::SANS, {-CARD_W / 2, y + 132}, status, 20, st.col, Align::CENTER, CARD_W);
        if (!st.action.empty()) add_area(ui, {{-260, y + 112}, {520, 34}}, st.action, true);
    }
    ghost(ui, {{-230, y + 118}, {460, 70}}, "ui:howto", "How to play", 28, true);
    y += 74;
    if (check) {
        // The label is chosen by the wording that update_line returns, so the two must be changed
        // together. A check action whose text matches neither of the first two cases is shown as a
        // failed check.
        const std::string label = st.text == "Check for updates"     ? "Check for updates"
                                  : st.text.ends_with("Check again") ? "Latest version  ·  check again"
                                                                     : "Couldn't check  ·  try again";
        ghost(ui, {{-230, y + 124}, {460, 70}}, "ui:checkup", label, 26, true);
        y += 84;
    }
    // By now y has moved past the buttons. With one line and the check button, the baseline is 74
    // + 84 + 142 = 300 below the starting y, which leaves 32 under the button that ends at 268.
    const float base = y + (one_line ? 142 : 168);
    const std::string rights = "© " + std::to_string(this_year()) + " Velmora Play";
    const std::vector<std::string> parts{std::string(SITE), std::string(SEP), "Privacy", std::string(SEP),
                                         rights};
    float x = line_x0(ui, parts, 19);
    const Color cols[] = {at(BRASS, 0.55f), at(MUTED, 0.4f * MUTED.a), at(BRASS, 0.55f),
                          at(MUTED, 0.4f * MUTED.a), at(MUTED, 0.34f * MUTED.a)};
    // Runs in step with parts and cols, so the three lists need the same length and order. An
    // empty action marks a piece that is drawn but cannot be tapped.
    const char* actions[] = {"ui:site", "", "ui:privacy", "", ""};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const float w = float(measure(ui, Face::SANS, parts[i], 19).x);
        text(ui, Face::SANS, {x, base}, parts[i], 19, cols[i]);
        // The area is wider and taller than the small text, which makes the link easier to hit.
        if (*actions[i]) add_area(ui, {{x - 12, base - 28}, {w + 24, 40}}, actions[i], true);
        x += w;
    }
}

// Two lines with a gap of 16 on each side of the middle, which holds a small diamond.
void ornament(Ui& ui, float y) {
    if (!ui.cv) return;
    ui.cv->draw_line({-150, y}, {-16, y}, at(BRASS, 0.45f), 1.5f);
    ui.cv->draw_line({16, y}, {150, y}, at(BRASS, 0.45f), 1.5f);
    ui.cv->draw_colored_polygon({{0, y - 7}, {7, y}, {0, y + 7}, {-7, y}}, at(BRASS, 0.8f));
}
}  // namespace

// Builds the rows afresh from the game's present state on each call, so a switch shows its new
// state at the next draw. The fields of a row are icon, label, note, whether it has a button,
// action key and state. Icon and key may differ, as in "buzz" and "haptics".
std::vector<SettingsGroup> settings_spec(const HudFrame& h) {
    const HudHost& g = *h.game;
    std::vector<SettingsGroup> groups;
    groups.push_back({"AIM",
                      {{"precise", "Precision stage", "Free · Guided and the ring are in the game", false,
                        "precise", g.precise_stage()}}});
    groups.push_back({"SOUND & LOOK",
                      {{"sound", "Sound", "", false, "sound", !g.muted()},
                       {"buzz", "Vibration", "", false, "haptics", g.haptics()},
                       {"animated", "Animated", "", false, "animated", g.animated()},
                       {"pocketfx", "Pocket effects", "", false, "pocketfx", g.pocket_fx()},
                       {"circle", "Drag circle", "", false, "circle", g.show_circle()}}});
    // An empty word leaves the whole support group out. Its row has a button, so the final false
    // is never drawn as a switch.
    const std::string support = g.support_word("Support messages");
    if (!support.empty())
        groups.push_back(
            {support,
             {{"remind", g.support_word("Notification settings"), "", true, "support-alerts", false}}});
    // Reminders appear where the device offers them and when the settings were opened from the
    // lobby, not from within a game.
    if (g.remind_here() && g.settings_from() == "home")
        groups.push_back({"WHILE YOU'RE AWAY",
                          {{"remind", "Reminders", "Today's gift and the season's last day", false, "remind",
                            g.reminders()}}});
    return groups;
}

// Turns the update state into a text, a colour and an action, where an empty action means the line
// cannot be tapped. The order decides: no service hides the line, a pill outranks the state of a
// check, and a check state not named here falls through to the last two cases.
UpdateLine update_line(const HudFrame& h) {
    const UpdateState u = h.game->update_state();
    const Color muted5 = at(MUTED, 0.5f * MUTED.a), muted45 = at(MUTED, 0.45f * MUTED.a);
    if (!u.service) return {"", MUTED, ""};
    if (!u.pill.empty()) {
        const std::string text = u.pill + (u.pill_word.empty() ? "" : "  ·  " + u.pill_word);
        // The pill can be tapped if it has a word to act on or the update is direct. Without
        // either it is a plain notice.
        return {text, at(PLAY_LIME, 0.75f), !u.pill_word.empty() || u.direct ? "ui:update" : ""};
    }
    if (u.check == "checking") return {"Checking for updates…", muted5, ""};
    if (u.check == "play") return {"Asking Google Play…", muted5, ""};
    if (u.check == "latest")
        return {"You have the latest  ·  Check again", at(PLAY_LIME, 0.6f), "ui:checkup"};
    if (u.check == "offline") return {"Couldn't reach the server  ·  Try again", muted5, "ui:checkup"};
    if (u.check == "web") return {"The web game is always the latest", muted45, ""};
    if (u.check == "store") return {"Updates come from the App Store", muted45, ""};
    if (u.check == "dev") return {"A test build: updates come to the phone's app", muted45, ""};
    if (h.game->web_build()) return {"The web game is always the latest", muted45, ""};
    return {"Check for updates", at(BRASS, 0.6f), "ui:checkup"};
}

void draw_settings(HudFrame& h) {
    Ui& ui = h.ui;
    const std::vector<SettingsGroup> groups = settings_spec(h);
    // The card's height must be known before modal opens it, so the groups are summed first. One
    // group of one row adds 58 + 16 + 104 = 178 and one of five adds 594, so with the fixed 694
    // the card is 1466 high.
    float hgt = 190 + 140 + ABOUT_H;
    for (const SettingsGroup& gr : groups) hgt += SET_GROUP_GAP + 16 + SET_ROW * float(gr.rows.size());
    // The dimming grows from 0 to 0.62 over the first 0.2 seconds of the screen.
    dim(ui, 0.62f * float(std::clamp(ui.screen_t / 0.2, 0.0, 1.0)));
    const Rect2 r = modal(ui, hgt);
    text(ui, Face::SERIF, {r.pos.x, r.pos.y + 92}, "Settings", 64, BRASS, Align::CENTER, CARD_W);
    ornament(ui, r.pos.y + 122);
    float y = r.pos.y + 130;
    // Each group starts from the edge returned by the one before, and about takes the last edge.
    // The steps here have to agree with the sum above.
    for (const SettingsGroup& gr : groups) y = settings_group(h, y + SET_GROUP_GAP, gr);
    about(h, y);
    modal_button(ui, {{-280, r.end().y - 140}, {560, 104}}, "done", "Close", true);
    modal_end(ui);
}

}  // namespace hud
