#pragma once
// The typed records behind the settings and recent-opponents files: the settings, the kit, the win
// runs, the two sides of the counters, the player's saved memory and the last live opponents. The
// game controller holds them; the functions of this library load, save and keep them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/pieces/mastery.h"
#include "content/pieces/progress_counters.h"

namespace Save {

inline constexpr std::int64_t SAVE_VERSION = 4;
inline constexpr std::int64_t FASTEST_MIN = 15;
// The ways the player can choose, in file order.
inline constexpr std::array<std::string_view, 3> WAY_KEYS = {"quick", "classic", "freestyle"};
inline constexpr std::array<std::string_view, 3> LEVEL_IDS = {"easy", "adaptive", "hard"};
inline constexpr std::array<std::string_view, 4> LOOK_KINDS = {"drop", "frame", "trail", "win"};

// The player's switches and choices other than pieces.
struct SettingsRecord {
    std::string way = "quick";
    std::string level = "adaptive";
    bool muted = false;
    bool haptics = true;
    bool reminders = false;
    double adaptive_skill = 0.5;
    double adaptive_rate = 0.3;
    bool animated = true;
    bool pocket_fx = true;
    std::string coins_tone = "light";
    bool tone_chosen = false;
    std::string aim_help = "basic";
    bool help_chosen = false;
    bool show_circle = true;
    bool show_ring = false;
    bool precise_stage = true;
    std::int64_t coached = 0;
    std::int64_t taught_lip = 0;
    bool nudged = false;
    bool seen_new = true;
    std::int64_t web_games = 0;
    bool dev_unlock = true;
    bool show_fps = false;

    bool operator==(const SettingsRecord&) const = default;
};

// The chosen pieces and looks, the tunes and the stamp of the synced kit.
struct KitRecord {
    std::string striker_id = "ivory";
    std::string coins_id = "classic";
    std::string board_id = "club";
    std::string venue_id = "lagoon";
    std::string aura_id = "none";
    std::map<std::string, std::string, std::less<>> looks_bought = {
        {"drop", "ripple"}, {"frame", "plain"}, {"trail", "shadow"}, {"win", "rays"}};
    std::map<std::string, Pieces::StrikerTune, std::less<>> tunes;
    std::int64_t kit_at = 0;  // server unix milliseconds
    std::string kit_sig;

    bool operator==(const KitRecord&) const = default;
};

// Runs of won staked games: one run over all venues under "*", and the best run per venue.
struct WinRuns {
    Pieces::CounterMap streak;
    Pieces::CounterMap best;

    bool operator==(const WinRuns&) const = default;
};

// One side of the counters: this device's (`mine`) or the other devices' share (`others`).
struct DeviceCounters {
    Pieces::CounterMap counts = stats_at_zero();

    // Clamped like every counter; a missing counter is 0.
    std::int64_t get(std::string_view key) const;
    void set(std::string_view key, std::int64_t value);
    void add(std::string_view key, std::int64_t delta);
    bool operator==(const DeviceCounters&) const = default;

    static Pieces::CounterMap stats_at_zero();
};

// The offline match in progress, written when it begins and emptied when it ends.
struct ActiveGame {
    std::string way;
    bool staked = false;
    std::string venue;
    bool hard = false;
    bool gauntlet = false;
    bool shot = false;  // the player took the first shot

    bool operator==(const ActiveGame&) const = default;
};

struct GauntletRun {
    std::string venue;
    std::int64_t fee = 0;
    std::int64_t round = 1;
    std::int64_t wins = 0;

    bool operator==(const GauntletRun&) const = default;
};

// One result of this device: when, and whether it was won.
struct FormEntry {
    std::int64_t at = 0;
    bool won = false;

    bool operator==(const FormEntry&) const = default;
};

// One ranked game against the computer. Stored as [q, n, day, against, win, res, x].
struct RankJournalEntry {
    std::int64_t q = 0;  // sequence number from 1
    std::int64_t n = 0;  // season
    std::string day;     // game day it began
    std::string against;
    std::int64_t win = 0;  // ranked points a win pays
    std::int64_t res = 0;  // ranked points at stake
    std::int64_t x = 0;    // result

    static constexpr std::int64_t OPEN = 0, WON = 1, LOST = 2, CLOSED = 3;
    bool operator==(const RankJournalEntry&) const = default;
};

// What the server has taken of the journal.
struct RankAck {
    std::int64_t q = 0;              // every entry up to this one is taken
    std::vector<std::int64_t> open;  // taken entries whose result the server still waits for

    bool operator==(const RankAck&) const = default;
};

// The server's counts for one game day.
struct ServerDayCounts {
    std::string day;
    std::int64_t n = 0;
    std::int64_t sd = 0;
    std::int64_t sd_mine = 0;
    std::int64_t pd = 0;
    std::int64_t pd_mine = 0;

    bool operator==(const ServerDayCounts&) const = default;
};

// Game day -> [first, second].
using DayLog = std::map<std::string, std::array<std::int64_t, 2>, std::less<>>;

// The player's saved memory other than counters. Fifty keys, each saved under its own name.
struct PlayerRecord {
    std::int64_t streak = 0;
    std::int64_t fastest = 0;
    std::int64_t best_flick = 0;
    std::int64_t shots = 0;
    std::string since;  // the device's local date of the first start
    std::string win_day;
    std::string cap_day;
    std::int64_t cap_pts = 0;
    std::int64_t season_seen = 0;
    std::string form;
    std::string gift_day;
    std::string topup_day;
    std::int64_t best_pot = 0;
    std::string top_venue;
    std::vector<FormEntry> form_log;
    std::string form_all;
    bool form_moved = false;
    bool howto_seen = false;
    std::string games_day;
    std::int64_t games_day_n = 0;
    bool orbels_note = false;
    std::int64_t update_told = 0;
    std::string update_for;
    std::string gauntlet_day;
    std::optional<GauntletRun> gauntlet;
    std::string theme;
    std::map<std::string, bool, std::less<>> aid_auto;
    bool grow_told = false;
    Pieces::CounterMap mbase;
    bool mbase_done = false;
    std::optional<ActiveGame> active;
    bool left_told = true;
    Pieces::CounterMap rpeak;
    std::string rank_day;
    std::int64_t rank_day_n = 0;
    bool ranked_on = true;
    bool photo_told = false;
    std::string orbel_day;
    std::int64_t orbel_day_pts = 0;
    std::string staked_day;
    std::int64_t staked_day_n = 0;
    std::vector<RankJournalEntry> rj;
    std::int64_t rj_q = 0;
    std::string rj_id;
    std::optional<RankAck> rj_ack;
    std::int64_t pxp = 0;
    std::optional<ServerDayCounts> rj_day;
    std::int64_t rj_ep = 0;
    DayLog sd_log;
    DayLog pd_log;

    bool operator==(const PlayerRecord&) const = default;
};

// A live opponent met lately.
struct RecentPlayer {
    std::string name;
    std::string avatar;
    std::string table;
    std::string note;
    std::string card;
    double at = 0.0;  // unix seconds

    bool operator==(const RecentPlayer&) const = default;
};

// Everything that the settings file carries, plus the combined counters built from it.
struct SaveData {
    SettingsRecord settings;
    KitRecord kit;
    WinRuns runs;
    DeviceCounters mine;
    DeviceCounters others;
    PlayerRecord record;
    Pieces::ProgressCounters progress = initial_progress();
    // While true, saving the settings file does nothing; the holder saves once when it clears it.
    bool hold_save = false;
    // The file exists but could not be read at start: it is never written over in this run.
    bool settings_blocked = false;

    static Pieces::ProgressCounters initial_progress();
};

struct RecentFile {
    std::vector<RecentPlayer> list;  // newest first
    bool blocked = false;            // as for the settings file
};

}  // namespace Save
