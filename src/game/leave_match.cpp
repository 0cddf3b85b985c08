// Leaving a match for home: what the match counts when it was in play, and the stake and gauntlet it
// gives up.
#include "game/game.h"
#include "game_save/game_over_leave.h"

namespace game {

void Game::_leave_match() {
    if (replaying) _end_replay();
    const bool playing = (screen_name == "play" || screen_name == "pause" || screen_name == "settings") &&
                         _mode != Mode::OVER && s && s->phase != "over";
    if (playing) {
        Save::LeaveInput in;
        in.way = play_way();
        in.level = opp_level();
        if (ranked) in.rj_q = ranked->q;
        in.shot = shots_taken > 0;
        in.stake = stake;
        in.stake_venue = stake_venue;
        in.gauntlet = gauntlet.has_value();
        Save::count_left(data, fresh, in, *_files);
        ranked.reset();
        ++_saves;
    }
    Save::ForfeitInput f;
    f.playing = playing;
    f.over_shown = screen_name == "over" || screen_name == "replay";
    f.stake = stake;
    f.stake_venue = stake_venue;
    f.shot = shots_taken > 0;
    const Save::ForfeitResult given_up = Save::forfeit(data, fresh, gauntlet, f, *_files);
    if (given_up.drop_stake) stake = 0;
    if (on_save) on_save();
}

}  // namespace game
