#pragma once
// The aim shown on the table: set by whichever side aims (the player's touch, the computer, a live
// rival) and only read by the overlays and the striker's placement.
namespace table_view {

struct AimShown {
    bool aiming = false;  // a pull reaches beyond the dead zone
    double aim_x = 0.0;   // unit shot direction, board space
    double aim_y = -1.0;
    double power = 0.0;   // 0..1
    double pull_l = 0.0;  // the drawn pull length, board units
    double sx = 500.0;    // the striker's place on its baseline
};

}  // namespace table_view
