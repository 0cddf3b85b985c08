/*
 * Guards the static tables of strikers, coin sets, auras, boards and venues, along with the
 * lookups over them. Rows refer to one another by id text, which the compiler cannot check, so the
 * tests compare id sets across tables and follow the references. The lookups answer an unknown id
 * with a default row instead of failing. A broken reference therefore shows only when the returned
 * id is compared with the one asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "content/pieces/auras.h"
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/mastery.h"
#include "content/pieces/strikers.h"
#include "content/pieces/unlocks.h"
#include "content/pieces/venues.h"
#include "physics/striker_gear.h"

namespace {

using namespace Pieces;

template <class Rows>
std::vector<int> tiers(const Rows& rows) {
    std::vector<int> n(5, 0);
    // at() throws for a tier above 4, so a bad tier fails the test instead of writing past the
    // five counters.
    for (const auto& r : rows) ++n.at(static_cast<std::size_t>(r.tier));
    return n;
}

template <class Rows>
std::set<std::string> ids(const Rows& rows) {
    std::set<std::string> out;
    // A repeated id collapses into one entry, which is why comparing this set's size with the
    // table's row count reveals duplicates.
    for (const auto& r : rows) out.emplace(r.id);
    return out;
}

TEST(Catalogues, CountsPerTier) {
    EXPECT_EQ(tiers(STRIKERS), (std::vector<int>{3, 7, 6, 5, 4}));
    EXPECT_EQ(tiers(SETS), (std::vector<int>{3, 6, 6, 3, 2}));
    EXPECT_EQ(tiers(AURAS), (std::vector<int>{3, 4, 4, 4, 4}));
    EXPECT_EQ(tiers(BOARDS), (std::vector<int>{1, 2, 4, 3, 1}));
    EXPECT_EQ(tiers(VENUES), (std::vector<int>{1, 2, 3, 3, 2}));
    // The tables above hold 25, 20, 19, 11 and 11 rows, 86 together, so collection() is not simply
    // the five joined. A new row needs its tier count changed here, and this total too if it is
    // part of the collection.
    EXPECT_EQ(collection().size(), 75u);
}

TEST(Catalogues, IdsAreUniqueWithinEachCatalogue) {
    EXPECT_EQ(ids(STRIKERS).size(), STRIKERS.size());
    EXPECT_EQ(ids(SETS).size(), SETS.size());
    EXPECT_EQ(ids(AURAS).size(), AURAS.size());
    EXPECT_EQ(ids(BOARDS).size(), BOARDS.size());
    EXPECT_EQ(ids(VENUES).size(), VENUES.size());
}

TEST(Catalogues, StrikerIdSetsAgreeAcrossTables) {
    // Sets ignore order and repeats, so this proves that the tables name the same strikers, not
    // that each is named once. A new striker has to be added to MATCH, PATHS and the engine's own
    // table as well as to STRIKERS.
    std::set<std::string> match, paths, engine;
    for (const auto& m : MATCH) match.emplace(m.striker);
    for (const auto& p : PATHS) paths.emplace(p.striker);
    for (const auto& r : CarromEngine::STRIKERS) engine.emplace(r.id);
    const auto strikers = ids(STRIKERS);
    EXPECT_EQ(match, strikers);
    EXPECT_EQ(paths, strikers);
    EXPECT_EQ(engine, strikers);
    // An unknown set would come back as the classic one, so getting the same id back is the proof
    // that the set exists. The venue test below checks boards the same way.
    for (const auto& m : MATCH) EXPECT_EQ(coin_set(m.set).id, m.set) << m.striker;
    for (const auto& p : PATHS) {
        EXPECT_EQ(p.path.size(), 12u);
        EXPECT_EQ(p.path.find_first_not_of(STAT_LETTERS), std::string_view::npos) << p.striker;
    }
}

TEST(Catalogues, EveryVenueBoardAndFactsExist) {
    for (const auto& v : VENUES) {
        EXPECT_EQ(board(v.board).id, v.board) << v.id;
        for (std::string_view fact : venue_facts(v.id)) EXPECT_FALSE(fact.empty()) << v.id;
    }
    EXPECT_EQ(venue_facts("tea")[0], "Sylhet is the heart of Bangladesh's tea country.");
    EXPECT_EQ(venue_facts("nope")[0], "Carrom is played on a square board with a pocket in each corner.")
        << "an unknown venue reads the lagoon's, which are about the game";
    EXPECT_EQ(venue_board("dubai"), "desert");
    EXPECT_EQ(venue_board("pattaya"), "neon");
    EXPECT_TRUE(board("desert").earn.empty());
    EXPECT_TRUE(board("neon").earn.empty());
}

TEST(Catalogues, UnknownIdsFallBackToTheFirstRow) {
    EXPECT_EQ(striker("nope").id, "ivory");
    EXPECT_EQ(coin_set("nope").id, "classic");
    // The black set is found by id although it is no row of SETS, so code that loops over SETS
    // will not meet it.
    EXPECT_EQ(coin_set("black").name, "Standard Black");
    EXPECT_EQ(aura("nope").style, "none");
    EXPECT_EQ(board("nope").id, "club");
    EXPECT_EQ(venue("nope").id, "lagoon");
    EXPECT_EQ(venue_board("nope"), "club");
    EXPECT_EQ(striker("").id, "ivory");
    EXPECT_FALSE(std::any_of(SETS.begin(), SETS.end(), [](auto& s) { return s.id == "black"; }));
}

TEST(Catalogues, OnlyTheDefaultSetCarriesAQueen) {
    // Checked in both directions: the default set must have a queen and no other set may. Code
    // reading q from another set must test it first.
    for (const auto& s : SETS) EXPECT_EQ(s.q.has_value(), s.id == DEFAULT_SET) << s.id;
    EXPECT_EQ(coin_set(DEFAULT_SET).q->finish, 1);
    EXPECT_EQ(print_number(striker("gold").look.print), 17);
    EXPECT_EQ(print_number("stars"), 7);
    EXPECT_EQ(print_number("unknown"), 0);
    EXPECT_EQ(centre_number(striker("reef").look.centre), 1);
    EXPECT_EQ(centre_number("unknown"), 0);
}

TEST(Catalogues, PatternColoursRepeatToFillFour) {
    DiscLook two;
    // t_n says how many entries of t are in use, and t_colour() wraps around at that number: with
    // two colours, indices 0 to 3 give first, second, first, second.
    two.t = {"#111111", "#222222"};
    two.t_n = 2;
    const struct {
        const DiscLook& look;
        std::array<std::string_view, 4> shown;
    } cases[] = {
        {striker("aurora").look, {"#C8FFE8", "#C8FFE8", "#C8FFE8", "#C8FFE8"}},
        {striker("reef").look, {"#2FA58A", "#FFF1C4", "#5FD0B8", "#E8B54A"}},
        {striker("ivory").look, {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"}},
        {two, {"#111111", "#222222", "#111111", "#222222"}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t_colour(c.look, i), c.shown[i]) << i;
    }
}

TEST(Catalogues, NotesBringInNoFinishWord) {
    // A note's words join the material's when the disc's finish is chosen.
    for (const auto& s : STRIKERS) {
        std::string note(s.note);
        // The words below are lower case, so the note is lowered first. The cast to unsigned char
        // is needed because tolower() is undefined for negative char values.
        for (char& c : note) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view word :
             {"frosted", "matte", "glass", "resin", "lacquer", "enamel", "crystal", "glaze",
              "mother-of-orbel", "clear", "marble", "jade", "onyx", "stone", "ivory", "bone"}) {
            // find() matches inside longer words too, so a note with "limestone" would fail on
            // "stone".
            EXPECT_EQ(note.find(word), std::string::npos) << s.id << ": " << word;
        }
    }
}

TEST(Catalogues, MatchSet) {
    EXPECT_EQ(match_set("orbel"), "nacre");
    EXPECT_EQ(match_set("nope"), "classic");
}

TEST(Catalogues, MatchStrikerPrefersTheFirstUnlocked) {
    ProgressCounters none;
    EXPECT_EQ(match_striker("ember", none), "tiger");
    ProgressCounters mandala_only;
    // Ownership is keyed by the kind and the id joined with a colon. Owning mandala is enough to
    // move the answer for ember from tiger to mandala.
    mandala_only.owned["striker:mandala"] = "2026-01-01";
    EXPECT_EQ(match_striker("ember", mandala_only), "mandala");
    for (std::string_view set :
         {"sakura", "honeycomb", "fireswirl", "crown", "dragonscale", "opal", "black"}) {
        // An empty string is a regular answer here, so callers must be ready for a set that yields
        // no striker.
        EXPECT_EQ(match_striker(set, none), "") << set;
    }
}

TEST(Catalogues, BoardWords) {
    const std::map<std::string_view, std::string> cases = {
        {"club", "Plays as the Club board does"},
        {"birch", "Plays as the Club board does"},
        {"bengal", "Plays as the Club board does"},
        {"kantha", "A slower, grippier glide and soft cushions"},
        {"jamdani", "A slower, grippier glide and the Club's cushions"},
        {"carrara", "A quick glide and lively cushions"},
        {"tournament", "A quick glide and the Club's cushions"},
        {"silver", "A quick glide and lively cushions"},
        {"ebony", "A quick glide and the Club's cushions"},
    };
    for (const auto& [id, words] : cases) EXPECT_EQ(board_words(id), words) << id;
    // Ties the wording to its number: a glide of 1.0169 is still close enough to read as the
    // Club's.
    EXPECT_NEAR(board_feel("bengal").glide, 1.0169, 1e-4);
}

}  // namespace
