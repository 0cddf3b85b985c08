#pragma once
// The sound design of the pieces and boards, as constant tables and pure functions: every striker,
// coin set, board frame and board surface has one of twelve sound materials, which chooses the knock
// samples' family, the pitch, the pair level, the bus (an equaliser colour by hardness) and the ring,
// a short resonance of decaying sine partials synthesized at run time. Strikers and coin sets can
// shape their ring further with a recipe. Names the tables do not know fall back: a material to
// wood, a striker to acrylic, a coin set to wood, a factor to 1.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/materials.h"
#include "sound/take.h"

namespace sound {
class MixerLink;
}

namespace Timbre {

using sound::RingRecipe;
using sound::SoundMaterial;

struct MaterialTone {
    std::string_view name;
    std::string_view family;  // "plain", "plastic", "glass", "stone" or "metal"
    double pitch = 1.0;       // on the knock's pitch
    double hard = 0.35;       // 0..1: the bus, and how much the other body's ring sounds
    double level = 0.0;       // dB, for the pair gain
    std::string_view ring;    // empty: none
    double slide_gain = 1.0;  // the weight of a body's squared speed for the slide loops
    double slide_pitch = 1.0;
};

struct Partial {
    double hz = 0.0;
    double amp = 0.0;
    double decay = 0.0;  // seconds
    bool operator==(const Partial&) const = default;
};

struct RingPartials {
    std::vector<Partial> partials;
    double db = -60.0;
    bool operator==(const RingPartials&) const = default;
};

struct RingRow {
    std::string_view name;
    std::array<double, 3> hz, amp, decay;
    double db = 0.0;
};

struct BusRow {
    std::string_view name;  // empty: the master bus, which has no equaliser of its own
    double below = 0.0;     // the bus takes hardnesses below this
    std::array<double, 6> gains{};
};

// A striker's or coin set's row: its material, the changes its recipe makes, and for a striker the
// nudge of its voice or for a set its voice.
struct PieceRow {
    std::string_view id;
    std::string_view material;
    std::string_view k2;
    double l2 = 0.0;
    double bright = 1.0;
    double decay = 1.0;
    double hard = -1.0;
    double db = 0.0;
    double voice = 1.0;
};

extern const std::array<MaterialTone, 12> KINDS;
extern const std::array<RingRow, 11> RINGS;
extern const std::array<BusRow, 4> BUSES;
extern const std::array<PieceRow, 25> STRIKERS;
extern const std::array<PieceRow, 21> SETS;
extern const std::array<std::string_view, 4> FRAMES;
extern const std::array<std::string_view, 5> SURFACES;

// Constants of the synthesis.
inline constexpr int RING_RATE = 32000;
inline constexpr double RING_AT = 0.001;  // silence before the attack
inline constexpr double RING_SOFT = 2200.0;
inline constexpr double ETA_BOARD = 0.009;
inline constexpr double RING_DETUNE = 1.018;  // the second take's frequencies
inline constexpr double RING_PEAK = 0.89;
inline constexpr double RING_FADE = 0.01;

const MaterialTone& kind(std::string_view material);
// "" for the plain (wooden) family, else its name.
std::string family(std::string_view material);
// base ("tok" or "tak") + "_" family when not plain + "_soft" when soft.
std::string knock_name(std::string_view base, std::string_view material, bool soft);
// The pair pitch: the geometric mean of the two materials' pitches.
double pitch(std::string_view a, std::string_view b);
// The pair gain: the lower level when it is below 0, else the higher.
double gain(std::string_view a, std::string_view b);
// The bus for a hardness: the first row's name whose threshold lies above it ("" is the master).
std::string bus_h(double hardness);
std::string bus(std::string_view a, std::string_view b);
// A ring's level against another material: its own level, 12 dB lower against the softest.
double ring_db(std::string_view material, std::string_view against);

SoundMaterial striker(std::string_view id);
// version "q" is the queen (always wood); "w" and "b" the set's coins.
SoundMaterial coin(std::string_view set_id, std::string_view version);
// (15 / weight)^1.3 x (7 / thickness)^0.5 x the striker's nudge; grams and millimetres from the
// striker's specification.
double striker_voice(std::string_view id, double weight_g, double thick_mm);
double coin_voice(std::string_view set_id, std::string_view version);
RingRecipe striker_recipe(std::string_view id);
RingRecipe coin_recipe(std::string_view set_id, std::string_view version);
double hard_of(const RingRecipe& recipe);
// The recipe's partials (three, or six with a second material); none when neither material rings.
std::optional<RingPartials> recipe_ring(const RingRecipe& recipe);
// "%s+%s%.0f b%.2f d%.2f" of k, k2, l2, bright and decay: the cache key of the recipe's takes.
std::string recipe_key(const RingRecipe& recipe);
// A board's frame material from its frame number (metal boards by their id) and its surface's.
SoundMaterial frame(int frame_number, std::string_view board_id);
SoundMaterial surface(int surface_number);
double slide_gain(std::string_view material);
double slide_pitch(std::string_view material);

// Adds the named buses that are missing, each sending to the master with its equaliser.
void make_buses(sound::MixerLink& mixer);
// Two takes of the named ring, the second detuned; none for a name without partials.
std::vector<sound::Take> make_ring(std::string_view ring_name);
std::vector<sound::Take> make_ring_def(const RingPartials& ring);

}  // namespace Timbre
