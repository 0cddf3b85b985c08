#pragma once
// Where placed pieces go: the drawn sprites, or a record of them that a drawn table follows. Placing
// the striker through a sink also keeps its last place during a shot and records its wake, so that
// whoever places the pieces owns the wake, whoever draws them does not.
#include <array>
#include <optional>

#include "physics/match_state.h"
#include "platform/render/geometry.h"
#include "table_view/board_xform.h"
#include "table_view/wake.h"

namespace table_view {

// Where and how the pieces are drawn this frame.
struct PieceFrame {
    const CarromEngine::MatchState* s = nullptr;
    BoardXform xf;
    double lamp_k = 1;
    double striker_thick = 7.0;  // mm, of the striker in play
    // The playback around the placement, for the striker's last place and its wake.
    bool sim = false, sim_done = false, replaying = false, striker_sinking = false;
    double trail_life = 0.6;  // s, of the trail look in use
};

struct PlaceArgs {
    double scale_by = 1, alpha = 1, lit = 1, shade = -1, tip = 1;
    render::Vec2 tip_dir;
    bool from_sim = false;
    // A sinking piece's clip to its pocket's mouth: the centre in the sprite's unit square and the
    // radius in the same unit.
    std::optional<std::array<float, 3>> clip;
};

class PieceSink {
  public:
    virtual ~PieceSink() = default;

    // Places piece id (-1 the striker) at board point (x, y) and keeps the striker's bookkeeping.
    void set_piece(const PieceFrame& f, int id, double x, double y, const PlaceArgs& a = {});
    // The placement itself, without the bookkeeping: a drawn table that follows placed records
    // calls this alone.
    virtual void draw_piece(const PieceFrame& f, int id, double x, double y, const PlaceArgs& a) = 0;
    // The striker is shown dimmed: its spot overlaps a coin.
    virtual void dim_striker(bool on) = 0;

    StrikerWake wake;
    std::optional<CarromEngine::Point> striker_last;  // where it was last drawn during a shot
    std::optional<render::Vec2> slid_at;              // its screen point at the last placement between shots
};

}  // namespace table_view
