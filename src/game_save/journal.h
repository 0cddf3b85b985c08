#pragma once
// The ranked journal: every ranked game against the computer counts exactly once on this device's
// side until the server has taken it, and on the server's side after. Also the seasons' peaks and
// the offer of a ranked game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_save/env.h"
#include "game_save/records.h"

namespace Save {

inline constexpr std::size_t RJ_SEND_MAX = 120;

bool taken(const PlayerRecord& record, const RankJournalEntry& e);
bool ended(const PlayerRecord& record, const RankJournalEntry& e);

// Rebuilds this device's ranked counters from the journal; combining is left to the caller.
void rj_apply(SaveData& data);
// Opens an entry for a ranked game that begins (closing any left open) and returns its number.
std::int64_t rj_begin(SaveData& data, std::int64_t season, std::string_view against, std::int64_t win,
                      std::int64_t res, const Env& env);
// Gives entry q the result x (won, lost or closed) while it is still open.
void rj_end(SaveData& data, std::int64_t q, std::int64_t x);
void rj_close_open(SaveData& data);
// The journal's identity, made (restarting the sequence) when it has none.
const std::string& rj_id(SaveData& data, const Env& env);

struct RankSend {
    std::vector<RankJournalEntry> rj;  // the first entries not yet ended, at most RJ_SEND_MAX
    bool more = false;
    std::string id;
};
RankSend rj_send(SaveData& data, const Env& env);

// The save sync's `rank` answer.
struct RankAnswer {
    std::int64_t q = 0;
    std::vector<std::int64_t> open;
    std::string day;
    std::int64_t today = 0;
    std::int64_t sd = 0;
    std::int64_t sd_mine = 0;
    std::int64_t pd = 0;
    std::int64_t pd_mine = 0;
    std::int64_t ep = 0;
};
// Missing or malformed fields read as 0 (or empty); numbers may come as reals.
RankAnswer rank_answer(const nlohmann::ordered_json& rank);
void rj_take(SaveData& data, const RankAnswer& rank);

// Replaces the ranked counters of `others` by those of the server's totals.
void rank_others(SaveData& data, const Pieces::CounterMap& totals);
// The seasons that have ranked counters in the combined counters, each once.
std::vector<int> rank_seasons(const Pieces::ProgressCounters& progress);
// Raises season n's peaks of ranked points and rank when it has a ranked game.
void rank_peak(SaveData& data, int season);

// Ranked games begun on this game day over all devices.
std::int64_t ranked_today(const PlayerRecord& record, std::string_view today);

struct RankOffer {
    std::int64_t win = 0;
    std::int64_t res = 0;
    std::string why;      // empty when a ranked game is offered: "season", "off", "day" or "ceil"
    std::int64_t at = 0;  // the ceiling, for "ceil"

    bool offered() const { return why.empty(); }
    bool operator==(const RankOffer&) const = default;
};
RankOffer rank_offer(const SaveData& data, std::string_view against, int season, std::string_view today);

}  // namespace Save
