/*
 * Keeps this device's counters apart from those of the others and derives the combined progress
 * from the two. Gains are written to data.mine, never straight to the total: earn changes that
 * side, combine rebuilds data.progress, and record_owned then compares the new totals with the
 * catalogue. A counter set only in data.progress is therefore overwritten or dropped at the next
 * combine if it belongs to a family rebuilt there. The key lists decide which counters take part.
 */
#include "game_save/counters.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/pieces/auras.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/medals.h"
#include "content/score/season.h"

namespace Save {

std::int64_t DeviceCounters::get(std::string_view key) const {
    auto it = counts.find(key);
    // A missing key reads as 0, and clamping on reading also covers values that reached the map
    // without going through set.
    return it == counts.end() ? 0 : Pieces::clamp_counter(it->second);
}

void DeviceCounters::set(std::string_view key, std::int64_t value) {
    counts.insert_or_assign(std::string(key), Pieces::clamp_counter(value));
}

void DeviceCounters::add(std::string_view key, std::int64_t delta) {
    // Bounding delta before the addition keeps an extreme argument from overflowing the sum; set
    // then clamps the result.
    delta = std::clamp(delta, -Pieces::COUNTER_MAX, Pieces::COUNTER_MAX);
    set(key, get(key) + delta);
}

Pieces::CounterMap DeviceCounters::stats_at_zero() {
    Pieces::CounterMap m;
    for (std::string_view key : Pieces::STATS) m.emplace(std::string(key), 0);
    return m;
}

Pieces::ProgressCounters SaveData::initial_progress() {
    Pieces::ProgressCounters p;
    p.counts = DeviceCounters::stats_at_zero();
    return p;
}

std::vector<std::string> mkeys() {
    std::vector<std::string> keys;
    for (const auto& s : Pieces::STRIKERS) keys.push_back(Pieces::mastery_key(s.id));
    return keys;
}

std::vector<std::string> wkeys() {
    std::vector<std::string> keys;
    for (std::string_view way : WAY_KEYS) keys.push_back("w:" + std::string(way));
    for (std::string_view way : WAY_KEYS) keys.push_back("w:" + std::string(way) + "_won");
    return keys;
}

bool rank_count(std::string_view key) {
    if (!Score::rp_key(key)) return false;
    // Of the keys that rp_key accepts, those starting with "rp" or "rk" are left out, as combine
    // takes peaks from the record and does not sum them.
    std::string_view prefix = key.substr(0, 2);
    return prefix != "rp" && prefix != "rk";
}

namespace {

bool summed_family(std::string_view key) {
    for (std::string_view prefix : {"v:", "s:", "b:", "f:", "fw:"}) {
        if (key.starts_with(prefix)) return true;
    }
    return rank_count(key);
}

}  // namespace

std::vector<std::string> skeys(const DeviceCounters& mine, const DeviceCounters& others) {
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> seen;
    // The set rejects repeats while the vector keeps the order of first sight, so a key held by
    // both sides is summed once.
    auto add = [&](std::string_view key) {
        if (seen.insert(std::string(key)).second) keys.emplace_back(key);
    };
    for (std::string_view key : Score::COUNTS) add(key);
    for (const DeviceCounters* side : {&mine, &others}) {
        for (const auto& [key, n] : side->counts) {
            if (summed_family(key)) add(key);
        }
    }
    return keys;
}

void combine(SaveData& data) {
    Pieces::ProgressCounters& p = data.progress;
    // Ranked counters are cleared first, so one that neither side nor the record holds any more
    // does not linger in the total.
    std::erase_if(p.counts, [](const auto& entry) { return Score::rp_key(entry.first); });
    for (std::string_view key : Pieces::STATS) {
        std::int64_t a = data.mine.get(key), b = data.others.get(key);
        // Streaks on two devices do not add up: bests of 4 and 6 combine to 6, while 4 and 6 of
        // another counter make 10.
        p.set(key, key == "best_streak" ? std::max(a, b) : a + b);
    }
    auto sum = [&](const std::string& key) { p.set(key, data.mine.get(key) + data.others.get(key)); };
    for (const std::string& key : mkeys()) sum(key);
    for (const std::string& key : wkeys()) sum(key);
    for (const std::string& key : skeys(data.mine, data.others)) sum(key);
    // Peaks are written after the sums, so the record's value wins over a sum under the same key.
    for (const auto& [key, n] : data.record.rpeak) p.set(key, n);
    p.mbase = data.record.mbase;
    // This runs last because it works from the finished totals.
    p = Pieces::with_collection(p);
}

std::vector<Pieces::CatalogueEntry> record_owned(Pieces::ProgressCounters& progress,
                                                 std::string_view local_date) {
    std::vector<Pieces::CatalogueEntry> found = Pieces::newly_met(progress);
    // An item already in the owned map keeps its first date, as emplace does not overwrite.
    for (const Pieces::CatalogueEntry& e : found)
        progress.owned.emplace(Pieces::key(e), std::string(local_date));
    return found;
}

Pieces::ProgressCounters held(const SaveData& data, bool dev_build) {
    if (!dev_build || !data.settings.dev_unlock) return data.progress;
    constexpr std::int64_t ALL = 1'000'000;
    Pieces::ProgressCounters all;
    // The raised counters live in a separate copy that keeps the real owned items, so
    // data.progress is untouched.
    all.owned = data.progress.owned;
    for (std::string_view key : Pieces::STATS) all.set(key, ALL);
    for (const std::string& key : mkeys()) all.set(key, ALL);
    all.set("mastery", ALL);
    all.set("collected", ALL);
    return all;
}

namespace {

template <class Table>
const auto* row_of(const Table& table, std::string_view id) {
    // Returns a pointer into the table itself, or null when no row has the id, which held_or
    // treats like a piece that is not held.
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.id == id; });
    return it == table.end() ? nullptr : &*it;
}

// The id when the catalogue names it and it is held, else the default.
template <class Table>
std::string held_or(const Table& table, const std::string& id, std::string_view fallback,
                    const Pieces::ProgressCounters& held) {
    const auto* row = row_of(table, id);
    return row && Pieces::unlocked(*row, held) ? id : std::string(fallback);
}

}  // namespace

void keep_held(KitRecord& kit, const Pieces::ProgressCounters& held) {
    kit.striker_id = held_or(Pieces::STRIKERS, kit.striker_id, "ivory", held);
    kit.coins_id = held_or(Pieces::SETS, kit.coins_id, Pieces::DEFAULT_SET, held);
    kit.venue_id = held_or(Pieces::VENUES, kit.venue_id, Pieces::DEFAULT_VENUE, held);
    // The board is read from the venue after the venue has settled, so a venue that falls back
    // takes its board with it.
    kit.board_id = std::string(Pieces::venue_board(kit.venue_id));
    kit.aura_id = held_or(Pieces::AURAS, kit.aura_id, Pieces::DEFAULT_AURA, held);
}

// Nothing is changed or saved when n is zero or negative. Otherwise the order matters: the
// device's side changes, combine brings the totals up to date, unlocks are judged on them, and the
// save comes last so that it includes all of it.
EarnResult earn(SaveData& data, std::vector<std::string>& fresh, std::string_view key, std::int64_t n,
                const Env& env) {
    EarnResult out;
    if (n <= 0) return out;
    if (key == "best_streak") {
        // The new best builds on the combined one: with 3 here, 5 elsewhere and n 1, this device's
        // counter becomes 6, and so does the total.
        data.mine.set(key, std::max(data.mine.get(key), data.progress.get(key) + n));
    } else {
        data.mine.add(key, n);
    }
    combine(data);
    out.unlocked = record_owned(data.progress, env.local_date());
    for (const Pieces::CatalogueEntry& e : out.unlocked) fresh.push_back(Pieces::label(e));
    // This looks at the whole of fresh, so labels left from earlier calls also mark the news as
    // unseen.
    if (!fresh.empty()) data.settings.seen_new = false;
    out.save = save_settings(data, env);
    return out;
}

}  // namespace Save
