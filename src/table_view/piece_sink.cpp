/*
 * Places a piece through the virtual draw_piece, then, for the striker alone, keeps its last
 * visible place during a shot and feeds its wake.
 */
#include "table_view/piece_sink.h"

namespace table_view {

void PieceSink::set_piece(const PieceFrame& f, int id, double x, double y, const PlaceArgs& a) {
    if (!f.s) return;
    draw_piece(f, id, x, y, a);
    if (id != -1) return;
    const bool shown = a.alpha > 0;
    if (f.sim && shown && !f.replaying) striker_last = CarromEngine::Point{x, y};
    if (a.from_sim && !f.sim_done && shown && !f.replaying && !f.striker_sinking)
        wake.add(f.xf.bp(x, y), false, f.xf.k, f.trail_life);
}

}  // namespace table_view
