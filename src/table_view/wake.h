#pragma once
// The striker's wake: the points of its path on screen that the trail looks draw. A point is kept
// every 4 board units of travel, with a provisional head in between. Points are logical screen
// points (art/wake_point.h).
#include <optional>
#include <vector>

#include "art/wake_point.h"
#include "platform/render/geometry.h"

namespace table_view {

using Trails::WakePoint;

class StrikerWake {
  public:
    static constexpr double GAP_S = 0.25;      // a pause this long starts a new wake
    static constexpr double KEEP_UNITS = 4;    // board units between kept points
    static constexpr double MIN_STEP = 0.5;    // screen points below which a point is ignored
    static constexpr double GHOST_AGE = 0.55;  // share of the trail's life a reversed wake is aged by

    // p in screen points; k screen points per board unit; life the trail's life in seconds.
    void add(render::Vec2 p, bool slide, double k, double life);
    void advance(double delta) { t += delta; }

    double t = 0;  // the wake clock, s
    std::vector<WakePoint> wake, ghost;
    std::optional<WakePoint> head;
    double n = 0;      // the sequence counter
    double speed = 0;  // smoothed, board units per second
};

}  // namespace table_view
