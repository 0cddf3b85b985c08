/*
 * Each placement overwrites the whole sprite record for its id, and an id not seen before gets a
 * new record from the map's indexing.
 */
#include "game/piece_poses.h"

#include <algorithm>

#include "game/wake_trails.h"
#include "physics/sim/sim.h"

namespace game {

void PiecePoses::draw_piece(const table_view::PieceFrame&, int id, double x, double y,
                            const table_view::PlaceArgs& a) {
    PieceSprite& sprite = _nodes[id];
    sprite.at = {x, y};
    sprite.scale = a.scale_by;
    sprite.opacity = a.alpha;
    sprite.light = a.lit;
    sprite.shadow = a.shade;
    sprite.tilt = a.tip;
    sprite.tilt_dir = {a.tip_dir.x, a.tip_dir.y};
    sprite.clip = a.clip;
    // Zero opacity also hides the piece, and _play tests this flag before starting a drop.
    sprite.visible = a.alpha > 0;
}

void PiecePoses::dim_striker(bool on) {
    _nodes[CarromEngine::STRIKER_ID].dim = on;
}

void PiecePoses::age_wake(double delta, double life) {
    wake.advance(delta);
    trim_wake(wake, life);
}

}  // namespace game
