/*
 * Keeps a numbered list of ranked games and derives this device's ranked counters from it. An
 * entry is opened by rj_begin, given its result by rj_end or closed unfinished, sent by rj_send,
 * and dropped by rj_take once the server's answer shows it as ended. After each of those changes
 * to the list rj_apply recounts from scratch, so repeating it does no harm. It writes to
 * data.mine, whereas the peaks and the offer read data.progress, so the caller has to combine the
 * counters in between.
 */
#include "game_save/journal.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/score/season.h"
#include "game_save/counters.h"

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

// Accepts reals that hold a whole number, so 5.0 reads as 5 and 5.5 as nothing. The bound of
// 9.0e15 keeps to the range where a double holds whole numbers exactly and the cast is defined.
std::optional<std::int64_t> json_whole(const Json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(v.get<std::uint64_t>(), INT64_MAX));
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// More lenient than json_whole: a fraction is cut towards zero, so 2.7 reads as 2, and a huge real
// is clamped.
std::int64_t json_int(const Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (auto n = json_whole(*it)) return *n;
    if (it->is_number_float() && std::isfinite(it->get<double>())) {
        return static_cast<std::int64_t>(std::clamp(it->get<double>(), -9.0e15, 9.0e15));
    }
    return 0;
}

void remove_rank_counts(DeviceCounters& side) {
    std::erase_if(side.counts, [](const auto& entry) { return rank_count(entry.first); });
}

}  // namespace

// Entry numbers only grow under one identity, so a single acknowledged number covers every entry
// up to it.
bool taken(const PlayerRecord& record, const RankJournalEntry& e) {
    return record.rj_ack && e.q <= record.rj_ack->q;
}

// The server can know that a game began without knowing its result; such an entry is taken but
// still listed as open, and has to stay in the journal.
bool ended(const PlayerRecord& record, const RankJournalEntry& e) {
    if (!taken(record, e)) return false;
    const auto& open = record.rj_ack->open;
    return std::find(open.begin(), open.end(), e.q) == open.end();
}

// Beginning and end are counted separately, because the server may have taken the one and not the
// other. With res 10 and win 15, an untaken entry adds 1 to rn and 10 to rl; winning adds 1 to rg
// and 25 to rw, which is the stake back plus 15. A closed entry adds nothing for its end, so its
// stake stays lost.
void rj_apply(SaveData& data) {
    remove_rank_counts(data.mine);
    for (const RankJournalEntry& e : data.record.rj) {
        const int n = static_cast<int>(std::clamp<std::int64_t>(e.n, 1, Score::NO_LIMIT));
        if (!taken(data.record, e)) {
            // The stake counts as lost from the moment the game begins.
            data.mine.add(Score::rk("rn", n), 1);
            data.mine.add(Score::rk("rl", n), e.res);
        }
        if (!ended(data.record, e) && (e.x == RankJournalEntry::WON || e.x == RankJournalEntry::LOST)) {
            data.mine.add(Score::rk("rg", n), 1);
            if (e.x == RankJournalEntry::WON) data.mine.add(Score::rk("rw", n), e.res + e.win);
        }
    }
}

const std::string& rj_id(SaveData& data, const Env& env) {
    if (data.record.rj_id.empty()) {
        // Without an identity the numbers go on, so that no two entries ever share one.
        std::string id = env.new_journal_id();
        if (!id.empty()) {
            data.record.rj_id = std::move(id);
            data.record.rj_q = 0;
        }
    }
    return data.record.rj_id;
}

std::int64_t rj_begin(SaveData& data, std::int64_t season, std::string_view against, std::int64_t win,
                      std::int64_t res, const Env& env) {
    rj_close_open(data);
    // Must come before the number is drawn: making an identity sets the sequence back to 0, and
    // the first entry then gets 1.
    rj_id(data, env);
    const std::int64_t q = ++data.record.rj_q;
    data.record.rj.push_back({q, season, env.game_day(), std::string(against), Pieces::clamp_counter(win),
                              Pieces::clamp_counter(res), RankJournalEntry::OPEN});
    rj_apply(data);
    return q;
}

void rj_end(SaveData& data, std::int64_t q, std::int64_t x) {
    // The range test relies on WON and CLOSED being the lowest and highest of the accepted
    // results.
    if (x < RankJournalEntry::WON || x > RankJournalEntry::CLOSED) return;
    for (RankJournalEntry& e : data.record.rj) {
        // The first result stands; a second call for the same entry changes nothing.
        if (e.q == q && e.x == RankJournalEntry::OPEN) e.x = x;
    }
    rj_apply(data);
}

void rj_close_open(SaveData& data) {
    for (RankJournalEntry& e : data.record.rj) {
        if (e.x == RankJournalEntry::OPEN) e.x = RankJournalEntry::CLOSED;
    }
    rj_apply(data);
}

RankSend rj_send(SaveData& data, const Env& env) {
    RankSend out;
    for (const RankJournalEntry& e : data.record.rj) {
        if (ended(data.record, e)) continue;
        // Tested before adding, so more is set only when a further unended entry really exists
        // beyond the limit.
        if (out.rj.size() == RJ_SEND_MAX) {
            out.more = true;
            break;
        }
        out.rj.push_back(e);
    }
    out.id = out.rj.empty() ? data.record.rj_id : rj_id(data, env);
    return out;
}

RankAnswer rank_answer(const Json& rank) {
    RankAnswer a;
    if (!rank.is_object()) return a;
    a.q = json_int(rank, "q");
    if (auto it = rank.find("open"); it != rank.end() && it->is_array()) {
        for (const Json& q : *it) {
            if (auto n = json_whole(q)) a.open.push_back(*n);
        }
    }
    if (auto it = rank.find("day"); it != rank.end() && it->is_string()) a.day = it->get<std::string>();
    a.today = json_int(rank, "today");
    a.sd = json_int(rank, "sd");
    a.sd_mine = json_int(rank, "sd_mine");
    a.pd = json_int(rank, "pd");
    a.pd_mine = json_int(rank, "pd_mine");
    a.ep = json_int(rank, "ep");
    return a;
}

void rj_take(SaveData& data, const RankAnswer& rank) {
    PlayerRecord& r = data.record;
    // The acknowledgement has to be stored first, since ended reads it to decide which entries go.
    // The recount at the end then takes the server's share out of this device's counters.
    r.rj_ack = RankAck{rank.q, rank.open};
    std::erase_if(r.rj, [&](const RankJournalEntry& e) { return ended(r, e); });
    r.rj_day = ServerDayCounts{rank.day, rank.today, rank.sd, rank.sd_mine, rank.pd, rank.pd_mine};
    r.rj_ep = rank.ep;
    rj_apply(data);
}

void rank_others(SaveData& data, const Pieces::CounterMap& totals) {
    // Clearing first also removes ranked keys that the server's totals no longer hold; other
    // counters are left alone.
    remove_rank_counts(data.others);
    for (const auto& [key, n] : totals) {
        if (rank_count(key)) data.others.set(key, n);
    }
}

std::vector<int> rank_seasons(const Pieces::ProgressCounters& progress) {
    std::vector<int> out;
    std::set<int> seen;
    for (const auto& [key, n] : progress.counts) {
        int season = Score::rp_key_season(key);
        // A season has several keys, so the set keeps it from being listed again.
        if (season > 0 && seen.insert(season).second) out.push_back(season);
    }
    return out;
}

// A peak never falls: the higher of the stored and current values is kept in the record and copied
// into the combined counters.
void rank_peak(SaveData& data, int season) {
    if (!Score::rp_season(season)) return;
    Pieces::ProgressCounters& p = data.progress;
    if (p.get(Score::rk("rn", season)) + p.get(Score::rk("rg", season)) <= 0) return;
    auto raise = [&](const std::string& key, std::int64_t now) {
        auto& peak = data.record.rpeak[key];
        peak = std::max(peak, now);
        p.set(key, peak);
    };
    raise(Score::rk("rp", season), Score::rp_of(p, season));
    // Stored one higher, so that rank 0 becomes 1 and differs from the 0 of an unset peak.
    raise(Score::rk("rk", season), Score::season_rank(p, season) + 1);
}

// Adds the server's count for the day to the local entries it has not taken: 4 there and 2 untaken
// here make 6. Counting taken entries too would count them twice.
std::int64_t ranked_today(const PlayerRecord& record, std::string_view today) {
    std::int64_t n = std::count_if(record.rj.begin(), record.rj.end(), [&](const RankJournalEntry& e) {
        return e.day == today && !taken(record, e);
    });
    if (record.rj_day && record.rj_day->day == today) n += std::max<std::int64_t>(0, record.rj_day->n);
    return n;
}

// The first obstacle met gives the reason, in the order season, switched off, daily limit,
// ceiling.
RankOffer rank_offer(const SaveData& data, std::string_view against, int season, std::string_view today) {
    if (!Score::rp_season(season)) return {0, 0, "season", 0};
    if (!data.record.ranked_on) return {0, 0, "off", 0};
    if (ranked_today(data.record, today) >= Score::RP_DAY) return {0, 0, "day", 0};
    const Pieces::ProgressCounters& p = data.progress;
    Score::RankStakes stakes = Score::rp_stakes(Score::rp_of(p, season), p.get(Score::rk("rp", season)),
                                                Score::rp_games(p, season), against);
    if (stakes.win <= 0) return {0, 0, "ceil", Score::rp_ceiling(against).value_or(0)};
    return {stakes.win, stakes.loss, "", 0};
}

}  // namespace Save
