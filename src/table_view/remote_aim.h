#pragma once
// A live rival's aim, followed smoothly from its last aim message.
#include "table_view/aim_shown.h"

namespace table_view {

inline constexpr double REMOTE_RATE = 14.0;  // 1/s: the shown aim closes on the rival's at this rate
inline constexpr double REMOTE_MIN_POWER = 0.01;

// The rival's last aim message, its reals decoded from their exact bits.
struct RemoteAim {
    double x = 500, ax = 0, ay = -1, p = 0;
};

// One frame of following: moves the shown aim toward r; rs is the striker's radius. flow_t, the
// aim animation clock, runs while the rival aims. A message with a value that is not finite, or
// no direction, changes nothing; its place is kept to the playable baseline and its power to 1.
void follow_remote(AimShown& aim, double& flow_t, const RemoteAim& r, double delta, double rs);

}  // namespace table_view
