// The player's best shot of the match, shown again at half speed before the game-over card. It plays
// on a copy of the table and is never resolved, so the match and its counters stay as they ended.
#include "content/pieces/coin_sets.h"
#include "content/pieces/kit_physics.h"
#include "content/pieces/strikers.h"
#include "game/game.h"
#include "sound/timbre.h"

namespace game {

void Game::_keep_best(const CarromEngine::ShotOutcome& res) {
    if (replaying || !shot.before) return;
    const Save::ShotTaken taken{shot.who, &*shot.before, shot.x, shot.aim, shot.power, shot.precise, clean};
    Save::keep_best(best, taken, res, seat);
}

void Game::_show_table_of(const MatchState& state) {
    s = CarromEngine::copy_state(state);
    for (auto& [id, sprite] : nodes) sprite.own_material = false;
    _place_pieces();
}

void Game::_start_replay() {
    if (!best || !s) return;
    replaying = true;
    final_s = CarromEngine::copy_state(*s);
    _clear_sinking();
    appearing.clear();
    returning.clear();
    spinning.clear();
    _show_table_of(Save::replay_state(*best));
    sx = best->x;
    _place_pieces();
    screen_name = "replay";
    _hud.quiet();
    _hud.open_screen("replay");
    _sfx.play("focus", -12.0);
    // The player's own striker, also when the other side took the last shot; the physics table is
    // the one copied with the state.
    striker_now = striker_id;
    gear = Pieces::gear(striker_id, tune_of(striker_id));
    striker_mat = my_striker_mat;
    _sfx.slide_mats(Timbre::striker(striker_now), Timbre::coin(coin_look('w').first, "w"));
    _start_shot(best->x, best->aim, best->power, best->precise);
}

void Game::_end_replay() {
    if (!replaying) return;
    replaying = false;
    sim.reset();
    ear.reset();
    _prev.clear();
    _prev_of = nullptr;
    _clear_sinking();
    // The board as the match ended: the striker of the seat on turn, at that seat's last place.
    if (final_s) {
        const auto last = sx_of.find(final_s->turn);
        sx = last == sx_of.end() ? 500.0 : last->second;
        _show_table_of(*final_s);
    }
    final_s.reset();
    _striker_for_turn();
    _hud.sync_trays();
    _mode = Mode::OVER;
    _show_over();
}

}  // namespace game
