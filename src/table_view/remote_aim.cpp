#include "table_view/remote_aim.h"

#include <cmath>
#include <numbers>

#include "physics/aim/feel.h"

namespace table_view {

void follow_remote(AimShown& aim, double& flow_t, const RemoteAim& r, double delta, double rs) {
    const double e = 1 - std::exp(-REMOTE_RATE * delta);
    aim.sx += e * (r.x - aim.sx);
    if (r.p > REMOTE_MIN_POWER) {
        const double to = std::atan2(r.ay, r.ax);
        const double from = aim.aiming ? std::atan2(aim.aim_y, aim.aim_x) : to;
        const double turn = std::remainder(to - from, 2 * std::numbers::pi);
        const double shown = from + e * turn;
        aim.aim_x = std::cos(shown);
        aim.aim_y = std::sin(shown);
        const double before = aim.aiming ? aim.power : 0.0;
        aim.power = before + e * (r.p - before);
        aim.aiming = true;
        aim.pull_l = Feel::pull_of_power(aim.power, rs);
        flow_t += delta;
    } else {
        aim.aiming = false;
        aim.power = 0;
    }
}

}  // namespace table_view
