/*
 * Turns the held state of precise aiming into a fade value and, from that, the parameters of a
 * spotlight. The opening call plays its cue and restarts the light's clock; the frame step then
 * moves the fade toward 1 or 0 and recomputes the light from it. The light asks the guide for the
 * predicted segments and converts their board points to screen points. Without a match state the
 * opening does nothing and the light stays hidden.
 */
#include "game/precision_light.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game.h"
#include "physics/aim/feel.h"
#include "physics/aim/guide.h"
#include "physics/seats.h"

namespace game {

namespace {

constexpr art::Rgba BRASS_RING{0.953, 0.875, 0.659, 0.55};
constexpr double TIP_PAST = 34.0;    // board units past the arrow's tip where the striker's lane begins
constexpr double REACH_PAST = 14.0;  // and where the guide's reach is measured from
constexpr double SOFT = 260.0;
constexpr double BREATH_HZ = 0.45;

render::Vec2 screen_of(const Game& g, CarromEngine::Point p) {
    return g.xf.bp(p.x, p.y);
}

}  // namespace

void PrecisionLight::enter(Game& g) {
    if (!g.s) return;
    light_t = 0.0;
    _sfx.play("focus", -14.0);
    g.buzz(14);
    const double rs = CarromEngine::rs_of(*g.s) * g.k;
    const render::Vec2 at = screen_of(g, CarromEngine::striker_at(g.s->turn, g.sx, *g.s));
    _fx.ring({at.x, at.y}, BRASS_RING, 1.3 * rs, 3.4 * rs, 0.7, 2.0 * g.k);
    if (!_told) {
        _told = true;
        _hud.toast("Precision aim");
    }
}

void PrecisionLight::step(Game& g, double delta) {
    const bool held = g.precise_pull;
    // The fade moves linearly and is clamped to 0..1, so letting go half-way falls from the value
    // reached, not from 1.
    focus_v = held ? std::min(1.0, focus_v + delta / Feel::PRECISE.in)
                   : std::max(0.0, focus_v - delta / Feel::PRECISE.out);
    _light(g, delta);
}

void PrecisionLight::_light(Game& g, double delta) {
    spot.visible = focus_v > 0.0 && g.s;
    for (auto& layer : g.layers)
        if (layer.name == "spotlight" || layer.name == "dimmer") layer.visible = spot.visible;
    if (!spot.visible) return;
    // Smoothstep softens both ends of the linear fade: focus_v 0.25 gives 0.0625 * 2.5, about
    // 0.16, and 0.5 stays 0.5.
    const double e = focus_v * focus_v * (3.0 - 2.0 * focus_v);
    // The clock stands still while the light fades out, so reveal and breath hold their last
    // values.
    if (g.precise_pull) light_t += delta;
    const CarromEngine::MatchState& s = *g.s;
    const double rs = CarromEngine::rs_of(s);
    const double tip = std::max(rs * Feel::ARROW.gap + Feel::ARROW.min, g.pull_l);
    const CarromEngine::Point S = CarromEngine::striker_at(s.turn, g.sx, s);
    const double force = g.gear.force > 0.0 ? g.gear.force : 1.0;
    const Feel::GuideReach reach = Feel::reach(g.gear, CarromEngine::table_of(s), g.power, tip + REACH_PAST);
    const Guide::GuideOutput out =
        Guide::build(s, g.geo, rs, S.x, S.y, g.aim_x, g.aim_y, g.power, {reach, force, Guide::Help::GUIDED});
    const double k = g.k;
    spot.dim = static_cast<float>(Feel::PRECISE.dim * e);
    spot.s0 = screen_of(g, {S.x + g.aim_x * (tip + TIP_PAST), S.y + g.aim_y * (tip + TIP_PAST)});
    // With no segment the lane shrinks to the single point s0.
    spot.s1 = out.segs.empty() ? spot.s0 : screen_of(g, out.segs.front().b);
    const Guide::GuideSegment* coin = nullptr;
    // The loop runs to the end, so with several coin segments the last one is lit.
    for (const Guide::GuideSegment& seg : out.segs)
        if (seg.kind == Guide::SegKind::COIN) coin = &seg;
    spot.has_coin = coin ? 1 : 0;
    spot.has_path = coin && guided ? 1 : 0;
    // The pocket needs the path, hence guided aim, and an index of 0 or more, since it indexes
    // POCKETS below.
    spot.has_pocket = spot.has_path && coin->glow && coin->pocket >= 0 ? 1 : 0;
    if (coin) {
        spot.c0 = screen_of(g, coin->a);
        spot.c1 = screen_of(g, coin->b);
    }
    if (spot.has_pocket)
        spot.pk = screen_of(g, {g.geo.POCKETS[coin->pocket][0], g.geo.POCKETS[coin->pocket][1]});
    spot.w_striker = static_cast<float>(rs * Feel::PRECISE.spread * k);
    spot.w_coin = static_cast<float>(g.geo.R * Feel::PRECISE.spread * k);
    spot.pool_coin = static_cast<float>(g.geo.R * Feel::PRECISE.spread * 1.4 * k);
    spot.pool_pocket = static_cast<float>(g.geo.PR * 2.2 * k);
    spot.strength = static_cast<float>(Feel::PRECISE.glow);
    spot.reveal =
        static_cast<float>(std::max(0.0, light_t - Feel::PRECISE.light_delay) * Feel::PRECISE.light * k);
    spot.soft = static_cast<float>(SOFT * k);
    spot.breath = static_cast<float>(0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * BREATH_HZ * light_t));
}

}  // namespace game
