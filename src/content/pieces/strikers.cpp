/*
 * Builds the fixed table of strikers at compile time and answers which striker and which coin set
 * go together. The small look builders run inside the table's constexpr initialiser, each handing
 * on a DiscLook by value with a few fields changed. The lookups scan two tables joined by striker
 * id from the front, so row order decides fallbacks and ties. Returned views and references point
 * at static data, so callers may keep them. Only the search for a striker by set depends on the
 * player's counters.
 */
#include "content/pieces/strikers.h"

#include <algorithm>

#include "content/pieces/unlocks.h"

namespace Pieces {

namespace {

// Every look below starts here. Fields that are not parameters keep the defaults of DiscLook, and
// so does ink when it is nullopt, as in clubwhite_look.
constexpr DiscLook look(std::array<Colour, 3> base, Colour rim, Colour inlay, std::string_view print,
                        std::optional<Colour> ink) {
    DiscLook l;
    l.base = base;
    l.rim = rim;
    l.inlay = inlay;
    l.print = print;
    if (ink) l.ink = *ink;
    return l;
}

// Sets engrave and depth as a pair; a look that skips this call, such as clubwhite_look, keeps the
// DiscLook defaults for both.
constexpr DiscLook with_engrave(DiscLook l, int engrave, double depth) {
    l.engrave = engrave;
    l.depth = depth;
    return l;
}

constexpr DiscLook with_face(DiscLook l, std::string_view face) {
    l.face = face;
    return l;
}

constexpr DiscLook with_centre(DiscLook l, std::string_view centre) {
    l.centre = centre;
    return l;
}

// Shares the grain print, engrave 3 and depth 0.3 with mango_look; the two differ only in their
// colours.
constexpr DiscLook ivory_look() {
    return with_engrave(look({"#E8C89A", "#D2A774", "#9E7446"}, "#7A5232", "#B98B5A", "grain", "#8C6038"), 3,
                        0.3);
}

constexpr DiscLook mango_look() {
    return with_engrave(look({"#F0CC7E", "#D9A85A", "#A6742E"}, "#80551E", "#C89A50", "grain", "#94662A"), 3,
                        0.3);
}

constexpr DiscLook clubwhite_look() {
    return look({"#FAFAF6", "#ECEDEA", "#C9CCCB"}, "#3A6EA8", "#D6DCE2", "none", std::nullopt);
}

constexpr DiscLook jamdani_look() {
    DiscLook l = with_engrave(
        look({"#FFFBF0", "#F1E7CF", "#CFBE96"}, "#8E6A2A", "#E8C56E", "jamdani", "#C9A24A"), 4, 0.6);
    l.ink2 = "#FFFFFF";
    return l;
}

constexpr DiscLook tiger_look() {
    DiscLook l = with_centre(
        look({"#F7B24A", "#E08A1E", "#8A4A0A"}, "#2A1606", "#F6CF62", "stripes", "#1A0E06"), "gem");
    l.gem = "#F5B042";
    return l;
}

constexpr DiscLook reef_look() {
    DiscLook l = with_centre(
        look({"#7FE0CC", "#3FB4A0", "#1A6A5E"}, "#F08A6A", "#FFF1C4", "mosaic", "#2FA58A"), "orbel");
    l.t = {"#2FA58A", "#FFF1C4", "#5FD0B8", "#E8B54A"};
    // t_n is written by hand and has to follow the number of colours put in t: four here, one in
    // aurora_look. Change the two lines together.
    l.t_n = 4;
    return l;
}

constexpr DiscLook crystal_look() {
    DiscLook l = look({"#EAF8FF", "#BFE6F6", "#7FBCD8"}, "#9AD8F0", "#FFFFFF", "brilliant", "#FFFFFF");
    l.glass = 1.0;
    l.gloss = 0.9;
    return l;
}

constexpr DiscLook orbel_look() {
    // The calls run from the inside out and touch different fields, so the nesting order of
    // with_centre and with_engrave makes no difference to the result.
    DiscLook l = with_centre(
        with_engrave(look({"#5E6B72", "#1D262B", "#06090B"}, "#C9D2D7", "#E7EEF2", "lustre", "#3A4A52"), 3,
                     0.35),
        "orbel");
    l.gloss = 0.75;
    return l;
}

// Fixes the inlay, uses no print and leaves ink at its default, so only base, rim, face and metal
// vary between callers: cyber passes 0.4 and crest 0.3.
constexpr DiscLook metal_face(std::array<Colour, 3> base, Colour rim, std::string_view face, double metal) {
    DiscLook l = with_face(look(base, rim, "#E8E8E8", "none", std::nullopt), face);
    l.metal = metal;
    return l;
}

// Writes metal as 0.0 outright, so these faces stay at zero whatever default DiscLook gives the
// field.
constexpr DiscLook face_look(std::array<Colour, 3> base, Colour rim, std::string_view face) {
    return metal_face(base, rim, face, 0.0);
}

constexpr DiscLook aurora_look() {
    DiscLook l = look({"#D8FFF0", "#6FD8C0", "#3A4A9A"}, "#2A2E6A", "#C8FFE8", "bands", "#9AF0D8");
    l.t = {"#C8FFE8"};
    l.t_n = 1;
    return l;
}

constexpr DiscLook gold_look() {
    DiscLook l = with_centre(
        with_engrave(look({"#FFF0C4", "#E2BE6E", "#9A7430"}, "#7A5A20", "#FFF3CC", "guilloche", "#FFF6DA"), 2,
                     1.0),
        "star");
    l.ink2 = "#F6CF62";
    l.metal = 1.0;
    l.gloss = 0.7;
    l.knurl = 1.0;
    return l;
}

}  // namespace

// The spec numbers are positional (weight, thick, mu, e, grip), so a swapped pair would still
// compile. Rows run by rising tier from 0 to 4. Tier 0 has empty rules and is open from the start;
// elsewhere all needs of a rule must be met together. The ivory row must stay first, because
// striker() falls back to the front. An id becomes part of the item key, as in striker:ember, so
// it must hold no colon, and renaming one cuts it off from keys already stored as owned.
constexpr std::array<StrikerRecord, 25> STRIKERS = {{
    {"ivory",
     0,
     {},
     "Rubberwood",
     "The club's everyday piece, light and honest.",
     {"Rubberwood, oiled", 15, 7, 0.06173, 0.8, 0.018,
      "Turned from plantation rubberwood and rubbed with oil. It plays the way every club board expects."},
     ivory_look()},
    {"mango",
     0,
     {},
     "Mango Wood",
     "A warm grain that forgives a heavy hand.",
     {"Mango wood, oiled", 15.5, 7, 0.0619, 0.8, 0.018,
      "Cut from an old orchard tree and oiled by hand. A touch heavier than the club piece."},
     mango_look()},
    {"clubwhite",
     0,
     {},
     "Club White",
     "Plain, bright and easy to follow across the board.",
     {"Acrylic, plain", 14.5, 7, 0.06102, 0.8, 0.016,
      "The white disc of every tournament hall. Light and predictable."},
     clubwhite_look()},
    {"jamdani",
     1,
     {{"pocketed", 30}},
     "Jamdani",
     "Woven patterns with threads of gold.",
     {"Jamdani muslin and gold zari, lacquered on maple", 15, 7, 0.0563, 0.82, 0.016,
      "A square of fine muslin sealed over maple. It glides long and sure."},
     jamdani_look()},
    {"kantha",
     1,
     {{"wins", 1}},
     "Nakshi Kantha",
     "Running stitches tell a village story.",
     {"Lacquered cotton over maple", 15, 7, 0.05819, 0.81, 0.02,
      "Embroidered cotton laid on maple and sealed. It grips a coin well on a cut."},
     look({"#F6EBD6", "#E6D2AE", "#B89A6A"}, "#2E5276", "#C43C33", "kantha", "#2E5276")},
    {"tiger",
     1,
     {{"games", 2}},
     "Tiger",
     "Bold stripes and an amber eye.",
     {"Amber resin, lacquered", 16, 7, 0.05795, 0.83, 0.018,
      "Poured amber with a jewel at its heart. Heavier than it looks and quick off the line."},
     tiger_look()},
    {"reef",
     1,
     {{"queens", 1}},
     "Coral Reef",
     "Tiles of sea colours around a bright heart.",
     {"Glass tiles set in coral resin", 15.5, 7.2, 0.05819, 0.82, 0.019,
      "Tiny tiles set one by one in a coral-tinted cast. It turns coins well."},
     reef_look()},
    {"sunburst",
     1,
     {{"pocketed", 60}},
     "Sunburst",
     "Rays of the morning sun.",
     {"Lacquered maple", 15.6, 7, 0.05805, 0.82, 0.018,
      "Painted rays under a hard coat. A steady all-round piece."},
     face_look({"#FFE9A0", "#F6C445", "#D2801C"}, "#A04A10", "sunburst")},
    {"bullseye",
     1,
     {{"centres", 3}},
     "Bullseye",
     "Rings that draw the eye to the middle.",
     {"Moulded acrylic", 15, 7.2, 0.05815, 0.82, 0.019,
      "Target rings moulded right into the disc. For players who aim at the very centre."},
     face_look({"#FFFFFF", "#F2F2F2", "#C8C8C8"}, "#C43C33", "bullseye")},
    {"compass",
     1,
     {{"games", 12}},
     "Compass Rose",
     "It always finds its way home.",
     {"Sea-glass resin", 15.2, 7.2, 0.0581, 0.82, 0.018,
      "A compass rose set in a sea-green cast. It holds its line across the board."},
     face_look({"#D8F4EC", "#9AD8C8", "#4A9A8A"}, "#1F5664", "compass")},
    {"neontiger",
     2,
     {{"wins", 10}, {"pocketed", 120}},
     "Neon Tiger",
     "The tiger, lit up for the night.",
     {"Glossy acrylic", 15.9, 7, 0.0551, 0.83, 0.017,
      "Bright stripes on a dark disc that seem to glow under the lamp. Fast and lively."},
     face_look({"#3A2250", "#221236", "#0E0618"}, "#FF6FCF", "neontiger")},
    {"sundarbans",
     2,
     {{"pocketed", 100}},
     "Sundarbans Night",
     "Fireflies over the mangroves.",
     {"Mangrove wood, lacquered", 15, 7, 0.05488, 0.83, 0.017,
      "Dark mangrove wood with tiny lights under its coat. It glides far in the quiet."},
     look({"#2E5A48", "#1A3A2E", "#0A1A14"}, "#C9A55A", "#F0FFA0", "fireflies", "#F0FFA0")},
    {"nebula",
     2,
     {{"wins", 5}},
     "Nebula",
     "A cloud of stars being born.",
     {"Smoked acrylic", 15, 7.4, 0.05583, 0.82, 0.017,
      "A smoky disc with a swirl of violet and blue. It looks slow and is not."},
     look({"#8A6AD8", "#3A2A7A", "#0E0A2A"}, "#B8A8FF", "#E8E0FF", "galaxy", "#F6C8E8")},
    {"crystal",
     2,
     {{"games", 10}},
     "Crystal Prism",
     "Facets that split the light.",
     {"Clear-cut acrylic", 14, 7.4, 0.05488, 0.83, 0.015,
      "Cut like a gem from a clear block. The lightest striker in the case."},
     crystal_look()},
    {"knight",
     2,
     {{"wins", 12}, {"queens", 6}},
     "Knight",
     "A shield and a steady heart.",
     {"Glossy crimson lacquer", 15.4, 7, 0.0551, 0.83, 0.017,
      "A knight's shield painted on deep crimson. Calm under pressure."},
     face_look({"#E8443A", "#B0201A", "#5A0A08"}, "#F3D27A", "knight")},
    {"thunderbolt",
     2,
     {{"wins", 15}, {"queens", 6}},
     "Thunderbolt",
     "A strike of light across the sky.",
     {"Smoked acrylic, lacquered", 16.4, 6.8, 0.0551, 0.83, 0.017,
      "A bolt of yellow across a storm-grey disc. Heavy, thin and fast."},
     face_look({"#6A7A8A", "#3A4654", "#14181E"}, "#F6C445", "thunderbolt")},
    {"cyber",
     3,
     {{"wins", 45}, {"centres", 12}},
     "Cyber Visor",
     "A visor that sees every angle.",
     {"Polished steel, chromed", 16.2, 6.8, 0.0527, 0.86, 0.017,
      "Machined steel with a bright visor across its face. Precise and lively off the cushions."},
     metal_face({"#DDE4EA", "#9AA6B2", "#4A5560"}, "#5ECBFF", "cyber", 0.4)},
    {"ember",
     3,
     {{"wins", 30}, {"queens", 10}},
     "Ember",
     "Coals that never go out.",
     {"Fired ceramic glaze", 16.5, 6.6, 0.05299, 0.86, 0.018,
      "Fired twice in the kiln until the colours ran like flame. It hits hard."},
     look({"#FFB02E", "#E0501A", "#5A1208"}, "#2A0E06", "#FFE9A0", "blaze", "#FF5A1E")},
    {"orbel",
     3,
     {{"hard_wins", 2}, {"pocketed", 250}},
     "Black Orbel",
     "Dark as the deep sea, with a light inside.",
     {"Black resin, nacre heart", 15.5, 7.6, 0.05394, 0.84, 0.02,
      "A black cast around a shining heart. Thick and sure on a cut."},
     orbel_look()},
    {"lagoon",
     3,
     {{"centres", 8}, {"wins", 15}},
     "Lagoon Wave",
     "The calm water of the night lagoon.",
     {"Sea-glass resin", 15, 7, 0.05252, 0.85, 0.016, "A crest of waves in sea-green. It glides a long way."},
     look({"#9AF0E0", "#3FC1B0", "#10605A"}, "#F3D27A", "#F3D27A", "crest", "#E9FFF9")},
    {"crest",
     3,
     {{"wins", 60}, {"best_streak", 4}},
     "Hero Crest",
     "The badge of a champion.",
     {"Gold and steel, lacquered", 18, 6.4, 0.0527, 0.86, 0.017,
      "A champion's badge set in gold and steel. Heavy and thin; it needs a firm flick."},
     metal_face({"#FFE9A0", "#D8A83A", "#7A5218"}, "#2E3440", "crest", 0.3)},
    {"dragon",
     4,
     {{"hard_wins", 12}, {"centres", 30}, {"games", 160}},
     "Dragon Eye",
     "The eye that watches the whole board.",
     {"Jewelled resin", 15.8, 7, 0.05175, 0.87, 0.017,
      "A dragon's eye among set jewels. It glides long and strikes true."},
     face_look({"#7FE07A", "#2A8A3A", "#0A3012"}, "#F3D27A", "dragon")},
    {"aurora",
     4,
     {{"centres", 40}, {"hard_wins", 5}, {"games", 120}},
     "Aurora",
     "Northern lights in a disc.",
     {"Dichroic resin", 16, 7.2, 0.05175, 0.87, 0.016,
      "Its colours shift as it turns, green to violet. The sharpest eye in the collection."},
     aurora_look()},
    {"gold",
     4,
     {{"hard_wins", 10}, {"best_streak", 5}, {"pocketed", 750}},
     "Sovereign Gold",
     "Engine-turned and heavy as a crown.",
     {"Brushed brass, engine-turned", 20, 6, 0.0528, 0.88, 0.012,
      "Engine-turned brass with a star at its heart. The heaviest striker; it launches slower and hits "
      "hardest."},
     gold_look()},
    {"mandala",
     4,
     {{"hard_wins", 8}, {"queens", 40}, {"games", 150}},
     "Royal Mandala",
     "Circles within circles.",
     {"Crimson enamel, lacquered", 17.5, 6.6, 0.05175, 0.87, 0.017,
      "A royal mandala painted in crimson and gold. Heavy, patient and exact."},
     face_look({"#E8443A", "#A0201A", "#4A0A08"}, "#F3D27A", "mandala")},
}};

// Rows follow the order of STRIKERS, but the lookup goes by id and not by position. Strikers may
// share a set: tiger, neontiger, ember and mandala all point to ember, which is why match_striker
// has to choose. A striker added without a row here would quietly count as a match for classic.
// The extern declaration in the header is what gives this constexpr table external linkage.
constexpr std::array<MatchRow, 25> MATCH = {{
    {"ivory", "classic"},    {"mango", "mango"},     {"clubwhite", "plastic"}, {"jamdani", "kantha"},
    {"kantha", "kantha"},    {"tiger", "ember"},     {"reef", "mosaic"},       {"sunburst", "starlight"},
    {"bullseye", "plastic"}, {"compass", "lagoon"},  {"neontiger", "ember"},   {"sundarbans", "sundarbans"},
    {"nebula", "starlight"}, {"crystal", "crystal"}, {"knight", "swirl"},      {"thunderbolt", "starlight"},
    {"cyber", "guilloche"},  {"ember", "ember"},     {"orbel", "nacre"},       {"lagoon", "lagoon"},
    {"crest", "guilloche"},  {"dragon", "jade"},     {"aurora", "jade"},       {"gold", "guilloche"},
    {"mandala", "ember"},
}};

// An unknown id cannot be told from ivory by the call alone; compare the id of the result where
// that matters. The reference is to the table row itself, which lets key() recognise it by
// address.
const StrikerRecord& striker(std::string_view id) {
    auto it =
        std::find_if(STRIKERS.begin(), STRIKERS.end(), [&](const StrikerRecord& r) { return r.id == id; });
    return it == STRIKERS.end() ? STRIKERS.front() : *it;
}

// jamdani gives kantha, while an unknown id gives classic. That is also ivory's set, so this
// fallback agrees with the one in striker().
std::string_view match_set(std::string_view striker_id) {
    auto it =
        std::find_if(MATCH.begin(), MATCH.end(), [&](const MatchRow& m) { return m.striker == striker_id; });
    return it == MATCH.end() ? std::string_view("classic") : it->set;
}

// Take the set kantha, matched by jamdani (30 pocketed) and kantha (1 win), with neither owned.
// With 1 win and 10 pocketed, jamdani is remembered but locked, so kantha is returned. With no
// progress the loop ends and jamdani comes back, still locked. With 30 pocketed jamdani is
// returned at once, whether or not kantha is open.
std::string_view match_striker(std::string_view set_id, const ProgressCounters& counters) {
    std::string_view first;
    for (const StrikerRecord& s : STRIKERS) {
        if (match_set(s.id) != set_id) continue;
        if (unlocked(s, counters)) return s.id;
        // An empty first means no match so far, which works because no striker has an empty id.
        // Later locked matches must not replace it.
        if (first.empty()) first = s.id;
    }
    // Still empty when no striker matches the set, so callers have to handle that; passing it on
    // to striker() would give ivory.
    return first;
}

}  // namespace Pieces
