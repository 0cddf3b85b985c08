/*
 * Moves the shown aim a fraction of the way toward the rival's last message on each call, so that
 * sparse messages still look like steady motion.
 */
#include "table_view/remote_aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/aim/feel.h"
#include "physics/seats.h"

namespace table_view {

void follow_remote(AimShown& aim, double& flow_t, const RemoteAim& r, double delta, double rs) {
    // A relayed message that does not hold a place and a direction is not followed at all.
    if (!std::isfinite(r.x) || !std::isfinite(r.ax) || !std::isfinite(r.ay) || !std::isfinite(r.p) ||
        !std::isfinite(delta) || (r.ax == 0 && r.ay == 0))
        return;
    // Exponential easing makes two half steps equal one whole step; at 1/60 s the fraction is
    // about 0.21.
    const double e = 1 - std::exp(-REMOTE_RATE * std::max(delta, 0.0));
    aim.sx += e * (CarromEngine::play_x(r.x) - aim.sx);
    const double p = std::min(r.p, 1.0);
    if (p > REMOTE_MIN_POWER) {
        const double to = std::atan2(r.ay, r.ax);
        // A new aim starts in the rival's direction at once, while its power grows from 0.
        const double from = aim.aiming ? std::atan2(aim.aim_y, aim.aim_x) : to;
        // The remainder picks the shorter way round: from 3.0 to -3.0 is a turn of about 0.28, not
        // -6.
        const double turn = std::remainder(to - from, 2 * std::numbers::pi);
        const double shown = from + e * turn;
        aim.aim_x = std::cos(shown);
        aim.aim_y = std::sin(shown);
        const double before = aim.aiming ? aim.power : 0.0;
        aim.power = before + e * (p - before);
        aim.aiming = true;
        aim.pull_l = Feel::pull_of_power(aim.power, rs);
        flow_t += delta;
    } else {
        aim.aiming = false;
        aim.power = 0;
    }
}

}  // namespace table_view
