#pragma once
// The physics table of a turn and the parameters the simulation derives from it.
#include <optional>

namespace CarromEngine {

struct BoardSection {
    double mu = 0.06;            // surface friction coefficient
    double g = 9.81;             // m/s²
    std::optional<double> drag;  // extra quadratic drag per board unit, added to every body's air drag

    bool operator==(const BoardSection&) const = default;
};

struct FrameSection {
    double e = 0.65;     // rail restitution
    double keep = 0.94;  // share of the speed along a rail kept at a plain bounce
    double grip = 0.1;   // rail friction coefficient (real mode)

    bool operator==(const FrameSection&) const = default;
};

struct HoleSection {
    double e = 0.15;                // restitution inside a pocket's mouth
    double keep = 0.6;              // share of the speed along a rail kept inside a pocket's mouth
    double fall = 0.03;             // s over a pocket before a coin drops
    std::optional<double> fall_s;   // the same for the striker; absent: `fall`
    std::optional<double> inset_s;  // striker radii the striker's pocket circle shrinks; absent: 0

    bool operator==(const HoleSection&) const = default;
};

// Factors of one coin colour on the board's mu and on the rails' e.
struct SideFactors {
    double mu = 1.0;
    double e = 1.0;

    bool operator==(const SideFactors&) const = default;
};

struct CoinSection {
    double mass = 5.25;  // g
    double thick = 0.8;  // cm
    double e = 0.86;     // coin-coin restitution
    double grip = 0.017;
    std::optional<SideFactors> side_w;
    std::optional<SideFactors> side_b;

    bool operator==(const CoinSection&) const = default;
};

struct StrikerSection {
    double mass = 15.0;  // g
    double thick = 0.7;  // cm
    double e = 0.82;     // striker-coin restitution
    double grip = 0.017;
    std::optional<double> mu;       // absent: the board's mu
    std::optional<double> rebound;  // absent: the rails' e

    bool operator==(const StrikerSection&) const = default;
};

struct ImpactSection {
    double soft = 0.08;  // restitution lost at or above the softening speed
    double at = 300.0;   // cm/s

    bool operator==(const ImpactSection&) const = default;
};

struct AirSection {
    double rho = 1.2;  // kg/m³
    double cd = 0.7;

    bool operator==(const AirSection&) const = default;
};

struct FlickSection {
    std::optional<double> top;   // cm/s; absent: VMAX
    std::optional<double> soft;  // cm/s; absent: VMIN

    bool operator==(const FlickSection&) const = default;
};

struct PhysicsTable {
    BoardSection board;
    FrameSection frame;
    HoleSection hole;
    CoinSection coin;
    StrikerSection striker;
    ImpactSection impact;
    AirSection air;
    std::optional<FlickSection> flick;

    bool operator==(const PhysicsTable&) const = default;
};

inline constexpr PhysicsTable TABLE{};

struct SideParams {
    double decel = 0.0;
    double spin = 0.0;
    double e_wall = 0.0;

    bool operator==(const SideParams&) const = default;
};

struct PhysicsParams {
    double decel = 0.0;  // speed a sliding body loses per second
    double spin = 0.0;   // decay rate of the spin's rim speed
    double decel_s = 0.0;
    double spin_s = 0.0;
    double e_wall = 0.0;
    double e_wall_s = 0.0;
    double e_side = 0.0;
    double mu_rail = 0.0;
    double e_hole = 0.0;
    double e_hole_side = 0.0;
    double t_fall = 0.0;
    double t_fall_s = 0.0;
    double in_s = 0.0;
    double e_cc = 0.0;
    double e_sc = 0.0;
    double mu_cc = 0.0;
    double mu_sc = 0.0;
    double mass_s = 0.0;  // the striker's mass in coin masses
    double e_soft = 0.0;
    double v_soft = 0.0;
    std::optional<SideParams> side_w;  // only for colours the coin section's `side` holds
    std::optional<SideParams> side_b;

    bool operator==(const PhysicsParams&) const = default;
};

PhysicsParams physics(const PhysicsTable& table = TABLE);

// Quadratic air-drag coefficient (per board unit) of a body of radius r: the striker's section when
// `striker`, else the coin's.
double drag(const PhysicsTable& table, double r, bool striker);

double top(const PhysicsTable& table);   // the top launch speed
double soft(const PhysicsTable& table);  // the lowest launch speed

}  // namespace CarromEngine
