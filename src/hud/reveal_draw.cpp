// The reward reveal's ceremony on the top layer: a lock comes up, shakes, bursts open with rays and
// sparks, and the reward rises into view with its name and a line about it.
#include <algorithm>
#include <cmath>

#include "content/pieces/auras.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/season.h"
#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Plays the ceremony for the first reward in the queue, with each part worked out from the time t
// since it began, so no part keeps progress of its own. The lock shakes until RV_BURST, then
// opens, and from RV_OPEN_HOLD it rises and fades; the reward starts up at 1.4 s and its words at
// 1.6 s. The reward's kind, and its cat for pieces, picks the tier, picture and texts. Pieces in
// the middle are laid out around (0, 0) under one transform, which ends before the close cross is
// drawn.
constexpr double RV_BURST = 0.95, RV_OPEN_HOLD = 1.35, RV_OPEN_END = 1.8;
constexpr float TAU = 6.2831853f;

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// The kind is tested before the cat, and unknown rewards come out as tier 0, which draw_reveal
// gives a fixed gold accent. Tiers read from rewards and pieces are held to 0 to 4.
int reveal_tier(const RewardReveal& r) {
    if (r.kind == "rank") return Score::rank_tier(r.r);
    if (r.kind == "pin" || r.kind == "look") return std::clamp(r.tier, 0, 4);
    if (r.kind == "gift") return 3;
    if (r.cat == "striker") return std::clamp(Pieces::striker(r.id).tier, 0, 4);
    if (r.cat == "coins") return std::clamp(Pieces::coin_set(r.id).tier, 0, 4);
    if (r.cat == "venue") return std::clamp(Pieces::venue(r.id).tier, 0, 4);
    if (r.cat == "aura") return std::clamp(Pieces::aura(r.id).tier, 0, 4);
    return 0;
}

std::string reveal_name(const RewardReveal& r) {
    if (r.kind == "rank") return Score::rank_name(r.r);
    if (r.kind == "pin") return r.name;
    if (r.kind == "gift") {
        std::string s;
        if (r.gold > 0) s = num(r.gold) + " gold";
        // The joining word appears only when gold came first: both give "500 gold and 20 orbels",
        // orbels alone "20 orbels", and neither an empty name.
        if (r.orbels > 0) s += (s.empty() ? "" : " and ") + num(r.orbels) + " orbels";
        return s;
    }
    if (r.kind == "look") return r.name.empty() ? r.id : r.name;
    if (r.cat == "striker") return std::string(Pieces::striker(r.id).name);
    if (r.cat == "coins") return std::string(Pieces::coin_set(r.id).name);
    if (r.cat == "venue") return std::string(Pieces::venue(r.id).name);
    if (r.cat == "aura") return std::string(Pieces::aura(r.id).name);
    return r.id;
}

std::string reveal_sub(const RewardReveal& r) {
    if (r.kind == "rank")
        return "Season " + std::to_string(r.season > 0 ? r.season : 1) + (r.peak ? "  ·  your best yet" : "");
    if (r.kind == "piece") {
        if (r.cat == "striker") return "A new striker in your Collection";
        if (r.cat == "coins") return "A new coin set in your Collection";
        if (r.cat == "venue") return "A new venue to play at";
        if (r.cat == "aura") return "A new aura in your Collection";
        return "In your Collection";
    }
    if (r.kind == "look") return r.how;
    if (r.kind == "pin")
        return r.how + (r.orbels_pin > 0 ? "  ·  +" + std::to_string(r.orbels_pin) + " orbels" : "");
    // Reached by gifts, since the other known kinds have returned by now; an empty sender gets the
    // game's own name.
    return "From " + (r.from.empty() ? std::string("Velmora") : r.from);
}

std::string reveal_head(const RewardReveal& r) {
    if (r.kind == "gift") return "A GIFT FOR YOU";
    if (r.kind == "piece") return "UNLOCKED";
    if (r.kind == "look") return "OWNED NOW";
    if (r.kind == "pin") return r.first ? "NEW PIN" : "PIN TIER UP";
    return "RANK UP";
}

void reveal_pic(HudFrame& h, const RewardReveal& r, int tier) {
    Ui& ui = h.ui;
    if (r.kind == "gift") {
        if (!ico(ui, {0, -40}, "gift", 330)) jewel(ui, {0, -40}, 110, 3);
        // Two rewards stand 150 to either side of the middle; a single one takes the middle.
        const bool both = r.gold > 0 && r.orbels > 0;
        if (r.gold > 0) gold_coin(ui, {both ? -150.0f : 0.0f, 170}, 56, 0.6f);
        if (r.orbels > 0) orbel(ui, {both ? 150.0f : 0.0f, 170}, 52, 0.6f);
    } else if (r.kind == "piece" && r.cat == "venue") {
        if (!ico_from(ui, "emblems", r.id, {0, 0}, 420)) jewel(ui, {0, 0}, 150, tier);
    } else if (r.kind == "piece" && (r.cat == "striker" || r.cat == "coins")) {
        const std::array<std::string, 3> white{"#FFFFFF", "#E9E1CF", "#B9A27A"};
        coin(ui, {0, 0}, 150, r.cat == "striker" ? 's' : 'w', white);
    } else {
        jewel(ui, {0, 0}, 150, tier);
    }
}

void burst(Ui& ui, double t, Color accent) {
    const double b = clamp01((t - RV_BURST) / 0.5);
    if (b <= 0 || !ui.cv) return;
    const float reach = 620 * float(cubic_out(b));
    for (int i = 0; i < 18; ++i) {
        // Each of the 18 rays fills 38% of its 20 degree share, about 7.6 degrees, and the art
        // clock turns them slowly. Their outer corners are clear, so they fade outwards.
        const float a0 = float(0.15 * ui.art_t) + float(i) * TAU / 18, a1 = a0 + 0.38f * TAU / 18;
        ui.cv->draw_polygon(
            {{0, 0}, Vec2{std::cos(a0), std::sin(a0)} * reach, Vec2{std::cos(a1), std::sin(a1)} * reach},
            {at(accent, 0.34f), at(accent, 0), at(accent, 0)});
    }
    glow(ui, {0, 0}, Vec2{900, 900} * float(0.6 + 0.4 * b), at(accent, 0.28f));
    // The flash fades from 1 to 0 in 0.35 s while its glow widens from 0.7 to 1.2 of its size.
    const float flash = float(clamp01(1 - (t - RV_BURST) / 0.35));
    if (flash > 0)
        glow(ui, {0, 0}, Vec2{1200, 1200} * (1.2f - 0.5f * flash), {1, 0.96f, 0.85f, 0.85f * flash});
    for (int i = 0; i < 26; ++i) {
        // Sparks start up to 0.4 s apart and live 1.1 s each, so the last is gone by 2.45 s.
        const double u = (t - RV_BURST - std::fmod(i * 0.13, 0.4)) / 1.1;
        if (u <= 0 || u >= 1) continue;
        // Steps by the golden angle, which spreads the sparks round the circle without visible
        // rows.
        const float a = float(i) * 2.39996f;
        const float d = 120 + 520 * float(cubic_out(u));
        // The squared term pulls each spark down more and more, like a fall.
        const Vec2 p = Vec2{std::cos(a), std::sin(a)} * d + Vec2{0, 140 * float(u * u)};
        spark(*ui.cv, p, 16 * float(1 - u), at(mix(accent, render::WHITE, 0.5f), float(1 - u)));
    }
}

void lock_draw(Ui& ui, double t) {
    if (t >= RV_OPEN_END) return;
    // Takes 0.45 s from RV_OPEN_HOLD, which ends exactly at RV_OPEN_END; if one of these changes,
    // the lock would vanish before it has faded or linger unseen.
    const double up = clamp01((t - RV_OPEN_HOLD) / 0.45);
    double pop = 1;
    if (t > RV_BURST)
        pop += 0.16 * std::exp(-9 * (t - RV_BURST)) * std::sin(std::min(24.0, 24 * (t - RV_BURST)));
    const float ls = float(260 * spring_out(clamp01(t / 0.38)) * pop * (1 - 0.25 * up));
    float dx = 0;
    if (t > 0.42 && t < RV_BURST) {
        const double w = (t - 0.42) / (RV_BURST - 0.42);
        // The squared ramp makes the shake grow from nothing to 16 units just before the burst.
        dx = float(16 * w * w * std::sin(70 * t));
    }
    const Vec2 c{dx, -300 * float(cubic_out(up))};
    const float a = float(1 - up);
    const bool open = t >= RV_BURST;
    if (open) glow(ui, c, {2.2f * ls, 2.2f * ls}, {1, 0.82f, 0.45f, 0.4f * a});
    if (!ico(ui, c, open ? "lock_open" : "lock", ls, a)) lock(ui, c, 0.3f * ls, at(CREAM, a));
}
}  // namespace

bool draw_reveal(HudFrame& h) {
    Ui& ui = h.ui;
    // False tells the caller that nothing was drawn; past this point the queue has a front to
    // read.
    if (!h.reveal_showing() || !ui.cv) return false;
    const RewardReveal& r = h.reveals.front();
    const double t = h.rv_t;
    ui.card_screen = {{0, 0}, ui.screen};
    const float appear = float(cubic_out(clamp01(t / 0.3)));
    ui.cv->draw_rect({{0, 0}, ui.screen}, hex(0x072F2D, 0.95f * appear));
    glow(ui, {ui.screen.x / 2, 0.42f * ui.screen.y}, {1.8f * ui.screen.x, 1.1f * ui.screen.y},
         hex(0x1E6E64, 0.9f * appear));
    const int tier = reveal_tier(r);
    const Color accent = tier > 0 ? tier_colour(ui, tier) : hex(0xF3D58A);
    const Vec2 c{ui.screen.x / 2, 0.44f * ui.screen.y};
    // The tighter of width and height sets the scale, so the layout fits both. A 1080 by 2100
    // screen gives 1.15, and 1080 by 1920 about 1.05.
    const float s = 1.15f * std::min(ui.screen.x / 1080, ui.screen.y / 2100);
    ui.xf_c = c;
    ui.xf_s = s;
    xform(ui, c, 0, {s, s});
    burst(ui, t, accent);
    lock_draw(ui, t);
    const float rise = float(spring_out(clamp01((t - 1.4) / 0.55)));
    if (rise > 0) {
        // Keeps the scale from shrinking to almost nothing in the first moments of the rise.
        const float k = std::max(rise, 0.01f);
        xform(ui, c + Vec2{0, 40 * (1 - rise) * s}, 0, {s * k, s * k});
        reveal_pic(h, r, tier);
        // Puts the shared transform back, or the texts and button below would take on the reward's
        // shift and size.
        xform(ui, c, 0, {s, s});
    }
    // Fades the name and the lines under it in from 1.6 to 1.95 s, so they do not give the reward
    // away while the lock is shut.
    const float wa = float(clamp01((t - 1.6) / 0.35));
    text(ui, Face::CAPS, {-420, -390}, reveal_head(r), 30, at(mix(accent, render::WHITE, 0.3f), appear),
         Align::CENTER, 840);
    const FitCut name = fit_cut(ui, Face::SERIF, reveal_name(r), 72, 860);
    text(ui, Face::SERIF, {-440, 380}, name.s, name.size, at(CREAM, wa), Align::CENTER, 880);
    if (r.kind == "piece" || r.kind == "look") rarity(ui, {-420, 436}, tier, 22, Align::CENTER, 840, wa);
    const std::string sub = reveal_sub(r);
    if (!sub.empty()) {
        const FitCut fc = fit_cut(ui, Face::SANS, sub, 28, 860);
        text(ui, Face::SANS, {-430, 486}, fc.s, fc.size, at(CREAM, 0.78f * wa), Align::CENTER, 860);
    }
    const bool more = h.reveals.size() > 1;
    // The button is there from the first frame, so the player can move on without waiting for the
    // lock.
    brass(ui, {{-230, 560}, {460, 124}}, "ui:rv-next", more ? "Next" : "OK", {}, true, 46, true);
    if (more)
        text(ui, Face::CAPS, {-420, 730}, std::to_string(h.reveals.size() - 1) + " MORE", 20,
             at(BRASS, 0.8f * wa), Align::CENTER, 840);
    // Ends the centred layout first, because the cross is placed in screen units from the top
    // right corner.
    modal_end(ui);
    const Vec2 x{ui.screen.x - 78, float(h.safe_top) + 82};
    if (!ico(ui, x, "close", 76, appear)) {
        ui.cv->draw_line(x - Vec2{18, 18}, x + Vec2{18, 18}, at(CREAM, appear), 4);
        ui.cv->draw_line(x + Vec2{-18, 18}, x + Vec2{18, -18}, at(CREAM, appear), 4);
    }
    // The tap area is 120 wide around a 76 wide picture, which makes the cross easier to hit.
    add_area(ui, {x - Vec2{60, 60}, {120, 120}}, "ui:rv-close", false);
    return true;
}

}  // namespace hud
