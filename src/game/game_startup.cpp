// The game's construction and its start-up step, the shader warm-up and going online.
#include <random>

#include "game/game.h"

namespace game {

namespace {

std::uint64_t platform_seed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Game::Game(GameServices services)
    : _clock(services.clock),
      _scheduler(services.scheduler),
      _pool(services.pool),
      _hud(services.hud),
      _hud_online(services.hud_online),
      _fx(services.fx),
      _venue_life(services.venue_life),
      _sfx(services.sfx),
      _online(services.online),
      _updates(services.updates),
      _vibrator(services.vibrator),
      _env(services.env),
      _flags(services.flags),
      _command_line(std::move(services.command_line)),
      _locale(std::move(services.locale)),
      _planner(services.planner ? std::move(services.planner) : CpuPlanner(engine_plan)),
      _memory(services.save_env ? nullptr : std::make_unique<MemoryFolder>(services.clock)),
      _files(services.save_env ? services.save_env : &_memory->env),
      _display(services.display),
      _frame_rate(services.flags.web),
      _frame_sound(services.sfx, services.clock),
      precision(services.sfx, services.fx, services.hud) {
    const std::uint64_t seed = services.seed ? *services.seed : platform_seed();
    // Two streams from one seed, so that the computer's draws never depend on how many names or
    // pitches were drawn before them.
    cpu_rng = CarromEngine::ShotDice(seed);
    rng = CarromEngine::ShotDice(seed ^ 0x9E3779B97F4A7C15ull);
}

Game::~Game() {
    // The planner's job holds only its own copies, but it must not outlive the pool it runs on.
    _cpu_wait();
    _online.set_observer(nullptr);
}

void Game::start() {
    if (_started) return;
    _started = true;
    // Input and frames: the platform delivers every event as it comes; the frame cap is the frame
    // loop's.
    startup_log.push_back("input");
    _load_files();
    startup_log.push_back("files");
    // A gauntlet that the app closed on is paid for its wins so far, once start-up is through.
    if (record.gauntlet) {
        gauntlet = record.gauntlet;
        _scheduler.defer([this] { _gauntlet_end(); });
    }
    _apply_board();
    _load_looks();
    _build_layers();
    _venue_life.set_visible(animated);
    _fx.clear();
    _hud.set_game(&hud_views);
    _hud.on_action([this](const std::string& action) { _on_action(action); });
    _online.set_observer(this);
    _sfx.set_muted(muted);
    _sound_on = true;
    _prepare_sounds();
    if (_updates) {
        _updates->set_safe([this] { return screen_name == "home" && !_hud.animating(); });
        _updates->set_calm([this] { return screen_name == "home"; });
        _updates->on_changed([this] { _hud.redraw(); });
        _updates->on_content_applied([this] {
            startup_log.push_back("content_applied");
            _apply_venue();
        });
    }
    _new_table();
    for (auto& layer : layers)
        if (layer.name != "venue_target" && layer.name != "venue_backdrop" && layer.name != "venue_life" &&
            layer.name != "effects" && layer.name != "hud" && layer.name != "opening")
            layer.visible = false;
    _show_table(false, true);
    screen_name = "home";
    _hud.open_screen("home");
    _warm_shaders();
    const bool desktop = !_flags.web && !_flags.mobile;
    const bool forced = _env && _env->is_on("VM_OPENING");
    if (desktop && (!_command_line.has("--script") || forced)) {
        opening_on = true;
        startup_log.push_back("opening");
    }
}

void Game::_build_layers() {
    layers.clear();
    for (std::string_view name : LAYERS) {
        if (name == "opening" && (_flags.web || _flags.mobile)) continue;
        Layer layer{std::string(name), true};
        if (name == "venue_life") layer.visible = animated;
        if (name == "spotlight" || name == "dimmer") layer.visible = false;
        layers.push_back(std::move(layer));
    }
}

void Game::_warm_shaders() {
    // The materials are warmed by the drawing stage; the online side starts here either way.
    startup_log.push_back("warm");
    _tasks.spawn(_go_online());
}

platform::Task<void> Game::_go_online() {
    startup_log.push_back("season_check");
    _season_check();
    if (_updates) _updates->check(_online.api().base());
    const bool up = co_await _online.start();
    if (up) {
        startup_log.push_back("sync");
        // The sync may have brought a finished season's final tier.
        startup_log.push_back("season_check");
        _season_check();
    }
    if (screen_name == "home") startup_log.push_back("gold_gift");
    if (!links_on) {
        links_on = true;
        startup_log.push_back("app_link");
    }
    startup_log.push_back("remind_back");
}

void Game::invited(const net::InviteCard& invite) {
    _hud_online.invite_in(invite);
    _sfx.play("info", -14.0);
    buzz(12);
}

void Game::buzz(int ms) {
    if (haptics && _vibrator) _vibrator->vibrate(ms);
}

Point Game::_to_screen(Point p) const {
    const render::Vec2 v = xf.bp(p.x, p.y);
    return {v.x, v.y};
}

Point Game::_to_board(Point q) const {
    const render::Vec2 v = xf.pb({static_cast<float>(q.x), static_cast<float>(q.y)});
    return {v.x, v.y};
}

bool Game::dev_build() const {
    // The platform's flags say it for debug builds too; tests choose it through the flags they pass.
    return _flags.dev;
}

}  // namespace game
