/*
 * Maps times to seasons and game days, and reads a player's standing in a season from named
 * counters. Two systems share the rank numbers 0 to 12: seasons before RP_FROM rank by the points
 * under "s:N", later ones by ranked points, the difference of the "rw" and "rl" counters.
 * season_rank, season_score and season_peak choose the system by season number, so their callers
 * need not. The history functions scan the counter keys, and a key that does not parse gives
 * season 0, which is left out.
 */
#include "content/score/season.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "content/score/saturate.h"

namespace Score {

namespace {

// Whole seconds of a time, kept to game days of years 1 to 9999 so that every date prints in four digits.
std::int64_t whole_seconds(double unix_s) {
    constexpr double LO = -62135596800.0 - MY_TZ;  // 0001-01-01 00:00 at UTC+8
    constexpr double HI = 253402300799.0 - MY_TZ;  // 9999-12-31 23:59:59 at UTC+8
    // NaN is caught first because clamp would pass it on to the cast.
    if (std::isnan(unix_s)) return S1_START;
    return static_cast<std::int64_t>(std::floor(std::clamp(unix_s, LO, HI)));
}

// A whole number of 1 to 9 digits with no leading zero, as in "s:12" or "rw:3".
int season_digits(std::string_view rest) {
    if (rest.empty() || rest.size() > 9 || rest[0] == '0') return 0;
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The season that a counter key belongs to, 0 when it names none.
int key_season(std::string_view key) {
    if (int n = season_num(key)) return n;
    return rp_key_season(key);
}

bool in_range(int season, int upto, bool before) {
    if (season <= 0) return false;
    return before ? season < upto : season <= upto;
}

}  // namespace

// A season's end already belongs to the next: S1_END itself gives 2, and 15 days later gives 3.
// The min keeps the cast within int for huge times.
int season_of(double unix_s) {
    if (std::isnan(unix_s) || unix_s < static_cast<double>(S1_END)) return 1;
    const double periods = std::floor((unix_s - static_cast<double>(S1_END)) / static_cast<double>(SEASON));
    return static_cast<int>(std::min(periods, static_cast<double>(NO_LIMIT - 2))) + 2;
}

std::int64_t season_end(int season) {
    return sat_add(S1_END, sat_mul(static_cast<std::int64_t>(season) - 1, SEASON));
}

// Season 1 has its own start because it is not SEASON long; each later one starts where the last
// ended.
std::int64_t season_start(int season) {
    return season <= 1 ? S1_START : season_end(season - 1);
}

std::string day_of(double unix_s) {
    // Days from 1970-01-01 to a civil date, by the era-based method of H. Hinnant.
    const std::int64_t z = floor_div(whole_seconds(unix_s) + MY_TZ, 86400) + 719468;
    // The count starts in March, so a leap day falls at the end of its year. An era is 400 years,
    // or 146097 days.
    const std::int64_t era = floor_div(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // Month 10 counted from March is January, so January and February belong to the next calendar
    // year.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d));
    return text;
}

std::string season_key(int season) {
    return "s:" + std::to_string(season);
}

int season_num(std::string_view key) {
    // The size limit allows one to four digits, so "s:12" gives 12 while "s:012" and "s:12345"
    // give 0.
    if (key.size() < 3 || key.size() > 6 || key.substr(0, 2) != "s:") return 0;
    return season_digits(key.substr(2));
}

bool rp_season(int season) {
    return season >= RP_FROM;
}

// The thresholds rise, so the last one reached wins: 1300 points give rank 4. Negative points stay
// at rank 0.
int rank_of(std::int64_t season_points) {
    int rank = 0;
    for (int r = 0; r < static_cast<int>(RANK_AT.size()); ++r) {
        if (season_points >= RANK_AT[r]) rank = r;
    }
    return rank;
}

int rp_rank(std::int64_t ranked_points, std::int64_t games) {
    int rank = 0;
    for (int r = 0; r < static_cast<int>(RP_AT.size()); ++r) {
        if (ranked_points >= RP_AT[r]) rank = r;
    }
    // Points alone do not give the top rank; with too few games the player waits at rank 11.
    if (rank == 12 && games < RP_MYTHIC_GAMES) rank = 11;
    return rank;
}

int rank_tier(int rank) {
    return std::min(4, std::max(0, rank) / 3);
}

std::string rank_name(int rank) {
    if (rank >= 12) return "Mythic";
    const int r = std::max(0, rank);
    static constexpr std::array<std::string_view, 3> STEPS{"III", "II", "I"};
    // Three steps make a tier and the highest step is "I": rank 4 is tier 1, step 1, "Rare II".
    // Rank 12 has no steps and returned above.
    return std::string(TIERS[r / 3].name) + " " + std::string(STEPS[r % 3]);
}

// Agrees with rank_tier(rank_of(points)) because the tier thresholds equal every third entry of
// RANK_AT. Change both tables together.
int tier_of(std::int64_t season_points) {
    int tier = 0;
    for (int t = 0; t < static_cast<int>(TIERS.size()); ++t) {
        if (season_points >= TIERS[t].points) tier = t;
    }
    return tier;
}

const std::array<std::int64_t, 13>& rank_at(int season) {
    return rp_season(season) ? RP_AT : RANK_AT;
}

std::string rk(std::string_view prefix, int season) {
    return std::string(prefix) + ":" + std::to_string(season);
}

int rp_key_season(std::string_view key) {
    // The size check must come first, as it makes key[2] valid.
    if (key.size() < 4 || key.size() > 8 || key[2] != ':') return 0;
    const std::string_view prefix = key.substr(0, 2);
    if (std::find(RANKED_PREFIXES.begin(), RANKED_PREFIXES.end(), prefix) == RANKED_PREFIXES.end()) return 0;
    return season_digits(key.substr(3));
}

bool rp_key(std::string_view key) {
    return rp_key_season(key) > 0;
}

std::int64_t rp_of(const Pieces::ProgressCounters& counters, int season) {
    return std::max<std::int64_t>(0, sat_sub(counters.get(rk("rw", season)), counters.get(rk("rl", season))));
}

std::int64_t rp_games(const Pieces::ProgressCounters& counters, int season) {
    return counters.get(rk("rg", season));
}

// Takes the highest points ever held, not the present ones: a peak of 1259 protects 540, a peak of
// 1260 protects 1260.
std::int64_t rp_floor(std::int64_t peak) {
    std::int64_t floor = 0;
    for (const RpFloor& f : RP_FLOORS) {
        if (peak >= f.at) floor = f.at;
    }
    return floor;
}

std::optional<std::int64_t> rp_ceiling(std::string_view kind) {
    for (const RpCeiling& c : RP_CEIL) {
        if (c.kind == kind) return c.at;
    }
    return std::nullopt;
}

RankStakes rp_stakes(std::int64_t ranked_points, std::int64_t peak, std::int64_t games,
                     std::string_view kind) {
    const std::int64_t ceiling = rp_ceiling(kind).value_or(SAT_MAX);
    // At the ceiling of this kind of opponent nothing is won or lost.
    if (ranked_points >= ceiling) return {0, 0};
    const int t = rank_tier(rp_rank(ranked_points, games));
    // The win is cut so that it lands on the ceiling: at 500 points against "easy", 40 instead of
    // 60.
    const std::int64_t win = std::min(RP_WIN[t], sat_sub(ceiling, ranked_points));
    // The loss is cut so that it lands on the floor: at 550 points with a peak of 600, 10 instead
    // of 20.
    const std::int64_t loss =
        std::min(RP_LOSS[t], std::max<std::int64_t>(0, sat_sub(ranked_points, rp_floor(peak))));
    return {win, loss};
}

OpponentSkill rp_opponent(std::string_view kind, int rank) {
    if (kind == "hard") return {0.96, 22};
    if (kind == "adaptive") {
        const double k = RP_ADAPTIVE[std::clamp(rank, 0, 8)];
        // Effort follows skill on a line from 10 at 0.55 to 22 at 0.92. Rank 4 has skill 0.66,
        // which gives 13.6, so 14.
        const auto effort = round_half_away(10.0 + (k - 0.55) / 0.37 * 12.0);
        return {k, static_cast<int>(std::clamp<std::int64_t>(effort, 8, 22))};
    }
    return {0.55, 10};
}

int season_rank(const Pieces::ProgressCounters& counters, int season) {
    if (rp_season(season)) return rp_rank(rp_of(counters, season), rp_games(counters, season));
    return rank_of(counters.get(season_key(season)));
}

std::int64_t season_score(const Pieces::ProgressCounters& counters, int season) {
    return rp_season(season) ? rp_of(counters, season) : counters.get(season_key(season));
}

int season_peak(const Pieces::ProgressCounters& counters, int season) {
    if (rp_season(season)) {
        // The counter holds a rank plus one, so 5 means rank 4 and 0 becomes -1, no rank at all.
        int peak = static_cast<int>(std::min<std::int64_t>(counters.get(rk("rk", season)), 13)) - 1;
        // Once the season has been played, the present rank counts too, in case the stored peak
        // lags behind it.
        if (counters.get(rk("rn", season)) + counters.get(rk("rg", season)) > 0) {
            peak = std::max(peak, season_rank(counters, season));
        }
        return peak;
    }
    const std::int64_t points = counters.get(season_key(season));
    return points > 0 ? rank_of(points) : -1;
}

int best_rank(const Pieces::ProgressCounters& counters, int upto, bool before) {
    // A ranked season has several keys; the set makes sure its peak is worked out once.
    std::set<int> seasons;
    for (const auto& [key, value] : counters.counts) {
        const int season = key_season(key);
        if (in_range(season, upto, before)) seasons.insert(season);
    }
    int best = -1;
    for (int season : seasons) best = std::max(best, season_peak(counters, season));
    return best;
}

// Reads the "s:" keys alone, so ranked points never mix in. Gives -1 when no season in range has
// points.
std::int64_t peak_points(const Pieces::ProgressCounters& counters, int upto, bool before) {
    std::int64_t best = -1;
    for (const auto& [key, value] : counters.counts) {
        const int season = season_num(key);
        const std::int64_t points = Pieces::clamp_counter(value);
        if (in_range(season, upto, before) && points > 0) best = std::max(best, points);
    }
    return best;
}

std::vector<FinishedSeason> finished_seasons(const Pieces::ProgressCounters& counters, int current) {
    std::map<int, FinishedSeason> found;
    for (const auto& [key, value] : counters.counts) {
        const std::int64_t v = Pieces::clamp_counter(value);
        if (v <= 0) continue;
        // An unranked season is listed from its points, a ranked one from its "sz" key, which
        // holds the tier plus one: 4 means tier 3. The map puts the result in order of season.
        if (const int n = season_num(key); n > 0 && n < current && !rp_season(n)) {
            found[n] = {n, v, tier_of(v)};
        } else if (const int m = rp_key_season(key);
                   m > 0 && m < current && rp_season(m) && key.starts_with("sz")) {
            found[m] = {m, rp_of(counters, m), static_cast<int>(std::clamp<std::int64_t>(v - 1, 0, 4))};
        }
    }
    std::vector<FinishedSeason> out;
    out.reserve(found.size());
    for (const auto& [n, entry] : found) out.push_back(entry);
    return out;
}

std::int64_t season_orbels(int season, int tier) {
    const std::int64_t reward = TIERS[std::clamp(tier, 0, 4)].reward;
    // Seasons before SEASON_DOUBLE_FROM pay half, so "Rare" gives 15 in season 1 and 30
    // afterwards.
    return season < SEASON_DOUBLE_FROM ? reward / 2 : reward;
}

}  // namespace Score
