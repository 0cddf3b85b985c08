// The board and the venue in play, and the back request. The drawn table follows the board, its
// gilding and the venue from the game's fields.
#include "content/pieces/venues.h"
#include "content/score/stakes.h"
#include "game/game.h"

namespace game {

void Game::_apply_board() {
    play_board = board_id;
    board_gild = progress.get(Bazaar::rim_key(play_venue())) > 0;
    // The per-turn physics table depends on the board.
    _striker_for_turn();
}

void Game::_apply_venue() {
    board_id = std::string(Pieces::venue_board(venue_id));
    _apply_board();
}

void Game::_back() {
    constexpr std::int64_t AGAIN_MS = 250;
    const std::int64_t now = _clock.ticks_ms();
    if (back_at != 0 && now - back_at < AGAIN_MS) return;
    back_at = now;
    if (screen_name == "play")
        _on_action("pause");
    else if (screen_name == "pause")
        _on_action("resume");
    else if (screen_name == "settings")
        _on_action("done");
    else if (screen_name == "over")
        _on_action("home");
    else if (screen_name == "replay")
        _end_replay();
}

}  // namespace game
