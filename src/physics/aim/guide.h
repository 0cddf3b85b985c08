#pragma once
// Predicts, while the player aims, the striker's line to its first contact, the struck coin's line
// and whether it drops, the striker's glance or its bounce off a rail, and whether the striker
// itself would fall into a pocket. It casts rays and moves along straight lines in closed form
// instead of running the simulation, and changes nothing.
#include <optional>
#include <string_view>
#include <vector>

#include "physics/aim/feel.h"
#include "physics/aim/guide_pockets.h"
#include "physics/board_geo.h"
#include "physics/match_state.h"

namespace Guide {

// Coins whose centres lie closer than 2 R + this are taken to touch: the coin's line is unsure.
inline constexpr double TOUCH_GAP = 1.5;
// A glance slower than this share of the arrival speed is not drawn.
inline constexpr double GLANCE_MIN = 0.02;
// Below this tangential length a contact is taken as head-on.
inline constexpr double HEAD_ON = 1e-9;
// The throw's divisor: a third of (1 + e).
inline constexpr double THROW_DIV = 3.0;

enum class Help { BASIC, CONTACT, GUIDED };

std::string_view help_name(Help h);
std::optional<Help> help_of(std::string_view name);

struct GuideView {
    Feel::GuideReach reach;
    double force = 1.0;  // the striker gear's launch-speed factor
    Help help = Help::BASIC;
};

enum class SegKind { STRIKER, COIN, GLANCE, BOUNCE };

std::string_view kind_name(SegKind k);

struct GuideSegment {
    Point a;
    Point b;
    SegKind kind = SegKind::STRIKER;
    bool dotted = false;  // glance and bounce lines, and a coin line whose coin touches another
    bool glow = false;    // a coin line whose coin drops into `pocket` and touches no other coin
    bool firm = false;    // the line ends on a contact
    // The pocket the striker would fall into along this line, -1 none; a missing value reads as -1.
    std::optional<int> foul;
    int pocket = -1;            // coin lines: the pocket the coin drops into
    std::optional<Point> rail;  // the rail's outward normal, on a striker line that ends on it
};

// The striker's centre where it first touches a coin or a rail.
struct GuideGhost {
    Point at;
    double r = 0.0;
};

struct GuideOutput {
    std::vector<GuideSegment> segs;  // the first is always the striker's line from its centre
    std::vector<GuideGhost> ghosts;
};

// The prediction for the striker at (sx, sy) of radius rs, aimed along the unit (ax, ay) at power
// 0..1, on the state's board with geometry geo.
GuideOutput build(const CarromEngine::MatchState& s, const BoardGeo& geo, double rs, double sx, double sy,
                  double ax, double ay, double power, const GuideView& view);

}  // namespace Guide
