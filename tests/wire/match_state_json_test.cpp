/*
 * Checks that a match state survives the trip to JSON and back, and that damaged documents are
 * refused with a reason. States are written by match_state_json, then read either from text by
 * parse_match_state or from a JSON value by read_match_state. The refusal tests start from a good
 * document and damage it, so they rely on the default state being readable. Reals travel as hex
 * strings, which keeps their exact bits.
 */
#include "wire/match_state_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "physics/carrom_engine.h"
#include "wire/hex_double.h"

namespace {

using namespace CarromEngine;

// Builds a state that fills the optional parts a default match leaves out, yet still obeys the
// reader's rules. Four seats make turn 3 and player 2 valid, and coins 5 and 9 are flagged in
// because the sunk lists name them: the reader refuses a sunk id whose coin is still on the board.
// A new optional field should be set here too, or the round trip will not cover it.
MatchState rich_state() {
    MatchOptions o;
    o.size = "club4";
    o.real = true;
    o.air = true;
    o.big = true;
    o.seats = 4;
    o.target = 120;
    MatchState s = create(3, "freestyle", o);
    s.coins[2].x = 0.1 + 0.2;  // bits that a decimal print would not keep
    s.coins[2].y = -0.0 + 12.5;
    s.coins[5].in = true;
    s.coins[9].in = true;
    s.sunk[0] = {5};
    s.sunk[1] = {9};
    s.n = 7;
    s.score = std::array<std::int64_t, 2>{30, 10};
    s.queen = {"pending", 2};
    LastShot l;
    l.player = 2;
    l.x = BASE_X0;
    // The negative zero is here for the text comparison in the round trip, as == cannot tell it
    // from 0.0.
    l.aim = {-0.0, -1.0 / 3.0};
    l.power = 0.7;
    l.own = {9};
    l.notes = {"points"};
    l.points = 10;
    s.last = l;
    PhysicsTable t = TABLE;
    t.board.drag = 1e-7;
    t.coin.side_b = SideFactors{0.9, 1.1};
    t.striker.mu = 0.07;
    // One flick value is set and the other left empty, so a missing optional inside a section is
    // covered as well.
    t.flick = FlickSection{400.0, std::nullopt};
    s.table = t;
    s.glide = 2;
    return s;
}

TEST(MatchStateJson, RoundTripsEveryFieldBitForBit) {
    MatchState passed = create(1, "quick", {});
    // A passed turn has no shot to record, so place, aim and power stay unset and the reader must
    // accept their absence.
    LastShot pass;
    pass.player = 0;
    pass.notes = {"time", "queen-back"};
    pass.pass = true;
    passed.last = pass;

    for (const MatchState& s : {rich_state(), passed, create()}) {
        const std::string text = wire::match_state_json(s).dump();
        wire::Read<MatchState> back = wire::parse_match_state(text);
        ASSERT_TRUE(back) << back.why << "\n" << text;
        EXPECT_EQ(*back.value, s);
        // Equality of doubles hides the sign of zero; the text does not.
        EXPECT_EQ(wire::match_state_json(*back.value).dump(), text);
    }
}

TEST(MatchStateJson, KeysComeInCreateOrderWithRealsAsHexDouble) {
    MatchOptions o;
    o.size = "club4";
    o.exact = true;
    const wire::Json j = wire::match_state_json(create(0, "quick", o));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    // Options left off write no key at all: real, air, big, seats, score and table are missing
    // here, while exact, which was switched on, appears.
    EXPECT_EQ(keys, (std::vector<std::string>{"size", "coins", "turn", "queen", "sunk", "phase", "winner",
                                              "n", "last", "exact", "mode", "per"}));
    // Coin 7 is already in at the start of this quick match but keeps its place in the text:
    // 4083000000000000 is 608.0 and 407f400000000000 is 500.0.
    EXPECT_EQ(j["coins"][7].dump(),
              R"({"id":7,"k":"w","x":"4083000000000000","y":"407f400000000000","in":true})");
    EXPECT_TRUE(j["last"].is_null());
}

TEST(MatchStateJson, RealWithoutExactReadsAsBoth) {
    wire::Json j = wire::match_state_json(create());
    j["real"] = true;
    wire::Read<MatchState> s = wire::read_match_state(j);
    ASSERT_TRUE(s) << s.why;
    EXPECT_TRUE(s.value->exact && s.value->real);
}

TEST(MatchStateJson, RefusesHostileDocuments) {
    struct Case {
        const char* name;
        std::function<void(wire::Json&)> spoil;
    };
    // Each entry spoils one thing in a fresh default document, so the refusal can be traced to it.
    // A new entry should leave the rest valid, or it may be refused for another reason and prove
    // nothing.
    const Case cases[] = {
        {"not an object",
         [](wire::Json& j) {
             j = wire::Json::array({1, 2});
         }},
        {"NaN as HexDouble", [](wire::Json& j) { j["coins"][3]["x"] = "7ff8000000000000"; }},
        {"infinity as HexDouble", [](wire::Json& j) { j["coins"][3]["y"] = "fff0000000000000"; }},
        {"short HexDouble", [](wire::Json& j) { j["coins"][3]["x"] = "4083"; }},
        {"plain number for a real", [](wire::Json& j) { j["coins"][3]["x"] = 608.0; }},
        {"eighteen coins", [](wire::Json& j) { j["coins"].erase(18); }},
        {"twenty coins", [](wire::Json& j) { j["coins"].push_back(j["coins"][18]); }},
        {"coin out of id order", [](wire::Json& j) { j["coins"][4]["id"] = 5; }},
        {"unknown coin kind", [](wire::Json& j) { j["coins"][4]["k"] = "r"; }},
        {"wrong kind for the id", [](wire::Json& j) { j["coins"][1]["k"] = "b"; }},
        {"coin flag not a bool", [](wire::Json& j) { j["coins"][1]["in"] = 1; }},
        {"coin off the surface", [](wire::Json& j) { j["coins"][1]["x"] = wire::hx(-3.0); }},
        {"turn past the seats", [](wire::Json& j) { j["turn"] = 2; }},
        {"turn far out", [](wire::Json& j) { j["turn"] = 1u << 31; }},
        {"turn as text", [](wire::Json& j) { j["turn"] = "0"; }},
        {"fractional turn", [](wire::Json& j) { j["turn"] = 0.5; }},
        {"queen by no seat", [](wire::Json& j) { j["queen"]["by"] = 4; }},
        {"unknown queen state", [](wire::Json& j) { j["queen"]["state"] = "gone"; }},
        {"three sunk lists", [](wire::Json& j) { j["sunk"].push_back(wire::Json::array()); }},
        {"sunk id past the coins", [](wire::Json& j) { j["sunk"][0] = {25}; }},
        {"negative sunk id", [](wire::Json& j) { j["sunk"][1] = {-1}; }},
        {"sunk coin on the board", [](wire::Json& j) { j["sunk"][1] = {2}; }},
        {"unknown way", [](wire::Json& j) { j["mode"] = "snooker"; }},
        {"unknown size", [](wire::Json& j) { j["size"] = "club5"; }},
        {"unknown phase", [](wire::Json& j) { j["phase"] = "done"; }},
        {"winner no team", [](wire::Json& j) { j["winner"] = 3; }},
        {"missing turn count", [](wire::Json& j) { j.erase("n"); }},
        {"turn count past int64", [](wire::Json& j) { j["n"] = UINT64_MAX; }},
        {"three seats", [](wire::Json& j) { j["seats"] = 3; }},
        {"score of three",
         [](wire::Json& j) {
             j["score"] = {1, 2, 3};
         }},
        {"per above nine", [](wire::Json& j) { j["per"] = 10; }},
        {"last not a record", [](wire::Json& j) { j["last"] = 4; }},
        {"last with unknown note",
         [](wire::Json& j) {
             // This is the shape of a pass, without x, aim and power, so the unknown note is the
             // one thing wrong with it.
             j["last"] = {{"player", 0},
                          {"own", wire::Json::array()},
                          {"opp", wire::Json::array()},
                          {"queen", false},
                          {"foul", false},
                          {"notes", {"jackpot"}},
                          {"pass", true}};
         }},
        {"last with NaN aim",
         [](wire::Json& j) {
             // This is the shape of a played shot, with place, aim and power all given, so the NaN
             // in the aim is what must be caught.
             j["last"] = {{"player", 0},
                          {"x", wire::hx(500.0)},
                          {"aim", {{"x", "7ff8000000000000"}, {"y", wire::hx(-1.0)}}},
                          {"power", wire::hx(0.5)},
                          {"own", wire::Json::array()},
                          {"opp", wire::Json::array()},
                          {"queen", false},
                          {"foul", false},
                          {"notes", wire::Json::array()}};
         }},
        {"massless coins in the table",
         [](wire::Json& j) {
             // A whole valid table goes in first and is then damaged. The zero mass is a
             // well-formed, finite number, so a range check has to refuse it.
             j["table"] = wire::table_json(TABLE);
             j["table"]["coin"]["mass"] = wire::hx(0.0);
         }},
        {"table section missing",
         [](wire::Json& j) {
             j["table"] = wire::table_json(TABLE);
             j["table"].erase("air");
         }},
    };
    for (const Case& c : cases) {
        wire::Json j = wire::match_state_json(create());
        c.spoil(j);
        wire::Read<MatchState> got = wire::read_match_state(j);
        EXPECT_FALSE(got) << c.name;
        EXPECT_FALSE(got.why.empty()) << c.name;
    }
}

TEST(MatchStateJson, RefusesHostileText) {
    const std::string good = wire::match_state_json(create()).dump();
    std::string nan_text = good;
    // The 18 characters are the sixteen digits and their two quotes, leaving a bare NaN, which
    // JSON does not allow. If no coordinate were 500.0, find would give npos and replace would
    // throw.
    nan_text.replace(nan_text.find("\"407f400000000000\""), 18, "NaN");
    // The nested brackets would exhaust the stack of a parser that recurses without a depth limit.
    // The last text is MAX_JSON_BYTES of spaces plus two brackets, two bytes over the limit.
    const std::string cases[] = {
        "",
        "{",
        nan_text,
        good.substr(0, good.size() / 2),
        std::string(100000, '[') + std::string(100000, ']'),
        "[" + std::string(wire::MAX_JSON_BYTES, ' ') + "]",
    };
    for (const std::string& text : cases) {
        wire::Read<MatchState> got = wire::parse_match_state(text);
        EXPECT_FALSE(got) << text.substr(0, 60);
        EXPECT_FALSE(got.why.empty());
    }
    // The undamaged text must still be read, or a reader that refused everything would pass the
    // loop above.
    EXPECT_TRUE(wire::parse_match_state(good)) << wire::parse_match_state(good).why;
}

TEST(TableJson, RoundTripsAndRefusesNonFiniteFields) {
    // Taken by value because rich_state returns a temporary; a reference into its table would
    // dangle after this line.
    const PhysicsTable t = *rich_state().table;
    wire::Read<PhysicsTable> back = wire::read_table(wire::table_json(t));
    ASSERT_TRUE(back) << back.why;
    EXPECT_EQ(*back.value, t);
    wire::Json bad = wire::table_json(t);
    bad["impact"]["at"] = "7ff0000000000000";
    EXPECT_FALSE(wire::read_table(bad));
    EXPECT_FALSE(wire::read_table(wire::Json("board")));
}

}  // namespace
