/*
 * Turns counters into medal values and groups the medal rows into lines. medal_value is the single
 * place where a key becomes a number, either computed from other counters or read directly, and
 * winning a medal or a step of a line is a comparison of that number with a need. The lines depend
 * only on the constant tables, so they are built once and shared, while values are worked out
 * afresh at each call.
 */
#include "content/score/medals.h"

#include <algorithm>

#include "content/score/collection_count.h"
#include "content/score/level.h"
#include "content/score/season.h"

namespace Score {

namespace {

const LineInfo* line_info(std::string_view key) {
    for (const LineInfo& info : LINE_INFO) {
        if (info.key == key) return &info;
    }
    return nullptr;
}

std::vector<MedalLine> build_lines() {
    std::vector<std::string_view> keys;
    for (const MedalRow& row : MEDALS) {
        // Keys keep the order of their first medal, which then decides the order of lines inside a
        // group.
        if (std::find(keys.begin(), keys.end(), row.key) == keys.end()) keys.push_back(row.key);
    }
    std::vector<MedalLine> out;
    for (const PinGroup& group : GROUPS) {
        for (std::string_view key : keys) {
            std::vector<int> rows;
            for (int i = 0; i < static_cast<int>(MEDALS.size()); ++i) {
                if (MEDALS[i].key == key) rows.push_back(i);
            }
            // After the sort the front row has the lowest need, and it lends its name and group to
            // a line without a LINE_INFO entry. rows cannot be empty, since the key came from
            // MEDALS.
            std::stable_sort(rows.begin(), rows.end(),
                             [](int a, int b) { return MEDALS[a].need < MEDALS[b].need; });
            const LineInfo* info = line_info(key);
            const std::string_view name = info ? info->name : MEDALS[rows.front()].name;
            const std::string_view line_group = info ? info->group : MEDALS[rows.front()].group;
            // A key whose group is not in GROUPS gets no line, and its medals then add nothing to
            // the orbel balance, which is summed over lines.
            if (line_group == group.id) out.push_back({key, name, line_group, std::move(rows)});
        }
    }
    return out;
}

}  // namespace

std::int64_t medal_value(std::string_view key, const Pieces::ProgressCounters& counters, int season) {
    if (key == "collected") return collection_held(counters);
    if (key == "level") return level_of(counters.get("points")).level;
    if (key == "ways") {
        return (counters.get("w:quick") > 0) + (counters.get("w:classic") > 0) +
               (counters.get("w:freestyle") > 0);
    }
    if (key == "venues") {
        std::int64_t n = 0;
        // The keys are sorted, so those starting with "v:" sit together and the walk can stop at
        // the first other key.
        for (auto it = counters.counts.lower_bound("v:");
             it != counters.counts.end() && it->first.starts_with("v:"); ++it) {
            if (Pieces::clamp_counter(it->second) > 0) ++n;
        }
        return n;
    }
    if (key == "seasons" || key == "season_tier") {
        std::int64_t rare_or_better = 0;
        std::int64_t best = 0;
        // Finished seasons of tiers 0, 2 and 3 give 2 for "seasons" and 3 for "season_tier"; with
        // no finished season both are 0.
        for (const FinishedSeason& f : finished_seasons(counters, season)) {
            if (f.tier >= 1) ++rare_or_better;
            best = std::max<std::int64_t>(best, f.tier);
        }
        return key == "seasons" ? rare_or_better : best;
    }
    return counters.get(key);
}

bool medal_won(const MedalRow& row, const Pieces::ProgressCounters& counters, int season) {
    return medal_value(row.key, counters, season) >= row.need;
}

const std::vector<MedalLine>& lines() {
    // Built at the first call; the reference stays valid for the rest of the program.
    static const std::vector<MedalLine> built = build_lines();
    return built;
}

int line_level(int line, const Pieces::ProgressCounters& counters, int season) {
    const auto& all = lines();
    if (line < 0 || line >= static_cast<int>(all.size())) return 0;
    const std::int64_t value = medal_value(all[line].id, counters, season);
    // The level is the number of needs reached: with needs of 10, 50 and 100, a value of 60 gives
    // 2.
    return static_cast<int>(std::count_if(all[line].rows.begin(), all[line].rows.end(),
                                          [&](int row) { return value >= MEDALS[row].need; }));
}

int line_of(int row) {
    if (row < 0 || row >= static_cast<int>(MEDALS.size())) return -1;
    const auto& all = lines();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (all[i].id == MEDALS[row].key) return i;
    }
    return -1;
}

std::string roman(int n) {
    static constexpr std::array<std::string_view, 11> NUMERALS{"",   "I",   "II",   "III", "IV", "V",
                                                               "VI", "VII", "VIII", "IX",  "X"};
    // Numbers above 10 show as X, and zero or less as empty text.
    return std::string(NUMERALS[std::clamp(n, 0, 10)]);
}

}  // namespace Score
