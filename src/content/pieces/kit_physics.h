#pragma once
// The kit (striker, tune, coin set) and the board as numbers: the per-turn physics table, the
// striker's gear and the ratings of the collection. The server builds the same table from the same
// inputs, so every step keeps the order of its operations.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/pieces/mastery.h"
#include "physics/physics_table.h"
#include "physics/striker_gear.h"

namespace Pieces {

struct GlideProfile {
    double mu = 0.75;              // factor on the board's friction
    double drag = 0.00008;         // added to every piece's air drag
    std::optional<double> spread;  // when set, friction is spread away from 0.06 by this factor
    bool pair = false;             // when set, the material-by-surface factor applies
    std::optional<double> mass;    // factor on the striker's weight; absent: 1
    double top = 180.0;            // cm/s
    double soft = 13.5;            // cm/s
    double hit = 0.85;             // on the striker's restitution against coins
    double clack = 0.9;            // on the coin-coin restitution
    double rebound = 0.88;         // the striker's cushion restitution on a 0.65 board
    double inset_s = 1.0;          // striker radii
    double fall_s = 0.1;           // s
};

// Index 0 and 1 are the same profile.
extern const std::array<GlideProfile, 4> GLIDES;
inline constexpr int GLIDE_NOW = 3;

enum class Fam { WOOD = 0, LACQUER = 1, RESIN = 2, STONE = 3, METAL = 4 };

// Material family by surface family.
extern const std::array<std::array<double, 5>, 5> PAIR;

// The coin set of each colour; an absent side plays with the default coin values.
struct KitSides {
    std::optional<std::string> w;
    std::optional<std::string> b;
};

struct StrikerStats {
    double power = 0.0;  // launch-speed factor times weight / 15
    double sight = 0.0;  // guide-length factor
    double time = 0.0;   // turn time, s
};

struct StrikerRatings {
    int power = 1;
    int aim = 1;
    int time = 1;
    int glide = 1;

    bool operator==(const StrikerRatings&) const = default;
};

struct CoinRatings {
    int glide = 1;
    int bounce = 1;

    bool operator==(const CoinRatings&) const = default;
};

struct CoinFeelFigures {
    double glide = 1.0;
    double bounce = 1.0;
};

// The profile at an index clamped into 1-3.
const GlideProfile& glide_profile(int index);

Fam family(std::string_view material);
double pair(Fam family, std::string_view board_id, const GlideProfile& profile);

CarromEngine::PhysicsTable table(std::string_view striker_id, std::string_view board_id = "club",
                                 const KitSides& sides = {}, int glide = GLIDE_NOW);
CarromEngine::StrikerGear gear(std::string_view striker_id, const StrikerTune& tune = {});

double played_weight(std::string_view striker_id);
StrikerStats stats(std::string_view striker_id, const StrikerTune& tune = {});
StrikerRatings ratings(std::string_view striker_id, const StrikerTune& tune = {});
CoinRatings coin_ratings(std::string_view set_id);
// "striker" rates the striker; any other category the coin set.
int overall(std::string_view category, std::string_view id, const StrikerTune& tune = {});
CoinFeelFigures coin_feel(std::string_view set_id);

}  // namespace Pieces
