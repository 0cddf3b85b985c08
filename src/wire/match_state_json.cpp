/*
 * Converts a MatchState and its PhysicsTable to JSON and back, with reals as HexDouble text.
 * Writing leaves out empty optional values, except that an empty `last` becomes null, and optional
 * flags that are false; reading accepts those gaps. To read, one Reader is passed along functions
 * that fill a fresh struct in place. They need little checking between steps, because the first
 * failure turns the later reads into no-ops. The public readers then ask the Reader once whether
 * it failed, give the result to check_state, and return either the value or a reason.
 */
#include "wire/match_state_json.h"

#include "platform/json/json.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "physics/input_check.h"
#include "wire/hex_double.h"

namespace wire {

using CarromEngine::BoardCoin;
using CarromEngine::LastShot;
using CarromEngine::MatchState;
using CarromEngine::PhysicsTable;
using CarromEngine::Point;

namespace {

// ---- writing ----

Json ids_json(const std::vector<int>& ids) {
    // Starts as an explicit array so that an empty list is written as [] and not as null.
    // Reader::ids accepts only an array, so a null could not be read back.
    Json a = Json::array();
    for (int id : ids) a.push_back(id);
    return a;
}

Json point_json(Point p) {
    return Json{{"x", hx(p.x)}, {"y", hx(p.y)}};
}

// An empty optional writes no key at all, which the optional<double> overload of Reader::real
// reads back as empty.
void put(Json& j, const char* key, const std::optional<double>& v) {
    if (v) j[key] = hx(*v);
}

// For a pass, x, aim and power are left out, and read_last skips the same three. The two functions
// must agree on this, since without `pass` those keys are required.
Json last_json(const LastShot& l) {
    Json j;
    j["player"] = l.player;
    if (!l.pass) {
        j["x"] = hx(l.x);
        j["aim"] = point_json(l.aim);
        j["power"] = hx(l.power);
    }
    j["own"] = ids_json(l.own);
    j["opp"] = ids_json(l.opp);
    j["queen"] = l.queen;
    j["foul"] = l.foul;
    j["notes"] = l.notes;
    if (l.points) j["points"] = *l.points;
    if (l.pass) j["pass"] = true;
    return j;
}

// ---- reading ----

// Reads typed values out of JSON objects; the first problem found is kept as `why`, with the path
// of the value, and every later read fails at once.
class Reader {
  public:
    // The result is false in every case, so a reader can write `return fail(...)`. The space
    // joined in between path and problem keeps _why from being empty after a failure, which is
    // what ok() tests.
    bool fail(const std::string& path, const std::string& problem) {
        if (_why.empty()) _why = path + " " + problem;
        return false;
    }
    bool ok() const { return _why.empty(); }
    const std::string& why() const { return _why; }

    // Returns a pointer into `obj`, which must outlive it, or nullptr when the reader has already
    // failed, the key is absent, or an optional value is null. A null under a required key is
    // handed back as a value: `last` depends on this, because its key must be there but may hold
    // null.
    const Json* field(const Json& obj, const char* key, const std::string& path, bool required = true) {
        if (!ok()) return nullptr;
        auto it = obj.find(key);
        if (it == obj.end() || (!required && it->is_null())) {
            if (required) fail(path + key, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // Adds a type check to field(), so null under a required key is reported as not an object,
    // while null under an optional key counts as absent.
    const Json* object(const Json& obj, const char* key, const std::string& path, bool required = true) {
        const Json* v = field(obj, key, path, required);
        if (v && !v->is_object()) return fail(path + key, "is not an object"), nullptr;
        return v;
    }

    // Takes the full path of the value, whereas the overloads with a key take a prefix that
    // already ends in its dot and append the key. `out` is written only once all checks have
    // passed.
    bool real(const Json& v, const std::string& path, double& out) {
        if (!ok()) return false;
        if (!v.is_string()) return fail(path, "is not a HexDouble text");
        std::optional<double> d = f64(v.get_ref<const std::string&>());
        if (!d) return fail(path, "is not 16 hex digits");
        // Hex digits can spell any bit pattern, infinities and NaN included, so a well-formed text
        // still needs this test.
        if (!std::isfinite(*d)) return fail(path, "is not finite");
        out = *d;
        return true;
    }

    bool real(const Json& obj, const char* key, const std::string& path, double& out) {
        const Json* v = field(obj, key, path);
        return v && real(*v, path + key, out);
    }

    // Picked by the type of `out`: an optional<double> field may be absent or null and then stays
    // as it was, while a plain double goes to the overload above and is required. Nothing is
    // returned, so a malformed value shows only through ok().
    void real(const Json& obj, const char* key, const std::string& path, std::optional<double>& out) {
        if (const Json* v = field(obj, key, path, false)) {
            double d = 0.0;
            if (real(*v, path + key, d)) out = d;
        }
    }

    bool integer(const Json& v, const std::string& path, std::int64_t lo, std::int64_t hi,
                 std::int64_t& out) {
        if (!ok()) return false;
        if (!v.is_number_integer()) return fail(path, "is not a whole number");
        // A number above the int64 range is held as unsigned and would wrap when read as signed.
        // With the bounds -1 to 1 of `winner`, 18446744073709551615 would become -1 and pass, so
        // it is compared as unsigned first. The cast needs `hi` to be zero or more, as it is in
        // the calls here.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) {
            return fail(path, "is out of range");
        }
        const auto n = v.get<std::int64_t>();
        if (n < lo || n > hi) return fail(path, "is out of range");
        out = n;
        return true;
    }

    // Narrows to the field's own type only after the range check, so the bounds a caller passes
    // must themselves fit in Int. On failure `out` keeps its old value.
    template <typename Int>
    bool integer(const Json& obj, const char* key, const std::string& path, std::int64_t lo, std::int64_t hi,
                 Int& out) {
        const Json* v = field(obj, key, path);
        std::int64_t n = 0;
        if (!v || !integer(*v, path + key, lo, hi, n)) return false;
        out = static_cast<Int>(n);
        return true;
    }

    bool boolean(const Json& obj, const char* key, const std::string& path, bool& out, bool required = true) {
        const Json* v = field(obj, key, path, required);
        // field() gives nullptr both for an absent flag and after an earlier failure; ok() tells
        // them apart. An absent optional flag is a success that leaves `out` alone.
        if (!v) return !required && ok();
        if (!v->is_boolean()) return fail(path + key, "is not true or false");
        out = v->get<bool>();
        return true;
    }

    bool text(const Json& obj, const char* key, const std::string& path, std::string& out) {
        const Json* v = field(obj, key, path);
        if (!v) return false;
        if (!v->is_string()) return fail(path + key, "is not a text");
        out = v->get<std::string>();
        return true;
    }

    // Coin ids, whose range check_state makes against the match's coins.
    bool ids(const Json& v, const std::string& path, std::vector<int>& out) {
        if (!ok()) return false;
        if (!v.is_array()) return fail(path, "is not a list");
        if (v.size() > static_cast<std::size_t>(CarromEngine::COIN_COUNT)) return fail(path, "is too long");
        out.clear();
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::int64_t id = 0;
            // Both bounds are inclusive, so -1 and COIN_COUNT pass here, one step beyond the 0 to
            // COIN_COUNT - 1 that read_coin takes for a coin's own id. The path names the entry,
            // as in `last.own[2] is out of range`.
            if (!integer(v[i], path + "[" + std::to_string(i) + "]", -1, CarromEngine::COIN_COUNT, id))
                return false;
            out.push_back(static_cast<int>(id));
        }
        return true;
    }

    bool ids(const Json& obj, const char* key, const std::string& path, std::vector<int>& out) {
        const Json* v = field(obj, key, path);
        return v && ids(*v, path + key, out);
    }

  private:
    std::string _why;
};

// The coin is an array element that has not been through object(), so its type is tested here. No
// checks are needed between the reads, as each one does nothing after a failure.
void read_coin(Reader& r, const Json& j, const std::string& path, BoardCoin& c) {
    if (!j.is_object()) {
        r.fail(path, "is not an object");
        return;
    }
    r.integer(j, "id", path + ".", 0, CarromEngine::COIN_COUNT - 1, c.id);
    std::string k;
    if (r.text(j, "k", path + ".", k)) {
        // Compares the whole text and not just its first letter, so "white" is refused instead of
        // being cut to w. An empty text is refused too, which means k[0] exists below.
        if (k != "q" && k != "w" && k != "b")
            r.fail(path + ".k", "is not a coin kind");
        else
            c.k = k[0];
    }
    r.real(j, "x", path + ".", c.x);
    r.real(j, "y", path + ".", c.y);
    r.boolean(j, "in", path + ".", c.in);
}

void read_last(Reader& r, const Json& j, LastShot& l) {
    const std::string path = "last.";
    r.integer(j, "player", path, 0, 3, l.player);
    // Has to be read before the shot values, because it decides whether they are required. An
    // absent key leaves the default of LastShot, and for a pass any x, aim or power in the JSON is
    // ignored.
    r.boolean(j, "pass", path, l.pass, false);
    if (!l.pass) {
        r.real(j, "x", path, l.x);
        if (const Json* aim = r.object(j, "aim", path)) {
            r.real(*aim, "x", path + "aim.", l.aim.x);
            r.real(*aim, "y", path + "aim.", l.aim.y);
        }
        r.real(j, "power", path, l.power);
    }
    r.ids(j, "own", path, l.own);
    r.ids(j, "opp", path, l.opp);
    r.boolean(j, "queen", path, l.queen);
    r.boolean(j, "foul", path, l.foul);
    if (const Json* notes = r.field(j, "notes", path)) {
        // Sixteen notes still pass; seventeen are refused before any is copied.
        if (!notes->is_array() || notes->size() > 16) {
            r.fail(path + "notes", "is not a short list");
            return;
        }
        for (const Json& note : *notes) {
            if (!note.is_string()) {
                r.fail(path + "notes", "holds a value that is not a text");
                return;
            }
            l.notes.push_back(note.get<std::string>());
        }
    }
    if (const Json* points = r.field(j, "points", path, false)) {
        std::int64_t p = 0;
        if (r.integer(*points, path + "points", 0, 1'000'000, p)) l.points = p;
    }
}

// Serves both a table sent alone and one inside a match state. The sections board, frame, hole,
// coin, striker, impact and air are required; side and flick are not. Reals are only tested for
// being finite, so the caller still has to run check_state before using the table.
void read_table_into(Reader& r, const Json& j, PhysicsTable& t) {
    if (!j.is_object()) {
        r.fail("table", "is not an object");
        return;
    }
    if (const Json* b = r.object(j, "board", "table.")) {
        r.real(*b, "mu", "table.board.", t.board.mu);
        r.real(*b, "g", "table.board.", t.board.g);
        r.real(*b, "drag", "table.board.", t.board.drag);
    }
    if (const Json* f = r.object(j, "frame", "table.")) {
        r.real(*f, "e", "table.frame.", t.frame.e);
        r.real(*f, "keep", "table.frame.", t.frame.keep);
        r.real(*f, "grip", "table.frame.", t.frame.grip);
    }
    if (const Json* h = r.object(j, "hole", "table.")) {
        r.real(*h, "e", "table.hole.", t.hole.e);
        r.real(*h, "keep", "table.hole.", t.hole.keep);
        r.real(*h, "fall", "table.hole.", t.hole.fall);
        r.real(*h, "fall_s", "table.hole.", t.hole.fall_s);
        r.real(*h, "inset_s", "table.hole.", t.hole.inset_s);
    }
    if (const Json* c = r.object(j, "coin", "table.")) {
        r.real(*c, "mass", "table.coin.", t.coin.mass);
        r.real(*c, "thick", "table.coin.", t.coin.thick);
        r.real(*c, "e", "table.coin.", t.coin.e);
        r.real(*c, "grip", "table.coin.", t.coin.grip);
        if (const Json* side = r.object(*c, "side", "table.coin.", false)) {
            // Pairs each JSON key with the field it fills, so both colours go through the same
            // code. Each is optional by itself: a `side` holding only "w" sets side_w and leaves
            // side_b empty.
            const std::pair<const char*, std::optional<CarromEngine::SideFactors>*> colours[] = {
                {"w", &t.coin.side_w}, {"b", &t.coin.side_b}};
            for (const auto& [name, slot] : colours) {
                const std::string path = std::string("table.coin.side.") + name + ".";
                if (const Json* f = r.object(*side, name, "table.coin.side.", false)) {
                    CarromEngine::SideFactors factors;
                    r.real(*f, "mu", path, factors.mu);
                    r.real(*f, "e", path, factors.e);
                    *slot = factors;
                }
            }
        }
    }
    if (const Json* s = r.object(j, "striker", "table.")) {
        r.real(*s, "mass", "table.striker.", t.striker.mass);
        r.real(*s, "thick", "table.striker.", t.striker.thick);
        r.real(*s, "e", "table.striker.", t.striker.e);
        r.real(*s, "grip", "table.striker.", t.striker.grip);
        r.real(*s, "mu", "table.striker.", t.striker.mu);
        r.real(*s, "rebound", "table.striker.", t.striker.rebound);
    }
    if (const Json* i = r.object(j, "impact", "table.")) {
        r.real(*i, "soft", "table.impact.", t.impact.soft);
        r.real(*i, "at", "table.impact.", t.impact.at);
    }
    if (const Json* a = r.object(j, "air", "table.")) {
        r.real(*a, "rho", "table.air.", t.air.rho);
        r.real(*a, "cd", "table.air.", t.air.cd);
    }
    // An empty object still counts as a section: `{}` sets t.flick with neither value filled in,
    // while an absent or null key leaves t.flick unset.
    if (const Json* f = r.object(j, "flick", "table.", false)) {
        CarromEngine::FlickSection flick;
        r.real(*f, "top", "table.flick.", flick.top);
        r.real(*f, "soft", "table.flick.", flick.soft);
        t.flick = flick;
    }
}

}  // namespace

// Keys, nesting and the choice of what may be left out have to mirror read_table_into, or a table
// written here will be refused or lose values when it is read.
Json table_json(const PhysicsTable& t) {
    Json j;
    j["board"] = Json{{"mu", hx(t.board.mu)}, {"g", hx(t.board.g)}};
    put(j["board"], "drag", t.board.drag);
    j["frame"] = Json{{"e", hx(t.frame.e)}, {"keep", hx(t.frame.keep)}, {"grip", hx(t.frame.grip)}};
    j["hole"] = Json{{"e", hx(t.hole.e)}, {"keep", hx(t.hole.keep)}, {"fall", hx(t.hole.fall)}};
    put(j["hole"], "fall_s", t.hole.fall_s);
    put(j["hole"], "inset_s", t.hole.inset_s);
    j["coin"] = Json{{"mass", hx(t.coin.mass)},
                     {"thick", hx(t.coin.thick)},
                     {"e", hx(t.coin.e)},
                     {"grip", hx(t.coin.grip)}};
    // Written only when a colour has factors, and then with just the colours that do.
    if (t.coin.side_w || t.coin.side_b) {
        Json side = Json::object();
        if (t.coin.side_w) side["w"] = Json{{"mu", hx(t.coin.side_w->mu)}, {"e", hx(t.coin.side_w->e)}};
        if (t.coin.side_b) side["b"] = Json{{"mu", hx(t.coin.side_b->mu)}, {"e", hx(t.coin.side_b->e)}};
        j["coin"]["side"] = side;
    }
    j["striker"] = Json{{"mass", hx(t.striker.mass)},
                        {"thick", hx(t.striker.thick)},
                        {"e", hx(t.striker.e)},
                        {"grip", hx(t.striker.grip)}};
    put(j["striker"], "mu", t.striker.mu);
    put(j["striker"], "rebound", t.striker.rebound);
    j["impact"] = Json{{"soft", hx(t.impact.soft)}, {"at", hx(t.impact.at)}};
    j["air"] = Json{{"rho", hx(t.air.rho)}, {"cd", hx(t.air.cd)}};
    if (t.flick) {
        // Must be an object from the start. A default Json is null, and with neither value set it
        // would go out as null, which the reader takes for an absent section.
        Json flick = Json::object();
        put(flick, "top", t.flick->top);
        put(flick, "soft", t.flick->soft);
        j["flick"] = flick;
    }
    return j;
}

// Json is an ordered_json, so the order of these assignments is the order of the keys in the text.
Json match_state_json(const MatchState& s) {
    Json j;
    j["size"] = s.size;
    Json coins = Json::array();
    for (const BoardCoin& c : s.coins) {
        coins.push_back(
            Json{{"id", c.id}, {"k", std::string(1, c.k)}, {"x", hx(c.x)}, {"y", hx(c.y)}, {"in", c.in}});
    }
    j["coins"] = coins;
    j["turn"] = s.turn;
    j["queen"] = Json{{"state", s.queen.state}, {"by", s.queen.by}};
    j["sunk"] = Json::array({ids_json(s.sunk[0]), ids_json(s.sunk[1])});
    j["phase"] = s.phase;
    j["winner"] = s.winner;
    j["n"] = s.n;
    // The key is written even without a last shot, because read_match_state requires it and takes
    // null to mean none.
    j["last"] = s.last ? last_json(*s.last) : Json(nullptr);
    put(j, "rs", s.rs);
    if (s.seats) j["seats"] = *s.seats;
    if (s.exact) j["exact"] = true;
    if (s.real) j["real"] = true;
    if (s.air) j["air"] = true;
    if (s.mode) j["mode"] = *s.mode;
    if (s.per) j["per"] = *s.per;
    if (s.score) j["score"] = Json::array({(*s.score)[0], (*s.score)[1]});
    if (s.target) j["target"] = *s.target;
    if (s.table) j["table"] = table_json(*s.table);
    if (s.glide) j["glide"] = *s.glide;
    return j;
}

Read<PhysicsTable> read_table(const Json& j) {
    try {
        Reader r;
        PhysicsTable t;
        read_table_into(r, j, t);
        if (!r.ok()) return {std::nullopt, r.why()};
        // check_state judges a whole match, so the table is put into a newly created one. A table
        // sent alone thus meets the same check as one inside a match state.
        MatchState probe = CarromEngine::create();
        probe.table = t;
        if (CarromEngine::Check c = CarromEngine::check_state(probe); !c) return {std::nullopt, c.why};
        return {t, ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("table could not be read: ") + e.what(), true};
    }
}

Read<MatchState> read_match_state(const Json& j) {
    try {
        if (!j.is_object()) return {std::nullopt, "match state is not an object"};
        Reader r;
        MatchState s;
        const std::string top;
        r.text(j, "size", top, s.size);
        if (const Json* coins = r.field(j, "coins", top)) {
            if (!coins->is_array() || coins->size() != static_cast<std::size_t>(CarromEngine::COIN_COUNT)) {
                r.fail("coins", "is not a list of 19 coins");
            } else {
                // The length has just been matched to COIN_COUNT, so the input cannot choose the
                // size. The loop ends at the first bad coin, and the path names it: an infinite x
                // in the fourth coin gives `coins[3].x is not finite`.
                s.coins.resize(coins->size());
                for (std::size_t i = 0; i < coins->size() && r.ok(); ++i) {
                    read_coin(r, (*coins)[i], "coins[" + std::to_string(i) + "]", s.coins[i]);
                }
            }
        }
        r.integer(j, "turn", top, 0, 3, s.turn);
        if (const Json* q = r.object(j, "queen", top)) {
            r.text(*q, "state", "queen.", s.queen.state);
            r.integer(*q, "by", "queen.", -1, 3, s.queen.by);
        }
        if (const Json* sunk = r.field(j, "sunk", top)) {
            if (!sunk->is_array() || sunk->size() != 2) {
                r.fail("sunk", "is not a list of two lists");
            } else {
                r.ids((*sunk)[0], "sunk[0]", s.sunk[0]);
                r.ids((*sunk)[1], "sunk[1]", s.sunk[1]);
            }
        }
        r.text(j, "phase", top, s.phase);
        r.integer(j, "winner", top, -1, 1, s.winner);
        // Takes the full non-negative int64 range. One more, 9223372036854775808, is refused by
        // the unsigned comparison in integer().
        r.integer(j, "n", top, 0, std::numeric_limits<std::int64_t>::max(), s.n);
        if (const Json* last = r.field(j, "last", top)) {
            if (!last->is_null()) {
                if (!last->is_object()) {
                    r.fail("last", "is not an object or null");
                } else {
                    s.last.emplace();
                    read_last(r, *last, *s.last);
                }
            }
        }
        r.real(j, "rs", top, s.rs);
        if (const Json* seats = r.field(j, "seats", top, false)) {
            std::int64_t n = 0;
            // 2 is accepted but leaves s.seats empty, 3 is within the bounds yet refused, and 4 is
            // stored. A document with 2 and one without the key therefore give the same state,
            // which is written back without `seats`.
            if (r.integer(*seats, "seats", 2, 4, n) && n != 2) {
                if (n != 4)
                    r.fail("seats", "must be 2 or 4");
                else
                    s.seats = 4;
            }
        }
        r.boolean(j, "exact", top, s.exact, false);
        r.boolean(j, "real", top, s.real, false);
        r.boolean(j, "air", top, s.air, false);
        // Overrides even an explicit false for `exact`, and comes before check_state so that the
        // check sees the final pair.
        if (s.real) s.exact = true;  // real walls and friction only run with exact collisions
        if (const Json* mode = r.field(j, "mode", top, false)) {
            if (!mode->is_string())
                r.fail("mode", "is not a text");
            else
                s.mode = mode->get<std::string>();
        }
        if (const Json* per = r.field(j, "per", top, false)) {
            std::int64_t n = 0;
            if (r.integer(*per, "per", 1, 9, n)) s.per = static_cast<int>(n);
        }
        if (const Json* score = r.field(j, "score", top, false)) {
            // Both numbers are collected here first, so s.score is set only when the two of them
            // are valid.
            std::array<std::int64_t, 2> points{};
            if (!score->is_array() || score->size() != 2) {
                r.fail("score", "is not a list of two numbers");
            } else if (r.integer((*score)[0], "score[0]", 0, 1'000'000'000, points[0]) &&
                       r.integer((*score)[1], "score[1]", 0, 1'000'000'000, points[1])) {
                s.score = points;
            }
        }
        if (const Json* target = r.field(j, "target", top, false)) {
            std::int64_t n = 0;
            if (r.integer(*target, "target", 1, 1'000'000'000, n)) s.target = n;
        }
        if (const Json* table = r.field(j, "table", top, false)) {
            s.table.emplace();
            read_table_into(r, *table, *s.table);
        }
        if (const Json* glide = r.field(j, "glide", top, false)) {
            std::int64_t n = 0;
            if (r.integer(*glide, "glide", 0, 1'000'000, n)) s.glide = n;
        }
        // After a failure `s` is only partly filled, so the Reader's reason is returned before
        // check_state can look at it.
        if (!r.ok()) return {std::nullopt, r.why()};
        if (CarromEngine::Check c = CarromEngine::check_state(s); !c) return {std::nullopt, c.why};
        return {std::move(s), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("match state could not be read: ") + e.what(), true};
    }
}

Read<Json> parse_json(std::string_view text) {
    json::Parsed parsed = json::parse(text, json::Limits{MAX_JSON_BYTES, MAX_JSON_DEPTH});
    if (!parsed.ok()) return {std::nullopt, "not valid JSON: " + parsed.error};
    return {std::move(*parsed.value), ""};
}

Read<MatchState> parse_match_state(std::string_view text) {
    // Only `why` needs carrying over when parsing fails, since parse_json leaves `internal` false
    // in both of its returns.
    Read<Json> j = parse_json(text);
    if (!j) return {std::nullopt, j.why};
    return read_match_state(*j.value);
}

}  // namespace wire
