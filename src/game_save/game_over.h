#pragma once
// The accounting of a finished match in one held save (records, counters, points within the day's
// limits, the ranked result, the stake with its pot, refund and run orbels, the gauntlet's round, the
// aids' bill) and the summary that the game-over screen draws. The controller supplies the match's
// facts, plays the sounds, queues the reveals and runs the best-shot replay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/score/points.h"
#include "game_save/env.h"
#include "game_save/records.h"
#include "game_save/settings_file.h"
#include "physics/match_state.h"

namespace Save {

inline constexpr std::int64_t REFUNDS = 3;
inline constexpr std::string_view REFUND_VENUE = "lagoon";
inline constexpr int AID_GUIDED = 1, AID_RING = 2, AID_PRECISE = 4;

// The display name of an aid bit, "" for any other bit.
std::string_view aid_name(int bit);

// What a live table says of the match; absent offline.
struct LiveFacts {
    std::string why;  // "" played out, "won", "left", ...
    std::int64_t stake = 0;
    std::string venue;  // empty: the chosen venue
    std::int64_t refund = 0;
    std::int64_t refunds_left = 0;
    std::optional<std::int64_t> points;      // the server's points for the player
    std::optional<std::int64_t> season_pts;  // the server's season points for the player
    std::int64_t rpn = 0;                    // the season its ranked points are judged in
    // Ranked points per seat; absent when the table's `rp` is no list, null entries for unknown seats.
    std::optional<std::vector<std::optional<std::int64_t>>> rp;
};

// The terms of an offline ranked match, taken when it began.
struct RankedTerms {
    int n = 0;             // season
    std::int64_t win = 0;  // ranked points a win pays
    std::int64_t res = 0;  // ranked points at stake
    int rank = 0;          // the season rank when it began
    std::int64_t q = 0;    // its journal entry
};

// One aid of the match's ledger.
struct AidUse {
    int bit = 0;
    std::int64_t uses = 0;
    std::int64_t gold = 0;
};

struct GameOverInput {
    CarromEngine::MatchState state;  // as the match ended
    int seat = 0;                    // the player's seat
    std::string way;                 // the way played
    std::string level;               // the computer's level word ("easy", "adaptive", "hard")
    Score::GameTally tally;          // the player's shots as counted in play
    std::string them;                // the opponent's name
    std::optional<RankedTerms> ranked;
    std::int64_t stake = 0;  // the offline stake; 0 for none
    std::string stake_venue;
    std::string venue_id;                 // the chosen venue
    std::optional<GauntletRun> gauntlet;  // the running gauntlet
    std::vector<AidUse> aids;             // any order; each bit once
    std::optional<LiveFacts> live;
    std::int64_t shots = 0;  // the player's shots
    std::int64_t secs = 0;   // whole seconds since the match began
    std::string striker_id;  // the player's striker
    bool web = false;        // the web build
    bool dev_build = false;
};

struct Before {
    std::int64_t points = 0;
    std::int64_t orbels = 0;
    std::int64_t season = 0;  // season points
    std::vector<std::string> medals;
    int sn = 0;
    int rank = 0;
    std::int64_t score = 0;
};

struct StakeSummary {
    std::int64_t fee = 0;
    std::int64_t pot = 0;   // the winner's take
    std::int64_t full = 0;  // 2 x fee
    int cut = 0;
    bool won = false;
    std::string venue;
    std::int64_t streak = 0;
    std::int64_t gold = 0;  // the balance before the pot and the refund
    std::int64_t orbels = 0;
    std::int64_t refund = 0;
    std::int64_t refunds_left = 0;
};

struct GauntletSummary {
    std::string venue;
    std::int64_t fee = 0;
    std::int64_t round = 0;  // the round just played
    std::int64_t wins = 0;
    bool done = false;
    std::int64_t pay = 0;  // when done
};

struct AidLine {
    std::string name;
    std::int64_t uses = 0;
    std::int64_t gold = 0;
};

struct ScoreSummary {
    std::vector<Score::PointsLine> lines;
    double mult = 1.0;
    std::string against;
    std::int64_t game = 0;
    std::vector<Score::PointsLine> bonus;
    std::int64_t total = 0;
    Before before;
    int season = 0;
    std::int64_t season_add = 0;
    std::optional<StakeSummary> stake;
    std::optional<GauntletSummary> gauntlet;
    std::vector<AidLine> aids;
    // The step after.
    std::int64_t points = 0;
    std::int64_t orbels = 0;
    std::int64_t season_points = 0;
    std::int64_t gold_now = 0;
    std::vector<std::string> medals;
    int rank0 = 0;
    int rank1 = 0;
    std::int64_t season_score = 0;
    std::int64_t season_score0 = 0;
    std::optional<std::int64_t> rp_delta;
};

// The nearest goal: [item label, detail, have, need, goal text, category, item id].
struct NextGoal {
    std::string label;
    std::string detail;
    std::int64_t have = 0;
    std::int64_t need = 0;
    std::string text;
    std::string category;
    std::string id;

    bool operator==(const NextGoal&) const = default;
};

struct OverChip {
    std::string id;
    std::string text;
    std::string tone;

    bool operator==(const OverChip&) const = default;
};

struct OverSummary {
    bool won = false;
    bool left = false;
    std::string line;
    std::string stats;
    std::vector<std::string> earned;
    std::optional<NextGoal> next;
    bool live = false;
    std::int64_t shots = 0;
    std::int64_t secs = 0;
    std::int64_t sunk = 0;
    bool points = false;
    std::string them;
    bool app_note = false;
    ScoreSummary score;
    std::vector<OverChip> chips;
};

// A reward reveal that the game over queues: a pin line or a new rank.
struct OverReveal {
    std::string kind;  // "pin" or "rank"
    std::string name;
    int tier = 0;
    std::string how;
    bool first = false;
    std::int64_t orbels_pin = 0;
    int r = 0;
    bool peak = false;
    int season = 0;

    bool operator==(const OverReveal&) const = default;
};

// What the accounting found, handed from the first half of the game over to the second.
struct OverAccount {
    bool won = false;
    ScoreSummary score;
    std::int64_t old_streak = 0;
    bool new_fastest = false;
    int mastery0 = 0;
    std::optional<std::int64_t> rp_delta;
    int rp_season = 0;                    // 0 when unranked
    std::optional<GauntletRun> gauntlet;  // the run to go on with; empty once it ended
    SaveOutcome save;                     // the one write of the accounting
    bool sync_live = false;               // at a live table: wait for a save sync before finishing
};

struct OverResult {
    OverSummary summary;
    std::vector<OverReveal> reveals;
    bool adapt = false;  // the adaptive memory learns from this match
};

// The spectator's game over is the controller's alone; this is the player's. Holds saving, does the
// accounting and writes the file once. At a live table the controller then waits for a save sync.
OverAccount game_over_account(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                              const Env& env);
// The step after the save sync: the final figures, the reveals, the texts and the summary; `fresh`
// goes into the summary and is emptied.
OverResult game_over_finish(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                            const OverAccount& account, const Env& env);

// The whole game over offline (or with the sync already done): both halves in turn.
OverResult game_over(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                     const Env& env);

// The coins the opponent has: their freestyle score, else their side's sunk coins.
std::int64_t their_count(const CarromEngine::MatchState& s, int seat);

}  // namespace Save
