/*
 * Works out both balances from the counters alone, so a balance changes only when a counter or,
 * for orbels, the season does. Sums go through the saturating helpers and the result is held at
 * zero or above. BalanceCache wraps the two free functions and recomputes when the key it stored
 * differs from the one asked for.
 */
#include "content/score/balance.h"

#include <algorithm>

#include "content/score/medals.h"
#include "content/score/saturate.h"
#include "content/score/season.h"

namespace Score {

std::int64_t gold(const Pieces::ProgressCounters& c) {
    std::int64_t g = GOLD_START;
    for (const char* plus : {"g:won", "g:orbel", "g:gift", "g:gwon"}) g = sat_add(g, c.get(plus));
    for (const char* minus : {"g:fee", "g:aid", "g:gfee", "g:shop"}) g = sat_sub(g, c.get(minus));
    return std::max<std::int64_t>(0, g);
}

std::int64_t orbels(const Pieces::ProgressCounters& c, int season) {
    // Whole orbels only: 1,239 points with px at 200 give 103, and the 9 points left over add
    // nothing yet.
    std::int64_t p = sat_sub(c.get("points"), c.get("px")) / ORBEL_POINTS;
    // One value per line rather than per medal: the collection count and the finished seasons are the
    // costly values, and several medals share each of them.
    for (const MedalLine& line : lines()) {
        const std::int64_t value = medal_value(line.id, c, season);
        for (int row : line.rows) {
            if (value >= MEDALS[row].need) p = sat_add(p, MEDAL_ORBELS[MEDALS[row].grade]);
        }
    }
    for (const FinishedSeason& f : finished_seasons(c, season))
        p = sat_add(p, season_orbels(f.season, f.tier));
    p = sat_add(p, c.get("p:gift"));
    p = sat_add(p, c.get("p:run"));
    return std::max<std::int64_t>(0, sat_sub(p, c.get("spent")));
}

std::int64_t BalanceCache::gold(const Pieces::ProgressCounters& counters, std::uint64_t revision) {
    if (!_gold || _gold->revision != revision) _gold = Entry{revision, 0, Score::gold(counters)};
    return _gold->value;
}

std::int64_t BalanceCache::orbels(const Pieces::ProgressCounters& counters, int season,
                                  std::uint64_t revision) {
    // The season is part of the key because medal values and finished seasons depend on it even
    // while the revision stays the same.
    if (!_orbels || _orbels->revision != revision || _orbels->season != season) {
        _orbels = Entry{revision, season, Score::orbels(counters, season)};
    }
    return _orbels->value;
}

}  // namespace Score
