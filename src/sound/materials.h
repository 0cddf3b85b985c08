#pragma once
// What a shot's bodies sound like: each body's sound material, voice and ring recipe, and the
// board's frame, surface and roughness. The game builds it when a shot starts; the sound player
// reads it for every contact of that shot.
#include <map>
#include <string>

namespace sound {

// One of the twelve material names of the timbre tables ("wood", "brass", ...); any other name
// sounds as wood.
using SoundMaterial = std::string;

// How a striker or coin set shapes its ring: the base material's partials made brighter or darker
// and longer or shorter, with a second material's partials mixed in under them.
struct RingRecipe {
    SoundMaterial k = "wood";
    SoundMaterial k2;     // empty: none
    double l2 = 0.0;      // the second material's level, dB
    double bright = 1.0;  // amplitude factor per partial step
    double decay = 1.0;   // factor on the decay times
    double hard = -1.0;   // the hardness in place of the base material's; below 0: the material's
    double db = 0.0;      // added to the body's hits and wall contacts

    bool operator==(const RingRecipe&) const = default;
};

struct ShotMaterials {
    // Body id (the striker is -1) to its material, voice (a pitch factor) and recipe; a body that
    // is missing takes the default ("acrylic" for the striker, "wood" for a coin, voice 1).
    std::map<int, SoundMaterial> ids;
    std::map<int, double> voice;
    std::map<int, RingRecipe> recipe;
    SoundMaterial frame = "wood";
    SoundMaterial surface = "wood";
    double rough = 1.0;  // the board's friction over 0.06

    bool operator==(const ShotMaterials&) const = default;
};

}  // namespace sound
