#pragma once
// Short analytic forms of the simulation's pocket models: whether a body moving along a line drops
// into a pocket, rattles in its mouth, or crosses it and stays out.
#include <string_view>

#include "physics/aim/guide_lines.h"
#include "physics/board_geo.h"

namespace Guide {

// A piece resting over a "club4" pocket must lie this far inside the unsupported circle for the
// guide to promise the drop.
inline constexpr double SURE = 6.0;
// The dip integration never steps slower than this, units/s.
inline constexpr double DIP_MIN_SPEED = 60.0;
// A jump or a rattle-free mouth needs this share to keep the piece out.
inline constexpr double JUMP_OUT = 0.35;
// Below this speed a rebound or a bounce is taken as a stop.
inline constexpr double REBOUND_MIN = 1.0;
inline constexpr double REBOUND_LOOK = 400.0;
inline constexpr int TIP_POINTS = 8;

// The pocket model of a board size, handed to every fate explicitly.
struct PocketModel {
    bool dip = false;     // "club4"
    bool rattle = false;  // "club2", "club3"
    bool tip = false;     // "club3": tipping rate and jumps
};

PocketModel model_of(std::string_view size);

enum class Fate { NONE, IN, RATTLE, SKIM };

std::string_view fate_name(Fate f);

struct PocketFate {
    int pocket = -1;
    Fate fate = Fate::NONE;
    bool banked = false;  // the answer came after a rail bounce

    bool drops() const { return fate == Fate::IN || fate == Fate::RATTLE; }
    bool operator==(const PocketFate&) const = default;
};

// A body moving from o along unit d at speed v.
struct Path {
    Point o;
    Point d;
    double v = 0.0;
    double r = 0.0;  // its radius
    Motion m;
};

// The plain model's circles and fall time.
struct PlainHole {
    double rr = 0.0;       // capture radius: a centre within it is over the hole
    double catch_r = 0.0;  // the mouth's catch radius
    double fall = 0.0;     // s over the hole that drop the body
};

// The dip model's radii and the dip that drops the body.
struct DipHole {
    double pr = 0.0;
    double tr = 0.0;  // rest radius, sqrt(pr² - r²)
    double dip = 0.0;
};

// The tipping model's mean fall rate along the chord at `side` through a capture circle rr; 1 in
// every other model.
double _tip_rate(const PocketModel& model, double rr, double side, double r);

// The plain model (with the size's rattle and tipping rules). `rails` null means no rail
// restitution is known: no mouth rebound and no bounce.
PocketFate _fate(const BoardGeo& geo, const PocketModel& model, const Path& path, const PlainHole& hole,
                 double look, const RailBounce* rails, int bounces);

// The dip model.
PocketFate _fate4(const BoardGeo& geo, const Path& path, const DipHole& hole, double look,
                  const RailBounce* rails, int bounces);

}  // namespace Guide
