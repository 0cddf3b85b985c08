#pragma once
// One sample of the striker's wake as the trail looks read it. Positions and lengths are logical
// screen points: the canvas the table and the HUD draw on, whatever the window's pixel density.
#include <optional>

#include "platform/render/geometry.h"

namespace Trails {

struct WakePoint {
    double t = 0;  // s, on the wake's own clock
    render::Vec2 p;
    bool corner = false;             // a bounce the trail restored; never set as recorded
    double seq = 0;                  // grows along the wake; the live head carries the last number + 0.5
    std::optional<double> arc;       // from the wake's first point; absent: the running length
    std::optional<double> strength;  // 0..1, how fast the striker moved there; absent: 1
};

}  // namespace Trails
