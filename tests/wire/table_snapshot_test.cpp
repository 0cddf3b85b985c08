/*
 * Checks that a match state survives the trip through its JSON snapshot and that malformed
 * snapshots are turned away. States are built with the engine, written out with snapshot_json, and
 * read back by adopt_snapshot on top of a local state. The hash taken from the JSON must agree
 * with the one taken from the state itself.
 */
#include "wire/table_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "physics/carrom_engine.h"
#include "wire/hex_double.h"

namespace {

using namespace CarromEngine;
using wire::Json;

MatchState played() {
    MatchOptions o;
    o.size = "club4";
    o.real = true;
    MatchState s = create(0, "freestyle", o);
    s.coins[4].in = true;
    s.coins[7].x = 123.456;
    // The sum is 0.30000000000000004 as a double, not 0.3, so a place rounded on its way through
    // the JSON would fail the equality check.
    s.coins[7].y = 0.1 + 0.2;
    s.sunk[1] = {4};
    s.turn = 1;
    s.n = 3;
    s.queen = {"pending", 0};
    s.coins[0].in = true;
    s.score = std::array<std::int64_t, 2>{0, 10};
    return s;
}

TEST(TableSnapshot, AdoptingTheServersBoardReproducesItAndItsHash) {
    const MatchState server = played();
    const Json g = wire::snapshot_json(server);
    MatchOptions o;
    o.size = "club4";
    o.real = true;
    const MatchState local = create(0, "freestyle", o);
    wire::Read<MatchState> adopted = wire::adopt_snapshot(local, g);
    ASSERT_TRUE(adopted) << adopted.why;
    EXPECT_EQ(*adopted.value, server);
    EXPECT_EQ(wire::snapshot_hash(g).value, wire::state_hash(server));
    // Guards against a hash that ignores the play: a fresh board must not match the played one.
    EXPECT_NE(wire::state_hash(local), wire::state_hash(server));
}

TEST(TableSnapshot, CoinsWithoutARowKeepTheirPlaces) {
    Json g = wire::snapshot_json(create());
    g["coins"] = Json::array({Json::array({3, "w", 1, wire::hx(10.0), wire::hx(20.0)})});
    // Coin 3 is listed as sunk to agree with the in flag of 1 in its row.
    g["sunk"] = Json::array({Json::array({3}), Json::array()});
    const MatchState s = create();
    wire::Read<MatchState> adopted = wire::adopt_snapshot(s, g);
    ASSERT_TRUE(adopted) << adopted.why;
    EXPECT_EQ(adopted.value->coins[3], (BoardCoin{3, 'w', 10.0, 20.0, true}));
    // Coin 4 has no row, so its value must come from the local state.
    EXPECT_EQ(adopted.value->coins[4], s.coins[4]);
}

TEST(TableSnapshot, RefusesMalformedSnapshots) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // A coin row is id, colour, in flag, x, y, so erase(4) drops y. Ids run from 0 to 18, which
    // makes 19 the first one out of range.
    const Case cases[] = {
        {"not an object", [](Json& g) { g = 7; }},
        {"row of four", [](Json& g) { g["coins"][2].erase(4); }},
        {"row id past the coins", [](Json& g) { g["coins"][2][0] = 19; }},
        {"NaN place", [](Json& g) { g["coins"][2][3] = "7ff8000000000000"; }},
        {"place as a number", [](Json& g) { g["coins"][2][4] = 500.0; }},
        {"flag as text", [](Json& g) { g["coins"][2][2] = "1"; }},
        {"twenty rows", [](Json& g) { g["coins"].push_back(g["coins"][0]); }},
        {"turn past the seats", [](Json& g) { g["turn"] = 2; }},
        {"turn missing", [](Json& g) { g.erase("turn"); }},
        {"queen state unknown", [](Json& g) { g["queen"]["state"] = "stolen"; }},
        {"sunk coin on the board", [](Json& g) { g["sunk"][0] = {5}; }},
        {"one sunk list", [](Json& g) { g["sunk"].erase(1); }},
        {"unknown phase", [](Json& g) { g["phase"] = "paused"; }},
        {"negative turn count", [](Json& g) { g["n"] = -1; }},
        {"score of one", [](Json& g) { g["score"] = {5}; }},
    };
    const MatchState s = played();
    for (const Case& c : cases) {
        // A fresh snapshot per case keeps one case's damage out of the next.
        Json g = wire::snapshot_json(s);
        c.spoil(g);
        wire::Read<MatchState> got = wire::adopt_snapshot(s, g);
        EXPECT_FALSE(got) << c.name;
        EXPECT_FALSE(got.why.empty()) << c.name;
    }
    // snapshot_hash reads the JSON without a local state, so it has to refuse bad rows by itself.
    Json bad_row = wire::snapshot_json(s);
    bad_row["coins"][0] = Json::array({0, "q", 0, "zz", wire::hx(1.0)});
    EXPECT_FALSE(wire::snapshot_hash(bad_row));
}

}  // namespace
