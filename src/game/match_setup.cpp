// A fresh table, the start of an offline game, the computer opponent and its skill.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/pieces/auras.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/faces.h"
#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"
#include "content/score/balance.h"
#include "content/score/level.h"
#include "content/score/season.h"
#include "content/score/stakes.h"
#include "game/game.h"
#include "game/ranked_terms.h"
#include "game_save/day_limits.h"
#include "game_save/game_over_records.h"
#include "physics/seats.h"
#include "platform/numeric/stable_hash.h"

namespace game {

namespace {

bool one_of(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Rounds halves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
std::int64_t round_away(double v) {
    return static_cast<std::int64_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

}  // namespace

// Builds the match state first, then its geometry and sprites, and clears whatever still refers to
// the old table. Stake, ranked terms and shot counters are left to _start_game.
void Game::_new_table() {
    CarromEngine::MatchOptions opts;
    opts.size = std::string(SIZE);
    opts.exact = true;
    opts.real = true;
    opts.air = true;
    s = CarromEngine::create(seat, way, opts);
    geo = CarromEngine::geo_of(*s);
    _clear_sinking();
    appearing.clear();
    returning.clear();
    spinning.clear();
    _hang.clear();
    _hang_hole.clear();
    sim.reset();
    ear.reset();
    _prev.clear();
    // Cleared together with _prev, so no pointer to the old table's state stays behind.
    _prev_of = nullptr;
    _mode = Mode::AIM;
    aiming = false;
    power = 0.0;
    // Has to be set before the striker's sprite is made below, since its position is worked out
    // from sx.
    sx = 500.0;
    sx_of.clear();
    _poses.striker_last.reset();
    _poses.slid_at.reset();
    nodes.clear();
    for (const auto& c : s->coins) {
        PieceSprite sprite;
        sprite.at = {c.x, c.y};
        sprite.turn = rng.unit();
        // A coin that the new state already marks as in gets a sprite too, but a hidden one, so
        // each coin id has a node.
        sprite.visible = !c.in;
        nodes[c.id] = sprite;
    }
    PieceSprite striker;
    striker.at = CarromEngine::striker_at(s->turn, sx, *s);
    striker.turn = rng.unit();
    nodes[CarromEngine::STRIKER_ID] = striker;
    _hud.reset_trays();
    _fx.clear();
}

// Settles the old gauntlet, decides whether the stake stands, builds the table, opens the ranked
// terms and only then starts the first turn. The stake has to be fixed before the opponent's level
// is asked for, since opp_level and _skill both depend on it.
void Game::_start_game(bool staked_game, bool gauntlet_round) {
    _cpu_wait();
    // A rematch from the replay leaves the replayed copy behind with the old match.
    replaying = false;
    final_s.reset();
    // A start outside the gauntlet closes a running one. A gauntlet round must pass the flag, or
    // its own run would be ended here.
    if (!gauntlet_round) _gauntlet_end();
    // The aids of the last game end with it; the aid tray keeps its own state.
    const double now_s = _files->unix_now();
    if (staked_game && !gauntlet_round && _standing.rp_now()) {
        // Once the day's allowance is used up, the match still starts, but as a free one.
        // Otherwise this game is counted straight away, so leaving early does not give the place
        // back.
        if (Save::staked_today(record, now_s) >= Score::STAKED_DAY) {
            staked_game = false;
            _hud.toast("Today's " + std::to_string(Score::STAKED_DAY) +
                       " games for gold are played: this one's free");
        } else {
            ++Save::day_log(record, Save::DayKind::staked, now_s).at(Score::day_of(now_s))[0];
        }
    }
    stake_venue = venue_id;
    // A stake of zero is what marks a free game for staked(), even though stake_venue is filled in
    // either way.
    stake = staked_game ? Bazaar::stake(venue_id) : 0;
    if (stake > 0 && progress.get(Bazaar::patron_key(venue_id)) > 0) {
        // The venue is captured by value because stake_venue may belong to another match when the
        // five seconds are over. The screen check drops the message if the player has left the
        // table.
        _scheduler.after(5000, [this, venue = stake_venue] {
            if (screen_name == "play") _hud.toast("Patron of " + std::string(Pieces::venue(venue).name));
        });
    }
    if (stake > 0) _earn("g:fee", stake);
    their_aids = 0;
    _new_table();
    // Makes the ordinary layers visible again. The spotlight, the dimmer and the table layers are
    // skipped and keep their state.
    for (auto& layer : layers)
        if (layer.name != "spotlight" && layer.name != "dimmer" && !table_layer(layer.name))
            layer.visible = true;
    _show_table(true);
    screen_name = "play";
    _hud.open_screen("play");
    game_t0 = _clock.ticks_ms();
    _hud.start_intro();
    shots_taken = 0;
    best.reset();
    // Old terms must go first: in a gauntlet opp_level asks _skill, which puts ranked terms ahead
    // of the gauntlet, so leftovers would decide the level recorded below.
    _ranked_drop();
    // Both seats played by the computer put nobody's ranked points at stake.
    if (!gauntlet && !autoplay) ranked = open_ranked(data, *_files, _ranked_against(), _standing.season());
    // Notes the match in progress with its way, stake, venue and level. The venue is left blank
    // for a free game.
    record.active =
        ActiveGame{play_way(),           stake > 0, stake > 0 ? stake_venue : "", opp_level() == "hard",
                   gauntlet.has_value(), false};
    _save_settings();
    game_pots = 0;
    game_fouls = 0;
    told_turn = -1;
    tally = {};
    // Comes after the counters are reset, so the first turn does not start with the last match's
    // shots, pots or fouls.
    _turn();
    _pot_sound();
}

// Passes the pay from the save code on to the caller. With no gauntlet running it returns 0 and
// saves nothing.
std::int64_t Game::_gauntlet_end() {
    if (!gauntlet) return 0;
    const std::int64_t pay = Save::gauntlet_end(data, fresh, gauntlet, *_files);
    ++_saves;
    if (on_save) on_save();
    return pay;
}

// Draws a name for the region, then a face, then a matching set of statistics.
void Game::_pick_bot() {
    std::string country = _locale.country;
    // The lambda takes an unsigned char because toupper is undefined for negative char values.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    const int offset = _clock.utc_offset_minutes();
    std::span<const std::string_view> names = WORLD;
    // Country or clock offset is enough, and the first region to match wins. An offset of 330
    // minutes, five and a half hours ahead of UTC, selects this list even when the country is one
    // from the next.
    if (one_of(country, {"BD", "IN", "PK", "NP", "LK", "BT", "MV"}) || offset == 300 || offset == 330 ||
        offset == 345 || offset == 360)
        names = SOUTH_ASIA;
    else if (one_of(country, {"MY", "SG", "ID", "BN", "TH", "PH"}) || offset == 420 || offset == 480)
        names = SOUTHEAST_ASIA;
    std::string name(names[rng.below(static_cast<int>(names.size()))]);
    // Draws again until the name differs from the last opponent's. The size test keeps a list of
    // one name from looping forever.
    while (names.size() > 1 && name == bot.name)
        name = std::string(names[rng.below(static_cast<int>(names.size()))]);
    // Without the online service the player has no face of their own to avoid.
    std::string mine;
    if (_online.started()) {
        const net::AccountRecord& me = _online.api().account();
        mine = Faces::id_of(Faces::PlayerFace{me.avatar, me.name, me.ref});
    }
    std::string face(Faces::for_name(name));
    // Tries up to twelve salted faces to avoid the player's own, then keeps the last one even if
    // it matches.
    for (int salt = 1; salt <= 12 && face == mine; ++salt)
        face = std::string(Faces::for_name(name, std::to_string(salt)));
    bot = BotOpponent{name, face, _bot_stats(name)};
}

// Makes up a believable record close to the player's own. The dice are seeded by the name and by
// games played divided by 20, so from 40 to 59 games the same name gets the same rolls, though the
// player's changing totals still shift the results. Adding a draw in the middle changes the ones
// after it.
PlayerCard Game::_bot_stats(std::string_view name) const {
    const std::int64_t g = progress.get("games");
    const std::int64_t w = progress.get("wins");
    CarromEngine::ShotDice dice(platform::stable_hash32(std::string(name) + std::to_string(g / 20)));
    const auto uni = [&](double lo, double hi) { return dice.between(lo, hi); };
    const auto whole = [&](std::int64_t lo, std::int64_t hi) {
        // The added one makes the upper bound reachable, so whole(0, 12) has thirteen outcomes.
        return lo + dice.below(static_cast<int>(hi - lo + 1));
    };
    // A player with no games counts as winning half, which also avoids dividing by zero.
    const double rate = g == 0 ? 50.0 : 100.0 * static_cast<double>(w) / static_cast<double>(g);
    const std::int64_t lvl = Score::level_of(progress.get("points")).level;
    PlayerCard card;
    card.games = std::max<std::int64_t>(6, round_away(static_cast<double>(g) * uni(0.6, 1.5)) + whole(0, 12));
    const double r = std::clamp(rate + uni(-8.0, 8.0), 22.0, 84.0);
    // Wins follow from the same rate that is shown on the card, so the two agree: 50 games at 60
    // percent give 30 wins.
    card.wins = round_away(static_cast<double>(card.games) * r / 100.0);
    std::array<std::int64_t, 5> tier_n{};
    // The clamp keeps a tier outside 0 to 4 from indexing past the array.
    for (const auto& row : Pieces::STRIKERS) ++tier_n[std::clamp(row.tier, 0, 4)];
    for (const auto& row : Pieces::SETS) ++tier_n[std::clamp(row.tier, 0, 4)];
    for (const auto& row : Pieces::AURAS) ++tier_n[std::clamp(row.tier, 0, 4)];
    for (int tier = 0; tier < 5; ++tier) {
        const double n = static_cast<double>(tier_n[tier]);
        // The share owned grows with the level and falls with the tier. At level 30, before the
        // random part, tier 0 gets 0.35 and tier 2 only 0.01.
        const double share =
            std::clamp(0.15 + static_cast<double>(lvl) / 150.0 - 0.17 * tier + uni(-0.1, 0.1), 0.0, 1.0);
        // Tier 0 yields at least one piece. That lower bound needs the tier to have a row, since
        // std::clamp requires its limits in order.
        card.pieces += std::clamp<std::int64_t>(round_away(n * share), tier == 0 ? 1 : 0, tier_n[tier]);
    }
    const int season = Score::season_of(static_cast<double>(_clock.unix_ms()) / 1000.0);
    card.rank = static_cast<int>(
        std::clamp<std::int64_t>(Score::season_rank(progress, season) + whole(-2, 2), 0, 11));
    card.level = std::max<std::int64_t>(1, lvl + whole(-3, 3));
    card.rate = round_away(r);
    card.best_streak = std::max<std::int64_t>(1, progress.get("best_streak") + whole(-2, 2));
    // The cast cuts the fraction off, and with a factor of at most 0.6 the online wins cannot
    // exceed all wins.
    card.online_wins = static_cast<std::int64_t>(static_cast<double>(card.wins) * uni(0.25, 0.6));
    card.queens = static_cast<std::int64_t>(static_cast<double>(card.games) * uni(0.45, 0.8));
    card.gold_won = static_cast<std::int64_t>(static_cast<double>(progress.get("g:won")) * uni(0.5, 1.4));
    // The current rank is the lower limit, so the peak is never below it, and 11 is the ceiling
    // for both.
    card.peak_rank = static_cast<int>(std::clamp<std::int64_t>(card.rank + whole(0, 2), card.rank, 11));
    const std::int64_t day_ms = 86'400'000;
    // season_start is scaled by 1000 to match unix_ms, which gives whole days since the first
    // season began.
    const std::int64_t days = (_clock.unix_ms() - Score::season_start(1) * 1000) / day_ms;
    // Puts the joining date between one day ago and the start of the first season. The minimum of
    // two keeps the range valid when that season has only just begun.
    card.since = _clock.unix_ms() - whole(1, std::max<std::int64_t>(2, days)) * day_ms;
    card.gauntlets = lvl > 15 ? whole(0, 2) : 0;
    if (!_locale.country.empty()) {
        std::string country = _locale.country;
        std::transform(country.begin(), country.end(), country.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        card.country = country;
    }
    return card;
}

// Checks the gauntlet first, then the stake, then the chosen level. The first two report only
// "hard" or "adaptive", and an unknown chosen level counts as adaptive.
std::string Game::opp_level() const {
    // The strength of a staked or gauntlet opponent decides what its level counts as.
    constexpr double HARD_FROM = 0.8;
    if (gauntlet) return _skill() >= HARD_FROM ? "hard" : "adaptive";
    if (staked())
        return Bazaar::stake_skill(stake_venue, Save::streak_at(data.runs)) >= HARD_FROM ? "hard"
                                                                                         : "adaptive";
    return level_row(level) ? level : "adaptive";
}

// Leaves the gauntlet out, as _start_game opens ranked terms only when none is running.
std::string Game::_ranked_against() const {
    return staked() ? opp_level() : (level_row(level) ? level : "adaptive");
}

void Game::_ranked_drop() {
    drop_ranked(ranked, data);
}

bool Game::staked() const {
    return stake > 0;
}

// The first source that applies wins: ranked terms, gauntlet, stake, then the chosen level. Only
// the adaptive level moves during a match.
double Game::_skill() const {
    const std::int64_t games = progress.get("games");
    // Eases a new player in: the cap is 0.38 with no games played, 0.44 after one and 0.50 after
    // two, then it is gone. Ranked, gauntlet and hard games skip it.
    const auto first_games_cap = [&](double v) {
        return games < 3 ? std::min(v, 0.38 + 0.06 * static_cast<double>(games)) : v;
    };
    if (ranked) {
        double v = ranked->skill;
        // The venue sets a floor under the ranked skill. The streak is passed as 0 here, unlike in
        // an unranked staked game.
        if (staked()) v = std::max(v, Bazaar::stake_skill(stake_venue, 0));
        return v;
    }
    if (gauntlet) {
        // Round 1 adds nothing, round 2 adds 0.02 and round 3 or later 0.04, before the total is
        // held between 0.4 and 0.95.
        static constexpr std::array<double, 3> STEP = {0.0, 0.02, 0.04};
        return std::clamp(Bazaar::stake_skill(gauntlet->venue, 0) +
                              STEP[std::clamp<std::int64_t>(gauntlet->round - 1, 0, 2)],
                          0.4, 0.95);
    }
    if (staked()) return first_games_cap(Bazaar::stake_skill(stake_venue, Save::streak_at(data.runs)));
    const LevelRow* row = level_row(level);
    // A level with no row takes the skill of the second entry in LEVELS.
    double v = level == "adaptive" ? adaptive_skill : (row ? row->skill : LEVELS[1].skill);
    if (level == "adaptive") v = std::clamp(v + _adapt_now(), 0.4, 0.95);
    return level == "hard" ? v : first_games_cap(v);
}

// Positive when the player is ahead. Freestyle points are divided by ten to be comparable with
// coins, so 30 points ahead counts like 3 coins.
double Game::_lead() const {
    if (!s) return 0.0;
    const int me = CarromEngine::team_of(*s, seat);
    if (is_freestyle()) {
        if (!s->score) return 0.0;
        const auto& sc = *s->score;
        return static_cast<double>(sc[me] - sc[1 - me]) / 10.0;
    }
    return static_cast<double>(s->sunk[me].size()) - static_cast<double>(s->sunk[1 - me].size());
}

// Nudges the skill during a match without storing anything. Leading by 2 adds 0.07, and potting
// half the shots against a usual 0.3 adds 0.03. A second foul takes off 0.02, the first being
// free, which makes 0.08. The result stays within 0.12 either way, and ranked games get none.
double Game::_adapt_now() const {
    if (!s || ranked) return 0.0;
    double k = 0.035 * std::clamp(_lead(), -3.0, 3.0);
    if (shots_taken >= 3) {
        const double rate = static_cast<double>(game_pots) / static_cast<double>(shots_taken);
        k += 0.06 * std::clamp((rate - adaptive_rate) / 0.4, -1.0, 1.0);
        k -= 0.02 * std::clamp(static_cast<double>(game_fouls) - 1.0, 0.0, 2.0);
    }
    return std::clamp(k, -0.12, 0.12);
}

// Stores what the match taught, so it must run while the finished table is still there for _lead.
// From 0.60, a win by 5 gives 0.66. A pot rate of 0.5 then pulls it 15 percent of the way to 0.75,
// giving 0.6735.
void Game::_adapt_after(bool won) {
    double k = adaptive_skill + (won ? 0.03 : -0.04) + 0.006 * std::clamp(_lead(), -6.0, 6.0);
    // Under three shots the pot rate says too little, so neither the pull nor the running rate is
    // applied.
    if (shots_taken >= 3) {
        const double rate = static_cast<double>(game_pots) / static_cast<double>(shots_taken);
        k += (std::clamp(0.45 + 0.6 * rate, 0.4, 0.9) - k) * 0.15;
        adaptive_rate += (rate - adaptive_rate) * 0.3;
    }
    adaptive_skill = std::clamp(k, 0.4, 0.9);
}

}  // namespace game
