#pragma once
// The effects layer above the table and below the HUD: rings, glints and pocket-drop looks at screen
// points. The game makes it once and keeps it for the process.
#include <string_view>

#include "physics/match_state.h"

namespace art {

using ScreenPoint = CarromEngine::Point;

struct Rgba {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    bool operator==(const Rgba&) const = default;
};

class Fx {
  public:
    virtual ~Fx() = default;
    // Drops every running effect.
    virtual void clear() = 0;
    // Ages every running effect by a frame's seconds and ends those whose time is up; the game calls
    // it once a frame.
    virtual void step(double seconds) = 0;
    // True while any ring, glint, flash or drop runs.
    virtual bool active() const = 0;
    // A ring whose radius eases out from r0 to r1 while it fades.
    virtual void ring(ScreenPoint at, Rgba colour, double r0, double r1, double seconds = 0.45,
                      double width = 4.0) = 0;
    virtual void glint(ScreenPoint at, Rgba colour, double size, double seconds = 0.6) = 0;
    // A pocket-drop look; at most 8 run at once and further ones are ignored.
    virtual void drop(std::string_view look_id, ScreenPoint at, double size) = 0;
};

}  // namespace art
