#include "carrom/match_session.h"

namespace app {

namespace {
game::GameServices services(const platform::Clock& clock, platform::Scheduler& scheduler,
                            platform::WorkerPool& pool, hud::Hud& hud, hud_online::HudOnline& hud_online,
                            art::Fx& fx, art::VenueLife& venue_life, sound::Sfx& sfx, net::Online& online,
                            const SessionSetup& setup) {
    game::GameServices s{clock, scheduler, pool, hud, hud_online, fx, venue_life, sfx, online};
    s.flags.desktop = true;
    s.command_line = platform::CommandLine(setup.args);
    s.seed = setup.seed;
    return s;
}
}  // namespace

std::string session_problem(const SessionSetup& setup) {
    if (setup.way && !game::way_row(*setup.way)) return "unknown way '" + *setup.way + "'";
    if (setup.level && !game::level_row(*setup.level)) return "unknown level '" + *setup.level + "'";
    return {};
}

MatchSession::MatchSession(const platform::Clock& clock, render::Scene& scene, const SessionSetup& setup)
    : _scheduler(clock),
      _game(services(clock, _scheduler, _pool, _hud, _hud_online, _fx, _venue_life, _sfx, _online, setup)) {
    if (setup.way) _game.way = *setup.way;
    if (setup.level) _game.level = *setup.level;
    _table = std::make_unique<game::TableWiring>(_game, _hud, clock, scene, setup.table);
}

MatchSession::~MatchSession() {
    _game._cpu_wait();
}

void MatchSession::start() {
    _game.start();
    _game._pick_bot();
    _game._start_game();
    _table->sync();
}

void MatchSession::frame(double delta) {
    _scheduler.run_frame([&] { _table->frame(delta); });
}

void MatchSession::route(const window::InputEvent& e) {
    _table->route(e);
}

}  // namespace app
