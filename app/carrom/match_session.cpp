/*
 * Builds one match from a SessionSetup and passes frames, input and focus changes on to the game
 * and its table. The game gets references to the other members through services(), so those are
 * declared ahead of it: they are built first and destroyed after it. Each frame runs the caller's
 * hook before the scheduler, and the table's frame runs inside the scheduler's.
 */
#include "carrom/match_session.h"

#include <cstdlib>
#include <string_view>

#include "art/pictures.h"
#include "content/safe_cfg/safe_cfg.h"
#include "game_save/env.h"

namespace app {

namespace {
game::GameServices services(const platform::Clock& clock, platform::Scheduler& scheduler,
                            platform::WorkerPool& pool, hud::Hud& hud, hud_online::HudOnline& hud_online,
                            art::Fx& fx, art::VenueLife& venue_life, sound::Sfx& sfx, net::Online& online,
                            const SessionSetup& setup, const std::optional<Save::Env>& folder) {
    game::GameServices s{clock, scheduler, pool, hud, hud_online, fx, venue_life, sfx, online};
    s.flags.desktop = true;
    s.flags.dev = platform::build_flags().dev;
    // Points into the session's own _folder, which therefore has to stay in place as long as the
    // game does; null means no folder was named.
    s.save_env = folder ? &*folder : nullptr;
    s.display = setup.display;
    s.command_line = platform::CommandLine(setup.args);
    s.seed = setup.seed;
    return s;
}
}  // namespace

// The first failure is the one reported, in the order way, level, folder. The folder is really
// created here, so an unknown way or level leaves no new folder behind. Absent names and an empty
// data_dir pass unchecked.
std::string session_problem(const SessionSetup& setup) {
    if (setup.way && !game::way_row(*setup.way)) return "unknown way '" + *setup.way + "'";
    if (setup.level && !game::level_row(*setup.level)) return "unknown level '" + *setup.level + "'";
    if (!setup.data_dir.empty() && !SafeCfg::Context::system().fs().make_dirs(setup.data_dir).ok())
        return "cannot make the data folder '" + setup.data_dir + "'";
    return {};
}

// The HUD and the game share one sound: the caller's, or _quiet when there is none. The given
// sound, fonts and display stay the caller's property.
MatchSession::MatchSession(const platform::Clock& clock, render::Scene& scene, const SessionSetup& setup)
    : _way(setup.way),
      _level(setup.level),
      _folder(setup.data_dir.empty() ? std::nullopt
                                     : std::optional<Save::Env>(Save::system_env(setup.data_dir))),
      _scheduler(clock),
      _before_frame(setup.before_frame),
      _hud(scene, scene.root(), setup.fonts, setup.sfx ? setup.sfx : &_quiet),
      _pictures(setup.assets_dir, _pool),
      _fx(setup.seed.value_or(1)),
      _game(services(clock, _scheduler, _pool, _hud, _hud_online, _fx, _venue_life,
                     setup.sfx ? *setup.sfx : static_cast<sound::Sfx&>(_quiet), _online, setup, _folder)) {
    const char* check = std::getenv("VM_TEXTCHECK");
    // The null test comes first because a string_view cannot be made from a null pointer; values
    // other than exactly "1" leave the check off.
    _hud.set_text_check(check && std::string_view(check) == "1");
    // Without a folder every picture is missing, so the painters draw their own fallbacks.
    Shine::use_pictures(setup.assets_dir.empty() ? nullptr : &_pictures);
    // A copy, since the setup is const and the table must use this session's own effects and venue
    // layers.
    game::WiringSetup table = setup.table;
    table.fx = &_fx;
    table.life = &_venue_life;
    _table = std::make_unique<game::TableWiring>(_game, _hud, clock, scene, table);
}

MatchSession::~MatchSession() {
    // Waits while all members still exist; after that the painters let go of _pictures before it
    // is destroyed.
    _game._cpu_wait();
    Shine::use_pictures(nullptr);
    Shine::release_pics();
}

void MatchSession::start() {
    _game.start();
    // The saved settings are read at start; a way or level named on the command line wins.
    if (_way) _game.way = *_way;
    if (_level) _game.level = *_level;
    // Comes after the overrides, so that the bot is picked with the final way and level.
    _game._pick_bot();
    _game._start_game();
    _table->sync();
}

void MatchSession::frame(double delta) {
    if (_before_frame) _before_frame(delta);
    _scheduler.run_frame([&] { _table->frame(delta); });
}

void MatchSession::route(const window::InputEvent& e) {
    // MatchLoop deals with the focus events itself, so these two branches serve other callers.
    if (e.kind == window::InputEvent::FOCUS_LOST)
        focus_lost();
    else if (e.kind == window::InputEvent::FOCUS_GAINED)
        focus_back();
    else
        _table->route(e);
}

void MatchSession::focus_lost() {
    _table->input().cancel_touch();
    _game.focus_lost();
}

void MatchSession::focus_back() {
    _game.focus_back();
}

}  // namespace app
