/*
 * Works out a striker's mastery level from its experience, and how far a tune may shift its three
 * stat points at a level. mastery_xp carries older experience over to the present thresholds and
 * mastery counts those reached. path_room turns a level into the notches open for each stat;
 * tune_ok tests a tune against that room and tune_fit repairs one that fails. A valid tune is
 * empty or three whole numbers with sum 0, so each raise is paid for by lowering another stat.
 * points applies a tune without checking room or sum.
 */
#include "content/pieces/mastery.h"

#include <algorithm>
#include <cmath>

#include "content/pieces/strikers.h"
#include "physics/striker_gear.h"

namespace Pieces {

constexpr std::array<PathRow, 25> PATHS = {{
    {"ivory", "PATPATPATPAT"},       {"mango", "PATPATPATPAT"},     {"clubwhite", "PATPATPATPAT"},
    {"jamdani", "TAPTAPTAPTAT"},     {"kantha", "TAPTAPTAPTAT"},    {"tiger", "TAPTAPTAPTAT"},
    {"reef", "TPATPATPATPT"},        {"sunburst", "PATPATPATPAT"},  {"bullseye", "ATPATPATPATA"},
    {"compass", "TAPTAPTATATT"},     {"neontiger", "PATPATATATAT"}, {"sundarbans", "TAPTAPTATATT"},
    {"nebula", "ATPATPATPATA"},      {"crystal", "TAPTATATATTT"},   {"knight", "PTAPTAPTAPTA"},
    {"thunderbolt", "PTATPTATATAT"}, {"cyber", "PTAPTAPTPTPT"},     {"ember", "TATATATATATT"},
    {"orbel", "ATPATPATPATA"},       {"lagoon", "TAPTAPTATTTT"},    {"crest", "PATPATPATPAT"},
    {"dragon", "TATATATATATA"},      {"aurora", "TATATATATTTT"},    {"gold", "PTAPTAPTAPTP"},
    {"mandala", "ATPATPATPATP"},
}};

namespace {

// Deeper than any path can raise, so cutting there changes no repair.
constexpr std::int64_t NOTCH_FLOOR = -1'000'000'000'000;

std::array<double, 3> base_points(std::string_view striker_id) {
    return CarromEngine::gear(striker_id).points;
}

bool in_points(double p) {
    return p >= CarromEngine::POINTS_MIN && p <= CarromEngine::POINTS_MAX;
}

bool three_finite(const StrikerTune& tune) {
    return tune.size() == 3 &&
           std::all_of(tune.begin(), tune.end(), [](double v) { return std::isfinite(v); });
}

// Raises the lowest entry by one (the first of equal lowest) until the sum is 0, in whole rounds
// rather than one notch at a time.
void level_up(std::array<std::int64_t, 3>& n) {
    std::int64_t deficit = -(n[0] + n[1] + n[2]);
    // A sum above 0 gives a negative deficit and leaves n as it is; the last check in tune_fit
    // then rejects it.
    while (deficit > 0) {
        std::int64_t lo = *std::min_element(n.begin(), n.end());
        std::int64_t next = INT64_MAX;
        std::int64_t tied = 0;
        for (std::int64_t v : n) {
            if (v == lo) ++tied;
            if (v > lo) next = std::min(next, v);
        }
        // The lowest entries rise together to the next value if the deficit covers it. {-4, -3, 2}
        // has deficit 5: one notch makes {-3, -3, 2}, and the other four, too few to reach 2, are
        // shared out below as {-1, -1, 2}.
        if (next != INT64_MAX && deficit >= tied * (next - lo)) {
            for (std::int64_t& v : n) {
                if (v == lo) v = next;
            }
            deficit -= tied * (next - lo);
            continue;
        }
        std::int64_t each = deficit / tied;
        std::int64_t rest = deficit % tied;
        for (std::int64_t& v : n) {
            if (v != lo) continue;
            // The first tied entries take the remainder: {-3, -3, 1} with deficit 5 becomes {0,
            // -1, 1}.
            v += each + (rest > 0 ? 1 : 0);
            --rest;
        }
        deficit = 0;
    }
}

}  // namespace

std::string mastery_key(std::string_view striker_id) {
    return "m:" + std::string(striker_id);
}

// Keeps the place within a level: experience halfway between two old thresholds lands halfway
// between the matching new ones, rounded up. This needs MASTERY and MASTERY_V1 to correspond entry
// by entry.
std::int64_t mastery_conv(std::int64_t old_xp) {
    std::int64_t raw = clamp_counter(old_xp);
    auto l = static_cast<std::size_t>(
        std::count_if(MASTERY_V1.begin(), MASTERY_V1.end(), [&](std::int64_t t) { return raw >= t; }));
    // Past the last old threshold there is no span to stretch, so the excess carries over one to
    // one.
    if (l == MASTERY_V1.size()) return MASTERY.back() + (raw - MASTERY_V1.back());
    std::int64_t old_lo = l == 0 ? 0 : MASTERY_V1[l - 1];
    std::int64_t new_lo = l == 0 ? 0 : MASTERY[l - 1];
    double stretch = static_cast<double>(raw - old_lo) * static_cast<double>(MASTERY[l] - new_lo) /
                     static_cast<double>(MASTERY_V1[l] - old_lo);
    return new_lo + static_cast<std::int64_t>(std::ceil(stretch));
}

std::int64_t mastery_xp(const ProgressCounters& counters, std::string_view striker_id) {
    std::int64_t raw = counters.get(mastery_key(striker_id));
    auto base = counters.base_of(striker_id);
    if (!base) return raw;
    // Only the part up to the base is converted; what came later counts as it is. Raw 500 with
    // base 300 gives mastery_conv(300) + 200. The minimum keeps the remainder from going negative.
    std::int64_t b = std::min(raw, *base);
    return mastery_conv(b) + (raw - b);
}

int mastery(const ProgressCounters& counters, std::string_view striker_id) {
    std::int64_t xp = mastery_xp(counters, striker_id);
    return static_cast<int>(
        std::count_if(MASTERY.begin(), MASTERY.end(), [&](std::int64_t t) { return xp >= t; }));
}

std::int64_t mastery_total(const ProgressCounters& counters) {
    std::int64_t total = 0;
    for (const StrikerRecord& s : STRIKERS) total += mastery(counters, s.id);
    return total;
}

std::string_view path(std::string_view striker_id) {
    auto it =
        std::find_if(PATHS.begin(), PATHS.end(), [&](const PathRow& p) { return p.striker == striker_id; });
    // An id without a row gets the first row's path, so the order of PATHS matters.
    return it == PATHS.end() ? PATHS.front().path : it->path;
}

// Each level opens the next letter of the path: "ivory" at level 5 reads PATPA, two notches for P,
// two for A and one for T, before the cap below.
PathRoom path_room(std::string_view striker_id, std::int64_t level) {
    PathRoom room{0, 0, 0};
    std::string_view p = path(striker_id);
    std::size_t opened = level <= 0 ? 0 : static_cast<std::size_t>(std::min<std::int64_t>(level, 12));
    for (std::size_t i = 0; i < opened && i < p.size(); ++i) {
        auto stat = STAT_LETTERS.find(p[i]);
        if (stat != std::string_view::npos) ++room[stat];
    }
    auto base = base_points(striker_id);
    for (std::size_t s = 0; s < 3; ++s) {
        // The 0.001 keeps a cap that is exactly whole from falling one short.
        auto cap =
            static_cast<std::int64_t>(std::floor((CarromEngine::POINTS_MAX - base[s]) / NOTCH + 0.001));
        // A base close to POINTS_MAX closes room that the path would open.
        room[s] = std::min(room[s], cap);
    }
    return room;
}

std::array<double, 3> points(std::string_view striker_id, const StrikerTune& tune) {
    auto p = base_points(striker_id);
    // An empty or malformed tune counts as untuned.
    if (!three_finite(tune)) return p;
    for (std::size_t s = 0; s < 3; ++s) {
        p[s] = std::clamp(p[s] + tune[s] * NOTCH, CarromEngine::POINTS_MIN, CarromEngine::POINTS_MAX);
    }
    return p;
}

bool tune_ok(std::string_view striker_id, const StrikerTune& tune, std::int64_t level) {
    if (tune.empty()) return true;
    if (!three_finite(tune)) return false;
    PathRoom room = path_room(striker_id, level);
    auto base = base_points(striker_id);
    double sum = 0.0;
    for (std::size_t s = 0; s < 3; ++s) {
        double n = tune[s];
        if (std::floor(n) != n) return false;
        // Room limits raises only; how far a stat may drop is left to in_points.
        if (n > static_cast<double>(room[s])) return false;
        if (!in_points(base[s] + n * NOTCH)) return false;
        sum += n;
    }
    return sum == 0.0;
}

StrikerTune tune_fit(std::string_view striker_id, const StrikerTune& tune, std::int64_t level) {
    if (tune.size() != 3) return {};
    if (tune_ok(striker_id, tune, level)) return tune;
    if (!three_finite(tune)) return {};
    PathRoom room = path_room(striker_id, level);
    std::array<std::int64_t, 3> n{};
    for (std::size_t s = 0; s < 3; ++s) {
        // Cutting before the cast matters, as a huge finite double would not fit the integer.
        double cut =
            std::clamp(std::trunc(tune[s]), static_cast<double>(NOTCH_FLOOR), static_cast<double>(room[s]));
        n[s] = static_cast<std::int64_t>(cut);
    }
    // With room 2 for the first stat, {3, -2, -1} is cut to {2, -2, -1} and levelled to {2, -1,
    // -1}. Levelling ignores room and point limits, hence the second tune_ok.
    level_up(n);
    StrikerTune fitted{static_cast<double>(n[0]), static_cast<double>(n[1]), static_cast<double>(n[2])};
    return tune_ok(striker_id, fitted, level) ? fitted : StrikerTune{};
}

}  // namespace Pieces
