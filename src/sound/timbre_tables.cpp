// The tables of the timbre library.
#include "sound/timbre.h"

namespace Timbre {

// Columns follow MaterialTone: name, family, pitch, hard, level, ring, slide_gain, slide_pitch.
// Wood must keep index 1, which kind() returns for unknown names. A ring name has to match a row
// of RINGS exactly, or the material is treated as having no ring, as cloth is on purpose. Hardness
// should stay within 0..1, because ring_db() adds 12 dB times it and reaches the ring's own level
// at 1. No level lies above 0, so gain() currently gives the lower level for every pair.
const std::array<MaterialTone, 12> KINDS{{
    {"cloth", "plain", 0.76, 0.05, -4.0, "", 0.45, 0.8},
    {"wood", "plain", 1.0, 0.35, 0.0, "wood", 1.0, 1.0},
    {"lacquer", "plain", 1.05, 0.5, 0.0, "lacquer", 0.95, 1.05},
    {"resin", "plastic", 0.92, 0.55, -0.5, "resin", 0.95, 1.03},
    {"acrylic", "plastic", 1.0, 0.6, 0.0, "acrylic", 1.0, 1.08},
    {"shell", "stone", 1.1, 0.75, -0.5, "shell", 1.05, 1.1},
    {"ceramic", "stone", 1.13, 0.85, -0.5, "ceramic", 1.15, 1.12},
    {"glass", "glass", 1.17, 0.85, -0.5, "glass", 1.15, 1.16},
    {"stone", "stone", 1.08, 0.9, -0.5, "stone", 1.2, 0.95},
    {"brass", "metal", 0.85, 1.0, -1.0, "brass", 1.2, 0.9},
    {"silver", "metal", 0.9, 1.0, -1.0, "silver", 1.2, 0.92},
    {"bronze", "metal", 0.87, 1.0, -1.0, "bronze", 1.2, 0.9},
}};

// Columns are name, three frequencies in Hz, their amplitudes, their decays in seconds, and the
// level in dB. Within a row, frequency times decay is nearly constant: brass has 1640 x 0.0583 =
// 95.6 and 3930 x 0.0243 = 95.5. A changed frequency therefore needs a changed decay to keep the
// partials in proportion. Decay also separates materials that share frequencies: silver and
// acrylic both start at 1270 Hz, but silver's first partial decays over 72 ms and acrylic's over
// 3.2 ms.
const std::array<RingRow, 11> RINGS{{
    {"brass", {1640, 2830, 3930}, {1.0, 0.4, 0.15}, {0.0583, 0.0337, 0.0243}, -15},
    {"silver", {1270, 2180, 3030}, {1.0, 0.4, 0.15}, {0.0718, 0.0416, 0.03}, -15},
    {"bronze", {1690, 2920, 4040}, {1.0, 0.4, 0.15}, {0.0596, 0.0345, 0.0249}, -15},
    {"glass", {2570, 4450, 6180}, {1.0, 0.35, 0.12}, {0.0297, 0.0172, 0.0124}, -14},
    {"ceramic", {2570, 4450, 6180}, {1.0, 0.3, 0.1}, {0.0212, 0.0123, 0.0088}, -14},
    {"stone", {1870, 3240, 4490}, {1.0, 0.3, 0.1}, {0.0185, 0.0107, 0.0077}, -13},
    {"shell", {2110, 3640, 5050}, {1.0, 0.3, 0.1}, {0.0095, 0.0055, 0.004}, -13},
    {"wood", {1540, 2670, 3710}, {1.0, 0.35, 0.12}, {0.0075, 0.0043, 0.0031}, -12},
    {"lacquer", {1540, 2670, 3710}, {1.0, 0.4, 0.15}, {0.0092, 0.0053, 0.0038}, -12},
    {"resin", {1120, 1940, 2690}, {1.0, 0.3, 0.12}, {0.0064, 0.0037, 0.0027}, -13},
    {"acrylic", {1270, 2180, 3030}, {1.0, 0.3, 0.1}, {0.0032, 0.0019, 0.0014}, -14},
}};

// Thresholds must rise from row to row, because bus_h() stops at the first one above the hardness.
// Cloth (0.05) gets the soft bus, wood (0.35) the master, lacquer, resin and acrylic (0.5 to 0.6)
// the clear one, and shell and harder the bright one. The last threshold, 9.0, lies far above the
// hardest material's 1.0, so it catches the rest.
const std::array<BusRow, 4> BUSES{{
    {"Timbre soft", 0.2, {0, 2, 3, -1, -12, -20}},
    {"", 0.45, {}},
    {"Timbre clear", 0.7, {0, -0.5, -1, 0.5, 0.5, 0}},
    {"Timbre bright", 9.0, {0, -1, -1.5, 0.5, 1, 0}},
}};

// id, material, k2, l2, bright, decay, hard, db, nudge
const std::array<PieceRow, 25> STRIKERS{{
    {"ivory", "wood", "", 0, 0.85, 0.8, -1, 0, 1.0},
    {"mango", "wood", "", 0, 0.8, 0.9, -1, 0, 1.0},
    {"clubwhite", "acrylic", "", 0, 0.9, 0.8, -1, 0, 1.0},
    {"jamdani", "lacquer", "brass", -15, 1.05, 1.0, -1, 0, 1.04},
    {"kantha", "lacquer", "", 0, 0.6, 0.7, 0.3, -1.5, 0.94},
    {"tiger", "resin", "lacquer", -6, 1.1, 1.0, -1, 0, 1.0},
    {"reef", "resin", "glass", -6, 1.0, 1.0, 0.62, 0, 1.04},
    {"sundarbans", "lacquer", "wood", -9, 0.9, 0.85, -1, 0, 0.9},
    {"orbel", "resin", "shell", -5, 1.0, 1.0, -1, 0, 0.9},
    {"nebula", "acrylic", "", 0, 0.8, 1.1, -1, 0, 0.92},
    {"ember", "ceramic", "stone", -12, 1.0, 1.0, -1, 0, 1.0},
    {"lagoon", "resin", "glass", -7, 1.1, 1.0, -1, 0, 1.05},
    {"crystal", "acrylic", "", 0, 1.35, 1.25, 0.66, 0, 1.06},
    {"aurora", "resin", "glass", -3, 1.2, 1.1, -1, 0, 1.08},
    {"gold", "brass", "", 0, 1.0, 1.0, -1, 0, 1.0},
    {"sunburst", "lacquer", "wood", -10, 0.95, 1.0, -1, 0, 0.97},
    {"bullseye", "acrylic", "", 0, 1.05, 0.9, 0.7, 0, 1.1},
    {"compass", "resin", "glass", -9, 1.0, 1.05, -1, 0, 1.02},
    {"thunderbolt", "acrylic", "lacquer", -8, 0.9, 1.0, -1, 0, 0.95},
    {"mandala", "lacquer", "brass", -12, 1.0, 1.1, -1, 0, 0.88},
    {"neontiger", "acrylic", "", 0, 1.2, 0.85, -1, 0, 1.12},
    {"cyber", "brass", "", 0, 1.15, 1.15, -1, 0, 1.15},
    {"knight", "lacquer", "resin", -7, 1.1, 1.0, -1, 0, 0.98},
    {"dragon", "resin", "glass", -5, 0.92, 1.2, -1, 0, 0.93},
    {"crest", "brass", "lacquer", -10, 1.05, 1.2, -1, 0, 0.86},
}};

// id, material, k2, l2, bright, decay, hard, db, voice
const std::array<PieceRow, 21> SETS{{
    {"classic", "wood", "", 0, 0.9, 0.85, -1, 0, 1.0},
    {"plastic", "acrylic", "", 0, 0.85, 0.8, -1, 0, 1.06},
    {"mango", "wood", "", 0, 0.8, 0.9, -1, 0, 0.95},
    {"jade", "stone", "", 0, 0.9, 1.0, -1, 0, 1.1},
    {"lagoon", "resin", "glass", -8, 1.0, 1.0, -1, 0, 0.92},
    {"kantha", "lacquer", "", 0, 0.6, 0.7, 0.3, -1.5, 0.86},
    {"mosaic", "glass", "resin", -4, 1.0, 0.6, -1, 0, 1.14},
    {"swirl", "resin", "", 0, 1.15, 1.0, -1, 0, 1.04},
    {"sundarbans", "lacquer", "wood", -9, 1.0, 0.85, -1, 0, 0.88},
    {"ember", "ceramic", "stone", -10, 1.0, 1.0, -1, 0, 1.06},
    {"crystal", "acrylic", "", 0, 1.25, 1.0, 0.66, 0, 1.16},
    {"guilloche", "bronze", "", 0, 1.0, 1.0, -1, 0, 1.0},
    {"nacre", "shell", "", 0, 1.1, 1.0, -1, 0, 1.1},
    {"starlight", "resin", "", 0, 1.0, 1.05, -1, 0, 0.97},
    {"black", "wood", "", 0, 0.8, 0.9, -1, 0, 0.94},
    {"sakura", "lacquer", "wood", -11, 0.92, 1.0, -1, 0, 1.01},
    {"honeycomb", "resin", "", 0, 1.08, 0.9, -1, 0, 0.97},
    {"fireswirl", "ceramic", "stone", -10, 1.02, 1.0, -1, 0, 0.94},
    {"crown", "lacquer", "brass", -14, 1.1, 1.0, -1, 0, 1.08},
    {"dragonscale", "resin", "glass", -6, 1.0, 1.1, -1, 0, 0.9},
    {"opal", "stone", "", 0, 1.18, 1.2, -1, 0, 1.16},
}};

// Indexed by frame number, which frame() clamps to 0..3; a longer table needs that clamp widened
// too. Entry 1 only holds the place, since frame() chooses the metal by board id.
const std::array<std::string_view, 4> FRAMES{"wood", "brass", "lacquer", "lacquer"};
// Indexed by surface number, so the order is part of the boards' data. surface() clamps to 0..4,
// which makes 7 read as silver and -1 as wood.
const std::array<std::string_view, 5> SURFACES{"wood", "stone", "cloth", "lacquer", "silver"};

}  // namespace Timbre
