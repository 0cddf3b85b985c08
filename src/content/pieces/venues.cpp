/*
 * Holds two constant tables, one of venue records and one of trivia lines, and looks rows up in
 * them by id. Every lookup goes through the record table first, so an unknown id becomes the first
 * venue before its board or trivia is chosen. The functions scan linearly, change nothing and need
 * no set-up call. What they return refers to the tables themselves, so it stays valid while the
 * program runs.
 */
#include "content/pieces/venues.h"

#include <algorithm>

namespace Pieces {

// The header's extern declaration gives this constexpr array external linkage; without that
// include, other files could not link to it. Row 0 is also the fallback of venue(), so it must
// stay a venue that suits any unknown id. An id is part of the item key "category:id", so changing
// one changes the key under which the venue is owned. Tiers never fall from row to row, while
// scene numbers are unique but out of row order: "kl" is the fourth row and uses scene 5.
constexpr std::array<VenueRecord, 11> VENUES = {{
    {"lagoon", 0, {}, 0, "club", "Night Lagoon", "A lamp-lit table on a jetty over still water."},
    {"dhaka",
     1,
     {{"games", 5}},
     1,
     "jamdani",
     "Old Dhaka Club",
     "A crowded upstairs club above the old lanes."},
    {"tea",
     1,
     {{"wins", 3}},
     2,
     "kantha",
     "Sylhet Tea Estate",
     "A veranda among the green hills of the tea garden."},
    {"kl",
     2,
     {{"wins", 8}},
     5,
     "birch",
     "Kuala Lumpur",
     "A high terrace with the twin towers lit up behind it."},
    {"pattaya",
     2,
     {{"queens", 5}},
     7,
     "neon",
     "Pattaya Nights",
     "A beach bar under neon signs and warm night air."},
    {"coxs",
     2,
     {{"games", 20}},
     3,
     "tournament",
     "Cox's Bazar Sunset",
     "A table on the sand as the sun goes down."},
    {"marina",
     3,
     {{"wins", 20}, {"pocketed", 300}},
     6,
     "carrara",
     "Marina Bay",
     "A rooftop lounge above the bay, where the stakes are high."},
    {"hongkong",
     3,
     {{"wins", 30}, {"centres", 10}},
     8,
     "ebony",
     "Victoria Harbour",
     "A harbour-side room as the skyline lights up."},
    {"sundarbans",
     3,
     {{"best_streak", 3}, {"pocketed", 400}},
     4,
     "bengal",
     "Sundarbans by Moonlight",
     "A boat deck deep in the mangrove forest."},
    {"dubai",
     4,
     {{"hard_wins", 12}, {"centres", 30}, {"wins", 75}},
     10,
     "desert",
     "Dubai",
     "A desert pavilion with the city's towers on the horizon."},
    {"newyork",
     4,
     {{"wins", 120}, {"hard_wins", 25}, {"best_streak", 6}},
     9,
     "silver",
     "New York Rooftop",
     "A rooftop above the avenues, for the very best."},
}};

// Rows are tied to VENUES by id, not by position, so the two tables may be ordered differently. A
// new venue needs a row here too, and both array sizes must grow with it.
constexpr std::array<VenueFacts, 11> VENUE_FACTS = {{
    {"lagoon",
     {"Carrom is played on a square board with a pocket in each corner.",
      "A full set holds nine white coins, nine black coins and one red queen.",
      "The queen must be covered by pocketing one of your own coins right after her."}},
    {"dhaka",
     {"Old Dhaka's lanes have been home to traders for over four hundred years.",
      "Jamdani muslin from Dhaka was once prized by courts across the world.",
      "Carrom clubs in the old city often stay open long after midnight."}},
    {"tea",
     {"Sylhet is the heart of Bangladesh's tea country.",
      "Tea bushes on the estates are kept waist-high for plucking.",
      "The first commercial tea garden in the region opened in the 1850s."}},
    {"kl",
     {"Kuala Lumpur means \"muddy confluence\" in Malay.",
      "The twin towers were the tallest buildings in the world from 1998 to 2004.",
      "A skybridge joins the two towers on their 41st and 42nd floors."}},
    {"pattaya",
     {"Pattaya was a quiet fishing village until the 1960s.",
      "Its beach road runs for nearly three kilometres along the bay.",
      "The city's night markets open as the sun sets."}},
    {"coxs",
     {"Cox's Bazar has one of the longest natural sea beaches in the world.",
      "The beach runs unbroken for about 120 kilometres.",
      "The town takes its name from an officer who settled refugees there in the 1790s."}},
    {"marina",
     {"Marina Bay was built on land reclaimed from the sea.",
      "Its rooftop park stands some 200 metres above the ground.",
      "The bay's waters were dammed to make a freshwater reservoir."}},
    {"hongkong",
     {"Victoria Harbour lies between Hong Kong Island and Kowloon.",
      "The Star Ferry has crossed the harbour since the 1880s.",
      "A light show plays across the skyline every evening."}},
    {"sundarbans",
     {"The Sundarbans is the largest mangrove forest in the world.", "It is home to the Royal Bengal tiger.",
      "Its waterways rise and fall twice a day with the tide."}},
    {"dubai",
     {"Dubai's tallest tower rises more than 800 metres.",
      "Much of the city was desert and fishing villages a lifetime ago.",
      "Its old creek still carries wooden trading boats."}},
    {"newyork",
     {"New York has more than a thousand rooftop gardens and terraces.",
      "Manhattan's street grid was laid out in 1811.",
      "Carrom clubs in the city hold tournaments every year."}},
}};

// Never fails: an empty or misspelt id yields the "lagoon" row, so a caller that must detect an
// unknown id has to compare the returned id with its own.
const VenueRecord& venue(std::string_view id) {
    auto it = std::find_if(VENUES.begin(), VENUES.end(), [&](const VenueRecord& r) { return r.id == id; });
    return it == VENUES.end() ? VENUES.front() : *it;
}

std::string_view venue_board(std::string_view id) {
    const VenueRecord& v = venue(id);
    // Covers a row whose board is left empty. An unknown id such as "moon" also gives "club", but
    // by way of the "lagoon" row's own board.
    return v.board.empty() ? std::string_view("club") : v.board;
}

const std::array<std::string_view, 3>& venue_facts(std::string_view id) {
    // Resolving the id first keeps the trivia in step with the venue that venue() would return for
    // the same id.
    std::string_view vid = venue(id).id;
    auto it = std::find_if(VENUE_FACTS.begin(), VENUE_FACTS.end(),
                           [&](const VenueFacts& f) { return f.venue == vid; });
    // The second fallback is for a venue that has a record but no trivia row; it then shows the
    // first row's lines.
    return it == VENUE_FACTS.end() ? VENUE_FACTS.front().facts : it->facts;
}

}  // namespace Pieces
