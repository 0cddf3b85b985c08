#pragma once
// The game's record of every piece as last placed, which the drawn table follows. The table's own
// placement code writes it, so a game without a window places its pieces exactly as a drawn one,
// and the striker's wake is recorded where the pieces are placed.
#include <map>

#include "game/game_state.h"
#include "table_view/piece_sink.h"

namespace game {

class PiecePoses final : public table_view::PieceSink {
  public:
    explicit PiecePoses(std::map<int, PieceSprite>& nodes) : _nodes(nodes) {}

    void draw_piece(const table_view::PieceFrame& f, int id, double x, double y,
                    const table_view::PlaceArgs& a) override;
    void dim_striker(bool on) override;
    // Forgets the wake's points older than a trail's life, as the trail drops them when it draws.
    void age_wake(double delta, double life);
    bool wake_shown() const { return !wake.wake.empty() || !wake.ghost.empty(); }

  private:
    std::map<int, PieceSprite>& _nodes;
};

}  // namespace game
