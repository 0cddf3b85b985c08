#pragma once
// The one place where the feel of aiming is tuned: pull length, fine-aim gain, the precision stage,
// the sizes of the aim overlays and how long the guide's lines may be.
#include "physics/physics_table.h"
#include "physics/striker_gear.h"

namespace Feel {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// The pull-back gesture.
struct Pull {
    double dead;   // striker radii around its centre within which a pull aims nothing
    double reach;  // board units from the striker's centre at which the power is full
    double draw;   // board units per unit of power the striker is drawn back while aiming
};
inline constexpr Pull PULL{1.6, 232.0, 0.0};

// The aim gain of slow finger moves.
struct Fine {
    double gain;  // share of the filtered travel the aim point moves at when the finger is slow
    double slow;  // dp/s at or below which the gain is `gain`
    double fast;  // dp/s at or above which the gain is 1
};
inline constexpr Fine FINE{0.2, 10.0, 60.0};

// The precision stage.
struct Precise {
    double hold;         // s of steady aim that fill the charge
    double steady;       // dp/s below which the charge fills
    double show;         // share of the charge after which the charge ring is drawn
    double gear;         // the aim gain once the stage has settled
    double in;           // s over which the stage settles in and its overlays fade in
    double out;          // s over which its overlays fade out
    double slow;         // rate of the aim animation clock in full focus
    double dim;          // how far the table outside the spotlight darkens in full focus
    double dim_hud;      // how far the screen above and below the board darkens in full focus
    double scale;        // degrees of real aim shown each side of the dial's centre
    double mag;          // angular magnification of the dial
    double light;        // board units per second at which the spotlight reveals the paths
    double light_delay;  // s before the reveal begins
    double glow;         // strength of the spotlight's glow
    double spread;       // width of the lit paths, in radii of the piece on the path
};
inline constexpr Precise PRECISE{1.5, 28.0, 0.3, 0.06,  0.4, 0.3, 0.25, 0.34,
                                 0.3, 5.0,  4.0, 560.0, 0.3, 0.6, 3.2};

// The pull circle under the pieces.
struct Circle {
    double shade;      // opacity of the pull disc, times the palette's veil
    double dot_gap;    // board units of rim between the rim dots
    double dot_r;      // board units: radius of a rim dot
    double edge;       // opacity of the rim dots
    double edge_full;  // opacity of the rim dots at full pull
    double in;         // s over which the circle fades in
};
inline constexpr Circle CIRCLE{0.12, 4.6, 1.05, 0.5, 0.8, 0.15};

// The aim arrow; lengths in board units.
struct Arrow {
    double gap;         // striker radii from the striker's centre to the tail
    double min;         // the shortest arrow runs this far beyond the tail
    double width;       // half-width of the shaft
    double head;        // length of the head
    double head_width;  // half-width of the head at its base
    double bands;       // flame colour bands along the arrow
    double flow;        // band cycles per unit of the aim animation clock
};
inline constexpr Arrow ARROW{1.32, 30.0, 6.0, 30.0, 20.0, 1.7, 1.1};

// The dots behind the striker.
struct Back {
    int count;
    double gap;  // board units between dots
    double r;    // board units
};
inline constexpr Back BACK{8, 21.0, 4.6};

// The guide lines; board units.
struct GuideLines {
    double short_line;  // the striker's line at no push
    double long_line;   // the striker's line at a push of 1
    double coin;        // the struck coin's line, before the aim factor
    double after;       // the striker's glance after a coin
    double bounce;      // the striker's path off a rail
    double near;        // radius of the striker line's dots where the line starts
    double far;         // their radius at `recede`
    double gap_near;    // dot spacing where the line starts
    double gap_far;     // dot spacing at `recede`
    double recede;      // length along the line over which radius and spacing blend
};
inline constexpr GuideLines GUIDE{100.0, 470.0, 1200.0, 400.0, 640.0, 4.6, 1.9, 21.0, 11.0, 780.0};

// Pocket highlights, before the palette adjusts them for contrast.
struct PocketColours {
    Rgb gold;  // the pocket a coin is headed for
    Rgb foul;  // a pocket the striker would fall into, and its path there
};
inline constexpr PocketColours POCKET{{1.0, 0.89, 0.62}, {0.96, 0.42, 0.36}};

struct Release {
    double centre;  // pocket radii: a pocketing this close to the centre line counts as dead centre
    double replay;  // playback speed of the best-shot replay
};
inline constexpr Release RELEASE{0.22, 0.5};

// The turn ring around the striker.
struct Ring {
    double r;      // striker radii
    double width;  // board units, the aura painter's width unit
    double in;     // s
    double out;    // s
};
inline constexpr Ring RING{1.3, 4.6, 0.25, 0.15};

// The push beyond which a heavy striker's line grows no longer.
inline constexpr double PUSH_MAX = 1.3;
// The default table's striker mass, g: the push is measured against it.
inline constexpr double PUSH_MASS = 15.0;

// The longest line of each kind the guide draws, board units.
struct GuideReach {
    double striker = 0.0;  // from the striker's centre
    double coin = 0.0;     // the struck coin's line
    double after = 0.0;    // the striker's glance off a coin
    double bounce = 0.0;   // the striker's path off a rail

    bool operator==(const GuideReach&) const = default;
};

// Lengths of the guide's lines for a shot at `power` (0..1) with the striker's gear; `tip` is added
// to the striker's line so that it can begin beyond the arrow. A gear factor of 0 counts as 1.
GuideReach reach(const CarromEngine::StrikerGear& gear, const CarromEngine::PhysicsTable& table, double power,
                 double tip = 0.0);
// The same without a gear: both factors 1.
GuideReach reach(const CarromEngine::PhysicsTable& table, double power, double tip = 0.0);

// The power of a pull of `pull` board units for a striker of radius rs, and its inverse.
double power_of_pull(double pull, double rs);
double pull_of_power(double power, double rs);

}  // namespace Feel
