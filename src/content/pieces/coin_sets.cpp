/*
 * Holds the coin sets as a table built at compile time and looks them up by id. The small
 * functions at the top build each set's look: coins or faced makes a base look, and inked and
 * grooved take one and return a changed copy, so they can be nested inside a table row. Looks that
 * need further fields have a function of their own. The opponent's black set is kept apart from
 * the table, and coin_set is where the two meet.
 */
#include "content/pieces/coin_sets.h"

#include <algorithm>

namespace Pieces {

namespace {

// Starts from a default DiscLook and sets three fields, so whatever a set doesn't mention keeps
// the default. A change to those defaults therefore reaches every set. The base colours run from
// light to dark in each set here.
constexpr DiscLook coins(std::array<Colour, 3> base, std::string_view print, double gloss) {
    DiscLook l;
    l.base = base;
    l.print = print;
    l.gloss = gloss;
    return l;
}

// Takes the look by value and returns the copy, so it can wrap any other builder. It touches only
// the ink, and grooved only the grooves and their amount, so the two may be nested in either
// order.
constexpr DiscLook inked(DiscLook l, Colour ink) {
    l.ink = ink;
    return l;
}

// Sets the switch and its amount together, so a row can't give one and forget the other. The table
// uses 0.45 and 0.5 for the oiled woods and 1.0 for the club plastic.
constexpr DiscLook grooved(DiscLook l, double amount) {
    l.grooves = true;
    l.amount = amount;
    return l;
}

// For sets that carry a named face. The print is set to "none", so a set built this way has a face
// and no print, while one built by coins alone has a print and keeps the default face.
constexpr DiscLook faced(std::array<Colour, 3> base, std::string_view face, double gloss) {
    DiscLook l = coins(base, "none", gloss);
    l.face = face;
    return l;
}

// The one look used as a queen: in the table below only the classic row fills the last field, and
// the others leave it at nullopt.
constexpr DiscLook classic_queen() {
    DiscLook l = grooved(coins({"#FF6E58", "#D21E22", "#6C0A0C"}, "none", 0.85), 1.0);
    l.finish = 1;
    l.centre = "orbel";
    return l;
}

constexpr DiscLook crystal_coins() {
    // Reads from the inside out: coins makes the look, inked adds the ink, and the lines after it
    // set what no shared builder covers.
    DiscLook l = inked(coins({"#E0FFF8", "#8AE0D4", "#3A9A90"}, "brilliant", 0.9), "#FFFFFF");
    l.glass = 0.35;
    return l;
}

constexpr DiscLook ember_coins() {
    DiscLook l = inked(coins({"#FFB02E", "#D2401A", "#4A0E06"}, "flame", 0.55), "#FFE9A0");
    // The centre is chosen by name and the gem's colour is a separate field, so the two are set as
    // a pair.
    l.centre = "gem";
    l.gem = "#B0182A";
    return l;
}

constexpr DiscLook jade_coins() {
    DiscLook l = inked(coins({"#9AE0B0", "#3A9A60", "#0E4A24"}, "marble", 0.55), "#E0FFE8");
    // Engraving is given as a kind and a depth. This look and the black one use the same kind at
    // different depths, 0.4 and 0.6.
    l.engrave = 3;
    l.depth = 0.4;
    return l;
}

constexpr DiscLook nacre_coins() {
    DiscLook l = inked(coins({"#FFFFFF", "#E8E4F0", "#A8A0B8"}, "nacre", 0.85), "#F6C8E8");
    l.centre = "orbel";
    l.lustre = 1.0;
    return l;
}

constexpr DiscLook guilloche_coins() {
    DiscLook l = inked(coins({"#FFD8C4", "#D89A7A", "#7A4A34"}, "guilloche", 0.7), "#FFEDE0");
    // Sets the kind of engraving but no depth, which stays at the default.
    l.engrave = 2;
    l.metal = 1.0;
    return l;
}

constexpr DiscLook black_coins() {
    // The grooves come from the shared builder, as for the classic queen, and the engraving is
    // added on top of them.
    DiscLook l = grooved(coins({"#6A6A68", "#2A2A28", "#060606"}, "none", 0.7), 1.0);
    l.engrave = 3;
    l.depth = 0.6;
    return l;
}

}  // namespace

// Rows run by rising tier, and the first must stay "classic", which coin_set returns for unknown
// ids. Tier 0 has an empty earning rule, tiers 1 and 2 one condition, tier 3 two and tier 4 three.
// Some stories lean on the pair of figures: the "grippy" mango has the highest first figure, and
// the "liveliest" guilloche the highest second, 1.057 against opal's 1.056. Keep them in step when
// tuning. The size is written out: an extra row won't compile, but a missing one leaves a blank
// record at the end.
constexpr std::array<CoinSetRecord, 20> SETS = {{
    {"classic",
     0,
     {},
     "Rubberwood",
     "Turned rubberwood, honey-oiled",
     {0.06067, 0.985},
     "The coins of every club room, turned and oiled. The queen of every game comes from this set.",
     inked(grooved(coins({"#ECC08A", "#C88E52", "#5A3618"}, "grain", 0.3), 0.5), "#7A4A22"),
     classic_queen()},
    {"plastic",
     0,
     {},
     "Club Plastic",
     "Moulded plastic, club blue",
     {0.05995, 0.979},
     "Hard-wearing moulded coins in club blue. They never chip.",
     grooved(coins({"#6AA8F0", "#2F6FC8", "#123A70"}, "none", 0.55), 1.0),
     std::nullopt},
    {"mango",
     0,
     {},
     "Mango Wood",
     "Turned mango wood, oiled",
     {0.06115, 0.991},
     "Warm orchard wood, oiled by hand. A little grippy on the board.",
     inked(grooved(coins({"#F0CC7E", "#D0A050", "#7A5220"}, "grain", 0.3), 0.45), "#8A5A24"),
     std::nullopt},
    {"lagoon",
     1,
     {{"games", 4}},
     "Lagoon",
     "Sea-glass resin",
     {0.05782, 1.003},
     "Waves of sea-green caught in a clear cast.",
     inked(coins({"#9AF0E0", "#3FC1B0", "#10605A"}, "waves", 0.55), "#E9FFF9"),
     std::nullopt},
    {"kantha",
     1,
     {{"queens", 2}},
     "Nakshi Kantha",
     "Lacquered cotton over maple",
     {0.05886, 1.012},
     "Running stitches over maple, sealed under a hard coat.",
     inked(coins({"#F6EBD6", "#E6D2AE", "#B89A6A"}, "kantha", 0.55), "#2E5276"),
     std::nullopt},
    {"swirl",
     1,
     {{"pocketed", 15}},
     "Candy Swirl",
     "Pulled-sugar resin",
     {0.05816, 1.006},
     "Twists of colour like pulled sugar at the fair.",
     inked(coins({"#FFE4EE", "#F08DB0", "#A0305A"}, "swirl", 0.55), "#FFFFFF"),
     std::nullopt},
    {"mosaic",
     1,
     {{"games", 1}},
     "Mosaic",
     "Glass tesserae set in resin",
     {0.05851, 1.0105},
     "Tiny tiles set one by one, each coin a little different.",
     inked(coins({"#7FD0E8", "#3A8AB0", "#143A50"}, "mosaic", 0.55), "#F3D27A"),
     std::nullopt},
    {"sakura",
     1,
     {{"pocketed", 40}},
     "Sakura",
     "Lacquered maple",
     {0.05834, 1.007},
     "Cherry blossoms painted on maple and sealed.",
     faced({"#FFE8F0", "#F4B8CC", "#B0607A"}, "sakura", 0.7),
     std::nullopt},
    {"honeycomb",
     1,
     {{"games", 8}},
     "Honeycomb",
     "Amber resin",
     {0.05822, 1.008},
     "Golden cells of honey caught in amber.",
     faced({"#FFE08A", "#F0B030", "#8A5A0A"}, "honeycomb", 0.8),
     std::nullopt},
    {"sundarbans",
     2,
     {{"pocketed", 90}},
     "Sundarbans",
     "Mangrove wood, lacquered",
     {0.05678, 1.024},
     "Dark mangrove wood with fireflies under its coat.",
     inked(coins({"#2E5A48", "#1A3A2E", "#0A1A14"}, "fireflies", 0.55), "#F0FFA0"),
     std::nullopt},
    {"crystal",
     2,
     {{"pocketed", 120}},
     "Crystal",
     "Aquamarine cut acrylic",
     {0.05545, 1.015},
     "Cut like aquamarines; the lamp shines through them.",
     crystal_coins(),
     std::nullopt},
    {"ember",
     2,
     {{"wins", 10}},
     "Ember",
     "Fired ceramic glaze, a garnet set in each",
     {0.05644, 1.027},
     "Kiln-fired coins with a garnet at the heart of each.",
     ember_coins(),
     std::nullopt},
    {"starlight",
     2,
     {{"games", 15}},
     "Starlight",
     "Midnight resin",
     {0.05577, 1.018},
     "A midnight sky in every coin.",
     inked(coins({"#4A4A9A", "#1E1E5A", "#06061E"}, "galaxy", 0.55), "#F4EEF8"),
     std::nullopt},
    {"fireswirl",
     2,
     {{"wins", 12}},
     "Fire Swirl",
     "Fired ceramic glaze",
     {0.05602, 1.021},
     "Flames swirled into the glaze before firing.",
     faced({"#FFC46A", "#F06A1E", "#7A1E06"}, "fireswirl", 0.75),
     std::nullopt},
    {"crown",
     2,
     {{"queens", 10}},
     "Crown",
     "Royal blue enamel, lacquered",
     {0.05588, 1.019},
     "A small golden crown on royal blue.",
     faced({"#6A8AF0", "#2A4AC0", "#0E1A5A"}, "crown", 0.85),
     std::nullopt},
    {"jade",
     3,
     {{"centres", 5}, {"wins", 20}},
     "Jade",
     "Jade, polished",
     {0.05524, 1.036},
     "Polished from one green stone, cool to the touch.",
     jade_coins(),
     std::nullopt},
    {"nacre",
     3,
     {{"queens", 8}, {"games", 40}},
     "Nacre",
     "Mother-of-orbel, a orbel set in each",
     {0.05505, 1.033},
     "Shining shell with an orbel set in each coin.",
     nacre_coins(),
     std::nullopt},
    {"dragonscale",
     3,
     {{"wins", 35}, {"centres", 10}},
     "Dragon Scale",
     "Jewelled resin",
     {0.05514, 1.037},
     "Scales of green and gold, each set by hand.",
     faced({"#9AF08A", "#3AA04A", "#0E3A14"}, "dragonscale", 0.85),
     std::nullopt},
    {"guilloche",
     4,
     {{"wins", 50}, {"hard_wins", 8}, {"pocketed", 600}},
     "Rose Engine",
     "Rose-gold bronze, rose-engine engraved",
     {0.05448, 1.057},
     "Rose-gold bronze cut on an old rose engine. The liveliest coins of all.",
     guilloche_coins(),
     std::nullopt},
    {"opal",
     4,
     {{"hard_wins", 10}, {"queens", 30}, {"games", 150}},
     "Fire Opal",
     "Fire opal stone, polished",
     {0.05458, 1.056},
     "Fire opals, polished until their colours dance.",
     faced({"#FFD0B0", "#F07A5A", "#7A2A3A"}, "opal", 0.9),
     std::nullopt},
}};

// Not a row of SETS, so code that walks the table doesn't meet it; it is reached through
// coin_set("black"). Its second figure is exactly 1.0, and it has no earning rule and no queen.
constexpr CoinSetRecord BLACK = {"black",
                                 0,
                                 {},
                                 "Standard Black",
                                 "Ebony-stained wood",
                                 {0.05958, 1.0},
                                 "The opponent's nine, stained dark as ebony.",
                                 black_coins(),
                                 std::nullopt};

const CoinSetRecord& coin_set(std::string_view id) {
    // Has to come before the search: the table has no "black" row, so without this line the id
    // would fall through to the classic set.
    if (id == BLACK.id) return BLACK;
    // A plain scan is enough for 20 rows, and the rows need not be sorted by id.
    auto it = std::find_if(SETS.begin(), SETS.end(), [&](const CoinSetRecord& r) { return r.id == id; });
    // An unknown or empty id gives the classic row instead of an error, so a caller who must tell
    // the difference has to compare the returned id with the one asked for. The reference points
    // into constant data that lasts for the whole program, so it may be kept.
    return it == SETS.end() ? SETS.front() : *it;
}

}  // namespace Pieces
