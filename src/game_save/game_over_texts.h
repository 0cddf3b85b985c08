#pragma once
// The words of the game-over card: the result line, the stats line, the chips and the next goal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_save/game_over.h"

namespace Save {

// The compact figure of every amount: 999, 1K, 1.5K, 12.3K, 100K, 1M, ... 1000B.
std::string short_num(std::int64_t n);

// "%d shot%s · %d:%02d".
std::string over_stats(std::int64_t shots, std::int64_t secs);

struct LineFacts {
    bool won = false;
    std::string why;  // the live table's
    bool freestyle = false;
    std::int64_t score0 = 0, score1 = 0;  // freestyle scores of seats 0 and 1
    int per = 9;
    bool classic = false;
    std::string them;
    std::optional<GauntletSummary> gauntlet;
};
std::string over_line(const LineFacts& f);

struct ChipFacts {
    bool won = false;
    std::int64_t streak = 0;      // after the match
    std::int64_t old_streak = 0;  // before it
    bool new_fastest = false;
    bool staked = false;
    std::int64_t run = 0;          // the staked-win run after the match
    std::int64_t next_orbels = 0;  // what winning the next staked game would add
    bool freestyle = false;
    bool why = false;             // the live table gave a reason
    std::int64_t coins_left = 0;  // own coins the player still needed
};
std::vector<OverChip> over_chips(const ChipFacts& f);

// The locked item nearest to unlocking and its unmet conditions; none when nothing is left.
std::optional<NextGoal> next_goal(const Pieces::ProgressCounters& held, const Pieces::ProgressCounters& real);

// The sounds of showing the card: a sound and its level, and after how long it plays if the card
// still shows.
struct OverSound {
    std::string name;
    double db = 0.0;
    double after = 0.0;  // seconds
    bool ui = false;     // a UI sound
    bool music = false;  // the victory music
};
std::vector<OverSound> over_sounds(const OverSummary& summary);

}  // namespace Save
