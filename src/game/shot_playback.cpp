// One shot from its release to its end: the drawn simulation and the one run ahead for sound, the
// pieces between steps, hanging at a lip and dropping into pockets.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game.h"
#include "physics/constants.h"

namespace game {

using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

namespace {

// Eases from 0 at a to 1 at b and holds those values outside; a and b must differ, because their
// distance is a divisor.
double smoothstep(double a, double b, double x) {
    const double f = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return 3.0 * f * f - 2.0 * f * f * f;
}

double length(Point p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// The clip of a sinking piece to its pocket's mouth, in the sprite's own unit square: the pocket's
// centre and, as the piece goes below the rim, the pocket's radius (4 clips nothing).
std::array<float, 3> fall_clip(const SinkingPiece& p, Point at, double size, double u,
                               const CarromEngine::BoardGeo& geo, const table_view::BoardXform& xf) {
    // The drawn diameter in pixels, kept above zero because everything below divides by it.
    const double d = std::max(1e-9, 2.0 * p.r * size * xf.k);
    const render::Vec2 pocket = xf.bp(geo.POCKETS[p.pocket][0], geo.POCKETS[p.pocket][1]);
    const render::Vec2 piece = xf.bp(at.x, at.y);
    const double below = smoothstep(0.04, 0.32, u);
    // The radius shrinks from 4 sprite widths to the mouth's own radius: at u = 0.18, the middle
    // of the range, it is half-way between the two.
    const double r = 4.0 + (geo.PR * xf.k / d - 4.0) * below;
    // Adding 0.5 moves the origin to the sprite's middle: a pocket centre half a diameter to the
    // right of the piece gives x = 1.0.
    return {static_cast<float>((pocket.x - piece.x) / d + 0.5),
            static_cast<float>((pocket.y - piece.y) / d + 0.5), static_cast<float>(r)};
}

constexpr double HARD_HIT = 640.0;
// Pulses are spaced, so that a busy break does not buzz on and on.
constexpr std::int64_t HIT_PULSE_GAP_MS = 90;
constexpr std::int64_t DROP_PULSE_GAP_MS = 120;

}  // namespace

// Clears what the last shot left, records the new one and asks begin_shot for a simulation.
// Without one, a replay ends, while a match shot reports no outcome and passes the turn. With one,
// the ear is started from the same position, aim, power and force as the drawn run, so what is
// heard fits what is seen.
void Game::_start_shot(double x, Point aim, double shot_power, bool precise) {
    if (!s) return;
    // A replay plays on a copy: the match's own places stay as they were.
    if (!replaying) sx_of[s->turn] = x;
    aiming = false;
    events.clear();
    // ev_seen indexes events, so the two are reset together; an old index would skip the new
    // shot's first events.
    ev_seen = 0;
    drop_v.clear();
    _hang.clear();
    _hang_hole.clear();
    striker_in = 1.0;
    clean = 0;
    shot = ShotRecord{};
    shot.x = x;
    shot.aim = aim;
    shot.power = shot_power;
    shot.who = s->turn;
    shot.precise = precise;
    shot.n = s->n;
    if (shot.who == seat && !replaying) shot.before = CarromEngine::copy_state(*s);
    CarromEngine::ShotOptions opts;
    // The simulation gets a pointer to the member vector, which _hear_and_see reads as playback
    // goes on.
    opts.events = &events;
    opts.force = gear.force;
    sim = CarromEngine::begin_shot(*s, x, aim, shot_power, opts);
    _prev.clear();
    // A new simulation may sit at the old one's address, so the comparison in _advance_sim could
    // not tell them apart unless this is cleared.
    _prev_of = nullptr;
    if (!sim && replaying) {
        _end_replay();
        return;
    }
    if (!sim) {
        // Refused inputs never reach the board: the turn is handed on as the refused finish would.
        if (on_resolved) on_resolved(shot, std::nullopt);
        _turn();
        return;
    }
    ear.begin(*s, x, aim, shot_power, gear.force);
    std::vector<Point> pockets;
    for (int p = 0; p < 4; ++p) pockets.push_back({geo.POCKETS[p][0], geo.POCKETS[p][1]});
    _sfx.new_shot(pockets, geo.PR, _timbre());
    shot_t = 0.0;
    settle = 0.0;
    _mode = Mode::SHOT;
    if (shot.who == seat && !replaying) {
        ++shots_taken;
        // The first shot of an active record sets its flag and saves at once; later shots find it
        // set and skip the write.
        if (record.active && !record.active->shot) {
            record.active->shot = true;
            _save_settings();
        }
    }
    _hud.redraw();
    buzz(8);
}

// One frame of the shot, and the order matters. The simulation advances first, then its new events
// are read, because _start_drop takes a piece's direction and speed from drop_v, which
// _hear_and_see fills. Pieces still on the board are placed by _hang_at and those in a pocket by
// _animate_sinking.
void Game::_play(double delta) {
    if (!sim) return;
    shot_t += delta;
    double striker_sum = 0.0;
    double coin_sum = 0.0;
    for (int i = 0; i < sim->size(); ++i) {
        if (sim->gone[i]) continue;
        const double v2 = sim->vx[i] * sim->vx[i] + sim->vy[i] * sim->vy[i];
        const auto gain = ear.slide_k.find(sim->ids[i]);
        const double g = gain == ear.slide_k.end() ? 1.0 : gain->second;
        (sim->ids[i] == STRIKER_ID ? striker_sum : coin_sum) += v2 * g;
    }
    // The inner root turns the summed squares into a speed, with 1900 as full scale; the outer
    // root lifts slow slides. A combined speed of 475 is a quarter of full scale and is passed on
    // as 0.5.
    _sfx.slide_pieces(std::sqrt(std::clamp(std::sqrt(striker_sum) / 1900.0, 0.0, 1.0)),
                      std::sqrt(std::clamp(std::sqrt(coin_sum) / 1900.0, 0.0, 1.0)));
    _hear(delta);
    _advance_sim();
    _hear_and_see();
    for (int i = 0; i < sim->size(); ++i) {
        const int id = sim->ids[i];
        // A piece is listed once it spins and then follows the simulation's value, even down to
        // zero, until _spin or the loop below removes it.
        if ((!sim->gone[i] && sim->w[i] != 0.0) || spinning.count(id)) spinning[id] = sim->w[i];
    }
    _spin(delta);
    for (int i = 0; i < sim->size(); ++i) {
        const int id = sim->ids[i];
        if (sim->gone[i]) {
            // A finished drop leaves the sprite hidden and out of sinking, so the visible test
            // keeps a gone piece from dropping again on the next frame.
            if (!sinking.count(id) && nodes[id].visible) _start_drop(i, id, sim->ks[i]);
            spinning.erase(id);
            _hang.erase(id);
            _hang_hole.erase(id);
            continue;
        }
        _hang_at(i, delta);
    }
    _animate_sinking(delta);
    // The wait counts from the moment the run is done and the drops have settled. sim is tested
    // again here, and _resolve resets it, after which _play returns at its first line.
    if (sim && sim->done && _sinking_settled()) {
        settle += delta;
        // A replay ends on its own clock and is never resolved again.
        if (replaying && settle > REPLAY_SETTLE_S)
            _end_replay();
        else if (!replaying && settle > RESOLVE_AFTER) {
            if (shot.told_lip) _save_settings();
            _resolve();
        }
    }
}

// Catches the simulation up with the shot's clock while keeping the positions one step before the
// newest for _between. With the clock at 5.4 steps and 2 done, it advances 2 steps to 4, copies
// the positions, then takes one more step to 5.
void Game::_advance_sim() {
    const auto wanted = static_cast<std::int64_t>(std::floor(shot_t / CarromEngine::DT));
    if (_prev_of != &*sim) {
        _prev.clear();
        _prev_of = &*sim;
    }
    if (wanted > sim->steps && !sim->done) {
        if (wanted - 1 > sim->steps) sim->advance(wanted - 1 - sim->steps);
        _prev.resize(sim->size());
        for (int i = 0; i < sim->size(); ++i) _prev[i] = {sim->x[i], sim->y[i]};
        sim->advance(1);
    }
}

// Blends the last two steps by the clock's fraction, so drawing runs up to one step behind the
// simulation. With the clock at 5.4 and 5 steps done, f is 0.4 and the piece is drawn 40% of the
// way from step 4 to step 5.
Point Game::_between(int i) const {
    if (!sim) return {};
    const Point now{sim->x[i], sim->y[i]};
    // A finished run, or a saved list whose size does not match, has nothing to blend, so the
    // simulation's own position is used.
    if (sim->done || _prev.size() != static_cast<std::size_t>(sim->size())) return now;
    const double f = std::clamp(shot_t / CarromEngine::DT - static_cast<double>(sim->steps), 0.0, 1.0);
    if (f >= 1.0) return now;
    return {_prev[i][0] + (now.x - _prev[i][0]) * f, _prev[i][1] + (now.y - _prev[i][1]) * f};
}

// Places a piece that is still in play, leaning it into a pocket by h from 0 to 1. h is the
// largest of up to three values: the simulation's fall time as a share of the full fall, the
// striker's overlap with a pocket when v4 is off, and last frame's lean as it fades.
void Game::_hang_at(int i, double delta) {
    const int id = sim->ids[i];
    const bool striker = id == STRIKER_ID;
    double h = 0.0;
    const auto last_hole = _hang_hole.find(id);
    // The remembered pocket is needed while a lean fades, when neither test below names one.
    int hole = last_hole == _hang_hole.end() ? -1 : last_hole->second;
    if (sim->fall[i] > 0.0) {
        const double t_fall = striker ? sim->t_fall_s : sim->t_fall;
        h = t_fall > 0.0 ? std::clamp(sim->fall[i] / t_fall, 0.0, 1.0) : 1.0;
        hole = sim->hole[i];
    }
    if (striker && !sim->v4) {
        for (int p = 0; p < 4; ++p) {
            const double d = length({sim->x[i] - sim->pxs[p], sim->y[i] - sim->pys[p]});
            if (d < sim->pr) {
                hole = p;
                // The overlap gives at most 0.55, with the striker's centre on the pocket's;
                // half-way in it gives 0.275.
                h = std::max(h, 0.55 * (1.0 - d / sim->pr));
            }
        }
    }
    const auto last = _hang.find(id);
    // The old lean fades with a time constant of 0.05 s, so a piece leaving a lip rises smoothly:
    // after 1/60 s a lean of 1.0 is still about 0.72.
    if (last != _hang.end()) h = std::max(h, last->second * std::exp(-delta / 0.05));
    const Point at = _between(i);
    table_view::PlaceArgs args;
    args.from_sim = true;
    if (h > 0.01 && hole >= 0 && hole < 4) {
        _hang[id] = h;
        _hang_hole[id] = hole;
        const Point c{geo.POCKETS[hole][0], geo.POCKETS[hole][1]};
        args.scale_by = 1.0 - 0.09 * h;
        args.lit = 1.0 - 0.3 * h;
        args.shade = 1.0 - 0.6 * h;
        _place(id, {at.x + (c.x - at.x) * 0.12 * h, at.y + (c.y - at.y) * 0.12 * h}, args);
    } else {
        // Below 0.01 the lean is forgotten, which ends a fade that would otherwise only approach
        // zero.
        _hang.erase(id);
        _hang_hole.erase(id);
        _place(id, at, args);
    }
}

// Turns the sprites by their angular speeds. While a simulation runs, _play supplies those speeds
// and no friction is applied here; friction is subtracted only when there is no running
// simulation.
void Game::_spin(double delta) {
    if (spinning.empty()) return;
    const bool coasting = !sim || sim->done;
    const CarromEngine::PhysicsTable table = CarromEngine::table_of(s ? &*s : nullptr);
    const CarromEngine::PhysicsParams phys = CarromEngine::physics(table);
    for (auto it = spinning.begin(); it != spinning.end();) {
        const int id = it->first;
        auto node = nodes.find(id);
        if (node == nodes.end()) {
            it = spinning.erase(it);
            continue;
        }
        auto& sprite = node->second;
        sprite.angle += it->second * delta;
        const double turn = sprite.turn - sprite.angle / (2.0 * std::numbers::pi);
        // Subtracting the floor keeps the shown turn from 0 up to 1, also for negative values:
        // -0.25 becomes 0.75.
        sprite.shown_turn = turn - std::floor(turn);
        if (coasting) {
            const bool striker = id == STRIKER_ID;
            const double friction = striker ? phys.spin_s : phys.spin;
            const double r = striker ? CarromEngine::rs_of(*s) : geo.R;
            const double step = friction / r * delta;
            // Each sign is clamped at zero, so friction cannot reverse a spin and the exact
            // comparison with 0.0 below is met.
            it->second =
                it->second > 0.0 ? std::max(0.0, it->second - step) : std::min(0.0, it->second + step);
            if (it->second == 0.0) {
                it = spinning.erase(it);
                continue;
            }
        }
        ++it;
    }
}

// Makes the sinking record for a piece the simulation has just removed, starting where the
// simulation left it. The direction comes from the speed at the pocket; for a nearly still piece
// it points to the pocket's centre, and for one already there it is +x. The length tests also keep
// the divisions away from zero.
void Game::_start_drop(int i, int id, char kind) {
    int pocket = 0;
    for (const auto& f : sim->fell)
        if (f.id == id) pocket = f.pocket;
    const Point centre{geo.POCKETS[pocket][0], geo.POCKETS[pocket][1]};
    const Point from{sim->x[i], sim->y[i]};
    const auto v_it = drop_v.find(id);
    const Point v = v_it == drop_v.end() ? Point{} : v_it->second;
    Point dir{1.0, 0.0};
    const Point to{centre.x - from.x, centre.y - from.y};
    if (length(v) > 1.0)
        dir = {v.x / length(v), v.y / length(v)};
    else if (length(to) > 0.5)
        dir = {to.x / length(to), to.y / length(to)};
    const double r = sim->r[i];
    const double rho = std::max(0.0, geo.PR - 0.92 * r);
    const Point rel{from.x - centre.x, from.y - centre.y};
    const double b = dir.x * rel.x + dir.y * rel.y;
    const double c = rel.x * rel.x + rel.y * rel.y - rho * rho;
    // The distance along dir to a circle of radius rho round the pocket's centre, taken as the far
    // root of t*t + 2*b*t + c = 0. A piece starting at the centre has b = 0 and c = -rho*rho, so
    // its room is rho. The inner max keeps the root real when the path misses the circle.
    double room = std::max(0.0, -b + std::sqrt(std::max(0.0, b * b - c)));
    // Each piece still sinking in the same pocket takes 1.1 coin radii off the room, so a later
    // one stops short of it.
    for (const auto& [other, piece] : sinking)
        if (piece.pocket == pocket) room = std::max(0.0, room - 1.1 * geo.R);
    SinkingPiece piece;
    piece.from = from;
    piece.dir = dir;
    piece.speed = length(v);
    piece.room = room;
    piece.kind = kind;
    piece.r = r;
    piece.pocket = pocket;
    sinking[id] = piece;
}

// Moves every sinking piece along its direction and darkens, shrinks, tilts and finally fades it.
// p.t is the share of the whole drop, while u is the share of the glide, which ends at DROP_REST;
// most effects follow u and the fade follows the time in seconds.
void Game::_animate_sinking(double delta) {
    for (auto it = sinking.begin(); it != sinking.end();) {
        const int id = it->first;
        SinkingPiece& p = it->second;
        auto& sprite = nodes[id];
        // The flag is set on both the sprite and the record, so _clear_sinking knows which sprites
        // to release when a drop is cut short.
        if (!p.own_material) p.own_material = sprite.own_material = true;
        const double dur = p.kind == CarromEngine::STRIKER_KIND ? STRIKER_DROP : DROP_T;
        p.t = std::min(1.0, p.t + delta / dur);
        const double secs = p.t * dur;
        const double u = std::clamp(secs / DROP_REST, 0.0, 1.0);
        const double glide = std::min(secs, DROP_REST);
        // Distance under even slowing that reaches rest at DROP_REST: by then the piece has gone
        // half of speed * DROP_REST.
        const double fly = p.speed * glide * (1.0 - 0.5 * u);
        p.far_met = fly >= p.room && p.room > 0.0;
        double travel = std::min(fly, p.room);
        // A piece that would pass the far side comes back by 18% of the excess, at most a tenth of
        // the room: with room 10 and fly 13 it is drawn at 9.46.
        if (p.far_met) travel = p.room - std::min(0.1 * p.room, 0.18 * (fly - p.room));
        // Even a piece with no speed slides in by up to 0.7 of its radius, but not beyond the
        // room.
        travel = std::max(travel, std::min(0.7 * p.r * smoothstep(0.0, 0.8, u), p.room));
        const double depth = smoothstep(0.03, 0.36, u);
        double lean = std::sin(std::numbers::pi * std::clamp(u / 0.9, 0.0, 1.0));
        if (p.speed > 900.0 && !p.far_met) lean *= 0.6;
        double size = 1.0 - 0.17 * depth;
        if (secs > 0.8 * DROP_REST) {
            // The wobble starts at zero, since sin(0) is 0, so the size does not jump when it sets
            // in.
            const double bt = secs - 0.8 * DROP_REST;
            size -= 0.035 * std::sin(26.0 * bt) * std::exp(-9.0 * bt);
        }
        const Point at{p.from.x + p.dir.x * travel, p.from.y + p.dir.y * travel};
        table_view::PlaceArgs args;
        args.scale_by = size;
        args.lit = 1.0 - 0.72 * depth;
        args.alpha = 1.0 - smoothstep(dur - 0.2, dur, secs);
        args.shade = 1.0 - smoothstep(0.0, 0.1, u);
        // tip is the cosine of the tilt: 1 when flat, about 0.914 at the full 24 degrees.
        args.tip = std::cos(24.0 * std::numbers::pi / 180.0 * lean);
        args.tip_dir = {static_cast<float>(p.dir.x), static_cast<float>(p.dir.y)};
        args.clip = fall_clip(p, at, size, u, geo, xf);
        _place(id, at, args);
        if (p.t < 1.0) {
            ++it;
            continue;
        }
        sprite.own_material = false;
        sprite.visible = false;
        if ((p.kind == 'w' || p.kind == 'b') && !replaying) {
            // In freestyle the coin goes to the shooter's team whatever its colour; otherwise
            // white is team 0 and black team 1.
            const int team =
                is_freestyle() && s ? CarromEngine::team_of(*s, shot.who) : (p.kind == 'w' ? 0 : 1);
            _hud.fly(p.kind, _to_screen(sprite.at), team, 0.55 * geo.R * k);
        }
        it = sinking.erase(it);
    }
}

// Cuts the drops short. The sprites' own_material flags must be released before the records go, as
// the records tell which ones were set.
void Game::_clear_sinking() {
    _poses.striker_last.reset();
    _hang.clear();
    _hang_hole.clear();
    for (const auto& [id, piece] : sinking) {
        auto node = nodes.find(id);
        if (piece.own_material && node != nodes.end()) node->second.own_material = false;
    }
    sinking.clear();
}

// A coin holds the shot up only until it rests at DROP_REST, so its fade may still be running when
// the shot resolves. The striker holds it up until its record is erased at the end of its drop.
bool Game::_sinking_settled() const {
    for (const auto& [id, p] : sinking) {
        if (p.kind == CarromEngine::STRIKER_KIND) return false;
        if (p.t * DROP_T < DROP_REST) return false;
    }
    return true;
}

// Handles the events added since the last frame. ev_seen is a member, so an event is acted on once
// however many frames the shot lasts.
void Game::_hear_and_see() {
    const std::int64_t now = _clock.ticks_ms();
    for (; ev_seen < events.size(); ++ev_seen) {
        const SimEvent e = events[ev_seen];
        // e.a doubles as an index into the match's coins, so it is checked against their range
        // before any lookup.
        const bool coin = e.a != STRIKER_ID && s && e.a >= 0 && e.a < static_cast<int>(s->coins.size());
        if (e.e == SimEvent::Kind::HIT && e.v > HARD_HIT && now - _last_hit_buzz > HIT_PULSE_GAP_MS) {
            _last_hit_buzz = now;
            buzz(6);
        } else if (e.e == SimEvent::Kind::POCKET) {
            drop_v[e.a] = {e.vx, e.vy};
            if (shot.precise && coin && _dead_centre(e)) _reward(e.p);
            if (pocket_fx && e.p >= 0 && e.p < 4) {
                const Point at = _to_screen({geo.POCKETS[e.p][0], geo.POCKETS[e.p][1]});
                const char kind = coin ? s->coins[e.a].k : CarromEngine::STRIKER_KIND;
                const bool own = coin && _player_shot() && !replaying &&
                                 (is_freestyle() || kind == my_colour() || kind == 'q');
                if (own)
                    _fx.drop(drop_look, at, geo.PR * k);
                else
                    _fx.ring(at, {1.0, 0.96, 0.88, 0.32}, 0.92 * geo.PR * k, 1.3 * geo.PR * k, 0.42, 3.0);
            }
            if (now - _last_drop_buzz > DROP_PULSE_GAP_MS) {
                _last_drop_buzz = now;
                buzz(10);
            }
        } else if (e.e == SimEvent::Kind::LIP && coin && _player_shot() && !replaying) {
            _lip_lesson();
        }
    }
}

// The lesson's count is saved when the shot ends, not here in the middle of its playback.
void Game::_lip_lesson() {
    // The lesson shows at most once in a shot and stops when taught_lip reaches 3.
    if (shot.told_lip || taught_lip >= 3) return;
    shot.told_lip = true;
    ++taught_lip;
    _hud.toast("Too fast: it rode over the pocket");
}

bool Game::_dead_centre(const SimEvent& e) const {
    const double v = length({e.vx, e.vy});
    if (v < 1.0) return false;
    const Point u{e.vx / v, e.vy / v};
    const Point d{e.x - e.cx, e.y - e.cy};
    // The cross product with a unit direction is the sideways distance of the path from (cx, cy);
    // distance along the path does not count. An offset of (3, 4) on a path along +x gives 4.
    return std::abs(d.x * u.y - d.y * u.x) < geo.PR * RELEASE_CENTRE;
}

void Game::_reward(int pocket) {
    // clean also grows in a replay, while the saved counter does not. _start_shot sets it back to
    // 0, and until then the tally and the floating points read it.
    ++clean;
    if (!replaying) _earn("centres", 1);
    _sfx.play("chime", -9.0);
    buzz(10);
    if (!pocket_fx || pocket < 0 || pocket >= 4) return;
    const Point c = _to_screen({geo.POCKETS[pocket][0], geo.POCKETS[pocket][1]});
    const double pr = geo.PR * k;
    // (-0.6, -0.8) has length 1, so the glint sits 0.78 of the mouth's radius from its centre, up
    // and to the left.
    _fx.glint({c.x - 0.6 * 0.78 * pr, c.y - 0.8 * 0.78 * pr}, {1.0, 0.93, 0.74, 1.0}, 0.9 * pr, 0.7);
    _fx.ring(c, {1.0, 0.89, 0.62, 0.6}, 0.95 * pr, 1.35 * pr, 0.6, 2.2 * k);
}

}  // namespace game
