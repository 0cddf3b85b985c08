#pragma once
// The venue's ambient life under the table: small moving bits placed around the board.
#include "physics/match_state.h"

namespace art {

struct ScreenRect {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;

    bool empty() const { return w <= 0.0 || h <= 0.0; }
    bool operator==(const ScreenRect&) const = default;
};

class VenueLife {
  public:
    virtual ~VenueLife() = default;
    // Restarts the bits of a venue scene around the board's square (an empty one: a centred square as
    // wide as the screen).
    virtual void setup(int scene, CarromEngine::Point screen_size, ScreenRect board) = 0;
    virtual void step(double seconds) = 0;
    virtual void set_visible(bool visible) = 0;
    virtual void set_opacity(double opacity) = 0;
};

}  // namespace art
