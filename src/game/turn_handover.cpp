// Every turn begins here: the end of the match, the striker back on its baseline, and the turn handed
// to the player or to the computer.
#include <cmath>
#include <limits>

#include "content/pieces/auras.h"
#include "game/game.h"
#include "physics/constants.h"
#include "physics/seats.h"

namespace game {

void Game::_turn() {
    if (!s) return;
    if (s->phase == "over") {
        _game_over();
        return;
    }
    const int on_turn = s->turn;
    const auto last = sx_of.find(on_turn);
    sx = _valid_x(on_turn, last == sx_of.end() ? 500.0 : last->second);
    aiming = false;
    power = 0.0;
    drag.clear();
    last_tick = -1;
    striker_in = 0.0;
    _ret_from = _striker_last;
    _striker_last.reset();
    _sfx.play("glide_in", sound::GLIDE_DB, rng.between(0.96, 1.04), 120);
    _striker_for_turn();
    const bool announce = told_turn != on_turn;
    const bool first_shot = shots_taken == 0;
    if (on_turn == seat && !autoplay) {
        _mode = Mode::AIM;
        turn_start = _clock.ticks_ms();
        if (away_since >= 0) away_since = turn_start;
        clock_shown = -1;
        if (announce)
            _hud.toast(std::string("Your turn") +
                       (is_freestyle() && first_shot ? " · every coin is yours to shoot" : ""));
        if (shots_taken > 0 && s->last && s->last->player != seat)
            _sfx.play("turn", -24.0, Pieces::aura(aura_id).pitch);
    } else {
        _cpu_start();
        if (announce) {
            const std::string who = on_turn == seat ? std::string("Your") : their_name() + "'s";
            _hud.toast(who + " turn" + (is_freestyle() && first_shot ? " · every coin scores" : ""));
        }
    }
    told_turn = on_turn;
    _place_pieces();
    _hud.redraw();
}

double Game::_valid_x(int for_seat, double x) const {
    const double v = CarromEngine::play_x(x);
    if (!s || CarromEngine::place_ok(*s, for_seat, v)) return v;
    const double r = CarromEngine::rs_of(*s) + geo.R;
    const int turns = ((-CarromEngine::quarter_of(*s, for_seat)) % 4 + 4) % 4;
    double best = v;
    double distance = std::numeric_limits<double>::infinity();
    for (const auto& c : s->coins) {
        if (c.in) continue;
        const Point q = CarromEngine::turn_q({c.x, c.y}, turns);
        const double dy = q.y - CarromEngine::BASE_Y;
        if (std::abs(dy) >= r) continue;
        const double e = std::sqrt(r * r - dy * dy) + 0.000001;
        for (const double cand : {CarromEngine::play_x(q.x - e), CarromEngine::play_x(q.x + e)}) {
            const double d = std::abs(cand - v);
            if ((d < distance || (d == distance && cand < best)) &&
                CarromEngine::place_ok(*s, for_seat, cand)) {
                best = cand;
                distance = d;
            }
        }
    }
    return best;
}

void Game::_place_pieces() {
    if (!s) return;
    for (const auto& c : s->coins) {
        auto& sprite = nodes[c.id];
        if (sinking.count(c.id)) continue;
        sprite.at = {c.x, c.y};
        sprite.scale = sprite.light = sprite.shadow = sprite.opacity = 1.0;
        const auto back = returning.find(c.id);
        sprite.visible = !c.in && (back == returning.end() || back->second.t >= 0.0);
    }
    auto& striker = nodes[CarromEngine::STRIKER_ID];
    const Point target = CarromEngine::striker_at(s->turn, sx, *s);
    if (striker_in < 1.0 && _ret_from) {
        const double u = striker_in;
        striker.at = {_ret_from->x + (target.x - _ret_from->x) * u,
                      _ret_from->y + (target.y - _ret_from->y) * u};
    } else {
        striker.at = target;
    }
    striker.scale = striker_in < 1.0 && !_ret_from ? striker_in : 1.0;
    striker.visible = !sinking.count(CarromEngine::STRIKER_ID);
}

void Game::_place(int id, Point at, double scale, double light, double shadow) {
    auto& sprite = nodes[id];
    sprite.at = at;
    sprite.scale = scale;
    sprite.light = light;
    sprite.shadow = shadow;
    if (id == CarromEngine::STRIKER_ID) _striker_last = at;
}

void Game::_on_action(const std::string& action) {
    if (action.starts_with("practice:")) {
        const std::string chosen = action.substr(9);
        if (!level_row(chosen)) return;
        level = chosen;
        _save_settings();
        _pick_bot();
        _start_game();
    } else if (action == "practice") {
        _pick_bot();
        _start_game();
    } else if (action == "rematch" || action == "restart") {
        if (bot.empty()) _pick_bot();
        _start_game(stake > 0);
    } else if (action == "skip") {
        _end_replay();
    } else if (action == "home") {
        go_home();
    }
}

void Game::go_home() {
    _cpu_wait();
    _leave_match();
    _mode = Mode::OVER;
    screen_name = "home";
    _hud.open_screen("home");
}

}  // namespace game
