#pragma once
// Turns the raw finger positions of a pull-back gesture into a steady aim point: a One Euro filter,
// a lock onto a resting finger, a lower gain for slow moves, the undoing of the fingertip's roll on
// lift, and the precision stage that opens when the aim is held steady. Every operation is handed
// the time (ms of a monotonic clock), so the results depend on the inputs alone.
#include <vector>

// One entry of the trail; the filtered and aim values are those after the sample was processed.
struct AimSample {
    double t = 0.0;  // ms
    double x = 0.0;  // filtered
    double y = 0.0;
    double rx = 0.0;  // raw
    double ry = 0.0;
    double ax = 0.0;  // aim point
    double ay = 0.0;
};

class Aim {
  public:
    static constexpr double MIN_CUTOFF = 1.4;     // Hz
    static constexpr double BETA = 0.014;         // Hz per dp/s of filtered speed
    static constexpr double D_CUTOFF = 1.0;       // Hz, the velocity's low-pass
    static constexpr double HOLD_MS = 140.0;      // window in which a resting finger is recognised
    static constexpr double HOLD_DP = 1.5;        // how far the finger may stray from a hold's anchor
    static constexpr double STILL_DP = 1.4;       // how far a window sample may lie from the window's mean
    static constexpr double DRIFT_DP = 0.15;      // largest gap between the means of the window's halves
    static constexpr double LIFT_MS = 45.0;       // age of the sample a lift may restore
    static constexpr double LIFT_DP = 5.0;        // raw travel since that sample below which it is restored
    static constexpr double SPEED_HZ = 2.5;       // the falling speed estimate's low-pass
    static constexpr double QUIET_MS = 60.0;      // without a sample this long the finger is not moving
    static constexpr double TRAIL_MS = 200.0;     // a trail sample's longest life (the two newest stay)
    static constexpr int HOLD_MIN_SAMPLES = 4;    // samples a hold's window needs
    static constexpr double HOLD_SPAN = 0.85;     // share of HOLD_MS the window must span
    static constexpr double BLEED_SPEED = 120.0;  // dp/s above which a step bleeds the hold offset
    static constexpr double BLEED_DP = 60.0;      // a step this long bleeds all of it
    static constexpr double DRAIN = 3.0;          // the charge drains this many times as fast as it fills
    static constexpr double MIN_DT = 0.001;       // s, the least step between samples

    bool precise = true;  // the precision stage may open in this gesture
    bool started = false;
    double x = 0.0;  // the filtered finger, dp
    double y = 0.0;
    double ax = 0.0;  // the aim point, dp
    double ay = 0.0;
    double speed = 0.0;  // of the filtered finger, dp/s
    int stage = 1;       // 1 normal aiming, 2 the precision stage
    double charge = 0.0;
    double focus = 0.0;  // how far the precision stage has settled in

    // Ends the gesture; the filtered and aim points keep their values until the next one starts.
    void reset();
    // One raw finger sample (dp, ms). The first after a reset starts a gesture and is taken as it is.
    // A sample that is not finite is ignored.
    void update(double fx, double fy, double now);
    // Once a frame while the player pulls beyond the dead zone; true on the frame the precision stage
    // opens.
    bool tick(double now);
    // On lift, before the final aim is read: undoes the fingertip's roll of the last moments.
    void settle(double now);

    // The aim gain for a finger speed v, dp/s.
    static double gain(double v);
    // The gain in use now.
    double gear() const;

    bool held() const { return _hold; }
    const std::vector<AimSample>& trail() const { return _trail; }

  private:
    double _tick_t = -1.0;
    double _vx = 0.0;
    double _vy = 0.0;
    double _rx = 0.0;
    double _ry = 0.0;
    double _t = 0.0;
    bool _hold = false;
    double _hx = 0.0;
    double _hy = 0.0;
    double _ox = 0.0;
    double _oy = 0.0;
    std::vector<AimSample> _trail;

    void _start(double fx, double fy, double now);
    void _filter(double dt, double now);
    bool _still(double now);
    static double _alpha(double cutoff, double dt);
};
