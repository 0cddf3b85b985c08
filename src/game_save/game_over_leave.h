#pragma once
// What leaving a match counts, and the in-match preview of what it plays for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/score/points.h"
#include "game_save/env.h"
#include "game_save/records.h"

namespace Save {

struct LeaveInput {
    std::string way;
    std::string level;                 // the computer's level word
    std::optional<std::int64_t> rj_q;  // the journal entry of a ranked match
    bool shot = false;                 // the player has shot
    std::int64_t stake = 0;            // the offline stake
    std::string stake_venue;
    bool gauntlet = false;  // a gauntlet runs
};

// Offline, leaving a match in play: ends a ranked entry as left and, when the match had a shot, a
// stake or a gauntlet round, counts it as a loss. Saved once.
void count_left(SaveData& data, std::vector<std::string>& fresh, const LeaveInput& in, const Env& env);

struct ForfeitInput {
    bool playing = false;     // the match screen (or its pause or settings) with the match not over
    bool over_shown = false;  // the over or replay screen shows
    bool live = false;
    std::int64_t stake = 0;  // the offline stake, or the live table's
    std::string stake_venue;
    bool shot = false;
};

struct ForfeitResult {
    std::int64_t gauntlet_pay = 0;
    bool drop_stake = false;  // the offline stake becomes 0
};

// Gives up a running gauntlet (paid for its wins so far) and a staked win run.
ForfeitResult forfeit(SaveData& data, std::vector<std::string>& fresh, std::optional<GauntletRun>& gauntlet,
                      const ForfeitInput& in, const Env& env);

struct StakesInput {
    Score::GameTally tally;  // so far
    std::string against;     // "online" at a live table, else the computer's level
    std::int64_t fee = 0;    // the offline stake, else the live table's
    std::string venue;       // where the stake is played
    int per = 9;             // own coins a side must pocket
    std::int64_t their_count = 0;
};

struct StakesPreview {
    std::int64_t gold = 0;  // the winner's take, 0 without a fee
    std::int64_t lo = 0;    // orbels that losing would bring
    std::int64_t hi = 0;    // orbels that winning would bring

    bool operator==(const StakesPreview&) const = default;
};

StakesPreview stakes_preview(const SaveData& data, const StakesInput& in, const Env& env);

}  // namespace Save
