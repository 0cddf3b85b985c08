/*
 * Lists the medals that a player's counters have won, and turns a set of medal names into one
 * reveal per medal line. Rows are first grouped by line, then each group is folded into a single
 * reveal carrying its hardest row and the summed orbels. The counters must already include what
 * won the named medals, since the level shown is read from them.
 */
#include "game_save/game_over_pins.h"

#include <algorithm>

#include "content/score/medals.h"

namespace Save {

std::vector<std::string> medals_won(const Pieces::ProgressCounters& progress, int season) {
    std::vector<std::string> names;
    for (const Score::MedalRow& row : Score::MEDALS) {
        if (Score::medal_won(row, progress, season)) names.emplace_back(row.name);
    }
    return names;
}

std::vector<OverReveal> pin_reveals(const std::vector<std::string>& names,
                                    const Pieces::ProgressCounters& progress, int season) {
    struct Group {
        int line;
        std::vector<int> rows;
    };
    std::vector<Group> groups;
    for (int row = 0; row < static_cast<int>(Score::MEDALS.size()); ++row) {
        if (std::find(names.begin(), names.end(), Score::MEDALS[row].name) == names.end()) continue;
        const int line = Score::line_of(row);
        // A row that belongs to no line gets no reveal, and its orbels are not summed.
        if (line < 0) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.line == line; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{line, {}});
        it->rows.push_back(row);
    }
    std::vector<OverReveal> out;
    for (const Group& g : groups) {
        const Score::MedalLine& line = Score::lines()[g.line];
        const int lv = Score::line_level(g.line, progress, season);
        int hi = g.rows.front();
        std::int64_t orbels = 0;
        for (int row : g.rows) {
            // The greatest need decides tier and description; on equal needs the earlier row
            // stays.
            if (Score::MEDALS[row].need > Score::MEDALS[hi].need) hi = row;
            orbels += Score::MEDAL_ORBELS[std::clamp(Score::MEDALS[row].grade, 0, 4)];
        }
        OverReveal r;
        r.kind = "pin";
        r.name = std::string(line.name);
        if (line.rows.size() > 1) r.name += " \xC2\xB7 " + Score::roman(lv);
        r.tier = Score::MEDALS[hi].grade;
        r.how = std::string(Score::MEDALS[hi].description);
        // Taking the new rows off the level gives the level before: level 2 with 2 new rows was 0,
        // so this is a first; level 3 with 1 was 2, so it is not.
        r.first = lv - static_cast<int>(g.rows.size()) <= 0;
        r.orbels_pin = orbels;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace Save
