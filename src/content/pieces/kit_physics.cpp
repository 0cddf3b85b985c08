/*
 * Turns a striker, a tune, coin sets and a board into the numbers a turn is played with, and into
 * ratings from 1 to 99. table copies CarromEngine::TABLE and overwrites what the glide profile,
 * board, striker and coin sets decide. gear derives force, aim and time from the tuned points;
 * stats reads gear, ratings reads stats and overall reads ratings, so a change in gear reaches all
 * of them. table takes its profile by index, while played_weight and coin_feel are tied to
 * GLIDE_NOW.
 */
#include "content/pieces/kit_physics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"

namespace Pieces {

namespace {

constexpr GlideProfile glide1() {
    return {};
}

constexpr GlideProfile glide2() {
    GlideProfile g;
    g.mu = 0.5;
    g.drag = 0.00005;
    g.spread = 1.5;
    return g;
}

constexpr GlideProfile glide3() {
    // Builds on glide2, so a change to its mu, drag or spread reaches this profile too.
    GlideProfile g = glide2();
    g.pair = true;
    g.mass = 0.6;
    g.top = 194.4;
    return g;
}

// Friction is read against this reference throughout.
constexpr double MU_REF = 0.06;
// The cushion restitution that a profile's striker rebound is given for.
constexpr double E_REF = 0.65;
constexpr double REBOUND_MAX = 0.95;
// The weight that the force curve is given for, g.
constexpr double WEIGHT_REF = 15.0;

bool has(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// The word at the start of the text, or with a space on either side of one of its occurrences.
bool names_metal(std::string_view text, std::string_view word) {
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        std::size_t after = at + word.size();
        if (at == 0 || text[at - 1] == ' ' || (after < text.size() && text[after] == ' ')) return true;
    }
    return false;
}

double finish_factor(double mu, const GlideProfile& profile) {
    return 1.0 + (mu / MU_REF - 1.0) * *profile.spread;
}

int rate(double v) {
    return static_cast<int>(std::clamp(std::round(v), 1.0, 99.0));
}

}  // namespace

constexpr std::array<GlideProfile, 4> GLIDES = {glide1(), glide1(), glide2(), glide3()};

constexpr std::array<std::array<double, 5>, 5> PAIR = {{
    {1.04, 1.0, 1.1, 1.02, 1.0},
    {1.0, 0.97, 1.04, 0.98, 0.98},
    {0.98, 0.94, 1.02, 0.96, 0.96},
    {0.97, 0.91, 1.03, 0.96, 0.94},
    {0.97, 0.93, 1.05, 0.96, 1.04},
}};

const GlideProfile& glide_profile(int index) {
    return GLIDES[static_cast<std::size_t>(std::clamp(index, 1, 3))];
}

// The order of the tests decides when several words occur: metal, lacquer, stone, resin, then wood
// for the rest. Zari or lacquer rules metal out, so "lacquer with brass inlay" is LACQUER.
Fam family(std::string_view material) {
    std::string text(material);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool coated = has(text, "zari") || has(text, "lacquer");
    for (std::string_view word : {"brass", "bronze", "silver", "gold,", "steel", "chrome"}) {
        if (names_metal(text, word) && !coated) return Fam::METAL;
    }
    if (has(text, "lacquer")) return Fam::LACQUER;
    for (std::string_view word :
         {"ceramic", "glaze", "jade", "marble", "stone", "mother-of-orbel", "nacre,"}) {
        if (has(text, word)) return Fam::STONE;
    }
    for (std::string_view word : {"resin", "acrylic", "plastic", "glass", "tesserae"}) {
        if (has(text, word)) return Fam::RESIN;
    }
    return Fam::WOOD;
}

double pair(Fam fam, std::string_view board_id, const GlideProfile& profile) {
    if (!profile.pair) return 1.0;
    // Both indexes are clamped to stay inside PAIR; a surface above 4 reads the last column.
    auto row = static_cast<std::size_t>(std::clamp(static_cast<int>(fam), 0, 4));
    auto col = static_cast<std::size_t>(std::clamp(board(board_id).surface, 0, 4));
    return PAIR[row][col];
}

CarromEngine::PhysicsTable table(std::string_view striker_id, std::string_view board_id,
                                 const KitSides& sides, int glide) {
    const StrikerSpec& spec = striker(striker_id).spec;
    const BoardRecord& b = board(board_id);
    const GlideProfile& g = glide_profile(glide);

    CarromEngine::PhysicsTable t = CarromEngine::TABLE;
    t.board.mu = b.mu * g.mu;
    t.board.drag = g.drag;
    t.frame.e = b.e;
    t.coin.e = CarromEngine::TABLE.coin.e * g.clack;

    CarromEngine::StrikerSection s;
    s.mass = spec.weight * g.mass.value_or(1.0);
    s.thick = spec.thick / 10.0;
    s.e = spec.e * g.hit;
    s.grip = spec.grip;
    // With a spread, the widened finish and the material pair both count; without one, the plain
    // ratio to 0.06 does. For profile 3, spec.mu 0.054, b.mu 0.06 and a pair of 1.0 this gives
    // 0.85 * 0.06 * 0.5 = 0.0255.
    if (g.spread) {
        s.mu = finish_factor(spec.mu, g) * b.mu * g.mu * pair(family(spec.material), board_id, g);
    } else {
        s.mu = spec.mu * b.mu / MU_REF * g.mu;
    }
    // A board with e 0.65 keeps the profile's 0.88; one with 0.72 would reach about 0.975 and is
    // held at 0.95.
    s.rebound = std::min(REBOUND_MAX, g.rebound * b.e / E_REF);
    t.striker = s;

    t.flick = CarromEngine::FlickSection{g.top, g.soft};
    t.hole.inset_s = g.inset_s;
    t.hole.fall_s = g.fall_s;

    auto side = [&](const std::optional<std::string>& set_id) -> std::optional<CarromEngine::SideFactors> {
        if (!set_id) return std::nullopt;
        const CoinSetRecord& set = coin_set(*set_id);
        double pr = pair(family(set.material), board_id, g);
        // A set with default feel and a neutral pair leaves the side absent, just like a side
        // without a set. Exact comparison works because the default and the reference are the same
        // literals.
        if (set.feel.mu == MU_REF && set.feel.e == 1.0 && pr == 1.0) return std::nullopt;
        // Unlike s.mu, this is a bare factor without the board's friction, which t.board.mu holds.
        double mu = g.spread ? finish_factor(set.feel.mu, g) * pr : set.feel.mu / MU_REF;
        return CarromEngine::SideFactors{mu, set.feel.e};
    };
    t.coin.side_w = side(sides.w);
    t.coin.side_b = side(sides.b);
    return t;
}

CarromEngine::StrikerGear gear(std::string_view striker_id, const StrikerTune& tune) {
    CarromEngine::StrikerGear out = CarromEngine::gear(striker_id);
    out.points = points(out.id, tune);
    // Points run in the order force, aim, time and replace the values of the untuned gear. Force
    // is then scaled by the root of 15 / weight: weight 15 keeps it, 21.6 multiplies it by about
    // 0.833.
    out.force = CarromEngine::at(CarromEngine::FORCE, out.points[0]);
    out.aim = CarromEngine::at(CarromEngine::AIM, out.points[1]);
    out.time = static_cast<std::int64_t>(CarromEngine::at(CarromEngine::TIME, out.points[2]));
    // A heavier striker launches slower.
    out.force = out.force * std::sqrt(WEIGHT_REF / striker(striker_id).spec.weight);
    return out;
}

double played_weight(std::string_view striker_id) {
    return striker(striker_id).spec.weight * glide_profile(GLIDE_NOW).mass.value_or(1.0);
}

// Since gear's force already holds the root of 15 / weight, power ends up growing with the root of
// weight / 15. Time goes from thousandths to seconds.
StrikerStats stats(std::string_view striker_id, const StrikerTune& tune) {
    CarromEngine::StrikerGear g = gear(striker_id, tune);
    return {g.force * striker(striker_id).spec.weight / WEIGHT_REF, g.aim,
            static_cast<double>(g.time) / 1000.0};
}

StrikerRatings ratings(std::string_view striker_id, const StrikerTune& tune) {
    StrikerStats s = stats(striker_id, tune);
    double mu = striker(striker_id).spec.mu;
    // Each scale starts at 20 and would reach 100, cut to 99: power from 0.92 to 1.22, sight from
    // 0.8 to 1.35, time from 12 to 24 s. The friction scale runs backwards, from 0.064 down to
    // 0.050, as less friction glides better.
    return {rate(20.0 + (s.power - 0.92) * 80.0 / 0.3), rate(20.0 + (s.sight - 0.8) * 80.0 / 0.55),
            rate(20.0 + (s.time / 1.5 - 8.0) * 10.0), rate(20.0 + (0.064 - mu) * 80.0 / 0.014)};
}

CoinRatings coin_ratings(std::string_view set_id) {
    const CoinFeel& f = coin_set(set_id).feel;
    // The default feel, mu 0.06 and e 1.0, rates 36 for glide and 40 for bounce.
    return {rate(20.0 + (MU_REF / f.mu - 0.97) * 80.0 / 0.15), rate(20.0 + (f.e - 0.97) * 80.0 / 0.12)};
}

int overall(std::string_view category, std::string_view id, const StrikerTune& tune) {
    if (category == "striker") {
        StrikerRatings r = ratings(id, tune);
        return static_cast<int>(std::round(static_cast<double>(r.power + r.aim + r.time + r.glide) / 4.0));
    }
    CoinRatings r = coin_ratings(id);
    return static_cast<int>(std::round(static_cast<double>(r.glide + r.bounce) / 2.0));
}

CoinFeelFigures coin_feel(std::string_view set_id) {
    const CoinFeel& f = coin_set(set_id).feel;
    // The inverse makes slicker coins score higher: mu 0.054 gives 1 / 0.85, about 1.18. No board
    // is given, so the material pair stays out.
    return {1.0 / finish_factor(f.mu, glide_profile(GLIDE_NOW)), f.e};
}

}  // namespace Pieces
