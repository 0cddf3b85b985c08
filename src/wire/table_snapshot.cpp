/*
 * Turns a match into a compact snapshot of its board, takes such a snapshot back into a match, and
 * hashes the board from either form. Coins travel as rows of five values, which read_rows
 * validates for both snapshot_hash and adopt_snapshot. Both hashes end in board_hash over the same
 * four coin fields, so they can be compared. Adopting edits a copy and returns it only after
 * check_state has accepted the whole.
 */
#include "wire/table_snapshot.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "physics/input_check.h"
#include "wire/hex_double.h"

namespace wire {

using CarromEngine::MatchState;

namespace {

// A validated coin row without its second value, which is not looked at when reading.
struct Row {
    int id = 0;
    bool in = false;
    double x = 0.0;
    double y = 0.0;
};

bool whole(const Json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (!v.is_number_integer()) return false;
    // A number too large for int64 would wrap on conversion: 18446744073709551615 would turn into
    // -1, which the bounds for `by` and `winner` allow. Comparing it as unsigned first refuses it.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
    const auto n = v.get<std::int64_t>();
    if (n < lo || n > hi) return false;
    out = n;
    return true;
}

bool finite_hex(const Json& v, double& out) {
    if (!v.is_string()) return false;
    std::optional<double> d = f64(v.get_ref<const std::string&>());
    if (!d || !std::isfinite(*d)) return false;
    out = *d;
    return true;
}

// Accepts from zero to COIN_COUNT rows in any order and does not compare their ids. If an id is
// repeated, adopt_snapshot lets the later row win, while snapshot_hash passes on both.
Read<std::vector<Row>> read_rows(const Json& g) {
    if (!g.is_object()) return {std::nullopt, "snapshot is not an object"};
    auto it = g.find("coins");
    if (it == g.end() || !it->is_array()) return {std::nullopt, "snapshot coins are not a list"};
    if (it->size() > static_cast<std::size_t>(CarromEngine::COIN_COUNT))
        return {std::nullopt, "snapshot has too many coins"};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& r = (*it)[i];
        const std::string what = "snapshot coin row " + std::to_string(i);
        if (!r.is_array() || r.size() != 5) return {std::nullopt, what + " is not a list of five"};
        Row row;
        std::int64_t id = 0, in = 0;
        if (!whole(r[0], 0, CarromEngine::COIN_COUNT - 1, id)) return {std::nullopt, what + " has a bad id"};
        // With the widest bounds this is a type test: the flag must be a whole number that fits
        // int64, so a JSON true is refused. Any value other than 0 then counts as set.
        if (!whole(r[2], std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                   in)) {
            return {std::nullopt, what + " has a bad off-board flag"};
        }
        if (!finite_hex(r[3], row.x) || !finite_hex(r[4], row.y))
            return {std::nullopt, what + " has a bad place"};
        row.id = static_cast<int>(id);
        row.in = in != 0;
        rows.push_back(row);
    }
    return {std::move(rows), ""};
}

// Narrower than Reader::ids, as it takes only 0 to COIN_COUNT - 1. An empty list is valid.
Read<std::vector<int>> read_ids(const Json& v, const std::string& what) {
    if (!v.is_array() || v.size() > static_cast<std::size_t>(CarromEngine::COIN_COUNT)) {
        return {std::nullopt, what + " is not a list of coin ids"};
    }
    std::vector<int> ids;
    for (const Json& id : v) {
        std::int64_t n = 0;
        if (!whole(id, 0, CarromEngine::COIN_COUNT - 1, n))
            return {std::nullopt, what + " holds a bad coin id"};
        ids.push_back(static_cast<int>(n));
    }
    return {std::move(ids), ""};
}

}  // namespace

std::string state_hash(const MatchState& s) {
    std::vector<HashCoin> coins;
    coins.reserve(s.coins.size());
    // The coins go in as stored, without their kind, so the kind has no part in the hash.
    for (const CarromEngine::BoardCoin& c : s.coins) coins.push_back({c.id, c.in, c.x, c.y});
    return board_hash(coins);
}

Read<std::string> snapshot_hash(const Json& g) {
    try {
        Read<std::vector<Row>> rows = read_rows(g);
        if (!rows) return {std::nullopt, rows.why};
        std::vector<HashCoin> coins;
        // Rows are not sorted here, so they must arrive in the match's coin order for this hash to
        // cover the same sequence as state_hash.
        for (const Row& r : *rows.value) coins.push_back({r.id, r.in, r.x, r.y});
        return {board_hash(coins), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("snapshot could not be read: ") + e.what(), true};
    }
}

Read<MatchState> adopt_snapshot(const MatchState& s, const Json& g) {
    try {
        Read<std::vector<Row>> rows = read_rows(g);
        if (!rows) return {std::nullopt, rows.why};
        MatchState out = CarromEngine::copy_state(s);
        for (const Row& r : *rows.value) {
            // read_rows has only held the id below COIN_COUNT; this keeps the index inside a match
            // with fewer coins. The id is used directly as the index, so coin i is expected at
            // position i.
            if (static_cast<std::size_t>(r.id) >= out.coins.size())
                return {std::nullopt, "snapshot names a coin the match lacks"};
            CarromEngine::BoardCoin& c = out.coins[static_cast<std::size_t>(r.id)];
            c.in = r.in;
            c.x = r.x;
            c.y = r.y;
        }
        // Shared by the whole() calls below, so each result must be stored before the next call
        // overwrites it.
        std::int64_t n = 0;
        // Unlike Reader::field, this hands back a null as a value, and the type tests below then
        // refuse it. `score` is the one key where null is let through.
        auto field = [&](const char* key) -> const Json* {
            auto it = g.find(key);
            return it == g.end() ? nullptr : &*it;
        };
        const Json* turn = field("turn");
        if (!turn || !whole(*turn, 0, 3, n))
            return {std::nullopt, "snapshot turn is missing or out of range"};
        out.turn = static_cast<int>(n);
        const Json* queen = field("queen");
        if (!queen || !queen->is_object()) return {std::nullopt, "snapshot queen is not an object"};
        auto state = queen->find("state");
        auto by = queen->find("by");
        if (state == queen->end() || !state->is_string())
            return {std::nullopt, "snapshot queen state is not a text"};
        if (by == queen->end() || !whole(*by, -1, 3, n))
            return {std::nullopt, "snapshot queen by is out of range"};
        out.queen = {state->get<std::string>(), static_cast<int>(n)};
        const Json* sunk = field("sunk");
        if (!sunk || !sunk->is_array() || sunk->size() != 2)
            return {std::nullopt, "snapshot sunk is not two lists"};
        for (std::size_t team = 0; team < 2; ++team) {
            Read<std::vector<int>> ids = read_ids((*sunk)[team], "snapshot sunk");
            if (!ids) return {std::nullopt, ids.why};
            out.sunk[team] = std::move(*ids.value);
        }
        const Json* phase = field("phase");
        if (!phase || !phase->is_string()) return {std::nullopt, "snapshot phase is not a text"};
        out.phase = phase->get<std::string>();
        const Json* winner = field("winner");
        if (!winner || !whole(*winner, -1, 1, n)) return {std::nullopt, "snapshot winner is out of range"};
        out.winner = static_cast<int>(n);
        const Json* count = field("n");
        if (!count || !whole(*count, 0, std::numeric_limits<std::int64_t>::max(), n)) {
            return {std::nullopt, "snapshot turn count is missing or out of range"};
        }
        out.n = n;
        // An absent or null score keeps the one copied from `s`. snapshot_json writes null for a
        // match without a score, so adopting that snapshot does not clear a score already held.
        if (const Json* score = field("score"); score && !score->is_null()) {
            std::int64_t a = 0, b = 0;
            if (!score->is_array() || score->size() != 2 || !whole((*score)[0], 0, 1'000'000'000, a) ||
                !whole((*score)[1], 0, 1'000'000'000, b)) {
                return {std::nullopt, "snapshot score is not two points"};
            }
            out.score = std::array<std::int64_t, 2>{a, b};
        }
        // Comes after the last change because it has to judge the finished mix of kept and adopted
        // values.
        if (CarromEngine::Check c = CarromEngine::check_state(out); !c)
            return {std::nullopt, "snapshot " + c.why};
        return {std::move(out), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("snapshot could not be read: ") + e.what(), true};
    }
}

Json snapshot_json(const MatchState& s) {
    Json coins = Json::array();
    for (const CarromEngine::BoardCoin& c : s.coins) {
        // The flag goes out as 1 or 0 and not as a JSON boolean, because read_rows accepts only a
        // whole number there.
        coins.push_back(Json::array({c.id, std::string(1, c.k), c.in ? 1 : 0, hx(c.x), hx(c.y)}));
    }
    Json g;
    g["coins"] = coins;
    g["turn"] = s.turn;
    g["queen"] = Json{{"state", s.queen.state}, {"by", s.queen.by}};
    g["sunk"] = Json::array({s.sunk[0], s.sunk[1]});
    g["phase"] = s.phase;
    g["winner"] = s.winner;
    g["n"] = s.n;
    g["score"] = s.score ? Json::array({(*s.score)[0], (*s.score)[1]}) : Json(nullptr);
    // An unset glide is sent as 1, whereas match_state_json leaves the key out.
    g["glide"] = s.glide.value_or(1);
    return g;
}

}  // namespace wire
