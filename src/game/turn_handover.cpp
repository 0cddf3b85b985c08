// Every turn begins here: the end of the match, the striker back on its baseline, and the turn handed
// to the player or to the computer.
#include "art/trails.h"
#include "content/pieces/auras.h"
#include "game/game.h"
#include "physics/constants.h"
#include "physics/seats.h"
#include "table_view/placement.h"

namespace game {

// Starts the turn of the seat in s->turn, or ends the match when its phase is "over". What the
// last turn left behind is cleared before either side gets control, and the pieces are placed
// last, once the mode and the striker's x are settled.
void Game::_turn() {
    if (!s) return;
    if (s->phase == "over") {
        _game_over();
        return;
    }
    const int on_turn = s->turn;
    const auto last = sx_of.find(on_turn);
    // Each seat resumes from its own last x in sx_of, or from 500 when it has none yet; _valid_x
    // has the final say.
    sx = _valid_x(on_turn, last == sx_of.end() ? 500.0 : last->second);
    aiming = false;
    power = 0.0;
    drag.clear();
    last_tick = -1;
    striker_in = 0.0;
    // The striker's last position is saved before the reset below wipes it; _place_pieces passes
    // it on as the start of the return.
    _ret_from = _poses.striker_last;
    _poses.striker_last.reset();
    _poses.slid_at.reset();
    _sfx.play("glide_in", sound::GLIDE_DB, rng.between(0.96, 1.04), 120);
    _striker_for_turn();
    // A seat that keeps the turn is not announced again. This has to be read before told_turn is
    // updated further down.
    const bool announce = told_turn != on_turn;
    const bool first_shot = shots_taken == 0;
    // Under autoplay the player's own seat also goes to _cpu_start, which is why the other branch
    // can still say "Your turn".
    if (on_turn == seat && !autoplay) {
        _mode = Mode::AIM;
        turn_start = _clock.ticks_ms();
        // A negative away_since means no absence is being timed; one already running restarts
        // here, leaving out the time before this turn.
        if (away_since >= 0) away_since = turn_start;
        clock_shown = -1;
        if (announce)
            _hud.toast(std::string("Your turn") +
                       (is_freestyle() && first_shot ? " · every coin is yours to shoot" : ""));
        // The cue sounds only when another seat shot last, so not on the opening shot or when the
        // player shoots again.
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
    return s ? table_view::valid_x(*s, for_seat, x) : CarromEngine::play_x(x);
}

table_view::PieceFrame Game::_piece_frame() const {
    table_view::PieceFrame f;
    // The frame borrows a pointer into the game's match state, so it is built afresh for each
    // placing and not kept.
    f.s = s ? &*s : nullptr;
    f.xf = xf;
    f.sim = sim.has_value();
    f.sim_done = sim && sim->done;
    f.replaying = replaying;
    f.striker_sinking = sinking.count(CarromEngine::STRIKER_ID) > 0;
    f.trail_life = Trails::life(trail_now());
    return f;
}

void Game::_place_pieces() {
    if (!s) return;
    table_view::TurnPose pose;
    pose.aim_mode = _mode == Mode::AIM;
    pose.cpu_turn = _mode == Mode::CPU_TURN;
    // This is the seat on turn, which may be the opponent's, not the player's own seat.
    pose.seat = s->turn;
    pose.aim = {aiming, aim_x, aim_y, power, pull_l, sx};
    pose.striker_in = striker_in;
    pose.ret_from = _ret_from;
    pose.appearing = appearing;
    pose.returning = returning;
    for (const auto& [id, piece] : sinking) pose.sinking.insert(id);
    table_view::place_pieces(_poses, _piece_frame(), pose);
}

void Game::_place(int id, Point at, const table_view::PlaceArgs& args) {
    _poses.set_piece(_piece_frame(), id, at.x, at.y, args);
}

}  // namespace game
