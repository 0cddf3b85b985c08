// The end of a match: the accounting in one held save, the card's summary, and the screen that shows
// it, after the replay of the player's best shot when the match kept one.
#include "game/game.h"

namespace game {

namespace {

// Chips and the next goal travel as positional arrays, so the order of their elements is part of
// the format. Without a next goal the array stays empty.
net::Json over_json(const Save::OverSummary& o) {
    net::Json chips = net::Json::array();
    for (const auto& c : o.chips) chips.push_back({c.id, c.text, c.tone});
    net::Json next = net::Json::array();
    if (o.next)
        next = {o.next->label, o.next->detail,   o.next->have, o.next->need,
                o.next->text,  o.next->category, o.next->id};
    const Save::ScoreSummary& sc = o.score;
    net::Json score = {{"game", sc.game},         {"total", sc.total},
                       {"against", sc.against},   {"mult", sc.mult},
                       {"points", sc.points},     {"orbels", sc.orbels},
                       {"season", sc.season},     {"season_points", sc.season_points},
                       {"rank0", sc.rank0},       {"rank1", sc.rank1},
                       {"gold_now", sc.gold_now}, {"medals", sc.medals}};
    // Ranked points and stake are optional: their keys are left out altogether, not sent as null,
    // when the match had none.
    if (sc.rp_delta) score["rp_delta"] = *sc.rp_delta;
    if (sc.stake)
        score["stake"] = {{"fee", sc.stake->fee},
                          {"pot", sc.stake->pot},
                          {"won", sc.stake->won},
                          {"refund", sc.stake->refund},
                          {"refunds_left", sc.stake->refunds_left}};
    return {{"won", o.won},           {"left", o.left}, {"line", o.line},     {"stats", o.stats},
            {"earned", o.earned},     {"next", next},   {"live", o.live},     {"shots", o.shots},
            {"secs", o.secs},         {"sunk", o.sunk}, {"points", o.points}, {"them", o.them},
            {"app_note", o.app_note}, {"score", score}, {"chips", chips}};
}

}  // namespace

// Gathers the match into one value, with the table state copied, so that the accounting does not
// depend on fields that _game_over clears along the way.
Save::GameOverInput Game::_over_input() const {
    Save::GameOverInput in;
    in.state = CarromEngine::copy_state(*s);
    in.seat = seat;
    in.way = play_way();
    in.level = opp_level();
    in.tally = tally;
    in.them = their_name();
    if (ranked) in.ranked = Save::RankedTerms{ranked->n, ranked->win, ranked->res, ranked->rank, ranked->q};
    in.stake = stake;
    in.stake_venue = stake_venue;
    in.venue_id = venue_id;
    in.gauntlet = gauntlet;
    in.shots = shots_taken;
    // Whole seconds, rounded down: 95,900 ms gives 95. The clamp keeps a start time later than the
    // clock from giving a negative length.
    in.secs = std::max<std::int64_t>(0, (_clock.ticks_ms() - game_t0) / 1000);
    in.striker_id = striker_id;
    in.web = _flags.web;
    in.dev_build = dev_build();
    return in;
}

// Runs the accounting in two steps, the second fed with the account of the first. The guard turns
// away a call made during a replay or with the card already up, so the same match is not counted
// again.
void Game::_game_over() {
    if (replaying || screen_name == "over") return;
    _cpu_wait();
    _mode = Mode::OVER;
    if (!s) return;
    const Save::GameOverInput in = _over_input();
    const Save::OverAccount account = Save::game_over_account(data, fresh, in, *_files);
    // Counts saves that were attempted, whatever their outcome.
    if (account.save.attempted) {
        ++_saves;
        if (on_save) on_save();
    }
    // The ranked terms were already copied into the input, so the finishing step below still sees
    // them.
    ranked.reset();
    gauntlet = account.gauntlet;
    Save::OverResult result = Save::game_over_finish(data, fresh, in, account, *_files);
    over_reveals = std::move(result.reveals);
    // This must come before the summary is moved into over_info, because it still reads who won.
    if (result.adapt) {
        _adapt_after(result.summary.won);
        _save_settings();
    }
    over_info = std::move(result.summary);
    _hud.redraw();
    if (best)
        _start_replay();
    else
        _show_over();
}

// Also the last step of HomeRoad::leave, so over_info has to be filled before the call.
void Game::_show_over() {
    screen_name = "over";
    const bool won = over_info.won;
    if (won)
        _sfx.play("win", -9.0);
    else
        _sfx.play("lose", -14.0);
    if (won && over_info.score.stake) {
        // The screen is checked again when the timer fires, since the player may have left the
        // card within those 300 ms.
        _scheduler.after(300, [this] {
            if (screen_name == "over") _sfx.ui("pot_win");
        });
    }
    _hud.open_screen("over", over_json(over_info));
}

}  // namespace game
