#pragma once
// The 11 venues, in rising order of stake; each is a collection item and the table of a game.
#include <array>
#include <string_view>

#include "content/pieces/earn_rule.h"

namespace Pieces {

struct VenueRecord {
    std::string_view id;
    int tier = 0;
    EarnRule earn;
    int scene = 0;  // the painted scene of the backdrop and of the venue's ambient life
    std::string_view board;
    std::string_view name;
    std::string_view story;

    bool operator==(const VenueRecord&) const = default;
};

struct VenueFacts {
    std::string_view venue;
    std::array<std::string_view, 3> facts;
};

inline constexpr std::string_view DEFAULT_VENUE = "lagoon";

extern const std::array<VenueRecord, 11> VENUES;
extern const std::array<VenueFacts, 11> VENUE_FACTS;

// The row with that id; the first row ("lagoon") for an id that no row has.
const VenueRecord& venue(std::string_view id);
// The venue's board; "club" for a record without one.
std::string_view venue_board(std::string_view id);
// The venue's three trivia lines; the first venue's for an id that no row has.
const std::array<std::string_view, 3>& venue_facts(std::string_view id);

}  // namespace Pieces
