// The versus intro that opens every match: both pictures fly in, "vs" pops up between them and,
// when gold is at stake, both stakes pour as coins into the pot. The pour's sounds are the step's.
#include <algorithm>
#include <cmath>

#include "content/pieces/strikers.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Both loops over the coins run twice over this count, so the landed total can reach POUR_COINS
// only while POUR_COINS is even; the exact final figure and the closing sound depend on that.
constexpr int PER_SIDE = POUR_COINS / 2;
constexpr double FLIGHT_S = 0.42;

// Launch time in seconds: a side sends a coin every 75 ms from 0.7 s, and side 1 trails by 35 ms
// so the two streams interleave. Coin 2 of side 1 leaves at 0.7 + 0.15 + 0.035 = 0.885 s and lands
// at 1.305 s.
double coin_t0(int i, int k) {
    return 0.7 + 0.075 * i + 0.035 * k;
}
double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}
// Zero or less means no pour, both for the drawing and for the sounds, so the two must keep asking
// here.
std::int64_t fee_of(const HudHost& g) {
    return g.staked() ? g.stake() : g.live_stake();
}

// Two blends are chained: e_in carries the picture from its start beside home to home, then e_out
// carries that point to the card's centre while the radius shrinks from 150 to 50. The avatar
// takes no alpha, so it stays solid while the glow and the words fade with a.
void portrait(HudFrame& h, int card_i, Vec2 home, float out, double e_in, double e_out, float a) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    const int side = card_i == 0 ? g.my_team() : 1 - g.my_team();
    const Vec2 start = home + Vec2{out, 0};
    const Vec2 in = start + (home - start) * float(e_in);
    const Vec2 c = in + (card_ac(h, card_i) - in) * float(e_out);
    const float r = 150 + (50 - 150) * float(e_out);
    glow(ui, c, {4 * r, 4 * r}, {1, 0.82f, 0.5f, 0.25f * a});
    if (h.online()) h.online()->avatar(c, r, g.who_of(side));
    const std::string name = card_i == 0 ? "You" : g.who_of(side).name;
    const float y = c.y + r + 70;
    text_on(ui, Face::SERIF, {c.x - 260, y}, name, 54, hex(0xF3D58A, a), Align::CENTER, 520);
    const std::string id = card_i == 0 ? g.striker_id() : g.their_striker();
    const std::string line =
        upper(Pieces::striker(id).name) + "  ·  " + std::to_string(g.striker_overall(card_i == 0));
    text(ui, Face::CAPS, {c.x - 260, y + 42}, line, 20, at(CREAM, 0.8f * a), Align::CENTER, 520);
}

// Everything here follows from t, with no state kept between frames. Coins in flight are drawn
// before the pot, which therefore covers them where they meet.
void pour(HudFrame& h, Vec2 mid, double t, double e_out, float a) {
    Ui& ui = h.ui;
    const std::int64_t fee = fee_of(*h.game);
    const Vec2 pot = mid + Vec2{0, 290};
    const float pin = float(spring_out(clamp01((t - 0.45) / 0.4)));
    const int landed = pour_landed_at(t);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < PER_SIDE; ++i) {
            // Progress of one flight; coins not yet launched or already landed are skipped, the
            // latter showing only in the pot's figure.
            const double u = clamp01((t - coin_t0(i, k)) / FLIGHT_S);
            if (u <= 0 || u >= 1) continue;
            const Vec2 from{(k == 0 ? 0.26f : 0.74f) * ui.screen.x, mid.y + 30};
            // The landing point is 70 above the pot's centre, 18 to the coin's own side and spread
            // by -10, 0 or 10: side 1 with i = 2 lands at +28.
            const Vec2 to = pot + Vec2{float((2 * k - 1) * 18 + ((i % 3) - 1) * 10), -70};
            // Control point of a quadratic curve. Raised 240 above the midpoint, it lifts the coin
            // by half of that, 120, at u = 0.5.
            const Vec2 ctrl = (from + to) * 0.5f - Vec2{0, 240};
            const float uf = float(u), v = 1 - uf;
            gold_coin(ui, from * (v * v) + ctrl * (2 * v * uf) + to * (uf * uf), 18 - 5 * uf, 0);
        }
    glow(ui, pot, {380 * pin, 380 * pin}, {1, 0.8f, 0.4f, 0.3f * a});
    // The shake grows with the share of coins landed, to 7 percent at most, and dies away as e_out
    // nears 1.
    const float give = 1 + 0.07f * float(std::sin(26 * t) * (landed / double(POUR_COINS)) * (1 - e_out));
    if (pin > 0 && !ico(ui, pot, "pot", 190 * pin * give, a)) gold_coin(ui, pot, 40 * pin, 0);
    const float ta = a * pin;
    text(ui, Face::SERIF, {pot.x - 300, pot.y + 150}, num(pot_figure(fee, landed)) + " gold", 50,
         hex(0xF3D58A, ta), Align::CENTER, 600);
    text(ui, Face::CAPS, {pot.x - 300, pot.y + 184}, "THE POT  ·  " + num(fee) + " EACH", 18,
         at(CREAM, 0.8f * ta), Align::CENTER, 600);
}
}  // namespace

// Counts from the time alone, so the painter and the step can each ask without sharing a counter,
// and the count never falls as t grows.
int pour_landed_at(double t) {
    int n = 0;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < PER_SIDE; ++i)
            if (t >= coin_t0(i, k) + FLIGHT_S) ++n;
    return n;
}

// The figure climbs in proportion to the landed coins: with a fee of 100 and half of them down it
// shows 100. The full pot is computed in integers, so the last figure is exactly twice the fee
// with no rounding.
std::int64_t pot_figure(std::int64_t fee, int landed) {
    if (landed >= POUR_COINS) return 2 * fee;
    return std::llround(2.0 * double(fee) * landed / POUR_COINS);
}

void draw_intro(HudFrame& h) {
    Ui& ui = h.ui;
    const double t = h.intro_t(), len = h.intro_len();
    if (ui.screen_name != "play" || t >= len || !ui.cv) return;
    const double e_in = spring_out(clamp01(t / 0.55));
    // The exit fills the last 0.45 s: with a length of 3 s it starts at 2.55 s. The fade a is its
    // complement, so pictures move to the cards as the backdrop clears.
    const double e_out = cubic_out(clamp01((t - (len - 0.45)) / 0.45));
    const float a = float(1 - e_out);
    ui.cv->draw_rect({{0, 0}, ui.screen}, {0.01f, 0.03f, 0.03f, 0.62f * a});
    // A board without height has no centre to use yet, so the screen's middle stands in.
    const float cy = h.board.size.y > 0 ? h.board.pos.y + h.board.size.y / 2 : ui.screen.y / 2;
    const float mx = ui.screen.x / 2;
    portrait(h, 0, {mx - 0.24f * ui.screen.x, cy}, -0.7f * ui.screen.x, e_in, e_out, a);
    portrait(h, 1, {mx + 0.24f * ui.screen.x, cy}, 0.7f * ui.screen.x, e_in, e_out, a);
    const float vs = float(spring_out(clamp01((t - 0.35) / 0.4)));
    // The portraits are already drawn by now; only the sign and the pour wait for 0.35 s.
    if (vs <= 0 || a <= 0) return;
    const Vec2 mid{mx, cy};
    glow(ui, mid, {300 * vs, 300 * vs}, {1, 0.8f, 0.45f, 0.4f * a});
    fill_disc(ui, mid, 62 * vs, hex(0x0E2A26, a));
    ui.cv->draw_arc(mid, 62 * vs, 0, 6.2831853f, 48, at(BRASS, a), 3);
    gold(ui, Face::SERIF, {mid.x - 100, mid.y + 0.32f * (62 * vs + 1)}, "vs", 62 * vs + 1, Align::CENTER,
         200);
    if (fee_of(*h.game) > 0) pour(h, mid, t, e_out, a);
}

// The coins heard landing, from the step so that a redraw never plays them twice.
void HudFrame::_step_pour(bool& busy) {
    // A negative pour_landed means that there is no pour left to sound.
    if (!game || pour_landed < 0 || _intro_t >= intro_len()) return;
    if (fee_of(*game) <= 0) return;
    const int landed = pour_landed_at(_intro_t);
    // One sound for each coin landed since the last step, so a long step still sounds them all;
    // the second argument climbs with n from -22 to -20 at the last coin.
    for (int n = pour_landed + 1; n <= landed; ++n)
        _cues.play("coin_in", -22 + 2.0 * n / POUR_COINS, 1.0, 18);
    if (landed > pour_landed) busy = true;
    pour_landed = landed;
    if (landed >= POUR_COINS) {
        _cues.play("pot_full", -22);
        // Closes the pour, so that later steps return at the top and the final sound is not
        // repeated.
        pour_landed = -1;
    }
}

}  // namespace hud
