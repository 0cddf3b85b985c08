#include "game/piece_poses.h"

#include <algorithm>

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
    sprite.visible = a.alpha > 0;
}

void PiecePoses::dim_striker(bool on) {
    _nodes[CarromEngine::STRIKER_ID].dim = on;
}

void PiecePoses::age_wake(double delta, double life) {
    wake.advance(delta);
    const double oldest = wake.t - life;
    const auto old = [&](const table_view::WakePoint& p) { return p.t < oldest; };
    std::erase_if(wake.wake, old);
    std::erase_if(wake.ghost, old);
    if (wake.wake.empty()) wake.head.reset();
}

}  // namespace game
