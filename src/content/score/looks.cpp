/*
 * Answers questions about looks by scanning the ITEMS and DROP_TIMING tables in order and reading
 * the counters; nothing is kept between calls. An unknown id yields the empty record, which owned
 * and in_use test for before using a row. The timing functions share one lookup and fall back to
 * defaults when a look has no row there.
 */
#include "content/score/looks.h"

#include <algorithm>

#include "content/score/medals.h"

namespace Bazaar {

namespace {

const LookRow EMPTY{};

const DropTiming* timing(std::string_view id) {
    for (const DropTiming& t : DROP_TIMING) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

}  // namespace

std::string bought_key(std::string_view look_id) {
    return "b:" + std::string(look_id);
}

const LookRow& item(std::string_view id) {
    for (const LookRow& row : ITEMS) {
        if (row.id == id) return row;
    }
    return EMPTY;
}

std::vector<LookRow> of_kind(std::string_view kind) {
    std::vector<LookRow> rows;
    std::copy_if(ITEMS.begin(), ITEMS.end(), std::back_inserter(rows),
                 [&](const LookRow& row) { return row.kind == kind; });
    return rows;
}

std::vector<LookRow> shown(std::string_view kind, const Pieces::ProgressCounters& counters, int season) {
    std::vector<LookRow> rows;
    for (const LookRow& row : ITEMS) {
        // A retired look stays listed for players who own it and is left out for the rest.
        if (row.kind == kind && (!row.retired || owned(row, counters, season))) rows.push_back(row);
    }
    return rows;
}

std::int64_t price(const LookRow& row) {
    // A grade outside the table takes the nearest price: 7 costs 1000 and -1 costs 0.
    return PRICE[std::clamp(row.grade, 0, 4)];
}

bool owned(const LookRow& row, const Pieces::ProgressCounters& counters, int season) {
    // Must come before the grade test: the empty record has grade 0 and would otherwise count as a
    // free look.
    if (row.empty()) return false;
    if (row.grade == 0) return true;
    // A best tier of 4 also owns the season 3 looks; the bought counter is not consulted for
    // these.
    if (row.season > 0) return Score::medal_value("season_tier", counters, season) >= row.season;
    return counters.get(bought_key(row.id)) > 0;
}

std::string_view default_of(std::string_view kind) {
    for (const LookDefault& d : DEFAULT) {
        if (d.kind == kind) return d.id;
    }
    return "";
}

std::string_view in_use(std::string_view kind, std::string_view id, const Pieces::ProgressCounters& counters,
                        int season) {
    const LookRow& row = item(id);
    // The kind test keeps a frame id from being used as a trail.
    if (!row.empty() && row.kind == kind && owned(row, counters, season)) return row.id;
    return default_of(kind);
}

double drop_s(std::string_view look_id) {
    const DropTiming* t = timing(look_id);
    return t ? t->main_s : DROP_S_DEFAULT;
}

double impact_s(std::string_view look_id) {
    const DropTiming* t = timing(look_id);
    return t ? t->impact_s : IMPACT_S;
}

std::array<std::string_view, 2> drop_colours(std::string_view look_id) {
    const DropTiming* t = timing(look_id);
    if (!t) return {"#FFFFFF", "#FFE0A0"};
    return {t->core, t->colour};
}

double drop_length(std::string_view look_id) {
    return std::max(drop_s(look_id), impact_s(look_id));
}

}  // namespace Bazaar
