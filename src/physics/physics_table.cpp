/*
 * Turns the values of a PhysicsTable into the board units that the simulation and the planner work
 * in. physics() fills the whole parameter set and calls side_params() only for a colour with
 * factors of its own, while drag(), top() and soft() are asked separately. Nothing is cached, so a
 * changed table needs a new call.
 */
#include "physics/physics_table.h"

#include "physics/constants.h"

namespace CarromEngine {

namespace {

SideParams side_params(const PhysicsTable& t, const SideFactors& f) {
    SideParams p;
    p.decel = t.board.mu * f.mu * t.board.g * 100.0 * CM;
    // A uniform disc pressing evenly on the board loses rim speed at 4/3 of its sliding
    // deceleration.
    p.spin = (4.0 / 3.0) * p.decel;
    p.e_wall = t.frame.e * f.e;
    return p;
}

}  // namespace

PhysicsParams physics(const PhysicsTable& t) {
    PhysicsParams p;
    p.decel = t.board.mu * t.board.g * 100.0 * CM;
    p.spin = (4.0 / 3.0) * p.decel;
    // Absent striker values fall back to the board's mu and the rails' e, without any colour
    // factor.
    p.decel_s = t.striker.mu.value_or(t.board.mu) * t.board.g * 100.0 * CM;
    p.spin_s = (4.0 / 3.0) * p.decel_s;
    p.e_wall = t.frame.e;
    p.e_wall_s = t.striker.rebound.value_or(t.frame.e);
    p.e_side = t.frame.keep;
    p.mu_rail = t.frame.grip;
    p.e_hole = t.hole.e;
    p.e_hole_side = t.hole.keep;
    p.t_fall = t.hole.fall;
    p.t_fall_s = t.hole.fall_s.value_or(t.hole.fall);
    p.in_s = t.hole.inset_s.value_or(0.0);
    p.e_cc = t.coin.e;
    p.e_sc = t.striker.e;
    p.mu_cc = t.coin.grip;
    p.mu_sc = t.striker.grip;
    p.mass_s = t.striker.mass / t.coin.mass;
    p.e_soft = t.impact.soft;
    p.v_soft = t.impact.at * CM;
    if (t.coin.side_w) p.side_w = side_params(t, *t.coin.side_w);
    if (t.coin.side_b) p.side_b = side_params(t, *t.coin.side_b);
    return p;
}

double drag(const PhysicsTable& t, double r, bool striker) {
    const double thick = striker ? t.striker.thick : t.coin.thick;
    const double mass = striker ? t.striker.mass : t.coin.mass;
    // The edge's area in square metres: diameter in cm times thickness in cm.
    const double area = 2.0 * r / CM * thick / 10000.0;
    // Per metre of travel, turned into per board unit.
    const double k = 0.5 * t.air.rho * t.air.cd * area / (mass / 1000.0) / (100.0 * CM);
    // Added after the conversion above, because this value is already per board unit.
    return t.board.drag ? k + *t.board.drag : k;
}

double top(const PhysicsTable& t) {
    return t.flick && t.flick->top ? *t.flick->top * CM : VMAX;
}

double soft(const PhysicsTable& t) {
    return t.flick && t.flick->soft ? *t.flick->soft * CM : VMIN;
}

}  // namespace CarromEngine
