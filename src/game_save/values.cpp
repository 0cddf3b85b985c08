/*
 * Converts between config values and the typed fields of the records: `take` reads a value into a
 * field, `put` builds the value to store, and the field's type picks the overload. Reading reports
 * no errors. A scalar that does not convert keeps what the field held, lists and maps drop entries
 * that do not fit, and an optional record is empty when its dictionary is missing or empty. The
 * layouts built by `put` must stay in step with what `take` expects.
 */
#include "game_save/values.h"

#include <cmath>

namespace Save::values {

namespace {

std::int64_t int_or(const cfg::Value* v, std::int64_t fallback) {
    return v ? v->to_int(fallback) : fallback;
}

// The pointer leads into `d` and is valid only while that entry exists; null means the key is
// missing.
const cfg::Value* field(const cfg::Dict& d, std::string_view key) {
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

// `fallback` is a copy that `take` writes into, so a missing key and a value that does not convert
// both return it unchanged.
template <class T>
T field_as(const cfg::Dict& d, std::string_view key, T fallback) {
    if (const cfg::Value* v = field(d, key)) take(*v, fallback);
    return fallback;
}

// An absent record is stored as an empty dictionary, so empty and "not a dictionary" both come
// back as null here.
const cfg::Dict* non_empty_dict(const cfg::Value& v) {
    const cfg::Dict* d = v.if_dict();
    return d && !d->empty() ? d : nullptr;
}

}  // namespace

// Stricter than to_int: 3.0 gives 3, while 3.5, text and booleans give nothing. The bound lies
// just below 2^53, up to which a double holds whole numbers exactly, and it also keeps the cast in
// range.
std::optional<std::int64_t> whole(const cfg::Value& v) {
    if (const std::int64_t* i = v.if_int()) return *i;
    if (const double* d = v.if_real()) {
        if (std::isfinite(*d) && std::floor(*d) == *d && std::fabs(*d) < 9.0e15) {
            return static_cast<std::int64_t>(*d);
        }
    }
    return std::nullopt;
}

// Booleans and both kinds of number stand in for one another, so a stored 1 for a switch is not
// reported. Null fits everywhere.
bool takes_kind(const cfg::Value& stored, const cfg::Value& written) {
    auto numeric = [](cfg::Type t) {
        return t == cfg::Type::boolean || t == cfg::Type::integer || t == cfg::Type::real;
    };
    return stored.is_null() || stored.type() == written.type() ||
           (numeric(stored.type()) && numeric(written.type()));
}

std::string kind_name(const cfg::Value& v) {
    // With no default case, a compiler can warn when a new type is added. The return after the
    // switch covers a value outside the enum.
    switch (v.type()) {
        case cfg::Type::null:
            return "null";
        case cfg::Type::boolean:
            return "true or false";
        case cfg::Type::integer:
            return "a whole number";
        case cfg::Type::real:
            return "a number";
        case cfg::Type::text:
            return "text";
        case cfg::Type::array:
            return "a list";
        case cfg::Type::dict:
            return "a dictionary";
    }
    return "a value";
}

void take(const cfg::Value& v, std::int64_t& out) {
    out = v.to_int(out);
}

void take(const cfg::Value& v, bool& out) {
    out = v.to_bool(out);
}

void take(const cfg::Value& v, double& out) {
    // Infinity and NaN are refused, which matters to callers that clamp afterwards, because
    // std::clamp does not remove a NaN.
    double d = v.to_real(out);
    if (std::isfinite(d)) out = d;
}

void take(const cfg::Value& v, std::string& out) {
    out = v.to_text(out);
}

// Anything but a dictionary leaves the map alone; a dictionary replaces it. Entries that are not
// numbers are left out, booleans among them, so {"a": 5, "b": "x"} keeps only "a".
void take(const cfg::Value& v, Pieces::CounterMap& out) {
    const cfg::Dict* d = v.if_dict();
    if (!d) return;
    out.clear();
    for (const auto& [key, value] : *d) {
        if (value.if_int() || value.if_real()) out[key] = Pieces::clamp_counter(value.to_int(0));
    }
}

void take(const cfg::Value& v, std::map<std::string, bool, std::less<>>& out) {
    const cfg::Dict* d = v.if_dict();
    if (!d) return;
    out.clear();
    for (const auto& [key, value] : *d) {
        // Numbers are accepted as switches too; text, lists and the like lose their key.
        if (value.if_bool() || value.if_int() || value.if_real()) out[key] = value.to_bool(false);
    }
}

void take(const cfg::Value& v, std::vector<FormEntry>& out) {
    const cfg::Array* a = v.if_array();
    if (!a) return;
    out.clear();
    for (const cfg::Value& row : *a) {
        const cfg::Array* pair = row.if_array();
        if (!pair || pair->size() != 2) continue;
        // NaN as the fallback marks a time that does not convert, so such a row is skipped instead
        // of being dated 0.
        auto at = (*pair)[0].to_real(NAN);
        if (!std::isfinite(at)) continue;
        // Only 1 is a win; any other number, or a value that does not convert, reads as not won.
        out.push_back({(*pair)[0].to_int(0), (*pair)[1].to_int(0) == 1});
    }
}

// Accepts a row only as a whole, with seven parts of the right kind. q and n start at 1 and x must
// lie from OPEN to CLOSED, so a row ending in 4 is refused. The two point values are clamped, not
// refused.
std::optional<RankJournalEntry> journal_row(const cfg::Value& v) {
    const cfg::Array* a = v.if_array();
    if (!a || a->size() != 7) return std::nullopt;
    RankJournalEntry e;
    auto q = whole((*a)[0]), n = whole((*a)[1]), win = whole((*a)[4]), res = whole((*a)[5]),
         x = whole((*a)[6]);
    const std::string* day = (*a)[2].if_text();
    const std::string* against = (*a)[3].if_text();
    if (!q || !n || !win || !res || !x || !day || !against) return std::nullopt;
    if (*q < 1 || *n < 1 || *x < RankJournalEntry::OPEN || *x > RankJournalEntry::CLOSED) return std::nullopt;
    e.q = *q;
    e.n = *n;
    e.day = *day;
    e.against = *against;
    e.win = Pieces::clamp_counter(*win);
    e.res = Pieces::clamp_counter(*res);
    e.x = *x;
    return e;
}

// The order here is the order of the indexes in journal_row; change both together.
cfg::Value journal_value(const RankJournalEntry& e) {
    return cfg::Array{e.q, e.n, e.day, e.against, e.win, e.res, e.x};
}

void take(const cfg::Value& v, std::vector<RankJournalEntry>& out) {
    out.clear();  // a journal that is no list reads as empty
    const cfg::Array* a = v.if_array();
    if (!a) return;
    for (const cfg::Value& row : *a) {
        // One bad row costs only itself; the others keep their order.
        if (auto e = journal_row(row)) out.push_back(std::move(*e));
    }
}

void take(const cfg::Value& v, DayLog& out) {
    out.clear();  // a log that is no dictionary reads as empty
    const cfg::Dict* d = v.if_dict();
    if (!d) return;
    for (const auto& [day, row] : *d) {
        const cfg::Array* pair = row.if_array();
        if (!pair || pair->size() != 2) continue;
        // A part that does not convert counts as 0, but a row without exactly two parts is
        // skipped.
        out[day] = {Pieces::clamp_counter((*pair)[0].to_int(0)), Pieces::clamp_counter((*pair)[1].to_int(0))};
    }
}

void take(const cfg::Value& v, std::optional<GauntletRun>& out) {
    const cfg::Dict* d = non_empty_dict(v);
    if (!d) {
        out.reset();
        return;
    }
    // Starts from a fresh record, so a key the file lacks takes the struct's default, such as
    // round 1, and not what `out` held before.
    GauntletRun run;
    run.venue = field_as(*d, "venue", run.venue);
    run.fee = field_as(*d, "fee", run.fee);
    run.round = field_as(*d, "round", run.round);
    run.wins = field_as(*d, "wins", run.wins);
    out = run;
}

void take(const cfg::Value& v, std::optional<ActiveGame>& out) {
    const cfg::Dict* d = non_empty_dict(v);
    if (!d) {
        out.reset();
        return;
    }
    ActiveGame g;
    g.way = field_as(*d, "way", g.way);
    g.staked = field_as(*d, "staked", g.staked);
    g.venue = field_as(*d, "venue", g.venue);
    g.hard = field_as(*d, "hard", g.hard);
    g.gauntlet = field_as(*d, "gauntlet", g.gauntlet);
    g.shot = field_as(*d, "shot", g.shot);
    out = g;
}

void take(const cfg::Value& v, std::optional<RankAck>& out) {
    const cfg::Dict* d = non_empty_dict(v);
    if (!d) {
        out.reset();
        return;
    }
    RankAck ack;
    ack.q = int_or(field(*d, "q"), 0);
    if (const cfg::Value* open = field(*d, "open"); open && open->if_array()) {
        for (const cfg::Value& q : *open->if_array()) {
            // Only whole numbers enter the list; a missing or unfit list leaves it empty.
            if (auto n = whole(q)) ack.open.push_back(*n);
        }
    }
    out = ack;
}

void take(const cfg::Value& v, std::optional<ServerDayCounts>& out) {
    const cfg::Dict* d = non_empty_dict(v);
    if (!d) {
        out.reset();
        return;
    }
    ServerDayCounts c;
    c.day = field_as(*d, "day", c.day);
    c.n = int_or(field(*d, "n"), 0);
    c.sd = int_or(field(*d, "sd"), 0);
    c.sd_mine = int_or(field(*d, "sd_mine"), 0);
    c.pd = int_or(field(*d, "pd"), 0);
    c.pd_mine = int_or(field(*d, "pd_mine"), 0);
    out = c;
}

// A value that is no dictionary leaves `out` untouched, but a dictionary sets all six fields,
// emptying those it lacks.
void take(const cfg::Value& v, RecentPlayer& out) {
    const cfg::Dict* d = v.if_dict();
    if (!d) return;
    out.name = field_as(*d, "name", std::string());
    out.avatar = field_as(*d, "avatar", std::string());
    out.table = field_as(*d, "table", std::string());
    out.note = field_as(*d, "note", std::string());
    out.card = field_as(*d, "card", std::string());
    out.at = field_as(*d, "at", 0.0);
}

cfg::Value put(std::int64_t v) {
    return v;
}
cfg::Value put(bool v) {
    return v;
}
cfg::Value put(double v) {
    return v;
}
cfg::Value put(const std::string& v) {
    return v;
}

cfg::Value put(const Pieces::CounterMap& v) {
    cfg::Dict d;
    for (const auto& [key, n] : v) d[key] = n;
    return d;
}

cfg::Value put(const std::map<std::string, bool, std::less<>>& v) {
    cfg::Dict d;
    for (const auto& [key, on] : v) d[key] = on;
    return d;
}

cfg::Value put(const std::vector<FormEntry>& v) {
    cfg::Array a;
    // The result is stored as the number 1 or 0, which is what reading the form log compares with.
    for (const FormEntry& e : v) a.push_back(cfg::Array{e.at, std::int64_t{e.won ? 1 : 0}});
    return a;
}

cfg::Value put(const std::vector<RankJournalEntry>& v) {
    cfg::Array a;
    for (const RankJournalEntry& e : v) a.push_back(journal_value(e));
    return a;
}

cfg::Value put(const DayLog& v) {
    cfg::Dict d;
    for (const auto& [day, row] : v) d[day] = cfg::Array{row[0], row[1]};
    return d;
}

cfg::Value put(const std::optional<GauntletRun>& v) {
    if (!v) return cfg::Dict{};
    return cfg::Dict{{"venue", v->venue}, {"fee", v->fee}, {"round", v->round}, {"wins", v->wins}};
}

cfg::Value put(const std::optional<ActiveGame>& v) {
    // Absence is written out as an empty dictionary. A save lays its keys over the file's content,
    // so a key left out would keep the older match there.
    if (!v) return cfg::Dict{};
    return cfg::Dict{{"way", v->way},   {"staked", v->staked},     {"venue", v->venue},
                     {"hard", v->hard}, {"gauntlet", v->gauntlet}, {"shot", v->shot}};
}

cfg::Value put(const std::optional<RankAck>& v) {
    if (!v) return cfg::Dict{};
    cfg::Array open;
    for (std::int64_t q : v->open) open.push_back(q);
    return cfg::Dict{{"q", v->q}, {"open", std::move(open)}};
}

cfg::Value put(const std::optional<ServerDayCounts>& v) {
    if (!v) return cfg::Dict{};
    return cfg::Dict{{"day", v->day},         {"n", v->n},   {"sd", v->sd},
                     {"sd_mine", v->sd_mine}, {"pd", v->pd}, {"pd_mine", v->pd_mine}};
}

cfg::Value put(const RecentPlayer& v) {
    return cfg::Dict{{"name", v.name}, {"avatar", v.avatar}, {"table", v.table},
                     {"note", v.note}, {"card", v.card},     {"at", v.at}};
}

}  // namespace Save::values
