#pragma once
// The 25 strikers of the collection, in display order, with the coin set that matches each.
#include <array>
#include <string>
#include <string_view>

#include "content/pieces/disc_look.h"
#include "content/pieces/earn_rule.h"
#include "content/pieces/progress_counters.h"

namespace Pieces {

struct StrikerSpec {
    std::string_view material;
    double weight = 15.0;  // g
    double thick = 7.0;    // mm
    double mu = 0.06;      // sliding friction, against the reference 0.06
    double e = 0.8;        // striker-coin restitution
    double grip = 0.017;   // striker-coin friction
    std::string_view story;

    bool operator==(const StrikerSpec&) const = default;
};

struct StrikerRecord {
    std::string_view id;
    int tier = 0;
    EarnRule earn;
    std::string_view name;
    std::string_view note;  // never shown; its words take part in the finish of the disc
    StrikerSpec spec;
    DiscLook look;

    bool operator==(const StrikerRecord&) const = default;
};

struct MatchRow {
    std::string_view striker;
    std::string_view set;
};

extern const std::array<StrikerRecord, 25> STRIKERS;
extern const std::array<MatchRow, 25> MATCH;

// The row with that id; the first row for an id that no row has.
const StrikerRecord& striker(std::string_view id);
// The striker's matching coin set; "classic" for an id the table lacks.
std::string_view match_set(std::string_view striker_id);
// The first unlocked striker matching the set, else the first matching one, else "".
std::string_view match_striker(std::string_view set_id, const ProgressCounters& counters);

}  // namespace Pieces
