// The board and the venue in play. The drawn table follows the board, its gilding and the venue
// from the game's fields.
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

}  // namespace game
